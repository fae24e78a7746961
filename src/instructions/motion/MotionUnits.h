#pragma once
// The unit captions of a motion dialog, chosen by an axis' unit code.
#include "setup/AxisSetup.h"

#include <QString>
#include <optional>

struct UnitCaptions {
    QString speed;   // "in/s"
    QString accel;   // "in/s^2", also for the deceleration
    QString length;  // "in": displacements and radii
};

// Codes 0 inch, 1 foot, 2 mm, 3 cm, 4 counts, -1 the user's unit name;
// nothing for any other code.
std::optional<UnitCaptions> UnitCaptionsFor(int unitCode, const QString& userUnit);

// The captions of axis 0 to 3 of the set-up table.
std::optional<UnitCaptions> AxisUnitCaptions(int axis, const AxisSetupTable& setup = AxisSetup());
