// SPDX-License-Identifier: GPL-3.0-or-later
#include "ModalDriver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

ModalDriver::ModalDriver()
{
    m_timer.setInterval(10);
    QObject::connect(&m_timer, &QTimer::timeout, [this] { tick(); });
    m_timer.start();
}

ModalDriver::~ModalDriver() = default;

ModalDriver &ModalDriver::then(Step step)
{
    m_steps.push_back(std::move(step));
    return *this;
}

QWidget *ModalDriver::find(QWidget *window, const QString &name)
{
    if (!window || window->objectName() == name)
        return window;
    return window->findChild<QWidget *>(name);
}

ModalDriver &ModalDriver::press(const QString &name)
{
    return then([name](QWidget *window) {
        if (auto *button = qobject_cast<QAbstractButton *>(find(window, name)))
            QTest::mouseClick(button, Qt::LeftButton);
    });
}

ModalDriver &ModalDriver::type(const QString &name, const QString &text)
{
    return then([name, text](QWidget *window) {
        QWidget *target = find(window, name);
        if (!target)
            return;
        if (auto *line = target->findChild<QLineEdit *>())
            target = line;
        // The keys go where a user's would: to the editor holding the focus of the active window
        // (an editor may show another text while it has no focus).
        window->activateWindow();
        static_cast<void>(QTest::qWaitForWindowActive(window));
        target->setFocus();
        QTest::keyClicks(target, text);
    });
}

ModalDriver &ModalDriver::key(int key)
{
    return then([key](QWidget *window) {
        QWidget *target = window->focusWidget() ? window->focusWidget() : window;
        QTest::keyClick(target, Qt::Key(key));
    });
}

ModalDriver &ModalDriver::closeBox()
{
    return then([](QWidget *window) { window->close(); });
}

void ModalDriver::tick()
{
    QWidget *window = QApplication::activeModalWidget();
    if (m_steps.empty() || !window || !window->isVisible())
        return;
    Step step = std::move(m_steps.front());
    m_steps.pop_front();
    step(window);
}
