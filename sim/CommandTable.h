#pragma once
// The command language of the simulated controller: one received line in,
// the reply bytes out. Each mnemonic has one entry in a table, so a later
// command is one more entry.
#include "sim/ControllerState.h"

#include <chrono>
#include <map>
#include <string>

namespace vxlsim {

using Clock = std::chrono::steady_clock;

class CommandTable {
public:
    explicit CommandTable(ControllerState& state);

    // Executes one line as received, without its CR; several commands may
    // share it, separated by ";". Returns what the controller answers (the
    // replies one after the other); "DL" answers nothing until its end.
    std::string execute(const std::string& line);

    // When the reply to the line last executed may go out, for a line that
    // arrived at `at`: later while a wait ("AM", "MC", "WT") holds its prompt.
    Clock::time_point replyTime(Clock::time_point at);

    // The answer to the end character of a download.
    static std::string downloadEndReply() { return ":"; }

private:
    using Handler = std::string (CommandTable::*)(const std::string& mnemonic,
                                                  const std::string& operands);

    std::string executeOne(const std::string& command);
    std::string variable(const std::string& name, const std::string& value);
    std::string reject();

    std::string accept(const std::string& mnemonic, const std::string& operands);
    std::string echo(const std::string& mnemonic, const std::string& operands);
    std::string download(const std::string& mnemonic, const std::string& operands);
    std::string upload(const std::string& mnemonic, const std::string& operands);
    std::string executeThread(const std::string& mnemonic, const std::string& operands);
    std::string halt(const std::string& mnemonic, const std::string& operands);
    std::string stop(const std::string& mnemonic, const std::string& operands);
    std::string tellCode(const std::string& mnemonic, const std::string& operands);
    std::string burn(const std::string& mnemonic, const std::string& operands);
    std::string message(const std::string& mnemonic, const std::string& operands);
    std::string axisParameter(const std::string& mnemonic, const std::string& operands);
    std::string vectorParameter(const std::string& mnemonic, const std::string& operands);
    std::string record(const std::string& mnemonic, const std::string& operands);
    std::string uploadArray(const std::string& mnemonic, const std::string& operands);
    double sumOf(const std::string& terms);

    ControllerState& state_;
    std::map<std::string, Handler> handlers_;
    double holdSeconds_ = 0;
};

} // namespace vxlsim
