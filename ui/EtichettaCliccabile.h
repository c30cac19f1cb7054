// A label that reports a click: the colour cells and the help picture.
#pragma once

#include <QLabel>

namespace volterna {

class EtichettaCliccabile : public QLabel {
    Q_OBJECT
public:
    explicit EtichettaCliccabile(QWidget* genitore = nullptr);

signals:
    // A left-button press and release, both over the label.
    void clic();

protected:
    void mousePressEvent(QMouseEvent* evento) override;
    void mouseReleaseEvent(QMouseEvent* evento) override;

private:
    bool premuto_ = false;
};

}  // namespace volterna
