// Where the windows appear on the screen, and how they ask for the focus.
#pragma once

class QWidget;

namespace volterna {

// Moves a top-level window so that it is centred on its screen, frame
// included. A window manager frames a window only once it is shown: when the
// frame turns out other than the one the window was centred with, the window
// is centred once more with it. Where programs do not place their windows
// (Wayland: the compositor does) it does nothing.
void centraSulloSchermo(QWidget* finestra);

// Asks the window system to give the window the keyboard focus, where a
// program may ask; false where it may not (Wayland leaves the focus to the
// compositor), and nothing is asked.
bool chiediAttivazione(QWidget* finestra);

}  // namespace volterna
