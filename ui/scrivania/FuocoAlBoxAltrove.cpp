#include "scrivania/FuocoAlBox.h"

namespace volterna {

// No X here: the window system keeps the focus on a modal box itself.
void installaFuocoAlBox() {}

}  // namespace volterna
