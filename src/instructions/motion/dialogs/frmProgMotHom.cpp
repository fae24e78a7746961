/*
 * Collects homing searches as listing rows, one per ADD, and turns the collected rows into a
 * statement on DONE. The option handlers hang on Qt's clicked signal, which setChecked does not
 * emit, so code that selects a button also has to call the handler or set the enabled states
 * itself. The constructor and setValues both work that way. btnAdd_Click then reads the direction
 * from directionSign_, not from the buttons, and setValues leaves the trippoint answer of a loaded
 * row in noTrippoint_ for it.
 */
#include "instructions/motion/dialogs/frmProgMotHom.h"

#include "core/state/AppState.h"
#include "core/text/NumberValue.h"
#include "instructions/common/InputFilters.h"
#include "instructions/common/ValueBox.h"
#include "instructions/motion/MotionText.h"
#include "program/model/ProgramModel.h"
#include "setup/AxisSetup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

using namespace HomeMove;

frmProgMotHom::frmProgMotHom(ProgramModel& model)
    : AxisMoveDialog(QStringLiteral("frmProgMotHom"), QStringLiteral("Home"), {7668, 3732},
                     QStringLiteral("Home - Message"), model)
{
    QGroupBox* typeFrame = addFrame(QStringLiteral("Frame1"), QStringLiteral(" &Type "), {120, 60, 2415, 1335});
    static const char* const types[] = {"Find Home Switch", "Find Edge", "Find Index"};
    for (int i = 0; i < 3; ++i) {
        typeOpt_[std::size_t(i)] = new QRadioButton(QLatin1String(types[i]), typeFrame);
        typeOpt_[std::size_t(i)]->setObjectName(QStringLiteral("typeOpt(%1)").arg(i));
        PlaceTwips(typeOpt_[std::size_t(i)], 120, 300 + 330 * i, 2175, 255);
        connect(typeOpt_[std::size_t(i)], &QRadioButton::clicked, this, [this, i] { typeOpt_Click(i); });
    }
    typeOpt_[0]->setChecked(true);

    QGroupBox* axisFrame = addFrame(QStringLiteral("Frame2"), QStringLiteral("Axies"), {120, 1500, 2415, 1695});
    for (int i = 0; i < 4; ++i) {
        axisChk_[std::size_t(i)] = new QCheckBox(QLatin1String("Axis ") + MotionText::AxisLetter(i), axisFrame);
        axisChk_[std::size_t(i)]->setObjectName(QStringLiteral("axisChk(%1)").arg(i));
        PlaceTwips(axisChk_[std::size_t(i)], 240, 300 + 330 * i, 1335, 255);
    }

    QGroupBox* moveFrame = addFrame(QStringLiteral("Frame3"), QStringLiteral(" Define &Move "), {2640, 60, 3255, 3135});
    dirOpt_ = addOptionPair(QStringLiteral("Frame4"), QStringLiteral(" D&irection "), {120, 240, 3015, 615},
                            QStringLiteral("dirOpt"), {QStringLiteral("Forward / +"), QStringLiteral("Backward / -")},
                            {120, 270, 1335, 255}, {1500, 0}, moveFrame);
    dirFrame_ = moveFrame->findChild<QGroupBox*>(QStringLiteral("Frame4"));
    for (QRadioButton* option : dirOpt_)
        connect(option, &QRadioButton::clicked, this, &frmProgMotHom::dirOpt_Click);
    dirOpt_[0]->setChecked(true);

    static const char* const captions[] = {"&Speed", "Acc&eleration", "D&eceleration"};
    // Array index i stands for control number i + 2, so text1_[0] to text1_[2] are speed,
    // acceleration and deceleration. The rows lie 420 twips apart at 1080, 1500 and 1920, with
    // each box 30 higher than its caption.
    for (int i = 0; i < 3; ++i) {
        const int top = 1080 + 420 * i;
        Label1_[std::size_t(i)] =
            addLabel(QStringLiteral("Label1(%1)").arg(i + 2), QLatin1String(captions[i]), 120, top, 1215, 255, moveFrame);
        ValueBox* box = addValueBox(QStringLiteral("text1(%1)").arg(i + 2), Label1_[std::size_t(i)],
                                    {1380, top - 30, 855, 315}, moveFrame);
        // While LoadingLine is -1 the check stays silent, so values written by a load raise no
        // message.
        box->setCheck([this, i](const QString& text) {
            if (state().LoadingLine != -1)
                checkPositive(i, text);
        });
        box->setRule([this](const QString& text) { return valueRule(text); });
        text1_[std::size_t(i)] = box;
        motUnit_[std::size_t(i)] =
            addLabel(QStringLiteral("motUnit(%1)").arg(i), QString(), 2295, top, 855, 255, moveFrame);
    }
    // The axis chooser lies below the frame's bottom edge: the load's "X" is the choice in effect.
    comboListX_ = addAxisChooser(moveFrame, {120, 3330, 1215, 255}, {1380, 3300, 855, 315}, QStringLiteral("ALL"));
    // The activated signal comes only from a choice by the user. After setCurrentIndex in code,
    // comboListX_Click has to be called by hand, as at the end of this constructor.
    connect(comboListX_, &QComboBox::activated, this, &frmProgMotHom::comboListX_Click);

    addButtons(QStringLiteral("btnDone"), QStringLiteral("&ADD"), QStringLiteral("btnUpdate"),
               {6060, 1800, 1455, 375}, {6060, 2280, 1455, 375});
    addListing(QStringLiteral("Motion &Listing:"), {120, 3780, 2295, 255}, {120, 4050, 5775, 1095}, TitleRow);

    comboListX_->setCurrentIndex(0);
    comboListX_Click();
    cutToAxes(comboListX_, true);
    // The highest axis index is held within 0 to 3. With MaxAxisIndex 1 the loop below disables
    // boxes 2 and 3; with 3 or more it disables none.
    const int max = qBound(0, App().MaxAxisIndex, 3);
    // The direction belongs to the index search alone. "Find Home Switch" is preselected without
    // its handler running, so the direction controls are disabled here directly.
    for (QRadioButton* option : dirOpt_)
        option->setEnabled(false);
    dirFrame_->setEnabled(false);
    for (int axis = max + 1; axis < 4; ++axis)
        axisChk_[std::size_t(axis)]->setEnabled(false);
}

// Applies the strict HomeValue filter to ordinary input and a milder one while LoadingLine is -1,
// where just control characters and the tail of a variable are dropped.
QString frmProgMotHom::valueRule(const QString& text) const
{
    if (state().LoadingLine != -1)
        return InputFilter::HomeValue(text);
    // A row read back keeps its value, a variable only up to its name.
    const QString clean = InputFilter::WithoutControlCharacters(text);
    return Basic::IsVariable(clean) ? InputFilter::CutToVariableName(clean) : clean;
}

void frmProgMotHom::comboListX_Click()
{
    axisChosen(comboListX_->currentText(), QStringLiteral("ALL"), text1_[1], text1_[2], motUnit_);
}

// Switches between two exclusive sets of controls: an index search (2) takes a direction and no
// rates, the other two types take rates and no direction.
void frmProgMotHom::typeOpt_Click(int Index)
{
    const bool index = Index == 2;
    for (QRadioButton* option : dirOpt_)
        option->setEnabled(index);
    dirFrame_->setEnabled(index);
    for (int i = 0; i < 3; ++i) {
        Label1_[std::size_t(i)]->setEnabled(!index);
        text1_[std::size_t(i)]->setEnabled(!index);
        motUnit_[std::size_t(i)]->setEnabled(!index);
    }
}

void frmProgMotHom::dirOpt_Click()
{
    directionSign_ = dirOpt_[1]->isChecked() ? QStringLiteral("-") : QString();
}

// The number behind values.search serves directly as the button index, so the enumerators must
// keep the order of the buttons. Axis boxes are ticked here but not unticked, which means the
// dialog must start with none ticked. Letters that name no axis are skipped.
void frmProgMotHom::setValues(const SearchValues& values)
{
    const int type = int(values.search);
    typeOpt_Click(type);
    typeOpt_[std::size_t(type)]->setChecked(true);
    text1_[0]->setText(values.speed);
    text1_[1]->setText(values.accel);
    text1_[2]->setText(values.decel);
    dirOpt_[values.backward ? 1 : 0]->setChecked(true);
    dirOpt_Click();
    for (QChar letter : values.axes) {
        const int axis = MotionText::AxisOfLetter(QString(letter));
        if (axis >= 0)
            axisChk_[std::size_t(axis)]->setChecked(true);
    }
    noTrippoint_ = values.noTrippoint;
}

// Returns false, with nothing placed, when no axis is ticked. The letters are gathered in box
// order, whatever order the user ticked them in. View-code mode lets an empty selection through
// without a message.
bool frmProgMotHom::btnAdd_Click()
{
    showDone();
    const bool viewCode = state().ViewCodeMode == -1;
    SearchValues values;
    for (int axis = 0; axis < 4; ++axis)
        if (axisChk_[std::size_t(axis)]->isChecked())
            values.axes += MotionText::AxisLetter(axis);
    if (values.axes.isEmpty() && !viewCode) {
        message(QStringLiteral("Please select axis/axes for home !!!"));
        return false;
    }
    values.search = typeOpt_[2]->isChecked() ? Search::Index : typeOpt_[1]->isChecked() ? Search::Edge : Search::HomeSwitch;
    ReadRates(values, text1_, motUnit_);
    values.backward = directionSign_ == QLatin1String("-");
    // The trippoint question is not put for an index search. In view-code mode the answer kept
    // from the loaded row is used, so that viewing a statement asks nothing.
    if (values.search != Search::Index)
        values.noTrippoint = viewCode ? noTrippoint_
                                      : trippointDeclined();
    return placeRow(TitleRow, SearchRow(values));
}

void frmProgMotHom::btnDone_Click()
{
    // Home shows its code only for a statement opened, inserted or viewed.
    const bool showCode = state().ModifyMode == -1 || state().InsertMode == -1;
    finishRows(Kind, QStringLiteral("No motion is defined! Are you sure?"),
               [](const QStringList& rows) { return CodeText(rows, AxisSetup()); },
               showCode ? DoneOption::None : DoneOption::NoCode);
}
