// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Pictures of windows and copies of written files for a developer to look at, saved to the folder
// the TARVO_SCREENSHOTS environment variable names; without it nothing is written. Not test results.

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QWidget>

namespace vyn::test {

// The screenshots folder, created when missing; empty when none is named or it cannot be made.
inline QString screenshotFolder()
{
    const QString folder = qEnvironmentVariable("TARVO_SCREENSHOTS");
    return !folder.isEmpty() && QDir().mkpath(folder) ? folder : QString();
}

// Saves the window's picture under `name` (".png" added when it has no suffix). A window not shown
// yet (a list's host) is shown first, so that it is laid out as the user sees it.
inline void saveScreenshot(QWidget *window, const QString &name)
{
    const QString folder = screenshotFolder();
    if (folder.isEmpty() || !window)
        return;
    if (!window->isVisible()) {
        window->show();
        QCoreApplication::processEvents();
    }
    const QString file = QFileInfo(name).suffix().isEmpty() ? name + QStringLiteral(".png") : name;
    window->grab().save(QDir(folder).filePath(file));
}

// The same with a shown popup (a menu, a drop-down list) drawn over the window where it stands.
inline void saveScreenshotWithPopup(QWidget *window, QWidget *popup, const QString &name)
{
    const QString folder = screenshotFolder();
    if (folder.isEmpty() || !window || !popup)
        return;
    QImage picture = window->grab().toImage();
    {
        QPainter p(&picture);
        p.drawPixmap(popup->mapToGlobal(QPoint()) - window->mapToGlobal(QPoint()), popup->grab());
    }
    const QString file = QFileInfo(name).suffix().isEmpty() ? name + QStringLiteral(".png") : name;
    picture.save(QDir(folder).filePath(file));
}

// Copies a file the test wrote (a PDF, an export) there under `name`, replacing an earlier copy.
inline void keepCopy(const QString &path, const QString &name)
{
    const QString folder = screenshotFolder();
    if (folder.isEmpty())
        return;
    const QString target = QDir(folder).filePath(name);
    QFile::remove(target);
    QFile::copy(path, target);
}

}   // namespace vyn::test
