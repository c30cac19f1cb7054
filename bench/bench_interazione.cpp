// Timing of a click on the main window, from the mouse to the text it
// changes, in microseconds per click:
//  - a colour cell, until the page's value label holds the new value (half
//    of the clicks on the 3-band page, half on the 4-band page; each click
//    moves one band to another colour, so every click changes the value);
//  - an Ohm's law button, until its field holds the result (the three
//    buttons in turn, with inputs that change from one click to the next).
// Each is timed along three paths:
//  - "window": QTest::mouseClick on the window, as the window system delivers
//    a click (platform event, QWidgetWindow, the widget under the pointer),
//    including the processEvents() that QTest runs after it, which repaints;
//  - "widget": QTest::mouseClick on the widget itself, the press and release
//    sent straight to it;
//  - "handler": the click handler alone (the cell's clic() signal, the
//    button's ButtonNClick slot).
// After each click the event loop runs once outside the timed span (the
// repaint of what changed), and that is timed too. Every click is counted,
// the first (cold) one included.
//
//   QT_QPA_PLATFORM=offscreen volterna_bench_interazione [CLICKS [cells|buttons]]
//
// CLICKS defaults to 10000; "cells" or "buttons" times only that kind (e.g.
// under callgrind, whose --toggle-collect then sees one kind of click).

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <algorithm>
#include <array>
#include <charconv>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "Applicazione.h"
#include "Avvio.h"
#include "EtichettaCliccabile.h"
#include "DisegnoPagine.h"
#include "PaginaDifferita.h"

namespace {

using Orologio = std::chrono::steady_clock;

double microsecondi(Orologio::time_point a, Orologio::time_point b)
{
    return std::chrono::duration<double, std::micro>(b - a).count();
}

double quantile(std::vector<double> v, double q)
{
    std::sort(v.begin(), v.end());
    return v[std::size_t(q * double(v.size() - 1) + 0.5)];
}

enum class Via { Finestra, Widget, Gestore };

// The marked colour of each group, in the order of GruppiColori.
using Segni = std::array<int, volterna::GruppiColori.size()>;

const char* nomeVia(Via via)
{
    switch (via) {
    case Via::Finestra:
        return "window (QTest::mouseClick on the window)";
    case Via::Widget:
        return "widget (QTest::mouseClick on the widget)";
    case Via::Gestore:
        return "handler alone";
    }
    return "";
}

struct Serie {
    std::vector<double> clic;     // the click, until the text has changed
    std::vector<double> dopo;     // the event loop run afterwards
    int cambiati = 0;
};

// One click: `clic`, then the check that `testo()` no longer reads what it
// read before; then, untimed by the click, the event loop.
template <typename Testo>
void misuraClic(Serie& s, Testo testo, const std::function<void()>& clic)
{
    const QString prima = testo();
    const auto t0 = Orologio::now();
    clic();
    const bool cambiato = testo() != prima;
    const auto t1 = Orologio::now();
    QCoreApplication::processEvents();
    const auto t2 = Orologio::now();
    s.clic.push_back(microsecondi(t0, t1));
    s.dopo.push_back(microsecondi(t1, t2));
    s.cambiati += cambiato ? 1 : 0;
}

void clicFinestra(QWidget* w)
{
    QWidget* finestra = w->window();
    QTest::mouseClick(finestra->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      w->mapTo(finestra, w->rect().center()));
}

// The colour cell `c<gruppo><indice>`.
volterna::EtichettaCliccabile* cellaDi(TForm1& f, int gruppo, int indice)
{
    return f.findChild<volterna::EtichettaCliccabile*>(QStringLiteral("c%1%2").arg(gruppo).arg(indice));
}

void clicWidget(QWidget* w)
{
    QTest::mouseClick(w, Qt::LeftButton, Qt::NoModifier, w->rect().center());
}

// The colour cells: `quanti` clicks, the first half on page 1, the rest on
// page 2. `corrente` holds the marked colour of each group.
Serie celle(TForm1& f, Via via, int quanti, Segni& corrente)
{
    Serie s;
    for (std::size_t p = 0; p < volterna::DisegniDellePagine.size(); ++p) {
        const volterna::DisegnoPagina& pagina = volterna::DisegniDellePagine[p];
        f.PageControl1->setCurrentWidget(f.*pagina.scheda);
        QCoreApplication::processEvents();
        std::vector<std::size_t> gruppi;
        for (const volterna::GruppoColori& g : pagina.calcolo->gruppi())
            gruppi.push_back(std::size_t(&g - volterna::GruppiColori.data()));
        QLabel* valore = f.*pagina.valore;
        const int qui = p == 0 ? quanti / 2 : quanti - quanti / 2;
        for (int k = 0; k < qui; ++k) {
            const std::size_t n = gruppi[std::size_t(k) % gruppi.size()];
            const volterna::GruppoColori& g = volterna::GruppiColori[n];
            int nuovo = (corrente[n] + 1 + (k / int(gruppi.size())) % 8) % 10;
            // With a first digit other than 0 every band counts, so moving
            // any one of them changes the value.
            if (g.striscia() == 1 && nuovo == 0)
                nuovo = corrente[n] == 1 ? 2 : 1;
            corrente[n] = nuovo;
            auto* cella = cellaDi(f, g.numero, nuovo);
            misuraClic(s, [valore] { return valore->text(); }, [&] {
                switch (via) {
                case Via::Finestra:
                    clicFinestra(cella);
                    break;
                case Via::Widget:
                    clicWidget(cella);
                    break;
                case Via::Gestore:
                    emit cella->clic();
                    break;
                }
            });
        }
    }
    return s;
}

// The Ohm's law buttons in turn; the inputs follow the click number.
Serie ohm(TForm1& f, Via via, int quanti)
{
    f.PageControl1->setCurrentWidget(f.TabSheet3);
    QCoreApplication::processEvents();
    struct Pulsante {
        QPushButton* pulsante;
        void (TForm1::*gestore)();
        QLineEdit* risultato;
        QLineEdit* variabile;  // takes 1..50 in turn
        QLineEdit* fisso;
        const char* valoreFisso;
    };
    const TForm1::PaginaOhm& o = f.pagina3();
    const std::array<Pulsante, 3> pulsanti{{
        {o.Button2, &TForm1::Button2Click, o.volttext, o.amperetext, o.ohmtext, "7"},
        {o.Button3, &TForm1::Button3Click, o.amperetext, o.volttext, o.ohmtext, "2"},
        {o.Button4, &TForm1::Button4Click, o.ohmtext, o.volttext, o.amperetext, "4"},
    }};
    Serie s;
    for (int k = 0; k < quanti; ++k) {
        const Pulsante& p = pulsanti[std::size_t(k % 3)];
        p.variabile->setText(QString::number(k / 3 % 50 + 1));
        p.fisso->setText(QString::fromLatin1(p.valoreFisso));
        // The fields just written are repainted now: the button's own
        // synchronous repaint on press would otherwise draw them inside the
        // timed span.
        QCoreApplication::processEvents();
        QLineEdit* risultato = p.risultato;
        misuraClic(s, [risultato] { return risultato->text(); }, [&] {
            switch (via) {
            case Via::Finestra:
                clicFinestra(p.pulsante);
                break;
            case Via::Widget:
                clicWidget(p.pulsante);
                break;
            case Via::Gestore:
                (f.*p.gestore)();
                break;
            }
        });
    }
    return s;
}

// One decimal, always with a point: the application object has set the C
// library's numeric locale from the environment (Italian writes a comma).
std::string cifra(double v)
{
    char testo[32];
    const auto fine = std::to_chars(testo, testo + sizeof testo, v, std::chars_format::fixed, 1);
    return std::string(testo, fine.ptr);
}

void riga(const char* cosa, Via via, const Serie& s)
{
    std::printf("| %s | %s | %zu | %d | %s | %s | %s | %s |\n", cosa, nomeVia(via), s.clic.size(), s.cambiati,
                cifra(quantile(s.clic, 0.5)).c_str(), cifra(quantile(s.clic, 0.99)).c_str(),
                cifra(*std::max_element(s.clic.begin(), s.clic.end())).c_str(), cifra(quantile(s.dopo, 0.5)).c_str());
}

}  // namespace

int main(int argc, char** argv)
{
    volterna::Applicazione app(argc, argv);
    volterna::preparaApplicazione(app);
    const int quanti = argc > 1 ? std::atoi(argv[1]) : 10000;
    const std::string solo = argc > 2 ? argv[2] : "";
    if (quanti < 2 || argc > 3 || (solo != "" && solo != "cells" && solo != "buttons")) {
        std::fprintf(stderr, "usage: %s [CLICKS [cells|buttons]]\n", argv[0]);
        return 2;
    }

    volterna::Finestre finestre;
    TForm1& f = finestre.principale();
    f.show();
    if (!QTest::qWaitForWindowActive(&f)) {
        std::fprintf(stderr, "the main window was not activated\n");
        return 1;
    }
    // A warning box would stop the run in its modal loop: close it, and say so.
    int boxChiusi = 0;
    QTimer guardia;
    QObject::connect(&guardia, &QTimer::timeout, [&] {
        if (QWidget* box = QApplication::activeModalWidget()) {
            ++boxChiusi;
            box->close();
        }
    });
    guardia.start(100);

    std::printf("volterna_bench_interazione: build type %s, flags \"%s\", Qt %s, platform %s, locale %s\n\n",
                VOLTERNA_BUILD_TYPE, VOLTERNA_CXX_FLAGS, qVersion(), qPrintable(QGuiApplication::platformName()),
                qPrintable(QLocale::system().name()));
    std::printf("| Click | path | clicks | text changed | median µs | p99 µs | worst µs | event loop afterwards, "
                "median µs |\n");
    std::printf("|---|---|---:|---:|---:|---:|---:|---:|\n");

    // A colour page is built when first shown: show each once, so that all
    // the cells exist before they are looked for.
    for (const volterna::DisegnoPagina& pagina : volterna::DisegniDellePagine) {
        f.PageControl1->setCurrentWidget(f.*pagina.scheda);
        QCoreApplication::processEvents();
    }
    f.PageControl1->setCurrentIndex(0);
    QCoreApplication::processEvents();

    // Start-up marks colour 0 in every group; the first bands move to 1 so
    // that every later band change shows in the value.
    Segni corrente{};
    for (std::size_t n = 0; n < volterna::GruppiColori.size(); ++n)
        if (volterna::GruppiColori[n].striscia() == 1) {
            emit cellaDi(f, volterna::GruppiColori[n].numero, 1)->clic();
            corrente[n] = 1;
        }

    int nonCambiati = 0;
    for (Via via : {Via::Finestra, Via::Widget, Via::Gestore}) {
        if (solo == "buttons")
            break;
        const Serie s = celle(f, via, quanti, corrente);
        riga("colour cell", via, s);
        nonCambiati += int(s.clic.size()) - s.cambiati;
    }
    for (Via via : {Via::Finestra, Via::Widget, Via::Gestore}) {
        if (solo == "cells")
            break;
        const Serie s = ohm(f, via, quanti);
        riga("Ohm's law button", via, s);
        nonCambiati += int(s.clic.size()) - s.cambiati;
    }
    if (nonCambiati || boxChiusi) {
        std::printf("\n%d click(s) left the text as it was, %d box(es) had to be closed\n", nonCambiati, boxChiusi);
        return 1;
    }
    return 0;
}
