// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The printer's serial line through POSIX termios: one command written with a number of its own,
// the answer that repeats the number read within the protocol's answer timeout.

#include "FiscalFrame.h"

#include <string>

namespace vyn::fiscal {

// The device path a port name stands for ("COM1" -> /dev/ttyS0, "/dev/..." as given); empty
// when the name is not allowed.
std::string devicePath(const std::string &portName);
// The termios speed of a speed code ("R_9600"); 0 when the code is not allowed.
unsigned baudOf(const std::string &code);

class SerialPort
{
public:
    SerialPort() = default;
    SerialPort(const SerialPort &) = delete;
    SerialPort &operator=(const SerialPort &) = delete;
    ~SerialPort() { close(); }

    // 0, or a driver code.
    int open(const std::string &path, unsigned speed);
    void close();
    bool isOpen() const { return m_fd >= 0; }
    const std::string &path() const { return m_path; }

    // The answer to the frame (what was waiting before it is discarded); code kNoAnswer when none
    // came in time or it was unreadable. The answer's time is absolute whatever keeps arriving: a line
    // that floods (bytes still coming at the deadline, a frame longer than the longest answer, more
    // waiting before the command than a discard takes) closes the port, so no later command waits on it.
    Answer exchange(const Frame &frame);

private:
    // False when the line kept sending past the discard's bounds.
    bool discardInput();
    Answer flooded();
    bool writeAll(const std::string &bytes, long long deadline);
    int m_fd = -1;
    std::string m_path;
};

}   // namespace vyn::fiscal
