#include "CellaColore.h"

#include <QAccessible>
#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QStyle>

#include <cmath>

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
    // The mark at the top of the cell, as a label puts a text: where a face
    // sets its "*" so low that the ink would reach past the cell's bottom
    // (Tahoma, whose ascent is a whole em), it is raised just enough to stay
    // whole; where it fits, the label draws it, pixel for pixel as always.
    const int troppoInBasso = selezionata() ? sporgenzaDelSegno() : 0;
    if (troppoInBasso <= 0) {
        EtichettaCliccabile::paintEvent(evento);
        return;
    }
    QPainter pittore(this);
    style()->drawItemText(&pittore, contentsRect().adjusted(0, -troppoInBasso, 0, 0), int(alignment()), palette(),
                          isEnabled(), text(), foregroundRole());
}

int CellaColore::sporgenzaDelSegno() const
{
    const QString carattere = font().key();
    const qreal scala = devicePixelRatioF();
    if (sporgenza_.scala != scala || sporgenza_.lato != size() || sporgenza_.carattere != carattere)
        sporgenza_ = {carattere, size(), scala, misuraSporgenza()};
    return sporgenza_.pixel;
}

int CellaColore::misuraSporgenza() const
{
    // Measured on the mark drawn as the label draws it, unclipped, in the
    // screen's own pixels (at another scale the glyph is drawn anew): the
    // font's own figures for the glyph are not what its engine draws (Qt's
    // GDI engine, under Wine, put Tahoma's "*" a third of its height off),
    // the pixels are.
    const QRect dentro = contentsRect();
    const qreal scala = devicePixelRatioF();
    QImage tela(QSize(width(), 3 * height()) * scala, QImage::Format_ARGB32_Premultiplied);
    tela.setDevicePixelRatio(scala);
    tela.fill(Qt::transparent);
    QPainter pittore(&tela);
    pittore.setFont(font());
    pittore.setPen(Qt::black);
    pittore.drawText(dentro, int(alignment()) | Qt::TextDontClip, kSegno);
    pittore.end();
    for (int y = tela.height() - 1; y >= 0; --y) {
        const auto* riga = reinterpret_cast<const QRgb*>(tela.constScanLine(y));
        for (int x = 0; x < tela.width(); ++x)
            if (qAlpha(riga[x]) > 0)
                return int(std::ceil((y + 1) / scala)) - 1 - dentro.bottom();
    }
    return 0;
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
