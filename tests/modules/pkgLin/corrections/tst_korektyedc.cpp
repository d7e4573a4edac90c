// SPDX-License-Identifier: GPL-3.0-or-later
// The edit forms of receipt-side corrections, offscreen over the program's correction lines: the
// return form's quantities and what it saves, the purchase-correction form's locked groups, its
// discounts shown positive and saved negative, its prices after discount, VAT combos and currency
// labels; the advance-correction form and the database's spread of a corrected advance over the
// lines. The VAT-rate logic at MI_SVT is a stand-in answering the rates it admits.

#include "KorTestSupport.h"
#include "LayoutGroup.h"
#include "ufrPbfKorEdc.h"
#include "ufrPbfZakKorEdc.h"
#include "ufrRbfKorEdc.h"
#include "ufrRbfSprKorEdc.h"
#include "ufrZalKorEdc.h"
#include "RbfTestSupport.h"
#include "uLogRbfKor.h"
#include "uvynInterface.h"
#include "uvynParametry.h"
#include "uvynTable.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>

using namespace lin_test;

namespace {

QStringList pozycjeListy(const vyn::widgets::ComboBoxEdit *cb)
{
    QStringList pozycje;
    if (const auto *lista = qobject_cast<const QComboBox *>(cb->inputWidget()))
        for (int i = 0; i < lista->count(); ++i)
            if (!lista->itemText(i).isEmpty())
                pozycje << lista->itemText(i);
    return pozycje;
}

// Whether the editor holds the focus once its window is active.
bool maFokus(QWidget &okno, const QWidget *edytor)
{
    QApplication::setActiveWindow(&okno);
    QCoreApplication::processEvents();
    const QWidget *f = QApplication::focusWidget();
    return f && (f == edytor || edytor->isAncestorOf(f));
}

// The columns of the receipt-line row a purchase correction must leave as they were.
QString staleKolumny(const QString &pbf)
{
    return tekst(QStringLiteral("SELECT FK_DEW || '|' || FK_PRD || '|' || KOREKTA || '|' || FK_DPZ_ || '|' || "
                                "CAST(ILOSC AS NUMERIC(18,4)) || '|' || CAST(ILOSC_JM AS NUMERIC(18,4)) || '|' || "
                                "COALESCE(JM_KOD, '') || '|' || COALESCE(PRD_KOD, '') || '|' || LP || '|' || "
                                "CAST(JM_PRZELICZNIK_LICZNIK AS NUMERIC(18,4)) FROM PRZYCHODY_BUFOR WHERE ID = %1")
                     .arg(pbf));
}

QString zmienianeKolumny(const QString &pbf)
{
    return tekst(QStringLiteral("SELECT CAST(CENA_ZAKUPU_JM AS NUMERIC(18,2)) || '|' || FK_SVT || '|' || "
                                "CAST(RABAT AS NUMERIC(18,2)) FROM PRZYCHODY_BUFOR WHERE ID = %1")
                     .arg(pbf));
}

class FormyKorekt : public Linie
{
protected:
    // `logika` 0: the receipt lines' logic.
    template <class T>
    T &otworz(const QString &pbf, TAppMapa wlasneParametry = {}, TAppMapa wlasneWartosci = {}, int logika = 0)
    {
        params = std::move(wlasneParametry);
        wartosci = std::move(wlasneWartosci);
        auto f = std::make_unique<T>(logika ? logika : IDX("MI_PBF"), true, pbf, &wartosci, &params, nullptr);
        T &forma = *f;
        okno = std::move(f);
        forma.Inicjalizuj();
        forma.AfterCreate();
        forma.BeforeShow();
        forma.show();
        QCoreApplication::processEvents();
        return forma;
    }
    void TearDown() override { okno.reset(); }
    TAppMapa wartosci;
    TAppMapa params;
    std::unique_ptr<TxfrEdycja> okno;
};

// ---- returns ----

TEST_F(FormyKorekt, ZwrotIloscWJednostceLiniiIZapis)
{
    Przyjecie pz("10", {"10"});
    QString pbf;
    const QString k = korekta(pz.pz, "1", pz.dpz, pbf);
    wykonaj(QStringLiteral("UPDATE PRZYCHODY_BUFOR SET JM_BAZOWA_KOD = 'szt', JM_PRZELICZNIK_LICZNIK = 4, "
                           "JM_PRZELICZNIK_MIANOWNIK = 1 WHERE ID = %1")
                .arg(pbf));
    // The corrected line received one batch of a serial item: the form shows its serial number.
    const QString nsr = nastepny("G_NSR_ID");
    wykonaj(QStringLiteral("INSERT INTO NUMERY_SERYJNE (ID, NUMER_SERYJNY) VALUES (%1, 'SN-%1')").arg(nsr));
    wykonaj(QStringLiteral("UPDATE DOKUMENTY_POZYCJE SET FK_NSR = %1 WHERE ID = %2").arg(nsr, pz.dpz));
    auto &f = otworz<TfrPbfKorEdc>(pbf);
    EXPECT_EQ(f.edNumer_Seryjny->value().toString(), QStringLiteral("SN-") + nsr);
    EXPECT_FALSE(f.edNumer_Seryjny->isEnabled());
    EXPECT_EQ(params["_@MI_FOR_FILL"], QString::number(IDX("MI_PBFKOR")));
    EXPECT_EQ(f.stxTytul->text(), QStringLiteral(" · KOREKTA ILOŚCI · "));
    EXPECT_EQ(liczbaZ(f.meIlosc_Wydana), 10.0);
    EXPECT_FALSE(f.meIlosc_Wydana->isEnabled());
    EXPECT_FALSE(f.edFk_Prd->isEnabled());
    EXPECT_EQ(f.edFk_Prd->text(), QStringLiteral("K") + pz.prd);
    EXPECT_EQ(f.laJm_Bazowa_Kod2->text(), QStringLiteral("szt"));
    lin_test::obraz(&f, "pbfkoredc");

    struct TPrzypadek
    {
        double ilosc, licznik, mianownik, iloscJm;
    };
    for (const TPrzypadek &p : {TPrzypadek{10, 4, 1, 2.5}, TPrzypadek{10, 0, 0, 10}, TPrzypadek{3, 1, 2, 6}}) {
        f.meIlosc->setValue(p.ilosc);
        f.meJm_Przelicznik_Licznik->setValue(p.licznik);
        f.meJm_Przelicznik_Mianownik->setValue(p.mianownik);
        TAppMapa w;
        f.WczytajWartosci(&w);
        EXPECT_EQ(w.size(), 3u);
        EXPECT_EQ(w["FK_DEW"], k);
        EXPECT_DOUBLE_EQ(w["ILOSC"].replace(u',', u'.').toDouble(), p.ilosc);
        EXPECT_DOUBLE_EQ(w["ILOSC_JM"].replace(u',', u'.').toDouble(), p.iloscJm) << p.licznik << "/" << p.mianownik;
        EXPECT_DOUBLE_EQ(params["__ILOSC_CALKOWITA"].replace(u',', u'.').toDouble(), p.ilosc);
    }
    // Confirmed through the receipt-line logic: the row holds the return.
    f.meIlosc->setValue(10.0);
    f.meJm_Przelicznik_Licznik->setValue(4.0);
    f.meJm_Przelicznik_Mianownik->setValue(1.0);
    EXPECT_EQ(f.Zatwierdz(), pbf.toInt());
    EXPECT_EQ(iloscWiersza(pbf), QStringLiteral("10.00/2.50"));
    // Above what is left: refused with the validation's text, nothing written.
    f.meIlosc->setValue(11.0);
    EXPECT_LT(f.Zatwierdz(), 0);
    EXPECT_EQ(komunikaty.texts(),
              QStringList{QStringLiteral("Ilość zwracana nie może być większa niż ilość pozostała do zwrotu.")});
    EXPECT_EQ(iloscWiersza(pbf), QStringLiteral("10.00/2.50"));
}

// A fill identifier already given stays.
TEST_F(FormyKorekt, IdentyfikatorWypelnieniaTylkoGdyBrak)
{
    Przyjecie pz("2", {"2"});
    QString pbf;
    korekta(pz.pz, "2", pz.dpz, pbf);
    const QString dane = QString::number(IDX("MI_PBFZAKKOR"));
    otworz<TfrPbfKorEdc>(pbf, {{"_@MI_FOR_FILL", dane}});
    EXPECT_EQ(params["_@MI_FOR_FILL"], dane);
    otworz<TfrPbfZakKorEdc>(pbf, {{"_@MI_FOR_FILL", "7"}});
    EXPECT_EQ(params["_@MI_FOR_FILL"], QStringLiteral("7"));
    otworz<TfrPbfZakKorEdc>(pbf);
    EXPECT_EQ(params["_@MI_FOR_FILL"], dane);
}

// ---- purchase corrections ----

// Kind 2: price and discount editable, VAT locked; a stored discount of -5 shows 5 and an unchanged
// confirmation writes -5; price 100 with 10 % shows 90; only the three columns change.
TEST_F(FormyKorekt, KorektaCenyIRabatu)
{
    LogStawek stawki(QStringLiteral(" WHERE WARTOSC >= 5"));
    Przyjecie pz("10", {"10"});
    QString pbf;
    const QString k = korekta(pz.pz, "2", pz.dpz, pbf);
    wykonaj(QStringLiteral("UPDATE PRZYCHODY_BUFOR SET RABAT = -5 WHERE ID = %1").arg(pbf));
    wykonaj(QStringLiteral("UPDATE DOKUMENTY_POZYCJE SET RABAT = -20 WHERE ID = %1").arg(pz.dpz));
    auto &f = otworz<TfrPbfZakKorEdc>(pbf);
    EXPECT_EQ(f.stxTytul->text(), QStringLiteral(" · KOREKTA POZYCJI · "));
    EXPECT_TRUE(f.lcgCena->isEnabled());
    EXPECT_FALSE(f.lcgVat->isEnabled());
    EXPECT_FALSE(f.meCena_Z_Rabatem->isEnabled());
    EXPECT_TRUE(maFokus(f, f.meCena_Zakupu_Jm));
    EXPECT_DOUBLE_EQ(liczbaZ(f.meRabat), 5.0);
    EXPECT_DOUBLE_EQ(liczbaZ(f.meRabat_Przed), 20.0);
    EXPECT_DOUBLE_EQ(liczbaZ(f.meCena_Waluta_Przed), 5.0);
    EXPECT_DOUBLE_EQ(liczbaZ(f.meCena_Z_Rabatem_Przed), 4.0);
    EXPECT_DOUBLE_EQ(liczbaZ(f.meCena_Z_Rabatem), 4.75);
    // After the correction only the admitted rates, highest first; before it every rate.
    EXPECT_EQ(pozycjeListy(f.cbFk_Svt), (QStringList{"23%", "8%", "5%"}));
    EXPECT_EQ(pozycjeListy(f.cbFk_Svt_Przed).size(),
              tekst(QStringLiteral("SELECT COUNT(*) FROM V_STAWKI_VAT")).toInt());
    lin_test::obraz(&f, "pbfzakkoredc_cena");

    const QString stale = staleKolumny(pbf);
    EXPECT_EQ(f.Zatwierdz(), pbf.toInt());
    EXPECT_EQ(zmienianeKolumny(pbf), QStringLiteral("5.00|1|-5.00"));
    f.meCena_Zakupu_Jm->setValue(100.0);
    f.meRabat->setValue(10.0);
    Q_EMIT f.meRabat->valueChanged();
    EXPECT_DOUBLE_EQ(liczbaZ(f.meCena_Z_Rabatem), 90.0);
    TAppMapa w;
    f.WczytajWartosci(&w);
    EXPECT_EQ(w.size(), 3u);
    EXPECT_EQ(f.Zatwierdz(), pbf.toInt());
    EXPECT_EQ(zmienianeKolumny(pbf), QStringLiteral("100.00|1|-10.00"));
    EXPECT_EQ(staleKolumny(pbf), stale);
    EXPECT_EQ(tekst(QStringLiteral("SELECT FK_DEW FROM PRZYCHODY_BUFOR WHERE ID = %1").arg(pbf)), k);

    komunikaty.clear();
    f.ControlsDep(3);
    EXPECT_EQ(komunikaty.texts(), QStringList{QStringLiteral("Próba wywołania nieistniejącej sekcji 3!")});
}

// Kind 3: only the VAT rate, whatever the header holds; the currency labels show the document's
// currency code, and are empty without a document (every header names a currency).
TEST_F(FormyKorekt, KorektaStawkiIWaluta)
{
    LogStawek stawki{QString()};
    Przyjecie pz("10", {"10"});
    QString pbf;
    const QString k = korekta(pz.pz, "3", pz.dpz, pbf);
    wykonaj(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET KOREKTA = 2 WHERE ID = %1").arg(k));
    const QString wlt = nastepny("G_WLT_ID");
    wykonaj(QStringLiteral("INSERT INTO WALUTY (ID, KOD, PODSTAWOWA) VALUES (%1, 'W%1', 0)").arg(wlt));
    wykonaj(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET FK_WLT = %1 WHERE ID = %2").arg(wlt, k));
    auto &f = otworz<TfrPbfZakKorEdc>(pbf);
    EXPECT_FALSE(f.lcgCena->isEnabled());
    EXPECT_TRUE(f.lcgVat->isEnabled());
    EXPECT_FALSE(f.meCena_Zakupu_Jm->isEnabled());
    EXPECT_TRUE(maFokus(f, f.cbFk_Svt));
    for (QLabel *l : {f.laWlt1, f.laWlt2, f.laWlt3, f.laWlt4})
        EXPECT_EQ(l->text(), QStringLiteral("W") + wlt) << l->objectName().toStdString();
    lin_test::obraz(&f, "pbfzakkoredc_vat");
    auto *lista = qobject_cast<QComboBox *>(f.cbFk_Svt->inputWidget());
    ASSERT_NE(lista, nullptr);
    lista->setCurrentIndex(lista->findText(QStringLiteral("8%")));
    const QString stale = staleKolumny(pbf);
    EXPECT_EQ(f.Zatwierdz(), pbf.toInt());
    EXPECT_EQ(zmienianeKolumny(pbf), QStringLiteral("5.00|2|0.00"));
    EXPECT_EQ(staleKolumny(pbf), stale);

    // No document row behind the picker: no currency.
    auto &bez = otworz<TfrPbfZakKorEdc>(pbf, {}, {{"FK_DEW", "0"}});
    for (QLabel *l : {bez.laWlt1, bez.laWlt2, bez.laWlt3, bez.laWlt4})
        EXPECT_EQ(l->text(), QString()) << l->objectName().toStdString();
}

// ---- quantity corrections of issues ----

// One table over the confirmation: the kind, the stock check (a stock-kept product on a document
// reserving in full), the free stock, the line's reserved sum and its original quantity, what is
// entered (the returned quantity, or the quantity after a further issue); the form's answer, its
// message and the line's saved quantity. A refused confirmation leaves the line as it was.
TEST_F(FormyKorekt, KorektaIlosciWydaniaStanIDalszeWydanie)
{
    const QString kPoPrzed = QStringLiteral("Ilość po korekcie musi być większa od ilości przed korektą.");
    const QString kStan = QStringLiteral("Wprowadzona ilość przekracza dyspozycyjny stan magazynowy.");
    struct TPrzypadek
    {
        const char *opis;
        const char *rodzaj;
        bool kontrola;
        const char *stan;
        const char *zarezerwowano;   // "" none
        const char *oryginalna;
        double wpisane;
        bool zapisane;
        const char *komunikat;
        const char *ilosc;   // the line's ILOSC afterwards
    };
    const TPrzypadek przypadki[] = {
        {"zwrot bez kontroli", "1", false, "0", "", "0", 5, true, "", "5.00"},
        {"zwrot = oryginalna", "1", true, "0", "", "3", 3, true, "", "3.00"},
        {"zwrot > oryginalna", "1", true, "0", "", "3", 4, false, "stan", "0.00"},
        {"zarezerwowane zamiast oryginalnej", "1", true, "0", "4", "1", 4, true, "", "4.00"},
        {"ponad zarezerwowane", "1", true, "0", "4", "9", 5, false, "stan", "0.00"},
        {"dalsze po = przed, kontrola", "4", true, "9", "", "0", 5, false, "poprzed", "0.00"},
        {"dalsze po = przed, bez kontroli", "4", false, "9", "", "0", 5, false, "poprzed", "0.00"},
        {"dalsze po < przed", "4", false, "9", "", "0", 4, false, "poprzed", "0.00"},
        {"dalsze = stan", "4", true, "3", "", "0", 8, true, "", "3.00"},
        {"dalsze ponad stan", "4", true, "3", "", "0", 9, false, "stan", "0.00"},
    };
    for (const TPrzypadek &p : przypadki) {
        SCOPED_TRACE(p.opis);
        const Wydanie w(p.rodzaj);
        wykonaj(
            QStringLiteral("UPDATE PRODUKTY SET KONTROLUJ_STAN = %1 WHERE ID = %2").arg(p.kontrola ? 1 : 0).arg(w.prd));
        wykonaj(QStringLiteral("UPDATE ROZCHODY_BUFOR SET ILOSC_ORYGINALNA = %1 WHERE ID = %2")
                    .arg(QLatin1String(p.oryginalna), w.rbf));
        if (*p.zarezerwowano)
            rezerwacja(w.rbf, QLatin1String(p.zarezerwowano));
        LogProduktuWydan produkt;
        produkt.stan = QLatin1String(p.stan);
        komunikaty.clear();
        auto &f = otworz<TfrRbfKorEdc>(w.rbf, {{"PI_RODZAJ_KOREKTY", p.rodzaj}}, {}, IDX("MI_RBF"));
        if (std::string(p.rodzaj) == "4") {
            EXPECT_EQ(liczbaZ(f.edIloscPrzed), 5.0);
            f.edIloscPoKorekcie->setValue(p.wpisane);
        } else {
            f.meIlosc->setValue(p.wpisane);
        }
        const int wynik = f.Zatwierdz();
        EXPECT_EQ(wynik > 0, p.zapisane) << wynik << " " << komunikaty.lastText().toStdString();
        const QString komunikat = std::string(p.komunikat) == "stan" ? kStan
            : std::string(p.komunikat) == "poprzed"                  ? kPoPrzed
                                                                     : QString();
        EXPECT_EQ(komunikaty.texts(), komunikat.isEmpty() ? QStringList() : QStringList{komunikat});
        EXPECT_EQ(tekst(QStringLiteral("SELECT '' || CAST(ILOSC AS NUMERIC(18,2)) FROM ROZCHODY_BUFOR WHERE ID = %1")
                            .arg(w.rbf)),
                  QLatin1String(p.ilosc));
    }
}

// The form of a return and of a further issue: title, what is shown and what is saved (ILOSC and
// ILOSC_JM only, a zero numerator counting as 1).
TEST_F(FormyKorekt, KorektaIlosciWydaniaUkladIWartosci)
{
    const Wydanie zwrot("1");
    wykonaj(QStringLiteral("UPDATE ROZCHODY_BUFOR SET JM_BAZOWA_KOD = 'kg' WHERE ID = %1").arg(zwrot.rbf));
    auto &f = otworz<TfrRbfKorEdc>(zwrot.rbf, {{"PI_RODZAJ_KOREKTY", "1"}}, {}, IDX("MI_RBF"));
    EXPECT_EQ(params["_@MI_FOR_FILL"], QString::number(IDX("MI_RBFKOR")));
    EXPECT_EQ(f.stxTytul->text(), QStringLiteral(" · KOREKTA ILOŚCI · "));
    EXPECT_EQ(liczbaZ(f.meIlosc_Dostepna), 5.0);
    EXPECT_FALSE(f.meIlosc_Dostepna->isEnabled());
    EXPECT_FALSE(f.edFk_Prd->isEnabled());
    EXPECT_TRUE(f.meIlosc->isVisible());
    EXPECT_FALSE(f.edIloscPoKorekcie->isVisible());
    EXPECT_EQ(f.laJm6->text(), QStringLiteral("kg"));
    lin_test::obraz(&f, "rbfkoredc_1");
    struct TPrzypadek
    {
        double ilosc, licznik, mianownik, iloscJm;
    };
    for (const TPrzypadek &p : {TPrzypadek{10, 4, 1, 2.5}, TPrzypadek{10, 0, 2, 20}, TPrzypadek{3, 1, 2, 6}}) {
        f.meIlosc->setValue(p.ilosc);
        f.meJm_Przelicznik_Licznik->setValue(p.licznik);
        f.meJm_Przelicznik_Mianownik->setValue(p.mianownik);
        TAppMapa w;
        f.WczytajWartosci(&w);
        EXPECT_EQ(w.size(), 2u);
        EXPECT_DOUBLE_EQ(w["ILOSC"].replace(u',', u'.').toDouble(), p.ilosc);
        EXPECT_DOUBLE_EQ(w["ILOSC_JM"].replace(u',', u'.').toDouble(), p.iloscJm) << p.licznik << "/" << p.mianownik;
    }

    const Wydanie dalsze("4");
    auto &g = otworz<TfrRbfKorEdc>(dalsze.rbf, {{"PI_RODZAJ_KOREKTY", "4"}}, {}, IDX("MI_RBF"));
    EXPECT_FALSE(g.meIlosc->isVisible());
    EXPECT_FALSE(g.meIlosc_Dostepna->isVisible());
    EXPECT_FALSE(g.meIlosc_Przyjeta->isVisible());
    EXPECT_TRUE(g.edIloscPrzed->isVisible());
    EXPECT_FALSE(g.edIloscPrzed->isEnabled());
    EXPECT_TRUE(g.edIloscPoKorekcie->isVisible());
    EXPECT_EQ(liczbaZ(g.edIloscPrzed), 5.0);
    EXPECT_EQ(liczbaZ(g.edIloscPoKorekcie), 5.0);
    lin_test::obraz(&g, "rbfkoredc_4");
    g.edIloscPoKorekcie->setValue(7.5);
    g.meJm_Przelicznik_Licznik->setValue(1.0);
    g.meJm_Przelicznik_Mianownik->setValue(1.0);
    TAppMapa w;
    g.WczytajWartosci(&w);
    EXPECT_DOUBLE_EQ(w["ILOSC"].replace(u',', u'.').toDouble(), 2.5);
}

// ---- sales corrections ----

// The line's kind decides the editable group (2 price and discount, 3 the VAT rate); a stored
// discount of -15 shows 15 and 15 saves -15; the prices with discount follow every change; the
// document's price list is shown, none leaves its fields empty; the save goes through the issue
// lines with exactly the document, price, rate and discount, and their checks still hold.
TEST_F(FormyKorekt, KorektaSprzedazy)
{
    LogStawek stawki(QStringLiteral(" WHERE WARTOSC >= 5"));
    for (const int rodzaj : {2, 3}) {
        SCOPED_TRACE(rodzaj);
        const Wydanie w;
        wykonaj(
            QStringLiteral("UPDATE ROZCHODY_BUFOR SET KOREKTA = %1, RABAT = -15 WHERE ID = %2").arg(rodzaj).arg(w.rbf));
        wykonaj(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET FK_CNN_ = %1 WHERE ID = %2")
                    .arg(rodzaj == 2 ? QStringLiteral("1") : QStringLiteral("NULL"), w.korekta));
        auto &f = otworz<TfrRbfSprKorEdc>(w.rbf, {}, {}, IDX("MI_RBF"));
        EXPECT_EQ(params["_@MI_FOR_FILL"], QString::number(IDX("MI_RBFSPRKOR")));
        EXPECT_EQ(f.stxTytul->text(), QStringLiteral(" · KOREKTA POZYCJI · "));
        EXPECT_EQ(f.lcgCena->isEnabled(), rodzaj == 2);
        EXPECT_EQ(f.lcgVat->isEnabled(), rodzaj != 2);
        EXPECT_FALSE(f.meCena_Z_Rabatem->isEnabled());
        EXPECT_FALSE(f.edFk_Cnn->isEnabled());
        EXPECT_DOUBLE_EQ(liczbaZ(f.meRabat), 15.0);
        EXPECT_DOUBLE_EQ(liczbaZ(f.meCena_Waluta), 10.0);
        EXPECT_DOUBLE_EQ(liczbaZ(f.meCena_Waluta_Przed), 10.0);
        EXPECT_DOUBLE_EQ(liczbaZ(f.meCena_Z_Rabatem), 8.5);
        if (rodzaj == 2) {
            EXPECT_EQ(f.edFk_Cnn->text(), tekst("SELECT KOD FROM CENNIKI WHERE ID = 1"));
            EXPECT_FALSE(f.laWlt1->text().isEmpty());
            lin_test::obraz(&f, "rbfsprkoredc_cena");
        } else {
            EXPECT_EQ(f.edFk_Cnn->text(), QString());
            EXPECT_EQ(f.edCnn_Typ->value().toString(), QString());
            lin_test::obraz(&f, "rbfsprkoredc_vat");
        }
        // As the user changes them: each change recomputes the price with discount.
        const auto zmien = [](vyn::widgets::CalcEdit *e, double v) {
            e->setValue(v);
            Q_EMIT e->valueChanged();
        };
        zmien(f.meCena_Waluta, 9.0);
        EXPECT_NEAR(liczbaZ(f.meCena_Z_Rabatem), 7.65, 1e-9);
        zmien(f.meRabat, 0.0);
        EXPECT_DOUBLE_EQ(liczbaZ(f.meCena_Z_Rabatem), 9.0);
        zmien(f.meRabat, 15.0);
        TAppMapa zapis;
        f.WczytajWartosci(&zapis);
        EXPECT_EQ(zapis.size(), 4u);
        EXPECT_EQ(zapis["FK_DEW"], w.korekta);
        EXPECT_DOUBLE_EQ(zapis["RABAT"].replace(u',', u'.').toDouble(), -15.0);
        EXPECT_DOUBLE_EQ(zapis["CENA_WALUTA"].replace(u',', u'.').toDouble(), 9.0);
        EXPECT_EQ(f.Zatwierdz(), w.rbf.toInt()) << komunikaty.lastText().toStdString();
        EXPECT_EQ(tekst(QStringLiteral("SELECT CAST(CENA_WALUTA AS NUMERIC(18,2)) || '|' || CAST(RABAT AS "
                                       "NUMERIC(18,2)) FROM ROZCHODY_BUFOR WHERE ID = %1")
                            .arg(w.rbf)),
                  QStringLiteral("9.00|-15.00"));
        // A discount of 100 % is refused by the issue lines' check; the form stays open.
        f.meRabat->setValue(100.0);
        komunikaty.clear();
        EXPECT_LE(f.Zatwierdz(), 0);
        EXPECT_EQ(komunikaty.lastText(), QStringLiteral("Wartość procentowa rabatu musi być mniejsza od 100."));
    }
}

// ---- advance corrections ----

// An approved advance invoice (FZA) whose lines carry the given gross advances (one unit at a gross
// price each), its value correction made by the correction procedure and opened for editing.
struct Zaliczka
{
    explicit Zaliczka(std::initializer_list<const char *> kwoty)
    {
        fza = szkic("FZA");
        for (const char *k : kwoty)
            wykonaj(QStringLiteral("INSERT INTO DOKUMENTY_POZYCJE (ID, FK_DEW, FK_PRD, FK_SVT, PRD_KOD, ILOSC, "
                                   "ILOSC_JM, CENA_WALUTA, CENA_BRUTTO) VALUES (%1, %2, %3, 1, 'Z', 1, 1, %4, 1)")
                        .arg(nastepny("G_DPZ_ID"), fza, produkt(), QLatin1String(k)));
        EXPECT_EQ(zatwierdz(fza), 1);
        // The built-in kind takes no correction until the user allows value corrections.
        wykonaj(QStringLiteral("UPDATE DOKUMENTY SET KOREKTA_WARTOSCI = 1 WHERE KOD = 'FZA'"));
        const int k = procedura("P_DEW_KOREKTA", {{"PI_DEW_ID", fza}, {"PI_RODZAJ_KOREKTY", "2"}, {"PI_UZT_ID", "1"}});
        EXPECT_GT(k, 0);
        korekta = QString::number(k);
        EXPECT_EQ(procedura("P_DEW_EDYTUJ", {{"PI_DEW_ID", korekta}}), 1);
        linie = tekst(QStringLiteral("SELECT LIST(ID, ',') FROM (SELECT ID FROM ROZCHODY_BUFOR WHERE FK_DEW = %1 "
                                     "ORDER BY LP)")
                          .arg(korekta))
                    .split(u',');
        EXPECT_EQ(linie.size(), static_cast<qsizetype>(kwoty.size()));
    }
    // The lines' amounts in LP order, as the second connection reads them.
    QString kwotyLinii() const
    {
        return tekst(QStringLiteral("SELECT LIST(K, '|') FROM (SELECT CAST(CENA_WALUTA AS NUMERIC(18,2)) AS K FROM "
                                    "ROZCHODY_BUFOR WHERE FK_DEW = %1 ORDER BY LP)")
                         .arg(korekta));
    }
    QString fza, korekta;
    QStringList linie;
};

// The spread of a corrected advance over the lines: in proportion to the amounts before the
// correction, each to the cent with the rest on the largest line, adding up exactly; refusals
// change nothing.
TEST_F(FormyKorekt, ZaliczkaRozdzielanaProporcjonalnie)
{
    struct TPrzypadek
    {
        std::initializer_list<const char *> przed;
        const char *kwota;
        int wynik;
        const char *po;
    };
    const TPrzypadek przypadki[] = {
        {{"100", "200", "300"}, "120", 1, "20.00|40.00|60.00"},
        {{"100", "200", "300"}, "100", 1, "16.67|33.33|50.00"},
        {{"100", "100", "100"}, "100", 1, "33.34|33.33|33.33"},
        {{"10", "0"}, "15,5", 1, "15.50|0.00"},
        {{"100", "200", "300"}, "0", 1, "0.00|0.00|0.00"},
        {{"100", "200", "300"}, "-0,01", -1326, "100.00|200.00|300.00"},
    };
    for (const TPrzypadek &p : przypadki) {
        SCOPED_TRACE(p.kwota);
        const Zaliczka z(p.przed);
        EXPECT_EQ(procedura("P_DPZ_ZAL_PROPORCJONALNIE",
                            {{"PI_DEW_ID", z.korekta}, {"PI_KWOTA_ZALICZKI", p.kwota}, {"_@NO_MESSAGES", "1"}}),
                  p.wynik);
        EXPECT_EQ(z.kwotyLinii(), QLatin1String(p.po));
    }
    // An unknown document, and one without lines.
    const TAppMapa bezKomunikatu{{"_@NO_MESSAGES", "1"}, {"PI_KWOTA_ZALICZKI", "10"}};
    TAppMapa nieznany = bezKomunikatu;
    nieznany["PI_DEW_ID"] = QStringLiteral("999999");
    EXPECT_EQ(procedura("P_DPZ_ZAL_PROPORCJONALNIE", nieznany), -911);
    TAppMapa pusty = bezKomunikatu;
    pusty["PI_DEW_ID"] = szkic("FZA");
    EXPECT_EQ(procedura("P_DPZ_ZAL_PROPORCJONALNIE", pusty), -1326);
}

// The advance form: the amount before the correction and the document's currency shown, the spread
// offered only for more than one item; without it the bound amount is saved through the advance
// logic, with it the database spreads the amount and a refusal keeps the form open.
TEST_F(FormyKorekt, KorektaZaliczki)
{
    const QString waluta = QStringLiteral("SELECT WLT_KOD FROM DOKUMENTY_EWIDENCJA WHERE ID = %1");
    {
        const Zaliczka z({"250"});
        auto &f = otworz<TfrZalKorEdc>(z.linie.at(0), {}, {}, IDX("MI_ZALKOR"));
        EXPECT_EQ(f.stxTytul->text(), QStringLiteral(" · KOREKTA WARTOŚCI ZALICZKI   · "));
        EXPECT_NE(dynamic_cast<LogZalKor *>(f.LogicObject), nullptr);
        EXPECT_EQ(f.laFk_Dew->value().toString(), z.korekta);
        EXPECT_DOUBLE_EQ(liczbaZ(f.meCena_Waluta_Przed), 250.0);
        EXPECT_FALSE(f.meCena_Waluta_Przed->isEnabled());
        EXPECT_FALSE(f.ckProporcjonalnie->isEnabled());
        EXPECT_EQ(f.ckProporcjonalnie->text(),
                  QStringLiteral("Rozdziel kwotę zaliczki proporcjonalnie na wszystkie pozycje faktury"));
        EXPECT_FALSE(tekst(waluta.arg(z.korekta)).isEmpty());
        EXPECT_EQ(f.laWlt_Kod->text(), tekst(waluta.arg(z.korekta)));
        EXPECT_EQ(f.Label1->text(), f.laWlt_Kod->text());
        f.meCena_Waluta->setValue(200.0);
        EXPECT_EQ(f.Zatwierdz(), z.linie.at(0).toInt()) << komunikaty.lastText().toStdString();
        EXPECT_EQ(z.kwotyLinii(), QStringLiteral("200.00"));
    }
    const Zaliczka z({"100", "200", "300"});
    auto &f = otworz<TfrZalKorEdc>(z.linie.at(1), {}, {}, IDX("MI_ZALKOR"));
    EXPECT_TRUE(f.ckProporcjonalnie->isEnabled());
    EXPECT_DOUBLE_EQ(liczbaZ(f.meCena_Waluta_Przed), 200.0);
    f.ckProporcjonalnie->setChecked(true);
    lin_test::obraz(&f, "zalkoredc");
    // The procedures' messages as the program's message function answers them.
    const QString funkcja = QStringLiteral("Komunikaty_Bledow_Procedur_Skladowanych");
    IF->Funkcje.Ins(funkcja, [](TvynParametry *p) {
        return QVariant(QStringLiteral("Komunikat %1").arg(p->iVal(QStringLiteral("NUMER"), 0)));
    });
    f.meCena_Waluta->setValue(-5.0);
    komunikaty.clear();
    EXPECT_LE(f.Zatwierdz(), 0);
    IF->Funkcje.Del(funkcja);
    EXPECT_EQ(komunikaty.texts(), QStringList{QStringLiteral("Komunikat -1326")});
    EXPECT_EQ(z.kwotyLinii(), QStringLiteral("100.00|200.00|300.00"));
    f.meCena_Waluta->setValue(120.0);
    EXPECT_EQ(f.Zatwierdz(), 1) << komunikaty.lastText().toStdString();
    EXPECT_EQ(z.kwotyLinii(), QStringLiteral("20.00|40.00|60.00"));
}

}   // namespace
