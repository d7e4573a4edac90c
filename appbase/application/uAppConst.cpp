// SPDX-License-Identifier: GPL-3.0-or-later
#include "uAppConst.h"

#include "IniFile.h"
#include "Identifiers.h"
#include "Paths.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>

#include <functional>

using vyn::ident::Kind;

namespace {

const QString installSection = QStringLiteral("install");

// The running program's full path.
QString programFile()
{
    if (QCoreApplication::instance())
        return QCoreApplication::applicationFilePath();
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath();
}

// A random text of `length` characters drawn from `alphabet` by the system's secure generator.
QString randomKey(QStringView alphabet, int length)
{
    QString key;
    for (int i = 0; i < length; ++i)
        key += alphabet.at(QRandomGenerator::system()->bounded(int(alphabet.size())));
    return key;
}

// The installation's own settings, kept in a file readable by its owner only: the key of
// stored e-mail passwords and the maker's address (INI_KEY has a file of its own). An installer may ship the file beside
// the program; on first start its values (or new random keys, when none is shipped) are
// copied into the base folder.
struct InstallSettings
{
    QString iniKey;
    QString smtpPassKey;
    QString www;
    QString helpdesk;
};

// INI_KEY in a file of its own, readable by the program's user only. A key found in the
// installation file (an installer's, or one kept there before) is moved into it.
QString readIniKey(vyn::rtl::IniFile &install, const vyn::rtl::IniFile &shipped, bool &changed)
{
    const QString path = vyn::rtl::basePath(TAppConst::IniKeyFileName());
    QString key = install.ReadString(installSection, QStringLiteral("INI_KEY"), QString());
    if (install.ValueExists(installSection, QStringLiteral("INI_KEY"))) {
        install.DeleteKey(installSection, QStringLiteral("INI_KEY"));
        changed = true;
    }
    QFile file(path);
    if (key.isEmpty() && file.open(QIODevice::ReadOnly)) {
        key = QString::fromUtf8(file.readAll()).trimmed();
        file.close();
        if (!key.isEmpty()) {
            QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
            return key;
        }
    }
    if (key.isEmpty())
        key = shipped.ReadString(installSection, QStringLiteral("INI_KEY"), QString());
    if (key.isEmpty())
        key = randomKey(u"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789!#$%&*+-.:?@_", 29);
    // Owner-only before the key is written into it.
    if (file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        file.setPermissions(QFile::ReadOwner | QFile::WriteOwner);
        file.write(key.toUtf8() + '\n');
    }
    return key;
}

InstallSettings readInstallSettings()
{
    const QString path = vyn::rtl::basePath(TAppConst::InstallFileName());
    const QString shippedPath = vyn::rtl::programFolder() + u'/' + TAppConst::InstallFileName();
    vyn::rtl::IniFile file(path);
    file.setAutoSave(false);
    file.setOwnerOnly(true);
    const vyn::rtl::IniFile shipped(
        QFileInfo(shippedPath) != QFileInfo(path) && QFile::exists(shippedPath) ? shippedPath : QString());
    bool changed = false;
    // A key missing or empty in the file is taken from the shipped file, else made anew;
    // the address is taken as it stands, even empty.
    const auto value = [&](const QString &key, const std::function<QString()> &fresh) {
        QString v = file.ReadString(installSection, key, QString());
        if (!v.isEmpty() || (!fresh && file.ValueExists(installSection, key)))
            return v;
        v = shipped.ReadString(installSection, key, QString());
        if (v.isEmpty() && fresh)
            v = fresh();
        file.WriteString(installSection, key, v);
        changed = true;
        return v;
    };
    InstallSettings s;
    s.iniKey = readIniKey(file, shipped, changed);
    s.smtpPassKey = value(QStringLiteral("SMTP_PASS_KEY"), [] { return randomKey(u"0123456789ABCDEF", 29); });
    s.www = value(QStringLiteral("PRN_WWW"), nullptr);
    s.helpdesk = value(QStringLiteral("PRN_WWW_ZGLOSZENIA"), nullptr);
    if (changed)
        file.UpdateFile();
    QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner);
    return s;
}

}   // namespace

TAppConst::TAppConst()
{
    AddIdentifiers();
    AddSettings();
}

TAppConst::~TAppConst() = default;

// The marker reads "@(#)TARVO_VERSION=1.0.0.1".
QString TAppConst::FileVersion(const QString &path)
{
    QStringList parts;
    QFile file(path);
    if (file.open(QIODevice::ReadOnly)) {
        const uchar *data = file.map(0, file.size());
        if (data) {
            // Built in two pieces so that this search text is not itself taken for the marker.
            const QByteArray marker = QByteArray("@(#)TARVO_") + "VERSION=";
            const QByteArrayView bytes(data, file.size());
            for (qsizetype at = bytes.indexOf(marker); at >= 0 && parts.isEmpty(); at = bytes.indexOf(marker, at + 1)) {
                const QByteArrayView rest = bytes.sliced(at + marker.size());
                qsizetype end = 0;
                while (end < rest.size() && end < 64 && rest[end] != '\0')
                    ++end;
                if (end > 0 && QChar::isDigit(uchar(rest[0])))
                    parts = QString::fromLatin1(rest.first(end)).split(u'.');
            }
            file.unmap(const_cast<uchar *>(data));
        }
    }
    QStringList version;
    for (int i = 0; i < 4; ++i)
        version << QString::number(i < parts.size() ? parts.at(i).toUShort() : 0);
    return version.join(u'.');
}

QString TAppConst::InstallFileName()
{
    return QStringLiteral("tarvo-install.ini");
}

QString TAppConst::IniKeyFileName()
{
    return QStringLiteral("tarvo-ini.key");
}

void TAppConst::AddIdentifiers()
{
    const auto addKind = [this](Kind kind) {
        for (const vyn::ident::Identifier &i : vyn::ident::registry)
            if (i.kind == kind)
                Add(QString::fromLatin1(i.name.data(), i.name.size()), QString::number(i.number));
    };
    addKind(Kind::MI);
    addKind(Kind::SPI);
    Add(QStringLiteral("LOT_ZPRBF"), QStringLiteral("0"));
    addKind(Kind::DI);
    addKind(Kind::FFI);
    addKind(Kind::PI);
    addKind(Kind::PV);
}

void TAppConst::AddSettings()
{
    // The program's own files live in the writable base folder; the program and its
    // companion tools beside the running executable.
    const QString base = vyn::rtl::baseFolder() + u'/';
    const QString programDir = vyn::rtl::programFolder() + u'/';
    const QString program = QFileInfo(programFile()).fileName();
    const InstallSettings install = readInstallSettings();

    Add(QStringLiteral("MTX_F"), QString::number(3));
    Add(QStringLiteral("MTX_S"), QString::number(4));
    Add(QStringLiteral("MTX_P"), QString::number(5));
    Add(QStringLiteral("SCIEZKA_PROGRAMU"), base);
    Add(QStringLiteral("SCIEZKA_TARVO_ADMIN"), programDir + QStringLiteral("TarvoAdmin"));
    Add(QStringLiteral("PLIK_PROGRAMU"), program);
    Add(QStringLiteral("KATALOG_TYMCZASOWY_ZALACZNIKOW"), base + QStringLiteral("tmp/"));
    Add(QStringLiteral("PROSZE_CZEKAC_FILM"), base + QStringLiteral("wait.avi"));
    Add(QStringLiteral("RZK_SCHEMATY_PREFIX"), QStringLiteral("rzk_"));
    Add(QStringLiteral("PREFIKS_PLIKOW_USTAWIEN_GRIDOW"), QStringLiteral("dgrcol_"));
    Add(QStringLiteral("PREFIKS_PLIKOW_USTAWIEN_FILTROW"), QStringLiteral("flt_"));
    Add(QStringLiteral("FLW_SCHEMATY_PREFIX"), QStringLiteral("flw_"));
    Add(QStringLiteral("KMPL_PREFIX"), QStringLiteral("kmpl_"));
    Add(QStringLiteral("RZK_STEROWANIE_PREFIX"), QStringLiteral("rzk_"));
    Add(QStringLiteral("ROZSZERZENIE_PLIKOW_USTAWIEN"), QStringLiteral(".vyn"));
    Add(QStringLiteral("RZK_SCHEMATY_EXT"), QStringLiteral(".bmp"));
    Add(QStringLiteral("FLW_SCHEMATY_EXT"), QStringLiteral(".bmp"));
    Add(QStringLiteral("RZK_STEROWANIE_EXT"), QStringLiteral(".ctrl"));
    Add(QStringLiteral("INI_KEY"), install.iniKey);
    Add(QStringLiteral("SMTP_PASS_KEY"), install.smtpPassKey);
    Add(QStringLiteral("GRID_EDIT_PREFIX"), QStringLiteral("grdedt_"));
    Add(QStringLiteral("GRID_EDIT_DELIMITER"), QStringLiteral("@"));
    Add(QStringLiteral("GBAK_PATH"), programDir + QStringLiteral("/gbak"));
    Add(QStringLiteral("DEFAULT_BACKUP_PATH"), base + QStringLiteral("backup"));
    Add(QStringLiteral("DKM_LOGO_SZEROKOSC"), QStringLiteral("700"));
    Add(QStringLiteral("DKM_LOGO_WYSOKOSC"), QStringLiteral("150"));
    Add(QStringLiteral("MAIN_INDEX_PIVOT_OFFSET"), QStringLiteral("5000"));
    Add(QStringLiteral("MAIN_INDEX_PIVOT_INI"), QStringLiteral("7000"));
    Add(QStringLiteral("PRN_WERSJA_PROGRAMU"), FileVersion(programDir + program));
    Add(QStringLiteral("PRN_WWW"), install.www);
    Add(QStringLiteral("PRN_WWW_ZGLOSZENIA"), install.helpdesk);
    Add(QStringLiteral("DEBUG_FILE_PATH"), base + QStringLiteral("debugger.vyn"));
    Add(QStringLiteral("DEBUG_TEXT_LOG_PATH"), base + QStringLiteral("text.log"));
    Add(QStringLiteral("DEBUG_SQL_LOG_PATH"), base + QStringLiteral("sql.log"));
    Add(QStringLiteral("VYN_THERMAL_VERSION"), QStringLiteral("2.0.2.0"));
    Add(QStringLiteral("MAIN_INDEX_LAYOUT_INI"), QStringLiteral("6000"));
    Add(QStringLiteral("MAIN_INDEX_ZLC_FRAMEWORK"), QStringLiteral("6001"));
    Add(QStringLiteral("KATALOG_INI_DLA_LAYOUT_CONTROL_2"), base + QStringLiteral("layout/"));
}

void TAppConst::SetPaths(const QString &base)
{
    static const struct
    {
        const char *name;
        const char *suffix;
    } folders[] = {
        {"KFG_SCIEZKA", ""},
        {"FILMIK_ROZKROJ", "/rzk_czekaj.avi"},
        {"RZK_SCHEMATY_KATALOG", "/rozkroje/"},
        {"RZK_STEROWANIE_KATALOG", "/sterowanie/"},
        {"KATALOG_USTAWIEN_GRIDOW", "/dgr/"},
        {"KATALOG_USTAWIEN_FILTROW", "/flt/"},
        {"FLW_SCHEMATY_KATALOG", "/foliowanie/"},
        {"KMPL_IMAGES", "/komplety/"},
        {"SETTINGS_DIRECTORY", "/settings/"},
        {"KATALOG_TYMCZASOWY_ANALIZY", "/tmp_apv/"},
    };
    for (const auto &f : folders)
        Add(QString::fromLatin1(f.name), base + QString::fromLatin1(f.suffix));
}

QString UserSettingsFolder(const TConst &constants, const QString &userId)
{
    const QString root = constants.Const(QStringLiteral("SETTINGS_DIRECTORY"));
    return root.isEmpty() ? QString() : root + QStringLiteral("user_") + userId + u'/';
}
