// The windows stay whole whichever sans-serif font the system has: CTest runs
// this once with only Liberation installed (the fonts the layout is tuned
// to) and once with only DejaVu (wider), through a private fontconfig set-up;
// the Windows build also on Qt's windows platform under Wine, once with the
// prefix's fonts (Wine's own and the Linux ones it passes through) and once
// with Wine's own Windows-style fonts only (VOLTERNA_CARATTERI names which
// set). Every text must be drawn in an outline text face at the character
// height the window asks for, every caption must fit its control and every
// control its window; pictures of both windows, and of the first value
// label for OCR, go to the current directory.
#include <QFontDatabase>
#include <QFontInfo>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>
#include <QSet>
#include <QStyleOptionButton>
#include <QStyleOptionFrame>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

#include <algorithm>

#include "aspetto/Aspetto.h"
#include "Sostegno.h"

using prova::trova;

namespace {

// The room a caption's ink leaves in its control, in pixels (negative: cut).
struct Margine {
    QString controllo;
    int larghezza;
    int altezza;
};

QString nome(const QWidget* w)
{
    return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
}

// A pixel at least a quarter covered is ink; fainter ones are the
// antialiased fringe of a glyph's edge, and losing them cuts nothing.
constexpr int kInchiostro = 64;

// Where the ink of `testo` falls when drawn in `dove` as a control draws it
// (`flag`: alignment, wrapping), with nothing clipped; a null rectangle for
// a text that leaves no ink.
QRect inchiostro(const QFont& carattere, const QRect& dove, int flag, const QString& testo)
{
    const int bordo = 100;
    QImage tela(dove.size() + QSize(2 * bordo, 2 * bordo), QImage::Format_ARGB32_Premultiplied);
    tela.fill(Qt::transparent);
    QPainter pittore(&tela);
    pittore.setFont(carattere);
    pittore.setPen(Qt::black);
    pittore.drawText(QRect(QPoint(bordo, bordo), dove.size()), flag, testo);
    pittore.end();
    QRect r;
    for (int y = 0; y < tela.height(); ++y) {
        const auto* riga = reinterpret_cast<const QRgb*>(tela.constScanLine(y));
        for (int x = 0; x < tela.width(); ++x)
            if (qAlpha(riga[x]) >= kInchiostro)
                r |= QRect(x, y, 1, 1);
    }
    return r.isNull() ? r : r.translated(dove.topLeft() - QPoint(bordo, bordo));
}

// The ground of a widget's picture: its commonest colour.
QRgb fondo(const QImage& figura)
{
    QHash<QRgb, int> quanti;
    for (int y = 0; y < figura.height(); ++y)
        for (int x = 0; x < figura.width(); ++x)
            ++quanti[figura.pixel(x, y)];
    QRgb piuComune = 0;
    for (auto it = quanti.cbegin(); it != quanti.cend(); ++it)
        if (it.value() > quanti.value(piuComune))
            piuComune = it.key();
    return piuComune;
}

// Whether the pixel at (x, y) of the picture is drawn on its ground `terra`
// (as far from it as the ink threshold).
bool diInchiostro(const QImage& figura, int x, int y, QRgb terra)
{
    const QRgb p = figura.pixel(x, y);
    const int scarto = std::abs(qRed(p) - qRed(terra)) + std::abs(qGreen(p) - qGreen(terra))
                       + std::abs(qBlue(p) - qBlue(terra));
    return scarto >= 3 * kInchiostro;
}

// Where a widget's picture differs from its ground, as a rectangle.
QRect disegnato(const QImage& figura)
{
    const QRgb terra = fondo(figura);
    QRect r;
    for (int y = 0; y < figura.height(); ++y)
        for (int x = 0; x < figura.width(); ++x)
            if (diInchiostro(figura, x, y, terra))
                r |= QRect(x, y, 1, 1);
    return r;
}

// Every "*" mark of `finestra` is whole in its cell: the mark the cell
// shows is as tall and as wide as the same "*" drawn with nothing around it.
void controllaSegni(QWidget* finestra)
{
    QStringList tagliati;
    int segni = 0;
    for (QLabel* cella : finestra->findChildren<QLabel*>()) {
        if (cella->text() != QLatin1String("*") || !cella->isVisible())
            continue;
        ++segni;
        const QRect intero = inchiostro(cella->font(), QRect(0, 0, 100, 100), Qt::AlignCenter, cella->text());
        const QRect visto = disegnato(cella->grab().toImage());
        if (visto.height() < intero.height() - 1 || visto.width() < intero.width() - 1)
            tagliati.append(QStringLiteral("%1 (%2 x %3 px of %4 x %5)")
                                .arg(nome(cella))
                                .arg(visto.width())
                                .arg(visto.height())
                                .arg(intero.width())
                                .arg(intero.height()));
    }
    QVERIFY(segni >= 3);
    QVERIFY2(tagliati.isEmpty(), qPrintable(QStringLiteral("\"*\" cut: ") + tagliati.join(QStringLiteral(", "))));
}

// The room the ink leaves inside `spazio` on the tightest side, across and
// down (negative: cut).
Margine margine(const QString& controllo, const QRect& ink, const QRect& spazio)
{
    if (ink.isNull())
        return {controllo, spazio.width(), spazio.height()};
    return {controllo, std::min(ink.left() - spazio.left(), spazio.right() - ink.right()),
            std::min(ink.top() - spazio.top(), spazio.bottom() - ink.bottom())};
}

// Every caption of `finestra`, drawn in its own font, against the part of
// the control (and of the control's parent) where it shows.
QList<Margine> margini(QWidget* finestra)
{
    QList<Margine> risultato;
    for (QLabel* l : finestra->findChildren<QLabel*>()) {
        if (l->text().isEmpty())
            continue;
        const QRect dentro = l->contentsRect().adjusted(l->margin(), l->margin(), -l->margin(), -l->margin());
        const int flag = int(l->alignment()) | (l->wordWrap() ? int(Qt::TextWordWrap) : 0) | Qt::TextShowMnemonic;
        const QRect ink = inchiostro(l->font(), dentro, flag, l->text()).translated(l->pos());
        risultato.append(margine(nome(l), ink, l->geometry() & l->parentWidget()->rect()));
    }
    for (QPushButton* b : finestra->findChildren<QPushButton*>()) {
        QStyleOptionButton opzioni;
        opzioni.initFrom(b);
        opzioni.text = b->text();
        const QRect dentro = b->style()->subElementRect(QStyle::SE_PushButtonContents, &opzioni, b);
        const QRect ink = inchiostro(b->font(), dentro, Qt::AlignCenter | Qt::TextShowMnemonic, b->text());
        // Inside the button's two-pixel bevel, and the button inside its parent.
        const QRect genitore(-b->pos(), b->parentWidget()->size());
        risultato.append(margine(nome(b), ink, b->rect().adjusted(2, 2, -2, -2) & genitore));
    }
    for (QGroupBox* g : finestra->findChildren<QGroupBox*>()) {
        QStyleOptionGroupBox opzioni;
        opzioni.initFrom(g);
        opzioni.text = g->title();
        opzioni.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        const QRect titolo = g->style()->subControlRect(QStyle::CC_GroupBox, &opzioni, QStyle::SC_GroupBoxLabel, g);
        const QRect ink = inchiostro(g->font(), titolo, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextShowMnemonic,
                                     g->title());
        risultato.append(margine(nome(g), ink, g->rect()));
    }
    for (QTabBar* linguette : finestra->findChildren<QTabBar*>()) {
        const QWidget* pagine = linguette->parentWidget();
        for (int i = 0; i < linguette->count(); ++i) {
            const QRect r = linguette->tabRect(i);
            const QRect ink = inchiostro(linguette->font(), r, Qt::AlignCenter | Qt::TextShowMnemonic,
                                         linguette->tabText(i));
            // The tabs are sized to their text; they must all fit the page
            // control, with no scroll buttons and nothing elided.
            const QRect spazio = r & QRect(linguette->mapFrom(pagine, QPoint(0, 0)), pagine->size());
            risultato.append(margine(QStringLiteral("linguetta ") + linguette->tabText(i), ink, spazio));
        }
    }
    return risultato;
}

void controllaIntera(QWidget* finestra, int quantiAlmeno)
{
    const QList<Margine> tutti = margini(finestra);
    QVERIFY(tutti.size() >= quantiAlmeno);
    QStringList tagliati;
    for (const Margine& m : tutti)
        if (m.larghezza < 0 || m.altezza < 0)
            tagliati.append(QStringLiteral("%1 (%2, %3)").arg(m.controllo).arg(m.larghezza).arg(m.altezza));
    QVERIFY2(tagliati.isEmpty(), qPrintable(QStringLiteral("cut: ") + tagliati.join(QStringLiteral(", "))));
    const auto piuStretto = std::min_element(tutti.cbegin(), tutti.cend(), [](const Margine& a, const Margine& b) {
        return a.larghezza < b.larghezza;
    });
    qInfo("%s: least room left %d px across (%s)", qPrintable(finestra->objectName()), piuStretto->larghezza,
          qPrintable(piuStretto->controllo));
}

// The face each set of fonts must give the windows' texts. Wine's own fonts
// hold no "Microsoft Sans Serif" (Windows' outline face for "MS Sans
// Serif"), only the bitmap "MS Sans Serif" and Tahoma, Wine's stand-in for
// that role; the shared Wine prefix has only the Linux fonts.
QString carattereAtteso()
{
    const QString quali = qEnvironmentVariable("VOLTERNA_CARATTERI");
    if (quali == QLatin1String("dejavu"))
        return QStringLiteral("DejaVu Sans");
    if (quali == QLatin1String("wine"))
        return QStringLiteral("Tahoma");
    return QStringLiteral("Liberation Sans");
}

// Every control of the window (not of a window it owns) that shows a text,
// with that text.
QList<QPair<QWidget*, QString>> testi(QWidget* finestra)
{
    QList<QPair<QWidget*, QString>> risultato;
    for (QLabel* l : finestra->findChildren<QLabel*>())
        risultato.append({l, l->text()});
    for (QPushButton* b : finestra->findChildren<QPushButton*>())
        risultato.append({b, b->text()});
    for (QGroupBox* g : finestra->findChildren<QGroupBox*>())
        risultato.append({g, g->title()});
    for (QLineEdit* e : finestra->findChildren<QLineEdit*>())
        risultato.append({e, e->text()});
    for (QTabBar* t : finestra->findChildren<QTabBar*>())
        risultato.append({t, t->tabText(0)});
    risultato.removeIf([finestra](const auto& t) { return t.first->window() != finestra; });
    return risultato;
}

// Each text of `finestra` is drawn at the character height its control asks
// for, in an outline face that writes Latin text (no bitmap face taken at
// another size, no symbol face); returns the heights asked for.
QSet<int> controllaFacce(QWidget* finestra)
{
    QSet<int> altezze;
    QStringList sbagliati;
    for (const auto& [w, testo] : testi(finestra)) {
        const QFontInfo info(w->font());
        const QString famiglia = info.family();
        altezze.insert(w->font().pixelSize());
        if (info.pixelSize() != w->font().pixelSize() || !QFontDatabase::isSmoothlyScalable(famiglia, info.styleName())
            || !QFontDatabase::writingSystems(famiglia).contains(QFontDatabase::Latin)
            || QFontDatabase::writingSystems(famiglia).contains(QFontDatabase::Symbol))
            sbagliati.append(QStringLiteral("%1 (\"%2\", %3 px asked, %4 px in %5)")
                                 .arg(nome(w), testo)
                                 .arg(w->font().pixelSize())
                                 .arg(info.pixelSize())
                                 .arg(famiglia));
    }
    if (!sbagliati.isEmpty())
        qWarning("%s", qPrintable(sbagliati.join(QStringLiteral(", "))));
    return sbagliati.isEmpty() ? altezze : QSet<int>();
}

}  // namespace

class ProveCaratteri : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void facce();
    void cifreIntere();
    void valoreLeggibile();
    void finestraPrincipale_data();
    void finestraPrincipale();
    void finestraInformazioni();
};

void ProveCaratteri::initTestCase()
{
    QVERIFY(!qEnvironmentVariableIsEmpty("VOLTERNA_CARATTERI"));
    QCOMPARE(QFontInfo(volterna::caratterePredefinito(11)).family(), carattereAtteso());
}

void ProveCaratteri::facce()
{
    prova::Finestre finestre;
    QVERIFY(finestre.attivata());
    // The character heights of the main window (the pages not shown yet
    // built the program's own way) and of the about box.
    prova::preparaPagine(&finestre.f1());
    QCOMPARE(controllaFacce(&finestre.f1()), (QSet<int>{11, 13, 16, 21, 29, 32, 40}));
    QCOMPARE(controllaFacce(&finestre.f2()), (QSet<int>{11, 19, 24}));
}

// The digits of the fields drawn whole: "00" typed in each field shows the
// first "0" as round on its left as the last on its right. (Tahoma's "0" at 16 px, drawn by Qt's
// GDI engine without antialiasing, lost its left column: "1.000,00" read
// "1.ↄↄↄ,ↄↄ".)
void ProveCaratteri::cifreIntere()
{
    prova::Finestre finestre;
    QVERIFY(finestre.attivata());
    TForm1& f = finestre.f1();
    const prova::CampiOhm campi = prova::apriPaginaOhm(f);
    QStringList tagliate;
    for (QLineEdit* campo : {campi.volt, campi.ampere, campi.ohm}) {
        prova::digita(campo, QStringLiteral("00"));
        QCOMPARE(campo->text(), QStringLiteral("00"));
        trova<QWidget>(&f, "Button1")->setFocus();
        QStyleOptionFrame opzioni;
        opzioni.initFrom(campo);
        const QRect testo = campo->style()->subElementRect(QStyle::SE_LineEditContents, &opzioni, campo);
        const QImage figura = campo->grab(testo).toImage();
        // The text's pixels: off the ground and nearer the text's colour
        // (the field's frame is off the ground too).
        const QRgb terra = fondo(figura);
        const QRgb colore = campo->palette().color(campo->foregroundRole()).rgb();
        const auto delTesto = [&](int x, int y) {
            const QRgb p = figura.pixel(x, y);
            const auto distanza = [p](QRgb c) {
                return std::abs(qRed(p) - qRed(c)) + std::abs(qGreen(p) - qGreen(c)) + std::abs(qBlue(p) - qBlue(c));
            };
            return diInchiostro(figura, x, y, terra) && distanza(colore) < distanza(terra);
        };
        QRect ink;
        for (int y = 0; y < figura.height(); ++y)
            for (int x = 0; x < figura.width(); ++x)
                if (delTesto(x, y))
                    ink |= QRect(x, y, 1, 1);
        QVERIFY2(ink.width() >= 8, qPrintable(nome(campo)));
        const auto colonna = [&](int x) {
            int n = 0;
            for (int y = ink.top(); y <= ink.bottom(); ++y)
                n += delTesto(x, y) ? 1 : 0;
            return n;
        };
        const int sinistra = colonna(ink.left());
        const int destra = colonna(ink.right());
        if (2 * sinistra < destra || 2 * destra < sinistra)
            tagliate.append(QStringLiteral("%1 (%2 px, columns %3 ... %4)")
                                .arg(nome(campo))
                                .arg(campo->font().pixelSize())
                                .arg(sinistra)
                                .arg(destra));
    }
    QVERIFY2(tagliate.isEmpty(), qPrintable(QStringLiteral("\"0\" cut: ") + tagliate.join(QStringLiteral(", "))));
}

// The value reads "Valore 0,00 Ohm" at full size: the ink of the 32-pixel
// text is as tall as a capital with a comma below the line and as wide as
// fifteen characters of an outline face. (Windows' bitmap "MS Sans Serif"
// at its nearest size left 118 x 13 pixels of ink instead of about 240 x 28.)
// The picture of the label goes to the current directory, for OCR.
void ProveCaratteri::valoreLeggibile()
{
    prova::Finestre finestre;
    QVERIFY(finestre.attivata());
    auto* valore = trova<QLabel>(&finestre.f1(), "lblvalore1");
    QCOMPARE(valore->text(), QStringLiteral("Valore 0,00 Ohm"));
    QVERIFY(valore->grab().save(
        QStringLiteral("caratteri-%1-valore.png").arg(qEnvironmentVariable("VOLTERNA_CARATTERI"))));
    const QRect ink = inchiostro(valore->font(), valore->contentsRect(), int(valore->alignment()), valore->text());
    qInfo("\"%s\": %d x %d px of ink", qPrintable(valore->text()), ink.width(), ink.height());
    QVERIFY2(ink.height() >= 25 && ink.height() <= 32, qPrintable(QString::number(ink.height())));
    QVERIFY2(ink.width() >= 200 && ink.width() <= 280, qPrintable(QString::number(ink.width())));
}

void ProveCaratteri::finestraPrincipale_data()
{
    QTest::addColumn<int>("pagina");
    QTest::addColumn<QString>("file");
    QTest::newRow("resistenza a 3 colori") << 0 << QStringLiteral("pagina1");
    QTest::newRow("resistenza a 4 colori") << 1 << QStringLiteral("pagina2");
    QTest::newRow("legge di Ohm") << 2 << QStringLiteral("pagina3");
}

void ProveCaratteri::finestraPrincipale()
{
    QFETCH(int, pagina);
    QFETCH(QString, file);
    prova::Finestre finestre;
    QVERIFY(finestre.attivata());
    TForm1& f = finestre.f1();
    prova::mostraPagina(f, pagina);
    QCOMPARE(trova<QTabWidget>(&f, "PageControl1")->currentIndex(), pagina);
    if (pagina == 2) {
        // The longest results the fields show: a grouped thousand and "Infinita".
        const prova::CampiOhm campi = prova::apriPaginaOhm(f);
        prova::digita(campi.volt, QStringLiteral("1000"));
        prova::digita(campi.ohm, QStringLiteral("1"));
        prova::clic(trova(&f, "Button3"));
        QCOMPARE(campi.ampere->text(), QStringLiteral("1.000,00"));
    } else {
        // The longest value text: "Valore 71999,99 Mohm" on the 4-band page.
        prova::clic(trova(&f, pagina == 0 ? "c119" : "c217"));
        prova::clic(trova(&f, pagina == 0 ? "c129" : "c229"));
        prova::clic(trova(&f, pagina == 0 ? "c139" : "c249"));
    }
    // Every page's captions, those not shown yet built the program's own way.
    prova::preparaPagine(&f);
    controllaIntera(&f, 20);
    if (pagina != 2) {
        // The focus ring would count as the mark's ink.
        trova<QWidget>(&f, "Button1")->setFocus();
        controllaSegni(trova<QTabWidget>(&f, "PageControl1")->currentWidget());
    }
    QVERIFY(f.grab().save(QStringLiteral("caratteri-%1-%2.png").arg(qEnvironmentVariable("VOLTERNA_CARATTERI"), file)));
}

void ProveCaratteri::finestraInformazioni()
{
    prova::Finestre finestre;
    TForm2& d = finestre.f2();
    QVERIFY(prova::dentroModale(&d, [&] { prova::clic(trova(&finestre.f1(), "Image1")); }, [&] {
        controllaIntera(&d, 2);
        QVERIFY(d.grab().save(
            QStringLiteral("caratteri-%1-informazioni.png").arg(qEnvironmentVariable("VOLTERNA_CARATTERI"))));
    }));
}

int main(int argc, char** argv)
{
    ProveCaratteri prove;
    return prova::eseguiProve(argc, argv, prove);
}

#include "tst_caratteri.moc"
