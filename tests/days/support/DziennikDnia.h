// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the program logs while a walk's step runs, and a row another workstation holds meanwhile:
// the log scan of a failed save.

#include "Dzien.h"

#include "FbAttachment.h"
#include "FbTransaction.h"
#include "uAppDM.h"
#include "uvynDbTechIBC.h"
#include "uvynInterface.h"
#include "uvynLogLista.h"
#include "uvynSystemLog.h"

#include <QStringList>
#include <QtGlobal>
#include <gtest/gtest.h>

namespace dzien {

// Every line the program logs while the object lives, with the warnings Qt's handler gets.
class CalyLog
{
public:
    CalyLog() : m_poprzedni(IF->Log->Przekieruj(&m_lista))
    {
        s_ostrzezenia.clear();
        m_obsluga = qInstallMessageHandler(
            [](QtMsgType, const QMessageLogContext &, const QString &tekst) { s_ostrzezenia << tekst; });
    }
    ~CalyLog()
    {
        qInstallMessageHandler(m_obsluga);
        IF->Log->Przekieruj(m_poprzedni);
    }
    CalyLog(const CalyLog &) = delete;
    CalyLog &operator=(const CalyLog &) = delete;
    QStringList linie() const { return m_lista.Linie() + s_ostrzezenia; }

private:
    static inline QStringList s_ostrzezenia;
    TvynLogLista m_lista;
    TvynLogOdbiorca *m_poprzedni = nullptr;
    QtMessageHandler m_obsluga = nullptr;
};

// The lines that give a secret away: one of the secrets (the password typed, its digests and
// enciphered forms), or a stored digest's form.
inline QStringList zdradzone(const QStringList &linie, const QStringList &sekrety)
{
    QStringList wynik;
    for (const QString &l : linie) {
        bool zdradza = l.contains(QStringLiteral("PBKDF2-SHA256$"));
        for (const QString &s : sekrety)
            zdradza = zdradza || (!s.isEmpty() && l.contains(s, Qt::CaseInsensitive));
        if (zdradza)
            wynik << l;
    }
    return wynik;
}

// A row held by another workstation's open change until the object goes.
class Blokada
{
public:
    explicit Blokada(const QString &sql, const QVariant &id)
    {
        auto *tech = dynamic_cast<TvynDbTechIBC *>(AppDM->DbT);
        EXPECT_TRUE(tech && tech->MainConnection());
        if (!tech || !tech->MainConnection())
            return;
        EXPECT_TRUE(m_polaczenie.attach(tech->MainConnection()->params()));
        m_transakcja = vyn::fb::FbTransaction(m_polaczenie);
        EXPECT_TRUE(m_polaczenie.execute(m_transakcja, sql, {id})) << qPrintable(m_polaczenie.lastError().toString());
    }
    ~Blokada() { m_transakcja.rollback(); }
    Blokada(const Blokada &) = delete;
    Blokada &operator=(const Blokada &) = delete;

private:
    vyn::fb::FbAttachment m_polaczenie;
    vyn::fb::FbTransaction m_transakcja;
};

}   // namespace dzien
