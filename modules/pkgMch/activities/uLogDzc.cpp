// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogDzc.h"

#include "Identifiers.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uMchPomoc.h"
#include "uvynTable.h"

namespace {

// Links one recommended activity to a parent activity, the parent's kind deciding how. Dodaj and
// Edytuj look that kind up in the MI_DZL table through rodzajDzialania: under kind 4 Dodaj saves
// without a form and Edytuj refuses, under other kinds both hand over to TLog. The two codes they
// return through Blad get their texts from ListaBledow.
const QString kRodzic = QStringLiteral("FK_DZC_DZL");
const QString kPowiazana = QStringLiteral("FK_DZC_DZL_POWIAZANA");
constexpr int kAwaria = 4;

// The value of a column of the row of table n by key; empty when there is none.
QString wartoscWiersza(int n, const QString &klucz, const QString &kolumna)
{
    // A missing interface or table leaves wiersz empty, so callers get an empty value instead of
    // an error.
    TvynTable *tabela = AppIF ? AppIF->Tables.Val(n) : nullptr;
    TvynRecord wiersz;
    if (tabela)
        tabela->SelectRecordPk(&wiersz, klucz, true);
    return AppLog::vynValue(&wiersz, kolumna);
}

// The kind of the activity; the default when it has none.
int rodzajDzialania(const QString &klucz, int domyslny)
{
    bool liczba = false;
    const int rodzaj = wartoscWiersza(IDX("MI_DZL"), klucz, QStringLiteral("RODZAJ")).toInt(&liczba);
    // Text that is no number, such as the empty value of a row not found, gives domyslny. Callers
    // pass 0 or -1, neither of which equals kAwaria, so an unknown kind counts as no failure.
    return liczba ? rodzaj : domyslny;
}

}   // namespace

LogDzc::LogDzc() : TLog(IDX("MI_DZC"))
{
    UstawPrawa(
        {QStringLiteral("UPR_MSZ_CZN_DDJ"), QStringLiteral("UPR_MSZ_CZN_EDC"), QStringLiteral("UPR_MSZ_CZN_USN")});
}

QString LogDzc::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_DZC_ID"));
}

QString LogDzc::ListaBledow(int kod, const QString &)
{
    return mch::TekstBledu(kod,
                           {{-301, "Wybrana czynność jest już przypisana."},
                            {-302, "Dla czynności przypisanych do awarii edycja niedostępna."}});
}

int LogDzc::Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *owner)
{
    if (const int uprawnienie = Prawo(Polecenie::Dodaj, QStringLiteral("0"), wartosci); uprawnienie <= 0)
        return uprawnienie;
    const int rodzic = AppLog::vynIntValue(wartosci, kRodzic, 0);
    if (rodzic <= 0)
        return 0;
    const int rodzaj = rodzajDzialania(QString::number(rodzic), 0);
    TAppMapa wybor{{QStringLiteral("_@TITLE"), QStringLiteral(" · WYBIERZ ZALECANE CZYNNOŚCI · ")},
                   {QStringLiteral("_@NO_DETAILS"), QStringLiteral("1")},
                   {QStringLiteral("_@MULTISELECT"), QStringLiteral("0")},
                   {QStringLiteral("AKTYWNE"), QStringLiteral("1")},
                   {QStringLiteral("BEZ_AWARII"), QStringLiteral("1")}};
    const int wybrana = mch::Wybierz(IDX("MI_DZL"), wybor, owner);
    if (wybrana <= 0)
        return 0;
    // The pair is tested before the choice is written into wartosci, so a duplicate leaves the
    // caller's map as it was.
    if (mch::JestPara(Tabela(), kRodzic, rodzic, kPowiazana, wybrana))
        return Blad(-301, QString(), vynKmn::kmnInformacja);
    (*wartosci)[kPowiazana] = QString::number(wybrana);
    if (rodzaj == kAwaria) {
        QString pole;
        return Zapisz(false, QStringLiteral("0"), pole, wartosci, false, false);
    }
    return TLog::Dodaj(params, wartosci, owner);
}

int LogDzc::Edytuj(int id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner)
{
    // The parent comes from the stored row, not from wartosci, which need not hold it.
    const QString rodzic = wartoscWiersza(Identyfikator(), QString::number(id), kRodzic);
    if (rodzajDzialania(rodzic, -1) == kAwaria)
        return Blad(-302, QString(), vynKmn::kmnInformacja);
    return TLog::Edytuj(id, params, wartosci, owner);
}
