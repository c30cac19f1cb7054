#include "Aspetto.h"

#include <QApplication>
#include <QImageReader>
#include <QStyle>
#include <QStyleFactory>
#include <QWidget>

namespace volterna {

void preparaAspetto()
{
    if (QStyle* stile = QStyleFactory::create(QStringLiteral("Fusion"))) {
        QApplication::setStyle(stile);
        QApplication::setPalette(stile->standardPalette());
    }
    QFont::insertSubstitutions(QStringLiteral("MS Sans Serif"),
                               {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")});
    QFont::insertSubstitutions(QStringLiteral("Times New Roman"),
                               {QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")});
    // The windows' font is the application's too: a widget that lays out
    // text before it takes its parent's font (a line edit, while it is
    // constructed) then needs no other font loaded.
    QApplication::setFont(caratterePredefinito(11));
}

void colora(QWidget* widget, QPalette::ColorRole ruolo, const QColor& colore)
{
    QPalette p = widget->palette();
    p.setColor(ruolo, colore);
    widget->setPalette(p);
}

QImage leggiImmagine(const QString& percorso, const char* formato)
{
    QImageReader lettore(percorso, formato);
    lettore.setAutoDetectImageFormat(false);
    return lettore.read();
}

QFont carattere(const QString& famiglia, int altezzaPixel)
{
    QFont f(famiglia);
    f.setPixelSize(altezzaPixel);
    return f;
}

QFont caratterePredefinito(int altezzaPixel)
{
    return carattere(QStringLiteral("MS Sans Serif"), altezzaPixel);
}

}  // namespace volterna
