// SPDX-License-Identifier: GPL-3.0-or-later
// LogDpz: the reservation of an item (slot 0), the re-reservation of an issue line from batches
// (slot 5) and the named function "Dpz_Zwolnij_Rezerwacje".

#include "Identifiers.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uDpzOperacje.h"
#include "uLogDpz.h"
#include "uOdpowiedzi.h"
#include "uvynParametry.h"
#include "uvynTable.h"
#include "uWhsSloty.h"

#include <QVariant>

using AppLog::vynValue;
namespace op = dpz::op;
using op::kJeden;
using op::kZero;
using op::pole;

namespace {

const QString kDpzId = QStringLiteral("DPZ_ID");

// Slot k of the reservation logic with the parameters and the owner.
int rezerwacje(int k, TAppMapa &params, QWidget *owner, int id = 0)
{
    TAppMapa wyniki;
    return TLog::OperacjaObiektu(IDX("MI_RZW"), k, &params, owner, id, &wyniki);
}

// The quantity dialog before a reservation: its result; the quantity then in the parameters.
int iloscZDialogu(TAppMapa &params, const QString &klucz)
{
    // The request flag is taken out first, so the map that later goes to the procedure no longer
    // carries it.
    params.erase(QStringLiteral("EDYCJA_ILOSCI"));
    const TAppMapa widok = op::WierszWidoku(IDX("MI_DPZ"), klucz);
    // The dialog opens with the item's missing quantity from the view, or "0" when that column is
    // empty.
    TAppMapa wartosci{{QStringLiteral("ILOSC"), pole(widok, "ILOSC_BRAK", kZero)}};
    TAppMapa parametry{{QStringLiteral("REZERWACJA_ILOSCI"), kJeden}};
    const int wynik = AppIF->Dialog(IDX("DI_PRT_ILOSC"), &wartosci, &parametry, nullptr);
    // Only a confirmed dialog replaces PI_ILOSC and turns the "-1" default of PI_MAX into "0"; any
    // other result leaves both as they were.
    if (wynik >= 1) {
        params[QStringLiteral("PI_ILOSC")] = vynValue(&wartosci, QStringLiteral("ILOSC"), kZero);
        params[QStringLiteral("PI_MAX")] = kZero;
    }
    return wynik;
}

}   // namespace

int LogDpz::RezerwacjaAsortymentu(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik)
{
    const QString klucz = QString::number(id);
    const TAppMapa pozycja = op::Wiersz(IDX("MI_DPZ"), klucz);
    if (pozycja.empty())
        return odpowiedz::kBrakRekordu;
    TAppMapa lokalne, lokalneWyniki;
    TAppMapa &p = params ? *params : lokalne;
    TAppMapa *wyniki = wynik ? wynik : &lokalneWyniki;
    // emplace fills in only what is missing: a caller's PI_ILOSC of "5" stays "5", while an absent
    // one becomes "0". With params given, these defaults are written into the caller's own map.
    p.emplace(QStringLiteral("PI_ILOSC"), kZero);
    p.emplace(QStringLiteral("PI_MAX"), QStringLiteral("-1"));
    p.emplace(QStringLiteral("PI_DPZ_ID"), klucz);
    if (pole(pozycja, "RD_REZERWACJA", kZero) != kJeden)
        return 0;
    const TAppMapa produkt = op::Wiersz(IDX("MI_PRD"), pole(pozycja, "FK_PRD", kZero));
    const TAppMapa grupa = op::Wiersz(IDX("MI_GPR"), pole(produkt, "FK_GPR", kZero));
    const bool zgodnosc = pole(grupa, "ZGODNOSC_PARTII", kZero) == kJeden;
    // An empty REZERWACJA_PARTII counts as a reservation from batches.
    const bool wgIlosci = pole(produkt, "REZERWACJA_PARTII") == kZero;
    int rezultat = 0;
    // The quantity is asked for before anything is reserved or released, so leaving the dialog
    // needs no undoing.
    if (vynValue(&p, QStringLiteral("EDYCJA_ILOSCI"), kZero) == kJeden && (zgodnosc || wgIlosci)) {
        rezultat = iloscZDialogu(p, klucz);
        if (rezultat < 1)
            return rezultat;
    }
    const TAppMapa naglowek = op::WierszWidoku(IDX("MI_DEW"), pole(pozycja, "FK_DEW", kZero));
    // This test must stay ahead of the wgIlosci one: a product with REZERWACJA_PARTII "0" in a
    // group with ZGODNOSC_PARTII "1" still goes through the batch procedure on such a document.
    if (zgodnosc && pole(naglowek, "DKM_GRUPA") == QLatin1String("3")
        && pole(naglowek, "DKM_KIERUNEK") == QLatin1String("-1")) {
        p[QStringLiteral("PI_ZGODNOSC_PARTII")] = kJeden;
        return AppLog::SPExecute(IDX("SPI_P_DPZ_REZERWUJ_PARTIE"), &p, wyniki);
    }
    if (wgIlosci)
        return AppLog::SPExecute(IDX("SPI_P_DPZ_REZERWUJ"), &p, wyniki);
    // From batches: the item's reservations released and chosen again in the reservation list, in
    // one transaction that the list's confirmation commits.
    op::WTransakcji(*this, [&](TvynDbTech *) {
        // The release sees a map with the item key alone; the two list flags are added after it.
        // The list's result ends the transaction, so a list closed without a positive answer also
        // brings back the released reservations.
        TAppMapa lista{{kDpzId, klucz}};
        rezerwacje(sloty::rzw::kZwolnijRezerwacjeOgolna, lista, owner);
        lista[QStringLiteral("_@LISTA_ZATWIERDZ")] = kJeden;
        lista[QStringLiteral("_@TRANSACTION")] = kJeden;
        const int rzw = IDX("MI_RZW");
        return AppIF->fmLista(rzw, false, rzw, rzw, &lista, owner);
    });
    return rezultat;
}

int LogDpz::RezerwacjaPozycjiWydania(TAppMapa *params, QWidget *owner, int, TAppMapa *)
{
    // The item comes from the parameters, not from the record id. A missing key becomes "0"; if no
    // row is found, the defaults below end in 0.
    const QString klucz = vynValue(params, kDpzId, kZero);
    const TAppMapa pozycja = op::Wiersz(IDX("MI_DPZ"), klucz);
    const TAppMapa produkt = op::Wiersz(IDX("MI_PRD"), pole(pozycja, "FK_PRD", kZero));
    // Unlike in RezerwacjaAsortymentu, an empty REZERWACJA_PARTII defaults to "0" here, so such a
    // product is left alone.
    if (pole(pozycja, "RD_REZERWACJA", kZero) != kJeden || pole(produkt, "REZERWACJA_PARTII", kZero) == kZero
        || pole(pozycja, "RD_STATUS", kZero) != kJeden)
        return 0;
    // Release and new choice share one transaction: a list result below 1 rolls the release back,
    // and the item keeps its earlier reservations.
    return op::WTransakcji(*this, [&](TvynDbTech *) {
        TAppMapa zwolnij{{kDpzId, klucz}};
        rezerwacje(sloty::rzw::kZwolnijRezerwacjeOgolna, zwolnij, owner);
        TAppMapa lista{{kDpzId, klucz}, {QStringLiteral("ZABLOKUJ_ZEROWA_ILOSC"), kJeden}};
        return rezerwacje(sloty::rzw::kPokazListeRezerwacji, lista, owner);
    });
}

QVariant LogDpz::ZwolnijRezerwacje(TvynParametry *parametry)
{
    // Null parameters or a missing "DPZ.ID" give key "0", which is then looked up like any other.
    const QString klucz = QString::number(parametry ? parametry->iVal(QStringLiteral("DPZ.ID"), 0) : 0);
    if (op::Wiersz(IDX("MI_DPZ"), klucz).empty())
        return odpowiedz::kBrakRekordu;
    // Only the first usage row of the item is examined; without a stage in it, the production
    // checks are skipped and the release goes straight on.
    const TAppMapa zuzycie = op::WierszGdzie(IDX("MI_ZSR"), {{"FK_DPZ", klucz}});
    const QString etap = pole(zuzycie, "FK_ZSR_EPR");
    if (!etap.isEmpty()) {
        // An order line that is finished (4), or whose status cannot be read, keeps its material.
        bool liczba = false;
        const int status =
            pole(op::Wiersz(IDX("MI_ZPRPZ"), pole(zuzycie, "FK_ZSR_ZPRPZ")), "STATUS").trimmed().toInt(&liczba);
        if (!liczba || status == 4)
            return 0;
        // The stage is read only if it is finished. For an open one the row is empty,
        // WYMAGANA_REZERWACJA falls back to "0" and no question appears.
        const TAppMapa zakonczony = op::WierszGdzie(IDX("MI_EPR"), {{"ID", etap}, {"ZAKONCZONY", kJeden}});
        if (pole(zakonczony, "WYMAGANA_REZERWACJA", kZero) == kJeden
            && !op::Pytanie(QStringLiteral("Wybrany surowiec jest wykorzystywany na etapie produkcji, który jest "
                                           "już zakończony i wymaga rezerwacji surowców. Czy na pewno chcesz "
                                           "zwolnić rezerwację?")))
            return 0;
    }
    TvynTable *tabela = AppIF->Tables.Val(IDX("MI_RZW"));
    // One delete removes every reservation row of the item; its result is returned, or -1 when the
    // table is unavailable.
    return tabela ? tabela->DeleteWhere(op::Warunek(*tabela, {{"FK_RZW_DPZ", klucz}})) : -1;
}
