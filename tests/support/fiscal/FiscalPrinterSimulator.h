// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A fiscal printer on a pseudo-terminal: answers the protocol of docs/fiscal-printer-protocol.md
// from a thread of its own, checks receipts as a device does and keeps what it printed; scripted
// shapes make it slow, late, silent or confusing as a faulty device or line is.

#include <QString>
#include <QStringList>
#include <functional>
#include <memory>
#include <vector>

struct FiscalReceiptLine
{
    int number = 0;
    QStringList fields;   // name, quantity, VAT group, price, value, discount, discount kind
};

// How the device answers a command (the first shape whose command matches applies): a scripted
// delay the driver's answer timeout sees, no answer, an answer for a command not sent first, or an
// answer whose checksum is broken, or a flood: for floodMs the device keeps sending bytes that never
// end a frame, inside its answer (after the answer's start) or before the next command (after its whole
// answer), with a frame's start (STX) or without one.
struct FiscalAnswerShape
{
    char command = 0;   // 'B', 'L', 'E', 'C', 'S'; 0 any
    int line = 0;       // of 'L': this line only; 0 every line
    int delayMs = 0;
    bool silent = false;
    bool strayFirst = false;
    bool garbled = false;
    int floodMs = 0;
    bool floodAfterAnswer = false;
    bool floodFrameStart = false;
};

struct FiscalReceipt
{
    std::vector<FiscalReceiptLine> lines;
    QString total;
    bool closed = false;
    bool cancelled = false;
};

class FiscalPrinterSimulator
{
public:
    FiscalPrinterSimulator();
    ~FiscalPrinterSimulator();
    FiscalPrinterSimulator(const FiscalPrinterSimulator &) = delete;
    FiscalPrinterSimulator &operator=(const FiscalPrinterSimulator &) = delete;

    // The terminal the driver opens (/dev/pts/N).
    QString path() const;

    void setSilent(bool silent);
    void setRefuseConnect(bool refuse);
    void setRefuseLine(int number);   // 0: none
    void setRefuseEnd(bool refuse);
    // Shapes for the commands from now on; the rest are answered at once.
    void setShapes(std::vector<FiscalAnswerShape> shapes);
    // Every frame read and written goes to the file, one hex-free line per frame (control bytes
    // written as <STX>, <ETX>, <FS>).
    void setFrameLog(const QString &fileName);
    // Called on the simulator's thread with each command read (its letter, and its number of a line;
    // 0 for the others), before it is answered: what another workstation does at that moment.
    void setOnCommand(std::function<void(char command, int line)> hook);

    std::vector<FiscalReceipt> receipts() const;
    bool receiptOpen() const;
    int commandCount() const;
    void clear();

private:
    struct State;
    std::unique_ptr<State> d;
};

// A simulator on a terminal numbered above `number` (/dev/pts/11 and on, a port name longer than the
// short ones): the simulators that took lower numbers meanwhile are dropped once it stands; null when
// no such terminal could be had.
std::unique_ptr<FiscalPrinterSimulator> simulatorAbove(int number);
