// SPDX-License-Identifier: GPL-3.0-or-later
// The multi-record edit form of contractors as the contractors list opens it through the
// contractor logic (three of four contractors selected): every editor disabled at opening, the
// header with the number of selected rows, the change boxes enabling their editors, the web tab by
// the configuration, the caretaker row by the rights; what a confirm writes into the selected rows
// read back through the test's own connection, each row compared with its snapshot before.

#include "CtcTestSupport.h"

#include "EditorTypes.h"
#include "LayoutGroup.h"
#include "ModalDriver.h"
#include "uAppLog.h"
#include "uLogKnt.h"
#include "ufrKntEdc_.h"
#include "uvynDbControls2.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <functional>

using namespace ctc_test;
namespace w = vyn::widgets;

// Named: the unity build joins the other tests' anonymous helpers.
namespace kntwiele {

// Drives the form by program clicks while its modal loop runs, then proves the outcome with SQL.
// The fixture inserts four contractors and snapshots them; otworz() queues a step for the window,
// calls the logic and cancels whatever the step left open; sprawdz() builds the expected rows from
// the snapshot plus the listed changes and compares. A snapshot must be taken before the save it
// checks, because table cases run one after another on the same rows. Rights and the
// ZAMOWIENIA_INTERNETOWE setting are read for the form's layout, so they have to be set before
// otworz().
LogKnt &knt()
{
    return logika<LogKnt>("MI_KNT");
}

// The columns compared before and after a save.
const char *const kKolumny[] = {"NAZWA",          "NAZWA2",   "KOD_POCZTOWY", "MIASTO", "ADRES",
                                "KRAJ",           "REGION",   "GRUPA",        "TEL",    "FK_SZP",
                                "TERMIN_ZAPLATY", "FK_CNN",   "FK_TRS",       "FK_UZT", "ILOSC_KOPII_DOKUMENTOW",
                                "ODBIORCA",       "DOSTAWCA", "INTERNET",     "LOGIN",  "HASLO",
                                "DEALER",         "RABAT",    "STATUS",       "VAT",    "NIEAKTYWNY",
                                "MAX_KREDYT",     "UWAGI",    "UZT_ID"};

using Wiersz = std::map<QString, QString>;

// Runs one query per column and returns everything as text, so rows compare as plain maps. NULL
// becomes the marker '<NULL>', which keeps it apart from an empty string. The cast leaves room for
// 500 characters. A column missing from kKolumny is not compared at all.
Wiersz wiersz(const QString &id)
{
    Wiersz r;
    for (const char *k : kKolumny)
        r[QLatin1String(k)] =
            tekst(QStringLiteral("SELECT COALESCE(CAST(%1 AS VARCHAR(500)), '<NULL>') FROM KONTRAHENCI "
                                 "WHERE ID = %2")
                      .arg(QLatin1String(k), id));
    return r;
}

// Owns its database rows: a payment method, a user and four contractors, all with generated keys,
// so nothing relies on data already present. Three contractors are selected and the fourth is the
// control that no save may touch.
class KntWiele : public Crm
{
protected:
    void SetUp() override
    {
        // Both caretaker rights are needed here, since the caretaker row is hidden with only one
        // of them and the case that clears the caretaker works on that row.
        prawa(vyn::test::PrawaLogiki() + QStringLiteral(",UPR_CRM_KNT_UZT,UPR_CRM_KNT_NUZ"));
        komunikaty.clear();
        szp = nastepny("G_SZP_ID");
        // The 21-day term differs from the 3 to 6 days given to the contractors below, so a term
        // taken over from this payment method can be told from one a row already had.
        wykonaj(QStringLiteral("INSERT INTO SPOSOB_ZAPLATY (ID, KOD, NAZWA, TERMIN_ZAPLATY, KOLEJNOSC) "
                               "VALUES (%1, 'KW-SZP%1', 'Przelew 21', 21, 90)")
                    .arg(szp));
        uzt = nastepny("G_UZT_ID");
        wykonaj(QStringLiteral("INSERT INTO UZYTKOWNICY (ID, KOD, NAZWA) VALUES (%1, 'KW-UZT%1', 'Opiekun')").arg(uzt));
        for (int i = 0; i < 4; ++i) {
            ids << nastepny("G_KNT_ID");
            // The two-argument arg() fills %1 and %2 together; each later arg() takes the lowest
            // number left. For i = 0 the row gets the code suffix 3, postal code 13-111, term 3,
            // discount 3, login l3 and 1 copy; for i = 3 it gets 16-111, 6, 6, l6 and again 1
            // copy. The selected rows thus differ from each other, and a save that spread one
            // row's values over the others would show.
            wykonaj(
                QStringLiteral("INSERT INTO KONTRAHENCI (ID, KOD, NAZWA, KOD_POCZTOWY, MIASTO, FK_SZP, TERMIN_ZAPLATY, "
                               "FK_UZT, ILOSC_KOPII_DOKUMENTOW, ODBIORCA, DOSTAWCA, LOGIN, RABAT) VALUES (%1, "
                               "'KW-%2-%3', 'Nazwa %3', '1%3-111', 'Miasto %3', %4, %3, %5, %6, 1, 0, 'l%3', %3)")
                    .arg(ids.last(), szp)
                    .arg(i + 3)
                    .arg(AppLog::System(QStringLiteral("SZP_GOTOWKA")))
                    .arg(uzt)
                    .arg(i % 3 + 1));
        }
        for (const QString &id : ids)
            przed.push_back(wiersz(id));
    }
    // The rows go with the test: a later list would show them.
    void TearDown() override
    {
        prawa(vyn::test::PrawaLogiki());
        wykonaj(QStringLiteral("UPDATE KONFIGURACJA SET ZAMOWIENIA_INTERNETOWE = 0"));
        // Contractors go first because they point to the user deleted after them, and may point to
        // the payment method as well.
        wykonaj(QStringLiteral("DELETE FROM KONTRAHENCI WHERE ID IN (%1)").arg(ids.join(u',')));
        wykonaj(QStringLiteral("DELETE FROM UZYTKOWNICY WHERE ID = %1").arg(uzt));
        wykonaj(QStringLiteral("DELETE FROM SPOSOB_ZAPLATY WHERE ID = %1").arg(szp));
    }

    using Krok = std::function<void(TfrKntEdc_ &)>;

    // The form as the list opens it over the first three contractors; cancelled afterwards when
    // still open. The logic's result.
    int otworz(const Krok &krok)
    {
        // The logic gets the selection only through these text parameters. The key list and the
        // count must agree: three keys, "3". The fourth key is left out on purpose of sprawdz(),
        // which expects that row unchanged.
        TAppMapa params{{QStringLiteral("_@MULTISELECT"), QStringLiteral("1")},
                        {QStringLiteral("_@ITEMS_COUNT"), QStringLiteral("3")},
                        {QStringLiteral("_@PK_LIST"), ids.mid(0, 3).join(u',')}};
        ModalDriver kierowca;
        bool pokazany = false;
        // The step has to be queued before EdytujWiele(), which does not return until the modal
        // form closes.
        kierowca.then([&](QWidget *okno) {
            // A failed ASSERT returns from the function it stands in. The inner lambda confines
            // that return, so the closing code after it still runs and the modal loop can end.
            [&] {
                auto *f = qobject_cast<TfrKntEdc_ *>(okno);
                ASSERT_NE(f, nullptr);
                pokazany = true;
                krok(*f);
                // A successful confirm has already closed the form, so cancelling applies only to
                // a refused confirm or to a step that never confirmed.
                if (f->isVisible())
                    f->btAnuluj->setFocus(), f->btAnuluj->click();
            }();
            // A form a failed step left open is closed, never left to its own exec() to hang.
            EXPECT_FALSE(okno->isVisible()) << "the form stays open after Anuluj";
            okno->hide();
        });
        const int wynik = knt().EdytujWiele(&params, nullptr, nullptr);
        EXPECT_TRUE(pokazany);
        // Nothing pending means the queued step was used; together with pokazany it shows that the
        // window that opened was the expected form.
        EXPECT_EQ(kierowca.pending(), 0);
        return wynik;
    }
    // Looks the child up by object name and type at any depth. It reports a miss with EXPECT, as
    // ASSERT cannot be used in a function that returns a value, and then hands back null.
    template <class T = QWidget>
    static T *pole(const TfrKntEdc_ &f, const char *nazwa)
    {
        T *p = f.findChild<T *>(QLatin1String(nazwa));
        EXPECT_NE(p, nullptr) << nazwa;
        return p;
    }
    // Clicks rather than sets the box, so the form's own handlers run. A click toggles: calling
    // this twice for one box would untick it again.
    static void zmien(TfrKntEdc_ &f, const char *pole_)
    {
        QCheckBox *k = pole<QCheckBox>(f, pole_);
        ASSERT_TRUE(k);
        k->click();
    }
    // The rows after the save: the selected ones with the changed columns (UZT_ID the user's),
    // every other column as before; the fourth untouched.
    void sprawdz(const Wiersz &zmiany)
    {
        // Keys in zmiany must also be in kKolumny, otherwise the expected map holds an entry that
        // wiersz() never reads and the comparison fails. With an empty zmiany even UZT_ID must
        // stay as it was.
        for (int i = 0; i < ids.size(); ++i) {
            SCOPED_TRACE(ids.at(i).toStdString());
            Wiersz oczekiwany = przed.at(i);
            if (i < 3) {
                for (const auto &[k, v] : zmiany)
                    oczekiwany[k] = v;
                if (!zmiany.empty())
                    oczekiwany[QStringLiteral("UZT_ID")] = AppData->Val(1, QStringLiteral("ID"));
            }
            EXPECT_EQ(wiersz(ids.at(i)), oczekiwany);
        }
    }

public:
    // Read by the cases' steps.
    QString szp, uzt;
    // Order matters: positions 0 to 2 are the selected contractors, position 3 is the control row.
    QStringList ids;
    // Runs parallel to ids: przed[i] is the snapshot of ids[i], so it is refilled in the same
    // order.
    std::vector<Wiersz> przed;
};

// At opening every bound editor is disabled, the header counts the selected rows, and OK without
// a ticked box says so and writes nothing (the form stays open).
TEST_F(KntWiele, BezZaznaczonegoPolaNicNieZapisuje)
{
    otworz([&](TfrKntEdc_ &f) {
        EXPECT_EQ(f.stxMulti->text(), QStringLiteral("ILOŚĆ ZAZNACZONYCH REKORDÓW: 3"));
        EXPECT_EQ(f.stxTryb->text(), QStringLiteral("EDYCJA W TRYBIE WIELOZAZNACZENIA"));
        for (const char *e : {"edNazwa",
                              "edKod_Pocztowy",
                              "cbKraj",
                              "cbGrupa",
                              "rgStatus",
                              "ckVat",
                              "cbFk_Szp",
                              "meTermin_Zaplaty",
                              "cbFk_Cnn",
                              "meRabat",
                              "ckOdbiorca",
                              "ckInternet",
                              "edLogin",
                              "cbFk_Uzt",
                              "ckNieaktywny",
                              "meIlosc_Kopii_Dokumentow",
                              "ckGrupa_Kapitalowa",
                              "rbOdbiorca",
                              "rbDostawca",
                              "rbOdbiorcaIDostawca"})
            EXPECT_FALSE(pole(f, e)->isEnabled()) << e;
        // This preset choice is what a ticked status box saves when no radio button is clicked.
        EXPECT_TRUE(pole<QRadioButton>(f, "rbOdbiorcaIDostawca")->isChecked());
        f.btZatwierdz->click();
        EXPECT_TRUE(f.isVisible());
    });
    EXPECT_TRUE(komunikaty.texts().contains(QStringLiteral("Nie wybrano żadnych pól do edycji.")))
        << komunikaty.texts().join(u'\n').toStdString();
    sprawdz({});
}

// Each box writes its own columns to the three selected contractors and nothing else.
TEST_F(KntWiele, ZaznaczonePolaWSzystkichWybranych)
{
    // The lambdas capture nothing and get the fixture as an argument. They reach its members
    // through a KntWiele reference, which C++ refuses for protected members from the derived test
    // class, hence the public section. The expected changes are functions too, because szp is
    // known only at run time.
    const struct
    {
        const char *nazwa;
        std::function<void(KntWiele &, TfrKntEdc_ &)> krok;
        std::function<Wiersz(const KntWiele &)> zmiany;
    } przypadki[] = {
        {"kod pocztowy",
         [](KntWiele &, TfrKntEdc_ &f) {
             zmien(f, "ckKodPocztowy_");
             EXPECT_TRUE(pole(f, "edKod_Pocztowy")->isEnabled());
             EXPECT_FALSE(pole(f, "edMiasto")->isEnabled());
             f.Kontrolki->SetValueToControl(QStringLiteral("KOD_POCZTOWY"), QStringLiteral("00-950"));
         },
         [](const KntWiele &) {
             return Wiersz{{QStringLiteral("KOD_POCZTOWY"), QStringLiteral("00-950")}};
         }},
        {"opiekun pusty",
         [](KntWiele &, TfrKntEdc_ &f) {
             zmien(f, "ckUzytkownik_");
             QComboBox *c = lista(pole(f, "cbFk_Uzt"));
             ASSERT_TRUE(c);
             // The blank first entry stands for no caretaker, and choosing it must store NULL, not
             // a space.
             EXPECT_EQ(c->itemText(0), QStringLiteral(" "));
             wybierz(c, 0);
         },
         [](const KntWiele &) {
             return Wiersz{{QStringLiteral("FK_UZT"), QStringLiteral("<NULL>")}};
         }},
        {"sposób zapłaty",
         [](KntWiele &t, TfrKntEdc_ &f) {
             zmien(f, "ckSposobZaplaty_");
             QComboBox *c = lista(pole(f, "cbFk_Szp"));
             ASSERT_TRUE(c);
             const int i = c->findText(QStringLiteral("KW-SZP") + t.szp);
             ASSERT_GE(i, 0);
             wybierz(c, i);
             // Choosing the method shows its 21 days in the form, yet only FK_SZP is expected to
             // change: the selected rows keep their own terms of 3, 4 and 5 days.
             EXPECT_EQ(f.Kontrolki->GetValueFromControl(QStringLiteral("TERMIN_ZAPLATY")), QStringLiteral("21"));
         },
         [](const KntWiele &t) {
             return Wiersz{{QStringLiteral("FK_SZP"), t.szp}};
         }},
        {"status dostawca",
         [](KntWiele &, TfrKntEdc_ &f) {
             zmien(f, "ckStatus_");
             auto *dostawca = pole<QRadioButton>(f, "rbDostawca");
             EXPECT_TRUE(dostawca->isEnabled());
             dostawca->click();
         },
         [](const KntWiele &) {
             return Wiersz{{QStringLiteral("ODBIORCA"), QStringLiteral("0")},
                           {QStringLiteral("DOSTAWCA"), QStringLiteral("1")}};
         }},
        {"status bez kliknięcia", [](KntWiele &, TfrKntEdc_ &f) { zmien(f, "ckStatus_"); },
         [](const KntWiele &) {
             return Wiersz{{QStringLiteral("ODBIORCA"), QStringLiteral("1")},
                           {QStringLiteral("DOSTAWCA"), QStringLiteral("1")}};
         }},
        {"połączenie z internetem",
         [](KntWiele &, TfrKntEdc_ &f) {
             EXPECT_TRUE(w::LayoutGroup::isItemVisible(&f, QStringLiteral("lcgWww")));
             zmien(f, "ckPolacz_");
             // Two steps are needed here: the change box alone leaves these three disabled, and
             // only switching ckInternet on enables them.
             for (const char *k : {"edLogin", "edHaslo", "ckDealer"})
                 EXPECT_FALSE(pole(f, k)->isEnabled()) << k;
             pole<w::CheckBoxEdit>(f, "ckInternet")->changeValue(true);
             for (const char *k : {"edLogin", "edHaslo", "ckDealer"})
                 EXPECT_TRUE(pole(f, k)->isEnabled()) << k;
             f.Kontrolki->SetValueToControl(QStringLiteral("LOGIN"), QStringLiteral("wspolny"));
             f.Kontrolki->SetValueToControl(QStringLiteral("HASLO"), QStringLiteral("Tajne1"));
         },
         [](const KntWiele &) {
             // The password is typed as plain text but compared as its GetMd5() value. The dealer
             // box is never touched and is still written, as 0.
             return Wiersz{{QStringLiteral("INTERNET"), QStringLiteral("1")},
                           {QStringLiteral("LOGIN"), QStringLiteral("wspolny")},
                           {QStringLiteral("HASLO"), AppLog::GetMd5(QStringLiteral("Tajne1"))},
                           {QStringLiteral("DEALER"), QStringLiteral("0")}};
         }},
    };
    wykonaj(QStringLiteral("UPDATE KONFIGURACJA SET ZAMOWIENIA_INTERNETOWE = 1"));
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        komunikaty.clear();
        // The earlier cases have changed the rows, so the snapshot from SetUp() no longer fits.
        // For example, "status dostawca" leaves ODBIORCA 0 and DOSTAWCA 1, and the next case
        // starts from there and ends with 1 and 1.
        przed.clear();
        for (const QString &id : ids)
            przed.push_back(wiersz(id));
        // A saved edit returns a positive result. The form must be closed already inside the step,
        // otherwise otworz() would cancel it.
        EXPECT_GT(otworz([&](TfrKntEdc_ &f) {
                      p.krok(*this, f);
                      f.btZatwierdz->click();
                      EXPECT_FALSE(f.isVisible());
                  }),
                  0);
        EXPECT_EQ(komunikaty.count(), 0) << komunikaty.texts().join(u'\n').toStdString();
        sprawdz(p.zmiany(*this));
    }
}

// The web tab follows the configuration; the caretaker row needs both caretaker rights; a second
// box ticked after the web login was enabled applies the rows' rule to it again.
TEST_F(KntWiele, ZakladkaWwwIOpiekun)
{
    const struct
    {
        int zamowienia;
        const char *prawa;
        bool www;
        bool opiekun;
    } przypadki[] = {
        {0, ",UPR_CRM_KNT_UZT,UPR_CRM_KNT_NUZ", false, true},
        {1, ",UPR_CRM_KNT_UZT", true, false},
        {1, ",UPR_CRM_KNT_NUZ", true, false},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(std::string(p.prawa) + " " + std::to_string(p.zamowienia));
        wykonaj(QStringLiteral("UPDATE KONFIGURACJA SET ZAMOWIENIA_INTERNETOWE = %1").arg(p.zamowienia));
        prawa(vyn::test::PrawaLogiki() + QLatin1String(p.prawa));
        otworz([&](TfrKntEdc_ &f) {
            EXPECT_EQ(w::LayoutGroup::isItemVisible(&f, QStringLiteral("lcgWww")), p.www);
            EXPECT_EQ(w::LayoutGroup::isItemVisible(&f, QStringLiteral("lcgUzytkownik")), p.opiekun);
            // If there were no tab widget the list would stay empty and the comparison below would
            // fail, so the null test in the loop hides nothing.
            const QTabWidget *t = f.lcgPc->tabs();
            QStringList zakladki;
            for (int i = 0; t && i < t->count(); ++i)
                if (t->isTabVisible(i))
                    zakladki << t->tabText(i);
            const QStringList oczekiwane = p.www ? QStringList{"Szczegóły", "Dane handlowe", "Uwagi", "WWW"}
                                                 : QStringList{"Szczegóły", "Dane handlowe", "Uwagi"};
            EXPECT_EQ(zakladki, oczekiwane);
        });
    }
    // The rights of the last table row still apply here, without the caretaker row; the boxes used
    // below do not depend on it.
    wykonaj(QStringLiteral("UPDATE KONFIGURACJA SET ZAMOWIENIA_INTERNETOWE = 1"));
    otworz([&](TfrKntEdc_ &f) {
        zmien(f, "ckPolacz_");
        pole<w::CheckBoxEdit>(f, "ckInternet")->changeValue(true);
        EXPECT_TRUE(pole(f, "edLogin")->isEnabled());
        // Ticking an unrelated box disables the login again although ckInternet was switched on,
        // while the fax editor of the newly ticked box is enabled.
        zmien(f, "ckFax_");
        EXPECT_FALSE(pole(f, "edLogin")->isEnabled());
        EXPECT_TRUE(pole(f, "edFax")->isEnabled());
    });
}

// GoogleTest skips names starting with DISABLED_ unless told to run them. This one only takes
// pictures of the first two tabs and compares nothing; index 1 is "Dane handlowe", by the tab
// order checked above.
TEST_F(KntWiele, DISABLED_Obraz)
{
    wykonaj(QStringLiteral("UPDATE KONFIGURACJA SET ZAMOWIENIA_INTERNETOWE = 1"));
    otworz([&](TfrKntEdc_ &f) {
        zmien(f, "ckKodPocztowy_");
        zmien(f, "ckStatus_");
        obraz(&f, "ctc2_kontrahenci_wiele_szczegoly");
        f.lcgPc->tabs()->setCurrentIndex(1);
        obraz(&f, "ctc2_kontrahenci_wiele_dane_handlowe");
    });
}

}   // namespace kntwiele
