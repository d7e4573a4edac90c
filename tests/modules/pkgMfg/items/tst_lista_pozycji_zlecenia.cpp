// SPDX-License-Identifier: GPL-3.0-or-later
// The production order items list offscreen on the real database: the walk from the menu's list window
// through its own "Zakończ bieżący etap" to the saved stage, the production menu's enabling by status,
// the production-logic commands, "Tylko niezakończona produkcja", the reservation, issue and print
// calls with what they pass, the drops of workers and piecework groups, and the modes.

#include "MfgTestSupport.h"

#include "AppIFZastepca.h"
#include "GridTableView.h"
#include "MessageRecorder.h"
#include "ModalDriver.h"
#include "ZlecenieTestSupport.h"
#include "GotowaPozycjaTestSupport.h"
#include "uAppData.h"
#include "uAppLog.h"
#include "uDocSloty.h"
#include "uLog.h"
#include "uMfgSloty.h"
#include "uOrdSloty.h"
#include "uWhsSloty.h"
#include "uvynInterface.h"
#include "uAppInterface.h"
#include "uvynParametry.h"
#include "uxfmListaZalezna.h"
#include "uTarvoIF.h"
#include "uvynZakladki.h"
#include "uxfrLista.h"
#include "ufmZprPzLst.h"
#include "ufrZprPzEdc.h"
#include "Editors.h"
#include "LayoutGroup.h"
#include <QPlainTextEdit>

#include <QAction>
#include <QCheckBox>
#include <QCoreApplication>
#include <QMenu>
#include <QSplitter>
#include <QTabWidget>
#include <QToolButton>
#include <algorithm>
#include <cstdlib>
#include <deque>
#include <memory>
#include <set>
#include <string>
#include <utility>
#include <vector>
#include <gtest/gtest.h>

namespace lista_pozycji_test {

using namespace mfg_test;
using vyn::rtl::MessageAnswer;

// One identifier serves as the key into the logic, list frame and edit form registries and as the
// argument of fmLista.
constexpr int kZprpz = IDX("MI_ZPRPZ");
// Shared by several cases that compare the message text to the letter.
const QString kWszystkieEtapy = QStringLiteral("Wszystkie etapy produkcji zostaną zakończone. Czy kontynuować?");

// A logic object standing in for another plug-in's: the calls of its slots, answered with `wynik`.
struct LogikaZapisu : TLog
{
    // Only the slots passed in get a handler. The handler captures the slot by value, since the
    // loop variable changes with each turn, and the object by its address, so a LogikaZapisu must
    // stay where it was built for as long as it is registered.
    LogikaZapisu(int identyfikator, std::initializer_list<int> sloty) : TLog(identyfikator)
    {
        UstawPrawa(BezPrawa);
        for (const int slot : sloty)
            UstawOperacje(slot, [this, slot](TAppMapa *params, QWidget *, int id, TAppMapa *) {
                // The call is stored before it is answered, with a copy of its parameters; a null
                // map becomes an empty one. A test can therefore look up keys with at() after the
                // caller's map is gone.
                wywolania.push_back({slot, id, params ? *params : TAppMapa()});
                return wynik;
            });
    }
    struct Wywolanie
    {
        int slot;
        int id;
        TAppMapa params;
    };
    // Calls of all the slots in the order they came; a test clears it before the step it wants to
    // count.
    std::vector<Wywolanie> wywolania;
    // Read at the moment of each call, so a test may change the answer between two clicks without
    // building the object again.
    int wynik = 1;
};

// An order at 2 with items of the statuses given; the order's key and the items'.
struct Zlecenie
{
    // Each item has quantity 4 and a serial number of its own: code ZPZ-SP with two statuses gives
    // ZPZ-SP-1 and ZPZ-SP-2. The keys in pozycje keep the order of the statuses, so an index into
    // one is an index into the other.
    Zlecenie(const QString &kod, std::initializer_list<int> statusy)
    {
        id = zlecenie(kod, 2);
        int n = 0;
        for (const int s : statusy)
            pozycje.push_back(
                pozycja(numerSeryjny(QStringLiteral("%1-%2").arg(kod).arg(++n)), QString::number(id), "4", s));
    }
    int id = 0;
    std::vector<int> pozycje;
};

// Opens the list through its registered opener and loads it. The result is null when the opener
// returns a frame of another class. The frame becomes a child of the host, so the host must
// outlive the returned pointer.
std::unique_ptr<TfmZprPzLst> lista(TAppMapa params, QWidget &host)
{
    // A frame keeps its opener's map: each one lives to the program's end.
    static std::deque<TAppMapa> mapy;
    // A deque does not move its elements when one is added at the end, so the addresses handed to
    // earlier frames stay valid; a vector could move them.
    mapy.push_back(std::move(params));
    std::unique_ptr<TfmZprPzLst> l(
        qobject_cast<TfmZprPzLst *>(AppIF->ListFrames.Val(kZprpz)(kZprpz, kZprpz, &mapy.back(), &host)));
    if (l) {
        l->BeforeShow();
        l->Refresh(0);
    }
    return l;
}

// Focuses the item's row and confirms that the list itself now reports this item as the current
// one. It returns false both when the item is not listed and when the list did not follow the
// focus, so callers assert on it.
bool naWierszu(TfmZprPzLst &l, int id)
{
    for (int r = 0; r < l.tvMain->rowCount(); ++r)
        if (l.tvMain->value(r, QStringLiteral("tvMainID")).toInt() == id) {
            l.tvMain->setFocusedRow(r);
            return l.BiezaceId() == id;
        }
    return false;
}

// The key of the row after the item's row (0 when none).
int wierszZa(const TfmZprPzLst &l, int id)
{
    // The loop stops one row before the end because the last row has no successor. An item that is
    // last and an item that is not listed both give 0, so callers check for a positive key.
    for (int r = 0; r + 1 < l.tvMain->rowCount(); ++r)
        if (l.tvMain->value(r, QStringLiteral("tvMainID")).toInt() == id)
            return l.tvMain->value(r + 1, QStringLiteral("tvMainID")).toInt();
    return 0;
}

// The keys of the rows among `klucze`, in the list's order.
std::vector<int> widoczne(const TfmZprPzLst &l, const std::vector<int> &klucze)
{
    // Rows of items made by other tests may stand in the same list; looking only at the given keys
    // keeps them out of the result while the list's order is preserved.
    std::vector<int> w;
    for (int r = 0; r < l.tvMain->rowCount(); ++r) {
        const int id = l.tvMain->value(r, QStringLiteral("tvMainID")).toInt();
        if (std::find(klucze.begin(), klucze.end(), id) != klucze.end())
            w.push_back(id);
    }
    return w;
}

// Selects the rows of the keys (the focused row the first of them).
void zaznacz(TfmZprPzLst &l, const std::vector<int> &klucze)
{
    // The old selection is dropped first, since rows are only added below. Focus goes to the first
    // match in the list's order, not in the order of the keys passed, and keys that are not listed
    // are skipped without notice.
    l.tvMain->clearSelection();
    bool pierwszy = true;
    for (int r = 0; r < l.tvMain->rowCount(); ++r)
        if (std::find(klucze.begin(), klucze.end(), l.tvMain->value(r, QStringLiteral("tvMainID")).toInt())
            != klucze.end()) {
            if (pierwszy)
                l.tvMain->setFocusedRow(r);
            pierwszy = false;
            l.tvMain->selectRow(r, true);
        }
}

// Gives started, finished quantity and done as one text: "0:0:0" is an untouched stage, "1:0:0" a
// started one, and "1:4:1" a stage finished with all 4 pieces.
QString stanEtapu(int etap)
{
    return wartosc(QStringLiteral("SELECT ROZPOCZETY || ':' || CAST(ILOSC_ZAKONCZONA AS INTEGER) || ':' || ZAKONCZONY "
                                  "FROM ETAPY_PRODUKCJI WHERE ID = %1")
                       .arg(etap))
        .toString();
}

// The stage gets no worker and registers no work time. Cases that need a worker set FK_PRC
// themselves, because finishing a stage without one asks a different question. The ordinal also
// makes the code: 2 gives E2.
int etap(int pozycja, int lp)
{
    const int id = liczba(QStringLiteral("SELECT NEXT VALUE FOR G_EPR_ID FROM RDB$DATABASE"));
    wykonaj(QStringLiteral("INSERT INTO ETAPY_PRODUKCJI (ID, FK_ZPRPZ, FK_OTC, KOD, LP, REJESTRUJ_CZAS_PRACY) VALUES "
                           "(%1, %2, 1, 'E%3', %3, 0)")
                .arg(id)
                .arg(pozycja)
                .arg(lp));
    return id;
}

class ListaPozycji : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { aplikacja(); }
    // The rights are set again before each test, so a test does not depend on what an earlier one
    // left. The size is given here because the lists are laid out inside this widget.
    void SetUp() override
    {
        prawa(vyn::test::PrawaLogiki());
        host.resize(1200, 700);
    }
    // Runs after the test body has returned, so the body's own lists and recorders are already
    // gone when the count is checked.
    void TearDown() override { EXPECT_EQ(nieoczekiwane.count(), 0) << nieoczekiwane.texts().join(u'\n').toStdString(); }
    MessageRecorder nieoczekiwane{MessageRecorder::Expecting};   // any message a case does not record itself
    // Parent of the lists opened by the tests. They are local to the test body and are therefore
    // destroyed before it.
    QWidget host;
};

// From the menu's list window: the item found, its own "Zakończ bieżący etap" steps the current stage
// (read back from the database) and the row stays listed.
TEST_F(ListaPozycji, SpacerZOknaListyPrzezZakonczenieEtapu)
{
    // Only the first item gets stages, two of them, so the test can tell the current stage from
    // the one that has to stay untouched.
    const Zlecenie z(QStringLiteral("ZPZ-SP"), {2, 2});
    const int e1 = etap(z.pozycje[0], 1);
    const int e2 = etap(z.pozycje[0], 2);
    // The work-time logic's suspension of a finished stage's registrations stands in for its own.
    LogikaZapisu czasy(IDX("MI_ECZ"), {sloty::ecz::kWstrzymajCzasPracyPracownikowEtapu});
    Zastepca<decltype(AppIF->Logs), TLog *> ecz(AppIF->Logs, IDX("MI_ECZ"), &czasy);
    ModalDriver kierowca;
    QStringList okna, stany;
    int biezacy = 0;
    // The steps are queued before the window is opened, because fmLista does not return until the
    // window closes. The queued press of btAnuluj is what closes it.
    kierowca
        .then([&](QWidget *w) {
            okna << QString::fromLatin1(w->metaObject()->className());
            auto *l = qobject_cast<TfmZprPzLst *>(qobject_cast<TxfrLista *>(w)->RamkaAktywna);
            // A failed ASSERT inside the lambda leaves only the lambda. The test goes on, and the
            // checks after fmLista then fail too, as okna, stany and biezacy were not filled.
            ASSERT_NE(l, nullptr);
            ASSERT_TRUE(naWierszu(*l, z.pozycje[0]));
            EXPECT_TRUE(l->miZakonczBiezacyEtap->isEnabled());
            // The first step starts the stage, the second finishes what remains of it.
            l->miZakonczBiezacyEtap->trigger();
            // The state is read after each step, so both transitions are seen: 0:0:0 to 1:0:0,
            // then to 1:4:1 for the item's 4 pieces.
            stany << stanEtapu(e1);
            l->miZakonczBiezacyEtap->trigger();
            stany << stanEtapu(e1);
            biezacy = l->BiezaceId();
            zrzut(w, "mfg_lista_pozycji_okno");
        })
        .press(QStringLiteral("btAnuluj"));
    TAppMapa params;
    AppIF->fmLista(kZprpz, true, kZprpz, kZprpz, &params, nullptr);
    // Nothing pending means that each queued step found its window; otherwise the checks below
    // would compare values that were never collected.
    EXPECT_EQ(kierowca.pending(), 0);
    EXPECT_EQ(okna, QStringList{"TxfrLista"});
    EXPECT_EQ(stany, (QStringList{"1:0:0", "1:4:1"}));
    // The second stage still reads as untouched, so two steps on the current stage did not run
    // over into the next one.
    EXPECT_EQ(stanEtapu(e2), QStringLiteral("0:0:0"));
    EXPECT_EQ(biezacy, z.pozycje[0]) << "the list refreshed on the item";
}

// One table of status -> enabled items; a group row changes nothing.
TEST_F(ListaPozycji, MenuWedlugStatusu)
{
    const Zlecenie z(QStringLiteral("ZPZ-RB"), {1, 2, 3, 4});
    auto l = lista({}, host);
    ASSERT_NE(l, nullptr);
    // The filter is on when the list opens and hides the item at 4, so it has to be switched off
    // before that row can be focused.
    l->ckTylkoNiezakonczone->setChecked(false);
    // The position in this array is the position of the digit in the expected texts below, so an
    // action added here needs a digit in all four rows.
    QAction *const pozycje[] = {l->miEdytujZlecenie,
                                l->miZarezerwuj,
                                l->miZwolnij,
                                l->miDokument,
                                l->mniZmietrybrezerwacji,
                                l->miKorekta,
                                l->miZakonczProdukcje,
                                l->miZakonczBiezacyEtap,
                                l->miEdytuj_Ilosc_Wyprodukowana,
                                l->miZmienGniazdoProdukcyjne,
                                l->miKartaProduktu,
                                l->miWydrukKartyProduktu};
    // Read by columns: the fourth digit is miDokument, which is 1 only in the row of status 3. The
    // first digit, miEdytujZlecenie, is 1 only at status 1.
    const char *const oczekiwane[] = {
        "111011111111",   // 1
        "011011111111",   // 2
        "000111111111",   // 3
        "000000000111",   // 4
    };
    for (int s = 0; s < 4; ++s) {
        SCOPED_TRACE(s + 1);
        ASSERT_TRUE(naWierszu(*l, z.pozycje[s]));
        QString stan;
        for (QAction *a : pozycje)
            stan += a->isEnabled() ? u'1' : u'0';
        EXPECT_EQ(stan, QLatin1String(oczekiwane[s]));
    }
    // The production menu at 4 offers only the work centre and the product card.
    QStringList wlaczone;
    // The loop above ended on the item at 4, which is still focused. Here all actions of the menu
    // are read, including any that the array leaves out, so a new action that stays enabled at 4
    // is noticed.
    for (QAction *a : l->pmZakoncz->actions())
        if (a->isEnabled())
            wlaczone << a->text();
    EXPECT_EQ(wlaczone, (QStringList{"Zmień gniazdo produkcyjne", "Karta produktu", "Drukuj kartę produktu"}));
}

TEST_F(ListaPozycji, PoleceniaLogikiProdukcji)
{
    auto l = lista({}, host);
    ASSERT_NE(l, nullptr);
    // One digit for each of the serial number, production, edit and delete buttons, which the two
    // commands switch together.
    const auto wlaczone = [&] {
        QString s;
        for (QToolButton *b : {l->sbNumery_Seryjne, l->sbProdukcja, l->sbEdytuj, l->sbUsun})
            s += b->isEnabled() ? u'1' : u'0';
        return s;
    };
    EXPECT_EQ(l->ExecCmd(QStringLiteral("deaktywuj_logike_produkcji"), nullptr), 1);
    EXPECT_EQ(wlaczone(), QStringLiteral("0000"));
    EXPECT_EQ(l->ExecCmd(QStringLiteral("aktywuj_logike_produkcji"), nullptr), 1);
    EXPECT_EQ(wlaczone(), QStringLiteral("1111"));
    // Recording starts only here. A message from the two valid commands above would go to the
    // fixture's recorder and fail the test at its end.
    MessageRecorder komunikaty{MessageRecorder::Expecting};
    EXPECT_EQ(l->ExecCmd(QStringLiteral("x"), nullptr), 0);
    EXPECT_EQ(komunikaty.texts(), QStringList{QStringLiteral("Odwołanie do nieistniejącej komendy 'x' !")});
    EXPECT_EQ(wlaczone(), QStringLiteral("1111"));
}

// Unticking shows the finished item again, ticking hides it; the cursor stays on a listed row.
TEST_F(ListaPozycji, TylkoNiezakonczonaProdukcja)
{
    // The finished item lies between two unfinished ones, so hiding or showing it moves the last
    // row by one.
    const Zlecenie z(QStringLiteral("ZPZ-FL"), {2, 4, 2});
    auto l = lista({}, host);
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(widoczne(*l, z.pozycje), (std::vector<int>{z.pozycje[0], z.pozycje[2]}));
    // The last item is focused on purpose: its row number changes with the filter, so the checks
    // of BiezaceId prove that the list restores the cursor by key and not by row number.
    ASSERT_TRUE(naWierszu(*l, z.pozycje[2]));
    l->ckTylkoNiezakonczone->setChecked(false);
    EXPECT_EQ(widoczne(*l, z.pozycje), z.pozycje);
    EXPECT_EQ(l->BiezaceId(), z.pozycje[2]);
    l->ckTylkoNiezakonczone->setChecked(true);
    EXPECT_EQ(widoczne(*l, z.pozycje), (std::vector<int>{z.pozycje[0], z.pozycje[2]}));
    EXPECT_EQ(l->BiezaceId(), z.pozycje[2]);
}

// What the reservation, issue and product-card items pass to the other modules' logic.
TEST_F(ListaPozycji, WywolaniaInnychModulow)
{
    // Both statuses, 1 and 2, leave reserving and releasing enabled, so one selection can be used
    // for both actions.
    const Zlecenie z(QStringLiteral("ZPZ-WW"), {1, 2});
    // (the stand-in's own record is the documents': the orders' table is another plug-in's)
    LogikaZapisu zamowienia(IDX("MI_DEW"), {sloty::zew::kRezerwujAsortyment, sloty::zew::kZmienTrybRezerwacjiZprpz});
    LogikaZapisu dokumenty(IDX("MI_DEW"), {sloty::dew::kWydajSurowce});
    Zastepca<decltype(AppIF->Logs), TLog *> zew(AppIF->Logs, IDX("MI_ZEW"), &zamowienia);
    Zastepca<decltype(AppIF->Logs), TLog *> dew(AppIF->Logs, IDX("MI_DEW"), &dokumenty);
    auto l = lista({}, host);
    ASSERT_NE(l, nullptr);
    zaznacz(*l, z.pozycje);
    // The keys are joined by commas in the order the items were made, and the same text is
    // expected from the reservation, the issue and the print.
    const QString obie = QStringLiteral("%1,%2").arg(z.pozycje[0]).arg(z.pozycje[1]);
    l->miZarezerwuj->trigger();
    l->miZwolnij->trigger();
    ASSERT_EQ(zamowienia.wywolania.size(), 2u);
    // First entry for reserving, second for releasing, each as PI_ILOSC and PI_MAX: reserving
    // sends 1 and 1, releasing sends 0 and -1. The calls are compared in the order of the two
    // triggers above.
    const std::pair<const char *, const char *> ilosci[] = {{"1", "1"}, {"0", "-1"}};
    for (int i = 0; i < 2; ++i) {
        const auto &w = zamowienia.wywolania[size_t(i)];
        // The id argument carries no item here; the selected items travel as a list in
        // ZPRPZID_LIST.
        EXPECT_EQ(w.id, -1);
        EXPECT_EQ(w.params.at(QStringLiteral("PI_ILOSC")), QLatin1String(ilosci[i].first));
        EXPECT_EQ(w.params.at(QStringLiteral("PI_MAX")), QLatin1String(ilosci[i].second));
        EXPECT_EQ(w.params.at(QStringLiteral("ZPRPZID_LIST")), obie);
    }
    zamowienia.wywolania.clear();
    // Changing the reservation mode concerns the focused item alone, although two are still
    // selected, so the key is taken from the cursor.
    const int biezacy = l->BiezaceId();
    l->mniZmietrybrezerwacji->trigger();
    ASSERT_EQ(zamowienia.wywolania.size(), 1u);
    EXPECT_EQ(zamowienia.wywolania[0].slot, sloty::zew::kZmienTrybRezerwacjiZprpz);
    EXPECT_EQ(zamowienia.wywolania[0].params.at(QStringLiteral("ZPRPZ_ID")), QString::number(biezacy));

    // The issue: asked first; its count, the no-document text, or nothing after a failure.
    const struct
    {
        int wynik;
        QStringList teksty;
    } wydania[] = {
        {3,
         {QStringLiteral("Czy wydać surowce dla zaznaczonych produktów?"), QStringLiteral(" Utworzono 3 dokumenty. ")}},
        {0,
         {QStringLiteral("Czy wydać surowce dla zaznaczonych produktów?"),
          QStringLiteral(" Nie można utworzyć żadnego dokumentu! Brak surowców w magazynach składowania lub wszystkie "
                         "surowce dla wybranych produktów zostały już wydane ")}},
        {-1, {QStringLiteral("Czy wydać surowce dla zaznaczonych produktów?")}},
    };
    for (const auto &w : wydania) {
        SCOPED_TRACE(w.wynik);
        dokumenty.wynik = w.wynik;
        dokumenty.wywolania.clear();
        // A new recorder for each round starts with no texts, so the comparison below sees only
        // the messages of this click.
        MessageRecorder komunikaty{MessageRecorder::Expecting};
        komunikaty.expect(QStringLiteral("Czy wydać surowce dla zaznaczonych produktów?"), MessageAnswer::Yes);
        l->sbWydaj->click();
        EXPECT_EQ(komunikaty.texts(), w.teksty);
        ASSERT_EQ(dokumenty.wywolania.size(), 1u);
        EXPECT_EQ(dokumenty.wywolania[0].params.at(QStringLiteral("ID_ZPRPZ_LST")), obie);
    }
    {
        dokumenty.wywolania.clear();
        MessageRecorder komunikaty{MessageRecorder::Expecting};
        komunikaty.expect(QStringLiteral("Czy wydać surowce dla zaznaczonych produktów?"), MessageAnswer::No);
        l->sbWydaj->click();
        EXPECT_TRUE(dokumenty.wywolania.empty()) << "\"no\" calls nothing";
    }

    // The product card's print.
    std::vector<std::pair<int, TAppMapa>> wydruki;
    // The opener is replaced inside this test only, and its lambda writes to the local wydruki,
    // which is declared before it and so outlives it.
    Zastepca<decltype(AppIF->Prints), TPrintOpener> druk(
        AppIF->Prints, IDX("PI_KRTPRD"),
        [&](int id, int, const QString &tytul, QWidget *, TAppMapa *params, TAppMapa *) {
            EXPECT_EQ(tytul, QStringLiteral("Karta produktu"));
            wydruki.push_back({id, params ? *params : TAppMapa()});
            return 1;
        });
    l->miWydrukKartyProduktu->trigger();
    ASSERT_EQ(wydruki.size(), 1u);
    // Both selected items go into a single print: the field name tells what the keys in the list
    // refer to.
    EXPECT_EQ(wydruki[0].first, 1);
    EXPECT_EQ(wydruki[0].second.at(QStringLiteral("_@FK_FIELD")), QStringLiteral("FK_ZPRPZ"));
    EXPECT_EQ(wydruki[0].second.at(QStringLiteral("_@PK_LIST")), obie);
}

TEST_F(ListaPozycji, UpuszczeniaPracownikowIGrup)
{
    const Zlecenie z(QStringLiteral("ZPZ-DD"), {2});
    std::vector<TvynParametry> wywolania;
    // The function registered before, if any, is kept for the end of the test. The replacement
    // writes to a local vector through a reference, so it has to be taken out of the registry
    // before that vector goes.
    const TvynFunkcja stara = IF->Funkcje.Val(QStringLiteral("Ppr_Przydziel"));
    IF->Funkcje.InsOvr(QStringLiteral("Ppr_Przydziel"), [&](TvynParametry *par) {
        wywolania.push_back(*par);
        return QVariant(1);
    });
    const QString cel = QStringLiteral("DRAG_PRZYDZIELENIE_ZPRPZ");
    // Opened without _@DRAGDROPID, the list ignores even a worker dropped on an existing item.
    auto zwykla = lista({}, host);
    ASSERT_NE(zwykla, nullptr);
    zwykla->OnDrop(QStringLiteral("DRAG_PRZYDZIELENIE_PRC"), QStringLiteral("5"), QString::number(z.pozycje[0]));
    EXPECT_TRUE(wywolania.empty()) << "a plain list takes no drop";
    auto l = lista({{QStringLiteral("_@DRAGDROPID"), cel}}, host);
    ASSERT_NE(l, nullptr);
    // The source decides: workers and piecework groups are accepted for this target, and a source
    // ending in MSZ is not.
    EXPECT_TRUE(l->DropAccepted(QStringLiteral("DRAG_PRZYDZIELENIE_PRC"), cel));
    EXPECT_TRUE(l->DropAccepted(QStringLiteral("DRAG_PRZYDZIELENIE_AGR"), cel));
    EXPECT_FALSE(l->DropAccepted(QStringLiteral("DRAG_PRZYDZIELENIE_MSZ"), cel));
    // Neither call gets through: the first has the key 0 for its target row, the second comes from
    // the source that DropAccepted has just refused.
    l->OnDrop(QStringLiteral("DRAG_PRZYDZIELENIE_PRC"), QStringLiteral("5,6"), QStringLiteral("0"));
    l->OnDrop(QStringLiteral("DRAG_PRZYDZIELENIE_MSZ"), QStringLiteral("5,6"), QString::number(z.pozycje[0]));
    EXPECT_TRUE(wywolania.empty()) << "no row or another drag id";
    // Two workers dropped together make one call with both keys in the list, not one call for each
    // worker.
    l->OnDrop(QStringLiteral("DRAG_PRZYDZIELENIE_PRC"), QStringLiteral("5,6"), QString::number(z.pozycje[0]));
    ASSERT_EQ(wywolania.size(), 1u);
    EXPECT_EQ(wywolania[0].Val(QStringLiteral("PRC_ID_LIST")).toString(), QStringLiteral("5,6"));
    EXPECT_EQ(wywolania[0].Val(QStringLiteral("ZPRPZ_ID_LIST")).toString(), QString::number(z.pozycje[0]));
    // An empty function means that nothing was registered before, so the entry is removed instead
    // of being overwritten with an empty one.
    if (stara)
        IF->Funkcje.InsOvr(QStringLiteral("Ppr_Przydziel"), stara);
    else
        IF->Funkcje.Del(QStringLiteral("Ppr_Przydziel"));

    // The buttons hidden on the board.
    for (QToolButton *b : {l->sbDodaj, l->sbEdytuj, l->sbKlonuj, l->sbUsun, l->sbProdukcja, l->sbDrukuj})
        EXPECT_TRUE(b->isHidden()) << b->objectName().toStdString();
    EXPECT_FALSE(l->sbNumery_Seryjne->isHidden());
    EXPECT_FALSE(l->sbWydaj->isHidden());
    // With LWP set the list also hides the serial number and issue buttons, which the board above
    // keeps.
    auto picker = lista({{QStringLiteral("LWP"), QStringLiteral("1")}}, host);
    ASSERT_NE(picker, nullptr);
    for (QToolButton *b :
         {picker->sbEdytuj, picker->sbUsun, picker->sbProdukcja, picker->sbNumery_Seryjne, picker->sbWydaj})
        EXPECT_TRUE(b->isHidden()) << b->objectName().toStdString();
}

// The edit passes the quantity and split flags to the item's form; a split the form confirms makes
// the new item, which the reloaded list shows. "Edytuj ilość wyprodukowaną" opens the correction only at
// 2 or 3.
TEST_F(ListaPozycji, EdycjaPozycjiIRozdzielenie)
{
    const Zlecenie z(QStringLiteral("ZPZ-ED"), {2, 1});
    std::vector<TAppMapa> otwarcia;
    bool rozdziel = false;
    // This opener plays the user who confirms the form with 1. When rozdziel is set it also leaves
    // the split flag and a quantity of 1 in the two maps, the way the real form hands back an
    // accepted split.
    Zastepca<decltype(AppIF->Edits), TEditFormOpener> forma(
        AppIF->Edits, kZprpz, [&](int, bool, const QString &, TAppMapa *params, TAppMapa *wartosci, QWidget *) {
            // Copied before the maps are changed, so the record holds only what the list passed
            // in.
            otwarcia.push_back(*params);
            if (rozdziel) {
                (*params)[QStringLiteral("__ROZDZIEL_ILOSC")] = QStringLiteral("1");
                (*wartosci)[QStringLiteral("ZPRPZ_ILOSC")] = QStringLiteral("1");
            }
            return 1;
        });
    auto l = lista({}, host);
    ASSERT_NE(l, nullptr);
    // The quantities of the order's items as one text in key order. An item that is split off gets
    // the newest key and therefore stands last.
    const QString pozycjeZlecenia =
        QStringLiteral("SELECT LIST(CAST(ZPRPZ_ILOSC AS INTEGER), ',') FROM (SELECT ZPRPZ_ILOSC FROM "
                       "ZLECENIE_PRODUKCYJNE_POZYCJE WHERE FK_ZPR = %1 ORDER BY ID)")
            .arg(z.id);
    ASSERT_TRUE(naWierszu(*l, z.pozycje[0]));
    l->miEdytujPartie->trigger();
    ASSERT_EQ(otwarcia.size(), 1u);
    EXPECT_EQ(otwarcia[0][QStringLiteral("_EDYCJA_ILOSCI")], QStringLiteral("1")) << "no recipe: batch size 0";
    EXPECT_EQ(otwarcia[0][QStringLiteral("_ROZDZIEL_ILOSC")], QStringLiteral("1"));
    EXPECT_EQ(wartosc(pozycjeZlecenia).toString(), QStringLiteral("4,4"));

    // The split takes 1 from the first item's 4 and puts it on a new item: 4,4 becomes 3,4,1, and
    // the total of 8 stays.
    rozdziel = true;
    const int przed = l->tvMain->rowCount();
    l->miEdytujPartie->trigger();
    rozdziel = false;
    EXPECT_EQ(wartosc(pozycjeZlecenia).toString(), QStringLiteral("3,4,1")) << "split off 1";
    EXPECT_EQ(l->tvMain->rowCount(), przed + 1) << "the list reloaded with the new item";

    // The produced quantity: at 1 refused, at 2 the correction form.
    otwarcia.clear();
    MessageRecorder komunikaty{MessageRecorder::Expecting};
    ASSERT_TRUE(naWierszu(*l, z.pozycje[1]));
    // A disabled action ignores trigger(). Enabling it makes sure the handler runs and its own
    // status check is what refuses, whatever the menu has set.
    l->miEdytuj_Ilosc_Wyprodukowana->setEnabled(true);
    l->miEdytuj_Ilosc_Wyprodukowana->trigger();
    EXPECT_EQ(komunikaty.texts(), QStringList{QStringLiteral("Nieodpowiedni status do wykonania tej operacji.")});
    EXPECT_TRUE(otwarcia.empty());
    EXPECT_EQ(l->BiezaceId(), z.pozycje[1]) << "the row refreshed, the cursor kept";
    ASSERT_TRUE(naWierszu(*l, z.pozycje[0]));
    // The split item is still at 2, so this time the form does open, and the flag tells it to show
    // the consumption correction.
    l->miEdytuj_Ilosc_Wyprodukowana->trigger();
    ASSERT_EQ(otwarcia.size(), 1u);
    EXPECT_EQ(otwarcia[0][QStringLiteral("KOREKTA_ZUZYCIA")], QStringLiteral("1"));
}

// From the menu's list window through "Edytuj szczegóły pozycji": the item's own form, the remarks typed,
// "Zatwierdź", the row saved through the item logic and its remarks shown in the tab.
TEST_F(ListaPozycji, SpacerPrzezFormePozycji)
{
    const Zlecenie z(QStringLiteral("ZPZ-SF"), {2});
    MessageRecorder komunikaty{MessageRecorder::Expecting};
    ModalDriver kierowca;
    QStringList okna;
    QString uwagiWLiscie;
    // The steps follow the windows as they come up: the list, the form opened from it, then the
    // list again once "Zatwierdź" has closed the form.
    kierowca
        .then([&](QWidget *w) {
            okna << QString::fromLatin1(w->metaObject()->className());
            auto *l = qobject_cast<TfmZprPzLst *>(qobject_cast<TxfrLista *>(w)->RamkaAktywna);
            ASSERT_NE(l, nullptr);
            ASSERT_TRUE(naWierszu(*l, z.pozycje[0]));
            l->miEdytujPartie->trigger();
        })
        .then([&](QWidget *w) {
            okna << QString::fromLatin1(w->metaObject()->className());
            auto *f = qobject_cast<TfrZprPzEdc *>(w);
            ASSERT_NE(f, nullptr);
            EXPECT_TRUE(f->lcgIlosc->isVisibleTo(f));
            f->meUwagi->setValue(QStringLiteral("Uwagi ze spaceru"));
            zrzut(w, "mfg_forma_pozycji_ze_spaceru");
        })
        .press(QStringLiteral("btZatwierdz"))
        .then([&](QWidget *w) {
            // If the form had refused to close, the top window would not be a TxfrLista and the
            // cast would give null; the recorded messages are then printed to show why.
            auto *okno = qobject_cast<TxfrLista *>(w);
            ASSERT_NE(okno, nullptr) << "the form stayed open: " << komunikaty.texts().join(u'\n').toStdString();
            auto *l = qobject_cast<TfmZprPzLst *>(okno->RamkaAktywna);
            ASSERT_NE(l, nullptr);
            // Taken from the widget the user sees, not from the database, so it shows that the
            // list refreshed its details after the form was saved.
            uwagiWLiscie = l->meUwagi->toPlainText();
        })
        .press(QStringLiteral("btAnuluj"));
    TAppMapa params;
    AppIF->fmLista(kZprpz, true, kZprpz, kZprpz, &params, nullptr);
    EXPECT_EQ(kierowca.pending(), 0);
    EXPECT_EQ(okna, (QStringList{"TxfrLista", "TfrZprPzEdc"}));
    // The quantity is read together with the remarks to show that saving the form left the
    // untouched 4 as it was.
    EXPECT_EQ(wartosc(QStringLiteral("SELECT UWAGI || '|' || CAST(ZPRPZ_ILOSC AS INTEGER) FROM "
                                     "ZLECENIE_PRODUKCYJNE_POZYCJE WHERE ID = %1")
                          .arg(z.pozycje[0]))
                  .toString(),
              QStringLiteral("Uwagi ze spaceru|4"));
    EXPECT_EQ(uwagiWLiscie, QStringLiteral("Uwagi ze spaceru"));
    EXPECT_EQ(komunikaty.count(), 0) << komunikaty.texts().join(u'\n').toStdString();
}

// At most 1500 selected items for a correction or a change of work centre; 1501 refused, nothing called.
TEST_F(ListaPozycji, GranicaTysiacaPieciusetPozycji)
{
    const int zpr = zlecenie(QStringLiteral("ZPZ-LIM"), 2);
    // The rows are made by one block on the server, which spares 1501 separate statements. All are
    // at status 2 and carry no serial number.
    wykonaj(QStringLiteral("EXECUTE BLOCK AS DECLARE I INTEGER = 0; BEGIN WHILE (I < 1501) DO BEGIN INSERT INTO "
                           "ZLECENIE_PRODUKCYJNE_POZYCJE (ID, FK_ZPR, NUMER_PARTII, ZPRPZ_ILOSC, STATUS) VALUES (NEXT "
                           "VALUE FOR G_ZPRPZ_ID, %1, 'LIM', 1, 2); I = I + 1; END END")
                .arg(zpr));
    std::vector<int> klucze;
    // The keys come back as one comma-separated text. Their order is of no matter: the cases only
    // need the first n of them to be n different items.
    for (const QString &k : wartosc(QStringLiteral("SELECT LIST(ID, ',') FROM ZLECENIE_PRODUKCYJNE_POZYCJE WHERE "
                                                   "FK_ZPR = %1")
                                        .arg(zpr))
                                .toString()
                                .split(u','))
        klucze.push_back(k.toInt());
    ASSERT_EQ(klucze.size(), 1501u);
    LogikaZapisu pozycje(kZprpz, {sloty::zprpz::kZmienGniazdoProdukcyjne});
    Zastepca<decltype(AppIF->Logs), TLog *> zprpz(AppIF->Logs, kZprpz, &pozycje);
    int korekty = 0;
    Zastepca<decltype(AppIF->ListWindows), TListWindowOpener> okno(
        AppIF->ListWindows, IDX("MI_ZSRKOR"), [&](bool, int, int, TAppMapa *params, QWidget *) {
            korekty = AppLog::vynIntValue(params, QStringLiteral("_@ITEMS_COUNT"), 0);
            return 0;
        });
    auto l = lista({}, host);
    ASSERT_NE(l, nullptr);
    const auto zaznaczWiele = [&](size_t n) {
        // A set keeps the look-up short: with up to 1501 rows and as many keys, searching a vector
        // for each row would take over two million comparisons.
        const std::set<int> wybrane(klucze.begin(), klucze.begin() + long(n));
        l->tvMain->last();   // every row read
        l->tvMain->clearSelection();
        bool pierwszy = true;
        for (int r = 0; r < l->tvMain->rowCount(); ++r)
            if (wybrane.count(l->tvMain->value(r, QStringLiteral("tvMainID")).toInt())) {
                if (pierwszy)
                    l->tvMain->setFocusedRow(r);
                pierwszy = false;
                l->tvMain->selectRow(r, true);
            }
    };
    // The two numbers stand on either side of the limit, so an error of one in the comparison
    // fails one of the cases.
    const struct
    {
        size_t n;
        bool przyjete;
    } przypadki[] = {{1500, true}, {1501, false}};
    for (const auto &c : przypadki) {
        SCOPED_TRACE(c.n);
        zaznaczWiele(c.n);
        korekty = 0;
        pozycje.wywolania.clear();
        MessageRecorder komunikaty{MessageRecorder::Expecting};
        // The two actions check the limit at different moments: the correction refuses at once,
        // while the change of work centre asks its question first and refuses only after "Tak".
        // With 1501 items this makes three messages, in the order they are expected here.
        if (!c.przyjete)
            komunikaty.expect(QStringLiteral("Korekta może obejmować jednocześnie nie więcej niż 1500 produktów."));
        komunikaty.expect(QStringLiteral("Czy zmienić gniazda produkcyjne dla zaznaczonych produktów?"),
                          MessageAnswer::Yes);
        if (!c.przyjete)
            komunikaty.expect(
                QStringLiteral("Zmiana gniazd może obejmować jednocześnie nie więcej niż 1500 produktów."));
        l->miKorekta->trigger();
        l->miZmienGniazdoProdukcyjne->trigger();
        if (c.przyjete) {
            // The count passed to the window is the whole selection, so it also shows that all
            // 1500 rows were really selected.
            EXPECT_EQ(korekty, 1500);
            ASSERT_EQ(pozycje.wywolania.size(), 1u);
            EXPECT_EQ(pozycje.wywolania[0].id, 0);
            EXPECT_EQ(komunikaty.texts(),
                      QStringList{QStringLiteral("Czy zmienić gniazda produkcyjne dla zaznaczonych produktów?")});
        } else {
            EXPECT_EQ(korekty, 0);
            EXPECT_TRUE(pozycje.wywolania.empty());
            EXPECT_EQ(komunikaty.texts(),
                      (QStringList{QStringLiteral("Korekta może obejmować jednocześnie nie więcej niż 1500 produktów."),
                                   QStringLiteral("Czy zmienić gniazda produkcyjne dla zaznaczonych produktów?"),
                                   QStringLiteral("Zmiana gniazd może obejmować jednocześnie nie więcej niż 1500 "
                                                  "produktów.")}));
        }
    }
    // The tests share one database, and these rows would otherwise stand in the list of each later
    // test that shows unfinished items.
    wykonaj(QStringLiteral("DELETE FROM ZLECENIE_PRODUKCYJNE_POZYCJE WHERE FK_ZPR = %1").arg(zpr));
}
// The keys of a list's rows in its order.
std::vector<int> klucze(const TxfmListaBazowa &l)
{
    // Works for any list built on the base class, so the same helper reads the products to plan
    // and the lists in the tabs. All rows are returned, so a row that does not belong fails the
    // comparison.
    std::vector<int> k;
    for (int r = 0; r < l.tvMain->rowCount(); ++r)
        k.push_back(l.tvMain->value(r, QStringLiteral("tvMainID")).toInt());
    return k;
}

// The schedule of a group: only the group's products, its title, the ordered products still to plan in
// the left half; that list reloaded after an edit and after an item's delete.
TEST_F(ListaPozycji, HarmonogramZProduktamiDoPlanowaniaWLewejPolowie)
{
    const int g = grupaPlanowania(QStringLiteral("gpr-zpz-h"));
    const int prd = produktGrupy(QStringLiteral("PRD-ZPZ-H"), g);
    const int zpr = zlecenie(QStringLiteral("ZP-ZPZ-H"), 1);
    // The order is put into the group and the serial number gets the group's product. The item
    // made on them is the one the schedule must show, while the item of the other order must stay
    // out.
    wykonaj(QStringLiteral("UPDATE ZLECENIE_PRODUKCYJNE SET FK_GPR = %1 WHERE ID = %2").arg(g).arg(zpr));
    const int nsr = numerSeryjny(QStringLiteral("NSR-ZPZ-H0"));
    wykonaj(QStringLiteral("UPDATE NUMERY_SERYJNE SET FK_PRD = %1 WHERE ID = %2").arg(prd).arg(nsr));
    const int zGrupy = pozycja(nsr, QString::number(zpr), QStringLiteral("1"));
    const Zlecenie inne(QStringLiteral("ZPZ-H-INNE"), {1});
    // These are serial number keys: the updates below look for them in FK_NSR, and the list of
    // products to plan is compared by them.
    const int doPlanu[] = {doPlanowania(QStringLiteral("NSR-ZPZ-H1"), prd),
                           doPlanowania(QStringLiteral("NSR-ZPZ-H2"), prd),
                           doPlanowania(QStringLiteral("NSR-ZPZ-H3"), prd)};
    // The first to plan is offered when the list opens, the others come while it is open.
    wykonaj(QStringLiteral("UPDATE ZLECENIE_PRODUKCYJNE_POZYCJE SET ZPRPZ_ILOSC = 0 WHERE FK_NSR IN (%1, %2)")
                .arg(doPlanu[1])
                .arg(doPlanu[2]));
    // The form is confirmed without changing anything, so whatever changes in the products' list
    // comes from the statement run before and from the reload itself.
    Zastepca<decltype(AppIF->Edits), TEditFormOpener> forma(
        AppIF->Edits, kZprpz, [](int, bool, const QString &, TAppMapa *, TAppMapa *, QWidget *) { return 1; });

    host.resize(1600, 700);
    auto l = lista(
        {{QStringLiteral("HARMONOGRAM"), QStringLiteral("1")}, {QStringLiteral("FK_GPR"), QString::number(g)}}, host);
    ASSERT_NE(l, nullptr);
    // The splitter divides its width only when it is laid out, so the host has to be shown before
    // the two halves are measured.
    host.show();
    QCoreApplication::processEvents();
    // The group's code was given in small letters and the title shows it in capitals.
    EXPECT_EQ(AppLog::vynValue(l->Params, QStringLiteral("_@TITLE")),
              QStringLiteral(" · GPR-ZPZ-H: HARMONOGRAM PRODUKCJI · "));
    EXPECT_EQ(widoczne(*l, {zGrupy, inne.pozycje[0]}), std::vector<int>{zGrupy});
    auto *produkty = qobject_cast<TxfmListaBazowa *>(l->DrugaLista.data());
    ASSERT_NE(produkty, nullptr);
    EXPECT_STREQ(produkty->metaObject()->className(), "TfmDpzPrdLst");
    EXPECT_EQ(produkty->parentWidget(), l->paSecond);
    ASSERT_TRUE(l->paSecond->isVisible());
    const QList<int> szerokosci = l->splPanels->sizes();
    ASSERT_EQ(szerokosci.size(), 2);
    // A difference of up to 2 pixels is accepted, since a width cannot always be divided evenly.
    EXPECT_LE(std::abs(szerokosci[0] - szerokosci[1]), 2) << szerokosci[0] << " " << szerokosci[1];
    EXPECT_LT(l->paSecond->mapTo(&host, QPoint()).x(), l->tvMain->mapTo(&host, QPoint()).x()) << "on the left";
    produkty->Refresh(0);
    // Of the three products only the first has a quantity left to plan; the other two were set to
    // 0 before the list was opened.
    EXPECT_EQ(klucze(*produkty), std::vector<int>{doPlanu[0]});
    // The picture with the items' tabs shown.
    if (!l->paDetails->isVisible())
        l->miPanelSzczegolow->trigger();
    QCoreApplication::processEvents();
    EXPECT_TRUE(l->pcDetails->isVisible());
    zrzut(&host, "mfg_lista_pozycji_harmonogram");

    // Edited: the products reloaded.
    wykonaj(
        QStringLiteral("UPDATE ZLECENIE_PRODUKCYJNE_POZYCJE SET ZPRPZ_ILOSC = 1 WHERE FK_NSR = %1").arg(doPlanu[1]));
    // The second product has just been given a quantity of 1 behind the list's back. It can appear
    // only if the confirmed edit reloads the products.
    ASSERT_TRUE(naWierszu(*l, zGrupy));
    l->miEdytujPartie->trigger();
    std::vector<int> po = klucze(*produkty);
    std::sort(po.begin(), po.end());
    EXPECT_EQ(po, (std::vector<int>{doPlanu[0], doPlanu[1]}));

    // Deleted: the item withdrawn from its order, the products reloaded with its product among them.
    wykonaj(
        QStringLiteral("UPDATE ZLECENIE_PRODUKCYJNE_POZYCJE SET ZPRPZ_ILOSC = 1 WHERE FK_NSR = %1").arg(doPlanu[2]));
    // The item is selected as well as focused before the delete is called directly with its key.
    zaznacz(*l, {zGrupy});
    MessageRecorder pytanie{MessageRecorder::Expecting};
    pytanie.expect(QStringLiteral("Czy na pewno usunąć wskazany rekord?"), MessageAnswer::Yes);
    // The item's row is not removed from the table: its link to the order is emptied, which is why
    // its serial number can be planned again.
    EXPECT_EQ(l->UsunRekord(zGrupy, nullptr), 1);
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM ZLECENIE_PRODUKCYJNE_POZYCJE WHERE ID = %1 AND FK_ZPR IS "
                                    "NULL")
                         .arg(zGrupy)),
              1)
        << "withdrawn from its order";
    po = klucze(*produkty);
    std::sort(po.begin(), po.end());
    // The expected keys are written in rising order to match the sorted ones: nsr was made before
    // the three products to plan.
    EXPECT_EQ(po, (std::vector<int>{nsr, doPlanu[0], doPlanu[1], doPlanu[2]})) << "its product offered again";
    host.hide();
}

// The stages' and the work-time registrations' tabs follow the focused item.
TEST_F(ListaPozycji, ZakladkiPrzebieguIRcpNaBiezacejPozycji)
{
    // Both items belong to one order, so a tab that filtered by the order instead of the item
    // would show two rows.
    const Zlecenie z(QStringLiteral("ZPZ-TB"), {2, 2});
    std::vector<int> etapy, rejestracje;
    for (const int p : z.pozycje) {
        // The ordinal is taken from the vector's size before the new key is added: the first item
        // gets stage 1, the second stage 2.
        etapy.push_back(etap(p, static_cast<int>(etapy.size()) + 1));
        rejestracje.push_back(liczba(QStringLiteral("SELECT NEXT VALUE FOR G_ECZ_ID FROM RDB$DATABASE")));
        wykonaj(QStringLiteral("INSERT INTO ETAPY_CZASY (ID, FK_ECZ_PRC, FK_ECZ_EPR, FK_ECZ_ZPRPZ, FK_ECZ_ZPR, "
                               "DATA_START) VALUES (%1, 1, %2, %3, %4, CURRENT_TIMESTAMP)")
                    .arg(rejestracje.back())
                    .arg(etapy.back())
                    .arg(p)
                    .arg(z.id));
    }
    auto l = lista({}, host);
    ASSERT_NE(l, nullptr);
    host.show();
    // The action toggles the panel, so it is triggered only when the panel is hidden; otherwise it
    // would hide the tabs the test is about to read.
    if (!l->paDetails->isVisible())
        l->miPanelSzczegolow->trigger();
    // The number is the tab's page and the class is the list it must hold. The expected keys are
    // held by reference, one for each item in the order of z.pozycje.
    const struct
    {
        int strona;
        const char *klasa;
        const std::vector<int> &oczekiwane;
    } zakladki[] = {{0, "TfmEprLst", etapy}, {4, "TfmEczZalLst", rejestracje}};
    for (const auto &t : zakladki)
        for (std::size_t i = 0; i < z.pozycje.size(); ++i) {
            // The row is changed first and the page chosen after, then the events are handled so
            // that the tab's list can load. On the second item a tab that did not follow would
            // still show the first item's key.
            ASSERT_TRUE(naWierszu(*l, z.pozycje[i]));
            l->pcDetails->setCurrentIndex(t.strona);
            QCoreApplication::processEvents();
            TxfmListaZalezna *zalezna = l->Zakladki->Lista(t.strona);
            ASSERT_NE(zalezna, nullptr) << t.klasa;
            EXPECT_STREQ(zalezna->metaObject()->className(), t.klasa);
            EXPECT_EQ(klucze(*zalezna), std::vector<int>{t.oczekiwane[i]}) << t.klasa << " item " << i;
            if (i == 0)
                zrzut(&host, t.strona == 0 ? "mfg_lista_pozycji_przebieg" : "mfg_lista_pozycji_rcp");
        }
    host.hide();
}

}   // namespace lista_pozycji_test

namespace lista_pozycji_test {

// The finish of the whole production through the item logic on the database: two selected items take
// the selection's path and its summary, one takes the single path with its own question and form; the
// cursor moves on only when the configuration asks for it.
TEST_F(ListaPozycji, ProdukcjaZaznaczonychIPojedynczej)
{
    const Zlecenie z(QStringLiteral("ZPZ-PRD"), {2, 2, 2, 2});
    std::vector<int> etapy;
    for (const int p : z.pozycje) {
        etapy.push_back(etap(p, 1));
        // With a worker on each stage, the question about stages without workers does not come up;
        // it has its own case at the end of this test.
        wykonaj(QStringLiteral("UPDATE ETAPY_PRODUKCJI SET FK_PRC = 1 WHERE ID = %1").arg(etapy.back()));
    }
    // The warehouse logic is another plug-in's: the production warehouse is not being counted.
    LogikaZapisu magazyny(IDX("MI_MGZ"), {sloty::mgz::kJestInwentaryzacja});
    magazyny.wynik = 0;
    Zastepca<decltype(AppIF->Logs), TLog *> mgz(AppIF->Logs, IDX("MI_MGZ"), &magazyny);
    // Stands in for the item's form: it confirms with 1 and records each opening, which separates
    // the single path from the selection's path.
    FormaZapis forma(kZprpz, [](const QString &, TAppMapa *) { return 1; });
    auto l = lista({}, host);
    ASSERT_NE(l, nullptr);
    // The list's own order is used from here on, because moving to the next row depends on it and
    // not on the order in which the items were made.
    const std::vector<int> kolejnosc = widoczne(*l, z.pozycje);
    ASSERT_EQ(kolejnosc.size(), 4u);
    // Reads the item's status, the finished quantity of its stage and the stage's done flag:
    // "2:0:0" before the finish, "3:4:1" after it.
    const auto stanPozycji = [&](int i) {
        return wartosc(QStringLiteral("SELECT I.STATUS || ':' || CAST(E.ILOSC_ZAKONCZONA AS INTEGER) || ':' || "
                                      "E.ZAKONCZONY FROM ZLECENIE_PRODUKCYJNE_POZYCJE I JOIN ETAPY_PRODUKCJI E ON "
                                      "E.FK_ZPRPZ = I.ID WHERE I.ID = %1")
                           .arg(kolejnosc[size_t(i)]))
            .toString();
    };
    // The list is already open when this runs, so the setting has to take effect at the next click
    // without opening the list again.
    const auto konfiguracja = [](const char *v) {
        wykonaj(QStringLiteral("UPDATE KONFIGURACJA SET PDK_ZAKONCZENIE_PRODUKCJI = %1").arg(QLatin1String(v)));
    };

    // Two selected: the selection's question and summary; both finished, the others untouched.
    {
        zaznacz(*l, {kolejnosc[0], kolejnosc[1]});
        MessageRecorder komunikaty{MessageRecorder::Expecting};
        komunikaty.expect(kWszystkieEtapy, MessageAnswer::Yes);
        l->sbProdukcja->click();
        EXPECT_EQ(komunikaty.texts(),
                  (QStringList{kWszystkieEtapy, QStringLiteral("Dokonano zmian dla 2 pozycji z 2 zaznaczonych.")}));
        EXPECT_TRUE(forma.wywolania.isEmpty()) << "no form on the selection's path";
        EXPECT_EQ(stanPozycji(0), QStringLiteral("3:4:1"));
        EXPECT_EQ(stanPozycji(1), QStringLiteral("3:4:1"));
        // An item that was not selected keeps its status and its stage, so the selection's path
        // took only the marked rows.
        EXPECT_EQ(stanPozycji(2), QStringLiteral("2:0:0"));
    }
    // One selected: the single path (its question, the produced quantity's form); with the setting at 1
    // the cursor moves to the next row, otherwise it stays on the reloaded row.
    const struct
    {
        const char *ustawienie;
        int pozycja;
        bool dalej;
    } pojedyncze[] = {{"1", 2, true}, {"0", 3, false}};
    for (const auto &c : pojedyncze) {
        SCOPED_TRACE(c.ustawienie);
        konfiguracja(c.ustawienie);
        const int id = kolejnosc[size_t(c.pozycja)];
        zaznacz(*l, {id});
        // Worked out before the click, while the cursor and the rows are still as they were.
        const int oczekiwany = c.dalej ? wierszZa(*l, id) : id;
        ASSERT_GT(oczekiwany, 0) << "a row after the item";
        forma.wywolania.clear();
        MessageRecorder komunikaty{MessageRecorder::Expecting};
        komunikaty.expect(kWszystkieEtapy, MessageAnswer::Yes);
        l->sbProdukcja->click();
        EXPECT_EQ(komunikaty.texts(), QStringList{kWszystkieEtapy});
        EXPECT_EQ(forma.wywolania, QStringList{QStringLiteral("edycja %1").arg(id)});
        EXPECT_EQ(stanPozycji(c.pozycja), QStringLiteral("3:4:1"));
        EXPECT_EQ(l->BiezaceId(), oczekiwany);
        // The status is read from the grid's focused row, not from the database: 3 if the cursor
        // stayed on the finished item, 2 if it moved to the next one.
        EXPECT_EQ(l->tvMain->value(l->tvMain->focusedRow(), QStringLiteral("tvMainSTATUS")).toInt(),
                  l->BiezaceId() == id ? 3 : 2)
            << "the row reloaded";
    }
    // Put back to 0, since the setting is stored in the database and would steer the cursor in
    // later tests.
    konfiguracja("0");
    // Refused ("Nie"), asked about the stage without a worker or, with one, whether to finish: the row
    // stays and nothing changes.
    const Zlecenie inne(QStringLiteral("ZPZ-PRD-NIE"), {2});
    // The new item and its stage were made after the list was loaded, so the list is refreshed
    // before the item can be selected.
    const int e = etap(inne.pozycje[0], 1);
    l->Refresh(0);
    const struct
    {
        const char *pracownik;   // FK_PRC of the stage
        QString pytanie;
    } odmowy[] = {
        {"0", QStringLiteral("Nie przydzielono pracowników do wszystkich etapów produkcji. Czy kontynuować?")},
        {"1", kWszystkieEtapy},
    };
    for (const auto &c : odmowy) {
        SCOPED_TRACE(c.pracownik);
        // The worker decides which question is asked: 0 brings the one about missing workers, 1
        // the usual one. In both cases "Nie" ends the action with the stage still at 0:0:0.
        wykonaj(QStringLiteral("UPDATE ETAPY_PRODUKCJI SET FK_PRC = %1 WHERE ID = %2")
                    .arg(QLatin1String(c.pracownik))
                    .arg(e));
        zaznacz(*l, {inne.pozycje[0]});
        MessageRecorder nie{MessageRecorder::Expecting};
        nie.expect(c.pytanie, MessageAnswer::No);
        l->sbProdukcja->click();
        EXPECT_EQ(stanEtapu(e), QStringLiteral("0:0:0"));
        EXPECT_EQ(l->BiezaceId(), inne.pozycje[0]);
    }
}

// An item of a recipe whose technology makes batches of one: its edit offers no quantity and its produced
// quantity is not edited; another batch size offers both.
TEST_F(ListaPozycji, WielkoscPartiiJedenBezEdycjiIlosci)
{
    const int prd = produktGrupy(QStringLiteral("PRD-ZPZ-WP"), 1);
    // Makes a technology with the given default batch size and a recipe of the product under it,
    // and returns the recipe's key. The technology comes first because the recipe refers to it.
    const auto receptura = [&](const char *kod, const char *wielkosc) {
        const int tpr = liczba(QStringLiteral("SELECT NEXT VALUE FOR G_TPR_ID FROM RDB$DATABASE"));
        wykonaj(QStringLiteral("INSERT INTO TECHNOLOGIA_PRODUKCJI (ID, FK_GPR, KOD, DOMYSLNA_WIELKOSC_PARTII) VALUES "
                               "(%1, 1, 'T-%2', %3)")
                    .arg(tpr)
                    .arg(QLatin1String(kod), QLatin1String(wielkosc)));
        const int rcp = liczba(QStringLiteral("SELECT NEXT VALUE FOR G_RCP_ID FROM RDB$DATABASE"));
        wykonaj(QStringLiteral("INSERT INTO RECEPTURY (ID, FK_TPR, FK_PRD, KOD) VALUES (%1, %2, %3, 'R-%4')")
                    .arg(rcp)
                    .arg(tpr)
                    .arg(prd)
                    .arg(QLatin1String(kod)));
        return rcp;
    };
    const Zlecenie z(QStringLiteral("ZPZ-WP"), {2, 2});
    // The two items differ only in their batch size, 1 and 25, so a difference in the result can
    // come from nothing else.
    const std::pair<const char *, const char *> partie[] = {{"WP1", "1"}, {"WP25", "25"}};
    for (size_t i = 0; i < 2; ++i)
        wykonaj(QStringLiteral("UPDATE ZLECENIE_PRODUKCYJNE_POZYCJE SET FK_ZPRPZ_RCP = %1 WHERE ID = %2")
                    .arg(receptura(partie[i].first, partie[i].second))
                    .arg(z.pozycje[i]));
    FormaZapis forma(kZprpz, [](const QString &, TAppMapa *) { return 1; });
    auto l = lista({}, host);
    ASSERT_NE(l, nullptr);
    const struct
    {
        int pozycja;
        const char *edycjaIlosci;   // "" none
        bool wyprodukowana;
    } przypadki[] = {{z.pozycje[0], "", false}, {z.pozycje[1], "1", true}};
    // Both items are at status 2, where the produced quantity may otherwise be edited. For batches
    // of one it is refused because of the batch size, although the message speaks of the status.
    // The split flag is passed to the form in both cases.
    for (const auto &c : przypadki) {
        SCOPED_TRACE(c.pozycja);
        ASSERT_TRUE(naWierszu(*l, c.pozycja));
        forma.wywolania.clear();
        l->miEdytujPartie->trigger();
        ASSERT_EQ(forma.wywolania.size(), 1);
        EXPECT_EQ(AppLog::vynValue(&forma.params, QStringLiteral("_EDYCJA_ILOSCI")), QLatin1String(c.edycjaIlosci));
        EXPECT_EQ(AppLog::vynValue(&forma.params, QStringLiteral("_ROZDZIEL_ILOSC")), QStringLiteral("1"));
        // The form's record is emptied between the two actions, so the next size tells whether the
        // second action opened the form.
        forma.wywolania.clear();
        MessageRecorder komunikaty{MessageRecorder::Expecting};
        l->miEdytuj_Ilosc_Wyprodukowana->trigger();
        if (c.wyprodukowana) {
            EXPECT_EQ(forma.wywolania.size(), 1);
            EXPECT_EQ(komunikaty.count(), 0);
        } else {
            EXPECT_TRUE(forma.wywolania.isEmpty());
            EXPECT_EQ(komunikaty.texts(),
                      QStringList{QStringLiteral("Nieodpowiedni status do wykonania tej operacji.")});
        }
        EXPECT_EQ(l->BiezaceId(), c.pozycja);
    }
}


// Three piecework groups dropped on an item: each group's procedure run for that item, its worker assigned
// to the item's stage from the group; the list stays on the item.
TEST_F(ListaPozycji, UpuszczenieTrzechGrupAkordowych)
{
    const Zlecenie z(QStringLiteral("ZPZ-AGR"), {2, 2});
    const int e = etap(z.pozycje[0], 1);
    // The stage of the other item shows that the assignment does not spread to items the groups
    // were not dropped on.
    const int inny = etap(z.pozycje[1], 1);
    QStringList grupy, oczekiwane;
    // Each round makes one worker, one group and the membership that ties them, so three groups
    // must lead to three different workers.
    for (const char *kod : {"A", "B", "C"}) {
        const int prc = liczba(QStringLiteral("SELECT NEXT VALUE FOR G_PRC_ID FROM RDB$DATABASE"));
        wykonaj(QStringLiteral("INSERT INTO PRACOWNICY (ID, KOD) VALUES (%1, 'PRC-AGR-%2')")
                    .arg(prc)
                    .arg(QLatin1String(kod)));
        const int agr = liczba(QStringLiteral("SELECT NEXT VALUE FOR G_AGR_ID FROM RDB$DATABASE"));
        wykonaj(QStringLiteral("INSERT INTO AKORDY_GRUPY (ID, KOD) VALUES (%1, 'AGR-ZPZ-%2')")
                    .arg(agr)
                    .arg(QLatin1String(kod)));
        wykonaj(QStringLiteral("INSERT INTO AKORDY_PRACOWNICY (ID, FK_APR_AGR, FK_APR_PRC) VALUES (NEXT VALUE FOR "
                               "G_APR_ID, %1, %2)")
                    .arg(agr)
                    .arg(prc));
        grupy << QString::number(agr);
        // Worker, group, origin and item joined by colons: worker A in group 7 on item 12 gives
        // PRC-AGR-A:7:1:12.
        oczekiwane << QStringLiteral("PRC-AGR-%1:%2:1:%3").arg(QLatin1String(kod)).arg(agr).arg(z.pozycje[0]);
    }
    // Builds the same text from the database, sorted by the worker's code so that it matches the
    // order A, B, C. With no assignment the result is empty.
    const auto przydzialy = [](int etapId) {
        return wartosc(QStringLiteral("SELECT LIST(T, ',') FROM (SELECT TRIM(P.KOD) || ':' || A.FK_PPR_AGR || ':' || "
                                      "A.POCHODZENIE_PRZYDZIALU || ':' || A.FK_PPR_ZPRPZ AS T FROM "
                                      "PRZYDZIAL_PRACOWNIKOW A JOIN PRACOWNICY P ON P.ID = A.FK_PPR_PRC WHERE "
                                      "A.FK_PPR_EPR = %1 ORDER BY P.KOD)")
                           .arg(etapId))
            .toString();
    };
    auto l = lista({{QStringLiteral("_@DRAGDROPID"), QStringLiteral("DRAG_PRZYDZIELENIE_ZPRPZ")}}, host);
    ASSERT_NE(l, nullptr);
    ASSERT_TRUE(naWierszu(*l, z.pozycje[0]));
    l->OnDrop(QStringLiteral("DRAG_PRZYDZIELENIE_AGR"), grupy.join(u','), QString::number(z.pozycje[0]));
    EXPECT_EQ(przydzialy(e), oczekiwane.join(u','));
    EXPECT_EQ(przydzialy(inny), QString()) << "only the item dropped on";
    EXPECT_EQ(l->BiezaceId(), z.pozycje[0]);
    // Not whole numbers: nothing run.
    l->OnDrop(QStringLiteral("DRAG_PRZYDZIELENIE_AGR"), QStringLiteral("1 OR 1=1"), QString::number(z.pozycje[1]));
    // The target of this drop was the second item, so any assignment it made would appear on this
    // stage.
    EXPECT_EQ(przydzialy(inny), QString());
}


// "Nr seryjny": no active serial-number template prints with 0, one prints with it, several are offered
// in the menu by their keys and the one chosen prints; the selected items' keys go with each print.
TEST_F(ListaPozycji, EtykietyWedlugLiczbySzablonow)
{
    const Zlecenie z(QStringLiteral("ZPZ-NSR"), {2, 2});
    std::vector<TAppMapa> wydruki;
    Zastepca<decltype(AppIF->Prints), TPrintOpener> druk(
        AppIF->Prints, IDX("PI_NSR"), [&](int, int, const QString &, QWidget *, TAppMapa *params, TAppMapa *) {
            wydruki.push_back(params ? *params : TAppMapa());
            return 1;
        });
    // The number of active templates decides which way the button goes, so the test has to start
    // from none, whatever the database holds.
    const BezSzablonowEtykiet bezSzablonow;
    const QString obie = QStringLiteral("%1,%2").arg(z.pozycje[0]).arg(z.pozycje[1]);
    // Returns the prints made since the last call, as template, field and keys, and empties the
    // record. Each check therefore sees only the click before it.
    const auto wydrukowane = [&]() {
        QStringList w;
        for (const TAppMapa &p : wydruki)
            w << p.at(QStringLiteral("_@WSC_ID")) + u'|' + p.at(QStringLiteral("_@FK_FIELD")) + u'|'
                    + p.at(QStringLiteral("_@PK_LIST"));
        wydruki.clear();
        return w;
    };
    auto l = lista({}, host);
    ASSERT_NE(l, nullptr);
    zaznacz(*l, z.pozycje);
    l->sbNumery_Seryjne->click();
    EXPECT_EQ(wydrukowane(), QStringList{QStringLiteral("0|ID|") + obie});
    const int jeden = szablonEtykiety("NSR-ZPZ-B");
    l->sbNumery_Seryjne->click();
    EXPECT_EQ(wydrukowane(), QStringList{QStringLiteral("%1|ID|").arg(jeden) + obie});
    // This template is made second but named to sort first, so the order B, A expected in the menu
    // can come only from the keys.
    const int drugi = szablonEtykiety("NSR-ZPZ-A");
    l->sbNumery_Seryjne->click();
    EXPECT_TRUE(wydrukowane().isEmpty()) << "several: the menu is offered";
    QStringList pozycje;
    for (QAction *a : l->pmNsr->actions())
        pozycje << a->text();
    // The click left the menu open; it is closed before the action is triggered directly.
    l->pmNsr->close();
    EXPECT_EQ(pozycje, (QStringList{QStringLiteral("NSR-ZPZ-B"), QStringLiteral("NSR-ZPZ-A")})) << "by their keys";
    // The last action belongs to the newer key, so the print must carry drugi and not the template
    // used a moment ago.
    l->pmNsr->actions().back()->trigger();
    EXPECT_EQ(wydrukowane(), QStringList{QStringLiteral("%1|ID|").arg(drugi) + obie});
    // The templates are switched off at the end, so tests that count active ones do not meet them.
    wykonaj(QStringLiteral("UPDATE WYDRUKI_SCHEMATY SET NIEAKTYWNY = 1 WHERE ID IN (%1, %2)").arg(jeden).arg(drugi));
}


// "Wystaw dokumenty" on a finished item: its documents made through the item logic (the document form
// stands in, writing draft headers), the item closed at 4 and, hidden by the filter, the cursor on the
// row that followed it.
TEST_F(ListaPozycji, WystawDokumentyNaGotowejPozycji)
{
    AppData->Wartosci()[QStringLiteral("ID")] = QStringLiteral("1");
    const int knt = liczba(QStringLiteral("SELECT NEXT VALUE FOR G_KNT_ID FROM RDB$DATABASE"));
    wykonaj(QStringLiteral("INSERT INTO KONTRAHENCI (ID, KOD) VALUES (%1, 'KNT-ZPZ-WD')").arg(knt));
    // Two items of the same make, each with components in two warehouses; the second is there so
    // that a row is left after the first has gone from the list.
    const GotowaPozycja g = gotowaPozycja(QStringLiteral("ZPZ-WD1"), 1);
    const GotowaPozycja druga = gotowaPozycja(QStringLiteral("ZPZ-WD2"), 1);
    FormaZapis forma(IDX("MI_DEW"), naglowek(knt));
    auto l = lista({}, host);
    ASSERT_NE(l, nullptr);
    // The item first of the two, so that a row follows it.
    const std::vector<int> dwie = widoczne(*l, {g.id, druga.id});
    ASSERT_EQ(dwie.size(), 2u);
    ASSERT_TRUE(naWierszu(*l, dwie[0]));
    // The neighbour has to be noted now: after the documents are made the item is at 4, no longer
    // listed, and nothing could be counted from its row.
    const int nastepny = wierszZa(*l, dwie[0]);
    ASSERT_GT(nastepny, 0);
    EXPECT_TRUE(l->miDokument->isEnabled());
    MessageRecorder komunikaty{MessageRecorder::Expecting};
    l->miDokument->trigger();
    EXPECT_EQ(komunikaty.count(), 0) << komunikaty.texts().join(u'\n').toStdString();
    EXPECT_EQ(forma.wywolania.size(), 3) << "two issues and the receipt";
    // Status and number of linked documents in one text: 4/3 means that the item is closed and
    // holds one issue for each of the two warehouses and one receipt.
    EXPECT_EQ(wartosc(QStringLiteral("SELECT STATUS || '/' || (SELECT COUNT(*) FROM DOKUMENTY_PRODUKCJA WHERE "
                                     "FK_ZPRPZ = %1) FROM ZLECENIE_PRODUKCYJNE_POZYCJE WHERE ID = %1")
                          .arg(dwie[0]))
                  .toString(),
              QStringLiteral("4/3"));
    EXPECT_EQ(l->BiezaceId(), nastepny) << "the cursor moved on";
    EXPECT_TRUE(widoczne(*l, {dwie[0]}).empty()) << "finished: hidden by the filter";
}


// A group row of the grouped list leaves the production menu as the last item's status set it; "Karta
// produktu" and F12 call the item logic's product card with the focused item.
TEST_F(ListaPozycji, WierszGrupyIKartaProduktu)
{
    const Zlecenie z(QStringLiteral("ZPZ-GRP"), {1, 3});
    auto l = lista({}, host);
    ASSERT_NE(l, nullptr);
    const auto stan = [&] {
        QString s;
        for (QAction *a : l->pmZakoncz->actions())
            s += a->isEnabled() ? u'1' : u'0';
        return s;
    };
    // Grouping by status puts header rows among the items. They are opened right after, so that
    // the items below them count as rows again and can be focused.
    l->tvMain->setColumnGroupIndex(l->ZnajdzKolumne(QStringLiteral("STATUS")), 0);
    l->tvMain->expandAll();
    // A header has no record behind it, which shows as a negative source row; the first such row
    // is used.
    int grupa = -1;
    for (int r = 0; r < l->tvMain->rowCount() && grupa < 0; ++r)
        if (l->tvMain->sourceRow(r) < 0)
            grupa = r;
    ASSERT_GE(grupa, 0) << "a group row";
    // The two items are at 1 and 3, where the menu differs. Leaving each of them for the same
    // header shows that the header keeps the earlier state and does not set one of its own.
    for (const int p : z.pozycje) {
        SCOPED_TRACE(p);
        ASSERT_TRUE(naWierszu(*l, p));
        const QString przed = stan();
        l->tvMain->setFocusedRow(grupa);
        // Confirms that the focus really reached the header; otherwise the comparison after it
        // would hold without testing anything.
        ASSERT_LT(l->tvMain->sourceRow(l->tvMain->focusedRow()), 0);
        EXPECT_EQ(stan(), przed);
    }
    l->tvMain->clearGrouping();

    LogikaZapisu pozycje(kZprpz, {sloty::zprpz::kPokazKarteProduktu});
    Zastepca<decltype(AppIF->Logs), TLog *> zprpz(AppIF->Logs, kZprpz, &pozycje);
    ASSERT_TRUE(naWierszu(*l, z.pozycje[1]));
    // The menu item and the F12 action must lead to the same call, so both are triggered on one
    // item and their records are checked alike.
    l->miKartaProduktu->trigger();
    l->Pokakartproduktu1->trigger();
    ASSERT_EQ(pozycje.wywolania.size(), 2u);
    for (const auto &w : pozycje.wywolania) {
        EXPECT_EQ(w.id, z.pozycje[1]);
        EXPECT_EQ(w.params.at(QStringLiteral("FK_ZPRPZ")), QString::number(z.pozycje[1]));
    }
    EXPECT_EQ(l->Pokakartproduktu1->shortcut(), QKeySequence(Qt::Key_F12));
}


// The single finish moves the cursor on only when it succeeded, the logic reports the production ended
// (PO_KONIEC_PRODUKCJI 1) and the setting asks for it; otherwise the row is reloaded and the cursor stays.
TEST_F(ListaPozycji, KursorPoZakonczeniuWedlugWynikuIUstawienia)
{
    const Zlecenie z(QStringLiteral("ZPZ-KUR"), {2, 2});
    struct Zakonczenie : TLog
    {
        Zakonczenie() : TLog(IDX("MI_ZPRPZ"))
        {
            UstawPrawa(BezPrawa);
            // The end of production is reported through the last map, which is written only if the
            // caller passed one. Both answers are read at the call, so the table below can change
            // them for each case.
            UstawOperacje(sloty::zprpz::kZakonczProdukcje, [this](TAppMapa *, QWidget *, int, TAppMapa *w) {
                if (w)
                    (*w)[QStringLiteral("PO_KONIEC_PRODUKCJI")] = koniec;
                return wynik;
            });
        }
        QString koniec;
        int wynik = 1;
    } logika;
    Zastepca<decltype(AppIF->Logs), TLog *> zprpz(AppIF->Logs, kZprpz, &logika);
    auto l = lista({}, host);
    ASSERT_NE(l, nullptr);
    const std::vector<int> dwie = widoczne(*l, z.pozycje);
    ASSERT_EQ(dwie.size(), 2u);
    const int nastepny = wierszZa(*l, dwie[0]);
    ASSERT_GT(nastepny, 0);
    const struct
    {
        const char *ustawienie;
        const char *koniec;   // "" not reported: taken as 1
        int wynik;
        bool dalej;
    } przypadki[] = {
        {"1", "1", 1, true}, {"1", "", 1, true}, {"1", "0", 1, false}, {"0", "1", 1, false}, {"1", "1", 0, false},
    };
    // Compared with the first case, each of the last three changes one value: no end reported, the
    // setting off, or a failed finish. Each alone is enough to keep the cursor, as in 1/0/1, where
    // the finish succeeded but production had not ended.
    for (const auto &c : przypadki) {
        SCOPED_TRACE(std::string(c.ustawienie) + "/" + c.koniec + "/" + std::to_string(c.wynik));
        wykonaj(
            QStringLiteral("UPDATE KONFIGURACJA SET PDK_ZAKONCZENIE_PRODUKCJI = %1").arg(QLatin1String(c.ustawienie)));
        logika.koniec = QLatin1String(c.koniec);
        logika.wynik = c.wynik;
        // The cursor is put back on the first item in each round, because the round before may
        // have moved it on.
        zaznacz(*l, {dwie[0]});
        l->sbProdukcja->click();
        EXPECT_EQ(l->BiezaceId(), c.dalej ? nastepny : dwie[0]);
    }
    // The last case leaves the setting at 1 in the database, so it is put back for the tests that
    // follow.
    wykonaj(QStringLiteral("UPDATE KONFIGURACJA SET PDK_ZAKONCZENIE_PRODUKCJI = 0"));
}


// A finish the database refuses (an item still being planned): the item and its stage unchanged, the
// cursor on the item.
TEST_F(ListaPozycji, ZakonczenieOdrzuconePrzezBaze)
{
    const Zlecenie z(QStringLiteral("ZPZ-ODM"), {1, 1});
    const int e = etap(z.pozycje[0], 1);
    // The stage gets a worker so that the usual question is asked and the action gets as far as
    // the database's refusal.
    wykonaj(QStringLiteral("UPDATE ETAPY_PRODUKCJI SET FK_PRC = 1 WHERE ID = %1").arg(e));
    wykonaj(QStringLiteral("UPDATE ZLECENIE_PRODUKCYJNE_POZYCJE SET ZPRPZ_ILOSC = 1 WHERE ID = %1").arg(z.pozycje[0]));
    LogikaZapisu magazyny(IDX("MI_MGZ"), {sloty::mgz::kJestInwentaryzacja});
    magazyny.wynik = 0;
    Zastepca<decltype(AppIF->Logs), TLog *> mgz(AppIF->Logs, IDX("MI_MGZ"), &magazyny);
    auto l = lista({}, host);
    ASSERT_NE(l, nullptr);
    zaznacz(*l, {z.pozycje[0]});
    // The refusal's text comes from the function the main program registers.
    const QString komunikatySP = QStringLiteral("Komunikaty_Bledow_Procedur_Skladowanych");
    IF->Funkcje.Ins(komunikatySP, &TvynTarvoIF::Komunikaty_Bledow_Procedur_Skladowanych);
    MessageRecorder komunikaty{MessageRecorder::Expecting};
    komunikaty.expect(kWszystkieEtapy, MessageAnswer::Yes);
    l->sbProdukcja->click();
    // Taken out right after the click and before the checks, so it does not stay registered when
    // one of them fails.
    IF->Funkcje.Del(komunikatySP);
    // The question is answered with "Tak" and the refusal comes only after it, so both texts are
    // recorded in this order; the refusal ends with its number in brackets.
    EXPECT_EQ(komunikaty.texts(),
              (QStringList{kWszystkieEtapy,
                           QStringLiteral("Nie można zakończyć wskazanej produkcji, ponieważ bieżący "
                                          "status jest nieodpowiedni. [-356]")}));
    // Stage and item are both read back: had the finish been written in part before the refusal,
    // one of them would differ from its starting state.
    EXPECT_EQ(stanEtapu(e), QStringLiteral("0:0:0"));
    EXPECT_EQ(liczba(QStringLiteral("SELECT STATUS FROM ZLECENIE_PRODUKCYJNE_POZYCJE WHERE ID = %1").arg(z.pozycje[0])),
              1);
    EXPECT_EQ(l->BiezaceId(), z.pozycje[0]);
}

}   // namespace lista_pozycji_test
