// The windows under the desktop's colour schemes: every scheme qt6ct ships
// and a few of tests/ui/colori/ (a dark one, a light one as Windows gives,
// high-contrast ones). The process starts under qt6ct's platform theme with
// its "darker" scheme; the other schemes are loaded from their files as
// qt6ct loads them, and one is switched to through qt6ct itself while the
// windows are open. Every text the program colours is measured from the
// pixels of the real windows, active and inactive, against the ground it is
// drawn on, and compared with the same text in the program's own look.
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QSettings>
#include <QStyle>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>

#include <cmath>

#include "aspetto/Aspetto.h"
#include "Sostegno.h"

using prova::trova;

namespace {

const QString kCartellaQt6ct = QStringLiteral(VOLTERNA_SCHEMI_QT6CT);
const QString kCartellaProva = QStringLiteral(VOLTERNA_SCHEMI_DI_PROVA);

// A qt6ct scheme file: for each colour group, the colours of QPalette's roles
// in the order of its enumeration (WindowText, Button, Light, ...).
QPalette leggiSchema(const QString& percorso)
{
    QSettings file(percorso, QSettings::IniFormat);
    QPalette tavolozza;
    const std::pair<const char*, QPalette::ColorGroup> gruppi[] = {
        {"ColorScheme/active_colors", QPalette::Active},
        {"ColorScheme/inactive_colors", QPalette::Inactive},
        {"ColorScheme/disabled_colors", QPalette::Disabled},
    };
    for (const auto& [chiave, gruppo] : gruppi) {
        const QStringList colori = file.value(QLatin1String(chiave)).toStringList();
        for (int ruolo = 0; ruolo < QPalette::NColorRoles && ruolo < colori.size(); ++ruolo)
            tavolozza.setColor(gruppo, QPalette::ColorRole(ruolo), QColor(colori[ruolo].trimmed()));
    }
    return tavolozza;
}

// A palette with every colour set, so that the application takes it whole
// rather than filling gaps from the platform theme's.
QPalette intera(const QPalette& origine)
{
    QPalette tavolozza;
    for (QPalette::ColorGroup gruppo : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        for (int ruolo = 0; ruolo < QPalette::NColorRoles; ++ruolo)
            tavolozza.setBrush(gruppo, QPalette::ColorRole(ruolo),
                               origine.brush(gruppo, QPalette::ColorRole(ruolo)));
    return tavolozza;
}

double luminanza(QRgb c)
{
    const auto lineare = [](int v) {
        const double x = v / 255.0;
        return x <= 0.04045 ? x / 12.92 : std::pow((x + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * lineare(qRed(c)) + 0.7152 * lineare(qGreen(c)) + 0.0722 * lineare(qBlue(c));
}

double contrasto(QRgb a, QRgb b)
{
    const double la = luminanza(a);
    const double lb = luminanza(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// A text as the window shows it: its ground is the commonest colour of the
// picture, its colour the one that stands out most from that ground among
// the common ones (the strokes' cores; their anti-aliased edges lie in
// between, each shade on a few pixels).
struct TestoVisto {
    QRgb fondo = 0;
    QRgb testo = 0;
    double rapporto() const { return contrasto(testo, fondo); }
    QString descritto() const
    {
        return QStringLiteral("%1 on %2 (%3:1)")
            .arg(QColor(testo).name(), QColor(fondo).name())
            .arg(rapporto(), 0, 'f', 2);
    }
    bool operator==(const TestoVisto&) const = default;
};

TestoVisto leggi(const QImage& immagine)
{
    QHash<QRgb, int> conta;
    for (int y = 0; y < immagine.height(); ++y)
        for (int x = 0; x < immagine.width(); ++x)
            ++conta[immagine.pixel(x, y) | 0xff000000];
    TestoVisto visto;
    int massimo = 0;
    for (auto it = conta.cbegin(); it != conta.cend(); ++it)
        if (it.value() > massimo) {
            massimo = it.value();
            visto.fondo = it.key();
        }
    int tratti = 0;
    for (auto it = conta.cbegin(); it != conta.cend(); ++it)
        if (it.key() != visto.fondo)
            tratti = std::max(tratti, it.value());
    double migliore = 0;
    for (auto it = conta.cbegin(); it != conta.cend(); ++it)
        if (it.value() * 4 >= tratti && contrasto(it.key(), visto.fondo) > migliore) {
            migliore = contrasto(it.key(), visto.fondo);
            visto.testo = it.key();
        }
    return visto;
}

// The inside of a field, without its frame.
QImage internoCampo(QLineEdit* campo)
{
    return prova::vista(campo).copy(campo->rect().adjusted(3, 3, -3, -3));
}

// The credits of the about box, inside the fuchsia frame.
QImage crediti(TForm2& d)
{
    return d.grab(trova(&d, QStringLiteral("Label1"))->geometry().adjusted(10, 0, -10, 0)).toImage();
}

// Where a text of the main window is: its page and its name.
struct Dove {
    int pagina;
    const char* nome;
};

const Dove kTesti[] = {
    {0, "lblvalore1"}, {0, "lbltolleranza1"}, {1, "lblvalore2"}, {1, "lbltolleranza2"},
    {2, "StaticText1"}, {2, "Label1"},        {2, "Label2"},     {2, "volttext"},
    {2, "amperetext"}, {2, "ohmtext"},
};

const QString kCrediti = QStringLiteral("about box, credits");

// Every text the windows show, by name and by whether its window was active
// ("lblvalore1, inactive").
using Misure = QMap<QString, TestoVisto>;

QString chiave(const QString& nome, bool attiva)
{
    return nome + (attiva ? QStringLiteral(", active") : QStringLiteral(", inactive"));
}

// Another window of the program, which takes the activation from `finestra`
// while it is shown.
class AltraFinestra {
public:
    explicit AltraFinestra(QWidget* sopra) : sopra_(sopra), finestra_(sopra, Qt::Window)
    {
        finestra_.setGeometry(600, 500, 50, 50);
    }
    // Once the application too holds it active: the window below is then
    // drawn in its inactive colours.
    bool attiva()
    {
        finestra_.show();
        finestra_.activateWindow();
        return QTest::qWaitFor(
            [this] { return QApplication::activeWindow() == &finestra_ && !sopra_->isActiveWindow(); });
    }
    void chiudi() { finestra_.hide(); }

private:
    QWidget* sopra_;
    QWidget finestra_;
};

// Makes the main window the active one again.
bool riattiva(QWidget& f)
{
    f.activateWindow();
    return QTest::qWaitFor([&f] { return QApplication::activeWindow() == &f; });
}

// Measures every text of the main window and, with `box`, of the about
// box, active and inactive.
bool misura(prova::Finestre& finestre, Misure& misure, bool box = true)
{
    TForm1& f = finestre.f1();
    for (bool attiva : {true, false}) {
        AltraFinestra altra(&f);
        if (!attiva && !altra.attiva())
            return false;
        if (attiva && !riattiva(f))
            return false;
        for (const Dove& d : kTesti) {
            f.PageControl1->setCurrentIndex(d.pagina);
            QWidget* w = trova(&f, QString::fromLatin1(d.nome));
            if (auto* campo = qobject_cast<QLineEdit*>(w)) {
                campo->setText(QStringLiteral("1.234,5"));
                misure[chiave(w->objectName(), attiva)] = leggi(internoCampo(campo));
            } else {
                misure[chiave(w->objectName(), attiva)] = leggi(prova::vista(w));
            }
        }
        altra.chiudi();
        if (!riattiva(f))
            return false;
    }
    f.PageControl1->setCurrentIndex(0);
    if (!box)
        return true;

    // The about box (F1: two clicks on the help picture in a row would make
    // a double click), then another window of its own over it.
    TForm2& d = finestre.f2();
    AltraFinestra altra(&d);
    bool inattiva = false;
    const bool aperta = prova::dentroModale(&d, [&] { prova::tasto(&f, Qt::Key_F1); }, [&] {
        misure[chiave(kCrediti, true)] = leggi(crediti(d));
        inattiva = altra.attiva();
        misure[chiave(kCrediti, false)] = leggi(crediti(d));
        altra.chiudi();
    });
    return aperta && inattiva;
}

// The pixels of a picture, whatever format the window was grabbed in.
QImage opaca(const QImage& immagine)
{
    return immagine.convertToFormat(QImage::Format_RGB32);
}

// The texts of `a` that `b` shows otherwise.
QStringList diverse(const Misure& a, const Misure& b)
{
    QStringList elenco;
    for (auto it = a.cbegin(); it != a.cend(); ++it)
        if (b.value(it.key()) != it.value())
            elenco << QStringLiteral("%1: %2, then %3").arg(it.key(), it.value().descritto(), b.value(it.key()).descritto());
    return elenco;
}

// The colour a text of the program should show on `fondo`: its own where it
// reads at 4.5:1 or no worse than in the program's own look, else the
// desktop's text colour where that reads, else black or white.
QRgb testoAtteso(QRgb proprio, QRgb fondo, double rapportoProprio, QRgb testoDesktop)
{
    if (contrasto(proprio, fondo) >= 4.5 || contrasto(proprio, fondo) >= rapportoProprio - 0.005)
        return proprio;
    if (contrasto(testoDesktop, fondo) >= 4.5)
        return testoDesktop;
    return contrasto(0xff000000, fondo) >= contrasto(0xffffffff, fondo) ? 0xff000000 : 0xffffffff;
}

// Makes `tavolozza` the application's, as qt6ct does when its scheme
// changes; the open widgets take it as the events that carry it arrive.
void impostaTavolozza(const QPalette& tavolozza)
{
    QApplication::setPalette(intera(tavolozza));
    QCoreApplication::processEvents();
}

// The qt6ct settings of this run, naming a scheme file.
bool scriviImpostazioniQt6ct(const QString& schema)
{
    const QString cartella = qEnvironmentVariable("XDG_CONFIG_HOME") + QStringLiteral("/qt6ct");
    QDir().mkpath(cartella);
    // Written aside and renamed over: qt6ct watches its folder.
    QSaveFile file(cartella + QStringLiteral("/qt6ct.conf"));
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    const QString testo =
        QStringLiteral("[Appearance]\ncustom_palette=true\ncolor_scheme_path=%1\nstyle=Fusion\n").arg(schema);
    return file.write(testo.toUtf8()) > 0 && file.commit();
}

}  // namespace

class ProveColori : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void ogniTestoSulSuoFondo_data();
    void ogniTestoSulSuoFondo();
    void coloriDelDesktopEColoriFissi_data();
    void coloriDelDesktopEColoriFissi();
    void gruppoDisabilitato_data();
    void gruppoDisabilitato();
    void cambioDiTavolozzaInCorso();
    void cambioDiSchemaQt6ct();

private:
    void righeSchemi();
    QPalette tavolozzaDelRiga();

    QPalette propria_;
    QImage valorePropria_;
    Misure misurePropria_;
};

void ProveColori::initTestCase()
{
    // qt6ct settles once the event loop first runs; palettes this test sets
    // before that would make it leave the palette alone for good.
    QCoreApplication::processEvents();
    // The run starts as a desktop with qt6ct's "darker" scheme starts the
    // program, and the scheme files are read as qt6ct reads them.
    QCOMPARE(QApplication::palette(), leggiSchema(kCartellaQt6ct + QStringLiteral("darker.conf")));
    QVERIFY(prova::coloriDelDesktop());

    // The program's own look, the reference: no desktop colours.
    propria_ = intera(QApplication::style()->standardPalette());
    impostaTavolozza(propria_);
    QVERIFY(!prova::coloriDelDesktop());
    prova::Finestre finestre;
    QVERIFY(finestre.attivata());
    QVERIFY(misura(finestre, misurePropria_));
    valorePropria_ = opaca(prova::vista(trova(&finestre.f1(), QStringLiteral("lblvalore1"))));
    // The own look as the pictures show it: the red value, the blue fields
    // and the aqua credits on the classic grey.
    QCOMPARE(QColor(misurePropria_[chiave(QStringLiteral("lblvalore1"), true)].testo), QColor(0xff, 0, 0));
    QCOMPARE(QColor(misurePropria_[chiave(QStringLiteral("volttext"), false)].testo), QColor(0, 0, 0xff));
QCOMPARE(misurePropria_[chiave(kCrediti, true)].descritto(), QStringLiteral("#00ffff on #808080 (3.15:1)"));
}

void ProveColori::righeSchemi()
{
    QTest::addColumn<QString>("schema");
    for (const char* nome : {"airy", "darker", "dusk", "ia_ora", "sand", "simple", "waves"})
        QTest::newRow(nome) << kCartellaQt6ct + QString::fromLatin1(nome) + QStringLiteral(".conf");
    // A dark scheme; a light one with Windows' colours; high contrast: white
    // on black with a black, then a white button shadow; black on white.
    for (const char* nome : {"scuro", "chiaro", "contrasto", "nero", "bianco"})
        QTest::newRow(nome) << kCartellaProva + QString::fromLatin1(nome) + QStringLiteral(".conf");
}

QPalette ProveColori::tavolozzaDelRiga()
{
    QFETCH(QString, schema);
    return leggiSchema(schema);
}

void ProveColori::ogniTestoSulSuoFondo_data()
{
    righeSchemi();
}

// Each text reads at 4.5:1 or better, or no worse than in the program's own
// look, on the ground it is drawn on, in the window active and inactive; no
// text has its ground's colour.
void ProveColori::ogniTestoSulSuoFondo()
{
    impostaTavolozza(tavolozzaDelRiga());
    prova::Finestre finestre;
    QVERIFY(finestre.attivata());
    Misure misure;
    QVERIFY(misura(finestre, misure));
    QStringList illeggibili;
    for (auto it = misure.cbegin(); it != misure.cend(); ++it) {
        const double proprio = misurePropria_.value(it.key()).rapporto();
        const double rapporto = it.value().rapporto();
        if (it.value().testo == it.value().fondo || (rapporto < 4.5 && rapporto < proprio - 0.005))
            illeggibili << QStringLiteral("%1: %2, own look %3:1")
                               .arg(it.key(), it.value().descritto())
                               .arg(proprio, 0, 'f', 2);
    }
    QVERIFY2(illeggibili.isEmpty(), qPrintable(illeggibili.join(QStringLiteral("; "))));
    QCOMPARE(misure.size(), misurePropria_.size());
}

void ProveColori::coloriDelDesktopEColoriFissi_data()
{
    righeSchemi();
}

// The grounds follow the desktop; the program's own colours stay wherever
// they read; what gives way is the desktop's text colour where that reads.
void ProveColori::coloriDelDesktopEColoriFissi()
{
    const QPalette desktop = tavolozzaDelRiga();
    impostaTavolozza(desktop);
    prova::Finestre finestre;
    TForm1& f = finestre.f1();
    QVERIFY(finestre.attivata());
    const auto colore = [&](QPalette::ColorRole ruolo) { return desktop.color(QPalette::Active, ruolo).name(); };

    // The window's ground, left of the help picture.
    QCOMPARE(QColor(prova::vista(&f).pixel(4, 4)).name(), colore(QPalette::Window));
    // The legend, lime on navy.
    const TestoVisto legenda = leggi(prova::vista(trova(&f, QStringLiteral("lbltolleranza1"))));
    QCOMPARE(QColor(legenda.fondo).name(), QStringLiteral("#000080"));
    QCOMPARE(QColor(legenda.testo).name(), QStringLiteral("#00ff00"));
    // The resistor's olive body between two bands, and the bands.
    const QImage pagina = prova::vista(trova(&f, QStringLiteral("TabSheet1")));
    QCOMPARE(QColor(pagina.pixel(154, 40)).name(), QStringLiteral("#808000"));
    QCOMPARE(QColor(pagina.pixel(176, 40)).name(), QStringLiteral("#ff0000"));
    QCOMPARE(QColor(pagina.pixel(304, 40)).name(), QStringLiteral("#c0c0c0"));
    // The colour cells: brown and yellow, each with its mark.
    prova::clic(trova(&f, QStringLiteral("c111")));
    prova::clic(trova(&f, QStringLiteral("c124")));
    const TestoVisto marrone = leggi(prova::vista(trova(&f, QStringLiteral("c111"))).copy(1, 1, 23, 23));
    QCOMPARE(QColor(marrone.fondo).name(), QStringLiteral("#800000"));
    QCOMPARE(QColor(marrone.testo).name(), QStringLiteral("#ffffff"));
    const TestoVisto giallo = leggi(prova::vista(trova(&f, QStringLiteral("c124"))).copy(1, 1, 23, 23));
    QCOMPARE(QColor(giallo.fondo).name(), QStringLiteral("#ffff00"));
    QCOMPARE(QColor(giallo.testo).name(), QStringLiteral("#000000"));

    // The value: red where red reads on the tab page, else the desktop's
    // text colour (or black or white, where that does not read either).
    const auto rapportoProprio = [&](const char* nome) {
        return misurePropria_.value(chiave(QString::fromLatin1(nome), true)).rapporto();
    };
    QCOMPARE(trova<QLabel>(&f, QStringLiteral("lblvalore1"))->text(), QStringLiteral("Valore 14,00 Ohm"));
    const TestoVisto valore = leggi(prova::vista(trova(&f, QStringLiteral("lblvalore1"))));
    QCOMPARE(QColor(valore.testo).name(),
             QColor(testoAtteso(0xffff0000, valore.fondo, rapportoProprio("lblvalore1"),
                                desktop.color(QPalette::Active, QPalette::WindowText).rgb()))
                 .name());

    // The Ohm's law captions in the desktop's text colour, the fields on its
    // field ground.
    const prova::CampiOhm campi = prova::apriPaginaOhm(f);
    for (const char* nome : {"Label1", "Label2", "StaticText1"})
        QCOMPARE(QColor(leggi(prova::vista(trova(&f, QString::fromLatin1(nome)))).testo).name(),
                 colore(QPalette::WindowText));
    campi.volt->setText(QStringLiteral("12345"));
    const TestoVisto campo = leggi(internoCampo(campi.volt));
    QCOMPARE(QColor(campo.fondo).name(), colore(QPalette::Base));
    QCOMPARE(QColor(campo.testo).name(),
             QColor(testoAtteso(0xff0000ff, campo.fondo, rapportoProprio("volttext"),
                                desktop.color(QPalette::Active, QPalette::Text).rgb()))
                 .name());

    // The about box: the desktop's button shadow as ground, the navy band
    // and the fuchsia frame.
    TForm2& d = finestre.f2();
    QImage box;
    QVERIFY(prova::dentroModale(&d, [&] { prova::clic(trova(&f, QStringLiteral("Image1"))); },
                                [&] { box = d.grab().toImage(); }));
    QCOMPARE(QColor(box.pixel(20, 120)).name(), colore(QPalette::Dark));
    const TestoVisto credito = leggi(box.copy(trova(&d, QStringLiteral("Label1"))->geometry().adjusted(10, 0, -10, 0)));
    QCOMPARE(QColor(credito.testo).name(),
             QColor(testoAtteso(0xff00ffff, credito.fondo, misurePropria_.value(chiave(kCrediti, true)).rapporto(),
                                desktop.color(QPalette::Active, QPalette::WindowText).rgb()))
                 .name());
    QCOMPARE(QColor(box.pixel(20, 85)).name(), QStringLiteral("#000080"));
    QCOMPARE(QColor(box.pixel(4, 4)).name(), QStringLiteral("#ff00ff"));
}

void ProveColori::gruppoDisabilitato_data()
{
    righeSchemi();
}

// A disabled control draws the disabled group: its colours are judged there
// too.
void ProveColori::gruppoDisabilitato()
{
    impostaTavolozza(tavolozzaDelRiga());
    prova::Finestre finestre;
    TForm1& f = finestre.f1();
    QVERIFY(finestre.attivata());
    QStringList illeggibili;
    const auto giudica = [&](const QString& nome, const QImage& immagine, const QString& nomeProprio,
                             const QImage& immagineProprio) {
        const TestoVisto visto = leggi(immagine);
        const double proprio = leggi(immagineProprio).rapporto();
        if (visto.testo == visto.fondo || (visto.rapporto() < 4.5 && visto.rapporto() < proprio - 0.005))
            illeggibili << QStringLiteral("%1: %2, own look %3:1 (%4)")
                               .arg(nome, visto.descritto())
                               .arg(proprio, 0, 'f', 2)
                               .arg(nomeProprio);
    };
    auto* valore = trova<QLabel>(&f, QStringLiteral("lblvalore1"));
    QLineEdit* campo = f.pagina3().volttext;
    campo->setText(QStringLiteral("1.234,5"));
    // What the own look draws for the same disabled controls: the same
    // picture drawn from the program's own palette.
    const auto disegna = [](QWidget* w, const QPalette& tavolozza) {
        const QPalette prima = QApplication::palette();
        impostaTavolozza(tavolozza);
        w->setEnabled(false);
        QImage immagine = qobject_cast<QLineEdit*>(w) ? internoCampo(static_cast<QLineEdit*>(w))
                                                       : prova::vista(w);
        w->setEnabled(true);
        impostaTavolozza(prima);
        return immagine;
    };
    const QPalette desktop = QApplication::palette();
    f.PageControl1->setCurrentIndex(0);
    giudica(QStringLiteral("lblvalore1"), disegna(valore, desktop), QStringLiteral("value"),
            disegna(valore, propria_));
    f.PageControl1->setCurrentIndex(2);
    giudica(QStringLiteral("volttext"), disegna(campo, desktop), QStringLiteral("field"), disegna(campo, propria_));
    QVERIFY2(illeggibili.isEmpty(), qPrintable(illeggibili.join(QStringLiteral("; "))));
}

// The desktop's palette changes while the windows are open: the texts are
// decided again and show what windows built under the new palette show;
// back in the own look, the value is drawn pixel for pixel as before.
void ProveColori::cambioDiTavolozzaInCorso()
{
    impostaTavolozza(propria_);
    prova::Finestre finestre;
    QVERIFY(finestre.attivata());
    // Every page built before the change, so that each text is decided again.
    finestre.f1().pagina3();

    const QPalette darker = leggiSchema(kCartellaQt6ct + QStringLiteral("darker.conf"));
    impostaTavolozza(darker);
    QCOMPARE(trova(&finestre.f1(), QStringLiteral("StaticText1"))->palette().color(QPalette::WindowText),
             darker.color(QPalette::WindowText));
    Misure dopo;
    QVERIFY(misura(finestre, dopo));
    Misure nuove;
    {
        prova::Finestre nuoveFinestre;
        QVERIFY(nuoveFinestre.attivata());
        QVERIFY(misura(nuoveFinestre, nuove));
    }
    const QStringList diversi = diverse(nuove, dopo);
    QVERIFY2(diversi.isEmpty(), qPrintable(diversi.join(QStringLiteral("; "))));

    impostaTavolozza(propria_);
    QCOMPARE(opaca(prova::vista(trova(&finestre.f1(), QStringLiteral("lblvalore1")))), valorePropria_);
    Misure ancora;
    QVERIFY(misura(finestre, ancora, false));
    Misure proprie = misurePropria_;
    proprie.remove(chiave(kCrediti, true));
    proprie.remove(chiave(kCrediti, false));
    const QStringList cambiate = diverse(proprie, ancora);
    QVERIFY2(cambiate.isEmpty(), qPrintable(cambiate.join(QStringLiteral("; "))));
}

// The scheme changes in qt6ct's settings while the windows are open. qt6ct
// then gives every widget its whole palette: the colour cells, the legend,
// the value, the fields and the credits keep or take again their colours,
// as in windows built under the new scheme.
void ProveColori::cambioDiSchemaQt6ct()
{
    // The program sets no application palette of its own; the tests above
    // set theirs in its place. Debian 13 (Qt 6.8, qt6ct 0.10) keeps an
    // application's own palette through a scheme change (Debian 12's Qt 6.4
    // and qt6ct 0.7 replaced it), so the scheme would never reach the
    // windows: back to the desktop's palette, as the program runs.
    QApplication::setPalette(QPalette());
    QCoreApplication::processEvents();
    QVERIFY(!QCoreApplication::testAttribute(Qt::AA_SetPalette));
    prova::Finestre finestre;
    QVERIFY(finestre.attivata());

    const QString schema = kCartellaProva + QStringLiteral("nero.conf");
    QVERIFY(scriviImpostazioniQt6ct(schema));
    // qt6ct notices its settings changed after a few seconds.
    QTRY_VERIFY_WITH_TIMEOUT(QApplication::palette() == leggiSchema(schema), 15000);
    // Its own palette reaches each widget just after the application's.
    QTRY_COMPARE(trova(&finestre.f1(), QStringLiteral("TabSheet1"))->palette().color(QPalette::Window),
                 QColor(Qt::black));
    Misure dopo;
    QVERIFY(misura(finestre, dopo));
    const QImage pagina = opaca(prova::vista(trova(&finestre.f1(), QStringLiteral("TabSheet1"))));
    Misure nuove;
    {
        prova::Finestre nuoveFinestre;
        QVERIFY(nuoveFinestre.attivata());
        QCOMPARE(pagina, opaca(prova::vista(trova(&nuoveFinestre.f1(), QStringLiteral("TabSheet1")))));
        QVERIFY(misura(nuoveFinestre, nuove));
    }
    const QStringList diversi = diverse(nuove, dopo);
    QVERIFY2(diversi.isEmpty(), qPrintable(diversi.join(QStringLiteral("; "))));
}

int main(int argc, char** argv)
{
    // qt6ct's settings for this run, in a folder of its own: the desktop
    // starts with qt6ct's "darker" scheme.
    QTemporaryDir configurazione;
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(configurazione.path()));
    if (!configurazione.isValid() || !scriviImpostazioniQt6ct(kCartellaQt6ct + QStringLiteral("darker.conf")))
        return 1;
    ProveColori prove;
    return prova::eseguiProve(argc, argv, prove);
}

#include "tst_colori.moc"
