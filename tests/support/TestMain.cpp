// SPDX-License-Identifier: GPL-3.0-or-later
// Entry point of every test program: widgets run offscreen with Qt's texts in Polish, a window no
// test answers fails the test (UnansweredDialogs.h), then GoogleTest runs; a program that loaded the embedded database engine shuts it down before the
// static destructors run, as the program itself does at exit.
#include "QtTranslations.h"
#include "dialogs/UnansweredDialogs.h"

#include <QApplication>
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <ibase.h>

namespace {

void shutDownDatabaseEngine()
{
    using Shutdown = int (*)(unsigned int, const int);
    // Looked up, not linked: most test programs never load the client library.
    if (auto *shutdown = reinterpret_cast<Shutdown>(dlsym(RTLD_DEFAULT, "fb_shutdown")))
        shutdown(0, fb_shutrsn_exit_called);
}

}   // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    vyn::rtl::installQtTranslations();
    ::testing::InitGoogleTest(&argc, argv);
    vyn::test::installUnansweredDialogFailures();
    const int result = RUN_ALL_TESTS();
    shutDownDatabaseEngine();
    return result;
}
