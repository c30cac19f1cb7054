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
//    accessible name;
//  - every widget's description, Qt's included, is wrapped in one guard:
//    while a modal box holds the window, whatever assistive technology asks
//    of it (presses, tab changes, text edits, new values) does nothing, as
//    clicks and keys there do nothing (CustodeAccessibile.h, Modale.h).
//
// The keyboard focus in a band group is on its marked cell (BandaColori.h),
// so the focus event names the cell and says that it is checked.
#pragma once

namespace volterna {

// Makes those descriptions known to Qt. Call after the application object
// exists; calling it again does nothing.
void installaAccessibilita();

}  // namespace volterna
