// SPDX-License-Identifier: GPL-3.0-or-later
// The password check of each answer the login gives, with the cipher libraries loaded as the
// program loads them: a wrong password for an account of the current form, an unknown login (no
// stored value) and a wrong password for an account still stored as MD5, beside the right password.
// Each is timed 60 times, the repetitions of the four shuffled together; the median shows whether one
// answer is quicker than another.
#include "BenchRun.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uvynInterface.h"

#include <QCoreApplication>
#include <benchmark/benchmark.h>

namespace {

[[maybe_unused]] const bool kInterleaved = interleaveRepetitions();

const QString kMd5Tajne = QStringLiteral("77F869401DE682F60E0E749493AB793D");   // "tajne"

void check(benchmark::State &state, const QString &typed, const QString &stored, bool expected)
{
    for (auto _ : state) {
        const bool matches = AppLog::HasloZgodne(typed, stored);
        if (matches != expected)
            state.SkipWithError("unexpected answer");
        benchmark::DoNotOptimize(matches);
    }
}

const QString &current()
{
    static const QString stored = AppLog::SkrotHasla(QStringLiteral("tajne"));
    return stored;
}

void BM_WrongPassword(benchmark::State &state)
{
    check(state, QStringLiteral("zle"), current(), false);
}
void BM_UnknownLogin(benchmark::State &state)
{
    check(state, QStringLiteral("zle"), QString(), false);
}
void BM_WrongPasswordOfMd5Account(benchmark::State &state)
{
    check(state, QStringLiteral("zle"), kMd5Tajne, false);
}
void BM_RightPassword(benchmark::State &state)
{
    check(state, QStringLiteral("tajne"), current(), true);
}

BENCHMARK(BM_WrongPassword)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(60)->DisplayAggregatesOnly(true);
BENCHMARK(BM_UnknownLogin)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(60)->DisplayAggregatesOnly(true);
BENCHMARK(BM_WrongPasswordOfMd5Account)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(60)
    ->DisplayAggregatesOnly(true);
BENCHMARK(BM_RightPassword)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(60)->DisplayAggregatesOnly(true);

}   // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    IF->MdlReg(QStringLiteral("vyncipher1.so"), QStringLiteral("SZYFROWANIE_DCPCRYPT"));
    IF->MdlReg(QStringLiteral("vyncipher2.so"), QStringLiteral("SZYFROWANIE_LOCKBOX"));
    if (!AppLog::JestMd5(AppLog::GetMd5(QStringLiteral("tajne")))) {
        fprintf(stderr, "the cipher libraries did not load\n");
        return 1;
    }
    initializeBenchmarks(argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
