// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TAppDM (global AppDM): the data module. It owns the main database connection AppDb with the
// back-ends on it (DbT for ordinary work, DbT2, dbTTimer for timers), the binaries connection
// AppDbBin with DbTBin, the SQL dialect DbE, the program's one HTTP client Http, and the settings files: AppIni ("config.ini") and
// BazyIni ("bazy.ini") in the base folder, the per-user "config.ini" and "bazy.ini" in
// <application data>/VYN/<PROGRAM_NAME>, the grid-layout and filter files, and "KodyBledow.ini".
// Files holding database definitions (bazy.ini) are readable by their owner only.
//
// Server errors of every back-end on AppDb reach AppDbError, which shows them through AppIF->Kom.
// A lost connection to the server is told as such; the next operation attaches again.
// Multi-step work takes a back-end with a transaction of its own:
//     TvynDbTechIBC *t = AppDM->NewDbT<TvynDbTechIBC>(false);  ... commit or roll back ...
//     AppDM->DeleteDbT(t);

#include "pkgAppBase_export.h"

#include <QObject>
#include <QString>
#include <memory>
#include <vector>

class TvynDbEngine;
class TvynDbTech;
class TvynDbTechIBC;

namespace vyn::fb {
namespace detail {
struct AttachmentData;
}
class FbAttachment;
class FbTransaction;
struct FbError;
}   // namespace vyn::fb
namespace vyn::rtl {
class IniFile;
}
namespace vyn::net {
class HttpClient;
}

class PKGAPPBASE_EXPORT TAppDM : public QObject
{
public:
    explicit TAppDM(QObject *owner = nullptr);
    ~TAppDM() override;

    QString GetDBAliasName() const { return DBAliasName; }
    void SetDBAliasName(const QString &nazwa) { DBAliasName = nazwa; }

    // A new back-end on DbT's connection with DbT's settings and the given automatic-transaction
    // flag, owned by the data module until DeleteDbT; null when DbT is missing or creation fails.
    template <class T>
    T *NewDbT(bool autoTransakcje)
    {
        if (!DbT)
            return nullptr;
        try {
            auto *nowy = new T(this);
            przygotujDbT(nowy, autoTransakcje);
            return nowy;
        } catch (...) {
            return nullptr;
        }
    }
    // Frees a back-end of NewDbT: 1, or -1 for null, one of the module's own back-ends, or a failure.
    int DeleteDbT(TvynDbTech *dbt);

    // Tells a server error of the main connection (nothing for errors that are not the server's):
    // the engine's text with the statement to the log, to the person a refusal in Polish
    // (TvynFireBirdErrorCodes::odmowa) or, for other errors, TekstBleduSerwera. A lost connection is
    // told once per outage: the operations that fail after it (a timer's, a refresh's) until a
    // back-end attaches again only write their log line.
    void AppDbError(const vyn::fb::FbError &blad);
    // Another attachment of the program to its databases (the presentation engine's "MAIN"), held
    // weakly: a lost connection that AppDbError tells ends it with AppDb and AppDbBin, so that none
    // keeps a dead connection past the outage. PolaczonoPonownie: one of them attached again after
    // a lost connection, so the next outage is told again.
    void DolaczPolaczenie(const vyn::fb::FbAttachment &polaczenie);
    void PolaczonoPonownie() { m_utrataZgloszona = false; }
    // The login's mark on AppDb (the session context variable LGW_ID, which P_LGW_LOGUJ sets):
    // Wylogowano clears it once the login lgwId has ended; a re-attach after a lost connection puts
    // back the key of the login in progress (AppData's LGW_ID, unless that login has ended).
    void Wylogowano(const QString &lgwId);
    // The message of AppDbError for errors that are no refusal, with the server's text from the "ANG" section of
    // the error-code file when it has one.
    static QString TekstBleduSerwera(const vyn::rtl::IniFile *kodyBledow, int kodSql, qint64 kodSerwera);
    // The message of AppDbError when the connection to the database server was lost.
    static QString TekstUtraconegoPolaczenia(int kodSql, qint64 kodSerwera);

    // <application data>/VYN/<PROGRAM_NAME>, without a final separator.
    QString FolderUzytkownika() const { return m_folderUzytkownika; }

    TvynDbEngine *DbE = nullptr;
    const std::unique_ptr<vyn::fb::FbAttachment> AppDb;
    const std::unique_ptr<vyn::fb::FbTransaction> itr1;
    TvynDbTechIBC *DbT = nullptr;
    TvynDbTechIBC *DbT2 = nullptr;
    TvynDbTechIBC *dbTTimer = nullptr;
    const std::unique_ptr<vyn::fb::FbAttachment> AppDbBin;
    const std::unique_ptr<vyn::fb::FbTransaction> ibTranBin;
    TvynDbTechIBC *DbTBin = nullptr;

    // The one HTTP client of the program; the installation file's [mail] CA_FILE is trusted
    // besides the system's certificates.
    vyn::net::HttpClient &Http() const { return *m_http; }
    // The installation file's [mail] CA_FILE, empty when unset.
    static QString PlikCertyfikatow();

    std::unique_ptr<vyn::rtl::IniFile> iniUstawienia;   // the user's grid layouts (re-pointed at login)
    std::unique_ptr<vyn::rtl::IniFile> iniFilters;      // the user's saved filters (re-pointed at login)
    std::unique_ptr<vyn::rtl::IniFile> AppIni;          // base folder: config.ini
    std::unique_ptr<vyn::rtl::IniFile> BazyIni;         // base folder: bazy.ini
    std::unique_ptr<vyn::rtl::IniFile> iniKodyBledow;   // KodyBledow.ini
    std::unique_ptr<vyn::rtl::IniFile> iniUserConfig;   // per-user config.ini
    std::unique_ptr<vyn::rtl::IniFile> iniUserBazy;     // per-user bazy.ini

private:
    TvynDbTechIBC *nowyDbT(TvynDbEngine *silnik, vyn::fb::FbAttachment *polaczenie, bool bledyDoAppDbError);
    void przygotujDbT(TvynDbTechIBC *nowy, bool autoTransakcje);
    bool wlasny(const TvynDbTech *dbt) const;
    void znakLogowania(vyn::fb::FbAttachment &polaczenie, const QString &lgwId) const;
    bool utrataTrwa();
    void zapomnijPolaczenia();

    std::unique_ptr<vyn::net::HttpClient> m_http;
    QString DBAliasName;
    QString m_folderUzytkownika;
    QString m_wylogowany;             // the login that has ended, never put back
    bool m_utrataZgloszona = false;   // the outage in progress has had its message
    // The attachments of DolaczPolaczenie.
    std::vector<std::weak_ptr<vyn::fb::detail::AttachmentData>> m_inne;
};
