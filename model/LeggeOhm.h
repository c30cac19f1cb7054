// Ohm's law page: the key filter of the three fields, the reading of a field,
// and the three operations on the field texts.
#pragma once

#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "TestoDecimale.h"

namespace volterna {

// Raised when a result is too large for a 32-bit float; nothing is written.
class FloatingPointOverflow : public std::overflow_error {
public:
    FloatingPointOverflow() : std::overflow_error("Floating point overflow") {}
};

// The typed-character filter shared by the three fields: returns the character
// to insert, or 0 to insert nothing. Digits and backspace pass; ".", "," and
// the regional decimal separator itself all become that separator (so either
// key types a fraction the field can read); everything else is dropped.
char32_t filtraCarattere(char32_t digitato, char32_t separatoreDecimale);

// Reads decimal text (spaces, sign, digits, separator, exponent, spaces) into an
// extended-precision value; nullopt when the text is not a number.
std::optional<long double> leggiTestoDecimale(std::string_view testo, std::string_view separatoreDecimale);

// leggiTestoDecimale narrowed to 32 bits: too large fails, too small becomes a
// denormal or 0.
std::optional<float> leggiNumero(std::string_view testo, std::string_view separatoreDecimale);

// Shows the "not numeric" warning and returns when the user has closed it.
using MostraAvviso = std::function<void()>;

// Reads a field; on failure calls `avviso` once and yields 0.
float LeggiCampo(std::string_view testo, const Separatori& sep, const MostraAvviso& avviso);

// The texts of the three fields (UTF-8).
struct CampiOhm {
    std::string volt = "0";
    std::string ampere = "0";
    std::string ohm = "0";
};

inline constexpr std::string_view kInfinita = "Infinita";

// V = I x R into `volt`.
void calcolaTensione(CampiOhm& campi, const Separatori& sep, const MostraAvviso& avviso);
// I = V / R into `ampere`; unchanged when V is 0, "Infinita" when R is 0.
void calcolaCorrente(CampiOhm& campi, const Separatori& sep, const MostraAvviso& avviso);
// R = V / I into `ohm`; unchanged when V is 0, "Infinita" when I is 0.
void calcolaResistenza(CampiOhm& campi, const Separatori& sep, const MostraAvviso& avviso);

}  // namespace volterna
