#include "accesso/FiltroTasti.h"

#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QKeySequence>
#include <QLineEdit>

#include <algorithm>
#include <iterator>

#include "LeggeOhm.h"

namespace volterna {

namespace {

// What the filter leaves of `digitato` as text to insert: each character
// kept, replaced or dropped. The filter lets Backspace through because, as a
// key, it is an edit the field makes; arriving as text (from an input method
// or a screen reader) it would be a character, so no control character is
// ever inserted.
QString filtra(const QString& digitato, char32_t separatoreDecimale)
{
    QString risultato;
    for (char32_t c : digitato.toUcs4()) {
        const char32_t f = filtraCarattere(c, separatoreDecimale);
        if (f != 0 && QChar::category(f) != QChar::Other_Control)
            risultato.append(QString::fromUcs4(&f, 1));
    }
    return risultato;
}

// The standard keys a line edit acts on itself (its own key handling):
// these pass to the field untouched, whatever character they carry.
constexpr QKeySequence::StandardKey kScorciatoieCampo[] = {
    QKeySequence::Undo,
    QKeySequence::Redo,
    QKeySequence::SelectAll,
    QKeySequence::Copy,
    QKeySequence::Paste,
    QKeySequence::Cut,
    QKeySequence::Delete,
    QKeySequence::DeleteEndOfLine,
    QKeySequence::DeleteEndOfWord,
    QKeySequence::DeleteStartOfWord,
    QKeySequence::DeleteCompleteLine,
    QKeySequence::MoveToStartOfLine,
    QKeySequence::MoveToStartOfBlock,
    QKeySequence::MoveToEndOfLine,
    QKeySequence::MoveToEndOfBlock,
    QKeySequence::MoveToNextChar,
    QKeySequence::MoveToPreviousChar,
    QKeySequence::MoveToNextWord,
    QKeySequence::MoveToPreviousWord,
    QKeySequence::SelectStartOfLine,
    QKeySequence::SelectStartOfBlock,
    QKeySequence::SelectEndOfLine,
    QKeySequence::SelectEndOfBlock,
    QKeySequence::SelectNextChar,
    QKeySequence::SelectPreviousChar,
    QKeySequence::SelectNextWord,
    QKeySequence::SelectPreviousWord,
};

bool scorciatoiaDelCampo(const QKeyEvent* tasto)
{
    return std::any_of(std::begin(kScorciatoieCampo), std::end(kScorciatoieCampo),
                       [tasto](QKeySequence::StandardKey k) { return tasto->matches(k); });
}

// Whether `testo` holds a character a field could insert: anything but
// control characters (Tab, Backspace, Return, Escape, Ctrl+letter codes).
bool stampabile(const QString& testo)
{
    return std::any_of(testo.cbegin(), testo.cend(), [](QChar c) { return c.category() != QChar::Other_Control; });
}

// The text a key press types. A digit key, on the main row or the keypad,
// that the keyboard layout gives no printable character types its digit:
// with Ctrl held, X layouts turn most digits into control characters (Ctrl+2
// is NUL, Ctrl+3 Escape, ..., Ctrl+8 Delete) and Windows gives no text, yet
// the key is still the digit. A digit key with a character of its own (AltGr+8
// is "[" on Windows' Italian layout) types that character.
QString testoDelTasto(const QKeyEvent* tasto)
{
    const int k = tasto->key();
    if (k >= Qt::Key_0 && k <= Qt::Key_9 && !stampabile(tasto->text()))
        return QString(QChar(u'0' + (k - Qt::Key_0)));
    return tasto->text();
}

}  // namespace

bool filtraTasto(QLineEdit* campo, QKeyEvent* tasto, char32_t separatoreDecimale)
{
    const QString testo = testoDelTasto(tasto);
    if (scorciatoiaDelCampo(tasto) || !stampabile(testo))
        return false;
    // Whatever the modifiers (keypad, Shift, Ctrl, Alt, AltGr, Super), the
    // character goes through the filter and the field gets only its result:
    // whether the field itself would insert it depends on the modifiers, and
    // differs between Qt versions and desktops.
    const QString filtrato = filtra(testo, separatoreDecimale);
    if (!filtrato.isEmpty())
        campo->insert(filtrato);
    return true;
}

void filtraComposizione(QInputMethodEvent* composto, char32_t separatoreDecimale)
{
    if (composto->commitString().isEmpty())
        return;
    composto->setCommitString(filtra(composto->commitString(), separatoreDecimale), composto->replacementStart(),
                              composto->replacementLength());
}

}  // namespace volterna
