// The value of a colour-code page on the clipboard: the text of its value
// label without the word "Valore", e.g. "4,70 Kohm".
#pragma once

#include <QString>

class QLabel;

namespace volterna {

// "Valore 4,70 Kohm" -> "4,70 Kohm"; a text without the word stays whole.
QString valoreDaCopiare(const QString& testoEtichetta);

// Puts the value shown by `etichetta` on the clipboard.
void copiaValore(const QLabel* etichetta);

// Gives the value label a context menu with one entry, "Copia valore".
void offriCopiaValore(QLabel* etichetta);

}  // namespace volterna
