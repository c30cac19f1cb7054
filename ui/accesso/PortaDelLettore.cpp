#include "accesso/PortaDelLettore.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusVirtualObject>
#include <QPointer>
#include <QTimer>
#include <QWidget>

#include <utility>

#include "accesso/Modale.h"

namespace volterna {

namespace {

// Where Qt's bridge answers for every accessible object, on its connection
// to the accessibility bus.
const char* const kConnessione = "a11y";
const char* const kRadice = "/org/a11y/atspi/accessible";

// The requests of AT-SPI's EditableText that the bridge makes with the
// clipboard.
bool conGliAppunti(const QDBusMessage& richiesta)
{
    return richiesta.interface() == QLatin1String("org.a11y.atspi.EditableText") &&
           (richiesta.member() == QLatin1String("CopyText") || richiesta.member() == QLatin1String("CutText") ||
            richiesta.member() == QLatin1String("PasteText"));
}

// The control an object path of the bridge names, when it is a widget:
// the path ends with the object's accessible id.
QWidget* controlloDi(const QString& percorso)
{
    bool numero = false;
    const QAccessible::Id id = percorso.section(QLatin1Char('/'), -1).toUInt(&numero);
    QAccessibleInterface* descrizione = numero ? QAccessible::accessibleInterface(id) : nullptr;
    QObject* oggetto = descrizione ? descrizione->object() : nullptr;
    return oggetto && oggetto->isWidgetType() ? static_cast<QWidget*>(oggetto) : nullptr;
}

bool incollando = false;

class Porta : public QDBusVirtualObject {
public:
    explicit Porta(QDBusVirtualObject* ponte) : ponte_(ponte) {}

    QString introspect(const QString& percorso) const override { return ponte_ ? ponte_->introspect(percorso) : QString(); }

    bool handleMessage(const QDBusMessage& richiesta, const QDBusConnection& connessione) override
    {
        if (conGliAppunti(richiesta) && bloccatoDaModale(controlloDi(richiesta.path()))) {
            connessione.send(richiesta.createReply(false));
            return true;
        }
        const bool incolla = richiesta.interface() == QLatin1String("org.a11y.atspi.EditableText") &&
                             richiesta.member() == QLatin1String("PasteText");
        const bool prima = std::exchange(incollando, incolla);
        const bool gestita = ponte_ && ponte_->handleMessage(richiesta, connessione);
        incollando = prima;
        return gestita;
    }

private:
    QPointer<QDBusVirtualObject> ponte_;
};

// Puts the door in place once the bridge has registered; false while it
// has not yet.
bool mettiLaPorta()
{
    QDBusConnection connessione(QString::fromLatin1(kConnessione));
    if (!connessione.isConnected())
        return false;
    const QString radice = QString::fromLatin1(kRadice);
    auto* ponte = qobject_cast<QDBusVirtualObject*>(connessione.objectRegisteredAt(radice));
    if (!ponte)
        return false;
    if (dynamic_cast<Porta*>(ponte))
        return true;
    auto* porta = new Porta(ponte);
    porta->setParent(ponte);
    connessione.unregisterObject(radice, QDBusConnection::UnregisterTree);
    if (!connessione.registerVirtualObject(radice, porta, QDBusConnection::SubPath)) {
        // Put the bridge back as it was.
        connessione.registerVirtualObject(radice, ponte, QDBusConnection::SubPath);
        delete porta;
    }
    return true;
}

// Qt brings the bridge up when a screen reader is reported, on its own
// time: the door is tried again until the bridge is there.
class Osservatore : public QAccessible::ActivationObserver {
public:
    void accessibilityActiveChanged(bool attiva) override
    {
        if (attiva)
            prova(0);
    }

    static void prova(int volte)
    {
        if (mettiLaPorta() || volte >= 100)
            return;
        QTimer::singleShot(50, QCoreApplication::instance(), [volte] { prova(volte + 1); });
    }
};

}  // namespace

bool incollaDelLettore()
{
    return incollando;
}

void installaPortaDelLettore()
{
    static Osservatore osservatore;
    static const bool installata = [] {
        QAccessible::installActivationObserver(&osservatore);
        if (QAccessible::isActive())
            Osservatore::prova(0);
        return true;
    }();
    Q_UNUSED(installata);
}

}  // namespace volterna
