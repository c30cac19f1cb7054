/*
 * Turns sRGB colours into luminances, compares two as a contrast ratio, and lets that ratio decide
 * which colour a text is drawn in.
 */
#include "aspetto/Contrasto.h"

#include <algorithm>
#include <cmath>

namespace volterna {

namespace {

// One sRGB channel (0 to 1) in linear light.
double lineare(double canale)
{
    return canale <= 0.04045 ? canale / 12.92 : std::pow((canale + 0.055) / 1.055, 2.4);
}

double luminanza(const QColor& c)
{
    // Alpha plays no part: a translucent colour is measured as if opaque.
    return 0.2126 * lineare(c.redF()) + 0.7152 * lineare(c.greenF()) + 0.0722 * lineare(c.blueF());
}

}  // namespace

double rapportoContrasto(const QColor& a, const QColor& b)
{
    const double la = luminanza(a);
    const double lb = luminanza(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

bool leggibile(const QColor& testo, const QColor& fondo)
{
    return rapportoContrasto(testo, fondo) >= kContrastoMinimo;
}

QColor coloreLeggibile(const QColor& proprio, const QColor& fondo, const QColor& fondoProprio,
                       const QColor& testoDesktop)
{
    // Red on white gives about 4.0, under 4.5, yet stays red if its own ground is silver, where it
    // gives only 2.2.
    if (leggibile(proprio, fondo) || rapportoContrasto(proprio, fondo) >= rapportoContrasto(proprio, fondoProprio))
        return proprio;
    // An invalid QColor has zero channels and would measure as black, so validity is tested first.
    if (testoDesktop.isValid() && leggibile(testoDesktop, fondo))
        return testoDesktop;
    const QColor nero(Qt::black), bianco(Qt::white);
    return rapportoContrasto(nero, fondo) >= rapportoContrasto(bianco, fondo) ? nero : bianco;
}

}  // namespace volterna
