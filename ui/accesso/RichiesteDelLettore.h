// The guard between assistive technology and the windows.
//
// A screen reader reads and acts on a control through its accessible
// description: presses, the focus, text insertion and deletion, new values,
// selections. Every widget's description comes wrapped here
// (Accessibilita.cpp), and the wrapper
//
//  - refuses whatever would change a window that a modal box holds
//    (Modale.h), as the window system refuses clicks and keys there; there a
//    line edit offers no editing at all, so that a screen reader's "copy",
//    "cut" and "paste", which Qt's bridge makes with the clipboard itself,
//    are refused before the clipboard is touched: its owner keeps it, and no
//    read waits on it;
//  - gives the keyboard focus only to a control that is shown: a control on
//    a page behind another offers no "set focus" action, refuses it, and
//    reports itself neither focusable nor showing;
//  - sends text written into a line edit through the line edit's own input
//    method handling, so that whatever filters typed characters filters it
//    too (FiltroTasti.h); a paste (PortaDelLettore.h) goes in as Ctrl+V puts
//    it, unfiltered;
//  - says "focused" of the one object that has the keyboard focus (a tab of
//    a tab bar, "selected" too while it is the current one), and leaves
//    decorations (Accessibilita.h) out of the tree.
//
// A request is checked for a modal box at three places, because two kinds
// of press land later than they are asked for: on arrival, here; when a
// label's press is delivered from the event loop (EtichettaCliccabile::premi);
// and when a button's press lands, 100 ms after it was asked for
// (the main window's button handlers, Unit1.cpp).
//
// Only the interface types listed in interface_cast() are guarded; any other
// a description offers passes through as Qt's (tables, images, links:
// nothing this program shows). tst_accessibilita lists the types each kind
// of control offers, so that a Qt version that adds one is noticed.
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
