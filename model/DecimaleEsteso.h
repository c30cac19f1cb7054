// A decimal number rounded to the nearest extended-precision (long double)
// value, halves to even, denormals included: the same bits on every platform.
// Written out because the C++ library cannot be trusted with it: MinGW's
// std::from_chars reads a long double with double precision only, and strtold
// follows the C library's locale.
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
