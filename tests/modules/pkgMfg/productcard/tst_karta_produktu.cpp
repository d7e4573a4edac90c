// SPDX-License-Identifier: GPL-3.0-or-later
// The product card through its free-form opener on rows written through the production tables: by a
// serial number with a batch, one without, by the batch; the status the card finds against the
// caller's; the status texts and the note; the parties' address lines; "Drukuj" with the batch given,
// found or absent; the transport tab's delivery list over a waybill line of the serial number's
// batch; keys that are no numbers or name nothing; and the card's print of an order's two
// serial numbers exported to PDF by group 41's default template.

#include "MfgTestSupport.h"

#include "DialogAnswers.h"
#include "EditorTypes.h"
#include "GridTableView.h"
#include "LayoutGroup.h"
#include "MessageRecorder.h"
#include "PdfText.h"
#include "SkladnikiTestSupport.h"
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

// A serial number of a new product ordered on a sales order of the two parties, at the status.
int numerKarty(const QString &kod, int status, int zamawiajacy, int odbiorca)
{
    const int prd = surowiec(QStringLiteral("KRT-PRD-") + kod);
    wykonaj(QStringLiteral("UPDATE PRODUKTY SET OPIS = 'Skład %1' WHERE ID = %2").arg(kod).arg(prd));
    const int dew = nowyKlucz("G_DEW_ID");
    wykonaj(QStringLiteral("INSERT INTO DOKUMENTY_EWIDENCJA (ID, KOD, DOKUMENT_KOD, FK_DKM, FK_MGZ, FK_KNT, FK_KNT2_, "
                           "FK_WLT, DATA_WYSTAWIENIA, UWAGI) SELECT %1, 'ZO/%2', 'OBCY/%2', ID, 1, %3, %4, 1, "
                           "'2031-05-02', 'Uwagi zamówienia %2' FROM DOKUMENTY WHERE KOD = 'ZO'")
                .arg(dew)
                .arg(kod)
                .arg(zamawiajacy)
                .arg(odbiorca));
    const int nsr = numerSeryjny(QStringLiteral("KRT-") + kod);
    wykonaj(QStringLiteral("UPDATE NUMERY_SERYJNE SET FK_PRD = %1, FK_DEW_ZAMOWIENIE = %2, STATUS_PRODUKCJI = %3 "
                           "WHERE ID = %4")
                .arg(prd)
                .arg(dew)
                .arg(status)
                .arg(nsr));
    return nsr;
}

// The serial number's order line with a recipe of the code, the order's own date and the line's term.
void receptura(int nsr, const QString &kod)
{
    const int dpz = nowyKlucz("G_DPZ_ID");
    wykonaj(QStringLiteral("INSERT INTO DOKUMENTY_POZYCJE (ID, FK_DEW, FK_PRD, FK_SVT, PRD_KOD, ILOSC, ILOSC_JM, "
                           "TERMIN_REALIZACJI) SELECT %1, N.FK_DEW_ZAMOWIENIE, N.FK_PRD, 1, P.KOD, 1, 1, '2031-06-30' "
                           "FROM NUMERY_SERYJNE N JOIN PRODUKTY P ON P.ID = N.FK_PRD WHERE N.ID = %2")
                .arg(dpz)
                .arg(nsr));
    const int rcp = nowyKlucz("G_RCP_ID");
    wykonaj(QStringLiteral("INSERT INTO RECEPTURY (ID, KOD, FK_TPR, FK_PRD) SELECT %1, '%2', 1, FK_PRD FROM "
                           "NUMERY_SERYJNE WHERE ID = %3")
                .arg(rcp)
                .arg(kod)
                .arg(nsr));
    const int zsz = nowyKlucz("G_ZSZ_ID");
    wykonaj(QStringLiteral("INSERT INTO ZAMOWIENIA_SZCZEGOLY (ID, FK_DPZ, FK_RCP) VALUES (%1, %2, %3)")
                .arg(zsz)
                .arg(dpz)
                .arg(rcp));
    wykonaj(QStringLiteral("UPDATE NUMERY_SERYJNE SET FK_ZSZ = %1 WHERE ID = %2").arg(zsz).arg(nsr));
    wykonaj(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET DOKUMENT_DATA_WYSTAWIENIA = '2031-04-28' WHERE ID = "
                           "(SELECT FK_DEW_ZAMOWIENIE FROM NUMERY_SERYJNE WHERE ID = %1)")
                .arg(nsr));
}

// The batch of the serial number on a new order, at the status, with its dates and two stages written
// in reverse LP order.
int partiaKarty(int nsr, int zpr, int status)
{
    const int id = pozycja(nsr, QString::number(zpr), QStringLiteral("1"), status);
    wykonaj(QStringLiteral("UPDATE ZLECENIE_PRODUKCYJNE_POZYCJE SET NUMER_PARTII = 'PART-%1', DATA_ROZPOCZECIA = "
                           "'2031-05-03', DATA_ZAKONCZENIA = '2031-05-09' WHERE ID = %1")
                .arg(id));
    for (const int lp : {2, 1})
        wykonaj(QStringLiteral("INSERT INTO ETAPY_PRODUKCJI (ID, FK_ZPRPZ, FK_OTC, LP, KOD) VALUES (NEXT VALUE FOR "
                               "G_EPR_ID, %1, (SELECT MIN(ID) FROM OPERACJA_TECHNOLOGICZNA), %2, 'ETAP-%1-%2')")
                    .arg(id)
                    .arg(lp));
    return id;
}

// A raw material used on the batch.
void surowiecPartii(int partia, const QString &kod)
{
    PozycjaSkladnikow p{partia, nowyKlucz("G_DEW_ID")};
    wykonaj(
        QStringLiteral("INSERT INTO DOKUMENTY_EWIDENCJA (ID, KOD, FK_DKM, FK_MGZ, FK_KNT, FK_WLT, DATA_WYSTAWIENIA) "
                       "SELECT %1, 'RPR/%1', ID, 1, 1, 1, '2031-05-04' FROM DOKUMENTY WHERE KOD = 'RPR'")
            .arg(p.rpr));
    skladnik(p, surowiec(kod), QStringLiteral("2"));
}

int wierszeListy(const TvynFrame *ramka)
{
    const auto *l = qobject_cast<const TxfmListaBazowa *>(ramka);
    int n = 0;
    for (int r = 0; l && r < l->tvMain->rowCount(); ++r)
        n += l->tvMain->isDataRow(r) ? 1 : 0;
    return n;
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
            zpr = zlecenie(QStringLiteral("KRT-ZPR"), 2, QStringLiteral("'WEW-7'"));
            nsrZPartia = numerKarty(QStringLiteral("A"), 1, knt, knt2);
            receptura(nsrZPartia, QStringLiteral("KRT-RCP"));
            partia = partiaKarty(nsrZPartia, zpr, 2);
            surowiecPartii(partia, QStringLiteral("KRT-SUR-A"));
            nsrBezPartii = numerKarty(QStringLiteral("B"), 0, knt, 0);
            nsrDrugi = numerKarty(QStringLiteral("C"), 1, knt, knt2);
            partiaDruga = partiaKarty(nsrDrugi, zpr, 4);
            surowiecPartii(partiaDruga, QStringLiteral("KRT-SUR-C"));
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

    MessageRecorder komunikaty;
};

TEST_F(KartaProduktu, NumerSeryjnyZPartia)
{
    const Dane &d = *s_dane;
    TAppMapa mapa{{QStringLiteral("FK_NSR"), QString::number(d.nsrZPartia)}};
    EXPECT_EQ(otworz(mapa,
                     [&](TfrKartaPrdFF &k) {
                         EXPECT_EQ(k.stxTytul->text(), QStringLiteral(" · KARTA PRODUKTU · "));
                         EXPECT_EQ(k.edFk_Nsr->text(), QStringLiteral("KRT-A"));
                         EXPECT_EQ(k.edFk_Zprpz->text(), QStringLiteral("PART-%1").arg(d.partia));
                         EXPECT_EQ(k.Partia(), d.partia);
                         EXPECT_EQ(tekstPola(k, "edProdukt"), QStringLiteral("KRT-PRD-A"));
                         EXPECT_EQ(tekstPola(k, "edDew_Numer"), QStringLiteral("ZO/A"));
                         EXPECT_EQ(tekstPola(k, "edDew_Numer_Obcy"), QStringLiteral("OBCY/A"));
                         EXPECT_EQ(tekstPola(k, "meDew_Uwagi"), QStringLiteral("Uwagi zamówienia A"));
                         EXPECT_EQ(tekstPola(k, "edZpr_Kod"), QStringLiteral("KRT-ZPR"));
                         EXPECT_EQ(tekstPola(k, "edZpr_Nr_Wew"), QStringLiteral("WEW-7"));
                         EXPECT_FALSE(tekstPola(k, "edZpr_Data_Rozp").isEmpty());
                         EXPECT_FALSE(tekstPola(k, "edZpr_Data_Zak").isEmpty());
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
                         // The batch's status (2), not the serial number's (1).
                         EXPECT_EQ(tekstPola(k, "edZprPz_Status"), QStringLiteral("Rozpoczęta"));
                         EXPECT_FALSE(k.laUwaga->isHidden());
                         EXPECT_EQ(filtrListy(k.ListaSurowcow()), QStringLiteral("FK_ZSR_ZPRPZ=%1").arg(d.partia));
                         EXPECT_EQ(wierszeListy(k.ListaSurowcow()), 1);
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

// A waybill with one delivery line of the batch (its serial number's unit).
void linia(int partia)
{
    const int tabor = nowyKlucz("G_TSM_ID");
    wykonaj(QStringLiteral("INSERT INTO TABOR_SAMOCHODOWY (ID, KOD, FK_TTS) VALUES (%1, 'TSM-KRT', 1)").arg(tabor));
    const int lpe = nowyKlucz("G_LPE_ID");
    wykonaj(QStringLiteral("INSERT INTO LISTY_PRZEWOZOWE_EWIDENCJA (ID, FK_DKM, FK_TSM, FK_TRS, FK_MGZ) "
                           "SELECT %1, ID, %2, 1, 1 FROM DOKUMENTY WHERE KOD = 'LPR'")
                .arg(lpe)
                .arg(tabor));
    wykonaj(QStringLiteral(
                "INSERT INTO LISTY_PRZEWOZOWE_SPECYFIKACJA (ID, FK_LPRSP_LPE, FK_LPRSP_PRD, FK_LPRSP_ZPRPZ, "
                "ILOSC) SELECT NEXT VALUE FOR G_LPRSP_ID, %1, N.FK_PRD, Z.ID, 1 FROM ZLECENIE_PRODUKCYJNE_POZYCJE Z "
                "JOIN NUMERY_SERYJNE N ON N.ID = Z.FK_NSR WHERE Z.ID = %2")
                .arg(lpe)
                .arg(partia));
}

TEST_F(KartaProduktu, TransportNumeruSeryjnego)
{
    rejestrujTransport();
    linia(s_dane->partia);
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
    const qsizetype pierwszy = tekst.indexOf(QStringLiteral("ETAP-%1-1").arg(d.partia));
    EXPECT_GE(pierwszy, 0);
    EXPECT_LT(pierwszy, tekst.indexOf(QStringLiteral("ETAP-%1-2").arg(d.partia))) << "stages in LP order";
    EXPECT_TRUE(tekst.contains(QStringLiteral("KRT-SUR-A")));
    EXPECT_TRUE(tekst.contains(QStringLiteral("KRT-SUR-C")));
    EXPECT_TRUE(tekst.contains(QStringLiteral("Oczekuje")));
    EXPECT_TRUE(tekst.contains(QStringLiteral("Rozpoczęta")));
}

}   // namespace karta_test
