// libFuzzer target: writing a 32-bit value for the user.
//
// The first four bytes are the bit pattern of the float (little-endian, missing
// bytes are 0); the fifth, if any, picks the pair of separators. For every
// finite value both texts must be in one of the written forms - fixed, grouped
// or exponent - checked by a small matcher, with the "-" only on a negative
// value that does not round to zero, and the exponent form exactly from 10^18
// up. Read back with strtold (under the "C" locale) the text must lie within
// half a hundredth of the float's exact value - exactly on it for the integers
// from 2^24 up - and within half a unit of the last of 18 significant digits
// in the exponent form.

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

#include "LibreriaC.h"
#include "TestoDecimale.h"

namespace {

const volterna::Separatori kSeparatori[] = {
    {",", "."},            // Italian
    {".", ","},            // English
    {",", "\u00a0"},       // no-break space between thousands
    {".", "'"},            // apostrophe
    {"\u066b", "\u066c"},  // Arabic: two bytes each
};

[[noreturn]] void errore(const char* cosa, float valore, const volterna::Separatori& sep, const std::string& testo)
{
    std::uint32_t b;
    std::memcpy(&b, &valore, sizeof b);
    std::fprintf(stderr, "\n*** %s\n    float 0x%08x = %.9g (exact %.160Lf)\n    separators \"%s\" \"%s\", text \"%s\"\n",
                 cosa, b, static_cast<double>(valore), static_cast<long double>(valore), sep.decimale.c_str(),
                 sep.migliaia.c_str(), testo.c_str());
    std::abort();
}

bool eCifra(char c)
{
    return c >= '0' && c <= '9';
}

// A text taken apart by the matcher.
struct Forma {
    bool negativo = false;
    bool esponenziale = false;
    std::string intera;   // integer digits, without thousands separators
    std::string decimali; // the digits after the separator
    long esponente = 0;   // exponent form only
};

class Lettore {
public:
    explicit Lettore(std::string_view t) : t_(t) {}
    bool fine() const { return i_ == t_.size(); }
    bool prendi(std::string_view s)
    {
        if (s.empty() || t_.substr(i_, s.size()) != s)
            return false;
        i_ += s.size();
        return true;
    }
    std::string cifre(std::size_t massimo = std::string::npos)
    {
        std::string c;
        while (i_ < t_.size() && c.size() < massimo && eCifra(t_[i_]))
            c += t_[i_++];
        return c;
    }

private:
    std::string_view t_;
    std::size_t i_ = 0;
};

// Fixed:    -?(0|[1-9][0-9]*) DEC [0-9]{2}
// Grouped:  -?(0|[1-9][0-9]{0,2}(THOU [0-9]{3})*) DEC [0-9]{2}
// Exponent: -?[1-9](DEC [0-9]*[1-9])? E [1-9][0-9]*
bool scomponi(std::string_view testo, const volterna::Separatori& sep, bool raggruppato, Forma& f)
{
    Lettore l(testo);
    f.negativo = l.prendi("-");
    const std::string prima = l.cifre(raggruppato ? 3 : std::string::npos);
    if (prima.empty() || (prima[0] == '0' && prima.size() > 1))
        return false;
    f.intera = prima;

    // Exponent form: one digit before the separator.
    if (prima.size() == 1 && prima != "0") {
        Lettore prova = l;
        const bool separatore = prova.prendi(sep.decimale);
        const std::string resto = separatore ? prova.cifre() : "";
        if (prova.prendi("E")) {
            if (separatore && (resto.empty() || resto.back() == '0'))
                return false;
            const std::string e = prova.cifre();
            if (!prova.fine() || e.empty() || e[0] == '0' || e.size() > 4)
                return false;
            f.esponenziale = true;
            f.decimali = resto;
            f.esponente = std::stol(e);
            return true;
        }
    }

    if (raggruppato && prima != "0") {
        for (Lettore gruppo = l; gruppo.prendi(sep.migliaia); gruppo = l) {
            const std::string tre = gruppo.cifre(3);
            if (tre.size() != 3)
                return false;
            f.intera += tre;
            l = gruppo;
        }
    } else if (!raggruppato) {
        f.intera += l.cifre();
    }
    if (!l.prendi(sep.decimale))
        return false;
    f.decimali = l.cifre(2);
    return f.decimali.size() == 2 && l.fine();
}

long double rilettura(const Forma& f)
{
    std::string c = f.negativo ? "-" : "";
    c += f.intera + "." + f.decimali;
    if (f.esponenziale) {
        c += 'e';  // not "e" + string: GCC 12 at -O3 sees an overlapping copy (-Wrestrict)
        c += std::to_string(f.esponente);
    }
    bool intero = false;
    const long double x = strtoldC(c, intero);
    if (!intero)
        std::abort();
    return x;
}

void verifica(float valore, const volterna::Separatori& sep)
{
    const std::string fisso = volterna::testoFisso(valore, sep);
    const std::string raggruppato = volterna::testoRaggruppato(valore, sep);
    if (!std::isfinite(valore))
        return;  // only finite values are ever shown

    Forma f, g;
    if (!scomponi(fisso, sep, false, f))
        errore("fixed text is in none of the forms", valore, sep, fisso);
    if (!scomponi(raggruppato, sep, true, g))
        errore("grouped text is in none of the forms", valore, sep, raggruppato);
    if (f.negativo != g.negativo || f.esponenziale != g.esponenziale || f.intera != g.intera ||
        f.decimali != g.decimali || f.esponente != g.esponente)
        errore("grouped text is not the fixed one with thousands separators", valore, sep,
               fisso + "\" vs \"" + raggruppato);

    const long double esatto = valore;  // every float is exact in extended precision
    const long double modulo = std::fabs(esatto);
    if (f.esponenziale != (modulo >= 1e18L))
        errore("exponent form used below 10^18 or not used from 10^18 up", valore, sep, fisso);

    const bool zero = f.intera == "0" && f.decimali == "00";
    if (f.negativo != (valore < 0 && !zero))
        errore("sign of the text does not match the value", valore, sep, fisso);

    const long double letto = rilettura(f);
    const long double scarto = std::fabs(letto - esatto);
    if (f.esponenziale) {
        if (f.esponente < 18 || f.decimali.size() > 17)
            errore("exponent form with more than 18 significant digits or a small exponent", valore, sep, fisso);
        // Half a unit of the 18th significant digit, and the rounding of the
        // read-back to 64 bits.
        const long double limite = 0.5L * std::pow(10.0L, static_cast<long double>(f.esponente - 17)) + modulo * 0x1p-62L;
        if (scarto > limite)
            errore("exponent form is not the value to 18 significant digits", valore, sep, fisso);
        return;
    }
    if (f.intera.size() > 18)
        errore("more than 18 integer digits in the fixed form", valore, sep, fisso);
    if (modulo >= 0x1p24L) {
        // An integer of at most 18 digits: written exactly.
        if (letto != esatto || f.decimali != "00")
            errore("integer value not written exactly", valore, sep, fisso);
        return;
    }
    // Half a hundredth, plus the 18-digit reduction (at most 8 integer digits
    // here, so below 10^-9) and the rounding of the read-back.
    if (scarto > 0.005L + 1e-9L)
        errore("text is more than half a hundredth away from the value", valore, sep, fisso);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    localeItaliano();  // the writing must not care
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t dimensione)
{
    std::uint8_t byte[4] = {};
    std::memcpy(byte, dati, dimensione < 4 ? dimensione : 4);
    const std::uint32_t b = byte[0] | byte[1] << 8 | byte[2] << 16 | static_cast<std::uint32_t>(byte[3]) << 24;
    float valore;
    std::memcpy(&valore, &b, sizeof valore);

    const std::size_t quale = dimensione > 4 ? dati[4] % std::size(kSeparatori) : 0;
    verifica(valore, kSeparatori[quale]);
    verifica(-valore, kSeparatori[quale]);
    return 0;
}
