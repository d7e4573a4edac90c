// SPDX-License-Identifier: GPL-3.0-or-later
// The batch-status logic on the database: system statuses (and ids without a row) are neither
// edited nor deleted, each refusal with its message or, on the list's delete route, silently; the
// others reach the edit form or are deleted; the rights come first; the table's own rules.

#include "MfgTestSupport.h"
#include "MessageRecorder.h"
#include "uLogSpr.h"

#include <gtest/gtest.h>

namespace {

using namespace mfg_test;

// The edit form of MI_SPR replaced by a recorder of its calls while the test runs.
class FormaSprZapis
{
public:
    // The initialiser reads the registered opener before the body replaces it, so the destructor
    // has the right one to put back.
    FormaSprZapis() : m_poprzednia(AppIF->Edits.Val(kSpr))
    {
        // The lambda holds this object's address, so the recorder must stay alive and in place for
        // as long as its opener is registered.
        AppIF->Edits.InsOvr(kSpr, [this](int n, bool edycja, const QString &id, TAppMapa *, TAppMapa *, QWidget *) {
            wywolania << QStringLiteral("%1 %2 %3").arg(n).arg(edycja ? "edycja" : "nowy", id);
            // A result that passes through unchanged to the caller shows that the form was
            // reached; the table below uses 7 to choose which checks apply.
            return 7;
        });
    }
    // Without this the registry would keep calling a lambda of a destroyed object in later tests.
    ~FormaSprZapis() { AppIF->Edits.InsOvr(kSpr, m_poprzednia); }
    QStringList wywolania;

private:
    TEditFormOpener m_poprzednia;
};

// Looked up in the application's registry on each call, so aplikacja() must have run first, as
// SetUp ensures.
LogSpr &logSpr()
{
    auto *log = dynamic_cast<LogSpr *>(AppIF->Logs.Val(kSpr));
    EXPECT_NE(log, nullptr);
    return *log;
}

class StatusyPartii : public ::testing::Test
{
protected:
    // Only the first call registers the plug-in. Rows and rights left by one test are therefore
    // still there for the next, and a test that changes the rights has to restore them.
    void SetUp() override { aplikacja(); }
};

TEST_F(StatusyPartii, SystemoweIBezWierszaOdmawiane)
{
    const int zwykly = status(QStringLiteral("ZWYKLY"), 0);
    // The key is drawn by hand because status() always writes SYSTEMOWY, and this row must leave
    // it out.
    const int pusty = liczba(QStringLiteral("SELECT NEXT VALUE FOR G_SPR_ID FROM RDB$DATABASE"));
    // A row written without the flag takes the column's default: no system one.
    wykonaj(QStringLiteral("INSERT INTO STATUSY_PARTII (ID, KOD) VALUES (%1, 'DOMYSLNY')").arg(pusty));
    const QString edytujTekst = QStringLiteral("Nie można edytować tego rekordu!");
    const QString usunTekst = QStringLiteral("Nie można usunąć tego rekordu!");
    const struct
    {
        const char *opis;
        int id;
        int edytuj;   // Edytuj's result (7: the form's)
        int usun;     // Usun's result
        // Also false for the missing row: nothing is deleted there and the refusal is still
        // announced.
        bool usuniety;
    } przypadki[] = {
        {"system row 1", 1, LogSpr::iNIE_EDYTUJ, LogSpr::iNIE_USUWAJ, false},
        {"system row 3", 3, LogSpr::iNIE_EDYTUJ, LogSpr::iNIE_USUWAJ, false},
        {"no such row", 999999, LogSpr::iNIE_EDYTUJ, LogSpr::iNIE_USUWAJ, false},
        {"ordinary row", zwykly, 7, 1, true},
        {"row with the default flag", pusty, 7, 1, true},
    };
    // Both recorders are built anew in each round, so nothing recorded carries over, and the
    // form's destructor restores the opener before the next round saves it.
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.opis);
        FormaSprZapis forma;
        MessageRecorder komunikaty{MessageRecorder::Expecting};
        TAppMapa params, wartosci;
        // Editing comes before deleting, since the ordinary rows are gone after Usun.
        EXPECT_EQ(logSpr().Edytuj(p.id, &params, &wartosci, nullptr), p.edytuj);
        if (p.edytuj == 7) {
            EXPECT_EQ(forma.wywolania, QStringList{QStringLiteral("%1 edycja %2").arg(kSpr).arg(p.id)});
            EXPECT_EQ(komunikaty.count(), 0);
        } else {
            EXPECT_TRUE(forma.wywolania.isEmpty());
            EXPECT_EQ(komunikaty.texts(), QStringList{edytujTekst});
        }
        // Otherwise the edit's refusal would stand before the delete's in the comparison of texts.
        komunikaty.clear();
        EXPECT_EQ(logSpr().Usun(QString::number(p.id), &params), p.usun);
        EXPECT_EQ(komunikaty.texts(), p.usuniety ? QStringList() : QStringList{usunTekst});
        // The condition groups as (usuniety or 999999) ? 0 : 1. System row 3 expects 1, a deleted
        // ordinary row 0, and 999999 expects 0 because it never existed.
        EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM STATUSY_PARTII WHERE ID = %1").arg(p.id)),
                  p.usuniety || p.id == 999999 ? 0 : 1);
    }
    // A key that is no number is refused like a missing row.
    MessageRecorder komunikaty{MessageRecorder::Expecting};
    TAppMapa params;
    // Pasted into a WHERE clause, this text would match every row; the count afterwards shows that
    // both system rows are still there.
    EXPECT_EQ(logSpr().Usun(QStringLiteral("1 OR 1=1"), &params), LogSpr::iNIE_USUWAJ);
    EXPECT_EQ(komunikaty.texts(), QStringList{usunTekst});
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM STATUSY_PARTII WHERE ID IN (1, 3)")), 2);
}

TEST_F(StatusyPartii, TrasaListyPomijaSystemoweBezKomunikatu)
{
    MessageRecorder komunikaty{MessageRecorder::Expecting};
    TAppMapa params{{QStringLiteral("_@DONT_ASK"), QStringLiteral("1")}};
    // The same system row gives 0 here, not iNIE_USUWAJ, and no text is recorded.
    EXPECT_EQ(logSpr().UsunRekord(QStringLiteral("3"), &params), 0);
    EXPECT_EQ(komunikaty.count(), 0);
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM STATUSY_PARTII WHERE ID = 3")), 1);

    const int zwykly = status(QStringLiteral("DO-USUNIECIA"), 0);
    EXPECT_EQ(logSpr().UsunRekord(QString::number(zwykly), &params), 1);
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM STATUSY_PARTII WHERE ID = %1").arg(zwykly)), 0);
}

TEST_F(StatusyPartii, KlonowanieSystemowegoOtwieraNowyRekord)
{
    FormaSprZapis forma;
    MessageRecorder komunikaty{MessageRecorder::Expecting};
    TAppMapa params, wartosci;
    // Cloning passes the source's key with the edit flag off, hence "nowy 3", and the system flag
    // does not stop it.
    EXPECT_EQ(logSpr().Klonuj(3, &params, &wartosci, nullptr), 7);
    EXPECT_EQ(forma.wywolania, QStringList{QStringLiteral("%1 nowy 3").arg(kSpr)});
    EXPECT_EQ(komunikaty.count(), 0);
}

TEST_F(StatusyPartii, BezPrawaNicNieOtwieraINieUsuwa)
{
    // An ordinary row, which the first test shows can be edited and deleted, so the refusals below
    // can come only from the missing rights.
    const int zwykly = status(QStringLiteral("BEZ-PRAWA"), 0);
    prawa(QString());
    FormaSprZapis forma;
    MessageRecorder komunikaty{MessageRecorder::Expecting};
    TAppMapa params, wartosci;
    // The form's 7 or a successful delete's 1 would fail these bounds.
    EXPECT_LE(logSpr().Edytuj(zwykly, &params, &wartosci, nullptr), 0);
    EXPECT_LE(logSpr().Usun(QString::number(zwykly), &params), 0);
    EXPECT_TRUE(forma.wywolania.isEmpty());
    const QString brakPrawa = QStringLiteral("Nie masz odpowiednich uprawnień do wykonania tej operacji.");
    EXPECT_EQ(komunikaty.texts(), (QStringList{brakPrawa, brakPrawa}));
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM STATUSY_PARTII WHERE ID = %1").arg(zwykly)), 1);
    // A failed EXPECT does not leave the test, so the rights are restored for later tests even
    // then.
    prawa(vyn::test::PrawaLogiki());
}

TEST_F(StatusyPartii, TekstyBledowIZasadyTabeli)
{
    EXPECT_EQ(logSpr().ListaBledow(-301, QStringLiteral("x")), QStringLiteral("Nie można edytować tego rekordu!"));
    EXPECT_EQ(logSpr().ListaBledow(-302, QString()), QStringLiteral("Nie można usunąć tego rekordu!"));
    EXPECT_EQ(logSpr().ListaBledow(-101, QStringLiteral("x")), QString());
    // A step of 0 reads the generator without advancing it: if it stands at 41, NewPKValue must
    // give 42.
    const int biezacy = liczba(QStringLiteral("SELECT GEN_ID(G_SPR_ID, 0) FROM RDB$DATABASE"));
    EXPECT_EQ(logSpr().NewPKValue().toInt(), biezacy + 1);

    // Written past the program: an empty code is refused by the check, a new row is no system one.
    for (const char *kod : {"", "   "}) {
        QString blad;
        EXPECT_FALSE(
            wykonajWBazie(QStringLiteral("INSERT INTO STATUSY_PARTII (ID, KOD) VALUES (GEN_ID(G_SPR_ID, 1), '%1')")
                              .arg(QLatin1String(kod)),
                          &blad));
        // The constraint's name is checked so that an insert failing for another reason does not
        // pass.
        EXPECT_TRUE(blad.contains(QStringLiteral("CK_STATUSY_PARTII_KOD"))) << blad.toStdString();
    }
    const int nowy = status(QStringLiteral("NOWY"), 0);
    wykonaj(QStringLiteral("UPDATE STATUSY_PARTII SET KOD = 'NOWY2' WHERE ID = %1").arg(nowy));
    EXPECT_EQ(liczba(QStringLiteral("SELECT SYSTEMOWY FROM STATUSY_PARTII WHERE ID = %1").arg(nowy)), 0);
    // Each entry reads key:system:blocking, so 3:1:1 is system row 3, which blocks issues, while
    // row 1 does not.
    EXPECT_EQ(wartosc(QStringLiteral("SELECT LIST(ID || ':' || SYSTEMOWY || ':' || BLOKUJ_WYDANIA) FROM "
                                     "(SELECT ID, SYSTEMOWY, BLOKUJ_WYDANIA FROM STATUSY_PARTII WHERE ID IN (1, 3) "
                                     "ORDER BY ID)"))
                  .toString(),
              QStringLiteral("1:1:0,3:1:1"));
}

}   // namespace
