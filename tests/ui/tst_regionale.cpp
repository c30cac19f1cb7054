// The main window under the regional settings CTest runs it with (LC_ALL):
// Italian, the plain C locale, US English, Swiss German and French. The value
// labels and the Ohm's law results use that setting's separators, and a
// fraction typed with either "." or "," reads as one everywhere; Qt's own
// texts (a field's context menu) are Italian under every setting. On Windows
// the setting is the Windows user locale (Wine takes it from LC_ALL).
#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QTest>
#include <QTimer>

#include <clocale>

#ifdef Q_OS_WIN
#include <windows.h>
#endif

#include "scrivania/SeparatoriRegionali.h"
#include "Sostegno.h"

using prova::trova;

namespace {

// What a user of each setting reads. On Linux the separators are those of Qt's
// locale data (CLDR): de_CH groups with a right single quotation mark
// (U+2019), fr_FR with a narrow no-break space (U+202F).
struct Attese {
    const char* lcAll;
    const char* nomeQt;
    QString decimale;
    QString migliaia;
};

#ifndef Q_OS_WIN
const char* const kNomeDelC = "C";
const QChar kMigliaiaFrancesi(0x202F);
#else
// What Windows' own locale data gives, as Wine 8 has it: the plain C setting
// is US English there, and French groups with a no-break space (U+00A0;
// Windows 10 and 11 give the narrow one, U+202F, as glibc does).
const char* const kNomeDelC = "en_US";
const QChar kMigliaiaFrancesi(0x00A0);
#endif

const Attese kImpostazioni[] = {
    {"it_IT.UTF-8", "it_IT", QStringLiteral(","), QStringLiteral(".")},
    {"C", kNomeDelC, QStringLiteral("."), QStringLiteral(",")},
    {"en_US.UTF-8", "en_US", QStringLiteral("."), QStringLiteral(",")},
    {"de_CH.UTF-8", "de_CH", QStringLiteral("."), QString(QChar(0x2019))},
    {"fr_FR.UTF-8", "fr_FR", QStringLiteral(","), QString(kMigliaiaFrancesi)},
};

const Attese* attese()
{
    const QByteArray lcAll = qgetenv("LC_ALL");
    for (const Attese& a : kImpostazioni)
        if (lcAll == a.lcAll)
            return &a;
    return nullptr;
}

// "4,70" for "4<d>70": the decimal separator of the setting in `testo`.
QString conSeparatori(QString testo)
{
    const Attese* a = attese();
    return testo.replace(QLatin1Char('<'), a->migliaia).replace(QLatin1Char('>'), a->decimale);
}

// The items of the context menu that a right click on `w` opens (the text
// before a shortcut's name; no separators), the menu then closed.
QStringList vociMenu(QWidget* w)
{
    QStringList voci;
    QTimer sonda;
    QObject::connect(&sonda, &QTimer::timeout, [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu)
            return;
        sonda.stop();
        for (const QAction* a : menu->actions())
            if (!a->isSeparator())
                voci.append(a->text().section(QLatin1Char('\t'), 0, 0));
        menu->close();
    });
    sonda.start(20);
    QWidget* finestra = w->window();
    QTest::mouseClick(finestra->windowHandle(), Qt::RightButton, Qt::NoModifier,
                      w->mapTo(finestra, w->rect().center()));
    // No menu in time: the empty list fails the comparison.
    (void)QTest::qWaitFor([&] { return !sonda.isActive(); }, 5000);
    return voci;
}

}  // namespace

class ProveRegionali : public QObject {
    Q_OBJECT

private slots:
    void initTestCase();
    void separatoriDiWindows();
    void etichetteValore();
    void leggeOhmRaggruppata();
    void frazioniDigitate_data();
    void frazioniDigitate();
    void testiDiQtInItaliano();
};

void ProveRegionali::initTestCase()
{
    const Attese* a = attese();
    QVERIFY2(a, "LC_ALL names none of the settings this test knows");
    QCOMPARE(QLocale::system().name(), QString::fromLatin1(a->nomeQt));
#ifndef Q_OS_WIN
    // The C library accepted the setting too: the machine has it generated.
    const char* libreriaC = std::setlocale(LC_NUMERIC, nullptr);
    QVERIFY(libreriaC);
    if (QByteArray(a->lcAll) != "C")
        QCOMPARE(QByteArray(libreriaC), QByteArray(a->lcAll));
#endif
    QCOMPARE(QLocale::system().decimalPoint(), a->decimale);
    QCOMPARE(QLocale::system().groupSeparator(), a->migliaia);
}

// The program's separators are those the Windows user locale reports.
void ProveRegionali::separatoriDiWindows()
{
#ifdef Q_OS_WIN
    auto leggi = [](LCTYPE cosa) {
        wchar_t testo[8] = {};
        const int n = GetLocaleInfoW(LOCALE_USER_DEFAULT, cosa, testo, 8);
        return n > 0 ? QString::fromWCharArray(testo, n - 1) : QString();
    };
    const QString decimale = leggi(LOCALE_SDECIMAL);
    const QString migliaia = leggi(LOCALE_STHOUSAND);
    QCOMPARE(decimale, attese()->decimale);
    QCOMPARE(migliaia, attese()->migliaia);
    const volterna::Separatori programma = volterna::separatoriDiSistema();
    QCOMPARE(QString::fromStdString(programma.decimale), decimale);
    QCOMPARE(QString::fromStdString(programma.migliaia), migliaia);
#else
    QSKIP("Windows only: here the settings come from the C library's locale data through Qt");
#endif
}

void ProveRegionali::etichetteValore()
{
    prova::Finestre finestre;
    QVERIFY(finestre.attivata());
    TForm1& f = finestre.f1();
    QLabel* valore1 = trova<QLabel>(&f, "lblvalore1");
    QLabel* valore2 = trova<QLabel>(&f, "lblvalore2");
    QCOMPARE(valore1->text(), conSeparatori("Valore 0>00 Ohm"));
    QCOMPARE(valore2->text(), conSeparatori("Valore 0>00 Ohm"));

    // yellow, violet, red: 4700 ohms
    prova::clic(trova(&f, "c114"));
    prova::clic(trova(&f, "c127"));
    prova::clic(trova(&f, "c132"));
    QCOMPARE(valore1->text(), conSeparatori("Valore 4>70 Kohm"));
    // brown, black, black, yellow: a round million, still in kilo-ohms, and
    // no grouping in the label
    prova::mostraPagina(f, 1);
    prova::clic(trova(&f, "c211"));
    prova::clic(trova(&f, "c244"));
    QCOMPARE(valore2->text(), conSeparatori("Valore 1000>00 Kohm"));
    prova::clic(trova(&f, "c245"));
    QCOMPARE(valore2->text(), conSeparatori("Valore 10>00 Mohm"));
    prova::clic(trova(&f, "c224"));
    prova::clic(trova(&f, "c242"));
    QCOMPARE(valore2->text(), conSeparatori("Valore 14>00 Kohm"));
}

void ProveRegionali::leggeOhmRaggruppata()
{
    prova::Finestre finestre;
    QVERIFY(finestre.attivata());
    TForm1& f = finestre.f1();
    const prova::CampiOhm campi = prova::apriPaginaOhm(f);
    prova::digita(campi.volt, QStringLiteral("1000"));
    prova::digita(campi.ohm, QStringLiteral("1"));
    prova::clic(trova(&f, "Button3"));
    QCOMPARE(campi.ampere->text(), conSeparatori("1<000>00"));
    // A million volts from a thousand amperes through a thousand ohms.
    prova::digita(campi.ampere, QStringLiteral("1000"));
    prova::digita(campi.ohm, QStringLiteral("1000"));
    prova::clic(trova(&f, "Button2"));
    QCOMPARE(campi.volt->text(), conSeparatori("1<000<000>00"));
}

void ProveRegionali::frazioniDigitate_data()
{
    QTest::addColumn<QString>("tasti");
    QTest::newRow("punto") << QStringLiteral("1.5");
    QTest::newRow("virgola") << QStringLiteral("1,5");
}

void ProveRegionali::frazioniDigitate()
{
    QFETCH(QString, tasti);
    prova::Finestre finestre;
    QVERIFY(finestre.attivata());
    TForm1& f = finestre.f1();
    prova::RispondiAiBox risposte;
    const prova::CampiOhm campi = prova::apriPaginaOhm(f);

    // Either key types the setting's own separator.
    prova::digita(campi.volt, tasti);
    QCOMPARE(campi.volt->text(), conSeparatori("1>5"));
    prova::digita(campi.ohm, QStringLiteral("1"));
    prova::clic(trova(&f, "Button3"));
    QCOMPARE(campi.ampere->text(), conSeparatori("1>50"));

    prova::digita(campi.ampere, QStringLiteral("0") + tasti.mid(1, 1) + QStringLiteral("25"));
    QCOMPARE(campi.ampere->text(), conSeparatori("0>25"));
    prova::clic(trova(&f, "Button4"));
    QCOMPARE(campi.ohm->text(), conSeparatori("6>00"));
    QVERIFY2(risposte.visti.isEmpty(), "a typed fraction was not read as a number");
}

void ProveRegionali::testiDiQtInItaliano()
{
    prova::Finestre finestre;
    QVERIFY(finestre.attivata());
    TForm1& f = finestre.f1();

    // The value label offers the program's own item.
    QCOMPARE(vociMenu(trova(&f, "lblvalore1")), QStringList{QStringLiteral("Copia valore")});

    // A field's menu is Qt's, in Qt's Italian words.
    const prova::CampiOhm campi = prova::apriPaginaOhm(f);
    const QStringList attese{QStringLiteral("Ann&ulla"), QStringLiteral("&Rifai"),   QStringLiteral("&Taglia"),
                             QStringLiteral("&Copia"),   QStringLiteral("&Incolla"), QStringLiteral("Elimina"),
                             QStringLiteral("Seleziona tutto")};
    QCOMPARE(vociMenu(campi.ampere), attese);

    // The warning's button stays "OK".
    campi.ohm->setText(QStringLiteral("abc"));
    QStringList pulsanti;
    QVERIFY(prova::dentroBox([&] { prova::clic(trova(&f, "Button3")); }, [&](QMessageBox* box) {
        for (const QAbstractButton* b : box->buttons())
            pulsanti.append(b->text());
    }));
    QCOMPARE(pulsanti, QStringList{QStringLiteral("OK")});
}

int main(int argc, char** argv)
{
    ProveRegionali prove;
    return prova::eseguiProve(argc, argv, prove);
}

#include "tst_regionale.moc"
