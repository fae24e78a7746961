#pragma once
// The "Repeat" dialog: a loop counted a number of times or repeated while an
// input reads a level. A new loop's DONE places its head and its end row, and
// the rebuild gives both their code; a modify rewrites the head only and keeps
// the loop's number. The wording lives in instructions/flow/RepeatLoop.h.
#include "instructions/common/InstructionDialog.h"
#include "instructions/flow/RepeatLoop.h"

#include <array>

class QComboBox;
class QLabel;
class QLineEdit;

class frmProgFlowRP : public InstructionDialog, public DialogInstance<frmProgFlowRP> {
    Q_OBJECT
public:
    explicit frmProgFlowRP(ProgramModel& model);

    void btnDone_Click() override;
    void Option1_Click(int index);
    // What the loader sets: the loop's own number and its head's values.
    void setLoop(const QString& number, const RepeatLoop::Loop& loop);

private:
    bool readLoop(RepeatLoop::Loop& loop);
    void placeNewLoop(int number, const QString& head);

    std::array<QRadioButton*, 2> Option1_{};
    QLineEdit* txtLoop_ = nullptr;
    QComboBox* inList_ = nullptr;
    QLabel* Label4_ = nullptr;
    QComboBox* inStatus_ = nullptr;
    QLineEdit* TexLoopNum_ = nullptr;
};
