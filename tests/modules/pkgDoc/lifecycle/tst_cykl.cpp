// SPDX-License-Identifier: GPL-3.0-or-later
// Cloning a document (LogDew::Klonuj), deleting one with its checks (LogDew::Usun, reached through
// TLog::UsunRekord as a list does), returning an approved one to draft (slot 10) and the cashier's
// open draft (slot 11), end to end on the database; rows counted from the test's own connection.

#include "WprowadzanieTestSupport.h"

#include "uvynView.h"

using namespace wpr_test;

namespace {

using vyn::rtl::MessageAnswer;

// Key of the rights list in the user's map. The value is one string of codes joined by commas, as
// in "UPR_MGZ_WDN,UPR_SPR_UDK".
const QString kUprawnienia = QStringLiteral("UPRAWNIENIA");

// The warehouse logic's stocktaking check (slot 2) answering as the test says.
class Magazyn : public TLog
{
public:
    // The handler ignores its arguments and gives the same number on each call.
    // AWzTakesItsPackagingIssueWithIt uses 0 for a warehouse with no stocktaking open and 1 for
    // one that refuses the operation.
    explicit Magazyn(int odpowiedz) : TLog(IDX("MI_MGZ"))
    {
        UstawOperacje(2, [odpowiedz](TAppMapa *, QWidget *, int, TAppMapa *) { return odpowiedz; });
    }
};

// Fixture for the clone, delete, return-to-draft and cashier tests. Tests freely overwrite the
// application's user and value maps, which outlive a single test, so both are copied before the
// test and put back after it. The helpers build documents through the base fixture, drive the
// document logic through dew() and read the outcome back from the database.
class Cykl : public Wprowadzanie
{
protected:
    // The base runs first, so the copies hold the maps as it left them, and those are the values a
    // test starts from and TearDown restores.
    void SetUp() override
    {
        Wprowadzanie::SetUp();
        m_uzytkownik = AppData->Uzytkownik();
        m_wartosci = AppData->Wartosci();
    }
    // The maps are put back after the base has cleaned up, so the copies have the last word over
    // anything written to the maps during the test or the base's own teardown.
    void TearDown() override
    {
        Wprowadzanie::TearDown();
        AppData->Uzytkownik() = m_uzytkownik;
        AppData->Wartosci() = m_wartosci;
    }

    // A line of a product of these tests' own, kept out of stock control whatever other tests do to
    // theirs.
    static void linia(int dokument)
    {
        // Zero means that no product exists yet. The first call inserts one and later calls in the
        // same run reuse its key, so the row has to outlive the test that made it.
        static int produkt = 0;
        if (!produkt) {
            produkt = liczba(QStringLiteral("SELECT NEXT VALUE FOR G_PRD_ID FROM RDB$DATABASE"));
            // One arg() call fills both places of %1: key 57 gives the row ID 57 with KOD 'CYK57',
            // so the code is as unique as the generator's key.
            wykonaj(
                QStringLiteral("INSERT INTO PRODUKTY (ID, KOD, KONTROLUJ_STAN) VALUES (%1, 'CYK%1', 0)").arg(produkt));
        }
        wykonaj(
            QStringLiteral("INSERT INTO DOKUMENTY_POZYCJE (ID, FK_DEW, FK_PRD, FK_SVT, PRD_KOD, ILOSC, ILOSC_JM, "
                           "CENA_WALUTA, CENA_ZAKUPU) VALUES (NEXT VALUE FOR G_DPZ_ID, %1, %2, 1, 'CYK', 1, 1, 10, 5)")
                .arg(dokument)
                .arg(produkt));
    }
    // Replaces the whole list and adds nothing to it: after prawa("UPR_MGZ_WDN") the user holds
    // that single right, whatever the test had set before.
    static void prawa(const QString &kody) { AppData->Uzytkownik()[kUprawnienia] = kody; }

    // An approved document of a new kind with `linie` lines, approved by the status procedure.
    int zatwierdzony(int grupa, int kierunek, const QStringList &rodzaju = {}, const QStringList &naglowka = {},
                     int linie = 1)
    {
        // The document starts in status 1 and gets its lines while still a draft; the procedure
        // then moves it to status 2. The checks are EXPECT, not ASSERT, because a function that
        // returns a value cannot use ASSERT; after a failed approval the key is still returned and
        // the test goes on.
        const int id = dokument(grupa, kierunek, 1, rodzaju, naglowka);
        for (int i = 0; i < linie; ++i)
            linia(id);
        EXPECT_EQ(wartosc(QStringLiteral("EXECUTE PROCEDURE P_DEW_1TO2(%1, NULL)").arg(id)).toInt(), 1);
        EXPECT_EQ(pole(id, "STATUS"), "2");
        return id;
    }
    // A link counts whichever side of it the document stands on, so callers need not remember the
    // order in which they passed the two keys to powiaz().
    static int ilePowiazan(int id)
    {
        return liczba(
            QStringLiteral("SELECT COUNT(*) FROM DOKUMENTY_POWIAZANIA WHERE FK_DEW = %1 OR FK_DEW_POWIAZANY = %1")
                .arg(id));
    }
    // Counts the document's history rows for one kind of change. In these tests 2 is the row left
    // by a deletion and 4 the row left by a return to draft.
    static int historia(int id, int status)
    {
        return liczba(
            QStringLiteral("SELECT COUNT(*) FROM HISTORIA WHERE MI = %1 AND ID_REKORDU = %2 AND STATUS_ZMIANY = %3")
                .arg(IDX("MI_DEW"))
                .arg(id)
                .arg(status));
    }
    // Calls Usun directly and so passes by the "Czy na pewno usunąć" question that UsunRekord
    // asks. The messages seen after this helper come from the deletion's own checks: a plain draft
    // goes with no message at all.
    int usun(int id)
    {
        TAppMapa p;
        return dew()->Usun(QString::number(id), &p);
    }
    // Runs the return to draft on a copy of the parameters, so a caller's map is not changed. The
    // result is the document's key on success, 0 when a question is answered "Nie" or a check
    // stops it, and a negative code for refusals such as -114, -220 or -231.
    int brudnopis(int id, TAppMapa p = {})
    {
        TAppMapa w;
        return dew()->Operacja(sloty::dew::kBrudnopis, &p, nullptr, id, &w);
    }
    // A save through the object right after the operation, seen by the test's connection at once.
    void zapisWidocznyOdRazu(int id)
    {
        // Sets the edit mark through the object and reads it back through the test's connection,
        // which sees committed rows only. Had the preceding operation left the object inside an
        // open transaction, the mark would not show. The mark is cleared at the end so that the
        // document can be used again.
        ASSERT_GT(dew()->UstawZnacznikEdycji(id, 1), 0);
        EXPECT_EQ(pole(id, "EDYCJA"), "1");
        dew()->UstawZnacznikEdycji(id, 0);
    }
    QString kod(int id) const { return pole(id, "KOD"); }
    bool zapytano(const QString &fragment) const { return komunikaty.texts().filter(fragment).size() == 1; }
    TAppMapa m_uzytkownik;
    TAppMapa m_wartosci;

    // The parameters of a return to draft made as a step of a deletion: no question, no history
    // row and no check of links. AnAutomaticOnlyKindGoesBackOnlyForADeletion shows that with them
    // a document passes which is refused without them.
    static TAppMapa zUsun()
    {
        return {{"_NO_QUESTION", "1"}, {"_NO_HISTORY", "1"}, {"DELETE", "1"}, {"NIE_SPRAWDZAJ_POWIAZAN", "1"}};
    }
};

// ---- Klonuj ----------------------------------------------------------------------------------------

TEST_F(Cykl, ACloneIsEditedInItsOwnTransactionAndStaysWhenConfirmed)
{
    // Three lines, so that the copy's line count below proves that all of them were taken over and
    // not just the first.
    const int zrodlo = zatwierdzony(0, 1, {}, {}, 3);
    int widziany = -1;
    // Stands in for the user at the form. It notes whether the test's connection can already see
    // the copy, then returns the key, which counts as confirming. The expected 0 in `widziany`
    // means the copy was still uncommitted while the form was open.
    naFormularz = [&](bool, const QString &id, TAppMapa &) {
        widziany = istnieje(id.toInt());
        return id.toInt();
    };
    // X and Y mean nothing to the operation; they are markers that show both maps reach the form.
    TAppMapa params{{"X", "1"}};
    TAppMapa wartosci{{"Y", "2"}};
    const int kopia = dew()->Klonuj(zrodlo, &params, &wartosci, nullptr);
    // ASSERT stops here when no copy was made, since the checks below would otherwise read a
    // document that does not exist and index an empty list of forms.
    ASSERT_GT(kopia, 0);
    EXPECT_NE(kopia, zrodlo);
    ASSERT_EQ(formularze.size(), 1u);
    EXPECT_TRUE(formularze[0].edycja);
    EXPECT_EQ(formularze[0].id, QString::number(kopia));
    EXPECT_EQ(formularze[0].params.at("X"), "1");
    EXPECT_EQ(formularze[0].wartosci.at("Y"), "2");
    EXPECT_EQ(widziany, 0) << "committed before the form was confirmed";
    EXPECT_EQ(istnieje(kopia), 1);
    EXPECT_EQ(ilePozycji(kopia), 3);
    EXPECT_EQ(pole(kopia, "FK_DKM"), pole(zrodlo, "FK_DKM"));
    EXPECT_NE(kod(kopia), kod(zrodlo));
    EXPECT_FALSE(kod(kopia).isEmpty());
    EXPECT_EQ(pole(kopia, "DATA_WYSTAWIENIA"), wartosc("SELECT CURRENT_DATE FROM RDB$DATABASE").toString());
    zapisWidocznyOdRazu(kopia);
}

// A form that throws: the transaction is rolled back and the object is back on its own back-end.
TEST_F(Cykl, ACloneWhoseFormThrowsIsRolledBack)
{
    // The source is also used at the end, to show that the object can still save after the
    // failure.
    const int zrodlo = zatwierdzony(0, 1, {}, {}, 2);
    const int naglowki = wszystkie("DOKUMENTY_EWIDENCJA");
    // The form throws after the copy has been made, inside the clone's transaction. The exception
    // must not leave Klonuj: the caller gets a result of 0 or less.
    naFormularz = [](bool, const QString &, TAppMapa &) -> int { throw std::runtime_error("formularz"); };
    TAppMapa params;
    TAppMapa wartosci;
    EXPECT_LE(dew()->Klonuj(zrodlo, &params, &wartosci, nullptr), 0);
    EXPECT_EQ(wszystkie("DOKUMENTY_EWIDENCJA"), naglowki);
    // Klonuj works on a transaction of its own, so the table object has to be handed back to the
    // shared back-end even on the error path; otherwise later saves would go to the finished
    // transaction.
    EXPECT_EQ(dew()->Tabela()->getDbT(), AppDM->DbT);
    zapisWidocznyOdRazu(zrodlo);
}

// Cancelled, or the procedure made no copy (0 for no key, -911 for a document that does not exist):
// the result, no copy, no form for the procedure's refusals.
TEST_F(Cykl, ACloneThatIsNotConfirmedLeavesNothing)
{
    // The source has lines and a link, so a leftover of a half-undone copy would show in at least
    // one of the three table counts compared below.
    const int zrodlo = zatwierdzony(0, 1, {}, {}, 3);
    powiaz(zrodlo, zatwierdzony(0, -1), 30);
    naFormularz = [](bool, const QString &, TAppMapa &) { return 0; };
    // In the first row the form opens once and is cancelled, which gives 0. The other two keys
    // name no document, so the right cannot be established: the result is -220 with the rights
    // message, and no form opens.
    struct Przypadek
    {
        int id;
        int wynik;
        size_t formularzy;
    } const przypadki[] = {{zrodlo, 0, 1}, {0, -220, 0}, {99999999, -220, 0}};   // no document: no kind's right
    for (const Przypadek &p : przypadki) {
        SCOPED_TRACE(p.id);
        // Forms and messages pile up over the loop, so without clearing them the second row would
        // still count the first row's form.
        formularze.clear();
        komunikaty.clear();
        const int naglowki = wszystkie("DOKUMENTY_EWIDENCJA");
        const int linie = wszystkie("DOKUMENTY_POZYCJE");
        const int linki = wszystkie("DOKUMENTY_POWIAZANIA");
        TAppMapa params;
        TAppMapa wartosci;
        // The refusal has to be announced before the call that shows it.
        if (p.wynik == -220)
            komunikaty.expect(QStringLiteral("Nie masz wystarczających uprawnień do wykonania tej operacji."));
        EXPECT_EQ(dew()->Klonuj(p.id, &params, &wartosci, nullptr), p.wynik);
        EXPECT_EQ(formularze.size(), p.formularzy);
        EXPECT_EQ(wszystkie("DOKUMENTY_EWIDENCJA"), naglowki);
        EXPECT_EQ(wszystkie("DOKUMENTY_POZYCJE"), linie);
        EXPECT_EQ(wszystkie("DOKUMENTY_POWIAZANIA"), linki);
        zapisWidocznyOdRazu(zrodlo);
    }
}

// ---- Usun ------------------------------------------------------------------------------------------

TEST_F(Cykl, ADraftIsDeletedAsAListDeletesIt)
{
    const int id = dokument(0, 1, 1);
    linia(id);
    linia(id);
    // The attachment header is tied to the document by module number and record key. The deletion
    // must remove it along with the lines, which the last check of this test confirms.
    wykonaj(QStringLiteral("INSERT INTO ZALACZNIKI_NAGLOWKI (ID, MI, ID_REKORDU) VALUES (NEXT VALUE FOR G_ZNG_ID, "
                           "%1, %2)")
                .arg(IDX("MI_DEW"))
                .arg(id));
    // A document marked as a system record is tried first. The refusal is its sole message, so the
    // check comes before the question about deleting.
    const int systemowy = dokument(0, 1, 1, {}, {"SYSTEMOWY = 1"});
    TAppMapa p;
    EXPECT_EQ(dew()->UsunRekord(QString::number(systemowy), &p), 0);
    EXPECT_EQ(komunikaty.texts(), QStringList{QStringLiteral("Nie można usunąć rekordu systemowego!")});
    EXPECT_EQ(istnieje(systemowy), 1);

    // Drops the refusal so that the list compared below holds the question alone.
    komunikaty.clear();
    komunikaty.answer(MessageAnswer::Yes);
    EXPECT_GT(dew()->UsunRekord(QString::number(id), &p), 0);
    EXPECT_EQ(komunikaty.texts(), QStringList{"Czy na pewno usunąć wskazany rekord?"});
    EXPECT_EQ(istnieje(id), 0);
    EXPECT_EQ(ilePozycji(id), 0);
    EXPECT_EQ(historia(id, 2), 1);
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM ZALACZNIKI_NAGLOWKI WHERE MI = %1 AND ID_REKORDU = %2")
                         .arg(IDX("MI_DEW"))
                         .arg(id)),
              0);
}

// "Usuń" on an approved stock document, as a list deletes: refused before the delete's question, the
// document and its stock as they were; a draft of the same kind and an approved trade document are
// deleted after the question.
TEST_F(Cykl, AnApprovedStockDocumentIsNotDeletedFromTheList)
{
    const QString odmowa = QStringLiteral("Nie można usunąć zatwierdzonego dokumentu magazynowego. Aby go usunąć, "
                                          "przywróć go najpierw do brudnopisu.");
    const QString pytanie = QStringLiteral("Czy na pewno usunąć wskazany rekord?");
    // Holds the deletion rights for issues, receipts and sale documents and the right to return a
    // sale document to draft, so a refusal below comes from the document's state and not from a
    // missing right.
    prawa(QStringLiteral("UPR_MGZ_WDN,UPR_MGZ_DST,UPR_SPR_UDK,UPR_SPR_DKM_BRD"));
    // The array builds all four documents before the loop starts. `komunikaty` lists the exact
    // messages expected, and `zostaje` is the row count afterwards: 1 when the document stays, 0
    // when it is gone.
    const struct
    {
        const char *co;
        int id;
        QStringList komunikaty;
        int zostaje;
    } przypadki[] = {
        {"an approved issue", zatwierdzony(0, -1), {odmowa}, 1},
        {"an approved receipt", zatwierdzony(0, 1), {odmowa}, 1},
        {"a stock draft", dokument(0, -1, 1), {pytanie}, 0},
        {"an approved sale document", zatwierdzony(1, -1), {pytanie}, 0},
    };
    for (const auto &p : przypadki) {
        const QString status = pole(p.id, "STATUS");
        komunikaty.clear();
        // "Tak" is ready for the refused documents too. Their message list still holds the refusal
        // alone, which proves that the question was never reached.
        komunikaty.answer(MessageAnswer::Yes);
        TAppMapa params;
        dew()->UsunRekord(QString::number(p.id), &params);
        EXPECT_EQ(komunikaty.texts(), p.komunikaty) << p.co;
        EXPECT_EQ(istnieje(p.id), p.zostaje) << p.co;
        if (p.zostaje) {
            EXPECT_EQ(pole(p.id, "STATUS"), status) << p.co;
        }
    }
}

// Deleting an approved WZ asks only the sale-document question of its return to draft; "Tak" takes
// the sale document with it, without a history row of the return.
TEST_F(Cykl, AnApprovedWzIsDeletedWithItsSaleDocument)
{
    // Both documents are approved, so deleting the issue has to take it back to draft first, and
    // that step is what meets the linked sale document.
    const int wz = zatwierdzony(0, -1);
    const int sprzedaz = zatwierdzony(1, -1);
    powiaz(wz, sprzedaz, 1);
    // The issue's own deletion right, and the sale document's deletion and return to draft.
    prawa("UPR_MGZ_WDN,UPR_SPR_UDK,UPR_SPR_DKM_BRD");
    komunikaty.answer(MessageAnswer::Yes);
    EXPECT_GT(usun(wz), 0);
    EXPECT_EQ(komunikaty.texts(),
              QStringList{"UWAGA! Operacja spowoduje usunięcie powiązanego dokumentu sprzedaży. Czy kontynuować?"});
    EXPECT_EQ(istnieje(wz), 0);
    EXPECT_EQ(istnieje(sprzedaz), 0);
    // The return to draft is an inner step of the deletion here, so it leaves no row of kind 4.
    EXPECT_EQ(historia(wz, 4), 0);
}

TEST_F(Cykl, APurchaseDocumentNeedsTheRightBeforeAnyOtherCheck)
{
    // The document is also marked as sent to a collector, which alone would give 0 and the
    // collector's message. Getting -220 and the rights message instead shows that the right is
    // checked first.
    const int id = dokument(1, 1, 1, {}, {"DEW_KOLEKTOR_STATUS = '1'"});
    prawa("UPR_MGZ_ZKP_EDC");
    EXPECT_EQ(usun(id), -220);
    EXPECT_EQ(komunikaty.texts(), QStringList{"Nie masz wystarczających uprawnień do wykonania tej operacji."});
    EXPECT_EQ(istnieje(id), 1);
}

TEST_F(Cykl, AKittingPartnerIsAskedAboutBeforeTheDeletion)
{
    // The receipt is the document being deleted and `partner` is the issue linked to it. The
    // question names the partner's number, and "Nie" has to leave the receipt in place.
    const int przyjecie = dokument(0, 1, 1);
    const int partner = dokument(0, -1, 1);
    powiaz(partner, przyjecie, 15);
    komunikaty.answer(MessageAnswer::No);
    EXPECT_EQ(usun(przyjecie), 0);
    EXPECT_EQ(komunikaty.texts(),
              QStringList{"Usunięcie dokumentu spowoduje usunięcie również dokumentu " + kod(partner)
                          + ", który jest z nim powiązany. Czy chcesz kontynuować?"});
    EXPECT_EQ(istnieje(przyjecie), 1);

    komunikaty.clear();
    // The counter-case: the same kind of receipt without a link is deleted with no question.
    const int bez = dokument(0, 1, 1);
    EXPECT_GT(usun(bez), 0);
    EXPECT_EQ(komunikaty.count(), 0);
    EXPECT_EQ(istnieje(bez), 0);
}

TEST_F(Cykl, ADocumentSentToACollectorIsNotDeleted)
{
    // Draft and approved documents are both tried. The approved one must still have status 2
    // afterwards: a refused deletion may not leave it in draft.
    for (const bool zatw : {false, true}) {
        SCOPED_TRACE(zatw);
        komunikaty.clear();
        const int id = zatw ? zatwierdzony(0, 1, {}, {"DEW_KOLEKTOR_STATUS = '1'"})
                            : dokument(0, 1, 1, {}, {"DEW_KOLEKTOR_STATUS = '1'"});
        EXPECT_EQ(usun(id), 0);
        EXPECT_EQ(komunikaty.texts(),
                  QStringList{"Usunięcie dokument nie jest możliwe, ponieważ został on wysłany na kolektor. Przed "
                              "usunięciem należy wycofać dokument z kolektora."});
        EXPECT_EQ(pole(id, "STATUS"), zatw ? "2" : "1");
    }
}

// An approved sale document made from a warehouse issue: deleted (through draft), then the issue as
// the user answers, or the information for a user without the right.
TEST_F(Cykl, ASaleDocumentOffersToDeleteItsWarehouseIssue)
{
    // `prawo` says whether the user may delete the warehouse issue, and `wydanieUsuniete` whether
    // the issue should be gone at the end. The sale document itself is deleted in all three rows;
    // the answer decides the fate of the issue alone.
    struct Przypadek
    {
        bool prawo;
        MessageAnswer odpowiedz;
        bool wydanieUsuniete;
    } const przypadki[] = {
        {true, MessageAnswer::Yes, true}, {true, MessageAnswer::No, false}, {false, MessageAnswer::Yes, false}};
    for (const Przypadek &p : przypadki) {
        SCOPED_TRACE(p.prawo);
        komunikaty.clear();
        const int wz = zatwierdzony(0, -1);
        const int sprzedaz = zatwierdzony(1, -1);
        powiaz(wz, sprzedaz, 1);
        prawa(p.prawo ? "UPR_MGZ_WDN,UPR_SPR_UDK,UPR_SPR_DKM_BRD" : "UPR_SPR_UDK,UPR_SPR_DKM_BRD");
        // The number is read now because the issue may no longer exist once the deletion has run,
        // and the expected text needs it.
        const QString nr = kod(wz);
        komunikaty.answer(p.odpowiedz);
        EXPECT_GT(usun(sprzedaz), 0) << komunikaty.texts().join(u'|').toStdString();
        EXPECT_EQ(istnieje(sprzedaz), 0);
        // With the right the user gets a question, without it just information. The answer "Tak"
        // set in the third row therefore deletes nothing.
        const QString tekst = p.prawo
            ? QString("Z usuniętym dokumentem sprzedaży był powiązany dokument wydania magazynowego nr " + nr
                      + ". Czy chcesz usunąć również ten dokument?")
            : QString("Z usuniętym dokumentem sprzedaży jest powiązany dokument wydania magazynowego nr " + nr
                      + ". Może on zostać usunięty tylko przez użytkownika z odpowiednimi uprawnieniami.");
        EXPECT_EQ(komunikaty.texts(), QStringList{tekst});
        EXPECT_EQ(istnieje(wz), p.wydanieUsuniete ? 0 : 1);
        if (!p.wydanieUsuniete) {
            EXPECT_EQ(pole(wz, "STATUS"), "2");
        }
    }
}

// The deletion refused by the database after the return to draft went through (a draft correction
// names the document, -691): the document stays approved with its lines and links, the refusal
// shown once.
TEST_F(Cykl, ARefusedDeletionLeavesTheDocumentApproved)
{
    // Two lines and one link give the rollback something to restore; both are counted again after
    // the refusal.
    const int id = zatwierdzony(0, 1, {}, {}, 2);
    const int inny = zatwierdzony(0, -1);
    powiaz(id, inny, 30);
    // The correction is a draft, status 1. It does not stop the return to draft, so the refusal
    // comes at the later step, the deletion itself.
    dokument(0, 1, 1, {"KOREKTA = 1"}, {"KOREKTA = 1", QStringLiteral("FK_DEW_KORYGOWANY_ = %1").arg(id)});
    EXPECT_EQ(usun(id), -691);
    EXPECT_EQ(komunikaty.count(), 1) << komunikaty.texts().join(u'|').toStdString();
    // Status 2 shows that the return to draft was undone together with the failed deletion: the
    // two steps stand or fall as one.
    EXPECT_EQ(pole(id, "STATUS"), "2");
    EXPECT_EQ(ilePozycji(id), 2);
    EXPECT_EQ(ilePowiazan(id), 1);
    zapisWidocznyOdRazu(id);
}

// A document an approved correction names: the return to draft refuses it (-692), and so does the
// deletion of a draft (-691); an approved one is not deleted because it cannot go back to draft.
TEST_F(Cykl, ADocumentAnApprovedCorrectionNamesStaysAsItIs)
{
    // The correction is inserted with status 2 straight away and does not go through the approval
    // procedure.
    const auto korekta = [this](int id) {
        dokument(0, 1, 2, {"KOREKTA = 1"}, {"KOREKTA = 1", QStringLiteral("FK_DEW_KORYGOWANY_ = %1").arg(id)});
    };
    const int zatw = zatwierdzony(0, 1);
    korekta(zatw);
    EXPECT_EQ(brudnopis(zatw, {{"_NO_QUESTION", "1"}}), -692);
    EXPECT_EQ(komunikaty.count(), 1);
    komunikaty.clear();
    // Here the result is 0 and not -692: the deletion stops because its inner return to draft
    // failed, and does not pass that step's code on. The refusal is still shown once.
    EXPECT_EQ(usun(zatw), 0);
    EXPECT_EQ(komunikaty.count(), 1);
    EXPECT_EQ(pole(zatw, "STATUS"), "2");
    EXPECT_EQ(ilePozycji(zatw), 1);

    // A draft needs no return, so the deletion itself meets the correction and its own code -691
    // comes back.
    const int szkic = dokument(0, 1, 1);
    linia(szkic);
    korekta(szkic);
    komunikaty.clear();
    EXPECT_EQ(usun(szkic), -691);
    EXPECT_EQ(komunikaty.count(), 1);
    EXPECT_EQ(ilePozycji(szkic), 1);
}

// ---- Brudnopis -------------------------------------------------------------------------------------

TEST_F(Cykl, AnApprovedReceiptGoesBackToDraftWithItsHistory)
{
    // The plain case: one question, status back to 1 and one history row of kind 4.
    const int id = zatwierdzony(0, 1);
    komunikaty.answer(MessageAnswer::Yes);
    EXPECT_EQ(brudnopis(id), id);
    EXPECT_EQ(komunikaty.texts(), QStringList{"Czy na pewno przywrócić wskazany dokument do brudnopisu?"});
    EXPECT_EQ(pole(id, "STATUS"), "1");
    EXPECT_EQ(historia(id, 4), 1);

    // Each parameter switches off one thing: _NO_QUESTION the confirmation and _NO_HISTORY the row
    // of kind 4.
    const int bezHistorii = zatwierdzony(0, 1);
    komunikaty.clear();
    EXPECT_EQ(brudnopis(bezHistorii, {{"_NO_QUESTION", "1"}, {"_NO_HISTORY", "1"}}), bezHistorii);
    EXPECT_EQ(komunikaty.count(), 0);
    EXPECT_EQ(historia(bezHistorii, 4), 0);

    const int nie = zatwierdzony(0, 1);
    komunikaty.expect(QStringLiteral("Czy na pewno przywrócić wskazany dokument do brudnopisu?"), MessageAnswer::No);
    EXPECT_EQ(brudnopis(nie), 0);
    EXPECT_EQ(pole(nie, "STATUS"), "2");

    // Booked meanwhile: refused by the status procedure (-114).
    const int odmowa = zatwierdzony(0, 1, {}, {"ZAKSIEGOWANY = 1"});
    komunikaty.clear();
    EXPECT_EQ(brudnopis(odmowa, {{"_NO_QUESTION", "1"}}), -114);
    EXPECT_EQ(komunikaty.count(), 1);
    EXPECT_EQ(pole(odmowa, "STATUS"), "2");
    // A refused return may not leave a trace in the history as if it had taken place.
    EXPECT_EQ(historia(odmowa, 4), 0);
}

TEST_F(Cykl, AWarehouseIssueInDraftIsRefused)
{
    // The status is checked before anything is asked, so the refusal is the one message and no
    // answer needs preparing.
    const int id = dokument(0, -1, 1);
    EXPECT_EQ(brudnopis(id), 0);
    EXPECT_EQ(komunikaty.texts(),
              QStringList{"Nie można przywrócić do brudnopisu tego dokumentu - nieodpowiedni status."});
}

// Claim lines come first, then the export mark; each refusal is shown once and changes nothing.
TEST_F(Cykl, ClaimLinesAndAnExportRefuse)
{
    // The export mark is set from the start, so both obstacles are present at the first attempt
    // and the code returned tells which is checked first.
    const int id = zatwierdzony(0, 1, {}, {"DEW_EXPORT = 1"});
    // A complaint report with one receipt naming the document's line.
    wykonaj(QStringLiteral("INSERT INTO REKLAMACJE_ZGLOSZENIA (ID, NUMER, FK_DKM, KOD, FK_RZG_KNT, FK_RZG_ETK) "
                           "VALUES (%1, 1, 1, 'ZR', 1, 1)")
                .arg(id));
    // The document's key serves as the key of the report and of its receipt as well, so one arg()
    // fills every %1, and the DELETE below can find the receipt by that same key.
    wykonaj(QStringLiteral("INSERT INTO REKLAMACJE_SPECYFIKACJA (ID, NUMER, FK_DKM, KOD, FK_RSP_RZG, FK_RSP_ETK, "
                           "KLASYFIKACJA, FK_RSP_DPZ) SELECT FIRST 1 %1, 1, 1, 'RZ', %1, 4, 'płatna', ID "
                           "FROM DOKUMENTY_POZYCJE WHERE FK_DEW = %1")
                .arg(id));
    EXPECT_EQ(brudnopis(id), -232);
    EXPECT_EQ(komunikaty.texts(),
              QStringList{"Wybrany dokument jest powiązany z rewersami zgłoszeniowymi w reklamacjach."});
    // With the claim line gone the export mark is the remaining obstacle, and the same call now
    // gives -231 instead of -232.
    wykonaj(QStringLiteral("DELETE FROM REKLAMACJE_SPECYFIKACJA WHERE ID = %1").arg(id));
    komunikaty.clear();
    EXPECT_EQ(brudnopis(id), -231);
    EXPECT_EQ(komunikaty.texts(),
              QStringList{"Operacja nie jest dozwolona, ponieważ wykonano eksport wskazanego dokumentu."});
    EXPECT_EQ(pole(id, "STATUS"), "2");
}

TEST_F(Cykl, AnExportedDocumentIsRefused)
{
    // _NO_QUESTION is not given, yet the refusal is the only message: the export mark is checked
    // before the user is asked.
    const int id = zatwierdzony(0, 1, {}, {"DEW_EXPORT = 1"});
    EXPECT_EQ(brudnopis(id), -231);
    EXPECT_EQ(komunikaty.texts(),
              QStringList{"Operacja nie jest dozwolona, ponieważ wykonano eksport wskazanego dokumentu."});
    EXPECT_EQ(pole(id, "STATUS"), "2");
}

// A warehouse issue made by a stocktaking or by production: asked, "Nie" stops; not asked with
// _NO_QUESTION; never the final question after the issue's checks.
TEST_F(Cykl, AnIssueMadeByAStocktakingOrProductionIsAskedAbout)
{
    // Each row pairs the expected question with the statement that makes the issue look like the
    // product of that source.
    struct Zrodlo
    {
        const char *pytanie;
        const char *wstaw;   // %1 the issue's key, %2 a production order line's
    } const zrodla[] = {
        {"Uwaga! Dokument został wygenerowany automatycznie po zakończeniu inwentaryzacji. Czy kontynuować?",
         "INSERT INTO INWENTARYZACJE (ID, KOD, FK_MGZ, FK_DEW_ROZCHOD) VALUES (NEXT VALUE FOR G_INW_ID, 'I%1', 1, "
         "%1)"},
        {"Uwaga! Dokument został wygenerowany automatycznie po zakończeniu produkcji. Czy kontynuować?",
         "INSERT INTO DOKUMENTY_PRODUKCJA (ID, FK_ZPRPZ, FK_DEW_ROZCHOD) VALUES (NEXT VALUE FOR G_DPR_ID, %2, %1)"},
    };
    for (const Zrodlo &z : zrodla) {
        for (const bool bezPytan : {false, true}) {
            SCOPED_TRACE(std::string(z.pytanie) + (bezPytan ? " bez pytań" : ""));
            komunikaty.clear();
            const int id = zatwierdzony(0, -1);
            const int zlecenie = liczba(QStringLiteral("SELECT NEXT VALUE FOR G_ZPRPZ_ID FROM RDB$DATABASE"));
            wykonaj(QStringLiteral("INSERT INTO ZLECENIE_PRODUKCYJNE_POZYCJE (ID, STATUS, NUMER_PARTII) VALUES (%1, 1, "
                                   "'C%1')")
                        .arg(zlecenie));
            wykonaj(QString::fromUtf8(z.wstaw).arg(id).arg(zlecenie));
            const QString pytanie = QString::fromUtf8(z.pytanie);
            if (!bezPytan) {
                // "Nie" comes first because it leaves the issue approved, so the same document can
                // serve for "Tak" right after.
                komunikaty.answer(MessageAnswer::No);
                EXPECT_EQ(brudnopis(id), 0);
                EXPECT_EQ(komunikaty.texts(), QStringList{pytanie});
                EXPECT_EQ(pole(id, "STATUS"), "2");
                komunikaty.clear();
                komunikaty.answer(MessageAnswer::Yes);
                EXPECT_EQ(brudnopis(id), id);
                // The one question seen is about the source. The usual "Czy na pewno przywrócić"
                // does not follow it for a warehouse issue.
                EXPECT_EQ(komunikaty.texts(), QStringList{pytanie});
            } else {
                EXPECT_EQ(brudnopis(id, {{"_NO_QUESTION", "1"}}), id);
                EXPECT_EQ(komunikaty.count(), 0);
            }
            EXPECT_EQ(pole(id, "STATUS"), "1");
        }
    }
}

TEST_F(Cykl, AnMmIssueTakesItsReceiptWithIt)
{
    const QString pytanie = "Wydanie (MM-) ma dokument powiązany MM+ przeniesienie do brudnopisu spowoduje jego "
                            "usunięcie. Czy kontynuować?";
    // A new pair is made for each answer, since "Tak" removes the receipt and puts the issue in
    // draft.
    for (const MessageAnswer odp : {MessageAnswer::No, MessageAnswer::Yes}) {
        komunikaty.clear();
        const int wydanie = zatwierdzony(0, -1);
        const int przyjecie = zatwierdzony(0, 1);
        powiaz(wydanie, przyjecie, 10);
        komunikaty.answer(odp);
        const bool tak = odp == MessageAnswer::Yes;
        EXPECT_EQ(brudnopis(wydanie), tak ? wydanie : 0);
        EXPECT_EQ(komunikaty.texts(), QStringList{pytanie});
        EXPECT_EQ(pole(wydanie, "STATUS"), tak ? "1" : "2");
        EXPECT_EQ(istnieje(przyjecie), tak ? 0 : 1);
    }
}

TEST_F(Cykl, AnIssueWithASaleDocumentNeedsTheRight)
{
    const QString pytanie = "UWAGA! Operacja spowoduje usunięcie powiązanego dokumentu sprzedaży. Czy kontynuować?";
    const int wz = zatwierdzony(0, -1);
    const int sprzedaz = zatwierdzony(1, -1);
    powiaz(wz, sprzedaz, 1);
    prawa("UPR_MGZ_WDN");   // the issue's own right only
    // _NO_QUESTION does not get round the missing right: the user is told why and both documents
    // stay as they were.
    EXPECT_EQ(brudnopis(wz, {{"_NO_QUESTION", "1"}}), 0);
    EXPECT_EQ(komunikaty.texts(),
              QStringList{"Operacja wymaga usunięcia powiązanego dokumentu sprzedaży, a do tego "
                          "nie masz uprawnień."});
    EXPECT_EQ(pole(wz, "STATUS"), "2");
    EXPECT_EQ(istnieje(sprzedaz), 1);

    prawa("UPR_MGZ_WDN,UPR_SPR_UDK");
    komunikaty.clear();
    komunikaty.answer(MessageAnswer::No);
    // Even with _NO_QUESTION this question is asked, because going on would delete another
    // document.
    EXPECT_EQ(brudnopis(wz, {{"_NO_QUESTION", "1"}}), 0);
    EXPECT_EQ(komunikaty.texts(), QStringList{pytanie});
    EXPECT_EQ(pole(wz, "STATUS"), "2");
}

// A WZ with its packaging issue: asked; "Tak" deletes the packaging issue and the WZ goes to draft;
// "Nie", or a stocktaking open in the warehouse after "Tak", changes nothing.
TEST_F(Cykl, AWzTakesItsPackagingIssueWithIt)
{
    const QString pytanie = "Do dokumentu WZ wystawiono dokument wydania opakowań, przeniesienie do brudnopisu "
                            "spowoduje jego usunięcie. Czy kontynuować?";
    // `inwentaryzacja` is the number the replaced warehouse logic answers with. In the third row
    // the user agrees but the stocktaking still refuses, so both documents must remain unchanged.
    struct Przypadek
    {
        MessageAnswer odpowiedz;
        int inwentaryzacja;
        bool wBrudnopisie;
    } const przypadki[] = {
        {MessageAnswer::Yes, 0, true}, {MessageAnswer::No, 0, false}, {MessageAnswer::Yes, 1, false}};
    for (const Przypadek &p : przypadki) {
        SCOPED_TRACE(p.inwentaryzacja);
        komunikaty.clear();
        // Declared before the substitute that holds its address. Locals are destroyed in reverse
        // order, so the object outlives the entry that points to it.
        Magazyn mgz(p.inwentaryzacja);
        Zastepca<decltype(AppIF->Logs), TLog *> magazyn(AppIF->Logs, IDX("MI_MGZ"), &mgz);
        const int wz = zatwierdzony(0, -1);
        const int opakowania = zatwierdzony(0, -1);
        powiaz(opakowania, wz, 16);
        komunikaty.answer(p.odpowiedz);
        EXPECT_EQ(brudnopis(wz), p.wBrudnopisie ? wz : 0);
        QStringList teksty{pytanie};
        // The stocktaking refusal comes second, after the question, so the check runs once the
        // user has agreed.
        if (p.inwentaryzacja)
            teksty << "Operacja nie jest dozwolona na magazynie, na którym rozpoczęto inwentaryzację.";
        EXPECT_EQ(komunikaty.texts(), teksty);
        EXPECT_EQ(pole(wz, "STATUS"), p.wBrudnopisie ? "1" : "2");
        EXPECT_EQ(istnieje(opakowania), p.wBrudnopisie ? 0 : 1);
    }
}

TEST_F(Cykl, AnAutomaticOnlyKindGoesBackOnlyForADeletion)
{
    const int id = zatwierdzony(0, 1, {"TYLKO_AUTOMAT = 1"});
    // Asked for directly, the return is refused with advice to delete the document and generate it
    // again from its source.
    EXPECT_EQ(brudnopis(id), 0);
    EXPECT_EQ(komunikaty.texts(),
              QStringList{"Nie można przywrócić do brudnopisu dokumentu pochodnego. Należy go usunąć, poddać edycji "
                          "dokument źródłowy, a następnie ponownie wygenerować."});
    EXPECT_EQ(pole(id, "STATUS"), "2");
    komunikaty.clear();
    // The same document passes with the deletion's parameters, silently and without a history row.
    EXPECT_EQ(brudnopis(id, zUsun()), id);
    EXPECT_EQ(komunikaty.count(), 0);
    EXPECT_EQ(historia(id, 4), 0);
}

// Trade documents need their rights; they skip the warehouse issue's checks whatever their status.
TEST_F(Cykl, TradeDocumentsNeedTheirRights)
{
    // The direction decides which right is needed: -1, a sale, takes UPR_SPR_DKM_BRD, and 1, a
    // purchase, takes UPR_MGZ_ZKP_BRD.
    struct Przypadek
    {
        int kierunek;
        const char *prawo;
    } const przypadki[] = {{-1, "UPR_SPR_DKM_BRD"}, {1, "UPR_MGZ_ZKP_BRD"}};
    for (const Przypadek &p : przypadki) {
        SCOPED_TRACE(p.prawo);
        komunikaty.clear();
        const int id = zatwierdzony(1, p.kierunek);
        // This right concerns purchases too, but it is not the one for returning to draft, so both
        // rows are refused.
        prawa("UPR_MGZ_ZKP_EDC");
        EXPECT_EQ(brudnopis(id), -220);
        EXPECT_EQ(komunikaty.texts(), QStringList{"Nie masz wystarczających uprawnień do wykonania tej operacji."});
        EXPECT_EQ(pole(id, "STATUS"), "2");
        prawa(QString::fromLatin1(p.prawo));
        komunikaty.clear();
        komunikaty.answer(MessageAnswer::Yes);
        EXPECT_EQ(brudnopis(id), id);
        EXPECT_EQ(komunikaty.texts(), QStringList{"Czy na pewno przywrócić wskazany dokument do brudnopisu?"});
    }
    // A trade issue in draft meets no status check: the question, then the procedure's refusal.
    prawa("UPR_SPR_DKM_BRD");
    komunikaty.clear();
    // Unlike the warehouse issue in AWarehouseIssueInDraftIsRefused, which stops at 0 before any
    // question, this draft gets as far as the status procedure, whose refusal is a negative code
    // and a text ending in [111].
    const int szkic = dokument(1, -1, 1);
    komunikaty.answer(MessageAnswer::Yes);
    EXPECT_LT(brudnopis(szkic), 0);
    EXPECT_EQ(komunikaty.texts(),
              (QStringList{"Czy na pewno przywrócić wskazany dokument do brudnopisu?",
                           "Nieodpowiedni status dokumentu do wykonania tej operacji. [111]"}));
}

TEST_F(Cykl, AKittingLinkIsAskedAboutUnlessTurnedOff)
{
    // Link kind 15 is worded as "kompletacji" and 20 as "dekompletacji"; the rest of the question
    // is the same.
    for (const int rodzaj : {15, 20}) {
        SCOPED_TRACE(rodzaj);
        komunikaty.clear();
        const int przyjecie = zatwierdzony(0, 1);
        const int partner = zatwierdzony(0, -1);
        powiaz(partner, przyjecie, rodzaj);
        komunikaty.answer(MessageAnswer::No);
        EXPECT_EQ(brudnopis(przyjecie), 0);
        EXPECT_EQ(komunikaty.texts(),
                  QStringList{QStringLiteral("Dokument został wygenerowany automatycznie w wyniku %1 i jest "
                                             "powiązany z dokumentem %2. Czy kontynuować ? ")
                                  .arg(rodzaj == 15 ? "kompletacji" : "dekompletacji", kod(partner))});
        komunikaty.clear();
        // Both parameters are needed for silence: the first drops the question about the link, the
        // second the final confirmation. The document can be reused because "Nie" left it
        // approved.
        EXPECT_EQ(brudnopis(przyjecie, {{"NIE_SPRAWDZAJ_POWIAZAN", "1"}, {"_NO_QUESTION", "1"}}), przyjecie);
        EXPECT_EQ(komunikaty.count(), 0);
    }
}

// ---- the cashier's draft -----------------------------------------------------------------------------

TEST_F(Cykl, TheCashiersDraftIsFoundOnlyForTheCashier)
{
    const QString rodzaj = nowyRodzaj({"KIERUNEK = -1", "GRUPA = 1"});
    // Looks for the draft of one document kind, given as _FK_DKM; the record key is 0 because
    // there is no document to start from. The result is the draft's key, or 0 when there is none.
    const auto szukaj = [&](const QString &dkm) {
        TAppMapa p{{"_FK_DKM", dkm}};
        TAppMapa w;
        return dew()->Operacja(sloty::dew::kDokumentKasjera, &p, nullptr, 0, &w);
    };
    // Two drafts of the same kind that differ in both FK_KSJ and UZT_ID, so a search that left out
    // these conditions could pick the wrong one.
    const int szkic = dokumentRodzaju(rodzaj, 1, {"FK_KSJ = 7", "UZT_ID = 42"});
    dokumentRodzaju(rodzaj, 1, {"FK_KSJ = 8", "UZT_ID = 43"});
    TvynView *tabela = dew()->Tabela();
    // Each row breaks one condition: the user is no cashier, no KSJ_ID is set, or no kind is
    // given. In each case the answer must be 0 without a query.
    struct Przypadek
    {
        const char *kasjer;
        const char *ksj;
        bool zRodzajem;
    } const bezZapytania[] = {{"0", "7", true}, {"1", "0", true}, {"1", "7", false}};
    for (const Przypadek &p : bezZapytania) {
        SCOPED_TRACE(std::string(p.kasjer) + p.ksj);
        AppData->Uzytkownik()["KASJER"] = p.kasjer;
        AppData->Uzytkownik()["ID"] = "42";
        AppData->Wartosci()["KSJ_ID"] = p.ksj;
        // Runs a known query so that the table's last statement has a fixed text. If the search
        // then sent one of its own through this table, the text compared below would differ.
        tabela->RecordCount(" WHERE ID = -4242");
        const QString przed = tabela->getLastSql();
        EXPECT_EQ(szukaj(p.zRodzajem ? rodzaj : QString()), 0);
        EXPECT_EQ(tabela->getLastSql(), przed);
    }
    AppData->Uzytkownik()["KASJER"] = "1";
    AppData->Wartosci()["KSJ_ID"] = "7";
    EXPECT_EQ(szukaj(rodzaj), szkic);
    // KSJ_ID is still 7 while the user is now 43. The drafts carry 7 with 42 and 8 with 43, so
    // neither matches on both fields and the result is 0.
    AppData->Uzytkownik()["ID"] = "43";
    EXPECT_EQ(szukaj(rodzaj), 0) << "another cashier's draft";
}

// Dodaj for that kind edits the open draft's lines, with no owner.
TEST_F(Cykl, AddingContinuesTheCashiersDraft)
{
    const QString rodzaj = nowyRodzaj({"KIERUNEK = -1", "GRUPA = 2"});
    // The draft matches the user and KSJ_ID set below, which is what lets Dodaj find it and return
    // its key instead of making a new document.
    const int szkic = dokumentRodzaju(rodzaj, 1, {"FK_KSJ = 7", "UZT_ID = 42"});
    AppData->Uzytkownik()["KASJER"] = "1";
    AppData->Uzytkownik()["ID"] = "42";
    AppData->Wartosci()["KSJ_ID"] = "7";
    // Scripts the answer of the MI_RBF window, which Dodaj shows once here.
    okna[IDX("MI_RBF")].odpowiedz = [](TAppMapa &) { return 2; };
    TAppMapa params{{"WYBOR_DOKUMENTU", "0"}};
    TAppMapa wartosci = naglowek(rodzaj);
    QWidget okno;
    EXPECT_EQ(dodaj(params, wartosci, &okno), szkic);
    // Dodaj writes this into the caller's own map, and the document form is not opened at all.
    EXPECT_EQ(params["TYLKO_POZYCJE"], "1");
    EXPECT_TRUE(formularze.empty());
    EXPECT_EQ(okna[IDX("MI_RBF")].pokazane.size(), 1u);
}

}   // namespace
