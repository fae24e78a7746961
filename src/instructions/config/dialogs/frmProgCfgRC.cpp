/*
 * Builds a recording statement row by row and keeps the visible listing, the number counter and
 * the stack of placed rows in step. ADD checks the array name against a cached copy of the source,
 * places the row and only then updates all three; UNDO pops the stack and reverses them. DONE
 * either rewrites the one reopened row or closes a statement whose rows already stand in the list.
 * The source must be cached before a name is checked, which the constructor and each activation
 * see to.
 */
#include "instructions/config/dialogs/frmProgCfgRC.h"

#include "core/shell/ControlNames.h"
#include "core/shell/EditorHost.h"
#include "core/shell/WindowRegistry.h"
#include "core/state/AppState.h"
#include "core/text/Strings.h"
#include "instructions/config/RecordData.h"
#include "instructions/config/dialogs/frmProgCfgVF.h"
#include "program/model/ProgramModel.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>

using W = QLatin1String;

namespace {

const QString FormName = QStringLiteral("frmProgCfgRC");
const QString ChooseDeclaration =
    QStringLiteral("Choose [Configuration-Variable and Array] to define the array variable.");

QString NoDeclaration()
{
    return QStringLiteral("No array declaration in program !!!\r\n") + ChooseDeclaration;
}

QString NotDeclared(const QString& name)
{
    return name + W(" is NOT in array declaration !!!\r\n") + ChooseDeclaration;
}

// The rectangle is in twips, not pixels. The first item is selected, so a row can be built without
// the user touching the list.
QComboBox* AddList(QWidget* parent, const QString& name, const QStringList& items, QRect twips)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    box->addItems(items);
    box->setCurrentIndex(0);
    PlaceTwips(box, twips.x(), twips.y(), twips.width(), twips.height());
    return box;
}

}  // namespace

frmProgCfgRC::frmProgCfgRC(ProgramModel& model)
    : ConfigDialog(FormName, QStringLiteral("Data Record"), {7428, 3888}, QStringLiteral("Record Data - Message"),
                   model)
{
    // Every opening starts a statement of its own.
    state().LastMultiLineForm.clear();

    QLabel* typeLabel = addLabel(QStringLiteral("Label1(0)"), QStringLiteral("Data &Type:"), 120, 120, 2415, 255);
    dataType_ = AddList(this, QStringLiteral("dataType"), RecordData::DataTypeTexts(), {120, 390, 2415, 315});
    typeLabel->setBuddy(dataType_);

    QLabel* axisLabel = addLabel(QStringLiteral("Label1(2)"), QStringLiteral("A&xis:"), 2625, 120, 555, 255);
    axisList_ = AddList(this, QStringLiteral("axisList"), {"X", "Y", "Z", "W"}, {2625, 390, 555, 315});
    // Drops the axes the controller does not have, from the end: a MaxAxisIndex of 1 leaves X and
    // Y.
    while (axisList_->count() > App().MaxAxisIndex + 1)
        axisList_->removeItem(axisList_->count() - 1);
    axisLabel->setBuddy(axisList_);

    QLabel* arrayLabel = addLabel(QStringLiteral("Label1(3)"), QStringLiteral("&Array:"), 3270, 120, 1275, 255);
    CombArray_ = new QComboBox(this);
    CombArray_->setObjectName(QStringLiteral("CombArray"));
    CombArray_->setEditable(true);
    CombArray_->setInsertPolicy(QComboBox::NoInsert);
    // The name typed is the name checked: no completion to a listed one.
    CombArray_->setCompleter(nullptr);
    CombArray_->lineEdit()->setObjectName(QStringLiteral("CombArray"));
    PlaceTwips(CombArray_, 3270, 390, 1275, 315);
    arrayLabel->setBuddy(CombArray_);
    // Declared arrays only, by name; filling the box is no change the user made.
    CombArray_->addItems(RecordData::DeclaredArrayNames(model.list().rows()));
    // With no declared array the name stays empty, and nameRefusal reports it on ADD or DONE.
    CombArray_->setCurrentIndex(CombArray_->count() > 0 ? 0 : -1);
    // textEdited fires for typing only, so filling the box from code never starts the declaration
    // dialog.
    connect(CombArray_->lineEdit(), &QLineEdit::textEdited, this, &frmProgCfgRC::CombArray_Change);

    rateLabel_ = addLabel(QStringLiteral("Label1(1)"), QStringLiteral("Sampling &Rate:"), 4635, 120, 1185, 255);
    sRate_ = AddList(this, QStringLiteral("sRate"), RecordData::RateTexts(), {4635, 390, 1185, 315});
    rateLabel_->setBuddy(sRate_);

    QLabel* listLabel =
        addLabel(QStringLiteral("Label1(4)"), QStringLiteral("Data Record &Listing:"), 120, 840, 2295, 255);
    datalist_ = new QListWidget(this);
    datalist_->setObjectName(QStringLiteral("datalist"));
    PlaceTwips(datalist_, 120, 1110, 5700, 2175);
    listLabel->setBuddy(datalist_);

    btnAdd_ = NamedButton(QStringLiteral(" &ADD"), QStringLiteral("btnAdd"), this);
    PlaceTwips(btnAdd_, 6000, 390, 1215, 375);
    connect(btnAdd_, &QPushButton::clicked, this, &frmProgCfgRC::btnAdd_Click);
    btnRemove_ = NamedButton(QStringLiteral(" &UNDO"), QStringLiteral("btnRemove"), this);
    PlaceTwips(btnRemove_, 6000, 870, 1215, 375);
    connect(btnRemove_, &QPushButton::clicked, this, &frmProgCfgRC::btnRemove_Click);
    btnDone_ = addDoneButton(QStringLiteral("btnDone"), QStringLiteral("DO&NE"), 6000, 1350, 1215, 375);
    addCancelButton(QStringLiteral("btnCancel"), QStringLiteral("&CANCEL"), 6000, 1830, 1215, 375);

    // Below the visible window: the record number of a reopened row, and HELP.
    numlintext_ = new QLineEdit(this);
    numlintext_->setObjectName(QStringLiteral("numlintext"));
    PlaceTwips(numlintext_, 120, 3960, 735, 315);
    addHelpButton(6000, 3960, 1215, 375);
    txtName_ = new QLineEdit(this);
    txtName_->setObjectName(QStringLiteral("txtName"));
    txtName_->hide();
    // setText emits textChanged again; the second pass finds the text already in upper case and
    // returns, which ends the recursion.
    connect(txtName_, &QLineEdit::textChanged, this, [this](const QString& text) {
        const QString upper = Basic::UCase(text);
        if (upper == text)
            return;
        txtName_->setText(upper);
        if (state().ModifyMode != -1)
            txtName_->end(false);
    });

    readSource();
    sRate_->setFocus();
}

// Showing the code may change ProgSaved, so it is put back afterwards. If the editor or its text
// box is not found, the source stays empty and counts as having no declaration.
void frmProgCfgRC::readSource()
{
    ProgramState& s = state();
    const qint16 saved = s.ProgSaved;
    RunWindowAction(QStringLiteral("frmProg"), QStringLiteral("viewCode"));
    s.ProgSaved = saved;
    source_.clear();
    if (EditorHost* editor = Editor())
        if (auto* code = editor->EditorWindow()->findChild<QPlainTextEdit*>(QStringLiteral("progEdit")))
            source_ = code->toPlainText();
    // indexOf gives -1 without a match, so adding 1 makes 0 mean "none"; a source that starts with
    // DM gives 1.
    declaredAt_ = source_.indexOf(W("DM")) + 1;
}

void frmProgCfgRC::Form_Activate()
{
    if (sRate_->isEnabled())
        sRate_->setFocus();
    readSource();
}

// With no "DM" in the source, the first typed character leads to the declaration dialog. That
// dialog's DONE closes this one.
void frmProgCfgRC::CombArray_Change()
{
    if (declaredAt_ != 0)
        return;
    message(NoDeclaration());
    frmProgCfgVF* declare = frmProgCfgVF::Get(model());
    declare->openForRecordData();
    ShowInstructionDialog(declare);
}

// The handler on txtName_ runs within setText, so the text read back is already in upper case.
QString frmProgCfgRC::arrayName()
{
    txtName_->setText(CombArray_->currentText());
    return txtName_->text();
}

// The order matters for the message: an empty name first, then a source without declarations, then
// a name those declarations lack. An empty name always gets a refusal, which btnAdd_Click relies
// on when it dereferences the result.
std::optional<QString> frmProgCfgRC::nameRefusal(const QString& name) const
{
    if (name.isEmpty())
        return QStringLiteral("Please specify array name for data acquisition");
    if (declaredAt_ == 0)
        return NoDeclaration();
    if (!RecordData::SourceDimensions(source_, name))
        return NotDeclared(name);
    return std::nullopt;
}

void frmProgCfgRC::setRateEnabled(bool enabled)
{
    sRate_->setEnabled(enabled);
    rateLabel_->setEnabled(enabled);
}

void frmProgCfgRC::btnAdd_Click()
{
    const QString name = arrayName();
    if (refusing()) {
        if (name.isEmpty()) {
            message(*nameRefusal(name));
            return;
        }
        // The counter holds the next number, so 5 means four records are already in the listing.
        if (counter_ == 5) {
            message(QStringLiteral("Controller can only acquire maximum 4 data at a time !!!"));
            return;
        }
        if (const std::optional<QString> refused = nameRefusal(name)) {
            message(*refused);
            return;
        }
    }
    const bool first = datalist_->count() == 0;
    // The first record is number 1 although the counter still stands at 0; after it the counter is
    // 2.
    const int number = first ? 1 : counter_;
    const QString row = RecordData::DataRow(
        {QString::number(number), dataType_->currentText(), axisList_->currentText(), name, sRate_->currentText()});
    // In View Code nothing is placed and this keeps its row of -1. It is stacked all the same, so
    // that UNDO finds one entry for each listed record, and takeBack ignores it.
    Placed placed;
    if (state().ViewCodeMode != -1) {
        const std::optional<Placed> where = placeRow(row);
        // A row the program list refused is not recorded either: the listing
        // holds what the statement holds.
        if (!where)
            return;
        placed = *where;
        rowsAdded_ = true;
    }
    if (first) {
        datalist_->addItem(QString(RecordData::Title));
        // The records of a statement share one rate, so it is locked from the first record until
        // UNDO has removed the last.
        setRateEnabled(false);
    }
    datalist_->addItem(row);
    placed_ << placed;
    counter_ = number + 1;
}

// Finds the new rows by comparing the list before and after the call, because the call itself only
// reports success.
std::optional<frmProgCfgRC::Placed> frmProgCfgRC::placeRow(const QString& row)
{
    const QStringList before = model().list().rows();
    // The title goes in only before the first row of a statement.
    if (!model().AddMultLinToLis(QString(RecordData::Title), row, FormName))
        return std::nullopt;
    const QStringList& after = model().list().rows();
    const int added = int(after.size() - before.size());
    int at = 0;
    while (at < before.size() && before.at(at) == after.at(at))
        ++at;
    Placed placed;
    // The first difference is where the insertion begins. If rows 7 and 8 are new, at is 7 and
    // added is 2: the title is row 7 and the data row 8. With one new row the data row is at
    // itself.
    placed.row = added > 0 ? at + added - 1 : -1;
    placed.text = row;
    if (added == 2)
        placed.titleRow = at;
    return placed;
}

// Undoes the newest record only. A reopened row has nothing on the stack, so nothing happens for
// it.
void frmProgCfgRC::btnRemove_Click()
{
    if (placed_.isEmpty())
        return;
    const Placed last = placed_.takeLast();
    delete datalist_->takeItem(datalist_->count() - 1);
    takeBack(last);
    --counter_;
    // Only the title is left, so the dialog returns to its opening state: the next ADD writes a
    // new title and number 1, and the rate can be chosen again.
    if (datalist_->count() == 1) {
        datalist_->clear();
        counter_ = 0;
        setRateEnabled(true);
        state().LastMultiLineForm.clear();
    }
}

void frmProgCfgRC::takeBack(const Placed& placed)
{
    ProgramList& list = model().list();
    ProgramState& s = state();
    // Rows changed since they were placed are the user's now and stay.
    if (placed.row < 0 || list.text(placed.row) != placed.text)
        return;
    // The data row goes before its title: the title stands above it, so its index is still valid
    // afterwards.
    list.remove(placed.row);
    // The insertion row moves up with the list when the removed row stood at or above it.
    if (s.InsertMode == -1 && placed.row <= s.InsertRow)
        --s.InsertRow;
    if (placed.titleRow >= 0 && list.text(placed.titleRow) == RecordData::Title)
        list.remove(placed.titleRow);
}

// Outside modify mode the name boxes are not read at all, since ADD has already placed the rows.
// In modify mode the one reopened row is built anew here, under the number it was read with.
void frmProgCfgRC::btnDone_Click()
{
    ProgramState& s = state();
    const bool viewCode = s.ViewCodeMode == -1;
    if (s.ModifyMode == -1) {
        const QString name = arrayName();
        if (refusing()) {
            if (const std::optional<QString> refused = nameRefusal(name)) {
                message(*refused);
                return;
            }
        }
        const QString row = RecordData::DataRow({numlintext_->text(), dataType_->currentText(),
                                                 axisList_->currentText(), name, sRate_->currentText()});
        if (!viewCode && !model().AddMultLinToLis(QString(RecordData::Title), row, FormName))
            return;
    }
    DoneStatement done;
    done.record.InstType = RecordData::Kind;
    done.record.NumLines = 1;
    if (datalist_->count() > 0) {
        done.record.NumLines = 2;
        done.record.StmtText += datalist_->item(0)->text();
    }
    if (viewCode) {
        // What is shown is the code the rebuild made of the statement's rows.
        const ProgramList& list = model().list();
        // Walks up from the selected row to the nearest one starting with '#', the title, and
        // stops at row 0 at the latest. LineToStatement then gives the statement that owns that
        // row.
        int title = s.SelectedRow;
        while (title > 0 && !list.text(title).startsWith(u'#'))
            --title;
        const ProgStatement& record = s.ProgStatements.at(std::size_t(s.LineToStatement.at(std::size_t(title))));
        if (record.InstType == RecordData::Kind)
            done.record.CmdText = record.CmdText;
    }
    done.formName = FormName;
    // Set before finishing, so an unload that follows does not start the rebuild in Form_Unload as
    // well.
    finished_ = true;
    finishStatement(done, DoneOption::RowsPlaced | DoneOption::RebuildAfterPlacement);
}

void frmProgCfgRC::Form_Unload()
{
    // The rows already added stay in the list: their records are rebuilt so
    // that they are saved with the program.
    if (rowsAdded_ && !finished_)
        model().seleEdit();
}

// Fills only what was read, so the same method serves both row forms.
void frmProgCfgRC::showRead(const RecordData::ReadBack& read)
{
    // A part the row does not hold, or an item the list does not offer,
    // leaves the box at its load default.
    const auto choose = [](QComboBox* box, const std::optional<QString>& text) {
        const int index = text ? box->findText(*text, Qt::MatchExactly | Qt::MatchCaseSensitive) : -1;
        if (index >= 0)
            box->setCurrentIndex(index);
    };
    if (read.number)
        numlintext_->setText(*read.number);
    if (read.rateIndex)
        sRate_->setCurrentIndex(*read.rateIndex);
    choose(dataType_, read.type);
    choose(axisList_, read.axis);
    if (read.array) {
        // The array of the row may no longer be declared, so it is put at the top of the list and
        // selected rather than searched for.
        CombArray_->insertItem(0, *read.array);
        CombArray_->setCurrentIndex(0);
    }
}

// Only this row is being changed, so records can be neither added nor undone, and the rate shared
// with the other rows stays fixed.
void frmProgCfgRC::loadDataRow(const QString& row)
{
    btnAdd_->setEnabled(false);
    btnRemove_->setEnabled(false);
    setRateEnabled(false);
    showRead(RecordData::ReadDataRow(row));
}

void frmProgCfgRC::loadOlderRow(const QString& row)
{
    showRead(RecordData::ReadOlderRow(row));
    // Shown, not rewritten: ADD would put a current-form row in place of the
    // statement's one row, without its title.
    btnDone_->setEnabled(false);
    btnAdd_->setEnabled(false);
    btnRemove_->setEnabled(false);
}

void NewLoadProgCfgRC(ProgramModel& model, const QString& Temp)
{
    ReopenDialog<frmProgCfgRC>(model, [&](frmProgCfgRC& dialog) { dialog.loadDataRow(Temp); });
}

void LoadProgCfgRC(ProgramModel& model, const QString& Temp)
{
    ReopenDialog<frmProgCfgRC>(model, [&](frmProgCfgRC& dialog) { dialog.loadOlderRow(Temp); });
}
