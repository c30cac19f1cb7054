// A decimal number rounded to the nearest extended-precision (long double)
// value, halves to even, denormals included: the same bits on every platform.
// Written out because the C and C++ libraries cannot be trusted with it:
// MinGW's std::from_chars reads a long double with double precision only,
// strtold follows the C library's locale, and MinGW-w64's correctly rounded
// reader misrounds.
//
// Measured against the C libraries' readers (tests/fuzz/misura_lettori.cpp,
// docs/fuzzing.md): the same digits and power of ten, the 80-bit results
// compared bit for bit, over the fuzz corpus (43 numbers), 3 000 000 random
// decimal texts and 180 000 texts at and around the points halfway between
// adjacent long doubles: 3 180 043 inputs.
// - glibc's strtold_l with a "C" locale: no difference.
// - MinGW-w64's __mingw_strtold (gdtoa; the Windows build's strtold), under
//   Wine: none on the corpus and the random texts; 1747 of the halfway texts
//   differ.
//   1692 of them are texts just below the point halfway under a power of two,
//   whose answer has all 64 mantissa bits set: gdtoa reads that power of two,
//   or the right mantissa with an exponent 63 too low (wrapping round into the
//   sign at the bottom of the range). "1.999999999999999999945789891375724"
//   is 2 - 2^-63 (0x3fff:ffffffffffffffff) here and in glibc, 2.17e-19
//   (0x3fc0:ffffffffffffffff) in gdtoa; a field holding it reads as 2 here.
//   The other 55 are exact halfway points; those looked at lie between
//   denormals and round up to a power of two: the exact 11 503-digit decimal of 1.5 times the smallest
//   denormal reads as twice it here and in glibc (halves to even), as LDBL_MIN
//   in gdtoa.
// Speed, processor time per call (docs/benchmarks.md): on Linux some 4 times
// glibc's for typical field values and 9 to 21 times for the random and
// halfway texts; on Windows under Wine 1.5 and 7 times gdtoa's, and a third
// of it for the long halfway texts.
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
