#pragma once
// The program window's Import menu and the reopening of an import row: each
// brings a file's code, or the row's code, into the text file editor, whose
// DONE hands it to the program.

#include "program/model/ProgramModel.h"

// "&Import" > "&Import module" (the program window's "module_Click").
void ImportModule();
// "&Import" > "Import Program" ("mnuimpprog_Click").
void ImportProgram();

// frmProg.LoadEditor and frmProg.LoadEditor_prg, the loaders of kinds 0 and 555.
void LoadEditor(ProgramModel& model, const QString& Temp, qint16 LinNum);
void LoadEditor_prg(ProgramModel& model, const QString& Temp, qint16 LinNum);
