// SPDX-License-Identifier: GPL-3.0-or-later
// Compiled by the build's tests: spelt right it compiles, misspelt it must not.
#include "Identifiers.h"

#if defined(MISSPELT_NUMBER)
constexpr int number = IDX("MI_MZS");
#elif defined(MISSPELT_NAME)
constexpr vyn::ident::Name name = "SPI_P_LGW_AKTYWNI";
constexpr int number = 0;
#else
constexpr int number = IDX("MI_MSZ");
constexpr vyn::ident::Name name = "SPI_P_LGW_AKTYWNY";
static_assert(number == 186);
#endif

int main()
{
    return number;
}
