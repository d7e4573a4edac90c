// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The warehouse receipts and issues lists on the test program's database: recording stand-ins of
// the logic objects they call, of the registry actions of the collector's presentation and of the
// batch label print; documents inserted as such.

#include "AppIFZastepca.h"
#include "NagraneObiektyTestSupport.h"
#include "DocTestSupport.h"
#include "uAppData.h"
#include "uAppInterface.h"
#include "uLog.h"
#include "uvynAction.h"
#include "uvynInterface.h"
#include "uvynParametry.h"

#include <map>
#include <vector>

namespace mgz_test {

using namespace doc_test;

using vyn::test::Akcja;
using vyn::test::Akcje;
using vyn::test::Logika;
using vyn::test::Wywolanie;

// The batch label print: its calls noted.
struct Etykiety
{
    struct Druk
    {
        int id;
        int indeks;
        QString tytul;
        TAppMapa p;
    };
    Etykiety()
        : zastepca(AppIF->Prints, IDX("PI_PRTNSRDS"),
                   [this](int id, int indeks, const QString &tytul, QWidget *, TAppMapa *p, TAppMapa *) {
                       druki.push_back({id, indeks, tytul, p ? *p : TAppMapa()});
                       return 1;
                   })
    {}
    std::vector<Druk> druki;
    Zastepca<decltype(AppIF->Prints), TPrintOpener> zastepca;
};

// Before the orders' logic stands in for the collector's import: the orders' table belongs to a
// module these tests may not have loaded, and a logic made without its table says so.
inline void bezTabeliZamowien(MessageRecorder &komunikaty)
{
    if (!AppIF->Tables.Val(IDX("MI_ZEW")))
        komunikaty.expect(QStringLiteral("Nie znaleziono obiektu sql [ %1 ] dla obiektu logiki!").arg(IDX("MI_ZEW")));
}

inline void prawa(const QString &kody)
{
    AppData->Uzytkownik()[QStringLiteral("UPRAWNIENIA")] = kody;
}

// A document of the kind (its KOD) in warehouse 1 inserted with the status; its key.
inline int dokument(const char *rodzaj, int status, const QString &uwagi = QString())
{
    static int numer = 70000;
    const int id = ++numer;
    wykonaj(
        QStringLiteral("INSERT INTO DOKUMENTY_EWIDENCJA (ID, KOD, FK_DKM, FK_MGZ, FK_KNT, FK_WLT, DATA_WYSTAWIENIA, "
                       "DATA_EWIDENCJI, STATUS, UWAGI) SELECT %1, 'G9/%1', ID, 1, 1, 1, CURRENT_DATE, CURRENT_DATE, "
                       "%2, '%3' FROM DOKUMENTY WHERE KOD = '%4'")
            .arg(id)
            .arg(status)
            .arg(uwagi, QLatin1String(rodzaj)));
    return id;
}

}   // namespace mgz_test
