// SPDX-License-Identifier: GPL-3.0-or-later
// The serial items in stock on the test program's database: the rows and fixed conditions, the
// selectors of warehouse, document and kind, the issue through the document-line logic (recorded
// stand-ins for its operations 1 and 2 and the dialog DI_NSR2), the card, the history tab.

#include "PrtTestSupport.h"
#include "SortowanieListy.h"

#include "EditorTypes.h"
#include "GridTableView.h"
#include "MessageRecorder.h"
#include "ufmSmgPrdLst.h"
#include "uxfmListaZalezna.h"
#include "FbQuery.h"
#include "uLogCommon.h"
#include "uvynZakladki.h"
#include "uvynRefreshData.h"
#include "uvynView.h"

#include <QComboBox>
#include <QLabel>
#include <QMenu>
#include <QTabWidget>
#include <QToolButton>
#include <memory>

#include <gtest/gtest.h>

// A named namespace: the program is built as one unit with the other batch tests.
namespace smgprd_test {

using namespace whs_test;

QComboBox *combo(vyn::widgets::ComboBoxEdit *e)
{
    return qobject_cast<QComboBox *>(e->inputWidget());
}

QString pozycje(vyn::widgets::ComboBoxEdit *e)
{
    QStringList p;
    for (int i = 0; i < combo(e)->count(); ++i)
        p << combo(e)->itemText(i);
    return p.join(u' ');
}

// As the user picks the item.
void wybierz(vyn::widgets::ComboBoxEdit *e, int indeks)
{
    combo(e)->setCurrentIndex(indeks);
    Q_EMIT combo(e)->activated(indeks);
}

QString wybrana(vyn::widgets::ComboBoxEdit *e)
{
    return combo(e)->currentText();
}

QString wiersze(const TxfmListaBazowa &lista, const QString &kolumna = QStringLiteral("tvMainID"))
{
    QStringList w;
    for (int r = 0; r < lista.tvMain->rowCount(); ++r)
        if (lista.tvMain->isDataRow(r))
            w << lista.tvMain->value(r, kolumna).toString();
    return w.join(u' ');
}

// The row of the batch focused.
void ustaw(TfmSmgPrdLst &lista, int partia)
{
    for (int r = 0; r < lista.tvMain->rowCount(); ++r)
        if (lista.tvMain->value(r, QStringLiteral("tvMainID")).toInt() == partia)
            lista.tvMain->setFocusedRow(r);
}

// A final product.
int wyrob()
{
    const int prd = produkt();
    wykonaj(QStringLiteral("UPDATE PRODUKTY SET PRODUKT_KONCOWY = 1 WHERE ID = %1").arg(prd));
    return prd;
}

// An approved receipt of the product with the serial number (0: none); its batch.
int egzemplarz(int prd, int nsr, int mgz = 1)
{
    const int dew = naglowek("PZ", mgz);
    const int dpz = pozycja(dew, prd, QStringLiteral("1"));
    if (nsr > 0)
        wykonaj(QStringLiteral("UPDATE DOKUMENTY_POZYCJE SET FK_NSR = %1 WHERE ID = %2").arg(nsr).arg(dpz));
    zatwierdz(dew);
    return wartosc(QStringLiteral("SELECT ID FROM PARTIE WHERE FK_PRT_DPZ = %1").arg(dpz)).toInt();
}

int numerSeryjny(int prd)
{
    const int nsr = klucz("G_NSR_ID");
    wykonaj(QStringLiteral("INSERT INTO NUMERY_SERYJNE (ID, NUMER_SERYJNY, FK_PRD) VALUES (%1, 'K10-%1', %2)")
                .arg(nsr)
                .arg(prd));
    return nsr;
}

// An open issue document of the kind in the warehouse by the user; its key.
int otwarty(const char *rodzaj, int mgz, int uzytkownik = 1)
{
    const int dew = naglowek(rodzaj, mgz);
    wykonaj(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET UZT_ID = %1, KOD = 'K10/%2' WHERE ID = %2")
                .arg(uzytkownik)
                .arg(dew));
    return dew;
}

// The document-line logic at MI_DPZ: operations 1 and 2 noted with their parameters and key,
// answering `dokument`.
struct LogPozycji : TLog
{
    LogPozycji() : TLog(IDX("MI_DPZ")), zastepca(AppIF->Logs, IDX("MI_DPZ"), this)
    {
        for (const int slot : {1, 2})
            UstawOperacje(slot, [this, slot](TAppMapa *p, QWidget *, int id, TAppMapa *) {
                wywolania.push_back({slot, id, p ? *p : TAppMapa()});
                return dokument;
            });
    }
    struct Wywolanie
    {
        int slot;
        int id;
        TAppMapa p;
    };
    int dokument = 0;
    std::vector<Wywolanie> wywolania;
    Zastepca<decltype(AppIF->Logs), TLog *> zastepca;
};

// The production-order-line logic at MI_ZPRPZ: operation 7 (the card) noted.
struct LogLiniiZlecenia : TLog
{
    LogLiniiZlecenia() : TLog(IDX("MI_ZPRPZ")), zastepca(AppIF->Logs, IDX("MI_ZPRPZ"), this)
    {
        UstawOperacje(7, [this](TAppMapa *p, QWidget *, int id, TAppMapa *w) {
            karty.push_back({id, p ? *p : TAppMapa()});
            bezWyniku = w == nullptr;
            return 1;
        });
    }
    std::vector<std::pair<int, TAppMapa>> karty;
    bool bezWyniku = false;
    Zastepca<decltype(AppIF->Logs), TLog *> zastepca;
};

class Egzemplarze : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { aplikacja(); }
    void SetUp() override
    {
        host = std::make_unique<QWidget>();
        host->resize(1100, 480);
        prawa(QString());
        AppData->Magazyn()[QStringLiteral("ID")] = QStringLiteral("1");
        AppData->Uzytkownik()[QStringLiteral("AUTOMATYCZNE_TWORZENIE_DOK")] = QStringLiteral("0");
    }
    void TearDown() override { prawa(QString()); }

    // Over the list's own view unless another is named.
    std::unique_ptr<TfmSmgPrdLst> otworz(TAppMapa parametry, int widok = 0)
    {
        if (widok == 0)
            widok = IDX("MI_SMGPRD");
        parametry_ = std::move(parametry);
        std::unique_ptr<TfmSmgPrdLst> lista(
            qobject_cast<TfmSmgPrdLst *>(AppIF->fmLista(IDX("MI_SMGPRD"), -1, widok, &parametry_, host.get())));
        EXPECT_NE(lista, nullptr);
        return lista;
    }

    QString param(const TfmSmgPrdLst &lista, const char *klucz) const
    {
        return AppLog::vynValue(lista.Params, QLatin1String(klucz));
    }

    std::unique_ptr<QWidget> host;
    TAppMapa parametry_;
    MessageRecorder komunikaty{MessageRecorder::Expecting};
};

TEST_F(Egzemplarze, WierszeIWarunkiStale)
{
    const int prd = wyrob();
    const int inny = wyrob();
    const int a = egzemplarz(prd, numerSeryjny(prd));
    const int b = egzemplarz(prd, 0);
    const int c = egzemplarz(inny, 0);
    // Neither a batch issued whole nor one of a product that is not final is listed.
    const int pusty = wyrob();
    const int wydana = egzemplarz(pusty, 0);
    const int wz = naglowek("WZ");
    pozycja(wz, pusty, QStringLiteral("1"));
    zatwierdz(wz);
    egzemplarz(produkt(), 0);

    // Opened as the products window opens it: over the serial-number view.
    for (const int widok : {IDX("MI_SMGPRD"), IDX("MI_NMRSRJ")}) {
        auto lista = otworz({}, widok);
        ASSERT_NE(lista, nullptr);
        EXPECT_EQ(lista->getTitle(), QStringLiteral(" · LISTA PARTII W MAGAZYNIE · "));
        const QStringList ids = wiersze(*lista).split(u' ');
        for (const int jest : {a, b, c})
            EXPECT_TRUE(ids.contains(QString::number(jest))) << jest;
        EXPECT_FALSE(ids.contains(QString::number(wydana)));
        for (const QString &id : ids)
            EXPECT_EQ(tekst(QStringLiteral("SELECT P.PRODUKT_KONCOWY FROM PARTIE T JOIN PRODUKTY P ON P.ID = "
                                           "T.RD_FK_PRT_PRD WHERE T.ID = %1")
                                .arg(id)),
                      QStringLiteral("1"));
        EXPECT_EQ(param(*lista, "_@UR_INSERT"), QStringLiteral("UPR_MGZ_ASR_EDC"));
        EXPECT_EQ(param(*lista, "_@UR_DELETE"), QStringLiteral("UPR_MGZ_ASR_USW"));
        EXPECT_TRUE(lista->sbDodaj->isHidden());
        EXPECT_TRUE(lista->sbUsun->isHidden());
        EXPECT_EQ(lista->tvMain->footerSummaries().size(), 1u);
        EXPECT_EQ(lista->tvMain->footerSummaries()[0].format, QStringLiteral("# ##0 pozycji"));
    }

    // For one product: its rows only and the choosing title; the current row's parameters.
    auto lista = otworz({{QStringLiteral("FK_PRD"), QString::number(prd)}});
    ASSERT_NE(lista, nullptr);
    EXPECT_EQ(lista->getTitle(), QStringLiteral(" · WYBIERZ EGZEMPLARZ · "));
    EXPECT_EQ(wiersze(*lista), QStringLiteral("%1 %2").arg(a).arg(b));
    ustaw(*lista, a);
    EXPECT_EQ(lista->BiezaceId(), prd);
    EXPECT_EQ(param(*lista, "__FK_PRT"), QString::number(a));
    EXPECT_EQ(param(*lista, "__FK_NSR"),
              tekst(QStringLiteral("SELECT FK_NSR FROM DOKUMENTY_POZYCJE WHERE ID = (SELECT "
                                   "FK_PRT_DPZ FROM PARTIE WHERE ID = %1)")
                        .arg(a)));
    ustaw(*lista, b);
    EXPECT_EQ(lista->BiezaceId(), prd);
    EXPECT_EQ(param(*lista, "__FK_NSR"), QString::number(AppLog::System(QStringLiteral("NSR_ND"))));
    host->show();
    zrzut(host.get(), "smgprdlst.png");

    // The history tab follows the batch family of the current row.
    ASSERT_NE(lista->tsHistoria, nullptr);
    EXPECT_EQ(lista->pcDetails->tabText(lista->pcDetails->indexOf(lista->tsHistoria)), QStringLiteral("Historia"));
    ASSERT_NE(lista->Zakladki, nullptr);
    const int strona = LogCommon::GetTabIndex(lista->pcDetails, lista->tsHistoria);
    auto *historia = qobject_cast<TxfmListaBazowa *>(lista->Zakladki->Lista(strona));
    ASSERT_NE(historia, nullptr);
    EXPECT_EQ(historia->Params->at(QStringLiteral("_@FK_FIELD")), QStringLiteral("PRT_ID_ZRODLO"));
    ASSERT_TRUE(lista->iqMain->locate(QStringLiteral("ID"), a));
    lista->Zakladki->Odswiez(strona);
    EXPECT_EQ(wiersze(*historia, QStringLiteral("tvMainDEW_KOD")),
              QStringLiteral("K7/%1").arg(tekst(
                  QStringLiteral(
                      "SELECT FK_DEW FROM DOKUMENTY_POZYCJE WHERE ID = (SELECT FK_PRT_DPZ FROM PARTIE WHERE ID = %1)")
                      .arg(a))));
    EXPECT_EQ(komunikaty.count(), 0) << komunikaty.texts().join(u'\n').toStdString();
}

// A refresh keeps the focused batch: the current key the list answers is the product's, which can
// be another batch's key.
TEST_F(Egzemplarze, OdswiezenieZachowujeWiersz)
{
    wykonaj(QStringLiteral("ALTER SEQUENCE G_PRD_ID RESTART WITH 700000"));
    const int prd = wyrob();
    wykonaj(QStringLiteral("ALTER SEQUENCE G_PRT_ID RESTART WITH %1").arg(prd - 1));
    const int a = egzemplarz(prd, 0);
    const int b = egzemplarz(prd, 0);
    ASSERT_EQ(a, prd);
    auto lista = otworz({{QStringLiteral("FK_PRD"), QString::number(prd)}});
    ASSERT_NE(lista, nullptr);
    ustaw(*lista, b);
    lista->Refresh(0);
    EXPECT_EQ(lista->tvMain->value(lista->tvMain->focusedRow(), QStringLiteral("tvMainID")).toInt(), b);
}

TEST_F(Egzemplarze, BezWydawania)
{
    const int prd = wyrob();
    egzemplarz(prd, 0);
    otwarty("WZ", 1);
    auto lista = otworz({{QStringLiteral("WYDAJ"), QStringLiteral("0")}});
    ASSERT_NE(lista, nullptr);
    for (QWidget *k :
         std::initializer_list<QWidget *>{lista->sbWydaj, lista->laFk_Dew, lista->cbFk_Dew, lista->laTypDokumentu,
                                          lista->cbTypDokumentu, lista->sbAutowydanie})
        EXPECT_TRUE(k->isHidden()) << k->objectName().toStdString();
    EXPECT_EQ(combo(lista->cbFk_Dew)->count(), 0);
    EXPECT_FALSE(lista->laFk_Mgz->isHidden());
}

TEST_F(Egzemplarze, MagazynIDokumentyDoWydania)
{
    const int drugi = magazyn(QStringLiteral("K10-M"), QStringLiteral("K10"));
    const int moj = otwarty("WZ", drugi);
    const int nowszy = otwarty("RW", drugi);
    otwarty("WZ", drugi, 2);                         // another user's
    const int pierwszy = otwarty("WZ", 1);           // another warehouse
    otwarty("PZ", drugi);                            // a receipt
    const int zatwierdzony = otwarty("WZ", drugi);   // approved
    zatwierdz(zatwierdzony);
    const int korekta = otwarty("WZ", drugi);
    wykonaj(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET KOREKTA = 1 WHERE ID = %1").arg(korekta));

    // The caller's warehouse, fixed; the newest open issue document of the user there selected.
    auto lista = otworz({{QStringLiteral("FK_MGZ"), QString::number(drugi)}});
    ASSERT_NE(lista, nullptr);
    EXPECT_EQ(lista->Magazyn(), drugi);
    EXPECT_FALSE(lista->cbFk_Mgz->isEnabled());
    EXPECT_EQ(pozycje(lista->cbFk_Dew), QStringLiteral("NOWY DOKUMENT K10/%1 K10/%2").arg(nowszy).arg(moj));
    EXPECT_EQ(lista->Dokument(), nowszy);
    EXPECT_FALSE(lista->cbTypDokumentu->isEnabled());
    wybierz(lista->cbFk_Dew, 0);
    EXPECT_EQ(lista->Dokument(), 0);
    EXPECT_TRUE(lista->cbTypDokumentu->isEnabled());

    // Without a caller's warehouse: the user's current one, changeable only with the right.
    auto wlasna = otworz({});
    EXPECT_EQ(wlasna->Magazyn(), 1);
    EXPECT_FALSE(wlasna->cbFk_Mgz->isEnabled());
    EXPECT_TRUE(pozycje(wlasna->cbFk_Dew).contains(QStringLiteral("K10/%1").arg(pierwszy)));
    EXPECT_FALSE(pozycje(wlasna->cbFk_Dew).contains(QStringLiteral("K10/%1").arg(moj)));
    prawa(QStringLiteral("UPR_MGZ_WSZ"));
    auto wszystkie = otworz({});
    EXPECT_TRUE(wszystkie->cbFk_Mgz->isEnabled());
}

TEST_F(Egzemplarze, RodzajeDokumentowWedlugPraw)
{
    const struct
    {
        const char *prawa;
        const char *rodzaje;
    } przypadki[] = {
        {"", "MM- RW WKA WZ"},
        {"UPR_SPR_WDK", "FA FE MM- PA RW WDT WKA WZ"},   // no kind only its operations make
        {"UPR_SPR_WSZ", "MM- RW WKA WZ"},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.prawa);
        prawa(QLatin1String(p.prawa));
        auto lista = otworz({});
        ASSERT_NE(lista, nullptr);
        EXPECT_EQ(pozycje(lista->cbTypDokumentu), QLatin1String(p.rodzaje));
    }
    // A kind that moves no stock value only with UPR_SPR_WSZ.
    wykonaj(QStringLiteral("UPDATE DOKUMENTY SET NIEOBROTOWY = 1 WHERE KOD = 'WKA'"));
    prawa(QString());
    EXPECT_EQ(pozycje(otworz({})->cbTypDokumentu), QStringLiteral("MM- RW WZ"));
    prawa(QStringLiteral("UPR_SPR_WSZ"));
    EXPECT_EQ(pozycje(otworz({})->cbTypDokumentu), QStringLiteral("MM- RW WKA WZ"));
    wykonaj(QStringLiteral("UPDATE DOKUMENTY SET NIEOBROTOWY = 0 WHERE KOD = 'WKA'"));
}

TEST_F(Egzemplarze, Wydanie)
{
    const int drugi = magazyn(QStringLiteral("K10-W"), QStringLiteral("K10W"));
    const int prd = wyrob();
    const int nsr = numerSeryjny(prd);
    const int z = egzemplarz(prd, nsr, drugi);
    const int bez = egzemplarz(prd, 0, drugi);
    LogPozycji pozycje;
    auto lista = otworz({{QStringLiteral("FK_MGZ"), QString::number(drugi)}});
    ASSERT_NE(lista, nullptr);
    wybierz(lista->cbTypDokumentu, combo(lista->cbTypDokumentu)->findText(QStringLiteral("WZ")));
    const QString wz = QString::number(lista->RodzajDokumentu());
    const QString bezNumeru = QString::number(AppLog::System(QStringLiteral("NSR_ND")));

    // Released toggle: the returned document becomes the selected one.
    pozycje.dokument = otwarty("WZ", drugi);
    ustaw(*lista, bez);
    lista->sbWydajClick();
    ASSERT_EQ(pozycje.wywolania.size(), 1u);
    EXPECT_EQ(pozycje.wywolania[0].slot, 1);
    EXPECT_EQ(pozycje.wywolania[0].id, prd);
    EXPECT_EQ(pozycje.wywolania[0].p,
              (TAppMapa{{"FK_DEW", "0"},
                        {"FK_NSR", bezNumeru},
                        {"FK_ZPRPZ", ""},
                        {"FK_PRT", QString::number(bez)},
                        {"FK_DKM", wz},
                        {"FK_MGZ", QString::number(drugi)}}));
    EXPECT_EQ(lista->Dokument(), pozycje.dokument);

    // Pressed toggle: the selection stays; the serial number and the flag go with the call.
    lista->sbAutowydanie->click();
    EXPECT_EQ(lista->Dokument(), 0);
    EXPECT_FALSE(lista->cbFk_Dew->isEnabled());
    pozycje.dokument = otwarty("WZ", drugi);
    ustaw(*lista, z);
    lista->sbWydajClick();
    ASSERT_EQ(pozycje.wywolania.size(), 2u);
    EXPECT_EQ(pozycje.wywolania[1].p[QStringLiteral("FK_NSR")], QString::number(nsr));
    EXPECT_EQ(pozycje.wywolania[1].p[QStringLiteral("AUTOMATYCZNE_WYDANIE")], QStringLiteral("1"));
    EXPECT_EQ(pozycje.wywolania[1].p[QStringLiteral("FK_DEW")], QStringLiteral("0"));
    EXPECT_EQ(lista->Dokument(), 0);

    // The reader menu: item 2 only while the toggle is pressed.
    lista->pmWydajPopup();
    EXPECT_TRUE(lista->Wydajzapomoc2->isVisible());
    lista->sbAutowydanie->click();
    EXPECT_TRUE(lista->cbFk_Dew->isEnabled());
    lista->pmWydajPopup();
    EXPECT_FALSE(lista->Wydajzapomoc2->isVisible());

    // Reader item 1: operation 2 with key 0, the returned document selected.
    pozycje.dokument = otwarty("WZ", drugi);
    lista->Wydajzapomoc1Click(1);
    ASSERT_EQ(pozycje.wywolania.size(), 3u);
    EXPECT_EQ(pozycje.wywolania[2].slot, 2);
    EXPECT_EQ(pozycje.wywolania[2].id, 0);
    EXPECT_EQ(pozycje.wywolania[2].p.count(QStringLiteral("FK_ZPRPZ")), 1u);
    EXPECT_EQ(pozycje.wywolania[2].p.count(QStringLiteral("FK_PRT")), 0u);
    EXPECT_EQ(lista->Dokument(), pozycje.dokument);

    // Reader item 2: the serial-number dialog, then "NOWY DOKUMENT".
    std::vector<TAppMapa> dialogi;
    Zastepca<decltype(AppIF->Dialogs), TDialogOpener> dialog(AppIF->Dialogs, IDX("DI_NSR2"),
                                                             [&](TAppMapa *w, TAppMapa *p, QWidget *) {
                                                                 EXPECT_TRUE(w->empty());
                                                                 dialogi.push_back(*p);
                                                                 return 1;
                                                             });
    lista->Wydajzapomoc1Click(2);
    ASSERT_EQ(dialogi.size(), 1u);
    EXPECT_EQ(dialogi[0][QStringLiteral("FK_DEW")], QString::number(pozycje.dokument));
    EXPECT_EQ(dialogi[0][QStringLiteral("FK_MGZ")], QString::number(drugi));
    EXPECT_EQ(pozycje.wywolania.size(), 3u);
    EXPECT_EQ(wybrana(lista->cbFk_Dew), QStringLiteral("NOWY DOKUMENT"));

    // A result of 0 changes nothing.
    pozycje.dokument = 0;
    wybierz(lista->cbFk_Dew, 1);
    const int przed = lista->Dokument();
    lista->sbWydajClick();
    EXPECT_EQ(lista->Dokument(), przed);

    // An empty list issues nothing.
    const size_t wywolan = pozycje.wywolania.size();
    auto pusta = otworz({{QStringLiteral("FK_PRD"), QString::number(wyrob())}});
    EXPECT_EQ(pusta->BiezaceId(), 0);
    pusta->sbWydajClick();
    pusta->Wydajzapomoc1Click(1);
    EXPECT_EQ(pozycje.wywolania.size(), wywolan);
}

TEST_F(Egzemplarze, KartaProduktu)
{
    const int prd = wyrob();
    const int nsr = numerSeryjny(prd);
    const int z = egzemplarz(prd, nsr);
    const int bez = egzemplarz(prd, 0);
    LogLiniiZlecenia zlecenia;
    auto lista = otworz({{QStringLiteral("FK_PRD"), QString::number(prd)}});
    ASSERT_NE(lista, nullptr);
    EXPECT_EQ(lista->dbKartaProduktu->toolTip(), QStringLiteral("Karta produktu [F12]"));
    EXPECT_EQ(lista->miKartaProduktu->shortcut(), QKeySequence(Qt::Key_F12));
    ustaw(*lista, bez);
    lista->dbKartaProduktuClick();
    EXPECT_TRUE(zlecenia.karty.empty());
    ustaw(*lista, z);
    lista->miKartaProduktuClick();
    ASSERT_EQ(zlecenia.karty.size(), 1u);
    EXPECT_EQ(zlecenia.karty[0].first, nsr);
    EXPECT_EQ(zlecenia.karty[0].second[QStringLiteral("FK_NSR")], QString::number(nsr));
    EXPECT_EQ(zlecenia.karty[0].second.count(QStringLiteral("FK_ZPRPZ")), 1u);
    EXPECT_TRUE(zlecenia.bezWyniku);
}

// Sorted by batch number with rows left to read, the server orders the list's own view by the
// stored upper-case number and the key (the batch's indexes give the first block) in the order the
// grid gives over every row: Polish letters, letter case ignored, NULLs first ascending, ties by
// the key in the sort's direction.
TEST_F(Egzemplarze, SortowaniePoNumerzePartiiNaSerwerzeJakWKliencie)
{
    const char *const numery[] = {"Żaba", "łódź", "Łódź", nullptr, "Ćma", "cma", "ala", "Ala", nullptr};
    constexpr int n = int(std::size(numery));
    const int prd = wyrob();
    QStringList partie;
    for (int i = 0; i < n; ++i)
        partie << QString::number(egzemplarz(prd, 0));
    // Numbered against key order, so that the table's own order breaks no tie.
    for (int i = 0; i < n; ++i)
        wykonaj(QStringLiteral("UPDATE PARTIE SET NUMER_PARTII = %1 WHERE ID = %2")
                    .arg(numery[i] ? u'\'' + QString::fromUtf8(numery[i]) + u'\'' : QStringLiteral("NULL"),
                         partie[n - 1 - i]));
    const auto kolejnosc = [](const TfmSmgPrdLst &l) {
        QStringList k;
        for (int r = 0; r < l.tvMain->rowCount(); ++r)
            k << l.tvMain->value(r, QStringLiteral("tvMainNUMER_PARTII")).toString() + u'/'
                    + l.tvMain->value(r, QStringLiteral("tvMainID")).toString();
        return k;
    };
    const struct
    {
        Qt::SortOrder kierunek;
        const char *porzadek;
        QStringList nasze;   // the test's batches by the number's place in `numery`
    } przypadki[] = {
        {Qt::AscendingOrder, "RD_NUMER_PARTII_SORT, ID", {"8", "3", "7", "6", "5", "4", "2", "1", "0"}},
        {Qt::DescendingOrder, "RD_NUMER_PARTII_SORT DESC, ID DESC", {"0", "1", "2", "4", "5", "6", "7", "3", "8"}},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.porzadek);
        auto klient = otworz({});
        auto serwer = otworz({});
        ASSERT_TRUE(klient && serwer);
        EXPECT_EQ(serwer->getView()->getName(), QStringLiteral("V_SMG_PARTIE"));
        QStringList nasze;
        for (const QString &w : SortujKlientaISerwer<TfmSmgPrdLst>(*klient, *serwer, QStringLiteral("NUMER_PARTII"),
                                                                   p.kierunek, QLatin1String(p.porzadek), kolejnosc)) {
            const int indeks = partie.indexOf(w.section(u'/', -1));
            if (indeks >= 0)
                nasze << QString::number(n - 1 - indeks);
        }
        EXPECT_EQ(nasze, p.nasze);
        if (p.kierunek == Qt::DescendingOrder) {
            klient->hide();
            host->show();
            zrzut(host.get(), "smgprdlst_numer_malejaco.png");
        }
    }
    EXPECT_EQ(komunikaty.count(), 0) << komunikaty.texts().join(u'\n').toStdString();
}

}   // namespace smgprd_test
