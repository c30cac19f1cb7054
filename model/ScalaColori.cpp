#include "ScalaColori.h"

namespace volterna {

const GruppoColori* gruppo(int numero)
{
    for (const auto& g : GruppiColori)
        if (g.numero == numero)
            return &g;
    return nullptr;
}

}  // namespace volterna
