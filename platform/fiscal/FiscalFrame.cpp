// SPDX-License-Identifier: GPL-3.0-or-later
#include "FiscalFrame.h"

#include <algorithm>
#include <charconv>

namespace vyn::fiscal {

namespace {

// Builds and reads the text frames exchanged with a fiscal printer, and does the money arithmetic
// for receipt lines. A frame is a start byte, a body, an end byte and two checksum digits; the
// body holds a command character, an optional sequence number and separated fields. encodeAnswer()
// and answerOf() are the two directions of one special frame, command 'A' with a code and a text.
// Amounts are whole hundredths, so no floating point is involved.
constexpr char kHex[] = "0123456789ABCDEF";

std::string checksum(const std::string &body)
{
    unsigned sum = 0;
    for (const char c : body)
        sum += static_cast<unsigned char>(c);
    // The end byte counts towards the sum, the start byte does not. Only the low eight bits are
    // kept, giving two upper-case digits: 0x1A7 becomes "A7".
    sum = (sum + static_cast<unsigned char>(kEtx)) & 0xFFu;
    return {kHex[sum >> 4], kHex[sum & 0xFu]};
}

Frame splitBody(const std::string &body)
{
    Frame frame;
    frame.command = body.empty() ? char(0) : body.front();
    std::size_t at = 1;
    // At most five digits are read. The max() lifts a negative starting value to 0 before the
    // first digit, so "A12" gives command 'A' and sequence 12.
    while (at < body.size() && at < 6 && body[at] >= '0' && body[at] <= '9')
        frame.sequence = std::max(frame.sequence, 0) * 10 + (body[at++] - '0');
    while (at < body.size()) {
        const std::size_t next = body.find(kFs, at + 1);
        const std::size_t end = next == std::string::npos ? body.size() : next;
        // A separator at the very end still yields an empty field, so an answer with an empty text
        // keeps its two fields.
        frame.fields.push_back(body.substr(at + 1, end - at - 1));
        at = end;
    }
    return frame;
}

}   // namespace

std::string cleanField(std::string field)
{
    for (char &c : field) {
        // The cast keeps bytes from 0x80 up, which a signed char would make negative and thus turn
        // into spaces.
        if (static_cast<unsigned char>(c) < 0x20)
            c = ' ';
    }
    return field;
}

std::string encodeFrame(const Frame &frame)
{
    std::string body(1, frame.command);
    if (frame.sequence >= 0)
        body += std::to_string(frame.sequence);
    for (const std::string &field : frame.fields) {
        body += kFs;
        body += cleanField(field);
    }
    return kStx + body + kEtx + checksum(body);
}

// `used` is what the caller may drop from the front, `searched` where to resume in the rest. With
// two stray bytes, the start byte and "AB", used is 2 and searched 3; passing 3 as `from` after
// dropping two bytes skips what was already looked at.
ParseResult parseFrame(const std::string &buffer, std::size_t from)
{
    ParseResult result;
    const std::size_t start = buffer.find(kStx);
    if (start == std::string::npos) {
        result.used = buffer.size();
        return result;
    }
    const std::size_t etx = buffer.find(kEtx, std::max(start + 1, from));
    // The end byte alone is not enough: both checksum digits must have arrived.
    if (etx == std::string::npos || buffer.size() < etx + 3) {
        result.used = start;
        result.searched = (etx == std::string::npos ? buffer.size() : etx) - start;
        return result;
    }
    const std::string body = buffer.substr(start + 1, etx - start - 1);
    result.used = etx + 3;
    if (body.empty() || buffer.compare(etx + 1, 2, checksum(body)) != 0 || body.find(kStx) != std::string::npos) {
        result.state = ParseState::Bad;
        return result;
    }
    result.state = ParseState::Complete;
    result.frame = splitBody(body);
    return result;
}

std::string encodeAnswer(int code, const std::string &text, int sequence)
{
    return encodeFrame(Frame{'A', {std::to_string(code), text}, sequence});
}

std::optional<Answer> answerOf(const Frame &frame)
{
    if (frame.command != 'A' || frame.fields.size() != 2)
        return std::nullopt;
    const std::string &code = frame.fields[0];
    Answer answer;
    const auto [end, error] = std::from_chars(code.data(), code.data() + code.size(), answer.code);
    // The whole field must be a number: "12x" and an empty code are refused, "-3" is accepted.
    if (error != std::errc{} || end != code.data() + code.size())
        return std::nullopt;
    answer.text = frame.fields[1];
    return answer;
}

// "12.5" gives 1250, "3" gives 300 and "-0.05" gives -5. Decimals beyond the second are cut, not
// rounded: "1.239" gives 123.
long long hundredths(std::string_view text)
{
    const bool negative = !text.empty() && text.front() == '-';
    if (negative)
        text.remove_prefix(1);
    long long value = 0;
    int decimals = -1;
    for (const char c : text) {
        if (c == '.') {
            decimals = 0;
            continue;
        }
        if (c < '0' || c > '9' || decimals == 2)
            break;
        value = value * 10 + (c - '0');
        if (decimals >= 0)
            ++decimals;
    }
    for (int d = decimals < 0 ? 0 : decimals; d < 2; ++d)
        value *= 10;
    return negative ? -value : value;
}

long long lineValueAfterDiscount(std::string_view value, std::string_view discount, std::string_view kind)
{
    const long long grosz = hundredths(value);
    // The percentage is in hundredths too, so 10000 stands for 100 %: a 10 % "rabat procentowy"
    // gives 9000. Other kinds leave the value unchanged.
    const long long factor = kind == "rabat procentowy" ? 10000 - hundredths(discount)
        : kind == "doplata procentowa"                  ? 10000 + hundredths(discount)
                                                        : 10000;
    // 0.05 less 10 % is 5 * 9000 = 45000; adding 5000 and dividing gives 5, and -0.05 gives -5.
    const long long product = grosz * factor;
    // Half up, away from zero for a negative value.
    return product >= 0 ? (product + 5000) / 10000 : -((-product + 5000) / 10000);
}

}   // namespace vyn::fiscal
