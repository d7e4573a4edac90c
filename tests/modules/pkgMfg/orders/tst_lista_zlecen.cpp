// SPDX-License-Identifier: GPL-3.0-or-later
// The production order list offscreen on the real database: which orders it shows (the issue-choice
// opening, the user's production period, "Tylko niezakończona produkcja"), its columns, rights and
// items tab, the drops of workers and piecework groups (the groups' assignments read back), the
// approval, the raw-material issue's question and answers, the serial-number print menu, and the
// walk from the menu's list window through "Edytuj" to the saved row; the planning list of one product
// group with its products panel.

#include "MfgTestSupport.h"

#include "AppIFZastepca.h"
#include "GridControl.h"
#include "GridTableView.h"
#include "MessageRecorder.h"
#include "ModalDriver.h"
#include "ZlecenieTestSupport.h"
#include "uAppLog.h"
#include "uDocSloty.h"
#include "uLog.h"
#include "uMfgSloty.h"
#include "uOczekujaceSloty.h"
#include "uvynInterface.h"
#include "uvynParametry.h"
#include "uvynRefreshData.h"
#include "uvynZakladki.h"
#include "uxfmListaZalezna.h"
#include "uvynOtwieracze.h"
#include "uxfrLista.h"
#include "ufmDpzPrdLst.h"
#include "ufmZprLst.h"
#include "ufmZprPz2_Lst.h"
#include "ufrZprEdc.h"

#include <QCheckBox>
#include <QDate>
#include <QDropEvent>
#include <QTableView>
#include <QMenu>
#include <QSplitter>
#include <QToolButton>
#include <cstdlib>
#include <deque>
#include <memory>
#include <tuple>
#include <utility>
#include <vector>
#include <gtest/gtest.h>

namespace {

using namespace mfg_test;

constexpr int kZpr = IDX("MI_ZPR");

// Orders of one test, their codes "<tag>-S<status>" (today) and "<tag>-OLD" (2020, at 1).
struct Zlecenia
{
    // Inserts five rows and removes none, so each test passes a tag of its own and reads back by
    // that tag. With tag ZPL-W the codes are ZPL-W-S0 to ZPL-W-S3 and ZPL-W-OLD.
    explicit Zlecenia(const QString &t) : tag(t)
    {
        // The loop counter is both the array index and the status, which is why the tests can
        // write z.id[2] for the order at 2 and compare z.id[s] with an expectation for status s.
        for (int s = 0; s <= 3; ++s) {
            id[s] = zlecenie(QStringLiteral("%1-S%2").arg(tag).arg(s), s);
            // The insert in zlecenie() names no issue date, so it is set here. The 30-day case
            // needs these four inside its window.
            wykonaj(QStringLiteral("UPDATE ZLECENIE_PRODUKCYJNE SET DATA_WYSTAWIENIA = CURRENT_DATE WHERE ID = %1")
                        .arg(id[s]));
        }
        // Kept at status 1 so that neither the unfinished filter nor the issue choice hides it.
        // When this order is missing from a list, the date filter is the cause.
        stare = zlecenie(tag + QStringLiteral("-OLD"), 1);
        wykonaj(
            QStringLiteral("UPDATE ZLECENIE_PRODUKCYJNE SET DATA_WYSTAWIENIA = '2020-01-15' WHERE ID = %1").arg(stare));
    }
    QString tag;
    int id[4] = {};
    int stare = 0;
};

// The list made as the main window makes it, refreshed.
std::unique_ptr<TfmZprLst> lista(TAppMapa params, QWidget &host)
{
    // A frame keeps its opener's map: each one lives to the program's end.
    static std::deque<TAppMapa> mapy;
    // A deque keeps the addresses of its elements when more are pushed at the end, so the pointers
    // held by frames made earlier stay valid. A vector could move its maps on growth and leave
    // those frames with dangling pointers.
    mapy.push_back(std::move(params));
    // The registry returns an opener, which is called at once with the order index, the stored map
    // and the host. If the frame made is of another class the cast gives null, the refresh is
    // skipped and null is returned, so callers assert on the result before using it.
    std::unique_ptr<TfmZprLst> l(
        qobject_cast<TfmZprLst *>(AppIF->ListFrames.Val(kZpr)(kZpr, kZpr, &mapy.back(), &host)));
    if (l)
        l->Refresh(0);
    return l;
}

// The codes of the rows of this test's orders, sorted.
QStringList kody(const TfmZprLst &l, const QString &tag)
{
    // The database also holds orders of other tests, so rows are filtered by tag and the tag is
    // cut off: "ZPL-W-S1" becomes "S1". The dash belongs to the comparison, otherwise the tag
    // ZPL-P would also take "ZPL-PP-S0". Sorting makes the result independent of the grid's own
    // order, with "OLD" before "S0".
    QStringList k;
    for (int r = 0; r < l.tvMain->rowCount(); ++r) {
        const QString kod = l.tvMain->value(r, QStringLiteral("tvMainKOD")).toString();
        if (kod.startsWith(tag + u'-'))
            k << kod.mid(tag.size() + 1);
    }
    k.sort();
    return k;
}

bool naWierszu(TfmZprLst &l, int id)
{
    // Row numbers change with each refresh or filter, so the row is looked up by key every time.
    // After focusing it the list's own current key is compared too, which shows that the list
    // followed the grid. False also covers an order that is filtered out.
    for (int r = 0; r < l.tvMain->rowCount(); ++r)
        if (l.tvMain->value(r, QStringLiteral("tvMainID")).toInt() == id) {
            l.tvMain->setFocusedRow(r);
            return l.BiezaceId() == id;
        }
    return false;
}

// The logged-in user's production period (PRZEDZIALY_CZASOWE.ID); the user's row made when missing.
bool naWierszuListy(TxfmListaBazowa &l, int id)
{
    // The same walk as naWierszu, but over the base list type, so that the planning frame can be
    // passed as well.
    for (int r = 0; r < l.tvMain->rowCount(); ++r)
        if (l.tvMain->value(r, QStringLiteral("tvMainID")).toInt() == id) {
            l.tvMain->setFocusedRow(r);
            return l.BiezaceId() == id;
        }
    return false;
}

void okresUzytkownika(int przedzial)
{
    // The key comes from the logged-in user's map, so the row written is the one belonging to
    // whoever the test application logged in.
    const QString uzytkownik = AppLog::vynValue(&AppData->Uzytkownik(), QStringLiteral("ID"));
    // MATCHING (ID) makes the call repeatable: the first one may insert the row, later ones
    // overwrite it. Both %1 markers are filled by the first arg(), so user 5 gets the code
    // UZT-ZPL-5. The period has to be written before a list is made for a test to see its effect.
    wykonaj(QStringLiteral("UPDATE OR INSERT INTO UZYTKOWNICY (ID, KOD, FK_PCZ_PRODUKCYJNY) VALUES (%1, 'UZT-ZPL-%1', "
                           "%2) MATCHING (ID)")
                .arg(uzytkownik)
                .arg(przedzial));
}

// Gives every test the same start: full rights, period 1, warehouse 1 and an empty host widget.
// Frames are locals of the test bodies, so they are destroyed before the host they were opened on,
// which a frame held beyond the test body would not be.
class ListaZlecen : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { aplikacja(); }
    void SetUp() override
    {
        // Set again before each test because the rights and the warehouse live in the shared
        // application object. The column test, for one, ends with the planning right taken away.
        prawa(QStringLiteral("UPR_PRD_ZPR,UPR_SPR_CSP_IMD,UPR_PRD_ZPR_PLN"));
        okresUzytkownika(1);   // "Bez ograniczeń"
        AppData->Magazyn()[QStringLiteral("ID")] = QStringLiteral("1");
        host.resize(1100, 600);
    }
    void TearDown() override
    {
        // The period is a database row and would outlast the test. TearDown also runs after an
        // ASSERT has left the body early, so a case stopped at period 16 does not narrow the lists
        // of the tests after it.
        okresUzytkownika(1);
        EXPECT_EQ(nieoczekiwane.count(), 0) << nieoczekiwane.texts().join(u'\n').toStdString();
    }
    MessageRecorder nieoczekiwane{MessageRecorder::Expecting};   // any message a case does not record itself
    QWidget host;
};

TEST_F(ListaZlecen, KtoreZleceniaPokazuje)
{
    const Zlecenia z(QStringLiteral("ZPL-W"));
    // Each row changes the opening map, the period or the tick box and names the codes that must
    // remain. Period 16 drops OLD, issued in 2020. The issue choice is run unticked and still
    // loses S0 and S3, so that restriction comes from the opening map and not from the box.
    const struct
    {
        const char *przypadek;
        TAppMapa otwarcie;
        int przedzial;        // the user's production period (PRZEDZIALY_CZASOWE.ID)
        bool niezakonczone;   // "Tylko niezakończona produkcja"
        QStringList widoczne;
        bool wydaj;   // "Wydaj surowce" shown
    } przypadki[] = {
        {"period 0: every date, unfinished only", {}, 1, true, {"OLD", "S0", "S1", "S2"}, true},
        {"unticked: finished ones back", {}, 1, false, {"OLD", "S0", "S1", "S2", "S3"}, true},
        {"the last 30 days: only today's", {}, 16, true, {"S0", "S1", "S2"}, true},
        {"chosen for an issue: at 1 and 2, no issue button",
         {{QStringLiteral("WYBOR_WYDANIE"), QStringLiteral("1")}},
         1,
         false,
         {"OLD", "S1", "S2"},
         false},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.przypadek);
        // Written before the frame is made, since lista() already loads the rows.
        okresUzytkownika(p.przedzial);
        auto l = lista(p.otwarcie, host);
        ASSERT_NE(l, nullptr);
        EXPECT_TRUE(l->ckNiezakonczone->isChecked()) << "ticked when the list opens";
        // Qt sends no toggle signal when the state stays the same. For the ticked cases the rows
        // are therefore those loaded by lista(), while for the unticked ones they come from the
        // refresh that the change starts.
        l->ckNiezakonczone->setChecked(p.niezakonczone);   // a change refreshes
        EXPECT_EQ(kody(*l, z.tag), p.widoczne);
        // The host is never shown here, so isVisible() would be false for every button. isHidden()
        // tells whether the button itself was hidden explicitly.
        EXPECT_EQ(!l->sbWydaj->isHidden(), p.wydaj);
    }
}

TEST_F(ListaZlecen, KolumnyPrawaIZakladkaPozycji)
{
    const Zlecenia z(QStringLiteral("ZPL-K"));
    const struct
    {
        const char *przypadek;
        const char *prawa;
        bool wartosc;        // the sales-value column shown
        int logikaPozycji;   // the items tab's logic index
    } przypadki[] = {
        {"every right", "UPR_PRD_ZPR,UPR_SPR_CSP_IMD,UPR_PRD_ZPR_PLN", true, IDX("MI_ZPRPZ")},
        {"without the sales-value right", "UPR_PRD_ZPR,UPR_PRD_ZPR_PLN", false, IDX("MI_ZPRPZ")},
        {"without the planning right", "UPR_PRD_ZPR,UPR_SPR_CSP_IMD", true, -1},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.przypadek);
        // Rights are replaced before the frame is built, and each case builds a new one, so no
        // column or tab is carried over from the previous set of rights.
        prawa(QLatin1String(p.prawa));
        auto l = lista({}, host);
        ASSERT_NE(l, nullptr);
        const std::pair<const char *, bool> kolumny[] = {{"ID", false},
                                                         {"KOD", true},
                                                         {"SERIA", false},
                                                         {"NUMER_WEWNETRZNY", false},
                                                         {"DATA_WYSTAWIENIA", true},
                                                         {"STATUS", true},
                                                         {"DATA_ROZPOCZECIA", true},
                                                         {"DATA_ZAKONCZENIA", true},
                                                         {"TYDZIEN_PRODUKCYJNY", true},
                                                         {"PRIORYTET", true},
                                                         {"WARTOSC_SPRZEDAZY_NETTO", p.wartosc},
                                                         {"UWAGI", true}};
        // Starting at -1 and asking for a strictly greater index at each step checks the order of
        // the columns as well as their presence. A negative index, or a column placed before its
        // predecessor, stops the test.
        int poprzednia = -1;
        for (const auto &[pole, widoczna] : kolumny) {
            const int k = l->ZnajdzKolumne(QLatin1String(pole));
            ASSERT_GT(k, poprzednia) << pole << " in its place";
            poprzednia = k;
            EXPECT_EQ(l->tvMain->isColumnVisible(k), widoczna) << pole;
        }
        for (QToolButton *b : {l->sbDodaj, l->sbKlonuj})
            EXPECT_TRUE(b->isHidden()) << b->objectName().toStdString();
        for (QToolButton *b : {l->sbEdytuj, l->sbUsun, l->sbZatwierdz, l->sbTransport, l->sbNumerySeryjne, l->sbWydaj})
            EXPECT_FALSE(b->isHidden()) << b->objectName().toStdString();
        ASSERT_TRUE(naWierszu(*l, z.id[1]));
        ASSERT_NE(l->Zakladki, nullptr);
        TxfmListaZalezna *pozycje = l->Zakladki->Lista(0);
        ASSERT_NE(pozycje, nullptr);
        EXPECT_NE(qobject_cast<TfmZprPz2_Lst *>(pozycje), nullptr) << "the order's own items list";
        // Without the planning right the tab and its list class remain, but its logic index
        // becomes -1. The link to the order through FK_ZPR is expected in all three cases.
        EXPECT_EQ(pozycje->LogicIndex, p.logikaPozycji);
        EXPECT_EQ(AppLog::vynValue(pozycje->Params, QStringLiteral("_@FK_FIELD")), QStringLiteral("FK_ZPR"));
        // p is a reference into the array, so comparing addresses identifies the first case and
        // the picture is taken once, with every column shown.
        if (&p == &przypadki[0])
            zrzut(&host, "mfg_lista_zlecen");
    }
}

// A stage of its own order item (work centre type and operation of their own), unfinished.
int etap(int pozycja, int lp)
{
    // The rows are made from the parent down, because each insert needs the key of the one before:
    // centre type, operation, then stage. Every call makes new parents, so two stages of one item
    // share neither. The last marker is used twice, so lp 1 gives LP 1 and the code E1.
    const int tgn = liczba(QStringLiteral("SELECT NEXT VALUE FOR G_TGN_ID FROM RDB$DATABASE"));
    wykonaj(QStringLiteral("INSERT INTO TYPY_GNIAZD (ID, FK_GPC, KOD) VALUES (%1, 1, 'TGN-ZPL-%1')").arg(tgn));
    const int otc = liczba(QStringLiteral("SELECT NEXT VALUE FOR G_OTC_ID FROM RDB$DATABASE"));
    wykonaj(QStringLiteral("INSERT INTO OPERACJA_TECHNOLOGICZNA (ID, FK_TGN, KOD) VALUES (%1, %2, 'OTC-ZPL-%1')")
                .arg(otc)
                .arg(tgn));
    const int id = liczba(QStringLiteral("SELECT NEXT VALUE FOR G_EPR_ID FROM RDB$DATABASE"));
    wykonaj(QStringLiteral("INSERT INTO ETAPY_PRODUKCJI (ID, FK_ZPRPZ, FK_OTC, LP, KOD) VALUES (%1, %2, %3, %4, 'E%4')")
                .arg(id)
                .arg(pozycja)
                .arg(otc)
                .arg(lp));
    return id;
}

// A piecework group of one new active worker; the group's key and the worker's.
std::pair<int, int> grupaAkordowa(const QString &kod)
{
    // Worker and group are independent rows, and the third insert makes the worker a member. The
    // group's code is reused for the worker, so AGR-ZPL-1 gets PRC-AGR-ZPL-1. In the returned pair
    // first is the group and second the worker.
    const int prc = liczba(QStringLiteral("SELECT NEXT VALUE FOR G_PRC_ID FROM RDB$DATABASE"));
    wykonaj(QStringLiteral("INSERT INTO PRACOWNICY (ID, KOD) VALUES (%1, 'PRC-%2')").arg(prc).arg(kod));
    const int agr = liczba(QStringLiteral("SELECT NEXT VALUE FOR G_AGR_ID FROM RDB$DATABASE"));
    wykonaj(QStringLiteral("INSERT INTO AKORDY_GRUPY (ID, KOD) VALUES (%1, '%2')").arg(agr).arg(kod));
    wykonaj(QStringLiteral("INSERT INTO AKORDY_PRACOWNICY (ID, FK_APR_AGR, FK_APR_PRC) VALUES (NEXT VALUE FOR "
                           "G_APR_ID, %1, %2)")
                .arg(agr)
                .arg(prc));
    return {agr, prc};
}

TEST_F(ListaZlecen, UpuszczeniePracownikowIGrupAkordowych)
{
    const Zlecenia z(QStringLiteral("ZPL-D"));
    const int poz = pozycja(numerSeryjny(QStringLiteral("NSR-ZPL-D")), QString::number(z.id[1]), QStringLiteral("1"));
    // Two stages on one item let the final check tell an assignment to the whole order from one
    // that reached a single stage.
    const int e1 = etap(poz, 1), e2 = etap(poz, 2);
    std::vector<std::pair<int, int>> grupy;
    for (const char *kod : {"AGR-ZPL-1", "AGR-ZPL-2", "AGR-ZPL-3"})
        grupy.push_back(grupaAkordowa(QLatin1String(kod)));
    const QString kluczeGrup = QStringLiteral("%1,%2,%3").arg(grupy[0].first).arg(grupy[1].first).arg(grupy[2].first);

    std::vector<TvynParametry> wywolania;
    // Kept so that the registry can be put back at the end. An empty function means that nothing
    // was registered under this name, and then the entry is deleted instead.
    const TvynFunkcja stara = IF->Funkcje.Val(QStringLiteral("Ppr_Przydziel"));
    // Records each call and reports success without assigning anything, which is why the worker
    // drops leave the assignment table empty. The parameters are copied, as the pointer belongs to
    // the caller.
    IF->Funkcje.InsOvr(QStringLiteral("Ppr_Przydziel"), [&](TvynParametry *par) {
        wywolania.push_back(*par);
        return QVariant(1);
    });
    const TAppMapa przydzielanie{{QStringLiteral("_@DRAGDROPID"), QStringLiteral("DRAG_PRZYDZIELENIE_ZPR")}};
    // Acceptance depends on the source and on how the list was opened, not on the keys. Workers
    // are refused on a plain list and accepted on the assignment list. Text that is no list of
    // numbers is still accepted as a drop, yet it leads to no call and no assignment.
    const struct
    {
        const char *przypadek;
        TAppMapa otwarcie;
        const char *zrodlo;
        QString klucze;
        bool przyjmuje;
        int funkcja;   // calls of "Ppr_Przydziel"
    } przypadki[] = {
        {"workers on a plain list", {}, "DRAG_PRZYDZIELENIE_PRC", QStringLiteral("5,6"), false, 0},
        {"another source", przydzielanie, "DRAG_PRZYDZIELENIE_MSZ", QStringLiteral("5"), false, 0},
        {"workers", przydzielanie, "DRAG_PRZYDZIELENIE_PRC", QStringLiteral("5,6"), true, 1},
        {"keys that are no numbers", przydzielanie, "DRAG_PRZYDZIELENIE_PRC", QStringLiteral("1) OR (1=1"), true, 0},
        {"groups that are no numbers", przydzielanie, "DRAG_PRZYDZIELENIE_AGR", QStringLiteral("1) OR (1=1"), true, 0},
    };
    const QString cel = QStringLiteral("DRAG_PRZYDZIELENIE_ZPR");
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.przypadek);
        wywolania.clear();
        auto l = lista(p.otwarcie, host);
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->DropAccepted(QLatin1String(p.zrodlo), l->DragDropId), p.przyjmuje);
        // Called even where DropAccepted said no, so OnDrop has to turn down a wrong source or a
        // plain list by itself.
        l->OnDrop(QLatin1String(p.zrodlo), p.klucze, QString::number(z.id[1]));
        ASSERT_EQ(int(wywolania.size()), p.funkcja);
        if (p.funkcja) {
            EXPECT_EQ(wywolania[0].Val(QStringLiteral("PRC_ID_LIST")).toString(), p.klucze);
            EXPECT_EQ(wywolania[0].Val(QStringLiteral("ZPR_ID_LIST")).toString(), QString::number(z.id[1]));
            EXPECT_EQ(l->BiezaceId(), z.id[1]) << "the list positioned on the order";
        }
    }
    // Counted after all five cases: the worker drop ended in the recorder, and the groups with
    // unusable keys must have written nothing.
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM PRZYDZIAL_PRACOWNIKOW WHERE FK_PPR_ZPR = %1").arg(z.id[1])),
              0);
    // Three groups dropped by a user without the production right: refused with the rights message,
    // nothing assigned; then by one with it: each group's member on both stages, the rows carrying
    // their group.
    auto l = lista(przydzielanie, host);
    ASSERT_NE(l, nullptr);
    // This local string hides the helper prawa() for the rest of the test, so the rights are
    // exchanged directly in the user's map. They are put back right after the refused drop,
    // because the next drop of the same groups has to succeed.
    const QString prawa = AppData->Uzytkownik()[QStringLiteral("UPRAWNIENIA")];
    AppData->Uzytkownik()[QStringLiteral("UPRAWNIENIA")] = QStringLiteral("UPR_PRC_EPR");
    MessageRecorder odmowa{MessageRecorder::Expecting};
    l->OnDrop(QStringLiteral("DRAG_PRZYDZIELENIE_AGR"), kluczeGrup, QString::number(z.id[1]));
    AppData->Uzytkownik()[QStringLiteral("UPRAWNIENIA")] = prawa;
    EXPECT_EQ(odmowa.texts(),
              QStringList{QStringLiteral("Nie masz odpowiednich uprawnień do wykonania tej operacji.")});
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM PRZYDZIAL_PRACOWNIKOW WHERE FK_PPR_ZPR = %1").arg(z.id[1])),
              0);
    EXPECT_TRUE(l->DropAccepted(QStringLiteral("DRAG_PRZYDZIELENIE_AGR"), cel));
    l->OnDrop(QStringLiteral("DRAG_PRZYDZIELENIE_AGR"), kluczeGrup, QString::number(z.id[1]));
    EXPECT_EQ(l->BiezaceId(), z.id[1]);
    // The inner select sorts by stage before LIST joins the rows. With stages 41 and 42 each
    // group's worker must give "41:1,42:1", so a missing stage, a double row or another origin
    // value changes the text. Filtering by worker and group together also proves that each row
    // carries its own group.
    for (const auto &[agr, prc] : grupy)
        EXPECT_EQ(wartosc(QStringLiteral("SELECT LIST(FK_PPR_EPR || ':' || POCHODZENIE_PRZYDZIALU, ',') FROM (SELECT "
                                         "FK_PPR_EPR, POCHODZENIE_PRZYDZIALU FROM PRZYDZIAL_PRACOWNIKOW WHERE "
                                         "FK_PPR_PRC = %1 AND FK_PPR_AGR = %2 ORDER BY FK_PPR_EPR)")
                              .arg(prc)
                              .arg(agr))
                      .toString(),
                  QStringLiteral("%1:1,%2:1").arg(e1).arg(e2));
    // The buttons that change an order are hidden on the assignment board's list.
    for (QToolButton *b : {l->sbDodaj, l->sbEdytuj, l->sbKlonuj, l->sbUsun, l->sbZatwierdz, l->sbTransport})
        EXPECT_TRUE(b->isHidden()) << b->objectName().toStdString();
    // The registry outlives the test, while the recorder writes to a local vector by reference.
    // The entry must therefore be replaced or deleted before the vector goes out of scope.
    if (stara)
        IF->Funkcje.InsOvr(QStringLiteral("Ppr_Przydziel"), stara);
    else
        IF->Funkcje.Del(QStringLiteral("Ppr_Przydziel"));
}

TEST_F(ListaZlecen, WydanieSurowcowPytaIMowiIleDokumentow)
{
    const Zlecenia z(QStringLiteral("ZPL-R"));
    LogikaZapis dokumenty(IDX("MI_DEW"), sloty::dew::kWydajSurowceZpr);
    Zastepca<decltype(AppIF->Logs), TLog *> zastepca(AppIF->Logs, IDX("MI_DEW"), &dokumenty);
    // wynik is what the document logic answers, and the list turns it into a message: 2 gives the
    // count, 0 the explanation that nothing could be issued, -1 nothing further. In the first case
    // the answer 2 is never asked for, since the user said no.
    const struct
    {
        const char *przypadek;
        vyn::rtl::MessageAnswer odpowiedz;
        int wynik;
        QStringList komunikaty;   // after the question
    } przypadki[] = {
        {"answered no", vyn::rtl::MessageAnswer::No, 2, {}},
        {"two documents", vyn::rtl::MessageAnswer::Yes, 2, {QStringLiteral(" Utworzono 2 dokumenty. ")}},
        {"none",
         vyn::rtl::MessageAnswer::Yes,
         0,
         {QStringLiteral(" Nie można utworzyć żadnego dokumentu! Brak surowców w magazynach składowania lub wszystkie "
                         "surowce dla wybranych produktów zostały już wydane ")}},
        {"a refusal shown by the logic", vyn::rtl::MessageAnswer::Yes, -1, {}},
    };
    auto l = lista({}, host);
    ASSERT_NE(l, nullptr);
    ASSERT_TRUE(naWierszu(*l, z.id[2]));
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.przypadek);
        dokumenty.wywolania.clear();
        dokumenty.wynik = p.wynik;
        MessageRecorder komunikaty{MessageRecorder::Expecting};
        // The answer is laid down before the click, because the question is asked and answered
        // while click() is still running.
        komunikaty.expect(QStringLiteral("Czy wydać surowce dla wybranych zleceń produkcyjnych?"), p.odpowiedz);
        l->sbWydaj->click();
        // An ASSERT, because front() on an empty list is not allowed. The question is then
        // compared apart from whatever followed it, which mid(1) returns.
        ASSERT_GE(komunikaty.count(), 1);
        EXPECT_EQ(komunikaty.texts().front(), QStringLiteral("Czy wydać surowce dla wybranych zleceń produkcyjnych?"));
        EXPECT_EQ(komunikaty.texts().mid(1), p.komunikaty);
        if (p.odpowiedz == vyn::rtl::MessageAnswer::No) {
            EXPECT_TRUE(dokumenty.wywolania.empty());
            continue;
        }
        ASSERT_EQ(dokumenty.wywolania.size(), 1u);
        // The orders travel as a list of keys in ID_ZPR_LST and the record argument stays 0. With
        // one focused row the list is just that order's key.
        EXPECT_EQ(dokumenty.wywolania[0].second, 0);
        EXPECT_EQ(dokumenty.wywolania[0].first.at(QStringLiteral("ID_ZPR_LST")), QString::number(z.id[2]));
    }
}

TEST_F(ListaZlecen, ZatwierdzenieOdswiezaWierszINrSeryjneWgSzablonow)
{
    const Zlecenia z(QStringLiteral("ZPL-A"));
    auto l = lista({}, host);
    ASSERT_NE(l, nullptr);
    ASSERT_TRUE(naWierszu(*l, z.id[1]));
    // The order changed elsewhere: "Zatwierdź" refreshes its row whatever the approval answered.
    wykonaj(QStringLiteral("UPDATE ZLECENIE_PRODUKCYJNE SET UWAGI = 'po zatwierdzeniu' WHERE ID = %1").arg(z.id[1]));
    l->sbZatwierdz->click();   // the default configuration asks no confirmation
    // The row is looked up again, since a refresh may have moved it, and the remark is then read
    // from the focused row.
    ASSERT_TRUE(naWierszu(*l, z.id[1]));
    EXPECT_EQ(l->tvMain->value(l->tvMain->focusedRow(), QStringLiteral("tvMainUWAGI")).toString(),
              QStringLiteral("po zatwierdzeniu"));

    // "Nr seryjne": no active template of group 10 prints with 0, one with it, several are listed.
    std::vector<TAppMapa> wydruki;
    // Stands in for the label print and keeps a copy of the parameters of each call. The order's
    // key is checked inside, so every print in this test must be for the order at 1.
    Zastepca<decltype(AppIF->Prints), TPrintOpener> druk(
        AppIF->Prints, IDX("PI_NSR"), [&](int id, int, const QString &, QWidget *, TAppMapa *params, TAppMapa *) {
            EXPECT_EQ(id, z.id[1]);
            wydruki.push_back(params ? *params : TAppMapa());
            return 1;
        });
    // Turns the existing templates off, so the three steps below start from exactly none and add
    // one at a time. Its destructor deletes the two templates made here and turns the earlier ones
    // on again.
    const BezSzablonowEtykiet bezSzablonow;
    // Returns what was printed since the last call as "template|link field" and empties the
    // record, so each step sees its own prints.
    const auto wydrukowane = [&]() {
        QStringList w;
        for (const TAppMapa &p : wydruki)
            w << p.at(QStringLiteral("_@WSC_ID")) + u'|' + p.at(QStringLiteral("_@FK_FIELD"));
        wydruki.clear();
        return w;
    };
    l->sbNumerySeryjne->click();
    EXPECT_EQ(wydrukowane(), QStringList{QStringLiteral("0|FK_ZPR")});
    const int jeden = szablonEtykiety("NSR-ZPL-B");
    l->sbNumerySeryjne->click();
    EXPECT_EQ(wydrukowane(), QStringList{QStringLiteral("%1|FK_ZPR").arg(jeden)});
    // Made second but with the code that sorts first. A menu ordered by key lists B then A, one
    // ordered by code would list A then B, so the check below can tell the two apart.
    const int drugi = szablonEtykiety("NSR-ZPL-A");
    l->sbNumerySeryjne->click();
    EXPECT_TRUE(wydrukowane().isEmpty()) << "several: the menu is offered";
    QStringList pozycje;
    for (QAction *a : l->pmNsr->actions())
        pozycje << a->text();
    // The menu is closed before its action is triggered from code. The last action is the second
    // template, so the print must carry that key.
    l->pmNsr->close();
    EXPECT_EQ(pozycje, (QStringList{QStringLiteral("NSR-ZPL-B"), QStringLiteral("NSR-ZPL-A")})) << "by their keys";
    l->pmNsr->actions().back()->trigger();
    EXPECT_EQ(wydrukowane(), QStringList{QStringLiteral("%1|FK_ZPR").arg(drugi)});
    wykonaj(QStringLiteral("UPDATE WYDRUKI_SCHEMATY SET NIEAKTYWNY = 1 WHERE ID IN (%1, %2)").arg(jeden).arg(drugi));
}

// From the menu's list window: the order found, "Edytuj" opens its header form, the changed priority
// and own number are saved and read back; unticking the filter shows the finished order too.
TEST_F(ListaZlecen, SpacerZOknaListyPrzezEdycje)
{
    const Zlecenia z(QStringLiteral("ZPL-S"));
    MessageRecorder komunikaty{MessageRecorder::Expecting};
    ModalDriver kierowca;
    QStringList okna, widoczne;
    // The steps are queued here and run later, while the modal windows are open: list, edit form,
    // then the list again. An ASSERT inside a step leaves that step and not the whole test, which
    // is why the checks after the walk are made separately.
    kierowca
        .then([&](QWidget *w) {
            okna << QString::fromLatin1(w->metaObject()->className());
            auto *l = qobject_cast<TfmZprLst *>(qobject_cast<TxfrLista *>(w)->RamkaAktywna);
            ASSERT_NE(l, nullptr);
            ASSERT_TRUE(naWierszu(*l, z.id[1]));
            zrzut(w, "mfg_lista_zlecen_okno");
        })
        .press(QStringLiteral("sbEdytuj"))
        .then([&](QWidget *w) {
            okna << QString::fromLatin1(w->metaObject()->className());
            auto *f = qobject_cast<TfrZprEdc *>(w);
            ASSERT_NE(f, nullptr);
            EXPECT_FALSE(f->cbFk_Gpr->isEnabled());
            f->edPriorytet->setValue(QStringLiteral("4"));
            f->edNumer_Wewnetrzny->setValue(QStringLiteral("WL-ZPL-S"));
        })
        .press(QStringLiteral("btZatwierdz"))
        .then([&](QWidget *w) {
            auto *okno = qobject_cast<TxfrLista *>(w);
            // If the save was refused the form would still be on top, the cast would give null,
            // and the recorded messages tell why.
            ASSERT_NE(okno, nullptr) << "the form closed: " << komunikaty.texts().join(u'\n').toStdString();
            auto *l = qobject_cast<TfmZprLst *>(okno->RamkaAktywna);
            ASSERT_NE(l, nullptr);
            l->ckNiezakonczone->setChecked(false);
            widoczne = kody(*l, z.tag);
        })
        .press(QStringLiteral("btAnuluj"));
    TAppMapa params;
    // Does not return until the last step presses btAnuluj, so the script has to be complete
    // before this call. pending() at 0 then shows that no step was left waiting.
    AppIF->fmLista(kZpr, true, kZpr, kZpr, &params, nullptr);
    EXPECT_EQ(kierowca.pending(), 0);
    EXPECT_EQ(okna, (QStringList{"TxfrLista", "TfrZprEdc"}));
    // In SQL a NULL operand makes the whole joined text NULL. COALESCE turns a missing priority
    // into -1, so a failed save shows as a readable value instead of an empty result.
    EXPECT_EQ(wartosc(QStringLiteral("SELECT COALESCE(PRIORYTET, -1) || '|' || NUMER_WEWNETRZNY || '|' || STATUS FROM "
                                     "ZLECENIE_PRODUKCYJNE WHERE ID = %1")
                          .arg(z.id[1]))
                  .toString(),
              QStringLiteral("4|WL-ZPL-S|1"));
    EXPECT_EQ(widoczne, (QStringList{"OLD", "S0", "S1", "S2", "S3"}));
    EXPECT_EQ(komunikaty.count(), 0) << komunikaty.texts().join(u'\n').toStdString();
}

}   // namespace

namespace {

// The planning list of one group as the production menu opens it: the orders of that group at 0 to 2
// only, PRIORYTET right after STATUS, no filter box, adding an order of the group header only, the
// products list beside the orders, and products taken only from that list onto orders at 0 or 1.
TEST_F(ListaZlecen, PlanowanieJednejGrupy)
{
    const Zlecenia z(QStringLiteral("ZPL-P"));
    const int g = grupaPlanowania(QStringLiteral("GPR-ZPL-P"));
    // S2 is left in another group on purpose. The planning list must then lose S2 by its group and
    // S3 by its status, leaving OLD, S0 and S1. The dash at the end of the prefix keeps the ZPL-PP
    // orders of the other planning test out of the update.
    wykonaj(QStringLiteral("UPDATE ZLECENIE_PRODUKCYJNE SET FK_GPR = %1 WHERE KOD STARTING WITH 'ZPL-P-' AND KOD <> "
                           "'ZPL-P-S2'")
                .arg(g));
    // A product of the group on the order at 0: back to plan once that order is deleted.
    const int naUsuwanym = doPlanowania(QStringLiteral("NSR-ZPL-P"), produktGrupy(QStringLiteral("PRD-ZPL-P"), g));
    // doPlanowania() leaves the item unattached. Attaching it to the order at 0 hides the product
    // from the list to plan, until that order is deleted near the end of the test.
    wykonaj(QStringLiteral("UPDATE ZLECENIE_PRODUKCYJNE_POZYCJE SET FK_ZPR = %1 WHERE FK_NSR = %2")
                .arg(z.id[0])
                .arg(naUsuwanym));
    // Records the calls for attaching products and for approval under the order index. The rest of
    // the test relies on its call list starting empty and on wynik deciding whether an approval
    // succeeded.
    LogikaZapis logika(kZpr, {sloty::zpr::kDodajListeZsz, sloty::zpr::kZatwierdzDokument});
    Zastepca<decltype(AppIF->Logs), TLog *> zastepca(AppIF->Logs, kZpr, &logika);
    FormaZapis forma(kZpr);
    static std::deque<TAppMapa> mapy;
    mapy.push_back({{QStringLiteral("FK_GPR"), QString::number(g)}});
    // The frame is registered under MI_ZPR2 but opened with the order index, so it works with the
    // order logic and the edit form replaced above.
    std::unique_ptr<TfmZpr2Lst> l(
        qobject_cast<TfmZpr2Lst *>(AppIF->ListFrames.Val(IDX("MI_ZPR2"))(kZpr, kZpr, &mapy.back(), &host)));
    ASSERT_NE(l, nullptr);
    l->Refresh(0);
    QStringList k;
    for (int r = 0; r < l->tvMain->rowCount(); ++r)
        k << l->tvMain->value(r, QStringLiteral("tvMainKOD")).toString();
    k.sort();
    EXPECT_EQ(k, (QStringList{"ZPL-P-OLD", "ZPL-P-S0", "ZPL-P-S1"})) << "the group's unfinished orders only";
    // Compared by visual position, because a column moved in the header keeps its logical index.
    EXPECT_EQ(l->tvMain->visualIndex(l->ZnajdzKolumne(QStringLiteral("PRIORYTET"))),
              l->tvMain->visualIndex(l->ZnajdzKolumne(QStringLiteral("STATUS"))) + 1);
    EXPECT_EQ(l->ckNiezakonczone, nullptr);
    EXPECT_FALSE(l->sbDodaj->isHidden());
    EXPECT_EQ(l->sbWydaj->toolTip(), QStringLiteral("Wydaj surowce dla wybranych zleceń"));
    EXPECT_FALSE(l->DropAccepted(QStringLiteral("DRAG_PRZYDZIELENIE_PRC"), QStringLiteral("DRAG_PRZYDZIELENIE_ZPR")));

    // Adding: the group's order, header only.
    TAppMapa w, p;
    // The empty maps are filled on the way to the form: the group goes into the values and the
    // header-only mark into the parameters, both read back from the recorder.
    l->DodajRekord(&w, &p);
    ASSERT_EQ(forma.wywolania.size(), 1);
    EXPECT_EQ(forma.wartosci[QStringLiteral("FK_GPR")], QString::number(g));
    EXPECT_EQ(forma.params[QStringLiteral("_EDIT_ONLY_HEADER")], QStringLiteral("1"));

    // The products list in the left panel, the only source of products, onto orders at 0 or 1.
    auto *lista = qobject_cast<TxfmListaBazowa *>(l->ListaProduktow.data());
    ASSERT_NE(lista, nullptr);
    EXPECT_EQ(lista->parentWidget(), l->paSecond);
    EXPECT_EQ(AppLog::vynValue(lista->Params, QStringLiteral("FK_GPR")), QString::number(g));
    const bool przyjmuje[] = {true, true, false, false};
    // The array is indexed by status, so orders at 0 and 1 take products while those at 2 and 3
    // refuse them. The two checks after the loop use an order that would accept, or no order at
    // all, to show that the source grid and the key matter too.
    for (int s = 0; s <= 3; ++s)
        EXPECT_EQ(l->PrzyjmujeProdukty(lista->tvMain, z.id[s]), przyjmuje[s]) << "status " << s;
    EXPECT_FALSE(l->PrzyjmujeProdukty(l->tvMain, z.id[0])) << "the orders' own grid";
    EXPECT_FALSE(l->PrzyjmujeProdukty(lista->tvMain, 0)) << "no order under the cursor";
    EXPECT_NE(qobject_cast<TfmDpzPrdLst *>(lista), nullptr) << "the products list itself";
    // Dropped from elsewhere, or with nothing chosen: the order logic is not asked. Nothing shown
    // means nothing chosen.
    lista->rdMain->Conditions.insert(
        {QStringLiteral("ID"),
         TvynDbWhereConditions(vynSqlGlobal::woEqual, QStringLiteral("0"), QString(), false, false)});
    lista->Refresh(0);
    ASSERT_EQ(lista->tvMain->rowCount(), 0);
    l->UpuszczenieProduktow(l->tvMain, z.id[0]);
    l->UpuszczenieProduktow(lista->tvMain, z.id[0]);
    EXPECT_TRUE(logika.wywolania.empty());
    // Its prints: the order's print titled by its number, the workers' list by FK_ZPR with record 0,
    // the raw-material demand without a selection.
    {
        std::vector<std::tuple<int, QString, TAppMapa>> druki;
        // One recorder is shared by three prints, so the records are told apart by position and
        // the menu items must be triggered in the order in which they are checked.
        const auto zapis = [&druki](int id, int, const QString &tytul, QWidget *, TAppMapa *params, TAppMapa *) {
            druki.emplace_back(id, tytul, params ? *params : TAppMapa());
            return 1;
        };
        Zastepca<decltype(AppIF->Prints), TPrintOpener> zpr(AppIF->Prints, IDX("PI_ZPR"), zapis);
        Zastepca<decltype(AppIF->Prints), TPrintOpener> prc(AppIF->Prints, IDX("PI_PRCPRD"), zapis);
        Zastepca<decltype(AppIF->Prints), TPrintOpener> zsr(AppIF->Prints, IDX("PI_ZSRPRC"), zapis);
        ASSERT_TRUE(naWierszuListy(*l, z.id[1]));
        for (const char *pozycja :
             {"Zlecenieprodukcyjne1", "Listaprodukcyjnadlapracownikw1", "mniListasurowcwdlapracownikw1"})
            l->pmDrukuj->findChild<QAction *>(QLatin1String(pozycja))->trigger();
        ASSERT_EQ(druki.size(), 3u);
        EXPECT_EQ(std::get<0>(druki[0]), z.id[1]);
        EXPECT_EQ(std::get<1>(druki[0]), QStringLiteral("ZPL-P-S1"));
        // The workers' list gets record 0 and finds its order through FK_ZPR. On the plain order
        // list the same menu item passes the order's key as the record together with a selection
        // list.
        EXPECT_EQ(std::get<0>(druki[1]), 0);
        EXPECT_EQ(std::get<1>(druki[1]), QString());
        EXPECT_EQ(std::get<2>(druki[1]).at(QStringLiteral("FK_ZPR")), QString::number(z.id[1]));
        EXPECT_EQ(std::get<2>(druki[1]).count(QStringLiteral("_@PK_LIST")), 0u);
        EXPECT_EQ(std::get<0>(druki[2]), z.id[1]);
        EXPECT_EQ(std::get<2>(druki[2]).count(QStringLiteral("_@PK_LIST")), 0u);
    }

    // "Zatwierdź" refreshes the list only when the approval succeeded.
    ASSERT_TRUE(naWierszuListy(*l, z.id[1]));
    wykonaj(QStringLiteral("UPDATE ZLECENIE_PRODUKCYJNE SET UWAGI = 'po zatwierdzeniu' WHERE ID = %1").arg(z.id[1]));
    const auto uwagi = [&] {
        for (int r = 0; r < l->tvMain->rowCount(); ++r)
            if (l->tvMain->value(r, QStringLiteral("tvMainID")).toInt() == z.id[1])
                return l->tvMain->value(r, QStringLiteral("tvMainUWAGI")).toString();
        return QString();
    };
    // The remark was changed in the database beforehand, so the grid shows the old text until it
    // is read again. With the answer 0 it must stay old, with 1 it must change, and both clicks
    // count as calls to the logic.
    logika.wynik = 0;
    l->sbZatwierdz->click();
    EXPECT_NE(uwagi(), QStringLiteral("po zatwierdzeniu")) << "refused: not refreshed";
    logika.wynik = 1;
    ASSERT_TRUE(naWierszuListy(*l, z.id[1]));
    l->sbZatwierdz->click();
    EXPECT_EQ(uwagi(), QStringLiteral("po zatwierdzeniu"));
    EXPECT_EQ(logika.wywolania.size(), 2u);
    // Deleting an order refreshes the products to plan: its product is offered again.
    lista->rdMain->Conditions.erase(QStringLiteral("ID"));
    lista->Refresh(0);
    const auto pokazany = [&] {
        for (int r = 0; r < lista->tvMain->rowCount(); ++r)
            if (lista->tvMain->value(r, QStringLiteral("tvMainID")).toInt() == naUsuwanym)
                return true;
        return false;
    };
    EXPECT_FALSE(pokazany()) << "on the order";
    {
        MessageRecorder pytanie{MessageRecorder::Expecting};
        pytanie.expect(QStringLiteral("Czy na pewno usunąć wskazany rekord?"), vyn::rtl::MessageAnswer::Yes);
        TAppMapa usun;
        EXPECT_GT(l->UsunRekord(z.id[0], &usun), 0) << pytanie.texts().join(u'\n').toStdString();
    }
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM ZLECENIE_PRODUKCYJNE WHERE ID = %1").arg(z.id[0])), 0);
    // The test does not refresh the products list itself after the deletion, so finding the
    // product here proves that the deletion did.
    EXPECT_TRUE(pokazany()) << "back to plan once its order is deleted";

    // Shown wide enough for the orders' buttons: the products and the orders in halves.
    host.resize(2400, 700);
    host.show();
    // Lets the pending show and layout events run, since the splitter has its real sizes only
    // after them.
    QCoreApplication::processEvents();
    const QList<int> polowy = l->splPanels->sizes();
    ASSERT_EQ(polowy.size(), 2);
    // The halves may differ by the width of the handle and one pixel of rounding. With a handle of
    // 6, sizes 1194 and 1200 still pass, while 1190 and 1204 do not.
    EXPECT_LE(std::abs(polowy[0] - polowy[1]), l->splPanels->handleWidth() + 1) << polowy[0] << " " << polowy[1];
    zrzut(&host, "mfg_planowanie_zlecen");
}

// Products dragged from the products list onto the planning list through the grid's drag events:
// over an order at 2 the cursor refuses and nothing is attached; dropped on an order at 1 the order
// logic attaches the selected products' items, committed, and the order's row and the products list
// are read again.
TEST_F(ListaZlecen, PlanowanieDolaczaPrzeciagnieteProdukty)
{
    const Zlecenia z(QStringLiteral("ZPL-PP"));
    const int g = grupaPlanowania(QStringLiteral("GPR-ZPL-PP"));
    wykonaj(QStringLiteral("UPDATE ZLECENIE_PRODUKCYJNE SET FK_GPR = %1 WHERE KOD STARTING WITH 'ZPL-PP-'").arg(g));
    const int prd = produktGrupy(QStringLiteral("PRD-ZPL-PP"), g);
    const int nsr[] = {doPlanowania(QStringLiteral("NSR-ZPL-PP1"), prd, QStringLiteral("2")),
                       doPlanowania(QStringLiteral("NSR-ZPL-PP2"), prd, QStringLiteral("2")),
                       doPlanowania(QStringLiteral("NSR-ZPL-PP3"), prd, QStringLiteral("2"))};
    // Counts in the database and not in the grid. The three serial numbers belong to this test, so
    // items of other products on the order cannot change the result.
    const auto dolaczone = [&](int zlecenieId) {
        return liczba(QStringLiteral("SELECT COUNT(*) FROM ZLECENIE_PRODUKCYJNE_POZYCJE WHERE FK_ZPR = %1 AND FK_NSR "
                                     "IN (%2, %3, %4)")
                          .arg(zlecenieId)
                          .arg(nsr[0])
                          .arg(nsr[1])
                          .arg(nsr[2]));
    };
    static std::deque<TAppMapa> mapy;
    mapy.push_back({{QStringLiteral("FK_GPR"), QString::number(g)}});
    host.resize(2400, 700);
    std::unique_ptr<TfmZpr2Lst> l(
        qobject_cast<TfmZpr2Lst *>(AppIF->ListFrames.Val(IDX("MI_ZPR2"))(kZpr, kZpr, &mapy.back(), &host)));
    ASSERT_NE(l, nullptr);
    l->Refresh(0);
    host.show();
    QCoreApplication::processEvents();
    auto *lista = qobject_cast<TfmDpzPrdLst *>(l->ListaProduktow.data());
    ASSERT_NE(lista, nullptr);
    lista->Refresh(0);
    // The first two products chosen in the products list, the third left.
    lista->tvMain->clearSelection();
    for (int r = 0; r < lista->tvMain->rowCount(); ++r) {
        const int id = lista->tvMain->value(r, QStringLiteral("tvMainID")).toInt();
        if (id == nsr[0] || id == nsr[1])
            lista->tvMain->selectRow(r);
    }
    ASSERT_EQ(lista->tvMain->selectedRows().size(), 2);
    auto *tabela = static_cast<QTableView *>(l->tvMain->tableWidget());
    // Turns an order into a point inside its row, in the coordinates of the table's viewport, as
    // the drag events need. An order that is not shown gives (-1, -1), which the caller catches by
    // testing y.
    const auto punktZlecenia = [&](int id) {
        for (int r = 0; r < l->tvMain->rowCount(); ++r)
            if (l->tvMain->value(r, QStringLiteral("tvMainID")).toInt() == id)
                return tabela->visualRect(tabela->model()->index(r, 1)).center();
        return QPoint(-1, -1);
    };
    // Made once and used for both cases, as one drag would carry it: the source grid, its owner
    // and the keys selected at this moment.
    vyn::widgets::GridDragPayload dane(lista->tvMain, lista->tvMain->dragOwner(), lista->tvMain->selectedIdList());
    const struct
    {
        int status;
        bool przyjmuje;
        int dolaczonych;
    } przypadki[] = {{2, false, 0}, {1, true, 2}};
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.status);
        const QPoint punkt = punktZlecenia(z.id[p.status]);
        ASSERT_GE(punkt.y(), 0);
        // Written elsewhere meanwhile: the order's row shows it only once the list re-reads it.
        const QString uwagi = QStringLiteral("po upuszczeniu %1").arg(p.status);
        // A marker that the grid cannot know yet. Seeing it later means that the row was read
        // again, and not seeing it means that the refused drop left the row alone.
        wykonaj(QStringLiteral("UPDATE ZLECENIE_PRODUKCYJNE SET UWAGI = '%1' WHERE ID = %2")
                    .arg(uwagi)
                    .arg(z.id[p.status]));
        QDragEnterEvent wejscie(punkt, Qt::CopyAction, &dane, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(l->tvMain->dropTarget(), &wejscie);
        EXPECT_EQ(wejscie.isAccepted(), p.przyjmuje);
        EXPECT_EQ(l->BiezaceId(), z.id[p.status]) << "the focus follows the cursor";
        QDropEvent upuszczenie(QPointF(punkt), Qt::CopyAction, &dane, Qt::LeftButton, Qt::NoModifier);
        // The drop is sent even when the enter event was refused, so the refusal is checked in the
        // drop handling as well. sendEvent() returns after the handler has finished, so the
        // results can be read at once.
        QCoreApplication::sendEvent(l->tvMain->dropTarget(), &upuszczenie);
        EXPECT_EQ(upuszczenie.isAccepted(), p.przyjmuje);
        // Read back through the test's own connection: what the drop committed.
        EXPECT_EQ(dolaczone(z.id[p.status]), p.dolaczonych);
        // The products list read again after an attach: the two attached are no longer offered.
        int wybranePokazane = 0;
        for (int r = 0; r < lista->tvMain->rowCount(); ++r) {
            const int id = lista->tvMain->value(r, QStringLiteral("tvMainID")).toInt();
            wybranePokazane += id == nsr[0] || id == nsr[1] ? 1 : 0;
        }
        EXPECT_EQ(wybranePokazane, p.przyjmuje ? 0 : 2);
        const int wiersz = l->tvMain->focusedRow();
        // The comparison yields a bool that must equal the expected acceptance. One line thus
        // covers both directions: the marker shown after an attach and not shown after a refusal.
        EXPECT_EQ(l->tvMain->value(wiersz, QStringLiteral("tvMainUWAGI")).toString() == uwagi, p.przyjmuje)
            << "the order's row re-read after an attach only";
    }
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM ZLECENIE_PRODUKCYJNE_POZYCJE WHERE FK_NSR = %1 AND FK_ZPR IS "
                                    "NULL")
                         .arg(nsr[2])),
              1)
        << "the product not chosen stays to plan";
    zrzut(&host, "mfg_planowanie_po_upuszczeniu");
}

}   // namespace

namespace {

// The print menu as data: each item hands the current order to its print with its identifier,
// title and parameters; "Transport" hands it to the waybill logic.
TEST_F(ListaZlecen, MenuWydrukowITransport)
{
    const Zlecenia z(QStringLiteral("ZPL-M"));
    struct Wywolanie
    {
        QString wydruk;
        int id = 0, indeks = 0;
        QString tytul;
        TAppMapa params;
    };
    std::vector<Wywolanie> wywolania;
    std::vector<std::unique_ptr<Zastepca<decltype(AppIF->Prints), TPrintOpener>>> wydruki;
    for (const char *wydruk : {"PI_ZPR", "PI_PRCPRD", "PI_PRD", "PI_ZSRPRC", "PI_KRTPRD"}) {
        const QString nazwa = QLatin1String(wydruk);
        wydruki.push_back(std::make_unique<Zastepca<decltype(AppIF->Prints), TPrintOpener>>(
            AppIF->Prints, AppIF->IConst(nazwa),
            [&wywolania, nazwa](int id, int indeks, const QString &tytul, QWidget *, TAppMapa *params, TAppMapa *) {
                wywolania.push_back({nazwa, id, indeks, tytul, params ? *params : TAppMapa()});
                return 1;
            }));
    }
    auto l = lista({}, host);
    ASSERT_NE(l, nullptr);
    ASSERT_TRUE(naWierszu(*l, z.id[1]));
    const QString id = QString::number(z.id[1]);
    // Each row names the menu item, the print it must reach, the data index, the title and the
    // parameters. The material labels are titled with the order's code, ZPL-M-S1, while the
    // raw-material list has no title. The selection list is expected for the two workers' prints
    // and in no other row.
    const struct
    {
        const char *pozycja, *wydruk, *dane;
        QString tytul;
        TAppMapa params;
    } przypadki[] = {
        {"Zlecenieprodukcyjne1", "PI_ZPR", "MI_ZPR", QStringLiteral("Zlecenie produkcyjne"), {}},
        {"Listaprodukcyjnadlapracownikw1",
         "PI_PRCPRD",
         "MI_ZPRPRC",
         QStringLiteral("Lista produkcyjna dla pracowników"),
         {{QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_ZPR")}, {QStringLiteral("_@PK_LIST"), id}}},
        {"miEtykietySurowcow",
         "PI_PRD",
         "MI_ZSRPRD",
         QStringLiteral("ZPL-M-S1"),
         {{QStringLiteral("_@FK_FIELD"), QStringLiteral("ZPR_ID")},
          {QStringLiteral("WYMAGANY_KOD_KRESKOWY"), QStringLiteral("1")}}},
        {"mniListasurowcwdlapracownikw1",
         "PI_ZSRPRC",
         "MI_ZSRPRC",
         QString(),
         {{QStringLiteral("_@FK_FIELD"), QStringLiteral("ZPR_ID")}, {QStringLiteral("_@PK_LIST"), id}}},
        {"miDrukujKartyProduktow",
         "PI_KRTPRD",
         "MI_NMRSRJ",
         QStringLiteral("Karta produktu"),
         {{QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_ZPR")}}},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.pozycja);
        wywolania.clear();
        auto *a = l->pmDrukuj->findChild<QAction *>(QLatin1String(p.pozycja));
        ASSERT_NE(a, nullptr);
        a->trigger();
        ASSERT_EQ(wywolania.size(), 1u);
        const Wywolanie &w = wywolania[0];
        EXPECT_EQ(w.wydruk, QLatin1String(p.wydruk));
        EXPECT_EQ(w.id, z.id[1]);
        EXPECT_EQ(w.indeks, AppIF->IConst(QLatin1String(p.dane)));
        EXPECT_EQ(w.tytul, p.tytul);
        // Compares the listed parameters and tolerates further ones. The selection list is the
        // exception: where the case does not name it, its presence fails the test, because it
        // would change which records are printed.
        for (const auto &[klucz, wartosc] : p.params)
            EXPECT_EQ(AppLog::vynValue(&w.params, klucz), wartosc) << klucz.toStdString();
        if (p.params.count(QStringLiteral("_@PK_LIST")) == 0) {
            EXPECT_EQ(w.params.count(QStringLiteral("_@PK_LIST")), 0u);
        }
    }

    LogikaZapis transport(IDX("MI_LPE"), sloty::lpe::kPlanujZProdukcji);
    Zastepca<decltype(AppIF->Logs), TLog *> lpe(AppIF->Logs, IDX("MI_LPE"), &transport);
    l->sbTransport->click();
    ASSERT_EQ(transport.wywolania.size(), 1u);
    // As with the raw-material issue, the order travels in the parameters and the record argument
    // stays 0.
    EXPECT_EQ(transport.wywolania[0].second, 0);
    EXPECT_EQ(transport.wywolania[0].first.at(QStringLiteral("ZPR_ID")), id);
}

}   // namespace
