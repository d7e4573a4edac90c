// SPDX-License-Identifier: GPL-3.0-or-later
// The edit forms of receipt-side corrections, offscreen over the program's correction lines: the
// return form's quantities and what it saves, the purchase-correction form's locked groups, its
// discounts shown positive and saved negative, its prices after discount, VAT combos and currency
// labels. The VAT-rate logic at MI_SVT is a stand-in answering the rates it admits.

#include "KorTestSupport.h"
#include "LayoutGroup.h"
#include "ufrPbfKorEdc.h"
#include "ufrPbfZakKorEdc.h"
#include "uvynTable.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>

using namespace lin_test;

namespace {

// The VAT-rate logic at MI_SVT: its variant hook admits the rates of `where`.
struct LogStawek : TLog
{
    explicit LogStawek(QString where) : TLog(IDX("MI_SVT")), zastepca(AppIF->Logs, IDX("MI_SVT"), this)
    {
        UstawOperacje(TLog::iWARIANTY, [where](TAppMapa *, QWidget *, int, TAppMapa *wynik) {
            (*wynik)[QStringLiteral("WHERE")] = where;
            return 1;
        });
    }
    Zastepca<decltype(AppIF->Logs), TLog *> zastepca;
};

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
    template <class T>
    T &otworz(const QString &pbf, TAppMapa wlasneParametry = {}, TAppMapa wlasneWartosci = {})
    {
        params = std::move(wlasneParametry);
        wartosci = std::move(wlasneWartosci);
        auto f = std::make_unique<T>(IDX("MI_PBF"), true, pbf, &wartosci, &params, nullptr);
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
    EXPECT_EQ(komunikaty.texts(), QStringList{QStringLiteral("Próba wywołania nieistniejącej sekcji 3 !")});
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

}   // namespace
