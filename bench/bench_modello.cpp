// Timing of the model's hot paths, in nanoseconds per call:
//  - each of the 1000 combinations of the three-band calculator and the 10000
//    of the four-band one: setting the bands and computing the value with its
//    text, as one click on a colour cell does;
//  - reading a field (leggiNumero) over a table of typical and awkward texts;
//  - writing a result in the grouped form over a table of values.
// Each round goes once through its whole table; the figure is the median over
// the rounds of (round time / calls), with the fastest round beside it.
//
//   volterna_bench_modello [SECONDS_PER_ROW]   (default 1)

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "Calcolatori.h"
#include "CalcolatoriPagine.h"
#include "LeggeOhm.h"
#include "TestoDecimale.h"

namespace {

using Orologio = std::chrono::steady_clock;

const volterna::Separatori kItaliano{",", "."};

// Keeps the results alive so that the work cannot be optimised away.
volatile std::size_t pozzo = 0;

struct Risultato {
    double mediana = 0;
    double minimo = 0;
    int giri = 0;
};

// Runs `giro` (which makes `chiamate` calls) for about `secondi`, after one
// warm-up round.
template <typename F>
Risultato misura(std::size_t chiamate, double secondi, F&& giro)
{
    giro();
    std::vector<double> ns;
    const auto fine = Orologio::now() + std::chrono::duration_cast<Orologio::duration>(std::chrono::duration<double>(secondi));
    do {
        const auto t0 = Orologio::now();
        giro();
        const auto t1 = Orologio::now();
        ns.push_back(std::chrono::duration<double, std::nano>(t1 - t0).count() / static_cast<double>(chiamate));
    } while (Orologio::now() < fine || ns.size() < 5);
    std::sort(ns.begin(), ns.end());
    return {ns[ns.size() / 2], ns.front(), static_cast<int>(ns.size())};
}

void riga(const char* nome, std::size_t chiamate, const Risultato& r)
{
    std::printf("%-46s %8zu %7d %12.1f %12.1f\n", nome, chiamate, r.giri, r.mediana, r.minimo);
}

// One combination per call: the bands of the page, then its value and text.
std::size_t calcolatore(volterna::Calcolatori& c, const volterna::CalcolatorePagina& pagina, int combinazione)
{
    const auto gruppi = pagina.gruppi();
    for (auto g = gruppi.rbegin(); g != gruppi.rend(); ++g) {
        c.impostaStriscia(*g, combinazione % 10);
        combinazione /= 10;
    }
    return volterna::testoEtichettaValore(c.calcolaPagina(pagina), kItaliano).size();
}

const std::string_view kTesti[] = {
    "0", "12", "4,7", "0,125", "1000", "220", "  12,5  ", "-3,5", "+3", "1,5e3", "25E-1", "1e-40", "7e",
    ",", "1,", ",5", "3,4028235e38", "1e-50", "999999999", "0,000001", "47000", "1,21",
    "000000000000000000000000000042", "1234567890123456789012345678901234567890",
    // Texts that do not read: the warning path.
    "", "abc", "1.234,00", "1,2,3", "12a", "1 2", "3,5e38", "1e5000",
};

const float kValori[] = {
    0.0f, 0.125f, 0.3f, 1.67f, 4.7f, 12.5f, 24.0f, 99.99f, 1000.0f, 47000.0f, 1234567.5f, 1e10f, -3.0f,
    2.675f, 1e-30f, 0.0051f, 999999984306749440.0f, 1e20f, 3.4e38f,
};

}  // namespace

int main(int argc, char** argv)
{
    const double secondi = argc > 1 ? std::atof(argv[1]) : 1.0;
    if (!(secondi > 0)) {
        std::fprintf(stderr, "usage: %s [SECONDS_PER_ROW]\n", argv[0]);
        return 2;
    }
    std::printf("volterna_bench_modello: build type %s, flags \"%s\"\n\n", VOLTERNA_BUILD_TYPE, VOLTERNA_CXX_FLAGS);
    std::printf("%-46s %8s %7s %12s %12s\n", "", "calls", "rounds", "median ns", "min ns");

    volterna::Calcolatori c;
    c.AzzeraCalcolatori();

    const auto tre = misura(1000, secondi, [&] {
        for (int k = 0; k < 1000; ++k)
            pozzo = pozzo + calcolatore(c, volterna::PaginaTreStrisce, k);
    });
    riga("3 bands: one combination + text", 1000, tre);

    const auto quattro = misura(10000, secondi, [&] {
        for (int k = 0; k < 10000; ++k)
            pozzo = pozzo + calcolatore(c, volterna::PaginaQuattroStrisce, k);
    });
    riga("4 bands: one combination + text", 10000, quattro);

    const auto entrambi = misura(11000, secondi, [&] {
        for (int k = 0; k < 1000; ++k)
            pozzo = pozzo + calcolatore(c, volterna::PaginaTreStrisce, k);
        for (int k = 0; k < 10000; ++k)
            pozzo = pozzo + calcolatore(c, volterna::PaginaQuattroStrisce, k);
    });
    riga("both calculators: all 11000 combinations", 11000, entrambi);

    const std::size_t testi = std::size(kTesti);
    const auto lettura = misura(testi, secondi, [&] {
        for (const auto t : kTesti) {
            const auto v = volterna::leggiNumero(t, ",");
            pozzo = pozzo + (v ? static_cast<std::size_t>(*v != 0) + 1 : 0);
        }
    });
    riga("reading a field (leggiNumero)", testi, lettura);

    const std::size_t valori = std::size(kValori);
    const auto scrittura = misura(valori, secondi, [&] {
        for (const float v : kValori)
            pozzo = pozzo + volterna::testoRaggruppato(v, kItaliano).size();
    });
    riga("writing a result (testoRaggruppato)", valori, scrittura);
    return 0;
}
