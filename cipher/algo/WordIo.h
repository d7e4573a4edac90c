// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Little-endian 32-bit words in byte buffers.

#include <cstdint>

namespace vyn::cipher {

inline std::uint32_t loadLe(const std::uint8_t *p)
{
    return std::uint32_t(p[0]) | std::uint32_t(p[1]) << 8 | std::uint32_t(p[2]) << 16 | std::uint32_t(p[3]) << 24;
}

inline void storeLe(std::uint32_t v, std::uint8_t *p)
{
    for (int i = 0; i < 4; ++i)
        p[i] = std::uint8_t(v >> (8 * i));
}

}   // namespace vyn::cipher
