#include "InEsecuzione.h"

#ifdef _WIN32
#include <windows.h>

#include <string>
#endif

namespace volterna {

#ifdef _WIN32
namespace {

// The folder volterna.exe runs from, as the installer writes it into the
// mutex name (packaging/windows/comune.nsh): the full long path, in lower
// case (Windows' folders match without regard to case), "/" for "\" (which a
// mutex name keeps for its namespace), no separator at the end.
std::wstring cartellaDelProgramma()
{
    std::wstring percorso(MAX_PATH, L'\0');
    for (;;) {
        const DWORD n = GetModuleFileNameW(nullptr, percorso.data(), DWORD(percorso.size()));
        if (n == 0)
            return {};
        if (n < percorso.size()) {
            percorso.resize(n);
            break;
        }
        percorso.resize(percorso.size() * 2);
    }
    const auto ultima = percorso.find_last_of(L'\\');
    percorso.resize(ultima == std::wstring::npos ? 0 : ultima);
    std::wstring lungo(32768, L'\0');
    const DWORD n = GetLongPathNameW(percorso.c_str(), lungo.data(), DWORD(lungo.size()));
    if (n > 0 && n < lungo.size())
        percorso.assign(lungo.data(), n);
    while (!percorso.empty() && percorso.back() == L'\\')
        percorso.pop_back();
    CharLowerBuffW(percorso.data(), DWORD(percorso.size()));
    for (wchar_t& c : percorso)
        if (c == L'\\')
            c = L'/';
    return percorso;
}

}  // namespace
#endif

void segnalaInEsecuzione()
{
#ifdef _WIN32
    // VOLTERNA_MUTEX is the start of the name the installer looks for too
    // (one source: app/CMakeLists.txt); the rest is the program's folder, so
    // that a copy running elsewhere (the portable zip's) holds up no install
    // of another folder. A failure only leaves the installer less careful,
    // which its own check of the files it could not replace still catches.
    const std::wstring nome = L"" VOLTERNA_MUTEX L":" + cartellaDelProgramma();
    CreateMutexW(nullptr, FALSE, nome.c_str());
    CreateMutexW(nullptr, FALSE, (L"Global\\" + nome).c_str());
#endif
}

}  // namespace volterna
