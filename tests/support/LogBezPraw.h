// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A logic object standing in where a test is about what is written, not about who may write it:
// its commands need no right (a test of the rights narrows them itself). And the rights a fixture
// writes its own set-up rows with, whatever the rights of the user the test is about.

#include "uAppData.h"
#include "uAppInterface.h"
#include "uLog.h"

#include <QString>

namespace vyn::test {

class LogBezPraw : public TLog
{
public:
    explicit LogBezPraw(int identyfikator) : TLog(identyfikator) { UstawPrawa(BezPrawa); }
};

// The logged-in user holds `kody` while the object lives, then his own rights again.
class PrawaNaCzas
{
public:
    explicit PrawaNaCzas(const QString &kody) : m_poprzednie(AppData->Uzytkownik()[kKlucz])
    {
        AppData->Uzytkownik()[kKlucz] = kody;
    }
    ~PrawaNaCzas() { AppData->Uzytkownik()[kKlucz] = m_poprzednie; }
    PrawaNaCzas(const PrawaNaCzas &) = delete;
    PrawaNaCzas &operator=(const PrawaNaCzas &) = delete;

private:
    static inline const QString kKlucz = QStringLiteral("UPRAWNIENIA");
    QString m_poprzednie;
};

}   // namespace vyn::test
