// The screen reader's clipboard requests behind a modal box, refused at the
// door of Qt's bridge to assistive technology (AT-SPI, Linux).
//
// For a screen reader's "copy", "cut" and "paste" of a line edit, the bridge
// reads or writes the clipboard itself, past any description of the field,
// where the guard (RichiesteDelLettore.h) cannot refuse them: a copy would
// take the clipboard from the program that owns it. So the bridge's requests
// pass through a door first: while a modal box holds the control, those
// three are answered "not done" there, before the bridge sees them, and the
// clipboard is neither read, nor written, nor waited on. Every other request
// goes to the bridge unchanged; a text read is only a read.
#pragma once

namespace volterna {

// Whether the bridge is carrying out a screen reader's "paste" now: it
// reads the clipboard and inserts its text into the field, which then takes
// it as pasted text, not as typed.
bool incollaDelLettore();

// Puts the door in front of the bridge as soon as the bridge is up (Qt
// brings it up when a screen reader is reported). Elsewhere than on Linux,
// nothing. Call once the application object exists.
void installaPortaDelLettore();

}  // namespace volterna
