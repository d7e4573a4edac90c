// SPDX-License-Identifier: GPL-3.0-or-later
// The logic of receipt lines: validation, deleting by zeroing, the batch entry, editing and adding a
// chosen product in one transaction with it, the order lines and the clearing of imported rows.
// The batch list and the line's edit form are stand-ins at their numbers.

#include "LinTestSupport.h"
#include "uAppData.h"
#include "uvynTable.h"

#include <functional>

using namespace lin_test;
using vyn::rtl::MessageAnswer;

namespace {

const QString kIloscZero = QStringLiteral("Ilość przyjmowanego asortymentu musi być większa od zera.");
const QString kPytanieCena =
    QStringLiteral("Wprowadzono zerową cenę zakupu! Czy pozwalać na zerowe ceny zakupu na tym dokumencie?");
const QString kBrakPartii = QStringLiteral("Należy wprowadzić przynajmniej jedną partię.");
const QString kZerowaPartia = QStringLiteral("Nie można wprowadzić partii z zerową ilością.");
const QString kSumaPartii = QStringLiteral("Suma ilości wszystkich partii musi być równa ilości całkowitej.");
const QString kPonadWydana = QStringLiteral("Nie można zwrócić ilości większej niż ilość wydana.");

// The batch list at MI_PRT: each opening runs the next step of the script (writing batches through
// the table record, so inside the caller's transaction) and answers its result; past the script it
// is cancelled (0).
class ListaPartii
{
public:
    using TKrok = std::function<int(const TAppMapa &params)>;
    explicit ListaPartii(std::vector<TKrok> kroki)
        : m_kroki(std::move(kroki)),
          m_zastepca(AppIF->ListWindows, IDX("MI_PRT"), [this](bool, int, int, TAppMapa *p, QWidget *) {
              ++otwarcia;
              ostatnie = p ? *p : TAppMapa();
              return otwarcia <= int(m_kroki.size()) ? m_kroki[std::size_t(otwarcia - 1)](ostatnie) : 0;
          })
    {}
    int otwarcia = 0;
    TAppMapa ostatnie;

private:
    std::vector<TKrok> m_kroki;
    Zastepca<decltype(AppIF->ListWindows), TListWindowOpener> m_zastepca;
};

// Batches of the line with the quantities (and issued quantities), then confirm.
ListaPartii::TKrok dopisz(const QString &prd, std::vector<std::pair<QString, QString>> ilosci)
{
    return [prd, ilosci](const TAppMapa &p) {
        for (const auto &[ilosc, max] : ilosci) {
            TvynRecord r{{"ID", nastepny("G_PRT_ID")}, {"NUMER_PARTII", "N"}, {"FK_PRT_PBF", p.at("_@FK_VALUE")},
                         {"RD_FK_PRT_PRD", prd},       {"PRT_ILOSC", ilosc},  {"PRT_ILOSC_MAX", max}};
            QString pole;
            if (AppIF->Tables.Val(IDX("MI_PRT"))->Insert(&r, pole, false, false) <= 0)
                return -1;
        }
        return 1;
    };
}

// The line's edit form at MI_PBF: saves the quantity given into the line (a new one for key "0")
// and hands the total back as the form does; a quantity of "" cancels.
class FormaLinii
{
public:
    explicit FormaLinii(QString ilosc)
        : m_zastepca(
            AppIF->Edits, IDX("MI_PBF"),
            [this, ilosc](int, bool edycja, const QString &id, TAppMapa *params, TAppMapa *wartosci, QWidget *) {
                ++otwarcia;
                if (ilosc.isEmpty())
                    return 0;
                // The form saves its own controls: the document and product of the values.
                TAppMapa w;
                for (const char *k : {"FK_DEW", "FK_PRD"})
                    if (wartosci && wartosci->count(k))
                        w[k] = wartosci->at(k);
                w["ILOSC"] = ilosc;
                w["ILOSC_JM"] = ilosc;
                w["PRD_KOD"] = "L";
                w["FK_SVT"] = "1";
                w["CENA_ZAKUPU_JM"] = "5";
                QString pole;
                const int r = pbf().Zapisz(edycja, id, pole, &w, true, false);
                if (params)
                    (*params)["__ILOSC_CALKOWITA"] = ilosc;
                return r;
            })
    {}
    int otwarcia = 0;

private:
    Zastepca<decltype(AppIF->Edits), TEditFormOpener> m_zastepca;
};

QString ilosc(const QString &pbf)
{
    return tekst(QStringLiteral("SELECT CAST(ILOSC AS VARCHAR(30)) || '/' || CAST(ILOSC_JM AS VARCHAR(30)) "
                                "FROM PRZYCHODY_BUFOR WHERE ID = %1")
                     .arg(pbf));
}

QString partieLinii(const QString &pbf)
{
    return tekst(QStringLiteral("SELECT LIST(CAST(PRT_ILOSC AS VARCHAR(30)), ';') FROM "
                                "(SELECT PRT_ILOSC FROM PARTIE WHERE FK_PRT_PBF = %1 ORDER BY ID)")
                     .arg(pbf));
}

// ---- validation ----

TEST_F(Linie, IloscNowejLiniiMusiBycDodatnia)
{
    const QString dew = dokument(0);
    const QString prd = produkt();
    struct TPrzypadek
    {
        const char *ilosc;
        bool korektaWEdycji;
        int wynik;
    };
    const TPrzypadek przypadki[] = {{"", false, LogPbf::iILOSC},
                                    {"0", false, LogPbf::iILOSC},
                                    {"-1", false, LogPbf::iILOSC},
                                    {"2", false, 1},
                                    {"0", true, 1},
                                    {"-1", true, 1}};
    for (const TPrzypadek &p : przypadki) {
        SCOPED_TRACE(std::string(p.ilosc) + (p.korektaWEdycji ? " korekta" : ""));
        komunikaty.clear();
        const QString pk = p.korektaWEdycji ? linia(dew, prd, "0", true) : QStringLiteral("0");
        if (p.korektaWEdycji)
            wykonaj(QStringLiteral("UPDATE PRZYCHODY_BUFOR SET ILOSC = 0 WHERE ID = %1").arg(pk));
        TAppMapa w{{"FK_DEW", dew}, {"ILOSC_JM", p.ilosc}, {"CENA_ZAKUPU_JM", "5"}};
        w["ILOSC"] = "0";
        QString pole;
        EXPECT_EQ(pbf().SprawdzPoprawnosc(pk, &w, pole, p.korektaWEdycji, false), p.wynik);
        EXPECT_EQ(pole, p.wynik == LogPbf::iILOSC ? QStringLiteral("ILOSC_JM") : QString());
        EXPECT_EQ(komunikaty.texts(), p.wynik == LogPbf::iILOSC ? QStringList{kIloscZero} : QStringList{});
    }
}

TEST_F(Linie, ZerowaCenaPytaRazNaDokumencieGrupyZero)
{
    const QString dew = dokument(0);
    const auto sprawdz = [&](const char *cena, QString &pole) {
        TAppMapa w{{"FK_DEW", dew}, {"ILOSC_JM", "1"}, {"CENA_ZAKUPU_JM", cena}};
        return pbf().SprawdzPoprawnosc("0", &w, pole, false, false);
    };
    QString pole;
    // "Nie" refuses with the price named; nothing stored.
    komunikaty.answer(MessageAnswer::No);
    EXPECT_EQ(sprawdz("0", pole), 0);
    EXPECT_EQ(pole, QStringLiteral("CENA_ZAKUPU_JM"));
    EXPECT_EQ(komunikaty.texts(), QStringList{kPytanieCena});
    EXPECT_EQ(tekst(QStringLiteral("SELECT CENY_ZEROWE FROM DOKUMENTY_EWIDENCJA WHERE ID = %1").arg(dew)), "0");
    // "Tak" allows zero prices on the header; the next zero price passes silently.
    komunikaty.clear();
    pole.clear();
    komunikaty.answer(MessageAnswer::Yes);
    EXPECT_EQ(sprawdz("0,00", pole), 1);
    EXPECT_EQ(tekst(QStringLiteral("SELECT CENY_ZEROWE FROM DOKUMENTY_EWIDENCJA WHERE ID = %1").arg(dew)), "1");
    EXPECT_EQ(sprawdz("0", pole), 1);
    EXPECT_EQ(komunikaty.count(), 1);
    // An empty price is no zero price; a group-2 document never asks.
    komunikaty.clear();
    const QString inny = dokument(0);
    TAppMapa pusta{{"FK_DEW", inny}, {"ILOSC_JM", "1"}, {"CENA_ZAKUPU_JM", ""}};
    EXPECT_EQ(pbf().SprawdzPoprawnosc("0", &pusta, pole, false, false), 1);
    TAppMapa grupa2{{"FK_DEW", dokument(2)}, {"ILOSC_JM", "1"}, {"CENA_ZAKUPU_JM", "0"}};
    EXPECT_EQ(pbf().SprawdzPoprawnosc("0", &grupa2, pole, false, false), 1);
    EXPECT_EQ(komunikaty.count(), 0);
}

// ---- deleting ----

// The line stays with both quantities 0, and its batches follow it.
TEST_F(Linie, UsunZerujeLinieIJejPartie)
{
    const QString dew = dokument(0);
    const QString prd = produkt(true);
    const QString pbf1 = linia(dew, prd, "10");
    const QString inna = linia(dew, prd, "3");
    partia(pbf1, prd, "4");
    partia(pbf1, prd, "6");
    partia(inna, prd, "3");
    EXPECT_GT(pbf().Usun(pbf1, nullptr), 0);
    EXPECT_EQ(ilosc(pbf1), QStringLiteral("0.0000/0.0000"));
    EXPECT_EQ(partieLinii(pbf1), QStringLiteral("0.0000;0.0000"));
    EXPECT_EQ(partieLinii(inna), QStringLiteral("3.0000"));
    // A line without batches, and a key of no line.
    EXPECT_GT(pbf().Usun(inna, nullptr), 0);
    EXPECT_EQ(ilosc(inna), QStringLiteral("0.0000/0.0000"));
    // A line no document holds has no right to ask: refused by the rights first.
    komunikaty.expect(TLog::BrakUprawnien);
    EXPECT_EQ(pbf().Usun(QStringLiteral("999999"), nullptr), -1);
}

// ---- the batch entry ----

TEST_F(Linie, WpisPartiiTabela)
{
    const QString prd = produkt(true);
    struct TPrzypadek
    {
        const char *nazwa;
        bool korekta;
        std::vector<std::pair<QString, QString>> partie;   // quantity, issued quantity
        QStringList komunikaty;                            // then cancelled
    };
    const TPrzypadek przypadki[] = {
        {"bez partii", false, {}, {kBrakPartii}},
        {"partia zerowa", false, {{"0", "0"}, {"10", "0"}}, {kZerowaPartia}},
        {"partia zerowa w korekcie", true, {{"0", "0"}, {"10", "10"}}, {}},
        {"suma 9.999", false, {{"9.999", "0"}}, {kSumaPartii}},
        {"suma równa", false, {{"4.5", "0"}, {"5.5", "0"}}, {}},
        {"ponad wydaną", true, {{"10", "3"}}, {kPonadWydana}},
    };
    for (const TPrzypadek &p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        komunikaty.clear();
        const QString pbf1 = linia(dokument(0), prd, "10");
        ListaPartii lista({dopisz(prd, p.partie)});
        TAppMapa params{{"PBF_ID", pbf1}, {"ILOSC_CALKOWITA", "10"}, {"KOREKTA_WYDANIA", p.korekta ? "1" : "0"}};
        const int wynik = pbf().Operacja(LogPbf::sListaPartii, &params, nullptr, 0, nullptr);
        EXPECT_EQ(komunikaty.texts(), p.komunikaty);
        // A refusal reopens the list, which is then cancelled: its result comes back.
        EXPECT_EQ(wynik, p.komunikaty.isEmpty() ? 1 : 0);
        EXPECT_EQ(lista.otwarcia, p.komunikaty.isEmpty() ? 1 : 2);
        const TAppMapa oczekiwane{
            {"_@FK_FIELD", "FK_PRT_PBF"}, {"_@FK_VALUE", pbf1},   {"_@SIZE", "M"},
            {"_@LISTA_ZATWIERDZ", "1"},   {"_@TRANSACTION", "1"}, {"KOREKTA_WYDANIA", p.korekta ? "1" : "0"},
            {"__ILOSC_CALKOWITA", "10"}};
        for (const auto &[k, v] : oczekiwane)
            EXPECT_EQ(lista.ostatnie[k], v) << k.toStdString();
    }
}

// ---- editing and adding in one transaction with the batches ----

TEST_F(Linie, EdycjaAnulowanaNaLisciePartiiZostawiaLinie)
{
    const QString dew = dokument(0);
    const QString prd = produkt(true);
    const QString pbf1 = linia(dew, prd, "10");
    partia(pbf1, prd, "10");
    FormaLinii forma("4");
    // The batches rewritten to 4, then the list cancelled: the line and its batches as before.
    ListaPartii lista({[&](const TAppMapa &) {
        TvynRecord r{{"PRT_ILOSC", "4"}};
        QString pole;
        return AppIF->Tables.Val(IDX("MI_PRT"))
                    ->UpdateWhere(&r, pole, QStringLiteral(" WHERE FK_PRT_PBF = %1").arg(pbf1), false)
                > 0
            ? 0
            : -1;
    }});
    TAppMapa params{{"RD_DKM_GRUPA", "0"}};
    TAppMapa wartosci{{"FK_PRD", prd}, {"FK_DEW", dew}};
    EXPECT_EQ(pbf().Edytuj(pbf1.toInt(), &params, &wartosci, nullptr), 0);
    EXPECT_EQ(lista.otwarcia, 1);
    EXPECT_EQ(lista.ostatnie["__ILOSC_CALKOWITA"], QStringLiteral("4"));
    EXPECT_EQ(ilosc(pbf1), QStringLiteral("10.0000/10.0000"));
    EXPECT_EQ(partieLinii(pbf1), QStringLiteral("10.0000"));
    // Confirmed: the edit stays. A document of another group skips the batch list.
    ListaPartii zgodna({[&](const TAppMapa &) {
        TvynRecord r{{"PRT_ILOSC", "4"}};
        QString pole;
        AppIF->Tables.Val(IDX("MI_PRT"))
            ->UpdateWhere(&r, pole, QStringLiteral(" WHERE FK_PRT_PBF = %1").arg(pbf1), false);
        return 1;
    }});
    EXPECT_GT(pbf().Edytuj(pbf1.toInt(), &params, &wartosci, nullptr), 0);
    EXPECT_EQ(ilosc(pbf1), QStringLiteral("4.0000/4.0000"));
    EXPECT_EQ(partieLinii(pbf1), QStringLiteral("4.0000"));
    TAppMapa innaGrupa{{"RD_DKM_GRUPA", "1"}};
    FormaLinii forma2("3");
    EXPECT_GT(pbf().Edytuj(pbf1.toInt(), &innaGrupa, &wartosci, nullptr), 0);
    EXPECT_EQ(zgodna.otwarcia, 1);
    EXPECT_EQ(ilosc(pbf1), QStringLiteral("3.0000/3.0000"));
}

// Operation 3 for a product with batches on a group-0 document: the form, then the batch list;
// cancelled there, neither the line nor its batches remain.
TEST_F(Linie, DodanieAnulowaneNaLiscieCofaLinieIPartie)
{
    const QString dew = dokument(0);
    const QString prd = produkt(true);
    FormaLinii forma("10");
    ListaPartii lista({dopisz(prd, {{"10", "0"}}), [](const TAppMapa &) { return 0; }});
    TAppMapa params;
    TAppMapa wyniki{{"FK_DEW", dew}, {"RABAT", "0"}, {"RD_DKM_GRUPA", "0"}};
    // With batches entered the result is the batch list's.
    EXPECT_EQ(pbf().Operacja(LogPbf::sDodajDoSpecyfikacji, &params, nullptr, prd.toInt(), &wyniki), 1);
    EXPECT_EQ(wyniki["FK_PRD"], prd);
    const QString nowa = tekst(QStringLiteral("SELECT MAX(ID) FROM PRZYCHODY_BUFOR WHERE FK_DEW = %1").arg(dew));
    EXPECT_EQ(ilosc(nowa), QStringLiteral("10.0000/10.0000"));
    EXPECT_EQ(partieLinii(nowa), QStringLiteral("10.0000"));

    ListaPartii anulowana({dopisz(prd, {{"4", "0"}}), [](const TAppMapa &) { return 0; }});
    const int przed = tekst(QStringLiteral("SELECT COUNT(*) FROM PRZYCHODY_BUFOR WHERE FK_DEW = %1").arg(dew)).toInt();
    komunikaty.clear();
    EXPECT_EQ(pbf().Operacja(LogPbf::sDodajDoSpecyfikacji, &params, nullptr, prd.toInt(), &wyniki), 0);
    EXPECT_EQ(komunikaty.texts(), QStringList{kSumaPartii});
    EXPECT_EQ(tekst(QStringLiteral("SELECT COUNT(*) FROM PRZYCHODY_BUFOR WHERE FK_DEW = %1").arg(dew)).toInt(), przed);
    EXPECT_EQ(tekst(QStringLiteral("SELECT COUNT(*) FROM PARTIE P JOIN PRZYCHODY_BUFOR B ON B.ID = P.FK_PRT_PBF "
                                   "WHERE B.FK_DEW = %1")
                        .arg(dew)),
              QStringLiteral("1"));
    // A product without batches skips the list.
    const QString bez = produkt(false);
    EXPECT_GT(pbf().Operacja(LogPbf::sDodajDoSpecyfikacji, &params, nullptr, bez.toInt(), &wyniki), 0);
    EXPECT_EQ(anulowana.otwarcia, 2);
}

// ---- order lines and imported rows ----

TEST_F(Linie, ZamowienieIdziePrzezProcedureBezZmian)
{
    // A document that does not exist: the procedure's refusal comes back (its text is the message
    // table's, not registered in this program) and the caller's map is left as it was.
    TAppMapa params{{"PI_DEW_ID", "999999"}, {"PI_DEW_ID_ZRODLO", "999998"}};
    const TAppMapa przed = params;
    const int wynik = pbf().Operacja(LogPbf::sDorzucZamowienie, &params, nullptr, 0, nullptr);
    EXPECT_LT(wynik, 0);
    for (const auto &[k, v] : przed)
        EXPECT_EQ(params[k], v);
}

TEST_F(Linie, UsuniecieZaimportowanychTylkoWlasnych)
{
    const QString uzt = AppData->Val(1, "ID");
    const QString lgw = AppData->Val(8, "ID");
    ASSERT_FALSE(uzt.isEmpty());
    QStringList wstawione;
    const auto wiersz = [&wstawione](const QString &u, const QString &s) {
        wstawione << nastepny("G_PBFIMP_ID");
        wykonaj(QStringLiteral("INSERT INTO PRZYCHODY_BUFOR_IMPORT (ID, UZT_ID, SESJA) VALUES (%1, %2, %3)")
                    .arg(wstawione.back(), u, s));
    };
    const QString sesja = lgw.isEmpty() ? QStringLiteral("0") : lgw;
    if (lgw.isEmpty())
        AppData->Wartosci()["ID"] = sesja;
    // Rows of other users and sessions, left by the import's other tests, stay as they are.
    const int inne = tekst(QStringLiteral("SELECT COUNT(*) FROM PRZYCHODY_BUFOR_IMPORT WHERE NOT (UZT_ID = %1 AND "
                                          "SESJA = %2)")
                               .arg(uzt, sesja))
                         .toInt();
    wiersz(uzt, sesja);
    wiersz(uzt, sesja);
    wiersz(uzt, QString::number(sesja.toInt() + 1));
    wiersz(QString::number(uzt.toInt() + 1), sesja);
    EXPECT_GT(pbf().Operacja(LogPbf::sUsunZaimportowaneProdukty, nullptr, nullptr, 0, nullptr), 0);
    EXPECT_EQ(tekst(QStringLiteral("SELECT COUNT(*) FROM PRZYCHODY_BUFOR_IMPORT WHERE UZT_ID = %1 AND SESJA = %2")
                        .arg(uzt, sesja)),
              QStringLiteral("0"));
    EXPECT_EQ(tekst(QStringLiteral("SELECT COUNT(*) FROM PRZYCHODY_BUFOR_IMPORT")), QString::number(inne + 2));
    // The other rows and the made-up login would reach the import tests that follow.
    wykonaj(QStringLiteral("DELETE FROM PRZYCHODY_BUFOR_IMPORT WHERE ID IN (%1)").arg(wstawione.join(u',')));
    AppData->Wartosci()["ID"] = lgw;
    // No document: -1 and nothing shown.
    TAppMapa bez;
    EXPECT_EQ(pbf().Operacja(LogPbf::sImportujProdukty, &bez, nullptr, 0, nullptr), -1);
    EXPECT_EQ(komunikaty.count(), 0);
}

}   // namespace
