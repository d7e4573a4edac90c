// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogGprd.h"

#include "Identifiers.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uRtePomoc.h"
#include "uRtePrawa.h"
#include "uvynPomocLogiki.h"
#include "uvynTable.h"

#include <array>

namespace {

using rte::kKod;

// Refusal codes are negative because SprawdzPoprawnosc returns 1 to accept. A code has meaning
// only together with the logic that returned it: -901 is a missing type here and a missing
// employee group in LogTgn.
constexpr int iGPRD_BRAK_TYPU = -901;
constexpr int iGPRD_KOD_ISTNIEJE = -902;
constexpr int iGPRD_SA_ETAPY = -903;

using vyn::views::TKomunikat;
// ListaBledow takes its texts from this table, so a new refusal code needs a row here as well.
constexpr std::array<TKomunikat, 3> kBledyGniazd{{
    {iGPRD_BRAK_TYPU, "Proszę wybrać typ gniazda!"},
    {iGPRD_KOD_ISTNIEJE, "Gniazdo o takim kodzie już istnieje!"},
    {iGPRD_SA_ETAPY,
     "Nie można usunąć gniazda produkcyjnego, ponieważ istnieją etapy produkcji przypisane do tego "
     "gniazda."},
}};

const QString kFkGprd = QStringLiteral("FK_GPRD");

}   // namespace

LogGprd::LogGprd() : TLog(IDX("MI_GPRD"))
{
    UstawPrawa(rte::kPrawoTechnologii);
    // Both hooks run under the edit command: they change one field of an existing machine's row
    // and create nothing.
    UstawOperacje(sPrzypiszMszDoGprd, &LogGprd::PrzypiszMszDoGprd, Polecenie::Edytuj);
    UstawOperacje(sOdlaczMszOdGprd, &LogGprd::OdlaczMszOdGprd, Polecenie::Edytuj);
}

QString LogGprd::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_GPRD_ID"));
}

QString LogGprd::ListaBledow(int kod, const QString &)
{
    return vyn::views::TekstBledu(kod, kBledyGniazd);
}

int LogGprd::SprawdzPoprawnosc(const QString &pk, TAppMapa *wartosci, QString &pole, bool, bool usuwanie)
{
    if (usuwanie) {
        TvynTable *etapy = vyn::views::Tabela(IDX("MI_EPR"));
        const TvynConditions warunek{{QStringLiteral("FK_GPD"), rte::Rowne(QString::number(pk.toInt()))}};
        // Without the stages table the check cannot be made, so the deletion is refused with the
        // same -903 as when a stage is found.
        if (!etapy || etapy->RecExists(etapy->MakeWhere(&warunek, QString())))
            return Blad(iGPRD_SA_ETAPY, QString(), vynKmn::kmnInformacja);
        return 1;
    }
    // The type is tested before the code, so a row with both wrong reports -901 first.
    if (AppLog::vynValue(wartosci, QStringLiteral("FK_TGN")) == rte::kZero)
        return Blad(iGPRD_BRAK_TYPU, QString(), vynKmn::kmnInformacja);
    return vyn::views::SprawdzUnikalnosc(*this, kKod, wartosci, pk, iGPRD_KOD_ISTNIEJE, pole);
}

int LogGprd::ustawGniazdo(int maszyna, const QString &gniazdo) const
{
    TvynTable *maszyny = vyn::views::Tabela(IDX("MI_MSZ"));
    if (!maszyny)
        return -1;
    // The record carries FK_GPRD alone; the machine's other fields are not part of this update.
    TvynRecord zmiana{{kFkGprd, gniazdo}};
    QString pole;
    return maszyny->UpdatePk(&zmiana, pole, QString::number(maszyna), false, false) == 1 ? maszyna : -1;
}

int LogGprd::PrzypiszMszDoGprd(TAppMapa *params, QWidget *owner, int, TAppMapa *)
{
    const int gniazdo = rte::Liczba(params, kFkGprd);
    // An empty, zero or negative key ends here with 0, before the machine list opens.
    if (AppLog::vynValue(params, kFkGprd).isEmpty() || gniazdo <= 0)
        return 0;
    TAppMapa p{{QStringLiteral("_@TITLE"), QStringLiteral(" · WYBIERZ MASZYNĘ · ")},
               {QStringLiteral("GPRD_JEST"), QString::number(gniazdo)},
               {QStringLiteral("_@HIDE_DETAILS"), rte::kJeden}};
    const int maszyna = vyn::views::Wybierz(IDX("MI_MSZ"), p, owner);
    // A pick of 0 or less leaves the machines untouched. With work centre 7 and machine 12 picked,
    // FK_GPRD of machine 12 becomes "7" and the result is 12.
    return maszyna <= 0 ? 0 : ustawGniazdo(maszyna, QString::number(gniazdo));
}

int LogGprd::OdlaczMszOdGprd(TAppMapa *params, QWidget *, int, TAppMapa *)
{
    const int maszyna = rte::Liczba(params, QStringLiteral("ID_MSZ"));
    // The marker takes the place of a work centre's key, so detaching shares the update and the
    // results of assigning.
    return maszyna <= 0 ? 0 : ustawGniazdo(maszyna, QStringLiteral("_@NULL"));
}
