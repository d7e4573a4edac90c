// SPDX-License-Identifier: GPL-3.0-or-later
// The reservations of an order's assortment and the fulfilment marks of its items. None runs in a
// transaction of its own: each procedure call and update is the main back-end's.
#include "uLogZew.h"

#include "Identifiers.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uAppLogProcedura.h"
#include "uOrdSloty.h"
#include "uvynInterface.h"
#include "uvynSystemLog.h"
#include "uvynPomocLogiki.h"
#include "uvynTable.h"
#include "uZewPomoc.h"
#include "vynStringList.h"

using AppLog::vynIntValue;
using AppLog::vynValue;

namespace {

const QString kPiNsrId = QStringLiteral("PI_NSR_ID");
const QString kPiZprpzId = QStringLiteral("PI_ZPRPZ_ID");
const QString kFkDew = QStringLiteral("FK_DEW");
// The automatic-reservation flag has one column name in the order's own table and another in its
// item rows; przelaczTryb reads and writes the two separately.
const QString kTrybNaglowka = QStringLiteral("DKM_REZERWACJA_AUTOMATYCZNA");
const QString kTrybPozycji = QStringLiteral("RD_REZERWACJA_AUTOMATYCZNA");

// The whole-number keys of a comma-separated list, in its order; anything else is left out with a
// log line, so that nothing but a number reaches the procedure.
QStringList kluczeListy(const QString &lista, const QString &nazwa)
{
    QStringList klucze;
    // For " 12,x,,007,12" the result is "12", "7", "12": "x" is logged and left out, the empty
    // part vanishes without a log line, leading zeros go because the number is rendered anew, and
    // a repeated key stays repeated.
    for (const QString &czesc : lista.split(u',', Qt::SkipEmptyParts)) {
        bool ok = false;
        const int klucz = czesc.trimmed().toInt(&ok);
        if (ok)
            klucze << QString::number(klucz);
        else if (IF && IF->Log)
            IF->Log->Warning(
                QStringLiteral("[LogZew] RezerwujAsortyment: '%1' w %2 nie jest liczbą całkowitą - pominięto")
                    .arg(czesc.trimmed(), nazwa));
    }
    return klucze;
}

// The order's rows (FK_DEW = id) of a table.
QString wierszeZamowienia(TvynView *tabela, int id)
{
    // przelaczTryb uses this one condition for both its read and its update of the items, so the
    // value read and the rows changed belong to the same order.
    const TAppMapa warunek{{kFkDew, QString::number(id)}};
    return tabela->MakeWhere(&warunek, QString());
}

// "1" from "0", "0" from anything else (also nothing).
QString przelaczone(const QString &tryb)
{
    // The text is trimmed first, so "0 " also counts as off and becomes "1".
    return tryb.trimmed() == QLatin1String("0") ? QStringLiteral("1") : QStringLiteral("0");
}

}   // namespace

// The gate the public operations here and ZmienStatus pass before they change anything; just a
// positive answer opens it. The private helpers rezerwuj and przelaczTryb do not ask again, so a
// new caller of theirs has to.
bool LogZew::wolnoZmieniac(int id)
{
    return Prawo(Polecenie::Edytuj, QString::number(id)) > 0;
}

// A refused right and a procedure result of 0 look the same to the caller: both are 0.
int LogZew::RezerwujAsortyment(TAppMapa *params, QWidget *, int id, TAppMapa *)
{
    return wolnoZmieniac(id) ? rezerwuj(params, id) : 0;
}

int LogZew::rezerwuj(const TAppMapa *params, int id)
{
    // A negative id goes to the procedure as null, while 0 goes as the number 0. The amounts are
    // passed on as the text the caller gave.
    const TAppMapa wspolne{{zew::kPiDewId, id < 0 ? AppLog::kNull : QString::number(id)},
                           {QStringLiteral("PI_ILOSC"), vynValue(params, QStringLiteral("PI_ILOSC"))},
                           {QStringLiteral("PI_MAX"), vynValue(params, QStringLiteral("PI_MAX"))}};
    TAppMapa wy;   // one output map for every call: what is read after the last is the last call's
    // Each call starts from a fresh copy of the common inputs and sets both keys, one of them or
    // both to null, so no key of an earlier call can linger in a later one.
    const auto wywolaj = [&](const QString &nsr, const QString &zprpz) {
        TAppMapa we = wspolne;
        we[kPiNsrId] = nsr;
        we[kPiZprpzId] = zprpz;
        return AppLog::SPExecute(IDX("SPI_P_DEW_REZERWUJ"), &we, &wy);
    };
    // Stays 1 for either key list, since the results of the single calls are not collected; the
    // call without keys is the one whose own result is returned.
    int wynik = 1;
    const QString zprpz = vynValue(params, QStringLiteral("ZPRPZID_LIST"));
    const QString nsr = vynValue(params, QStringLiteral("NSRID_LIST"));
    // ZPRPZID_LIST wins when both lists are given. The raw text is tested, not the parsed keys: a
    // list of "x" alone makes no call at all instead of falling through to the last branch, which
    // would act on the order without naming any key.
    if (!zprpz.isEmpty()) {
        for (const QString &klucz : kluczeListy(zprpz, QStringLiteral("ZPRPZID_LIST")))
            wywolaj(AppLog::kNull, klucz);
    } else if (!nsr.isEmpty()) {
        for (const QString &klucz : kluczeListy(nsr, QStringLiteral("NSRID_LIST")))
            wywolaj(klucz, AppLog::kNull);
    } else {
        // Neither list given: one call with both keys null, so the order id alone selects what is
        // reserved. ZmienStatusyRealizacji comes this way.
        wynik = wywolaj(AppLog::kNull, AppLog::kNull);
    }
    // The default 0 keeps the message away when no call was made and the output map is still
    // empty.
    if (vynIntValue(&wy, QStringLiteral("PO_WYMAGANA_REZERWACJA_PARTII"), 0) == 1)
        zew::informacja(QStringLiteral("Niektóre pozycje specyfikacji wymagają ręcznego wskazania partii i dla tych "
                                       "pozycji rezerwacja nie została przeprowadzona."));
    return wynik;
}

int LogZew::ZmienTrybRezerwacji(TAppMapa *, QWidget *, int id, TAppMapa *)
{
    return wolnoZmieniac(id) ? przelaczTryb(id) : 0;
}

int LogZew::przelaczTryb(int id)
{
    // Both tables are checked before the first write, so a missing items table cannot leave the
    // header switched and the items not.
    TvynTable *pozycje = vyn::views::Tabela(IDX("MI_DPZ"));
    if (!Tabela() || !pozycje)
        return -1;
    const QString klucz = QString::number(id);
    QString pole, tryb;
    // The header and the items each from their own value: an order whose two disagree keeps so.
    Tabela()->SelectFieldPk(tryb, kTrybNaglowka, klucz);
    // With the header at "1" and the items at "0", the header becomes "0" and the items "1".
    TAppMapa nowyNaglowek{{kTrybNaglowka, przelaczone(tryb)}};
    Tabela()->UpdatePk(&nowyNaglowek, pole, klucz, true, true);
    const QString gdzie = wierszeZamowienia(pozycje, id);
    // Emptied so that the header's value cannot pass for the items' if the read below finds no
    // row.
    tryb.clear();
    // A single value is read and its opposite written to all items of the order, so mixed items
    // come out equal: if "1" is read from items 1, 0, 1, all three become "0".
    pozycje->SelectFieldWhere(tryb, kTrybPozycji, gdzie);
    TAppMapa wszystkie{{kTrybPozycji, przelaczone(tryb)}};
    return pozycje->UpdateWhere(&wszystkie, pole, gdzie, true);
}

int LogZew::ZmienTrybRezerwacjiZprpz(TAppMapa *params, QWidget *, int, TAppMapa *)
{
    const int nsr = vynIntValue(params, QStringLiteral("NSR_ID"), 0);
    const int zprpz = vynIntValue(params, QStringLiteral("ZPRPZ_ID"), 0);
    TAppMapa warunek;
    // NSR_ID takes precedence over ZPRPZ_ID. With neither positive the method ends here, because
    // an empty condition would not narrow the orders switched below.
    if (nsr >= 1)
        warunek[QStringLiteral("FK_NSR")] = QString::number(nsr);
    else if (zprpz >= 1)
        warunek[QStringLiteral("FK_ZSR_ZPRPZ")] = QString::number(zprpz);
    else
        return 0;
    TvynView *widok = AppIF ? AppIF->Views.Val(IDX("MI_DPZRPR")) : nullptr;
    // The right is asked once, with key 0 and not per order, before the orders are looked up.
    if (!widok || !wolnoZmieniac(0))
        return 0;
    vyn::data::StringList zamowienia;
    widok->SelectListWhere(&zamowienia, kFkDew, widok->MakeWhere(&warunek, QString()), false, true, false);
    // The result is that of the last order switched, or 0 when none was found. As przelaczTryb
    // inverts, an order met twice in the list would end as it began.
    int wynik = 0;
    for (int i = 0; i < zamowienia.count(); ++i)
        if (const QString dew = zamowienia.text(i).trimmed(); !dew.isEmpty())
            wynik = przelaczTryb(dew.toInt());
    return wynik;
}

// The order of steps matters: right, approval, release of the reservations, and then the marks on
// the items. There is no rollback, so a release already made stays if a later step ends the
// method.
int LogZew::ZmienStatusyRealizacji(TAppMapa *, QWidget *, int id, TAppMapa *)
{
    if (!wolnoZmieniac(id))
        return 0;
    const TAppMapa zamowienie = naglowek(id);
    // A missing header reads as an empty map and is refused like a draft; STATUS 0 or 1 is
    // refused, 2 and above goes on.
    if (zamowienie.empty() || vynIntValue(&zamowienie, QStringLiteral("STATUS"), 0) <= 1) {
        zew::informacja(QStringLiteral("Aby zmienić status realizacji dokument musi być zatwierdzony!"));
        return 0;
    }
    // Holds neither key list, so rezerwuj makes its single call for the order and returns the
    // procedure's own result, which the check below relies on.
    const TAppMapa zwolnij{{QStringLiteral("PI_ILOSC"), QStringLiteral("0")},
                           {QStringLiteral("PI_MAX"), QStringLiteral("-1")}};
    if (const int zwolnione = rezerwuj(&zwolnij, id); zwolnione <= 0)
        return zwolnione;
    TvynTable *pozycje = vyn::views::Tabela(IDX("MI_DPZ"));
    if (!pozycje)
        return -1;
    TAppMapa zrealizowane{{QStringLiteral("STATUS_REALIZACJI"), QStringLiteral("1")}};
    QString pole;
    return pozycje->UpdateWhere(&zrealizowane, pole, wierszeZamowienia(pozycje, id), false);
}
