#include "CellaColore.h"

#include <QAccessible>
#include <QApplication>
#include <QPainter>

namespace volterna {

namespace {

QString testo(std::string_view s)
{
    return QString::fromUtf8(s.data(), qsizetype(s.size()));
}

const QString kSegno = QStringLiteral("*");

}  // namespace

CellaColore::CellaColore(const GruppoColori& gruppo, const Colore& colore, QWidget* genitore)
    : EtichettaCliccabile(genitore), gruppo_(gruppo), colore_(colore)
{
    setObjectName(QStringLiteral("c%1%2").arg(gruppo.numero).arg(colore.indice));
    setTextFormat(Qt::PlainText);
    setToolTip(testo(colore.suggerimento));
    // The spoken name is the colour's own text followed by the band, also
    // where the layout gives a cell a tooltip of its own (Unit1Disposizione.cpp).
    setAccessibleName(testo(colore.suggerimento) + QStringLiteral(", ") + testo(gruppo.titolo));
}

bool CellaColore::selezionata() const
{
    return text() == kSegno;
}

void CellaColore::seleziona(bool selezionata)
{
    const bool prima = this->selezionata();
    // A cell that already shows what it must is left alone: clear() would
    // repaint it even when it is empty.
    if (selezionata ? prima : text().isEmpty())
        return;
    if (selezionata)
        setText(kSegno);
    else
        clear();
    if (prima != selezionata) {
        QAccessible::State cambiati;
        cambiati.checked = true;
        QAccessibleStateChangeEvent evento(this, cambiati);
        QAccessible::updateAccessibility(&evento);
        emit segnoCambiato(selezionata);
    }
}

bool CellaColore::haIlFuoco() const
{
    return QApplication::focusWidget() == this;
}

void CellaColore::paintEvent(QPaintEvent* evento)
{
    // The focus mark, under the text so that the "*" stays whole: a dark
    // ring with a light one inside it, one pixel each, along the edges of the
    // uncovered part. One of the two stands out on every ground, black and
    // white included.
    if (haIlFuoco()) {
        const QRect scoperta = parteScoperta_.isValid() ? rect() & QRect(QPoint(0, 0), parteScoperta_) : rect();
        QPainter pittore(this);
        const auto anello = [&](int rientro, const QColor& colore) {
            const QRect r = scoperta.adjusted(rientro, rientro, -rientro, -rientro);
            pittore.fillRect(r.x(), r.y(), r.width(), 1, colore);
            pittore.fillRect(r.x(), r.bottom(), r.width(), 1, colore);
            pittore.fillRect(r.x(), r.y(), 1, r.height(), colore);
            pittore.fillRect(r.right(), r.y(), 1, r.height(), colore);
        };
        anello(0, Qt::black);
        anello(1, Qt::white);
    }
    EtichettaCliccabile::paintEvent(evento);
}

void CellaColore::focusInEvent(QFocusEvent* evento)
{
    EtichettaCliccabile::focusInEvent(evento);
    update();
}

void CellaColore::focusOutEvent(QFocusEvent* evento)
{
    EtichettaCliccabile::focusOutEvent(evento);
    update();
}

}  // namespace volterna
