/*
 * Shows one sampling period as a box and a scroll bar that share a lower limit depending on the
 * highest axis and a fixed upper limit. The constructor builds the controls, then couples them,
 * then sets the starting period. Loading feeds the row's period through the coupling under a flag.
 * DONE checks the box again only while the dialog is refusing bad input, and writes one row with
 * its code.
 */
#include "instructions/config/dialogs/frmProgServoLR.h"

#include "core/state/AppState.h"
#include "instructions/common/ValueBox.h"
#include "instructions/config/LoopRate.h"
#include "instructions/config/TypedNumber.h"
#include "instructions/config/dialogs/BoxBarCoupling.h"

#include <QGroupBox>
#include <QLabel>
#include <QScrollBar>

frmProgServoLR::frmProgServoLR(ProgramModel& model)
    : ConfigDialog(QStringLiteral("frmProgServoLR"), QStringLiteral("Loop Rate"), {5868, 1896},
                   QStringLiteral("Loop Rate - Message"), model)
    , minimum_(LoopRate::MinimumPeriod(App().MaxAxisIndex))
{
    // The servo dialogs leave ActiveFormName to the window that comes next.
    setUnloadKeeps(KeepActiveFormName);
    auto* frame = addFrame(QStringLiteral("Frame5"), QStringLiteral(" Define "), {120, 60, 5595, 735});
    QLabel* caption =
        addLabel(QStringLiteral("Label1"), QStringLiteral("Sampling Period of Control Loop"), 120, 330, 2595, 255, frame);
    scrlTM_ = new QScrollBar(Qt::Horizontal, frame);
    scrlTM_->setObjectName(QStringLiteral("scrlTM"));
    scrlTM_->setRange(minimum_, LoopRate::MaximumPeriod);
    scrlTM_->setSingleStep(100);
    scrlTM_->setPageStep(500);
    PlaceTwips(scrlTM_, 2760, 300, 1455, 255);
    txtTM_ = addValueBox(QStringLiteral("txtTM"), caption, {4275, 270, 735, 315}, frame);
    txtTM_->setZeroClearing(false);
    addLabel(QStringLiteral("Label2"), QStringLiteral("\u00b5"), 5070, 300, 135, 255, frame);
    addLabel(QStringLiteral("Label3"), QStringLiteral("sec"), 5205, 300, 315, 255, frame);
    addDoneButton(QStringLiteral("btnDone"), QStringLiteral("DO&NE"), 120, 960, 1695, 375);
    addCancelButton(QStringLiteral("btnCancel"), QStringLiteral("&CANCEL"), 2070, 960, 1695, 375);
    addHelpButton(4020, 960, 1695, 375);

    message(QStringLiteral("Changing the sampling period will uncalibrate the speed and acceleration parameters."));
    // Bar, coupling rule, message and the check on DONE all take their limits from minimum_ and
    // MaximumPeriod, so they cannot drift apart.
    CouplingRule rule;
    rule.low = minimum_;
    rule.high = LoopRate::MaximumPeriod;
    rule.rangeMessage = rangeMessage();
    rule.barText = [](double value) { return QString::number(qint64(value)); };
    // The coupling receives the address of loading_ and a callback into this dialog, so neither
    // may be used after the dialog is gone.
    coupling_ = new BoxBarCoupling(txtTM_, scrlTM_, rule, [this](const QString& text) { message(text); }, &loading_);
    // Set once the coupling exists, so the box can follow the bar. QScrollBar keeps the value
    // within its range, so a minimum above 1000 would win.
    scrlTM_->setValue(1000);
}

QString frmProgServoLR::rangeMessage() const
{
    return QStringLiteral("Sampling period out of range [%1 ~ %2] !!!").arg(minimum_).arg(LoopRate::MaximumPeriod);
}

void frmProgServoLR::load(const QString& Temp)
{
    // The coupling sees this flag through the pointer given in the constructor, so it has to be
    // raised before the load and lowered after it.
    loading_ = true;
    coupling_->load(LoopRate::PeriodOf(Temp));
    loading_ = false;
}

void frmProgServoLR::btnDone_Click()
{
    // Outside refusing mode this text goes into row and code as typed, less the surrounding
    // blanks.
    QString period = txtTM_->text().trimmed();
    if (refusing()) {
        const std::optional<QString> written = TypedNumber::Canonical(txtTM_->text(), minimum_, LoopRate::MaximumPeriod, false);
        // A result with a comma is refused like one that is no number, as the statement holds a
        // single period. The dialog stays open for another try.
        if (!written || written->contains(QLatin1Char(','))) {
            message(rangeMessage());
            return;
        }
        period = *written;
    }
    finishOneRow(LoopRate::Kind, 1, LoopRate::Row(period), LoopRate::Code(period));
}

void LoadProgServoLR(ProgramModel& model, const QString& Temp)
{
    ReopenDialog<frmProgServoLR>(model, [&](frmProgServoLR& dialog) { dialog.load(Temp); });
}
