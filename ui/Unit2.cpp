#include "Unit2.h"

#include <QKeyEvent>
#include <QPushButton>

#include "scrivania/FuocoAlBox.h"
#include "scrivania/Posizione.h"

TForm2* Form2 = nullptr;

TForm2::TForm2(QWidget* genitore) : QDialog(genitore, Qt::Dialog | Qt::FramelessWindowHint)
{
    disponiControlli();
    connect(Button1, &QPushButton::clicked, this, &TForm2::Button1Click);
    // Kept by the box while shown, wherever another client puts the focus.
    volterna::installaFuocoAlBox();
}

TForm2::~TForm2()
{
    if (Form2 == this)
        Form2 = nullptr;
}

void TForm2::Button1Click()
{
    // Closing the modal box ends its loop with the result "cancel"; the box is
    // hidden, ready to be shown again.
    if (Form2)
        Form2->close();
}

void TForm2::setVisible(bool visibile)
{
    // Centred each time it is shown.
    if (visibile && !isVisible())
        volterna::centraSulloSchermo(this);
    QDialog::setVisible(visibile);
}

void TForm2::showEvent(QShowEvent* evento)
{
    QDialog::showEvent(evento);
    Button1->setFocus();
    // As for the main window: without a window manager the box would not get
    // the keyboard unless it asks for it.
    volterna::chiediAttivazione(this);
}

void TForm2::keyPressEvent(QKeyEvent* evento)
{
    // "OK" is not a cancel button: Escape does nothing.
    if (evento->key() == Qt::Key_Escape && evento->modifiers() == Qt::NoModifier) {
        evento->accept();
        return;
    }
    QDialog::keyPressEvent(evento);
}
