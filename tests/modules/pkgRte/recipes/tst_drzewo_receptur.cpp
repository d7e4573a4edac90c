// SPDX-License-Identifier: GPL-3.0-or-later
// The recipe tree offscreen, made by the plug-in's registered creator over the recipe plug-in's own
// recipe and component logic: the nodes of the technology given and none of another; no add or
// clone button whatever the caller passes; a recipe deleted with the question through the recipe
// logic, a component of a group through the component logic (refused while variants exist), never
// through the product categories under the component's key. Rows read back from the test's
// connection.

#include "RteTestSupport.h"

#include "TreeList.h"
#include "uLogRcp.h"
#include "uLogSrc.h"
#include "ufmRcpTree.h"

#include <QAction>
#include <QSet>
#include <QToolButton>

using namespace rte_test;

namespace {

// A logic object stored at identifier `id` for the test's span.
struct NaMiejscu : Zastepca<decltype(AppIF->Logs), TLog *>
{
    NaMiejscu(const char *id, TLog *log) : Zastepca(AppIF->Logs, AppIF->IConst(QLatin1String(id)), log) {}
};

// The catalogue's variant count at MI_PEG (slot 2), answering `ile`.
struct Warianty : TLog
{
    Warianty() : TLog(IDX("MI_PEG"))
    {
        UstawPrawa(TLog::BezPrawa);
        UstawOperacje(2, [this](TAppMapa *, QWidget *, int, TAppMapa *) { return ile; });
    }
    int ile = 0;
};

// The product categories' logic at MI_KPR over their table: a delete sent to it removes the row.
struct Kategorie : TLog
{
    Kategorie() : TLog(IDX("MI_KPR")) { UstawPrawa(TLog::BezPrawa); }
};

class DrzewoReceptur : public OknaRte
{
protected:
    void SetUp() override
    {
        OknaRte::SetUp();
        prawa(vyn::test::PrawaLogiki() + QStringLiteral(",UPR_PRD_RCP"));
    }

    TfmRcpTree *drzewo(TAppMapa parametry) { return ramka<TfmRcpTree>("MI_RCP_TREE", std::move(parametry)); }

    static QString receptura(const QString &tpr, const QString &kod, const QString &prd = QStringLiteral("NULL"))
    {
        return vyn::test::wiersz("G_RCP_ID", QStringLiteral("RECEPTURY"), QStringLiteral("FK_PRD, KOD, FK_TPR, NOWY"),
                                 QStringLiteral("%1, '%2', %3, 0").arg(prd, kod, tpr));
    }
    // A component naming the raw-material group `kpr` (KATEGORIA_PRD 1) with its purpose.
    static QString skladnikGrupy(const QString &rcp, const QString &kpr)
    {
        return vyn::test::wiersz("G_SRC_ID", QStringLiteral("SKLADNIKI_RECEPTURY"),
                                 QStringLiteral("FK_RCP, ILOSC, KATEGORIA_PRD, FK_KPR_SKLADNIK, OPIS"),
                                 QStringLiteral("%1, 1, 1, %2, 'grupa'").arg(rcp, kpr));
    }
    static QString kategoria(const QString &id, const QString &symbol)
    {
        wykonajWBazie(
            QStringLiteral("INSERT INTO KATEGORIE_PRODUKTOW (ID, FK_JM, SYMBOL) VALUES (%1, 1, '%2')").arg(id, symbol));
        return id;
    }
    static QSet<QString> klucze(TfmRcpTree *d)
    {
        QSet<QString> k;
        const vyn::widgets::TreeList *t = d->cxdbtlMain;
        const int kolumna = t->columnIndex(QStringLiteral("clKeyField"));
        for (const vyn::widgets::TreeListNode *n : t->allNodes())
            k << t->value(n, kolumna).toString();
        return k;
    }

    LogRcp rcp;
    LogSrc src;
    Warianty peg;
    Kategorie kpr;
    NaMiejscu naRcp{"MI_RCP", &rcp};
    NaMiejscu naSrc{"MI_SRC", &src};
    NaMiejscu naPeg{"MI_PEG", &peg};
    NaMiejscu naKpr{"MI_KPR", &kpr};
};

TEST_F(DrzewoReceptur, WezlyTechnologiiBezDodawaniaIKlonowania)
{
    const QString tpr = technologia(QStringLiteral("DRZ-RCP-A"));
    const QString inna = technologia(QStringLiteral("DRZ-RCP-B"));
    const QString r1 = receptura(tpr, QStringLiteral("R-PIERWSZA"));
    const QString r2 = receptura(tpr, QStringLiteral("R-DRUGA"));
    const QString obca = receptura(inna, QStringLiteral("R-OBCA"));
    const QString s = skladnikGrupy(r2, kategoria(nastepny("G_KPR_ID"), QStringLiteral("KPR-DRZ")));

    // The caller asks for the add and clone buttons: the tree shows neither, nor any button.
    TfmRcpTree *d = drzewo({{QStringLiteral("FK_TPR"), tpr},
                            {QStringLiteral("_@HIDE_ADD"), QStringLiteral("0")},
                            {QStringLiteral("_@HIDE_CLONE"), QStringLiteral("0")},
                            {QStringLiteral("_@HIDE_BUTTONS"), QStringLiteral("0")}});
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(klucze(d),
              (QSet<QString>{r1 + QStringLiteral("RCP"), r2 + QStringLiteral("RCP"), s + QStringLiteral("SRC")}));
    EXPECT_TRUE(d->paButtons->isHidden());
    for (QAction *a : {d->miDodaj, d->miKlonuj})
        EXPECT_FALSE(a->isVisible()) << a->objectName().toStdString();
    EXPECT_TRUE(d->miUsun->isVisible());
    vyn::widgets::TreeList *t = d->cxdbtlMain;
    const int kod = t->columnIndex(QStringLiteral("clKod"));
    EXPECT_EQ(t->columnWidth(kod), 417);
    EXPECT_EQ(t->nodeByKey(s + QStringLiteral("SRC"))->parent(), t->nodeByKey(r2 + QStringLiteral("RCP")));
    EXPECT_EQ(t->displayText(t->nodeByKey(s + QStringLiteral("SRC")), kod), QStringLiteral("KPR-DRZ"));
    EXPECT_FALSE(klucze(d).contains(obca + QStringLiteral("RCP")));

    t->fullExpand();
    host->show();
    zrzutOkna(host.get(), "rte_drzewo_receptur");

    // Without a technology only the shared nodes (TPR_ID 0): none of these.
    TfmRcpTree *bez = drzewo({});
    ASSERT_NE(bez, nullptr);
    const QSet<QString> wspolne = klucze(bez);
    for (const QString &k :
         QStringList{r1 + QStringLiteral("RCP"), r2 + QStringLiteral("RCP"), obca + QStringLiteral("RCP")})
        EXPECT_FALSE(wspolne.contains(k)) << k.toStdString();
    // A key that is not a number counts as none.
    TfmRcpTree *zly = drzewo({{QStringLiteral("FK_TPR"), QStringLiteral("1) OR (1=1")}});
    ASSERT_NE(zly, nullptr);
    EXPECT_EQ(klucze(zly), wspolne);
}

TEST_F(DrzewoReceptur, RecepturaUsunietaPrzezSwojaLogikePoPytaniu)
{
    const QString tpr = technologia(QStringLiteral("DRZ-RCP-U"));
    const QString r1 = receptura(tpr, QStringLiteral("R-ZOSTAJE"));
    const QString r2 = receptura(tpr, QStringLiteral("R-IDZIE"));
    TfmRcpTree *d = drzewo({{QStringLiteral("FK_TPR"), tpr}});
    ASSERT_NE(d, nullptr);

    // "Nie" keeps the recipe; "Tak" deletes it and the tree loses its node.
    ASSERT_TRUE(d->cxdbtlMain->locateByKey(r2 + QStringLiteral("RCP")));
    komunikaty.answer(vyn::rtl::MessageAnswer::No);
    EXPECT_EQ(d->Usun(d->GetId(), {}), 0);
    EXPECT_EQ(komunikaty.lastText(), QStringLiteral("Czy na pewno usunąć wskazany rekord?"));
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM RECEPTURY WHERE ID = ") + r2), 1);

    ASSERT_TRUE(d->cxdbtlMain->locateByKey(r2 + QStringLiteral("RCP")));
    komunikaty.answer(vyn::rtl::MessageAnswer::Yes);
    EXPECT_GT(d->Usun(d->GetId(), {}), 0);
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM RECEPTURY WHERE ID = ") + r2), 0);
    EXPECT_EQ(klucze(d), QSet<QString>{r1 + QStringLiteral("RCP")});

    // No node focused: the base's message.
    TfmRcpTree *pusty = drzewo({{QStringLiteral("FK_TPR"), technologia(QStringLiteral("DRZ-RCP-P"))}});
    ASSERT_NE(pusty, nullptr);
    komunikaty.clear();
    EXPECT_EQ(pusty->Usun(pusty->GetId(), {}), 0);
    EXPECT_EQ(komunikaty.lastText(), QStringLiteral("Zaznacz odpowiedni węzeł drzewka!"));
}

TEST_F(DrzewoReceptur, SkladnikGrupyUsunietyPrzezLogikeSkladnikow)
{
    const QString tpr = technologia(QStringLiteral("DRZ-RCP-S"));
    const QString prd =
        vyn::test::wiersz("G_PRD_ID", QStringLiteral("PRODUKTY"), QStringLiteral("KOD, NAZWA, FK_GPR, PRODUKT_KONCOWY"),
                          QStringLiteral("'DRZ-PRD', 'Produkt', 1, 1"));
    const QString r = receptura(tpr, QStringLiteral("R-SKL"), prd);
    const QString s = skladnikGrupy(r, kategoria(nastepny("G_KPR_ID"), QStringLiteral("KPR-S")));
    // A category whose key is the component's: the old routing would have deleted it.
    if (liczba(QStringLiteral("SELECT COUNT(*) FROM KATEGORIE_PRODUKTOW WHERE ID = ") + s) == 0)
        kategoria(s, QStringLiteral("KPR-TEN-SAM-KLUCZ"));
    TfmRcpTree *d = drzewo({{QStringLiteral("FK_TPR"), tpr}});
    ASSERT_NE(d, nullptr);

    // Variants of the recipe's product exist: the component logic refuses, the row stays.
    peg.ile = 1;
    ASSERT_TRUE(d->cxdbtlMain->locateByKey(s + QStringLiteral("SRC")));
    EXPECT_LE(d->Usun(d->GetId(), {{QStringLiteral("_@MAIN_INDEX"), QStringLiteral("MI_KPR")}}), 0);
    EXPECT_EQ(komunikaty.lastText(),
              QStringLiteral("Nie można usunąć składnika, ponieważ istnieją już warianty produktów."));
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM SKLADNIKI_RECEPTURY WHERE ID = ") + s), 1);

    // Without variants it goes after the question; the category of the same key stays.
    peg.ile = 0;
    ASSERT_TRUE(d->cxdbtlMain->locateByKey(s + QStringLiteral("SRC")));
    komunikaty.answer(vyn::rtl::MessageAnswer::Yes);
    EXPECT_GT(d->Usun(d->GetId(), {}), 0);
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM SKLADNIKI_RECEPTURY WHERE ID = ") + s), 0);
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM KATEGORIE_PRODUKTOW WHERE ID = ") + s), 1);
    EXPECT_EQ(klucze(d), QSet<QString>{r + QStringLiteral("RCP")});
}

}   // namespace
