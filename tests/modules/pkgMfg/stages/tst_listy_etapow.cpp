// SPDX-License-Identifier: GPL-3.0-or-later
// The stage lists offscreen on the real database: an item's stages (buttons by the opener's switches,
// the stage step and undo through the item and stage logic, the machine, the edit of a finished
// item's stage), the machine list with its planned stages and "Produkty" tab (an order chosen keeps
// machines without production, which lists each change refreshes, keypad "+" assigning), the worker
// list with its planned and assigned stages (drags through the list base's protocol, "Odbierz", the
// filters and toggles, the prints' refusals), and the walk from the menu's machine list window.

#include "MfgTestSupport.h"

#include "AppIFZastepca.h"
#include "EditorTypes.h"
#include "FormaDoOdczytu.h"
#include "GridTableView.h"
#include "MessageRecorder.h"
#include "ModalDriver.h"
#include "ZlecenieTestSupport.h"
#include "uAppLog.h"
#include "uvynDbControls2.h"
#include "uvynZakladki.h"
#include "uxfrLista.h"
#include "ufmEprListy.h"
#include "ufmPlanListy.h"
#include "ufrEprEdc.h"
#include "ufrWait.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QMenu>
#include <QTest>
#include <QToolButton>
#include <deque>
#include <memory>
#include <gtest/gtest.h>

namespace listy_etapow_test {

using namespace mfg_test;
using vyn::rtl::MessageAnswer;

int klucz(const char *generator)
{
    return liczba(QStringLiteral("SELECT NEXT VALUE FOR %1 FROM RDB$DATABASE").arg(QLatin1String(generator)));
}

// A list frame of the identifier made as its creator makes it, shown in the host, its first rows read.
template <class T>
T *ramka(int n, int logika, TAppMapa params, QWidget &host)
{
    // A frame keeps its opener's map: each one lives to the program's end.
    static std::deque<TAppMapa> mapy;
    params[QStringLiteral("_@MAIN_INDEX")] = QString::number(n);
    mapy.push_back(std::move(params));
    auto *l = qobject_cast<T *>(AppIF->ListFrames.Val(n)(logika, n, &mapy.back(), &host));
    if (l)
        l->Refresh(0);
    return l;
}

std::vector<int> wiersze(const TxfmListaBazowa &l)
{
    std::vector<int> w;
    for (int r = 0; r < l.tvMain->rowCount(); ++r)
        if (l.tvMain->isDataRow(r))
            w.push_back(l.tvMain->value(r, QStringLiteral("tvMainID")).toInt());
    return w;
}

bool ma(const TxfmListaBazowa &l, int id)
{
    const std::vector<int> w = wiersze(l);
    return std::find(w.begin(), w.end(), id) != w.end();
}

// The value of the column in the row of the key; empty when the row is not shown.
QString pole(const TxfmListaBazowa &l, int id, const char *kolumna)
{
    for (int r = 0; r < l.tvMain->rowCount(); ++r)
        if (l.tvMain->value(r, QStringLiteral("tvMainID")).toInt() == id)
            return l.tvMain->value(r, QStringLiteral("tvMain") + QLatin1String(kolumna)).toString();
    return QString();
}

bool naWierszu(TxfmListaBazowa &l, int id)
{
    for (int r = 0; r < l.tvMain->rowCount(); ++r)
        if (l.tvMain->value(r, QStringLiteral("tvMainID")).toInt() == id) {
            l.tvMain->setFocusedRow(r);
            QCoreApplication::processEvents();
            return l.BiezaceId() == id;
        }
    return false;
}

void zaznacz(TxfmListaBazowa &l, std::initializer_list<int> klucze)
{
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

QString kolumnaEtapu(int etap, const char *kolumna)
{
    return wartosc(QStringLiteral("SELECT %1 FROM ETAPY_PRODUKCJI WHERE ID = %2").arg(QLatin1String(kolumna)).arg(etap))
        .toString();
}

// What the stage form saves, and the history rows, as one text.
QString stanEtapu(int etap)
{
    return wartosc(QStringLiteral("SELECT KOD || ':' || COALESCE(NOTATKA, '') || ':' || FK_PRC || ':' || "
                                  "COALESCE(FK_MSZ, 0) || ':' || STAWKA || ':' || NORMA_CZASOWA || ':' || "
                                  "ZAKONCZONY || ':' || ROZPOCZETY || ':' || (SELECT COUNT(*) FROM HISTORIA) "
                                  "FROM ETAPY_PRODUKCJI WHERE ID = %1")
                       .arg(etap))
        .toString();
}

// A worker of the group, its code the letter and its key.
int pracownik(const char *litera, int nieaktywny, int grupa)
{
    const int id = klucz("G_PRC_ID");
    const QString kod = QStringLiteral("PRC-LE-%1%2").arg(QLatin1String(litera)).arg(id);
    wykonaj(QStringLiteral("INSERT INTO PRACOWNICY (ID, KOD, NAZWISKO, NIEAKTYWNY, FK_GPR) VALUES (%1, '%2', '%2', %3, "
                           "%4)")
                .arg(id)
                .arg(kod)
                .arg(nieaktywny)
                .arg(grupa));
    return id;
}

int maszyna(const char *kod, int gniazdo = 0)
{
    const int id = klucz("G_MSZ_ID");
    wykonaj(QStringLiteral("INSERT INTO MASZYNY (ID, KOD, NAZWA, FK_GPRD) VALUES (%1, '%2', '%2', %3)")
                .arg(id)
                .arg(QLatin1String(kod))
                .arg(gniazdo > 0 ? QString::number(gniazdo) : QStringLiteral("NULL")));
    return id;
}

// An order at 2 with `n` items at `status`, each with one unstarted stage at the built-in work centre.
struct Plan
{
    Plan(const QString &kod, int n, int status = 2)
    {
        zpr = zlecenie(kod, 2);
        for (int i = 0; i < n; ++i) {
            const int p =
                pozycja(numerSeryjny(QStringLiteral("%1-%2").arg(kod).arg(i)), QString::number(zpr), "2", status);
            pozycje.push_back(p);
            const int e = klucz("G_EPR_ID");
            wykonaj(QStringLiteral("INSERT INTO ETAPY_PRODUKCJI (ID, FK_ZPRPZ, FK_OTC, KOD, LP, REJESTRUJ_CZAS_PRACY, "
                                   "FK_GPD) VALUES (%1, %2, 1, 'E%3', 1, 0, 1)")
                        .arg(e)
                        .arg(p)
                        .arg(i));
            etapy.push_back(e);
        }
    }
    int zpr = 0;
    std::vector<int> pozycje;
    std::vector<int> etapy;
};

class ListyEtapow : public ::testing::Test
{
protected:
    // The system records the login reads: the unspecified worker and worker group.
    static void SetUpTestSuite()
    {
        aplikacja();
        for (const char *rekord : {"PRC_NIEOKRESLONY", "GPC_NIEOKRESLONA"})
            AppData->Systemowe()[QLatin1String(rekord)] =
                wartosc(QStringLiteral("SELECT %1 FROM STALE_SYSTEMOWE ROWS 1").arg(QLatin1String(rekord))).toString();
    }
    void SetUp() override
    {
        prawa(vyn::test::PrawaLogiki());
        host.resize(1200, 800);
    }
    MessageRecorder tlo{MessageRecorder::Expecting};   // no message box waits for an answer
    QWidget host;
};

// ---- an item's stages ----

TEST_F(ListyEtapow, PrzyciskiEtapowWedlugParametrow)
{
    const struct
    {
        const char *opis;
        TAppMapa params;
        bool edycja, etap, maszyna;
    } przypadki[] = {
        {"neither switch", {{"_@FK_FIELD", "FK_ZPRPZ"}}, true, true, true},
        {"editing disabled", {{"_@FK_FIELD", "FK_ZPRPZ"}, {"_@DISABLE_EDITING", "1"}}, false, false, true},
        {"machine hidden", {{"_@FK_FIELD", "FK_ZPRPZ"}, {"_@UKRYJ_BUTTON_MASZYNA", "1"}}, true, true, false},
    };
    for (const auto &c : przypadki) {
        SCOPED_TRACE(c.opis);
        std::unique_ptr<TfmEprLst> l(ramka<TfmEprLst>(IDX("MI_EPR"), IDX("MI_EPR"), c.params, host));
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(!l->sbEdytuj->isHidden(), c.edycja);
        EXPECT_EQ(!l->sbEtap->isHidden(), c.etap);
        EXPECT_EQ(!l->sbMaszyna->isHidden(), c.maszyna);
        EXPECT_TRUE(l->sbPracownik->isHidden());
        EXPECT_TRUE(l->sbDodaj->isHidden());
        EXPECT_EQ(l->sbEtap->toolTip(), QStringLiteral("Rozpocznij / zakończ / cofnij etap"));
        EXPECT_EQ(l->Rozpocznijzakonczetap1->text(), QStringLiteral("Rozpocznij / zakończ etap"));
        EXPECT_EQ(l->Cofnijetap1->text(), QStringLiteral("Cofnij etap"));
    }
}

// The step and its undo through the item and the stage logic, the open items list refreshed and this
// list on the stage; without a current stage nothing; a finished item's stage is not edited.
TEST_F(ListyEtapow, KrokCofniecieIMaszynaEtapu)
{
    const Plan plan(QStringLiteral("ZP-LE-KROK"), 1);
    const int etap = plan.etapy[0];
    wykonaj(QStringLiteral("UPDATE ETAPY_PRODUKCJI SET ROZPOCZETY = 1 WHERE ID = %1").arg(etap));
    TAppMapa warunek{{QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_ZPRPZ")},
                     {QStringLiteral("_@FK_VALUE"), QString::number(plan.pozycje[0])}};
    std::unique_ptr<TfmEprLst> l(ramka<TfmEprLst>(IDX("MI_EPR"), IDX("MI_EPR"), warunek, host));
    ASSERT_NE(l, nullptr);
    // The open order items list, as its tab shows this one.
    std::unique_ptr<TxfmListaBazowa> pozycje(ramka<TxfmListaBazowa>(IDX("MI_ZPRPZ"), IDX("MI_ZPRPZ"), {}, host));
    ASSERT_NE(pozycje, nullptr);
    ASSERT_TRUE(naWierszu(*l, etap));
    MessageRecorder komunikaty{MessageRecorder::Expecting};
    const int przed = pozycje->RefreshCount;
    l->Rozpocznijzakonczetap1->trigger();
    EXPECT_EQ(kolumnaEtapu(etap, "ZAKONCZONY"), QStringLiteral("1")) << komunikaty.texts().join(u'\n').toStdString();
    EXPECT_EQ(pozycje->RefreshCount, przed + 1);
    EXPECT_EQ(l->BiezaceId(), etap);
    EXPECT_EQ(pole(*l, etap, "ILOSC_ZAKONCZONA").toDouble(), 2.0);

    l->Cofnijetap1->trigger();
    EXPECT_EQ(kolumnaEtapu(etap, "ZAKONCZONY"), QStringLiteral("0"));
    EXPECT_EQ(pozycje->RefreshCount, przed + 2);
    EXPECT_EQ(l->BiezaceId(), etap);

    // The machine: chosen in the machine list window (a stand-in answers), the row read again.
    const int m = maszyna("MSZ-LE-KROK");
    Zastepca<decltype(AppIF->ListWindows), TListWindowOpener> okno(
        AppIF->ListWindows, IDX("MI_MSZ"), [m](bool, int, int, TAppMapa *, QWidget *) { return m; });
    l->sbMaszyna->click();
    EXPECT_EQ(kolumnaEtapu(etap, "FK_MSZ"), QString::number(m));
    EXPECT_EQ(pole(*l, etap, "MSZ_KOD"), QStringLiteral("MSZ-LE-KROK"));

    // The item finished: the stage logic refuses its edit, nothing is refreshed.
    wykonaj(QStringLiteral("UPDATE ZLECENIE_PRODUKCYJNE_POZYCJE SET STATUS = 4 WHERE ID = %1").arg(plan.pozycje[0]));
    FormaZapis forma(IDX("MI_EPR"));
    const int odswiezenia = pozycje->RefreshCount;
    TAppMapa wartosci, params;
    EXPECT_EQ(l->EdytujRekord(&wartosci, &params), 0);
    EXPECT_TRUE(forma.wywolania.isEmpty());
    EXPECT_EQ(pozycje->RefreshCount, odswiezenia);

    // No current row (the list of another item): the three actions do nothing.
    l->ChangeFkValue(QStringLiteral("0"));
    ASSERT_TRUE(wiersze(*l).empty());
    const QString stan = kolumnaEtapu(etap, "ILOSC_ZAKONCZONA");
    l->Rozpocznijzakonczetap1->trigger();
    l->Cofnijetap1->trigger();
    l->sbMaszyna->click();
    EXPECT_EQ(kolumnaEtapu(etap, "ILOSC_ZAKONCZONA"), stan);
    pozycje->BeforeDestroy();
    l->BeforeDestroy();
}

// The walk from an item's stage list: "Edytuj" opens the stage form on the current stage, the note
// typed there is saved and the list read again; a user who sees the production area but may not plan
// reads the stage in its form (no save, only "Zamknij"); without any right no form opens. Neither
// changes the stage.
TEST_F(ListyEtapow, SpacerZListyEtapowDoZapisu)
{
    const Plan plan(QStringLiteral("ZP-LE-EDC"), 1, 1);
    const int etap = plan.etapy[0];
    TAppMapa warunek{{QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_ZPRPZ")},
                     {QStringLiteral("_@FK_VALUE"), QString::number(plan.pozycje[0])}};
    std::unique_ptr<TfmEprLst> l(ramka<TfmEprLst>(IDX("MI_EPR"), IDX("MI_EPR"), warunek, host));
    ASSERT_NE(l, nullptr);
    enum class Kto { ZPrawem, Czytelnik, BezPraw };
    for (const Kto kto : {Kto::ZPrawem, Kto::Czytelnik, Kto::BezPraw}) {
        SCOPED_TRACE(kto == Kto::ZPrawem ? "with the right" : kto == Kto::Czytelnik ? "reader" : "without any");
        prawa(kto == Kto::ZPrawem         ? vyn::test::PrawaLogiki()
                  : kto == Kto::Czytelnik ? vyn::test::PrawaLogikiBez({QStringLiteral("UPR_PRD_ZPR_PLN")})
                                          : QString());
        MessageRecorder komunikaty{MessageRecorder::Expecting};
        ModalDriver kierowca;
        if (kto == Kto::ZPrawem) {
            kierowca
                .then([&](QWidget *w) {
                    auto *f = qobject_cast<TfrEprEdc *>(w);
                    ASSERT_NE(f, nullptr);
                    EXPECT_EQ(f->edEpr_Kod->value().toString(), QStringLiteral("E0"));
                    EXPECT_EQ(f->edStatus->value().toString(), QStringLiteral("Oczekuje"));
                    f->meNotatka->setValue(QStringLiteral("Nota z listy"));
                })
                .press(QStringLiteral("btZatwierdz"));
        }
        ASSERT_TRUE(naWierszu(*l, etap));
        const int odswiezenia = l->RefreshCount;
        const QString wiersz = stanEtapu(etap);
        l->sbEdytuj->click();
        EXPECT_EQ(kierowca.pending(), 0);
        EXPECT_EQ(kolumnaEtapu(etap, "NOTATKA"), QStringLiteral("Nota z listy"));
        EXPECT_EQ(l->BiezaceId(), etap);
        if (kto == Kto::ZPrawem) {
            EXPECT_TRUE(komunikaty.texts().isEmpty()) << komunikaty.texts().join(u'\n').toStdString();
            EXPECT_GT(l->RefreshCount, odswiezenia);
            continue;
        }
        EXPECT_EQ(stanEtapu(etap), wiersz);
        EXPECT_EQ(l->RefreshCount, odswiezenia);
        // A stage is read by a holder of a right of its edit right's branch; the plan's right is the
        // only one there, so a user holding every right but that one is refused as well.
        EXPECT_EQ(komunikaty.texts(),
                  QStringList{QStringLiteral("Nie masz odpowiednich uprawnień do wykonania tej operacji.")});
    }
    l->BeforeDestroy();
}

// ---- machines ----

TEST_F(ListyEtapow, MaszynyZPlanowanaProdukcja)
{
    const Plan plan(QStringLiteral("ZP-LE-MSZ"), 3);
    const Plan inny(QStringLiteral("ZP-LE-MSZ2"), 1);
    const int zajeta = maszyna("MSZ-LE-ZAJETA");
    const int wolna = maszyna("MSZ-LE-WOLNA");
    wykonaj(QStringLiteral("UPDATE ETAPY_PRODUKCJI SET FK_MSZ = %1 WHERE ID = %2").arg(zajeta).arg(inny.etapy[0]));

    std::unique_ptr<TfmMszPrdLst> l(ramka<TfmMszPrdLst>(IDX("MI_MSZPRD"), IDX("MI_EPR"), {}, host));
    ASSERT_NE(l, nullptr);
    TxfmListaBazowa *planowane = l->Planowane();
    ASSERT_NE(planowane, nullptr);
    EXPECT_EQ(planowane->parentWidget(), l->paSecond);
    EXPECT_TRUE(qobject_cast<TfmEprMszLst *>(planowane) != nullptr);
    EXPECT_EQ(l->Zlecenia()->GetId(), 0);
    EXPECT_EQ(l->Filtr()->GetId(), 0);
    EXPECT_EQ(pole(*l, zajeta, "ILOSC_PRODUKTOW").toInt(), 2);
    // Grouped on the machine alone, its code and name read per row after the grouping.
    EXPECT_TRUE(l->rdMain->ShowSql().contains(QStringLiteral("GROUP BY ID) G JOIN MASZYNY N")))
        << qPrintable(l->rdMain->ShowSql());
    EXPECT_EQ(pole(*l, zajeta, "KOD"), QStringLiteral("MSZ-LE-ZAJETA"));
    EXPECT_EQ(pole(*l, zajeta, "NAZWA"), QStringLiteral("MSZ-LE-ZAJETA"));
    for (const int e : plan.etapy)
        EXPECT_TRUE(ma(*planowane, e)) << e;

    // An order chosen: the machine without its production stays with its sums of 0; the planned list
    // and the tab follow, the work centre refreshes the first two only.
    TxfmListaBazowa *produkty = l->Zakladki ? l->Zakladki->Lista(0) : nullptr;
    ASSERT_NE(produkty, nullptr);
    const int naZakladce = produkty->RefreshCount, planowanych = planowane->RefreshCount, maszyn = l->RefreshCount;
    l->Zlecenia()->ChangeId(plan.zpr);
    l->cbFk_ZprPropertiesChange();
    EXPECT_GT(l->RefreshCount, maszyn);
    EXPECT_GT(planowane->RefreshCount, planowanych);
    EXPECT_GT(produkty->RefreshCount, naZakladce);
    EXPECT_TRUE(ma(*l, wolna));
    EXPECT_TRUE(ma(*l, zajeta));
    EXPECT_EQ(pole(*l, zajeta, "ILOSC_PRODUKTOW").toInt(), 0);
    EXPECT_FALSE(ma(*planowane, inny.etapy[0]));
    TAppMapa warunki;
    EXPECT_EQ(l->ExecCmd(QStringLiteral("get_conditions"), &warunki), 0);
    EXPECT_EQ(warunki, (TAppMapa{{"FK_GPD", "0"}, {"FK_ZPR", QString::number(plan.zpr)}}));
    TAppMapa inne;
    EXPECT_EQ(l->ExecCmd(QStringLiteral("inne"), &inne), 0);
    EXPECT_TRUE(inne.empty());
    const int poZleceniu = produkty->RefreshCount;
    l->cbFiltrPropertiesChange();
    EXPECT_EQ(produkty->RefreshCount, poZleceniu);

    // Keypad "+": the selected stages to the current machine, the cursor on the row after them.
    ASSERT_TRUE(naWierszu(*l, wolna));
    zaznacz(*planowane, {plan.etapy[0], plan.etapy[1]});
    auto *msz = qobject_cast<TfmEprMszLst *>(planowane);
    EXPECT_EQ(msz->miPrzydziel->shortcut(), QKeySequence(Qt::KeypadModifier | Qt::Key_Plus));
    msz->miPrzydziel->trigger();
    EXPECT_EQ(kolumnaEtapu(plan.etapy[0], "FK_MSZ"), QString::number(wolna));
    EXPECT_EQ(kolumnaEtapu(plan.etapy[1], "FK_MSZ"), QString::number(wolna));
    EXPECT_EQ(kolumnaEtapu(plan.etapy[2], "FK_MSZ"), QString());
    EXPECT_EQ(pole(*l, wolna, "ILOSC_PRODUKTOW").toInt(), 4);
    EXPECT_TRUE(planowane->BiezaceId() > 0);

    // The assigned stages of the machine: "Odbierz" of the machine empties their machine.
    ASSERT_TRUE(naWierszu(*l, wolna));
    produkty->Refresh(0);
    zrzut(l.get(), "mfg_lista_maszyn.png");
    auto *etapyMaszyny = qobject_cast<TfmPrcEtpLst *>(produkty);
    ASSERT_NE(etapyMaszyny, nullptr);
    EXPECT_TRUE(etapyMaszyny->sbOdbierz->isHidden());
    EXPECT_FALSE(etapyMaszyny->sbOdbierzMsz->isHidden());
    EXPECT_TRUE(ma(*produkty, plan.etapy[0]));
    zaznacz(*produkty, {plan.etapy[0], plan.etapy[1]});
    etapyMaszyny->sbOdbierzMsz->click();
    EXPECT_EQ(kolumnaEtapu(plan.etapy[0], "FK_MSZ"), QString());
    EXPECT_EQ(kolumnaEtapu(plan.etapy[1], "FK_MSZ"), QString());
    EXPECT_EQ(pole(*l, wolna, "ILOSC_PRODUKTOW").toInt(), 0);
    l->BeforeDestroy();
}

TEST_F(ListyEtapow, PlanowaneEtapyBezListyMaszyn)
{
    const Plan plan(QStringLiteral("ZP-LE-SAMA"), 2);
    const int m = maszyna("MSZ-LE-SAMA");
    ASSERT_EQ(AppIF->OpenLists.Val(IDX("MI_MSZPRD")), nullptr);
    std::unique_ptr<TfmEprMszLst> l(ramka<TfmEprMszLst>(IDX("MI_EPRMSZ"), IDX("MI_EPR"), {}, host));
    ASSERT_NE(l, nullptr);
    EXPECT_TRUE(ma(*l, plan.etapy[0]));
    EXPECT_TRUE(ma(*l, plan.etapy[1]));
    EXPECT_EQ(l->getTitle(), QStringLiteral(" · ZAPLANOWANA PRODUKCJA · "));
    EXPECT_TRUE(l->sbEdytuj->isHidden());
    zaznacz(*l, {plan.etapy[0]});
    l->sbPrzydzielClick();
    EXPECT_EQ(kolumnaEtapu(plan.etapy[0], "FK_MSZ"), QString());
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM ETAPY_PRODUKCJI WHERE FK_MSZ = %1").arg(m)), 0);
    l->BeforeDestroy();
}

// ---- workers ----

struct Pracownicy
{
    Pracownicy()
    {
        grupa = klucz("G_GPRC_ID");
        wykonaj(QStringLiteral("INSERT INTO GRUPY_PRACOWNIKOW (ID, KOD) VALUES (%1, 'GPC-LE-%1')").arg(grupa));
        a = pracownik("A", 0, grupa);
        b = pracownik("B", 0, 1);   // the built-in group
        nieaktywny = pracownik("N", 1, 1);
    }
    int grupa = 0, a = 0, b = 0, nieaktywny = 0;
};

TEST_F(ListyEtapow, PracownicyPrzydzialyIOdbior)
{
    const Plan plan(QStringLiteral("ZP-LE-PRC"), 3);
    const Pracownicy p;
    const int nieokreslony = AppLog::System(QStringLiteral("PRC_NIEOKRESLONY"));
    std::unique_ptr<TfmPrcPrdLst> l(ramka<TfmPrcPrdLst>(IDX("MI_PRCPRD"), IDX("MI_EPR"), {}, host));
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(l->getTitle(), QStringLiteral(" · LISTA PRACOWNIKÓW · "));
    TxfmListaBazowa *planowane = l->Planowane();
    ASSERT_NE(planowane, nullptr);
    EXPECT_TRUE(ma(*l, p.a));
    EXPECT_TRUE(ma(*l, p.b));
    EXPECT_FALSE(ma(*l, p.nieaktywny));

    // Drags from the planned stages: onto B's row (A current before), onto an inactive worker or no row
    // refused, from another source refused.
    ASSERT_TRUE(naWierszu(*l, p.a));
    zaznacz(*planowane, {plan.etapy[0], plan.etapy[1]});
    EXPECT_FALSE(l->PrzeciagnijNad(QStringLiteral("MI_PRCETP"), p.b));
    EXPECT_FALSE(l->PrzeciagnijNad(QStringLiteral("MI_EPRPRC"), 0));
    EXPECT_FALSE(l->PrzeciagnijNad(QStringLiteral("MI_EPRPRC"), p.nieaktywny));
    EXPECT_TRUE(l->PrzeciagnijNad(QStringLiteral("MI_EPRPRC"), p.b));
    EXPECT_EQ(l->BiezaceId(), p.b);
    zaznacz(*planowane, {plan.etapy[0], plan.etapy[1]});
    l->OnDrop(QStringLiteral("MI_EPRPRC"), QString(), QString::number(p.b));
    EXPECT_EQ(kolumnaEtapu(plan.etapy[0], "FK_PRC"), QString::number(p.b));
    EXPECT_EQ(kolumnaEtapu(plan.etapy[1], "FK_PRC"), QString::number(p.b));
    EXPECT_EQ(pole(*l, p.b, "ILOSC_PRODUKTOW").toInt(), 2);
    EXPECT_EQ(pole(*l, p.a, "ILOSC_PRODUKTOW").toInt(), 0);

    // Onto the "Produkty" tab: the master worker takes it.
    ASSERT_TRUE(naWierszu(*l, p.a));
    auto *przydzielone = qobject_cast<TfmPrcEtpLst *>(l->Zakladki ? l->Zakladki->Lista(0) : nullptr);
    ASSERT_NE(przydzielone, nullptr);
    przydzielone->Refresh(0);
    EXPECT_FALSE(przydzielone->sbOdbierz->isHidden());
    EXPECT_TRUE(przydzielone->sbOdbierzMsz->isHidden());
    EXPECT_TRUE(przydzielone->DropAccepted(QStringLiteral("MI_EPRPRC"), QString()));
    EXPECT_FALSE(przydzielone->DropAccepted(QStringLiteral("MI_PRCETP"), QString()));
    zaznacz(*planowane, {plan.etapy[2]});
    przydzielone->OnDrop(QStringLiteral("MI_EPRPRC"), QString(), QStringLiteral("0"));
    EXPECT_EQ(kolumnaEtapu(plan.etapy[2], "FK_PRC"), QString::number(p.a));
    EXPECT_TRUE(ma(*przydzielone, plan.etapy[2]));

    // The planned list's "+" to an inactive worker: the list's own text, nothing written.
    {
        MessageRecorder komunikaty{MessageRecorder::Expecting};
        l->sbPracownicyNieaktywni->setChecked(true);
        ASSERT_TRUE(naWierszu(*l, p.nieaktywny));
        zaznacz(*planowane, {plan.etapy[0]});
        qobject_cast<TfmEprPrcLst *>(planowane)->sbPrzydzielClick();
        EXPECT_EQ(komunikaty.texts(), QStringList{QStringLiteral("Nie można przydzielić do nieaktywnego pracownika.")});
        EXPECT_EQ(kolumnaEtapu(plan.etapy[0], "FK_PRC"), QString::number(p.b));
        l->sbPracownicyNieaktywni->setChecked(false);
        EXPECT_FALSE(ma(*l, p.nieaktywny));
    }

    // "Odbierz" on B's two stages: both to the unassigned worker in one call, the sums follow.
    ASSERT_TRUE(naWierszu(*l, p.b));
    przydzielone->Refresh(0);
    EXPECT_TRUE(ma(*przydzielone, plan.etapy[0]));
    zaznacz(*przydzielone, {plan.etapy[0], plan.etapy[1]});
    const int planowanych = planowane->RefreshCount;
    przydzielone->sbOdbierz->click();
    EXPECT_EQ(kolumnaEtapu(plan.etapy[0], "FK_PRC"), QString::number(nieokreslony));
    EXPECT_EQ(kolumnaEtapu(plan.etapy[1], "FK_PRC"), QString::number(nieokreslony));
    EXPECT_GT(planowane->RefreshCount, planowanych);
    EXPECT_EQ(pole(*l, p.b, "ILOSC_PRODUKTOW").toInt(), 0);

    // Dropping A's assigned stage onto the planned list hands it back too.
    ASSERT_TRUE(naWierszu(*l, p.a));
    przydzielone->Refresh(0);
    zaznacz(*przydzielone, {plan.etapy[2]});
    auto *prc = qobject_cast<TfmEprPrcLst *>(planowane);
    EXPECT_TRUE(prc->DropAccepted(QStringLiteral("MI_PRCETP"), QString()));
    EXPECT_FALSE(prc->DropAccepted(QStringLiteral("MI_EPRPRC"), QString()));
    prc->OnDrop(QStringLiteral("MI_PRCETP"), QString(), QStringLiteral("0"));
    EXPECT_EQ(kolumnaEtapu(plan.etapy[2], "FK_PRC"), QString::number(nieokreslony));

    // Nothing selected and no current row: "Odbierz" does nothing.
    przydzielone->Refresh(0);
    przydzielone->tvMain->clearSelection();
    przydzielone->tvMain->setFocusedRow(-1);
    MessageRecorder cisza{MessageRecorder::Expecting};
    przydzielone->sbOdbierz->click();
    EXPECT_EQ(cisza.count(), 0);
    l->BeforeDestroy();
}

// Opened as the menu opens it, the worker list reads its rows and its planned stages under one wait
// window: the page is not painted between the two lists' reads, and the window is gone afterwards.
TEST_F(ListyEtapow, PracownicyJednoCzekanieNaObieListy)
{
    ASSERT_NE(AppIF->frWait, nullptr);
    struct Pokazania : QObject
    {
        int n = 0;
        bool eventFilter(QObject *, QEvent *e) override
        {
            n += e->type() == QEvent::Show;
            return false;
        }
    } pokazania;
    AppIF->frWait->installEventFilter(&pokazania);
    host.show();
    TAppMapa params;
    std::unique_ptr<TfmPrcPrdLst> l(qobject_cast<TfmPrcPrdLst *>(
        AppIF->fmLista(IDX("MI_PRCPRD"), IDX("MI_EPR"), IDX("MI_PRCPRD"), &params, &host)));
    AppIF->frWait->removeEventFilter(&pokazania);
    ASSERT_NE(l, nullptr);
    ASSERT_NE(l->Planowane(), nullptr);
    EXPECT_GT(l->tvMain->rowCount(), 0);
    EXPECT_EQ(pokazania.n, 1);
    EXPECT_FALSE(AppIF->frWait->isVisible());
    l->BeforeDestroy();
}

TEST_F(ListyEtapow, PracownicyFiltryIWydruki)
{
    const Plan plan(QStringLiteral("ZP-LE-FLT"), 2);
    const Plan inny(QStringLiteral("ZP-LE-FLT2"), 1);
    const Pracownicy p;
    wykonaj(QStringLiteral("UPDATE ETAPY_PRODUKCJI SET FK_PRC = %1 WHERE ID IN (%2, %3)")
                .arg(p.a)
                .arg(plan.etapy[0])
                .arg(inny.etapy[0]));
    // The stages' worker brings his assignments with it (the assignment rules).
    std::unique_ptr<TfmPrcPrdLst> l(ramka<TfmPrcPrdLst>(IDX("MI_PRCPRD"), IDX("MI_EPR"), {}, host));
    ASSERT_NE(l, nullptr);
    // "WSZYSTKIE": all of A's production summed.
    EXPECT_EQ(pole(*l, p.a, "ILOSC_PRODUKTOW").toInt(), 2);
    // Grouped on the worker's key and switch alone, his names read per row after the grouping.
    EXPECT_TRUE(l->rdMain->ShowSql().contains(QStringLiteral("GROUP BY ID, PRC_NIEAKTYWNY)")))
        << qPrintable(l->rdMain->ShowSql());
    const QString kodA = QStringLiteral("PRC-LE-A%1").arg(p.a);
    EXPECT_EQ(pole(*l, p.a, "KOD"), kodA);
    EXPECT_EQ(pole(*l, p.a, "NAZWISKO"), kodA);
    EXPECT_EQ(pole(*l, p.a, "PRC_NIEAKTYWNY").toInt(), 0);
    // The group picker never offers the system group.
    const int systemowa = AppLog::System(QStringLiteral("GPC_NIEOKRESLONA"));
    EXPECT_GT(systemowa, 0);
    const auto *grupy = l->cbFiltr->findChild<QComboBox *>();
    ASSERT_NE(grupy, nullptr);
    EXPECT_EQ(grupy->findData(systemowa), -1);
    EXPECT_GE(grupy->findData(p.grupa), 0);
    // An order chosen: A's sums of that order only, B without assignments stays.
    l->Zlecenia()->ChangeId(plan.zpr);
    l->cbFk_ZprPropertiesChange();
    EXPECT_EQ(pole(*l, p.a, "ILOSC_PRODUKTOW").toInt(), 1);
    EXPECT_TRUE(ma(*l, p.b));
    // The group: A alone.
    l->Filtr()->ChangeId(p.grupa);
    l->cbFiltrPropertiesChange();
    EXPECT_TRUE(ma(*l, p.a));
    EXPECT_FALSE(ma(*l, p.b));
    TAppMapa warunki;
    l->ExecCmd(QStringLiteral("get_conditions"), &warunki);
    EXPECT_EQ(warunki, (TAppMapa{{"FK_GPC", QString::number(p.grupa)}, {"FK_ZPR", QString::number(plan.zpr)}}));

    // The assigned stages follow the order; "Tylko produkcja niezakończona " keeps STATUS < 3.
    ASSERT_TRUE(naWierszu(*l, p.a));
    auto *przydzielone = qobject_cast<TfmPrcEtpLst *>(l->Zakladki->Lista(0));
    ASSERT_NE(przydzielone, nullptr);
    przydzielone->Refresh(0);
    EXPECT_TRUE(ma(*przydzielone, plan.etapy[0]));
    EXPECT_FALSE(ma(*przydzielone, inny.etapy[0]));
    wykonaj(QStringLiteral("UPDATE ZLECENIE_PRODUKCYJNE_POZYCJE SET STATUS = 3 WHERE ID = %1").arg(plan.pozycje[0]));
    przydzielone->Refresh(0);
    EXPECT_TRUE(ma(*przydzielone, plan.etapy[0]));
    EXPECT_FALSE(przydzielone->TylkoNiezakonczona());
    przydzielone->sbProdukcjaNiezakonczona->setChecked(true);
    EXPECT_TRUE(przydzielone->TylkoNiezakonczona());
    EXPECT_FALSE(ma(*przydzielone, plan.etapy[0]));
    przydzielone->sbProdukcjaNiezakonczona->setChecked(false);
    zrzut(l.get(), "mfg_lista_pracownikow.png");
    przydzielone->sbProdukcjaNiezakonczona->setChecked(true);

    // With the machine list open and an order chosen there too, both orders filter the stages.
    std::unique_ptr<TfmMszPrdLst> maszyny(ramka<TfmMszPrdLst>(IDX("MI_MSZPRD"), IDX("MI_EPR"), {}, host));
    ASSERT_NE(maszyny, nullptr);
    maszyny->Zlecenia()->ChangeId(inny.zpr);
    przydzielone->sbProdukcjaNiezakonczona->setChecked(false);
    EXPECT_TRUE(wiersze(*przydzielone).empty());
    maszyny->BeforeDestroy();
    maszyny.reset();

    // The prints: what they are given, and their refusals.
    przydzielone->sbProdukcjaNiezakonczona->setChecked(true);
    przydzielone->Refresh(0);
    std::vector<std::pair<int, TAppMapa>> wydruki;
    std::vector<std::unique_ptr<Zastepca<decltype(AppIF->Prints), TPrintOpener>>> zastepcy;
    for (const char *w : {"PI_PRCPRD", "PI_ZPR", "PI_PRD", "PI_NSR"})
        zastepcy.push_back(std::make_unique<Zastepca<decltype(AppIF->Prints), TPrintOpener>>(
            AppIF->Prints, AppIF->IConst(QLatin1String(w)),
            [&wydruki, w](int id, int, const QString &, QWidget *, TAppMapa *params, TAppMapa *) {
                TAppMapa m = params ? *params : TAppMapa();
                m[QStringLiteral("#")] = QLatin1String(w);
                wydruki.push_back({id, m});
                return 1;
            }));
    l->DrukujListe();
    ASSERT_EQ(wydruki.size(), 1u);
    EXPECT_EQ(wydruki[0].second,
              (TAppMapa{{"#", "PI_PRCPRD"},
                        {"FK_PRC", QString::number(p.a)},
                        {"FK_ZPR", QString::number(plan.zpr)},
                        {"TYLKO_PRODUKCJA_NIEZAKONCZONA", "1"}}));
    l->DrukujNsr(0);
    ASSERT_EQ(wydruki.size(), 2u);
    EXPECT_EQ(wydruki[1].first, plan.zpr);
    EXPECT_EQ(wydruki[1].second[QStringLiteral("FK_PRC")], QString::number(p.a));
    EXPECT_EQ(wydruki[1].second[QStringLiteral("_@FK_FIELD")], QStringLiteral("FK_ZPR"));
    EXPECT_EQ(wydruki[1].second[QStringLiteral("TYLKO_PRODUKCJA_NIEZAKONCZONA")], QStringLiteral("1"));
    wydruki.clear();
    l->Zlecenia()->ChangeId(0);
    MessageRecorder komunikaty{MessageRecorder::Expecting};
    l->DrukujListe();
    l->DrukujZlecenie();
    l->DrukujEtykiety();
    l->DrukujNsr(0);
    EXPECT_TRUE(wydruki.empty());
    EXPECT_EQ(komunikaty.texts(),
              (QStringList{"Proszę wybrać numer zlecenia produkcyjnego.", "Proszę wybrać numer zlecenia produkcyjnego.",
                           "Proszę wybrać numer zlecenia produkcyjnego.",
                           "Proszę najpierw wybrać numer zlecenia produkcyjnego."}));
    // No current worker (a group without workers): the worker prints do nothing.
    const int pusta = klucz("G_GPRC_ID");
    wykonaj(QStringLiteral("INSERT INTO GRUPY_PRACOWNIKOW (ID, KOD) VALUES (%1, 'GPC-LE-PUSTA-%1')").arg(pusta));
    l->Filtr()->Fill();
    l->Filtr()->ChangeId(pusta);
    l->Zlecenia()->ChangeId(plan.zpr);
    l->cbFiltrPropertiesChange();
    ASSERT_TRUE(wiersze(*l).empty());
    l->DrukujListe();
    l->DrukujNsr(0);
    EXPECT_TRUE(wydruki.empty());
    l->BeforeDestroy();
}

// A refusal of the stage logic (a finished stage, its warning answered "Nie") leaves the database and
// both lists as they were.
TEST_F(ListyEtapow, OdmowaLogikiNiczegoNieZmienia)
{
    const Plan plan(QStringLiteral("ZP-LE-ODM"), 1);
    const Pracownicy p;
    wykonaj(
        QStringLiteral("UPDATE ETAPY_PRODUKCJI SET ROZPOCZETY = 1, ILOSC_ZAKONCZONA = 2, ZAKONCZONY = 1 WHERE ID = %1")
            .arg(plan.etapy[0]));
    std::unique_ptr<TfmPrcPrdLst> l(ramka<TfmPrcPrdLst>(IDX("MI_PRCPRD"), IDX("MI_EPR"), {}, host));
    ASSERT_NE(l, nullptr);
    TxfmListaBazowa *planowane = l->Planowane();
    ASSERT_NE(planowane, nullptr);
    ASSERT_TRUE(naWierszu(*l, p.a));
    zaznacz(*planowane, {plan.etapy[0]});
    const QString przed = kolumnaEtapu(plan.etapy[0], "FK_PRC");
    const int pracownikow = l->RefreshCount, planowanych = planowane->RefreshCount;
    MessageRecorder komunikaty{MessageRecorder::Expecting};
    komunikaty.expect(QStringLiteral("Wybrano przydzielenie pracownika do zakończonego etapu"), MessageAnswer::No);
    qobject_cast<TfmEprPrcLst *>(planowane)->sbPrzydzielClick();
    EXPECT_EQ(komunikaty.texts(),
              QStringList{QStringLiteral("Uwaga! Wybrano przydzielenie pracownika do zakończonego "
                                         "etapu produkcji. Czy kontynuować?")});
    EXPECT_EQ(kolumnaEtapu(plan.etapy[0], "FK_PRC"), przed);
    EXPECT_EQ(l->RefreshCount, pracownikow);
    EXPECT_EQ(planowane->RefreshCount, planowanych);
    l->BeforeDestroy();
}

// ---- the walk from the menu's machine list window ----

TEST_F(ListyEtapow, SpacerZOknaMaszyn)
{
    const Plan plan(QStringLiteral("ZP-LE-SPACER"), 2);
    const int m = maszyna("MSZ-LE-SPACER");
    for (const bool zPrawem : {true, false}) {
        SCOPED_TRACE(zPrawem ? "with the right" : "without it");
        prawa(zPrawem ? vyn::test::PrawaLogiki() : QString());
        MessageRecorder komunikaty{MessageRecorder::Expecting};
        ModalDriver kierowca;
        kierowca
            .then([&](QWidget *w) {
                auto *l = qobject_cast<TfmMszPrdLst *>(qobject_cast<TxfrLista *>(w)->RamkaAktywna);
                ASSERT_NE(l, nullptr);
                l->Refresh(m);
                ASSERT_TRUE(naWierszu(*l, m));
                auto *planowane = qobject_cast<TfmEprMszLst *>(l->Planowane());
                ASSERT_NE(planowane, nullptr);
                planowane->Refresh(0);
                zaznacz(*planowane, {plan.etapy[0]});
                planowane->sbPrzydziel->click();
            })
            .press(QStringLiteral("btAnuluj"));
        TAppMapa params;
        AppIF->fmLista(IDX("MI_MSZPRD"), true, IDX("MI_EPR"), IDX("MI_MSZPRD"), &params, nullptr);
        EXPECT_EQ(kierowca.pending(), 0);
        EXPECT_EQ(kolumnaEtapu(plan.etapy[0], "FK_MSZ"), zPrawem ? QString::number(m) : QString());
        if (!zPrawem) {
            EXPECT_EQ(komunikaty.texts(),
                      QStringList{QStringLiteral("Nie masz odpowiednich uprawnień do wykonania tej operacji.")});
        }
        wykonaj(QStringLiteral("UPDATE ETAPY_PRODUKCJI SET FK_MSZ = NULL WHERE ID = %1").arg(plan.etapy[0]));
    }
    prawa(vyn::test::PrawaLogiki());
}

}   // namespace listy_etapow_test
