#include "aspetto/FondiETesti.h"

#include <QApplication>
#include <QEvent>
#include <QTabWidget>
#include <QWidget>

#include <utility>
#include <vector>

#include "aspetto/Aspetto.h"
#include "aspetto/Contrasto.h"
#include "aspetto/SchedePagine.h"

namespace volterna {

namespace {

constexpr QPalette::ColorGroup kGruppi[] = {QPalette::Active, QPalette::Inactive, QPalette::Disabled};

// Sets some roles of `tavolozza` from `desktop`, the palette the desktop gives
// the widget; false while something it needs is not known yet.
using Regola = std::function<bool(QPalette& tavolozza, const QPalette& desktop)>;

// Keeps a widget's own colours decided by its rules: now, when the desktop's
// palette changes, when a palette is set on the widget or reaches it from
// its parent, and when the widget is about to be shown if a rule could not
// decide before.
class Seguace : public QObject {
    Q_OBJECT

public:
    explicit Seguace(QWidget* widget) : QObject(widget), widget_(widget) { widget->installEventFilter(this); }

    static Seguace* di(QWidget* widget)
    {
        auto* s = widget->findChild<Seguace*>(QString(), Qt::FindDirectChildrenOnly);
        return s ? s : new Seguace(widget);
    }

    void aggiungi(Regola regola)
    {
        regole_.push_back(std::move(regola));
        decidi();
    }

protected:
    bool eventFilter(QObject* oggetto, QEvent* evento) override
    {
        if (oggetto == widget_) {
            const QEvent::Type tipo = evento->type();
            if (tipo == QEvent::ApplicationPaletteChange || tipo == QEvent::PaletteChange
                || (tipo == QEvent::Polish && incompleto_))
                decidi();
        }
        return false;
    }

private:
    void decidi()
    {
        // Setting the palette sends a PaletteChange of its own.
        if (inCorso_)
            return;
        inCorso_ = true;
        const QPalette desktop = QApplication::palette(widget_);
        // The roles not set here go on following the desktop.
        QPalette tavolozza = widget_->palette();
        incompleto_ = false;
        for (const Regola& regola : regole_)
            incompleto_ = !regola(tavolozza, desktop) || incompleto_;
        if (tavolozza != widget_->palette() || tavolozza.resolveMask() != widget_->palette().resolveMask())
            widget_->setPalette(tavolozza);
        inCorso_ = false;
    }

    QWidget* widget_;
    std::vector<Regola> regole_;
    bool incompleto_ = false;
    bool inCorso_ = false;
};

}  // namespace

void colora(QWidget* widget, std::initializer_list<std::pair<QPalette::ColorRole, QColor>> colori)
{
    Seguace::di(widget)->aggiungi([fissi = std::vector(colori)](QPalette& tavolozza, const QPalette&) {
        for (const auto& [ruolo, colore] : fissi)
            tavolozza.setColor(ruolo, colore);
        return true;
    });
}

void colora(QWidget* widget, QPalette::ColorRole ruolo, const QColor& colore)
{
    colora(widget, {{ruolo, colore}});
}

Fondo fondoDelRuolo(QPalette::ColorRole ruolo)
{
    return [ruolo](const QPalette& tavolozza, QPalette::ColorGroup gruppo) { return tavolozza.color(gruppo, ruolo); };
}

Fondo fondoDellaScheda(const QWidget* widget)
{
    return [widget](const QPalette& tavolozza, QPalette::ColorGroup gruppo) {
        for (const QWidget* w = widget->parentWidget(); w; w = w->parentWidget())
            if (auto* schede = qobject_cast<const QTabWidget*>(w))
                return coloreInternoSchede(schede, tavolozza, gruppo);
        return QColor();
    };
}

void riempiFondo(QWidget* widget, QPalette::ColorRole ruolo, Fondo fondo)
{
    Seguace::di(widget)->aggiungi([widget, ruolo, fondo = std::move(fondo)](QPalette& tavolozza,
                                                                           const QPalette& desktop) {
        bool noto = true;
        for (QPalette::ColorGroup gruppo : kGruppi) {
            const QColor colore = fondo(desktop, gruppo);
            if (colore.isValid())
                tavolozza.setColor(gruppo, ruolo, colore);
            noto = noto && colore.isValid();
        }
        widget->setAutoFillBackground(noto);
        return noto;
    });
}

void coloraTesto(QWidget* widget, QPalette::ColorRole ruolo, const QColor& colore, Fondo fondo)
{
    Seguace::di(widget)->aggiungi([ruolo, colore, fondo = std::move(fondo)](QPalette& tavolozza,
                                                                           const QPalette& desktop) {
        const QPalette& propria = tavolozzaPropria();
        // The program's own look: its own colour, with nothing to judge.
        if (desktop == propria) {
            tavolozza.setColor(ruolo, colore);
            return true;
        }
        bool noto = true;
        for (QPalette::ColorGroup gruppo : kGruppi) {
            const QColor dietro = fondo(desktop, gruppo);
            noto = noto && dietro.isValid();
            // The ground of the own look is drawn only where the text needs it.
            QColor scelto = colore;
            if (dietro.isValid() && !leggibile(colore, dietro)) {
                const QColor dietroProprio = fondo(propria, gruppo);
                scelto = coloreLeggibile(colore, dietro, dietroProprio.isValid() ? dietroProprio : dietro,
                                         desktop.color(gruppo, ruolo));
            }
            tavolozza.setColor(gruppo, ruolo, scelto);
        }
        return noto;
    });
}

}  // namespace volterna

#include "FondiETesti.moc"
