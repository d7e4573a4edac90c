// SPDX-License-Identifier: GPL-3.0-or-later
// VAT rates: the filter other modules' pickers take (in force only, export only), the move of every
// product from a superseded rate to the rate replacing it (both columns or neither, the user asked
// first), the list with its "Aktualizuj" button, and the form: a non-administrator cannot change a
// saved rate's symbol or value, empty dates and a blank replaced rate are stored as NULL, a group
// already given only warns.

#include "db/RowHeldElsewhere.h"
#include "DicTestSupport.h"
#include "EditorTypes.h"
#include "FormaTestSupport.h"
#include "uDicSloty.h"
#include "ufmSvtLst.h"
#include "ufrSvtEdc.h"
#include "uvynDbControls2.h"
#include "uvynFormularz.h"
#include "uvynView.h"

#include <optional>
#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QToolButton>

namespace {

using namespace dic_test;
using vyn::rtl::MessageAnswer;

constexpr int kSvt = IDX("MI_SVT");
// The built-in rate 23% (a system one).
constexpr int k23 = 1;

// The two texts go with two message kinds: this one is a plain question for a rate already in
// force, the next a warning for a rate whose start date lies ahead.
const QString kPytanie = QStringLiteral(
    "Zostanie przeprowadzona aktualizacja stawki Vat dla asortymentu spełniającego warunki aktualizacji. Czy "
    "kontynuować i zaktualizować stawki Vat na asortymencie?");
const QString kOstrzezenie = QStringLiteral(
    "Wybrano aktualizację do stawki Vat jeszcze nieobowiązującej. Czy kontynuować i zaktualizować stawki Vat na "
    "asortymencie spełniającym warunek aktualizacji?");

// Gives the year-month-day form that the SQL texts below put between quotes, for example
// 2025-02-01.
QString iso(const QDate &d)
{
    return d.toString(Qt::ISODate);
}

// Every test starts from the built-in rates with no dates, groups or replaced rates. Tests add
// their own rates and products through stawka() and produkt(), and the set-up of the next test
// removes them.
class StawkiVat : public OknaDic
{
protected:
    void SetUp() override
    {
        OknaDic::SetUp();
        // References go before the rows they point to: first the links between rates, then the
        // fixture's products, then the added rates. In another order a rate could be deleted while
        // a fixture product or another rate still refers to it.
        wykonaj(QStringLiteral("UPDATE STAWKI_VAT SET FK_SVT_SVT_POPRZEDNIA = NULL, OBOWIAZUJE_OD = NULL, "
                               "OBOWIAZUJE_DO = NULL, GRUPA = NULL"));
        wykonaj(QStringLiteral("DELETE FROM PRODUKTY WHERE KOD STARTING WITH 'SVT-'"));
        // Keys 1 to 6 are the built-in rates, whose codes the filter test lists. Added rates get
        // higher keys, which this delete relies on.
        wykonaj(QStringLiteral("DELETE FROM STAWKI_VAT WHERE ID > 6"));
        wykonaj(QStringLiteral("UPDATE KONFIGURACJA SET SVT_POKAZUJ_NIEOBOWIAZUJACE = 1"));
    }
    void TearDown() override
    {
        // The setting is put back while the base fixture is still up, so tests outside this class
        // do not inherit the value 1.
        wykonaj(QStringLiteral("UPDATE KONFIGURACJA SET SVT_POKAZUJ_NIEOBOWIAZUJACE = 0"));
        OknaDic::TearDown();
    }

    // A rate of the code; its key.
    static int stawka(const QString &kod, const char *wartosc, const QString &od = {}, const QString &do_ = {})
    {
        const int id = klucz("G_SVT_ID");
        // The key replaces %1 first; the other four texts are then put in together, so a percent
        // sign in a code such as "22%" is not read as a placeholder. A missing date becomes a bare
        // NULL and a given one is quoted: a rate that ended yesterday gets NULL, then
        // '<yesterday>'.
        wykonaj(QStringLiteral("INSERT INTO STAWKI_VAT (ID, KOD, WARTOSC, OBOWIAZUJE_OD, OBOWIAZUJE_DO) "
                               "VALUES (%1, '%2', %3, %4, %5)")
                    .arg(id)
                    .arg(kod, QLatin1String(wartosc), od.isEmpty() ? QStringLiteral("NULL") : u'\'' + od + u'\'',
                         do_.isEmpty() ? QStringLiteral("NULL") : u'\'' + do_ + u'\''));
        return id;
    }
    // A product of the sale and purchase rates; its key.
    static int produkt(int sprzedaz, int zakup)
    {
        const int id = klucz("G_PRD_ID");
        // One arg(id) fills all three %1 places, so key 15 gives the code SVT-15 and the name
        // Towar 15. The SVT- prefix is what SetUp() and stawkiProduktow() select by.
        wykonaj(QStringLiteral("INSERT INTO PRODUKTY (ID, KOD, NAZWA, FK_SVT_SPRZEDAZ, FK_SVT_ZAKUP) "
                               "VALUES (%1, 'SVT-%1', 'Towar %1', %2, %3)")
                    .arg(id)
                    .arg(sprzedaz)
                    .arg(zakup));
        return id;
    }
    // The rate columns of the fixture's products, "sale/purchase" by key order.
    static QString stawkiProduktow()
    {
        // The inner query sorts before LIST joins the rows, so the text can be compared with pairs
        // collected in the order of insertion.
        return tekstZBazy(QStringLiteral("SELECT LIST(FK_SVT_SPRZEDAZ || '/' || FK_SVT_ZAKUP, ' ') FROM (SELECT * "
                                         "FROM PRODUKTY WHERE KOD STARTING WITH 'SVT-' ORDER BY ID)"));
    }
    // The other columns of every product (a fingerprint of each row but its two rate columns).
    static QString resztaProduktow()
    {
        // COALESCE is needed because joining text with NULL gives NULL, and LIST leaves NULL out:
        // a product without a unit or description would otherwise drop out of the fingerprint
        // unnoticed.
        return tekstZBazy(QStringLiteral(
            "SELECT LIST(ID || ':' || KOD || ':' || NAZWA || ':' || COALESCE(FK_JM, 0) || ':' || COALESCE(OPIS, '') "
            "|| ':' || COALESCE(UZT_ID, 0), ' ') FROM (SELECT * FROM PRODUKTY ORDER BY ID)"));
    }

    // The list positioned on the rate, its "Aktualizuj" pressed.
    void aktualizuj(int id)
    {
        // The caller must queue the answer beforehand, since the question appears during the
        // click. A failed ASSERT here leaves this helper only; the calling test goes on.
        auto lista = otwartaLista<TfmSvtLst>(kSvt, host.get());
        ASSERT_NE(lista, nullptr);
        lista->Refresh(id);
        // Confirms the position before the click, because the button works on the rate the list
        // stands on.
        ASSERT_EQ(lista->BiezaceId(), id);
        lista->sbAktualizuj->click();
        QCoreApplication::processEvents();
    }
};

TEST_F(StawkiVat, WariantyOgraniczajaOferowaneStawki)
{
    const QDate dzis = QDate::currentDate();
    // Its validity ended yesterday, so it is the one rate that the in-force condition removes.
    stawka(QStringLiteral("T-WCZ"), "7", QString(), iso(dzis.addDays(-1)));
    const QStringList wszystkie = {"23%", "8%", "5%", "0%", "zw.", "np.", "T-WCZ"};
    const QStringList obowiazujace = {"23%", "8%", "5%", "0%", "zw.", "np."};
    const QStringList eksportowe = {"0%", "np."};
    // The setting counts as on for any value but 0, as the row with 5 shows. The variant is
    // compared exactly: "export" and "KRAJ" behave as if none were given. For "EXPORT" the setting
    // makes no difference to the rates offered, though it still changes the clause.
    const struct
    {
        int pokazuj;           // SVT_POKAZUJ_NIEOBOWIAZUJACE
        const char *wariant;   // null: none given
        QStringList kody;
    } przypadki[] = {
        {0, nullptr, obowiazujace}, {1, nullptr, wszystkie},  {5, nullptr, wszystkie}, {1, "EXPORT", eksportowe},
        {0, "EXPORT", eksportowe},  {1, "export", wszystkie}, {1, "KRAJ", wszystkie},  {0, "export", obowiazujace},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(p.pokazuj).arg(QLatin1String(p.wariant)).toStdString());
        wykonaj(QStringLiteral("UPDATE KONFIGURACJA SET SVT_POKAZUJ_NIEOBOWIAZUJACE = %1").arg(p.pokazuj));
        TAppMapa params;
        // With a null variant the key is left out of the map altogether, which is how a caller
        // without a variant looks.
        if (p.wariant)
            params[QStringLiteral("WARIANT")] = QLatin1String(p.wariant);
        TAppMapa wynik;
        TLog::OperacjaObiektu(kSvt, sloty::svt::kWarianty, &params, host.get(), 0, &wynik);
        // Checked before the next line reads the entry, because operator[] would quietly create a
        // missing one and an absent clause would pass for an empty one.
        ASSERT_EQ(wynik.count(QStringLiteral("WHERE")), 1u);
        const QString where = wynik[QStringLiteral("WHERE")];
        EXPECT_EQ(where.contains(QStringLiteral("OBOWIAZUJE")), p.pokazuj == 0) << where.toStdString();
        // The null test comes first, so the comparison with "EXPORT" is made only for rows that
        // give a variant.
        EXPECT_EQ(where.contains(QStringLiteral("EXPORT")), p.wariant && QLatin1String(p.wariant) == u"EXPORT")
            << where.toStdString();
        // The clause as the pickers of other modules apply it.
        auto *pole =
            vyn::views::Edytor<vyn::widgets::ComboBoxEdit>(QStringLiteral("cbSvt"), vyn::widgets::EditKind::ComboBox);
        pole->setParent(host.get());
        TvynComboBoxId2 wybor(pole, QStringLiteral("0"), false);
        // Running the clause against the real view proves that it is valid SQL and picks the right
        // rows, which the text checks above cannot show.
        wybor.SetView(AppIF->Views.Val(kSvt), QStringLiteral("KOD"), where, QString());
        auto *combo = pole->findChild<QComboBox *>();
        ASSERT_NE(combo, nullptr);
        QStringList oferowane;
        for (int i = 0; i < combo->count(); ++i)
            oferowane << combo->itemText(i);
        QStringList oczekiwane = p.kody;
        // Both lists are sorted because the test is about which rates are offered, not their
        // order.
        oferowane.sort();
        oczekiwane.sort();
        EXPECT_EQ(oferowane, oczekiwane);
        delete pole;
    }
}

TEST_F(StawkiVat, AktualizacjaPrzenosiProduktyNaStawkeZastepujaca)
{
    const QDate dzis = QDate::currentDate();
    // Each row sets up one situation and states the question, the closing message and whether
    // products move. `przeniesione` is false for "no products" too, as there is nothing to move
    // even though the update runs and reports 0.
    const struct
    {
        const char *opis;
        bool zastepuje;      // 23% replaces 22%
        bool przyszla;       // 23% in force only from tomorrow
        bool zProduktami;    // the five products exist
        bool awariaZakupu;   // the purchase column's update refused by the database
        MessageAnswer odpowiedz;
        QString pytanie;   // the question asked, empty: none
        QString wynik;     // the last message, empty: none after the question
        bool przeniesione;
    } przypadki[] = {
        {"moved", true, false, true, false, MessageAnswer::Yes, kPytanie,
         QStringLiteral("Zmianę stawki Vat zastosowano w 4 przypadkach."), true},
        {"refused", true, false, true, false, MessageAnswer::No, kPytanie, QString(), false},
        {"not yet in force", true, true, true, false, MessageAnswer::Yes, kOstrzezenie,
         QStringLiteral("Zmianę stawki Vat zastosowano w 4 przypadkach."), true},
        {"replaces none", false, false, true, false, MessageAnswer::Yes, QString(),
         QStringLiteral("Funkcja dostępna tylko dla stawek Vat zastępujących inną stawkę."), false},
        {"no products", true, false, false, false, MessageAnswer::Yes, kPytanie,
         QStringLiteral("Zmianę stawki Vat zastosowano w 0 przypadkach."), false},
        {"purchase refused", true, false, true, true, MessageAnswer::Yes, kPytanie, QString(), false},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.opis);
        // Repeats the reset for each case; otherwise the link from 23% to 22% set by the earlier
        // rows would still be there in "replaces none", and products of one case would be counted
        // in the next.
        SetUp();
        const int s22 = stawka(QStringLiteral("22%"), "22");
        if (p.zastepuje)
            wykonaj(QStringLiteral("UPDATE STAWKI_VAT SET FK_SVT_SVT_POPRZEDNIA = %1 WHERE ID = %2").arg(s22).arg(k23));
        // A start date of tomorrow is the nearest one that makes the rate not yet in force, and it
        // turns the question into the warning.
        if (p.przyszla)
            wykonaj(QStringLiteral("UPDATE STAWKI_VAT SET OBOWIAZUJE_OD = '%1' WHERE ID = %2")
                        .arg(iso(dzis.addDays(1)))
                        .arg(k23));
        // Key of the built-in 8% rate, which the move must leave alone wherever it appears.
        const int s8 = 2;
        // Two products carry 22% as sale rate, one as both rates, two do not carry it.
        const std::pair<int, int> stawkiPrzed[] = {{s22, s8}, {s22, s8}, {s22, s22}, {s8, s8}, {k23, s8}};
        QStringList oczekiwane;
        // Expected pairs are built along with the products. If 22% had key 7, the five would start
        // as 7/2 7/2 7/7 2/2 1/2 and end as 1/2 1/2 1/1 2/2 1/2. That changes three sale columns
        // and one purchase column, hence the 4 in the message: it counts changed columns, not the
        // three products touched.
        for (auto [sprzedaz, zakup] : stawkiPrzed) {
            if (!p.zProduktami)
                break;
            produkt(sprzedaz, zakup);
            const auto po = [&](int s) { return p.przeniesione && s == s22 ? k23 : s; };
            oczekiwane << QStringLiteral("%1/%2").arg(po(sprzedaz)).arg(po(zakup));
        }
        // A product carrying 22% only as its purchase rate, held by another workstation: the sale
        // column's update goes through, the purchase column's is refused, and both roll back.
        int zakupowy = 0;
        if (p.awariaZakupu) {
            zakupowy = produkt(s8, s22);
            oczekiwane << QStringLiteral("%1/%2").arg(s8).arg(s22);
        }
        // Both snapshots are taken after the last insert and just before the click, so a
        // difference found later can come only from the update.
        const QString reszta = resztaProduktow();
        const QString stawka22 =
            tekstZBazy(QStringLiteral("SELECT KOD || WARTOSC || COALESCE(FK_SVT_SVT_POPRZEDNIA, 0) FROM STAWKI_VAT "
                                      "WHERE ID = %1")
                           .arg(s22));
        // Empty except in the "purchase refused" case; while it holds a value, the row of that one
        // product is kept locked from outside.
        std::optional<vyn::test::RowHeldElsewhere> trzymany;
        if (p.awariaZakupu)
            trzymany.emplace(QStringLiteral("PRODUKTY"), QStringLiteral("ID = %1").arg(zakupowy));
        komunikaty.clear();
        komunikaty.answer(p.odpowiedz);
        aktualizuj(k23);
        // The lock is dropped before the checks, and above all before the next SetUp(), which
        // deletes the very product it holds.
        trzymany.reset();
        const QStringList teksty = komunikaty.texts();
        ASSERT_FALSE(teksty.isEmpty());
        if (!p.pytanie.isEmpty()) {
            EXPECT_EQ(teksty.first(), p.pytanie);
            // The kind must match the text: a warning when the new rate starts tomorrow, an
            // ordinary question otherwise.
            EXPECT_EQ(komunikaty.messages().first().kind,
                      p.przyszla ? vyn::rtl::MessageKind::Warning : vyn::rtl::MessageKind::Question);
        }
        if (!p.wynik.isEmpty()) {
            // A closing message, where expected, must be the last one. Without it the question
            // must stand alone, except when the database refuses the update: that case may add
            // messages of its own, and their text is not fixed here.
            EXPECT_EQ(teksty.last(), p.wynik);
        } else if (!p.awariaZakupu) {
            EXPECT_EQ(teksty.size(), 1);
        }
        // With no closing message expected, no text may report a finished change. This is what
        // catches a success message after the refused purchase update.
        EXPECT_FALSE(teksty.filter(QStringLiteral("Zmianę stawki")).size() > 0 && p.wynik.isEmpty());
        EXPECT_EQ(stawkiProduktow(), oczekiwane.join(u' '));
        EXPECT_EQ(resztaProduktow(), reszta);
        // The replaced rate itself must keep its code, value and own link; only the products are
        // meant to change.
        EXPECT_EQ(tekstZBazy(QStringLiteral("SELECT KOD || WARTOSC || COALESCE(FK_SVT_SVT_POPRZEDNIA, 0) FROM "
                                            "STAWKI_VAT WHERE ID = %1")
                                 .arg(s22)),
                  stawka22);
    }
}

TEST_F(StawkiVat, ListaZPrzyciskiemAktualizuj)
{
    // Stored rates with both dates, a group and a link give the list and its screenshot something
    // to show in those columns.
    const int s22 = stawka(QStringLiteral("22%"), "22", QStringLiteral("2011-01-01"), QStringLiteral("2099-12-31"));
    wykonaj(QStringLiteral("UPDATE STAWKI_VAT SET FK_SVT_SVT_POPRZEDNIA = %1, GRUPA = 'A' WHERE ID = %2")
                .arg(s22)
                .arg(k23));
    auto lista = otwartaLista<TfmSvtLst>(kSvt, host.get());
    ASSERT_NE(lista, nullptr);
    EXPECT_EQ(lista->getTitle(), QStringLiteral(" · LISTA STAWEK VAT · "));
    EXPECT_EQ(lista->Params->at(QStringLiteral("_@REFRESH_ALL_AFTER_EDIT")), QStringLiteral("1"));
    EXPECT_EQ(lista->sbAktualizuj->text(), QStringLiteral("Aktualizuj"));
    EXPECT_EQ(lista->sbAktualizuj->toolTip(), QStringLiteral("Aktualizacja stawek Vat na asortymencie"));
    const QStringList klucze = kolumna(*lista, "ID");
    // The row is looked up by key, so the test does not depend on the list's sorting. indexOf
    // gives -1 for a missing key, which the next check stops before the value is read.
    const int wiersz = int(klucze.indexOf(QString::number(k23)));
    ASSERT_GE(wiersz, 0);
    // The list shows the code of the replaced rate, not the key held in FK_SVT_SVT_POPRZEDNIA.
    EXPECT_EQ(lista->tvMain->value(wiersz, QStringLiteral("SVT_POPRZEDNIA_KOD")).toString(), QStringLiteral("22%"));
    lista->tvMain->setFocusedRow(wiersz);
    // Lets the focus change be painted before the window is captured.
    QCoreApplication::processEvents();
    zrzutOkna(host.get(), "dic_stawki_vat.png");
}

// Opens the rate form (id "0" a new one); `kroki` act on the shown form.
int forma(const QString &id, const std::function<void(TfrSvtEdc &)> &kroki, bool zapisz = false)
{
    return OtworzFormularz<TfrSvtEdc>(kSvt, id, kroki, zapisz);
}

TEST_F(StawkiVat, FormularzDlaAdministratoraINie)
{
    const int s22 = stawka(QStringLiteral("22%"), "22");
    // Symbol and value are locked only when both conditions meet: the rate is already saved and
    // the user is no administrator. Each of the other two rows lifts one of them.
    const struct
    {
        const char *opis;
        QString id;
        const char *administrator;
        const char *tytul;
        bool kodIWartosc;   // enabled
    } przypadki[] = {
        {"new rate, no administrator", QStringLiteral("0"), "0", " NOWA STAWKA VAT ", true},
        {"stored rate, no administrator", QString::number(s22), "0", " EDYCJA STAWKI VAT ", false},
        {"stored rate, administrator", QString::number(s22), "1", " EDYCJA STAWKI VAT ", true},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.opis);
        // The right is set before the form is opened, so the form sees it from the start.
        AppData->Uzytkownik()[QStringLiteral("ADMINISTRATOR")] = QLatin1String(p.administrator);
        // Filled inside the steps and compared after them, so a form that did not open leaves it
        // empty and fails the check.
        QString tytul;
        forma(p.id, [&](TfrSvtEdc &f) {
            tytul = f.stxTytul->text();
            EXPECT_EQ(f.edKod->isEnabledTo(&f), p.kodIWartosc);
            EXPECT_EQ(f.meWartosc->isEnabledTo(&f), p.kodIWartosc);
            // These fields stay open in all three cases, including the one where symbol and value
            // are locked.
            for (QWidget *w : std::initializer_list<QWidget *>{f.cbGrupa, f.ckObowiazuje_Od, f.ckObowiazuje_Do,
                                                               f.cbFk_Svt_Poprzednia, f.edSvt_Ksiegowosc})
                EXPECT_TRUE(w->isEnabledTo(&f)) << w->objectName().toStdString();
            // The system mark is hidden from administrators too.
            EXPECT_FALSE(f.ckSystemowy->isVisible());
            // The first position of the replaced-rate picker is blank.
            auto *combo = f.cbFk_Svt_Poprzednia->findChild<QComboBox *>();
            ASSERT_NE(combo, nullptr);
            EXPECT_EQ(combo->itemText(0), QStringLiteral(" "));
            // Pictures are taken in the two non-administrator passes only; the administrator's
            // pass would overwrite the edit picture with unlocked fields.
            if (QLatin1String(p.administrator) == u"0") {
                zrzutOkna(&f, p.id == u"0" ? "dic_stawka_nowa.png" : "dic_stawka_edycja.png");
            }
        });
        EXPECT_EQ(tytul, QLatin1String(p.tytul));
    }
    AppData->Uzytkownik()[QStringLiteral("ADMINISTRATOR")] = QStringLiteral("1");
    // A non-administrator saves what stays open to him.
    AppData->Uzytkownik()[QStringLiteral("ADMINISTRATOR")] = QStringLiteral("0");
    const int wynik = forma(
        QString::number(s22),
        [&](TfrSvtEdc &f) {
            f.cbGrupa->changeValue(QStringLiteral("Q"));
            f.edSvt_Ksiegowosc->changeValue(QStringLiteral("K7"));
            // Zaznacz sets the box and the click handler is then called directly, so the form
            // reacts as it would to the user. The date is entered after that.
            vyn::views::Zaznacz(f.ckObowiazuje_Od, true);
            f.ckObowiazuje_OdClick();
            f.dtObowiazuje_Od->changeValue(QDate(2025, 2, 1));
            auto *combo = f.cbFk_Svt_Poprzednia->findChild<QComboBox *>();
            // Chosen by text, as the blank first position shifts the indexes. The key 2 at the end
            // of the expected row below is this 8% rate.
            combo->setCurrentIndex(combo->findText(QStringLiteral("8%")));
        },
        true);
    // The user data outlives this test, so the right is restored before the checks; a leftover "0"
    // would lock fields in later tests.
    AppData->Uzytkownik()[QStringLiteral("ADMINISTRATOR")] = QStringLiteral("1");
    EXPECT_EQ(wynik, s22);
    // Code and value come back unchanged beside the four edited columns. The end date was not
    // ticked and must be NULL; COALESCE makes it readable, since a bare NULL would blank the whole
    // joined text.
    EXPECT_EQ(tekstZBazy(QStringLiteral("SELECT KOD || '|' || WARTOSC || '|' || GRUPA || '|' || SVT_KSIEGOWOSC || '|' "
                                        "|| OBOWIAZUJE_OD || '|' || COALESCE(OBOWIAZUJE_DO, 'NULL') || '|' || "
                                        "FK_SVT_SVT_POPRZEDNIA FROM STAWKI_VAT WHERE ID = %1")
                             .arg(s22)),
              QStringLiteral("22%|22.0000|Q|K7|2025-02-01|NULL|2"));
}

TEST_F(StawkiVat, NowaStawkaZPustymiDatamiIBezPoprzedniej)
{
    const int id = forma(
        QStringLiteral("0"),
        [](TfrSvtEdc &f) {
            f.edKod->changeValue(QStringLiteral("T-11%"));
            f.meWartosc->changeValue(11);
            f.cbGrupa->changeValue(QStringLiteral("K"));
        },
        true);
    ASSERT_GT(id, 6);
    // The three N stand for the start date, the end date and the replaced rate, none of which was
    // touched in the form. SYSTEMOWY is 0, so a rate added by hand is not a system one.
    EXPECT_EQ(tekstZBazy(QStringLiteral("SELECT WARTOSC || '|' || GRUPA || '|' || SYSTEMOWY || '|' || "
                                        "COALESCE(OBOWIAZUJE_OD, 'N') || COALESCE(OBOWIAZUJE_DO, 'N') || "
                                        "COALESCE(FK_SVT_SVT_POPRZEDNIA, 'N') FROM STAWKI_VAT WHERE ID = %1")
                             .arg(id)),
              QStringLiteral("11.0000|K|0|NNN"));

    // A second rate of that symbol: refused naming the field.
    komunikaty.clear();
    // The group differs from the first rate's, so the warning about a shared group cannot appear
    // and the single message must be about the symbol.
    const int drugi = forma(
        QStringLiteral("0"),
        [](TfrSvtEdc &f) {
            f.edKod->changeValue(QStringLiteral("T-11%"));
            f.cbGrupa->changeValue(QStringLiteral("L"));
        },
        true);
    EXPECT_EQ(drugi, 0);   // the form stayed open after the refusal, then was cancelled
    ASSERT_EQ(komunikaty.count(), 1) << komunikaty.texts().join(u'\n').toStdString();
    EXPECT_TRUE(komunikaty.lastText().contains(QStringLiteral("Symbol"))) << komunikaty.lastText().toStdString();
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM STAWKI_VAT WHERE KOD = 'T-11%'")), 1);
    // The save's refusal names the column.
    TAppMapa wartosci{{QStringLiteral("KOD"), QStringLiteral("T-11%")}, {QStringLiteral("GRUPA"), QStringLiteral("M")}};
    QString pole;
    // Here the refusal is seen from the logic's side: -103 with the column name KOD in `pole`,
    // whereas the form's message above speaks of "Symbol".
    EXPECT_EQ(AppIF->Logs.Val(kSvt)->Zapisz(false, QStringLiteral("0"), pole, &wartosci, true, true), -103);
    EXPECT_EQ(pole, QStringLiteral("KOD"));
}

TEST_F(StawkiVat, GrupaJuzPrzypisanaOstrzega)
{
    wykonaj(QStringLiteral("UPDATE STAWKI_VAT SET GRUPA = 'A' WHERE ID = %1").arg(k23));
    const int s22 = stawka(QStringLiteral("22%"), "22");
    const QString grupa = QStringLiteral("Wskazana grupa jest już przypisana do innej stawki Vat. Czy kontynuować?");
    // Two attempts on one form: the steps click the button and answer No, then the helper's own
    // save, asked for by `true`, meets the same warning and takes the Yes queued at the end.
    const int wynik = forma(
        QString::number(s22),
        [&](TfrSvtEdc &f) {
            f.cbGrupa->changeValue(QStringLiteral("A"));
            komunikaty.clear();
            komunikaty.answer(MessageAnswer::No);
            f.btZatwierdz->click();
            QCoreApplication::processEvents();
            EXPECT_TRUE(f.isVisible());
            EXPECT_EQ(komunikaty.texts(), QStringList{grupa});
            EXPECT_EQ(komunikaty.messages().first().kind, vyn::rtl::MessageKind::Warning);
            QWidget *fokus = QApplication::focusWidget();
            // The inner widget of the picker may hold the focus, so its descendants are accepted.
            // The null test keeps a form without focus a plain test failure.
            EXPECT_TRUE(fokus && (fokus == f.cbGrupa || f.cbGrupa->isAncestorOf(fokus)))
                << (fokus ? fokus->objectName().toStdString() : "none");
            // Read while the form is still open: after No the stored group is still NULL, shown as
            // '-'.
            EXPECT_EQ(tekstZBazy(QStringLiteral("SELECT COALESCE(GRUPA, '-') FROM STAWKI_VAT WHERE ID = %1").arg(s22)),
                      QStringLiteral("-"));
            komunikaty.answer(MessageAnswer::Yes);
        },
        true);
    EXPECT_EQ(wynik, s22);
    EXPECT_EQ(tekstZBazy(QStringLiteral("SELECT GRUPA FROM STAWKI_VAT WHERE ID = %1").arg(s22)), QStringLiteral("A"));
}

TEST_F(StawkiVat, StawkaSystemowaNieUsuwana)
{
    komunikaty.clear();
    // Announces the refusal message to the recorder. No answer is queued, as a system record is
    // refused and not asked about.
    komunikaty.expect(QStringLiteral("Nie można usunąć rekordu systemowego!"));
    EXPECT_EQ(AppIF->Logs.Val(kSvt)->UsunRekord(QString::number(k23), nullptr), 0);
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM STAWKI_VAT WHERE ID = %1").arg(k23)), 1);
    // The counterpart: a rate inserted without the system mark is deleted once the question is
    // answered Yes, so the refusal above is due to the record and not to the call.
    const int s22 = stawka(QStringLiteral("22%"), "22");
    komunikaty.answer(MessageAnswer::Yes);
    EXPECT_EQ(AppIF->Logs.Val(kSvt)->UsunRekord(QString::number(s22), nullptr), 1);
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM STAWKI_VAT WHERE ID = %1").arg(s22)), 0);
}

}   // namespace
