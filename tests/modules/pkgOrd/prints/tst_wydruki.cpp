// SPDX-License-Identifier: GPL-3.0-or-later
// The order and shipment prints through their registered openers, exported to PDF and read back
// with pdftotext: the amount in words rounded to the grosz (and "minus " before a negative one),
// the account number as one run of digits, the shipment's document numbers, the caption of "Memo1"
// alternating from one printing to the next, a caller's template group kept, the customer order
// with and without items, and every group's default template printing.

#include "AkcjeWydrukow.h"
#include "MessageRecorder.h"
#include "OrdTestSupport.h"
#include "PdfText.h"
#include "Report.h"
#include "Screenshots.h"
#include "ufrDewZoEtykietyPrn.h"
#include "ufrDewZoPrn.h"
#include "ufrPrzWplataPrn.h"
#include "uvynInterface.h"
#include "uvynKwotaSlownie.h"
#include "uvynParametry.h"

#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

using ord_test::klucz;
using ord_test::wykonaj;

class Wydruki : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        ord_test::aplikacja();
        vyn::test::akcjeWydrukow();
    }

    // The words of a whole number as the amount-in-words action gives them.
    static QString slowa(int liczba)
    {
        TvynParametry p;
        p.InsOvr(QStringLiteral("LICZBA"), liczba);
        EXPECT_EQ(IF->Exe(QStringLiteral("KWOTA_SLOWNIE"), &p).toInt(), 1);
        return vyn::rtl::VarToStr(p.Val(QStringLiteral("RESULT")));
    }

    // A shipment to "Jan Odbiorca" with the cash-on-delivery amount, committed.
    static QString przesylka(const char *kwota)
    {
        const QString id = klucz("G_PRZ_ID");
        wykonaj(QStringLiteral("INSERT INTO PRZESYLKI (ID, NUMER, FK_KNT, KWOTA_POBRANIA, ADRESAT_NAZWA, "
                               "ADRESAT_MIASTO) VALUES (%1, '0012345678%1', 1, %2, 'Jan Odbiorca', 'Poznań')")
                    .arg(id, QLatin1String(kwota)));
        return id;
    }

    // Prints through the identifier's opener into a PDF; its text, the print's values in `zmienne`.
    QString drukuj(int wydruk, int dane, const QString &id, TAppMapa &params, TAppMapa &zmienne)
    {
        QTemporaryDir katalog;
        const QString pdf = katalog.filePath(QStringLiteral("wydruk.pdf"));
        params[QStringLiteral("_@EXPORT_FILE_NAME")] = pdf;
        EXPECT_GT(AppIF->Prints.Val(wydruk)(id.toInt(), dane, QStringLiteral("Wydruk"), nullptr, &params, &zmienne), 0)
            << wydruk;
        EXPECT_TRUE(QFile::exists(pdf)) << wydruk;
        vyn::test::keepCopy(pdf, QStringLiteral("wydruk_%1.pdf").arg(wydruk));
        return vyn::test::pdfText(pdf);
    }

    MessageRecorder komunikaty{MessageRecorder::Expecting};
};

TEST_F(Wydruki, KwotaSlowniePoZaokragleniuDoGrosza)
{
    const struct
    {
        double kwota;
        QString slownie;
    } przypadki[] = {
        {0, slowa(0) + QStringLiteral(" PLN 00/100")},
        {1234.05, slowa(1234) + QStringLiteral(" PLN 05/100")},
        {1234.5, slowa(1234) + QStringLiteral(" PLN 50/100")},
        {12.995, slowa(13) + QStringLiteral(" PLN 00/100")},
        {1.9999, slowa(2) + QStringLiteral(" PLN 00/100")},
        {-15.50, QStringLiteral("minus ") + slowa(15) + QStringLiteral(" PLN 50/100")},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.kwota);
        EXPECT_EQ(SlownieWPln(p.kwota), p.slownie);
    }
    EXPECT_EQ(TfrPrzWplataPrn::TrimSpaces(QStringLiteral(" 12 3456  7890 ")), QStringLiteral("1234567890"));
}

TEST_F(Wydruki, EtykietaPobraniowaZeSlownieINaprzemiennymPodpisem)
{
    const QString id = przesylka("1234.05");
    TAppMapa params, zmienne;
    const QString t = drukuj(IDX("PI_DEWZOPOB"), IDX("MI_PRZPRN"), id, params, zmienne);
    EXPECT_EQ(params[QStringLiteral("_@WSC_GRUPA")], QStringLiteral("31"));
    EXPECT_EQ(zmienne[QStringLiteral("SLOWNIE_W_PLN")], slowa(1234) + QStringLiteral(" PLN 05/100"));
    EXPECT_TRUE(t.contains(QStringLiteral("Jan Odbiorca"))) << t.toStdString();
    EXPECT_TRUE(t.simplified().contains(QStringLiteral("PLN 05/100"))) << t.toStdString();

    // The caption of "Memo1": the label's own first, then "NALEPKA ADRESOWA", not reset when the
    // report is prepared again.
    TAppMapa p2, z2;
    TfrDewZoPobraniePrn form(id.toInt(), IDX("MI_PRZPRN"), QStringLiteral("Etykieta"), nullptr, &p2, &z2);
    EXPECT_TRUE(form.PrzelacznikPodpisu);
    form.AfterCreate();
    ASSERT_FALSE(form.Anulowano);
    const auto podpisy = [&] {
        QStringList w;
        for (int s = 0; s < form.frxReport1->prepared().pageCount(); ++s)
            for (const QString &tekst : form.frxReport1->prepared().texts(s))
                if (tekst == u"PRZESYŁKA POBRANIOWA" || tekst == u"NALEPKA ADRESOWA")
                    w << tekst;
        return w;
    };
    EXPECT_EQ(podpisy(), QStringList{QStringLiteral("PRZESYŁKA POBRANIOWA")});
    form.frxReport1->prepare();
    EXPECT_EQ(podpisy(), QStringList{QStringLiteral("NALEPKA ADRESOWA")});
    form.frxReport1->prepare();
    EXPECT_EQ(podpisy(), QStringList{QStringLiteral("PRZESYŁKA POBRANIOWA")});

    // A caller's group stays.
    TAppMapa wlasne{{QStringLiteral("_@WSC_GRUPA"), QStringLiteral("30")}}, z3;
    drukuj(IDX("PI_DEWZOPOB"), IDX("MI_PRZPRN"), id, wlasne, z3);
    EXPECT_EQ(wlasne[QStringLiteral("_@WSC_GRUPA")], QStringLiteral("30"));
    EXPECT_EQ(komunikaty.texts(), QStringList());
}

TEST_F(Wydruki, EtykietaZwyklejPrzesylki)
{
    const QString id = przesylka("0");
    TAppMapa params, zmienne;
    const QString t = drukuj(IDX("PI_DEWZOWYS"), IDX("MI_PRZPRN"), id, params, zmienne);
    EXPECT_EQ(params[QStringLiteral("_@WSC_GRUPA")], QStringLiteral("30"));
    EXPECT_TRUE(t.contains(QStringLiteral("Jan Odbiorca"))) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("ADRES POMOCNICZY"))) << t.toStdString();
    EXPECT_EQ(zmienne.count(QStringLiteral("SLOWNIE_W_PLN")), 0u);
}

TEST_F(Wydruki, PrzekazZKontemINumeramiDokumentow)
{
    const QString id = przesylka("-15.50");
    const QString dew = ord_test::zamowienie("ZO");
    wykonaj(QStringLiteral("INSERT INTO PRZ_2_DEW (ID, FK_PRZ, FK_DEW) VALUES (NEXT VALUE FOR G_PRZ2DEW_ID, %1, %2)")
                .arg(id, dew));
    TAppMapa params, zmienne;
    const QString t = drukuj(IDX("PI_PRZWPLATA"), IDX("MI_PRZPRN"), id, params, zmienne);
    EXPECT_EQ(params[QStringLiteral("_@WSC_GRUPA")], QStringLiteral("33"));
    EXPECT_EQ(zmienne[QStringLiteral("SLOWNIE_W_PLN")],
              QStringLiteral("minus ") + slowa(15) + QStringLiteral(" PLN 50/100"));
    EXPECT_EQ(zmienne[QStringLiteral("NUMERY_DOKUMENTOW")], QStringLiteral("ZT/") + dew);
    EXPECT_FALSE(zmienne[QStringLiteral("NUMER_KONTA")].contains(u' '));
    EXPECT_TRUE(t.contains(QStringLiteral("ZT/") + dew)) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("PLN"))) << t.toStdString();
}

TEST_F(Wydruki, ZamowienieOdbiorcyZPozycjamiIBez)
{
    const QString prdA = ord_test::produkt();
    const QString prdB = ord_test::produkt();
    const QString dew = ord_test::zamowienie("ZO");
    for (const auto &[prd, ilosc] : {std::pair{prdA, 2}, std::pair{prdB, 3}})
        wykonaj(QStringLiteral("UPDATE DOKUMENTY_POZYCJE SET PRD_KOD = 'ZT%1' WHERE ID = %2")
                    .arg(prd, ord_test::linia(dew, prd, ilosc)));
    TAppMapa params, zmienne;
    const QString t = drukuj(IDX("PI_DEWZO"), IDX("MI_DEWWDR"), dew, params, zmienne);
    EXPECT_EQ(params[QStringLiteral("_@WSC_GRUPA")], QStringLiteral("24"));
    EXPECT_TRUE(t.contains(QStringLiteral("ZT/") + dew)) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("ZT") + prdA)) << t.toStdString();
    EXPECT_TRUE(t.contains(QStringLiteral("ZT") + prdB)) << t.toStdString();
    // The net sum of both items.
    EXPECT_TRUE(t.contains(QStringLiteral("Razem netto: 50,00 PLN"))) << t.toStdString();
    // No items: the header alone.
    const QString pusty = ord_test::zamowienie("ZO");
    TAppMapa p2, z2;
    const QString bez = drukuj(IDX("PI_DEWZO"), IDX("MI_DEWWDR"), pusty, p2, z2);
    EXPECT_TRUE(bez.contains(QStringLiteral("ZT/") + pusty)) << bez.toStdString();
    EXPECT_FALSE(bez.contains(QStringLiteral("ZT") + prdA));
    EXPECT_EQ(komunikaty.texts(), QStringList());
}

// The names the order's templates read: the header's due date and week under the order's names,
// the ledger date and the debts hidden, the warehouse and price list not offered; the items under
// theirs, the key hidden; the shipment row with the pay-in form's upper-case names only there.
TEST_F(Wydruki, NazwyPolDlaSzablonow)
{
    const QStringList naglowek = TfrDewZoPrn::AliasyDokumentuZo().split(u'\n');
    for (const char *jest : {"DEW_TERMIN_REALIZACJI=termin_realizacji", "DEW_TYDZIEN_PRODUKCYJNY=tydzien_produkcyjny"})
        EXPECT_TRUE(naglowek.contains(QLatin1String(jest))) << jest;
    for (const char *ukryte : {"DEW_DATA_EWIDENCJI", "KNT_NALEZNOSCI", "KNT_NALEZNOSCI_PO_TERMINIE", "KNT2_NALEZNOSCI",
                               "KNT2_NALEZNOSCI_PO_TERMINIE"}) {
        SCOPED_TRACE(ukryte);
        EXPECT_EQ(naglowek.filter(QRegularExpression(QStringLiteral("^-%1=").arg(QLatin1String(ukryte)))).size(), 1);
    }
    for (const char *brak : {"MGZ_KOD", "MGZ_SYGNATURA", "CNN_KOD"}) {
        SCOPED_TRACE(brak);
        EXPECT_TRUE(naglowek.filter(QRegularExpression(QStringLiteral("^-?%1=").arg(QLatin1String(brak)))).isEmpty());
    }
    const QStringList pozycje = TfrDewZoPrn::AliasySpecyfikacji().split(u'\n');
    EXPECT_EQ(pozycje.first(), QStringLiteral("-ID=ID"));
    for (const char *jest : {"ZSZ_NUMER_KOMPLETU=komplet_numer", "RCP_KOD=receptura_kod",
                             "DPZ_TERMIN_REALIZACJI=termin_realizacji", "KPR10_KOD=skladnik10", "RABAT=rabat_procent"})
        EXPECT_TRUE(pozycje.contains(QLatin1String(jest))) << jest;
    EXPECT_EQ(pozycje.size(), 47);
    const QStringList wysylka = TxfrWysylkaPrn::AliasyWysylki(false).split(u'\n');
    const QStringList przekaz = TxfrWysylkaPrn::AliasyWysylki(true).split(u'\n');
    EXPECT_EQ(wysylka.first(), QStringLiteral("-ID=ID"));
    EXPECT_TRUE(wysylka.contains(QStringLiteral("NR_PRZESYLKI_FORMAT=numer_format")));
    EXPECT_TRUE(wysylka.contains(QStringLiteral("ADRESAT_KODP=adresat_kod_pocztowy")));
    EXPECT_EQ(przekaz.size(), wysylka.size() + 4);
    EXPECT_FALSE(wysylka.contains(QStringLiteral("FRM_NAZWA_DUZE=nadawca_nazwa_duze")));
    EXPECT_TRUE(przekaz.contains(QStringLiteral("FRM_NAZWA_DUZE=nadawca_nazwa_duze")));
}

}   // namespace
