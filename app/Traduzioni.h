// Qt's own texts in the program's language.
#pragma once

class QCoreApplication;

namespace volterna {

// Installs Qt's Italian translation, embedded in the program, on `app`:
// Qt's own texts (a field's context menu, the standard buttons, the names of
// keys) then read in Italian, as every text of the program does, whatever the
// regional settings. False if the translation could not be read.
bool installaTraduzioneQt(QCoreApplication& app);

}  // namespace volterna
