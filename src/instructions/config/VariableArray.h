#pragma once
// The variable and array statement (kind 12): declares and deallocates
// controller variables and arrays and, in the configuration section, sets
// the variable display format. A title row and up to two detail rows, a
// variable row and an array row. The family keeps the two name registries
// DeclaredVars and DeclaredArrays of ProgramState (",A,B", ",X[10],Y[5]").
#include <QString>
#include <QStringList>

#include <optional>

class ProgramModel;
struct ProgramState;

namespace VariableArray {

inline constexpr qint16 Kind = 12;

// The operations of the " Variable " and " Array " frames, by option index.
enum Operation { Declare = 0, Deallocate = 1, DeallocateAll = 2 };

// Every blank removed, then every trailing "," cut.
QString trimSpc(const QString& buffer);
// The name of an array declaration, the text before its "["; nothing when
// the text has no "[" with a "]" after it.
std::optional<QString> arrName(const QString& buffer);
// A box split at its commas, each piece trimmed, empty pieces skipped.
QStringList Names(const QString& box);

// The canonical forms a typed name must have: a variable name is a letter,
// then letters or digits, at most 8 characters; an array declaration such a
// name and "[n]", n a whole number from 1 to 8000.
bool IsVariableName(const QString& name);
bool IsArrayDeclaration(const QString& declaration);

// The registries: entries of ",A,B" in order.
QStringList Entries(const QString& registry);
bool HasEntry(const QString& registry, const QString& entry);
// The entry whose name before "[" is `name`.
std::optional<QString> ArrayEntryNamed(const QString& registry, const QString& name);
void Register(QString& registry, const QString& entry);
void Release(QString& registry, const QString& entry);

// One frame's part of a statement.
struct Part {
    Operation operation = Declare;
    QStringList names;  // declarations for declared arrays
};

struct Statement {
    bool configuration = true;
    QString integer;     // the format boxes as they stand
    QString fraction;
    bool hexadecimal = false;
    // "Declare" chosen in either frame (DONE), or a declaring row (rebuild):
    // a configuration statement then sets the format.
    bool declares = false;
    std::optional<Part> variables;
    std::optional<Part> arrays;
};

// Whether the statement's title and code carry the format.
bool WritesFormat(const Statement& statement);
QString TitleRow(const Statement& statement);
QString TitleText(const Statement& statement);
// The detail rows without the blanks the list gives them.
QString VariableRow(const Part& part);
QString ArrayRow(const Part& part);
QString Code(const Statement& statement, const QString& format);
// The format as DONE writes it: "10.4", "-5.4" for a hexadecimal one.
QString FormatText(const Statement& statement);

// The names of a detail row as it holds them: after "(s) - " (or "(s)- ")
// up to the next ".", trimmed; and the same split into names.
QString RowNamesText(const QString& row);
QStringList RowNames(const QString& row);
// The part a row names, if any (variable or array phrases).
std::optional<Part> VariablePartOf(const QString& row);
std::optional<Part> ArrayPartOf(const QString& row);

// The statement its rows give (title, then the variable and array rows
// found), and the format number its title carries: the code of the rebuild
// writes that number in its shortest form ("Format 10.0." gives "%VF 10").
Statement FromRows(const QString& title, const QString& variableRow, const QString& arrayRow);
QString RebuildCode(const QString& title, const Statement& statement);

// The registry work of a placed statement.
void Commit(ProgramState& state, const Statement& statement);

// Whether any row of the program declares the variable or the array `name`.
bool RowsDeclareVariable(const QStringList& rows, const QString& name);
bool RowsDeclareArray(const QStringList& rows, const QString& name);

}  // namespace VariableArray

void UpdateProgCfgVF(ProgramModel& model, qint16 LinNum);
