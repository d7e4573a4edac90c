// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// LogDew: the logic of the document register (MI_DEW, headers of DOKUMENTY_EWIDENCJA), one object
// per process. It validates headers before a save (the outside document number a kind asks for, the
// series of subscriptions), numbers every new header through the database in the save's transaction,
// writes the edit marker, moves the objects of multi-step document work onto a dedicated back-end
// and publishes the document operations in its slots, which every caller names (uDocSloty.h):
//     TLog *dokumenty = AppIF->Logs.Val(IDX("MI_DEW"));
//     dokumenty->Operacja(sloty::dew::kWyborKontrahenta, &params, owner, 0, &wynik);
// It registers the named functions "Mgz_Dostawy_Historia", "Prd_Kod_U_Dostawcy" and
// "Dew_Dokument_Wewnetrzny" (a name already registered keeps its earlier function).
//
// A new header is numbered as one unit on the back-end the object works on: the kind's row is locked
// (LogCommon::ZablokujNumeracje), the header inserted and, when the values carry neither NUMER nor
// KOD, numbered by P_DEW_NUMERUJ; then its history row. Outside a TLog::Transakcja the unit is a
// transaction of its own, committed at its end; inside one the caller commits or rolls back (which
// frees the number).

#include "FbError.h"
#include "uDocSloty.h"
#include "uLog.h"

#include <QVariant>
#include <optional>

class TvynParametry;

class LogDew : public TLog
{
public:
    // Refusals of the object.
    static constexpr int iBRAK_DOKUMENTU_OBCEGO = -201;
    static constexpr int iDOKUMENT_OBCY_POWTORZONY = -203;
    static constexpr int iBRAK_PARAMETROW = -234;
    // The refusal of a new header whose kind's numbering another transaction holds past the lock's one wait.
    static constexpr int iNUMERACJA_ZAJETA = odpowiedz::kRekordZablokowany;

    LogDew();
    ~LogDew() override;

    // ---- virtual operations ----
    QString NewPKValue() override;
    // -110 (a row another transaction holds) reads as the lock conflict the program shows elsewhere.
    QString ListaBledow(int kod, const QString &tekst) override;
    // A document procedure run as AppLog::Procedura runs it, its refusal told there once.
    static int Procedura(int numer, TAppMapa we, TAppMapa *wy = nullptr, TvynDbTech *dbt = nullptr);
    // 1 lets the save go on; -201, -203 (shown, `pole` = DOKUMENT_KOD) or 0 when a question was
    // answered "Nie". Never writes.
    int SprawdzPoprawnosc(const QString &pk, TAppMapa *wartosci, QString &pole, bool edycja, bool usuwanie) override;
    // The objects of multi-step document work, in their order; a record the dictionary does not hold
    // is passed over.
    void ZmienDbTech(TvynDbTech *dbt) override;
    // The numbered insert of a header (see the top of the file): the new key; the insert's refusal;
    // -1 after the lock-conflict text or the numbering's refusal, with nothing written.
    int Wstaw(TAppMapa *wartosci, const TWstawienie &wstawienie) override;
    // A new header waits for its kind's numbering held elsewhere with the wait window.
    bool ZapisCzekaNaBlokady() const override { return true; }
    // A new document (entry/uLogDewWprowadzanie.cpp): the kind choice, the contractor, the header form
    // (or the numbered save with TYLKO_POZYCJE "1"), the line list, then draft or approval; the new
    // key, or 0 with nothing left behind. params gets __BRUDNOPIS "1" when it ends as a draft.
    int Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *owner) override;
    // The edit of document id: the refusals and questions by status and kind (a negative code, 0),
    // then header and lines inside the edit bracket (EDYCJA 1, P_DEW_EDYTUJ, P_DEW_EDYCJA_ZAKONCZ);
    // id when accepted, 0 when stopped or failed.
    int Edytuj(int id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner) override;
    // A stored document whose edit right the user lacks: a list showing it opens it read-only.
    // Document id in the shared document form read-only, its lines in the "Pozycje" tab.
    int Podglad(int id, TAppMapa *params, QWidget *owner) override;
    // The copy of document id made by P_DEW_KLONUJ, edited in its header form, in a transaction of
    // its own committed only when the form confirms (lifecycle/uLogDewCykl.cpp): the copy's key; 0
    // or less with nothing left behind (the procedure's own refusal when it made none).
    int Klonuj(int id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner) override;
    // The deletion of document pk after its checks and questions; an approved one goes back to draft
    // and is deleted as one unit. P_DEW_USUN's result; 0 when stopped; -220 without the right. The
    // warehouse issue of a sale document may follow as a deletion of its own.
    int Usun(const QString &pk, TAppMapa *params) override;
    // The right of the document's kind (LogPrawaDokumentow): pk's kind, or for a new document the
    // kind "FK_DKM" of the values names; the edit marker alone (EDYCJA) asks the edit or the add right.
    QString KodPrawa(Polecenie polecenie, const QString &pk, const TAppMapa *wartosci) const override;

    // ---- the numbering of a new header ----
    // In dbt's transaction (started and ended by the caller): locks the kind of the values' FK_DKM,
    // runs `wstaw` (the insert of the values as record `klucz`; the new key) and, for values without
    // NUMER and KOD, P_DEW_NUMERUJ on the new header, which meanwhile carries the provisional KOD
    // "#" + klucz (the values get it for the insert only). The new key; the insert's result when it
    // gave none; iNUMERACJA_ZAJETA when the kind stays locked by another transaction; the procedure's
    // refusal (-110, -911; -1 when it could not run). Shows nothing itself, so a second connection
    // may run it from another thread.
    static int NumerujNowy(TvynDbTech *dbt, const QString &klucz, TAppMapa &wartosci,
                           const std::function<int()> &wstaw);
    // Whether the values leave the number to the database (neither NUMER nor KOD given).
    static bool NumeracjaAutomatyczna(const TAppMapa &wartosci);

    // ---- operations ----
    // Writes EDYCJA = wartosc into header id through Zapisz (history included, without validation or
    // table checks): the key, or 0 or below when not saved.
    int UstawZnacznikEdycji(int id, int wartosc);
    // Slot 2: the contractor (and delivery address) of a document about to be issued, written into
    // params: 1 the document may be issued, 0 no kind given or its group gone, -1 no contractor chosen.
    int WyborKontrahenta(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    // Slot 0 (approval/uLogDewZatwierdz.cpp): approves draft id: the checks (-105 no row, -205, -208,
    // -204 shown), the zero-price questions, the loyalty step and the approval dialog (0 on "Nie" or
    // cancel) of groups 0 and 1, then the header update and P_DEW_1TO2 as one unit (in a transaction
    // of its own, or the caller's inside TLog::Transakcja), then the follow-up by kind. The
    // procedure's result; params holds only PI_DEW_ID and PI_DATA_ZATWIERDZENIA ("_@NULL") after.
    int ZatwierdzDokument(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    // The header columns written on approval from the dialog's values.
    static TAppMapa NaglowekZatwierdzenia(const TAppMapa &wartosci);
    // Slots 15 to 20 (entry/uLogDewPoZatwierdzeniu.cpp): the print dialog and packaging document of
    // an approved document; the loyalty card dialog (results ID, NALICZ, UZYJ); the print by
    // locations (always id); the packaging issue and receipt documents of a WZ and a PZ; the
    // packaging list of a document (the window's 1 or 2, else 0).
    int AkcjaPoZatwierdzeniu(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    int PobierzNumerKlj(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    int DrukujLokalizacje(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    int DokumentWKA(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    int DokumentPKA(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    int OpakowaniaPlanuj(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    // Slot 10: approved document id back to draft after its checks and questions (params: the keys
    // _NO_QUESTION, _NO_HISTORY, DELETE, NIE_SPRAWDZAJ_POWIAZAN, "0" by default): id; -232, -231 or
    // -220 shown; 0 for other refusals and "Nie"; P_DEW_2TO1's refusal. Joins the caller's
    // transaction inside TLog::Transakcja, otherwise writes in one of its own.
    int Brudnopis(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    // Slot 11: the open draft of kind _FK_DKM the cashier logged in here left (same cashier, user,
    // STATUS 1); 0 when none, no query for a user who is no cashier.
    int DokumentKasjeraWBrudnospisie(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    // Slot 5 (printing/uLogDewDruk.cpp): prints or exports document id with the print its kind
    // chooses, after the draft, printed and duplicate steps; the print-after-approval dialog for
    // outgoing trade documents with DIALOG 1. -1 for id below 1 or a declined new e-mail; 0 when
    // stopped or no print fits; the print's result, or the printed mark's save.
    int DrukujDokument(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    // Slot 12: document _ID_DEW printed into a PDF of a private folder, handed to the e-mail of
    // MI_EML with the contact persons flagged for the kind's group; WYSLANY 1 when that confirms.
    // The e-mail's result; -1 for no document or a failed print. The file never outlives the call.
    int WyslijDokument(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    // Slot 13: a sale document of a chosen kind made from receipt id and filled by
    // P_DEW_PZ_DOKUMENT_SPRZEDAZY: its key; -220 without the rights; 0 when stopped; the
    // procedure's refusal (-1 when it is missing) with the new document deleted again.
    int PrzyjecieNaDokumentSprzedazy(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);

    // The document a kitting (link 15) or de-kitting (link 20) linked to the document of the row (ID,
    // DKM_KIERUNEK "1" or "-1"): above 0 found (kod = its KOD), 0 or less not; rodzaj = the link's
    // kind, empty when none. Another direction reads nothing.
    int DokumentyKompletacjaDekompletacja(QString &kod, QString &rodzaj, const TAppMapa &dokument);
    // The kind for a new document of params's GRUPA and KIERUNEK: the only one without asking, the
    // choice from the kinds list (positioned on DKM_ID) for several; 0 for none or no choice.
    int WybierzTypDokumentu(TAppMapa *params, QWidget *owner);

    // Slot 6 (corrections/uLogDewKorekta.cpp): the correction of kind PI_RODZAJ_KOREKTY ("1" to "4")
    // of document id made by P_DEW_KOREKTA, edited, and completed by what its kind needs (the
    // quantity correction of a trade document found by link 8, the approval of an advance invoice's
    // correction, the internal invoice's correction, the return after quality control). The key of
    // the correction kept; 0 when refused, cancelled or undone (a correction whose deletion fails is
    // kept and returned); P_DEW_KOREKTA's own refusal.
    int Korekta(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    // Slot 21 (purchase/uLogDewZakup.cpp): a purchase invoice from approved receipt id or a receipt
    // from approved purchase invoice id (DODAJ_DO_ISTNIEJACEGO_DOKUMENTU "1": the source added to an
    // existing draft chosen from a list), in a transaction of its own committed only when the lines
    // went over. The target's key; 0 or less when a choice or the form was given up; -1, -220,
    // -228, -229, -230, -233, -237 (shown) or the transfer's refusal, with nothing left.
    int FakturaZakupu(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    // Slot 22: a new purchase invoice to which the user attaches receipts one after another: its key
    // when one at least went over; 0, with the header deleted again, otherwise.
    int FakturaZakupuZWieluPrzyjec(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    // Slots 23-25 (collector/uLogDewKolektor.cpp): the collector's free receipts, free issues and
    // transfers of warehouse FK_MGZ (the current one when absent) imported quietly, then made into
    // documents by their procedure. Receipts: in a transaction of their own, 1 when made, the
    // procedure's refusal, or the import's result with "Brak operacji na tym magazynie." when
    // nothing is staged. Issues: 1 when made, the refusal, 0 when nothing is staged. Transfers: the
    // procedure's result, run whatever was staged. A receipt made also puts its key under "ID" of
    // the result map, for the caller to show it.
    int DowolnePrzyjecieKolektor(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    int DowolneWydanieKolektor(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    int PrzesuniecieMiedzymagazynoweKolektor(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    // Slot 26 (collector/uLogDewSurowce.cpp): the raw materials of the production-order items of
    // ID_ZPRPZ_LST issued from warehouse MGZ_ID (0 when absent or no number) by
    // P_ZPRPZ_WYDAJ_SUROWCE, for an employee chosen from a list (0 when none), once more for the
    // available quantities when the user agrees after -1621. The procedure's result (the number
    // of documents made); -238 (shown) when the reservations cover the whole demand; -1 after the
    // message when the list is missing, -1 with an ERROR line when it is no list of keys.
    int WydajSurowce(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    // Slot 27: the same for the items of the production orders of ID_ZPR_LST, chosen from the
    // orders list when absent: WydajSurowce's result; 0 when the orders have no items; -1 when none
    // is given or chosen, or (ERROR line) the list is no list of keys. While the procedure's body
    // is not in the database both answer -1 with a log line after their checks, before any window.
    int WydajSurowceZpr(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);

    // ---- documents made from documents, sale side (sales/uLogDewSprzedaz.cpp) ----
    // A new header of the values saved by the document edit form (MI_DEW, the parameters handed on)
    // and made a draft in the logic's transaction, as one entered by hand is, so that it may be
    // edited and approved: its key; the form's result when not saved, the refusal otherwise.
    int NowySzkic(TAppMapa &params, TAppMapa &wartosci, QWidget *owner) const;
    // Slot 1: the sale document of approved issue ("WZ") id: a new one of a kind chosen from the
    // list (its header form preset from the issue) or, with DODAJ_DO_ISTNIEJACEGO_DOKUMENTU 1, a
    // draft chosen from the sale documents; in a transaction of its own the issue's lines go over
    // (P_DPW_DOKUMENT_SPRZEDAZY), the item review is shown through the transaction and link 1 is
    // written; committed only when all of it was done, then approved when the review said so. The
    // sale document's key; -1 (no row or kind), -211, -215 shown; 0 on "Nie" to the zero-price
    // question or no kind; the choice's, the form's or the procedure's value otherwise, with
    // nothing left. -1 with a log line, before any window, while the database holds no such
    // procedure.
    int DokumentSprzedazy(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    // Slot 3: an issue or sale document of customer order id (ID_DKM, else the kind chosen from
    // the list positioned on "WZ", or "FA" for DKM_GRUPA other than "0"), its header form preset
    // from the order and saved as a draft, and the order's reserved goods put on it
    // (P_DPZ_WYDANIE_Z_ZAMOWIENIA); a sale document's lines then shown for the user to keep it a
    // draft or approve it (the print choices after). In a transaction of its own committed only
    // when all of it was done. The order's id then; -105 no order; 0 for another warehouse's order
    // or one without reservations (both shown), no kind, the form or the lines left;
    // P_DEW_ZO_STATUS's or the lines' refusal otherwise, with nothing left. -1 with a log line,
    // before any window, while the database holds no orders procedures.
    int WydanieZRezerwacji(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    // Slot 4: the purchase-price form (MI_DEWCEN) of approved, unbooked receipt id, then the VAT
    // lines (MI_DVT) of a receipt in the base currency with a VAT-register kind and prices. The
    // form's result; -218 (not approved) or -219 (booked, or unknown) shown.
    int WprowadzCeny(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    // Slot 7: the invoice ("FAP") of sales receipt id for a contractor chosen first, made by
    // P_DEW_PARAGON_DO_FAKTURY and approved in one transaction of its own (a payment the approval
    // takes included), committed only after a positive approval. The invoice's key; the choice's
    // value (no transaction); the procedure's refusal; the approval's value; 0 when the procedure
    // named no invoice. Nothing stays unless the key is returned.
    int Paragon2Faktury(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    // Slot 8: the pro-forma invoice of customer order id (asked first when lines lack
    // reservations), made by P_DEW_FAK_PROFORMA with PI_DEW_ID_ZAM, PI_UZT_ID and those of the
    // caller's keys it declares, its header edited and then approved at once. Its key; 0 on "Nie"
    // or when the unconfirmed pro-forma was deleted again; the deletion's or the procedure's refusal,
    // -1 when the deletion answered nothing and the pro-forma is still there (logged).
    int FakturaProForma(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    // Slot 9: the print (slot 5) of the pro-forma of order id (link 9), made first by slot 8 when it
    // has none. -1 for an id below 1; the pro-forma's key, or slot 8's result (nothing printed).
    int DrukujProFormeZZamowienia(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);

    // ---- kinds, contractors and internal invoices of a document (purchase/uLogDewZakup.cpp) ----
    // KOD of the document's kind; empty when the document or kind is not found.
    QString KodDokumentu(const int &id);
    bool CzyFakturaWewnetrzna(const int &id);
    bool CzyWewnatrzWspolnotoweNabycieTowarow(const int &id);
    // The document's contractor has KRAJ_STATUS 1 (EU).
    bool KontrahentUnijny(const int &id);
    // A link of kind 21 from the document (its internal invoice) exists; the invoice's key, 0 when none.
    bool DokumentPosiadaFaktureWewnetrzna(const int &id);
    int IdFakturaWewnetrzna(const int &id);
    // Whether an internal invoice may be made of the document: approved (else -228 shown), a purchase
    // invoice that is no correction nor internal invoice, of a foreign contractor (else -235 shown).
    bool CzyMozliweWystawienieFakturyWew(const int &id);

    // ---- named functions ----
    // The tree of documents a document ("DOKUMENTY_EWIDENCJA.ID"), a line ("DOKUMENTY_POZYCJE.ID") or a
    // batch ("PARTIE.ID") went through, built by P_DDK_GENERUJ for the login and shown in DI_DDK:
    // true when built.
    QVariant Mgz_Dostawy_Historia(TvynParametry *parametry);
    // KOD_U_DOSTAWCY of the link of product "PRODUKT::ID" and contractor "KONTRAHENT::ID"; "" when none.
    QVariant Prd_Kod_U_Dostawcy(TvynParametry *parametry);
    // The internal invoice ("FWZ") of purchase document "DOKUMENTY_EWIDENCJA.ID": made, its header
    // edited, approved and given the corrections its document already has. The last procedure's
    // result; 0 without a key; -1 when the document does not qualify; -236 when it has one; the
    // edit's result when given up (the invoice deleted again).
    QVariant Dew_Dokument_Wewnetrzny(TvynParametry *parametry);

private:
    // The duplicate step of DrukujDokument: 1 with DATA_DUPLIKATU added, else the result to end with.
    int duplikatDokumentu(TAppMapa &params, QWidget *owner, int id);
    // Renumbers from 1 the lines of the document a pro-forma was made from.
    static void numerujZrodloProFormy(int id);
    struct Zatwierdzenie;
    int przygotujZatwierdzenie(Zatwierdzenie &z, const TAppMapa &params, QWidget *owner, int id);
    void kartaLojalnosciowa(Zatwierdzenie &z, QWidget *owner, int id);
    int dialogZatwierdzenia(Zatwierdzenie &z, const TAppMapa &params, QWidget *owner, int id);
    int zmienStatus(Zatwierdzenie &z, TAppMapa &params, int id);
    // The header's row locked in the approval's transaction: 1, -110 while another holds it, -1.
    int zablokujNaglowek(int id) const;
    // The approval procedure's refusal `wynik` (with no messages): -110 for a row the database
    // found held, else `wynik`, the database's own other refusal in `blad`.
    int odmowaBazy(int wynik, std::optional<vyn::fb::FbError> &blad) const;
    void poZatwierdzeniu(Zatwierdzenie &z, QWidget *owner, int id);

    // The outside-number part of the validation; 1 to go on.
    int sprawdzDokumentObcy(const QString &pk, const TAppMapa &wartosci, const TAppMapa &rodzaj, QString &pole,
                            bool edycja);
    // The subscription-series question of sale kinds; 1 to go on, 0 "Nie".
    int sprawdzSerie(const TAppMapa &wartosci, const TAppMapa &rodzaj) const;
    // The delivery address of the chosen contractor (the last step of WyborKontrahenta).
    void wybierzAdres(TAppMapa *params, const TAppMapa &grupa, int kontrahent, QWidget *owner) const;
    // The history row of a new header, naming the number the database gave it.
    void historiaNumerowanego(int id, bool automatyczna, TAppMapa &wartosci, const TWstawienie &wstawienie);
    // Shows the refusal of a numbered insert.
    static void pokazOdmoweNumeracji(int wynik);
};
