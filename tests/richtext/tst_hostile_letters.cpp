// SPDX-License-Identifier: GPL-3.0-or-later
// Hostile letters end quickly: RTF paragraphs of very many runs are read in linear time (the
// document laid out after each run made them quadratic: 100,000 tabs took minutes).
#include "RtfReader.h"

#include <QElapsedTimer>
#include <QTextDocument>
#include <gtest/gtest.h>

using namespace vyn::richtext;

namespace {

// Generous for a loaded machine and the sanitizer build; the faults took from 40 s to hours.
constexpr qint64 kLimitMs = 3000;

QByteArray repeated(const char *piece, int n)
{
    return QByteArray(piece).repeated(n);
}

TEST(HostileLetters, RtfParagraphsOfManyRunsReadInLinearTime)
{
    const struct
    {
        const char *what;
        QByteArray rtf;
    } cases[] = {
        {"100,000 tabs", "{\\rtf1\\ansi " + repeated("\\tab x", 100000) + "}"},
        {"100,000 runs of changing format", "{\\rtf1\\ansi " + repeated("\\b a\\b0 b", 50000) + "}"},
        {"100,000 paragraphs", "{\\rtf1\\ansi " + repeated("x\\par ", 100000) + "}"},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        QTextDocument doc;
        QElapsedTimer time;
        time.start();
        EXPECT_TRUE(readRtf(c.rtf, &doc));
        EXPECT_LT(time.elapsed(), kLimitMs);
        EXPECT_GT(doc.characterCount(), 50000);
    }
}

} // namespace
