#pragma once
// The controller programs of tuning: "#GENTUNE", which searches the servo
// gains of one axis in thread 0, and "#MANUAL", which moves one axis back and
// forth by "STEPS" counts for the step response. Axis 0 to 3 is X to W.
#include <QStringList>

// The automatic tuning program of the axis, line by line without line ends:
// 132 lines for X, 133 for the others.
QStringList GenTuneProgram(int axis);
// The manual tuning move program of the axis, each line with CR LF.
QString ManualProgram(int axis);
