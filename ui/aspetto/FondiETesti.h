// Grounds and text colours that follow the desktop's palette: decided for
// each colour group (active, inactive, disabled) when a control is built,
// and again whenever the desktop's palette changes while the program runs.
#pragma once

#include <QColor>
#include <QPalette>

#include <functional>
#include <initializer_list>
#include <utility>

class QWidget;

namespace volterna {

// Sets colour roles of the widget's own palette, in every colour group, and
// sets them again whenever a new palette replaces the widget's (qt6ct gives
// every widget its whole palette when its scheme changes).
void colora(QWidget* widget, std::initializer_list<std::pair<QPalette::ColorRole, QColor>> colori);
void colora(QWidget* widget, QPalette::ColorRole ruolo, const QColor& colore);

// What lies behind a text in one colour group, given the palette the control
// takes from the desktop (or the program's own palette, for the ground the
// text has in the program's own look). Invalid while it is not known.
using Fondo = std::function<QColor(const QPalette& tavolozza, QPalette::ColorGroup gruppo)>;

// The colour of a role of that palette, such as a field's Base.
Fondo fondoDelRuolo(QPalette::ColorRole ruolo);

// The inside of the page control `widget` sits on (coloreInternoSchede);
// invalid while it sits on none, or where that inside is not one colour.
Fondo fondoDellaScheda(const QWidget* widget);

// Fills ground role `ruolo` of the widget with `fondo` in each colour group.
// The widget fills its background only while the ground is known.
void riempiFondo(QWidget* widget, QPalette::ColorRole ruolo, Fondo fondo);

// Gives text role `ruolo` of the widget the colour coloreLeggibile() finds
// for `colore` on `fondo` in each colour group: its own colour where that
// reads at 4.5:1, or no worse than on its ground in the program's own look;
// else the desktop's colour for that role, black or white. In the program's
// own look every text keeps its own colour.
void coloraTesto(QWidget* widget, QPalette::ColorRole ruolo, const QColor& colore, Fondo fondo);

}  // namespace volterna
