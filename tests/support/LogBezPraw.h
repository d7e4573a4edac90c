// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A logic object standing in where a test is about what is written, not about who may write it:
// its commands need no right (a test of the rights narrows them itself).

#include "uLog.h"

namespace vyn::test {

class LogBezPraw : public TLog
{
public:
    explicit LogBezPraw(int identyfikator) : TLog(identyfikator) { UstawPrawa(BezPrawa); }
};

}   // namespace vyn::test
