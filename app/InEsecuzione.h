// The sign, visible to other programs, that Volterna is running.
#pragma once

namespace volterna {

// On Windows, creates the named mutex that the installer and the uninstaller
// look for before they touch the program's files (which Windows keeps locked
// while the program runs). Its name holds the program's folder: the
// installer looks for the one of the folder it installs into. It is created
// both in the user's session and in the machine-wide namespace, so that an
// installer run from another session sees it too. The handles are never closed: Windows closes them when the
// process ends, after it has let go of the program's files. Elsewhere it does
// nothing.
void segnalaInEsecuzione();

}  // namespace volterna
