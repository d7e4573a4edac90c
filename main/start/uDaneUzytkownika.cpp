// SPDX-License-Identifier: GPL-3.0-or-later
#include "uDaneUzytkownika.h"

#include "IniFile.h"
#include "Paths.h"
#include "uAppConst.h"
#include "uAppInterface.h"
#include "uvynInterface.h"
#include "uvynSystemLog.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace tarvo {

namespace {

// What the program writes into its base folder and a user would lose with the old program folder.
QStringList wpisyUzytkownika()
{
    // Names are relative to the program folder, and entries are moved in this order. Path
    // rewriting later picks the moved names that end in ".ini"; INI files inside the listed
    // folders are moved but not rewritten.
    return {QStringLiteral("bazy.ini"),     QStringLiteral("config.ini"), TAppConst::InstallFileName(),
            QStringLiteral("vynadmin.ini"), QStringLiteral("data"),       QStringLiteral("backup"),
            QStringLiteral("layout"),       QStringLiteral("dgr"),        QStringLiteral("flt"),
            QStringLiteral("settings"),     QStringLiteral("rozkroje"),   QStringLiteral("sterowanie"),
            QStringLiteral("foliowanie"),   QStringLiteral("komplety")};
}

// A copy of a file or folder (for a move across file systems, where a rename cannot be made).
bool kopiuj(const QString &z, const QString &do_)
{
    // QFile::copy does not overwrite, so a target that already exists makes the copy fail.
    if (!QFileInfo(z).isDir())
        return QFile::copy(z, do_) && QFile::setPermissions(do_, QFile::permissions(z));
    if (!vyn::rtl::makeOwnerOnlyPath(do_))
        return false;
    const QDir zrodlo(z);
    // Hidden and system entries are asked for explicitly, because the original is deleted after
    // the copy and whatever the listing left out would be lost. A symbolic link at any depth fails
    // the whole copy, and the original then stays.
    for (const QFileInfo &wpis :
         zrodlo.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System))
        if (wpis.isSymLink() || !kopiuj(wpis.filePath(), QDir(do_).filePath(wpis.fileName())))
            return false;
    return true;
}

bool usun(const QString &sciezka)
{
    return QFileInfo(sciezka).isDir() ? QDir(sciezka).removeRecursively() : QFile::remove(sciezka);
}

// A rename, else a copy and then the removal of the original; a copy that failed halfway goes.
bool przenies(const QString &z, const QString &do_)
{
    if (QFile::rename(z, do_))
        return true;
    if (kopiuj(z, do_))
        return usun(z);
    // Clearing the partial target lets the next start try again instead of finding the entry in
    // both folders. It also means that do_ must not exist before the call, as a failed copy ends
    // with its removal; both callers check this.
    usun(do_);
    return false;
}

// Values of the INI file that lie in the old folder are moved with it.
void przepiszSciezki(const QString &plik, const QString &stary, const QString &nowy)
{
    vyn::rtl::IniFile ini(plik);
    // Changes are collected and written once by UpdateFile, not after each value.
    ini.setAutoSave(false);
    ini.setOwnerOnly(true);
    bool zmiana = false;
    // The slash keeps neighbours apart: with /opt/tarvo as the old folder, a value of
    // /opt/tarvo2/data is left alone.
    const QString prefiks = stary + u'/';
    for (const QString &sekcja : ini.ReadSections()) {
        for (const QString &klucz : ini.ReadSection(sekcja)) {
            const QString wartosc = ini.ReadString(sekcja, klucz, QString());
            if (wartosc != stary && !wartosc.startsWith(prefiks))
                continue;
            // Only the leading folder is replaced. From /opt/tarvo to /home/u/dane, the value
            // /opt/tarvo/data/a loses its first 10 characters and becomes /home/u/dane/data/a; a
            // value equal to the old folder becomes the new one.
            ini.WriteString(sekcja, klucz, nowy + wartosc.mid(stary.size()));
            zmiana = true;
        }
    }
    if (zmiana)
        ini.UpdateFile();
}

}   // namespace

Przeniesienie PrzeniesDaneUzytkownika(const QString &stary, const QString &nowy)
{
    // Cleaning removes trailing slashes and dot parts, which the comparison below and the prefix
    // test in przepiszSciezki rely on.
    const QString z = QDir::cleanPath(QDir(stary).absolutePath());
    const QString do_ = QDir::cleanPath(QDir(nowy).absolutePath());
    Przeniesienie wynik;
    // The canonical paths also catch one folder reached through a symbolic link. Without this,
    // each entry would be reported as held by both folders.
    if (z == do_ || QFileInfo(z).canonicalFilePath() == QFileInfo(do_).canonicalFilePath())
        return wynik;
    QStringList przeniesione;
    for (const QString &nazwa : wpisyUzytkownika()) {
        const QString zrodlo = z + u'/' + nazwa;
        const QString cel = do_ + u'/' + nazwa;
        // Missing entries and symbolic links are passed over without a line in the result.
        if (!QFileInfo::exists(zrodlo) || QFileInfo(zrodlo).isSymLink())
            continue;
        if (QFileInfo::exists(cel)) {
            wynik.pozostawione << QStringLiteral(
                                      "Dane programu: '%1' pozostaje w folderze programu, bo '%2' już istnieje.")
                                      .arg(zrodlo, cel);
            continue;
        }
        // The new folder is created only once there is something to move into it.
        if (!vyn::rtl::makeOwnerOnlyPath(do_) || !przenies(zrodlo, cel)) {
            wynik.pozostawione
                << QStringLiteral("Dane programu: nie udało się przenieść '%1' do '%2'.").arg(zrodlo, cel);
            continue;
        }
        przeniesione << nazwa;
        wynik.przeniesione << QStringLiteral("Dane programu: przeniesiono '%1' do '%2'.").arg(zrodlo, cel);
    }
    // Only files moved in this call are rewritten; one that stayed behind keeps its paths.
    for (const QString &nazwa : przeniesione)
        if (nazwa.endsWith(QLatin1String(".ini")))
            przepiszSciezki(do_ + u'/' + nazwa, z, do_);
    return wynik;
}

void PrzeniesDaneZFolderuProgramu()
{
    if (!qEnvironmentVariableIsEmpty("TARVO_HOME"))
        return;
    const Przeniesienie wynik = PrzeniesDaneUzytkownika(vyn::rtl::programFolder(), vyn::rtl::baseFolder());
    for (const QString &linia : wynik.przeniesione)
        IF->Log->Info(linia);
    for (const QString &linia : wynik.pozostawione)
        IF->Log->Warning(linia);
}

QString PrzeniesFolderUzytkownika(const QString &stary, const QString &nowy)
{
    const QFileInfo z(stary);
    // An empty result means there was nothing to do: no real folder at the old place, or something
    // already at the new one.
    if (!z.isDir() || z.isSymLink() || QFileInfo::exists(nowy))
        return QString();
    // Only the parent is created, since the rename needs the name nowy itself to be free.
    if (!vyn::rtl::makeOwnerOnlyPath(QFileInfo(nowy).path()) || !przenies(stary, nowy))
        return QStringLiteral("Dane programu: nie udało się przenieść '%1' do '%2'.").arg(stary, nowy);
    return QStringLiteral("Dane programu: przeniesiono '%1' do '%2'.").arg(stary, nowy);
}

void PrzeniesFolderUzytkownikaDoDanych()
{
    if (!qEnvironmentVariableIsEmpty("TARVO_HOME"))
        return;
    // PROGRAM_NAME must be set before this call; with TARVO the folder is VYN/TARVO.
    const QString folder = QStringLiteral("VYN/") + IF->Knf(QStringLiteral("PROGRAM_NAME")).toString();
    const QString stary = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation) + u'/' + folder;
    const QString linia = PrzeniesFolderUzytkownika(stary, vyn::rtl::basePath(folder));
    // Success and failure are told apart by the wording alone, so the failure text in
    // PrzeniesFolderUzytkownika and this fragment have to change together.
    if (linia.contains(QLatin1String("nie udało")))
        IF->Log->Warning(linia);
    else if (!linia.isEmpty())
        IF->Log->Info(linia);
}

}   // namespace tarvo
