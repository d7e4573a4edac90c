// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The warehouse logic as the plug-in's registration makes it, on the test program's database, and
// the documents its tests need written directly.

#include "WhsTestSupport.h"

#include "uLogMgz.h"

namespace whs_test {

// The application after the login with the plug-in's registration table applied; its logic object.
inline LogMgz &logikaMagazynow()
{
    if (!AppSql) {
        aplikacjaPoZalogowaniu();
        RejestrujModul(IF, AppIF, WhsTabelaRejestracji());
    }
    // Another suite's application may hold the recording stand-in there: the plug-in's own logic back.
    if (dynamic_cast<LogMgzTestowa *>(AppIF->Logs.Val(kMgz)))
        AppIF->Logs.InsOvr(kMgz, new LogMgz());
    auto *log = dynamic_cast<LogMgz *>(AppIF->Logs.Val(kMgz));
    if (!log) {
        ADD_FAILURE() << "no warehouse logic at MI_MGZ";
        static LogMgz zapasowa;
        return zapasowa;
    }
    return *log;
}

struct Dokument
{
    int mgz = 0;
    int dkm = 1;   // PZ; 5 is RW
    QString kod;
    QString data = QStringLiteral("2026-03-02");
    int status = 2;
    int systemowy = 0;
    int zaksiegowany = 1;
    int id = 0;   // 0: the next of the documents' generator
};

// The document's key; its kind's direction and group come from the kind.
inline int dokument(const Dokument &d)
{
    const int dew =
        d.id ? d.id : wartosc(QStringLiteral("SELECT NEXT VALUE FOR G_DEW_ID FROM RDB$DATABASE")).toInt() + 1000;
    wykonaj(QStringLiteral("INSERT INTO DOKUMENTY_EWIDENCJA (ID, FK_MGZ, FK_DKM, KOD, DATA_WYSTAWIENIA, "
                           "DATA_EWIDENCJI, STATUS, SYSTEMOWY, ZAKSIEGOWANY) VALUES (%1, %2, %3, '%4', '%5', '%5', "
                           "%6, %7, %8)")
                .arg(dew)
                .arg(d.mgz)
                .arg(d.dkm)
                .arg(d.kod, d.data)
                .arg(d.status)
                .arg(d.systemowy)
                .arg(d.zaksiegowany));
    return dew;
}

}   // namespace whs_test
