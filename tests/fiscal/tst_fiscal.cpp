// SPDX-License-Identifier: GPL-3.0-or-later
// The fiscal printer driver vynthermal.so, loaded as the program loads it, against the printer
// simulator on a pseudo-terminal.

#include "FiscalFrame.h"
#include "FiscalPrinter.h"
#include "FiscalPrinterSimulator.h"
#include "ProcessResources.h"
#include "QStringPrint.h"
#include "SerialPort.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>
#include <unistd.h>

using vyn::fiscal::FiscalPrinter;
using vyn::test::heapInUseKb;
using vyn::test::kAddressSanitizer;
using vyn::test::openDescriptors;

namespace {

// Runs whole receipts through the loaded driver and compares both ends: the codes the driver
// returns and the receipts and frames the simulator recorded. connected() returns null only when
// loading fails; a failed connect still yields the printer, with its code in the optional result.
// The order is connect, beginReceipt, the lines, then endReceipt, and a successful end closes the
// port, so every further receipt needs a new connect. Refusals by the device come back as negated
// constants, while a closed port or a missing answer comes back as the constant itself. Other
// tests check the frame coding, the discount arithmetic and the port names without a driver
// object.
std::unique_ptr<FiscalPrinter> connected(const FiscalPrinterSimulator &sim, int *result = nullptr)
{
    std::unique_ptr<FiscalPrinter> printer = FiscalPrinter::load();
    if (!printer)
        return nullptr;
    printer->setPort(sim.path(), QStringLiteral("R_9600"));
    const int r = printer->connect();
    if (result)
        *result = r;
    return printer;
}

// Members stand in the order of addLine's arguments after the line number, and the tables below
// initialise them by position. The texts are UTF-8.
struct Line
{
    const char *name, *quantity, *group, *price, *value, *discount, *kind;
};

// A plain line, one with a 10 % discount and one with a 5 % surcharge: 24.60 + 13.84 + 10.50.
constexpr Line kLines[] = {
    {"Chleb żytni", "2", "A", "12.30", "24.60", "", ""},
    {"Masło", "1.5", "B", "10.25", "15.38", "10", "rabat procentowy"},
    {"Kawa", "1", "A", "10.00", "10.00", "5", "doplata procentowa"},
};

// Numbers the lines from 1 and stops at the first negative result, which it returns. The lines
// after it are not sent, and the receipt stays open for the caller to end or cancel.
int printLines(FiscalPrinter &printer)
{
    int number = 0;
    for (const Line &l : kLines) {
        const int r =
            printer.addLine(++number, QString::fromUtf8(l.name), QString::fromUtf8(l.quantity),
                            QString::fromUtf8(l.group), QString::fromUtf8(l.price), QString::fromUtf8(l.value),
                            QString::fromUtf8(l.discount), QString::fromUtf8(l.kind));
        if (r < 0)
            return r;
    }
    return 0;
}

}   // namespace

TEST(FiscalFrame, RoundTripChecksumAndDamage)
{
    using namespace vyn::fiscal;
    // The literal is split after \x02 because a hex escape takes every hex digit that follows:
    // "\x02b" would be the single byte 0x2b.
    const std::string bytes = encodeFrame(Frame{'L',
                                                {"1",
                                                 "a\x02"
                                                 "b",
                                                 ""}});
    // The control byte inside the field has become a space, so it cannot pass for the start of a
    // frame. The last two bytes are taken from the result itself, so this comparison covers only
    // the layout before them.
    EXPECT_EQ(bytes,
              std::string("\x02L\x1c"
                          "1\x1c"
                          "a b\x1c\x03")
                  + bytes.substr(bytes.size() - 2));
    const ParseResult parsed = parseFrame("junk" + bytes);
    ASSERT_EQ(parsed.state, ParseState::Complete);
    EXPECT_EQ(parsed.frame.command, 'L');
    EXPECT_EQ(parsed.frame.fields, (std::vector<std::string>{"1", "a b", ""}));
    // The count includes the 4 bytes of "junk" skipped before the frame, so a caller can drop
    // everything up to the frame's end.
    EXPECT_EQ(parsed.used, bytes.size() + 4);
    // A frame short of its last byte is incomplete, not bad: the reader has to wait for more.
    EXPECT_EQ(parseFrame(bytes.substr(0, bytes.size() - 1)).state, ParseState::Incomplete);
    std::string damaged = bytes;
    // Index 3 is the "1" of the first field, after the start byte, the letter and the separator.
    // The frame keeps its shape, so only the check over its content can reject it.
    damaged[3] = 'x';
    EXPECT_EQ(parseFrame(damaged).state, ParseState::Bad);
    const std::optional<Answer> answer = answerOf(parseFrame(encodeAnswer(4, "Suma")).frame);
    ASSERT_TRUE(answer.has_value());
    EXPECT_EQ(answer->code, 4);
    EXPECT_EQ(answer->text, "Suma");
}

TEST(FiscalFrame, LineValuesAfterTheirDiscountAsThePrinterReckons)
{
    using namespace vyn::fiscal;
    // Digits past the second decimal are cut, not rounded: "12.345" gives 1234. Missing decimals
    // count as zeros, so "1.5" is 150, and an empty text is 0.
    const std::pair<const char *, long long> liczby[] = {
        {"12.30", 1230}, {"1.5", 150}, {"10", 1000}, {"-0.5", -50}, {"12.345", 1234}, {"", 0}, {"0.05", 5},
    };
    for (const auto &[text, value] : liczby) {
        SCOPED_TRACE(text);
        EXPECT_EQ(hundredths(text), value);
    }
    struct Line
    {
        const char *value, *discount, *kind;
        long long grosz;
    };
    // Halves round away from zero on both sides: 0.045 becomes 0.05 and -0.045 becomes -0.05. A
    // percentage without a kind changes nothing, so 24.60 with "10" and no kind stays 2460.
    const Line lines[] = {
        {"15.38", "10", "doplata procentowa", 1692},   // 16.918
        {"0.05", "10", "rabat procentowy", 5},         // 0.045 half up
        {"15.30", "10", "rabat procentowy", 1377},
        {"10.00", "2.5", "rabat procentowy", 975},
        {"24.60", "", "", 2460},
        {"24.60", "10", "", 2460},
        {"-0.05", "10", "rabat procentowy", -5},
    };
    for (const Line &l : lines) {
        SCOPED_TRACE(std::string(l.value) + " " + l.discount + " " + l.kind);
        EXPECT_EQ(lineValueAfterDiscount(l.value, l.discount, l.kind), l.grosz);
        // The QString form must agree with the one above, or the program and the printer would
        // reckon different totals.
        EXPECT_EQ(vyn::fiscal::lineValue(QString::fromLatin1(l.value), QString::fromLatin1(l.discount),
                                         QString::fromLatin1(l.kind)),
                  l.grosz);
    }
}

TEST(FiscalDriver, LoadsByAbsolutePathOnly)
{
    EXPECT_TRUE(FiscalPrinter::load());
    // The dynamic loader looks up a name without a slash on its search path, so a bare name could
    // bring in another library.
    EXPECT_FALSE(FiscalPrinter::load(QStringLiteral("vynthermal.so")));
    EXPECT_FALSE(FiscalPrinter::load(QDir::temp().absoluteFilePath(QStringLiteral("brak/vynthermal.so"))));
}

TEST(FiscalDriver, PrintsAReceiptTheSimulatorChecks)
{
    FiscalPrinterSimulator sim;
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString log = dir.filePath(QStringLiteral("frames.txt"));
    // Set before connecting, so that the log also holds the connect command and its answer.
    sim.setFrameLog(log);
    int connect = -1;
    const std::unique_ptr<FiscalPrinter> printer = connected(sim, &connect);
    ASSERT_TRUE(printer);
    ASSERT_EQ(connect, 0);
    EXPECT_EQ(printer->beginReceipt(), 0);
    EXPECT_EQ(printLines(*printer), 0);
    // An accepted end returns 1, not 0. The total is made of rounded lines: 24.60, then 15.38 less
    // 10 % = 13.842, so 13.84, then 10.00 plus 5 % = 10.50, together 48.94.
    EXPECT_EQ(printer->endReceipt(QStringLiteral("48.94")), 1);

    const std::vector<FiscalReceipt> receipts = sim.receipts();
    ASSERT_EQ(receipts.size(), 1u);
    EXPECT_TRUE(receipts[0].closed);
    EXPECT_EQ(receipts[0].total, QStringLiteral("48.94"));
    ASSERT_EQ(receipts[0].lines.size(), 3u);
    EXPECT_EQ(receipts[0].lines[0].fields,
              (QStringList{QStringLiteral("Chleb żytni"), QStringLiteral("2"), QStringLiteral("A"),
                           QStringLiteral("12.30"), QStringLiteral("24.60"), QString(), QString()}));
    // value() gives an empty string for a missing index, so a short field list fails the
    // comparison instead of stopping the program.
    EXPECT_EQ(receipts[0].lines[1].fields.value(6), QStringLiteral("rabat procentowy"));

    // The port is closed after the end: the next command fails without reaching the device.
    const int before = sim.commandCount();
    EXPECT_EQ(printer->beginReceipt(), vyn::fiscal::kPortClosed);
    EXPECT_EQ(sim.commandCount(), before);

    QFile frames(log);
    ASSERT_TRUE(frames.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(frames.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // Six commands (connect, begin, three lines, end), each followed by its answer. Even indexes
    // are therefore commands and odd ones answers: 4 is the first line and 10 the end.
    ASSERT_EQ(lines.size(), 12);
    // Each command carries its number after the letter and its answer repeats it.
    const QRegularExpression numer(QStringLiteral("^> <STX>[SBLE](\\d+)(<FS>|<ETX>)"));
    int poprzedni = 0;
    for (int i = 0; i < lines.size(); i += 2) {
        const QRegularExpressionMatch m = numer.match(lines[i]);
        ASSERT_TRUE(m.hasMatch()) << lines[i].toStdString();
        EXPECT_TRUE(
            lines[i + 1].startsWith(QStringLiteral("< <STX>A") + m.captured(1) + QStringLiteral("<FS>0<FS><ETX>")))
            << lines[i + 1].toStdString();
        // Neighbouring commands must differ in number, or a late answer to one would pass for the
        // answer to the next.
        EXPECT_NE(m.captured(1).toInt(), poprzedni);
        poprzedni = m.captured(1).toInt();
    }
    // Removes the digits right after the command letter, so the frames can be compared whatever
    // numbers the driver chose. The copy is taken by value because remove() changes it.
    const auto bezNumeru = [](QString l) {
        return l.remove(QRegularExpression(QStringLiteral("(?<=<STX>[A-Z])\\d+")));
    };
    EXPECT_TRUE(bezNumeru(lines[0]).startsWith(QStringLiteral("> <STX>S<ETX>")));
    EXPECT_TRUE(bezNumeru(lines[4]).startsWith(
        QStringLiteral("> <STX>L<FS>1<FS>Chleb żytni<FS>2<FS>A<FS>12.30<FS>24.60<FS><FS><ETX>")))
        << lines[4].toStdString();
    EXPECT_TRUE(bezNumeru(lines[10]).startsWith(QStringLiteral("> <STX>E<FS>48.94<ETX>"))) << lines[10].toStdString();
}

// What the line brings outside a command's window, or what answers another command, is no answer:
// each command takes only the answer that repeats its number, and a slow or silent device is a
// timeout, never the next answer in the line. The delays are the device's, beyond the timeout.
TEST(FiscalDriver, EachCommandTakesItsOwnAnswer)
{
    struct Case
    {
        const char *what;
        std::vector<FiscalAnswerShape> shapes;
        bool refuseEnd;
        int begin, lines, end;
    };
    const Case cases[] = {
        {"slow begin, the later answers late",
         {{.command = 'B', .delayMs = 1200}, {.delayMs = 200}},
         true,
         vyn::fiscal::kNoAnswer,
         0,
         -vyn::fiscal::kRefused},
        {"an answer for a command not sent",
         {{.command = 'E', .strayFirst = true}},
         true,
         0,
         0,
         -vyn::fiscal::kRefused},
        {"a late answer to line 2",
         {{.command = 'L', .line = 2, .delayMs = 1200}},
         false,
         0,
         vyn::fiscal::kNoAnswer,
         -vyn::fiscal::kBadTotal},
        {"no answer to the end", {{.command = 'E', .silent = true}}, false, 0, 0, vyn::fiscal::kNoAnswer},
        {"an unreadable answer to the end", {{.command = 'E', .garbled = true}}, false, 0, 0, vyn::fiscal::kNoAnswer},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        FiscalPrinterSimulator sim;
        const std::unique_ptr<FiscalPrinter> printer = connected(sim);
        ASSERT_TRUE(printer);
        // Set after connecting, because a shape without a command letter would also delay the
        // answer to the connect.
        sim.setShapes(c.shapes);
        sim.setRefuseEnd(c.refuseEnd);
        EXPECT_EQ(printer->beginReceipt(), c.begin);
        EXPECT_EQ(printLines(*printer), c.lines);
        EXPECT_EQ(printer->endReceipt(QStringLiteral("48.94")), c.end);
    }
}

TEST(FiscalDriver, DeviceRefusalsAndCancel)
{
    struct Case
    {
        const char *what;
        int refuseLine;
        bool refuseEnd;
        const char *total;
        int lineResult;
        int endResult;
    };
    const Case cases[] = {
        {"total differs", 0, false, "48.95", 0, -vyn::fiscal::kBadTotal},
        {"end refused", 0, true, "48.94", 0, -vyn::fiscal::kRefused},
        {"line 2 refused", 2, false, "48.94", -vyn::fiscal::kRefused, -vyn::fiscal::kBadTotal},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        FiscalPrinterSimulator sim;
        sim.setRefuseLine(c.refuseLine);
        sim.setRefuseEnd(c.refuseEnd);
        const std::unique_ptr<FiscalPrinter> printer = connected(sim);
        ASSERT_TRUE(printer);
        EXPECT_EQ(printer->beginReceipt(), 0);
        EXPECT_EQ(printLines(*printer), c.lineResult);
        EXPECT_EQ(printer->endReceipt(QString::fromLatin1(c.total)), c.endResult);
        // A refused end closes neither the receipt nor the port; the cancel still reaches the
        // device over the same connection.
        EXPECT_TRUE(sim.receiptOpen());
        EXPECT_EQ(printer->cancelReceipt(), 0);
        EXPECT_FALSE(sim.receiptOpen());
        ASSERT_EQ(sim.receipts().size(), 1u);
        EXPECT_TRUE(sim.receipts()[0].cancelled);
        EXPECT_FALSE(sim.receipts()[0].closed);
    }
}

TEST(FiscalDriver, ChecksLinesAsADevice)
{
    FiscalPrinterSimulator sim;
    const std::unique_ptr<FiscalPrinter> printer = connected(sim);
    ASSERT_TRUE(printer);
    const QString n = QStringLiteral("X");
    EXPECT_EQ(printer->addLine(1, n, "1", "A", "1.00", "1.00", {}, {}), -vyn::fiscal::kNotNow);
    EXPECT_EQ(printer->beginReceipt(), 0);
    EXPECT_EQ(printer->beginReceipt(), -vyn::fiscal::kNotNow);
    EXPECT_EQ(printer->addLine(2, n, "1", "A", "1.00", "1.00", {}, {}), -vyn::fiscal::kBadLineNumber);
    EXPECT_EQ(printer->addLine(1, n, "1,5", "A", "1.00", "1.50", {}, {}), -vyn::fiscal::kBadNumber);
    // A price needs exactly two decimals here, while the quantity may be a plain "1".
    EXPECT_EQ(printer->addLine(1, n, "1", "A", "1.0", "1.00", {}, {}), -vyn::fiscal::kBadNumber);
    // Percentage and kind belong together: a kind without a percentage is refused, and so is a
    // kind the device does not know.
    EXPECT_EQ(printer->addLine(1, n, "1", "A", "1.00", "1.00", {}, "rabat procentowy"), -vyn::fiscal::kBadDiscount);
    EXPECT_EQ(printer->addLine(1, n, "1", "A", "1.00", "1.00", "5", "upust"), -vyn::fiscal::kBadDiscount);
    // 0.05 less 10 % is 0.045, half up to 0.05.
    EXPECT_EQ(printer->addLine(1, n, "1", "A", "0.05", "0.05", "10", "rabat procentowy"), 0);
    EXPECT_EQ(printer->endReceipt(QStringLiteral("0.04")), -vyn::fiscal::kBadTotal);
    // The wrong total before this left the receipt open, so the end can be repeated with the right
    // one.
    EXPECT_EQ(printer->endReceipt(QStringLiteral("0.05")), 1);
}

TEST(FiscalDriver, ConnectFailures)
{
    FiscalPrinterSimulator sim;
    struct Case
    {
        QString port;
        QString baud;
        bool silent;
        bool refuse;
        int result;
    };
    // "/tmp/../dev/null" leads to an existing device but is refused as a port all the same. The
    // last two cases keep a valid port and speed, so their results come from the device's
    // behaviour.
    const Case cases[] = {
        {sim.path(), QStringLiteral("R_9600"), false, false, 0},
        {sim.path(), QStringLiteral("R_19200"), false, false, 0},
        {sim.path(), QStringLiteral("R_1200"), false, false, vyn::fiscal::kBadBaud},
        {sim.path(), QString(), false, false, vyn::fiscal::kBadBaud},
        {QStringLiteral("LPT1"), QStringLiteral("R_9600"), false, false, vyn::fiscal::kBadPort},
        {QStringLiteral("/tmp/../dev/null"), QStringLiteral("R_9600"), false, false, vyn::fiscal::kBadPort},
        {QStringLiteral("/dev/brak-portu"), QStringLiteral("R_9600"), false, false, vyn::fiscal::kBadPort},
        {sim.path(), QStringLiteral("R_9600"), false, true, -vyn::fiscal::kRefused},
        {sim.path(), QStringLiteral("R_9600"), true, false, vyn::fiscal::kNoAnswer},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.port.toStdString() + " " + c.baud.toStdString());
        // The simulator is shared by all cases, so both switches are set in every round; otherwise
        // one case's refusal would carry over to the next.
        sim.setSilent(c.silent);
        sim.setRefuseConnect(c.refuse);
        const std::unique_ptr<FiscalPrinter> printer = FiscalPrinter::load();
        ASSERT_TRUE(printer);
        printer->setPort(c.port, c.baud);
        EXPECT_EQ(printer->connect(), c.result);
    }
    EXPECT_EQ(vyn::fiscal::devicePath("COM1"), "/dev/ttyS0");
    EXPECT_EQ(vyn::fiscal::devicePath("COM9"), "/dev/ttyS8");
    // COM1 to COM9 map to ttyS0 to ttyS8, one lower. Numbers outside that range and a bare "/dev/"
    // give an empty path, which stands for no device.
    EXPECT_EQ(vyn::fiscal::devicePath("COM0"), "");
    EXPECT_EQ(vyn::fiscal::devicePath("COM10"), "");
    EXPECT_EQ(vyn::fiscal::devicePath("/dev/"), "");
}

TEST(FiscalDriver, ManyReceiptsAndTestsKeepDescriptorsAndMemory)
{
    FiscalPrinterSimulator sim;
    int fdsAfterHundred = 0;
    long heapAfterHundred = 0;
    for (int i = 0; i < 1000; ++i) {
        // An abandoned connection test first: the next object's Connect takes the device over.
        ASSERT_TRUE(connected(sim));
        int connect = -1;
        const std::unique_ptr<FiscalPrinter> printer = connected(sim, &connect);
        ASSERT_TRUE(printer);
        ASSERT_EQ(connect, 0);
        ASSERT_EQ(printer->beginReceipt(), 0);
        ASSERT_EQ(printLines(*printer), 0);
        ASSERT_EQ(printer->endReceipt(QStringLiteral("48.94")), 1);
        // What the simulator keeps is the test's memory, not the driver's.
        ASSERT_EQ(sim.receipts().size(), 1u);
        // Also keeps the count above at one receipt per round.
        sim.clear();
        // The baseline is taken after 100 rounds, when one-time allocations and caches have
        // settled. The remaining 900 rounds must then add no descriptor.
        if (i == 99) {
            fdsAfterHundred = openDescriptors();
            heapAfterHundred = heapInUseKb();
        }
    }
    EXPECT_EQ(openDescriptors(), fdsAfterHundred);
    // Not under the address sanitizer (ProcessResources.h).
    if (!kAddressSanitizer) {
        // 256 KB leaves room for allocator noise, yet a leak of 1 KB a round would add about 900
        // KB and fail.
        EXPECT_LE(heapInUseKb(), heapAfterHundred + 256);
    }
}

// The ports a workstation is offered: the serial devices of the folder, by path in natural order, and
// nothing else it holds (the terminals, the consoles, a by-id folder's own entries).
TEST(FiscalDriver, SerialDevicesOfTheFolder)
{
    QTemporaryDir dev;
    ASSERT_TRUE(dev.isValid());
    ASSERT_TRUE(QDir(dev.path()).mkpath(QStringLiteral("serial/by-id")));
    // These are plain files, so the choice can rest only on their names and places. Plain text
    // order would put ttyS10 before ttyS2; natural order compares the numbers, 2 before 10.
    for (const char *nazwa : {"ttyS10", "ttyS2", "ttyUSB0", "ttyACM1", "tty0", "console", "pts",
                              "serial/by-id/usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0"}) {
        QFile plik(QDir(dev.path()).filePath(QLatin1String(nazwa)));
        ASSERT_TRUE(plik.open(QIODevice::WriteOnly)) << nazwa;
    }
    const QString d = dev.path() + u'/';
    EXPECT_EQ(vyn::fiscal::serialDevices(dev.path()),
              (QStringList{d + QStringLiteral("serial/by-id/usb-FTDI_FT232R_USB_UART_A50285BI-if00-port0"),
                           d + QStringLiteral("ttyACM1"), d + QStringLiteral("ttyS2"), d + QStringLiteral("ttyS10"),
                           d + QStringLiteral("ttyUSB0")}));
    // A folder that does not exist gives an empty list, the same as one without serial devices.
    EXPECT_EQ(vyn::fiscal::serialDevices(d + QStringLiteral("brak")), QStringList());
}
