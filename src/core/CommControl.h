#pragma once
// A serial port as a window holds it: the port number, the settings text
// ("9600,N,8,1") and the handshaking code stay set whether the port is open
// or not, so that a window can read them back; opening puts them on the line.
#include "core/link/QtSerialLine.h"

#include <QString>

class CommControl {
public:
    CommControl() = default;
    CommControl(const CommControl&) = delete;
    CommControl& operator=(const CommControl&) = delete;

    SerialLine& Line() { return line_; }

    int CommPort() const { return commPort_; }
    const QString& Settings() const { return settings_; }
    int Handshaking() const { return handshaking_; }

    // The port number can only change while the port is closed.
    bool SetCommPort(int number);
    // A settings text or handshaking code the port refuses is not taken. On
    // an open port the new value is put on the line at once.
    bool SetSettings(const QString& settings);
    bool SetHandshaking(int handshaking);

    bool Open();
    void Close();
    bool IsOpen() const { return line_.isOpen(); }

    // Why the last call failed.
    QString ErrorText() const { return error_; }

private:
    QtSerialLine line_;
    int commPort_ = 1;
    QString settings_ = "9600,N,8,1";
    int handshaking_ = 0;
    QString error_;
};
