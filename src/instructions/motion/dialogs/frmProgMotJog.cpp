/*
 * Describes moves of one axis, either by speed or to a position, and adds each as a row to the
 * listing. Handlers keep captions, units and enabled states in step with the choices, and
 * dirOpt_Click stores the direction in MoveSign, which btnAdd_Click reads. Because setChecked and
 * setCurrentIndex emit neither clicked nor activated, the constructor and setValues call the
 * handlers they need. The trippoint answer for the first positioning move stays in NoTrippoint for
 * later rows until DONE clears it.
 */
#include "instructions/motion/dialogs/frmProgMotJog.h"

#include "core/text/NumberText.h"
#include "core/text/NumberValue.h"
#include "instructions/common/InputFilters.h"
#include "instructions/common/ValueBox.h"
#include "instructions/motion/MotionText.h"
#include "instructions/motion/MotionUnits.h"
#include "instructions/motion/dialogs/SmoothnessControls.h"
#include "program/model/ProgramModel.h"
#include "setup/AxisSetup.h"

#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QRadioButton>

#include <cmath>

using namespace SingleAxisMove;

frmProgMotJog::frmProgMotJog(ProgramModel& model)
    : AxisMoveDialog(QStringLiteral("frmProgMotJog"), QStringLiteral("Single Axis Move"), {6228, 4884},
                     QStringLiteral("Single Axis Move Message"), model)
{
    jogOpt_ = addOptionPair(QStringLiteral("Frame1"), QStringLiteral(" &Move Type "), {120, 60, 2775, 615},
                            QStringLiteral("jogOpt"), {QStringLiteral("By Position"), QStringLiteral("By Speed")},
                            {120, 270, 1215, 255}, {1320, 0});
    for (QRadioButton* option : jogOpt_)
        connect(option, &QRadioButton::clicked, this, &frmProgMotJog::jogOpt_Click);
    jogOpt_[0]->setChecked(true);

    QGroupBox* moveFrame = addFrame(QStringLiteral("Frame2"), QStringLiteral(" Define &Move "), {120, 720, 5955, 2655});
    comboListX_ = addAxisChooser(moveFrame, {120, 330, 735, 255}, {900, 300, 735, 315}, QString());
    connect(comboListX_, &QComboBox::activated, this, &frmProgMotJog::comboListX_Click);

    // The empty first entry lets the index equal the control number, 1 to 4.
    static const char* const captions[] = {"", "&Distance", "S&peed", "Acc&eleration", "D&eceleration"};
    // Maps a box number to its unit label: distance (1) uses motUnit(3), speed (2) uses
    // motUnit(0), and acceleration and deceleration use 1 and 2. The unit labels are therefore
    // ordered with the rates first and the length last.
    static const int units[] = {0, 3, 0, 1, 2};
    for (int i = 1; i <= 4; ++i) {
        const int top = 720 + 420 * (i - 1);
        Label1_[std::size_t(i)] =
            addLabel(QStringLiteral("Label1(%1)").arg(i), QLatin1String(captions[i]), 120, top, 1095, 255, moveFrame);
        ValueBox* box = addValueBox(QStringLiteral("text1(%1)").arg(i), Label1_[std::size_t(i)],
                                    {1260, top - 30, 1095, 315}, moveFrame);
        // A box holding exactly "0.0" is emptied at a key press, so the new digits do not join the
        // old zero. Other texts, "0" included, stay.
        box->setKeyDown([box](QKeyEvent*) {
            if (box->text() == QLatin1String("0.0"))
                box->clear();
        });
        // checkPositive counts from 0 for speed, hence i - 2. The distance gets no such check,
        // because a negative one is legal input that btnAdd_Click turns into a backward move.
        if (i > 1)
            box->setCheck([this, i](const QString& text) { checkPositive(i - 2, text); });
        box->setRule(&InputFilter::MotionValue);
        text1_[std::size_t(i)] = box;
        motUnit_[std::size_t(units[i])] =
            addLabel(QStringLiteral("motUnit(%1)").arg(units[i]), QString(), 2400, top, 735, 255, moveFrame);
    }
    typeOpt_ = addOptionPair(QStringLiteral("Frame3"), QStringLiteral(" &Type "), {3180, 180, 2715, 615},
                             QStringLiteral("typeOpt"), {QStringLiteral("Absolute"), QStringLiteral("Incremental")},
                             {45, 270, 1320, 255}, {1335, 0}, moveFrame);
    typeFrame_ = moveFrame->findChild<QGroupBox*>(QStringLiteral("Frame3"));
    for (QRadioButton* option : typeOpt_)
        connect(option, &QRadioButton::clicked, this, &frmProgMotJog::typeOpt_Click);
    typeOpt_[1]->setChecked(true);
    dirOpt_ = addOptionPair(QStringLiteral("Frame4"), QStringLiteral(" D&irection "), {3180, 900, 2715, 615},
                            QStringLiteral("dirOpt"), {QStringLiteral("Forward / +"), QStringLiteral("Backward / -")},
                            {45, 270, 1320, 255}, {1335, 0}, moveFrame);
    for (QRadioButton* option : dirOpt_)
        connect(option, &QRadioButton::clicked, this, &frmProgMotJog::dirOpt_Click);
    dirOpt_[0]->setChecked(true);

    smoothness_ = new SmoothnessControls(this, 120, 3480, [this](const QString& text) { message(text); });

    addButtons(QStringLiteral("btnAdd"), QStringLiteral("&ADD"), QStringLiteral("btnDone"), {4560, 3480, 1515, 375},
               {4560, 3960, 1515, 375});
    addListing(QStringLiteral("Motion &Listing:"), {120, 5000, 2295, 255}, {120, 5280, 5955, 1095}, TitleRow);

    setUnits(0, motUnit_[0], motUnit_[1], motUnit_[2], motUnit_[3]);
    comboListX_->setCurrentIndex(0);
    comboListX_Click();
    cutToAxes(comboListX_, false);
    smoothness_->load(QStringLiteral("0"));
}

// Puts the cursor into the distance box, except when an existing statement is being modified.
void frmProgMotJog::Form_Activate()
{
    if (state().ModifyMode != -1)
        text1_[1]->setFocus();
}

// axisChosen receives the three rate labels only, so setUnits follows to bring the length unit in
// line as well. It is skipped when the choice names no axis.
void frmProgMotJog::comboListX_Click()
{
    const QString choice = comboListX_->currentText();
    axisChosen(choice, QString(), text1_[3], text1_[4], {motUnit_[0], motUnit_[1], motUnit_[2]});
    const int axis = MotionText::AxisOfLetter(choice);
    if (axis >= 0)
        setUnits(axis, motUnit_[0], motUnit_[1], motUnit_[2], motUnit_[3]);
}

// A move by speed has no target, so the distance, its unit and the absolute/incremental choice are
// disabled. The rates apply to both kinds and are enabled either way.
void frmProgMotJog::jogOpt_Click()
{
    const bool byPosition = jogOpt_[0]->isChecked();
    Label1_[1]->setEnabled(byPosition);
    text1_[1]->setEnabled(byPosition);
    motUnit_[3]->setEnabled(byPosition);
    typeFrame_->setEnabled(byPosition);
    for (QRadioButton* option : typeOpt_)
        option->setEnabled(byPosition);
    for (int i = 2; i <= 4; ++i) {
        Label1_[std::size_t(i)]->setEnabled(true);
        text1_[std::size_t(i)]->setEnabled(true);
    }
}

void frmProgMotJog::typeOpt_Click()
{
    Label1_[1]->setText(typeOpt_[0]->isChecked() ? QStringLiteral("Position") : QStringLiteral("Distance"));
}

void frmProgMotJog::dirOpt_Click()
{
    MoveSign = dirOpt_[1]->isChecked() ? QStringLiteral("-") : QString();
}

// The axis is chosen before the texts are written, because comboListX_Click hands the acceleration
// and deceleration boxes to axisChosen; the row's own values have to be the last ones set. A move
// by speed leaves the type buttons as they were, and an axis missing from the chooser leaves the
// current axis.
void frmProgMotJog::setValues(const Move& values)
{
    jogOpt_[values.type == MoveType::BySpeed ? 1 : 0]->setChecked(true);
    jogOpt_Click();
    if (values.type != MoveType::BySpeed) {
        typeOpt_[values.type == MoveType::Absolute ? 0 : 1]->setChecked(true);
        typeOpt_Click();
    }
    dirOpt_[values.backward ? 1 : 0]->setChecked(true);
    dirOpt_Click();
    const int item = comboListX_->findText(values.axis);
    if (item >= 0) {
        comboListX_->setCurrentIndex(item);
        comboListX_Click();
    }
    text1_[1]->setText(values.distance);
    text1_[2]->setText(values.speed);
    text1_[3]->setText(values.accel);
    text1_[4]->setText(values.decel);
    smoothness_->load(values.smoothness);
    NoTrippoint = values.noTrippoint;
}

bool frmProgMotJog::btnAdd_Click()
{
    showDone();
    Move move;
    // Acceleration and deceleration are taken before the boxes are tidied, so the row carries them
    // as typed. Distance and speed are read after tidying.
    move.accel = text1_[3]->text();
    move.decel = text1_[4]->text();
    for (int i = 1; i <= 4; ++i)
        text1_[std::size_t(i)]->setText(MotionText::TidyValue(text1_[std::size_t(i)]->text()));
    move.type = jogOpt_[1]->isChecked() ? MoveType::BySpeed
                : typeOpt_[0]->isChecked() ? MoveType::Absolute
                                           : MoveType::Incremental;
    const bool bySpeed = move.type == MoveType::BySpeed;
    // A negative distance is split into sign and amount: "-250" becomes "250" with Backward
    // selected. The handler must run here, since move.backward is read from MoveSign. A variable
    // is left as it is, because its sign is unknown at this point.
    const double distance = Basic::Val(text1_[1]->text());
    if (!bySpeed && distance < 0 && !Basic::IsVariable(text1_[1]->text())) {
        text1_[1]->setText(Basic::PlainDecimal(std::fabs(distance)));
        dirOpt_[1]->setChecked(true);
        dirOpt_Click();
    }
    smoothness_->fillEmpty();
    move.axis = comboListX_->currentText();
    move.backward = MoveSign == QLatin1String("-");
    move.distance = text1_[1]->text();
    move.speed = text1_[2]->text();
    move.smoothness = smoothness_->text();
    move.lengthUnit = motUnit_[3]->text();
    move.speedUnit = motUnit_[0]->text();
    move.accelUnit = motUnit_[1]->text();

    const bool viewCode = state().ViewCodeMode == -1;
    const bool firstMove = myList_->count() <= 1;
    // The question is put just for a positioning move with at most one entry in the listing,
    // outside view-code mode. In the other cases the stored answer applies, so a second move takes
    // over what was said for the first.
    if (!bySpeed && firstMove && !viewCode) {
        NoTrippoint = trippointDeclined();
        move.noTrippoint = NoTrippoint;
    } else {
        // A reopened or viewed row keeps the ending it has.
        move.noTrippoint = NoTrippoint && (!firstMove || bySpeed || viewCode);
    }
    return placeRow(TitleRow, MoveRow(move));
}

// The stored trippoint answer is cleared after the rows are finished, so that it does not carry
// over into later input.
void frmProgMotJog::btnDone_Click()
{
    finishRows(Kind, QStringLiteral("No motion is defined! Are you sure?"),
               [](const QStringList& rows) { return CodeText(rows, AxisSetup()); });
    NoTrippoint = false;
}
