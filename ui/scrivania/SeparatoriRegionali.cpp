#include "scrivania/SeparatoriRegionali.h"

#include <QLocale>
#include <QString>

namespace volterna {

Separatori separatoriDiSistema()
{
    // The default locale: the system's, unless the program was given another.
    const QLocale locale;
    Separatori sep;
    if (const QString d = locale.decimalPoint(); !d.isEmpty())
        sep.decimale = d.toStdString();
    if (const QString g = locale.groupSeparator(); !g.isEmpty())
        sep.migliaia = g.toStdString();
    return sep;
}

char32_t carattereDecimale(const Separatori& separatori)
{
    const QList<uint> caratteri = QString::fromStdString(separatori.decimale).toUcs4();
    return caratteri.isEmpty() ? U'.' : char32_t(caratteri.first());
}

}  // namespace volterna
