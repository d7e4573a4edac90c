// SPDX-License-Identifier: GPL-3.0-or-later
// The production stage logic on the database: its slots and error texts, the validation that turns a
// changed finished quantity into a production step before the save (committed, read back from the
// test's own connection; a refused one writes nothing), the edit in its own transaction (a stand-in
// edit form saving through the logic), the assignments of workers and machines, the serial-number
// lookup and the reduction of a finished quantity.

#include "AppIFZastepca.h"
#include "MessageRecorder.h"
#include "MfgTestSupport.h"
#include "ZlecenieTestSupport.h"
#include "uLogEpr.h"
#include "uMfgSloty.h"

#include <gtest/gtest.h>

namespace logepr_test {

using namespace mfg_test;
using vyn::rtl::MessageAnswer;

// Looks the logic up in the application's registry under MI_EPR on each call and casts it to its
// concrete type, so the tests drive the registered object and can also reach members that the base
// type does not offer.
LogEpr &logika()
{
    auto *log = dynamic_cast<LogEpr *>(AppIF->Logs.Val(IDX("MI_EPR")));
    EXPECT_NE(log, nullptr);
    return *log;
}

// Expected word for word by the cases of ZmianaIlosciToKrokProdukcji, both for a quantity above
// the item's and for text that is no number.
const QString kPonad =
    QStringLiteral("Wprowadzona ilość przekracza ilość wynikającą z pozycji zlecenia produkcyjnego.");

// Filled by position from pozycjaZeStatusem. Both fields are int, so swapping them would still
// compile and would hang the stages on the wrong key.
struct Pozycja
{
    // Goes into FK_ZPRPZ of the stages and into FK_ZSR_ZPRPZ of the raw material.
    int id;
    int zpr;
};

// The default quantity of 10 is what the cases count on: 5 of 10 leaves a stage unfinished, while
// 11 and 12 exceed the item.
Pozycja pozycjaZeStatusem(const QString &kod, int status, const char *ilosc = "10")
{
    // The order gets status 1 only for an item at 1. An item at 2 or 4 sits in an order at 2.
    const int zpr = zlecenie(kod, status == 1 ? 1 : 2);
    const int nsr = numerSeryjny(QStringLiteral("NSR-") + kod);
    return {pozycja(nsr, QString::number(zpr), QLatin1String(ilosc), status), zpr};
}

// A stage of the item that registers no work time, with its finished quantity (started when above 0,
// finished when it reaches the item's).
int etap(const Pozycja &p, int lp, int zakonczona = 0)
{
    // The key is drawn before the insert because it is both written into the row and returned to
    // the caller.
    const int id = liczba(QStringLiteral("SELECT NEXT VALUE FOR G_EPR_ID FROM RDB$DATABASE"));
    // The finished flag is computed by the database from the item's own quantity, so the item must
    // exist first. With 3 of 10 the stage is started and not finished (10 <= 3 fails); with 1 of 1
    // it is both. A marker used twice, such as %3 for KOD and LP, takes the same value in both
    // places: lp 2 gives 'E2' and 2.
    wykonaj(QStringLiteral("INSERT INTO ETAPY_PRODUKCJI (ID, FK_ZPRPZ, FK_OTC, KOD, LP, REJESTRUJ_CZAS_PRACY, "
                           "ROZPOCZETY, ILOSC_ZAKONCZONA, ZAKONCZONY) VALUES (%1, %2, 1, 'E%3', %3, 0, %4, %5, "
                           "(SELECT IIF(ZPRPZ_ILOSC <= %5, 1, 0) FROM ZLECENIE_PRODUKCYJNE_POZYCJE WHERE ID = %2))")
                .arg(id)
                .arg(p.id)
                .arg(lp)
                .arg(zakonczona > 0 ? 1 : 0)
                .arg(zakonczona));
    return id;
}

QString zakonczona(int etap)
{
    // The cast to INTEGER drops any decimal places, so the text compares directly with literals
    // such as "3". A missing row or a NULL comes back as an empty string, which no expected
    // quantity matches.
    return wartosc(
               QStringLiteral("SELECT CAST(ILOSC_ZAKONCZONA AS INTEGER) FROM ETAPY_PRODUKCJI WHERE ID = %1").arg(etap))
        .toString();
}

int nowyKlucz(const char *generator)
{
    // A sequence name is an identifier and cannot be bound as a parameter, so it is put into the
    // statement's text.
    return liczba(QStringLiteral("SELECT NEXT VALUE FOR %1 FROM RDB$DATABASE").arg(QLatin1String(generator)));
}

// A work centre of the warehouse; its key.
int gniazdo(const char *kod, int magazyn)
{
    const int id = nowyKlucz("G_GPRD_ID");
    // The warehouse is the column that matters to the tests: moving a stage to a centre of another
    // warehouse is what makes its reservations count.
    wykonaj(QStringLiteral("INSERT INTO GNIAZDA_PRODUKCYJNE (ID, KOD, FK_TGN, FK_MGZ) VALUES (%1, '%2', 1, %3)")
                .arg(id)
                .arg(QLatin1String(kod))
                .arg(magazyn));
    return id;
}

// A raw material of the stage whose document line holds a reservation of 4.
void surowiecZarezerwowany(const Pozycja &p, int etap)
{
    // The rows are written parents first: product, document, document line, then the consumption
    // and the reservation that both point at the line.
    const int prd = nowyKlucz("G_PRD_ID");
    wykonaj(QStringLiteral("INSERT INTO PRODUKTY (ID, KOD) VALUES (%1, 'EPR-SUR-%1')").arg(prd));
    const int dew = nowyKlucz("G_DEW_ID");
    // The document type's key is selected by its code 'RPR'. Without such a type the statement
    // inserts no row, and the line below would refer to a document that does not exist.
    wykonaj(
        QStringLiteral("INSERT INTO DOKUMENTY_EWIDENCJA (ID, KOD, FK_DKM, FK_MGZ, FK_KNT, FK_WLT, DATA_WYSTAWIENIA) "
                       "SELECT %1, 'RPR/EPR/%1', ID, 1, 1, 1, '2026-03-01' FROM DOKUMENTY WHERE KOD = 'RPR'")
            .arg(dew));
    const int dpz = nowyKlucz("G_DPZ_ID");
    wykonaj(QStringLiteral("INSERT INTO DOKUMENTY_POZYCJE (ID, FK_DEW, FK_PRD, FK_SVT, PRD_KOD, ILOSC, ILOSC_JM, "
                           "CENA_WALUTA) VALUES (%1, %2, %3, 1, 'S', 4, 4, 1)")
                .arg(dpz)
                .arg(dew)
                .arg(prd));
    // This row is the link between stage and reservation. The stage leads through FK_ZSR_EPR to
    // the consumption, and its FK_DPZ leads to the document line that the reservation hangs on.
    wykonaj(QStringLiteral("INSERT INTO ZUZYCIE_SUROWCOW (ID, FK_ZSR_ZPRPZ, FK_DPZ, FK_ZSR_EPR, ILOSC_RECEPTURA, "
                           "ILOSC_ZUZYTA) VALUES (NEXT VALUE FOR G_ZSR_ID, %1, %2, %3, 4, 4)")
                .arg(p.id)
                .arg(dpz)
                .arg(etap));
    // The reservation names the document line and not the stage, and it covers the line's whole
    // quantity of 4.
    wykonaj(QStringLiteral("INSERT INTO REZERWACJE (ID, FK_RZW_DPZ, RZW_ILOSC) VALUES (NEXT VALUE FOR G_RZW_ID, %1, 4)")
                .arg(dpz));
}

// A worker, inactive with `nieaktywny` 1; its key.
int pracownik(const char *kod, int nieaktywny)
{
    const int id = nowyKlucz("G_PRC_ID");
    wykonaj(QStringLiteral("INSERT INTO PRACOWNICY (ID, KOD, NIEAKTYWNY) VALUES (%1, '%2', %3)")
                .arg(id)
                .arg(kod)
                .arg(nieaktywny));
    return id;
}

// The program started before the fixture's stand-ins take their places.
struct Aplikacja
{
    Aplikacja() { aplikacja(); }
};

class Etapy : public ::testing::Test
{
protected:
    void SetUp() override { prawa(vyn::test::PrawaLogiki()); }
    // Must stay above m_forma, whose initialiser already uses AppIF->Edits.
    Aplikacja m_aplikacja;
    // The stage edit form's stand-in: saves the caller's values through the logic, answers as told.
    QStringList formy;
    // What the form answers after a successful save: 1 for OK, 0 for cancel. A failed save ignores
    // it.
    int odpowiedzFormy = 1;
    // Declared last and therefore destroyed first, while formy and odpowiedzFormy, which its
    // lambda reaches through this, still exist.
    Zastepca<decltype(AppIF->Edits), TEditFormOpener> m_forma{
        AppIF->Edits, IDX("MI_EPR"),
        [this](int, bool edycja, const QString &id, TAppMapa *, TAppMapa *wartosci, QWidget *) {
            // Noted before the save, so a form whose save is refused still counts as opened.
            formy << id;
            QString pole;
            const int zapis = logika().Zapisz(edycja, id, pole, wartosci, true, true);
            // A result of 0 or below goes back unchanged, which lets Edytuj return the logic's own
            // error code, as in the case that expects iPONAD_POZYCJE.
            return zapis > 0 ? odpowiedzFormy : zapis;
        }};
};

TEST_F(Etapy, SlotyIKomunikaty)
{
    // Goes through every slot number, so an operation added outside 0 to 4 fails here as well as
    // one that is missing.
    for (int k = 0; k < TLog::iLICZBA_OPERACJI; ++k)
        EXPECT_EQ(logika().MaOperacje(k), k <= 4) << k;
    // The numbers are pinned as literals: reordering the constants would keep the other tests
    // green, since they use the names, but would change what a given number runs.
    EXPECT_EQ(sloty::epr::kPrzydzielPracownika, 0);
    EXPECT_EQ(sloty::epr::kIdentyfikujNsr, 1);
    EXPECT_EQ(sloty::epr::kPrzydzielMaszyne, 2);
    EXPECT_EQ(sloty::epr::kCofnijEtapProdukcji, 3);
    EXPECT_EQ(sloty::epr::kZmniejszIloscNaEpr, 4);
    const std::pair<int, const char *> teksty[] = {
        {-301, "Nie odnaleziono wskazanego rekordu."},
        {-302, "Nie można przydzielić pracownika do zakończonego etapu produkcji."},
        {-303, "Wprowadzona ilość przekracza ilość wynikającą z pozycji zlecenia produkcyjnego."},
        {-304,
         "Aby zmienić gniazdo produkcyjne dla wybranego etapu należy najpierw zwolnić rezerwację surowców "
         "wykorzystywanych na tym etapie."},
        {-101, ""},
        {-305, ""},
    };
    for (const auto &[kod, tekst] : teksty)
        EXPECT_EQ(logika().ListaBledow(kod, QString()), QString::fromUtf8(tekst)) << kod;
    // Two consecutive calls must give neighbouring keys, for example 41 and 42. This holds only
    // while nothing else draws from the same sequence between them.
    const int a = logika().NewPKValue().toInt();
    EXPECT_GT(a, 0);
    EXPECT_EQ(logika().NewPKValue().toInt(), a + 1);
}

// Saving a stage with a finished quantity: the step it turns into, committed before the save.
TEST_F(Etapy, ZmianaIlosciToKrokProdukcji)
{
    // An item of 10 with S1 at 3 and S2 at 0, the starting point of the whole table below.
    const Pozycja p = pozycjaZeStatusem(QStringLiteral("ZP-EPR-WAL"), 2);
    const int s1 = etap(p, 1, 3);
    const int s2 = etap(p, 2, 0);
    // Both stages at the built-in work centre (warehouse 1); only S1's raw material is reserved.
    wykonaj(QStringLiteral("UPDATE ETAPY_PRODUKCJI SET FK_GPD = 1 WHERE ID IN (%1, %2)").arg(s1).arg(s2));
    surowiecZarezerwowany(p, s1);
    const int magazyn = nowyKlucz("G_MGZ_ID");
    wykonaj(QStringLiteral("INSERT INTO MAGAZYNY (ID, KOD, SYGNATURA) VALUES (%1, 'M-EPR', 'ME')").arg(magazyn));
    // One centre in warehouse 1, where both stages already are, and one in the new warehouse, so
    // that only the second means a change of warehouse.
    const QString tenSam = QString::number(gniazdo("GPD-EPR-1", 1));
    const QString inny = QString::number(gniazdo("GPD-EPR-2", magazyn));
    const QString kRezerwacja = QStringLiteral("Aby zmienić gniazdo produkcyjne dla wybranego etapu należy najpierw "
                                               "zwolnić rezerwację surowców wykorzystywanych na tym etapie.");
    // The cases depend on their order, because each starts from the quantities the previous one
    // left. S1 at 5 lets S2 take 2; once S1 is back at 3, S2 cannot go to 4, and S2's 2 keeps S1
    // from going down to 1.
    const struct
    {
        const char *opis;
        int etap;
        TAppMapa wartosci;
        bool udany;
        const char *pole;
        // An empty list means the messages are not compared, not that none may appear. The two
        // refusals by the flow between stages therefore leave their wording open.
        QStringList komunikaty;
        const char *s1, *s2;   // finished quantities afterwards, read from the test's connection
    } przypadki[] = {
        {"no finished quantity: only the work-centre check", s1, {}, true, "", {}, "3", "0"},
        {"the same quantity", s1, {{"ILOSC_ZAKONCZONA", "3"}}, true, "", {}, "3", "0"},
        {"above the item's quantity", s1, {{"ILOSC_ZAKONCZONA", "11"}}, false, "ILOSC_ZAKONCZONA", {kPonad}, "3", "0"},
        {"no number", s1, {{"ILOSC_ZAKONCZONA", "3,5x"}}, false, "ILOSC_ZAKONCZONA", {kPonad}, "3", "0"},
        {"3 to 5: the item's stage step", s1, {{"ILOSC_ZAKONCZONA", "5"}}, true, "ILOSC_ZAKONCZONA", {}, "5", "0"},
        {"2 on the next stage", s2, {{"ILOSC_ZAKONCZONA", "2"}}, true, "ILOSC_ZAKONCZONA", {}, "5", "2"},
        {"5 to 3: the undo", s1, {{"ILOSC_ZAKONCZONA", "3"}}, true, "ILOSC_ZAKONCZONA", {}, "3", "2"},
        {"above the predecessor: refused by the flow",
         s2,
         {{"ILOSC_ZAKONCZONA", "4"}},
         false,
         "ILOSC_ZAKONCZONA",
         {},
         "3",
         "2"},
        {"below the successor: refused", s1, {{"ILOSC_ZAKONCZONA", "1"}}, false, "ILOSC_ZAKONCZONA", {}, "3", "2"},
        {"a work centre of the same warehouse: reservations not asked",
         s1,
         {{"FK_GPD", tenSam}},
         true,
         "",
         {},
         "3",
         "2"},
        {"another warehouse while the stage's raw material is reserved",
         s1,
         {{"FK_GPD", inny}},
         false,
         "",
         {kRezerwacja},
         "3",
         "2"},
        {"another warehouse, nothing reserved for the stage", s2, {{"FK_GPD", inny}}, true, "", {}, "3", "2"},
    };
    for (const auto &c : przypadki) {
        SCOPED_TRACE(c.opis);
        MessageRecorder komunikaty{MessageRecorder::Expecting};
        // Zapisz takes a pointer to a map it may change, so it gets a copy and the table stays
        // constant.
        TAppMapa wartosci = c.wartosci;
        // Names the item the stage belongs to, which the cases leave out because it is the same
        // for all of them.
        wartosci[QStringLiteral("FK_ZPRPZ")] = QString::number(p.id);
        QString pole;
        const int r = logika().Zapisz(true, QString::number(c.etap), pole, &wartosci, true, true);
        // Only the sign is checked: above 0 the save went through, anything else is a refusal. The
        // code itself is printed on failure.
        EXPECT_EQ(r > 0, c.udany) << r;
        // A save that went on names the columns it checked: the column is the refusal's.
        if (!c.udany) {
            EXPECT_EQ(pole, QLatin1String(c.pole));
        }
        if (!c.komunikaty.isEmpty()) {
            EXPECT_EQ(komunikaty.texts(), c.komunikaty);
        }
        // Both stages are read after each case, so a step that also moved the neighbouring stage
        // would show.
        EXPECT_EQ(zakonczona(s1), QLatin1String(c.s1));
        EXPECT_EQ(zakonczona(s2), QLatin1String(c.s2));
    }
    // The refused change wrote nothing; the allowed ones were saved.
    const auto gniazdoEtapu = [](int e) {
        return wartosc(QStringLiteral("SELECT FK_GPD FROM ETAPY_PRODUKCJI WHERE ID = %1").arg(e)).toString();
    };
    EXPECT_EQ(gniazdoEtapu(s1), tenSam);
    EXPECT_EQ(gniazdoEtapu(s2), inny);
}

TEST_F(Etapy, EdycjaWeWlasnejTransakcji)
{
    // With the item at status 4, Edytuj is expected to return 0 before any form opens, hence the
    // empty list of forms in that case.
    const Pozycja zakonczona4 = pozycjaZeStatusem(QStringLiteral("ZP-EPR-E4"), 4);
    const int s4 = etap(zakonczona4, 1, 0);
    const Pozycja p = pozycjaZeStatusem(QStringLiteral("ZP-EPR-ED"), 2);
    const int s1 = etap(p, 1, 5);
    // The cancelled edit has to come before the confirmed one. Both ask for 5 to 3, and the
    // rollback can be told from the commit only while 5 is still stored. The last case then starts
    // from 3 and asks for 12 of 10.
    const struct
    {
        const char *opis;
        int etap;
        const char *ilosc;
        int odpowiedz;
        int wynik;
        QStringList formy;
        const char *stan;
        QStringList komunikaty;
    } przypadki[] = {
        {"an item at 4: no form", s4, "1", 1, 0, {}, "0", {}},
        {"the undo and the form's cancel: rolled back", s1, "3", 0, 0, {QString::number(s1)}, "5", {}},
        {"the undo and the form's OK: committed", s1, "3", 1, 1, {QString::number(s1)}, "3", {}},
        {"a refused step: nothing written",
         s1,
         "12",
         1,
         LogEpr::iPONAD_POZYCJE,
         {QString::number(s1)},
         "3",
         {QStringLiteral("Wprowadzona ilość przekracza ilość wynikającą z pozycji zlecenia produkcyjnego.")}},
    };
    for (const auto &c : przypadki) {
        SCOPED_TRACE(c.opis);
        MessageRecorder komunikaty{MessageRecorder::Expecting};
        // The list grows with each opened form, so it is emptied to hold only this case's
        // openings.
        formy.clear();
        odpowiedzFormy = c.odpowiedz;
        TAppMapa wartosci{{QStringLiteral("ILOSC_ZAKONCZONA"), QLatin1String(c.ilosc)}};
        TAppMapa params;
        EXPECT_EQ(logika().Edytuj(c.etap, &params, &wartosci, nullptr), c.wynik);
        EXPECT_EQ(formy, c.formy);
        EXPECT_EQ(zakonczona(c.etap), QLatin1String(c.stan));
        // Compared in every case here, so an empty list does demand that no message appeared.
        EXPECT_EQ(komunikaty.texts(), c.komunikaty);
    }
}

TEST_F(Etapy, PrzydzialPracownikaIMaszyny)
{
    // With a quantity of 1, stage a at 1 is finished and stage b at 0 is not. The selection of
    // both thus holds one finished stage, and its warning is expected once.
    const Pozycja p = pozycjaZeStatusem(QStringLiteral("ZP-EPR-PRZ"), 2, "1");
    const int a = etap(p, 1, 1);
    const int b = etap(p, 2, 0);
    const int aktywny = pracownik("PRC-EPR-A", 0);
    const int nieaktywny = pracownik("PRC-EPR-N", 1);
    const int msz = nowyKlucz("G_MSZ_ID");
    wykonaj(QStringLiteral("INSERT INTO MASZYNY (ID, KOD) VALUES (%1, 'M%1')").arg(msz));
    // Both stages start with a machine, otherwise the case that clears it would prove nothing.
    wykonaj(QStringLiteral("UPDATE ETAPY_PRODUKCJI SET FK_MSZ = %1 WHERE ID IN (%2, %3)").arg(msz).arg(a).arg(b));
    const QString lista = QStringLiteral("%1,%2").arg(a).arg(b);
    const QString ostrzezenie = QStringLiteral("Uwaga! Wybrano przydzielenie pracownika do zakończonego etapu "
                                               "produkcji. Czy kontynuować?");
    const struct
    {
        const char *opis;
        int slot;
        TAppMapa params;
        // The single stage for the cases without a list. Cases that pass a non-empty _@PK_LIST
        // leave it at 0.
        int id;
        MessageAnswer odpowiedz;
        // The assigned worker's key on success, 1 for the cleared machine, and 0 when nothing was
        // assigned.
        int wynik;
        QStringList komunikaty;
        const char *kolumny;   // FK_PRC|FK_MSZ of the two stages afterwards
    } przypadki[] = {
        {"an empty list and id 0: nothing asked",
         sloty::epr::kPrzydzielPracownika,
         {{"_@PK_LIST", ""}, {"ID_PRACOWNIKA", QString::number(aktywny)}},
         0,
         MessageAnswer::Yes,
         0,
         {},
         "0|0"},
        {"a finished stage: the warning answered No",
         sloty::epr::kPrzydzielPracownika,
         {{"ID_PRACOWNIKA", QString::number(aktywny)}, {"FORMATKA_EDYCJI", "0"}},
         a,
         MessageAnswer::No,
         0,
         {ostrzezenie},
         "0|0"},
        {"an inactive worker",
         sloty::epr::kPrzydzielPracownika,
         {{"ID_PRACOWNIKA", QString::number(nieaktywny)}, {"FORMATKA_EDYCJI", "0"}},
         b,
         MessageAnswer::Ok,
         0,
         {QStringLiteral("Nie można przydzielić nieaktywnego pracownika.")},
         "0|0"},
        {"a worker for the selection",
         sloty::epr::kPrzydzielPracownika,
         {{"_@PK_LIST", lista},
          {"_@ITEMS_COUNT", "2"},
          {"ID_PRACOWNIKA", QString::number(aktywny)},
          {"FORMATKA_EDYCJI", "0"}},
         0,
         MessageAnswer::Yes,
         aktywny,
         {ostrzezenie},
         "A|A"},
        {"the machine cleared for the selection",
         sloty::epr::kPrzydzielMaszyne,
         {{"_@PK_LIST", lista}, {"_@ITEMS_COUNT", "2"}, {"ID_MASZYNY", "_@NULL"}, {"FORMATKA_EDYCJI", "0"}},
         0,
         MessageAnswer::Yes,
         1,
         {QStringLiteral("Uwaga! Wybrano przydzielenie maszyny do zakończonego etapu produkcji. Czy kontynuować?")},
         "A|A"},
    };
    for (const auto &c : przypadki) {
        SCOPED_TRACE(c.opis);
        MessageRecorder komunikaty{MessageRecorder::Expecting};
        // The answers are registered before the operation starts, because the questions are put
        // while it is running.
        for (const QString &tekst : c.komunikaty)
            komunikaty.expect(tekst, c.odpowiedz);
        TAppMapa params = c.params;
        TAppMapa wynik;
        EXPECT_EQ(logika().Operacja(c.slot, &params, nullptr, c.id, &wynik), c.wynik);
        EXPECT_EQ(komunikaty.texts(), c.komunikaty);
        // Builds the worker column of a and b, in that order: "A" for the active worker, "-" for
        // NULL, otherwise the raw value. A stage without a worker is expected to read 0 and not
        // NULL, so the state before any assignment is "0|0" and after the selection it is "A|A".
        QStringList stan;
        for (const int e : {a, b}) {
            const QVariant prc = wartosc(QStringLiteral("SELECT FK_PRC FROM ETAPY_PRODUKCJI WHERE ID = %1").arg(e));
            stan << (prc.isNull()                 ? QStringLiteral("-")
                         : prc.toInt() == aktywny ? QStringLiteral("A")
                                                  : prc.toString());
        }
        EXPECT_EQ(stan.join(u'|'), QLatin1String(c.kolumny));
    }
    // The machine is checked once, after the loop: the last case must have written a real NULL on
    // both stages.
    EXPECT_EQ(
        liczba(QStringLiteral("SELECT COUNT(*) FROM ETAPY_PRODUKCJI WHERE ID IN (%1) AND FK_MSZ IS NULL").arg(lista)),
        2);
}

// A machine chosen from the machine list of the stage's work centre (answered by a stand-in list).
TEST_F(Etapy, MaszynaZListy)
{
    const Pozycja p = pozycjaZeStatusem(QStringLiteral("ZP-EPR-MSZ"), 2);
    const int s = etap(p, 1, 0);
    // A work centre of the test's own, whose key the list must receive as GPD_ID.
    const QString gpd = QString::number(gniazdo("GPD-EPR-MSZ", 1));
    wykonaj(QStringLiteral("UPDATE ETAPY_PRODUKCJI SET FK_GPD = %1 WHERE ID = %2").arg(gpd).arg(s));
    const int msz = nowyKlucz("G_MSZ_ID");
    wykonaj(QStringLiteral("INSERT INTO MASZYNY (ID, KOD) VALUES (%1, 'M%1')").arg(msz));
    int wybor = 0;
    int logikaListy = 0;
    TAppMapa otrzymane;
    int otwarcia = 0;
    // Plays the user at the machine list: it returns the chosen key, or 0 for a cancelled list,
    // and keeps what it was called with for the checks.
    Zastepca<decltype(AppIF->ListWindows), TListWindowOpener> lista(
        AppIF->ListWindows, IDX("MI_MSZ"), [&](bool wybierz, int logika, int, TAppMapa *params, QWidget *) {
            ++otwarcia;
            EXPECT_TRUE(wybierz);
            logikaListy = logika;
            // Copied during the call, since the checks run after the operation has returned. A
            // null pointer is kept as an empty map.
            otrzymane = params ? *params : TAppMapa();
            return wybor;
        });
    const QString k1 = QStringLiteral("1");
    const struct
    {
        const char *opis;
        TAppMapa params;
        int wybor;
        int wynik;
        // The logic number the list is opened with: MI_MSZ normally, -1 on the terminal.
        int logika;
        TAppMapa oczekiwane;   // the flags the list gets besides GPD_ID
        QStringList formy;
        QString maszyna;   // FK_MSZ afterwards ("" NULL)
    } przypadki[] = {
        {"the list cancelled: nothing written",
         {{"FORMATKA_EDYCJI", "0"}},
         0,
         0,
         IDX("MI_MSZ"),
         {{"_@HIDE_DETAILS", k1}},
         {},
         QString()},
        {"a machine chosen and saved",
         {{"FORMATKA_EDYCJI", "0"}},
         msz,
         msz,
         IDX("MI_MSZ"),
         {{"_@HIDE_DETAILS", k1}},
         {},
         QString::number(msz)},
        {"on the terminal: a bare list, the machine through the edit form",
         {{"TERMINAL", "1"}, {"ID_MASZYNY", "0"}},
         msz,
         msz,
         -1,
         {{"_@HIDE_BUTTONS", k1}, {"_@DISABLE_EDITING", k1}, {"_@NO_DETAILS", k1}, {"TERMINAL", k1}},
         {QString::number(s)},
         QString::number(msz)},
    };
    for (const auto &c : przypadki) {
        SCOPED_TRACE(c.opis);
        MessageRecorder komunikaty{MessageRecorder::Expecting};
        // Cleared before each case, so that the machine saved by the second case cannot pass for
        // the result of the third.
        wykonaj(QStringLiteral("UPDATE ETAPY_PRODUKCJI SET FK_MSZ = NULL WHERE ID = %1").arg(s));
        formy.clear();
        otwarcia = 0;
        wybor = c.wybor;
        TAppMapa params = c.params;
        EXPECT_EQ(logika().Operacja(sloty::epr::kPrzydzielMaszyne, &params, nullptr, s, nullptr), c.wynik);
        EXPECT_EQ(otwarcia, 1);
        EXPECT_EQ(logikaListy, c.logika);
        TAppMapa oczekiwane = c.oczekiwane;
        oczekiwane[QStringLiteral("GPD_ID")] = gpd;
        // Checks only the expected flags, so further entries in the map are tolerated. A missing
        // key is compared as "(none)", which makes the failure readable and avoids calling at() on
        // an absent key.
        for (const auto &[klucz, w] : oczekiwane)
            EXPECT_EQ(otrzymane.count(klucz) ? otrzymane.at(klucz) : QStringLiteral("(none)"), w)
                << klucz.toStdString();
        // Stays empty where FORMATKA_EDYCJI is "0", as the machine is then saved without the form.
        // The terminal case goes through the form once.
        EXPECT_EQ(formy, c.formy);
        EXPECT_EQ(wartosc(QStringLiteral("SELECT FK_MSZ FROM ETAPY_PRODUKCJI WHERE ID = %1").arg(s)).toString(),
                  c.maszyna);
        EXPECT_TRUE(komunikaty.texts().isEmpty()) << komunikaty.texts().join(u'|').toStdString();
    }
}

TEST_F(Etapy, IdentyfikujNsr)
{
    // Three serial numbers for three outcomes: one whose only item is at status 1, one with a
    // single item at 2, and one with two items at 2.
    const int wolny = numerSeryjny(QStringLiteral("NSR-EPR-WOLNY"));
    const int jeden = numerSeryjny(QStringLiteral("NSR-EPR-JEDEN"));
    const int dwa = numerSeryjny(QStringLiteral("NSR-EPR-DWA"));
    const int zpr = zlecenie(QStringLiteral("ZP-EPR-NSR"), 2);
    pozycja(wolny, QString::number(zpr), QStringLiteral("1"), 1);
    // Kept because the item's key is the result expected for the unambiguous number.
    const int item = pozycja(jeden, QString::number(zpr), QStringLiteral("1"), 2);
    pozycja(dwa, QString::number(zpr), QStringLiteral("1"), 2);
    pozycja(dwa, QString::number(zpr), QStringLiteral("1"), 2);
    const struct
    {
        const char *numer;
        // The item's key, or a code: -1920 when the number is unknown, -1921 when it has no item
        // at status 2, and -1922 when it has more than one.
        int wynik;
        // Filled as soon as the number is found, so the results -1921 and -1922 still say which
        // serial number was meant.
        QString nsr;   // NSR_ID afterwards ("" untouched)
    } przypadki[] = {
        {"NSR-EPR-BRAK", -1920, QString()},
        {"x' OR '1' = '1", -1920, QString()},
        {"NSR-EPR-WOLNY", -1921, QString::number(wolny)},
        {"NSR-EPR-JEDEN", item, QString::number(jeden)},
        {"NSR-EPR-DWA", -1922, QString::number(dwa)},
    };
    for (const auto &c : przypadki) {
        SCOPED_TRACE(c.numer);
        TAppMapa params{{QStringLiteral("NUMER_SERYJNY"), QString::fromUtf8(c.numer)}};
        TAppMapa wynik;
        EXPECT_EQ(logika().Operacja(sloty::epr::kIdentyfikujNsr, &params, nullptr, 0, &wynik), c.wynik);
        // Tests for the key first, because the index operator would add an absent one and hide
        // that the logic left it out.
        EXPECT_EQ(wynik.count(QStringLiteral("NSR_ID")) ? wynik[QStringLiteral("NSR_ID")] : QString(), c.nsr);
    }
}

TEST_F(Etapy, ZmniejszenieIlosci)
{
    const Pozycja p = pozycjaZeStatusem(QStringLiteral("ZP-EPR-ZMN"), 2);
    const int s = etap(p, 1, 3);
    const QString k = QString::number(s);
    // The reductions add up from case to case: the first three leave 3, taking 1 leaves 2, and
    // taking 7 from 2 stops at 0 instead of going negative. Text that is no number and a quantity
    // of 0 both return 1 without a change.
    const struct
    {
        const char *opis;
        TAppMapa params;
        int wynik;   // -2: any positive
        const char *stan;
    } przypadki[] = {
        {"no stage", {{"EPR_ID", "0"}, {"ILOSC", "1"}}, 0, "3"},
        {"no number", {{"EPR_ID", k}, {"ILOSC", "x"}}, 1, "3"},
        {"0", {{"EPR_ID", k}, {"ILOSC", "0"}}, 1, "3"},
        {"by 1", {{"EPR_ID", k}, {"ILOSC", "1"}}, -2, "2"},
        {"by more than finished", {{"EPR_ID", k}, {"ILOSC", "7"}}, -2, "0"},
    };
    for (const auto &c : przypadki) {
        SCOPED_TRACE(c.opis);
        TAppMapa params = c.params;
        // The stage travels in the parameters as EPR_ID; the operation's own id argument stays 0.
        const int r = logika().Operacja(sloty::epr::kZmniejszIloscNaEpr, &params, nullptr, 0, nullptr);
        if (c.wynik == -2)
            EXPECT_GT(r, 0);
        else
            EXPECT_EQ(r, c.wynik);
        // Read even in the case without a stage, to show that this one was left alone.
        EXPECT_EQ(zakonczona(s), QLatin1String(c.stan));
    }
}

}   // namespace logepr_test
