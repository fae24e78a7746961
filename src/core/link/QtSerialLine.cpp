/*
 * Drives a QSerialPort with writes and waits that block without an event loop. Input reaches
 * input_ in two ways, by the port's readyRead signal and by an explicit fetch, and readers take it
 * from there. Failures leave their text in error_, and a device that fails marks the line as lost
 * until the next open.
 */
#include "core/link/QtSerialLine.h"

#include "core/link/PortSettings.h"
#include "core/platform/PortMap.h"

#include <QElapsedTimer>

#include <thread>
#include <utility>

namespace {

// Time the bytes take on the wire at this baud rate (start, 8 data, parity
// and stop bits are at most 12 bits per byte), plus room for a busy system.
int sendTimeoutMs(qint64 bytes, qint32 baudRate)
{
    // 100 bytes at 9600 baud give 125 ms for the wire and 325 ms in all. The lower bound of 1
    // avoids a division by zero.
    return 200 + static_cast<int>(bytes * 12 * 1000 / qMax(baudRate, 1));
}

} // namespace

QtSerialLine::QtSerialLine(QObject* parent)
    : SerialLine(parent)
{
    connect(&port_, &QSerialPort::errorOccurred, this, &QtSerialLine::onError);
    connect(&port_, &QSerialPort::readyRead, this, &QtSerialLine::takeInput);
}

QtSerialLine::~QtSerialLine() = default;

bool QtSerialLine::open(int portNumber, const QString& settings, int handshake)
{
    close();
    // Each open starts afresh, so a later loss is announced again.
    lost_ = false;
    lossReported_ = false;
    error_.clear();
    const std::optional<PortSettings> parsed = ParsePortSettings(settings, handshake, error_);
    if (!parsed)
        return false;
    port_.setPortName(ComPortDevice(portNumber));
    port_.setBaudRate(parsed->baudRate);
    port_.setParity(parsed->parity);
    port_.setDataBits(parsed->dataBits);
    port_.setStopBits(parsed->stopBits);
    port_.setFlowControl(parsed->flowControl);
    if (!port_.open(QIODevice::ReadWrite)) {
        error_ = port_.errorString();
        return false;
    }
    return true;
}

void QtSerialLine::close()
{
    if (port_.isOpen())
        port_.close();
    // Done even when the port was closed already, so that bytes of an earlier session do not pass
    // for replies in the next.
    input_.clear();
}

bool QtSerialLine::isOpen() const
{
    return port_.isOpen();
}

bool QtSerialLine::write(const QByteArray& bytes)
{
    if (!port_.isOpen()) {
        error_ = "Port not open";
        return false;
    }
    if (port_.write(bytes) != bytes.size()) {
        error_ = port_.errorString();
        port_.clear(QSerialPort::Output);
        return false;
    }
    QElapsedTimer clock;
    clock.start();
    // One budget for the whole write: each wait gets only what remains of it, so slow progress
    // cannot prolong the call.
    const int timeout = sendTimeoutMs(port_.bytesToWrite(), port_.baudRate());
    while (port_.bytesToWrite() > 0) {
        const int left = timeout - static_cast<int>(clock.elapsed());
        if (left <= 0 || !port_.waitForBytesWritten(left)) {
            // What could not go out in time must not go out later, between
            // the bytes of the next command.
            error_ = port_.error() == QSerialPort::NoError ? QStringLiteral("Write timed out")
                                                           : port_.errorString();
            port_.clear(QSerialPort::Output);
            port_.clearError();
            return false;
        }
    }
    return true;
}

void QtSerialLine::fetchInput()
{
    if (!port_.isOpen())
        return;
    // Each wait of 0 ms takes in what the system already holds; the loop ends when nothing more is
    // there.
    while (port_.waitForReadyRead(0)) {
    }
    // The wait that finds nothing leaves a timeout error on the port, which the error check in
    // write would otherwise pick up as its own.
    port_.clearError();
    takeInput();
}

void QtSerialLine::takeInput()
{
    const QByteArray bytes = port_.readAll();
    // At the limit the bytes already kept stay and the newer ones are dropped.
    const qint64 room = kReadBufferLimit - input_.size();
    if (room > 0)
        input_.append(bytes.left(room));
}

qint64 QtSerialLine::bytesWaiting()
{
    fetchInput();
    return input_.size();
}

QByteArray QtSerialLine::readAll()
{
    fetchInput();
    return std::exchange(input_, QByteArray());
}

void QtSerialLine::clearInput()
{
    // Both stores are emptied, the port's own buffers and the bytes already taken from it; either
    // one could hold an old reply.
    if (port_.isOpen())
        port_.clear(QSerialPort::Input);
    input_.clear();
}

void QtSerialLine::clearOutput()
{
    if (port_.isOpen())
        port_.clear(QSerialPort::Output);
}

bool QtSerialLine::waitForInput(int ms)
{
    QElapsedTimer clock;
    clock.start();
    if (bytesWaiting() > 0)
        return true;
    if (port_.isOpen()) {
        const bool arrived = port_.waitForReadyRead(ms);
        port_.clearError();
        takeInput();
        // Tested on input_, because the port's bytes have been moved there by now.
        if (arrived && !input_.isEmpty())
            return true;
    }
    // A broken line answers at once; the caller's time must pass all the same.
    const qint64 left = ms - clock.elapsed();
    if (left > 0)
        std::this_thread::sleep_for(std::chrono::milliseconds(left));
    // Looks once more, since bytes may have come during the sleep.
    return bytesWaiting() > 0;
}

QString QtSerialLine::errorText() const
{
    return error_;
}

void QtSerialLine::onError(QSerialPort::SerialPortError error)
{
    // Timeouts are a normal end of the waits here, so they neither replace the error text nor
    // count as a loss.
    if (error == QSerialPort::NoError || error == QSerialPort::TimeoutError)
        return;
    error_ = port_.errorString();
    // A device that went away (an unplugged adapter, a closed
    // pseudo-terminal) fails every read from then on.
    if ((error == QSerialPort::ResourceError || error == QSerialPort::ReadError) && !lost_) {
        lost_ = true;
        // Queued, so that receivers run from the event loop and not inside the port call that
        // failed. The flag set above keeps it to one signal per loss, however many reads fail
        // afterwards.
        QMetaObject::invokeMethod(this, [this] { emit lineLost(); }, Qt::QueuedConnection);
    }
}
