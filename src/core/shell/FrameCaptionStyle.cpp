/*
 * Measures and draws group boxes without a check box itself and leaves other complex controls to
 * Fusion. plainFrame makes that choice: on its nullptr, subControlRect and drawComplexControl hand
 * the call to the base style. The drawing takes its caption and frame rectangles from
 * subControlRect, so the painted lines match the geometry that callers are given.
 */
#include "core/shell/FrameCaptionStyle.h"

#include <QPainter>
#include <QStyleFactory>
#include <QStyleOptionGroupBox>
#include <qdrawutil.h>

namespace {

// The caption's distance from the frame's left edge, and the room kept
// clear of the top line on each side of it.
constexpr int CaptionIndent = 6;
constexpr int CaptionGap = 2;
constexpr int LineWidth = 2;

const QStyleOptionGroupBox* plainFrame(QStyle::ComplexControl control, const QStyleOptionComplex* option)
{
    if (control != QStyle::CC_GroupBox)
        return nullptr;
    const auto* frame = qstyleoption_cast<const QStyleOptionGroupBox*>(option);
    // The cast gives nullptr for a missing option or one of another type, which sends the caller
    // to the base style as well.
    return frame && !(frame->subControls & QStyle::SC_GroupBoxCheckBox) ? frame : nullptr;
}

} // namespace

FrameCaptionStyle::FrameCaptionStyle()
    : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion")))
{
}

QRect FrameCaptionStyle::subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                                        const QWidget* widget) const
{
    const QStyleOptionGroupBox* frame = plainFrame(control, option);
    if (!frame)
        return QProxyStyle::subControlRect(control, option, part, widget);
    const int captionHeight = frame->fontMetrics.height();
    const QRect& all = frame->rect;
    // With a caption 16 pixels high, the frame's top line starts 8 pixels down, behind the middle
    // of the text, and the contents start 16 pixels down.
    switch (part) {
    case SC_GroupBoxFrame:
        return all.adjusted(0, captionHeight / 2, 0, 0);
    case SC_GroupBoxLabel:
        // The empty rectangle makes drawComplexControl leave the top line closed and skip the
        // text.
        if (frame->text.isEmpty())
            return {};
        return {all.left() + CaptionIndent, all.top(),
                frame->fontMetrics.size(Qt::TextShowMnemonic, frame->text).width(), captionHeight};
    case SC_GroupBoxContents:
        return all.adjusted(LineWidth, captionHeight, -LineWidth, -LineWidth);
    default:
        return QProxyStyle::subControlRect(control, option, part, widget);
    }
}

QRect FrameCaptionStyle::subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const
{
    if (element == SE_RadioButtonClickRect || element == SE_CheckBoxClickRect)
        return option->rect;
    return QProxyStyle::subElementRect(element, option, widget);
}

int FrameCaptionStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    // An item view's text margin is this plus one pixel.
    if (metric == PM_FocusFrameHMargin)
        return 0;
    return QProxyStyle::pixelMetric(metric, option, widget);
}

void FrameCaptionStyle::drawComplexControl(ComplexControl control, const QStyleOptionComplex* option,
                                           QPainter* painter, const QWidget* widget) const
{
    const QStyleOptionGroupBox* frame = plainFrame(control, option);
    if (!frame) {
        QProxyStyle::drawComplexControl(control, option, painter, widget);
        return;
    }
    const QRect caption = subControlRect(control, option, SC_GroupBoxLabel, widget);
    painter->save();
    // The caption is cut out of the clip instead of being painted over, so the background behind
    // it stays as it is. A caption from x 6 to 45 leaves the line open from 4 to 47.
    QRegion lines(frame->rect);
    if (!caption.isEmpty())
        lines -= caption.adjusted(-CaptionGap, 0, CaptionGap, 0);
    painter->setClipRegion(lines);
    // Sunken with a line width of 1, the rectangle is a dark and a light line side by side,
    // together the two pixels of LineWidth.
    qDrawShadeRect(painter, subControlRect(control, option, SC_GroupBoxFrame, widget), frame->palette, true, 1, 0);
    // The clip must be gone before the text is drawn, since it leaves out the caption's own area.
    painter->restore();
    if (!caption.isEmpty())
        drawItemText(painter, caption, Qt::TextShowMnemonic | Qt::AlignLeft | Qt::AlignVCenter, frame->palette,
                     frame->state & State_Enabled, frame->text, QPalette::WindowText);
}
