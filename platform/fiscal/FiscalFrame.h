// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The fiscal printer protocol's frames (docs/fiscal-printer-protocol.md): STX, the command letter
// and its fields each after FS, ETX and two hexadecimal digits of the byte sum. Shared by the
// driver and the printer simulator.

#include <optional>
#include <string>
#include <vector>

namespace vyn::fiscal {

inline constexpr char kStx = '\x02';
inline constexpr char kEtx = '\x03';
inline constexpr char kFs = '\x1c';
inline constexpr int kAnswerTimeoutMs = 1000;

// The answer codes of the printer.
enum AnswerCode : int {
    kOk = 0,
    kNotNow = 1,
    kBadLineNumber = 2,
    kBadNumber = 3,
    kBadTotal = 4,
    kBadDiscount = 5,
    kRefused = 6,
    kBadFrame = 7,
    kUnknownCommand = 8,
};

// The driver's own failures.
enum DriverCode : int {
    kNoAnswer = -100,
    kPortClosed = -101,
    kBadPort = -102,
    kBadBaud = -103,
};

struct Frame
{
    char command = 0;
    std::vector<std::string> fields;
};

// A field's bytes with control bytes made blanks.
std::string cleanField(std::string field);
std::string encodeFrame(const Frame &frame);

enum class ParseState { Incomplete, Complete, Bad };

struct ParseResult
{
    ParseState state = ParseState::Incomplete;
    Frame frame;
    std::size_t used = 0;   // bytes of the buffer the frame (or the skipped garbage) took
};

// The first frame in the buffer; bytes before an STX are skipped.
ParseResult parseFrame(const std::string &buffer);

struct Answer
{
    int code = kNoAnswer;
    std::string text;
};

std::string encodeAnswer(int code, const std::string &text);
// An answer frame's code and text; nullopt for a frame that is not an answer.
std::optional<Answer> answerOf(const Frame &frame);

}   // namespace vyn::fiscal
