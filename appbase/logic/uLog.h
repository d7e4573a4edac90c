// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TLog: the base of every module's business-logic class. One object per entity identifier, made by
// the module's registration and stored in AppIF->Logs at the identifier's number, where lists, edit
// forms and other modules find it. It binds the identifier to its table record and gives the
// generic behaviour: save with validation, new key, change history; delete with protection of
// system rows, confirmation and attachment clean-up; the edit form to add, edit or clone; and a
// transaction of its own.
//
// A module's logic class overrides what its entity needs and publishes further operations in the
// numbered slots, which the registration and every caller name (modules/slots/):
//
//     class LogMsz : public TLog {
//     public:
//         LogMsz() : TLog(IDX("MI_MSZ")) { UstawOperacje(sloty::msz::kPrzypisz, &LogMsz::Przypisz); }
//         QString NewPKValue() override { return AppLog::GenId(QStringLiteral("P_MSZ_ID")); }
//         QString ListaBledow(int kod, const QString &) override { return kod == -1001 ? "..." : QString(); }
//         int SprawdzPoprawnosc(const QString &pk, TAppMapa *w, QString &pole, bool edycja, bool usuwanie) override;
//     private:
//         int Przypisz(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
//     };
//     AppIF->Logs.InsOvr(IDX("MI_MSZ"), new LogMsz);               // the registration
//     TLog::OperacjaObiektu(n, sloty::msz::kPrzypisz, &params, this, id, &wynik);   // another module
//
// Multi-step work in one transaction:
//     TvynDbTechIBC *t = AppDM->NewDbT<TvynDbTechIBC>(false);
//     log->Transakcja(true, false, t);  ... log->Zapisz(...) ...  log->Transakcja(false, ok, t);
//     AppDM->DeleteDbT(t);

#include "pkgAppBase_export.h"
#include "uOdpowiedzi.h"
#include "vynKmn.h"

#include <QString>
#include <QStringList>
#include <array>
#include <functional>
#include <map>
#include <optional>

class QWidget;
class TvynDbTech;
class TvynTable;
class TvynView;

using TAppMapa = std::map<QString, QString>;

// One published operation: parameter map, owner component, record id, result map; an int result.
using TLogOperation = std::function<int(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik)>;

class PKGAPPBASE_EXPORT TLog
{
public:
    static constexpr int iLICZBA_OPERACJI = 30;
    // Keys sent in one delete or update statement.
    static constexpr int iPACZKA_USUWANIA = 500;
    // Zapisz of a noted record refuses (after showing why): a saved column changed by another user
    // since the record was noted; the row held by another user's unfinished work.
    static constexpr int iREKORD_ZMIENIONY = odpowiedz::kRekordZmieniony;
    static constexpr int iREKORD_ZABLOKOWANY = odpowiedz::kRekordZablokowany;
    static const QString RekordZmieniony;
    // A user's delete of a built-in row (SYSTEMOWY 1) is refused with this text (TekstSystemowego).
    static const QString RekordSystemowy;

    // The commands a right guards, and the rights of an entity: the code each command needs and the
    // code of the refusal, whose text is ListaBledow's (BrakUprawnien when it has none). A command
    // whose code is empty is refused to everyone; one that needs no right says so with BezPrawa.
    enum class Polecenie { Dodaj, Edytuj, Usun, Zatwierdz, Brudnopis };
    struct TPrawa
    {
        QString dodaj, edytuj, usun;
        int kod = 0;
    };
    static const QString BrakUprawnien;
    static const QString BezPrawa;

    // What a published operation asks before it runs, given at its registration so that no slot goes
    // without a decision: TylkoOdczyt writes nothing; BezPrawa writes and needs no right on purpose;
    // PrawoWSlocie asks in its own body (the right follows what it is given); a command asks that
    // command's right on record id (a new record for id 0 or less); a code asks that code.
    struct TPrawoOperacji
    {
        enum class Rodzaj { Nieustalone, Odczyt, BezPrawa, WSlocie, Polecenie, Kod };
        Rodzaj rodzaj = Rodzaj::Nieustalone;
        Polecenie polecenie = Polecenie::Edytuj;
        QString kod;
        TPrawoOperacji() = default;
        TPrawoOperacji(Polecenie p) : rodzaj(Rodzaj::Polecenie), polecenie(p) {}
        TPrawoOperacji(const QString &k) : rodzaj(k == BezPrawa ? Rodzaj::BezPrawa : Rodzaj::Kod), kod(k) {}
        explicit TPrawoOperacji(Rodzaj r) : rodzaj(r) {}
        // Whether the operation writes (a right or a written "none" decided for it).
        bool Zapisuje() const { return rodzaj != Rodzaj::Odczyt && rodzaj != Rodzaj::Nieustalone; }
    };
    static const TPrawoOperacji TylkoOdczyt;
    static const TPrawoOperacji PrawoWSlocie;

    // Binds the object to the identifier number and its table record (none for a negative number or
    // MI_MAIN; a number without a record shows "Nie znaleziono obiektu sql [ n ] dla obiektu logiki!").
    explicit TLog(int identyfikator);
    virtual ~TLog();
    TLog(const TLog &) = delete;
    TLog &operator=(const TLog &) = delete;

    // ---- Virtual operations, in this order ----

    // A new key for an insert; empty here.
    virtual QString NewPKValue();
    virtual void Services();
    // Writes the same values into every record of the key list (required check with `sprawdzaj`)
    // after the edit right of the first record (the rows of one list),
    // all in one transaction and in statements of iPACZKA_USUWANIA keys: the update's result (the
    // first failure, nothing written then); -107 for no values; -1 without a table or for a key that
    // is no integer.
    virtual int ZapiszWiele(const QString &pkList, TAppMapa *wartosci, bool sprawdzaj);
    // The text of one of the class's negative codes; empty here.
    virtual QString ListaBledow(int kod, const QString &szczegoly);
    // Positive accepts; 0 or a negative code refuses. 1 here.
    virtual int SprawdzPoprawnosc(const QString &pk, TAppMapa *wartosci, QString &pole, bool edycja, bool usuwanie);
    // Stores a new record from the values and returns its key; 0 (not supported) here.
    virtual int WstawPustyRekord(TAppMapa *params, TAppMapa *wartosci);
    // The module's edit form to add, to edit record id, to edit several records (refused here with
    // the text of -108, result 0) or to add a copy of record id; what the form returns.
    virtual int Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *owner);
    virtual int Edytuj(int id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner);
    virtual int EdytujWiele(TAppMapa *params, TAppMapa *wartosci, QWidget *owner);
    virtual int Klonuj(int id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner);
    // Deletes one record by key (1; -1, -104, -105).
    virtual int Usun(const QString &pk, TAppMapa *params);
    // Deletes the records of the key list after the question (unless "_@DONT_ASK" is not "0"), all in
    // one transaction and in statements of iPACZKA_USUWANIA keys. System rows (SYSTEMOWY = 1) are left
    // out; when the user asked (no "_@DONT_ASK"), TekstSystemowego says so once: at once, without the
    // question, for a list of system rows only, else after the others went. 1, with one history row
    // "Usunieto <n> czynnosci" for the n records deleted; 0 for an empty list, "Nie" or nothing to
    // delete; the first failure otherwise (nothing deleted then).
    virtual int UsunWiele(const QString &pkList, TAppMapa *params);
    // Why a built-in row of the object is not deleted, shown when a user asks: RekordSystemowy here;
    // an object whose built-in rows the user can otherwise set aside says how.
    virtual QString TekstSystemowego() const;
    // Moves the objects the class works with onto the back-end (the table record here); derived
    // classes moving further objects call this one too.
    virtual void ZmienDbTech(TvynDbTech *dbt);
    // The insert of Zapisz: `klucz` is the new record's key, `wiersz` writes the row (its new key, or
    // the refusal), `historia` the history row of the new key. A derived class makes them one unit with work of its own around
    // and between them (a number the database gives the new record under a lock, in one transaction
    // with the row); nothing more here: the row, then its history row when written.
    struct TWstawienie
    {
        QString klucz;
        std::function<int()> wiersz;
        std::function<void(int klucz)> historia;
    };
    virtual int Wstaw(TAppMapa *wartosci, const TWstawienie &wstawienie);
    // True for an object whose new record meets rows another workstation may hold (a kind's
    // numbering): Zapisz then makes the insert as attempts that wait for no lock, with the wait window
    // (WTransakcjiCzekajacNaBlokady), while its Wstaw answers iREKORD_ZABLOKOWANY untold
    // (WProbaZapisu); the refusal is told once after the last attempt, in the lock text.
    virtual bool ZapisCzekaNaBlokady() const { return false; }
    bool WProbaZapisu() const { return m_probaZapisu; }
    // The right the command needs on record pk ("0" or empty: a new record, described by the values):
    // the object's rights here (none for approval and return to draft); an object whose rights follow
    // the record overrides it.
    virtual QString KodPrawa(Polecenie polecenie, const QString &pk, const TAppMapa *wartosci) const;
    // Whether record id, shown to the user by a list, is his to read but not to change: the list's
    // "Edytuj" then opens it by Podglad. Here when the edit right is missing (BrakPrawaEdycji) and a
    // right of its branch (LogCommon::GalazPrawa) is held, the area that shows the record; a user
    // without any is refused. An object whose records the list's readers may not see in full (users)
    // answers false.
    virtual bool TylkoDoPodgladu(int id) const;
    // Shows record id in its edit form read-only ("_@PODGLAD"): no right asked, nothing saved. The
    // object's own form here; an object showing its records in another form overrides it.
    virtual int Podglad(int id, TAppMapa *params, QWidget *owner);

    // ---- Non-virtual operations ----

    // 1 when the logged-in user holds the right KodPrawa names (LogCommon::Uprawnienie); otherwise the
    // refusal is shown and its code returned. Dodaj, Edytuj, Klonuj, Usun, UsunRekord and UsunWiele of
    // this class ask it first (Klonuj as Dodaj), before any form or write; a class overriding them asks
    // it itself.
    int Prawo(Polecenie polecenie, const QString &pk = QString(), const TAppMapa *wartosci = nullptr);
    // Whether record id asks a right to be edited (KodPrawa) that the user lacks.
    bool BrakPrawaEdycji(int id) const;
    // The same without a message: whether the command is allowed (for enabling a button).
    bool MaPrawo(Polecenie polecenie, const QString &pk = QString(), const TAppMapa *wartosci = nullptr) const;

    // Shows ListaBledow(kod, szczegoly) in the message window (when there is a text); returns kod.
    int Blad(int kod, const QString &szczegoly, vynKmn::KmnTyp typ = vynKmn::kmnBlad);
    // Saves one record: inserts (pk "0" asks NewPKValue for a key) or updates record pk, after the
    // add or edit right (Prawo) and SprawdzPoprawnosc when `waliduj`; `sprawdzaj` turns on the required and unique checks, after
    // which `pole` names the failing column. Writes a history row listing the changed fields.
    // The record's key, or the refusing code; -1 (and an ERROR line) when code of the derived class
    // throws.
    int Zapisz(bool edycja, const QString &pk, QString &pole, TAppMapa *wartosci, bool waliduj, bool sprawdzaj);
    // Fields of stored record pk edited in place (a grid's cell): the edit right first, then Zapisz
    // with validation and the table's checks; a refusal of the table layer is shown naming the
    // field, as the edit form shows it. The record's key when written, else the refusing code.
    int ZapiszPola(const QString &pk, TAppMapa &wartosci);
    // Deletes one record as a list asks for it: a system row is refused (0), TekstSystemowego shown
    // unless "_@DONT_ASK" is not "0" (a caller deleting on its own); SprawdzPoprawnosc, the question,
    // Usun, then the record's attachments and a history row. -1 (and an ERROR line) when code of the
    // derived class throws.
    int UsunRekord(const QString &pk, TAppMapa *params);
    // start: moves the object onto dbt and starts a transaction there. Otherwise commits (or rolls
    // back) on dbt and moves the object back to DbT. The back-end's result (1, or -1).
    int Transakcja(bool start, bool zatwierdz, TvynDbTech *dbt);
    // Deletes the attachments (versions, their bytes, headers) of a record of the identifier: 1 when
    // there were none or all went; the first failure otherwise.
    int UsunZalaczniki(const QString &idRekordu, const QString &identyfikator);
    // The edit form notes the record as it read it, and forgets it when it closes. While noted, Zapisz
    // of the record locks the row (SELECT ... WITH LOCK, in the transaction of the update) and
    // refuses when a column it saves holds neither the noted nor the new value: another user changed
    // it meanwhile (iREKORD_ZMIENIONY with RekordZmieniony); a row locked by another user gets the
    // lock text (iREKORD_ZABLOKOWANY). A successful save notes the record as saved.
    void ZapamietajRekord(const QString &pk);
    void ZapomnijRekord(const QString &pk);
    // A column the save itself changed in the database before its update (a procedure its validation
    // ran, in the save's transaction): noted as read, so that the version check does not take it
    // for another user's change. Nothing when the record is not noted.
    void ZapamietajPole(const QString &pk, const QString &kolumna, const QString &wartosc);
    // Writes one HISTORIA row from "KOD", "OPIS", "ZMIANY" and "_@MI" of the values; the insert's result,
    // 0 for null values. Status: 0 added, 1 changed, 2 deleted, further codes of the modules.
    int DodajHistorie(const TAppMapa *wartosci, int status, TvynTable *tabela, int idRekordu);
    // Whether a saved row of the identifier's table gets a name in its history (a column that names
    // it, the record it belongs to, or the one record of its kind).
    static bool NazwaWHistorii(int identyfikator);
    // Opens the history list of record idRekordu of this object's identifier.
    void PokazHistorieRekordu(int idRekordu, QWidget *owner);

    // ---- Published operations ----

    // Runs slot k after its right (refused: the rights message and the refusal's code, the slot not
    // run): its result; -1 for an empty slot or a number outside 0..29.
    int Operacja(int k, TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik) const;
    bool MaOperacje(int k) const;
    // The decision slot k was registered with, and the code its registration asks on record id
    // ("-" for none; empty: refused to everyone, and for TylkoOdczyt, PrawoWSlocie).
    const TPrawoOperacji &PrawoOperacji(int k) const;
    QString KodOperacji(int k, int id, const TAppMapa *params) const;
    // Whether the logged-in user may run slot k on record id (true for a slot asking in its body).
    bool MaPrawoOperacji(int k, int id, const TAppMapa *params) const;
    // Runs slot k of the logic object of another module (registered at identyfikator) as Operacja
    // does: -1 with a WARN line naming the object when no module registered it (the result map then
    // stays as given), the slot's result otherwise. Plug-ins reach each other's logic only so.
    static int OperacjaObiektu(int identyfikator, int k, TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik);
    // The variant hook: slot iWARIANTY of the logic object registered at identyfikator, called with the
    // parameters, the owner and id 0; the where-text it returns under "WHERE" restricts the rows a
    // picker of that dictionary offers. Empty (every row) when no module registered the object.
    static constexpr int iWARIANTY = 0;
    // The slot a list's move buttons run on its current row (PI_DELTA places): a logic ordering its
    // rows registers its ZmienLp there.
    static constexpr int iZMIEN_LP = 0;
    static QString Warianty(int identyfikator, QWidget *owner, TAppMapa params = {});

    int Identyfikator() const { return m_identyfikator; }
    TvynTable *Tabela() const { return m_tabela; }

protected:
    // Sets the rights (once, in the derived constructor); the second form one code for all three
    // commands.
    void UstawPrawa(TPrawa prawa) { m_prawa = std::move(prawa); }
    void UstawPrawa(const QString &kod, int blad = 0) { m_prawa = {kod, kod, kod, blad}; }
    // Fills slot k (once, in the derived constructor) with the right it asks; a slot registered
    // without one is undecided, which the whole-program rights test refuses.
    void UstawOperacje(int k, TLogOperation operacja, TPrawoOperacji prawo);
    void UstawOperacje(int k, TLogOperation operacja);
    template <class T>
    void UstawOperacje(int k, int (T::*metoda)(TAppMapa *, QWidget *, int, TAppMapa *), TPrawoOperacji prawo)
    {
        T *obiekt = static_cast<T *>(this);
        UstawOperacje(
            k,
            [obiekt, metoda](TAppMapa *p, QWidget *o, int id, TAppMapa *w) { return (obiekt->*metoda)(p, o, id, w); },
            std::move(prawo));
    }
    template <class T>
    void UstawOperacje(int k, int (T::*metoda)(TAppMapa *, QWidget *, int, TAppMapa *))
    {
        UstawOperacje(k, metoda, TPrawoOperacji());
    }

private:
    // Shows the object's refusal of right `kod` (ListaBledow's text of its code, BrakUprawnien
    // without one), notes the right refused in the log and returns the refusal's code.
    int odmowPrawa(const QString &kod);
    int otworzEdycje(bool edycja, const QString &id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner);
    bool zapytaj(const TAppMapa *params, const QString &pytanie) const;
    // Whether the user asked for the delete: no "_@DONT_ASK" other than "0" in the parameters.
    static bool odUzytkownika(const TAppMapa *params);
    // Tells a user who asked that built-in rows are not deleted; 0.
    int odmowSystemowego(const TAppMapa *params) const;
    // The stored values of the saved columns (and KOD) of record pk, before an update.
    TAppMapa zapisaneWartosci(const QString &pk, const TAppMapa &wartosci) const;
    // "caption=value; " for each changed (update) or non-empty (insert) value, in key order.
    QString tekstZmian(const TAppMapa &wartosci, const TAppMapa *zapisane) const;
    // Keys of the list whose rows are system rows; nullopt when they cannot be read.
    std::optional<QStringList> kluczeSystemowe(const QStringList &klucze) const;
    int usunPaczkami(const QStringList &klucze);
    // The insert or update of Zapisz with its history row.
    int zapiszRekord(bool edycja, const QString &klucz, QString &pole, TAppMapa *wartosci, bool sprawdzaj);
    // The insert of a new record as ZapisCzekaNaBlokady describes it.
    int wstawCzekajacNaBlokady(const QString &klucz, QString &pole, TAppMapa *wartosci, bool sprawdzaj);
    int historiaZapisu(bool edycja, int klucz, TAppMapa *wartosci, const TAppMapa &zapisane);
    // Positive when no saved column of the noted record changed under the locked row; the refusal
    // (shown) otherwise.
    int sprawdzWersje(const QString &klucz, const TAppMapa &odczytane, const TAppMapa &wartosci) const;
    // The work inside the caller's transaction, or in one of the object's own when the object works
    // on the default back-end: committed when positive.
    int wJednejTransakcji(const std::function<int()> &praca);

    int m_identyfikator;
    TvynTable *m_tabela = nullptr;
    std::array<TLogOperation, iLICZBA_OPERACJI> m_operacje;
    std::array<TPrawoOperacji, iLICZBA_OPERACJI> m_prawaOperacji;
    std::map<QString, TAppMapa> m_odczytane;   // noted records by key
    bool m_probaZapisu = false;                // inside an attempt of a lock-waiting insert
    TPrawa m_prawa;
};
