#pragma once
// The serial line on a QSerialPort. The link routines block the thread that
// owns it while they wait, so every operation works without an event loop:
// input is fetched with waitForReadyRead, output pushed with
// waitForBytesWritten.
//
// A port holds at most kReadBufferLimit received bytes: a line that keeps
// sending while nobody reads it (a port left open at the offline chooser, the
// main port while a question is open) must not fill the memory. Past the
// limit the port takes nothing more off the line until it is read; the
// system's driver then holds or drops what follows. Every reply is read long
// before the limit, so only a line nobody reads ever reaches it.
#include "core/link/SerialLine.h"

#include <QSerialPort>

// About 17 s of traffic at 38400 baud.
inline constexpr qint64 kReadBufferLimit = 64 * 1024;

class QtSerialLine : public SerialLine {
    Q_OBJECT
public:
    explicit QtSerialLine(QObject* parent = nullptr);
    ~QtSerialLine() override;

    // The device is the one the port map gives for the COM number.
    bool open(int portNumber, const QString& settings, int handshake) override;
    void close() override;
    bool isOpen() const override;

    bool write(const QByteArray& bytes) override;
    qint64 bytesWaiting() override;
    QByteArray readAll() override;
    void clearInput() override;
    void clearOutput() override;
    bool waitForInput(int ms) override;

    QString errorText() const override;
    bool isLost() const override { return lost_; }

private:
    void fetchInput();
    void onError(QSerialPort::SerialPortError error);

    QSerialPort port_;
    QString error_;
    bool lost_ = false;
};
