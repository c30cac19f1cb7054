#include "accesso/AppuntiDietroModale.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QTimer>

#include <memory>

namespace volterna {

namespace {

// A copy of `originale`, format by format.
std::unique_ptr<QMimeData> copiaDi(const QMimeData* originale)
{
    auto copia = std::make_unique<QMimeData>();
    if (originale)
        for (const QString& formato : originale->formats())
            copia->setData(formato, originale->data(formato));
    return copia;
}

// The hold under way: what the clipboard held, and the connection that
// undoes a write.
QMetaObject::Connection guardia;
std::unique_ptr<QMimeData> tenuti;

void fineDellaPresa()
{
    QObject::disconnect(guardia);
    guardia = {};
    tenuti.reset();
}

}  // namespace

void tieniFermiGliAppunti()
{
    QClipboard* appunti = QGuiApplication::clipboard();
    if (guardia || !appunti)
        return;
    tenuti = copiaDi(appunti->mimeData());
    guardia = QObject::connect(appunti, &QClipboard::dataChanged, appunti, [appunti] {
        std::unique_ptr<QMimeData> prima = std::move(tenuti);
        fineDellaPresa();
        // Put back as it was, the same formats with the same bytes.
        if (prima && !prima->formats().isEmpty())
            appunti->setMimeData(prima.release());
        else
            appunti->clear();
    });
    // A write the bridge makes comes before control returns to the event
    // loop; one that comes later is not its.
    QTimer::singleShot(0, appunti, [] { fineDellaPresa(); });
}

}  // namespace volterna
