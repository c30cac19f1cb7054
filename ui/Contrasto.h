// How well a text colour reads against its ground.
#pragma once

#include <QColor>

namespace volterna {

// The contrast ratio of two colours, from 1 (the same) to 21 (black and
// white): the lighter colour's relative luminance plus 0.05 over the darker's,
// the luminances of the sRGB colour space.
double rapportoContrasto(const QColor& a, const QColor& b);

// The least ratio at which a text still reads well.
inline constexpr double kContrastoMinimo = 4.5;

// Whether a text of colour `testo` reads well on `fondo`.
bool leggibile(const QColor& testo, const QColor& fondo);

}  // namespace volterna
