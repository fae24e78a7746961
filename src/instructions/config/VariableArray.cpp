/*
 * Converts variable and array statements between dialog parts, program rows and controller code,
 * and keeps the comma-separated registries of declared names. A statement has a title and up to
 * two parts, each of which declares, deallocates or deallocates all. Going out, TitleRow,
 * VariableRow, ArrayRow and Code write the parts; coming back, FromRows recognises the same
 * phrases and RebuildCode makes the code. The row phrases are thus a format shared by writer and
 * reader and must change together. Commit applies a whole statement to the registries, while the
 * rebuild adds only declarations.
 */
#include "instructions/config/VariableArray.h"

#include "core/text/NumberText.h"
#include "core/text/NumberValue.h"
#include "core/text/Strings.h"
#include "core/text/WordSearch.h"
#include "program/model/ProgramModel.h"
#include "program/model/UpdaterSupport.h"

#include <QRegularExpression>

using W = QLatin1String;

namespace VariableArray {

namespace {

const QRegularExpression& NamePattern()
{
    // One letter and up to seven letters or digits, so a name has at most eight characters.
    static const QRegularExpression pattern(QStringLiteral("^[A-Za-z][A-Za-z0-9]{0,7}$"));
    return pattern;
}

}  // namespace

QString trimSpc(const QString& buffer)
{
    // Blanks go everywhere, not just at the ends, and before the commas are dropped, so "A B , ,"
    // becomes "AB".
    QString text = QString(buffer).remove(u' ');
    while (text.endsWith(u','))
        text.chop(1);
    return text;
}

std::optional<QString> arrName(const QString& buffer)
{
    const qsizetype open = buffer.indexOf(u'[');
    // The "]" must follow the "[". "TAB[10]" gives "TAB", while a bare "TAB" gives nothing;
    // callers then fall back to the whole text.
    if (open < 0 || buffer.indexOf(u']', open) < 0)
        return std::nullopt;
    return buffer.left(open);
}

QStringList Names(const QString& box)
{
    QStringList names;
    // Empty pieces disappear, so "A, ,B" gives two names and not three.
    for (const QString& piece : box.split(u','))
        if (const QString name = trimSpc(piece); !name.isEmpty())
            names << name;
    return names;
}

bool IsVariableName(const QString& name)
{
    return NamePattern().match(name).hasMatch();
}

bool IsArrayDeclaration(const QString& declaration)
{
    // No blanks are allowed and the size has one to four digits. The range check below then leaves
    // 1 to 8000: "TAB[0]" and "TAB[8001]" are refused.
    static const QRegularExpression pattern(QStringLiteral("^([A-Za-z][A-Za-z0-9]{0,7})\\[([0-9]{1,4})\\]$"));
    const QRegularExpressionMatch match = pattern.match(declaration);
    if (!match.hasMatch())
        return false;
    const int count = match.captured(2).toInt();
    return count >= 1 && count <= 8000;
}

QStringList Entries(const QString& registry)
{
    QStringList entries = registry.split(u',');
    // Each registry entry is written with a comma before it, so splitting ",A,B" yields an empty
    // first piece that has to go.
    entries.removeAll(QString());
    return entries;
}

bool HasEntry(const QString& registry, const QString& entry)
{
    // Whole entries are compared; a plain text search would find "A" inside "AB".
    return Entries(registry).contains(entry);
}

// Finds an array by its name alone, for callers that do not know the size: "TAB" finds "TAB[10]".
// The first match is returned with its size, the form Release needs.
std::optional<QString> ArrayEntryNamed(const QString& registry, const QString& name)
{
    for (const QString& entry : Entries(registry))
        if (arrName(entry).value_or(entry) == name)
            return entry;
    return std::nullopt;
}

void Register(QString& registry, const QString& entry)
{
    // An entry already present is not added again. For arrays the size is part of the comparison.
    if (!HasEntry(registry, entry))
        registry += u',' + entry;
}

void Release(QString& registry, const QString& entry)
{
    QStringList entries = Entries(registry);
    if (!entries.removeOne(entry))
        return;
    // The registry is written anew with a comma before each entry, so removing B from ",A,B,C"
    // leaves ",A,C". An unknown entry leaves the text untouched.
    registry.clear();
    for (const QString& kept : entries)
        registry += u',' + kept;
}

// Ties the format in the title to the %VF command: both appear only when a configuration statement
// declares something.
bool WritesFormat(const Statement& statement)
{
    return statement.configuration && statement.declares;
}

QString FormatText(const Statement& statement)
{
    // Hexadecimal is marked by a leading minus, so the parts 8 and 4 give "-8.4".
    return (statement.hexadecimal ? QStringLiteral("-") : QString()) + statement.integer + u'.' + statement.fraction;
}

QString TitleRow(const Statement& statement)
{
    if (!statement.configuration)
        return QStringLiteral("#Variable and Array.");
    if (WritesFormat(statement))
        return W("#Configure Variable and Array, Format ") + FormatText(statement) + u'.';
    return QStringLiteral("#Configure Variable and Array.");
}

// Differs from TitleRow only for a configuration statement that declares nothing.
QString TitleText(const Statement& statement)
{
    if (statement.configuration && !WritesFormat(statement))
        return QStringLiteral("#Configure Variable and Array Configuration.");
    return TitleRow(statement);
}

namespace {

// The phrases of a detail row by operation; NAMES and "." follow the first two.
QString DetailRow(const Part& part, const char* const (&phrases)[3])
{
    // The operation is used as an index, so its values must follow the phrase order: declare,
    // deallocate, deallocate all.
    const QString phrase = QLatin1String(phrases[part.operation]);
    if (part.operation == DeallocateAll)
        return phrase;
    return phrase + part.names.join(u',') + u'.';
}

}  // namespace

QString VariableRow(const Part& part)
{
    static const char* const phrases[3] = {"~ Declare variable(s) - ", "~ Deallocate variable(s) - ",
                                           "~ Deallocate all variables."};
    return DetailRow(part, phrases);
}

QString ArrayRow(const Part& part)
{
    // No blank before the "-" of a deallocation.
    static const char* const phrases[3] = {"~ Declare array(s) - ", "~ Deallocate array(s)- ",
                                           "~ Deallocate all arrays."};
    return DetailRow(part, phrases);
}

// The code opens with "%", either as part of %VF or alone, and each part then adds its own command
// after a backslash. The variable part always precedes the array part. The format is passed in as
// text because a rebuild reads it from the title instead of from the statement's fields.
QString Code(const Statement& statement, const QString& format)
{
    QString code = WritesFormat(statement) ? W("%VF ") + format + W("\r\n")
                                                                       : QStringLiteral("%");
    if (const std::optional<Part>& part = statement.variables) {
        switch (part->operation) {
        case Declare:
            // One backslash opens the whole group of declarations. Each name then gets its own
            // line and starts at zero: A and B give "\A=0" followed by "B=0".
            code += u'\\';
            for (const QString& name : part->names)
                code += name + W("=0\r\n");
            break;
        case Deallocate:
            code += W("\\DA ") + part->names.join(u',') + W("\r\n");
            break;
        case DeallocateAll:
            code += W("\\DA *\r\n");
            break;
        }
    }
    if (const std::optional<Part>& part = statement.arrays) {
        switch (part->operation) {
        case Declare:
            code += W("\\DM ") + part->names.join(u',') + W("\r\n");
            break;
        case Deallocate: {
            QStringList names;
            // Array names carry no size in a deallocation, so "[0]" is added to mark them as
            // arrays: "TAB" becomes "TAB[0]".
            for (const QString& name : part->names)
                names << name + W("[0]");
            code += W("\\DA ") + names.join(u',') + W("\r\n");
            break;
        }
        case DeallocateAll:
            code += W("\\DA *[0]\r\n");
            break;
        }
    }
    return code;
}

QString RowNamesText(const QString& row)
{
    // The array deallocation phrase lacks the blank before its "-", so a second search with a skip
    // of five instead of six is needed. Without it such a row would give no names.
    qsizetype at = WordSearch::Find(row, W("(s) - "));
    qsizetype skip = 6;
    if (at < 0) {
        at = WordSearch::Find(row, W("(s)- "));
        skip = 5;
    }
    if (at < 0)
        return QString();
    const qsizetype from = at + skip;
    // The names end at the first point after the phrase, or at the row's end when there is none.
    const qsizetype dot = row.indexOf(u'.', from);
    return Basic::Trim(row.mid(from, dot < 0 ? -1 : dot - from));
}

QStringList RowNames(const QString& row)
{
    return Names(RowNamesText(row));
}

// Recognises a row by its phrase and returns nothing for other rows, which is also how the rebuild
// decides whether the row belongs to the statement.
std::optional<Part> VariablePartOf(const QString& row)
{
    if (WordSearch::Holds(row, W("Declare variable(s)")))
        return Part{Declare, RowNames(row)};
    if (WordSearch::Holds(row, W("Deallocate variable(s)")))
        return Part{Deallocate, RowNames(row)};
    if (WordSearch::Holds(row, W("Deallocate all variables")))
        return Part{DeallocateAll, {}};
    return std::nullopt;
}

std::optional<Part> ArrayPartOf(const QString& row)
{
    if (WordSearch::Holds(row, W("Declare array(s)")))
        return Part{Declare, RowNames(row)};
    if (WordSearch::Holds(row, W("Deallocate array(s)")))
        return Part{Deallocate, RowNames(row)};
    if (WordSearch::Holds(row, W("Deallocate all arrays")))
        return Part{DeallocateAll, {}};
    return std::nullopt;
}

void Commit(ProgramState& state, const Statement& statement)
{
    if (const std::optional<Part>& part = statement.variables) {
        // Deallocating all empties the registry first; any names in the part then have nothing
        // left to release.
        if (part->operation == DeallocateAll)
            state.DeclaredVars.clear();
        for (const QString& name : part->names) {
            if (part->operation == Declare)
                Register(state.DeclaredVars, name);
            else
                Release(state.DeclaredVars, name);
        }
    }
    if (const std::optional<Part>& part = statement.arrays) {
        if (part->operation == DeallocateAll)
            state.DeclaredArrays.clear();
        for (const QString& name : part->names) {
            if (part->operation == Declare)
                Register(state.DeclaredArrays, name);
            else if (const std::optional<QString> entry = ArrayEntryNamed(state.DeclaredArrays, name))
                Release(state.DeclaredArrays, *entry);
        }
    }
}

// Leaves the format fields unset; RebuildCode takes the format from the title text.
Statement FromRows(const QString& title, const QString& variableRow, const QString& arrayRow)
{
    Statement statement;
    statement.configuration = WordSearch::Holds(title, W("Confi"));
    statement.variables = VariablePartOf(variableRow);
    statement.arrays = ArrayPartOf(arrayRow);
    statement.declares = (statement.variables && statement.variables->operation == Declare)
        || (statement.arrays && statement.arrays->operation == Declare);
    return statement;
}

QString RebuildCode(const QString& title, const Statement& statement)
{
    double format = 0;
    if (statement.configuration && WordSearch::Holds(title, W("Format ")))
        format = Basic::LeadingNumber(title.mid(WordSearch::Find(title, W("Format ")) + 7));
    return Code(statement, Basic::DoubleText(format));
}

bool RowsDeclareVariable(const QStringList& rows, const QString& name)
{
    // Only declaring rows are looked at, so a deallocation in another row does not change the
    // answer.
    for (const QString& row : rows)
        if (WordSearch::Holds(row, W("Declare variable(s)")) && RowNames(row).contains(name))
            return true;
    return false;
}

bool RowsDeclareArray(const QStringList& rows, const QString& name)
{
    for (const QString& row : rows) {
        if (!WordSearch::Holds(row, W("Declare array(s)")))
            continue;
        for (const QString& declaration : RowNames(row))
            if (arrName(declaration).value_or(declaration) == name)
                return true;
    }
    return false;
}

}  // namespace VariableArray

void UpdateProgCfgVF(ProgramModel& model, qint16 LinNum)
{
    using namespace VariableArray;
    ProgramState& s = model.state();
    const ProgramList& list = model.list();
    const QString title = list.text(LinNum);
    ProgStatement record;
    record.InstType = Kind;
    record.NumLines = 1;
    record.StmtText = title;

    // The variable row comes first; the array row after it, or right after
    // the title when there is no variable row.
    const QString next = list.text(LinNum + 1);
    QString variableRow;
    // The row where the array part is expected. With the title at row 10 it is 11, or 12 once a
    // variable row has been taken at 11.
    int candidate = LinNum + 1;
    if (VariablePartOf(next)) {
        variableRow = next;
        record.StmtText += next;
        ++record.NumLines;
        candidate = LinNum + 2;
    }
    s.CurLinNum = qint16(candidate);
    QString arrayRow = list.text(candidate);
    if (ArrayPartOf(arrayRow)) {
        record.StmtText += arrayRow;
        ++record.NumLines;
    } else {
        // This row belongs to something else, so it is emptied to keep it out of the statement and
        // its text.
        arrayRow.clear();
    }
    const Statement statement = FromRows(title, variableRow, arrayRow);
    // Configuration statements go under layer -1, others under the layer being read.
    record.Layer = statement.configuration ? qint16(-1) : s.CurLayer;

    // A commented-out statement, or one at row 0, gets no code and declares nothing.
    if (LinNum != 0 && !isCommentedOut(title)) {
        record.CmdText = RebuildCode(title, statement);
        // Only declarations reach the registries here; unlike Commit, a rebuilt deallocation
        // leaves them as they are.
        if (statement.variables && statement.variables->operation == Declare)
            for (const QString& name : statement.variables->names)
                Register(s.DeclaredVars, name);
        if (statement.arrays && statement.arrays->operation == Declare)
            for (const QString& declaration : statement.arrays->names)
                Register(s.DeclaredArrays, declaration);
    }
    // NumLines counts the title, so a title at 10 with both parts ends at 10 + 3 - 1 = 12.
    StoreStatement(s, record, LinNum, LinNum + record.NumLines - 1);
}
