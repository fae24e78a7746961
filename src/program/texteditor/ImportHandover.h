#pragma once
// Code from the text file editor into the program: the module hand-over
// (kind 0, its code in ModCodeTable) and the program hand-over (kind 555, in
// PrgCodeTable), each placing one "#Import ..." row with Addtolist: before
// the insertion row, in place of the row being modified, or at the end. And
// the way back: what the editor shows when an import row is reopened.
//
// Entry i of a code table belongs to the i-th import row of its kind in list
// order, commented-out import rows included; a hand-over keeps it so.
#include "program/editor/ImportClip.h"
#include "program/model/ProgramModel.h"

#include <QString>
#include <optional>

enum class HandoverResult {
    Nothing,      // an empty text: nothing added
    NameRefused,  // the name may not stand in a row; said so, nothing changed
    Refused,      // the placement refused the statement (and said so); the tables are as before
    Placed,
};

// The import row's text: "#Import module - " + name + ".mod." ("." alone when
// the name holds ".mod" in any letter case), or "#Import prg - " + name + ".prg.".
QString ModuleImportRow(const QString& name);
QString ProgramImportRow(const QString& name);

// frmEditor.MnuLoadtoprogram_Click: `T` is the editor's text in upper case,
// `N` the name box.
HandoverResult ModuleHandover(ProgramModel& model, const QString& T, const QString& N);

// frmEditor.Comexport_Click: `T` as above; in modify mode the row takes `N`
// (the reopened name, with its ".prg"), otherwise the name part of
// `readPath`, the file the editor read.
HandoverResult ProgramHandover(ProgramModel& model, const QString& T, const QString& N, const QString& readPath);

// What frmProg.LoadEditor / LoadEditor_prg give the editor for the import row
// `Temp` at SelectedRow, after rebuilding the table so that the row's entry
// is known. A name or label left unset keeps the editor's own.
struct ReopenedImport {
    std::optional<QString> name;   // the file name with its extension
    std::optional<QString> label;
    QString code;                  // the row's code without its "%"
};
ReopenedImport ReopenImport(ProgramModel& model, const QString& Temp, ImportTable table);
