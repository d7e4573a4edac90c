// SPDX-License-Identifier: GPL-3.0-or-later
#include "IniFile.h"

#include "Convert.h"
#include "Cp1250.h"

#include <QDate>
#include <QDateTime>
#include <QFile>
#include <QHash>
#include <QList>
#include <QSaveFile>
#include <QSet>
#include <QTime>
#include <QtDebug>

#include <sys/stat.h>

namespace vyn::rtl {

namespace {

// Keeps an INI file in memory as raw lines grouped by section, so that untouched lines keep their
// text when the file is rewritten. On loading, parseLine() sorts the decoded lines into the
// preamble or the latest section, and reindex() then builds the key lookup. Readers and the
// editing methods first go through refresh(), which in the default mode reloads a file whose stamp
// no longer matches. Edits end in changed(), which saves at once in that mode, and a successful
// save renews the stamp so that the object's own write does not look like someone else's.
const QByteArray kUtf8Bom = QByteArrayLiteral("\xEF\xBB\xBF");

QString fold(const QString &name)
{
    return Trim(name).toCaseFolded();
}

struct Line
{
    QString text;   // as it stands in the file
    QString key;    // empty for comments, blank lines and anything else that is no entry
    QString value;
};

struct Section
{
    QString name;
    QString folded;
    QString header;
    QList<Line> lines;
    // Holds positions in lines, so each insertion or removal there must be followed by reindex().
    // Changing the value of a line in place needs none.
    QHash<QString, qsizetype> firstLine;   // folded key -> index of its first entry

    void reindex()
    {
        firstLine.clear();
        for (qsizetype i = 0; i < lines.size(); ++i) {
            const QString key = lines[i].key.isEmpty() ? QString() : fold(lines[i].key);
            // A repeated key keeps its first position: of "A=1" and "a=2" only the first is ever
            // found.
            if (!key.isEmpty() && !firstLine.contains(key))
                firstLine.insert(key, i);
        }
    }

    // The pointer leads into lines and is good only until that list changes or the file is
    // reloaded.
    Line *find(const QString &foldedKey)
    {
        const qsizetype i = firstLine.value(foldedKey, -1);
        return i < 0 ? nullptr : &lines[i];
    }

    // Where a new entry goes: after the last line that is not blank.
    qsizetype insertPosition() const
    {
        // For the lines "a=1", "b=2" and a blank one the result is 2, so the new entry joins the
        // others and the blank line still separates the next section. A section of blank lines
        // only gives 0, right under the header.
        qsizetype i = lines.size();
        while (i > 0 && Trim(lines[i - 1].text).isEmpty())
            --i;
        return i;
    }
};

// Identity of the file on disk, to see changes made by other writers.
struct FileStamp
{
    bool exists = false;
    qint64 size = 0;
    qint64 seconds = 0;
    qint64 nanoseconds = 0;
    quint64 inode = 0;
    bool operator==(const FileStamp &) const = default;
};

// A missing file and an empty path both give the default stamp. A file deleted after loading
// therefore no longer matches its stored stamp, and the next refresh empties the object.
FileStamp stampOf(const QString &path)
{
    struct stat st
    {};
    if (path.isEmpty() || ::stat(QFile::encodeName(path).constData(), &st) != 0)
        return {};
    return {true, qint64(st.st_size), qint64(st.st_mtim.tv_sec), qint64(st.st_mtim.tv_nsec), quint64(st.st_ino)};
}

QStringList splitLines(const QString &text)
{
    QStringList lines;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c != u'\n' && c != u'\r')
            continue;
        lines.append(text.mid(start, i - start));
        // "\r\n" is one break, not two; otherwise every line of a Windows file would be followed
        // by a blank one. A lone "\r" or "\n" ends a line too.
        if (c == u'\r' && i + 1 < text.size() && text[i + 1] == u'\n')
            ++i;
        start = i + 1;
    }
    // Text that ends with a break gets no extra empty line, otherwise the file would grow by one
    // line with each load and save.
    if (start < text.size())
        lines.append(text.mid(start));
    return lines;
}

bool hasLineBreak(const QString &text)
{
    return text.contains(u'\n') || text.contains(u'\r');
}

// A "]" inside the name would end the header early: "a]b" would read back as the section "a".
bool storableSection(const QString &section)
{
    return !hasLineBreak(section) && !section.contains(u']');
}

bool storableKey(const QString &key)
{
    const QString k = Trim(key);
    return !k.isEmpty() && !hasLineBreak(k) && !k.contains(u'=') && !k.startsWith(u'[') && !k.startsWith(u';');
}

}   // namespace

struct IniFile::Private
{
    QString fileName;
    bool autoSave = true;
    bool ownerOnly = false;
    bool utf8Bom = false;
    QString eol = QStringLiteral("\n");
    QList<Line> preamble;   // lines before the first section
    QList<Section> sections;
    FileStamp stamp;

    void load()
    {
        preamble.clear();
        sections.clear();
        utf8Bom = false;
        // Taken before the contents are read: if another writer changes the file in between, the
        // stored stamp is the older one and the next refresh loads again. Taken afterwards, it
        // could hide that change.
        stamp = stampOf(fileName);
        if (!stamp.exists)
            return;
        QFile file(fileName);
        if (!file.open(QIODevice::ReadOnly)) {
            qWarning("IniFile: cannot read %s: %s", qUtf8Printable(fileName), qUtf8Printable(file.errorString()));
            return;
        }
        const QByteArray data = file.readAll();
        // One "\r\n" anywhere makes the whole file use it when saved, as text() ends all lines
        // alike.
        eol = data.contains("\r\n") ? QStringLiteral("\r\n") : QStringLiteral("\n");
        utf8Bom = data.startsWith(kUtf8Bom);
        for (const QString &text : splitLines(decodeText(data)))
            parseLine(text);
        for (Section &section : sections)
            section.reindex();
    }

    void parseLine(const QString &text)
    {
        const QString trimmed = Trim(text);
        const qsizetype close = trimmed.startsWith(u'[') ? trimmed.indexOf(u']') : -1;
        // A "[" without a closing "]" opens no section; the line goes on to be treated like any
        // other. Text after the "]" is no part of the name but stays in the stored header.
        if (close > 0) {
            const QString name = Trim(trimmed.mid(1, close - 1));
            sections.append(Section{name, fold(name), text, {}, {}});
            return;
        }
        Line line{text, {}, {}};
        const qsizetype eq = trimmed.indexOf(u'=');
        // Entries need a section: "a=1" above the first header gets no key, so lookups never find
        // it, yet its text is kept in the preamble. The first "=" divides, so "a = b = c" has the
        // key "a" and the value "b = c". A line starting with "=" has no key.
        if (!sections.isEmpty() && eq > 0 && !trimmed.startsWith(u';')) {
            line.key = Trim(trimmed.left(eq));
            line.value = Trim(trimmed.mid(eq + 1));
        }
        (sections.isEmpty() ? preamble : sections.last().lines).append(line);
    }

    // In the default mode the file is the truth: re-read it when someone else changed it.
    void refresh()
    {
        // With autoSave off a reload would throw away the changes waiting for UpdateFile(), so the
        // file is not looked at again. A reload replaces all sections, so Line and Section
        // pointers taken before this call must not be used after it.
        if (autoSave && !fileName.isEmpty() && !(stampOf(fileName) == stamp))
            load();
    }

    Line *entry(const QString &section, const QString &key)
    {
        refresh();
        const QString s = fold(section);
        const QString k = fold(key);
        for (Section &candidate : sections) {
            if (candidate.folded != s)
                continue;
            // A key missing from the first section of this name may still be found in a later one
            // with the same name, so the search goes on past a miss.
            if (Line *line = candidate.find(k))
                return line;
        }
        return nullptr;
    }

    Section *firstSection(const QString &section)
    {
        const QString s = fold(section);
        for (Section &candidate : sections) {
            if (candidate.folded == s)
                return &candidate;
        }
        return nullptr;
    }

    // Does not refresh: WriteString() has already done so through entry(), and both then work on
    // the same state. The reference is good until sections changes.
    Section &sectionForWrite(const QString &section)
    {
        if (Section *existing = firstSection(section))
            return *existing;
        QList<Line> &last = sections.isEmpty() ? preamble : sections.last().lines;
        const bool fileHasText = !sections.isEmpty() || !preamble.isEmpty();
        // Puts one blank line before the new header unless the text already ends with one. A last
        // section with a header and no lines gets one as well; an empty file does not start with
        // one.
        if (fileHasText && (last.isEmpty() || !Trim(last.last().text).isEmpty()))
            last.append(Line{});
        const QString name = Trim(section);
        sections.append(Section{name, fold(name), u'[' + name + u']', {}, {}});
        return sections.last();
    }

    // Calls visit(line) for the first entry of every key of the section, in file order.
    template <typename Visit>
    void forEachEntry(const QString &section, Visit visit)
    {
        refresh();
        const QString s = fold(section);
        // Shared by all sections of the name, so a key repeated in a later one is skipped and the
        // listing agrees with what entry() finds.
        QSet<QString> seen;
        for (const Section &candidate : sections) {
            if (candidate.folded != s)
                continue;
            for (const Line &line : candidate.lines) {
                if (!line.key.isEmpty() && !seen.contains(fold(line.key))) {
                    seen.insert(fold(line.key));
                    visit(line);
                }
            }
        }
    }

    QString text() const
    {
        QString out;
        const auto put = [&](const QString &line) { out += line + eol; };
        for (const Line &line : preamble)
            put(line.text);
        for (const Section &section : sections) {
            put(section.header);
            for (const Line &line : section.lines)
                put(line.text);
        }
        return out;
    }

    bool save(const IniFile &owner)
    {
        if (fileName.isEmpty())
            return false;
        QSaveFile file(fileName);
        if (!file.open(QIODevice::WriteOnly)) {
            qWarning("IniFile: cannot write %s: %s", qUtf8Printable(fileName), qUtf8Printable(file.errorString()));
            return false;
        }
        // Set on the temporary file before any contents are written, so the data is at no time
        // readable by others under looser permissions.
        if (ownerOnly)
            file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        // Only commit() puts the new contents in place of the old file. When writing fails before
        // it, QSaveFile drops the temporary file and the old one stays as it was.
        if (!owner.writeTo(file) || !file.commit()) {
            qWarning("IniFile: cannot write %s: %s", qUtf8Printable(fileName), qUtf8Printable(file.errorString()));
            return false;
        }
        // The commit gives the file a new identity and time; with the old stamp the next read
        // would reload what was just written.
        stamp = stampOf(fileName);
        return true;
    }

    // True without touching the disk when autoSave is off or there is no file name; otherwise the
    // result of the save.
    bool changed(const IniFile &owner) { return !autoSave || fileName.isEmpty() || save(owner); }
};

IniFile::IniFile(const QString &fileName) : d(std::make_unique<Private>())
{
    d->fileName = fileName;
    d->load();
}

IniFile::~IniFile() = default;

QString IniFile::fileName() const
{
    return d->fileName;
}

void IniFile::setAutoSave(bool on)
{
    d->autoSave = on;
}

bool IniFile::autoSave() const
{
    return d->autoSave;
}

void IniFile::setOwnerOnly(bool on)
{
    d->ownerOnly = on;
}

bool IniFile::ownerOnly() const
{
    return d->ownerOnly;
}

QString IniFile::ReadString(const QString &section, const QString &key, const QString &def) const
{
    const Line *line = d->entry(section, key);
    return line ? line->value : def;
}

int IniFile::ReadInteger(const QString &section, const QString &key, int def) const
{
    return StrToIntDef(ReadString(section, key, QString()), def);
}

bool IniFile::ReadBool(const QString &section, const QString &key, bool def) const
{
    // The default travels as 1 or 0 through the integer reader. A stored "-1" is true, while the
    // text "true" is no integer and gives the default.
    return ReadInteger(section, key, def ? 1 : 0) != 0;
}

double IniFile::ReadFloat(const QString &section, const QString &key, double def) const
{
    return StrToFloatDef(ReadString(section, key, QString()), def);
}

QDate IniFile::ReadDate(const QString &section, const QString &key, const QDate &def) const
{
    return StrToDateDef(ReadString(section, key, QString()), def);
}

QDateTime IniFile::ReadDateTime(const QString &section, const QString &key, const QDateTime &def) const
{
    return StrToDateTimeDef(ReadString(section, key, QString()), def);
}

QTime IniFile::ReadTime(const QString &section, const QString &key, const QTime &def) const
{
    return StrToTimeDef(ReadString(section, key, QString()), def);
}

bool IniFile::WriteString(const QString &section, const QString &key, const QString &value)
{
    // Refused before anything changes, because such text would read back differently: the key
    // "a=b" with the value "c" would become the key "a" with the value "b=c".
    if (!storableSection(section) || !storableKey(key) || hasLineBreak(value)) {
        qWarning("IniFile: cannot store [%s] %s in %s", qUtf8Printable(section), qUtf8Printable(key),
                 qUtf8Printable(d->fileName));
        return false;
    }
    const QString v = Trim(value);
    if (Line *line = d->entry(section, key)) {
        // Compared after trimming, so writing the value already held does not rewrite the file.
        if (line->value == v)
            return true;
        line->value = v;
        // Keeps the key as the file spells it, but not the blanks around "=": writing 81 to "PORT"
        // turns "Port = 80" into "Port=81".
        line->text = line->key + u'=' + v;
    } else {
        Section &target = d->sectionForWrite(section);
        const QString k = Trim(key);
        target.lines.insert(target.insertPosition(), Line{k + u'=' + v, k, v});
        // The insertion may have moved later entries down, so their stored positions have to be
        // rebuilt before the next lookup.
        target.reindex();
    }
    return d->changed(*this);
}

bool IniFile::WriteInteger(const QString &section, const QString &key, int value)
{
    return WriteString(section, key, QString::number(value));
}

bool IniFile::WriteBool(const QString &section, const QString &key, bool value)
{
    return WriteString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

bool IniFile::WriteFloat(const QString &section, const QString &key, double value)
{
    return WriteString(section, key, FloatToStr(value));
}

bool IniFile::WriteDate(const QString &section, const QString &key, const QDate &value)
{
    return WriteString(section, key, DateToStr(value));
}

bool IniFile::WriteDateTime(const QString &section, const QString &key, const QDateTime &value)
{
    return WriteString(section, key, DateTimeToStr(value));
}

bool IniFile::WriteTime(const QString &section, const QString &key, const QTime &value)
{
    return WriteString(section, key, TimeToStr(value));
}

bool IniFile::SectionExists(const QString &section) const
{
    d->refresh();
    return d->firstSection(section) != nullptr;
}

bool IniFile::ValueExists(const QString &section, const QString &key) const
{
    return d->entry(section, key) != nullptr;
}

QStringList IniFile::ReadSections() const
{
    d->refresh();
    QStringList names;
    QSet<QString> seen;
    for (const Section &section : d->sections) {
        if (!seen.contains(section.folded)) {
            seen.insert(section.folded);
            names.append(section.name);
        }
    }
    return names;
}

QStringList IniFile::ReadSection(const QString &section) const
{
    QStringList keys;
    d->forEachEntry(section, [&](const Line &line) { keys.append(line.key); });
    return keys;
}

QStringList IniFile::ReadSectionValues(const QString &section) const
{
    QStringList values;
    d->forEachEntry(section, [&](const Line &line) { values.append(line.key + u'=' + line.value); });
    return values;
}

bool IniFile::EraseSection(const QString &section)
{
    d->refresh();
    const QString s = fold(section);
    const qsizetype removed = d->sections.removeIf([&](const Section &candidate) { return candidate.folded == s; });
    // The comments and blank lines inside a section go with it. When nothing matched, the file is
    // not rewritten and the call still succeeds.
    return removed == 0 || d->changed(*this);
}

bool IniFile::DeleteKey(const QString &section, const QString &key)
{
    d->refresh();
    const QString s = fold(section);
    const QString k = fold(key);
    qsizetype removed = 0;
    for (Section &candidate : d->sections) {
        if (candidate.folded != s)
            continue;
        // Removes every repetition in all sections of that name; if only the first went, a later
        // duplicate would come to light as the key's value.
        const qsizetype n =
            candidate.lines.removeIf([&](const Line &line) { return !line.key.isEmpty() && fold(line.key) == k; });
        if (n > 0)
            candidate.reindex();
        removed += n;
    }
    return removed == 0 || d->changed(*this);
}

bool IniFile::UpdateFile()
{
    return d->save(*this);
}

bool IniFile::writeTo(QIODevice &device) const
{
    // The byte order mark is written only if the loaded file began with one. A file read as
    // Windows-1250 turns into UTF-8 with its first save.
    const QByteArray bytes = (d->utf8Bom ? kUtf8Bom : QByteArray()) + d->text().toUtf8();
    return device.write(bytes) == bytes.size();
}

}   // namespace vyn::rtl
