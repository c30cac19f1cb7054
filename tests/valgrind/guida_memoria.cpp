// The whole program once, for valgrind's memcheck: the real start-up and
// event loop, a click on each of the seventy colour cells, the three Ohm's
// law operations on unreadable fields (their warnings answered), the about
// box opened and closed, and the exit through "Esci". Returns 0 when every
// step showed what a user would see, 1 otherwise; valgrind adds its own
// verdict on top.
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include <cstdio>

#include "Avvio.h"
#include "EtichettaCliccabile.h"
#include "Sostegno.h"

namespace {

int falliti = 0;
bool arrivatoAllUscita = false;

void controlla(bool condizione, const QString& descrizione)
{
    if (!condizione) {
        std::fprintf(stderr, "FAIL: %s\n", qUtf8Printable(descrizione));
        ++falliti;
    }
}

void clicSulleCelle(TForm1& f)
{
    for (const volterna::GruppoColori& g : volterna::GruppiColori) {
        prova::mostraPaginaDi(f, prova::cella(f, g.numero, 0));
        for (int i = 0; i < 10; ++i) {
            prova::clic(prova::cella(f, g.numero, i));
            controlla(prova::cella(f, g.numero, i)->text() == QLatin1String("*") &&
                          (i == 0 || prova::cella(f, g.numero, i - 1)->text().isEmpty()),
                      QStringLiteral("a click on c%1%2 moves the mark there").arg(g.numero).arg(i));
        }
    }
}

void leggeDiOhm(TForm1& f)
{
    prova::apriPaginaOhm(f);
    const TForm1::PaginaOhm& o = f.pagina3();
    // Voltage writes 0 x 0; current and resistance keep their field when
    // the voltage reads as 0.
    struct Operazione { QPushButton* pulsante; QLineEdit* scritto; QString risultato; };
    for (const auto& [pulsante, scritto, risultato] :
         {Operazione{o.Button2, o.volttext, QStringLiteral("0,00")}, Operazione{o.Button3, o.amperetext, QString()},
          Operazione{o.Button4, o.ohmtext, QStringLiteral(",,")}}) {
        // Texts the key filter lets through but that are not numbers.
        prova::digita(o.volttext, QStringLiteral("1,2,3"));
        prova::digita(o.amperetext, QString());
        prova::digita(o.ohmtext, QStringLiteral(",,"));
        prova::RispondiAiBox risposte;
        prova::clic(pulsante);
        // Each operation reads two fields, and both are unreadable.
        controlla(risposte.visti.size() == 2,
                  QStringLiteral("%1 shows two warnings, not %2").arg(pulsante->objectName()).arg(risposte.visti.size()));
        for (const prova::BoxVisto& box : risposte.visti)
            controlla(box.titolo == QLatin1String("Attenzione!!") &&
                          box.testo == QLatin1String("Attenzione, i valori immessi devono essere numerici."),
                      QStringLiteral("%1 shows the not-numeric warning").arg(pulsante->objectName()));
        controlla(scritto->text() == risultato,
                  QStringLiteral("after %1, %2 holds \"%3\" instead of \"%4\"")
                      .arg(pulsante->objectName(), scritto->objectName(), scritto->text(), risultato));
    }
}

void informazioni(TForm1& f)
{
    bool aperta = false;
    TForm2& d = f.informazioni();
    const bool modale = prova::dentroModale(&d, [&] { prova::clic(f.Image1); }, [&] {
        aperta = d.isVisible();
        prova::clic(d.Button1);
    });
    controlla(modale && aperta && Form2 == &d, QStringLiteral("the help picture opens the about box"));
    controlla(!d.isVisible(), QStringLiteral("OK closes the about box"));
}

void guida()
{
    TForm1* f = Form1;
    if (!f || f->esecuzioniFormActivate() == 0) {
        QTimer::singleShot(10, guida);
        return;
    }
    clicSulleCelle(*f);
    leggeDiOhm(*f);
    informazioni(*f);
    arrivatoAllUscita = true;
    prova::clic(f->Button1);
}

}  // namespace

int main(int, char** argv)
{
    int argcProgramma = 1;
    qAddPreRoutine([] { QTimer::singleShot(0, guida); });
    const int codice = volterna::avvia(argcProgramma, argv);

    controlla(arrivatoAllUscita, QStringLiteral("every step ran inside the event loop"));
    controlla(codice == 0, QStringLiteral("\"Esci\" ends the program with code 0, not %1").arg(codice));
    controlla(Form1 == nullptr && Form2 == nullptr, QStringLiteral("both windows are destroyed"));
    std::printf("%s\n", falliti == 0 ? "PASS" : "FAIL");
    return falliti == 0 ? 0 : 1;
}
