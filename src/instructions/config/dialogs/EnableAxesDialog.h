#pragma once
// The frame of the dialogs that tick axes on or off for one configuration
// statement (motor off on error, dual loop): the " Enable " frame with one
// tick box per axis, those above the controller's last axis disabled, and
// DONE, CANCEL, HELP below it.
#include "instructions/config/AxisFlags.h"
#include "instructions/config/dialogs/ConfigDialog.h"

class QCheckBox;

class EnableAxesDialog : public ConfigDialog {
    Q_OBJECT
protected:
    EnableAxesDialog(const QString& formName, const QString& caption, ProgramModel& model);

    AxisFlags::Ticked ticked() const;
    // Ticks the axes read from a row, a disabled one included.
    void tick(const AxisFlags::Ticked& ticked);

private:
    std::array<QCheckBox*, 4> axisChk_{};
};
