#include "Calcolatori.h"

#include "CalcolatoriPagine.h"

namespace volterna {
namespace {

// Every stored value is a 32-bit float; products are formed in extended
// precision and rounded once on storing. Texts depend on it: 72 x 10^9 is
// stored just below 72000000000 and reads "71999,99 Mohm".
float arrotonda32(long double x)
{
    return static_cast<float>(x);
}

// base x multiplier, in ohms, kilo-ohms or mega-ohms.
Resistenza scala(float base, float moltiplicatore)
{
    Resistenza r;
    r.valore = arrotonda32(static_cast<long double>(base) * moltiplicatore);
    // Kilo-ohms from 1000 up to and including a round million...
    if (r.valore > 999 && r.valore < 1000001) {
        r.valore = arrotonda32(r.valore * 0.001L);
        r.unita = "Kohm";
    }
    // ...mega-ohms above it.
    if (r.valore > 1000000) {
        r.valore = arrotonda32(r.valore * 0.000001L);
        r.unita = "Mohm";
    }
    return r;
}

}  // namespace

std::string testoResistenza(const Resistenza& resistenza, const Separatori& sep)
{
    return testoFisso(resistenza.valore, sep) + " " + std::string(resistenza.unita);
}

std::string testoEtichettaValore(const Resistenza& resistenza, const Separatori& sep)
{
    return "Valore " + testoResistenza(resistenza, sep);
}

void Calcolatori::AzzeraCalcolatori()
{
    for (const auto& g : GruppiColori)
        striscia(g) = valoreStriscia(g, 0);
}

Resistenza Calcolatori::CalcolaValore1()
{
    const float base = arrotonda32(striscia11 * 10.0L + striscia12);
    return valore1 = scala(base, striscia13);
}

Resistenza Calcolatori::CalcolaValore2()
{
    const float base = arrotonda32(striscia21 * 100.0L + striscia22 * 10.0L + striscia23);
    return valore2 = scala(base, striscia24);
}

void Calcolatori::impostaStriscia(const GruppoColori& g, int indice)
{
    striscia(g) = valoreStriscia(g, indice);
}

Resistenza Calcolatori::calcolaPagina(const CalcolatorePagina& pagina)
{
    return (this->*pagina.calcola)();
}

const Resistenza& Calcolatori::valore(const CalcolatorePagina& pagina) const
{
    return this->*pagina.valore;
}

float& Calcolatori::striscia(const GruppoColori& g)
{
    return this->*g.variabile;
}

}  // namespace volterna
