/*
 * Answers a tool over a pseudo-terminal from one worker thread, while other threads adjust the
 * state under mutex_. run() passes received bytes to receive(), which gathers them into command
 * lines or program text, and dispatch() gets the reply for a finished line. schedule() queues
 * output in pending_ with a due time, flushDue() moves what is due into outgoing_, and writeOut()
 * hands that to the line. Calls that the sleeping loop must notice at once go through wake(), and
 * condition variables report progress back to waiting tests.
 */
#include "sim/Simulator.h"

#include "sim/CommandTable.h"
#include "sim/Pty.h"

#include <algorithm>
#include <cerrno>
#include <poll.h>
#include <sys/eventfd.h>
#include <unistd.h>

namespace vxlsim {

namespace {

// Junk of a garbled line: never a prompt, an error mark, an end-of-file
// character or a flow-control byte; about a byte a millisecond, as much as a
// 9600 baud line carries, so that no poll of the tool finds the line quiet.
const std::string kJunk = "#%&~*=<>";
const milliseconds kJunkInterval { 2 };
const std::size_t kJunkPerTick = 2;
// A tool that stops reading must not make the junk pile up without end.
const std::size_t kMaxUnsent = 4096;

} // namespace

Simulator::Simulator(ControllerState initial)
    : pty_(std::make_unique<Pty>())
    , devicePath_(pty_->devicePath())
    , state_(std::move(initial))
    , commands_(std::make_unique<CommandTable>(state_))
{
    // The thread starts last because run() uses wakeFd_ and the members set up before it.
    wakeFd_ = ::eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    thread_ = std::thread(&Simulator::run, this);
}

Simulator::~Simulator()
{
    {
        std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    // The loop may be asleep without a timeout, so setting the flag alone would leave join()
    // waiting. The descriptor is closed only after the thread has gone, as the loop polls and
    // reads it.
    wake();
    thread_.join();
    ::close(wakeFd_);
}

const std::string& Simulator::devicePath() const
{
    return devicePath_;
}

void Simulator::wake()
{
    // An eventfd takes an 8-byte count and adds it up, so several wakes before the loop looks
    // merge into one.
    const std::uint64_t one = 1;
    [[maybe_unused]] const ssize_t written = ::write(wakeFd_, &one, sizeof one);
}

void Simulator::setVersion(const std::string& text)
{
    change([&](ControllerState& s) { s.version = text; });
}

void Simulator::setEcho(bool on)
{
    change([&](ControllerState& s) { s.echo = on; });
}

bool Simulator::echo() const
{
    std::lock_guard lock(mutex_);
    return state_.echo;
}

void Simulator::setVariable(const std::string& name, double value)
{
    change([&](ControllerState& s) { s.numbers[name] = value; });
}

std::optional<double> Simulator::variable(const std::string& name) const
{
    std::lock_guard lock(mutex_);
    const auto found = state_.numbers.find(name);
    if (found == state_.numbers.end())
        return std::nullopt;
    return found->second;
}

void Simulator::setString(const std::string& name, const std::string& text)
{
    change([&](ControllerState& s) { s.strings[name] = text; });
}

void Simulator::setThreadLine(int thread, int line)
{
    change([&](ControllerState& s) { s.threadLine.at(thread) = line; });
}

int Simulator::threadLine(int thread) const
{
    std::lock_guard lock(mutex_);
    return state_.threadLine.at(thread);
}

std::string Simulator::program() const
{
    std::lock_guard lock(mutex_);
    return state_.program;
}

void Simulator::setProgram(const std::string& text)
{
    change([&](ControllerState& s) { s.program = text; });
}

void Simulator::storeJoystickPoint()
{
    change([](ControllerState& s) {
        const int index = static_cast<int>(s.numbers["I"]);
        const std::string element = "[" + std::to_string(index) + "]";
        s.numbers["JSX" + element] = s.numbers["_RPX"];
        const bool xy = s.program.find("JSY[I]=_RPY") != std::string::npos;
        s.numbers["JSY" + element] = xy ? s.numbers["_RPY"] : 0;
        s.numbers["I"] = index + 1;
    });
}

void Simulator::endJoystickJog()
{
    change([](ControllerState& s) { s.joystickJog = false; });
}

void Simulator::reject(const std::string& commandOrName)
{
    change([&](ControllerState& s) { s.rejected.insert(commandOrName); });
}

// The edit runs with mutex_ held, so it must work on the state it is given and not call members
// that lock again: the mutex is not recursive. The loop is not woken, since the new state matters
// when the next byte or command is handled.
void Simulator::change(const std::function<void(ControllerState&)>& edit)
{
    std::lock_guard lock(mutex_);
    edit(state_);
}

void Simulator::script(const std::string& line, std::vector<ReplyChunk> reply)
{
    std::lock_guard lock(mutex_);
    scripts_[line].push_back(std::move(reply));
}

void Simulator::setSilent(bool on)
{
    std::lock_guard lock(mutex_);
    silent_ = on;
}

void Simulator::setReplyDelay(milliseconds delay)
{
    std::lock_guard lock(mutex_);
    replyDelay_ = delay;
}

void Simulator::setSplitReplies(int chunks, milliseconds pause)
{
    std::lock_guard lock(mutex_);
    // sendReply() divides by this count, so it is kept at 1 or more.
    splitChunks_ = std::max(1, chunks);
    splitPause_ = pause;
}

void Simulator::setGarbage(bool on)
{
    {
        std::lock_guard lock(mutex_);
        garbage_ = on;
        // Making the first junk due now starts it on the next pass of the loop; the wake is needed
        // because the loop may be sleeping with no timeout.
        nextGarbage_ = Clock::now();
    }
    wake();
}

void Simulator::closeLine()
{
    std::unique_lock lock(mutex_);
    // The loop's own thread closes the line, so the descriptor is not closed while poll() is using
    // it. The wait gives up the lock, which the loop needs to carry out the request. On a line
    // already closed it returns at once.
    closeRequested_ = true;
    wake();
    lineClosed_.wait(lock, [this] { return !pty_->isOpen(); });
}

std::string Simulator::received() const
{
    std::lock_guard lock(mutex_);
    std::string bytes;
    for (const ReceivedByte& r : received_)
        bytes += r.byte;
    return bytes;
}

std::vector<ReceivedByte> Simulator::receivedLog() const
{
    std::lock_guard lock(mutex_);
    return received_;
}

void Simulator::clearReceived()
{
    std::lock_guard lock(mutex_);
    received_.clear();
}

bool Simulator::waitForReceived(const std::string& text, milliseconds timeout) const
{
    std::unique_lock lock(mutex_);
    // The search covers the whole log since the last clearReceived(), so text that came in earlier
    // satisfies it at once, and text split over several reads is still found.
    return receivedChanged_.wait_for(lock, timeout, [&] {
        std::string bytes;
        for (const ReceivedByte& r : received_)
            bytes += r.byte;
        return bytes.find(text) != std::string::npos;
    });
}

void Simulator::holdReplies(bool on)
{
    {
        std::lock_guard lock(mutex_);
        held_ = on;
        // Releases do not carry over from one hold to the next. Switching the hold off makes the
        // whole queue sendable again at its due times.
        released_ = 0;
    }
    wake();
}

bool Simulator::releaseHeld()
{
    {
        std::lock_guard lock(mutex_);
        if (!held_ || released_ >= pending_.size())
            return false;
        // Released pieces form the front of the queue, so this index is the oldest one still held.
        // A piece due in 500 ms is pulled forward to now, while one already overdue keeps its
        // time.
        pending_[released_].due = std::min(pending_[released_].due, Clock::now());
        ++released_;
    }
    wake();
    return true;
}

bool Simulator::waitForHeld(milliseconds timeout) const
{
    std::unique_lock lock(mutex_);
    return heldChanged_.wait_for(lock, timeout, [this] { return held_ && released_ < pending_.size(); });
}

bool Simulator::waitForAnswered(milliseconds timeout) const
{
    std::unique_lock lock(mutex_);
    // Only output is counted: a command the loop has not read yet does not delay this. After
    // waitForReceived() has seen the command's line end, its reply is already queued, because the
    // loop handles a read under one hold of the lock.
    return heldChanged_.wait_for(lock, timeout, [this] { return sendable() == 0 && outgoing_.empty(); });
}

std::size_t Simulator::sendable() const
{
    return held_ ? released_ : pending_.size();
}

void Simulator::run()
{
    // The lock is held for the whole loop except around poll(), so the helpers called from here
    // rely on it and take no lock themselves.
    std::unique_lock lock(mutex_);
    while (!stopping_) {
        if (closeRequested_) {
            pty_->close();
            closeRequested_ = false;
            // Output for a closed line can no longer be delivered; left in the queues, it would
            // keep waitForAnswered() waiting.
            pending_.clear();
            released_ = 0;
            outgoing_.clear();
            lineClosed_.notify_all();
        }
        const Clock::time_point now = Clock::now();
        if (garbage_ && now >= nextGarbage_) {
            // The limit looks at unsent bytes only, and the next tick is set even when this one is
            // skipped, so the loop does not spin.
            if (outgoing_.size() < kMaxUnsent) {
                std::string junk;
                for (std::size_t i = 0; i < kJunkPerTick; ++i)
                    junk += kJunk[garbageIndex_++ % kJunk.size()];
                schedule(now, junk);
            }
            nextGarbage_ = now + kJunkInterval;
        }
        flushDue(now);
        writeOut();
        if (sendable() == 0 && outgoing_.empty())
            heldChanged_.notify_all();

        const int fd = pty_->fd();
        // With nothing scheduled, -1 sleeps until input or a wake arrives.
        int timeout = -1;
        if (const std::optional<Clock::time_point> next = nextEvent()) {
            const auto wait = std::chrono::duration_cast<milliseconds>(*next - Clock::now());
            // The cast drops fractions: with 2.7 ms left it gives 2, and the added 1 makes poll()
            // wait 3 ms instead of waking early and spinning. An overdue event gives 0.
            timeout = static_cast<int>(std::max<milliseconds::rep>(0, wait.count() + 1));
        }
        // POLLOUT is asked for only while bytes are unsent, since a writable line would otherwise
        // end each poll at once. After closing, fd is -1 and only the wake descriptor is polled.
        pollfd fds[2] = { { wakeFd_, POLLIN, 0 },
                          { fd, static_cast<short>(POLLIN | (outgoing_.empty() ? 0 : POLLOUT)), 0 } };
        lock.unlock();
        ::poll(fds, fd >= 0 ? 2 : 1, timeout);
        lock.lock();

        if (fds[0].revents & POLLIN) {
            // Reading resets the counter to zero; otherwise the next poll would return
            // immediately.
            std::uint64_t count;
            [[maybe_unused]] const ssize_t got = ::read(wakeFd_, &count, sizeof count);
        }
        if (fd >= 0 && (fds[1].revents & POLLIN)) {
            char buffer[512];
            ssize_t got;
            // The descriptor is non-blocking, so this empties the line and then stops instead of
            // hanging with the lock held.
            while ((got = ::read(fd, buffer, sizeof buffer)) > 0) {
                const Clock::time_point at = Clock::now();
                for (ssize_t i = 0; i < got; ++i)
                    receive(buffer[i], at);
            }
            receivedChanged_.notify_all();
        }
    }
}

void Simulator::receive(char byte, Clock::time_point at)
{
    // Logging comes before the fault checks, so silent and garbled lines still record what
    // arrived. Bytes dropped below do not reach line_ either.
    received_.push_back({ at, byte });
    if (silent_ || garbage_)
        return;
    if (state_.echo) {
        // The echo is queued before the byte is acted on, so it precedes the reply. A carriage
        // return echoes as a full line end and a line feed not at all, so CR LF is not echoed
        // twice.
        if (byte == '\r')
            schedule(at, "\r\n");
        else if (byte != '\n')
            schedule(at, std::string(1, byte));
    }
    // The line feed of a CR LF pair is dropped here, before the download branch, so the one ending
    // the download command does not become the first byte of the program. A different byte clears
    // the flag and is handled normally.
    if (skipLineFeed_) {
        skipLineFeed_ = false;
        if (byte == '\n')
            return;
    }
    if (state_.downloading) {
        // Byte 4 or 26 ends the download and is not stored; other bytes are appended as they come,
        // line ends included.
        if (byte == 4 || byte == 26) {
            state_.downloading = false;
            sendReply(CommandTable::downloadEndReply(), at);
        } else {
            state_.program += byte;
        }
        return;
    }
    if (byte == '\r') {
        std::string line;
        // Swapping empties line_ for the next command before this one is carried out.
        line.swap(line_);
        skipLineFeed_ = true;
        dispatch(line, at);
        return;
    }
    if (byte != '\n')
        line_ += byte;
}

void Simulator::dispatch(const std::string& line, Clock::time_point at)
{
    const auto found = scripts_.find(line);
    if (found == scripts_.end()) {
        const std::string reply = commands_->execute(line);
        if (!reply.empty())
            sendReply(reply, commands_->replyTime(at));
        return;
    }
    // The script is taken out before its queue is popped, and an emptied queue is erased, so the
    // next such line gets its normal reply.
    const std::vector<ReplyChunk> chunks = std::move(found->second.front());
    found->second.pop_front();
    if (found->second.empty())
        scripts_.erase(found);
    commands_->execute(line);
    // The script starts after whatever is queued, and its pauses add up: pauses of 100 and 50 ms
    // give pieces at 100 and 150 ms.
    Clock::time_point due = std::max(at, pending_.empty() ? at : pending_.back().due);
    for (const ReplyChunk& chunk : chunks) {
        due += chunk.pauseBefore;
        schedule(due, chunk.bytes);
    }
}

void Simulator::sendReply(const std::string& reply, Clock::time_point at)
{
    const std::size_t chunks = std::min<std::size_t>(splitChunks_, reply.size());
    // Rounding up lets the pieces cover the whole reply: 5 bytes in 2 pieces go out as 3 and 2. It
    // can also give fewer than asked, as 4 bytes in 3 pieces go out as 2 and 2. The reply must not
    // be empty, or the division would be by zero.
    const std::size_t size = (reply.size() + chunks - 1) / chunks;
    const Clock::time_point due = at + replyDelay_;
    for (std::size_t i = 0; i * size < reply.size(); ++i)
        schedule(due + i * splitPause_, reply.substr(i * size, size));
}

void Simulator::schedule(Clock::time_point due, const std::string& bytes)
{
    if (!pending_.empty())
        due = std::max(due, pending_.back().due);
    pending_.push_back({ due, bytes });
    heldChanged_.notify_all();
}

std::optional<Clock::time_point> Simulator::nextEvent() const
{
    std::optional<Clock::time_point> next;
    // Held pieces are left out, so an overdue one does not keep the loop awake; releaseHeld()
    // wakes it instead.
    if (sendable() > 0)
        next = pending_.front().due;
    if (garbage_ && (!next || nextGarbage_ < *next))
        next = nextGarbage_;
    return next;
}

void Simulator::flushDue(Clock::time_point now)
{
    while (sendable() > 0 && pending_.front().due <= now) {
        outgoing_ += pending_.front().bytes;
        pending_.pop_front();
        // released_ counts from the front of the queue, so it drops with each piece taken away.
        if (held_)
            --released_;
    }
}

void Simulator::writeOut()
{
    const int fd = pty_->fd();
    if (fd < 0 || outgoing_.empty())
        return;
    const ssize_t written = ::write(fd, outgoing_.data(), outgoing_.size());
    // A partial write keeps the rest for the next pass. A full line or an interrupted call keeps
    // everything, and another error discards it, so the loop does not retry a broken line forever.
    if (written > 0)
        outgoing_.erase(0, static_cast<std::size_t>(written));
    else if (written < 0 && errno != EAGAIN && errno != EINTR)
        outgoing_.clear();
}

} // namespace vxlsim
