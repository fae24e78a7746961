/*
 * Checks how a settings text and a handshaking number become serial port values. Good input fills
 * every field of the result; bad input gives no result and a message that says which part was
 * refused.
 */
#include "core/link/PortSettings.h"

#include <gtest/gtest.h>

namespace {

TEST(PortSettings, MapsTheSettingsTextAndHandshaking)
{
    QString error;
    // The fields are baud rate, parity, data bits and stop bits, in that order. Handshaking is not
    // part of the text and comes as its own number.
    const std::optional<PortSettings> port = ParsePortSettings("19200,E,7,2", 1, error);
    ASSERT_TRUE(port) << error.toStdString();
    EXPECT_EQ(port->baudRate, 19200);
    EXPECT_EQ(port->parity, QSerialPort::EvenParity);
    EXPECT_EQ(port->dataBits, QSerialPort::Data7);
    EXPECT_EQ(port->stopBits, QSerialPort::TwoStop);
    EXPECT_EQ(port->flowControl, QSerialPort::SoftwareControl);
}

TEST(PortSettings, HandshakingNoneSoftwareAndHardware)
{
    // The index is the handshaking number. Both 2 and 3 give hardware control, and 4 is already
    // out of range, as the last refusal below shows.
    const QSerialPort::FlowControl expected[] = { QSerialPort::NoFlowControl,
                                                  QSerialPort::SoftwareControl,
                                                  QSerialPort::HardwareControl,
                                                  QSerialPort::HardwareControl };
    for (int handshake = 0; handshake < 4; ++handshake) {
        QString error;
        const std::optional<PortSettings> port = ParsePortSettings("9600,N,8,1", handshake, error);
        ASSERT_TRUE(port);
        EXPECT_EQ(port->flowControl, expected[handshake]) << handshake;
    }
}

struct Refusal {
    const char* settings;
    int handshake;
    const char* error;
};

class PortSettingsRefusal : public ::testing::TestWithParam<Refusal> {};

TEST_P(PortSettingsRefusal, SaysWhy)
{
    QString error;
    EXPECT_FALSE(ParsePortSettings(GetParam().settings, GetParam().handshake, error));
    EXPECT_EQ(error, GetParam().error);
}

// Each row spoils a single part of otherwise good input, so the message can be traced to that
// part. In the last row the text is fine and only the handshaking number is refused.
INSTANTIATE_TEST_SUITE_P(
    Settings, PortSettingsRefusal,
    ::testing::Values(Refusal { "9600,N,4,1", 0, "Unsupported data bits" },
                      Refusal { "9600,N,8,1.5", 0, "Unsupported stop bits" },
                      Refusal { "fast,N,8,1", 0, "Invalid baud rate value" },
                      Refusal { "9600,X,8,1", 0, "Unsupported parity" },
                      Refusal { "9600,N,8", 0, "Invalid settings" },
                      Refusal { "9600,N,8,1", 4, "Unsupported handshaking" }));

} // namespace
