// SPDX-License-Identifier: GPL-3.0-or-later
// The item logic on real documents: the texts of its codes, the checks before a save and before a
// delete, cloning through the registered opener and the records its transactions move.

#include "DpzTestSupport.h"
#include "uvynDbTechIBC.h"
#include "uvynStoredProc.h"
#include "uvynTable.h"

#include <QScopeGuard>

using namespace dpz_test;
using vyn::rtl::MessageAnswer;

namespace {

// Expected messages are compared whole, so a changed letter or line break in the program's text
// fails the tests.
const QString kRabatTekst = QStringLiteral("Wartość procentowa rabatu musi być mniejsza od 100.");
const QString kIloscTekst = QStringLiteral("Ilość wydawanego asortymentu musi być większa od zera.");
const QString kZerowa = QStringLiteral("Wprowadzono zerową cenę sprzedaży.\r\nCzy kontynuować?");

// ListaBledow turns a result code into the text shown to the user. Codes -221 to -201 each have a
// text, and those outside the range give an empty string.
TEST_F(Dokumenty, TekstyKodowIKluczeNowychPozycji)
{
    LogDpz &log = dpz();
    EXPECT_EQ(log.Identyfikator(), IDX("MI_DPZ"));
    EXPECT_EQ(log.ListaBledow(-210, QString()),
              QStringLiteral("Operacja dozwolna tylko dla dokumentów w brudnopisie."));
    EXPECT_EQ(log.ListaBledow(-207, QString()),
              QStringLiteral("Operacja dozwolna tylko dla dokumentów MM+ oznaczonych statusem 'W drodze'."));
    EXPECT_EQ(log.ListaBledow(-221, QString()), QStringLiteral("Cała partia jest zarezerwowana."));
    for (int kod = -221; kod <= -201; ++kod)
        EXPECT_FALSE(log.ListaBledow(kod, QString()).isEmpty()) << kod;
    // -200 and -222 sit just outside the two ends of the range, while 0 and 1 are results that the
    // checks return without an error code.
    for (int kod : {-200, -222, 0, 1})
        EXPECT_EQ(log.ListaBledow(kod, QString()), QString()) << kod;
    const qint64 pierwszy = log.NewPKValue().toLongLong();
    EXPECT_GT(pierwszy, 0);
    // The keys have to be consecutive, so nothing else may draw one between the two calls.
    EXPECT_EQ(log.NewPKValue().toLongLong(), pierwszy + 1);
}

// Each later step adds its operation at its slot; until then the slot stays empty.
TEST_F(Dokumenty, MapaSlotowOperacji)
{
    const LogDpz &log = dpz();
    // The order of this list is the slot number. It is indexed up to iLICZBA_SLOTOW, so a new slot
    // needs its name added here too.
    const QStringList nazwy = {"RezerwacjaAsortymentu", "WydajAsortyment",       "WydajCzytnikiem",
                               "PrzyjmijCzytnikiem",    "GenerujDokumentAuto",   "RezerwacjaPozycjiWydania",
                               "ZmienStatusRealizacji", "EdycjaPozycjiPrzyjecia"};
    for (int k = 0; k < LogDpz::iLICZBA_SLOTOW; ++k)
        EXPECT_EQ(QLatin1String(LogDpz::NazwySlotow[k]), nazwy[k]);
    const QSet<int> zbudowane = {0, 1, 2, 3, 4, 5, 6, 7};
    // Goes through every operation number, not just the built ones, so an operation registered at
    // an unexpected slot fails as well.
    for (int k = 0; k < TLog::iLICZBA_OPERACJI; ++k)
        EXPECT_EQ(log.MaOperacje(k), zbudowane.contains(k)) << k;
}

// One case of the save check: the values entered, the expected result (1 lets the save go on) and
// the field the check should point to, empty when it passes.
struct TZapis
{
    const char *opis;
    TAppMapa wartosci;
    int wynik;
    const char *pole;
};

TEST_F(Dokumenty, SprawdzeniePrzedZapisemRabatIlosc)
{
    // A header without a price list keeps the zero-price check out of these cases: the next test
    // shows that even a price of 0 passes there.
    const QString bezCennika = naglowek(rodzajDokumentu({}));
    // A discount of -100 or lower is refused, while -99,99 and 150 pass; the comma is read as a
    // decimal separator. A missing quantity passes, but 0, a negative number or text doesn't.
    const TZapis przypadki[] = {
        {"discount -100", {{"RABAT", "-100"}}, LogDpz::iRABAT, "RABAT"},
        {"discount -150", {{"RABAT", "-150"}}, LogDpz::iRABAT, "RABAT"},
        {"discount -99,99", {{"RABAT", "-99,99"}}, 1, ""},
        {"discount 150", {{"RABAT", "150"}}, 1, ""},
        {"discount not a number", {{"RABAT", "abc"}}, LogDpz::iRABAT, "RABAT"},
        {"quantity absent", {}, 1, ""},
        {"quantity 0", {{"ILOSC", "0"}}, LogDpz::iILOSC, "ILOSC"},
        {"quantity -1", {{"ILOSC", "-1"}}, LogDpz::iILOSC, "ILOSC"},
        {"quantity not a number", {{"ILOSC", "x"}}, LogDpz::iILOSC, "ILOSC"},
        {"discount before quantity", {{"RABAT", "-100"}, {"ILOSC", "0"}}, LogDpz::iRABAT, "RABAT"},
    };
    for (const TZapis &p : przypadki) {
        SCOPED_TRACE(p.opis);
        komunikaty.clear();
        // The case is const and the check takes a pointer to a map it may change, so each run
        // works on a copy that also gets the document's id.
        TAppMapa w = p.wartosci;
        w[QStringLiteral("FK_DEW")] = bezCennika;
        QString pole;
        // The last two arguments are the edit flag and the delete flag. Both are false here, which
        // means saving a new line.
        EXPECT_EQ(dpz().SprawdzPoprawnosc(QStringLiteral("0"), &w, pole, false, false), p.wynik);
        EXPECT_EQ(pole, QLatin1String(p.pole));
        const QStringList oczekiwane = p.wynik == LogDpz::iRABAT ? QStringList{kRabatTekst}
            : p.wynik == LogDpz::iILOSC                          ? QStringList{kIloscTekst}
                                                                 : QStringList{};
        // The whole list is compared, so an extra message would fail too. When discount and
        // quantity are both wrong, just the discount is reported, because the check stops at the
        // first error.
        EXPECT_EQ(komunikaty.texts(), oczekiwane);
    }
}

// A zero price can pass silently, be refused, or lead to a question. Which one happens depends on
// the document's price list and on whether its kind requires sale prices.
TEST_F(Dokumenty, SprawdzeniePrzedZapisemCenaZerowa)
{
    struct TCena
    {
        const char *opis;
        QString dew;
        const char *cena;
        // None means that no question is expected, so no answer is prepared. With an answer
        // prepared, No gives the result 0 and Yes gives 1.
        MessageAnswer odpowiedz;
        int wynik;
        const char *pole;
        QStringList teksty;
    };
    const QString cennik = wartosc(QStringLiteral("SELECT MIN(ID) FROM CENNIKI")).toString();
    // The cases below need an existing price list, so the test stops here if the database has
    // none.
    ASSERT_FALSE(cennik.isEmpty());
    // These headers separate the two conditions: a price list with sale prices required, the same
    // list without that requirement, and list 0, where the requirement has no effect.
    const QString zCenami = naglowek(rodzajDokumentu({.cenySprzedazy = 1}), cennik);
    const QString bezCen = naglowek(rodzajDokumentu({.cenySprzedazy = 0}), cennik);
    const QString cennik0 = naglowek(rodzajDokumentu({.cenySprzedazy = 1}), QStringLiteral("0"));
    // A header that doesn't exist is not treated like one without a price list: the user is still
    // asked. Text that isn't a number is handled as 0 and refused with the same message, while
    // 0,01 is enough to pass.
    const TCena przypadki[] = {
        {"price list 0", cennik0, "0", MessageAnswer::None, 1, "", {}},
        {"no price list", naglowek(rodzajDokumentu({.cenySprzedazy = 1})), "0", MessageAnswer::None, 1, "", {}},
        {"no header", QStringLiteral("987654"), "0", MessageAnswer::No, 0, "CENA_WALUTA", {kZerowa}},
        {"sale prices required",
         zCenami,
         "0",
         MessageAnswer::None,
         LogDpz::iCENA_ZEROWA,
         "CENA_WALUTA",
         {QStringLiteral("Cena sprzedaży musi być większa od zera.")}},
        {"question, no", bezCen, "0", MessageAnswer::No, 0, "CENA_WALUTA", {kZerowa}},
        {"question, yes", bezCen, "0", MessageAnswer::Yes, 1, "CENA_WALUTA", {kZerowa}},
        {"not a number counts as 0",
         zCenami,
         "abc",
         MessageAnswer::None,
         LogDpz::iCENA_ZEROWA,
         "CENA_WALUTA",
         {QStringLiteral("Cena sprzedaży musi być większa od zera.")}},
        {"a price", zCenami, "0,01", MessageAnswer::None, 1, "", {}},
    };
    for (const TCena &p : przypadki) {
        SCOPED_TRACE(p.opis);
        komunikaty.clear();
        // The answer has to be ready before the check runs, since the question is asked during the
        // call.
        if (p.odpowiedz != MessageAnswer::None)
            komunikaty.answer(p.odpowiedz);
        TAppMapa w{{QStringLiteral("FK_DEW"), p.dew}, {QStringLiteral("CENA_WALUTA"), QLatin1String(p.cena)}};
        QString pole;
        EXPECT_EQ(dpz().SprawdzPoprawnosc(QStringLiteral("0"), &w, pole, false, false), p.wynik);
        EXPECT_EQ(pole, QLatin1String(p.pole));
        EXPECT_EQ(komunikaty.texts(), p.teksty);
    }
}

// A line reserved in two rows keeps its quantity until they are released; a single row follows a
// lowered quantity (the line never holds more reserved than it needs).
TEST_F(Dokumenty, SprawdzeniePrzedZapisemRezerwacje)
{
    // The kind must be one that reserves. The assertion below confirms that its lines carry
    // RD_REZERWACJA = 1, without which the reservation checks would prove nothing.
    const QString dew = naglowek(rodzajDokumentu({.rezerwujacy = 1}));
    const QString prd = produkt();
    const QString dwieRezerwacje = pozycja(dew, prd, QStringLiteral("8"));
    ASSERT_EQ(
        wartosc(QStringLiteral("SELECT RD_REZERWACJA FROM DOKUMENTY_POZYCJE WHERE ID = ") + dwieRezerwacje).toInt(), 1);
    // Two rows of 5 and 3 cover the whole quantity of 8. With more than one row, a cut in quantity
    // doesn't say which row should shrink.
    rezerwacja(dwieRezerwacje, QStringLiteral("5"));
    rezerwacja(dwieRezerwacje, QStringLiteral("3"));
    const QString jednaRezerwacja = pozycja(dew, prd, QStringLiteral("8"));
    const QString wiersz = rezerwacja(jednaRezerwacja, QStringLiteral("8"));
    // Runs the save check with a given quantity and returns its result. The field name has to stay
    // empty in each case, even when the save is refused.
    const auto sprawdz = [&](const QString &id, const char *ilosc, bool edycja) {
        TAppMapa w{{QStringLiteral("FK_DEW"), dew}, {QStringLiteral("ILOSC"), QLatin1String(ilosc)}};
        QString pole;
        const int wynik = dpz().SprawdzPoprawnosc(id, &w, pole, edycja, false);
        EXPECT_EQ(pole, QString());
        return wynik;
    };
    // 5 is less than the 8 reserved in two rows, so the user must release the reservations first.
    EXPECT_EQ(sprawdz(dwieRezerwacje, "5", true), LogDpz::iZWOLNIJ_REZERWACJE);
    EXPECT_EQ(komunikaty.texts(), QStringList{QStringLiteral("Aby zmienić ilość należy najpierw zwolnić rezerwacje.")});
    komunikaty.clear();
    // 8 equals the reserved sum and 9 exceeds it, so both are accepted with the two rows in place.
    EXPECT_EQ(sprawdz(dwieRezerwacje, "8", true), 1);
    EXPECT_EQ(sprawdz(dwieRezerwacje, "9", true), 1);
    EXPECT_EQ(sprawdz(dwieRezerwacje, "5", false), 1);   // a new line: not looked at
    EXPECT_EQ(komunikaty.count(), 0);
    const QString suma = QStringLiteral("SELECT SUM(RZW_ILOSC) FROM REZERWACJE WHERE FK_RZW_DPZ = ");
    // Neither the refused save nor the accepted ones changed the rows: 5 + 3 is still 8.
    EXPECT_EQ(wartosc(suma + dwieRezerwacje).toDouble(), 8.0);

    EXPECT_EQ(sprawdz(jednaRezerwacja, "9", true), 1);
    // A higher quantity doesn't raise the reservation: it stays at 8 for a line of 9.
    EXPECT_EQ(wartosc(suma + jednaRezerwacja).toDouble(), 8.0);
    // The check itself writes to the database here. Lowering 8 to 5 cuts the single reservation
    // row to 5 without any message, before the line has been saved.
    EXPECT_EQ(sprawdz(jednaRezerwacja, "5", true), 1);
    EXPECT_EQ(komunikaty.count(), 0);
    EXPECT_EQ(wartosc(QStringLiteral("SELECT RZW_ILOSC FROM REZERWACJE WHERE ID = ") + wiersz).toDouble(), 5.0);
}

// With the delete flag set, the check looks at the document and not at the values entered: it must
// be a draft and not of a correcting kind.
TEST_F(Dokumenty, SprawdzeniePrzedUsunieciem)
{
    struct TUsuniecie
    {
        const char *opis;
        QString dew;
        int wynik;
        const char *tekst;
    };
    const QString zwykly = rodzajDokumentu({});
    const QString korygujacy = rodzajDokumentu({.grupa = 1, .kierunek = 1, .korekta = 1});
    // Differs from the kind above in direction alone, and its lines may be deleted, so the
    // correction flag by itself doesn't block a deletion.
    const QString tylkoGrupaIKorekta = rodzajDokumentu({.grupa = 1, .kierunek = -1, .korekta = 1});
    // A missing header and an id that isn't a number both end as "not a draft", so a document that
    // can't be found blocks the deletion.
    const TUsuniecie przypadki[] = {
        {"draft", naglowek(zwykly), 1, nullptr},
        {"approved", naglowek(zwykly, QStringLiteral("NULL"), QStringLiteral("2")), LogDpz::iDOKUMENT_NIE_DRAFT,
         "Operacja dozwolna tylko dla dokumentów w brudnopisie."},
        {"correcting kind", naglowek(korygujacy), LogDpz::iKOREKTA, "Nie można usunąć pozycji dokumentu korygującego."},
        {"correction of an issue kind", naglowek(tylkoGrupaIKorekta), 1, nullptr},
        {"no header", QStringLiteral("987654"), LogDpz::iDOKUMENT_NIE_DRAFT,
         "Operacja dozwolna tylko dla dokumentów w brudnopisie."},
        {"header not a number", QStringLiteral("x"), LogDpz::iDOKUMENT_NIE_DRAFT,
         "Operacja dozwolna tylko dla dokumentów w brudnopisie."},
    };
    for (const TUsuniecie &p : przypadki) {
        SCOPED_TRACE(p.opis);
        komunikaty.clear();
        // This discount would fail the save check, so the accepted cases show that a deletion
        // skips the checks of values.
        TAppMapa w{{QStringLiteral("FK_DEW"), p.dew}, {QStringLiteral("RABAT"), QStringLiteral("-100")}};
        // The name is filled in beforehand to show that a deletion leaves it untouched, even when
        // it is refused.
        QString pole = QStringLiteral("bez zmian");
        EXPECT_EQ(dpz().SprawdzPoprawnosc(QStringLiteral("1"), &w, pole, true, true), p.wynik);
        EXPECT_EQ(pole, QStringLiteral("bez zmian"));
        EXPECT_EQ(komunikaty.texts(), p.tekst ? QStringList{QString::fromUtf8(p.tekst)} : QStringList{});
    }
}

// Puts a recording function in place of the registered form opener, so the test sees what Klonuj
// passes on without opening a window.
TEST_F(Dokumenty, KlonujOtwieraFormularzNowejPozycji)
{
    // The defaults differ from what the test expects, for example edycja = true, so a call that
    // never reached the opener couldn't pass for a correct one.
    struct TWywolanie
    {
        int indeks = 0;
        bool edycja = true;
        QString id;
        TAppMapa params;
        TAppMapa *wartosci = nullptr;
    };
    TWywolanie w;
    const int dpzIdx = IDX("MI_DPZ");
    // Remembers the registered opener, or an empty one if there is none. The guard below uses this
    // to decide between putting it back and deleting the entry.
    const auto poprzedni = AppIF->Edits.Exs(dpzIdx) ? AppIF->Edits.Val(dpzIdx) : TEditFormOpener();
    // The opener goes back even when a case throws: the later cases open the real form.
    const auto przywroc = qScopeGuard([&] {
        if (poprzedni)
            AppIF->Edits.InsOvr(dpzIdx, poprzedni);
        else
            AppIF->Edits.Del(dpzIdx);
    });
    AppIF->Edits.InsOvr(
        dpzIdx, [&w](int indeks, bool edycja, const QString &id, TAppMapa *params, TAppMapa *wartosci, QWidget *) {
            // The parameters are copied because their map may not outlive the call. The values
            // stay a pointer, so the test can check that the caller's own map was handed on.
            w = {indeks, edycja, id, params ? *params : TAppMapa(), wartosci};
            return 17;
        });
    // A document of its own: the right to add is read from the values' document.
    TAppMapa wartosci{{QStringLiteral("FK_DEW"), naglowek(rodzajDokumentu({}))}};
    TAppMapa params{{QStringLiteral("KLONUJ"), QStringLiteral("0")}};
    // 17 is what the substitute opener returns, so this shows that Klonuj passes the opener's
    // result back unchanged.
    EXPECT_EQ(dpz().Klonuj(42, &params, &wartosci, nullptr), 17);
    EXPECT_EQ(w.indeks, dpzIdx);
    EXPECT_FALSE(w.edycja);
    EXPECT_EQ(w.id, QStringLiteral("42"));
    // A KLONUJ value set by the caller is kept. The next two calls show that 1 is filled in when
    // the key is missing, and also when there is no parameter map at all.
    EXPECT_EQ(w.params.at(QStringLiteral("KLONUJ")), QStringLiteral("0"));
    EXPECT_EQ(w.wartosci, &wartosci);
    TAppMapa puste;
    EXPECT_EQ(dpz().Klonuj(43, &puste, &wartosci, nullptr), 17);
    EXPECT_EQ(w.params.at(QStringLiteral("KLONUJ")), QStringLiteral("1"));
    EXPECT_EQ(dpz().Klonuj(44, nullptr, &wartosci, nullptr), 17);
    EXPECT_EQ(w.params.at(QStringLiteral("KLONUJ")), QStringLiteral("1"));
}

// The seven records of the item logic in their order; the two views no change has built yet are
// skipped.
std::vector<TvynDbObject *> rekordyTransakcji()
{
    // A table and a view under the same key are separate objects with their own connections, so
    // both are listed. Entries may be null, so callers must test each one before use.
    return {AppIF->Tables.Val(IDX("MI_RZW")), AppIF->Views.Val(IDX("MI_RZW")),
            AppIF->Views.Val(IDX("MI_PDK")),  AppIF->Procs.Val(IDX("SPI_P_RZW_REZERWACJE")),
            AppIF->Tables.Val(IDX("MI_DPZ")), AppIF->Views.Val(IDX("MI_DPZ")),
            AppIF->Views.Val(IDX("MI_RRBSM"))};
}

// Starting a transaction moves the records to its connection, and ending it moves them back to the
// shared one. The same steps run once with a rollback and once with a commit.
TEST_F(Dokumenty, TransakcjaPrzenosiSiedemRekordow)
{
    const QString dew = naglowek(rodzajDokumentu({}));
    const QString prd = produkt();
    const QString linia = pozycja(dew, prd, QStringLiteral("4"));
    // The rollback has to come first: it leaves the quantity at 4, while a commit makes it 6 and
    // would break the "not 6 yet" check in a second pass.
    for (bool zatwierdz : {false, true}) {
        SCOPED_TRACE(zatwierdz ? "commit" : "rollback");
        TvynDbTechIBC *t = AppDM->NewDbT<TvynDbTechIBC>(false);
        ASSERT_NE(t, nullptr);
        ASSERT_EQ(dpz().Transakcja(true, false, t), 1);
        int przeniesione = 0;
        for (TvynDbObject *o : rekordyTransakcji()) {
            if (o) {
                EXPECT_EQ(o->getDbT(), t);
                ++przeniesione;
            }
        }
        // Seven records less the two views that may not exist yet leaves at least five. Without
        // this check, a list full of nulls would pass.
        EXPECT_GE(przeniesione, 5);
        // Objects outside the seven stay where they were.
        EXPECT_EQ(AppIF->Tables.Val(IDX("MI_DEW"))->getDbT(), AppDM->DbT);
        EXPECT_EQ(AppIF->Views.Val(IDX("MI_RDPSM"))->getDbT(), AppDM->DbT);

        // Rows written through the two tables stay unseen by another connection until the commit.
        TvynRecord r{{QStringLiteral("ID"), klucz("G_RZW_ID")},
                     {QStringLiteral("FK_RZW_DPZ"), linia},
                     {QStringLiteral("RZW_ILOSC"), QStringLiteral("2")}};
        QString pole;
        EXPECT_GT(AppIF->Tables.Val(IDX("MI_RZW"))->Insert(&r, pole, false, false), 0);
        TvynRecord ilosc{{QStringLiteral("ILOSC"), QStringLiteral("6")},
                         {QStringLiteral("ILOSC_JM"), QStringLiteral("6")}};
        EXPECT_GT(AppIF->Tables.Val(IDX("MI_DPZ"))->UpdatePk(&ilosc, pole, linia, false, false), 0);
        const QString rezerwacje = QStringLiteral("SELECT COUNT(*) FROM REZERWACJE WHERE FK_RZW_DPZ = ") + linia;
        const QString iloscLinii = QStringLiteral("SELECT ILOSC FROM DOKUMENTY_POZYCJE WHERE ID = ") + linia;
        // These values are read over another connection while the transaction is open, so they are
        // the state before it. The quantity still differs from 6 although the update has already
        // succeeded.
        const int przed = wartosc(rezerwacje).toInt();
        const double iloscPrzed = wartosc(iloscLinii).toDouble();
        EXPECT_NE(iloscPrzed, 6.0);

        // The second flag decides the outcome at the end: true commits, false rolls back.
        EXPECT_EQ(dpz().Transakcja(false, zatwierdz, t), 1);
        for (TvynDbObject *o : rekordyTransakcji()) {
            if (o) {
                // Each record must be back on the shared connection before the transaction's own
                // one is deleted below, or it would keep a pointer to a deleted object.
                EXPECT_EQ(o->getDbT(), AppDM->DbT);
            }
        }
        // After a commit there is one more reservation and the quantity is 6. After a rollback
        // both are as they were.
        EXPECT_EQ(wartosc(rezerwacje).toInt(), przed + (zatwierdz ? 1 : 0));
        EXPECT_EQ(wartosc(iloscLinii).toDouble(), zatwierdz ? 6.0 : iloscPrzed);
        AppDM->DeleteDbT(t);
    }
}

}   // namespace
