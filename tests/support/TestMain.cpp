// SPDX-License-Identifier: GPL-3.0-or-later
// Entry point of every test program: widgets run offscreen with Qt's texts in Polish, then
// GoogleTest runs.
#include "QtTranslations.h"

#include <QApplication>
#include <gtest/gtest.h>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    vyn::rtl::installQtTranslations();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
