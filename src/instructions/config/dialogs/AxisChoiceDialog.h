#pragma once
// The frame of the analog-feedback and arm-latch dialogs: a check box per
// axis, the " Option " frame and a DONE that asks before it closes without
// a statement when no axis is checked. Axes above the axis count are
// disabled, yet a reopened row may check one, and it stays in the statement.
#include "instructions/config/dialogs/ConfigDialog.h"

#include <array>

class QCheckBox;

class AxisChoiceDialog : public ConfigDialog {
    Q_OBJECT
public:
    void btnDone_Click() override;
    void load(const QString& Temp);

protected:
    struct Texts {
        QString axisFrame;    // the caption of the frame of check boxes
        QString noAxisAsked;  // the question of a DONE without axes
        qint16 kind;
        QString (*row)(const QString& letters, bool configuration);
        QString (*code)(const QString& letters);
    };
    AxisChoiceDialog(const QString& formName, const QString& caption, QSize twips, const QString& messageTitle,
                     ProgramModel& model, Texts texts);

private:
    Texts texts_;
    std::array<QCheckBox*, 4> axisChk_{};
};
