// SPDX-License-Identifier: GPL-3.0-or-later
// The route assignment of the documents-by-route logic, with the routes list faked at its
// identifier, and the keys the collector rows' logic gives; read from a connection of the test's own.

#include "OrdTestSupport.h"
#include "MessageRecorder.h"
#include "ZatwierdzonySql.h"
#include "uLog.h"

#include <gtest/gtest.h>

namespace {

using ord_test::liczba;
using ord_test::wartosc;
using ord_test::wykonaj;

class Trasy : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { ord_test::aplikacja(); }

    void SetUp() override
    {
        // The stored function captures this fixture, so it must not outlive the test; TearDown
        // takes it out again.
        AppIF->ListWindows.InsOvr(IDX("MI_TRS"), [this](bool wybierz, int logika, int sql, TAppMapa *p, QWidget *) {
            ++okna;
            EXPECT_TRUE(wybierz);
            EXPECT_EQ(logika, IDX("MI_TRS"));
            EXPECT_EQ(sql, IDX("MI_TRS"));
            // Copied because the test compares the keys after the call has returned; a null
            // pointer is recorded as an empty map.
            parametry = p ? *p : TAppMapa();
            return wybor;
        });
    }
    void TearDown() override
    {
        AppIF->ListWindows.Del(IDX("MI_TRS"));
        // Needed even where a test resets the rights itself: the collector test ends with reduced
        // rights, and a failed ASSERT leaves a test early.
        AppData->Uzytkownik()[QStringLiteral("UPRAWNIENIA")] = vyn::test::PrawaLogiki();
    }

    static QString trasa()
    {
        const QString id = ord_test::klucz("G_TRS_ID");
        wykonaj(QStringLiteral("INSERT INTO TRASY (ID, KOD) VALUES (%1, 'TZT%1')").arg(id));
        return id;
    }
    // The header as committed, FK_TRS first.
    static QString naglowek(const QString &dew)
    {
        // In SQL one NULL operand makes the whole concatenation NULL, so the route and the notes,
        // which may be unset, get a substitute value.
        return wartosc(
            QStringLiteral("SELECT COALESCE(FK_TRS, 0) || '|' || KOD || '|' || STATUS || '|' || FK_KNT || '|' "
                           "|| COALESCE(UWAGI, '') || '|' || DATA_WYSTAWIENIA FROM DOKUMENTY_EWIDENCJA "
                           "WHERE ID = ")
            + dew);
    }

    TLog &trs() { return *AppIF->Logs.Val(IDX("MI_DEWTRS")); }

    MessageRecorder komunikaty{MessageRecorder::Expecting};
    int okna = 0;
    int wybor = 0;
    TAppMapa parametry;
};

TEST_F(Trasy, ObiektyNaSwoichMiejscach)
{
    // Bound to the document register, its keys from the register's generator; the collector rows'
    // own record with keys from theirs.
    EXPECT_EQ(trs().Identyfikator(), IDX("MI_DEW"));
    const int dew = trs().NewPKValue().toInt();
    // A step of 0 reads the generator without advancing it, and generators work outside
    // transactions, so this connection sees the key just drawn by the logic.
    EXPECT_EQ(liczba(QStringLiteral("SELECT GEN_ID(G_DEW_ID, 0) FROM RDB$DATABASE")), dew);
    TLog *dkl = AppIF->Logs.Val(IDX("MI_DKL"));
    ASSERT_NE(dkl, nullptr);
    EXPECT_EQ(dkl->Identyfikator(), IDX("MI_DKL"));
    EXPECT_TRUE(trs().MaOperacje(0));
    for (int k = 1; k < 30; ++k)
        EXPECT_FALSE(trs().MaOperacje(k) || dkl->MaOperacje(k)) << k;
}

TEST_F(Trasy, PrzypiszDokumentDoTrasy)
{
    const QString dew = ord_test::zamowienie("ZO");
    const QString pierwsza = trasa(), druga = trasa();
    // A note is written so that losing it during the assignment would show in the header
    // comparison.
    wykonaj(QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET FK_TRS = %1, UWAGI = 'u' WHERE ID = %2").arg(pierwsza, dew));
    const QString przed = naglowek(dew);
    // Keeps the text from the first separator on: "17|ZT/5|1" would give "|ZT/5|1", and putting
    // another route's key in front gives the header expected after the change.
    const QString reszta = przed.mid(przed.indexOf(u'|'));
    // The rows share one document and depend on their order: the second leaves druga in place, so
    // both refused rows try to set pierwsza and must still find druga.
    const struct
    {
        const char *nazwa;
        QString dokument;
        int wybor;
        const char *prawa;   // nullptr: the logic's rights
        int wynik;           // 1: positive
        int okna;
        // Empty for the vanished document, which skips the header check.
        QString trasa;   // FK_TRS afterwards
    } przypadki[] = {
        {"the list closed", dew, 0, nullptr, 0, 1, pierwsza},
        {"another route replaces the one there", dew, druga.toInt(), nullptr, 1, 1, druga},
        {"a vanished document", QStringLiteral("99999999"), druga.toInt(), nullptr, -105, 0, QString()},
        // The slot asks the logistics right, then the document's edit right.
        {"without the logistics right", dew, pierwsza.toInt(), "UPR_ZMW_EWD", -1, 0, druga},
        {"without the order edit right", dew, pierwsza.toInt(), "UPR_LGS,UPR_ZMW_BRD", 0, 0, druga},
    };
    for (const auto &c : przypadki) {
        SCOPED_TRACE(c.nazwa);
        okna = 0;
        wybor = c.wybor;
        komunikaty.clear();
        if (c.prawa)
            AppData->Uzytkownik()[QStringLiteral("UPRAWNIENIA")] = QLatin1String(c.prawa);
        const int wynik = trs().Operacja(0, nullptr, nullptr, c.dokument.toInt(), nullptr);
        // Put back before the checks, so the next row starts with the full rights whatever this
        // one used.
        AppData->Uzytkownik()[QStringLiteral("UPRAWNIENIA")] = vyn::test::PrawaLogiki();
        if (c.wynik == 1) {
            EXPECT_GT(wynik, 0);
        } else {
            EXPECT_EQ(wynik, c.wynik);
        }
        EXPECT_EQ(okna, c.okna);
        if (c.prawa) {
            EXPECT_EQ(komunikaty.lastText(),
                      QStringLiteral("Nie masz odpowiednich uprawnień do wykonania tej operacji."));
        }
        if (!c.trasa.isEmpty()) {
            EXPECT_EQ(naglowek(dew), c.trasa + reszta);   // nothing else of the header changes
        }
    }
    // The list's own keys, and the one the window opener adds.
    parametry.erase(QStringLiteral("_@MAIN_INDEX"));
    // The map dates from the second row, the last one to open the list; comparing it whole also
    // fails on an unexpected extra key.
    EXPECT_EQ(parametry,
              (TAppMapa{{QStringLiteral("_@TITLE"), QStringLiteral(" · WYBIERZ TRASĘ · ")},
                        {QStringLiteral("_@HIDE_DETAILS"), QStringLiteral("1")},
                        {QStringLiteral("_@SIZE"), QStringLiteral("M")}}));
}

TEST_F(Trasy, WierszKolektoraDostajeKluczZGeneratora)
{
    TLog *dkl = AppIF->Logs.Val(IDX("MI_DKL"));
    ASSERT_NE(dkl, nullptr);
    // Builds a new map on each call, since Zapisz and Dodaj receive a pointer through which they
    // can change it.
    const auto wiersz = [] {
        return TAppMapa{{QStringLiteral("FK_MGZ"), QStringLiteral("1")},
                        {QStringLiteral("FK_UZT"), QStringLiteral("1")},
                        {QStringLiteral("ILOSC"), QStringLiteral("3")},
                        {QStringLiteral("PRD_KOD_KRESKOWY"), QStringLiteral("590")}};
    };
    QString pole;
    TAppMapa w = wiersz();
    // The row carries no ID and the key passed is "0", so a positive result has to be a newly
    // drawn key.
    const int id = dkl->Zapisz(false, QStringLiteral("0"), pole, &w, true, true);
    ASSERT_GT(id, 0) << pole.toStdString();
    EXPECT_EQ(liczba(QStringLiteral("SELECT GEN_ID(G_DKL_ID, 0) FROM RDB$DATABASE")), id);
    // The cast drops decimal places, so a quantity of 3 reads as "3" in the joined text.
    EXPECT_EQ(wartosc(QStringLiteral("SELECT CAST(ILOSC AS INTEGER) || ':' || PRD_KOD_KRESKOWY FROM DOKUMENTY_KOLEKTOR "
                                     "WHERE ID = %1")
                          .arg(id)),
              QStringLiteral("3:590"));
    // Without the order register's right nothing is stored.
    AppData->Uzytkownik()[QStringLiteral("UPRAWNIENIA")] = QStringLiteral("UPR_ZMW_BRD");
    // Counted before both refused calls; their results are checked separately, because one row
    // deleted and one added would leave the count equal.
    const int wierszy = liczba(QStringLiteral("SELECT COUNT(*) FROM DOKUMENTY_KOLEKTOR"));
    TAppMapa p{{QStringLiteral("_@DONT_ASK"), QStringLiteral("1")}};
    const QString bezPrawa = QStringLiteral("Nie masz odpowiednich uprawnień do wykonania tej operacji.");
    // The same refusal is expected twice, once from Usun and once from Dodaj.
    komunikaty.expect(bezPrawa).expect(bezPrawa);
    EXPECT_LE(dkl->Usun(QString::number(id), &p), 0);
    w = wiersz();
    EXPECT_LE(dkl->Dodaj(&p, &w, nullptr), 0);
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM DOKUMENTY_KOLEKTOR")), wierszy);
}

}   // namespace
