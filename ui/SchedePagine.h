// The page control of the main window: a tab widget whose pages have a fixed
// 4-pixel margin to the frame on the left, right and bottom.
#pragma once

class QTabWidget;

namespace volterna {

// Gives the tab widget the style that places its pages.
void impostaSchedePagine(QTabWidget* schede);

}  // namespace volterna
