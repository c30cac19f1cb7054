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
//    accessible name.
#pragma once

namespace volterna {

// Makes those descriptions known to Qt. Call after the application object
// exists; calling it again does nothing.
void installaAccessibilita();

}  // namespace volterna
