// SPDX-License-Identifier: GPL-3.0-or-later
// The shop counter's day, on the database of the first start: the administrator makes himself a
// cashier user in Kartoteki › KONFIGURACJA › Użytkownicy and adds his cashier on the form's
// "Kasjerzy" tab; the workstation's fiscal printer is the simulator's. At Sprzedaż › Szybka
// Sprzedaż nothing opens before "ZALOGUJ [F6]" logs the cashier in by his password; "Dostawa [F9]"
// takes two goods into the desk's warehouse; "PARAGON [Ins]" sells 2 × A and 1 × B on the retail
// customer's gross price list (10,00 and 5,00); the approved receipt is printed on the simulator
// (two lines, 25,00, the document's gross value), marked fiscalised with its history row, and the
// stock issued (10 − 2 and 10 − 1); "FAKTURA [Ctrl+Ins]" starts a new invoice. Run as the
// administrator at his own desk and as a cashier user whose cashier the administrator adds on his
// form; the cashier is refused a contractor.
#include "Dzien.h"
#include "OdmowaDnia.h"
#include "OknaOpis.h"
#include "RolaDnia.h"
#include "KasjerLady.h"

#include "EditorTypes.h"
#include "FiscalPrinterSimulator.h"
#include "MessageRecorder.h"
#include "NavBar.h"
#include "Identifiers.h"
#include "uAppData.h"
#include "uAppInterface.h"
#include "ufrMain.h"
#include "uxfmListaBazowa.h"

#include <QLineEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

namespace {

using dzien::nieznane;
using dzien::Okna;
using dzien::przebiegTekst;
using lada::kasjer;
using lada::kasjerLady;


// A statement of the preparation, through the second attachment; its first value.
QString sql(const QString &polecenie, const QVariantList &parametry = {})
{
    return dzien::zBazy(polecenie, parametry);
}

// The goods of the walk: two products with fiscal names on a gross price list of their own, which
// the retail customer buys from (the firm's price lists are set up before its shop opens).
struct Towary
{
    int a = 0, b = 0, cennik = 0;
};

Towary towary(const dzien::Wykonanie &w)
{
    Towary t;
    t.cennik = sql(QStringLiteral("SELECT NEXT VALUE FOR G_CNN_ID FROM RDB$DATABASE")).toInt();
    sql(QStringLiteral("INSERT INTO CENNIKI (ID, KOD, BRUTTO) VALUES (?, ?, 1)"),
        {t.cennik, w.kod(QStringLiteral("DETAL-BRUTTO"))});
    sql(QStringLiteral("UPDATE KONTRAHENCI SET FK_CNN = ? WHERE ID = (SELECT KNT_DETAL FROM STALE_SYSTEMOWE)"),
        {t.cennik});
    const auto produkt = [&](const char *kod, const char *nazwa, const char *fiskalna, const char *cena) {
        const int id = sql(QStringLiteral("SELECT NEXT VALUE FOR G_PRD_ID FROM RDB$DATABASE")).toInt();
        sql(QStringLiteral("INSERT INTO PRODUKTY (ID, KOD, NAZWA, NAZWA_FISKALNA, KONTROLUJ_STAN, DO_SPRZEDAZY, "
                           "FK_SVT_SPRZEDAZ) VALUES (?, ?, ?, ?, 1, 1, COALESCE((SELECT MIN(ID) FROM STAWKI_VAT "
                           "WHERE WARTOSC = 23), 1))"),
            {id, w.kod(QLatin1String(kod)), QString::fromUtf8(nazwa), QLatin1String(fiskalna)});
        // A new product has its row in every price list already.
        sql(QStringLiteral("UPDATE OR INSERT INTO CENY (ID, FK_CNN, FK_PRD, CENA, CENA_WALUTA) VALUES (NEXT VALUE FOR "
                           "G_CEN_ID, ?, ?, ?, ?) MATCHING (FK_CNN, FK_PRD)"),
            {t.cennik, id, QLatin1String(cena), QLatin1String(cena)});
        return id;
    };
    t.a = produkt("LADA-A", "Kubek ceramiczny", "Kubek", "10");
    t.b = produkt("LADA-B", "Łyżeczka", "Lyzeczka", "5");
    return t;
}

// The desk in the current tab (its class is the sales plug-in's: reached by the names of its parts).
QWidget *pulpit()
{
    QTabWidget *taby = frMain->cxPageControl1;
    return taby->count() ? taby->currentWidget()->findChild<QWidget *>(QStringLiteral("fmSzbSpr")) : nullptr;
}

QPushButton *przycisk(QWidget *desk, const char *nazwa)
{
    auto *b = desk->findChild<QPushButton *>(QLatin1String(nazwa));
    EXPECT_NE(b, nullptr) << nazwa;
    return b;
}

QString kasjerPulpitu(QWidget *desk)
{
    auto *e = desk->findChild<QWidget *>(QStringLiteral("edKasjer"));
    auto *linia = e ? e->findChild<QLineEdit *>() : nullptr;
    return linia ? linia->text() : QString();
}

// A product line of an issue or receipt: the product chosen in the offered list, the quantity (and
// a price) in the line form.
struct Linia
{
    int produkt;
    double ilosc;
    double cena;   // 0: the price list's
};

void linieDokumentu(Okna &okna, const std::vector<Linia> &linie, std::size_t &biezaca)
{
    const auto wybor = [&](QWidget *o) {
        TxfmListaBazowa *r = dzien::ramka(o);
        ASSERT_NE(r, nullptr);
        ASSERT_LT(biezaca, linie.size());
        r->Refresh(linie[biezaca].produkt);
        EXPECT_EQ(r->BiezaceId(), linie[biezaca].produkt) << "the product is offered";
        dzien::nacisnij(o, QStringLiteral("btWybierz"));
        // The choice stays open for the next line until "Anuluj".
        if (biezaca < linie.size() && o->isVisible()) {
            r->Refresh(linie[biezaca].produkt);
            dzien::nacisnij(o, QStringLiteral("btWybierz"));
        }
        dzien::nacisnij(o, QStringLiteral("btAnuluj"));
    };
    const auto forma = [&](QWidget *f) {
        ASSERT_LT(biezaca, linie.size());
        const Linia &l = linie[biezaca++];
        dzien::Pola pola{{QStringLiteral("meIlosc_Jm"), l.ilosc}};
        if (l.cena > 0)
            pola.push_back({QStringLiteral("meCena_Zakupu_Jm"), l.cena});
        dzien::wypelnij(f, pola);
    };
    for (const char *klasa : {"TfmSmgPrLst", "TfmSmgWdLst", "TfmSmgLst", "TfmPrdLst"})
        okna.krok(QLatin1String(klasa), wybor);
    for (const char *klasa : {"TfrPbfEdc", "TfrRbfEdc"})
        okna.krok(QLatin1String(klasa), forma);
    for (const char *klasa : {"TfmPbfLst", "TfmRbfLst"})
        okna.krok(QLatin1String(klasa), [](QWidget *o) { dzien::nacisnij(o, QStringLiteral("btZatwierdz")); });
    // The kind's choice stands on the desk's kind.
    okna.krok(QStringLiteral("TfmDkmLst"), [](QWidget *o) { dzien::nacisnij(o, QStringLiteral("btWybierz")); });
    okna.krok(QStringLiteral("TfrDewEdc"), [](QWidget *f) { dzien::nacisnij(f, QStringLiteral("btZatwierdz")); });
    okna.krok(QStringLiteral("TfrDewZatwierdzDlg"),
              [](QWidget *o) { dzien::nacisnij(o, QStringLiteral("btZatwierdz")); });
}

// This workstation's printer is the simulator's terminal (the workstation's settings as its form
// stores them, and the container the login filled).
void drukarkaStanowiska(const FiscalPrinterSimulator &drukarka)
{
    sql(QStringLiteral("UPDATE KOMPUTERY SET DRUKARKA_FISKALNA = 1, PORT_NAME = ?, BAUD_RATE = 'R_19200', "
                       "TYP_STANOWISKA = 1 WHERE ID = ?"),
        {drukarka.path(), AppData->Val(4, QStringLiteral("ID"))});
    AppData->Stanowisko()[QStringLiteral("DRUKARKA_FISKALNA")] = QStringLiteral("1");
    AppData->Stanowisko()[QStringLiteral("PORT_NAME")] = drukarka.path();
    AppData->Stanowisko()[QStringLiteral("BAUD_RATE")] = QStringLiteral("R_19200");
}

double stan(int produkt)
{
    return sql(QStringLiteral("SELECT COALESCE(SUM(ILOSC), 0) FROM STANY WHERE FK_PRD = ?"), {produkt}).toDouble();
}

class Lada : public dzien::Wykonania
{};

TEST_P(Lada, KasjerSprzedajeParagonFiskalnyZeStanu)
{
    const dzien::Wykonanie &w = GetParam();
    // A cashier's code and password are his alone.
    const QString kKasjer = w.kod(QStringLiteral("KASA1")), kHasloKasjera = w.kod(QStringLiteral("Lada.2026"));
    TfrMain &okno = dzien::okno();
    MessageRecorder komunikaty{MessageRecorder::Expecting};
    dzien::Log log;
    dzien::Kroki kto(w.role);
    if (w.role) {
        kto.krok(kasjerLady(), QStringLiteral("bez kontrahenta"));
        dzien::odmowaDodania({QStringLiteral("CRM"), QStringLiteral("Kontrahenci")}, {QStringLiteral("KONTRAHENCI")},
                             QStringLiteral("lada_kasjer_odmowa"));
    }
    kto.krok(dzien::administrator(), QStringLiteral("stanowisko, towary i kasjer"));
    const std::unique_ptr<FiscalPrinterSimulator> drukarka = simulatorAbove(10);   // /dev/pts/11 and on
    ASSERT_TRUE(drukarka);
    drukarkaStanowiska(*drukarka);
    const Towary t = towary(w);

    // Step 1: the cashier.
    kasjer(komunikaty, w.role ? kasjerLady().login : dzien::kAdministrator, kKasjer, kHasloKasjera);
    if (HasFatalFailure())
        return;
    kto.krok(kasjerLady(), QStringLiteral("lada"));

    // Step 2: the desk; nothing but the login before a cashier.
    dzien::otworz({QStringLiteral("Sprzedaż"), QStringLiteral("Szybka Sprzedaż")});
    QWidget *desk = pulpit();
    ASSERT_NE(desk, nullptr) << "Sprzedaż › Szybka Sprzedaż opens the desk";
    QPushButton *btPrg = przycisk(desk, "btPrg");
    QPushButton *btZaloguj = przycisk(desk, "btZaloguj");
    ASSERT_TRUE(btPrg && btZaloguj);
    EXPECT_FALSE(btPrg->isEnabled());
    ASSERT_TRUE(btZaloguj->isEnabled()) << "step 2: ZALOGUJ of a cashier user";
    dzien::zdjecie(&okno, QStringLiteral("lada_przed_logowaniem"));
    {
        Okna okna;
        okna.krok(QStringLiteral("TfrNsrDlg"), [&](QWidget *d) {
            dzien::wypelnij(d, {{QStringLiteral("edNsr"), kHasloKasjera}});
        });
        okna.przebieg(QStringLiteral("lada_logowanie"), [&] { QTest::mouseClick(btZaloguj, Qt::LeftButton); });
        EXPECT_EQ(nieznane(okna), 0) << qPrintable(przebiegTekst(okna));
    }
    ASSERT_EQ(kasjerPulpitu(desk), kKasjer) << qPrintable(komunikaty.texts().join(u'\n'));
    EXPECT_EQ(sql(QStringLiteral("SELECT K.KOD FROM LOGOWANIA L JOIN KASJERZY K ON K.ID = L.FK_KSJ WHERE L.ID = ?"),
                  {AppData->Val(8, QStringLiteral("ID"))}),
              kKasjer)
        << "the login record names the cashier";
    EXPECT_TRUE(btPrg->isEnabled());
    EXPECT_TRUE(przycisk(desk, "btWyloguj")->isVisibleTo(desk));
    dzien::zdjecie(&okno, QStringLiteral("lada_kasjer"));

    // Step 3: the goods delivered from the desk, 10 of each.
    {
        Okna okna;
        std::size_t linia = 0;
        const std::vector<Linia> linie{{t.a, 10, 6}, {t.b, 10, 3}};
        linieDokumentu(okna, linie, linia);
        okna.przebieg(QStringLiteral("lada_dostawa"), [&] { przycisk(desk, "btDostawa")->click(); });
        EXPECT_EQ(nieznane(okna), 0) << qPrintable(przebiegTekst(okna));
        EXPECT_EQ(linia, 2u) << qPrintable(przebiegTekst(okna) + u'\n' + komunikaty.texts().join(u'\n'));
    }
    ASSERT_EQ(stan(t.a), 10.0) << "step 3: the delivery is in stock\n" << qPrintable(komunikaty.texts().join(u'\n'));
    ASSERT_EQ(stan(t.b), 10.0);
    const QString magazyn = sql(QStringLiteral("SELECT FIRST 1 FK_MGZ FROM STANY WHERE FK_PRD = ?"), {t.a});

    // Step 4: the receipt of 2 × A and 1 × B, approved, and its fiscal print agreed to.
    komunikaty.clear();
    komunikaty.answer(vyn::rtl::MessageAnswer::Yes);   // "Czy chcesz drukować paragon?"
    const QString przed = sql(QStringLiteral("SELECT COALESCE(MAX(ID), 0) FROM DOKUMENTY_EWIDENCJA"));
    {
        Okna okna;
        std::size_t linia = 0;
        const std::vector<Linia> linie{{t.a, 2, 0}, {t.b, 1, 0}};
        linieDokumentu(okna, linie, linia);
        okna.przebieg(QStringLiteral("lada_paragon"), [&] { QTest::mouseClick(btPrg, Qt::LeftButton); });
        EXPECT_EQ(nieznane(okna), 0) << qPrintable(przebiegTekst(okna));
        EXPECT_EQ(linia, 2u) << qPrintable(przebiegTekst(okna) + u'\n' + komunikaty.texts().join(u'\n'));
    }
    const QString paragon = sql(QStringLiteral("SELECT E.ID FROM DOKUMENTY_EWIDENCJA E JOIN DOKUMENTY D ON D.ID = "
                                               "E.FK_DKM WHERE D.KOD = 'PA' AND E.ID > ?"),
                                {przed.toInt()});
    ASSERT_FALSE(paragon.isEmpty()) << "step 4: PARAGON makes a receipt\n"
                                    << qPrintable(komunikaty.texts().join(u'\n'));
    EXPECT_EQ(
        sql(QStringLiteral("SELECT STATUS || '|' || FK_MGZ || '|' || FK_KSJ FROM DOKUMENTY_EWIDENCJA WHERE ID = ?"),
            {paragon.toInt()}),
        QStringLiteral("2|%1|%2").arg(magazyn).arg(
            sql(QStringLiteral("SELECT ID FROM KASJERZY WHERE KOD = ?"), {kKasjer})));
    EXPECT_TRUE(komunikaty.texts().contains(QStringLiteral("Czy chcesz drukować paragon?")))
        << qPrintable(komunikaty.texts().join(u'\n'));
    EXPECT_EQ(sql(QStringLiteral("SELECT K.KOD || '|' || K2.KOD FROM DOKUMENTY_EWIDENCJA E JOIN KONTRAHENCI K ON "
                                 "K.ID = E.FK_KNT JOIN KONTRAHENCI K2 ON K2.ID = E.FK_KNT2_ WHERE E.ID = ?"),
                  {paragon.toInt()}),
              QStringLiteral("DETAL|DETAL"))
        << "the receipt is the retail customer's";

    // Step 5: the simulator's receipt, the fiscal mark, its history, the stock issued.
    const std::vector<FiscalReceipt> paragony = drukarka->receipts();
    ASSERT_EQ(paragony.size(), 1u) << "step 5: the receipt reaches the printer\n"
                                   << qPrintable(komunikaty.texts().join(u'\n'));
    EXPECT_TRUE(paragony[0].closed);
    ASSERT_EQ(paragony[0].lines.size(), 2u);
    EXPECT_EQ(paragony[0].lines[0].fields.value(0), QStringLiteral("Kubek"));
    EXPECT_EQ(paragony[0].lines[1].fields.value(0), QStringLiteral("Lyzeczka"));
    // The gross price list's prices: 2 × 10,00 and 1 × 5,00.
    EXPECT_EQ(paragony[0].lines[0].fields.value(4), QStringLiteral("20.00"));
    EXPECT_EQ(paragony[0].lines[1].fields.value(4), QStringLiteral("5.00"));
    EXPECT_EQ(paragony[0].total, QStringLiteral("25.00"));
    const QString brutto =
        sql(QStringLiteral("SELECT CAST(SUM(WARTOSC_BRUTTO_PLN) AS NUMERIC(18,2)) FROM V_DPZ_DOKUMENT_SPRZEDAZY "
                           "WHERE FK_DEW = ?"),
            {paragon.toInt()});
    EXPECT_EQ(paragony[0].total, brutto);
    EXPECT_EQ(sql(QStringLiteral("SELECT FISKALIZACJA FROM DOKUMENTY_EWIDENCJA WHERE ID = ?"), {paragon.toInt()}),
              QStringLiteral("1"));
    EXPECT_EQ(sql(QStringLiteral("SELECT COUNT(*) FROM HISTORIA WHERE ID_REKORDU = ? AND STATUS_ZMIANY = 8"),
                  {paragon.toInt()}),
              QStringLiteral("1"));
    EXPECT_EQ(stan(t.a), 8.0);
    EXPECT_EQ(stan(t.b), 9.0);
    dzien::zdjecie(&okno, QStringLiteral("lada_po_paragonie"));

    // Step 6: "FAKTURA" starts the new invoice (its first window given up here), no refusal.
    komunikaty.clear();
    {
        Okna okna;
        okna.przebieg(QStringLiteral("lada_faktura"), [&] { przycisk(desk, "btFkt")->click(); });
        EXPECT_FALSE(okna.okna().isEmpty()) << "the invoice opens its first window";
    }
    EXPECT_FALSE(komunikaty.texts().contains(QStringLiteral("Nie wskazano rodzaju dokumentu.")))
        << qPrintable(komunikaty.texts().join(u'\n'));

    // Step 7: "WYLOGUJ" ends the cashier's shift; the next cashier's login it asks for is given up:
    // the desk offers only "ZALOGUJ" again.
    QPushButton *btWyloguj = przycisk(desk, "btWyloguj");
    ASSERT_NE(btWyloguj, nullptr);
    {
        Okna okna;
        okna.krok(QStringLiteral("TfrNsrDlg"),
                  [](QWidget *d) { EXPECT_TRUE(dzien::nacisnij(d, QStringLiteral("btAnuluj"))); });
        okna.przebieg(QStringLiteral("lada_wylogowanie"), [&] { QTest::mouseClick(btWyloguj, Qt::LeftButton); });
        EXPECT_EQ(okna.okna().size(), 1) << qPrintable(przebiegTekst(okna));
        EXPECT_EQ(nieznane(okna), 0) << qPrintable(przebiegTekst(okna));
    }
    EXPECT_FALSE(btPrg->isEnabled()) << "no receipt without a cashier";
    EXPECT_TRUE(btZaloguj->isVisibleTo(desk));
    EXPECT_EQ(AppData->Val(8, QStringLiteral("KSJ_ID")).trimmed().toInt(), 0);
    EXPECT_EQ(log.bledy(), QStringList());
}

INSTANTIATE_TEST_SUITE_P(Jako, Lada, dzien::wykonania(), dzien::nazwaWykonania);

// A gross price list added at Sprzedaż › Cenniki › Dodaj, the default one or not: its key, empty when
// it was not saved.
QString cennikBrutto(const QString &kod, bool domyslny, const MessageRecorder &komunikaty)
{
    TxfmListaBazowa *cenniki = dzien::otworz({QStringLiteral("Sprzedaż"), QStringLiteral("Cenniki")});
    EXPECT_NE(cenniki, nullptr);
    if (!cenniki)
        return {};
    Okna okna;
    okna.krok(QStringLiteral("TfrCnnEdc"), [&](QWidget *f) {
        dzien::wypelnij(
            f,
            {{QStringLiteral("edKod"), kod}, {QStringLiteral("rgNetto"), 1}, {QStringLiteral("ckDomyslny"), domyslny}});
    });
    okna.przebieg(QStringLiteral("lada_cennik_") + kod, [&] { dzien::nacisnij(cenniki, QStringLiteral("sbDodaj")); });
    EXPECT_EQ(nieznane(okna), 0) << qPrintable(przebiegTekst(okna));
    const QString id = sql(QStringLiteral("SELECT ID FROM CENNIKI WHERE KOD = ? AND BRUTTO = 1 AND DOMYSLNY = ?"),
                           {kod, domyslny ? 1 : 0});
    EXPECT_FALSE(id.isEmpty()) << qPrintable(komunikaty.texts().join(u'\n'));
    return id;
}

// The shop's gross price list `cennik` (its key) at the desk: a good's shelf price there 29,99, the
// cashier takes five in and sells 2 at it, 59,98 gross, printed on the simulator as one line.
struct SprzedazPoCenniku
{
    const char *cennik;   // its code
    const char *towar;
    const char *kasjer;
    const char *haslo;
    const char *przebieg;   // the prefix of the walk's pictures
};

void paragonPoCenniku(const SprzedazPoCenniku &c, const QString &cennik, FiscalPrinterSimulator &drukarka,
                      MessageRecorder &komunikaty, dzien::Kroki &kto, dzien::Log &log)
{
    const QString towar = dzien::towar(QLatin1String(c.towar), 1);
    sql(QStringLiteral("UPDATE PRODUKTY SET DO_SPRZEDAZY = 1, NAZWA_FISKALNA = 'Dzbanek' WHERE ID = ?"), {towar});
    sql(QStringLiteral("UPDATE OR INSERT INTO CENY (ID, FK_CNN, FK_PRD, CENA, CENA_WALUTA) VALUES (NEXT VALUE FOR "
                       "G_CEN_ID, ?, ?, 29.99, 29.99) MATCHING (FK_CNN, FK_PRD)"),
        {cennik, towar});
    ASSERT_FALSE(dzien::uzytkownik(kasjerLady()).isEmpty());
    kasjer(komunikaty, kasjerLady().login, QLatin1String(c.kasjer), QLatin1String(c.haslo));
    if (::testing::Test::HasFatalFailure())
        return;

    // The cashier at the desk takes five in.
    ASSERT_TRUE(kto.krok(kasjerLady(), QStringLiteral("lada")));
    dzien::otworz({QStringLiteral("Sprzedaż"), QStringLiteral("Szybka Sprzedaż")});
    QWidget *desk = pulpit();
    ASSERT_NE(desk, nullptr);
    QPushButton *btPrg = przycisk(desk, "btPrg");
    ASSERT_NE(btPrg, nullptr);
    {
        Okna okna;
        okna.krok(QStringLiteral("TfrNsrDlg"), [&](QWidget *d) {
            dzien::wypelnij(d, {{QStringLiteral("edNsr"), QLatin1String(c.haslo)}});
        });
        okna.przebieg(QLatin1String(c.przebieg) + QStringLiteral("_logowanie"),
                      [&] { QTest::mouseClick(przycisk(desk, "btZaloguj"), Qt::LeftButton); });
    }
    ASSERT_EQ(kasjerPulpitu(desk), QLatin1String(c.kasjer)) << qPrintable(komunikaty.texts().join(u'\n'));
    {
        Okna okna;
        std::size_t linia = 0;
        const std::vector<Linia> linie{{towar.toInt(), 5, 18}};
        linieDokumentu(okna, linie, linia);
        okna.przebieg(QLatin1String(c.przebieg) + QStringLiteral("_dostawa"),
                      [&] { przycisk(desk, "btDostawa")->click(); });
        EXPECT_EQ(nieznane(okna), 0) << qPrintable(przebiegTekst(okna));
    }
    ASSERT_EQ(stan(towar.toInt()), 5.0) << qPrintable(komunikaty.texts().join(u'\n'));

    // The receipt of 2 at the shelf price, printed.
    komunikaty.clear();
    komunikaty.answer(vyn::rtl::MessageAnswer::Yes);   // "Czy chcesz drukować paragon?"
    const QString przed = sql(QStringLiteral("SELECT COALESCE(MAX(ID), 0) FROM DOKUMENTY_EWIDENCJA"));
    {
        Okna okna;
        std::size_t linia = 0;
        const std::vector<Linia> linie{{towar.toInt(), 2, 0}};
        linieDokumentu(okna, linie, linia);
        okna.przebieg(QLatin1String(c.przebieg) + QStringLiteral("_paragon"),
                      [&] { QTest::mouseClick(btPrg, Qt::LeftButton); });
        EXPECT_EQ(nieznane(okna), 0) << qPrintable(przebiegTekst(okna));
    }
    EXPECT_EQ(komunikaty.texts(), QStringList{QStringLiteral("Czy chcesz drukować paragon?")});
    const QString paragon = sql(QStringLiteral("SELECT E.ID FROM DOKUMENTY_EWIDENCJA E JOIN DOKUMENTY D ON D.ID = "
                                               "E.FK_DKM WHERE D.KOD = 'PA' AND E.ID > ?"),
                                {przed.toInt()});
    ASSERT_FALSE(paragon.isEmpty()) << qPrintable(komunikaty.texts().join(u'\n'));
    EXPECT_EQ(sql(QStringLiteral("SELECT C.KOD || '|' || C.BRUTTO FROM DOKUMENTY_EWIDENCJA E JOIN CENNIKI C ON C.ID = "
                                 "E.FK_CNN_ WHERE E.ID = ?"),
                  {paragon}),
              QLatin1String(c.cennik) + QStringLiteral("|1"));
    EXPECT_EQ(sql(QStringLiteral("SELECT CAST(SUM(WARTOSC_BRUTTO_PLN) AS NUMERIC(18,2)) FROM V_DPZ_DOKUMENT_SPRZEDAZY "
                                 "WHERE FK_DEW = ?"),
                  {paragon}),
              QStringLiteral("59.98"));
    const std::vector<FiscalReceipt> paragony = drukarka.receipts();
    ASSERT_EQ(paragony.size(), 1u) << qPrintable(komunikaty.texts().join(u'\n'));
    ASSERT_EQ(paragony[0].lines.size(), 1u);
    EXPECT_EQ(paragony[0].lines[0].fields.value(0), QStringLiteral("Dzbanek"));
    EXPECT_EQ(paragony[0].lines[0].fields.value(4), QStringLiteral("59.98"));
    EXPECT_EQ(paragony[0].total, QStringLiteral("59.98"));
    EXPECT_EQ(sql(QStringLiteral("SELECT FISKALIZACJA FROM DOKUMENTY_EWIDENCJA WHERE ID = ?"), {paragon}),
              QStringLiteral("1"));

    // The shift ends; the next cashier's login is given up.
    {
        Okna okna;
        okna.krok(QStringLiteral("TfrNsrDlg"), [](QWidget *d) { dzien::nacisnij(d, QStringLiteral("btAnuluj")); });
        okna.przebieg(QLatin1String(c.przebieg) + QStringLiteral("_wylogowanie"),
                      [&] { QTest::mouseClick(przycisk(desk, "btWyloguj"), Qt::LeftButton); });
    }
    EXPECT_EQ(log.bledy(), QStringList());
}

// The shop's shelf prices: the firm adds its gross price list "Cennik domyślny" at Sprzedaż ›
// Cenniki › Dodaj, the retail customer keeping the first start's net price list; a good's shelf
// price there is 29,99. The cashier's receipt of 2 × 29,99 is on that price list, 59,98 gross, and
// printed on the simulator as one line of 59,98.
TEST(LadaCennik, ParagonKasjeraWCenachZCennikaDomyslnego)
{
    dzien::okno();
    MessageRecorder komunikaty{MessageRecorder::Expecting};
    dzien::Log log;
    dzien::Kroki kto(true);
    kto.krok(dzien::administrator(), QStringLiteral("cennik, towar i kasjer"));
    const std::unique_ptr<FiscalPrinterSimulator> drukarka = simulatorAbove(10);   // /dev/pts/11 and on
    ASSERT_TRUE(drukarka);
    drukarkaStanowiska(*drukarka);
    // The retail customer as the first start has it; the basic price list the default again after.
    dzien::wykonaj(QStringLiteral("UPDATE KONTRAHENCI SET FK_CNN = (SELECT CNN_PODSTAWOWY FROM STALE_SYSTEMOWE) "
                                  "WHERE ID = (SELECT KNT_DETAL FROM STALE_SYSTEMOWE)"));
    const auto podstawowy = qScopeGuard([] {
        dzien::wykonaj(QStringLiteral("UPDATE CENNIKI SET DOMYSLNY = 1 WHERE ID = (SELECT CNN_PODSTAWOWY FROM "
                                      "STALE_SYSTEMOWE)"));
    });

    // Step 1: the firm's gross default price list.
    const QString cennik = cennikBrutto(QStringLiteral("DETAL-POLKA"), true, komunikaty);
    ASSERT_FALSE(cennik.isEmpty());
    paragonPoCenniku({"DETAL-POLKA", "LADA-POLKA", "KASA-CEN", "Lada.Cennik4", "lada_cennik"}, cennik, *drukarka,
                     komunikaty, kto, log);
}

// The retail customer's own price list, set where the firm's settings are: the firm adds a gross
// price list (not the default) at Sprzedaż › Cenniki and chooses it as "Cennik klienta detalicznego"
// in Kartoteki › KONFIGURACJA › Ustawienia globalne › SPRZEDAŻ › Szybka sprzedaż; the cashier's
// receipt is on that list.
TEST(LadaCennik, ParagonKasjeraWCenachKlientaDetalicznegoZUstawienFirmy)
{
    dzien::okno();
    MessageRecorder komunikaty{MessageRecorder::Expecting};
    dzien::Log log;
    dzien::Kroki kto(true);
    kto.krok(dzien::administrator(), QStringLiteral("cennik klienta detalicznego"));
    const std::unique_ptr<FiscalPrinterSimulator> drukarka = simulatorAbove(10);   // /dev/pts/11 and on
    ASSERT_TRUE(drukarka);
    drukarkaStanowiska(*drukarka);
    const QString detal = sql(QStringLiteral("SELECT KNT_DETAL FROM STALE_SYSTEMOWE"));
    const auto podstawowy = qScopeGuard([] {
        dzien::wykonaj(QStringLiteral("UPDATE KONTRAHENCI SET FK_CNN = (SELECT CNN_PODSTAWOWY FROM STALE_SYSTEMOWE) "
                                      "WHERE ID = (SELECT KNT_DETAL FROM STALE_SYSTEMOWE)"));
    });

    // Step 1: the firm's gross price list, not the default one.
    const QString cennik = cennikBrutto(QStringLiteral("SKLEP-POLKA"), false, komunikaty);
    ASSERT_FALSE(cennik.isEmpty());

    // Step 2: chosen for the retail customer in the firm's settings.
    komunikaty.clear();
    {
        Okna okna;
        okna.krok(QStringLiteral("TfrKnfEdc"), [&](QWidget *f) {
            auto *pasek = f->findChild<vyn::widgets::NavBar *>(QStringLiteral("nbKnf"));
            ASSERT_NE(pasek, nullptr);
            const int grupa = pasek->groupIndex(QStringLiteral("nbgSprzedaz"));
            const QList<int> linki = pasek->links(grupa);
            for (int l = 0; l < linki.size(); ++l)
                if (pasek->itemCaption(linki[l]) == QStringLiteral("Szybka sprzedaż"))
                    pasek->clickLink(grupa, l);
            QWidget *pole = f->findChild<QWidget *>(QStringLiteral("cbCennik_Detaliczny"));
            ASSERT_NE(pole, nullptr) << "the settings offer no retail customer's price list";
            EXPECT_TRUE(pole->isVisibleTo(f));
            EXPECT_TRUE(dzien::wybierzPozycje(f, "cbCennik_Detaliczny", cennik));
            dzien::zdjecie(f, QStringLiteral("lada_sklep_ustawienia"));
            dzien::nacisnij(f, QStringLiteral("btZatwierdz"));
            EXPECT_FALSE(f->isVisible()) << "the settings were not saved";
        });
        okna.przebieg(QStringLiteral("lada_sklep_ustawienia"), [&] {
            dzien::otworz(
                {QStringLiteral("Kartoteki"), QStringLiteral("KONFIGURACJA"), QStringLiteral("Ustawienia globalne")});
        });
        EXPECT_EQ(nieznane(okna), 0) << qPrintable(przebiegTekst(okna));
    }
    EXPECT_EQ(
        komunikaty.texts(),
        QStringList{QStringLiteral("Zmiany w konfiguracji zostaną zastosowane po ponownym uruchomieniu systemu.")});
    EXPECT_EQ(sql(QStringLiteral("SELECT FK_CNN FROM KONTRAHENCI WHERE ID = ?"), {detal}), cennik);

    paragonPoCenniku({"SKLEP-POLKA", "LADA-KUBEK", "KASA-KDT", "Lada.Sklep5", "lada_sklep"}, cennik, *drukarka,
                     komunikaty, kto, log);
}

}   // namespace
