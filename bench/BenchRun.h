// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The start of a benchmark program's runs. A program whose cases each set up their own rows asks
// for its repetitions interleaved (`[[maybe_unused]] const bool kInterleaved = interleaveRepetitions();`):
// every repetition of every case and floor then runs in a shuffled order, so a busy stretch of a
// shared machine (its processor or its disk) falls on a case and its floor alike, and their ratio
// compares the two, not the moments they ran at.

#include <benchmark/benchmark.h>

#include <vector>

inline bool &repetitionsInterleaved()
{
    static bool interleaved = false;
    return interleaved;
}

inline bool interleaveRepetitions()
{
    repetitionsInterleaved() = true;
    return true;
}

// Google Benchmark's start over the command line, the interleaving asked for put before its own
// flags (which may still turn it off).
inline void initializeBenchmarks(int argc, char **argv)
{
    static char interleaved[] = "--benchmark_enable_random_interleaving=true";
    static std::vector<char *> args;
    args.assign(argv, argv + argc);
    if (repetitionsInterleaved())
        args.insert(args.begin() + 1, interleaved);
    int count = int(args.size());
    args.push_back(nullptr);
    benchmark::Initialize(&count, args.data());
}
