// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// INI files as Windows and Delphi read them: sections and keys kept in file order, names
// compared without regard to case, the first occurrence of a section or key wins, values
// taken raw (commas, "=", quotes and "/" are plain characters; only blanks around keys and
// values are dropped). Lines starting with ";" are comments. Comments, blank lines and
// the order of the file survive a rewrite.
//
// Reading accepts UTF-8 (with or without BOM), UTF-16 with BOM, and falls back to
// Windows-1250 when the file is not valid UTF-8. Writing is UTF-8, atomic (a temporary file
// renamed over the old one), optionally readable by the owner only.
//
// By default every write goes to the file at once and every read sees changes that another
// writer made to the file, as with TIniFile. With setAutoSave(false) the object works like
// TMemIniFile: changes stay in memory until UpdateFile(); use it for many writes in a row, as
// each saving write rewrites the whole file. Main thread only.

#include "vynrtl_export.h"

#include <QString>
#include <QStringList>
#include <memory>

class QDate;
class QDateTime;
class QIODevice;
class QTime;

namespace vyn::rtl {

class VYNRTL_EXPORT IniFile
{
public:
    // An empty file name gives an INI object in memory only: writes succeed, UpdateFile fails.
    explicit IniFile(const QString &fileName = QString());
    ~IniFile();
    IniFile(const IniFile &) = delete;
    IniFile &operator=(const IniFile &) = delete;

    QString fileName() const;

    void setAutoSave(bool on);
    bool autoSave() const;

    // Files written from now on get the permissions read/write for the owner only.
    void setOwnerOnly(bool on);
    bool ownerOnly() const;

    // Readers: the default when the section or key is missing or the value does not convert.
    QString ReadString(const QString &section, const QString &key, const QString &def) const;
    int ReadInteger(const QString &section, const QString &key, int def) const;       // decimal, "$"/"0x" hex
    bool ReadBool(const QString &section, const QString &key, bool def) const;        // integer, non-zero is true
    double ReadFloat(const QString &section, const QString &key, double def) const;   // regional "2,5"
    QDate ReadDate(const QString &section, const QString &key, const QDate &def) const;
    QDateTime ReadDateTime(const QString &section, const QString &key, const QDateTime &def) const;
    QTime ReadTime(const QString &section, const QString &key, const QTime &def) const;

    // Writers: false when the name or value cannot be stored (a section with "]" or a line break,
    // an empty key, a key with "=" or a line break or starting with "[" or ";", a value with a
    // line break) or when saving fails; a failed save keeps the change in memory.
    bool WriteString(const QString &section, const QString &key, const QString &value);
    bool WriteInteger(const QString &section, const QString &key, int value);
    bool WriteBool(const QString &section, const QString &key, bool value);      // "1" / "0"
    bool WriteFloat(const QString &section, const QString &key, double value);   // FloatToStr
    bool WriteDate(const QString &section, const QString &key, const QDate &value);
    bool WriteDateTime(const QString &section, const QString &key, const QDateTime &value);
    bool WriteTime(const QString &section, const QString &key, const QTime &value);

    bool SectionExists(const QString &section) const;   // the header is present, with or without keys
    bool ValueExists(const QString &section, const QString &key) const;
    QStringList ReadSections() const;                              // names, file order, each once
    QStringList ReadSection(const QString &section) const;         // keys, file order, each once
    QStringList ReadSectionValues(const QString &section) const;   // "key=value", file order, each key once

    bool EraseSection(const QString &section);   // every section of that name
    bool DeleteKey(const QString &section, const QString &key);

    // Writes the whole contents to the file.
    bool UpdateFile();
    // Writes the whole contents (UTF-8) to an open device.
    bool writeTo(QIODevice &device) const;

private:
    struct Private;
    std::unique_ptr<Private> d;
};

}   // namespace vyn::rtl
