// SPDX-License-Identifier: GPL-3.0-or-later
#include "Digest.h"

// Computes MD5, SHA-1 or SHA-512 digests through Crypto++ and renders bytes as text. The define
// must stay above md5.h, which offers the CryptoPP::Weak namespace used below only when it is set.
#define CRYPTOPP_ENABLE_NAMESPACE_WEAK 1
#include <cryptopp/md5.h>
#include <cryptopp/sha.h>

namespace vyn::cipher {

namespace {

template <class Hash>
QByteArray digestWith(const QByteArray &data)
{
    Hash hash;
    QByteArray out(int(Hash::DIGESTSIZE), Qt::Uninitialized);
    hash.CalculateDigest(reinterpret_cast<CryptoPP::byte *>(out.data()),
                         reinterpret_cast<const CryptoPP::byte *>(data.constData()), size_t(data.size()));
    return out;
}

}   // namespace

DigestKind digestKindByName(const QString &name)
{
    if (name == QLatin1String("SHA1"))
        return DigestKind::Sha1;
    if (name == QLatin1String("SHA512"))
        return DigestKind::Sha512;
    return DigestKind::Md5;
}

QByteArray digest(DigestKind kind, const QByteArray &data)
{
    switch (kind) {
    case DigestKind::Sha1: return digestWith<CryptoPP::SHA1>(data);
    case DigestKind::Sha512: return digestWith<CryptoPP::SHA512>(data);
    // MD5 leaves the switch for the final return, which also gives a kind outside the enumeration
    // a digest.
    case DigestKind::Md5: break;
    }
    return digestWith<CryptoPP::Weak::MD5>(data);
}

QString hexText(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toHex().toUpper());
}

QString decimalText(const QByteArray &bytes)
{
    QString out;
    // The cast to quint8 keeps bytes from 0x80 up positive where char is signed: 0xFF gives 255,
    // not -1.
    for (const char b : bytes)
        out += QString::number(quint8(b));
    return out;
}

}   // namespace vyn::cipher
