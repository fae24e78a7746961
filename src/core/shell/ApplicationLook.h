#pragma once
// The look the forms' twip layouts were made for, set once for the
// application right after it is created:
// - one font: an 8-point sans at 96 dpi, so that every caption that fitted
//   its control there fits here. Liberation Sans has the metrics of that
//   sans (the set-up installs it). A window that sets a font of its own
//   keeps it;
// - frames (group boxes) drawn as the forms expect them: the caption on the
//   frame's top line, which runs at half the caption's height, so that a
//   control placed a caption's height below the frame's top clears both.
#include <QString>

inline const QString ApplicationFontFamily = QStringLiteral("Liberation Sans");

void SetApplicationLook();
