// SPDX-License-Identifier: GPL-3.0-or-later
// The customer orders list made through its registered creator on the test program's database: its
// rows and conditions, what the rights, the settings, NO_FUNCTIONS and the product groups show, its
// commands through recorded logic objects and registry actions, the windows it opens and its tabs.

#include "DialogAnswers.h"
#include "ListyZamowienTestSupport.h"
#include "MessageRecorder.h"
#include "OknaZastepczeTestSupport.h"
#include "Screenshots.h"
#include "ZatwierdzonySql.h"
#include "uAppBrakFunkcji.h"
#include "uAppLog.h"
#include "uLogCommon.h"
#include "uvynSystemLog.h"
#include "uDocSloty.h"
#include "uOrdSloty.h"
#include "ucxPageControlFrameController.h"
#include "ufmDewZoLst.h"
#include "ufmZszDpzLst.h"
#include "uvynFrame.h"
#include "uvynFrameController.h"
#include "uvynRefreshData.h"
#include "uvynZakladki.h"
#include "uxfmListaZalezna.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QMenu>
#include <QTabWidget>
#include <QToolButton>
#include <algorithm>
#include <functional>
#include <gtest/gtest.h>

using namespace listy_test;
using vyn::test::Akcje;
using LogikaZo = vyn::test::Logika;

namespace {

// The recorder matches this text exactly, in the expectations and in the final comparison of
// recorded texts, so a change of wording in the list's question has to be repeated here.
const QString kPytanieRealizacji = QStringLiteral("Czy oznaczyć wszystkie pozycje zamówienia jako zrealizowane?");
// The full set of rights that SetUp gives to each test. A test that needs fewer sets its own
// before making the list.
const char *const kPrawaZo = "UPR_ZMW_BRD;UPR_SPR_WDK;UPR_MGZ_WDN;UPR_SPR_DSP;UPR_PRD_ZPR";

// The calendar frame standing in for the calendars' module: the parameters it was made with.
class KalendarzZo : public TvynFrame
{
public:
    KalendarzZo(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
        : TvynFrame(std::move(params), std::move(objects), owner)
    {
        // Kept outside the object because the frame is gone with its dialog by the time the test
        // can look at the value.
        typ() = GetParam(QStringLiteral("TYP"));
    }
    static QString &typ()
    {
        // One value shared by all instances. The test clears it before opening the window, so a
        // value found afterwards comes from that opening.
        static QString t;
        return t;
    }
};

template <class Akcja>
void akcjaHostaZo(const QString &nazwa)
{
    // The container is checked first, so Val is asked only for one that exists. An action already
    // registered by the program or by an earlier call is kept. Nothing here unregisters it, so it
    // stays for the tests that follow.
    if (!IF->Kontenery.Exs(QStringLiteral("TvynAction"))
        || !IF->Kontenery.Val(QStringLiteral("TvynAction"))->Exs(nazwa))
        IF->ActReg(nazwa, vynNew<Akcja>());
}

// The six orders are made once for the whole suite and the tests share them. A test that changes
// settings, rights or product groups relies on TearDown to put them back; other table changes it
// must undo itself.
class ListaZo : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        // The application and its database have to be up before the first order can be stored.
        ord_test::aplikacja();
        nowe = zamowienie("ZO", 1, "NZN");
        zatwierdzone = zamowienie("ZO", 2, "NZN");
        archiwalne = zamowienie("ZO", 2, "ARC");
        systemowe = zamowienie("ZO", 2, "SST");
        // Differs from the first order in its last argument only, so it shows that the list is not
        // limited to NZN orders.
        inne = zamowienie("ZO", 1, "REA");
        // Same status and state as the first order; just the document kind can keep it out of the
        // list.
        dostawcy = zamowienie("ZD", 1, "NZN");
    }
    void SetUp() override
    {
        host.resize(1200, 700);
        prawa(QLatin1String(kPrawaZo));
        // Routes are off unless a test turns them on before making its list.
        AppData->Ustawienia()[QStringLiteral("TRN_TRASY")] = QStringLiteral("0");
    }
    void TearDown() override
    {
        // Runs after every test, failed ones included, because an ASSERT leaves the test body
        // early and would skip a clean-up written there.
        wykonaj(QStringLiteral("UPDATE GRUPA_PRODUKTOWA SET NIEAKTYWNY = 0 WHERE ID = 2"));
        // With nothing remembered the statement would end in "IN ()", which is not valid SQL.
        if (!wylaczoneGrupy.isEmpty())
            wykonaj(QStringLiteral("UPDATE GRUPA_PRODUKTOWA SET NIEAKTYWNY = 0 WHERE ID IN (%1)").arg(wylaczoneGrupy));
        // The string is static and outlives the fixture object. Left filled, it would make later
        // tests switch on groups they had not switched off.
        wylaczoneGrupy.clear();
        AppData->Uzytkownik()[QStringLiteral("UPRAWNIENIA")] = vyn::test::PrawaLogiki();
        AppData->Ustawienia().erase(QStringLiteral("TRN_TRASY"));
    }

    std::unique_ptr<TfmDewZoLst> lista(TAppMapa p = {})
    {
        // The list is given the address of this map, so it is a member and not a local. Each call
        // overwrites it: read what one list got from it before making the next list.
        params = std::move(p);
        return utworz<TfmDewZoLst>("MI_DEWZO", "MI_ZEW", &params, &host);
    }
    // An ASSERT that fails in here returns from this helper alone; the calling test goes on, with
    // the failure recorded.
    static void bezGrupProduktowych()
    {
        // Other tests of this program may have left product groups of their own: switched off here too,
        // switched on again after the test.
        const QString aktywne = ord_test::wartosc(
            QStringLiteral("SELECT LIST(ID) FROM GRUPA_PRODUKTOWA WHERE PRODUKT = 1 AND NIEAKTYWNY = 0 AND ID <> 2"));
        // No other active group gives an empty text, and an empty "IN ()" would be refused by the
        // database.
        if (!aktywne.isEmpty()) {
            wykonaj(QStringLiteral("UPDATE GRUPA_PRODUKTOWA SET NIEAKTYWNY = 1 WHERE ID IN (%1)").arg(aktywne));
            // Keys are added to those already remembered, so a second call in one test loses none.
            // Group 2 stays out of this list because TearDown switches it on in any case.
            wylaczoneGrupy = wylaczoneGrupy.isEmpty() ? aktywne : wylaczoneGrupy + u',' + aktywne;
        }
        wykonaj(QStringLiteral("UPDATE GRUPA_PRODUKTOWA SET NIEAKTYWNY = 1 WHERE PRODUKT = 1 AND ID = 2"));
        // Confirms the precondition itself: one product group left active would make the list
        // choose the other logic object and show the production tabs.
        ASSERT_EQ(ord_test::liczba(
                      QStringLiteral("SELECT COUNT(*) FROM GRUPA_PRODUKTOWA WHERE PRODUKT = 1 AND NIEAKTYWNY = 0")),
                  0);
    }

    // A stand-in at a logic-only identifier finds no table there; the real logic takes the register's.
    void bezTabeli(int mi)
    {
        komunikaty.expect(QStringLiteral("Nie znaleziono obiektu sql [ %1 ] dla obiektu logiki!").arg(mi));
    }

    // Declared first and so destroyed last: the host widget and the parameters go while the
    // recorder is still there to take a message.
    MessageRecorder komunikaty{MessageRecorder::Expecting};
    TAppMapa params;
    QWidget host;
    // Static because the helper that fills it is static.
    static inline QString wylaczoneGrupy;
    static inline int nowe = 0, zatwierdzone = 0, archiwalne = 0, systemowe = 0, inne = 0, dostawcy = 0;
};

bool ma(const TxfmListaBazowa &l, int id)
{
    // Whole keys are compared as text, so order 1 is not found in a list that holds just 12.
    return klucze(l).contains(QString::number(id));
}

// Checks which orders the list shows by default, with the archive ticked, and with each form of
// the STATUS parameter. Both directions of the archive tick are tried, as the rows and the return
// command have to follow it each time.
TEST_F(ListaZo, WierszeIWarunki)
{
    auto l = lista();
    // Stops here on a null list, which the lines below would dereference.
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->getTitle(), QStringLiteral(" · ZAMÓWIENIA OD ODBIORCÓW · "));
    for (int id : {nowe, zatwierdzone, inne})
        EXPECT_TRUE(ma(*l, id)) << id;
    for (int id : {archiwalne, systemowe, dostawcy})
        EXPECT_FALSE(ma(*l, id)) << id;
    EXPECT_FALSE(l->miZwrocZArchiwum->isEnabled());
    // The archive shown after a tick, never the system orders; returning from it only then.
    l->ckArchiwum->click();
    EXPECT_TRUE(ma(*l, archiwalne));
    EXPECT_FALSE(ma(*l, systemowe));
    EXPECT_TRUE(l->miZwrocZArchiwum->isEnabled());
    l->ckArchiwum->click();
    EXPECT_FALSE(ma(*l, archiwalne));
    EXPECT_FALSE(l->miZwrocZArchiwum->isEnabled());
    // No warehouse and no period condition of the document list.
    for (const char *pole : {"FK_MGZ", "DATA_WYSTAWIENIA"})
        EXPECT_EQ(l->rdMain->FilterConditions.count(QLatin1String(pole)), 0u) << pole;
    // The two filter controls still exist on the form and are hidden there; the conditions checked
    // above are absent from the query as well.
    EXPECT_TRUE(l->cbFk_Mgz->isHidden());
    EXPECT_TRUE(l->laFilter->isHidden());

    // STATUS "2" lists the approved orders only; empty adds nothing; a status that is no number is
    // named in a WARNING line and shows no order rather than every one.
    const struct
    {
        // Each row gives the opener's parameters, whether the approved order and the draft order
        // are expected, and a text to look for in the log. A null text puts no demand on the log.
        TAppMapa p;
        bool zatwierdzoneTez;
        bool robocze;
        const char *log;
    } przypadki[] = {
        {{{QStringLiteral("STATUS"), QStringLiteral("2")}}, true, false, nullptr},
        {{{QStringLiteral("STATUS"), QString()}}, true, true, nullptr},
        {{{QStringLiteral("STATUS"), QStringLiteral("2) OR (1=1")}}, false, false, "parametr STATUS '2) OR (1=1'"}};
    for (const auto &c : przypadki) {
        // The log is shared by the whole program. Its length is taken before the list is made, so
        // that mid() below leaves just the lines this case added.
        const qsizetype linie = IF->Log->GetWlasnaLista().Linie().size();
        auto s = lista(c.p);
        // For "2) OR (1=1" both orders must be missing. Pasted into the condition as it stands,
        // that text would hold for every row and both would show.
        EXPECT_EQ(ma(*s, zatwierdzone), c.zatwierdzoneTez);
        EXPECT_EQ(ma(*s, nowe), c.robocze);
        // The query runs a second time, so the condition must still be there after a refresh and
        // not just on opening.
        s->Refresh(0);
        EXPECT_EQ(ma(*s, nowe), c.robocze);
        const QString log = IF->Log->GetWlasnaLista().Linie().mid(linie).join(u'\n');
        EXPECT_EQ(c.log != nullptr && log.contains(QLatin1String(c.log)), c.log != nullptr) << log.toStdString();
    }
}

TEST_F(ListaZo, KluczeRodzajuDokumentu)
{
    // The key of the ZO kind is looked up at run time, as it is data of the database and not a
    // constant of the program.
    const QString zo = QString::number(LogCommon::DokumentSystemowy(QStringLiteral("ZO")));
    auto l = lista();
    // Opened with no parameters, the list fills in the direction, group and kind by itself. The
    // second list below names a group and a kind, and both must come through unchanged.
    EXPECT_EQ(l->Params->at(QStringLiteral("DKM_KIERUNEK")), QStringLiteral("-1"));
    EXPECT_EQ(l->Params->at(QStringLiteral("DKM_GRUPA")), QStringLiteral("3"));
    EXPECT_EQ(l->Params->at(QStringLiteral("DKM_TYP")), zo);
    // The opener's values win.
    auto w =
        lista({{QStringLiteral("DKM_GRUPA"), QStringLiteral("7")}, {QStringLiteral("DKM_TYP"), QStringLiteral("99")}});
    EXPECT_EQ(w->Params->at(QStringLiteral("DKM_GRUPA")), QStringLiteral("7"));
    EXPECT_EQ(w->Params->at(QStringLiteral("DKM_TYP")), QStringLiteral("99"));
    EXPECT_FALSE(l->sbKlonuj->isHidden());
    EXPECT_TRUE(l->sbKorekta->isHidden());
}

// Each row sets the rights, NO_FUNCTIONS and the routes setting, makes a new list and compares
// what is shown. The second row keeps all rights but sets NO_FUNCTIONS to 1: approval, draft and
// the document button disappear, while the calendar and the linked documents stay.
TEST_F(ListaZo, WidocznoscPolecen)
{
    const struct
    {
        const char *prawa;
        const char *funkcje;
        const char *trasy;
        // The columns for issue and sale documents are read only in rows where the document button
        // is shown. The routes column follows the setting and not the rights: it is true in the
        // one row that sets it to 1.
        bool zatwierdz, brudnopis, dokument, wydania, sprzedazy, kalendarz, trasyWidoczne, powiazane;
    } przypadki[] = {
        {kPrawaZo, "0", "0", true, true, true, true, true, true, false, true},
        {kPrawaZo, "1", "1", false, false, false, true, true, true, true, true},
        {"UPR_MGZ_WDN", "0", "0", true, false, true, true, false, false, false, false},
        {"UPR_SPR_WDK", "0", "0", true, false, true, false, true, false, false, false},
        {"UPR_ZMW_BRD", "0", "0", true, true, false, true, true, false, false, false},
    };
    for (const auto &c : przypadki) {
        SCOPED_TRACE(std::string(c.prawa) + " NO_FUNCTIONS " + c.funkcje);
        // Rights and settings go in before the list is made, because the checks look at the form
        // as it was built, with no refresh in between.
        prawa(QLatin1String(c.prawa));
        AppData->Ustawienia()[QStringLiteral("TRN_TRASY")] = QLatin1String(c.trasy);
        auto l = lista({{QStringLiteral("NO_FUNCTIONS"), QLatin1String(c.funkcje)}});
        // isHidden tells of the widget's own explicit hiding. isVisible would also depend on
        // whether the parents are on screen.
        EXPECT_EQ(!l->sbZatwierdzDokument->isHidden(), c.zatwierdz);
        EXPECT_EQ(!l->sbBrudnopis->isHidden(), c.brudnopis);
        EXPECT_EQ(!l->sbWydanie->isHidden(), c.dokument);
        EXPECT_EQ(!l->sbKalendarzZO->isHidden(), c.kalendarz);
        EXPECT_EQ(!l->sbTrasy->isHidden(), c.trasyWidoczne);
        // The entries belong to this button's menu, so with the button hidden their state is not
        // checked.
        if (c.dokument) {
            EXPECT_EQ(l->miDokument_Wydania->isVisible(), c.wydania);
            for (QAction *a :
                 {l->miDokument_Sprzedazy, l->miFaktura_Proforma, l->miFaktura_Zaliczkowa, l->miFaktura_Finalna})
                EXPECT_EQ(a->isVisible(), c.sprzedazy) << a->objectName().toStdString();
        }
        // These buttons depend on none of the three inputs and must be shown in every row.
        for (QToolButton *b : {l->sbRezerwacje, l->sbRealizacja, l->sbDoKolektora, l->sbSzczegoly})
            EXPECT_FALSE(b->isHidden()) << b->objectName().toStdString();
        EXPECT_EQ(zakladkaWidoczna(*l, l->tsDokumentyPowiazania), c.powiazane);
        EXPECT_TRUE(zakladkaWidoczna(*l, l->tsKolektor));
    }
}

// With no active product group the commands must go to MI_DEW and the two production tabs stay
// hidden; with one they go to MI_ZEW and the tabs show. Both objects are recorded, so a call to
// the wrong one is noticed.
TEST_F(ListaZo, GrupyProduktoweWybierajaLogikeIZakladki)
{
    bezTabeli(IDX("MI_ZEW"));
    LogikaZo zew(IDX("MI_ZEW"), {});
    LogikaZo dew(IDX("MI_DEW"), {});
    const struct
    {
        bool grupy;
        // The object expected to receive the add and the edit in this case.
        LogikaZo *logika;
    } przypadki[] = {{false, &dew}, {true, &zew}};
    // The case without groups comes first; the second then switches group 2 on again, and any
    // other groups stay off until TearDown.
    for (const auto &c : przypadki) {
        SCOPED_TRACE(c.grupy);
        if (!c.grupy)
            bezGrupProduktowych();
        else
            wykonaj(QStringLiteral("UPDATE GRUPA_PRODUKTOWA SET NIEAKTYWNY = 0 WHERE ID = 2"));
        auto l = lista();
        EXPECT_EQ(l->SaGrupyProduktowe, c.grupy);
        EXPECT_EQ(zakladkaWidoczna(*l, l->tsProdukcja), c.grupy);
        EXPECT_EQ(zakladkaWidoczna(*l, l->tsEgzemplarze), c.grupy);
        // Counted before the clicks, so the checks are about this pass whatever was recorded
        // before.
        const std::size_t dodane = c.logika->dodane.size(), edytowane = c.logika->edytowane.size();
        ASSERT_TRUE(ustaw(*l, QString::number(nowe)));
        l->sbDodaj->click();
        l->sbEdytuj->click();
        // Asserted, not expected, because back() on an empty vector is undefined.
        ASSERT_EQ(c.logika->dodane.size(), dodane + 1);
        ASSERT_EQ(c.logika->edytowane.size(), edytowane + 1);
        EXPECT_EQ(c.logika->edytowaneId.back(), nowe);
        // The kind has to arrive both in the parameters and in the new order's values; the two
        // maps are recorded apart.
        EXPECT_EQ(c.logika->dodane.back().at(QStringLiteral("FK_DKM")), l->Params->at(QStringLiteral("DKM_TYP")));
        EXPECT_EQ(c.logika->wartosciDodane.back().at(QStringLiteral("FK_DKM")),
                  l->Params->at(QStringLiteral("DKM_TYP")));
        // A hidden tab got no list when the details were built.
        if (!c.grupy) {
            EXPECT_EQ(l->Zakladki->Lista(LogCommon::GetTabIndex(l->pcDetails, l->tsProdukcja)), nullptr);
            EXPECT_EQ(l->Zakladki->Lista(LogCommon::GetTabIndex(l->pcDetails, l->tsEgzemplarze)), nullptr);
        }
    }
    // Two passes with one add each. A total of 2 shows that the object not named by the case
    // received none.
    EXPECT_EQ(zew.dodane.size() + dew.dodane.size(), 2u);
}

// A new order gets its warehouse from the one marked for orders. The marks are changed in the
// table between calls: none, two, then one, and the key passed on must follow.
TEST_F(ListaZo, MagazynZamowienNowegoZamowienia)
{
    bezTabeli(IDX("MI_ZEW"));
    LogikaZo zew(IDX("MI_ZEW"), {});
    // Makes a fresh list for each call, so the warehouse is looked up anew, and returns a copy of
    // the last recorded values.
    const auto dodaj = [&] {
        auto l = lista();
        l->sbDodaj->click();
        return zew.wartosciDodane.back();
    };
    // With no warehouse marked the key is absent, not present with an empty value.
    EXPECT_EQ(dodaj().count(QStringLiteral("FK_MGZ")), 0u);
    const QString drugi = klucz("G_MGZ_ID");
    wykonaj(QStringLiteral("INSERT INTO MAGAZYNY (ID, KOD, SYGNATURA, RODZAJ, MAGAZYN_ZAMOWIEN) VALUES (%1, 'MZO%1', "
                           "'Z%1', 0, 1)")
                .arg(drugi));
    // Two warehouses are now marked, 1 and the new one, whose key is higher.
    wykonaj(QStringLiteral("UPDATE MAGAZYNY SET MAGAZYN_ZAMOWIEN = 1 WHERE ID = 1"));
    // Of several, the lowest key.
    EXPECT_EQ(dodaj().at(QStringLiteral("FK_MGZ")), QStringLiteral("1"));
    wykonaj(QStringLiteral("UPDATE MAGAZYNY SET MAGAZYN_ZAMOWIEN = 0 WHERE ID = 1"));
    EXPECT_EQ(dodaj().at(QStringLiteral("FK_MGZ")), drugi);
    // Removes the mark, so other tests again find no warehouse for orders; the row itself stays.
    // The checks above are EXPECTs and do not return early, so this line is reached after a
    // mismatch too.
    wykonaj(QStringLiteral("UPDATE MAGAZYNY SET MAGAZYN_ZAMOWIEN = 0 WHERE ID = ") + drugi);
}

// What a command did to the list: refreshed whole, re-read its row in place, or nothing.
enum class Skutek { Lista, Zamowienie, Wiersz };

TEST_F(ListaZo, PoleceniaWywolujaSlotyIOdswiezaja)
{
    namespace z = sloty::zew;
    bezTabeli(IDX("MI_ZEW"));
    LogikaZo zew(IDX("MI_ZEW"), {3, 4, 5, 7, 8, 10, 11, 13, 14, 15});
    LogikaZo dew(IDX("MI_DEW"), {sloty::dew::kWydanieZRezerwacji, sloty::dew::kDrukujProFormeZZamowienia});
    bezTabeli(IDX("MI_DEWTRS"));
    LogikaZo trs(IDX("MI_DEWTRS"), {0});
    Akcje akcje({"REFRESH_PRESENTATION_ENTITY"});
    // Sets up the marking that oznaczonyWiersz looks for below, by which a re-read row is told
    // from an untouched one.
    for (LogikaZo *log : {&zew, &dew, &trs})
        oznaczajUwagi(*log);
    using P = std::map<QString, QString>;
    struct Przypadek
    {
        const char *nazwa;
        std::function<void(TfmDewZoLst &)> klik;
        LogikaZo *logika;
        int slot;
        P parametry;
        Skutek skutek;
        // Defaults to false, so just the row whose command asks a question has to name it.
        bool pytanie = false;
    };
    // Takes a pointer to member, because the table is built before the list exists; the action is
    // looked up when the row runs.
    const auto akcja = [](QAction *TfmDewZoLst::*a) { return [a](TfmDewZoLst &l) { (l.*a)->trigger(); }; };
    const Przypadek przypadki[] = {
        {"Dokument wydania",
         akcja(&TfmDewZoLst::miDokument_Wydania),
         &dew,
         sloty::dew::kWydanieZRezerwacji,
         {},
         Skutek::Zamowienie},
        {"Dokument sprzedaży",
         akcja(&TfmDewZoLst::miDokument_Sprzedazy),
         &dew,
         sloty::dew::kWydanieZRezerwacji,
         {{"DKM_GRUPA", "1"}},
         Skutek::Zamowienie},
        {"Pro-Forma",
         akcja(&TfmDewZoLst::miFaktura_Proforma),
         &dew,
         sloty::dew::kDrukujProFormeZZamowienia,
         {},
         Skutek::Lista},
        {"zaliczkowa", akcja(&TfmDewZoLst::miFaktura_Zaliczkowa), &zew, z::kZaliczkaZZamowienia, {}, Skutek::Lista},
        {"finalna",
         akcja(&TfmDewZoLst::miFaktura_Finalna),
         &zew,
         z::kZaliczkaZZamowienia,
         {{"FAKTURA_FINALNA", "1"}},
         Skutek::Lista},
        {"Zarezerwuj",
         akcja(&TfmDewZoLst::miZarezerwuj),
         &zew,
         z::kRezerwujAsortyment,
         {{"PI_ILOSC", "1"}, {"PI_MAX", "1"}},
         Skutek::Lista},
        {"Zwolnij",
         akcja(&TfmDewZoLst::miZwolnij),
         &zew,
         z::kRezerwujAsortyment,
         {{"PI_ILOSC", "0"}, {"PI_MAX", "-1"}},
         Skutek::Lista},
        {"tryb rezerwacji",
         akcja(&TfmDewZoLst::mniZmietrybrezerwacji),
         &zew,
         z::kZmienTrybRezerwacji,
         {},
         Skutek::Lista},
        {"Eksport",
         akcja(&TfmDewZoLst::mnKolektorEksport),
         &zew,
         z::kWyslijDoKolektora,
         {{"TYP_DOKUMENTU", "WYDANIE"}},
         Skutek::Wiersz},
        {"Wycofaj", akcja(&TfmDewZoLst::mnKolektorWycofaj), &zew, z::kWycofajZKolektora, {}, Skutek::Wiersz},
        {"Import", akcja(&TfmDewZoLst::mnKolektorImport), &zew, z::kImportujZKolektora, {}, Skutek::Wiersz},
        {"Przetwarzaj",
         akcja(&TfmDewZoLst::mnKolektorPrzetwarzaj),
         &zew,
         z::kPrzetwarzajDaneKolektoraWydanie,
         {},
         Skutek::Wiersz},
        {"Oznacz",
         akcja(&TfmDewZoLst::miOznaczWszystkiePozycjeJakoZrealizowane),
         &zew,
         z::kZmienStatusyRealizacji,
         {},
         Skutek::Wiersz,
         true},
        {"do archiwum",
         akcja(&TfmDewZoLst::miPrzeniesDoArchiwum),
         &zew,
         z::kZmienStatus,
         {{"STATUS", "ARC"}},
         Skutek::Lista},
        {"z archiwum",
         akcja(&TfmDewZoLst::miZwrocZArchiwum),
         &zew,
         z::kZmienStatus,
         {{"STATUS", "NZN"}},
         Skutek::Lista},
        {"Trasy", [](TfmDewZoLst &l) { l.sbTrasy->click(); }, &trs, 0, {}, Skutek::Lista},
    };
    AppData->Ustawienia()[QStringLiteral("TRN_TRASY")] = QStringLiteral("1");
    auto l = lista();
    // The archive shown, so that returning from it is offered.
    l->ckArchiwum->click();
    // Drops what was recorded while the objects and the list were made, so the final comparison
    // sees the commands' own messages.
    komunikaty.clear();
    for (const Przypadek &c : przypadki) {
        for (const int wynik : {1, 0}) {
            SCOPED_TRACE(std::string(c.nazwa) + (wynik > 0 ? " udane" : " odmowa"));
            // Done before each click, so that a mark left by the previous command cannot pass for
            // the effect of this one.
            ASSERT_TRUE(naCzystymZamowieniu(*l, zatwierdzone));
            // The question comes up during the click, so its answer must be waiting beforehand.
            if (c.pytanie)
                komunikaty.expect(kPytanieRealizacji, vyn::rtl::MessageAnswer::Yes);
            c.logika->wyniki[c.slot] = wynik;
            const std::size_t przed = c.logika->wywolania.size();
            const std::size_t odswiezenia = akcje["REFRESH_PRESENTATION_ENTITY"].uruchomienia.size();
            const int refresh = l->RefreshCount;
            c.klik(*l);
            // Exactly one call. It is asserted because the next line reads the last element.
            ASSERT_EQ(c.logika->wywolania.size(), przed + 1);
            const auto &w = c.logika->wywolania.back();
            EXPECT_EQ(w.slot, c.slot);
            EXPECT_EQ(w.id, zatwierdzone);
            // Copied into an ordered map and compared whole, so a surplus parameter fails as well
            // as a missing one.
            EXPECT_EQ(P(w.p.begin(), w.p.end()), c.parametry);
            // The routes object is the one called without a map for results.
            EXPECT_EQ(w.zWynikiem, c.logika != &trs);
            const bool wiersz = oznaczonyWiersz(*l, c.slot);
            // A full refresh is counted after a success, except for commands that re-read the row
            // alone. "Zarezerwuj" answered with 1 gives 1, "Eksport" answered with 1 gives 0, and
            // either answered with 0 gives 0.
            EXPECT_EQ(l->RefreshCount - refresh, wynik > 0 && c.skutek != Skutek::Wiersz ? 1 : 0);
            // The row must show the new data after every success, also where RefreshCount did not
            // move, and must stay as it was after a refusal.
            EXPECT_EQ(wiersz, wynik > 0);
            EXPECT_EQ(l->BiezaceId(), zatwierdzone);
            // Slot numbers belong to their own logic object, so the object is compared too. Just a
            // successful import renews the collector's page.
            const bool kolektor = c.slot == z::kImportujZKolektora && c.logika == &zew && wynik > 0;
            ASSERT_EQ(akcje["REFRESH_PRESENTATION_ENTITY"].uruchomienia.size(), odswiezenia + (kolektor ? 1 : 0));
            if (kolektor) {
                EXPECT_EQ(akcje["REFRESH_PRESENTATION_ENTITY"].uruchomienia.back().at(QStringLiteral("FRAME_NAME")),
                          QStringLiteral("FR_DOKUMENTY_KOLEKTOR_OD_ODBIORCOW"));
            }
        }
    }
    // The realisation question, asked twice, and nothing else.
    EXPECT_EQ(komunikaty.texts(), QStringList(2, kPytanieRealizacji));
}

// Covers the answer to the question, the draft command after a refusal, and the commands on a list
// with no orders, where no order key can be passed on.
TEST_F(ListaZo, PoleceniaBezZamowieniaIPytanie)
{
    bezTabeli(IDX("MI_ZEW"));
    LogikaZo zew(IDX("MI_ZEW"),
                 {sloty::zew::kBrudnopis, sloty::zew::kZmienStatusyRealizacji, sloty::zew::kZmienStatus});
    auto l = lista();
    ASSERT_TRUE(ustaw(*l, QString::number(nowe)));
    // "Nie" calls nothing; "Tak" the operation.
    komunikaty.expect(kPytanieRealizacji, vyn::rtl::MessageAnswer::No);
    l->miOznaczWszystkiePozycjeJakoZrealizowane->trigger();
    EXPECT_TRUE(zew.wywolania.empty());
    komunikaty.expect(kPytanieRealizacji, vyn::rtl::MessageAnswer::Yes);
    l->miOznaczWszystkiePozycjeJakoZrealizowane->trigger();
    ASSERT_EQ(zew.sloty(), std::vector<int>{sloty::zew::kZmienStatusyRealizacji});
    // sloty() returns every call so far, so the record is emptied before the next comparison.
    zew.wywolania.clear();
    komunikaty.clear();
    // "Brudnopis" refreshes after a refusal too.
    zew.wyniki[sloty::zew::kBrudnopis] = 0;
    int refresh = l->RefreshCount;
    l->sbBrudnopis->click();
    EXPECT_EQ(zew.sloty(), std::vector<int>{sloty::zew::kBrudnopis});
    EXPECT_EQ(l->RefreshCount, refresh + 1);

    // An empty list: nothing needs the order but the draft's refresh and archiving everything.
    auto pusta = lista({{QStringLiteral("STATUS"), QStringLiteral("9")}});
    // The part below rests on this: a single row would give the commands an order to work on.
    ASSERT_TRUE(klucze(*pusta).isEmpty());
    zew.wywolania.clear();
    refresh = pusta->RefreshCount;
    for (QAction *a : {pusta->miPrzeniesDoArchiwum, pusta->miZwrocZArchiwum, pusta->mnKolektorEksport,
                       pusta->miZarezerwuj, pusta->miDokument_Wydania, pusta->miOznaczWszystkiePozycjeJakoZrealizowane})
        a->trigger();
    pusta->sbWydanie->click();
    pusta->sbRezerwacje->click();
    // With no order the buttons do not even open their menus.
    EXPECT_FALSE(pusta->pmDokument->isVisible());
    EXPECT_FALSE(pusta->pmRezerwacje->isVisible());
    EXPECT_TRUE(zew.wywolania.empty());
    EXPECT_EQ(pusta->RefreshCount, refresh);
    pusta->sbBrudnopis->click();
    // On an empty list the draft command skips the logic but still refreshes.
    EXPECT_TRUE(zew.wywolania.empty());
    EXPECT_EQ(pusta->RefreshCount, refresh + 1);
    zew.wyniki[sloty::zew::kZmienStatus] = 1;
    pusta->miPrzenieDoArchiwumWszystkiePozycjeZrealizowane->trigger();
    ASSERT_EQ(zew.wywolania.size(), 1u);
    // Archiving all realised orders is not tied to a row: it passes key 0 and works on an empty
    // list.
    EXPECT_EQ(zew.wywolania[0].id, 0);
    EXPECT_EQ(zew.wywolania[0].p.at(QStringLiteral("STATUS")), QStringLiteral("ARC"));
    // Counted from the same start as above: one refresh from the draft command and one from
    // archiving.
    EXPECT_EQ(pusta->RefreshCount, refresh + 2);
    // The recorder was emptied before this list was made, so the realisation question was not
    // asked without an order either.
    EXPECT_EQ(komunikaty.count(), 0);
}

TEST_F(ListaZo, BrakLogikiNieUruchamiaNiczego)
{
    // No logic objects at all: each command answers -1 with a WARN line and no message.
    auto l = lista();
    // Put in after the list is made, so the list is built with the usual registrations and meets
    // the null entries when a command runs.
    Zastepca<decltype(AppIF->Logs), TLog *> bezZew(AppIF->Logs, IDX("MI_ZEW"), nullptr);
    Zastepca<decltype(AppIF->Logs), TLog *> bezDew(AppIF->Logs, IDX("MI_DEW"), nullptr);
    Zastepca<decltype(AppIF->Logs), TLog *> bezTrs(AppIF->Logs, IDX("MI_DEWTRS"), nullptr);
    AppData->Ustawienia()[QStringLiteral("TRN_TRASY")] = QStringLiteral("1");
    ASSERT_TRUE(ustaw(*l, QString::number(nowe)));
    const int refresh = l->RefreshCount;
    for (QAction *a : {l->miDokument_Wydania, l->miFaktura_Proforma, l->miZarezerwuj, l->mnKolektorImport,
                       l->miPrzeniesDoArchiwum, l->miPrzenieDoArchiwumWszystkiePozycjeZrealizowane})
        a->trigger();
    l->sbTrasy->click();
    l->sbDodaj->click();
    l->sbEdytuj->click();
    // An answer of -1 is handled like a refusal, so the list is not read again.
    EXPECT_EQ(l->RefreshCount, refresh);
    EXPECT_EQ(komunikaty.texts(), QStringList());
}

TEST_F(ListaZo, SzczegolyIKalendarz)
{
    auto l = lista();
    ASSERT_TRUE(ustaw(*l, QString::number(nowe)));
    {
        // Lives in this block alone, so that the same button opens the real window further down.
        vyn::test::ListaZastepcza szczegoly("MI_ZSZDPZ");
        l->sbSzczegoly->click();
        ASSERT_EQ(szczegoly.wywolania.size(), 1u);
        // The window is opened for viewing, not for choosing a row.
        EXPECT_FALSE(szczegoly.wywolania[0].wybierz);
        EXPECT_EQ(szczegoly.wywolania[0].logika, IDX("MI_ZSZ"));
        EXPECT_EQ(szczegoly.wywolania[0].sql, IDX("MI_ZSZ"));
        EXPECT_EQ(szczegoly.wywolania[0].params.at(QStringLiteral("FK_DEW")), QString::number(nowe));
    }
    // The real window: the ordered products of the focused order only, each line with a quantity.
    const QString prd = ord_test::produkt();
    const int zamowienieZeSzczegolami = zamowienie("ZO", 1, "NZN");
    const QString dew = QString::number(zamowienieZeSzczegolami);
    const QStringList nasze{produkcja_test::szczegol(ord_test::linia(dew, prd, 2)),
                            produkcja_test::szczegol(ord_test::linia(dew, prd, 3))};
    // A detail of another order, which must not turn up in the window.
    produkcja_test::szczegol(ord_test::linia(QString::number(nowe), prd, 4));
    // This order was added after the list had been read, so it has to be fetched before it can be
    // focused.
    l->Refresh(zamowienieZeSzczegolami);
    ASSERT_TRUE(ustaw(*l, dew));
    QStringList pokazane;
    QString tytul;
    {
        // The document items' logic object its units tab is given; that plug-in is not loaded here.
        LogikaZo pozycjeDokumentow(IDX("MI_DPZ"), {});
        DialogAnswers okno;
        // The click below returns only when the window closes, so the reaction is prepared first.
        // It copies the keys and the title into outer variables, because the window is no longer
        // there to ask afterwards.
        okno.then([&](QWidget *w) {
            if (auto *produkty = w->findChild<TfmZszDpzLst *>()) {
                pokazane = klucze(*produkty);
                tytul = produkty->getTitle();
            }
            // Without this the click would not return.
            if (auto *d = qobject_cast<QDialog *>(w))
                d->reject();
        });
        l->sbSzczegoly->click();
        // Nothing pending means the window did open; nothing unanswered means no second one
        // followed.
        EXPECT_EQ(okno.pending(), 0);
        EXPECT_EQ(okno.unanswered(), 0);
    }
    // Sorted as numbers, since as text "10" would come before "9". The expected keys stand in the
    // order they were created.
    std::sort(pokazane.begin(), pokazane.end(),
              [](const QString &a, const QString &b) { return a.toInt() < b.toInt(); });
    EXPECT_EQ(pokazane, nasze);
    EXPECT_TRUE(tytul.startsWith(QStringLiteral(" · SZCZEGÓŁY ZAMÓWIENIA "))) << tytul.toStdString();
    EXPECT_EQ(komunikaty.texts(), QStringList());

    // The calendars' module not loaded: told, no window.
    const QString tworca = QStringLiteral("MI_%1_FRAME_CREATE").arg(IDX("MI_KALENDARZ"));
    // The case below needs the creator to be absent, which is why the test unregisters it again at
    // its end.
    ASSERT_EQ(IF->Obj(QStringLiteral("TvynAction"), tworca), nullptr);
    {
        DialogAnswers bezOkna;
        l->sbKalendarzZO->click();
        EXPECT_EQ(bezOkna.unanswered(), 0);
        EXPECT_EQ(komunikaty.texts(), QStringList{kFunkcjaNiedostepna});
        // Emptied so that the final count covers just the opening with the calendar present.
        komunikaty.clear();
    }
    akcjaHostaZo<TcxPageControlFrameControllerCreate>(QStringLiteral("CREATE_CXPC_FRAME_CONTROLLER"));
    akcjaHostaZo<TvynFCn_FrameRegister>(QStringLiteral("FRAME_REGISTER"));
    // Registered under the name built from the index above, by which the list looks for the
    // calendar's creator.
    IF->ActReg(tworca, vynNew<TvynFrameCreator<KalendarzZo>>());
    KalendarzZo::typ().clear();
    DialogAnswers odpowiedzi;
    odpowiedzi.then([](QWidget *okno) { static_cast<QDialog *>(okno)->reject(); });
    l->sbKalendarzZO->click();
    // The registry is shared by the program's tests; left in place, the creator would break the
    // check for its absence on a repeated run.
    IF->ObjUnr(QStringLiteral("TvynAction"), tworca);
    EXPECT_EQ(odpowiedzi.pending(), 0);
    EXPECT_EQ(KalendarzZo::typ(), QStringLiteral("ZPR"));
    EXPECT_EQ(komunikaty.count(), 0);
}

// Each tab's list creator is replaced by one that records its parameters and builds a plain
// dependent list. The test then checks the order of the tabs, what each list was given, and that a
// missing right leaves its tab without a list.
TEST_F(ListaZo, ZakladkiZLista)
{
    LogikaZo dpz(IDX("MI_DPZ"), {});
    // The reservations' list stands in for its plug-in: the parameters each tab's list got.
    std::map<int, TAppMapa> dostaly;
    const auto nagrywaj = [&dostaly](int n) {
        // The index is captured by value, as the creator runs after this call has returned; the
        // map is captured by reference and must outlive the creators.
        return [&dostaly, n](int log, int sql, TAppMapa *p, QWidget *rodzic) -> TvynFrame * {
            // A null parameter pointer is recorded as an empty map, so the call still leaves an
            // entry.
            dostaly[n] = p ? *p : TAppMapa();
            TvynMap<QString> mapa;
            mapa.Ins(QStringLiteral("_@LOGIC_INDEX"), QString::number(log));
            mapa.Ins(QStringLiteral("_@SQL_INDEX"), QString::number(sql));
            auto *l = new TxfmListaZalezna(mapa, TvynMap<QObject *>(), rodzic);
            l->Inicjalizuj();
            return l;
        };
    };
    const int zakladki[] = {IDX("MI_DPZSP"), IDX("MI_DPZRZR"), IDX("MI_ZSZ"), IDX("MI_ZSZDPZPOZ"), IDX("MI_DPW2DKM")};
    // Held through pointers, so a growing vector moves the pointers and each replacement stays
    // where it was made.
    std::vector<std::unique_ptr<Zastepca<decltype(AppIF->ListFrames), TListFrameCreator>>> tworcy;
    for (int n : zakladki)
        tworcy.push_back(std::make_unique<Zastepca<decltype(AppIF->ListFrames), TListFrameCreator>>(AppIF->ListFrames,
                                                                                                    n, nagrywaj(n)));
    Akcje akcje({"TARVO_PREZENTACJA_KOLEKTOR_OD_ODBIORCOW"});
    auto l = lista({{QStringLiteral("_@MAIN_INDEX"), QStringLiteral("157")}});
    ASSERT_NE(l->Zakladki, nullptr);
    // Listed in the expected order: the position in this array is the tab index checked below, 0
    // to 4.
    const QWidget *strony[] = {l->tsSpecyfikacja, l->tsRezerwacje, l->tsProdukcja, l->tsEgzemplarze,
                               l->tsDokumentyPowiazania};
    for (std::size_t i = 0; i < std::size(strony); ++i) {
        EXPECT_EQ(LogCommon::GetTabIndex(l->pcDetails, strony[i]), int(i));
        EXPECT_NE(l->Zakladki->Lista(int(i)), nullptr) << i;
    }
    EXPECT_EQ(l->pcDetails->tabText(LogCommon::GetTabIndex(l->pcDetails, l->tsKolektor)),
              QStringLiteral("Specyfikacja - kolektor"));
    // The collector's page follows the linked documents; the standing pages go last.
    EXPECT_EQ(LogCommon::GetTabIndex(l->pcDetails, l->tsKolektor), 5);
    // A missing key gives "<brak>", which keeps it apart from a key passed with an empty value.
    const auto v = [&](int n, const char *k) {
        const TAppMapa &m = dostaly[n];
        const auto it = m.find(QLatin1String(k));
        return it == m.end() ? QStringLiteral("<brak>") : it->second;
    };
    EXPECT_EQ(v(IDX("MI_DPZSP"), "_@FK_FIELD"), QStringLiteral("FK_DEW"));
    EXPECT_EQ(v(IDX("MI_DPZSP"), "_@DISABLE_EDITING"), QStringLiteral("1"));
    EXPECT_EQ(v(IDX("MI_DPZSP"), "_@TITLE"), QStringLiteral(" · SPECYFIKACJA ZAMÓWIENIA · "));
    EXPECT_EQ(v(IDX("MI_DPZRZR"), "_@TITLE"), QStringLiteral(" · STATUS REZERWACJI I REALIZACJI · "));
    // The list's own _@MAIN_INDEX of 157 reaches the reservations tab under this name; the
    // products tab below must not get it.
    EXPECT_EQ(v(IDX("MI_DPZRZR"), "_@MASTER_MI"), QStringLiteral("157"));
    EXPECT_EQ(v(IDX("MI_ZSZ"), "_@MASTER_MI"), QStringLiteral("<brak>"));
    EXPECT_EQ(v(IDX("MI_ZSZ"), "_@TITLE"), QStringLiteral(" · SPECYFIKACJA PRODUKTÓW · "));
    EXPECT_EQ(v(IDX("MI_ZSZDPZPOZ"), "_@FK_FIELD"), QStringLiteral("FK_DEW_ZAMOWIENIE"));
    EXPECT_EQ(v(IDX("MI_ZSZDPZPOZ"), "_@TITLE"), QStringLiteral("<brak>"));
    EXPECT_EQ(v(IDX("MI_DPW2DKM"), "_@FK_FIELD"), QStringLiteral("FK_DEW_ZRODLOWY"));
    EXPECT_EQ(v(IDX("MI_DPW2DKM"), "_@DISABLE_EDITING"), QStringLiteral("<brak>"));
    // One call, asserted because its parameters are read by index on the next line.
    ASSERT_EQ(akcje["TARVO_PREZENTACJA_KOLEKTOR_OD_ODBIORCOW"].uruchomienia.size(), 1u);
    const auto &kolektor = akcje["TARVO_PREZENTACJA_KOLEKTOR_OD_ODBIORCOW"].uruchomienia[0];
    EXPECT_EQ(kolektor.at(QStringLiteral("ZALEZNA_POLE")), QStringLiteral("DOKUMENTY_KOLEKTOR.FK_DEW:ID"));
    EXPECT_EQ(kolektor.at(QStringLiteral("#OWNER")), QStringLiteral("tsKolektor"));

    // Without the rights of the linked documents their tab stays empty.
    prawa(QStringLiteral("UPR_ZMW_BRD"));
    // Forgets the first list's tabs, so an entry found below could come from the second list
    // alone.
    dostaly.clear();
    auto bez = lista();
    EXPECT_EQ(bez->Zakladki->Lista(LogCommon::GetTabIndex(bez->pcDetails, bez->tsDokumentyPowiazania)), nullptr);
    // Uses count and not the helper above, whose operator[] would itself insert the entry.
    EXPECT_EQ(dostaly.count(IDX("MI_DPW2DKM")), 0u);
}

}   // namespace

namespace {

// Pictures of the list with its tabs and each of its menus open, for a developer to look at.
TEST_F(ListaZo, ObrazListyIMenu)
{
    AppData->Ustawienia()[QStringLiteral("TRN_TRASY")] = QStringLiteral("1");
    auto l = lista();
    ASSERT_NE(l, nullptr);
    // Reads the list again with the approved order given, so the pictures are taken with that
    // order's key.
    l->Refresh(zatwierdzone);
    vyn::test::saveScreenshot(&host, QStringLiteral("zamowienia_od_odbiorcow"));
    const std::pair<QToolButton *, QMenu *> menu[] = {{l->sbWydanie, l->pmDokument},
                                                      {l->sbRezerwacje, l->pmRezerwacje},
                                                      {l->sbDoKolektora, l->pmKolektor},
                                                      {l->sbRealizacja, l->pmRealizacja}};
    for (const auto &[przycisk, m] : menu) {
        // popup returns at once, unlike exec, so the menu can be photographed while open.
        m->popup(przycisk->mapToGlobal(QPoint(0, przycisk->height())));
        // Lets the menu be laid out and painted before the picture is taken.
        QApplication::processEvents();
        EXPECT_TRUE(m->isVisible()) << m->objectName().toStdString();
        vyn::test::saveScreenshotWithPopup(&host, m, QStringLiteral("zamowienia_od_odbiorcow_") + m->objectName());
        // Closed before the next one opens, so each picture holds a single menu.
        m->hide();
    }
}

}   // namespace
