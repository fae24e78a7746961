/*
 * Edits an acceleration and a deceleration for each axis and turns them into a single
 * configuration row. load fills the boxes from a row's text; DONE collects them through
 * currentValues, checks them, keeps them as defaults and hands row and code to finishOneRow. Two
 * values of the shared state steer this: LoadingLine can switch off the boxes' check and rule, and
 * ViewCodeMode picks how the code is made. Both lists of AccelDecel::Values are indexed by axis.
 */
#include "instructions/config/dialogs/frmProgCfgADC.h"

#include "core/platform/MessageBox.h"
#include "core/state/AppState.h"
#include "core/text/NumberValue.h"
#include "core/text/Strings.h"
#include "instructions/common/ValueBox.h"
#include "instructions/config/ConfigSection.h"
#include "instructions/config/dialogs/AccelDecelFilter.h"
#include "instructions/state/AccelDefaults.h"
#include "program/model/ProgramModel.h"
#include "setup/AxisSetup.h"

#include <QGroupBox>
#include <QLabel>

namespace {
// The filter's and DONE's messages carry no title.
void Untitled(const QString& text)
{
    MsgBox(text, MsgButtons::Ok, MsgIcon::Information);
}
}  // namespace

frmProgCfgADC::frmProgCfgADC(ProgramModel& model)
    : ConfigDialog(QStringLiteral("frmProgCfgADC"), QStringLiteral("Acceleration and Deceleration Configuration"),
                   {4584, 4176}, QString(), model)
{
    auto* frame = addFrame(QStringLiteral("Frame1"), QStringLiteral("Acceleration and Deceleration "), {120, 60, 4335, 2775});
    addLabel(QStringLiteral("Label1"), QStringLiteral("Acceleration"), 600, 300, 1215, 255, frame);
    addLabel(QStringLiteral("Label2"), QStringLiteral("Deceleration"), 1920, 300, 1215, 255, frame);
    const int maxAxis = App().MaxAxisIndex;
    // All four rows are built whatever the controller has, so the arrays hold no null pointer.
    // With MaxAxisIndex 1, rows 0 and 1 can be edited and get a unit, while rows 2 and 3 are
    // disabled and their unit stays blank.
    for (int axis = 0; axis < 4; ++axis) {
        const int top = 660 + axis * 480;
        QLabel* letter = addLabel(QStringLiteral("lblAcc(%1)").arg(axis), QString(ConfigSection::AxisLetter(axis)),
                                  240, top + 30, 255, 255, frame);
        txtAcc_[std::size_t(axis)] = addValueBox(QStringLiteral("txtAcc(%1)").arg(axis), letter,
                                                 {600, top, 1215, 315}, frame);
        txtDec_[std::size_t(axis)] = addValueBox(QStringLiteral("txtDec(%1)").arg(axis), letter,
                                                 {1920, top, 1215, 315}, frame);
        setupBox(txtAcc_[std::size_t(axis)], false);
        setupBox(txtDec_[std::size_t(axis)], true);
        QLabel* unit = addLabel(QStringLiteral("motUnit(%1)").arg(axis), QString(), 3240, top + 30, 1000, 255, frame);
        if (axis > maxAxis) {
            letter->setEnabled(false);
            txtAcc_[std::size_t(axis)]->setEnabled(false);
            txtDec_[std::size_t(axis)]->setEnabled(false);
        } else {
            unit->setText(ConfigSection::AccelUnit(axis).value_or(QString()));
        }
    }
    addDoneButton(QStringLiteral("btnDone"), QStringLiteral("DO&NE"), 120, 3000, 1335, 375);
    addCancelButton(QStringLiteral("btnCancel"), QStringLiteral("&CANCEL"), 1620, 3000, 1335, 375);
    addHelpButton(3120, 3000, 1335, 375);
    txtAcc_[0]->setFocus();
}

// Gives a box its check and its rule. The check only shows a message for a negative number and
// returns nothing; a change of the text can come only from the rule, which returns the text to
// use. While LoadingLine is -1 both stand aside, so text set then brings up no message and is not
// filtered.
void frmProgCfgADC::setupBox(ValueBox* box, bool deceleration)
{
    box->setCheck([this, deceleration](const QString& text) {
        if (state().LoadingLine != -1 && Basic::Val(text) < 0)
            Untitled(deceleration ? QStringLiteral("Please enter positive value for deceleration!")
                                  : QStringLiteral("Please enter positive value for acceleration!"));
    });
    box->setRule([this, deceleration](const QString& text) {
        if (state().LoadingLine == -1)
            return text;
        return AccelDecel::Filter(text, deceleration);
    });
}

void frmProgCfgADC::load(const QString& Temp)
{
    const AccelDecel::Values read = AccelDecel::ReadRow(Temp, App().MaxAxisIndex);
    // The row may give fewer values than there are boxes, and the two lists are bounded
    // separately; a box without a value keeps its text.
    for (qsizetype axis = 0; axis < read.accel.size() && axis < 4; ++axis)
        txtAcc_[std::size_t(axis)]->setText(read.accel.at(axis));
    for (qsizetype axis = 0; axis < read.decel.size() && axis < 4; ++axis)
        txtDec_[std::size_t(axis)]->setText(read.decel.at(axis));
}

AccelDecel::Values frmProgCfgADC::currentValues() const
{
    AccelDecel::Values values;
    // Entry n of each list belongs to axis n, and the boxes of disabled axes are left out:
    // MaxAxisIndex 1 gives two accelerations and two decelerations. The bound of 4 keeps the index
    // inside the box arrays.
    for (int axis = 0; axis <= App().MaxAxisIndex && axis < 4; ++axis) {
        values.accel << txtAcc_[std::size_t(axis)]->text();
        values.decel << txtDec_[std::size_t(axis)]->text();
    }
    return values;
}

void frmProgCfgADC::btnDone_Click()
{
    const AccelDecel::Values values = currentValues();
    // The accelerations are all checked before the first deceleration, and the first unacceptable
    // box ends DONE. As this comes before the defaults and the row are touched, a refused DONE
    // changes neither and the dialog stays open for a correction.
    if (refusing()) {
        for (const QString& box : values.accel)
            if (!AccelDecel::Acceptable(box)) {
                Untitled(QStringLiteral("Please enter a number or a variable name for acceleration !!!"));
                return;
            }
        for (const QString& box : values.decel)
            if (!AccelDecel::Acceptable(box)) {
                Untitled(QStringLiteral("Please enter a number or a variable name for deceleration !!!"));
                return;
            }
    }
    AccelDefaultsState& defaults = AccelDefaults();
    // Only the axes collected above are overwritten; the defaults of higher axes keep what they
    // held. A variable name is kept in capitals, anything else as typed.
    for (qsizetype axis = 0; axis < values.accel.size(); ++axis) {
        const auto remembered = [](const QString& box) {
            return Basic::IsVariable(box) ? Basic::UCase(box) : box;
        };
        defaults.DefaultAccel[std::size_t(axis)] = remembered(values.accel.at(axis));
        defaults.DefaultDecel[std::size_t(axis)] = remembered(values.decel.at(axis));
    }
    // The row is needed before the code, because in View Code mode it is read back with ReadRow
    // and the code is made from that reading. In the other case the code comes straight from the
    // values of the boxes.
    const QString row = AccelDecel::Row(values);
    // View Code shows what is saved and downloaded: the code of the rebuild.
    finishOneRow(AccelDecel::Kind, 1, row,
                 state().ViewCodeMode == -1
                     ? AccelDecel::RowCode(AccelDecel::ReadRow(row, App().MaxAxisIndex), AxisSetup())
                     : AccelDecel::Code(values, AxisSetup()));
}

void LoadProgCfgADC(ProgramModel& model, const QString& Temp)
{
    // The lambda holds Temp by reference, so it has to run before this function returns and must
    // not be kept for later.
    ReopenDialog<frmProgCfgADC>(model, [&](frmProgCfgADC& dialog) { dialog.load(Temp); });
}
