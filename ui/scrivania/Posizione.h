// Where the windows appear on the screen, and how they ask for the focus.
#pragma once

class QWidget;

namespace volterna {

// Moves a top-level window so that it is centred on its screen, frame
// included; call it as the window is about to be shown (before
// QWidget::setVisible(true): a window placed before it exists in the window
// system has its frame put there by the window manager). A window manager frames a window
// only once it is shown, and may say late what frame it drew: while the
// window stays where the program put it, it is centred again with each frame
// the window manager reports; once the user or the window manager has moved
// it, it is left there. Where programs do not place their windows (Wayland:
// the compositor does) it does nothing.
void centraSulloSchermo(QWidget* finestra);

// Keeps the window on the screens from now on: when a screen changes size,
// its work area changes, a screen comes or goes or the window passes to
// another screen, and part of the window's frame is then outside the screens'
// work areas, the window is centred again as when first shown. A window still
// whole on the screens stays where it is, wherever the user put it. Where
// programs do not place their windows (Wayland) it does nothing.
void tieniSulloSchermo(QWidget* finestra);

// Asks the window system to give the window the keyboard focus, where a
// program may ask; false where it may not (Wayland leaves the focus to the
// compositor), and nothing is asked.
bool chiediAttivazione(QWidget* finestra);

}  // namespace volterna
