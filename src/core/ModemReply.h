#pragma once
// What the modem sends back after a dial, taken apart: the echo of the dial
// command, then a result that tells whether the line connected.
#include <QString>

enum class ModemState { Waiting, Connected, Failed };

class ModemReply {
public:
    // Takes one read from the port; returns what the dial is at after it.
    ModemState Take(const QString& text);

    // The echo of the dial command, without its line end.
    const QString& Echo() const { return echo_; }
    // The transcript to show: "CONNECT " and the echo once connected; the
    // echo, a blank and the modem's result once failed.
    QString Transcript() const;

private:
    ModemState state_ = ModemState::Waiting;
    QString echo_;
    QString result_;
};

// A phone number holds only dial characters: digits, blanks, "-", "(", ")",
// ",", "W", "P", "T", "*" and "#".
bool IsDialNumber(const QString& number);
