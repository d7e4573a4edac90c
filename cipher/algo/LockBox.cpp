// SPDX-License-Identifier: GPL-3.0-or-later
#include "LockBox.h"

#include "AnsiText.h"
#include "Base64.h"
#include "Digest.h"
#include "WordIo.h"

#include <array>
#include <cstdint>
#include <utility>

namespace vyn::cipher {

namespace {

using Word = std::uint32_t;

// The first 64 words of the hexadecimal expansion of pi's fraction: the Blowfish P array
// followed by the start of its first S-box.
constexpr std::array<Word, 64> PiWords = {
    0x243F6A88, 0x85A308D3, 0x13198A2E, 0x03707344, 0xA4093822, 0x299F31D0, 0x082EFA98, 0xEC4E6C89,
    0x452821E6, 0x38D01377, 0xBE5466CF, 0x34E90C6C, 0xC0AC29B7, 0xC97C50DD, 0x3F84D5B5, 0xB5470917,
    0x9216D5D9, 0x8979FB1B, 0xD1310BA6, 0x98DFB5AC, 0x2FFD72DB, 0xD01ADFB7, 0xB8E1AFED, 0x6A267E96,
    0xBA7C9045, 0xF12C7F99, 0x24A19947, 0xB3916CF7, 0x0801F2E2, 0x858EFC16, 0x636920D8, 0x71574E69,
    0xA458FEA3, 0xF4933D7E, 0x0D95748F, 0x728EB658, 0x718BCD58, 0x82154AEE, 0x7B54A41D, 0xC25A59B5,
    0x9C30D539, 0x2AF26013, 0xC5D1B023, 0x286085F0, 0xCA417918, 0xB8DB38EF, 0x8E79DCB0, 0x603A180E,
    0x6C9E0E8B, 0xB01E8A3E, 0xD71577C1, 0xBD314B27, 0x78AF2FDA, 0x55605C60, 0xE65525F3, 0xAA55AB94,
    0x57489862, 0x63E81440, 0x55CA396A, 0x2AAB10B6, 0xB4CC5C34, 0x1141E8CE, 0xA15486AF, 0x7C72E993,
};

constexpr int PWords = 18;
constexpr int KeySize = 16;
constexpr int BlockSize = 8;

// One pass of the eight add-shift-xor steps over four words.
void mixFour(Word &a, Word &b, Word &c, Word &d)
{
    a += d;
    d += a;
    a ^= a >> 7;
    b += a;
    a += b;
    b ^= b << 13;
    c += b;
    b += c;
    c ^= c >> 17;
    d += c;
    c += d;
    d ^= d << 9;
    a += d;
    d += a;
    a ^= a >> 3;
    b += a;
    a += b;
    b ^= b << 7;
    c += b;
    b += c;
    c ^= d >> 15;
    d += c;
    c += d;
    d ^= d << 11;
}

void mixEight(std::array<Word, 8> &w)
{
    auto &[a, b, c, d, e, f, g, h] = w;
    a ^= b << 11;
    d += a;
    b += c;
    b ^= c >> 2;
    e += b;
    c += d;
    c ^= d << 8;
    f += c;
    d += e;
    d ^= e >> 16;
    g += d;
    e += f;
    e ^= f << 10;
    h += e;
    f += g;
    f ^= g >> 4;
    a += f;
    g += h;
    g ^= h << 8;
    b += g;
    h += a;
    h ^= a >> 9;
    c += h;
    a += b;
}

// 128-bit Feistel block cipher with 8 rounds, used only to finish the key generation.
class Lbc
{
public:
    explicit Lbc(const std::array<Word, 4> &key)
    {
        // Eight rounds take the subkeys made from the first two constants.
        int next = 0;
        for (const Word s : {Word(0x55555555), Word(0xAAAAAAAA)}) {
            std::array<Word, 8> w = {key[0], s, key[1], s, key[2], s, key[3], s};
            for (int i = 0; i < 8; ++i)
                mixEight(w);
            for (int i = 0; i < 8; i += 2)
                m_subkeys[size_t(next++)] = {w[size_t(i)], w[size_t(i + 1)]};
        }
    }

    void encryptBlock(std::uint8_t *block) const
    {
        std::pair<Word, Word> right{loadLe(block), loadLe(block + 4)};
        std::pair<Word, Word> left{loadLe(block + 8), loadLe(block + 12)};
        for (const auto &[s0, s1] : m_subkeys) {
            Word aa = right.first, bb = s0, cc = right.second, dd = s1;
            mixFour(aa, bb, cc, dd);
            std::swap(aa, cc);
            std::swap(bb, dd);
            mixFour(aa, bb, cc, dd);
            const std::pair<Word, Word> mixed{left.first ^ aa ^ bb, left.second ^ cc ^ dd};
            left = right;
            right = mixed;
        }
        storeLe(left.first, block);
        storeLe(left.second, block + 4);
        storeLe(right.first, block + 8);
        storeLe(right.second, block + 12);
    }

private:
    std::array<std::pair<Word, Word>, 8> m_subkeys{};
};

// Pass-phrase state: a 256-byte pad from pi and a 16-byte key block mixed every 8 bytes.
class KeyGenerator
{
public:
    KeyGenerator()
    {
        for (size_t i = 0; i < PiWords.size(); ++i)
            for (int b = 0; b < 4; ++b)
                m_pad[4 * i + size_t(b)] = std::uint8_t(PiWords[i] >> (24 - 8 * b));
        m_key.fill(0x55);
    }

    void feed(std::uint8_t byte)
    {
        m_pad[m_padAt] ^= byte;
        m_padAt = (m_padAt + 1) % m_pad.size();
        m_key[m_keyAt++] ^= byte;
        if (m_keyAt == 8) {
            mixKey();
            m_keyAt = 0;
        }
    }

    QByteArray finish()
    {
        // Always end on a mix: 01 followed by zeros up to the next 8-byte boundary.
        const size_t padding = 8 - m_keyAt;
        for (size_t i = 0; i < padding; ++i)
            feed(i == 0 ? 1 : 0);
        // The pad is enciphered block by block; the key is its first block.
        Lbc(keyWords()).encryptBlock(m_pad.data());
        return QByteArray(reinterpret_cast<const char *>(m_pad.data()), KeySize);
    }

private:
    std::array<Word, 4> keyWords() const
    {
        return {loadLe(&m_key[0]), loadLe(&m_key[4]), loadLe(&m_key[8]), loadLe(&m_key[12])};
    }

    void mixKey()
    {
        const std::array<Word, 4> k = keyWords();
        Word aa = k[3], bb = k[2], cc = k[1], dd = k[0];
        for (int i = 0; i < 4; ++i)
            mixFour(aa, bb, cc, dd);
        storeLe(aa, &m_key[0]);
        storeLe(bb, &m_key[4]);
        storeLe(cc, &m_key[8]);
        storeLe(dd, &m_key[12]);
    }

    std::array<std::uint8_t, 256> m_pad{};
    size_t m_padAt = 0;
    std::array<std::uint8_t, KeySize> m_key{};
    size_t m_keyAt = 0;
};

// The block transform keyed as Blowfish. Its round function always takes the block's
// starting halves, so each F term enters a half an even number of times and cancels: a block
// is XORed with the pair (P0 ^ P2 ^ ... ^ P16, P1 ^ P3 ^ ... ^ P17), both ways. The S-boxes
// therefore never reach the output, and the key set-up reduces to its P array.
class BlockMask
{
public:
    explicit BlockMask(const QByteArray &key)
    {
        std::array<Word, PWords> p;
        for (int i = 0, at = 0; i < PWords; ++i) {
            Word k = 0;
            for (int b = 0; b < 4; ++b, ++at)
                k = k << 8 | (key.isEmpty() ? 0u : quint8(key[at % key.size()]));
            p[size_t(i)] = PiWords[size_t(i)] ^ k;
        }
        Word left = 0, right = 0;
        for (int i = 0; i < PWords; i += 2) {
            left ^= xorOf(p, 0);
            right ^= xorOf(p, 1);
            p[size_t(i)] = left;
            p[size_t(i + 1)] = right;
        }
        m_left = xorOf(p, 0);
        m_right = xorOf(p, 1);
    }

    void apply(std::uint8_t *block) const
    {
        storeLe(loadLe(block) ^ m_left, block);
        storeLe(loadLe(block + 4) ^ m_right, block + 4);
    }

private:
    static Word xorOf(const std::array<Word, PWords> &p, int first)
    {
        Word x = 0;
        for (int i = first; i < PWords; i += 2)
            x ^= p[size_t(i)];
        return x;
    }

    Word m_left = 0;
    Word m_right = 0;
};

std::uint8_t *blockAt(QByteArray &bytes, qsizetype offset)
{
    return reinterpret_cast<std::uint8_t *>(bytes.data() + offset);
}

}   // namespace

QByteArray lockBoxKey(const QByteArray &passPhrase)
{
    KeyGenerator generator;
    for (const char b : passPhrase)
        generator.feed(std::uint8_t(b));
    return generator.finish();
}

QByteArray lockBoxEncrypt(const QByteArray &key, const QByteArray &plain)
{
    const BlockMask mask(key);
    const qsizetype whole = plain.size() / BlockSize * BlockSize;
    QByteArray out = plain.left(whole);
    QByteArray last = plain.mid(whole);
    last.resize(BlockSize, '\0');
    last[BlockSize - 1] = char(plain.size() % BlockSize);
    out += last;
    for (qsizetype at = 0; at < out.size(); at += BlockSize)
        mask.apply(blockAt(out, at));
    return out;
}

std::optional<QByteArray> lockBoxDecrypt(const QByteArray &key, const QByteArray &encrypted)
{
    if (encrypted.size() < BlockSize)
        return std::nullopt;
    const BlockMask mask(key);
    QByteArray out = encrypted.left(encrypted.size() / BlockSize * BlockSize);
    for (qsizetype at = 0; at < out.size(); at += BlockSize)
        mask.apply(blockAt(out, at));
    const int lastCount = quint8(out.back());
    if (lastCount >= BlockSize)
        return std::nullopt;
    out.chop(BlockSize - lastCount);
    return out;
}

QString lockBoxEncode(const QString &plain, const QString &passPhrase)
{
    if (plain.isEmpty())
        return QString();
    const QByteArray encrypted = lockBoxEncrypt(lockBoxKey(toAnsi(passPhrase)), toAnsi(plain));
    return QString::fromLatin1(base64Encode(encrypted));
}

QString lockBoxDecode(const QString &stored, const QString &passPhrase)
{
    if (stored.isEmpty())
        return QString();
    const std::optional<QByteArray> encrypted = base64DecodeChecked(toAnsi(stored));
    if (!encrypted)
        return QString();
    const std::optional<QByteArray> plain = lockBoxDecrypt(lockBoxKey(toAnsi(passPhrase)), *encrypted);
    return plain ? fromAnsi(*plain) : QString();
}

QString lockBoxMd5(const QString &text)
{
    return hexText(digest(DigestKind::Md5, toAnsi(text)));
}

}   // namespace vyn::cipher
