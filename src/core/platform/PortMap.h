#pragma once
// COM port numbers to devices: key COMn in section [Ports] of ports.ini in the
// configuration folder, read at each call; without it /dev/ttyS(n-1).
#include <QString>

QString ComPortDevice(int comNumber);
