#pragma once
// The serial line on a QSerialPort. The link routines block the thread that
// owns it while they wait, so every operation works without an event loop:
// input is fetched with waitForReadyRead, output pushed with
// waitForBytesWritten.
//
// The line holds at most kReadBufferLimit received bytes; bytes past it are
// dropped, not stored. A port the tool keeps open without reading it (the
// probe port at the offline chooser, the main port while a question is open)
// thus stays flat in memory on a line that keeps sending; every reply is read
// long before the limit. What the port receives is taken off it into one
// buffer of the line's own at once, also from the event loop, since the port
// would spend a block of memory on every small read it held.
#include "core/link/SerialLine.h"

#include <QByteArray>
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
    // Moves what the port holds into input_, up to the limit.
    void takeInput();
    void onError(QSerialPort::SerialPortError error);

    QSerialPort port_;
    QByteArray input_;
    QString error_;
    bool lost_ = false;
};
