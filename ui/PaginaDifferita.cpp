#include "PaginaDifferita.h"

#include <utility>

namespace volterna {

PaginaDifferita::PaginaDifferita(std::function<void()> costruisci, QWidget* genitore)
    : QWidget(genitore), costruisci_(std::move(costruisci))
{
}

void PaginaDifferita::prepara()
{
    if (!costruisci_)
        return;
    // Emptied first: whatever the building itself asks of the page (its
    // accessible children, say) finds it being built and waits for nothing.
    const std::function<void()> costruisci = std::exchange(costruisci_, nullptr);
    costruisci();
    // Children made on a page already on the screen stay hidden unless told:
    // those not hidden on purpose are shown with it.
    if (isVisible())
        for (QWidget* figlio : findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            if (!figlio->testAttribute(Qt::WA_WState_ExplicitShowHide))
                figlio->show();
}

void PaginaDifferita::showEvent(QShowEvent* evento)
{
    prepara();
    QWidget::showEvent(evento);
}

}  // namespace volterna
