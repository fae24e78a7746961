#pragma once
// What the terminal does with the text the controller sends before it goes
// into the log, and the clear-screen marker that a controller program prints.
// No widgets.
#include <QByteArray>
#include <QString>

#include <optional>

// Turns received bytes into log text. The first occurrence of the
// firmware's model prefix in a piece becomes "VXL-"; the first character 18
// and the first character 22 (the version query's Ctrl+R and Ctrl+V as
// echoed) go; line ends (CR LF, CR or LF) become one "\n" each, also when a
// CR LF is split between two pieces.
class TerminalReceiver {
public:
    // A prefix that is not five characters long is never looked for.
    explicit TerminalReceiver(const QString& modelPrefix);

    QString take(const QByteArray& bytes);

private:
    QString modelPrefix_;
    bool afterCR_ = false;
};

// The firmware's five-character model prefix, key ModelPrefix in section
// [Terminal] of the profile file; "" (nothing replaced) when it is not set.
QString ModelPrefixSetting();

inline const QString ClearScreenMarker = "MG CLRSCRN";

// Where a log of "\n"-ended lines is cut when a controller program asked for
// a clear: after the line end of the line that holds the first marker. The
// log keeps the text from there on. Nothing while the marker's line has not
// ended yet, or when the last line sent (the listing command "LS") may have
// shown the marker without meaning a clear.
std::optional<qsizetype> ClearScreenCut(const QString& log, const QString& lastLineSent);

// The most the log holds; the tick that would pass it empties the log first.
inline constexpr qsizetype TerminalLogCapacity = 1000000;
