// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// AppLog: the static services that business logic, forms and frames of every deliverable call:
// record maps, numbers typed by users, generator values and settings, record writes with the
// application's rules, stored-procedure calls, binary contents and attachments, and passwords.
//
// Results follow the system's rule: positive is success (usually a record key), 0 or negative a
// failure that travels back unchanged; the message is shown where the failure is found.
//
// Names and keys that a call puts into SQL text are checked first: generator, table and column
// names must be plain identifiers and key lists integers; anything else is refused (empty text,
// 0 or -1 as the function's failure) without running SQL.
//
//     const QString id = AppLog::GenId(QStringLiteral("P_MSZ_ID"));        // G_MSZ_ID
//     TAppMapa we{{"PI_DEW_ID", id}}, wy;
//     if (AppLog::SPExecute(IDX("SPI_P_DEW_1TO2"), &we, &wy) > 0) ...

#include "pkgAppBase_export.h"

#include <QString>
#include <QStringList>
#include <QStringView>
#include <map>
#include <memory>

class QBuffer;
class QIODevice;
class TvynDbTech;
class TvynTable;
struct TAppStyl;

namespace vyn::fb {
class FbQuery;
class FbTransaction;
}   // namespace vyn::fb
namespace vyn::rtl {
class DataSet;
}

// A record map: column or key to text value.
using TAppMapa = std::map<QString, QString>;

namespace AppLog {

// ---- Record maps -------------------------------------------------------------------------------

// The value that stores a column empty (the engine's null marker), and the value of a set flag or
// option ("_@NO_DETAILS", "SYSTEMOWY"), as every map, parameter list and form of the program gives them.
inline const QString kNull = QStringLiteral("_@NULL");
inline const QString kJeden = QStringLiteral("1");

// The value under exactly that key; the empty text for a null map, an empty key or no entry.
// Never adds an entry.
PKGAPPBASE_EXPORT QString vynValue(const TAppMapa *mapa, const QString &klucz);
// The value, or the default when it is empty or missing.
PKGAPPBASE_EXPORT QString vynValue(const TAppMapa *mapa, const QString &klucz, const QString &domyslna);
// The value as an integer, or the default when it is empty, missing or no integer.
PKGAPPBASE_EXPORT int vynIntValue(const TAppMapa *mapa, const QString &klucz, int domyslna);
// Adds (key, value) when the key is not empty and not in the map; true when added.
PKGAPPBASE_EXPORT bool AddIf(TAppMapa *mapa, const QString &klucz, const QString &wartosc);

// A number typed with "," or "." as the decimal point and blanks between digits ("1 000,25");
// the default when the text is no number of that width (also for "1.234,56").
PKGAPPBASE_EXPORT float vynStrToFloat(const QString &tekst, float domyslna);
PKGAPPBASE_EXPORT double vynStrToDouble(const QString &tekst, double domyslna);

// "KEY = value \n" per entry in key order (secret values masked); the titled form puts the title
// and a blank in front. ShowMapDebug shows the text in a plain message box (title + "\n" + text).
PKGAPPBASE_EXPORT QString MapDebug(const TAppMapa *mapa);
PKGAPPBASE_EXPORT QString MapDebug(const QString &tytul, const TAppMapa *mapa);
PKGAPPBASE_EXPORT void ShowMapDebug(const TAppMapa *mapa);
PKGAPPBASE_EXPORT void ShowMapDebug(const QString &tytul, const TAppMapa *mapa);

// ---- Settings and generator values --------------------------------------------------------------

// The next value of the generator of an entity: "P_MSZ_ID" reads G_MSZ_ID. The empty text when
// the query failed (the back-end has shown why) or the name is no identifier.
PKGAPPBASE_EXPORT QString GenId(const QString &generator);
// One column of the company configuration row (a query on every call); empty when none.
PKGAPPBASE_EXPORT QString Konfiguracja(const QString &kolumna);
// A column of the system-constants row loaded at login, as an integer; 0 when missing or no number.
PKGAPPBASE_EXPORT int System(const QString &kolumna);
// A column of the settings row loaded at login, as an integer; -1 when missing or empty.
PKGAPPBASE_EXPORT int Ustawienia(const QString &kolumna);

// ---- Record operations ----------------------------------------------------------------------------
// The table writes through the back-end it currently uses (DbT, or the one a transaction moved it
// to). A KOD beginning "!!!!!_____" is refused with a message (result 0, nothing written). UZT_ID
// gets the logged-in user's id when the map has no entry and the table has the column; a table
// without the column loses the entry. `kolumna` names the failing column after -102 and -103.

// The new row's key; 1 when the row was written without a key known to the program; 0 refused;
// -1, -102, -103.
PKGAPPBASE_EXPORT int Dodaj(TvynTable *tabela, const QString &klucz, QString &kolumna, TAppMapa *wartosci,
                            bool sprawdzaj);
// The key; 0 refused; -1, -102, -103, -104, -105.
PKGAPPBASE_EXPORT int Edytuj(TvynTable *tabela, const QString &klucz, QString &kolumna, TAppMapa *wartosci,
                             bool sprawdzaj);
// 1; -1, -104, -105.
PKGAPPBASE_EXPORT int Usun(TvynTable *tabela, const QString &klucz);
// Deletes the rows whose ID is in the key list with one statement: 1 (also when none matched);
// -1 when the statement failed or the list is empty or holds anything but integers.
PKGAPPBASE_EXPORT int UsunWiele(TvynTable *tabela, const QString &klucze);

// Runs the procedure of the SPI_ number with the parameters ("PI_" keys) and returns PO_WYNIK;
// -1 when there is no PO_WYNIK. "_@AUTOCLOSE" (seconds) and "_@NO_MESSAGES" (non-zero: no message)
// are taken out of the parameters; a refusal is otherwise told here, once: the database's own (a
// lock, a key: its Polish sentence; a lost connection: the connection box), -110 (a row another
// workstation holds) in the lock text, any other negative result through AppIF->SPBlad.
// With the back-end's AutoTransactions a positive result is committed, any other rolled back.
PKGAPPBASE_EXPORT int SPExecute(int procedura, TAppMapa *parametry, TAppMapa *wyniki = nullptr,
                                TvynDbTech *dbt = nullptr);

// Link rows: for each key k of the list, a row {kolumna1: wartosc1, kolumna2: k} of the identifier's
// table unless one exists; the number of rows inserted.
PKGAPPBASE_EXPORT int MultiInsert(const QString &identyfikator, const QString &kolumna1, const QString &wartosc1,
                                  const QString &kolumna2, const QString &klucze);
// Sets the column to the value in each row of the key list that does not hold it yet; the number
// of rows changed.
PKGAPPBASE_EXPORT int MultiUpdate(const QString &identyfikator, const QString &kolumna, const QString &klucze,
                                  const QString &wartosc);

// The SQL expression that shows code and name as one text in the company's order
// (KONFIGURACJA.NAZWA_KOD_KOLEJNOSC, read on every call); empty for names that are no columns.
PKGAPPBASE_EXPORT QString FieldDbString(const QString &pierwsza, const QString &druga);

// ---- Environment -------------------------------------------------------------------------------

// The grid style of that exact name, or null.
PKGAPPBASE_EXPORT const TAppStyl *GetStyleFromRepository(const QString &nazwa);
// The user's temporary folder, ending with "/".
PKGAPPBASE_EXPORT QString GetWindowsTempDir();
// <application data>/VYN/<PROGRAM_NAME>, created when missing, without a final separator.
PKGAPPBASE_EXPORT QString GetUserAppDir();
// A query on the main connection (parameter check on), opened; closed when opening failed.
PKGAPPBASE_EXPORT std::unique_ptr<vyn::fb::FbQuery> GetQueryBySql(const QString &sql);
// Kept for the e-shop link; they do nothing.
PKGAPPBASE_EXPORT bool ConnectMySql();
PKGAPPBASE_EXPORT bool GetMySqlConnectionParams(QStringList *lista);

// ---- Binary contents (BINARIA of the binaries database) and attachments ---------------------------
// Every write runs in a transaction of DbTBin, committed at once and rolled back on failure; a read
// that started DbTBin's transaction ends it. A negative MI, ID_REKORDU, photo flag or format means
// "not given".

// Stores (or replaces) the bytes of the file under the id: the id, or 0 when the file cannot be
// read or the write failed.
PKGAPPBASE_EXPORT int DodajPlikBinarny(int id, const QString &plik, int mi, int idRekordu, int zdjecie, int format);
// The id (also when it had no row), or 0.
PKGAPPBASE_EXPORT int UsunPlikBinarny(int id);
// The binaries database is not part of a logic object's own transaction: the rows newly inserted
// into BINARIA while such a transaction runs are noted (scopes nest; a row belongs to the innermost)
// and deleted again when it ends without a commit; a committed inner scope hands its rows to the
// outer one. WTransakcji opens and closes a scope around its work.
PKGAPPBASE_EXPORT void ZacznijNoweBinaria();
PKGAPPBASE_EXPORT void ZakonczNoweBinaria(bool zatwierdzone);
// Writes the bytes of the id to the file (replacing it): the id; -1 when there is no row or it
// cannot be read; 0 when the file cannot be written.
PKGAPPBASE_EXPORT int ZapiszBin(int id, const QString &plik);
// Appends the bytes to the buffer at its position and rewinds it: the id; -1 no row or not
// readable; -2 when the buffer cannot take them.
PKGAPPBASE_EXPORT int ZapiszBin(int id, QBuffer *strumien);
// Stores the stream's remaining bytes under the id with the owner "MI" and "ID_REKORDU" of the
// map: 1, or 0.
PKGAPPBASE_EXPORT int SetBlobDataFromStream(int id, QIODevice *strumien, TAppMapa parametry);
// Stores an attachment: with id > 0 new bytes for that version (the id, or 0); otherwise a new
// version under the header "ID_ZNG" (a new header for "MI" / "ID_REKORDU" when below 1): its id,
// or 0 when the version or its bytes could not be stored, leaving neither behind.
PKGAPPBASE_EXPORT int ZapiszZalacznik(int id, TAppMapa parametry, QIODevice *strumien);
// Loads the bytes of the record's newest attachment into the buffer: 1, or 0 when the record has
// none or its bytes cannot be read.
PKGAPPBASE_EXPORT int GetDataStream(QBuffer *strumien, int idRekordu, int mi);
// The key of the record's newest attachment row (NAJNOWSZY = 1), 0 when it has none.
PKGAPPBASE_EXPORT int NajnowszyZalacznik(int idRekordu, int mi);
// Writes the blob column of the data set's current row to the file: 1, or 0.
PKGAPPBASE_EXPORT int SaveBlobFieldToFile(vyn::rtl::DataSet *dane, const QString &pole, const QString &plik);
// Writes the text into the blob column of the row with that ID, inside the given transaction (DbT's
// when null), which the caller commits: 1, or 0.
PKGAPPBASE_EXPORT int UpdateBlobString(const QString &tabela, const QString &kolumna, const QString &id,
                                       const QString &tekst, vyn::fb::FbTransaction *transakcja = nullptr);

// ---- Passwords and digests (through the cipher libraries' actions) -------------------------------
// Encode and decode give the empty text when the library is not loaded; a non-empty text that
// encodes to "" has therefore failed.

PKGAPPBASE_EXPORT QString EncodePass(const QString &tekst, const QString &klucz);
PKGAPPBASE_EXPORT QString DecodePass(const QString &tekst, const QString &klucz);
PKGAPPBASE_EXPORT QString EncodePass2(const QString &tekst, const QString &klucz);
PKGAPPBASE_EXPORT QString DecodePass2(const QString &tekst, const QString &klucz);
// MD5 as 32 upper-case hexadecimal digits (GetMd5 through the second library, GetMd52 through the
// first). Without the library the result is a failure text that begins with BrakSkrotu and differs
// on every call: it equals no digest, no stored value and no earlier failure, so a comparison with
// a stored digest never succeeds. JestMd5 tells a digest from it.
PKGAPPBASE_EXPORT QString GetMd5(const QString &tekst);
PKGAPPBASE_EXPORT QString GetMd52(const QString &tekst);
PKGAPPBASE_EXPORT bool JestMd5(const QString &wynik);
inline constexpr QStringView BrakSkrotu = u"!BRAK_MD5:";
// Stored user passwords: "PBKDF2-SHA256$<iterations>$<salt>$<digest>" (PBKDF2-HMAC-SHA256 of the
// UTF-8 password, a random 16-byte salt, a 32-byte digest, both in hexadecimal), made anew with a
// new salt on every call. HasloZgodne checks a typed password against a stored value of that form
// or of the former one (the MD5 digest of GetMd5), which `dawnaPostac` then reports for rewriting;
// any other stored value matches no password.
inline constexpr int iITERACJE_HASLA = 100000;
PKGAPPBASE_EXPORT QString SkrotHasla(const QString &haslo);
PKGAPPBASE_EXPORT bool HasloZgodne(const QString &haslo, const QString &zapisany, bool *dawnaPostac = nullptr);

}   // namespace AppLog
