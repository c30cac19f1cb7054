// libFuzzer target: reading a number typed or pasted into an Ohm's law field.
//
// Any bytes must give a 32-bit value or "not a number" - no crash, no hang, no
// undefined behaviour, no leak. On top of that the verdict and the value are
// checked against a reading done another way: a small matcher of the accepted
// form (FormaAccettata.h), and the C library's strtold under the "C" locale for the
// value itself.
//
// Each input is read with "," and with "." as decimal separator, and once more
// with every "," replaced by the two-byte Arabic decimal separator U+066B.
//
// The process runs under the Italian C library locale when it is installed, as
// the application does: the reading must not depend on it.

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <string_view>

#include "FormaAccettata.h"
#include "LeggeOhm.h"
#include "LibreriaC.h"

namespace {

[[noreturn]] void errore(const char* cosa, std::string_view testo, std::string_view separatore)
{
    std::fprintf(stderr, "\n*** %s\n    separatore \"%.*s\", testo (%zu byte): \"", cosa,
                 static_cast<int>(separatore.size()), separatore.data(), testo.size());
    for (unsigned char c : testo.substr(0, 200)) {
        if (c >= 0x20 && c < 0x7f && c != '"' && c != '\\')
            std::fputc(c, stderr);
        else
            std::fprintf(stderr, "\\x%02x", c);
    }
    std::fprintf(stderr, "%s\"\n", testo.size() > 200 ? "..." : "");
    std::abort();
}

// The same number written for strtold ("-0.5e-3"), or nothing when the text
// is not in the accepted form.
std::optional<std::string> comeTestoC(std::string_view t, std::string_view sep)
{
    const std::optional<PartiNumero> p = partiNumero(t, sep);
    if (!p)
        return std::nullopt;
    std::string c(p->segno);
    c += p->intera.empty() ? std::string_view("0") : p->intera;
    c += '.';
    c += p->decimali;
    // strtold would stop before a letter without digits.
    if (!p->cifreEsponente.empty()) {
        c += 'e';
        c += p->segnoEsponente;
        c += p->cifreEsponente;
    }
    return c;
}

std::uint32_t bit(float f)
{
    std::uint32_t b;
    std::memcpy(&b, &f, sizeof b);
    return b;
}

void verifica(std::string_view testo, std::string_view sep)
{
    const std::optional<float> letto = volterna::leggiNumero(testo, sep);
    const std::optional<long double> esteso = volterna::leggiTestoDecimale(testo, sep);

    // A field that does not read shows the warning once and counts as 0.
    int avvisi = 0;
    const float campo = volterna::LeggiCampo(testo, volterna::Separatori{std::string(sep), "."},
                                             [&] { ++avvisi; });
    if (avvisi != (letto ? 0 : 1))
        errore("LeggiCampo: wrong number of warnings", testo, sep);
    if (bit(campo) != bit(letto ? *letto : 0.0f))
        errore("LeggiCampo: value differs from leggiNumero", testo, sep);

    const std::optional<std::string> c = comeTestoC(testo, sep);
    if (!c) {
        if (letto || esteso)
            errore("a text outside the accepted form was read as a number", testo, sep);
        return;
    }

    bool intero = false;
    const long double atteso = strtoldC(*c, intero);
    if (!intero)
        errore("harness: strtold did not take the whole rewritten text", *c, ".");

    // Extended precision: beyond its range the text does not read; in its
    // normal range the value is strtold's; below it, 0 (or strtold's denormal).
    if (std::isinf(atteso)) {
        if (esteso)
            errore("a value beyond the extended range was read", testo, sep);
    } else if (!esteso) {
        errore("a number in the accepted form did not read", testo, sep);
    } else if (std::signbit(*esteso) != std::signbit(atteso)) {
        errore("extended value has the wrong sign", testo, sep);
    } else if (std::fabs(atteso) >= LDBL_MIN ? *esteso != atteso : (*esteso != 0 && *esteso != atteso)) {
        errore("extended value differs from strtold", testo, sep);
    }

    // 32 bits: what does not fit fails, the rest is strtold's value narrowed.
    const float atteso32 = static_cast<float>(atteso);
    if (std::isinf(atteso32)) {
        if (letto)
            errore("a value beyond the 32-bit range was read", testo, sep);
    } else if (!letto) {
        errore("a number within the 32-bit range did not read", testo, sep);
    } else if (bit(*letto) != bit(atteso32)) {
        errore("32-bit value differs from strtold narrowed to 32 bits", testo, sep);
    }
}

constexpr std::string_view kSeparatoreArabo = "\u066b";

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    localeItaliano();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* dati, std::size_t dimensione)
{
    const std::string_view testo(reinterpret_cast<const char*>(dati), dimensione);
    verifica(testo, ",");
    verifica(testo, ".");

    // The same text with a separator of two bytes must read exactly as with ",".
    if (testo.find(kSeparatoreArabo) == std::string_view::npos) {
        std::string arabo;
        for (char c : testo) {
            if (c == ',')
                arabo += kSeparatoreArabo;
            else
                arabo += c;
        }
        verifica(arabo, kSeparatoreArabo);
        const auto conVirgola = volterna::leggiNumero(testo, ",");
        const auto conArabo = volterna::leggiNumero(arabo, kSeparatoreArabo);
        if (conVirgola.has_value() != conArabo.has_value() || (conVirgola && bit(*conVirgola) != bit(*conArabo)))
            errore("a two-byte separator reads differently from \",\"", testo, ",");
    }
    return 0;
}
