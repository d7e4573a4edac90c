// SPDX-License-Identifier: GPL-3.0-or-later
// A fiscal printer on a pseudo-terminal for trying the point of sale by hand: prints the
// terminal's path (to put into the workstation's port) and answers until stdin closes.

#include "FiscalPrinterSimulator.h"

#include <cstdio>
#include <iostream>
#include <string>

int main()
{
    FiscalPrinterSimulator printer;
    std::printf("%s\n", printer.path().toLocal8Bit().constData());
    std::fflush(stdout);
    std::string line;
    while (std::getline(std::cin, line)) {}
    for (const FiscalReceipt &r : printer.receipts())
        std::printf("%s %zu %s\n", r.closed ? "closed" : (r.cancelled ? "cancelled" : "open"), r.lines.size(),
                    r.total.toLatin1().constData());
    return 0;
}
