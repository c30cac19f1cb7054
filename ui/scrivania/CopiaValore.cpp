/*
 * Copies text to the clipboard, directly or through an action in a label's context menu.
 */
#include "scrivania/CopiaValore.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>

namespace volterna {

void copiaNegliAppunti(const QString& valore)
{
    QApplication::clipboard()->setText(valore);
}

void offriCopiaValore(QLabel* etichetta, std::function<QString()> valore)
{
    auto* copia = new QAction(QStringLiteral("Copia valore"), etichetta);
    copia->setObjectName(QStringLiteral("copia_") + etichetta->objectName());
    // `valore` is called at each trigger, not here, so whatever it refers to must live as long as
    // the label.
    QObject::connect(copia, &QAction::triggered, etichetta,
                     [valore = std::move(valore)] { copiaNegliAppunti(valore()); });
    etichetta->addAction(copia);
    etichetta->setContextMenuPolicy(Qt::ActionsContextMenu);
}

}  // namespace volterna
