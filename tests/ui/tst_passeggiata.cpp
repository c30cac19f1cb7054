// A seeded random walk over the real windows: keys with every combination of
// modifiers, left clicks anywhere but "Esci", the screen reader's requests,
// and the boxes opening and closing on the way. After every step it checks
// what must always hold:
//
//  - each band group shows exactly one mark;
//  - the keyboard focus is never on a control that is not shown (a page
//    behind another);
//  - a focused colour cell is a marked one, and so is the cell any page or
//    the window would give the focus back to;
//  - no field gains a character the key filter refuses, nor a control
//    character (a Backspace the screen reader writes as text), unless the step
//    pasted, undid or redid, or an Ohm's law button wrote a result;
//  - behind an open box, a screen reader's read and copy of a field, with
//    the clipboard held by another program that does not answer (under X),
//    read the field's text at once and leave the clipboard to that program;
//  - nothing behind an open box changes while it stays open (but for the
//    selection Qt clears, a moment late, in a field that had no focus when
//    the main window was last activated: that activation came first);
//  - the main window is still there.
//
// The default run walks a fixed table of seeds, so that a red run replays;
// with VOLTERNA_SEME_CASUALE=1 (the slow run) it walks a new seed each time,
// printed first. VOLTERNA_SEME replays a walk, VOLTERNA_PASSI sets its length
// (3000 steps by default). A failure prints the seed and the steps that led
// to it. A replay follows the same path as long as the boxes open at the same
// steps: a screen reader's press on a button lands 100 ms later, wall-clock
// time.
#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QRandomGenerator>
#include <QSet>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include <iterator>
#include <memory>
#include <utility>

#include "CellaColore.h"
#include "Sostegno.h"
#if VOLTERNA_LETTORE_ATSPI
#include "AppuntiAltrui.h"
#include "LettoreAtSpi.h"
#endif

using prova::trova;

namespace {

// The keys of the walk: what a user might press anywhere in the program.
constexpr Qt::Key kTasti[] = {
    Qt::Key_0,     Qt::Key_1,         Qt::Key_2,       Qt::Key_5,     Qt::Key_9,         Qt::Key_Period,
    Qt::Key_Comma, Qt::Key_Minus,     Qt::Key_Plus,    Qt::Key_Asterisk, Qt::Key_Slash,  Qt::Key_Space,
    Qt::Key_A,     Qt::Key_C,         Qt::Key_E,       Qt::Key_L,     Qt::Key_V,         Qt::Key_X,
    Qt::Key_Z,     Qt::Key_Y,         Qt::Key_Tab,     Qt::Key_Backtab, Qt::Key_Left,    Qt::Key_Right,
    Qt::Key_Up,    Qt::Key_Down,      Qt::Key_Home,    Qt::Key_End,   Qt::Key_Return,    Qt::Key_Enter,
    Qt::Key_Escape, Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Insert, Qt::Key_F1,       Qt::Key_PageDown,
};

constexpr Qt::KeyboardModifier kModificatori[] = {Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier,
                                                  Qt::MetaModifier, Qt::KeypadModifier};

// What the screen reader may write into a field: control characters too.
const QString kAlfabeto = QStringLiteral("0123456789.,-+eE a€\b\t\x7f");

// One keystroke as a keyboard gives it: the modifiers go down, the key goes
// down and up, the modifiers go up, each event carrying the modifiers held
// before it, and the event loop runs once at the end. Qt Test's keyClick
// runs the loop after every event, where the walk's next step may start and
// open or close a box: the rest of the keystroke would then land much later,
// wherever the focus is by then (a Space on "Esci").
void battuta(QWindow* finestra, Qt::Key tasto, Qt::KeyboardModifiers modificatori)
{
    static constexpr std::pair<Qt::KeyboardModifier, Qt::Key> kTastiModificatori[] = {
        {Qt::ShiftModifier, Qt::Key_Shift},
        {Qt::ControlModifier, Qt::Key_Control},
        {Qt::AltModifier, Qt::Key_Alt},
        {Qt::MetaModifier, Qt::Key_Meta},
    };
    const char ascii = QTest::keyToAscii(tasto);
    const QString testo = ascii ? QString(QChar::fromLatin1(ascii)) : QString();
    QPointer<QWindow> dove(finestra);
    Qt::KeyboardModifiers premuti = modificatori & Qt::KeypadModifier;
    for (const auto& [modificatore, suo] : kTastiModificatori)
        if (dove && modificatori & modificatore) {
            qt_handleKeyEvent(dove, QEvent::KeyPress, suo, premuti);
            premuti |= modificatore;
        }
    if (dove)
        qt_handleKeyEvent(dove, QEvent::KeyPress, tasto, premuti, testo);
    if (dove)
        qt_handleKeyEvent(dove, QEvent::KeyRelease, tasto, premuti, testo);
    for (auto i = std::rbegin(kTastiModificatori); i != std::rend(kTastiModificatori); ++i)
        if (dove && modificatori & i->first) {
            qt_handleKeyEvent(dove, QEvent::KeyRelease, i->second, premuti);
            premuti &= ~i->first;
        }
    QCoreApplication::processEvents();
}

// Notes each group that shows no mark, or more than one.
void celleInOrdine(TForm1& f, QStringList& difetti)
{
    const QList<int> segni = prova::segni(f);
    for (qsizetype g = 0; g < segni.size(); ++g)
        if (segni[g] < 0)
            difetti << QStringLiteral("gruppo %1: %2").arg(volterna::GruppiColori[std::size_t(g)].numero).arg(
                           segni[g] == -1 ? QStringLiteral("nessun segno") : QStringLiteral("più segni"));
}

// The characters of `testo` that no key types into a field: all but the ten
// digits and the decimal separator (control characters too: Backspace is an
// edit, never a character).
int rifiutati(const QString& testo, char32_t separatore)
{
    int n = 0;
    for (char32_t c : testo.toUcs4())
        n += !(c >= U'0' && c <= U'9') && c != separatore;
    return n;
}

class Passeggiata : public QObject {
public:
    Passeggiata(TForm1& f, quint32 seme, int passi) : f_(f), ohm_(f.pagina3()), caso_(seme), seme_(seme), passiDaFare_(passi)
    {
        separatore_ = QLocale::system().decimalPoint().toUcs4().value(0, U'.');
        for (QPushButton* b : {ohm_.Button2, ohm_.Button3, ohm_.Button4})
            connect(b, &QAbstractButton::clicked, this, [this] { calcolato_ = true; });
        for (QLineEdit* campo : {ohm_.volttext, ohm_.amperetext, ohm_.ohmtext}) {
            campo->installEventFilter(this);
            connect(campo, &QLineEdit::selectionChanged, this, [this, campo] {
                if (!campo->hasSelectedText() && attesaDeselezione_.contains(campo))
                    deselezionatiDaQt_.insert(campo);
            });
        }
    }

#if VOLTERNA_LETTORE_ATSPI
    // The other program holding the clipboard, and the bus a screen reader
    // asks over, when there are.
    void usa(prova::AppuntiAltrui* altrui, prova::LettoreAtSpi* lettore)
    {
        altrui_ = altrui;
        lettore_ = lettore;
    }
#endif

    void parti() { QTimer::singleShot(0, this, [this] { passo(); }); }
    bool finita() const { return finita_; }
    int passiSottoBox() const { return passiSottoBox_; }
    int lettureConAppuntiFermi() const { return lettureConAppuntiFermi_; }
    QString difetto() const { return difetto_; }
    // Where the walk stands, for a walk that does not end.
    QString dove() const
    {
        return QStringLiteral("seme %1, passo %2, passi in corso %3, box %4\nultimi passi:\n  %5")
            .arg(seme_)
            .arg(passi_.size())
            .arg(inCorso_.size())
            .arg(nome(QApplication::activeModalWidget()), passi_.mid(qMax(0, int(passi_.size()) - 20)).join(QStringLiteral("\n  ")));
    }

protected:
    // A line edit that is activated with its window while it has a selection
    // but no focus clears the selection on the next pass of the event loop,
    // which may come after a box has opened. The field waits for it from the
    // activation until a call queued behind Qt's own has run.
    bool eventFilter(QObject* oggetto, QEvent* evento) override
    {
        auto* campo = qobject_cast<QLineEdit*>(oggetto);
        if (evento->type() == QEvent::WindowActivate && campo && !campo->hasFocus() && campo->hasSelectedText()) {
            attesaDeselezione_.insert(campo);
            // Queued now, this runs before Qt's call (queued once the filter
            // has returned); the call it queues runs after it.
            QMetaObject::invokeMethod(
                this,
                [this, campo] {
                    QMetaObject::invokeMethod(
                        this, [this, campo] { attesaDeselezione_.remove(campo); }, Qt::QueuedConnection);
                },
                Qt::QueuedConnection);
        }
        return false;
    }

private:
    // One step: first what the last one left is checked, then the next is
    // planned (before this one runs: it may open a box, whose loop must run
    // the rest of the walk), then it is taken.
    void passo()
    {
        // QTest's keys and clicks run the event loop a little: a step planned
        // by the one under way waits for it, unless that one has opened a box.
        if (!inCorso_.isEmpty() && QApplication::activeModalWidget() == inCorso_.last()) {
            prossimo();
            return;
        }
        if (!passi_.isEmpty())
            controlla();
        if (!difetto_.isEmpty() || passi_.size() >= passiDaFare_) {
            chiudiBox();
            return;
        }
        prima_ = istantanea();
        deselezionatiDaQt_.clear();
        passiSottoBox_ += prima_.modale != nullptr;
        calcolato_ = false;
        esente_ = false;
        prossimo();
        inCorso_.append(QApplication::activeModalWidget());
        muovi();
        inCorso_.removeLast();
    }

    void prossimo() { QTimer::singleShot(0, this, [this] { passo(); }); }

    struct Istantanea {
        QWidget* modale = nullptr;
        QStringList principale;
        QList<int> rifiutati;
    };

    Istantanea istantanea() const
    {
        Istantanea i;
        i.modale = QApplication::activeModalWidget();
        i.principale = prova::statoPrincipale(f_);
        for (const QLineEdit* campo : {ohm_.volttext, ohm_.amperetext, ohm_.ohmtext})
            i.rifiutati << rifiutati(campo->text(), separatore_);
        return i;
    }

    void controlla()
    {
        QStringList difetti;
        celleInOrdine(f_, difetti);
        if (auto* cella = qobject_cast<volterna::CellaColore*>(QApplication::focusWidget()); cella && !cella->selezionata())
            difetti << QStringLiteral("il fuoco è su %1, senza segno").arg(cella->objectName());
        if (QWidget* fuoco = QApplication::focusWidget(); fuoco && !fuoco->isVisible())
            difetti << QStringLiteral("il fuoco è su %1, che non si vede").arg(nome(fuoco));
        // Where a page or the window would give the focus back.
        for (QWidget* dove : {static_cast<QWidget*>(&f_), f_.TabSheet1, f_.TabSheet2}) {
            QWidget* ritorno = dove->focusWidget();
            while (ritorno && ritorno->focusProxy())
                ritorno = ritorno->focusProxy();
            if (auto* cella = qobject_cast<volterna::CellaColore*>(ritorno); cella && !cella->selezionata())
                difetti << QStringLiteral("%1 ridarebbe il fuoco a %2, senza segno").arg(dove->objectName(), cella->objectName());
        }
        const Istantanea dopo = istantanea();
        if (!esente_ && !calcolato_)
            for (qsizetype k = 0; k < dopo.rifiutati.size(); ++k)
                if (dopo.rifiutati[k] > prima_.rifiutati[k])
                    difetti << QStringLiteral("campo %1: \"%2\"").arg(k).arg(dopo.principale[3 + 3 * k]);
        const QLineEdit* campi[] = {ohm_.volttext, ohm_.amperetext, ohm_.ohmtext};
        for (qsizetype k = 0; k < 3; ++k)
            if (deselezionatiDaQt_.contains(campi[k]) && dopo.principale[5 + 3 * k].isEmpty())
                prima_.principale[5 + 3 * k].clear();
        if (prima_.modale && dopo.modale == prima_.modale && dopo.principale != prima_.principale)
            difetti << QStringLiteral("dietro il box: %1 → %2")
                           .arg(prima_.principale.join(QLatin1Char('|')), dopo.principale.join(QLatin1Char('|')));
        if (!f_.isVisible())
            difetti << QStringLiteral("la finestra principale non c'è più");
        difetti << std::exchange(difettiDelPasso_, {});
        if (!difetti.isEmpty()) {
            QStringList ultimi = passi_.mid(qMax(0, int(passi_.size()) - 60));
            difetto_ = QStringLiteral("seme %1, passo %2: %3\nultimi passi:\n  %4")
                           .arg(seme_)
                           .arg(passi_.size())
                           .arg(difetti.join(QStringLiteral("; ")), ultimi.join(QStringLiteral("\n  ")));
        }
    }

    int tra(int n) { return int(caso_.bounded(quint32(n))); }

    // The window that takes keys and clicks: the open box mostly, now and
    // then the main window behind it (which the window system then refuses).
    QWidget* bersaglio()
    {
        QWidget* modale = QApplication::activeModalWidget();
        return modale && tra(5) > 0 ? modale : static_cast<QWidget*>(&f_);
    }

    void muovi()
    {
        switch (tra(10)) {
        case 0: case 1: case 2: case 3: case 4:
            tasto();
            break;
        case 5: case 6:
            clic();
            break;
        case 7: case 8:
            lettore();
            break;
        default:
            appunti();
            break;
        }
    }

    void tasto()
    {
        const Qt::Key t = kTasti[tra(int(std::size(kTasti)))];
        Qt::KeyboardModifiers m;
        for (Qt::KeyboardModifier mod : kModificatori)
            if (tra(4) == 0)
                m |= mod;
        QWidget* dove = bersaglio();
        // "Esci" is never pressed: it would end the walk. A key sent to the
        // main window reaches its own focus child even while the window is
        // not the active one (just after a box has closed, say), and where
        // the focus is not settled yet it may still land on "Esci"; such
        // keys are left out too.
        const bool suEsci = dove == &f_ && (QApplication::focusWidget() == f_.Button1 || f_.focusWidget() == f_.Button1 ||
                                            f_.focusWidget() == nullptr || QApplication::activeWindow() != &f_);
        if (suEsci && (t == Qt::Key_Space || t == Qt::Key_Return || t == Qt::Key_Enter)) {
            passi_ << QStringLiteral("(nessun tasto su Esci)");
            return;
        }
        const QKeyEvent prova(QEvent::KeyPress, t, m);
        esente_ = prova.matches(QKeySequence::Paste) || prova.matches(QKeySequence::Undo) ||
                  prova.matches(QKeySequence::Redo);
        passi_ << QStringLiteral("tasto %1 a %2 (fuoco: %3)")
                      .arg(QKeySequence(QKeyCombination(m, t)).toString(QKeySequence::PortableText), nome(dove),
                           nome(QApplication::focusWidget()));
        battuta(dove->windowHandle(), t, m);
    }

    void clic()
    {
        QWidget* dove = bersaglio();
        QPoint punto(tra(dove->width()), tra(dove->height()));
        if (dove == &f_ && f_.Button1->geometry().adjusted(-2, -2, 2, 2).contains(punto))
            punto.ry() = f_.height() - 1;
        QWidget* sotto = dove->childAt(punto);
        passi_ << QStringLiteral("clic a %1,%2 di %3 (%4)").arg(punto.x()).arg(punto.y()).arg(nome(dove), nome(sotto));
        QTest::mouseClick(dove->windowHandle(), Qt::LeftButton, Qt::NoModifier, punto);
    }

    void lettore()
    {
        const QList<QWidget*> controlli = f_.findChildren<QWidget*>();
        QWidget* scelto = nullptr;
        QWidget* modale = QApplication::activeModalWidget();
#if VOLTERNA_LETTORE_ATSPI
        if (modale && altrui_ && tra(4) == 0) {
            letturaDietroIlBox();
            return;
        }
#endif
        if (modale && tra(3) == 0) {
            scelto = modale;
            const QList<QAbstractButton*> pulsanti = modale->findChildren<QAbstractButton*>();
            if (!pulsanti.isEmpty())
                scelto = pulsanti[tra(int(pulsanti.size()))];
        } else if (tra(3) == 0) {
            // One of the three fields: among some hundred controls they
            // would rarely be written into.
            QLineEdit* const campi[] = {ohm_.volttext, ohm_.amperetext, ohm_.ohmtext};
            scelto = campi[tra(3)];
        } else {
            do
                scelto = controlli[tra(int(controlli.size()))];
            while (scelto == f_.Button1);
        }
        QAccessibleInterface* i = QAccessible::queryAccessibleInterface(scelto);
        if (!i)
            return;
        if (scelto == f_.PageControl1->tabBar() && i->childCount() > 0)
            i = i->child(tra(i->childCount()));
        if (QAccessibleEditableTextInterface* e = i->editableTextInterface(); e && tra(2) == 0) {
            QString nuovo;
            for (int n = tra(4) + 1; n > 0; --n)
                nuovo += kAlfabeto[tra(int(kAlfabeto.size()))];
            const int lunghezza = i->textInterface() ? i->textInterface()->characterCount() : 0;
            const int inizio = tra(lunghezza + 1);
            const int fine = inizio + tra(lunghezza - inizio + 1);
            switch (tra(3)) {
            case 0:
                passi_ << QStringLiteral("lettore: inserisci \"%1\" in %2 a %3").arg(nuovo, nome(scelto)).arg(inizio);
                e->insertText(inizio, nuovo);
                break;
            case 1:
                passi_ << QStringLiteral("lettore: sostituisci %1-%2 di %3 con \"%4\"").arg(inizio).arg(fine).arg(nome(scelto), nuovo);
                e->replaceText(inizio, fine, nuovo);
                break;
            default:
                passi_ << QStringLiteral("lettore: cancella %1-%2 di %3").arg(inizio).arg(fine).arg(nome(scelto));
                e->deleteText(inizio, fine);
                break;
            }
            return;
        }
        QAccessibleActionInterface* azioni = i->actionInterface();
        // Now and then the focus, offered or not (a control on a page
        // behind another offers none).
        if (azioni && tra(6) == 0) {
            passi_ << QStringLiteral("lettore: fuoco su %1 (%2)")
                          .arg(nome(scelto), scelto->isVisible() ? QStringLiteral("si vede") : QStringLiteral("nascosto"));
            azioni->doAction(QAccessibleActionInterface::setFocusAction());
            return;
        }
        if (!azioni || azioni->actionNames().isEmpty()) {
            passi_ << QStringLiteral("lettore: %1 non ha azioni").arg(nome(scelto));
            return;
        }
        const QStringList nomi = azioni->actionNames();
        const QString azione = nomi[tra(int(nomi.size()))];
        passi_ << QStringLiteral("lettore: %1 su %2 (%3)").arg(azione, nome(scelto), i->text(QAccessible::Name));
        azioni->doAction(azione);
    }

#if VOLTERNA_LETTORE_ATSPI
    // A field behind the box read and copied by the screen reader (over the
    // bus when there is one, else through its description), while another
    // program holds the clipboard and is stopped.
    void letturaDietroIlBox()
    {
        QLineEdit* const campi[] = {ohm_.volttext, ohm_.amperetext, ohm_.ohmtext};
        QLineEdit* campo = campi[tra(3)];
        if (!altrui_->riprendi()) {
            difettiDelPasso_ << QStringLiteral("l'altro programma non ha ripreso gli appunti");
            return;
        }
        altrui_->ferma();
        ++lettureConAppuntiFermi_;
        QElapsedTimer tempo;
        tempo.start();
        QAccessibleInterface* i = QAccessible::queryAccessibleInterface(campo);
        const int lunghezza = i->textInterface()->characterCount();
        QString letto = i->textInterface()->text(0, lunghezza);
        if (lettore_) {
            const QString suo = prova::LettoreAtSpi::percorso(i);
            letto = lettore_->chiedi(suo, QStringLiteral("Text"), QStringLiteral("GetText"), {0, -1}).value(0).toString();
            lettore_->chiedi(suo, QStringLiteral("EditableText"), QStringLiteral("CopyText"), {0, lunghezza});
        }
        const qint64 durata = tempo.elapsed();
        passi_ << QStringLiteral("lettore dietro il box, appunti di un programma fermo: legge e copia %1 (%2 ms)")
                      .arg(nome(campo))
                      .arg(durata);
        if (letto != campo->text())
            difettiDelPasso_ << QStringLiteral("letto \"%1\" da %2, che mostra \"%3\"").arg(letto, nome(campo), campo->text());
        // A read that waited on the stopped program would take Qt's
        // clipboard time-out, 5 s.
        if (durata > 4000)
            difettiDelPasso_ << QStringLiteral("la lettura ha atteso gli appunti %1 ms").arg(durata);
        if (!altrui_->possiede())
            difettiDelPasso_ << QStringLiteral("gli appunti tolti all'altro programma");
    }
#endif

    void appunti()
    {
        QString testo;
        for (int n = tra(5); n > 0; --n)
            testo += kAlfabeto[tra(int(kAlfabeto.size()))];
        passi_ << QStringLiteral("appunti: \"%1\"").arg(testo);
        QApplication::clipboard()->setText(testo);
    }

    // At the end, every box still open is closed (closing one may open the
    // next, as the warnings of a button come one after another).
    void chiudiBox()
    {
        QWidget* modale = QApplication::activeModalWidget();
        if (!modale) {
            finita_ = true;
            return;
        }
        if (auto* box = qobject_cast<QMessageBox*>(modale))
            box->done(QMessageBox::Ok);
        else
            modale->close();
        QTimer::singleShot(0, this, [this] { chiudiBox(); });
    }

    static QString nome(const QWidget* w)
    {
        if (!w)
            return QStringLiteral("nessuno");
        return w->objectName().isEmpty() ? QString::fromLatin1(w->metaObject()->className()) : w->objectName();
    }

    TForm1& f_;
    const TForm1::PaginaOhm& ohm_;
    QRandomGenerator caso_;
    quint32 seme_;
    int passiDaFare_;
    char32_t separatore_ = U'.';
    QStringList passi_;
    // For each step under way, the modal box that was open when it began.
    QList<QWidget*> inCorso_;
    Istantanea prima_;
    bool calcolato_ = false;
    bool esente_ = false;
    bool finita_ = false;
    int passiSottoBox_ = 0;
    int lettureConAppuntiFermi_ = 0;
    QSet<const QLineEdit*> attesaDeselezione_;
    QSet<const QLineEdit*> deselezionatiDaQt_;
    QStringList difettiDelPasso_;
    QString difetto_;
#if VOLTERNA_LETTORE_ATSPI
    prova::AppuntiAltrui* altrui_ = nullptr;
    prova::LettoreAtSpi* lettore_ = nullptr;
#endif
};

}  // namespace

class ProvePasseggiata : public QObject {
    Q_OBJECT

private slots:
    void passeggiata_data();
    void passeggiata();
};

void ProvePasseggiata::passeggiata_data()
{
    QTest::addColumn<quint32>("seme");
    if (qEnvironmentVariableIsSet("VOLTERNA_SEME")) {
        const quint32 seme = quint32(qEnvironmentVariable("VOLTERNA_SEME").toULong());
        QTest::addRow("seme %u", seme) << seme;
    } else if (qEnvironmentVariableIntValue("VOLTERNA_SEME_CASUALE") == 1) {
        const quint32 seme = QRandomGenerator::global()->generate();
        QTest::addRow("seme casuale %u", seme) << seme;
    } else {
        for (quint32 seme : {20261216u, 1u, 3735928559u})
            QTest::addRow("seme %u", seme) << seme;
    }
}

void ProvePasseggiata::passeggiata()
{
    QFETCH(quint32, seme);
    const int passi = qEnvironmentVariableIsSet("VOLTERNA_PASSI") ? qEnvironmentVariableIntValue("VOLTERNA_PASSI") : 3000;
    // Printed first, so that even a crash leaves the seed in the log.
    qInfo("VOLTERNA_SEME=%u VOLTERNA_PASSI=%d", seme, passi);

    prova::Finestre finestre;
    TForm1& f = finestre.f1();
    QVERIFY(finestre.attivata());
    QAccessible::setActive(true);
    Passeggiata p(f, seme, passi);
#if VOLTERNA_LETTORE_ATSPI
    // Under X another program holds the clipboard now and then; over the
    // bus, when a screen reader is reported (con-lettore-schermo.sh).
    std::unique_ptr<prova::AppuntiAltrui> altrui;
    std::unique_ptr<prova::LettoreAtSpi> lettore;
    if (QGuiApplication::platformName() == QLatin1String("xcb")) {
        altrui = std::make_unique<prova::AppuntiAltrui>(QStringLiteral("ALTRUI"));
        QVERIFY2(altrui->errore().isEmpty(), qPrintable(altrui->errore()));
        if (qEnvironmentVariableIntValue("VOLTERNA_LETTORE_SCHERMO") == 1) {
            lettore = std::make_unique<prova::LettoreAtSpi>();
            QVERIFY2(lettore->errore().isEmpty(), qPrintable(lettore->errore()));
        }
    }
    p.usa(altrui.get(), lettore.get());
#endif
    p.parti();
    // A loop of its own: QTest's waiting pauses between rounds.
    QEventLoop ciclo;
    QTimer controllo;
    // A press the walk asked for may land after its end (a button's press
    // from assistive technology lands 100 ms later) and open a box of its
    // own: closed here, before the loop ends.
    QObject::connect(&controllo, &QTimer::timeout, &ciclo, [&] {
        if (!p.finita())
            return;
        QWidget* box = QApplication::activeModalWidget();
        if (!box)
            ciclo.quit();
        else if (auto* dialogo = qobject_cast<QDialog*>(box))
            dialogo->done(QDialog::Accepted);
        else
            box->close();
    });
    controllo.start(20);
    QTimer::singleShot(60000 + 50 * passi, &ciclo, &QEventLoop::quit);
    ciclo.exec();
    QVERIFY2(p.finita(), qPrintable(p.dove()));
    qInfo("%d steps taken while a box was open, %d of them reads behind it with the clipboard's owner stopped",
          p.passiSottoBox(), p.lettureConAppuntiFermi());
    QVERIFY2(p.difetto().isEmpty(), qPrintable(p.difetto()));
}

int main(int argc, char** argv)
{
    ProvePasseggiata prove;
    return prova::eseguiProve(argc, argv, prove);
}

#include "tst_passeggiata.moc"
