// SPDX-License-Identifier: GPL-3.0-or-later
// The documents of the data collector's free operations: the collector's rows of one warehouse
// imported quietly by the orders' logic, then made into documents by a procedure. The receipt made
// is found as the newest "PW" of the warehouse above the newest one before the procedure, read in
// the procedure's own transaction.
#include "uLogDew.h"

#include "Identifiers.h"
#include "uAppData.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uOrdSloty.h"
#include "uvynPomocLogiki.h"
#include "uvynTable.h"

namespace {

// The warehouse of the parameters, else the current one.
QString magazynKolektora(const TAppMapa *params)
{
    QString mgz = params ? AppLog::vynValue(params, QStringLiteral("FK_MGZ")) : QString();
    if (mgz.isEmpty() && AppData)
        mgz = AppData->Val(mapy::kMagazyn, QStringLiteral("ID"));
    return mgz;
}

// The quiet import of the collector's rows of the type into the staging table.
int importKolektora(const QString &typ, const QString &mgz, QWidget *owner, int id)
{
    TAppMapa p{{QStringLiteral("_@IMPORT_TRYB_CICHY"), QStringLiteral("1")},
               {QStringLiteral("TYP_OPERACJI"), typ},
               {QStringLiteral("FK_MGZ"), mgz}};
    TAppMapa wynik;
    return TLog::OperacjaObiektu(IDX("MI_ZEW"), sloty::zew::kImportujZKolektora, &p, owner, id, &wynik);
}

int ileWierszy(const QString &typ, const QString &mgz)
{
    TvynTable *dkl = AppIF ? AppIF->Tables.Val(IDX("MI_DKL")) : nullptr;
    const TAppMapa warunki{{QStringLiteral("TYP_OPERACJI"), typ}, {QStringLiteral("FK_MGZ"), mgz}};
    return dkl ? dkl->RecordCount(dkl->MakeWhere(&warunki, QString())) : 0;
}

// The key of the document kind "PW"; 0 when there is none.
int rodzajPw()
{
    TvynTable *dkm = AppIF ? AppIF->Tables.Val(IDX("MI_DKM")) : nullptr;
    if (!dkm)
        return 0;
    const TAppMapa kod{{QStringLiteral("KOD"), QStringLiteral("PW")}};
    return dkm->SelectPkValue(dkm->MakeWhere(&kod, QString()));
}

// The newest document of kind `pw` in the warehouse above key `nad`, read on the logic object's
// records (the transaction's back-end inside one); 0 when none.
int najnowszePw(int pw, const QString &mgz, int nad)
{
    TvynTable *dew = AppIF ? AppIF->Tables.Val(IDX("MI_DEW")) : nullptr;
    if (!dew)
        return 0;
    using namespace vynSqlGlobal;
    TvynConditions warunki;
    warunki.emplace(QStringLiteral("FK_MGZ"), TvynDbWhereConditions(woEqual, mgz, QString(), false, false));
    warunki.emplace(QStringLiteral("FK_DKM"),
                    TvynDbWhereConditions(woEqual, QString::number(pw), QString(), false, false));
    warunki.emplace(QStringLiteral("ID"),
                    TvynDbWhereConditions(woGreater, QString::number(nad), QString(), false, false));
    QString klucz;
    dew->SelectFieldWhere(klucz, QStringLiteral("COALESCE( MAX( ID ), 0 )"), dew->MakeWhere(&warunki, QString()));
    return klucz.trimmed().toInt();
}

// The collector rows the procedure left untaken because the line could not hold them: their
// count and keys, from the transaction's context; read inside the procedure's transaction.
std::pair<int, QString> pominieteWiersze()
{
    TvynTable *dew = AppIF ? AppIF->Tables.Val(IDX("MI_DEW")) : nullptr;
    QString tekst;
    if (!dew
        || dew->SelectFieldWhere(tekst,
                                 QStringLiteral("COALESCE(MAX(''), '') || COALESCE(RDB$GET_CONTEXT('USER_TRANSACTION', "
                                                "'DKL_POMINIETYCH'), '0') || ';' || COALESCE(RDB$GET_CONTEXT("
                                                "'USER_TRANSACTION', 'DKL_POMINIETE'), '')"),
                                 QStringLiteral(" WHERE 1 = 0"))
            <= 0)
        return {0, QString()};
    return {tekst.section(u';', 0, 0).toInt(), tekst.section(u';', 1)};
}

// The run's report of those rows; `pozostale` says what became of the rest ("przyjęto", "wydano").
void pokazPominiete(const std::pair<int, QString> &pominiete, const QString &pozostale)
{
    if (pominiete.first > 0 && AppIF)
        AppIF->Kom(QStringLiteral("Pominięto wiersze kolektora (%1, nr %2): ich ilość przekracza zakres, który można "
                                  "zapisać na dokumencie. Pozostałe wiersze %3.")
                       .arg(pominiete.first)
                       .arg(pominiete.second, pozostale),
                   vynKmn::kmnInformacja, 0);
}

int proceduraKolektora(int numer, const char *poleMagazynu, const QString &mgz)
{
    TAppMapa we{{QStringLiteral("PI_UZT_ID"),
                 AppData ? AppData->Val(mapy::kUzytkownik, QStringLiteral("ID")) : QStringLiteral("0")},
                {QLatin1String(poleMagazynu), mgz}};
    TAppMapa wy;
    return AppLog::SPExecute(numer, &we, &wy);
}

}   // namespace

int LogDew::DowolnePrzyjecieKolektor(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynikMapa)
{
    const QString typ = QStringLiteral("DOWOLNE_PRZYJECIE");
    const QString mgz = magazynKolektora(params);
    const int importu = importKolektora(typ, mgz, owner, id);
    if (ileWierszy(typ, mgz) < 1) {
        if (AppIF)
            AppIF->Kom(QStringLiteral("Brak operacji na tym magazynie."), vynKmn::kmnInformacja, 0);
        return importu;
    }
    int wynik = 0;
    int nowy = 0;
    std::pair<int, QString> pominiete;
    const int w = vyn::views::WTransakcji(*this, [&] {
        const int pw = rodzajPw();
        const int przed = najnowszePw(pw, mgz, 0);
        wynik = proceduraKolektora(IDX("SPI_P_DEW_PRZYJECIE_KOLEKTOR"), "PI_FK_MGZ", mgz);
        if (wynik >= 0)
            pominiete = pominieteWiersze();
        if (wynik > 0)
            nowy = najnowszePw(pw, mgz, przed);
        return wynik;
    });
    pokazPominiete(pominiete, QStringLiteral("przyjęto"));
    if (w > 0 && nowy > 0 && wynikMapa)
        (*wynikMapa)[QStringLiteral("ID")] = QString::number(nowy);
    return w > 0 ? 1 : (wynik > 0 ? w : wynik);
}

int LogDew::DowolneWydanieKolektor(TAppMapa *params, QWidget *owner, int id, TAppMapa *)
{
    const QString typ = QStringLiteral("DOWOLNE_WYDANIE");
    const QString mgz = magazynKolektora(params);
    importKolektora(typ, mgz, owner, id);
    if (ileWierszy(typ, mgz) < 1)
        return 0;
    // In a transaction of its own, so the rows the procedure skipped can be read before it ends.
    int wynik = 0;
    std::pair<int, QString> pominiete;
    const int w = vyn::views::WTransakcji(*this, [&] {
        wynik = proceduraKolektora(IDX("SPI_P_DEW_WYDANIE_KOLEKTOR_NAGLOWKI"), "PI_FK_MGZ", mgz);
        if (wynik >= 0)
            pominiete = pominieteWiersze();
        return wynik;
    });
    pokazPominiete(pominiete, QStringLiteral("wydano"));
    return w > 0 ? 1 : (wynik > 0 ? w : wynik);
}

int LogDew::PrzesuniecieMiedzymagazynoweKolektor(TAppMapa *params, QWidget *owner, int id, TAppMapa *)
{
    const QString mgz = magazynKolektora(params);
    importKolektora(QStringLiteral("MM"), mgz, owner, id);
    return proceduraKolektora(IDX("SPI_P_DEW_MM_KOLEKTOR"), "PI_ID_MGZ", mgz);
}
