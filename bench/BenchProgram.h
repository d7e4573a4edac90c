// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The program of a benchmark over the program's windows: Qt offscreen, messages written to the
// error stream instead of waiting for a click, then `przygotuj` (the database, the registrations,
// the fill), then the benchmarks.

#include "MessageBox.h"
#include "BenchRun.h"

#include <QApplication>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <functional>

inline int UruchomBenchmarkiOkien(int argc, char **argv, const std::function<void()> &przygotuj)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    vyn::rtl::setMessageBoxFunction([](const vyn::rtl::MessageRequest &r) {
        std::fprintf(stderr, "%s\n", qPrintable(r.text));
        return r.defaultAnswer == vyn::rtl::MessageAnswer::None ? vyn::rtl::MessageAnswer::Ok : r.defaultAnswer;
    });
    przygotuj();
    initializeBenchmarks(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
