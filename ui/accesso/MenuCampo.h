// The context menu of an Ohm's law field: Qt's own edit menu, each entry
// showing its key. Qt leaves out the key of an entry whose key is also a
// shortcut of the window (Ctrl+C, which copies a colour-code value), although
// in the field the key does the entry's work (the field's copy comes first).
#pragma once

class QLineEdit;
class QPoint;

namespace volterna {

// Opens the field's edit menu at `dove` (screen coordinates); the menu is
// deleted when it closes.
void apriMenuCampo(QLineEdit* campo, const QPoint& dove);

}  // namespace volterna
