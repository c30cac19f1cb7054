// The application object: event loop and the error report for any error that
// escapes an event handler.
#pragma once

#include <QApplication>
#include <QString>

namespace volterna {

class Applicazione : public QApplication {
    Q_OBJECT
public:
    Applicazione(int& argc, char** argv);

    // The program's name as the user knows it, the caption of the error
    // report ("Volterna"; the application name is the desktop's id).
    static QString titolo();

    // The text of the report: the message, with a full stop appended when
    // its last character sorts after "." ("Floating point overflow.").
    static QString testoRapporto(const QString& messaggio);

    // Shows the report, modal, and returns when the user has closed it.
    void mostraRapporto(const QString& messaggio);

    bool notify(QObject* destinatario, QEvent* evento) override;

protected:
    bool event(QEvent* evento) override;
};

}  // namespace volterna
