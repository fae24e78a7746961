#include "instructions/config/dialogs/VoltageLimitDialog.h"

#include "core/state/AppState.h"
#include "core/text/NumberText.h"
#include "instructions/common/ValueBox.h"
#include "instructions/config/ConfigSection.h"
#include "instructions/config/TypedNumber.h"
#include "instructions/config/VoltageLimit.h"
#include "instructions/config/dialogs/BoxBarCoupling.h"

#include <QGroupBox>
#include <QLabel>
#include <QScrollBar>

VoltageLimitDialog::VoltageLimitDialog(const Wording& wording, ProgramModel& model)
    : ConfigDialog(wording.formName, wording.caption, wording.twips, wording.caption + QStringLiteral(" - Message"),
                   model)
    , wording_(wording)
{
    const int inner = wording.twips.width() - 360;
    addSectionOption(QStringLiteral("Frame2"), {120, 60, inner, 615}, {240, 270, 1335, 255}, {1560, 0},
                     wording.program);
    auto* frame = new QGroupBox(QStringLiteral(" Limit "), this);
    frame->setObjectName(QStringLiteral("Frame5"));
    PlaceTwips(frame, 120, 735, inner, 2040);
    CouplingRule rule;
    rule.factor = 1000;
    rule.low = wording.lowest;
    rule.high = VoltageLimit::Highest;
    rule.rounding = Basic::WholeRule::Down;
    rule.rangeMessage = wording.rangeMessage;
    rule.barText = [](double volts) { return Basic::DoubleText(volts); };
    const int enabledAxes = App().MaxAxisIndex;
    for (int axis = 0; axis < 4; ++axis) {
        const int top = 300 + axis * 420;
        QLabel* label = addLabel(QStringLiteral("lblVel(%1)").arg(axis), QString(ConfigSection::AxisLetter(axis)), 120,
                                 top, 255, 255, frame);
        auto* bar = new QScrollBar(Qt::Horizontal, frame);
        bar->setObjectName(QStringLiteral("scrlVel(%1)").arg(axis));
        bar->setRange(0, 9998);
        bar->setSingleStep(100);
        bar->setPageStep(1000);
        bar->setValue(axis == 1 ? 100 : 0);
        PlaceTwips(bar, 480, top, inner - 2100, 255);
        ValueBox* box = addValueBox(QStringLiteral("txtVel(%1)").arg(axis), label, {inner - 1500, top - 30, 855, 315},
                                    frame);
        box->clear();
        box->setZeroClearing(false);
        QLabel* unit = addLabel(QStringLiteral("Label1(%1)").arg(axis), QStringLiteral("Volt"), inner - 555, top, 435,
                                255, frame);
        couplings_[std::size_t(axis)] =
            new BoxBarCoupling(box, bar, rule, [this](const QString& text) { message(text); }, &VoltLimitLoading);
        txtVel_[std::size_t(axis)] = box;
        for (QWidget* widget : {static_cast<QWidget*>(label), static_cast<QWidget*>(bar), static_cast<QWidget*>(box),
                                static_cast<QWidget*>(unit)})
            widget->setEnabled(axis <= enabledAxes);
    }
    const int step = (inner + 120) / 3;
    addDoneButton(QStringLiteral("btnDone"), QStringLiteral("DO&NE"), 120, 2880, step - 240, 375);
    addCancelButton(QStringLiteral("btnCancel"), QStringLiteral("&CANCEL"), 120 + step, 2880, step - 240, 375);
    addHelpButton(120 + 2 * step, 2880, step - 240, 375);
}

void VoltageLimitDialog::prefill()
{
    for (int axis = 0; axis <= App().MaxAxisIndex && axis < 4; ++axis)
        couplings_[std::size_t(axis)]->load(QStringLiteral("9.998"));
}

void VoltageLimitDialog::load(const QString& Temp)
{
    lockSection(Temp.contains(wording_.sectionWord));
    VoltLimitLoading = true;
    const QStringList values = VoltageLimit::ReadValues(Temp, App().MaxAxisIndex);
    for (int axis = 0; axis < values.size() && axis < 4; ++axis)
        couplings_[std::size_t(axis)]->load(values.at(axis));
    VoltLimitLoading = false;
}

std::optional<QString> VoltageLimitDialog::doneList()
{
    const int maxAxis = App().MaxAxisIndex;
    QStringList values;
    for (int axis = 0; axis <= maxAxis && axis < 4; ++axis) {
        const QString text = txtVel_[std::size_t(axis)]->text();
        if (!refusing()) {
            values << text;
            continue;
        }
        const std::optional<QString> written =
            TypedNumber::Canonical(text, wording_.lowest, VoltageLimit::Highest, true);
        if (!written) {
            message(wording_.rangeMessage);
            return std::nullopt;
        }
        values << *written;
    }
    return VoltageLimit::ValueList(values, maxAxis);
}
