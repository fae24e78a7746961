#pragma once
// The controller source of the whole program, made from the code texts of the
// statement records: the configuration code, the main program code, "EN", and
// after an empty line the subroutine code when there is any. The line markers
// of the code texts ("%" before the title row's code, "\" before each further
// row's) are left out; every line ends CR LF.
#include "program/model/ProgramState.h"

#include <QString>

QString GenerateSource(const ProgramState& state);
