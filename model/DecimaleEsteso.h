// A decimal number rounded to the nearest extended-precision (long double)
// value, halves to even, denormals included: the same bits on every platform.
// Written out because the C and C++ libraries cannot be trusted with it:
// MinGW's std::from_chars reads a long double with double precision only,
// strtold follows the C library's locale, and MinGW-w64's correctly rounded
// reader misrounds.
//
// How it compares with the C libraries' readers, bit for bit and in speed,
// and how that is measured (tests/fuzz/misura_lettori.cpp): docs/fuzzing.md.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace volterna {

// `cifre` × 10^`esponente`, `cifre` being decimal digits only (any number of
// them, leading zeros allowed). Nullopt when the value is too large for a
// long double; values too small round to a denormal or to +0.
std::optional<long double> decimaleEsteso(std::string_view cifre, std::int64_t esponente);

}  // namespace volterna
