#pragma once
// The style of the tool's windows: Fusion, on every desktop alike, with
// - frames (group boxes) as the forms place their controls in them: the
//   caption at the frame's top left, the top line at half the caption's
//   height and left open behind the caption, and the frame's contents
//   starting under the caption (checkable frames keep Fusion's look);
// - the text of list entries one pixel from the list's edge, as the forms'
//   lists show it, so that an entry that filled its list there fits here;
// - option buttons and check boxes that answer a click anywhere in their
//   rectangle, not only on the mark and the caption: the forms make many of
//   them far wider than their caption, and a click on the empty part of the
//   row selects the option there.
#include <QProxyStyle>

class FrameCaptionStyle : public QProxyStyle {
public:
    FrameCaptionStyle();

    QRect subControlRect(ComplexControl control, const QStyleOptionComplex* option, SubControl part,
                         const QWidget* widget) const override;
    QRect subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const override;
    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override;
    void drawComplexControl(ComplexControl control, const QStyleOptionComplex* option, QPainter* painter,
                            const QWidget* widget) const override;
};
