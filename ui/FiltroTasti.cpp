#include "FiltroTasti.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QLineEdit>

#include "LeggeOhm.h"

namespace volterna {

namespace {

struct TestoFiltrato {
    QString testo;
    bool cambiato = false;
};

TestoFiltrato filtra(const QString& digitato, char32_t separatoreDecimale)
{
    TestoFiltrato risultato;
    for (char32_t c : digitato.toUcs4()) {
        const char32_t f = filtraCarattere(c, separatoreDecimale);
        risultato.cambiato = risultato.cambiato || f != c;
        if (f != 0)
            risultato.testo.append(QString::fromUcs4(&f, 1));
    }
    return risultato;
}

}  // namespace

bool filtraTasto(QLineEdit* campo, QKeyEvent* tasto, char32_t separatoreDecimale)
{
    // Arrows, Home/End and the like type nothing.
    if (tasto->text().isEmpty())
        return false;
    // Ctrl without Alt is a shortcut of the field (copy, paste, cut, undo,
    // select all). Ctrl with Alt is how AltGr reaches Qt on Windows: it types.
    const Qt::KeyboardModifiers modificatori = tasto->modifiers();
    if ((modificatori & Qt::ControlModifier) && !(modificatori & Qt::AltModifier))
        return false;
    switch (tasto->key()) {
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
    case Qt::Key_Backspace:
    case Qt::Key_Delete:
        return false;
    default:
        break;
    }
    const TestoFiltrato filtrato = filtra(tasto->text(), separatoreDecimale);
    // A plain digit or separator: the field inserts it as usual. With Alt or
    // the Super key held the field might not, so the filtered text is
    // inserted here whatever the modifiers.
    const bool conModificatori = modificatori & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
    if (!filtrato.cambiato && !conModificatori)
        return false;
    if (!filtrato.testo.isEmpty())
        campo->insert(filtrato.testo);
    return true;
}

void filtraComposizione(QInputMethodEvent* composto, char32_t separatoreDecimale)
{
    if (composto->commitString().isEmpty())
        return;
    const TestoFiltrato filtrato = filtra(composto->commitString(), separatoreDecimale);
    composto->setCommitString(filtrato.testo, composto->replacementStart(), composto->replacementLength());
}

}  // namespace volterna
