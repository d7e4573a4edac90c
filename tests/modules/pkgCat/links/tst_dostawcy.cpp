// SPDX-License-Identifier: GPL-3.0-or-later
// Contractor-product links: the logic's add from either side (the product and contractor lists
// answered by recorders under their numbers), the edit form opened through its registered opener,
// the contractor's list, and the database's single default supplier with the view's rate and contact.

#include "CatTestSupport.h"
#include "uCatEdytory.h"
#include "ufmPrdKntLst.h"
#include "ufrKnt2PrdEdc.h"

#include "EditorTypes.h"
#include "GridTableView.h"
#include "uvynDbControls2.h"

#include <QComboBox>
#include <QLabel>
#include <deque>
#include <gtest/gtest.h>

using namespace cat_test;

namespace {

TLog &linki()
{
    return *AppIF->Logs.Val(IDX("MI_KNT2PRD"));
}

QString k2pKolumna(int id, const char *pole)
{
    return wartosc(QStringLiteral("SELECT %1 FROM KNT_2_PRD WHERE ID = %2").arg(QLatin1String(pole)).arg(id));
}

QComboBox *combo(vyn::widgets::ComboBoxEdit *e)
{
    return e->findChild<QComboBox *>();
}

QStringList pozycje(vyn::widgets::ComboBoxEdit *e)
{
    QStringList p;
    for (int i = 0; i < combo(e)->count(); ++i)
        p << combo(e)->itemText(i);
    return p;
}

// The user's choice of the item with that text.
void wybierz(vyn::widgets::ComboBoxEdit *e, const QString &tekst)
{
    const int i = combo(e)->findText(tekst);
    ASSERT_GE(i, 0) << tekst.toStdString();
    combo(e)->setCurrentIndex(i);
    Q_EMIT combo(e)->activated(i);
}

bool wlaczona(QWidget *okno, const char *pozycja)
{
    QWidget *p = okno->findChild<QWidget *>(QLatin1String(pozycja));
    return p && p->isEnabled();
}

class Dostawcy : public Katalog
{
protected:
    void SetUp() override
    {
        Katalog::SetUp();
        staleFormularzy();
        AppData->Systemowe()[QStringLiteral("WLT_PODSTAWOWA")] =
            wartosc(QStringLiteral("SELECT WLT_PODSTAWOWA FROM STALE_SYSTEMOWE WHERE ID = 1"));
        static int n = 0;
        nr = QString::number(++n);
        towar = produkt(QStringLiteral("DP-") + nr);
        firma = kontrahent(QStringLiteral("FA-") + nr);
        inna = kontrahent(QStringLiteral("FB-") + nr);
        kowalski = osoba(firma, "Jan", "Kowalski", "111");
        nowak = osoba(firma, "Anna", "Nowak", "222");
        obcy = osoba(inna, "Piotr", "Obcy", "333");
        karton = nowyKlucz("G_JM_ID");
        wykonaj(QStringLiteral("INSERT INTO JM (ID, KOD, SYMBOL) VALUES (%1, 'DKRT%2', 'dkrt%2')").arg(karton).arg(nr));
        wybory = std::make_unique<Wybory>(std::initializer_list<int>{IDX("MI_PRD"), IDX("MI_KNT")});
    }
    void TearDown() override { wybory.reset(); }

    static int kontrahent(const QString &kod)
    {
        const int id = nowyKlucz("G_KNT_ID");
        wykonaj(QStringLiteral("INSERT INTO KONTRAHENCI (ID, KOD) VALUES (%1, '%2')").arg(id).arg(kod));
        return id;
    }
    static int osoba(int knt, const char *imie, const char *nazwisko, const char *telefon)
    {
        const int id = nowyKlucz("G_OKN_ID");
        wykonaj(QStringLiteral("INSERT INTO OSOBY_KONTAKTOWE (ID, FK_KNT, IMIE, NAZWISKO, TELEFON_DOMYSLNY) VALUES "
                               "(%1, %2, '%3', '%4', '%5')")
                    .arg(id)
                    .arg(knt)
                    .arg(QLatin1String(imie), QLatin1String(nazwisko), QLatin1String(telefon)));
        return id;
    }
    int link(int knt, int domyslny, const QString &kolumny = QString(), const QString &wartosci = QString())
    {
        const int id = nowyKlucz("G_KNT2PRD_ID");
        wykonaj(QStringLiteral("INSERT INTO KNT_2_PRD (ID, FK_PRD, FK_KNT, DOMYSLNY%1) VALUES (%2, %3, %4, %5%6)")
                    .arg(kolumny.isEmpty() ? QString() : QStringLiteral(", ") + kolumny)
                    .arg(id)
                    .arg(towar)
                    .arg(knt)
                    .arg(domyslny)
                    .arg(wartosci.isEmpty() ? QString() : QStringLiteral(", ") + wartosci));
        return id;
    }

    // The logic's add with the values, the lists answering with the keys in turn and the form's steps.
    int dodaj(TAppMapa w, std::deque<int> klucze, const std::function<void(TfrKnt2PrdEdc *)> &kroki = {},
              const char *przycisk = "btZatwierdz")
    {
        wybory->odpowiedzi = std::move(klucze);
        if (kroki)
            driver.then([kroki](QWidget *okno) { kroki(static_cast<TfrKnt2PrdEdc *>(okno)); })
                .press(QLatin1String(przycisk));
        TAppMapa params;
        const int id = linki().Dodaj(&params, &w, nullptr);
        EXPECT_EQ(driver.pending(), 0);
        driver.clear();
        return id;
    }

    int edytuj(int id, const std::function<void(TfrKnt2PrdEdc *)> &kroki, const char *przycisk = "btZatwierdz")
    {
        driver.then([kroki](QWidget *okno) { kroki(static_cast<TfrKnt2PrdEdc *>(okno)); })
            .press(QLatin1String(przycisk));
        TAppMapa params;
        TAppMapa w;
        const int wynik = linki().Edytuj(id, &params, &w, nullptr);
        EXPECT_EQ(driver.pending(), 0);
        return wynik;
    }

    QString nr;
    int towar = 0;
    int firma = 0;
    int inna = 0;
    int kowalski = 0;
    int nowak = 0;
    int obcy = 0;
    int karton = 0;
    std::unique_ptr<Wybory> wybory;
};

}   // namespace

TEST_F(Dostawcy, AddingAsksForTheMissingSideFirstAndACancelledPickAddsNothing)
{
    const int prd = IDX("MI_PRD");
    const int knt = IDX("MI_KNT");
    const TAppMapa zProduktu{{"FK_PRD", QString::number(towar)}};
    const TAppMapa zKontrahenta{{"PRD_2_KNT", "1"}, {"FK_KNT", QString::number(firma)}};
    const struct
    {
        const char *opis;
        TAppMapa w;
        std::deque<int> klucze;
        std::vector<int> listy;
        bool zapisany;
    } przypadki[] = {
        {"product side, contractor cancelled", zProduktu, {0}, {knt}, false},
        {"product side, contractor chosen", zProduktu, {firma}, {knt}, true},
        {"contractor side, product cancelled", zKontrahenta, {0}, {prd}, false},
        {"contractor side, product chosen", zKontrahenta, {towar}, {prd}, true},
    };
    for (const auto &p : przypadki) {
        wybory->otwarcia.clear();
        const int przed = ile(QStringLiteral("SELECT COUNT(*) FROM KNT_2_PRD WHERE FK_PRD = %1").arg(towar));
        QString tytul;
        bool dostawcaOtwarty = true, produktOtwarty = true;
        const int id = dodaj(p.w, p.klucze,
                             p.zapisany ? std::function<void(TfrKnt2PrdEdc *)>([&](TfrKnt2PrdEdc *f) {
                                 tytul = f->stxTytul->text();
                                 dostawcaOtwarty = wlaczona(f, "lciDostawca");
                                 produktOtwarty = wlaczona(f, "lciAsortyment");
                             })
                                        : std::function<void(TfrKnt2PrdEdc *)>());
        std::vector<int> listy;
        for (const auto &w : wybory->otwarcia)
            listy.push_back(w.lista);
        EXPECT_EQ(listy, p.listy) << p.opis;
        const int po = ile(QStringLiteral("SELECT COUNT(*) FROM KNT_2_PRD WHERE FK_PRD = %1").arg(towar));
        if (!p.zapisany) {
            EXPECT_EQ(id, 0) << p.opis;
            EXPECT_EQ(po, przed) << p.opis;
            continue;
        }
        ASSERT_GT(id, 0) << p.opis;
        EXPECT_EQ(po, przed + 1) << p.opis;
        EXPECT_EQ(k2pKolumna(id, "FK_KNT").toInt(), firma) << p.opis;
        EXPECT_EQ(k2pKolumna(id, "FK_PRD").toInt(), towar) << p.opis;
        EXPECT_FALSE(produktOtwarty) << p.opis;
        const bool odKontrahenta = p.w.count(QStringLiteral("PRD_2_KNT")) > 0;
        EXPECT_EQ(dostawcaOtwarty, !odKontrahenta) << p.opis;
        EXPECT_EQ(tytul, odKontrahenta ? QStringLiteral(" · ASORTYMENT · ") : QStringLiteral(" · NOWY DOSTAWCA · "))
            << p.opis;
    }
    EXPECT_EQ(wybory->otwarcia.front().params[QStringLiteral("_@NO_DETAILS")],
              QString());   // the product list: no params
}

TEST_F(Dostawcy, TheContactListFollowsTheSupplierAndTheTelephoneTheContact)
{
    QStringList kontakty, poZmianie;
    QString telefon, bezKontaktu;
    const int id =
        dodaj({{"FK_PRD", QString::number(towar)}, {"FK_KNT", QString::number(firma)}}, {inna}, [&](TfrKnt2PrdEdc *f) {
            kontakty = pozycje(f->cbFk_Okn);
            wybierz(f->cbFk_Okn, QStringLiteral("Anna Nowak"));
            telefon = f->laTelefon->text();
            wybierz(f->cbFk_Okn, QStringLiteral("BRAK"));
            bezKontaktu = f->laTelefon->text();
            obraz(f, "dostawca_nowy");
            // Another supplier, chosen by the picker's button.
            f->edFk_KntPropertiesButtonClick(0);
            poZmianie = pozycje(f->cbFk_Okn);
            wybierz(f->cbFk_Okn, QStringLiteral("Piotr Obcy"));
        });
    ASSERT_GT(id, 0);
    EXPECT_EQ(kontakty, (QStringList{"BRAK", "Jan Kowalski", "Anna Nowak"}));
    EXPECT_EQ(telefon, QStringLiteral("222"));
    EXPECT_EQ(bezKontaktu, QString());
    EXPECT_EQ(poZmianie, (QStringList{"BRAK", "Piotr Obcy"}));
    EXPECT_EQ(wybory->otwarcia.back().params[QStringLiteral("_@LOCATE")], QString::number(firma));
    EXPECT_EQ(k2pKolumna(id, "FK_KNT").toInt(), inna);
    EXPECT_EQ(k2pKolumna(id, "FK_K2P_OKN").toInt(), obcy);
    EXPECT_EQ(wartosc(QStringLiteral("SELECT OKN_TELEFON_DOMYSLNY FROM V_KNT_2_PRD WHERE ID = %1").arg(id)),
              QStringLiteral("333"));

    // No contact saves NULL; the link shows its contact on reopening.
    wykonaj(QStringLiteral("UPDATE KNT_2_PRD SET FK_K2P_OKN = %1, FK_KNT = %2 WHERE ID = %3")
                .arg(nowak)
                .arg(firma)
                .arg(id));
    QString pokazany;
    EXPECT_EQ(edytuj(id,
                     [&](TfrKnt2PrdEdc *f) {
                         pokazany = combo(f->cbFk_Okn)->currentText();
                         telefon = f->laTelefon->text();
                         wybierz(f->cbFk_Okn, QStringLiteral("BRAK"));
                     }),
              id);
    EXPECT_EQ(pokazany, QStringLiteral("Anna Nowak"));
    EXPECT_EQ(telefon, QStringLiteral("222"));
    EXPECT_EQ(ile(QStringLiteral("SELECT COUNT(*) FROM KNT_2_PRD WHERE ID = %1 AND FK_K2P_OKN IS NULL").arg(id)), 1);
}

TEST_F(Dostawcy, TheBaseUnitHidesTheConversionAndStoresOneOverOne)
{
    bool ukrytyDlaBazowej = false, widocznyDlaInnej = false;
    QString opis;
    const int id =
        dodaj({{"FK_PRD", QString::number(towar)}, {"FK_KNT", QString::number(firma)}}, {}, [&](TfrKnt2PrdEdc *f) {
            ukrytyDlaBazowej = !widoczna(f, "lcgPrzelicznik");
            wybierz(f->cbFk_Jm, QStringLiteral("dkrt") + nr);
            widocznyDlaInnej = widoczna(f, "lcgPrzelicznik");
            opis = f->lclPrzelicznik->text();
            f->ulamek.licznik->setValue(6.0);
            f->ulamek.mianownik->setValue(4.0);
            obraz(f, "dostawca_zwykly");
            wybierz(f->cbFk_Jm, QStringLiteral("szt."));
        });
    ASSERT_GT(id, 0);
    EXPECT_TRUE(ukrytyDlaBazowej);
    EXPECT_TRUE(widocznyDlaInnej);
    EXPECT_EQ(opis, QStringLiteral("1 dkrt") + nr + QStringLiteral(" ="));
    EXPECT_EQ(k2pKolumna(id, "JM_PRZELICZNIK_LICZNIK").toDouble(), 1.0);
    EXPECT_EQ(k2pKolumna(id, "JM_PRZELICZNIK_MIANOWNIK").toDouble(), 1.0);
    // The contract price's date untouched stays empty; the defaults of a new link.
    EXPECT_EQ(
        ile(QStringLiteral("SELECT COUNT(*) FROM KNT_2_PRD WHERE ID = %1 AND DATA_WPROWADZENIA_CENY_KATALOG IS NULL")
                .arg(id)),
        1);
    for (const auto &[pole, wartosc] : {std::pair{"ZAMAWIAC_PO", 1.0},
                                        {"MINIMALNA_WIELKOSC_DOSTAWY", 0.0},
                                        {"CZAS_REALIZACJI_DOSTAWY", 1.0},
                                        {"DOMYSLNY", 1.0}})
        EXPECT_EQ(k2pKolumna(id, pole).toDouble(), wartosc) << pole;
    EXPECT_EQ(k2pKolumna(id, "FK_WLT"), AppData->Systemowe()[QStringLiteral("WLT_PODSTAWOWA")]);

    // "Dziesiętny" with 0 stores 1/1.
    const int dziesietny =
        dodaj({{"FK_PRD", QString::number(towar)}, {"FK_KNT", QString::number(inna)}}, {}, [&](TfrKnt2PrdEdc *f) {
            wybierz(f->cbFk_Jm, QStringLiteral("dkrt") + nr);
            klik(f->ulamek.rgRodzaj, 1);
            EXPECT_TRUE(widoczna(f, "lciceDziesietny"));
            EXPECT_FALSE(widoczna(f, "lcicePrzelicznik_Licznik"));
            f->ulamek.dziesietny->setValue(0.0);
            obraz(f, "dostawca_dziesietny");
        });
    ASSERT_GT(dziesietny, 0);
    EXPECT_EQ(k2pKolumna(dziesietny, "ULAMEK_DZIESIETNY"), QStringLiteral("1"));
    EXPECT_EQ(k2pKolumna(dziesietny, "JM_PRZELICZNIK_LICZNIK").toDouble(), 1.0);
    EXPECT_EQ(k2pKolumna(dziesietny, "JM_PRZELICZNIK_MIANOWNIK").toDouble(), 1.0);
    EXPECT_EQ(k2pKolumna(dziesietny, "FK_K2P_JM").toInt(), karton);
}

TEST_F(Dostawcy, SwitchingTheTypeKeepsAnExistingLinksValuesAndResetsANewOnes)
{
    const int id = link(firma, 1, QStringLiteral("FK_K2P_JM, JM_PRZELICZNIK_LICZNIK, JM_PRZELICZNIK_MIANOWNIK"),
                        QStringLiteral("%1, 6, 4").arg(karton));
    double dziesietny = 0, licznik = 0, mianownik = 0;
    bool domyslnyZaznaczony = false, domyslnyOtwarty = true;
    EXPECT_EQ(edytuj(
                  id,
                  [&](TfrKnt2PrdEdc *f) {
                      EXPECT_EQ(f->stxTytul->text(), QStringLiteral(" · EDYCJA DOSTAWCY · "));
                      domyslnyZaznaczony = cat::Zaznaczony(f->ckDomyslny);
                      domyslnyOtwarty = wlaczona(f, "lciDomyslny");
                      klik(f->ulamek.rgRodzaj, 1);
                      dziesietny = f->ulamek.Dziesietny();
                      klik(f->ulamek.rgRodzaj, 0);
                      licznik = f->ulamek.Licznik();
                      mianownik = f->ulamek.mianownik->value().toDouble();
                  },
                  "btAnuluj"),
              0);
    EXPECT_TRUE(domyslnyZaznaczony);
    EXPECT_FALSE(domyslnyOtwarty);
    EXPECT_EQ(dziesietny, 6.0);
    EXPECT_EQ(licznik, 6.0);
    EXPECT_EQ(mianownik, 4.0);

    // A new link: each switch resets.
    dodaj(
        {{"FK_PRD", QString::number(towar)}, {"FK_KNT", QString::number(inna)}}, {},
        [&](TfrKnt2PrdEdc *f) {
            EXPECT_TRUE(cat::Zaznaczony(f->ckDomyslny));   // ticked at first, open on a new link
            EXPECT_TRUE(wlaczona(f, "lciDomyslny"));
            wybierz(f->cbFk_Jm, QStringLiteral("dkrt") + nr);
            f->ulamek.licznik->setValue(6.0);
            f->ulamek.mianownik->setValue(4.0);
            klik(f->ulamek.rgRodzaj, 1);
            dziesietny = f->ulamek.Dziesietny();
            f->ulamek.dziesietny->setValue(2.5);
            klik(f->ulamek.rgRodzaj, 0);
            licznik = f->ulamek.Licznik();
            mianownik = f->ulamek.mianownik->value().toDouble();
        },
        "btAnuluj");
    EXPECT_EQ(dziesietny, 1.0);
    EXPECT_EQ(licznik, 1.0);
    EXPECT_EQ(mianownik, 1.0);
}

TEST_F(Dostawcy, ASecondDefaultClearsTheFirstAndTheViewShowsTheRateAndContact)
{
    const int waluta = nowyKlucz("G_WLT_ID");
    wykonaj(QStringLiteral("INSERT INTO WALUTY (ID, KOD, PODSTAWOWA) VALUES (%1, 'E%2', 0)").arg(waluta).arg(nr));
    wykonaj(QStringLiteral("INSERT INTO KURSY_WALUT (ID, FK_WLT, DATA, KURS, FK_TKR) VALUES "
                           "(NEXT VALUE FOR G_KWL_ID, %1, CURRENT_DATE - 1, 4.5, 1)")
                .arg(waluta));
    const int pierwszy = link(firma, 1);
    const int drugi = link(inna, 1, QStringLiteral("FK_WLT, CENA_ZAKUPU, FK_K2P_OKN"),
                           QStringLiteral("%1, 10, %2").arg(waluta).arg(obcy));
    EXPECT_EQ(k2pKolumna(pierwszy, "DOMYSLNY"), QStringLiteral("0"));
    EXPECT_EQ(k2pKolumna(drugi, "DOMYSLNY"), QStringLiteral("1"));
    EXPECT_EQ(ile(QStringLiteral("SELECT COUNT(*) FROM V_PRODUKTY WHERE ID = %1").arg(towar)), 1);
    const QString widok = QStringLiteral("SELECT %1 FROM V_KNT_2_PRD WHERE ID = %2");
    EXPECT_EQ(wartosc(widok.arg(QStringLiteral("KWL_KURS")).arg(drugi)).toDouble(), 4.5);
    EXPECT_EQ(wartosc(widok.arg(QStringLiteral("CENA_NETTO_PLN")).arg(drugi)).toDouble(), 45.0);
    EXPECT_EQ(wartosc(widok.arg(QStringLiteral("OKN_IMIE_NAZWISKO")).arg(drugi)), QStringLiteral("Piotr Obcy"));

    // Ticking the first again through the form clears the second.
    EXPECT_EQ(edytuj(pierwszy, [](TfrKnt2PrdEdc *f) { klik(f->ckDomyslny); }), pierwszy);
    EXPECT_EQ(k2pKolumna(pierwszy, "DOMYSLNY"), QStringLiteral("1"));
    EXPECT_EQ(k2pKolumna(drugi, "DOMYSLNY"), QStringLiteral("0"));
}

TEST_F(Dostawcy, TheContractorsListShowsBaseProductsAndWorksFromTheContractorSide)
{
    const int grupa = nowyKlucz("G_CGR_ID");
    wykonaj(QStringLiteral("INSERT INTO CECHY_GRUPY (ID, NAZWA) VALUES (%1, 'Rozmiar %2')").arg(grupa).arg(nr));
    const int wariant = produkt(QStringLiteral("DW-") + nr, QStringLiteral("FK_PRD_BAZOWY, POZIOM_CECHY"),
                                QStringLiteral("%1, 1").arg(towar));
    link(firma, 1);
    wykonaj(QStringLiteral("INSERT INTO KNT_2_PRD (ID, FK_PRD, FK_KNT) VALUES (NEXT VALUE FOR G_KNT2PRD_ID, %1, %2)")
                .arg(wariant)
                .arg(firma));
    const int n = IDX("MI_KNT2PRD");
    TAppMapa params{{QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_KNT")},
                    {QStringLiteral("_@FK_VALUE"), QString::number(firma)},
                    {QStringLiteral("_@UR_DELETE"), QStringLiteral("UPR_WLASNE")}};
    auto l = std::make_unique<TfmPrdKntLst>(n, n, &params, nullptr);
    l->Inicjalizuj();
    l->ChangeParams();
    l->AfterCreate();
    l->resize(900, 300);
    l->BeforeShow();
    l->OnShow();
    l->Refresh(0);
    QStringList kody;
    for (int r = 0; r < l->tvMain->rowCount(); ++r)
        kody << l->tvMain->value(r, QStringLiteral("tvMainPRD_KOD")).toString();
    EXPECT_EQ(kody, QStringList{QStringLiteral("DP-") + nr});   // the variant is left out
    EXPECT_EQ((*l->Params)[QStringLiteral("_@NO_SYS_RECORDS")], QStringLiteral("1"));
    EXPECT_EQ((*l->Params)[QStringLiteral("_@UR_INSERT")], QStringLiteral("UPR_MGZ_ASR_EDC"));
    EXPECT_EQ((*l->Params)[QStringLiteral("_@UR_UPDATE")], QStringLiteral("UPR_MGZ_ASR_EDC"));
    EXPECT_EQ((*l->Params)[QStringLiteral("_@UR_DELETE")], QStringLiteral("UPR_WLASNE"));   // a caller's own kept
    EXPECT_EQ(l->stxTytul->text(), QStringLiteral(" · ASORTYMENT · "));
    obraz(l.get(), "asortyment_dostarczany");

    // Adding from here asks for the product and fixes the contractor.
    const int inny = produkt(QStringLiteral("DN-") + nr);
    wybory->odpowiedzi = {inny};
    bool dostawcaOtwarty = true;
    driver
        .then([&](QWidget *okno) {
            dostawcaOtwarty = wlaczona(okno, "lciDostawca");
            klik(static_cast<TfrKnt2PrdEdc *>(okno)->ckDomyslny);
        })
        .press(QStringLiteral("btZatwierdz"));
    TAppMapa w;
    TAppMapa p;
    const int id = l->DodajRekord(&w, &p);
    EXPECT_EQ(driver.pending(), 0);
    ASSERT_GT(id, 0);
    EXPECT_FALSE(dostawcaOtwarty);
    EXPECT_EQ(w[QStringLiteral("PRD_2_KNT")], QStringLiteral("1"));
    EXPECT_EQ(k2pKolumna(id, "FK_PRD").toInt(), inny);
    EXPECT_EQ(k2pKolumna(id, "FK_KNT").toInt(), firma);
    EXPECT_EQ(k2pKolumna(id, "DOMYSLNY"), QStringLiteral("0"));
}
