#pragma once
// What the joystick window reads from the controller's replies.
#include <QString>

// The reply without its leading prompts and error marks and its trailing
// prompts; the CR LF inside stays.
QString TrimmedJoystickReply(QString reply);

// The stored point count an "I=" reply gives: a whole number from 0 to 256,
// or -1 for any other reply.
int JoystickPointCount(const QString& reply);
