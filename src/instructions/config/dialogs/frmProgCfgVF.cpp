/*
 * Declares or deallocates variables and arrays, with an optional digit format, as one statement of
 * a title row and up to two name rows. Two like-built frames each yield an optional part; DONE
 * joins the parts into a statement, checks it, places the rows and only then commits the names to
 * the program state. Loading runs the other way and finds the statement's rows around the selected
 * one. The operation must be chosen before the names are filled in, because choosing Deallocate
 * clears them.
 */
#include "instructions/config/dialogs/frmProgCfgVF.h"

#include "core/platform/MessageBox.h"
#include "core/shell/ControlNames.h"
#include "core/shell/WindowRegistry.h"
#include "core/text/NumberValue.h"
#include "core/text/Strings.h"
#include "instructions/common/ValueBox.h"
#include "instructions/config/VariableRows.h"
#include "instructions/config/dialogs/DigitFormatBoxes.h"
#include "program/model/ProgramModel.h"
#include "program/model/RowGrammar.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

using namespace VariableArray;
using W = QLatin1String;

namespace {

const QString MessageTitle = QStringLiteral("Variable and Array - Message");

QString CannotBeVariable(const QString& name)
{
    return name + W(" cannot be a variable name. Please specify a different name !!!");
}

QString NotLegal(const QString& name)
{
    return name + W(" is not a legal name. Please specify a different name !!!");
}

QString ExistsAlready(const QString& name)
{
    return name + W(" exists already. Please specify a different name !!!");
}

}  // namespace

frmProgCfgVF::frmProgCfgVF(ProgramModel& model)
    : ConfigDialog(QStringLiteral("frmProgCfgVF"), QStringLiteral("Variable and Array"), {6456, 5280}, MessageTitle,
                   model)
{
    buildFrame(variables_, false, {120, 60, 6135, 1575});
    buildFrame(arrays_, true, {120, 1680, 6135, 1575});
    auto* formatFrame = addFrame(QStringLiteral("Frame3"), QStringLiteral(" Variable/Array Format "), {120, 3300, 3975, 1335});
    format_ = addDigitFormat(
        formatFrame,
        {{120, 300, 2655, 255}, {2880, 270, 615, 315}, {120, 660, 2655, 255}, {2880, 630, 615, 315},
         {240, 1000, 1215, 255}, {1680, 1000, 1575, 255}},
        {QStringLiteral("Number of digits of integer our of range [-8-10] !!!"),
         QStringLiteral("Number of digits of fraction out of range [0-4] !!!")});
    addSectionOption(QStringLiteral("Frame4"), {4200, 3300, 2055, 1335}, {240, 300, 1575, 255}, {0, 420}, false);
    addDoneButton(QStringLiteral("btnDone"), QStringLiteral("DO&NE"), 120, 4740, 1335, 375);
    addCancelButton(QStringLiteral("btnCancel"), QStringLiteral("&CANCEL"), 1620, 4740, 1335, 375);
    addHelpButton(3120, 4740, 1335, 375);

    // In View Code the lists of existing names stay empty.
    if (state().ViewCodeMode != -1) {
        // Registry order: each entry is added at the end.
        for (const QString& name : Entries(state().DeclaredVars))
            variables_.list->addItem(name);
        for (const QString& entry : Entries(state().DeclaredArrays))
            arrays_.list->addItem(entry);
    }
    variables_.names->setFocus();
}

// Serves both halves of the dialog. The handlers keep a reference to the frame, so it has to be a
// member that lives as long as the dialog.
void frmProgCfgVF::buildFrame(Frame& frame, bool arrays, QRect twips)
{
    auto* box = addFrame(arrays ? QStringLiteral("Frame2") : QStringLiteral("Frame1"), arrays ? QStringLiteral(" Array ") : QStringLiteral(" Variable "), {twips.x(), twips.y(), twips.width(), twips.height()});
    frame.nameLabel = addLabel(arrays ? QStringLiteral("aNameLbl") : QStringLiteral("namLbl"),
                               arrays ? QStringLiteral("Name1[# of elements], Name2[#], ...")
                                      : QStringLiteral("Name1, Name2, ..., NameN"),
                               120, 240, 3735, 255, box);
    frame.names = new QLineEdit(box);
    frame.names->setObjectName(arrays ? QStringLiteral("txtAname") : QStringLiteral("txtVname"));
    PlaceTwips(frame.names, 120, 540, 3735, 315);
    frame.nameLabel->setBuddy(frame.names);
    QLineEdit* names = frame.names;
    connect(names, &QLineEdit::textEdited, this, [names](const QString& text) {
        const QString upper = Basic::UCase(text);
        if (upper == text)
            return;
        // setText moves the caret to the end, so it is put back for typing in the middle of a
        // name. textEdited is not emitted by setText, so this does not call itself.
        const int caret = names->cursorPosition();
        names->setText(upper);
        names->setCursorPosition(caret);
    });
    frame.listLabel = addLabel(arrays ? QStringLiteral("aListLbl") : QStringLiteral("listLbl"),
                               arrays ? QStringLiteral("Existing Array(s)") : QStringLiteral("Existing Variable(s)"),
                               120, 960, 1695, 255, box);
    frame.list = new QComboBox(box);
    frame.list->setObjectName(arrays ? QStringLiteral("arrList") : QStringLiteral("varList"));
    frame.list->setPlaceholderText(QStringLiteral("None"));
    PlaceTwips(frame.list, 1920, 930, 1935, 315);
    frame.listLabel->setBuddy(frame.list);
    // activated reports the user's choice even when the same entry is picked again, and stays
    // silent when the list is filled from code.
    connect(frame.list, &QComboBox::activated, this,
            [this, &frame, arrays](int index) { list_Click(frame, arrays, index); });
    // option_Click casts the button's index to Operation, so this order must follow the enum.
    const char* const captions[] = {"Declare", "Deallocate", "Deallocate All"};
    for (int i = 0; i < 3; ++i) {
        auto* option = new QRadioButton(QLatin1String(captions[i]), box);
        option->setObjectName(IndexedName(arrays ? W("arrOpt") : W("varOpt"), i));
        PlaceTwips(option, 4080, 240 + i * 420, 1935, 315);
        connect(option, &QRadioButton::clicked, this, [this, &frame, i] { option_Click(frame, i); });
        frame.options[std::size_t(i)] = option;
    }
    // setChecked emits no clicked signal, so option_Click does not run and the operation keeps its
    // initial value.
    frame.options[0]->setChecked(true);
}

// Deallocate All needs no names, so the name box and list are disabled for it.
void frmProgCfgVF::option_Click(Frame& frame, int index)
{
    frame.operation = Operation(index);
    const bool names = index != DeallocateAll;
    frame.nameLabel->setEnabled(names);
    frame.names->setEnabled(names);
    frame.listLabel->setEnabled(names);
    frame.list->setEnabled(names);
    // Names typed for a declaration must not end up in a deallocation, and list_Click appends to
    // whatever is in the box.
    if (index == Deallocate)
        frame.names->clear();
}

// The list only feeds a deallocation; under the other operations a pick changes nothing. Array
// entries carry their size, which is removed first, and an entry that cannot be read is reported
// and not added.
void frmProgCfgVF::list_Click(Frame& frame, bool arrays, int index)
{
    if (frame.operation != Deallocate || index < 0)
        return;
    QString name = frame.list->itemText(index);
    if (arrays) {
        const std::optional<QString> bare = arrName(name);
        if (!bare) {
            if (state().ViewCodeMode != -1)
                message(QStringLiteral("Unreadable array definition: ") + name);
            return;
        }
        name = *bare;
    }
    const QString box = frame.names->text();
    // Picks add up: with X1 in the box, choosing Y1 gives "X1, Y1".
    frame.names->setText(box.isEmpty() ? name : box + W(", ") + name);
}

// Called by the Data Record dialog before showing this one. The flag changes how DONE places the
// rows and treats the edit modes, and the unload setting makes closing keep those modes.
void frmProgCfgVF::openForRecordData()
{
    forRecordData_ = true;
    setUnloadKeeps(KeepEditModes);
}

// An empty result means this half takes no part in the statement. Deallocate All counts even with
// an empty name box.
std::optional<Part> frmProgCfgVF::part(const Frame& frame) const
{
    if (frame.names->text().isEmpty() && frame.operation != DeallocateAll)
        return std::nullopt;
    Part part;
    part.operation = frame.operation;
    if (frame.operation != DeallocateAll)
        part.names = Names(frame.names->text());
    return part;
}

// Returns the first refusal found, in the order variables, arrays, digit format. Nothing is
// changed here, so the dialog can stay open for a correction.
std::optional<QString> frmProgCfgVF::refusal(const Statement& statement) const
{
    const ProgramState& s = state();
    const bool modify = s.ModifyMode == -1;
    const QStringList programRows = model().list().rows();
    if (const std::optional<Part>& part = statement.variables) {
        if (part->operation != DeallocateAll && part->names.isEmpty())
            return CannotBeVariable(QString());
        for (const QString& name : part->names) {
            if (!IsVariableName(name))
                return CannotBeVariable(name);
            const bool registered = HasEntry(s.DeclaredVars, name);
            // While a statement is being modified its own names are already registered, so an
            // existing name is accepted then.
            if (part->operation == Declare && registered && !modify)
                return ExistsAlready(name);
            // When modifying, a name missing from the registry still passes if a program row
            // declares it, since the statement being edited may already have deallocated it.
            if (part->operation == Deallocate && !registered && !(modify && RowsDeclareVariable(programRows, name)))
                return name + W(" does not exist !!!");
        }
    }
    if (const std::optional<Part>& part = statement.arrays) {
        if (part->operation != DeallocateAll && part->names.isEmpty())
            return NotLegal(QString());
        for (qsizetype i = 0; i < part->names.size(); ++i) {
            const QString& name = part->names.at(i);
            // A declaration needs a name with its size, a deallocation the bare name, so the two
            // are checked by different rules.
            if (part->operation == Declare) {
                if (!IsArrayDeclaration(name))
                    return NotLegal(name);
                if (HasEntry(s.DeclaredArrays, name) && !modify)
                    return ExistsAlready(name);
                continue;
            }
            if (!IsVariableName(name))
                return NotLegal(name);
            if (!ArrayEntryNamed(s.DeclaredArrays, name) && !(modify && RowsDeclareArray(programRows, name))) {
                // The wording depends on the position. For "A, B", a missing A gives "Array A does
                // not exist !!!" and a missing B gives "B does not exist !!!".
                const bool last = i == part->names.size() - 1;
                return (last ? QString() : QStringLiteral("Array ")) + name + W(" does not exist !!!");
            }
        }
    }
    // The digits are checked only if the statement writes them.
    if (WritesFormat(statement))
        return format_->doneRefusal();
    return std::nullopt;
}

// Builds the record first, then places the rows, commits the names and finishes. View Code skips
// the checks, placement and commit and only shows the code.
void frmProgCfgVF::btnDone_Click()
{
    const bool viewCode = state().ViewCodeMode == -1;
    Statement statement;
    statement.configuration = configurationChosen();
    statement.integer = format_->integer();
    statement.fraction = format_->fraction();
    statement.hexadecimal = format_->hexadecimal();
    statement.declares = variables_.operation == Declare || arrays_.operation == Declare;
    statement.variables = part(variables_);
    statement.arrays = part(arrays_);
    if (!statement.variables && !statement.arrays) {
        MsgBox(QStringLiteral("No variable or array is defined !!!"));
        return;
    }
    if (!viewCode) {
        if (const std::optional<QString> refused = refusal(statement)) {
            message(*refused);
            return;
        }
    }

    const QString title = TitleRow(statement);
    // The title always comes first, then the variable row, then the array row, which is the order
    // LoadProgCfgVF expects. NumLines is therefore 2 or 3.
    QStringList rows = {title};
    DoneStatement done;
    done.record.InstType = Kind;
    done.record.StmtText = TitleText(statement);
    QString variableRow;
    QString arrayRow;
    if (statement.variables) {
        variableRow = VariableRow(*statement.variables);
        done.record.StmtText += variableRow;
        // The list row gets the indent text at its end; the statement text is stored without it.
        rows << variableRow + Rows::Indent;
    }
    if (statement.arrays) {
        arrayRow = ArrayRow(*statement.arrays);
        done.record.StmtText += arrayRow;
        rows << arrayRow + Rows::Indent;
    }
    done.record.NumLines = qint16(rows.size());
    // View Code shows what is saved and downloaded: the code of the rebuild.
    done.record.CmdText = viewCode ? RebuildCode(title, FromRows(title, variableRow, arrayRow))
                                   : Code(statement, FormatText(statement));
    done.rows = rows;
    done.formName = objectName();

    if (viewCode) {
        finishConfig(done, DoneOption::RowsPlaced);
        return;
    }
    ProgramState& s = state();
    // Copied before placement, because the placement and the finishing below may change them.
    const std::array<qint16, 3> modes{s.ModifyMode, s.InsertMode, s.InsertPointSet};
    const RowsPlacement placed = PlaceVariableRows(model(), rows, statement.configuration, forRecordData_, MessageTitle);
    if (placed == RowsPlacement::Refused)
        return;
    // The names are registered only after the rows stand in the list, so a refused placement
    // leaves the registry as it was.
    if (placed == RowsPlacement::Placed)
        Commit(s, statement);
    // When opened for a data record, the declaration is finished as if no edit were under way. The
    // saved modes are then put back for the record the user was working on.
    if (forRecordData_)
        s.ModifyMode = s.InsertMode = s.InsertPointSet = 0;
    finishConfig(done, DoneOption::RowsPlaced);
    if (forRecordData_) {
        s.ModifyMode = modes[0];
        s.InsertMode = modes[1];
        s.InsertPointSet = modes[2];
    }
    // The Data Record dialog fills its array list only when it is created, so it has to be opened
    // again to offer a new array.
    if (QWidget* recordData = FindLoadedWindow(QStringLiteral("frmProgCfgRC")))
        recordData->close();
}

// Takes a row of either kind and ignores a part it does not hold. Checking a button from code does
// not emit clicked, so option_Click is called directly to set the operation and the enabled state.
void frmProgCfgVF::chooseOperations(const QString& row)
{
    const std::optional<Part> variable = VariablePartOf(row);
    const std::optional<Part> array = ArrayPartOf(row);
    if (variable) {
        variables_.options[std::size_t(variable->operation)]->setChecked(true);
        option_Click(variables_, variable->operation);
    }
    if (array) {
        arrays_.options[std::size_t(array->operation)]->setChecked(true);
        option_Click(arrays_, array->operation);
    }
}

// A title without "Confi" fixes the section and disables the digits. Otherwise the first section
// option is checked and the second disabled, and the digits are read from the title if it has any.
void frmProgCfgVF::loadTitle(const QString& title)
{
    if (!title.contains(W("Confi"))) {
        lockSection(title);
        format_->setEnabled(false);
        return;
    }
    btnLoc()[0]->setChecked(true);
    btnLoc()[1]->setEnabled(false);
    const qsizetype at = title.indexOf(W("Format "));
    if (at < 0)
        return;
    // Skips the seven characters of "Format ". From "Format 8.4." the integer is the text up to
    // the first dot, 8, and the fraction the text up to the second, 4. Without a dot the fraction
    // is 0.
    const qsizetype from = at + 7;
    const qsizetype dot = title.indexOf(u'.', from);
    const QString integer = Basic::Trim(title.mid(from, dot < 0 ? -1 : dot - from));
    QString fraction = QStringLiteral("0");
    if (dot >= 0) {
        const qsizetype next = title.indexOf(u'.', dot + 1);
        fraction = QString::number(qint64(Basic::Val(Basic::Trim(title.mid(dot + 1, next < 0 ? -1 : next - dot - 1)))));
    }
    format_->integerBox()->setText(integer);
    format_->fractionBox()->setText(fraction);
}

// Rows without the "(s) - " mark hold no name list, and the box is left as it is.
void frmProgCfgVF::loadVariableNames(const QString& row)
{
    if (row.contains(W("(s) - ")))
        variables_.names->setText(RowNamesText(row));
}

// Two spellings of the mark are accepted, with and without a space before the dash. With
// keepArrayBox the box is disabled and the row is not read.
void frmProgCfgVF::loadArrayNames(const QString& row, bool keepArrayBox)
{
    arrays_.names->setEnabled(!keepArrayBox);
    if (!keepArrayBox && (row.contains(W("(s) - ")) || row.contains(W("(s)- "))))
        arrays_.names->setText(RowNamesText(row));
}

// The row text passed in is not used; the rows are read from the list at LinNum, since the whole
// statement is needed.
void LoadProgCfgVF(ProgramModel& model, const QString&, qint16 LinNum)
{
    const ProgramList& list = model.list();
    const QString selected = list.text(LinNum);
    const bool variableRow = VariablePartOf(selected).has_value();
    QString title;
    QString variables;
    QString arrays;
    if (variableRow) {
        variables = selected;
        title = list.text(LinNum - 1);
        arrays = list.text(LinNum + 1);
    } else {
        arrays = selected;
        // An array row may follow a variable row or the title directly. With the array in row 12
        // and a variable row in 11, the title is row 10; otherwise it is row 11.
        const QString above = list.text(LinNum - 1);
        if (VariablePartOf(above)) {
            variables = above;
            title = list.text(LinNum - 2);
        } else {
            title = above;
        }
    }
    ReopenDialog<frmProgCfgVF>(model, [&](frmProgCfgVF& dialog) {
        // The operations come first: a Deallocate chosen after the names were loaded would clear
        // them, and loadArrayNames has the last word on whether the array box is enabled.
        dialog.chooseOperations(variables);
        dialog.chooseOperations(arrays);
        dialog.loadTitle(title);
        dialog.loadVariableNames(variables);
        dialog.loadArrayNames(arrays, selected.contains(W("Declare variable(s)")));
    });
}
