// SPDX-License-Identifier: GPL-3.0-or-later
#include "Cp1250.h"
#include "IniFile.h"

#include <QDate>
#include <QFile>
#include <QSaveFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vyn::rtl;

namespace {

// Googletest builds a new fixture object for each test, so every test starts with an empty
// temporary folder of its own and none sees another's files. The folder is deleted with the
// object.
class IniFileTest : public ::testing::Test
{
protected:
    QString path(const QString &name = QStringLiteral("test.ini")) const { return m_dir.filePath(name); }

    // Writes the bytes unchanged, without text mode, so line ends reach the file as given. The
    // local QFile closes on return, which flushes the data before the returned name is opened by
    // an IniFile.
    QString write(const QByteArray &bytes, const QString &name = QStringLiteral("test.ini")) const
    {
        QFile file(path(name));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return file.fileName();
    }

    // A missing file and an empty one both give an empty array.
    QByteArray contents(const QString &name = QStringLiteral("test.ini")) const
    {
        QFile file(path(name));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir m_dir;
};

// The sample gathers the awkward cases: a comment before the first section, a key that itself
// starts with a minus, blanks around a key and its value, an equals sign inside a value, one key
// repeated in another case, and a section that appears again further down.
const QByteArray kSample = QByteArrayLiteral("; kody bledow serwera\r\n"
                                             "[ANG]\r\n"
                                             "-901/335544345=Konflikt blokady, spróbuj ponownie\r\n"
                                             "  Key = a,b = c \r\n"
                                             "dup=first\r\n"
                                             "DUP=second\r\n"
                                             "\r\n"
                                             "[Druga]\r\n"
                                             "x=1\r\n"
                                             "[ang]\r\n"
                                             "dup=third\r\n"
                                             "extra=e\r\n");

}   // namespace

// Names match without regard to case, and of repeated keys the first one counts: dup stays "first"
// although DUP and a later dup follow.
TEST_F(IniFileTest, ReadsSectionsAndKeysInFileOrderIgnoringCaseFirstWins)
{
    const IniFile ini(write(kSample));
    EXPECT_EQ(ini.ReadSections(), (QStringList{"ANG", "Druga"}));
    EXPECT_EQ(ini.ReadString("ang", "-901/335544345", "-"), QStringLiteral("Konflikt blokady, spróbuj ponownie"));
    // The line is split at its first equals sign and the blanks around both halves are dropped, so
    // "  Key = a,b = c " gives "a,b = c".
    EXPECT_EQ(ini.ReadString("ANG", "KEY", "-"), QStringLiteral("a,b = c"));
    EXPECT_EQ(ini.ReadString("ANG", "dup", "-"), QStringLiteral("first"));
    EXPECT_EQ(ini.ReadString("ANG", "extra", "-"), QStringLiteral("e"));   // a repeated section adds its keys
    // Both [ANG] and [ang] feed one list, spelled as first met, and the repeated dup is listed
    // once.
    EXPECT_EQ(ini.ReadSection("Ang"), (QStringList{"-901/335544345", "Key", "dup", "extra"}));
    EXPECT_EQ(ini.ReadSectionValues("druga"), QStringList{"x=1"});
    EXPECT_EQ(ini.ReadString("ANG", "missing", "def"), QStringLiteral("def"));
    EXPECT_EQ(ini.ReadString("none", "x", "def"), QStringLiteral("def"));
    EXPECT_TRUE(ini.SectionExists("DRUGA"));
    EXPECT_FALSE(ini.SectionExists("TARVO"));
    EXPECT_TRUE(ini.ValueExists("druga", "X"));
    EXPECT_FALSE(ini.ValueExists("druga", "y"));
}

// The bytes of the Polish letters are not valid UTF-8 here, which is what leads to reading them as
// Windows-1250.
TEST_F(IniFileTest, ReadsWindows1250WhenNotUtf8)
{
    const IniFile ini(write(toCp1250(QStringLiteral("[Sekcja]\nNazwa=Zażółć gęślą jaźń\n"))));
    EXPECT_EQ(ini.ReadString("sekcja", "nazwa", QString()), QStringLiteral("Zażółć gęślą jaźń"));
    const IniFile bom(write(QByteArrayLiteral("\xEF\xBB\xBF[S]\nk=ą\n"), QStringLiteral("bom.ini")));
    // The mark at the start must not become part of the first line, or the section header would
    // not be recognised and this read would give the default.
    EXPECT_EQ(bom.ReadString("S", "k", QString()), QStringLiteral("ą"));
}

// Typed reads follow the text conversions: $ marks a hexadecimal number, and text that does not
// convert gives the caller's default.
TEST_F(IniFileTest, TypedReadsAsDelphi)
{
    const IniFile ini(write("[S]\nint=42\nhex=$1F\nbad=12a\nyes=Yes\nzero=0\ntwo=2\nfloat=2,5\npoint=2.5\n"
                            "date=2024-03-05\nstamp=2024-03-05 10:30:00\n"));
    EXPECT_EQ(ini.ReadInteger("S", "int", 0), 42);
    EXPECT_EQ(ini.ReadInteger("S", "hex", 0), 31);
    EXPECT_EQ(ini.ReadInteger("S", "bad", 7), 7);
    EXPECT_TRUE(ini.ReadBool("S", "yes", true));   // not a number: the default
    EXPECT_FALSE(ini.ReadBool("S", "yes", false));
    EXPECT_FALSE(ini.ReadBool("S", "zero", true));
    // A number other than 1 counts as true as well, so the test for truth is against zero.
    EXPECT_TRUE(ini.ReadBool("S", "two", false));
    EXPECT_EQ(ini.ReadFloat("S", "float", 0), 2.5);
    // The default is -1 so that a refused "2.5" can be told from a value read as 2.5 or 0.
    EXPECT_EQ(ini.ReadFloat("S", "point", -1), -1);
    EXPECT_EQ(ini.ReadDate("S", "date", QDate()), QDate(2024, 3, 5));
    EXPECT_EQ(ini.ReadDateTime("S", "stamp", QDateTime()), QDateTime(QDate(2024, 3, 5), QTime(10, 30)));
}

// Edits are made inside the existing text: lines that are not touched keep their blanks, comments
// and order, and new lines take the file's CRLF ends.
TEST_F(IniFileTest, WritesKeepLayoutAndGoToTheFileAtOnce)
{
    write(kSample);
    {
        IniFile ini(path());
        // The write goes to the same entry that a read finds, the first dup; DUP=second and the
        // dup in the later [ang] stay.
        EXPECT_TRUE(ini.WriteString("ang", "dup", "changed"));
        // A new key goes after the last key of the first matching section, before the blank line
        // that closes it, and not into the repeated section.
        EXPECT_TRUE(ini.WriteString("Ang", "new", "n"));
        // A section that does not exist yet is added at the end of the file, with a blank line
        // before it.
        EXPECT_TRUE(ini.WriteString("Trzecia", "ą", "ę,ł"));
        EXPECT_TRUE(ini.WriteFloat("Trzecia", "f", 2.5));
        EXPECT_TRUE(ini.WriteBool("Trzecia", "b", true));
        // Removing the last key leaves the section itself: [Druga] stays in the expected text with
        // nothing under it.
        EXPECT_TRUE(ini.DeleteKey("druga", "x"));
        // refused: they would change the layout of the file
        EXPECT_FALSE(ini.WriteString("Trzecia", "a=b", "v"));
        // Written as it is, this value would break into two lines, and "break" would be a line of
        // its own. In the same way the name "a=b" would be read back as key a with value "b=v".
        EXPECT_FALSE(ini.WriteString("Trzecia", "k", "line\nbreak"));
        EXPECT_FALSE(ini.WriteString("Trz]ecia", "k", "v"));
        EXPECT_FALSE(ini.WriteString("Trzecia", "[k", "v"));
    }
    const QString expected = QStringLiteral("; kody bledow serwera\r\n"
                                            "[ANG]\r\n"
                                            "-901/335544345=Konflikt blokady, spróbuj ponownie\r\n"
                                            "  Key = a,b = c \r\n"
                                            "dup=changed\r\n"
                                            "DUP=second\r\n"
                                            "new=n\r\n"
                                            "\r\n"
                                            "[Druga]\r\n"
                                            "[ang]\r\n"
                                            "dup=third\r\n"
                                            "extra=e\r\n"
                                            "\r\n"
                                            "[Trzecia]\r\n"
                                            "ą=ę,ł\r\n"
                                            "f=2,5\r\n"
                                            "b=1\r\n");
    EXPECT_EQ(QString::fromUtf8(contents()), expected);

    IniFile again(path());
    // Erasing takes away both blocks of that name; if [ang] remained, the section would still
    // exist and show up in the list.
    EXPECT_TRUE(again.EraseSection("ANG"));
    EXPECT_EQ(again.ReadSections(), (QStringList{"Druga", "Trzecia"}));
    // A new object reads from the disk, so this proves the erasure did not harm the other section.
    // It also shows that case is ignored for letters beyond ASCII: Ą finds ą.
    EXPECT_EQ(IniFile(path()).ReadString("trzecia", "Ą", QString()), QStringLiteral("ę,ł"));
    EXPECT_FALSE(IniFile(path()).SectionExists("ang"));
}

// Reader and writer are created before the file exists. The reader keeps no fixed copy: its next
// read gives v1 after the other object has written.
TEST_F(IniFileTest, SeesOtherWritersAndDefersWritesWithoutAutoSave)
{
    IniFile reader(path());
    IniFile writer(path());
    EXPECT_EQ(reader.ReadString("S", "k", "none"), QStringLiteral("none"));
    writer.WriteString("S", "k", "v1");
    EXPECT_EQ(reader.ReadString("S", "k", "none"), QStringLiteral("v1"));

    IniFile memory(path());
    memory.setAutoSave(false);
    memory.WriteString("S", "k", "v2");
    EXPECT_EQ(memory.ReadString("S", "k", QString()), QStringLiteral("v2"));
    // With automatic saving off, v2 is known to the object that wrote it, and others keep reading
    // v1 until UpdateFile puts it in the file.
    EXPECT_EQ(reader.ReadString("S", "k", QString()), QStringLiteral("v1"));
    EXPECT_TRUE(memory.UpdateFile());
    EXPECT_EQ(reader.ReadString("S", "k", QString()), QStringLiteral("v2"));
}

// QSaveFile writes to a temporary file and replaces the target on commit, so an object destroyed
// before that leaves the old contents.
TEST_F(IniFileTest, InterruptedWriteLeavesTheOldFile)
{
    write("[S]\nk=old\n");
    IniFile ini(path());
    ini.setAutoSave(false);
    ini.WriteString("S", "k", "new");
    {
        QSaveFile interrupted(path());
        ASSERT_TRUE(interrupted.open(QIODevice::WriteOnly));
        ASSERT_TRUE(ini.writeTo(interrupted));
        // destroyed without commit, as when the program dies while writing
    }
    EXPECT_EQ(contents(), QByteArray("[S]\nk=old\n"));
    // The temporary file has to be gone too, so the listing may hold nothing but the original.
    EXPECT_EQ(QDir(m_dir.path()).entryList(QDir::Files), QStringList{"test.ini"});

    IniFile nowhere(m_dir.filePath(QStringLiteral("missing/folder/x.ini")));
    // The folder is missing, so saving fails and the write reports false, though the value is kept
    // and can be read.
    EXPECT_FALSE(nowhere.WriteString("S", "k", "v"));
    EXPECT_EQ(nowhere.ReadString("S", "k", QString()), QStringLiteral("v"));   // kept in memory
    // Writing to the interrupted file did not use up the pending change: the same object can still
    // save it.
    EXPECT_TRUE(ini.UpdateFile());
    EXPECT_EQ(contents(), QByteArray("[S]\nk=new\n"));
}

TEST_F(IniFileTest, OwnerOnlyFilesAndMemoryOnlyObjects)
{
    IniFile secret(path(QStringLiteral("bazy.ini")));
    // Set before the first write, so that the file is created under this rule.
    secret.setOwnerOnly(true);
    ASSERT_TRUE(secret.WriteString("baza", "dbhaslo", "x"));
    const QFile::Permissions others =
        QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther | QFile::ExeOther;
    // The mask also holds the owner's execute bit, so at most reading and writing by the owner may
    // remain.
    EXPECT_EQ(QFile::permissions(path(QStringLiteral("bazy.ini"))) & (others | QFile::ExeOwner), QFile::Permissions());

    // Without a file name a write succeeds in memory alone, while UpdateFile gives false because
    // there is nowhere to save.
    IniFile memoryOnly;
    EXPECT_TRUE(memoryOnly.WriteString("S", "k", "v"));
    EXPECT_EQ(memoryOnly.ReadString("s", "K", QString()), QStringLiteral("v"));
    EXPECT_FALSE(memoryOnly.UpdateFile());
}
