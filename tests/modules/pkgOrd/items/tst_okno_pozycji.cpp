// SPDX-License-Identifier: GPL-3.0-or-later
// The order item dialog (DI_ZSZ) offscreen through its registered opener, as the item editor opens
// it: the price from the product's sale price or its price group's row in the order's price list, the
// price after discount, the zero VAT rates of a foreign contractor, the serial-number settings, the
// variant's formula values, the value estimate, the checks that keep it open and the write-back of a
// changed price group and group price, with and without the product edit right. The product logic
// (its sale price, the rights of its save) and the VAT rates' variant hook are test stand-ins.

#include "AppIFZastepca.h"
#include "DialogAnswers.h"
#include "EditorTypes.h"
#include "Editors.h"
#include "LayoutGroup.h"
#include "MessageRecorder.h"
#include "OknaTestSupport.h"
#include "OrdTestSupport.h"
#include "Screenshots.h"
#include "Convert.h"
#include "Regional.h"
#include "uAppData.h"
#include "uAppLog.h"
#include "uCatSloty.h"
#include "uLog.h"
#include "ufrZszDlg.h"
#include "vynKmn.h"

#include <QComboBox>
#include <QDialog>
#include <QLabel>
#include <QPushButton>
#include <functional>
#include <gtest/gtest.h>

namespace {

using ord_test::klucz;
using ord_test::nacisnij;
using ord_test::wartosc;
using ord_test::wykonaj;
namespace w = vyn::widgets;

const QString kPrawoProduktu = QStringLiteral("UPR_MGZ_ASR_EDC");

// The product logic: its sale price (slot 1) at a fixed price, saves through the generic save under
// the product edit right.
struct LogProduktow : TLog
{
    LogProduktow() : TLog(IDX("MI_PRD"))
    {
        UstawPrawa(kPrawoProduktu);
        // Puts cena() into the sale-price slot, so a sale-price query made through the registered
        // MI_PRD logic ends up here and returns a fixed price without reading any price rows.
        UstawOperacje(sloty::prd::kCenaSprzedazy, &LogProduktow::cena);
    }
    // Answers a sale-price query and records it. CENA is filled in even when odpowiedz is 0, so a
    // test that then still sees the caller's price shows that the dialog goes by the return value,
    // not by whether a price came back.
    int cena(TAppMapa *p, QWidget *, int id, TAppMapa *wynik)
    {
        // Each call adds two maps: the parameters (an empty map for a null pointer), then the
        // product's ID. One query therefore gives size 2, with the parameters at index 0 and the
        // ID at index 1.
        zapytania << (p ? *p : TAppMapa()) << TAppMapa{{QStringLiteral("ID"), QString::number(id)}};
        if (wynik)
            (*wynik)[QStringLiteral("CENA")] = QStringLiteral("55.5");
        return odpowiedz;
    }
    QList<TAppMapa> zapytania;
    // What cena() returns: 1 accepts the query, 0 refuses it. Tests that need the caller's own
    // price to stay set it to 0 before opening the dialog, otherwise 55.5 would replace that
    // price.
    int odpowiedz = 1;
};

// The VAT rates' variant hook: the rates a picker offers.
struct LogStawek : TLog
{
    LogStawek() : TLog(IDX("MI_SVT")) { UstawOperacje(iWARIANTY, &LogStawek::warianty); }
    // Narrows the rates by handing back a WHERE clause that leaves out the row with ID 5.
    // BezGrupCenowychCenaSprzedazyProduktu sees the effect as a combo without "zw.".
    int warianty(TAppMapa *, QWidget *, int, TAppMapa *wynik)
    {
        ++wywolania;
        if (wynik)
            (*wynik)[QStringLiteral("WHERE")] = QStringLiteral(" WHERE ID <> 5");
        return 1;
    }
    // Counts the hook's calls, so a test can tell that one opening of the dialog asks for the
    // rates exactly once.
    int wywolania = 0;
};

// Shared ground of the tests. A test writes its rows with the static helpers, builds the caller's
// map with wejscie() and the parameters with cennik(), and passes both to otworz() with a step
// that inspects and answers the shown dialog; afterwards it checks the return value, the map and
// the rows. GoogleTest builds a new fixture object for each test, so the recorded queries,
// counters and messages start empty, while changes to the database or to AppData are not undone by
// the fixture.
class OknoPozycji : public ::testing::Test
{
protected:
    // Runs once, before the first test of the suite. The application has to be up before the SQL
    // can run. The UPDATE names seven formula variables, and WartosciZmiennychWDwochKolumnach
    // depends on these names and on their order.
    static void SetUpTestSuite()
    {
        ord_test::aplikacja();
        wykonaj(QStringLiteral("UPDATE KONFIGURACJA SET ZM1 = 'DLUG', ZM2 = 'SZER', ZM3 = 'GRUB', ZM4 = 'WYS', ZM5 = "
                               "'KAT', ZM6 = 'KOL', ZM7 = 'MAT'"));
    }

    // A product; with price groups when `grupy`; a service when `usluga`.
    static QString produkt(bool grupy, bool usluga = false)
    {
        // The ID also becomes part of the code: product 12 gets KOD 'ZP12'. Tests rebuild that
        // code from the ID to check the product field and the text of the price question, so the
        // two must stay in step.
        const QString id = klucz("G_PRD_ID");
        wykonaj(QStringLiteral("INSERT INTO PRODUKTY (ID, KOD, RD_GRUPY_CENOWE, USLUGA) VALUES (%1, 'ZP%1', %2, %3)")
                    .arg(id)
                    .arg(grupy ? 1 : 0)
                    .arg(usluga ? 1 : 0));
        return id;
    }
    // Adds a price group to a product and returns its ID. The code goes into the SQL between
    // quotes as it is, so it must not contain an apostrophe.
    static QString grupa(const QString &prd, const char *kod)
    {
        const QString id = klucz("G_GCNPR_ID");
        wykonaj(QStringLiteral("INSERT INTO GRUPY_CENOWE_PRODUKTOW (ID, FK_PRD, KOD) VALUES (%1, %2, '%3')")
                    .arg(id, prd, QLatin1String(kod)));
        return id;
    }
    // Sets a group's price in price list 1, the list cennik() names, and returns the ID of that
    // price row. The price is pasted in as an SQL number, so it needs a decimal point. COALESCE
    // keeps the ID of a row that already exists; without it the update branch would give that row
    // a new one.
    static QString cenaGrupy(const QString &gcnpr, const char *cena)
    {
        // A new group may already have its row in every price list.
        wykonaj(QStringLiteral("UPDATE OR INSERT INTO GRUPY_CENOWE_CENY (ID, FK_GCNPR, FK_CNN, CENA) VALUES ("
                               "COALESCE((SELECT ID FROM GRUPY_CENOWE_CENY WHERE FK_GCNPR = %1 AND FK_CNN = 1), NEXT "
                               "VALUE FOR G_GCNCN_ID), %1, 1, %2) MATCHING (FK_GCNPR, FK_CNN)")
                    .arg(gcnpr, QLatin1String(cena)));
        // The ID is read back because the statement may have updated an existing row or inserted a
        // new one. Tests keep it to read the saved price of exactly this row later.
        return wartosc(
            QStringLiteral("SELECT ID FROM GRUPY_CENOWE_CENY WHERE FK_GCNPR = %1 AND FK_CNN = 1").arg(gcnpr));
    }
    // Adds a contractor with the given country status: 1 stands for the foreign one in
    // CenaZRabatemIStawkiZerowe, 0 for the one used where the ordinary rates are expected.
    static QString kontrahent(int krajStatus)
    {
        const QString id = klucz("G_KNT_ID");
        wykonaj(QStringLiteral("INSERT INTO KONTRAHENCI (ID, KOD, NAZWA, KRAJ_STATUS) VALUES (%1, 'KZ%1', 'K', %2)")
                    .arg(id)
                    .arg(krajStatus));
        return id;
    }
    static TAppMapa wejscie(const QString &prd, const QString &peg, const char *cena = "10")
    {
        return {{"FK_PRD", prd},
                {"FK_PEG", peg},
                {"ILOSC", "2"},
                {"CENA", QLatin1String(cena)},
                {"RABAT", "0"},
                {"FK_SVT", "1"},
                {"FK_GCNPR", "0"},
                {"NSR_UZYTKOWNIKA", "0"},
                {"FK_RCP", "0"},
                {"NSR_FORMAT", ""},
                {"NSR_NUMER_POCZATKOWY", "0"}};
    }
    // The dialog through its opener; `krok` runs while it is shown and answers it.
    int otworz(TAppMapa &wartosci, TAppMapa params, const std::function<void(TfrZszDlg &)> &krok)
    {
        // Queues the answer before the dialog opens, because Dialog() returns only once the dialog
        // has been answered.
        DialogAnswers odpowiedzi;
        bool pokazany = false;
        odpowiedzi.then([&](QWidget *okno) {
            pokazany = true;
            auto *dlg = qobject_cast<TfrZszDlg *>(okno);
            // A failed ASSERT leaves only this lambda, not the test. The step is then skipped, and
            // tests that must notice this keep a variable whose starting value fails their later
            // check.
            ASSERT_NE(dlg, nullptr);
            krok(*dlg);
        });
        // Gives 1 after a confirmation and 0 after a cancel. `wartosci` is the caller's own map,
        // which the dialog rewrites, while `params` is a copy, so one test's parameters can be
        // passed again unchanged.
        const int r = AppIF->Dialog(IDX("DI_ZSZ"), &wartosci, &params, nullptr);
        // Also fails the test when a further window came up for which no answer was queued.
        EXPECT_EQ(odpowiedzi.unanswered(), 0);
        if (!pokazany)
            odpowiedzi.then([](QWidget *) {});   // nothing shown: the step stays unused
        return r;
    }
    static double liczba(const w::EditorWidget *e) { return e->value().toDouble(); }
    static bool widoczna(QWidget *okno, const char *pozycja)
    {
        return w::LayoutGroup::isItemVisible(okno, QLatin1String(pozycja));
    }
    // Cancels the way a user would: click() alone does not move the keyboard focus, so the focus
    // is set first and an editor still being edited gets to lose it.
    static void anuluj(TfrZszDlg &d)
    {
        d.btAnuluj->setFocus();
        d.btAnuluj->click();
    }
    // Parameters for an order on price list 1. TRYB_EDYCJI "0" is a new item, whose price and VAT
    // rate the dialog may fill in; "1" is an edited item, which keeps the caller's values.
    static TAppMapa cennik(const char *tryb = "0") { return {{"FK_CNN", "1"}, {"TRYB_EDYCJI", QLatin1String(tryb)}}; }

    // Collects the messages shown and answers the questions announced with expect(). Tests with
    // several openings call clear() in between, so that a later comparison sees only the messages
    // of its own step.
    MessageRecorder komunikaty{MessageRecorder::Expecting};
    LogProduktow produkty;
    LogStawek stawki;
    Zastepca<decltype(AppIF->Logs), TLog *> zPrd{AppIF->Logs, IDX("MI_PRD"), &produkty};
    Zastepca<decltype(AppIF->Logs), TLog *> zSvt{AppIF->Logs, IDX("MI_SVT"), &stawki};
};

TEST_F(OknoPozycji, BezGrupCenowychCenaSprzedazyProduktu)
{
    const QString prd = produkt(false);
    TAppMapa wartosci = wejscie(prd, prd);
    const QString knt = kontrahent(0);
    TAppMapa p = cennik();
    p[QStringLiteral("FK_KNT")] = knt;
    // Starts at a value no selected row can have. If an ASSERT ends the step early, the check for
    // 0 below fails instead of passing unnoticed.
    int poWyborzeStawki = -1;
    EXPECT_EQ(otworz(wartosci, p,
                     [&](TfrZszDlg &d) {
                         EXPECT_EQ(d.stxTytul->text(), QStringLiteral(" · CENA SPRZEDAŻY PRODUKTU · "));
                         EXPECT_FALSE(widoczna(&d, "lcgFk_Gcnpr"));
                         EXPECT_DOUBLE_EQ(liczba(d.meCena), 55.5);
                         EXPECT_EQ(d.laWlt_Kod->text(), QStringLiteral("PLN"));
                         EXPECT_EQ(d.edFk_Prd->text(), QStringLiteral("ZP") + prd);
                         EXPECT_FALSE(d.edFk_Prd->isEnabled());
                         // The rates the hook offers, highest first ("zw." left out).
                         const auto *lista = qobject_cast<const QComboBox *>(d.cbFk_Svt->inputWidget());
                         ASSERT_NE(lista, nullptr);
                         EXPECT_EQ(lista->itemText(0), QStringLiteral("23%"));
                         EXPECT_EQ(lista->findText(QStringLiteral("zw.")), -1);
                         poWyborzeStawki = lista->currentIndex();
                         EXPECT_FALSE(widoczna(&d, "lcgZmienne"));
                         anuluj(d);
                     }),
              0);
    EXPECT_EQ(poWyborzeStawki, 0);
    EXPECT_EQ(stawki.wywolania, 1);
    // Two maps mean one query. This is an ASSERT because the lines below index into the list.
    ASSERT_EQ(produkty.zapytania.size(), 2);
    EXPECT_EQ(produkty.zapytania[0][QStringLiteral("FK_CNN")], QStringLiteral("1"));
    EXPECT_EQ(produkty.zapytania[0][QStringLiteral("FK_KNT")], knt);
    EXPECT_EQ(produkty.zapytania[1][QStringLiteral("ID")], prd);
    // Cancelled before any attempt: the caller's map as it was.
    EXPECT_EQ(wartosci, wejscie(prd, prd));

    // An edited item keeps the caller's price; a refused sale-price query too.
    TAppMapa edytowana = wejscie(prd, prd);
    EXPECT_EQ(otworz(edytowana, cennik("1"),
                     [&](TfrZszDlg &d) {
                         EXPECT_DOUBLE_EQ(liczba(d.meCena), 10.0);
                         EXPECT_FALSE(d.lcMainGroup8->isEnabled());
                         anuluj(d);
                     }),
              0);
    produkty.odpowiedz = 0;
    EXPECT_EQ(otworz(edytowana, cennik(),
                     [&](TfrZszDlg &d) {
                         EXPECT_DOUBLE_EQ(liczba(d.meCena), 10.0);
                         anuluj(d);
                     }),
              0);
}

TEST_F(OknoPozycji, GrupaCenowaWariantu)
{
    const QString prd = produkt(true);
    const QString a = grupa(prd, "a-grupa");
    const QString b = grupa(prd, "B-GRUPA");
    cenaGrupy(a, "40");
    cenaGrupy(b, "70");
    // Removes B's rows from all price lists, including one that may have appeared together with
    // the group, so choosing B later finds no price at all.
    wykonaj(QStringLiteral("DELETE FROM GRUPY_CENOWE_CENY WHERE FK_GCNPR = ") + b);
    const QString wolny = produkt(false);
    // A variant without a group: "NIE PRZYDZIELONO", the combo enabled, no "Zmień".
    TAppMapa bez = wejscie(prd, wolny);
    EXPECT_EQ(otworz(bez, cennik(),
                     [&](TfrZszDlg &d) {
                         EXPECT_TRUE(widoczna(&d, "lcgFk_Gcnpr"));
                         const auto *lista = qobject_cast<const QComboBox *>(d.cbFk_Gcnpr->inputWidget());
                         ASSERT_NE(lista, nullptr);
                         EXPECT_EQ(lista->currentText(), QStringLiteral("NIE PRZYDZIELONO"));
                         // The "NIE PRZYDZIELONO" entry plus two groups. The names also check that
                         // sorting ignores case: a plain comparison of character codes would put
                         // "B-GRUPA" first, since 'B' is 66 and 'a' is 97.
                         ASSERT_EQ(lista->count(), 3);
                         EXPECT_EQ(lista->itemText(1), QStringLiteral("a-grupa"));
                         EXPECT_EQ(lista->itemText(2), QStringLiteral("B-GRUPA"));
                         EXPECT_TRUE(d.cbFk_Gcnpr->isEnabled());
                         EXPECT_FALSE(widoczna(&d, "lciFk_Gcnpr1"));
                         EXPECT_DOUBLE_EQ(liczba(d.meCena), 10.0);
                         anuluj(d);
                     }),
              0);
    // A product with price groups takes its price from them, so the sale-price query must not have
    // been made, not even for a variant that has no group yet.
    EXPECT_TRUE(produkty.zapytania.isEmpty());

    // A variant in a group priced in the order's list: that price whatever the caller passed.
    const QString wariant = produkt(false);
    wykonaj(QStringLiteral("UPDATE PRODUKTY SET FK_GCNPR = %1 WHERE ID = %2").arg(a, wariant));
    TAppMapa zGrupa = wejscie(prd, wariant, "99");
    EXPECT_EQ(otworz(zGrupa, cennik(),
                     [&](TfrZszDlg &d) {
                         EXPECT_FALSE(d.cbFk_Gcnpr->isEnabled());
                         EXPECT_TRUE(widoczna(&d, "lciFk_Gcnpr1"));
                         EXPECT_DOUBLE_EQ(liczba(d.meCena), 40.0);
                         // The button unlocks the combo and then disables itself. Until it is
                         // clicked, a variant that already has a group shows it locked.
                         d.btZmienGcnpr->click();
                         EXPECT_TRUE(d.cbFk_Gcnpr->isEnabled());
                         EXPECT_FALSE(d.btZmienGcnpr->isEnabled());
                         // Group B has no row in this list: the price stays, nothing of A is taken for it.
                         d.cbFk_Gcnpr->changeValue(b.toInt());
                         EXPECT_DOUBLE_EQ(liczba(d.meCena), 40.0);
                         vyn::test::saveScreenshot(&d, QStringLiteral("zsz_dlg_grupy"));
                         anuluj(d);
                     }),
              0);
}

TEST_F(OknoPozycji, CenaZRabatemIStawkiZerowe)
{
    const QString towar = produkt(false);
    const QString usluga = produkt(false, true);
    const QString zagraniczny = kontrahent(1);
    // The same foreign contractor for three items: goods get "0%", a service gets "np.", and an
    // edited item keeps the rate of FK_SVT 1 from the caller's map, shown as "23%".
    const struct
    {
        const char *nazwa;
        QString prd;
        const char *tryb;
        const char *stawka;
    } przypadki[] = {
        {"goods", towar, "0", "0%"},
        {"a service", usluga, "0", "np."},
        {"an edited item", towar, "1", "23%"},
    };
    // Refuses the sale-price query, so the calculation starts from the caller's 100 and not from
    // 55.5.
    produkty.odpowiedz = 0;
    for (const auto &c : przypadki) {
        SCOPED_TRACE(c.nazwa);
        TAppMapa wartosci = wejscie(c.prd, c.prd);
        // The map carries a discount as a negative number, while the dialog shows it positive:
        // -12.5 appears as 12.5, and 100 less 12.5% gives 87.5.
        wartosci[QStringLiteral("RABAT")] = vyn::rtl::FloatToStr(-12.5);
        wartosci[QStringLiteral("CENA")] = QStringLiteral("100");
        TAppMapa p = cennik(c.tryb);
        p[QStringLiteral("FK_KNT")] = zagraniczny;
        otworz(wartosci, p, [&](TfrZszDlg &d) {
            EXPECT_DOUBLE_EQ(liczba(d.meRabat), 12.5);
            EXPECT_DOUBLE_EQ(liczba(d.meCena_Z_Rabatem), 87.5);
            d.meCena->changeValue(9.99);
            d.meRabat->changeValue(15.0);
            // 9.99 less 15% is 8.4915, which the field holds rounded to two places. It also shows
            // that a change of either the price or the discount recalculates the result.
            EXPECT_DOUBLE_EQ(liczba(d.meCena_Z_Rabatem), 8.49);
            const auto *lista = qobject_cast<const QComboBox *>(d.cbFk_Svt->inputWidget());
            // No ASSERT here: a missing combo becomes an empty text, which matches none of the
            // expected rates, and the step still goes on to cancel the dialog.
            EXPECT_EQ(lista ? lista->currentText() : QString(), QLatin1String(c.stawka));
            anuluj(d);
        });
    }
}

TEST_F(OknoPozycji, NumerySeryjneISprawdzenia)
{
    const QString prd = produkt(false);
    TAppMapa wartosci = wejscie(prd, prd);
    wartosci[QStringLiteral("NSR_UZYTKOWNIKA")] = QStringLiteral("1");
    wartosci[QStringLiteral("NSR_FORMAT")] = QStringLiteral("AB-#");
    wartosci[QStringLiteral("NSR_NUMER_POCZATKOWY")] = QStringLiteral("7");
    TAppMapa p = cennik();
    // Locks the check box that chooses manual serial numbers. The caller's format and starting
    // number are still expected in their fields.
    p[QStringLiteral("NSR_UZYTKOWNIKA_ENABLED")] = QStringLiteral("0");
    EXPECT_EQ(otworz(wartosci, p,
                     [&](TfrZszDlg &d) {
                         EXPECT_FALSE(d.ckNsrUzytkownika->isEnabled());
                         EXPECT_EQ(d.edNsrFormat->text(), QStringLiteral("AB-#"));
                         EXPECT_DOUBLE_EQ(liczba(d.ceNsrNumerPoczatkowy), 7.0);
                         anuluj(d);
                     }),
              0);

    // The first opening was cancelled without an attempt, so the map still has manual numbering on
    // with its format, and only the quantity changes.
    wartosci[QStringLiteral("ILOSC")] = QStringLiteral("0");
    EXPECT_EQ(otworz(wartosci, cennik(),
                     [&](TfrZszDlg &d) {
                         EXPECT_TRUE(d.edNsrFormat->isEnabled());
                         // Quantity 0: refused, the map already rewritten.
                         EXPECT_TRUE(nacisnij(&d, "btZatwierdz"));
                         // nacisnij() returns true for refused attempts as well as for accepted
                         // ones, so the dialog still being visible is what shows the refusal.
                         EXPECT_TRUE(d.isVisible());
                         EXPECT_EQ(komunikaty.texts(), QStringList{QStringLiteral("Proszę wpisać ilość!")});
                         // The dialog writes its fields into the caller's map before it checks
                         // them, and FK_RCP is not among those it puts back. Its absence while the
                         // dialog is still open shows that order.
                         EXPECT_EQ(wartosci.count(QStringLiteral("FK_RCP")), 0u);
                         komunikaty.clear();
                         // An empty manual format: refused.
                         d.meIlosc->changeValue(3.0);
                         // Two spaces, not an empty text: a format made of blanks must count as
                         // empty too.
                         d.edNsrFormat->changeValue(QStringLiteral("  "));
                         EXPECT_TRUE(nacisnij(&d, "btZatwierdz"));
                         EXPECT_EQ(komunikaty.texts(),
                                   QStringList{QStringLiteral("Pole 'Format numeru seryjnego' nie może być puste!")});
                         // Unticked: the format cleared, numbering from 1.
                         d.ckNsrUzytkownika->changeValue(false);
                         EXPECT_FALSE(d.edNsrFormat->isEnabled());
                         EXPECT_EQ(d.edNsrFormat->text(), QString());
                         EXPECT_DOUBLE_EQ(liczba(d.ceNsrNumerPoczatkowy), 1.0);
                         // Calls the field dependencies with a section number that has none. The
                         // dialog reports it and stays usable, as the confirmation below shows.
                         d.ControlsDep(4);
                         EXPECT_EQ(komunikaty.lastText(), QStringLiteral("Próba wywołania nieistniejącej sekcji 4!"));
                         komunikaty.clear();
                         // Accepted although the format is now empty, because the format is
                         // required only while manual numbering is ticked.
                         EXPECT_TRUE(nacisnij(&d, "btZatwierdz"));
                     }),
              1);
    EXPECT_TRUE(komunikaty.texts().isEmpty());
    // The exact set of keys after a confirmation: those of wejscie() without FK_RCP and with
    // TERMIN_REALIZACJI added. The list is in alphabetical order because the loop below collects
    // the keys as the map iterates over them, and the comparison depends on order.
    const QStringList klucze = {"CENA",
                                "FK_GCNPR",
                                "FK_PEG",
                                "FK_PRD",
                                "FK_SVT",
                                "ILOSC",
                                "NSR_FORMAT",
                                "NSR_NUMER_POCZATKOWY",
                                "NSR_UZYTKOWNIKA",
                                "RABAT",
                                "TERMIN_REALIZACJI"};
    QStringList maMapa;
    for (const auto &[k, v] : wartosci)
        maMapa << k;
    EXPECT_EQ(maMapa, klucze);
    EXPECT_EQ(wartosci[QStringLiteral("NSR_UZYTKOWNIKA")], QStringLiteral("0"));
    // Compared as a number, so the test does not fix how the dialog writes the quantity as text.
    EXPECT_DOUBLE_EQ(AppLog::vynStrToDouble(wartosci[QStringLiteral("ILOSC")], 0), 3.0);
    EXPECT_EQ(wartosci[QStringLiteral("TERMIN_REALIZACJI")], QString());
}

TEST_F(OknoPozycji, BezCennikaNieOtwiera)
{
    const QString prd = produkt(false);
    TAppMapa wartosci = wejscie(prd, prd);
    // A missing price list and one that is not a number. Both must end before a window is created,
    // with -1, which a caller can tell from the 0 of a cancel.
    for (const char *zly : {"", "x1"}) {
        SCOPED_TRACE(zly);
        DialogAnswers odpowiedzi;
        int pokazane = 0;
        // Only counts windows. otworz() is not used here because it expects a dialog to be shown
        // and answered.
        odpowiedzi.then([&](QWidget *) { ++pokazane; });
        TAppMapa p{{QStringLiteral("FK_CNN"), QLatin1String(zly)}};
        EXPECT_EQ(AppIF->Dialog(IDX("DI_ZSZ"), &wartosci, &p, nullptr), -1);
        EXPECT_EQ(pokazane, 0);
    }
    EXPECT_EQ(wartosci, wejscie(prd, prd));
}

TEST_F(OknoPozycji, WartosciZmiennychWDwochKolumnach)
{
    const QString prd = produkt(true);
    grupa(prd, "G1");
    const QString rcp = klucz("G_RCP_ID");
    wykonaj(QStringLiteral("INSERT INTO RECEPTURY (ID, FK_TPR, FK_PRD) VALUES (%1, 1, %2)").arg(rcp, prd));
    wykonaj(QStringLiteral("INSERT INTO SKLADNIKI_RECEPTURY (ID, FK_RCP, WZOR, UZYJ_WZOR) VALUES (NEXT VALUE FOR "
                           "G_SRC_ID, %1, 'DLUG*SZER', 1)")
                .arg(rcp));
    // Creates a variant with the given formula values in ZM1_WARTOSC, ZM2_WARTOSC and so on. {"1",
    // "2"} adds the columns ", ZM1_WARTOSC, ZM2_WARTOSC" and the data ", '1', '2'". An empty
    // string is stored as an empty value, while variables past the end of the list are left out of
    // the INSERT.
    const auto wariant = [&](std::initializer_list<const char *> wartosci) {
        const QString peg = produkt(false);
        QString kolumny, dane;
        int n = 0;
        for (const char *v : wartosci) {
            ++n;
            kolumny += QStringLiteral(", ZM%1_WARTOSC").arg(n);
            dane += QStringLiteral(", '%1'").arg(QLatin1String(v));
        }
        wykonaj(QStringLiteral("INSERT INTO PRODUKTY_EGZEMPLARZE (ID, FK_PRD_SZABLON, FK_PRD_EGZEMPLARZ, FK_RCP%1) "
                               "VALUES (NEXT VALUE FOR G_PEG_ID, %2, %3, %4%5)")
                    .arg(kolumny, prd, peg, rcp, dane));
        return peg;
    };
    // Eight values with the second one empty. The empty one is skipped together with its name
    // SZER, which leaves seven: five fill the left column (2000, 3, 4, 5, 6) and two go to the
    // right (7, 8).
    const QString siedem = wariant({"2000", "", "3", "4", "5", "6", "7", "8"});
    produkty.odpowiedz = 0;
    TAppMapa wartosci = wejscie(prd, siedem);
    otworz(wartosci, cennik(), [&](TfrZszDlg &d) {
        EXPECT_TRUE(widoczna(&d, "lcgZmienne"));
        EXPECT_EQ(d.laOpisyZmiennychL->text(), QStringLiteral("DLUG\nGRUB\nWYS\nKAT\nKOL"));
        EXPECT_EQ(d.laWartosciZmiennychL->text(), QStringLiteral(" = 2000\n = 3\n = 4\n = 5\n = 6"));
        // Variable 8 has no configured name: its value shows after an empty name.
        EXPECT_EQ(d.laOpisyZmiennychP->text(), QStringLiteral("MAT"));
        EXPECT_EQ(d.laWartosciZmiennychP->text(), QStringLiteral(" = 7\n = 8"));
        EXPECT_TRUE(widoczna(&d, "lcgRight"));
        vyn::test::saveScreenshot(&d, QStringLiteral("zsz_dlg_siedem_zmiennych"));
        anuluj(d);
    });
    // Six values are the smallest case that needs the right column: the sixth, KOL, stands there
    // alone.
    TAppMapa szesc = wejscie(prd, wariant({"1", "2", "3", "4", "5", "6"}));
    otworz(szesc, cennik(), [&](TfrZszDlg &d) {
        EXPECT_EQ(d.laOpisyZmiennychL->text(), QStringLiteral("DLUG\nSZER\nGRUB\nWYS\nKAT"));
        EXPECT_EQ(d.laOpisyZmiennychP->text(), QStringLiteral("KOL"));
        EXPECT_EQ(d.laWartosciZmiennychP->text(), QStringLiteral(" = 6"));
        EXPECT_TRUE(widoczna(&d, "lcgRight"));
        anuluj(d);
    });
    // Five values just fill the left column, so the right-hand group must be hidden. Together with
    // the case of six this fixes the limit from both sides.
    TAppMapa piec = wejscie(prd, wariant({"1", "2", "3", "4", "5"}));
    otworz(piec, cennik(), [&](TfrZszDlg &d) {
        EXPECT_EQ(d.laOpisyZmiennychL->text(), QStringLiteral("DLUG\nSZER\nGRUB\nWYS\nKAT"));
        EXPECT_FALSE(widoczna(&d, "lcgRight"));
        vyn::test::saveScreenshot(&d, QStringLiteral("zsz_dlg_piec_zmiennych"));
        anuluj(d);
    });
}

// From the opener through a confirmation to the saved rows: the variant's price group and its group
// price, with and without the product edit right.
TEST_F(OknoPozycji, ZapisGrupyICenyGrupy)
{
    const QString prd = produkt(true);
    const QString a = grupa(prd, "A");
    const QString b = grupa(prd, "B");
    const QString cenaA = cenaGrupy(a, "40");
    const QString cenaB = cenaGrupy(b, "70");
    const QString grupaWariantu = QStringLiteral("SELECT FK_GCNPR FROM PRODUKTY WHERE ID = ");
    // Reads the price straight from the table, so the checks below see what was saved and not what
    // the dialog shows.
    const auto cena = [](const QString &gcncn) {
        return wartosc(QStringLiteral("SELECT CENA FROM GRUPY_CENOWE_CENY WHERE ID = ") + gcncn).toDouble();
    };

    // No group before: saved without asking, even though the quantity then keeps the dialog open.
    const QString wolny = produkt(false);
    TAppMapa w1 = wejscie(prd, wolny);
    w1[QStringLiteral("ILOSC")] = QStringLiteral("0");
    otworz(w1, cennik(), [&](TfrZszDlg &d) {
        d.cbFk_Gcnpr->changeValue(a.toInt());
        EXPECT_DOUBLE_EQ(liczba(d.meCena), 40.0);
        EXPECT_TRUE(nacisnij(&d, "btZatwierdz"));
        EXPECT_TRUE(d.isVisible());
        anuluj(d);
    });
    EXPECT_EQ(komunikaty.texts(), QStringList{QStringLiteral("Proszę wpisać ilość!")});
    // The group is written to the product before the quantity is checked, and the cancel that
    // follows does not take it back.
    EXPECT_EQ(wartosc(grupaWariantu + wolny), a);
    // Cancelled after the refused attempt: the map stays as that attempt rewrote it.
    EXPECT_EQ(w1.count(QStringLiteral("FK_RCP")), 0u);
    EXPECT_EQ(w1[QStringLiteral("FK_GCNPR")], a);
    komunikaty.clear();

    // A group before: asked; "Nie" keeps the variant's group (B's own price, no price question).
    const QString wariant = produkt(false);
    wykonaj(QStringLiteral("UPDATE PRODUKTY SET FK_GCNPR = %1 WHERE ID = %2").arg(a, wariant));
    const QString pytanieGrupy =
        QStringLiteral("Zmieniono grupę cenową dla wybranego produktu. Czy zapamiętać zmianę?");
    // The question names the group 'A' and the code of `prd`, not of the variant: the group prices
    // belong to the product, and the variant only points to one of its groups.
    const QString pytanieCeny = QStringLiteral("Wprowadzona cena różni się od ceny określonej dla grupy cenowej "
                                               "'A'. Czy zmienić cenę w grupie cenowej A dla produktu ZP")
        + prd + QStringLiteral("?");
    const QString brakPrawa = QStringLiteral("Nie masz odpowiednich uprawnień do wykonania tej operacji.");
    komunikaty.expect(pytanieGrupy, vyn::rtl::MessageAnswer::No);
    TAppMapa w2 = wejscie(prd, wariant);
    EXPECT_EQ(otworz(w2, cennik(),
                     [&](TfrZszDlg &d) {
                         d.btZmienGcnpr->click();
                         d.cbFk_Gcnpr->changeValue(b.toInt());
                         EXPECT_TRUE(nacisnij(&d, "btZatwierdz"));
                     }),
              1);
    // "Nie" gives up only the lasting change of the variant's group. The dialog still closes with
    // 1.
    EXPECT_EQ(wartosc(grupaWariantu + wariant), a);
    komunikaty.clear();

    // The price typed differs from the group's: asked, "Tak" writes that one row.
    komunikaty.expect(pytanieCeny, vyn::rtl::MessageAnswer::Yes);
    TAppMapa w2b = wejscie(prd, wariant);
    EXPECT_EQ(otworz(w2b, cennik(),
                     [&](TfrZszDlg &d) {
                         // The group's price is 40, so 45.5 differs and brings up the price
                         // question. B's row is checked as well, because only the row of the
                         // chosen group may change.
                         d.meCena->changeValue(45.5);
                         EXPECT_TRUE(nacisnij(&d, "btZatwierdz"));
                     }),
              1);
    EXPECT_EQ(wartosc(grupaWariantu + wariant), a);
    EXPECT_EQ(cena(cenaA), 45.5);
    EXPECT_EQ(cena(cenaB), 70.0);
    komunikaty.clear();

    // Group changed to B and confirmed with "Tak": saved; B's price shown, no price question.
    komunikaty.expect(pytanieGrupy, vyn::rtl::MessageAnswer::Yes);
    TAppMapa w3 = wejscie(prd, wariant);
    EXPECT_EQ(otworz(w3, cennik(),
                     [&](TfrZszDlg &d) {
                         d.btZmienGcnpr->click();
                         d.cbFk_Gcnpr->changeValue(b.toInt());
                         EXPECT_DOUBLE_EQ(liczba(d.meCena), 70.0);
                         EXPECT_TRUE(nacisnij(&d, "btZatwierdz"));
                     }),
              1);
    EXPECT_EQ(wartosc(grupaWariantu + wariant), b);
    EXPECT_EQ(w3[QStringLiteral("FK_GCNPR")], b);
    komunikaty.clear();

    // Without the product edit right: asked, refused with the rights' text, nothing written.
    QString &prawa = AppData->Uzytkownik()[QStringLiteral("UPRAWNIENIA")];
    const QString stare = prawa;
    prawa = QString();
    // The group and its price are asked about and saved separately. The refusal of the first does
    // not stop the second, so two pairs of question and refusal are expected, in this order.
    komunikaty.expect(pytanieGrupy, vyn::rtl::MessageAnswer::Yes)
        .expect(brakPrawa)
        .expect(pytanieCeny, vyn::rtl::MessageAnswer::Yes)
        .expect(brakPrawa);
    TAppMapa w4 = wejscie(prd, wariant);
    EXPECT_EQ(otworz(w4, cennik(),
                     [&](TfrZszDlg &d) {
                         d.btZmienGcnpr->click();
                         d.cbFk_Gcnpr->changeValue(a.toInt());
                         // Typed after the group is chosen, because choosing A loads its price of
                         // 45.5 into the field. In the opposite order 1.0 would be overwritten and
                         // the price question would not come up.
                         d.meCena->changeValue(1.0);
                         EXPECT_TRUE(nacisnij(&d, "btZatwierdz"));
                     }),
              1);
    prawa = stare;
    EXPECT_EQ(wartosc(grupaWariantu + wariant), b);
    EXPECT_EQ(cena(cenaA), 45.5);
}

// "Pokaż ceny" opens the product's prices standing on the order's price list's row; "Szacuj wartość"
// opens the estimate with the recipe's values only when both estimates answer.
TEST_F(OknoPozycji, CenyISzacunekWartosci)
{
    const QString prd = produkt(false);
    const QString surowiec = klucz("G_PRD_ID");
    // A raw material bought at 2.5. The recipe below takes 3 of it, so the estimated material cost
    // is 3 * 2.5 = 7.5.
    wykonaj(
        QStringLiteral("INSERT INTO PRODUKTY (ID, KOD, BAZOWA_CENA_ZAKUPU) VALUES (%1, 'ZS%1', 2.5)").arg(surowiec));
    const QString rcp = klucz("G_RCP_ID");
    wykonaj(QStringLiteral("INSERT INTO RECEPTURY (ID, FK_TPR, FK_PRD) VALUES (%1, 1, %2)").arg(rcp, prd));
    wykonaj(QStringLiteral("INSERT INTO SKLADNIKI_RECEPTURY (ID, FK_RCP, ILOSC, FK_PRD_SKLADNIK) VALUES (NEXT VALUE "
                           "FOR G_SRC_ID, %1, 3, %2)")
                .arg(rcp, surowiec));
    const QString cenaCennika =
        wartosc(QStringLiteral("SELECT ID FROM CENY WHERE FK_PRD = %1 AND FK_CNN = 1").arg(prd));
    QList<TAppMapa> listy;
    // Stands in for the price list window: it keeps a copy of the parameters and adds the
    // selection flag to that copy, so the dialog's own map is not touched.
    Zastepca<decltype(AppIF->ListWindows), TListWindowOpener> ceny(
        AppIF->ListWindows, IDX("MI_CEN"), [&](bool wybierz, int, int, TAppMapa *p, QWidget *) {
            listy << (p ? *p : TAppMapa());
            listy.back()[QStringLiteral("wybierz")] = wybierz ? "1" : "0";
            return 0;
        });
    QList<TAppMapa> szacunki;
    // Stands in for the estimate form. Each opening adds one map, so the size of the list tells
    // how often the dialog went as far as showing it.
    Zastepca<decltype(AppIF->FreeForms), TFreeFormOpener> forma(AppIF->FreeForms, IDX("FFI_ZSZWARTOSC"),
                                                                [&](int, QWidget *, TAppMapa *p) {
                                                                    szacunki << (p ? *p : TAppMapa());
                                                                    return 1;
                                                                });
    produkty.odpowiedz = 0;
    TAppMapa wartosci = wejscie(prd, prd);
    wartosci[QStringLiteral("FK_RCP")] = rcp;
    // Both variables start with the opposite of the expected result, so the checks fail if the
    // step does not run.
    bool otwarty = false;
    bool bezReceptury = true;
    otworz(wartosci, cennik(), [&](TfrZszDlg &d) {
        d.btCeny->click();
        otwarty = d.SzacujWartosc();
        (*d.Wartosci)[QStringLiteral("FK_RCP")] = QStringLiteral("0");
        // With the recipe set to 0 there is nothing to estimate: the call returns false and the
        // form must not open, which is why only one estimate is expected below.
        bezReceptury = d.SzacujWartosc();
        anuluj(d);
    });
    ASSERT_EQ(listy.size(), 1);
    EXPECT_EQ(listy[0][QStringLiteral("wybierz")], QStringLiteral("1"));
    EXPECT_EQ(listy[0][QStringLiteral("_@FK_FIELD")], QStringLiteral("FK_PRD"));
    EXPECT_EQ(listy[0][QStringLiteral("_@FK_VALUE")], prd);
    EXPECT_EQ(listy[0][QStringLiteral("_@TITLE")], QStringLiteral(" CENY "));
    EXPECT_EQ(AppLog::vynValue(&listy[0], QStringLiteral("_@LOCATE")), cenaCennika);
    EXPECT_TRUE(otwarty);
    EXPECT_FALSE(bezReceptury);
    ASSERT_EQ(szacunki.size(), 1);
    EXPECT_EQ(szacunki[0][QStringLiteral("FK_RCP")], rcp);
    // The expected text is built with FormatFloat, so the decimal separator is not written into
    // the test.
    EXPECT_EQ(szacunki[0][QStringLiteral("WARTOSC_SUROWCOW")], vyn::rtl::FormatFloat(QStringLiteral("0.00"), 7.5));
    // The recipe was given a raw material but no work, so the labour part comes out as zero and is
    // still passed on.
    EXPECT_EQ(szacunki[0][QStringLiteral("ROBOCIZNA_NORMA")], vyn::rtl::FormatFloat(QStringLiteral("0.00"), 0));
}

}   // namespace
