// SPDX-License-Identifier: GPL-3.0-or-later
// The defect and defect-group logic on the database: what a save of each kind of record writes or
// why it is refused, the delete route's checks, and the group that still holds defects.

#include "MfgTestSupport.h"
#include "MessageRecorder.h"
#include "uLog.h"
#include "uLogWkg.h"
#include "uLogWkn.h"

#include <gtest/gtest.h>

namespace {

using namespace mfg_test;

// Exercises the defect and defect-group logic directly, without any form, against the test
// database. The fixture creates a group for each test, and logikaId() fetches the logic object
// that then saves, checks or deletes. Results are judged on four channels: the returned number,
// the column name handed back, the recorded messages and the rows found by SQL. A positive number
// from a save is the record's key, while zero or less is a refusal.
TLog &logikaId(int identyfikator)
{
    TLog *log = AppIF->Logs.Val(identyfikator);
    EXPECT_NE(log, nullptr);
    return *log;
}

class LogikaWad : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The application has to exist before the group is created and before any test looks up a
        // logic object through AppIF.
        aplikacja();
        m_grupa = grupa(QStringLiteral("GR-LOG"));
    }
    int m_grupa = 0;
};

TEST_F(LogikaWad, ZapisNowegoRekordu)
{
    // This local hides the grupa() helper for the rest of the test, so further groups cannot be
    // created by that name here. The map values are strings, hence the conversion.
    const QString grupa = QString::number(m_grupa);
    // Exactly 10000 letters, the length at which the group form cuts its text, so the logic is
    // shown to accept the longest procedure the form can deliver.
    const QString dlugi = QString(10000, u'ł');
    const char *const zastrzezony = "Wartość pola 'KOD' nie może rozpoczynać się od sekwencji '!!!!!_____'.";
    const struct
    {
        const char *opis;
        int identyfikator;
        TAppMapa wartosci;
        int wynik;               // 1: a new key, else the refusing code; 0: any refusal
        const char *pole;        // the failing column named
        const char *komunikat;   // the message shown, "" for none
    } przypadki[] = {
        {"defect without a group", kWkn, {{"KOD", "W-BEZ"}}, -201, "", "Nie wskazano grupy kontroli jakości."},
        {"defect of group 0",
         kWkn,
         {{"KOD", "W-ZERO"}, {"FK_WKG", "0"}},
         -201,
         "",
         "Nie wskazano grupy kontroli jakości."},
        {"defect with its group", kWkn, {{"KOD", "W-OK"}, {"OPIS", "Rysa"}, {"FK_WKG", grupa}}, 1, "", ""},
        {"defect with an empty code", kWkn, {{"KOD", ""}, {"FK_WKG", grupa}}, -102, "KOD", ""},
        {"defect with the reserved code", kWkn, {{"KOD", "!!!!!_____W"}, {"FK_WKG", grupa}}, 0, "", zastrzezony},
        {"group with code only", kWkg, {{"KOD", "G-OK"}, {"OPIS", ""}, {"PROCEDURA", ""}}, 1, "", ""},
        {"group with an empty code", kWkg, {{"KOD", ""}}, -102, "KOD", ""},
        {"group with the reserved code", kWkg, {{"KOD", "!!!!!_____G"}}, 0, "", zastrzezony},
        {"group with the longest procedure", kWkg, {{"KOD", "G-DLUGA"}, {"PROCEDURA", dlugi}}, 1, "", ""},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.opis);
        const char *tabela = p.identyfikator == kWkn ? "WYNIKI_KONTROLI" : "WYNIKI_KONTROLI_GRUPY";
        const int przed = liczba(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(tabela)));
        // A recorder per case starts from zero, so a message from one case cannot leak into the
        // comparison of the next.
        MessageRecorder komunikaty{MessageRecorder::Expecting};
        TAppMapa wartosci = p.wartosci;
        QString pole;
        // The leading false with key "0" asks for a new record; the edit test passes true and an
        // existing key instead. The name of a failing column comes back through pole.
        const int wynik = logikaId(p.identyfikator).Zapisz(false, QStringLiteral("0"), pole, &wartosci, true, true);
        const int po = liczba(QStringLiteral("SELECT COUNT(*) FROM %1").arg(QLatin1String(tabela)));
        // The 1 in the table stands for any new key and is not compared literally; the positive
        // result is then used to read the row back.
        if (p.wynik == 1) {
            ASSERT_GT(wynik, 0) << komunikaty.texts().join(u'\n').toStdString();
            EXPECT_EQ(po, przed + 1);
            EXPECT_EQ(komunikaty.count(), 0) << komunikaty.texts().join(u'\n').toStdString();
            const QString kod = p.wartosci.at(QStringLiteral("KOD"));
            EXPECT_EQ(wartosc(QStringLiteral("SELECT KOD FROM %1 WHERE ID = %2").arg(QLatin1String(tabela)).arg(wynik))
                          .toString(),
                      kod);
            // Both accepted kinds are checked for their code above; what follows depends on the
            // table, since FK_WKG belongs to defects and PROCEDURA to groups.
            if (p.identyfikator == kWkn) {
                EXPECT_EQ(liczba(QStringLiteral("SELECT FK_WKG FROM WYNIKI_KONTROLI WHERE ID = %1").arg(wynik)),
                          m_grupa);
            } else if (p.wartosci.count(QStringLiteral("PROCEDURA"))) {
                // A NULL column also converts to an empty string, so for the case with an empty
                // procedure this does not tell the two apart; the long procedure is the case that
                // verifies the content in full.
                EXPECT_EQ(
                    wartosc(QStringLiteral("SELECT PROCEDURA FROM WYNIKI_KONTROLI_GRUPY WHERE ID = %1").arg(wynik))
                        .toString(),
                    p.wartosci.at(QStringLiteral("PROCEDURA")));
            }
            continue;
        }
        EXPECT_EQ(po, przed) << "nothing written";
        // Negative entries are exact codes, such as -201 for a missing group or -102 for an empty
        // code. An entry of 0 accepts any result that is not positive, because the reserved prefix
        // is recognised by its message instead.
        if (p.wynik < 0) {
            EXPECT_EQ(wynik, p.wynik);
        } else {
            EXPECT_LE(wynik, 0);
        }
        // An empty name in the table means that the column is not checked, not that it must come
        // back empty.
        if (*p.pole) {
            EXPECT_EQ(pole, QLatin1String(p.pole));
        }
        // Here an empty entry does count: it demands silence. An empty code is reported only by
        // -102 and the column KOD, leaving the wording to the caller, whereas the missing group
        // and the reserved prefix raise their own message.
        EXPECT_EQ(komunikaty.texts(), *p.komunikat ? QStringList{QString::fromUtf8(p.komunikat)} : QStringList());
    }
}

TEST_F(LogikaWad, EdycjaWadyZachowujeGrupeGdyFormaJejNiePodaje)
{
    const int id = wada(QStringLiteral("W-EDYCJA"), m_grupa);
    TAppMapa wartosci{{QStringLiteral("KOD"), QStringLiteral("W-EDYCJA2")},
                      {QStringLiteral("FK_WKG"), QString::number(m_grupa)}};
    QString pole;
    // An edit returns the key it was given, not a new one, and the row keeps its group while the
    // code changes.
    EXPECT_EQ(logikaId(kWkn).Zapisz(true, QString::number(id), pole, &wartosci, true, true), id);
    EXPECT_EQ(liczba(QStringLiteral("SELECT FK_WKG FROM WYNIKI_KONTROLI WHERE ID = %1").arg(id)), m_grupa);
    EXPECT_EQ(wartosc(QStringLiteral("SELECT KOD FROM WYNIKI_KONTROLI WHERE ID = %1").arg(id)).toString(),
              QStringLiteral("W-EDYCJA2"));
}

TEST_F(LogikaWad, TrasaUsuwania)
{
    // The parameter suppresses the confirmation question, so the recorder can demand that no
    // message at all appears. Each case gets its own copy, as UsunRekord takes a modifiable map.
    const TAppMapa bezPytania{{QStringLiteral("_@DONT_ASK"), QStringLiteral("1")}};
    const int systemowa = wada(QStringLiteral("W-SYS"), m_grupa, 1);
    const int zwykla = wada(QStringLiteral("W-ZWYKLA"), m_grupa);
    const struct
    {
        const char *opis;
        int id;
        int wynik;
        bool zostaje;
    } przypadki[] = {
        {"a system defect is kept without a message", systemowa, 0, true},
        {"an ordinary defect goes: the delete route asks no group", zwykla, 1, false},
    };
    for (const auto &p : przypadki) {
        SCOPED_TRACE(p.opis);
        MessageRecorder komunikaty{MessageRecorder::Expecting};
        TAppMapa params = bezPytania;
        // 1 reports a deleted row and 0 a row left in place; the count below confirms both against
        // the table.
        EXPECT_EQ(logikaId(kWkn).UsunRekord(QString::number(p.id), &params), p.wynik);
        EXPECT_EQ(komunikaty.count(), 0) << komunikaty.texts().join(u'\n').toStdString();
        EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM WYNIKI_KONTROLI WHERE ID = %1").arg(p.id)),
                  p.zostaje ? 1 : 0);
    }

    // The check itself passes a delete whatever the group, a save only with one.
    MessageRecorder komunikaty{MessageRecorder::Expecting};
    // The loop above has already deleted this defect, so the check has to reach its answer without
    // the row, from the values and flags passed in.
    TAppMapa bezGrupy{{QStringLiteral("FK_WKG"), QStringLiteral("0")}};
    QString pole;
    EXPECT_EQ(logikaId(kWkn).SprawdzPoprawnosc(QString::number(zwykla), &bezGrupy, pole, false, true), 1);
    EXPECT_EQ(komunikaty.count(), 0);
    komunikaty.expect(QStringLiteral("Nie wskazano grupy kontroli jakości."));
    // Same key and same values as in the call before; only the last two flags are swapped, and
    // that alone turns a pass into the missing-group refusal.
    EXPECT_EQ(logikaId(kWkn).SprawdzPoprawnosc(QString::number(zwykla), &bezGrupy, pole, true, false),
              LogWkn::iBRAK_GRUPY);
    EXPECT_TRUE(pole.isEmpty());
    // A code the logic has no text for, one below the -201 of the missing group, must give an
    // empty text rather than some default wording.
    EXPECT_EQ(logikaId(kWkn).ListaBledow(-202, QStringLiteral("x")), QString());
}

TEST_F(LogikaWad, GrupaZWadamiNieJestUsuwana)
{
    const int pusta = grupa(QStringLiteral("GR-PUSTA"));
    // This single defect is the only difference between the two groups that matters to the test:
    // it holds one in place while the empty group can go.
    wada(QStringLiteral("W-TRZYMA"), m_grupa);
    MessageRecorder komunikaty{MessageRecorder::Expecting};
    TAppMapa params{{QStringLiteral("_@DONT_ASK"), QStringLiteral("1")}};
    EXPECT_LE(logikaId(kWkg).UsunRekord(QString::number(m_grupa), &params), 0);
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM WYNIKI_KONTROLI_GRUPY WHERE ID = %1").arg(m_grupa)), 1);
    EXPECT_EQ(
        komunikaty.texts(),
        QStringList{QStringLiteral("Nie można usunąć rekordu, ponieważ jest używany w ewidencji „wyniki kontroli”.")});

    // The refusal has been compared, so the recorder is emptied before the delete that is meant to
    // succeed.
    komunikaty.clear();
    EXPECT_EQ(logikaId(kWkg).UsunRekord(QString::number(pusta), &params), 1);
    EXPECT_EQ(liczba(QStringLiteral("SELECT COUNT(*) FROM WYNIKI_KONTROLI_GRUPY WHERE ID = %1").arg(pusta)), 0);
}

TEST_F(LogikaWad, KluczeZGeneratorow)
{
    // GEN_ID with a step of 0 reads the generator without advancing it, so the next key must be
    // one higher: 41 read here means 42 expected. The read has to come before NewPKValue(), and no
    // other insert may draw from the generator in between.
    for (const auto &[identyfikator, generator] : {std::pair{kWkn, "G_WKN_ID"}, std::pair{kWkg, "G_WKG_ID"}}) {
        const int biezacy =
            liczba(QStringLiteral("SELECT GEN_ID(%1, 0) FROM RDB$DATABASE").arg(QLatin1String(generator)));
        EXPECT_EQ(logikaId(identyfikator).NewPKValue().toInt(), biezacy + 1) << generator;
    }
}

}   // namespace
