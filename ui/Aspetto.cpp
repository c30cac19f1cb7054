#include "Aspetto.h"

#include <QApplication>
#include <QImageReader>
#include <QStyle>
#include <QStyleFactory>
#include <QWidget>

#include "Contrasto.h"

namespace volterna {

namespace {

bool coloriDesktop = false;

}  // namespace

void preparaAspetto()
{
    if (QStyle* stile = QStyleFactory::create(QStringLiteral("Fusion"))) {
        QApplication::setStyle(stile);
        // The palette stays the desktop's. Where the desktop gives none of
        // its own, Qt's built-in one is the style's standard palette.
        coloriDesktop = QApplication::palette() != stile->standardPalette();
    }
    scegliCaratteri();
    // The windows' font is the application's too: a widget that lays out
    // text before it takes its parent's font (a line edit, while it is
    // constructed) then needs no other font loaded.
    QApplication::setFont(caratterePredefinito(11));
}

bool coloriDelDesktop()
{
    return coloriDesktop;
}

QColor ombraPulsanti()
{
    return coloriDesktop ? QApplication::palette().color(QPalette::Active, QPalette::Dark) : colori::ombraPulsante;
}

void colora(QWidget* widget, QPalette::ColorRole ruolo, const QColor& colore)
{
    QPalette p = widget->palette();
    p.setColor(ruolo, colore);
    widget->setPalette(p);
}

void coloraTesto(QWidget* widget, QPalette::ColorRole ruolo, const QColor& colore, const QColor& fondo,
                 const QColor& fondoProprio)
{
    if (coloriDesktop && !leggibile(colore, fondo)
        && rapportoContrasto(colore, fondo) < rapportoContrasto(colore, fondoProprio))
        return;
    colora(widget, ruolo, colore);
}

QColor coloreProprio(QPalette::ColorRole ruolo)
{
    return QApplication::style()->standardPalette().color(QPalette::Active, ruolo);
}

QImage leggiImmagine(const QString& percorso, const char* formato)
{
    QImageReader lettore(percorso, formato);
    lettore.setAutoDetectImageFormat(false);
    return lettore.read();
}

}  // namespace volterna
