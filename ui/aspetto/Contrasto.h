// How well a text colour reads against its ground, and which colour a text
// is drawn in so that it reads.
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

// The colour a text whose own colour is `proprio` is drawn in on `fondo`,
// where the program's own look draws it on `fondoProprio`. It keeps its own
// colour while that reads well, or at least as well as in the own look.
// Otherwise it takes `testoDesktop` (the desktop's text colour for that
// ground) if that reads well, else black or white, whichever reads better:
// one of the two always reads at 4.58:1 or more.
QColor coloreLeggibile(const QColor& proprio, const QColor& fondo, const QColor& fondoProprio,
                       const QColor& testoDesktop);

}  // namespace volterna
