// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Message digests of byte strings and their text forms.

#include <QByteArray>
#include <QString>

namespace vyn::cipher {

enum class DigestKind { Md5, Sha1, Sha512 };

// "SHA1" and "SHA512" (exact spelling) select those digests; any other name selects MD5.
DigestKind digestKindByName(const QString &name);

QByteArray digest(DigestKind kind, const QByteArray &data);

// Two upper-case hexadecimal digits per byte, no separator.
QString hexText(const QByteArray &bytes);

// Each byte as a decimal number without leading zeros, concatenated.
QString decimalText(const QByteArray &bytes);

}   // namespace vyn::cipher
