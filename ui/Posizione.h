// Where the windows appear on the screen.
#pragma once

class QWidget;

namespace volterna {

// Moves a top-level window so that it is centred on its screen.
void centraSulloSchermo(QWidget* finestra);

}  // namespace volterna
