// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Digests and the reversible password form: a cipher keyed by the digest of a key text,
// run in 8-bit cipher feedback from the encrypted zero block, stored as Base64.

#include "Digest.h"

#include <QByteArray>
#include <QString>

namespace vyn::cipher {

enum class CipherKind { Blowfish, TripleDes, Rc6 };

// Digest of the text's 8-bit form, in hexadecimal or in the decimal byte form.
QString hashText(DigestKind kind, const QString &text, bool hex);

// One block encrypted under the key as the ciphers below take it (Triple DES: a key of at
// most 16 bytes reuses its first DES key as the third). Throws KeySizeError when the cipher
// cannot take the key.
QByteArray encryptBlock(CipherKind cipher, const QByteArray &key, const QByteArray &block);

// Throw KeySizeError when the cipher cannot take the key.
QByteArray cfb8Encrypt(CipherKind cipher, const QByteArray &key, const QByteArray &plain);
QByteArray cfb8Decrypt(CipherKind cipher, const QByteArray &key, const QByteArray &encrypted);

// Text level: the key is the digest of the key text; RC6 plain texts first get as many
// trailing spaces as their length modulo 4. Throw KeySizeError as above.
QString encodeText(CipherKind cipher, DigestKind keyDigest, const QString &plain, const QString &key);
QString decodeText(CipherKind cipher, DigestKind keyDigest, const QString &stored, const QString &key);

}   // namespace vyn::cipher
