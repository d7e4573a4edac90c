// SPDX-License-Identifier: GPL-3.0-or-later
#include "uSzbSprDane.h"

#include "Convert.h"
#include "FbQuery.h"
#include "FbTransaction.h"
#include "Identifiers.h"
#include "uAppDM.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uvynInterface.h"
#include "uvynSystemLog.h"
#include "uvynTable.h"
#include "uvynView.h"

#include <algorithm>
#include <limits>

namespace szbspr {

namespace {

// An int, so the product with the minutes is worked out in int and needs the limit below:
// 2147483647 / 60000 gives 35791 minutes.
constexpr int kMsNaMinute = 60000;
// Above it minutes × 60,000 would not fit the timer's interval.
constexpr int kMaksMinut = std::numeric_limits<int>::max() / kMsNaMinute;

}   // namespace

int MinutyBezczynnosci()
{
    // The preset stands when the table is not registered, and 0 minutes then means no idle logout.
    QString wartosc = QStringLiteral("0");
    if (TvynTable *knf = AppIF->Tables.Val(IDX("MI_KNF")))
        knf->SelectFieldPk(wartosc, QStringLiteral("KSJ_CZAS_BEZCZYNNOSCI"),
                           QString::number(AppLog::System(QStringLiteral("KNF_DOMYSLNA"))));
    return MinutyZTekstu(wartosc);
}

int MinutyZTekstu(const QString &tekst)
{
    // The fallback is 1 and not 0, so an unreadable setting gives a short idle time instead of
    // switching the logout off: " 15 " gives 15, "abc" gives 1.
    return vyn::rtl::StrToIntDef(tekst.trimmed(), 1);
}

int InterwalBezczynnosci(int minuty)
{
    // The limit is applied before the multiplication, so it cannot overflow: 5 gives 300000, and
    // 40000 is cut to 35791, which gives 2147460000.
    return minuty > 0 ? std::min(minuty, kMaksMinut) * kMsNaMinute : 0;
}

int DomyslnyCennik()
{
    QString id;
    // Ordering by ID settles which list wins when several are marked as default: the one with the
    // lowest ID.
    if (TvynTable *cnn = AppIF->Tables.Val(IDX("MI_CNN")))
        cnn->SelectFieldWhere(id, QStringLiteral("ID"), QStringLiteral(" WHERE DOMYSLNY = 1 ORDER BY ID"));
    return vyn::rtl::StrToIntDef(id.trimmed(), 0);
}

TProdukt SzukajProduktu(const QString &kod, int magazyn)
{
    // Starts as Brak with zero figures, so the early return below reads as "not found", also when
    // there is no default price list.
    TProdukt p;
    const QString tekst = kod.trimmed();
    TvynView *smg = AppIF->Views.Val(IDX("MI_SMG"));
    const int cennik = DomyslnyCennik();
    if (tekst.isEmpty() || !smg || cennik <= 0 || !AppDM || !AppDM->AppDb)
        return p;
    // The typed text is bound as the pattern: "%" and "_" act as wildcards, a quote is data. The
    // products' upper-case indexes of code and barcode serve the two comparisons through the
    // pattern's fixed start (STARTING WITH takes an index with a bound value, LIKE does not).
    const QString wzor = tekst.toUpper();
    // "ab%12" gives the pattern "AB%12" and the fixed start "AB". Without a wildcard the whole
    // text is the start; with a leading one the start is empty and LIKE alone decides.
    const auto wieloznacznik = std::find_if(wzor.cbegin(), wzor.cend(), [](QChar c) { return c == u'%' || c == u'_'; });
    const QString poczatek = wzor.left(wieloznacznik - wzor.cbegin());
    // Two rows are enough to tell one card from several, so no more are fetched. The view's name
    // is put in by arg because SQL cannot bind a name.
    const QString sql =
        QStringLiteral("SELECT FIRST 2 ID, NAZWA, PRD_FK_CGR, CEN_CENA_WALUTA, CEN_CENA_WALUTA_BRUTTO, ILOSC_CALKOWITA"
                       " FROM %1 WHERE ((UPPER(PRD_KOD) COLLATE UTF8 STARTING WITH :POCZATEK"
                       " AND UPPER(PRD_KOD) COLLATE UTF8 LIKE :WZOR)"
                       " OR (UPPER(KOD_KRESKOWY) COLLATE UTF8 STARTING WITH :POCZATEK"
                       " AND UPPER(KOD_KRESKOWY) COLLATE UTF8 LIKE :WZOR))"
                       " AND FK_CNN = :CNN AND FK_MGZ = :MGZ AND DEFINIOWALNY_SZABLON = 0")
            .arg(smg->getName());
    // Declared before the query, so it is destroyed after it.
    vyn::fb::FbTransaction transakcja(*AppDM->AppDb, vyn::fb::FbTransactionMode::ReadOnly);
    vyn::fb::FbQuery zapytanie(transakcja, sql);
    zapytanie.setParam(QStringLiteral("POCZATEK"), poczatek);
    zapytanie.setParam(QStringLiteral("WZOR"), wzor);
    zapytanie.setParam(QStringLiteral("CNN"), cennik);
    zapytanie.setParam(QStringLiteral("MGZ"), magazyn);
    if (!zapytanie.open()) {
        if (IF && IF->Log)
            IF->Log->Error(QStringLiteral("[szybka sprzedaż] ") + zapytanie.errorText());
        p.wynik = Znalezienie::Blad;
        return p;
    }
    // All rows are fetched before the count is read, since the count decides the result.
    zapytanie.fetchAll();
    // Reads row 0 without a check, so it is used below after the empty case has been ruled out.
    const auto pole = [&](const char *nazwa) { return zapytanie.value(0, zapytanie.fieldIndex(QLatin1String(nazwa))); };
    const int ile = zapytanie.recordCount();
    if (ile == 0) {
        p.wynik = Znalezienie::Brak;
    } else if (ile > 1) {
        p.wynik = Znalezienie::Wiele;
    } else if (pole("PRD_FK_CGR").toInt() >= 1) {
        // A parent card is reported without its price or stock, which stay 0.
        p.wynik = Znalezienie::Nadrzedny;
    } else {
        p.wynik = Znalezienie::Jeden;
        p.cenaNetto = pole("CEN_CENA_WALUTA").toDouble();
        p.cenaBrutto = pole("CEN_CENA_WALUTA_BRUTTO").toDouble();
        p.stan = pole("ILOSC_CALKOWITA").toDouble();
        p.nazwa = pole("NAZWA").toString();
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
    // Both cases are named instead of using a default, so a compiler can warn when a new result
    // lacks a message.
    case Znalezienie::Blad:
    case Znalezienie::Jeden: break;
    }
    return QString();
}

}   // namespace szbspr
