// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The fiscal printer protocol's frames (docs/fiscal-printer-protocol.md): STX, the command letter
// and its sequence number, its fields each after FS, ETX and two hexadecimal digits of the byte sum.
// Shared by the driver and the printer simulator.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vyn::fiscal {

inline constexpr char kStx = '\x02';
inline constexpr char kEtx = '\x03';
inline constexpr char kFs = '\x1c';
inline constexpr int kAnswerTimeoutMs = 1000;
// The longest text of an answer, and so the longest legal answer frame: STX, "A", a sequence number
// of four digits, FS, a code of at most eleven characters, FS, the text, ETX and the checksum.
inline constexpr std::size_t kMaxAnswerText = 255;
inline constexpr std::size_t kMaxAnswerBytes = 1 + 1 + 4 + 1 + 11 + 1 + kMaxAnswerText + 1 + 2;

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
    // The command's number, which its answer repeats; -1 for none.
    int sequence = -1;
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
    // Incomplete: the bytes left after `used` that were searched and hold no ETX (the next search's start).
    std::size_t searched = 0;
};

// The first frame in the buffer; bytes before an STX are skipped. The ETX is searched from `from` on,
// the bytes before it known to hold none (an earlier Incomplete result's `searched`).
ParseResult parseFrame(const std::string &buffer, std::size_t from = 0);

struct Answer
{
    int code = kNoAnswer;
    std::string text;
};

// The answer to the command of the sequence number.
std::string encodeAnswer(int code, const std::string &text, int sequence = -1);
// An answer frame's code and text; nullopt for a frame that is not an answer.
std::optional<Answer> answerOf(const Frame &frame);

// A decimal text with "." in hundredths ("12.30" -> 1230, "1.5" -> 150, "10" -> 1000, "-0.5" -> -50);
// further decimals are dropped.
long long hundredths(std::string_view text);
// The printer's value of a receipt line in grosz: the line value (two decimals) after its discount
// ("rabat procentowy") or surcharge ("doplata procentowa") of the given percentage, rounded half up
// to the grosz; the value itself for no kind. The receipt's total must be the sum of these.
long long lineValueAfterDiscount(std::string_view value, std::string_view discount, std::string_view kind);

}   // namespace vyn::fiscal
