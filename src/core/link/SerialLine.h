#pragma once
// One serial line as the link routines use it. QtSerialLine puts it on a
// real port (or a pseudo-terminal); tests may put anything behind it.
#include <QByteArray>
#include <QObject>
#include <QString>

class SerialLine : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

    // Opens COM port portNumber with a settings text such as "9600,N,8,1"
    // and a handshaking code (0 none, 1 XON/XOFF, 2 RTS, 3 both). False, with
    // errorText() saying why, when the port is missing, in use, or refuses
    // the settings.
    virtual bool open(int portNumber, const QString& settings, int handshake) = 0;
    virtual void close() = 0;
    virtual bool isOpen() const = 0;

    // Sends the bytes unchanged; false when they could not be sent.
    virtual bool write(const QByteArray& bytes) = 0;
    // Number of received bytes waiting to be read.
    virtual qint64 bytesWaiting() = 0;
    // Takes every waiting byte.
    virtual QByteArray readAll() = 0;
    // Drops what was received and not yet read.
    virtual void clearInput() = 0;
    // Drops what was written and not yet sent.
    virtual void clearOutput() = 0;
    // Waits up to ms milliseconds for input; returns at once when bytes are
    // waiting or arrive. Without input it takes the whole time and returns
    // false, also on a broken line.
    virtual bool waitForInput(int ms) = 0;

    // Why the last operation failed.
    virtual QString errorText() const = 0;

    // True from the moment the line went away under the open port (see
    // lineLost) until it is opened again.
    virtual bool isLost() const { return false; }
    // Whether the user has been told of the loss (the not-responding
    // question); it is told once for each loss.
    bool lossReported() const { return isLost() && lossReported_; }
    void setLossReported() { lossReported_ = true; }

protected:
    // Cleared by an implementation when the line is opened again.
    bool lossReported_ = false;

signals:
    // The line went away under an open port (the device was unplugged or its
    // other end closed). Delivered through the event loop, so never inside
    // a link routine.
    void lineLost();
};
