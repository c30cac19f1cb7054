#include "Accessibilita.h"

#include <QAccessibleWidget>

#include "CellaColore.h"
#include "EtichettaCliccabile.h"
#include "Forma.h"

namespace volterna {

namespace {

// A widget of this program: named by the name it was given, else by its
// tooltip. The description is only the one it was given: the tooltip is not
// repeated there.
class WidgetAccessibile : public QAccessibleWidget {
public:
    using QAccessibleWidget::QAccessibleWidget;

    QString text(QAccessible::Text tipo) const override
    {
        switch (tipo) {
        case QAccessible::Name:
            return widget()->accessibleName().isEmpty() ? widget()->toolTip() : widget()->accessibleName();
        case QAccessible::Description:
            return widget()->accessibleDescription();
        default:
            return QAccessibleWidget::text(tipo);
        }
    }
};

// A clickable label: the help picture, or (as a subclass) a colour cell.
class EtichettaAccessibile : public WidgetAccessibile {
public:
    EtichettaAccessibile(EtichettaCliccabile* etichetta, QAccessible::Role ruolo)
        : WidgetAccessibile(etichetta, ruolo)
    {
    }

    QStringList actionNames() const override
    {
        QStringList nomi;
        if (widget()->isEnabled())
            nomi << azioniClic();
        return nomi + QAccessibleWidget::actionNames();
    }

    void doAction(const QString& azione) override
    {
        if (widget()->isEnabled() && azioniClic().contains(azione))
            static_cast<EtichettaCliccabile*>(widget())->premi();
        else
            QAccessibleWidget::doAction(azione);
    }

protected:
    virtual QStringList azioniClic() const { return {pressAction()}; }
};

class CellaAccessibile : public EtichettaAccessibile {
public:
    explicit CellaAccessibile(CellaColore* cella) : EtichettaAccessibile(cella, QAccessible::RadioButton) {}

    QAccessible::State state() const override
    {
        QAccessible::State stato = EtichettaAccessibile::state();
        stato.checkable = true;
        stato.checked = static_cast<const CellaColore*>(widget())->selezionata();
        return stato;
    }

protected:
    // "toggle" as well, the action of a radio button: it selects the cell.
    QStringList azioniClic() const override { return {pressAction(), toggleAction()}; }
};

class FormaAccessibile : public WidgetAccessibile {
public:
    explicit FormaAccessibile(Forma* forma) : WidgetAccessibile(forma, QAccessible::Graphic) {}
};

// Qt asks for each class of the object from the most derived one up, so a
// colour cell is found as a cell before it could be found as a label.
QAccessibleInterface* fabbrica(const QString& classe, QObject* oggetto)
{
    if (classe == QLatin1String(CellaColore::staticMetaObject.className()))
        return new CellaAccessibile(static_cast<CellaColore*>(oggetto));
    if (classe == QLatin1String(EtichettaCliccabile::staticMetaObject.className()))
        return new EtichettaAccessibile(static_cast<EtichettaCliccabile*>(oggetto), QAccessible::Button);
    if (classe == QLatin1String(Forma::staticMetaObject.className()))
        return new FormaAccessibile(static_cast<Forma*>(oggetto));
    return nullptr;
}

}  // namespace

void installaAccessibilita()
{
    static const bool installata = [] {
        QAccessible::installFactory(fabbrica);
        return true;
    }();
    Q_UNUSED(installata);
}

}  // namespace volterna
