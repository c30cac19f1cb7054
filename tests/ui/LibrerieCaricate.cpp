// Sanitizer builds of the GUI tests only. LeakSanitizer reports when the
// process ends, and names the library of each allocating frame only if that
// library is still loaded; a library that the run opened and closed again
// shows as <unknown module>, which no suppression by library name can match,
// and its data is no longer searched for pointers to the blocks it holds.
// Qt's Wayland EGL client integration opens Mesa's driver (swrast_dri.so)
// that way through libEGL. Defined in the test executable, this dlclose is
// the one every library calls: it leaves each library loaded to the end.
#include <dlfcn.h>

extern "C" int dlclose(void*) noexcept
{
    return 0;
}
