// A screen reader's end of AT-SPI, for the tests: it asks Qt's bridge to
// assistive technology, in this very process, over the accessibility bus, as
// a screen reader would. Each call waits in an event loop of its own, so that
// the bridge can answer it. Linux only, and only where a screen reader has
// been reported on the bus (con-lettore-schermo.sh).
#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

class QAccessibleInterface;

namespace prova {

// AT-SPI's numbers of the states the tests look at.
enum class StatoAtSpi : uint {
    Focusable = 11,
    Focused = 12,
    Selectable = 22,
    Selected = 23,
    Showing = 25,
    Visible = 30,
};

class LettoreAtSpi {
public:
    // Connects to the accessibility bus and finds this program there.
    LettoreAtSpi();
    // Why no connection could be made; empty when connected.
    QString errore() const { return errore_; }

    // The object path under which the bridge shows `oggetto`.
    static QString percorso(QAccessibleInterface* oggetto);

    // Calls `metodo` of AT-SPI's interface `interfaccia` ("Accessible",
    // "Component", "EditableText", …) on the object at `percorso`; the reply's
    // arguments, or nothing when the call failed.
    QVariantList chiedi(const QString& percorso, const QString& interfaccia, const QString& metodo,
                        const QVariantList& argomenti = {});

    // What a screen reader reads of the object at `percorso`.
    QString ruolo(const QString& percorso);  // AT-SPI's role name: "frame", "push button", …
    QString nome(const QString& percorso);
    bool stato(const QString& percorso, StatoAtSpi quale);
    QStringList figli(const QString& percorso);

private:
    QString indirizzo_;
    QString programma_;  // this program's name on the bus
    QString errore_;
};

}  // namespace prova
