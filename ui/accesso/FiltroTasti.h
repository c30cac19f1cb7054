// The key filter of the three Ohm's law fields: every character typed into
// them, from the keyboard or through an input method, passes the model's
// filter before the field inserts it, whatever modifiers are held.
#pragma once

class QInputMethodEvent;
class QKeyEvent;
class QLineEdit;

namespace volterna {

// Filters one key press in `campo`. True when it has been dealt with here
// (the filtered text inserted, or nothing) and must not reach the field;
// false for what the field or the window handles itself: the field's own
// editing shortcuts (copy, paste, undo, select all, word moves, …) and keys
// that carry no printable character (arrows, Tab, Backspace, Return, Escape).
bool filtraTasto(QLineEdit* campo, QKeyEvent* tasto, char32_t separatoreDecimale);

// Replaces what an input method commits by its filtered text.
void filtraComposizione(QInputMethodEvent* composto, char32_t separatoreDecimale);

}  // namespace volterna
