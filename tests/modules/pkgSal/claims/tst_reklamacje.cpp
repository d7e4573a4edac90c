// SPDX-License-Identifier: GPL-3.0-or-later
// The complaint reports and their service receipts on the test program's database: the records'
// captions and the table layer's checks, a report with receipts refused on delete, the validation of
// both logic objects as tables of cases (questions answered through the message function), the add
// that asks for the contractor first, the two views over a report with two receipts, and the service
// order of a receipt with the maintenance plug-in loaded.

#include "DialogAnswers.h"
#include "Identifiers.h"
#include "ReklamacjeTestSupport.h"
#include "SalTestSupport.h"
#include "uLogCommon.h"
#include "uLogRspZal.h"
#include "uLogRzg.h"
#include "uMchSloty.h"
#include "uModuly.h"
#include "uvynTable.h"
#include "uvynView.h"

#include <QCoreApplication>
#include <QDate>
#include <QDialog>
#include <QLineEdit>
#include <QRegularExpression>

#include <optional>

#include <gtest/gtest.h>

namespace reklamacje_test {

using namespace sal_test;
using vyn::rtl::MessageAnswer;

// What the cases read: two contractors (the first on a price list), a contact person, two products,
// an active employee, a sales document with one line of the first product and a batch on that line.
struct Swiat
{
    // Zero means not filled yet; swiat() gives the members generator keys before a case reads
    // them. This contractor carries a price list, a phone and a contact person, which the view
    // case reads back.
    int kontrahent = 0;
    // A contractor with no price list and no contact person. The report validation switches to it
    // to make the contractor differ from the stored one.
    int drugi = 0;
    int osoba = 0;
    int cennik = 0;
    int produkt = 0;
    // Not on the document's line, so pairing it with that line must give the product mismatch,
    // -302.
    int inny = 0;
    int pracownik = 0;
    int dokument = 0;
    int linia = 0;
    // The batch itself, a row of PARTIE. A machine points at this key through FK_MSZ_PRT, while a
    // receipt stores partiaLinii; the two are easy to swap and not interchangeable.
    int partia = 0;
    // The row of PARTIE_DPZ that ties the batch to the document's line. A receipt keeps this key
    // in FK_RSP_PDP, the fourth of its optional keys.
    int partiaLinii = 0;
};

// Inserts a product under a new generator key and returns the key. The name is built from the
// argument, so "PMP" gives "Pompa PMP", the text the view case expects in PRD_NAZWA.
int nowyProdukt(const char *kod)
{
    const int id = klucz("G_PRD_ID");
    wykonaj(QStringLiteral("INSERT INTO PRODUKTY (ID, KOD, NAZWA, FK_SVT_SPRZEDAZ) VALUES (%1, '%2%1', 'Pompa %2', 1)")
                .arg(id)
                .arg(QLatin1String(kod)));
    return id;
}

// Builds the shared rows at the first call and hands out the same reference afterwards. The rows
// stay for the later cases, so a case that counts records tied to them has to compare with a count
// taken beforehand.
const Swiat &swiat()
{
    // A function-local static is initialised once per process, so the inserts below run a single
    // time however many cases call swiat().
    static const Swiat s = [] {
        Swiat w;
        // The price list goes in first because the first contractor's FK_CNN names it. Its
        // currency is row 2 of WALUTY, which the view case looks up again for the WALUTA column.
        w.cennik = klucz("G_CNN_ID");
        wykonaj(
            QStringLiteral("INSERT INTO CENNIKI (ID, FK_WLT, KOD, BRUTTO) VALUES (%1, 2, 'RKL%1', 1)").arg(w.cennik));
        w.kontrahent = klucz("G_KNT_ID");
        wykonaj(QStringLiteral("INSERT INTO KONTRAHENCI (ID, KOD, NAZWA, TEL, FK_CNN) VALUES (%1, 'RKL%1', "
                               "'Hydro-Serwis', '600100200', %2)")
                    .arg(w.kontrahent)
                    .arg(w.cennik));
        w.drugi = klucz("G_KNT_ID");
        wykonaj(QStringLiteral("INSERT INTO KONTRAHENCI (ID, KOD, NAZWA) VALUES (%1, 'RKD%1', 'Drugi kontrahent')")
                    .arg(w.drugi));
        w.osoba = klucz("G_OKN_ID");
        wykonaj(QStringLiteral("INSERT INTO OSOBY_KONTAKTOWE (ID, FK_KNT, NAZWISKO, IMIE) VALUES (%1, %2, 'Nowak', "
                               "'Anna')")
                    .arg(w.osoba)
                    .arg(w.kontrahent));
        w.produkt = nowyProdukt("PMP");
        w.inny = nowyProdukt("INN");
        w.pracownik = klucz("G_PRC_ID");
        wykonaj(QStringLiteral("INSERT INTO PRACOWNICY (ID, KOD, IMIE, NAZWISKO) VALUES (%1, 'SRW%1', 'Jan', 'Kowal')")
                    .arg(w.pracownik));
        w.dokument = dokument("FA", 2);
        w.linia = klucz("G_DPZ_ID");
        // The line holds the first product, and the receipt validation compares a receipt's
        // product with it. PRD_KOD and PRD_NAZWA are texts of the line's own, separate from the
        // product's row.
        wykonaj(QStringLiteral("INSERT INTO DOKUMENTY_POZYCJE (ID, FK_DEW, FK_PRD, FK_SVT, LP, PRD_KOD, PRD_NAZWA, "
                               "ILOSC, ILOSC_JM, CENA_WALUTA, RABAT, JM_BAZOWA_KOD) VALUES (%1, %2, %3, 1, 1, 'PMP', "
                               "'Pompa', 1, 1, 10, 0, 'szt')")
                    .arg(w.linia)
                    .arg(w.dokument)
                    .arg(w.produkt));
        // Both keys are drawn before the inserts, and the batch is written before the row that
        // links it to the line, because that row refers to the batch through FK_PRT.
        w.partia = klucz("G_PRT_ID");
        w.partiaLinii = klucz("G_PDPZ_ID");
        wykonaj(vyn::test::ZapisKsiegi(
            QStringLiteral("INSERT INTO PARTIE (ID, NUMER_PARTII, RD_FK_PRT_PRD) VALUES (%1, 'PS-%1', %2)")
                .arg(w.partia)
                .arg(w.produkt)));
        wykonaj(vyn::test::ZapisKsiegi(
            QStringLiteral("INSERT INTO PARTIE_DPZ (ID, FK_PRT, FK_DPZ, ILOSC) VALUES (%1, %2, %3, 1)")
                .arg(w.partiaLinii)
                .arg(w.partia)
                .arg(w.linia)));
        return w;
    }();
    return s;
}

// A report of the contractor with the status "Nowe", dated days ago; its key.
int zgloszenie(int kontrahent, int dniTemu = 0)
{
    // The key serves as the number too and forms the code: key 57 gives NUMER 57 and KOD 'ZR/57'.
    // Reports made here therefore differ in number without the caller choosing one. A positive
    // dniTemu moves the date into the past.
    const int id = klucz("G_RZG_ID");
    wykonaj(QStringLiteral("INSERT INTO REKLAMACJE_ZGLOSZENIA (ID, DATA_WYSTAWIENIA, NUMER, FK_DKM, KOD, FK_RZG_KNT, "
                           "FK_RZG_ETK) VALUES (%1, CURRENT_DATE - %2, %1, %3, 'ZR/%1', %4, %5)")
                .arg(id)
                .arg(dniTemu)
                .arg(LogCommon::DokumentSystemowy(QStringLiteral("ZR")))
                .arg(kontrahent)
                .arg(etykieta(13, "Nowe")));
    return id;
}

// A receipt of the report with the number and the optional keys given as SQL values; its key.
int rewers(int raport, int numer, const QString &klucze = QStringLiteral("NULL, NULL, NULL, NULL, NULL"))
{
    // The key is drawn here and is separate from the caller's number. klucze goes into the
    // statement as raw SQL and must hold exactly five values in this order: product, employee,
    // document line, line's batch, price list. With fewer or more the column list and the values
    // no longer match.
    const int id = klucz("G_RSP_ID");
    wykonaj(QStringLiteral("INSERT INTO REKLAMACJE_SPECYFIKACJA (ID, DATA_WYSTAWIENIA, NUMER, FK_DKM, KOD, FK_RSP_RZG, "
                           "FK_RSP_ETK, KLASYFIKACJA, KOSZT, OPIS_USERTKI, FK_RSP_PRD, FK_RSP_PRC, FK_RSP_DPZ, "
                           "FK_RSP_PDP, FK_RSP_CNN) VALUES (%1, CURRENT_DATE, %2, %3, 'RZ/%2', %4, %5, 'gwarancja', "
                           "12.5, 'Nie pompuje', %6)")
                .arg(id)
                .arg(numer)
                .arg(LogCommon::DokumentSystemowy(QStringLiteral("RZ")))
                .arg(raport)
                .arg(etykieta(14, "Przyjęty"))
                .arg(klucze));
    return id;
}

// The suite prepares the application and the shared rows once, while rights and the message
// recorder start afresh for each case. GoogleTest builds a new fixture object per case, so
// recorded messages do not carry over, but inserted rows do.
class Reklamacje : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        aplikacja();
        swiat();
    }
    // Starts a case with no rights, whatever the one before it granted. The adding case depends on
    // this: its first attempt must be turned down for a missing right.
    void SetUp() override { prawa(QString()); }
    // The date as text, counted back from today: data(10) is ten days ago, data(0) is today and
    // data(-1) is tomorrow.
    static QString data(int dniTemu) { return vyn::rtl::DateToStr(QDate::currentDate().addDays(-dniTemu)); }
    MessageRecorder komunikaty{MessageRecorder::Expecting};
};

// The table and the view are both found under MI_RSP but keep separate captions, so KOD reads "Nr.
// zgłoszenia" in one and "Nr. rewersu" in the other. The pointers are checked with ASSERT because
// the lines after them dereference them.
TEST_F(Reklamacje, RecordsCarryTheirCaptionsAndTheTableLayerChecksRequiredColumns)
{
    TvynTable *rewersy = AppIF->Tables.Val(IDX("MI_RSP"));
    TvynView *widok = AppIF->Views.Val(IDX("MI_RSP"));
    TvynTable *zgloszenia = AppIF->Tables.Val(IDX("MI_RZG"));
    ASSERT_NE(rewersy, nullptr);
    ASSERT_NE(widok, nullptr);
    ASSERT_NE(zgloszenia, nullptr);
    EXPECT_EQ(rewersy->getDescription(QStringLiteral("KOD")), QStringLiteral("Nr. zgłoszenia"));
    EXPECT_EQ(widok->getDescription(QStringLiteral("KOD")), QStringLiteral("Nr. rewersu"));
    EXPECT_TRUE(rewersy->FieldExists(QStringLiteral("OPIS_USERTKI")));
    EXPECT_TRUE(widok->FieldExists(QStringLiteral("OPIS_USERTKI")));
    // The table has no caption for this column and answers with the column's own name; the view
    // does have one. The KOSZT case further down relies on the same fallback.
    EXPECT_EQ(zgloszenia->getDescription(QStringLiteral("DATA_WYSTAWIENIA")), QStringLiteral("DATA_WYSTAWIENIA"));
    EXPECT_EQ(AppIF->Views.Val(IDX("MI_RZG"))->getDescription(QStringLiteral("DATA_WYSTAWIENIA")),
              QStringLiteral("Data zgłoszenia"));

    // Two reports and two receipts with one number pass the table layer.
    const int raport = zgloszenie(swiat().kontrahent);
    // A second report, so that the two receipts sharing number 900001 belong to different reports.
    const int drugi = zgloszenie(swiat().kontrahent);
    EXPECT_EQ(liczba(QStringLiteral("SELECT NUMER FROM REKLAMACJE_ZGLOSZENIA WHERE ID = %1").arg(raport)), raport);
    // A report with a fresh ID that repeats the first report's number. The insert must succeed,
    // which shows that the table layer does not treat NUMER as unique.
    TvynRecord zgl{{QStringLiteral("ID"), QString::number(klucz("G_RZG_ID"))},
                   {QStringLiteral("NUMER"), QString::number(raport)},
                   {QStringLiteral("FK_DKM"), QStringLiteral("22")},
                   {QStringLiteral("KOD"), QStringLiteral("ZR/X")},
                   {QStringLiteral("FK_RZG_KNT"), QString::number(swiat().kontrahent)},
                   {QStringLiteral("FK_RZG_ETK"), QString::number(etykieta(13, "Nowe"))}};
    QString pole;
    EXPECT_GT(zgloszenia->Insert(&zgl, pole, true, true), 0) << pole.toStdString();
    rewers(raport, 900001);
    // A complete receipt without an ID. Every copy below gets its own key, so a refusal cannot
    // come from a duplicate key and must come from the column that was emptied.
    const TvynRecord wzor{{QStringLiteral("NUMER"), QStringLiteral("900001")},
                          {QStringLiteral("FK_DKM"), QStringLiteral("29")},
                          {QStringLiteral("KOD"), QStringLiteral("RZ/X")},
                          {QStringLiteral("FK_RSP_RZG"), QString::number(drugi)},
                          {QStringLiteral("FK_RSP_ETK"), QString::number(etykieta(14, "Przyjęty"))},
                          {QStringLiteral("KLASYFIKACJA"), QStringLiteral("płatna")},
                          {QStringLiteral("KOSZT"), QStringLiteral("0")}};
    TvynRecord jest = wzor;
    jest[QStringLiteral("ID")] = QString::number(klucz("G_RSP_ID"));
    EXPECT_GT(rewersy->Insert(&jest, pole, true, true), 0) << pole.toStdString();
    // The required columns to blank, with the caption expected for the reported one. KOSZT has no
    // caption in the table, so its name comes back.
    const struct
    {
        const char *kolumna;
        const char *podpis;
    } puste[] = {{"KLASYFIKACJA", "Klasyfikacja"}, {"KOSZT", "KOSZT"}};
    for (const auto &p : puste) {
        TvynRecord brak = wzor;
        brak[QStringLiteral("ID")] = QString::number(klucz("G_RSP_ID"));
        brak[QLatin1String(p.kolumna)] = QString();
        // A missing required value gives -102 and puts the column's name in pole. Turning pole
        // into its caption on the next line proves that the emptied column was the one reported.
        EXPECT_EQ(rewersy->Insert(&brak, pole, true, true), -102) << p.kolumna;
        EXPECT_EQ(rewersy->getDescription(pole), QString::fromUtf8(p.podpis));
    }
}

// The deletes are plain SQL, so it is the database that refuses them, not the logic object. The
// same delete is repeated once the receipt is gone, which ties the refusal to the receipt.
TEST_F(Reklamacje, AReportWithReceiptsCannotBeDeleted)
{
    const int raport = zgloszenie(swiat().kontrahent);
    // The number is a fresh generator value plus 800000. The other cases add different offsets or
    // draw again, which keeps the receipts' numbers apart.
    const int id = rewers(raport, klucz("G_RSP_ID") + 800000);
    QString blad;
    EXPECT_FALSE(wykonajWBazie(QStringLiteral("DELETE FROM REKLAMACJE_ZGLOSZENIA WHERE ID = %1").arg(raport), &blad));
    wykonaj(QStringLiteral("DELETE FROM REKLAMACJE_SPECYFIKACJA WHERE ID = %1").arg(id));
    wykonaj(QStringLiteral("DELETE FROM REKLAMACJE_ZGLOSZENIA WHERE ID = %1").arg(raport));
    // A receipt without a status label is refused.
    EXPECT_FALSE(
        wykonajWBazie(QStringLiteral("INSERT INTO REKLAMACJE_SPECYFIKACJA (ID, NUMER, FK_DKM, KOD, FK_RSP_RZG, "
                                     "FK_RSP_ETK, KLASYFIKACJA) VALUES (-5, 1, 29, 'X', %1, 0, 'x')")
                          .arg(zgloszenie(swiat().kontrahent)),
                      &blad));
}

// Validation answers 1 for valid, a negative code for a refusal and 0 when the user says No to the
// question. A key of 0 stands for a new report; a positive one is passed as an edit.
TEST_F(Reklamacje, AReportNeedsAContractorAndAStatusAndAsksWhenItsReceiptsLoseTheirContractor)
{
    LogRzg logika;
    const int zReweresami = zgloszenie(swiat().kontrahent);
    rewers(zReweresami, klucz("G_RSP_ID") + 700000);
    const int bezRewersow = zgloszenie(swiat().kontrahent);
    const QString pytanie = QStringLiteral(
        "Dla edytowanego zgłoszenia reklamacyjnego są już wypełnione rewersy zgłoszeniowe, czy kontynuować?");
    const QString k = QString::number(swiat().kontrahent);
    const QString d = QString::number(swiat().drugi);
    const QString nowe = QString::number(etykieta(13, "Nowe"));
    const QString wToku = QString::number(etykieta(13, "W realizacji"));
    // One row per case. An empty odpowiedz means that no answer is prepared because no question is
    // due, and an empty komunikat means that no message may appear.
    const struct
    {
        const char *opis;
        int pk;
        QString kontrahent;
        QString status;
        std::optional<MessageAnswer> odpowiedz;
        int wynik;
        QString komunikat;
    } przypadki[] = {
        {"no contractor", 0, QStringLiteral("0"), nowe, {}, -301, QStringLiteral("Proszę wskazać osobę zgłaszającą.")},
        {"no status", 0, k, QStringLiteral("0"), {}, -302, QStringLiteral("Proszę wybrać status zgłoszenia.")},
        {"a new report", 0, k, nowe, {}, 1, QString()},
        {"contractor changed, receipts, No", zReweresami, d, nowe, MessageAnswer::No, 0, pytanie},
        {"contractor changed, receipts, Yes", zReweresami, d, nowe, MessageAnswer::Yes, 1, pytanie},
        {"status changed, receipts", zReweresami, k, wToku, {}, 1, QString()},
        {"contractor changed, no receipts", bezRewersow, d, nowe, {}, 1, QString()},
    };
    for (const auto &p : przypadki) {
        // Messages of the previous row are dropped first and the answer is queued before the call,
        // since the question is asked and answered inside SprawdzPoprawnosc.
        komunikaty.clear();
        if (p.odpowiedz) {
            komunikaty.answer(*p.odpowiedz);
        }
        // Validation saves nothing, so the No and Yes rows can use the same report. The status row
        // that follows still finds the first contractor stored, and passes without a question
        // because the contractor is unchanged.
        TAppMapa w{{QStringLiteral("FK_RZG_KNT"), p.kontrahent}, {QStringLiteral("FK_RZG_ETK"), p.status}};
        QString pole;
        EXPECT_EQ(logika.SprawdzPoprawnosc(QString::number(p.pk), &w, pole, p.pk > 0, false), p.wynik) << p.opis;
        EXPECT_EQ(komunikaty.texts(), p.komunikat.isEmpty() ? QStringList() : QStringList{p.komunikat}) << p.opis;
    }
    QString pole;
    TAppMapa puste;
    // With the last argument true an empty map passes, although it has neither contractor nor
    // status. In the rows above that argument is false and a "0" in either field is refused.
    EXPECT_EQ(logika.SprawdzPoprawnosc(QStringLiteral("0"), &puste, pole, false, true), 1);
    // A key is drawn directly from the generator first; the logic's next key has to be larger, so
    // it cannot collide with a key already handed out.
    const int ostatni = klucz("G_RZG_ID");
    EXPECT_GT(logika.NewPKValue().toInt(), ostatni);
}

// Runs Dodaj twice. Without rights it returns a negative value and opens no list; with them it
// opens the contractor list, and a cancelled choice returns 0 with no report written.
TEST_F(Reklamacje, AddingAsksForTheContractorFirstAndCancellingOpensNothing)
{
    // Takes the place of the contractor list and records its openings. No answer is set on it, so
    // the choice made in the second attempt counts as cancelled.
    OknoListyNagrywajace kontrahenci("MI_KNT");
    LogRzg logika;
    const int przed = liczba(QStringLiteral("SELECT COUNT(*) FROM REKLAMACJE_ZGLOSZENIA"));
    TAppMapa params, wartosci;
    // Without the right to issue sales documents nothing opens.
    EXPECT_LT(logika.Dodaj(&params, &wartosci, nullptr), 0);
    EXPECT_EQ(komunikaty.texts(), QStringList{TLog::BrakUprawnien});
    EXPECT_TRUE(kontrahenci.otwarcia.empty());
    prawa(QStringLiteral("UPR_SPR UPR_SPR_WDK"));
    EXPECT_EQ(logika.Dodaj(&params, &wartosci, nullptr), 0);
    // ASSERT, because front() on the next line must not be called on an empty list.
    ASSERT_EQ(kontrahenci.otwarcia.size(), 1U);
    const auto &o = kontrahenci.otwarcia.front();
    EXPECT_TRUE(o.wybierz);
    EXPECT_EQ(o.logika, IDX("MI_KNT"));
    EXPECT_EQ(o.dane, IDX("MI_KNT"));
    EXPECT_EQ(AppLog::vynValue(&o.parametry, QStringLiteral("_@HIDE_DETAILS")), QStringLiteral("1"));
    EXPECT_EQ(AppLog::vynValue(&o.parametry, QStringLiteral("NIE_SYSTEMOWY")), QStringLiteral("1"));
    // A cancelled choice must leave the values untouched. A contractor key left here would look
    // like a real choice to the caller.
    EXPECT_EQ(wartosci.count(QStringLiteral("FK_RZG_KNT")), 0U);
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM REKLAMACJE_ZGLOSZENIA")), przed);
}

// Covers the line-or-product rule, the match between the two and the number. A line alone or a
// product alone is enough; when both are given, the product has to be the one on the line.
TEST_F(Reklamacje, AReceiptNeedsALineOrAProductThatMatchAndAUniqueNumber)
{
    LogRspZal logika;
    const int raport = zgloszenie(swiat().kontrahent);
    // The number is kept in a variable because the table needs it twice: for a new receipt, where
    // it is a duplicate, and for the receipt that owns it, where it is allowed.
    const int numer = klucz("G_RSP_ID") + 600000;
    const int id = rewers(raport, numer);
    const QString prd = QString::number(swiat().produkt);
    const QString inny = QString::number(swiat().inny);
    const QString dpz = QString::number(swiat().linia);
    const QString n = QString::number(numer);
    // The text that stands for "no value". In the line and product fields it is refused just like
    // "0" or an empty text, and in NUMER it selects automatic numbering.
    const QString brak = QStringLiteral("_@NULL");
    const struct
    {
        const char *opis;
        int pk;
        QString numer;
        QString linia;
        QString produkt;
        int wynik;
        const char *komunikat;
    } przypadki[] = {
        {"neither", 0, QString(), brak, brak, -301,
         "Aby dodać rewers zgłoszeniowy należy wskazać dokument sprzedaży lub produkt."},
        {"neither, zeros", 0, QString(), QStringLiteral("0"), QString(), -301,
         "Aby dodać rewers zgłoszeniowy należy wskazać dokument sprzedaży lub produkt."},
        {"a product alone", 0, QString(), brak, prd, 1, nullptr},
        {"the line alone", 0, QString(), dpz, brak, 1, nullptr},
        {"the line and its product", 0, QString(), dpz, prd, 1, nullptr},
        {"the line and another product", 0, QString(), dpz, inny, -302,
         "Wskazany produkt jest inny niż w dokumencie sprzedaży!"},
        {"a number of another receipt", 0, n, brak, prd, -305, "Istnieje już dokument o podanym numerem!"},
        {"its own number", id, n, brak, prd, 1, nullptr},
        {"automatic numbering", 0, brak, brak, prd, 1, nullptr},
    };
    for (const auto &p : przypadki) {
        komunikaty.clear();
        // Both dates are today, which satisfies the date rules, so the outcome of a row depends on
        // the line, the product and the number.
        TAppMapa w{{QStringLiteral("FK_RSP_DPZ"), p.linia},
                   {QStringLiteral("FK_RSP_PRD"), p.produkt},
                   {QStringLiteral("DATA_WYSTAWIENIA"), data(0)},
                   {QStringLiteral("DATA_REALIZACJI"), data(0)}};
        // An empty numer in the table means that NUMER is absent from the map, which is a
        // different input from the "_@NULL" text of the automatic numbering row.
        if (!p.numer.isEmpty()) {
            w[QStringLiteral("NUMER")] = p.numer;
        }
        QString pole;
        EXPECT_EQ(logika.SprawdzPoprawnosc(QString::number(p.pk), &w, pole, p.pk > 0, false), p.wynik) << p.opis;
        EXPECT_EQ(komunikaty.texts(), p.komunikat ? QStringList{QString::fromUtf8(p.komunikat)} : QStringList())
            << p.opis;
        // The number is the one refusal here that names its field. For the missing or mismatched
        // product pole stays empty.
        EXPECT_EQ(pole, p.wynik == -305 ? QStringLiteral("NUMER") : QString()) << p.opis;
    }
}

// Two rules in a fixed order: a completion date before the report's is refused, and one before
// today is merely asked about. Completing yesterday a report dated today breaks both, yet gives
// -304 without the question.
TEST_F(Reklamacje, TheCompletionDateIsCheckedAgainstTheReportDateAndToday)
{
    LogRspZal logika;
    const QString pytanie = QStringLiteral("Data realizacji jest wcześniejsza od daty dzisiejszej, czy kontynuować?");
    const QString wczesniej = QStringLiteral("Data realizacji nie może być wcześniejsza od daty zgłoszenia.");
    const struct
    {
        const char *opis;
        QString zgloszenia;
        QString realizacji;
        std::optional<MessageAnswer> odpowiedz;
        int wynik;
        QString komunikat;
    } przypadki[] = {
        {"both today", data(0), data(0), {}, 1, QString()},
        {"a day before the report", data(0), data(1), {}, -304, wczesniej},
        {"on the report date, in the past, Yes", data(10), data(10), MessageAnswer::Yes, 1, pytanie},
        {"after the report, in the past, No", data(10), data(5), MessageAnswer::No, 0, pytanie},
        {"after the report, tomorrow", data(10), data(-1), {}, 1, QString()},
        {"no date", data(0), QStringLiteral("32.13.2020x"), {}, -304, wczesniej},
        {"no completion date", data(0), QString(), {}, 1, QString()},
    };
    for (const auto &p : przypadki) {
        komunikaty.clear();
        if (p.odpowiedz) {
            komunikaty.answer(*p.odpowiedz);
        }
        // The product is there so that the check for a line or a product passes and the dates
        // decide the result.
        TAppMapa w{{QStringLiteral("FK_RSP_PRD"), QString::number(swiat().produkt)},
                   {QStringLiteral("DATA_WYSTAWIENIA"), p.zgloszenia},
                   {QStringLiteral("DATA_REALIZACJI"), p.realizacji}};
        QString pole;
        EXPECT_EQ(logika.SprawdzPoprawnosc(QStringLiteral("0"), &w, pole, false, false), p.wynik) << p.opis;
        EXPECT_EQ(komunikaty.texts(), p.komunikat.isEmpty() ? QStringList() : QStringList{p.komunikat}) << p.opis;
    }
}

// One receipt has all five optional keys and the other has just the document's line. The first
// shows that the joined columns are filled, the second that missing keys do not drop the row from
// V_RSP.
TEST_F(Reklamacje, TheViewsGiveAReportWithTwoReceipts)
{
    const Swiat &s = swiat();
    // Other cases leave receipts on the document's line: counted from what is there before.
    const int przed = liczba(QStringLiteral("SELECT COUNT(*) FROM V_RSP WHERE FK_DEW = %1").arg(s.dokument));
    const int raport = zgloszenie(s.kontrahent);
    // zgloszenie() has no parameter for the contact person, so it is set afterwards; V_RZG reads
    // the surname through it.
    wykonaj(QStringLiteral("UPDATE REKLAMACJE_ZGLOSZENIA SET FK_RZG_OKN = %1 WHERE ID = %2").arg(s.osoba).arg(raport));
    const int pelny = rewers(raport, klucz("G_RSP_ID") + 500000,
                             QStringLiteral("%1, %2, %3, %4, %5")
                                 .arg(s.produkt)
                                 .arg(s.pracownik)
                                 .arg(s.linia)
                                 .arg(s.partiaLinii)
                                 .arg(s.cennik));
    const int pusty =
        rewers(raport, klucz("G_RSP_ID") + 500000, QStringLiteral("NULL, NULL, %1, NULL, NULL").arg(s.linia));
    // In SQL, || gives NULL as soon as one operand is NULL. A single failed join would empty the
    // whole text, so one comparison covers all the joined columns.
    EXPECT_EQ(wartoscZBazy(QStringLiteral("SELECT KNT_NAZWA || '|' || OKN_NAZWISKO || '|' || STATUS || '|' || KNT_TEL "
                                          "FROM V_RZG WHERE ID = %1")
                               .arg(raport))
                  .toString(),
              QStringLiteral("Hydro-Serwis|Nowak|Nowe|600100200"));
    const QString kolumny = QStringLiteral(
        "PRD_NAZWA || '|' || PRC_NAZWISKO || '|' || CENNIK || '|' || WALUTA || '|' || DEW_KOD || '|' || RZG_KOD || '|' "
        "|| PRT_NUMER_PARTII || '|' || STATUS || '|' || FK_DEW");
    // The document's key appears twice in the expected text: inside DEW_KOD, as 'S/' and the key,
    // and at the end as FK_DEW. The currency code is read from the database instead of being
    // written here.
    EXPECT_EQ(wartoscZBazy(QStringLiteral("SELECT %1 FROM V_RSP WHERE ID = %2").arg(kolumny).arg(pelny)).toString(),
              QStringLiteral("Pompa PMP|Kowal|RKL%1|%2|S/%3|ZR/%4|PS-%5|Przyjęty|%3")
                  .arg(s.cennik)
                  .arg(wartoscZBazy(QStringLiteral("SELECT KOD FROM WALUTY WHERE ID = 2")).toString())
                  .arg(s.dokument)
                  .arg(raport)
                  .arg(s.partia));
    // The receipt without product, employee, price list or batch keeps its row.
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM V_RSP WHERE ID = %1 AND PRD_KOD IS NULL AND CENNIK IS NULL "
                                    "AND PRT_NUMER_PARTII IS NULL AND FK_DEW = %2")
                         .arg(pusty)
                         .arg(s.dokument)),
              1);
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM V_RSP WHERE FK_DEW = %1").arg(s.dokument)), przed + 2);
    // As the document logic counts them (the return to draft refuses a document with receipts).
    TvynView *widok = AppIF->Views.Val(IDX("MI_RSP"));
    ASSERT_NE(widok, nullptr);
    // The same question put through the view object: MakeWhere turns the map into a condition on
    // FK_DEW, and the count has to agree with the plain SQL above.
    const TAppMapa dokumentu{{QStringLiteral("FK_DEW"), QString::number(s.dokument)}};
    EXPECT_EQ(widok->RecordCount(widok->MakeWhere(&dokumentu, QString())), przed + 2);
}

}   // namespace reklamacje_test

namespace reklamacje_test {

// The service order of a receipt with the maintenance plug-in loaded (the slot the receipts list's
// "Utwórz zlecenie serwisowe" calls with the receipt's key): a receipt without a batch is refused with
// its message; one whose batch belongs to a machine opens a new service order for that machine.
TEST_F(Reklamacje, TheServiceOrderOfAReceiptNeedsItsBatchAndOpensForTheBatchsMachine)
{
    // The static keeps the result, so the plug-in is loaded once per process even when the case is
    // repeated.
    static const bool zaladowany =
        tarvo::LoadModule(QCoreApplication::applicationDirPath(), QStringLiteral("pkgMch.so"));
    ASSERT_TRUE(zaladowany);
    // SetUp cleared the rights, so the one needed for opening a service order is granted here,
    // before the slot is called.
    prawa(QStringLiteral("UPR_MSZ_ZLC_DDJ"));
    const Swiat &s = swiat();
    const int raport = zgloszenie(s.kontrahent);
    // This receipt has a product but no line or batch; the next one has all three. They differ in
    // what the slot needs to find a machine.
    const int bezPartii =
        rewers(raport, klucz("G_RSP_ID") + 600000, QStringLiteral("%1, NULL, NULL, NULL, NULL").arg(s.produkt));
    const int zPartia = rewers(raport, klucz("G_RSP_ID") + 600000,
                               QStringLiteral("%1, NULL, %2, %3, NULL").arg(s.produkt).arg(s.linia).arg(s.partiaLinii));
    const int maszyna = klucz("G_MSZ_ID");
    // The machine is tied to the batch itself, while the receipt holds the row linking batch and
    // line. To find the machine the slot has to go from that row to its batch.
    wykonaj(
        QStringLiteral("INSERT INTO MASZYNY (ID, KOD, FK_KNT_PRODUCENT, FK_MSZ_WLT_CENA_ZAKUPU, FK_MSZ_WLT_WARTOSC, "
                       "FK_MSZ_PRT) VALUES (%1, 'RKL-MSZ-%1', 1, 1, 1, %2)")
            .arg(maszyna)
            .arg(s.partia));
    const int zlecenia = liczba(QStringLiteral("SELECT COUNT(*) FROM SERWIS"));
    // Calls the slot with the receipt's key as the object id and fresh maps, so that nothing from
    // the first call reaches the next ones.
    const auto zlecenie = [](int rewers) {
        TAppMapa params;
        TAppMapa wynik;
        return TLog::OperacjaObiektu(IDX("MI_SRW"), sloty::srw::kZlecenieZRewersu, &params, nullptr, rewers, &wynik);
    };

    DialogAnswers odpowiedzi;
    EXPECT_LT(zlecenie(bezPartii), 0);
    EXPECT_EQ(komunikaty.texts(), QStringList{QStringLiteral("Nie określono partii produktu!")});
    // The refusal has to come before any form; an unexpected dialog would be counted here.
    EXPECT_EQ(odpowiedzi.unanswered(), 0);

    komunikaty.clear();
    QString forma;
    QStringList teksty;
    // Queued before the slot is called, because the form opens inside that call. The handler notes
    // the form's class and the texts of its edit fields, then rejects it so that the call can
    // return. It writes to the locals by reference.
    odpowiedzi.then([&](QWidget *okno) {
        forma = QLatin1String(okno->metaObject()->className());
        for (const QLineEdit *pole : okno->findChildren<QLineEdit *>())
            teksty << pole->text();
        static_cast<QDialog *>(okno)->reject();
    });
    zlecenie(zPartia);
    EXPECT_EQ(odpowiedzi.pending(), 0) << komunikaty.texts().join(u'\n').toStdString();
    EXPECT_EQ(forma, QStringLiteral("TfrSrwEdc"));
    // The machine's picker shows its code.
    EXPECT_EQ(teksty.filter(QRegularExpression(QStringLiteral("^RKL-MSZ-%1\\b").arg(maszyna))).size(), 1)
        << teksty.join(u'|').toStdString();
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM SERWIS")), zlecenia) << "the cancelled order is not saved";

    // The batch without its machine: the database makes one for the batch, the form opens for it.
    wykonaj(QStringLiteral("DELETE FROM MASZYNY WHERE ID = %1").arg(maszyna));
    // Results of the first opening are cleared, so the checks below cannot pass on them if the
    // second form does not appear.
    forma.clear();
    teksty.clear();
    odpowiedzi.then([&](QWidget *okno) {
        forma = QLatin1String(okno->metaObject()->className());
        for (const QLineEdit *pole : okno->findChildren<QLineEdit *>())
            teksty << pole->text();
        static_cast<QDialog *>(okno)->reject();
    });
    zlecenie(zPartia);
    EXPECT_EQ(odpowiedzi.pending(), 0) << komunikaty.texts().join(u'\n').toStdString();
    EXPECT_EQ(forma, QStringLiteral("TfrSrwEdc"));
    // The machine made for the batch remains although the form was rejected, and there must be
    // exactly one, because its code is read next.
    ASSERT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM MASZYNY WHERE FK_MSZ_PRT = %1").arg(s.partia)), 1);
    const QString kod =
        wartoscZBazy(QStringLiteral("SELECT KOD FROM MASZYNY WHERE FK_MSZ_PRT = %1").arg(s.partia)).toString();
    // The picker may show the code alone or followed by more text. This code was produced by the
    // database, so it is escaped before it goes into the pattern.
    EXPECT_TRUE(teksty.contains(kod)
                || !teksty.filter(QRegularExpression(u'^' + QRegularExpression::escape(kod) + u"\\b")).isEmpty())
        << kod.toStdString() << ": " << teksty.join(u'|').toStdString();
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM SERWIS")), zlecenia);
}

}   // namespace reklamacje_test
