// SPDX-License-Identifier: GPL-3.0-or-later
// Makes the template of the program's databases from the scripts beside the program, a build step:
// a first start copies the template instead of running the scripts.
//
//   dbtemplate --scripts <folder with main/ and bin/> --out <template folder>

#include "FbTemplate.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QCommandLineParser parser;
    parser.addHelpOption();
    const QCommandLineOption scripts(QStringLiteral("scripts"), QStringLiteral("The folder of the scripts."),
                                     QStringLiteral("folder"));
    const QCommandLineOption out(QStringLiteral("out"), QStringLiteral("The template folder."),
                                 QStringLiteral("folder"));
    parser.addOptions({scripts, out});
    parser.process(app);
    if (!parser.isSet(scripts) || !parser.isSet(out)) {
        std::fputs("dbtemplate: --scripts and --out are needed\n", stderr);
        return 2;
    }
    vyn::fb::FbError error;
    if (!vyn::fb::createProgramTemplate(parser.value(scripts), parser.value(out), &error)) {
        std::fprintf(stderr, "dbtemplate: %s\n", error.toString().toUtf8().constData());
        return 1;
    }
    return 0;
}
