// SPDX-License-Identifier: GPL-3.0-or-later
// The order item's documents tab as the item list embeds it: the item's own documents with their states
// in words, no add, clone or delete, and "Drukuj" handing the focused document to the document logic's
// print with the dialog and only printouts (the opener's group and direction, else 0 and none).

#include "MfgTestSupport.h"

#include "AppIFZastepca.h"
#include "GridTableView.h"
#include "MessageRecorder.h"
#include "RepositoryDelegate.h"
#include "ZatwierdzonySql.h"
#include "uDocSloty.h"
#include "uLog.h"
#include "ufmDewZprpzLst.h"

#include <QAbstractItemView>
#include <QToolButton>
#include <memory>
#include <vector>
#include <gtest/gtest.h>

namespace {

using namespace mfg_test;

// The document logic's print, recorded: the request and the document of each call.
struct WydrukDokumentu : TLog
{
    // The base takes the same identifier under which the tests put this object into AppIF->Logs.
    // The object only collects calls and never clears them, so a test that counts prints empties
    // the vector before each click.
    WydrukDokumentu() : TLog(IDX("MI_DEW"))
    {
        UstawPrawa(BezPrawa);
        // The request is copied at the call, because the caller's map may be gone when the test
        // compares it. A null map is recorded as an empty one, so the comparison needs no null
        // check.
        UstawOperacje(sloty::dew::kDrukujDokument, [this](TAppMapa *params, QWidget *, int id, TAppMapa *) {
            wywolania.push_back({params ? *params : TAppMapa(), id});
            return 1;
        });
    }
    // One pair for each print, in call order: the request as it stood at the call, then the
    // document's key.
    std::vector<std::pair<TAppMapa, int>> wywolania;
};

// The generator hands out a new key at each call, so documents, items and link rows of separate
// cases stay apart in the one database.
int kluczDokumentu(const char *generator)
{
    return liczba(QStringLiteral("SELECT NEXT VALUE FOR %1 FROM RDB$DATABASE").arg(QLatin1String(generator)));
}

// A document of the kind in warehouse 1 at the state, tied to the item as its issue or its receipt.
int dokumentPozycji(int pozycja, const char *rodzaj, int status, bool przychod)
{
    // The key is also part of the code, so key 57 gives DZP/57 and the tests can derive the
    // expected text from the returned key. The kind's own key comes from the SELECT, so a kind
    // that DOKUMENTY does not hold inserts no row at all.
    const int dew = kluczDokumentu("G_DEW_ID");
    wykonaj(QStringLiteral("INSERT INTO DOKUMENTY_EWIDENCJA (ID, KOD, FK_DKM, FK_MGZ, FK_KNT, FK_WLT, "
                           "DATA_WYSTAWIENIA) SELECT %1, 'DZP/%1', ID, 1, 1, 1, '2026-03-02' FROM DOKUMENTY WHERE "
                           "KOD = '%2'")
                .arg(dew)
                .arg(QLatin1String(rodzaj)));
    // Status 0 is what the plain insert leaves, shown as "Nowy"; only higher states need the extra
    // statement.
    if (status > 0)
        wykonaj(vyn::test::StatusBezKsiegowania(QString::number(dew), status));
    // The first placeholder is the column name, so one statement serves both directions: a receipt
    // fills FK_DEW_PRZYCHOD, an issue FK_DEW_ROZCHOD, and the other column is not set.
    wykonaj(QStringLiteral("INSERT INTO DOKUMENTY_PRODUKCJA (ID, FK_ZPRPZ, %1) VALUES (%2, %3, %4)")
                .arg(przychod ? QStringLiteral("FK_DEW_PRZYCHOD") : QStringLiteral("FK_DEW_ROZCHOD"))
                .arg(kluczDokumentu("G_DPR_ID"))
                .arg(pozycja)
                .arg(dew));
    return dew;
}

// Makes a new order with a single new item at each call and returns the item's key. The order is
// inserted first because the item refers to it.
int pozycjaZlecenia()
{
    const int zpr = kluczDokumentu("G_ZPR_ID");
    wykonaj(QStringLiteral("INSERT INTO ZLECENIE_PRODUKCYJNE (ID, FK_MGZ, FK_DKM, FK_GPR, KOD) VALUES (%1, 1, 1, 1, "
                           "'ZP-DZP/%1')")
                .arg(zpr));
    const int p = kluczDokumentu("G_ZPRPZ_ID");
    wykonaj(QStringLiteral("INSERT INTO ZLECENIE_PRODUKCYJNE_POZYCJE (ID, FK_ZPR, NUMER_PARTII) VALUES (%1, %2, 'DZP')")
                .arg(p)
                .arg(zpr));
    return p;
}

// Opens the tab through the opener registered in AppIF->ListFrames, not by its constructor, so the
// registration is tested too. The result is null when the opener returns a frame of another class,
// hence the callers' ASSERT_NE.
std::unique_ptr<TfmDewZprpzLst> dokumenty(int pozycja, TAppMapa dodatkowe, QWidget &host)
{
    const int n = IDX("MI_DEWZPRPZ");
    // These two entries bind the list to the item: the field to filter on and the item's key as
    // its value.
    TAppMapa parametry{{QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_D2Z_ZPRPZ")},
                       {QStringLiteral("_@FK_VALUE"), QString::number(pozycja)}};
    parametry.insert(dodatkowe.begin(), dodatkowe.end());
    std::unique_ptr<TfmDewZprpzLst> lista(
        qobject_cast<TfmDewZprpzLst *>(AppIF->ListFrames.Val(n)(IDX("MI_DEW"), n, &parametry, &host)));
    if (lista)
        lista->Refresh(0);
    return lista;
}

// "DEW_KOD|state as shown" of every row, sorted.
QStringList wiersze(const TfmDewZprpzLst &lista)
{
    // The grid holds the state as a value and the column's delegate turns it into words, so the
    // text is asked from the delegate. Without a delegate of the expected class the state reads
    // "?" and the comparison fails.
    auto *tabela = lista.tvMain->findChild<QAbstractItemView *>();
    const int k = lista.ZnajdzKolumne(QStringLiteral("DEW_STATUS"));
    auto *delegat =
        tabela ? qobject_cast<vyn::widgets::RepositoryDelegate *>(tabela->itemDelegateForColumn(k)) : nullptr;
    QStringList w;
    for (int r = 0; r < lista.tvMain->rowCount(); ++r)
        w << lista.tvMain->value(r, QStringLiteral("tvMainDEW_KOD")).toString() + u'|'
                + (delegat ? delegat->displayText(lista.tvMain->value(r, k), QLocale()) : QStringLiteral("?"));
    // Sorting makes the result independent of the order in which the list shows its rows.
    w.sort();
    return w;
}

TEST(DokumentyPozycji, DokumentyPozycjiIIchStany)
{
    aplikacja();
    const int pozycja = pozycjaZlecenia();
    const int nowy = dokumentPozycji(pozycja, "RW", 0, false);
    const int brudnopis = dokumentPozycji(pozycja, "RW", 1, false);
    const int zatwierdzony = dokumentPozycji(pozycja, "PW", 2, true);
    // This row would turn up among the three expected ones if the list ignored the item's key.
    dokumentPozycji(pozycjaZlecenia(), "RW", 0, false);   // another item's
    // The document logic is another plug-in's.
    WydrukDokumentu druk;
    Zastepca<decltype(AppIF->Logs), TLog *> zastepca(AppIF->Logs, IDX("MI_DEW"), &druk);
    MessageRecorder komunikaty{MessageRecorder::Expecting};
    QWidget host;
    host.resize(900, 400);
    auto lista = dokumenty(pozycja, {}, host);
    ASSERT_NE(lista, nullptr);
    EXPECT_EQ(lista->getTitle(), QStringLiteral(" DOKUMENTY"));
    EXPECT_EQ(wiersze(*lista),
              (QStringList{QStringLiteral("DZP/%1|Nowy").arg(nowy), QStringLiteral("DZP/%1|Brudnopis").arg(brudnopis),
                           QStringLiteral("DZP/%1|Zatwierdzony").arg(zatwierdzony)}));
    // ID is expected to exist though hidden: the print loop below finds its rows by that column.
    const std::pair<const char *, bool> kolumny[] = {{"ID", false},
                                                     {"DEW_KOD", true},
                                                     {"DEW_STATUS", true},
                                                     {"DEW_DATA_WYSTAWIENIA", true},
                                                     {"DEW_DATA_EWEDENCJI", true},
                                                     {"MGZ_KOD", true},
                                                     {"PRC_KOD", true}};
    for (const auto &k : kolumny) {
        const int c = lista->ZnajdzKolumne(QLatin1String(k.first));
        ASSERT_GE(c, 0) << k.first;
        EXPECT_EQ(lista->tvMain->isColumnVisible(c), k.second) << k.first;
    }
    for (QToolButton *b : {lista->sbDodaj, lista->sbKlonuj, lista->sbUsun})
        EXPECT_TRUE(b->isHidden()) << b->objectName().toStdString();
    for (QToolButton *b : {lista->sbEdytuj, lista->sbDrukuj})
        EXPECT_FALSE(b->isHidden()) << b->objectName().toStdString();
    // The focused document is printed, whichever row the query's cursor stands on.
    for (const int dew : {nowy, brudnopis, zatwierdzony}) {
        // Each click is counted from zero; without this the second document would already find two
        // calls.
        druk.wywolania.clear();
        for (int r = 0; r < lista->tvMain->rowCount(); ++r)
            if (lista->tvMain->value(r, QStringLiteral("tvMainID")).toInt() == dew)
                lista->tvMain->setFocusedRow(r);
        lista->sbDrukuj->click();
        ASSERT_EQ(druk.wywolania.size(), 1u);
        EXPECT_EQ(druk.wywolania[0].second, dew);
    }
    zrzut(&host, "mfg_dokumenty_pozycji");
    EXPECT_EQ(komunikaty.count(), 0) << komunikaty.texts().join(u'\n').toStdString();
}

TEST(DokumentyPozycji, DrukPrzekazujeGrupeKierunekIDialog)
{
    aplikacja();
    const int pozycja = pozycjaZlecenia();
    const int dew = dokumentPozycji(pozycja, "RW", 1, false);
    WydrukDokumentu druk;
    Zastepca<decltype(AppIF->Logs), TLog *> zastepca(AppIF->Logs, IDX("MI_DEW"), &druk);
    // Builds the expected request. DIALOG and TYLKO_WYDRUKI are 1 in each case, only the group and
    // the direction vary.
    const auto zadanie = [](const char *grupa, const char *kierunek) {
        return TAppMapa{{QStringLiteral("DKM_GRUPA"), QLatin1String(grupa)},
                        {QStringLiteral("DKM_KIERUNEK"), QLatin1String(kierunek)},
                        {QStringLiteral("DIALOG"), QStringLiteral("1")},
                        {QStringLiteral("TYLKO_WYDRUKI"), QStringLiteral("1")}};
    };
    // A group of "x" must give the same request as no group at all, that is 0, while 3 and 1 pass
    // through unchanged.
    const struct
    {
        const char *przypadek;
        TAppMapa otwarcie;
        TAppMapa oczekiwane;
    } przypadki[] = {
        {"opened without group and direction", {}, zadanie("0", "")},
        {"opened with both",
         {{QStringLiteral("DKM_GRUPA"), QStringLiteral("3")}, {QStringLiteral("DKM_KIERUNEK"), QStringLiteral("1")}},
         zadanie("3", "1")},
        {"a group that is no number", {{QStringLiteral("DKM_GRUPA"), QStringLiteral("x")}}, zadanie("0", "")},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.przypadek);
        druk.wywolania.clear();
        // The host is declared before the list, so the list is destroyed first and its parent does
        // not delete it a second time.
        QWidget host;
        auto lista = dokumenty(pozycja, p.otwarcie, host);
        ASSERT_NE(lista, nullptr);
        ASSERT_EQ(lista->tvMain->rowCount(), 1);
        lista->tvMain->setFocusedRow(0);
        lista->sbDrukuj->click();
        ASSERT_EQ(druk.wywolania.size(), 1u);
        EXPECT_EQ(druk.wywolania[0].second, dew);
        // Whole maps are compared, so a surplus key in the request fails just as a missing one
        // does.
        EXPECT_EQ(druk.wywolania[0].first, p.oczekiwane);
    }
    // No focused row: an item without documents prints nothing.
    druk.wywolania.clear();
    // The second item is new and has no documents, so the click meets a list with no row to focus.
    QWidget pusty;
    auto bez = dokumenty(pozycjaZlecenia(), {}, pusty);
    ASSERT_NE(bez, nullptr);
    EXPECT_EQ(bez->tvMain->rowCount(), 0);
    bez->sbDrukuj->click();
    EXPECT_TRUE(druk.wywolania.empty());
}

}   // namespace
