/*
 * Runs the code box, the catalogue list and the rows of one statement as a loop of signals held in
 * check by flags. A typed change goes through txtEQ_Change to Load2Code, whose selection in the
 * list runs Cmdlis_Click to show the entry; a click on the list goes the other way and writes its
 * two letters into the box. ADD keeps each row in myList_ and puts it into the program list as
 * well, outside View Code mode. DONE builds the statement's record from myList_, not from the
 * program list, so the two must receive the same rows in the same order.
 */
#include "catalogue/dialogs/frmProg2Let.h"

#include "catalogue/CodeLookup.h"
#include "catalogue/CommandCatalogue.h"
#include "catalogue/SourceRows.h"
#include "catalogue/dialogs/SourceLineValidator.h"
#include "core/shell/Frame.h"
#include "program/model/ProgramModel.h"
#include "program/model/RowGrammar.h"

#include <QButtonGroup>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

using namespace TwoLetterSource;

namespace {

const QString MessageTitle = QStringLiteral("2 Letter Code Message");
const QString IncorrectCode = QStringLiteral("Compile Error! Incorrect Code!");
const QString CatalogueUnreadable = QStringLiteral("The command catalogue cannot be read !!!");
const QColor DarkRed(0xC0, 0, 0);
const QColor Red(0xFF, 0, 0);

const CommandCatalogue& Catalogue()
{
    return CommandCatalogue::Instance();
}

QString forBox(const QString& text)
{
    return QString(text).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
}

QPlainTextEdit* addTextBox(const QString& objectName, QWidget* parent, int left, int top, int width, int height)
{
    auto* box = new QPlainTextEdit(parent);
    box->setObjectName(objectName);
    box->setReadOnly(true);
    box->setLineWrapMode(QPlainTextEdit::NoWrap);
    box->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    PlaceTwips(box, left, top, width, height);
    return box;
}

}  // namespace

frmProg2Let::frmProg2Let(ProgramModel& model)
    : InstructionDialog(FormName, QStringLiteral("2 - Letter Source Code"), {7608, 6252}, MessageTitle, model)
{
    ProgramState& s = state();
    // A window opened by the previous statement's loader may still name this
    // dialog; its rows are done.
    if (s.LastMultiLineForm == FormName)
        s.LastMultiLineForm.clear();

    QGroupBox* Frame2 = addFrame(QStringLiteral("Frame2"), QStringLiteral("Function"), {120, 60, 3255, 3735});
    Cmdlis_ = new QListWidget(Frame2);
    Cmdlis_->setObjectName(QStringLiteral("Cmdlis"));
    Cmdlis_->setSelectionMode(QAbstractItemView::SingleSelection);
    PlaceTwips(Cmdlis_, 120, 270, 3015, 3345);

    QGroupBox* Frame4 =
        addFrame(QStringLiteral("Frame4"), QStringLiteral("2 - Letter Code"), {3480, 60, 4005, 735});
    txtEQ_ = new QLineEdit(Frame4);
    txtEQ_->setObjectName(QStringLiteral("txtEQ"));
    // The validator is a child of the box and is deleted with it.
    txtEQ_->setValidator(new SourceLineValidator(txtEQ_));
    PlaceTwips(txtEQ_, 120, 300, 3765, 315);
    QPalette palette = txtEQ_->palette();
    palette.setColor(QPalette::Base, QColor(0xE0, 0xE0, 0xE0));
    palette.setColor(QPalette::Text, DarkRed);
    txtEQ_->setPalette(palette);
    txtEQ_->installEventFilter(this);

    btnLoc_ = addOptionPair(QStringLiteral("Frame5"), QStringLiteral(" Option "), {3480, 840, 4005, 615},
                            QStringLiteral("btnLoc"), {QStringLiteral("Config."), QStringLiteral("Program")},
                            {2160, 270, 1455, 255}, {-1920, 0}, this);
    // "Program" is the section unless the user or setOpenedLine picks the other;
    // configurationChosen reads button 0 alone.
    btnLoc_[1]->setChecked(true);

    auto* helpGroup = new QButtonGroup(this);
    const char* const helpCaptions[] = {"Description", "Example"};
    for (int i = 0; i < 2; ++i) {
        OptHelp_[i] = new QRadioButton(QLatin1String(helpCaptions[i]), this);
        OptHelp_[i]->setObjectName(QStringLiteral("OptHelp(%1)").arg(i));
        PlaceTwips(OptHelp_[i], 3600 + i * 1800, 1530, 1695, 255);
        helpGroup->addButton(OptHelp_[i], i);
    }
    OptHelp_[0]->setChecked(true);
    // idClicked comes from a user's click and not from setChecked, so checking a button in code
    // changes neither the frame title nor the text shown.
    connect(helpGroup, &QButtonGroup::idClicked, this, [this](int id) { OptHelp_Click(id); });

    Frame1_ = addFrame(QStringLiteral("Frame1"), QStringLiteral("Description"), {3480, 1860, 4005, 1935});
    TexExam_ = addTextBox(QStringLiteral("TexExam"), Frame1_, 120, 270, 3765, 1545);
    QGroupBox* Frame3 = addFrame(QStringLiteral("Frame3"), QStringLiteral("Arguments"), {120, 3900, 7365, 1575});
    TextArgmet_ = addTextBox(QStringLiteral("TextArgmet"), Frame3, 120, 270, 7125, 1185);

    // The dialog's own rows, kept out of sight.
    myList_ = new QListWidget(this);
    myList_->setObjectName(QStringLiteral("myList"));
    // The title holds index 0, so detail rows start at 1. A count of 1 means nothing has been
    // added, and a count of 2 means the row just added is the first.
    myList_->addItem(TitleRow);
    myList_->hide();

    btnAdd_ = new QPushButton(QStringLiteral(" &ADD"), this);
    btnAdd_->setObjectName(QStringLiteral("btnAdd"));
    PlaceTwips(btnAdd_, 4440, 5640, 1455, 375);
    connect(btnAdd_, &QPushButton::clicked, this, [this] { btnAdd_Click(); });
    btnDone_ = addDoneButton(QStringLiteral("btnDone"), QStringLiteral("&DONE"), 6030, 5640, 1455, 375);
    // CANCEL and DONE share one place, so outside modify mode just one of them is shown: CANCEL
    // until the first ADD, DONE after it.
    btnCancel_ = addCancelButton(QStringLiteral("btnCancel"), QStringLiteral("&CANCEL"), 6030, 5640, 1455, 375);

    // Modify mode has no ADD button; DONE adds the single edited line itself, and CANCEL moves
    // into the free place so that both can be seen.
    if (s.ModifyMode == -1) {
        setWindowTitle(QStringLiteral("2 - Letter Source Code - Modify"));
        btnAdd_->hide();
        PlaceTwips(btnCancel_, 4440, 5640, 1455, 375);
        btnDone_->setText(QStringLiteral("DONE"));
    } else {
        btnDone_->hide();
    }
    // When the dialog serves View Code the statement cannot be changed from here, so both ways of
    // storing rows are disabled.
    if (s.ViewCodeMode == -1 || s.ViewLineCodeMode == -1) {
        btnAdd_->setEnabled(false);
        btnDone_->setEnabled(false);
    }

    // The box is emptied and the list filled before their change signals are connected below, so
    // building the dialog starts no lookup and no display run.
    txtEQ_->clear();
    if (Catalogue().isValid()) {
        for (const CatalogueEntry& entry : Catalogue().entries())
            Cmdlis_->addItem(entry.listText());
    } else {
        message(CatalogueUnreadable, MsgButtons::Ok, MsgIcon::Exclamation);
    }
    // The list's current row alone (the row a focus gives it) is no choice.
    connect(Cmdlis_, &QListWidget::itemSelectionChanged, this, [this] { Cmdlis_Click(); });
    connect(txtEQ_, &QLineEdit::textChanged, this, [this] { txtEQ_Change(); });
}

void frmProg2Let::setOpenedAsCatalogue(bool asCatalogue)
{
    openedAsCatalogue_ = asCatalogue;
    // Both values are set on each call, so a dialog that stops being a catalogue also goes back to
    // the normal unload.
    setUnloadKeeps(asCatalogue ? KeepEditModes | KeepActiveFormName : KeepNothing);
}

void frmProg2Let::Form_Activate()
{
    EnableSaveAndOpen();
}

void frmProg2Let::Form_Unload()
{
    // In View Code mode btnAdd_Click puts nothing into the program list, so there are no placed
    // rows to follow up; finished_ excludes a statement that DONE has already handed over.
    ProgramState& s = state();
    // Rows added and then left by the close box: the records follow the rows
    // already placed, and the next statement starts with its own title.
    if (!finished_ && myList_->count() > 1 && s.ViewCodeMode != -1)
        model().seleEdit();
    if (s.LastMultiLineForm == FormName)
        s.LastMultiLineForm.clear();
}

bool frmProg2Let::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtEQ_ && event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        // Enter empties the box and is swallowed here. The box is cleared while the flag is still
        // down, so that clearing passes through txtEQ_Change as an ordinary change to empty text.
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            txtEQ_->clear();
            EnterPressed = -1;
            return true;
        }
        // The filter sees the key before the box does, so the flag is already down when the typed
        // character changes the text. Keys without text, such as the arrows, leave it standing.
        if (!key->text().isEmpty())
            EnterPressed = 0;
    }
    return InstructionDialog::eventFilter(watched, event);
}

void frmProg2Let::setCodeColour(const QColor& colour)
{
    QPalette palette = txtEQ_->palette();
    palette.setColor(QPalette::Text, colour);
    txtEQ_->setPalette(palette);
}

void frmProg2Let::txtEQ_Change()
{
    // After Enter, a reported change is wiped until a key with text is pressed. Clearing calls
    // this method once more, but clearing an empty box reports no change, so the recursion ends
    // there.
    if (EnterPressed == -1) {
        txtEQ_->clear();
        return;
    }
    const QString text = txtEQ_->text();
    // The positions must be stored before the lookup, because Load2Code passes them on and then
    // sets them back to 0.
    const CodeBoxNotes notes = NoteCodeBox(text);
    EqualSignPos = qint16(notes.EqualSignPos);
    HashPos = qint16(notes.HashPos);
    ColonPos = qint16(notes.ColonPos);
    // Tells Cmdlis_Click that the selection comes from typing. Without it, a lookup for "XX 100"
    // would cut the box down to "XX" under the user's hands.
    CodeBoxChanging = -1;
    // Only the first two characters are looked up, on each change. With fewer than two, the entry
    // already shown stays.
    if (text.size() >= 2) {
        state().LookupCode = text.left(2);
        Load2Code();
    }
    CodeBoxChanging = 0;
}

void frmProg2Let::Load2Code()
{
    ProgramState& s = state();
    // The verdict is taken before the row is selected. Selecting a new row runs Cmdlis_Click at
    // once, which finds LookupCode still set and calls this method again; that inner call clears
    // LookupCode and the positions, so nothing after the selection may read them.
    const CodeLookupVerdict verdict =
        LookUpCode(Catalogue(), s.LookupCode, ListClickMode == -1, {EqualSignPos, HashPos, ColonPos});
    // A negative index means no entry to select, and the list keeps its current one.
    if (verdict.index >= 0)
        Cmdlis_->setCurrentRow(verdict.index);
    if (verdict.message) {
        setCodeColour(Red);
        message(IncorrectCode, MsgButtons::Ok, MsgIcon::Exclamation);
    } else {
        // Set after the selection on purpose, since Cmdlis_Click paints the code black on its way.
        setCodeColour(palette().color(QPalette::ButtonText));
    }
    // Everything a lookup used is spent here. An empty LookupCode is what lets a later click on
    // the list show its entry without another lookup.
    ListClickMode = 0;
    EqualSignPos = 0;
    HashPos = 0;
    ColonPos = 0;
    s.LookupCode.clear();
}

void frmProg2Let::Cmdlis_Click()
{
    ProgramState& s = state();
    ListClickMode = -1;
    // Holds a code when the selection came from Load2Code; a plain click finds it empty and goes
    // straight to the display.
    if (!s.LookupCode.isEmpty())
        Load2Code();
    s.LookupCode.clear();

    // The list selects one item at a time; before the first choice none is.
    const QList<QListWidgetItem*> chosen = Cmdlis_->selectedItems();
    const QListWidgetItem* selected = chosen.isEmpty() ? nullptr : chosen.first();
    // With nothing selected the index is the list's count, one past the last row, which the size
    // test below turns into no text.
    CatalogueIndex = selected ? qint16(Cmdlis_->row(selected)) : qint16(Cmdlis_->count());
    if (selected && CodeBoxChanging != -1) {
        // Written without the box's change handling: no lookup starts from
        // it, the clicked entry stays selected and no message is shown.
        const QSignalBlocker blocker(txtEQ_);
        txtEQ_->setText(selected->text().left(2));
    }
    setCodeColour(Qt::black);
    TexExam_->clear();
    if (CatalogueIndex < Catalogue().size()) {
        TexExam_->setPlainText(forBox(Catalogue().shownText(CatalogueIndex, OptHelp_[1]->isChecked())));
        TextArgmet_->setPlainText(forBox(Catalogue().argumentsText(CatalogueIndex)));
    }
    ListClickMode = 0;
}

void frmProg2Let::OptHelp_Click(int Index)
{
    // Index only names the frame. Which text is shown is read in Cmdlis_Click from the state of
    // the "Example" button, so a caller other than the buttons has to check the right one first.
    Frame1_->setTitle(Index != 0 ? QStringLiteral("Example") : QStringLiteral("Description"));
    Cmdlis_Click();
}

void frmProg2Let::setOpenedLine(const QString& line, bool configuration)
{
    btnLoc_[configuration ? 0 : 1]->setChecked(true);
    btnLoc_[0]->setEnabled(false);
    btnLoc_[1]->setEnabled(false);
    // Written with the signals on, so the opened line is looked up and its entry shown just as if
    // it had been typed.
    txtEQ_->setText(line);
}

bool frmProg2Let::configurationChosen() const
{
    return btnLoc_[0]->isChecked();
}

bool frmProg2Let::btnAdd_Click()
{
    ProgramState& s = state();
    // The line to store comes from AddedLine and may differ from the box; when it is empty,
    // nothing has been changed yet and the call ends.
    const QString line = AddedLine(txtEQ_->text());
    if (line.isEmpty())
        return false;
    s.LookupCode.clear();
    // Showing the stored line in the box runs the change handling again, lookup included.
    if (line != txtEQ_->text())
        txtEQ_->setText(line);
    const QString row = DetailRow(line, configurationChosen());
    // Must come before the placement below, which counts the rows in myList_ to tell the first
    // one.
    myList_->addItem(row);
    // One statement's rows stay in one section.
    btnLoc_[0]->setEnabled(false);
    btnLoc_[1]->setEnabled(false);
    if (s.ViewCodeMode != -1) {
        if (configurationChosen())
            placeConfigurationRow(row);
        else
            model().AddMultLinToLis(TitleRow, row, FormName);
    }
    btnDone_->show();
    btnCancel_->hide();
    return true;
}

bool frmProg2Let::placeConfigurationRow(const QString& row)
{
    ProgramState& s = state();
    ProgramList& list = model().list();
    // The caller has already appended the row, so 2 stands for the title and this row.
    const bool firstRow = myList_->count() == 2;
    // In each branch the room is checked for all the rows it will add before the first is
    // inserted, so a refusal leaves the list untouched and no title stands without its row.
    if (s.InsertMode == -1) {
        if (s.InsertPointSet != -1)
            return false;
        if (s.ModifyMode == -1) {
            if (!model().RowRoomLeft(1))
                return false;
            list.insert(s.InsertRow, row);
            list.setSelected(s.InsertRow, true);
            return true;
        }
        const bool withTitle = firstRow || list.count() == 0;
        if (!model().RowRoomLeft(withTitle ? 2 : 1))
            return false;
        // With InsertRow at 5, the first ADD puts the title at 5 and the row at 6 and leaves
        // InsertRow at 6; the next puts its row at 7. InsertRow thus names the last row placed,
        // and the next row goes below it.
        if (withTitle)
            list.insert(s.InsertRow, TitleRow);
        list.insert(s.InsertRow + 1, row);
        list.setSelected(s.InsertRow + 1, true);
        ++s.InsertRow;
        return true;
    }
    if (s.ModifyMode == -1) {
        // The row is replaced only while the model confirms the target; the position and the new
        // text are then recorded in the state.
        if (!model().modifyTargetHolds())
            return false;
        list.replace(s.SelectedRow, row);
        list.setSelected(s.SelectedRow, true);
        s.ModifiedRow = s.SelectedRow;
        s.ModifiedRowText = row;
        return true;
    }
    if (list.count() == 0) {
        if (!model().RowRoomLeft(2))
            return false;
        list.append(TitleRow);
        list.append(row);
        list.setSelected(1, true);
        return true;
    }
    // No configuration section exists yet, so it is built above the program: header, title, row
    // and an empty row, which moves "Main Program" from 0 to 4. The empty row also ends the
    // statement when UpdateProg2Let reads it back.
    if (list.text(0).contains(u"Main Program")) {
        if (!model().RowRoomLeft(4))
            return false;
        list.insert(0, QString(Rows::ConfigHeader));
        list.insert(1, TitleRow);
        list.insert(2, row);
        list.insert(3, QString());
        list.setSelected(2, true);
        return true;
    }
    const bool withTitle = firstRow || list.count() < 2;
    if (!model().RowRoomLeft(withTitle ? 2 : 1))
        return false;
    // The position is searched anew on each call. With "Main Program" at 6 and the empty row at 5,
    // the title goes to 5 and pushes "Main Program" to 7, so the row then lands at 6, right below
    // its title. Without a main program, rows go to the end.
    const auto place = [&list](const QString& text) {
        const int main = list.findContaining(QLatin1String("Main Program"));
        const int at = main >= 0 ? qMax(0, main - 1) : list.count();
        list.insert(at, text);
        return at;
    };
    if (withTitle)
        place(TitleRow);
    list.setSelected(place(row), true);
    return true;
}

void frmProg2Let::btnDone_Click()
{
    ProgramState& s = state();
    // In modify mode the line in the box has not been added yet; this stores it and replaces the
    // opened row before the record is built.
    if (s.ModifyMode == -1)
        btnAdd_Click();
    btnCancel_->show();
    QStringList details;
    // Starts at 1 to pass over the title, which is given to the record separately.
    for (int i = 1; i < myList_->count(); ++i)
        details.append(myList_->item(i)->text());
    DoneStatement done;
    // Configuration rows belong to no program layer and carry -1 in its place.
    done.record = StatementRecord(TitleRow, details, configurationChosen() ? qint16(-1) : s.CurLayer);
    done.rows = QStringList{TitleRow} + details;
    done.formName = FormName;
    // Set before the hand-over, so that an unload during it does not treat the statement as
    // abandoned.
    finished_ = true;
    finishStatement(done, DoneOption::RowsPlaced | DoneOption::RebuildAfterPlacement);
}
