/*
 * Defines a subroutine, either under a typed name or as one of five routines with fixed names.
 * DONE turns the chosen option into a statement, but first raises CurLayer and pushes the routine
 * as open, since both are set before FinishStatement() runs. If that call answers StayOpen, these
 * two steps are undone and the dialog remains; otherwise it closes.
 */
#include "instructions/flow/dialogs/frmProgFlowSub.h"

#include "instructions/flow/LabelJump.h"
#include "instructions/flow/Routines.h"
#include "instructions/flow/dialogs/NameBox.h"
#include "program/model/ProgramModel.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using W = QLatin1String;

frmProgFlowSub::frmProgFlowSub(ProgramModel& model)
    : InstructionDialog(QStringLiteral("frmProgFlowSub"), QStringLiteral("Subroutine"), {5088, 3636},
                        Flow::SubroutineNameRule().title, model)
{
    auto* frame = addFrame(QStringLiteral("Frame1"), QStringLiteral(" Define Subroutine "), {120, 60, 4815, 2475});
    const std::array<QString, 6> captions = {
        QStringLiteral("Subroutine name"),
        QStringLiteral("Interrupt subroutine: #ININT"),
        QStringLiteral("In_Position subroutine: #MCTIME"),
        QStringLiteral("Position Error subroutine: #POSERR"),
        QStringLiteral("Limit Switch subroutine: #LIMSWI"),
        QStringLiteral("Comm. Interrupt subroutine: #COMINT"),
    };
    // The position of a caption is the option number that chosenOption() returns and the Routines
    // functions receive, so the order carries meaning. The first button is narrower because the
    // name box shares its row: 120 + 1815 = 1935 ends before the box at 2040.
    for (int i = 0; i < 6; ++i) {
        auto* option = new QRadioButton(captions[std::size_t(i)], frame);
        option->setObjectName(QStringLiteral("subName(%1)").arg(i));
        PlaceTwips(option, 120, 300 + 360 * i, i == 0 ? 1815 : 4095, 315);
        subName_[std::size_t(i)] = option;
    }
    subName_[0]->setChecked(true);
    txtName_ = new NameBox(QStringLiteral("txtName"), Flow::SubroutineNameRule(), frame);
    PlaceTwips(txtName_, 2040, 300, 2175, 315);

    addLabel(QStringLiteral("Label1"), QStringLiteral("Existing Subroutine(s)"), 240, 2670, 2055, 255);
    CmbSbName_ = new QComboBox(this);
    CmbSbName_->setObjectName(QStringLiteral("CmbSbName"));
    PlaceTwips(CmbSbName_, 2400, 2640, 2535, 315);
    // Read once, when the dialog is built. The list is there to look at: DONE does not use its
    // selection.
    CmbSbName_->addItems(LabelJump::ReadTargetNames(model.list().rows()).subroutines);

    QPushButton* done = addDoneButton(QStringLiteral("btnDone"), QStringLiteral("DO&NE"), 240, 3120, 1335, 375);
    addCancelButton(QStringLiteral("btnCancel"), QStringLiteral("&CANCEL"), 1860, 3120, 1335, 375);
    addHelpButton(3480, 3120, 1335, 375);
    txtName_->takeKeysFrom(done);
    txtName_->setFocus();
}

void frmProgFlowSub::setRoutine(int option, const QString& name)
{
    txtName_->setText(name);
    // A number outside 0 to 5 leaves the current choice alone, which is option 0 in a new dialog.
    if (option >= 0 && option < int(subName_.size()))
        subName_[std::size_t(option)]->setChecked(true);
}

int frmProgFlowSub::chosenOption() const
{
    for (int i = 0; i < int(subName_.size()); ++i)
        if (subName_[std::size_t(i)]->isChecked())
            return i;
    return 0;
}

void frmProgFlowSub::btnDone_Click()
{
    ProgramState& s = state();
    const bool viewCode = s.ViewCodeMode == -1;
    const int option = chosenOption();
    // Only option 0 uses a typed name, so the fixed routines pass even with an empty box.
    if (!viewCode && option == 0 && !txtName_->charactersAllowed())
        return;
    // A routine never goes into a loop of the main program.
    s.RepeatOpen = 0;
    ++s.CurLayer;
    const QString name = txtName_->doneName();
    DoneStatement done;
    done.record.InstType = Routines::SubroutineKind;
    done.record.NumLines = 1;
    done.record.StmtText = Routines::SubroutineRow(option, name);
    done.record.CmdText = Routines::SubroutineCode(option, name);
    done.rows = {done.record.StmtText};
    done.formName = objectName();
    s.pushRoutine(Routines::SubroutineDigit(option));
    s.SubroutineCreated = -1;
    // A new routine stands apart from the end of the one before it.
    const bool appends = !viewCode && s.ModifyMode != -1 && s.InsertMode != -1;
    const ProgramList& list = model().list();
    const QString last = list.count() > 0 ? list.text(list.count() - 1) : QString();
    // Searching for "ubroutine" accepts the word with a capital or a small first letter. Room for
    // two rows is required, one for the blank row and one for the routine's own.
    if (appends && last.contains(W("#End of")) && last.contains(W("ubroutine")) && model().RowRoomLeft(2))
        model().list().append(QString());
    if (model().FinishStatement(done, DoneOption::StayOpenWhenRefused) == DoneOutcome::StayOpen) {
        // A routine that did not go in is not open.
        s.popRoutine();
        // Without this and the pop above, a second DONE would count the routine twice: from layer
        // 2 the first try goes to 3, and this line returns to 2.
        --s.CurLayer;
        return;
    }
    close();
}
