// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// RC6-32/20 block encryption (16-byte blocks) for keys of 0 to 256 bytes.

#include <QByteArray>

#include <array>
#include <cstdint>

namespace vyn::cipher {

class Rc6
{
public:
    static constexpr int BlockSize = 16;
    static constexpr int MaxKeySize = 256;

    // Throws KeySizeError for a key longer than MaxKeySize.
    explicit Rc6(const QByteArray &key);

    void encryptBlock(const std::uint8_t *in, std::uint8_t *out) const;

private:
    static constexpr int Rounds = 20;
    std::array<std::uint32_t, 2 * Rounds + 4> m_s{};
};

}   // namespace vyn::cipher
