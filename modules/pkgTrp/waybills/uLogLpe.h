// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogLpe: the logic of waybills (LISTY_PRZEWOZOWE_EWIDENCJA, MI_LPE), keys from G_LPE_ID. Adding
// asks for a route and a vehicle, then inserts the waybill (new, of the kind "LPR", in the user's
// warehouse unless the values name one) with the vehicle's default driver and opens its form on it,
// all in a transaction of its own committed only when the form confirms. A waybill saved with NUMER
// "-1" is numbered by the database (P_LPE_NUMERUJ) under the lock of its kind, in the save's
// transaction; one with its own number keeps it, under the lock too. Rights: UPR_LGS.

#include "uLog.h"

#include <array>
#include <functional>

class LogLpe : public TLog
{
public:
    // The published operations by position; other modules call them by number.
    enum Operacja {
        sDewToLpp,
        sDpzToLpp,
        sWyjazd,
        sPowrot,
        sPlanuj,
        sPlanujZProdukcji,
        sWydaniaZListu,
        sPlanujStany,
        sPlanujZsz,
        iLICZBA_OPERACJI_LPE
    };
    using TMetoda = int (LogLpe::*)(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    struct TOperacjaLpe
    {
        const char *nazwa;
        TMetoda metoda;   // none while the operation waits to be built
    };
    static const std::array<TOperacjaLpe, iLICZBA_OPERACJI_LPE> &Operacje();

    // The kind's row held by another transaction past the lock's one wait.
    static constexpr int iNUMERACJA_ZAJETA = odpowiedz::kRekordZablokowany;

    LogLpe();

    QString NewPKValue() override;
    QString ListaBledow(int kod, const QString &szczegoly) override;
    int SprawdzPoprawnosc(const QString &pk, TAppMapa *wartosci, QString &pole, bool edycja, bool usuwanie) override;
    // The values (none: an empty map) saved as a new waybill marked new, without validation; its key.
    int WstawPustyRekord(TAppMapa *wartosci, TAppMapa *params) override;
    int Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *owner) override;
    // Deletes the waybill when the view's STATUS2 is "1"; otherwise says why and answers 0.
    int Usun(const QString &pk, TAppMapa *params) override;
    void ZmienDbTech(TvynDbTech *dbt) override;
    int Wstaw(TAppMapa *wartosci, const TWstawienie &wstawienie) override;

    // The save `zapis` (its key) under the lock of kind `rodzaj`, then, when `numeruj`, the number of
    // the saved waybill; in the caller's transaction, or in one of the object's own. The key; -110
    // (told) when the kind stays locked, the numbering's refusal (told), or the save's result.
    int ZapiszNumerowany(const QString &rodzaj, bool numeruj, const std::function<int()> &zapis);
    // The key of the waybills' kind "LPR"; 0 when missing.
    static int RodzajListu();

    // The documents (DEWID) or document items (DPZID), one key a line, loaded onto the new waybill
    // PI_LPE_ID as units by the database; 0 when every line was loaded, the first failure otherwise,
    // -1 without the waybill, -201 (an item: -208) for a waybill no longer new.
    int DewToLpp(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    int DpzToLpp(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    // The serial-numbered units of _@PK_LIST not planned for transport yet loaded onto waybill `id` (0:
    // a new one, added first) through the loaded items' logic, in a transaction of its own committed
    // only when a unit was loaded (told either way); the waybill's key, 0 (nothing planned, no waybill
    // or an empty list), or -208 (told) for a waybill on the road or returned.
    int Planuj(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    // The free items of production order ZPR_ID planned onto waybill `id` (0: a new one, added first)
    // as delivery-list lines by the database, in a transaction of its own committed only when a
    // product was planned (told either way); the waybill's key, 0, the database's refusal, or -105
    // silently for an unknown order.
    int PlanujZProdukcji(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    // One delivery-list line of waybill ID_LPR (its STATUS2 must be 1, else told and 0): from stock
    // (product ID_PRD, 1 piece, the undetermined contractor, its batch when it needs one: 0 when that
    // choice is cancelled) or, with RODZAJ_PLANOWANIA "1", from document item ID_DPZ (its rest, its
    // document's contractor and address; production item ID_ZPRPZ with ILOSC_ZAPLANOWANA when that does
    // not exceed the rest). The line saved, then its form: a cancelled form deletes it (the delete's
    // result); otherwise the form's result, or the save's failure (no form).
    int PlanujStany(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    // Order item ID_NSR planned as a line of waybill ID_LPR from the document item of the same order
    // (none: 0, nothing planned), with the item's production item and planned quantity.
    int PlanujZsz(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    // The batch in stock a line of product `prd` takes: for a product reserved by batch
    // (REZERWACJA_PARTII 2) the one chosen from its batches in the warehouse the stock-level list
    // keeps (0 cancelled); -1 for any other product or an unknown one.
    int SprawdzCzySaPartie(const QString &prd, QWidget *owner);

    // The departure: the vehicle free, no stocktaking in the loading warehouse, the dates from the
    // dialog, then the database's departure; the waybill's key, 0, the dialog's or the database's
    // result.
    int Wyjazd(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    // The return (status 2) or its correction (status 3) from the dialog: the dialog's result, the
    // update's failure, -1 without the waybill, -2 in another status.
    int Powrot(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    // The issue documents of the load-list lines not issued yet (the database's issue): after the
    // question, for a transfer ("MM-" in PI_DKM_ID) into the warehouse chosen; the database's result, or 0.
    int WydaniaZListu(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    // False while another waybill of the vehicle is not returned and the vehicle is on the road.
    bool SprawdzDostepnoscSamochodu(const TAppMapa &list);

private:
    int wstawNowy(TAppMapa &wartosci);
    int naListe(TAppMapa *params, const char *lista, int procedura, const char *klucz, bool pozycje);
    int numeruj(int id);
    // The edit right on the waybill a planning run writes to (a new one: 1).
    int prawoPlanowania(int id);
    // The waybill a planning run writes to: `id`, or for 0 a new one added first.
    int listDoPlanowania(int id, QWidget *owner, TvynDbTech *dbt);
};
