// SPDX-License-Identifier: GPL-3.0-or-later
// The group tree list: the walk from the list window the plug-in registers through its own "Dodaj",
// "Edytuj" and "Usuń" to the saved rows read back from a second connection, by a user with the
// rights and one without; a new group under the focused one, the choice window's double click,
// Ctrl+Enter and the wheel, a loop written by SQL shown once and ended.

#include "CtcTestSupport.h"
#include "GridControl.h"
#include "TreeList.h"
#include "uAppLog.h"
#include "uAppLogProcedura.h"
#include "ufmKgrLst.h"
#include "ufrKgrEdc.h"
#include "uxfrLista.h"

#include <QApplication>
#include <QKeyEvent>
#include <QPushButton>
#include <QToolButton>
#include <QScrollBar>
#include <QTreeView>
#include <QWheelEvent>

using namespace ctc_test;

namespace {

TfmKgrLst *ramka(QWidget *okno)
{
    return okno->findChild<TfmKgrLst *>();
}

TfrKgrEdc *formaGrupy(QWidget *w)
{
    return qobject_cast<TfrKgrEdc *>(w);
}

// The list window of MI_KGR as its menu or another window opens it.
int otworz(bool wybierz, TAppMapa params = {})
{
    const int n = IDX("MI_KGR");
    return AppIF->fmLista(n, wybierz, n, n, &params, nullptr);
}

QString wiersz(const QString &id)
{
    return tekst(
        QStringLiteral("SELECT KOD || '<' || COALESCE(FK_KGR_KGR, 0) FROM KONTRAHENCI_GRUPY WHERE ID = %1").arg(id));
}

QString kluczWezla(TfmKgrLst *r, vyn::widgets::TreeListNode *w)
{
    return w ? r->tlGpu->value(w, r->tlGpu->columnIndex(QStringLiteral("ID"))).toString() : QString();
}

class ListaGrup : public Crm
{
protected:
    ModalDriver driver;
};

TEST_F(ListaGrup, PrzejscieDodajEdytujUsunZDrugimPolaczeniem)
{
    const QString rodzic = grupa(QStringLiteral("PRZ-RODZIC"));
    QString nowa;
    driver.then([&](QWidget *okno) {
        TfmKgrLst *r = ramka(okno);
        ASSERT_NE(r, nullptr);
        EXPECT_FALSE(r->cxgrMain->isVisibleTo(r));
        EXPECT_EQ(r->stxTytul->text().trimmed(), QStringLiteral("· GRUPY KONTRAHENTOW ·"));
        EXPECT_EQ(r->tlGpu->incrementalSearchColumn(), r->tlGpu->columnIndex(QStringLiteral("KOD")));
        ASSERT_TRUE(r->tlGpu->locateByKey(rodzic));
        // "Dodaj" under the focused group (the form's steps follow this one).
        r->sbDodaj->click();
        nowa = QString::number(r->BiezaceId());
        EXPECT_EQ(wiersz(nowa), QStringLiteral("PRZ-NOWA<") + rodzic);
        EXPECT_EQ(kluczWezla(r, r->tlGpu->nodeByKey(nowa)->parent()), rodzic);
        obraz(okno, "kgr_lista");
        // "Edytuj" the new one.
        r->sbEdytuj->click();
        EXPECT_EQ(wiersz(nowa), QStringLiteral("PRZ-ZMIENIONA<") + rodzic);
        EXPECT_EQ(QString::number(r->BiezaceId()), nowa);
        EXPECT_EQ(kluczWezla(r, r->tlGpu->focusedNode()), nowa);
        // "Usuń" after the question.
        komunikaty.clear();
        komunikaty.answer(vyn::rtl::MessageAnswer::Yes);
        r->sbUsun->click();
        EXPECT_EQ(komunikaty.texts(), QStringList{QStringLiteral("Czy na pewno usunąć wskazany rekord?")});
        EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM KONTRAHENCI_GRUPY WHERE ID = %1").arg(nowa)), 0);
        EXPECT_EQ(r->tlGpu->nodeByKey(nowa), nullptr);
    });
    driver.then([](QWidget *w) {
        ASSERT_NE(formaGrupy(w), nullptr);
        EXPECT_EQ(formaGrupy(w)->edFk_Kgr->text(), QStringLiteral("PRZ-RODZIC"));
        obraz(w, "kgr_formularz");
    });
    driver.type(QStringLiteral("edKod"), QStringLiteral("PRZ-NOWA")).press(QStringLiteral("btZatwierdz"));
    driver.then([](QWidget *w) { formaGrupy(w)->edKod->setValue(QString()); })
        .type(QStringLiteral("edKod"), QStringLiteral("PRZ-ZMIENIONA"))
        .press(QStringLiteral("btZatwierdz"));
    driver.press(QStringLiteral("btZamknij"));
    otworz(false);
    EXPECT_EQ(driver.pending(), 0);
    EXPECT_FALSE(nowa.isEmpty());
}

// A user without the rights: every command refused with the rights message, no form, no row.
TEST_F(ListaGrup, PrzejscieBezPrawOdmawiaKazdegoPolecenia)
{
    const QString g = grupa(QStringLiteral("BEZ-PRAW"));
    const int grup = liczba(QStringLiteral("SELECT COUNT(*) FROM KONTRAHENCI_GRUPY"));
    prawa(QString());
    driver.then([&](QWidget *okno) {
        TfmKgrLst *r = ramka(okno);
        ASSERT_TRUE(r->tlGpu->locateByKey(g));
        for (QToolButton *b : {r->sbDodaj, r->sbEdytuj, r->sbKlonuj, r->sbUsun}) {
            komunikaty.clear();
            b->click();   // a form opening here would find no step and fail the test
            EXPECT_EQ(komunikaty.texts(), QStringList{TLog::BrakUprawnien}) << b->objectName().toStdString();
        }
    });
    driver.press(QStringLiteral("btZamknij"));
    otworz(false);
    prawa(vyn::test::PrawaLogiki());
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM KONTRAHENCI_GRUPY")), grup);
    EXPECT_EQ(wiersz(g), QStringLiteral("BEZ-PRAW<0"));
}

// The choice window: editing hidden with "_@DISABLE_EDITING", a double click returns the group;
// Ctrl+Enter in a plain list edits; the wheel moves one node each step without scrolling.
TEST_F(ListaGrup, WyborKlawiszeIKolko)
{
    const QString a = grupa(QStringLiteral("KOL-A"));
    const QString b = grupa(QStringLiteral("KOL-B"), a);
    driver.then([&](QWidget *okno) {
        TfmKgrLst *r = ramka(okno);
        EXPECT_TRUE(r->sbDodaj->isHidden());
        EXPECT_TRUE(r->sbEdytuj->isHidden());
        ASSERT_TRUE(r->tlGpu->locateByKey(b));
        r->tlGpuDblClick();
    });
    EXPECT_EQ(otworz(true, {{QStringLiteral("_@DISABLE_EDITING"), QStringLiteral("1")}}), b.toInt());

    int otwarte = 0;
    QString otwarta;
    Zastepca<decltype(AppIF->Edits), TEditFormOpener> edycja(
        AppIF->Edits, IDX("MI_KGR"), [&](int, bool e, const QString &id, TAppMapa *, TAppMapa *, QWidget *) {
            ++otwarte;
            otwarta = id;
            EXPECT_TRUE(e);
            return 0;
        });
    driver.then([&](QWidget *okno) {
        TfmKgrLst *r = ramka(okno);
        ASSERT_TRUE(r->tlGpu->locateByKey(a));
        QTreeView *drzewo = r->tlGpu->treeView();
        QKeyEvent ctrlEnter(QEvent::KeyRelease, Qt::Key_Return, Qt::ControlModifier);
        QApplication::sendEvent(drzewo, &ctrlEnter);
        EXPECT_EQ(std::tuple(otwarte, otwarta), std::tuple(1, a));
        QKeyEvent enter(QEvent::KeyRelease, Qt::Key_Return, Qt::NoModifier);
        QApplication::sendEvent(drzewo, &enter);
        EXPECT_EQ(otwarte, 1);
        // A double click outside a choice window edits too.
        r->tlGpuDblClick();
        EXPECT_EQ(otwarte, 2);
        const auto kolko = [&](int krok) {
            QWheelEvent e(QPointF(5, 5), drzewo->viewport()->mapToGlobal(QPointF(5, 5)), QPoint(), QPoint(0, krok),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
            QApplication::sendEvent(drzewo->viewport(), &e);
        };
        const int przewiniecie = drzewo->verticalScrollBar() ? drzewo->verticalScrollBar()->value() : 0;
        kolko(-120);
        EXPECT_EQ(kluczWezla(r, r->tlGpu->focusedNode()), b);
        kolko(120);
        EXPECT_EQ(kluczWezla(r, r->tlGpu->focusedNode()), a);
        EXPECT_EQ(drzewo->verticalScrollBar() ? drzewo->verticalScrollBar()->value() : 0, przewiniecie);
    });
    driver.press(QStringLiteral("btZamknij"));
    otworz(false);
    EXPECT_EQ(driver.pending(), 0);
}

// A new group with no focused row (the list not read yet) gets no parent; the parent a caller
// presets is kept.
TEST_F(ListaGrup, BezBiezacegoWierszaBezRodzica)
{
    const QString g = grupa(QStringLiteral("BEZ-BIEZ"));
    std::vector<TAppMapa> otwarte;
    Zastepca<decltype(AppIF->Edits), TEditFormOpener> edycja(
        AppIF->Edits, IDX("MI_KGR"), [&](int, bool, const QString &, TAppMapa *, TAppMapa *w, QWidget *) {
            otwarte.push_back(*w);
            return 0;
        });
    QWidget rodzic;
    const int n = IDX("MI_KGR");
    TAppMapa params{{QStringLiteral("_@DONT_REFRESH"), QStringLiteral("1")}};
    auto *r = qobject_cast<TfmKgrLst *>(AppIF->ListFrames.Val(n)(n, n, &params, &rodzic));
    ASSERT_NE(r, nullptr);
    ASSERT_EQ(r->BiezaceId(), 0);
    TAppMapa w, p;
    r->DodajRekord(&w, &p);
    r->Refresh(g.toInt());
    TAppMapa wlasny{{QStringLiteral("FK_KGR_KGR"), QStringLiteral("77")}};
    r->DodajRekord(&wlasny, &p);
    ASSERT_EQ(otwarte.size(), 2u);
    EXPECT_EQ(otwarte[0].count(QStringLiteral("FK_KGR_KGR")), 0u);
    EXPECT_EQ(AppLog::vynValue(&otwarte[1], QStringLiteral("FK_KGR_KGR")), QStringLiteral("77"));
    // With a focused group the new one starts under it.
    TAppMapa pod;
    r->DodajRekord(&pod, &p);
    EXPECT_EQ(AppLog::vynValue(&otwarte.back(), QStringLiteral("FK_KGR_KGR")), g);
}

// Two groups under each other by SQL: the tree shows both once, the procedure of the subtree ends.
TEST_F(ListaGrup, PetlaZapisanaSqlWidocznaRazIKonczySie)
{
    const QString a = grupa(QStringLiteral("PETLA-A"));
    const QString b = grupa(QStringLiteral("PETLA-B"), a);
    wykonaj(QStringLiteral("UPDATE KONTRAHENCI_GRUPY SET FK_KGR_KGR = %1 WHERE ID = %2").arg(b, a));
    driver.then([&](QWidget *okno) {
        TfmKgrLst *r = ramka(okno);
        int ileA = 0, ileB = 0;
        for (vyn::widgets::TreeListNode *w : r->tlGpu->allNodes()) {
            ileA += kluczWezla(r, w) == a;
            ileB += kluczWezla(r, w) == b;
        }
        EXPECT_EQ(std::tuple(ileA, ileB), std::tuple(1, 1));
    });
    driver.press(QStringLiteral("btZamknij"));
    otworz(false);
    TAppMapa wyniki;
    AppLog::Procedura(
        IDX("SPI_P_GETTREE_IDS"),
        {{"PI_ID", a}, {"PI_TABLE_NAME", "KONTRAHENCI_GRUPY"}, {"PI_FK_NAME", "FK_KGR_KGR"}, {"_@NO_MESSAGES", "1"}},
        &wyniki);
    EXPECT_FALSE(AppLog::vynValue(&wyniki, QStringLiteral("PO_WYNIK_IDS")).isEmpty());
    wykonaj(QStringLiteral("UPDATE KONTRAHENCI_GRUPY SET FK_KGR_KGR = NULL WHERE ID IN (%1, %2)").arg(a, b));
}

}   // namespace
