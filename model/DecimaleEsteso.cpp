#include "DecimaleEsteso.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace volterna {
namespace {

using Limiti = std::numeric_limits<long double>;
static_assert(Limiti::radix == 2 && Limiti::digits <= 64, "the mantissa must fit 64 bits");

// Bits of the mantissa, and the place of the lowest bit of the smallest
// denormal (2^-16445 for the x87 80-bit format): every finite value is
// m × 2^p with m < 2^kBit and p >= kPostoMinimo.
constexpr int kBit = Limiti::digits;
constexpr int kPostoMinimo = Limiti::min_exponent - Limiti::digits;

// Leading decimal powers beyond which the answer needs no arithmetic: from
// 10^(max_exponent10 + 1) up the value overflows, below
// 10^(kOrdineMinimo + 1) it is under half the smallest denormal.
constexpr std::int64_t kOrdineMassimo = Limiti::max_exponent10;
constexpr std::int64_t kOrdineMinimo = static_cast<std::int64_t>((kPostoMinimo - 1) * 0.30103) - 2;

// Every point halfway between two long doubles is a decimal of at most some
// 11 500 significant digits; a longer text is cut to more than that and
// whatever it had beyond stands as one more non-zero digit, which keeps the
// value on the same side of every halfway point.
constexpr std::size_t kCifreUtili = 12000;

// A natural number in base 2^32, least significant limb first, no zero limb
// at the top.
class Naturale {
public:
    explicit Naturale(std::uint32_t n = 0)
    {
        if (n != 0)
            limb_.push_back(n);
    }

    void moltiplicaAggiungi(std::uint32_t fattore, std::uint32_t addendo = 0)
    {
        std::uint64_t riporto = addendo;
        for (auto& l : limb_) {
            riporto += static_cast<std::uint64_t>(l) * fattore;
            l = static_cast<std::uint32_t>(riporto);
            riporto >>= 32;
        }
        if (riporto != 0)
            limb_.push_back(static_cast<std::uint32_t>(riporto));
    }

    void moltiplicaPerPotenzaDiDieci(std::int64_t k)
    {
        for (; k >= 9; k -= 9)
            moltiplicaAggiungi(1'000'000'000);
        std::uint32_t resto = 1;
        for (; k > 0; --k)
            resto *= 10;
        moltiplicaAggiungi(resto);
    }

    void spostaASinistra(std::int64_t bit)
    {
        if (limb_.empty() || bit == 0)
            return;
        const auto interi = static_cast<std::size_t>(bit / 32);
        const int parte = static_cast<int>(bit % 32);
        if (parte != 0) {
            std::uint32_t uscente = 0;
            for (auto& l : limb_) {
                const std::uint32_t alto = l >> (32 - parte);
                l = (l << parte) | uscente;
                uscente = alto;
            }
            if (uscente != 0)
                limb_.push_back(uscente);
        }
        limb_.insert(limb_.begin(), interi, 0);
    }

    void dimezza()
    {
        std::uint32_t entrante = 0;
        for (auto it = limb_.rbegin(); it != limb_.rend(); ++it) {
            const std::uint32_t basso = *it & 1;
            *it = (*it >> 1) | (entrante << 31);
            entrante = basso;
        }
        togliZeri();
    }

    // *this -= b, where b <= *this.
    void sottrai(const Naturale& b)
    {
        std::int64_t prestito = 0;
        for (std::size_t i = 0; i < limb_.size(); ++i) {
            std::int64_t d = static_cast<std::int64_t>(limb_[i]) - prestito - (i < b.limb_.size() ? b.limb_[i] : 0);
            prestito = d < 0;
            limb_[i] = static_cast<std::uint32_t>(d + (prestito << 32));
        }
        togliZeri();
    }

    friend int confronta(const Naturale& a, const Naturale& b)
    {
        if (a.limb_.size() != b.limb_.size())
            return a.limb_.size() < b.limb_.size() ? -1 : 1;
        for (std::size_t i = a.limb_.size(); i-- > 0;)
            if (a.limb_[i] != b.limb_[i])
                return a.limb_[i] < b.limb_[i] ? -1 : 1;
        return 0;
    }

private:
    void togliZeri()
    {
        while (!limb_.empty() && limb_.back() == 0)
            limb_.pop_back();
    }

    std::vector<std::uint32_t> limb_;
};

Naturale daCifre(std::string_view cifre)
{
    Naturale n;
    std::size_t i = cifre.size() % 9;
    std::uint32_t gruppo = 0;
    for (char c : cifre.substr(0, i))
        gruppo = gruppo * 10 + static_cast<std::uint32_t>(c - '0');
    n.moltiplicaAggiungi(1, gruppo);
    for (; i < cifre.size(); i += 9) {
        gruppo = 0;
        for (char c : cifre.substr(i, 9))
            gruppo = gruppo * 10 + static_cast<std::uint32_t>(c - '0');
        n.moltiplicaAggiungi(1'000'000'000, gruppo);
    }
    return n;
}

// floor(numeratore / divisore) when it is below 2^64; numeratore becomes the
// remainder. Schoolbook division, one bit of the quotient at a time.
std::uint64_t dividi(Naturale& numeratore, Naturale divisore)
{
    divisore.spostaASinistra(63);
    std::uint64_t q = 0;
    for (int b = 63; b >= 0; --b) {
        if (confronta(numeratore, divisore) >= 0) {
            numeratore.sottrai(divisore);
            q |= std::uint64_t{1} << b;
        }
        divisore.dimezza();
    }
    return q;
}

}  // namespace

std::optional<long double> decimaleEsteso(std::string_view cifre, std::int64_t esponente)
{
    cifre.remove_prefix(std::min(cifre.find_first_not_of('0'), cifre.size()));
    const auto ultima = cifre.find_last_not_of('0');
    if (ultima == std::string_view::npos)
        return 0.0L;
    esponente += static_cast<std::int64_t>(cifre.size() - ultima - 1);
    cifre = cifre.substr(0, ultima + 1);

    const std::int64_t ordine = esponente + static_cast<std::int64_t>(cifre.size()) - 1;
    if (ordine > kOrdineMassimo)
        return std::nullopt;
    if (ordine < kOrdineMinimo)
        return 0.0L;

    std::string tagliate;
    if (cifre.size() > kCifreUtili) {
        tagliate.assign(cifre.substr(0, kCifreUtili));
        tagliate += '1';  // the rest, which ends in a non-zero digit
        esponente += static_cast<std::int64_t>(cifre.size() - tagliate.size());
        cifre = tagliate;
    }

    // The value is numeratore / divisore exactly.
    Naturale numeratore = daCifre(cifre);
    Naturale divisore(1);
    if (esponente >= 0)
        numeratore.moltiplicaPerPotenzaDiDieci(esponente);
    else
        divisore.moltiplicaPerPotenzaDiDieci(-esponente);

    // The place p of the mantissa's lowest bit, first estimated from the
    // leading digits, then corrected until value / 2^p has kBit bits (or p is
    // the denormals' place).
    const std::string_view testa = cifre.substr(0, 19);
    long double inizio = 0;
    for (char c : testa)
        inizio = inizio * 10 + (c - '0');
    const auto stima = static_cast<std::int64_t>(
        std::floor(std::log2(inizio) + (ordine - static_cast<std::int64_t>(testa.size()) + 1) * std::log2(10.0L)));
    std::int64_t p = std::max<std::int64_t>(stima - kBit + 1, kPostoMinimo);

    std::uint64_t mantissa = 0;
    Naturale resto, diviso;
    for (;;) {
        resto = numeratore;
        diviso = divisore;
        if (p >= 0)
            diviso.spostaASinistra(p);
        else
            resto.spostaASinistra(-p);
        Naturale limite = diviso;
        limite.spostaASinistra(kBit);
        if (confronta(resto, limite) >= 0) {
            ++p;
            continue;
        }
        mantissa = dividi(resto, diviso);
        if (p > kPostoMinimo && mantissa < std::uint64_t{1} << (kBit - 1)) {
            --p;
            continue;
        }
        break;
    }

    // Round to nearest, halves to even.
    resto.spostaASinistra(1);
    const int meta = confronta(resto, diviso);
    if (meta > 0 || (meta == 0 && (mantissa & 1) != 0)) {
        ++mantissa;
        if (kBit < 64 ? mantissa == std::uint64_t{1} << (kBit % 64) : mantissa == 0) {
            mantissa = std::uint64_t{1} << (kBit - 1);
            ++p;
        }
    }
    if (p + kBit > Limiti::max_exponent)
        return std::nullopt;
    return std::ldexp(static_cast<long double>(mantissa), static_cast<int>(p));
}

}  // namespace volterna
