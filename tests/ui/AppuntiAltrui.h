// The clipboard held by another program (proprietario-appunti), which the
// test can stop: an owner that does not answer, as a hung program would be.
// Under X only.
#pragma once

#include <QProcess>
#include <QString>

namespace prova {

class AppuntiAltrui {
public:
    // Starts the other program, which takes the clipboard with `testo`.
    explicit AppuntiAltrui(const QString& testo);
    ~AppuntiAltrui();
    AppuntiAltrui(const AppuntiAltrui&) = delete;
    AppuntiAltrui& operator=(const AppuntiAltrui&) = delete;

    // Whether it holds the clipboard (it said so); empty when it does, else why not.
    QString errore() const { return errore_; }
    // Makes it take the clipboard again (after this program took it).
    bool riprendi();
    // Whether it still holds the clipboard, as the X server says (it answers
    // again first).
    bool possiede();
    // Stops it (SIGSTOP): it holds the clipboard and answers nobody.
    void ferma();
    // Lets it go on (SIGCONT).
    void riprendiAdAscoltare();

private:
    QByteArray risposta();

    QProcess processo_;
    bool fermo_ = false;
    QString errore_;
};

}  // namespace prova
