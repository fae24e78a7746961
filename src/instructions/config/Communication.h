#pragma once
// The two communication statements (kind 3): the second serial port's baud
// rate, handshake, mode and echo (CC), and how each port interrupts the
// program and whether port 1 carries operator data (CI).
#include <QString>

#include <array>

class ProgramModel;

namespace Port2 {

inline constexpr qint16 Kind = 3;
inline constexpr std::array<const char*, 6> BaudRates = {"300", "1200", "4800", "9600", "19200", "38400"};

struct Values {
    int baud = 3;       // index into BaudRates
    int handshake = 0;  // 0 "No Handshake", 1 "Handshake"
    int mode = 0;       // 0 "General", 1 "Daisy Chain"
    int echo = 0;       // 0 "Off", 1 "On"
    bool configuration = true;
};

QString Row(const Values& values);
QString Code(const QString& baud, int handshake, int mode, int echo);
// The baud rate text of a row: five characters after "rate" up to the next
// ",", trimmed.
QString RowBaud(const QString& row);
// What the loader reads: a known baud rate, and each choice whose default
// caption the row lacks.
Values ReadRow(const QString& row);

}  // namespace Port2

namespace CommInterrupt {

// Port options: 0 no interrupt, 1 on <enter>, 2 on any character, 3 clear
// buffer (code -1).
struct Values {
    int port1 = 0;
    int port2 = 0;
    bool liveData = true;
    bool configuration = true;
};

QString Row(const Values& values);
QString Code(const Values& values);
// The options the loader reads back; a port the row names no option of
// stays at "no interrupt".
Values ReadRow(const QString& row);
// The code the rebuild reads, each port by its phrase tests; a port with no
// hit gets an empty field.
QString RebuildCode(const QString& row);

}  // namespace CommInterrupt

void UpdateProgCfgCC(ProgramModel& model, qint16 LinNum);
void UpdateProgCfgCI(ProgramModel& model, qint16 LinNum);
