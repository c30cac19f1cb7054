// The accepted form of a number text, matched step by step apart from the
// model's reader, for the harnesses to check it against: spaces, an optional
// sign, digits, the decimal separator and digits, an exponent letter with an
// optional sign and digits, spaces, the end.
#pragma once

#include <optional>
#include <string_view>

struct PartiNumero {
    std::string_view segno;     // "-", "+" or empty
    std::string_view intera;    // the digits before the separator
    bool separatore = false;
    std::string_view decimali;  // the digits after it
    std::string_view segnoEsponente;
    // Empty for no exponent, and for a letter without digits, which counts as none.
    std::string_view cifreEsponente;
};

// The parts of `t`, or nothing when it is not in the form (at least one
// digit or the separator is needed).
inline std::optional<PartiNumero> partiNumero(std::string_view t, std::string_view sep)
{
    std::size_t i = 0;
    auto corsa = [&](auto condizione) {
        const std::size_t da = i;
        while (i < t.size() && condizione(t[i]))
            ++i;
        return t.substr(da, i - da);
    };
    const auto spazio = [](char c) { return c == ' '; };
    const auto cifra = [](char c) { return c >= '0' && c <= '9'; };
    const auto segno = [&] { return i < t.size() && (t[i] == '-' || t[i] == '+') ? t.substr(i++, 1) : t.substr(i, 0); };

    PartiNumero p;
    corsa(spazio);
    p.segno = segno();
    p.intera = corsa(cifra);
    if (t.substr(i).starts_with(sep)) {
        p.separatore = true;
        i += sep.size();
        p.decimali = corsa(cifra);
    }
    if (p.intera.empty() && !p.separatore)
        return std::nullopt;
    if (i < t.size() && (t[i] == 'e' || t[i] == 'E')) {
        ++i;
        p.segnoEsponente = segno();
        p.cifreEsponente = corsa(cifra);
    }
    corsa(spazio);
    if (i != t.size())
        return std::nullopt;
    return p;
}
