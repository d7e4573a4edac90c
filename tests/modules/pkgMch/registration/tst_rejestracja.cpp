// SPDX-License-Identifier: GPL-3.0-or-later
// Applying a registration table: entry n of each table filled for exactly the kinds of the row, the
// frame-creator actions under their numbers, the logic object's place in the order, waiting rows,
// unknown names and refused actions.

#include "ModalDriver.h"
#include "RejestracjaTestSupport.h"
#include "uvynInterface.h"
#include "uvynParametry.h"
#include "uvynRejestracjaModulu.h"
#include "uxfrFreeForm.h"

#include <gtest/gtest.h>

using namespace rejestracja_test;

namespace {

// Adds nothing to its base; as a type of its own it lets dynamic_cast tell that the opener built
// the class named in the row.
class WolnaTestowa : public TxfrFreeForm
{
public:
    using TxfrFreeForm::TxfrFreeForm;
};

TKlasyRejestracji rejestrujace()
{
    TKlasyRejestracji k;
    k.edycja = [](int, bool, const QString &, TAppMapa *, TAppMapa *, QWidget *) { return 1; };
    k.dialog = [](TAppMapa *, TAppMapa *, QWidget *) { return 1; };
    k.wydruk = [](int, int, const QString &, QWidget *, TAppMapa *, TAppMapa *) { return 1; };
    return k;
}

// Covers the kinds of steps with full rows, single-step rows and two waiting rows. MI_MSZ_TREE and
// MI_MSZKLN have the same two steps in opposite order, and MI_M2P is wrapped so that its logic
// object is made after the MI_M2P_USLUGI row.
std::vector<TWierszRejestracji> tabelaTestowa()
{
    const TKlasyRejestracji lista = Lista<RamkaTestowa, OknoTestowe>();
    return {
        ZLogikaPoNastepnym(
            {"MI_M2P", {krOkno, krRamka, krAkcja, krLogika}, "", "", "", lista | Logika<LogikaTestowa>()}),
        {"MI_M2P_USLUGI", {krOkno, krRamka, krAkcja}, "", "", "", lista},
        {"MI_SRW", {krOkno, krRamka, krAkcja, krEdycja, krLogika}, "", "", "", Czeka},
        {"MI_SRWWYK", {krEdycja}, "", "", "", rejestrujace()},
        {"DI_SIMPLE", {krDialog}, "", "", "", rejestrujace()},
        {"PI_MSZPRN", {krWydruk}, "", "", "", rejestrujace()},
        {"MI_MSZ_TREE", {krAkcja, krRamka}, "", "", "", Ramka<RamkaTestowa>()},
        {"MI_MSZKLN", {krRamka, krAkcja}, "", "", "", Ramka<RamkaTestowa>()},
        {"PV_MSZ_KOSZTY", {krPivot, krAkcja}, "", "", "", Pivot<RamkaTestowa>()},
        {"FFI_KRTPRD", {krFreeForm}, "", "", "", FreeForm<WolnaTestowa>()},
        {"FFI_PKZOBR", {krFreeForm}, "", "", "", Czeka},
    };
}

// Every name whose entries and actions are cleaned around each test, including those that appear
// only in single tests, such as MI_BAZ and MI_MGZWRT. A test that registers a name outside this
// list must remove it itself.
const QStringList kNazwy = {"MI_M2P",    "MI_M2P_USLUGI",   "MI_SRW",     "MI_SRWWYK",     "DI_SIMPLE",
                            "PI_MSZPRN", "MI_MSZ_TREE",     "MI_MSZKLN",  "PV_MSZ_KOSZTY", "MI_BAZ",
                            "MI_MGZWRT", "MI_MGZWRT_STANY", "FFI_KRTPRD", "FFI_PKZOBR"};

// Unregisters the action before deleting it, so that IF is not left with a pointer to a dead
// object. A name without an action is passed over.
void usunAkcje(const QString &nazwa)
{
    if (!akcjaJest(nazwa))
        return;
    TvynObject *akcja = IF->Obj(QStringLiteral("TvynAction"), nazwa);
    IF->ObjUnr(akcja);
    delete akcja;
}

// IF and AppIF are shared by all tests of the program, so the entries are cleaned both before and
// after each one. A leftover action would do the most harm: IF keeps the first object of a name
// and refuses the next, so a later test would run against an old creator. The tests apply a table
// with RejestrujModul and then read back the entries, the log and zapis().
class Rejestracja : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Must come first, as the cleaning below already works through IF and AppIF.
        commonIF();
        zapis() = Zapis();
        sprzataj();
    }
    void TearDown() override { sprzataj(); }
    static void sprzataj()
    {
        wyczysc(kNazwy);
        for (const QString &nazwa : kNazwy) {
            const int n = AppIF->IConst(nazwa);
            // The bare prefix is enough, because an action name is built from the prefix and the
            // number. Both prefixes are tried for each number, and the one without an action is
            // skipped.
            usunAkcje(NazwaAkcjiRamki(QStringLiteral("MI_"), n));
            usunAkcje(NazwaAkcjiRamki(QStringLiteral("PV_"), n));
        }
    }
    MessageRecorder komunikaty{MessageRecorder::Expecting};
};

TEST_F(Rejestracja, NazwaAkcjiDziesietnieBezZerWiodacych)
{
    // Only the prefix of the identifier goes into the name: MI_MSZ with 7 gives MI_7_FRAME_CREATE,
    // so two identifiers of one prefix differ by number alone.
    EXPECT_EQ(NazwaAkcjiRamki(QStringLiteral("MI_MSZ"), 7), QStringLiteral("MI_7_FRAME_CREATE"));
    EXPECT_EQ(NazwaAkcjiRamki(QStringLiteral("PV_MSZ_KOSZTY"), 3), QStringLiteral("PV_3_FRAME_CREATE"));
    EXPECT_EQ(NazwaAkcjiRamki(QStringLiteral("MI_SRW"), 105), QStringLiteral("MI_105_FRAME_CREATE"));
}

TEST_F(Rejestracja, WpisyDokladnieDlaRodzajowWiersza)
{
    const qsizetype linie = logLineCount();
    RejestrujModul(IF, AppIF, tabelaTestowa());
    // The letters follow the order in which rodzaje() asks, not that of the steps: MI_MSZ_TREE
    // registers its action first and still reads "RA". The waiting rows MI_SRW and FFI_PKZOBR list
    // steps but must leave nothing behind.
    const struct
    {
        const char *nazwa;
        const char *rodzaje;
    } oczekiwane[] = {{"MI_M2P", "ORAL"},      {"MI_M2P_USLUGI", "ORA"}, {"MI_SRW", ""},        {"MI_SRWWYK", "E"},
                      {"DI_SIMPLE", "D"},      {"PI_MSZPRN", "W"},       {"MI_MSZ_TREE", "RA"}, {"MI_MSZKLN", "RA"},
                      {"PV_MSZ_KOSZTY", "PV"}, {"FFI_KRTPRD", "F"},      {"FFI_PKZOBR", ""}};
    for (const auto &o : oczekiwane)
        EXPECT_EQ(rodzaje(QLatin1String(o.nazwa)), QLatin1String(o.rodzaje)) << o.nazwa;
    // Set by the logic object's constructor, which looks for the MI_M2P_USLUGI window; true means
    // that row was applied before the logic of MI_M2P.
    EXPECT_TRUE(zapis().uslugiPrzedLogika);
    EXPECT_EQ(zapis().wywolania, QStringList{"Logika"});   // no frame is built at registration
    const QString log = logLinesSince(linie).join(u'\n');
    const int m2p = AppIF->IConst(QStringLiteral("MI_M2P"));
    EXPECT_TRUE(log.contains(QStringLiteral("Zarejestrowano obiekt klasy TvynAction o nazwie MI_")
                             + QString::number(m2p) + QStringLiteral("_FRAME_CREATE")));
    EXPECT_EQ(komunikaty.count(), 0);
}

TEST_F(Rejestracja, WolnaFormaPodSwoimNumeremOtwieraKlaseWiersza)
{
    RejestrujModul(IF, AppIF, tabelaTestowa());
    // Fixes the number that the calls below use literally.
    ASSERT_EQ(AppIF->IConst(QStringLiteral("FFI_KRTPRD")), 3);
    ASSERT_TRUE(AppIF->FreeForms.Exs(3));
    ModalDriver kierowca;
    bool klasaWiersza = false;
    // Queued before the blocking call. The flag starts as false, so the test also fails if no
    // window is ever shown.
    kierowca.then([&](QWidget *w) { klasaWiersza = dynamic_cast<WolnaTestowa *>(w) != nullptr; });
    kierowca.press(QStringLiteral("btZatwierdz"));
    EXPECT_EQ(AppIF->FreeForms.Val(3)(3, nullptr, nullptr), 0);
    EXPECT_EQ(kierowca.pending(), 0);
    EXPECT_TRUE(klasaWiersza);
}

TEST_F(Rejestracja, NumerZeroZnanegoIdentyfikatoraRejestrowany)
{
    // DI_KJK_ZAKONCZ is number 0 of the dialogs: a known name, registered as every other.
    ASSERT_EQ(AppIF->IConst(QStringLiteral("DI_KJK_ZAKONCZ")), 0);
    RejestrujModul(IF, AppIF, {{"DI_KJK_ZAKONCZ", {krDialog}, "", "", "", rejestrujace()}});
    EXPECT_TRUE(AppIF->Dialogs.Exs(0));
    EXPECT_EQ(komunikaty.count(), 0);
    // This name is not in kNazwy, so the fixture's cleaning would not reach it.
    AppIF->Dialogs.Del(0);
}

TEST_F(Rejestracja, AkcjaTworzyRamkeKlasyWiersza)
{
    RejestrujModul(IF, AppIF, tabelaTestowa());
    TvynParametry p;
    const QString nazwa = NazwaAkcjiRamki(QStringLiteral("PV_"), AppIF->IConst(QStringLiteral("PV_MSZ_KOSZTY")));
    EXPECT_EQ(IF->Exe(nazwa, &p).toInt(), 1);
    // The action returns just 1 as its result; the frame itself comes back among the objects of p,
    // under this key.
    QObject *ramka = p.Obiekty.Exs(QStringLiteral("FCR:_CREATED_FRAME")) ? p.Obiekty.Val() : nullptr;
    EXPECT_NE(dynamic_cast<RamkaTestowa *>(ramka), nullptr);
    // No owner was given in p, so the frame has no parent to delete it and the test does so.
    delete ramka;
}

TEST_F(Rejestracja, DrugaAkcjaOTejSamejNazwieOdrzucona)
{
    RejestrujModul(IF, AppIF, tabelaTestowa());
    const QString nazwa = NazwaAkcjiRamki(QStringLiteral("MI_"), AppIF->IConst(QStringLiteral("MI_MSZ_TREE")));
    // Kept to show by pointer that the refused registration neither replaced nor rebuilt the first
    // action.
    TvynObject *pierwsza = IF->Obj(QStringLiteral("TvynAction"), nazwa);
    const qsizetype linie = logLineCount();
    RejestrujModul(IF, AppIF, {{"MI_MSZ_TREE", {krAkcja}, "", "", "", Ramka<RamkaTestowa>()}});
    EXPECT_EQ(IF->Obj(QStringLiteral("TvynAction"), nazwa), pierwsza);
    EXPECT_TRUE(logLinesSince(linie).join(u'\n').contains(
        QStringLiteral("[IF->ObjReg] Nieudana próba rejestracji obiektu klasy TvynAction o nazwie ") + nazwa
        + QStringLiteral(" - obiekt już istnieje.")));
}

TEST_F(Rejestracja, NieznanaNazwaNieNadpisujeZera)
{
    RejestrujModul(IF, AppIF,
                   {{"MI_NIE_MA_TAKIEGO",
                     {krOkno, krRamka, krAkcja, krLogika},
                     "",
                     "",
                     "",
                     Lista<RamkaTestowa, OknoTestowe>() | Logika<LogikaTestowa>()}});
    // An unknown name has no number of its own, so its steps must be dropped before they can fill
    // the entry of some other identifier.
    EXPECT_EQ(rodzaje(QStringLiteral("MI_BAZ")), QString());
    // The row does carry a logic class, so "Logika" would be noted here if the object were made
    // before the name was checked.
    EXPECT_TRUE(zapis().wywolania.isEmpty());   // no logic object made for it
    EXPECT_GE(komunikaty.count(), 1);           // the lookup's own message
}

TEST_F(Rejestracja, DrugaAkcjaPodNumeremInnegoIdentyfikatora)
{
    // One row yields two actions: one under the number of MI_MGZWRT and one under that of
    // MI_MGZWRT_STANY, which has no row of its own here.
    RejestrujModul(
        IF, AppIF,
        {ZDrugaAkcja({"MI_MGZWRT", {krOkno, krAkcja, krRamka}, "", "", "", Lista<RamkaTestowa, OknoTestowe>()},
                     "MI_MGZWRT_STANY")});
    EXPECT_EQ(rodzaje(QStringLiteral("MI_MGZWRT")), QStringLiteral("ORA"));
    EXPECT_EQ(rodzaje(QStringLiteral("MI_MGZWRT_STANY")), QStringLiteral("A"));   // the action and nothing else
    EXPECT_EQ(komunikaty.count(), 0);
    // The second action is a creator of the row's own frame class.
    TvynObject *akcja =
        IF->Obj(QStringLiteral("TvynAction"),
                NazwaAkcjiRamki(QStringLiteral("MI_"), AppIF->IConst(QStringLiteral("MI_MGZWRT_STANY"))));
    EXPECT_NE(dynamic_cast<TvynFrameCreator<RamkaTestowa> *>(akcja), nullptr);
}

TEST_F(Rejestracja, KrokBezKlasyPominietyZWpisemWLogu)
{
    const qsizetype linie = logLineCount();
    // The row asks for an edit form and a window, but rejestrujace() has no window class. The
    // missing class skips that one step and is logged; the edit step is still carried out.
    RejestrujModul(IF, AppIF, {{"MI_SRWWYK", {krEdycja, krOkno}, "", "", "", rejestrujace()}});
    EXPECT_EQ(rodzaje(QStringLiteral("MI_SRWWYK")), QStringLiteral("E"));
    EXPECT_TRUE(logLinesSince(linie).join(u'\n').contains(QStringLiteral("MI_SRWWYK (okno) - brak klasy")));
}

TEST_F(Rejestracja, CzekajacaResztaBezWpisuWLogu)
{
    const qsizetype linie = logLineCount();
    // The same row as in the test above, now marked as waiting for its remaining classes: the
    // entries come out the same, "E", but the skipped window step is no longer logged.
    RejestrujModul(IF, AppIF, {{"MI_SRWWYK", {krEdycja, krOkno}, "", "", "", rejestrujace() | CzekaReszta()}});
    EXPECT_EQ(rodzaje(QStringLiteral("MI_SRWWYK")), QStringLiteral("E"));
    EXPECT_FALSE(logLinesSince(linie).join(u'\n').contains(QStringLiteral("brak klasy")));
}

}   // namespace
