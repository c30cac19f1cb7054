// The look shared by every window: a fixed widget style, the desktop's
// colours for the system's roles, the named colours the windows are painted
// with; the fonts are in Caratteri.h.
#pragma once

#include <QColor>
#include <QImage>
#include <QPalette>
#include <QString>

#include <span>

#include "aspetto/Caratteri.h"

namespace volterna {

// Fixes the style (Fusion), so that the desktop's style does not change the
// shapes, keeps the desktop's palette for the system's colours (window
// ground and text, fields, selection, tooltips), chooses the faces that stand
// for "MS Sans Serif" and "Times New Roman" (Caratteri.h) and makes the
// first the application's font. Call once, after the application object
// exists and before any window is created.
void preparaAspetto();

// The palette of the program's own look, the one it has where the desktop
// gives no colours: the style's standard palette, built once.
const QPalette& tavolozzaPropria();

// The system's button-shadow colour in one colour group of `tavolozza`: the
// desktop's where it gives colours of its own, otherwise (the program's own
// palette) the classic mid grey.
QColor ombraPulsanti(const QPalette& tavolozza, QPalette::ColorGroup gruppo);

// The named colours of the windows.
namespace colori {
inline constexpr QColor rosso(0xFF, 0x00, 0x00);
inline constexpr QColor argento(0xC0, 0xC0, 0xC0);
inline constexpr QColor oliva(0x80, 0x80, 0x00);
inline constexpr QColor blu(0x00, 0x00, 0xFF);
inline constexpr QColor navy(0x00, 0x00, 0x80);
inline constexpr QColor lime(0x00, 0xFF, 0x00);
inline constexpr QColor acqua(0x00, 0xFF, 0xFF);
inline constexpr QColor fucsia(0xFF, 0x00, 0xFF);
// The classic button shadow, where the desktop gives no colours.
inline constexpr QColor ombraPulsante(0x80, 0x80, 0x80);
}  // namespace colori

// An image from the program's resources, read by Qt's own reader for
// `formato` ("png", "bmp"). Image format plugins are not asked whether they
// read it too, so none of them (nor the libraries they need) is loaded.
QImage leggiImmagine(const QString& percorso, const char* formato);

// A picture the program holds decoded (resources/*_pixel.h): one palette
// index a pixel, top row first. Building it reads no file and needs no
// image reader.
QImage figuraIndicizzata(int larghezza, int altezza, const unsigned char* indici,
                         std::span<const unsigned int, 16> tavolozza);

}  // namespace volterna
