#include "ScalaColori.h"

#include <algorithm>
#include <stdexcept>

#include "PagineCalcolo.h"

namespace volterna {

const GruppoColori* gruppo(int numero)
{
    for (const auto& g : GruppiColori)
        if (g.numero == numero)
            return &g;
    return nullptr;
}

const PaginaCalcolo& paginaDi(const GruppoColori& g)
{
    for (const PaginaCalcolo* p : PagineCalcolo)
        if (std::any_of(p->gruppi.begin(), p->gruppi.end(), [&](const GruppoColori& x) { return x.numero == g.numero; }))
            return *p;
    throw std::invalid_argument("colour group on no page");
}

}  // namespace volterna
