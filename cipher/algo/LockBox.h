// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The older password form: a 16-byte key generated from a pass phrase, a 64-bit block
// transform in electronic-codebook mode with a length byte in the final block, Base64 text.

#include <QByteArray>
#include <QString>

#include <optional>

namespace vyn::cipher {

// The 16-byte key generated from the pass-phrase bytes.
QByteArray lockBoxKey(const QByteArray &passPhrase);

// Byte level. Decrypt gives no value for input that is not a valid cipher text.
QByteArray lockBoxEncrypt(const QByteArray &key, const QByteArray &plain);
std::optional<QByteArray> lockBoxDecrypt(const QByteArray &key, const QByteArray &encrypted);

// Text level over the 8-bit forms; an empty plain text and an invalid stored text give "".
QString lockBoxEncode(const QString &plain, const QString &passPhrase);
QString lockBoxDecode(const QString &stored, const QString &passPhrase);

// Upper-case hexadecimal MD5 digest of the text's 8-bit form.
QString lockBoxMd5(const QString &text);

}   // namespace vyn::cipher
