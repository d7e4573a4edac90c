// SPDX-License-Identifier: GPL-3.0-or-later
// The cost rows of an order: validation, the protection of automatic rows (single and multi-row
// delete, edit), the list in its five places (rows, columns, the kind of a new cost) and the form.

#include "KosztyTestSupport.h"
#include "Editors.h"
#include "uLogSsz.h"

namespace {

using namespace koszty_test;

// Index of the cost logic, shared by the accessor below, the list builders and the form recorders,
// so they all address the same module.
const int kSsz = IDX("MI_SSZ");

// The cast is unchecked: it holds only while the logic registered under kSsz really is a LogSsz.
// It returns a reference to the object handed out by logika(), so callers own nothing.
LogSsz &ssz()
{
    return *static_cast<LogSsz *>(&logika(kSsz));
}

// Adds nothing to the shared fixture; the separate type gives these tests their own suite name, so
// they can be filtered as KosztySsz.*.
class KosztySsz : public Koszty
{};

TEST_F(KosztySsz, KomunikatyIWalidacjaKwoty)
{
    // The last row, -205, lies just past the known codes and pins that an unknown code yields an
    // empty text rather than a neighbour's message.
    const struct
    {
        int kod;
        const char *tekst;
    } komunikatyKlasy[] = {
        {-201, "Brak możliwości edycji kosztu generowanego automatycznie!"},
        {-202, "Brak możliwości usunięcia kosztu generowanego automatycznie!"},
        {-203, "Koszt nie może być ujemny!"},
        {-204, "Czas nie może być ujemny!"},
        {-205, ""},
    };
    for (const auto &k : komunikatyKlasy)
        EXPECT_EQ(ssz().ListaBledow(k.kod, QString()), QString::fromUtf8(k.tekst)) << k.kod;

    // A negative amount is refused with either decimal separator ("-0.01" and "-0,01"), while zero
    // and an empty amount pass. In the last row both values are negative, yet the result is 1,
    // because wiele = true bypasses the checks that give -203 and -204 elsewhere.
    const struct
    {
        const char *koszt, *czas;
        bool wiele;
        int wynik;
    } przypadki[] = {
        {"-0.01", "", false, -203}, {"-5", "", false, -203}, {"-0,01", "", false, -203}, {"0", "", false, 1},
        {"", "", false, 1},         {"12,5", "", false, 1},  {"1", "-1", false, -204},   {"-5", "-1", true, 1},
    };
    for (const auto &p : przypadki) {
        komunikaty.clear();
        TAppMapa w{{QStringLiteral("KOSZT"), QLatin1String(p.koszt)}};
        // CZAS enters the map only when the case has one, so the other rows also cover a record in
        // which the key is absent.
        if (*p.czas)
            w[QStringLiteral("CZAS")] = QLatin1String(p.czas);
        QString pole;
        EXPECT_EQ(ssz().SprawdzPoprawnosc(QStringLiteral("0"), &w, pole, false, p.wiele), p.wynik)
            << p.koszt << ' ' << p.czas;
        // A refusal must show exactly one message and an accepted record none; clearing the
        // recorder at the top of the loop keeps the cases independent.
        EXPECT_EQ(komunikaty.count(), p.wynik < 0 ? 1 : 0) << p.koszt;
        if (p.wynik < 0) {
            EXPECT_EQ(komunikaty.lastText(), ssz().ListaBledow(p.wynik, QString()));
        }
    }
}

// An automatic row is neither edited nor deleted, alone or among other selected rows; a row entered
// by hand is.
TEST_F(KosztySsz, WierszAutomatycznyChroniony)
{
    const Zlecenie z = noweZlecenie(QStringLiteral("SSZ-A"));
    const int prc = pracownikZeStawka(QStringLiteral("SSZ-PA"), QStringLiteral("60"));
    const int czas = czasPracy(QString::number(z.id), z.czynnosc, prc, 30);
    // The automatic row is not inserted by the test: recording the working time produces it, and
    // FK_SSZ_SCS links it back to that time entry. That link is how its ID is found here.
    const int automat = ile(QStringLiteral("SELECT ID FROM SERWIS_SZCZEGOLY WHERE FK_SSZ_SCS = %1").arg(czas));
    const int reczny = koszt(z.id, QStringLiteral("10"), 1);
    const int drugiReczny = koszt(z.id, QStringLiteral("20"), 1);
    EXPECT_TRUE(ssz().SprawdzCzyKosztAuto(automat));
    EXPECT_FALSE(ssz().SprawdzCzyKosztAuto(reczny));
    // An ID with no row behind it counts as not automatic.
    EXPECT_FALSE(ssz().SprawdzCzyKosztAuto(999999));

    // The recorder stands in for the edit form and makes it return 7. A 7 from Edytuj therefore
    // proves the call reached the form, while -201 with no recorded opening proves the refusal
    // came before it.
    NagranaEdycja forma(kSsz, 7);
    EXPECT_EQ(ssz().Edytuj(automat, nullptr, nullptr, nullptr), -201);
    EXPECT_TRUE(forma.otwarcia.empty());
    EXPECT_EQ(komunikaty.lastText(), QStringLiteral("Brak możliwości edycji kosztu generowanego automatycznie!"));
    EXPECT_EQ(ssz().Edytuj(reczny, nullptr, nullptr, nullptr), 7);
    ASSERT_EQ(forma.otwarcia.size(), 1u);
    EXPECT_EQ(forma.otwarcia[0].id, QString::number(reczny));

    // Queries the database afresh on each call, so the same lambda serves before and after the
    // deletions.
    const auto istnieja = [&] {
        return ile(QStringLiteral("SELECT COUNT(*) FROM SERWIS_SZCZEGOLY WHERE ID IN (%1, %2, %3)")
                       .arg(automat)
                       .arg(reczny)
                       .arg(drugiReczny));
    };
    TAppMapa bezPytania{{QStringLiteral("_@DONT_ASK"), QStringLiteral("1")}};
    komunikaty.clear();
    EXPECT_EQ(ssz().UsunRekord(QString::number(automat), &bezPytania), -202);
    EXPECT_EQ(komunikaty.lastText(), QStringLiteral("Brak możliwości usunięcia kosztu generowanego automatycznie!"));
    komunikaty.clear();
    // The manual row comes first in the list on purpose: deleting row by row until the automatic
    // one is met would already have lost it. The count of 3 below shows that nothing was removed.
    EXPECT_EQ(ssz().UsunWiele(QStringLiteral("%1,%2").arg(reczny).arg(automat), &bezPytania), -202);
    EXPECT_EQ(komunikaty.lastText(), QStringLiteral("Brak możliwości usunięcia kosztu generowanego automatycznie!"));
    EXPECT_EQ(istnieja(), 3);

    EXPECT_EQ(ssz().UsunRekord(QString::number(reczny), &bezPytania), 1);
    EXPECT_EQ(ssz().UsunWiele(QString::number(drugiReczny), &bezPytania), 1);
    // Only the automatic row is left of the three.
    EXPECT_EQ(istnieja(), 1);
}

// The real-cost list deletes every selected row through the logic's multi-delete: manual rows go
// together, a selection with an automatic row is refused as a whole (-202) and keeps every row.
TEST_F(KosztySsz, ListaUsuwaZaznaczoneWiersze)
{
    const Zlecenie z = noweZlecenie(QStringLiteral("SSZ-W"));
    const int prc = pracownikZeStawka(QStringLiteral("SSZ-PW"), QStringLiteral("60"));
    czasPracy(QString::number(z.id), z.czynnosc, prc, 30);
    koszt(z.id, QStringLiteral("10"), 1);
    koszt(z.id, QStringLiteral("20"), 1);
    const QString wiersze = QStringLiteral("SELECT COUNT(*) FROM SERWIS_SZCZEGOLY WHERE FK_SSZ_SRW = %1").arg(z.id);
    const int wszystkie = ile(wiersze);
    // One row generated from the working time plus two manual ones. The later counts rest on this,
    // hence the ASSERT.
    ASSERT_EQ(wszystkie, 3);
    std::unique_ptr<TxfmListaZalezna> l(lista(kSsz,
                                              {{QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_SSZ_SRW")},
                                               {QStringLiteral("_@FK_VALUE"), QString::number(z.id)},
                                               {QStringLiteral("AKCJA_WYKONAJ"), QStringLiteral("1")}}));
    ASSERT_NE(l, nullptr);
    ASSERT_TRUE(l->tvMain->multiSelect());
    TAppMapa bezPytania{{QStringLiteral("_@DONT_ASK"), QStringLiteral("1")}};

    l->tvMain->selectAll();   // the automatic row with them
    komunikaty.clear();
    l->DeleteRecord(&bezPytania);
    EXPECT_EQ(komunikaty.lastText(), QStringLiteral("Brak możliwości usunięcia kosztu generowanego automatycznie!"));
    EXPECT_EQ(ile(wiersze), wszystkie);

    // Manual rows are recognised by a NULL FK_SSZ_SCS in the database, not by their position, so
    // the test does not depend on the list's sort order.
    l->tvMain->clearSelection();
    for (int r = 0; r < l->tvMain->rowCount(); ++r)
        if (ile(QStringLiteral("SELECT COUNT(*) FROM SERWIS_SZCZEGOLY WHERE FK_SSZ_SCS IS NULL AND ID = %1")
                    .arg(l->tvMain->value(r, QStringLiteral("ID")).toInt()))
            == 1)
            l->tvMain->selectRow(r, true);
    l->DeleteRecord(&bezPytania);
    EXPECT_EQ(ile(wiersze), 1) << "both manual rows at once, the automatic one kept";
}

// The five places of the list: planned or real rows only, the order's date and type only under an
// object's rows, and the kind a new cost gets.
TEST_F(KosztySsz, ListaWPieciuMiejscach)
{
    const Zlecenie z = noweZlecenie(QStringLiteral("SSZ-L"));
    // One planned cost (last argument 0) and two real ones (1); the amounts differ, so each
    // expected list shows which kind was loaded.
    koszt(z.id, QStringLiteral("100"), 0);
    koszt(z.id, QStringLiteral("30"), 1);
    koszt(z.id, QStringLiteral("5"), 1);
    const QString msz = QString::number(IDX("MI_MSZ"));
    // AKCJA_WYKONAJ decides the kind: absent or "0" lists the planned row, "1" the real ones. The
    // order's columns appear only in the cases that also pass _@MASTER_MI, which is why "execution
    // form" lists the same rows as "real tab" without them.
    const struct
    {
        const char *miejsce;
        const char *pole;
        int klucz;
        std::vector<std::pair<const char *, QString>> params;
        QStringList kwoty;
        bool kolumnyZlecenia;
        const char *rzeczywisty;   // RZECZYWISTY handed to the form of a new cost; "" none
        const char *plik = nullptr;
    } przypadki[] = {
        {"planned tab", "FK_SSZ_SRW", z.id, {}, {"100"}, false, "", "koszty_planowane.png"},
        {"real tab",
         "FK_SSZ_SRW",
         z.id,
         {{"AKCJA_WYKONAJ", "1"}, {"_@MASTER_MI", msz}},
         {"30", "5"},
         true,
         "1",
         "koszty_rzeczywiste.png"},
        {"order form", "FK_SSZ_SRW", z.id, {{"AKCJA_WYKONAJ", "0"}}, {"100"}, false, ""},
        {"execution form", "FK_SSZ_SRW", z.id, {{"AKCJA_WYKONAJ", "1"}}, {"30", "5"}, false, "1"},
        {"object list",
         "FK_SRW_MSZ",
         z.obiekt,
         {{"AKCJA_WYKONAJ", "1"}, {"_@MASTER_MI", msz}, {"MASTER_DETAIL", "1"}},
         {"30", "5"},
         true,
         "1"},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.miejsce);
        TAppMapa params{{QStringLiteral("_@FK_FIELD"), QLatin1String(p.pole)},
                        {QStringLiteral("_@FK_VALUE"), QString::number(p.klucz)}};
        for (const auto &[k, v] : p.params)
            params[QLatin1String(k)] = v;
        std::unique_ptr<TxfmListaZalezna> l(lista(kSsz, params));
        ASSERT_NE(l, nullptr);
        QStringList kwoty;
        // The round trip through double drops trailing zeros, so a value such as 30.0000 compares
        // equal to "30".
        for (const QString &k : kolumna(l.get(), "KOSZT"))
            kwoty << QString::number(k.toDouble());
        // This sorts text, not numbers: "30" comes before "5", and the expected lists are written
        // in that order.
        kwoty.sort();
        EXPECT_EQ(kwoty, p.kwoty);
        EXPECT_EQ(widoczna(l.get(), "SRW_DATA_WYKONANIA"), p.kolumnyZlecenia);
        EXPECT_EQ(widoczna(l.get(), "SRW_TYP_TXT"), p.kolumnyZlecenia);
        EXPECT_TRUE(l->sbKlonuj->isHidden());
        if (p.plik) {
            okno.resize(820, 240);
            l->setGeometry(0, 0, 820, 240);
            zrzut(l.get(), p.plik);
        }

        // Created anew for each case, so the single opening asserted below belongs to this list
        // alone.
        NagranaEdycja forma(kSsz, 0);
        l->DodajRekord(nullptr, nullptr);
        ASSERT_EQ(forma.otwarcia.size(), 1u);
        const TAppMapa &wartosci = forma.otwarcia[0].wartosci;
        EXPECT_EQ(AppLog::vynValue(&wartosci, QStringLiteral("RZECZYWISTY")), QLatin1String(p.rzeczywisty));
        EXPECT_EQ(AppLog::vynValue(&wartosci, QLatin1String(p.pole)), QString::number(p.klucz));
    }
}

// A new planned cost: type 1 shows the employee, an inactive one is refused; switched to type 2 the
// part shows and the employee picked before is dropped on saving. A saved cost keeps its type.
TEST_F(KosztySsz, FormularzTypuKosztu)
{
    const Zlecenie z = noweZlecenie(QStringLiteral("SSZ-F"));
    const int prc = pracownikZeStawka(QStringLiteral("SSZ-PF"), QStringLiteral("50"));
    const int nieaktywny = pracownik(QStringLiteral("SSZ-PN"), true);
    const int prd = dodaj(QStringLiteral("INSERT INTO PRODUKTY (ID, KOD, CZESC) VALUES (%1, 'SSZ-CZ', 1)"), "G_PRD_ID");
    // The answers to the selection windows are queued before the form opens. The two for MI_PRC
    // are used in order: the first click picks the active employee, the second the inactive one.
    wybierz(IDX("MI_PRC"), {prc, {}});
    wybierz(IDX("MI_PRC"), {nieaktywny, {}});
    wybierz(IDX("MI_SDZ"), {z.czynnosc, {}});
    wybierz(IDX("MI_PRDCZESCI"), {prd, {}});
    // The steps are only queued here and run while Dodaj below has the form open. The captured
    // locals must therefore outlive that call.
    driver.then([&](QWidget *w) {
        EXPECT_EQ(tytul(w), QStringLiteral(" · NOWY KOSZT · "));
        EXPECT_TRUE(pozycjaWidoczna(w, "lciFk_Ssz_Prc"));
        EXPECT_FALSE(pozycjaWidoczna(w, "lciFk_Ssz_Prd"));
        kliknij(w, "beFk_Ssz_Prc", 0);
        kliknij(w, "beFk_Ssz_Prc", 0);
        EXPECT_EQ(komunikaty.lastText(), QStringLiteral("Nie można przydzielić nieaktywnego pracownika."));
        // The refused pick leaves the earlier employee in place.
        EXPECT_EQ(tekstEdytora(w, "beFk_Ssz_Prc"), QStringLiteral("SSZ-PF"));
        kliknij(w, "beFk_Ssz_Sdz", 0);
        zrzut(w, "koszt_nowy_pracownik.png");
        // The type is switched with an employee already chosen, which sets up the check of the
        // saved row further down.
        wybierzPozycje(w, "cbFk_Ssz_Sst", QStringLiteral("CZĘŚĆ"));
        EXPECT_FALSE(pozycjaWidoczna(w, "lciFk_Ssz_Prc"));
        EXPECT_TRUE(pozycjaWidoczna(w, "lciFk_Ssz_Prd"));
        kliknij(w, "beFk_Ssz_Prd", 0);
    });
    driver.then([](QWidget *w) {
        ustaw(w, "ceKoszt", 12.5);
        zrzut(w, "koszt_nowy_czesc.png");
    });
    driver.press(QStringLiteral("btZatwierdz"));
    TAppMapa wartosci{{QStringLiteral("FK_SSZ_SRW"), QString::number(z.id)}};
    const int id = ssz().Dodaj(nullptr, &wartosci, nullptr);
    ASSERT_GT(id, 0);
    // Nothing left in the queue means every scripted step really ran; otherwise the expectations
    // inside them could be skipped unnoticed.
    EXPECT_EQ(driver.pending(), 0);
    // The activity picker must have been opened for this order and with the transaction flag set.
    const TAppMapa sdzOkno = ostatnieParametry(IDX("MI_SDZ"));
    EXPECT_EQ(AppLog::vynValue(&sdzOkno, QStringLiteral("FK_SRW")), QString::number(z.id));
    EXPECT_EQ(AppLog::vynValue(&sdzOkno, QStringLiteral("_@TRANSACTION")), u"1");
    // COALESCE is needed because a NULL employee would turn the whole concatenated string into
    // NULL. The 0 in second place shows that the employee picked under type 1 was not saved; the
    // last two zeros mark a cost that is neither real nor automatic.
    EXPECT_EQ(
        wiersz(QStringLiteral(
                   "SELECT FK_SSZ_SST || '|' || COALESCE(FK_SSZ_PRC, 0) || '|' || FK_SSZ_PRD || '|' || FK_SSZ_SDZ "
                   "|| '|' || KOSZT || '|' || RZECZYWISTY || '|' || AUTOMAT FROM SERWIS_SZCZEGOLY WHERE ID = %1")
                   .arg(id)),
        QStringLiteral("2|0|%1|%2|12.5000|0|0").arg(prd).arg(z.czynnosc));

    driver.then([&](QWidget *w) {
        EXPECT_EQ(tytul(w), QStringLiteral(" · EDYCJA KOSZTU · "));
        EXPECT_FALSE(ModalDriver::find(w, QStringLiteral("cbFk_Ssz_Sst"))->isEnabled());
        EXPECT_TRUE(pozycjaWidoczna(w, "lciFk_Ssz_Prd"));
        zrzut(w, "koszt_edycja.png");
    });
    driver.press(QStringLiteral("btAnuluj"));
    // Cancelling the form makes Edytuj return 0, unlike the negative codes of a refusal.
    EXPECT_EQ(ssz().Edytuj(id, nullptr, nullptr, nullptr), 0);
    EXPECT_EQ(driver.pending(), 0);
}

}   // namespace
