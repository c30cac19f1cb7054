// What assistive technology (a screen reader) learns about Volterna's own
// controls; Qt's widgets describe themselves.
//
//  - a colour cell is a radio button: its name is its colour and value
//    followed by its band ("Colore arancio (valore 3), 1a Striscia"), it is
//    checkable and checked while it carries the "*" mark, and its "press"
//    (or "toggle") action clicks it;
//  - the help picture is a button named by its tooltip ("Aiutooo!") whose
//    "press" action opens the about box;
//  - the resistor's shapes are graphics named by their tooltip or
//    accessible name; a part marked as decoration (the about box's frame)
//    is left out of the tree;
//  - the main window is a frame named by its title; Qt's popup menus and
//    tooltips keep Qt's descriptions (a "popup menu" with its items);
//  - every widget's description, Qt's included, is wrapped in one guard:
//    while a modal box holds the window, whatever assistive technology asks
//    of it (presses, tab changes, text edits, new values) does nothing, as
//    clicks and keys there do nothing (a menu's items too), and the focus
//    goes only to a control that is shown (RichiesteDelLettore.h, Modale.h).
//
// The keyboard focus in a band group is on its marked cell (BandaColori.h),
// so the focus event names the cell and says that it is checked.
#pragma once

class QObject;
class QWidget;

namespace volterna {

// Marks `parte` as pure decoration: no screen reader is told of it.
void segnaDecorazione(QWidget* parte);
// Whether `oggetto` has been marked so.
bool decorazione(const QObject* oggetto);

// Makes those descriptions known to Qt. Call after the application object
// exists; calling it again does nothing.
void installaAccessibilita();

}  // namespace volterna
