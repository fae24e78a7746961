#pragma once
// The connect sequence that the main form's load runs once the main port is
// set up: echo off, the version and from it the axis count, the scales and
// units, the speeds and, on a fresh connection, every axis' servo or stepper
// settings into the set-up table (otherwise the gains held on the PC go to the
// controller). No widgets: the main form gives it the windows through ConnectView.
#include <QString>

// What the sequence shows while it runs.
class ConnectView {
public:
    virtual ~ConnectView() = default;
    // The start-up window's first line, repainted at once.
    virtual void ShowProgress(const QString& text) = 0;
    // The main form's nine buttons.
    virtual void SetButtonsVisible(bool visible) = 0;
    virtual void ShowMainForm() = 0;
    // The main form's title line, repainted at once.
    virtual void SetTitleLine(const QString& text) = 0;
    virtual void HideStartup() = 0;
};

// The axis digit of a version reply: the character two places after the start
// of its first "15" (or, without one, of its first "21"; without either, its
// second character), as a number; 0 when it is not a digit.
int VersionDigit(const QString& reply);

// The connection message for a version digit:
// "    Connected to ORVANE 2-Axis Motion Controller !!!".
QString ConnectionMessage(int digit);

class ConnectSequence {
public:
    explicit ConnectSequence(ConnectView& view) : view_(view) {}

    // Runs from the hiding of the buttons to the end. False when the program
    // was ended on the way (an unreadable version).
    bool Run();

    // The version reply as read, prompt included; "" and ended() when it
    // could not be read.
    QString getVersion();
    void upldScaleUnit(const QString& name);
    void upldSpeed(int maxAxisIndex);
    void upldGain(const QString& name, int axis);

    bool ended() const { return ended_; }

    // 0, or minus (axis index + 1) of the last axis whose scale was read as 0;
    // kept from one sequence to the next.
    int NotSetUpAxis = 0;

private:
    bool readAxisCount(int& digit);
    void uploadAxisSettings();
    void downloadGains();
    void endProgram();

    ConnectView& view_;
    bool ended_ = false;
};
