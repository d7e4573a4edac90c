// SPDX-License-Identifier: GPL-3.0-or-later
// The warehouse receipts and issues lists opened through their frame creators: the dependent lists
// of their tabs made when a tab is first shown and following the current document, the receipts
// list's packaging button by the configuration, and a refused receipt of the collector's rows
// leaving nothing behind. With TARVO_SCREENSHOTS set, pictures of both lists and of the linked
// documents tab.

#include "PluralForms.h"
#include "MgzListyTestSupport.h"

#include "FbAttachment.h"
#include "FbTransaction.h"
#include "GridTableView.h"
#include "TestDatabase.h"
#include "uLogCommon.h"
#include "uvynDbControls2.h"
#include "uvynRefreshData.h"
#include "uvynZakladki.h"
#include "uxfmListaZalezna.h"
#include "ufmDewMgzDsLst.h"
#include "ufmDewMgzWdLst.h"
#include "ufmDpw2DkmLst.h"

#include <QCoreApplication>
#include <QTabWidget>
#include <QToolButton>

#include <functional>

using namespace mgz_test;

namespace listy_magazynowe_test {
// The cell as the grid paints it (in tst_listy_magazynowe.cpp).
QString namalowany(const TxfmListaBazowa &lista, int wiersz, const char *pole);
}   // namespace listy_magazynowe_test

namespace listy_zakladki_test {

class ZakladkiList : public Dokumenty
{
protected:
    static void SetUpTestSuite()
    {
        Dokumenty::SetUpTestSuite();
        loginIKontrahentNieokreslony();
        pierwszy = mgz_test::dokument("PZ", 1, "pierwszy");
        drugi = mgz_test::dokument("PZ", 1, "drugi");
        wydanie = mgz_test::dokument("WZ", 1, "wydanie");
        // The first receipt: an issue (kind 4) and a quantity correction (19); the second: the
        // sales issue made from it (kind 1, the link from the issue).
        const struct
        {
            int *id;
            const char *rodzaj;
            int zrodlo, powiazanie;
            bool odwrotne;
        } linki[] = {
            {&magazynowy, "WZ", pierwszy, 4, false},
            {&korekta, "RW", pierwszy, 19, false},
            {&sprzedaz, "WZ", drugi, 1, true},
            {&wydanieKorekta, "RW", wydanie, 19, false},
        };
        static int klucz = 91000;
        for (const auto &l : linki) {
            *l.id = mgz_test::dokument(l.rodzaj, 1, "powiązany");
            wykonaj(QStringLiteral("INSERT INTO DOKUMENTY_POWIAZANIA (ID, FK_DEW, FK_DEW_POWIAZANY, RODZAJ_POWIAZANIA) "
                                   "VALUES (%1, %2, %3, %4)")
                        .arg(++klucz)
                        .arg(l.odwrotne ? *l.id : l.zrodlo)
                        .arg(l.odwrotne ? l.zrodlo : *l.id)
                        .arg(l.powiazanie));
        }
    }
    void SetUp() override
    {
        host = std::make_unique<QWidget>();
        host->resize(1400, 900);
        prawa(QStringLiteral("UPR_MGZ_WDN;UPR_SPR_WDK;UPR_MGZ_DST;UPR_SPR_DKM_IMD;UPR_SPR_WSZ;UPR_MGZ_WSZ"));
        AppData->Magazyn()[QStringLiteral("ID")] = QStringLiteral("1");
    }
    void TearDown() override { host.reset(); }

    // The list window of the identifier opened by its frame creator with the document logic, in a
    // page of the main tabs' size, shown.
    template <class T>
    T *otworz(const char *okno, TAppMapa p = {})
    {
        p[QStringLiteral("FK_MGZ")] = QStringLiteral("1");
        auto *lista = qobject_cast<T *>(AppIF->fmLista(AppIF->IConst(QLatin1String(okno)), IDX("MI_DEW"),
                                                       AppIF->IConst(QLatin1String(okno)), &p, host.get()));
        if (lista) {
            lista->resize(host->size());
            host->show();
            QCoreApplication::processEvents();
        }
        return lista;
    }
    static QList<int> klucze(const TxfmListaBazowa *lista)
    {
        QList<int> w;
        for (int r = 0; lista && r < lista->tvMain->rowCount(); ++r)
            if (lista->tvMain->isDataRow(r))
                w << lista->tvMain->value(r, QStringLiteral("tvMainID")).toInt();
        return w;
    }
    static int indeks(const TfmDokumentyLst &lista, QWidget *strona)
    {
        return LogCommon::GetTabIndex(lista.pcDetails, strona);
    }
    static void pokaz(TfmDokumentyLst &lista, QWidget *strona)
    {
        lista.pcDetails->setCurrentWidget(strona);
        QCoreApplication::processEvents();
    }

    static inline int pierwszy = 0, drugi = 0, wydanie = 0;
    static inline int magazynowy = 0, korekta = 0, sprzedaz = 0, wydanieKorekta = 0;
    std::unique_ptr<QWidget> host;
};

// A list frame creator that notes its calls and makes nothing.
struct NotowanaRamka
{
    struct Wywolanie
    {
        int logika, sql;
        TAppMapa p;
        QWidget *rodzic;
    };
    explicit NotowanaRamka(int n)
        : zastepca(AppIF->ListFrames, n, [this](int logika, int sql, TAppMapa *p, QWidget *rodzic) -> TvynFrame * {
              wywolania.push_back({logika, sql, p ? *p : TAppMapa(), rodzic});
              return nullptr;
          })
    {}
    std::vector<Wywolanie> wywolania;
    Zastepca<decltype(AppIF->ListFrames), TListFrameCreator> zastepca;
};

// The linked documents tab of both lists: no list until the tab shows, then the documents linked to
// the current one, following the current document.
TEST_F(ZakladkiList, PowiazaneNaZakladcePierwszegoPokazania)
{
    Logika dokumenty(IDX("MI_DEW"), {});
    const struct
    {
        const char *okno;
        int pierwszyDokument, drugiDokument;
        QList<int> pierwszegoPowiazane, drugiegoPowiazane;
    } przypadki[] = {
        {"MI_DEWMGZDS", pierwszy, drugi, {magazynowy, korekta}, {sprzedaz}},
        {"MI_DEWMGZWD", wydanie, magazynowy, {wydanieKorekta}, {pierwszy}},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.okno);
        auto *lista = otworz<TfmDokumentyLst>(p.okno);
        ASSERT_NE(lista, nullptr);
        auto *strona = lista->findChild<QWidget *>(QStringLiteral("tsDokumentyPowiazania"));
        ASSERT_NE(strona, nullptr);
        ASSERT_TRUE(lista->Zakladki);
        const int i = indeks(*lista, strona);
        EXPECT_TRUE(lista->Zakladki->Listy[i].isNull());
        EXPECT_TRUE(strona->findChildren<TfmDpw2DkmLst *>().isEmpty());

        lista->Refresh(p.pierwszyDokument);
        ASSERT_EQ(lista->rdMain->xIdRekordu(), p.pierwszyDokument);
        pokaz(*lista, strona);
        auto *powiazane = qobject_cast<TfmDpw2DkmLst *>(lista->Zakladki->Listy[i].data());
        ASSERT_NE(powiazane, nullptr);
        EXPECT_TRUE(strona->isAncestorOf(powiazane));
        EXPECT_EQ(powiazane->Params->at(QStringLiteral("_@FK_FIELD")), QStringLiteral("FK_DEW_ZRODLOWY"));
        EXPECT_EQ(klucze(powiazane), p.pierwszegoPowiazane);
        ASSERT_FALSE(powiazane->tvMain->footerSummaries().empty());
        EXPECT_EQ(powiazane->tvMain->footerText(0),
                  vyn::rtl::agreeCountNoun(QStringLiteral("%1 pozycji").arg(p.pierwszegoPowiazane.size()),
                                           qint64(p.pierwszegoPowiazane.size())));

        // Another document: the tab's list follows; the same list, not a second one.
        lista->Refresh(p.drugiDokument);
        ASSERT_EQ(lista->rdMain->xIdRekordu(), p.drugiDokument);
        QCoreApplication::processEvents();
        EXPECT_EQ(lista->Zakladki->Listy[i].data(), powiazane);
        EXPECT_EQ(klucze(powiazane), p.drugiegoPowiazane);
        EXPECT_EQ(strona->findChildren<TfmDpw2DkmLst *>().size(), 1);
        host.reset();
        host = std::make_unique<QWidget>();
        host->resize(1400, 900);
    }
}

// The receipts list's other tabs: the lines' list first shown with the window, the batches' list
// asked of its creator only when its tab shows, with the page and the parameters of the tab.
TEST_F(ZakladkiList, PrzyjeciaSpecyfikacjaIPartie)
{
    Logika dokumenty(IDX("MI_DEW"), {});
    NotowanaRamka partie(IDX("MI_PRTDPZ"));
    auto *lista = otworz<TfmDewMgzDsLst>("MI_DEWMGZDS");
    ASSERT_NE(lista, nullptr);
    lista->Refresh(pierwszy);
    QCoreApplication::processEvents();
    EXPECT_TRUE(partie.wywolania.empty());

    TxfmListaZalezna *specyfikacja = lista->Zakladki->Lista(indeks(*lista, lista->tsSpecyfikacja));
    ASSERT_NE(specyfikacja, nullptr);
    EXPECT_TRUE(lista->tsSpecyfikacja->isAncestorOf(specyfikacja));
    for (const auto &[k, v] : std::map<QString, QString>{{"_@FK_FIELD", "FK_DEW"},
                                                         {"_@TITLE", " · SPECYFIKACJA DOKUMENTU · "},
                                                         {"EDYCJA_SPECYFIKACJI", "1"},
                                                         {"_@MULTISELECT", "1"}})
        EXPECT_EQ(specyfikacja->Params->at(k), v) << k.toStdString();

    pokaz(*lista, lista->tsPrt);
    ASSERT_EQ(partie.wywolania.size(), 1u);
    const NotowanaRamka::Wywolanie &w = partie.wywolania[0];
    EXPECT_EQ(w.logika, IDX("MI_PRT"));
    EXPECT_EQ(w.sql, IDX("MI_PDK"));
    EXPECT_EQ(w.rodzic, lista->tsPrt);
    for (const auto &[k, v] :
         std::map<QString, QString>{{"_@FK_FIELD", "DEW_ID"}, {"_@TITLE", " · PARTIE · "}, {"_@MULTISELECT", "1"}})
        EXPECT_EQ(w.p.at(k), v) << k.toStdString();
    // The issues list has no batches' tab.
    EXPECT_EQ(otworz<TfmDewMgzWdLst>("MI_DEWMGZWD")->findChild<QWidget *>(QStringLiteral("tsPrt")), nullptr);
}

// "Opakowania" of the receipts list: shown only with packaging on in the configuration and outside
// spare-parts mode.
TEST_F(ZakladkiList, PrzyjeciaOpakowaniaWedlugKonfiguracji)
{
    Logika dokumenty(IDX("MI_DEW"), {});
    const struct
    {
        int opakowania;
        bool czesci, widoczny;
    } przypadki[] = {{1, false, true}, {0, false, false}, {1, true, false}, {0, true, false}};
    for (const auto &p : przypadki) {
        SCOPED_TRACE(testing::Message() << p.opakowania << " " << p.czesci);
        wykonaj(QStringLiteral("UPDATE KONFIGURACJA SET OPAKOWANIA = %1").arg(p.opakowania));
        auto *lista =
            otworz<TfmDewMgzDsLst>("MI_DEWMGZDS", p.czesci ? TAppMapa{{"MAGAZYN_CZESCI_UR", "1"}} : TAppMapa{});
        ASSERT_NE(lista, nullptr);
        EXPECT_EQ(!lista->btPka->isHidden(), p.widoczny);
        EXPECT_EQ(lista->btPka->text(), QStringLiteral("Opakowania"));
    }
    wykonaj(QStringLiteral("UPDATE KONFIGURACJA SET OPAKOWANIA = 0"));
}

// The collector's receipt refused while another connection holds the document kind: its code
// back, no document, the rows still waiting, the list left as it was; the same rows go through
// once the kind is free.
TEST_F(ZakladkiList, OdmowionePrzyjecieKolektoraNicNieZostawia)
{
    bezTabeliZamowien(komunikaty);
    Logika zamowienia(IDX("MI_ZEW"), {11});
    Akcje akcje({"REFRESH_PRESENTATION_ENTITY", "TARVO_PREZENTACJA_KOLEKTOR_DOWOLNE_PRZYJECIA"});
    wykonaj(QStringLiteral("UPDATE OR INSERT INTO MAGAZYNY (ID, KOD, SYGNATURA, RODZAJ, OPIS, SYSTEMOWY, UZT_ID) "
                           "VALUES (961, 'M961', 'Q1', 0, 'Kolektor odmowy', 0, 0) MATCHING (ID)"));
    wykonaj(QStringLiteral("UPDATE OR INSERT INTO PRODUKTY (ID, KOD) VALUES (97101, 'KOL97101') MATCHING (ID)"));
    for (const int id : {96101, 96102})
        wykonaj(QStringLiteral("INSERT INTO DOKUMENTY_KOLEKTOR (ID, ILOSC, FK_MGZ, FK_PRD, FK_UZT, TYP_OPERACJI) "
                               "VALUES (%1, 3, 961, 97101, 1, 'DOWOLNE_PRZYJECIE')")
                    .arg(id));
    const auto stan = [] {
        return wartosc(QStringLiteral("SELECT (SELECT COUNT(*) FROM DOKUMENTY_EWIDENCJA WHERE FK_MGZ = 961) || '|' || "
                                      "(SELECT COUNT(*) FROM DOKUMENTY_POZYCJE P JOIN DOKUMENTY_EWIDENCJA E ON "
                                      "E.ID = P.FK_DEW WHERE E.FK_MGZ = 961) || '|' || (SELECT COUNT(*) FROM "
                                      "DOKUMENTY_KOLEKTOR WHERE FK_MGZ = 961 AND ILOSC_WYKORZYSTANA < ILOSC) "
                                      "FROM RDB$DATABASE"))
            .toString();
    };
    ASSERT_EQ(stan(), QStringLiteral("0|0|2"));
    AppData->Magazyn()[QStringLiteral("ID")] = QStringLiteral("961");
    auto *lista = otworz<TfmDewMgzDsLst>("MI_DEWMGZDS");
    AppData->Magazyn()[QStringLiteral("ID")] = QStringLiteral("1");
    ASSERT_NE(lista, nullptr);
    ASSERT_EQ(lista->Magazyny->GetId(), 961);
    TLog *dew = AppIF->Logs.Val(IDX("MI_DEW"));
    ASSERT_NE(dew, nullptr);
    {
        vyn::fb::FbAttachment inny = TestDatabase::instance().openAttachment();
        vyn::fb::FbTransaction tr(inny);
        inny.execute(tr, QStringLiteral("UPDATE DOKUMENTY SET KOD = KOD WHERE KOD = 'PW'"));
        TAppMapa p{{"FK_MGZ", "961"}};
        TAppMapa wynik;
        komunikaty.expect(kInnyUzytkownik);
        EXPECT_EQ(dew->Operacja(23, &p, nullptr, 0, &wynik), -110);
        EXPECT_EQ(stan(), QStringLiteral("0|0|2"));
        // Through the list's button: the same refusal, no document shown, the collector page refreshed.
        komunikaty.expect(kInnyUzytkownik);
        lista->sbKolektor->click();
        EXPECT_TRUE(klucze(lista).isEmpty());
        EXPECT_EQ(akcje["REFRESH_PRESENTATION_ENTITY"].uruchomienia.size(), 1u);
        EXPECT_EQ(stan(), QStringLiteral("0|0|2"));
        tr.rollback();
    }
    lista->sbKolektor->click();
    EXPECT_EQ(stan(), QStringLiteral("1|1|0"));
    EXPECT_EQ(klucze(lista).size(), 1);
}

// The state column as painted (new, draft, approved, in transit: a draft transfer receipt whose
// issue is approved) and the footer's count and sums in their formats, on a warehouse of its own.
TEST_F(ZakladkiList, PrzyjeciaStanyIStopka)
{
    Logika dokumenty(IDX("MI_DEW"), {});
    wykonaj(QStringLiteral("UPDATE OR INSERT INTO MAGAZYNY (ID, KOD, SYGNATURA, RODZAJ, OPIS, SYSTEMOWY, UZT_ID) "
                           "VALUES (962, 'M962', 'Q2', 0, 'Stany', 0, 0) MATCHING (ID)"));
    wykonaj(QStringLiteral("UPDATE OR INSERT INTO PRODUKTY (ID, KOD) VALUES (97102, 'STN97102') MATCHING (ID)"));
    const auto naglowek = [](int id, const char *rodzaj, int mgz, int status) {
        wykonaj(QStringLiteral("INSERT INTO DOKUMENTY_EWIDENCJA (ID, KOD, FK_DKM, FK_MGZ, FK_KNT, FK_WLT, "
                               "DATA_WYSTAWIENIA, DATA_EWIDENCJI, STATUS) SELECT %1, 'S/%1', ID, %2, 1, 1, "
                               "CURRENT_DATE, CURRENT_DATE, %3 FROM DOKUMENTY WHERE KOD = '%4'")
                    .arg(id)
                    .arg(mgz)
                    .arg(status)
                    .arg(QLatin1String(rodzaj)));
    };
    // A transfer issue (id + 100) of the status linked by kind 10, from the issue or from the
    // receipt; none when -1.
    const struct
    {
        int id, status;
        const char *stan;
        const char *cena;   // the purchase price of its one line of quantity 1, none when null
        int wydanie;
        bool odPrzyjecia;
    } przypadki[] = {
        {98001, 0, "Nowy", "1234.50", -1, false},      {98002, 1, "Brudnopis", "0.25", -1, false},
        {98003, 2, "Zatwierdzony", nullptr, 2, false}, {98004, 1, "W drodze", nullptr, 2, false},
        {98006, 1, "W drodze", nullptr, 2, true},      {98008, 1, "Brudnopis", nullptr, 1, false},
    };
    int link = 91900;
    for (const auto &p : przypadki) {
        naglowek(p.id, "PZ", 962, p.status);
        if (p.cena)
            wykonaj(QStringLiteral("INSERT INTO DOKUMENTY_POZYCJE (ID, FK_DEW, FK_PRD, FK_SVT, PRD_KOD, ILOSC, "
                                   "ILOSC_JM, CENA_WALUTA, CENA_ZAKUPU, LP) VALUES (NEXT VALUE FOR G_DPZ_ID, %1, "
                                   "97102, 1, 'STN97102', 1, 1, %2, %2, 1)")
                        .arg(p.id)
                        .arg(QLatin1String(p.cena)));
        if (p.wydanie < 0)
            continue;
        naglowek(p.id + 100, "WZ", 1, p.wydanie);
        wykonaj(QStringLiteral("INSERT INTO DOKUMENTY_POWIAZANIA (ID, FK_DEW, FK_DEW_POWIAZANY, RODZAJ_POWIAZANIA) "
                               "VALUES (%1, %2, %3, 10)")
                    .arg(++link)
                    .arg(p.odPrzyjecia ? p.id : p.id + 100)
                    .arg(p.odPrzyjecia ? p.id + 100 : p.id));
    }

    AppData->Magazyn()[QStringLiteral("ID")] = QStringLiteral("962");
    auto *lista = otworz<TfmDewMgzDsLst>("MI_DEWMGZDS");
    AppData->Magazyn()[QStringLiteral("ID")] = QStringLiteral("1");
    ASSERT_NE(lista, nullptr);
    ASSERT_EQ(klucze(lista).size(), 6);
    for (int r = 0; r < lista->tvMain->rowCount(); ++r) {
        const int id = lista->tvMain->value(r, QStringLiteral("tvMainID")).toInt();
        for (const auto &p : przypadki)
            if (p.id == id) {
                EXPECT_EQ(listy_magazynowe_test::namalowany(*lista, r, "STATUS_EXT"), QString::fromUtf8(p.stan)) << id;
            }
    }
    std::map<QString, QString> stopka;
    const auto &sumy = lista->tvMain->footerSummaries();
    for (std::size_t i = 0; i < sumy.size(); ++i)
        stopka[sumy[i].column] = lista->tvMain->footerText(int(i));
    EXPECT_EQ(stopka[QStringLiteral("tvMainKOD")], QStringLiteral("6 pozycji"));
    EXPECT_EQ(stopka[QStringLiteral("tvMainWARTOSC")], QStringLiteral("1\u00A0234,75")) << "grouped as the cells are";
    host->show();
    obraz(host.get(), "dewmgzds_stany");
}

// Pictures of the issues list with its tabs (normal and spare-parts mode), the receipts list in
// spare-parts mode and the linked documents tab with its descriptions.
TEST_F(ZakladkiList, Obrazy)
{
    Logika dokumenty(IDX("MI_DEW"), {});
    Akcje akcje({"TARVO_PREZENTACJA_KOLEKTOR_WYDANIA", "TARVO_PREZENTACJA_KOLEKTOR_DOWOLNE_PRZYJECIA"});
    const struct
    {
        const char *okno, *obraz, *zakladka;
        bool czesci;
        int dokument;
    } przypadki[] = {
        {"MI_DEWMGZWD", "dewmgzwd_normalna", "tsDokumentyPowiazania", false, wydanie},
        {"MI_DEWMGZWD", "dewmgzwd_czesci", "tsSpecyfikacja", true, wydanie},
        {"MI_DEWMGZDS", "dewmgzds_czesci", "tsSpecyfikacja", true, pierwszy},
        {"MI_DEWMGZDS", "dewmgzds_powiazane", "tsDokumentyPowiazania", false, pierwszy},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.obraz);
        auto *lista = otworz<TfmDokumentyLst>(p.okno, p.czesci ? TAppMapa{{"MAGAZYN_CZESCI_UR", "1"}} : TAppMapa{});
        ASSERT_NE(lista, nullptr);
        lista->Refresh(p.dokument);
        auto *strona = lista->findChild<QWidget *>(QLatin1String(p.zakladka));
        ASSERT_NE(strona, nullptr);
        pokaz(*lista, strona);
        EXPECT_EQ(lista->pcDetails->currentWidget(), strona);
        obraz(host.get(), p.obraz);
        host.reset();
        host = std::make_unique<QWidget>();
        host->resize(1400, 900);
    }
}

}   // namespace listy_zakladki_test
