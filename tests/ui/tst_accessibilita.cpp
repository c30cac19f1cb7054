// What a screen reader learns about the main window: names, roles, states
// and values of the controls, the events that keep it up to date, and the
// actions through which it operates the colour cells and the help picture.
// The interfaces are asked for directly, as the platform bridge would.
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QDialog>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QMessageBox>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

#include "FiguraContornata.h"
#include "ScalaAttesa.h"
#include "Sostegno.h"
#if VOLTERNA_LETTORE_ATSPI
#include "AppuntiAltrui.h"
#include "LettoreAtSpi.h"
#else
namespace prova {
class LettoreAtSpi;
}
#endif

using prova::trova;

namespace {

// One accessibility event as the platform bridge would have received it.
struct EventoVisto {
    QObject* oggetto;
    QAccessible::Event tipo;
    bool cambiaSelezione;  // a state change that includes "checked"
};

QList<EventoVisto>* eventiVisti = nullptr;

void annota(QAccessibleEvent* evento)
{
    if (!eventiVisti)
        return;
    bool selezione = false;
    if (evento->type() == QAccessible::StateChanged)
        selezione = static_cast<QAccessibleStateChangeEvent*>(evento)->changedStates().checked;
    eventiVisti->append({evento->object(), evento->type(), selezione});
}

// While it lives, notes every accessibility event instead of the bridge.
class Registro {
public:
    Registro() : precedente_(QAccessible::installUpdateHandler(annota)) { eventiVisti = &eventi; }
    ~Registro()
    {
        eventiVisti = nullptr;
        QAccessible::installUpdateHandler(precedente_);
    }
    Registro(const Registro&) = delete;
    Registro& operator=(const Registro&) = delete;

    // How many checked-state changes were told for `oggetto`.
    int cambiSelezione(const QObject* oggetto) const
    {
        return int(std::count_if(eventi.cbegin(), eventi.cend(), [&](const EventoVisto& e) {
            return e.oggetto == oggetto && e.tipo == QAccessible::StateChanged && e.cambiaSelezione;
        }));
    }
    int conta(const QObject* oggetto, QAccessible::Event tipo) const
    {
        return int(std::count_if(eventi.cbegin(), eventi.cend(),
                                 [&](const EventoVisto& e) { return e.oggetto == oggetto && e.tipo == tipo; }));
    }
    void svuota() { eventi.clear(); }

    QList<EventoVisto> eventi;

private:
    QAccessible::UpdateHandler precedente_;
};

QAccessibleInterface* interfaccia(const QObject* dove, const QString& nome)
{
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(trova<QObject>(dove, nome));
    if (!i)
        throw std::runtime_error("no accessible interface for " + nome.toStdString());
    return i;
}

// The control named `nome` as a screen reader finds it: walking down the
// accessibility tree from `radice`, child after child; null if it is not there.
QAccessibleInterface* nelAlbero(QAccessibleInterface* radice, const QString& nome)
{
    if (radice->object() && radice->object()->objectName() == nome)
        return radice;
    for (int i = 0; i < radice->childCount(); ++i)
        if (QAccessibleInterface* trovata = nelAlbero(radice->child(i), nome))
            return trovata;
    return nullptr;
}

// The same from the window `finestra`; throws when it is not there.
QAccessibleInterface* nelAlbero(QWidget* finestra, const QString& nome)
{
    QAccessibleInterface* i = nelAlbero(QAccessible::queryAccessibleInterface(finestra), nome);
    if (!i)
        throw std::runtime_error("not in the accessibility tree: " + nome.toStdString());
    return i;
}

bool selezionata(const QObject* dove, const QString& nome)
{
    return interfaccia(dove, nome)->state().checked;
}

// The visible controls under `radice` that a screen reader would read
// without a name, or with an "&" left in it.
void senzaNome(QAccessibleInterface* radice, QStringList& difetti)
{
    static const QList<QAccessible::Role> controlli{
        QAccessible::PushButton, QAccessible::RadioButton, QAccessible::EditableText, QAccessible::PageTab,
        QAccessible::StaticText, QAccessible::Graphic,     QAccessible::Grouping,     QAccessible::Window};
    if (radice->state().invisible)
        return;
    const QString nome = radice->text(QAccessible::Name);
    const QString chi = radice->object() ? radice->object()->objectName() : QStringLiteral("(parte)");
    if (controlli.contains(radice->role()) && nome.trimmed().isEmpty())
        difetti << chi + QStringLiteral(": senza nome");
    if (nome.contains(QLatin1Char('&')))
        difetti << chi + QStringLiteral(": ") + nome;
    for (int i = 0; i < radice->childCount(); ++i)
        senzaNome(radice->child(i), difetti);
}

// Every object of the tree under `radice`, parts included, `radice` first.
QList<QAccessibleInterface*> albero(QAccessibleInterface* radice)
{
    QList<QAccessibleInterface*> tutti{radice};
    for (int i = 0; i < radice->childCount(); ++i)
        if (QAccessibleInterface* figlio = radice->child(i))
            tutti += albero(figlio);
    return tutti;
}

// Who in the tree under `radice` says it has the keyboard focus.
QStringList chiHaIlFuoco(QAccessibleInterface* radice)
{
    QStringList chi;
    for (QAccessibleInterface* i : albero(radice))
        if (i->state().focused)
            chi << (i->object() ? i->object()->objectName() : i->text(QAccessible::Name));
    return chi;
}

// Opens `box` over the main window and runs `dentro` in it: "informazioni"
// from the help picture, over the 3-band page; "avviso" (volts that do not
// read) and "rapporto" (an overflow) from "Calcola corrente risultante". The
// fields are set so that each "Calcola" button would change something.
// False when the box did not open, or not with its own title.
bool dentroIlBox(prova::Finestre& finestre, const QString& box, const std::function<void(QWidget*)>& dentro)
{
    TForm1& f = finestre.f1();
    const QStringList campi = box == QLatin1String("avviso")     ? QStringList{"x5", "2", "4"}
                              : box == QLatin1String("rapporto") ? QStringList{"1e38", "2", "0,001"}
                                                                 : QStringList{"10", "2", "4"};
    const TForm1::PaginaOhm& ohm = f.pagina3();
    ohm.volttext->setText(campi[0]);
    ohm.amperetext->setText(campi[1]);
    ohm.ohmtext->setText(campi[2]);
    if (box == QLatin1String("informazioni"))
        return prova::dentroModale(&finestre.f2(), [&] { prova::clic(trova(&f, "Image1")); },
                                   [&] { dentro(&finestre.f2()); });
    prova::apriPaginaOhm(f);
    const QString titolo = box == QLatin1String("avviso") ? QStringLiteral("Attenzione!!") : QStringLiteral("Volterna");
    bool suo = false;
    const bool aperto = prova::dentroBox([&] { prova::clic(trova(&f, "Button3")); }, [&](QMessageBox* m) {
        suo = m->windowTitle() == titolo;
        if (suo)
            dentro(m);
    });
    return aperto && suo;
}

}  // namespace

class ProveAccessibilita : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();

    // The colour cells.
    void celle_data();
    void celle();
    void nomiDiTutteLeCelle();
    void laSelezioneSegueIlClic();
    void eventiPerIlLettore();
    void azioniDelleCelle_data();
    void azioniDelleCelle();
    void fuocoDaTastiera();
    void nessunaAzioneSottoUnBox_data();
    void nessunaAzioneSottoUnBox();
    void boxDiUnAltraFinestra();
    void nullaCambiaSottoUnBox_data();
    void nullaCambiaSottoUnBox();
    void fuocoSoloSuCioCheSiVede_data();
    void fuocoSoloSuCioCheSiVede();

    // The other controls.
    void etichetteValore();
    void campi_data();
    void campi();
    void testoDalLettoreFiltrato();
    void soloCaratteriDaTastiera_data();
    void soloCaratteriDaTastiera();
    void pulsanti_data();
    void pulsanti();
    void paginaOhmPrimaDiMostrarla();
    void paginaQuattroColoriPrimaDiMostrarla();
    void figuraDiAiuto();
    void nessunControlloSenzaNome();
    void finestraPrincipaleCornice();
    void unSoloFuoco();
    void linguetteSelezionate();
    void linguettaDallElenco();
    void informazioniSenzaDecorazioni();
    void interfacceOfferte_data();
    void interfacceOfferte();
    void atSpiCornice();
    void atSpiFuocoNascosto_data();
    void atSpiFuocoNascosto();
    void atSpiUnSoloFuoco();
    void atSpiTesto_data();
    void atSpiTesto();
    void atSpiInformazioni();
    void atSpiDietroIlBox_data();
    void atSpiDietroIlBox();
    void atSpiLinguettaDallElenco();
    void atSpiMenu_data();
    void atSpiMenu();
    void atSpiAppuntiDiUnAltro_data();
    void atSpiAppuntiDiUnAltro();
    void atSpiIncollaComeCtrlV_data();
    void atSpiIncollaComeCtrlV();

private:
    // The screen reader's end of AT-SPI, where there is one.
    prova::LettoreAtSpi* lettore();
#if VOLTERNA_LETTORE_ATSPI
    std::unique_ptr<prova::LettoreAtSpi> lettore_;
#endif
};

void ProveAccessibilita::initTestCase()
{
    // The offscreen platform has no bridge to a screen reader, so Qt stays
    // inactive there and sends no events; the interfaces answer all the same.
    // Under X with an accessibility bus that has been told a screen reader is
    // on (VOLTERNA_LETTORE_SCHERMO=1), the bridge must come up.
    QAccessible::setActive(true);
    if (qEnvironmentVariableIntValue("VOLTERNA_LETTORE_SCHERMO") == 1)
        QTRY_VERIFY(QAccessible::isActive());
    QVERIFY(QAccessible::queryAccessibleInterface(qApp));
}

void ProveAccessibilita::celle_data()
{
    QTest::addColumn<QString>("cella");
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QString>("suggerimento");
    QTest::addColumn<bool>("selezionataAllAvvio");

    QTest::newRow("arancio nella prima striscia")
        << "c113" << "Colore arancio (valore 3), 1a Striscia" << "Colore arancio (valore 3)" << false;
    QTest::newRow("nero, segnato all'avvio") << "c110" << "Colore nero (vale 0), 1a Striscia" << "Colore nero (vale 0)"
                                             << true;
    QTest::newRow("nero con il segno a sinistra")
        << "c120" << "Colore nero (vale 0), 2a Striscia" << "Colore nero (vale 0)" << true;
    // The tooltip of c210 keeps its old lower-case spelling; the spoken name
    // is the colour's, the same in every band.
    QTest::newRow("c210, suggerimento minuscolo")
        << "c210" << "Colore nero (vale 0), 1a Striscia" << "colore nero (vale 0)" << true;
    QTest::newRow("grigio nel moltiplicatore")
        << "c138" << "Colore grigio (vale 8), 3a Striscia" << "Colore grigio (vale 8)" << false;
    QTest::newRow("verde nella terza striscia a 4 colori")
        << "c235" << "Colore verde (valore 5), 3a Striscia" << "Colore verde (valore 5)" << false;
    QTest::newRow("bianco nel moltiplicatore a 4 colori")
        << "c249" << "Colore bianco (vale 9), 4a Striscia" << "Colore bianco (vale 9)" << false;
}

void ProveAccessibilita::celle()
{
    QFETCH(QString, cella);
    QFETCH(QString, nome);
    QFETCH(QString, suggerimento);
    QFETCH(bool, selezionataAllAvvio);

    prova::Finestre finestre;
    TForm1& f = finestre.f1();
    QAccessibleInterface* i = interfaccia(&f, cella);
    QCOMPARE(i->role(), QAccessible::RadioButton);
    QCOMPARE(i->text(QAccessible::Name), nome);
    QCOMPARE(trova<QLabel>(&f, cella)->toolTip(), suggerimento);
    // The description does not read the tooltip out a second time.
    QVERIFY(i->text(QAccessible::Description).isEmpty());
    QVERIFY(i->state().checkable);
    QCOMPARE(i->state().checked, selezionataAllAvvio);
    QCOMPARE(trova<QLabel>(&f, cella)->text() == QLatin1String("*"), selezionataAllAvvio);
    QVERIFY(i->actionInterface());
    QVERIFY(i->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    // Inside the group box of its band.
    QCOMPARE(i->parent()->object(), trova<QLabel>(&f, cella)->parentWidget());
    QCOMPARE(i->parent()->role(), QAccessible::Grouping);
}

void ProveAccessibilita::nomiDiTutteLeCelle()
{
    // Every cell is named after its colour (capitalised even on c210, whose
    // tooltip is not) and its band, and a page never has two cells of the
    // same name.
    const struct {
        int gruppo;
        const char* striscia;
    } gruppi[] = {{11, "1a Striscia"}, {12, "2a Striscia"}, {13, "3a Striscia"}, {21, "1a Striscia"},
                  {22, "2a Striscia"}, {23, "3a Striscia"}, {24, "4a Striscia"}};
    prova::Finestre finestre;
    TForm1& f = finestre.f1();
    QStringList nomiPagina[2];
    for (const auto& g : gruppi) {
        int segnate = 0;
        for (int c = 0; c < 10; ++c) {
            const QString nome = QStringLiteral("c%1%2").arg(g.gruppo).arg(c);
            QVERIFY2(qobject_cast<const QGroupBox*>(trova(&f, nome)->parentWidget()), qPrintable(nome));
            const QString atteso = QString::fromUtf8(prova::kScalaAttesa[std::size_t(c)].suggerimento) +
                                   QStringLiteral(", ") + QString::fromUtf8(g.striscia);
            const QString letto = interfaccia(&f, nome)->text(QAccessible::Name);
            QCOMPARE(letto, atteso);
            nomiPagina[g.gruppo / 10 - 1] << letto;
            segnate += selezionata(&f, nome);
        }
        QVERIFY2(segnate == 1, qPrintable(QString::number(g.gruppo)));
    }
    for (QStringList& nomi : nomiPagina) {
        const qsizetype tutti = nomi.size();
        nomi.removeDuplicates();
        QCOMPARE(nomi.size(), tutti);
    }
}

void ProveAccessibilita::laSelezioneSegueIlClic()
{
    prova::Finestre finestre;
    TForm1& f = finestre.f1();

    prova::clic(trova(&f, "c113"));
    QVERIFY(selezionata(&f, "c113"));
    QVERIFY(!selezionata(&f, "c110"));
    // The other bands keep their cell.
    QVERIFY(selezionata(&f, "c120"));
    QVERIFY(selezionata(&f, "c130"));
    QVERIFY(selezionata(&f, "c210"));
    // The value label is read with its new text.
    QCOMPARE(interfaccia(&f, "lblvalore1")->text(QAccessible::Name), QStringLiteral("Valore 30,00 Ohm"));

    // Back to black.
    prova::clic(trova(&f, "c110"));
    QVERIFY(selezionata(&f, "c110"));
    QVERIFY(!selezionata(&f, "c113"));
    QCOMPARE(interfaccia(&f, "lblvalore1")->text(QAccessible::Name), QStringLiteral("Valore 0,00 Ohm"));
}

void ProveAccessibilita::eventiPerIlLettore()
{
    if (!QAccessible::isActive())
        QSKIP("no screen reader bridge on this platform: Qt sends no accessibility events");
    prova::Finestre finestre;
    TForm1& f = finestre.f1();
    QObject* c110 = trova(&f, "c110");
    QObject* c113 = trova(&f, "c113");
    QObject* valore = trova(&f, "lblvalore1");
    Registro registro;

    // The mark moves: both cells tell their change, once each, and no other
    // cell says anything.
    prova::clic(trova(&f, "c113"));
    QCOMPARE(registro.cambiSelezione(c113), 1);
    QCOMPARE(registro.cambiSelezione(c110), 1);
    int altri = 0;
    for (const EventoVisto& e : registro.eventi)
        altri += e.cambiaSelezione && e.oggetto != c113 && e.oggetto != c110;
    QCOMPARE(altri, 0);
    // The value label tells that its name has changed.
    QVERIFY(registro.conta(valore, QAccessible::NameChanged) >= 1);

    // A second click on the selected cell changes nothing.
    registro.svuota();
    prova::clic(trova(&f, "c113"));
    QCOMPARE(registro.cambiSelezione(c113), 0);
    QCOMPARE(registro.cambiSelezione(c110), 0);

    // Nor does the action of assistive technology on it.
    interfaccia(&f, "c113")->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCoreApplication::processEvents();
    QCOMPARE(registro.cambiSelezione(c113), 0);

    // A field tells its new text.
    prova::apriPaginaOhm(f);
    registro.svuota();
    prova::digita(trova(&f, "volttext"), QStringLiteral("5"));
    int testo = 0;
    for (const EventoVisto& e : registro.eventi)
        testo += e.oggetto == trova(&f, "volttext") &&
                 (e.tipo == QAccessible::TextInserted || e.tipo == QAccessible::TextUpdated ||
                  e.tipo == QAccessible::TextRemoved);
    QVERIFY(testo >= 1);
}

void ProveAccessibilita::azioniDelleCelle_data()
{
    QTest::addColumn<QString>("cella");
    QTest::addColumn<QString>("azione");
    QTest::addColumn<QString>("etichetta");
    QTest::addColumn<QString>("valore");

    QTest::newRow("premi l'arancio") << "c113" << QAccessibleActionInterface::pressAction() << "lblvalore1"
                                     << "Valore 30,00 Ohm";
    QTest::newRow("attiva il giallo") << "c114" << QAccessibleActionInterface::toggleAction() << "lblvalore1"
                                      << "Valore 40,00 Ohm";
    QTest::newRow("premi il marrone a 4 colori")
        << "c211" << QAccessibleActionInterface::pressAction() << "lblvalore2" << "Valore 100,00 Ohm";
    QTest::newRow("premi il bianco nel moltiplicatore a 4 colori")
        << "c249" << QAccessibleActionInterface::pressAction() << "lblvalore2" << "Valore 0,00 Ohm";
}

void ProveAccessibilita::azioniDelleCelle()
{
    QFETCH(QString, cella);
    QFETCH(QString, azione);
    QFETCH(QString, etichetta);
    QFETCH(QString, valore);

    prova::Finestre finestre;
    TForm1& f = finestre.f1();
    const int gruppo = cella.mid(1, 2).toInt();
    prova::mostraPagina(f, gruppo / 10 - 1);
    QAccessibleInterface* i = interfaccia(&f, cella);
    QAccessibleActionInterface* azioni = i->actionInterface();
    QVERIFY(azioni);
    QVERIFY(azioni->actionNames().contains(azione));

    azioni->doAction(azione);
    // The click comes from the event loop, after the caller has its answer.
    QVERIFY(!i->state().checked);
    QCoreApplication::processEvents();

    QVERIFY(i->state().checked);
    QCOMPARE(trova<QLabel>(&f, cella)->text(), QStringLiteral("*"));
    QVERIFY(!selezionata(&f, QStringLiteral("c%1").arg(gruppo) + QLatin1Char('0')));
    QCOMPARE(trova<QLabel>(&f, etichetta)->text(), valore);
    QCOMPARE(interfaccia(&f, etichetta)->text(QAccessible::Name), valore);
}

void ProveAccessibilita::fuocoDaTastiera()
{
    // Each step of the arrows reaches the reader: the focused cell with its
    // name and checked state, then the new value.
    prova::Finestre finestre;
    TForm1& f = finestre.f1();
    Registro registro;
    const auto fuoco = [] { return QAccessible::queryAccessibleInterface(QApplication::focusWidget()); };

    prova::tasto(&f, Qt::Key_Tab);
    QCOMPARE(fuoco()->role(), QAccessible::RadioButton);
    QCOMPARE(fuoco()->text(QAccessible::Name), QStringLiteral("Colore nero (vale 0), 1a Striscia"));
    QVERIFY(fuoco()->state().focused);
    QVERIFY(fuoco()->state().checked);

    for (int passo = 0; passo < 3; ++passo)
        prova::tasto(&f, Qt::Key_Right);
    registro.svuota();
    prova::tasto(&f, Qt::Key_Right);
    QObject* c113 = trova(&f, "c113");
    QObject* c114 = trova(&f, "c114");
    QCOMPARE(QApplication::focusWidget(), c114);
    QCOMPARE(fuoco()->text(QAccessible::Name), QStringLiteral("Colore giallo (valore 4), 1a Striscia"));
    QVERIFY(fuoco()->state().focused);
    QVERIFY(fuoco()->state().checked);
    QVERIFY(fuoco()->state().focusable);
    QVERIFY(!interfaccia(&f, "c113")->state().checked);
    QVERIFY(!interfaccia(&f, "c113")->state().focusable);
    QCOMPARE(interfaccia(&f, "lblvalore1")->text(QAccessible::Name), QStringLiteral("Valore 40,00 Ohm"));

    if (!QAccessible::isActive())
        return;  // no bridge on this platform: Qt sends no events
    // The bridge hears the cells change state, the focus arrive on the new
    // one once it is checked, and the value label change its name.
    const auto primo = [&](const QObject* oggetto, QAccessible::Event tipo, bool selezione = false) {
        for (qsizetype i = 0; i < registro.eventi.size(); ++i) {
            const EventoVisto& e = registro.eventi[i];
            if (e.oggetto == oggetto && e.tipo == tipo && (!selezione || e.cambiaSelezione))
                return i;
        }
        return qsizetype(-1);
    };
    QCOMPARE(registro.cambiSelezione(c113), 1);
    QCOMPARE(registro.cambiSelezione(c114), 1);
    const qsizetype selezionata = primo(c114, QAccessible::StateChanged, true);
    const qsizetype fuocoArrivato = primo(c114, QAccessible::Focus);
    const qsizetype nuovoValore = primo(trova(&f, "lblvalore1"), QAccessible::NameChanged);
    QVERIFY(selezionata >= 0);
    QVERIFY(fuocoArrivato > selezionata);
    QVERIFY(nuovoValore > selezionata);
}


void ProveAccessibilita::nessunaAzioneSottoUnBox_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("controllo");
    QTest::addColumn<QString>("azione");

    const QString premi = QAccessibleActionInterface::pressAction();
    const QString attiva = QAccessibleActionInterface::toggleAction();
    for (const char* box : {"informazioni", "avviso", "rapporto"}) {
        QTest::addRow("%s: premi una cella", box) << box << "c113" << premi;
        QTest::addRow("%s: premi la figura di aiuto", box) << box << "Image1" << premi;
        QTest::addRow("%s: premi Calcola tensione", box) << box << "Button2" << premi;
    }
    QTest::newRow("informazioni: attiva una cella") << "informazioni" << "c114" << attiva;
    QTest::newRow("informazioni: premi una cella a 4 colori") << "informazioni" << "c249" << premi;
    QTest::newRow("informazioni: premi Calcola resistenza") << "informazioni" << "Button4" << premi;
}

void ProveAccessibilita::nessunaAzioneSottoUnBox()
{
    // While a modal box is open, the screen reader's press on a control of
    // the main window does nothing, as a click there does nothing.
    QFETCH(QString, box);
    QFETCH(QString, controllo);
    QFETCH(QString, azione);

    prova::Finestre finestre;
    TForm1& f = finestre.f1();
    QStringList prima;
    QTest::failOnWarning("QDialog::exec: Recursive call detected");

    bool aperto = false, resta = false, informazioniAperte = false;
    QStringList durante;
    const auto dentro = [&](QWidget* modale) {
        aperto = true;
        prima = prova::statoPrincipale(f);
        // Should the press open the about box over the box, it is noted and
        // closed again, so that the test fails instead of waiting for ever.
        QTimer guardia;
        QObject::connect(&guardia, &QTimer::timeout, [&] {
            if (modale != &finestre.f2() && finestre.f2().isVisible()) {
                informazioniAperte = true;
                finestre.f2().close();
            }
        });
        guardia.start(10);
        QAccessibleInterface* i = interfaccia(&f, controllo);
        QVERIFY(i->actionInterface());
        i->actionInterface()->doAction(azione);
        QVERIFY(prova::dopoLeRichiesteInCorso());
        resta = QApplication::activeModalWidget() == modale && modale->isVisible();
        durante = prova::statoPrincipale(f);
    };
    QVERIFY(dentroIlBox(finestre, box, dentro));
    QVERIFY(aperto);
    QVERIFY(resta);
    QVERIFY(!informazioniAperte);
    QCOMPARE(durante, prima);
    // Nothing was left to happen once the box has closed.
    QVERIFY(prova::dopoLeRichiesteInCorso());
    QVERIFY(!finestre.f2().isVisible());
    QCOMPARE(prova::statoPrincipale(f), prima);
}

void ProveAccessibilita::boxDiUnAltraFinestra()
{
    // A box modal to another window holds only that window: the screen
    // reader still operates the main window.
    prova::Finestre finestre;
    TForm1& f = finestre.f1();
    QWidget altra;
    altra.resize(100, 100);
    altra.show();
    QDialog box(&altra);
    box.setWindowModality(Qt::WindowModal);
    box.open();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    QCOMPARE(QApplication::activeModalWidget(), &box);

    interfaccia(&f, "c113")->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QTRY_COMPARE(trova<QLabel>(&f, "lblvalore1")->text(), QStringLiteral("Valore 30,00 Ohm"));
    prova::apriPaginaOhm(f);
    trova<QLineEdit>(&f, "amperetext")->setText(QStringLiteral("2"));
    trova<QLineEdit>(&f, "ohmtext")->setText(QStringLiteral("4"));
    interfaccia(&f, "Button2")->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QTRY_COMPARE(trova<QLineEdit>(&f, "volttext")->text(), QStringLiteral("8,00"));
    box.close();
}

void ProveAccessibilita::nullaCambiaSottoUnBox_data()
{
    QTest::addColumn<QString>("box");
    QTest::addColumn<QString>("richiesta");

    for (const char* box : {"informazioni", "avviso", "rapporto"})
        for (const char* richiesta : {"linguetta", "elenco", "inserisci", "cancella", "sostituisci", "valore",
                                      "cursore", "selezione", "pulsante", "incolla"})
            QTest::addRow("%s: %s", box, richiesta) << box << richiesta;
}

void ProveAccessibilita::nullaCambiaSottoUnBox()
{
    // Whatever the screen reader asks of the main window's tabs, fields and
    // buttons while a modal box holds it, nothing there changes, nor does
    // the clipboard. "Paste" is asked as Qt's bridge to AT-SPI does it: it
    // reads the clipboard and inserts the text. Its "copy" and "cut" write
    // the clipboard past any description: they are refused on the bus
    // (atSpiDietroIlBox, atSpiAppuntiDiUnAltro).
    QFETCH(QString, box);
    QFETCH(QString, richiesta);
#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
    if (richiesta == QLatin1String("elenco"))
        QSKIP("Qt's tab bar offers its tabs as a selection list from Qt 6.5");
#endif

    prova::Finestre finestre;
    TForm1& f = finestre.f1();
    QStringList prima, durante;
    QString appuntiDurante;
    bool resta = false;
    QClipboard* appunti = QApplication::clipboard();
    appunti->setText(QStringLiteral("CLIP"));
    const auto dentro = [&](QWidget* modale) {
        prima = prova::statoPrincipale(f);
        QAccessibleInterface* campo = interfaccia(&f, "volttext");
        if (richiesta == QLatin1String("linguetta")) {
            QAccessibleInterface* linguette = QAccessible::queryAccessibleInterface(f.PageControl1->tabBar());
            QVERIFY(linguette->childCount() >= 3);
            const int altra = f.PageControl1->currentIndex() == 2 ? 0 : 2;
            QAccessibleInterface* linguetta = linguette->child(altra);
            QCOMPARE(linguetta->role(), QAccessible::PageTab);
            QCOMPARE(linguetta->text(QAccessible::Name), f.PageControl1->tabText(altra));
            QCOMPARE(linguette->indexOfChild(linguetta), altra);
            QVERIFY(linguetta->actionInterface());
            linguetta->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        } else if (richiesta == QLatin1String("elenco")) {
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
            QAccessibleInterface* linguette = QAccessible::queryAccessibleInterface(f.PageControl1->tabBar());
            QAccessibleSelectionInterface* elenco = linguette->selectionInterface();
            QVERIFY(elenco);
            QVERIFY(!elenco->select(linguette->child(f.PageControl1->currentIndex() == 2 ? 0 : 2)));
#endif
        } else if (richiesta == QLatin1String("inserisci")) {
            if (QAccessibleEditableTextInterface* e = campo->editableTextInterface())
                e->insertText(0, QStringLiteral("-abc.0"));
        } else if (richiesta == QLatin1String("cancella")) {
            if (QAccessibleEditableTextInterface* e = campo->editableTextInterface())
                e->deleteText(0, 1);
        } else if (richiesta == QLatin1String("sostituisci")) {
            if (QAccessibleEditableTextInterface* e = campo->editableTextInterface())
                e->replaceText(0, 1, QStringLiteral("7"));
        } else if (richiesta == QLatin1String("valore")) {
            campo->setText(QAccessible::Value, QStringLiteral("9"));
        } else if (richiesta == QLatin1String("cursore")) {
            campo->textInterface()->setCursorPosition(0);
        } else if (richiesta == QLatin1String("selezione")) {
            campo->textInterface()->setSelection(0, 0, 1);
        } else if (richiesta == QLatin1String("incolla")) {
            campo->editableTextInterface()->insertText(0, appunti->text());
        } else {
            interfaccia(&f, "Button2")->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
        }
        QVERIFY(prova::dopoLeRichiesteInCorso());
        resta = QApplication::activeModalWidget() == modale && modale->isVisible();
        durante = prova::statoPrincipale(f);
        appuntiDurante = appunti->text();
    };
    QVERIFY(dentroIlBox(finestre, box, dentro));
    QVERIFY(resta);
    QCOMPARE(durante, prima);
    QCOMPARE(appuntiDurante, QStringLiteral("CLIP"));
    QVERIFY(prova::dopoLeRichiesteInCorso());
    QCOMPARE(prova::statoPrincipale(f), prima);
    QCOMPARE(appunti->text(), QStringLiteral("CLIP"));
}

void ProveAccessibilita::fuocoSoloSuCioCheSiVede_data()
{
    QTest::addColumn<QString>("controllo");
    QTest::addColumn<int>("pagina");
    QTest::addColumn<QList<int>>("tasti");
    QTest::addColumn<QString>("dove");  // what the keys would change
    QTest::addColumn<QString>("atteso");
    QTest::addColumn<QString>("riceve");  // who has the focus once it is granted

    QTest::newRow("cella segnata della pagina a 4 colori")
        << "c210" << 1 << QList<int>{Qt::Key_Right, Qt::Key_Right, Qt::Key_Down} << "lblvalore2"
        << "Valore 0,00 Ohm" << "c210";
    // An unmarked cell passes the focus on to the marked one.
    QTest::newRow("cella non segnata della pagina a 4 colori")
        << "c215" << 1 << QList<int>{Qt::Key_End} << "lblvalore2" << "Valore 0,00 Ohm" << "c210";
    QTest::newRow("campo Ohm") << "ohmtext" << 2 << QList<int>{Qt::Key_Backspace, Qt::Key_4, Qt::Key_2}
                               << "ohmtext" << "0" << "ohmtext";
}

void ProveAccessibilita::fuocoSoloSuCioCheSiVede()
{
    // A control on a page behind another takes no focus from the screen
    // reader: it offers no "set focus", refuses it when asked all the same,
    // and says it is neither shown nor focusable. Shown, it takes the focus.
    QFETCH(QString, controllo);
    QFETCH(int, pagina);
    QFETCH(QList<int>, tasti);
    QFETCH(QString, dove);
    QFETCH(QString, atteso);
    QFETCH(QString, riceve);

    prova::Finestre finestre;
    TForm1& f = finestre.f1();
    QCOMPARE(f.PageControl1->currentIndex(), 0);
    // The focus on the first band of the 3-band page, in view.
    prova::tasto(&f, Qt::Key_Tab);
    QWidget* fuocoPrima = QApplication::focusWidget();
    QCOMPARE(fuocoPrima, trova(&f, "c110"));
    const auto testoDi = [&] {
        QWidget* w = trova(&f, dove);
        return qobject_cast<QLineEdit*>(w) ? static_cast<QLineEdit*>(w)->text() : static_cast<QLabel*>(w)->text();
    };

    QAccessibleInterface* i = nelAlbero(&f, controllo);
    QVERIFY(i->state().invisible);
    QVERIFY(!i->state().focusable);
    QVERIFY(!i->actionInterface()->actionNames().contains(QAccessibleActionInterface::setFocusAction()));
    i->actionInterface()->doAction(QAccessibleActionInterface::setFocusAction());
    QCoreApplication::processEvents();
    QCOMPARE(QApplication::focusWidget(), fuocoPrima);
    for (int t : tasti)
        prova::tasto(&f, Qt::Key(t));
    QCOMPARE(testoDi(), atteso);
    QCOMPARE(f.PageControl1->currentIndex(), 0);

    // In view, the same request is granted, and offered where the control
    // says it can take the focus.
    prova::mostraPagina(f, pagina);
    QVERIFY(!i->state().invisible);
    QCOMPARE(i->actionInterface()->actionNames().contains(QAccessibleActionInterface::setFocusAction()),
             bool(i->state().focusable));
    i->actionInterface()->doAction(QAccessibleActionInterface::setFocusAction());
    QCoreApplication::processEvents();
    QCOMPARE(QApplication::focusWidget(), trova(&f, riceve));
}

void ProveAccessibilita::etichetteValore()
{
    prova::Finestre finestre;
    TForm1& f = finestre.f1();
    for (const char* nome : {"lblvalore1", "lblvalore2"}) {
        QAccessibleInterface* i = interfaccia(&f, nome);
        QCOMPARE(i->role(), QAccessible::StaticText);
        QCOMPARE(i->text(QAccessible::Name), QStringLiteral("Valore 0,00 Ohm"));
    }
    for (const char* cella : {"c114", "c127", "c132"})
        prova::clic(trova(&f, cella));
    QCOMPARE(interfaccia(&f, "lblvalore1")->text(QAccessible::Name), QStringLiteral("Valore 4,70 Kohm"));
    QCOMPARE(interfaccia(&f, "lblvalore2")->text(QAccessible::Name), QStringLiteral("Valore 0,00 Ohm"));
}

void ProveAccessibilita::campi_data()
{
    QTest::addColumn<QString>("campo");
    QTest::addColumn<QString>("didascalia");
    QTest::addColumn<QString>("nome");
    QTest::newRow("volt") << "volttext" << "StaticText1" << "Volt";
    QTest::newRow("ampere") << "amperetext" << "Label1" << "Ampere";
    QTest::newRow("ohm") << "ohmtext" << "Label2" << "Ohm";
}

void ProveAccessibilita::campi()
{
    QFETCH(QString, campo);
    QFETCH(QString, didascalia);
    QFETCH(QString, nome);

    prova::Finestre finestre;
    TForm1& f = finestre.f1();
    prova::apriPaginaOhm(f);
    QAccessibleInterface* i = interfaccia(&f, campo);
    QCOMPARE(i->role(), QAccessible::EditableText);
    QCOMPARE(i->text(QAccessible::Name), nome);
    QCOMPARE(i->text(QAccessible::Value), QStringLiteral("0"));
    // Named by the caption beside it, which says so too.
    const auto etichette = i->relations(QAccessible::Label);
    QCOMPARE(etichette.size(), 1);
    QCOMPARE(etichette.first().first->object(), trova(&f, didascalia));
    const auto etichettati = interfaccia(&f, didascalia)->relations(QAccessible::Labelled);
    QCOMPARE(etichettati.size(), 1);
    QCOMPARE(etichettati.first().first->object(), trova(&f, campo));

    // The value follows what is typed, filter included.
    prova::digita(trova(&f, campo), QStringLiteral("12.5"));
    QCOMPARE(i->text(QAccessible::Value), QStringLiteral("12,5"));
    QAccessibleTextInterface* testo = i->textInterface();
    QVERIFY(testo);
    QCOMPARE(testo->text(0, testo->characterCount()), QStringLiteral("12,5"));
    QCOMPARE(i->text(QAccessible::Name), nome);
}

void ProveAccessibilita::testoDalLettoreFiltrato()
{
    // Text the screen reader writes into a field counts as typed: it passes
    // the same filter as the keys.
    prova::Finestre finestre;
    TForm1& f = finestre.f1();
    QLineEdit* volt = prova::apriPaginaOhm(f).volt;
    QAccessibleInterface* campo = interfaccia(&f, "volttext");
    QAccessibleEditableTextInterface* modifica = campo->editableTextInterface();
    QVERIFY(modifica);
    modifica->insertText(1, QStringLiteral("-abc.5"));
    QCOMPARE(volt->text(), QStringLiteral("0,5"));
    modifica->replaceText(0, 1, QStringLiteral("+12.x"));
    QCOMPARE(volt->text(), QStringLiteral("12,,5"));
    modifica->deleteText(2, 3);
    QCOMPARE(volt->text(), QStringLiteral("12,5"));
    campo->setText(QAccessible::Value, QStringLiteral("-3 V"));
    QCOMPARE(volt->text(), QStringLiteral("3"));
    QCOMPARE(campo->text(QAccessible::Value), QStringLiteral("3"));
}

void ProveAccessibilita::soloCaratteriDaTastiera_data()
{
    QTest::addColumn<QString>("strada");
    QTest::addColumn<QString>("prima");
    QTest::addColumn<QString>("scritto");
    QTest::addColumn<QString>("dopo");

    // A Backspace that arrives as text is a character, not an edit.
    QTest::newRow("lettore: inserisci con Backspace") << "inserisci" << "12" << "3\b4" << "1234";
    QTest::newRow("lettore: contenuto con Backspace") << "contenuto" << "0" << "1\b" << "1";
    QTest::newRow("lettore: valore con Tab, Backspace, a capo, Escape, Delete")
        << "valore" << "0" << "1\t2\b\r\n\x1b\x7f" << "12";
    QTest::newRow("lettore: sostituisci con un nul") << "sostituisci" << "15" << QString(QChar(0)) + "7" << "75";
    QTest::newRow("metodo di input: composto con Backspace") << "composizione" << "1" << "\b2" << "12";
    QTest::newRow("metodo di input: segni, lettere e separatore")
        << "composizione" << "" << "-1a.5\u00a0+" << "1,5";
}

void ProveAccessibilita::soloCaratteriDaTastiera()
{
    // Text that reaches a field as text, from a screen reader or an input
    // method, inserts only what a key could type: digits and the decimal
    // separator.
    QFETCH(QString, strada);
    QFETCH(QString, prima);
    QFETCH(QString, scritto);
    QFETCH(QString, dopo);

    prova::Finestre finestre;
    TForm1& f = finestre.f1();
    QLineEdit* ohm = prova::apriPaginaOhm(f).ohm;
    ohm->setText(prima);
    QAccessibleInterface* campo = interfaccia(&f, "ohmtext");
    if (strada == QLatin1String("inserisci")) {
        campo->editableTextInterface()->insertText(int(prima.size()), scritto);
    } else if (strada == QLatin1String("contenuto")) {
        // What AT-SPI's "set text contents" asks of the field.
        campo->editableTextInterface()->replaceText(0, campo->textInterface()->characterCount(), scritto);
    } else if (strada == QLatin1String("sostituisci")) {
        campo->editableTextInterface()->replaceText(0, 1, scritto);
    } else if (strada == QLatin1String("valore")) {
        campo->setText(QAccessible::Value, scritto);
    } else {
        ohm->setFocus();
        ohm->setCursorPosition(int(prima.size()));
        QInputMethodEvent composto;
        composto.setCommitString(scritto);
        QCoreApplication::sendEvent(ohm, &composto);
    }
    QCOMPARE(ohm->text(), dopo);
}

void ProveAccessibilita::pulsanti_data()
{
    QTest::addColumn<bool>("informazioni");
    QTest::addColumn<QString>("pulsante");
    QTest::addColumn<QString>("nome");
    QTest::addColumn<QString>("scorciatoia");
    QTest::newRow("esci") << false << "Button1" << "Esci" << "";
    QTest::newRow("tensione") << false << "Button2" << "Calcola tensione necessaria" << "Alt+C";
    QTest::newRow("corrente") << false << "Button3" << "Calcola corrente risultante" << "Alt+a";
    QTest::newRow("resistenza") << false << "Button4" << "Calcola resistenza necessaria" << "Alt+l";
    // The default button of the about box.
    QTest::newRow("OK delle informazioni") << true << "Button1" << "OK" << "Invio";  // Qt names the key in Italian
}

void ProveAccessibilita::pulsanti()
{
    QFETCH(bool, informazioni);
    QFETCH(QString, pulsante);
    QFETCH(QString, nome);
    QFETCH(QString, scorciatoia);

    prova::Finestre finestre;
    QWidget* finestra = informazioni ? static_cast<QWidget*>(&finestre.f2()) : &finestre.f1();
    QAccessibleInterface* i = nelAlbero(finestra, pulsante);
    QCOMPARE(i->role(), QAccessible::PushButton);
    // The caption without the "&" that marks its access key.
    QCOMPARE(i->text(QAccessible::Name), nome);
    QCOMPARE(i->text(QAccessible::Accelerator), scorciatoia);
}

void ProveAccessibilita::paginaOhmPrimaDiMostrarla()
{
    // A screen reader reads "Legge di Ohm" whole while the first page is in
    // front: its captions, its fields with their values, its buttons with
    // their access keys.
    prova::Finestre finestre;
    TForm1& f = finestre.f1();
    QAccessibleInterface* pagina = nelAlbero(&f, QStringLiteral("TabSheet3"));
    QCOMPARE(pagina->text(QAccessible::Name), QStringLiteral("Legge di Ohm"));
    QVERIFY(pagina->state().invisible);
    QCOMPARE(pagina->childCount(), 9);

    struct Atteso {
        const char* nome;
        QAccessible::Role ruolo;
        const char* testo;
        const char* valore;
        const char* scorciatoia;
    };
    const Atteso attesi[] = {
        {"StaticText1", QAccessible::StaticText, "Volt", "", ""},
        {"Label1", QAccessible::StaticText, "Ampere", "", ""},
        {"Label2", QAccessible::StaticText, "Ohm", "", ""},
        {"volttext", QAccessible::EditableText, "Volt", "0", ""},
        {"amperetext", QAccessible::EditableText, "Ampere", "0", ""},
        {"ohmtext", QAccessible::EditableText, "Ohm", "0", ""},
        {"Button2", QAccessible::PushButton, "Calcola tensione necessaria", "", "Alt+C"},
        {"Button3", QAccessible::PushButton, "Calcola corrente risultante", "", "Alt+a"},
        {"Button4", QAccessible::PushButton, "Calcola resistenza necessaria", "", "Alt+l"},
    };
    for (const Atteso& a : attesi) {
        QAccessibleInterface* i = nelAlbero(pagina, QString::fromLatin1(a.nome));
        QVERIFY2(i, a.nome);
        QCOMPARE(i->parent()->object(), pagina->object());
        QCOMPARE(i->role(), a.ruolo);
        QCOMPARE(i->text(QAccessible::Name), QString::fromUtf8(a.testo));
        if (a.ruolo == QAccessible::EditableText)
            QCOMPARE(i->text(QAccessible::Value), QString::fromUtf8(a.valore));
        QCOMPARE(i->text(QAccessible::Accelerator), QString::fromUtf8(a.scorciatoia));
        QVERIFY2(i->state().invisible, a.nome);
    }
    QCOMPARE(f.PageControl1->currentIndex(), 0);

    // Shown afterwards, the page is the one the screen reader has read.
    prova::apriPaginaOhm(f);
    QCOMPARE(nelAlbero(&f, QStringLiteral("volttext"))->object(), f.pagina3().volttext);
    QVERIFY(!nelAlbero(&f, QStringLiteral("volttext"))->state().invisible);
}

void ProveAccessibilita::paginaQuattroColoriPrimaDiMostrarla()
{
    // A screen reader reads "Resistenza a 4 colori" whole while the first page
    // is in front, as the first activation left it: the value, the legend,
    // the four band groups with their cells, the first colour of each marked.
    prova::Finestre finestre;
    TForm1& f = finestre.f1();
    QAccessibleInterface* pagina = nelAlbero(&f, QStringLiteral("TabSheet2"));
    QCOMPARE(pagina->text(QAccessible::Name), QStringLiteral("Resistenza a 4 colori"));
    QVERIFY(pagina->state().invisible);
    QCOMPARE(nelAlbero(pagina, QStringLiteral("lblvalore2"))->text(QAccessible::Name),
             QStringLiteral("Valore 0,00 Ohm"));
    QCOMPARE(nelAlbero(pagina, QStringLiteral("lbltolleranza2"))->text(QAccessible::Name),
             QStringLiteral("Tolleranza:\nMarrone: 1%\nRosso: 2%\nVerde: 5%"));
    QStringList celle, segnate;
    for (QAccessibleInterface* i : albero(QAccessible::queryAccessibleInterface(&f)))
        if (i->object() && i->object()->objectName().startsWith(QLatin1Char('c')) && i->role() == QAccessible::RadioButton) {
            celle << i->object()->objectName();
            if (i->state().checked)
                segnate << i->object()->objectName();
        }
    QCOMPARE(celle.size(), 70);
    QCOMPARE(segnate, (QStringList{"c110", "c120", "c130", "c210", "c220", "c230", "c240"}));
    QCOMPARE(f.PageControl1->currentIndex(), 0);

    // Shown afterwards, the page is the one the screen reader has read.
    QObject* letta = nelAlbero(&f, QStringLiteral("c245"))->object();
    prova::mostraPagina(f, 1);
    QCOMPARE(prova::cella(f, 24, 5), letta);
    QVERIFY(!nelAlbero(&f, QStringLiteral("c245"))->state().invisible);
}

void ProveAccessibilita::figuraDiAiuto()
{
    prova::Finestre finestre;
    TForm1& f = finestre.f1();
    QAccessibleInterface* i = interfaccia(&f, "Image1");
    QCOMPARE(i->role(), QAccessible::Button);
    QCOMPARE(i->text(QAccessible::Name), QStringLiteral("Aiutooo!"));
    QVERIFY(!i->text(QAccessible::Description).isEmpty());
    QVERIFY(i->text(QAccessible::Description) != i->text(QAccessible::Name));
    QAccessibleActionInterface* azioni = i->actionInterface();
    QVERIFY(azioni);
    QCOMPARE(azioni->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});

    // Pressing it opens the about box, modal; the call itself returns first.
    bool apertaSubito = true, aperta = false;
    QVERIFY(prova::dentroModale(
        &finestre.f2(),
        [&] {
            azioni->doAction(QAccessibleActionInterface::pressAction());
            apertaSubito = finestre.f2().isVisible();
            QCoreApplication::processEvents();
        },
        [&] { aperta = finestre.f2().isVisible(); }));
    QVERIFY(!apertaSubito);
    QVERIFY(aperta);
    QVERIFY(!finestre.f2().isVisible());
}

void ProveAccessibilita::nessunControlloSenzaNome()
{
    prova::Finestre finestre;
    TForm1& f = finestre.f1();
    QAccessibleInterface* radice = QAccessible::queryAccessibleInterface(&f);
    QCOMPARE(radice->text(QAccessible::Name), QStringLiteral("Volterna facile"));
    for (int pagina = 0; pagina < 3; ++pagina) {
        prova::mostraPagina(f, pagina);
        QStringList difetti;
        senzaNome(radice, difetti);
        QVERIFY2(difetti.isEmpty(), qPrintable(difetti.join(QStringLiteral("; "))));
        // The page itself is named after its tab.
        const char* const linguette[] = {"Resistenza a 3 colori", "Resistenza a 4 colori", "Legge di Ohm"};
        QCOMPARE(interfaccia(&f, QStringLiteral("TabSheet%1").arg(pagina + 1))->text(QAccessible::Name),
                 QString::fromUtf8(linguette[pagina]));
    }
}

void ProveAccessibilita::finestraPrincipaleCornice()
{
    // A screen reader announces the main window as a frame with its title.
    prova::Finestre finestre;
    QAccessibleInterface* finestra = QAccessible::queryAccessibleInterface(&finestre.f1());
    QCOMPARE(finestra->role(), QAccessible::Window);
    QCOMPARE(finestra->text(QAccessible::Name), QStringLiteral("Volterna facile"));
    QCOMPARE(QAccessible::queryAccessibleInterface(&finestre.f2())->role(), QAccessible::Dialog);
}

void ProveAccessibilita::unSoloFuoco()
{
    // Only the object that has the keyboard focus says "focused": not the
    // tab widget that passes its focus on to the tab bar, not the current
    // tab while a field has the focus, not the cells that pass theirs on to
    // the marked one.
    prova::Finestre finestre;
    TForm1& f = finestre.f1();
    QAccessibleInterface* finestra = QAccessible::queryAccessibleInterface(&f);

    prova::tasto(&f, Qt::Key_Tab);
    QCOMPARE(chiHaIlFuoco(finestra), QStringList{"c110"});

    prova::apriPaginaOhm(f);
    trova(&f, "amperetext")->setFocus();
    QCOMPARE(chiHaIlFuoco(finestra), QStringList{"amperetext"});

    // On the tab bar, the focus is its current tab's.
    f.PageControl1->tabBar()->setFocus();
    QCOMPARE(chiHaIlFuoco(finestra), QStringList{"Legge di Ohm"});
}

void ProveAccessibilita::linguetteSelezionate()
{
    // The tabs are selectable, and the current one says it is selected.
    prova::Finestre finestre;
    TForm1& f = finestre.f1();
    QAccessibleInterface* linguette = QAccessible::queryAccessibleInterface(f.PageControl1->tabBar());
    // The three tabs, then the tab bar's scroll buttons (hidden).
    QVERIFY(linguette->childCount() >= 3);
    for (int corrente = 0; corrente < 3; ++corrente) {
        prova::mostraPagina(f, corrente);
        for (int i = 0; i < 3; ++i) {
            QAccessibleInterface* linguetta = linguette->child(i);
            QCOMPARE(linguetta->role(), QAccessible::PageTab);
            QVERIFY(linguetta->state().selectable);
            QCOMPARE(bool(linguetta->state().selected), i == corrente);
        }
    }
}

void ProveAccessibilita::linguettaDallElenco()
{
    // The tab list offers its tabs as a selection: choosing one there brings
    // its page forward, and the list then names it as the one selected.
#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
    QSKIP("Qt's tab bar offers its tabs as a selection list from Qt 6.5");
#else
    prova::Finestre finestre;
    TForm1& f = finestre.f1();
    QAccessibleInterface* linguette = QAccessible::queryAccessibleInterface(f.PageControl1->tabBar());
    QAccessibleSelectionInterface* elenco = linguette->selectionInterface();
    QVERIFY(elenco);
    for (int pagina : {2, 1, 0}) {
        QAccessibleInterface* linguetta = linguette->child(pagina);
        QVERIFY(elenco->select(linguetta));
        QCOMPARE(f.PageControl1->currentIndex(), pagina);
        QVERIFY(f.PageControl1->widget(pagina)->isVisible());
        QCOMPARE(elenco->selectedItemCount(), 1);
        QCOMPARE(elenco->selectedItems(), QList<QAccessibleInterface*>{linguetta});
        QCOMPARE(elenco->selectedItem(0), linguetta);
        QVERIFY(elenco->isSelected(linguetta));
        QVERIFY(!elenco->isSelected(linguette->child((pagina + 1) % 3)));
        QVERIFY(linguetta->state().selected);
    }
#endif
}

void ProveAccessibilita::informazioniSenzaDecorazioni()
{
    // The about box shows a screen reader its credits and "OK": the
    // fuchsia frame and the empty strip are decoration, left out.
    prova::Finestre finestre;
    QAccessibleInterface* box = QAccessible::queryAccessibleInterface(&finestre.f2());
    QStringList visti;
    for (int i = 0; i < box->childCount(); ++i) {
        QAccessibleInterface* figlio = box->child(i);
        QCOMPARE(box->indexOfChild(figlio), i);
        QCOMPARE(figlio->parent()->object(), &finestre.f2());
        visti << figlio->object()->objectName() + QLatin1Char('=') + figlio->text(QAccessible::Name);
    }
    QCOMPARE(visti, (QStringList{"Label1=Da un'idea del mio amico Zelfo, detto 'brivolo'.", "Button1=OK"}));
    // A point on the frame finds the box, not the frame.
    const QRect cornice = finestre.f2().Shape1->geometry();
    const QPoint suCornice = finestre.f2().mapToGlobal(cornice.center());
    QCOMPARE(box->childAt(suCornice.x(), suCornice.y()), nullptr);
    QStringList difetti;
    senzaNome(box, difetti);
    QVERIFY2(difetti.isEmpty(), qPrintable(difetti.join(QStringLiteral("; "))));
}

void ProveAccessibilita::interfacceOfferte_data()
{
    // The interface types each kind of control offers a screen reader, as
    // the guard knows them. A type not listed here passes the guard
    // unchecked (accesso/RichiesteDelLettore.h): a Qt version that offers a new one
    // fails this test until the guard has been taught it.
    QTest::addColumn<QString>("controllo");
    QTest::addColumn<QList<int>>("tipi");

    const int azione = QAccessible::ActionInterface;
    const int testo = QAccessible::TextInterface;
    const int modificabile = QAccessible::EditableTextInterface;
    const int immagine = QAccessible::ImageInterface;
    QTest::newRow("finestra") << "Form1" << QList<int>{azione};
    QTest::newRow("cella") << "c113" << QList<int>{azione};
    QTest::newRow("figura di aiuto") << "Image1" << QList<int>{azione};
    QTest::newRow("forma") << "Shape1" << QList<int>{azione};
    QTest::newRow("etichetta") << "lblvalore1" << QList<int>{azione, immagine};
    QTest::newRow("gruppo") << "GroupBox1" << QList<int>{azione};
    QTest::newRow("schede") << "PageControl1" << QList<int>{azione};
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    // The tabs as a list to choose from.
    QTest::newRow("linguette") << "linguette" << QList<int>{azione, int(QAccessible::SelectionInterface)};
#else
    QTest::newRow("linguette") << "linguette" << QList<int>{azione};
#endif
    QTest::newRow("una linguetta") << "linguetta" << QList<int>{azione};
    QTest::newRow("pagina") << "TabSheet1" << QList<int>{azione};
    QTest::newRow("campo") << "volttext" << QList<int>{testo, modificabile, azione};
    QTest::newRow("pulsante") << "Button2" << QList<int>{azione};
    QTest::newRow("informazioni") << "Form2" << QList<int>{azione};
}

void ProveAccessibilita::interfacceOfferte()
{
    QFETCH(QString, controllo);
    QFETCH(QList<int>, tipi);

    prova::Finestre finestre;
    TForm1& f = finestre.f1();
    QAccessibleInterface* i = nullptr;
    if (controllo == QLatin1String("Form1"))
        i = QAccessible::queryAccessibleInterface(&f);
    else if (controllo == QLatin1String("Form2"))
        i = QAccessible::queryAccessibleInterface(&finestre.f2());
    else if (controllo == QLatin1String("linguette"))
        i = QAccessible::queryAccessibleInterface(f.PageControl1->tabBar());
    else if (controllo == QLatin1String("linguetta"))
        i = QAccessible::queryAccessibleInterface(f.PageControl1->tabBar())->child(0);
    else
        i = nelAlbero(&f, controllo);
    QVERIFY(i);
    // Every value the type could take, beyond those Qt 6.4 knows, in order.
    QList<int> offerti;
    for (int tipo = 0; tipo < 64; ++tipo)
        if (i->interface_cast(QAccessible::InterfaceType(tipo)))
            offerti << tipo;
    QCOMPARE(offerti, tipi);
}

// What a screen reader reads and asks over AT-SPI, through Qt's bridge: the
// tests below skip where there is none (offscreen, Windows).

prova::LettoreAtSpi* ProveAccessibilita::lettore()
{
#if VOLTERNA_LETTORE_ATSPI
    if (!lettore_ && QAccessible::isActive() && qEnvironmentVariableIntValue("VOLTERNA_LETTORE_SCHERMO") == 1)
        lettore_ = std::make_unique<prova::LettoreAtSpi>();
    return lettore_.get();
#else
    return nullptr;
#endif
}

#if VOLTERNA_LETTORE_ATSPI
#define LETTORE()                                                                                     \
    prova::LettoreAtSpi* lettoreAtSpi = lettore();                                                  \
    if (!lettoreAtSpi)                                                                              \
        QSKIP("no screen reader reported on an accessibility bus (con-lettore-schermo.sh)");         \
    QVERIFY2(lettoreAtSpi->errore().isEmpty(), qPrintable(lettoreAtSpi->errore()));                  \
    prova::LettoreAtSpi& lettore = *lettoreAtSpi
#else
#define LETTORE() QSKIP("AT-SPI is a Linux bus")
#endif

namespace {

#if VOLTERNA_LETTORE_ATSPI
QString percorso(QObject* oggetto)
{
    return prova::LettoreAtSpi::percorso(QAccessible::queryAccessibleInterface(oggetto));
}
#endif

}  // namespace

void ProveAccessibilita::atSpiCornice()
{
    LETTORE();
#if VOLTERNA_LETTORE_ATSPI
    prova::Finestre finestre;
    const QString finestra = percorso(&finestre.f1());
    QCOMPARE(lettore.ruolo(finestra), QStringLiteral("frame"));
    QCOMPARE(lettore.nome(finestra), QStringLiteral("Volterna facile"));
    // The application above it goes by the program's name, not the
    // desktop's id.
    const QString applicazione = percorso(QCoreApplication::instance());
    QCOMPARE(lettore.ruolo(applicazione), QStringLiteral("application"));
    QCOMPARE(lettore.nome(applicazione), QStringLiteral("Volterna"));
#endif
}

void ProveAccessibilita::atSpiFuocoNascosto_data()
{
    QTest::addColumn<QString>("controllo");
    QTest::newRow("cella segnata della pagina a 4 colori") << "c210";
    QTest::newRow("campo Ohm") << "ohmtext";
}

void ProveAccessibilita::atSpiFuocoNascosto()
{
    // A control on a page behind another is neither showing nor visible
    // nor focusable, and "grab focus" fails on it.
    LETTORE();
#if VOLTERNA_LETTORE_ATSPI
    using prova::StatoAtSpi;
    QFETCH(QString, controllo);
    prova::Finestre finestre;
    TForm1& f = finestre.f1();
    prova::tasto(&f, Qt::Key_Tab);
    QWidget* c110 = trova(&f, "c110");
    QCOMPARE(QApplication::focusWidget(), c110);
    QVERIFY(lettore.stato(percorso(c110), StatoAtSpi::Showing));
    QVERIFY(lettore.stato(percorso(c110), StatoAtSpi::Visible));
    QVERIFY(lettore.stato(percorso(c110), StatoAtSpi::Focused));

    // Found down the tree, as a screen reader finds it.
    const QString suo = prova::LettoreAtSpi::percorso(nelAlbero(&f, controllo));
    QVERIFY(!lettore.stato(suo, StatoAtSpi::Showing));
    QVERIFY(!lettore.stato(suo, StatoAtSpi::Visible));
    QVERIFY(!lettore.stato(suo, StatoAtSpi::Focusable));
    const QVariantList preso = lettore.chiedi(suo, QStringLiteral("Component"), QStringLiteral("GrabFocus"));
    QCOMPARE(preso.size(), 1);
    QCOMPARE(preso.first().toBool(), false);
    QCoreApplication::processEvents();
    QCOMPARE(QApplication::focusWidget(), c110);
#endif
}

void ProveAccessibilita::atSpiUnSoloFuoco()
{
    // While a field has the focus, it alone says "focused" in the whole
    // window; the current tab says "selected", the others not.
    LETTORE();
#if VOLTERNA_LETTORE_ATSPI
    using prova::StatoAtSpi;
    prova::Finestre finestre;
    TForm1& f = finestre.f1();
    prova::apriPaginaOhm(f);
    trova(&f, "volttext")->setFocus();
    QStringList conIlFuoco;
    std::function<void(const QString&)> visita = [&](const QString& p) {
        if (lettore.stato(p, StatoAtSpi::Focused))
            conIlFuoco << lettore.ruolo(p) + QLatin1Char('=') + lettore.nome(p);
        for (const QString& figlio : lettore.figli(p))
            visita(figlio);
    };
    visita(percorso(&f));
    QCOMPARE(conIlFuoco, QStringList{"text=Volt"});

    const QStringList linguette = lettore.figli(percorso(f.PageControl1->tabBar()));
    QVERIFY(linguette.size() >= 3);
    for (int i = 0; i < 3; ++i) {
        QCOMPARE(lettore.ruolo(linguette[i]), QStringLiteral("page tab"));
        QVERIFY(lettore.stato(linguette[i], StatoAtSpi::Selectable));
        QCOMPARE(lettore.stato(linguette[i], StatoAtSpi::Selected), i == 2);
    }
#endif
}

void ProveAccessibilita::atSpiTesto_data()
{
    QTest::addColumn<QString>("metodo");
    QTest::addColumn<QVariantList>("argomenti");
    QTest::addColumn<QString>("atteso");
    QTest::newRow("InsertText con Backspace") << "InsertText" << QVariantList{2, QStringLiteral("3\b4"), 3} << "1234";
    QTest::newRow("SetTextContents con Backspace") << "SetTextContents" << QVariantList{QStringLiteral("1\b")} << "1";
}

void ProveAccessibilita::atSpiTesto()
{
    // Text from the reader: no control character gets in.
    LETTORE();
#if VOLTERNA_LETTORE_ATSPI
    QFETCH(QString, metodo);
    QFETCH(QVariantList, argomenti);
    QFETCH(QString, atteso);
    prova::Finestre finestre;
    TForm1& f = finestre.f1();
    QLineEdit* volt = prova::apriPaginaOhm(f).volt;
    volt->setText(QStringLiteral("12"));
    QCOMPARE(lettore.chiedi(percorso(volt), QStringLiteral("EditableText"), metodo, argomenti).size(), 1);
    QCOMPARE(volt->text(), atteso);
#endif
}

void ProveAccessibilita::atSpiInformazioni()
{
    // The about box: its credits and "OK", nothing else.
    LETTORE();
#if VOLTERNA_LETTORE_ATSPI
    prova::Finestre finestre;
    QStringList letti;
    for (const QString& figlio : lettore.figli(percorso(&finestre.f2())))
        letti << lettore.ruolo(figlio) + QLatin1Char('=') + lettore.nome(figlio);
    QCOMPARE(letti, (QStringList{"label=Da un'idea del mio amico Zelfo, detto 'brivolo'.", "push button=OK"}));
#endif
}

void ProveAccessibilita::atSpiDietroIlBox_data()
{
    QTest::addColumn<QString>("metodo");
    QTest::addColumn<QVariantList>("argomenti");
    QTest::newRow("CutText") << "CutText" << QVariantList{0, 2};
    QTest::newRow("CopyText") << "CopyText" << QVariantList{0, 2};
    QTest::newRow("PasteText") << "PasteText" << QVariantList{0};
    QTest::newRow("DeleteText") << "DeleteText" << QVariantList{0, 1};
    QTest::newRow("InsertText") << "InsertText" << QVariantList{0, QStringLiteral("9"), 1};
    QTest::newRow("SetTextContents") << "SetTextContents" << QVariantList{QStringLiteral("9")};
}

void ProveAccessibilita::atSpiDietroIlBox()
{
    // Behind the about box, neither the field nor the clipboard changes.
    LETTORE();
#if VOLTERNA_LETTORE_ATSPI
    QFETCH(QString, metodo);
    QFETCH(QVariantList, argomenti);
    prova::Finestre finestre;
    TForm1& f = finestre.f1();
    QLineEdit* volt = prova::apriPaginaOhm(f).volt;
    volt->setText(QStringLiteral("12"));
    QClipboard* appunti = QApplication::clipboard();
    appunti->setText(QStringLiteral("CLIP"));
    QString appuntiDurante, campoDurante;
    QVERIFY(prova::dentroModale(&finestre.f2(), [&] { prova::clic(trova(&f, "Image1")); }, [&] {
        lettore.chiedi(percorso(volt), QStringLiteral("EditableText"), metodo, argomenti);
        QCoreApplication::processEvents();
        appuntiDurante = appunti->text();
        campoDurante = volt->text();
    }));
    QCOMPARE(campoDurante, QStringLiteral("12"));
    QCOMPARE(appuntiDurante, QStringLiteral("CLIP"));
    QCOMPARE(volt->text(), QStringLiteral("12"));
    QCOMPARE(appunti->text(), QStringLiteral("CLIP"));
#endif
}

void ProveAccessibilita::atSpiLinguettaDallElenco()
{
    // A screen reader picks a tab through the tab list's Selection: its page
    // comes forward; behind the about box the request is refused.
    LETTORE();
#if VOLTERNA_LETTORE_ATSPI
#if QT_VERSION < QT_VERSION_CHECK(6, 5, 0)
    QSKIP("Qt's bridge offers the tab list's Selection from Qt 6.5");
#endif
    prova::Finestre finestre;
    TForm1& f = finestre.f1();
    const QString linguette = percorso(f.PageControl1->tabBar());
    const QString selezione = QStringLiteral("Selection");
    QCOMPARE(lettore.chiedi(linguette, selezione, QStringLiteral("SelectChild"), {2}).value(0), QVariant(true));
    QTRY_COMPARE(f.PageControl1->currentIndex(), 2);
    QCOMPARE(lettore.chiedi(linguette, selezione, QStringLiteral("IsChildSelected"), {2}).value(0), QVariant(true));
    QCOMPARE(lettore.chiedi(linguette, selezione, QStringLiteral("IsChildSelected"), {0}).value(0), QVariant(false));
    QVariant risposta;
    QVERIFY(prova::dentroModale(&finestre.f2(), [&] { prova::clic(trova(&f, "Image1")); }, [&] {
        risposta = lettore.chiedi(linguette, selezione, QStringLiteral("SelectChild"), {0}).value(0);
        QCoreApplication::processEvents();
    }));
    QCOMPARE(risposta, QVariant(false));
    QCOMPARE(f.PageControl1->currentIndex(), 2);
#endif
}

void ProveAccessibilita::atSpiMenu_data()
{
    QTest::addColumn<int>("pagina");
    QTest::addColumn<QString>("controllo");
    QTest::addColumn<QString>("voce");
    QTest::addColumn<bool>("dietroIlBox");
    QTest::addColumn<QString>("appunti");
    QTest::addColumn<QString>("selezione");
    QTest::newRow("menu del campo: Copia") << 2 << "volttext" << "Copia" << false << "12" << "12";
    QTest::newRow("menu del campo: Seleziona tutto") << 2 << "volttext" << "Seleziona tutto" << false << "(prima)"
                                                      << "12";
    QTest::newRow("menu del valore: Copia valore") << 0 << "lblvalore1" << "Copia valore" << false << "0,00 Ohm"
                                                    << "";
    QTest::newRow("menu del campo dietro il box") << 2 << "volttext" << "Seleziona tutto" << true << "(prima)" << "";
    QTest::newRow("menu del valore dietro il box") << 0 << "lblvalore1" << "Copia valore" << true << "(prima)"
                                                    << "";
}

void ProveAccessibilita::atSpiMenu()
{
    // A context menu as a screen reader finds it: a popup menu with its
    // items, each pressable, but not while a modal box holds the window.
    LETTORE();
#if VOLTERNA_LETTORE_ATSPI
    QFETCH(int, pagina);
    QFETCH(QString, controllo);
    QFETCH(QString, voce);
    QFETCH(bool, dietroIlBox);
    QFETCH(QString, appunti);
    QFETCH(QString, selezione);
    prova::Finestre finestre;
    TForm1& f = finestre.f1();
    prova::mostraPagina(f, pagina);
    auto* w = trova<QWidget>(&f, controllo);
    auto* campo = qobject_cast<QLineEdit*>(w);
    if (campo) {
        campo->setText(QStringLiteral("12"));
        // Something to copy; nothing selected for the rest.
        if (voce == QLatin1String("Copia"))
            campo->selectAll();
        else
            campo->deselect();
    }
    QApplication::clipboard()->setText(QStringLiteral("(prima)"));
    QString ruoloMenu;
    QStringList voci;
    bool premuta = false, raggiungibile = false;
    const bool aperto = prova::dentroMenu(
        [&] {
            QWidget* finestra = w->window();
            QTest::mouseClick(finestra->windowHandle(), Qt::RightButton, Qt::NoModifier,
                              w->mapTo(finestra, QPoint(w->width() / 2, w->height() / 2)));
        },
        [&](QMenu* menu) {
            const QString suo = percorso(menu);
            ruoloMenu = lettore.ruolo(suo);
            QString daPremere;
            for (const QString& figlio : lettore.figli(suo)) {
                const QString ruolo = lettore.ruolo(figlio);
                if (ruolo == QLatin1String("separator"))
                    continue;
                const QString nome = lettore.nome(figlio).section(QLatin1Char('\t'), 0, 0);
                voci << ruolo + QLatin1Char('=') + nome;
                if (nome == voce)
                    daPremere = figlio;
            }
            const auto premi = [&] {
                premuta = lettore.chiedi(daPremere, QStringLiteral("Action"), QStringLiteral("DoAction"), {0})
                              .size() == 1;
                QCoreApplication::processEvents();
            };
            if (!dietroIlBox) {
                premi();
                return;
            }
            const QPointer<QMenu> menuVivo = menu;
            QVERIFY(prova::dentroModale(&finestre.f2(), [&] { f.Image1Click(); }, [&] {
                // The box closed the menu. While the menu is still there (Qt
                // 6.4 keeps the fields' edit menu; 6.8 deletes it when it
                // closes, and the value's menu is kept), its item can still
                // be pressed.
                raggiungibile = !menuVivo || lettore.ruolo(daPremere) == QLatin1String("menu item");
                premi();
            }));
        });
    QVERIFY(aperto);
    QCOMPARE(ruoloMenu, QStringLiteral("popup menu"));
    QVERIFY2(voci.contains(QStringLiteral("menu item=") + voce), qPrintable(voci.join(QLatin1String(", "))));
    if (campo)
        QCOMPARE(voci.size(), 7);
    if (dietroIlBox)
        QVERIFY(raggiungibile);
    else
        QVERIFY(premuta);
    QTRY_COMPARE(QApplication::clipboard()->text(), appunti);
    if (campo)
        QCOMPARE(campo->selectedText(), selezione);
#endif
}

void ProveAccessibilita::atSpiAppuntiDiUnAltro_data()
{
    QTest::addColumn<bool>("fermo");
    QTest::newRow("il proprietario risponde") << false;
    QTest::newRow("il proprietario non risponde") << true;
}

void ProveAccessibilita::atSpiAppuntiDiUnAltro()
{
    // Another program holds the clipboard. Behind the about box a screen
    // reader reads a field and asks for a copy and a cut: the reads answer
    // at once, nothing is copied, and the clipboard stays the other
    // program's, even when that program does not answer.
    LETTORE();
#if VOLTERNA_LETTORE_ATSPI
    QFETCH(bool, fermo);
    prova::Finestre finestre;
    TForm1& f = finestre.f1();
    prova::mostraPagina(f, 2);
    auto* volt = trova<QLineEdit>(&f, "volttext");
    volt->setText(QStringLiteral("12"));
    prova::AppuntiAltrui altrui(QStringLiteral("ALTRUI"));
    QVERIFY2(altrui.errore().isEmpty(), qPrintable(altrui.errore()));
    if (fermo)
        altrui.ferma();
    const QString suo = percorso(volt);
    QStringList letti;
    qint64 durata = -1;
    QVERIFY(prova::dentroModale(&finestre.f2(), [&] { f.Image1Click(); }, [&] {
        QElapsedTimer tempo;
        tempo.start();
        for (int i = 0; i < 3; ++i)
            letti << lettore.chiedi(suo, QStringLiteral("Text"), QStringLiteral("GetText"), {0, -1}).value(0).toString();
        lettore.chiedi(suo, QStringLiteral("EditableText"), QStringLiteral("CopyText"), {0, 2});
        lettore.chiedi(suo, QStringLiteral("EditableText"), QStringLiteral("CutText"), {0, 2});
        QCoreApplication::processEvents();
        durata = tempo.elapsed();
    }));
    QCOMPARE(letti, (QStringList{"12", "12", "12"}));
    // A read that waited on a stopped owner would take Qt's clipboard
    // time-out, 5 s, each.
    QVERIFY2(durata >= 0 && durata < 4000, qPrintable(QString::number(durata) + QStringLiteral(" ms")));
    QCOMPARE(volt->text(), QStringLiteral("12"));
    QVERIFY(altrui.possiede());
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("ALTRUI"));
#endif
}

void ProveAccessibilita::atSpiIncollaComeCtrlV_data()
{
    QTest::addColumn<QString>("appunti");
    QTest::addColumn<QString>("atteso");
    QTest::newRow("lettere, segni e un carattere di controllo") << "12abc,3.4\x01-e" << "712abc,3.4\x01-e";
    QTest::newRow("un risultato con il separatore delle migliaia") << "1.234,00" << "71.234,00";
    QTest::newRow("cifre") << "25" << "725";
}

void ProveAccessibilita::atSpiIncollaComeCtrlV()
{
    // A screen reader's paste puts the clipboard's text into the field as
    // Ctrl+V does: as it is, unfiltered (the warning then tells that it does
    // not read as a number); what it types, it types (atSpiTesto).
    LETTORE();
#if VOLTERNA_LETTORE_ATSPI
    QFETCH(QString, appunti);
    QFETCH(QString, atteso);
    prova::Finestre finestre;
    TForm1& f = finestre.f1();
    const prova::CampiOhm campi = prova::apriPaginaOhm(f);
    QApplication::clipboard()->setText(appunti);
    campi.volt->setText(QStringLiteral("7"));
    QCOMPARE(lettore.chiedi(percorso(campi.volt), QStringLiteral("EditableText"), QStringLiteral("PasteText"), {1})
                 .size(),
             1);
    QCOMPARE(campi.volt->text(), atteso);
    campi.ampere->setText(QStringLiteral("7"));
    campi.ampere->setFocus();
    campi.ampere->setCursorPosition(1);
    QTest::keyClick(campi.ampere, Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(campi.ampere->text(), atteso);
#endif
}

int main(int argc, char** argv)
{
    ProveAccessibilita prove;
    return prova::eseguiProve(argc, argv, prove);
}

#include "tst_accessibilita.moc"
