#pragma once
// The offline set-up defaults: the axis count and each axis' unit, user-defined
// unit name, scale and servo and stepper settings texts, kept in the profile file
// (kestrane-vxl.ini in the configuration folder), each entry a section of its
// own with one key. The offline set-up pages write them; LoadOfflineDefaults
// reads them back into the set-up table when the tool works without a controller.
#include <QString>

struct ProfileEntry {
    QString section;
    QString key;
};

// The entries, for axis 0 (X) to 3 (W).
ProfileEntry AxisCountEntry();
ProfileEntry AxisUnitEntry(int axis);
ProfileEntry AxisUserUnitEntry(int axis);
ProfileEntry AxisScaleEntry(int axis);
ProfileEntry AxisServoEntry(int axis);
ProfileEntry AxisStepperEntry(int axis);

// Reads every entry into MaxAxisIndex, the set-up table and the two settings
// text caches. A missing entry reads as "": a number target then keeps its
// value, a text target becomes empty. Values the table cannot hold are refused
// the same way: an axis count outside 1 to 4 (entry 0 to 3), a unit code
// outside -1 to 4 and a scale of 0 or less leave their targets unchanged.
// Shows no message.
void LoadOfflineDefaults();
