// SPDX-License-Identifier: GPL-3.0-or-later
// The purchase list on the test program's database: its keys and fixed conditions, the kind of a
// new document, the grid filter of DOKUMENT_FILTER and the actions through a recorded document
// logic (operations 21 and 22) and a recorded named function.

#include "PrtTestSupport.h"

#include "FbQuery.h"
#include "FilterCriteria.h"
#include "GridTableView.h"
#include "ufmDewZkLst.h"
#include "uLogCommon.h"
#include "uvynParametry.h"
#include "uvynRefreshData.h"

#include <QAction>
#include <QTabWidget>
#include <QToolButton>
#include <memory>

#include <gtest/gtest.h>

// A named namespace: the program is built as one unit with the other tests.
namespace lista_zakupow_test {

using namespace whs_test;

// The document logic at MI_DEW: operations 21 and 22 and Dodaj noted, answering `wynik`.
struct LogDokumentu : TLog
{
    // Registers this object under the same index the base is built with, so a list opened with
    // MI_DEW as its logic index reaches the recorder instead of the program's own logic.
    LogDokumentu() : TLog(IDX("MI_DEW")), zastepca(AppIF->Logs, IDX("MI_DEW"), this)
    {
        // Both slots share one body. The slot number is captured by value, so each call records
        // which operation it came through, while `wynik` is read through `this` at call time, so a
        // test can change the answer between two clicks.
        for (const int slot : {21, 22})
            UstawOperacje(slot, [this, slot](TAppMapa *p, QWidget *, int id, TAppMapa *w) {
                // The parameters are copied because only a pointer arrives. A null map is stored
                // as an empty one, so an empty `p` does not tell the two apart; of the result map
                // only its presence is kept.
                wywolania.push_back({slot, id, p ? *p : TAppMapa(), w != nullptr});
                return wynik;
            });
    }
    int Dodaj(TAppMapa *, TAppMapa *w, QWidget *) override
    {
        dodane.push_back(w ? *w : TAppMapa());
        return 0;
    }
    struct Wywolanie
    {
        int slot;
        int id;
        TAppMapa p;
        bool zWynikiem;
    };
    int wynik = 0;
    std::vector<Wywolanie> wywolania;
    std::vector<TAppMapa> dodane;
    // Declared last on purpose: members are built in declaration order and destroyed in reverse,
    // so the recording vectors exist before the replacement starts and outlast it.
    Zastepca<decltype(AppIF->Logs), TLog *> zastepca;
};

// A purchase kind copied from FZ with the flags given; its key.
int rodzaj(const char *kod, int korekta, int automat)
{
    const int id = klucz("G_DKM_ID");
    // Group, kind and direction come from the FZ row, so the new kind differs from FZ only in its
    // key, names and two flags. Code and signature are both `kod`, which lets DOKUMENT_FILTER find
    // it by the same text.
    wykonaj(QStringLiteral("INSERT INTO DOKUMENTY (ID, KOD, SYGNATURA, NAZWA, GRUPA, RODZAJ, KIERUNEK, FK_DKM_DGR, "
                           "KOREKTA, TYLKO_AUTOMAT) SELECT %1, '%2', '%2', 'Zakup %2', GRUPA, RODZAJ, KIERUNEK, "
                           "FK_DKM_DGR, %3, %4 FROM DOKUMENTY WHERE KOD = 'FZ'")
                .arg(id)
                .arg(QLatin1String(kod))
                .arg(korekta)
                .arg(automat));
    return id;
}

class ListaZakupow : public ::testing::Test
{
protected:
    // Runs once for the suite, so both tests share these four documents and must leave them as
    // they are. A second run would also add K10KOR and K10AUT again.
    static void SetUpTestSuite()
    {
        aplikacja();
        zwykly = naglowek("FZ");
        // An approved purchase inserted as such.
        zatwierdzony = klucz("G_DEW_ID");
        // The bare ID in the SELECT is the key of the FZ row in DOKUMENTY and fills FK_DKM; the
        // document's own key is %1, used again in its code, e.g. 'K7/57' for key 57. The final 2
        // is the approved status.
        wykonaj(QStringLiteral("INSERT INTO DOKUMENTY_EWIDENCJA (ID, KOD, FK_DKM, FK_MGZ, FK_KNT, FK_WLT, "
                               "DATA_WYSTAWIENIA, DATA_EWIDENCJI, STATUS) SELECT %1, 'K7/%1', ID, 1, 1, 1, "
                               "CURRENT_DATE, CURRENT_DATE, 2 FROM DOKUMENTY WHERE KOD = 'FZ'")
                    .arg(zatwierdzony));
        // The kinds are made before the headers below, which are requested by these codes.
        rodzaj("K10KOR", 1, 0);
        rodzaj("K10AUT", 0, 1);
        korekta = naglowek("K10KOR");
        automat = naglowek("K10AUT");
    }
    void SetUp() override
    {
        host = std::make_unique<QWidget>();
        host->resize(1100, 480);
        prawa(QString());
    }

    // Made as the frame creator makes it (its registration row waits for the contractors' view).
    std::unique_ptr<TfmDewZkLst> otworz(TAppMapa parametry = {})
    {
        TvynMap<QString> mapa;
        mapa.Ins(QStringLiteral("_@SQL_INDEX"), QString::number(IDX("MI_DEWZK")));
        mapa.Ins(QStringLiteral("_@LOGIC_INDEX"), QString::number(IDX("MI_DEW")));
        for (const auto &[k, v] : parametry)
            mapa.Ins(k, v);
        auto lista = std::make_unique<TfmDewZkLst>(mapa, TvynMap<QObject *>(), host.get());
        lista->Inicjalizuj();
        lista->AfterCreate();
        lista->resize(host->size());
        lista->show();
        lista->BeforeShow();
        lista->OnShow();
        return lista;
    }
    // Keys in display order, as text. Rows of the grid that are not data rows are skipped, so an
    // empty result means no document is shown.
    static QStringList klucze(const TxfmListaBazowa &lista)
    {
        QStringList w;
        for (int r = 0; r < lista.tvMain->rowCount(); ++r)
            if (lista.tvMain->isDataRow(r))
                w << lista.tvMain->value(r, QStringLiteral("tvMainID")).toString();
        return w;
    }

    static inline int zwykly = 0, zatwierdzony = 0, korekta = 0, automat = 0;
    std::unique_ptr<QWidget> host;
    TAppMapa parametry_;
};

TEST_F(ListaZakupow, WarunkiIKlucze)
{
    LogDokumentu logika;
    const QString fz = QString::number(LogCommon::DokumentSystemowy(QStringLiteral("FZ")));
    const struct
    {
        TAppMapa parametry;
        QStringList sa;
        QStringList nie;
    } przypadki[] = {
        {{}, {"zwykly", "zatwierdzony", "korekta"}, {"automat"}},
        {{{"TYLKO_BRUDNOPIS", "1"}}, {"zwykly", "korekta"}, {"zatwierdzony", "automat"}},
        {{{"KOREKTA", "1"}}, {"korekta"}, {"zwykly", "zatwierdzony", "automat"}},
    };
    // The cases name documents by label because the keys are known only at run time; the label is
    // also what a failed check prints.
    const std::map<QString, int> dokumenty{
        {"zwykly", zwykly}, {"zatwierdzony", zatwierdzony}, {"korekta", korekta}, {"automat", automat}};
    // Checks use membership, not equality, so further documents in the database do no harm. With
    // TYLKO_BRUDNOPIS = 1, for instance, the status 2 document drops out while the plain one and
    // the correction stay.
    for (const auto &p : przypadki) {
        auto lista = otworz(p.parametry);
        ASSERT_NE(lista, nullptr);
        const QStringList k = klucze(*lista);
        for (const QString &s : p.sa)
            EXPECT_TRUE(k.contains(QString::number(dokumenty.at(s)))) << s.toStdString();
        for (const QString &s : p.nie)
            EXPECT_FALSE(k.contains(QString::number(dokumenty.at(s)))) << s.toStdString();
    }

    auto lista = otworz();
    EXPECT_EQ(lista->getTitle(), QStringLiteral(" · LISTA ZAKUPÓW · "));
    // None of these keys was passed to otworz(), so finding them shows that the list fills them in
    // itself.
    for (const auto &[klucz, wartosc] : std::map<QString, QString>{{"_@UR_INSERT", "UPR_MGZ_ZKP_DDW"},
                                                                   {"_@UR_UPDATE", "UPR_MGZ_ZKP_EDC"},
                                                                   {"_@UR_DELETE", "UPR_MGZ_ZKP_USW"},
                                                                   {"DKM_KIERUNEK", "1"},
                                                                   {"DKM_GRUPA", "1"},
                                                                   {"DKM_TYP", fz}})
        EXPECT_EQ(lista->Params->at(klucz), wartosc) << klucz.toStdString();
    // isHidden() rather than isVisible(): the host is not shown until further down, and a child of
    // an unshown parent is never visible.
    EXPECT_FALSE(lista->sbDoBrudnopisu->isHidden());
    EXPECT_TRUE(lista->sbFakturaZWieluPrzyjec->isHidden());
    EXPECT_EQ(lista->pcDetails->tabText(lista->pcDetails->indexOf(lista->tsDokumentyPowiazania)),
              QStringLiteral("Dokumenty powiązane"));
    host->show();
    zrzut(host.get(), "dewzklst.png");

    // A caller's keys stay; a new document is FZ unless the values name a kind.
    auto wlasna = otworz({{"_@UR_INSERT", "X"}, {"DKM_TYP", "999"}});
    EXPECT_EQ(wlasna->Params->at(QStringLiteral("_@UR_INSERT")), QStringLiteral("X"));
    EXPECT_EQ(wlasna->Params->at(QStringLiteral("DKM_TYP")), QStringLiteral("999"));
    TAppMapa w;
    TAppMapa pr;
    // The list was opened with DKM_TYP 999, yet the first record is expected with the key of FZ:
    // the caller's DKM_TYP does not decide the kind, only an FK_DKM in the values does.
    wlasna->DodajRekord(&w, &pr);
    TAppMapa zRodzajem{{"FK_DKM", "7"}};
    wlasna->DodajRekord(&zRodzajem, &pr);
    ASSERT_EQ(logika.dodane.size(), 2u);
    EXPECT_EQ(logika.dodane[0].at(QStringLiteral("FK_DKM")), fz);
    EXPECT_EQ(logika.dodane[1].at(QStringLiteral("FK_DKM")), QStringLiteral("7"));

    // DOKUMENT_FILTER filters the grid by the kind's signature.
    auto filtrowana = otworz({{"DOKUMENT_FILTER", "K10KOR"}});
    // Exact equality holds because the suite makes just one document of the K10KOR kind.
    EXPECT_EQ(klucze(*filtrowana), QStringList{QString::number(korekta)});
}

TEST_F(ListaZakupow, Akcje)
{
    LogDokumentu logika;
    std::vector<QString> wewnetrzne;
    IF->Funkcje.InsOvr(QStringLiteral("Dew_Dokument_Wewnetrzny"), [&](TvynParametry *p) {
        wewnetrzne.push_back(p->Val(QStringLiteral("DOKUMENTY_EWIDENCJA.ID")).toString());
        return QVariant(1);
    });
    // On an empty list nothing is called.
    {
        // The kinds made here have a KOREKTA of 0 or 1, so 7 matches nothing and the list opens
        // empty.
        auto pusta = otworz({{"KOREKTA", "7"}});
        ASSERT_NE(pusta, nullptr);
        ASSERT_TRUE(klucze(*pusta).isEmpty());
        pusta->miPrzyjecieClick();
        pusta->miDodaj_Do_Istniejacego_PrzyjeciaClick();
        pusta->miDokumentWewnetrznyClick();
        EXPECT_TRUE(logika.wywolania.empty());
        EXPECT_TRUE(wewnetrzne.empty());
    }
    auto lista = otworz();
    ASSERT_TRUE(lista->iqMain->locate(QStringLiteral("ID"), zwykly));
    logika.wynik = 1;
    lista->miPrzyjecieClick();
    lista->miDodaj_Do_Istniejacego_PrzyjeciaClick();
    // Located again so that the third action starts from this row wherever the first two left the
    // cursor.
    ASSERT_TRUE(lista->iqMain->locate(QStringLiteral("ID"), zwykly));
    lista->miDokumentWewnetrznyClick();
    // A different document from the current row, so the final BiezaceId() check can pass only if
    // the list moved.
    logika.wynik = zatwierdzony;
    lista->sbFakturaZWieluPrzyjecClick();
    // Three calls for four clicks: the internal document goes through the named function instead.
    ASSERT_EQ(logika.wywolania.size(), 3u);
    EXPECT_EQ(logika.wywolania[0].slot, 21);
    EXPECT_EQ(logika.wywolania[0].id, zwykly);
    EXPECT_TRUE(logika.wywolania[0].p.empty());
    EXPECT_EQ(logika.wywolania[1].p, (TAppMapa{{"DODAJ_DO_ISTNIEJACEGO_DOKUMENTU", "1"}}));
    EXPECT_EQ(logika.wywolania[2].slot, 22);
    // The invoice is not tied to the selected row: id is 0 although a row is current.
    EXPECT_EQ(logika.wywolania[2].id, 0);
    EXPECT_FALSE(logika.wywolania[2].zWynikiem);
    EXPECT_EQ(wewnetrzne, std::vector<QString>{QString::number(zwykly)});
    // "Faktura" refreshes the list onto the returned document.
    EXPECT_EQ(lista->BiezaceId(), zatwierdzony);
    // The registered lambda refers to the local `wewnetrzne`, so it must leave the shared function
    // table before that vector goes.
    IF->Funkcje.Del(QStringLiteral("Dew_Dokument_Wewnetrzny"));
}

}   // namespace lista_zakupow_test
