// SPDX-License-Identifier: GPL-3.0-or-later
// The activity lists: the main list's title and the rights, an opener's own kept; the walk from the
// main list's "Dodaj" through the contact-person chooser and the form to the listed row; a new
// activity on a project's tab asking for a person of any contractor and keeping the project; the
// dependent lists' cost sums; the contact time in hours and minutes on the person's and the project's
// lists.

#include "AktTestSupport.h"
#include "Editors.h"
#include "EditorTypes.h"
#include "GridTableView.h"
#include "ufmAktLst.h"
#include "uvynRefreshData.h"
#include "uvynView.h"
#include "ufrAktEdc.h"

#include <QCoreApplication>
#include <QToolButton>

using namespace akt_test;

namespace {

// Lists are opened through the application's own opener, and what they show is compared with rows
// committed through the test connection. Clicking a list's add button runs the person chooser,
// answered by a recorder, and then the modal form, answered by steps queued on the driver, all
// before the click returns. Both must therefore be prepared first. The unique pointer owns a list
// that also has a parent widget, so a test declares the parent earlier: the list is then destroyed
// first and is not deleted twice.
template <class T>
std::unique_ptr<T> lista(const char *identyfikator, TAppMapa params, QWidget &rodzic, const char *sql = nullptr)
{
    const int n = AppIF->IConst(QLatin1String(identyfikator));
    const int akt = IDX("MI_AKT");
    // Without sql the query goes by the frame's own identifier. The contractor's list passes
    // MI_AKT here and so runs over the main view.
    const int zapytanie = sql ? AppIF->IConst(QLatin1String(sql)) : n;
    // A frame of another class, or none, gives null, which the tests assert on.
    std::unique_ptr<T> l(qobject_cast<T *>(AppIF->fmLista(n, akt, zapytanie, &params, &rodzic)));
    rodzic.show();
    // Showing a parent that is already visible does not show a child added later, as happens when
    // one test opens a second list in the same parent.
    if (l)
        l->show();
    return l;
}

QString sumaKosztow(TxfmListaBazowa &l)
{
    // The footer shown as the user shows it, then its sums counted once the rows are in.
    l.tvMain->setFooterVisible(true);
    l.Refresh(0);
    // Lets pending events run, so that the sums are in the footer before it is read.
    QCoreApplication::processEvents();
    const auto &pozycje = l.tvMain->footerSummaries();
    // Takes the first footer item that has a text and turns its no-break spaces into plain ones,
    // so that results compare with ordinary literals.
    for (int i = 0; i < int(pozycje.size()); ++i)
        if (!l.tvMain->footerText(i).isEmpty())
            return l.tvMain->footerText(i).replace(QChar(0xA0), u' ');
    // An empty text means that no footer item showed a sum.
    return {};
}

class AktywnosciListy : public Crm
{
protected:
    void SetUp() override
    {
        // Set before a test builds its list; the test without the add right replaces this text by
        // a shorter one.
        prawa(QStringLiteral("UPR_CRM_AKT_DDW UPR_CRM_AKT_EDC UPR_CRM_AKT_USW"));
        // MATCHING (ID) updates the row when it exists, so running this before each test causes no
        // duplicate key.
        wykonaj(
            QStringLiteral("UPDATE OR INSERT INTO UZYTKOWNICY (ID, NOWY, KOD) VALUES (%1, 0, 'AKT_UZT') MATCHING (ID)")
                .arg(AppData->Uzytkownik()[QStringLiteral("ID")]));
    }
    // The rights are shared application data, so they are replaced here before another fixture
    // uses them.
    void TearDown() override { prawa(vyn::test::PrawaLogiki()); }
    ModalDriver driver;
};

// The second case passes a title and an insert right only: those two are kept, and the update and
// delete rights are still filled in by the list.
TEST_F(AktywnosciListy, TytulIPrawaOtwierajacegoWygrywaja)
{
    QWidget rodzic;
    const struct
    {
        const char *opis;
        TAppMapa params;
        QString tytul, prawo;
    } przypadki[] = {
        {"own", {}, " · AKTYWNOŚĆ · ", "UPR_CRM_AKT_DDW"},
        {"the opener's", {{"_@TITLE", " · MOJE · "}, {"_@UR_INSERT", "UPR_INNE"}}, " · MOJE · ", "UPR_INNE"},
    };
    for (const auto &p : przypadki) {
        auto l = lista<TfmAktLst>("MI_AKT", p.params, rodzic);
        ASSERT_NE(l, nullptr) << p.opis;
        EXPECT_EQ(l->stxTytul->text(), p.tytul) << p.opis;
        EXPECT_EQ((*l->Params)[QStringLiteral("_@UR_INSERT")], p.prawo) << p.opis;
        // Neither case passes this right or the delete one, so the list's own values are expected
        // in both.
        EXPECT_EQ((*l->Params)[QStringLiteral("_@UR_UPDATE")], QStringLiteral("UPR_CRM_AKT_EDC"));
        EXPECT_EQ((*l->Params)[QStringLiteral("_@UR_DELETE")], QStringLiteral("UPR_CRM_AKT_USW"));
    }
}

TEST_F(AktywnosciListy, SpacerOdDodajDoZapisanegoWiersza)
{
    const QString knt = kontrahent(QStringLiteral("AKT-SPACER"));
    const QString okn = osoba(knt, QStringLiteral("Spacerowa"));
    QWidget rodzic;
    auto l = lista<TfmAktLst>("MI_AKT", {}, rodzic);
    ASSERT_NE(l, nullptr);
    // Has to be in place before the add button is clicked, since the chooser opens within the
    // click.
    Wybor osoby("MI_OKN", okn.toInt());
    driver
        .then([](QWidget *w) {
            auto *f = qobject_cast<TfrAktEdc *>(w);
            ASSERT_NE(f, nullptr);
            f->meOpis->setValue(QStringLiteral("spacer od listy"));
        })
        .press(QStringLiteral("btZatwierdz"));
    // Returns after the chooser and the form have closed, so the checks can follow directly.
    l->sbDodaj->click();
    EXPECT_EQ(driver.pending(), 0);
    ASSERT_EQ(osoby.wywolania.size(), 1U);
    // Zero means that the chooser was not narrowed to a contractor.
    EXPECT_EQ(AppLog::vynValue(&osoby.wywolania.front().params, QStringLiteral("FK_KNT")), QStringLiteral("0"));
    // The helper refreshes the list before reading, so the text comes from the list's own query
    // and not from the form.
    EXPECT_TRUE(wartosciKolumny(*l, "OPIS").contains(QStringLiteral("spacer od listy")));
    // Exactly one committed row; a double save would give 2.
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM AKTYWNOSC WHERE FK_OKN = %1 AND OPIS = 'spacer od listy' AND "
                                    "NOWY = 0")
                         .arg(okn)),
              1);
    rodzic.resize(1100, 500);
    l->resize(1100, 500);
    obraz(l.get(), "aktywnosci_lista");
}

// The same walk without the add right: no person is asked for, no editor opens, nothing is saved.
TEST_F(AktywnosciListy, SpacerBezPrawaDodajNicNieZapisuje)
{
    // Leaves out UPR_CRM_AKT_DDW from the set given in SetUp, before the list is opened.
    prawa(QStringLiteral("UPR_CRM_AKT_EDC UPR_CRM_AKT_USW"));
    const QString knt = kontrahent(QStringLiteral("AKT-SPACER-BP"));
    const QString okn = osoba(knt, QStringLiteral("Bezprawna"));
    QWidget rodzic;
    auto l = lista<TfmAktLst>("MI_AKT", {}, rodzic);
    ASSERT_NE(l, nullptr);
    Wybor osoby("MI_OKN", okn.toInt());
    // Counted over the whole table, so a row saved under another person would be noticed too.
    const int przed = liczba(QStringLiteral("SELECT COUNT(*) FROM AKTYWNOSC"));
    // Drops earlier messages, so that the single one expected below belongs to the click.
    komunikaty.clear();
    l->sbDodaj->click();
    EXPECT_TRUE(osoby.wywolania.empty());
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM AKTYWNOSC")), przed);
    // Also guards the access to the first text on the next line.
    ASSERT_EQ(komunikaty.count(), 1) << komunikaty.texts().join(u'|').toStdString();
    EXPECT_TRUE(komunikaty.texts()[0].contains(QStringLiteral("uprawnień"))) << komunikaty.texts()[0].toStdString();
}

TEST_F(AktywnosciListy, ZakladkaProjektuIKoszty)
{
    const QString knt = kontrahent(QStringLiteral("AKT-PRJ-KNT"));
    const QString okn = osoba(knt, QStringLiteral("Projektowa"));
    const QString prj = nastepny("G_PRJ_ID");
    wykonaj(QStringLiteral("INSERT INTO PROJEKTY (ID, KOD) VALUES (%1, 'AKT-PRJ-L')").arg(prj));
    aktywnosc(okn, QStringLiteral("FK_PRJ, KOSZT"), prj + QStringLiteral(", 1200.5"));
    aktywnosc(okn, QStringLiteral("FK_PRJ, KOSZT"), prj + QStringLiteral(", 10"));
    QWidget rodzic;
    auto l = lista<TfmAkt2PrjLst>("MI_AKT2PRJ",
                                  {{QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_PRJ")},
                                   {QStringLiteral("_@FK_VALUE"), prj},
                                   {QStringLiteral("_@TITLE"), QStringLiteral(" · HISTORIA AKTYWNOŚCI PROJEKTU · ")}},
                                  rodzic);
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->stxTytul->text(), QStringLiteral(" · HISTORIA AKTYWNOŚCI PROJEKTU · "));
    // 1200.5 and 10 make 1210.5, shown with the thousands parted and two decimals.
    EXPECT_EQ(sumaKosztow(*l), QStringLiteral("1 210,50"));
    Wybor osoby("MI_OKN", okn.toInt());
    // The form is confirmed untouched, so the project of the new row can come only from the list
    // that opened it.
    driver.press(QStringLiteral("btZatwierdz"));
    l->sbDodaj->click();
    EXPECT_EQ(driver.pending(), 0);
    ASSERT_EQ(osoby.wywolania.size(), 1U);
    EXPECT_EQ(AppLog::vynValue(&osoby.wywolania.front().params, QStringLiteral("FK_KNT")), QStringLiteral("0"));
    // The two rows written above and the one just added make 3; a row that lost its project would
    // leave 2.
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM AKTYWNOSC WHERE FK_PRJ = %1").arg(prj)), 3);
    // The person's list sums the same costs.
    auto z = lista<TfmAkt2OknLst>(
        "MI_AKT2OKN", {{QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_OKN")}, {QStringLiteral("_@FK_VALUE"), okn}},
        rodzic);
    ASSERT_NE(z, nullptr);
    // The person now has three activities, but the added one was given no cost, so the sum stays
    // the same.
    EXPECT_EQ(sumaKosztow(*z), QStringLiteral("1 210,50"));
    // The contractor's, over the main activity view as the contractors list opens it.
    auto k = lista<TfmAkt2KntLst>(
        "MI_AKT2KNT", {{QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_KNT")}, {QStringLiteral("_@FK_VALUE"), knt}},
        rodzic, "MI_AKT");
    ASSERT_NE(k, nullptr);
    // The activities were written with a person and no contractor, yet they must be found under
    // the contractor's key.
    EXPECT_EQ(sumaKosztow(*k), QStringLiteral("1 210,50"));
}

// The person's and the project's lists show the contact time as hours and minutes.
TEST_F(AktywnosciListy, GodzinaKontaktuBezSekund)
{
    const QString okn = osoba(kontrahent(QStringLiteral("AKT-CZAS-KNT")), QStringLiteral("Godzinowa"));
    const QString prj = nastepny("G_PRJ_ID");
    wykonaj(QStringLiteral("INSERT INTO PROJEKTY (ID, KOD) VALUES (%1, 'AKT-CZAS')").arg(prj));
    // The 30 seconds are there to be dropped: 09:05:30 must read 09:05, with its leading zero and
    // not rounded up to 09:06.
    aktywnosc(okn, QStringLiteral("FK_PRJ, CZAS_KONTAKTU"), prj + QStringLiteral(", '09:05:30'"));
    QWidget rodzic;
    auto z = lista<TfmAkt2OknLst>(
        "MI_AKT2OKN", {{QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_OKN")}, {QStringLiteral("_@FK_VALUE"), okn}},
        rodzic);
    auto p = lista<TfmAkt2PrjLst>(
        "MI_AKT2PRJ", {{QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_PRJ")}, {QStringLiteral("_@FK_VALUE"), prj}},
        rodzic);
    // The casts bring both lists to one pointer type for the loop; a null stays null and is caught
    // by the assertion.
    for (TxfmListaBazowa *l : {static_cast<TxfmListaBazowa *>(z.get()), static_cast<TxfmListaBazowa *>(p.get())}) {
        ASSERT_NE(l, nullptr);
        l->Refresh(0);
        QCoreApplication::processEvents();
        // With a single row, row 0 below is sure to be the activity written above.
        ASSERT_EQ(l->tvMain->rowCount(), 1) << l->objectName().toStdString();
        // The cell's text as its editor paints it.
        EXPECT_EQ(l->tvMain->sourceDisplayText(0, l->ZnajdzKolumne(QStringLiteral("CZAS_KONTAKTU"))),
                  QStringLiteral("09:05"))
            << l->objectName().toStdString();
    }
    p->resize(900, 200);
    obraz(p.get(), "aktywnosci_projektu_godzina");
}

}   // namespace
