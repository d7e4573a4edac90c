// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Drives modal windows as a user would: each step acts on the modal window shown (presses a button,
// types into an editor, sends a key, or runs a check). Steps run in order, so a window that stays
// open after a step gets the next one. A window the program runs through vyn::rtl::execDialog gets
// its steps at once, without an event loop or a timer (a driver without steps passes it to the one
// made before). Only a modal window run by its own exec(), or one left open when the steps ran
// out, waits for its step on a timer. Set the steps up before the code that opens the window:
//
//     ModalDriver driver;
//     driver.type("edKod", "A1").press("btZatwierdz");
//     const int wynik = opener(...);          // runs exec(); the driver answers inside it
//     EXPECT_EQ(driver.pending(), 0);

#include "DialogExec.h"
#include "dialogs/UnansweredDialogs.h"

#include <QObject>
#include <QString>
#include <QTimer>
#include <deque>
#include <functional>

class QDialog;
class QWidget;

class ModalDriver
{
public:
    using Step = std::function<void(QWidget *window)>;

    ModalDriver();
    ~ModalDriver();
    ModalDriver(const ModalDriver &) = delete;
    ModalDriver &operator=(const ModalDriver &) = delete;

    ModalDriver &then(Step step);
    // Clicks the button of that component name with the mouse (it takes the focus).
    ModalDriver &press(const QString &name);
    // Gives the editor of that component name the focus and types the text into it.
    ModalDriver &type(const QString &name, const QString &text);
    // Sends the key to the window's focused widget (the window itself when none has the focus).
    ModalDriver &key(int key);
    // Closes the window as its close box does.
    ModalDriver &closeBox();

    int pending() const { return int(m_steps.size()); }
    void clear() { m_steps.clear(); }

    // The widget of that component name in the window, or the window when the name is its own.
    static QWidget *find(QWidget *window, const QString &name);

private:
    void tick();
    int run(QDialog &dialog);

    // Its timer answers the windows that run their own loop.
    const vyn::test::WindowsAnsweredByTheTest m_answered;
    QTimer m_timer;
    std::deque<Step> m_steps;
    vyn::rtl::DialogExecFunction m_previous;
};
