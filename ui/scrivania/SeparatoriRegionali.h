// The decimal and thousands separators of the user's regional settings, as
// the numbers of the windows are written and read with them.
#pragma once

#include "TestoDecimale.h"

namespace volterna {

// The regional decimal and thousands separators ("," and "." for Italian);
// "." and "," when the settings give none.
Separatori separatoriDiSistema();

// The decimal separator as the one character the Ohm's law fields insert for
// a typed "." or ",".
char32_t carattereDecimale(const Separatori& separatori);

}  // namespace volterna
