// SPDX-License-Identifier: GPL-3.0-or-later
#include "uSzbSprDane.h"

#include "Convert.h"
#include "Identifiers.h"
#include "SqlLiteral.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uvynTable.h"
#include "uvynView.h"

#include <algorithm>
#include <limits>

namespace szbspr {

namespace {

constexpr int kMsNaMinute = 60000;
// Above it minutes × 60,000 would not fit the timer's interval.
constexpr int kMaksMinut = std::numeric_limits<int>::max() / kMsNaMinute;

double liczba(const TvynRecord &r, const char *pole)
{
    return AppLog::vynStrToDouble(AppLog::vynValue(&r, QLatin1String(pole)), 0);
}

}   // namespace

int MinutyBezczynnosci()
{
    QString wartosc = QStringLiteral("0");
    if (TvynTable *knf = AppIF->Tables.Val(IDX("MI_KNF")))
        knf->SelectFieldPk(wartosc, QStringLiteral("KSJ_CZAS_BEZCZYNNOSCI"),
                           QString::number(AppLog::System(QStringLiteral("KNF_DOMYSLNA"))));
    return MinutyZTekstu(wartosc);
}

int MinutyZTekstu(const QString &tekst)
{
    return vyn::rtl::StrToIntDef(tekst.trimmed(), 1);
}

int InterwalBezczynnosci(int minuty)
{
    return minuty > 0 ? std::min(minuty, kMaksMinut) * kMsNaMinute : 0;
}

int DomyslnyCennik()
{
    QString id;
    if (TvynTable *cnn = AppIF->Tables.Val(IDX("MI_CNN")))
        cnn->SelectFieldWhere(id, QStringLiteral("ID"), QStringLiteral(" WHERE DOMYSLNY = 1 ORDER BY ID"));
    return vyn::rtl::StrToIntDef(id.trimmed(), 0);
}

TProdukt SzukajProduktu(const QString &kod, int magazyn)
{
    TProdukt p;
    const QString tekst = kod.trimmed();
    TvynView *smg = AppIF->Views.Val(IDX("MI_SMG"));
    const int cennik = DomyslnyCennik();
    if (tekst.isEmpty() || !smg || cennik <= 0)
        return p;
    const QString wzor = vyn::rtl::sqlQuoted(tekst.toUpper(), QStringLiteral("'"), QStringLiteral("'"));
    // The products' upper-case indexes of code and barcode serve the two comparisons.
    const QString warunek =
        QStringLiteral(" WHERE (UPPER(PRD_KOD) COLLATE UTF8 LIKE %1 OR UPPER(KOD_KRESKOWY) COLLATE UTF8 LIKE %1) "
                       "AND FK_CNN = %2 AND FK_MGZ = %3 AND DEFINIOWALNY_SZABLON = 0")
            .arg(wzor)
            .arg(cennik)
            .arg(magazyn);
    TvynRecord r;
    const int ile = smg->SelectRecordWhereFields(
        &r, QStringLiteral("ID, NAZWA, PRD_FK_CGR, CEN_CENA_WALUTA, CEN_CENA_WALUTA_BRUTTO, ILOSC_CALKOWITA"), warunek,
        true);
    if (ile < 0) {
        p.wynik = Znalezienie::Blad;
    } else if (ile == 0) {
        p.wynik = Znalezienie::Brak;
    } else if (ile > 1) {
        p.wynik = Znalezienie::Wiele;
    } else if (AppLog::vynIntValue(&r, QStringLiteral("PRD_FK_CGR"), 0) >= 1) {
        p.wynik = Znalezienie::Nadrzedny;
    } else {
        p.wynik = Znalezienie::Jeden;
        p.cenaNetto = liczba(r, "CEN_CENA_WALUTA");
        p.cenaBrutto = liczba(r, "CEN_CENA_WALUTA_BRUTTO");
        p.stan = liczba(r, "ILOSC_CALKOWITA");
        p.nazwa = AppLog::vynValue(&r, QStringLiteral("NAZWA"));
    }
    return p;
}

QString Komunikat(Znalezienie wynik)
{
    switch (wynik) {
    case Znalezienie::Brak: return QStringLiteral("Nie znaleziono asortymentu o podanych kryteriach.");
    case Znalezienie::Wiele:
        return QStringLiteral("W bazie znajduje się więcej niż jedna karta asortymentu o podanych kryteriach.");
    case Znalezienie::Nadrzedny:
        return QStringLiteral(
            "Wskazano asortyment nadrzędny posiadający cechy. Wprowadź kod asortymentu oznaczonego cechą.");
    case Znalezienie::Blad:
    case Znalezienie::Jeden: break;
    }
    return QString();
}

}   // namespace szbspr
