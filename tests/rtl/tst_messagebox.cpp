// SPDX-License-Identifier: GPL-3.0-or-later
#include "MessageBox.h"
#include "MessageRecorder.h"

#include <gtest/gtest.h>

using namespace vyn::rtl;

TEST(MessageBox, RecorderAnswersFromScriptThenDefaults)
{
    MessageRecorder recorder;
    recorder.answer(MessageAnswer::No);
    MessageRequest question{QStringLiteral("Tarvo"), QStringLiteral("Czy usunąć?"), MessageKind::Question,
                            MessageButtons::YesNo,   MessageAnswer::None,           0};
    EXPECT_EQ(messageBox(question), MessageAnswer::No);
    EXPECT_EQ(messageBox(question), MessageAnswer::Yes);
    showMessage(QStringLiteral("Zażółć gęślą jaźń"));
    ASSERT_EQ(recorder.count(), 3);
    EXPECT_EQ(recorder.lastText(), QStringLiteral("Zażółć gęślą jaźń"));
}

TEST(MessageBox, RecorderRestoresPreviousFunction)
{
    int outer = 0;
    MessageBoxFunction previous = setMessageBoxFunction([&](const MessageRequest &) {
        ++outer;
        return MessageAnswer::Cancel;
    });
    {
        MessageRecorder recorder;
        showMessage(QStringLiteral("a"));
        EXPECT_EQ(recorder.count(), 1);
    }
    showMessage(QStringLiteral("b"));
    EXPECT_EQ(outer, 1);
    setMessageBoxFunction(std::move(previous));
}
