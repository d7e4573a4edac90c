// SPDX-License-Identifier: GPL-3.0-or-later
#include "DcpCrypt.h"

#include "AnsiText.h"
#include "Base64.h"
#include "CipherError.h"
#include "Rc6.h"

#include <cryptopp/blowfish.h>
#include <cryptopp/des.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

namespace vyn::cipher {

namespace {

using Block = std::vector<std::uint8_t>;
using BlockFunction = std::function<void(const std::uint8_t *in, std::uint8_t *out)>;

// Encrypts and decrypts texts with a block cipher run in CFB-8 and stored as Base64. The text key
// is digested, makeEncryptor turns the digest into an Encryptor, and cfb8 draws one key stream
// byte per data byte from it. Only the forward block function is kept, because CFB uses it in both
// directions. The same cipher, digest kind and key must be given to encodeText and decodeText.
struct Encryptor
{
    int blockSize;
    BlockFunction encrypt;
};

const std::uint8_t *bytesOf(const QByteArray &a)
{
    return reinterpret_cast<const std::uint8_t *>(a.constData());
}

template <class CryptoPPEncryption>
Encryptor cryptoPPEncryptor(const QByteArray &key)
{
    // The closure shares ownership, so the keyed cipher outlives this function and copies of the
    // Encryptor use the same object.
    auto cipher = std::make_shared<CryptoPPEncryption>(bytesOf(key), size_t(key.size()));
    return {int(CryptoPPEncryption::BLOCKSIZE),
            [cipher](const std::uint8_t *in, std::uint8_t *out) { cipher->ProcessBlock(in, out); }};
}

// Three DES keys from a zero-filled 24-byte buffer; a key of at most 16 bytes reuses the first as the third.
QByteArray tripleDesKey(const QByteArray &key)
{
    QByteArray buffer(24, '\0');
    buffer.replace(0, key.size(), key);
    // A 16-byte key becomes K1 K2 K1. A 20-byte key keeps its last four bytes plus four zeros as
    // the third key. Callers must have refused keys over 24 bytes.
    if (key.size() <= 16)
        buffer.replace(16, 8, buffer.left(8));
    return buffer;
}

Encryptor makeEncryptor(CipherKind cipher, const QByteArray &key)
{
    switch (cipher) {
    case CipherKind::Blowfish:
        // Checking the length before construction makes a bad key surface as KeySizeError rather
        // than as a Crypto++ exception.
        if (key.size() < int(CryptoPP::Blowfish::MIN_KEYLENGTH) || key.size() > int(CryptoPP::Blowfish::MAX_KEYLENGTH))
            throw KeySizeError();
        return cryptoPPEncryptor<CryptoPP::Blowfish::Encryption>(key);
    case CipherKind::TripleDes:
        if (key.size() > 24)
            throw KeySizeError();
        return cryptoPPEncryptor<CryptoPP::DES_EDE3::Encryption>(tripleDesKey(key));
    case CipherKind::Rc6: break;
    }
    auto rc6 = std::make_shared<Rc6>(key);
    return {Rc6::BlockSize, [rc6](const std::uint8_t *in, std::uint8_t *out) { rc6->encryptBlock(in, out); }};
}

// CFB-8 from the encryption of the zero block; the register always takes in the cipher byte.
QByteArray cfb8(CipherKind cipher, const QByteArray &key, const QByteArray &input, bool decrypt)
{
    const Encryptor e = makeEncryptor(cipher, key);
    Block shift(size_t(e.blockSize), 0);
    // The starting register depends on the key alone, so decryption rebuilds it without a stored
    // initialisation vector.
    e.encrypt(shift.data(), shift.data());
    Block stream(shift.size());
    QByteArray out(input.size(), Qt::Uninitialized);
    for (qsizetype i = 0; i < input.size(); ++i) {
        e.encrypt(shift.data(), stream.data());
        const std::uint8_t in = std::uint8_t(input[i]);
        const std::uint8_t result = in ^ stream[0];
        out[i] = char(result);
        shift.erase(shift.begin());
        // The cipher byte is the input when decrypting and the result when encrypting. Feeding
        // back the plain byte on either side would make the two registers differ from the second
        // byte on.
        shift.push_back(decrypt ? in : result);
    }
    return out;
}

}   // namespace

QString hashText(DigestKind kind, const QString &text, bool hex)
{
    const QByteArray d = digest(kind, toAnsi(text));
    return hex ? hexText(d) : decimalText(d);
}

QByteArray encryptBlock(CipherKind cipher, const QByteArray &key, const QByteArray &block)
{
    const Encryptor e = makeEncryptor(cipher, key);
    QByteArray in = block.left(e.blockSize);
    // A short block is filled with zeros: 5 bytes under Blowfish, whose block is 8, gain three.
    in.resize(e.blockSize, '\0');
    QByteArray out(e.blockSize, Qt::Uninitialized);
    e.encrypt(bytesOf(in), reinterpret_cast<std::uint8_t *>(out.data()));
    return out;
}

QByteArray cfb8Encrypt(CipherKind cipher, const QByteArray &key, const QByteArray &plain)
{
    return cfb8(cipher, key, plain, false);
}

QByteArray cfb8Decrypt(CipherKind cipher, const QByteArray &key, const QByteArray &encrypted)
{
    return cfb8(cipher, key, encrypted, true);
}

QString encodeText(CipherKind cipher, DigestKind keyDigest, const QString &plain, const QString &key)
{
    QString text = plain;
    if (cipher == CipherKind::Rc6)
        text += QString(text.size() % 4, QLatin1Char(' '));
    const QByteArray encrypted = cfb8Encrypt(cipher, digest(keyDigest, toAnsi(key)), toAnsi(text));
    return QString::fromLatin1(base64Encode(encrypted));
}

// Nothing here verifies the key: a wrong one gives other text, not an error. Spaces that
// encodeText appended for Rc6 stay at the end of the result.
QString decodeText(CipherKind cipher, DigestKind keyDigest, const QString &stored, const QString &key)
{
    const QByteArray encrypted = base64DecodeLenient(toAnsi(stored));
    return fromAnsi(cfb8Decrypt(cipher, digest(keyDigest, toAnsi(key)), encrypted));
}

}   // namespace vyn::cipher
