// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The error of a cipher given a key it cannot take.

#include <stdexcept>

namespace vyn::cipher {

class KeySizeError : public std::runtime_error
{
public:
    KeySizeError() : std::runtime_error("Invalid key size") {}
};

}   // namespace vyn::cipher
