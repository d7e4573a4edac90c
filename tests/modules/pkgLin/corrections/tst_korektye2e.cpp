// SPDX-License-Identifier: GPL-3.0-or-later
// Receipt-side corrections end to end, as the user makes them: the correction made by the
// correction procedure and opened for editing, its lines edited through the plug-in's logic in the
// real forms (offscreen, confirmed instead of shown), written back and approved through the status
// procedure with its stock posting; stock, batches and amounts read from the test's connection.

#include "KorTestSupport.h"
#include "ufrPbfKorEdc.h"
#include "ufrPbfZakKorEdc.h"

#include <QComboBox>
#include <functional>

using namespace lin_test;

namespace {

// The edit opener at the identifier: the real form T, set by the function and confirmed; its result.
template <class T>
struct FormaZatwierdzana
{
    FormaZatwierdzana(int identyfikator, std::function<void(T &)> ustaw)
        : zastepca(AppIF->Edits, identyfikator,
                   [ustaw](int indeks, bool edycja, const QString &id, TAppMapa *params, TAppMapa *w, QWidget *) {
                       T forma(indeks, edycja, id, w, params, nullptr);
                       forma.Inicjalizuj();
                       forma.AfterCreate();
                       forma.BeforeShow();
                       ustaw(forma);
                       return forma.Zatwierdz();
                   })
    {}
    Zastepca<decltype(AppIF->Edits), TEditFormOpener> zastepca;
};

int zwrot(const QString &k, const QString &pbf, const QString &prd, double ilosc)
{
    FormaZatwierdzana<TfrPbfKorEdc> forma(IDX("MI_PBFKOR"), [ilosc](TfrPbfKorEdc &f) { f.meIlosc->setValue(ilosc); });
    TAppMapa params;
    TAppMapa wartosci{{"FK_DEW", k}, {"FK_PRD", prd}};
    return zwroty().Edytuj(pbf.toInt(), &params, &wartosci, nullptr);
}

int korektaZakupu(const QString &pbf, const std::function<void(TfrPbfZakKorEdc &)> &ustaw)
{
    FormaZatwierdzana<TfrPbfZakKorEdc> forma(IDX("MI_PBFZAKKOR"), ustaw);
    TAppMapa params;
    TAppMapa wartosci;
    return AppIF->Logs.Val(IDX("MI_PBFZAKKOR"))->Edytuj(pbf.toInt(), &params, &wartosci, nullptr);
}

QString stan(const QString &prd)
{
    return tekst(QStringLiteral("SELECT '' || CAST(COALESCE(SUM(ILOSC), 0) AS NUMERIC(18,2)) FROM STANY WHERE "
                                "FK_PRD = %1 AND FK_MGZ = 1")
                     .arg(prd));
}

// What is left of each batch, in key order.
QString pozostalo(const Przyjecie &pz)
{
    QStringList reszty;
    for (const QString &p : pz.partie)
        reszty << tekst(
            QStringLiteral("SELECT '' || CAST(PRT_ILOSC - PRT_ILOSC_MAX AS NUMERIC(18,2)) FROM PARTIE WHERE ID = %1")
                .arg(p));
    return reszty.join(u';');
}

// "net/VAT" of a document's items.
QString kwoty(const QString &dew)
{
    return tekst(QStringLiteral("SELECT CAST(SUM(RD__WN_WALUTA) AS NUMERIC(18,2)) || '/' || "
                                "CAST(SUM(RD__WB_WALUTA - RD__WN_WALUTA) AS NUMERIC(18,2)) FROM DOKUMENTY_POZYCJE "
                                "WHERE FK_DEW = %1")
                     .arg(dew));
}

void wybierzStawke(TfrPbfZakKorEdc &f, const char *kod)
{
    auto *lista = qobject_cast<QComboBox *>(f.cbFk_Svt->inputWidget());
    ASSERT_NE(lista, nullptr);
    lista->setCurrentIndex(lista->findText(QLatin1String(kod)));
}

class KorektyKoniecKonca : public Linie
{};

// A PZ of 10 at 5.00 net, 23 %, in B1 of 6 and B2 of 4: a return of 3 (from B2, the latest batch)
// approved, a cleared return moving nothing, then the remaining 7 allowed exactly.
TEST_F(KorektyKoniecKonca, ZwrotPrzyjecia)
{
    Przyjecie pz;
    ASSERT_EQ(stan(pz.prd), QStringLiteral("10.00"));
    QString pbf;
    const QString k1 = korekta(pz.pz, "1", pz.dpz, pbf);
    EXPECT_EQ(zwrot(k1, pbf, pz.prd, 3), pbf.toInt());
    ASSERT_EQ(zapiszEdycje(k1), 1);
    ASSERT_EQ(zatwierdz(k1), 1);
    EXPECT_EQ(stan(pz.prd), QStringLiteral("7.00"));
    EXPECT_EQ(pozostalo(pz), QStringLiteral("6.00;1.00"));
    EXPECT_EQ(kwoty(k1), QStringLiteral("-15.00/-3.45"));
    EXPECT_EQ(tekst(QStringLiteral("SELECT CAST(SUM(ILOSC) AS NUMERIC(18,2)) || '/' || CAST(SUM(RD__WN_WALUTA) AS "
                                   "NUMERIC(18,2)) FROM DOKUMENTY_POZYCJE WHERE FK_DEW IN (%1, %2)")
                        .arg(pz.pz, k1)),
              QStringLiteral("7.00/35.00"));

    // A return line entered and then deleted moves nothing.
    QString pbf2;
    const QString k2 = korekta(pz.pz, "1", pz.dpz, pbf2);
    EXPECT_EQ(zwrot(k2, pbf2, pz.prd, 2), pbf2.toInt());
    EXPECT_GT(zwroty().Usun(pbf2, nullptr), 0);
    ASSERT_EQ(zapiszEdycje(k2), 1);
    ASSERT_EQ(zatwierdz(k2), 1);
    EXPECT_EQ(stan(pz.prd), QStringLiteral("7.00"));
    EXPECT_EQ(pozostalo(pz), QStringLiteral("6.00;1.00"));

    // What is left is exactly 7: 8 refused with nothing written, 7 passes.
    QString pbf3;
    const QString k3 = korekta(pz.pz, "1", pz.dpz, pbf3);
    komunikaty.clear();
    EXPECT_EQ(zwrot(k3, pbf3, pz.prd, 8), LogPbf::iZWROT_ZA_DUZY);
    EXPECT_EQ(komunikaty.texts(),
              QStringList{QStringLiteral("Ilość zwracana nie może być większa niż ilość pozostała do zwrotu.")});
    EXPECT_EQ(iloscWiersza(pbf3), QStringLiteral("0.00/0.00"));
    EXPECT_EQ(zwrot(k3, pbf3, pz.prd, 7), pbf3.toInt());
    ASSERT_EQ(zapiszEdycje(k3), 1);
    ASSERT_EQ(zatwierdz(k3), 1);
    EXPECT_EQ(stan(pz.prd), QStringLiteral("0.00"));
    EXPECT_EQ(pozostalo(pz), QStringLiteral("0.00;0.00"));
}

// 10 units corrected from 5.00 to 4.50: no stock moved, -5.00 net and -1.15 VAT.
TEST_F(KorektyKoniecKonca, KorektaCeny)
{
    Przyjecie pz("10", {"10"});
    QString pbf;
    const QString k = korekta(pz.pz, "2", pz.dpz, pbf);
    EXPECT_EQ(korektaZakupu(pbf, [](TfrPbfZakKorEdc &f) { f.meCena_Zakupu_Jm->setValue(4.5); }), pbf.toInt());
    ASSERT_EQ(zapiszEdycje(k), 1);
    ASSERT_EQ(zatwierdz(k), 1);
    EXPECT_EQ(stan(pz.prd), QStringLiteral("10.00"));
    EXPECT_EQ(kwoty(k), QStringLiteral("-5.00/-1.15"));
}

// A rate correction 23 % → 8 % on a net of 50.00: the net unchanged, VAT -7.50.
TEST_F(KorektyKoniecKonca, KorektaStawki)
{
    Przyjecie pz("10", {"10"});
    QString pbf;
    const QString k = korekta(pz.pz, "3", pz.dpz, pbf);
    EXPECT_EQ(korektaZakupu(pbf, [](TfrPbfZakKorEdc &f) { wybierzStawke(f, "8%"); }), pbf.toInt());
    ASSERT_EQ(zapiszEdycje(k), 1);
    ASSERT_EQ(zatwierdz(k), 1);
    EXPECT_EQ(stan(pz.prd), QStringLiteral("10.00"));
    EXPECT_EQ(kwoty(k), QStringLiteral("0.00/-7.50"));
}

}   // namespace
