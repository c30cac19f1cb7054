#include "aspetto/Aspetto.h"

#include <QApplication>
#include <QImageReader>
#include <QStyle>
#include <QStyleFactory>

#include <cstring>

namespace volterna {

void preparaAspetto()
{
    if (QStyle* stile = QStyleFactory::create(QStringLiteral("Fusion"))) {
        QApplication::setStyle(stile);
        // The palette stays the desktop's. Where the desktop gives none of
        // its own, Qt's built-in one is the style's standard palette: kept
        // now that the style is known.
        tavolozzaPropria();
    }
    scegliCaratteri();
    // The windows' font is the application's too: a widget that lays out
    // text before it takes its parent's font (a line edit, while it is
    // constructed) then needs no other font loaded.
    QApplication::setFont(caratterePredefinito(11));
}

const QPalette& tavolozzaPropria()
{
    // Built the first time it is asked for, once the style is known (a
    // QPalette is no static: it needs the application object); Fusion builds
    // its standard palette anew on every call.
    static const QPalette tavolozza = QApplication::style()->standardPalette();
    return tavolozza;
}

QColor ombraPulsanti(const QPalette& tavolozza, QPalette::ColorGroup gruppo)
{
    return tavolozza == tavolozzaPropria() ? colori::ombraPulsante : tavolozza.color(gruppo, QPalette::Dark);
}

QImage leggiImmagine(const QString& percorso, const char* formato)
{
    QImageReader lettore(percorso, formato);
    lettore.setAutoDetectImageFormat(false);
    return lettore.read();
}

QImage figuraIndicizzata(int larghezza, int altezza, const unsigned char* indici,
                         std::span<const unsigned int, 16> tavolozza)
{
    QImage figura(larghezza, altezza, QImage::Format_Indexed8);
    figura.setColorTable(QList<QRgb>(tavolozza.begin(), tavolozza.end()));
    for (int y = 0; y < altezza; ++y)
        std::memcpy(figura.scanLine(y), indici + std::size_t(y) * std::size_t(larghezza), std::size_t(larghezza));
    return figura;
}

}  // namespace volterna
