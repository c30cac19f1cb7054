// The keyboard kept by a modal box under X without a window manager.
//
// Any X client may give the focus to any window. Given to a window that a
// modal box holds, the keys would go nowhere: Qt passes the focus on to the
// box, but with the time of the last event it saw, which the X server
// refuses as older than the focus change. Without a window manager nobody
// else gives it back, so the box would not hear Return again until clicked.
// Here the box takes the focus back at once, as of now.
#pragma once

namespace volterna {

// Watches the X focus for the whole application (under X only; elsewhere,
// and with a window manager, which gives the focus back itself, it does
// nothing). Calling it again does nothing.
void installaFuocoAlBox();

}  // namespace volterna
