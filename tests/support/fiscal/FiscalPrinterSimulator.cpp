// SPDX-License-Identifier: GPL-3.0-or-later
#include "FiscalPrinterSimulator.h"

#include "Cp1250.h"
#include "FiscalFrame.h"

#include <QFile>
#include <QRegularExpression>
#include <atomic>
#include <chrono>
#include <fcntl.h>
#include <mutex>
#include <poll.h>
#include <stdexcept>
#include <stdlib.h>
#include <termios.h>
#include <thread>
#include <unistd.h>

using namespace vyn::fiscal;

namespace {

// An unsigned number with a point: "2" and "2.500" match, "-1", "1,5" and ".5" do not.
const QRegularExpression kPlain(QStringLiteral("^\\d+(\\.\\d+)?$"));
// Exactly two decimals, with an optional minus: "12.50" and "-3.00" match, "12.5" does not.
const QRegularExpression kTwoDecimals(QStringLiteral("^-?\\d+\\.\\d\\d$"));

QString visible(const std::string &bytes)
{
    QString out;
    // Byte by byte works because CP1250 has one byte per character; the three control bytes become
    // tags that can be read in the log.
    for (const char c : bytes) {
        if (c == kStx)
            out += QStringLiteral("<STX>");
        else if (c == kEtx)
            out += QStringLiteral("<ETX>");
        else if (c == kFs)
            out += QStringLiteral("<FS>");
        else
            out += vyn::rtl::fromCp1250(QByteArrayView(&c, 1));
    }
    return out;
}

}   // namespace

// Shared by the simulator's thread, which runs run(), and the test's threads, which come in
// through the public methods. The descriptors and the path are set before the thread starts and
// stay the same until it has been joined.
struct FiscalPrinterSimulator::State
{
    int master = -1;
    int slave = -1;
    // Its read end is polled beside the terminal, so one byte written to the other end wakes the
    // thread out of any poll().
    int stopPipe[2] = {-1, -1};
    QString path;
    std::thread thread;

    mutable std::mutex mutex;
    bool silent = false;
    bool refuseConnect = false;
    // 0 refuses no line, as receipt lines count from 1.
    int refuseLine = 0;
    bool refuseEnd = false;
    std::vector<FiscalAnswerShape> shapes;
    QString frameLog;
    std::function<void(char, int)> onCommand;
    std::vector<FiscalReceipt> receipts;
    // True from an accepted 'B' to an accepted 'E' or 'C'. While it is true, `receipts` is not
    // empty and its last element is the open one.
    bool open = false;
    int commands = 0;

    void log(const char *direction, const std::string &bytes)
    {
        if (frameLog.isEmpty())
            return;
        QFile file(frameLog);
        if (file.open(QIODevice::Append | QIODevice::Text))
            file.write((QString::fromLatin1(direction) + visible(bytes) + QLatin1Char('\n')).toUtf8());
    }

    // The answer code for an 'L' frame. The line is stored only when every check passes, so after
    // a refusal the driver must send the same line number again.
    int checkLine(const Frame &frame)
    {
        if (!open)
            return kNotNow;
        if (frame.fields.size() != 8)
            return kBadFrame;
        QStringList f;
        for (const std::string &field : frame.fields)
            f << vyn::rtl::fromCp1250(QByteArrayView(field.data(), static_cast<qsizetype>(field.size())));
        FiscalReceipt &receipt = receipts.back();
        // Compared as text against the next number: with two lines stored only "3" is accepted,
        // not "03".
        if (f[0] != QString::number(receipt.lines.size() + 1))
            return kBadLineNumber;
        if (!kPlain.match(f[2]).hasMatch() || !kTwoDecimals.match(f[4]).hasMatch()
            || !kTwoDecimals.match(f[5]).hasMatch())
            return kBadNumber;
        const QString &discount = f[6];
        const QString &kind = f[7];
        if (!discount.isEmpty() && !kPlain.match(discount).hasMatch())
            return kBadNumber;
        const bool knownKind =
            kind.isEmpty() || kind == QLatin1String("rabat procentowy") || kind == QLatin1String("doplata procentowa");
        // A kind needs a discount value, but a value without a kind is let through.
        if (!knownKind || (!kind.isEmpty() && discount.isEmpty()))
            return kBadDiscount;
        if (refuseLine == static_cast<int>(receipt.lines.size()) + 1)
            return kRefused;
        // The line number goes into its own member, so the stored fields sit one lower than in the
        // frame: f[5] becomes fields[4], which lineAfterDiscount() relies on.
        receipt.lines.push_back(FiscalReceiptLine{f[0].toInt(), f.mid(1)});
        return kOk;
    }

    static long long lineAfterDiscount(const FiscalReceiptLine &line)
    {
        return lineValueAfterDiscount(line.fields[4].toStdString(), line.fields[5].toStdString(),
                                      line.fields[6].toStdString());
    }

    // Recomputes the receipt's total from its stored lines and closes it only on an exact match in
    // whole hundredths. Any refusal leaves the receipt open, to be ended again or cancelled. The
    // set refusal comes last, so a wrong total is still reported as kBadTotal.
    int checkEnd(const Frame &frame)
    {
        if (!open)
            return kNotNow;
        if (frame.fields.size() != 1)
            return kBadFrame;
        const QString total = QString::fromLatin1(frame.fields[0]);
        if (!kTwoDecimals.match(total).hasMatch())
            return kBadNumber;
        long long sum = 0;
        for (const FiscalReceiptLine &line : receipts.back().lines)
            sum += lineAfterDiscount(line);
        if (sum != hundredths(total.toStdString()))
            return kBadTotal;
        if (refuseEnd)
            return kRefused;
        receipts.back().total = total;
        receipts.back().closed = true;
        open = false;
        return kOk;
    }

    int answer(const Frame &frame)
    {
        switch (frame.command) {
        case 'S': return refuseConnect ? kRefused : kOk;
        case 'B':
            if (open)
                return kNotNow;
            // Each accepted 'B' adds a receipt that stays in the list even when it is cancelled
            // later.
            receipts.emplace_back();
            open = true;
            return kOk;
        case 'L': return checkLine(frame);
        case 'E': return checkEnd(frame);
        case 'C':
            if (!open)
                return kNotNow;
            receipts.back().cancelled = true;
            open = false;
            return kOk;
        default: return kUnknownCommand;
        }
    }

    // The first matching shape wins, so a specific one must stand before a general one. Command 0
    // matches any command; the line is looked at only when the shape's command is 'L', where 0
    // means any line. A frame that did not parse gets the default shape.
    FiscalAnswerShape shapeOf(const ParseResult &parsed) const
    {
        if (parsed.state != ParseState::Complete)
            return {};
        for (const FiscalAnswerShape &s : shapes) {
            const bool lineMatches =
                s.line == 0 || (!parsed.frame.fields.empty() && parsed.frame.fields[0] == std::to_string(s.line));
            if ((s.command == 0 || s.command == parsed.frame.command) && (s.command != 'L' || lineMatches))
                return s;
        }
        return {};
    }

    struct Reply
    {
        std::string bytes;   // empty when silent
        int delayMs = 0;
        int floodMs = 0;   // then bytes without a frame's end
        bool floodFrameStart = false;
    };

    Reply handle(const ParseResult &parsed)
    {
        const std::lock_guard<std::mutex> lock(mutex);
        // Counted before anything else, so bad frames and commands left unanswered count too.
        ++commands;
        const FiscalAnswerShape shape = shapeOf(parsed);
        // Returns before answer(), so a command met with silence changes no receipt. A garbled or
        // delayed answer is different: the command has taken effect by then.
        if (silent || shape.silent)
            return {};
        if (parsed.state == ParseState::Bad)
            return {encodeAnswer(kBadFrame, {})};
        const int code = answer(parsed.frame);
        const int sequence = parsed.frame.sequence;
        std::string bytes = encodeAnswer(code, code == kOk ? std::string() : "Blad " + std::to_string(code), sequence);
        // Whatever the last character was, it changes: '0' becomes '1' and anything else becomes
        // '0'.
        if (shape.garbled)
            bytes.back() = bytes.back() == '0' ? '1' : '0';
        // "Done" for the next command, which was not sent.
        if (shape.strayFirst)
            bytes = encodeAnswer(kOk, {}, sequence < 0 ? -1 : sequence + 1) + bytes;
        // Inside the answer: its start (all but ETX and the checksum), then the flood.
        if (shape.floodMs > 0 && !shape.floodAfterAnswer)
            bytes = shape.floodFrameStart ? bytes.substr(0, bytes.size() - 3) : std::string();
        // The frame start is left to flood() only after a whole answer; inside one, `bytes`
        // already begins with it.
        return {bytes, shape.delayMs, shape.floodMs, shape.floodFrameStart && shape.floodAfterAnswer};
    }

    // Bytes that never end a frame for the time given, as fast as the line takes them; false when the
    // simulator is stopping. What the driver left unread is dropped at the end.
    bool flood(int ms, bool frameStart)
    {
        using Clock = std::chrono::steady_clock;
        const Clock::time_point end = Clock::now() + std::chrono::milliseconds(ms);
        // Non-blocking for the flood, so that a full line cannot hold a write past the deadline or
        // the stop signal. The old flags come back at the end, as run() expects its writes to
        // block.
        const int flags = ::fcntl(master, F_GETFL);
        ::fcntl(master, F_SETFL, flags | O_NONBLOCK);
        if (frameStart && ::write(master, &kStx, 1) < 0) {
            // a full line takes the start with the rest below
        }
        const std::string filler(512, 'x');
        bool stopping = false;
        for (Clock::time_point now = Clock::now(); now < end && !stopping; now = Clock::now()) {
            // Rounded down to whole milliseconds, hence the 1 added in the poll: with 0.4 ms left
            // it waits 1 ms instead of spinning on a timeout of 0.
            const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - now).count();
            pollfd fds[2] = {{master, POLLOUT, 0}, {stopPipe[0], POLLIN, 0}};
            if (::poll(fds, 2, static_cast<int>(left) + 1) < 0)
                continue;
            stopping = fds[1].revents != 0;
            if (!stopping && (fds[0].revents & POLLOUT) && ::write(master, filler.data(), filler.size()) < 0) {
                // the line is full: wait for it again
            }
        }
        ::fcntl(master, F_SETFL, flags);
        ::tcflush(slave, TCIFLUSH);
        return !stopping;
    }

    // Runs the test's hook on the simulator's thread, before handle(), so a setting the hook
    // changes already applies to this command. The hook is copied under the lock and called
    // outside it: the mutex is not recursive, and a hook calling setSilent() would otherwise
    // deadlock.
    void callHook(const ParseResult &parsed)
    {
        std::function<void(char, int)> hook;
        {
            const std::lock_guard<std::mutex> lock(mutex);
            hook = onCommand;
        }
        if (!hook || parsed.state != ParseState::Complete)
            return;
        const Frame &f = parsed.frame;
        hook(f.command, f.command == 'L' && !f.fields.empty() ? std::atoi(f.fields[0].c_str()) : 0);
    }

    // False when the simulator is stopping.
    bool wait(int ms) const
    {
        if (ms <= 0)
            return true;
        pollfd stop{stopPipe[0], POLLIN, 0};
        // 0 means the time ran out with no stop signal.
        return ::poll(&stop, 1, ms) == 0;
    }

    void run()
    {
        std::string buffer;
        for (;;) {
            pollfd fds[2] = {{master, POLLIN, 0}, {stopPipe[0], POLLIN, 0}};
            if (::poll(fds, 2, -1) < 0)
                continue;
            // The stop byte is never read, so the pipe stays readable and any later poll() sees it
            // too.
            if (fds[1].revents)
                return;
            char chunk[512];
            const ssize_t n = ::read(master, chunk, sizeof chunk);
            if (n <= 0)
                continue;
            buffer.append(chunk, static_cast<std::size_t>(n));
            // One read may bring part of a frame or several frames: complete ones are answered in
            // turn, and an unfinished rest waits in `buffer` for the next read.
            for (;;) {
                const ParseResult parsed = parseFrame(buffer);
                if (parsed.state == ParseState::Incomplete) {
                    buffer.erase(0, parsed.used);
                    break;
                }
                const std::string frame = buffer.substr(0, parsed.used);
                buffer.erase(0, parsed.used);
                log("> ", frame.substr(frame.find(kStx)));
                callHook(parsed);
                const Reply reply = handle(parsed);
                if (reply.bytes.empty() && reply.floodMs == 0)
                    continue;
                // The delay runs without the mutex and after the command took effect, so
                // receipts() can already show a line whose answer the driver is still waiting for.
                if (!wait(reply.delayMs))
                    return;
                log("< ", reply.bytes);
                if (!reply.bytes.empty() && ::write(master, reply.bytes.data(), reply.bytes.size()) < 0)
                    return;
                if (reply.floodMs > 0 && !flood(reply.floodMs, reply.floodFrameStart))
                    return;
            }
        }
    }
};

FiscalPrinterSimulator::FiscalPrinterSimulator() : d(std::make_unique<State>())
{
    d->master = ::posix_openpt(O_RDWR | O_NOCTTY | O_CLOEXEC);
    if (d->master < 0 || ::grantpt(d->master) != 0 || ::unlockpt(d->master) != 0)
        throw std::runtime_error("posix_openpt failed");
    d->path = QString::fromLocal8Bit(::ptsname(d->master));
    // Our own hold on the terminal keeps the master readable while the driver has it closed.
    d->slave = ::open(::ptsname(d->master), O_RDWR | O_NOCTTY | O_CLOEXEC);
    // Raw mode keeps the terminal from echoing the driver's bytes, translating them or holding
    // them back until a newline.
    termios tio{};
    if (d->slave < 0 || ::tcgetattr(d->slave, &tio) != 0)
        throw std::runtime_error("pseudo-terminal not usable");
    ::cfmakeraw(&tio);
    ::tcsetattr(d->slave, TCSANOW, &tio);
    if (::pipe2(d->stopPipe, O_CLOEXEC) != 0)
        throw std::runtime_error("pipe failed");
    // Started last, as run() uses the master and the pipe at once.
    d->thread = std::thread([this] { d->run(); });
}

FiscalPrinterSimulator::~FiscalPrinterSimulator()
{
    const char stop = 'x';
    if (::write(d->stopPipe[1], &stop, 1) < 0) {
        // the thread still ends when the pipe closes below
    }
    // Joined before the descriptors are closed, since the thread polls them until it returns.
    d->thread.join();
    for (const int fd : {d->master, d->slave, d->stopPipe[0], d->stopPipe[1]})
        ::close(fd);
}

QString FiscalPrinterSimulator::path() const
{
    return d->path;
}

void FiscalPrinterSimulator::setSilent(bool silent)
{
    const std::lock_guard<std::mutex> lock(d->mutex);
    d->silent = silent;
}

void FiscalPrinterSimulator::setRefuseConnect(bool refuse)
{
    const std::lock_guard<std::mutex> lock(d->mutex);
    d->refuseConnect = refuse;
}

void FiscalPrinterSimulator::setRefuseLine(int number)
{
    const std::lock_guard<std::mutex> lock(d->mutex);
    d->refuseLine = number;
}

void FiscalPrinterSimulator::setRefuseEnd(bool refuse)
{
    const std::lock_guard<std::mutex> lock(d->mutex);
    d->refuseEnd = refuse;
}

void FiscalPrinterSimulator::setShapes(std::vector<FiscalAnswerShape> shapes)
{
    const std::lock_guard<std::mutex> lock(d->mutex);
    d->shapes = std::move(shapes);
}

void FiscalPrinterSimulator::setFrameLog(const QString &fileName)
{
    const std::lock_guard<std::mutex> lock(d->mutex);
    d->frameLog = fileName;
}

void FiscalPrinterSimulator::setOnCommand(std::function<void(char command, int line)> hook)
{
    const std::lock_guard<std::mutex> lock(d->mutex);
    d->onCommand = std::move(hook);
}

std::vector<FiscalReceipt> FiscalPrinterSimulator::receipts() const
{
    // The copy is made under the lock, so the caller can read it while the thread goes on adding
    // lines.
    const std::lock_guard<std::mutex> lock(d->mutex);
    return d->receipts;
}

bool FiscalPrinterSimulator::receiptOpen() const
{
    const std::lock_guard<std::mutex> lock(d->mutex);
    return d->open;
}

int FiscalPrinterSimulator::commandCount() const
{
    const std::lock_guard<std::mutex> lock(d->mutex);
    return d->commands;
}

// Forgets the receipts and the count but keeps the settings, shapes, log and hook. A receipt open
// at this moment is gone, so the next 'L' is answered kNotNow.
void FiscalPrinterSimulator::clear()
{
    const std::lock_guard<std::mutex> lock(d->mutex);
    d->receipts.clear();
    d->open = false;
    d->commands = 0;
}

std::unique_ptr<FiscalPrinterSimulator> simulatorAbove(int number)
{
    // Simulators with too low a number are kept until the search ends, so that their terminals
    // stay taken and the next one gets a different number. With `number` 3 at most four (0 to 3)
    // can be too low, so the fifth is above it; a path like /dev/pts/7 gives 7.
    std::vector<std::unique_ptr<FiscalPrinterSimulator>> held;
    for (int i = 0; i <= number + 100; ++i) {
        auto simulator = std::make_unique<FiscalPrinterSimulator>();
        if (simulator->path().section(u'/', -1).toInt() > number)
            return simulator;
        held.push_back(std::move(simulator));
    }
    return nullptr;
}
