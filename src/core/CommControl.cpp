/*
 * Holds a port's values and applies them to the line: new settings or handshaking are parsed
 * together with the other current value before being kept, and an open line is then opened again
 * with them.
 */
#include "core/CommControl.h"

#include "core/link/PortSettings.h"

bool CommControl::SetCommPort(int number)
{
    if (IsOpen()) {
        error_ = "Port already open";
        return false;
    }
    commPort_ = number;
    return true;
}

bool CommControl::SetSettings(const QString& settings)
{
    if (!ParsePortSettings(settings, handshaking_, error_))
        return false;
    settings_ = settings;
    return !IsOpen() || Open();
}

bool CommControl::SetHandshaking(int handshaking)
{
    if (!ParsePortSettings(settings_, handshaking, error_))
        return false;
    handshaking_ = handshaking;
    return !IsOpen() || Open();
}

bool CommControl::Open()
{
    // Success leaves error_ as it was, so its text counts only after a false return.
    if (line_.open(commPort_, settings_, handshaking_))
        return true;
    error_ = line_.errorText();
    return false;
}

void CommControl::Close()
{
    line_.close();
}
