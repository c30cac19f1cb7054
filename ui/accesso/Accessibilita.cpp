#include "accesso/Accessibilita.h"

#include <QAccessibleObject>
#include <QAccessibleWidget>
#include <QCoreApplication>

#include "CellaColore.h"
#include "accesso/PortaDelLettore.h"
#include "accesso/RichiesteDelLettore.h"
#include "EtichettaCliccabile.h"
#include "FiguraContornata.h"
#include "PaginaDifferita.h"

namespace volterna {

namespace {

// A widget of this program: named by the name it was given, else by its
// tooltip. The description is only the one it was given: the tooltip is not
// repeated there.
class WidgetAccessibile : public QAccessibleWidget {
public:
    using QAccessibleWidget::QAccessibleWidget;
    // Public, unlike Qt's: the guard that wraps it deletes it.
    ~WidgetAccessibile() override = default;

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
        const auto* cella = static_cast<const CellaColore*>(widget());
        stato.checked = cella->selezionata();
        stato.focused = cella->haIlFuoco();
        return stato;
    }

protected:
    // "toggle" as well, the action of a radio button: it selects the cell.
    QStringList azioniClic() const override { return {pressAction(), toggleAction()}; }
};

class FiguraAccessibile : public WidgetAccessibile {
public:
    explicit FiguraAccessibile(FiguraContornata* forma) : WidgetAccessibile(forma, QAccessible::Graphic) {}
};

// A page built on demand: described as Qt describes any page, but its
// controls are built the moment anyone asks for its children, so that a
// screen reader finds it whole before it is ever shown.
class PaginaAccessibile : public WidgetAccessibile {
public:
    explicit PaginaAccessibile(PaginaDifferita* pagina) : WidgetAccessibile(pagina) {}

    int childCount() const override
    {
        prepara();
        return WidgetAccessibile::childCount();
    }
    QAccessibleInterface* child(int indice) const override
    {
        prepara();
        return WidgetAccessibile::child(indice);
    }
    int indexOfChild(const QAccessibleInterface* figlio) const override
    {
        prepara();
        return WidgetAccessibile::indexOfChild(figlio);
    }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        prepara();
        return WidgetAccessibile::childAt(x, y);
    }

private:
    void prepara() const { static_cast<PaginaDifferita*>(widget())->prepara(); }
};

// A plain widget made a top-level window (the main window), which Qt would
// describe as a client area ("filler"): a frame, named by its title.
class FinestraAccessibile : public WidgetAccessibile {
public:
    explicit FinestraAccessibile(QWidget* finestra) : WidgetAccessibile(finestra, QAccessible::Window) {}

    QString text(QAccessible::Text tipo) const override { return QAccessibleWidget::text(tipo); }
};

// One of this program's windows made of a plain widget. Qt's popup menus
// and tooltips are plain widgets made windows too: they keep Qt's
// descriptions (a "popup menu" with its items).
bool finestraSemplice(const QObject* oggetto)
{
    if (!oggetto->isWidgetType() || oggetto->metaObject()->superClass() != &QWidget::staticMetaObject)
        return false;
    const auto* widget = static_cast<const QWidget*>(oggetto);
    return widget->isWindow() && (widget->windowType() == Qt::Window || widget->windowType() == Qt::Dialog);
}

const char* const kDecorazione = "volternaDecorazione";

// The description of one of this program's own widgets, or none. A colour
// cell is a label too: it is found as a cell first.
WidgetAccessibile* descrizionePropria(QObject* oggetto)
{
    if (auto* cella = qobject_cast<CellaColore*>(oggetto))
        return new CellaAccessibile(cella);
    if (auto* etichetta = qobject_cast<EtichettaCliccabile*>(oggetto))
        return new EtichettaAccessibile(etichetta, QAccessible::Button);
    if (auto* forma = qobject_cast<FiguraContornata*>(oggetto))
        return new FiguraAccessibile(forma);
    if (auto* pagina = qobject_cast<PaginaDifferita*>(oggetto))
        return new PaginaAccessibile(pagina);
    if (finestraSemplice(oggetto))
        return new FinestraAccessibile(static_cast<QWidget*>(oggetto));
    return nullptr;
}

void eliminaPropria(QAccessibleInterface* descrizione)
{
    delete static_cast<WidgetAccessibile*>(descrizione);
}

// Every widget's description, this program's own or Qt's, comes wrapped in
// the one guard against acting behind a modal box (RichiesteDelLettore.h).
// Qt asks with each class of the object from the most derived one up: the
// first question is answered for the whole object.
// The application as a screen reader names it: "Volterna", the name the
// user knows, while Qt would give the application name, which is the
// desktop's id (the window's X11 class comes from it).
class ApplicazioneAccessibile : public QAccessibleApplication {
public:
    QString text(QAccessible::Text t) const override
    {
        return t == QAccessible::Name ? QStringLiteral("Volterna") : QAccessibleApplication::text(t);
    }
};

QAccessibleInterface* fabbrica(const QString& classe, QObject* oggetto)
{
    if (oggetto && oggetto == QCoreApplication::instance() &&
        classe == QLatin1String(oggetto->metaObject()->className()))
        return new ApplicazioneAccessibile;
    // Set while Qt is asked for its own description of a widget.
    static bool chiestaAQt = false;
    if (chiestaAQt || !oggetto || !oggetto->isWidgetType() ||
        classe != QLatin1String(oggetto->metaObject()->className()))
        return nullptr;
    auto* widget = static_cast<QWidget*>(oggetto);
    if (WidgetAccessibile* propria = descrizionePropria(oggetto))
        return custodisci(propria, widget, eliminaPropria);
    // Qt's own description, made by Qt's factory (this one stands aside
    // meanwhile) and kept in Qt's cache, which deletes it with the widget.
    chiestaAQt = true;
    QAccessibleInterface* diQt = QAccessible::queryAccessibleInterface(oggetto);
    chiestaAQt = false;
    return diQt ? custodisci(diQt, widget) : nullptr;
}

}  // namespace

void segnaDecorazione(QWidget* parte)
{
    parte->setProperty(kDecorazione, true);
}

bool decorazione(const QObject* oggetto)
{
    return oggetto && oggetto->property(kDecorazione).toBool();
}

void installaAccessibilita()
{
    static const bool installata = [] {
        QAccessible::installFactory(fabbrica);
        installaPortaDelLettore();
        return true;
    }();
    Q_UNUSED(installata);
}

}  // namespace volterna
