#include "LeggeOhm.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>

#include "DecimaleEsteso.h"

namespace volterna {
namespace {

bool cifra(char c)
{
    return c >= '0' && c <= '9';
}

std::string_view corsaDiCifre(std::string_view testo, std::size_t& i)
{
    const std::size_t inizio = i;
    while (i < testo.size() && cifra(testo[i]))
        ++i;
    return testo.substr(inizio, i - inizio);
}

// Values from 2^128 - 2^103 up round to infinity as a 32-bit float.
constexpr long double kLimiteFloat = 0x1.ffffffp127L;

// A value narrowed to 32 bits; nullopt when it is too large for them.
std::optional<float> a32bit(long double x)
{
    if (std::fabs(x) >= kLimiteFloat)
        return std::nullopt;
    return static_cast<float>(x);
}

float a32bitOppureErrore(long double x)
{
    const auto f = a32bit(x);
    if (!f)
        throw FloatingPointOverflow();
    return *f;
}

}  // namespace

char32_t filtraCarattere(char32_t digitato, char32_t separatoreDecimale)
{
    if (digitato == U'\b' || (digitato >= U'0' && digitato <= U'9'))
        return digitato;
    if (digitato == U'.' || digitato == U',' || digitato == separatoreDecimale)
        return separatoreDecimale;
    return 0;
}

std::optional<long double> leggiTestoDecimale(std::string_view testo, std::string_view separatore)
{
    if (separatore.empty())
        separatore = ".";
    std::size_t i = 0;
    while (i < testo.size() && testo[i] == ' ')
        ++i;
    bool negativo = false;
    if (i < testo.size() && (testo[i] == '+' || testo[i] == '-'))
        negativo = testo[i++] == '-';
    std::string_view intera = corsaDiCifre(testo, i);
    bool conSeparatore = false;
    std::string_view decimali;
    if (testo.substr(i).starts_with(separatore)) {
        conSeparatore = true;
        i += separatore.size();
        decimali = corsaDiCifre(testo, i);
    }
    if (intera.empty() && decimali.empty() && !conSeparatore)
        return std::nullopt;

    // The exponent saturates far beyond any finite extended value, so a run
    // of any length neither overflows nor changes the verdict.
    std::int64_t esponente = 0;
    if (i < testo.size() && (testo[i] == 'E' || testo[i] == 'e')) {
        ++i;
        bool esponenteNegativo = false;
        if (i < testo.size() && (testo[i] == '+' || testo[i] == '-'))
            esponenteNegativo = testo[i++] == '-';
        for (char c : corsaDiCifre(testo, i))
            esponente = std::min<std::int64_t>(esponente * 10 + (c - '0'), 1'000'000'000);
        if (esponenteNegativo)
            esponente = -esponente;
    }
    while (i < testo.size() && testo[i] == ' ')
        ++i;
    if (i != testo.size())
        return std::nullopt;

    std::string cifre;
    cifre.reserve(intera.size() + decimali.size());
    cifre += intera;
    cifre += decimali;
    const auto valore = decimaleEsteso(cifre, esponente - static_cast<std::int64_t>(decimali.size()));
    if (!valore)
        return std::nullopt;  // beyond the extended range
    return negativo ? -*valore : *valore;
}

std::optional<float> leggiNumero(std::string_view testo, std::string_view separatoreDecimale)
{
    const auto esteso = leggiTestoDecimale(testo, separatoreDecimale);
    if (!esteso)
        return std::nullopt;
    return a32bit(*esteso);
}

float LeggiCampo(std::string_view testo, const Separatori& sep, const MostraAvviso& avviso)
{
    if (const auto valore = leggiNumero(testo, sep.decimale))
        return *valore;
    if (avviso)
        avviso();
    return 0;
}

void calcolaTensione(CampiOhm& campi, const Separatori& sep, const MostraAvviso& avviso)
{
    const float i = LeggiCampo(campi.ampere, sep, avviso);
    const float r = LeggiCampo(campi.ohm, sep, avviso);
    const float v = a32bitOppureErrore(static_cast<long double>(i) * r);
    campi.volt = testoRaggruppato(v, sep);
}

namespace {

// The voltage over a divisor (resistance or current) into `risultato`, which
// keeps its text when the voltage is 0 and reads "Infinita" when the divisor is.
void dividiTensione(float v, float divisore, std::string& risultato, const Separatori& sep)
{
    if (v == 0)
        return;
    if (divisore == 0) {
        risultato = kInfinita;
        return;
    }
    risultato = testoRaggruppato(a32bitOppureErrore(static_cast<long double>(v) / divisore), sep);
}

}  // namespace

void calcolaCorrente(CampiOhm& campi, const Separatori& sep, const MostraAvviso& avviso)
{
    const float v = LeggiCampo(campi.volt, sep, avviso);
    const float r = LeggiCampo(campi.ohm, sep, avviso);
    dividiTensione(v, r, campi.ampere, sep);
}

void calcolaResistenza(CampiOhm& campi, const Separatori& sep, const MostraAvviso& avviso)
{
    const float i = LeggiCampo(campi.ampere, sep, avviso);
    const float v = LeggiCampo(campi.volt, sep, avviso);
    dividiTensione(v, i, campi.ohm, sep);
}

}  // namespace volterna
