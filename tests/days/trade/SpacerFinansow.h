// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A money walk of the trade day over both runs (dzien::Wykonania) and what each starts from: the
// run, a desk with no list open, the messages, the log, the run's users and the history's last
// key, as members the walk uses by these names:
//
//     class Kasa : public finanse::Spacer {};
//     TEST_P(Kasa, ...) { kto.krok(...); ...; EXPECT_EQ(finanse::historiaBezNazwy(historiaPrzed), ...); }

#include "FinanseDnia.h"
#include "RolaDnia.h"

#include "MessageRecorder.h"

#include <QString>

namespace finanse {

class Spacer : public dzien::Wykonania
{
protected:
    const dzien::Wykonanie &w = GetParam();
    const Stol stol;
    MessageRecorder komunikaty{MessageRecorder::Expecting};
    dzien::Log log;
    dzien::Kroki kto{w.role};
    const QString historiaPrzed = ostatniaHistoria();
};

}   // namespace finanse
