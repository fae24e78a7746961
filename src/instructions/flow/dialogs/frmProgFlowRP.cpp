/*
 * Collects a loop condition, a count or an input level, and either places a new loop as two
 * statements or rewrites the head of an existing one. Option1_Click() disables the boxes of the
 * condition not chosen, readLoop() gathers and checks the values, and btnDone_Click() picks the
 * path from ModifyMode and ViewCodeMode. The hidden TexLoopNum_ carries an existing loop's number
 * from setLoop() to DONE, while a new loop takes NextRepeatNo.
 */
#include "instructions/flow/dialogs/frmProgFlowRP.h"

#include "core/text/NumberValue.h"
#include "program/model/ProgramModel.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace RepeatLoop;

namespace {

const QString CountRefused = QStringLiteral("Please specify repeat loops greater than zero !!!");

}  // namespace

frmProgFlowRP::frmProgFlowRP(ProgramModel& model)
    : InstructionDialog(QStringLiteral("frmProgFlowRP"), QStringLiteral("Repeat"), {4872, 2232},
                        QStringLiteral("Repeat - Message"), model)
{
    auto* frame = addFrame(QStringLiteral("Frame1"), QStringLiteral(" Condition "), {120, 60, 4575, 1095});
    const std::array<QString, 2> captions = {QStringLiteral("Number of Loops"), QStringLiteral("When Input")};
    for (int i = 0; i < 2; ++i) {
        auto* option = new QRadioButton(captions[std::size_t(i)], frame);
        option->setObjectName(QStringLiteral("Option1(%1)").arg(i));
        PlaceTwips(option, 120, 270 + 420 * i, 1815, 315);
        connect(option, &QRadioButton::clicked, this, [this, i] { Option1_Click(i); });
        Option1_[std::size_t(i)] = option;
    }
    txtLoop_ = new QLineEdit(QStringLiteral("1"), frame);
    txtLoop_->setObjectName(QStringLiteral("txtLoop"));
    PlaceTwips(txtLoop_, 2040, 270, 1095, 315);
    connect(txtLoop_, &QLineEdit::textEdited, this, [this](const QString& text) {
        // Only a negative value is refused while typing; an empty or unfinished box has to pass,
        // and the full check waits for readLoop(). textEdited() is not emitted for changes made by
        // code, so clear() does not run this handler again.
        if (Basic::Val(text) < 0) {
            message(CountRefused);
            txtLoop_->clear();
        } else {
            txtLoop_->end(false);
        }
    });
    inList_ = new QComboBox(frame);
    inList_->setObjectName(QStringLiteral("inList"));
    for (int i = 1; i <= 8; ++i)
        inList_->addItem(QStringLiteral("#%1").arg(i));
    PlaceTwips(inList_, 2040, 690, 855, 315);
    Label4_ = addLabel(QStringLiteral("Label4"), QStringLiteral("is"), 3000, 720, 255, 255, frame);
    inStatus_ = new QComboBox(frame);
    inStatus_->setObjectName(QStringLiteral("inStatus"));
    inStatus_->addItems({QStringLiteral("LOW"), QStringLiteral("HIGH")});
    PlaceTwips(inStatus_, 3360, 690, 1095, 315);
    TexLoopNum_ = new QLineEdit(this);
    TexLoopNum_->setObjectName(QStringLiteral("TexLoopNum"));
    TexLoopNum_->hide();

    addDoneButton(QStringLiteral("btnDone"), QStringLiteral("DO&NE"), 120, 1320, 1455, 375);
    addCancelButton(QStringLiteral("btnCancel"), QStringLiteral("&CANCEL"), 1680, 1320, 1455, 375);
    addHelpButton(3240, 1320, 1455, 375);

    // A combo box selects its first entry when it is filled. Index -1 takes that back, so that
    // readLoop() can tell that nothing was chosen.
    inList_->setCurrentIndex(-1);
    inStatus_->setCurrentIndex(-1);
    Option1_[0]->setChecked(true);
    // setChecked() does not emit clicked(), so the boxes are matched to the option by this call.
    Option1_Click(0);
    txtLoop_->setFocus();
}

void frmProgFlowRP::Option1_Click(int index)
{
    const bool counted = index == 0;
    txtLoop_->setEnabled(counted);
    for (QWidget* w : {static_cast<QWidget*>(inList_), static_cast<QWidget*>(Label4_), static_cast<QWidget*>(inStatus_)})
        w->setEnabled(!counted);
}

void frmProgFlowRP::setLoop(const QString& number, const Loop& loop)
{
    TexLoopNum_->setText(number);
    // An empty count leaves the "1" from the constructor in the box.
    if (!loop.count.isEmpty())
        txtLoop_->setText(loop.count);
    if (loop.whenInput) {
        Option1_[1]->setChecked(true);
        Option1_Click(1);
        // Both values are list positions, not the numbers shown: input 0 is "#1" and level 1 is
        // "HIGH".
        inList_->setCurrentIndex(loop.input);
        inStatus_->setCurrentIndex(loop.level);
    }
}

bool frmProgFlowRP::readLoop(Loop& loop)
{
    // With ViewCodeMode at -1 the values go back exactly as they stand in the controls, so either
    // index may be -1 and the count may be any text.
    const bool check = state().ViewCodeMode != -1;
    loop.whenInput = Option1_[1]->isChecked();
    loop.input = inList_->currentIndex();
    loop.level = inStatus_->currentIndex();
    loop.count = txtLoop_->text();
    if (!check)
        return true;
    // Only the chosen condition is checked, so a loop on an input is not refused for what stands
    // in the disabled count box.
    if (loop.whenInput) {
        if (loop.input < 0 || loop.level < 0) {
            message(QStringLiteral("Please select input and its logic level !!!"));
            return false;
        }
        return true;
    }
    if (!CanonicalCount(txtLoop_->text(), loop.count)) {
        message(CountRefused);
        return false;
    }
    return true;
}

void frmProgFlowRP::btnDone_Click()
{
    ProgramState& s = state();
    Loop loop;
    if (!readLoop(loop))
        return;
    const bool changing = s.ModifyMode == -1 || s.ViewCodeMode == -1;
    // toInt() gives 0 when the stored text is no number, so setLoop() has to run before DONE on an
    // existing loop.
    const int number = changing ? TexLoopNum_->text().toInt() : s.NextRepeatNo;
    const QString head = HeadRow(number, loop);
    if (!changing) {
        placeNewLoop(number, head);
        return;
    }
    // A changed loop keeps its number and its end row; the rebuild gives the
    // end the code of the changed head.
    DoneStatement done;
    done.record.InstType = HeadKind;
    done.record.NumLines = 1;
    done.record.StmtText = head;
    done.record.CmdText = HeadCode(number);
    done.rows = {head};
    done.formName = objectName();
    finishStatement(done, s.ViewCodeMode == -1 ? DoneOption::None : DoneOption::NoCode);
}

void frmProgFlowRP::placeNewLoop(int number, const QString& head)
{
    ProgramState& s = state();
    // The record is written at index StatementCount, one past the last statement, so room must be
    // confirmed first.
    if (!model().StatementRoomLeft())
        return;
    ProgStatement record;
    record.InstType = HeadKind;
    record.NumLines = 1;
    record.Layer = s.CurLayer;
    record.StmtText = head;
    s.ProgStatements[std::size_t(s.StatementCount)] = record;
    // If the head is not taken, the method stops here and no end row is written without its head.
    if (!model().Addtolist())
        return;
    // The end is a statement of its own and needs its own place, so room is asked for a second
    // time.
    if (!model().StatementRoomLeft())
        return;
    // The head's record is reused: the end keeps its layer and its line count, and only the kind
    // and the text change.
    record.InstType = EndKind;
    record.StmtText = EndRow(number);
    s.ProgStatements[std::size_t(s.StatementCount)] = record;
    QString noCode;
    qint16 lines = 1;
    model().viewOneModCode(noCode, lines, float(record.Layer));
    // Moves on by one so that the next new loop gets another number: after loop 3 it is 4.
    s.NextRepeatNo = qint16(number + 1);
    model().Addtolist();
    model().seleEdit();
    // An import from an insert only uses up its flag. Otherwise RepeatOpen becomes -1, which DONE
    // in the Subroutine dialog sets back to 0.
    if (s.ImportFromInsert == -1)
        s.ImportFromInsert = 0;
    else
        s.RepeatOpen = -1;
    close();
}
