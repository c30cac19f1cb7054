#include "aspetto/SchedePagine.h"

#include <algorithm>
#include <vector>

#include <qdrawutil.h>
#include <QGroupBox>
#include <QImage>
#include <QPainter>
#include <QPixmap>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QStyleOption>
#include <QTabBar>
#include <QTabWidget>

#include "aspetto/Aspetto.h"
#include "cornice_pixel.h"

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

    // Fusion draws a group box's frame from a picture of its own, which it
    // reads by file name alone: Qt then loads every image format plugin
    // (gif, ico, jpeg, svg and their libraries) to ask whether it reads the
    // file. The same picture, read as the PNG it is, drawn over the same
    // rectangle with the same 6-pixel border gives the same pixels.
    void drawPrimitive(PrimitiveElement elemento, const QStyleOption* opzione, QPainter* pittore,
                       const QWidget* widget) const override
    {
        if (elemento == PE_FrameGroupBox && !cornice().isNull()) {
            qDrawBorderPixmap(pittore, rettangoloCornice(opzione, widget), QMargins(6, 6, 6, 6), cornice());
            return;
        }
        QProxyStyle::drawPrimitive(elemento, opzione, pittore, widget);
    }

private:
    static constexpr int kMargine = 4;
    static constexpr int kAltezzaLinguette = 24;

    // Fusion's frame picture, taken once: held in the program where this Qt's
    // is known to be the same (no PNG reader is then loaded), otherwise read;
    // null if this Qt has none (its own drawing is then used).
    const QPixmap& cornice() const
    {
        if (!corniceLetta_) {
            corniceLetta_ = true;
            QImage figura = corniceTenuta();
            if (figura.isNull())
                figura = leggiImmagine(
                    QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png"), "png");
            cornice_ = QPixmap::fromImage(figura);
        }
        return cornice_;
    }

    // Where the style puts the frame. Qt 6.8's Fusion hands the primitive the
    // frame's own rectangle, below the caption, as its geometry gives it
    // (SC_GroupBoxFrame); Qt 6.4's hands it the whole box, and its drawing
    // moves the frame down by the caption's room (the title, or the check
    // box's height when taller, and a 3-pixel gap; only the gap for a box
    // with neither), which its geometry does not tell. Which of the two this
    // style is shows in the frame rectangle it gives a box with a caption.
    QRect rettangoloCornice(const QStyleOption* opzione, const QWidget* widget) const
    {
        const auto* scatola = qobject_cast<const QGroupBox*>(widget);
        if (!scatola || !spostaNelDisegno(scatola))
            return opzione->rect;
        constexpr int kSopraCornice = 3;
        const bool spoglia = !scatola->isCheckable() && scatola->title().isEmpty();
        const int sopra = spoglia ? kSopraCornice
                                  : std::max(baseStyle()->pixelMetric(PM_ExclusiveIndicatorHeight),
                                             opzione->fontMetrics.height()) + kSopraCornice;
        return opzione->rect.adjusted(0, sopra, 0, 0);
    }

    // Whether the style moves the frame down itself as it draws it: its frame
    // rectangle for a box with a title is then the whole box.
    bool spostaNelDisegno(const QGroupBox* scatola) const
    {
        QStyleOptionGroupBox prova;
        prova.initFrom(scatola);
        prova.text = QStringLiteral("X");
        prova.subControls = SC_GroupBoxFrame | SC_GroupBoxLabel;
        prova.lineWidth = 1;
        return baseStyle()->subControlRect(CC_GroupBox, &prova, SC_GroupBoxFrame, scatola).top() == prova.rect.top();
    }

    mutable QPixmap cornice_;
    mutable bool corniceLetta_ = false;

public:
    // The inside colours already read from a drawing of this style's frame,
    // by what the drawing depends on: the value labels of both pages ask for
    // the same ones, each colour group again each time their colours are
    // decided.
    struct InternoNoto {
        QPalette tavolozza;
        QPalette::ColorGroup gruppo;
        QStyle::State stato;
        Qt::LayoutDirection direzione;
        QColor colore;
    };
    mutable std::vector<InternoNoto> interniNoti;
};

}  // namespace

QImage corniceTenuta()
{
    // Qt versions whose fusion_groupbox.png has been compared with the held
    // pixels (6.4.2 and 6.8.2); the tests compare them on every build.
#if (QT_VERSION >= QT_VERSION_CHECK(6, 4, 0) && QT_VERSION < QT_VERSION_CHECK(6, 5, 0)) \
    || (QT_VERSION >= QT_VERSION_CHECK(6, 8, 0) && QT_VERSION < QT_VERSION_CHECK(6, 9, 0))
    // The pixels are used where they are, not copied: they live as long as
    // the program.
    return QImage(reinterpret_cast<const uchar*>(pixel::kCornice), pixel::kCorniceLarghezza,
                  pixel::kCorniceAltezza, QImage::Format_ARGB32);
#else
    return {};
#endif
}

void impostaSchedePagine(QTabWidget* schede)
{
    // Based on a fresh copy of the program's own style: a proxy without a base
    // would take the desktop's (or QT_STYLE_OVERRIDE's) and the pages would
    // change colour with it.
    auto* stile = new StileSchede(QStyleFactory::create(schede->style()->name()));
    stile->setParent(schede);
    schede->setStyle(stile);
}

void stileScatolePagine(QTabWidget* schede)
{
    for (QGroupBox* scatola : schede->findChildren<QGroupBox*>())
        scatola->setStyle(schede->style());
}

namespace {

// The one colour inside a frame the style draws with `opzione`, as
// coloreInternoSchede() tells it.
QColor coloreInternoDisegnato(const QTabWidget* schede, QStyleOptionTabWidgetFrame opzione)
{
    // A frame of 48 x 48 pixels: its middle 24 x 24 must be one colour.
    constexpr int lato = 48;
    constexpr int bordo = 12;
    QImage prova(lato, lato, QImage::Format_ARGB32_Premultiplied);
    prova.fill(Qt::transparent);
    {
        QPainter p(&prova);
        opzione.rect = prova.rect();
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

}  // namespace

QColor coloreInternoSchede(const QTabWidget* schede, const QPalette& tavolozza, QPalette::ColorGroup gruppo)
{
    QStyleOptionTabWidgetFrame opzione;
    opzione.initFrom(schede);
    opzione.palette = tavolozza;
    opzione.palette.setCurrentColorGroup(gruppo);
    opzione.shape = QTabBar::RoundedNorth;
    const auto* stile = dynamic_cast<const StileSchede*>(schede->style());
    if (!stile)
        return coloreInternoDisegnato(schede, opzione);
    for (const StileSchede::InternoNoto& n : stile->interniNoti)
        if (n.gruppo == gruppo && n.stato == opzione.state && n.direzione == opzione.direction
            && n.tavolozza == tavolozza)
            return n.colore;
    // A few palettes at a time: the desktop's, the program's own, a new one.
    if (stile->interniNoti.size() >= 12)
        stile->interniNoti.clear();
    const QColor colore = coloreInternoDisegnato(schede, opzione);
    stile->interniNoti.push_back({tavolozza, gruppo, opzione.state, opzione.direction, colore});
    return colore;
}

}  // namespace volterna
