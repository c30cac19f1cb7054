// Whether the program runs as a native Wayland client.
#pragma once

namespace volterna {

// True under any of Qt's Wayland platform plugins ("wayland",
// "wayland-egl", ...). There the compositor places the windows and gives the
// focus; a program can do neither.
bool suWayland();

}  // namespace volterna
