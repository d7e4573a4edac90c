// SPDX-License-Identifier: GPL-3.0-or-later
// The stage chart: the days of its bars by the layout rule (a table of cases), its captions per
// host, the rebuild from a technology's stages and links on the database, the hints, the cancelled
// presses and the stage form opened by a double click.

#include "RteTestSupport.h"

#include "GanttView.h"
#include "Screenshots.h"
#include "uRteWykresEtapow.h"

#include <QSlider>
#include <QHelpEvent>
#include <QTest>
#include <memory>

using namespace rte_test;
using Wariant = TRteWariantWykresu;

namespace {

// A stage of the layout table: whether it has a predecessor and how many successors that one has.
TRteEtapWykresu po(int rodzenstwo = 1)
{
    // The initialiser is positional: the last two values are the predecessor flag and the sibling
    // count, so reordering the members of TRteEtapWykresu would change what these cases mean.
    return {0, QString(), QString(), true, rodzenstwo};
}
// Relies on the type's default values describing a stage that follows nothing.
const TRteEtapWykresu kBezPoprzednika{};

// One row of the table: the stages in drawing order and the days expected for each at the same
// index.
struct UkladEtapow
{
    const char *opis;
    std::vector<TRteEtapWykresu> etapy;
    // In the list and the wizard a bar lasts skala + 1 days: one day at 0, six at 5. The form's
    // row uses 4 and still expects two days, so that host leaves the scale out.
    int skala;
    Wariant wariant;
    // Start and finish as offsets from today. The finish is also where the next bar of a chain
    // starts, as in {0, 1}, {1, 2}; siblings step backwards, so offsets may be negative.
    std::vector<TRteDniBelki> dni;
};

TEST(UkladWykresuEtapow, DniBelekWedlugReguly)
{
    // With two successors of one stage, each start lies two days before the previous one: 0, -2,
    // -4. Among stages without a predecessor only the first moves the offset: at scale 2 the
    // follower starts at 3, where three moves would have put it at 9.
    const std::vector<UkladEtapow> przypadki = {
        {"chain A, B after A, C after B", {kBezPoprzednika, po(), po()}, 0, Wariant::Lista, {{0, 1}, {1, 2}, {2, 3}}},
        {"the chain at scale 5: six days back to back",
         {kBezPoprzednika, po(), po()},
         5,
         Wariant::Lista,
         {{0, 6}, {6, 12}, {12, 18}}},
        {"A with the two successors B and C",
         {kBezPoprzednika, po(2), po(2)},
         0,
         Wariant::Lista,
         {{0, 1}, {-2, -1}, {-4, -3}}},
        {"no predecessors: only the first moves the offset",
         {kBezPoprzednika, kBezPoprzednika, kBezPoprzednika, po()},
         2,
         Wariant::Lista,
         {{0, 3}, {0, 3}, {0, 3}, {3, 6}}},
        {"the wizard lays out as the list", {kBezPoprzednika, po()}, 1, Wariant::Kreator, {{0, 2}, {2, 4}}},
        {"the form: every bar today .. today + 2",
         {kBezPoprzednika, po(2), po(2)},
         4,
         Wariant::Formularz,
         {{0, 2}, {0, 2}, {0, 2}}},
        {"no stages", {}, 3, Wariant::Lista, {}},
    };
    // Whole vectors are compared, so a missing or extra bar fails too, and no stages must give no
    // bars. EXPECT lets the remaining rows run after a failure.
    for (const UkladEtapow &p : przypadki)
        EXPECT_EQ(RteUlozEtapy(p.etapy, p.skala, p.wariant), p.dni) << p.opis;
}

TEST(UkladWykresuEtapow, PodpisyBelekWedlugGospodarza)
{
    const QString lp = QStringLiteral("2"), kod = QStringLiteral("Cięcie");
    EXPECT_EQ(RtePodpisEtapu(Wariant::Lista, lp, kod), QStringLiteral("2. Cięcie"));
    EXPECT_EQ(RtePodpisEtapu(Wariant::Formularz, lp, kod), QStringLiteral("Cięcie"));
    EXPECT_EQ(RtePodpisEtapu(Wariant::Kreator, lp, kod), QStringLiteral("2 Cięcie"));
}

// The stage logic of MI_TOP standing in for the stage form: records the stage a double click opens
// and answers `wynik`, running `przedWynikiem` first.
class LogTopZastepcza : public TLog
{
public:
    LogTopZastepcza() : TLog(IDX("MI_TOP")) { UstawPrawa(TLog::BezPrawa); }
    // The key is recorded before the hook runs, and the hook runs before the answer, so a test can
    // change the database while the form would still be open.
    int Edytuj(int id, TAppMapa *, TAppMapa *, QWidget *) override
    {
        otwarte.push_back(id);
        if (przedWynikiem)
            przedWynikiem();
        return wynik;
    }
    std::vector<int> otwarte;
    int wynik = 0;
    // Empty by default; calling an empty std::function throws, hence the check in Edytuj.
    std::function<void()> przedWynikiem;
};

class WykresEtapow : public OknaRte
{
protected:
    // The chart is both a child of the host and owned by the returned pointer. That holds because
    // the test's local chart dies before the fixture's host, and a destroyed child leaves its
    // parent's list.
    std::unique_ptr<TRteWykresEtapow> wykres(Wariant wariant)
    {
        auto w = std::make_unique<TRteWykresEtapow>(wariant, host.get());
        w->UstawDzien(dzis);
        w->resize(900, 300);
        w->show();
        return w;
    }
    // The bar of the stage: its days from today.
    TRteDniBelki dni(const TRteWykresEtapow &w, const QString &etap)
    {
        // The lookup answers -1 for a stage without a bar. ASSERT cannot be used in a function
        // returning a value, so the check is followed by an early return that keeps -1 from
        // indexing the events.
        const int b = w.GetEventByTopId(etap.toInt());
        EXPECT_GE(b, 0) << etap.toStdString();
        if (b < 0)
            return {};
        const vyn::widgets::GanttEvent &e = w.cxshGant->events()[b];
        return {static_cast<int>(dzis.daysTo(e.start)), static_cast<int>(dzis.daysTo(e.finish))};
    }
    // Links name bars by their index; they are turned into stage keys here, so expectations don't
    // depend on where each bar stands.
    std::vector<std::pair<int, int>> linki(const TRteWykresEtapow &w)
    {
        std::vector<std::pair<int, int>> l;
        for (const vyn::widgets::GanttLink &k : w.cxshGant->links())
            l.emplace_back(w.EtapBelki(k.predecessor), w.EtapBelki(k.successor));
        return l;
    }
    // A fixed day, given to each chart through UstawDzien, keeps the offsets independent of the
    // clock.
    const QDate dzis{2026, 6, 15};
};

TEST_F(WykresEtapow, PrzebudowaZBazy)
{
    // Made in the order C, A, B with the links A -> B -> C: offsets in key order, arrows as linked.
    const QString tpr = technologia(QStringLiteral("WYK-1"));
    // C gets the lowest key and so the first bar. It starts at day 0 although B precedes it; A,
    // without a predecessor, also starts at 0, and B follows at 1.
    const QString c = etap(tpr, QStringLiteral("C"));
    const QString a = etap(tpr, QStringLiteral("A"));
    const QString b = etap(tpr, QStringLiteral("B"));
    // The successor comes first, the predecessor second; swapping them would turn the arrows
    // round.
    powiazanie(b, a);
    powiazanie(c, b);
    const QString inna = technologia(QStringLiteral("WYK-OBCA"));
    const QString obcy = etap(inna, QStringLiteral("X"));
    powiazanie(obcy, c);   // a link to a stage of another technology draws nothing here

    auto lista = wykres(Wariant::Lista);
    lista->RefreshGant(tpr.toInt());
    ASSERT_EQ(lista->cxshGant->events().size(), 3u);
    EXPECT_EQ(lista->cxshGant->events()[0].field(QStringLiteral("ID")), c.toInt()) << "bars in key order";
    EXPECT_EQ(dni(*lista, c), (TRteDniBelki{0, 1}));
    EXPECT_EQ(dni(*lista, a), (TRteDniBelki{0, 1}));
    EXPECT_EQ(dni(*lista, b), (TRteDniBelki{1, 2}));
    EXPECT_EQ(linki(*lista), (std::vector<std::pair<int, int>>{{a.toInt(), b.toInt()}, {b.toInt(), c.toInt()}}));
    EXPECT_EQ(lista->cxshGant->events()[0].completion, 0);
    // The insert gives no KOLEJNOSC, so the number in the caption is read back instead of assumed.
    const QString lp = tekst(QStringLiteral("SELECT KOLEJNOSC FROM TECHNOLOGIE_OPERACJE WHERE ID = %1").arg(c));
    EXPECT_EQ(lista->cxshGant->events()[0].caption, lp + QStringLiteral(". C"));
    EXPECT_EQ(lista->GetEventByTopId(obcy.toInt()), -1);
    lista->ConnectEvents(obcy.toInt(), a.toInt());
    EXPECT_EQ(lista->cxshGant->links().size(), 2u) << "no bar, no link";

    // Moving the slider must rebuild by itself, with no RefreshGant. Bars now last 3 + 1 = 4 days,
    // so B goes from {1, 2} to {4, 8}.
    lista->tbSkala->setValue(3);
    EXPECT_EQ(lista->Skala(), 3);
    EXPECT_EQ(dni(*lista, b), (TRteDniBelki{4, 8})) << "the scale rebuilds";
    vyn::test::saveScreenshot(lista.get(), QStringLiteral("rte_wykres_skala3"));

    auto formularz = wykres(Wariant::Formularz);
    // The form's chart has no scale slider, so code shared by the hosts must allow for a null
    // tbSkala.
    EXPECT_EQ(formularz->tbSkala, nullptr);
    formularz->RefreshGant(tpr.toInt());
    for (const QString &e : {a, b, c})
        EXPECT_EQ(dni(*formularz, e), (TRteDniBelki{0, 2}));
    // Index 1 is A, as the key order is C, A, B.
    EXPECT_EQ(formularz->cxshGant->events()[1].caption, QStringLiteral("A"));
    EXPECT_EQ(formularz->cxshGant->links().size(), 2u);
    EXPECT_FALSE(formularz->cxshGant->hintsEnabled());

    // Key 0 matches no stage, and the previous technology's bars must go.
    lista->RefreshGant(0);
    EXPECT_TRUE(lista->cxshGant->events().empty());
}

TEST_F(WykresEtapow, PodpowiedziEtapow)
{
    // A type without a machine, so that only the stage's own machine is shown.
    const QString otc = operacja(QStringLiteral("OTC-WYK"), typGniazda(QStringLiteral("TGN-WYK")));
    const QString tpr = technologia(QStringLiteral("WYK-2"));
    const QString pelny = etap(tpr, QStringLiteral("PELNY"), otc);
    const QString goly = etap(tpr, QStringLiteral("GOLY"), otc);
    const QString msz = nastepny("G_MSZ_ID");
    wykonajWBazie(QStringLiteral("INSERT INTO MASZYNY (ID, KOD) VALUES (%1, 'M-WYK')").arg(msz));
    wykonajWBazie(QStringLiteral("UPDATE TECHNOLOGIE_OPERACJE SET FK_TOP_MSZ = %1, LICZBA_PRACOWNIKOW = 3, "
                                 "OPIS = 'Ostrożnie' WHERE ID = %2")
                      .arg(msz, pelny));
    // Zero workers counts as nothing to show. With no machine and no description either, three of
    // the eight hint lines drop out and five remain.
    wykonajWBazie(QStringLiteral("UPDATE TECHNOLOGIE_OPERACJE SET LICZBA_PRACOWNIKOW = 0 WHERE ID = %1").arg(goly));
    auto w = wykres(Wariant::Lista);
    w->RefreshGant(tpr.toInt());
    const QString lp = tekst(QStringLiteral("SELECT KOLEJNOSC FROM TECHNOLOGIE_OPERACJE WHERE ID = %1").arg(pelny));
    const QStringList osiem = {
        QStringLiteral("Lp: ") + lp,
        QStringLiteral("Etap: PELNY"),
        QStringLiteral("Operacja technologiczna: OTC-WYK"),
        QStringLiteral("Typ gniazda: TGN-WYK"),
        QStringLiteral("Grupa pracowników: ")
            + tekst(QStringLiteral("SELECT GPC_KOD FROM V_TECHNOLOGIE_OPERACJE WHERE ID = %1").arg(pelny)),
        QStringLiteral("Domyślna maszyna: M-WYK"),
        QStringLiteral("Liczba pracowników: 3"),
        QStringLiteral("Opis: Ostrożnie")};
    // Splitting at line breaks checks the order of the lines as well as their text.
    EXPECT_EQ(w->cxshGant->hintFor(w->GetEventByTopId(pelny.toInt())).split(u'\n'), osiem);
    const QStringList piec = w->cxshGant->hintFor(w->GetEventByTopId(goly.toInt())).split(u'\n');
    ASSERT_EQ(piec.size(), 5) << piec.join(u'|').toStdString();
    EXPECT_EQ(piec[1], QStringLiteral("Etap: GOLY"));
    EXPECT_EQ(w->cxshGant->minimumHintWidth(), 400);

    EXPECT_TRUE(w->cxshGant->hintsEnabled());
    QTest::mouseClick(w->cxshGant, Qt::LeftButton, {}, QPoint(600, 250));
    EXPECT_FALSE(w->cxshGant->hintsEnabled()) << "a click switches hints off";
    // The next hint asked over a stage's bar switches them back on.
    const QPoint naBelce = w->cxshGant->barRect(w->GetEventByTopId(pelny.toInt())).center().toPoint();
    // The event is sent directly rather than waiting for the tooltip delay; sendEvent returns
    // after handling, so the state can be checked at once.
    QHelpEvent podpowiedz(QEvent::ToolTip, naBelce, w->cxshGant->mapToGlobal(naBelce));
    QCoreApplication::sendEvent(w->cxshGant, &podpowiedz);
    EXPECT_TRUE(w->cxshGant->hintsEnabled());
    EXPECT_TRUE(w->cxshGant->hidesSelectionWithoutFocus());
}

TEST_F(WykresEtapow, PodwojneKlikniecieOtwieraEtapANaciskNaLinkuZnika)
{
    const QString tpr = technologia(QStringLiteral("WYK-3"));
    const QString a = etap(tpr, QStringLiteral("A"));
    const QString b = etap(tpr, QStringLiteral("B"));
    powiazanie(b, a);
    const int n = IDX("MI_TOP");
    TLog *stary = AppIF->Logs.Val(n);
    LogTopZastepcza etapy;
    AppIF->Logs.InsOvr(n, &etapy);
    auto w = wykres(Wariant::Lista);
    w->RefreshGant(tpr.toInt());
    std::vector<int> wybrane;
    w->etapWybrany = [&](int etap) { wybrane.push_back(etap); };
    const QPoint srodekB = w->cxshGant->barRect(w->GetEventByTopId(b.toInt())).center().toPoint();

    QTest::mouseDClick(w->cxshGant, Qt::LeftButton, {}, srodekB);
    EXPECT_EQ(etapy.otwarte, std::vector<int>{b.toInt()});
    EXPECT_EQ(wybrane, std::vector<int>{b.toInt()}) << "selecting a bar refreshes the details";
    // Now the form answers 1 and the code changes while it is open, so B2 can appear only if the
    // chart reads the database again after Edytuj returns.
    etapy.wynik = 1;
    etapy.przedWynikiem = [&] {
        wykonajWBazie(QStringLiteral("UPDATE TECHNOLOGIE_OPERACJE SET KOD = 'B2' WHERE ID = %1").arg(b));
    };
    QTest::mouseDClick(w->cxshGant, Qt::LeftButton, {}, srodekB);
    // Looked up again because the rebuild makes the bars anew.
    const int belka = w->GetEventByTopId(b.toInt());
    ASSERT_GE(belka, 0);
    EXPECT_TRUE(w->cxshGant->events()[belka].caption.endsWith(QStringLiteral("B2"))) << "rebuilt after the form";
    // At scale 0, A takes days 0 to 1 and B follows it, hence one day after dzis.
    EXPECT_EQ(w->cxshGant->events()[belka].start, dzis.addDays(1)) << "the chart keeps its bars where they were";

    // B is still selected from the double clicks; without clearing it, the check for -1 below
    // could not tell whether the press was cancelled.
    w->cxshGant->selectEvent(-1);
    const QRectF r = w->cxshGant->barRect(belka);
    // One pixel inside the left edge, at mid height: still on the bar, unlike the centre used
    // above, which selects.
    QTest::mouseClick(w->cxshGant, Qt::LeftButton, {}, QPointF(r.left() + 1, r.center().y()).toPoint());
    EXPECT_EQ(w->cxshGant->selectedEvent(), -1) << "a press on a bar's edge is cancelled";
    AppIF->Logs.InsOvr(n, stary);
}

}   // namespace
