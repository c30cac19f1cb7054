#include "TestoDecimale.h"

#include <cmath>
#include <cstdint>
#include <string_view>
#include <vector>

namespace volterna {
namespace {

// A non-negative decimal number: digits (most significant first, no leading
// zeros) times 10^potenza.
struct Decimale {
    std::string cifre;
    int potenza = 0;

    int cifreIntere() const { return static_cast<int>(cifre.size()) + potenza; }
};

// Little-endian base-10 digits, for the exact expansion of a float.
class Intero {
public:
    explicit Intero(std::uint32_t n)
    {
        do {
            cifre_.push_back(static_cast<std::uint8_t>(n % 10));
            n /= 10;
        } while (n != 0);
    }

    void moltiplica(unsigned fattore)
    {
        unsigned riporto = 0;
        for (auto& c : cifre_) {
            const unsigned p = c * fattore + riporto;
            c = static_cast<std::uint8_t>(p % 10);
            riporto = p / 10;
        }
        while (riporto != 0) {
            cifre_.push_back(static_cast<std::uint8_t>(riporto % 10));
            riporto /= 10;
        }
    }

    std::string testo() const
    {
        std::string s;
        s.reserve(cifre_.size());
        for (auto it = cifre_.rbegin(); it != cifre_.rend(); ++it)
            s.push_back(static_cast<char>('0' + *it));
        return s;
    }

private:
    std::vector<std::uint8_t> cifre_;
};

// The exact decimal value of |v| (v finite and non-zero).
Decimale espansioneEsatta(float v)
{
    int esponente = 0;
    const float frazione = std::frexp(std::fabs(v), &esponente);  // [0.5, 1)
    auto mantissa = static_cast<std::uint32_t>(std::ldexp(frazione, 24));
    esponente -= 24;
    while (mantissa % 2 == 0) {  // keeps the expansion short
        mantissa /= 2;
        ++esponente;
    }
    Intero n(mantissa);
    Decimale d;
    if (esponente >= 0) {
        for (int i = 0; i < esponente; ++i)
            n.moltiplica(2);
    } else {
        // m * 2^-k = m * 5^k / 10^k
        for (int i = 0; i < -esponente; ++i)
            n.moltiplica(5);
        d.potenza = esponente;
    }
    d.cifre = n.testo();
    return d;
}

// Keeps `quante` leading digits, rounding the rest half up.
void arrotondaCifre(Decimale& d, std::size_t quante)
{
    if (d.cifre.size() <= quante)
        return;
    const bool suPiu = d.cifre[quante] >= '5';
    d.potenza += static_cast<int>(d.cifre.size() - quante);
    d.cifre.resize(quante);
    if (suPiu) {
        std::size_t i = d.cifre.size();
        while (i > 0 && d.cifre[i - 1] == '9')
            d.cifre[--i] = '0';
        if (i == 0)
            d.cifre.insert(d.cifre.begin(), '1');
        else
            ++d.cifre[i - 1];
    }
    // Drop the zeros the rounding left at the end.
    while (d.cifre.size() > 1 && d.cifre.back() == '0') {
        d.cifre.pop_back();
        ++d.potenza;
    }
}

constexpr int kCifreSignificative = 18;
constexpr int kDecimali = 2;

std::string formaEsponente(const Decimale& d, const Separatori& sep)
{
    std::string s(1, d.cifre[0]);
    std::string_view resto(d.cifre);
    resto.remove_prefix(1);
    while (!resto.empty() && resto.back() == '0')
        resto.remove_suffix(1);
    if (!resto.empty()) {
        s += sep.decimale;
        s += resto;
    }
    s += 'E';
    s += std::to_string(d.cifreIntere() - 1);
    return s;
}

std::string testo(float valore, const Separatori& sep, bool raggruppa)
{
    if (std::isnan(valore))
        return "NAN";
    if (std::isinf(valore))
        return valore < 0 ? "-INF" : "INF";

    Decimale d;
    if (valore != 0) {
        d = espansioneEsatta(valore);
        arrotondaCifre(d, kCifreSignificative);
        if (d.cifreIntere() > kCifreSignificative) {
            // The sign goes in front by insert(), not operator+: GCC 12 at -O3
            // takes `"-" + string` for an overlapping copy (-Wrestrict).
            std::string s = formaEsponente(d, sep);
            if (valore < 0)
                s.insert(0, 1, '-');
            return s;
        }
        // Round to two decimals, halves away from zero.
        if (d.cifreIntere() + kDecimali < 0)
            d = {};  // below a thousandth: rounds to zero
        else if (d.potenza < -kDecimali)
            arrotondaCifre(d, static_cast<std::size_t>(d.cifreIntere() + kDecimali));
    }

    // Digits as an integer number of hundredths.
    std::string centesimi;
    if (!d.cifre.empty() && d.cifreIntere() + kDecimali > 0)
        centesimi = d.cifre + std::string(static_cast<std::size_t>(d.potenza + kDecimali), '0');
    const bool zero = centesimi.find_first_not_of('0') == std::string::npos;
    if (centesimi.size() < kDecimali + 1)
        centesimi.insert(0, kDecimali + 1 - centesimi.size(), '0');

    const std::string intera = centesimi.substr(0, centesimi.size() - kDecimali);
    std::string s = (valore < 0 && !zero) ? "-" : "";
    for (std::size_t i = 0; i < intera.size(); ++i) {
        if (raggruppa && i > 0 && (intera.size() - i) % 3 == 0)
            s += sep.migliaia;
        s += intera[i];
    }
    s += sep.decimale;
    s += centesimi.substr(centesimi.size() - kDecimali);
    return s;
}

}  // namespace

std::string testoFisso(float valore, const Separatori& sep)
{
    return testo(valore, sep, false);
}

std::string testoRaggruppato(float valore, const Separatori& sep)
{
    return testo(valore, sep, true);
}

}  // namespace volterna
