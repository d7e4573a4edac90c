// SPDX-License-Identifier: GPL-3.0-or-later
// The logic of receipt-side corrections: a return edited with its batches in one transaction,
// deleting a return line, the purchase correction's form and the keys of both. The return form
// and the batch list are stand-ins at their numbers; the correction lines are the program's own.

#include "KorTestSupport.h"
#include "uvynTable.h"

#include <functional>

using namespace lin_test;

namespace {

const QString kZwrotPonadPozostala =
    QStringLiteral("Ilość zwracana nie może być większa niż ilość pozostała do zwrotu.");
const QString kZwrotPonadWydana = QStringLiteral("Nie można zwrócić ilości większej niż ilość wydana.");

// The return form at MI_PBFKOR: saves the quantity through the logic of the number it is given
// (validated, as the form's confirmation does) and hands the total back; "" cancels.
struct FormaZwrotu
{
    explicit FormaZwrotu(QString ilosc)
        : zastepca(AppIF->Edits, IDX("MI_PBFKOR"),
                   [this, ilosc](int indeks, bool edycja, const QString &id, TAppMapa *params, TAppMapa *w, QWidget *) {
                       ++otwarcia;
                       logika = indeks;
                       wEdycji = edycja;
                       wartosci = w ? *w : TAppMapa();
                       if (ilosc.isEmpty())
                           return 0;
                       TAppMapa zapis{{"ILOSC", ilosc}, {"ILOSC_JM", ilosc}};
                       QString pole;
                       const int r = AppIF->Logs.Val(indeks)->Zapisz(true, id, pole, &zapis, true, true);
                       (*params)["__ILOSC_CALKOWITA"] = ilosc;
                       return r;
                   })
    {}
    int otwarcia = 0;
    int logika = 0;
    bool wEdycji = false;
    TAppMapa wartosci;
    Zastepca<decltype(AppIF->Edits), TEditFormOpener> zastepca;
};

// The batch list at MI_PRT: notes its parameters, runs the step (inside the caller's transaction)
// and answers its result.
struct ListaPartiiZwrotu
{
    explicit ListaPartiiZwrotu(std::function<int(const TAppMapa &)> krok)
        : zastepca(AppIF->ListWindows, IDX("MI_PRT"), [this, krok](bool, int, int, TAppMapa *p, QWidget *) {
              ++otwarcia;
              ostatnie = p ? *p : TAppMapa();
              return krok(ostatnie);
          })
    {}
    int otwarcia = 0;
    TAppMapa ostatnie;
    Zastepca<decltype(AppIF->ListWindows), TListWindowOpener> zastepca;
};

// The batch rows the return's edit made for the row, taken away: a case names its own.
void bezPartiiEdycji(const QString &pbf)
{
    wykonaj(QStringLiteral("DELETE FROM PARTIE WHERE FK_PRT_PBF = %1").arg(pbf));
}

// A batch on the return line: returned quantity, and the most it may take back.
QString partiaZwrotu(const QString &pbf, const QString &prd, const char *ilosc, const char *max)
{
    return partia(pbf, prd, QLatin1String(ilosc), QLatin1String(max));
}

// The batch's returned quantity written through the batch table record (the caller's transaction).
void ustawPartie(const QString &prt, const char *ilosc)
{
    TvynRecord r{{"PRT_ILOSC", QLatin1String(ilosc)}};
    QString pole;
    EXPECT_GT(AppIF->Tables.Val(IDX("MI_PRT"))->UpdatePk(&r, pole, prt, false, false), 0);
}

QString partieZwrotu(const QString &pbf)
{
    return tekst(QStringLiteral("SELECT LIST(R, ';') FROM (SELECT CAST(PRT_ILOSC AS NUMERIC(18,2)) || '<=' || "
                                "CAST(PRT_ILOSC_MAX AS NUMERIC(18,2)) AS R FROM PARTIE WHERE FK_PRT_PBF = %1 "
                                "ORDER BY ID)")
                     .arg(pbf));
}

QString wydana(const QString &pbf)
{
    return tekst(
        QStringLiteral("SELECT '' || CAST(ILOSC_WYDANA AS NUMERIC(18,2)) FROM V_PBF_KOREKTY WHERE ID = %1").arg(pbf));
}

// The invariants of a return line: its quantity is its batches' sum (when it has batches), no batch
// above its maximum, nothing above what is left to return.
void dokladny(const QString &pbf)
{
    const QString partie = tekst(QStringLiteral("SELECT COUNT(*) FROM PARTIE WHERE FK_PRT_PBF = %1").arg(pbf));
    if (partie != QLatin1String("0")) {
        EXPECT_EQ(tekst(QStringLiteral("SELECT IIF(B.ILOSC = (SELECT SUM(PRT_ILOSC) FROM PARTIE WHERE FK_PRT_PBF = "
                                       "B.ID), 'tak', 'nie') FROM PRZYCHODY_BUFOR B WHERE B.ID = %1")
                            .arg(pbf)),
                  QStringLiteral("tak"));
    }
    EXPECT_EQ(
        tekst(
            QStringLiteral("SELECT COUNT(*) FROM PARTIE WHERE FK_PRT_PBF = %1 AND PRT_ILOSC > PRT_ILOSC_MAX").arg(pbf)),
        QStringLiteral("0"));
    EXPECT_EQ(tekst(QStringLiteral("SELECT IIF(ILOSC <= ILOSC_WYDANA, 'tak', 'nie') FROM V_PBF_KOREKTY WHERE ID = %1")
                        .arg(pbf)),
              QStringLiteral("tak"));
}

class Zwroty : public Linie
{};

TEST_F(Zwroty, ZwrotJestDokladny)
{
    struct TPrzypadek
    {
        const char *nazwa;
        std::vector<std::pair<const char *, const char *>> partie;   // on the return line: quantity, maximum
        const char *zwrot;                                           // "" the form cancelled
        // the batch list's step: the quantities it writes (in key order), then its answer; none: no list
        std::vector<const char *> lista;
        int odpowiedzListy;
        int wynik;   // 1 without a batch list: the line's key (the form's result); with one, its answer
        const char *ilosc;
        const char *partiePo;
        QStringList komunikaty;
    };
    const TPrzypadek przypadki[] = {
        {"bez partii", {}, "3", {}, 0, 1, "3.00/3.00", "", {}},
        {"jedna partia", {{"0", "4"}}, "3", {}, 0, 1, "3.00/3.00", "3.00<=4.00", {}},
        {"jedna partia ponad wydaną", {{"0", "2"}}, "3", {}, 0, 0, "0.00/0.00", "0.00<=2.00", {kZwrotPonadWydana}},
        {"dwie partie", {{"0", "6"}, {"0", "4"}}, "3", {"0", "3"}, 1, 1, "3.00/3.00", "0.00<=6.00;3.00<=4.00", {}},
        {"dwie partie, lista anulowana",
         {{"0", "6"}, {"0", "4"}},
         "3",
         {"1", "2"},
         0,
         0,
         "0.00/0.00",
         "0.00<=6.00;0.00<=4.00",
         {}},
        {"ponad pozostałą", {}, "11", {}, 0, LogPbf::iZWROT_ZA_DUZY, "0.00/0.00", "", {kZwrotPonadPozostala}},
        {"równa pozostałej", {}, "10", {}, 0, 1, "10.00/10.00", "", {}},
        {"formularz anulowany", {{"0", "6"}, {"0", "4"}}, "", {}, 0, 0, "0.00/0.00", "0.00<=6.00;0.00<=4.00", {}},
    };
    for (const TPrzypadek &p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        komunikaty.clear();
        Przyjecie pz;
        QString pbf;
        const QString k = korekta(pz.pz, "1", pz.dpz, pbf);
        ASSERT_EQ(wydana(pbf), QStringLiteral("10.00"));
        bezPartiiEdycji(pbf);
        std::vector<QString> partie;
        for (const auto &[ilosc, max] : p.partie)
            partie.push_back(partiaZwrotu(pbf, pz.prd, ilosc, max));
        FormaZwrotu forma(QString::fromUtf8(p.zwrot));
        ListaPartiiZwrotu lista([&](const TAppMapa &) {
            for (std::size_t i = 0; i < p.lista.size() && i < partie.size(); ++i)
                ustawPartie(partie[i], p.lista[i]);
            return p.odpowiedzListy;
        });
        TAppMapa params;
        TAppMapa wartosci{{"FK_DEW", k}, {"FK_PRD", pz.prd}};
        const int wynik = zwroty().Edytuj(pbf.toInt(), &params, &wartosci, nullptr);
        EXPECT_EQ(wynik, p.wynik == 1 && p.lista.empty() ? pbf.toInt() : p.wynik);
        EXPECT_EQ(forma.otwarcia, 1);
        EXPECT_EQ(forma.logika, IDX("MI_PBF"));
        EXPECT_TRUE(forma.wEdycji);
        EXPECT_EQ(forma.wartosci, wartosci);
        EXPECT_EQ(lista.otwarcia, p.lista.empty() ? 0 : 1);
        if (!p.lista.empty()) {
            EXPECT_EQ(lista.ostatnie["_@FK_VALUE"], pbf);
            EXPECT_EQ(lista.ostatnie["__ILOSC_CALKOWITA"], QString::fromUtf8(p.zwrot));
            EXPECT_EQ(lista.ostatnie["KOREKTA_WYDANIA"], QStringLiteral("1"));
        }
        EXPECT_EQ(iloscWiersza(pbf), QLatin1String(p.ilosc));
        EXPECT_EQ(partieZwrotu(pbf), QLatin1String(p.partiePo));
        EXPECT_EQ(komunikaty.texts(), p.komunikaty);
        dokladny(pbf);
    }
}

// Deleting clears the line and every batch of it; the row stays. A line without batches only gets
// its quantities cleared; the save's refusal comes back unchanged.
TEST_F(Zwroty, UsuniecieCzysciLinieIJejPartie)
{
    Przyjecie pz;
    QString pbf;
    const QString k = korekta(pz.pz, "1", pz.dpz, pbf);
    bezPartiiEdycji(pbf);
    wykonaj(QStringLiteral("UPDATE PRZYCHODY_BUFOR SET ILOSC = 3, ILOSC_JM = 3 WHERE ID = %1").arg(pbf));
    partiaZwrotu(pbf, pz.prd, "1", "6");
    partiaZwrotu(pbf, pz.prd, "2", "4");
    const QString inna = linia(k, pz.prd, "5");
    partia(inna, pz.prd, "5");
    EXPECT_EQ(zwroty().Usun(pbf, nullptr), pbf.toInt());
    EXPECT_EQ(iloscWiersza(pbf), QStringLiteral("0.00/0.00"));
    EXPECT_EQ(partieZwrotu(pbf), QStringLiteral("0.00<=6.00;0.00<=4.00"));
    EXPECT_EQ(
        tekst(QStringLiteral("SELECT CAST(SUM(PRT_ILOSC) AS INTEGER) FROM PARTIE WHERE FK_PRT_PBF = %1").arg(inna)),
        QStringLiteral("5"));

    Przyjecie bez("4", {"4"});
    QString pbf2;
    korekta(bez.pz, "1", bez.dpz, pbf2);
    bezPartiiEdycji(pbf2);
    wykonaj(QStringLiteral("UPDATE PRZYCHODY_BUFOR SET ILOSC = 2, ILOSC_JM = 2 WHERE ID = %1").arg(pbf2));
    EXPECT_EQ(zwroty().Usun(pbf2, nullptr), pbf2.toInt());
    EXPECT_EQ(iloscWiersza(pbf2), QStringLiteral("0.00/0.00"));
    EXPECT_EQ(zwroty().ZerujPartie(pbf2), 0);
    komunikaty.expect(TLog::BrakUprawnien);
    EXPECT_LE(zwroty().Usun(QStringLiteral("999999"), nullptr), 0);
}

// The purchase correction opens the form of MI_PBFZAKKOR for the line, saving through MI_PBF; its
// result comes back. Both logics take keys from the receipt lines' generator.
TEST_F(Zwroty, KorektaZakupuIKlucze)
{
    // A line of its own: the right to edit is read from the line's document.
    const QString dew = dokument(1);
    const QString pbfId = linia(dew, produkt(), "1");
    TAppMapa widziane;
    int indeks = 0;
    bool edycja = false;
    QString klucz;
    Zastepca<decltype(AppIF->Edits), TEditFormOpener> forma(
        AppIF->Edits, IDX("MI_PBFZAKKOR"),
        [&](int i, bool e, const QString &id, TAppMapa *params, TAppMapa *w, QWidget *) {
            indeks = i;
            edycja = e;
            klucz = id;
            widziane = *w;
            (*params)["widziane"] = "1";
            return 7;
        });
    TLog *zakupy = AppIF->Logs.Val(IDX("MI_PBFZAKKOR"));
    ASSERT_NE(dynamic_cast<LogPbfZakKor *>(zakupy), nullptr);
    TAppMapa params;
    TAppMapa wartosci{{"FK_DEW", dew}};
    EXPECT_EQ(zakupy->Edytuj(pbfId.toInt(), &params, &wartosci, nullptr), 7);
    EXPECT_EQ(indeks, IDX("MI_PBF"));
    EXPECT_TRUE(edycja);
    EXPECT_EQ(klucz, pbfId);
    EXPECT_EQ(widziane, wartosci);
    EXPECT_EQ(params["widziane"], QStringLiteral("1"));

    for (TLog *log : {static_cast<TLog *>(&zwroty()), zakupy}) {
        EXPECT_EQ(log->Identyfikator(), IDX("MI_PBF"));
        EXPECT_EQ(log->Tabela(), AppIF->Tables.Val(IDX("MI_PBF")));
        for (int slot = 0; slot < 30; ++slot)
            EXPECT_FALSE(log->MaOperacje(slot)) << slot;
        const qlonglong przed = nastepny("G_PBF_ID").toLongLong();
        const qlonglong nowy = log->NewPKValue().toLongLong();
        EXPECT_GT(nowy, przed);
        EXPECT_GT(nastepny("G_PBF_ID").toLongLong(), nowy);
    }
}

}   // namespace
