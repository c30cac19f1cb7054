#include "CopiaValore.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QLabel>

namespace volterna {

QString valoreDaCopiare(const QString& testoEtichetta)
{
    static const QString parola = QStringLiteral("Valore ");
    if (testoEtichetta.startsWith(parola))
        return testoEtichetta.mid(parola.size());
    return testoEtichetta;
}

void copiaValore(const QLabel* etichetta)
{
    QApplication::clipboard()->setText(valoreDaCopiare(etichetta->text()));
}

void offriCopiaValore(QLabel* etichetta)
{
    auto* copia = new QAction(QStringLiteral("Copia valore"), etichetta);
    copia->setObjectName(QStringLiteral("copia_") + etichetta->objectName());
    QObject::connect(copia, &QAction::triggered, etichetta, [etichetta] { copiaValore(etichetta); });
    etichetta->addAction(copia);
    etichetta->setContextMenuPolicy(Qt::ActionsContextMenu);
}

}  // namespace volterna
