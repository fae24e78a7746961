/*
 * Answers command lines in the manner of a motion controller, reading and changing one shared
 * ControllerState. A line enters at execute, which brings the state up to the present, strips
 * control characters, splits the line at semicolons and joins the replies of the single commands.
 * Each command goes through executeOne, which tries assignments first, then the motion and status
 * routines, and last the table of handlers keyed by two-letter mnemonic. A reply ending in ":"
 * means accepted and "?" means refused, with the reason kept in the state for a later query. After
 * execute, replyTime turns any hold left by a motion command into a delay.
 */
#include "sim/CommandTable.h"

#include "sim/ModelPrograms.h"
#include "sim/MotionCommands.h"
#include "sim/MotionModel.h"
#include "sim/MotionStatus.h"
#include "sim/Operands.h"
#include "sim/ProgramThreads.h"
#include "sim/Recording.h"
#include "sim/StatusCommands.h"

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <vector>

namespace vxlsim {

namespace {

const char* const kVersionQuery = "\x12\x16";
// A letter's place here ties an operand's position to its axis: the third field belongs to Z. The
// length is also the most fields axisParameter takes.
const std::string kAxes = "XYZW";

// Control characters (such as the XON and the characters 4 and 26 that
// follow a download) carry no command.
std::string printable(const std::string& text)
{
    // The cast matters where char is signed: without it, characters above 127 would compare as
    // negative and be dropped with the control characters.
    std::string result;
    for (const char c : text)
        if (static_cast<unsigned char>(c) >= 32)
            result += c;
    return result;
}

// Splits at ";" outside double quotes.
std::vector<std::string> splitCommands(const std::string& line)
{
    // Starting with one empty command keeps back() valid and makes an empty line count as one
    // command. Quotes stay in the text for the handlers to see, and an unclosed quote keeps the
    // rest of the line, semicolons included, in one command.
    std::vector<std::string> commands(1);
    bool quoted = false;
    for (const char c : line) {
        if (c == '"')
            quoted = !quoted;
        if (c == ';' && !quoted)
            commands.emplace_back();
        else
            commands.back() += c;
    }
    return commands;
}

bool isIdentifierStart(char c)
{
    // The character functions are undefined for negative values other than EOF, hence the cast
    // here and below.
    return std::isalpha(static_cast<unsigned char>(c)) || c == '_';
}

bool isIdentifierChar(char c)
{
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// An empty value has two meanings, told apart by spaced: "I=" asks for I, while "I =" is refused
// by executeOne.
struct Assignment {
    std::string name;
    std::string value;  // what follows the "=", without blanks around it
    bool spaced = false; // "name = value": blanks before the "="
};

// The parts of "name=value" or "name = value", or nothing when the command is
// not an assignment or query of a variable.
std::optional<Assignment> assignmentOf(const std::string& command)
{
    if (command.empty() || !isIdentifierStart(command[0]))
        return std::nullopt;
    std::size_t i = 1;
    while (i < command.size() && isIdentifierChar(command[i]))
        ++i;
    // An array element: "JSX[3]".
    if (i < command.size() && command[i] == '[') {
        // The index is not evaluated. The whole text "JSX[3]" becomes the name, so each element is
        // an entry of its own in the variable maps.
        const std::size_t close = command.find(']', i);
        if (close == std::string::npos)
            return std::nullopt;
        i = close + 1;
    }
    // Only blanks may stand between the name and the "=". In MG "a=b" a quote follows the blank,
    // so the command is left to its mnemonic.
    std::size_t equals = i;
    while (equals < command.size() && command[equals] == ' ')
        ++equals;
    if (equals >= command.size() || command[equals] != '=')
        return std::nullopt;
    return Assignment{command.substr(0, i), Trim(command.substr(equals + 1)), equals > i};
}

bool isMnemonic(const std::string& command)
{
    // Just the first two characters are tested, and they must be capitals. "SPX" therefore passes
    // as SP with the operand "X".
    return command.size() >= 2 && std::isupper(static_cast<unsigned char>(command[0]))
        && std::isupper(static_cast<unsigned char>(command[1]));
}

std::string unquoted(const std::string& text)
{
    // The size test keeps a lone quote, which is both front and back, from being taken for a pair.
    // Text with an unclosed quote is returned unchanged.
    if (text.size() >= 2 && text.front() == '"' && text.back() == '"')
        return text.substr(1, text.size() - 2);
    return text;
}

} // namespace

CommandTable::CommandTable(ControllerState& state)
    : state_(state)
{
    handlers_ = {
        { "EO", &CommandTable::echo },
        { "DL", &CommandTable::download },
        { "UL", &CommandTable::upload },
        { "XQ", &CommandTable::executeThread },
        { "HX", &CommandTable::halt },
        { "ST", &CommandTable::stop },
        { "TC", &CommandTable::tellCode },
        { "MG", &CommandTable::message },
        { "BP", &CommandTable::burn },
        { "VS", &CommandTable::vectorParameter },
        { "VA", &CommandTable::vectorParameter },
        { "VD", &CommandTable::vectorParameter },
        { "RC", &CommandTable::record },
        { "QU", &CommandTable::uploadArray },
    };
    // One handler serves all of these because it is handed the mnemonic and builds the variable's
    // name from it.
    for (const char* name : { "SP", "AC", "DC", "KP", "KI", "KD", "FV", "FA", "KS", "GN", "MT",
                              "IT", "CE", "ER", "TL", "IL", "OF", "FL", "BL" })
        handlers_[name] = &CommandTable::axisParameter;
}

std::string CommandTable::execute(const std::string& line)
{
    // The query consists of control characters, so it must be looked for in the raw line, before
    // printable strips them. When it is found, nothing else on the line is run.
    if (line.find(kVersionQuery) != std::string::npos)
        return state_.version + "\r\n:";
    // Time is caught up before any command runs, so that queries on this line see the state as of
    // now.
    if (state_.model == Model::Moving)
        AdvanceModel(state_, Clock::now());
    else
        UpdateRecording(state_);
    // Every command adds its own reply, and a refused one does not stop those after it: three
    // commands with a bad second one can give ":?:".
    std::string reply;
    for (const std::string& command : splitCommands(printable(line)))
        reply += executeOne(Trim(command));
    return reply;
}

// The order of the tests decides the meaning of a command. The rejected set is consulted for the
// whole command, for a variable's name and for the mnemonic, so a refusal can be set up at any of
// these levels.
std::string CommandTable::executeOne(const std::string& command)
{
    if (command.empty())
        return ":";
    if (state_.rejected.count(command))
        return reject();
    // The rewritten command starts again at the top and so passes the rejected test as well. The
    // recursion ends only because AxisAssignment gives nothing for its own result, which a change
    // there must preserve.
    if (state_.model == Model::Moving)
        if (const std::optional<std::string> axisCommand = AxisAssignment(command))
            return executeOne(*axisCommand);
    // Assignments must be recognised before mnemonics, since "SPX=5" also begins with two
    // capitals.
    if (const std::optional<Assignment> assignment = assignmentOf(command)) {
        if (state_.rejected.count(assignment->name))
            return reject();
        // The spaced form always assigns: an empty operand is an error, not a query.
        if (assignment->spaced && assignment->value.empty())
            return reject();
        return variable(assignment->name, assignment->value);
    }
    if (!isMnemonic(command))
        return reject();
    const std::string mnemonic = command.substr(0, 2);
    if (state_.rejected.count(mnemonic))
        return reject();
    const auto handler = handlers_.find(mnemonic);
    const std::string operands = Trim(command.substr(2));
    // The static model only takes note of the command and goes on. The moving model may answer it
    // outright, in which case neither StatusCommand nor the handler table sees it.
    if (state_.model == Model::Static)
        NoteMotion(state_, mnemonic, operands);
    else if (std::optional<std::string> reply = MotionCommand(state_, mnemonic, operands, holdSeconds_))
        return *reply;
    if (std::optional<std::string> status = StatusCommand(state_, mnemonic, operands))
        return *status;
    // A well-formed mnemonic without a handler is accepted with no effect; to have one refused, it
    // must be in the rejected set.
    if (handler == handlers_.end())
        return accept(mnemonic, operands);
    return (this->*handler->second)(mnemonic, operands);
}

std::string CommandTable::reject()
{
    // Both fields are kept for tellCode, as the "?" itself carries no reason.
    state_.errorCode = 1;
    state_.errorText = "Unrecognized command";
    return "?";
}

std::string CommandTable::variable(const std::string& name, const std::string& value)
{
    // This branch also guarantees that value is not empty below, which value.front() needs.
    if (value.empty() || value == "?") {
        if (const auto found = state_.numbers.find(name); found != state_.numbers.end())
            return ValueReply(found->second);
        if (const auto found = state_.strings.find(name); found != state_.strings.end())
            return found->second + "\r\n:";
        return reject();
    }
    // The line is stored as read, so the -1 of a halted thread stays visible here, whereas sumOf
    // counts it as 0.
    if (value.size() == 4 && value.compare(0, 3, "_XQ") == 0 && value[3] >= '0' && value[3] <= '3') {
        state_.numbers[name] = ReadThreadLine(state_, value[3] - '0');
        return ":";
    }
    if (value.front() == '"') {
        state_.strings[name] = unquoted(value);
        return ":";
    }
    // The jog thread of the joystick program is thread 1.
    if (value == "_HX1") {
        state_.numbers[name] = state_.joystickJog ? 1 : 0;
        return ":";
    }
    // "I=I-1": a variable less a number.
    if (const auto minus = value.find('-'); minus != std::string::npos && minus > 0) {
        const auto source = state_.numbers.find(Trim(value.substr(0, minus)));
        const std::optional<double> less = Number(Trim(value.substr(minus + 1)));
        if (source != state_.numbers.end() && less) {
            const double difference = source->second - *less;
            state_.numbers[name] = difference;
            return ":";
        }
    }
    if (const std::optional<double> v = Number(value)) {
        state_.numbers[name] = *v;
        return ":";
    }
    if (const std::optional<double> polled = PolledValue(state_, value)) {
        state_.numbers[name] = *polled;
        return ":";
    }
    // This comes after Number and PolledValue, so only text that neither of them takes as a whole
    // is cut at its plus signs.
    if (value.find('+') != std::string::npos) {
        state_.numbers[name] = sumOf(value);
        return ":";
    }
    if (const auto source = state_.numbers.find(value); source != state_.numbers.end()) {
        // The value is copied out first because writing to name may insert into the very map that
        // source points into.
        const double copied = source->second;
        state_.numbers[name] = copied;
    }
    // An operand that none of the cases knows leaves the variable as it was.
    return ":";
}

// A sum of numbers, variables, "_RC" (1 while recording) and "_XQn" (the
// thread's line, 0 for a thread that does not run).
double CommandTable::sumOf(const std::string& terms)
{
    double sum = 0;
    std::size_t from = 0;
    for (;;) {
        const auto plus = terms.find('+', from);
        const std::string term = Trim(terms.substr(from, plus == std::string::npos ? std::string::npos : plus - from));
        if (term == "_RC") {
            sum += Recording(state_) ? 1 : 0;
        } else if (term.size() == 4 && term.compare(0, 3, "_XQ") == 0 && term[3] >= '0' && term[3] <= '3') {
            const int line = ReadThreadLine(state_, term[3] - '0');
            sum += line < 0 ? 0 : line;
        } else if (const std::optional<double> v = Number(term)) {
            sum += *v;
        } else if (const auto found = state_.numbers.find(term); found != state_.numbers.end()) {
            sum += found->second;
        }
        if (plus == std::string::npos)
            return sum;
        // Stepping past the plus sign makes the next search find the following one; the last term
        // is the one with no plus after it.
        from = plus + 1;
    }
}

// Call this once after execute: the hold is used up here, so a second call returns its argument
// unchanged. A hold of 2 seconds at a time scale of 4 delays the reply by 0.5 seconds. A scale of
// zero or less counts as 1, which also avoids dividing by zero.
Clock::time_point CommandTable::replyTime(Clock::time_point at)
{
    const double scale = state_.timeScale > 0 ? state_.timeScale : 1;
    const auto hold = std::chrono::duration<double>(holdSeconds_ / scale);
    holdSeconds_ = 0;
    return at + std::chrono::duration_cast<Clock::duration>(hold);
}

std::string CommandTable::accept(const std::string&, const std::string&)
{
    return ":";
}

std::string CommandTable::echo(const std::string&, const std::string& operands)
{
    if (operands == "0")
        state_.echo = false;
    else if (operands == "1")
        state_.echo = true;
    else
        return reject();
    return ":";
}

std::string CommandTable::download(const std::string&, const std::string&)
{
    // The old program is gone as soon as the command arrives, even if no new lines follow. The
    // empty reply means that no ":" is sent for it.
    state_.downloading = true;
    state_.program.clear();
    return {};
}

std::string CommandTable::upload(const std::string&, const std::string&)
{
    // The listing ends with a four-character tail before the end-of-file
    // character: the program minus its last CR LF, plus that tail, is what
    // the download sent.
    std::string text = state_.program;
    // Only one CR LF is taken off, so blank lines at the program's end survive. "EN" with its CR
    // LF goes out as "EN", two CR LF pairs, character 26 and ":"; an empty program still sends
    // that tail.
    if (text.size() >= 2 && text.compare(text.size() - 2, 2, "\r\n") == 0)
        text.resize(text.size() - 2);
    return text + "\r\n\r\n" + "\x1a" + ":";
}

std::string CommandTable::executeThread(const std::string&, const std::string& operands)
{
    // The first field is the label and the second the thread, which is 0 when left out. The
    // special labels are tried before the plain start at the end, so the order of these tests
    // matters.
    const std::vector<std::string> fields = SplitFields(operands);
    int thread = 0;
    if (fields.size() >= 2) {
        const std::optional<double> n = Number(fields[1]);
        // The range matches the threads 0 to 3 known elsewhere in this table. A fraction is cut
        // off by the cast, so 1.7 means thread 1.
        if (!n || *n < 0 || *n > 3)
            return reject();
        thread = static_cast<int>(*n);
    }
    if (state_.model == Model::Moving && !fields.empty() && StartModelProgram(state_, fields[0], thread))
        return ":";
    if (!fields.empty() && fields[0] == "#REC") {
        StartRecording(state_, thread);
        return ":";
    }
    // The joystick program: "#MAIN" starts its jog thread and its recorder,
    // "#JOYS" the jog thread alone.
    if (!fields.empty() && (fields[0] == "#MAIN" || fields[0] == "#JOYS")
        && state_.program.find("#JOYS") != std::string::npos) {
        // Only the flag is set and StartThread is not called; "_HX1" reads the flag back as 1.
        // Without "#JOYS" in the downloaded program, both labels fall through to an ordinary
        // thread start.
        state_.joystickJog = true;
        if (fields[0] == "#MAIN")
            state_.numbers["I"] = 0;
        return ":";
    }
    StartThread(state_, thread);
    return ":";
}

std::string CommandTable::halt(const std::string&, const std::string& operands)
{
    if (operands.empty()) {
        // A line of -1 marks a thread that does not run, and sumOf relies on that mark being
        // negative.
        state_.threadLine.fill(-1);
        state_.joystickJog = false;
        return ":";
    }
    const std::optional<double> n = Number(operands);
    if (!n || *n < 0 || *n > 3)
        return reject();
    // The range test above is what keeps this index inside the array.
    state_.threadLine[static_cast<int>(*n)] = -1;
    return ":";
}

std::string CommandTable::stop(const std::string&, const std::string& operands)
{
    // Without axes the stop ends the programs too.
    if (operands.empty())
        state_.threadLine.fill(-1);
    // For a stop with axes nothing is left to do here, as executeOne has already passed the
    // command to the motion routines.
    return ":";
}

std::string CommandTable::tellCode(const std::string&, const std::string& operands)
{
    // The buffer holds the blank, the longest int with its sign and the terminator. After a
    // refusal, "TC 1" answers " 001 Unrecognized command", and TC without the operand just " 001".
    char code[16];
    std::snprintf(code, sizeof code, " %03d", state_.errorCode);
    std::string reply = code;
    if (operands == "1" && !state_.errorText.empty())
        reply += " " + state_.errorText;
    return reply + "\r\n:";
}

std::string CommandTable::message(const std::string&, const std::string& operands)
{
    if (!operands.empty() && operands.front() == '"') {
        // Text after the closing quote is dropped. A semicolon inside the quotes arrives here
        // intact because splitCommands does not split there.
        const auto close = operands.find('"', 1);
        if (close == std::string::npos)
            return reject();
        return operands.substr(1, close - 1) + "\r\n:";
    }
    // A variable, optionally with a format such as "{S}".
    const std::string name = Trim(operands.substr(0, operands.find_first_of(" {")));
    if (const auto found = state_.strings.find(name); found != state_.strings.end())
        return found->second + "\r\n:";
    if (const auto found = state_.numbers.find(name); found != state_.numbers.end())
        return ValueText(found->second) + "\r\n:";
    return reject();
}

// Stores or reads one variable per axis, named mnemonic plus letter, so "KP 5,,7" sets KPX and KPZ
// and skips Y. Setting and asking may be mixed in one command, and only the asked values appear in
// the reply, joined by commas. Fields are handled from left to right, so a refusal leaves the
// earlier ones already stored.
std::string CommandTable::axisParameter(const std::string& mnemonic, const std::string& operands)
{
    const std::vector<std::string> fields = SplitFields(operands);
    // More fields than axes would index past the end of kAxes.
    if (fields.size() > kAxes.size())
        return reject();
    std::string values;
    for (std::size_t axis = 0; axis < fields.size(); ++axis) {
        const std::string name = mnemonic + kAxes[axis];
        if (fields[axis] == "?") {
            const auto found = state_.numbers.find(name);
            if (found == state_.numbers.end())
                return reject();
            values += (values.empty() ? "" : ",") + ValueText(found->second);
        } else if (const std::optional<double> v = Number(fields[axis])) {
            state_.numbers[name] = *v;
        } else if (!fields[axis].empty() && fields[axis][0] != '_') {
            // An operand such as "_VA" takes the controller's own value.
            return reject();
        }
    }
    return values.empty() ? ":" : values + "\r\n:";
}

std::string CommandTable::vectorParameter(const std::string& mnemonic, const std::string& operands)
{
    // The value is kept under the bare mnemonic, with no axis letter, in the same map that
    // variable uses. Asking before a value was set is refused.
    if (operands == "?") {
        const auto found = state_.numbers.find(mnemonic);
        return found == state_.numbers.end() ? reject() : ValueReply(found->second);
    }
    const std::optional<double> v = Number(operands);
    if (!v)
        return reject();
    state_.numbers[mnemonic] = *v;
    return ":";
}

} // namespace vxlsim
