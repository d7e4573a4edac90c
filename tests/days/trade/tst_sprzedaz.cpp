// SPDX-License-Identifier: GPL-3.0-or-later
// The sales side of the day: the firm's stamp with its NIP and address, a payment by transfer in 14
// days, a wholesale price list, a buyer with its NIP, address, that price list and a term of its own,
// two goods from the catalogue priced on the list and received into stock, the buyer's order of both
// entered in the order's own line window at the list's prices and reserved from the orders list,
// the final invoice made from the order for that buyer, approved from the sales documents list,
// posted by Sprzedaż › Rejestry VAT › Dodaj and printed. The figures:
// 3 × 123,45 at 23 % = 370,35 net, 85,18 VAT (85,1805 rounded); 4 × 25,00 at 8 % = 100,00 and 8,00;
// together 470,35 net, 93,18 VAT, 563,53 gross. Run as the administrator, and with each step as
// its role's user: the stamp and the payment method the administrator's (the firm's settings), the
// VAT register the accountant's, the rest the salesperson's, who is not offered the cash registers
// and is refused the deletion of his invoice.
#include "Dzien.h"

#include "DzienPola.h"
#include "FinanseDnia.h"
#include "HandelDnia.h"
#include "OknaOpis.h"
#include "RoleHandlu.h"

#include "EditorTypes.h"
#include "GridTableView.h"
#include "RepositoryDelegate.h"
#include "MessageRecorder.h"
#include "uxfmListaBazowa.h"
#include "ufrMain.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDate>
#include <QLineEdit>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QToolButton>
#include <algorithm>
#include <gtest/gtest.h>
#include <tuple>

namespace {

QString jeden(const QString &sql, const QVariantList &parametry = {})
{
    return dzien::zBazy(sql, parametry);
}

class Sprzedaz : public dzien::Wykonania
{};

TEST_P(Sprzedaz, OdKontrahentaPrzezZamowienieDoRejestruVatIWydruku)
{
    const dzien::Wykonanie &w = GetParam();
    TfrMain &okno = dzien::okno();
    dzien::Log log;
    dzien::komunikaty().clear();
    dzien::Kroki kto(w.role);
    const QString historiaPrzed = finanse::ostatniaHistoria();
    dzien::Okna okna;

    // 1. The firm's stamp: Kartoteki › Konfiguracja › Pieczątka firmy, with its NIP.
    kto.krok(dzien::administrator(), QStringLiteral("1. pieczątka"));
    okna.krok(QStringLiteral("TfrFrmEdc"), [](QWidget *f) {
        dzien::zdjecie(f, QStringLiteral("sprzedaz_pieczatka"));
        dzien::wypelnij(f,
                        {{QStringLiteral("edNazwa"), QStringLiteral("Meble Dębowe sp. z o.o.")},
                         {QStringLiteral("edAdres"), QStringLiteral("ul. Leśna 5")},
                         {QStringLiteral("edKod_Pocztowy"), QStringLiteral("60-101")},
                         {QStringLiteral("edMiasto"), QStringLiteral("Poznań")},
                         {QStringLiteral("edNip"), QStringLiteral("7770001122")}});
    });
    okna.przebieg(QStringLiteral("sprzedaz_firma"), [] {
        dzien::otworz({QStringLiteral("Kartoteki"), QStringLiteral("Konfiguracja"), QStringLiteral("Pieczątka firmy")});
    });
    EXPECT_EQ(okna.okna(), QStringList{QStringLiteral("TfrFrmEdc: TARVO Free")});
    EXPECT_EQ(jeden(QStringLiteral("SELECT NIP || '|' || ADRES || '|' || MIASTO FROM KONTRAHENCI WHERE FIRMA = 1")),
              QStringLiteral("7770001122|ul. Leśna 5|Poznań"));

    // 2. The transfer in 14 days, from Kartoteki › Sprzedaż › Sposoby zapłaty.
    kto.krok(dzien::administrator(), QStringLiteral("2. sposób zapłaty"));
    const QString kodPrzelewu = w.kod(QStringLiteral("PRZELEW 14"));
    TxfmListaBazowa *sposoby =
        dzien::otworz({QStringLiteral("Kartoteki"), QStringLiteral("Sprzedaż"), QStringLiteral("Sposoby zapłaty")});
    ASSERT_NE(sposoby, nullptr);
    okna.krok(QStringLiteral("TfrSzpEdc"), [&](QWidget *f) {
        dzien::wypelnij(f,
                        {{QStringLiteral("edKod"), kodPrzelewu},
                         {QStringLiteral("edNazwa"), QStringLiteral("Przelew 14 dni")},
                         {QStringLiteral("meTermin_Zaplaty"), 14},
                         {QStringLiteral("meKolejnosc"), 2}});
    });
    okna.przebieg(QStringLiteral("sprzedaz_sposob"), [&] { dzien::nacisnij(sposoby, QStringLiteral("sbDodaj")); });
    const QString przelew = jeden(QStringLiteral("SELECT ID FROM SPOSOB_ZAPLATY WHERE KOD = ?"), {kodPrzelewu});
    ASSERT_FALSE(przelew.isEmpty()) << qPrintable(okna.okna().join(u'\n'));

    // 3. The wholesale price list, from Sprzedaż › Cenniki › Dodaj: in złoty, net.
    kto.krok(handel::sprzedawca(), QStringLiteral("3. cennik"));
    const QString kodCennika = w.kod(QStringLiteral("HURT-A"));
    TxfmListaBazowa *cenniki = dzien::otworz({QStringLiteral("Sprzedaż"), QStringLiteral("Cenniki")});
    ASSERT_NE(cenniki, nullptr);
    okna.krok(QStringLiteral("TfrCnnEdc"), [&](QWidget *f) {
        dzien::wypelnij(f, {{QStringLiteral("edKod"), kodCennika}});
    });
    okna.przebieg(QStringLiteral("sprzedaz_cennik"), [&] { dzien::nacisnij(cenniki, QStringLiteral("sbDodaj")); });
    const QString hurt = jeden(QStringLiteral("SELECT ID FROM CENNIKI WHERE KOD = ?"), {kodCennika});
    ASSERT_FALSE(hurt.isEmpty()) << qPrintable(dzien::przebiegTekst(okna));
    EXPECT_EQ(jeden(QStringLiteral("SELECT W.KOD || '|' || C.BRUTTO FROM CENNIKI C JOIN WALUTY W ON W.ID = C.FK_WLT "
                                   "WHERE C.ID = ?"),
                    {hurt}),
              QStringLiteral("PLN|0"));

    // 4. The buyer: CRM › Kontrahenci › Dodaj; the country offered, every payment method offered, the
    // term typed over the method's, the NIP in its own box beside the narrow prefix, the price list.
    kto.krok(handel::sprzedawca(), QStringLiteral("4. nabywca"));
    const QString nip = w.nip(QStringLiteral("5210011222"));
    TxfmListaBazowa *kontrahenci = dzien::otworz({QStringLiteral("CRM"), QStringLiteral("Kontrahenci")});
    ASSERT_NE(kontrahenci, nullptr);
    QStringList kraje, sposobyZaplaty;
    int szerokoscPrzedrostka = 0, szerokoscNumeru = 0;
    okna.krok(QStringLiteral("TfrKntEdc"), [&](QWidget *f) {
        if (auto *odbiorca = f->findChild<QRadioButton *>(QStringLiteral("rbOdbiorca")))
            odbiorca->click();
        kraje = dzien::pozycje(f, "cbKraj");
        sposobyZaplaty = dzien::pozycje(f, "cbFk_Szp");
        dzien::ustaw(f,
                     {{QStringLiteral("edKod"), w.kod(QStringLiteral("NABYWCA-A"))},
                      {QStringLiteral("edNazwa"), QStringLiteral("Hurtownia Jodła")},
                      {QStringLiteral("edAdres"), QStringLiteral("ul. Polna 7")},
                      {QStringLiteral("edKod_Pocztowy"), QStringLiteral("00-950")},
                      {QStringLiteral("edMiasto"), QStringLiteral("Warszawa")},
                      {QStringLiteral("cbKraj"), QStringLiteral("Polska")},
                      {QStringLiteral("edNip"), nip},
                      {QStringLiteral("cbFk_Szp"), przelew.toInt()}});
        dzien::wybierzPozycje(f, "cbFk_Cnn", hurt);
        for (QTabWidget *t : f->findChildren<QTabWidget *>())
            t->setCurrentIndex(1);
        QCoreApplication::processEvents();
        szerokoscPrzedrostka = f->findChild<QWidget *>(QStringLiteral("edNip_Kraj"))->width();
        szerokoscNumeru = f->findChild<QWidget *>(QStringLiteral("edNip"))->width();
        // The term as a user types it: the method proposed 14, the buyer pays in 21.
        auto *termin = f->findChild<vyn::widgets::EditorWidget *>(QStringLiteral("meTermin_Zaplaty"));
        if (auto *e = termin ? termin->findChild<QLineEdit *>() : nullptr) {
            EXPECT_EQ(e->text().trimmed(), QStringLiteral("14"));
            e->setFocus();
            e->selectAll();
            QTest::keyClicks(e, QStringLiteral("21"));
            QTest::keyClick(e, Qt::Key_Tab);
        }
        dzien::zdjecie(f, QStringLiteral("sprzedaz_nabywca_dane_handlowe"));
        EXPECT_TRUE(dzien::nacisnij(f, QStringLiteral("btZatwierdz")));
    });
    okna.przebieg(QStringLiteral("sprzedaz_nabywca"), [&] { dzien::nacisnij(kontrahenci, QStringLiteral("sbDodaj")); });
    EXPECT_TRUE(kraje.contains(QStringLiteral("Polska"))) << qPrintable(kraje.join(u','));
    // Every method the firm has (the other run's transfer too), cash first.
    EXPECT_EQ(sposobyZaplaty,
              QStringList{QStringLiteral("GOTÓWKA")}
                  + jeden(QStringLiteral("SELECT LIST(KOD, ',') FROM "
                                         "(SELECT KOD FROM SPOSOB_ZAPLATY "
                                         "WHERE KOD <> 'GOTÓWKA' ORDER "
                                         "BY KOLEJNOSC, ID)"))
                        .split(u','));
    EXPECT_TRUE(sposobyZaplaty.contains(kodPrzelewu)) << qPrintable(sposobyZaplaty.join(u','));
    EXPECT_GT(szerokoscNumeru, 3 * szerokoscPrzedrostka);
    const QString nabywca =
        jeden(QStringLiteral("SELECT ID FROM KONTRAHENCI WHERE KOD = ?"), {w.kod(QStringLiteral("NABYWCA-A"))});
    ASSERT_FALSE(nabywca.isEmpty()) << qPrintable(okna.okna().join(u'\n'));
    EXPECT_EQ(jeden(QStringLiteral("SELECT NIP_KRAJ || '|' || NIP || '|' || KRAJ || '|' || FK_SZP || '|' || "
                                   "TERMIN_ZAPLATY || '|' || FK_CNN FROM KONTRAHENCI WHERE ID = ?"),
                    {nabywca}),
              QStringLiteral("PL|") + nip + QStringLiteral("|Polska|") + przelew + QStringLiteral("|21|") + hurt);
    EXPECT_EQ(dzien::komunikaty().texts(), QStringList());

    // 5. The goods from Magazyn › Asortyment (a wardrobe at 23 %, an oil at 8 %), their prices on the
    // wholesale list typed in the product's "Ceny" tab, and 10 of each received on a PZ from a supplier.
    kto.krok(handel::sprzedawca(), QStringLiteral("5. towary i przyjęcie"));
    const QString szafa = handel::towar(w.kod(QStringLiteral("SZAFA-A")), QStringLiteral("Szafa dębowa"), 1);
    const QString olej = handel::towar(w.kod(QStringLiteral("OLEJ-A")), QStringLiteral("Olej do drewna"), 2);
    ASSERT_FALSE(szafa.isEmpty() || olej.isEmpty());
    EXPECT_EQ(dzien::wierszeZBazy(QStringLiteral("SELECT KOD, KONTROLUJ_STAN, DO_SPRZEDAZY, FK_SVT_SPRZEDAZ, "
                                                 "FK_SVT_ZAKUP FROM PRODUKTY WHERE ID IN (?, ?) ORDER BY ID"),
                                  {szafa, olej}),
              (QStringList{w.kod(QStringLiteral("SZAFA-A")) + QStringLiteral(" | 1 | 1 | 1 | 1"),
                           w.kod(QStringLiteral("OLEJ-A")) + QStringLiteral(" | 1 | 1 | 2 | 2")}));
    // The list shows the kind by its name and no "Niestanowy" mark on a stock-kept good.
    {
        TxfmListaBazowa *asortyment = dzien::otworzListe({QStringLiteral("Magazyn"), QStringLiteral("Asortyment")});
        ASSERT_NE(asortyment, nullptr);
        asortyment->Refresh(szafa.toInt());
        ASSERT_EQ(QString::number(asortyment->BiezaceId()), szafa);
        const vyn::widgets::GridTableView *g = asortyment->tvMain;
        const auto *tabela = qobject_cast<const QTableView *>(g->tableWidget());
        ASSERT_NE(tabela, nullptr);
        const int r = g->focusedRow();
        const auto pokazane = [&](const char *pole) {
            const int c = g->columnIndex(QStringLiteral("tvMain") + QLatin1String(pole));
            const auto *d = qobject_cast<const vyn::widgets::RepositoryDelegate *>(tabela->itemDelegateForColumn(c));
            const QVariant v = tabela->model()->index(r, c).data(Qt::EditRole);
            return d ? QStringLiteral("%1/%2").arg(d->displayText(v, QLocale())).arg(d->item()->imageIndex(v))
                     : QStringLiteral("bez edytora: ") + v.toString();
        };
        EXPECT_EQ(pokazane("TYP"), QStringLiteral("Surowiec/38"));
        EXPECT_EQ(pokazane("KONTROLUJ_STAN"), QStringLiteral("/-1"));
    }
    EXPECT_TRUE(handel::cena(szafa, hurt, 123.45));
    EXPECT_TRUE(handel::cena(olej, hurt, 25));
    EXPECT_EQ(dzien::wierszeZBazy(QStringLiteral("SELECT CAST(CENA AS NUMERIC(18,2)) FROM CENY WHERE FK_CNN = ? AND "
                                                 "FK_PRD IN (?, ?) ORDER BY FK_PRD"),
                                  {hurt, szafa, olej}),
              (QStringList{QStringLiteral("123.45"), QStringLiteral("25.00")}));
    const QString dostawca = finanse::kontrahent(w.kod(QStringLiteral("DOSTAWCA-A")), QStringLiteral("Tartak Buk"));
    const QString pz = handel::przyjecie(dostawca, {{szafa, 10, 80}, {olej, 10, 15}}, QStringLiteral("sprzedaz_pz"));
    ASSERT_FALSE(pz.isEmpty());
    EXPECT_EQ(dzien::wierszeZBazy(QStringLiteral("SELECT CAST(SUM(ILOSC) AS INTEGER) FROM STANY WHERE "
                                                 "FK_PRD IN (?, ?) GROUP BY FK_PRD ORDER BY FK_PRD"),
                                  {szafa, olej}),
              (QStringList{QStringLiteral("10"), QStringLiteral("10")}));

    // 6. The buyer's order from Zamówienia › Od odbiorców › Dodaj: the buyer chosen with the header's
    // button brings its price list; in the order's line window each product is chosen from the stock
    // list and its quantity typed at the list's price; saved and approved.
    kto.krok(handel::sprzedawca(), QStringLiteral("6. zamówienie"));
    TxfmListaBazowa *zamowienia = dzien::otworz({QStringLiteral("Zamówienia"), QStringLiteral("Od odbiorców")});
    ASSERT_NE(zamowienia, nullptr);
    const QList<handel::Linia> zamowione{{szafa, 3, 123.45}, {olej, 4, 25}};
    QString cennikZamowienia;
    QList<double> cenyLinii;
    int wybrane = 0, linie = 0;
    QList<dzien::Wiersz> pozycjeZamowienia;
    okna.krok(QStringLiteral("TfrDewEdc"),
              [&](QWidget *o) {
                  dzien::przyciskPola(o, "edFk_Knt");
                  cennikZamowienia =
                      o->findChild<vyn::widgets::EditorWidget *>(QStringLiteral("cbFk_Cnn_"))->value().toString();
                  EXPECT_TRUE(dzien::nacisnij(o, QStringLiteral("btZatwierdz")));
              })
        .krok(QStringLiteral("TfmKntLst"), finanse::wybierz(nabywca))
        .krok(QStringLiteral("TfmSmgWdLst"),
              [&](QWidget *o) {
                  if (wybrane < zamowione.size())
                      finanse::wybierz(zamowione[wybrane++].towar)(o);
                  else
                      EXPECT_TRUE(dzien::nacisnij(o, QStringLiteral("btAnuluj")));
              })
        .krok(QStringLiteral("TfrDpzEdc"),
              [&](QWidget *o) {
                  const handel::Linia &l = zamowione[std::min<qsizetype>(linie++, zamowione.size() - 1)];
                  cenyLinii << o->findChild<vyn::widgets::EditorWidget *>(QStringLiteral("meCena_Sprzedazy"))
                                   ->value()
                                   .toDouble();
                  dzien::wypelnij(o, {{QStringLiteral("meIlosc_Jm"), l.ilosc}});
                  EXPECT_FALSE(o->isVisible()) << "the order's line was not saved";
              })
        .krok(QStringLiteral("TfmDpzZoLst"), [&](QWidget *o) {
            pozycjeZamowienia = dzien::wiersze(dzien::ramka(o));
            dzien::zdjecie(o, QStringLiteral("sprzedaz_zamowienie_pozycje"));
            EXPECT_TRUE(dzien::nacisnij(o, QStringLiteral("btZatwierdz")));
        });
    const QString przedZamowieniem = jeden(QStringLiteral("SELECT COALESCE(MAX(ID), 0) FROM DOKUMENTY_EWIDENCJA"));
    dzien::komunikaty().clear();
    okna.przebieg(QStringLiteral("sprzedaz_zamowienie"),
                  [&] { dzien::nacisnij(zamowienia, QStringLiteral("sbDodaj")); });
    EXPECT_EQ(dzien::komunikaty().texts(), QStringList());
    EXPECT_EQ(dzien::nieznane(okna), 0) << qPrintable(dzien::przebiegTekst(okna));
    EXPECT_EQ(cennikZamowienia, hurt);
    EXPECT_EQ(cenyLinii, (QList<double>{123.45, 25}));
    ASSERT_EQ(pozycjeZamowienia.size(), 2) << qPrintable(dzien::przebiegTekst(okna));
    EXPECT_EQ(pozycjeZamowienia[0].value(QStringLiteral("Ilość")), QStringLiteral("3"));
    EXPECT_EQ(pozycjeZamowienia[1].value(QStringLiteral("Cena sprzedaży")), QStringLiteral("25,00"));
    const QString zo = jeden(QStringLiteral("SELECT MAX(E.ID) FROM DOKUMENTY_EWIDENCJA E JOIN DOKUMENTY D ON D.ID = "
                                            "E.FK_DKM WHERE D.KOD = 'ZO' AND E.FK_KNT = ? AND E.ID > ?"),
                             {nabywca, przedZamowieniem});
    ASSERT_FALSE(zo.isEmpty()) << qPrintable(dzien::przebiegTekst(okna));
    EXPECT_EQ(dzien::wierszeZBazy(QStringLiteral("SELECT E.STATUS || '|' || E.FK_CNN_ || '|' || P.PRD_KOD || '|' || "
                                                 "CAST(P.ILOSC AS INTEGER) || '|' || CAST(P.CENA_WALUTA AS "
                                                 "NUMERIC(18,2)) FROM DOKUMENTY_POZYCJE P JOIN DOKUMENTY_EWIDENCJA E "
                                                 "ON E.ID = P.FK_DEW WHERE P.FK_DEW = ? ORDER BY P.ID"),
                                  {zo}),
              (QStringList{
                  QStringLiteral("2|") + hurt + u'|' + w.kod(QStringLiteral("SZAFA-A")) + QStringLiteral("|3|123.45"),
                  QStringLiteral("2|") + hurt + u'|' + w.kod(QStringLiteral("OLEJ-A")) + QStringLiteral("|4|25.00")}));

    // 7. Reserved from the orders list, then its final invoice for that buyer.
    kto.krok(handel::sprzedawca(), QStringLiteral("7. rezerwacja i faktura"));
    zamowienia->Refresh(zo.toInt());
    ASSERT_EQ(zamowienia->BiezaceId(), zo.toInt());
    okna.przebieg(QStringLiteral("sprzedaz_rezerwacja"),
                  [&] { EXPECT_TRUE(dzien::wybierz(zamowienia, QStringLiteral("miZarezerwuj"))); });
    EXPECT_EQ(jeden(QStringLiteral("SELECT LIST(CAST(R AS INTEGER), ',') FROM (SELECT (SELECT SUM(Z.RZW_ILOSC) FROM "
                                   "REZERWACJE Z WHERE Z.FK_RZW_DPZ = P.ID) AS R FROM DOKUMENTY_POZYCJE P WHERE "
                                   "P.FK_DEW = ? ORDER BY P.ID)"),
                    {zo}),
              QStringLiteral("3,4"))
        << qPrintable(okna.okna().join(u'\n')) << qPrintable(dzien::komunikaty().texts().join(u'\n'));
    QString naglowekKontrahent;
    QStringList cenyBrutto;
    okna.krok(QStringLiteral("TfmDkmLst"),
              [](QWidget *o) { EXPECT_TRUE(dzien::nacisnij(o, QStringLiteral("btWybierz"))); })
        .krok(QStringLiteral("TfrDewEdc"),
              [&](QWidget *o) {
                  QWidget *pole = o->findChild<QWidget *>(QStringLiteral("edFk_Knt"));
                  EXPECT_TRUE(pole && pole->isVisibleTo(o)) << "the invoice's header offers no buyer";
                  if (auto *e = pole ? pole->findChild<QLineEdit *>() : nullptr)
                      naglowekKontrahent = e->text();
                  EXPECT_TRUE(dzien::nacisnij(o, QStringLiteral("btZatwierdz")));
              })
        .krok(QStringLiteral("TfmRbfLst"), [&](QWidget *o) {
            for (const dzien::Wiersz &wiersz : dzien::wiersze(o->findChild<TxfmListaBazowa *>()))
                cenyBrutto << wiersz.value(QStringLiteral("Cena brutto"));
            EXPECT_TRUE(dzien::nacisnij(o, QStringLiteral("btSecond")));
        });
    okna.przebieg(QStringLiteral("sprzedaz_faktura"),
                  [&] { EXPECT_TRUE(dzien::wybierz(zamowienia, QStringLiteral("miFaktura_Finalna"))); });
    EXPECT_EQ(okna.nieodpowiedziane(), 0) << qPrintable(okna.okna().join(u'\n'));
    EXPECT_EQ(naglowekKontrahent, w.kod(QStringLiteral("NABYWCA-A")));
    // The lines' gross unit prices to the grosz (123,45 net at 23 % is 151,8435).
    EXPECT_EQ(cenyBrutto, (QStringList{QStringLiteral("151,84"), QStringLiteral("27,00")}));
    const QString fa = jeden(QStringLiteral("SELECT MAX(E.ID) FROM DOKUMENTY_EWIDENCJA E JOIN DOKUMENTY D ON D.ID = "
                                            "E.FK_DKM WHERE D.KOD = 'FA' AND E.FK_KNT = ?"),
                             {nabywca});
    ASSERT_FALSE(fa.isEmpty()) << qPrintable(okna.okna().join(u'\n'));

    // 8. Approved from Sprzedaż › Dokumenty: its VAT rows, its receivable.
    kto.krok(handel::sprzedawca(), QStringLiteral("8. zatwierdzenie"));
    TxfmListaBazowa *sprzedaz = dzien::otworz({QStringLiteral("Sprzedaż"), QStringLiteral("Dokumenty")});
    ASSERT_NE(sprzedaz, nullptr);
    sprzedaz->Refresh(fa.toInt());
    ASSERT_EQ(sprzedaz->BiezaceId(), fa.toInt());
    // After the approval its print choices: the preview looked at and closed (not a print), then
    // "Drukuj dokument" to the printer.
    dzien::Wydruk wydruk;
    QString poPodgladzie;
    okna.krok(QStringLiteral("TfrDewZatwierdzDlg"),
              [](QWidget *o) { EXPECT_TRUE(dzien::nacisnij(o, QStringLiteral("btZatwierdz"))); })
        .krok(QStringLiteral("TfrZtwDokDlg"),
              [&](QWidget *o) {
                  EXPECT_TRUE(dzien::nacisnij(o, QStringLiteral("btPodglad")));
                  poPodgladzie =
                      jeden(QStringLiteral("SELECT STATUS_WYDRUKU FROM DOKUMENTY_EWIDENCJA WHERE ID = ?"), {fa});
                  EXPECT_TRUE(dzien::nacisnij(o, QStringLiteral("btDrukuj")));
                  EXPECT_TRUE(dzien::nacisnij(o, QStringLiteral("btAnuluj")));
                  EXPECT_FALSE(o->isVisible()) << "the print choices stay open";
              })
        .krok(QStringLiteral("TfrDewSprPrn"), [](QWidget *o) {
            EXPECT_TRUE(dzien::nacisnij(o, QStringLiteral("sbZamknij")));
            EXPECT_FALSE(o->isVisible()) << "the preview stays open";
        });
    okna.przebieg(QStringLiteral("sprzedaz_zatwierdzenie"),
                  [&] { EXPECT_TRUE(dzien::nacisnij(sprzedaz, QStringLiteral("sbZatwierdzDokument"))); });
    EXPECT_EQ(okna.nieodpowiedziane(), 0) << qPrintable(okna.okna().join(u'\n'));
    // The list's footer follows the approved row: each sum is its rows' sum, "Do zapłaty" holding the
    // new receivable, not the draft's nothing.
    {
        const vyn::widgets::GridTableView *g = sprzedaz->tvMain;
        for (int i = 0; i < int(g->footerSummaries().size()); ++i) {
            const vyn::widgets::SummaryItem &s = g->footerSummaries()[size_t(i)];
            if (s.kind != vyn::widgets::SummaryKind::Sum)
                continue;
            SCOPED_TRACE(s.column.toStdString());
            double suma = 0;
            for (int r = 0; r < g->rowCount(); ++r)
                if (g->isDataRow(r))
                    suma += g->value(r, s.field.isEmpty() ? s.column : s.field).toDouble();
            EXPECT_NEAR(g->footerValue(i).toDouble(), suma, 0.005);
        }
        const auto doZaplaty = std::find_if(g->footerSummaries().begin(), g->footerSummaries().end(),
                                            [](const auto &s) { return s.column == u"tvMainRZR_DO_ZAPLATY_PLN"; });
        ASSERT_NE(doZaplaty, g->footerSummaries().end());
        EXPECT_GE(g->footerValue(int(doZaplaty - g->footerSummaries().begin())).toDouble(), 563.525);
    }
    EXPECT_EQ(jeden(QStringLiteral("SELECT STATUS || '|' || KNT_NAZWA || '|' || KNT_NIP FROM DOKUMENTY_EWIDENCJA "
                                   "WHERE ID = ?"),
                    {fa}),
              QStringLiteral("2|Hurtownia Jodła|") + nip);
    EXPECT_EQ(
        dzien::wierszeZBazy(QStringLiteral("SELECT SVT_KOD, CAST(WARTOSC_NETTO AS NUMERIC(18,2)), "
                                           "CAST(WARTOSC_VAT AS NUMERIC(18,2)), CAST(WARTOSC_BRUTTO AS "
                                           "NUMERIC(18,2)) FROM V_DOKUMENTY_VAT WHERE FK_DEW = ? AND DOKUMENT = 1 "
                                           "ORDER BY SVT_KOD"),
                            {fa}),
        (QStringList{QStringLiteral("23% | 370.35 | 85.18 | 455.53"), QStringLiteral("8% | 100.00 | 8.00 | 108.00")}));
    EXPECT_EQ(dzien::wierszeZBazy(QStringLiteral("SELECT KIERUNEK, CAST(WARTOSC AS NUMERIC(18,2)) FROM ROZRACHUNKI "
                                                 "WHERE FK_DEW_ = ?"),
                                  {fa}),
              QStringList{QStringLiteral("1 | 563.53")});

    // The salesperson keeps no cash and deletes no sales document: the registers are not offered
    // him, the invoice's "Usuń" is refused with the rights message and it stays.
    if (w.role) {
        finanse::bezKasy();
        sprzedaz->Refresh(fa.toInt());
        dzien::zdjecie(&okno, QStringLiteral("sprzedaz_bez_usuwania"));
        MessageRecorder odmowa{MessageRecorder::Expecting};
        odmowa.answer(vyn::rtl::MessageAnswer::Yes);
        EXPECT_TRUE(dzien::nacisnij(sprzedaz, QStringLiteral("sbUsun")));
        EXPECT_EQ(dzien::odmowy(odmowa.texts()).size(), 1) << qPrintable(odmowa.texts().join(u'\n'));
        EXPECT_EQ(jeden(QStringLiteral("SELECT COUNT(*) FROM DOKUMENTY_EWIDENCJA WHERE ID = ?"), {fa}),
                  QStringLiteral("1"));
    }

    // 9. Sprzedaż › Rejestry VAT › Dodaj for this month: the invoice posted with its figures.
    kto.krok(handel::ksiegowy(), QStringLiteral("9. rejestr VAT"));
    TxfmListaBazowa *rejestry = dzien::otworz({QStringLiteral("Sprzedaż"), QStringLiteral("Rejestry VAT")});
    ASSERT_NE(rejestry, nullptr);
    const QDate dzis = QDate::currentDate();
    okna.krok(QStringLiteral("TfrRejestryVatDlg"), [&](QWidget *o) {
        dzien::wypelnij(o,
                        {{QStringLiteral("dtData1"), QDate(dzis.year(), dzis.month(), 1)},
                         {QStringLiteral("dtData2"), QDate(dzis.year(), dzis.month(), dzis.daysInMonth())}});
    });
    okna.przebieg(QStringLiteral("sprzedaz_rejestr"), [&] { dzien::nacisnij(rejestry, QStringLiteral("sbDodaj")); });
    EXPECT_EQ(okna.nieodpowiedziane(), 0) << qPrintable(okna.okna().join(u'\n'));
    const QString numer = jeden(QStringLiteral("SELECT KOD FROM DOKUMENTY_EWIDENCJA WHERE ID = ?"), {fa});
    QList<dzien::Wiersz> wpisy = dzien::odswiezone(rejestry);
    dzien::zdjecie(&okno, QStringLiteral("sprzedaz_rejestr_vat"));
    wpisy.removeIf([&](const dzien::Wiersz &wpis) { return wpis.value(QStringLiteral("Dokument")) != numer; });
    ASSERT_EQ(wpisy.size(), 1) << qPrintable(okna.okna().join(u'\n'));
    // The buyer as the register names it: its name shown beside its NIP, not only a code.
    for (const auto &[kolumna, wartosc] :
         {std::pair{"Nazwa kontrahenta", QStringLiteral("Hurtownia Jodła")},
          std::pair{"Kontrahent", w.kod(QStringLiteral("NABYWCA-A"))}, std::pair{"Nip", nip}}) {
        EXPECT_EQ(wpisy.front().value(QString::fromUtf8(kolumna)), wartosc) << kolumna;
    }
    EXPECT_EQ(jeden(QStringLiteral("SELECT CAST(WARTOSC_NETTO_PLN AS NUMERIC(18,2)) || '|' || CAST(KWOTA_VAT AS "
                                   "NUMERIC(18,2)) || '|' || CAST(WARTOSC_BRUTTO_PLN AS NUMERIC(18,2)) FROM "
                                   "V_KSIEGOWANIE_VAT P JOIN KSIEGOWANIE_VAT K ON K.ID = P.ID WHERE K.FK_DEW = ?"),
                    {fa}),
              QStringLiteral("470.35|93.18|563.53"));

    // 10. The printed invoice: the seller with its address and NIP, the buyer with its NIP and one VAT
    // line per rate; the preview left it unprinted, the print marked it.
    EXPECT_EQ(poPodgladzie, QStringLiteral("0"));
    EXPECT_EQ(wydruk.wydrukow(), 2);   // the original and the buyer's one copy
    EXPECT_EQ(wydruk.podgladow(), 0);
    const QString pdf = wydruk.tekst(QStringLiteral("sprzedaz_faktura"));
    for (const QString &tekst :
         {QStringLiteral("Meble Dębowe sp. z o.o."), QStringLiteral("ul. Leśna 5, 60-101 Poznań"),
          QStringLiteral("7770001122"), QStringLiteral("Hurtownia Jodła"), nip})
        EXPECT_TRUE(pdf.contains(tekst)) << qPrintable(tekst) << "\n" << qPrintable(pdf);
    const QRegularExpression stawka23(QStringLiteral("23%\\s+370,35\\s+85,18\\s+455,53"));
    const QRegularExpression stawka8(QStringLiteral("8%\\s+100,00\\s+8,00\\s+108,00"));
    EXPECT_TRUE(pdf.contains(stawka23)) << qPrintable(pdf);
    EXPECT_TRUE(pdf.contains(stawka8)) << qPrintable(pdf);
    EXPECT_EQ(jeden(QStringLiteral("SELECT STATUS_WYDRUKU FROM DOKUMENTY_EWIDENCJA WHERE ID = ?"), {fa}),
              QStringLiteral("1"));

    // 11. Printed again from the sales list's own "Drukuj": the printed invoice asks first, then the
    // same print choices print it.
    kto.krok(handel::sprzedawca(), QStringLiteral("11. wydruk z listy"));
    sprzedaz = dzien::otworz({QStringLiteral("Sprzedaż"), QStringLiteral("Dokumenty")});
    ASSERT_NE(sprzedaz, nullptr);
    sprzedaz->Refresh(fa.toInt());
    dzien::komunikaty().clear();
    dzien::komunikaty().answer(vyn::rtl::MessageAnswer::Yes);
    okna.krok(QStringLiteral("TfrZtwDokDlg"), [](QWidget *o) {
        EXPECT_TRUE(dzien::nacisnij(o, QStringLiteral("btDrukuj")));
        EXPECT_TRUE(dzien::nacisnij(o, QStringLiteral("btAnuluj")));
    });
    okna.przebieg(QStringLiteral("sprzedaz_drukuj"),
                  [&] { EXPECT_TRUE(dzien::nacisnij(sprzedaz, QStringLiteral("sbDrukuj"))); });
    EXPECT_EQ(dzien::przebiegTekst(okna), QStringLiteral("TfrZtwDokDlg: TARVO Free"));
    EXPECT_EQ(dzien::komunikaty().texts(),
              QStringList{QStringLiteral("Dokument był już drukowany, czy chcesz drukować?")});
    EXPECT_EQ(wydruk.wydrukow(), 4);
    EXPECT_EQ(finanse::historiaBezNazwy(historiaPrzed), QStringList()) << "history rows naming no record";
    EXPECT_EQ(log.bledy(), QStringList());
}

INSTANTIATE_TEST_SUITE_P(Jako, Sprzedaz, dzien::wykonania(), dzien::nazwaWykonania);

}   // namespace
