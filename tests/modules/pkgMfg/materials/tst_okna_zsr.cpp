// SPDX-License-Identifier: GPL-3.0-or-later
// The component windows offscreen on the database: an item's consumption tab (only "Edytuj", the
// statuses in words, "Informacje" opening the line's batches), a serial number's own components, the
// raw materials of unfinished items by warehouse; the walk from the consumption tab's "Edytuj" through
// the correction form to the saved component and its line, the batch-reserved refusal in the form; and
// the walk from the consumption correction's list window through "Korekta" to the spread totals.

#include "AppIFZastepca.h"
#include "EditorTypes.h"
#include "Editors.h"
#include "GridTableView.h"
#include "MessageRecorder.h"
#include "ModalDriver.h"
#include "RepositoryDelegate.h"
#include "SkladnikiTestSupport.h"
#include "uDocSloty.h"
#include "ufmZsrKorLst.h"
#include "ufmZsrListy.h"
#include "ufrZsrEdc.h"
#include "ufrZsrEdc_.h"
#include "uxfrLista.h"

#include <QAbstractItemView>
#include <QToolButton>
#include <memory>
#include <vector>
#include <gtest/gtest.h>

namespace {

using namespace mfg_test;

// The one key under which the tests look up the consumption list frame, its edit form and its
// logic; it is also passed as the log argument when those are opened.
constexpr int kZsrOkna = IDX("MI_ZSR");

// Shared ground for the window tests: a host widget that the frames are built on, a recorder of
// messages and the parameter map of the last opened frame. A test opens a frame with ramka, reads
// it through wierszeListy, and unless it provokes a refusal it ends by checking that no message
// was recorded.
class OknaZsr : public ::testing::Test
{
protected:
    // Qt widgets need the application object first, so it is obtained once for the whole suite,
    // before the first SetUp builds the host.
    static void SetUpTestSuite() { aplikacja(); }
    void SetUp() override
    {
        prawa(vyn::test::PrawaLogiki());
        // A new host for each test. A test that replaces it midway also gives up the frames built
        // on the old one, so earlier frame pointers must not be used after that.
        host = std::make_unique<QWidget>();
        host->resize(1000, 500);
    }
    // Looks the opener up by n, casts its result to the expected frame class and loads the rows.
    // On a wrong class it records a failure and returns null, so callers follow it with ASSERT_NE
    // before touching the frame.
    template <class T>
    // The list frame of identifier n over the SQL identifier `sql` (n's own when 0).
    T *ramka(int n, int log, TAppMapa parametry, int sql = 0)
    {
        // The opener gets the address of this member, so the map is still alive after the function
        // returns. The next call overwrites it.
        m_parametry = std::move(parametry);
        // With sql left at 0 the frame reads under its own identifier;
        // KorektaBezPozycjiGrupujeWszystko passes another one to show the MI_ZSRKOR frame over the
        // MI_DPZRPR data.
        auto *l = qobject_cast<T *>(AppIF->ListFrames.Val(n)(log, sql ? sql : n, &m_parametry, host.get()));
        // EXPECT and not ASSERT, because a gtest ASSERT returns void and cannot stand in a
        // function that returns a value.
        EXPECT_NE(l, nullptr);
        if (l)
            l->Refresh(0);
        return l;
    }
    // The consumption tab of the item as its edit form shows it.
    TfmZsrLstZal *zakladkaZuzycia(int pozycja)
    {
        // The field and value pair limits the list to one item's components. The remaining entries
        // give the tab its title and the reduced set of buttons that ZakladkaZuzyciaPozycji
        // checks.
        return ramka<TfmZsrLstZal>(kZsrOkna, kZsrOkna,
                                   {{QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_ZSR_ZPRPZ")},
                                    {QStringLiteral("_@FK_VALUE"), QString::number(pozycja)},
                                    {QStringLiteral("_@TITLE"), QStringLiteral(" · ZUŻYCIE SUROWCÓW · ")},
                                    {QStringLiteral("_@DISABLE_EDITING"), QStringLiteral("1")},
                                    {QStringLiteral("ZUZYCIE"), QStringLiteral("1")}});
    }
    std::unique_ptr<QWidget> host;
    // Collects the message texts instead of leaving a test to wait on them; a test compares
    // texts() when it expects a refusal and count() with 0 otherwise.
    MessageRecorder komunikaty{MessageRecorder::Expecting};
    TAppMapa m_parametry;
};

// "column|column..." of every row, sorted; a column of a status through its editor's text.
QStringList wierszeListy(const TxfmListaBazowa &lista, std::initializer_list<const char *> kolumny,
                         const char *status = nullptr)
{
    auto *tabela = lista.tvMain->findChild<QAbstractItemView *>();
    // Without a status name the column is -1 and no delegate is looked for. A named column that is
    // missing, or has another delegate, drops the last part of each row, so the comparison with
    // the expected text fails.
    const int k = status ? lista.ZnajdzKolumne(QLatin1String(status)) : -1;
    auto *delegat =
        tabela && k >= 0 ? qobject_cast<vyn::widgets::RepositoryDelegate *>(tabela->itemDelegateForColumn(k)) : nullptr;
    QStringList w;
    for (int r = 0; r < lista.tvMain->rowCount(); ++r) {
        QStringList pola;
        // Values are asked for by the view's name joined to the column, for example
        // "tvMainPRD_KOD". A value with no text still leaves its place between the bars, as in
        // "ZSR-KR1-1||6|6".
        for (const char *kolumna : kolumny)
            pola << lista.tvMain->value(r, QStringLiteral("tvMain") + QLatin1String(kolumna)).toString();
        // The stored status is a code; the delegate turns it into the words the user sees. It is
        // appended last, wherever the column stands in the list.
        if (delegat)
            pola << delegat->displayText(lista.tvMain->value(r, k), QLocale());
        w << pola.join(u'|');
    }
    // Sorting as text frees the tests from the list's own order, so expected rows must be written
    // in sorted order too.
    w.sort();
    return w;
}

// The line logic's reservation (slot 0), recorded.
struct RezerwacjaOkna : TLog
{
    // Stands in for the real line logic: the slot only notes the line's id and answers 1, so no
    // reservation is written to the database and tests read linie instead.
    RezerwacjaOkna() : TLog(IDX("MI_DPZ"))
    {
        UstawPrawa(BezPrawa);
        UstawOperacje(sloty::dpz::kRezerwacjaAsortymentu, [this](TAppMapa *, QWidget *, int id, TAppMapa *) {
            linie << id;
            return 1;
        });
    }
    // Ids in the order of the calls, repeats kept, so comparing with a list of one id also proves
    // that there was a single call.
    QList<int> linie;
};

// Opens the tab on two components, one from the recipe and one marked as a substitute, then checks
// the rows, the columns, the buttons and what "Informacje" passes on, and last the same button on
// an empty list.
TEST_F(OknaZsr, ZakladkaZuzyciaPozycji)
{
    const PozycjaSkladnikow p = pozycjaSkladnikow(QStringLiteral("ZSR-L"), 2);
    const int r1 = surowiec(QStringLiteral("ZSR-L1")), r2 = surowiec(QStringLiteral("ZSR-L2"));
    // Consumption 2 against a norm of 1.5 keeps the two quantity columns distinguishable. The
    // second component gives no norm and is expected to show its consumption of 1 there.
    const Skladnik s1 = skladnik(p, r1, QStringLiteral("2"), QStringLiteral("1.5"));
    const Skladnik s2 = skladnik(p, r2, QStringLiteral("1"));
    // This flag alone makes the second row read "Zamiennik" while the first, left as created,
    // reads "Składnik receptury".
    wykonaj(QStringLiteral("UPDATE ZUZYCIE_SUROWCOW SET ZAMIENNIK = 1 WHERE ID = %1").arg(s2.id));
    TfmZsrLstZal *l = zakladkaZuzycia(p.id);
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->getTitle(), QStringLiteral(" · ZUŻYCIE SUROWCÓW · "));
    EXPECT_EQ(wierszeListy(*l, {"PRD_KOD", "ILOSC_ZUZYTA", "ILOSC_RECEPTURA"}, "STATUS"),
              (QStringList{QStringLiteral("ZSR-L1|2|1.5|Składnik receptury"), QStringLiteral("ZSR-L2|1|1|Zamiennik")}));
    // The hidden columns are listed as well, because they must exist in the list even though the
    // user does not see them.
    const std::pair<const char *, bool> kolumny[] = {{"ID", false},
                                                     {"PRD_KOD", true},
                                                     {"PRD_NAZWA", false},
                                                     {"PRZEZNACZENIE", true},
                                                     {"PRD_JM", true},
                                                     {"ILOSC_ZUZYTA", true},
                                                     {"ILOSC_RECEPTURA", true},
                                                     {"ILOSC_ROZNICA", false},
                                                     {"ILOSC_ZMIANA", true},
                                                     {"WARTOSC_SUROWCA", true},
                                                     {"STATUS", true},
                                                     {"UWAGI", false},
                                                     {"ZAREZERWOWANE_PARTIE", true}};
    for (const auto &[pole, widoczna] : kolumny) {
        const int c = l->ZnajdzKolumne(QLatin1String(pole));
        // Stops here when a column is missing, since the visibility of column -1 would mean
        // nothing.
        ASSERT_GE(c, 0) << pole;
        EXPECT_EQ(l->tvMain->isColumnVisible(c), widoczna) << pole;
    }
    // Of add, edit and delete only edit.
    EXPECT_TRUE(l->sbEdytuj->isVisibleTo(l));
    // isVisibleTo asks whether the button would show if the frame were shown, so the answer does
    // not depend on the host being on screen.
    for (QToolButton *b : {l->sbDodaj, l->sbKlonuj, l->sbUsun})
        EXPECT_FALSE(b->isVisibleTo(l)) << b->objectName().toStdString();
    EXPECT_TRUE(l->sbPartie->isVisibleTo(l));
    EXPECT_EQ(l->sbPartie->text(), QStringLiteral("Informacje"));
    zrzut(host.get(), "mfg_zuzycie_surowcow.png");

    // "Informacje": the batches of the current component's line.
    std::vector<TAppMapa> partie;
    // Takes the place of the batch window's opener, so the click opens no real window. The
    // parameters are copied inside the call because only a pointer to them is handed over; 0 is
    // returned as if nothing was chosen.
    Zastepca<decltype(AppIF->ListWindows), TListWindowOpener> okno(
        AppIF->ListWindows, IDX("MI_PRTDEW"), [&](bool wybierz, int log, int, TAppMapa *params, QWidget *) {
            EXPECT_TRUE(wybierz);
            EXPECT_LT(log, 0);
            partie.push_back(*params);
            return 0;
        });
    // Refresh with an id makes that component the current row, and "Informacje" works on the
    // current row. The next check confirms the row before the click.
    l->Refresh(s1.id);
    ASSERT_EQ(l->BiezaceId(), s1.id);
    l->sbPartie->click();
    ASSERT_EQ(partie.size(), 1u);
    EXPECT_EQ(partie[0].at(QStringLiteral("_@TITLE")), QStringLiteral(" · PARTIE · "));
    EXPECT_EQ(partie[0].at(QStringLiteral("_@FK_FIELD")), QStringLiteral("ID"));
    // The batches are looked up by the document line the component belongs to, not by the
    // component's own id.
    EXPECT_EQ(partie[0].at(QStringLiteral("_@FK_VALUE")), QString::number(s1.dpz));
    EXPECT_EQ(partie[0].at(QStringLiteral("_@DISABLE_LOGIC")), QStringLiteral("1"));
    // On an item without components nothing opens.
    host = std::make_unique<QWidget>();
    // A new item that gets no component, so the list has no current row to take a line from.
    TfmZsrLstZal *pusta = zakladkaZuzycia(pozycjaSkladnikow(QStringLiteral("ZSR-L0"), 2).id);
    ASSERT_NE(pusta, nullptr);
    pusta->sbPartie->click();
    // Still the single entry from the first click: the second one never reached the opener.
    EXPECT_EQ(partie.size(), 1u);
    EXPECT_EQ(komunikaty.count(), 0) << komunikaty.texts().join(u'\n').toStdString();
}

// A serial number's own components: those of its unattached item, never those of its items on orders.
TEST_F(OknaZsr, SkladnikiNumeruSeryjnegoBezZlecenia)
{
    // Both items point to this serial number and differ in the order: the second has FK_ZPR
    // emptied. Each gets its own material, so the material code in the list tells which item a row
    // came from.
    const int nsr = numerSeryjny(QStringLiteral("NSR-ZSR-N"));
    const PozycjaSkladnikow naZleceniu = pozycjaSkladnikow(QStringLiteral("ZSR-N1"), 1);
    wykonaj(QStringLiteral("UPDATE ZLECENIE_PRODUKCYJNE_POZYCJE SET FK_NSR = %1 WHERE ID = %2")
                .arg(nsr)
                .arg(naZleceniu.id));
    const PozycjaSkladnikow wolna = pozycjaSkladnikow(QStringLiteral("ZSR-N2"), 1);
    wykonaj(QStringLiteral("UPDATE ZLECENIE_PRODUKCYJNE_POZYCJE SET FK_NSR = %1, FK_ZPR = NULL WHERE ID = %2")
                .arg(nsr)
                .arg(wolna.id));
    skladnik(naZleceniu, surowiec(QStringLiteral("ZSR-N1")), QStringLiteral("1"));
    skladnik(wolna, surowiec(QStringLiteral("ZSR-N2")), QStringLiteral("2"));
    // Opened by the serial number's field instead of the item's, which is the case where the list
    // has to leave out items on orders.
    TfmZsrLstZal *l = ramka<TfmZsrLstZal>(kZsrOkna, kZsrOkna,
                                          {{QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_NSR")},
                                           {QStringLiteral("_@FK_VALUE"), QString::number(nsr)}});
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(wierszeListy(*l, {"PRD_KOD"}), QStringList{QStringLiteral("ZSR-N2")});
    EXPECT_EQ(komunikaty.count(), 0) << komunikaty.texts().join(u'\n').toStdString();
}

// The raw materials of the listed items: items at 4 never, every warehouse without MGZ_ID (or with
// "0"), one with it; a list that is no key list shows nothing.
TEST_F(OknaZsr, SurowcePozycjiWedlugMagazynu)
{
    // A second warehouse, used for the third item only; the other two stay where the helper put
    // them, so filtering by it must leave one row.
    const int m2 = nowyKlucz("G_MGZ_ID");
    // The single argument fills both %1 places, so the signature carries the key and differs for
    // each warehouse made this way.
    wykonaj(QStringLiteral("INSERT INTO MAGAZYNY (ID, KOD, SYGNATURA) VALUES (%1, 'M-ZSR-S', 'S%1')").arg(m2));
    std::vector<PozycjaSkladnikow> p;
    // Gives p[0] status 1, p[1] status 4 and p[2] status 2. The material of p[1], ZSR-S-B, is
    // therefore expected in none of the cases.
    for (const int status : {1, 4, 2})
        p.push_back(pozycjaSkladnikow(QStringLiteral("ZSR-S%1").arg(status), status));
    skladnik(p[0], surowiec(QStringLiteral("ZSR-S-A")), QStringLiteral("1"));
    skladnik(p[1], surowiec(QStringLiteral("ZSR-S-B")), QStringLiteral("1"));
    skladnik(p[2], surowiec(QStringLiteral("ZSR-S-C")), QStringLiteral("1"));
    // The document and its lines are moved together, so header and lines name the same warehouse.
    wykonaj(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET FK_MGZ = %1 WHERE ID = %2").arg(m2).arg(p[2].rpr));
    wykonaj(QStringLiteral("UPDATE DOKUMENTY_POZYCJE SET RD_FK_MGZ = %1 WHERE FK_DEW = %2").arg(m2).arg(p[2].rpr));
    // The item at status 4 is in the key list too, so its absence from the result comes from the
    // status and not from the input.
    const QString lista = QStringLiteral("%1,%2,%3").arg(p[0].id).arg(p[1].id).arg(p[2].id);
    // The first two cases expect the same rows from a missing warehouse and from "0". The last
    // gives text that is not just keys and commas: it must yield no rows and, by the check at the
    // end, no message.
    const struct
    {
        QString magazyn, pozycje;
        QStringList wiersze;
    } przypadki[] = {
        {QString(), lista, {QStringLiteral("ZSR-S-A"), QStringLiteral("ZSR-S-C")}},
        {QStringLiteral("0"), lista, {QStringLiteral("ZSR-S-A"), QStringLiteral("ZSR-S-C")}},
        {QString::number(m2), lista, {QStringLiteral("ZSR-S-C")}},
        {QString(), QString::number(p[0].id) + QStringLiteral(") OR (1=1"), {}},
    };
    for (const auto &c : przypadki) {
        SCOPED_TRACE(QString(c.magazyn + u' ' + c.pozycje).toStdString());
        host = std::make_unique<QWidget>();
        host->resize(1000, 400);
        TAppMapa parametry{{QStringLiteral("ID_ZPRPZ_LST"), c.pozycje}};
        // An empty warehouse means that the parameter is left out altogether, not passed as an
        // empty text.
        if (!c.magazyn.isEmpty())
            parametry[QStringLiteral("MGZ_ID")] = c.magazyn;
        auto *l = ramka<TfmZprpzSurLst>(IDX("MI_ZPRPZSUR"), -1, parametry);
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->getTitle(), QStringLiteral(" · SUROWCE POBRANE/ZWROCONE PRZEZ PRACOWNIKÓW · "));
        EXPECT_EQ(wierszeListy(*l, {"PRDSUR_KOD"}), c.wiersze);
        // Only the first case has both an empty warehouse and two rows, so the picture is taken
        // once.
        if (c.magazyn.isEmpty() && c.wiersze.size() == 2)
            zrzut(host.get(), "mfg_surowce_pracownikow.png");
    }
    EXPECT_EQ(komunikaty.count(), 0) << komunikaty.texts().join(u'\n').toStdString();
}

// The walk from the consumption tab's "Edytuj": the form shows the component (material, norm and
// stage locked, the box offered for a line reserved by hand), saves the consumption and the reason,
// the line follows and the line logic is asked to reserve.
TEST_F(OknaZsr, SpacerOdEdytujDoZapisanegoSkladnika)
{
    const PozycjaSkladnikow p = pozycjaSkladnikow(QStringLiteral("ZSR-K"), 2);
    const int r = surowiec(QStringLiteral("ZSR-K1"));
    // The unit must be in place before the form opens, because both quantity labels are expected
    // to show it.
    wykonaj(QStringLiteral("UPDATE PRODUKTY SET RD_JM_SYMBOL = 'kg' WHERE ID = %1").arg(r));
    const Skladnik s = skladnik(p, r, QStringLiteral("2"), QStringLiteral("2"));
    RezerwacjaOkna linia;
    // Declared after linia and so destroyed before it: the replacement ends while the object it
    // points to still exists.
    Zastepca<decltype(AppIF->Logs), TLog *> zastepca(AppIF->Logs, IDX("MI_DPZ"), &linia);
    TfmZsrLstZal *l = zakladkaZuzycia(p.id);
    ASSERT_NE(l, nullptr);
    l->Refresh(s.id);
    ModalDriver kierowca;
    // An ASSERT inside the step leaves only the lambda, not the test. This flag, set on the step's
    // last line, shows that all of its checks were reached.
    bool sprawdzona = false;
    // The steps are queued before the form opens, because the call that opens it does not return
    // until it closes. They run in order, and pending() counts those that never ran.
    kierowca
        .then([&](QWidget *w) {
            auto *forma = qobject_cast<TfrZsrEdc *>(w);
            ASSERT_NE(forma, nullptr);
            EXPECT_EQ(forma->stxTytul->text(), QStringLiteral(" · KOREKTA ZUŻYCIA · "));
            EXPECT_EQ(forma->edFk_Prd->text(), QStringLiteral("ZSR-K1"));
            // Holds when the material field is disabled or read only; either way the user cannot
            // change it.
            EXPECT_FALSE(forma->edFk_Prd->isEnabled() && !forma->edFk_Prd->isReadOnly());
            EXPECT_FALSE(forma->meIlosc_Receptura->isEnabled());
            EXPECT_TRUE(forma->meIlosc_Zuzyta->isEnabled());
            EXPECT_FALSE(forma->cbFk_Zsr_Epr->isEnabled());
            EXPECT_EQ(forma->laJm1->text(), QStringLiteral("kg"));
            EXPECT_EQ(forma->laJm2->text(), QStringLiteral("kg"));
            EXPECT_TRUE(forma->ckRezerwuj->isVisibleTo(forma));
            EXPECT_TRUE(forma->ckRezerwuj->value().toBool());
            forma->meIlosc_Zuzyta->setValue(3.5);
            forma->meUwagi->setValue(QStringLiteral("rozsypane"));
            zrzut(w, "mfg_korekta_skladnika.png");
            sprawdzona = true;
        })
        .press(QStringLiteral("btZatwierdz"));
    // Returns only after the form has been confirmed and closed, so the database can be read right
    // after it.
    l->EditRecord();
    EXPECT_EQ(kierowca.pending(), 0);
    EXPECT_TRUE(sprawdzona);
    // Reads the component and its line as one text: consumption 3.5, the reason, the line's
    // quantity also 3.5, and the norm still 2. In SQL a NULL in any part makes the whole text
    // NULL, so a missing value fails the comparison too.
    EXPECT_EQ(
        wartosc(
            QStringLiteral(
                "SELECT CAST(Z.ILOSC_ZUZYTA AS VARCHAR(20)) || '|' || Z.UWAGI || '|' || "
                "CAST(CAST(D.ILOSC AS NUMERIC(18,4)) AS VARCHAR(20)) || '|' || CAST(Z.ILOSC_RECEPTURA AS VARCHAR(20)) "
                "FROM ZUZYCIE_SUROWCOW Z JOIN DOKUMENTY_POZYCJE D ON D.ID = Z.FK_DPZ WHERE Z.ID = %1")
                .arg(s.id))
            .toString(),
        QStringLiteral("3.5000|rozsypane|3.5000|2.0000"));
    EXPECT_EQ(linia.linie, QList<int>{s.dpz});
    EXPECT_EQ(komunikaty.count(), 0) << komunikaty.texts().join(u'\n').toStdString();
}

// A line reserved by batches: the box hidden and still reported ticked; below the reserved 5 the
// save is refused with its message and the form stays open; 5 passes.
TEST_F(OknaZsr, PartieZarezerwowanePonizejOdmowa)
{
    const PozycjaSkladnikow p = pozycjaSkladnikow(QStringLiteral("ZSR-B"), 2);
    const int r = surowiec(QStringLiteral("ZSR-B1"), 1);
    // Consumption starts at 6 with 5 of it reserved below. The test then tries 4.9, just under the
    // limit, and 5.0, exactly on it.
    const Skladnik s = skladnik(p, r, QStringLiteral("6"));
    const QString prt = QString::number(nowyKlucz("G_PRT_ID"));
    wykonaj(QStringLiteral("INSERT INTO STANY (ID, FK_PRD, FK_MGZ, ILOSC) VALUES (NEXT VALUE FOR G_STN_ID, %1, 1, 100)")
                .arg(r));
    // The batch is inserted before the reservation, which names both its key and the component's
    // line.
    wykonaj(QStringLiteral("INSERT INTO PARTIE (ID, NUMER_PARTII, RD_FK_PRT_PRD, PRT_ILOSC) VALUES (%1, 'B-ZSR', %2, "
                           "100)")
                .arg(prt)
                .arg(r));
    wykonaj(QStringLiteral("INSERT INTO REZERWACJE (ID, FK_RZW_DPZ, FK_RZW_PRT, RZW_ILOSC) VALUES (NEXT VALUE FOR "
                           "G_RZW_ID, %1, %2, 5)")
                .arg(s.dpz)
                .arg(prt));
    RezerwacjaOkna linia;
    Zastepca<decltype(AppIF->Logs), TLog *> zastepca(AppIF->Logs, IDX("MI_DPZ"), &linia);
    ModalDriver kierowca;
    QStringList przebieg;
    // The first confirmation is refused, so the next step must meet the same form again; it notes
    // "otwarta" if it does. Only the second confirmation closes the form.
    kierowca
        .then([&](QWidget *w) {
            auto *forma = qobject_cast<TfrZsrEdc *>(w);
            ASSERT_NE(forma, nullptr);
            EXPECT_FALSE(forma->ckRezerwuj->isVisibleTo(forma));
            EXPECT_TRUE(forma->ckRezerwuj->value().toBool());
            forma->meIlosc_Zuzyta->setValue(4.9);
        })
        .press(QStringLiteral("btZatwierdz"))
        .then([&](QWidget *w) {
            przebieg << (qobject_cast<TfrZsrEdc *>(w) ? QStringLiteral("otwarta") : QStringLiteral("?"));
            qobject_cast<TfrZsrEdc *>(w)->meIlosc_Zuzyta->setValue(5.0);
        })
        .press(QStringLiteral("btZatwierdz"));
    TAppMapa params, wartosci;
    // Calls the logic directly instead of through the list, so the parameters it fills can be read
    // afterwards; a result above 0 means the change was saved.
    EXPECT_GT(AppIF->Logs.Val(kZsrOkna)->Edytuj(s.id, &params, &wartosci, host.get()), 0);
    EXPECT_EQ(kierowca.pending(), 0);
    EXPECT_EQ(przebieg, QStringList{QStringLiteral("otwarta")});
    // Exactly one message: the refusal of 4.9. The save with 5.0 adds none.
    EXPECT_EQ(komunikaty.texts(),
              QStringList{QStringLiteral("Korekta faktycznego zużycia surowca poniżej ilości "
                                         "zarezerwowanej wymaga wcześniejszego zwolnienia rezerwacji.")});
    // The map was passed in empty, so the reservation type and the flag below were put there
    // during the edit. The flag is "1" although the box was hidden.
    EXPECT_EQ(params.at(QStringLiteral("TYP_REZERWACJI")), QStringLiteral("2"));
    EXPECT_EQ(params.at(QStringLiteral("_REZERWUJ_AUTOMATYCZNIE")), QStringLiteral("1"));
    EXPECT_EQ(zuzycie(s), QStringLiteral("5.0000"));
    // One call only, so the refused attempt did not ask for a reservation.
    EXPECT_EQ(linia.linie, QList<int>{s.dpz});
}

// The consumption correction of three items, each using 2 of R1 (and one of them 1 of R2), from the
// list window the items list opens: one row of R1 with 6; "Korekta" shows the sums and the new total
// is spread to the last decimal; the reason is booked only with "Zmień".
class KorektaZuzycia : public OknaZsr
{
protected:
    // Builds on the base SetUp, then creates three items with 2 of r1 each, 6 in total, and 1 of
    // r2 on the first item only.
    void SetUp() override
    {
        OknaZsr::SetUp();
        // The counter is raised here, before the later names use it. It is shared by the tests of
        // this fixture, so each run of SetUp gets material and item codes of its own.
        r1 = surowiec(QStringLiteral("ZSR-KR1-%1").arg(++numer));
        r2 = surowiec(QStringLiteral("ZSR-KR2-%1").arg(numer), 1, 0);
        // R1 in stock: the correction reserves its lines (the box ticked).
        wykonaj(
            QStringLiteral("INSERT INTO STANY (ID, FK_PRD, FK_MGZ, ILOSC) VALUES (NEXT VALUE FOR G_STN_ID, %1, 1, 100)")
                .arg(r1));
        for (int i = 0; i < 3; ++i) {
            pozycje.push_back(pozycjaSkladnikow(QStringLiteral("ZSR-KR%1-%2").arg(numer).arg(i), 2));
            // s1[i] is the r1 component of pozycje[i]; stan() and the expected texts rely on this
            // order.
            s1.push_back(skladnik(pozycje.back(), r1, QStringLiteral("2")));
        }
        s2 = skladnik(pozycje[0], r2, QStringLiteral("1"));
        for (const PozycjaSkladnikow &p : pozycje)
            klucze << QString::number(p.id);
    }
    // The consumption of the three r1 components in item order, for example "2.0000 2.0000
    // 2.0000".
    QString stan() const
    {
        QStringList w;
        for (const Skladnik &s : s1)
            w << zuzycie(s);
        return w.join(u' ');
    }
    QString uwagi() const
    {
        // LIST skips NULLs, so an empty reason is turned into "-" and still counts: "- - -" means
        // three components, none with a reason.
        return wartosc(QStringLiteral("SELECT LIST(COALESCE(UWAGI, '-'), ' ') FROM (SELECT UWAGI FROM ZUZYCIE_SUROWCOW "
                                      "WHERE RD_FK_PRD = %1 ORDER BY ID)")
                           .arg(r1))
            .toString();
    }
    // The list window as "Korekta zużycia" of the items list opens it; `wKorekcie` runs in the form.
    void korekta(const std::function<void(TfrZsrEdc_ &)> &wKorekcie, QStringList *wiersze = nullptr,
                 QStringList *poKorekcie = nullptr)
    {
        // Four windows' worth of steps for one blocking call: the list, the correction form, the
        // list again after saving, and its cancel button, which lets fmLista return.
        ModalDriver kierowca;
        kierowca
            .then([&](QWidget *w) {
                auto *lista = qobject_cast<TfmZsrKorLst *>(qobject_cast<TxfrLista *>(w)->RamkaAktywna);
                ASSERT_NE(lista, nullptr);
                if (wiersze)
                    *wiersze = wierszeListy(*lista, {"PRD_KOD", "JM_KOD", "ILOSC_RECEPTURA", "ILOSC"});
                // "Korekta" works on the focused row, so the row of this test's r1 is focused by
                // its code, whatever order the list has.
                for (int r = 0; r < lista->tvMain->rowCount(); ++r)
                    if (lista->tvMain->value(r, QStringLiteral("tvMainPRD_KOD")).toString()
                        == QStringLiteral("ZSR-KR1-%1").arg(numer))
                        lista->tvMain->setFocusedRow(r);
                zrzut(w, "mfg_korekta_zuzycia.png");
            })
            .press(QStringLiteral("sbKorekta"))
            .then([&](QWidget *w) {
                auto *forma = qobject_cast<TfrZsrEdc_ *>(w);
                ASSERT_NE(forma, nullptr);
                wKorekcie(*forma);
            })
            .press(QStringLiteral("btZatwierdz"))
            .then([&](QWidget *w) {
                auto *okno = qobject_cast<TxfrLista *>(w);
                // If the save was refused, the form is still on top and the cast gives null; the
                // recorded messages are then printed as the reason.
                ASSERT_NE(okno, nullptr) << "the form stayed open: " << komunikaty.texts().join(u'\n').toStdString();
                auto *lista = qobject_cast<TfmZsrKorLst *>(okno->RamkaAktywna);
                // Read after the form has closed, to show that the list itself displays the new
                // total.
                if (lista && poKorekcie)
                    *poKorekcie = wierszeListy(*lista, {"PRD_KOD", "ILOSC"});
            })
            .press(QStringLiteral("btAnuluj"));
        TAppMapa parametry{{QStringLiteral("_@PK_LIST"), klucze.join(u',')}};
        AppIF->fmLista(IDX("MI_ZSRKOR"), false, -1, IDX("MI_DPZRPR"), &parametry, host.get());
        EXPECT_EQ(kierowca.pending(), 0);
    }
    static inline int numer = 0;
    int r1 = 0, r2 = 0;
    std::vector<PozycjaSkladnikow> pozycje;
    std::vector<Skladnik> s1;
    Skladnik s2;
    QStringList klucze;
};

// Runs two corrections in a row: 6 to 10 without a booked reason, then 10 to 9 with one. The line
// logic is not replaced here, so the reservations in the database are the real ones.
TEST_F(KorektaZuzycia, SpacerOdKorektyDoRozlozonychIlosci)
{
    QStringList wiersze, poKorekcie;
    korekta(
        [&](TfrZsrEdc_ &forma) {
            EXPECT_EQ(forma.stxTytul->text(), QStringLiteral(" · KOREKTA ZUŻYCIA · "));
            EXPECT_EQ(forma.edFk_Prd->text(), QStringLiteral("ZSR-KR1-%1").arg(numer));
            EXPECT_DOUBLE_EQ(forma.meIlosc_Zuzyta->value().toDouble(), 6.0);
            EXPECT_DOUBLE_EQ(forma.meIlosc_Receptura->value().toDouble(), 6.0);
            EXPECT_FALSE(forma.meIlosc_Receptura->isEnabled());
            EXPECT_FALSE(forma.meUwagi->isEnabled());
            EXPECT_TRUE(forma.ckRezerwuj->isVisibleTo(&forma));
            EXPECT_TRUE(forma.ckRezerwuj->value().toBool());
            forma.meIlosc_Zuzyta->setValue(10.0);
            // Setting the value from code works on the disabled field too. The text must still not
            // be saved, which the "- - -" below confirms.
            forma.meUwagi->setValue(QStringLiteral("nie zapisywać"));
            zrzut(&forma, "mfg_korekta_zuzycia_forma.png");
        },
        &wiersze, &poKorekcie);
    // The unit is empty for both materials, hence the two bars in a row. The 6 is the sum of three
    // times 2.
    EXPECT_EQ(
        wiersze,
        (QStringList{QStringLiteral("ZSR-KR1-%1||6|6").arg(numer), QStringLiteral("ZSR-KR2-%1||1|1").arg(numer)}));
    // 10 divided by 3 does not come out even at four decimals: two components get 3.3333 and the
    // last takes the remaining 3.3334, so the sum is exactly 10.
    EXPECT_EQ(stan(), QStringLiteral("3.3333 3.3333 3.3334"));
    EXPECT_EQ(poKorekcie,
              (QStringList{QStringLiteral("ZSR-KR1-%1|10").arg(numer), QStringLiteral("ZSR-KR2-%1|1").arg(numer)}));
    EXPECT_EQ(uwagi(), QStringLiteral("- - -"));
    // The lines followed, reserved as the box asked.
    EXPECT_EQ(wartosc(QStringLiteral("SELECT CAST(SUM(R.RZW_ILOSC) AS NUMERIC(18,4)) FROM REZERWACJE R JOIN "
                                     "ZUZYCIE_SUROWCOW Z ON Z.FK_DPZ = R.FK_RZW_DPZ WHERE Z.RD_FK_PRD = %1")
                          .arg(r1))
                  .toDouble(),
              10.0);
    // Counts the components whose line has the same quantity; 3 means that each line took over its
    // own share, rounding included.
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM ZUZYCIE_SUROWCOW Z JOIN DOKUMENTY_POZYCJE D ON D.ID = "
                                    "Z.FK_DPZ WHERE Z.RD_FK_PRD = %1 AND D.ILOSC = Z.ILOSC_ZUZYTA")
                         .arg(r1)),
              3);

    // The second correction starts from the uneven shares, and 9 still gives 3.0000 to each: the
    // new total is divided afresh, not added to the old shares.
    korekta([](TfrZsrEdc_ &forma) {
        forma.ckPrzyczyna_Korekty->changeValue(true);   // as the user ticks it
        EXPECT_TRUE(forma.meUwagi->isEnabled());
        forma.meIlosc_Zuzyta->setValue(9.0);
        forma.meUwagi->setValue(QStringLiteral("przeliczone"));
    });
    EXPECT_EQ(stan(), QStringLiteral("3.0000 3.0000 3.0000"));
    EXPECT_EQ(uwagi(), QStringLiteral("przeliczone przeliczone przeliczone"));
    EXPECT_EQ(komunikaty.count(), 0) << komunikaty.texts().join(u'\n').toStdString();
}

// A batch-reserved material reserved by hand: no box, nothing reserved; a list of items that is no
// key list runs nothing.
TEST_F(KorektaZuzycia, PartieBezAutomatuIZlaListaPozycji)
{
    // Opens the correction form without the list window, runs the given step and confirms by
    // calling Zatwierdz itself, to get its result. The form is then closed with the cancel button;
    // a result of 0 would mean that the step was never completed.
    const auto forma = [&](const QString &lista, const std::function<void(TfrZsrEdc_ &)> &krok, int skladnik) {
        ModalDriver kierowca;
        int wynik = 0;
        kierowca
            .then([&](QWidget *w) {
                auto *f = qobject_cast<TfrZsrEdc_ *>(w);
                ASSERT_NE(f, nullptr);
                krok(*f);
                wynik = f->Zatwierdz();
            })
            .press(QStringLiteral("btAnuluj"));
        TAppMapa wartosci, params{{QStringLiteral("ZPRPZ_ID_LIST"), lista}};
        // The component's id tells the form which material is meant, while ZPRPZ_ID_LIST names the
        // items the correction covers.
        AppIF->Edits.Val(IDX("MI_ZSR_"))(kZsrOkna, true, QString::number(skladnik), &params, &wartosci, host.get());
        EXPECT_EQ(kierowca.pending(), 0);
        return wynik;
    };
    EXPECT_GT(forma(
                  klucze.join(u','),
                  [](TfrZsrEdc_ &f) {
                      EXPECT_FALSE(f.ckRezerwuj->isVisibleTo(&f));
                      // Unlike the form for a single component, which reports a hidden box as
                      // ticked, this one reports it unticked, so no reservation follows.
                      EXPECT_FALSE(f.ckRezerwuj->value().toBool());
                      f.meIlosc_Zuzyta->setValue(2.0);
                  },
                  s2.id),
              0);
    EXPECT_EQ(zuzycie(s2), QStringLiteral("2.0000"));
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM REZERWACJE WHERE FK_RZW_DPZ = %1").arg(s2.dpz)), 0);
    // The text after the first key makes the list invalid. Zatwierdz answers -1, the 60 is not
    // spread, and the three components keep their 2.0000 each, without a message.
    EXPECT_EQ(forma(
                  klucze.front() + QStringLiteral(") OR (1=1"), [](TfrZsrEdc_ &f) { f.meIlosc_Zuzyta->setValue(60.0); },
                  s1.back().id),
              -1);
    EXPECT_EQ(stan(), QStringLiteral("2.0000 2.0000 2.0000"));
    EXPECT_EQ(komunikaty.count(), 0) << komunikaty.texts().join(u'\n').toStdString();
}

}   // namespace

namespace {

// The component form by the line's reservation type and the opener's stage flag: the box offered only
// for a line reserved by hand, reported ticked otherwise; the stage editable only when the opener says
// so.
TEST_F(OknaZsr, FormaSkladnikaWedlugTypuRezerwacji)
{
    // One component serves all the cases; each confirms the form without changing anything, so the
    // consumption reported back stays 2.
    const PozycjaSkladnikow p = pozycjaSkladnikow(QStringLiteral("ZSR-T"), 2);
    const Skladnik s = skladnik(p, surowiec(QStringLiteral("ZSR-T1")), QStringLiteral("2"));
    // Each row gives the reservation type, the stage flag, and whether the box is visible and the
    // stage enabled. An empty type stands for an opener that passes none, and is expected to
    // behave like "0".
    const struct
    {
        const char *typ, *etap;
        bool widoczna, etapWlaczony;
    } przypadki[] = {
        {"0", "0", true, false}, {"1", "0", false, false}, {"255", "1", false, true}, {"", "1", true, true}};
    for (const auto &c : przypadki) {
        SCOPED_TRACE(c.typ);
        ModalDriver kierowca;
        // The results start as the opposite of what is expected, so a step that never ran fails
        // the case instead of passing it.
        bool widoczna = !c.widoczna, etap = !c.etapWlaczony, zaznaczona = false;
        kierowca
            .then([&](QWidget *w) {
                auto *forma = qobject_cast<TfrZsrEdc *>(w);
                ASSERT_NE(forma, nullptr);
                widoczna = forma->ckRezerwuj->isVisibleTo(forma);
                zaznaczona = forma->ckRezerwuj->value().toBool();
                etap = forma->cbFk_Zsr_Epr->isEnabled();
            })
            .press(QStringLiteral("btZatwierdz"));
        TAppMapa wartosci, params{{QStringLiteral("FK_ZSR_EPR_ENABLED"), QLatin1String(c.etap)}};
        // Tests the first character: for the empty type the parameter is not added at all.
        if (*c.typ)
            params[QStringLiteral("TYP_REZERWACJI")] = QLatin1String(c.typ);
        EXPECT_GT(AppIF->Edits.Val(kZsrOkna)(kZsrOkna, true, QString::number(s.id), &params, &wartosci, host.get()), 0);
        EXPECT_EQ(kierowca.pending(), 0);
        EXPECT_EQ(widoczna, c.widoczna);
        EXPECT_TRUE(zaznaczona);
        EXPECT_EQ(etap, c.etapWlaczony);
        // The flag is "1" in all four cases: from the ticked box where it is visible, and also
        // where it is hidden.
        EXPECT_EQ(AppLog::vynValue(&params, QStringLiteral("_REZERWUJ_AUTOMATYCZNIE")), QStringLiteral("1"));
        EXPECT_EQ(AppLog::vynValue(&params, QStringLiteral("ILOSC_ZUZYTA")).toDouble(), 2.0);
    }
    EXPECT_EQ(komunikaty.count(), 0) << komunikaty.texts().join(u'\n').toStdString();
}

// Without items the correction list groups every component of the view by material.
TEST_F(OknaZsr, KorektaBezPozycjiGrupujeWszystko)
{
    const int r = surowiec(QStringLiteral("ZSR-G1"));
    // Two items with 1.5 each of the same material, which must come out as a single row with 3.
    for (int i = 0; i < 2; ++i)
        skladnik(pozycjaSkladnikow(QStringLiteral("ZSR-G%1").arg(i), 2), r, QStringLiteral("1.5"));
    // Opened with no parameters, so no item list narrows the rows.
    auto *l = ramka<TfmZsrKorLst>(IDX("MI_ZSRKOR"), -1, {}, IDX("MI_DPZRPR"));
    ASSERT_NE(l, nullptr);
    // A group per material as the list groups them, components without a material one more.
    const int wiersze = liczba(QStringLiteral("SELECT COUNT(*) FROM (SELECT FK_PRD FROM V_DPZ_RPR GROUP BY FK_PRD)"));
    EXPECT_EQ(l->tvMain->rowCount(), wiersze);
    // Looks for this test's own row among the others instead of comparing the whole list.
    EXPECT_TRUE(wierszeListy(*l, {"PRD_KOD", "ILOSC"}).contains(QStringLiteral("ZSR-G1|3")));
    EXPECT_EQ(komunikaty.count(), 0) << komunikaty.texts().join(u'\n').toStdString();
}

}   // namespace
