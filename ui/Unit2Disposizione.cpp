// The about box's layout: the credits, the fuchsia frame and "OK". What
// they do is in Unit2.cpp.
#include "Unit2.h"

#include <QLabel>
#include <QPushButton>

#include "accesso/Accessibilita.h"
#include "aspetto/Aspetto.h"
#include "aspetto/FondiETesti.h"
#include "FiguraContornata.h"

using volterna::FiguraContornata;
using volterna::colora;
namespace colori = volterna::colori;

namespace {

FiguraContornata* bordo(QWidget* genitore, const char* nome, QRect posto)
{
    auto* f = new FiguraContornata(FiguraContornata::Tipo::Rettangolo, colori::fucsia, genitore, nome, posto);
    volterna::segnaDecorazione(f);
    return f;
}

}  // namespace

void TForm2::disponiControlli()
{
    setObjectName(QStringLiteral("Form2"));
    setWindowTitle(QStringLiteral("Volterna facile"));
    setFixedSize(338, 167);
    setFont(volterna::caratterePredefinito(11));
    volterna::riempiFondo(this, QPalette::Window, volterna::ombraPulsanti);

    Label1 = new QLabel(QStringLiteral("Da un'idea del mio amico Zelfo, detto 'brivolo'."), this);
    Label1->setObjectName(QStringLiteral("Label1"));
    Label1->setTextFormat(Qt::PlainText);
    Label1->setGeometry(0, 16, 338, 57);
    Label1->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label1->setWordWrap(true);
    // The text wraps inside the fuchsia frame that is drawn over its ends.
    Label1->setContentsMargins(9, 0, 10, 0);
    Label1->setFont(volterna::caratterePredefinito(24));
    volterna::coloraTesto(Label1, QPalette::WindowText, colori::acqua, volterna::ombraPulsanti);

    Label2 = new QLabel(QString(), this);
    Label2->setObjectName(QStringLiteral("Label2"));
    Label2->setTextFormat(Qt::PlainText);
    Label2->setGeometry(0, 78, 338, 25);
    Label2->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    Label2->setFont(volterna::carattereConGrazie(19));
    Label2->setAutoFillBackground(true);
    colora(Label2, {{QPalette::Window, colori::navy}, {QPalette::WindowText, colori::argento}});
    // An empty navy strip under the credits: nothing to read.
    volterna::segnaDecorazione(Label2);

    // The fuchsia frame; whatever reaches past the box is clipped.
    Shape1 = bordo(this, "Shape1", QRect(0, 0, 337, 9));
    Shape2 = bordo(this, "Shape2", QRect(1, 160, 337, 9));
    Shape3 = bordo(this, "Shape3", QRect(1, 0, 8, 169));
    Shape4 = bordo(this, "Shape4", QRect(328, 0, 10, 161));

    Button1 = new QPushButton(QStringLiteral("OK"), this);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(136, 112, 65, 33);
    Button1->setDefault(true);
    Button1->setFocus();
}
