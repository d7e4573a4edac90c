// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A fiscal printer on a pseudo-terminal: answers the protocol of docs/fiscal-printer-protocol.md
// from a thread of its own, checks receipts as a device does and keeps what it printed.

#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

struct FiscalReceiptLine
{
    int number = 0;
    QStringList fields;   // name, quantity, VAT group, price, value, discount, discount kind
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
    // Every frame read and written goes to the file, one hex-free line per frame (control bytes
    // written as <STX>, <ETX>, <FS>).
    void setFrameLog(const QString &fileName);

    std::vector<FiscalReceipt> receipts() const;
    bool receiptOpen() const;
    int commandCount() const;
    void clear();

private:
    struct State;
    std::unique_ptr<State> d;
};
