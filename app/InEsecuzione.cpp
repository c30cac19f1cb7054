#include "InEsecuzione.h"

#ifdef _WIN32
#include <windows.h>
#endif

namespace volterna {

void segnalaInEsecuzione()
{
#ifdef _WIN32
    // VOLTERNA_MUTEX is the name the installer looks for too (one source:
    // app/CMakeLists.txt). A failure only leaves the installer less careful,
    // which its own check of the files it could not remove still catches.
    CreateMutexW(nullptr, FALSE, L"" VOLTERNA_MUTEX);
    CreateMutexW(nullptr, FALSE, L"Global\\" VOLTERNA_MUTEX);
#endif
}

}  // namespace volterna
