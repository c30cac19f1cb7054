// The value of a colour-code page on the clipboard, with its unit and
// without the word "Valore": "4,70 Kohm".
#pragma once

#include <QString>

#include <functional>

class QLabel;

namespace volterna {

// Puts `valore` on the clipboard.
void copiaNegliAppunti(const QString& valore);

// Gives the value label a context menu with one entry, "Copia valore", that
// puts `valore()` on the clipboard.
void offriCopiaValore(QLabel* etichetta, std::function<QString()> valore);

}  // namespace volterna
