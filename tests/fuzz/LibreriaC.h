// The C library's part in the fuzz harnesses, in standard C only so that they
// build with MinGW too: the Italian locale the program may run under, and
// strtold as the independent reading of a number written with ".".
#pragma once

#include <cerrno>
#include <clocale>
#include <cstdlib>
#include <string>

// The Italian locale when the system has it (glibc's name, then Windows'), so
// that a reading that followed the locale would be caught; fine without it.
inline void localeItaliano()
{
    for (const char* nome : {"it_IT.UTF-8", "Italian_Italy.1252"})
        if (std::setlocale(LC_ALL, nome))
            return;
}

// strtold under the "C" locale, whatever the process runs under: LC_NUMERIC is
// switched around the call (the harnesses have one thread). MinGW's strtold
// reads the full extended precision, unlike its std::from_chars, but misreads
// some texts just below halfway under a power of two (docs/fuzzing.md): none
// of them is in the corpus.
// `intero` tells whether the whole text was taken.
inline long double strtoldC(const std::string& testo, bool& intero)
{
    const std::string prima = std::setlocale(LC_NUMERIC, nullptr);
    std::setlocale(LC_NUMERIC, "C");
    char* fine = nullptr;
    errno = 0;
    const long double x = std::strtold(testo.c_str(), &fine);
    std::setlocale(LC_NUMERIC, prima.c_str());
    intero = fine == testo.c_str() + testo.size();
    return x;
}
