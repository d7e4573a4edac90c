// SPDX-License-Identifier: GPL-3.0-or-later
// Printing a document through the register's slot 5: the print its kind chooses, the questions
// about drafts, printed and sent documents, duplicates, the parameters the print gets and the
// printed mark; the prints and dialogs recorded, rows read back from the test's own connection.

#include "DrukTestSupport.h"
#include "uxWyborSzablonu.h"

using namespace druk_test;
using vyn::rtl::MessageAnswer;

namespace {

// Each test builds a document of a chosen kind, passes it to druk with the caller's parameters,
// and then checks three things: the calls kept in wydruki.wywolania, the messages kept in
// komunikaty, and the columns read back by SQL. What the recorded print answers is set beforehand
// through wydruki.wynik, odpowiedz or naDrukarce, and answers to questions are queued in
// komunikaty before the call that asks them. DialogZapis plays the same part for dialogs. In the
// table tests one recorder serves all the rows, so each pass clears it before printing.
const QString kWscGrupa = QStringLiteral("_@WSC_GRUPA");
const QString kWscId = QStringLiteral("_@WSC_ID");
// Marker for the wynik column of PytaniaIZnacznik, not a value druk returns. The keys are not
// known when the table is built, so the loop swaps the marker for the id of the row's document.
constexpr int kKlucz = 1000000;

class Druk : public Rejestr
{
protected:
    // DialogPoZatwierdzeniu puts this key into the application-wide workstation map, where it
    // would outlive the test. Erasing it here also covers a test that an ASSERT ended early, and
    // erasing an absent key does no harm.
    void TearDown() override { AppData->Stanowisko().erase(QStringLiteral("DRUKARKA_FISKALNA")); }

    // The direction of the link matters: the first argument goes to FK_DEW and the second to
    // FK_DEW_POWIAZANY. In both uses below the printed document is the second one, with link kind
    // 13 for the final invoice and 8 for the pro-forma.
    static void powiaz(int dew, int powiazany, int rodzaj)
    {
        wykonaj(QStringLiteral("INSERT INTO DOKUMENTY_POWIAZANIA (ID, FK_DEW, FK_DEW_POWIAZANY, RODZAJ_POWIAZANIA) "
                               "VALUES (NEXT VALUE FOR G_DPW_ID, %1, %2, %3)")
                    .arg(dew)
                    .arg(powiazany)
                    .arg(rodzaj));
    }
    // GoogleTest builds a new fixture for each test, so the recorded calls and prepared answers do
    // not carry over from one test to the next.
    Wydruki wydruki;
};

// Each row of the choice: the print opened with (id, MI_DEWWDR, KOD), its template group, the
// template key in the result map for the sale prints, and the printed mark afterwards.
TEST_F(Druk, WyborWydrukuWedlugRodzaju)
{
    struct Przypadek
    {
        const char *opis;
        // A function rather than a ready key, so the kind is obtained inside the loop, under the
        // SCOPED_TRACE of its own row.
        std::function<QString()> rodzaj;
        const char *wydruk;
        // nullptr means that no template group is expected. It turns into an empty string in the
        // comparison, just as a missing _@WSC_GRUPA does.
        const char *grupa;
        bool szablonWWyniku;
        bool fakturaFinalna = false;
    };
    // The numbers given to rodzajDruku are the kind's group and direction. The pair (1, -1) occurs
    // three times on purpose: with KOREKTA = 1 it gives PI_DEWFAK, with a link of kind 13 it gives
    // PI_DEWSPR in group 26, and plain it gives PI_DEWSPR in group 13.
    const std::vector<Przypadek> przypadki{
        {"korekta sprzedazy", [] { return rodzajDruku(1, -1, {"KOREKTA = 1"}); }, "PI_DEWFAK", nullptr, false},
        {"FZA", [] { return rodzaj("FZA"); }, "PI_DEWFZA", nullptr, false},
        {"PA", [] { return rodzaj("PA"); }, "PI_DEWSPR", "14", true},
        {"DET", [] { return rodzaj("DET"); }, "PI_DEWSPR", "14", true},
        {"faktura finalna", [] { return rodzajDruku(1, -1); }, "PI_DEWSPR", "26", true, true},
        {"sprzedaz", [] { return rodzajDruku(1, -1); }, "PI_DEWSPR", "13", true},
        {"zakup", [] { return rodzajDruku(1, 1); }, "PI_DEWZD", "35", false},
        {"wydanie", [] { return rodzajDruku(0, -1); }, "PI_DEWWZ", nullptr, false},
        {"przyjecie", [] { return rodzajDruku(0, 1); }, "PI_DEWZD", "28", false},
        {"zamowienie od odbiorcy", [] { return rodzajDruku(3, -1); }, "PI_DEWZO", nullptr, false},
        {"zamowienie do dostawcy", [] { return rodzajDruku(3, 1); }, "PI_DEWZD", "27", false},
    };
    // A positive answer counts as a completed print. The 7 comes back as _@WSC_ID in the sale
    // rows, while druk itself returns the document's key, because these prints set the printed
    // mark.
    wydruki.wynik = 7;
    for (const Przypadek &p : przypadki) {
        SCOPED_TRACE(p.opis);
        wydruki.wywolania.clear();
        const QString rodzaj = p.rodzaj();
        const int id = dokument(rodzaj);
        // A second document of the same kind points at the printed one with link kind 13. This
        // link alone moves the sale from template group 13 to 26.
        if (p.fakturaFinalna)
            powiaz(dokument(rodzaj), id, 13);
        TAppMapa wynik;
        QWidget okno;
        EXPECT_EQ(druk({}, id, &wynik, &okno), id);
        ASSERT_EQ(wydruki.wywolania.size(), 1u);
        const Wywolanie &w = wydruki.wywolania.front();
        // The print's name comes from the row at run time, so it is turned into its index through
        // AppIF->IConst.
        EXPECT_EQ(w.wydruk, AppIF->IConst(QLatin1String(p.wydruk)));
        EXPECT_EQ(w.id, id);
        EXPECT_EQ(w.indeks, IDX("MI_DEWWDR"));
        EXPECT_EQ(w.tytul, pole(id, "KOD"));
        EXPECT_EQ(w.owner, &okno);
        EXPECT_FALSE(w.dodatkowe);
        EXPECT_EQ(w.params.count(kWscGrupa) ? w.params.at(kWscGrupa) : QString(), QString::fromLatin1(p.grupa));
        // The expected group is read from the kind's own row, because the kinds fetched by code,
        // such as FZA or PA, do not state their group in the table.
        EXPECT_EQ(w.params.at(QStringLiteral("DKM_GRUPA")).toInt(),
                  liczba("SELECT GRUPA FROM DOKUMENTY WHERE ID = " + rodzaj));
        EXPECT_EQ(w.params.count(QStringLiteral("DKM_KIERUNEK")), 1u);
        EXPECT_EQ(wynik.count(kWscId) ? wynik.at(kWscId) : QString(), p.szablonWWyniku ? u"7" : u"");
        EXPECT_EQ(pole(id, "STATUS_WYDRUKU"), u"1");
        EXPECT_EQ(komunikaty.count(), 0);
    }
}

// The pro-forma renumbers the lines of the document it was made from, then prints as a sale
// without the template key in the result; other kinds of its group print nothing, unknown groups
// say so.
TEST_F(Druk, ProFormaInneGrupy)
{
    // The source is left a draft. Only the pro-forma made from it is printed below.
    const int zrodlo = dokument(rodzajDruku(3, -1), false);
    // The key is drawn first because the row needs it twice: arg replaces both occurrences of %1,
    // so key 12 gives the code DRK12.
    const int produkt = liczba(QStringLiteral("SELECT NEXT VALUE FOR G_PRD_ID FROM RDB$DATABASE"));
    wykonaj(QStringLiteral("INSERT INTO PRODUKTY (ID, KOD, KONTROLUJ_STAN) VALUES (%1, 'DRK%1', 0)").arg(produkt));
    for (int lp : {4, 9})
        wykonaj(QStringLiteral("INSERT INTO DOKUMENTY_POZYCJE (ID, FK_DEW, FK_PRD, FK_SVT, PRD_KOD, ILOSC, ILOSC_JM, "
                               "CENA_WALUTA, LP) VALUES (NEXT VALUE FOR G_DPZ_ID, %1, %2, 1, 'DRK', 1, 1, 10, %3)")
                    .arg(zrodlo)
                    .arg(produkt)
                    .arg(lp));
    // Lifts every line number above 10, whatever positive number the insert left. The 1,2 expected
    // at the end can then come only from the renumbering done by the print.
    wykonaj(QStringLiteral("UPDATE DOKUMENTY_POZYCJE SET LP = LP + 10 WHERE FK_DEW = %1").arg(zrodlo));
    const int proforma = dokument(rodzaj("FPF"));
    // The source goes to FK_DEW and the pro-forma to FK_DEW_POWIAZANY. The print is given only the
    // pro-forma's key, so this row is what ties it to the lines to renumber.
    powiaz(zrodlo, proforma, 8);
    wydruki.wynik = 5;
    TAppMapa wynik;
    EXPECT_EQ(druk({}, proforma, &wynik), proforma);
    ASSERT_EQ(wydruki.wywolania.size(), 1u);
    EXPECT_EQ(wydruki.wywolania[0].wydruk, IDX("PI_DEWSPR"));
    EXPECT_EQ(wydruki.wywolania[0].params.at(kWscGrupa), u"13");
    EXPECT_EQ(wynik.count(kWscId), 0u);
    // The inner query sorts the lines before LIST joins them, since LIST promises no order of its
    // own.
    EXPECT_EQ(wartosc(QStringLiteral("SELECT LIST(LP, ',') FROM (SELECT LP FROM DOKUMENTY_POZYCJE WHERE FK_DEW = %1 "
                                     "ORDER BY LP)")
                          .arg(zrodlo))
                  .toString(),
              u"1,2");

    wydruki.wywolania.clear();
    // Group 9 gives 0 in silence and group 5 gives 0 with an error message. Checking the message
    // count between the two calls shows which of them spoke. A document key of 0 gives -1 instead.
    EXPECT_EQ(druk({}, dokument(rodzajDruku(9, -1))), 0);
    EXPECT_EQ(komunikaty.count(), 0);
    EXPECT_EQ(druk({}, dokument(rodzajDruku(5, -1))), 0);
    EXPECT_EQ(komunikaty.texts(), QStringList{QStringLiteral("Nie znaleziono grupy dla wydruku!")});
    EXPECT_EQ(komunikaty.messages().front().kind, vyn::rtl::MessageKind::Error);
    EXPECT_TRUE(wydruki.wywolania.empty());
    EXPECT_EQ(druk({}, 0), -1);
}

// The questions by the document's state and the caller's keys, their answers, whether the print ran
// and the mark it left.
TEST_F(Druk, PytaniaIZnacznik)
{
    const QString kBrudnopis = QStringLiteral("Dokument znajduje się w brudnopisie, czy chcesz drukować?");
    const QString kDrukowany = QStringLiteral("Dokument był już drukowany, czy chcesz drukować?");
    const QString kWyslany =
        QStringLiteral("Wiadomość ze wskazanym dokumentem została już utworzona. Czy chcesz utworzyć nową?");
    // A refusal rather than a question: the rows that expect this text queue no answer and get 0
    // without a print.
    const QString kBezDuplikatu = QStringLiteral(
        "Dokument znajduje się w brudnopisie, nie można tworzyć duplikatów nie zatwierdzonych dokumentów!");
    struct Przypadek
    {
        const char *opis;
        bool zatwierdzony, wydrukowany, wyslany;
        TAppMapa params;
        std::vector<MessageAnswer> odpowiedzi;
        // What the recorded print answers, as opposed to wynik, which is what druk must return. In
        // the approved row the print answers 3 and druk returns the document's key.
        int wynikDruku;
        QStringList pytania;
        bool drukowano;
        int wynik;   // kKlucz: the document's key
        const char *znacznik;
    };
    // The presence of an export file name is what counts here. With it a successful print of an
    // approved document leaves the mark at 0 and returns the print's own answer.
    const TAppMapa eksport{{"_@EXPORT_FILE_NAME", "/nie/istnieje.pdf"}};
    TAppMapa eksportDuplikatu = eksport;
    eksportDuplikatu["DUPLIKAT"] = "1";
    // The question about a sent document comes first and stands alone: in the second row the
    // document is also a draft, already printed and asked for as a duplicate, yet one text is
    // expected. Refusing it returns -1, while refusing the other questions returns 0. The
    // document's key is returned only when the print sets the mark; otherwise the print's answer
    // passes through, as 3 does for a document printed before.
    const std::vector<Przypadek> przypadki{
        {"wyslany, nie", true, false, true, eksport, {MessageAnswer::No}, 1, {kWyslany}, false, -1, "0"},
        {"wyslany brudnopis, tak",
         false,
         true,
         true,
         eksportDuplikatu,
         {MessageAnswer::Yes},
         1,
         {kWyslany},
         true,
         1,
         "1"},
        {"eksport bez znacznika", true, false, false, eksport, {}, 1, {}, true, 1, "0"},
        {"duplikat brudnopisu", false, false, false, {{"DUPLIKAT", "1"}}, {}, 1, {kBezDuplikatu}, false, 0, "0"},
        {"duplikat brudnopisu z dialogiem",
         false,
         false,
         false,
         {{"DUPLIKAT", "1"}, {"DIALOG", "1"}},
         {},
         1,
         {kBezDuplikatu},
         false,
         0,
         "0"},
        {"brudnopis, nie", false, false, false, {}, {MessageAnswer::No}, 1, {kBrudnopis}, false, 0, "0"},
        {"brudnopis, tak", false, false, false, {}, {MessageAnswer::Yes}, 1, {kBrudnopis}, true, 1, "0"},
        {"wydrukowany, nie", true, true, false, {}, {MessageAnswer::No}, 1, {kDrukowany}, false, 0, "1"},
        {"wydrukowany, tak", true, true, false, {}, {MessageAnswer::Yes}, 3, {kDrukowany}, true, 3, "1"},
        {"wydrukowany bez pytania", true, true, false, {{"WYDRUKOWANY", "0"}}, {}, 3, {}, true, 3, "1"},
        {"zatwierdzony", true, false, false, {}, {}, 3, {}, true, kKlucz, "1"},
        {"anulowany druk", true, false, false, {}, {}, 0, {}, true, 0, "0"},
        {"nieudany druk", true, false, false, {}, {}, -1, {}, true, -1, "0"},
    };
    const QString rodzaj = rodzajDruku(0, -1);
    for (const Przypadek &p : przypadki) {
        SCOPED_TRACE(p.opis);
        // The texts are compared as a whole list, so messages from the previous row would break
        // the comparison.
        komunikaty.clear();
        wydruki.wywolania.clear();
        const int id = dokument(rodzaj, p.zatwierdzony, p.wydrukowany);
        if (p.wyslany)
            wykonaj(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET WYSLANY = 1 WHERE ID = %1").arg(id));
        // The answers must be queued before druk runs, because the questions are asked within that
        // call.
        for (MessageAnswer a : p.odpowiedzi)
            komunikaty.answer(a);
        wydruki.wynik = p.wynikDruku;
        // Counted after the document is set up and before it is printed, so that history written
        // during the preparation does not enter the difference.
        const int historia = ileHistorii(id);
        const int wynik = druk(p.params, id);
        EXPECT_EQ(wynik, p.wynik == kKlucz ? id : p.wynik);
        EXPECT_EQ(komunikaty.texts(), p.pytania);
        EXPECT_EQ(wydruki.wywolania.size(), p.drukowano ? 1u : 0u);
        EXPECT_EQ(pole(id, "STATUS_WYDRUKU"), QLatin1String(p.znacznik));
        // A final mark of 1 does not prove a new marking, since some rows start with it. Only an
        // approved document going from 0 to 1 adds a history entry, which in this table is the row
        // "zatwierdzony".
        const bool oznaczono = p.zatwierdzony && !p.wydrukowany && QLatin1String(p.znacznik) == u"1";
        EXPECT_EQ(ileHistorii(id), historia + (oznaczono ? 1 : 0));
        // This holds for the rows with DUPLIKAT too: they are either refused as drafts or
        // exported, and neither leaves a duplicate row.
        EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM DOKUMENTY_DUPLIKATY WHERE FK_DEW = %1").arg(id)), 0);
    }
}

// A cancelled choice of the template: the opener answers the group's default template with the
// cancel mark; nothing is printed, so the document is not marked printed.
TEST_F(Druk, AnulowanyWyborSzablonuNieJestWydrukiem)
{
    const int id = dokument(rodzajDruku(0, -1), true, false);
    // The function takes the place of the fixed answer and may write to the print's parameters.
    // The 5 it returns would pass for a successful print, so the 0 expected below can come only
    // from the cancel key.
    wydruki.odpowiedz = [](TAppMapa *p) {
        (*p)[QLatin1String(kWyborSzablonuAnulowany)] = QStringLiteral("1");
        return 5;
    };
    EXPECT_EQ(druk({}, id), 0);
    EXPECT_EQ(wydruki.wywolania.size(), 1u);
    EXPECT_EQ(pole(id, "STATUS_WYDRUKU"), QStringLiteral("0"));
    wydruki.odpowiedz = nullptr;
}

// A preview the user closed without printing: the template answered, the document not marked
// printed, so the next print asks no "już drukowany" question.
TEST_F(Druk, PodgladBezDrukuNieJestWydrukiem)
{
    const int id = dokument(rodzajDruku(0, -1), true, false);
    // The print still answers a positive number but reports that nothing reached the printer.
    // Hence druk returns that 1, and only the second print, with the flag back on, returns the
    // document's key.
    wydruki.naDrukarce = false;
    EXPECT_EQ(druk({}, id), 1);
    EXPECT_EQ(pole(id, "STATUS_WYDRUKU"), QStringLiteral("0"));
    wydruki.naDrukarce = true;
    EXPECT_EQ(druk({}, id), id);
    EXPECT_EQ(komunikaty.count(), 0);
    EXPECT_EQ(pole(id, "STATUS_WYDRUKU"), QStringLiteral("1"));
}

// An outgoing trade document asked with DIALOG goes to the print-after-approval dialog, a receipt on
// a workstation with a fiscal printer is printed directly after the questions.
TEST_F(Druk, DialogPoZatwierdzeniu)
{
    DialogZapis dialog("DI_SZBSPR");
    // This answer must come back from druk unchanged, which shows that the dialog's result is
    // passed on and not replaced by the document's key.
    dialog.wynik = 5;
    const int id = dokument(rodzajDruku(1, -1));
    EXPECT_EQ(druk({{"DIALOG", "1"}, {"TYLKO_WYDRUKI", "1"}}, id), 5);
    // Whole maps are compared, so the dialog gets the document's key and TYLKO_WYDRUKI and nothing
    // else; DIALOG itself is not passed on. When the caller leaves TYLKO_WYDRUKI out, the dialog
    // receives "0".
    EXPECT_EQ(dialog.wartosci, (TAppMapa{{"FK_DEW", QString::number(id)}}));
    EXPECT_EQ(dialog.parametry, (TAppMapa{{"TYLKO_WYDRUKI", "1"}}));
    EXPECT_EQ(druk({{"DIALOG", "1"}}, id), 5);
    EXPECT_EQ(dialog.parametry, (TAppMapa{{"TYLKO_WYDRUKI", "0"}}));
    EXPECT_TRUE(wydruki.wywolania.empty());
    EXPECT_EQ(pole(id, "STATUS_WYDRUKU"), u"0");

    AppData->Stanowisko()[QStringLiteral("DRUKARKA_FISKALNA")] = QStringLiteral("1");
    // Approved and already printed, so the question about a repeated print appears. On this path
    // it is asked twice, which is why two answers are queued.
    const int paragon = dokument(rodzaj("PA"), true, true);
    komunikaty.answer(MessageAnswer::Yes);
    komunikaty.answer(MessageAnswer::Yes);
    EXPECT_EQ(druk({{"DIALOG", "1"}}, paragon), 1);
    // Still the two openings made for the trade document, so the receipt went past the dialog.
    EXPECT_EQ(dialog.otwarcia, 2);
    EXPECT_EQ(komunikaty.texts(), QStringList(2, QStringLiteral("Dokument był już drukowany, czy chcesz drukować?")));
    ASSERT_EQ(wydruki.wywolania.size(), 1u);
    EXPECT_EQ(wydruki.wywolania[0].wydruk, IDX("PI_DEWSPR"));
}

// A new duplicate leaves its row and prints its date; an earlier one prints the date of the row
// chosen; a cancelled choice prints nothing.
TEST_F(Druk, Duplikaty)
{
    DialogZapis dialog("DI_DDP");
    // Already printed, yet no message is expected in the whole test: a duplicate does not raise
    // the question about a repeated print.
    const int id = dokument(rodzajDruku(0, -1), true, true);
    const TAppMapa duplikat{{"DUPLIKAT", "1"}};
    // No script is set yet, so the dialog ends without a confirmation, and druk returns 0 without
    // reaching the print.
    EXPECT_EQ(druk(duplikat, id), 0);
    EXPECT_EQ(dialog.parametry, (TAppMapa{{"DEW_ID", QString::number(id)}}));
    EXPECT_TRUE(dialog.wartosci.empty());
    EXPECT_TRUE(wydruki.wywolania.empty());

    // Fills in what a confirmed dialog hands back. TRYB 0 asks for a new duplicate, so DATA goes
    // into the new row and into DATA_DUPLIKATU.
    dialog.skrypt = [](TAppMapa &w) {
        w = {{"TRYB", "0"}, {"DATA", "2025-04-01"}, {"DDP_ID", "0"}};
        return 1;
    };
    EXPECT_EQ(druk(duplikat, id), 1);
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM DOKUMENTY_DUPLIKATY WHERE FK_DEW = %1 AND "
                                    "DATA_WYSTAWIENIA = '2025-04-01'")
                         .arg(id)),
              1);
    ASSERT_EQ(wydruki.wywolania.size(), 1u);
    EXPECT_EQ(wydruki.wywolania[0].params.at(QStringLiteral("DATA_DUPLIKATU")), u"2025-04-01");
    EXPECT_EQ(komunikaty.count(), 0);

    const int wczesniejszy = liczba(QStringLiteral("SELECT ID FROM DOKUMENTY_DUPLIKATY WHERE FK_DEW = %1").arg(id));
    // The row's date is made different from both 2025-04-01, with which it was created, and
    // 2025-05-05, which the dialog returns next. Printing 2025-02-02 therefore proves that the
    // date was read from the chosen row.
    wykonaj(QStringLiteral("UPDATE DOKUMENTY_DUPLIKATY SET DATA_WYSTAWIENIA = '2025-02-02' WHERE ID = %1")
                .arg(wczesniejszy));
    dialog.skrypt = [wczesniejszy](TAppMapa &w) {
        w = {{"TRYB", "1"}, {"DATA", "2025-05-05"}, {"DDP_ID", QString::number(wczesniejszy)}};
        return 1;
    };
    EXPECT_EQ(druk(duplikat, id), 1);
    // Choosing an earlier duplicate adds no row; the one from the first print remains.
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM DOKUMENTY_DUPLIKATY WHERE FK_DEW = %1").arg(id)), 1);
    ASSERT_EQ(wydruki.wywolania.size(), 2u);
    EXPECT_TRUE(wydruki.wywolania[1].params.at(QStringLiteral("DATA_DUPLIKATU")).startsWith(u"2025-02-02"));
}

// The kind's texts pass only with a status other than "0"; the caller's template group and barcode
// win, the kind's group and direction always come from the kind.
TEST_F(Druk, ParametryWydruku)
{
    // Covers three states of a text: the header and logo have status 1 and pass, the summary has
    // status 0 and the page footer has no status given, so neither reaches the print.
    const QString r = rodzajDruku(0, -1,
                                  {"NAGLOWEK_WYDRUKU = 'Nagłówek'", "NAGLOWEK_WYDRUKU_STATUS = 1",
                                   "STOPKA_WYDRUKU = 'Stopka'", "STOPKA_WYDRUKU_STATUS = 0", "STOPKA_STRONY = 'Strona'",
                                   "LOGO = 'logo'", "LOGO_STATUS = 1", "PRN_KOD_KRESKOWY_DOKUMENTU = 'R'"});
    druk({}, dokument(r));
    // DKM_GRUPA 7 tries to override the kind and must come out as 1, whereas the caller's template
    // group 40 replaces the usual 35 and the caller's header replaces the kind's.
    druk({{"_@WSC_GRUPA", "40"}, {"KOD_KRESKOWY", "K"}, {"DKM_GRUPA", "7"}, {"_DKM_PAGE_HEADER", "własny"}},
         dokument(rodzajDruku(1, 1, {"NAGLOWEK_WYDRUKU = 'Nagłówek'", "NAGLOWEK_WYDRUKU_STATUS = 1"})));
    // The barcode can also be given under the kind's column name. It overrides the kind's R and
    // reaches the print as KOD_KRESKOWY.
    druk({{"PRN_KOD_KRESKOWY_DOKUMENTU", "P"}}, dokument(r));
    ASSERT_EQ(wydruki.wywolania.size(), 3u);
    const TAppMapa &p = wydruki.wywolania[0].params;
    EXPECT_EQ(p.at(QStringLiteral("_DKM_PAGE_HEADER")), u"Nagłówek");
    EXPECT_EQ(p.count(QStringLiteral("_DKM_REPORT_SUMMARY")), 0u);
    EXPECT_EQ(p.count(QStringLiteral("_DKM_PAGE_FOOTER")), 0u);
    EXPECT_EQ(p.at(QStringLiteral("_ID_DKM_LOGO")), r);
    EXPECT_EQ(p.at(QStringLiteral("KOD_KRESKOWY")), u"R");
    EXPECT_EQ(p.at(QStringLiteral("DKM_GRUPA")), u"0");
    EXPECT_EQ(p.at(QStringLiteral("DKM_KIERUNEK")), u"-1");
    EXPECT_EQ(p.count(kWscGrupa), 0u);
    const TAppMapa &q = wydruki.wywolania[1].params;
    EXPECT_EQ(q.at(kWscGrupa), u"40");
    EXPECT_EQ(q.at(QStringLiteral("KOD_KRESKOWY")), u"K");
    EXPECT_EQ(q.at(QStringLiteral("DKM_GRUPA")), u"1");
    EXPECT_EQ(q.at(QStringLiteral("_DKM_PAGE_HEADER")), u"własny");
    EXPECT_EQ(wydruki.wywolania[2].params.at(QStringLiteral("KOD_KRESKOWY")), u"P");
}

}   // namespace
