// SPDX-License-Identifier: GPL-3.0-or-later
// The digest and cipher layer of the two password libraries: standard vectors, the stored
// text formats (frozen vectors) and their edge cases.
#include "AnsiText.h"
#include "Base64.h"
#include "CipherError.h"
#include "DcpCrypt.h"
#include "LockBox.h"
#include "Rc6.h"

#include <cryptopp/rc6.h>

#include <gtest/gtest.h>

#include <random>

using namespace vyn::cipher;

namespace {

// Turns a hex literal into raw bytes, so keys and blocks can be written here as they are printed
// in published vectors. fromHex skips characters that are not hex digits, so a typo shortens the
// result instead of failing.
QByteArray hex(const char *text)
{
    return QByteArray::fromHex(text);
}

QString u(const char *utf8)
{
    return QString::fromUtf8(utf8);
}

// Seventeen characters, each a single byte in Windows-1250 but several of them two bytes in UTF-8.
// The length leaves a remainder of 1 both by 4 and by 8, so it exercises the RC6 padding and the
// partial last block.
const char *const Polish = "zażółć gęślą jaźń";

}   // namespace

TEST(CipherDigest, KnownAnswers)
{
    struct Case
    {
        DigestKind kind;
        const char *text;
        const char *expected;
    };
    const Case cases[] = {
        {DigestKind::Md5, "", "D41D8CD98F00B204E9800998ECF8427E"},
        {DigestKind::Md5, "abc", "900150983CD24FB0D6963F7D28E17F72"},
        {DigestKind::Sha1, "abc", "A9993E364706816ABA3E25717850C26C9CD0D89D"},
        {DigestKind::Sha512, "abc",
         "DDAF35A193617ABACC417349AE20413112E6FA4E89A97EA20A9EEEE64B55D39A"
         "2192992A274FC1A836BA3C23A3FEEBBD454D4423643CE80E2A9AC94FA54CA49F"},
    };
    // hexText gives upper-case digits, so the expected strings are upper case too.
    for (const Case &c : cases)
        EXPECT_EQ(hexText(digest(c.kind, c.text)), QLatin1String(c.expected)) << c.text;
}

TEST(CipherDigest, SelectionByExactName)
{
    struct Case
    {
        const char *name;
        DigestKind kind;
    };
    // The match is case-sensitive and nothing is trimmed. A name other than exactly "SHA1" or
    // "SHA512" selects MD5 without an error, so "sha1" or "SHA512 " with its trailing space yields
    // an MD5 digest.
    const Case cases[] = {
        {"SHA1", DigestKind::Sha1},   {"SHA512", DigestKind::Sha512}, {"", DigestKind::Md5},
        {"MD5", DigestKind::Md5},     {"sha1", DigestKind::Md5},      {"SHA-1", DigestKind::Md5},
        {"SHA512 ", DigestKind::Md5}, {"SHA256", DigestKind::Md5},
    };
    for (const Case &c : cases)
        EXPECT_EQ(digestKindByName(QLatin1String(c.name)), c.kind) << c.name;
}

TEST(CipherDigest, TextFormsOverWindows1250Bytes)
{
    // Each byte is written as an unpadded decimal number with no separator: 90 01 50 98 FF 00
    // becomes 144, 1, 80, 152, 255, 0, joined as 1441801522550. Without separators the bytes
    // cannot be recovered unambiguously, so this form can only be compared.
    EXPECT_TRUE(decimalText(hex("90015098FF00")).startsWith(QLatin1String("144180152")));
    EXPECT_EQ(decimalText(hex("90015098FF00")), QLatin1String("1441801522550"));
    // The last argument selects the text form: true gives hex, false the joined decimals. An empty
    // text is hashed like any other; its MD5 starts D4 1D 8C, hence 212, 29, 140.
    EXPECT_EQ(hashText(DigestKind::Md5, QString(), false), QLatin1String("2122914021714301784233128915223624866126"));
    // The digest runs over the Windows-1250 bytes of the text, not its UTF-8 form.
    EXPECT_EQ(toAnsi(u(Polish)), hex("7A61BFF3B3E62067EA9C6CB9206A619FF1"));
    EXPECT_EQ(hashText(DigestKind::Md5, u(Polish), true), QLatin1String("441592391F279BED8BCFBE1DA8D421E7"));
    EXPECT_EQ(hashText(DigestKind::Sha1, u(Polish), true), QLatin1String("7E47745426BE64D839D0C0A3751DCB49733F8417"));
    EXPECT_EQ(hashText(DigestKind::Sha1, u("tajne"), false),
              QLatin1String("247372012996103491565818551108279337811551225"));
}

TEST(CipherBlocks, StandardVectors)
{
    struct Case
    {
        CipherKind cipher;
        const char *key, *plain, *expected;
    };
    // The last two Triple DES rows share one result: a 16-byte key works as a 24-byte key whose
    // last 8 bytes repeat the first 8.
    const Case cases[] = {
        {CipherKind::Blowfish, "0000000000000000", "0000000000000000", "4EF997456198DD78"},
        {CipherKind::Blowfish, "FFFFFFFFFFFFFFFF", "FFFFFFFFFFFFFFFF", "51866FD5B85ECB8A"},
        {CipherKind::Blowfish, "FEDCBA9876543210", "0123456789ABCDEF", "0ACEAB0FC6A0A28D"},
        // DES through three equal keys, three-key and two-key Triple DES.
        {CipherKind::TripleDes, "133457799BBCDFF1133457799BBCDFF1133457799BBCDFF1", "0123456789ABCDEF",
         "85E813540F0AB405"},
        {CipherKind::TripleDes, "0123456789ABCDEF23456789ABCDEF01456789ABCDEF0123", "5468652071756663",
         "A826FD8CE53B855F"},
        {CipherKind::TripleDes, "0123456789ABCDEF23456789ABCDEF01", "5468652071756663", "C44862F70CF2FBDC"},
        {CipherKind::TripleDes, "0123456789ABCDEF23456789ABCDEF010123456789ABCDEF", "5468652071756663",
         "C44862F70CF2FBDC"},
        // RC6-32/20 from the algorithm's publication: 16, 24 and 32-byte keys.
        {CipherKind::Rc6, "00000000000000000000000000000000", "00000000000000000000000000000000",
         "8FC3A53656B1F778C129DF4E9848A41E"},
        {CipherKind::Rc6, "0123456789ABCDEF0112233445566778", "02132435465768798A9BACBDCEDFE0F1",
         "524E192F4715C6231F51F6367EA43F18"},
        {CipherKind::Rc6, "000000000000000000000000000000000000000000000000", "00000000000000000000000000000000",
         "6CD61BCB190B30384E8A3F168690AE82"},
        {CipherKind::Rc6, "0123456789ABCDEF0112233445566778899AABBCCDDEEFF0", "02132435465768798A9BACBDCEDFE0F1",
         "688329D019E505041E52E92AF95291D4"},
        {CipherKind::Rc6, "0000000000000000000000000000000000000000000000000000000000000000",
         "00000000000000000000000000000000", "8F5FBD0510D15FA893FA3FDA6E857EC2"},
        {CipherKind::Rc6, "0123456789ABCDEF0112233445566778899AABBCCDDEEFF01032547698BADCFE",
         "02132435465768798A9BACBDCEDFE0F1", "C8241816F0D7E48920AD16A1674E5D48"},
        // Key sizes of the SHA-1 and SHA-512 digests (agreed by an independent computation).
        {CipherKind::Rc6, "000102030405060708090A0B0C0D0E0F10111213", "00000000000000000000000000000000",
         "155FDA2B9B74C3A110F64416A869178E"},
        {CipherKind::Rc6,
         "000102030405060708090A0B0C0D0E0F101112131415161718191A1B1C1D1E1F"
         "202122232425262728292A2B2C2D2E2F303132333435363738393A3B3C3D3E3F",
         "00000000000000000000000000000000", "BACC6B306A49E95C9137A5D68A7C3E99"},
    };
    // encryptBlock takes the raw key with no digest in between, which lets published vectors be
    // checked directly. The result is raw bytes, and toHex writes lower case, hence the toUpper.
    for (const Case &c : cases)
        EXPECT_EQ(encryptBlock(c.cipher, hex(c.key), hex(c.plain)).toHex().toUpper(), QByteArray(c.expected)) << c.key;
}

// Compares the project's RC6 with the Crypto++ implementation on 60 key and block pairs, 20 for
// each key size, to reach values that the fixed vectors miss.
TEST(CipherBlocks, Rc6AgreesWithCryptoPP)
{
    // The fixed seed makes the sequence the same in each run, so a failing key can be reproduced.
    std::mt19937 random(20240611);
    for (const int keySize : {16, 24, 32}) {
        for (int round = 0; round < 20; ++round) {
            QByteArray key(keySize, '\0'), block(16, '\0');
            for (char &b : key)
                b = char(random());
            for (char &b : block)
                b = char(random());
            // The key length is passed explicitly because Crypto++ would otherwise take its
            // default length and ignore the rest of a 24 or 32-byte key.
            CryptoPP::RC6::Encryption reference(reinterpret_cast<const CryptoPP::byte *>(key.constData()),
                                                size_t(key.size()));
            QByteArray expected(16, '\0');
            reference.ProcessBlock(reinterpret_cast<const CryptoPP::byte *>(block.constData()),
                                   reinterpret_cast<CryptoPP::byte *>(expected.data()));
            EXPECT_EQ(encryptBlock(CipherKind::Rc6, key, block), expected) << key.toHex().constData();
        }
    }
}

// The key size is checked even when the block is empty, so these calls need no data. Blowfish
// takes up to 56 bytes and RC6 up to 256; a 64-byte SHA-512 digest therefore fits RC6 but neither
// Blowfish nor Triple DES.
TEST(CipherBlocks, KeyLimits)
{
    const QByteArray sha512Key(64, 'k');
    EXPECT_THROW(encryptBlock(CipherKind::Blowfish, sha512Key, {}), KeySizeError);
    EXPECT_THROW(encryptBlock(CipherKind::TripleDes, sha512Key, {}), KeySizeError);
    // The phrase is one letter, yet the call throws: the cipher key is the digest of the phrase,
    // so its size depends on the digest kind and not on what the user typed.
    EXPECT_THROW(encodeText(CipherKind::Blowfish, DigestKind::Sha512, u("x"), u("k")), KeySizeError);
    // "eA==" is well-formed Base64 for one byte, so the exception comes from the key and not from
    // the stored text.
    EXPECT_THROW(decodeText(CipherKind::TripleDes, DigestKind::Sha512, u("eA=="), u("k")), KeySizeError);
    EXPECT_NO_THROW(encryptBlock(CipherKind::Blowfish, QByteArray(56, 'k'), {}));
    EXPECT_NO_THROW(encryptBlock(CipherKind::Rc6, QByteArray(256, 'k'), {}));
    EXPECT_THROW(encryptBlock(CipherKind::Rc6, QByteArray(257, 'k'), {}), KeySizeError);
    // The message is part of the contract: the module tests count log lines holding exactly this
    // text.
    try {
        encryptBlock(CipherKind::Blowfish, sha512Key, {});
    } catch (const KeySizeError &e) {
        EXPECT_STREQ(e.what(), "Invalid key size");
    }
}

// Stored texts of the reversible password form; the encoder must keep producing them.
TEST(CipherPasswordForm, FrozenVectors)
{
    struct Case
    {
        CipherKind cipher;
        DigestKind keyDigest;
        const char *plain, *key, *stored;
    };
    // Changing an expected string here means that texts already stored in this form no longer
    // decode. The rows vary the digest, the key's alphabet and the text length, since each of them
    // affects the stored bytes.
    const Case cases[] = {
        {CipherKind::Blowfish, DigestKind::Sha1, "tajne", "klucz", "yW2BD20="},
        {CipherKind::Blowfish, DigestKind::Md5, "tajne", "klucz", "SwtnOvk="},
        {CipherKind::Blowfish, DigestKind::Sha1, "1234567", "zażółć", "VDCwO5qTyA=="},
        {CipherKind::Blowfish, DigestKind::Sha1, Polish, "klucz", "x/o5kW9YqM9D5jWAkVwU2PI="},
        {CipherKind::Blowfish, DigestKind::Md5, Polish, "zażółć", "VFka1QpK24dn5TUYMJEWhD0="},
        {CipherKind::TripleDes, DigestKind::Sha1, "tajne", "klucz", "HuYh39o="},
        {CipherKind::TripleDes, DigestKind::Md5, "tajne", "klucz", "Nh2U218="},
        {CipherKind::TripleDes, DigestKind::Sha1, Polish, "klucz", "EJ7xg8BRPSc6JPQ5c8GMIHs="},
        {CipherKind::TripleDes, DigestKind::Md5, Polish, "zażółć", "axZQ5sPwTtOgsEHNQvSfyCI="},
        {CipherKind::Rc6, DigestKind::Sha1, "tajne", "klucz", "elAuYytD"},
        {CipherKind::Rc6, DigestKind::Md5, "tajne", "klucz", "iitRxYuN"},
        {CipherKind::Rc6, DigestKind::Sha512, "tajne", "klucz", "beEomFbM"},
        {CipherKind::Rc6, DigestKind::Sha512, "1234567", "zażółć", "HsdppGeqvSQnYQ=="},
        {CipherKind::Rc6, DigestKind::Sha1, Polish, "klucz", "dKxMfaReZzH2Smi5m1vV6sMe"},
        {CipherKind::Rc6, DigestKind::Sha512, Polish, "zażółć", "VT73DJOFHWxjSqClA3RMlqph"},
    };
    for (const Case &c : cases) {
        const QString plain = u(c.plain);
        EXPECT_EQ(encodeText(c.cipher, c.keyDigest, plain, u(c.key)), QLatin1String(c.stored))
            << c.plain << " / " << c.key;
        // RC6 appends (length mod 4) spaces, which is not rounding up to a multiple of 4:
        // "1234567" gains 3 and becomes 10 characters. Decoding does not strip them, so the
        // expected text carries them as well.
        const QString padded =
            c.cipher == CipherKind::Rc6 ? plain + QString(plain.size() % 4, QLatin1Char(' ')) : plain;
        EXPECT_EQ(decodeText(c.cipher, c.keyDigest, QLatin1String(c.stored), u(c.key)), padded) << c.stored;
    }
}

TEST(CipherPasswordForm, RoundTripsLengthsAndWrongKeys)
{
    for (const CipherKind cipher : {CipherKind::Blowfish, CipherKind::TripleDes, CipherKind::Rc6}) {
        for (const DigestKind keyDigest : {DigestKind::Md5, DigestKind::Sha1, DigestKind::Sha512}) {
            // SHA-512 gives a 64-byte key, which these two ciphers refuse with KeySizeError, so
            // seven of the nine combinations remain.
            if (keyDigest == DigestKind::Sha512 && cipher != CipherKind::Rc6)
                continue;
            const QString stored = encodeText(cipher, keyDigest, u(Polish), u("klucz"));
            // 17 mod 4 is 1, hence a single space.
            const QString padding = cipher == CipherKind::Rc6 ? QStringLiteral(" ") : QString();
            EXPECT_EQ(decodeText(cipher, keyDigest, stored, u("klucz")), u(Polish) + padding);
            EXPECT_EQ(encodeText(cipher, keyDigest, u(Polish), u("klucz")), stored) << "nothing random enters";
            // A wrong key is not reported. Decoding returns other text of the same length, one
            // character for each deciphered byte, so a caller cannot learn from the call that the
            // key was wrong.
            const QString wrong = decodeText(cipher, keyDigest, stored, u("kluczz"));
            EXPECT_EQ(wrong.size(), u(Polish).size() + padding.size());
            EXPECT_NE(wrong, u(Polish) + padding);
            // Empty text maps to empty text in both directions, with no padding added.
            EXPECT_TRUE(encodeText(cipher, keyDigest, QString(), u("klucz")).isEmpty());
            EXPECT_TRUE(decodeText(cipher, keyDigest, QString(), u("klucz")).isEmpty());
        }
    }
    // The cipher text has the plain text's length; RC6 first adds (length mod 4) spaces.
    struct Case
    {
        CipherKind cipher;
        const char *plain;
        int storedLength;
        const char *decoded;
    };
    // The stored length is the Base64 length of the bytes, 4 characters for each started group of
    // 3. "abcdefg" under Triple DES is 7 bytes and gives 12; under RC6 it grows to 10 bytes and
    // gives 16, while "abcdefgh" needs no spaces and gives 12.
    const Case cases[] = {
        {CipherKind::Blowfish, "abcde", 8, "abcde"},       {CipherKind::Blowfish, "abcdef", 8, "abcdef"},
        {CipherKind::TripleDes, "abcdefg", 12, "abcdefg"}, {CipherKind::Rc6, "abcd", 8, "abcd"},
        {CipherKind::Rc6, "abcde", 8, "abcde "},           {CipherKind::Rc6, "abcdef", 12, "abcdef  "},
        {CipherKind::Rc6, "abcdefg", 16, "abcdefg   "},    {CipherKind::Rc6, "abcdefgh", 12, "abcdefgh"},
    };
    for (const Case &c : cases) {
        const QString stored = encodeText(c.cipher, DigestKind::Sha1, u(c.plain), u("k"));
        EXPECT_EQ(stored.size(), c.storedLength) << c.plain;
        EXPECT_EQ(decodeText(c.cipher, DigestKind::Sha1, stored, u("k")), u(c.decoded));
    }
    // Five bytes leave two in the last Base64 group, which takes exactly one "=". Two would mean a
    // 4-byte cipher text, so a byte lost.
    const QString fiveLetters = encodeText(CipherKind::Blowfish, DigestKind::Sha1, u("abcde"), u("k"));
    EXPECT_TRUE(fiveLetters.endsWith(QLatin1Char('=')) && !fiveLetters.endsWith(QLatin1String("==")));
}

TEST(CipherPasswordForm, CharactersOutsideTheCodePageAreReplaced)
{
    // The loss happens while encoding, when the text becomes Windows-1250: "Å" turns into its base
    // letter, "ö" exists in the code page and survives, and the Chinese character becomes "?".
    // What is decoded can thus differ from what was typed.
    const QString stored = encodeText(CipherKind::Blowfish, DigestKind::Sha1, u("Ångström 中"), u("klucz"));
    EXPECT_EQ(decodeText(CipherKind::Blowfish, DigestKind::Sha1, stored, u("klucz")), u("Angström ?"));
    // Both letters reach the digest as the same byte, so two different passwords can share one
    // hash.
    EXPECT_EQ(hashText(DigestKind::Md5, u("å"), true), hashText(DigestKind::Md5, u("a"), true));
    EXPECT_EQ(lockBoxDecode(lockBoxEncode(u("Ångström 中"), u("ä")), u("ä")), u("Angström ?"));
}

TEST(CipherBase64, LenientAndCheckedDecoding)
{
    struct Case
    {
        const char *text;
        const char *bytes;
    };
    // Decoding goes by groups of four characters. "=" ends its own group only, so "QQ==QUI="
    // continues after the padding, and an incomplete last group is dropped, as in "QUJDRA". A
    // character outside the alphabet keeps its place: in "AB\ncd" the newline counts as 0, so the
    // values 0, 1, 0, 28 give 00 10 1C, and the leftover "d" is dropped.
    const Case lenient[] = {
        {"", ""},
        {"QUJD", "414243"},
        {"QUI=", "4142"},
        {"QQ==", "41"},
        {"QQ=x", "41"},
        {"QUJDRA", "414243"},
        {"QUJDREVG", "414243444546"},
        {"QQ==QUI=", "414142"},
        {"AB\ncd", "00101C"},
    };
    for (const Case &c : lenient)
        EXPECT_EQ(base64DecodeLenient(c.text), hex(c.bytes)) << c.text;
    // Four characters form one full group whatever they are, hence three bytes.
    EXPECT_EQ(base64DecodeLenient("Q!J*").size(), 3) << "characters outside the alphabet are not rejected";
    EXPECT_EQ(base64Encode("abcde"), QByteArray("YWJjZGU="));

    // The checked decoder returns an empty optional on a bad character, which sets failure apart
    // from a valid empty result. The "z" before the padding has its two spare low bits set, and
    // they are ignored: the values 62, 63, 51 yield FB FC.
    EXPECT_EQ(base64DecodeChecked("QUJD+/z="), std::optional<QByteArray>(hex("414243FBFC")));
    for (const char *invalid : {"QUJD QUJD", "QUJD\nQUJD", "QUJD{UJD", "QUJD*UJD", "QUJD~UJD"})
        EXPECT_FALSE(base64DecodeChecked(invalid).has_value()) << invalid;
}

TEST(CipherLockBox, KeyGenerationAndFrozenVectors)
{
    struct KeyCase
    {
        const char *phrase, *key;
    };
    // The key has 16 bytes for each of these phrases, the empty one included, so a missing phrase
    // is not an error.
    const KeyCase keys[] = {
        {"", "0bd132aa831c56ac1f92e61084a342d2"},
        {"abc", "2aa17baa76a4c4cd4b73a5f934b4cc1a"},
        {"klucz", "7d452795c5f4fbe9c7be4f5846457142"},
        {"zażółć", "f87af4e7d82b2db1e9ad4e7167bec7ab"},
    };
    for (const KeyCase &c : keys)
        EXPECT_EQ(lockBoxKey(toAnsi(u(c.phrase))).toHex(), QByteArray(c.key)) << c.phrase;

    struct Case
    {
        const char *plain, *key, *stored;
    };
    // Unlike the other library's form, the stored bytes come in whole 8-byte blocks: "tajne" and
    // "1234567" take one, "12345678" two.
    const Case cases[] = {
        {"tajne", "klucz", "nDiaeqiSE04="},
        {"tajne", "", "oy0ODO0/+wg="},
        {"1234567", "klucz", "2WvDIPikJEw="},
        {"12345678", "klucz", "2WvDIPikJHPoWfAUzZITSw=="},
        {Polish, "klucz", "kjhP5350MywCxZyt7fhy1BlZ8BTNkhNK"},
        {Polish, "zażółć", "4OtwYiai7DFwFqMotS6tyWuKz5GVRMxX"},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(lockBoxEncode(u(c.plain), u(c.key)), QLatin1String(c.stored)) << c.plain;
        // The fill is removed on decoding, so the text returns exactly, without the trailing
        // spaces that RC6 leaves.
        EXPECT_EQ(lockBoxDecode(QLatin1String(c.stored), u(c.key)), u(c.plain)) << c.stored;
    }
}

TEST(CipherLockBox, InvalidInputGivesEmptyText)
{
    const QString key = u("klucz");
    // One byte goes to the count: 7 characters plus 1 fill a block of 8, which is 12 Base64
    // characters, while 8 plus 1 need a second block, 16 bytes or 24 characters.
    EXPECT_EQ(lockBoxEncode(u("1234567"), key).size(), 12);
    EXPECT_TRUE(lockBoxEncode(u("1234567"), key).endsWith(QLatin1String("w=")));
    EXPECT_EQ(lockBoxEncode(u("12345678"), key).size(), 24);
    EXPECT_TRUE(lockBoxEncode(QString(), key).isEmpty());
    // Two kinds of bad input: characters that the checked Base64 decoder refuses, and well-formed
    // Base64 that is not a whole number of 8-byte blocks, such as "QUJD" with 3 bytes. Both give
    // the same empty text as an empty stored value, so callers cannot tell them apart.
    const char *const invalid[] = {
        "", "2WvD IPikJEw=", "2WvDIPikJEw=\n", "2WvDIPikJEw=~", "QUJDREU=", "2WvDIPik", "QUJD",
    };
    for (const char *stored : invalid)
        EXPECT_TRUE(lockBoxDecode(QLatin1String(stored), key).isEmpty()) << stored;
    // Twelve characters, so the length is right and the letter outside Latin-1 alone makes it
    // invalid.
    EXPECT_TRUE(lockBoxDecode(u("2WvDIPikJEwą"), key).isEmpty());
    // A count byte above 7 after deciphering with the wrong key is invalid, never an overread.
    for (const char *other : {"", "kluc", "klucz1", "KLUCZ", "inny"}) {
        const QString wrong = lockBoxDecode(u("2WvDIPikJHPoWfAUzZITSw=="), u(other));
        // Two blocks hold 16 bytes and one of them is the count, so at most 15 characters can come
        // out.
        EXPECT_LE(wrong.size(), 15) << other;
        EXPECT_NE(wrong, u("12345678"));
    }
    EXPECT_EQ(lockBoxMd5(QString()), QLatin1String("D41D8CD98F00B204E9800998ECF8427E"));
    // Both libraries hash the same Windows-1250 bytes, so their MD5 texts are interchangeable.
    EXPECT_EQ(lockBoxMd5(u(Polish)), hashText(DigestKind::Md5, u(Polish), true));
}
