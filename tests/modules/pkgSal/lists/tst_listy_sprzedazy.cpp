// SPDX-License-Identifier: GPL-3.0-or-later
// The sales documents and internal invoices lists created through their registered creators on the
// test program's database: their fixed conditions and keys, the commands by rights, the party
// captions of document group 4, the five dependent tabs, and the sales commands handed to recorded
// logic objects of the plug-ins not loaded here.

#include "uvynPomocLogiki.h"
#include "AppBaseTestSupport.h"
#include "MessageRecorder.h"
#include "SalTestSupport.h"
#include "uLogCommon.h"
#include "ufmDewSprLst.h"
#include "ufmDpzSprLst.h"
#include "uvynRefreshData.h"
#include "uvynZakladki.h"

#include <QAction>
#include <QTabWidget>
#include <QToolButton>
#include <memory>

#include <gtest/gtest.h>

// A named namespace: the program is built as one unit with the other tests.
namespace listy_sprzedazy_test {

using namespace sal_test;

// The documents are made once for the suite and shared by its tests, while the host window and the
// recorders are new for each test. Tests add documents of their own, so the checks look for given
// keys and do not compare whole lists.
class ListySprzedazy : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        aplikacja();
        // A sales kind that counts for no turnover, copied from FA.
        nieobrotowy = klucz("G_DKM_ID");
        // Group, kind, direction and document group are copied from FA, so whether SNO is listed
        // can turn only on its NIEOBROTOWY flag, not on another condition of the list.
        wykonaj(QStringLiteral("INSERT INTO DOKUMENTY (ID, KOD, SYGNATURA, NAZWA, GRUPA, RODZAJ, KIERUNEK, FK_DKM_DGR, "
                               "NIEOBROTOWY) SELECT %1, 'SNO', 'SNO', 'Sprzedaż nieobrotowa', GRUPA, RODZAJ, KIERUNEK, "
                               "FK_DKM_DGR, 1 FROM DOKUMENTY WHERE KOD = 'FA'")
                    .arg(nieobrotowy));
        // The second argument is the status: documents made with 1 are the ones found under
        // TYLKO_BRUDNOPIS, those made with 2 under NIE_BRUDNOPIS. The case table in
        // WarunkiStaleSprzedazy relies on these values.
        fa = dokument("FA", 1);
        faZatw = dokument("FA", 2);
        pa = dokument("PA", 2);
        fza = dokument("FZA", 1);
        kfa = dokument("KFA", 2);
        sno = dokument("SNO", 1);
        fws = dokument("FWS", 1);
        // An internal invoice kind that counts for no turnover, copied from FWS.
        wykonaj(QStringLiteral("INSERT INTO DOKUMENTY (ID, KOD, SYGNATURA, NAZWA, GRUPA, RODZAJ, KIERUNEK, FK_DKM_DGR, "
                               "NIEOBROTOWY) SELECT NEXT VALUE FOR G_DKM_ID, 'FWN', 'FWN', 'Wewnętrzna nieobrotowa', "
                               "GRUPA, RODZAJ, KIERUNEK, FK_DKM_DGR, 1 FROM DOKUMENTY WHERE KOD = 'FWS'"));
        // The kind FWN has to be in DOKUMENTY before a document of it can be made, hence its place
        // after the insert.
        fwn = dokument("FWN", 1);
    }
    void SetUp() override
    {
        host = std::make_unique<QWidget>();
        host->resize(1200, 640);
        // Rights outlive a test, so they are emptied here; otherwise UPR_SPR_WSZ set by one test
        // would let SNO into the lists of the next.
        prawa(QString());
    }
    void TearDown() override { EXPECT_EQ(komunikaty.count(), 0) << komunikaty.texts().join(u'|').toStdString(); }

    // Made by the creator registered for the identifier, as the frame controller makes it.
    template <class T>
    std::unique_ptr<T> otworz(const char *identyfikator, TAppMapa parametry = {}, const char *logika = "MI_DEW")
    {
        const int n = AppIF->IConst(QLatin1String(identyfikator));
        // The frame gets the host as its parent, yet the caller owns it through the unique_ptr.
        // The list must therefore go before the host does, which holds for locals of a test body
        // because the fixture outlives them.
        TvynFrame *ramka = AppIF->fmLista(n, AppIF->IConst(QLatin1String(logika)), n, &parametry, host.get());
        auto *lista = dynamic_cast<T *>(ramka);
        // A frame of another type fails the test without ending it, and the caller gets null. That
        // is why the tests check the pointer with ASSERT_NE before using it.
        EXPECT_NE(lista, nullptr) << identyfikator;
        if (lista) {
            lista->sbPrzedzialyCzasowe->setChecked(false);   // every issue date
            // The load follows the clearing of the time-range button, so the rows the tests read
            // are not cut down by issue date.
            lista->Refresh(0);
        }
        return std::unique_ptr<T>(lista);
    }
    std::unique_ptr<TfmDewSprLst> sprzedaz(TAppMapa parametry = {})
    {
        return otworz<TfmDewSprLst>("MI_DEWSPR", std::move(parametry));
    }

    static inline int nieobrotowy = 0, fa = 0, faZatw = 0, pa = 0, fza = 0, kfa = 0, sno = 0, fws = 0, fwn = 0;
    std::unique_ptr<QWidget> host;
    MessageRecorder komunikaty{MessageRecorder::Expecting};   // a message shown is noted, never modal
    LogikaNagrywajaca logikaDokumentow{"MI_DEW", {}};         // the document register's, of another plug-in
};

QString rodzaj(const char *kod)
{
    // The key is given as text, ready for the parameter map. A code that is not in DOKUMENTY gives
    // no error here but a number of 0 or less, which KluczeOtwieraczaZostaja makes use of.
    return QString::number(LogCommon::DokumentSystemowy(QLatin1String(kod)));
}

TEST_F(ListySprzedazy, WarunkiStaleSprzedazy)
{
    const auto d = [](int id) { return QString::number(id); };
    // FK_DKM takes several kind keys, one to a line, and a line break after the last does no harm.
    // CMR_DOK leaves out corrections and advance invoices only with the value 1; with 2 both are
    // still listed.
    const struct
    {
        const char *opis;
        TAppMapa parametry;
        const char *prawa;
        // The keys in sa must be listed and those in nie must not. A document in neither is not
        // checked: the contractor case, for one, says nothing about fza.
        std::vector<int> sa;
        std::vector<int> nie;
    } przypadki[] = {
        {"bez prawa", {}, "", {fa, faZatw, pa, fza, kfa}, {sno, fws}},
        {"z prawem", {}, "UPR_SPR_WSZ", {fa, faZatw, pa, fza, kfa, sno}, {fws}},
        {"dwa rodzaje", {{"FK_DKM", rodzaj("FA") + "\n" + rodzaj("PA") + "\n"}}, "", {fa, faZatw, pa}, {fza, kfa}},
        {"puste FK_DKM", {{"FK_DKM", ""}}, "", {fa, pa, fza, kfa}, {}},
        {"bez korekt", {{"CMR_DOK", "1"}}, "", {fa, faZatw, pa}, {fza, kfa}},
        {"inne CMR_DOK", {{"CMR_DOK", "2"}}, "", {fza, kfa}, {}},
        {"brudnopisy", {{"TYLKO_BRUDNOPIS", "1"}}, "", {fa, fza}, {faZatw, pa, kfa}},
        {"zatwierdzone", {{"NIE_BRUDNOPIS", "1"}}, "", {faZatw, pa, kfa}, {fa, fza}},
        {"kontrahent", {{"FK_KNT", "1"}}, "", {fa, pa}, {}},
        {"inny kontrahent", {{"FK_KNT", "987654"}}, "", {}, {fa, pa}},
    };
    for (const auto &p : przypadki) {
        // The rights must be set before the list is opened, because its fixed conditions depend on
        // them: with UPR_SPR_WSZ the SNO document comes in, without it it stays out.
        prawa(QLatin1String(p.prawa));
        auto lista = sprzedaz(p.parametry);
        ASSERT_NE(lista, nullptr);
        const QStringList w = klucze(*lista);
        for (const int id : p.sa)
            EXPECT_TRUE(w.contains(d(id))) << p.opis << " brak " << id;
        for (const int id : p.nie)
            EXPECT_FALSE(w.contains(d(id))) << p.opis << " jest " << id;
        // An empty key list adds no condition at all.
        if (p.parametry.count(QStringLiteral("FK_DKM")) && p.parametry.at(QStringLiteral("FK_DKM")).isEmpty()) {
            EXPECT_EQ(lista->rdMain->Conditions.count(QStringLiteral("FK_DKM")), 0u);
        }
    }

    // Both status filters apply together: nothing is listed.
    auto oba = sprzedaz({{"TYLKO_BRUDNOPIS", "1"}, {"NIE_BRUDNOPIS", "1"}});
    ASSERT_NE(oba, nullptr);
    EXPECT_TRUE(klucze(*oba).isEmpty());
    // Conditions keeps two entries under the one field name. If the second replaced the first, the
    // count would be 1 and the list would show either the drafts or the approved documents.
    EXPECT_EQ(oba->rdMain->Conditions.count(QStringLiteral("STATUS")), 2u);

    // A key of the list that is no whole number adds none of its text: the valid keys are kept and
    // the bad one is named in a WARNING line; a list of nothing but bad keys lists nothing.
    const struct
    {
        const char *opis;
        QString rodzaje;
        // The exact value the condition must end up with. The keys of FA and PA with '2) OR (1=1'
        // between them must leave just FA and PA, one to a line; if no key is valid,
        // kKluczBezWiersza stands in for the whole list.
        QString warunek;
        const char *zly;
    } zle[] = {
        {"a valid and a bad key", rodzaj("FA") + "\n1 OR 1=1", rodzaj("FA"), "'1 OR 1=1'"},
        {"a bad key between", rodzaj("FA") + "\n2) OR (1=1\n" + rodzaj("PA"), rodzaj("FA") + "\n" + rodzaj("PA"),
         "'2) OR (1=1'"},
        {"bad keys only", QStringLiteral("x\n1 OR 1=1"), vyn::views::kKluczBezWiersza, "'x'"},
    };
    for (const auto &z : zle) {
        SCOPED_TRACE(z.opis);
        // The count is taken before the list is opened, so only lines logged by this opening are
        // searched and a warning from an earlier case cannot satisfy the check.
        const qsizetype linie = logLineCount();
        auto lista = sprzedaz({{"FK_DKM", z.rodzaje}});
        ASSERT_NE(lista, nullptr);
        const auto warunek = lista->rdMain->Conditions.find(QStringLiteral("FK_DKM"));
        ASSERT_NE(warunek, lista->rdMain->Conditions.end());
        EXPECT_EQ(warunek->second.Value, z.warunek);
        // Rows are checked only where no valid key was left. With the FA key kept, the list
        // rightly has documents to show.
        if (z.warunek == vyn::views::kKluczBezWiersza) {
            EXPECT_TRUE(klucze(*lista).isEmpty());
        }
        const QString log = logLinesSince(linie).join(u'\n');
        // Only one rejected key is looked for in each case; of the two bad ones in the last case
        // that is the first, 'x'.
        EXPECT_TRUE(log.contains(QStringLiteral("parametr FK_DKM ") + QLatin1String(z.zly))) << log.toStdString();
    }
}

TEST_F(ListySprzedazy, KluczeOtwieraczaZostaja)
{
    // The opener names two of the keys checked below. Those two must keep its values, and the list
    // has to fill in the other four itself.
    auto wlasne = sprzedaz({{"_@UR_UPDATE", "UPR_X"}, {"DKM_TYP", "4242"}});
    ASSERT_NE(wlasne, nullptr);
    const struct
    {
        const char *klucz;
        QString wartosc;
    } oczekiwane[] = {{"_@UR_INSERT", "UPR_SPR_WDK"}, {"_@UR_UPDATE", "UPR_X"}, {"_@UR_DELETE", "UPR_SPR_UDK"},
                      {"DKM_KIERUNEK", "-1"},         {"DKM_GRUPA", "1"},       {"DKM_TYP", "4242"}};
    for (const auto &o : oczekiwane)
        EXPECT_EQ(parametr(*wlasne, QLatin1String(o.klucz)), o.wartosc) << o.klucz;
    auto domyslne = sprzedaz();
    ASSERT_NE(domyslne, nullptr);
    // DKM_TYP does not narrow the rows: lists opened with this default of FA also show PA, FZA and
    // KFA documents, as WarunkiStaleSprzedazy checks.
    EXPECT_EQ(parametr(*domyslne, QStringLiteral("DKM_TYP")), rodzaj("FA"));
    EXPECT_EQ(domyslne->getTitle(), QStringLiteral(" · LISTA DOKUMENTÓW SPRZEDAŻY · "));

    // The internal invoices: group 10, the kind FWS unless the opener names one; turnover kinds
    // only without the right.
    auto faktury = otworz<TfmDewFwsLst>("MI_DEWFWS");
    ASSERT_NE(faktury, nullptr);
    EXPECT_EQ(parametr(*faktury, QStringLiteral("DKM_GRUPA")), QStringLiteral("10"));
    EXPECT_EQ(parametr(*faktury, QStringLiteral("DKM_TYP")), rodzaj("FWS"));
    EXPECT_TRUE(klucze(*faktury).contains(QString::number(fws)));
    // FWN differs from FWS only in its turnover flag, so its absence comes from the
    // DKM_NIEOBROTOWY condition. The FA document is left out although its kind does count for
    // turnover.
    EXPECT_FALSE(klucze(*faktury).contains(QString::number(fwn)));
    EXPECT_FALSE(klucze(*faktury).contains(QString::number(fa)));
    EXPECT_EQ(faktury->rdMain->Conditions.count(QStringLiteral("DKM_NIEOBROTOWY")), 1u);
    EXPECT_FALSE(faktury->sbDoBrudnopisu->isVisibleTo(faktury.get()));
    EXPECT_EQ(faktury->getTitle(), QStringLiteral(" · LISTA DOKUMENTÓW SPRZEDAŻY · "));
    zrzut(host.get(), "faktury_wewnetrzne.png");
    // The right is granted only now, so the list opened above was built without it and the next
    // one is built with it.
    prawa(QStringLiteral("UPR_SPR_WSZ"));
    auto wszystkie = otworz<TfmDewFwsLst>("MI_DEWFWS", {{"DKM_TYP", "77"}});
    ASSERT_NE(wszystkie, nullptr);
    EXPECT_EQ(parametr(*wszystkie, QStringLiteral("DKM_TYP")), QStringLiteral("77"));
    EXPECT_EQ(wszystkie->rdMain->Conditions.count(QStringLiteral("DKM_NIEOBROTOWY")), 0u);
    EXPECT_TRUE(klucze(*wszystkie).contains(QString::number(fwn)));

    // No kind FWS: the lookup's answer as text.
    wykonaj(QStringLiteral("UPDATE DOKUMENTY SET KOD = 'FWX' WHERE KOD = 'FWS'"));
    // The expected text is looked up while FWS is renamed, the same state in which the list is
    // then opened.
    const QString brak = rodzaj("FWS");
    auto bezRodzaju = otworz<TfmDewFwsLst>("MI_DEWFWS");
    // The code is put back before the first ASSERT. An ASSERT that fails leaves the test at once,
    // and the tests that follow would then find no kind FWS.
    wykonaj(QStringLiteral("UPDATE DOKUMENTY SET KOD = 'FWS' WHERE KOD = 'FWX'"));
    ASSERT_NE(bezRodzaju, nullptr);
    EXPECT_LE(brak.toInt(), 0);
    EXPECT_EQ(parametr(*bezRodzaju, QStringLiteral("DKM_TYP")), brak);
}

TEST_F(ListySprzedazy, PoleceniaWedlugPraw)
{
    // Rights are given one to a line. The last two cases grant separate pairs, so a command shown
    // by a right from the other pair would fail its case.
    const struct
    {
        const char *prawa;
        bool brudnopis, detal, fiskalizacja, uwagi;
    } przypadki[] = {
        {"", false, false, false, false},
        {"UPR_SPR_DKM_BRD\nUPR_SPR_ZSPDT", true, true, false, false},
        {"UPR_SPR_CFS\nUPR_SPR_EDK", false, false, true, true},
    };
    for (const auto &p : przypadki) {
        prawa(QLatin1String(p.prawa));
        auto lista = sprzedaz();
        ASSERT_NE(lista, nullptr);
        EXPECT_EQ(lista->sbDoBrudnopisu->isVisibleTo(lista.get()), p.brudnopis) << p.prawa;
        EXPECT_EQ(lista->sbZamkniecieSprzedazyDetalicznej->isVisibleTo(lista.get()), p.detal) << p.prawa;
        // This is a menu action, not a widget, so its own visible flag is read and no parent comes
        // into it.
        EXPECT_EQ(lista->miUsunZnacznikFiskalizacji->isVisible(), p.fiskalizacja) << p.prawa;
        EXPECT_EQ(lista->sbEdytujUwagi->isVisibleTo(lista.get()), p.uwagi) << p.prawa;
        for (QToolButton *b : {lista->sbFiskalizuj, lista->sbPrg2Fkt, lista->sbWeryfikacja})
            EXPECT_TRUE(b->isVisibleTo(lista.get())) << b->objectName().toStdString();
        // The two loyalty point actions are visible in every case, the one without any right
        // included.
        EXPECT_TRUE(lista->miNalicz_Punkty->isVisible());
        EXPECT_TRUE(lista->miUsun_Punkty->isVisible());
    }
}

TEST_F(ListySprzedazy, PodpisyStronZGrupyCzwartej)
{
    // The captions come in the order of the fields: code and name of the first party, then code
    // and name of the second.
    const auto podpisy = [](TfmDewSprLst &l) {
        QStringList w;
        for (const char *pole : {"KNT_KOD", "KNT_NAZWA", "KNT2_KOD", "KNT2_NAZWA"})
            w << l.tvMain->column(l.ZnajdzKolumne(QLatin1String(pole))).caption;
        return w;
    };
    // Names unlike the usual ones show that the captions are read from the group when the list
    // opens. 'Kupujący' must become the caption of KNT_KOD, and 'Kupujący Nazwa' that of
    // KNT_NAZWA.
    wykonaj(QStringLiteral("UPDATE DOKUMENTY_GRUPY SET PODMIOT_NAZWA1 = 'Kupujący', PODMIOT_NAZWA2 = 'Dostawa' "
                           "WHERE ID = 4"));
    auto lista = sprzedaz();
    ASSERT_NE(lista, nullptr);
    EXPECT_EQ(podpisy(*lista), (QStringList{"Kupujący", "Kupujący Nazwa", "Dostawa", "Dostawa Nazwa"}));
    wykonaj(QStringLiteral("UPDATE DOKUMENTY_GRUPY SET PODMIOT_NAZWA1 = 'Nabywca', PODMIOT_NAZWA2 = 'Odbiorca' "
                           "WHERE ID = 4"));

    // Without the group the captions stay the view's.
    std::unique_ptr<TfmDewSprLst> wzor;
    {
        // The kind ZO is moved to group 3 first, so that it no longer points at group 4 when that
        // row is deleted.
        wykonaj(QStringLiteral("UPDATE DOKUMENTY SET FK_DKM_DGR = 3 WHERE FK_DKM_DGR = 4 AND KOD = 'ZO'"));
        wykonaj(QStringLiteral("DELETE FROM DOKUMENTY_GRUPY WHERE ID = 4"));
        // The list has to be opened between the delete and the insert. The check of its pointer
        // waits until the group and ZO are back, so a failure there does not leave the shared
        // database changed.
        wzor = sprzedaz();
        wykonaj(QStringLiteral("INSERT INTO DOKUMENTY_GRUPY (ID, NAZWA, ODWROTNIE, FK_DGR_DPD1, FK_DGR_DPD2, "
                               "PODMIOT_NAZWA1, PODMIOT_NAZWA2) VALUES (4, 'Zamówienia od odbiorców', 1, 3, 2, "
                               "'Nabywca', 'Odbiorca')"));
        wykonaj(QStringLiteral("UPDATE DOKUMENTY SET FK_DKM_DGR = 4 WHERE KOD = 'ZO'"));
    }
    ASSERT_NE(wzor, nullptr);
    const QStringList widoku = podpisy(*wzor);
    EXPECT_FALSE(widoku.contains(QStringLiteral("Nabywca Nazwa")));
    // The name set earlier in this test must not carry over into a list opened without the group.
    EXPECT_NE(widoku.value(0), QStringLiteral("Kupujący"));
}

TEST_F(ListySprzedazy, PiecZakladekZaleznych)
{
    // A frame's identifier and its view are not always the same: the related documents frame is
    // registered as MI_DPW2DKM but shows MI_DPW, and the CMR frame is MI_CMRDEW on the view
    // MI_CMRDOK.
    RamkaNagrywajaca powiazane("MI_DPW2DKM"), niezgodnosci("MI_WBFNZG"), przesylki("MI_DEWPRZ"), cmr("MI_CMRDEW");
    LogikaNagrywajaca logikaPrzesylek("MI_PRZ", {}), logikaCmr("MI_CMRDOK", {});
    // The second round hides the attachments tab. Qt keeps the indexes of the other tabs when one
    // is hidden, so each list must still be found at the index of its page.
    for (const bool zalacznikiUkryte : {false, true}) {
        auto lista = sprzedaz({{"_@HIDE_DETAILS", "1"}});
        ASSERT_NE(lista, nullptr);
        if (zalacznikiUkryte)
            lista->pcDetails->setTabVisible(lista->pcDetails->indexOf(lista->tsZalaczniki), false);
        // The dependent lists are made here only if opening the list has not made them already.
        // The attachments tab is hidden before this step, so that they are made with it out of
        // sight.
        if (!lista->Zakladki)
            lista->RamkiZalezne();
        ASSERT_NE(lista->Zakladki, nullptr);
        const TvynZakladki &z = *lista->Zakladki;
        const struct
        {
            QWidget *strona;
            RamkaNagrywajaca *ramka;
            // Null means that the tab's frame gets no logic object, which is expected to arrive as
            // -1.
            const char *logika;
            const char *widok;
            const char *pole;
        } zakladki[] = {
            {lista->tsDokumentyPowiazania, &powiazane, "MI_DEW", "MI_DPW", "FK_DEW_ZRODLOWY"},
            {lista->tsNiezgodnosci, &niezgodnosci, nullptr, "MI_WBFNZG", "FK_DEW"},
            {lista->tsPrzesylki, &przesylki, "MI_PRZ", "MI_DEWPRZ", "FK_DEW"},
            {lista->tsCmr, &cmr, "MI_CMRDOK", "MI_CMRDOK", "FK_DEW"},
        };
        for (const auto &k : zakladki) {
            ASSERT_FALSE(k.ramka->utworzenia.empty()) << k.pole;
            // The recorders live through both rounds, so the last entry is the one that belongs to
            // the current list. The parent check below ties it to this list's own page.
            const RamkaNagrywajaca::Utworzenie &u = k.ramka->utworzenia.back();
            EXPECT_EQ(u.logika, k.logika ? AppIF->IConst(QLatin1String(k.logika)) : -1) << k.widok;
            EXPECT_EQ(u.widok, AppIF->IConst(QLatin1String(k.widok)));
            EXPECT_EQ(u.pole, QLatin1String(k.pole));
            EXPECT_EQ(u.rodzic, k.strona);
            const int indeks = lista->pcDetails->indexOf(k.strona);
            ASSERT_GE(indeks, 0);
            // Listy is indexed like the tabs of pcDetails, so the list of a page is found by the
            // index of that page.
            ASSERT_NE(z.Listy[std::size_t(indeks)], nullptr) << k.widok;
            EXPECT_EQ(z.Listy[std::size_t(indeks)]->parentWidget(), k.strona) << k.widok;
        }
        // The items tab holds the plug-in's own items list, read-only with its reservation button.
        ASSERT_NE(z.Listy[0], nullptr);
        auto *pozycje = dynamic_cast<TfmDpzSprLst *>(z.Listy[0].data());
        ASSERT_NE(pozycje, nullptr);
        EXPECT_EQ(pozycje->parentWidget(), lista->tsSpecyfikacja);
        for (QToolButton *b : {pozycje->sbDodaj, pozycje->sbEdytuj, pozycje->sbKlonuj, pozycje->sbUsun})
            EXPECT_FALSE(b->isVisibleTo(pozycje)) << b->objectName().toStdString();
        EXPECT_TRUE(pozycje->sbRezerwacje->isVisibleTo(pozycje));
        EXPECT_EQ(lista->pcDetails->tabText(lista->pcDetails->indexOf(lista->tsCmr)),
                  QStringLiteral("Listy przewozowe CMR"));
    }
}

TEST_F(ListySprzedazy, PoleceniaSprzedazy)
{
    // The fixture already has a recorder for MI_DEW, without slots. This one is set up before any
    // list is opened and is the one that receives the calls to slots 7 and 15.
    LogikaNagrywajaca dokumenty("MI_DEW", {7, 15});
    LogikaNagrywajaca paragony("MI_SEW", {0, 6, 7});
    LogikaNagrywajaca weryfikacja("MI_WBF", {1});
    LogikaNagrywajaca punkty("MI_PLJ", {0, 1});
    prawa(QStringLiteral("UPR_SPR_WSZ\nUPR_SPR_ZSPDT\nUPR_SPR_CFS"));

    // On an empty list: nothing but the verification, which passes 0.
    auto pusta = sprzedaz({{"FK_DKM", "-5"}});
    ASSERT_NE(pusta, nullptr);
    ASSERT_TRUE(klucze(*pusta).isEmpty());
    pusta->sbPrg2FktClick();
    pusta->sbFiskalizujClick();
    pusta->miUsunZnacznikFiskalizacjiClick();
    pusta->miNalicz_PunktyClick();
    pusta->miUsun_PunktyClick();
    EXPECT_TRUE(dokumenty.wywolania.empty());
    EXPECT_TRUE(paragony.wywolania.empty());
    EXPECT_TRUE(punkty.wywolania.empty());
    pusta->sbWeryfikacjaClick();
    ASSERT_EQ(weryfikacja.wywolania.size(), 1u);
    EXPECT_EQ(weryfikacja.wywolania[0].id, 0);
    EXPECT_FALSE(weryfikacja.wywolania[0].zWynikiem);

    // A refused conversion leaves the list as it was: a document added meanwhile is not shown.
    auto lista = sprzedaz({{"FK_DKM", rodzaj("PA")}});
    // The list is limited to PA, so every document made later in this test is also a PA: it would
    // be listed as soon as the list was read again.
    ASSERT_NE(lista, nullptr);
    const QString biezacy = QString::number(lista->BiezaceId());
    ASSERT_GT(biezacy.toInt(), 0);
    const int pozniejszy = dokument("PA", 2);
    lista->sbPrg2FktClick();
    ASSERT_EQ(dokumenty.wywolania.size(), 1u);
    EXPECT_EQ(dokumenty.wywolania[0].slot, 7);
    EXPECT_EQ(dokumenty.wywolania[0].id, biezacy.toInt());
    EXPECT_FALSE(klucze(*lista).contains(QString::number(pozniejszy)));

    // A made invoice: the list refreshed on it, then what follows its approval, once.
    int faktura = 0;
    // Slot 7 makes a new document and returns its key, as a successful conversion would; other
    // slots answer 0. The variable is captured by reference so that the checks after the click can
    // read the key.
    dokumenty.odpowiedz = [&](int slot, int, TAppMapa *) {
        if (slot != 7)
            return 0;
        faktura = dokument("PA", 2);
        return faktura;
    };
    lista->sbPrg2FktClick();
    // Three calls in all: the refused slot 7, the successful slot 7, then slot 15 with the new
    // key. The refusal was not followed by a slot 15 call.
    ASSERT_EQ(dokumenty.wywolania.size(), 3u);
    EXPECT_EQ(dokumenty.wywolania[2].slot, 15);
    EXPECT_EQ(dokumenty.wywolania[2].id, faktura);
    EXPECT_TRUE(dokumenty.wywolania[2].parametry.empty());
    EXPECT_EQ(lista->BiezaceId(), faktura);
    EXPECT_TRUE(klucze(*lista).contains(QString::number(pozniejszy)));

    // Retail closing: positioned on PO_DEW_ID, or on 0 without it.
    const int zamkniecie = dokument("PA", 2);
    // The logic hands the key back through the parameter map, and only on slot 7 with a map given.
    // The result 1 then tells the list to refresh.
    paragony.odpowiedz = [&](int slot, int, TAppMapa *w) {
        if (slot == 7 && w && zamkniecie > 0)
            (*w)[QStringLiteral("PO_DEW_ID")] = QString::number(zamkniecie);
        return 1;
    };
    lista->sbZamkniecieSprzedazyDetalicznejClick();
    ASSERT_EQ(paragony.wywolania.size(), 1u);
    EXPECT_EQ(paragony.wywolania[0].id, 0);
    EXPECT_TRUE(paragony.wywolania[0].zWynikiem);
    EXPECT_EQ(lista->BiezaceId(), zamkniecie);
    // Now the result is still positive but PO_DEW_ID is not filled in.
    paragony.odpowiedz = [](int, int, TAppMapa *) { return 1; };
    lista->sbZamkniecieSprzedazyDetalicznejClick();
    EXPECT_EQ(lista->BiezaceId(), zamkniecie);   // refreshed on 0: the position kept

    // The fiscal receipt with DEW_ID, the fiscal mark and the loyalty points on the current record.
    paragony.wywolania.clear();
    lista->sbFiskalizujClick();
    lista->miUsunZnacznikFiskalizacjiClick();
    ASSERT_EQ(paragony.wywolania.size(), 2u);
    EXPECT_EQ(paragony.wywolania[0].slot, 0);
    EXPECT_EQ(paragony.wywolania[0].id, zamkniecie);
    // The receipt gets the document's key twice, as the record of the call and as DEW_ID; removing
    // the fiscal mark, on slot 6, passes no parameters.
    EXPECT_EQ(paragony.wywolania[0].parametry, (TAppMapa{{"DEW_ID", QString::number(zamkniecie)}}));
    EXPECT_EQ(paragony.wywolania[1].slot, 6);
    EXPECT_TRUE(paragony.wywolania[1].parametry.empty());
    lista->miNalicz_PunktyClick();
    lista->miUsun_PunktyClick();
    // Just two calls, as the same commands on the empty list made none: adding points goes to slot
    // 0 and removing them to slot 1.
    ASSERT_EQ(punkty.wywolania.size(), 2u);
    EXPECT_EQ(punkty.wywolania[0].slot, 0);
    EXPECT_EQ(punkty.wywolania[1].slot, 1);
    EXPECT_EQ(punkty.wywolania[1].id, zamkniecie);
    zrzut(host.get(), "lista_sprzedazy.png");
}

}   // namespace listy_sprzedazy_test
