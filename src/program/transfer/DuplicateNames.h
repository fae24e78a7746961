#pragma once
// The check that no two statements of the program share a label or a
// subroutine name, which the controller would not accept. It runs before the
// download sends anything, so a program that fails it is never sent.
#include "program/model/ProgramState.h"

#include <QString>

// The report of the first name found twice, labels before subroutines (in the
// order of the statements, letter case counting); "" when every name is unique.
// Label statements ("#Label #A.") give the text between their second "#" and
// their final character; subroutine statements ("#Subroutine [A].") the text
// between "[" and the next "]"; blanks at both ends are not part of a name.
// Every statement takes part, however many names the program has.
QString DuplicateNameMessage(const ProgramState& state);

// frmProg.check_Double_Sub_Lab: shows that report (information icon, title
// "Program - Message"); false when it was shown.
bool check_Double_Sub_Lab(const ProgramState& state = Prog());
