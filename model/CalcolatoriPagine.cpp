/*
 * Finds groups and pages by scanning the constant tables; results refer to the table entries
 * themselves.
 */
#include "CalcolatoriPagine.h"

#include <stdexcept>

namespace volterna {

const GruppoColori* gruppo(int numero)
{
    for (const auto& g : GruppiColori)
        if (g.numero == numero)
            return &g;
    return nullptr;
}

const CalcolatorePagina& paginaDi(const GruppoColori& g)
{
    for (const CalcolatorePagina* p : CalcolatoriDellePagine)
        if (p->numero == g.pagina())
            return *p;
    // A group numbered 31, say, gives page 3, which neither page has.
    throw std::invalid_argument("colour group on no page");
}

}  // namespace volterna
