#include "accesso/RichiesteDelLettore.h"

#include <QApplication>
#include <QHash>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTabBar>
#include <QWidget>

#include "accesso/Accessibilita.h"
#include "accesso/Modale.h"
#include "accesso/PortaDelLettore.h"

namespace volterna {

namespace {

class Custode : public QAccessibleInterface,
                public QAccessibleActionInterface,
                public QAccessibleTextInterface,
                public QAccessibleEditableTextInterface,
                public QAccessibleValueInterface
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
                , public QAccessibleSelectionInterface
#endif
{
public:
    // `parte` is the index of the part among the children of `controllo`,
    // or -1 for the description of the whole control.
    Custode(QAccessibleInterface* interno, QWidget* controllo, EliminaDescrizione elimina, int parte = -1)
        : interno_(interno), oggetto_(interno->object()), controllo_(controllo), elimina_(elimina), parte_(parte)
    {
    }
    ~Custode() override
    {
        // The wrapped parts go with the whole (Qt deletes a part's own
        // description with its owner's).
        for (QAccessible::Id id : std::as_const(parti_))
            QAccessible::deleteAccessibleInterface(id);
        if (elimina_)
            elimina_(interno_);
    }
    Custode(const Custode&) = delete;
    Custode& operator=(const Custode&) = delete;

    // ---- what is read passes through --------------------------------------
    bool isValid() const override { return interno_->isValid(); }
    // Asked by Qt's cache also after the description wrapped here is gone.
    QObject* object() const override { return oggetto_; }
    QWindow* window() const override { return interno_->window(); }
    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation tipo) const override
    {
        return interno_->relations(tipo);
    }
    QAccessibleInterface* focusChild() const override { return parte(interno_->focusChild()); }
    QAccessibleInterface* childAt(int x, int y) const override
    {
        QAccessibleInterface* sotto = interno_->childAt(x, y);
        return sotto && decorazione(sotto->object()) ? nullptr : parte(sotto);
    }
    QAccessibleInterface* parent() const override { return interno_->parent(); }
    QAccessibleInterface* child(int indice) const override
    {
        const QList<int> figli = figliMostrati();
        return indice >= 0 && indice < figli.size() ? parte(interno_->child(figli[indice])) : nullptr;
    }
    int childCount() const override { return int(figliMostrati().size()); }
    int indexOfChild(const QAccessibleInterface* figlio) const override
    {
        // A part without an object of its own is known here by its wrapper.
        if (!figlio || figlio->object())
            return int(figliMostrati().indexOf(interno_->indexOfChild(figlio)));
        for (int i = 0; i < childCount(); ++i)
            if (child(i) == figlio)
                return i;
        return -1;
    }
    QString text(QAccessible::Text tipo) const override { return interno_->text(tipo); }
    QRect rect() const override { return interno_->rect(); }
    QAccessible::Role role() const override { return interno_->role(); }
    QAccessible::State state() const override
    {
        QAccessible::State stato = interno_->state();
        if (parte_ >= 0) {
            if (auto* linguette = qobject_cast<const QTabBar*>(controllo_.data())) {
                // Qt calls the current tab focused whatever has the focus.
                stato.selectable = true;
                stato.selected = parte_ == linguette->currentIndex();
                stato.focused = stato.selected && QApplication::focusWidget() == linguette;
            }
            return stato;
        }
        // Only the control that has the keyboard focus, not the ones that
        // pass theirs on to it (a tab widget, the unmarked colour cells); a
        // tab bar's own focus is its current tab's.
        stato.focused = controllo_ && QApplication::focusWidget() == controllo_ && !qobject_cast<QTabBar*>(controllo_);
        if (!mostrato())
            stato.focusable = false;
        return stato;
    }
    QColor foregroundColor() const override { return interno_->foregroundColor(); }
    QColor backgroundColor() const override { return interno_->backgroundColor(); }
    void virtual_hook(int id, void* dati) override { interno_->virtual_hook(id, dati); }

    void* interface_cast(QAccessible::InterfaceType tipo) override
    {
        void* suo = interno_->interface_cast(tipo);
        if (!suo)
            return nullptr;
        switch (tipo) {
        case QAccessible::ActionInterface:
            return static_cast<QAccessibleActionInterface*>(this);
        case QAccessible::TextInterface:
            return static_cast<QAccessibleTextInterface*>(this);
        case QAccessible::EditableTextInterface:
            return static_cast<QAccessibleEditableTextInterface*>(this);
        case QAccessible::ValueInterface:
            return static_cast<QAccessibleValueInterface*>(this);
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
        // A tab bar's tabs, chosen from the list (Qt 6.5 and later).
        case QAccessible::SelectionInterface:
            return static_cast<QAccessibleSelectionInterface*>(this);
#endif
        default:
            // Tables, images, links: nothing this program shows.
            return suo;
        }
    }

    // ---- what changes the window asks first --------------------------------
    void setText(QAccessible::Text tipo, const QString& testo) override
    {
        if (bloccato())
            return;
        if (tipo == QAccessible::Value && comeDigitato(0, campoDiTesto() ? campoDiTesto()->text().size() : 0, testo))
            return;
        interno_->setText(tipo, testo);
    }

    QStringList actionNames() const override
    {
        QStringList nomi = azioni()->actionNames();
        if (!mostrato())
            nomi.removeAll(setFocusAction());
        return nomi;
    }
    QString localizedActionName(const QString& azione) const override { return azioni()->localizedActionName(azione); }
    QString localizedActionDescription(const QString& azione) const override
    {
        return azioni()->localizedActionDescription(azione);
    }
    QStringList keyBindingsForAction(const QString& azione) const override
    {
        return azioni()->keyBindingsForAction(azione);
    }
    void doAction(const QString& azione) override
    {
        if (bloccato() || (azione == setFocusAction() && !mostrato()))
            return;
        azioni()->doAction(azione);
    }

    void selection(int n, int* inizio, int* fine) const override { testo()->selection(n, inizio, fine); }
    int selectionCount() const override { return testo()->selectionCount(); }
    void addSelection(int inizio, int fine) override
    {
        if (!bloccato())
            testo()->addSelection(inizio, fine);
    }
    void removeSelection(int n) override
    {
        if (!bloccato())
            testo()->removeSelection(n);
    }
    void setSelection(int n, int inizio, int fine) override
    {
        if (!bloccato())
            testo()->setSelection(n, inizio, fine);
    }
    int cursorPosition() const override { return testo()->cursorPosition(); }
    void setCursorPosition(int posizione) override
    {
        if (!bloccato())
            testo()->setCursorPosition(posizione);
    }
    QString text(int inizio, int fine) const override { return testo()->text(inizio, fine); }
    QString textBeforeOffset(int posizione, QAccessible::TextBoundaryType confine, int* inizio,
                             int* fine) const override
    {
        return testo()->textBeforeOffset(posizione, confine, inizio, fine);
    }
    QString textAfterOffset(int posizione, QAccessible::TextBoundaryType confine, int* inizio,
                            int* fine) const override
    {
        return testo()->textAfterOffset(posizione, confine, inizio, fine);
    }
    QString textAtOffset(int posizione, QAccessible::TextBoundaryType confine, int* inizio, int* fine) const override
    {
        return testo()->textAtOffset(posizione, confine, inizio, fine);
    }
    int characterCount() const override { return testo()->characterCount(); }
    QRect characterRect(int posizione) const override { return testo()->characterRect(posizione); }
    int offsetAtPoint(const QPoint& punto) const override { return testo()->offsetAtPoint(punto); }
    void scrollToSubstring(int inizio, int fine) override { testo()->scrollToSubstring(inizio, fine); }
    QString attributes(int posizione, int* inizio, int* fine) const override
    {
        return testo()->attributes(posizione, inizio, fine);
    }

    void deleteText(int inizio, int fine) override
    {
        if (!bloccato())
            modificabile()->deleteText(inizio, fine);
    }
    void insertText(int posizione, const QString& nuovo) override
    {
        if (bloccato())
            return;
        if (incollaDelLettore() ? comeIncollato(posizione, nuovo) : comeDigitato(posizione, posizione, nuovo))
            return;
        modificabile()->insertText(posizione, nuovo);
    }
    void replaceText(int inizio, int fine, const QString& nuovo) override
    {
        if (!bloccato() && !comeDigitato(inizio, fine, nuovo))
            modificabile()->replaceText(inizio, fine, nuovo);
    }

    QVariant currentValue() const override { return valore()->currentValue(); }
    void setCurrentValue(const QVariant& nuovo) override
    {
        if (!bloccato())
            valore()->setCurrentValue(nuovo);
    }
    QVariant maximumValue() const override { return valore()->maximumValue(); }
    QVariant minimumValue() const override { return valore()->minimumValue(); }
    QVariant minimumStepSize() const override { return valore()->minimumStepSize(); }

#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    // Qt's list knows its own parts, not the wrappers given out here, and
    // takes a tab for its own only when the tab's parent is Qt's tab bar,
    // which the wrapper stands for: a tab is chosen here through the tab
    // bar itself, as a click chooses it, and Qt's parts come back wrapped.
    int selectedItemCount() const override { return selezione()->selectedItemCount(); }
    QList<QAccessibleInterface*> selectedItems() const override
    {
        QList<QAccessibleInterface*> scelti = selezione()->selectedItems();
        for (QAccessibleInterface*& scelto : scelti)
            scelto = parte(scelto);
        return scelti;
    }
    QAccessibleInterface* selectedItem(int n) const override { return parte(selezione()->selectedItem(n)); }
    bool isSelected(QAccessibleInterface* figlio) const override
    {
        if (auto* linguette = qobject_cast<const QTabBar*>(controllo_.data()))
            return figlio && indexOfChild(figlio) == linguette->currentIndex();
        return selezione()->isSelected(figlio);
    }
    bool select(QAccessibleInterface* figlio) override
    {
        if (bloccato())
            return false;
        auto* linguette = qobject_cast<QTabBar*>(controllo_.data());
        if (!linguette)
            return selezione()->select(figlio);
        const int indice = figlio ? indexOfChild(figlio) : -1;
        if (indice < 0 || indice >= linguette->count() || !linguette->isTabEnabled(indice))
            return false;
        linguette->setCurrentIndex(indice);
        return linguette->currentIndex() == indice;
    }
    // A tab bar always has its current tab.
    bool unselect(QAccessibleInterface* figlio) override
    {
        return !bloccato() && !qobject_cast<QTabBar*>(controllo_.data()) && selezione()->unselect(figlio);
    }
    bool selectAll() override { return !bloccato() && selezione()->selectAll(); }
    bool clear() override { return !bloccato() && selezione()->clear(); }
#endif

private:
    bool bloccato() const { return bloccatoDaModale(controllo_); }
    // Whether a person can see the control: its window and every page it
    // is on are shown.
    bool mostrato() const { return controllo_ && controllo_->isVisible(); }

    // Qt's children without the decorations, by their index among Qt's.
    QList<int> figliMostrati() const
    {
        QList<int> figli;
        const int tutti = interno_->childCount();
        figli.reserve(tutti);
        for (int i = 0; i < tutti; ++i) {
            const QAccessibleInterface* figlio = interno_->child(i);
            if (!figlio || !decorazione(figlio->object()))
                figli.append(i);
        }
        return figli;
    }

    QAccessibleActionInterface* azioni() const { return interno_->actionInterface(); }
    QAccessibleTextInterface* testo() const { return interno_->textInterface(); }
    QAccessibleEditableTextInterface* modificabile() const { return interno_->editableTextInterface(); }
    QAccessibleValueInterface* valore() const { return interno_->valueInterface(); }
#if QT_VERSION >= QT_VERSION_CHECK(6, 5, 0)
    QAccessibleSelectionInterface* selezione() const { return interno_->selectionInterface(); }
#endif

    // The line edit this describes, when it is one.
    QLineEdit* campoDiTesto() const { return oggetto_ ? qobject_cast<QLineEdit*>(controllo_.data()) : nullptr; }

    // In a line edit, `nuovo` takes the place of the text from `inizio` to
    // `fine` as an input method's text would, through the line edit's own
    // event handling. False for any other control.
    bool comeDigitato(int inizio, int fine, const QString& nuovo) const
    {
        QLineEdit* campo = campoDiTesto();
        if (!campo)
            return false;
        if (campo->isReadOnly())
            return true;
        const int lunghezza = int(campo->text().size());
        inizio = qBound(0, inizio, lunghezza);
        fine = qBound(inizio, fine, lunghezza);
        campo->deselect();
        campo->setCursorPosition(inizio);
        QInputMethodEvent composto;
        composto.setCommitString(nuovo, 0, fine - inizio);
        QCoreApplication::sendEvent(campo, &composto);
        return true;
    }

    // In a line edit, `nuovo` goes in at `posizione` as a paste puts it (Ctrl+V,
    // a middle click, a drop): unfiltered. False for any other control.
    bool comeIncollato(int posizione, const QString& nuovo) const
    {
        QLineEdit* campo = campoDiTesto();
        if (!campo)
            return false;
        if (!campo->isReadOnly()) {
            campo->deselect();
            campo->setCursorPosition(qBound(0, posizione, int(campo->text().size())));
            campo->insert(nuovo);
        }
        return true;
    }

    // The wrapper of a part that is no widget: a tab of a tab bar (no object
    // of its own), an item of a menu (its action); parts that are widgets
    // have theirs from the factory already.
    QAccessibleInterface* parte(QAccessibleInterface* sua) const
    {
        if (!sua || (sua->object() && sua->object()->isWidgetType()))
            return sua;
        QAccessible::Id& id = parti_[sua];
        if (!id)
            id = QAccessible::registerAccessibleInterface(new Custode(sua, controllo_, nullptr, indiceDi(sua)));
        return QAccessible::accessibleInterface(id);
    }

    // The index of Qt's part `sua` among Qt's children. Qt's own tab bar
    // knows its tabs only when asked through its own description, which is
    // this wrapper: it keeps one description per index, so the part is
    // found by comparing.
    int indiceDi(const QAccessibleInterface* sua) const
    {
        for (int i = 0; i < interno_->childCount(); ++i)
            if (interno_->child(i) == sua)
                return i;
        return -1;
    }

    QAccessibleInterface* interno_;
    QPointer<QObject> oggetto_;
    QPointer<QWidget> controllo_;
    EliminaDescrizione elimina_;
    int parte_;
    mutable QHash<QAccessibleInterface*, QAccessible::Id> parti_;
};

}  // namespace

QAccessibleInterface* custodisci(QAccessibleInterface* interno, QWidget* controllo, EliminaDescrizione elimina)
{
    return new Custode(interno, controllo, elimina);
}

}  // namespace volterna
