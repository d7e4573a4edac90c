// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogZew: the logic of customer and supplier orders, stored at MI_ZEW and bound to the document
// register (MI_DEW): adding, editing, cloning and deleting a customer order with the step in which
// its items are edited and the order is approved or kept as a draft. Its operation slots are the
// order operations other windows and plug-ins call by position (uOrdSloty.h): reservations and
// fulfilment marks (uLogZewRezerwacje.cpp), return to draft and archiving (uLogZewStany.cpp), the
// documents drawn from an order (uLogZewDokumenty.cpp), the exchange with the data collectors
// (collector/uLogZewKolektor.cpp, collector/uLogZewImport.cpp).

#include "uLog.h"

#include <optional>

class LogZew : public TLog
{
public:
    static constexpr int iEDYCJA_ZATWIERDZONEGO = -201;
    static constexpr int iDOSTAWA_NIEZATWIERDZONEGO = -202;
    static constexpr int iPOWIAZANIA_PRODUKCJI = -203;
    static constexpr int iFAKTURY_ZALICZKOWE = -204;
    static constexpr int iZREALIZOWANE = -205;
    static constexpr int iREZERWACJA_FINALNA = -207;
    static constexpr int iBRAK_UPRAWNIEN = -220;

    LogZew();

    // A key of the document register's generator: the orders are its rows.
    QString NewPKValue() override;
    // The text of the order codes; the empty text for any other.
    QString ListaBledow(int kod, const QString &szczegoly) override;
    // The contractor choice, the header form, then in a transaction of its own the item step and
    // P_DEW_NOWE_ZO; approved on "Zapisz i zatwierdź dokument", valued on "Zapisz do brudnopisu".
    // The new header's key; 0 or less when nothing is left stored (a cancelled item step or a
    // refusal of P_DEW_NOWE_ZO deletes the header).
    int Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *owner) override;
    // An approved order goes to the document register's edit; a draft is edited with its items in
    // a transaction rolled back unless the item step confirms. The id, or the form's result below 1.
    int Edytuj(int id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner) override;
    // An order whose edit right the user lacks is read, in the shared document form as an approved
    // one is edited.
    int Podglad(int id, TAppMapa *params, QWidget *owner) override;
    // A copy dated today with the source's items (P_ZSZ_KLONUJ_POZYCJE); the copy's key, 0 or less
    // when it was rolled back.
    int Klonuj(int id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner) override;
    // Refused for an order sent to a collector; P_DEW_USUN's result otherwise.
    int Usun(const QString &pk, TAppMapa *params) override;
    // The order records, procedures and their neighbours, in their order.
    void ZmienDbTech(TvynDbTech *dbt) override;
    // The rights of orders, whatever the kind the values or the record name.
    QString KodPrawa(Polecenie polecenie, const QString &pk, const TAppMapa *wartosci) const override;

    // Removing a document from the collector's file: its queued scripts and registered operations,
    // then its removal script queued (the store action's result, 0 when queued); its queued scripts
    // and the listed operations of it, then the removal script; the listed free operations of the
    // type in the warehouse (nothing queued). Keys that are no whole numbers are left out.
    int SkasujWpisDokumentuSqLite(int dokument);
    int SkasujWpisDokumentuSqLite(int dokument, const QStringList &wiersze);
    void SkasujWpisDokumentuSqLite(int magazyn, const QString &typ, const QStringList &wiersze);

private:
    // ---- The data collector exchange (collector/uLogZewKolektor.cpp) ----
    // Slot 10: the order's header and open items queued for the collectors ("TYP_DOKUMENTU"), status
    // 1; the status save's result, the store's failure, or 0 after a refusal.
    int WyslijDoKolektora(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    // Slot 13: a sent order taken back from the collectors after the question, status 0.
    int WycofajZKolektora(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    // Slot 11: the collector's rows of the order (status 2), or of a free operation's type and
    // warehouse, copied into DOKUMENTY_KOLEKTOR in one transaction, all or none; then removed
    // from the file. 1 done, 0 refused or nothing found, a negative read result.
    int ImportujZKolektora(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    // Slots 12, 14: the imported rows of a supplier order made a delivery ("PZ"), of a customer
    // order issued, through their procedures; status 3.
    int PrzetwarzajDaneKolektoraPrzyjecie(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    int PrzetwarzajDaneKolektoraWydanie(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    // The order's collector status saved through the document register's logic: its result.
    int zapiszStatusKolektora(int id, const char *status);
    // The order's header read for processing its imported rows; the result to return when it cannot
    // be processed (the refusal shown), nothing when it can.
    std::optional<int> doPrzetworzenia(int id, TAppMapa &naglowek);
    // The header read for a collector operation: the read's result (0 or below when failed).
    int odczytajNaglowek(int id, TAppMapa &rekord) const;

    int Wydanie(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    int SzczegolyZamowienia(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    // Slot 2 (uLogZewDokumenty.cpp): a goods receipt of an approved supplier order, its header by the
    // edit form and its lines by P_DPZ_DOSTAWA_Z_ZAMOWIENIA in a transaction of its own, then its items
    // checked. The receipt's id; 0 when it was removed again; the form's result when it was left; the
    // procedure's result (0 or below) when it refused; -202 for a draft order.
    int DostawaZZamowienia(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    // Slot 4: an advance invoice of a customer order, approved with its advances in a transaction of
    // its own; with "FAKTURA_FINALNA" 1 the order's final invoice in the kind the user picks, its items
    // checked after the commit. Positive when the invoice was made, 0 when the kinds list was left, a
    // negative code otherwise (-220 without the right, -205 a realised order, -207 not all reserved).
    int ZaliczkaZZamowienia(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    // Slots 3, 6: an approved customer order back to draft after its checks and questions (the id,
    // or 0 / the refusing code); a supplier order back to draft (the procedure's result).
    int Brudnopis(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    int ZDBrudnopis(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    // Slot 15: "STATUS" (default "NZN") into DEW_STATUS of the fully fulfilled orders (id, or all
    // for id 0) not holding it yet; the last update's result, 0 when none qualified.
    int ZmienStatus(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    // Slot 5: reserves or releases an order's assortment, or that of the listed production items or
    // serial numbers, through the reservation procedure.
    int RezerwujAsortyment(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    // Slots 7, 9: toggle the automatic reservation of an order and its items, of every order behind a
    // serial number or a production item.
    int ZmienTrybRezerwacji(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    int ZmienTrybRezerwacjiZprpz(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    // Slot 8: an approved order's reservations released and every item marked fulfilled; 0 when
    // the order is not approved.
    int ZmienStatusyRealizacji(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);

    // The work of slots 5 and 7 without the rights test, for the slots that call them.
    int rezerwuj(const TAppMapa *params, int id);
    int przelaczTryb(int id);
    // The order edit right for a slot that changes an order (the refusal shown).
    bool wolnoZmieniac(int id);

    // The items window of the order: 1 approve, 2 draft, below 1 closed otherwise.
    int krokPozycji(int id, bool dodawanie, const QString &odbiorca, QWidget *owner) const;
    // After the item step confirmed with r: the approval (r = 1, its refusal told) or the value.
    void zatwierdzLubWycen(int id, int r, QWidget *owner);
    // The header by key; empty when it is not there.
    TAppMapa naglowek(int id) const;
};
