// The whole program from the keyboard: the band groups in the Tab chain, the
// arrows that move the mark, the focus mark on the cell, F1 for the about box
// and the value on the clipboard. Keys travel the user's path: they go to the
// window and from there to its focus widget.
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGroupBox>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QPushButton>
#include <QRegion>
#include <QStandardPaths>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include "Sostegno.h"

using prova::trova;

namespace {

// Keys written as QKeySequence writes them, separated by spaces:
// "Tab Right Right Shift+Tab".
void premi(QWidget* finestra, const QString& tasti)
{
    for (const QString& nome : tasti.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QKeySequence sequenza = QKeySequence::fromString(nome, QKeySequence::PortableText);
        if (sequenza.count() != 1)
            throw std::runtime_error("unknown key " + nome.toStdString());
        const QKeyCombination tasto = sequenza[0];
        prova::tasto(finestra, tasto.key(), tasto.keyboardModifiers());
    }
}

QString nomeDelFuoco()
{
    const QWidget* w = QApplication::focusWidget();
    return w ? w->objectName() : QStringLiteral("(nessuno)");
}

// Colour distance: the sum of the three channel differences.
int distanza(const QColor& a, const QColor& b)
{
    return qAbs(a.red() - b.red()) + qAbs(a.green() - b.green()) + qAbs(a.blue() - b.blue());
}

// Runs xdotool, which sends real X events as another client would; what went
// wrong, or nothing.
QString xdotool(const QStringList& argomenti)
{
    const QString programma = QStandardPaths::findExecutable(QStringLiteral("xdotool"));
    if (programma.isEmpty())
        return QStringLiteral("xdotool (scripts/packages-test.txt) sends the X events");
    QProcess processo;
    processo.start(programma, argomenti);
    if (!processo.waitForFinished(10000) || processo.exitStatus() != QProcess::NormalExit ||
        processo.exitCode() != 0)
        return QStringLiteral("xdotool %1 failed").arg(argomenti.join(QLatin1Char(' ')));
    return {};
}

// The Ohm's law page in front, the volts field empty and given the focus by
// a click, as a user gives it (the caller checks that it has it).
prova::CampiOhm campoVoltVuoto(TForm1& f)
{
    const prova::CampiOhm campi = prova::apriPaginaOhm(f);
    prova::clic(campi.volt);
    (void)QTest::qWaitFor([&campi] { return campi.volt->hasFocus(); }, 5000);
    campi.volt->clear();
    return campi;
}

}  // namespace

class ProveTastiera : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void camminoDaTastiera_data();
    void camminoDaTastiera();
    void ilClicNonPrendeIlFuoco();
    void ilFuocoTornaAlSegno_data();
    void ilFuocoTornaAlSegno();
    void segnoDelFuoco();
    void escEInvioSulleInformazioni_data();
    void escEInvioSulleInformazioni();
    void copiaValore_data();
    void copiaValore();
    void tastiNelMenuDelCampo();
    void incollaSenzaFiltro_data();
    void incollaSenzaFiltro();
    void invioSulleInformazioniDopoIlFuocoAltrove_data();
    void invioSulleInformazioniDopoIlFuocoAltrove();
    void tastiVeri_data();
    void tastiVeri();
};

void ProveTastiera::initTestCase()
{
    QCOMPARE(QLocale::system().decimalPoint(), QStringLiteral(","));
}

void ProveTastiera::camminoDaTastiera_data()
{
    QTest::addColumn<QString>("tasti");
    QTest::addColumn<QList<int>>("segni");
    QTest::addColumn<QString>("valore1");
    QTest::addColumn<QString>("valore2");
    QTest::addColumn<QString>("fuoco");

    const QString zero = QStringLiteral("Valore 0,00 Ohm");
    const QList<int> nero = prova::segniDopo();
    // At start the tabs hold the focus and every group is on black. A key
    // written "Tab:c110" must leave the focus on c110.
    //
    // The Tab chain of each page, forwards and back: on the colour-code
    // pages each band group is one stop, its marked cell.
    QTest::newRow("ordine del fuoco, 3 colori")
        << "Tab:c110 Tab:c120 Tab:c130 Tab:Button1 Tab:qt_tabwidget_tabbar "
           "Shift+Tab:Button1 Shift+Tab:c130 Shift+Tab:c120 Shift+Tab:c110"
        << nero << zero << zero << "c110";
    QTest::newRow("ordine del fuoco, 4 colori")
        << "Right Tab:c210 Tab:c220 Tab:c230 Tab:c240 Tab:Button1 Tab:qt_tabwidget_tabbar "
           "Shift+Tab:Button1 Shift+Tab:c240 Shift+Tab:c230 Shift+Tab:c220 Shift+Tab:c210"
        << nero << zero << zero << "c210";
    QTest::newRow("ordine del fuoco, legge di Ohm")
        << "Right Right Tab:volttext Tab:amperetext Tab:ohmtext Tab:Button2 Tab:Button3 Tab:Button4 Tab:Button1 "
           "Tab:qt_tabwidget_tabbar Shift+Tab:Button1 Shift+Tab:Button4 Shift+Tab:Button3 Shift+Tab:Button2 "
           "Shift+Tab:ohmtext Shift+Tab:amperetext Shift+Tab:volttext"
        << nero << zero << zero << "volttext";
    // The arrows move the mark, and the value with it.
    QTest::newRow("giallo viola rosso")
        << "Tab Right Right Right Right Tab Down Right Right Tab Right Right" << prova::segniDopo({"c114", "c127", "c132"})
        << "Valore 4,70 Kohm" << zero << "c132";
    QTest::newRow("quattro strisce: giallo viola verde rosso")
        << "Right Tab Right Right Right Right Tab Down Right Right Tab Down Tab Right Right"
        << prova::segniDopo({"c214", "c227", "c235", "c242"}) << zero << "Valore 47,50 Kohm" << "c242";
    QTest::newRow("fine e inizio: bianco e nero") << "Tab End Tab End Tab End Home" << prova::segniDopo({"c119", "c129"})
                                                  << "Valore 99,00 Ohm" << zero << "c130";
    QTest::newRow("fine nel moltiplicatore a 4 colori")
        << "Right Tab Right Tab Tab Tab End" << prova::segniDopo({"c211", "c249"}) << zero
        << "Valore 100000,00 Mohm" << "c249";
    // Nothing beyond the ends of a row or past the two rows.
    QTest::newRow("ai bordi non si va oltre")
        << "Tab Left Up Right Right Right Right Right Right Down Down Left Left Left Left Left Left Up Up"
        << nero << zero << zero << "c110";
    QTest::newRow("giù e a destra fino al bianco")
        << "Tab Down Right Right Right Right Right" << prova::segniDopo({"c119"}) << "Valore 90,00 Ohm" << zero
        << "c119";
    // Space and Enter select the focused cell, which is already the marked one.
    QTest::newRow("spazio e invio non cambiano nulla")
        << "Tab Right Space Return Enter" << prova::segniDopo({"c111"}) << "Valore 10,00 Ohm" << zero << "c111";
    // Shift+Tab comes back to the group at its marked cell.
    QTest::newRow("indietro al gruppo, sulla cella segnata")
        << "Tab Right Right Right Tab Shift+Tab Down" << prova::segniDopo({"c118"}) << "Valore 80,00 Ohm" << zero
        << "c118";
    // Modified arrows belong to nobody here: they change nothing.
    QTest::newRow("frecce con modificatori") << "Tab Shift+Right Ctrl+Right Alt+Down" << nero
                                             << zero << zero << "c110";
}

void ProveTastiera::camminoDaTastiera()
{
    QFETCH(QString, tasti);
    QFETCH(QList<int>, segni);
    QFETCH(QString, valore1);
    QFETCH(QString, valore2);
    QFETCH(QString, fuoco);

    prova::Finestre finestre;
    TForm1& f = finestre.f1();
    QCOMPARE(QApplication::focusWidget(), f.PageControl1->tabBar());
    for (const QString& passo : tasti.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const QStringList tastoEFuoco = passo.split(QLatin1Char(':'));
        premi(&f, tastoEFuoco.first());
        if (tastoEFuoco.size() > 1)
            QVERIFY2(nomeDelFuoco() == tastoEFuoco.last(), qPrintable(passo + QStringLiteral(" -> ") + nomeDelFuoco()));
    }
    QCOMPARE(prova::segni(f), segni);
    QCOMPARE(trova<QLabel>(&f, "lblvalore1")->text(), valore1);
    QCOMPARE(trova<QLabel>(&f, "lblvalore2")->text(), valore2);
    QCOMPARE(nomeDelFuoco(), fuoco);
}

void ProveTastiera::ilClicNonPrendeIlFuoco()
{
    prova::Finestre finestre;
    TForm1& f = finestre.f1();
    QTabBar* linguette = f.PageControl1->tabBar();

    // The tabs keep the focus when a cell is clicked.
    prova::clic(trova(&f, "c113"));
    QCOMPARE(trova<QLabel>(&f, "lblvalore1")->text(), QStringLiteral("Valore 30,00 Ohm"));
    QCOMPARE(QApplication::focusWidget(), linguette);

    // With the focus on the second band, a click in the first band leaves it there.
    premi(&f, QStringLiteral("Tab Tab"));
    QCOMPARE(nomeDelFuoco(), QStringLiteral("c120"));
    prova::clic(trova(&f, "c116"));
    QCOMPARE(prova::segni(f), QList<int>({6, 0, 0, 0, 0, 0, 0}));
    QCOMPARE(nomeDelFuoco(), QStringLiteral("c120"));

    // A click that moves the mark of the focused band takes the focus along,
    // and the arrows go on from there.
    prova::clic(trova(&f, "c124"));
    QCOMPARE(nomeDelFuoco(), QStringLiteral("c124"));
    premi(&f, QStringLiteral("Down"));
    QCOMPARE(prova::segni(f), QList<int>({6, 9, 0, 0, 0, 0, 0}));
    QCOMPARE(trova<QLabel>(&f, "lblvalore1")->text(), QStringLiteral("Valore 69,00 Ohm"));
    QCOMPARE(nomeDelFuoco(), QStringLiteral("c129"));
}

void ProveTastiera::ilFuocoTornaAlSegno_data()
{
    QTest::addColumn<QString>("prima");
    QTest::addColumn<QString>("come");
    QTest::addColumn<QString>("dopo");

    // The focus leaves brown for the tabs, the mark goes to green without it,
    // and the focus comes back to the page, or to the window.
    QTest::newRow("clic, poi cambio di pagina") << "Tab Right Shift+Tab" << "clic" << "Right Tab Ctrl+Shift+Tab";
    QTest::newRow("lettore di schermo, poi cambio di pagina") << "Tab Right Shift+Tab" << "premi"
                                                             << "Right Tab Ctrl+Shift+Tab";
    QTest::newRow("clic con un'altra finestra attiva") << "Tab Right" << "clic da inattiva" << "";
    QTest::newRow("clic con un'altra finestra attiva, poi cambio di pagina")
        << "Tab Right" << "clic da inattiva" << "Ctrl+Tab Tab Ctrl+Shift+Tab";
}

void ProveTastiera::ilFuocoTornaAlSegno()
{
    // Wherever the focus comes back to a band, it lands on the marked cell,
    // and Space there leaves the mark and the value as they are.
    QFETCH(QString, prima);
    QFETCH(QString, come);
    QFETCH(QString, dopo);

    prova::Finestre finestre;
    TForm1& f = finestre.f1();
    premi(&f, prima);
    auto* verde = trova<QLabel>(&f, "c115");
    if (come == QLatin1String("premi")) {
        QAccessibleInterface* i = QAccessible::queryAccessibleInterface(verde);
        i->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    } else if (come == QLatin1String("clic")) {
        prova::clic(verde);
    } else {
        QWidget altra;
        altra.setGeometry(20, 20, 120, 80);
        altra.show();
        altra.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&altra));
        prova::clic(verde);
        altra.hide();
        f.activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(&f));
    }
    QTRY_COMPARE(trova<QLabel>(&f, "lblvalore1")->text(), QStringLiteral("Valore 50,00 Ohm"));
    premi(&f, dopo);
    QCOMPARE(f.PageControl1->currentIndex(), 0);
    QTRY_COMPARE(nomeDelFuoco(), QStringLiteral("c115"));
    premi(&f, QStringLiteral("Space"));
    QCOMPARE(prova::segni(f), QList<int>({5, 0, 0, 0, 0, 0, 0}));
    QCOMPARE(trova<QLabel>(&f, "lblvalore1")->text(), QStringLiteral("Valore 50,00 Ohm"));
    // Only the marked cell shows the focus ring.
    QCOMPARE(QAccessible::queryAccessibleInterface(trova(&f, "c111"))->state().focused, false);
    QCOMPARE(QAccessible::queryAccessibleInterface(verde)->state().focused, true);
}

void ProveTastiera::segnoDelFuoco()
{
    // Every cell of both pages, with and without the focus: the mark shows on
    // every ground along the edges of the cell's uncovered part, leaves the
    // "*" whole and changes no other pixel.
    prova::Finestre finestre;
    TForm1& f = finestre.f1();
    QTabBar* linguette = f.PageControl1->tabBar();
    for (const volterna::GruppoColori& g : volterna::GruppiColori) {
        prova::mostraPaginaDi(f, prova::cella(f, g.numero, 0));
        for (int i = 0; i < 10; ++i) {
            const QString nome = QStringLiteral("c%1%2").arg(g.numero).arg(i);
            auto* cella = trova<QLabel>(&f, nome);
            auto* scatola = cella->parentWidget();
            prova::clic(cella);
            linguette->setFocus(Qt::TabFocusReason);
            const QImage senza = prova::vista(scatola);
            cella->setFocus(Qt::TabFocusReason);
            QVERIFY2(cella->hasFocus(), qPrintable(nome));
            const QImage con = prova::vista(scatola);
            linguette->setFocus(Qt::TabFocusReason);
            QCOMPARE(prova::vista(scatola), senza);

            // The part of the cell that the cells drawn over it (the next one
            // in the row, the one below) leave uncovered.
            QRegion scoperta(cella->geometry());
            const QObjectList fratelli = scatola->children();
            for (qsizetype k = fratelli.indexOf(cella) + 1; k < fratelli.size(); ++k)
                if (auto* sopra = qobject_cast<QWidget*>(fratelli[k]))
                    scoperta -= sopra->geometry();
            QCOMPARE(scoperta.rectCount(), 1);
            const QRect quadrato = scoperta.boundingRect();
            const int larghezza = quadrato.width(), altezza = quadrato.height();
            const QColor fondo = cella->palette().color(QPalette::Window);
            const QColor segno = cella->palette().color(QPalette::WindowText);
            QStringList difetti;
            for (int y = 0; y < con.height(); ++y)
                for (int x = 0; x < con.width(); ++x) {
                    const QPoint p(x, y);
                    const bool uguale = con.pixelColor(p) == senza.pixelColor(p);
                    if (!quadrato.contains(p)) {
                        if (!uguale)
                            difetti << QStringLiteral("fuori (%1,%2)").arg(x).arg(y);
                        continue;
                    }
                    const bool bordo = !quadrato.adjusted(2, 2, -2, -2).contains(p);
                    if (!bordo && !uguale)
                        difetti << QStringLiteral("dentro (%1,%2)").arg(x).arg(y);
                    // The "*" stays whole where it covers the ring (its
                    // antialiased edge may blend a little differently).
                    if (senza.pixelColor(p) == segno && distanza(con.pixelColor(p), segno) > 48)
                        difetti << QStringLiteral("segno coperto (%1,%2)").arg(x).arg(y);
                }
            // Along each side, one of the two rings stands out strongly from
            // the ground, except where the "*" lies over it.
            const QPoint o = quadrato.topLeft();
            const struct {
                const char* nome;
                QPoint esterno, interno, passoLungo;
                int lunghezza;
            } lati[] = {{"sopra", {0, 0}, {0, 1}, {1, 0}, larghezza},
                        {"sotto", {0, altezza - 1}, {0, altezza - 2}, {1, 0}, larghezza},
                        {"sinistra", {0, 0}, {1, 0}, {0, 1}, altezza},
                        {"destra", {larghezza - 1, 0}, {larghezza - 2, 0}, {0, 1}, altezza}};
            for (const auto& lato : lati) {
                int visibili = 0;
                for (int k = 2; k < lato.lunghezza - 2; ++k) {
                    const QPoint fuori = o + lato.esterno + lato.passoLungo * k;
                    const QPoint dentro = o + lato.interno + lato.passoLungo * k;
                    visibili +=
                        std::max(distanza(con.pixelColor(fuori), fondo), distanza(con.pixelColor(dentro), fondo)) >= 300;
                }
                if (visibili < (lato.lunghezza - 4) / 2)
                    difetti << QStringLiteral("%1: %2 pixel visibili").arg(QLatin1String(lato.nome)).arg(visibili);
            }
            QVERIFY2(difetti.isEmpty(), qPrintable(nome + QStringLiteral(": ") + difetti.mid(0, 8).join(QStringLiteral("; "))));
        }
    }
}

void ProveTastiera::escEInvioSulleInformazioni_data()
{
    QTest::addColumn<QString>("apertura");  // "F1", or "clic" on the help picture
    QTest::addColumn<int>("pagina");
    QTest::addColumn<QString>("tasti");
    QTest::addColumn<QString>("fuoco");
    QTest::newRow("clic sulla figura") << "clic" << 0 << "" << "";
    QTest::newRow("F1 dalle linguette") << "F1" << 0 << "" << "";
    QTest::newRow("F1 da una striscia") << "F1" << 0 << "Tab Tab Right" << "c121";
    QTest::newRow("F1 da un campo della legge di Ohm") << "F1" << 2 << "Tab Tab" << "amperetext";
}

void ProveTastiera::escEInvioSulleInformazioni()
{
    // However the about box was opened, Escape leaves it open and Return
    // closes it; the focus goes back where it was.
    QFETCH(QString, apertura);
    QFETCH(int, pagina);
    QFETCH(QString, tasti);
    QFETCH(QString, fuoco);

    prova::Finestre finestre;
    TForm1& f = finestre.f1();
    TForm2& d = finestre.f2();
    prova::mostraPagina(f, pagina);
    premi(&f, tasti);
    QWidget* primaDelBox = QApplication::focusWidget();
    if (!fuoco.isEmpty())
        QCOMPARE(nomeDelFuoco(), fuoco);
    const QList<int> segniPrima = prova::segni(f);

    bool attiva = false, apertaDopoEsc = false, chiusaDopoInvio = false;
    const auto apri = [&] {
        if (apertura == QLatin1String("F1"))
            prova::tasto(&f, Qt::Key_F1);
        else
            prova::clic(trova(&f, "Image1"));
    };
    QVERIFY(prova::dentroModale(&d, apri, [&] {
        attiva = QTest::qWaitForWindowActive(&d);
        prova::tasto(&d, Qt::Key_Escape);
        apertaDopoEsc = d.isVisible();
        prova::tasto(&d, Qt::Key_Return);
        chiusaDopoInvio = !d.isVisible();
    }));
    QVERIFY(attiva);
    QVERIFY(apertaDopoEsc);
    QVERIFY(chiusaDopoInvio);
    // Back in the main window, where it was.
    QVERIFY(QTest::qWaitForWindowActive(&f));
    QTRY_COMPARE(QApplication::focusWidget(), primaDelBox);
    QCOMPARE(prova::segni(f), segniPrima);
    QCOMPARE(f.esecuzioniFormActivate(), 1);
}

void ProveTastiera::copiaValore_data()
{
    QTest::addColumn<int>("pagina");
    QTest::addColumn<QString>("tasti");
    QTest::addColumn<bool>("menu");
    QTest::addColumn<QString>("appunti");

    QTest::newRow("ctrl+c dalle linguette")
        << 0 << "Tab Right Right Right Right Tab Down Right Right Tab Right Right Shift+Tab Shift+Tab Shift+Tab Ctrl+C"
        << false << "4,70 Kohm";
    QTest::newRow("ctrl+c da una striscia a 4 colori")
        << 1 << "Tab Right Right Right Right Tab Down Right Right Tab Down Tab Right Right Ctrl+C" << false
        << "47,50 Kohm";
    QTest::newRow("ctrl+c con i valori iniziali") << 1 << "Ctrl+C" << false << "0,00 Ohm";
    QTest::newRow("menu del valore a 3 colori") << 0 << "Tab End Tab Down Tab Right Right Right Right Right" << true
                                                << "950,00 Kohm";
    QTest::newRow("menu del valore a 4 colori") << 1 << "Tab Right Tab Tab Tab Right Right" << true << "10,00 Kohm";
    // In an Ohm's law field Ctrl+C copies the field's selection.
    QTest::newRow("ctrl+c in un campo") << 2 << "Tab 1 2 , 5 Shift+Home Ctrl+C" << false << "12,5";
    // The Ohm's law page has no value to copy.
    QTest::newRow("ctrl+c sulla pagina della legge di Ohm") << 2 << "Ctrl+C" << false << "(prima)";
}

void ProveTastiera::copiaValore()
{
    QFETCH(int, pagina);
    QFETCH(QString, tasti);
    QFETCH(bool, menu);
    QFETCH(QString, appunti);

    prova::Finestre finestre;
    TForm1& f = finestre.f1();
    QApplication::clipboard()->setText(QStringLiteral("(prima)"));
    prova::mostraPagina(f, pagina);
    premi(&f, tasti);
    if (menu) {
        auto* etichetta = trova<QLabel>(&f, QStringLiteral("lblvalore%1").arg(pagina + 1));
        QStringList voci;
        const bool aperto = prova::dentroMenu(
            [&] {
                // A right click on the value, as the window system brings it.
                QWidget* finestra = etichetta->window();
                const QPoint punto = etichetta->mapTo(finestra, QPoint(etichetta->width() - 40, 15));
                QTest::mouseClick(finestra->windowHandle(), Qt::RightButton, Qt::NoModifier, punto);
            },
            [&](QMenu* m) {
                for (const QAction* a : m->actions())
                    voci << a->text();
                if (!m->actions().isEmpty())
                    QTest::mouseClick(m, Qt::LeftButton, Qt::NoModifier, m->actionGeometry(m->actions().first()).center());
            });
        QVERIFY(aperto);
        QCOMPARE(voci, QStringList{QStringLiteral("Copia valore")});
    }
    QTRY_COMPARE(QApplication::clipboard()->text(), appunti);
}

void ProveTastiera::tastiNelMenuDelCampo()
{
    // The field's menu names the key of each entry that has one, "Copia"
    // too (the window's own Ctrl+C does not take it away there).
    prova::Finestre finestre;
    TForm1& f = finestre.f1();
    const prova::CampiOhm campi = prova::apriPaginaOhm(f);
    // The redo key is the platform's (Ctrl+Y, or Ctrl+Shift+Z on some desktops).
    const QString rifai = QKeySequence(QKeySequence::Redo).toString(QKeySequence::NativeText);
    const QStringList attese{QStringLiteral("Ann&ulla\tCtrl+Z"), QStringLiteral("&Rifai\t") + rifai,
                             QStringLiteral("&Taglia\tCtrl+X"),  QStringLiteral("&Copia\tCtrl+C"),
                             QStringLiteral("&Incolla\tCtrl+V"), QStringLiteral("Elimina"),
                             QStringLiteral("Seleziona tutto\tCtrl+A")};
    const auto voci = [](QMenu* m) {
        QStringList testi;
        for (const QAction* a : m->actions())
            if (!a->isSeparator())
                testi << a->text();
        return testi;
    };
    QStringList dalClic;
    QVERIFY(prova::dentroMenu(
        [&] {
            QTest::mouseClick(f.windowHandle(), Qt::RightButton, Qt::NoModifier,
                              campi.volt->mapTo(&f, campi.volt->rect().center()));
        },
        [&](QMenu* m) { dalClic = voci(m); }));
    QCOMPARE(dalClic, attese);
}

void ProveTastiera::incollaSenzaFiltro_data()
{
    // What xdotool does: the keys it presses, or a middle click.
    QTest::addColumn<QStringList>("gesto");
    QTest::newRow("Ctrl+V") << QStringList{"key", "ctrl+v"};
    QTest::newRow("Shift+Insert") << QStringList{"key", "shift+Insert"};
    QTest::newRow("clic centrale") << QStringList{"click", "2"};
}

void ProveTastiera::incollaSenzaFiltro()
{
    // Pasted text goes into a field as it is, whichever way it is pasted
    // with real X events (a screen reader's paste: atSpiIncollaComeCtrlV);
    // the key filter is for typed characters.
    QFETCH(QStringList, gesto);
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("real key presses and clicks are sent to an X server");

    prova::Finestre finestre;
    TForm1& f = finestre.f1();
    QVERIFY(finestre.attivata());
    const prova::CampiOhm campi = campoVoltVuoto(f);
    QVERIFY(campi.volt->hasFocus());
    const QString incollato = QStringLiteral("12abc,3.4-e");
    QApplication::clipboard()->setText(incollato);
    QApplication::clipboard()->setText(incollato, QClipboard::Selection);
    QStringList argomenti;
    if (gesto.first() == QLatin1String("click")) {
        const QPoint dove = campi.volt->mapToGlobal(campi.volt->rect().center());
        argomenti << QStringLiteral("mousemove") << QString::number(dove.x()) << QString::number(dove.y());
    }
    const QString errore = xdotool(argomenti + gesto);
    QVERIFY2(errore.isEmpty(), qPrintable(errore));
    QTRY_COMPARE(campi.volt->text(), incollato);
}

void ProveTastiera::invioSulleInformazioniDopoIlFuocoAltrove_data()
{
    QTest::addColumn<QString>("fuoco");
    QTest::newRow("alla finestra principale") << "principale";
    QTest::newRow("alla finestra principale, poi un clic sul fondo del box") << "principale e clic";
}

void ProveTastiera::invioSulleInformazioniDopoIlFuocoAltrove()
{
    // With the about box open, another client gives the X focus to the main
    // window, which the box holds (xdotool stands for it); the user may then
    // click the box's ground. A real Return still closes the box, with or
    // without a window manager.
    QFETCH(QString, fuoco);
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("the X focus is moved by another X client");
    const auto esegui = [](const QStringList& argomenti) { return xdotool(argomenti).isEmpty(); };

    prova::Finestre finestre;
    TForm1& f = finestre.f1();
    TForm2& d = finestre.f2();
    QVERIFY(finestre.attivata());
    bool attiva = false, fuocoSpostato = false, chiusa = false;
    QVERIFY(prova::dentroModale(&d, [&] { prova::clic(trova(&f, "Image1")); }, [&] {
        attiva = QTest::qWaitForWindowActive(&d);
        fuocoSpostato = esegui({QStringLiteral("windowfocus"), QString::number(f.winId())});
        if (fuoco == QLatin1String("principale e clic")) {
            const QPoint fondo = d.mapToGlobal(QPoint(20, 40));
            fuocoSpostato = fuocoSpostato &&
                            esegui({QStringLiteral("mousemove"), QString::number(fondo.x()), QString::number(fondo.y()),
                                    QStringLiteral("click"), QStringLiteral("1")});
        }
        // Whatever the focus does meanwhile is handled before the key comes.
        QTest::qWait(300);
        esegui({QStringLiteral("key"), QStringLiteral("Return")});
        chiusa = QTest::qWaitFor([&d] { return !d.isVisible(); }, 3000);
    }));
    QVERIFY(attiva);
    QVERIFY(fuocoSpostato);
    QVERIFY(chiusa);
}

void ProveTastiera::tastiVeri_data()
{
    QTest::addColumn<QString>("tasti");
    QTest::addColumn<QString>("campo");

    // Keys as xdotool names them; each row ends with a key that types, so
    // that the field's last text comes after every key. With Ctrl the
    // keyboard layout makes control characters of most digits (Ctrl+2 NUL,
    // Ctrl+3 Escape, …, Ctrl+8 Delete): the digit comes from the key.
    QTest::newRow("ctrl e le cifre") << "ctrl+0 ctrl+1 ctrl+2 ctrl+3 ctrl+4 ctrl+5 ctrl+6 ctrl+7 ctrl+8 ctrl+9"
                                     << "0123456789";
    QTest::newRow("ctrl e le cifre del tastierino")
        << "Num_Lock ctrl+KP_0 ctrl+KP_1 ctrl+KP_2 ctrl+KP_3 ctrl+KP_4 ctrl+KP_5 ctrl+KP_6 ctrl+KP_7 ctrl+KP_8 "
           "ctrl+KP_9 ctrl+KP_Decimal Num_Lock 5"
        << "0123456789,5";
    QTest::newRow("ctrl, alt, maiuscole e cifre insieme")
        << "2 ctrl+period ctrl+5 alt+7 ctrl+e ctrl+minus shift+3 ctrl+space 9" << "2,579";
}

void ProveTastiera::tastiVeri()
{
    // Key presses from the X server, turned into text by its keyboard
    // layout, as a real keyboard's are (Qt Test's own key events carry the
    // digit as their text whatever the modifiers).
    QFETCH(QString, tasti);
    QFETCH(QString, campo);
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("real key presses are sent to an X server");

    prova::Finestre finestre;
    TForm1& f = finestre.f1();
    QVERIFY(finestre.attivata());
    const prova::CampiOhm campi = campoVoltVuoto(f);
    QVERIFY(campi.volt->hasFocus());
    const QString errore = xdotool(QStringList{QStringLiteral("key"), QStringLiteral("--delay"), QStringLiteral("20")} +
                                   tasti.split(QLatin1Char(' ')));
    QVERIFY2(errore.isEmpty(), qPrintable(errore));
    QTRY_COMPARE(campi.volt->text(), campo);
    QCOMPARE(QApplication::focusWidget(), campi.volt);
}

int main(int argc, char** argv)
{
    ProveTastiera prove;
    return prova::eseguiProve(argc, argv, prove);
}

#include "tst_tastiera.moc"
