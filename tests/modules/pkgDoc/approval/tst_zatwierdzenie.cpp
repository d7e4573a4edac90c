// SPDX-License-Identifier: GPL-3.0-or-later
// The approval of a document (slot 0 of the register's logic): the checks and their messages, the
// zero-price questions, the approval dialog (a recording stand-in here), the header update and the
// status change as one unit, and the history row of the approval.

#include "DewTestSupport.h"
#include "WplataTestSupport.h"
#include "db/SequenceBehindRows.h"

#include "uAppInterface.h"
#include "uAppDM.h"
#include "uAppData.h"
#include "uAppLog.h"
#include "uTarvoIF.h"
#include "uvynDbTechIBC.h"

#include <optional>

using namespace dew_test;

namespace {

// The same spelling is the key of the amount in the approval dialog's map and the header column
// where the approval stores it.
const QString kZaliczka = QStringLiteral("ZALICZKA");

// Another module's logic object with one slot that records its calls.
class Rejestrujaca : public TLog
{
public:
    // The vector is captured by reference, so the test must declare it before this object and keep
    // it alive while the registry can still reach the slot.
    Rejestrujaca(int identyfikator, int slot, std::vector<TAppMapa> &wywolania) : TLog(identyfikator)
    {
        UstawOperacje(slot, [&wywolania](TAppMapa *params, QWidget *, int, TAppMapa *) {
            // The map is copied at the moment of the call, so whatever the caller does to its
            // params afterwards does not alter the record.
            wywolania.push_back(*params);
            return 1;
        });
    }
};

// A stocktaking answer of the warehouse logic, as the warehouse module gives it.
class Inwentaryzacja : public TLog
{
public:
    // The answer is fixed for the object's life, whatever arguments slot 2 receives. The
    // stocktaking test passes 1, which makes the approval return -204 for the groups concerned.
    explicit Inwentaryzacja(int odpowiedz) : TLog(IDX("MI_MGZ"))
    {
        UstawOperacje(2, [odpowiedz](TAppMapa *, QWidget *, int, TAppMapa *) { return odpowiedz; });
    }
};

// Fixture of the approval tests. SetUp swaps the approval dialog for a recorder, dokument() builds
// a draft straight through the register's object, zatwierdz() runs the operation, and pole(),
// status() and historieZatwierdzenia() read the outcome from the database. A result above 0 means
// approved, 0 means the user declined a question or the dialog, and a negative number is the code
// of a refusal.
class Zatwierdzenie : public Rejestr
{
protected:
    void SetUp() override
    {
        // The base fixture runs first, so the dialog and the warehouse logic saved below are the
        // ones in force after it, and TearDown returns the registries to that state.
        Rejestr::SetUp();
        m_dialog = AppIF->Dialogs.Val(IDX("DI_DEW_ZATWIERDZ"));
        // The lambda captures this fixture, which is why TearDown has to put the former opener
        // back before the fixture object goes away.
        AppIF->Dialogs.InsOvr(IDX("DI_DEW_ZATWIERDZ"), [this](TAppMapa *wartosci, TAppMapa *, QWidget *) {
            ++dialogPokazany;
            // Copied before the answer is merged in, so wDialogu shows what the approval offered
            // to the dialog and not what the test replied.
            wDialogu = *wartosci;
            // No scripted answer acts as a cancelled dialog: 0 is returned and the values stay
            // untouched.
            if (!odpowiedzDialogu)
                return 0;
            // Only the keys named in the answer are overwritten; the others keep the value the
            // approval proposed, as when a user leaves a field alone.
            for (const auto &[k, v] : *odpowiedzDialogu)
                (*wartosci)[k] = v;
            return 1;
        });
        // Saved for the stocktaking test, which puts its own object under this key and later
        // empties the entry.
        m_mgz = AppIF->Logs.Val(IDX("MI_MGZ"));
        m_dew = logika();
        // The procedures' refusals shown with the program's message table.
        IF->Funkcje.Ins(QStringLiteral("Komunikaty_Bledow_Procedur_Skladowanych"),
                        &TvynTarvoIF::Komunikaty_Bledow_Procedur_Skladowanych);
    }
    void TearDown() override
    {
        AppIF->Dialogs.InsOvr(IDX("DI_DEW_ZATWIERDZ"), m_dialog);
        AppIF->Logs.InsOvr(IDX("MI_MGZ"), m_mgz);
    }

    // A draft of a new kind of the group and direction, with one line at the price.
    int dokument(int grupa, int kierunek, const QString &cena = QStringLiteral("10"), const QStringList &rodzaju = {},
                 const QString &zakup = QStringLiteral("1"))
    {
        // The caller's assignments come first, then the direction and the group. Every call
        // creates a new kind, so the settings of one document do not leak into another.
        QStringList kolumny = rodzaju;
        kolumny << QStringLiteral("KIERUNEK = %1").arg(kierunek) << QStringLiteral("GRUPA = %1").arg(grupa);
        TAppMapa wartosci = naglowek(nowyRodzaj(kolumny));
        // Status 1 is the draft; the tests expect 2 after an approval and use 0 for a document
        // that can no longer be approved.
        wartosci[QStringLiteral("STATUS")] = QStringLiteral("1");
        QString kolumna;   // through the register's object even while a test replaces it in the registry
        const int id = m_dew->Zapisz(false, QStringLiteral("0"), kolumna, &wartosci, false, true);
        // EXPECT and not ASSERT, because GoogleTest's ASSERT macros return without a value and so
        // do not compile in a function returning int.
        EXPECT_GT(id, 0);
        // Initialised on the first call only, so all documents of a run share one product. Its
        // stock is not controlled, so this line never causes a refusal for missing goods.
        static const int produkt = nowyProdukt(QStringLiteral("ZATW"), false);
        linia(id, produkt, cena, zakup);
        return id;
    }
    static int nowyProdukt(const QString &kod, bool naStanie)
    {
        // The key is drawn from the sequence before the insert, because the caller needs it to
        // attach lines to the product.
        const int id = liczba(QStringLiteral("SELECT NEXT VALUE FOR G_PRD_ID FROM RDB$DATABASE"));
        wykonaj(QStringLiteral("INSERT INTO PRODUKTY (ID, KOD, KONTROLUJ_STAN) VALUES (%1, '%2', %3)")
                    .arg(id)
                    .arg(kod)
                    .arg(naStanie ? 1 : 0));
        return id;
    }
    static void linia(int dokument, int produkt, const QString &cena = QStringLiteral("10"),
                      const QString &zakup = QStringLiteral("1"))
    {
        // The quantity is 1, so the line is worth exactly its price. Both prices go into the
        // statement as bare numeric literals and must therefore use a decimal point. PRD_KOD is
        // 'ZATW' for whichever product is passed.
        wykonaj(QStringLiteral("INSERT INTO DOKUMENTY_POZYCJE (ID, FK_DEW, FK_PRD, FK_SVT, PRD_KOD, ILOSC, ILOSC_JM, "
                               "CENA_WALUTA, CENA_ZAKUPU) VALUES (NEXT VALUE FOR G_DPZ_ID, %1, %2, 1, 'ZATW', 1, 1, "
                               "%3, %4)")
                    .arg(dokument)
                    .arg(produkt)
                    .arg(cena, zakup));
    }
    // A line of a stock-kept product no warehouse holds: the stock ledger refuses the document's issue.
    static void bezZapasu(int dokument)
    {
        // Also created once per run, but with stock control on. The tests add this line beside the
        // ordinary one from dokument(), so a single uncovered line is enough to have the whole
        // document refused with -378.
        static const int produkt = nowyProdukt(QStringLiteral("ZATW_BRAK"), true);
        linia(dokument, produkt);
    }
    static QString pole(int id, const char *kolumna)
    {
        // The column name is spliced into the statement. A NULL comes back as an empty string, so
        // two NULLs compare equal when a test checks that a column did not change.
        return wartosc(QStringLiteral("SELECT %1 FROM DOKUMENTY_EWIDENCJA WHERE ID = %2")
                           .arg(QLatin1String(kolumna))
                           .arg(id))
            .toString();
    }
    static int status(int id) { return pole(id, "STATUS").toInt(); }
    static int historieZatwierdzenia(int id)
    {
        // The count, and not mere existence, lets the tests tell one history row from a duplicate,
        // and show that none is left after a refusal or a rollback.
        return liczba(
            QStringLiteral("SELECT COUNT(*) FROM HISTORIA WHERE MI = %1 AND ID_REKORDU = %2 AND STATUS_ZMIANY = 3")
                .arg(IDX("MI_DEW"))
                .arg(id));
    }
    // The params are taken by value because the operation rewrites the map it is given. What it
    // leaves there is kept in poZatwierdzeniu for the tests to compare.
    int zatwierdz(int id, TAppMapa params = {})
    {
        TAppMapa wynik;
        const int r = logika()->Operacja(sloty::dew::kZatwierdzDokument, &params, nullptr, id, &wynik);
        poZatwierdzeniu = params;
        return r;
    }

    MessageRecorder komunikaty{MessageRecorder::Expecting};
    int dialogPokazany = 0;
    TAppMapa wDialogu;
    // Unset at the start of each test, so an approval that unexpectedly opens the dialog ends with
    // 0 and a draft, and fails a test that expects it to pass unasked.
    std::optional<TAppMapa> odpowiedzDialogu;
    TAppMapa poZatwierdzeniu;

private:
    TDialogOpener m_dialog;
    TLog *m_mgz = nullptr;
    LogDew *m_dew = nullptr;
};

// The text is the one the message table gives for the refusal; the operation itself returns the
// number in brackets, -378.
const QString kBrakTowaru =
    QStringLiteral("Nie można zatwierdzić dokumentu, ponieważ brakuje asortymentu na magazynie. [-378]");

// What the params map holds after an approval without confirmation. The test fills in the
// document's id before comparing; the whole map is compared, so a leftover entry of the caller
// would show.
const TAppMapa kParametryPo{{QStringLiteral("PI_DEW_ID"), QString()},
                            {QStringLiteral("PI_DATA_ZATWIERDZENIA"), QStringLiteral("_@NULL")}};

TEST_F(Zatwierdzenie, RefusalsAreShownOnceAndLeaveTheDraft)
{
    // A document the database does not hold has no kind whose right the user could hold.
    EXPECT_EQ(zatwierdz(999999), -220);
    // Comparing the whole list checks the wording and also that the message appeared exactly once.
    EXPECT_EQ(komunikaty.texts(), QStringList{"Nie masz wystarczających uprawnień do wykonania tej operacji."});
    komunikaty.clear();

    const int wycofany = dokument(1, -1);
    // The status is written directly in the database, which produces a state no approval can start
    // from without going through the register's other operations.
    wykonaj(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET STATUS = 0 WHERE ID = %1").arg(wycofany));
    EXPECT_EQ(zatwierdz(wycofany), -205);
    EXPECT_EQ(komunikaty.texts(), QStringList{"Nie można zatwierdzić tego dokumentu - nieodpowiedni status."});

    komunikaty.clear();
    const int ujemny = dokument(1, -1);
    wykonaj(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET RD_WARTOSC = -10 WHERE ID = %1").arg(ujemny));
    // Confirms that the database kept the negative value. Had it been recalculated, the refusal
    // expected next would be tested on the wrong data, so the test stops here.
    ASSERT_EQ(pole(ujemny, "RD_WARTOSC").toDouble(), -10.0);
    EXPECT_EQ(zatwierdz(ujemny), -208);
    EXPECT_EQ(komunikaty.texts(), QStringList{"Wartość tego dokumentu nie może być ujemna."});
    EXPECT_EQ(status(ujemny), 1);

    // A correction may be negative.
    wykonaj(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET KOREKTA = 1 WHERE ID = %1").arg(ujemny));
    // The same document, still at -10, now passes. Only KOREKTA has changed, so the flag alone
    // lifts the refusal. BEZ_POTWIERDZENIA skips the dialog, which has no scripted answer here and
    // would otherwise cancel.
    EXPECT_GT(zatwierdz(ujemny, {{QStringLiteral("BEZ_POTWIERDZENIA"), QStringLiteral("1")}}), 0);
    EXPECT_EQ(status(ujemny), 2);
    // Counted over the whole test, so it also shows that the three refusals came before the dialog
    // was opened.
    EXPECT_EQ(dialogPokazany, 0);
}

TEST_F(Zatwierdzenie, StocktakingStopsWarehouseAndTradeDocumentsOnly)
{
    auto fake = std::make_unique<Inwentaryzacja>(1);
    // The registry gets a bare pointer while the unique_ptr keeps ownership, so the entry must be
    // replaced before this scope ends.
    AppIF->Logs.InsOvr(IDX("MI_MGZ"), fake.get());
    struct Przypadek
    {
        int grupa;
        int wynik;
    };
    // Groups 0 and 1 must be refused with -204 and group 2 must pass. The 1 in the last case only
    // marks success: the branch below checks for a result above 0, not for that number.
    for (const Przypadek p : {Przypadek{0, -204}, Przypadek{1, -204}, Przypadek{2, 1}}) {
        komunikaty.clear();
        const int id = dokument(p.grupa, -1);
        const QString przed = pole(id, "DATA_EWIDENCJI");
        const int wynik = zatwierdz(id);
        if (p.wynik < 0) {
            EXPECT_EQ(wynik, p.wynik) << p.grupa;
            EXPECT_EQ(komunikaty.texts(),
                      QStringList{"Operacja nie jest dozwolona na magazynie, na którym rozpoczęto inwentaryzację."});
            EXPECT_EQ(status(id), 1);
        } else {
            EXPECT_GT(wynik, 0) << p.grupa;
            EXPECT_EQ(status(id), 2);
            EXPECT_EQ(komunikaty.count(), 0) << komunikaty.texts().join(u'|').toStdString();
            // Group 2 is approved with no dialog although BEZ_POTWIERDZENIA was not given. With no
            // answer scripted, an opened dialog would have returned 0.
            EXPECT_EQ(dialogPokazany, 0);
            EXPECT_EQ(historieZatwierdzenia(id), 1);
        }
    }
    // Takes the local object out of the registry before it is destroyed; TearDown then puts the
    // original warehouse logic back.
    AppIF->Logs.InsOvr(IDX("MI_MGZ"), nullptr);
}

TEST_F(Zatwierdzenie, ZeroSalePriceQuestion)
{
    const char *pytanie = "UWAGA! Na dokumencie znajdują się pozycje z zerową ceną sprzedaży. Czy kontynuować?";
    // With a price list: asked, "Nie" keeps the draft.
    const int id = dokument(1, -1, QStringLiteral("0"));
    // The line costs 0 in both documents of this test. The price list set here is what makes the
    // approval ask.
    wykonaj(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET FK_CNN_ = 1 WHERE ID = %1").arg(id));
    komunikaty.answer(vyn::rtl::MessageAnswer::No);
    EXPECT_EQ(zatwierdz(id), 0);
    EXPECT_EQ(komunikaty.texts(), QStringList{pytanie});
    EXPECT_EQ(status(id), 1);
    // The question comes before the dialog, so answering "Nie" ends the approval without opening
    // it.
    EXPECT_EQ(dialogPokazany, 0);

    // The advance's correction and a document without a price list are not asked.
    komunikaty.clear();
    // The result is again 0, but for another reason: no question was asked and the unanswered
    // dialog cancelled. The message count and the dialog count tell the two apart.
    EXPECT_EQ(zatwierdz(id, {{QStringLiteral("KOREKTA_ZALICZKI"), QStringLiteral("1")}}), 0);
    EXPECT_EQ(komunikaty.count(), 0);
    EXPECT_EQ(dialogPokazany, 1);   // cancelled
    // The same zero price without FK_CNN_ set: no question, and the 0 comes from the cancelled
    // dialog.
    const int bezCennika = dokument(1, -1, QStringLiteral("0"));
    EXPECT_EQ(zatwierdz(bezCennika), 0);
    EXPECT_EQ(komunikaty.count(), 0);
    EXPECT_EQ(status(bezCennika), 1);
}

TEST_F(Zatwierdzenie, WithoutConfirmationKeepsTheDatesAndClearsThePayment)
{
    const int id = dokument(1, -1);
    // Both columns get values that differ from what a reset or an approval date would write, so
    // clearing the amount (50 to 0) and keeping the date (2025-03-12) are both visible.
    wykonaj(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET ZALICZKA = 50, DATA_EWIDENCJI = '2025-03-12' WHERE ID = %1")
                .arg(id));
    const QString szp = pole(id, "FK_SZP");
    const QString termin = pole(id, "TERMIN_ZAPLATY");
    // The date and the unrelated entry are passed on purpose. The date must not reach the header,
    // and neither may remain in the map afterwards.
    EXPECT_GT(zatwierdz(id,
                        {{QStringLiteral("BEZ_POTWIERDZENIA"), QStringLiteral("1")},
                         {QStringLiteral("PI_DATA_ZATWIERDZENIA"), QStringLiteral("2025-01-01")},
                         {QStringLiteral("INNY"), QStringLiteral("x")}}),
              0);
    EXPECT_EQ(dialogPokazany, 0);
    EXPECT_EQ(status(id), 2);
    EXPECT_EQ(pole(id, "ZALICZKA").toDouble(), 0.0);
    EXPECT_EQ(pole(id, "DATA_EWIDENCJI"), QStringLiteral("2025-03-12"));
    EXPECT_EQ(pole(id, "DATA_WYSTAWIENIA"), QStringLiteral("2025-03-10"));
    EXPECT_EQ(pole(id, "FK_SZP"), szp);
    EXPECT_EQ(pole(id, "TERMIN_ZAPLATY"), termin);
    // The caller's 2025-01-01 has been replaced by "_@NULL" and INNY is gone, so the operation
    // rebuilds the map and does not add to it.
    TAppMapa oczekiwane = kParametryPo;
    oczekiwane[QStringLiteral("PI_DEW_ID")] = QString::number(id);
    EXPECT_EQ(poZatwierdzeniu, oczekiwane);
    EXPECT_EQ(historieZatwierdzenia(id), 1);
}

TEST_F(Zatwierdzenie, TheDialogsValuesReachTheHeader)
{
    // One draft is used twice, first cancelled and then confirmed, which shows that a cancelled
    // dialog leaves the document open to a later approval.
    const int id = dokument(1, -1);
    // Cancelled: nothing changes.
    EXPECT_EQ(zatwierdz(id), 0);
    EXPECT_EQ(wDialogu.at(QStringLiteral("FK_DEW")), QString::number(id));
    EXPECT_EQ(wDialogu.count(kZaliczka), 1u);
    EXPECT_EQ(status(id), 1);

    // An existing payment method is looked up so that the reference in the header is valid.
    // Without one the rest of the test has no meaning, hence the ASSERT.
    const QString szp = wartosc(QStringLiteral("SELECT FIRST 1 ID FROM SPOSOB_ZAPLATY ORDER BY ID")).toString();
    ASSERT_FALSE(szp.isEmpty());
    // DATA_ZATWIERDZENIA ends up in the column DATA_EWIDENCJI; the other keys checked below share
    // their column's name. FK_RKB of 0 means no cash report, so the 100 is only stored in the
    // header.
    odpowiedzDialogu = TAppMapa{{kZaliczka, QStringLiteral("100")},
                                {QStringLiteral("DATA_ZATWIERDZENIA"), QStringLiteral("2025-03-11")},
                                {QStringLiteral("DATA_WYSTAWIENIA"), QStringLiteral("2025-03-10")},
                                {QStringLiteral("TERMIN_ZAPLATY"), QStringLiteral("2025-03-24")},
                                {QStringLiteral("FK_SZP"), szp},
                                {QStringLiteral("FK_RKB"), QStringLiteral("0")}};
    EXPECT_GT(zatwierdz(id), 0);
    EXPECT_EQ(status(id), 2);
    EXPECT_EQ(pole(id, "DATA_EWIDENCJI"), QStringLiteral("2025-03-11"));
    EXPECT_EQ(pole(id, "ZALICZKA").toDouble(), 100.0);
    EXPECT_EQ(pole(id, "TERMIN_ZAPLATY"), QStringLiteral("2025-03-24"));
    EXPECT_EQ(pole(id, "FK_SZP"), szp);
    EXPECT_EQ(historieZatwierdzenia(id), 1);
    EXPECT_EQ(komunikaty.count(), 0) << komunikaty.texts().join(u'|').toStdString();
}

// Approved under a date of another numbering period: that period's number, drawn in the approving
// transaction; the code it gave up is never given to another document. Within the period the code stays.
TEST_F(Zatwierdzenie, AnotherPeriodsDateGetsThatPeriodsNumber)
{
    // A fresh kind has its own counter, so the numbers below start at 0001 whatever other
    // documents the database holds. The kind's id is part of the code, after the letter T.
    const QString rodzaj = nowyRodzaj({QStringLiteral("NUMERACJA = 0"), QStringLiteral("AUTONUMEROWANIE = 1")});
    // Saves a draft of this kind under the given day and gives it no lines, as only the numbering
    // matters here.
    const auto szkic = [&](const char *dzien) {
        TAppMapa wartosci = naglowek(rodzaj, QLatin1String(dzien));
        wartosci[QStringLiteral("STATUS")] = QStringLiteral("1");
        const int id = zapisz(wartosci);
        EXPECT_GT(id, 0) << dzien;
        return id;
    };
    const auto kod = [](int id) { return pole(id, "KOD"); };
    const QString t = QStringLiteral("T") + rodzaj;
    const int pierwszy = szkic("2025-12-20");
    const int drugi = szkic("2025-12-30");
    // The rest of the test reasons from these two codes, so it stops if they are not as assumed.
    ASSERT_EQ(kod(pierwszy), t + QStringLiteral("/0001/2025"));
    ASSERT_EQ(kod(drugi), t + QStringLiteral("/0002/2025"));

    struct TPrzypadek
    {
        int id;
        const char *dzien, *kod;
    };
    // The later draft goes first. It held 0002/2025, moves to 2 January 2026 and gets 0001/2026,
    // the first number of that year for the kind. The earlier one only moves by a day within 2025
    // and keeps 0001/2025.
    const TPrzypadek przypadki[] = {
        {drugi, "2026-01-02", "/0001/2026"},
        {pierwszy, "2025-12-21", "/0001/2025"},
    };
    for (const TPrzypadek &p : przypadki) {
        SCOPED_TRACE(p.dzien);
        odpowiedzDialogu = TAppMapa{{QStringLiteral("DATA_ZATWIERDZENIA"), QLatin1String(p.dzien)},
                                    {QStringLiteral("DATA_WYSTAWIENIA"), QLatin1String(p.dzien)},
                                    {QStringLiteral("FK_RKB"), QStringLiteral("0")}};
        EXPECT_GT(zatwierdz(p.id), 0);
        EXPECT_EQ(status(p.id), 2);
        EXPECT_EQ(kod(p.id), t + QLatin1String(p.kod));
    }
    // The code the second draft gave up stays its own: the next header of 2025 passes over it.
    EXPECT_EQ(kod(szkic("2025-12-31")), t + QStringLiteral("/0003/2025"));
    EXPECT_EQ(komunikaty.count(), 0) << komunikaty.texts().join(u'|').toStdString();
}

TEST_F(Zatwierdzenie, ARefusedStatusChangeLeavesTheDraftAsItWas)
{
    const int id = dokument(1, -1);
    bezZapasu(id);
    // The stored 5 differs from the 100 of the dialog, so a header update that outlived the
    // refusal would show in the comparison.
    wykonaj(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET ZALICZKA = 5 WHERE ID = %1").arg(id));
    const QStringList kolumny{"DATA_EWIDENCJI", "DATA_WYSTAWIENIA", "ZALICZKA", "TERMIN_ZAPLATY", "FK_SZP"};
    QStringList przed;
    for (const QString &k : kolumny)
        przed << pole(id, k.toLatin1().constData());
    // The dialog is confirmed, so the approval gets past the questions and is refused only by the
    // stock ledger at the status change.
    odpowiedzDialogu = TAppMapa{{kZaliczka, QStringLiteral("100")},
                                {QStringLiteral("DATA_ZATWIERDZENIA"), QStringLiteral("2025-03-11")},
                                {QStringLiteral("DATA_WYSTAWIENIA"), QStringLiteral("2025-03-09")},
                                {QStringLiteral("TERMIN_ZAPLATY"), QStringLiteral("2025-03-24")},
                                {QStringLiteral("FK_SZP"), QStringLiteral("1")}};
    EXPECT_EQ(zatwierdz(id), -378);
    QStringList po;
    for (const QString &k : kolumny)
        po << pole(id, k.toLatin1().constData());
    // The header columns read the same before and after: the refusal undid the dialog's values
    // together with the status.
    EXPECT_EQ(po, przed);
    EXPECT_EQ(status(id), 1);
    EXPECT_EQ(historieZatwierdzenia(id), 0);
    EXPECT_EQ(komunikaty.texts(), QStringList{kBrakTowaru});
}

// What follows an approval by the kind: the VAT lines of purchases, the sale-price approvals of a
// user with the right, the order usage of outgoing orders; a purchase correction gets neither of the
// first two but is still asked about zero purchase prices.
TEST_F(Zatwierdzenie, FollowUpByKind)
{
    // Each list collects the params of one follow-up step. They are declared before the objects
    // and the lambda that hold references to them, so they also outlive them.
    std::vector<TAppMapa> vat, ceny, zuzycie;
    auto acs = std::make_unique<Rejestrujaca>(IDX("MI_ACS"), 1, ceny);
    auto zsz = std::make_unique<Rejestrujaca>(IDX("MI_ZSZ"), 7, zuzycie);
    TLog *poprzedniAcs = AppIF->Logs.Val(IDX("MI_ACS"));
    TLog *poprzedniZsz = AppIF->Logs.Val(IDX("MI_ZSZ"));
    // Again bare pointers to objects owned by this test; the former entries are saved above and
    // put back at the end.
    AppIF->Logs.InsOvr(IDX("MI_ACS"), acs.get());
    AppIF->Logs.InsOvr(IDX("MI_ZSZ"), zsz.get());
    const auto poprzedniaLista = AppIF->ListWindows.Val(IDX("MI_DVT"));
    // Takes the place of the VAT window and returns 0, with which the approval still has to
    // succeed.
    AppIF->ListWindows.InsOvr(IDX("MI_DVT"), [&vat](bool wybierz, int logika, int, TAppMapa *params, QWidget *) {
        EXPECT_FALSE(wybierz);
        EXPECT_EQ(logika, IDX("MI_DVT"));
        vat.push_back(*params);
        return 0;
    });
    const QString prawa = AppData->Uzytkownik()[QStringLiteral("UPRAWNIENIA")];
    // The price approvals depend on the user's right, so it is added in front of the usual test
    // rights. The former string is saved above because the user's data outlive this test.
    AppData->Uzytkownik()[QStringLiteral("UPRAWNIENIA")] = QStringLiteral("UPR_SPR_ECNSP,") + vyn::test::PrawaLogiki();
    const TAppMapa bez{{QStringLiteral("BEZ_POTWIERDZENIA"), QStringLiteral("1")}};
    const char *pytanieZakupu = "UWAGA! Na dokumencie znajdują się pozycje z zerową ceną zakupu. Czy kontynuować?";

    struct Przypadek
    {
        const char *opis;
        int grupa, kierunek;
        bool korekta;
        size_t vat, ceny, zuzycie;
    };
    // The last three numbers are the calls expected of the VAT window, the price approvals and the
    // order usage. A purchase (group 1, direction 1) gives 1, 1, 0; the same with KOREKTA set
    // gives 0, 0, 0; an outgoing order (group 3, direction -1) gives 0, 0, 1.
    const Przypadek przypadki[] = {
        {"faktura zakupu", 1, 1, false, 1, 1, 0},
        {"korekta zakupu", 1, 1, true, 0, 0, 0},
        {"zamówienie wychodzące", 3, -1, false, 0, 0, 1},
        {"sprzedaż", 1, -1, false, 0, 0, 0},
    };
    for (const Przypadek &p : przypadki) {
        SCOPED_TRACE(p.opis);
        vat.clear();
        ceny.clear();
        zuzycie.clear();
        komunikaty.clear();
        // The sale price is 10 and the purchase price 0, so the question about purchase prices is
        // the only price question that can come up.
        const int id =
            dokument(p.grupa, p.kierunek, QStringLiteral("10"), {QStringLiteral("FK_RVT = 1")}, QStringLiteral("0"));
        if (p.korekta)
            wykonaj(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET KOREKTA = 1 WHERE ID = %1").arg(id));
        // Holds for the purchase and for its correction, so both must be asked; for the order and
        // the sale the message list has to stay empty.
        const bool zakup = p.grupa != 3 && p.kierunek == 1;
        if (zakup)
            komunikaty.expect(QString::fromUtf8(pytanieZakupu), vyn::rtl::MessageAnswer::Yes);
        EXPECT_GT(zatwierdz(id, bez), 0);
        EXPECT_EQ(status(id), 2);
        const TAppMapa dokumentu{{QStringLiteral("FK_DEW"), QString::number(id)}};
        EXPECT_EQ(vat.size(), p.vat);
        // The size is checked with EXPECT, which lets the test go on, so front() is guarded
        // against an empty list.
        if (!vat.empty()) {
            EXPECT_EQ(vat.front().at(QStringLiteral("FK_DEW")), QString::number(id));
        }
        EXPECT_EQ(ceny.size(), p.ceny);
        EXPECT_EQ(zuzycie.size(), p.zuzycie);
        if (!zuzycie.empty()) {
            // The usage step must receive FK_DEW and nothing else, while for the VAT window only
            // that entry is checked.
            EXPECT_EQ(zuzycie.front(), dokumentu);
        }
        EXPECT_EQ(komunikaty.texts(), zakup ? QStringList{pytanieZakupu} : QStringList{});
    }

    // "Nie" to the zero purchase price keeps the draft.
    komunikaty.clear();
    // A separate document, as the approved ones can no longer show whether the draft survives a
    // refusal by the user.
    const int id = dokument(1, 1, QStringLiteral("10"), {}, QStringLiteral("0"));
    komunikaty.expect(QString::fromUtf8(pytanieZakupu), vyn::rtl::MessageAnswer::No);
    EXPECT_EQ(zatwierdz(id, bez), 0);
    EXPECT_EQ(status(id), 1);

    // The fixture's TearDown covers only the dialog and the warehouse logic, so the rights, the
    // window and the two logic objects are put back here, before the local objects are destroyed.
    AppData->Uzytkownik()[QStringLiteral("UPRAWNIENIA")] = prawa;
    AppIF->ListWindows.InsOvr(IDX("MI_DVT"), poprzedniaLista);
    AppIF->Logs.InsOvr(IDX("MI_ACS"), poprzedniAcs);
    AppIF->Logs.InsOvr(IDX("MI_ZSZ"), poprzedniZsz);
}

// Inside the caller's dedicated transaction the approval is the caller's to commit or roll back,
// also when the status procedure refuses.
TEST_F(Zatwierdzenie, InsideTheCallersTransaction)
{
    const TAppMapa bez{{QStringLiteral("BEZ_POTWIERDZENIA"), QStringLiteral("1")}};
    // The transaction object belongs to the test from here until DeleteDbT at the end, and is used
    // for three rounds: rolled back, refused, committed.
    TvynDbTechIBC *t = AppDM->NewDbT<TvynDbTechIBC>(false);
    LogDew *log = logika();

    const int zwykly = dokument(1, -1);
    // The first argument opens (true) or ends (false) the transaction; when ending, the second
    // chooses between commit (true) and rollback (false).
    ASSERT_EQ(log->Transakcja(true, false, t), 1);
    EXPECT_GT(zatwierdz(zwykly, bez), 0);
    // status() reads outside this transaction and sees committed data only, so 1 after a
    // successful approval shows that the operation did not commit on its own.
    EXPECT_EQ(status(zwykly), 1);   // not committed yet
    log->Transakcja(false, false, t);
    EXPECT_EQ(status(zwykly), 1);
    // The history row was written in the same transaction, so it disappears with the rollback.
    EXPECT_EQ(historieZatwierdzenia(zwykly), 0);

    const int odmowa = dokument(1, -1);
    bezZapasu(odmowa);
    ASSERT_EQ(log->Transakcja(true, false, t), 1);
    komunikaty.expect(
        QStringLiteral("Nie można zatwierdzić dokumentu, ponieważ brakuje asortymentu na magazynie. [-378]"));
    EXPECT_EQ(zatwierdz(odmowa, bez), -378);
    // The refusal must not end or detach the caller's transaction; otherwise the rollback on the
    // next line would have nothing of the caller's to act on.
    EXPECT_EQ(log->Tabela()->getDbT(), static_cast<TvynDbTech *>(t));   // still the caller's
    log->Transakcja(false, false, t);
    EXPECT_EQ(status(odmowa), 1);

    ASSERT_EQ(log->Transakcja(true, false, t), 1);
    // The draft whose first approval was rolled back is approved again, this time with a commit.
    // Exactly one history row then shows that the first attempt left nothing behind.
    EXPECT_GT(zatwierdz(zwykly, bez), 0);
    log->Transakcja(false, true, t);
    EXPECT_EQ(status(zwykly), 2);
    EXPECT_EQ(historieZatwierdzenia(zwykly), 1);
    AppDM->DeleteDbT(t);
}

// The loyalty step of sales: the card chosen in slot 16 (the card-number dialog answered here), the
// discount spent from the card before the dialog (it stays when the dialog is cancelled) and the
// points awarded after the approval, read back from the card's ledger.
TEST_F(Zatwierdzenie, TheLoyaltyStepOfSales)
{
    // Cards of 5 points each; a point earned by each PLN of the gross value and worth a PLN when spent.
    const auto karta = [] {
        // Each card starts with a ledger row of 5 points. The card number contains its id, which
        // keeps numbers distinct between cases and runs.
        const int id = liczba(QStringLiteral("SELECT NEXT VALUE FOR G_KLJ_ID FROM RDB$DATABASE"));
        wykonaj(QStringLiteral("INSERT INTO KARTY_LOJALNOSCIOWE (ID, NUMER) VALUES (%1, 'ZATW%1')").arg(id));
        wykonaj(QStringLiteral("INSERT INTO PROGRAM_LOJALNOSCIOWY (TYP_OPERACJI, LICZBA_PUNKTOW, FK_KLJ) VALUES (2, 5, "
                               "%1)")
                    .arg(id));
        return QString::number(id);
    };
    // Builds the tail of an UPDATE and not a plain value: settings of 2 and 10 give "2,
    // PLJ_MAKSYMALNY_RABAT = 10", which the statement at the end of the test appends after
    // "PLJ_PRZELICZNIK = " to restore both.
    const QString ustawienia =
        wartosc(QStringLiteral("SELECT FIRST 1 PLJ_PRZELICZNIK || ', PLJ_MAKSYMALNY_RABAT = ' || PLJ_MAKSYMALNY_RABAT "
                               "FROM KONFIGURACJA"))
            .toString();
    // With a rate of 1 on the gross value, points and PLN can be compared directly. A maximum
    // discount of 0 does not block the discount, as the cases below still spend 5 points.
    wykonaj(QStringLiteral("UPDATE KONFIGURACJA SET PLJ_AKTYWNY = 1, PLJ_BRUTTO = 1, PLJ_PRZELICZNIK = 1, "
                           "PLJ_MAKSYMALNY_RABAT = 0"));

    // The card dialog of slot 16 answers from the script and records what it was given.
    std::vector<TAppMapa> pytania;
    // Captured by reference in the object below, so each case changes the chosen card without
    // registering a new one.
    TAppMapa wybrana;
    class Karta : public TLog
    {
    public:
        Karta(std::vector<TAppMapa> &pytania, TAppMapa &karta) : TLog(IDX("MI_DEW"))
        {
            UstawOperacje(16, [&pytania, &karta](TAppMapa *params, QWidget *, int, TAppMapa *wynik) {
                pytania.push_back(*params);
                *wynik = karta;
                // An empty map stands for "no card chosen" and is reported as 0, in the way the
                // approval dialog reports a cancel.
                return karta.empty() ? 0 : 1;
            });
        }
    };
    // The real object is fetched before its registry entry is replaced. Approvals are run directly
    // on it, while its request for slot 16 goes through the registry and reaches the replacement.
    LogDew *dokumenty = logika();
    auto fake = std::make_unique<Karta>(pytania, wybrana);
    AppIF->Logs.InsOvr(IDX("MI_DEW"), fake.get());
    // The document's ledger rows in order: the kind of operation, the card and the points.
    const auto ksiega = [](int id) {
        // Gives one string per document, such as "RABAT:7:-5,WARTOSC:7:7" for card 7. The inner
        // query fixes the order, TRIM removes any padding of the shorter word, and a document
        // without rows reads as an empty string.
        return wartosc(
                   QStringLiteral("SELECT LIST(T, ',') FROM (SELECT TRIM(IIF(TYP_OPERACJI = 1, 'RABAT', 'WARTOSC')) "
                                  "|| ':' || FK_KLJ || ':' || LICZBA_PUNKTOW AS T FROM PROGRAM_LOJALNOSCIOWY "
                                  "WHERE FK_DEW = %1 ORDER BY ID)")
                       .arg(id))
            .toString();
    };
    const auto zatwierdzTu = [&](int id) {
        TAppMapa params;
        TAppMapa wynik;
        return dokumenty->Operacja(sloty::dew::kZatwierdzDokument, &params, nullptr, id, &wynik);
    };

    struct Przypadek
    {
        const char *opis;
        const char *uzyj, *nalicz;   // null: no card
        bool potwierdzony;
        const char *zapisy;   // %1 the card
        const char *saldo;    // the card's balance after
    };
    // Each card starts at 5 and the document earns 12 points on its own. With the discount, 5 are
    // spent and 12 - 5 = 7 earned, balance 5 - 5 + 7 = 7. Points only: 5 + 12 = 17. With the
    // dialog cancelled only the -5 is written, balance 0.
    const Przypadek przypadki[] = {
        {"bez karty", nullptr, nullptr, true, "", "5"},
        {"rabat i punkty", "1", "1", true, "RABAT:%1:-5,WARTOSC:%1:7", "7"},
        {"same punkty", nullptr, "1", true, "WARTOSC:%1:12", "17"},
        {"rabat, dialog anulowany", "1", "1", false, "RABAT:%1:-5", "0"},
    };
    for (const Przypadek &p : przypadki) {
        SCOPED_TRACE(p.opis);
        pytania.clear();
        const QString kartaPrzypadku = karta();
        wybrana.clear();
        // Without NALICZ the map stays empty, which is the answer "no card"; UZYJ is added only
        // when the discount is to be spent.
        if (p.nalicz) {
            wybrana = {{QStringLiteral("ID"), kartaPrzypadku}, {QStringLiteral("NALICZ"), QLatin1String(p.nalicz)}};
            if (p.uzyj)
                wybrana[QStringLiteral("UZYJ")] = QLatin1String(p.uzyj);
        }
        const int id = dokument(1, -1);
        odpowiedzDialogu.reset();
        if (p.potwierdzony)
            odpowiedzDialogu = TAppMapa{{QStringLiteral("DATA_ZATWIERDZENIA"), QStringLiteral("2025-03-10")},
                                        {QStringLiteral("DATA_WYSTAWIENIA"), QStringLiteral("2025-03-10")}};
        const int wynik = zatwierdzTu(id);
        EXPECT_EQ(wynik > 0, p.potwierdzony);
        // In the cancelled case the document is still a draft although its discount row is already
        // in the ledger.
        EXPECT_EQ(status(id), p.potwierdzony ? 2 : 1);
        EXPECT_EQ(pytania.size(), 1u);
        if (pytania.size() != 1)
            continue;   // the registry is restored below
        EXPECT_EQ(pytania[0].at(QStringLiteral("DEW_KOD")), pole(id, "KOD"));
        EXPECT_EQ(pytania[0].at(QStringLiteral("DEW_BRUTTO")), QStringLiteral("PLN brutto"));
        EXPECT_EQ(pytania[0].count(QStringLiteral("DEW_WARTOSC")), 1u);
        EXPECT_EQ(ksiega(id), QString::fromLatin1(p.zapisy).replace(QStringLiteral("%1"), kartaPrzypadku));
        EXPECT_EQ(
            wartosc(QStringLiteral("SELECT RD_LICZBA_PUNKTOW FROM KARTY_LOJALNOSCIOWE WHERE ID = ") + kartaPrzypadku)
                .toString(),
            QLatin1String(p.saldo));
        EXPECT_EQ(komunikaty.count(), 0) << komunikaty.texts().join(u'|').toStdString();
    }

    // Purchases and a switched-off programme ask for no card.
    pytania.clear();
    wybrana.clear();
    // The dialog is confirmed so that both approvals run to their end; an empty list of card
    // questions then proves something.
    odpowiedzDialogu = TAppMapa{{QStringLiteral("DATA_ZATWIERDZENIA"), QStringLiteral("2025-03-10")},
                                {QStringLiteral("DATA_WYSTAWIENIA"), QStringLiteral("2025-03-10")}};
    // A purchase, while the programme is still switched on: here the direction alone keeps the
    // card question away.
    EXPECT_GT(zatwierdzTu(dokument(1, 1)), 0);
    wykonaj(QStringLiteral("UPDATE KONFIGURACJA SET PLJ_AKTYWNY = 0, PLJ_BRUTTO = 0, PLJ_PRZELICZNIK = ") + ustawienia);
    EXPECT_GT(zatwierdzTu(dokument(1, -1)), 0);
    EXPECT_TRUE(pytania.empty());

    // The real object returns to the registry before the local one is destroyed.
    AppIF->Logs.InsOvr(IDX("MI_DEW"), dokumenty);
}

// The amount read back is stored as a number whatever its typed form.
TEST_F(Zatwierdzenie, TheAmountIsStoredAsANumber)
{
    struct Przypadek
    {
        const char *wpisana;
        double zapisana;
    };
    // Comma and point are both accepted as the decimal sign and the grouping space is dropped: "1
    // 234,50" gives 1234.5. Empty or non-numeric text gives 0 and does not stop the approval.
    for (const Przypadek p : {Przypadek{"12,5", 12.5}, Przypadek{"1 234,50", 1234.5}, Przypadek{"", 0},
                              Przypadek{"abc", 0}, Przypadek{"7.25", 7.25}}) {
        SCOPED_TRACE(p.wpisana);
        const int id = dokument(1, -1);
        odpowiedzDialogu = TAppMapa{{kZaliczka, QString::fromUtf8(p.wpisana)},
                                    {QStringLiteral("DATA_ZATWIERDZENIA"), QStringLiteral("2025-03-10")},
                                    {QStringLiteral("DATA_WYSTAWIENIA"), QStringLiteral("2025-03-10")}};
        EXPECT_GT(zatwierdz(id), 0);
        // The expected amounts are exactly representable as doubles, so plain equality is enough.
        EXPECT_EQ(pole(id, "ZALICZKA").toDouble(), p.zapisana);
    }
}

// The payment taken into an open cash report is registered once after the approval, with the
// document, the report, the payment date and the logged-in user; without a report only ZALICZKA is
// stored. A registration the database refuses (a report closed meanwhile, an operation's key taken)
// is told, and the approval still goes through.
TEST_F(Zatwierdzenie, ThePaymentTakenAtApproval)
{
    const QString uzytkownik = AppData->Uzytkownik()[QStringLiteral("ID")];
    // The payment row records the logged-in user, so a known id is set for the comparison below;
    // the former one is restored at the end.
    AppData->Uzytkownik()[QStringLiteral("ID")] = QStringLiteral("1");
    // The argument is the closed flag: 0 gives an open report, 1 a closed one.
    const int otwarty = raportKasowy(0);
    const int zamkniety = raportKasowy(1);
    // The payment date is a day later than the approval and issue dates, so the stored row shows
    // which of them was used.
    const auto wplata = [](int rkb) {
        return TAppMapa{{kZaliczka, QStringLiteral("100")},
                        {QStringLiteral("DATA_ZATWIERDZENIA"), QStringLiteral("2025-03-10")},
                        {QStringLiteral("DATA_WYSTAWIENIA"), QStringLiteral("2025-03-10")},
                        {QStringLiteral("FK_RKB"), QString::number(rkb)},
                        {QStringLiteral("DATA_WPLATY"), QStringLiteral("2025-03-11")}};
    };
    struct Przypadek
    {
        const char *opis;
        int raport;
        bool kluczZajety;   // the operations' key sequence behind the table's rows
        QString zapis;      // the report, the payment date, the user, the amount, the direction
        QStringList komunikaty;
    };
    // An empty record means that no payment row may exist. Without a report this is silent; with
    // the closed report or the taken key it comes with exactly one message.
    const Przypadek przypadki[] = {
        {"z raportem", otwarty, false, QStringLiteral("%1|2025-03-11|1|100.0000|1").arg(otwarty), {}},
        {"bez raportu", 0, false, QString(), {}},
        {"raport zamknięty",
         zamkniety,
         false,
         QString(),
         {QStringLiteral("Nie można zarejestrować operacji kasowej dla zamkniętej kasy. [251]")}},
        {"klucz operacji zajęty",
         otwarty,
         true,
         QString(),
         {QStringLiteral("Rekord o takiej wartości pola „Identyfikator” już istnieje.")}},
    };
    for (const Przypadek &p : przypadki) {
        SCOPED_TRACE(p.opis);
        komunikaty.clear();
        const int id = dokument(1, -1);
        odpowiedzDialogu = wplata(p.raport);
        std::optional<vyn::test::SequenceBehindRows> zajety;
        // While this object exists the next operation key collides with a row already in FINANSE.
        // It is created only for the case that needs it and released right after the approval, so
        // later inserts get free keys.
        if (p.kluczZajety)
            zajety.emplace(QStringLiteral("G_FNN_ID"), QStringLiteral("FINANSE"));
        // Must succeed in every case, also where the payment is refused: the registration comes
        // after the approval and cannot undo it.
        EXPECT_GT(zatwierdz(id), 0);
        zajety.reset();
        EXPECT_EQ(status(id), 2);
        EXPECT_EQ(pole(id, "ZALICZKA").toDouble(), 100.0);
        // Two payment rows would be joined by a comma and fail the comparison, so a match also
        // means the payment was registered once. With no row the result is an empty string.
        EXPECT_EQ(wartosc(QStringLiteral("SELECT LIST(FK_RKB || '|' || DATA_WYSTAWIENIA || '|' || UZT_ID || '|' || "
                                         "KWOTA || '|' || KIERUNEK) FROM FINANSE WHERE FK_DEW_ = %1")
                              .arg(id))
                      .toString(),
                  p.zapis);
        EXPECT_EQ(komunikaty.texts(), p.komunikaty);
        EXPECT_EQ(historieZatwierdzenia(id), 1);
    }
    // The user's data and the cash reports outlive the test, so the id is put back and both
    // reports are removed.
    AppData->Uzytkownik()[QStringLiteral("ID")] = uzytkownik;
    usunRaportyKasowe({QString::number(otwarty), QString::number(zamkniety)});
}

}   // namespace
