/*
 * Gathers input numbers into the text InputList, with InputCount telling how many it holds, and
 * turns that text into one interrupt statement at DONE. ADD, UNDO and CLEAR edit the pair
 * together, and txtPrint_ only mirrors it. Disabling takes the same road: it overwrites the pair
 * with a fixed text and runs DONE. Once the statement is accepted outside View Code, the operator
 * may have the interrupt routine's first row added behind it.
 */
#include "instructions/flow/dialogs/frmProgFlowII.h"

#include "instructions/flow/InputInterrupt.h"
#include "instructions/flow/Routines.h"
#include "program/model/ProgramModel.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace InputInterrupt;

frmProgFlowII::frmProgFlowII(ProgramModel& model)
    : InstructionDialog(QStringLiteral("frmProgFlowII"), QStringLiteral("Interrupt"), {6288, 3324},
                        QStringLiteral("Interrupt - Message"), model)
{
    auto* frame = addFrame(QStringLiteral("Frame1"), QStringLiteral(" Define Interrupt "), {120, 60, 4455, 1575});
    QLabel* listCaption =
        addLabel(QStringLiteral("Label1"), QStringLiteral("Interrupt by input port:"), 120, 330, 2175, 255, frame);
    inList_ = new QComboBox(frame);
    inList_->setObjectName(QStringLiteral("inList"));
    for (int i = 0; i < 8; ++i)
        inList_->addItem(Entry(i));
    // A combo selects its first item as soon as it is filled; -1 undoes that, so ADD can tell that
    // nothing was chosen yet.
    inList_->setCurrentIndex(-1);
    PlaceTwips(inList_, 2400, 270, 1095, 315);
    listCaption->setBuddy(inList_);
    addLabel(QStringLiteral("Label2"), QStringLiteral("Interrupt for input(s):"), 120, 780, 2175, 255, frame);
    txtPrint_ = new QLineEdit(frame);
    txtPrint_->setObjectName(QStringLiteral("txtPrint"));
    txtPrint_->setReadOnly(true);
    PlaceTwips(txtPrint_, 120, 1080, 4215, 315);

    btnLoc_ = addOptionPair(QStringLiteral("Frame2"), QStringLiteral(" Option "), {120, 1740, 4455, 615},
                            QStringLiteral("btnLoc"), {QStringLiteral("Config."), QStringLiteral("Program")},
                            {240, 240, 1455, 300}, {1800, 0});
    btnLoc_[1]->setChecked(true);

    const auto button = [this](const QString& name, const QString& caption, int top, auto slot) {
        auto* b = new QPushButton(caption, this);
        b->setObjectName(name);
        PlaceTwips(b, 4740, top, 1395, 375);
        connect(b, &QPushButton::clicked, this, slot);
        return b;
    };
    QPushButton* add = button(QStringLiteral("btnAdd"), QStringLiteral("&ADD"), 120, &frmProgFlowII::btnAdd_Click);
    button(QStringLiteral("btnUndo"), QStringLiteral("&UNDO"), 540, &frmProgFlowII::btnUndo_Click);
    button(QStringLiteral("btnClear"), QStringLiteral("CLEA&R"), 960, &frmProgFlowII::btnClear_Click);
    auto* disable = new QPushButton(QStringLiteral("Disable Input Interrupts"), this);
    disable->setObjectName(QStringLiteral("Command1"));
    PlaceTwips(disable, 120, 2460, 2775, 375);
    connect(disable, &QPushButton::clicked, this, &frmProgFlowII::Command1_Click);
    addDoneButton(QStringLiteral("btnDone"), QStringLiteral("DO&NE"), 4740, 1380, 1395, 375);
    addCancelButton(QStringLiteral("btnCancel"), QStringLiteral("&CANCEL"), 4740, 1800, 1395, 375);
    addHelpButton(4740, 2460, 1395, 375);
    connect(inList_, &QComboBox::activated, this, [add] { add->setFocus(); });
    inList_->setFocus();
}

void frmProgFlowII::btnAdd_Click()
{
    const int index = inList_->currentIndex();
    if (index < 0) {
        message(QStringLiteral("Please select input first !!!"));
        return;
    }
    // An input may stand in the list only once. Dropping the selection after the message makes the
    // next ADD ask for a fresh choice.
    if (InputCount != 0 && HoldsInput(InputList, index)) {
        message(QStringLiteral("Input") + Entry(index).mid(1) + QStringLiteral(" has been selected already !!!"));
        inList_->setCurrentIndex(-1);
        return;
    }
    // WithInput gets the count before this input: 0 for the first ADD, 1 for the second. The
    // increment must therefore stay below the call.
    InputList = WithInput(InputList, InputCount, index);
    txtPrint_->setText(InputList);
    ++InputCount;
    inList_->setFocus();
}

void frmProgFlowII::btnUndo_Click()
{
    if (InputCount == 0)
        return;
    // Here the count still includes the input to be removed: with three inputs the call gets 3,
    // and InputCount then drops to 2.
    InputList = WithoutLastInput(InputList, InputCount);
    --InputCount;
    txtPrint_->setText(InputList);
}

void frmProgFlowII::btnClear_Click()
{
    txtPrint_->clear();
    InputList.clear();
    InputCount = 0;
}

void frmProgFlowII::Command1_Click()
{
    inList_->setCurrentIndex(-1);
    // A count of 1 carries the fixed text past DONE's test for an empty list; inputs collected
    // before are replaced.
    InputCount = 1;
    InputList = Disabled;
    btnDone_Click();
}

void frmProgFlowII::btnDone_Click()
{
    ProgramState& s = state();
    // With nothing collected no statement is made: Yes closes the dialog, No returns to it.
    if (InputCount == 0) {
        if (message(QStringLiteral("No input interrupt is selected. Are you sure to exit?"), MsgButtons::YesNo,
                    MsgIcon::Question)
            == MsgResult::Yes)
            close();
        return;
    }
    const bool configuration = btnLoc_[0]->isChecked();
    DoneStatement done;
    done.record.InstType = Kind;
    done.record.NumLines = 1;
    done.record.StmtText = Row(InputList, configuration);
    done.record.CmdText = Code(InputList);
    done.rows = {done.record.StmtText};
    done.formName = objectName();
    // CurLayer is shared program state, borrowed only for the FinishStatement call. It is put back
    // before the StayOpen return, so a refused statement does not leave the program at layer -1.
    const qint16 layer = s.CurLayer;
    // The configuration section's statements have the section value -1.
    if (configuration)
        s.CurLayer = -1;
    // Taken before FinishStatement runs, so the test below sees the mode in which DONE was
    // pressed.
    const bool viewCode = s.ViewCodeMode == -1;
    const DoneOutcome outcome = model().FinishStatement(done, DoneOption::StayOpenWhenRefused);
    if (configuration)
        s.CurLayer = layer;
    if (outcome == DoneOutcome::StayOpen)
        return;
    if (!viewCode)
        offerInterruptRoutine();
    close();
}

// Writes the routine's record straight into the next free cell instead of going through
// FinishStatement. It asks only when the list has no such row, and No leaves the program as it is.
void frmProgFlowII::offerInterruptRoutine()
{
    ProgramState& s = state();
    const QString routine = Routines::SubroutineRow(1, QString());
    // A second #ININT label would break the program.
    if (model().list().rows().contains(routine))
        return;
    if (message(QStringLiteral("Add input interrupt subroutine?"), MsgButtons::YesNo, MsgIcon::Question)
        != MsgResult::Yes)
        return;
    // Must come before the cell is touched, since StatementCount is used as the index of a slot
    // that has to exist.
    if (!model().StatementRoomLeft())
        return;
    s.RepeatOpen = 0;
    // Raised before the cell copies it, and not lowered again here: from layer 0 the routine's row
    // gets layer 1, and CurLayer stays 1 for what follows.
    ++s.CurLayer;
    ProgStatement& cell = s.ProgStatements[std::size_t(s.StatementCount)];
    // Resets the cell first, so fields not set below hold defaults and not values from an earlier
    // statement.
    cell = ProgStatement();
    cell.InstType = Routines::SubroutineKind;
    cell.NumLines = 1;
    cell.Layer = s.CurLayer;
    cell.StmtText = routine;
    cell.CmdText = Routines::SubroutineCode(1, QString());
    // Puts the routine on the open-routine stack, from which the End dialog learns what it has to
    // close.
    s.pushRoutine(Routines::Ininit);
    model().Addtolist();
}
