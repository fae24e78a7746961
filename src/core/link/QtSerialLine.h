#pragma once
// The serial line on a QSerialPort. The link routines block the thread that
// owns it while they wait, so every operation works without an event loop:
// input is fetched with waitForReadyRead, output pushed with
// waitForBytesWritten.
#include "core/link/SerialLine.h"

#include <QSerialPort>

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
