// SPDX-License-Identifier: GPL-3.0-or-later
#include "uvynSqLite.h"

#include "uAppInterface.h"
#include "uvynInterface.h"
#include "uvynParametry.h"
#include "uvynSystemLog.h"

#include <QByteArray>
#include <memory>
#include <sqlite3.h>

namespace {

constexpr int kBrakBazy = -1;
constexpr int kBladZapytania = -2;
// Stands for a missing record set object, not for a select without rows; that one answers 0 and
// leaves the set empty.
constexpr int kBrakRekordow = -3;
constexpr int kCzasOczekiwaniaMs = 5000;

// Without the registry IF there is no log to write to, and the text is dropped.
void zapiszBlad(const QString &tekst)
{
    if (IF)
        IF->Log->Error(QStringLiteral("[SQLITE] ") + tekst);
}

// sqlite3_close_v2 accepts a connection that still has statements and frees it after the last of
// them is finalized.
struct ZamknijBaze
{
    void operator()(sqlite3 *db) const { sqlite3_close_v2(db); }
};
using Baza = std::unique_ptr<sqlite3, ZamknijBaze>;

struct ZwolnijZapytanie
{
    void operator()(sqlite3_stmt *s) const { sqlite3_finalize(s); }
};
using Zapytanie = std::unique_ptr<sqlite3_stmt, ZwolnijZapytanie>;

// The existing file, read-write; null (and a log line) for an empty name or a file that does not open.
Baza otworz(TvynParametry *p)
{
    // A null p ends up as an empty file name and so as a null Baza. The actions return on that
    // before they call zapytanie, which uses p unchecked.
    const QString plik = p ? p->Val(QStringLiteral("SQLITE:DB_NAME")).toString() : QString();
    if (plik.isEmpty()) {
        zapiszBlad(QStringLiteral("nie podano pliku bazy"));
        return nullptr;
    }
    sqlite3 *db = nullptr;
    // Without SQLITE_OPEN_CREATE a missing file is an error. SQLite reads the content only later,
    // so a file that is no database still opens here and fails at a statement, with -2 instead of
    // -1.
    const int kod = sqlite3_open_v2(plik.toUtf8().constData(), &db, SQLITE_OPEN_READWRITE, nullptr);
    // Taken over before the result is checked, because SQLite usually hands out a connection even
    // when opening fails, and that one has to be closed too.
    Baza baza(db);
    if (kod != SQLITE_OK) {
        zapiszBlad(QStringLiteral("nie otwarto pliku ") + plik);
        return nullptr;
    }
    // A statement that meets another connection's lock retries for up to 5000 ms before it fails
    // as busy.
    sqlite3_busy_timeout(db, kCzasOczekiwaniaMs);
    return baza;
}

QByteArray zapytanie(TvynParametry *p)
{
    return p->Val(QStringLiteral("SQLITE:ZAPYTANIE")).toString().toUtf8();
}

// Has to run before the next call on the same connection, which may replace the message.
void bladBazy(sqlite3 *db)
{
    zapiszBlad(QString::fromUtf8(sqlite3_errmsg(db)));
}

// A statement that opens or closes a transaction.
bool sterujeTransakcja(sqlite3_stmt *s)
{
    // sqlite3_sql gives the text of this one statement with the white space before it, hence the
    // trim. Only the first word counts: "BEGIN IMMEDIATE;" gives BEGIN, a bare "COMMIT;" keeps its
    // semicolon and needs the second set of comparisons, and a CREATE TRIGGER with BEGIN and END
    // inside is not taken for one.
    const QByteArray slowo = QByteArray(sqlite3_sql(s)).trimmed().split(' ').value(0).toUpper();
    return slowo == "BEGIN" || slowo == "COMMIT" || slowo == "END" || slowo == "BEGIN;" || slowo == "COMMIT;"
        || slowo == "END;";
}

// Runs every statement of the text in order (leaving out those that open or close a transaction
// when the caller holds one); false at the first that fails.
bool wykonajSkrypt(sqlite3 *db, const QByteArray &sql, bool wTransakcji = false)
{
    // Statements are prepared one at a time, each after the one before it has run, so a later
    // statement can use a table that an earlier one created.
    const char *reszta = sql.constData();
    while (reszta && *reszta) {
        sqlite3_stmt *s = nullptr;
        const char *dalej = nullptr;
        if (sqlite3_prepare_v2(db, reszta, -1, &s, &dalej) != SQLITE_OK) {
            bladBazy(db);
            return false;
        }
        Zapytanie stmt(s);
        // Moved on before the skip below; otherwise a skipped statement would be prepared again
        // without end.
        reszta = dalej;
        // In a held transaction a second BEGIN would fail, and the script's COMMIT would end the
        // transaction before the caller's own COMMIT.
        if (!s || (wTransakcji && sterujeTransakcja(s)))
            continue;   // blanks, a comment, or the script's own transaction
        int kod;
        // Rows that a statement returns are read and dropped; stepping on to the end is what
        // completes it.
        while ((kod = sqlite3_step(s)) == SQLITE_ROW) {}
        if (kod != SQLITE_DONE) {
            bladBazy(db);
            return false;
        }
    }
    return true;
}

}   // namespace

std::vector<QString> TvynSqLiteRecordSet::Nastepny()
{
    // An empty vector can mark the end because a row of a select has at least one column. Rows are
    // handed out as copies and stay in the set, so Ile() does not fall while reading.
    if (m_pozycja >= m_wiersze.size())
        return {};
    return m_wiersze[m_pozycja++];
}

void TvynSqLiteRecordSet::Wyczysc()
{
    m_wiersze.clear();
    // Without the reset, a refilled set would begin at the old reading position and pass over its
    // first rows.
    m_pozycja = 0;
}

TvynSqLiteInsert::TvynSqLiteInsert() : TvynAction(QStringLiteral("SQLITE_INSERT"))
{}

QVariant TvynSqLiteInsert::Action(TvynParametry *p)
{
    Baza db = otworz(p);
    if (!db)
        return kBrakBazy;
    // The script runs in one transaction of ours; its own BEGIN and COMMIT are taken as that one.
    if (sqlite3_exec(db.get(), "BEGIN", nullptr, nullptr, nullptr) != SQLITE_OK) {
        bladBazy(db.get());
        return kBladZapytania;
    }
    // COMMIT is tried only after the whole script succeeded. For "BEGIN; INSERT ...; INSERT ...;
    // COMMIT;" just the two inserts run inside the transaction opened above.
    if (!wykonajSkrypt(db.get(), zapytanie(p), true)
        || sqlite3_exec(db.get(), "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) {
        // Some errors make SQLite roll back by itself, which turns autocommit on again; a ROLLBACK
        // would then fail. A COMMIT refused as busy leaves the transaction open and is undone
        // here.
        if (!sqlite3_get_autocommit(db.get()))
            sqlite3_exec(db.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        return kBladZapytania;
    }
    return 0;
}

TvynSqLiteDelete::TvynSqLiteDelete() : TvynAction(QStringLiteral("SQLITE_DELETE"))
{}

QVariant TvynSqLiteDelete::Action(TvynParametry *p)
{
    Baza db = otworz(p);
    if (!db)
        return kBrakBazy;
    // No transaction is opened around the text, so a BEGIN and COMMIT in it run as written;
    // without them each statement commits on its own.
    return wykonajSkrypt(db.get(), zapytanie(p)) ? 0 : kBladZapytania;
}

TvynSqLiteSelectRecordSet::TvynSqLiteSelectRecordSet() : TvynAction(QStringLiteral("SQLITE_SELECT_RECORDSET"))
{}

QVariant TvynSqLiteSelectRecordSet::Action(TvynParametry *p)
{
    // An object of another type under this key gives null as well, and so -3. This is checked
    // before the file is opened, so -3 comes ahead of -1.
    auto *rekordy =
        p ? dynamic_cast<TvynSqLiteRecordSet *>(p->Obiekty.Val(QStringLiteral("SQLITE:RECORDSET"))) : nullptr;
    if (!rekordy)
        return kBrakRekordow;
    Baza db = otworz(p);
    if (!db)
        return kBrakBazy;
    // Emptied only once the file is open: after -3 or -1 the set still holds its earlier rows,
    // after -2 it is empty.
    rekordy->Wyczysc();
    sqlite3_stmt *s = nullptr;
    const QByteArray sql = zapytanie(p);
    // Only the first statement of the text is prepared; what follows it is ignored. An empty text
    // or a lone comment prepares without error but gives no statement, and is answered with -2.
    if (sqlite3_prepare_v2(db.get(), sql.constData(), int(sql.size()), &s, nullptr) != SQLITE_OK || !s) {
        bladBazy(db.get());
        return kBladZapytania;
    }
    // Declared after db, so the statement is finalized before the connection closes.
    Zapytanie stmt(s);
    const int kolumny = sqlite3_column_count(s);
    int kod;
    while ((kod = sqlite3_step(s)) == SQLITE_ROW) {
        std::vector<QString> wiersz;
        wiersz.reserve(std::size_t(kolumny));
        for (int i = 0; i < kolumny; ++i) {
            // The pointer holds only until the next step or conversion of this column, so the text
            // is copied at once. Numbers arrive as SQLite's text form of them.
            const auto *tekst = reinterpret_cast<const char *>(sqlite3_column_text(s, i));
            wiersz.push_back(tekst ? QString::fromUtf8(tekst) : QString());
        }
        rekordy->Dodaj(std::move(wiersz));
    }
    if (kod != SQLITE_DONE) {
        bladBazy(db.get());
        // Rows read before the failure are removed, so a caller does not take part of a result for
        // the whole.
        rekordy->Wyczysc();
        return kBladZapytania;
    }
    return 0;
}
