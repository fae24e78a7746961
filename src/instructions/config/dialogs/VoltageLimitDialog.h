#pragma once
// What the two voltage-limit dialogs share: the " Limit " frame of volts,
// a bar in millivolts from 0 to 9998, cut down to whole millivolts, and the
// " Option " frame above it.
#include "instructions/config/dialogs/AxisValueDialog.h"

class VoltageLimitDialog : public AxisValueDialog {
    Q_OBJECT
public:
    // The reopened row's values, each box holding its stored text; the
    // section by `sectionWord` in the row.
    void load(const QString& Temp);

protected:
    VoltageLimitDialog(const QString& formName, const QString& caption, QSize twips, ProgramModel& model,
                       double lowest, const QString& rangeMessage, bool program, const QString& sectionWord);

    // The boxes' list as DONE writes it, or nothing after the range message.
    std::optional<QString> doneList();

private:
    QString sectionWord_;
};
