// SPDX-License-Identifier: GPL-3.0-or-later
// The work-centre and type lists and forms offscreen, made by the plug-in's registered creators and
// openers: the work-centre list's buttons, icon-only captions when dragged and its "Maszyny" tab;
// the default employees offered by the type's group; the type form's "Utwórz" for a new type only,
// generating its work centres, and a cleared machine stored as NULL, read back through a second
// connection.

#include "RteTestSupport.h"

#include "GridTableView.h"
#include "LayoutGroup.h"
#include "ModalDriver.h"
#include "uvynDbControls2.h"
#include "ufmGprdLst.h"
#include "ufmTgnLst.h"
#include "ufrGprdDlg.h"
#include "ufrGprdEdc.h"
#include "ufrTgnEdc.h"

#include <QComboBox>
#include <QLabel>
#include <QTabWidget>
#include <QToolButton>
#include <memory>

using namespace rte_test;

namespace {

// Opens the work-centre and type lists, forms and dialog through the application's own
// registration tables, then checks both the widgets and the rows left in the database. List frames
// come from `ramka`. For a modal form the steps are queued on a ModalDriver first, and then the
// opener or logic call that shows the form is made, since the test cannot act while that call
// runs. Fixture rows go in before the form that must offer them opens, and results are read back
// with SQL. Messages raised on the way are read from the shared `komunikaty`.
class OknaGniazd : public OknaRte
{};

TEST_F(OknaGniazd, ListaGniazdPrzyciskiIZakladkaMaszyn)
{
    auto *l = ramka<TfmGprdLst>("MI_GPRD", {});
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->getTitle(), QStringLiteral(" · LISTA GNIAZD PRODUKCYJNYCH · "));
    // isHidden reads the button's own state, not whether its parents are on screen, so the check
    // holds even if the host window is not shown.
    for (QToolButton *b : {l->sbDodaj, l->sbKlonuj, l->sbUsun})
        EXPECT_FALSE(b->isHidden()) << b->objectName().toStdString();
    EXPECT_FALSE(l->sbDodaj->text().isEmpty());
    // The page is looked up by its widget, so the order of tabs does not matter. For a page not in
    // the control indexOf gives -1 and tabText an empty string, which fails the comparison.
    EXPECT_EQ(l->pcDetails->tabText(l->pcDetails->indexOf(l->tsMas)), QStringLiteral("Maszyny"));
    // -1 means the row was not found. The code is searched for because the position of the row in
    // the list is not fixed here.
    int systemowe = -1;
    for (int r = 0; r < l->tvMain->rowCount(); ++r)
        if (l->tvMain->value(r, QStringLiteral("tvMainKOD")).toString() == QLatin1String("SYSTEMOWE"))
            systemowe = r;
    ASSERT_GE(systemowe, 0);
    EXPECT_EQ(l->tvMain->value(systemowe, QStringLiteral("tvMainTGN_KOD")).toString(), QStringLiteral("SYSTEMOWY"));
    // Here the column is found by its database field name through ZnajdzKolumne, while value()
    // above takes the view's column name with the tvMain prefix.
    EXPECT_EQ(l->tvMain->column(l->ZnajdzKolumne(QStringLiteral("DOMYSLNE"))).repositoryItem,
              QStringLiteral("imGprdDomyslne"));
    zrzutOkna(host.get(), "rte_lista_gniazd");

    // The same creator and identifier as above. The drag-and-drop parameter alone makes this
    // second list drop its button captions.
    auto *przeciagana =
        ramka<TfmGprdLst>("MI_GPRD", {{QStringLiteral("_@DRAGDROPID"), QStringLiteral("DRAG_PRZYDZIELENIE_GPRD")}});
    ASSERT_NE(przeciagana, nullptr);
    for (QToolButton *b : {przeciagana->sbDodaj, przeciagana->sbEdytuj, przeciagana->sbKlonuj, przeciagana->sbUsun,
                           przeciagana->sbDrukuj, przeciagana->sbOdswiez, przeciagana->sbDrukujGrid,
                           przeciagana->sbEksportujGrid, przeciagana->sbKolumny})
        EXPECT_TRUE(b->text().isEmpty()) << b->objectName().toStdString();

    // The type list's tab names its work centres.
    auto *typy = ramka<TfmTgnLst>("MI_TGN", {});
    ASSERT_NE(typy, nullptr);
    EXPECT_EQ(typy->getTitle(), QStringLiteral(" · TYPY GNIAZD PRODUKCYJNYCH · "));
    EXPECT_EQ(typy->pcDetails->tabText(typy->pcDetails->indexOf(typy->tsGniazda)),
              QStringLiteral("Gniazda produkcyjne"));
    zrzutOkna(host.get(), "rte_lista_typow");
}

// Opens the edit form registered at the identifier, lets `praca` act on it, presses the named
// button and returns the opener's result. F is the form class expected; another class fails the
// test and `praca` is not run.
template <class F>
int formularzGniazd(const char *identyfikator, bool edycja, const QString &id, const std::function<void(F &)> &praca,
                    const char *przycisk, TAppMapa *params = nullptr)
{
    ModalDriver kierowca;
    kierowca
        .then([&](QWidget *w) {
            // ASSERT in a lambda leaves that lambda only. The button press is a separate step, so
            // it does not depend on this one having succeeded.
            auto *forma = qobject_cast<F *>(w);
            ASSERT_NE(forma, nullptr);
            praca(*forma);
        })
        .press(QLatin1String(przycisk));
    // The number serves twice: as the key of the opener in Edits and as the opener's own first
    // argument.
    const int n = AppIF->IConst(QLatin1String(identyfikator));
    TAppMapa p, wartosci;
    // With no parameters from the caller an empty local map is passed, so the opener gets a real
    // map in either case.
    const int wynik = AppIF->Edits.Val(n)(n, edycja, id, params ? params : &p, &wartosci, nullptr);
    // Steps left over mean the form did not open or closed too early. Without this check the
    // expectations inside `praca` could be skipped unnoticed.
    EXPECT_EQ(kierowca.pending(), 0);
    return wynik;
}

// The texts offered by the combo box inside the edit, sorted so that comparisons do not depend on
// the order of the query. Expected lists must be sorted too. Duplicates are kept, and an edit
// without an inner QComboBox gives an empty list.
QStringList pozycjeListy(const vyn::widgets::ComboBoxEdit *cb)
{
    QStringList k;
    if (const auto *combo = cb->findChild<QComboBox *>())
        for (int i = 0; i < combo->count(); ++i)
            k << combo->itemText(i);
    k.sort();
    return k;
}

// The default-employee list must hold the active employees of the undefined group plus those of
// the chosen type's group, and must follow the type when it changes.
TEST_F(OknaGniazd, PracownicyDomyslniZGrupyTypuIGrupyNieokreslonej)
{
    const QString nieokreslona = tekst(QStringLiteral("SELECT GPC_NIEOKRESLONA FROM STALE_SYSTEMOWE"));
    const QString tokarze = vyn::test::wiersz("G_GPRC_ID", QStringLiteral("GRUPY_PRACOWNIKOW"), QStringLiteral("KOD"),
                                              QStringLiteral("'OKNA-TOKARZE'"));
    const QString spawacze = vyn::test::wiersz("G_GPRC_ID", QStringLiteral("GRUPY_PRACOWNIKOW"), QStringLiteral("KOD"),
                                               QStringLiteral("'OKNA-SPAWACZE'"));
    // The two-argument arg() fills %1 and %2 in one pass and the second call fills %3. For
    // P-TOKARZ in a group with key 7 the values read 'P-TOKARZ', 7, 0.
    const auto pracownik = [](const char *kod, const QString &grupa, int nieaktywny) {
        vyn::test::wiersz("G_PRC_ID", QStringLiteral("PRACOWNICY"), QStringLiteral("KOD, FK_GPR, NIEAKTYWNY"),
                          QStringLiteral("'%1', %2, %3").arg(QLatin1String(kod), grupa).arg(nieaktywny));
    };
    // Two of the groups also get an inactive employee. Neither code is in an expected list, so
    // offering one of them fails the comparison.
    pracownik("P-TOKARZ", tokarze, 0);
    pracownik("P-TOKARZ-ODSZEDL", tokarze, 1);
    pracownik("P-SPAWACZ", spawacze, 0);
    pracownik("P-OGOLNY", nieokreslona, 0);
    pracownik("P-OGOLNY-ODSZEDL", nieokreslona, 1);
    const QString typTokarzy =
        vyn::test::wiersz("G_TGN_ID", QStringLiteral("TYPY_GNIAZD"), QStringLiteral("KOD, FK_GPC"),
                          QStringLiteral("'OKNA-TOK', ") + tokarze);
    const QString typSpawaczy =
        vyn::test::wiersz("G_TGN_ID", QStringLiteral("TYPY_GNIAZD"), QStringLiteral("KOD, FK_GPC"),
                          QStringLiteral("'OKNA-SPAW', ") + spawacze);
    // Read from the database rather than written out, so employees present before the test are
    // counted as well. P-OGOLNY, added above, keeps the result from being empty, which split would
    // turn into one blank entry.
    const QStringList ogolni = [&] {
        QStringList k = tekst(QStringLiteral("SELECT LIST(KOD, '|') FROM PRACOWNICY WHERE NIEAKTYWNY = 0 AND FK_GPR = ")
                              + nieokreslona)
                            .split(u'|');
        return k;
    }();
    // Works on a copy of the general list, so each call starts afresh. The sort matches the one in
    // pozycjeListy; LIST promises no order of its own.
    const auto oczekiwani = [&](std::initializer_list<const char *> zGrupy) {
        QStringList k = ogolni;
        for (const char *p : zGrupy)
            k << QLatin1String(p);
        k.sort();
        return k;
    };

    formularzGniazd<TfrGprdEdc>(
        "MI_GPRD", false, QStringLiteral("0"),
        [&](TfrGprdEdc &f) {
            EXPECT_EQ(f.stxTytul->text(), QStringLiteral(" · NOWE GNIAZDO PRODUKCYJNE · "));
            // No type has been chosen yet, so only the undefined group's employees are expected.
            EXPECT_EQ(pozycjeListy(f.cbFk_Prc_Domyslny), oczekiwani({}));
            f.Typ()->ChangeId(typTokarzy.toInt());
            // The test runs section 1 by hand after each ChangeId and compares the list only then.
            f.ControlsDep(1);
            EXPECT_EQ(pozycjeListy(f.cbFk_Prc_Domyslny), oczekiwani({"P-TOKARZ"}));
            f.Typ()->ChangeId(typSpawaczy.toInt());
            f.ControlsDep(1);
            // P-TOKARZ must be gone again: changing the type replaces the previous group's
            // employees and does not add to them.
            EXPECT_EQ(pozycjeListy(f.cbFk_Prc_Domyslny), oczekiwani({"P-SPAWACZ"}));
            f.show();
            zrzutOkna(&f, "rte_forma_gniazda");
            // A section number the form does not know has to end in a message, with the form still
            // usable for the cancel that follows.
            f.ControlsDep(2);
            EXPECT_EQ(komunikaty.lastText(), QStringLiteral("Próba wywołania nieistniejącej sekcji 2!"));
        },
        "btAnuluj");
}

// Three passes through the same logic object, in a fixed order: the first creates the type, the
// second edits that very row, and the third must leave no row behind.
TEST_F(OknaGniazd, FormularzTypuUtworzGniazdaIMaszynaNull)
{
    const QString msz =
        vyn::test::wiersz("G_MSZ_ID", QStringLiteral("MASZYNY"), QStringLiteral("KOD"), QStringLiteral("'OKNA-MSZ'"));
    // Stands in for the machine list and answers with the key set below, so the form's choose
    // button gets a machine without a real list window. Declared at test level, it stays in place
    // for all three passes.
    ListaZastepcza maszyny("MI_MSZ");
    maszyny.wynik = msz.toInt();
    auto &log = logika<TLog>("MI_TGN");

    // A new type from its list's logic: the form shows "Utwórz", the number reaches the generation.
    int typ = 0;
    {
        ModalDriver kierowca;
        kierowca
            .then([&](QWidget *w) {
                auto *f = qobject_cast<TfrTgnEdc *>(w);
                ASSERT_NE(f, nullptr);
                EXPECT_EQ(f->stxTytul->text(), QStringLiteral(" · NOWY TYP GNIAZDA · "));
                EXPECT_TRUE(vyn::widgets::LayoutGroup::isItemVisible(f, QStringLiteral("lcgGniazda")));
                EXPECT_EQ(f->meIloscGniazd->text(), QStringLiteral("1"));
                EXPECT_EQ(f->edFk_Msz->text(), QStringLiteral("BRAK"));
                f->edKod->setText(QStringLiteral("OKNA-NOWY"));
                f->Grupa()->ChangeId(1);
                f->edFk_MszButtonClick(0);
                EXPECT_EQ(f->edFk_Msz->text(), QStringLiteral("OKNA-MSZ"));
                // The field holds four digits: "12345" is cut to "1234". The 3 set afterwards is
                // the number that reaches the generation.
                f->meIloscGniazd->setText(QStringLiteral("12345"));
                EXPECT_EQ(f->meIloscGniazd->text(), QStringLiteral("1234"));
                f->meIloscGniazd->setText(QStringLiteral("3"));
                f->show();
                zrzutOkna(f, "rte_forma_typu");
            })
            .press(QStringLiteral("btZatwierdz"));
        TAppMapa params, wartosci;
        typ = log.Dodaj(&params, &wartosci, nullptr);
        EXPECT_EQ(kierowca.pending(), 0);
    }
    // The key goes into every query and the edit below, so the test stops here when nothing was
    // saved.
    ASSERT_GT(typ, 0);
    // Each generated code is the type's code with a running number, so a count of 3 gives
    // OKNA-NOWY1 to OKNA-NOWY3. The inner query sorts by ID because LIST alone guarantees no
    // order.
    EXPECT_EQ(tekst(QStringLiteral("SELECT LIST(KOD, ' ') FROM (SELECT KOD FROM GNIAZDA_PRODUKCYJNE WHERE FK_TGN = %1 "
                                   "ORDER BY ID)")
                        .arg(typ)),
              QStringLiteral("OKNA-NOWY1 OKNA-NOWY2 OKNA-NOWY3"));
    EXPECT_EQ(tekst(QStringLiteral("SELECT FK_TGN_MSZ FROM TYPY_GNIAZD WHERE ID = %1").arg(typ)), msz);

    // Edited: "Utwórz" hidden, the machine cleared stored as NULL, no work centre generated.
    {
        ModalDriver kierowca;
        kierowca
            .then([&](QWidget *w) {
                auto *f = qobject_cast<TfrTgnEdc *>(w);
                ASSERT_NE(f, nullptr);
                EXPECT_EQ(f->stxTytul->text(), QStringLiteral(" · EDYCJA TYPU GNIAZDA · "));
                EXPECT_FALSE(vyn::widgets::LayoutGroup::isItemVisible(f, QStringLiteral("lcgGniazda")));
                f->edFk_MszButtonClick(1);
                EXPECT_EQ(f->edFk_Msz->text(), QStringLiteral("BRAK"));
            })
            .press(QStringLiteral("btZatwierdz"));
        TAppMapa params, wartosci;
        EXPECT_EQ(log.Edytuj(typ, &params, &wartosci, nullptr), typ);
        // The count is absent from the parameters after an edit, and the number of work centres
        // checked below must still be the 3 from the first pass.
        EXPECT_EQ(params.count(QStringLiteral("_ILOSC_GNIAZD")), 0u);
    }
    // Turning NULL into a word tells a cleared machine apart from a stored 0.
    EXPECT_EQ(tekst(QStringLiteral("SELECT COALESCE(CAST(FK_TGN_MSZ AS VARCHAR(12)), 'NULL') FROM TYPY_GNIAZD WHERE "
                                   "ID = %1")
                        .arg(typ)),
              QStringLiteral("NULL"));
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM GNIAZDA_PRODUKCYJNE WHERE FK_TGN = %1").arg(typ)), 3);

    // Saved with no employee group: refused with -901 in the form, which stays open.
    {
        ModalDriver kierowca;
        kierowca
            .then([&](QWidget *w) {
                auto *f = qobject_cast<TfrTgnEdc *>(w);
                ASSERT_NE(f, nullptr);
                // The code is filled in so that the employee group is the one thing found missing.
                f->edKod->setText(QStringLiteral("OKNA-BEZ-GRUPY"));
                // No group chosen (a new form offers the first one).
                f->cbFk_Gpc->findChild<QComboBox *>()->setCurrentIndex(-1);
            })
            .press(QStringLiteral("btZatwierdz"))
            .then([&](QWidget *) {
                EXPECT_EQ(komunikaty.lastText(), QStringLiteral("Proszę wybrać grupę pracowników!"));
            })
            .press(QStringLiteral("btAnuluj"));
        TAppMapa params, wartosci;
        EXPECT_LE(log.Dodaj(&params, &wartosci, nullptr), 0);
        // The message check and the cancel come after "Zatwierdź". Had the form closed on the
        // refused save, they would still be pending.
        EXPECT_EQ(kierowca.pending(), 0);
    }
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM TYPY_GNIAZD WHERE KOD = 'OKNA-BEZ-GRUPY'")), 0);
}

// The work-centre change dialog through its registered opener on the items, `praca` playing the
// user before "Zatwierdź".
int zmianaGniazda(const QStringList &pozycje, TAppMapa &wartosci, const std::function<void(TfrGprdDlg &)> &praca)
{
    ModalDriver kierowca;
    kierowca
        .then([&](QWidget *w) {
            auto *d = qobject_cast<TfrGprdDlg *>(w);
            ASSERT_NE(d, nullptr);
            praca(*d);
        })
        .press(QStringLiteral("btZatwierdz"));
    // The keys travel as one comma-separated text: items 7 and 8 give "7,8", and no items give an
    // empty string.
    TAppMapa params{{QStringLiteral("_@PK_LIST"), pozycje.join(u',')}};
    // The dialog opener takes the result map before the parameters, the reverse of the edit opener
    // in formularzGniazd.
    const int wynik = AppIF->Dialogs.Val(IDX("DI_GPRD"))(&wartosci, &params, nullptr);
    EXPECT_EQ(kierowca.pending(), 0);
    return wynik;
}

TEST_F(OknaGniazd, ZmianaGniazdaEtapowPozycji)
{
    const QString tgn = typGniazda(QStringLiteral("ZG-TYP"), false);
    const QString a = vyn::test::wiersz("G_GPRD_ID", QStringLiteral("GNIAZDA_PRODUKCYJNE"),
                                        QStringLiteral("KOD, FK_TGN"), QStringLiteral("'ZG-A', ") + tgn);
    vyn::test::wiersz("G_GPRD_ID", QStringLiteral("GNIAZDA_PRODUKCYJNE"), QStringLiteral("KOD, FK_TGN"),
                      QStringLiteral("'ZG-B', ") + tgn);
    const QString otwarta = operacja(QStringLiteral("ZG-OTC-OTWARTA"), tgn);
    const QString zamknieta = operacja(QStringLiteral("ZG-OTC-ZAMKNIETA"));
    QString p1, p2, p3;
    etapProdukcji(QStringLiteral("ZG-1"), otwarta, a, &p1);
    etapProdukcji(QStringLiteral("ZG-2"), otwarta, a, &p2);
    etapProdukcji(QStringLiteral("ZG-3"), zamknieta, QStringLiteral("1"), &p3);
    // Status 4 closes the third item, which is why its operation must be missing from the dialog's
    // list further down.
    wykonaj(QStringLiteral("UPDATE ZLECENIE_PRODUKCYJNE_POZYCJE SET STATUS = 4 WHERE ID = ") + p3);

    struct Przypadek
    {
        const char *nazwa;
        QStringList pozycje;
        const char *napis;
    };
    // One item and none share the singular wording, while two take the plural. The empty selection
    // must still open the dialog and be accepted.
    const Przypadek przypadki[] = {
        {"jedna", {p1}, "Zmiana gniazda produkcyjnego dla 1 produktu"},
        {"żadna", {}, "Zmiana gniazda produkcyjnego dla 0 produktu"},
        {"dwie", {p1, p2}, "Zmiana gniazda produkcyjnego dla 2 produktów"},
    };
    for (const Przypadek &p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        TAppMapa wartosci{{QStringLiteral("INNA"), QStringLiteral("x")}};
        EXPECT_EQ(zmianaGniazda(p.pozycje, wartosci,
                                [&](TfrGprdDlg &d) {
                                    EXPECT_EQ(d.stxTytul->text(), QStringLiteral(" · ZMIANA GNIAZDA PRODUKCYJNEGO · "));
                                    EXPECT_EQ(d.laIloscProduktow->text(), QString::fromUtf8(p.napis));
                                }),
                  1);
        // Nothing chosen: three zeros, the caller's other values kept.
        const TAppMapa oczekiwane{{QStringLiteral("FK_OTC"), QStringLiteral("0")},
                                  {QStringLiteral("FK_GPD1"), QStringLiteral("0")},
                                  {QStringLiteral("FK_GPD2"), QStringLiteral("0")},
                                  {QStringLiteral("INNA"), QStringLiteral("x")}};
        // Comparing the whole map also catches an unexpected extra key, not just a wrong value.
        EXPECT_EQ(wartosci, oczekiwane);
    }

    // Only the open items' operations offered; choosing one restricts both work centres to its type.
    TAppMapa wartosci;
    EXPECT_EQ(zmianaGniazda({p1, p2, p3}, wartosci,
                            [&](TfrGprdDlg &d) {
                                // The blank first entry is a single space, which sorts before the
                                // letters.
                                EXPECT_EQ(pozycjeListy(d.cbFk_Otc), QStringList({" ", "ZG-OTC-OTWARTA"}));
                                // Before an operation is chosen the work centres are not
                                // restricted, so one of another type is still offered.
                                EXPECT_TRUE(pozycjeListy(d.cbGprd_Do_Zmiany).contains(QStringLiteral("SYSTEMOWE")));
                                d.Operacja()->ChangeId(otwarta.toInt());
                                // The change handler is called by hand after the key is set. Once
                                // it has run, SYSTEMOWE is gone and the two ZG work centres remain
                                // in both lists.
                                d.cbFk_OtcChange();
                                EXPECT_EQ(pozycjeListy(d.cbGprd_Do_Zmiany), QStringList({" ", "ZG-A", "ZG-B"}));
                                EXPECT_EQ(pozycjeListy(d.cbGprd_Dostepne), QStringList({" ", "ZG-A", "ZG-B"}));
                                d.Z()->ChangeId(a.toInt());
                                d.show();
                                zrzutOkna(&d, "rte_zmiana_gniazda");
                            }),
              1);
    // Keys come back as text, like the zeros in the cases above. A missing entry would be read as
    // an empty string and fail here.
    EXPECT_EQ(wartosci[QStringLiteral("FK_OTC")], otwarta);
    EXPECT_EQ(wartosci[QStringLiteral("FK_GPD1")], a);
}

}   // namespace
