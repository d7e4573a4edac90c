// SPDX-License-Identifier: GPL-3.0-or-later
#include "Rc6.h"

#include "CipherError.h"
#include "WordIo.h"

#include <algorithm>
#include <bit>
#include <vector>

namespace vyn::cipher {

// Expands a key into 44 round words and encrypts single 16-byte blocks with them. The constructor
// fills m_s once and encryptBlock only reads it, so one object serves many blocks.
Rc6::Rc6(const QByteArray &key)
{
    if (key.size() > MaxKeySize)
        throw KeySizeError();

    // Key length in 32-bit words, rounded up: 5 bytes give 2. An empty key counts as one zero
    // word, which keeps the modulo by c defined.
    const int c = std::max<int>(1, int((key.size() + 3) / 4));
    std::vector<std::uint32_t> l(size_t(c), 0);
    for (qsizetype i = 0; i < key.size(); ++i)
        l[size_t(i / 4)] |= std::uint32_t(quint8(key[i])) << (8 * (i % 4));

    const int t = int(m_s.size());
    m_s[0] = 0xB7E15163u;
    for (int i = 1; i < t; ++i)
        m_s[size_t(i)] = m_s[size_t(i - 1)] + 0x9E3779B9u;

    std::uint32_t a = 0, b = 0;
    // Runs three passes over the longer array: a 16-byte key has c = 4 and t = 44, so 132 steps.
    for (int s = 0, i = 0, j = 0; s < 3 * std::max(c, t); ++s, i = (i + 1) % t, j = (j + 1) % c) {
        a = m_s[size_t(i)] = std::rotl(m_s[size_t(i)] + a + b, 3);
        b = l[size_t(j)] = std::rotl(l[size_t(j)] + a + b, int((a + b) & 31));
    }
}

void Rc6::encryptBlock(const std::uint8_t *in, std::uint8_t *out) const
{
    std::uint32_t a = loadLe(in), b = loadLe(in + 4), c = loadLe(in + 8), d = loadLe(in + 12);
    b += m_s[0];
    d += m_s[1];
    for (int i = 1; i <= Rounds; ++i) {
        const std::uint32_t t = std::rotl(b * (2 * b + 1), 5);
        const std::uint32_t u = std::rotl(d * (2 * d + 1), 5);
        a = std::rotl(a ^ t, int(u & 31)) + m_s[size_t(2 * i)];
        c = std::rotl(c ^ u, int(t & 31)) + m_s[size_t(2 * i + 1)];
        const std::uint32_t first = a;
        a = b;
        b = c;
        c = d;
        d = first;
    }
    a += m_s[2 * Rounds + 2];
    c += m_s[2 * Rounds + 3];
    // The input was read completely before this first write, so in and out may be the same buffer.
    storeLe(a, out);
    storeLe(b, out + 4);
    storeLe(c, out + 8);
    storeLe(d, out + 12);
}

}   // namespace vyn::cipher
