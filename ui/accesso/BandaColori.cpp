#include "accesso/BandaColori.h"

#include <QApplication>
#include <QKeyEvent>

#include <algorithm>

#include "CellaColore.h"

namespace volterna {

BandaColori::BandaColori(const std::array<CellaColore*, 10>& celle) : QObject(celle[0]->parentWidget()), celle_(celle)
{
    setObjectName(QStringLiteral("banda%1").arg(celle[0]->gruppo().numero));
    for (CellaColore* cella : celle_) {
        cella->installEventFilter(this);
        connect(cella, &CellaColore::segnoCambiato, this,
                [this, cella](bool selezionata) { segnoCambiato(cella, selezionata); });
    }
    aggiornaFermata();
}

void BandaColori::aggiornaFermata()
{
    // The marked cell is the group's one stop, and every other cell hands
    // the focus on to it: a page or a window remembers the last cell that had
    // the focus and gives it back there when the focus returns (a page
    // switch, the window's activation, a box closing), and that cell passes
    // it to the mark. While the cells are updated in colour order the group
    // may show two marks for a moment (the new one comes first) or none (the
    // stop stays where it was).
    const auto segnata = std::find_if(celle_.cbegin(), celle_.cend(), [](const CellaColore* c) { return c->selezionata(); });
    if (segnata != celle_.cend())
        fermata_ = *segnata;
    // A widget passes a new focus policy on to its focus proxy: each cell
    // gets its policy while it has none.
    for (CellaColore* cella : celle_) {
        cella->setFocusProxy(nullptr);
        cella->setFocusPolicy(cella == fermata_ ? Qt::TabFocus : Qt::NoFocus);
    }
    for (CellaColore* cella : celle_)
        if (cella != fermata_)
            cella->setFocusProxy(fermata_);
}

void BandaColori::segnoCambiato(CellaColore* cella, bool selezionata)
{
    aggiornaFermata();
    if (!selezionata)
        return;
    // The group holds the focus: it follows the mark. The cell that had it
    // may already have lost its mark.
    const QWidget* fuoco = QApplication::focusWidget();
    for (const CellaColore* c : celle_)
        if (c == fuoco && c != cella) {
            cella->setFocus(Qt::OtherFocusReason);
            break;
        }
}

int BandaColori::destinazione(int da, int tasto)
{
    switch (tasto) {
    case Qt::Key_Left:
        return da % 5 > 0 ? da - 1 : da;
    case Qt::Key_Right:
        return da % 5 < 4 ? da + 1 : da;
    case Qt::Key_Up:
        return da >= 5 ? da - 5 : da;
    case Qt::Key_Down:
        return da < 5 ? da + 5 : da;
    case Qt::Key_Home:
        return 0;
    case Qt::Key_End:
        return 9;
    case Qt::Key_Space:
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return da;
    default:
        return -1;
    }
}

bool BandaColori::eventFilter(QObject* oggetto, QEvent* evento)
{
    if (evento->type() != QEvent::KeyPress)
        return QObject::eventFilter(oggetto, evento);
    const auto* tasto = static_cast<const QKeyEvent*>(evento);
    if ((tasto->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier)
        return false;
    for (int i = 0; i < 10; ++i) {
        if (celle_[std::size_t(i)] != oggetto)
            continue;
        const int verso = destinazione(i, tasto->key());
        if (verso < 0)
            return false;
        // At the end of a row, or on the marked cell, this changes nothing:
        // the key is taken all the same, as a radio group takes it.
        if (verso != i || !celle_[std::size_t(i)]->selezionata())
            celle_[std::size_t(verso)]->clicca();
        return true;
    }
    return false;
}

void BandaColori::mettiInCatena(QWidget* prima, std::span<BandaColori* const> bande, QWidget* dopo)
{
    // QWidget::setTabOrder leaves out a control that takes no focus, and a
    // cell takes it only while it carries the mark: while the chain is laid,
    // every cell is open to the keyboard.
    for (BandaColori* banda : bande)
        for (CellaColore* cella : banda->celle_)
            cella->setFocusPolicy(Qt::TabFocus);
    QWidget* precedente = prima;
    for (BandaColori* banda : bande)
        for (CellaColore* cella : banda->celle_) {
            QWidget::setTabOrder(precedente, cella);
            precedente = cella;
        }
    QWidget::setTabOrder(precedente, dopo);
    for (BandaColori* banda : bande)
        banda->aggiornaFermata();
}

}  // namespace volterna
