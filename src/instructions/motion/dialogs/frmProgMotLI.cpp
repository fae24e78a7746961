/*
 * Builds a linear interpolation of two to four axes as a title row followed by one row per ADD.
 * The ticks, axis letters and units are kept consistent by handlers that code also calls through
 * setAxisTicked, chooseAxis and setContinued, since Qt's clicked and activated do not fire for
 * changes made in code. The index of the last ticked axis, the vector scale and the move-end flags
 * live in the shared VectorMoves() state, not in the dialog. The first ADD fixes the axis letters
 * for the whole statement, and DONE assembles the record from the listing, the controls and that
 * shared state.
 */
#include "instructions/motion/dialogs/frmProgMotLI.h"

#include "core/state/AppState.h"
#include "core/text/NumberValue.h"
#include "instructions/common/InputFilters.h"
#include "instructions/common/ValueBox.h"
#include "instructions/motion/LinearInterp.h"
#include "instructions/motion/MotionText.h"
#include "instructions/motion/MotionUnits.h"
#include "instructions/motion/VectorMoveState.h"
#include "instructions/motion/dialogs/SmoothnessControls.h"
#include "instructions/state/AccelDefaults.h"
#include "program/model/ProgramModel.h"
#include "setup/AxisSetup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

using namespace LinearInterp;
using MotionText::AxisLetter;
using MotionText::AxisOfLetter;
using W = QLatin1String;

namespace {

// Used as the dialog's object name and also as the form name handed over with the rows and the
// finished statement, so the uses have to agree.
const QString FormName = QStringLiteral("frmProgMotLI");
const QString MessageTitle = QStringLiteral("Linear Interpolation Message");
const char* const AxisCaptions[] = {"1st Axis", "2nd Axis", "3rd Axis", "4th Axis"};
// Indexed like para_: speed, acceleration, deceleration.
const char* const NegativeMessages[] = {"Please enter positive value for speed!",
                                        "Please enter positive value for acceleration!",
                                        "Please enter positive value for deceleration!"};
const QString TrippointQuestion = QStringLiteral("Add {After Move} trippoint to the end of single axis move ?");
const QString TooManyMoves = QStringLiteral("The statement cannot hold more than 1000 moves! The move is not added.");

// Returns a reference into the shared state, so assigning to the call changes that state. The
// value is the index of the last ticked axis: two axes give 1, four give 3.
qint16& InterpAxisIndex()
{
    return VectorMoves().InterpAxisIndex;
}

// The lower bound is 1, not 0, because an interpolation needs two axes. Even MaxAxisIndex 0
// therefore leaves two rows usable.
int maxAxis()
{
    return qBound(1, App().MaxAxisIndex, 3);
}

// Derives names and places from the index. For i = 1 that is para(1) with caption Label1(3), the
// caption at 3360 twips and the box at 3330.
ValueField<Move> rateField(int i, const char* caption, QString Move::*member)
{
    const int top = 2940 + i * 420;
    return {QStringLiteral("para(%1)").arg(i), QStringLiteral("Label1(%1)").arg(2 + i), QLatin1String(caption),
            {120, top, 1335, 255}, {1500, top - 30, 1095, 315}, &InputFilter::MotionValue, member};
}

// The rate boxes para(0) to para(2), each bound to the member of the move it edits.
const FieldTable<Move>& RateFields()
{
    // The order matters: elsewhere para_[1] and para_[2] are addressed as acceleration and
    // deceleration, and Label1_[2 + i] as the matching caption.
    static const FieldTable<Move> fields = {
        rateField(0, "S&peed", &Move::speed),
        rateField(1, "Acc&eleration", &Move::accel),
        rateField(2, "&Deceleration", &Move::decel),
    };
    return fields;
}

}  // namespace

// Creates the controls first and then fills them through the same handlers the user triggers, so
// ticks, letters, units and the shared axis index end up consistent. A loader can afterwards
// replace these starting values with setValues.
frmProgMotLI::frmProgMotLI(ProgramModel& model)
    : InstructionDialog(FormName, QStringLiteral("Linear Interpolation"), {6492, 5352}, MessageTitle, model)
{
    ProgramState& s = state();
    const int max = maxAxis();

    auto* moveFrame = addFrame(QStringLiteral("Frame1"), QStringLiteral(" Define &Move "), {120, 120, 3735, 2415});
    Label_ = addLabel(QStringLiteral("Label"), QStringLiteral("Dis&placement"), 2400, 240, 1335, 255, moveFrame);
    for (int k = 0; k < 4; ++k) {
        const int top = 540 + k * 450;
        axisSel_[k] = new QCheckBox(QLatin1String(AxisCaptions[k]), moveFrame);
        axisSel_[k]->setObjectName(QStringLiteral("axisSel(%1)").arg(k));
        PlaceTwips(axisSel_[k], 120, top, 1095, 285);
        connect(axisSel_[k], &QCheckBox::clicked, this, [this, k] { axisSel_Click(k); });

        comboListAxis_[k] = new QComboBox(moveFrame);
        comboListAxis_[k]->setObjectName(QStringLiteral("comboListAxis(%1)").arg(k));
        for (int axis = 0; axis <= max; ++axis)
            comboListAxis_[k]->addItem(AxisLetter(axis));
        // Filling an empty combo box selects its first item. The selection is removed so that
        // chooseAxis sees a change later; otherwise choosing the first letter for row 0 would
        // return early without running the handler.
        comboListAxis_[k]->setCurrentIndex(-1);
        PlaceTwips(comboListAxis_[k], 1260, top, 735, 315);
        connect(comboListAxis_[k], &QComboBox::activated, this, [this, k] { comboListAxis_Click(k); });

        axisLabel_[k] = addLabel(QStringLiteral("axisLabel(%1)").arg(k), QString(), 2100, top, 255, 255, moveFrame);

        disp_[k] = new ValueBox(QStringLiteral("disp(%1)").arg(k), moveFrame);
        disp_[k]->setRule(&InputFilter::Displacement);
        PlaceTwips(disp_[k], 2400, top, 855, 315);
        if (k == 0)
            Label_->setBuddy(disp_[k]);
        // The first three unit labels belong to the rates, so the displacement units of rows 0 to
        // 3 sit at 3 to 6.
        motUnit_[3 + k] = addLabel(QStringLiteral("motUnit(%1)").arg(3 + k), QString(), 3300, top, 375, 255, moveFrame);
    }

    typeOpt_ = addOptionPair(QStringLiteral("Frame2"), QStringLiteral(" &Type "), {3960, 120, 2415, 855},
                             QStringLiteral("typeOpt"),
                             {QStringLiteral("Incremental"), QStringLiteral("Vector Position")},
                             {120, 240, 1935, 255}, {0, 300});
    for (QRadioButton* option : typeOpt_)
        connect(option, &QRadioButton::clicked, this, &frmProgMotLI::typeOpt_Click);

    optVM_ = new QCheckBox(QStringLiteral(" Con't from last 2D vector move"), this);
    optVM_->setObjectName(QStringLiteral("optVM"));
    PlaceTwips(optVM_, 120, 2580, 3735, 285);
    connect(optVM_, &QCheckBox::clicked, this, &frmProgMotLI::optVM_Click);

    optVE_ = addOptionPair(QStringLiteral("Frame3"), QStringLiteral(" Sequence End "), {3960, 1080, 2415, 855},
                           QStringLiteral("optVE"),
                           {QStringLiteral("End of move"), QStringLiteral("Continuous to next move")},
                           {120, 240, 2295, 255}, {0, 300});
    optVE_[0]->setChecked(true);

    para_ = addFields(RateFields());
    for (int i = 0; i < 3; ++i) {
        para_[std::size_t(i)]->setCheck([this, i](const QString& text) {
            if (Basic::Val(text) < 0)
                message(QLatin1String(NegativeMessages[i]));
        });
        // addFields creates the captions, so they are looked up by name here; optVM_Click needs
        // the pointers to disable two of them.
        Label1_[2 + i] = findChild<QLabel*>(RateFields()[std::size_t(i)].captionName);
        motUnit_[i] = addLabel(QStringLiteral("motUnit(%1)").arg(i), QString(), 2700, 2940 + i * 420, 975, 255);
    }

    smoothness_ = new SmoothnessControls(this, 120, 4200, [this](const QString& text) { message(text); });

    Label1_[6] = addLabel(QStringLiteral("Label1(6)"), QStringLiteral("Motion &Listing:"), 3960, 2040, 2415, 255);
    myList_ = new QListWidget(this);
    myList_->setObjectName(QStringLiteral("myList"));
    PlaceTwips(myList_, 3960, 2310, 2415, 1650);
    Label1_[6]->setBuddy(myList_);

    btnAdd_ = new QPushButton(QStringLiteral(" &ADD"), this);
    btnAdd_->setObjectName(QStringLiteral("btnAdd"));
    PlaceTwips(btnAdd_, 3960, 4080, 2415, 375);
    connect(btnAdd_, &QPushButton::clicked, this, [this] { btnAdd_Click(); });
    btnDone_ = addDoneButton(QStringLiteral("btnDone"), QStringLiteral("DO&NE"), 3960, 4560, 2415, 375);
    btnCancel_ = addCancelButton(QStringLiteral("btnCancel"), QStringLiteral("&CANCEL"), 3960, 4560, 2415, 375);

    // DONE and CANCEL share one place, so they must not be visible there together. When modifying,
    // ADD is hidden and CANCEL takes its place beside DONE. Otherwise DONE stays hidden until
    // btnAdd_Click has a move to finish and swaps it with CANCEL.
    if (s.ModifyMode == -1) {
        setWindowTitle(QStringLiteral("Linear Interpolation - Modify"));
        btnAdd_->hide();
        PlaceTwips(btnCancel_, 3960, 4080, 2415, 375);
    } else {
        btnDone_->hide();
    }

    setRateUnits(0);
    setDispUnit(0, 0);
    for (int k = 1; k <= max; ++k)
        setDispUnit(k, k);
    for (int k = max + 1; k < 4; ++k) {
        axisSel_[k]->setEnabled(false);
        comboListAxis_[k]->setEnabled(false);
        axisLabel_[k]->setEnabled(false);
        disp_[k]->setEnabled(false);
        motUnit_[3 + k]->setEnabled(false);
    }
    VectorMoves().VectorScale = LoadVectorScale(AxisSetup(), max);
    // Ticking comes before choosing, because the tick raises the axis index that bounds the
    // comparison in comboListAxis_Click. The label is set separately: for row 0 there is no other
    // row yet to compare with, so the handler sets nothing.
    for (int k = 0; k <= max; ++k) {
        setAxisTicked(k, true);
        chooseAxis(k, AxisLetter(k));
        axisLabel_[k]->setText(AxisLetter(k));
        disp_[k]->setText(QStringLiteral("0"));
    }
    InterpAxisIndex() = qint16(max);
    smoothness_->load(QStringLiteral("0"));
    // The default rates of the first axis are filled in only while LoadingLine is 0.
    if (s.LoadingLine == 0) {
        para_[1]->setText(AccelDefaults().DefaultAccel[0]);
        para_[2]->setText(AccelDefaults().DefaultDecel[0]);
    }
    setTypeForCount();
}

QString frmProgMotLI::axisText(int k) const
{
    return comboListAxis_[k]->currentText();
}

QString frmProgMotLI::dispUnit(int k) const
{
    return motUnit_[3 + k]->text();
}

// An axis without unit captions leaves the label's present text alone.
void frmProgMotLI::setDispUnit(int k, int axis)
{
    if (const std::optional<UnitCaptions> units = AxisUnitCaptions(axis))
        motUnit_[3 + k]->setText(units->length);
}

void frmProgMotLI::setRateUnits(int axis)
{
    if (const std::optional<UnitCaptions> units = AxisUnitCaptions(axis)) {
        motUnit_[0]->setText(units->speed);
        motUnit_[1]->setText(units->accel);
        motUnit_[2]->setText(units->accel);
    }
}

// The third tick decides the type: two axes allow just "Vector Position", three or four just
// "Incremental". Testing one box is enough because axisSel_Click keeps the ticks contiguous.
void frmProgMotLI::setTypeForCount()
{
    const bool incremental = axisSel_[2]->isChecked();
    typeOpt_[0]->setEnabled(incremental);
    typeOpt_[1]->setEnabled(!incremental);
    typeOpt_[incremental ? 0 : 1]->setChecked(true);
    typeOpt_Click();
}

// Does in code what a click does: it changes the tick and runs the handler. Nothing happens when
// the state already fits.
void frmProgMotLI::setAxisTicked(int k, bool ticked)
{
    if (axisSel_[k]->isChecked() == ticked)
        return;
    axisSel_[k]->setChecked(ticked);
    axisSel_Click(k);
}

// Keeps the ticked rows contiguous from the first. Ticking row 3 also ticks 0 to 2 and sets the
// axis index to 3; unticking row 2 clears 2 and 3 and sets it to 1. The first two rows cannot be
// unticked.
void frmProgMotLI::axisSel_Click(int k)
{
    if (k < 2 && !axisSel_[k]->isChecked()) {
        message(QStringLiteral("Require at least two axes for linear interpolation"));
        axisSel_[k]->setChecked(true);
        return;
    }
    if (axisSel_[k]->isChecked()) {
        for (int j = 0; j <= k; ++j) {
            axisSel_[j]->setChecked(true);
            axisLabel_[j]->setEnabled(true);
            disp_[j]->setEnabled(true);
            motUnit_[3 + j]->setEnabled(true);
            comboListAxis_[j]->setEnabled(true);
        }
        InterpAxisIndex() = qint16(k);
    } else {
        for (int j = k; j < 4; ++j) {
            axisSel_[j]->setChecked(false);
            axisLabel_[j]->setEnabled(false);
            disp_[j]->setEnabled(false);
            motUnit_[3 + j]->setEnabled(false);
            comboListAxis_[j]->setCurrentIndex(-1);
            comboListAxis_[j]->setEnabled(false);
        }
        InterpAxisIndex() = qint16(k - 1);
    }
    setTypeForCount();
}

// An empty or unknown letter clears the choice. The early return also ends the mutual calls with
// comboListAxis_Click, which would otherwise go on between two empty rows.
void frmProgMotLI::chooseAxis(int r, const QString& letter)
{
    const int index = letter.isEmpty() ? -1 : comboListAxis_[r]->findText(letter);
    if (comboListAxis_[r]->currentIndex() == index)
        return;
    comboListAxis_[r]->setCurrentIndex(index);
    comboListAxis_Click(r);
}

// Keeps a letter from being used in two rows, with the lower row winning. With X, Y, Z chosen,
// picking Y in row 0 empties row 1, while picking X in row 1 empties row 1 itself. Rows above the
// axis index are not compared.
void frmProgMotLI::comboListAxis_Click(int r)
{
    ProgramState& s = state();
    for (int j = 0; j <= InterpAxisIndex() && j < 4; ++j) {
        if (j == r)
            continue;
        if (comboListAxis_[j]->currentIndex() == comboListAxis_[r]->currentIndex()) {
            if (j < r) {
                chooseAxis(r, QString());
                axisLabel_[r]->setText(axisText(r));
            } else {
                const int axis = AxisOfLetter(axisText(r));
                setRateUnits(axis);
                setDispUnit(r, axis);
                // AxisOfLetter gives a negative number for an empty choice, so the test also
                // protects the array index.
                if (s.LoadingLine == 0 && axis >= 0) {
                    para_[1]->setText(AccelDefaults().DefaultAccel[axis]);
                    para_[2]->setText(AccelDefaults().DefaultDecel[axis]);
                }
                axisLabel_[r]->setText(axisText(r));
                chooseAxis(j, QString());
            }
        } else {
            axisLabel_[r]->setText(axisText(r));
            setDispUnit(r, AxisOfLetter(axisText(r)));
        }
    }
}

void frmProgMotLI::packAssignedAxes()
{
    // The assigned letters keep their displacements and units and move, in
    // their order, into the first boxes, wherever the empty box stood; the
    // boxes after them are cleared.
    struct Assigned {
        QString letter, disp, unit;
    };
    // The values are copied out first, because the loop below overwrites the boxes they come from.
    // With X, empty and Z in three rows, Z moves to the second row together with its displacement
    // and unit.
    QList<Assigned> assigned;
    for (int k = 0; k <= InterpAxisIndex() && k < 4; ++k)
        if (!axisText(k).isEmpty())
            assigned.append({axisText(k), disp_[k]->text(), dispUnit(k)});
    for (int k = 0; k < assigned.size(); ++k) {
        // The index is set directly, without chooseAxis. While packing, Z stands in both its old
        // and its new row, and the duplicate handling would empty one of them.
        comboListAxis_[k]->setCurrentIndex(comboListAxis_[k]->findText(assigned[k].letter));
        axisLabel_[k]->setText(assigned[k].letter);
        disp_[k]->setText(assigned[k].disp);
        motUnit_[3 + k]->setText(assigned[k].unit);
    }
    // Starts no lower than row 2, since the first two rows always stay ticked.
    for (int k = qMax<int>(int(assigned.size()), 2); k < 4; ++k)
        setAxisTicked(k, false);
}

void frmProgMotLI::typeOpt_Click()
{
    Label_->setText(typeOpt_[1]->isChecked() ? QStringLiteral("Position") : QStringLiteral("Dis&placement"));
}

// A move that continues the last one takes no acceleration, deceleration or smoothness of its own,
// so these are disabled while the speed stays editable.
void frmProgMotLI::optVM_Click()
{
    const bool enabled = !optVM_->isChecked();
    para_[1]->setEnabled(enabled);
    para_[2]->setEnabled(enabled);
    Label1_[3]->setEnabled(enabled);
    Label1_[4]->setEnabled(enabled);
    smoothness_->setEnabled(enabled);
}

// The ticks are settled before the letters, because the duplicate handling looks no further than
// the ticked rows. Loading Y, X over the preset X, Y works step by step: Y in the first row
// empties the second, which then receives X. An empty type marks a short-form row, remembered in
// shortForm_ for btnAdd_Click.
void frmProgMotLI::setValues(const Move& values, int tickedAxes)
{
    setContinued(values.continued);
    optVE_[values.continuousToNext ? 1 : 0]->setChecked(true);
    loadFields(RateFields(), para_, values);
    smoothness_->load(values.smoothness);
    setAxisTicked(2, false);
    setAxisTicked(3, false);
    for (int k = 0; k < tickedAxes && k < 4; ++k)
        setAxisTicked(k, true);
    for (int i = 0; i < values.axes.size(); ++i) {
        chooseAxis(i, values.axes[i].letter);
        disp_[std::size_t(i)]->setText(values.axes[i].disp);
    }
    // A row with a single axis would otherwise keep the letter preset in the second box, and the
    // next ADD would count it as assigned.
    if (values.axes.size() < 2)
        chooseAxis(1, QString());
    NoTrippoint = values.noTrippoint ? 1 : 0;
    shortForm_ = values.type.isEmpty();
}

void frmProgMotLI::setContinued(bool continued)
{
    optVM_->setChecked(continued);
    optVM_Click();
}

// Gives an empty string for an index outside the listing.
QString frmProgMotLI::listingRow(int i) const
{
    const QListWidgetItem* item = myList_->item(i);
    return item ? item->text() : QString();
}

int frmProgMotLI::listingCount() const
{
    return myList_->count();
}

// The long form takes each ticked row, even one without a letter, and names the type. The short
// form leaves the type empty, skips rows without a letter and stops at the number of letters in
// MoveAxisLetters.
LinearInterp::Move frmProgMotLI::currentMove(bool shortForm) const
{
    Move move;
    if (!shortForm)
        move.type = typeOpt_[0]->isChecked() ? QStringLiteral("Incremental") : QStringLiteral("Vector Position");
    for (int k = 0; k < 4 && (shortForm || k <= InterpAxisIndex()); ++k) {
        if (shortForm && (axisText(k).isEmpty() || move.axes.size() >= MoveAxisLetters.size()))
            continue;
        move.axes.append({axisText(k), disp_[k]->text(), dispUnit(k)});
    }
    readFields(RateFields(), para_, move);
    move.speedUnit = motUnit_[0]->text();
    move.accelUnit = motUnit_[1]->text();
    move.decelUnit = motUnit_[2]->text();
    move.smoothness = smoothness_->text();
    move.continued = optVM_->isChecked();
    move.continuousToNext = optVE_[1]->isChecked();
    return move;
}

// Adds one move, and on the first call the title row before it. A false result means that no move
// was added, which btnDone_Click relies on to keep the dialog open.
bool frmProgMotLI::btnAdd_Click()
{
    ProgramState& s = state();
    // Checked before the row is added, because the row's position also indexes MoveEndFlags
    // further down. The last row accepted gets index kMoveEndCells - 1.
    if (myList_->count() >= kMoveEndCells) {
        message(TooManyMoves);
        return false;
    }
    btnDone_->show();
    btnCancel_->hide();
    const int max = maxAxis();

    // The acceleration part of the row is the boxes' text before they are tidied.
    Move typed;
    readFields(RateFields(), para_, typed);
    for (ValueBox* box : disp_)
        box->setText(MotionText::TidyValue(box->text()));
    for (ValueBox* box : para_)
        box->setText(MotionText::TidyValue(box->text()));
    // With a continued move the smoothness is disabled, so an empty one is left empty.
    if (!optVM_->isChecked())
        smoothness_->fillEmpty();

    QString title;
    // On an empty listing the letters are collected, the title is written and the axis controls
    // are locked, so that later moves use the same axes. Rows without a letter add nothing, which
    // is why MoveAxisLetters can be shorter than the number of ticked axes.
    if (myList_->count() == 0 && (comboListAxis_[0]->isEnabled() || comboListAxis_[1]->isEnabled())) {
        MoveAxisLetters.clear();
        for (int k = 0; k <= InterpAxisIndex() && k < 4; ++k)
            MoveAxisLetters += axisText(k);
        VectorMoves().VectorScale = FirstMoveVectorScale(MoveAxisLetters, InterpAxisIndex() == 1, AxisSetup());
        title = TitleRow(MoveAxisLetters);
        myList_->insertItem(0, title);
        for (int k = 0; k <= max; ++k) {
            comboListAxis_[k]->setEnabled(false);
            axisSel_[k]->setEnabled(false);
        }
    }

    const bool viewCode = s.ViewCodeMode == -1;
    const int m = int(MoveAxisLetters.size());
    const int n = InterpAxisIndex() + 1;
    // A count of 1 means that the title stands alone, so this is the first move. Three ticked axes
    // with only X and Y assigned give n = 3 and m = 2, and the user is asked whether to go on.
    const bool countAsked = myList_->count() == 1 && m != n && !shortForm_;
    if (countAsked) {
        const QString question = QString::number(n) + W("-axis linear interpolation is checked but only ")
            + QString::number(m) + (m > 1 ? W(" axes are assigned !!!") : W(" axis is assigned !!!"));
        if (message(question, MsgButtons::YesNo, MsgIcon::None) != MsgResult::Yes) {
            // Any answer but Yes undoes the first-move step: the axis controls are unlocked and
            // the title is removed. takeItem passes ownership to the caller, hence the delete.
            for (int k = 0; k <= max; ++k) {
                comboListAxis_[k]->setEnabled(true);
                axisSel_[k]->setEnabled(true);
            }
            delete myList_->takeItem(0);
            return false;
        }
        packAssignedAxes();
        // Needed when one axis is assigned: the first two rows stay ticked after packing, so the
        // index would remain 1 instead of 0.
        InterpAxisIndex() = qint16(m - 1);
    }
    const bool shortForm = shortForm_ || countAsked;
    bool declined = NoTrippoint == 1;
    // Asked for the first move only, and not for a short-form row, a move that continues into the
    // next one or view-code mode. A refusal is kept in NoTrippoint and applies to the following
    // moves too.
    if (!shortForm && optVE_[0]->isChecked() && myList_->count() == 1 && !viewCode) {
        declined = message(TrippointQuestion, MsgButtons::YesNo, MsgIcon::None) != MsgResult::Yes;
        if (declined)
            NoTrippoint = 1;
    }
    Move move = currentMove(shortForm);
    move.noTrippoint = declined;
    move.accel = typed.accel;
    move.decel = typed.decel;
    const QString row = MoveRow(move);
    myList_->addItem(row);
    // The title is row 0, so the first move writes flag 1, the second flag 2; flag and listing row
    // share their number.
    VectorMoves().MoveEndFlags[std::size_t(myList_->count() - 1)] = optVE_[1]->isChecked() ? 1 : 0;
    // The title is empty from the second move on. In view-code mode the row stays in the dialog's
    // own listing.
    if (!viewCode)
        model().AddMultLinToLis(title, row, FormName);
    return true;
}

// ADD is hidden while modifying, so DONE adds the edited move itself and stops if that is refused.
void frmProgMotLI::btnDone_Click()
{
    ProgramState& s = state();
    const bool modifying = s.ModifyMode == -1;
    if (modifying && !btnAdd_Click())
        return;

    DoneInput in;
    for (int i = 0; i < myList_->count(); ++i)
        in.listing.append(listingRow(i));
    in.modifying = modifying;
    in.move = currentMove(false);
    in.moveAxisLetters = MoveAxisLetters;
    in.interpAxisIndex = InterpAxisIndex();
    in.maxAxisIndex = maxAxis();
    // Handed over as a pointer into the shared state, while the vector scale and the axis index
    // are copied.
    in.moveEndFlags = &VectorMoves().MoveEndFlags;
    in.vectorScale = VectorMoves().VectorScale;
    DoneStatement done;
    done.record = DoneRecord(in, AxisSetup());
    // View Code shows what is saved and downloaded: the code of the rebuild.
    if (s.ViewCodeMode == -1)
        done.record.CmdText = RebuildStatement(in.listing, AxisSetup(), App().MaxAxisIndex).record.CmdText;
    done.rows = in.listing;
    done.formName = FormName;
    // RowsPlaced fits what btnAdd_Click did before: outside view-code mode it has already passed
    // the rows to the model one by one.
    finishStatement(done, DoneOption::RowsPlaced | DoneOption::RebuildAfterPlacement);
}
