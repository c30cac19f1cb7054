// A leak of the program's own code, made on purpose, which the sanitizer run
// must report whatever tests/lsan.supp suppresses in the system's libraries:
// CTest passes the test only when LeakSanitizer's report names both places
// below as allocators. Registered by the sanitizer build alone: offscreen,
// under X and as a Wayland client (where Qt loads Mesa's driver through EGL
// and the Wayland client library is below every event), each with the
// suppressions of its platform at work.
#include <QPaintEvent>
#include <QTest>
#include <QWidget>

#include "Sostegno.h"

namespace {

// Kept out of line so that each is a frame of its own in the report.
[[gnu::noinline]] void perditaNellaProva()
{
    volatile int* perso = new int[8]{};
    perso[0] = 1;
}

// Drawn through the window system's expose and the backing store, as the
// program's own widgets are.
class SuperficiePerdente : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override
    {
        if (!persa_)
            perditaNelDisegno();
        persa_ = true;
    }

private:
    [[gnu::noinline]] static void perditaNelDisegno()
    {
        volatile char* persi = new char[48]{};
        persi[0] = 1;
    }
    bool persa_ = false;
};

}  // namespace

class ProvaPerdita : public QObject {
    Q_OBJECT

private slots:
    void perdeMemoria()
    {
        prova::Finestre finestre;  // the program's windows, as the other tests have them
        QVERIFY(finestre.attivata());
        perditaNellaProva();

        SuperficiePerdente superficie;
        superficie.resize(64, 64);
        superficie.show();
        QVERIFY(QTest::qWaitForWindowExposed(&superficie));
        superficie.repaint();
    }
};

int main(int argc, char** argv)
{
    ProvaPerdita prove;
    return prova::eseguiProve(argc, argv, prove);
}

#include "tst_perdita.moc"
