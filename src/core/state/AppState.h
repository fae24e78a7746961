#pragma once
// The state that lives for the whole run and is read everywhere: the serial
// settings record and the run flags. One object, reached through App().
#include <QString>


struct SerialSettings {
    int SerPort = 1;             // COM port number
    QString SerBaud = "9600";
    QString SerDataBits = "8";
    QString SerParity = "N";
    int SerHandshake = 3;        // 0 none, 1 XON/XOFF, 2 RTS, 3 both
    QString SerStopBits = "1";

    // "9600,N,8,1": baud, parity, data bits, stop bits.
    QString settingsText() const;
};

struct AppState {
    SerialSettings Serial;

    int Offline = 0;             // -1 while no controller answers, 0 when connected
    int StartedOffline = 0;      // 1 when the run went offline at start-up
    int FreshConnect = 0;        // 99 while a fresh connection is being made
    int FormHandover = 0;        // -1 while a window closes itself to open another
    int ToolbarBusy = 0;         // -1 while a toolbar action or a window's unload runs
    int StartupInProgress = 0;   // -1 from the start of the start-up to the chooser's first load
    QString ActiveFormName;      // name of the active window (help, toolbar Save and Open)
    int AxisCount = 0;           // number of axes the controller's version reports
    int MaxAxisIndex = 0;        // AxisCount - 1; every per-axis loop runs 0..MaxAxisIndex

    int SpeedTableReady = 0;     // -1 once the first online connect has cleared the jog speeds
    int IONamesPending = 0;      // -1 until the status display has read its I/O names file
    QString ProgCaption;         // caption of the program window
    int JoystickRevX = 0;        // joystick teach direction factors, 1 or -1
    int JoystickRevY = 0;
    // The scope set-up's count of channels in use and the row selected in its
    // set-up list (-1 for none); the rest of the set-up lives with the scope.
    int ScopeSetCount = 0;
    int ScopeSelRow = 0;
    int DialUp = 0;              // -1 once a modem dial was sent: CONNECT then goes over the modem
    int SerEcho = 0;             // echo choice of the serial settings window, -1 on
};

AppState& App();
