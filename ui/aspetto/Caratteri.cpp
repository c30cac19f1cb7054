#include "aspetto/Caratteri.h"

#include <QFontDatabase>

namespace volterna {

namespace {

// The first candidate installed as an outline font, or an empty name.
// Asking for an installed face by its own name spares Qt the search for a
// missing one (on Linux, fontconfig's sorted fallback list for each name
// asked), and on Windows it keeps Qt from taking a bitmap face of the same
// name at another size.
QString primaInstallata(const QStringList& candidati)
{
    for (const QString& famiglia : candidati)
        if (QFontDatabase::isSmoothlyScalable(famiglia))
            return famiglia;
    return {};
}

QFont carattere(const QString& famiglia, [[maybe_unused]] QFont::StyleHint genere, int altezzaPixel)
{
    QFont f(famiglia);
    f.setPixelSize(altezzaPixel);
#ifdef Q_OS_WIN
    // Outline faces only, also should Qt have to fall back to another face:
    // Windows' bitmap faces come in a few fixed sizes, and a fallback chosen
    // by no kind may be a symbol face. Antialiased, whatever the system's
    // font smoothing says: drawn in black and white, Qt's GDI engine (the
    // one it takes at 96 dpi) cut a glyph whose ink reached past the box GDI
    // reported for it (Tahoma's "0" at 16 px lost its left column).
    f.setStyleHint(genere, QFont::StyleStrategy(QFont::ForceOutline | QFont::PreferAntialias));
#endif
    return f;
}

}  // namespace

QStringList candidatiSansSerif()
{
#ifdef Q_OS_WIN
    return {QStringLiteral("Microsoft Sans Serif"), QStringLiteral("Tahoma"), QStringLiteral("Liberation Sans"),
            QStringLiteral("DejaVu Sans")};
#else
    return {QStringLiteral("Liberation Sans"), QStringLiteral("DejaVu Sans")};
#endif
}

QStringList candidatiConGrazie()
{
#ifdef Q_OS_WIN
    return {QStringLiteral("Times New Roman"), QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")};
#else
    return {QStringLiteral("Liberation Serif"), QStringLiteral("DejaVu Serif")};
#endif
}

namespace {

struct Famiglie {
    QString sansSerif;
    QString conGrazie;
};

Famiglie scelte()
{
    Famiglie f;
    f.sansSerif = primaInstallata(candidatiSansSerif());
    if (f.sansSerif.isEmpty())
        f.sansSerif = candidatiSansSerif().first();
    f.conGrazie = primaInstallata(candidatiConGrazie());
    if (f.conGrazie.isEmpty()) {
#ifdef Q_OS_WIN
        // Where Qt would fall back to a face of its own choice, which on
        // Windows may be a symbol face, the sans-serif one is a text face.
        f.conGrazie = f.sansSerif;
#else
        f.conGrazie = candidatiConGrazie().first();
#endif
    }
    return f;
}

// Chosen the first time a face is asked for (the font database needs the
// application object), and kept.
const Famiglie& famiglie()
{
    static const Famiglie f = scelte();
    return f;
}

}  // namespace

void scegliCaratteri()
{
    famiglie();
}

QString famigliaSansSerif()
{
    return famiglie().sansSerif;
}

QString famigliaConGrazie()
{
    return famiglie().conGrazie;
}

QFont caratterePredefinito(int altezzaPixel)
{
    return carattere(famigliaSansSerif(), QFont::SansSerif, altezzaPixel);
}

QFont carattereConGrazie(int altezzaPixel)
{
    return carattere(famigliaConGrazie(), QFont::Serif, altezzaPixel);
}

}  // namespace volterna
