// SPDX-License-Identifier: GPL-3.0-or-later
// The e-shop frame's two comparison tabs against the test program's MariaDB shop and the embedded
// database: the shop's products with their attributes and the system's stock record of the current
// catalogue number; "Porównaj produkty" refilling PRODUKTY_ETARVO and the list of the system's
// products beside the shop's.

#include "db/RowHeldElsewhere.h"
#include "EtarvoTestSupport.h"
#include "GridTableView.h"
#include "KolektorTestSupport.h"
#include "MessageBox.h"
#include "MessageRecorder.h"
#include "MyQuery.h"
#include "MyTestServer.h"
#include "OrdTestSupport.h"
#include "RepositoryDelegate.h"
#include "uAppConst.h"
#include "uAppDM.h"
#include "uAppData.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "ufmEtarvo.h"

#include <QFontMetrics>
#include <QLabel>
#include <QRegularExpression>
#include <QTabWidget>
#include <QToolButton>
#include <gtest/gtest.h>
#include <memory>

namespace {

using ord_test::wartosc;
using ord_test::wykonaj;

void porownSklep(const QString &sql)
{
    const QString blad = MyTestServer::instance().admin(sql);
    ASSERT_TRUE(blad.isEmpty()) << blad.toStdString();
}

// A committed system product with its stock in warehouse 1 and its price in price list 1.
void porownProdukt(const char *kod, const char *nazwa, int systemowy = 0, const char *stan = nullptr,
                   const char *cena = nullptr)
{
    const QString id = ord_test::klucz("G_PRD_ID");
    wykonaj(QStringLiteral("INSERT INTO PRODUKTY (ID, KOD, NAZWA, SYSTEMOWY) VALUES (%1, '%2', '%3', %4)")
                .arg(id, QString::fromUtf8(kod), QString::fromUtf8(nazwa))
                .arg(systemowy));
    if (stan) {
        wykonaj(QStringLiteral("INSERT INTO STANY (ID, FK_PRD, FK_MGZ, ILOSC) VALUES (NEXT VALUE FOR G_STN_ID, %1, "
                               "1, %2)")
                    .arg(id, QLatin1String(stan)));
    }
    if (cena) {
        wykonaj(QStringLiteral("UPDATE OR INSERT INTO CENY (ID, FK_CNN, FK_PRD, CENA, CENA_WALUTA) VALUES (NEXT VALUE "
                               "FOR G_CEN_ID, 1, %1, %2, %2) MATCHING (FK_CNN, FK_PRD)")
                    .arg(id, QLatin1String(cena)));
    }
}

class EtarvoPorownanie : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        ord_test::aplikacja();
        kolektor_test::akcje();   // the cipher that holds the shop's password
        AppData->Magazyn()[QStringLiteral("ID")] = QStringLiteral("1");
    }
    void SetUp() override
    {
        MyTestServer &s = MyTestServer::instance();
        ASSERT_TRUE(s.isRunning()) << s.skipReason().toStdString();
        ASSERT_TRUE(s.clearShop());
        m_cennik = wartosc(QStringLiteral("SELECT FK_CNN_IMPORT FROM KONFIGURACJA"));
        etarvo_test::ustawSklep(QStringLiteral(", FK_CNN_IMPORT = 1"));
    }
    void TearDown() override
    {
        wykonaj(QStringLiteral("DELETE FROM PRODUKTY_ETARVO"));
        wykonaj(QStringLiteral("UPDATE KONFIGURACJA SET FK_CNN_IMPORT = %1").arg(m_cennik));
        AppDM->DbT->CommitTrans();
    }

    static std::unique_ptr<TfmEtarvo> polaczona() { return etarvo_test::otworzRamke(etarvo_test::Otwarcie::Polaczona); }

    // The comparison list's rows whose system or shop number starts with the prefix, cells trimmed
    // and joined by "|", sorted.
    static QStringList wiersze(const TfmEtarvo &r, const QString &przedrostek)
    {
        QStringList wynik;
        const vyn::widgets::GridTableView &t = *r.tvPorownanie;
        for (int w = 0; w < t.rowCount(); ++w) {
            QStringList komorki;
            for (const char *pole : {"KOD", "NAZWA", "PEM_KOD", "PEM_NAZWA", "ATRYBUT", "ROZNICA", "AKTYWNY"})
                komorki << t.value(w, QLatin1String(pole)).toString().trimmed();
            if (komorki[0].startsWith(przedrostek) || komorki[2].startsWith(przedrostek))
                wynik << komorki.join(u'|');
        }
        wynik.sort();
        return wynik;
    }

    MessageRecorder komunikaty{MessageRecorder::Expecting};
    QString m_cennik;
};

QStringList porownKolumna(const vyn::widgets::GridTableView &siatka, const char *pole)
{
    QStringList wartosci;
    for (int w = 0; w < siatka.rowCount(); ++w)
        wartosci << siatka.value(w, QLatin1String(pole)).toString();
    return wartosci;
}

QStringList porownPodpisy(const vyn::widgets::GridTableView &siatka)
{
    QStringList podpisy;
    for (int k = 0; k < siatka.columnCount(); ++k) {
        if (siatka.column(k).visible)
            podpisy << siatka.column(k).caption;
    }
    return podpisy;
}

// A product without attributes is left out of the first tab (the attributes' inner join), one with
// three appears three times; the stock record below follows the current row by both its numbers.
TEST_F(EtarvoPorownanie, SklepZCechamiIStanSystemu)
{
    porownSklep(QStringLiteral(
        "INSERT INTO products (products_id, products_model) VALUES (31, 'PW-A'), (32, 'PW-B');"
        "INSERT INTO products_description VALUES (31, 4, 'Szafa'), (32, 4, 'Półka'), (31, 1, 'Wardrobe');"
        "INSERT INTO products_attributes (products_attributes_id, products_id, options_values_id, attributes_model) "
        "VALUES (301, 31, 601, 'PW-A-1'), (302, 31, 602, 'PW-A-2'), (303, 31, 603, 'PW-A-3');"
        "INSERT INTO products_options_values VALUES (601, 4, 'Biały'), (602, 4, 'Czarny'), (603, 4, 'Dąb'), "
        "(601, 1, 'White');"));
    porownProdukt("PW-A", "Szafa", 0, "7", "100");
    porownProdukt("PW-A-2", "Szafa czarna", 0, "4", "12.5");
    auto r = polaczona();
    ASSERT_NE(r, nullptr);
    ASSERT_TRUE(r->Polaczony());
    r->pcMain->setCurrentWidget(r->TabSheet1);
    const vyn::widgets::GridTableView &sklep = *r->tvPorownanieSklep;
    EXPECT_EQ(porownKolumna(sklep, "products_model"), (QStringList{"PW-A", "PW-A", "PW-A"}));
    EXPECT_EQ(porownKolumna(sklep, "products_name"), (QStringList{"Szafa", "Szafa", "Szafa"}));
    EXPECT_EQ(porownKolumna(sklep, "attributes_model"), (QStringList{"PW-A-1", "PW-A-2", "PW-A-3"}));
    EXPECT_EQ(porownKolumna(sklep, "products_options_values_name"), (QStringList{"Biały", "Czarny", "Dąb"}));
    EXPECT_EQ(porownPodpisy(sklep),
              (QStringList{"Nr katalogowy", "Nazwa", "Nr katalogowy (cecha)", "Nazwa ( cecha )"}));
    EXPECT_EQ(porownPodpisy(*r->tvPorownanieStany),
              (QStringList{"Kod", "Nazwa", "Stan", "Cena netto", "Cena brutto", "Dostawca"}));

    // The first row: only the product's own number is in the system.
    const vyn::widgets::GridTableView &stany = *r->tvPorownanieStany;
    ASSERT_TRUE(r->qPorownanieSklep().first());
    EXPECT_EQ(porownKolumna(stany, "PRD_KOD"), QStringList{"PW-A"});
    EXPECT_EQ(stany.value(0, QStringLiteral("ILOSC")).toDouble(), 7);
    // The second: the product and its attribute, in the user's warehouse and the shop's price list.
    ASSERT_TRUE(r->qPorownanieSklep().next());
    QStringList kody = porownKolumna(stany, "PRD_KOD");
    kody.sort();
    EXPECT_EQ(kody, (QStringList{"PW-A", "PW-A-2"}));
    const int czarna = porownKolumna(stany, "PRD_KOD").indexOf(QStringLiteral("PW-A-2"));
    ASSERT_GE(czarna, 0);
    EXPECT_EQ(stany.value(czarna, QStringLiteral("NAZWA")).toString(), QStringLiteral("Szafa czarna"));
    EXPECT_EQ(stany.value(czarna, QStringLiteral("ILOSC")).toDouble(), 4);
    EXPECT_EQ(stany.value(czarna, QStringLiteral("CEN_CENA_WALUTA")).toDouble(), 12.5);
    EXPECT_EQ(stany.value(czarna, QStringLiteral("FK_MGZ")).toInt(), 1);
    EXPECT_EQ(stany.value(czarna, QStringLiteral("FK_CNN")).toInt(), 1);
    zrzutOkna(r.get(), "etarvo_porownanie_stany");

    // Shown again, the shop's list is read again.
    porownSklep(QStringLiteral("DELETE FROM products_attributes WHERE products_attributes_id = 303;"));
    r->pcMain->setCurrentWidget(r->tsZamowienia);
    r->pcMain->setCurrentWidget(r->TabSheet1);
    EXPECT_EQ(porownKolumna(sklep, "attributes_model"), (QStringList{"PW-A-1", "PW-A-2"}));

    // The stock record keeps the price list of the connection; "Połącz" again takes the new one.
    wykonaj(QStringLiteral("UPDATE KONFIGURACJA SET FK_CNN_IMPORT = 2"));
    AppDM->DbT->CommitTrans();
    ASSERT_TRUE(r->qPorownanieSklep().next());
    ASSERT_TRUE(r->qPorownanieSklep().first());
    EXPECT_EQ(porownKolumna(stany, "FK_CNN"), QStringList{"1"});
    r->sbPolacz->click();
    r->pcMain->setCurrentWidget(r->tsZamowienia);
    r->pcMain->setCurrentWidget(r->TabSheet1);
    ASSERT_TRUE(r->qPorownanieSklep().next());
    EXPECT_EQ(porownKolumna(stany, "FK_CNN"), (QStringList{"2", "2"}));
    EXPECT_EQ(komunikaty.count(), 0) << komunikaty.lastText().toStdString();
}

// Not connected: neither tab reads anything and the comparison leaves the buffer alone.
TEST_F(EtarvoPorownanie, BezPolaczeniaNicSieNieDzieje)
{
    wykonaj(QStringLiteral("INSERT INTO PRODUKTY_ETARVO (KOD, NAZWA, CECHA) VALUES ('PN-OLD', 'Stary', 0)"));
    TAppMapa p;
    const int n = IDX("MI_ETARVO");
    std::unique_ptr<TfmEtarvo> r(qobject_cast<TfmEtarvo *>(AppIF->fmLista(n, n, n, &p, nullptr)));
    ASSERT_NE(r, nullptr);
    r->pcMain->setCurrentWidget(r->TabSheet1);
    EXPECT_FALSE(r->qPorownanieSklep().isActive());
    EXPECT_EQ(r->tvPorownanieStany->rowCount(), 0);
    r->pcMain->setCurrentWidget(r->TabSheet2);
    r->sbPorownaj->click();
    EXPECT_EQ(r->tvPorownanie->rowCount(), 0);
    EXPECT_EQ(wartosc(QStringLiteral("SELECT LIST(KOD) FROM PRODUKTY_ETARVO")), QStringLiteral("PN-OLD"));
    EXPECT_EQ(komunikaty.count(), 0);
}

// The comparison: the buffer refilled with the shop's numbers, names and statuses; a number used twice
// told once with the statement's text while the walk goes on; the list of both catalogues.
TEST_F(EtarvoPorownanie, PorownanieKatalogow)
{
    porownSklep(QStringLiteral(
        "INSERT INTO products (products_id, products_model, products_status) VALUES (41, 'PC-1', 1), "
        "(42, 'PC-2', 0);"
        "INSERT INTO products_description VALUES (41, 4, 'Stół'), (42, 4, 'Krzesło duże'), (41, 1, 'Table');"
        "INSERT INTO products_attributes (products_attributes_id, products_id, options_values_id, attributes_model, "
        "attributes_status) VALUES (401, 41, 701, 'PC-DUP', 1), (402, 41, 702, 'PC-DUP', 1), "
        "(403, 41, 703, 'PC-1-R', 1), (404, 42, 704, 'PC-2', 0), (405, 42, 705, 'PC-4', 1);"
        "INSERT INTO products_options_values VALUES (701, 4, 'Zielony'), (702, 4, 'Niebieski'), "
        "(703, 4, 'Czerwony \\'wiśnia\\' \"O\"'), (704, 4, 'Duże'), (705, 4, 'Montaż'), (703, 1, 'Red');"));
    porownProdukt("PC-1", "Stół");
    porownProdukt("PC-2", "Krzesło");
    porownProdukt("PC-3", "Lampa");
    porownProdukt("PC-4", "Usługa montażu", 1);
    wykonaj(QStringLiteral("INSERT INTO PRODUKTY_ETARVO (KOD, NAZWA, CECHA) VALUES ('PC-OLD', 'Stary', 0)"));
    auto r = polaczona();
    ASSERT_NE(r, nullptr);
    ASSERT_TRUE(r->Polaczony());
    r->pcMain->setCurrentWidget(r->TabSheet2);
    EXPECT_EQ(porownPodpisy(*r->tvPorownanie),
              (QStringList{"Kod", "Nazwa", "Kod - sklep", "Nazwa - sklep", "Atrybut", "Nazwy różne", "Aktywny"}));

    // The refused row's message, with the progress line as it stood then.
    QStringList pokazane, postep;
    const vyn::rtl::MessageBoxFunction poprzednia =
        vyn::rtl::setMessageBoxFunction([&](const vyn::rtl::MessageRequest &m) {
            pokazane << m.text;
            postep << r->laInfo->text();
            return vyn::rtl::MessageAnswer::Ok;
        });
    r->sbPorownaj->click();
    vyn::rtl::setMessageBoxFunction(poprzednia);
    ASSERT_EQ(pokazane.size(), 1);
    EXPECT_EQ(pokazane.first(),
              QStringLiteral("INSERT INTO PRODUKTY_ETARVO (KOD, NAZWA, CECHA, AKTYWNY) VALUES "
                             "(:KOD, :NAZWA, :CECHA, :AKTYWNY)"));
    EXPECT_TRUE(QRegularExpression(QStringLiteral("^ Dodawanie produktu do porównania [1-6] z 7$"))
                    .match(postep.first())
                    .hasMatch())
        << postep.first().toStdString();
    EXPECT_TRUE(r->laInfo->text().isEmpty());
    EXPECT_TRUE(r->sbPorownaj->isEnabled());

    // The buffer, committed: the old picture gone, every shop row but the refused one, the shop's
    // status in AKTYWNY, the quoted name as it is in the shop.
    EXPECT_EQ(wartosc(QStringLiteral("SELECT LIST(KOD || ':' || CECHA || ':' || AKTYWNY, ',') FROM (SELECT * FROM "
                                     "PRODUKTY_ETARVO ORDER BY KOD, CECHA)")),
              QStringLiteral("PC-1:0:1,PC-1-R:1:1,PC-2:0:0,PC-2:1:0,PC-4:1:1,PC-DUP:1:1"));
    EXPECT_EQ(wartosc(QStringLiteral("SELECT NAZWA FROM PRODUKTY_ETARVO WHERE KOD = 'PC-1-R'")),
              QStringLiteral("Czerwony 'wiśnia' \"O\""));

    // The list: each non-system product with the shop rows of its number, then the shop's numbers the
    // system lacks; the system product PC-4 in neither half.
    QStringList lista = wiersze(*r, QStringLiteral("PC-"));
    const QString wszystkie = lista.join(u'\n');
    // Of the number used twice, the row read first.
    EXPECT_EQ(lista.removeIf([](const QString &w) {
        return w == QStringLiteral("||PC-DUP|Zielony|atrybut||1")
            || w == QStringLiteral("||PC-DUP|Niebieski|atrybut||1");
    }),
              1)
        << wszystkie.toStdString();
    EXPECT_EQ(lista,
              (QStringList{"PC-1|Stół|PC-1|Stół||=|1", "PC-2|Krzesło|PC-2|Duże|atrybut|x|0",
                           "PC-2|Krzesło|PC-2|Krzesło duże||x|0", "PC-3|Lampa|||atrybut|x|",
                           "||PC-1-R|Czerwony 'wiśnia' \"O\"|atrybut||1"}))
        << wszystkie.toStdString();
    zrzutOkna(r.get(), "etarvo_porownanie");
    // The list is for reading: not even the check box opens.
    const int aktywny = r->tvPorownanie->columnIndex(QStringLiteral("AKTYWNY"));
    ASSERT_GE(aktywny, 0);
    EXPECT_EQ(r->tvPorownanie->column(aktywny).repositoryItem, QStringLiteral("etPorownAktywny"));
    for (int k = 0; k < r->tvPorownanie->columnCount(); ++k) {
        EXPECT_FALSE(vyn::widgets::editCell(*r->tvPorownanie, 0, k)) << k;
    }
}

// A shop that cannot be read ends the comparison without a word: the buffer keeps the last picture.
TEST_F(EtarvoPorownanie, SklepNieczytelnyZostawiaBufor)
{
    porownSklep(QStringLiteral("INSERT INTO products (products_id, products_model) VALUES (51, 'PS-1');"
                               "INSERT INTO products_description VALUES (51, 4, 'Nowy');"));
    wykonaj(QStringLiteral("INSERT INTO PRODUKTY_ETARVO (KOD, NAZWA, CECHA) VALUES ('PS-OLD', 'Stary', 0)"));
    auto r = polaczona();
    ASSERT_NE(r, nullptr);
    ASSERT_TRUE(r->Polaczony());
    porownSklep(QStringLiteral("RENAME TABLE products_options_values TO pov_x;"));
    r->sbPorownaj->click();
    porownSklep(QStringLiteral("RENAME TABLE pov_x TO products_options_values;"));
    EXPECT_EQ(wartosc(QStringLiteral("SELECT LIST(KOD) FROM PRODUKTY_ETARVO")), QStringLiteral("PS-OLD"));
    EXPECT_EQ(r->tvPorownanie->rowCount(), 0);
    EXPECT_TRUE(r->laInfo->text().isEmpty());
    EXPECT_EQ(komunikaty.count(), 0);
    // Readable again: the comparison runs.
    r->sbPorownaj->click();
    EXPECT_EQ(wartosc(QStringLiteral("SELECT LIST(KOD) FROM PRODUKTY_ETARVO")), QStringLiteral("PS-1"));
    EXPECT_EQ(wiersze(*r, QStringLiteral("PS-")), QStringList{"||PS-1|Nowy|||1"});
}


// The database refusing to empty the buffer (another workstation holds an old row) or to commit it:
// its message, the transaction rolled back (the last picture kept), no list; the next comparison runs.
TEST_F(EtarvoPorownanie, OdmowaBazyWycofujeBufor)
{
    struct TPrzypadek
    {
        const char *nazwa;
        const char *komunikat;   // the start of the Polish message
    };
    const TPrzypadek przypadki[] = {
        {"the buffer's old row held elsewhere", "Nie można dokończyć operacji. Inny użytkownik programu TARVO"},
        {"the commit refused", "Serwer bazy danych Firebird nie może wykonać tej operacji."},
    };
    porownSklep(QStringLiteral("INSERT INTO products (products_id, products_model) VALUES (61, 'PF-1');"
                               "INSERT INTO products_description VALUES (61, 4, 'Nowy');"));
    auto r = polaczona();
    ASSERT_NE(r, nullptr);
    ASSERT_TRUE(r->Polaczony());
    for (const TPrzypadek &p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        wykonaj(QStringLiteral("INSERT INTO PRODUKTY_ETARVO (KOD, NAZWA, CECHA) VALUES ('PF-OLD', 'Stary', 0)"));
        komunikaty.clear();
        if (&p == przypadki) {
            const vyn::test::RowHeldElsewhere trzymany(QStringLiteral("PRODUKTY_ETARVO"),
                                                       QStringLiteral("KOD = 'PF-OLD'"));
            r->sbPorownaj->click();
        } else {
            const etarvo_test::TestowyWyzwalacz w(
                QStringLiteral("TST_PORWN_COMMIT"),
                QStringLiteral("ACTIVE ON TRANSACTION COMMIT ")
                    + etarvo_test::blad(QStringLiteral("EXISTS (SELECT 1 FROM PRODUKTY_ETARVO WHERE KOD = 'PF-1')")));
            r->sbPorownaj->click();
        }
        ASSERT_EQ(komunikaty.count(), 1);
        // The refusal in Polish; the engine's text goes to the log only.
        EXPECT_TRUE(komunikaty.lastText().startsWith(QString::fromUtf8(p.komunikat)))
            << komunikaty.lastText().toStdString();
        EXPECT_FALSE(komunikaty.lastText().contains(QStringLiteral("divide"), Qt::CaseInsensitive));
        EXPECT_EQ(wartosc(QStringLiteral("SELECT LIST(KOD) FROM PRODUKTY_ETARVO")), QStringLiteral("PF-OLD"));
        EXPECT_EQ(r->tvPorownanie->rowCount(), 0);
        EXPECT_TRUE(r->laInfo->text().isEmpty());
        EXPECT_TRUE(r->sbPorownaj->isEnabled());
        wykonaj(QStringLiteral("DELETE FROM PRODUKTY_ETARVO"));
    }
    komunikaty.clear();
    r->sbPorownaj->click();
    EXPECT_EQ(wartosc(QStringLiteral("SELECT LIST(KOD) FROM PRODUKTY_ETARVO")), QStringLiteral("PF-1"));
    EXPECT_EQ(wiersze(*r, QStringLiteral("PF-")), QStringList{"||PF-1|Nowy|||1"});
    EXPECT_EQ(komunikaty.count(), 0) << komunikaty.lastText().toStdString();
}

// Every caption of the frame's product and comparison grids fits its column.
TEST_F(EtarvoPorownanie, PodpisyMieszczaSieWKolumnach)
{
    TAppMapa p;
    const int n = IDX("MI_ETARVO");
    std::unique_ptr<TfmEtarvo> r(qobject_cast<TfmEtarvo *>(AppIF->fmLista(n, n, n, &p, nullptr)));
    ASSERT_NE(r, nullptr);
    for (const vyn::widgets::GridTableView *siatka :
         {r->tvProdukty, r->tvCechy, r->tvPorownanieSklep, r->tvPorownanieStany, r->tvPorownanie}) {
        const QFontMetrics miara = siatka->fontMetrics();
        for (int k = 0; k < siatka->columnCount(); ++k) {
            const vyn::widgets::GridColumnSpec c = siatka->column(k);
            // The header draws its text with a few pixels' margin on either side.
            if (c.visible) {
                EXPECT_LE(miara.horizontalAdvance(c.caption) + 6, siatka->columnWidth(k))
                    << siatka->objectName().toStdString() << ": " << c.caption.toStdString();
            }
        }
    }
}

}   // namespace
