/*
 * Turns the boxes into a Question, and each Question into one row of a multi-line statement. ADD
 * checks the boxes, places the row through the model and repeats it in the two lists; DONE then
 * rebuilds a single record from the title row and all listed rows. For a reopened row setQuestion
 * fills the boxes, and DONE does the adding itself. Form_Unload clears the mark of the open series
 * and takes care of rows added without DONE.
 */
#include "instructions/flow/dialogs/frmProgFlowIN.h"

#include "core/state/AppState.h"
#include "instructions/common/InputFilters.h"
#include "instructions/common/ValueBox.h"
#include "instructions/flow/ReservedSigns.h"
#include "instructions/flow/dialogs/PlacedControl.h"
#include "program/model/ProgramModel.h"
#include "setup/AxisSetup.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

using namespace OperatorInput;

namespace {

const QString FormName = QStringLiteral("frmProgFlowIN");

// Takes the model as a parameter because it runs while the base class is still being built, when
// state() cannot be used yet.
QString captionFor(ProgramModel& model)
{
    return model.state().ModifyMode == -1 ? QStringLiteral("User Interface - Modify")
                                          : QStringLiteral("User Interface");
}

}  // namespace

frmProgFlowIN::frmProgFlowIN(ProgramModel& model)
    : InstructionDialog(FormName, captionFor(model), {4536, 3912}, QStringLiteral("Variable Input - Message"), model)
{
    QLabel* promptCaption = addLabel(QStringLiteral("Label1"), QStringLiteral("Prompt Text"), 120, 90, 1215, 255);
    txtPrompt_ = Placed(new ValueBox(QStringLiteral("txtPrompt"), this), QStringLiteral("txtPrompt"),
                        {1380, 60, 3015, 315});
    txtPrompt_->setZeroClearing(false);
    // The box takes more than the 32 characters the rule passes on as its limit, so the rule gets
    // to see a longer prompt and warn about it; a box limit of 32 would cut the text silently.
    txtPrompt_->setMaxLength(40);
    txtPrompt_->setRule([this](const QString& typed) {
        QString warning;
        const QString tooLong = QStringLiteral("Maximum 32 characters for variable input prompt !!!");
        const QString text = ReservedSigns::Checked(InputFilter::FreeText(typed), 32, tooLong, warning);
        if (!warning.isEmpty())
            message(warning);
        return text;
    });
    promptCaption->setBuddy(txtPrompt_);

    auto* define = Placed(new QGroupBox(QStringLiteral(" Define Input "), this), QStringLiteral("Frame1"),
                          {120, 420, 2895, 1995});
    inpOpt_[0] = Placed(new QRadioButton(QStringLiteral("Motion Parameter"), define), QStringLiteral("inpOpt(0)"),
                        {120, 240, 2175, 255});
    motPara_ = Placed(new QComboBox(define), QStringLiteral("motPara"), {120, 540, 2655, 315});
    for (int q = 0; q < AxisQuantities; ++q)
        motPara_->addItem(QuantityEntry(q));
    motPara_->setCurrentIndex(-1);
    axisCaption_ = Placed(new QLabel(QStringLiteral("Axis"), define), QStringLiteral("Label2"), {120, 930, 375, 255});
    axisList_ = Placed(new QComboBox(define), QStringLiteral("axisList"), {540, 900, 615, 315});
    // The clamp keeps the index inside the four letters and leaves at least X: a MaxAxisIndex of 1
    // lists X and Y. The list position doubles as the axis index in showUnit and in the Question.
    for (int axis = 0; axis <= qBound(0, App().MaxAxisIndex, 3); ++axis)
        axisList_->addItem(QString(QChar(u"XYZW"[axis])));
    axisList_->setCurrentIndex(-1);
    axisCaption_->setBuddy(axisList_);
    // The axis stays locked until a motion quantity has been picked.
    axisCaption_->setEnabled(false);
    axisList_->setEnabled(false);
    unitLbl_ = Placed(new QLabel(define), QStringLiteral("unitLbl"), {1260, 930, 1515, 255});
    inpOpt_[1] = Placed(new QRadioButton(QStringLiteral("User Defined Variable"), define), QStringLiteral("inpOpt(1)"),
                        {120, 1290, 2175, 255});
    txtName_ = Placed(new ValueBox(QStringLiteral("txtName"), define), QStringLiteral("txtName"),
                      {120, 1590, 2655, 315});
    txtName_->setZeroClearing(false);
    txtName_->setRule([this](const QString& typed) {
        const NameCheck check = CheckedName(typed);
        for (const QString& warning : check.warnings)
            message(warning);
        return check.name;
    });
    // clicked fires for the operator but not for setChecked, so code that checks an option has to
    // call inpOpt_Click itself.
    for (int i = 0; i < 2; ++i)
        connect(inpOpt_[std::size_t(i)], &QRadioButton::clicked, this, [this, i] { inpOpt_Click(i); });
    connect(motPara_, &QComboBox::activated, this, [this] {
        axisCaption_->setEnabled(true);
        axisList_->setEnabled(true);
        showUnit();
    });
    connect(axisList_, &QComboBox::activated, this, &frmProgFlowIN::showUnit);

    comPort_ = addOptionPair(QStringLiteral("Frame2"), QStringLiteral(" COM Port "), {3120, 420, 1335, 1095},
                             QStringLiteral("comPort"), {QStringLiteral("Main"), QStringLiteral("Auxiliary")},
                             {120, 300, 1095, 255}, {0, 360});
    comPort_[0]->setChecked(true);

    btnAdd_ = Placed(new QPushButton(QStringLiteral("&ADD"), this), QStringLiteral("btnAdd"), {3120, 1620, 1335, 330});
    connect(btnAdd_, &QPushButton::clicked, this, [this] { btnAdd_Click(); });
    btnDone_ = addDoneButton(QStringLiteral("btnDone"), QStringLiteral("DO&NE"), 3120, 2010, 1335, 330);
    // CANCEL lies on the same spot as DONE, so only one of them may show. A new question starts
    // with CANCEL, and ADD swaps in DONE; in modify mode ADD is hidden, CANCEL takes its place and
    // both can be seen.
    btnCancel_ = addCancelButton(QStringLiteral("btnCancel"), QStringLiteral("&CANCEL"), 3120, 2010, 1335, 330);
    addHelpButton(3120, 2400, 1335, 330);
    if (state().ModifyMode == -1) {
        btnAdd_->hide();
        PlaceTwips(btnCancel_, 3120, 1620, 1335, 330);
    } else {
        btnDone_->hide();
    }

    QLabel* listCaption = addLabel(QStringLiteral("Label3"), QStringLiteral("Listing:"), 120, 2475, 1215, 255);
    progList_ = Placed(new QListWidget(this), QStringLiteral("progList"), {120, 2760, 4335, 1035});
    listCaption->setBuddy(progList_);
    // Runs parallel to progList_, entry for entry, with the code of each row, and stays hidden
    // behind it.
    codeList_ = Placed(new QListWidget(this), QStringLiteral("codeList"), {120, 2760, 4335, 1035});
    codeList_->hide();

    inpOpt_[0]->setChecked(true);
    inpOpt_Click(0);
    txtPrompt_->setFocus();
}

void frmProgFlowIN::inpOpt_Click(int Index)
{
    const bool motion = Index == 0;
    motPara_->setEnabled(motion);
    // The axis needs both the motion option and a chosen quantity, so switching to the variable
    // and back does not unlock it too early.
    axisList_->setEnabled(motion && motPara_->currentIndex() >= 0);
    axisCaption_->setEnabled(axisList_->isEnabled());
    txtName_->setEnabled(!motion);
}

// Needs both an axis and a quantity. When either is missing, or UnitLabel has nothing to offer,
// the label keeps its text.
void frmProgFlowIN::showUnit()
{
    const int axis = axisList_->currentIndex();
    const int quantity = motPara_->currentIndex();
    if (axis < 0 || quantity < 0)
        return;
    const AxisSetupTable& setup = AxisSetup();
    if (const std::optional<QString> unit =
            UnitLabel(setup.AxisUnitCode[std::size_t(axis)], setup.AxisUserUnit[std::size_t(axis)], quantity))
        unitLbl_->setText(*unit);
}

// A variable question returns before quantity and axis are looked at, so those keep their
// defaults. For a motion question the quantity is tested first, because the axis message names it.
std::optional<Question> frmProgFlowIN::checkedQuestion()
{
    Question q;
    q.prompt = txtPrompt_->text();
    q.auxiliary = comPort_[1]->isChecked();
    if (inpOpt_[1]->isChecked()) {
        q.variable = true;
        q.name = txtName_->text();
        if (q.name.isEmpty()) {
            message(QStringLiteral("Please specify variable name !!!"));
            return std::nullopt;
        }
        return q;
    }
    q.quantity = motPara_->currentIndex();
    q.axis = axisList_->currentIndex();
    if (q.quantity < 0) {
        message(QStringLiteral("Please select motion parameter !!!"));
        return std::nullopt;
    }
    if (q.axis < 0) {
        message(QStringLiteral("Please select axis for ") + QuantityEntry(q.quantity) + QStringLiteral(" !!!"));
        return std::nullopt;
    }
    return q;
}

bool frmProgFlowIN::btnAdd_Click()
{
    const std::optional<Question> question = checkedQuestion();
    if (!question)
        return false;
    btnDone_->show();
    btnCancel_->hide();
    const QString row = ListRow(*question);
    // The lists are filled only after the model has taken the row, so DONE does not rebuild from a
    // row that was refused.
    if (!model().AddMultLinToLis(QString(TitleRow), row, FormName))
        return false;
    progList_->addItem(RowText(*question));
    codeList_->addItem(RebuildStatement({QString(TitleRow), row}).CmdText.mid(1));
    return true;
}

// View Code returns early with the opened row alone and adds nothing. Otherwise the whole series
// is rebuilt from progList_, whose rows ADD has already placed in the program; RowsPlaced tells
// finishStatement so.
void frmProgFlowIN::btnDone_Click()
{
    const bool viewCode = state().ViewCodeMode == -1;
    DoneStatement done;
    done.formName = FormName;
    if (viewCode) {
        // View Code shows the code the rebuild makes of the opened question.
        done.record = RebuildStatement({QString(TitleRow), openedRow_});
        done.record.NumLines = 1;
        done.rows = QStringList{openedRow_};
        done_ = true;
        finishStatement(done, DoneOption::RowsPlaced);
        return;
    }
    // ADD is hidden in modify mode, so DONE places the edited question here, which also puts it in
    // progList_ for the loop below.
    if (state().ModifyMode == -1)
        btnAdd_Click();
    state().LastMultiLineForm.clear();
    btnCancel_->show();
    if (!checkedQuestion())
        return;
    // The title row comes first and the questions follow, each indented by three spaces: two
    // questions give three rows.
    QStringList rows{QString(TitleRow)};
    for (int i = 0; i < progList_->count(); ++i)
        rows.append(QStringLiteral("   ") + progList_->item(i)->text());
    done.record = RebuildStatement(rows);
    done.rows = rows;
    // Set before finishStatement, so that an unload during that call already finds the statement
    // finished and skips seleEdit.
    done_ = true;
    finishStatement(done, DoneOption::RowsPlaced | DoneOption::RebuildAfterPlacement);
}

// Fills the boxes from a program-list row and keeps the row itself for View Code. Main needs no
// setting, as the constructor has checked it.
void frmProgFlowIN::setQuestion(const QString& row)
{
    openedRow_ = row;
    const Question q = ReadRow(row);
    if (q.auxiliary)
        comPort_[1]->setChecked(true);
    txtPrompt_->setText(q.prompt);
    if (q.variable) {
        txtName_->setText(q.name);
        inpOpt_[1]->setChecked(true);
        inpOpt_Click(1);
        return;
    }
    // The row may name an axis this setup does not list: with only X and Y, index 2 is passed over
    // and the axis stays unselected.
    if (q.axis >= 0 && q.axis < axisList_->count())
        axisList_->setCurrentIndex(q.axis);
    if (q.quantity >= 0 && q.quantity < AxisQuantities) {
        // The quantity must be set before inpOpt_Click(0), which unlocks the axis list only if one
        // is selected; showUnit comes last because it reads both combos.
        motPara_->setCurrentIndex(q.quantity);
        inpOpt_Click(0);
        showUnit();
    }
}

void frmProgFlowIN::Form_Unload()
{
    // Closed after an ADD without DONE: the rows added stay, with their record.
    state().LastMultiLineForm.clear();
    if (!done_ && progList_->count() > 0)
        model().seleEdit();
}
