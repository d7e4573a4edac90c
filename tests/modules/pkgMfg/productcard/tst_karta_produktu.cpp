// SPDX-License-Identifier: GPL-3.0-or-later
// The product card through its free-form opener on rows made through production (customer orders'
// units planned, their items started with their order from the recipe's technology, one finished;
// see ProdukcjaTestSupport.h): by a
// serial number with a batch, one without, by the batch; the status the card finds against the
// caller's; the status texts and the note; the parties' address lines; "Drukuj" with the batch given,
// found or absent; the transport tab's delivery list over a waybill line planned from the production
// order; keys that are no numbers or name nothing; and the card's print of an order's two
// serial numbers exported to PDF by group 41's default template.

#include "MfgTestSupport.h"

#include "DialogAnswers.h"
#include "EditorTypes.h"
#include "GridTableView.h"
#include "LayoutGroup.h"
#include "MessageRecorder.h"
#include "PdfText.h"
#include "ProdukcjaTestSupport.h"
#include "ufrKartaPrdFF.h"
#include "ufrKartaPrdPrn.h"
#include "uvynDbControls2.h"
#include "uvynFastReportExport.h"
#include "uvynInterface.h"
#include "uvynObject.h"
#include "uxfmListaBazowa.h"
#include "uxfrWydrukOtwieracz.h"
#include "uvynOtwieracze.h"
#include "uTrpRejestracja.h"
#include "ufmLprspLst.h"
#include "uvynRejestracjaModulu.h"

#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>

namespace karta_test {

using namespace mfg_test;

int kontrahentKarty(const QString &kod, const QString &miasto)
{
    const int id = nowyKlucz("G_KNT_ID");
    wykonaj(QStringLiteral("INSERT INTO KONTRAHENCI (ID, KOD, NAZWA, NAZWA2, KOD_POCZTOWY, MIASTO, ADRES) VALUES (%1, "
                           "'%2', 'Firma %2', 'Oddział %2', '00-950', '%3', 'ul. Długa 5')")
                .arg(id)
                .arg(kod, miasto));
    return id;
}

// A serial unit "KRT-" + kod of a new product (described "Skład " + kod) on its own customer order of
// the two parties; unless `surowiec` is empty the line's detail names a recipe of the code over the
// technology that makes the product of 2 of that material.
JednostkaZamowienia jednostkaKarty(const QString &kod, int zamawiajacy, int odbiorca, int tpr = 0,
                                   const QString &rcpKod = QString(), const QString &material = QString())
{
    const int prd = surowiec(QStringLiteral("KRT-PRD-") + kod);
    wykonaj(QStringLiteral("UPDATE PRODUKTY SET OPIS = 'Skład %1' WHERE ID = %2").arg(kod).arg(prd));
    const int rcp = material.isEmpty() ? 0 : receptura(rcpKod, prd, tpr, {{surowiec(material), "2"}});
    return jednostkaZamowienia(kod, QStringLiteral("KRT-") + kod, prd, rcp, zamawiajacy, odbiorca);
}

int wierszeListy(const TvynFrame *ramka)
{
    const auto *l = qobject_cast<const TxfmListaBazowa *>(ramka);
    int n = 0;
    for (int r = 0; l && r < l->tvMain->rowCount(); ++r)
        n += l->tvMain->isDataRow(r) ? 1 : 0;
    return n;
}

// The number in the column of the list's first data row.
double komorka(const TvynFrame *ramka, const char *kolumna)
{
    const auto *l = qobject_cast<const TxfmListaBazowa *>(ramka);
    for (int r = 0; l && r < l->tvMain->rowCount(); ++r)
        if (l->tvMain->isDataRow(r))
            return l->tvMain->value(r, QStringLiteral("tvMain") + QLatin1String(kolumna))
                .toString()
                .remove(u' ')
                .replace(u',', u'.')
                .toDouble();
    return -1;
}

QString filtrListy(const TvynFrame *ramka)
{
    const auto *l = qobject_cast<const TxfmListaBazowa *>(ramka);
    if (!l)
        return QStringLiteral("(brak listy)");
    return AppLog::vynValue(l->Params, QStringLiteral("_@FK_FIELD")) + u'='
        + AppLog::vynValue(l->Params, QStringLiteral("_@FK_VALUE"));
}

QString tekstPola(const QWidget &karta, const char *nazwa)
{
    // What the field shows: a picker's text is the chosen row's column, its value the key.
    const auto *e = karta.findChild<vyn::widgets::TextEditBase *>(QLatin1String(nazwa));
    return e ? e->text() : QStringLiteral("(brak pola %1)").arg(QLatin1String(nazwa));
}

class KartaProduktu : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        aplikacja();
        IF->ActReg(QStringLiteral("FAST_REPORT_EXPORT"), vynNew<TvynFastReportExport>());
        s_dane = std::make_unique<Dane>();
    }
    static void TearDownTestSuite() { s_dane.reset(); }

    struct Dane
    {
        Dane()
        {
            knt = kontrahentKarty(QStringLiteral("KRT-ZAM"), QStringLiteral("Warszawa"));
            knt2 = kontrahentKarty(QStringLiteral("KRT-ODB"), QStringLiteral("Kraków"));
            zpr = zlecenie(QStringLiteral("KRT-ZPR"), 1, QStringLiteral("'WEW-7'"));
            const int tpr =
                technologia(QStringLiteral("KRT-TPR"), {QStringLiteral("KRT-ETAP-1"), QStringLiteral("KRT-ETAP-2")});
            // A and C planned from their orders onto one production order and started; C finished and
            // handed over by its warehouse documents. B's order is not approved: its unit has no item.
            const JednostkaZamowienia a = jednostkaKarty(QStringLiteral("A"), knt, knt2, tpr, QStringLiteral("KRT-RCP"),
                                                         QStringLiteral("KRT-SUR-A"));
            const JednostkaZamowienia c = jednostkaKarty(QStringLiteral("C"), knt, knt2, tpr,
                                                         QStringLiteral("KRT-RCP-C"), QStringLiteral("KRT-SUR-C"));
            nsrZPartia = a.nsr;
            nsrDrugi = c.nsr;
            partia = zaplanuj(a);
            partiaDruga = zaplanuj(c);
            // A's material, received on a storage warehouse, issued to production for its batch.
            const int surowiecA = liczba(QStringLiteral("SELECT ID FROM PRODUKTY WHERE KOD = 'KRT-SUR-A'"));
            const int magazyn = magazynZDostawa(QStringLiteral("KRT-MAG"), surowiecA, QStringLiteral("5"));
            EXPECT_EQ(wydajSurowce(QString::number(partia)), 1);
            EXPECT_EQ(liczba(QStringLiteral("SELECT ILOSC FROM STANY WHERE FK_PRD = %1 AND FK_MGZ = %2")
                                 .arg(surowiecA)
                                 .arg(magazyn)),
                      3);
            EXPECT_EQ(liczba(QStringLiteral("SELECT ILOSC_ZAREZERWOWANA FROM V_DPZ_RPR WHERE ID = %1")
                                 .arg(skladnikPozycji(partia, surowiecA))),
                      2);
            uruchom(zpr, {partia, partiaDruga});
            EXPECT_EQ(procedura("P_ZPRPZ_ZAKONCZ", QStringLiteral("%1, NULL").arg(partiaDruga)), 1);
            przekaz(partiaDruga);
            nsrBezPartii = jednostkaKarty(QStringLiteral("B"), knt, 0).nsr;
        }
        int knt = 0, knt2 = 0, zpr = 0, nsrZPartia = 0, partia = 0, nsrBezPartii = 0, nsrDrugi = 0, partiaDruga = 0;
    };
    static inline std::unique_ptr<Dane> s_dane;

    // The card opened through its free-form opener with the map; `patrz` sees it while it is shown.
    int otworz(TAppMapa &mapa, const std::function<void(TfrKartaPrdFF &)> &patrz)
    {
        DialogAnswers odpowiedzi;
        bool pokazana = false;
        odpowiedzi.then([&](QWidget *okno) {
            if (auto *karta = qobject_cast<TfrKartaPrdFF *>(okno)) {
                pokazana = true;
                patrz(*karta);
                karta->reject();
            }
        });
        const TFreeFormOpener otwieracz = AppIF->FreeForms.Val(IDX("FFI_KRTPRD"));
        EXPECT_TRUE(otwieracz);
        const int wynik = otwieracz ? otwieracz(0, nullptr, &mapa) : -2;
        EXPECT_EQ(pokazana, wynik >= 0);
        return wynik;
    }

    MessageRecorder komunikaty{MessageRecorder::Expecting};
};

TEST_F(KartaProduktu, NumerSeryjnyZPartia)
{
    const Dane &d = *s_dane;
    TAppMapa mapa{{QStringLiteral("FK_NSR"), QString::number(d.nsrZPartia)}};
    EXPECT_EQ(otworz(mapa,
                     [&](TfrKartaPrdFF &k) {
                         EXPECT_EQ(k.stxTytul->text(), QStringLiteral(" · KARTA PRODUKTU · "));
                         EXPECT_EQ(k.edFk_Nsr->text(), QStringLiteral("KRT-A"));
                         // The planned item's batch number is its serial number.
                         EXPECT_EQ(k.edFk_Zprpz->text(), QStringLiteral("KRT-A"));
                         EXPECT_EQ(k.Partia(), d.partia);
                         EXPECT_EQ(tekstPola(k, "edProdukt"), QStringLiteral("KRT-PRD-A"));
                         EXPECT_EQ(tekstPola(k, "edDew_Numer"), QStringLiteral("ZO/A"));
                         EXPECT_EQ(tekstPola(k, "edDew_Numer_Obcy"), QStringLiteral("OBCY/A"));
                         EXPECT_EQ(tekstPola(k, "meDew_Uwagi"), QStringLiteral("Uwagi zamówienia A"));
                         EXPECT_EQ(tekstPola(k, "edZpr_Kod"), QStringLiteral("KRT-ZPR"));
                         EXPECT_EQ(tekstPola(k, "edZpr_Nr_Wew"), QStringLiteral("WEW-7"));
                         // The batch's dates: started with its order, not finished yet.
                         EXPECT_FALSE(tekstPola(k, "edZpr_Data_Rozp").isEmpty());
                         EXPECT_TRUE(tekstPola(k, "edZpr_Data_Zak").isEmpty());
                         EXPECT_EQ(tekstPola(k, "meSkladniki"), QStringLiteral("Skład A"));
                         EXPECT_EQ(tekstPola(k, "edReceptura"), QStringLiteral("KRT-RCP"));
                         EXPECT_TRUE(tekstPola(k, "edDew_Data").contains(QStringLiteral("2031")));
                         EXPECT_TRUE(tekstPola(k, "edDew_Termin").contains(QStringLiteral("2031")));
                         // The parties: code, names, postal code and city, then the street.
                         EXPECT_EQ(tekstPola(k, "edKnt_Kod"), QStringLiteral("KRT-ZAM"));
                         EXPECT_EQ(tekstPola(k, "edKnt_Nazwa2"), QStringLiteral("Oddział KRT-ZAM"));
                         EXPECT_EQ(tekstPola(k, "edKnt_Adres"), QStringLiteral("00-950 Warszawa"));
                         EXPECT_EQ(tekstPola(k, "edKnt_Adres2"), QStringLiteral("ul. Długa 5"));
                         EXPECT_EQ(tekstPola(k, "edKnt2_Adres"), QStringLiteral("00-950 Kraków"));
                         // The batch's status (2; its serial unit's follows it).
                         EXPECT_EQ(tekstPola(k, "edZprPz_Status"), QStringLiteral("Rozpoczęta"));
                         EXPECT_FALSE(k.laUwaga->isHidden());
                         EXPECT_EQ(filtrListy(k.ListaSurowcow()), QStringLiteral("FK_ZSR_ZPRPZ=%1").arg(d.partia));
                         EXPECT_EQ(wierszeListy(k.ListaSurowcow()), 1);
                         // The issue to production moved and reserved the material; its use stays the recipe's.
                         EXPECT_EQ(komorka(k.ListaSurowcow(), "ILOSC_ZUZYTA"), 2.0);
                         EXPECT_EQ(komorka(k.ListaSurowcow(), "ILOSC_RECEPTURA"), 2.0);
                         EXPECT_EQ(filtrListy(k.ListaEtapow()), QStringLiteral("FK_ZPRPZ=%1").arg(d.partia));
                         EXPECT_EQ(wierszeListy(k.ListaEtapow()), 2);
                         EXPECT_EQ(k.lcgDetails->itemIndex(), 0);
                         zrzut(&k, "mfg_karta_produktu.png");
                         for (int i = 1; i < k.lcgDetails->count(); ++i) {
                             k.lcgDetails->setItemIndex(i);
                             zrzut(&k, QStringLiteral("mfg_karta_produktu_%1.png").arg(i).toLatin1().constData());
                         }
                     }),
              0);
    EXPECT_EQ(mapa[QStringLiteral("STATUS_PRODUKCJI")], QStringLiteral("2"));
}

// The transport plug-in's waybills and their delivery list, registered as the host registers them.
void rejestrujTransport()
{
    static const bool zarejestrowany = rejestrujWiersze(TrpTabelaRejestracji(), {"MI_LPE", "MI_LPRSP"}) == 2;
    ASSERT_TRUE(zarejestrowany);
}

// A waybill in planning (status 1, a vehicle of its own) onto which the production order is planned
// (P_LPR_Z_ZPR): a delivery line for each of its items' units; the lines made.
int naListePrzewozowa(int zpr)
{
    const int tabor = nowyKlucz("G_TSM_ID");
    wykonaj(QStringLiteral("INSERT INTO TABOR_SAMOCHODOWY (ID, KOD, FK_TTS) VALUES (%1, 'TSM-KRT', 1)").arg(tabor));
    const int lpe = nowyKlucz("G_LPE_ID");
    wykonaj(QStringLiteral("INSERT INTO LISTY_PRZEWOZOWE_EWIDENCJA (ID, FK_DKM, FK_TSM, FK_TRS, FK_MGZ, STATUS) "
                           "SELECT %1, ID, %2, 1, 1, 1 FROM DOKUMENTY WHERE KOD = 'LPR'")
                .arg(lpe)
                .arg(tabor));
    EXPECT_EQ(procedura("P_LPR_Z_ZPR", QStringLiteral("%1, %2, NULL").arg(lpe).arg(zpr), 2), lpe);
    return liczba(
        QStringLiteral("SELECT COUNT(*) FROM LISTY_PRZEWOZOWE_SPECYFIKACJA WHERE FK_LPRSP_LPE = %1").arg(lpe));
}

TEST_F(KartaProduktu, TransportNumeruSeryjnego)
{
    rejestrujTransport();
    EXPECT_EQ(naListePrzewozowa(s_dane->zpr), 2) << "A's and C's units";
    TAppMapa mapa{{QStringLiteral("FK_NSR"), QString::number(s_dane->nsrZPartia)}};
    otworz(mapa, [&](TfrKartaPrdFF &k) {
        EXPECT_FALSE(k.lcgTransport->isHidden());
        EXPECT_EQ(filtrListy(k.ListaTransportu()), QStringLiteral("FK_NSR=%1").arg(s_dane->nsrZPartia));
        EXPECT_EQ(wierszeListy(k.ListaTransportu()), 1);
        const auto *l = qobject_cast<const TxfmListaBazowa *>(k.ListaTransportu());
        ASSERT_NE(l, nullptr);
        EXPECT_NE(qobject_cast<const TfmLprspLst *>(l), nullptr);
        EXPECT_EQ(AppLog::vynValue(l->Params, QStringLiteral("_@HIDE_BUTTONS")), QStringLiteral("1"));
        EXPECT_EQ(AppLog::vynValue(l->Params, QStringLiteral("_@TITLE")), QStringLiteral(" · TRANSPORT · "));
        EXPECT_EQ(AppLog::vynValue(l->Params, QStringLiteral("_@DISABLE_EDITING")), QStringLiteral("1"));
        for (const QPushButton *b : l->findChildren<QPushButton *>()) {
            EXPECT_FALSE(b->isVisible()) << b->objectName().toStdString();
        }
        k.lcgDetails->setItemIndex(k.lcgDetails->count() - 1);
        zrzut(&k, "mfg_karta_produktu_transport.png");
    });
}

TEST_F(KartaProduktu, NumerSeryjnyBezPartii)
{
    TAppMapa mapa{{QStringLiteral("FK_NSR"), QString::number(s_dane->nsrBezPartii)}};
    otworz(mapa, [&](TfrKartaPrdFF &k) {
        EXPECT_EQ(k.Partia(), 0);
        EXPECT_TRUE(k.edFk_Zprpz->text().isEmpty());
        EXPECT_EQ(tekstPola(k, "edZprPz_Status"), QStringLiteral("Niezaplanowana"));
        for (const char *pole :
             {"edZpr_Kod", "edZpr_Nr_Wew", "edZpr_Data_Rozp", "edZpr_Data_Zak", "edKnt2_Kod", "edKnt2_Adres"})
            EXPECT_TRUE(tekstPola(k, pole).isEmpty()) << pole;
        EXPECT_EQ(filtrListy(k.ListaSurowcow()), QStringLiteral("FK_NSR=%1").arg(s_dane->nsrBezPartii));
        EXPECT_EQ(wierszeListy(k.ListaEtapow()), 0);
    });
    EXPECT_EQ(mapa[QStringLiteral("STATUS_PRODUKCJI")], QStringLiteral("0"));
}

TEST_F(KartaProduktu, PartiaIStatusWywolujacego)
{
    const Dane &d = *s_dane;
    // By the batch: the serial number from it, the status the batch's (4 hides the note).
    TAppMapa mapa{{QStringLiteral("FK_ZPRPZ"), QString::number(d.partiaDruga)}};
    otworz(mapa, [&](TfrKartaPrdFF &k) {
        EXPECT_EQ(k.edFk_Nsr->text(), QStringLiteral("KRT-C"));
        EXPECT_EQ(tekstPola(k, "edZprPz_Status"), QStringLiteral("Zakończona"));
        EXPECT_FALSE(tekstPola(k, "edZpr_Data_Rozp").isEmpty());
        EXPECT_FALSE(tekstPola(k, "edZpr_Data_Zak").isEmpty()) << "a finished batch's end";
        EXPECT_TRUE(k.laUwaga->isHidden());
    });
    // The caller's status stays in the map and decides the raw-material filter; the field shows the batch's.
    TAppMapa wlasny{{QStringLiteral("FK_NSR"), QString::number(d.nsrZPartia)},
                    {QStringLiteral("STATUS_PRODUKCJI"), QStringLiteral("0")}};
    otworz(wlasny, [&](TfrKartaPrdFF &k) {
        EXPECT_EQ(tekstPola(k, "edZprPz_Status"), QStringLiteral("Rozpoczęta"));
        EXPECT_EQ(filtrListy(k.ListaSurowcow()), QStringLiteral("FK_NSR=%1").arg(d.nsrZPartia));
    });
    EXPECT_EQ(wlasny[QStringLiteral("STATUS_PRODUKCJI")], QStringLiteral("0"));
}

TEST_F(KartaProduktu, TekstyStatusowIUwaga)
{
    const std::pair<const char *, const char *> teksty[] = {
        {"0", "Niezaplanowana"}, {"1", "Zaplanowana"}, {"2", "Rozpoczęta"},
        {"3", "Zakończona"},     {"4", "Zakończona"},  {"", "Zakończona"},
    };
    for (const auto &[kod, tekst] : teksty)
        EXPECT_EQ(TfrKartaPrdFF::TekstStatusu(QLatin1String(kod)), QString::fromUtf8(tekst)) << kod;
    // Only 4 hides the note: a batch at 3 keeps it.
    wykonaj(
        QStringLiteral("UPDATE ZLECENIE_PRODUKCYJNE_POZYCJE SET STATUS = 3 WHERE ID = %1").arg(s_dane->partiaDruga));
    TAppMapa mapa{{QStringLiteral("FK_ZPRPZ"), QString::number(s_dane->partiaDruga)}};
    otworz(mapa, [&](TfrKartaPrdFF &k) {
        EXPECT_EQ(tekstPola(k, "edZprPz_Status"), QStringLiteral("Zakończona"));
        EXPECT_FALSE(k.laUwaga->isHidden());
    });
    wykonaj(
        QStringLiteral("UPDATE ZLECENIE_PRODUKCYJNE_POZYCJE SET STATUS = 4 WHERE ID = %1").arg(s_dane->partiaDruga));
}

TEST_F(KartaProduktu, DrukujPartieZnalezionaLubNic)
{
    // The print opener replaced while the test runs: its calls.
    struct Wywolanie
    {
        int id, indeks;
        QString tytul;
        TAppMapa params;
    };
    std::vector<Wywolanie> wywolania;
    const TPrintOpener poprzedni = AppIF->Prints.Val(IDX("PI_KRTPRD"));
    AppIF->Prints.InsOvr(IDX("PI_KRTPRD"),
                         [&](int id, int indeks, const QString &tytul, QWidget *, TAppMapa *p, TAppMapa *) {
                             wywolania.push_back({id, indeks, tytul, p ? *p : TAppMapa()});
                             return 1;
                         });
    TAppMapa zNumeru{{QStringLiteral("FK_NSR"), QString::number(s_dane->nsrZPartia)}};
    otworz(zNumeru, [&](TfrKartaPrdFF &k) { k.btDrukuj->click(); });
    ASSERT_EQ(wywolania.size(), 1u) << "the batch the card found is printed";
    EXPECT_EQ(wywolania[0].id, s_dane->partia);
    EXPECT_EQ(wywolania[0].indeks, IDX("MI_NMRSRJ"));
    EXPECT_EQ(wywolania[0].tytul, QStringLiteral("Karta produktu"));
    EXPECT_EQ(wywolania[0].params, (TAppMapa{{QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_ZPRPZ")}}));
    TAppMapa bezPartii{{QStringLiteral("FK_NSR"), QString::number(s_dane->nsrBezPartii)}};
    otworz(bezPartii, [&](TfrKartaPrdFF &k) { k.btDrukuj->click(); });
    EXPECT_EQ(wywolania.size(), 1u) << "no batch, nothing printed";
    AppIF->Prints.InsOvr(IDX("PI_KRTPRD"), poprzedni);
}

TEST_F(KartaProduktu, KluczeBledneIPuste)
{
    // Not whole numbers: the opener answers -1 and shows no card.
    for (const char *klucz : {"FK_NSR", "FK_ZPRPZ"}) {
        TAppMapa mapa{{QLatin1String(klucz), QStringLiteral("12a")}};
        EXPECT_EQ(otworz(mapa, [](TfrKartaPrdFF &) {}), -1) << klucz;
    }
    // Keys that name nothing: an empty card, the status too.
    for (const char *klucz : {"FK_NSR", "FK_ZPRPZ"}) {
        TAppMapa mapa{{QLatin1String(klucz), QStringLiteral("987654")}};
        EXPECT_EQ(otworz(mapa,
                         [&](TfrKartaPrdFF &k) {
                             for (const char *pole : {"edFk_Nsr", "edFk_Zprpz", "edProdukt", "edDew_Numer", "edKnt_Kod",
                                                      "edKnt_Adres", "edZprPz_Status", "edZpr_Kod", "meSkladniki"})
                                 EXPECT_TRUE(tekstPola(k, pole).isEmpty()) << klucz << " " << pole;
                         }),
                  0)
            << klucz;
    }
}

TEST_F(KartaProduktu, WydrukDwochNumerowDoPdf)
{
    const Dane &d = *s_dane;
    TAppMapa parametry, zmienne;
    TfrKartaPrdPrn grupa(-1, IDX("MI_NMRSRJ"), QString(), nullptr, &parametry, &zmienne);
    EXPECT_EQ(grupa.Parametry->at(QStringLiteral("_@WSC_GRUPA")), QStringLiteral("41"));
    QFile plik(QStringLiteral(":/pkgMfg/product_card.xml"));
    ASSERT_TRUE(plik.open(QIODevice::ReadOnly));
    EXPECT_EQ(wartosc(QStringLiteral("SELECT SCHEMAT_XML FROM WYDRUKI_SCHEMATY WHERE GRUPA = 41 AND DOMYSLNY = 1"))
                  .toString()
                  .trimmed(),
              QString::fromUtf8(plik.readAll()).trimmed());

    // The order's two serial numbers, each with its batch's stages and raw materials.
    QTemporaryDir katalog;
    const QString pdf = katalog.filePath(QStringLiteral("karta.pdf"));
    TAppMapa p{{QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_ZPR")}, {QStringLiteral("_@EXPORT_FILE_NAME"), pdf}};
    EXPECT_GE(Drukuj(QStringLiteral("PI_KRTPRD"), d.zpr, QStringLiteral("MI_NMRSRJ"), QStringLiteral("Karta produktu"),
                     nullptr, &p),
              0);
    EXPECT_EQ(komunikaty.texts(), QStringList());
    ASSERT_TRUE(QFile::exists(pdf));
    vyn::test::keepCopy(pdf, QStringLiteral("mfg_karta_produktu.pdf"));
    const QString tekst = vyn::test::pdfText(pdf);
    EXPECT_TRUE(tekst.contains(QStringLiteral("Karta produktu nr KRT-A"))) << qPrintable(tekst);
    EXPECT_TRUE(tekst.contains(QStringLiteral("Karta produktu nr KRT-C")));
    const qsizetype pierwszy = tekst.indexOf(QStringLiteral("KRT-ETAP-1"));
    EXPECT_GE(pierwszy, 0);
    EXPECT_LT(pierwszy, tekst.indexOf(QStringLiteral("KRT-ETAP-2"))) << "stages in LP order";
    EXPECT_TRUE(tekst.contains(QStringLiteral("KRT-SUR-A")));
    EXPECT_TRUE(tekst.contains(QStringLiteral("KRT-SUR-C")));
    EXPECT_TRUE(tekst.contains(QStringLiteral("Oczekuje")));
    EXPECT_TRUE(tekst.contains(QStringLiteral("Rozpoczęta")));
}

}   // namespace karta_test
