/*
 * Composes a jump to a label or a call of a subroutine, under a condition that is either a typed
 * expression or the state of a digital input. The constructor offers the names found in the
 * program list, setJump restores an existing jump, and DONE gathers the controls into one Jump
 * from which both the row and the code are made. An event filter handles typing in the condition
 * and name boxes and forwards keys pressed on DONE. The math builder is a separate window, told
 * through MathCaller which kind of target it serves.
 */
#include "instructions/flow/dialogs/frmProgFlowJPBasic.h"

#include "core/shell/WindowRegistry.h"
#include "instructions/flow/FlowNames.h"
#include "instructions/flow/dialogs/NameBox.h"
#include "program/model/ProgramModel.h"

#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace LabelJump;

namespace {

const QString MessageTitle = QStringLiteral("Jump - Message");
const QString BuilderName = QStringLiteral("frmProgMath");

}  // namespace

frmProgFlowJPBasic::frmProgFlowJPBasic(ProgramModel& model)
    : InstructionDialog(QStringLiteral("frmProgFlowJPBasic"), QStringLiteral("Jump"), {8100, 4788}, MessageTitle,
                        model)
{
    auto* target = addFrame(QStringLiteral("Frame1"), QStringLiteral("Jump  To"), {120, 60, 7815, 1095});
    const std::array<QString, 2> targets = {QStringLiteral("Jump to Label"), QStringLiteral("Jump to Subroutine")};
    for (int i = 0; i < 2; ++i) {
        auto* option = new QRadioButton(targets[std::size_t(i)], target);
        option->setObjectName(QStringLiteral("jumpOpt(%1)").arg(i));
        PlaceTwips(option, 240, 300 + 420 * i, 2415, 315);
        connect(option, &QRadioButton::clicked, this, [this, i] { jumpOpt_Click(i); });
        jumpOpt_[std::size_t(i)] = option;
    }
    CmbLabName_ = addNameCombo(QStringLiteral("CmbLabName"), 2760, 270, target);
    CmbSbName_ = addNameCombo(QStringLiteral("CmbSbName"), 2760, 690, target);
    // The hidden boxes that receive the chosen name at DONE.
    for (int i = 0; i < 2; ++i) {
        // Index 0 holds the label and 1 the subroutine, in step with jumpOpt_; each box gets the
        // name rule of its own kind.
        txtName_[std::size_t(i)] =
            new NameBox(QStringLiteral("txtName(%1)").arg(i), Flow::JumpNameRule(i == 1), target);
        PlaceTwips(txtName_[std::size_t(i)], 5880, 270 + 420 * i, 1095, 315);
        txtName_[std::size_t(i)]->hide();
    }

    jumpConditionOpt_ = addOptionPair(
        QStringLiteral("Frame2"), QStringLiteral("Jump Condition"), {120, 1230, 7815, 735},
        QStringLiteral("jumpConditionOpt"),
        {QStringLiteral(" Define Jump Condition"), QStringLiteral("Define Jump Condition by Select Input ")},
        {240, 300, 3255, 315}, {3720, 0});
    for (int i = 0; i < 2; ++i)
        connect(jumpConditionOpt_[std::size_t(i)], &QRadioButton::clicked, this, [this, i] {
            jumpConditionOpt_Click(i);
        });

    expressionFrame_ = new QGroupBox(QStringLiteral(" Define Jump Condition"), this);
    expressionFrame_->setObjectName(QStringLiteral("Frame3"));
    PlaceTwips(expressionFrame_, 120, 2040, 7815, 735);
    conditionCaption_ = addLabel(QStringLiteral("Label1"), QStringLiteral("Condition"), 240, 330, 975, 255,
                                 expressionFrame_);
    txtCondition_ = new QLineEdit(expressionFrame_);
    txtCondition_->setObjectName(QStringLiteral("txtCondition"));
    PlaceTwips(txtCondition_, 1320, 300, 4335, 315);
    conditionCaption_->setBuddy(txtCondition_);
    txtCondition_->installEventFilter(this);
    // A paste can bring in several characters at once, so a refused text is sifted one character
    // at a time and the allowed ones stay in order. textEdited is not emitted by setText, so the
    // correction does not call this handler again.
    connect(txtCondition_, &QLineEdit::textEdited, this, [this](const QString& text) {
        if (!ConditionAllowed(text)) {
            QString kept;
            for (QChar c : text)
                if (ConditionAllowed(QString(c)))
                    kept += c;
            txtCondition_->setText(kept);
        }
    });
    Func_ = new QPushButton(QStringLiteral("Use Math Func"), expressionFrame_);
    Func_->setObjectName(QStringLiteral("Func"));
    PlaceTwips(Func_, 5880, 270, 1695, 375);
    connect(Func_, &QPushButton::clicked, this, &frmProgFlowJPBasic::Func_Click);

    inputFrame_ = new QGroupBox(QStringLiteral("Define Jump Condition by Select Input "), this);
    inputFrame_->setObjectName(QStringLiteral("Frame4"));
    PlaceTwips(inputFrame_, 120, 2850, 7815, 735);
    inputCaptions_[0] = addLabel(QStringLiteral("Label2"), QStringLiteral("When Digital Input"), 240, 330, 1935, 255,
                                 inputFrame_);
    inList_ = new QComboBox(inputFrame_);
    inList_->setObjectName(QStringLiteral("inList"));
    for (int i = 1; i <= 8; ++i)
        inList_->addItem(QStringLiteral("#%1").arg(i));
    // None follows the eight inputs at index 8, a position both the handler below and DONE rely
    // on.
    inList_->addItem(QStringLiteral("None"));
    inList_->setCurrentIndex(-1);
    PlaceTwips(inList_, 2280, 270, 1215, 315);
    inputCaptions_[0]->setBuddy(inList_);
    inputCaptions_[1] = addLabel(QStringLiteral("Label3"), QStringLiteral("Goes"), 3720, 330, 615, 255, inputFrame_);
    inStatus_ = new QComboBox(inputFrame_);
    inStatus_->setObjectName(QStringLiteral("inStatus"));
    inStatus_->addItems({QStringLiteral("LOW"), QStringLiteral("HIGH")});
    inStatus_->setCurrentIndex(-1);
    PlaceTwips(inStatus_, 4440, 270, 1215, 315);
    inputCaptions_[1]->setBuddy(inStatus_);
    // Without an input a level has no meaning, so choosing None clears LOW or HIGH.
    connect(inList_, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index == 8)
            inStatus_->setCurrentIndex(-1);
    });

    QPushButton* done = addDoneButton(QStringLiteral("btnDone"), QStringLiteral("DO&NE"), 1800, 3720, 1335, 375);
    addCancelButton(QStringLiteral("btnCancel"), QStringLiteral("&CANCEL"), 3360, 3720, 1335, 375);
    addHelpButton(4920, 3720, 1335, 375);
    done->installEventFilter(this);

    // The names are read once, as the dialog is built. With none of a kind the combo stays at -1,
    // but a name can still be typed.
    const TargetNames names = ReadTargetNames(model.list().rows());
    CmbLabName_->addItems(names.labels);
    CmbSbName_->addItems(names.subroutines);
    CmbLabName_->setCurrentIndex(names.labels.isEmpty() ? -1 : 0);
    CmbSbName_->setCurrentIndex(names.subroutines.isEmpty() ? -1 : 0);
    jumpOpt_[0]->setChecked(true);
    CmbSbName_->setEnabled(false);
    // In modify mode the layout is left to setJump, which takes it from the opened jump.
    if (state().ModifyMode != -1) {
        jumpConditionOpt_[0]->setChecked(true);
        jumpConditionOpt_Click(0);
    }
    CmbLabName_->setFocus();
}

// Both name combos accept typed names, and NoInsert keeps those out of the drop-down list. The
// filter goes on the inner line edit because that is the widget which receives the keys.
QComboBox* frmProgFlowJPBasic::addNameCombo(const QString& name, int left, int top, QWidget* parent)
{
    auto* combo = new QComboBox(parent);
    combo->setObjectName(name);
    combo->setEditable(true);
    combo->setInsertPolicy(QComboBox::NoInsert);
    PlaceTwips(combo, left, top, 2895, 315);
    combo->lineEdit()->installEventFilter(this);
    return combo;
}

bool frmProgFlowJPBasic::subroutineTarget() const
{
    return jumpOpt_[1]->isChecked();
}

// With neither option checked the answer is Expression.
LabelJump::Layout frmProgFlowJPBasic::layout() const
{
    return jumpConditionOpt_[1]->isChecked() ? Layout::Input : Layout::Expression;
}

void frmProgFlowJPBasic::jumpOpt_Click(int index)
{
    CmbLabName_->setEnabled(index == 0);
    CmbSbName_->setEnabled(index == 1);
    // In modify mode the focus stays where it is, so setJump can call this without moving it.
    if (state().ModifyMode != -1)
        (index == 0 ? CmbLabName_ : CmbSbName_)->setFocus();
}

// Both frames stay visible; only the controls of the chosen layout can be used, and what the other
// holds is kept.
void frmProgFlowJPBasic::jumpConditionOpt_Click(int index)
{
    const bool expression = index == 0;
    for (QWidget* w : {static_cast<QWidget*>(expressionFrame_), static_cast<QWidget*>(conditionCaption_),
                       static_cast<QWidget*>(txtCondition_), static_cast<QWidget*>(Func_)})
        w->setEnabled(expression);
    for (QWidget* w : {static_cast<QWidget*>(inputFrame_), static_cast<QWidget*>(inputCaptions_[0]),
                       static_cast<QWidget*>(inputCaptions_[1]), static_cast<QWidget*>(inList_),
                       static_cast<QWidget*>(inStatus_)})
        w->setEnabled(!expression);
}

void frmProgFlowJPBasic::Func_Click()
{
    // 1 stands for a label and 2 for a subroutine, set before the window opens so that the value
    // is there when the builder loads.
    state().MathCaller = subroutineTarget() ? 2 : 1;
    OpenWindow(BuilderName);
}

// setChecked does not emit clicked, so both click methods are called by hand to bring the enabled
// controls into line.
void frmProgFlowJPBasic::setJump(const Jump& jump)
{
    const int target = jump.call ? 1 : 0;
    jumpOpt_[std::size_t(target)]->setChecked(true);
    jumpOpt_Click(target);
    QComboBox* names = jump.call ? CmbSbName_ : CmbLabName_;
    // Edit text, not an index, so a name missing from the program list can be shown as well.
    names->setEditText(jump.name);
    const int layoutIndex = jump.layout == Layout::Input ? 1 : 0;
    jumpConditionOpt_[std::size_t(layoutIndex)]->setChecked(true);
    jumpConditionOpt_Click(layoutIndex);
    // The layout of an opened jump is fixed: its row is edited as an expression or as an input,
    // without switching between them.
    for (QRadioButton* option : jumpConditionOpt_)
        option->setEnabled(false);
    if (jump.layout == Layout::Input) {
        inList_->setCurrentIndex(jump.input);
        // Maps the state to the order of the list, LOW at 0 and HIGH at 1; no state leaves the box
        // empty.
        inStatus_->setCurrentIndex(jump.state == InputState::High ? 1 : jump.state == InputState::Low ? 0 : -1);
    } else {
        txtCondition_->setText(jump.condition);
    }
}

bool frmProgFlowJPBasic::conditionAccepted(const QString& condition) const
{
    return ConditionAllowed(condition);
}

// Returning true swallows an event and false lets the watched widget have it too. Mouse events on
// the condition come first; past the KeyPress test the cast to QKeyEvent is valid.
bool frmProgFlowJPBasic::eventFilter(QObject* watched, QEvent* event)
{
    // A double click opens the builder instead of selecting a word.
    if (watched == txtCondition_ && event->type() == QEvent::MouseButtonDblClick) {
        Func_Click();
        return true;
    }
    // Any click in the condition turns its text to capitals and puts the cursor at the end, since
    // setText would lose the position anyway.
    if (watched == txtCondition_ && event->type() == QEvent::MouseButtonRelease) {
        txtCondition_->setText(txtCondition_->text().toUpper());
        txtCondition_->end(false);
        return false;
    }
    if (event->type() != QEvent::KeyPress)
        return InstructionDialog::eventFilter(watched, event);
    auto* key = static_cast<QKeyEvent*>(event);
    auto* edit = qobject_cast<QLineEdit*>(watched);
    if (edit && (edit == txtCondition_ || edit == CmbLabName_->lineEdit() || edit == CmbSbName_->lineEdit())) {
        // Remembered so that keys pressed later on DONE have a box to go to.
        lastTyped_ = edit;
        return TypeInCapitals(edit, key);
    }
    // A key on DONE goes to the box last typed in.
    auto* target = qobject_cast<QLineEdit*>(lastTyped_);
    // Until one of the three boxes has been typed in there is no target, and DONE keeps its keys.
    if (!target || watched != findChild<QPushButton*>(QStringLiteral("btnDone")))
        return InstructionDialog::eventFilter(watched, event);
    const QString typed = key->text();
    // Takes off the last character wherever the cursor was; chop on an empty text changes nothing.
    if (key->key() == Qt::Key_Backspace) {
        target->setFocus();
        QString text = target->text();
        text.chop(1);
        target->setText(text);
        return true;
    }
    // Space and keys without a printable character, such as Enter or Tab, stay with the button, so
    // DONE can still be pressed and left by keyboard. Others are appended in capitals: "a" after
    // "LOOP" gives "LOOPA".
    if (typed.isEmpty() || !typed.at(0).isPrint() || typed == QLatin1String(" "))
        return InstructionDialog::eventFilter(watched, event);
    target->setFocus();
    target->setText(target->text() + typed.toUpper());
    return true;
}

void frmProgFlowJPBasic::btnDone_Click()
{
    ProgramState& s = state();
    const bool viewCode = s.ViewCodeMode == -1;
    const bool call = subroutineTarget();
    NameBox* nameBox = txtName_[call ? 1 : 0];
    // The name goes through the hidden box so that the box's own rule judges it. View Code skips
    // this check and the one on the input state, so an incomplete jump can still be shown as code.
    nameBox->setText((call ? CmbSbName_ : CmbLabName_)->currentText().toUpper());
    if (!viewCode && !nameBox->charactersAllowed())
        return;

    Jump jump;
    jump.call = call;
    jump.layout = layout();
    jump.name = nameBox->doneName();
    if (jump.layout == Layout::Input) {
        // Positions 0 to 7 are real inputs, so "#3" gives 2; None at 8 and an empty box both
        // become -1.
        jump.input = inList_->currentIndex() >= 0 && inList_->currentIndex() <= 7 ? inList_->currentIndex() : -1;
        jump.state = inStatus_->currentIndex() == 1 ? InputState::High
            : inStatus_->currentIndex() == 0       ? InputState::Low
                                                   : InputState::None;
        // A state is required only with a real input; with None the jump passes without one.
        if (jump.input >= 0 && jump.state == InputState::None && !viewCode) {
            message(QStringLiteral("Please specify input state !!!"));
            return;
        }
    } else {
        jump.condition = txtCondition_->text();
    }
    DoneStatement done;
    done.record.InstType = JumpKind;
    done.record.NumLines = 1;
    // Row and code come from the same Jump, so the two cannot disagree about the target or the
    // condition.
    done.record.StmtText = JumpRow(jump);
    done.record.CmdText = JumpCode(jump);
    done.rows = {done.record.StmtText};
    done.formName = objectName();
    finishStatement(done);
}

void frmProgFlowJPBasic::Form_Unload()
{
    // Set before the builder is closed, so it already holds while that window shuts down.
    closing_ = true;
    state().JumpCondModify = 0;
    // The builder never writes into a closed dialog: it closes as by CANCEL.
    if (QWidget* builder = FindLoadedWindow(BuilderName))
        builder->close();
}
