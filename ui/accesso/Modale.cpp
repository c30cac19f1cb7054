#include "accesso/Modale.h"

#include <QApplication>
#include <QWidget>

namespace volterna {

namespace {

// The window that owns `finestra` (its parent's window), if any.
const QWidget* proprietaria(const QWidget* finestra)
{
    return finestra->parentWidget() ? finestra->parentWidget()->window() : nullptr;
}

// Whether `finestra` is `antenata` or one of the windows it owns.
bool discende(const QWidget* finestra, const QWidget* antenata)
{
    for (const QWidget* w = finestra; w; w = proprietaria(w))
        if (w == antenata)
            return true;
    return false;
}

}  // namespace

bool bloccatoDaModale(const QWidget* controllo)
{
    const QWidget* modale = QApplication::activeModalWidget();
    if (!modale || !controllo)
        return false;
    const QWidget* finestra = controllo->window();
    if (discende(finestra, modale))
        return false;
    if (modale->windowModality() == Qt::WindowModal) {
        const QWidget* sopra = proprietaria(modale);
        return sopra && discende(sopra, finestra);
    }
    return true;
}

}  // namespace volterna
