// SPDX-License-Identifier: GPL-3.0-or-later
// The object list, its filter tree and the buildings list on a database made from db/main, opened
// through the plug-in's registration: standing and per-refresh restrictions, parameters and
// rights, the dependent tabs made from their tables, the print and import buttons.

#include "dialogs/UnansweredDialogs.h"
#include "uAppBrakFunkcji.h"
#include "LogBezPraw.h"
#include "LogikaTestSupport.h"
#include "ZakladkiTestSupport.h"

#include "EditorTypes.h"
#include "GridControl.h"
#include "GridTableView.h"
#include "DrzewoTestSupport.h"
#include "TreeList.h"
#include "uvynDbControls2.h"
#include "uvynOtwieracze.h"
#include "uvynZakladki.h"
#include "uxfmListaZalezna.h"
#include "ufmMszBudynkiLst.h"
#include "ufmMszFilterTree.h"
#include "ufmMszLst.h"
#include "uMchListy.h"
#include "uvynPrintingSystemTools.h"
#include "PluralForms.h"
#include "Report.h"
#include "Screenshots.h"
#include "SortowanieListy.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QTabWidget>
#include <QTimer>
#include <QToolButton>
#include <QtTest/QTest>
#include <algorithm>
#include <memory>

namespace {

using namespace logika_test;

constexpr int kMsz = IDX("MI_MSZ");
constexpr int kBudynki = IDX("MI_MSZ_BUDYNKI");
const QString kJeden = QStringLiteral("1");

using namespace zakladki_test;

// The stand-in lists: the identifiers of the tabs whose rules differ, and the lists of later issues.
const char *const kZastepowane[] = {"MI_MCW", "MI_LWP", "MI_M2P_USLUGI", "MI_MSZDMP", "MI_SSZ", "MI_MPW", "MI_DPZMSZ"};

// The object logic that records the add it is asked for.
class LogNagrywajaca : public TLog
{
public:
    // Built with the objects' own index, so it can take the place of the real logic in the
    // registry.
    LogNagrywajaca() : TLog(kMsz) {}
    int Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *) override
    {
        // Both maps belong to the caller and may be gone after the call, so they are copied.
        // this-> is needed because the parameter hides the member of the same name.
        parametry = *params;
        this->wartosci = *wartosci;
        // 0 is also what a cancelled add gives, so the list has no new record to look for.
        return 0;
    }
    int Klonuj(int, TAppMapa *, TAppMapa *, QWidget *) override
    {
        ++klonowania;
        return 0;
    }
    TAppMapa parametry;
    TAppMapa wartosci;
    int klonowania = 0;
};

struct Dane
{
    int gniazdo1 = 0, gniazdo2 = 0, linia = 0, grupa = 0, typ = 0;
};

// Holds the keys that SetUpTestSuite fills in and the tests read. The local static is created at
// first use, and the reference makes all callers share one instance.
Dane &dane()
{
    static Dane d;
    return d;
}

// An object with the given columns set ("RODZAJ = 3, ...").
void obiektZ(const QString &kod, const QString &przypisania)
{
    // The assignments go into the statement as they are, so dates come with their quotes. They
    // must not contain a % marker of their own by now, because the second arg() would fill that
    // one too.
    wykonaj(QStringLiteral("UPDATE MASZYNY SET %1 WHERE ID = %2").arg(przypisania).arg(obiekt(kod)));
}

// The suite shares one set of objects, whose codes begin with "T-". Lists are children of a host
// widget made for each test, and whatever messages a test leaves in komunikaty make its TearDown
// fail.
class MszLst : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // No fixture object exists yet at this point, so the preparation needs a recorder of its
        // own.
        MessageRecorder wstep{MessageRecorder::Expecting};
        aplikacja();
        Dane &d = dane();
        d.gniazdo1 = nowyKlucz("G_GPRD_ID");
        d.gniazdo2 = nowyKlucz("G_GPRD_ID");
        wykonaj(QStringLiteral("INSERT INTO GNIAZDA_PRODUKCYJNE (ID, KOD) VALUES (%1, 'G-1')").arg(d.gniazdo1));
        wykonaj(QStringLiteral("INSERT INTO GNIAZDA_PRODUKCYJNE (ID, KOD) VALUES (%1, 'G-2')").arg(d.gniazdo2));
        d.linia = nowyKlucz("G_LNE_ID");
        wykonaj(QStringLiteral("INSERT INTO LINIE (ID, KOD) VALUES (%1, 'L-1')").arg(d.linia));
        d.grupa = nowyKlucz("G_GMS_ID");
        wykonaj(QStringLiteral("INSERT INTO GRUPY_MASZYN (ID, NAZWA) VALUES (%1, 'Grupa 1')").arg(d.grupa));
        d.typ = nowyKlucz("G_TMS_ID");
        wykonaj(QStringLiteral("INSERT INTO TYPY_MASZYN (ID, NAZWA) VALUES (%1, 'Typ 1')").arg(d.typ));
        // The objects cover RODZAJ 0 to 4, plus withdrawn ones (DATA_WYCOFANIA) and ones of a
        // batch (FK_MSZ_PRT). Line, group, type and each work centre are given to one object
        // apiece, so choosing any of them must leave exactly one code: line L-1 leaves T-MASZ,
        // group "Grupa 1" leaves T-OSPR. A further object with one of these keys would change the
        // expected lists below.
        obiektZ(QStringLiteral("T-MASZ"),
                QStringLiteral("RODZAJ = 0, FK_GPRD = %1, FK_MSZ_LNE = %2").arg(d.gniazdo1).arg(d.linia));
        obiektZ(QStringLiteral("T-OSPR"), QStringLiteral("RODZAJ = 1, FK_GMS = %1").arg(d.grupa));
        obiektZ(QStringLiteral("T-NARZ"),
                QStringLiteral("RODZAJ = 2, FK_TMS = %1, FK_GPRD = %2").arg(d.typ).arg(d.gniazdo2));
        obiektZ(QStringLiteral("T-BUD"), QStringLiteral("RODZAJ = 3"));
        obiektZ(QStringLiteral("T-INNE"), QStringLiteral("RODZAJ = 4"));
        obiektZ(QStringLiteral("T-WYC"), QStringLiteral("RODZAJ = 0, DATA_WYCOFANIA = '2020-01-01'"));
        obiektZ(QStringLiteral("T-PRT"), QStringLiteral("RODZAJ = 0, FK_MSZ_PRT = 77"));
        obiektZ(QStringLiteral("T-BUD-WYC"), QStringLiteral("RODZAJ = 3, DATA_WYCOFANIA = '2020-01-01'"));
        obiektZ(QStringLiteral("T-BUD-PRT"), QStringLiteral("RODZAJ = 3, FK_MSZ_PRT = 78"));
        for (const char *n : kZastepowane) {
            AppIF->ListFrames.InsOvr(AppIF->IConst(QLatin1String(n)), &UtworzRamke<ZaleznaTestowa>);
            // A list with a logic index finds an object there (the object logic stands in).
            if (!AppIF->Logs.Val(AppIF->IConst(QLatin1String(n))))
                AppIF->Logs.InsOvr(AppIF->IConst(QLatin1String(n)), new vyn::test::LogBezPraw(kMsz));
        }
    }

    void SetUp() override
    {
        // The default rights let all tabs and the import button appear; tests about rights replace
        // the list before they open anything.
        prawa(
            QStringLiteral("UPR_MSZ_URZ_DDJ;UPR_MSZ_URZ_EDC;UPR_MSZ_URZ_USN;UPR_MGZ;UPR_MSZ_URZ_WZW;UPR_MSZ_URZ_OLC"));
        utworzone().clear();
        host = std::make_unique<QWidget>();
        host->resize(1200, 800);
    }
    void TearDown() override
    {
        // The host goes first, and with it any list a test has not deleted, so messages raised
        // while lists are destroyed are counted as well. It also happens before parametry_ is
        // destroyed. A test that expects a message has to clear the recorder itself.
        host.reset();
        EXPECT_EQ(komunikaty.count(), 0) << komunikaty.texts().join(u'\n').toStdString();
    }

    static void prawa(const QString &kody) { AppData->Uzytkownik()[QStringLiteral("UPRAWNIENIA")] = kody; }

    // The list made by its registered creator, as a main-tab opener or a dependent tab would.
    template <class T>
    T *otworz(int glowny, int logika, TAppMapa parametry = {})
    {
        // The creator receives a pointer to the map, so it is kept in the fixture and not in a
        // local that would end with this call. The next call overwrites it, which is why tests
        // delete one list before they open another.
        parametry_ = std::move(parametry);
        auto *ramka = qobject_cast<T *>(AppIF->fmLista(glowny, logika, glowny, &parametry_, host.get()));
        // An ASSERT is not possible in a function that returns a value, so a failure is noted here
        // and callers stop at the null pointer themselves. Null also comes back when the
        // registered creator made a frame of another class.
        EXPECT_NE(ramka, nullptr);
        return ramka;
    }
    TfmMszLst *maszyny(TAppMapa parametry = {}) { return otworz<TfmMszLst>(kMsz, kMsz, std::move(parametry)); }
    TfmMszBudynkiLst *budynki(TAppMapa parametry = {})
    {
        // The buildings list has a main index of its own but works with the objects' logic.
        return otworz<TfmMszBudynkiLst>(kBudynki, kMsz, std::move(parametry));
    }

    // The codes of this test's objects the list shows, in code order.
    static QStringList kody(const TxfmListaBazowa *lista)
    {
        QStringList k;
        // Goes through the rows the grid holds and drops those of other origin by the "T-" prefix.
        // Sorting makes the result independent of the list's own order, so expected codes are
        // written alphabetically.
        for (int r = 0; r < lista->tvMain->rowCount(); ++r) {
            const QString kod = lista->tvMain->value(r, QStringLiteral("tvMainKOD")).toString();
            if (kod.startsWith(QLatin1String("T-")))
                k << kod;
        }
        k.sort();
        return k;
    }

    // The visible tabs' captions.
    static QStringList zakladki(const TxfmLista *lista)
    {
        QStringList t;
        for (int i = 0; i < lista->pcDetails->count(); ++i)
            if (lista->pcDetails->isTabVisible(i))
                t << lista->pcDetails->tabText(i);
        return t;
    }

    // Asks for every tab's list: a tab's list is made the first time it is asked for.
    static void listyZakladek(TxfmLista *lista)
    {
        // Asks by index and therefore also for hidden tabs, which matters where a tab is hidden
        // but its list is still made. A list without a tab manager is left alone.
        if (lista->Zakladki)
            for (int i = 0; i < lista->pcDetails->count(); ++i)
                lista->Zakladki->Lista(i);
    }

    // Finds the first frame made for the identifier. The pointer leads into utworzone(), so it
    // must not be used after that record is cleared; null means that no such frame was made.
    static const Utworzenie *utworzona(const char *identyfikator)
    {
        for (const Utworzenie &u : utworzone())
            if (u.glowny == AppIF->IConst(QLatin1String(identyfikator)))
                return &u;
        return nullptr;
    }

    static void wybierzGniazdo(TfmMszLst *lista, int id)
    {
        auto *combo = qobject_cast<QComboBox *>(lista->cbGprd->inputWidget());
        ASSERT_NE(combo, nullptr);
        lista->Gniazda()->ChangeId(id);
        // Qt emits activated for a choice made by the user, not for one made in code, so after
        // ChangeId the signal is sent by hand to start what the list does on a choice.
        Q_EMIT combo->activated(combo->currentIndex());
    }

    // Without a child name the register's own top node is meant.
    static vyn::widgets::TreeListNode *wezel(const TfmMszFilterTree *drzewo, const QString &ewidencja,
                                             const QString &dziecko = {})
    {
        return drzewo_test::wezel(drzewo->treeMain, ewidencja, dziecko);
    }

    static QStringList wartosciRodzajow(const TfmMszFilterTree *drzewo)
    {
        QStringList r;
        const vyn::widgets::TreeListNode *e = wezel(drzewo, QStringLiteral("RODZAJE"));
        // A missing register gives an empty list instead of a crash, since the null node ends the
        // loop before it is used.
        for (int j = 0; e && j < e->childCount(); ++j)
            r << drzewo->treeMain->displayText(e->child(j), 0);
        return r;
    }

    MessageRecorder komunikaty{MessageRecorder::Expecting};
    std::unique_ptr<QWidget> host;
    TAppMapa parametry_;
};

// What a list opened without parameters shows: neither the withdrawn T-WYC and T-BUD-WYC nor T-PRT
// and T-BUD-PRT, which belong to a batch. In code order, as kody() returns it.
const QStringList kAktywneBezPartii = {"T-BUD", "T-INNE", "T-MASZ", "T-NARZ", "T-OSPR"};

}   // namespace

TEST_F(MszLst, OgraniczeniaStaleIZaKazdymOdswiezeniem)
{
    const Dane &d = dane();
    struct Przypadek
    {
        const char *opis;
        TAppMapa parametry;
        // What is done to the open list before it is checked; an empty function means nothing is.
        std::function<void(TfmMszLst *)> krok;
        QStringList kody;
        bool filtrGniazd;
    };
    // Service mode turns the batch rule round and shows just the two objects of a batch. Clearing
    // "active" adds the withdrawn ones but still none of a batch. GPRD_JEST leaves objects without
    // a work centre, so T-MASZ and T-NARZ go. A GPD_ID that is no number or is negative is
    // ignored: the full list appears and the filter stays usable.
    const std::vector<Przypadek> przypadki = {
        {"plain", {}, {}, kAktywneBezPartii, true},
        {"buildings hidden", {{"UKRYJ_BUDYNKI", "1"}}, {}, {"T-INNE", "T-MASZ", "T-NARZ", "T-OSPR"}, true},
        {"service mode", {{"TRYB_SERWIS", "1"}}, {}, {"T-BUD-PRT", "T-PRT"}, false},
        {"active cleared",
         {},
         [](TfmMszLst *l) { l->ckAktywne->setChecked(false); },
         {"T-BUD", "T-BUD-WYC", "T-INNE", "T-MASZ", "T-NARZ", "T-OSPR", "T-WYC"},
         true},
        {"active cleared and ticked again",
         {},
         [](TfmMszLst *l) {
             l->ckAktywne->setChecked(false);
             l->ckAktywne->setChecked(true);
         },
         kAktywneBezPartii,
         true},
        {"blank work centre", {}, [](TfmMszLst *l) { wybierzGniazdo(l, 0); }, kAktywneBezPartii, true},
        {"work centre chosen", {}, [&](TfmMszLst *l) { wybierzGniazdo(l, d.gniazdo2); }, {"T-NARZ"}, true},
        {"free objects only", {{"GPRD_JEST", "x"}}, {}, {"T-BUD", "T-INNE", "T-OSPR"}, false},
        {"work centre preselected", {{"GPD_ID", QString::number(d.gniazdo1)}}, {}, {"T-MASZ"}, true},
        {"work centre not a number", {{"GPD_ID", "x"}}, {}, kAktywneBezPartii, true},
        {"work centre negative", {{"GPD_ID", "-1"}}, {}, kAktywneBezPartii, true},
    };
    for (const Przypadek &p : przypadki) {
        SCOPED_TRACE(p.opis);
        TfmMszLst *lista = maszyny(p.parametry);
        ASSERT_NE(lista, nullptr);
        if (p.krok)
            p.krok(lista);
        EXPECT_EQ(kody(lista), p.kody);
        // isHidden() is asked because the host is never shown in this test, and isVisible() would
        // be false for every child.
        EXPECT_EQ(!lista->cbGprd->isHidden(), p.filtrGniazd);
        EXPECT_EQ(!lista->laGpd->isHidden(), p.filtrGniazd);
        // The footer counts the same rows over the count view, without the contractors' joins.
        EXPECT_EQ(lista->WidokPodsumowan({QStringLiteral("KOD")}, true), QStringLiteral("V_MASZYNY_LICZBA"));
        QCoreApplication::sendPostedEvents();
        // The footer is read before last() fetches the remaining rows. Its number therefore has to
        // come from the count query and not from the rows the grid has loaded so far.
        const QString stopka = lista->tvMain->footerText(0);
        ASSERT_TRUE(lista->tvMain->last());
        const int ile = lista->tvMain->rowCount();
        // The noun has to agree with the number in Polish, so the expected text is built by the
        // same function and not written out.
        EXPECT_EQ(stopka, vyn::rtl::agreeCountNoun(QStringLiteral("%1 pozycji").arg(ile), ile));
        delete lista;
    }

    // The program "ZUNO" has no work-centre filter.
    const QString program = IF->Knf(QStringLiteral("PROGRAM_NAME")).toString();
    IF->DelKnf(QStringLiteral("PROGRAM_NAME"));
    IF->SetKnf(QStringLiteral("PROGRAM_NAME"), QStringLiteral("ZUNO"));
    TfmMszLst *lista = maszyny();
    EXPECT_TRUE(lista->cbGprd->isHidden());
    EXPECT_EQ(kody(lista), kAktywneBezPartii);
    delete lista;
    IF->DelKnf(QStringLiteral("PROGRAM_NAME"));
    IF->SetKnf(QStringLiteral("PROGRAM_NAME"), program);
}

TEST_F(MszLst, DrzewoFiltraZawezaPoFokusieIOdswiezeniu)
{
    struct Przypadek
    {
        const char *ewidencja;
        const char *dziecko;
        QStringList kody;
    };
    // A register's top node does not restrict anything; only a value below it does. Each value
    // used here belongs to one object of the shared set.
    const Przypadek przypadki[] = {
        {"WSZYSTKO", "", kAktywneBezPartii}, {"LINIE", "", kAktywneBezPartii},  {"LINIE", "L-1", {"T-MASZ"}},
        {"GRUPY", "Grupa 1", {"T-OSPR"}},    {"TYPY", "Typ 1", {"T-NARZ"}},     {"RODZAJE", "", kAktywneBezPartii},
        {"RODZAJE", "maszyna", {"T-MASZ"}},  {"RODZAJE", "budynek", {"T-BUD"}},
    };
    TfmMszLst *lista = maszyny();
    ASSERT_NE(lista, nullptr);
    ASSERT_NE(lista->Drzewo(), nullptr);
    for (const Przypadek &p : przypadki) {
        SCOPED_TRACE(std::string(p.ewidencja) + " " + p.dziecko);
        vyn::widgets::TreeListNode *n =
            wezel(lista->Drzewo(), QLatin1String(p.ewidencja), QString::fromUtf8(p.dziecko));
        ASSERT_NE(n, nullptr);
        lista->Drzewo()->treeMain->setFocusedNode(n);
        // Setting the focus alone changes nothing, the refresh applies it. The same list serves
        // all cases, so each refresh must replace the earlier restriction: were L-1 still in force
        // when "Grupa 1" is focused, T-OSPR, which has no line, would be missing.
        lista->Refresh(0);
        EXPECT_EQ(kody(lista), p.kody);
    }
}

TEST_F(MszLst, DrzewoFiltraRejestryPodwojneKlikniecieITerminal)
{
    TfmMszLst *lista = maszyny();
    ASSERT_NE(lista, nullptr);
    TfmMszFilterTree *drzewo = lista->Drzewo();
    ASSERT_NE(drzewo, nullptr);
    EXPECT_EQ(drzewo->parentWidget(), lista->paTree);
    QStringList rejestry;
    for (int i = 0; i < drzewo->treeMain->topLevelCount(); ++i)
        rejestry << drzewo->treeMain->displayText(drzewo->treeMain->topLevelNode(i), 0).section(u' ', 0, 0);
    EXPECT_EQ(rejestry, QStringList({"WSZYSTKO", "LINIE", "GRUPY", "TYPY", "RODZAJE"}));
    // The kinds appear in the order of their RODZAJ numbers, from 0 for "maszyna" to 4 for "inne".
    EXPECT_EQ(wartosciRodzajow(drzewo), QStringList({"maszyna", "osprzęt", "narzędzie", "budynek", "inne"}));
    EXPECT_FALSE(drzewo->paButtons->isHidden());

    // Moving the focus does not refresh; the double click refreshes with the focused node.
    const int odswiezenia = lista->RefreshCount;
    drzewo->treeMain->setFocusedNode(wezel(drzewo, QStringLiteral("RODZAJE"), QStringLiteral("inne")));
    EXPECT_EQ(lista->RefreshCount, odswiezenia);
    EXPECT_EQ(kody(lista), kAktywneBezPartii);
    Q_EMIT drzewo->treeMain->nodeDoubleClicked(drzewo->treeMain->focusedNode());
    EXPECT_EQ(lista->RefreshCount, odswiezenia + 1);
    EXPECT_EQ(kody(lista), QStringList({"T-INNE"}));
    delete lista;

    // Hidden buildings leave "budynek" out; terminal mode hides the tree's buttons.
    lista = maszyny({{"UKRYJ_BUDYNKI", "1"}, {"TERMINAL", "1"}});
    ASSERT_NE(lista->Drzewo(), nullptr);
    EXPECT_EQ(wartosciRodzajow(lista->Drzewo()), QStringList({"maszyna", "osprzęt", "narzędzie", "inne"}));
    EXPECT_TRUE(lista->Drzewo()->paButtons->isHidden());
    delete lista;

    // A group and a type added elsewhere appear when the list is shown again (as its tab is made
    // current again), the focus kept.
    lista = maszyny();
    drzewo = lista->Drzewo();
    ASSERT_NE(drzewo, nullptr);
    // The reload depends on the list being hidden and shown again, so the window has to be visible
    // first; inside a hidden window the list would get no show event.
    lista->window()->show();
    lista->show();
    drzewo->treeMain->setFocusedNode(wezel(drzewo, QStringLiteral("RODZAJE"), QStringLiteral("inne")));
    lista->hide();
    wykonaj(QStringLiteral("INSERT INTO GRUPY_MASZYN (ID, NAZWA) VALUES (%1, 'Grupa dopisana')")
                .arg(nowyKlucz("G_GMS_ID")));
    wykonaj(
        QStringLiteral("INSERT INTO TYPY_MASZYN (ID, NAZWA) VALUES (%1, 'Typ dopisany')").arg(nowyKlucz("G_TMS_ID")));
    // As long as the list is hidden the tree keeps its old nodes, so the new group must not be
    // found yet.
    EXPECT_EQ(wezel(drzewo, QStringLiteral("GRUPY"), QStringLiteral("Grupa dopisana")), nullptr);
    lista->show();
    EXPECT_NE(wezel(drzewo, QStringLiteral("GRUPY"), QStringLiteral("Grupa dopisana")), nullptr);
    EXPECT_NE(wezel(drzewo, QStringLiteral("TYPY"), QStringLiteral("Typ dopisany")), nullptr);
    // The node is looked up again after the reload and not remembered from before, because a
    // rebuilt tree may hold new nodes.
    EXPECT_EQ(drzewo->treeMain->focusedNode(), wezel(drzewo, QStringLiteral("RODZAJE"), QStringLiteral("inne")));
    // Reloading must refill the fixed register too, without doubling its values.
    EXPECT_EQ(wartosciRodzajow(drzewo), QStringList({"maszyna", "osprzęt", "narzędzie", "budynek", "inne"}));
    delete lista;

    // The frame-creating action's tree has no registers and no list to refresh.
    TfmMszFilterTree sama(TvynMap<QString>(), TvynMap<QObject *>(), nullptr);
    // AfterCreate is called by hand because no creator is involved. With null for the list, the
    // double click has nothing to refresh, and getting past it is the check.
    sama.AfterCreate();
    EXPECT_EQ(sama.treeMain->topLevelCount(), 0);
    sama.treeMainDblClick();
}

TEST_F(MszLst, ParametryOtwierajacegoIDomyslne)
{
    struct Przypadek
    {
        const char *opis;
        bool budynki;
        TAppMapa parametry;
        const char *tytul;
        const char *edycja;
    };
    // The opener's title and edit right win over the defaults. _@REFRESH_ALL_AFTER_EDIT does not:
    // it goes in as "0" and is expected back as "1", so both lists enforce it.
    const Przypadek przypadki[] = {
        {"objects, defaults", false, {{"_@REFRESH_ALL_AFTER_EDIT", "0"}}, " · OBIEKTY · ", "UPR_MSZ_URZ_EDC"},
        {"objects, opener's",
         false,
         {{"_@TITLE", " · WYBIERZ · "}, {"_@UR_UPDATE", "UPR_X"}},
         " · WYBIERZ · ",
         "UPR_X"},
        {"buildings, defaults", true, {{"_@REFRESH_ALL_AFTER_EDIT", "0"}}, " · BUDYNKI · ", "UPR_MSZ_URZ_EDC"},
        {"buildings, opener's",
         true,
         {{"_@TITLE", " · WYBIERZ · "}, {"_@UR_UPDATE", "UPR_X"}},
         " · WYBIERZ · ",
         "UPR_X"},
    };
    for (const Przypadek &p : przypadki) {
        SCOPED_TRACE(p.opis);
        // The cast brings both arms of the conditional to the common base type, as the two lists
        // are different classes.
        TxfmLista *lista = p.budynki ? static_cast<TxfmLista *>(budynki(p.parametry)) : maszyny(p.parametry);
        ASSERT_NE(lista, nullptr);
        const auto parametr = [&](const char *k) { return AppLog::vynValue(lista->Params, QLatin1String(k)); };
        EXPECT_EQ(parametr("_@TITLE"), QString::fromUtf8(p.tytul));
        EXPECT_EQ(parametr("_@UR_UPDATE"), QLatin1String(p.edycja));
        EXPECT_EQ(parametr("_@UR_INSERT"), QStringLiteral("UPR_MSZ_URZ_DDJ"));
        EXPECT_EQ(parametr("_@UR_DELETE"), QStringLiteral("UPR_MSZ_URZ_USN"));
        EXPECT_EQ(parametr("_@REFRESH_ALL_AFTER_EDIT"), kJeden);
        delete lista;
    }
}

TEST_F(MszLst, PrawaZakladekIImportu)
{
    struct Przypadek
    {
        const char *prawa;
        QStringList ukryte;   // tabs hidden
        bool uslugi;          // the services list made
        bool import;
    };
    // Each row after the first leaves out some rights. Without UPR_MGZ the "Usługi" tab goes,
    // without UPR_MSZ_URZ_WZW "Wypożyczenia", and without UPR_MSZ_URZ_OLC "Odczyty liczników". The
    // import button follows UPR_MSZ_URZ_DDJ, which just the first row has.
    const Przypadek przypadki[] = {
        {"UPR_MSZ_URZ_DDJ;UPR_MGZ;UPR_MSZ_URZ_WZW;UPR_MSZ_URZ_OLC", {}, true, true},
        {"UPR_MSZ_URZ_WZW;UPR_MSZ_URZ_OLC", {"Usługi"}, false, false},
        {"UPR_MGZ;UPR_MSZ_URZ_OLC", {"Wypożyczenia"}, true, false},
        {"UPR_MGZ;UPR_MSZ_URZ_WZW", {"Odczyty liczników"}, true, false},
    };
    const QStringList wszystkie = {"Specyfikacja", "Części",    "Pracownicy",        "Pobrane części",    "Zgłoszenia",
                                   "Zlecenia",     "Liczniki",  "Odczyty liczników", "Zamienniki",        "Usługi",
                                   "Komponenty",   "Czynności", "Wypożyczenia",      "Koszty rzeczywiste"};
    for (const Przypadek &p : przypadki) {
        SCOPED_TRACE(p.prawa);
        prawa(QLatin1String(p.prawa));
        utworzone().clear();
        TfmMszLst *lista = maszyny();
        ASSERT_NE(lista, nullptr);
        // Tabs make their lists on demand, so without this no frame would have been recorded and
        // the checks below would say nothing.
        listyZakladek(lista);
        QStringList widoczne = zakladki(lista);
        // The attachment and picture tabs are left out of the comparison; the rest must match in
        // order as well as in content.
        widoczne.removeAll(QStringLiteral("Załączniki"));
        widoczne.removeAll(QStringLiteral("Zdjęcia"));
        QStringList oczekiwane = wszystkie;
        for (const QString &u : p.ukryte)
            oczekiwane.removeAll(u);
        EXPECT_EQ(widoczne, oczekiwane);
        // The services tab differs from the two checked next: without its right the list is not
        // even made.
        EXPECT_EQ(utworzona("MI_M2P_USLUGI") != nullptr, p.uslugi);
        // The tabs hidden by a right still get their lists.
        EXPECT_NE(utworzona("MI_LWP"), nullptr);
        EXPECT_NE(utworzona("MI_MSZDMP"), nullptr);
        EXPECT_EQ(!lista->sbImport->isHidden(), p.import);
        delete lista;
    }
}

TEST_F(MszLst, ZakladkiZaleznePoTabeli)
{
    TfmMszLst *lista = maszyny();
    ASSERT_NE(lista, nullptr);
    ASSERT_NE(lista->Zakladki, nullptr);
    listyZakladek(lista);
    // The index as text, the way it is passed on to a dependent list in _@MASTER_MI.
    const QString msz = QString::number(kMsz);
    struct Przypadek
    {
        const char *glowny;
        const char *zakladka;
        int logika;
        // The name of a constant, turned into its number by AppIF->IConst before it is compared.
        const char *sql;
        TAppMapa parametry;   // besides _@MAIN_INDEX
    };
    const Przypadek przypadki[] = {
        {"MI_MCW", "ts1", IDX("MI_MCW"), "MI_MCW", {{"_@FK_FIELD", "FK_MSZ"}, {"_@HIDE_TITLE", "1"}}},
        {"MI_LWP",
         "tsLwp",
         IDX("MI_LWP"),
         "MI_LWP",
         {{"_@FK_FIELD", "FK_LCZ_MSZ"}, {"_@HIDE_TITLE", "1"}, {"_@TITLE", " · Wpisy do liczników · "}}},
        {"MI_M2P_USLUGI", "tsUslugi", IDX("MI_M2P"), "MI_M2P", {{"_@FK_FIELD", "FK_M2P_MSZ"}, {"_@HIDE_TITLE", "1"}}},
        {"MI_MSZDMP",
         "tsWydaniaZwroty",
         -2,
         "MI_MSZDMP",
         {{"_@FK_FIELD", "FK_DMP_MSZ"},
          {"_@HIDE_TITLE", "1"},
          {"_@TITLE", " · Wydania/zwroty · "},
          {"_@HIDE_BUTTONS", "1"}}},
        {"MI_SSZ",
         "tsKosztyReczywiste",
         -2,
         "MI_SSZ",
         {{"_@FK_FIELD", "FK_SRW_MSZ"},
          {"_@HIDE_TITLE", "1"},
          {"MASTER_DETAIL", "1"},
          {"AKCJA_WYKONAJ", "1"},
          {"_@MASTER_MI", msz}}},
        // the parts issued for the object, read-only, without a logic object
        {"MI_DPZMSZ",
         "ts4",
         -1,
         "MI_DPZMSZ",
         {{"_@FK_FIELD", "FK_DPZ_MSZ"},
          {"_@HIDE_TITLE", "1"},
          {"_@TITLE", " · Wydane materiały eksploatacyjne · "},
          {"_@DISABLE_EDITING", "1"}}},
    };
    for (const Przypadek &p : przypadki) {
        SCOPED_TRACE(p.glowny);
        const Utworzenie *u = utworzona(p.glowny);
        ASSERT_NE(u, nullptr);
        EXPECT_EQ(u->logika, p.logika);
        EXPECT_EQ(u->sql, AppIF->IConst(QLatin1String(p.sql)));
        // Works on a copy without _@MAIN_INDEX and then compares whole maps, so a parameter that
        // is missing, changed or added fails the case.
        TAppMapa parametry = u->parametry;
        parametry.erase(QStringLiteral("_@MAIN_INDEX"));
        EXPECT_EQ(parametry, p.parametry);
        QWidget *strona = lista->pcDetails->findChild<QWidget *>(QLatin1String(p.zakladka));
        ASSERT_NE(strona, nullptr);
        EXPECT_EQ(u->ramka->parentWidget(), strona);
        // The frame has to sit on the page of that name and also be what the tab manager gives for
        // the page's index; the two could drift apart if tabs were reordered.
        EXPECT_EQ(lista->Zakladki->Lista(lista->pcDetails->indexOf(strona)), u->ramka.data());
        EXPECT_EQ(u->ramka->MasterField, QStringLiteral("ID"));
    }
    delete lista;

    // The frames of the first list are still on record, so they are cleared before it can be shown
    // that _@NO_DETAILS creates none.
    utworzone().clear();
    lista = maszyny({{"_@NO_DETAILS", "1"}});
    EXPECT_TRUE(utworzone().empty());
    delete lista;
}

TEST_F(MszLst, PolaDodatkoweZKonfiguracji)
{
    // The names are written before a list is opened, as the captions are taken from the
    // configuration. The second one is NULL to show that an unnamed field gets an empty caption.
    wykonaj(QStringLiteral(
        "UPDATE KONFIGURACJA SET DOD_MSZ_NAZWA_1 = 'Kolor', DOD_MSZ_NAZWA_3 = 'Piętro', DOD_MSZ_NAZWA_2 = NULL"));
    for (const bool zBudynkow : {false, true}) {
        SCOPED_TRACE(zBudynkow ? "buildings" : "objects");
        TxfmLista *lista = zBudynkow ? static_cast<TxfmLista *>(budynki()) : maszyny();
        ASSERT_NE(lista, nullptr);
        const auto tytul = [&](const char *pole) {
            // Columns are addressed by index, so the field's name is first turned into one.
            return lista->tvMain->column(lista->ZnajdzKolumne(QLatin1String(pole))).caption;
        };
        EXPECT_EQ(tytul("DOD_MSZ_1"), QStringLiteral("Kolor"));
        EXPECT_EQ(tytul("DOD_MSZ_2"), QString());
        EXPECT_EQ(tytul("DOD_MSZ_3"), QStringLiteral("Piętro"));
        // The key column is hidden and not offered; the footer counts the rows.
        const vyn::widgets::GridColumnSpec id = lista->tvMain->column(lista->ZnajdzKolumne(QStringLiteral("ID")));
        EXPECT_FALSE(id.visible);
        EXPECT_FALSE(id.customizable);
        delete lista;
    }
}

TEST_F(MszLst, BudynkiOgraniczeniaIZakladki)
{
    struct Przypadek
    {
        const char *opis;
        TAppMapa parametry;
        bool aktywne;
        QStringList kody;
    };
    // The buildings list ignores the objects' parameters. With TRYB_SERWIS and UKRYJ_BUDYNKI it
    // still shows T-BUD, neither the batch building T-BUD-PRT nor an empty list.
    const Przypadek przypadki[] = {
        {"plain", {}, true, {"T-BUD"}},
        {"active cleared", {}, false, {"T-BUD", "T-BUD-WYC"}},
        {"opener's service mode", {{"TRYB_SERWIS", "1"}, {"UKRYJ_BUDYNKI", "1"}}, true, {"T-BUD"}},
    };
    for (const Przypadek &p : przypadki) {
        SCOPED_TRACE(p.opis);
        utworzone().clear();
        TfmMszBudynkiLst *lista = budynki(p.parametry);
        ASSERT_NE(lista, nullptr);
        listyZakladek(lista);
        lista->ckAktywne->setChecked(p.aktywne);
        EXPECT_EQ(kody(lista), p.kody);
        QStringList widoczne = zakladki(lista);
        widoczne.removeAll(QStringLiteral("Załączniki"));
        widoczne.removeAll(QStringLiteral("Zdjęcia"));
        EXPECT_EQ(widoczne,
                  QStringList({"Części", "Pobrane części", "Zgłoszenia", "Zlecenia", "Usługi", "Komponenty",
                               "Czynności", "Koszty rzeczywiste"}));
        // All tabs have been asked for their lists by now, so a frame that is not on record
        // belongs to a tab this list does not have.
        for (const char *nigdy : {"MI_MCW", "MI_LWP", "MI_MSZDMP"})
            EXPECT_EQ(utworzona(nigdy), nullptr) << nigdy;
        EXPECT_NE(utworzona("MI_MPW"), nullptr);
        delete lista;
    }
    utworzone().clear();
    delete budynki({{"_@NO_DETAILS", "1"}});
    EXPECT_TRUE(utworzone().empty());
    prawa(QString());
    delete budynki();
    EXPECT_EQ(utworzona("MI_M2P_USLUGI"), nullptr);
}

TEST_F(MszLst, BudynkiDodajeBudynekINieKlonuje)
{
    // The registry is given the address of a local object, so the real logic is remembered here
    // and has to be back in its place before the test ends.
    TLog *logika = AppIF->Logs.Val(kMsz);
    LogNagrywajaca nagrywajaca;
    AppIF->Logs.InsOvr(kMsz, &nagrywajaca);
    TfmMszBudynkiLst *lista = budynki();
    ASSERT_NE(lista, nullptr);
    EXPECT_TRUE(lista->sbKlonuj->isHidden());
    // Cloning is tried by the direct call and by the menu action, because hiding the button alone
    // would leave both open.
    lista->CloneRecord();
    lista->miKlonujRekord->trigger();
    EXPECT_EQ(nagrywajaca.klonowania, 0);
    lista->AddRecord();
    // These are the two values the edit form's building layout works with: BUDYNKI for the form
    // and RODZAJ 3 for the record.
    EXPECT_EQ(AppLog::vynValue(&nagrywajaca.parametry, QStringLiteral("BUDYNKI")), kJeden);
    EXPECT_EQ(AppLog::vynValue(&nagrywajaca.wartosci, QStringLiteral("RODZAJ")), QStringLiteral("3"));
    delete lista;
    AppIF->Logs.InsOvr(kMsz, logika);
}

TEST_F(MszLst, DrukIImport)
{
    const int wydruk = IDX("PI_MSZPRN");
    const int dialog = IDX("DI_IMPORT_EXCELL");
    struct Druk
    {
        // -1 means that the opener was not called; assigning {} brings this state back between the
        // steps.
        int id = -1, indeks = -1;
        QString tytul;
        TAppMapa parametry;
        bool dodatkowe = true;
    } druk;
    AppIF->Prints.InsOvr(wydruk, [&](int id, int indeks, const QString &tytul, QWidget *, TAppMapa *p, TAppMapa *d) {
        // A null parameter map is recorded as one with the entry "brak", so the later check for an
        // empty map also proves that a map was passed. For the last argument just its presence is
        // noted.
        druk = {id, indeks, tytul, p ? *p : TAppMapa{{"brak", "1"}}, d != nullptr};
        return 1;
    });
    TAppMapa importParametry;
    int importy = 0;
    AppIF->Dialogs.InsOvr(dialog, [&](TAppMapa *w, TAppMapa *p, QWidget *owner) {
        ++importy;
        importParametry = *p;
        EXPECT_TRUE(w->empty());
        EXPECT_EQ(owner, nullptr);
        // The dialog reports -1, and the list is expected to refresh all the same.
        return -1;
    });
    TfmMszLst *lista = maszyny();
    ASSERT_NE(lista, nullptr);
    EXPECT_FALSE(lista->sbDrukuj->isHidden());
    // The print takes the current record, so a row is focused first and its key remembered for the
    // comparison.
    lista->tvMain->setFocusedRow(0);
    const int biezacy = lista->BiezaceId();
    ASSERT_GT(biezacy, 0);
    lista->sbDrukuj->click();
    EXPECT_EQ(druk.id, biezacy);
    EXPECT_EQ(druk.indeks, kMsz);
    EXPECT_EQ(druk.tytul, QStringLiteral("Rejestr obiektu"));
    EXPECT_TRUE(druk.parametry.empty());
    EXPECT_FALSE(druk.dodatkowe);

    const int odswiezenia = lista->RefreshCount;
    lista->sbImport->click();
    EXPECT_EQ(importy, 1);
    EXPECT_EQ(importParametry,
              (TAppMapa{{"_@TITLE", " · IMPORT OBIEKTÓW CMMS · "}, {"_@ALLOW_MAXIMIZE", "1"}, {"TABELA", "MASZYNY"}}));
    EXPECT_EQ(lista->RefreshCount, odswiezenia + 1);

    // Without the print's opener or the import's dialog nothing opens; the missing import is the
    // message of a missing function, and the list still refreshes.
    AppIF->Prints.InsOvr(wydruk, TPrintOpener());
    AppIF->Dialogs.InsOvr(dialog, TDialogOpener());
    druk = {};
    lista->sbDrukuj->click();
    lista->sbImport->click();
    EXPECT_EQ(druk.id, -1);
    EXPECT_EQ(lista->RefreshCount, odswiezenia + 2);
    // Exactly one message for the two clicks: a missing print stays silent, a missing import is
    // reported.
    EXPECT_EQ(komunikaty.texts(), QStringList{kFunkcjaNiedostepna});
    // The message was expected, and TearDown would count it as a failure.
    komunikaty.clear();

    // No current record, no print.
    AppIF->Prints.InsOvr(wydruk, [&](int id, int, const QString &, QWidget *, TAppMapa *, TAppMapa *) {
        druk.id = id;
        return 1;
    });
    // Two restrictions that no object meets together: work centre G-1 belongs to T-MASZ, which is
    // a machine, while the focused node asks for buildings. Withdrawn objects are let in too, so
    // the list is empty for that reason alone.
    wybierzGniazdo(lista, dane().gniazdo1);
    lista->ckAktywne->setChecked(false);
    lista->Drzewo()->treeMain->setFocusedNode(
        wezel(lista->Drzewo(), QStringLiteral("RODZAJE"), QStringLiteral("budynek")));
    lista->Refresh(0);
    ASSERT_EQ(lista->tvMain->rowCount(), 0);
    lista->sbDrukuj->click();
    EXPECT_EQ(druk.id, -1);
    // The opener refers to a local of this test, so it must not stay registered after it.
    AppIF->Prints.InsOvr(wydruk, TPrintOpener());
    delete lista;
}

// The object list's print: the columns the list shows, in its order (over its pages) and none of its
// hidden ones, on landscape pages in the report engine's preview with printing and the export formats.
TEST_F(MszLst, WydrukListyCzytelny)
{
    prawa(QStringLiteral("UPR_MSZ_URZ_DDJ;UPR_QVR_LST"));
    // The static runs the registration once per process, even when the test is repeated.
    static const bool zarejestrowana = [] {
        IF->ActReg(QStringLiteral("PRINT_GRID"), vynNew<TvynPrintingSystemTools>());
        return true;
    }();
    ASSERT_TRUE(zarejestrowana);
    const int dialog = IDX("DI_PRN_GRID");
    // Stands in for the print's options window: fills in the choices and confirms with 1, so the
    // preview opens without waiting for a user.
    AppIF->Dialogs.InsOvr(dialog, [](TAppMapa *w, TAppMapa *, QWidget *) {
        (*w)[QStringLiteral("ROZ")] = QStringLiteral("1");
        (*w)[QStringLiteral("DET")] = QStringLiteral("0");
        (*w)[QStringLiteral("UWAGI")] = QStringLiteral("0");
        return 1;
    });
    TfmMszLst *lista = maszyny();
    ASSERT_NE(lista, nullptr);
    host->show();
    // Pairs of position on screen and caption. Sorting compares the position first and so gives
    // the order in which a reader sees the columns, which can differ from the order of their
    // indexes.
    std::vector<std::pair<int, QString>> widoczne, ukryte;
    for (int c = 0; c < lista->tvMain->columnCount(); ++c) {
        const QString podpis = lista->tvMain->column(c).caption;
        (lista->tvMain->isColumnVisible(c) ? widoczne : ukryte).push_back({lista->tvMain->visualIndex(c), podpis});
    }
    std::sort(widoczne.begin(), widoczne.end());
    ASSERT_GE(widoczne.size(), 3u);

    QStringList strona;
    // Starts as portrait, so that the landscape expected below has to come from the report.
    QPageLayout::Orientation orientacja = QPageLayout::Portrait;
    bool drukuj = false, eksport = false;
    int stron = 0;
    const vyn::test::DialogsRunTheirOwnLoop petla;   // the timer answers the window
    // The timer is set before DrukujGrid, which does not return while the preview is open; the
    // preview's own event loop then runs the lambda. The locals it refers to are still alive, as
    // the call ends only after reject().
    QTimer::singleShot(0, [&] {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (auto *podglad = qobject_cast<TvynPodgladWydruku *>(w); podglad && podglad->isVisible()) {
                orientacja = podglad->raport().orientation;
                stron = podglad->raport().pageCount();
                // Columns that do not fit one page legibly go onto further pages: read them all.
                for (int arkusz = 0; arkusz < stron; ++arkusz)
                    strona << podglad->raport().texts(arkusz);
                drukuj = podglad->akcja(TvynPodgladWydruku::Drukuj);
                eksport = podglad->akcja(TvynPodgladWydruku::Eksport);
                // The picture is taken just on request; the window is brought to a fixed size
                // first, so that runs give comparable pictures.
                if (qEnvironmentVariableIsSet("TARVO_SCREENSHOTS")) {
                    podglad->setWindowState(Qt::WindowNoState);
                    podglad->resize(1400, 900);
                    QTest::qWait(50);
                    podglad->grab().save(QDir(qEnvironmentVariable("TARVO_SCREENSHOTS"))
                                             .filePath(QStringLiteral("wydruk_listy_obiektow.png")));
                }
                // Closes the preview and lets DrukujGrid return; without it the test would hang in
                // the window's loop.
                podglad->reject();
            }
    });
    lista->DrukujGrid();
    AppIF->Dialogs.InsOvr(dialog, TDialogOpener());
    // Empty text means that the timer found no visible preview, and then none of the checks below
    // would mean anything.
    ASSERT_FALSE(strona.isEmpty());
    EXPECT_TRUE(drukuj);
    EXPECT_TRUE(eksport);
    EXPECT_GE(stron, 1);
    EXPECT_EQ(orientacja, QPageLayout::Landscape) << "the object list is wider than a portrait page";
    // The titles as the header shows them: an extra field without a name has none (not its field's name).
    EXPECT_FALSE(strona.contains(QStringLiteral("DOD_MSZ_2")));
    // Starting at -1 lets a first caption at position 0 pass. indexOf also gives -1 for a caption
    // that was not printed, which is never greater than the previous position, so one comparison
    // catches both a missing and a misplaced column.
    qsizetype poprzedni = -1;
    for (const auto &[pozycja, podpis] : widoczne) {
        if (podpis.isEmpty())
            continue;
        const qsizetype i = strona.indexOf(podpis);
        EXPECT_GT(i, poprzedni) << podpis.toStdString() << " in the list's order";
        poprzedni = i;
    }
    for (const auto &[pozycja, podpis] : ukryte) {
        // A hidden column may share its caption with a visible one, whose text is rightly on the
        // page, so such captions are passed over. The capture gives the structured binding a name
        // of its own, as older standards do not let a lambda capture it directly.
        if (!podpis.isEmpty() && std::none_of(widoczne.begin(), widoczne.end(), [&podpis = podpis](const auto &v) {
                return v.second == podpis;
            })) {
            EXPECT_FALSE(strona.contains(podpis)) << podpis.toStdString() << " is hidden";
        }
    }
    delete lista;
}

// Sorted by name with rows left to read, the server orders by the stored upper-case name and the key
// (its indexes give the first block) in the order the grid gives over every row: Polish letters,
// letter case ignored, NULLs first ascending, ties by the key in the sort's direction; the stored
// name follows every insert and rename, and a value written to it is replaced.
TEST_F(MszLst, SortowaniePoNazwieNaSerwerzeJakWKliencie)
{
    const char *const nazwy[] = {"Żuraw",    "zgrzewarka", "Łuparka", "łuparka",  "lutownica", nullptr,
                                 "Ćwiartka", "cięgno",     "czujnik", "Ala",      "ala",       "Ąkarka",
                                 "agregat",  nullptr,      "Śruba",   "suszarka", "Źródło",    "zawór"};
    // Taken from the table, so keys and rows follow when a name is added; the expected order
    // further down has to be extended by hand.
    constexpr int n = int(std::size(nazwy));
    QList<int> klucze;
    for (int i = 0; i < n; ++i)
        klucze << nowyKlucz("G_MSZ_ID");
    // Inserted against key order, so that the table's own order breaks no tie.
    for (int i = 0; i < n; ++i)
        wykonaj(QStringLiteral("INSERT INTO MASZYNY (ID, KOD, NAZWA, RD_NAZWA_SORT, FK_KNT_PRODUCENT, "
                               "FK_MSZ_WLT_CENA_ZAKUPU, FK_MSZ_WLT_WARTOSC) VALUES (%1, 'S-%2', %3, 'X', 1, 1, 1)")
                    .arg(klucze[n - 1 - i])
                    .arg(i, 2, 10, QLatin1Char('0'))
                    .arg(nazwy[i] ? u'\'' + QString::fromUtf8(nazwy[i]) + u'\'' : QStringLiteral("NULL")));
    wykonaj(QStringLiteral("UPDATE MASZYNY SET NAZWA = 'ALA' WHERE KOD = 'S-17'"));   // a third case tie
    // S-01 becomes the third object without a name, next to S-05 and S-13, so the tie among NULLs
    // is also tried on a row that once had one.
    wykonaj(QStringLiteral("UPDATE MASZYNY SET NAZWA = NULL WHERE KOD = 'S-01'"));
    wykonaj(QStringLiteral("UPDATE MASZYNY SET RD_NAZWA_SORT = 'A' WHERE KOD = 'S-02'"));
    // IS DISTINCT FROM treats two NULLs as equal and a NULL against a text as different. With <> a
    // row without a name that kept its 'X' would slip through uncounted.
    EXPECT_EQ(wartosc(QStringLiteral("SELECT COUNT(*) FROM MASZYNY WHERE RD_NAZWA_SORT IS DISTINCT FROM UPPER(NAZWA)"))
                  .toInt(),
              0);

    // The helper gets a way to open the list instead of a list, and the prefix by which it picks
    // this test's rows out of the others.
    const QList<QStringList> porzadki = SortujPoNazwieObaKierunki<TfmMszLst>(
        [this] { return maszyny(); }, QStringLiteral("S-"),
        [this] { vyn::test::saveScreenshot(host.get(), QStringLiteral("mszlst_nazwa_malejaco")); });
    // Removed before the first ASSERT, so the rows are gone even if that one ends the test.
    wykonaj(QStringLiteral("DELETE FROM MASZYNY WHERE KOD STARTING WITH 'S-'"));
    ASSERT_EQ(porzadki.size(), 2);
    // Keys ascend against the codes: the case ties Ala/ala/ALA and Łuparka/łuparka, the NULLs by key.
    EXPECT_EQ(porzadki[0],
              (QStringList{"S-13", "S-05", "S-01", "S-12", "S-17", "S-10", "S-09", "S-11", "S-07", "S-08", "S-06",
                           "S-04", "S-03", "S-02", "S-15", "S-14", "S-16", "S-00"}));
    EXPECT_EQ(porzadki[1], porzadki[0]) << "descending is the exact reverse";
}
