/*
 * Edits one tangent move and finishes it as a two-row statement, title and detail. Two field
 * tables bind the value boxes to members of Move, so loading and reading walk the same tables;
 * direction, smoothness and unit captions are handled beside them. The direction lives in
 * sweepSign_, which dirOpt_Click() refreshes from the option buttons and currentMove() reads back.
 * DONE needs a tangent scale before it builds anything.
 */
#include "instructions/motion/dialogs/frmProgMotTN.h"

#include "core/text/NumberValue.h"
#include "instructions/common/InputFilters.h"
#include "instructions/common/ValueBox.h"
#include "instructions/motion/MotionUnits.h"
#include "instructions/motion/VectorMoveState.h"
#include "instructions/motion/dialogs/MotionFields.h"
#include "instructions/motion/dialogs/SmoothnessControls.h"
#include "instructions/state/AccelDefaults.h"
#include "program/model/ProgramModel.h"
#include "setup/AxisSetup.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include <cmath>

using namespace TangentMove;

namespace {

const QString FormName = QStringLiteral("frmProgMotTN");
const QString MessageTitle = QStringLiteral("Tangent Motion Message");
const QString ScaleRange = QStringLiteral("Tangent scale factor out of range [-45720,45720] counts/revolution !!!");
const QString ScaleMissing = QStringLiteral("Resolution of tangent(Z) axis is NOT defined !!!");

// These values identify a box for checkValue() and are not positions in moveBoxes_: Accel is 3
// here, yet its box is moveBoxes_[4].
enum Box { Start = 0, Sweep = 1, Speed = 2, Accel = 3, Decel = 4, Radius = 5 };

// The dialog's boxes, each bound to the member of the values it edits.
const FieldTable<Move>& Fields()
{
    // The order of the entries fixes the order of moveBoxes_. FieldBoxes must list the same boxes
    // in the same order, and the constructor's numeric indexes 4 and 5 depend on it too.
    static const FieldTable<Move> fields = {
        MotionField<Move>(Radius, "Rad&ius", 120, 720, &InputFilter::MotionValue, &Move::radius),
        MotionField<Move>(Start, "&Start Angle", 120, 1140, &InputFilter::MotionValue, &Move::start),
        MotionField<Move>(Sweep, "S&weep Angle", 120, 1560, &InputFilter::MotionValue, &Move::sweep),
        MotionField<Move>(Speed, "S&peed", 2880, 720, &InputFilter::MotionValue, &Move::speed),
        MotionField<Move>(Accel, "Acc&eleration", 2880, 1140, &InputFilter::MotionValue, &Move::accel),
        MotionField<Move>(Decel, "&Deceleration", 2880, 1560, &InputFilter::MotionValue, &Move::decel),
    };
    return fields;
}

// The box each entry of Fields() is.
constexpr Box FieldBoxes[] = {Radius, Start, Sweep, Speed, Accel, Decel};

const FieldTable<Move>& AxisFields()
{
    // The scale entry carries no input filter because the constructor installs its own rule on
    // that box, which also checks the range. The constructor reaches it as axisBoxes_[0], so it
    // has to stay first.
    static const FieldTable<Move> fields = {
        {QStringLiteral("txtTNScale"), QStringLiteral("Label3(0)"), QStringLiteral("Tangent Scale Factor (Axis Z)"),
         {120, 300, 2655, 255}, {2880, 270, 1095, 315}, nullptr, &Move::scale, QString()},
        {QStringLiteral("txtTNOffset"), QStringLiteral("Label3(2)"),
         QStringLiteral("Z-Axis Absolute Position at Which The Tangent Angle on XY Plane is Zero"),
         {120, 660, 2655, 675}, {2880, 780, 1095, 315}, &InputFilter::WithoutControlCharacters, &Move::offset},
    };
    return fields;
}

}  // namespace

frmProgMotTN::frmProgMotTN(ProgramModel& model)
    : InstructionDialog(FormName, QStringLiteral("Tangent Motion"), {6132, 5244}, MessageTitle, model)
{
    auto* moveFrame = addFrame(QStringLiteral("Frame1"), QStringLiteral(" Define Tangent &Move "), {120, 60, 5895, 2535});
    addLabel(QStringLiteral("Label1(7)"), QStringLiteral("Coordinated Axes  XY"), 120, 300, 2295, 255, moveFrame);
    addLabel(QStringLiteral("Label1(6)"), QStringLiteral("Tangent Axis  Z"), 3000, 300, 2295, 255, moveFrame);

    moveBoxes_ = addFields(Fields(), moveFrame);
    // Each check captures its box's identity from FieldBoxes by value, since the loop position
    // alone would name the wrong quantity: position 0 is Radius, whose identity is 5.
    for (std::size_t i = 0; i < moveBoxes_.size(); ++i)
        moveBoxes_[i]->setCheck([this, index = FieldBoxes[i]](const QString& text) { checkValue(index, text); });
    motUnit_[3] = addLabel(QStringLiteral("motUnit(3)"), QString(), 2160, 720, 660, 255, moveFrame);
    addLabel(QStringLiteral("Label2(0)"), QStringLiteral("degree"), 2160, 1140, 660, 255, moveFrame);
    addLabel(QStringLiteral("Label2(1)"), QStringLiteral("degree"), 2160, 1560, 660, 255, moveFrame);
    motUnit_[0] = addLabel(QStringLiteral("motUnit(0)"), QString(), 4920, 720, 855, 255, moveFrame);
    // The acceleration box has motUnit(2) beside it, the deceleration box motUnit(1).
    motUnit_[2] = addLabel(QStringLiteral("motUnit(2)"), QString(), 4920, 1140, 855, 255, moveFrame);
    motUnit_[1] = addLabel(QStringLiteral("motUnit(1)"), QString(), 4920, 1560, 855, 255, moveFrame);

    dirOpt_ = addOptionPair(QStringLiteral("Frame2"), QStringLiteral(" Direction "), {120, 1920, 2655, 555},
                            QStringLiteral("dirOpt"), {QStringLiteral("CCW"), QStringLiteral("CW")},
                            {240, 240, 975, 255}, {1200, 0}, moveFrame);
    for (QRadioButton* option : dirOpt_)
        connect(option, &QRadioButton::clicked, this, &frmProgMotTN::dirOpt_Click);
    // A counterclockwise start needs no call to dirOpt_Click(), as sweepSign_ begins empty and
    // empty means CCW.
    dirOpt_[0]->setChecked(true);

    auto* axisFrame = addFrame(QStringLiteral("Frame3"), QStringLiteral(" Define Tangent Axis "), {120, 2640, 5895, 1455});
    axisBoxes_ = addFields(AxisFields(), axisFrame);
    // The limit applies to the magnitude and includes its ends: -45720 is kept, while 50000 brings
    // the message and is replaced by 0. The text is stripped of control characters before it is
    // measured.
    axisBoxes_[0]->setRule([this](const QString& text) {
        const QString clean = InputFilter::WithoutControlCharacters(text);
        if (std::fabs(Basic::Val(clean)) > 45720) {
            message(ScaleRange);
            return QStringLiteral("0");
        }
        return clean;
    });
    // The caption is long and its label 675 twips high, so it has to wrap. The lookup goes by
    // object name, which must match the one in AxisFields().
    axisFrame->findChild<QLabel*>(QStringLiteral("Label3(2)"))->setWordWrap(true);
    addLabel(QStringLiteral("Label3(1)"), QStringLiteral("counts/revolution"), 4080, 300, 1695, 255, axisFrame);
    addLabel(QStringLiteral("Label3(3)"), QStringLiteral("counts"), 4080, 810, 1695, 255, axisFrame);

    smoothness_ = new SmoothnessControls(this, 120, 4170, [this](const QString& text) { message(text); });

    addDoneButton(QStringLiteral("btnDone"), QStringLiteral("DO&NE"), 4200, 4290, 1815, 375);
    addCancelButton(QStringLiteral("btnCancel"), QStringLiteral("&CANCEL"), 4200, 4770, 1815, 375);
    // HELP lies below the client area at the load size.
    addHelpButton(4200, 5400, 1815, 375);

    // Only a new statement is prefilled. Positions 4 and 5 are the acceleration and deceleration
    // boxes in table order, and both take the defaults of axis index 0.
    if (state().LoadingLine == 0) {
        moveBoxes_[4]->setText(AccelDefaults().DefaultAccel[0]);
        moveBoxes_[5]->setText(AccelDefaults().DefaultDecel[0]);
    }
    // The units of axis index 0 serve the whole move; without captions for it the labels are left
    // blank.
    const std::optional<UnitCaptions> units = AxisUnitCaptions(0);
    motUnit_[0]->setText(units ? units->speed : QString());
    motUnit_[1]->setText(units ? units->accel : QString());
    motUnit_[2]->setText(units ? units->accel : QString());
    motUnit_[3]->setText(units ? units->length : QString());
    VectorMoves().VectorScale = VectorScaleOf(AxisSetup());
    smoothness_->load(QStringLiteral("0"));
}

// This only reports: the text in the box is not changed. An angle of exactly 32000 passes and
// 32001 brings a message, in either direction.
void frmProgMotTN::checkValue(int index, const QString& text)
{
    const double value = Basic::Val(text);
    if (index == Start && std::fabs(value) > 32000)
        message(QStringLiteral("Start angle reaches maximum 32000 degrees!"));
    else if (index == Sweep && std::fabs(value) > 32000)
        message(QStringLiteral("Sweep angle reaches maximum 32000 degrees!"));
    else if (value < 0) {
        // Start and Sweep are absent from the table, so a sweep of -90 is accepted without a
        // message.
        static const QHash<int, QString> negative = {
            {Speed, QStringLiteral("Please enter positive value for speed!")},
            {Accel, QStringLiteral("Please enter positive value for acceleration!")},
            {Decel, QStringLiteral("Please enter positive value for deceleration!")},
            {Radius, QStringLiteral("Please enter positive value for radius!")}};
        if (negative.contains(index))
            message(negative.value(index));
    }
}

void frmProgMotTN::dirOpt_Click()
{
    sweepSign_ = dirOpt_[1]->isChecked() ? QStringLiteral("-") : QString();
}

void frmProgMotTN::setValues(const Move& values)
{
    loadFields(Fields(), moveBoxes_, values);
    dirOpt_[values.clockwise ? 1 : 0]->setChecked(true);
    // Checking the option in code emits no clicked(), so sweepSign_ is refreshed by hand;
    // otherwise currentMove() would report the direction held before the load.
    dirOpt_Click();
    smoothness_->load(values.smoothness);
    loadFields(AxisFields(), axisBoxes_, values);
}

TangentMove::Move frmProgMotTN::currentMove() const
{
    Move move;
    readFields(Fields(), moveBoxes_, move);
    readFields(AxisFields(), axisBoxes_, move);
    // The direction comes from sweepSign_ and not from the buttons, so each change of them in code
    // must be followed by dirOpt_Click().
    move.clockwise = sweepSign_ == QLatin1String("-");
    move.smoothness = smoothness_->text();
    move.radiusUnit = motUnit_[3]->text();
    move.speedUnit = motUnit_[0]->text();
    // The label indexes run crosswise to the boxes: 2 belongs to acceleration and 1 to
    // deceleration.
    move.accelUnit = motUnit_[2]->text();
    move.decelUnit = motUnit_[1]->text();
    return move;
}

void frmProgMotTN::btnDone_Click()
{
    const bool viewCode = state().ViewCodeMode == -1;
    // An empty scale ends the attempt before any row or record is made. The dialog stays open for
    // a correction, except in View Code mode, where it closes.
    if (axisBoxes_[0]->text().isEmpty()) {
        state().LastMultiLineForm.clear();
        message(ScaleMissing);
        if (viewCode)
            close();
        return;
    }
    // This has to come before currentMove(), which copies the smoothness text into the values.
    smoothness_->fillEmpty();

    const Move move = currentMove();
    const QString row = DetailRow(move);
    DoneStatement done;
    // The count matches the two entries of done.rows, the title and the detail row.
    done.record.NumLines = 2;
    done.record.InstType = Kind;
    done.record.StmtText = TitleRow + row;
    // View Code shows what is saved and downloaded: the code of the rebuild.
    done.record.CmdText = CodeText(viewCode ? RebuildValues(row) : DoneValues(move), AxisSetup());
    done.rows = {TitleRow, row};
    done.formName = FormName;
    finishStatement(done);
}
