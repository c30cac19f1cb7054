// The clipboard held still behind a modal box.
//
// For a screen reader's "copy" and "cut", Qt's bridge to assistive
// technology reads the text of the range and writes it to the clipboard
// itself, past any description of the field: the guard (RichiesteDelLettore.h)
// can refuse the deletion but never sees the write. So a read that may come
// before such a write holds the clipboard still for the rest of that pass of
// the event loop: whatever writes it meanwhile is undone at once.
#pragma once

namespace volterna {

// Notes what the clipboard holds now and puts it back should anything change
// it before control returns to the event loop. Calling it again in the same
// pass does nothing more.
void tieniFermiGliAppunti();

}  // namespace volterna
