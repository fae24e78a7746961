/*
 * Turns the settings text and the handshaking code into the values a QSerialPort takes. The checks
 * run through the fields from left to right with the handshaking last, and the first that fails
 * writes its reason and ends the parse. On success the error text is left as it was, so the result
 * tells the outcome, not the text.
 */
#include "core/link/PortSettings.h"

#include <QStringList>

std::optional<PortSettings> ParsePortSettings(const QString& settings, int handshake,
                                              QString& error)
{
    const QStringList fields = settings.split(',');
    // "9600,N,8" has three fields and is refused here. An empty field still counts as one and
    // fails in its own check below.
    if (fields.size() != 4) {
        error = "Invalid settings";
        return std::nullopt;
    }
    PortSettings port;

    bool ok = false;
    port.baudRate = fields[0].trimmed().toInt(&ok);
    // A text that is no number, or one beyond 32 bits, clears ok. Zero and negative rates do
    // parse, so they need the second test.
    if (!ok || port.baudRate <= 0) {
        error = "Invalid baud rate value";
        return std::nullopt;
    }

    // Blanks around the letter and its case do not matter: " n" is read as "N".
    const QString parity = fields[1].trimmed().toUpper();
    if (parity == "N")
        port.parity = QSerialPort::NoParity;
    else if (parity == "O")
        port.parity = QSerialPort::OddParity;
    else if (parity == "E")
        port.parity = QSerialPort::EvenParity;
    else if (parity == "M")
        port.parity = QSerialPort::MarkParity;
    else if (parity == "S")
        port.parity = QSerialPort::SpaceParity;
    else {
        error = "Unsupported parity";
        return std::nullopt;
    }

    const QString dataBits = fields[2].trimmed();
    if (dataBits == "5")
        port.dataBits = QSerialPort::Data5;
    else if (dataBits == "6")
        port.dataBits = QSerialPort::Data6;
    else if (dataBits == "7")
        port.dataBits = QSerialPort::Data7;
    else if (dataBits == "8")
        port.dataBits = QSerialPort::Data8;
    else {
        error = "Unsupported data bits";
        return std::nullopt;
    }

    const QString stopBits = fields[3].trimmed();
    if (stopBits == "1")
        port.stopBits = QSerialPort::OneStop;
    else if (stopBits == "2")
        port.stopBits = QSerialPort::TwoStop;
    else {
        error = "Unsupported stop bits";
        return std::nullopt;
    }

    switch (handshake) {
    case 0: port.flowControl = QSerialPort::NoFlowControl; break;
    case 1: port.flowControl = QSerialPort::SoftwareControl; break;
    case 2:
    case 3: port.flowControl = QSerialPort::HardwareControl; break;
    default:
        error = "Unsupported handshaking";
        return std::nullopt;
    }
    return port;
}
