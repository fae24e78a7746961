#pragma once
// The caller side of the equation builder as an instruction dialog keeps it:
// the condition goes into the dialog's condition box, and nothing reaches a
// dialog that is closing.
#include "instructions/common/ConditionCaller.h"

class QLineEdit;
class QWidget;

class ConditionBoxCaller : public ConditionCaller {
public:
    void setCondition(const QString& condition) override;
    void setCallerEnabled(bool enabled) override;
    void bringCallerToFront() override;
    void builderClosed() override;

protected:
    virtual QWidget* callerDialog() = 0;
    virtual QLineEdit* conditionBox() const = 0;
    virtual bool callerClosing() const = 0;
    // A condition the box refuses is not taken.
    virtual bool conditionAccepted(const QString&) const { return true; }
};
