// SPDX-License-Identifier: GPL-3.0-or-later
// The letter groups and template kinds: the walk from the group list window through its own
// "Dodaj", "Edytuj" and "Usuń" to the rows read back from the test's connection, the parent preset
// from the focused group and cleared to NULL, the kind list and form; the trees a list embeds:
// their own add (no parent, the new node current), edit and delete (no node: the message), the
// empty tree's key 0, the double click that refreshes the owning list; typing that finds a node.

#include "CtcTestSupport.h"
#include "FbQuery.h"
#include "GridControl.h"
#include "TreeList.h"
#include "uAppLog.h"
#include "ufmPismaSlownikLst.h"
#include "ufmPismaTree.h"
#include "ufrPismaSlownikEdc.h"
#include "uxfmListaDrzewo.h"
#include "uxfrLista.h"

#include <QApplication>
#include <QKeyEvent>
#include <QTest>
#include <QToolButton>
#include <QTreeView>

#include <memory>

using namespace ctc_test;

namespace {

// A committed row of the dictionary under the parent (none: top level); its key.
QString wpis(const char *tabela, const char *generator, const char *rodzic, const QString &nazwa,
             const QString &nadrzedny = QString())
{
    const QString id = nastepny(generator);
    wykonajWBazie(QStringLiteral("INSERT INTO %1 (ID, NAZWA, %2) VALUES (%3, '%4', %5)")
                      .arg(QLatin1String(tabela), QLatin1String(rodzic), id, nazwa,
                           nadrzedny.isEmpty() ? QStringLiteral("NULL") : nadrzedny));
    return id;
}

QString grupaPism(const QString &nazwa, const QString &rodzic = QString())
{
    return wpis("PISMA_GRUPY", "G_PGR_ID", "FK_PGR_PGR", nazwa, rodzic);
}

QString rodzaj(const QString &nazwa, const QString &rodzic = QString())
{
    return wpis("PISMA_SZABLONY_RODZAJE", "G_PSR_ID", "FK_PSR_PSR", nazwa, rodzic);
}

// "NAZWA<parent" (0 for NULL) of a group.
QString wierszGrupy(const QString &id)
{
    return tekst(
        QStringLiteral("SELECT NAZWA || '<' || COALESCE(FK_PGR_PGR, 0) FROM PISMA_GRUPY WHERE ID = %1").arg(id));
}

QString wierszRodzaju(const QString &id)
{
    return tekst(
        QStringLiteral("SELECT NAZWA || '<' || COALESCE(FK_PSR_PSR, 0) FROM PISMA_SZABLONY_RODZAJE WHERE ID = %1")
            .arg(id));
}

int otworz(int n, bool wybierz = false)
{
    TAppMapa params;
    return AppIF->fmLista(n, wybierz, n, n, &params, nullptr);
}

template <class T>
T *forma(QWidget *w)
{
    return qobject_cast<T *>(w);
}

// A tree as a list creates it: through the list-frame form with the tree's number as identifier,
// logic and SQL index, and the owner as parent.
template <class T>
T *drzewo(int n, QWidget *owner)
{
    TAppMapa params;
    return qobject_cast<T *>(AppIF->fmLista(n, n, n, &params, owner));
}

class SlownikiPism : public Crm
{
protected:
    ModalDriver driver;
};

TEST_F(SlownikiPism, PrzejscieGrupDodajEdytujUsun)
{
    const QString rodzic = grupaPism(QStringLiteral("PGR-RODZIC"));
    QString nowa;
    driver.then([&](QWidget *okno) {
        auto *r = okno->findChild<TfmPgrLst *>();
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->stxTytul->text(), QStringLiteral(" · GRUPY DOKUMENTÓW · "));
        EXPECT_FALSE(r->cxgrMain->isVisibleTo(r));
        EXPECT_FALSE(r->sbKlonuj->isHidden());
        ASSERT_TRUE(r->tlGpu->locateByKey(rodzic));
        obraz(okno, "pgr_lista");
        r->sbDodaj->click();   // a new group under the focused one
        nowa = QString::number(r->BiezaceId());
        EXPECT_EQ(wierszGrupy(nowa), QStringLiteral("PGR-NOWA<") + rodzic);
        ASSERT_NE(r->tlGpu->nodeByKey(nowa), nullptr);
        r->sbEdytuj->click();   // the parent cleared: NULL, the group at the top
        EXPECT_EQ(wierszGrupy(nowa), QStringLiteral("PGR-NOWA<0"));
        EXPECT_EQ(
            tekst(QStringLiteral("SELECT COUNT(*) FROM PISMA_GRUPY WHERE ID = %1 AND FK_PGR_PGR IS NULL").arg(nowa)),
            QStringLiteral("1"));
        ASSERT_NE(r->tlGpu->nodeByKey(nowa), nullptr);
        EXPECT_EQ(r->tlGpu->nodeByKey(nowa)->parent(), nullptr);
        komunikaty.clear();
        komunikaty.answer(vyn::rtl::MessageAnswer::Yes);
        r->sbUsun->click();
        EXPECT_EQ(komunikaty.texts(), QStringList{QStringLiteral("Czy na pewno usunąć wskazany rekord?")});
        EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM PISMA_GRUPY WHERE ID = %1").arg(nowa)), 0);
    });
    driver.then([](QWidget *w) {
        auto *f = forma<TfrPgrEdc>(w);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->stxTytul->text(), QStringLiteral(" · NOWA GRUPA DOKUMENTÓW · "));
        EXPECT_EQ(f->edRodzic->objectName(), QStringLiteral("edFk_Pgr_Pgr"));
        EXPECT_EQ(f->edRodzic->text(), QStringLiteral("PGR-RODZIC"));
        ASSERT_NE(f->meOpis, nullptr);
        obraz(w, "pgr_formularz");
    });
    driver.type(QStringLiteral("edNazwa"), QStringLiteral("PGR-NOWA")).press(QStringLiteral("btZatwierdz"));
    driver.then([](QWidget *w) {
        auto *f = forma<TfrPgrEdc>(w);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->stxTytul->text(), QStringLiteral(" · EDYCJA GRUPY DOKUMENTÓW · "));
        f->edRodzicPropertiesButtonClick(1);
        EXPECT_TRUE(f->edRodzic->text().isEmpty());
    });
    driver.press(QStringLiteral("btZatwierdz"));
    driver.press(QStringLiteral("btZamknij"));
    otworz(IDX("MI_PGR"));
    EXPECT_EQ(driver.pending(), 0);
    EXPECT_FALSE(nowa.isEmpty());
}

// The parent preset by the list: the focused group; none in an empty list (nothing focused).
TEST_F(SlownikiPism, NowaGrupaPodBiezacaAWPustejBezRodzica)
{
    std::vector<TAppMapa> otwarte;
    Zastepca<decltype(AppIF->Edits), TEditFormOpener> edycja(
        AppIF->Edits, IDX("MI_PGR"), [&](int, bool, const QString &, TAppMapa *, TAppMapa *w, QWidget *) {
            otwarte.push_back(*w);
            return 0;
        });
    QWidget rodzic;
    const int n = IDX("MI_PGR");
    TAppMapa params{{QStringLiteral("_@DONT_REFRESH"), QStringLiteral("1")}};
    auto *r = qobject_cast<TfmPgrLst *>(AppIF->ListFrames.Val(n)(n, n, &params, &rodzic));
    ASSERT_NE(r, nullptr);
    TAppMapa w, p;
    r->DodajRekord(&w, &p);
    const QString g = grupaPism(QStringLiteral("PGR-BIEZ"));
    r->Refresh(g.toInt());
    TAppMapa pod;
    r->DodajRekord(&pod, &p);
    ASSERT_EQ(otwarte.size(), 2u);
    EXPECT_EQ(otwarte[0].count(QStringLiteral("FK_PGR_PGR")), 0u);
    EXPECT_EQ(AppLog::vynValue(&otwarte[1], QStringLiteral("FK_PGR_PGR")), g);
}

// The kind list: its title, no clone button, the parent above the name; a kind under another.
TEST_F(SlownikiPism, RodzajeListaIFormularz)
{
    const QString nad = rodzaj(QStringLiteral("PSR-NAD"));
    QString nowy;
    driver.then([&](QWidget *okno) {
        auto *r = okno->findChild<TfmPsrLst *>();
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->stxTytul->text(), QStringLiteral(" · RODZAJE · "));
        EXPECT_TRUE(r->sbKlonuj->isHidden());
        ASSERT_TRUE(r->tlGpu->locateByKey(nad));
        r->sbDodaj->click();
        nowy = QString::number(r->BiezaceId());
        EXPECT_EQ(wierszRodzaju(nowy), QStringLiteral("PSR-POD<") + nad);
    });
    driver.then([](QWidget *w) {
        auto *f = forma<TfrPsrEdc>(w);
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->stxTytul->text(), QStringLiteral(" · NOWY RODZAJ SZABLONU · "));
        EXPECT_EQ(f->edRodzic->objectName(), QStringLiteral("edFk_Psr_Psr"));
        EXPECT_EQ(f->meOpis, nullptr);
        EXPECT_LT(f->edRodzic->mapTo(f, QPoint()).y(), f->edNazwa->mapTo(f, QPoint()).y());
        obraz(w, "psr_formularz");
    });
    driver.type(QStringLiteral("edNazwa"), QStringLiteral("PSR-POD")).press(QStringLiteral("btZatwierdz"));
    driver.press(QStringLiteral("btZamknij"));
    otworz(IDX("MI_PSR"));
    EXPECT_EQ(driver.pending(), 0);
    EXPECT_FALSE(nowy.isEmpty());
}

// Typing in the group and the kind tree finds the next node by its "Nazwa", case ignored, a
// child in its parent's group included; Ctrl+Down goes on to the next match.
TEST_F(SlownikiPism, SzukaniePrzyrostoweWNazwie)
{
    const struct
    {
        int lista;
        QString (*dodaj)(const QString &, const QString &);
        const char *obraz;
    } listy[] = {{IDX("MI_PGR"), &grupaPism, "pgr_szukanie"}, {IDX("MI_PSR"), &rodzaj, "psr_szukanie"}};
    for (const auto &l : listy) {
        SCOPED_TRACE(l.obraz);
        const QString alfa = l.dodaj(QStringLiteral("SZUK-Alfa"), QString());
        const QString beta = l.dodaj(QStringLiteral("szuk-beta"), alfa);
        const QString beton = l.dodaj(QStringLiteral("SZUK-BETON"), QString());
        driver.then([&](QWidget *okno) {
            auto *r = okno->findChild<TxfmListaDrzewo *>();
            ASSERT_NE(r, nullptr);
            vyn::widgets::TreeList &t = *r->tlGpu;
            ASSERT_GE(t.incrementalSearchColumn(), 0);
            EXPECT_EQ(t.column(t.incrementalSearchColumn()).caption, QStringLiteral("Nazwa"));
            ASSERT_TRUE(t.locateByKey(alfa));
            t.collapse(t.focusedNode());
            QTest::keyClicks(t.treeView(), QStringLiteral("SZUK-B"));
            EXPECT_EQ(r->BiezaceId(), beta.toInt());
            EXPECT_TRUE(t.isExpanded(t.nodeByKey(alfa)));
            obraz(okno, l.obraz);
            QTest::keyClick(t.treeView(), Qt::Key_Down, Qt::ControlModifier);
            EXPECT_EQ(r->BiezaceId(), beton.toInt());
        });
        driver.press(QStringLiteral("btZamknij"));
        otworz(l.lista);
        EXPECT_EQ(driver.pending(), 0);
    }
}

// Ctrl+Enter edits the focused record; Enter alone does not.
TEST_F(SlownikiPism, CtrlEnterEdytuje)
{
    const QString g = grupaPism(QStringLiteral("PGR-KLAWISZ"));
    int otwarte = 0;
    QString otwarta;
    Zastepca<decltype(AppIF->Edits), TEditFormOpener> edycja(
        AppIF->Edits, IDX("MI_PGR"), [&](int, bool, const QString &id, TAppMapa *, TAppMapa *, QWidget *) {
            ++otwarte;
            otwarta = id;
            return 0;
        });
    driver.then([&](QWidget *okno) {
        auto *r = okno->findChild<TfmPgrLst *>();
        ASSERT_NE(r, nullptr);
        ASSERT_TRUE(r->tlGpu->locateByKey(g));
        QKeyEvent enter(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(r->tlGpu->treeView(), &enter);
        EXPECT_EQ(otwarte, 0);
        QKeyEvent ctrlEnter(QEvent::KeyRelease, Qt::Key_Return, Qt::ControlModifier);
        QApplication::sendEvent(r->tlGpu->treeView(), &ctrlEnter);
        EXPECT_EQ(std::tuple(otwarte, otwarta), std::tuple(1, g));
    });
    driver.press(QStringLiteral("btZamknij"));
    otworz(IDX("MI_PGR"));
    EXPECT_EQ(driver.pending(), 0);
}

// The kind tree: empty → key 0, delete refused with the message; its own add opens without a
// parent and makes the new node current; edit of the current node; delete after the question.
TEST_F(SlownikiPism, DrzewoRodzajowWlasneOperacje)
{
    wykonaj(QStringLiteral("DELETE FROM PISMA_POZYCJE_SZABLONY"));   // templates of other suites hold kinds
    wykonaj(QStringLiteral("UPDATE PISMA_SZABLONY_RODZAJE SET FK_PSR_PSR = NULL"));
    wykonaj(QStringLiteral("DELETE FROM PISMA_SZABLONY_RODZAJE"));
    QWidget rodzic;
    TfmPsrTree *t = drzewo<TfmPsrTree>(IDX("MI_PSR_TREE"), &rodzic);
    ASSERT_NE(t, nullptr);
    ASSERT_EQ(t->GetId(), 0);
    EXPECT_EQ(t->Lista(), nullptr);
    komunikaty.clear();
    EXPECT_EQ(t->Usun(0, {}), 0);
    EXPECT_EQ(komunikaty.texts(), QStringList{QStringLiteral("Zaznacz odpowiedni węzeł drzewka!")});
    EXPECT_EQ(t->Edytuj({}, {}), 0);

    const QString nad = rodzaj(QStringLiteral("DRZ-NAD"));
    t->RefreshQuery();
    ASSERT_TRUE(t->iqMain->locate(QStringLiteral("ID"), nad));
    driver.then([](QWidget *w) {
        auto *f = forma<TfrPsrEdc>(w);
        ASSERT_NE(f, nullptr);
        EXPECT_TRUE(f->edRodzic->text().isEmpty());   // not preset from the current node
    });
    driver.type(QStringLiteral("edNazwa"), QStringLiteral("DRZ-NOWY")).press(QStringLiteral("btZatwierdz"));
    const int nowy = t->Dodaj({}, {});
    ASSERT_GT(nowy, 0);
    EXPECT_EQ(wierszRodzaju(QString::number(nowy)), QStringLiteral("DRZ-NOWY<0"));
    EXPECT_EQ(t->GetId(), nowy);

    driver.then([](QWidget *w) { forma<TfrPsrEdc>(w)->edNazwa->setValue(QString()); })
        .type(QStringLiteral("edNazwa"), QStringLiteral("DRZ-ZMIENIONY"))
        .press(QStringLiteral("btZatwierdz"));
    EXPECT_EQ(t->Edytuj({}, {}), nowy);
    EXPECT_EQ(wierszRodzaju(QString::number(nowy)), QStringLiteral("DRZ-ZMIENIONY<0"));
    EXPECT_EQ(t->GetId(), nowy);

    komunikaty.clear();
    komunikaty.answer(vyn::rtl::MessageAnswer::Yes);
    t->Usun(nowy, {});
    EXPECT_EQ(komunikaty.texts(), QStringList{QStringLiteral("Czy na pewno usunąć wskazany rekord?")});
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM PISMA_SZABLONY_RODZAJE WHERE ID = %1").arg(nowy)), 0);
    EXPECT_EQ(driver.pending(), 0);
    obraz(t, "psr_drzewo");
}

// A tree inside a list: the list is its owner; the double click refreshes that list, a click alone
// does not.
TEST_F(SlownikiPism, PodwojneKlikniecieOdswiezaListeWlasciciela)
{
    QWidget okno;
    const int n = IDX("MI_PGR");
    TAppMapa params;
    auto *lista = qobject_cast<TfmPgrLst *>(AppIF->fmLista(n, n, n, &params, &okno));
    ASSERT_NE(lista, nullptr);
    TfmPgrTree *t = drzewo<TfmPgrTree>(IDX("MI_PGR_TREE"), lista);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->Lista(), lista);
    const QString pozniej = grupaPism(QStringLiteral("PGR-POZNIEJ"));
    EXPECT_EQ(lista->tlGpu->nodeByKey(pozniej), nullptr);
    t->cxdbtlMainDblClick();
    EXPECT_NE(lista->tlGpu->nodeByKey(pozniej), nullptr);
    EXPECT_EQ(t->GetMainIndex(), QStringLiteral("MI_PGR"));
    EXPECT_EQ(t->GetParentField(), QStringLiteral("FK_PGR_PGR"));
}

}   // namespace
