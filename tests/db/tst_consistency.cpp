// SPDX-License-Identifier: GPL-3.0-or-later
// The dictionary records against the databases the program creates from db/, and the checker
// itself against a small fixture.

#include "SchemaCheck.h"
#include "FbTransaction.h"
#include "Identifiers.h"
#include "MarkdownTable.h"
#include "TestDatabase.h"
#include "uvynFireBirdErrorCodes.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <gtest/gtest.h>

#include <functional>

using sysdict::SchemaNotes;
using namespace vyn::dict;

namespace {

// Objects that may still wait for later parts of the schema. The list loses entries; it gains one
// only with a record whose tables or caller come with a later change (its db/PENDING.md row says which).
const QSet<QString> kMayStillWait = {
    QStringLiteral("P_CENA_SPRZEDAZY"),
    QStringLiteral("P_PRD_KLONUJ"),
    QStringLiteral("P_RZW_PELNA_REZERWACJA"),
    QStringLiteral("P_SDZ_PRZYDZIEL_CZESCI"),
    QStringLiteral("P_SDZ_ZMIEN_DATY"),
    QStringLiteral("P_DZL_KLONUJ"),
    QStringLiteral("P_DPL_GENERUJ"),
    QStringLiteral("P_PWD_GENERUJ"),
    QStringLiteral("P_PWD_GENERUJ_MSZ"),
    QStringLiteral("P_LWP_SPRAWDZ"),
    QStringLiteral("P_PRT_GENERUJ_MSZ"),
    QStringLiteral("P_ZPR_USUN"),
    QStringLiteral("P_ZPRPZ_1TO2"),
    QStringLiteral("P_ZPRPZ_2TO3"),
    QStringLiteral("P_ZPRPZ_3TO2"),
    QStringLiteral("P_EPR_LICZBA_PRACOWNIKOW"),
    QStringLiteral("P_DEW_RZ_WYCEN"),
    QStringLiteral("P_DPZ_ZPR"),
    QStringLiteral("P_MPWPZ_WCZYTAJ_RPR"),
    QStringLiteral("P_RCP_KLONUJ"),
    QStringLiteral("P_SRK_ZMIEN_KOLEJNOSC"),
    // Sheets and cutting: base tables not described; no caller.
    QStringLiteral("V_WMR_RAR"),
    QStringLiteral("V_WMR_ARKUSZE_ZPR"),
    QStringLiteral("V_RPZ_DPZ_REZERWACJE_ARKUSZY"),
    QStringLiteral("V_RPZ_WMR"),
    QStringLiteral("V_RFR"),
    QStringLiteral("V_RFR_RPZ_REW_RAR"),
    QStringLiteral("V_RWW_WMR"),
    QStringLiteral("V_RWW_RWP_STATYSTYKI"),
    QStringLiteral("P_REW_STATUS_Z_DPZ"),
    QStringLiteral("P_ZATWIERDZ_REW_Z_DEW"),
    QStringLiteral("P_WYCOFAJ_REW_Z_DEW"),
    QStringLiteral("P_REW_ZATWIERDZ_ROZKROJ_FRONTY"),
    QStringLiteral("P_REW_ANULUJ_PLAN_FRONTY"),
    QStringLiteral("P_RWW_ZATWIERDZ"),
    QStringLiteral("P_RWP_DODAJ"),
    QStringLiteral("P_RWP_EDYTUJ"),
    QStringLiteral("P_DEW_STATUS"),
    QStringLiteral("P_DEW_WKA_PRZEPNIJ"),
    QStringLiteral("P_DPZ_PRZEPAKUJ"),
    // Serial numbers: the order items (42), routes and waybills (60-61).
    // Employees (subsystem 53): the notification items, which nothing describes.
    QStringLiteral("V_DPWD_PRACOWNICY"),
    // Customer orders (subsystem 42): the records, the operations of documents made from orders and issues.
    QStringLiteral("P_ZSZ_REZERWUJ"),
    // Transport (subsystem 60): the procedures come with the operations that call them.
    QStringLiteral("P_LPREW_ZALADUNEK"),
};

// On a missing or unreadable file the test is marked as failed but goes on with the notes as they
// stand. The parser runs only when the file has opened, so an empty error text normally means that
// opening failed, and the file's own error is reported instead.
SchemaNotes programNotes()
{
    QFile file(TestDatabase::scriptRoot() + QStringLiteral("/PENDING.md"));
    SchemaNotes notes;
    QString error;
    if (!file.open(QIODevice::ReadOnly) || !SchemaNotes::parse(QString::fromUtf8(file.readAll()), &notes, &error))
        ADD_FAILURE() << "db/PENDING.md: " << (error.isEmpty() ? file.errorString() : error).toStdString();
    return notes;
}

// The main attachment and the companion are both handed over because a record may name either
// database as its home. The program's records and the fixture's go through this one call, so both
// are checked by the same code.
QStringList checkConsistency(const sysdict::RecordFiles &records, const SchemaNotes &notes)
{
    TestDatabase &db = TestDatabase::instance();
    return sysdict::checkSchema(records, db.attachment(), db.companion(), notes);
}

}   // namespace

TEST(SchemaConsistency, EveryDictionaryRecordMatchesTheCreatedDatabases)
{
    const SchemaNotes notes = programNotes();
    const QStringList findings = checkConsistency(allRecords(), notes);
    EXPECT_TRUE(findings.isEmpty()) << findings.join(QLatin1Char('\n')).toStdString();

    // The check goes one way: a pending object outside the list fails, while a listed name that is
    // no longer pending passes. New names therefore can't slip into db/PENDING.md without a change
    // to the list above.
    for (const sysdict::PendingObject &p : notes.pending)
        EXPECT_TRUE(kMayStillWait.contains(p.name))
            << p.name.toStdString() << " joined the pending list; it may only shrink";
}

// The "Pending content" rows of db/PENDING.md say what the scripts made: every column of the
// built-in keys' row is named, and the print groups and registers named present are those the
// database holds.
TEST(SchemaConsistency, PendingContentNamesWhatTheScriptsMade)
{
    QFile file(TestDatabase::scriptRoot() + QStringLiteral("/PENDING.md"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
    QList<QStringList> wiersze;
    QString blad;
    ASSERT_TRUE(markdown::tableBelow(QString::fromUtf8(file.readAll()).split(u'\n'), QStringLiteral("Pending content"),
                                     3, &wiersze, &blad))
        << blad.toStdString();
    std::map<QString, QString> tresc;
    // The rows are looked up by their first cell, the table's name, and the second cell holds the
    // text about its content. A row missing from the file reads as an empty text further down,
    // which then fails the checks.
    for (const QStringList &w : wiersze)
        tresc[w[0]] = w[1];
    vyn::fb::FbAttachment db = TestDatabase::instance().attachment();
    vyn::fb::FbTransaction tr(db, vyn::fb::FbTransactionMode::ReadOnly);
    // Runs a query that gives one comma-separated list and turns it into a set, so order and
    // duplicates don't matter. An empty or null result gives an empty set.
    const auto zBazy = [&](const QString &sql) {
        const QStringList l = db.selectValue(tr, sql).toString().split(u',', Qt::SkipEmptyParts);
        return QSet<QString>(l.begin(), l.end());
    };
    // Takes the text from "present:" to the end of the cell, in any letter case, and cuts out
    // remarks in brackets. "Present: 1, 2 (3 later)" becomes "Present: 1, 2 ", so the 3 is not
    // counted as a group the database holds. Without the marker the test fails and the text is
    // empty.
    const auto obecne = [&](const char *tabela) {
        const QString t = tresc[QLatin1String(tabela)];
        const qsizetype od = t.indexOf(QStringLiteral("present:"), 0, Qt::CaseInsensitive);
        EXPECT_GE(od, 0) << tabela << " names nothing present";
        return od < 0 ? QString() : t.mid(od).remove(QRegularExpression(QStringLiteral("\\([^)]*\\)")));
    };
    // A set as one sorted text, for a readable difference.
    const auto lista = [](const QSet<QString> &s) {
        QStringList l(s.begin(), s.end());
        l.sort();
        return l.join(u' ').toStdString();
    };
    // Collects whole matches of the pattern as a set; a name written twice counts once.
    const auto slowa = [](const QString &tekst, const QString &wzor) {
        QSet<QString> s;
        for (const QRegularExpressionMatch &m : QRegularExpression(wzor).globalMatch(tekst))
            s << m.captured(0);
        return s;
    };

    // Every key column of the built-in records, present or not.
    const QSet<QString> kolumny = zBazy(
        QStringLiteral("SELECT LIST(TRIM(RDB$FIELD_NAME), ',') FROM RDB$RELATION_FIELDS WHERE RDB$RELATION_NAME = "
                       "'STALE_SYSTEMOWE' AND RDB$FIELD_NAME <> 'ID'"));
    // This guards the next check: if the query found no columns, the set difference would be empty
    // and the comparison would pass without having compared anything.
    ASSERT_GT(kolumny.size(), 30);
    // The difference is taken from the database's side, so a column the row doesn't name is
    // reported. A capitalised word in the row that is no column is not, as the text may contain
    // such words.
    EXPECT_EQ(lista(kolumny - slowa(tresc[QStringLiteral("STALE_SYSTEMOWE")], QStringLiteral("\\b[A-Z][A-Z0-9_]+\\b"))),
              "");

    // The print groups.
    EXPECT_EQ(lista(slowa(obecne("WYDRUKI_GRUPY"), QStringLiteral("\\b\\d+\\b"))),
              lista(zBazy(QStringLiteral("SELECT LIST(ID, ',') FROM WYDRUKI_GRUPY"))));

    // The registers, named by their identifiers.
    QSet<QString> rejestry;
    // The notes name registers by MI_ identifiers while the table holds numbers, so each name is
    // looked up and its number collected. EXPECT_NE doesn't stop the test, which is why the
    // pointer is tested again before it is used.
    for (const QString &nazwa : slowa(obecne("EWIDENCJA"), QStringLiteral("\\bMI_[A-Z0-9_]+\\b"))) {
        const vyn::ident::Identifier *i = vyn::ident::find(nazwa.toStdString());
        EXPECT_NE(i, nullptr) << nazwa.toStdString();
        if (i)
            rejestry << QString::number(i->number);
    }
    EXPECT_EQ(lista(rejestry), lista(zBazy(QStringLiteral("SELECT LIST(MI, ',') FROM EWIDENCJA"))));
}

// The exceptions the program words as refusals are the database's own (a renamed one would reach the
// user as the engine's text).
TEST(SchemaConsistency, EveryWordedExceptionExistsInTheDatabase)
{
    vyn::fb::FbAttachment db = TestDatabase::instance().attachment();
    vyn::fb::FbTransaction tr(db, vyn::fb::FbTransactionMode::ReadOnly);
    // The names come from the program's own list of worded refusals, so a new entry is checked
    // without a change here. A count of 0 means that the database has no exception of that name.
    for (const auto &[nazwa, tekst] : TvynFireBirdErrorCodes::odmowyWyjatkow())
        EXPECT_EQ(db.selectValue(tr,
                                 QStringLiteral("SELECT COUNT(*) FROM RDB$EXCEPTIONS WHERE RDB$EXCEPTION_NAME = '%1'")
                                     .arg(QLatin1String(nazwa)))
                      .toInt(),
                  1)
            << nazwa;
}

// The database's own exception texts read as the program's sentences do: no space before "!" or "?"
// (the log shows them).
TEST(SchemaConsistency, NoExceptionTextHasASpaceBeforeItsMark)
{
    vyn::fb::FbAttachment db = TestDatabase::instance().attachment();
    vyn::fb::FbTransaction tr(db, vyn::fb::FbTransactionMode::ReadOnly);
    // The query gathers the names of the offending exceptions, so a failure shows which texts to
    // correct. LIST over no rows gives null, which becomes an empty text and passes.
    const QString zle =
        db.selectValue(tr,
                       QStringLiteral("SELECT LIST(TRIM(RDB$EXCEPTION_NAME), ', ') FROM RDB$EXCEPTIONS "
                                      "WHERE RDB$MESSAGE CONTAINING ' !' OR RDB$MESSAGE CONTAINING ' ?'"))
            .toString();
    EXPECT_TRUE(zle.isEmpty()) << zle.toStdString();
}

// Every table of the dictionary keyed by ID whose generator exists (G_<code>_ID, the code from its
// identifier MI_<code>) takes a key from it when an insert gives none: a BEFORE INSERT trigger of the
// table names the generator. A key that is also a foreign key (another table's row) is the caller's.
TEST(SchemaConsistency, EveryTableWithAKeyGeneratorFillsAnOmittedKey)
{
    vyn::fb::FbAttachment db = TestDatabase::instance().attachment();
    vyn::fb::FbTransaction tr(db, vyn::fb::FbTransactionMode::ReadOnly);
    // "none", "foreign", or the types of the triggers that name NEW.ID and the generator.
    const QString sql = QStringLiteral(
        "SELECT IIF(NOT EXISTS (SELECT 1 FROM RDB$GENERATORS WHERE RDB$GENERATOR_NAME = CAST(? AS VARCHAR(63))), "
        "'none', IIF(EXISTS (SELECT 1 FROM RDB$RELATION_CONSTRAINTS F JOIN RDB$INDEX_SEGMENTS S ON "
        "S.RDB$INDEX_NAME = F.RDB$INDEX_NAME WHERE F.RDB$RELATION_NAME = CAST(? AS VARCHAR(63)) AND "
        "F.RDB$CONSTRAINT_TYPE = 'FOREIGN KEY' AND S.RDB$FIELD_NAME = 'ID'), 'foreign', COALESCE((SELECT "
        "LIST(T.RDB$TRIGGER_TYPE) FROM RDB$TRIGGERS T WHERE T.RDB$RELATION_NAME = CAST(? AS VARCHAR(63)) AND "
        "T.RDB$TRIGGER_INACTIVE = 0 AND T.RDB$TRIGGER_SOURCE CONTAINING 'NEW.ID' AND T.RDB$TRIGGER_SOURCE "
        "CONTAINING CAST(? AS VARCHAR(63))), ''))) FROM RDB$DATABASE");
    // A trigger type with BEFORE INSERT among its actions (type + 1: bit 0 the phase, then 2-bit actions).
    const auto beforeInsert = [](const QString &types) {
        // Examples: BEFORE INSERT is type 1, so t is 2, its lowest bit 0 and its first action 1,
        // an insert. BEFORE INSERT OR UPDATE is 17, t is 18, and it passes too. AFTER INSERT is 2,
        // t is 3, and the odd number rules it out. BEFORE UPDATE is 3, t is 4, and its action is
        // 2. The limit of 8192 keeps out database and DDL triggers, whose types are numbered from
        // there.
        for (const QString &type : types.split(u',', Qt::SkipEmptyParts)) {
            const int t = type.trimmed().toInt() + 1;
            if ((t & 1) == 0 && t < 8192 && ((t >> 1 & 3) == 1 || (t >> 3 & 3) == 1 || (t >> 5 & 3) == 1))
                return true;
        }
        return false;
    };
    QStringList misses;
    int checked = 0;
    for (const auto &file : allRecords())
        for (const Record &r : file) {
            // The rule concerns tables of the main database keyed by a column named ID. Views,
            // procedures, tables of the binaries database and tables with another key are passed
            // over and not counted.
            if (r.kind != RecordKind::Table || r.backEnd != BackEnd::Main || qstrcmp(r.key, "ID") != 0)
                continue;
            const QString table = QLatin1String(r.name);
            // mid(3) drops the "MI_" of the identifier, so MI_UZT leads to G_UZT_ID.
            const QString generator = QStringLiteral("G_%1_ID").arg(QLatin1String(r.identifier.text).mid(3));
            // The four values fill the question marks in order: the generator for its existence,
            // the table for its foreign keys, the table again for its triggers, and the generator
            // for the trigger's source. An empty verdict means that no active trigger names both
            // NEW.ID and the generator, and it counts as a miss.
            const QString verdict = db.selectValue(tr, sql, {generator, table, table, generator}).toString();
            if (verdict == u"none" || verdict == u"foreign")
                continue;
            ++checked;
            if (!beforeInsert(verdict))
                misses << table + u' ' + generator;
        }
    EXPECT_TRUE(misses.isEmpty()) << misses.join(u'\n').toStdString();
    // Without a lower limit the test would also pass when no record was read or when the filter
    // let nothing through.
    EXPECT_GT(checked, 200) << "the dictionary's tables were not read";
}

// Every generator a logic class asks for by name (AppLog::GenId("P_<code>_ID")) exists as G_<code>_ID.
TEST(SchemaConsistency, EveryGeneratorTheProgramAsksForExists)
{
    // Matches calls whose name is a literal; a name put together at run time is not found. The
    // captured code is turned from P_<code>_ID into G_<code>_ID below, the form the generators
    // have in the database.
    static const QRegularExpression asked(QStringLiteral(R"(GenId\(QStringLiteral\("P_(\w+)_ID"\)\))"));
    QSet<QString> generators;
    const QDir root(TestDatabase::scriptRoot() + QStringLiteral("/.."));
    for (const char *folder : {"appbase", "platform", "views", "modules", "main"}) {
        // The folders are searched with their subfolders, in sources and headers alike. The set
        // keeps a generator once however many classes ask for it, so it is looked up once in the
        // database.
        QDirIterator it(root.filePath(QLatin1String(folder)), {QStringLiteral("*.cpp"), QStringLiteral("*.h")},
                        QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            QFile file(it.next());
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << file.fileName().toStdString();
            for (const QRegularExpressionMatch &m : asked.globalMatch(QString::fromUtf8(file.readAll())))
                generators << QStringLiteral("G_%1_ID").arg(m.captured(1));
        }
    }
    // A wrong root folder would give no files, no names and a loop without checks; this limit
    // turns that into a failure.
    ASSERT_GT(generators.size(), 100) << "the program's sources were not read";
    vyn::fb::FbAttachment db = TestDatabase::instance().attachment();
    vyn::fb::FbTransaction tr(db, vyn::fb::FbTransactionMode::ReadOnly);
    for (const QString &g : generators)
        EXPECT_EQ(db.selectValue(tr,
                                 QStringLiteral("SELECT COUNT(*) FROM RDB$GENERATORS WHERE RDB$GENERATOR_NAME = "
                                                "CAST(? AS VARCHAR(63))"),
                                 {g})
                      .toInt(),
                  1)
            << g.toStdString();
}

// ---- the checker on its own fixture (tests/db/sql/010_fixture.sql) ----------------------------

namespace {

// Records of the fixture, as data that each case below changes in one place.
struct Fixture
{
    // The cases change these columns by position: 1 is KOD, 2 NAZWA, 4 KWOTA and 5 UWAGI.
    // Inserting or moving a column here changes what those cases test.
    std::vector<Column> table{
        {"ID", tInt, true, true, "ID"},          {"KOD", tText, true, true, "Kod"},
        {"NAZWA", tText, false, false, "Nazwa"}, {"LICZNIK", tInt, true, false, "Licznik"},
        {"KWOTA", tNum, false, false, "Kwota"},  {"UWAGI", tBlob, false, false, "Uwagi"},
    };
    // A view column may be required in a record: views carry no NOT NULL to compare.
    std::vector<Column> view{
        {"ID", tInt, false, false, "ID"}, {"KOD", tText, true, false, "Kod"}, {"NAZWA", tText, false, false, "Nazwa"}};
    // Positions 2 and 3 are the two inputs, which the cases turn round, swap, retype or drop.
    std::vector<Param> proc{
        {"PO_WYNIK", pOut, tInt}, {"PO_LISTA", pOut, tText}, {"PI_ID", pIn, tInt}, {"PI_KOD", pIn, tText}};
    // The order matters to check, which gives table, view and proc to the records 0, 1 and 2. The
    // columns and parameters are left empty here and filled in just before the run.
    std::vector<Record> records{
        {RecordKind::Table, "SD_PROBA", "MI_UZT", "ID", {}, {}},
        {RecordKind::View, "V_SD_PROBA", "MI_UZT", "ID", {}, {}},
        {RecordKind::Procedure, "P_SD_PROBA", "SPI_P_UZT_KLONUJ", nullptr, {}, {}},
    };
    std::vector<Column> extra;   // columns of a record a case adds
    SchemaNotes notes;

    // The lists are attached at the last moment, so a case may first rename, swap or remove
    // entries in them. Attached earlier, they could miss such a change or point to storage that
    // has since moved. Records a case has added start at position 3 and get extra, which is empty
    // unless the case fills it.
    QStringList check()
    {
        records[0].columns = table;
        records[1].columns = view;
        records[2].params = proc;
        for (std::size_t i = 3; i < records.size(); ++i)
            records[i].columns = extra;
        return ::checkConsistency({records}, notes);
    }
};

// A case changes a fresh fixture in one respect and lists the findings that must follow, in the
// order the checker gives them. An empty list means that the change must be accepted.
struct Case
{
    const char *what;
    std::function<void(Fixture &)> change;
    std::vector<const char *> findings;
};

const Case kCases[] = {
    {"a column renamed in the script",
     [](Fixture &f) {
         // The record keeps the old name NAZWA while the script's table has NAZWA_PELNA. The
         // checker doesn't guess that this is a rename: it reports one column missing from the
         // database and one missing from the record.
         f.extra = {{"ID", tInt, true, true, "ID"}, {"NAZWA", tText, false, false, "Nazwa"}};
         f.records.push_back({RecordKind::Table, "SD_ZMIENIONA", "MI_UZT", "ID", {}, {}});
     },
     {"SD_ZMIENIONA: column NAZWA is missing from the database",
      "SD_ZMIENIONA: column NAZWA_PELNA is not in the record"}},
    {"a column renamed in the record",
     [](Fixture &f) { f.table[2].name = "NAZWA_PELNA"; },
     {"SD_PROBA: column NAZWA_PELNA is missing from the database", "SD_PROBA: column NAZWA is not in the record"}},
    {"columns in another order",
     [](Fixture &f) { std::swap(f.view[1], f.view[2]); },
     {"V_SD_PROBA: columns in another order: database (ID, KOD, NAZWA), record (ID, NAZWA, KOD)"}},
    {"an incompatible type",
     [](Fixture &f) { f.table[4].type = tInt; },
     {"SD_PROBA: column KWOTA is NUMERIC(18,4) in the database, type code 0 in the record"}},
    {"a text blob read as a number",
     [](Fixture &f) { f.table[5].type = tNum; },
     {"SD_PROBA: column UWAGI is BLOB SUB_TYPE TEXT in the database, type code 2 in the record"}},
    {"a required flag",
     [](Fixture &f) { f.table[2].required = true; },
     {"SD_PROBA: column NAZWA is nullable in the database, required in the record"}},
    {"a unique flag",
     [](Fixture &f) { f.table[1].unique = false; },
     {"SD_PROBA: column KOD is unique in the database, not unique in the record"}},
    {"a noted unique column",
     [](Fixture &f) {
         // The record no longer calls KOD unique although the database does, the difference
         // reported in the case before. With a note for this column the same difference is
         // accepted.
         f.table[1].unique = false;
         f.notes.deviations << sysdict::Deviation{QStringLiteral("SD_PROBA"), QStringLiteral("KOD"),
                                                  QStringLiteral("unique"), QString()};
     },
     {}},
    {"a noted unique column that is not unique",
     [](Fixture &f) {
         // Here the record and the database agree that NAZWA is not unique, so the note describes
         // a difference that doesn't exist. The checker reports it, which keeps outdated notes
         // from piling up.
         f.notes.deviations << sysdict::Deviation{QStringLiteral("SD_PROBA"), QStringLiteral("NAZWA"),
                                                  QStringLiteral("unique"), QString()};
     },
     {"SD_PROBA: column NAZWA: the notes give a unique deviation, it is not unique in the database, not unique in the "
      "record"}},
    {"another key column",
     [](Fixture &f) { f.records[0].key = "KOD"; },
     {"SD_PROBA: primary key (ID) in the database, KOD in the record"}},
    {"a parameter's direction",
     [](Fixture &f) { f.proc[2].direction = pOut; },
     {"P_SD_PROBA: parameter PI_ID is an input in the database, an output in the record"}},
    {"parameters in another order",
     [](Fixture &f) { std::swap(f.proc[2], f.proc[3]); },
     {"P_SD_PROBA: input parameters in another order: database (PI_ID, PI_KOD), record (PI_KOD, PI_ID)"}},
    {"a parameter missing from the record",
     [](Fixture &f) { f.proc.pop_back(); },
     {"P_SD_PROBA: parameter PI_KOD is not in the record"}},
    {"another kind",
     [](Fixture &f) { f.records[1].kind = RecordKind::Table; },
     {"V_SD_PROBA: is a view in the database, a table in the record"}},
    {"an object missing",
     [](Fixture &f) {
         // The added record gets no columns, since extra stays empty, and the one finding shows
         // that the checker stops at the missing object and doesn't go on to compare columns.
         f.records.push_back({RecordKind::View, "V_SD_BRAK", "MI_UZT", "ID", {}, {}});
     },
     {"V_SD_BRAK: missing from the main database"}},
    {"an object in the other database",
     [](Fixture &f) { f.records[0].backEnd = BackEnd::Binaries; },
     {"SD_PROBA: missing from the binaries database",
      "SD_PROBA: lives in the binaries database, which the notes do not say"}},
    {"a pending object that exists",
     [](Fixture &f) {
         // A pending entry excuses a missing object, so it must go once the object is there. Left
         // in place, it would hide the object's later disappearance.
         f.notes.pending << sysdict::PendingObject{QStringLiteral("P_SD_PROBA"), QStringLiteral("procedure")};
     },
     {"P_SD_PROBA: exists now: remove it from the pending list"}},
    {"a noted extra column that is not there",
     [](Fixture &f) {
         // The notes claim a column the view doesn't have. The claim is reported even though the
         // view and its record match.
         f.notes.deviations << sysdict::Deviation{QStringLiteral("V_SD_PROBA"), QStringLiteral("OPIS"),
                                                  QStringLiteral("extra-column"), QString()};
     },
     {"V_SD_PROBA: extra column OPIS of the notes does not exist"}},
    {"a noted type that is not the database's",
     [](Fixture &f) {
         // LICZNIK is a BIGINT and its record type is accepted, so the finding is about the note
         // alone. The part before the colon must be the type the database reports; the rest is a
         // remark.
         f.notes.deviations << sysdict::Deviation{QStringLiteral("SD_PROBA"), QStringLiteral("LICZNIK"),
                                                  QStringLiteral("type"), QStringLiteral("NUMERIC(18,0): big")};
     },
     {"SD_PROBA: column LICZNIK is BIGINT, the notes say \"NUMERIC(18,0): big\""}},
    {"a noted column type that differs from the record's",
     [](Fixture &f) {
         // The record's type doesn't fit NUMERIC(18,4), but the note names exactly the type the
         // database has, so the difference counts as known and nothing is reported.
         f.table[4].type = tInt;
         f.notes.deviations << sysdict::Deviation{QStringLiteral("SD_PROBA"), QStringLiteral("KWOTA"),
                                                  QStringLiteral("type"), QStringLiteral("NUMERIC(18,4): amounts")};
     },
     {}},
    {"a noted column type that is not the database's",
     [](Fixture &f) {
         // The record is changed as in the case before, but the note gives INTEGER. The finding
         // speaks of the note and not of the record: a note with the wrong type excuses nothing
         // and is itself what has to be corrected.
         f.table[4].type = tInt;
         f.notes.deviations << sysdict::Deviation{QStringLiteral("SD_PROBA"), QStringLiteral("KWOTA"),
                                                  QStringLiteral("type"), QStringLiteral("INTEGER: whole")};
     },
     {"SD_PROBA: column KWOTA is NUMERIC(18,4), the notes say \"INTEGER: whole\""}},
    {"a noted parameter type that differs from the record's",
     [](Fixture &f) {
         // Notes work for a procedure's parameters as for columns; the parameter's name stands
         // where the column's would.
         f.proc[2].type = tTime;
         f.notes.deviations << sysdict::Deviation{QStringLiteral("P_SD_PROBA"), QStringLiteral("PI_ID"),
                                                  QStringLiteral("type"), QStringLiteral("INTEGER: a key")};
     },
     {}},
    {"a noted parameter type that is not the database's",
     [](Fixture &f) {
         // The finding says "column" for a parameter too, as the expected text shows, so the
         // wording is shared by both.
         f.proc[2].type = tTime;
         f.notes.deviations << sysdict::Deviation{QStringLiteral("P_SD_PROBA"), QStringLiteral("PI_ID"),
                                                  QStringLiteral("type"), QStringLiteral("DATE: a day")};
     },
     {"P_SD_PROBA: column PI_ID is INTEGER, the notes say \"DATE: a day\""}},
};

}   // namespace

TEST(SchemaChecker, AcceptsMatchingRecordsWithCompatibleTypes)
{
    // The unchanged fixture must give no findings. ReportsEachDifference relies on this, because
    // any finding of the fixture itself would turn up in its cases as well.
    Fixture f;
    const QStringList findings = f.check();
    EXPECT_TRUE(findings.isEmpty()) << findings.join(QLatin1Char('\n')).toStdString();
}

TEST(SchemaChecker, ReportsEachDifference)
{
    for (const Case &c : kCases) {
        // The fixture is built again for each case, so a change made by one can't reach the next.
        Fixture f;
        c.change(f);
        QStringList expected;
        for (const char *finding : c.findings)
            expected << QString::fromUtf8(finding);
        // The whole lists are compared, so an extra finding, a missing one or another order fails
        // the case. The case's description tells which one it was.
        EXPECT_EQ(f.check(), expected) << c.what;
    }
}

TEST(SchemaChecker, ReadsTheNotesTables)
{
    // The sample covers what the parser has to handle: two tables under their headings, a column
    // name in backticks, and a deviation with an empty column and an empty detail, which concerns
    // the whole object.
    const QString text =
        QStringLiteral("# Notes\n\n## Pending objects\n\n| object | kind | waits for |\n|---|---|---|\n"
                       "| V_A | view | table B |\n\n## Deviations from the dictionary records\n\n"
                       "| object | column | kind | detail |\n|---|---|---|---|\n| T | `C` | type | BIGINT: big |\n| D "
                       "| | database | |\n");
    SchemaNotes notes;
    QString error;
    ASSERT_TRUE(SchemaNotes::parse(text, &notes, &error)) << error.toStdString();
    ASSERT_EQ(notes.pending.size(), 1);
    EXPECT_EQ(notes.pending[0].name, QStringLiteral("V_A"));
    EXPECT_EQ(notes.pending[0].kind, QStringLiteral("view"));
    ASSERT_EQ(notes.deviations.size(), 2);
    // The backticks around the name are gone after parsing, so it can be compared directly with a
    // column name from the database.
    EXPECT_EQ(notes.deviations[0].column, QStringLiteral("C"));
    EXPECT_EQ(notes.deviations[0].detail, QStringLiteral("BIGINT: big"));
    EXPECT_TRUE(notes.deviations[1].column.isEmpty());

    // A heading followed by plain text instead of a table is an error and not an empty list.
    // Otherwise a damaged notes file would read as one with nothing pending.
    EXPECT_FALSE(SchemaNotes::parse(QStringLiteral("## Pending objects\n\nnone\n"), &notes, &error));
}
