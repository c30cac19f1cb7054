/*
 * Recognises Wayland by the prefix of Qt's platform plugin name.
 */
#include "scrivania/Wayland.h"

#include <QGuiApplication>

namespace volterna {

bool suWayland()
{
    return QGuiApplication::platformName().startsWith(QLatin1String("wayland"));
}

}  // namespace volterna
