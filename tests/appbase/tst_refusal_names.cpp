// SPDX-License-Identifier: GPL-3.0-or-later
// The refusals of the program's own database name their fields in Polish: no column's raw name
// reaches the person, whatever constraint refuses.

#include "AppDmTestSupport.h"
#include "FbTransaction.h"
#include "MessageRecorder.h"
#include "uvynDbTechIBC.h"
#include "uvynFireBirdErrorCodes.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

struct Ograniczenie
{
    QString nazwa;
    QString typ;
    QString tabela;
    QStringList kolumny;
};

// Every constraint of the database that can refuse a write, with its columns in key order.
std::vector<Ograniczenie> ograniczenia(TvynDbTech &dbt)
{
    TvynRecordSet wiersze;
    dbt.SelRecordSet(
        QStringLiteral("SELECT TRIM(RC.RDB$CONSTRAINT_NAME) AS NAZWA, TRIM(RC.RDB$CONSTRAINT_TYPE) AS TYP, "
                       "TRIM(RC.RDB$RELATION_NAME) AS TABELA, TRIM(COALESCE(S.RDB$FIELD_NAME, CC.RDB$TRIGGER_NAME)) "
                       "AS KOLUMNA FROM RDB$RELATION_CONSTRAINTS RC "
                       "LEFT JOIN RDB$INDEX_SEGMENTS S ON S.RDB$INDEX_NAME = RC.RDB$INDEX_NAME "
                       "LEFT JOIN RDB$CHECK_CONSTRAINTS CC ON CC.RDB$CONSTRAINT_NAME = RC.RDB$CONSTRAINT_NAME "
                       "AND RC.RDB$CONSTRAINT_TYPE = 'NOT NULL' "
                       "WHERE RC.RDB$CONSTRAINT_TYPE IN ('FOREIGN KEY', 'UNIQUE', 'PRIMARY KEY', 'NOT NULL') "
                       "ORDER BY RC.RDB$CONSTRAINT_NAME, S.RDB$FIELD_POSITION"),
        &wiersze, false);
    dbt.RollbackTrans();
    std::vector<Ograniczenie> wynik;
    for (const TvynRecord &w : wiersze) {
        const QString nazwa = w.at(QStringLiteral("NAZWA"));
        if (wynik.empty() || wynik.back().nazwa != nazwa)
            wynik.push_back({nazwa, w.at(QStringLiteral("TYP")), w.at(QStringLiteral("TABELA")), {}});
        wynik.back().kolumny << w.at(QStringLiteral("KOLUMNA"));
    }
    return wynik;
}

// The error the engine reports for a refusal by the constraint, in the engine's own wording.
vyn::fb::FbError bladOgraniczenia(const Ograniczenie &o)
{
    QStringList klucz;
    for (const QString &k : o.kolumny)
        klucz << QStringLiteral("\"%1\" = 1").arg(k);
    vyn::fb::FbError blad;
    if (o.typ == QLatin1String("NOT NULL")) {
        blad.kind = vyn::fb::FbErrorKind::NotNull;
        blad.text = QStringLiteral("validation error for column \"%1\".\"%2\", value \"*** null ***\"")
                        .arg(o.tabela, o.kolumny.value(0));
    } else if (o.typ == QLatin1String("FOREIGN KEY")) {
        blad.kind = vyn::fb::FbErrorKind::ForeignKeyOnWrite;
        blad.text = QStringLiteral("violation of FOREIGN KEY constraint \"%1\" on table \"%2\"\n"
                                   "-Foreign key reference target does not exist\n-Problematic key value is (%3)")
                        .arg(o.nazwa, o.tabela, klucz.join(QStringLiteral(", ")));
    } else {
        blad.kind = vyn::fb::FbErrorKind::UniqueViolation;
        blad.text = QStringLiteral("violation of PRIMARY or UNIQUE KEY constraint \"%1\" on table \"%2\"\n"
                                   "-Problematic key value is (%3)")
                        .arg(o.nazwa, o.tabela, klucz.join(QStringLiteral(", ")));
    }
    return blad;
}

// The names in „…” that are a column's raw name.
QStringList suroweNazwy(const QString &tekst, const QStringList &kolumny)
{
    static const QRegularExpression cytat(QStringLiteral("„([A-Z0-9_$]+)”"));
    QStringList wynik;
    for (auto it = cytat.globalMatch(tekst); it.hasNext();)
        if (const QString n = it.next().captured(1); kolumny.contains(n))
            wynik << n;
    return wynik;
}

TEST(RefusalNames, NoConstraintOfTheDatabaseNamesARawColumn)
{
    TAppDM &dm = appDM();
    const std::vector<Ograniczenie> wszystkie = ograniczenia(*dm.DbT);
    std::map<QString, int> liczby;
    for (const Ograniczenie &o : wszystkie)
        ++liczby[o.typ];
    // The schema's constraints of every kind are there to be asked.
    for (const char *typ : {"FOREIGN KEY", "UNIQUE", "PRIMARY KEY", "NOT NULL"})
        EXPECT_GT(liczby[QLatin1String(typ)], 50) << typ;
    QStringList surowe;
    for (const Ograniczenie &o : wszystkie) {
        const QString tekst = TvynFireBirdErrorCodes::odmowa(bladOgraniczenia(o));
        EXPECT_FALSE(tekst.isEmpty()) << o.nazwa.toStdString();
        if (const QStringList n = suroweNazwy(tekst, o.kolumny); !n.isEmpty())
            surowe << o.nazwa + QStringLiteral(": ") + tekst;
    }
    EXPECT_TRUE(surowe.isEmpty()) << surowe.size() << " raw names, e.g.\n"
                                  << surowe.mid(0, 20).join(u'\n').toStdString();
}

// Refusals the server really reports on the cashiers' table, as the person reads them: the user a
// cashier points to is named by its table, the key by a word, a column that has no name of its own
// by its record.
TEST(RefusalNames, RealRefusalsNameTheRecordOrAWord)
{
    TAppDM &dm = appDM();
    MessageRecorder recorder{MessageRecorder::Expecting};
    for (const char *sql : {"INSERT INTO UZYTKOWNICY (ID, KOD) VALUES (-7, 'TST_ODMOWA')",
                            "INSERT INTO KASJERZY (ID, FK_UZT, KOD, HASLO) VALUES (-1, -7, 'TST_A', 'x')"})
        ASSERT_EQ(dm.DbT->ModSql(QLatin1String(sql)), 1) << recorder.texts().join(u'|').toStdString();
    const struct
    {
        const char *sql;
        const char *text;
    } cases[] = {
        {"INSERT INTO KASJERZY (ID, FK_UZT, KOD, HASLO) VALUES (-2, -99, 'TST_B', 'x')",
         "Nie można zapisać rekordu, ponieważ wartość pola „uzytkownicy” nie wskazuje istniejącego rekordu."},
        {"INSERT INTO KASJERZY (ID, FK_UZT, KOD, HASLO) VALUES (-1, -7, 'TST_C', 'x')",
         "Rekord o takiej wartości pola „Identyfikator” już istnieje."},
        {"INSERT INTO KASJERZY (ID, FK_UZT, KOD, HASLO) VALUES (-3, NULL, 'TST_D', 'x')",
         "Pole „uzytkownicy” musi mieć wartość."},
        // A value too long names the one column of that length the statement writes, else the limit.
        {"INSERT INTO KASJERZY (ID, FK_UZT, KOD, HASLO) VALUES (-4, -7, 'TST_KOD_ZA_DLUGI', 'x')",
         "Wartość pola „Login” jest za długa. Dopuszczalna liczba znaków: 15."},
        {"UPDATE KASJERZY SET KOD = 'TST_KOD_ZA_DLUGI' WHERE ID = -1",
         "Wartość pola „Login” jest za długa. Dopuszczalna liczba znaków: 15."},
        {"UPDATE KASJERZY SET NAZWA = RPAD('N', 101, 'N') WHERE ID = -1",
         "Wartość pola „Imię i nazwisko” jest za długa. Dopuszczalna liczba znaków: 100."},
        {"EXECUTE BLOCK AS DECLARE X VARCHAR(3); BEGIN X = 'TST_ZA_DLUGI'; END",
         "Wprowadzona wartość jest za długa. Dopuszczalna liczba znaków: 3."},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.sql);
        recorder.clear();
        EXPECT_EQ(dm.DbT->ModSql(QLatin1String(c.sql)), -1);
        EXPECT_EQ(recorder.texts(), QStringList{QString::fromUtf8(c.text)});
    }
    dm.DbT->RollbackTrans();
}

}   // namespace
