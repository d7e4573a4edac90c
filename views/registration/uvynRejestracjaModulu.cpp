// SPDX-License-Identifier: GPL-3.0-or-later
#include "uvynRejestracjaModulu.h"

#include "Identifiers.h"
#include "uLog.h"
#include "uvynAction.h"
#include "uvynInterface.h"
#include "uvynSystemLog.h"

namespace {

// Turns a module's table of rows into entries of the application's tables and the action registry.
// RejestrujModul walks the rows in order and hands each step to Rejestracja, which looks up the
// number of the row's identifier and stores the matching factory from TKlasyRejestracji under it.
// Factory sets can be merged with the | operator, and a row may wait, postpone its logic step or
// register a second action. A failing step is logged and the next one still runs.
template <class F>
void polacz(F &cel, const F &zrodlo)
{
    if (zrodlo)
        cel = zrodlo;
}

// The lookup answers 0 for a name it does not know; some names' number is 0 itself (MI_BAZ,
// DI_KJK_ZAKONCZ, the first print or free form), and these are registered.
bool nieznany(const QString &nazwa, int n)
{
    // For MI_BAZ the lookup gives 0 and the identifier found also has number 0, so it is known; a
    // misspelt name also gives 0, but nothing is found, so it is unknown.
    if (n != 0)
        return false;
    const vyn::ident::Identifier *id = vyn::ident::find(nazwa.toStdString());
    return !id || id->number != 0;
}

// The array is indexed by the step's value, so its order must match TKrokRejestracji and a new
// step needs an entry here.
const char *nazwaKroku(TKrokRejestracji krok)
{
    static const char *const nazwy[] = {"okno",   "ramka",  "akcja", "edycja",  "logika",
                                        "dialog", "wydruk", "pivot", "freeform"};
    return nazwy[krok];
}

// Carries out single registration steps. It owns neither pointer: the application must not be
// null, which RejestrujModul checks, while a null registry only drops actions and error lines.
class Rejestracja
{
public:
    Rejestracja(TvynInterface *rejestr, TAppInterface *app) : m_rejestr(rejestr), m_app(app) {}

    void Krok(const TWierszRejestracji &w, TKrokRejestracji krok) const
    {
        // The catch surrounds one step, so an exception costs that step and not the rest of the
        // table.
        try {
            wykonaj(w, krok);
        } catch (...) {
            vyn::views::ZapiszWyjatek(QStringLiteral("RejestrujModul"));
        }
    }

private:
    void wykonaj(const TWierszRejestracji &w, TKrokRejestracji krok) const
    {
        const int n = m_app->IConst ? m_app->IConst(w.Nazwa) : 0;
        if (nieznany(w.Nazwa, n)) {
            blad(w, krok, QStringLiteral("nieznany identyfikator"));
            return;
        }
        if (!w.Klasy.Ma(krok)) {
            // A set marked czekaReszta may lack classes without an error line.
            if (!w.Klasy.czekaReszta)
                blad(w, krok, QStringLiteral("brak klasy"));
            return;
        }
        const TKlasyRejestracji &k = w.Klasy;
        switch (krok) {
        case krOkno: m_app->ListWindows.InsOvr(n, k.okno); break;
        // A list frame and a pivot use the same factory member and differ only in the table they
        // go to.
        case krRamka: m_app->ListFrames.InsOvr(n, k.ramka); break;
        case krPivot: m_app->Pivots.InsOvr(n, k.ramka); break;
        case krEdycja: m_app->Edits.InsOvr(n, k.edycja); break;
        case krDialog: m_app->Dialogs.InsOvr(n, k.dialog); break;
        case krWydruk: m_app->Prints.InsOvr(n, k.wydruk); break;
        case krFreeForm: m_app->FreeForms.InsOvr(n, k.wolna); break;
        case krAkcja:
            rejestrujAkcje(k, NazwaAkcjiRamki(w.Nazwa, n));
            drugaAkcja(w);
            break;
        case krLogika: wstawLogike(k, n); break;
        }
    }

    void rejestrujAkcje(const TKlasyRejestracji &k, const QString &nazwa) const
    {
        if (!m_rejestr)
            return;
        std::unique_ptr<TvynAction> akcja = k.akcja();
        // The action passes to the registry only when it is accepted; otherwise the unique_ptr
        // deletes it on return.
        if (m_rejestr->ActReg(nazwa, akcja.get()))
            akcja.release();   // the registry's now; a refused one is dropped
    }

    // Registers the same action factory under a second identifier. The factory runs again, so each
    // name has its own object, and an unknown second name leaves the first registration in place.
    void drugaAkcja(const TWierszRejestracji &w) const
    {
        if (w.DrugaAkcja.isEmpty())
            return;
        const int n = m_app->IConst(w.DrugaAkcja);
        if (nieznany(w.DrugaAkcja, n))
            blad(w, krAkcja, QStringLiteral("nieznany identyfikator ") + w.DrugaAkcja);
        else
            rejestrujAkcje(w.Klasy, NazwaAkcjiRamki(w.DrugaAkcja, n));
    }

    void wstawLogike(const TKlasyRejestracji &k, int n) const
    {
        std::unique_ptr<TLog> logika = k.logika();
        // The table takes ownership only when InsOvr accepts the object; otherwise it is deleted
        // here.
        if (m_app->Logs.InsOvr(n, logika.get()))
            logika.release();   // the table's now
    }

    void blad(const TWierszRejestracji &w, TKrokRejestracji krok, const QString &powod) const
    {
        if (m_rejestr)
            m_rejestr->Log->Error(QStringLiteral("Rejestracja modułu: ") + w.Nazwa + QStringLiteral(" (")
                                  + QLatin1String(nazwaKroku(krok)) + QStringLiteral(") - ") + powod);
    }

    TvynInterface *m_rejestr;
    TAppInterface *m_app;
};

}   // namespace

bool TKlasyRejestracji::Ma(TKrokRejestracji krok) const
{
    switch (krok) {
    case krOkno: return bool(okno);
    case krRamka:
    // Pivots have no factory of their own, so ramka answers for both steps.
    case krPivot: return bool(ramka);
    case krAkcja: return bool(akcja);
    case krEdycja: return bool(edycja);
    case krLogika: return bool(logika);
    case krDialog: return bool(dialog);
    case krWydruk: return bool(wydruk);
    case krFreeForm: return bool(wolna);
    }
    return false;
}

// Merges two sets into a copy. The right side wins where it has a factory, and its empty members
// leave the left side's in place: okno from the left and ramka from the right give a set with
// both.
TKlasyRejestracji TKlasyRejestracji::operator|(const TKlasyRejestracji &inne) const
{
    TKlasyRejestracji k = *this;
    polacz(k.okno, inne.okno);
    polacz(k.ramka, inne.ramka);
    polacz(k.akcja, inne.akcja);
    polacz(k.edycja, inne.edycja);
    polacz(k.logika, inne.logika);
    polacz(k.dialog, inne.dialog);
    polacz(k.wydruk, inne.wydruk);
    polacz(k.wolna, inne.wolna);
    // The mark survives from either side, so one CzekaReszta() in a chain covers the whole set.
    k.czekaReszta = czekaReszta || inne.czekaReszta;
    return k;
}

TKlasyRejestracji CzekaReszta()
{
    TKlasyRejestracji k;
    k.czekaReszta = true;
    return k;
}

TWierszRejestracji::TWierszRejestracji(const char *nazwa, std::initializer_list<TKrokRejestracji> kroki,
                                       const char *klasa, const char *klasaEdycji, const char *klasaLogiki,
                                       TKlasyRejestracji klasy)
    : Nazwa(QString::fromLatin1(nazwa)),
      Kroki(kroki),
      Klasa(QString::fromLatin1(klasa)),
      KlasaEdycji(QString::fromLatin1(klasaEdycji)),
      KlasaLogiki(QString::fromLatin1(klasaLogiki)),
      Klasy(std::move(klasy))
{}

// Builds a row with no classes and marks it as waiting, so RejestrujModul skips its steps without
// error lines.
TWierszRejestracji::TWierszRejestracji(const char *nazwa, std::initializer_list<TKrokRejestracji> kroki,
                                       const char *klasa, const char *klasaEdycji, const char *klasaLogiki, TCzeka)
    : TWierszRejestracji(nazwa, kroki, klasa, klasaEdycji, klasaLogiki, TKlasyRejestracji())
{
    Czeka = true;
}

// Takes the row by value and returns the changed copy, so it can wrap a row inside a table's
// initializer. RejestrujModul runs the postponed logic step without looking in Kroki, so use it
// only for rows that have logic.
TWierszRejestracji ZLogikaPoNastepnym(TWierszRejestracji wiersz)
{
    wiersz.LogikaPoNastepnym = true;
    return wiersz;
}

TWierszRejestracji ZDrugaAkcja(TWierszRejestracji wiersz, const char *identyfikator)
{
    wiersz.DrugaAkcja = QString::fromLatin1(identyfikator);
    return wiersz;
}

QString NazwaAkcjiRamki(const QString &identyfikator, int n)
{
    // The name is built from the number, not the identifier's text: PV_X with number 7 gives
    // PV_7_FRAME_CREATE, and a name with any other prefix gives MI_7_FRAME_CREATE.
    const QString przedrostek = identyfikator.startsWith(u"PV_") ? QStringLiteral("PV_") : QStringLiteral("MI_");
    return przedrostek + QString::number(n) + QStringLiteral("_FRAME_CREATE");
}

// Runs the rows in table order. If row A postpones its logic and B follows, the order is A's other
// steps, B's steps, then A's logic.
void RejestrujModul(TvynInterface *rejestr, TAppInterface *app, const std::vector<TWierszRejestracji> &tabela)
{
    if (!app)
        return;
    const Rejestracja r(rejestr, app);
    // Points into tabela, which stays unchanged during the loop, so the address remains valid.
    const TWierszRejestracji *odlozona = nullptr;   // a row whose logic step waits for the next row
    for (const TWierszRejestracji &w : tabela) {
        if (!w.Czeka) {
            for (const TKrokRejestracji krok : w.Kroki) {
                if (krok != krLogika || !w.LogikaPoNastepnym)
                    r.Krok(w, krok);
            }
        }
        // Runs even when the current row is a waiting one, as that row still counts as the next.
        if (odlozona)
            r.Krok(*odlozona, krLogika);
        // Replaced only after the earlier row has been served, so two postponing rows in a row
        // each get their turn.
        odlozona = !w.Czeka && w.LogikaPoNastepnym ? &w : nullptr;
    }
    // A postponing row at the end of the table has no successor, so its logic is registered here.
    if (odlozona)
        r.Krok(*odlozona, krLogika);
}

int Drukuj(const TOpisWydruku &opis, int idRekordu, QWidget *owner, TAppMapa *parametry)
{
    // The title is read as UTF-8 because it may hold letters outside Latin-1; the identifiers are
    // plain ASCII names.
    return Drukuj(QString::fromLatin1(opis.wydruk), idRekordu, QString::fromLatin1(opis.dane),
                  QString::fromUtf8(opis.tytul), owner, parametry);
}
