// SPDX-License-Identifier: GPL-3.0-or-later
// The items window of a production order offscreen on the real database: the labour-time
// forecast per stage and worker group (days and hours of 8, the chart's groups and series), the title,
// the empty-order question, the cancel that deletes the order planning made and the edit's transaction
// ended by confirm or cancel, the commands to the open lists, the rights and planning 2, the drops of
// ordered products; the order's items tab of planning 2.

#include "PlanowanieTestSupport.h"

#include "AppIFZastepca.h"
#include "GridChartView.h"
#include "GridControl.h"
#include "GridTableView.h"
#include "MessageRecorder.h"
#include "ZlecenieTestSupport.h"
#include "uAppLog.h"
#include "uMfgSloty.h"
#include "uvynInterface.h"
#include "uvynOtwieracze.h"
#include "uvynParametry.h"
#include "uxfmListaZalezna.h"
#include "ufmDpzPrdLst.h"
#include "ufmZprPz2_Lst.h"
#include "ufmZprLst.h"
#include "ufmZprPz_Lst.h"
#include "ufmZptZpr2Lst.h"
#include "uvynZakladki.h"

#include <QDropEvent>
#include <QTabWidget>

#include <QToolButton>
#include <deque>
#include <map>
#include <memory>
#include <gtest/gtest.h>

namespace {

using namespace mfg_test;

int klucz(const char *generator)
{
    return liczba(QStringLiteral("SELECT NEXT VALUE FOR %1 FROM RDB$DATABASE").arg(QLatin1String(generator)));
}

// A worker group with one worker of each day's hours; its key.
int grupaPracownikow(const QString &kod, std::initializer_list<const char *> godziny)
{
    const int id = klucz("G_GPRC_ID");
    wykonaj(QStringLiteral("INSERT INTO GRUPY_PRACOWNIKOW (ID, KOD) VALUES (%1, '%2')").arg(id).arg(kod));
    int n = 0;
    for (const char *g : godziny)
        wykonaj(QStringLiteral("INSERT INTO PRACOWNICY (ID, KOD, FK_GPR, CZAS_PRACY) VALUES (NEXT VALUE FOR G_PRC_ID, "
                               "'%1-%2', %3, %4)")
                    .arg(kod)
                    .arg(++n)
                    .arg(id)
                    .arg(QLatin1String(g)));
    return id;
}

// The technological operation of a work-centre type of the worker group; its key.
int operacjaGrupy(const QString &kod, int grupa)
{
    const int tgn = klucz("G_TGN_ID");
    wykonaj(QStringLiteral("INSERT INTO TYPY_GNIAZD (ID, FK_GPC, KOD) VALUES (%1, %2, 'TGN-%3')")
                .arg(tgn)
                .arg(grupa)
                .arg(kod));
    const int otc = klucz("G_OTC_ID");
    wykonaj(QStringLiteral("INSERT INTO OPERACJA_TECHNOLOGICZNA (ID, FK_TGN, KOD) VALUES (%1, %2, 'OTC-%3')")
                .arg(otc)
                .arg(tgn)
                .arg(kod));
    return otc;
}

void etap(int pozycjaId, int otc, const QString &kod, const char *norma)
{
    wykonaj(QStringLiteral("INSERT INTO ETAPY_PRODUKCJI (ID, FK_ZPRPZ, FK_OTC, KOD, NORMA_CZASOWA) VALUES (NEXT VALUE "
                           "FOR G_EPR_ID, %1, %2, '%3', %4)")
                .arg(pozycjaId)
                .arg(otc)
                .arg(kod)
                .arg(QLatin1String(norma)));
}

// The window's frame as its opener makes it (over the order), ended as the window ends it.
template <class T>
std::unique_ptr<T> ramka(int identyfikator, TAppMapa params, QWidget &host)
{
    static std::deque<TAppMapa> mapy;
    mapy.push_back(std::move(params));
    std::unique_ptr<T> l(
        dynamic_cast<T *>(AppIF->ListFrames.Val(identyfikator)(IDX("MI_ZPRPZ"), IDX("MI_ZPRPZ"), &mapy.back(), &host)));
    if (l)
        l->Refresh(0);
    return l;
}

TAppMapa nadZleceniem(int zlecenieId)
{
    return {{QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_ZPR")},
            {QStringLiteral("_@FK_VALUE"), QString::number(zlecenieId)}};
}

// The forecast's rows, stage code -> "group:time:norm:forecast".
std::map<QString, QString> prognoza(const TfmZprPz_Lst &l)
{
    std::map<QString, QString> w;
    const auto *t = l.qgrMainDBTableView2;
    const auto pole = [&](int r, const char *p) {
        return t->value(r, QStringLiteral("qgrMainDBTableView2") + QLatin1String(p)).toString();
    };
    for (int r = 0; r < t->rowCount(); ++r)
        w[pole(r, "KOD")] = pole(r, "GRUPA_PRACOWNIKOW") + u':'
            + QString::number(t->value(r, QStringLiteral("qgrMainDBTableView2LACZNY_CZAS_PRACY")).toDouble()) + u':'
            + QString::number(t->value(r, QStringLiteral("qgrMainDBTableView2NORMA")).toDouble()) + u':'
            + pole(r, "PROGNOZA");
    return w;
}

// An open list standing in for another's: the commands it was sent and its refreshes.
class ListaPolecen : public TxfmLista
{
public:
    using TxfmLista::TxfmLista;
    int ExecCmd(const QString &command, TAppMapa *) override
    {
        polecenia << command;
        return 1;
    }
    void Refresh(int id) override
    {
        polecenia << QStringLiteral("odśwież");
        TxfmLista::Refresh(id);
    }
    QStringList polecenia;
};

class SpecyfikacjaZlecenia : public TestPlanowania
{};

// One row per stage code and worker group: the norms summed over the order's items, the group's
// working time, the forecast in days of 8 hours (empty for a group without working time); the chart
// by stage; the title by the order's own number, else its code.
TEST_F(SpecyfikacjaZlecenia, PrognozaCzasuPracyWedlugEtapow)
{
    const int osiem = grupaPracownikow(QStringLiteral("GPC-SPZ-8"), {"8"});
    const int pusta = grupaPracownikow(QStringLiteral("GPC-SPZ-0"), {});
    const int o8 = operacjaGrupy(QStringLiteral("SPZ-8"), osiem);
    const int o0 = operacjaGrupy(QStringLiteral("SPZ-0"), pusta);
    const int z = zlecenie(QStringLiteral("ZP-SPZ-1"), 1, QStringLiteral("'NR-SPZ-1'"));
    const int p1 = pozycja(numerSeryjny(QStringLiteral("NSR-SPZ-1")), QString::number(z), QStringLiteral("1"));
    const int p2 = pozycja(numerSeryjny(QStringLiteral("NSR-SPZ-2")), QString::number(z), QStringLiteral("1"));
    etap(p1, o8, QStringLiteral("CIECIE"), "20");
    etap(p1, o8, QStringLiteral("SZYCIE"), "10");
    etap(p2, o8, QStringLiteral("SZYCIE"), "6");
    etap(p2, o0, QStringLiteral("PAKOWANIE"), "5");
    // Another order's stage is not counted.
    const int inne = zlecenie(QStringLiteral("ZP-SPZ-2"), 1);
    etap(pozycja(numerSeryjny(QStringLiteral("NSR-SPZ-3")), QString::number(inne), QStringLiteral("1")), o8,
         QStringLiteral("CIECIE"), "100");

    auto l = ramka<TfmZprPz_Lst>(IDX("MI_ZPRPZ_"), nadZleceniem(z), host);
    ASSERT_NE(l, nullptr);
    l->BeforeShow();
    const std::map<QString, QString> oczekiwane = {{QStringLiteral("CIECIE"), QStringLiteral("GPC-SPZ-8:8:20:2d 4h")},
                                                   {QStringLiteral("SZYCIE"), QStringLiteral("GPC-SPZ-8:8:16:2d 0h")},
                                                   {QStringLiteral("PAKOWANIE"), QStringLiteral("GPC-SPZ-0:0:5:")}};
    EXPECT_EQ(prognoza(*l), oczekiwane);
    EXPECT_TRUE(l->ZapytanieNorm().endsWith(QStringLiteral("WHERE   ZPRPZ.FK_ZPR = ") + QString::number(z)
                                            + QStringLiteral(" GROUP   BY 1, 2, 3, 4")));
    EXPECT_EQ(AppLog::vynValue(l->Params, QStringLiteral("_@TITLE")),
              QStringLiteral(" · ZLECENIE PRODUKCYJNE NR-SPZ-1 · "));
    EXPECT_EQ(l->tvMain->rowCount(), 2);
    // The chart: by stage, two series.
    const auto *wykres = l->qgrMainDBChartView1;
    ASSERT_EQ(wykres->dataGroupCount(), 1);
    EXPECT_EQ(wykres->dataGroup(0).displayText, QStringLiteral("Etapy"));
    ASSERT_EQ(wykres->seriesCount(), 2);
    EXPECT_EQ(wykres->series(0).displayText, QStringLiteral("Łączny czas pracy pracowników"));
    EXPECT_EQ(wykres->series(1).displayText, QStringLiteral("Czasochłoność według norm"));
    EXPECT_EQ(wykres->categoryCount(), 3);
    // The toggles: the items with their buttons, or the forecast.
    EXPECT_TRUE(l->sbSpecyfikacja->isChecked());
    l->sbCzasochlonnosc->click();
    EXPECT_TRUE(l->paButtons->isHidden());
    EXPECT_FALSE(l->qgrMain->isHidden());
    EXPECT_TRUE(l->cxgrMain->isHidden());
    l->sbSpecyfikacja->click();
    EXPECT_FALSE(l->paButtons->isHidden());
    EXPECT_TRUE(l->qgrMain->isHidden());
    host.show();
    l->sbCzasochlonnosc->click();
    zrzut(&host, "mfg_specyfikacja_prognoza");
    l->qgrMain->setActiveLevel(1);
    QCoreApplication::processEvents();
    zrzut(&host, "mfg_specyfikacja_wykres");
    host.hide();

    // Without its own number the order is titled by its code; no items, no forecast rows.
    const int bezNumeru = zlecenie(QStringLiteral("ZP-SPZ-KOD"), 1);
    auto pusty = ramka<TfmZprPz_Lst>(IDX("MI_ZPRPZ_"), nadZleceniem(bezNumeru), host);
    ASSERT_NE(pusty, nullptr);
    pusty->BeforeShow();
    EXPECT_EQ(AppLog::vynValue(pusty->Params, QStringLiteral("_@TITLE")),
              QStringLiteral(" · ZLECENIE PRODUKCYJNE ZP-SPZ-KOD · "));
    EXPECT_EQ(pusty->qgrMainDBTableView2->rowCount(), 0);
    for (auto *lista : {l.get(), pusty.get()})
        lista->BeforeDestroy();
}

// The information a confirmed order in "Brudnopis" gives.
QString brudnopis(const QString &kod)
{
    return QStringLiteral("Zlecenie produkcyjne %1 zapisano jako brudnopis. Produkcja jego pozycji rozpocznie się po "
                          "zatwierdzeniu zlecenia w PRODUKCJA › Zlecenia („Zatwierdź”).")
        .arg(kod);
}

// Confirming an empty order asks, "Nie" keeps the window; closing without confirming deletes the
// order planning made; opened inside the order's edit, confirm commits its transaction and any other
// close rolls it back, the order kept.
TEST_F(SpecyfikacjaZlecenia, PotwierdzenieIAnulowanie)
{
    const int z = zlecenie(QStringLiteral("ZP-SPZ-A"), 1);
    {
        auto l = ramka<TfmZprPz_Lst>(IDX("MI_ZPRPZ_"), nadZleceniem(z), host);
        ASSERT_NE(l, nullptr);
        MessageRecorder pytanie{MessageRecorder::Expecting};
        pytanie.answer(vyn::rtl::MessageAnswer::No);
        EXPECT_FALSE(l->Potwierdz());
        ASSERT_EQ(pytanie.count(), 1);
        EXPECT_EQ(pytanie.lastText(), QStringLiteral("Czy na pewno zapisać pusty dokument zlecenia produkcyjnego?"));
        pytanie.answer(vyn::rtl::MessageAnswer::Yes);
        EXPECT_TRUE(l->Potwierdz());
        EXPECT_EQ(pytanie.texts(),
                  (QStringList{QStringLiteral("Czy na pewno zapisać pusty dokument zlecenia produkcyjnego?"),
                               QStringLiteral("Czy na pewno zapisać pusty dokument zlecenia produkcyjnego?"),
                               brudnopis(QStringLiteral("ZP-SPZ-A"))}))
            << "confirmed, the order is a draft still and says so";
        EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM ZLECENIE_PRODUKCYJNE WHERE ID = %1").arg(z)), 1);
        EXPECT_TRUE(l->Anuluj());
        EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM ZLECENIE_PRODUKCYJNE WHERE ID = %1").arg(z)), 0)
            << "closed without confirming: the order planning made goes";
        l->BeforeDestroy();
    }
    // Inside the order's transaction.
    LogikaZapis logika(IDX("MI_ZPR"), {sloty::zpr::kZprZatwierdz, sloty::zpr::kZprAnuluj});
    Zastepca<decltype(AppIF->Logs), TLog *> zpr(AppIF->Logs, IDX("MI_ZPR"), &logika);
    const int edytowane = zlecenie(QStringLiteral("ZP-SPZ-E"), 1);
    pozycja(numerSeryjny(QStringLiteral("NSR-SPZ-E")), QString::number(edytowane), QStringLiteral("1"));
    TAppMapa p = nadZleceniem(edytowane);
    p[QStringLiteral("_@TRANSACTION")] = QStringLiteral("1");
    for (const bool potwierdz : {true, false}) {
        SCOPED_TRACE(potwierdz);
        logika.wywolania.clear();
        auto l = ramka<TfmZprPz_Lst>(IDX("MI_ZPRPZ_"), p, host);
        ASSERT_NE(l, nullptr);
        MessageRecorder komunikaty{MessageRecorder::Expecting};
        if (potwierdz) {
            EXPECT_TRUE(l->Potwierdz());
        }
        EXPECT_EQ(komunikaty.texts(), potwierdz ? QStringList{brudnopis(QStringLiteral("ZP-SPZ-E"))} : QStringList());
        EXPECT_TRUE(l->Anuluj());
        ASSERT_EQ(logika.wywolania.size(), 1u) << "the transaction ends once";
        EXPECT_EQ(logika.wywolania[0].second, edytowane);
        EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM ZLECENIE_PRODUKCYJNE WHERE ID = %1").arg(edytowane)), 1);
        l->BeforeDestroy();
    }
}

// Created (not planning 2) it switches the open items list to its reduced mode and tells the open
// products list to follow the transaction; ended, it switches the items list back, reads it again and
// tells the products list again. Planning 2 sends nothing and shows the forecast alone.
TEST_F(SpecyfikacjaZlecenia, PoleceniaDlaOtwartychList)
{
    const int z = zlecenie(QStringLiteral("ZP-SPZ-P"), 1);
    static std::deque<TAppMapa> mapy(2);
    ListaPolecen pozycje(IDX("MI_ZPRPZ"), IDX("MI_ZPRPZ"), &mapy[0], &host);
    ListaPolecen produkty(IDX("MI_ZPRPZ"), IDX("MI_NMRSRJ"), &mapy[1], &host);
    Zastepca<decltype(AppIF->OpenLists), TxfmListaBazowa *> p1(AppIF->OpenLists, IDX("MI_ZPRPZ"), &pozycje);
    Zastepca<decltype(AppIF->OpenLists), TxfmListaBazowa *> p2(AppIF->OpenLists, IDX("MI_DPZPRD"), &produkty);
    {
        auto l = ramka<TfmZprPz_Lst>(IDX("MI_ZPRPZ_"), nadZleceniem(z), host);
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(pozycje.polecenia, QStringList{QStringLiteral("deaktywuj_logike_produkcji")});
        EXPECT_EQ(produkty.polecenia, QStringList{QStringLiteral("change_transaction")});
        l->BeforeDestroy();
    }
    EXPECT_EQ(pozycje.polecenia,
              (QStringList{QStringLiteral("deaktywuj_logike_produkcji"), QStringLiteral("aktywuj_logike_produkcji"),
                           QStringLiteral("odśwież")}));
    EXPECT_EQ(produkty.polecenia,
              (QStringList{QStringLiteral("change_transaction"), QStringLiteral("change_transaction")}));

    pozycje.polecenia.clear();
    produkty.polecenia.clear();
    TAppMapa p = nadZleceniem(z);
    p[QStringLiteral("PLANOWANIE2")] = QStringLiteral("1");
    {
        auto l = ramka<TfmZprPz_Lst>(IDX("MI_ZPRPZ_2"), p, host);
        ASSERT_NE(l, nullptr);
        EXPECT_TRUE(l->Planowanie2());
        EXPECT_TRUE(l->paButtons->isHidden());
        EXPECT_TRUE(l->paFilters->isHidden());
        EXPECT_FALSE(l->qgrMain->isHidden());
        l->BeforeDestroy();
    }
    EXPECT_TRUE(pozycje.polecenia.isEmpty());
    EXPECT_TRUE(produkty.polecenia.isEmpty());
}

// Without the right to sale prices the value column is hidden in both lists (in the window only
// outside planning 2); the items tab of planning 2 drags its rows out and is titled.
TEST_F(SpecyfikacjaZlecenia, WartosciWedlugPrawaIZakladkaPozycji)
{
    const int z = zlecenie(QStringLiteral("ZP-SPZ-R"), 1);
    TAppMapa p2 = nadZleceniem(z);
    p2[QStringLiteral("PLANOWANIE2")] = QStringLiteral("1");
    for (const bool prawo : {true, false}) {
        SCOPED_TRACE(prawo);
        prawa(prawo ? QStringLiteral("UPR_PRD_ZPR_PLN,UPR_SPR_CSP_IMD") : QStringLiteral("UPR_PRD_ZPR_PLN"));
        auto okno = ramka<TfmZprPz_Lst>(IDX("MI_ZPRPZ_"), nadZleceniem(z), host);
        auto zakladka = ramka<TfmZprPz2_Lst>(IDX("MI_ZPRPZ2_2"), p2, host);
        ASSERT_NE(okno, nullptr);
        ASSERT_NE(zakladka, nullptr);
        for (TxfmListaBazowa *l : std::initializer_list<TxfmListaBazowa *>{okno.get(), zakladka.get()}) {
            l->BeforeShow();
            EXPECT_EQ(l->tvMain->column(l->ZnajdzKolumne(QStringLiteral("WARTOSC_NETTO_PLN"))).visible, prawo)
                << l->objectName().toStdString();
        }
        EXPECT_TRUE(zakladka->tvMain->autoDrag());
        EXPECT_EQ(AppLog::vynValue(zakladka->Params, QStringLiteral("_@TITLE")), QStringLiteral(" · SPECYFIKACJA · "));
        EXPECT_TRUE(zakladka->sbEdytuj->isHidden());
        EXPECT_FALSE(zakladka->sbUsun->isHidden());
        okno->BeforeDestroy();
        zakladka->BeforeDestroy();
    }
}

// Ordered products dragged from the planning-2 products list onto the forecast: accepted over an
// order at 0 or 1 only and only from that list; dropped, the selection is attached by the order logic.
TEST_F(SpecyfikacjaZlecenia, UpuszczenieProduktowNaPrognoze)
{
    const int g = grupaPlanowania(QStringLiteral("GPR-SPZ-U"));
    const int prd = produktGrupy(QStringLiteral("PRD-SPZ-U"), g);
    const int nsr[] = {doPlanowania(QStringLiteral("NSR-SPZ-U1"), prd),
                       doPlanowania(QStringLiteral("NSR-SPZ-U2"), prd)};
    static std::deque<TAppMapa> mapy;
    mapy.push_back({{QStringLiteral("FK_GPR"), QString::number(g)},
                    {QStringLiteral("HARMONOGRAM"), QStringLiteral("1")},
                    {QStringLiteral("PLANOWANIE2"), QStringLiteral("1")}});
    std::unique_ptr<TfmDpzPrdLst> produkty(
        qobject_cast<TfmDpzPrdLst *>(AppIF->fmLista(IDX("MI_DPZPRD2"), -1, IDX("MI_NMRSRJ"), &mapy.back(), &host)));
    ASSERT_NE(produkty, nullptr);
    produkty->Refresh(0);
    ASSERT_EQ(produkty->tvMain->rowCount(), 2);
    const int zlecenia[] = {zlecenie(QStringLiteral("ZP-SPZ-U0"), 0), zlecenie(QStringLiteral("ZP-SPZ-U1"), 1),
                            zlecenie(QStringLiteral("ZP-SPZ-U2"), 2)};
    for (int s = 0; s <= 2; ++s) {
        auto l = ramka<TfmZprPz_Lst>(IDX("MI_ZPRPZ_"), nadZleceniem(zlecenia[s]), host);
        ASSERT_NE(l, nullptr);
        EXPECT_EQ(l->NormyDragOver(produkty->tvMain), s < 2) << "status " << s;
        EXPECT_FALSE(l->NormyDragOver(l->tvMain)) << "its own grid";
        l->BeforeDestroy();
    }
    auto l = ramka<TfmZprPz_Lst>(IDX("MI_ZPRPZ_"), nadZleceniem(zlecenia[1]), host);
    ASSERT_NE(l, nullptr);
    produkty->tvMain->selectRow(0);
    produkty->tvMain->selectRow(1);
    l->NormyDragDrop(produkty->tvMain, false);
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM ZLECENIE_PRODUKCYJNE_POZYCJE WHERE FK_ZPR = %1 AND FK_NSR IN "
                                    "(%2, %3)")
                         .arg(zlecenia[1])
                         .arg(nsr[0])
                         .arg(nsr[1])),
              2);
    EXPECT_EQ(l->tvMain->rowCount(), 2) << "a drop on the table reads the items again";
    EXPECT_EQ(produkty->tvMain->rowCount(), 0);
    l->BeforeDestroy();
    produkty->BeforeDestroy();
}


// The planning-2 order list of a group with its real lists: the products to plan on the left, the
// order's items, its material demand and its forecast as tabs; the forecast follows the focused order.
TEST_F(SpecyfikacjaZlecenia, PlanowanieDwaZTrzemaZakladkami)
{
    const int g = grupaPlanowania(QStringLiteral("GPR-SPZ-T"));
    const int prd = produktGrupy(QStringLiteral("PRD-SPZ-T"), g);
    doPlanowania(QStringLiteral("NSR-SPZ-T1"), prd);
    const int osiem = grupaPracownikow(QStringLiteral("GPC-SPZ-T"), {"8"});
    const int otc = operacjaGrupy(QStringLiteral("SPZ-T"), osiem);
    int zlecenia[2] = {};
    for (int i = 0; i < 2; ++i) {
        zlecenia[i] = zlecenie(QStringLiteral("ZP-SPZ-T%1").arg(i), 1);
        wykonaj(
            QStringLiteral("UPDATE ZLECENIE_PRODUKCYJNE SET FK_GPR = %1, DATA_WYSTAWIENIA = CURRENT_DATE WHERE ID = %2")
                .arg(g)
                .arg(zlecenia[i]));
        const int p = pozycja(numerSeryjny(QStringLiteral("NSR-SPZ-T%1").arg(i + 2)), QString::number(zlecenia[i]),
                              QStringLiteral("1"));
        etap(p, otc, QStringLiteral("ETAP-T%1").arg(i), i == 0 ? "8" : "24");
    }
    static std::deque<TAppMapa> mapy;
    mapy.push_back({{QStringLiteral("FK_GPR"), QString::number(g)}});
    host.resize(2400, 900);
    std::unique_ptr<TfmZpr2Lst> l(qobject_cast<TfmZpr2Lst *>(
        AppIF->ListFrames.Val(IDX("MI_ZPR2"))(IDX("MI_ZPR"), IDX("MI_ZPR"), &mapy.back(), &host)));
    ASSERT_NE(l, nullptr);
    l->BeforeShow();
    l->Refresh(0);
    host.show();
    QCoreApplication::processEvents();
    ASSERT_NE(qobject_cast<TfmDpzPrdLst *>(l->ListaProduktow.data()), nullptr);
    ASSERT_EQ(l->tvMain->rowCount(), 2);
    // The details panel opened as F8 opens it.
    if (!l->paDetails->isVisible())
        l->miPanelSzczegolow->trigger();
    const char *zrzuty[] = {"mfg_planowanie2_specyfikacja", "mfg_planowanie2_zapotrzebowanie",
                            "mfg_planowanie2_czasochlonnosc"};
    for (int i = 0; i < 3; ++i) {
        l->pcDetails->setCurrentIndex(i);
        QCoreApplication::processEvents();
        zrzut(&host, zrzuty[i]);
    }
    EXPECT_NE(dynamic_cast<TfmZprPz2_Lst *>(l->Zakladki->Lista(0)), nullptr);
    EXPECT_NE(dynamic_cast<TfmZptZpr2Lst *>(l->Zakladki->Lista(1)), nullptr);
    auto *czas = dynamic_cast<TfmZprPz_Lst *>(l->Zakladki->Lista(2));
    ASSERT_NE(czas, nullptr);
    EXPECT_TRUE(czas->Planowanie2());
    EXPECT_TRUE(czas->ZapytanieNorm().contains(QStringLiteral(" :ID ")));
    for (int r = 0; r < 2; ++r) {
        l->tvMain->setFocusedRow(r);
        QCoreApplication::processEvents();
        const int z = l->BiezaceId();
        const std::map<QString, QString> w = prognoza(*czas);
        ASSERT_EQ(w.size(), 1u) << "order " << z;
        EXPECT_EQ(w.begin()->second,
                  z == zlecenia[0] ? QStringLiteral("GPC-SPZ-T:8:8:1d 0h") : QStringLiteral("GPC-SPZ-T:8:24:3d 0h"));
    }
    host.hide();
}


// An item dragged out of the order's items tab onto the products list goes off the order (its quantity
// back in the serial number's unattached item) and the product is offered again; rows of the products
// list's own grid are refused.
TEST_F(SpecyfikacjaZlecenia, PozycjaPrzeciagnietaZPowrotemDoProduktow)
{
    const int g = grupaPlanowania(QStringLiteral("GPR-SPZ-B"));
    const int prd = produktGrupy(QStringLiteral("PRD-SPZ-B"), g);
    const int z = zlecenie(QStringLiteral("ZP-SPZ-B"), 1);
    wykonaj(QStringLiteral("UPDATE ZLECENIE_PRODUKCYJNE SET FK_GPR = %1, DATA_WYSTAWIENIA = CURRENT_DATE WHERE ID = %2")
                .arg(g)
                .arg(z));
    const int nsr = numerSeryjny(QStringLiteral("NSR-SPZ-B"));
    wykonaj(QStringLiteral("UPDATE NUMERY_SERYJNE SET FK_PRD = %1 WHERE ID = %2").arg(prd).arg(nsr));
    const int p = pozycja(nsr, QString::number(z), QStringLiteral("1"));
    static std::deque<TAppMapa> mapy;
    mapy.push_back({{QStringLiteral("FK_GPR"), QString::number(g)}});
    host.resize(2400, 900);
    std::unique_ptr<TfmZpr2Lst> l(qobject_cast<TfmZpr2Lst *>(
        AppIF->ListFrames.Val(IDX("MI_ZPR2"))(IDX("MI_ZPR"), IDX("MI_ZPR"), &mapy.back(), &host)));
    ASSERT_NE(l, nullptr);
    l->BeforeShow();
    l->Refresh(0);
    host.show();
    if (!l->paDetails->isVisible())
        l->miPanelSzczegolow->trigger();
    l->pcDetails->setCurrentIndex(0);
    QCoreApplication::processEvents();
    auto *produkty = qobject_cast<TfmDpzPrdLst *>(l->ListaProduktow.data());
    auto *pozycje = dynamic_cast<TfmZprPz2_Lst *>(l->Zakladki->Lista(0));
    ASSERT_NE(produkty, nullptr);
    ASSERT_NE(pozycje, nullptr);
    ASSERT_EQ(pozycje->tvMain->rowCount(), 1);
    pozycje->tvMain->setFocusedRow(0);
    ASSERT_EQ(pozycje->BiezaceId(), p);
    EXPECT_EQ(produkty->tvMain->rowCount(), 0);

    const QPoint punkt = produkty->tvMain->dropTarget()->rect().center();
    // Its own rows: refused.
    vyn::widgets::GridDragPayload wlasne(produkty->tvMain, produkty->tvMain->dragOwner(), QString());
    QDragEnterEvent wlasneWejscie(punkt, Qt::MoveAction, &wlasne, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(produkty->tvMain->dropTarget(), &wlasneWejscie);
    EXPECT_FALSE(wlasneWejscie.isAccepted());
    // The item from the tab.
    vyn::widgets::GridDragPayload dane(pozycje->tvMain, pozycje->tvMain->dragOwner(), QString::number(p));
    QDragEnterEvent wejscie(punkt, Qt::MoveAction, &dane, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(produkty->tvMain->dropTarget(), &wejscie);
    EXPECT_TRUE(wejscie.isAccepted());
    {
        // The item logic asks its own question.
        MessageRecorder pytanie{MessageRecorder::Expecting};
        pytanie.answer(vyn::rtl::MessageAnswer::Yes);
        QDropEvent upuszczenie(QPointF(punkt), Qt::MoveAction, &dane, Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(produkty->tvMain->dropTarget(), &upuszczenie);
        EXPECT_EQ(pytanie.lastText(), QStringLiteral("Czy na pewno usunąć wskazany rekord?"));
    }
    EXPECT_EQ(
        liczba(QStringLiteral("SELECT COUNT(*) FROM ZLECENIE_PRODUKCYJNE_POZYCJE WHERE FK_NSR = %1 AND FK_ZPR = %2")
                   .arg(nsr)
                   .arg(z)),
        0);
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM ZLECENIE_PRODUKCYJNE_POZYCJE WHERE FK_NSR = %1 AND FK_ZPR IS "
                                    "NULL")
                         .arg(nsr)),
              1);
    ASSERT_EQ(produkty->tvMain->rowCount(), 1);
    EXPECT_EQ(produkty->tvMain->value(0, QStringLiteral("tvMainID")).toInt(), nsr);
    host.hide();
}

}   // namespace
