// SPDX-License-Identifier: GPL-3.0-or-later
// Packing of document lines on fixture documents: an issue document with two lines and its packing
// document (linked by kind 16) with one package. The packing window lists the unpacked lines on the
// left; a line dragged onto the package is packed and leaves the list, "Wypakuj" brings it back;
// drops from the packages grid itself or onto empty space, a packing document without its link and
// one without FK_DEW do nothing. Editing a package opens the document-line form (recorded).

#include "OpakowaniaSupport.h"
#include "uLogDpzOp.h"
#include "ufmDpzOpLst.h"

#include "GridDrag.h"
#include "uvynRefreshData.h"
#include "uvynTable.h"
#include "GridTableView.h"

#include <QCoreApplication>
#include <QSplitter>
#include <QLabel>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace cat_test;

namespace {

// Each call draws its own key, and KOD is built from it, so key 57 gives "PAK/57" and codes do not
// collide. The document type comes from the SELECT on KOD = 'WZ'; without that row nothing is
// inserted, yet the key is still returned. Issue and packing documents are made alike here, and
// the link row added in SetUp() sets their roles.
int dokument()
{
    const int dew = nowyKlucz("G_DEW_ID");
    wykonaj(
        QStringLiteral("INSERT INTO DOKUMENTY_EWIDENCJA (ID, KOD, FK_DKM, FK_MGZ, FK_KNT, FK_WLT, DATA_WYSTAWIENIA, "
                       "DATA_EWIDENCJI, STATUS) SELECT %1, 'PAK/%1', ID, 1, 1, 1, CURRENT_DATE, CURRENT_DATE, 1 "
                       "FROM DOKUMENTY WHERE KOD = 'WZ'")
            .arg(dew));
    return dew;
}

// ilosc is pasted as an unquoted SQL number and fills both ILOSC and ILOSC_JM, so the two
// quantities start out equal.
int linia(int dew, int prd, const QString &kod, const char *ilosc)
{
    const int dpz = nowyKlucz("G_DPZ_ID");
    wykonaj(QStringLiteral("INSERT INTO DOKUMENTY_POZYCJE (ID, FK_DEW, FK_PRD, FK_SVT, PRD_KOD, PRD_NAZWA, ILOSC, "
                           "ILOSC_JM, CENA_WALUTA) VALUES (%1, %2, %3, 1, '%4', '%4', %5, %5, 2)")
                .arg(dpz)
                .arg(dew)
                .arg(prd)
                .arg(kod, QLatin1String(ilosc)));
    // The two texts went through a single arg() call, which replaces %4 and %5 in one pass; a
    // percent sign inside kod is therefore not taken for a placeholder.
    return dpz;
}

// A null list gives the same empty result as a list without rows, so the tests assert that Linie()
// exists before they compare its codes.
QStringList kodyWierszy(const TxfmListaBazowa *l)
{
    QStringList k;
    for (int r = 0; l && r < l->tvMain->rowCount(); ++r)
        k << l->tvMain->value(r, QStringLiteral("PRD_KOD")).toString();
    return k;
}

class Pakowanie : public Katalog
{
protected:
    void SetUp() override
    {
        Katalog::SetUp();
        // The counter is static because a new fixture object is built for each test; the third
        // test run gets PK-A3, PK-B3 and PK-S3 and does not meet the products of earlier ones.
        static int n = 0;
        nr = QString::number(++n);
        kodA = QStringLiteral("PK-A") + nr;
        kodB = QStringLiteral("PK-B") + nr;
        kodSkrzyni = QStringLiteral("PK-S") + nr;
        wydanie = dokument();
        // The quantities 2 and 1 differ, so the quantity in a link row also tells which line was
        // packed whole.
        liniaA = linia(wydanie, produkt(kodA), kodA, "2");
        liniaB = linia(wydanie, produkt(kodB), kodB, "1");
        pakowanie = dokument();
        skrzynia = linia(pakowanie, produkt(kodSkrzyni), kodSkrzyni, "1");
        // The direction matters: FK_DEW is the packing document and FK_DEW_POWIAZANY the issue
        // document whose lines are to be packed.
        wykonaj(QStringLiteral("INSERT INTO DOKUMENTY_POWIAZANIA (ID, FK_DEW, FK_DEW_POWIAZANY, RODZAJ_POWIAZANIA) "
                               "VALUES (NEXT VALUE FOR G_DPW_ID, %1, %2, 16)")
                    .arg(pakowanie)
                    .arg(wydanie));
    }

    std::unique_ptr<TfmDpzOpLst> okno(TAppMapa &params)
    {
        const int n = IDX("MI_DPZOP");
        auto l = otwartaLista<TfmDpzOpLst>(n, n, IDX("MI_DPZWD"), params);
        // The fixed width makes half of the window 500 pixels, the figure the splitter check
        // relies on.
        l->resize(1000, 500);
        return l;
    }

    // Counts link rows, not quantities or distinct lines: one line packed in two parts counts as
    // 2. The package is on the FK_DPZ_ZRODLO side, the packed line on the FK_DPZ_POWIAZANY side.
    int spakowane() const
    {
        return ile(QStringLiteral("SELECT COUNT(*) FROM DOKUMENTY_POZYCJE_POWIAZANIA WHERE TYP_POWIAZANIA = 16 AND "
                                  "FK_DPZ_ZRODLO = %1")
                       .arg(skrzynia));
    }

    QString nr, kodA, kodB, kodSkrzyni;
    int wydanie = 0, pakowanie = 0, liniaA = 0, liniaB = 0, skrzynia = 0;
};

// A drag of the list's focused row (its main view and the list as the drag's owner).
vyn::widgets::GridDragPayload ladunek(TxfmListaBazowa &zrodlo)
{
    // The key is read when the payload is built, so the row to drag must be focused before this
    // call.
    return vyn::widgets::GridDragPayload(zrodlo.tvMain, &zrodlo, QString::number(zrodlo.BiezaceId()));
}

TEST_F(Pakowanie, ALineDroppedOnAPackageIsPackedAndUnpackingBringsItBack)
{
    TAppMapa params{{QStringLiteral("FK_DEW"), QString::number(pakowanie)}};
    // Checks the starting state in the view itself, so a wrong list later points to the window and
    // not to the data.
    EXPECT_EQ(ile(QStringLiteral("SELECT COUNT(*) FROM V_DPZ_WD WHERE FK_DEW = %1 AND ZAPAKOWANO = 0").arg(wydanie)),
              2);
    auto l = okno(params);
    ASSERT_NE(l->Linie(), nullptr);
    EXPECT_EQ(l->DokumentWydania(), wydanie);
    EXPECT_FALSE(l->paLinie->isHidden());
    EXPECT_EQ(l->stxTytul->text(), QStringLiteral(" · OPAKOWANIA · "));
    EXPECT_EQ(kodyWierszy(l.get()), QStringList{kodSkrzyni});
    EXPECT_EQ(kodyWierszy(l->Linie()), (QStringList{kodA, kodB}));
    EXPECT_TRUE(l->sbDodaj->isHidden());
    EXPECT_TRUE(l->sbKlonuj->isHidden());
    EXPECT_EQ(l->btWypakuj->text(), QStringLiteral("Wypakuj"));
    EXPECT_EQ(l->GetDetailId(), 0);
    l->show();
    // The splitter gets its real sizes only once the window is shown and its layout events have
    // run.
    QCoreApplication::processEvents();
    const QList<int> szerokosci = l->splLinie->sizes();
    ASSERT_EQ(szerokosci.size(), 2);
    // With a width of 1000 the left pane may be 440 to 560 pixels wide.
    EXPECT_LE(std::abs(szerokosci[0] - l->width() / 2), 60);   // about half the window

    // A drop from the packages grid itself is refused while dragging and does nothing.
    const auto wlasny = ladunek(*l);
    EXPECT_FALSE(l->tvMainDragOver(wlasny));
    // The drop is called although the drag was refused, and with a valid package as target, so the
    // drop itself has to recognise its source.
    l->tvMainDragDrop(wlasny, skrzynia);
    EXPECT_EQ(spakowane(), 0);

    // A line onto empty space does nothing; onto the package it is packed whole.
    l->Linie()->tvMain->setFocusedRow(0);
    const auto linii = ladunek(*l->Linie());
    // The drag check gets no target row, so it accepts a line anywhere over the grid; only the
    // drop, given key 0, can tell that there is no package beneath.
    EXPECT_TRUE(l->tvMainDragOver(linii));
    l->tvMainDragDrop(linii, 0);
    EXPECT_EQ(spakowane(), 0);
    l->tvMainDragDrop(linii, skrzynia);
    EXPECT_EQ(spakowane(), 1);
    EXPECT_EQ(wartosc(QStringLiteral("SELECT FK_DPZ_POWIAZANY || '|' || CAST(ILOSC AS INTEGER) FROM "
                                     "DOKUMENTY_POZYCJE_POWIAZANIA WHERE FK_DPZ_ZRODLO = %1")
                          .arg(skrzynia)),
              QStringLiteral("%1|2").arg(liniaA));
    EXPECT_EQ(kodyWierszy(l->Linie()), QStringList{kodB});
    // Focusing the package makes it the current row whose contents tvZawartosc shows and "Wypakuj"
    // acts on.
    l->tvMain->setFocusedRow(0);
    ASSERT_EQ(l->tvZawartosc->rowCount(), 1);
    EXPECT_EQ(l->tvZawartosc->value(0, QStringLiteral("PRD_KOD")).toString(), kodA);
    EXPECT_GT(l->GetDetailId(), 0);
    obraz(l.get(), "pakowanie_okno");

    // Unpacking deletes the link row and the line returns.
    l->btWypakuj->click();
    EXPECT_EQ(spakowane(), 0);
    EXPECT_EQ(l->tvZawartosc->rowCount(), 0);
    EXPECT_EQ(kodyWierszy(l->Linie()), (QStringList{kodA, kodB}));
    // Earlier messages are cleared so that an empty record speaks for the next click alone.
    komunikaty.clear();
    l->btWypakuj->click();   // nothing to unpack
    EXPECT_TRUE(komunikaty.texts().isEmpty());
}

TEST_F(Pakowanie, DeletingAPackageReturnsItsLinesToTheList)
{
    TAppMapa params{{QStringLiteral("FK_DEW"), QString::number(pakowanie)}};
    auto l = okno(params);
    ASSERT_NE(l->Linie(), nullptr);
    // Row 1 goes first because a packed line leaves the list: line B goes, and line A is still at
    // row 0. In the order 0, 1 the second pass would find no row 1.
    for (int r : {1, 0}) {
        l->Linie()->tvMain->setFocusedRow(r);
        l->tvMainDragDrop(ladunek(*l->Linie()), skrzynia);
    }
    EXPECT_EQ(spakowane(), 2);
    EXPECT_TRUE(kodyWierszy(l->Linie()).isEmpty());

    // The question answered "Nie" deletes nothing, yet the lines are read again.
    komunikaty.answer(vyn::rtl::MessageAnswer::No);
    l->tvMain->setFocusedRow(0);
    l->sbUsun->click();
    EXPECT_EQ(spakowane(), 2);
    EXPECT_TRUE(kodyWierszy(l->Linie()).isEmpty());

    // The answer must be set before the click, since the question is asked while the click is
    // being handled.
    komunikaty.answer(vyn::rtl::MessageAnswer::Yes);
    l->sbUsun->click();
    EXPECT_EQ(ile(QStringLiteral("SELECT COUNT(*) FROM DOKUMENTY_POZYCJE WHERE ID = %1").arg(skrzynia)), 0);
    // The key of the deleted package is still used here, which shows that no link row was left
    // behind pointing to it.
    EXPECT_EQ(spakowane(), 0);
    EXPECT_EQ(kodyWierszy(l->Linie()), (QStringList{kodA, kodB}));
    EXPECT_EQ(l->Linie()->tvMain->focusedRow(), 0);
    EXPECT_TRUE(kodyWierszy(l.get()).isEmpty());
    EXPECT_EQ(l->tvZawartosc->rowCount(), 0);
}

TEST_F(Pakowanie, ALinePackedInPartStaysToPackAndADropPacksTheRest)
{
    TAppMapa params{{QStringLiteral("FK_DEW"), QString::number(pakowanie)}};
    auto l = okno(params);
    ASSERT_NE(l->Linie(), nullptr);
    l->Linie()->tvMain->setFocusedRow(0);
    l->tvMainDragDrop(ladunek(*l->Linie()), skrzynia);
    EXPECT_EQ(kodyWierszy(l->Linie()), QStringList{kodB});

    // The line grows after packing: packed in part, it is to pack again.
    wykonaj(QStringLiteral("UPDATE DOKUMENTY_POZYCJE SET ILOSC = 5, ILOSC_JM = 5 WHERE ID = %1").arg(liniaA));
    // The quantity was changed by SQL behind the list's back, so the list must be read again to
    // see it.
    l->Linie()->Refresh(0);
    EXPECT_EQ(kodyWierszy(l->Linie()), (QStringList{kodA, kodB}));
    l->Linie()->tvMain->setFocusedRow(0);
    l->tvMainDragDrop(ladunek(*l->Linie()), skrzynia);
    EXPECT_EQ(kodyWierszy(l->Linie()), QStringList{kodB});
    // The second drop packs 5 - 2 = 3 as a new link row and leaves the first at 2. The inner ORDER
    // BY ID puts them in packing order, hence "2,3".
    EXPECT_EQ(wartosc(QStringLiteral("SELECT LIST(CAST(ILOSC AS INTEGER), ',') FROM (SELECT ILOSC FROM "
                                     "DOKUMENTY_POZYCJE_POWIAZANIA WHERE FK_DPZ_POWIAZANY = %1 ORDER BY ID)")
                          .arg(liniaA)),
              QStringLiteral("2,3"));
    l->tvMain->setFocusedRow(0);
    // Both parts belong to the same line but are shown as separate rows of the package.
    EXPECT_EQ(l->tvZawartosc->rowCount(), 2);
}

TEST_F(Pakowanie, WithoutTheLinkOrTheDocumentThereIsNoLinesPanelAndNoPacking)
{
    const int samotny = dokument();
    const int paczka = linia(samotny, produkt(QStringLiteral("PK-L") + nr), QStringLiteral("PK-L") + nr, "1");
    const struct
    {
        const char *opis;
        TAppMapa params;
        // The panel's visibility is separate from the list inside it: with a document but no link
        // the panel is shown while Linie() stays null.
        bool panel;
        // Tells whether the packages grid is filtered by document. Without that condition its rows
        // are not limited to this test, so they are compared only when it is true.
        bool warunek;
    } przypadki[] = {
        {"a packing document without its kind-16 link", {{"FK_DEW", QString::number(samotny)}}, true, true},
        {"FK_DEW 0", {{"FK_DEW", "0"}}, false, false},
        {"no FK_DEW", {}, false, false},
    };
    for (const auto &p : przypadki) {
        // A copy is needed because okno() takes a modifiable map and the cases are const.
        TAppMapa params = p.params;
        auto l = okno(params);
        EXPECT_EQ(l->Linie(), nullptr) << p.opis;
        EXPECT_EQ(l->DokumentWydania(), 0) << p.opis;
        EXPECT_EQ(!l->paLinie->isHidden(), p.panel) << p.opis;
        EXPECT_EQ(l->rdMain->Conditions.count(QStringLiteral("FK_DEW")), p.warunek ? 1u : 0u) << p.opis;
        if (p.warunek) {
            EXPECT_EQ(kodyWierszy(l.get()), QStringList{QStringLiteral("PK-L") + nr}) << p.opis;
        }
        // A drop of a real lines list does nothing here.
        TAppMapa pLinii{{QStringLiteral("FK_DEW"), QString::number(wydanie)},
                        {QStringLiteral("_@DRAGDROPID"), QString::number(IDX("MI_DPZWDOP"))}};
        auto linie =
            qobject_cast<TxfmListaBazowa *>(AppIF->fmLista(IDX("MI_DPZWDOP"), -1, IDX("MI_DPZWD"), &pLinii, nullptr));
        ASSERT_NE(linie, nullptr);
        linie->tvMain->setFocusedRow(0);
        const auto z = ladunek(*linie);
        EXPECT_FALSE(l->tvMainDragOver(z)) << p.opis;
        // The target is an existing package in all three cases, so its key is no reason for the
        // drop to do nothing.
        l->tvMainDragDrop(z, paczka);
        EXPECT_EQ(ile(QStringLiteral("SELECT COUNT(*) FROM DOKUMENTY_POZYCJE_POWIAZANIA WHERE FK_DPZ_ZRODLO = %1")
                          .arg(paczka)),
                  0)
            << p.opis;
        // This list was made without a parent, so the test deletes it, and only after the last use
        // of the payload, which points into it.
        delete linie;
    }
}

TEST_F(Pakowanie, EditingAPackageOpensTheLineFormWithItsDocumentAndProduct)
{
    const int dpz = IDX("MI_DPZ");
    TLog &log = *AppIF->Logs.Val(IDX("MI_DPZOP"));
    // The packages logic reports the identifier of document lines, which is why the recorder below
    // waits for MI_DPZ and not MI_DPZOP.
    EXPECT_EQ(log.Identyfikator(), dpz);
    const QString prd = wartosc(QStringLiteral("SELECT FK_PRD FROM DOKUMENTY_POZYCJE WHERE ID = %1").arg(skrzynia));
    const struct
    {
        const char *opis;
        int id;
        TAppMapa wartosci;
        QString dew, produkt;
    } przypadki[] = {
        {"the line's own", skrzynia, {}, QString::number(pakowanie), prd},
        {"the caller's FK_DEW kept", skrzynia, {{"FK_DEW", "77"}}, QStringLiteral("77"), prd},
    };
    for (const auto &p : przypadki) {
        // The recorder stands in for the form and gives back 4; Edytuj() returning 4 shows that
        // the form's result is passed on unchanged.
        Edycje edycje({dpz}, 4);
        TAppMapa w = p.wartosci;
        TAppMapa params;
        EXPECT_EQ(log.Edytuj(p.id, &params, &w, nullptr), 4) << p.opis;
        ASSERT_EQ(edycje.otwarcia.size(), 1u) << p.opis;
        const Otwarcie &o = edycje.otwarcia.front();
        EXPECT_EQ(o.indeks, dpz) << p.opis;
        EXPECT_TRUE(o.edycja) << p.opis;
        EXPECT_EQ(o.id, QString::number(p.id)) << p.opis;
        // A value given by the caller wins: with 77 preset the form gets 77 and not the line's own
        // document, while FK_PRD is still filled in from the line.
        EXPECT_EQ(AppLog::vynValue(&o.wartosci, QStringLiteral("FK_DEW")), p.dew) << p.opis;
        EXPECT_EQ(AppLog::vynValue(&o.wartosci, QStringLiteral("FK_PRD")), p.produkt) << p.opis;
    }
    // A line that does not exist belongs to no document whose right the user could hold: refused, no form.
    {
        // The recorder is set up here too, so its empty list proves that no form was asked for.
        Edycje edycje({dpz}, 4);
        TAppMapa w;
        TAppMapa params;
        EXPECT_EQ(log.Edytuj(999999, &params, &w, nullptr), -1);
        EXPECT_TRUE(edycje.otwarcia.empty());
        EXPECT_EQ(komunikaty.lastText(), QStringLiteral("Nie masz odpowiednich uprawnień do wykonania tej operacji."));
    }
    // A new key of this logic comes from its own generator.
    const int przed = nowyKlucz("G_DPZOP_ID");
    EXPECT_EQ(log.NewPKValue().toInt(), przed + 1);
}

}   // namespace
