// SPDX-License-Identifier: GPL-3.0-or-later
// The product logic's services for other modules: auxiliary units, sale price, purchase prices,
// the dependent data of a clone, stock and evidence price (slots 0 to 4 and 7).
#include "uLogPrd.h"

#include "Identifiers.h"
#include "uAppData.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uvynPomocLogiki.h"
#include "uvynTable.h"

#include <QDate>

using AppLog::vynValue;

namespace {

QString uzytkownikPrdUslugi()
{
    // "0" stands in when there is no application data or the user record has no ID, so the
    // procedure still receives a number as text.
    return AppData ? vynValue(&AppData->Uzytkownik(), QStringLiteral("ID"), QStringLiteral("0")) : QStringLiteral("0");
}

// The user's default warehouse: the key of the warehouse record the application holds.
QString domyslnyMagazyn()
{
    return AppData ? vynValue(&AppData->Magazyn(), QStringLiteral("ID"), QStringLiteral("0")) : QStringLiteral("0");
}

// The value, or the system constant when it is empty.
QString alboStala(const TAppMapa *params, const char *klucz, const char *stala)
{
    // The constant is looked up on each call, even when the parameter has a value, because it is
    // passed as the default argument.
    return vynValue(params, QLatin1String(klucz), QString::number(AppLog::System(QLatin1String(stala))));
}

// A document date as the calling modules send it: "yyyy-MM-dd", with a time or without.
QDate dataDokumentu(const QString &tekst)
{
    // Patterns are tried in turn and must match the whole text. "2024-03-05 14:30" fails the two
    // date-only patterns and the one with seconds, then matches "yyyy-MM-dd HH:mm" and gives
    // 2024-03-05.
    const QString t = tekst.trimmed();
    for (const char *wzor :
         {"yyyy-MM-dd", "dd.MM.yyyy", "yyyy-MM-dd HH:mm:ss", "yyyy-MM-dd HH:mm", "dd.MM.yyyy HH:mm:ss"}) {
        const QDateTime czas = QDateTime::fromString(t, QLatin1String(wzor));
        if (czas.isValid())
            return czas.date();
        const QDate data = QDate::fromString(t, QLatin1String(wzor));
        if (data.isValid())
            return data;
    }
    // Catches the ISO form with a "T", such as "2024-03-05T14:30:00". Text that fits nothing, or
    // an impossible date such as 2024-02-30, returns an invalid QDate, which the caller has to
    // test.
    const QDateTime iso = QDateTime::fromString(t, Qt::ISODate);
    return iso.isValid() ? iso.date() : QDate();
}

}   // namespace

int LogPrd::IloscPomocniczychJm(TAppMapa *, QWidget *, int id, TAppMapa *)
{
    // Counts the product's unit rows with BAZOWA "0", so the base unit is left out. A negative
    // count, like a missing table, becomes 0.
    TvynTable *jednostki = vyn::views::Tabela(IDX("MI_PRD2JM"));
    const TAppMapa pomocnicze{{QStringLiteral("FK_PRD"), QString::number(id)},
                              {QStringLiteral("BAZOWA"), QStringLiteral("0")}};
    return jednostki ? qMax(0, jednostki->RecordCount(jednostki->MakeWhere(&pomocnicze, QString()))) : 0;
}

int LogPrd::CenaSprzedazy(TAppMapa *params, QWidget *, int id, TAppMapa *wynik)
{
    if (id < 1)
        return 0;
    // A missing price list is sent as "0", while a missing customer or FK_NSR is replaced by its
    // system constant.
    TAppMapa we{{QStringLiteral("PI_ID_PRD"), QString::number(id)},
                {QStringLiteral("PI_ID_CNN"), vynValue(params, QStringLiteral("FK_CNN"), QStringLiteral("0"))},
                {QStringLiteral("PI_ID_KNT"), alboStala(params, "FK_KNT", "KNT_NIEOKRESLONY")},
                {QStringLiteral("PI_FK_NSR"), alboStala(params, "FK_NSR", "NSR_ND")}};
    TAppMapa wy;
    const int r = AppLog::SPExecute(IDX("SPI_P_CENA_SPRZEDAZY"), &we, &wy);
    // try_emplace fills only keys the caller's map lacks: a CENA already present is kept. On a
    // result of 0 or less the map is left untouched.
    if (r > 0 && wynik) {
        wynik->try_emplace(QStringLiteral("CENA"), vynValue(&wy, QStringLiteral("PO_CENA_SPRZEDAZY")));
        wynik->try_emplace(QStringLiteral("RABAT"), vynValue(&wy, QStringLiteral("PO_RABAT")));
    }
    return r;
}

int LogPrd::CenyZakupu(TAppMapa *, QWidget *, int, TAppMapa *)
{
    // The slot position is kept occupied so that the numbering of the later slots holds; a call
    // shows a message and returns 0.
    if (AppIF)
        AppIF->Kom(QStringLiteral("Wywołano nieistniejącą funkcję LogPrd::CenyZakupu!"), vynKmn::kmnInformacja, 0);
    return 0;
}

int LogPrd::KlonujProdukt(TAppMapa *params, QWidget *, int id, TAppMapa *wynik)
{
    if (id < 1)
        return 0;
    // Local maps stand in for null arguments. When the caller passes its own params, the defaults
    // below are written into that map and remain there after the call.
    TAppMapa lokalne, wyjscie;
    TAppMapa *we = params ? params : &lokalne;
    TAppMapa *wy = wynik ? wynik : &wyjscie;
    // These switches choose which dependent data the procedure copies; the default for each is
    // "1".
    for (const char *klucz : {"PI_RECEPTURY", "PI_JM", "PI_CENY", "PI_LOKALIZACJE", "PI_DOSTAWCY"})
        AppLog::AddIf(we, QLatin1String(klucz), QStringLiteral("1"));
    AppLog::AddIf(we, QStringLiteral("PI_ID_PRD_KLON"), QString::number(id));
    AppLog::AddIf(we, QStringLiteral("PI_UZT_ID"), uzytkownikPrdUslugi());
    const int r = AppLog::SPExecute(IDX("SPI_P_PRD_KLONUJ"), we, wy);
    // An error or zero is passed on as it is; success returns the key found in PO_PRD_ID, or 0 if
    // the procedure gave none.
    return r <= 0 ? r : AppLog::vynIntValue(wy, QStringLiteral("PO_PRD_ID"), 0);
}

int LogPrd::StanProduktu(TAppMapa *params, QWidget *, int, TAppMapa *wynik)
{
    // The product comes from ID_PRD in params, not from the id argument, and its key is also the
    // return value. The stock itself travels only through wynik.
    const int produkt = AppLog::vynIntValue(params, QStringLiteral("ID_PRD"), 0);
    const int magazyn = AppLog::vynIntValue(params, QStringLiteral("ID_MGZ"), domyslnyMagazyn().toInt());
    QString ilosc;
    if (TvynView *stany = AppIF ? AppIF->Views.Val(IDX("MI_SMG")) : nullptr) {
        const TAppMapa warunki{{QStringLiteral("ID"), QString::number(produkt)},
                               {QStringLiteral("FK_MGZ"), QString::number(magazyn)}};
        stany->SelectFieldWhere(ilosc, QStringLiteral("COALESCE( ILOSC, 0 )"), stany->MakeWhere(&warunki, QString()));
    }
    // COALESCE covers a row with a NULL quantity; this test covers no row or no view at all. Both
    // report "0". An ILOSC already in the map is kept.
    if (wynik)
        wynik->try_emplace(QStringLiteral("ILOSC"), ilosc.trimmed().isEmpty() ? QStringLiteral("0") : ilosc.trimmed());
    return produkt;
}

int LogPrd::CenaEwidencyjna(TAppMapa *params, QWidget *, int id, TAppMapa *wynik)
{
    TvynTable *ceny = vyn::views::Tabela(IDX("MI_CEW"));
    const QDate dzien = dataDokumentu(vynValue(params, QStringLiteral("DATA_WYSTAWIENIA")));
    TAppMapa wiersz;
    // Without a valid date no query is made, and the call ends in the missing-valuation message
    // below.
    if (ceny && dzien.isValid()) {
        // The date is validated and enters both conditions as a date literal of its own making. A row
        // without a start (as the valuation set-up writes it) is valid from always.
        const QString d = QStringLiteral("DATE '") + dzien.toString(QStringLiteral("yyyy-MM-dd")) + u'\'';
        // A NULL limit is replaced by the asked date, so its comparison becomes d <= d or d >= d
        // and holds. The newest start sorts first and a row without one last: for 2024-05-10, a
        // row from 2024-03-01 beats one from 2023-01-01, and both beat an open start.
        TvynRecordSet wiersze;
        ceny->SelectRecordSet(&wiersze,
                              QStringLiteral(" WHERE FK_CEW_PRD = %1 AND COALESCE(DATA_OBOWIAZYWANIA_OD, %2) <= %2"
                                             " AND COALESCE(DATA_OBOWIAZYWANIA_DO, %2) >= %2")
                                  .arg(id)
                                  .arg(d),
                              QStringLiteral("DATA_OBOWIAZYWANIA_OD DESC NULLS LAST"), true);
        if (!wiersze.empty())
            wiersz = wiersze.front();
    }
    if (wiersz.empty())
        return Blad(iBRAK_WYCENY, QString(), vynKmn::kmnInformacja);
    // A valuation row of another kind is not an error: 0 is returned without a message and wynik
    // is not changed. Only kind "CEW" gives 1 and the price.
    if (vynValue(&wiersz, QStringLiteral("RODZAJ_CENY")).trimmed() != QLatin1String("CEW"))
        return 0;
    if (wynik)
        (*wynik)[QStringLiteral("CENA_EWIDENCYJNA")] = vynValue(&wiersz, QStringLiteral("CENA_EWIDENCYJNA"));
    return 1;
}
