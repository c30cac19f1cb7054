// Measures the C library's correctly rounded reader of decimal text against
// the model's own extended-precision reader (decimaleEsteso): the same digits
// and power of ten go to both, as the reading of a field hands them over, and
// the two long double results must be the same bits (a value beyond the range
// is nullopt on one side, infinity on the other).
//
// The library reader is glibc's strtold_l with a "C" locale object, or
// MinGW-w64's __mingw_strtold (gdtoa) in the Windows build, which runs under
// Wine. Inputs:
//  - the numbers of the committed fuzz corpus (each file read with "," and
//    with "." as separator, when it is a number at all);
//  - random decimal texts: 1 to 45 significant digits mostly, some hundreds
//    now and then, leading and trailing zeros, powers of ten over the whole
//    extended range and just beyond it;
//  - hard cases that random texts almost never hit: for random long doubles
//    (normal, denormal, at the ends of the range, float values) the exact
//    decimal of the point halfway to the next long double, that point cut
//    short, cut short and raised by one in its last digit, followed by
//    "0...01", or lowered to "...999"; and the long double itself, exact and
//    to 21 digits.
// Prints the count of inputs and of differences per kind, and the first few
// differences with both results. Exit status 1 when any differ.
//
//   misura_lettori [--casuali N] [--difficili N] [--seme S] [--esempi N] [--velocita SECONDS] [CORPUS...]
//
// Defaults: 3000000 random texts, 20000 long doubles' hard cases (8 or 10
// texts each), seed 1, 3 examples of each kind of input. The column "of which
// 1...1" counts the differences where the right result's mantissa is all ones
// (the long double just below a power of two).
//
// --velocita times both readers instead, in processor nanoseconds per call,
// over three sets: 16 typical field values, 2000 random texts and the hard
// cases of 100 long doubles. The library's time includes writing the digits
// and the power of ten as its text.

#define __USE_MINGW_ANSI_STDIO 1  // printf with long double on MinGW

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#if defined(_WIN32)
#include <windows.h>
#else
#include <locale.h>
#include <time.h>
#endif

#include "DecimaleEsteso.h"
#include "FormaAccettata.h"

namespace {

__extension__ typedef unsigned __int128 u128;

using Limiti = std::numeric_limits<long double>;
static_assert(Limiti::digits == 64, "the measurement is of the x87 80-bit format");

// ---- The library reader ----------------------------------------------------

#if defined(__MINGW32__)
constexpr const char* kLibreria = "MinGW-w64 __mingw_strtold (gdtoa)";
long double leggiConLibreria(const char* testo, char** fine)
{
    return __mingw_strtold(testo, fine);
}
#else
constexpr const char* kLibreria = "glibc strtold_l, \"C\" locale";
long double leggiConLibreria(const char* testo, char** fine)
{
    static const locale_t c = newlocale(LC_ALL_MASK, "C", locale_t{});
    return strtold_l(testo, fine, c);
}
#endif

// A number as the reading of a field hands it over: digits and a power of ten.
struct Numero {
    std::string cifre;
    std::int64_t esponente = 0;
};

std::string testoC(const Numero& n)
{
    return n.cifre + 'e' + std::to_string(n.esponente);
}

// The library's reading in decimaleEsteso's terms: nullopt beyond the range.
std::optional<long double> libreria(const std::string& testo)
{
    char* fine = nullptr;
    errno = 0;
    const long double x = leggiConLibreria(testo.c_str(), &fine);
    if (fine != testo.c_str() + testo.size()) {
        std::fprintf(stderr, "the library did not take the whole text \"%s\"\n", testo.c_str());
        std::exit(2);
    }
    if (std::isinf(x))
        return std::nullopt;
    return x;
}

// ---- Results and their comparison ------------------------------------------

bool stessiBit(long double a, long double b)
{
    return std::memcmp(&a, &b, 10) == 0;  // sign, exponent and 64-bit mantissa
}

bool uguali(const std::optional<long double>& a, const std::optional<long double>& b)
{
    return a.has_value() == b.has_value() && (!a || stessiBit(*a, *b));
}

std::string descrivi(const std::optional<long double>& x)
{
    if (!x)
        return "beyond the range";
    std::uint64_t mantissa = 0;
    std::uint16_t segnoEsponente = 0;
    std::memcpy(&mantissa, &*x, 8);
    std::memcpy(&segnoEsponente, reinterpret_cast<const char*>(&*x) + 8, 2);
    char testo[160];
    const std::string locale = std::setlocale(LC_NUMERIC, nullptr);
    std::setlocale(LC_NUMERIC, "C");
    std::snprintf(testo, sizeof testo, "%.21Lg (%04x:%016llx)", *x, segnoEsponente,
                  static_cast<unsigned long long>(mantissa));
    std::setlocale(LC_NUMERIC, locale.c_str());
    return testo;
}

struct Tipo {
    const char* nome;
    std::uint64_t ingressi = 0;
    std::uint64_t differenze = 0;
    std::uint64_t soloUni = 0;  // differences where the right mantissa is all ones
    int stampate = 0;
};

int esempi = 3;  // printed per kind
int differenzeTrovate = 0;

std::uint64_t mantissa(long double x)
{
    std::uint64_t m = 0;
    std::memcpy(&m, &x, 8);
    return m;
}

void confronta(Tipo& tipo, const Numero& n)
{
    ++tipo.ingressi;
    const std::string testo = testoC(n);
    const auto nostro = volterna::decimaleEsteso(n.cifre, n.esponente);
    const auto loro = libreria(testo);
    if (uguali(nostro, loro))
        return;
    ++tipo.differenze;
    if (nostro && mantissa(*nostro) == ~std::uint64_t{0})
        ++tipo.soloUni;
    ++differenzeTrovate;
    if (tipo.stampate++ < esempi) {
        std::printf("  difference (%s): \"%.120s%s\"\n", tipo.nome, testo.c_str(), testo.size() > 120 ? "..." : "");
        std::printf("    decimaleEsteso: %s\n    library:        %s\n", descrivi(nostro).c_str(),
                    descrivi(loro).c_str());
    }
}

// ---- Random numbers, the same on every platform ------------------------------

class Caso {
public:
    explicit Caso(std::uint64_t seme) : motore_(seme) {}

    std::uint64_t bit64() { return motore_(); }
    // In [da, a]; the bias of the modulo is far below anything measured here.
    std::int64_t tra(std::int64_t da, std::int64_t a)
    {
        return da + static_cast<std::int64_t>(motore_() % static_cast<std::uint64_t>(a - da + 1));
    }
    bool su(int volte) { return tra(1, volte) == 1; }  // one time in `volte`
    char cifra(bool nonZero = false) { return static_cast<char>('0' + tra(nonZero ? 1 : 0, 9)); }

private:
    std::mt19937_64 motore_;
};

// ---- Random decimal texts ------------------------------------------------------

// Leading powers of ten of the extended range: from 10^-4951 (just above
// 2^-16445, the smallest denormal) to 10^4932 (LDBL_MAX is 1.19e4932).
constexpr std::int64_t kOrdineBasso = -4951;
constexpr std::int64_t kOrdineAlto = 4932;

Numero casuale(Caso& caso)
{
    Numero n;
    std::int64_t significative = 0;
    switch (caso.tra(0, 19)) {
    case 0: case 1: case 2: case 3: case 4: case 5: case 6: case 7:
        significative = caso.tra(1, 20);
        break;
    case 8: case 9: case 10: case 11: case 12: case 13: case 14: case 15: case 16:
        significative = caso.tra(21, 45);
        break;
    default:
        significative = caso.su(500) ? caso.tra(2000, 13000) : caso.tra(46, 400);
        break;
    }
    if (caso.su(5))
        n.cifre.append(static_cast<std::size_t>(caso.tra(1, 5)), '0');
    n.cifre += caso.cifra(true);
    for (std::int64_t i = 1; i < significative; ++i)
        n.cifre += caso.cifra();
    if (caso.su(10))
        n.cifre.append(static_cast<std::size_t>(caso.tra(1, 30)), '0');

    // The leading power: anywhere in the range, near 1 as typed values are,
    // or at either end of the range.
    std::int64_t ordine = 0;
    switch (caso.tra(0, 9)) {
    case 0: case 1: case 2: case 3: case 4:
        ordine = caso.tra(kOrdineBasso - 5, kOrdineAlto + 5);
        break;
    case 5: case 6: case 7:
        ordine = caso.tra(-60, 60);
        break;
    case 8:
        ordine = caso.tra(kOrdineAlto - 3, kOrdineAlto + 1);
        break;
    default:
        ordine = caso.tra(kOrdineBasso - 3, kOrdineBasso + 30);
        break;
    }
    const auto zeri = static_cast<std::int64_t>(n.cifre.find_first_not_of('0'));
    n.esponente = ordine - (static_cast<std::int64_t>(n.cifre.size()) - zeri - 1);
    return n;
}

// ---- Exact decimals of binary values -------------------------------------------

// A natural number in base 10^9, least significant limb first.
class Decimali {
public:
    explicit Decimali(u128 n)
    {
        do {
            limb_.push_back(static_cast<std::uint32_t>(n % kBase));
            n /= kBase;
        } while (n != 0);
    }

    void moltiplica(std::uint32_t fattore)
    {
        std::uint64_t riporto = 0;
        for (auto& l : limb_) {
            riporto += static_cast<std::uint64_t>(l) * fattore;
            l = static_cast<std::uint32_t>(riporto % kBase);
            riporto /= kBase;
        }
        for (; riporto != 0; riporto /= kBase)
            limb_.push_back(static_cast<std::uint32_t>(riporto % kBase));
    }

    std::string testo() const
    {
        std::string s = std::to_string(limb_.back());
        char gruppo[16];
        for (auto it = limb_.rbegin() + 1; it != limb_.rend(); ++it) {
            std::snprintf(gruppo, sizeof gruppo, "%09u", static_cast<unsigned>(*it));
            s += gruppo;
        }
        return s;
    }

private:
    static constexpr std::uint64_t kBase = 1'000'000'000;
    std::vector<std::uint32_t> limb_;
};

// n × 2^p exactly, as digits and a power of ten.
Numero esatto(u128 n, std::int64_t p)
{
    Decimali d(n);
    Numero r;
    if (p >= 0) {
        for (; p >= 31; p -= 31)
            d.moltiplica(std::uint32_t{1} << 31);
        d.moltiplica(std::uint32_t{1} << p);
    } else {
        // n × 2^-k = n × 5^k / 10^k
        r.esponente = p;
        for (p = -p; p >= 13; p -= 13)
            d.moltiplica(1'220'703'125);  // 5^13
        for (; p > 0; --p)
            d.moltiplica(5);
    }
    r.cifre = d.testo();
    return r;
}

// The first `quante` significant digits of n (cut short, not rounded).
Numero tagliato(const Numero& n, std::size_t quante)
{
    if (quante >= n.cifre.size())
        return n;
    return {n.cifre.substr(0, quante), n.esponente + static_cast<std::int64_t>(n.cifre.size() - quante)};
}

// n plus one unit of its last digit.
Numero piuUno(Numero n)
{
    std::size_t i = n.cifre.size();
    while (i > 0 && n.cifre[i - 1] == '9')
        n.cifre[--i] = '0';
    if (i == 0)
        n.cifre.insert(n.cifre.begin(), '1');
    else
        ++n.cifre[i - 1];
    return n;
}

// n minus one unit of its last digit, followed by `nove` nines: just below n
// (n is not 0).
Numero appenaSotto(Numero n, std::size_t nove)
{
    std::size_t i = n.cifre.size();
    while (n.cifre[i - 1] == '0')
        n.cifre[--i] = '9';
    --n.cifre[i - 1];
    n.cifre.append(nove, '9');
    n.esponente -= static_cast<std::int64_t>(nove);
    return n;
}

// n followed by `zeri` zeros and a 1: just above n.
Numero appenaSopra(Numero n, std::size_t zeri)
{
    n.cifre.append(zeri, '0');
    n.cifre += '1';
    n.esponente -= static_cast<std::int64_t>(zeri) + 1;
    return n;
}

// The place of the lowest mantissa bit: a finite long double is m × 2^p with
// m < 2^64 and kPostoMinimo <= p <= kPostoMassimo.
constexpr std::int64_t kPostoMinimo = Limiti::min_exponent - Limiti::digits;  // -16445
constexpr std::int64_t kPostoMassimo = Limiti::max_exponent - Limiti::digits;  // 16320

struct Binario {
    std::uint64_t mantissa;  // the top bit set unless p is kPostoMinimo
    std::int64_t posto;
};

Binario binarioCasuale(Caso& caso)
{
    Binario b{caso.bit64() | (std::uint64_t{1} << 63), 0};
    switch (caso.tra(0, 9)) {
    case 0: case 1: case 2:
        b.posto = caso.tra(kPostoMinimo, kPostoMassimo);
        break;
    case 3: case 4: case 5:
        b.posto = caso.tra(-63 - 200, -63 + 200);  // around 1
        break;
    case 6:  // a float, or the halfway point between two floats
        b.posto = caso.tra(-63 - 149, -63 + 127);
        b.mantissa &= ~((std::uint64_t{1} << 40) - 1);
        if (caso.su(2))
            b.mantissa |= std::uint64_t{1} << 39;
        break;
    case 7:  // a denormal
        b.posto = kPostoMinimo;
        b.mantissa >>= caso.tra(1, 63);
        break;
    case 8:
        b.posto = caso.tra(kPostoMinimo, kPostoMinimo + 3);
        break;
    default:
        b.posto = caso.tra(kPostoMassimo - 3, kPostoMassimo);
        break;
    }
    if (caso.su(8))
        b.mantissa = caso.su(2) ? ~std::uint64_t{0} : std::uint64_t{1} << 63;  // next to a power of two
    return b;
}

// The hard cases around one long double b.
void casiDifficili(const Binario& b, Caso& caso, const std::function<void(const char*, const Numero&)>& prova)
{
    // Halfway to the next long double: (2m + 1) × 2^(p-1).
    const Numero meta = esatto(2 * static_cast<u128>(b.mantissa) + 1, b.posto - 1);
    const std::size_t n = meta.cifre.size();
    prova("halfway, exact", meta);
    const std::size_t taglio = static_cast<std::size_t>(caso.tra(1, static_cast<std::int64_t>(std::min<std::size_t>(n - 1, 40))));
    const std::size_t tagli[] = {taglio, static_cast<std::size_t>(caso.tra(1, static_cast<std::int64_t>(n - 1)))};
    for (std::size_t t : tagli) {
        if (t == 0 || t >= n)
            continue;
        prova("halfway, cut short", tagliato(meta, t));
        prova("halfway, cut short + 1", piuUno(tagliato(meta, t)));
    }
    prova("halfway + 0...01", appenaSopra(meta, static_cast<std::size_t>(caso.tra(0, 30))));
    prova("halfway - 0...01", appenaSotto(meta, static_cast<std::size_t>(caso.tra(1, 30))));

    const Numero valore = esatto(b.mantissa, b.posto);
    prova("long double, exact", valore);
    prova("long double, 21 digits", tagliato(valore, 21));
}

// ---- The corpus ------------------------------------------------------------------

// The digits and power of ten of a text in the accepted form, or nothing.
std::optional<Numero> daTesto(std::string_view t, std::string_view sep)
{
    const std::optional<PartiNumero> p = partiNumero(t, sep);
    if (!p)
        return std::nullopt;
    Numero n;
    n.cifre = p->intera;
    n.cifre += p->decimali;
    for (char c : p->cifreEsponente)
        n.esponente = std::min<std::int64_t>(n.esponente * 10 + (c - '0'), 1'000'000'000);
    if (p->segnoEsponente == "-")
        n.esponente = -n.esponente;
    n.esponente -= static_cast<std::int64_t>(p->decimali.size());
    if (n.cifre.empty())
        n.cifre.push_back('0');  // (not = "0": a false -Wrestrict in GCC 12 with -O3)
    return n;
}

std::vector<Numero> corpus(const std::vector<std::string>& cartelle)
{
    std::vector<std::filesystem::path> file;
    for (const auto& c : cartelle) {
        if (std::filesystem::is_directory(c)) {
            for (const auto& voce : std::filesystem::directory_iterator(c))
                if (voce.is_regular_file())
                    file.push_back(voce.path());
        } else {
            file.emplace_back(c);
        }
    }
    std::sort(file.begin(), file.end());
    std::vector<Numero> numeri;
    for (const auto& f : file) {
        std::ifstream in(f, std::ios::binary);
        const std::string testo{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        for (std::string_view sep : {",", "."})
            if (auto n = daTesto(testo, sep))
                numeri.push_back(std::move(*n));
    }
    return numeri;
}

// ---- Speed -------------------------------------------------------------------------

volatile long double pozzo = 0;

// The processor time of this process, in seconds: on a machine shared with
// other work the wall clock would count their time too.
double secondiCpu()
{
#if defined(_WIN32)
    FILETIME creato, finito, nucleo, utente;
    GetProcessTimes(GetCurrentProcess(), &creato, &finito, &nucleo, &utente);
    auto secondi = [](const FILETIME& f) {
        return static_cast<double>((std::uint64_t{f.dwHighDateTime} << 32) | f.dwLowDateTime) * 1e-7;
    };
    return secondi(nucleo) + secondi(utente);
#else
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) * 1e-9;
#endif
}

// Processor nanoseconds per call: rounds of at least 0.2 s through the
// whole set, for about `secondi`; the median round.
template <typename F>
double nanosecondi(const std::vector<Numero>& numeri, double secondi, F&& leggi)
{
    std::vector<double> giri;
    const double inizio = secondiCpu();
    do {
        const double t0 = secondiCpu();
        std::size_t chiamate = 0;
        do {
            for (const auto& n : numeri)
                pozzo = leggi(n);
            chiamate += numeri.size();
        } while (secondiCpu() - t0 < 0.2);
        giri.push_back((secondiCpu() - t0) * 1e9 / static_cast<double>(chiamate));
    } while (secondiCpu() - inizio < secondi || giri.size() < 3);
    std::sort(giri.begin(), giri.end());
    return giri[giri.size() / 2];
}

void velocita(const char* nome, const std::vector<Numero>& numeri, double secondi)
{
    const double nostro = nanosecondi(numeri, secondi, [](const Numero& n) {
        return volterna::decimaleEsteso(n.cifre, n.esponente).value_or(0);
    });
    const double loro = nanosecondi(numeri, secondi, [](const Numero& n) {
        return libreria(testoC(n)).value_or(0);  // the text is built as a reader would
    });
    std::printf("%-34s %8zu %14.0f %14.0f\n", nome, numeri.size(), nostro, loro);
}

}  // namespace

int main(int argc, char** argv)
{
    std::uint64_t casuali = 3'000'000;
    std::uint64_t difficili = 20'000;
    std::uint64_t seme = 1;
    double secondiVelocita = 0;
    std::vector<std::string> cartelle;
    for (int a = 1; a < argc; ++a) {
        const std::string_view arg = argv[a];
        if (a + 1 < argc && arg == "--casuali")
            casuali = std::strtoull(argv[++a], nullptr, 10);
        else if (a + 1 < argc && arg == "--difficili")
            difficili = std::strtoull(argv[++a], nullptr, 10);
        else if (a + 1 < argc && arg == "--seme")
            seme = std::strtoull(argv[++a], nullptr, 10);
        else if (a + 1 < argc && arg == "--esempi")
            esempi = std::atoi(argv[++a]);
        else if (a + 1 < argc && arg == "--velocita")
            secondiVelocita = std::strtod(argv[++a], nullptr);
        else
            cartelle.emplace_back(arg);
    }

    // The process runs under the Italian locale when there is one: the
    // library reader must not follow it.
    for (const char* nome : {"it_IT.UTF-8", "Italian_Italy.1252"})
        if (std::setlocale(LC_ALL, nome))
            break;
    std::printf("library reader: %s; process locale: %s\n", kLibreria, std::setlocale(LC_ALL, nullptr));

    Caso caso(seme);
    if (secondiVelocita > 0) {
        std::vector<Numero> tipici;
        for (std::string_view t : {"0", "12", "4,7", "0,125", "1000", "220", "-3,5", "1,5e3", "25E-1", "1e-40",
                                   "3,4028235e38", "0,000001", "47000", "1,21", "999999999",
                                   "1234567890123456789012345678901234567890"})
            tipici.push_back(*daTesto(t, ","));
        std::vector<Numero> casualiV, difficiliV;
        for (int i = 0; i < 2000; ++i)
            casualiV.push_back(casuale(caso));
        for (int i = 0; i < 100; ++i)
            casiDifficili(binarioCasuale(caso), caso, [&](const char*, const Numero& n) { difficiliV.push_back(n); });
        std::printf("%-34s %8s %14s %14s\n", "set", "inputs", "ns decimaleE.", "ns library");
        velocita("typical field values", tipici, secondiVelocita);
        velocita("random texts", casualiV, secondiVelocita);
        velocita("hard cases", difficiliV, secondiVelocita);
        return 0;
    }

    std::vector<Tipo> tipi;
    auto tipo = [&](const char* nome) -> Tipo& {
        for (auto& t : tipi)
            if (std::strcmp(t.nome, nome) == 0)
                return t;
        return tipi.emplace_back(Tipo{nome});
    };

    for (const auto& n : corpus(cartelle))
        confronta(tipo("fuzz corpus"), n);
    // Progress on stderr, a tenth of each part at a time.
    auto passo = [](std::uint64_t i, std::uint64_t n, const char* parte) {
        if (n >= 10 && (i + 1) % (n / 10) == 0)
            std::fprintf(stderr, "%s: %llu of %llu, %d differences so far\n", parte,
                         static_cast<unsigned long long>(i + 1), static_cast<unsigned long long>(n), differenzeTrovate);
    };
    for (std::uint64_t i = 0; i < casuali; ++i) {
        confronta(tipo("random text"), casuale(caso));
        passo(i, casuali, "random texts");
    }
    for (std::uint64_t i = 0; i < difficili; ++i) {
        casiDifficili(binarioCasuale(caso), caso, [&](const char* nome, const Numero& n) { confronta(tipo(nome), n); });
        passo(i, difficili, "hard cases");
    }

    std::uint64_t ingressi = 0, differenze = 0, soloUni = 0;
    std::printf("%-28s %12s %12s %14s\n", "kind", "inputs", "differences", "of which 1...1");
    for (const auto& t : tipi) {
        std::printf("%-28s %12llu %12llu %14llu\n", t.nome, static_cast<unsigned long long>(t.ingressi),
                    static_cast<unsigned long long>(t.differenze), static_cast<unsigned long long>(t.soloUni));
        soloUni += t.soloUni;
        ingressi += t.ingressi;
        differenze += t.differenze;
    }
    std::printf("%-28s %12llu %12llu %14llu\n", "all", static_cast<unsigned long long>(ingressi),
                static_cast<unsigned long long>(differenze), static_cast<unsigned long long>(soloUni));
    return differenze == 0 ? 0 : 1;
}
