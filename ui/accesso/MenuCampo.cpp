#include "accesso/MenuCampo.h"

#include <QKeySequence>
#include <QLineEdit>
#include <QList>
#include <QMenu>
#include <QShortcut>

namespace volterna {

namespace {

// The keys a line edit's menu names beside its entries.
constexpr QKeySequence::StandardKey kTastiDelMenu[] = {
    QKeySequence::Undo, QKeySequence::Redo, QKeySequence::Cut,
    QKeySequence::Copy, QKeySequence::Paste, QKeySequence::SelectAll,
};

bool tastoDelMenu(const QShortcut* scorciatoia)
{
    for (QKeySequence::StandardKey tasto : kTastiDelMenu)
        if (QKeySequence::keyBindings(tasto).contains(scorciatoia->key()))
            return true;
    return false;
}

}  // namespace

void apriMenuCampo(QLineEdit* campo, const QPoint& dove)
{
    // Qt names no key that a shortcut of the window also has: those
    // shortcuts stand aside while it writes the menu.
    QList<QShortcut*> messeDaParte;
    for (QShortcut* s : campo->window()->findChildren<QShortcut*>())
        if (s->isEnabled() && tastoDelMenu(s)) {
            s->setEnabled(false);
            messeDaParte.append(s);
        }
    QMenu* menu = campo->createStandardContextMenu();
    for (QShortcut* s : std::as_const(messeDaParte))
        s->setEnabled(true);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->popup(dove);
}

}  // namespace volterna
