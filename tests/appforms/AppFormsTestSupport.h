// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The document windows on the test database: the dictionary with the records of the document
// kinds and headers (the common fixtures' tables with the columns the windows read), the list's
// view V_T_DOKUMENTY_LISTA at a number no identifier uses, user 7 logged in, and a document logic
// object that records the operations it is asked for.

#include "CommonDbSupport.h"
#include "LogBezPraw.h"
#include "MessageRecorder.h"
#include "uAppData.h"
#include "uLog.h"

#include <QDateTime>
#include <gtest/gtest.h>

#include <vector>

namespace appforms_test {

using namespace vynSqlGlobal;

inline constexpr int kWidokListy = 593;   // V_T_DOKUMENTY_LISTA

inline int id(const char *nazwa)
{
    return AppIF->IConst(QString::fromLatin1(nazwa));
}

// The fixed moment of the tests: the date windows and today's date.
inline QDateTime chwila()
{
    return QDateTime(QDate(2026, 3, 15), QTime(10, 0));
}

inline void sql(const QString &tekst)
{
    ASSERT_GT(AppDM->DbT->ModSql(tekst), 0) << tekst.toStdString();
    AppDM->DbT->CommitTrans();
}

inline void prepare()
{
    if (AppData && AppIF->Views.Val(kWidokListy))
        return;
    common_db::prepare();
    if (!AppData)
        AppData = new TAppData();
    common_db::place("MI_DKM", "DOKUMENTY",
                     common_db::fields({{"ID", dbfInteger},
                                        {"KOD", dbfText},
                                        {"SYGNATURA", dbfText},
                                        {"NAZWA", dbfText},
                                        {"FORMAT", dbfText},
                                        {"NUMERACJA", dbfInteger},
                                        {"NUMERACJA_SERII_ODDZIELNA", dbfInteger},
                                        {"NUMERACJA_MAGAZYNOW_ODDZIELNA", dbfInteger},
                                        {"NUMER_POCZATKOWY", dbfInteger},
                                        {"SEPARATOR", dbfText},
                                        {"SERIA_DOMYSLNA", dbfText},
                                        {"AUTONUMEROWANIE", dbfInteger},
                                        {"KOREKTA_ILOSCI", dbfInteger},
                                        {"KOREKTA_WARTOSCI", dbfInteger},
                                        {"KOREKTA_VAT", dbfInteger},
                                        {"KOREKTA_ILOSCI_PLUS", dbfInteger}}));
    common_db::place("MI_DEW", "DOKUMENTY_EWIDENCJA",
                     common_db::fields({{"ID", dbfInteger},
                                        {"FK_MGZ", dbfInteger},
                                        {"FK_DKM", dbfInteger},
                                        {"DATA_WYSTAWIENIA", dbfDate},
                                        {"NUMER", dbfInteger},
                                        {"SERIA", dbfText},
                                        {"KOD", dbfText},
                                        {"UWAGI", dbfText}}));
    TvynFieldMap pola = common_db::fields({{"ID", dbfInteger},
                                           {"KOD", dbfText},
                                           {"FK_MGZ", dbfInteger},
                                           {"FK_DKM", dbfInteger},
                                           {"DATA_WYSTAWIENIA", dbfDate},
                                           {"UWAGI", dbfText},
                                           {"DKM_SYGNATURA", dbfText}});
    pola[QStringLiteral("KOD")].Description = QStringLiteral("Numer dokumentu");
    AppIF->Views.InsOvr(
        kWidokListy,
        new TvynView(QStringLiteral("V_T_DOKUMENTY_LISTA"), pola, QStringLiteral("ID"), AppDM->DbE, AppDM->DbT));
}

// User 7 (default warehouse 2) with the rights text, working in warehouse `magazyn`.
inline void zaloguj(const QString &uprawnienia, const QString &magazyn = QStringLiteral("2"))
{
    AppData->Uzytkownik() = {{QStringLiteral("ID"), QStringLiteral("7")},
                             {QStringLiteral("KOD"), QStringLiteral("JAN")},
                             {QStringLiteral("MGZ_DOMYSLNY"), QStringLiteral("2")},
                             {QStringLiteral("UPRAWNIENIA"), uprawnienia}};
    AppData->Magazyn() = {{QStringLiteral("ID"), magazyn}};
    AppData->Data = chwila();
}

// The document logic object: records each operation (slot, arguments, document key) and answers
// the result scripted for its slot (1 when none); Dodaj records its parameters. The forms' tests are
// about what is shown and written: its saves need no right.
class LogikaDokumentow : public vyn::test::LogBezPraw
{
public:
    struct Wywolanie
    {
        int slot;
        TAppMapa argumenty;
        int id;
        bool operator==(const Wywolanie &) const = default;
    };

    LogikaDokumentow() : LogBezPraw(id("MI_DEW"))
    {
        for (int k : {0, 5, 6, 10, 12, 15, 17})
            UstawOperacje(k, [this, k](TAppMapa *p, QWidget *, int rekord, TAppMapa *) {
                wywolania.push_back({k, p ? *p : TAppMapa(), rekord});
                const auto w = wyniki.find(k);
                return w == wyniki.end() ? 1 : w->second;
            });
    }

    int Dodaj(TAppMapa *, TAppMapa *wartosci, QWidget *) override
    {
        wartosciDodania = wartosci ? *wartosci : TAppMapa();
        return 0;
    }

    std::vector<Wywolanie> wywolania;
    std::map<int, int> wyniki;
    TAppMapa wartosciDodania;
};

}   // namespace appforms_test
