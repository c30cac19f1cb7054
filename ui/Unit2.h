// The about box: a borderless credits box shown modally from the help picture.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

namespace volterna {
class FiguraContornata;
}

class TForm2 : public QDialog {
    Q_OBJECT
public:
    explicit TForm2(QWidget* genitore = nullptr);
    ~TForm2() override;

    QLabel* Label1;
    QLabel* Label2;
    volterna::FiguraContornata *Shape1, *Shape2, *Shape3, *Shape4;
    QPushButton* Button1;

public slots:
    void Button1Click();

    // Shown centred on the screen.
    void setVisible(bool visibile) override;

protected:
    void showEvent(QShowEvent* evento) override;
    void keyPressEvent(QKeyEvent* evento) override;

private:
    // The layout (Unit2Disposizione.cpp): every control in its place.
    void disponiControlli();
};

// The about box, from the first time it is needed (TForm1::informazioni()).
extern TForm2* Form2;
