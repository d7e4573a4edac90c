// SPDX-License-Identifier: GPL-3.0-or-later
// Dunning documents through their logic: a reminder or an interest note made in a transaction of its
// own (the contractor list, the header's form and the positions' confirmation window scripted),
// approving one under its row's lock with the note's receivable, and the positions' deletion rule.
// Every outcome is read back through the test's own connection.

#include "db/SequenceBehindRows.h"
#include "Convert.h"
#include "FinanceDesk.h"
#include "ModalDriver.h"
#include "Screenshots.h"
#include "StlTestSupport.h"
#include "uLogDfn.h"
#include "uLogDfp.h"
#include "uStlSloty.h"
#include "ufrRzrEdc.h"
#include "uLogCommon.h"
#include "uvynFastReportExport.h"
#include "uvynKwotaSlownie.h"
#include "uvynObject.h"
#include "uvynView.h"

#include <QProcess>
#include <QTemporaryDir>

#include <QLabel>

using namespace stl_test;

namespace {

const QString kDzien = QStringLiteral("2026-03-31");

LogDfn &dfn()
{
    return logika<LogDfn>(kDfn);
}

LogDfp &dfp()
{
    return logika<LogDfp>(kDfp);
}

QString rodzaj(const char *kod)
{
    return tekst(QStringLiteral("SELECT ID FROM DOKUMENTY WHERE KOD = '%1'").arg(QLatin1String(kod)));
}

int naglowki(const QString &knt)
{
    return liczba(QStringLiteral("SELECT COUNT(*) FROM DOKUMENTY_FINANSE WHERE FK_KNT = ") + knt);
}

int pozycjeKontrahenta(const QString &knt)
{
    return liczba(QStringLiteral("SELECT COUNT(*) FROM DOKUMENTY_FINANSE_POZYCJE P JOIN ROZRACHUNKI R ON R.ID = "
                                 "P.FK_RZR WHERE R.FK_KNT = ")
                  + knt);
}

// The positions of a document as "receivable amount paid delay rate interest due", in receivable
// order, read through the view on the back-end it stands on (the logic's transaction while it is open).
QStringList pozycjeWidoku(const QString &id)
{
    TvynRecordSet wiersze;
    AppIF->Views.Val(kDfp)->SelectRecordSet(&wiersze, QStringLiteral(" WHERE FK_DFN = ") + id,
                                            QStringLiteral("RZR_DEW_KOD"), true);
    QStringList wynik;
    for (const TvynRecord &w : wiersze)
        wynik << QStringList{w.at(QStringLiteral("RZR_DEW_KOD")),  w.at(QStringLiteral("KWOTA")),
                             w.at(QStringLiteral("KWOTA_WPLATY")), w.at(QStringLiteral("ZWLOKA")),
                             w.at(QStringLiteral("STOPA")),        w.at(QStringLiteral("KWOTA_ODSETKI")),
                             w.at(QStringLiteral("DO_ZAPLATY"))}
                     .join(u' ');
    return wynik;
}

// The positions of a document as "receivable amount paid delay rate interest due", in receivable
// order: the query, and its committed result through the test's connection.
QString sqlPozycji(const QString &id)
{
    return QStringLiteral("SELECT LIST(T, '|') FROM (SELECT P.RZR_DEW_KOD || ' ' || %1 || ' ' || %2 || ' ' || P.ZWLOKA "
                          "|| ' ' || %3 || ' ' || %4 || ' ' || %5 AS T FROM V_DOKUMENTY_FINANSE_POZYCJE P WHERE "
                          "P.FK_DFN = %6 ORDER BY P.RZR_DEW_KOD)")
        .arg(dwa("P.KWOTA"), dwa("P.KWOTA_WPLATY"), dwa("P.STOPA"), dwa("P.KWOTA_ODSETKI"), dwa("P.DO_ZAPLATY"), id);
}

QString pozycjeBazy(const QString &id)
{
    return tekst(sqlPozycji(id));
}

// The same without the amount due, as the first tests name them.
QString pozycjeBezDoZaplaty(const QString &id)
{
    QStringList w = pozycjeBazy(id).split(u'|', Qt::SkipEmptyParts);
    for (QString &p : w)
        p = p.section(u' ', 0, 5);
    return w.join(u'|');
}

// The contractor's receivables A (1000, due 31 January) and B (500, due 20 February, 200 of it paid
// on 10 March) in PLN; the company's defaults: no minimum delay or amount, 10 % interest, a note
// making its receivable.
class Dfn : public StlKontrahenta
{
protected:
    void SetUp() override
    {
        StlKontrahenta::SetUp();
        wykonaj(QStringLiteral("UPDATE KONFIGURACJA SET DFN_MIN_ZWLOKA = 0, DFN_MIN_KWOTA = 0, DFN_ODSETKI_STAWKA = "
                               "10, DFN_NOTA_RZR = 1"));
        rzrA = naleznosc(QStringLiteral("A-") + knt, "1000", "2026-01-31");
        rzrB = naleznosc(QStringLiteral("B-") + knt, "500", "2026-02-20");
        wykonaj(QStringLiteral("INSERT INTO ROZRACHUNKI_2_FINANSE (ID, FK_RZR, FK_FNN, KWOTA, DATA_WPLATY) VALUES "
                               "(NEXT VALUE FOR G_RZR2FNN_ID, %1, %2, 200, '2026-03-10')")
                    .arg(rzrB, operacja(rkb, knt, "200")));
        formularz.praca = [this](const QString &, TAppMapa *, TAppMapa *w) { return zapisz(*w); };
        kontrahenci.wynik = knt.toInt();
    }
    void TearDown() override
    {
        wykonaj(QStringLiteral("UPDATE KONFIGURACJA SET DFN_MIN_ZWLOKA = 0, DFN_MIN_KWOTA = 0, DFN_ODSETKI_STAWKA = "
                               "0, DFN_NOTA_RZR = 0"));
        StlKontrahenta::TearDown();
    }

    QString naleznosc(const QString &numer, const char *wartosc, const char *termin)
    {
        return wiersz("G_RZR_ID", QStringLiteral("ROZRACHUNKI"),
                      QStringLiteral("KIERUNEK, DEW_KOD, DEW_DATA_WYSTAWIENIA, DEW_TERMIN_ZAPLATY, WARTOSC, FK_SZP, "
                                     "FK_KNT, FK_WLT, FK_TKR, WALUTA_KURS"),
                      QStringLiteral("1, '%1', '2026-01-01', '%2', %3, 1, %4, 1, 1, 1")
                          .arg(numer, QLatin1String(termin), QLatin1String(wartosc), knt));
    }

    // What the header's form saves for a new document of the kind ("Auto": no number, no code).
    int zapisz(TAppMapa &w)
    {
        w.try_emplace(QStringLiteral("DATA_WYSTAWIENIA"), kDzien);
        w.try_emplace(QStringLiteral("FK_WLT"), QStringLiteral("1"));
        w.try_emplace(QStringLiteral("SPOSOB_NAL_ODSETEK"), QStringLiteral("0"));
        w.try_emplace(QStringLiteral("PON_WSZYSTKIE"), QStringLiteral("0"));
        QString pole;
        return dfn().Zapisz(false, QStringLiteral("0"), pole, &w, true, false);
    }

    // A receivable paid in full `dni` days after its due date of 20 February.
    QString splaconaPoTerminie(const QString &numer, int dni)
    {
        const QString rzr = naleznosc(numer, "100", "2026-02-20");
        wykonaj(QStringLiteral("INSERT INTO ROZRACHUNKI_2_FINANSE (ID, FK_RZR, FK_FNN, KWOTA, DATA_WPLATY) VALUES "
                               "(NEXT VALUE FOR G_RZR2FNN_ID, %1, %2, 100, DATEADD(%3 DAY TO DATE '2026-02-20'))")
                    .arg(rzr, operacja(rkb, knt, "100"))
                    .arg(dni));
        return rzr;
    }

    // A document of the kind made through Dodaj with its positions confirmed (a reminder taking also
    // receivables of earlier reminders); its key.
    QString dokument(const char *kod)
    {
        pozycje.wynik = 1;
        TAppMapa params,
            w{{QStringLiteral("FK_DKM"), rodzaj(kod)}, {QStringLiteral("PON_WSZYSTKIE"), QStringLiteral("1")}};
        const int id = dfn().Dodaj(&params, &w, nullptr);
        EXPECT_GT(id, 0);
        return QString::number(id);
    }

    // Every record the logic moves is on the main back-end again.
    void naGlownym() const
    {
        TvynDbTech *glowny = AppDM->DbT;
        for (const int n : {kDfn, kDfp, kRzr}) {
            EXPECT_EQ(AppIF->Tables.Val(n)->getDbT(), glowny) << n;
            EXPECT_EQ(AppIF->Views.Val(n)->getDbT(), glowny) << n;
        }
        EXPECT_EQ(AppIF->Procs.Val(IDX("SPI_P_DFN_GEN_RZR"))->getDbT(), glowny);
    }

    QString rzrA, rzrB;
    ListaZastepcza kontrahenci{"MI_KNT"};
    ListaZastepcza pozycje{"MI_DFPZAL"};
    FormularzZastepczy formularz{"MI_DFN"};
};

TEST_F(Dfn, DodajPokazujePozycjeWTransakcjiIZatwierdzaJeTylkoPotwierdzone)
{
    // The window sees the positions the database wrote, in the logic's transaction; the second
    // connection sees no header meanwhile.
    QStringList widziane;
    int naglowkiObok = -1;
    pozycje.wybor = [&](const TAppMapa &p) {
        widziane = pozycjeWidoku(p.at(QStringLiteral("_@FK_VALUE")));
        naglowkiObok = naglowki(knt);
        return pozycje.wynik;
    };
    const struct
    {
        const char *nazwa;
        int kontrahent, formularz, okno, wynik;   // wynik 1: the new key
    } przypadki[] = {
        {"lista kontrahentów anulowana", 0, 1, 1, 0},
        {"formularz anulowany", 1, 0, 1, 0},
        {"okno pozycji anulowane", 1, 1, 0, 0},
        {"potwierdzone", 1, 1, 1, 1},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        kontrahenci.wywolania.clear();
        pozycje.wywolania.clear();
        formularz.otwarcia.clear();
        widziane.clear();
        kontrahenci.wynik = p.kontrahent ? knt.toInt() : 0;
        formularz.praca = [&](const QString &, TAppMapa *, TAppMapa *w) { return p.formularz ? zapisz(*w) : 0; };
        pozycje.wynik = p.okno;
        TAppMapa params, w{{QStringLiteral("FK_DKM"), rodzaj("PON")}, {QStringLiteral("STOPA"), QStringLiteral("12")}};
        const int id = dfn().Dodaj(&params, &w, nullptr);
        naGlownym();
        ASSERT_EQ(kontrahenci.wywolania.size(), 1u);
        EXPECT_TRUE(kontrahenci.wywolania.front().wybierz);
        EXPECT_EQ(kontrahenci.wywolania.front().params,
                  (TAppMapa{{QStringLiteral("_@NO_DETAILS"), QStringLiteral("1")}}));
        // Before any transaction nothing else opens.
        EXPECT_EQ(formularz.otwarcia.size(), p.kontrahent ? 1u : 0u);
        EXPECT_EQ(pozycje.wywolania.size(), p.kontrahent && p.formularz ? 1u : 0u);
        if (p.wynik) {
            EXPECT_GT(id, 0);
        } else {
            EXPECT_EQ(id, 0);
        }
        EXPECT_EQ(naglowki(knt), p.wynik);
        EXPECT_EQ(pozycjeKontrahenta(knt), p.wynik ? 2 : 0);
        if (!p.kontrahent || !p.formularz)
            continue;
        // The form: a new header with the chosen contractor and the defaults, the caller's rate kept.
        const auto &otwarcie = formularz.otwarcia.front();
        EXPECT_FALSE(otwarcie.edycja);
        EXPECT_EQ(otwarcie.id, QStringLiteral("0"));
        EXPECT_EQ(otwarcie.wartosci.at(QStringLiteral("FK_KNT")), knt);
        EXPECT_EQ(otwarcie.wartosci.at(QStringLiteral("STOPA")), QStringLiteral("12"));
        EXPECT_EQ(liczba(QStringLiteral("SELECT CAST(%1 AS INTEGER) FROM RDB$DATABASE")
                             .arg(otwarcie.wartosci.at(QStringLiteral("MIN_ZWLOKA")))),
                  0);
        // The window: the positions of the new header in the logic's transaction, with confirmation.
        const auto &okno = pozycje.wywolania.front();
        EXPECT_FALSE(okno.wybierz);
        EXPECT_EQ(okno.logika, kDfp);
        EXPECT_EQ(okno.sql, kDfp);
        EXPECT_EQ(okno.params.at(QStringLiteral("_@FK_FIELD")), QStringLiteral("FK_DFN"));
        EXPECT_EQ(okno.params.at(QStringLiteral("_@TRANSACTION")), QStringLiteral("1"));
        EXPECT_EQ(okno.params.at(QStringLiteral("_@LISTA_ZATWIERDZ")), QStringLiteral("1"));
        EXPECT_EQ(naglowkiObok, 0);
        // A at 12 % over the 59 days late, B on its unpaid 300 over 39 days; C, paid late, has no
        // place on a reminder.
        EXPECT_EQ(widziane.size(), 2);
        if (p.wynik) {
            const QString klucz = QString::number(id);
            EXPECT_EQ(okno.params.at(QStringLiteral("_@FK_VALUE")), klucz);
            EXPECT_EQ(pozycjeBezDoZaplaty(klucz),
                      QStringLiteral("A-%1 1000.00 0.00 59 12.00 19.40|B-%1 500.00 200.00 39 12.00 3.85").arg(knt));
            // The sums kept, and the number the database gave by the kind's format.
            EXPECT_EQ(tekst(QStringLiteral("SELECT %1 || ' ' || %2 || ' ' || %3 || ' ' || STATUS FROM "
                                           "DOKUMENTY_FINANSE WHERE ID = %4")
                                .arg(dwa("RD_KWOTA"), dwa("RD_KWOTA_WPLAT"), dwa("RD_KWOTA_ODSETKI"), klucz)),
                      QStringLiteral("1500.00 200.00 23.25 0"));
            EXPECT_GT(liczba(QStringLiteral("SELECT NUMER FROM DOKUMENTY_FINANSE WHERE ID = ") + klucz), 0);
            EXPECT_FALSE(tekst(QStringLiteral("SELECT KOD FROM DOKUMENTY_FINANSE WHERE ID = ") + klucz).isEmpty());
        }
    }
    EXPECT_EQ(komunikaty.count(), 0);
}

// Each criterion through the program: the window lists, in the document's transaction, exactly the
// positions the database writes for the same header inserted directly (by a second workstation,
// rolled back), while that workstation sees no header; confirmed, the header's sums are its
// positions'.
TEST_F(Dfn, PozycjeKryteriowWOknieJakWBazie)
{
    splaconaPoTerminie(QStringLiteral("C-") + knt, 30);   // paid 30 days late
    dokument("PON");                                      // A and B on a reminder
    wykonaj(QStringLiteral("DELETE FROM ODSETKI_USTAWOWE"));
    wykonaj(QStringLiteral("INSERT INTO ODSETKI_USTAWOWE (ID, DATA_OD, DATA_DO, STAWKA) VALUES (NEXT VALUE FOR "
                           "G_OUS_ID, '2025-01-01', '2026-02-28', 11.25)"));
    wykonaj(QStringLiteral("INSERT INTO ODSETKI_USTAWOWE (ID, DATA_OD, DATA_DO, STAWKA) VALUES (NEXT VALUE FOR "
                           "G_OUS_ID, '2026-03-02', '2026-12-31', 13.25)"));
    const struct
    {
        const char *nazwa, *rodzaj;
        int wszystkie, zwloka, sposob;
        const char *minKwota;
        int pozycji;
    } przypadki[] = {
        {"wezwanie bez wcześniejszych", "PON", 0, 0, 0, "0", 0},
        {"wezwanie z wcześniejszymi", "PON", 1, 0, 0, "0", 2},
        {"wezwanie, zwłoka 25", "PON", 1, 45, 0, "0", 1},
        {"nota umowna", "NOT", 0, 0, 0, "0", 2},
        {"nota ustawowa", "NOT", 0, 0, 1, "0", 2},
        {"nota, minimalna kwota", "NOT", 0, 0, 0, "0.9", 1},
    };
    FinanceDesk druga;
    QStringList widziane;
    int naglowkiObok = -1;
    pozycje.wybor = [&](const TAppMapa &p) {
        widziane = pozycjeWidoku(p.at(QStringLiteral("_@FK_VALUE")));
        naglowkiObok = naglowki(knt);
        return 0;   // cancelled: each case leaves nothing
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        widziane.clear();
        const auto wartosci = [&] {
            return TAppMapa{{QStringLiteral("FK_DKM"), rodzaj(p.rodzaj)},
                            {QStringLiteral("PON_WSZYSTKIE"), QString::number(p.wszystkie)},
                            {QStringLiteral("MIN_ZWLOKA"), QString::number(p.zwloka)},
                            {QStringLiteral("SPOSOB_NAL_ODSETEK"), QString::number(p.sposob)},
                            {QStringLiteral("MIN_KWOTA"), QLatin1String(p.minKwota)}};
        };
        TAppMapa params, w = wartosci();
        if (p.pozycji == 0)
            komunikaty.expect(QStringLiteral("Brak rozrachunków spełniających ustalone kryteria dokumentu"));
        const int wynik = dfn().Dodaj(&params, &w, nullptr);
        // What the database writes for that header inserted directly, rolled back.
        const QString wstaw = QStringLiteral("INSERT INTO DOKUMENTY_FINANSE (FK_DKM, DATA_WYSTAWIENIA, FK_KNT, FK_WLT, "
                                             "SPOSOB_NAL_ODSETEK, STOPA, MIN_ZWLOKA, MIN_KWOTA, PON_WSZYSTKIE) VALUES "
                                             "(%1, '%2', %3, 1, %4, 10, %5, %6, %7) RETURNING ID")
                                  .arg(rodzaj(p.rodzaj), kDzien, knt)
                                  .arg(p.sposob)
                                  .arg(p.zwloka)
                                  .arg(QLatin1String(p.minKwota))
                                  .arg(p.wszystkie);
        const QString wzorzec = druga.value(wstaw);
        ASSERT_FALSE(wzorzec.isEmpty()) << druga.db.lastError().toString().toStdString();
        const QString oczekiwane = druga.value(sqlPozycji(wzorzec));
        druga.rollback();
        EXPECT_EQ(oczekiwane.split(u'|', Qt::SkipEmptyParts).size(), p.pozycji) << oczekiwane.toStdString();
        if (p.pozycji == 0) {
            EXPECT_EQ(wynik, LogDfn::iBRAK_ROZRACHUNKOW);
            EXPECT_TRUE(widziane.isEmpty());
            continue;
        }
        EXPECT_EQ(wynik, 0);
        EXPECT_EQ(naglowkiObok, 1);   // the earlier reminder only
        // The view's texts in the window against the database's two-place texts.
        QStringList okno;
        for (const QString &poz : widziane) {
            QStringList pola = poz.split(u' ');
            for (int i = 1; i < pola.size(); ++i)
                if (i != 3)
                    pola[i] = QString::number(AppLog::vynStrToDouble(pola[i], -1), 'f', 2);
            okno << pola.join(u' ');
        }
        EXPECT_EQ(okno.join(u'|'), oczekiwane);
    }
    EXPECT_EQ(naglowki(knt), 1);
    wykonaj(QStringLiteral("DELETE FROM ODSETKI_USTAWOWE"));
}

TEST_F(Dfn, DodajBezRozrachunkowMowiDlaczegoINicNieZostawia)
{
    const QString inny = kontrahent(QStringLiteral("BEZ-") + knt);
    kontrahenci.wynik = inny.toInt();
    TAppMapa params, w{{QStringLiteral("FK_DKM"), rodzaj("PON")}};
    EXPECT_EQ(dfn().Dodaj(&params, &w, nullptr), LogDfn::iBRAK_ROZRACHUNKOW);
    EXPECT_EQ(komunikaty.texts(),
              QStringList{QStringLiteral("Brak rozrachunków spełniających ustalone kryteria dokumentu PON/NOT!")});
    EXPECT_TRUE(pozycje.wywolania.empty());
    EXPECT_EQ(naglowki(inny), 0);
    naGlownym();
}

TEST_F(Dfn, NaglowekBezKontrahentaOdrzucanyFormularzZostaje)
{
    // The form's first save has no contractor: refused with the message, the form stays and the user
    // chooses one.
    int zapisy = 0;
    formularz.praca = [&](const QString &, TAppMapa *, TAppMapa *w) {
        (*w)[QStringLiteral("FK_KNT")] = QStringLiteral("0");
        EXPECT_EQ(zapisz(*w), LogDfn::iBRAK_KONTRAHENTA);
        EXPECT_EQ(komunikaty.texts(), QStringList{QStringLiteral("Proszę wybrać kontrahenta.")});
        ++zapisy;
        (*w)[QStringLiteral("FK_KNT")] = knt;
        return zapisz(*w);
    };
    const QString id = dokument("PON");
    EXPECT_EQ(zapisy, 1);
    EXPECT_EQ(tekst(QStringLiteral("SELECT FK_KNT FROM DOKUMENTY_FINANSE WHERE ID = ") + id), knt);
    // The configuration's rate where the caller gave none.
    EXPECT_EQ(tekst(QStringLiteral("SELECT %1 FROM DOKUMENTY_FINANSE WHERE ID = %2").arg(dwa("STOPA"), id)),
              QStringLiteral("10.00"));
}

// Statutory interest while no statutory period covers the issue date (a new database holds none) is
// refused with what is missing, before anything is written; a period covering the day lets the same
// header through, and contractual interest never asks for one.
TEST_F(Dfn, OdsetkiUstawoweBezStopyNaDzienOdrzucone)
{
    wykonaj(QStringLiteral("DELETE FROM ODSETKI_USTAWOWE"));
    const QString brak = QStringLiteral("Brak stopy odsetek ustawowych na dzień %1: odsetek nie naliczono. Proszę "
                                        "uzupełnić słownik Odsetki ustawowe w menu Kartoteki-> Finanse")
                             .arg(vyn::rtl::DateToStr(QDate::fromString(kDzien, Qt::ISODate)));
    const struct
    {
        const char *nazwa, *okres;   // the period's first and last day, none when null
        const char *sposob;
        int wynik;
    } przypadki[] = {
        {"no period", nullptr, "1", LogDfn::iBRAK_ODSETEK_USTAWOWYCH},
        {"a period ending the day before", "'2025-01-01', DATEADD(-1 DAY TO DATE '%1')", "1",
         LogDfn::iBRAK_ODSETEK_USTAWOWYCH},
        {"contractual interest", nullptr, "0", 1},
        {"a period covering the day", "DATE '%1', DATE '%1'", "1", 1},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        wykonaj(QStringLiteral("DELETE FROM ODSETKI_USTAWOWE"));
        if (p.okres)
            wykonaj(QStringLiteral("INSERT INTO ODSETKI_USTAWOWE (ID, DATA_OD, DATA_DO, STAWKA) VALUES (NEXT VALUE "
                                   "FOR G_OUS_ID, %1, 12)")
                        .arg(QString::fromLatin1(p.okres).arg(kDzien)));
        komunikaty.clear();
        TAppMapa w{{QStringLiteral("FK_DKM"), rodzaj("PON")},
                   {QStringLiteral("FK_KNT"), knt},
                   {QStringLiteral("DATA_WYSTAWIENIA"), vyn::rtl::DateToStr(QDate::fromString(kDzien, Qt::ISODate))},
                   {QStringLiteral("SPOSOB_NAL_ODSETEK"), QLatin1String(p.sposob)}};
        QString pole;
        const int wynik = dfn().SprawdzPoprawnosc(QStringLiteral("0"), &w, pole, false, false);
        EXPECT_EQ(wynik, p.wynik);
        EXPECT_EQ(komunikaty.texts(), p.wynik < 0 ? QStringList{brak} : QStringList());
        EXPECT_EQ(pole, p.wynik < 0 ? QStringLiteral("SPOSOB_NAL_ODSETEK") : QString());
    }
    wykonaj(QStringLiteral("DELETE FROM ODSETKI_USTAWOWE"));
}

TEST_F(Dfn, PozycjaUsunietaWOknieNieLiczySieDoSum)
{
    pozycje.wybor = [&](const TAppMapa &p) {
        const QString id = tekst(QStringLiteral("SELECT ID FROM DOKUMENTY_FINANSE_POZYCJE WHERE FK_RZR = ") + rzrA);
        EXPECT_TRUE(id.isEmpty());   // not committed yet
        QString pozycja;
        AppIF->Tables.Val(kDfp)->SelectFieldWhere(
            pozycja, QStringLiteral("ID"),
            QStringLiteral(" WHERE FK_RZR = %1 AND FK_DFN = %2").arg(rzrA, p.at(QStringLiteral("_@FK_VALUE"))));
        TAppMapa bezPytania{{QStringLiteral("_@DONT_ASK"), QStringLiteral("1")}};
        EXPECT_EQ(dfp().UsunRekord(pozycja, &bezPytania), 1);
        return 1;
    };
    const QString id = dokument("PON");
    EXPECT_EQ(pozycjeBezDoZaplaty(id), QStringLiteral("B-%1 500.00 200.00 39 10.00 3.21").arg(knt));
    EXPECT_EQ(tekst(QStringLiteral("SELECT %1 || ' ' || %2 FROM DOKUMENTY_FINANSE WHERE ID = %3")
                        .arg(dwa("RD_KWOTA"), dwa("RD_KWOTA_ODSETKI"), id)),
              QStringLiteral("500.00 3.21"));
}

TEST_F(Dfn, DwaDokumentyNaRazDostajaDwaNumery)
{
    // While the first document's window is open, its kind's numbering is held: a second workstation's
    // document of the kind waits for it (refused here, as this one never waits), and gets the next
    // number after.
    FinanceDesk druga;
    const QString wstaw = QStringLiteral("INSERT INTO DOKUMENTY_FINANSE (FK_DKM, DATA_WYSTAWIENIA, FK_KNT, FK_WLT) "
                                         "VALUES (%1, '%2', %3, 1)")
                              .arg(rodzaj("PON"), kDzien, kontrahent(QStringLiteral("DRUGI-") + knt));
    pozycje.wybor = [&](const TAppMapa &) {
        EXPECT_FALSE(druga.run(wstaw));
        druga.rollback();
        return 1;
    };
    const QString id = dokument("PON");
    ASSERT_TRUE(druga.run(wstaw)) << druga.db.lastError().toString().toStdString();
    druga.commit();
    const QString numery = tekst(QStringLiteral("SELECT COUNT(DISTINCT KOD) || ' ' || COUNT(DISTINCT NUMER) FROM "
                                                "DOKUMENTY_FINANSE WHERE DATA_WYSTAWIENIA = '%1' AND FK_DKM = %2 AND "
                                                "ID >= %3")
                                     .arg(kDzien, rodzaj("PON"), id));
    EXPECT_EQ(numery, QStringLiteral("2 2"));
}

TEST_F(Dfn, EdytujPokazujePozycjeNigdyNaglowka)
{
    const QString id = dokument("PON");
    pozycje.wywolania.clear();
    formularz.otwarcia.clear();
    pozycje.wybor = nullptr;
    pozycje.wynik = 1;
    TAppMapa params, w;
    EXPECT_EQ(dfn().Edytuj(id.toInt(), &params, &w, nullptr), 1);
    EXPECT_TRUE(formularz.otwarcia.empty());
    ASSERT_EQ(pozycje.wywolania.size(), 1u);
    EXPECT_EQ(pozycje.wywolania.front().params,
              (TAppMapa{{QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_DFN")}, {QStringLiteral("_@FK_VALUE"), id}}));
    EXPECT_EQ(pozycje.wywolania.front().logika, kDfp);
}

// Slot 0 on the document; its result.
int zatwierdz(const QString &id)
{
    TAppMapa params{{QStringLiteral("DFN_ID"), id}};
    return dfn().Operacja(sloty::dfn::kZatwierdzDokument, &params, nullptr, 0, nullptr);
}

QString status(const QString &id)
{
    return tekst(QStringLiteral("SELECT STATUS FROM DOKUMENTY_FINANSE WHERE ID = ") + id);
}

int rozrachunkiNoty(const QString &id)
{
    return liczba(QStringLiteral("SELECT COUNT(*) FROM ROZRACHUNKI WHERE NOTA_ODSETKOWA = ") + id);
}

TEST_F(Dfn, ZatwierdzenieWezwaniaUstawiaStatusRaz)
{
    const QString id = dokument("PON");
    FormularzZastepczy rozrachunek("MI_RZR");
    EXPECT_EQ(zatwierdz(id), 1);
    EXPECT_EQ(status(id), QStringLiteral("1"));
    EXPECT_TRUE(rozrachunek.otwarcia.empty());
    EXPECT_EQ(rozrachunkiNoty(id), 0);
    EXPECT_EQ(komunikaty.count(), 0);
    EXPECT_EQ(zatwierdz(id), LogDfn::iZATWIERDZONY);
    EXPECT_EQ(komunikaty.texts(), QStringList{QStringLiteral("Dokument jest już zatwierdzony!")});
    EXPECT_EQ(status(id), QStringLiteral("1"));
    // An unknown document approves nothing.
    komunikaty.clear();
    EXPECT_EQ(zatwierdz(QStringLiteral("999999999")), LogDfn::iBRAK_DOKUMENTU);
    EXPECT_EQ(komunikaty.texts(),
              QStringList{QStringLiteral("Błąd wewnętrzny. Nie znaleziono dokumentu do zatwierdzenia!")});
    naGlownym();
}

TEST_F(Dfn, ZatwierdzenieNotyTworzyRozrachunekPoZapisieFormularza)
{
    FormularzZastepczy rozrachunek("MI_RZR");
    // The note: B's 200 paid eighteen days late at 10 %: 0.99 of interest.
    const QString nota = dokument("NOT");
    ASSERT_EQ(
        tekst(QStringLiteral("SELECT %1 FROM DOKUMENTY_FINANSE WHERE ID = %2").arg(dwa("RD_KWOTA_ODSETKI"), nota)),
        QStringLiteral("0.99"));
    const QString kod = tekst(QStringLiteral("SELECT KOD FROM DOKUMENTY_FINANSE WHERE ID = ") + nota);
    int obok = -1;
    QString widziany;
    const struct
    {
        const char *nazwa;
        int formularz;
        const char *status;
        int rozrachunki;
    } przypadki[] = {{"formularz zamknięty bez zapisu", 0, "0", 0}, {"zapisany", 1, "1", 1}};
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.nazwa);
        rozrachunek.otwarcia.clear();
        rozrachunek.praca = [&](const QString &id, TAppMapa *, TAppMapa *) {
            obok = rozrachunkiNoty(nota);
            AppIF->Tables.Val(kRzr)->SelectFieldPk(widziany,
                                                   QStringLiteral("DEW_KOD || ' ' || CAST(WARTOSC AS "
                                                                  "NUMERIC(18,2))"),
                                                   id);
            return p.formularz ? id.toInt() : 0;
        };
        EXPECT_EQ(zatwierdz(nota) > 0, p.formularz == 1);
        naGlownym();
        ASSERT_EQ(rozrachunek.otwarcia.size(), 1u);
        EXPECT_TRUE(rozrachunek.otwarcia.front().edycja);
        EXPECT_EQ(obok, 0);   // the second connection sees no receivable while the form is open
        EXPECT_EQ(widziany, kod + QStringLiteral(" 0.99"));
        EXPECT_EQ(status(nota), QLatin1String(p.status));
        EXPECT_EQ(rozrachunkiNoty(nota), p.rozrachunki);
    }
    EXPECT_EQ(liczba(QStringLiteral("SELECT FK_KNT FROM ROZRACHUNKI WHERE NOTA_ODSETKOWA = ") + nota), knt.toInt());
}

// The module's own receivable form opens on the note's receivable: closed without saving, nothing
// of the approval stays; confirmed, the note is approved with its receivable.
TEST_F(Dfn, ZatwierdzenieNotyOtwieraFormularzRozrachunku)
{
    const QString nota = dokument("NOT");
    const struct
    {
        const char *przycisk, *status;
        int rozrachunki;
    } przypadki[] = {{"btAnuluj", "0", 0}, {"btZatwierdz", "1", 1}};
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.przycisk);
        QString tytul, wartosc;
        ModalDriver kierowca;
        kierowca
            .then([&](QWidget *o) {
                auto *f = qobject_cast<TfrRzrEdc *>(o);
                ASSERT_NE(f, nullptr);
                tytul = f->stxTytul->text();
                wartosc = f->meWartosc->value().toString();
            })
            .press(QLatin1String(p.przycisk));
        const int wynik = zatwierdz(nota);
        EXPECT_EQ(kierowca.pending(), 0);
        EXPECT_EQ(wynik > 0, p.rozrachunki == 1);
        EXPECT_EQ(tytul, QStringLiteral(" · EDYCJA ROZRACHUNKU · "));
        EXPECT_DOUBLE_EQ(wartosc.toDouble(), 0.99);
        EXPECT_EQ(status(nota), QLatin1String(p.status));
        EXPECT_EQ(rozrachunkiNoty(nota), p.rozrachunki);
        naGlownym();
    }
}

TEST_F(Dfn, NotaBezRozrachunkuGdyKonfiguracjaMowiZero)
{
    wykonaj(QStringLiteral("UPDATE KONFIGURACJA SET DFN_NOTA_RZR = 0"));
    FormularzZastepczy rozrachunek("MI_RZR");
    const QString nota = dokument("NOT");
    EXPECT_EQ(zatwierdz(nota), 1);
    EXPECT_EQ(status(nota), QStringLiteral("1"));
    EXPECT_TRUE(rozrachunek.otwarcia.empty());
    EXPECT_EQ(rozrachunkiNoty(nota), 0);
}

// The note's receivable refused by the database (the receivables' sequence behind their rows): the
// note stays a draft, no receivable.
TEST_F(Dfn, ProceduraZawodziNicNieZmienione)
{
    FormularzZastepczy rozrachunek("MI_RZR");
    const QString nota = dokument("NOT");
    komunikaty.clear();
    {
        vyn::test::SequenceBehindRows zaWierszami(QStringLiteral("G_RZR_ID"), QStringLiteral("ROZRACHUNKI"));
        EXPECT_EQ(zatwierdz(nota), LogDfn::iBLAD_ROZRACHUNKU);
    }
    EXPECT_EQ(komunikaty.texts().value(komunikaty.count() - 1),
              QStringLiteral("Błąd wewnętrzny. Nie udało się dodać rozrachunku na podstawie noty odsetkowej!"));
    EXPECT_TRUE(rozrachunek.otwarcia.empty());
    EXPECT_EQ(status(nota), QStringLiteral("0"));
    EXPECT_EQ(rozrachunkiNoty(nota), 0);
}

TEST_F(Dfn, DwaStanowiskaZatwierdzajaceNoteDajaJedenRozrachunek)
{
    FormularzZastepczy rozrachunek("MI_RZR");
    rozrachunek.praca = [](const QString &id, TAppMapa *, TAppMapa *) { return id.toInt(); };
    const QString nota = dokument("NOT");
    FinanceDesk druga;
    // The other workstation approves first and holds the row: this one's approval is refused with
    // the lock's message, and nothing of it stays.
    ASSERT_TRUE(druga.run(QStringLiteral("SELECT STATUS FROM DOKUMENTY_FINANSE WHERE ID = %1 WITH LOCK").arg(nota)));
    ASSERT_TRUE(druga.run(QStringLiteral("UPDATE DOKUMENTY_FINANSE SET STATUS = 1 WHERE ID = ") + nota));
    komunikaty.clear();
    EXPECT_EQ(zatwierdz(nota), TLog::iREKORD_ZABLOKOWANY);
    EXPECT_EQ(komunikaty.count(), 1);
    EXPECT_TRUE(rozrachunek.otwarcia.empty());
    naGlownym();
    ASSERT_TRUE(druga.run(QStringLiteral("EXECUTE PROCEDURE P_DFN_GEN_RZR(%1)").arg(nota)));
    druga.commit();
    EXPECT_EQ(rozrachunkiNoty(nota), 1);
    // Once it committed, this one finds the note approved.
    komunikaty.clear();
    komunikaty.expect(QStringLiteral("Dokument jest już zatwierdzony!"));
    EXPECT_EQ(zatwierdz(nota), LogDfn::iZATWIERDZONY);
    EXPECT_EQ(rozrachunkiNoty(nota), 1);

    // This workstation first, with its receivable's form open: the other's approval and its
    // procedure meet the held row; afterwards the procedure refuses a second receivable.
    splaconaPoTerminie(QStringLiteral("C-") + knt, 30);
    const QString druga_nota = dokument("NOT");
    rozrachunek.praca = [&](const QString &id, TAppMapa *, TAppMapa *) {
        EXPECT_EQ(
            druga.value(QStringLiteral("SELECT STATUS FROM DOKUMENTY_FINANSE WHERE ID = %1 WITH LOCK").arg(druga_nota)),
            QString());
        EXPECT_TRUE(druga.lockRefused());
        druga.rollback();
        EXPECT_FALSE(druga.run(QStringLiteral("EXECUTE PROCEDURE P_DFN_GEN_RZR(%1)").arg(druga_nota)));
        druga.rollback();
        return id.toInt();
    };
    EXPECT_GT(zatwierdz(druga_nota), 0);
    EXPECT_EQ(status(druga_nota), QStringLiteral("1"));
    druga.rollback();
    EXPECT_TRUE(druga.run(QStringLiteral("EXECUTE PROCEDURE P_DFN_GEN_RZR(%1)").arg(druga_nota)));
    druga.commit();
    EXPECT_EQ(rozrachunkiNoty(druga_nota), 1);
}

// Slot 1 prints through the print opener with the kind's template group, a group the caller set kept.
TEST_F(Dfn, DrukujPodajeGrupeSzablonowRodzaju)
{
    struct Wydruk
    {
        int id, indeks;
        QString tytul, grupa;
    };
    std::vector<Wydruk> wydruki;
    constexpr int kWydruk = IDX("PI_DFN");
    const TPrintOpener stary = AppIF->Prints.Val(kWydruk);
    AppIF->Prints.InsOvr(
        kWydruk, [&](int id, int indeks, const QString &tytul, QWidget *, TAppMapa *params, TAppMapa *) {
            wydruki.push_back({id, indeks, tytul, AppLog::vynValue(params, QStringLiteral("_@WSC_GRUPA"))});
            return 5;
        });
    const QString wezwanie = dokument("PON");
    const QString nota = dokument("NOT");
    const struct
    {
        QString id;
        const char *dana, *grupa;
    } przypadki[] = {{wezwanie, nullptr, "23"}, {nota, nullptr, "21"}, {nota, "7", "7"}};
    for (const auto &p : przypadki) {
        TAppMapa params;
        if (p.dana)
            params[QStringLiteral("_@WSC_GRUPA")] = QLatin1String(p.dana);
        EXPECT_EQ(dfn().Operacja(sloty::dfn::kDrukujDfn, &params, nullptr, p.id.toInt(), nullptr), 5);
    }
    AppIF->Prints.InsOvr(kWydruk, stary);
    ASSERT_EQ(wydruki.size(), 3u);
    for (std::size_t i = 0; i < wydruki.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(wydruki[i].id, przypadki[i].id.toInt());
        EXPECT_EQ(wydruki[i].indeks, IDX("MI_DFNPRN"));
        EXPECT_EQ(wydruki[i].tytul,
                  tekst(QStringLiteral("SELECT KOD FROM DOKUMENTY_FINANSE WHERE ID = ") + przypadki[i].id));
        EXPECT_EQ(wydruki[i].grupa, QLatin1String(przypadki[i].grupa));
    }
}

// The print of a document: the amount due in words in both languages (its absolute value, the
// hundredths as "56/100"), the duplicate's date empty when not given, and the default template of
// the kind's group exported to PDF with the number, the contractor, each position's document and
// the words.
TEST_F(Dfn, WydrukSlownieIPdfZDomyslnegoSzablonu)
{
    // The program's actions the print uses: the export to a file and the amount in words.
    const auto zarejestruj = [](const char *nazwa, auto utworz) {
        const QString n = QLatin1String(nazwa);
        if (!IF->Kontenery.Exs(QStringLiteral("TvynAction"))
            || !IF->Kontenery.Val(QStringLiteral("TvynAction"))->Exs(n))
            IF->ActReg(n, utworz());
    };
    zarejestruj("FAST_REPORT_EXPORT", [] { return vynNew<TvynFastReportExport>(); });
    zarejestruj("KWOTA_SLOWNIE", [] { return vynNew<TvynKwotaSlownie>(); });
    const QString wezwanie = dokument("PON");
    constexpr int kWydruk = IDX("PI_DFN");
    ASSERT_TRUE(AppIF->Prints.Exs(kWydruk));
    const struct
    {
        const char *kwota;
        int calosc;
        const char *setne;
    } kwoty[] = {{"1234.56", 1234, "56"}, {"-1234.56", 1234, "56"}, {"100", 100, "00"}};
    for (const auto &k : kwoty) {
        SCOPED_TRACE(k.kwota);
        wykonaj(QStringLiteral("UPDATE DOKUMENTY_FINANSE SET RD_KWOTA = %1, RD_KWOTA_WPLAT = 0, RD_KWOTA_ODSETKI = 0 "
                               "WHERE ID = %2")
                    .arg(QLatin1String(k.kwota), wezwanie));
        QTemporaryDir katalog;
        TAppMapa params{{QStringLiteral("_@EXPORT_FILE_NAME"), katalog.filePath(QStringLiteral("w.pdf"))},
                        {QStringLiteral("_@WSC_GRUPA"), QStringLiteral("23")}},
            zmienne;
        EXPECT_GT(AppIF->Prints.Val(kWydruk)(wezwanie.toInt(), IDX("MI_DFNPRN"), QStringLiteral("PON"), nullptr,
                                             &params, &zmienne),
                  0);
        const QString koniec = QStringLiteral(" PLN %1/100").arg(QLatin1String(k.setne));
        EXPECT_EQ(zmienne[QStringLiteral("SLOWNIE_DO_ZAPLATY")], LogCommon::KwotaSlownie(k.calosc) + koniec);
        EXPECT_EQ(zmienne[QStringLiteral("ENG_SLOWNIE_DO_ZAPLATY")], LogCommon::KwotaSlownieAng(k.calosc) + koniec);
        EXPECT_EQ(zmienne.count(QStringLiteral("DATA_DUPLIKATU")), 1u);
        EXPECT_EQ(zmienne[QStringLiteral("DATA_DUPLIKATU")], QString());
    }
    // Through the logic's slot: the kind's group and its default template to PDF; the text.
    QTemporaryDir katalog;
    const auto drukuj = [&](const QString &id, const char *grupa) {
        const QString pdf = katalog.filePath(id + QStringLiteral(".pdf"));
        TAppMapa params{{QStringLiteral("_@EXPORT_FILE_NAME"), pdf}};
        EXPECT_GT(dfn().Operacja(sloty::dfn::kDrukujDfn, &params, nullptr, id.toInt(), nullptr), 0);
        EXPECT_EQ(params[QStringLiteral("_@WSC_GRUPA")], QLatin1String(grupa));
        QProcess pdftotext;
        pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
        EXPECT_TRUE(pdftotext.waitForFinished(30000));
        vyn::test::keepCopy(pdf, QStringLiteral("stl_dfn_%1.pdf").arg(QLatin1String(grupa)));
        return QString::fromUtf8(pdftotext.readAllStandardOutput());
    };
    // B's source document issued before A's: B is listed first. The note lists B alone.
    wykonaj(QStringLiteral("UPDATE ROZRACHUNKI SET DEW_DATA_WYSTAWIENIA = '2026-01-20' WHERE ID = ") + rzrA);
    wykonaj(QStringLiteral("UPDATE ROZRACHUNKI SET DEW_DATA_WYSTAWIENIA = '2026-01-05' WHERE ID = ") + rzrB);
    const QString t = drukuj(wezwanie, "23");
    EXPECT_LT(t.indexOf(QStringLiteral("B-") + knt), t.indexOf(QStringLiteral("A-") + knt));
    const QString nota = drukuj(dokument("NOT"), "21");
    EXPECT_TRUE(nota.contains(QStringLiteral("B-") + knt)) << nota.toStdString();
    EXPECT_FALSE(nota.contains(QStringLiteral("A-") + knt));
    const QString kod = tekst(QStringLiteral("SELECT KOD FROM DOKUMENTY_FINANSE WHERE ID = ") + wezwanie);
    const QStringList oczekiwane = {
        kod, QStringLiteral("Kontrahent: ") + tekst(QStringLiteral("SELECT KOD FROM KONTRAHENCI WHERE ID = ") + knt),
        QStringLiteral("A-") + knt, QStringLiteral("B-") + knt, LogCommon::KwotaSlownie(100).trimmed()};
    for (const QString &oczekiwany : oczekiwane)
        EXPECT_TRUE(t.contains(oczekiwany)) << oczekiwany.toStdString() << "\n" << t.toStdString();
    // Each kind's group has its one default template in a fresh database.
    EXPECT_EQ(
        tekst(QStringLiteral("SELECT LIST(G.ID || ':' || (SELECT COUNT(*) FROM WYDRUKI_SCHEMATY S WHERE S.GRUPA = "
                             "G.ID AND S.DOMYSLNY = 1), ',') FROM (SELECT ID FROM WYDRUKI_GRUPY WHERE ID IN (21, 23) "
                             "ORDER BY ID) G")),
        QStringLiteral("21:1,23:1"));
}

TEST_F(Dfn, PozycjaZatwierdzonegoDokumentuZostaje)
{
    const QString szkic = dokument("PON");
    const QString zatwierdzony = dokument("PON");
    wykonaj(QStringLiteral("UPDATE DOKUMENTY_FINANSE SET STATUS = 1 WHERE ID = ") + zatwierdzony);
    const auto pozycja = [](const QString &id) {
        return tekst(QStringLiteral("SELECT MIN(ID) FROM DOKUMENTY_FINANSE_POZYCJE WHERE FK_DFN = ") + id);
    };
    TAppMapa bezPytania{{QStringLiteral("_@DONT_ASK"), QStringLiteral("1")}};
    const QString p1 = pozycja(zatwierdzony);
    komunikaty.clear();
    EXPECT_LT(dfp().UsunRekord(p1, &bezPytania), 1);
    EXPECT_EQ(komunikaty.texts(), QStringList{QStringLiteral("Nie można usuwać pozycji zatwierdzonego dokumentu!")});
    EXPECT_EQ(pozycja(zatwierdzony), p1);
    const QString p2 = pozycja(szkic);
    EXPECT_EQ(dfp().UsunRekord(p2, &bezPytania), 1);
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM DOKUMENTY_FINANSE_POZYCJE WHERE ID = ") + p2), 0);
    // A document, approved or not, goes with its positions after the question.
    for (const QString &id : {szkic, zatwierdzony}) {
        komunikaty.clear();
        komunikaty.answer(vyn::rtl::MessageAnswer::Yes);
        TAppMapa params;
        EXPECT_EQ(dfn().UsunRekord(id, &params), 1);
        EXPECT_EQ(komunikaty.texts(), QStringList{QStringLiteral("Czy na pewno usunąć wskazany rekord?")});
        EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM DOKUMENTY_FINANSE_POZYCJE WHERE FK_DFN = ") + id), 0);
        EXPECT_EQ(naglowki(knt), id == szkic ? 1 : 0);
    }
}

}   // namespace
