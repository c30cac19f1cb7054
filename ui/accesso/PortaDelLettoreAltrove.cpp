#include "accesso/PortaDelLettore.h"

namespace volterna {

// No AT-SPI bridge here: nothing to guard.
void installaPortaDelLettore() {}

}  // namespace volterna
