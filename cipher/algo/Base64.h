// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Base64 as the stored password texts use it: standard alphabet, "=" padding, no line breaks.

#include <QByteArray>

#include <optional>

namespace vyn::cipher {

QByteArray base64Encode(const QByteArray &bytes);

// Decodes each complete group of four characters ("=" in the third or fourth place ends the
// group early); characters after the last complete group are ignored and characters outside
// the alphabet count as zero bits. Never fails.
QByteArray base64DecodeLenient(const QByteArray &text);

// As the lenient form, but a character outside "+".."z" makes the whole text invalid.
std::optional<QByteArray> base64DecodeChecked(const QByteArray &text);

}   // namespace vyn::cipher
