#pragma once
// The frame of the two voltage-limit dialogs (integrator, torque): the
// " Option " frame and the " Limit " frame with one row per axis, a label,
// a scroll bar in millivolts coupled to a box in volts and the unit "Volt".
// The rows of the axes above the controller's last one are disabled. DONE
// refuses a box that is neither empty nor a volt value in the range.
#include "instructions/config/dialogs/ConfigDialog.h"

#include <QStringList>

class BoxBarCoupling;
class ValueBox;

class VoltageLimitDialog : public ConfigDialog {
    Q_OBJECT
public:
    // The reopened row's values, each box holding its stored text.
    void load(const QString& Temp);

protected:
    struct Wording {
        QString formName;
        QString caption;
        QSize twips;
        bool program;  // "Program" chosen at the start
        double lowest;
        QString rangeMessage;
        // The word a reopened row holds when it stands in the configuration
        // section.
        QString sectionWord;
    };
    VoltageLimitDialog(const Wording& wording, ProgramModel& model);

    // Every enabled axis at the highest limit.
    void prefill();
    // The boxes' values as DONE writes them, or nothing after the range
    // message.
    std::optional<QString> doneList();

private:
    Wording wording_;
    // Set while a loader fills the boxes: the couplings stay inert.
    bool VoltLimitLoading = false;
    std::array<ValueBox*, 4> txtVel_{};
    std::array<BoxBarCoupling*, 4> couplings_{};
};
