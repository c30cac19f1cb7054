// Modal boxes and the presses that do not come from the mouse.
//
// While a modal box is open, the window system gives the windows it holds no
// clicks and no keys. Assistive technology presses a control directly,
// without going through the window system, so such a press asks first.
#pragma once

class QWidget;

namespace volterna {

// Whether a modal box other than the window of `controllo` is open and holds
// that window: the active modal box itself and the windows it owns are never
// held; a box modal to one window holds that window and the windows above it;
// any other modal box holds every window.
bool bloccatoDaModale(const QWidget* controllo);

}  // namespace volterna
