/*
 * Plays the client side of AT-SPI over D-Bus. The constructor asks the session bus for the
 * accessibility bus's address, opens a named connection there and takes this program's bus name
 * from the registry; a step that fails leaves its reason in errore_ and ends the set-up. Later
 * queries find the same connection again by its name, send one call and unpack the reply. With
 * errore_ set they send nothing and return an empty result.
 */
#include "LettoreAtSpi.h"

#include <QAccessible>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusPendingCall>
#include <QDBusPendingCallWatcher>
#include <QDBusVariant>
#include <QEventLoop>
#include <QTimer>

namespace prova {

namespace {

const QString kConnessione = QStringLiteral("volterna-lettore-di-prova");
const QString kPrefisso = QStringLiteral("/org/a11y/atspi/accessible/");

// Waits for the reply in an event loop of its own, where the bridge answers.
QDBusMessage attendi(const QDBusConnection& bus, const QDBusMessage& domanda)
{
    // A blocking call would stop the very event loop in which the bridge has to answer. The call
    // times out after 10 s, before the loop's own limit of 15 s, so silence normally ends as an
    // error reply.
    QDBusPendingCall attesa = bus.asyncCall(domanda, 10000);
    QDBusPendingCallWatcher osservatore(attesa);
    if (!attesa.isFinished()) {
        QEventLoop ciclo;
        QObject::connect(&osservatore, &QDBusPendingCallWatcher::finished, &ciclo, &QEventLoop::quit);
        QTimer::singleShot(15000, &ciclo, &QEventLoop::quit);
        ciclo.exec();
    }
    // Had the 15 s limit ended the loop first, this would be an invalid message, not a reply.
    return attesa.reply();
}

// The (bus name, object path) pairs of an "a(so)" reply.
QList<std::pair<QString, QString>> riferimenti(const QVariant& risposta)
{
    QList<std::pair<QString, QString>> lista;
    const auto argomento = risposta.value<QDBusArgument>();
    // The begin and end calls must mirror the signature: an array, and for each entry a structure
    // of string and object path.
    argomento.beginArray();
    while (!argomento.atEnd()) {
        QString nome;
        QDBusObjectPath percorso;
        argomento.beginStructure();
        argomento >> nome >> percorso;
        argomento.endStructure();
        lista.append({nome, percorso.path()});
    }
    argomento.endArray();
    return lista;
}

}  // namespace

LettoreAtSpi::LettoreAtSpi()
{
    // Blocking will do here: another process serves this name, not the bridge in this one.
    const QDBusMessage risposta = QDBusConnection::sessionBus().call(QDBusMessage::createMethodCall(
        QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"), QStringLiteral("org.a11y.Bus"),
        QStringLiteral("GetAddress")));
    if (risposta.type() != QDBusMessage::ReplyMessage || risposta.arguments().isEmpty()) {
        errore_ = QStringLiteral("no accessibility bus: ") + risposta.errorMessage();
        return;
    }
    indirizzo_ = risposta.arguments().first().toString();
    QDBusConnection bus = QDBusConnection::connectToBus(indirizzo_, kConnessione);
    if (!bus.isConnected()) {
        errore_ = QStringLiteral("cannot reach the accessibility bus at ") + indirizzo_;
        return;
    }
    // The registry lists the programs that have joined the bus: in a private
    // session, this one alone.
    const QDBusMessage programmi = attendi(
        bus, QDBusMessage::createMethodCall(QStringLiteral("org.a11y.atspi.Registry"),
                                            kPrefisso + QStringLiteral("root"),
                                            QStringLiteral("org.a11y.atspi.Accessible"), QStringLiteral("GetChildren")));
    const auto elenco = programmi.arguments().isEmpty() ? QList<std::pair<QString, QString>>{}
                                                         : riferimenti(programmi.arguments().first());
    // With two programs listed, nothing here could tell which one is under test.
    if (elenco.size() != 1) {
        errore_ = QStringLiteral("%1 programs on the accessibility bus, not one").arg(elenco.size());
        return;
    }
    programma_ = elenco.first().first;
}

QString LettoreAtSpi::percorso(QAccessibleInterface* oggetto)
{
    // Qt's bridge builds its object paths from the same number: id 42 is shown as
    // /org/a11y/atspi/accessible/42.
    return kPrefisso + QString::number(QAccessible::uniqueId(oggetto));
}

QVariantList LettoreAtSpi::chiedi(const QString& percorso, const QString& interfaccia, const QString& metodo,
                                  const QVariantList& argomenti)
{
    if (!errore_.isEmpty())
        return {};
    QDBusMessage domanda = QDBusMessage::createMethodCall(programma_, percorso,
                                                          QStringLiteral("org.a11y.atspi.") + interfaccia, metodo);
    domanda.setArguments(argomenti);
    const QDBusMessage risposta = attendi(QDBusConnection(kConnessione), domanda);
    // A method that returns nothing also gives an empty list, just like a failed call.
    return risposta.type() == QDBusMessage::ReplyMessage ? risposta.arguments() : QVariantList{};
}

QString LettoreAtSpi::ruolo(const QString& percorso)
{
    return chiedi(percorso, QStringLiteral("Accessible"), QStringLiteral("GetRoleName")).value(0).toString();
}

QString LettoreAtSpi::nome(const QString& percorso)
{
    if (!errore_.isEmpty())
        return {};
    // The name is a D-Bus property, read through an interface outside the "org.a11y.atspi." prefix
    // that chiedi() adds, so the call is built here. Get wraps the value in a variant, which is
    // unwrapped below.
    QDBusMessage domanda = QDBusMessage::createMethodCall(programma_, percorso,
                                                          QStringLiteral("org.freedesktop.DBus.Properties"),
                                                          QStringLiteral("Get"));
    domanda.setArguments({QStringLiteral("org.a11y.atspi.Accessible"), QStringLiteral("Name")});
    const QDBusMessage risposta = attendi(QDBusConnection(kConnessione), domanda);
    return risposta.arguments().value(0).value<QDBusVariant>().variant().toString();
}

bool LettoreAtSpi::stato(const QString& percorso, StatoAtSpi quale)
{
    const QVariantList risposta = chiedi(percorso, QStringLiteral("Accessible"), QStringLiteral("GetState"));
    if (risposta.isEmpty())
        return false;
    // Two 32-bit words of flags, the lower states first.
    QList<uint> parole;
    risposta.first().value<QDBusArgument>() >> parole;
    // Focused (12) is bit 12 of word 0; a state numbered 33 would be bit 1 of word 1. A missing
    // word counts as 0, so the state reads as not set.
    const uint n = uint(quale);
    return (parole.value(qsizetype(n / 32)) >> (n % 32)) & 1u;
}

QStringList LettoreAtSpi::figli(const QString& percorso)
{
    const QVariantList risposta = chiedi(percorso, QStringLiteral("Accessible"), QStringLiteral("GetChildren"));
    QStringList percorsi;
    if (!risposta.isEmpty())
        for (const auto& [nome, suo] : riferimenti(risposta.first()))
            percorsi << suo;
    return percorsi;
}

}  // namespace prova
