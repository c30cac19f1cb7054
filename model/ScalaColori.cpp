#include "ScalaColori.h"

namespace volterna {

const GruppoColori* gruppo(int numero)
{
    for (const auto& g : GruppiColori)
        if (g.numero == numero)
            return &g;
    return nullptr;
}

std::string_view suggerimentoCella(int numeroGruppo, int indice)
{
    if (numeroGruppo == 21 && indice == 0)
        return "colore nero (vale 0)";
    return ScalaColori[indice].suggerimento;
}

}  // namespace volterna
