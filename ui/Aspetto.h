// The look shared by every window: a fixed widget style, its own palette and
// the font families the Windows-era names stand for.
#pragma once

#include <QFont>
#include <QString>

#include "TestoDecimale.h"

namespace volterna {

// Fixes the style (Fusion) and palette so that the desktop theme does not
// change the look, and maps "MS Sans Serif" and "Times New Roman" to fonts
// that a Debian machine has. Call once, after the application object exists
// and before any window is created.
void preparaAspetto();

// A font of the given family with the given character height in pixels.
QFont carattere(const QString& famiglia, int altezzaPixel);

// "MS Sans Serif" at the given character height.
QFont caratterePredefinito(int altezzaPixel);

// The regional decimal and thousands separators ("," and "." for Italian);
// "." and "," when the settings give none.
Separatori separatoriDiSistema();

// Moves a top-level window so that it is centred on its screen.
void centraSulloSchermo(class QWidget* finestra);

}  // namespace volterna
