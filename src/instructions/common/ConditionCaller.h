#pragma once
// What the equation builder needs of a window that opened it to compose a
// condition (the jump dialog, the output dialog): the builder hands the text
// back and wakes its caller through this, never through the caller's widgets.
#include <QString>

class ConditionCaller {
public:
    virtual ~ConditionCaller() = default;
    virtual void setCondition(const QString& condition) = 0;
    virtual void setCallerEnabled(bool enabled) = 0;
    virtual void bringCallerToFront() = 0;
    // The builder has closed, by DONE or CANCEL.
    virtual void builderClosed() = 0;
};
