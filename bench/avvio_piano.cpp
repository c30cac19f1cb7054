// The floor Volterna's start-up is measured against: the same window built in
// plain Qt Widgets, with none of the program's code. Its two colour pages
// hold what Volterna's do (seven group boxes of ten colour cells, each with
// a palette of its own, the legends, the value labels, the resistor's body
// with rounded corners and its bands), a third empty page, "Esci", the same
// five font sizes, and the marks and texts Volterna sets at its first
// activation. The layout values are restated here; nothing else is shared.
// The same probe as avvio_volterna.cpp times it.

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QFont>
#include <QGroupBox>
#include <QLabel>
#include <QLocale>
#include <QPainter>
#include <QPushButton>
#include <QString>
#include <QStyleFactory>
#include <QTabWidget>
#include <QVector>
#include <QWidget>

#include "SondaAvvio.h"

namespace {

QString valoreAtteso()
{
    return QStringLiteral("Valore 0") + QLocale::system().decimalPoint() + QStringLiteral("00 Ohm");
}

QFont sans(int pixel)
{
    QFont f(QStringLiteral("Liberation Sans"));
    f.setPixelSize(pixel);
    return f;
}

void colori(QWidget* w, QColor fondo, QColor testo)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, fondo);
    p.setColor(QPalette::WindowText, testo);
    w->setPalette(p);
    w->setAutoFillBackground(true);
}

// A filled shape with a black outline, rounded or square.
class Figura : public QWidget {
public:
    Figura(QColor colore, bool tonda, QRect posto, QWidget* genitore)
        : QWidget(genitore), colore_(colore), tonda_(tonda)
    {
        setGeometry(posto);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::black);
        p.setBrush(colore_);
        const QRectF r = QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5);
        if (tonda_)
            p.drawRoundedRect(r, 6, 6);
        else
            p.drawRect(r);
    }

private:
    QColor colore_;
    bool tonda_;
};

struct Pagina {
    const char* linguetta;
    int xCorpo;
    QVector<int> strisce;  // x of each band; the last is the tolerance
    QRect legenda;
    QVector<QPoint> scatole;
    QSize lato;
    int passo, cella, segno;
};

const Pagina kPagine[] = {
    {"Resistenza a 3 colori", 144, {168, 200, 232, 296}, QRect(336, 16, 121, 81),
     {{8, 104}, {160, 104}, {320, 104}}, QSize(137, 81), 24, 25, 40},
    {"Resistenza a 4 colori", 152, {160, 184, 208, 232, 304}, QRect(368, 16, 121, 65),
     {{32, 88}, {152, 88}, {272, 88}, {392, 88}}, QSize(97, 73), 16, 18, 29},
};

const QRgb kColori[] = {0x000000, 0x800000, 0xFF0000, 0xFF8000, 0xFFFF00,
                        0x008000, 0x0000FF, 0x800080, 0x808080, 0xFFFFFF};

class Finestra : public QWidget {
public:
    Finestra()
    {
        setWindowTitle(QStringLiteral("Piano"));
        setFixedSize(537, 361);
        setFont(sans(11));
        auto* schede = new QTabWidget(this);
        schede->setGeometry(8, 32, 521, 321);
        for (const Pagina& d : kPagine) {
            auto* pagina = new QWidget;
            schede->addTab(pagina, QString::fromUtf8(d.linguetta));
            new Figura(QColor(0x80, 0x80, 0x00), true, QRect(d.xCorpo, 16, 177, 49), pagina);
            for (int x : d.strisce)
                new Figura(x == d.strisce.back() ? QColor(0xC0, 0xC0, 0xC0) : Qt::red, false, QRect(x, 16, 17, 49),
                           pagina);
            auto* legenda = new QLabel(QStringLiteral("Tolleranza:"), pagina);
            legenda->setGeometry(d.legenda);
            legenda->setFont(sans(13));
            legenda->setAlignment(Qt::AlignLeft | Qt::AlignTop);
            colori(legenda, QColor(0, 0, 0x80), QColor(0, 0xFF, 0));
            legende_.append(legenda);
            auto* valore = new QLabel(QStringLiteral("0"), pagina);
            valore->setGeometry(0, 256, 513, 37);
            valore->setFont(sans(32));
            valore->setAlignment(Qt::AlignRight | Qt::AlignTop);
            colori(valore, palette().color(QPalette::Window), Qt::red);
            valori_.append(valore);
            int banda = 1;
            for (QPoint posto : d.scatole) {
                auto* box = new QGroupBox(QStringLiteral("%1a Striscia").arg(banda++), pagina);
                box->setGeometry(QRect(posto, d.lato));
                for (int i = 0; i < 10; ++i) {
                    auto* c = new QLabel(box);
                    c->setGeometry(8 + d.passo * (i % 5), 24 + d.passo * (i / 5), d.cella, d.cella);
                    c->setFont(sans(d.segno));
                    c->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
                    colori(c, QColor::fromRgb(kColori[i]), qGray(kColori[i]) > 160 ? Qt::black : Qt::white);
                    if (i == 0)
                        primeCelle_.append(c);
                }
            }
        }
        schede->addTab(new QWidget, QStringLiteral("Legge di Ohm"));
        auto* esci = new QPushButton(QStringLiteral("Esci"), this);
        esci->setGeometry(448, 8, 81, 25);
    }

    QLabel* valore() const { return valori_.first(); }
    bool pronto() const { return attivata_ && valori_.first()->text() == valoreAtteso(); }

protected:
    bool event(QEvent* e) override
    {
        if (e->type() == QEvent::WindowActivate && !attivata_) {
            attivata_ = true;
            legende_[0]->setText(QStringLiteral("Tolleranza:\nOro: 5%\nArgento: 10%"));
            legende_[1]->setText(QStringLiteral("Tolleranza:\nMarrone: 1%\nRosso: 2%\nVerde: 5%"));
            for (QLabel* c : primeCelle_)
                c->setText(QStringLiteral("*"));
            for (QLabel* v : valori_)
                v->setText(valoreAtteso());
        }
        return QWidget::event(e);
    }

private:
    QVector<QLabel*> legende_, valori_, primeCelle_;
    bool attivata_ = false;
};

Finestra* finestra = nullptr;

void installaSonda()
{
    banco::sorvegliaAvvio({
        [] { return static_cast<QWidget*>(finestra); },
        [] { return finestra && finestra->pronto(); },
        [] { return finestra ? static_cast<QWidget*>(finestra->valore()) : nullptr; },
    });
}

}  // namespace

Q_COREAPP_STARTUP_FUNCTION(installaSonda)

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setFont(sans(11));
    Finestra w;
    finestra = &w;
    w.show();
    // No window manager activates a window under Xvfb: ask, as Volterna does.
    w.activateWindow();
    return app.exec();
}
