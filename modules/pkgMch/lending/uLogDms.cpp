// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogDms.h"

#include "Convert.h"
#include "Identifiers.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uLogCommon.h"
#include "uLogDodajWTransakcji.h"
#include "uMchPomoc.h"
#include "uvynTable.h"

#include <algorithm>

// Manages lending documents. Dodaj asks for the kind of document, stores it in the values and runs
// the addition in a transaction; WstawPustyRekord supplies the blank row that the form edits.
// SprawdzPoprawnosc demands a borrower, and ZmienDbTech keeps documents and lines on one back-end.
LogDms::LogDms() : TLog(IDX("MI_DMS"))
{
    UstawPrawa(
        {QStringLiteral("UPR_MSZ_URZ_DDJ"), QStringLiteral("UPR_MSZ_URZ_EDC"), QStringLiteral("UPR_MSZ_URZ_USN")});
}

QString LogDms::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_DMS_ID"));
}

QString LogDms::ListaBledow(int kod, const QString &)
{
    return mch::TekstBledu(kod, {{-301, "Proszę wskazać pracownika lub kontrahenta."}});
}

int LogDms::SprawdzPoprawnosc(const QString &, TAppMapa *wartosci, QString &pole, bool, bool pomin)
{
    // Either key is enough: employee 0 with contractor 12 passes. With pomin set neither is looked
    // at.
    if (pomin || AppLog::vynIntValue(wartosci, QStringLiteral("FK_DMS_PRC"), 0) > 0
        || AppLog::vynIntValue(wartosci, QStringLiteral("FK_DMS_KNT"), 0) > 0)
        return 1;
    return mch::Odmowa(*this, QStringLiteral("FK_DMS_PRC"), -301, pole);
}

int LogDms::WstawPustyRekord(TAppMapa *wartosci, TAppMapa *)
{
    TAppMapa wlasne;
    TAppMapa *w = wartosci ? wartosci : &wlasne;
    (*w)[QStringLiteral("NOWY")] = QStringLiteral("1");
    // emplace keeps a value the caller has already given, unlike the assignment of NOWY above,
    // which overwrites.
    w->emplace(QStringLiteral("KOD"), QString());   // required by the table; the form gives the code
    // The form opens on this row, so its own default of today never applies: the server's day.
    w->emplace(QStringLiteral("DATA_WYSTAWIENIA"), vyn::rtl::DateToStr(LogCommon::CurrentDate().date()));
    QString pole;
    return Zapisz(false, QStringLiteral("0"), pole, w, false, false);
}

int LogDms::Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *owner)
{
    if (const int uprawnienie = Prawo(Polecenie::Dodaj, QStringLiteral("0"), wartosci); uprawnienie <= 0)
        return uprawnienie;
    TAppMapa wybor{{QStringLiteral("_@SIZE"), QStringLiteral("M")},
                   {QStringLiteral("_@DISABLE_LOGIC"), QStringLiteral("1")},
                   {QStringLiteral("_@TITLE"), QStringLiteral(" · WYBIERZ TYP DOKUMENTU · ")},
                   {QStringLiteral("GRUPA"), QStringLiteral("14")},
                   {QStringLiteral("KOREKTA"), QStringLiteral("0")},
                   {QStringLiteral("WYBOR"), QStringLiteral("1")}};
    const int rodzaj = mch::Wybierz(IDX("MI_DKM"), wybor, owner);
    if (rodzaj <= 0)
        return 0;
    TAppMapa wlasne;
    TAppMapa *w = wartosci ? wartosci : &wlasne;
    (*w)[QStringLiteral("FK_DKM")] = QString::number(rodzaj);
    // Negative failure codes become 0, so -301 reaches the caller as 0, the same as no kind
    // chosen, while a positive result such as 57 passes unchanged.
    return std::max(DodajWTransakcji(*this, params, w, owner), 0);
}

void LogDms::ZmienDbTech(TvynDbTech *dbt)
{
    TLog::ZmienDbTech(dbt);
    // The lines must follow the document, or they would be written outside its transaction and
    // survive its rollback.
    mch::PrzeniesRekordy(IDX("MI_DMP"), dbt);
}
