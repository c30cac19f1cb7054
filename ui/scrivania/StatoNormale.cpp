#include "scrivania/StatoNormale.h"

#include <QEvent>
#include <QTimer>
#include <QWidget>

namespace volterna {

namespace {

constexpr Qt::WindowStates kStatiRifiutati = Qt::WindowMaximized | Qt::WindowFullScreen;

class Normalizzatore : public QObject {
public:
    explicit Normalizzatore(QWidget* finestra) : QObject(finestra), finestra_(finestra)
    {
        finestra->installEventFilter(this);
    }

    bool eventFilter(QObject* oggetto, QEvent* evento) override
    {
        // Asked back once the change has been handled: the new state is
        // reported to the widget while Qt is still taking it in.
        if (oggetto == finestra_ && evento->type() == QEvent::WindowStateChange &&
            (finestra_->windowState() & kStatiRifiutati))
            QTimer::singleShot(0, this, &Normalizzatore::ripristina);
        return false;
    }

private:
    void ripristina()
    {
        const Qt::WindowStates stato = finestra_->windowState();
        if (stato & kStatiRifiutati)
            finestra_->setWindowState(stato & ~kStatiRifiutati);
    }

    QWidget* finestra_;
};

}  // namespace

void restaNormale(QWidget* finestra)
{
    new Normalizzatore(finestra);
}

}  // namespace volterna
