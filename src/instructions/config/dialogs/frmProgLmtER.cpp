/*
 * Edits one following error limit per axis, shown in user units in a box and in controller counts
 * on a scroll bar. Each axis has a tick, a bar, a box and a unit label at the same index of four
 * arrays, and the tick enables the other three. A BoxBarCoupling links box and bar where the axis
 * has a scale. The bar holds the value that counts: load writes to it and btnDone_Click reads from
 * it, while the box is only the view in units.
 */
#include "instructions/config/dialogs/frmProgLmtER.h"

#include "core/state/AppState.h"
#include "core/text/NumberText.h"
#include "core/text/Rounding.h"
#include "core/text/NumberValue.h"
#include "instructions/common/ValueBox.h"
#include "instructions/config/ConfigSection.h"
#include "instructions/config/FollowingError.h"
#include "instructions/config/dialogs/BoxBarCoupling.h"
#include "setup/AxisSetup.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QScrollBar>

frmProgLmtER::frmProgLmtER(ProgramModel& model)
    : ConfigDialog(QStringLiteral("frmProgLmtER"), QStringLiteral("Following Error"), {5064, 3924},
                   QStringLiteral("Error Tolerance - Message"), model)
{
    addSectionOption(QStringLiteral("Frame2"), {120, 60, 4785, 615}, {240, 270, 1335, 255}, {1560, 0}, false);
    auto* frame = addFrame(QStringLiteral("Frame5"), QStringLiteral(" Position Tolerance "), {120, 735, 4785, 2040});
    const int maxAxis = App().MaxAxisIndex;
    for (int axis = 0; axis < 4; ++axis) {
        const std::size_t k = std::size_t(axis);
        const int top = 300 + axis * 420;
        auto* tick = new QCheckBox(QString(ConfigSection::AxisLetter(axis)), frame);
        tick->setObjectName(QStringLiteral("axisOpt(%1)").arg(axis));
        PlaceTwips(tick, 120, top, 615, 255);
        // All four axes get their controls, but an axis beyond MaxAxisIndex cannot be ticked, so
        // its bar and box stay disabled.
        tick->setEnabled(axis <= maxAxis);
        connect(tick, &QCheckBox::toggled, this, [this, axis] { axisOpt_Click(axis); });
        auto* bar = new QScrollBar(Qt::Horizontal, frame);
        bar->setObjectName(QStringLiteral("scrlER(%1)").arg(axis));
        bar->setRange(1, FollowingError::MostCounts);
        bar->setSingleStep(100);
        bar->setPageStep(1000);
        bar->setValue(axis == 0 ? 100 : 1);
        PlaceTwips(bar, 780, top, 1980, 255);
        QLabel* unit = addLabel(QStringLiteral("Label1(%1)").arg(axis), QString(), 3975, top, 690, 255, frame);
        ValueBox* box = addValueBox(QStringLiteral("txtER(%1)").arg(axis), unit, {2820, top - 30, 1095, 315}, frame);
        box->clear();
        box->setZeroClearing(false);
        axisOpt_[k] = tick;
        scrlER_[k] = bar;
        txtER_[k] = box;
        Label1_[k] = unit;
        if (axis <= maxAxis) {
            const QString unitName = ConfigSection::LengthUnit(axis).value_or(QString());
            unit->setText(unitName);
            // Bar and box start at the same limit of 1000 counts. With a scale of 2000 counts per
            // unit the box shows 0.5.
            bar->setValue(1000);
            const double scale = AxisSetup().CntlrScale[k];
            // Without a scale there are no user units: the bar alone holds the limit.
            if (scale != 0) {
                box->setText(Basic::DoubleText(1000 / scale));
                CouplingRule rule;
                rule.factor = scale;
                // The range holds the counts, as the controller takes them.
                rule.fits = [scale](double units) {
                    // With a scale of 4000, 0.5 units are 2000 counts and pass the lower bound,
                    // while 0.0001 units are 0.4 counts and are refused.
                    const double counts = units * scale;
                    return counts >= 1 && counts <= FollowingError::MostCounts;
                };
                rule.rounding = Basic::WholeRule::Down;
                rule.rangeMessage = QStringLiteral("Error limit out of range [%1 ~ %2] %3 !!!")
                                        .arg(Basic::DoubleText(1 / scale), Basic::DoubleText(FollowingError::MostCounts / scale),
                                             unitName);
                rule.barText = [](double units) { return Basic::SingleText(float(units)); };
                new BoxBarCoupling(box, bar, rule, [this](const QString& text) { message(text); }, nullptr);
            }
        }
        // A new tick box has not emitted toggled yet, so the handler is called once by hand to
        // disable the controls of the unticked axis. It must run after the four arrays are filled,
        // because it uses their pointers.
        axisOpt_Click(axis);
    }
    addDoneButton(QStringLiteral("btnDone"), QStringLiteral("DO&NE"), 120, 2880, 1455, 375);
    addCancelButton(QStringLiteral("btnCancel"), QStringLiteral("&CANCEL"), 1785, 2880, 1455, 375);
    addHelpButton(3450, 2880, 1455, 375);
}

// Makes the bar, box and unit label follow the tick. Their values are left alone, so unticking and
// ticking again brings back the same limit.
void frmProgLmtER::axisOpt_Click(int axis)
{
    const std::size_t k = std::size_t(axis);
    const bool on = axisOpt_[k]->isChecked();
    scrlER_[k]->setEnabled(on);
    txtER_[k]->setEnabled(on);
    Label1_[k]->setEnabled(on);
}

void frmProgLmtER::load(const QString& Temp)
{
    lockSection(Temp);
    // The position in the list is the axis number. An empty entry means no limit for that axis and
    // leaves it unticked.
    const QStringList counts = FollowingError::ReadCounts(Temp);
    for (int axis = 0; axis <= App().MaxAxisIndex && axis < 4 && axis < counts.size(); ++axis) {
        if (counts.at(axis).isEmpty())
            continue;
        const std::size_t k = std::size_t(axis);
        // Halves round to the even count, so 250.5 becomes 250. A number outside the bar's range
        // leaves the bar where it is, but the axis is still ticked.
        const double whole = Basic::RoundHalfEven(Basic::LeadingNumber(counts.at(axis)));
        if (whole >= 1 && whole <= FollowingError::MostCounts)
            scrlER_[k]->setValue(int(whole));
        axisOpt_[k]->setEnabled(true);
        // Checking the box emits toggled, and axisOpt_Click then enables the bar, box and label.
        axisOpt_[k]->setChecked(true);
    }
}

void frmProgLmtER::btnDone_Click()
{
    const int maxAxis = App().MaxAxisIndex;
    QStringList counts;
    for (int axis = 0; axis <= maxAxis && axis < 4; ++axis) {
        const std::size_t k = std::size_t(axis);
        // The count comes from the bar, not from the box text. An unticked axis adds an empty
        // entry so that later axes keep their place: ticks on the first and third of three axes
        // give "100", "" and "300".
        counts << (axisOpt_[k]->isChecked() ? QString::number(scrlER_[k]->value()) : QString());
    }
    const QString list = FollowingError::List(counts, maxAxis);
    finishOneRow(FollowingError::Kind, 1, FollowingError::Row(list, maxAxis, configurationChosen()),
                 FollowingError::Code(list));
}

void LoadProgLmtER(ProgramModel& model, const QString& Temp)
{
    ReopenDialog<frmProgLmtER>(model, [&](frmProgLmtER& dialog) { dialog.load(Temp); });
}
