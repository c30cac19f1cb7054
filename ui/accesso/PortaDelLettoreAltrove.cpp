#include "accesso/PortaDelLettore.h"

namespace volterna {

// No AT-SPI bridge here: nothing to guard.
bool incollaDelLettore()
{
    return false;
}

void installaPortaDelLettore() {}

}  // namespace volterna
