// The faces that stand for the two Windows-era font names of the windows,
// "MS Sans Serif" and "Times New Roman", and the fonts made of them.
#pragma once

#include <QFont>
#include <QString>
#include <QStringList>

namespace volterna {

// Chooses, once, the face that stands for each name: the first of its
// candidates that is installed as an outline font. When none is, the first
// candidate is asked for and Qt falls back as it does for any missing face;
// on Windows, where that may end on a symbol face, the serif name takes the
// sans-serif face instead. The first face asked for chooses too; call it
// after the application object exists and before any font of the windows is
// made, as preparaAspetto() does.
void scegliCaratteri();

// The faces tried, in order, for "MS Sans Serif" and for "Times New Roman".
// On Windows: the outline face every Windows 10 and 11 ships in that role
// ("Microsoft Sans Serif" is the outline face of the bitmap "MS Sans
// Serif"), then Wine's own stand-in, then the Linux faces a Wine may pass
// through. Elsewhere: the Liberation face, which has the Windows face's
// metrics, then DejaVu.
QStringList candidatiSansSerif();
QStringList candidatiConGrazie();

// The chosen faces.
QString famigliaSansSerif();
QString famigliaConGrazie();

// "MS Sans Serif" at the given character height in pixels.
QFont caratterePredefinito(int altezzaPixel);

// "Times New Roman" at the given character height in pixels.
QFont carattereConGrazie(int altezzaPixel);

}  // namespace volterna
