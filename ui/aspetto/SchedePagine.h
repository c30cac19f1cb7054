// The page control of the main window: a tab widget whose pages have a fixed
// 4-pixel margin to the frame on the left, right and bottom.
#pragma once

#include <QColor>
#include <QImage>
#include <QPalette>

class QTabWidget;

namespace volterna {

// Gives the tab widget the style that places its pages.
void impostaSchedePagine(QTabWidget* schede);

// Gives the group boxes on the pages the tab widget's style too: it draws
// their frames as the program's style does, without the probing of every
// image format plugin that the first frame otherwise costs.
void stileScatolePagine(QTabWidget* schede);

// Fusion's group-box frame picture as the program holds it decoded
// (resources/cornice_pixel.h), on the Qt versions whose own picture is known
// to be the same; null on any other, whose picture is read from Qt's
// resources instead.
QImage corniceTenuta();

// The one colour the style fills the tab widget's frame with, inside its
// border, in colour group `gruppo` of `tavolozza` (the desktop's palette or
// the program's own), as read from the style's own drawing of a small frame;
// invalid when that inside is not one opaque colour. A control that fills
// itself with it shows the same pixels as the frame behind it, so the frame
// need not be painted again under it.
QColor coloreInternoSchede(const QTabWidget* schede, const QPalette& tavolozza, QPalette::ColorGroup gruppo);

}  // namespace volterna
