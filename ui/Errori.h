// How an error escaping an event handler reaches the application-wide error
// report without unwinding through the toolkit's own code.
#pragma once

#include <QEvent>
#include <QString>

#include <exception>
#include <utility>

namespace volterna {

// Sent (synchronously) to the application object, which shows the report.
class EventoErrore : public QEvent {
public:
    explicit EventoErrore(QString messaggio);
    static QEvent::Type tipo();
    const QString& messaggio() const { return messaggio_; }

private:
    QString messaggio_;
};

// Hands the message to the application object's error report; returns when
// the report has been closed.
void segnalaErrore(const QString& messaggio);

// The report's text for an error that carries no message of its own (one
// that is not a std::exception).
QString erroreImprevisto();

// Runs one event handler; an error of any kind that escapes it is reported
// and the handler does nothing further.
template <typename Gestore>
void eseguiGestore(Gestore&& gestore)
{
    try {
        std::forward<Gestore>(gestore)();
    } catch (const std::exception& e) {
        segnalaErrore(QString::fromUtf8(e.what()));
    } catch (...) {
        segnalaErrore(erroreImprevisto());
    }
}

}  // namespace volterna
