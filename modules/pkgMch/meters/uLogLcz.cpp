// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogLcz.h"

#include "Convert.h"
#include "Identifiers.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uLogCommon.h"
#include "uMchPomoc.h"
#include "uvynInterface.h"
#include "uvynParametry.h"
#include "uvynTable.h"

LogLcz::LogLcz() : TLog(IDX("MI_LCZ"))
{
    // A meter is part of its object: every command needs the object's edit right.
    const QString edycjaObiektu = QStringLiteral("UPR_MSZ_URZ_EDC");
    UstawPrawa({edycjaObiektu, edycjaObiektu, edycjaObiektu, -304});
    if (IF)
        IF->Funkcje.Ins(QStringLiteral("Eam_Liczniki_Zeruj"),
                        [this](TvynParametry *p) { return Eam_Liczniki_Zeruj(p); });
}

QString LogLcz::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_LCZ_ID"));
}

QString LogLcz::ListaBledow(int kod, const QString &)
{
    return mch::TekstBledu(kod,
                           {{-301, "Nie wybrano urządzenia."},
                            {-302, "Nie odnaleziono w bazie licznika."},
                            {-303, "Funkcja zerowania jest dostępna tylko dla liczników kasowalnych."},
                            {-304, "Nie masz odpowiednich uprawnień do wykonania tej operacji."}});
}

int LogLcz::SprawdzPoprawnosc(const QString &, TAppMapa *wartosci, QString &, bool, bool usuwanie)
{
    if (usuwanie)
        return 1;
    if (AppLog::vynValue(wartosci, QStringLiteral("FK_LCZ_MSZ")) == QLatin1String("0"))
        return Blad(-301, QString(), vynKmn::kmnInformacja);
    return 1;
}

QVariant LogLcz::Eam_Liczniki_Zeruj(TvynParametry *parametry)
{
    if (!LogCommon::Uprawnienie(QStringLiteral("UPR_MSZ_URZ_ZLC"), QString())) {
        Blad(-304, QString(), vynKmn::kmnInformacja);
        return false;
    }
    if (!AppIF
        || AppIF->Kom(QStringLiteral("Czy na pewno wyzerować licznik?"), vynKmn::kmnZapytanie, 0) != vynKmn::odpTak)
        return false;
    const QString klucz =
        parametry ? QString::number(parametry->Val(QStringLiteral("LICZNIK.ID")).toInt()) : QStringLiteral("0");
    TAppMapa licznik;
    if (!Tabela() || Tabela()->SelectRecordPk(&licznik, klucz, true) <= 0 || licznik.empty()) {
        Blad(-302, QString(), vynKmn::kmnInformacja);
        return false;
    }
    if (vyn::rtl::StrToIntDef(AppLog::vynValue(&licznik, QStringLiteral("RODZAJ")), 1) == 1) {
        Blad(-303, QString(), vynKmn::kmnInformacja);
        return false;
    }
    TLog *odczyty = AppIF->Logs.Val(IDX("MI_LWP"));
    if (!odczyty)
        return false;
    TAppMapa wartosci{{QStringLiteral("FK_LWP_LCZ"), klucz},
                      {QStringLiteral("STAN"), QStringLiteral("0")},
                      {QStringLiteral("UWAGI"), QStringLiteral("Wyzerowanie licznika")},
                      {QStringLiteral("ZEROWANIE"), QStringLiteral("1")}};
    QString pole;
    return odczyty->Zapisz(false, QStringLiteral("0"), pole, &wartosci, false, true) > 0;
}
