#include "SchedePagine.h"

#include <QImage>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTabBar>
#include <QTabWidget>

namespace volterna {

namespace {

class StileSchede : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;

    // The pages sit 24 pixels from the top (below the tabs) and 4 pixels from
    // the other three edges: 513 x 293 in a 521 x 321 page control.
    QRect subElementRect(SubElement elemento, const QStyleOption* opzione, const QWidget* widget) const override
    {
        if (elemento == SE_TabWidgetTabContents)
            return opzione->rect.adjusted(kMargine, kAltezzaLinguette, -kMargine, -kMargine);
        return QProxyStyle::subElementRect(elemento, opzione, widget);
    }

private:
    static constexpr int kMargine = 4;
    static constexpr int kAltezzaLinguette = 24;
};

}  // namespace

void impostaSchedePagine(QTabWidget* schede)
{
    // Based on a fresh copy of the program's own style: a proxy without a base
    // would take the desktop's (or QT_STYLE_OVERRIDE's) and the pages would
    // change colour with it.
    auto* stile = new StileSchede(QStyleFactory::create(schede->style()->name()));
    stile->setParent(schede);
    schede->setStyle(stile);
}

QColor coloreInternoSchede(const QTabWidget* schede, const QPalette& tavolozza, QPalette::ColorGroup gruppo)
{
    // A frame of 48 x 48 pixels: its middle 24 x 24 must be one colour.
    constexpr int lato = 48;
    constexpr int bordo = 12;
    QImage prova(lato, lato, QImage::Format_ARGB32_Premultiplied);
    prova.fill(Qt::transparent);
    {
        QPainter p(&prova);
        QStyleOptionTabWidgetFrame opzione;
        opzione.initFrom(schede);
        opzione.palette = tavolozza;
        opzione.palette.setCurrentColorGroup(gruppo);
        opzione.rect = prova.rect();
        opzione.shape = QTabBar::RoundedNorth;
        schede->style()->drawPrimitive(QStyle::PE_FrameTabWidget, &opzione, &p, schede);
    }
    const QRgb interno = prova.pixel(lato / 2, lato / 2);
    if (qAlpha(interno) != 255)
        return {};
    for (int y = bordo; y < lato - bordo; ++y)
        for (int x = bordo; x < lato - bordo; ++x)
            if (prova.pixel(x, y) != interno)
                return {};
    return QColor::fromRgb(interno);
}

}  // namespace volterna
