// SPDX-License-Identifier: GPL-3.0-or-later
// The technology lists offscreen, made by the plug-in's registered creators: the group's list (a new
// technology takes the master group), the list with the chart (no assembly technology, the batch
// agreement as "Tak"/"Nie", the recipe page with its right, the wizard's result focused) and the
// drop table of the board: operations onto the chart (empty space, a bar) and onto a row.

#include "RteTestSupport.h"

#include "ImageList.h"
#include "uAppRepozytoria.h"

#include "EditorTypes.h"
#include "GanttView.h"
#include "GridDrag.h"
#include "GridTableView.h"
#include "LayoutGroup.h"
#include "ModalDriver.h"
#include "TreeList.h"
#include "ufmOtcLst.h"
#include "ufmOtcTree.h"
#include "ufmTprLst.h"
#include "ufrTprEdc.h"
#include "uAppLog.h"
#include "uRteWykresEtapow.h"

#include <QApplication>
#include <QCheckBox>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolButton>

using namespace rte_test;

namespace {

const QString kNaTablicy = QStringLiteral("DRAG_PRZYDZIELENIE_TPR");
// Names the operation list as the source of a drag, where the id above is the board's own. The
// board compares the two: this source with kNaTablicy is accepted, the same source with another
// own id is refused.
const QString kOperacjeNaTablicy = QStringLiteral("DRAG_PRZYDZIELENIE_OTC");

// Finds the row by the record's id in the hidden-key column and gives its position in the view, or
// -1 when the list doesn't show it. Positions shift on refresh, so the tests look a row up again
// just before using it.
int wierszListy(const TxfmListaBazowa &lista, const QString &id)
{
    for (int r = 0; r < lista.tvMain->rowCount(); ++r)
        if (lista.tvMain->value(r, QStringLiteral("tvMainID")).toString() == id)
            return r;
    return -1;
}

// Tab titles in tab order, so a test can check both which pages exist and their sequence.
QStringList stronySzczegolow(const TxfmLista &lista)
{
    QStringList s;
    for (int i = 0; i < lista.pcDetails->count(); ++i)
        s << lista.pcDetails->tabText(i);
    return s;
}

class OknaTechnologii : public OknaRte
{
protected:
    // Each call builds another frame, so a test can hold two boards with different drag ids, or
    // one made before and one made after a change of rights.
    TfmTpr2Lst *tablica(const QString &dragId = kNaTablicy)
    {
        return ramka<TfmTpr2Lst>("MI_TPR2", {{QStringLiteral("_@DRAGDROPID"), dragId}}, "MI_TPR");
    }
    // Counts in the table and not on the chart, so a drop that only painted a bar would not pass.
    int etapy(const QString &tpr)
    {
        return liczba(QStringLiteral("SELECT COUNT(*) FROM TECHNOLOGIE_OPERACJE WHERE FK_TPR = ") + tpr);
    }
    // Sends the payload over the chart's view at the point and drops it when accepted.
    bool upusc(TfmTpr2Lst &lista, vyn::widgets::GridDragPayload &ladunek, const QPoint &gdzie)
    {
        // sendEvent delivers synchronously, so the event's accepted flag already holds the chart's
        // answer when it is read. The point is in the coordinates of cxshGant. The result tells
        // only whether the drag was accepted; what the drop wrote has to be checked separately.
        QDragEnterEvent nad(gdzie, Qt::CopyAction, &ladunek, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(lista.wykres->cxshGant, &nad);
        if (!nad.isAccepted())
            return false;
        QDropEvent upuszczenie(QPointF(gdzie), Qt::CopyAction, &ladunek, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(lista.wykres->cxshGant, &upuszczenie);
        return true;
    }
};

TEST_F(OknaTechnologii, ListaGrupyDodajeDoGrupyBezKlonowania)
{
    const QString gpr = grupa(QStringLiteral("GR-OKNA-TPR"));
    // The second argument marks an assembly technology: 0 here, 1 for the next one. Both belong to
    // the same group, so only that flag can make the list treat them differently.
    const QString zwykla = technologia(QStringLiteral("TPR-GR-1"), 0, gpr);
    const QString montaz = technologia(QStringLiteral("TPR-GR-MONTAZ"), 1, gpr);
    // Must exist before the buttons are clicked: it takes the place of the technology form and
    // records each opening, which is how the test sees that a refused edit opened nothing.
    FormularzZastepczy forma("MI_TPR");
    auto *lista = ramka<TfmTprLst>(
        "MI_TPR", {{QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_GPR")}, {QStringLiteral("_@FK_VALUE"), gpr}});
    ASSERT_NE(lista, nullptr);
    EXPECT_NE(wierszListy(*lista, zwykla), -1);
    EXPECT_NE(wierszListy(*lista, montaz), -1) << "a group's tab lists its assembly technology";
    // isHidden reads the button's own hidden flag. A check on isVisible would also be satisfied by
    // a parent that is not shown.
    EXPECT_TRUE(lista->sbKlonuj->isHidden());
    // The assembly technology is shown but neither edited nor deleted (the question answered yes).
    lista->tvMain->setFocusedRow(wierszListy(*lista, montaz));
    lista->sbEdytuj->click();
    EXPECT_TRUE(forma.otwarcia.empty());
    // The answer is queued before the click, because the question is asked while click() is still
    // running.
    komunikaty.answer(vyn::rtl::MessageAnswer::Yes);
    lista->sbUsun->click();
    EXPECT_TRUE(komunikaty.texts().contains(QStringLiteral("Nie można usunąć wybranej technologii.")))
        << komunikaty.texts().join(u'\n').toStdString();
    // The row must survive although the question was answered yes, so the refusal doesn't depend
    // on the user's answer.
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM TECHNOLOGIA_PRODUKCJI WHERE ID = ") + montaz), 1);
    EXPECT_TRUE(komunikaty.texts().contains(QStringLiteral("Nie można edytować wybranej technologii.")))
        << komunikaty.texts().join(u'\n').toStdString();
    // A new one goes straight to the form with the master group: no group is asked for, no box.
    komunikaty.clear();
    // The caller's own map is passed in, and the list writes the group into it; the form's
    // recorded copy is compared with the same group further down.
    TAppMapa wartosci, params;
    lista->DodajRekord(&wartosci, &params);
    EXPECT_EQ(AppLog::vynValue(&wartosci, QStringLiteral("FK_GPR")), gpr) << "the master group is preset";
    // Stops the test here, since the next line indexes the first opening.
    ASSERT_EQ(forma.otwarcia.size(), 1U);
    EXPECT_EQ(AppLog::vynValue(&forma.otwarcia[0].wartosci, QStringLiteral("FK_GPR")), gpr);
    EXPECT_EQ(komunikaty.count(), 0) << komunikaty.texts().join(u'\n').toStdString();
}

TEST_F(OknaTechnologii, ListaZWykresemBezMontazuIZeStronamiWedlugPrawa)
{
    const QString gpr = grupa(QStringLiteral("GR-OKNA-TPR2"));
    const QString zwykla = technologia(QStringLiteral("TPR2-1"), 0, gpr);
    const QString montaz = technologia(QStringLiteral("TPR2-MONTAZ"), 1, gpr);
    // Set before the list is created, so that the rows it loads already carry the agreement and
    // show "Tak" for this group's technology.
    wykonajWBazie(QStringLiteral("UPDATE GRUPA_PRODUKTOWA SET ZGODNOSC_PARTII = 1 WHERE ID = %1").arg(gpr));
    prawa(vyn::test::PrawaLogiki() + QStringLiteral(",UPR_PRD_RCP"));
    auto *lista = tablica();
    ASSERT_NE(lista, nullptr);
    EXPECT_NE(wierszListy(*lista, zwykla), -1);
    EXPECT_EQ(wierszListy(*lista, montaz), -1) << "no assembly technology in the list";
    const QStringList strony = stronySzczegolow(*lista);
    // Only the first three pages are pinned, in this order; pages after them may vary without
    // failing the test.
    EXPECT_EQ(strony.mid(0, 3),
              (QStringList{QStringLiteral("Wizualizacja"), QStringLiteral("Etapy"), QStringLiteral("Receptury")}))
        << strony.join(u',').toStdString();
    // Each page with its image of the action images.
    const vyn::widgets::ImageList *obrazy = TAppRepozytoria::ListaObrazow(QStringLiteral("ilActions16"));
    ASSERT_NE(obrazy, nullptr);
    // Image indexes in page order: page 0 is compared with image 58, page 1 with 16 and page 2
    // with 13. The comparison is made on the rendered pixels, so reordering the pages means
    // reordering this array as well.
    const int obrazStron[] = {58, 16, 13};
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(lista->pcDetails->tabIcon(i).pixmap(16).toImage(), obrazy->pixmap(obrazStron[i]).toImage())
            << strony.value(i).toStdString();
    EXPECT_EQ(lista->sbKreator->text(), QStringLiteral("Kreator technologii"));
    const int kolumna = lista->ZnajdzKolumne(QStringLiteral("GPR_ZGODNOSC_PARTII"));
    ASSERT_GE(kolumna, 0);
    // Goes from the view's row to the source row before asking for the text, as sorting or
    // filtering can make the two differ. The id must be in the list, because a row of -1 is not
    // handled here.
    const auto pokazane = [&](const QString &id) {
        return lista->tvMain->sourceDisplayText(lista->tvMain->sourceRow(wierszListy(*lista, id)), kolumna);
    };
    EXPECT_EQ(pokazane(zwykla), QStringLiteral("Tak"));
    const QString inna = technologia(QStringLiteral("TPR2-2"));   // the built-in group: 0 or empty
    // The technology was inserted after the list had loaded, so it has no row until this refresh.
    lista->Refresh(inna.toInt());
    EXPECT_EQ(pokazane(inna), QStringLiteral("Nie"));

    // The rights are changed before a second frame is built, and the check is made on that new
    // frame; the first one is left as it was.
    prawa(vyn::test::PrawaLogikiBez({QStringLiteral("UPR_PRD_RCP")}));
    auto *bez = tablica();
    ASSERT_NE(bez, nullptr);
    EXPECT_FALSE(stronySzczegolow(*bez).contains(QStringLiteral("Receptury")));
}

TEST_F(OknaTechnologii, KreatorPozycjonujeNaSwoimWyniku)
{
    const QString nowa = technologia(QStringLiteral("TPR2-KREATOR"));
    FormularzZastepczy kreator("MI_TPR_KRT");
    kreator.praca = [&](const QString &, TAppMapa *, TAppMapa *) { return nowa.toInt(); };
    auto *lista = tablica();
    ASSERT_NE(lista, nullptr);
    lista->sbKreator->click();
    ASSERT_EQ(kreator.otwarcia.size(), 1u);
    // Id 0 together with edycja false is how the list asks for a new record.
    EXPECT_EQ(kreator.otwarcia[0].id, QStringLiteral("0"));
    EXPECT_FALSE(kreator.otwarcia[0].edycja);
    EXPECT_EQ(lista->BiezaceId(), nowa.toInt()) << "the list focuses the new technology";
    // A result of 0 means that no technology came out of the wizard; the list must still have
    // opened it a second time.
    kreator.praca = [](const QString &, TAppMapa *, TAppMapa *) { return 0; };
    lista->sbKreator->click();
    EXPECT_EQ(kreator.otwarcia.size(), 2u);
}

TEST_F(OknaTechnologii, UpuszczeniaNaWykresIWiersz)
{
    const QString tpr = technologia(QStringLiteral("TPR2-DROP"));
    const QString a = etap(tpr, QStringLiteral("A"));
    const QString otc1 = operacja(QStringLiteral("OTC-DROP-1"));
    const QString otc2 = operacja(QStringLiteral("OTC-DROP-2"));
    FormularzZastepczy forma("MI_TOP");
    // Returns the id it was opened with, as a confirmed form would. It writes no rows, so any
    // stage counted below was stored by the drop itself.
    forma.praca = [](const QString &id, TAppMapa *, TAppMapa *) { return id.toInt(); };
    auto *lista = tablica();
    ASSERT_NE(lista, nullptr);
    lista->tvMain->setFocusedRow(wierszListy(*lista, tpr));
    // A drop on the chart adds the stage to the focused technology, so the focus is made certain
    // before any drop.
    ASSERT_EQ(lista->BiezaceId(), tpr.toInt());
    ASSERT_EQ(lista->wykres->cxshGant->events().size(), 1u);
    auto *operacje = ramka<TfmOtcLst>("MI_OTC", {{QStringLiteral("_@DRAGDROPID"), kOperacjeNaTablicy}});
    ASSERT_NE(operacje, nullptr);

    // Onto empty chart space: a stage without a predecessor, the chart rebuilt.
    vyn::widgets::GridDragPayload zListy(operacje->tvMain, operacje, otc1);
    operacje->tvMain->setFocusedRow(wierszListy(*operacje, otc1));
    EXPECT_TRUE(upusc(*lista, zListy, QPoint(700, 250)));
    EXPECT_EQ(etapy(tpr), 2);
    // Joined through the following stage of a link, this counts every link leading into a stage of
    // the technology. Zero shows that the new stage was not tied to A.
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM OPERACJE_POWIAZANIA O JOIN TECHNOLOGIE_OPERACJE T ON "
                                    "T.ID = O.FK_OPW_TOP WHERE T.FK_TPR = ")
                     + tpr),
              0);
    EXPECT_EQ(lista->wykres->cxshGant->events().size(), 2u) << "the list refreshed, the chart follows";

    // Onto A's bar: the stage and a link from A.
    const QPoint naA = lista->wykres->cxshGant->barRect(lista->wykres->GetEventByTopId(a.toInt())).center().toPoint();
    // The bar's position was read after the first drop, since that drop rebuilt the chart. The
    // same payload is used again, so only the drop point decides whether a link is made.
    EXPECT_TRUE(upusc(*lista, zListy, naA));
    EXPECT_EQ(etapy(tpr), 3);
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM OPERACJE_POWIAZANIA WHERE FK_OPW_TOP_POPRZEDNIK = ") + a), 1);

    // Another own drag id: refused on the chart and on the grid.
    auto *obca = tablica(QStringLiteral("DRAG_INNE"));
    ASSERT_NE(obca, nullptr);
    EXPECT_FALSE(upusc(*obca, zListy, QPoint(700, 250)));
    EXPECT_FALSE(obca->DropAccepted(kOperacjeNaTablicy, QStringLiteral("DRAG_INNE")));
    // Calls OnDrop without heeding the refusal above: the drop itself must check the source too,
    // so the count stays at 3.
    obca->OnDrop(kOperacjeNaTablicy, otc1, tpr);
    EXPECT_EQ(etapy(tpr), 3);

    // Operations of the list onto a technology row: one stage per operation; a tree node refused.
    EXPECT_TRUE(lista->DropAccepted(kOperacjeNaTablicy, kNaTablicy));
    EXPECT_FALSE(lista->DropAccepted(QStringLiteral("MI_OTC"), kNaTablicy)) << "a tree node on the grid";
    const QString druga = technologia(QStringLiteral("TPR2-DROP-2"));
    // The dragged ids arrive as one comma-separated text: two ids give two stages on the target
    // row, which need not be the focused one.
    lista->OnDrop(kOperacjeNaTablicy, otc1 + u',' + otc2, druga);
    EXPECT_EQ(etapy(druga), 2);
    EXPECT_EQ(lista->BiezaceId(), druga.toInt()) << "refreshed on the target";
    // Neither call may add a stage: the first has a source the grid refuses, the second has an
    // accepted source but 0 as its target row.
    lista->OnDrop(QStringLiteral("MI_OTC"), otc1, druga);
    lista->OnDrop(kOperacjeNaTablicy, otc1, QStringLiteral("0"));
    EXPECT_EQ(etapy(druga), 2);

    // A payload of the chart's own list is no source.
    vyn::widgets::GridDragPayload wlasny(lista->tvMain, lista, tpr);
    // The source of this payload is the board's own list, so the chart refuses it at the same
    // point where an operation was accepted.
    EXPECT_FALSE(upusc(*lista, wlasny, QPoint(700, 250)));
    lista->tvMain->setFocusedRow(wierszListy(*lista, tpr));
    zrzutOkna(host.get(), "rte_lista_technologii_wykres");
}

TEST_F(OknaTechnologii, WezelDrzewaOperacjiNaWykresie)
{
    const QString tgn = typGniazda(QStringLiteral("TGN-DRZ-WYK"));
    const QString otc = operacja(QStringLiteral("OTC-DRZ-WYK"), tgn);
    const QString tpr = technologia(QStringLiteral("TPR2-DRZEWO"));
    FormularzZastepczy forma("MI_TOP");
    forma.praca = [](const QString &id, TAppMapa *, TAppMapa *) { return id.toInt(); };
    auto *lista = tablica();
    ASSERT_NE(lista, nullptr);
    lista->tvMain->setFocusedRow(wierszListy(*lista, tpr));
    auto *drzewo = ramka<TfmOtcTree>("MI_OTC_TREE", {});
    ASSERT_NE(drzewo, nullptr);
    // The payload carries no ids. The chart has to look at the tree's focused node, which is why
    // this one object is refused first and accepted later, after only the focus has moved.
    vyn::widgets::GridDragPayload zDrzewa(drzewo->cxdbtlMain, drzewo, QString());

    // A node's key is the record's id followed by its kind, so id 12 would give 12TGN for a type
    // and 12OTC for an operation. The suffix keeps equal ids of different tables apart.
    ASSERT_TRUE(drzewo->cxdbtlMain->locateByKey(tgn + QStringLiteral("TGN")));
    EXPECT_FALSE(upusc(*lista, zDrzewa, QPoint(700, 250))) << "a node that is no operation is refused";
    EXPECT_FALSE(lista->DropAccepted(drzewo->GetMainIndex(), kNaTablicy)) << "and on the grid";
    ASSERT_TRUE(drzewo->cxdbtlMain->locateByKey(otc + QStringLiteral("OTC")));
    EXPECT_FALSE(lista->DropAccepted(drzewo->GetMainIndex(), kNaTablicy)) << "an operation node on the grid";
    EXPECT_TRUE(upusc(*lista, zDrzewa, QPoint(700, 250)));
    // Filters by the operation as well, proving that the stage was made from the focused node.
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM TECHNOLOGIE_OPERACJE WHERE FK_TPR = %1 AND FK_OTC = %2")
                         .arg(tpr, otc)),
              1);
}

// The list with its chart page open on a technology of a chain and a branch, at scale 0 and 3.
TEST_F(OknaTechnologii, WykresListyWSkalach)
{
    const QString tpr = technologia(QStringLiteral("TPR2-OBRAZ"));
    const QString a = etap(tpr, QStringLiteral("Cięcie"));
    const QString b = etap(tpr, QStringLiteral("Gięcie"));
    const QString c = etap(tpr, QStringLiteral("Spawanie"));
    const QString d = etap(tpr, QStringLiteral("Malowanie"));
    // The three links join A with B, A with C, and B with D, which gives the 4 bars and 3 links
    // expected below.
    powiazanie(b, a);
    powiazanie(c, a);
    powiazanie(d, b);
    host->resize(1100, 700);
    auto *lista = tablica();
    ASSERT_NE(lista, nullptr);
    lista->tvMain->setFocusedRow(wierszListy(*lista, tpr));
    lista->Szczegoly();
    lista->pcDetails->setCurrentWidget(lista->tsWizualizacja);
    ASSERT_EQ(lista->wykres->cxshGant->events().size(), 4u);
    EXPECT_EQ(lista->wykres->cxshGant->links().size(), 3u);
    zrzutOkna(host.get(), "rte_lista_technologii_skala0");
    lista->wykres->tbSkala->setValue(3);
    // At scale 3 the fourth bar spans four days: one starting on the 1st would finish on the 5th.
    EXPECT_EQ(lista->wykres->cxshGant->events()[3].start.daysTo(lista->wykres->cxshGant->events()[3].finish), 4);
    zrzutOkna(host.get(), "rte_lista_technologii_skala3");
}

TEST_F(OknaTechnologii, FormularzTechnologiiZEtapamiIWykresemNaZakladce)
{
    // An operation at a type with a work centre, so that the technology can be confirmed.
    const QString otc = operacja(QStringLiteral("OTC-FORMA"), typGniazda(QStringLiteral("TGN-FORMA")));
    // A group that is no product group keeps its technologies' saves working.
    const QString gpr = grupa(QStringLiteral("GR-FORMA"));
    wykonajWBazie(QStringLiteral("UPDATE GRUPA_PRODUKTOWA SET PRODUKT = 0 WHERE ID = ") + gpr);
    const QString tpr = technologia(QStringLiteral("TPR-FORMA"), 0, gpr);
    const QString a = etap(tpr, QStringLiteral("A"), otc);
    const QString b = etap(tpr, QStringLiteral("B"), otc);
    powiazanie(b, a);
    // These variables are filled by the steps inside the modal form and checked after it has
    // closed, when its widgets can no longer be relied on.
    QStringList zakladki;
    // Starts at a value the test never expects, so the later 0 proves that the step really ran and
    // found an empty chart.
    size_t przedKliknieciem = 99;
    std::vector<std::pair<QDate, QDate>> belki;
    bool grupaZablokowana = false;
    QString tytul;
    ModalDriver kierowca;
    kierowca
        .then([&](QWidget *okno) {
            auto *f = qobject_cast<TfrTprEdc *>(okno);
            // A failed ASSERT inside a lambda leaves only that lambda; the driver still goes on to
            // its next steps.
            ASSERT_NE(f, nullptr);
            f->show();
            tytul = f->stxTytul->text();
            grupaZablokowana = !f->cbFk_Gpr->isEnabled();
            QTabWidget *tabs = f->lcgZakladki->tabs();
            ASSERT_NE(tabs, nullptr);
            for (int i = 0; i < tabs->count(); ++i)
                zakladki << tabs->tabText(i);
            przedKliknieciem = f->wykres->cxshGant->events().size();
            const int wizualizacja = zakladki.indexOf(QStringLiteral("Wizualizacja"));
            ASSERT_GE(wizualizacja, 0);
            // QTabWidget emits this signal for a mouse click but not for setCurrentIndex, so both
            // are needed to imitate the user: the click, then the change of page.
            Q_EMIT tabs->tabBarClicked(wizualizacja);
            tabs->setCurrentIndex(wizualizacja);
            for (const vyn::widgets::GanttEvent &e : f->wykres->cxshGant->events())
                belki.emplace_back(e.start, e.finish);
            vyn::widgets::LayoutGroup::setItemVisible(f, QStringLiteral("lcgWizualizacja"), true);
            zrzutOkna(f, "rte_forma_technologii_wizualizacja");
            f->edNazwa->setValue(QStringLiteral("Nowa nazwa"));
        })
        .press(QStringLiteral("btZatwierdz"))
        .then([&](QWidget *) { ADD_FAILURE() << "still open: " << komunikaty.texts().join(u'\n').toStdString(); })
        .press(QStringLiteral("btAnuluj"));
    const int n = IDX("MI_TPR");
    TAppMapa params, wartosci;
    // Blocks until the form closes; the queued steps run during this call.
    const int wynik = AppIF->Edits.Val(n)(n, true, tpr, &params, &wartosci, nullptr);
    // The two steps left over are the failure report and "Anuluj". Had the confirmation been
    // refused, they would have run, reporting the messages and closing the form so that the test
    // could not hang.
    EXPECT_EQ(kierowca.pending(), 2) << "confirmed at once";
    EXPECT_EQ(wynik, tpr.toInt()) << komunikaty.texts().join(u'\n').toStdString();
    EXPECT_EQ(tytul, QStringLiteral(" · EDYCJA TECHNOLOGII PRODUKCJI · "));
    EXPECT_TRUE(grupaZablokowana) << "the group is fixed on an existing technology";
    EXPECT_EQ(zakladki,
              (QStringList{QStringLiteral("Operacje technologiczne"), QStringLiteral("Opis"),
                           QStringLiteral("Wizualizacja")}));
    EXPECT_EQ(przedKliknieciem, 0u) << "the chart waits for its tab";
    const QDate dzis = QDate::currentDate();
    // Both bars start today and finish two days later, even though the stages are linked: the link
    // doesn't shift the second one.
    EXPECT_EQ(belki, (std::vector<std::pair<QDate, QDate>>(2, {dzis, dzis.addDays(2)})));
    EXPECT_EQ(tekst(QStringLiteral("SELECT NAZWA FROM TECHNOLOGIA_PRODUKCJI WHERE ID = ") + tpr),
              QStringLiteral("Nowa nazwa"));
}

}   // namespace

namespace {

// The stage rows follow the focused technology and the selected bar; the chart page's hidden
// "Szczegóły" group shows the first of them read-only.
TEST_F(OknaTechnologii, SzczegolyEtapowZaTechnologiaIBelka)
{
    const QString tgn = typGniazda(QStringLiteral("TGN-SZCZ"));
    const QString tpr = technologia(QStringLiteral("TPR-SZCZ"));
    const QString a = etap(tpr, QStringLiteral("A"), operacja(QStringLiteral("OTC-SZCZ"), tgn));
    const QString b = etap(tpr, QStringLiteral("B"));
    auto *lista = tablica();
    ASSERT_NE(lista, nullptr);
    lista->tvMain->setFocusedRow(wierszListy(*lista, tpr));
    // With no bar selected, the rows cover all stages of the focused technology, here A and B.
    ASSERT_EQ(lista->SzczegolyEtapow().size(), 2u);
    ASSERT_NE(lista->grSzczegoly, nullptr);
    EXPECT_EQ(lista->grSzczegoly->title(), QStringLiteral("Szczegóły"));
    EXPECT_TRUE(lista->grSzczegoly->isHidden());
    // The group's fields are found by object name, which equals the column they show.
    const auto *typ = lista->grSzczegoly->findChild<QLineEdit *>(QStringLiteral("TGN_KOD"));
    ASSERT_NE(typ, nullptr);
    EXPECT_TRUE(typ->isReadOnly());
    const auto &pierwszy = lista->SzczegolyEtapow().front();
    EXPECT_EQ(typ->text(), AppLog::vynValue(&pierwszy, QStringLiteral("TGN_KOD")));
    const auto *wymagana = lista->grSzczegoly->findChild<QCheckBox *>(QStringLiteral("WYMAGANA"));
    ASSERT_NE(wymagana, nullptr);
    // A QCheckBox has no read-only mode, so it is disabled where the line edit is only read-only.
    EXPECT_FALSE(wymagana->isEnabled());

    // Selecting B's bar narrows the rows from two to one. The field found earlier is read again
    // below, so its text must be refilled in place.
    lista->wykres->cxshGant->selectEvent(lista->wykres->GetEventByTopId(b.toInt()));
    ASSERT_EQ(lista->SzczegolyEtapow().size(), 1u);
    EXPECT_EQ(AppLog::vynValue(&lista->SzczegolyEtapow().front(), QStringLiteral("ID")), b);
    EXPECT_EQ(typ->text(), tekst(QStringLiteral("SELECT TGN_KOD FROM V_TECHNOLOGIE_OPERACJE WHERE ID = ") + b));
    EXPECT_NE(a, b);
}

}   // namespace
