// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogLws.h"

#include "Convert.h"
#include "Identifiers.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uMchPomoc.h"

LogLws::LogLws() : TLog(IDX("MI_LWS"))
{
    UstawPrawa(QStringLiteral("UPR_MSZ_URZ_EDC"));
}

QString LogLws::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_LWS_ID"));
}

QString LogLws::ListaBledow(int kod, const QString &)
{
    return mch::TekstBledu(kod, {{-301, "Niepoprawna wartość licznika."}});
}

int LogLws::SprawdzPoprawnosc(const QString &, TAppMapa *wartosci, QString &pole, bool, bool usuwanie)
{
    if (usuwanie)
        return 1;
    const QString ilosc = QStringLiteral("ILOSC");
    if (vyn::rtl::StrToFloatDef(AppLog::vynValue(wartosci, ilosc), -1) < 0)
        return mch::Odmowa(*this, ilosc, -301, pole);
    return 1;
}

int LogLws::Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *owner)
{
    TAppMapa wlasne;
    TAppMapa *p = params ? params : &wlasne;
    const int wynik = TLog::Dodaj(p, wartosci, owner);
    if (wynik <= 0 || AppLog::vynIntValue(p, QStringLiteral("KOREKTA_ODCZYTOW_URZADZEN"), 0) != 1 || !AppIF)
        return wynik;
    const int odczyty = IDX("MI_LWP");
    TAppMapa korekta{
        {QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_LWP_LWS")},
        {QStringLiteral("_@FK_VALUE"), QString::number(wynik)},
        {QStringLiteral("_@MASTER_MI"), QString::number(IDX("MI_LWS"))},
        {QStringLiteral("_@TITLE"), QStringLiteral(" · KOREKTA ODCZYTÓW DLA OBIEKTÓW Z LINII PRODUKCYJNEJ · ")}};
    AppIF->fmLista(odczyty, false, odczyty, odczyty, &korekta, owner);
    return wynik;
}
