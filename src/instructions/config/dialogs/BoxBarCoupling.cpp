/*
 * Couples a text box and a scroll bar through a fixed factor, checking what is typed before the
 * bar follows. A typed text goes through boxChanged, which moves the bar; the bar's valueChanged
 * then runs barChanged and showBar, which writes the text back in the form barText gives. The
 * barWriting_ flag ends that round trip.
 */
#include "instructions/config/dialogs/BoxBarCoupling.h"

#include "core/text/NumberValue.h"
#include "core/text/Strings.h"
#include "instructions/common/ValueBox.h"

#include <QScrollBar>

BoxBarCoupling::BoxBarCoupling(ValueBox* box, QScrollBar* bar, CouplingRule rule,
                               std::function<void(const QString&)> tell, const bool* inert)
    : QObject(box)
    , box_(box)
    , bar_(bar)
    , rule_(std::move(rule))
    , tell_(std::move(tell))
    , inert_(inert)
{
    box_->setCheck([this](const QString& text) { boxChanged(text); });
    connect(bar_, &QScrollBar::valueChanged, this, [this] {
        if (!inert_ || !*inert_)
            barChanged();
    });
}

void BoxBarCoupling::load(const QString& stored)
{
    box_->setText(stored);
    const double count = Basic::WholeCount(Basic::LeadingNumber(stored) * rule_.factor, Basic::WholeRule::HalfEven);
    // The range is tested on the double, so a count too large for int is not converted.
    if (count >= bar_->minimum() && count <= bar_->maximum())
        bar_->setValue(int(count));
}

void BoxBarCoupling::showBar()
{
    barWriting_ = true;
    box_->setText(rule_.barText(bar_->value() / rule_.factor));
    barWriting_ = false;
}

void BoxBarCoupling::barChanged()
{
    if (rule_.barFits && !rule_.barFits(bar_->value())) {
        tell_(rule_.rangeMessage);
        dropLastCharacter();
        return;
    }
    showBar();
}

void BoxBarCoupling::dropLastCharacter()
{
    const QString text = box_->text();
    // barWriting_ is false here, so boxChanged does not skip the shortened text.
    box_->setText(Basic::Trim(text.left(text.size() - 1)));
}

void BoxBarCoupling::boxChanged(const QString& text)
{
    if (barWriting_ || (inert_ && *inert_) || text.endsWith(QLatin1Char('.')))
        return;
    const std::optional<double> value = rule_.read ? rule_.read(text) : Basic::LeadingNumber(text);
    if (!value || !(rule_.fits ? rule_.fits(*value) : *value >= rule_.low && *value <= rule_.high)) {
        tell_(rule_.rangeMessage);
        if (rule_.dropLastCharacter)
            dropLastCharacter();
        else
            showBar();
        return;
    }
    // With factor 10 a typed 2.5 asks for count 25. If the bar already stands at 25, valueChanged
    // is not emitted and the typed text stays as it is.
    const double count = Basic::WholeCount(*value * rule_.factor, rule_.rounding);
    if (count >= bar_->minimum() && count <= bar_->maximum())
        bar_->setValue(int(count));
}
