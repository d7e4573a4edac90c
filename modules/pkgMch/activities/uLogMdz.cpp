// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogMdz.h"

#include "Identifiers.h"
#include "uAppLog.h"
#include "uMchPomoc.h"

namespace {

// Links objects and activities from either side: Dodaj takes the side whose key is in the values
// as fixed, lets the user tick rows of the other and inserts the pairs. The map wybor carries the
// chooser's settings in and its picks out, so wstawWybrane needs only that map, the fixed key and
// the two column names.
const QString kObiekt = QStringLiteral("FK_MDZ_MSZ");
const QString kDzialanie = QStringLiteral("FK_MDZ_DZL");

// The chooser of several ticked rows.
TAppMapa wyborWielu()
{
    return {{QStringLiteral("_@NO_DETAILS"), QStringLiteral("1")},
            {QStringLiteral("_@MULTISELECT"), QStringLiteral("1")},
            {QStringLiteral("_@CHECK"), QStringLiteral("1")}};
}

// The pairs of the fixed side with each chosen key inserted: the first chosen key when one was new.
int wstawWybrane(const TAppMapa &wybor, const QString &stala, int wartosc, const QString &wybrana)
{
    if (AppLog::vynIntValue(&wybor, QStringLiteral("_@ITEMS_COUNT"), 0) <= 0)
        return 0;
    const QString klucze = AppLog::vynValue(&wybor, QStringLiteral("_@PK_LIST"));
    if (AppLog::MultiInsert(QStringLiteral("MI_MDZ"), stala, QString::number(wartosc), wybrana, klucze) <= 0)
        return 0;
    // The result is a chosen key, not a count: activity 12 with objects 5 and 8 gives 5, even if
    // only 8 was new.
    return mch::Klucze(klucze).value(0);
}

}   // namespace

LogMdz::LogMdz() : TLog(IDX("MI_MDZ"))
{
    UstawPrawa(
        {QStringLiteral("UPR_MSZ_CZN_DDJ"), QStringLiteral("UPR_MSZ_CZN_EDC"), QStringLiteral("UPR_MSZ_CZN_USN")});
}

QString LogMdz::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_MDZ_ID"));
}

int LogMdz::Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *owner)
{
    if (const int uprawnienie = Prawo(Polecenie::Dodaj, QStringLiteral("0"), wartosci); uprawnienie <= 0)
        return uprawnienie;
    const int obiekt = AppLog::vynIntValue(wartosci, kObiekt, 0);
    const int dzialanie = AppLog::vynIntValue(wartosci, kDzialanie, 0);
    TAppMapa wybor = wyborWielu();
    if (obiekt <= 0 && dzialanie > 0) {
        const QString tytul = AppLog::vynValue(params, QStringLiteral("_@TITLE"));
        if (!tytul.isEmpty())
            wybor[QStringLiteral("_@TITLE")] = tytul;
        // The result of Wybierz is not used, because wstawWybrane judges the choice by
        // _@ITEMS_COUNT.
        mch::Wybierz(IDX("MI_MSZ"), wybor, owner);
        return wstawWybrane(wybor, kDzialanie, dzialanie, kObiekt);
    }
    if (obiekt > 0 && dzialanie <= 0) {
        for (const QString &klucz : {QStringLiteral("BEZ_AWARII"), QStringLiteral("RODZAJ")})
            wybor[klucz] = AppLog::vynValue(params, klucz);
        mch::Wybierz(IDX("MI_DZL"), wybor, owner);
        return wstawWybrane(wybor, kObiekt, obiekt, kDzialanie);
    }
    // Both keys given, or neither, leaves no single side to choose for, so nothing is inserted.
    return 0;
}
