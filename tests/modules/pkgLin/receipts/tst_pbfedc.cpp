// SPDX-License-Identifier: GPL-3.0-or-later
// The receipt-line edit form: the base-unit quantity and price from a unit of delivery and the
// document's rate, the exchange-rate line, the completion date of orders, and the values it saves.
// "Prd_Kod_U_Dostawcy" is a test-only named function under its real name.

#include "EditorTypes.h"
#include "LayoutGroup.h"
#include "LinTestSupport.h"
#include "uAppLog.h"
#include "uvynInterface.h"
#include "uvynParametry.h"
#include "ufrPbfEdc.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <cmath>

using namespace lin_test;

namespace {

// A foreign currency; its key.
QString waluta()
{
    const QString id = nastepny("G_WLT_ID");
    wykonaj(QStringLiteral("INSERT INTO WALUTY (ID, KOD, PODSTAWOWA) VALUES (%1, 'W%1', 0)").arg(id));
    return id;
}

// A unit of delivery of the product for contractor 0: symbol and factors.
void jednostkaDostawy(const QString &prd, const QString &symbol, const QString &licznik, const QString &mianownik)
{
    const QString jm = nastepny("G_JM_ID");
    wykonaj(QStringLiteral("INSERT INTO JM (ID, KOD, SYMBOL) VALUES (%1, 'J%1', '%2')").arg(jm, symbol));
    wykonaj(QStringLiteral("INSERT INTO KNT_2_PRD (ID, FK_PRD, FK_KNT, FK_K2P_JM, JM_PRZELICZNIK_LICZNIK, "
                           "JM_PRZELICZNIK_MIANOWNIK) VALUES (%1, %2, 0, %3, %4, %5)")
                .arg(nastepny("G_KNT2PRD_ID"), prd, jm, licznik, mianownik));
}

class EdycjaLinii : public Linie
{
protected:
    static void SetUpTestSuite()
    {
        Linie::SetUpTestSuite();
        IF->Funkcje.InsOvr(QStringLiteral("Prd_Kod_U_Dostawcy"), [](TvynParametry *p) {
            return QVariant(QStringLiteral("KD-") + p->Val(QStringLiteral("PRODUKT::ID")).toString());
        });
    }
    TfrPbfEdc &otworz(const QString &dew, const QString &prd, const QString &id = QStringLiteral("0"))
    {
        wartosci = {{"FK_DEW", dew}, {"FK_PRD", prd}};
        params.clear();
        forma = std::make_unique<TfrPbfEdc>(IDX("MI_PBF"), id != "0", id, &wartosci, &params, nullptr);
        forma->Inicjalizuj();
        forma->AfterCreate();
        forma->BeforeShow();
        forma->show();
        QCoreApplication::processEvents();
        return *forma;
    }
    void TearDown() override { forma.reset(); }
    TAppMapa wartosci;
    TAppMapa params;
    std::unique_ptr<TfrPbfEdc> forma;
};

QString tekstListy(const TfrPbfEdc &f)
{
    const auto *lista = qobject_cast<const QComboBox *>(f.cbFk_Jm->inputWidget());
    return lista ? lista->currentText() : QString();
}

// 2 units of 3 at 12.34 at the rate 4.3215: 6 base units at round6(12.34 × 4.3215) × round4(1 / 3).
TEST_F(EdycjaLinii, PrzeliczenieJednostkiIKursu)
{
    const QString dew = dokument(0);
    wykonaj(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET FK_WLT = %1, KWL_KURS = 4.3215 WHERE ID = %2")
                .arg(waluta(), dew));
    const QString prd = produkt();
    jednostkaDostawy(prd, QStringLiteral("op3"), QStringLiteral("3"), QStringLiteral("1"));
    TfrPbfEdc &f = otworz(dew, prd);
    EXPECT_EQ(f.edKod_U_Dostawcy->value().toString(), QStringLiteral("KD-") + prd);
    // The only unit of delivery is the default one, with its factors (a list of one stays disabled).
    EXPECT_FALSE(f.cbFk_Jm->isEnabled());
    EXPECT_EQ(f.edJm_Kod->value().toString(), QStringLiteral("op3"));
    EXPECT_EQ(liczbaZ(f.meJm_Przelicznik_Licznik), 3.0);
    struct TPrzypadek
    {
        double ilosc, cena, licznik, mianownik, kurs, bazowa, cenaBazowa;
    };
    const TPrzypadek przypadki[] = {
        {2, 12.34, 3, 1, 4.3215, 6, 53.32731 * 0.3333},
        {2, 12.34, 0, 1, 4.3215, 2, 53.32731},   // a factor of 0 counts as 1
        {2, 12.34, 3, 0, 4.3215, 6, 53.32731 * 0.3333},
        {2, 12.34, 3, 1, 0, 6, 12.34 * 0.3333},   // a rate of 0 too
    };
    for (const TPrzypadek &p : przypadki) {
        f.meJm_Przelicznik_Licznik->setValue(p.licznik);
        f.meJm_Przelicznik_Mianownik->setValue(p.mianownik);
        f.meKwl_Kurs->setValue(p.kurs);
        f.meIlosc_Jm->setValue(p.ilosc);
        f.meCena_Zakupu_Jm->setValue(p.cena);
        f.Przelicz();
        EXPECT_NEAR(liczbaZ(f.meIlosc), p.bazowa, 1e-9) << p.licznik << "/" << p.mianownik << " " << p.kurs;
        EXPECT_NEAR(liczbaZ(f.meCena_Zakupu), p.cenaBazowa, 1e-9) << p.licznik << "/" << p.mianownik << " " << p.kurs;
    }
    EXPECT_NEAR(53.32731 * 0.3333, 17.773992423, 1e-9);
    // A foreign currency shows the rate line.
    EXPECT_TRUE(f.edKurs->value().toString().startsWith(QStringLiteral("1 W")));
    EXPECT_TRUE(f.edKurs->value().toString().contains(QStringLiteral(" = 4")));
    lin_test::obraz(forma.get(), "pbfedc_waluta");
}

// The base currency shows no rate line; prices are still multiplied by the rate.
TEST_F(EdycjaLinii, WalutaBazowaBezKursu)
{
    const QString dew = dokument(0);
    wykonaj(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET KWL_KURS = 2 WHERE ID = %1").arg(dew));
    const QString prd = produkt();
    TfrPbfEdc &f = otworz(dew, prd);
    EXPECT_FALSE(vyn::widgets::LayoutGroup::isItemVisible(&f, QStringLiteral("lciKurs")));
    f.meCena_Zakupu_Jm->setValue(5.0);
    f.Przelicz();
    EXPECT_NEAR(liczbaZ(f.meCena_Zakupu), 10.0, 1e-9);
    EXPECT_FALSE(f.lcgTerminRealizacji->isVisible());
    lin_test::obraz(forma.get(), "pbfedc_bazowa");
}

// The saved values: discount and gross flag always "0", NOWY "0", the base quantity, handed back too.
TEST_F(EdycjaLinii, ZapisywaneWartosci)
{
    const QString dew = dokument(0);
    const QString prd = produkt();
    TfrPbfEdc &f = otworz(dew, prd);
    f.meRabat->setValue(7.0);
    f.meIlosc_Jm->setValue(4.0);
    f.Przelicz();
    TAppMapa w;
    f.WczytajWartosci(&w);
    EXPECT_EQ(w["RABAT"], QStringLiteral("0"));
    EXPECT_EQ(w["CENA_BRUTTO"], QStringLiteral("0"));
    EXPECT_EQ(w["NOWY"], QStringLiteral("0"));
    EXPECT_EQ(AppLog::vynStrToDouble(w["ILOSC"], -1), 4.0);
    EXPECT_EQ(params["__ILOSC_CALKOWITA"], w["ILOSC"]);
}

// A product with only its base unit (no unit of delivery, as a new product starts) is received in
// that unit at the factors 1 and 1: the clerk's first line saves with no message.
TEST_F(EdycjaLinii, BezJednostkiDostawyPrzyjmujeWJednostceBazowej)
{
    const QString dew = dokument(0);
    const QString prd = produkt();
    wykonaj(QStringLiteral("UPDATE PRODUKTY SET RD_JM_SYMBOL = 'szt' WHERE ID = %1").arg(prd));
    TfrPbfEdc &f = otworz(dew, prd);
    EXPECT_EQ(f.edJm_Kod->value().toString(), QStringLiteral("szt"));
    f.meIlosc_Jm->setValue(100.0);
    f.meCena_Zakupu_Jm->setValue(0.35);
    f.Przelicz();
    const int id = f.Zatwierdz();
    ASSERT_GT(id, 0) << komunikaty.texts().join(u'|').toStdString();
    EXPECT_EQ(komunikaty.texts(), QStringList());
    EXPECT_EQ(tekst(QStringLiteral("SELECT JM_KOD || '/' || JM_BAZOWA_KOD || '/' || CAST(ILOSC AS INTEGER) || '/' || "
                                   "CAST(JM_PRZELICZNIK_LICZNIK AS INTEGER) || '/' || "
                                   "CAST(JM_PRZELICZNIK_MIANOWNIK AS INTEGER) FROM PRZYCHODY_BUFOR WHERE ID = %1")
                        .arg(id)),
              QStringLiteral("szt/szt/100/1/1"));
}

// The completion-date group shows on order documents only.
TEST_F(EdycjaLinii, TerminRealizacjiNaZamowieniach)
{
    const QString prd = produkt();
    EXPECT_TRUE(otworz(dokument(3), prd).lcgTerminRealizacji->isVisible());
    EXPECT_FALSE(otworz(dokument(1), prd).lcgTerminRealizacji->isVisible());
}

}   // namespace

namespace {

QString stawka(const TfrPbfEdc &f)
{
    const auto *lista = qobject_cast<const QComboBox *>(f.cbFk_Svt->inputWidget());
    return lista ? lista->currentText() : QString();
}

// The VAT proposal of a new line: the product's purchase rate for a home contractor, "0%" for goods
// and "np." for services of a foreign one.
TEST_F(EdycjaLinii, PropozycjaStawkiVat)
{
    struct TPrzypadek
    {
        int krajStatus;
        int usluga;
        const char *stawka;
    };
    const TPrzypadek przypadki[] = {{0, 0, "8%"}, {1, 0, "0%"}, {1, 1, "np."}, {2, 1, "np."}};
    const QString dew = dokument(0);
    for (const TPrzypadek &p : przypadki) {
        SCOPED_TRACE(p.stawka);
        wykonaj(QStringLiteral("UPDATE KONTRAHENCI SET KRAJ_STATUS = %1 WHERE ID = 1").arg(p.krajStatus));
        const QString prd = produkt();
        wykonaj(
            QStringLiteral("UPDATE PRODUKTY SET FK_SVT_ZAKUP = 2, USLUGA = %1 WHERE ID = %2").arg(p.usluga).arg(prd));
        EXPECT_EQ(stawka(otworz(dew, prd)), QLatin1String(p.stawka));
    }
    wykonaj(QStringLiteral("UPDATE KONTRAHENCI SET KRAJ_STATUS = 0 WHERE ID = 1"));
}

// A stored line not yet confirmed opens as a new one and is saved confirmed.
TEST_F(EdycjaLinii, NiezatwierdzonaLiniaOtwieraSieJakoNowa)
{
    const QString dew = dokument(0);
    const QString prd = produkt();
    const QString pbf1 = linia(dew, prd, "1");
    wykonaj(QStringLiteral("UPDATE PRZYCHODY_BUFOR SET NOWY = 1 WHERE ID = %1").arg(pbf1));
    TfrPbfEdc &f = otworz(dew, prd, pbf1);
    EXPECT_TRUE(f.Nowy);
    TAppMapa w;
    f.WczytajWartosci(&w);
    EXPECT_EQ(w["NOWY"], QStringLiteral("0"));
    const QString zwykla = linia(dew, prd, "1");
    EXPECT_FALSE(otworz(dew, prd, zwykla).Nowy);
}

}   // namespace

namespace {

// An item of the document.
QString pozycjaDokumentu(const QString &dew, const QString &prd)
{
    const QString id = nastepny("G_DPZ_ID");
    wykonaj(QStringLiteral("INSERT INTO DOKUMENTY_POZYCJE (ID, FK_DEW, FK_PRD, FK_SVT, PRD_KOD, PRD_NAZWA, ILOSC, "
                           "ILOSC_JM, CENA_WALUTA, RABAT, CENA_BRUTTO, JM_BAZOWA_KOD) "
                           "VALUES (%1, %2, %3, 1, 'P', 'Pozycja', 1, 1, 10, 0, 0, 'szt')")
                .arg(id, dew, prd));
    return id;
}

// On a trade receipt a line whose document item is linked by type 18 (a purchase-invoice line)
// keeps its quantity and unit; its price stays open. Another kind of link locks nothing.
TEST_F(EdycjaLinii, LiniaPowiazanaZFakturaBlokujeIlosc)
{
    const QString dew = dokument(1);
    const QString prd = produkt();
    for (const int typ : {18, 17}) {
        SCOPED_TRACE(typ);
        const QString pozycja = pozycjaDokumentu(dew, prd);
        const QString zrodlo = pozycjaDokumentu(dew, prd);
        const QString pbf1 = linia(dew, prd, "1");
        wykonaj(QStringLiteral("UPDATE PRZYCHODY_BUFOR SET FK_DPZ_ = %1 WHERE ID = %2").arg(pozycja, pbf1));
        wykonaj(QStringLiteral("INSERT INTO DOKUMENTY_POZYCJE_POWIAZANIA (ID, FK_DPZ_ZRODLO, FK_DPZ_POWIAZANY, "
                               "TYP_POWIAZANIA, ILOSC_ZRODLO) VALUES (%1, %2, %3, %4, 1)")
                    .arg(nastepny("G_DPZ_ID"), zrodlo, pozycja)
                    .arg(typ));
        TfrPbfEdc &f = otworz(dew, prd, pbf1);
        EXPECT_EQ(f.meIlosc_Jm->isEnabled(), typ != 18);
        EXPECT_TRUE(f.meCena_Zakupu_Jm->isEnabled());
    }
}

}   // namespace

namespace {

// The proposed price of a new line: the last purchase price from approved warehouse receipts of the
// product, contractor, currency and unit; the latest entry date wins, then the highest key; without
// one, the product card's base purchase price.
TEST_F(EdycjaLinii, CenaOstatniegoZakupu)
{
    const QString prd = produkt();
    jednostkaDostawy(prd, QStringLiteral("oc") + prd, QStringLiteral("1"), QStringLiteral("1"));
    const auto przyjecie = [&](const char *data, const char *cena, int status) {
        const QString dew = dokument(0);
        wykonaj(QStringLiteral("INSERT INTO DOKUMENTY_POZYCJE (ID, FK_DEW, FK_PRD, FK_SVT, PRD_KOD, PRD_NAZWA, ILOSC, "
                               "ILOSC_JM, CENA_WALUTA, RABAT, CENA_BRUTTO, JM_BAZOWA_KOD, JM_KOD) VALUES (%1, %2, %3, "
                               "1, 'P', 'Pozycja', 1, 1, %4, 0, 0, 'szt', 'oc%3')")
                    .arg(nastepny("G_DPZ_ID"), dew, prd, QLatin1String(cena)));
        wykonaj(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET DATA_EWIDENCJI = '%1' WHERE ID = %2")
                    .arg(QLatin1String(data), dew));
        // Approved as the ledger requires: posted, then the status, in one transaction.
        if (status == 2) {
            wykonaj(QStringLiteral("EXECUTE BLOCK AS DECLARE W INTEGER; BEGIN SELECT PO_WYNIK FROM "
                                   "P_STN_ZAKSIEGUJ(%1) INTO :W; UPDATE DOKUMENTY_EWIDENCJA SET STATUS = 2 WHERE "
                                   "ID = %1; END")
                        .arg(dew));
        }
    };
    przyjecie("2026-02-01", "7", 2);
    przyjecie("2026-02-10", "9", 2);
    przyjecie("2026-02-10", "11", 2);
    przyjecie("2026-02-20", "99", 1);   // not approved
    TfrPbfEdc &f = otworz(dokument(0), prd);
    EXPECT_NEAR(liczbaZ(f.meCena_Zakupu_Jm), 11.0, 1e-9);

    // A product never received: its card's base purchase price.
    const QString nowy = produkt();
    wykonaj(QStringLiteral("UPDATE PRODUKTY SET BAZOWA_CENA_ZAKUPU = 6.5 WHERE ID = %1").arg(nowy));
    TfrPbfEdc &pierwszy = otworz(dokument(0), nowy);
    EXPECT_NEAR(liczbaZ(pierwszy.meCena_Zakupu_Jm), 6.5, 1e-9);
}

}   // namespace

namespace {

// A final product on a "PW" document takes the evidence price of its base product (the product
// logic's operation 7, a stand-in here), locked under "Cena ewidencyjna"; on another kind the last
// purchase price (none: 0).
TEST_F(EdycjaLinii, CenaEwidencyjnaNaPrzyjeciuWewnetrznym)
{
    struct LogProduktu : TLog
    {
        LogProduktu() : TLog(IDX("MI_PRD"))
        {
            UstawOperacje(7, [this](TAppMapa *p, QWidget *, int id, TAppMapa *wynik) {
                data = AppLog::vynValue(p, QStringLiteral("DATA_WYSTAWIENIA"));
                bazowy = id;
                (*wynik)[QStringLiteral("CENA_EWIDENCYJNA")] = QStringLiteral("42,5");
                return 1;
            });
        }
        QString data;
        int bazowy = -1;
    };
    LogProduktu logika;
    Zastepca<decltype(AppIF->Logs), TLog *> zastepca(AppIF->Logs, IDX("MI_PRD"), &logika);
    const QString pw = tekst(QStringLiteral("SELECT ID FROM DOKUMENTY WHERE KOD = 'PW'"));
    ASSERT_FALSE(pw.isEmpty());
    const QString dew = dokument(0);
    wykonaj(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET FK_DKM = %1 WHERE ID = %2").arg(pw, dew));
    const QString prd = produkt();
    wykonaj(QStringLiteral("UPDATE PRODUKTY SET PRODUKT_KONCOWY = 1 WHERE ID = %1").arg(prd));
    TfrPbfEdc &f = otworz(dew, prd);
    EXPECT_NEAR(liczbaZ(f.meCena_Zakupu_Jm), 42.5, 1e-9);
    EXPECT_FALSE(f.meCena_Zakupu_Jm->isEnabled());
    EXPECT_EQ(QString::number(logika.bazowy),
              tekst(QStringLiteral("SELECT FK_PRD_BAZOWY FROM PRODUKTY WHERE ID = %1").arg(prd)));
    EXPECT_FALSE(logika.data.isEmpty());
    TfrPbfEdc &inny = otworz(dokument(0), prd);
    EXPECT_NEAR(liczbaZ(inny.meCena_Zakupu_Jm), 0.0, 1e-9);
    EXPECT_TRUE(inny.meCena_Zakupu_Jm->isEnabled());
}

}   // namespace

namespace {

// Two units of delivery of the product for contractor 0; a stored line opens on its unit and factors
// when the unit is still offered, else on the default unit (the first in key order) with its factors.
TEST_F(EdycjaLinii, ZapisanaJednostkaAlboDomyslna)
{
    const QString dew = dokument(0);
    const QString prd = produkt();
    const QString pierwsza = QStringLiteral("pa") + prd;
    const QString druga = QStringLiteral("pb") + prd;
    jednostkaDostawy(prd, pierwsza, QStringLiteral("2"), QStringLiteral("1"));
    jednostkaDostawy(prd, druga, QStringLiteral("5"), QStringLiteral("1"));
    struct TPrzypadek
    {
        QString zapisana, otwarta;
        double licznik;
    };
    const TPrzypadek przypadki[] = {
        {druga, druga, 7},   // the line keeps its own factors
        {pierwsza, pierwsza, 7},
        {QStringLiteral("brak"), pierwsza, 2},   // a unit no longer offered: the default with its factors
    };
    for (const TPrzypadek &p : przypadki) {
        SCOPED_TRACE(p.zapisana.toStdString());
        const QString pbf1 = linia(dew, prd, "1");
        wykonaj(QStringLiteral("UPDATE PRZYCHODY_BUFOR SET JM_KOD = '%1', JM_PRZELICZNIK_LICZNIK = 7 "
                               "WHERE ID = %2")
                    .arg(p.zapisana, pbf1));
        TfrPbfEdc &f = otworz(dew, prd, pbf1);
        EXPECT_EQ(tekstListy(f), p.otwarta);
        EXPECT_EQ(f.edJm_Kod->value().toString(), p.otwarta);
        EXPECT_EQ(liczbaZ(f.meJm_Przelicznik_Licznik), p.licznik);
    }
}

// On an order the completion date is saved only while its box is ticked.
TEST_F(EdycjaLinii, TerminRealizacjiTylkoZaznaczony)
{
    TfrPbfEdc &f = otworz(dokument(3), produkt());
    for (const bool zaznaczony : {true, false}) {
        SCOPED_TRACE(zaznaczony);
        f.ckRealizacja->setValue(zaznaczony);
        Q_EMIT f.ckRealizacja->valueChanged();
        EXPECT_EQ(f.dtTermin_Realizacji->isEnabled(), zaznaczony);
        TAppMapa w;
        f.WczytajWartosci(&w);
        const QString termin = w["TERMIN_REALIZACJI"];
        if (zaznaczony)
            EXPECT_TRUE(QDate::fromString(termin.left(10), Qt::ISODate).isValid()) << termin.toStdString();
        else
            EXPECT_EQ(termin, QStringLiteral("_@NULL"));
    }
}

// A section the form does not know is reported, and nothing changes.
TEST_F(EdycjaLinii, NieznanaSekcja)
{
    TfrPbfEdc &f = otworz(dokument(0), produkt());
    komunikaty.clear();
    f.ControlsDep(9);
    EXPECT_EQ(komunikaty.texts(), QStringList{QStringLiteral("Próba wywołania nieistniejącej sekcji 9!")});
}

}   // namespace
