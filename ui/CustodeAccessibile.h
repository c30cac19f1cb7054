// The one guard between assistive technology and the windows.
//
// A screen reader acts on a control through its accessible description:
// presses, text insertion and deletion, new values, selections. While a
// modal box holds the control's window (Modale.h), every such request is
// refused, as the window system refuses clicks and keys there. Text that
// arrives this way in a line edit reaches it as an input method's text, so
// whatever filters typed characters filters it too.
#pragma once

#include <QAccessibleInterface>

class QWidget;

namespace volterna {

// Deletes a description that the program made itself.
using EliminaDescrizione = void (*)(QAccessibleInterface*);

// Wraps the description `interno` of `controllo` (or of a part of it, such
// as one tab of a tab bar). The wrapper deletes `interno` with `elimina`,
// when given; without it, `interno` is Qt's, which deletes it.
QAccessibleInterface* custodisci(QAccessibleInterface* interno, QWidget* controllo,
                                 EliminaDescrizione elimina = nullptr);

}  // namespace volterna
