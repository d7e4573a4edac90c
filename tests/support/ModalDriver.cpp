// SPDX-License-Identifier: GPL-3.0-or-later
#include "ModalDriver.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QList>
#include <QPointer>
#include <QLineEdit>
#include <QTest>
#include <QWidget>

namespace {

// The dialogs that run() of any driver is driving, innermost last: no driver's timer touches them.
QList<QDialog *> &running()
{
    static QList<QDialog *> dialogs;
    return dialogs;
}

}   // namespace

ModalDriver::ModalDriver()
    : m_previous(vyn::rtl::setDialogExecFunction([this](QDialog &dialog) { return run(dialog); }))
{
    m_timer.setInterval(10);
    QObject::connect(&m_timer, &QTimer::timeout, [this] { tick(); });
    m_timer.start();
}

ModalDriver::~ModalDriver()
{
    vyn::rtl::setDialogExecFunction(std::move(m_previous));
}

// The dialog shown modal as exec() shows it, then its steps in order until one closes it; a
// dialog a step opens through execDialog takes the next steps first. A driver without steps hands
// the dialog to the driver made before it; steps that run out leave the dialog to its own exec(),
// where the timer answers with steps added later, as before.
int ModalDriver::run(QDialog &dialog)
{
    if (m_steps.empty())
        return m_previous ? m_previous(dialog) : dialog.exec();
    const QPointer<QDialog> okno(&dialog);
    const bool modal = dialog.testAttribute(Qt::WA_ShowModal);
    dialog.setAttribute(Qt::WA_ShowModal, true);
    dialog.setResult(QDialog::Rejected);
    running() << &dialog;
    dialog.show();
    QCoreApplication::processEvents();
    while (okno && okno->isVisible() && !m_steps.empty()) {
        Step step = std::move(m_steps.front());
        m_steps.pop_front();
        step(okno);
        QCoreApplication::processEvents();
    }
    running().removeAll(&dialog);
    if (!okno)
        return QDialog::Rejected;
    okno->setAttribute(Qt::WA_ShowModal, modal);
    return okno->isVisible() ? okno->exec() : okno->result();
}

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
    // run() drives the dialogs of execDialog itself.
    if (const auto *dialog = qobject_cast<QDialog *>(window); dialog && running().contains(dialog))
        return;
    Step step = std::move(m_steps.front());
    m_steps.pop_front();
    step(window);
}
