// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Records every message shown through the replaceable message-box function and answers it, so
// that tests see what the user would see. An expecting recorder answers only the boxes the test
// names, in order, and fails the test with the text of any other:
//
//     MessageRecorder komunikaty;   // expecting, as every recorder is unless made AnswersEverything
//     komunikaty.expect(QStringLiteral("Czy usunąć"), MessageAnswer::Yes);   // a question, answered
//     lista->DeleteRecord();
//     EXPECT_EQ(komunikaty.texts(), QStringList{...});   // boxes that ask nothing may be read back
//
// A box that asks nothing (OK only) and was not named may instead be read back: texts(),
// messages(), lastText() or count() take every box recorded so far as checked by the test. Boxes
// neither named nor read back fail the test at clear(), verify() or the recorder's end, as do
// named boxes never shown.

#include "MessageBox.h"

#include <QList>
#include <deque>
#include <vector>
#include <optional>

class MessageRecorder
{
public:
    enum Mode {
        // Every box gets its scripted answer, else its default (Ok / Yes when it has none): only for
        // tests whose subject is whatever is asked, said beside the recorder.
        AnswersEverything,
        // Only the boxes named by expect() or answer() are answered; see above.
        Expecting,
    };

    // A recorder expects by default: answering every box is asked for by name.
    MessageRecorder() : MessageRecorder(Expecting) {}
    explicit MessageRecorder(Mode mode);
    ~MessageRecorder();
    MessageRecorder(const MessageRecorder &) = delete;
    MessageRecorder &operator=(const MessageRecorder &) = delete;

    // Names the next box: its text contains `part` (any text when empty), answered `answer`.
    MessageRecorder &expect(const QString &part, vyn::rtl::MessageAnswer answer = vyn::rtl::MessageAnswer::Ok);
    // Names the next box by its kind.
    MessageRecorder &expect(vyn::rtl::MessageKind kind, vyn::rtl::MessageAnswer answer = vyn::rtl::MessageAnswer::Ok);
    // Answers given to the next boxes, in order, whatever they say; afterwards a box expecting
    // recorders did not name fails, the others get their default answer.
    void answer(vyn::rtl::MessageAnswer answer) { expect(QString(), answer); }
    // Answers a box containing `part` whenever it comes, or never, for the recorder's life (clear()
    // keeps it): only for a box that the state an earlier test leaves may bring, said beside it.
    MessageRecorder &allow(const QString &part, vyn::rtl::MessageAnswer answer);

    const QList<vyn::rtl::MessageRequest> &messages() const;
    QStringList texts() const;
    int count() const;
    QString lastText() const;
    // Forgets the boxes and the names not used (an expecting recorder first verifies them).
    void clear();
    // Fails the test for every named box not shown and every box neither named nor read back.
    void verify();
    // Names still waiting for their box.
    int pending() const { return int(m_expected.size()); }

private:
    struct Expected
    {
        QString part;
        std::optional<vyn::rtl::MessageKind> kind;
        vyn::rtl::MessageAnswer answer;
    };

    vyn::rtl::MessageAnswer onMessage(const vyn::rtl::MessageRequest &request);
    bool matches(const Expected &expected, const vyn::rtl::MessageRequest &request) const;
    void readBack() const { m_read = int(m_messages.size()); }

    Mode m_mode;
    QList<vyn::rtl::MessageRequest> m_messages;
    QList<bool> m_named;   // by m_messages: the box matched a name
    mutable int m_read = 0;
    std::deque<Expected> m_expected;
    std::vector<Expected> m_allowed;
    vyn::rtl::MessageBoxFunction m_previous;
};
