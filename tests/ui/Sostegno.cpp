#include "Sostegno.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QPointer>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QWindow>

#include "Applicazione.h"
#include "aspetto/Aspetto.h"
#include "PaginaDifferita.h"

namespace prova {

int eseguiProve(int argc, char** argv, QObject& prove)
{
    volterna::Applicazione app(argc, argv);
    volterna::preparaApplicazione(app);
    return QTest::qExec(&prove, argc, argv);
}

Finestre::Finestre() : finestre_(std::make_unique<volterna::Finestre>())
{
    f1().show();
    attivata_ = QTest::qWaitForWindowActive(&f1());
}

void clic(QWidget* w)
{
    QWidget* finestra = w->window();
    QTest::mouseClick(finestra->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      w->mapTo(finestra, w->rect().center()));
}

void mostraPagina(TForm1& f, int indice)
{
    QTabBar* linguette = f.PageControl1->tabBar();
    QWidget* finestra = &f;
    QTest::mouseClick(finestra->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      linguette->mapTo(finestra, linguette->tabRect(indice).center()));
}

void mostraPaginaDi(TForm1& f, QWidget* controllo)
{
    for (QWidget* w = controllo; w; w = w->parentWidget())
        if (const int indice = f.PageControl1->indexOf(w); indice >= 0)
            return mostraPagina(f, indice);
    QFAIL("the control is on no page");
}

CampiOhm apriPaginaOhm(TForm1& f)
{
    mostraPagina(f, 2);
    return {trova<QLineEdit>(&f, QStringLiteral("volttext")), trova<QLineEdit>(&f, QStringLiteral("amperetext")),
            trova<QLineEdit>(&f, QStringLiteral("ohmtext"))};
}

void digita(QWidget* campo, const QString& testo)
{
    QTest::keyClick(campo, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(campo, Qt::Key_Backspace);
    QTest::keyClicks(campo, testo);
}

void tasto(QWidget* finestra, Qt::Key t, Qt::KeyboardModifiers modificatori)
{
    QTest::keyClick(finestra->windowHandle(), t, modificatori);
}

QLabel* cella(TForm1& f, int gruppo, int indice)
{
    return trova<QLabel>(&f, QStringLiteral("c%1%2").arg(gruppo).arg(indice));
}

bool coloriDelDesktop()
{
    return QApplication::palette() != volterna::tavolozzaPropria();
}

QList<int> segni(TForm1& f)
{
    QList<int> risultato;
    for (const volterna::GruppoColori& g : volterna::GruppiColori) {
        int segnato = -1;
        for (int i = 0; i < 10; ++i) {
            const QString testo = cella(f, g.numero, i)->text();
            if (testo == QLatin1String("*"))
                segnato = segnato == -1 ? i : -2;
            else if (!testo.isEmpty())
                segnato = -2;
        }
        risultato.append(segnato);
    }
    return risultato;
}

QList<int> segniDopo(const QStringList& celle)
{
    QList<int> risultato(qsizetype(volterna::GruppiColori.size()), 0);
    for (const QString& nome : celle) {
        const int gruppo = nome.mid(1, 2).toInt();
        for (std::size_t n = 0; n < volterna::GruppiColori.size(); ++n)
            if (volterna::GruppiColori[n].numero == gruppo)
                risultato[qsizetype(n)] = nome.mid(3, 1).toInt();
    }
    return risultato;
}

bool preparaPagine(const QObject* dove)
{
    bool costruite = false;
    for (volterna::PaginaDifferita* pagina : dove->findChildren<volterna::PaginaDifferita*>())
        if (!pagina->costruita()) {
            pagina->prepara();
            costruite = true;
        }
    return costruite;
}

QStringList statoPrincipale(TForm1& f)
{
    QStringList stato{QString::number(f.PageControl1->currentIndex()), f.lblvalore1->text(),
                      trova<QLabel>(&f, QStringLiteral("lblvalore2"))->text()};
    const TForm1::PaginaOhm& ohm = f.pagina3();
    for (const QLineEdit* campo : {ohm.volttext, ohm.amperetext, ohm.ohmtext})
        stato << campo->text() << QString::number(campo->cursorPosition()) << campo->selectedText();
    for (int segno : segni(f))
        stato << QString::number(segno);
    return stato;
}

RispondiAiBox::RispondiAiBox()
{
    connect(&sonda_, &QTimer::timeout, this, &RispondiAiBox::controlla);
    sonda_.start(10);
}

void RispondiAiBox::controlla()
{
    auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
    if (!box || !box->isVisible())
        return;
    BoxVisto visto{box->windowTitle(), box->text(), box->icon(), !box->iconPixmap().isNull(), {}};
    for (QAbstractButton* b : box->buttons())
        visto.pulsanti.append(b->text());
    visti.append(visto);
    QAbstractButton* primo = box->buttons().value(0);
    if (primo)
        QTest::mouseClick(primo, Qt::LeftButton);
    else
        box->close();
}

bool dentroAperta(const std::function<QWidget*()>& aperta, const std::function<void()>& innesco,
                  const std::function<void(QWidget*)>& azione)
{
    bool eseguita = false;
    QTimer sonda;
    QObject::connect(&sonda, &QTimer::timeout, [&] {
        // Guarded: a menu closed by what the action opens may be deleted
        // meanwhile (Qt 6.8 deletes the fields' edit menu when it closes).
        QPointer<QWidget> finestra = aperta();
        if (eseguita || !finestra || !finestra->isVisible())
            return;
        eseguita = true;
        azione(finestra);
        if (!finestra || !finestra->isVisible())
            return;
        if (auto* box = qobject_cast<QMessageBox*>(finestra))
            box->done(QMessageBox::Ok);
        else
            finestra->close();
    });
    sonda.start(10);
    innesco();
    (void)QTest::qWaitFor([&] { return eseguita; }, 2000);
    sonda.stop();
    return eseguita;
}

bool dentroModale(QWidget* finestra, const std::function<void()>& innesco, const std::function<void()>& azione)
{
    return dentroAperta([finestra] { return QApplication::activeModalWidget() == finestra ? finestra : nullptr; },
                        innesco, [&](QWidget*) { azione(); });
}

bool dentroBox(const std::function<void()>& innesco, const std::function<void(QMessageBox*)>& azione)
{
    return dentroAperta([] { return qobject_cast<QMessageBox*>(QApplication::activeModalWidget()); }, innesco,
                        [&](QWidget* box) { azione(static_cast<QMessageBox*>(box)); });
}

bool dentroMenu(const std::function<void()>& innesco, const std::function<void(QMenu*)>& azione)
{
    return dentroAperta([] { return qobject_cast<QMenu*>(QApplication::activePopupWidget()); }, innesco,
                        [&](QWidget* menu) { azione(static_cast<QMenu*>(menu)); });
}

bool dopoLeRichiesteInCorso()
{
    // Qt's accessible press of a button is its animated click.
    QPushButton testimone;
    bool cliccato = false;
    QObject::connect(&testimone, &QAbstractButton::clicked, [&] { cliccato = true; });
    testimone.animateClick();
    return QTest::qWaitFor([&] { return cliccato; }, 5000);
}

bool dopoGliEventiInCorso(QWidget* finestra)
{
    // A tooltip window: outside the window manager's hands, never active.
    QWidget testimone(finestra, Qt::ToolTip);
    testimone.setAttribute(Qt::WA_ShowWithoutActivating);
    testimone.setGeometry(QRect(finestra->mapToGlobal(QPoint(0, 0)), QSize(4, 4)));
    testimone.show();
    return QTest::qWaitForWindowExposed(&testimone, 5000);
}

QImage vista(QWidget* w)
{
    QWidget* finestra = w->window();
    return finestra->grab(QRect(w->mapTo(finestra, QPoint(0, 0)), w->size())).toImage();
}

const char* const kAiuto[16] = {
    "................", ".....######.....", "....#YYYYYo#....", "...#YYo##YYo#...",
    "...#Yo#..#Yo#...", "...#Yo#.#YYo#...", "....##.#YYo#....", "......#YYo#.....",
    "......#Yo#......", "......#Yo#......", "......#Yo#......", ".......##.......",
    "......#Yo#......", "......#Yo#......", ".......##.......", "................",
};

QColor coloreAiuto(char c)
{
    switch (c) {
    case '#': return QColor(0x00, 0x00, 0x00);
    case 'Y': return QColor(0xFF, 0xFF, 0x00);
    case 'o': return QColor(0x80, 0x80, 0x00);
    default: return QColor(0xC0, 0xC0, 0xC0);
    }
}

}  // namespace prova
