// SPDX-License-Identifier: GPL-3.0-or-later
// Service orders end to end with the database's order procedures: raising from a failure report
// through the real edit form, executing through the real execution form with the questions that
// follow, the staff the database assigns, and cyclic copies with their dates.

#include "SrwTestSupport.h"
#include "EditorTypes.h"
#include "ufrSrwEdc.h"
#include "ufrSrwWykEdc.h"
#include "uvynRejestracjaModulu.h"

#include <QLabel>

namespace {

using namespace srw_test;
using AppLog::vynValue;
using vyn::rtl::MessageAnswer;

// The parts logic as the parts issue will publish it: slot 2 says whether parts are to be issued,
// slot 0 issues them; here it answers and records.
class CzesciTestowe : public TLog
{
public:
    CzesciTestowe() : TLog(-1)
    {
        // Records the key read under SRW_ID and answers doWydania; 0, the default, means there is
        // nothing to issue, so a test has to raise it to get the question about parts.
        UstawOperacje(2, [this](TAppMapa *p, QWidget *, int, TAppMapa *) {
            sprawdzone << vynValue(p, QStringLiteral("SRW_ID"));
            return doWydania;
        });
        // The issuing call passes the order under ID_SRW, not SRW_ID as the check does; the
        // separate list shows that issuing ran and for which order.
        UstawOperacje(0, [this](TAppMapa *p, QWidget *, int, TAppMapa *) {
            wydane << vynValue(p, QStringLiteral("ID_SRW"));
            return 1;
        });
    }
    int doWydania = 0;
    QStringList sprawdzone, wydane;
};

class Procedury : public Zlecenia
{
protected:
    void SetUp() override
    {
        Zlecenia::SetUp();
        // The base set-up has to run first: these calls then have the last word on what opens
        // under the two keys.
        AppIF->Edits.InsOvr(kSrw, Edycja<TfrSrwEdc>().edycja);
        AppIF->Edits.InsOvr(kSrwWyk, Edycja<TfrSrwWykEdc>().edycja);
    }
    void TearDown() override
    {
        // The registry was given a bare pointer to an object the test body owns, so the entry must
        // not stay for the next test. Tests that registered nothing pass here as well.
        AppIF->Logs.Del(IDX("MI_SCZ"));
        Zlecenia::TearDown();
    }

    static int numer(int id) { return ile(QStringLiteral("SELECT NUMER FROM SERWIS WHERE ID = %1").arg(id)); }
};

// Slot 0 through the real form: confirmed, the order takes the report's values and the object's line
// with a new number, the report is accepted, and no kind dialog opens; again on the same report it
// is refused before anything opens; cancelled, nothing stays and the report stays new.
TEST_F(Procedury, ZlecenieZeZgloszenia)
{
    const int lin = linia(QStringLiteral("L-SRW-ZGL"));
    const int maszyna = obiektNaLinii(QStringLiteral("SRW-ZGL"), lin);
    const int odpowiedzialny = pracownik(QStringLiteral("SRW-ZGL-ODP"));
    // Gives the object an employee responsible for repairs, so that a new repair order gets staff.
    // Without this row the unchanged count of SERWIS_PRACOWNICY after the cancel would prove
    // nothing.
    srw_test::wykonaj(QStringLiteral("INSERT INTO MASZYNY_PRACOWNICY (ID, FK_MPR_MSZ, FK_MPR_PRC, ODP_NAPRAWY) "
                                     "VALUES (NEXT VALUE FOR G_MPR_ID, %1, %2, 1)")
                          .arg(maszyna)
                          .arg(odpowiedzialny));
    // The last value is the priority: it comes back as the 2 before the status in the expected
    // text below.
    Zgloszenie z{maszyna,
                 pracownik(QStringLiteral("SRW-ZGL")),
                 dzialanie(QStringLiteral("Awaria pompy"), 4),
                 przyczyna(QStringLiteral("Zatarcie")),
                 skutek(QStringLiteral("Przestój linii")),
                 2};
    dialog(kTypDlg, atrapy().rodzaje, [](TAppMapa *) { return 1; });
    const int wczesniejsze = numer(zlecenie(maszyna));

    const int anulowany = zgloszenie(z);
    const int przed = ileZlecen();
    const int dzialaniaPrzed = ile(QStringLiteral("SELECT COUNT(*) FROM SERWIS_DZIALANIA"));
    const int pracownicyPrzed = ile(QStringLiteral("SELECT COUNT(*) FROM SERWIS_PRACOWNICY"));
    // Queued before the call: Operacja returns only once the form is closed, so nothing after it
    // could press the button.
    driver.press(QStringLiteral("btAnuluj"));
    EXPECT_EQ(srw().Operacja(0, nullptr, nullptr, anulowany, nullptr), 0);
    EXPECT_EQ(ileZlecen(), przed);
    EXPECT_EQ(ile(QStringLiteral("SELECT COUNT(*) FROM SERWIS_DZIALANIA")), dzialaniaPrzed);
    EXPECT_EQ(ile(QStringLiteral("SELECT COUNT(*) FROM SERWIS_PRACOWNICY")), pracownicyPrzed);
    // 0 is a new report and 1 an accepted one, as the confirmed run shows.
    EXPECT_EQ(ile(QStringLiteral("SELECT STATUS FROM SERWIS_ZGLOSZENIA WHERE ID = %1").arg(anulowany)), 0);

    const int raport = zgloszenie(z);
    // Runs while the form is open, ahead of the queued press. Only the first 20 characters are
    // compared, exactly the length of the expected text, because the order's number follows.
    driver.then([&](QWidget *okno) {
        EXPECT_EQ(qobject_cast<TfrSrwEdc *>(okno)->stxTytul->text().left(20), tekst("Zlecenie NAPRAWY Nr "));
    });
    driver.press(QStringLiteral("btZatwierdz"));
    const int id = srw().Operacja(0, nullptr, nullptr, raport, nullptr);
    ASSERT_GT(id, 0);
    // An empty queue shows that the title check really ran; a step left over would otherwise go
    // unnoticed.
    EXPECT_EQ(driver.pending(), 0);
    EXPECT_TRUE(atrapy().rodzaje.empty());
    // All fields are joined into one text. In SQL a NULL operand makes the whole || result NULL,
    // so a single unfilled field fails the comparison. The line comes from the object, as the test
    // gives the report none.
    EXPECT_EQ(
        wartosc(QStringLiteral(
                    "SELECT TYP || '/' || FK_SRW_MSZ || '/' || FK_SRW_LNE || '/' || FK_SRW_SZG || '/' || "
                    "FK_SRW_DZL_AWARIA || '/' || FK_SRW_PAW || '/' || FK_SRW_SAW || '/' || PRIORYTET || '/' || STATUS "
                    "FROM SERWIS WHERE ID = %1")
                    .arg(id))
            .toString(),
        QStringLiteral("0/%1/%2/%3/%4/%5/%6/2/0")
            .arg(maszyna)
            .arg(lin)
            .arg(raport)
            .arg(z.awaria)
            .arg(z.przyczyna)
            .arg(z.skutek));
    EXPECT_GT(numer(id), wczesniejsze);
    EXPECT_EQ(ile(QStringLiteral("SELECT STATUS FROM SERWIS_ZGLOSZENIA WHERE ID = %1").arg(raport)), 1);

    komunikaty.clear();
    const int formularzy = int(atrapy().formularze.size());
    // A refusal is a negative code, distinct from the 0 of a cancel and the positive key of an
    // order.
    EXPECT_EQ(srw().Operacja(0, nullptr, nullptr, raport, nullptr), -312);
    EXPECT_EQ(komunikaty.texts(), QStringList{tekst("Dla wybranego zgłoszenia istnieje już zlecenie!")});
    EXPECT_EQ(int(atrapy().formularze.size()), formularzy);
    EXPECT_EQ(ileZlecen(QStringLiteral("FK_SRW_SZG = %1").arg(raport)), 1);
}

// The staff of a new order: for each of its activities, one row per employee of the object
// responsible for the order's kind, none doubled.
TEST_F(Procedury, PracownicyOdpowiedzialniZaRodzaj)
{
    const int maszyna = obiekt(QStringLiteral("SRW-PRC"));
    const int naprawy = pracownik(QStringLiteral("SRW-PRC-N"));
    const int przeglady = pracownik(QStringLiteral("SRW-PRC-P"));
    const int oba = pracownik(QStringLiteral("SRW-PRC-NP"));
    // Responsible for both kinds below and still absent from the expected rows, so it is the flag
    // given here that keeps this employee out.
    const int nieaktywny = pracownik(QStringLiteral("SRW-PRC-X"), true);
    // The order is of kind 1, an inspection, so only the przeglady column counts: {1, 0} is left
    // out, {0, 1} and {1, 1} come in, the latter once although both its flags are set.
    const struct
    {
        int prc, naprawy, przeglady;
    } odpowiedzialni[] = {{naprawy, 1, 0}, {przeglady, 0, 1}, {oba, 1, 1}, {nieaktywny, 1, 1}};
    for (const auto &o : odpowiedzialni)
        srw_test::wykonaj(
            QStringLiteral("INSERT INTO MASZYNY_PRACOWNICY (ID, FK_MPR_MSZ, FK_MPR_PRC, ODP_NAPRAWY, ODP_PRZEGLADY) "
                           "VALUES (NEXT VALUE FOR G_MPR_ID, %1, %2, %3, %4)")
                .arg(maszyna)
                .arg(o.prc)
                .arg(o.naprawy)
                .arg(o.przeglady));
    // Two activities, because staff rows belong to an activity: two employees for each make four
    // rows.
    const int a = dzialanie(QStringLiteral("Przegląd 1"), 1);
    const int b = dzialanie(QStringLiteral("Przegląd 2"), 1);
    // The scripted form confirms by returning the order's key; 0 would mean a cancel.
    formularz([](int id, TAppMapa *) { return id; });
    TAppMapa wartosci{{QStringLiteral("FK_SRW_MSZ"), QString::number(maszyna)},
                      {QStringLiteral("TYP"), QStringLiteral("1")}};
    TAppMapa params{{QStringLiteral("DZIALANIA"), QStringLiteral("%1,%2").arg(a).arg(b)}};
    const int id = srw().Dodaj(&params, &wartosci, nullptr);
    ASSERT_GT(id, 0);
    // The inner ORDER BY fixes the order in which LIST joins the entries. Each entry is activity,
    // employee and status, so a doubled row would appear as a repeated entry instead of vanishing.
    const QString pary =
        wartosc(
            QStringLiteral("SELECT LIST(PARA, ' ') FROM (SELECT D.FK_SDZ_DZL || '-' || P.FK_SPC_PRC || '-' || "
                           "P.STATUS AS PARA FROM SERWIS_PRACOWNICY P JOIN SERWIS_DZIALANIA D ON D.ID = P.FK_SPC_SDZ "
                           "WHERE P.FK_SPC_SRW = %1 ORDER BY D.FK_SDZ_DZL, P.FK_SPC_PRC)")
                .arg(id))
            .toString();
    // With a = 10, b = 11, przeglady = 5 and oba = 6 this gives 10-5-0 10-6-0 11-5-0 11-6-0. It
    // matches the sorted rows because the helpers were called in that order and later rows get
    // higher keys.
    const QString oczekiwane = QStringLiteral("%1-%2-0 %1-%3-0 %4-%2-0 %4-%3-0").arg(a).arg(przeglady).arg(oba).arg(b);
    EXPECT_EQ(pary, oczekiwane);
}

// Slot 1 through the real execution form.
TEST_F(Procedury, WykonanieZlecenia)
{
    const int maszyna = obiekt(QStringLiteral("SRW-WYK"));
    auto czesci = std::make_unique<CzesciTestowe>();
    AppIF->Logs.InsOvr(IDX("MI_SCZ"), czesci.get());

    // Cancelled: the order is back at status 0 without an acceptance date.
    const int anulowane = zlecenie(maszyna, 1);
    // The form proposes 2, executed, while the row it edits is already at 1 with an acceptance
    // date: the procedure runs before the form opens, and the cancel has to take that back.
    driver.then([&](QWidget *okno) {
        EXPECT_EQ(qobject_cast<vyn::widgets::EditorWidget *>(ModalDriver::find(okno, QStringLiteral("rgStatus")))
                      ->value()
                      .toInt(),
                  2);
        TAppMapa wiersz;
        srw().Tabela()->SelectRecordPk(&wiersz, QString::number(anulowane), true);
        EXPECT_EQ(wiersz[QStringLiteral("STATUS")], QStringLiteral("1"));   // inside the transaction
        EXPECT_FALSE(wiersz[QStringLiteral("DATA_PRZYJECIA")].isEmpty());
    });
    driver.press(QStringLiteral("btAnuluj"));
    EXPECT_EQ(srw().Operacja(1, nullptr, nullptr, anulowane, nullptr), 0);
    EXPECT_EQ(ile(QStringLiteral("SELECT COUNT(*) FROM SERWIS WHERE ID = %1 AND STATUS = 0 AND DATA_PRZYJECIA IS NULL")
                      .arg(anulowane)),
              1);

    // At status 1 the procedure does not run again; saved "W realizacji": no date, no questions.
    const int wRealizacji = zlecenie(maszyna, 1, 1);
    // The order was created at status 1, and the form keeps it instead of proposing 2 as for a new
    // order.
    driver.then([&](QWidget *okno) {
        EXPECT_EQ(qobject_cast<vyn::widgets::EditorWidget *>(ModalDriver::find(okno, QStringLiteral("rgStatus")))
                      ->value()
                      .toInt(),
                  1);
    });
    driver.press(QStringLiteral("btZatwierdz"));
    komunikaty.clear();
    EXPECT_EQ(srw().Operacja(1, nullptr, nullptr, wRealizacji, nullptr), wRealizacji);
    // DATA_PRZYJECIA stays NULL because the helper set status 1 directly; a date here would mean
    // that the accepting procedure had run after all.
    EXPECT_EQ(ile(QStringLiteral("SELECT COUNT(*) FROM SERWIS WHERE ID = %1 AND STATUS = 1 AND DATA_PRZYJECIA IS NULL "
                                 "AND DATA_WYKONANIA IS NULL")
                      .arg(wRealizacji)),
              1);
    EXPECT_EQ(komunikaty.count(), 0);
    EXPECT_TRUE(czesci->sprawdzone.isEmpty());

    // Executed with parts to issue and a recommended activity: both questions, "Tak" to both.
    const int glowna = dzialanie(QStringLiteral("Wymiana filtra"), 1);
    const int zalecana = dzialanie(QStringLiteral("Kontrola szczelności"), 1);
    // The recommendation is made for result 1, the same value the order's activity gets in
    // WYKONANO below.
    srw_test::wykonaj(QStringLiteral("INSERT INTO DZIALANIA_ZALECANE (ID, FK_DZC_DZL, FK_DZC_DZL_POWIAZANA, STATUS) "
                                     "VALUES (NEXT VALUE FOR G_DZC_ID, %1, %2, 1)")
                          .arg(glowna)
                          .arg(zalecana));
    const int wykonane = zlecenie(maszyna, 1);
    srw_test::wykonaj(QStringLiteral("INSERT INTO SERWIS_DZIALANIA (ID, FK_SDZ_SRW, FK_SDZ_DZL, FK_SDZ_MSZ, WYKONANO) "
                                     "VALUES (NEXT VALUE FOR G_SRWDZL_ID, %1, %2, %3, 1)")
                          .arg(wykonane)
                          .arg(glowna)
                          .arg(maszyna));
    czesci->doWydania = 1;
    dialog(kTypDlg, atrapy().rodzaje, [](TAppMapa *) { return 1; });
    // Confirms the follow-up order's form by script, so the one queued press is left for the
    // execution form.
    formularz([](int id, TAppMapa *) { return id; });
    driver.press(QStringLiteral("btZatwierdz"));
    komunikaty.answer(MessageAnswer::Yes);
    komunikaty.answer(MessageAnswer::Yes);
    EXPECT_EQ(srw().Operacja(1, nullptr, nullptr, wykonane, nullptr), wykonane);
    EXPECT_EQ(
        ile(QStringLiteral("SELECT COUNT(*) FROM SERWIS WHERE ID = %1 AND STATUS = 2 AND DATA_WYKONANIA IS NOT NULL "
                           "AND DATA_PRZYJECIA IS NOT NULL")
                .arg(wykonane)),
        1);
    EXPECT_EQ(komunikaty.texts(),
              (QStringList{tekst("Czy utworzyć dokument wydania części?"),
                           tekst("Czy dodać zlecenie z zalecanymi czynnościami?")}));
    EXPECT_EQ(czesci->sprawdzone, QStringList{QString::number(wykonane)});
    EXPECT_EQ(czesci->wydane, QStringList{QString::number(wykonane)});
    ASSERT_EQ(atrapy().rodzaje.size(), 1u);   // the follow-up order has no kind yet
    // The call returned the executed order's key, so the follow-up has to be found through its
    // source.
    const int nastepne = ile(QStringLiteral("SELECT ID FROM SERWIS WHERE FK_SRW_SRW_ZRODLO = %1").arg(wykonane));
    ASSERT_GT(nastepne, 0);
    EXPECT_EQ(ile(QStringLiteral("SELECT FK_SRW_MSZ FROM SERWIS WHERE ID = %1").arg(nastepne)), maszyna);
    EXPECT_EQ(ile(QStringLiteral("SELECT COUNT(*) FROM SERWIS_DZIALANIA WHERE FK_SDZ_SRW = %1 AND FK_SDZ_DZL = %2")
                      .arg(nastepne)
                      .arg(zalecana)),
              1);
}

// Slot 2 with the start given by the scripted dialog: each copy gets its own number, the pattern as
// its source, no failure report, and its dates moved by the offset of its step.
TEST_F(Procedury, KopieCykliczne)
{
    const int maszyna = obiekt(QStringLiteral("SRW-CYK"));
    // OKRES 4 steps in months and 1 in hours. The first row counts every date from the start: 31
    // January plus 1, 2 and 3 months gives 28 February, 31 March and 30 April, whereas adding a
    // month to the previous copy would get stuck on the 28th.
    const struct
    {
        const char *nazwa, *poczatek;
        int ile, co, okres;
        // Dates to the minute, one per copy and ascending, so their number has to equal ile. The
        // last row keeps 08:00 on both sides of a clock change.
        std::vector<const char *> daty;
    } przypadki[] = {
        {"co miesiąc od 31 stycznia",
         "2027-01-31 08:00:00",
         3,
         1,
         4,
         {"2027-02-28 08:00", "2027-03-31 08:00", "2027-04-30 08:00"}},
        {"co 24 godziny",
         "2027-05-01 10:30:00",
         3,
         24,
         1,
         {"2027-05-02 10:30", "2027-05-03 10:30", "2027-05-04 10:30"}},
        {"przez zmianę czasu", "2027-03-15 08:00:00", 1, 1, 4, {"2027-04-15 08:00"}},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        const int wzor = zlecenie(maszyna, 1, 0, QStringLiteral("TIMESTAMP '%1'").arg(QLatin1String(p.poczatek)));
        const int raport = zgloszenie({maszyna, pracownik(QStringLiteral("SRW-CYK-%1").arg(wzor))});
        // Only a pattern that has a report can show that its copies drop it.
        srw_test::wykonaj(QStringLiteral("UPDATE SERWIS SET FK_SRW_SZG = %1 WHERE ID = %2").arg(raport).arg(wzor));
        dialog(kCykliczneDlg, atrapy().cykle, [&](TAppMapa *w) {
            (*w)[QStringLiteral("ILE_ZLECEN")] = QString::number(p.ile);
            (*w)[QStringLiteral("CO_ILE_OKRESOW")] = QString::number(p.co);
            (*w)[QStringLiteral("OKRES")] = QString::number(p.okres);
            (*w)[QStringLiteral("DATA_POCZATKOWA")] = QLatin1String(p.poczatek);
            return 1;
        });
        EXPECT_EQ(srw().Operacja(2, nullptr, nullptr, wzor, nullptr), 0);
        const QString kopie = QStringLiteral("FROM SERWIS WHERE FK_SRW_SRW_ZRODLO = %1").arg(wzor);
        // Sixteen characters reach to the minutes, as in 2027-02-28 08:00. Skipping empty parts
        // turns a result without copies into an empty list rather than a list with one empty text.
        const QStringList daty =
            wartosc(QStringLiteral("SELECT LIST(D, ',') FROM (SELECT SUBSTRING(CAST(DATA_PLANOWANA AS VARCHAR(30)) "
                                   "FROM 1 FOR 16) AS D ")
                    + kopie + QStringLiteral(" ORDER BY DATA_PLANOWANA)"))
                .toString()
                .split(u',', Qt::SkipEmptyParts);
        // Equal to ile only if no two copies share a number and none repeats the pattern's.
        EXPECT_EQ(ile(QStringLiteral("SELECT COUNT(DISTINCT NUMER) ") + kopie
                      + QStringLiteral(" AND NUMER <> %1").arg(numer(wzor))),
                  p.ile);
        EXPECT_EQ(
            ile(QStringLiteral("SELECT COUNT(*) ") + kopie + QStringLiteral(" AND FK_SRW_SZG IS NULL AND STATUS = 0")),
            p.ile);
        QStringList oczekiwane;
        for (const char *d : p.daty)
            oczekiwane << QLatin1String(d);
        EXPECT_EQ(daty, oczekiwane);
    }
}

// A clone opens in its form; cancelled, no copy stays.
TEST_F(Procedury, KlonAnulowanyNieZostawiaKopii)
{
    const int wzor = zlecenie(obiekt(QStringLiteral("SRW-KLN")), 2);
    int kopia = 0;
    // Notes the copy's key and cancels with 0. That a key arrives at all shows the copy is written
    // before its form opens, so the cancel has something to remove.
    formularz([&](int id, TAppMapa *) {
        kopia = id;
        return 0;
    });
    EXPECT_EQ(srw().Klonuj(wzor, nullptr, nullptr, nullptr), 0);
    EXPECT_GT(kopia, 0);
    EXPECT_NE(kopia, wzor);
    EXPECT_EQ(ileZlecen(QStringLiteral("ID = %1").arg(kopia)), 0);

    // The same call confirmed, so that the missing copy above is known to come from the cancel.
    formularz([](int id, TAppMapa *) { return id; });
    const int zatwierdzona = srw().Klonuj(wzor, nullptr, nullptr, nullptr);
    ASSERT_GT(zatwierdzona, 0);
    EXPECT_EQ(ile(QStringLiteral("SELECT TYP FROM SERWIS WHERE ID = %1").arg(zatwierdzona)), 2);
}

}   // namespace
