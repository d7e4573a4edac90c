// SPDX-License-Identifier: GPL-3.0-or-later
// LogDpz: the issue of one product from a warehouse onto an issue document (slot 1). It runs on
// the default back-end and undoes its own work: the item it made when the reservation fails, the
// document it made when that stays without items.

#include "Identifiers.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uAppLogProcedura.h"
#include "uCatSloty.h"
#include "uDocSloty.h"
#include "uDpzCzytnik.h"
#include "uDpzOperacje.h"
#include "uLogCommon.h"
#include "uOdpowiedzi.h"
#include "uStawkaSprzedazy.h"
#include "uLogDpz.h"
#include "uvynTable.h"
#include "uWhsSloty.h"

#include <cmath>

using AppLog::vynIntValue;
using AppLog::vynValue;
namespace op = dpz::op;
using op::kJeden;
using op::kZero;
using op::pole;

namespace {

const QString kDpzIdDpzWydanie = QStringLiteral("DPZ_ID");

// What one issue works with, and what it made.
struct TWydanie
{
    TWydanie(LogDpz &l, QWidget *o, int id) : log(l), owner(o), produkt(QString::number(id)) {}

    LogDpz &log;
    QWidget *owner;
    QString produkt, magazyn;
    TAppMapa prd;
    int partia = 0, zlecenie = 0, nsr = 0;
    bool czytnik = false;
    bool ograniczone = false;    // the free quantity of the batch is below the new item's
    bool wygenerowany = false;   // the document was made by this issue
    int dokument = 0;
};

// A decimal text cut to a whole number; 0 when it is none.
int calkowitaDpzWydanie(const QString &tekst)
{
    return static_cast<int>(std::trunc(AppLog::vynStrToDouble(tekst, 0)));
}

QString tekstDpzWydanie(int n)
{
    return QString::number(n);
}

int rezerwacjeDpzWydanie(int k, TAppMapa params, QWidget *owner)
{
    TAppMapa wyniki;
    return TLog::OperacjaObiektu(IDX("MI_RZW"), k, &params, owner, 0, &wyniki);
}

bool naStanieDpzWydanie(const TWydanie &w)
{
    TAppMapa params{{QStringLiteral("ID_PRD"), w.produkt}, {QStringLiteral("ID_MGZ"), w.magazyn}};
    TAppMapa stan;
    TLog::OperacjaObiektu(IDX("MI_PRD"), sloty::prd::kStanProduktu, &params, w.owner, 0, &stan);
    return AppLog::vynStrToDouble(vynValue(&stan, QStringLiteral("ILOSC"), kZero), 0) > 0;
}

// The document of the issue: given, made from a kind, or the automatic draft of a production item.
// A refusal of the given one (shown) is negative; 0 otherwise, the document in w.
int znajdzDokument(TWydanie &w, const TAppMapa *params)
{
    if (vynValue(params, QStringLiteral("AUTOMATYCZNE_WYDANIE"), kZero) == kZero) {
        w.dokument = vynIntValue(params, QStringLiteral("FK_DEW"), 0);
        if (w.dokument < 1) {
            TAppMapa nowy{
                {QStringLiteral("FK_DKM"), vynValue(params, QStringLiteral("FK_DKM"), kZero)},
                {QStringLiteral("FK_NSR"), tekstDpzWydanie(w.nsr)},
                {QStringLiteral("FK_MGZ"), w.magazyn},
                {QStringLiteral("MAGAZYN_CZESCI_UR"), vynValue(params, QStringLiteral("MAGAZYN_CZESCI_UR"), kZero)}};
            w.dokument = w.log.GenerujDokument(&nowy, w.owner);
            w.wygenerowany = w.dokument > 0;
            return 0;
        }
        const TAppMapa naglowek = op::Wiersz(IDX("MI_DEW"), tekstDpzWydanie(w.dokument));
        if (naglowek.empty())
            return w.log.Blad(-202, QString(), vynKmn::kmnInformacja);
        if (pole(naglowek, "STATUS", QStringLiteral("2")) != kJeden)
            return w.log.Blad(-203, QString(), vynKmn::kmnInformacja);
        return 0;
    }
    if (w.zlecenie <= 0)
        return 0;
    const TAppMapa linia = op::WierszWidoku(IDX("MI_ZPRPZ"), tekstDpzWydanie(w.zlecenie));
    TAppMapa automat{{QStringLiteral("FK_KNT"), pole(linia, "FK_KNT2_", kZero)},
                     {QStringLiteral("FK_DKM"), vynValue(params, QStringLiteral("FK_DKM"), kZero)},
                     {QStringLiteral("FK_ZPRPZ"), tekstDpzWydanie(w.zlecenie)},
                     {QStringLiteral("FK_MGZ"), w.magazyn}};
    w.dokument = w.log.Operacja(sloty::dpz::kGenerujDokumentAuto, &automat, w.owner, 0, nullptr);
    w.wygenerowany = w.dokument > 0;
    return 0;
}

// The contractor of the issue: the header's second party when the parties are reversed.
TAppMapa kontrahentDokumentu(const TWydanie &w)
{
    const TAppMapa naglowek = op::Wiersz(IDX("MI_DEW"), tekstDpzWydanie(w.dokument));
    const char *kolumna = pole(naglowek, "PODMIOTY_ODWROTNIE") == kJeden ? "FK_KNT2_" : "FK_KNT";
    return op::Wiersz(IDX("MI_KNT"), pole(naglowek, kolumna));
}

// Whether the contractor may receive the product: a product not meant for it asks first.
bool odbiorcaPozwala(const TWydanie &w, const TAppMapa &kontrahent)
{
    const QString knt = pole(kontrahent, "ID", kZero);
    if (knt.toInt() <= 0)
        return true;
    const TAppMapa link = op::WierszGdzie(IDX("MI_PRD_ODBIORCY"), {{"ID", w.produkt}, {"KNT_ID", knt}}, true);
    if (link.empty() || pole(link, "WIDOCZNY_DLA_ODBIORCY") != kZero)
        return true;
    return op::Pytanie(QStringLiteral("Kontrahent ") + pole(kontrahent, "KOD")
                       + QStringLiteral(" nie jest odbiorcą wybranego asortymentu. Czy mimo to kontynuować? "));
}

// The item edit form of a new item of the document: its result.
int formularz(const TWydanie &w, const TAppMapa &kontrahent)
{
    const TEditFormOpener otworz = AppIF->Edits.Val(IDX("MI_DPZ"));
    if (!otworz)
        return -1;
    TAppMapa params{{QStringLiteral("FK_DEW"), tekstDpzWydanie(w.dokument)},
                    {QStringLiteral("FK_PRD"), w.produkt},
                    {QStringLiteral("FK_NSR"), tekstDpzWydanie(w.nsr)},
                    {QStringLiteral("RABAT"), pole(kontrahent, "RABAT")}};
    TAppMapa wartosci;
    return otworz(IDX("MI_DPZ"), false, kZero, &params, &wartosci, w.owner);
}

// One piece written directly: the header's gross flag, the sale price of its price list, the
// product's code, name and sale rate, for a foreign buyer or an intra-EU supply or export the rate
// "np." (service) or "0%" (goods) with the product's unit.
int jednaSztuka(const TWydanie &w)
{
    const QString dokument = tekstDpzWydanie(w.dokument);
    TAppMapa wartosci{
        {QStringLiteral("FK_DEW"), dokument},
        {QStringLiteral("FK_PRD"), w.produkt},
        {QStringLiteral("ILOSC"), kJeden},
        {QStringLiteral("ILOSC_JM"), kJeden},
        {QStringLiteral("ILOSC_PIERWOTNA"), kJeden},
        {QStringLiteral("ILOSC_PIERWOTNA_JM"), kJeden},
        {QStringLiteral("CENA_BRUTTO"), pole(op::Wiersz(IDX("MI_DEW"), dokument), "DEW_CENY_BRUTTO", kZero)},
        // A line names its product and a rate: the product's sale rate unless a
        // foreign one replaces it.
        {QStringLiteral("PRD_KOD"), pole(w.prd, "KOD")},
        {QStringLiteral("PRD_NAZWA"), pole(w.prd, "NAZWA")},
        {QStringLiteral("FK_SVT"), pole(w.prd, "FK_SVT_SPRZEDAZ", kJeden)}};
    const TAppMapa widok = op::WierszWidoku(IDX("MI_DEW"), dokument);
    if (pole(widok, "FK_CNN_").toInt() > 0) {
        TAppMapa params{{QStringLiteral("FK_CNN"), pole(widok, "FK_CNN_")},
                        {QStringLiteral("FK_KNT"), pole(widok, "FK_KNT")},
                        {QStringLiteral("FK_NSR"), tekstDpzWydanie(w.nsr)}};
        TAppMapa cena;
        if (TLog::OperacjaObiektu(IDX("MI_PRD"), sloty::prd::kCenaSprzedazy, &params, w.owner, w.produkt.toInt(), &cena)
            > 0) {
            wartosci[QStringLiteral("CENA_WALUTA")] = vynValue(&cena, QStringLiteral("CENA"), kZero);
            wartosci[QStringLiteral("RABAT")] = vynValue(&cena, QStringLiteral("RABAT"), kZero);
        }
    }
    if (StawkaZerowaSprzedazy(dokument)) {
        const QString kod = pole(w.prd, "USLUGA") == kJeden ? QStringLiteral("np.") : QStringLiteral("0%");
        const TAppMapa stawka = op::WierszGdzie(IDX("MI_SVT"), {{"KOD", kod}});
        if (!stawka.empty()) {
            const QString jm = LogCommon::KodJm(pole(w.prd, "FK_JM"));
            wartosci[QStringLiteral("FK_SVT")] = pole(stawka, "ID");
            wartosci[QStringLiteral("JM_KOD")] = jm;
            wartosci[QStringLiteral("JM_BAZOWA_KOD")] = jm;
        }
    }
    QString kolumna;
    return w.log.Zapisz(false, kZero, kolumna, &wartosci, false, false);
}

// The item of a production item's issue, as its batch allows.
int pozycjaPartii(TWydanie &w, const TAppMapa &kontrahent)
{
    TvynView *partie = AppIF->Views.Val(IDX("MI_PDK"));
    const QString klucz = tekstDpzWydanie(w.partia);
    const TAppMapa partia = op::WierszWidoku(IDX("MI_PDK"), klucz);
    if (!partia.empty()) {
        const int pozostalo = calkowitaDpzWydanie(pole(partia, "PRT_ILOSC_POZOZSTALO", kZero));
        const int zarezerwowano = calkowitaDpzWydanie(pole(partia, "PRT_ILOSC_ZAREZERWOWANA", kZero));
        if (pozostalo > 1 && !w.czytnik)
            return formularz(w, kontrahent);
        if (pozostalo - zarezerwowano != 1 && !w.czytnik)
            return w.log.Blad(-220, QString(), vynKmn::kmnInformacja);
        return jednaSztuka(w);
    }
    QString pozostalo, zarezerwowano;
    if (partie) {
        partie->SelectFieldPk(pozostalo, QStringLiteral("PRT_ILOSC_POZOZSTALO"), klucz);
        partie->SelectFieldPk(zarezerwowano, QStringLiteral("PRT_ILOSC_ZAREZERWOWANA"), klucz);
    }
    const int wolne = calkowitaDpzWydanie(pozostalo) - calkowitaDpzWydanie(zarezerwowano);
    if (wolne == 0)
        return w.log.Blad(-221, QString(), vynKmn::kmnInformacja);
    const int pozycja = formularz(w, kontrahent);
    if (pozycja > 0) {
        const TAppMapa nowa = op::Wiersz(IDX("MI_DPZ"), tekstDpzWydanie(pozycja));
        w.ograniczone = wolne < AppLog::vynStrToDouble(pole(nowa, "ILOSC_JM", kJeden), 1);
    }
    return pozycja;
}

// The reservation of the new item; the document's key when it stands, else the item is deleted.
int zarezerwujDpzWydanie(const TWydanie &w, int pozycja)
{
    const QString klucz = tekstDpzWydanie(pozycja);
    int wynik = pozycja;
    if (w.partia != 0) {
        rezerwacjeDpzWydanie(sloty::rzw::kZwolnijRezerwacjeOgolna, {{kDpzIdDpzWydanie, klucz}}, w.owner);
        TAppMapa we{{QStringLiteral("PI_ILOSC"), w.czytnik ? kJeden : kZero},
                    {QStringLiteral("PI_TRYB"), w.czytnik ? kZero : kJeden},
                    {QStringLiteral("PI_DPZ_ID_REZERWUJACY"), klucz},
                    {QStringLiteral("PI_RBF_ID_REZERWUJACY"), QStringLiteral("_@NULL")},
                    {QStringLiteral("PI_PRT_ID"), tekstDpzWydanie(w.partia)}};
        TAppMapa wy;
        const int rezerwacja = AppLog::SPExecute(IDX("SPI_P_RZW_REZERWACJE"), &we, &wy);
        if (rezerwacja > 0 && w.ograniczone)
            wynik = rezerwacjeDpzWydanie(sloty::rzw::kPokazListeRezerwacji,
                                         {{kDpzIdDpzWydanie, klucz}, {QStringLiteral("ZABLOKUJ_ZEROWA_ILOSC"), kJeden}},
                                         w.owner);
        if (rezerwacja < 0)
            wynik = -1;
    } else {
        const TAppMapa nowa = op::Wiersz(IDX("MI_DPZ"), klucz);
        if (pole(nowa, "RD_REZERWACJA", kZero) == kJeden
            && pole(w.prd, "REZERWACJA_PARTII", kZero) == QLatin1String("2")) {
            rezerwacjeDpzWydanie(sloty::rzw::kZwolnijRezerwacjeOgolna, {{kDpzIdDpzWydanie, klucz}}, w.owner);
            wynik = pole(w.prd, "REZERWACJA_PARTII_AUTOMAT", kZero) == kZero
                ? rezerwacjeDpzWydanie(sloty::rzw::kPokazListeRezerwacji,
                                       {{kDpzIdDpzWydanie, klucz}, {QStringLiteral("ZABLOKUJ_ZEROWA_ILOSC"), kJeden}},
                                       w.owner)
                : AppLog::Procedura(IDX("SPI_P_DPZ_RZW_PRT_AUTOMAT"),
                                    {{QStringLiteral("PI_DPZ_ID"), klucz},
                                     {QStringLiteral("PI_RBF_ID"), QStringLiteral("_@NULL")},
                                     {QStringLiteral("PI_ILOSC"), pole(nowa, "ILOSC", kZero)}});
        }
    }
    if (wynik < 1) {
        w.log.Tabela()->DeletePk(klucz);
        return wynik;
    }
    AppLog::Procedura(IDX("SPI_P_DEW_WARTOSC"), {{QStringLiteral("PI_DEW_ID"), tekstDpzWydanie(w.dokument)}});
    return w.dokument;
}

// A document this issue made and left without items goes again.
void usunPustyDokument(const TWydanie &w)
{
    TvynTable *pozycje = w.log.Tabela();
    if (pozycje && pozycje->RecordCount(op::Warunek(*pozycje, {{"FK_DEW", tekstDpzWydanie(w.dokument)}})) == 0)
        AppLog::Procedura(IDX("SPI_P_DEW_USUN"), {{QStringLiteral("PI_DEW_ID"), tekstDpzWydanie(w.dokument)}});
}

}   // namespace

int dpz::JednaSztuka(LogDpz &log, QWidget *owner, int dokument, int produkt, int nsr)
{
    TWydanie w(log, owner, produkt);
    w.prd = op::Wiersz(IDX("MI_PRD"), w.produkt);
    w.nsr = nsr;
    w.dokument = dokument;
    return jednaSztuka(w);
}

int LogDpz::WydajAsortyment(TAppMapa *params, QWidget *owner, int id, TAppMapa *)
{
    TWydanie w(*this, owner, id);
    w.prd = op::Wiersz(IDX("MI_PRD"), w.produkt);
    if (w.prd.empty())
        return odpowiedz::kBrakRekordu;
    w.magazyn = vynValue(params, QStringLiteral("FK_MGZ"));
    if (w.magazyn.isEmpty())
        return Blad(-214, QString(), vynKmn::kmnInformacja);
    if (pole(w.prd, "KONTROLUJ_STAN", kJeden) == kJeden && !naStanieDpzWydanie(w))
        return Blad(iBRAK_NA_MAGAZYNIE, QString(), vynKmn::kmnInformacja);
    w.partia = vynIntValue(params, QStringLiteral("FK_PRT"), 0);
    w.zlecenie = vynIntValue(params, QStringLiteral("FK_ZPRPZ"), 0);
    w.nsr = vynIntValue(params, QStringLiteral("FK_NSR"), AppLog::System(QStringLiteral("NSR_ND")));
    w.czytnik = vynValue(params, QStringLiteral("WYDAJ_CZYTNIKIEM"), kZero) == kJeden;
    if (const int odmowa = znajdzDokument(w, params); odmowa < 0)
        return odmowa;
    int wynik = 0;
    if (w.dokument > 0) {
        const TAppMapa kontrahent = kontrahentDokumentu(w);
        if (odbiorcaPozwala(w, kontrahent)) {
            wynik = w.zlecenie == 0 ? formularz(w, kontrahent) : pozycjaPartii(w, kontrahent);
            if (wynik > 0)
                wynik = zarezerwujDpzWydanie(w, wynik);
        }
    }
    if (wynik < 1 && w.wygenerowany) {
        usunPustyDokument(w);
        wynik = 0;
    }
    return wynik;
}
