// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Another workstation of the day's database: its own attachment holding the rows a SELECT ... WITH
// LOCK gives until it ends (rolled back) or commits (zwolnij). While it lives the program's lock wait
// is the one given (0: the program's transactions meet the conflict at once).
#include "Dzien.h"

#include "FbAttachment.h"
#include "FbStatement.h"
#include "FbTransaction.h"

#include <gtest/gtest.h>

namespace dzien {

class StanowiskoTrzymajace
{
public:
    StanowiskoTrzymajace(const QString &zapytanie, const QVariantList &parametry, int czekanie = 0)
    {
        vyn::fb::setDefaultLockTimeout(czekanie);
        EXPECT_TRUE(m_polaczenie.attach(parametryBazy()));
        m_tr = vyn::fb::FbTransaction(m_polaczenie);
        m_tr.setLockTimeout(0);
        vyn::fb::FbStatement st(m_polaczenie);
        EXPECT_TRUE(st.prepare(m_tr, zapytanie) && st.bindAll(parametry) && st.execute(m_tr) && st.fetch())
            << qPrintable(zapytanie + u' ' + st.lastError().toString());
    }
    ~StanowiskoTrzymajace()
    {
        vyn::fb::setDefaultLockTimeout(m_bylo);
        if (m_tr.isActive())
            m_tr.rollback();
        m_polaczenie.detach();
    }
    StanowiskoTrzymajace(const StanowiskoTrzymajace &) = delete;
    StanowiskoTrzymajace &operator=(const StanowiskoTrzymajace &) = delete;

    // The other workstation ends its work: the rows are free.
    void zwolnij()
    {
        if (m_tr.isActive())
            m_tr.commit();
    }

private:
    const int m_bylo = vyn::fb::defaultLockTimeout();
    vyn::fb::FbAttachment m_polaczenie;
    vyn::fb::FbTransaction m_tr;
};

}   // namespace dzien
