/*
 * Keeps a scroll bar and a text box in step for a smoothness value from 0 to 255. The bar writes
 * to the box through valueChanged, and the box moves the bar only on Enter or through load(). The
 * bar therefore also serves as the last accepted value, to which the box falls back when its text
 * is out of range. `loading_` silences the range report while a stored row is being shown.
 */
#include "instructions/motion/dialogs/SmoothnessControls.h"

#include "core/text/NumberValue.h"
#include "core/text/Rounding.h"
#include "instructions/common/InputFilters.h"
#include "instructions/common/InstructionDialog.h"
#include "instructions/common/ValueBox.h"

#include <QGroupBox>
#include <QLabel>
#include <QScrollBar>

namespace {
const QString RangeMessage = QStringLiteral("Input value exceeds the range (0-255) !!!");
}

SmoothnessControls::SmoothnessControls(QWidget* dialog, int left, int top,
                                       std::function<void(const QString&)> report)
    : QObject(dialog)
    , report_(std::move(report))
{
    frame_ = new QGroupBox(QStringLiteral("Velocity &Profile "), dialog);
    frame_->setObjectName(QStringLiteral("FrameProfile"));
    PlaceTwips(frame_, left, top, 3780, 975);

    auto* caption = new QLabel(QStringLiteral("Smoothness"), frame_);
    caption->setObjectName(QStringLiteral("Label3"));
    PlaceTwips(caption, 120, 240, 1095, 255);
    auto* low = new QLabel(QStringLiteral("LOW"), frame_);
    low->setObjectName(QStringLiteral("Label4"));
    PlaceTwips(low, 1320, 240, 495, 255);
    auto* high = new QLabel(QStringLiteral("HIGH"), frame_);
    high->setObjectName(QStringLiteral("Label5"));
    PlaceTwips(high, 2520, 240, 495, 255);

    smooth_ = new QScrollBar(Qt::Horizontal, frame_);
    smooth_->setObjectName(QStringLiteral("smooth"));
    smooth_->setRange(0, 255);
    PlaceTwips(smooth_, 1320, 540, 1695, 255);

    txtSmooth_ = new ValueBox(QStringLiteral("txtSmooth"), frame_);
    PlaceTwips(txtSmooth_, 3120, 510, 615, 315);
    // Set before the check and the rule are installed; it matches the bar, which starts at its
    // minimum of 0.
    txtSmooth_->setText(QStringLiteral("0"));
    txtSmooth_->setCheck([this](const QString& text) {
        if (!loading_ && !InputFilter::SmoothnessInRange(InputFilter::SmoothnessDigits(text)))
            report_(RangeMessage);
    });
    // Out-of-range text is replaced by the bar's value, not by the text before the last key. With
    // the bar at 40, typing 2, 5, 6 ends as "40", because typing alone has not moved the bar.
    txtSmooth_->setRule([this](const QString& text) {
        const QString digits = InputFilter::SmoothnessDigits(text);
        return InputFilter::SmoothnessInRange(digits) ? digits : QString::number(smooth_->value());
    });

    connect(smooth_, &QScrollBar::valueChanged, this, [this](int value) { txtSmooth_->setText(QString::number(value)); });
    connect(txtSmooth_, &QLineEdit::returnPressed, this, &SmoothnessControls::txtSmooth_Enter);
}

QString SmoothnessControls::text() const
{
    return txtSmooth_->text();
}

void SmoothnessControls::load(const QString& text)
{
    // A stored row is shown without reports: the range message is for typing.
    loading_ = true;
    // The box is filled while `loading_` is set, so the check above stays silent even for a value
    // outside the range.
    txtSmooth_->setText(text);
    loading_ = false;
    const double value = Basic::Val(text);
    if (value >= 0 && value <= 255) {
        // Without the blocker, valueChanged would write the bar's number over the text just
        // loaded. A value outside 0 to 255 leaves the bar where it was.
        const QSignalBlocker quiet(smooth_);
        smooth_->setValue(int(Basic::RoundHalfEven(value)));
    }
}

void SmoothnessControls::setEnabled(bool enabled)
{
    smooth_->setEnabled(enabled);
    txtSmooth_->setEnabled(enabled);
}

void SmoothnessControls::fillEmpty()
{
    // text() returns the box as it stands, so a caller that needs a number has to run this first.
    if (txtSmooth_->text().isEmpty())
        txtSmooth_->setText(QString::number(smooth_->value()));
}

void SmoothnessControls::txtSmooth_Enter()
{
    const double value = Basic::Val(txtSmooth_->text());
    if (value > 255 || value < 0) {
        report_(RangeMessage);
        txtSmooth_->setText(QString::number(smooth_->value()));
        return;
    }
    // valueChanged fires only when the bar really moves, so the box is rewritten then and
    // otherwise keeps its text.
    smooth_->setValue(int(Basic::RoundHalfEven(value)));
}
