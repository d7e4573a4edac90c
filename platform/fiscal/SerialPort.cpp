// SPDX-License-Identifier: GPL-3.0-or-later
#include "SerialPort.h"

#include <atomic>
#include <cerrno>
#include <chrono>
#include <fcntl.h>
#include <poll.h>
#include <termios.h>
#include <unistd.h>

namespace vyn::fiscal {

namespace {

struct SpeedCode
{
    const char *code;
    speed_t speed;
};

constexpr SpeedCode kSpeeds[] = {
    {"R_2400", B2400},
    {"R_4800", B4800},
    {"R_9600", B9600},
    {"R_19200", B19200},
};

long long nowMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// What one discard takes before the command at most: a line still sending past it floods.
constexpr std::size_t kMaxDiscardBytes = 4 * kMaxAnswerBytes;
constexpr long long kMaxDiscardMs = 50;

int remaining(long long deadline)
{
    const long long left = deadline - nowMs();
    return left > 0 ? static_cast<int>(left) : 0;
}

}   // namespace

std::string devicePath(const std::string &portName)
{
    if (portName.size() == 4 && portName.compare(0, 3, "COM") == 0 && portName[3] >= '1' && portName[3] <= '9')
        return "/dev/ttyS" + std::string(1, char(portName[3] - 1));
    if (portName.compare(0, 5, "/dev/") == 0 && portName.size() > 5 && portName.find("/..") == std::string::npos)
        return portName;
    return {};
}

unsigned baudOf(const std::string &code)
{
    for (const SpeedCode &s : kSpeeds) {
        if (code == s.code)
            return static_cast<unsigned>(s.speed);
    }
    return 0;
}

int SerialPort::open(const std::string &path, unsigned speed)
{
    close();
    const int fd = ::open(path.c_str(), O_RDWR | O_NOCTTY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        return kBadPort;
    termios tio{};
    if (::tcgetattr(fd, &tio) != 0) {
        ::close(fd);
        return kBadPort;
    }
    ::cfmakeraw(&tio);
    tio.c_cflag |= CLOCAL | CREAD;
    tio.c_cflag &= ~(CSTOPB | PARENB | CRTSCTS);
    ::cfsetispeed(&tio, static_cast<speed_t>(speed));
    ::cfsetospeed(&tio, static_cast<speed_t>(speed));
    if (::tcsetattr(fd, TCSANOW, &tio) != 0) {
        ::close(fd);
        return kBadPort;
    }
    ::tcflush(fd, TCIOFLUSH);
    m_fd = fd;
    m_path = path;
    return 0;
}

void SerialPort::close()
{
    if (m_fd >= 0)
        ::close(m_fd);
    m_fd = -1;
    m_path.clear();
}

bool SerialPort::writeAll(const std::string &bytes, long long deadline)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(m_fd, bytes.data() + done, bytes.size() - done);
        if (n > 0) {
            done += static_cast<std::size_t>(n);
            continue;
        }
        if (n < 0 && errno != EAGAIN && errno != EINTR)
            return false;
        pollfd p{m_fd, POLLOUT, 0};
        if (::poll(&p, 1, remaining(deadline)) <= 0)
            return false;
    }
    return true;
}

bool SerialPort::discardInput()
{
    ::tcflush(m_fd, TCIFLUSH);
    const long long end = nowMs() + kMaxDiscardMs;
    char chunk[512];
    for (std::size_t discarded = 0; discarded <= kMaxDiscardBytes && nowMs() < end;) {
        const ssize_t n = ::read(m_fd, chunk, sizeof chunk);
        if (n > 0)
            discarded += static_cast<std::size_t>(n);
        else if (n == 0 || errno != EINTR)
            return true;
    }
    return false;
}

Answer SerialPort::flooded()
{
    close();
    return Answer{};
}

namespace {

bool readable(int fd)
{
    pollfd p{fd, POLLIN, 0};
    return ::poll(&p, 1, 0) > 0 && (p.revents & POLLIN) != 0;
}

}   // namespace

Answer SerialPort::exchange(const Frame &frame)
{
    if (m_fd < 0)
        return Answer{kPortClosed, {}};
    // What came before the command answers none of ours.
    if (!discardInput())
        return flooded();
    static std::atomic<unsigned> counter{0};
    Frame command = frame;
    command.sequence = int(1 + counter.fetch_add(1) % 9999);
    const long long deadline = nowMs() + kAnswerTimeoutMs;
    if (!writeAll(encodeFrame(command), deadline))
        return Answer{};
    std::string buffer;
    std::size_t searched = 0;
    for (;;) {
        // Frames of another number and unreadable ones are discarded: only this command's answer counts.
        for (ParseResult parsed = parseFrame(buffer, searched);; parsed = parseFrame(buffer, searched)) {
            buffer.erase(0, parsed.used);
            searched = parsed.state == ParseState::Incomplete ? parsed.searched : 0;
            if (parsed.state == ParseState::Incomplete)
                break;
            if (parsed.state == ParseState::Complete && parsed.frame.sequence == command.sequence) {
                if (const std::optional<Answer> answer = answerOf(parsed.frame))
                    return *answer;
            }
        }
        if (buffer.size() > kMaxAnswerBytes)
            return flooded();
        if (remaining(deadline) == 0)
            return readable(m_fd) ? flooded() : Answer{};
        pollfd p{m_fd, POLLIN, 0};
        const int ready = ::poll(&p, 1, remaining(deadline));
        if (ready < 0 && errno == EINTR)
            continue;
        if (ready <= 0 || (p.revents & POLLIN) == 0)
            return Answer{};
        char chunk[512];
        const ssize_t n = ::read(m_fd, chunk, sizeof chunk);
        if (n > 0)
            buffer.append(chunk, static_cast<std::size_t>(n));
        else if (n == 0 || (errno != EAGAIN && errno != EINTR))
            return Answer{};
    }
}

}   // namespace vyn::fiscal
