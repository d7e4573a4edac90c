// SPDX-License-Identifier: GPL-3.0-or-later
// Every place the database numbers by a document kind numbers one sequence by the kind's rules:
// document headers, waybills, financial operations, cash reports, dunning documents, production
// orders and quality controls. Each place numbers rows of a yearly kind that starts at 5 with series apart (a code typed
// by hand passed over, a new year, a series of its own) and of a monthly kind whose series share
// the numbers; a kind whose row another connection holds leaves its row unnumbered.

#include "RecordTestSupport.h"
#include "TestDatabase.h"
#include "transport/TransportDbSupport.h"

#include <functional>

// Named apart: the program's files are compiled together.
namespace numfam {

// A kind numbered by the pattern "%S/%N3/%M/%r" (the series after "-") with its signature the code.
QString kind(DictionarySession &s, const QString &code, int period, int seriesApart, int first)
{
    return stockdb::add(s, "G_DKM_ID",
                        QStringLiteral("INSERT INTO DOKUMENTY (ID, KOD, SYGNATURA, NAZWA, GRUPA, RODZAJ, KIERUNEK, "
                                       "FK_DKM_DGR, FORMAT, SEPARATOR, AUTONUMEROWANIE, NUMERACJA, "
                                       "NUMERACJA_SERII_ODDZIELNA, NUMER_POCZATKOWY) VALUES (%1, '")
                            + code + QStringLiteral("', '") + code
                            + QStringLiteral("', 'Numeracja', 8, 0, 1, 6, '%S/%N3/%M/%r', '-', 1, %2, %3, %4)")
                                  .arg(period)
                                  .arg(seriesApart)
                                  .arg(first));
}

QString text(const QString &value)
{
    return value.isEmpty() ? QStringLiteral("NULL") : u'\'' + value + u'\'';
}

// The answer of a numbering procedure called by name.
QString call(DictionarySession &s, const char *procedure, const QString &key)
{
    return s.value(QStringLiteral("EXECUTE BLOCK RETURNS (R INTEGER) AS BEGIN EXECUTE PROCEDURE %1(%2) "
                                  "RETURNING_VALUES :R; SUSPEND; END")
                       .arg(QLatin1String(procedure), key));
}

// One row of the place: its kind, issue date, series and a code typed by hand ("" to be numbered).
struct Row
{
    QString dkm;
    const char *date;
    QString series;
    QString code;
};

// A numbered place: makes what its rows need in the session, then inserts (and numbers) one row,
// giving "NUMER|KOD" of it, or "refused" when the numbering refused it.
struct Place
{
    const char *name;
    const char *table;
    std::function<void(DictionarySession &)> prepare;
    std::function<QString(DictionarySession &, const Row &)> insert;
};

// What each place's rows refer to, made in the session.
struct Refs
{
    QString vehicle;   // waybills
    QString cashRkb;   // operations: one report over both years
};
Refs refs;

// Inserts the row with the values and gives the numbered result of its key (the procedure's
// arguments: the key after `leading`).
QString inserted(DictionarySession &s, const char *generator, const QString &insert, const char *table,
                 const char *procedure = nullptr, const QString &leading = QString())
{
    const QString id = sysdict::key(s, generator);
    if (!s.run(insert.arg(id)))
        return QStringLiteral("refused");
    if (procedure) {
        const QString r = call(s, procedure, leading + id);
        if (r.toInt() <= 0)
            return QStringLiteral("refused ") + r;
    }
    return s.value(
        QStringLiteral("SELECT NUMER || '|' || COALESCE(KOD, '') FROM %1 WHERE ID = %2").arg(QLatin1String(table), id));
}

// A row of a table its trigger numbers: the kind, date, series and code with the table's own columns.
QString numbered(DictionarySession &s, const char *generator, const char *table, const Row &r, const QString &columns,
                 const QString &values)
{
    return inserted(s, generator,
                    QStringLiteral("INSERT INTO %1 (ID, FK_DKM, DATA_WYSTAWIENIA, SERIA, KOD%2) VALUES (%3, %4, '%5', "
                                   "%6, %7%8)")
                        .arg(QLatin1String(table), columns, QStringLiteral("%1"), r.dkm, QLatin1String(r.date),
                             text(r.series), text(r.code), values),
                    table);
}

const std::vector<Place> &places()
{
    static const std::vector<Place> all = {
        {"headers", "DOKUMENTY_EWIDENCJA", [](DictionarySession &) {},
         [](DictionarySession &s, const Row &r) {
             const bool numbered = r.code.isEmpty();
             return inserted(
                 s, "G_DEW_ID",
                 QStringLiteral("INSERT INTO DOKUMENTY_EWIDENCJA (ID, KOD, FK_DKM, FK_MGZ, FK_KNT, FK_WLT, "
                                "DATA_WYSTAWIENIA, DATA_EWIDENCJI, STATUS, SERIA, NUMER) VALUES (%1, ")
                     + (numbered ? QStringLiteral("'#%1'") : text(r.code)) + u',' + r.dkm
                     + QStringLiteral(", 1, 1, 1, '%2', '%2', 1, %3, 0)").arg(QLatin1String(r.date), text(r.series)),
                 "DOKUMENTY_EWIDENCJA", numbered ? "P_DEW_NUMERUJ" : nullptr);
         }},
        {"waybills", "LISTY_PRZEWOZOWE_EWIDENCJA",
         [](DictionarySession &s) { refs.vehicle = trpdb::vehicle(s, QStringLiteral("TSM-NUMERACJA")); },
         [](DictionarySession &s, const Row &r) {
             const bool numbered = r.code.isEmpty();
             return inserted(s, "G_LPE_ID",
                             QStringLiteral("INSERT INTO LISTY_PRZEWOZOWE_EWIDENCJA (ID, FK_DKM, FK_TSM, FK_TRS, "
                                            "FK_MGZ, DATA_WYSTAWIENIA, SERIA, KOD, NUMER) VALUES (%1, ")
                                 + r.dkm + u',' + refs.vehicle
                                 + QStringLiteral(", 1, 1, '%1', %2, %3, 0)")
                                       .arg(QLatin1String(r.date), text(r.series), text(r.code)),
                             "LISTY_PRZEWOZOWE_EWIDENCJA", numbered ? "P_LPE_NUMERUJ" : nullptr);
         }},
        {"financial operations", "FINANSE",
         [](DictionarySession &s) {
             const QString rbn = stockdb::add(s, "G_RBN_ID",
                                              QStringLiteral("INSERT INTO RACHUNKI_BANKOWE (ID, KOD, RODZAJ, FK_KNT, "
                                                             "FK_WLT, SALDO_BO) VALUES (%1, 'NUMERACJA', 0, 2, 1, 0)"));
             refs.cashRkb = stockdb::add(s, "G_RKB_ID",
                                         QStringLiteral("INSERT INTO RAPORTY_KB (ID, FK_RBN, KOD, DATA_WYSTAWIENIA, "
                                                        "DATA_ZAMKNIECIA) VALUES (%1, ")
                                             + rbn + QStringLiteral(", 'RK/NUMERACJA', '2025-01-01', '2026-12-31')"));
         },
         [](DictionarySession &s, const Row &r) {
             // A code typed by hand comes without a number, as an imported line does.
             const bool own = !r.code.isEmpty();
             return numbered(
                 s, "G_FNN_ID", "FINANSE", r,
                 QStringLiteral(", FK_RKB, KIERUNEK, KWOTA") + (own ? QStringLiteral(", NUMER") : QString()),
                 u", " + refs.cashRkb + QStringLiteral(", 1, 1") + (own ? QStringLiteral(", 0") : QString()));
         }},
        {"cash reports", "RAPORTY_KB", [](DictionarySession &) {},
         [](DictionarySession &s, const Row &r) {
             // A register of its own for each report: the periods of one register do not overlap.
             const QString rbn = stockdb::add(s, "G_RBN_ID",
                                              QStringLiteral("INSERT INTO RACHUNKI_BANKOWE (ID, KOD, RODZAJ, FK_KNT, "
                                                             "FK_WLT, SALDO_BO) VALUES (%1, 'NR%1', 0, 2, 1, 0)"));
             return numbered(s, "G_RKB_ID", "RAPORTY_KB", r, QStringLiteral(", FK_RBN, DATA_ZAMKNIECIA"),
                             QStringLiteral(", %1, '%2'").arg(rbn, QLatin1String(r.date)));
         }},
        {"dunning documents", "DOKUMENTY_FINANSE", [](DictionarySession &) {},
         [](DictionarySession &s, const Row &r) {
             return numbered(s, "G_DFN_ID", "DOKUMENTY_FINANSE", r, QStringLiteral(", FK_KNT, FK_WLT"),
                             QStringLiteral(", 1, 1"));
         }},
        {"production orders", "ZLECENIE_PRODUKCYJNE", [](DictionarySession &) {},
         [](DictionarySession &s, const Row &r) {
             return numbered(s, "G_ZPR_ID", "ZLECENIE_PRODUKCYJNE", r, QStringLiteral(", FK_MGZ, FK_GPR"),
                             QStringLiteral(", 1, 1"));
         }},
        // A control is numbered by its key as its filling does (which dates it today).
        {"quality controls", "KONTROLA_JAKOSCI", [](DictionarySession &) {},
         [](DictionarySession &s, const Row &r) {
             const bool numbered = r.code.isEmpty();
             return inserted(
                 s, "G_KJK_ID",
                 QStringLiteral("INSERT INTO KONTROLA_JAKOSCI (ID, FK_UZT, FK_DKM, DATA_WYSTAWIENIA, "
                                "SERIA, KOD, NUMER) VALUES (%1, 1, ")
                     + r.dkm
                     + QStringLiteral(", '%1', %2, %3, 0)")
                           .arg(QLatin1String(r.date), text(r.series), numbered ? QStringLiteral("''") : text(r.code)),
                 "KONTROLA_JAKOSCI", numbered ? "P_DKM_NUMERUJ_WIERSZ" : nullptr,
                 QStringLiteral("'KONTROLA_JAKOSCI', "));
         }},
    };
    return all;
}

// Headers, waybills, operations and controls start at the kind's first number only while none of
// the kind is numbered; the other places start each empty period (or series) at it.
bool firstOnlyOnce(const Place &p)
{
    const QString t = QLatin1String(p.table);
    return t == u"DOKUMENTY_EWIDENCJA" || t == u"LISTY_PRZEWOZOWE_EWIDENCJA" || t == u"FINANSE"
        || t == u"KONTROLA_JAKOSCI";
}


TEST(NumberingFamily, EachPlaceNumbersItsKindsSequence)
{
    for (const Place &p : places()) {
        SCOPED_TRACE(p.name);
        DictionarySession s(TestDatabase::instance().openAttachment());
        p.prepare(s);
        const QString yearly = kind(s, QStringLiteral("NY") + QLatin1String(p.table).left(4), 0, 1, 5);
        const QString monthly = kind(s, QStringLiteral("NM") + QLatin1String(p.table).left(4), 1, 0, 0);
        const QString y = s.value(QStringLiteral("SELECT SYGNATURA FROM DOKUMENTY WHERE ID = ") + yearly);
        const QString m = s.value(QStringLiteral("SELECT SYGNATURA FROM DOKUMENTY WHERE ID = ") + monthly);
        const QString restart = firstOnlyOnce(p) ? QStringLiteral("1") : QStringLiteral("5");
        const QString restart3 = restart.rightJustified(3, u'0');
        const struct
        {
            const char *step;
            Row row;
            QString expected;
        } steps[] = {
            {"the kind's first number", {yearly, "2025-03-01", {}, {}}, u"5|" + y + u"/005/03/25"},
            {"the next", {yearly, "2025-04-01", {}, {}}, u"6|" + y + u"/006/04/25"},
            {"a code typed by hand", {yearly, "2025-04-02", {}, y + u"/007/04/25"}, u"0|" + y + u"/007/04/25"},
            {"its number passed over", {yearly, "2025-04-03", {}, {}}, u"8|" + y + u"/008/04/25"},
            {"a series of its own",
             {yearly, "2025-04-04", QStringLiteral("B"), {}},
             restart + u'|' + y + u'/' + restart3 + u"/04/25-B"},
            {"the series' next",
             {yearly, "2025-05-04", QStringLiteral("B"), {}},
             QString::number(restart.toInt() + 1) + u'|' + y + u'/'
                 + QString::number(restart.toInt() + 1).rightJustified(3, u'0') + u"/05/25-B"},
            {"a new year", {yearly, "2026-01-05", {}, {}}, restart + u'|' + y + u'/' + restart3 + u"/01/26"},
            {"the year's last number counts not",
             {yearly, "2026-01-06", {}, {}},
             QString::number(restart.toInt() + 1) + u'|' + y + u'/'
                 + QString::number(restart.toInt() + 1).rightJustified(3, u'0') + u"/01/26"},
            {"a month's first", {monthly, "2025-03-31", {}, {}}, u"1|" + m + u"/001/03/25"},
            {"series sharing the numbers",
             {monthly, "2025-03-31", QStringLiteral("B"), {}},
             u"2|" + m + u"/002/03/25-B"},
            {"the next month", {monthly, "2025-04-01", {}, {}}, u"1|" + m + u"/001/04/25"},
        };
        for (const auto &st : steps)
            EXPECT_EQ(p.insert(s, st.row), st.expected) << st.step << " " << s.lastRefusal().toStdString();
    }
}

// A kind whose row another connection holds (its own numbering under way) refuses the numbering
// at once with nothing numbered; once it is free, the same row takes the kind's first number.
TEST(NumberingFamily, AHeldKindRefusesTheNumbering)
{
    for (const Place &p : places()) {
        SCOPED_TRACE(p.name);
        DictionarySession holder(TestDatabase::instance().openAttachment());
        const QString dkm = kind(holder, QStringLiteral("NB") + QLatin1String(p.table).left(4), 0, 0, 3);
        ASSERT_TRUE(holder.tech().CommitTrans());
        holder.tech().StartTrans();
        DictionarySession s(TestDatabase::instance().openAttachment());
        p.prepare(s);
        EXPECT_EQ(call(holder, "P_DKM_ZABLOKUJ", dkm), QStringLiteral("1"));
        const QString refused = p.insert(s, {dkm, "2025-06-01", {}, {}});
        EXPECT_TRUE(refused.startsWith(u"refused")) << refused.toStdString();
        if (refused == u"refused")
            EXPECT_TRUE(s.lastRefusal().contains(QStringLiteral("[110]"))) << s.lastRefusal().toStdString();
        else
            EXPECT_EQ(refused, QStringLiteral("refused -110"));
        EXPECT_EQ(s.value(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE FK_DKM = %2 AND NUMER > 0")
                              .arg(QLatin1String(p.table), dkm)),
                  QStringLiteral("0"));
        ASSERT_TRUE(holder.tech().CommitTrans());
        holder.tech().StartTrans();
        const QString code = s.value(QStringLiteral("SELECT SYGNATURA FROM DOKUMENTY WHERE ID = ") + dkm);
        EXPECT_EQ(p.insert(s, {dkm, "2025-06-01", {}, {}}), u"3|" + code + u"/003/06/25");
        ASSERT_TRUE(s.tech().RollbackTrans());
        s.tech().StartTrans();
        EXPECT_TRUE(holder.run(QStringLiteral("DELETE FROM DOKUMENTY WHERE ID = ") + dkm));
        ASSERT_TRUE(holder.tech().CommitTrans());
        holder.tech().StartTrans();
    }
}

}   // namespace numfam
