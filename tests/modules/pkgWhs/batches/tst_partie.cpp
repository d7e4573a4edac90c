// SPDX-License-Identifier: GPL-3.0-or-later
// Batches on the test program's database: the split of a batch (quantities, value, free stock,
// the family, two connections at once), the split and edit of the batch logic with their
// questions, the proposals of adding a batch, the quality mark and the relocation from collector
// rows.

#include "PrtTestSupport.h"

#include "FbQuery.h"
#include "MessageRecorder.h"
#include "TestDatabase.h"
#include "uvynInterface.h"
#include "uvynParametry.h"

#include <QDate>
#include <deque>

#include <gtest/gtest.h>

namespace {

using namespace whs_test;

// The messages are compared letter by letter with what the batch logic shows, so a text changed
// there has to be changed here as well.
const QString kDodatnia = QStringLiteral("Proszę wprowadzić dodatnią ilość.");
const QString kMniejsza = QStringLiteral("Wprowadzona ilość powinna być mniejsza od ilości dyspozycyjnej.");
const QString kPytanie = QStringLiteral("Wybrana partia jest rozdzielona. Zmiany będą miały wpływ na wszystkie części "
                                        "partii w systemie. Czy kontunuować?");
// Shown when the procedure itself refuses the amount; the number in brackets matches its result
// -1076. The two texts at the top come from the check of the dialog, before the procedure is
// called.
const QString kWolna =
    QStringLiteral("Aby rozdzielić partię produkcyjną należy wprowadzić ilość mniejszą niż obecna. [1076]");

// All batches of the product in the order of their keys, each as quantity/quantity less
// PRT_ILOSC_MAX. Splitting 4 off a batch of 10 changes "10.00/10.00" into "6.00/6.00 4.00/4.00".
// The casts fix two decimals, so the text does not depend on the scale of the columns.
QString partie(int prd)
{
    return tekst(QStringLiteral("SELECT LIST(X, ' ') FROM (SELECT CAST(PRT_ILOSC AS NUMERIC(18,2)) || '/' || "
                                "CAST(PRT_ILOSC - PRT_ILOSC_MAX AS NUMERIC(18,2)) AS X FROM PARTIE "
                                "WHERE RD_FK_PRT_PRD = %1 ORDER BY ID)")
                     .arg(prd));
}

// The stock of the product in warehouse 1. A split only divides a batch, so this figure must not
// move.
QString stan(int prd)
{
    return tekst(QStringLiteral("SELECT '' || CAST(ILOSC AS NUMERIC(18,2)) FROM STANY WHERE FK_PRD = %1 AND FK_MGZ = 1")
                     .arg(prd));
}

// "result:new batch" of the procedure, committed.
QString rozdziel(int prt, const QString &ilosc, int spr = 0, int kjk = 0)
{
    // The block packs both output values into one text column, as the helper returns a single
    // text: "1:57" is success with the new batch 57, "-1326:0" a refusal. The amount is put in as
    // written, so zero and negative amounts reach the procedure.
    return tekst(QStringLiteral("EXECUTE BLOCK RETURNS (W VARCHAR(30)) AS DECLARE R INTEGER; DECLARE P INTEGER; BEGIN "
                                "EXECUTE PROCEDURE P_PRT_ROZDZIEL(%1, %2, %3, %4) RETURNING_VALUES :R, :P; "
                                "W = R || ':' || P; SUSPEND; END")
                     .arg(prt)
                     .arg(ilosc)
                     .arg(spr)
                     .arg(kjk));
}

// Fixture for the batch logic and its procedures. The dialog and the edit form are replaced by
// objects the tests create when they need them, so a test decides by their scope how long the
// replacement stands.
class Partie : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        aplikacja();
        komunikatyProcedur();
    }
    void SetUp() override { komunikaty.clear(); }

    // The quantity dialog as a stand-in: each call takes the next entry (ILOSC, or a cancel).
    struct Dialog
    {
        // Entries are taken from the front, one for each opening. A cancel is not removed, so once
        // it is reached every later opening is cancelled too, and so is an opening with no entries
        // left. A logic that asks again after a bad entry therefore comes to an end.
        std::deque<QString> wpisy;   // empty text: cancelled
        int otwarty = 0;
        // Declared last, so that the members its function uses exist before it and go after it.
        // The function holds the address of this object, so a Dialog must stay where it was
        // created and not be copied.
        Zastepca<decltype(AppIF->Dialogs), TDialogOpener> zastepca{AppIF->Dialogs, IDX("DI_PRT_ILOSC"),
                                                                   [this](TAppMapa *w, TAppMapa *, QWidget *) {
                                                                       ++otwarty;
                                                                       if (wpisy.empty() || wpisy.front().isEmpty())
                                                                           return 0;
                                                                       (*w)[QStringLiteral("ILOSC")] = wpisy.front();
                                                                       wpisy.pop_front();
                                                                       return 1;
                                                                   }};
    };

    // The batch edit form of the catalogue plug-in as a stand-in.
    struct Forma
    {
        QStringList otwarte;
        // The 7 is an arbitrary mark: when the logic returns it, the result came from the form.
        // The id is recorded to show which batch was opened, and how often.
        Zastepca<decltype(AppIF->Edits), TEditFormOpener> zastepca{
            AppIF->Edits, IDX("MI_PRT"), [this](int, bool, const QString &id, TAppMapa *, TAppMapa *, QWidget *) {
                otwarte << id;
                return 7;
            }};
    };

    int rozdzielLogika(int prt, TAppMapa params = {})
    {
        // The map is the function's own copy, so its address can be passed on and a case's
        // parameters stay as they were. As the tests below expect, the result is the key of the
        // new part, 0 when cancelled or refused by the procedure, and negative when the batch may
        // not be split at all.
        return logikaPartii().RozdzielPartie(&params, nullptr, prt, nullptr);
    }

    MessageRecorder komunikaty{MessageRecorder::Expecting};
};

// Follows one batch of 10 through two splits and a deletion: a gives 4 to b, b gives 1 to c, then
// c is deleted. Each step builds on the quantities of the one before.
TEST_F(Partie, RozdzialZachowujeIlosciWartoscIRodzine)
{
    const int prd = produkt();
    // Filled by the receipt with the key of its document line, which the consistency check further
    // down needs.
    int linia = 0;
    const int a = przyjecie(prd, QStringLiteral("10"), 1, &linia);
    ASSERT_GT(a, 0);
    // A receipt's batch is its own family and not split: editing asks nothing.
    EXPECT_EQ(wartosc(QStringLiteral("SELECT FK_PRT_ZRODLO FROM PARTIE WHERE ID = %1").arg(a)).toInt(), a);
    // Lives to the end of the test, so the list of opened forms also shows the forms that were not
    // opened.
    Forma forma;
    EXPECT_EQ(logikaPartii().Edytuj(a, nullptr, nullptr, nullptr), 7);
    EXPECT_EQ(komunikaty.count(), 0);

    Dialog dialog;
    dialog.wpisy = {QStringLiteral("4")};
    const int b = rozdzielLogika(a);
    ASSERT_GT(b, a);
    EXPECT_EQ(partie(prd), QStringLiteral("6.00/6.00 4.00/4.00"));
    // 6 + 4 is the 10 received: the parts changed, the stock did not.
    EXPECT_EQ(stan(prd), QStringLiteral("10.00"));
    // One receipt line, one purchase price; the value stays 10 x 2.5.
    EXPECT_EQ(tekst(QStringLiteral("SELECT COUNT(DISTINCT CENA_ZAKUPU) || ' ' || CAST(SUM(PRT_ILOSC_POZOZSTALO * "
                                   "CENA_ZAKUPU) AS NUMERIC(18,2)) FROM V_PARTIE_DOKUMENTY WHERE ID IN (%1, %2)")
                        .arg(a)
                        .arg(b)),
              QStringLiteral("1 25.00"));
    // The procedure has to run before the count below, which reads its findings from TESTY.
    wykonaj(QStringLiteral("EXECUTE PROCEDURE P__TEST_PARTIE"));
    // Limited to these two batches and their line, so findings about data of other tests do not
    // disturb the result.
    EXPECT_EQ(wartosc(QStringLiteral("SELECT COUNT(*) FROM TESTY WHERE PRT_ID IN (%1, %2) OR DPZ_ID = %3")
                          .arg(a)
                          .arg(b)
                          .arg(linia))
                  .toInt(),
              0);

    // The new part split again: both parts name the first batch.
    dialog.wpisy = {QStringLiteral("1")};
    // Takes 1 of the 4 in b, which leaves 3 there.
    const int c = rozdzielLogika(b);
    ASSERT_GT(c, b);
    // c was cut from b and still names a. The family is flat: a part points at the first batch,
    // not at the one it was split from.
    EXPECT_EQ(tekst(QStringLiteral("SELECT LIST(PRT_ID_ZRODLOWA, ' ') FROM (SELECT PRT_ID_ZRODLOWA FROM "
                                   "V_PARTIE_PRZYJECIA WHERE PRT_ID IN (%1, %2, %3) ORDER BY PRT_ID)")
                        .arg(a)
                        .arg(b)
                        .arg(c)),
              QStringLiteral("%1 %1 %1").arg(a));
    // Editing any of the three asks; "Nie" opens nothing.
    for (const int prt : {a, b, c}) {
        komunikaty.clear();
        // The answer has to be waiting before Edytuj() is called, as the question is asked inside
        // it.
        komunikaty.answer(vyn::rtl::MessageAnswer::No);
        EXPECT_EQ(logikaPartii().Edytuj(prt, nullptr, nullptr, nullptr), 0) << prt;
        EXPECT_EQ(komunikaty.texts(), QStringList{kPytanie}) << prt;
    }
    // The one entry stems from the edit before the split, so none of the three refused edits
    // reached the form.
    EXPECT_EQ(forma.otwarte, QStringList{QString::number(a)});
    komunikaty.answer(vyn::rtl::MessageAnswer::Yes);
    EXPECT_EQ(logikaPartii().Edytuj(c, nullptr, nullptr, nullptr), 7);

    // Deleting a part puts its quantity back into the first batch.
    EXPECT_EQ(wartosc(QStringLiteral("EXECUTE PROCEDURE P_PRT_USUN(%1)").arg(c)).toInt(), 1);
    // The 1 of c goes back to a, the first batch, and not to b from which it was cut: 6 + 1 = 7,
    // while b stays at 3.
    EXPECT_EQ(partie(prd), QStringLiteral("7.00/7.00 3.00/3.00"));
    EXPECT_EQ(stan(prd), QStringLiteral("10.00"));
}

// First the way through the dialog with a reservation in place, then the procedure alone with
// amounts that the dialog's check would not let through.
TEST_F(Partie, RozdzielaTylkoWolnaIlosc)
{
    const int prd = produkt();
    const int a = przyjecie(prd, QStringLiteral("10"));
    // Of the 10, 3 are reserved, so 7 are free while the remaining quantity is still 10.
    ASSERT_EQ(rezerwacja(a, QStringLiteral("3")), 1);
    // The dialog's check (remaining 10) lets 7 through; the procedure refuses it: free is 7.
    Dialog dialog;
    dialog.wpisy = {QStringLiteral("7")};
    // The refusal of the procedure comes back as 0, with its message shown, and the batch must be
    // left whole.
    EXPECT_EQ(rozdzielLogika(a), 0);
    EXPECT_EQ(komunikaty.texts(), QStringList{kWolna});
    EXPECT_EQ(partie(prd), QStringLiteral("10.00/10.00"));
    // 6 is the largest whole amount below the free 7. The first batch keeps 4, of which 3 are
    // reserved.
    dialog.wpisy = {QStringLiteral("6")};
    const int b = rozdzielLogika(a);
    EXPECT_GT(b, a);
    EXPECT_EQ(partie(prd), QStringLiteral("4.00/4.00 6.00/6.00"));
    // The reservation stays with the first batch; a second entry in the list would mean it had
    // been divided or moved.
    EXPECT_EQ(tekst(QStringLiteral("SELECT LIST(FK_RZW_PRT || '=' || CAST(RZW_ILOSC AS NUMERIC(18,2))) FROM REZERWACJE "
                                   "WHERE FK_RZW_PRT IN (%1, %2)")
                        .arg(a)
                        .arg(b)),
              QStringLiteral("%1=3.00").arg(a));

    struct Przypadek
    {
        const char *nazwa;
        QString ilosc;
        bool blokada;
        int wynik;
    };
    // Zero and negative amounts share one result. Taking all 5 of 5 is refused like too large an
    // amount, because a split has to leave something in the old batch. A block on the batch does
    // not prevent the split.
    const Przypadek przypadki[] = {
        {"zero", QStringLiteral("0"), false, -1262},
        {"below zero", QStringLiteral("-1"), false, -1262},
        {"all of it", QStringLiteral("5"), false, -1076},
        {"a blocked batch", QStringLiteral("2"), true, 1},
    };
    for (const Przypadek &p : przypadki) {
        // A fresh batch for each case, so an amount taken or a block set in one does not affect
        // the next.
        const int c = przyjecie(prd, QStringLiteral("5"));
        wykonaj(QStringLiteral("UPDATE PARTIE SET PRT_BLOKADA = %1 WHERE ID = %2").arg(p.blokada ? 1 : 0).arg(c));
        EXPECT_EQ(rozdziel(c, p.ilosc).section(u':', 0, 0).toInt(), p.wynik) << p.nazwa;
    }
    // The key stands for a batch that does not exist; the second value 0 says that no new part was
    // made.
    EXPECT_EQ(rozdziel(999999, QStringLiteral("1")), QStringLiteral("-1326:0"));
}

// Plays two users who take from the same batch of 10 at once. Only the first may succeed, whether
// the second is stopped by a lock or by a refusal.
TEST_F(Partie, DwaPolaczeniaNieWydajaWiecejNizWolne)
{
    const int prd = produkt();
    // Sums the free quantity over the rows the procedure returns, outside the two competing
    // transactions.
    const auto wolne = [](int prt) {
        return wartosc(QStringLiteral("SELECT SUM(PO_WOLNE) FROM P_PRT_WOLNE(%1, 1)").arg(prt)).toDouble();
    };
    // The amounts are chosen so that each fits alone but no two fit together: 6 + 6 = 12 and 6 + 7
    // = 13, both more than 10. The placeholder is filled with the batch in the loop.
    const QString split = QStringLiteral("EXECUTE PROCEDURE P_PRT_ROZDZIEL(%1, 6, 0, 0)");
    struct Przypadek
    {
        const char *nazwa;
        bool pierwszyRezerwuje;
        bool drugiRezerwuje;
    };
    const Przypadek przypadki[] = {
        {"two splits", false, false},
        {"a split, then a reservation", false, true},
        {"a reservation, then a split", true, false},
    };
    for (const Przypadek &p : przypadki) {
        const int a = przyjecie(prd, QStringLiteral("10"));
        const int wz = naglowek("WZ");
        // Reserves 7 of this batch for a line of an issue. The line is made in all cases, also
        // where nobody reserves, so the starting point is the same.
        const QString rezerwuj = QStringLiteral("EXECUTE PROCEDURE P_RZW_REZERWACJE(7, %1, NULL, %2, 0, 1)")
                                     .arg(pozycja(wz, prd, QStringLiteral("7")))
                                     .arg(a);
        // Two connections of their own, apart from the one the helpers use, because the conflict
        // has to arise between separate users.
        vyn::fb::FbAttachment pierwsze = TestDatabase::instance().openAttachment();
        vyn::fb::FbAttachment drugie = TestDatabase::instance().openAttachment();
        // Both transactions are there before the first statement, and the first is still open when
        // the second one tries. Committing t1 earlier would turn the race into two steps in a row.
        // Declared after the connections, they also end before them.
        vyn::fb::FbTransaction t1(pierwsze);
        vyn::fb::FbTransaction t2(drugie);
        const QVariant r1 = pierwsze.selectValue(t1, p.pierwszyRezerwuje ? rezerwuj : split.arg(a));
        EXPECT_EQ(r1.toInt(), 1) << p.nazwa;
        // An invalid value means that the statement failed, a negative one that the procedure
        // refused.
        const QVariant r2 = drugie.selectValue(t2, p.drugiRezerwuje ? rezerwuj : split.arg(a));
        // Refused by its result, or by the lock of the row.
        EXPECT_TRUE(!r2.isValid() || r2.toInt() < 0) << p.nazwa << " " << r2.toString().toStdString();
        EXPECT_TRUE(t1.commit());
        // A transaction that cannot be committed is rolled back. Either way it has ended before
        // the free quantity is read.
        EXPECT_TRUE(t2.commit() || t2.rollback());
        EXPECT_GE(wolne(a), 0) << p.nazwa;
        // Just the first operation counts: 10 - 7 = 3 after a reservation, 10 - 6 = 4 after a
        // split.
        EXPECT_EQ(wolne(a), p.pierwszyRezerwuje ? 3 : 4) << p.nazwa;
    }
}

// The checks made before the procedure is called: the amount typed in the dialog, the kind of
// batch, and what a caller from quality control may hand over.
TEST_F(Partie, RozdzielPartieSprawdzaIloscIKontrole)
{
    const int prd = produkt();
    const int a = przyjecie(prd, QStringLiteral("10"));
    struct Przypadek
    {
        const char *nazwa;
        std::deque<QString> wpisy;
        QStringList teksty;
    };
    // In the first case the dialog comes back after each bad entry: 10 is not below the available
    // 10, 0 is not positive, and the empty text cancels. That makes three openings and two
    // messages.
    const Przypadek przypadki[] = {
        {"equal to the available, then zero, then cancelled",
         {QStringLiteral("10"), QStringLiteral("0"), QString()},
         {kMniejsza, kDodatnia}},
        {"cancelled at once", {QString()}, {}},
    };
    for (const Przypadek &p : przypadki) {
        komunikaty.clear();
        Dialog dialog;
        // A copy, because the dialog takes its entries out while the case still needs their number
        // for the comparison below.
        dialog.wpisy = p.wpisy;
        EXPECT_EQ(rozdzielLogika(a), 0) << p.nazwa;
        // One opening for each entry: more would mean asking again after a cancel, fewer giving up
        // after a bad amount.
        EXPECT_EQ(dialog.otwarty, int(p.wpisy.size())) << p.nazwa;
        EXPECT_EQ(komunikaty.texts(), p.teksty) << p.nazwa;
        EXPECT_EQ(partie(prd), QStringLiteral("10.00/10.00")) << p.nazwa;
    }

    // Under quality control without a control of the caller; a product not kept in batches.
    const int kontrolowana = przyjecie(produkt({1, 1, 0}), QStringLiteral("5"));
    // With the first flag at 0 the product is not kept in batches, and no parameter may make it
    // divisible.
    const int bezPartii = przyjecie(produkt({0, 0, 0}), QStringLiteral("5"));
    struct Odmowa
    {
        int prt;
        TAppMapa params;
        int wynik;
        QString tekst;
    };
    // A control of "0" counts as none, so the second case ends like the first. In the third the
    // request to separate a part does not help, since the product itself rules it out.
    const Odmowa odmowy[] = {
        {kontrolowana, {}, -303, QStringLiteral("Funkcja niedostępna dla partii z kontrolą jakości.")},
        {kontrolowana,
         {{QStringLiteral("KJK_ID"), QStringLiteral("0")}},
         -303,
         QStringLiteral("Funkcja niedostępna dla partii z kontrolą jakości.")},
        {bezPartii,
         {{QStringLiteral("KJK_WYDZIEL"), QStringLiteral("1")}},
         -201,
         QStringLiteral("Wybrany asortyment nie obsługuje partii.")},
    };
    for (const Odmowa &o : odmowy) {
        komunikaty.clear();
        Dialog dialog;
        EXPECT_EQ(rozdzielLogika(o.prt, o.params), o.wynik);
        // The refusal comes before the dialog, so nobody types an amount in vain.
        EXPECT_EQ(dialog.otwarty, 0);
        EXPECT_EQ(komunikaty.texts(), QStringList{o.tekst});
    }

    // A status and a control handed on: the part carries them and is blocked.
    const int spr = wartosc(QStringLiteral("SELECT MIN(ID) FROM STATUSY_PARTII")).toInt();
    // The control is tied to the batch under quality control. Its key in KJK_ID is what now allows
    // the split that was refused above for the same batch.
    const int kjk = klucz("G_KJK_ID");
    wykonaj(QStringLiteral("INSERT INTO KONTROLA_JAKOSCI (ID, FK_UZT, FK_PRT) VALUES (%1, 1, %2)")
                .arg(kjk)
                .arg(kontrolowana));
    Dialog dialog;
    dialog.wpisy = {QStringLiteral("2")};
    komunikaty.clear();
    const int czesc = rozdzielLogika(
        kontrolowana,
        {{QStringLiteral("SPR_ID"), QString::number(spr)}, {QStringLiteral("KJK_ID"), QString::number(kjk)}});
    ASSERT_GT(czesc, 0) << komunikaty.texts().join(u'|').toStdString();
    // Status, control, block and source of the new part: with status 2, control 9 and batch 40 the
    // text is "2/9/1/40".
    EXPECT_EQ(tekst(QStringLiteral("SELECT FK_PRT_SPR || '/' || FK_PRT_KJK || '/' || PRT_BLOKADA || '/' || "
                                   "FK_PRT_ZRODLO FROM PARTIE WHERE ID = %1")
                        .arg(czesc)),
              QStringLiteral("%1/%2/1/%3").arg(spr).arg(kjk).arg(kontrolowana));
}

// Adds a batch to a receipt line that already has some and compares what is stored when the caller
// leaves the quantity, the quality mark and the expiry date open.
TEST_F(Partie, DodajProponujeBrakujacaIloscJakoscITermin)
{
    const int zwykly = produkt();
    const int zTerminem = produkt({1, 1, 1});
    const int dew = naglowek("PZ");
    // Each case gets its own buffer line of 10 on the one draft receipt, so batches of other cases
    // do not count as already entered.
    const auto linia = [&](int prd) {
        const int pbf = klucz("G_PBF_ID");
        wykonaj(QStringLiteral("INSERT INTO PRZYCHODY_BUFOR (ID, FK_DEW, FK_PRD, FK_SVT, PRD_KOD, ILOSC, ILOSC_JM, "
                               "CENA_ZAKUPU, CENA_ZAKUPU_JM) VALUES (%1, %2, %3, 1, 'P', 10, 10, 5, 5)")
                    .arg(pbf)
                    .arg(dew)
                    .arg(prd));
        return pbf;
    };
    struct Przypadek
    {
        const char *nazwa;
        int prd;
        QStringList istniejace;   // batches already on the line
        QString podana;           // the caller's quantity
        QString ilosc;            // the stored quantity
    };
    // The proposal is the line's 10 less its batches: 10 - (2 + 4) = 4. It does not go below zero,
    // so 12 on the line gives 0 and not -2. A quantity from the caller wins: 1 is stored although
    // 4 are missing.
    const Przypadek przypadki[] = {
        {"batches of 6", zwykly, {QStringLiteral("2"), QStringLiteral("4")}, QString(), QStringLiteral("4.00")},
        {"covered", zwykly, {QStringLiteral("10")}, QString(), QStringLiteral("0.00")},
        {"over", zwykly, {QStringLiteral("12")}, QString(), QStringLiteral("0.00")},
        {"the caller's", zwykly, {QStringLiteral("6")}, QStringLiteral("1"), QStringLiteral("1.00")},
        {"none yet, expiry", zTerminem, {}, QString(), QStringLiteral("10.00")},
    };
    for (const Przypadek &p : przypadki) {
        const int pbf = linia(p.prd);
        for (const QString &q : p.istniejace)
            wykonaj(QStringLiteral("INSERT INTO PARTIE (ID, FK_PRT_PBF, RD_FK_PRT_PRD, PRT_ILOSC) VALUES "
                                   "(NEXT VALUE FOR G_PRT_ID, %1, %2, %3)")
                        .arg(pbf)
                        .arg(p.prd)
                        .arg(q));
        TAppMapa w{{QStringLiteral("FK_PRT_PBF"), QString::number(pbf)},
                   {QStringLiteral("RD_FK_PRT_PRD"), QString::number(p.prd)},
                   {QStringLiteral("NUMER_PARTII"), QStringLiteral("N1")}};
        // The key is left out when the case has no quantity, as an empty entry would not be the
        // same as none.
        if (!p.podana.isEmpty())
            w[QStringLiteral("PRT_ILOSC")] = p.podana;
        const int prt = logikaPartii().Dodaj(nullptr, &w, nullptr);
        ASSERT_GT(prt, 0) << p.nazwa;
        // The product with an expiry date is also the one under quality control, so one condition
        // decides both expected values.
        const bool termin = p.prd == zTerminem;
        // COALESCE is needed because joining a null would make the whole text null. The expiry
        // date expected is today's, and the new batch names itself as its source.
        EXPECT_EQ(
            tekst(QStringLiteral("SELECT CAST(PRT_ILOSC AS NUMERIC(18,2)) || '/' || KONTROLA_JAKOSCI || '/' || "
                                 "COALESCE(TERMIN_WAZNOSCI, '-') || '/' || FK_PRT_ZRODLO FROM PARTIE WHERE ID = %1")
                      .arg(prt)),
            QStringLiteral("%1/%2/%3/%4")
                .arg(p.ilosc, termin ? QStringLiteral("1") : QStringLiteral("0"),
                     termin ? QDate::currentDate().toString(Qt::ISODate) : QStringLiteral("-"))
                .arg(prt))
            << p.nazwa;
    }
}

// Marks a batch with a status from quality control, which also blocks it. The function is called
// by name through the common interface, the way other modules reach it.
TEST_F(Partie, OznaczeniePartiiStatusemKontroli)
{
    const int prt = przyjecie(produkt(), QStringLiteral("5"));
    const auto kontrola = [](int status) {
        const int id = klucz("G_KJK_ID");
        wykonaj(QStringLiteral("INSERT INTO KONTROLA_JAKOSCI (ID, FK_UZT, KJK_STATUS) VALUES (%1, 1, %2)")
                    .arg(id)
                    .arg(status));
        return id;
    };
    // Status 0 stands for a control in progress and 1 for a finished one; the third kind, an
    // unknown control, needs no row.
    const int otwarta = kontrola(0);
    const int zakonczona = kontrola(1);
    const int spr = wartosc(QStringLiteral("SELECT MAX(ID) FROM STATUSY_PARTII")).toInt();
    // The untouched batch: no status, no control, not blocked.
    const QString przed = QStringLiteral("-/-/0");
    struct Przypadek
    {
        const char *nazwa;
        int prt;
        int kjk;
        int wybor;   // the status list's result; -1 not opened
        int wynik;
        QString tekst;
        QString stan;
    };
    // All cases look at the same batch, so the one that changes it has to stay last. An unknown
    // control and a cancelled choice return the batch's key just like success; the result alone
    // does not tell whether anything was marked.
    const Przypadek przypadki[] = {
        {"no batch", 0, otwarta, -1, 0, QString(), przed},
        {"no control", prt, 0, -1, -301, QStringLiteral("Nie rozpoczęto kontroli jakości."), przed},
        {"a finished control", prt, zakonczona, -1, -302,
         QStringLiteral("Operacja możliwa tylko dla rozpoczętej kontroli."), przed},
        {"an unknown control", prt, 999999, -1, prt, QString(), przed},
        {"cancelled", prt, otwarta, 0, prt, QString(), przed},
        {"chosen", prt, otwarta, spr, prt, QString(), QStringLiteral("%1/%2/1").arg(spr).arg(otwarta)},
    };
    for (const Przypadek &p : przypadki) {
        komunikaty.clear();
        TAppMapa lista;
        bool otwarte = false;
        Zastepca<decltype(AppIF->ListWindows), TListWindowOpener> zastepca(
            AppIF->ListWindows, IDX("MI_SPR"), [&](bool wybierz, int, int, TAppMapa *params, QWidget *) {
                // Takes over the flag for choosing, so a list opened merely for viewing would fail
                // the comparison below.
                otwarte = wybierz;
                lista = *params;
                return p.wybor;
            });
        TvynParametry parametry;
        parametry.Ins(QStringLiteral("PRT_ID"), p.prt);
        parametry.Ins(QStringLiteral("KJK_ID"), p.kjk);
        EXPECT_EQ(IF->F(QStringLiteral("Prt_Oznacz_Jako"), &parametry).toInt(), p.wynik) << p.nazwa;
        EXPECT_EQ(komunikaty.texts(), p.tekst.isEmpty() ? QStringList() : QStringList{p.tekst}) << p.nazwa;
        EXPECT_EQ(otwarte, p.wybor >= 0) << p.nazwa;
        if (p.wybor >= 0) {
            EXPECT_EQ(lista[QStringLiteral("_@TITLE")], QStringLiteral(" · WYBIERZ STATUS KONTROLI PARTII · "));
            EXPECT_EQ(lista[QStringLiteral("_@HIDE_BUTTONS")], QStringLiteral("1"));
        }
        // Reads the batch of the test and not that of the case, so in the case without a batch it
        // proves that nothing else was touched.
        EXPECT_EQ(tekst(QStringLiteral("SELECT COALESCE(FK_PRT_SPR, '-') || '/' || COALESCE(FK_PRT_KJK, '-') || '/' || "
                                       "PRT_BLOKADA FROM PARTIE WHERE ID = %1")
                            .arg(prt)),
                  p.stan)
            << p.nazwa;
    }
}

// Collector rows name a batch by number and a target location. Only a row that names a known
// location and no other warehouse may move its batch and be marked as used up.
TEST_F(Partie, ZmianaLokalizacjiZKolektora)
{
    const int prd = produkt();
    const int b1 = przyjecie(prd, QStringLiteral("3"));
    const int b2 = przyjecie(prd, QStringLiteral("4"));
    // The collector rows carry the batch number and not the key, so each number is made unique:
    // batch 60 becomes "R60".
    wykonaj(QStringLiteral("UPDATE PARTIE SET NUMER_PARTII = 'R' || ID WHERE ID IN (%1, %2)").arg(b1).arg(b2));
    const int lkl = klucz("G_LKL_ID");
    wykonaj(QStringLiteral("INSERT INTO LOKALIZACJE (ID, FK_LKL_MGZ, KOD) VALUES (%1, 1, 'K7-A01')").arg(lkl));
    const int inny = magazyn(QStringLiteral("K7-MGZ"), QStringLiteral("K7M"));
    // A collector row for one piece from warehouse 1. The number in PARTIA follows the pattern set
    // above; a target warehouse of 0 means none was given.
    const auto wiersz = [&](int prt, const char *cel, int mgzDocelowy) {
        const int id = klucz("G_DKL_ID");
        wykonaj(QStringLiteral("INSERT INTO DOKUMENTY_KOLEKTOR (ID, ILOSC, FK_MGZ, FK_UZT, PARTIA, TYP_OPERACJI, "
                               "PRD_KOD, FK_MGZ_DOCELOWY, LOKALIZACJA_DOCELOWA) VALUES (%1, 1, 1, 1, 'R%2', 'MM', "
                               "'K7-%3', %4, '%5')")
                    .arg(id)
                    .arg(prt)
                    .arg(prd)
                    .arg(mgzDocelowy)
                    .arg(QLatin1String(cel)));
        return id;
    };
    // One row that succeeds and two that must not, both on the second batch: the first of them
    // names an unknown location, the other a known one but another warehouse as target.
    const int przeniesiony = wiersz(b1, "K7-A01", 0);
    const int nieznana = wiersz(b2, "K7-NIE", 0);
    const int doInnego = wiersz(b2, "K7-A01", inny);

    // The collector import of the orders plug-in, recorded; bound to the register's table as that
    // plug-in's logic is.
    struct Import : TLog
    {
        Import() : TLog(IDX("MI_DEW"))
        {
            // Operation 11 notes what it was given and reports success without importing anything,
            // so the rows inserted above are all there is to work on.
            UstawOperacje(11, [this](TAppMapa *p, QWidget *, int id, TAppMapa *) {
                parametry = *p;
                klucz = id;
                return 1;
            });
        }
        TAppMapa parametry;
        // Starts at -1 so that a missing call differs from a call with 0. Inside this struct the
        // member hides the helper function of the same name.
        int klucz = -1;
    } import;
    Zastepca<decltype(AppIF->Logs), TLog *> zastepca(AppIF->Logs, IDX("MI_ZEW"), &import);
    // The current warehouse belongs to the whole program, so it is kept here and put back after
    // the call; later tests would otherwise run with it changed.
    const QString biezacy = AppData->Magazyn()[QStringLiteral("ID")];
    AppData->Magazyn()[QStringLiteral("ID")] = QStringLiteral("1");
    // The 12 has to arrive at the import unchanged, as compared below. EXPECT lets the test go on
    // after a failure, so the warehouse is restored in that case too.
    EXPECT_EQ(logikaPartii().Operacja(1, nullptr, nullptr, 12, nullptr), 1);
    AppData->Magazyn()[QStringLiteral("ID")] = biezacy;
    // The whole map is compared, so an extra parameter fails the test just like a missing one.
    EXPECT_EQ(import.parametry,
              (TAppMapa{{QStringLiteral("TYP_OPERACJI"), QStringLiteral("MM")},
                        {QStringLiteral("FK_MGZ"), QStringLiteral("1")},
                        {QStringLiteral("_@IMPORT_TRYB_CICHY"), QStringLiteral("1")}}));
    EXPECT_EQ(import.klucz, 12);
    EXPECT_EQ(tekst(QStringLiteral("SELECT LIST(COALESCE(FK_PRT_LKL, 0), ' ') FROM (SELECT FK_PRT_LKL FROM PARTIE "
                                   "WHERE ID IN (%1, %2) ORDER BY ID)")
                        .arg(b1)
                        .arg(b2)),
              QStringLiteral("%1 0").arg(lkl));
    // The rows are read in the order they were made: the one that moved its batch is used up, the
    // other two are not and remain available. A quantity used that is still null also counts as
    // "N".
    EXPECT_EQ(tekst(QStringLiteral("SELECT LIST(IIF(ILOSC_WYKORZYSTANA = ILOSC, 'T', 'N'), '') FROM (SELECT * FROM "
                                   "DOKUMENTY_KOLEKTOR WHERE ID IN (%1, %2, %3) ORDER BY ID)")
                        .arg(przeniesiony)
                        .arg(nieznana)
                        .arg(doInnego)),
              QStringLiteral("TNN"));
}

}   // namespace
