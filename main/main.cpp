// SPDX-License-Identifier: GPL-3.0-or-later
// The program TarvoFree.
#include "uTarvoFree.h"

int main(int argc, char **argv)
{
    return TarvoFree(argc, argv);
}
