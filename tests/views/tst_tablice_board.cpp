// SPDX-License-Identifier: GPL-3.0-or-later
// The drag-and-drop board over fixture lists registered for its identifiers: its title, the four
// configurations with their slots and groups, master and detail lists, drags between the lists,
// the open-list entries and the close.

#include "TabliceTestSupport.h"

#include "GridDrag.h"
#include "LayoutGroup.h"
#include "MessageBox.h"
#include "ufmDragDropManager.h"
#include "uvynInterface.h"
#include "uvynLogLista.h"
#include "uvynSystemLog.h"

#include <QApplication>
#include <QTabWidget>
#include <QTest>

namespace {

using tablice_test::id;
using vyn::widgets::LayoutGroup;
using vyn::widgets::LayoutItem;

// A main list that also notes every drop it receives.
class MainLstZDropami : public TfmMainLst
{
public:
    using TfmMainLst::TfmMainLst;
    void OnDrop(const QString &sourceId, const QString &ids, const QString &targetRecord) override
    {
        dropy() << sourceId + u'|' + ids + u'|' + targetRecord;
        TfmMainLst::OnDrop(sourceId, ids, targetRecord);
    }
    static QStringList &dropy()
    {
        static QStringList d;
        return d;
    }
};

class Tablica : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { tablice_test::przygotuj(); }

    void SetUp() override
    {
        tablice_test::dane();
        AppIF->ListFrames.InsOvr(id("MI_MAIN"), &UtworzRamke<MainLstZDropami>);
        MainLstZDropami::dropy().clear();
        IF->Log->Przekieruj(&log);
    }
    void TearDown() override
    {
        IF->Log->Przekieruj(nullptr);
        AppIF->ListFrames.InsOvr(id("MI_MAIN"), &UtworzRamke<TfmMainLst>);
    }

    // The board as the embedded-list-frame creator makes it.
    static std::unique_ptr<TfmDragDropManager> tablica(TAppMapa p)
    {
        std::unique_ptr<TfmDragDropManager> t(
            static_cast<TfmDragDropManager *>(UtworzRamke<TfmDragDropManager>(-1, -1, &p, nullptr)));
        t->resize(1100, 650);
        return t;
    }
    static std::unique_ptr<TfmDragDropManager> tablica(const char *konfiguracja)
    {
        return tablica({{QStringLiteral("MANAGERID"), QString::fromLatin1(konfiguracja)}});
    }

    // The list in the slot; null when the slot is empty or holds another kind.
    template <class T = TxfmListaBazowa>
    static T *lista(const TfmDragDropManager &t, const char *slot)
    {
        const LayoutItem *e = t.Element(QString::fromLatin1(slot));
        return e ? dynamic_cast<T *>(e->control()) : nullptr;
    }

    static QStringList widoczneGrupy(const TfmDragDropManager &t)
    {
        QStringList wynik;
        for (const LayoutGroup *g : {t.g3, t.g4, t.g5, t.g6})
            if (!g->isHidden())
                wynik << g->objectName();
        return wynik;
    }

    static vyn::widgets::GridDragPayload ladunek(TxfmListaBazowa *zrodlo)
    {
        return vyn::widgets::GridDragPayload(zrodlo->tvMain, zrodlo, zrodlo->GetSelectedIdList(QStringLiteral("ID")));
    }

    // The board's own ERROR lines.
    QStringList bledy() const
    {
        QStringList wynik;
        for (const QString &linia : log.Linie())
            if (linia.contains(QStringLiteral("ERROR")) && linia.contains(QStringLiteral("TfmDragDropManager")))
                wynik << linia;
        return wynik;
    }

    MessageRecorder komunikaty{MessageRecorder::Expecting};
    TvynLogLista log;
};

}   // namespace

TEST_F(Tablica, TytulIBrakKonfiguracji)
{
    const struct
    {
        TAppMapa parametry;
        QString tytul;
    } tytuly[] = {
        {{{QStringLiteral("MANAGERID"), QStringLiteral("inna")}}, QStringLiteral(" · DRAG-DROP MANAGER · ")},
        {{{QStringLiteral("MANAGERID"), QStringLiteral("inna")}, {QStringLiteral("TITLE"), QString()}},
         QStringLiteral(" · DRAG-DROP MANAGER · ")},
        {{{QStringLiteral("MANAGERID"), QStringLiteral("inna")},
          {QStringLiteral("TITLE"), QStringLiteral(" PRACOWNICY ")}},
         QStringLiteral(" PRACOWNICY ")},
    };
    for (const auto &p : tytuly)
        EXPECT_EQ(tablica(p.parametry)->getTitle(), p.tytul);

    // Lower case names no configuration: an empty board and no message.
    auto male = tablica("pracownicy");
    EXPECT_TRUE(male->ManagedFrames.empty());
    EXPECT_TRUE(widoczneGrupy(*male).isEmpty());
    EXPECT_EQ(komunikaty.count(), 0);

    // No MANAGERID: the plain message box, an empty board that closes.
    auto bez = tablica(TAppMapa{});
    ASSERT_EQ(komunikaty.count(), 1);
    EXPECT_EQ(komunikaty.lastText(), QStringLiteral("Nie okrerślono parametru  MANAGERID"));
    EXPECT_EQ(komunikaty.messages().front().kind, vyn::rtl::MessageKind::Plain);
    EXPECT_TRUE(bez->ManagedFrames.empty());
    EXPECT_TRUE(widoczneGrupy(*bez).isEmpty());
    bez.reset();
    EXPECT_TRUE(bledy().isEmpty()) << bledy().join(u'\n').toStdString();
}

TEST_F(Tablica, CzteryKonfiguracje)
{
    const struct
    {
        const char *konfiguracja;
        QStringList sloty;   // in creation order
        QString grupa;
        QStringList zakladki;   // "tabbed group:tab captions"
    } przypadki[] = {
        {"PRACOWNICY", {"i33", "i36", "i34", "i35", "i31"}, "g3", {"g3a:Grupy pracowników|Grupy akordowe"}},
        {"PRZYDZIELENIE",
         {"i4a2", "i4a2a", "i4a1", "i4a1a", "i4b1", "i4b1a", "i4b2"},
         "g4",
         {"g4a:Zlecenia produkcyjne|Produkty", "g4b:Pracownicy|Grupy akordowe"}},
        {"PLANOWANIE_TRANSPORTU", {"g5a2", "g5a1", "g5b1"}, "g5", {"g5a:Zamówienia|Stany"}},
        {"TECHNOLOGIE", {"g6a1", "g6b3"}, "g6", {}},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.konfiguracja);
        auto t = tablica(p.konfiguracja);
        ASSERT_EQ(int(t->ManagedFrames.size()), p.sloty.size());
        for (int i = 0; i < p.sloty.size(); ++i) {
            const LayoutItem *e = t->Element(p.sloty[i]);
            ASSERT_NE(e, nullptr) << p.sloty[i].toStdString();
            EXPECT_EQ(e->control(), t->ManagedFrames[std::size_t(i)].data()) << p.sloty[i].toStdString();
            EXPECT_FALSE(e->captionVisible());
        }
        EXPECT_EQ(widoczneGrupy(*t), QStringList{p.grupa});
        for (const QString &z : p.zakladki) {
            const LayoutGroup *g = t->Grupa(z.section(u':', 0, 0));
            QStringList podpisy;
            for (int i = 0; i < g->tabs()->count(); ++i)
                podpisy << g->tabs()->tabText(i);
            EXPECT_EQ(podpisy.join(u'|'), z.section(u':', 1));
        }
    }
    // The technologies board: the list and the operations tree side by side.
    auto t = tablica("TECHNOLOGIE");
    EXPECT_NE(lista<tablice_test::DrzewoOperacji>(*t, "g6b3"), nullptr);
    EXPECT_EQ(lista(*t, "g6a1")->DragDropId, QStringLiteral("DRAG_PRZYDZIELENIE_TPR"));
    EXPECT_TRUE(bledy().isEmpty()) << bledy().join(u'\n').toStdString();
    EXPECT_EQ(komunikaty.count(), 0) << komunikaty.texts().join(u'|').toStdString();
}

TEST_F(Tablica, DetaleIdaZaMasterem)
{
    auto t = tablica("PRACOWNICY");
    auto *pracownicy = lista(*t, "i33");
    auto *grupyPracownika = lista<TfmMainLst>(*t, "i36");
    auto *grupy = lista<TfmMainLst>(*t, "i34");
    auto *czlonkowie = lista<TfmMainLst>(*t, "i35");
    ASSERT_TRUE(pracownicy && grupyPracownika && grupy && czlonkowie);
    EXPECT_EQ(tablice_test::klucze(*pracownicy), (QList<int>{1, 2, 3, 4})) << "no system records";
    EXPECT_EQ(grupyPracownika->MainLstId, QStringLiteral("AGRPRC"));
    EXPECT_EQ(czlonkowie->MainLstId, QStringLiteral("APR"));

    const auto prc = [&czlonkowie] {
        QStringList kody;
        const int k = czlonkowie->tvMain->columnIndex(QStringLiteral("tvMainPRC_KOD"));
        for (int r = 0; r < czlonkowie->tvMain->rowCount(); ++r)
            kody << czlonkowie->tvMain->value(r, k).toString();
        return kody;
    };
    EXPECT_EQ(prc(), (QStringList{"P1", "P2"})) << "the members of the first group";
    ASSERT_TRUE(tablice_test::przejdz(*grupy, 11));
    EXPECT_EQ(prc(), QStringList{"P3"});
    ASSERT_TRUE(tablice_test::przejdz(*grupy, 12));
    EXPECT_TRUE(prc().isEmpty());

    ASSERT_TRUE(tablice_test::przejdz(*pracownicy, 3));
    EXPECT_EQ(tablice_test::klucze(*grupyPracownika).size(), 1);

    // A master without rows: an empty detail.
    TAppMapa nic{{QStringLiteral("ID"), QStringLiteral("-1")}};
    grupy->ExecCmd(QStringLiteral("FIXED_CONDITIONS"), &nic);
    grupy->Refresh(-1);
    EXPECT_EQ(grupy->tvMain->rowCount(), 0);
    EXPECT_EQ(czlonkowie->tvMain->rowCount(), 0);
}

TEST_F(Tablica, PracownicyPrzeciagnieciNaGrupe)
{
    auto t = tablica("PRACOWNICY");
    auto *pracownicy = lista(*t, "i33");
    auto *grupy = lista<TfmMainLst>(*t, "i34");
    auto *czlonkowie = lista<TfmMainLst>(*t, "i35");
    ASSERT_TRUE(pracownicy && grupy && czlonkowie);
    EXPECT_TRUE(pracownicy->tvMain->multiSelect());
    pracownicy->tvMain->selectRow(0, false);
    pracownicy->tvMain->selectRow(1, true);
    pracownicy->tvMain->selectRow(2, true);

    const auto z = ladunek(pracownicy);
    EXPECT_TRUE(grupy->tvMainDragOver(z));
    grupy->tvMainDragDrop(z, 11);
    grupy->tvMainDragDrop(z, 0);   // under the last row
    EXPECT_EQ(MainLstZDropami::dropy(), (QStringList{"DRAG_PRODUKCJA_PRC|1,2,3|11", "DRAG_PRODUKCJA_PRC|1,2,3|0"}));
    EXPECT_EQ(tablice_test::czlonkowie(), (QStringList{"10:1", "10:2", "11:1", "11:2", "11:3"}));
    EXPECT_EQ(grupy->BiezaceId(), 11);
    EXPECT_EQ(czlonkowie->tvMain->rowCount(), 3) << "the detail follows the group focused after the drop";

    // The assigned employees (drag identifier DRAG_PRODUKCJA_APR) are refused everywhere.
    czlonkowie->tvMain->selectRow(0, false);
    const auto zCzlonkow = ladunek(czlonkowie);
    for (const QPointer<TvynFrame> &r : t->ManagedFrames) {
        auto *cel = qobject_cast<TxfmListaBazowa *>(r.data());
        if (cel && cel != czlonkowie) {
            EXPECT_FALSE(cel->tvMainDragOver(zCzlonkow)) << cel->getTitle().toStdString();
        }
    }
}

TEST_F(Tablica, OtwarteListyIZamkniecie)
{
    auto t = tablica("PRACOWNICY");
    auto *ostatnia = lista(*t, "i35");
    EXPECT_EQ(AppIF->OpenLists.Val(id("MI_MAIN")), ostatnia) << "the last main list created holds the entry";
    EXPECT_EQ(AppIF->OpenLists.Val(id("MI_PRCMAIN")), lista(*t, "i33"));
    EXPECT_EQ(AppIF->OpenLists.Val(id("MI_GPRC")), lista(*t, "i31"));

    const std::vector<QPointer<TvynFrame>> listy = t->ManagedFrames;
    t.reset();
    for (const QPointer<TvynFrame> &r : listy)
        EXPECT_TRUE(r.isNull());
    for (const char *n : {"MI_MAIN", "MI_PRCMAIN", "MI_GPRC"})
        EXPECT_EQ(AppIF->OpenLists.Val(id(n)), nullptr) << n;
}

TEST_F(Tablica, BrakTworcyListyZostawiaPustyModul)
{
    AppIF->ListFrames.InsOvr(id("MI_GPRC"), nullptr);
    auto t = tablica("PRACOWNICY");
    AppIF->ListFrames.InsOvr(id("MI_GPRC"), &UtworzRamke<tablice_test::ListaModulu>);
    EXPECT_EQ(t->ManagedFrames.size(), 4u);
    EXPECT_EQ(t->Element(QStringLiteral("i31"))->control(), nullptr);
    // A missing function, not a fault: a WARN line naming it, no ERROR line, no message.
    EXPECT_TRUE(bledy().isEmpty()) << bledy().join(u'\n').toStdString();
    EXPECT_EQ(log.Linie().filter(QStringLiteral("WARN")).filter(QStringLiteral("MI_GPRC")).size(), 1);
    EXPECT_EQ(komunikaty.count(), 0);

    // None of the board's lists: the board says once that the function is not there.
    const char *const listy[] = {"MI_PRCMAIN", "MI_MAIN", "MI_GPRC"};
    std::vector<TListFrameCreator> tworcy;
    for (const char *n : listy) {
        tworcy.push_back(AppIF->ListFrames.Val(id(n)));
        AppIF->ListFrames.InsOvr(id(n), nullptr);
    }
    auto pusta = tablica("PRACOWNICY");
    for (size_t i = 0; i < std::size(listy); ++i)
        AppIF->ListFrames.InsOvr(id(listy[i]), tworcy[i]);
    EXPECT_TRUE(pusta->ManagedFrames.empty());
    EXPECT_TRUE(bledy().isEmpty()) << bledy().join(u'\n').toStdString();
    EXPECT_EQ(komunikaty.texts(), QStringList{QStringLiteral("Ta funkcja nie jest jeszcze dostępna w tym programie.")});
}

TEST_F(Tablica, Zrzuty)
{
    const QString folder = qEnvironmentVariable("TARVO_SHOTS");
    for (const char *k : {"PRACOWNICY", "PRZYDZIELENIE", "PLANOWANIE_TRANSPORTU", "TECHNOLOGIE"}) {
        auto t = tablica(
            {{QStringLiteral("MANAGERID"), QString::fromLatin1(k)}, {QStringLiteral("TITLE"), QStringLiteral(" X ")}});
        if (auto *drzewo = lista<tablice_test::DrzewoOperacji>(*t, "g6b3"))
            drzewo->ExpandTree();
        t->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(t.get()));
        QTest::qWait(20);
        const QImage obraz = t->grab().toImage();
        EXPECT_FALSE(obraz.isNull());
        if (!folder.isEmpty())
            obraz.save(folder + QStringLiteral("/board_") + QString::fromLatin1(k).toLower() + QStringLiteral(".png"));
    }
}
