// SPDX-License-Identifier: GPL-3.0-or-later
// Sale-side documents made from documents: the purchase prices of a receipt (slot 4), the invoice
// of a sales receipt (slot 7, in a transaction of its own that the approval joins), the pro-forma
// invoice of a customer order (slot 8) and its print (slot 9). The sale document of a warehouse
// issue (slot 1) and the issue of an order's reservations (slot 3) wait for the procedures of the
// orders module: they answer -1 with a log line and make nothing.

#include "uLogDew.h"

#include "Convert.h"
#include "Identifiers.h"
#include "uAppData.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uLogCommon.h"
#include "uLogDodajWTransakcji.h"
#include "uvynInterface.h"
#include "uvynSql.h"
#include "uvynStoredProc.h"
#include "uvynSystemLog.h"
#include "uvynTable.h"
#include "uvynView.h"

using AppLog::vynIntValue;
using AppLog::vynValue;

namespace {

const QString kSprJeden = QStringLiteral("1");
const QString kSprZero = QStringLiteral("0");
const QString kSprUzytkownik = QStringLiteral("PI_UZT_ID");
// The print of a document, slot 5 of the register.
constexpr int kSlotDruku = 5;

QString uzytkownikSprzedazy()
{
    return AppData ? AppData->Val(1, QStringLiteral("ID")) : QString();
}

TAppMapa wierszWidoku(int numer, int klucz)
{
    TAppMapa wiersz;
    if (TvynView *v = AppIF ? AppIF->Views.Val(numer) : nullptr; v && klucz > 0)
        v->SelectRecordPk(&wiersz, QString::number(klucz), true);
    return wiersz;
}

TAppMapa wierszTabeli(int numer, int klucz)
{
    TAppMapa wiersz;
    if (TvynTable *t = AppIF ? AppIF->Tables.Val(numer) : nullptr; t && klucz > 0)
        t->SelectRecordPk(&wiersz, QString::number(klucz), true);
    return wiersz;
}

int czekaNaZamowienia(const char *operacja)
{
    if (IF && IF->Log)
        IF->Log->Warning(QStringLiteral("LogDew::%1: the procedures of customer orders are not built yet; "
                                        "nothing made")
                             .arg(QLatin1String(operacja)));
    return -1;
}

// The caller's keys the procedure declares as inputs, and the given ones where the caller has none.
TAppMapa zadeklarowaneWejscia(int procedura, const TAppMapa *params, const TAppMapa &wlasne)
{
    TAppMapa we;
    const TvynStoredProc *p = AppIF ? AppIF->Procs.Val(procedura) : nullptr;
    if (p && params)
        for (const auto &[klucz, wartosc] : *params) {
            const auto opis = p->getParams().find(klucz);
            if (opis != p->getParams().end() && opis->second.Direction == vynSqlGlobal::dbpInput)
                we[klucz] = wartosc;
        }
    for (const auto &[klucz, wartosc] : wlasne)
        we.try_emplace(klucz, wartosc);
    return we;
}

}   // namespace

int LogDew::DokumentSprzedazy(TAppMapa *, QWidget *, int, TAppMapa *)
{
    return czekaNaZamowienia("DokumentSprzedazy");
}

int LogDew::WydanieZRezerwacji(TAppMapa *, QWidget *, int, TAppMapa *)
{
    return czekaNaZamowienia("WydanieZRezerwacji");
}

// ---- WprowadzCeny ----------------------------------------------------------------------------------

int LogDew::WprowadzCeny(TAppMapa *params, QWidget *owner, int id, TAppMapa *)
{
    const TAppMapa przyjecie = wierszWidoku(IDX("MI_DEWMGZDS"), id);
    if (vynIntValue(&przyjecie, QStringLiteral("STATUS"), 1) != 2)
        return Blad(-218, QString(), vynKmn::kmnInformacja);
    if (vynIntValue(&przyjecie, QStringLiteral("ZAKSIEGOWANY"), 1) == 1)
        return Blad(-219, QString(), vynKmn::kmnInformacja);
    constexpr int ceny = IDX("MI_DEWCEN");
    const TEditFormOpener otworz = AppIF ? AppIF->Edits.Val(ceny) : nullptr;
    if (!otworz)
        return -1;
    TAppMapa puste;
    TAppMapa p = params ? *params : TAppMapa();
    const int wynik = otworz(ceny, true, QString::number(id), &p, &puste, owner);
    if (wynik <= 0)
        return wynik;
    const TAppMapa rodzaj = wierszTabeli(IDX("MI_DKM"), vynIntValue(&przyjecie, QStringLiteral("FK_DKM"), 0));
    if (vynValue(&przyjecie, QStringLiteral("WLT_PODSTAWOWA")) == kSprJeden
        && vynValue(&rodzaj, QStringLiteral("FK_RVT"), kSprZero) != kSprZero
        && vynValue(&przyjecie, QStringLiteral("CENY_ZEROWE")) == kSprZero) {
        constexpr int vat = IDX("MI_DVT");
        TAppMapa linie{{QStringLiteral("FK_DEW"), QString::number(id)}};
        AppIF->fmLista(vat, false, vat, vat, &linie, owner);
    }
    return wynik;
}

// ---- Paragon2Faktury -------------------------------------------------------------------------------

int LogDew::Paragon2Faktury(TAppMapa *, QWidget *owner, int id, TAppMapa *)
{
    TAppMapa wybor{{QStringLiteral("FK_DKM"), QString::number(LogCommon::DokumentSystemowy(QStringLiteral("FAP")))}};
    TAppMapa brak;
    if (const int wybrany = WyborKontrahenta(&wybor, owner, 0, &brak); wybrany <= 0)
        return wybrany;
    // The invoice, its lines and link and what its approval writes (a payment too) are one unit:
    // committed only after a positive approval.
    return WTransakcji(*this, [&] {
        TAppMapa we{{QStringLiteral("PI_DEW_ID_PARAGON"), QString::number(id)},
                    {QStringLiteral("PI_KNT_ID"), vynValue(&wybor, QStringLiteral("FK_KNT"))},
                    {kSprUzytkownik, uzytkownikSprzedazy()}};
        TAppMapa wy;
        const int wynik = AppLog::SPExecute(IDX("SPI_P_DEW_PARAGON_DO_FAKTURY"), &we, &wy);
        if (wynik <= 0)
            return wynik;
        const int faktura = vynIntValue(&wy, QStringLiteral("PO_DEW_ID"), 0);
        if (faktura <= 0)
            return 0;
        TAppMapa p;
        TAppMapa w;
        const int zatwierdzenie = ZatwierdzDokument(&p, owner, faktura, &w);
        return zatwierdzenie > 0 ? faktura : zatwierdzenie;
    });
}

// ---- FakturaProForma, DrukujProFormeZZamowienia -----------------------------------------------------

int LogDew::FakturaProForma(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik)
{
    QString brak;
    if (TvynView *pozycje = AppIF ? AppIF->Views.Val(IDX("MI_DPZ")) : nullptr) {
        const TAppMapa warunki{{QStringLiteral("FK_DEW"), QString::number(id)}};
        pozycje->SelectFieldWhere(brak, QStringLiteral(" SUM( ILOSC_BRAK ) AS ILE "),
                                  pozycje->MakeWhere(&warunki, QString()));
    }
    if (vyn::rtl::StrToFloatDef(brak, 0.0) > 0.0 && AppIF
        && AppIF->Kom(QStringLiteral("Asortyment nie został jeszcze zarezerwowany. Czy kontynuować ?"),
                      vynKmn::kmnZapytanie, 0)
            != vynKmn::odpTak)
        return 0;
    constexpr int procedura = IDX("SPI_P_DEW_FAK_PROFORMA");
    TAppMapa we = zadeklarowaneWejscia(
        procedura, params,
        {{QStringLiteral("PI_DEW_ID_ZAM"), QString::number(id)}, {kSprUzytkownik, uzytkownikSprzedazy()}});
    TAppMapa wy;
    const int proforma = AppLog::SPExecute(procedura, &we, wynik ? wynik : &wy);
    if (proforma <= 0)
        return proforma;
    TAppMapa naglowek{{QStringLiteral("TYLKO_NAGLOWEK"), kSprJeden}};
    TAppMapa wartosci;
    const int edycja = Edytuj(proforma, &naglowek, &wartosci, owner);
    if (edycja > 0) {
        // Approved at once, without the approval dialog; its result does not change the outcome.
        TAppMapa zatwierdz{{QStringLiteral("PI_DEW_ID"), QString::number(edycja)},
                           {QStringLiteral("PI_DATA_ZATWIERDZENIA"), QStringLiteral("_@NULL")}};
        TAppMapa zwy;
        AppLog::SPExecute(IDX("SPI_P_DEW_1TO2"), &zatwierdz, &zwy);
        return edycja;
    }
    TAppMapa usun;
    const int usuniety = Usun(QString::number(proforma), &usun);
    return usuniety > 0 ? 0 : usuniety;
}

int LogDew::DrukujProFormeZZamowienia(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik)
{
    if (id < 1)
        return -1;
    QString istniejaca;
    if (TvynTable *linki = AppIF ? AppIF->Tables.Val(IDX("MI_DPW")) : nullptr) {
        const TAppMapa warunki{{QStringLiteral("FK_DEW"), QString::number(id)},
                               {QStringLiteral("RODZAJ_POWIAZANIA"), QStringLiteral("9")}};
        linki->SelectFieldWhere(istniejaca, QStringLiteral("FK_DEW_POWIAZANY"), linki->MakeWhere(&warunki, QString()));
    }
    int proforma = vyn::rtl::StrToIntDef(istniejaca, 0);
    if (proforma == 0)
        proforma = FakturaProForma(params, owner, id, wynik);
    // The print is the register's slot, wherever its operation lives.
    if (proforma > 0)
        OperacjaObiektu(IDX("MI_DEW"), kSlotDruku, params, owner, proforma, wynik);
    return proforma;
}
