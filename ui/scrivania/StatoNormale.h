// A fixed-size window stays as it is: never maximised, never full screen.
#pragma once

class QWidget;

namespace volterna {

// From now on, when the window system makes the window maximised or full
// screen (a window manager's menu, keyboard shortcut or another program's
// request), the window asks at once to be normal again, and the window
// manager puts it back where it was. Minimising is left alone.
void restaNormale(QWidget* finestra);

}  // namespace volterna
