// Numbers as the user sees them: two decimals, the regional separators, and the
// exponent form for values too long to write out. Independent of the C locale.
#pragma once

#include <string>

namespace volterna {

struct Separatori {
    std::string decimale = ".";  // UTF-8; may be longer than one byte
    std::string migliaia = ",";
};

// Fixed form: optional "-", integer digits, separator, two decimals ("4,70").
std::string testoFisso(float valore, const Separatori& sep);

// Grouped form: as the fixed form with thousands separators ("1.234,00").
std::string testoRaggruppato(float valore, const Separatori& sep);

}  // namespace volterna
