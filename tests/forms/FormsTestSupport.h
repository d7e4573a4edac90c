// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The form tests' application record: the data module on the test database, the record table
// T_FORMY under kFormy with its logic object, and the help function recording its links.

#include "CommonDbSupport.h"
#include "Identifiers.h"
#include "MessageRecorder.h"
#include "ModalDriver.h"
#include "uAppData.h"
#include "uAppLog.h"
#include "uLog.h"
#include "uvynInterface.h"
#include "uvynParametry.h"

#include <QStringList>

namespace forms_test {

constexpr int kFormy = 590;

inline void sql(const QString &tekst)
{
    AppDM->DbT->ModSql(tekst);
    AppDM->DbT->CommitTrans();
}

inline QString wartosc(const QString &zapytanie)
{
    QString v;
    AppDM->DbT->SelField(zapytanie, v, false);
    return v;
}

// The logic object of T_FORMY: keys from G_T_FORMY_ID; an answer set by a test replaces the save.
class LogikaFormy : public TLog
{
public:
    LogikaFormy() : TLog(kFormy) { UstawPrawa(BezPrawa); }   // a stand-in: no right asked
    QString NewPKValue() override { return AppLog::GenId(QStringLiteral("G_T_FORMY_ID")); }
    int SprawdzPoprawnosc(const QString &pk, TAppMapa *w, QString &pole, bool edycja, bool usuwanie) override
    {
        if (kod != 0) {
            pole = polePorazki;
            return kod;
        }
        return TLog::SprawdzPoprawnosc(pk, w, pole, edycja, usuwanie);
    }
    // With `nagrywaj` the add and clone commands only record their values.
    int Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *owner) override
    {
        if (!nagrywaj)
            return TLog::Dodaj(params, wartosci, owner);
        nagrane = wartosci ? *wartosci : TAppMapa();
        return 0;
    }
    int Klonuj(int id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner) override
    {
        if (!nagrywaj)
            return TLog::Klonuj(id, params, wartosci, owner);
        nagrane = wartosci ? *wartosci : TAppMapa();
        return 0;
    }

    int kod = 0;
    QString polePorazki;
    bool nagrywaj = false;
    TAppMapa nagrane;
};

inline QStringList &linkiPomocy()
{
    static QStringList linki;
    return linki;
}

inline void prepare()
{
    static bool gotowe = false;
    if (gotowe)
        return;
    gotowe = true;
    commonIF();
    appDM();
    if (!AppData)
        AppData = new TAppData();
    using namespace vynSqlGlobal;
    TvynFieldMap pola =
        common_db::fields({{"ID", dbfInteger}, {"KOD", dbfText}, {"NAZWA", dbfText}, {"FK_MSZ", dbfInteger}});
    pola[QStringLiteral("KOD")] = TvynDbFieldDescription(dbfText, true, false, QStringLiteral("Kod"));
    AppIF->Tables.InsOvr(kFormy,
                         new TvynTable(QStringLiteral("T_FORMY"), pola, QStringLiteral("ID"), AppDM->DbE, AppDM->DbT));
    AppIF->Views.InsOvr(kFormy, AppIF->Tables.Val(kFormy));
    // The history a save writes in its own transaction: without it the save fails.
    AppIF->Tables.InsOvr(IDX("MI_HST"),
                         new TvynTable(QStringLiteral("HISTORIA"),
                                       common_db::fields({{"ID", dbfInteger},
                                                          {"MI", dbfInteger},
                                                          {"ID_REKORDU", dbfInteger},
                                                          {"KOD_REKORDU", dbfText},
                                                          {"STATUS_ZMIANY", dbfInteger},
                                                          {"FK_LGW", dbfInteger},
                                                          {"OPIS", dbfText},
                                                          {"ZMIANY", dbfText}}),
                                       QStringLiteral("ID"), AppDM->DbE, AppDM->DbT));
    AppIF->Logs.InsOvr(kFormy, new LogikaFormy());
    IF->Funkcje.Ins(QStringLiteral("Sst_Pomoc"), [](TvynParametry *p) {
        linkiPomocy() << p->Val(QStringLiteral("LINK")).toString();
        return QVariant(1);
    });
    IF->SetKnf(QStringLiteral("PROGRAM_CAPTION"), QStringLiteral("Tarvo test"));
}

inline LogikaFormy &logika()
{
    return *static_cast<LogikaFormy *>(AppIF->Logs.Val(kFormy));
}

// Sets the help link of a component name (replacing an earlier one).
inline void ustawLink(const QString &nazwa, const QString &link)
{
    IF->DelKnf(QStringLiteral("SST_HELP_LINKS"), nazwa);
    IF->SetKnf(QStringLiteral("SST_HELP_LINKS"), nazwa, link);
}

}   // namespace forms_test
