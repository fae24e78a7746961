#pragma once
// What the End dialog and the communication-interrupt End dialog share: their
// DONE after the row is chosen. An end is refused while no routine is open; it
// goes in as its own row (above the main program's end only when inserted into
// the main program), and an appended end closes the innermost open routine.
#include "instructions/common/InstructionDialog.h"

#include <vector>

class RoutineEndDialog : public InstructionDialog {
    Q_OBJECT
protected:
    using InstructionDialog::InstructionDialog;

    // Option buttons `endOpt(i)` in a frame, one below the other.
    std::vector<QRadioButton*> addEndOptions(const QString& frameCaption, const QStringList& captions, int width);
    int chosenOption() const;

    // The end statement of `row` and `code`, placed as its mode says.
    void finishEnd(const QString& row, const QString& code, bool selectLastRow);

    std::vector<QRadioButton*> endOpt_;

private:
    bool routineOpen() const;
};
