// Sweep of the written forms over a sample of all 2^32 float bit patterns -
// every 1021st by default, plus chosen edge values and their neighbours -
// against a reference worked out with 128-bit integer arithmetic on the
// float's mantissa and exponent, not with decimal digit strings as in the
// model. Prints the first mismatch and how many there were.
//
//   sweep_testo [STRIDE [PART COUNT]]
//
// With PART and COUNT only the sampled patterns j * STRIDE with j % COUNT ==
// PART (counted from 0) are checked, so that COUNT processes can share the
// sweep. Every sampled pattern is checked in the fixed form; the grouped form,
// which differs only by its thousands separators, on every 8th.
//
// Runs under whatever C library locale the environment names (the test asks
// for the Italian one): the texts must not depend on it.

#include <cfloat>
#include <chrono>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>
#include <string>

#include "TestoDecimale.h"

namespace {

__extension__ typedef unsigned __int128 u128;

const volterna::Separatori kItaliano{",", "."};

u128 dieciAlla(int n)
{
    u128 p = 1;
    while (n-- > 0)
        p *= 10;
    return p;
}

std::string cifre(u128 n)
{
    std::string s;
    do {
        s.insert(s.begin(), static_cast<char>('0' + static_cast<int>(n % 10)));
        n /= 10;
    } while (n != 0);
    return s;
}

// n / d to the nearest integer, halves up (d well below 2^127).
u128 quozienteArrotondato(u128 n, u128 d)
{
    const u128 q = n / d;
    return 2 * (n % d) >= d ? q + 1 : q;
}

// What testoFisso (raggruppa = false) or testoRaggruppato should write for the
// finite float with bit pattern `b`.
std::string riferimento(std::uint32_t b, const volterna::Separatori& sep, bool raggruppa)
{
    const bool negativo = (b >> 31) != 0;
    const int campoEsponente = static_cast<int>((b >> 23) & 0xff);
    u128 m = b & 0x7fffff;
    if (campoEsponente != 0)
        m |= 0x800000;
    const int e2 = (campoEsponente != 0 ? campoEsponente : 1) - 150;  // |value| = m * 2^e2

    u128 centesimi = 0;  // the value in hundredths, as written
    if (m == 0) {
        centesimi = 0;
    } else if (e2 >= 0) {
        const u128 v = m << e2;  // an integer below 2^128
        if (v < dieciAlla(18)) {
            centesimi = v * 100;
        } else {
            // Exponent form: 18 significant digits, trailing zeros dropped.
            int k = static_cast<int>(cifre(v).size());  // integer digits
            u128 n = quozienteArrotondato(v, dieciAlla(k - 18));
            if (n == dieciAlla(18)) {
                n = dieciAlla(17);
                ++k;
            }
            std::string s = cifre(n);
            while (s.back() == '0')
                s.pop_back();
            std::string t = negativo ? "-" : "";
            t += s[0];
            if (s.size() > 1)
                t += sep.decimale + s.substr(1);
            return t + "E" + std::to_string(k - 1);
        }
    } else {
        const int s = -e2;  // |value| = m / 2^s, 1 <= s <= 149
        // Below 0.004 even the 18-digit value stays below half a hundredth.
        if (s < 120 && 250 * m >= (u128(1) << s)) {
            // Here s <= 32. Integer digits k: |value| < 10^k, -2 <= k <= 8.
            int k = -2;
            while (k < 8 && (k < 0 ? m * dieciAlla(-k) >= (u128(1) << s) : m >= (dieciAlla(k) << s)))
                ++k;
            // The 18 significant digits: n = |value| * 10^(18-k), rounded.
            const u128 n = quozienteArrotondato(m * dieciAlla(18 - k), u128(1) << s);
            // ...then to hundredths: n * 10^(k-18) * 100, rounded.
            centesimi = quozienteArrotondato(n, dieciAlla(16 - k));
        }
    }

    const std::string intera = cifre(centesimi / 100);
    std::string t = negativo && centesimi != 0 ? "-" : "";
    for (std::size_t i = 0; i < intera.size(); ++i) {
        if (raggruppa && i != 0 && (intera.size() - i) % 3 == 0)
            t += sep.migliaia;
        t += intera[i];
    }
    const int resto = static_cast<int>(centesimi % 100);
    t += sep.decimale;
    t += static_cast<char>('0' + resto / 10);
    t += static_cast<char>('0' + resto % 10);
    return t;
}

struct Conteggio {
    std::uint64_t provati = 0;
    std::uint64_t errati = 0;
};

void confronta(std::uint32_t b, Conteggio& c, bool ancheRaggruppato = true)
{
    float valore;
    std::memcpy(&valore, &b, sizeof valore);
    if (!std::isfinite(valore))
        return;
    ++c.provati;
    for (const bool raggruppa : {false, true}) {
        if (raggruppa && !ancheRaggruppato)
            break;
        const std::string atteso = riferimento(b, kItaliano, raggruppa);
        const std::string scritto =
            raggruppa ? volterna::testoRaggruppato(valore, kItaliano) : volterna::testoFisso(valore, kItaliano);
        if (scritto == atteso)
            continue;
        if (c.errati++ == 0) {
            std::printf("FIRST MISMATCH (%s form)\n  float bits 0x%08x = %.9g\n  exact value %.160f\n"
                        "  expected \"%s\"\n  written  \"%s\"\n",
                        raggruppa ? "grouped" : "fixed", b, static_cast<double>(valore),
                        static_cast<double>(valore), atteso.c_str(), scritto.c_str());
        }
        return;
    }
}

std::uint32_t bitDi(float f)
{
    std::uint32_t b;
    std::memcpy(&b, &f, sizeof b);
    return b;
}

}  // namespace

int main(int argc, char** argv)
{
    const char* locale = std::setlocale(LC_ALL, "");
    std::printf("C library locale: %s\n", locale ? locale : "(not available, using C)");

    const std::uint64_t passo = argc > 1 ? std::strtoull(argv[1], nullptr, 10) : 1021;
    const std::uint64_t parte = argc > 3 ? std::strtoull(argv[2], nullptr, 10) : 0;
    const std::uint64_t parti = argc > 3 ? std::strtoull(argv[3], nullptr, 10) : 1;
    if (passo == 0 || parti == 0 || parte >= parti || argc == 3 || argc > 4) {
        std::fprintf(stderr, "usage: %s [STRIDE [PART COUNT]]\n", argv[0]);
        return 2;
    }
    const auto inizio = std::chrono::steady_clock::now();

    Conteggio c;
    // Zeros, denormals, the limits, the cent and the 10^18 boundaries, and
    // their neighbours on both sides (in the first part only).
    for (const float bordo : {0.0f, FLT_TRUE_MIN, FLT_MIN, 0.001f, 0.004f, 0.005f, 0.0050000004f, 0.015f,
                              0.125f, 0.995f, 2.675f, 9.995f, 99999.995f, 1048575.995f, 8388607.5f, 16777216.0f,
                              1e15f, 1e17f, 1e18f, 1e19f, 1e38f, FLT_MAX}) {
        if (parte != 0)
            break;
        for (const float v : {bordo, std::nextafter(bordo, 0.0f), std::nextafter(bordo, INFINITY)}) {
            confronta(bitDi(v), c);
            confronta(bitDi(-v), c);
        }
    }
    for (std::uint64_t j = parte; j * passo <= UINT32_MAX; j += parti)
        confronta(static_cast<std::uint32_t>(j * passo), c, j % 8 == 0);

    const std::chrono::duration<double> durata = std::chrono::steady_clock::now() - inizio;
    std::printf("%llu finite values checked (stride %llu, part %llu of %llu), %llu mismatches, %.1f s\n",
                static_cast<unsigned long long>(c.provati), static_cast<unsigned long long>(passo),
                static_cast<unsigned long long>(parte + 1), static_cast<unsigned long long>(parti),
                static_cast<unsigned long long>(c.errati), durata.count());
    return c.errati == 0 ? 0 : 1;
}
