#pragma once
// The set-up download and the burn on the main port. Both hold the line-busy
// guard for as long as they run, so the terminal's and the display's ticks
// skip, and both let the event loop run while they wait (the caller blocks
// the tool's input meanwhile). The pauses and bounds are a record that tests
// shorten.
#include <QString>
#include <QStringList>

#include <chrono>
#include <functional>

struct SetupTiming {
    using ms = std::chrono::milliseconds;
    ms promptGap { 1000 };     // the prompts' read ends after this long without a character
    ms promptBound { 10000 };  // and after this long in all
    ms afterBN { 50 };         // after "BN", before the first poll
    ms burnPoll { 150 };       // between two polls for the reply of "BN" or "BV"
    int burnPolls = 101;       // polls before "BN" or "BV" counts as silent
};

enum class SetupStreamEnd { Accepted, Rejected, Silent };

struct SetupStreamResult {
    SetupStreamEnd end = SetupStreamEnd::Accepted;
    QString rejected;  // the first command answered "?"
};

// Discards waiting input, writes the commands each with CR LF, then reads one
// prompt (":" or "?") per command.
SetupStreamResult SendSetupCommands(const QStringList& commands, const SetupTiming& timing);

// The message of a download that was not accepted: "Controller rejected setup
// command ... !!!" or "Controller does not respond to setup download !!!".
QString SetupStreamMessage(const SetupStreamResult& result);

enum class BurnEnd { Burnt, DownloadFailed, ParametersSilent, VariablesSilent };

struct BurnResult {
    BurnEnd end = BurnEnd::Burnt;
    SetupStreamResult download;  // how the download ended
};

// The burn: the download, the seven commands that stop motion and turn echo
// on (their prompts read and dropped), then "BN" and "BV", each polled for its
// ":". `progress` runs at every progress step.
BurnResult BurnSetup(const QStringList& downloadCommands, const SetupTiming& timing,
                     const std::function<void()>& progress);
