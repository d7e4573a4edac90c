// SPDX-License-Identifier: GPL-3.0-or-later
// The product-group list: product groups only, inactive ones on request, read from the table; the
// whole list read again after an edit; the technologies of the focused group in their tab; the two
// buttons on the focused group and on an empty list; and the list opened in a tab by its frame
// action through the frame register.

#include "GridTableView.h"
#include "GrpTestSupport.h"
#include "uAppLog.h"
#include "ucxPageControlFrameController.h"
#include "uLogGpr.h"
#include "ufmGprLst.h"
#include "uvynFrameController.h"
#include "uvynInterface.h"
#include "uvynOtwieracze.h"
#include "uvynParametry.h"
#include "uvynRefreshData.h"
#include "uxfmListaZalezna.h"

#include <QTabWidget>
#include <QToolButton>

using namespace grp_test;
using vyn::rtl::MessageAnswer;

namespace {

// The frame comes from the application's list factory with kGpr as all three indexes, and a result
// of another class turns into null, which callers check first. The unique_ptr owns the frame
// although rodzic is passed as its parent, so callers declare rodzic before the list: the list is
// then destroyed first and is not deleted again by its parent.
std::unique_ptr<TfmGprLst> lista(TAppMapa params, QWidget &rodzic)
{
    rodzic.resize(900, 500);
    return std::unique_ptr<TfmGprLst>(qobject_cast<TfmGprLst *>(AppIF->fmLista(kGpr, kGpr, kGpr, &params, &rodzic)));
}

// Reads the codes in the order the grid shows its rows, so the result serves for checks of order
// as well as of presence.
QStringList kody(const TfmGprLst &l)
{
    QStringList k;
    for (int r = 0; r < l.tvMain->rowCount(); ++r)
        k << l.tvMain->value(r, QStringLiteral("KOD")).toString();
    return k;
}

TEST_F(Grp, GrupyProduktowIZNieaktywnymiNaZyczenie)
{
    const QString aktywna = grupa(QStringLiteral("GPR-L-AKTYWNA"));
    const QString nieaktywna = grupa(QStringLiteral("GPR-L-NIEAKTYWNA"));
    wykonaj(QStringLiteral("UPDATE GRUPA_PRODUKTOWA SET NIEAKTYWNY = 1 WHERE ID = ") + nieaktywna);
    grupa(QStringLiteral("GPR-L-NIEPRODUKT"), 0);
    // Both passes see the same three groups. The first leaves POKAZ_NIEAKTYWNE out of the map
    // altogether, the second sets it to "1".
    for (const bool nieaktywne : {false, true}) {
        SCOPED_TRACE(nieaktywne);
        TAppMapa params;
        if (nieaktywne)
            params[QStringLiteral("POKAZ_NIEAKTYWNE")] = QStringLiteral("1");
        QWidget rodzic;
        auto l = lista(params, rodzic);
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->getTitle().trimmed(), QStringLiteral("· GRUPY PRODUKTÓW ·"));
        EXPECT_EQ(AppLog::vynValue(l->Params, QStringLiteral("_@REFRESH_ALL_AFTER_EDIT")), QStringLiteral("1"));
        EXPECT_EQ(AppLog::vynValue(l->Params, QStringLiteral("_@FORCE_TABLE")), QStringLiteral("1"));
        l->Refresh(0);
        const QStringList k = kody(*l);
        EXPECT_TRUE(k.contains(QStringLiteral("GPR-L-AKTYWNA")));
        // The loop flag is itself the expected answer: false wants the inactive group absent, true
        // wants it listed.
        EXPECT_EQ(k.contains(QStringLiteral("GPR-L-NIEAKTYWNA")), nieaktywne);
        EXPECT_FALSE(k.contains(QStringLiteral("GPR-L-NIEPRODUKT")));
        EXPECT_FALSE(k.contains(QStringLiteral("ND")));   // the not-applicable group is no product group
        // Sorting a copy and comparing it with the original proves the list arrives ordered by
        // code, whatever other groups the table holds.
        QStringList posortowane = k;
        std::sort(posortowane.begin(), posortowane.end());
        EXPECT_EQ(k, posortowane);
        if (!nieaktywne)
            zrzutOkna(&rodzic, "grp_grupy_lista");
    }
    // A caller's map given to a constructor carries the table's choice afterwards.
    TAppMapa wlasne;
    QWidget rodzic;
    // The map starts empty, so the value read below can only have been written by the constructor
    // through the pointer. The frame stands on the stack after its parent, so it is destroyed
    // before rodzic could try to delete it.
    TfmGprLst bezposrednia(kGpr, kGpr, &wlasne, &rodzic);
    EXPECT_EQ(wlasne[QStringLiteral("_@FORCE_TABLE")], QStringLiteral("1"));
    (void)aktywna;
}

TEST_F(Grp, PrzyciskiNaPustejLiscieNicNieRobia)
{
    QWidget rodzic;
    auto l = lista({}, rodzic);
    ASSERT_NE(l, nullptr);
    // The added condition ID = -1 empties the list whatever the table holds. It has to be in place
    // before Refresh, which does the reading.
    l->rdMain->Conditions.insert(
        {QStringLiteral("ID"),
         TvynDbWhereConditions(vynSqlGlobal::woEqual, QStringLiteral("-1"), QString(), false, false)});
    l->Refresh(0);
    ASSERT_EQ(l->tvMain->rowCount(), 0);
    l->sbOpisy->click();
    l->sbZgodnosc_Partii->click();
    EXPECT_EQ(komunikaty.count(), 0);
    EXPECT_EQ(l->sbOpisy->text(), QStringLiteral("Opisy"));
    EXPECT_EQ(l->sbOpisy->toolTip(), QStringLiteral("Generuj opisy egzemplarzy produktów"));
    EXPECT_EQ(l->sbZgodnosc_Partii->text(), QStringLiteral("Zgodność partii"));
    EXPECT_EQ(l->sbZgodnosc_Partii->toolTip(), QStringLiteral("Wyłącz kontrolę zgodności partii"));
}

TEST_F(Grp, ZgodnoscPartiiPrzyciskiemOdswiezaListe)
{
    const QString gpr = grupa(QStringLiteral("GPR-L-ZGODNOSC"));
    QWidget rodzic;
    auto l = lista({}, rodzic);
    ASSERT_NE(l, nullptr);
    l->Refresh(gpr.toInt());
    ASSERT_EQ(l->BiezaceId(), gpr.toInt());
    // Looks the row up by key at each use, because a list read again may place the group
    // elsewhere; -1 means it is not shown.
    const auto wiersz = [&] {
        for (int r = 0; r < l->tvMain->rowCount(); ++r)
            if (l->tvMain->value(r, QStringLiteral("ID")).toString() == gpr)
                return r;
        return -1;
    };
    const int kolumna = l->ZnajdzKolumne(QStringLiteral("ZGODNOSC_PARTII"));
    // The grid's display text is asked for by source row, so the visible row number is translated
    // first.
    EXPECT_EQ(l->tvMain->sourceDisplayText(l->tvMain->sourceRow(wiersz()), kolumna), QStringLiteral("Tak"));
    // Answered "Nie": nothing changes, so nothing is read again.
    komunikaty.answer(MessageAnswer::No);
    // This change goes straight to the table, unseen by the list, and serves as a probe: OPIS in
    // the grid stays empty until the rows are really read again.
    wykonaj(QStringLiteral("UPDATE GRUPA_PRODUKTOWA SET OPIS = 'po cichu' WHERE ID = ") + gpr);
    l->sbZgodnosc_Partii->click();
    EXPECT_EQ(l->tvMain->value(wiersz(), QStringLiteral("OPIS")).toString(), QString());
    // Answered "Tak": stored and the list read again on the group.
    komunikaty.answer(MessageAnswer::Yes);
    l->sbZgodnosc_Partii->click();
    EXPECT_EQ(liczba(QStringLiteral("SELECT ZGODNOSC_PARTII FROM GRUPA_PRODUKTOWA WHERE ID = ") + gpr), 0);
    EXPECT_EQ(l->BiezaceId(), gpr.toInt());
    EXPECT_EQ(l->tvMain->sourceDisplayText(l->tvMain->sourceRow(wiersz()), kolumna), QStringLiteral("Nie"));
    // The probe text shows up now, so the whole row came from the table and not just the changed
    // flag.
    EXPECT_EQ(l->tvMain->value(wiersz(), QStringLiteral("OPIS")).toString(), QStringLiteral("po cichu"));
    // One question for each of the two clicks, and no further message after either answer.
    EXPECT_EQ(komunikaty.count(), 2);
}

TEST_F(Grp, TechnologieZaznaczonejGrupy)
{
    // Declared ahead of the list, so it outlives the list and is in place whenever the tab asks
    // for its dependent list.
    const ZaleznaZastepcza technologie(IDX("MI_TPR"));
    const QString a = grupa(QStringLiteral("GPR-L-TPR-A"));
    const QString b = grupa(QStringLiteral("GPR-L-TPR-B"));
    for (const char *kod : {"TPR-A1", "TPR-A2"})
        wiersz("G_TPR_ID", QStringLiteral("TECHNOLOGIA_PRODUKCJI"), QStringLiteral("FK_GPR, KOD"),
               QStringLiteral("%1, '%2'").arg(a, QLatin1String(kod)));
    QWidget rodzic;
    auto l = lista({}, rodzic);
    ASSERT_NE(l, nullptr);
    rodzic.show();
    // ListaAktywnejZakladki answers for the current tab, so the technologies tab has to be chosen
    // before the loop.
    l->pcDetails->setCurrentWidget(l->tsTechnologie);
    struct Przypadek
    {
        QString gpr;
        int ile;
    };
    // Group A has two technologies and B none. Going A, B, A expects 2, 0, 2, which shows that the
    // tab empties for B and fills again afterwards.
    for (const Przypadek &p : {Przypadek{a, 2}, Przypadek{b, 0}, Przypadek{a, 2}}) {
        l->Refresh(p.gpr.toInt());
        ASSERT_EQ(l->BiezaceId(), p.gpr.toInt());
        TxfmListaZalezna *tab = l->ListaAktywnejZakladki();
        ASSERT_NE(tab, nullptr);
        EXPECT_EQ(tab->rdMain->xIleRekordow(), p.ile) << p.gpr.toStdString();
    }
    zrzutOkna(&rodzic, "grp_grupy_technologie");
}

TEST_F(Grp, AkcjaRamkiOtwieraListeWZakladce)
{
    // The static local makes the registration run once per process, even when the test is
    // repeated.
    static const bool rejestr = IF->ActReg(QStringLiteral("FRAME_REGISTER"), vynNew<TvynFCn_FrameRegister>());
    (void)rejestr;
    QTabWidget zakladki;
    zakladki.resize(900, 500);
    // Removes a controller already standing under this name, so that the one created below is the
    // one that serves MAIN.
    IF->FrameControllers.Del(QStringLiteral("MAIN"));
    TvynParametry k;
    k.InsOvr(QStringLiteral("NAME"), QStringLiteral("MAIN"));
    k.Obiekty.Ins(QStringLiteral("PAGE_CONTROL"), &zakladki);
    TcxPageControlFrameControllerCreate().Action(&k);
    // The action name is built from the number behind kGpr: were it 12, the creator would be
    // MI_12_FRAME_CREATE.
    const QString nazwa = QStringLiteral("MI_%1").arg(kGpr);
    TvynParametry p;
    p.InsOvr(QStringLiteral("FRG:FRAME_CONTROLLER_NAME"), QStringLiteral("MAIN"));
    p.InsOvr(QStringLiteral("FCN:FRAME_CREATOR_NAME"), QString(nazwa + QStringLiteral("_FRAME_CREATE")));
    p.InsOvr(QStringLiteral("FCN:MAIN_INDEX"), nazwa);
    // The same triple of indexes that lista passes to the factory directly, handed over here as
    // parameters.
    p.InsOvr(QStringLiteral("_@SQL_INDEX"), kGpr);
    p.InsOvr(QStringLiteral("_@LOGIC_INDEX"), kGpr);
    p.InsOvr(QStringLiteral("_@MAIN_INDEX"), kGpr);
    IF->Exe(QStringLiteral("FRAME_REGISTER"), &p);
    ASSERT_EQ(zakladki.count(), 1);
    // findChild searches at any depth, so the list may sit inside other widgets of the tab page.
    EXPECT_NE(zakladki.widget(0)->findChild<TfmGprLst *>(), nullptr);
    EXPECT_EQ(zakladki.tabText(0).trimmed(), QStringLiteral("· GRUPY PRODUKTÓW ·"));
    // The controller was given the address of the local tab widget, so it is taken out before that
    // widget goes out of scope.
    IF->FrameControllers.Del(QStringLiteral("MAIN"));
}

}   // namespace
