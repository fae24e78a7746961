/*
 * Builds the equation dialog: keypad, function and name-list choices append text to one equation
 * box, and what follows depends on MathCaller. For an equation statement, ADD puts the box into
 * the program list at once and records where the rows landed, REMOVE and CANCEL use those records
 * to take them out again, and DONE turns the listing into one statement record. For a condition,
 * DONE or CANCEL answers the window that opened the dialog. The listing and placedRows_ run in
 * parallel, and settled_ has to be set before the window closes, since the unload step reads it.
 */
#include "instructions/flow/dialogs/frmProgMath.h"

#include "core/shell/Frame.h"
#include "core/shell/WindowRegistry.h"
#include "instructions/common/ConditionCaller.h"
#include "instructions/common/InputFilters.h"
#include "instructions/common/ValueBox.h"
#include "instructions/flow/MathEquation.h"
#include "instructions/flow/dialogs/PlacedControl.h"
#include "instructions/flow/dialogs/frmCntlrPara.h"
#include "program/model/ProgramModel.h"
#include "program/model/RowGrammar.h"

#include <QComboBox>
#include <QEvent>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTimer>

#include <algorithm>

using namespace MathEquation;

namespace {

const QString FormName = QStringLiteral("frmProgMath");
const QString NoEquation = QStringLiteral("No equation is defined! Are you sure?");

// The keypad in its rows on the dialog, each button with the index of its
// control, its caption and what it appends.
struct Key {
    int index;
    const char* caption;
    const char* appends;
};
// The index only names the button, as in btnNum(13) for "-", and does not follow the keypad order.
// The multiply key shows "x" but appends "*".
constexpr Key Keypad[6][4] = {
    {{7, "7", "7"}, {8, "8", "8"}, {9, "9", "9"}, {15, "/", "/"}},
    {{4, "4", "4"}, {5, "5", "5"}, {6, "6", "6"}, {14, "x", "*"}},
    {{1, "1", "1"}, {2, "2", "2"}, {3, "3", "3"}, {13, "-", "-"}},
    {{0, "0", "0"}, {10, ".", "."}, {11, "=", "="}, {12, "+", "+"}},
    {{16, "[", "["}, {17, "]", "]"}, {18, "<", "<"}, {19, ">", ">"}},
    {{20, ">=", ">="}, {21, "<=", "<="}, {22, "<>", "<>"}, {23, "_", "_"}},
};

// The function buttons: caption, what they append, and whether the
// insertion point goes before the closing bracket.
struct Function {
    const char* caption;
    const char* appends;
    bool intoBrackets;
};
// CLR is marked by its empty text: the click handler clears the box on it instead of appending.
// The entries with true end in "]", which lets the cursor step back by exactly one character.
const Function Functions[12] = {
    {"SIN", "@SIN[]", true},     {"COS", "@COS[]", true},
    {"SQR", "@SQR[]", true},     {"ABS", "@ABS[]", true},
    {"INT", "@INT[]", true},     {"FRAC", "@FRAC[]", true},
    {"RND", "@RND[]", true},     {"CLR", "", false},
    {"AND", " & ", false},       {"OR", " | ", false},
    {"DIGITAL IN (1-8)", "@IN[]", true}, {"ANALOG IN (1-8)", "@AN[]", true},
};

QString captionFor(ProgramModel& model)
{
    return model.state().ModifyMode == -1
        ? QStringLiteral("Mathematical Equation - Modify")
        : QStringLiteral("Mathematical Equation");
}

QPushButton* addButton(QWidget* parent, const QString& name, const QString& caption, QRect twips)
{
    return Placed(new QPushButton(caption, parent), name, twips);
}

QComboBox* addNameList(QWidget* parent, const QString& name, const QStringList& names, QLabel* caption, QRect twips)
{
    auto* list = Placed(new QComboBox(parent), name, twips);
    list->addItems(names);
    caption->setBuddy(list);
    return list;
}

}  // namespace

frmProgMath::frmProgMath(ProgramModel& model)
    : InstructionDialog(FormName, captionFor(model), {6648, 5136},
                        QStringLiteral("Mathematical Equation - Message"), model)
{
    QLabel* eqCaption = addLabel(QStringLiteral("Label2(0)"), QStringLiteral("&Equation"), 120, 60, 1095, 255);
    txtEQ_ = new ValueBox(QStringLiteral("txtEQ"), this);
    PlaceTwips(txtEQ_, 120, 330, 6375, 315);
    txtEQ_->setZeroClearing(false);
    txtEQ_->setRule(&InputFilter::FreeText);
    eqCaption->setBuddy(txtEQ_);

    auto* keypad = addFrame(QStringLiteral("Frame1"), QStringLiteral(" &Function Keypad "), {120, 720, 3135, 2535});
    for (int row = 0; row < 6; ++row)
        for (int column = 0; column < 4; ++column) {
            const Key& key = Keypad[row][column];
            QPushButton* button = addButton(keypad, QStringLiteral("btnNum(%1)").arg(key.index),
                                            QString::fromLatin1(key.caption),
                                            {120 + column * 735, 270 + row * 360, 660, 315});
            // The buttons take no focus, so the equation box keeps it and typing goes on there
            // after a click.
            button->setFocusPolicy(Qt::NoFocus);
            connect(button, &QPushButton::clicked, this,
                    [this, text = QString::fromLatin1(key.appends)] { appendText(text); });
        }
    for (int i = 0; i < 12; ++i) {
        const Function& function = Functions[i];
        QPushButton* button = addButton(this, QStringLiteral("btnFunc(%1)").arg(i),
                                        QString::fromLatin1(function.caption),
                                        {3360 + (i % 2) * 1620, 780 + (i / 2) * 375, 1560, 315});
        button->setFocusPolicy(Qt::NoFocus);
        connect(button, &QPushButton::clicked, this, [this, function] {
            if (!*function.appends) {
                txtEQ_->clear();
                return;
            }
            // appendText leaves the cursor at the end, so the step back must follow it. From an
            // empty box "@SIN[]" gives 6 characters and cursor position 5, between the brackets.
            appendText(QString::fromLatin1(function.appends));
            if (function.intoBrackets)
                txtEQ_->setCursorPosition(txtEQ_->text().size() - 1);
        });
    }

    // The names are read once, when the dialog opens; rows placed by a later ADD do not extend the
    // two lists. The this-> is needed because the constructor parameter hides the method model().
    const Declared declared = DeclaredNames(this->model().list().rows());
    QLabel* varCaption =
        addLabel(QStringLiteral("Label2(1)"), QStringLiteral("Existing &Variable(s)"), 120, 3360, 1575, 255);
    varList_ = addNameList(this, QStringLiteral("varList"), declared.variables, varCaption, {120, 3630, 1575, 315});
    QLabel* arrCaption =
        addLabel(QStringLiteral("Label2(2)"), QStringLiteral("Existing A&rray(s)"), 1800, 3360, 1575, 255);
    arrList_ = addNameList(this, QStringLiteral("arrList"), declared.arrays, arrCaption, {1800, 3630, 1575, 315});
    // activated also fires when the user picks the entry already shown, so one name can be
    // appended several times in a row.
    for (QComboBox* list : {varList_, arrList_})
        connect(list, &QComboBox::activated, this, [this, list](int index) { appendText(list->itemText(index)); });

    QLabel* listCaption =
        addLabel(QStringLiteral("Label2(6)"), QStringLiteral("Equation &Listing:"), 3480, 3060, 1800, 255);
    myList_ = new QListWidget(this);
    myList_->setObjectName(QStringLiteral("myList"));
    PlaceTwips(myList_, 3480, 3330, 3015, 1065);
    listCaption->setBuddy(myList_);

    QPushButton* picker = addButton(this, QStringLiteral("btnCntlrPara"), QStringLiteral(" Controller Parameters"),
                                    {120, 4080, 2205, 375});
    connect(picker, &QPushButton::clicked, this, &frmProgMath::btnCntlrPara_Click);
    btnAdd_ = addButton(this, QStringLiteral("btnAdd"), QStringLiteral(" &ADD"), {120, 4560, 1005, 375});
    connect(btnAdd_, &QPushButton::clicked, this, [this] { btnAdd_Click(); });
    btnAdd_->installEventFilter(this);
    btnRemove_ = addButton(this, QStringLiteral("btnRemove"), QStringLiteral(" &REMOVE"), {1200, 4560, 1005, 375});
    connect(btnRemove_, &QPushButton::clicked, this, &frmProgMath::btnRemove_Click);
    btnDone_ = addDoneButton(QStringLiteral("btnDone"), QStringLiteral("&DONE"), 3480, 4560, 1455, 375);
    btnCancel_ = addButton(this, QStringLiteral("btnCancel"), QStringLiteral("&CANCEL"), {3480, 4560, 1455, 375});
    connect(btnCancel_, &QPushButton::clicked, this, &frmProgMath::btnCancel_Click);
    addHelpButton(5040, 4560, 1455, 375);

    // DONE and CANCEL were built on the same spot. A new statement shows one at a time, CANCEL
    // until the first ADD; with a row being changed CANCEL moves to the hidden ADD button's place,
    // and for a condition DONE moves away, so both can be seen.
    if (state().ModifyMode == -1) {
        btnAdd_->hide();
        btnCancel_->move(btnAdd_->pos());
    } else if (conditionMode()) {
        for (QWidget* off : std::initializer_list<QWidget*>{btnAdd_, btnRemove_, myList_, listCaption})
            off->setEnabled(false);
        PlaceTwips(btnDone_, 2400, 4080, 1005, 375);
    } else {
        btnDone_->hide();
    }

    if (conditionMode()) {
        // The builder talks back to the window that opened it, and closes
        // with it: nothing may write into a closed window.
        callerWindow_ = FindLoadedWindow(state().MathCaller == 3 ? QStringLiteral("frmProgCfgOP")
                                                                 : QStringLiteral("frmProgFlowJPBasic"));
        if (callerWindow_)
            callerWindow_->installEventFilter(this);
        setUnloadKeeps(KeepEditModes);
    }
    txtEQ_->setFocus();
}

bool frmProgMath::conditionMode() const
{
    return state().MathCaller != 4;
}

// Gives null when the window was not found, has closed or does not implement ConditionCaller, so
// the result must be tested. The QPointer clears itself when the window is destroyed.
ConditionCaller* frmProgMath::caller() const
{
    return dynamic_cast<ConditionCaller*>(callerWindow_.data());
}

void frmProgMath::setRow(const QString& row)
{
    openedRow_ = row;
    txtEQ_->setText(ReadEquation(row));
}

void frmProgMath::appendText(const QString& text)
{
    txtEQ_->setText(txtEQ_->text() + text);
    txtEQ_->setCursorPosition(txtEQ_->text().size());
}

bool frmProgMath::eventFilter(QObject* watched, QEvent* event)
{
    // The opener is closing. Its pointer is dropped first, so that the unload step finds no caller
    // to talk to, and this window's own close waits for the event loop so that it does not run
    // inside the opener's close event.
    if (watched == callerWindow_.data() && event->type() == QEvent::Close) {
        callerWindow_->removeEventFilter(this);
        callerWindow_ = nullptr;
        settled_ = true;
        QTimer::singleShot(0, this, &QWidget::close);
    } else if (watched == btnAdd_ && event->type() == QEvent::KeyPress) {
        const QString typed = static_cast<QKeyEvent*>(event)->text();
        // Printable keys pressed while ADD has the focus go on into the equation; a space counts
        // as printable too. Enter and Tab carry control characters and stay with the button.
        if (!typed.isEmpty() && typed.at(0).isPrint()) {
            txtEQ_->setFocus();
            appendText(typed);
            return true;
        }
    }
    return InstructionDialog::eventFilter(watched, event);
}

// Returns false when the brackets do not balance or the model refuses the rows; then neither the
// listing nor the row records change. The buttons change over before these checks, so DONE shows
// after a failed ADD as well.
bool frmProgMath::btnAdd_Click()
{
    btnDone_->show();
    btnCancel_->hide();
    const QString equation = txtEQ_->text();
    if (const std::optional<QString> unbalanced = BracketMessage(equation)) {
        message(*unbalanced);
        return false;
    }
    const QStringList before = model().list().rows();
    if (!model().AddMultLinToLis(QString(TitleRow), EquationRow(equation), FormName))
        return false;
    myList_->addItem(equation.toUpper());
    // The entry starts at -1 so that placedRows_ stays as long as the listing and notePlacedRows
    // has a last element to fill. While a row is being changed it stays -1, and removeEntry then
    // leaves the program list alone.
    placedRows_.push_back(-1);
    if (state().ModifyMode != -1)
        notePlacedRows(before, model().list().rows());
    state().JumpCondModify = 0;
    txtEQ_->setFocus();
    return true;
}

// The first difference marks where one unbroken block went in. ADD turning A, B into A, title,
// equation, B gives added = 2 and first = 1: older rows from 1 on move by 2, the new entry gets 1
// + 2 - 1 = 2, and the title is row 1. With a single row added the known title stays.
void frmProgMath::notePlacedRows(const QStringList& before, const QStringList& after)
{
    const qsizetype added = after.size() - before.size();
    if (added <= 0)
        return;
    qsizetype at = 0;
    while (at < before.size() && before.at(at) == after.at(at))
        ++at;
    const int first = int(at);
    // The new entry is still -1 here, so the shift passes it by; it must be filled after this
    // loop.
    for (int& row : placedRows_)
        if (row >= first)
            row += int(added);
    if (placedTitle_ >= first)
        placedTitle_ += int(added);
    placedRows_.back() = first + int(added) - 1;
    if (added > 1)
        placedTitle_ = first;
}

// The program row goes only if its text still matches the entry, so a row moved or edited
// meanwhile is not deleted by its old number. Tracked rows behind a deleted one move up by one:
// removing 4 turns 6 into 5. The listing entry goes in either case.
void frmProgMath::removeEntry(int entry)
{
    ProgramList& list = model().list();
    const int row = placedRows_[std::size_t(entry)];
    if (row >= 0 && list.text(row) == EquationRow(myList_->item(entry)->text())) {
        list.remove(row);
        for (int& other : placedRows_)
            if (other > row)
                --other;
        if (placedTitle_ > row)
            --placedTitle_;
    }
    placedRows_.erase(placedRows_.begin() + entry);
    delete myList_->takeItem(entry);
}

void frmProgMath::dropEmptyTitle()
{
    ProgramList& list = model().list();
    if (placedTitle_ >= 0 && list.text(placedTitle_) == TitleRow
        && !Rows::isContinuation(list.text(placedTitle_ + 1))) {
        list.remove(placedTitle_);
        placedTitle_ = -1;
        // The next ADD starts a statement of its own, with its title.
        state().LastMultiLineForm.clear();
    }
}

void frmProgMath::btnRemove_Click()
{
    const int entry = myList_->currentRow();
    // A list widget can have a current row that is not selected, so both are tested.
    if (entry < 0 || !myList_->item(entry)->isSelected()) {
        message(QStringLiteral("Please make selection first !!!"));
        return;
    }
    // The removed equation leaves the program as well, so that it is
    // neither saved nor downloaded.
    removeEntry(entry);
    dropEmptyTitle();
    model().seleEdit();
}

void frmProgMath::btnCntlrPara_Click()
{
    setEnabled(false);
    ShowInstructionDialog(frmCntlrPara::Fresh(model(), this));
}

// The order of the cases matters: a condition touches no program rows, and View Code only builds a
// record from the opened row. A changed row is added here because its ADD button is hidden. If
// that fails the listing stays empty and the question below is asked.
void frmProgMath::btnDone_Click()
{
    if (conditionMode()) {
        settled_ = true;
        if (ConditionCaller* opener = caller()) {
            opener->setCondition(txtEQ_->text());
            opener->setCallerEnabled(true);
        }
        close();
        return;
    }
    if (state().ViewCodeMode == -1) {
        // View Code shows what is saved and downloaded, whatever the row holds.
        settled_ = true;
        DoneStatement view;
        view.record = RebuildStatement({QString(TitleRow), openedRow_});
        view.rows = QStringList{openedRow_};
        view.formName = FormName;
        finishStatement(view, DoneOption::RowsPlaced);
        return;
    }
    if (state().ModifyMode == -1 && state().JumpCondModify != -1)
        btnAdd_Click();
    state().LastMultiLineForm.clear();
    btnCancel_->show();
    if (myList_->count() == 0) {
        if (message(NoEquation, MsgButtons::YesNo, MsgIcon::None) == MsgResult::Yes) {
            settled_ = true;
            close();
        }
        return;
    }
    QStringList equations;
    for (int i = 0; i < myList_->count(); ++i)
        equations.append(myList_->item(i)->text());
    DoneStatement done;
    done.record.InstType = Kind;
    done.record.NumLines = qint16(equations.size() + 1);
    done.record.StmtText = TitleRow;
    done.record.CmdText = QStringLiteral("%");
    // For V1=5 and V2=7 StmtText becomes the title followed by ~V1=5.~V2=7. and CmdText becomes
    // %\V1=5 CR LF \V2=7 CR LF. NumLines is 3, as the title counts too.
    for (const QString& equation : equations) {
        done.record.StmtText += u'~' + equation + u'.';
        done.record.CmdText += u'\\' + equation + QStringLiteral("\r\n");
    }
    done.rows = QStringList{QString(TitleRow)};
    for (const QString& equation : equations)
        done.rows.append(EquationRow(equation));
    done.formName = FormName;
    settled_ = true;
    finishStatement(done, DoneOption::RowsPlaced | DoneOption::RebuildAfterPlacement);
}

void frmProgMath::btnCancel_Click()
{
    // Set before any close(), since unloading reads it; only a No to the question puts it back, as
    // the dialog then stays open.
    settled_ = true;
    if (state().ModifyMode == -1) {
        close();
        return;
    }
    if (conditionMode()) {
        if (ConditionCaller* opener = caller()) {
            opener->setCallerEnabled(true);
            opener->setCondition(QString());
        }
        close();
        return;
    }
    if (myList_->count() == 0) {
        if (message(NoEquation, MsgButtons::YesNo, MsgIcon::None) == MsgResult::Yes)
            close();
        else
            settled_ = false;
        return;
    }
    // CANCEL takes back what this opening added, also what a Yes to the
    // loop question has already recorded.
    for (int entry = myList_->count() - 1; entry >= 0; --entry)
        removeEntry(entry);
    dropEmptyTitle();
    model().seleEdit();
    close();
}

void frmProgMath::Form_Activate()
{
    EnableSaveAndOpen();
}

void frmProgMath::Form_Unload()
{
    // The picker was opened for this window, so it goes first. Deleting null does nothing when no
    // picker is open.
    delete frmCntlrPara::Loaded();
    if (conditionMode()) {
        if (ConditionCaller* opener = caller()) {
            opener->bringCallerToFront();
            opener->builderClosed();
        }
        return;
    }
    // Whatever ends the builder ends its statement; closed without DONE or
    // CANCEL, the rows added stay, with their records.
    state().LastMultiLineForm.clear();
    if (!settled_ && !placedRows_.empty())
        model().seleEdit();
}
