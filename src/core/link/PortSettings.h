#pragma once
// The serial settings as a port takes them: the settings text "9600,N,8,1"
// (baud, parity, data bits, stop bits) and the handshaking code.
#include <QSerialPort>
#include <QString>

#include <optional>

struct PortSettings {
    qint32 baudRate = 9600;
    QSerialPort::Parity parity = QSerialPort::NoParity;
    QSerialPort::DataBits dataBits = QSerialPort::Data8;
    QSerialPort::StopBits stopBits = QSerialPort::OneStop;
    QSerialPort::FlowControl flowControl = QSerialPort::NoFlowControl;
};

// Handshaking 0 is none, 1 XON/XOFF, 2 and 3 hardware: the controller's
// replies never hold the XON/XOFF bytes, so RTS alone stands for "both".
// Data bits below 5 and 1.5 stop bits cannot be set on this system: they
// give nothing, with the reason in error.
std::optional<PortSettings> ParsePortSettings(const QString& settings, int handshake,
                                              QString& error);
