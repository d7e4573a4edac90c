// SPDX-License-Identifier: GPL-3.0-or-later
// The operations tree offscreen, made by the plug-in's registered creator: employee groups, their
// work-centre types and the types' operations with their icons; the commands by the focused node's
// kind (the variable editor for a configuration node, the messages for symbol, modifier and
// configuration nodes, clone and delete hidden exactly on configuration nodes); an operation edited
// and deleted through its own form and logic, read back from the test's connection.

#include "RteTestSupport.h"

#include "ImageList.h"
#include "ModalDriver.h"
#include "TreeList.h"
#include "uAppRepozytoria.h"
#include "ufmOtcTree.h"
#include "ufrOtcEdc.h"
#include "uvynDbControls2.h"

#include <QAction>
#include <QImage>
#include <QPixmap>
#include <QToolButton>
#include <QTreeView>

using namespace rte_test;

namespace {

using vyn::widgets::TreeListNode;

class DrzewoOperacji : public OknaRte
{
protected:
    TfmOtcTree *drzewo() { return ramka<TfmOtcTree>("MI_OTC_TREE", {}); }

    // The operations tree with nodes of the kinds other plug-ins' trees put beside operations: a
    // configuration variable (MI_KNF), a symbol (MI_MPZ) and a modifier (MI_MDF) under group 1.
    TfmOtcTree *drzewoZInnymiRodzajami()
    {
        TfmOtcTree *d = drzewo();
        if (!d)
            return nullptr;
        wykonajWBazie(QStringLiteral(
            "CREATE OR ALTER VIEW V_TEST_DRZEWO_RODZAJE (ID, KEY_FIELD, PARENT_FIELD, KOD, MAIN_INDEX, IMAGE_INDEX) AS "
            "SELECT ID, KEY_FIELD, PARENT_FIELD, KOD, MAIN_INDEX, IMAGE_INDEX FROM V_OTC_TGN_GPRC_TREE "
            "UNION ALL SELECT 3, '3KNF', '1GPRC', 'ZMIENNA', 'MI_KNF', 40 FROM RDB$DATABASE "
            "UNION ALL SELECT 5, '5MPZ', '1GPRC', 'SYMBOL', 'MI_MPZ', 40 FROM RDB$DATABASE "
            "UNION ALL SELECT 6, '6MDF', '1GPRC', 'MODYFIKATOR', 'MI_MDF', 40 FROM RDB$DATABASE"));
        d->FillTree(QStringLiteral("V_TEST_DRZEWO_RODZAJE"));
        return d;
    }
};

TEST_F(DrzewoOperacji, GrupyTypyIOperacjeZIkonamiRodzaju)
{
    const QString tgn = typGniazda(QStringLiteral("DRZ-TGN"));
    const QString otc = operacja(QStringLiteral("DRZ-OTC"), tgn);
    TfmOtcTree *d = drzewo();
    ASSERT_NE(d, nullptr);
    vyn::widgets::TreeList *t = d->cxdbtlMain;
    const int kod = t->columnIndex(QStringLiteral("clKod"));
    ASSERT_GE(kod, 0);
    for (int i = 0; i < t->columnCount(); ++i)
        EXPECT_EQ(t->isColumnVisible(i), i == kod) << t->column(i).name.toStdString();
    EXPECT_EQ(t->column(kod).caption, QStringLiteral("Kod"));

    const struct
    {
        QString klucz, rodzic, tekst;
        int ikona;
    } wezly[] = {{QStringLiteral("1GPRC"), QString(),
                  tekst(QStringLiteral("SELECT KOD FROM GRUPY_PRACOWNIKOW WHERE ID = 1")), 25},
                 {tgn + QStringLiteral("TGN"), QStringLiteral("1GPRC"), QStringLiteral("DRZ-TGN"), 57},
                 {otc + QStringLiteral("OTC"), tgn + QStringLiteral("TGN"), QStringLiteral("DRZ-OTC"), 33}};
    const vyn::widgets::ImageList *obrazy = TAppRepozytoria::ListaObrazow(QStringLiteral("ilActions16"));
    ASSERT_NE(obrazy, nullptr);
    for (const auto &w : wezly) {
        SCOPED_TRACE(w.klucz.toStdString());
        TreeListNode *n = t->nodeByKey(w.klucz);
        ASSERT_NE(n, nullptr);
        EXPECT_EQ(t->displayText(n, kod), w.tekst);
        EXPECT_EQ(n->parent(), w.rodzic.isEmpty() ? nullptr : t->nodeByKey(w.rodzic));
        // The kind's icon beside the code.
        ASSERT_TRUE(t->locateByKey(w.klucz));
        const QModelIndex i = t->treeView()->currentIndex().siblingAtColumn(kod);
        EXPECT_EQ(i.data(Qt::DecorationRole).value<QPixmap>().toImage(), obrazy->pixmap(w.ikona).toImage());
    }
    for (QToolButton *b : {d->sbKolumny, d->sbEksportujGrid, d->sbDrukujGrid})
        EXPECT_TRUE(b->isHidden()) << b->objectName().toStdString();
    for (QToolButton *b : {d->sbDodaj, d->sbEdytuj, d->sbKlonuj, d->sbUsun})
        EXPECT_FALSE(b->isHidden()) << b->objectName().toStdString();

    t->fullExpand();
    ASSERT_TRUE(t->locateByKey(otc + QStringLiteral("OTC")));
    host->show();
    zrzutOkna(host.get(), "rte_drzewo_operacji");
}

TEST_F(DrzewoOperacji, PoleceniaWedlugRodzajuWezla)
{
    FormularzZastepczy zmienne("MI_KNFZM");
    TfmOtcTree *d = drzewoZInnymiRodzajami();
    ASSERT_NE(d, nullptr);
    vyn::widgets::TreeList *t = d->cxdbtlMain;

    // Clone and delete hidden exactly on the configuration node, in the popup and on the buttons.
    const struct
    {
        const char *klucz;
        bool ukryte;
    } widocznosc[] = {{"3KNF", true},   {"5MPZ", false}, {"6MDF", false},
                      {"1GPRC", false}, {"3KNF", true},  {"1OTC", false}};
    for (const auto &w : widocznosc) {
        SCOPED_TRACE(w.klucz);
        ASSERT_TRUE(t->locateByKey(QLatin1String(w.klucz)));
        EXPECT_EQ(d->miKlonuj->isVisible(), !w.ukryte);
        EXPECT_EQ(d->miUsun->isVisible(), !w.ukryte);
        EXPECT_EQ(d->sbKlonuj->isHidden(), w.ukryte);
        EXPECT_EQ(d->sbUsun->isHidden(), w.ukryte);
        EXPECT_TRUE(d->miDodaj->isVisible());
        EXPECT_TRUE(d->miEdytuj->isVisible());
    }

    // The commands that open nothing but a message, each answering 0.
    using Polecenie = int (*)(TfmOtcTree &);
    const struct
    {
        const char *klucz;
        Polecenie polecenie;
        const char *komunikat;
    } odmowy[] = {
        {"5MPZ", [](TfmOtcTree &f) { return f.Dodaj({}, {}); },
         "Dodawanie symbolu możliwe z poziomu dodawania tabeli."},
        {"3KNF", [](TfmOtcTree &f) { return f.Klonuj({}, {}); }, "Brak możliwości klonowania!"},
        {"6MDF", [](TfmOtcTree &f) { return f.Klonuj({}, {}); }, "Brak możliwości klonowania!"},
        {"3KNF", [](TfmOtcTree &f) { return f.Usun(f.GetId(), {}); }, "Brak możliwości usuwania!"},
    };
    for (const auto &o : odmowy) {
        SCOPED_TRACE(std::string(o.klucz) + " " + o.komunikat);
        ASSERT_TRUE(t->locateByKey(QLatin1String(o.klucz)));
        komunikaty.clear();
        EXPECT_EQ(o.polecenie(*d), 0);
        EXPECT_EQ(komunikaty.texts(), QStringList(QString::fromUtf8(o.komunikat)));
    }
    EXPECT_TRUE(zmienne.otwarcia.empty());

    // Add and edit on the configuration node open the variable editor on the configuration row 1.
    ASSERT_TRUE(t->locateByKey(QStringLiteral("3KNF")));
    komunikaty.clear();
    EXPECT_EQ(d->Dodaj({}, {}), 0);
    EXPECT_EQ(d->Edytuj({}, {}), 0);
    EXPECT_EQ(komunikaty.count(), 0);
    ASSERT_EQ(zmienne.otwarcia.size(), 2u);
    const TAppMapa wartosci{{"EDYCJA_DRZEWKO_TECHNOLOGIE_NAZWA_ZMIENNEJ", "3KNF"},
                            {"EDYCJA_DRZEWKO_TECHNOLOGIE_NUMER_ZMIENNEJ", "3"}};
    for (std::size_t i = 0; i < 2; ++i) {
        const auto &o = zmienne.otwarcia[i];
        EXPECT_EQ(o.indeks, IDX("MI_KNF"));
        EXPECT_TRUE(o.edycja);
        EXPECT_EQ(o.id, QStringLiteral("1"));
        EXPECT_TRUE(o.params.empty());
        EXPECT_EQ(o.wartosci, i == 0 ? wartosci : TAppMapa());
    }
    wykonajWBazie(QStringLiteral("DROP VIEW V_TEST_DRZEWO_RODZAJE"));
}

// An operation node goes through the operation's own form and logic: edited in its form, refused
// while a stage uses it, deleted when none does.
TEST_F(DrzewoOperacji, OperacjaPrzezFormularzILogike)
{
    const QString tgn = typGniazda(QStringLiteral("DRZ-EDT-TGN"));
    const QString otc = operacja(QStringLiteral("DRZ-EDT"), tgn);
    const QString uzywana = operacja(QStringLiteral("DRZ-UZYWANA"), tgn);
    etap(technologia(QStringLiteral("DRZ-TPR")), QStringLiteral("DRZ-TOP"), uzywana);
    TfmOtcTree *d = drzewo();
    ASSERT_NE(d, nullptr);
    vyn::widgets::TreeList *t = d->cxdbtlMain;

    ASSERT_TRUE(t->locateByKey(otc + QStringLiteral("OTC")));
    ModalDriver kierowca;
    kierowca
        .then([](QWidget *w) {
            auto *f = qobject_cast<TfrOtcEdc *>(w);
            ASSERT_NE(f, nullptr);
            EXPECT_EQ(f->stxTytul->text(), QStringLiteral(" · EDYCJA OPERACJI TECHNOLOGICZNEJ · "));
            f->edNazwa->setText(QStringLiteral("Z drzewa"));
        })
        .press(QStringLiteral("btZatwierdz"));
    EXPECT_GT(d->Edytuj({}, {}), 0);
    EXPECT_EQ(kierowca.pending(), 0);
    EXPECT_EQ(tekst(QStringLiteral("SELECT NAZWA FROM OPERACJA_TECHNOLOGICZNA WHERE ID = %1").arg(otc)),
              QStringLiteral("Z drzewa"));
    EXPECT_EQ(d->GetKeyField(), otc + QStringLiteral("OTC")) << "the edited node stays focused";

    ASSERT_TRUE(t->locateByKey(uzywana + QStringLiteral("OTC")));
    komunikaty.answer(vyn::rtl::MessageAnswer::Yes);
    d->Usun(d->GetId(), {});
    EXPECT_EQ(komunikaty.lastText(),
              QStringLiteral("Nie można usunąć operacji technologicznej, ponieważ istnieją "
                             "etapy produkcji wskazujące na wybraną operację."));
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM OPERACJA_TECHNOLOGICZNA WHERE ID = %1").arg(uzywana)), 1);

    ASSERT_TRUE(t->locateByKey(otc + QStringLiteral("OTC")));
    komunikaty.answer(vyn::rtl::MessageAnswer::Yes);
    EXPECT_EQ(d->Usun(d->GetId(), {}), 1);
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM OPERACJA_TECHNOLOGICZNA WHERE ID = %1").arg(otc)), 0);
    EXPECT_EQ(t->nodeByKey(otc + QStringLiteral("OTC")), nullptr);
    EXPECT_EQ(d->GetKeyField(), tgn + QStringLiteral("TGN")) << "the parent focused after the delete";
}

}   // namespace
