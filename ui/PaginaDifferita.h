// A page whose controls are built the first time they are needed, not at
// start-up: a page nobody has looked at yet costs nothing. Until then it is
// an empty widget with the page's place, size and name.
//
// The controls are built, once:
//  - when the page is first shown (before anything of it is painted, and
//    before the focus can enter it);
//  - when assistive technology first asks for the page's children
//    (Accessibilita.cpp), so that a screen reader finds the page complete
//    before it is ever shown;
//  - when the program asks for them (prepara()).
#pragma once

#include <QWidget>

#include <functional>

namespace volterna {

class PaginaDifferita : public QWidget {
    Q_OBJECT
public:
    // `costruisci` builds the page's controls as children of the page.
    explicit PaginaDifferita(std::function<void()> costruisci, QWidget* genitore = nullptr);

    // Builds the controls unless they are already there.
    void prepara();
    bool costruita() const { return !costruisci_; }

protected:
    void showEvent(QShowEvent* evento) override;

private:
    std::function<void()> costruisci_;
};

}  // namespace volterna
