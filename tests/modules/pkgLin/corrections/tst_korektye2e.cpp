// SPDX-License-Identifier: GPL-3.0-or-later
// Receipt-side corrections end to end, as the user makes them: the correction made by the
// correction procedure and opened for editing, its lines edited through the plug-in's logic in the
// real forms (offscreen, confirmed instead of shown), written back and approved through the status
// procedure with its stock posting; stock, batches and amounts read from the test's connection.

#include "KorTestSupport.h"
#include "ufrPbfKorEdc.h"
#include "ufrPbfZakKorEdc.h"
#include "ufrRbfKorEdc.h"
#include "ufrRbfSprKorEdc.h"
#include "RbfTestSupport.h"

#include "uvynTable.h"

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

// The return row's batch rows as the edit made them, in the order of the corrected line's batches:
// "quantity<=most" each.
QString partieWiersza(const QString &pbf)
{
    return tekst(QStringLiteral("SELECT LIST(R, ';') FROM (SELECT CAST(PRT_ILOSC AS NUMERIC(18,2)) || '<=' || "
                                "CAST(PRT_ILOSC_MAX AS NUMERIC(18,2)) AS R FROM PARTIE WHERE FK_PRT_PBF = %1 "
                                "ORDER BY FK_PRT_ZRODLO)")
                     .arg(pbf));
}

// The batch list of a return at MI_PRT: writes the quantities into the row's batch rows (in the
// order of the corrected line's batches) and confirms; counts its openings.
struct ListaZwrotu
{
    ListaZwrotu()
        : zastepca(AppIF->ListWindows, IDX("MI_PRT"), [this](bool, int, int, TAppMapa *p, QWidget *) {
              ++otwarcia;
              const QStringList wiersze =
                  tekst(QStringLiteral("SELECT LIST(ID, ';') FROM (SELECT ID FROM PARTIE WHERE FK_PRT_PBF = %1 "
                                       "ORDER BY FK_PRT_ZRODLO)")
                            .arg(p ? (*p)["_@FK_VALUE"] : QString()))
                      .split(u';');
              for (int i = 0; i < ilosci.size() && i < wiersze.size(); ++i) {
                  TvynRecord r{{"PRT_ILOSC", ilosci.at(i)}};
                  QString pole;
                  if (AppIF->Tables.Val(IDX("MI_PRT"))->UpdatePk(&r, pole, wiersze.at(i), false, false) <= 0)
                      return 0;
              }
              return 1;
          })
    {}
    QStringList ilosci;
    int otwarcia = 0;
    Zastepca<decltype(AppIF->ListWindows), TListWindowOpener> zastepca;
};

class KorektyKoniecKonca : public Linie
{};

// A PZ of 10 at 5.00 net, 23 %, in B1 of 6 and B2 of 4: a return of 3 taken from B2 in the batch
// list approved, a cleared return moving nothing, then the remaining 7 allowed exactly.
TEST_F(KorektyKoniecKonca, ZwrotPrzyjecia)
{
    Przyjecie pz;
    ASSERT_EQ(stan(pz.prd), QStringLiteral("10.00"));
    ListaZwrotu lista;
    QString pbf;
    const QString k1 = korekta(pz.pz, "1", pz.dpz, pbf);
    lista.ilosci = QStringList{"0", "3"};
    EXPECT_EQ(zwrot(k1, pbf, pz.prd, 3), 1);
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
    lista.ilosci = QStringList{"2", "0"};
    EXPECT_EQ(zwrot(k2, pbf2, pz.prd, 2), 1);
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
    lista.ilosci = QStringList{"6", "1"};
    EXPECT_EQ(zwrot(k3, pbf3, pz.prd, 7), 1);
    EXPECT_EQ(lista.otwarcia, 3);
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

// A second price correction starts from the first: 5.00 → 4.50 approved, then the form shows 4.50 as
// "before" and 4.50 → 4.00 corrects by -5.00; the receipt's value and its valuation price follow.
TEST_F(KorektyKoniecKonca, DrugaKorektaCeny)
{
    Przyjecie pz("10", {"10"});
    struct TKrok
    {
        double przed, po;
        const char *kwoty;
    };
    for (const TKrok &krok : {TKrok{5.0, 4.5, "-5.00/-1.15"}, TKrok{4.5, 4.0, "-5.00/-1.15"}}) {
        SCOPED_TRACE(krok.po);
        QString pbf;
        const QString k = korekta(pz.pz, "2", pz.dpz, pbf);
        EXPECT_EQ(tekst(QStringLiteral("SELECT '' || CAST(CENA_WALUTA_PRZED AS NUMERIC(18,2)) FROM V_PBF_ZAK_KOREKTY "
                                       "WHERE ID = %1")
                            .arg(pbf)),
                  QString::number(krok.przed, 'f', 2));
        double przed = 0;
        EXPECT_EQ(korektaZakupu(pbf,
                                [&](TfrPbfZakKorEdc &f) {
                                    przed = liczbaZ(f.meCena_Waluta_Przed);
                                    f.meCena_Zakupu_Jm->setValue(krok.po);
                                }),
                  pbf.toInt());
        EXPECT_DOUBLE_EQ(przed, krok.przed);
        ASSERT_EQ(zapiszEdycje(k), 1);
        ASSERT_EQ(zatwierdz(k), 1);
        EXPECT_EQ(kwoty(k), QLatin1String(krok.kwoty));
    }
    EXPECT_EQ(stan(pz.prd), QStringLiteral("10.00"));
    EXPECT_EQ(tekst(QStringLiteral("SELECT CAST(SUM(RD__WN_WALUTA) AS NUMERIC(18,2)) || '/' || "
                                   "CAST(SUM(RD__WB_WALUTA) AS NUMERIC(18,2)) FROM DOKUMENTY_POZYCJE "
                                   "WHERE ID = %1 OR FK_DPZ_ = %1")
                        .arg(pz.dpz)),
              QStringLiteral("40.00/49.20"));
    EXPECT_EQ(tekst(QStringLiteral("SELECT '' || CAST(F_WRZ_CENA_PRZYCHODU(%1) * 10 AS NUMERIC(18,2)) FROM "
                                   "RDB$DATABASE")
                        .arg(pz.dpz)),
              QStringLiteral("40.00"));
}

// "net/gross" of the receipt line with all its approved corrections.
QString wartoscLinii(const QString &dpz)
{
    return tekst(QStringLiteral("SELECT CAST(SUM(RD__WN_WALUTA) AS NUMERIC(18,2)) || '/' || "
                                "CAST(SUM(RD__WB_WALUTA) AS NUMERIC(18,2)) FROM DOKUMENTY_POZYCJE "
                                "WHERE ID = %1 OR (FK_DPZ_ = %1 AND RD_STATUS = 2)")
                     .arg(dpz));
}

// 10 at 5.00 corrected to 4.50 (-5.00), then 2 returned at 5.00 (-10.00): the approved price
// correction now counts 8 units (-4.00, its header too), the line is worth 8 x 4.50 and the
// valuation's price stays 4.50. The return back to draft gives the price correction its 10 units
// again; while the price correction is booked the return's approval is refused (-114) with nothing
// changed. The form's "Ilość" of a price correction is the quantity it counts: 10, then 8.
TEST_F(KorektyKoniecKonca, KorektaCenyIdzieZaZwrotem)
{
    Przyjecie pz("10", {"10"});
    const auto korektaCeny = [&pz](double cena, QString &dew) {
        QString pbf;
        dew = korekta(pz.pz, "2", pz.dpz, pbf);
        double ilosc = -1;
        EXPECT_EQ(korektaZakupu(pbf,
                                [&](TfrPbfZakKorEdc &f) {
                                    ilosc = liczbaZ(f.meIlosc_Jm);
                                    f.meCena_Zakupu_Jm->setValue(cena);
                                }),
                  pbf.toInt());
        return ilosc;
    };
    QString k1;
    EXPECT_DOUBLE_EQ(korektaCeny(4.5, k1), 10.0);
    ASSERT_EQ(zapiszEdycje(k1), 1);
    ASSERT_EQ(zatwierdz(k1), 1);
    EXPECT_EQ(kwoty(k1), QStringLiteral("-5.00/-1.15"));

    QString pbf2;
    const QString k2 = korekta(pz.pz, "1", pz.dpz, pbf2);
    EXPECT_EQ(zwrot(k2, pbf2, pz.prd, 2), pbf2.toInt());
    ASSERT_EQ(zapiszEdycje(k2), 1);
    const QString naglowek = QStringLiteral("SELECT '' || CAST(RD_WARTOSC AS NUMERIC(18,2)) FROM DOKUMENTY_EWIDENCJA "
                                            "WHERE ID = %1")
                                 .arg(k1);
    const QString cena =
        QStringLiteral("SELECT '' || CAST(F_WRZ_CENA_PRZYCHODU(%1) AS NUMERIC(18,2)) FROM RDB$DATABASE").arg(pz.dpz);
    struct TKrok
    {
        const char *nazwa;
        std::function<int()> krok;
        int wynik;
        const char *stan, *korektaCeny, *naglowek, *linia;
    };
    const TKrok kroki[] = {
        {"zaksięgowana korekta ceny",
         [&] {
             wykonaj(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET ZAKSIEGOWANY = 1 WHERE ID = %1").arg(k1));
             return zatwierdz(k2);
         },
         -114, "10.00", "-5.00/-1.15", "-6.15", "45.00/55.35"},
        {"zwrot zatwierdzony",
         [&] {
             wykonaj(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET ZAKSIEGOWANY = 0 WHERE ID = %1").arg(k1));
             return zatwierdz(k2);
         },
         1, "8.00", "-4.00/-0.92", "-4.92", "36.00/44.28"},
        {"zwrot do bufora",
         [&] {
             return procedura("P_DEW_2TO1", {{"PI_DEW_ID", k2}});
         },
         1, "10.00", "-5.00/-1.15", "-6.15", "45.00/55.35"},
        {"zwrot znów zatwierdzony", [&] { return zatwierdz(k2); }, 1, "8.00", "-4.00/-0.92", "-4.92", "36.00/44.28"},
    };
    for (const TKrok &k : kroki) {
        SCOPED_TRACE(k.nazwa);
        EXPECT_EQ(k.krok(), k.wynik);
        EXPECT_EQ(stan(pz.prd), QLatin1String(k.stan));
        EXPECT_EQ(kwoty(k1), QLatin1String(k.korektaCeny));
        EXPECT_EQ(tekst(naglowek), QLatin1String(k.naglowek));
        EXPECT_EQ(wartoscLinii(pz.dpz), QLatin1String(k.linia));
        EXPECT_EQ(tekst(cena), QStringLiteral("4.50"));
    }
    EXPECT_EQ(kwoty(k2), QStringLiteral("-10.00/-2.30"));

    // The next price correction counts the 8 units left.
    QString k3;
    EXPECT_DOUBLE_EQ(korektaCeny(4.0, k3), 8.0);
    ASSERT_EQ(zapiszEdycje(k3), 1);
    ASSERT_EQ(zatwierdz(k3), 1);
    EXPECT_EQ(kwoty(k3), QStringLiteral("-4.00/-0.92"));
    EXPECT_EQ(wartoscLinii(pz.dpz), QStringLiteral("32.00/39.36"));
    EXPECT_EQ(tekst(cena), QStringLiteral("4.00"));
}

// The return's edit gives its row one batch row per batch of the corrected line (B1 6, B2 4, each
// at most what is left of it), so the batch list opens; 3 from B1 there, not from the latest B2: the
// posting takes it from B1 and gives the return line no batch of its own; back to draft, the return
// line keeps B1's reservation, which its edit shows again, and approved again it takes B1 once more.
TEST_F(KorektyKoniecKonca, ZwrotZPartiiWiersza)
{
    Przyjecie pz;
    QString pbf;
    const QString k = korekta(pz.pz, "1", pz.dpz, pbf);
    EXPECT_EQ(partieWiersza(pbf), QStringLiteral("0.00<=6.00;0.00<=4.00"));
    EXPECT_EQ(tekst(QStringLiteral("SELECT LIST(FK_PRT_ZRODLO, ';') FROM (SELECT FK_PRT_ZRODLO FROM PARTIE WHERE "
                                   "FK_PRT_PBF = %1 ORDER BY FK_PRT_ZRODLO)")
                        .arg(pbf)),
              pz.partie.front() + u';' + pz.partie.back());
    ListaZwrotu lista;
    lista.ilosci = QStringList{"3", "0"};
    EXPECT_EQ(zwrot(k, pbf, pz.prd, 3), 1);
    EXPECT_EQ(lista.otwarcia, 1);
    ASSERT_EQ(zapiszEdycje(k), 1);
    const QString wlasne = QStringLiteral("SELECT '' || COUNT(*) FROM PARTIE P JOIN DOKUMENTY_POZYCJE D ON D.ID = "
                                          "P.FK_PRT_DPZ WHERE D.FK_DEW = %1")
                               .arg(k);
    const QString rezerwacje = QStringLiteral("SELECT LIST(FK_RZW_PRT || ':' || CAST(RZW_ILOSC AS NUMERIC(18,2))) "
                                              "FROM REZERWACJE Z JOIN DOKUMENTY_POZYCJE D ON D.ID = Z.FK_RZW_DPZ "
                                              "WHERE D.FK_DEW = %1")
                                   .arg(k);
    EXPECT_EQ(tekst(rezerwacje), pz.partie.front() + QStringLiteral(":3.00"));
    struct TKrok
    {
        const char *nazwa;
        std::function<int()> krok;
        const char *stan, *pozostalo;
        QString rezerwacje;
    };
    const TKrok kroki[] = {
        {"zatwierdzony", [&] { return zatwierdz(k); }, "7.00", "3.00;4.00", QString()},
        {"do bufora",
         [&] {
             return procedura("P_DEW_2TO1", {{"PI_DEW_ID", k}});
         },
         "10.00", "6.00;4.00", pz.partie.front() + QStringLiteral(":3.00")},
        {"znów zatwierdzony", [&] { return zatwierdz(k); }, "7.00", "3.00;4.00", QString()},
    };
    for (const TKrok &krok : kroki) {
        SCOPED_TRACE(krok.nazwa);
        EXPECT_EQ(krok.krok(), 1);
        EXPECT_EQ(stan(pz.prd), QLatin1String(krok.stan));
        EXPECT_EQ(pozostalo(pz), QLatin1String(krok.pozostalo));
        EXPECT_EQ(tekst(wlasne), QStringLiteral("0"));
        EXPECT_EQ(tekst(rezerwacje), krok.rezerwacje);
    }

    // Back in draft and edited again, the row's batch rows show what the return takes from each; an
    // abandoned edit leaves the reservation as it was and no batch row behind.
    ASSERT_EQ(procedura("P_DEW_2TO1", {{"PI_DEW_ID", k}}), 1);
    ASSERT_EQ(procedura("P_DEW_EDYTUJ", {{"PI_DEW_ID", k}}), 1);
    const QString wiersz =
        tekst(QStringLiteral("SELECT ID FROM PRZYCHODY_BUFOR WHERE FK_DEW = %1 AND FK_DPZ_ = %2").arg(k, pz.dpz));
    EXPECT_EQ(partieWiersza(wiersz), QStringLiteral("3.00<=6.00;0.00<=4.00"));
    ASSERT_EQ(procedura("P_DEW_EDYCJA_ZAKONCZ", {{"PI_DEW_ID", k}, {"PI_ZATWIERDZENIE", "0"}}), 1);
    EXPECT_EQ(tekst(QStringLiteral("SELECT '' || COUNT(*) FROM PARTIE WHERE FK_PRT_PBF = %1").arg(wiersz)),
              QStringLiteral("0"));
    EXPECT_EQ(tekst(rezerwacje), pz.partie.front() + QStringLiteral(":3.00"));
}

// A batch the corrected line has nothing left of is not offered: after a WZ of 6 drew B1, the
// return's row has B2's row alone, so no batch list opens and that row takes the quantity.
TEST_F(KorektyKoniecKonca, ZwrotBezWydanejPartii)
{
    Przyjecie pz;
    const QString wz = szkic("WZ");
    wykonaj(QStringLiteral("INSERT INTO DOKUMENTY_POZYCJE (ID, FK_DEW, FK_PRD, FK_SVT, PRD_KOD, ILOSC, ILOSC_JM, "
                           "CENA_WALUTA) VALUES (NEXT VALUE FOR G_DPZ_ID, %1, %2, 1, 'K', 6, 6, 10)")
                .arg(wz, pz.prd));
    ASSERT_EQ(zatwierdz(wz), 1);
    ASSERT_EQ(pozostalo(pz), QStringLiteral("0.00;4.00"));
    QString pbf;
    const QString k = korekta(pz.pz, "1", pz.dpz, pbf);
    EXPECT_EQ(partieWiersza(pbf), QStringLiteral("0.00<=4.00"));
    ListaZwrotu lista;
    EXPECT_EQ(zwrot(k, pbf, pz.prd, 2), pbf.toInt());
    EXPECT_EQ(lista.otwarcia, 0);
    EXPECT_EQ(partieWiersza(pbf), QStringLiteral("2.00<=4.00"));
    ASSERT_EQ(zapiszEdycje(k), 1);
    ASSERT_EQ(zatwierdz(k), 1);
    EXPECT_EQ(stan(pz.prd), QStringLiteral("2.00"));
    EXPECT_EQ(pozostalo(pz), QStringLiteral("0.00;2.00"));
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

// ---- issue side ----

// A stock-kept product with 10 received and a WZ of 5 at 10.00 net, 23 %, both approved; issues may
// be corrected in every way.
struct WydanieZeStanem
{
    WydanieZeStanem()
    {
        prd = nastepny("G_PRD_ID");
        wykonaj(QStringLiteral("INSERT INTO PRODUKTY (ID, KOD, NAZWA, KONTROLUJ_STAN) VALUES (%1, 'S%1', 'Stan %1', 1)")
                    .arg(prd));
        const QString pz = szkic("PZ");
        wykonaj(
            QStringLiteral("INSERT INTO DOKUMENTY_POZYCJE (ID, FK_DEW, FK_PRD, FK_SVT, PRD_KOD, ILOSC, ILOSC_JM, "
                           "CENA_WALUTA, CENA_ZAKUPU) VALUES (NEXT VALUE FOR G_DPZ_ID, %1, %2, 1, 'S', 10, 10, 4, 4)")
                .arg(pz, prd));
        EXPECT_EQ(zatwierdz(pz), 1);
        wz = szkic("WZ");
        dpz = nastepny("G_DPZ_ID");
        wykonaj(QStringLiteral("INSERT INTO DOKUMENTY_POZYCJE (ID, FK_DEW, FK_PRD, FK_SVT, PRD_KOD, ILOSC, ILOSC_JM, "
                               "CENA_WALUTA) VALUES (%1, %2, %3, 1, 'S', 5, 5, 10)")
                    .arg(dpz, wz, prd));
        EXPECT_EQ(zatwierdz(wz), 1);
        wykonaj(QStringLiteral("UPDATE DOKUMENTY SET KOREKTA_ILOSCI_PLUS = 1, KOREKTA_WARTOSCI = 1, KOREKTA_VAT = 1 "
                               "WHERE KOD = 'WZ'"));
    }
    // The correction of the kind opened for editing; `rbf` its buffer row.
    QString korekta(const char *rodzaj, QString &rbf) const
    {
        const int k =
            procedura("P_DEW_KOREKTA", {{"PI_DEW_ID", wz}, {"PI_RODZAJ_KOREKTY", rodzaj}, {"PI_UZT_ID", "1"}});
        EXPECT_GT(k, 0) << rodzaj;
        const QString dew = QString::number(k);
        EXPECT_EQ(procedura("P_DEW_EDYTUJ", {{"PI_DEW_ID", dew}}), 1);
        rbf = tekst(QStringLiteral("SELECT ID FROM ROZCHODY_BUFOR WHERE FK_DEW = %1 AND FK_DPZ_ = %2").arg(dew, dpz));
        return dew;
    }
    QString prd, wz, dpz;
};

// The quantity correction through its logic and the real form; its result.
int korektaIlosci(const char *rodzaj, const QString &rbf, double ilosc)
{
    const bool dalsze = std::string(rodzaj) == "4";
    FormaZatwierdzana<TfrRbfKorEdc> forma(IDX("MI_RBFKOR"), [ilosc, dalsze](TfrRbfKorEdc &f) {
        (dalsze ? f.edIloscPoKorekcie : f.meIlosc)->setValue(dalsze ? liczbaZ(f.edIloscPrzed) + ilosc : ilosc);
    });
    TAppMapa params{{"PI_RODZAJ_KOREKTY", rodzaj}};
    TAppMapa wartosci;
    return AppIF->Logs.Val(IDX("MI_RBFKOR"))->Edytuj(rbf.toInt(), &params, &wartosci, nullptr);
}

// A return's one reservation follows its quantity through the reservation procedure, within what
// the corrected line drew from that batch and with no check of free stock (the goods come back): the
// WZ of 5 drew 3 from A and 2 from B; the return row reserves A. A return of 5 would hold 5 of A and
// is refused with nothing changed; one of 3 holds all 3 of A although A has nothing left.
TEST_F(KorektyKoniecKonca, RezerwacjaZwrotuWGranicachPartii)
{
    const QString prd = nastepny("G_PRD_ID");
    wykonaj(QStringLiteral("INSERT INTO PRODUKTY (ID, KOD, NAZWA, KONTROLUJ_STAN) VALUES (%1, 'R%1', 'Rez %1', 1)")
                .arg(prd));
    std::vector<QString> partie;
    for (const char *ilosc : {"3", "7"}) {
        const QString pz = szkic("PZ");
        wykonaj(
            QStringLiteral("INSERT INTO DOKUMENTY_POZYCJE (ID, FK_DEW, FK_PRD, FK_SVT, PRD_KOD, ILOSC, ILOSC_JM, "
                           "CENA_WALUTA, CENA_ZAKUPU) VALUES (NEXT VALUE FOR G_DPZ_ID, %1, %2, 1, 'R', %3, %3, 4, 4)")
                .arg(pz, prd, QLatin1String(ilosc)));
        ASSERT_EQ(zatwierdz(pz), 1);
        partie.push_back(tekst(QStringLiteral("SELECT P.ID FROM PARTIE P JOIN DOKUMENTY_POZYCJE D ON D.ID = "
                                              "P.FK_PRT_DPZ WHERE D.FK_DEW = %1")
                                   .arg(pz)));
    }
    const QString wz = szkic("WZ");
    const QString dpz = nastepny("G_DPZ_ID");
    wykonaj(QStringLiteral("INSERT INTO DOKUMENTY_POZYCJE (ID, FK_DEW, FK_PRD, FK_SVT, PRD_KOD, ILOSC, ILOSC_JM, "
                           "CENA_WALUTA) VALUES (%1, %2, %3, 1, 'R', 5, 5, 10)")
                .arg(dpz, wz, prd));
    ASSERT_EQ(zatwierdz(wz), 1);
    ASSERT_EQ(tekst(QStringLiteral("SELECT '' || CAST(ABS(SUM(ILOSC)) AS NUMERIC(18,2)) FROM PARTIE_DPZ WHERE "
                                   "FK_DPZ = %1 AND FK_PRT = %2")
                        .arg(dpz, partie.front())),
              QStringLiteral("3.00"));
    const int k = procedura("P_DEW_KOREKTA", {{"PI_DEW_ID", wz}, {"PI_RODZAJ_KOREKTY", "1"}, {"PI_UZT_ID", "1"}});
    ASSERT_GT(k, 0);
    const QString korekta = QString::number(k);
    // The correction reserves (its row's RD_REZERWACJA follows the header).
    wykonaj(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET RD_DKM_REZERWUJACY = 1 WHERE ID = %1").arg(korekta));
    ASSERT_EQ(procedura("P_DEW_EDYTUJ", {{"PI_DEW_ID", korekta}}), 1);
    const QString rbf =
        tekst(QStringLiteral("SELECT ID FROM ROZCHODY_BUFOR WHERE FK_DEW = %1 AND FK_DPZ_ = %2").arg(korekta, dpz));
    wykonaj(QStringLiteral("UPDATE ROZCHODY_BUFOR SET CENA_WALUTA = CENA_WALUTA WHERE ID = %1").arg(rbf));
    wykonaj(QStringLiteral("INSERT INTO REZERWACJE (ID, FK_RZW_RBF, FK_RZW_PRT, RZW_ILOSC) VALUES "
                           "(NEXT VALUE FOR G_RZW_ID, %1, %2, 1)")
                .arg(rbf, partie.front()));
    const QString rezerwacja = QStringLiteral("SELECT CAST(RZW_ILOSC AS NUMERIC(18,2)) || '<=' || "
                                              "CAST(KOREKTA_ILOSC_MAX AS NUMERIC(18,2)) FROM REZERWACJE "
                                              "WHERE FK_RZW_RBF = %1")
                                   .arg(rbf);
    ASSERT_EQ(tekst(rezerwacja), QStringLiteral("1.00<=3.00"));
    LogRezerwacji rzw;
    LogProduktuWydan produkt;
    produkt.stan = "5";
    // The refusal is the procedure's code, whose message the program's table gives.
    struct TPrzypadek
    {
        double ilosc;
        int wynik;
        const char *rezerwacja, *wiersz;
    };
    const TPrzypadek przypadki[] = {
        {5, -1351, "1.00<=3.00", "0.00"},
        {3, 1, "3.00<=3.00", "3.00"},
    };
    for (const TPrzypadek &p : przypadki) {
        SCOPED_TRACE(p.ilosc);
        EXPECT_EQ(korektaIlosci("1", rbf, p.ilosc), p.wynik);
        EXPECT_EQ(tekst(rezerwacja), QLatin1String(p.rezerwacja));
        EXPECT_EQ(
            tekst(
                QStringLiteral("SELECT '' || CAST(ILOSC AS NUMERIC(18,2)) FROM ROZCHODY_BUFOR WHERE ID = %1").arg(rbf)),
            QLatin1String(p.wiersz));
    }
}

// A return of 2 approved: stock back by 2, net -20.00 and VAT -4.60, 3 left to return; a further
// issue of 3 within the free stock: stock down by 3, net +30.00; above it refused.
TEST_F(KorektyKoniecKonca, KorektyIlosciWydania)
{
    const WydanieZeStanem w;
    LogRezerwacji rzw;
    LogProduktuWydan produkt;
    ASSERT_EQ(stan(w.prd), QStringLiteral("5.00"));
    produkt.stan = stan(w.prd);
    QString rbf;
    const QString k1 = w.korekta("1", rbf);
    EXPECT_EQ(korektaIlosci("1", rbf, 2), rbf.toInt()) << komunikaty.lastText().toStdString();
    ASSERT_EQ(zapiszEdycje(k1), 1);
    ASSERT_EQ(zatwierdz(k1), 1);
    EXPECT_EQ(stan(w.prd), QStringLiteral("7.00"));
    EXPECT_EQ(kwoty(k1), QStringLiteral("-20.00/-4.60"));
    // Further issues against the free stock the product logic reports.
    QString rbf4;
    const QString k4 = w.korekta("4", rbf4);
    // What a later correction may still return.
    EXPECT_EQ(
        tekst(QStringLiteral("SELECT '' || CAST(ILOSC_DOSTEPNA AS NUMERIC(18,2)) FROM V_RBF_KOREKTY WHERE ID = %1")
                  .arg(rbf4)),
        QStringLiteral("3.00"));
    produkt.stan = "2";
    komunikaty.clear();
    EXPECT_EQ(korektaIlosci("4", rbf4, 3), 0);
    EXPECT_EQ(komunikaty.texts(),
              QStringList{QStringLiteral("Wprowadzona ilość przekracza dyspozycyjny stan magazynowy.")});
    produkt.stan = "5";
    EXPECT_EQ(korektaIlosci("4", rbf4, 3), rbf4.toInt()) << komunikaty.lastText().toStdString();
    ASSERT_EQ(zapiszEdycje(k4), 1);
    ASSERT_EQ(zatwierdz(k4), 1);
    EXPECT_EQ(stan(w.prd), QStringLiteral("4.00"));
    EXPECT_EQ(
        tekst(QStringLiteral(
                  "SELECT '' || CAST(SUM(RD__WN_WALUTA) AS NUMERIC(18,2)) FROM DOKUMENTY_POZYCJE WHERE FK_DEW = %1")
                  .arg(k4)),
        QStringLiteral("30.00"));
}

// A further issue of 3 on a line of 5: the row shows 5 before and 8 after, in the view and when the
// form opens it again; confirmed unchanged it keeps its 3.
TEST_F(KorektyKoniecKonca, DalszeWydaniePokazujeIloscPoKorekcie)
{
    const WydanieZeStanem w;
    LogRezerwacji rzw;
    LogProduktuWydan produkt;
    produkt.stan = "5";
    QString rbf;
    const QString k = w.korekta("4", rbf);
    ASSERT_EQ(korektaIlosci("4", rbf, 3), rbf.toInt()) << komunikaty.lastText().toStdString();
    EXPECT_EQ(tekst(QStringLiteral("SELECT CAST(ILOSC_PRZED_KOREKTA AS NUMERIC(18,2)) || '/' || "
                                   "CAST(ILOSC_PO_KOREKCIE AS NUMERIC(18,2)) FROM V_RBF_KOREKTY WHERE ID = %1")
                        .arg(rbf)),
              QStringLiteral("5.00/8.00"));
    double po = 0;
    FormaZatwierdzana<TfrRbfKorEdc> forma(IDX("MI_RBFKOR"),
                                          [&po](TfrRbfKorEdc &f) { po = liczbaZ(f.edIloscPoKorekcie); });
    TAppMapa params{{"PI_RODZAJ_KOREKTY", "4"}};
    TAppMapa wartosci;
    EXPECT_EQ(AppIF->Logs.Val(IDX("MI_RBFKOR"))->Edytuj(rbf.toInt(), &params, &wartosci, nullptr), rbf.toInt())
        << komunikaty.lastText().toStdString();
    EXPECT_DOUBLE_EQ(po, 8.0);
    EXPECT_EQ(
        tekst(QStringLiteral("SELECT '' || CAST(ILOSC AS NUMERIC(18,2)) FROM ROZCHODY_BUFOR WHERE ID = %1").arg(rbf)),
        QStringLiteral("3.00"));
    EXPECT_EQ(procedura("P_DEW_EDYCJA_ZAKONCZ", {{"PI_DEW_ID", k}, {"PI_ZATWIERDZENIE", "0"}}), 1);
}

// The built-in advance invoice takes a price correction (the one its list offers): a draft correction
// with the invoice's line, linked by kind 6; it allows no other kind.
TEST_F(KorektyKoniecKonca, FakturaZaliczkowaMaKorekteWartosci)
{
    const QString fza = szkic("FZA");
    wykonaj(QStringLiteral("INSERT INTO DOKUMENTY_POZYCJE (ID, FK_DEW, FK_PRD, FK_SVT, PRD_KOD, ILOSC, ILOSC_JM, "
                           "CENA_WALUTA) VALUES (NEXT VALUE FOR G_DPZ_ID, %1, %2, 1, 'Z', 1, 1, 100)")
                .arg(fza, produkt()));
    ASSERT_EQ(zatwierdz(fza), 1);
    EXPECT_EQ(tekst(QStringLiteral("SELECT KOREKTA_ILOSCI || KOREKTA_WARTOSCI || KOREKTA_VAT || KOREKTA_ILOSCI_PLUS "
                                   "FROM DOKUMENTY WHERE KOD = 'FZA'")),
              QStringLiteral("0100"));
    EXPECT_EQ(procedura("P_DEW_KOREKTA", {{"PI_DEW_ID", fza}, {"PI_RODZAJ_KOREKTY", "3"}, {"PI_UZT_ID", "1"}}), -511);
    const int k = procedura("P_DEW_KOREKTA", {{"PI_DEW_ID", fza}, {"PI_RODZAJ_KOREKTY", "2"}, {"PI_UZT_ID", "1"}});
    ASSERT_GT(k, 0);
    EXPECT_EQ(tekst(QStringLiteral("SELECT K.KOD || '/' || (SELECT COUNT(*) FROM DOKUMENTY_POZYCJE WHERE FK_DEW = %1 "
                                   "AND KOREKTA = 2) || '/' || (SELECT RODZAJ_POWIAZANIA FROM DOKUMENTY_POWIAZANIA "
                                   "WHERE FK_DEW = %2 AND FK_DEW_POWIAZANY = %1) FROM DOKUMENTY_EWIDENCJA E JOIN "
                                   "DOKUMENTY K ON K.ID = E.FK_DKM WHERE E.ID = %1")
                        .arg(k)
                        .arg(fza)),
              QStringLiteral("KFA/1/6"));
}

// Sales corrections of the WZ through their logic and the real form: the price 10.00 → 9.00 (stock
// unchanged, net -5.00, VAT -1.15), then the rate 23 % → 8 % from that price (net 45.00 unchanged,
// VAT 10.35 → 3.60: -6.75).
TEST_F(KorektyKoniecKonca, KorektySprzedazyWydania)
{
    LogStawek stawki{QString()};
    const WydanieZeStanem w;
    struct TPrzypadek
    {
        const char *rodzaj;
        std::function<void(TfrRbfSprKorEdc &)> ustaw;
        const char *kwoty;
    };
    const TPrzypadek przypadki[] = {
        {"2", [](TfrRbfSprKorEdc &f) { f.meCena_Waluta->setValue(9.0); }, "-5.00/-1.15"},
        {"3", [](TfrRbfSprKorEdc &f) { wybierzStawke(f, "8%"); }, "0.00/-6.75"},
    };
    for (const TPrzypadek &p : przypadki) {
        SCOPED_TRACE(p.rodzaj);
        QString rbf;
        const QString k = w.korekta(p.rodzaj, rbf);
        FormaZatwierdzana<TfrRbfSprKorEdc> forma(IDX("MI_RBFSPRKOR"), p.ustaw);
        TAppMapa params;
        TAppMapa wartosci;
        EXPECT_EQ(AppIF->Logs.Val(IDX("MI_RBFSPRKOR"))->Edytuj(rbf.toInt(), &params, &wartosci, nullptr), rbf.toInt())
            << komunikaty.lastText().toStdString();
        ASSERT_EQ(zapiszEdycje(k), 1);
        ASSERT_EQ(zatwierdz(k), 1);
        EXPECT_EQ(stan(w.prd), QStringLiteral("5.00"));
        EXPECT_EQ(kwoty(k), QLatin1String(p.kwoty));
    }
}

}   // namespace
