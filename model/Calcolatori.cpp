#include "Calcolatori.h"

#include <stdexcept>

namespace volterna {
namespace {

// Every stored value is a 32-bit float; products are formed in extended
// precision and rounded once on storing. Texts depend on it: 72 x 10^9 is
// stored just below 72000000000 and reads "71999,99 Mohm".
float arrotonda32(long double x)
{
    return static_cast<float>(x);
}

std::string testoValore(float base, float moltiplicatore, float& valore, const Separatori& sep)
{
    std::string_view unita = "Ohm";
    valore = arrotonda32(static_cast<long double>(base) * moltiplicatore);
    // Kilo-ohms from 1000 up to and including a round million...
    if (valore > 999 && valore < 1000001) {
        valore = arrotonda32(valore * 0.001L);
        unita = "Kohm";
    }
    // ...mega-ohms above it.
    if (valore > 1000000) {
        valore = arrotonda32(valore * 0.000001L);
        unita = "Mohm";
    }
    return "Valore " + testoFisso(valore, sep) + " " + std::string(unita);
}

}  // namespace

void Calcolatori::AzzeraCalcolatori()
{
    for (const auto& g : GruppiColori)
        striscia(g) = valoreStriscia(g, 0);
}

std::string Calcolatori::CalcolaValore1(const Separatori& sep)
{
    const float base = arrotonda32(striscia11 * 10.0L + striscia12);
    return testoValore(base, striscia13, valore1, sep);
}

std::string Calcolatori::CalcolaValore2(const Separatori& sep)
{
    const float base = arrotonda32(striscia21 * 100.0L + striscia22 * 10.0L + striscia23);
    return testoValore(base, striscia24, valore2, sep);
}

void Calcolatori::impostaStriscia(const GruppoColori& g, int indice)
{
    striscia(g) = valoreStriscia(g, indice);
}

std::string Calcolatori::calcolaPagina(int pagina, const Separatori& sep)
{
    return pagina == 1 ? CalcolaValore1(sep) : CalcolaValore2(sep);
}

float& Calcolatori::striscia(const GruppoColori& g)
{
    switch (g.numero) {
    case 11: return striscia11;
    case 12: return striscia12;
    case 13: return striscia13;
    case 21: return striscia21;
    case 22: return striscia22;
    case 23: return striscia23;
    case 24: return striscia24;
    }
    throw std::invalid_argument("unknown colour group");
}

}  // namespace volterna
