#pragma once
// The "Electronic CAM" chooser: define a CAM profile, engage or disengage
// the slaves, or exit CAM mode. OK (also a double-click on an option) hands
// over to the chosen dialog, keeping the editor's modes for it, or writes
// the exit statement itself.
#include "instructions/motion/dialogs/AxisStatementDialog.h"

#include <array>

class QRadioButton;

class frmProgMotCAM : public AxisStatementDialog, public DialogInstance<frmProgMotCAM> {
    Q_OBJECT
public:
    explicit frmProgMotCAM(ProgramModel& model);
    // OK.
    void btnDone_Click() override;
    // What the loader sets: the exit option chosen.
    void chooseExit();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    // Closes the chooser for the dialog opened in its place.
    void handOver(QWidget* next);

    std::array<QRadioButton*, 4> optECAM_{};
};
