// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's start-up data fixes (SMTP passwords re-encoded, analysis layouts copied from
// their binaries), the clearing of the temporary attachments folder, and the help page.
#include "db/RowHeldElsewhere.h"
#include "Cp1250.h"
#include "OknoTestSupport.h"
#include "Paths.h"
#include "uAppConst.h"
#include "uAppLog.h"
#include "uvynLogLista.h"
#include "uvynObject.h"
#include "uvynSystemLog.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

namespace {

// Takes the name as a Latin-1 literal and reads the constant anew on each call, so a case gets the
// value as it stands at that moment. The folder constants come back with a trailing slash, and the
// cases append file names to them directly.
QString stala(const char *nazwa)
{
    return AppIF->AppConst->Const(QString::fromLatin1(nazwa));
}

QString klucz()
{
    return stala("SMTP_PASS_KEY");
}

// Runs one statement on the companion database, the one polaczBinaria() attaches as the window's
// binaries database, in a transaction of its own that is committed before the code under test
// looks. An ASSERT in a helper returns from the helper only: the calling case goes on with its
// failure recorded.
void execBin(const QString &sql, const QVariantList &parametry)
{
    vyn::fb::FbAttachment db = TestDatabase::instance().companion();
    vyn::fb::FbTransaction tr(db);
    ASSERT_TRUE(db.execute(tr, sql, parametry)) << db.lastError().toString().toStdString();
    ASSERT_TRUE(tr.commit());
}

// Keeps NULL apart from an empty string: NULL comes back as the text <NULL>, an empty column as
// "". Several cases depend on this, for example user 933 (empty) against 935 (NULL).
QString tekst(const QString &sql)
{
    const QVariant v = wartosc(sql);
    return v.isNull() ? QStringLiteral("<NULL>") : v.toString();
}

// The fixes as a database the earlier program never fixed: no record, no marker.
class Poprawki : public Okno
{
protected:
    // Each fixture derived from Poprawki inherits this and runs it as a suite of its own, so it
    // can run several times in one process. With the binaries database still attached it leaves
    // early and does not register the module again.
    static void SetUpTestSuite()
    {
        Okno::SetUpTestSuite();
        if (AppDM->AppDbBin->isAttached())
            return;
        IF->MdlReg(QStringLiteral("vyncipher1.so"), QStringLiteral("SZYFROWANIE_DCPCRYPT"));   // as the program's start
        polaczBinaria();
    }
    // The binaries database attached for each case: a main window closed by an earlier case detaches it.
    static void polaczBinaria()
    {
        if (AppDM->AppDbBin->isAttached())
            return;
        const vyn::fb::FbConnectParams bin = TestDatabase::instance().companion().params();
        AppDM->DbTBin->Path = bin.database;
        AppDM->DbTBin->User = bin.user;
        AppDM->DbTBin->Password = bin.password;
        AppDM->DbTBin->Connect();
    }
    void SetUp() override
    {
        Okno::SetUp();
        polaczBinaria();
        // Puts the database in the state where the fixes have to run. Besides the table of
        // records, the company row must hold neither of the older marks, HASLO 'smtpv2' or 21
        // copies, because either one makes its fix count as done; hence NULL and 3.
        exec(QStringLiteral("DELETE FROM POPRAWKI_JEDNORAZOWE"));
        exec(QStringLiteral("UPDATE KONTRAHENCI SET HASLO = NULL, ILOSC_KOPII_DOKUMENTOW = 3 WHERE FIRMA = 1"));
    }
    // Leaves all three fixes recorded as done, so that a window shown by a later test does not run
    // them. UPDATE OR INSERT with MATCHING (KOD) works both when the case wrote the record itself
    // and when it did not. The base TearDown comes last, after the statements.
    void TearDown() override
    {
        exec(QStringLiteral(
            "UPDATE OR INSERT INTO POPRAWKI_JEDNORAZOWE (KOD) VALUES ('PRZEKODOWANIE_HASEL_SMTP') MATCHING (KOD)"));
        exec(QStringLiteral(
            "UPDATE OR INSERT INTO POPRAWKI_JEDNORAZOWE (KOD) VALUES ('PLIKI_INI_ANALIZ') MATCHING (KOD)"));
        exec(QStringLiteral("UPDATE OR INSERT INTO POPRAWKI_JEDNORAZOWE (KOD) VALUES "
                            "('SZYFROWANIE_HASEL_SKLEPU_I_POMOCY') MATCHING (KOD)"));
        Okno::TearDown();
    }
    // Returns the number of records of the code as text: "1" when the fix is recorded, "0" when it
    // is not or when the record is still uncommitted in another transaction.
    static QString zapisane(const QString &kod)
    {
        return tekst(QStringLiteral("SELECT COUNT(*) FROM POPRAWKI_JEDNORAZOWE WHERE KOD = '%1'").arg(kod));
    }
};

// ---- SMTP passwords ----

class HaslaSmtp : public Poprawki
{
protected:
    // Prepares five users, one for each kind of stored value: 931 plain ASCII and 932 Polish
    // letters, both in the EncodePass2 form that the fix converts, 933 empty, 934 text that does
    // not decode, and 935 NULL. The configuration row gets an EncodePass2 value too.
    void SetUp() override
    {
        Poprawki::SetUp();
        exec(QStringLiteral("DELETE FROM UZYTKOWNICY WHERE ID BETWEEN 931 AND 935"));
        const struct
        {
            int id;
            const char *kod;
            QString haslo;
        } uzytkownicy[] = {{931, "SMTP1", AppLog::EncodePass2(QStringLiteral("pocztaJana"), klucz())},
                           {932, "SMTP2", AppLog::EncodePass2(QStringLiteral("zażółć"), klucz())},
                           {933, "PUSTE", QString()},
                           {934, "OBCE", QStringLiteral("nie-base64!")},
                           {935, "ZERO", QStringLiteral("<NULL>")}};
        // The text <NULL> is turned into the SQL keyword, while the null QString of 933 becomes ''
        // and is stored as an empty string. The code and the password go in through one
        // two-argument arg() call, so a percent sign in the first could not be taken for a
        // placeholder of the second.
        for (const auto &u : uzytkownicy)
            exec(QStringLiteral("INSERT INTO UZYTKOWNICY (ID, KOD, SMTP_PASSWORD) VALUES (%1, '%2', %3)")
                     .arg(u.id)
                     .arg(QString::fromLatin1(u.kod),
                          u.haslo == u"<NULL>" ? QStringLiteral("NULL") : u'\'' + u.haslo + u'\''));
        stareKnf = AppLog::EncodePass2(QStringLiteral("hasłoFirmy"), klucz());
        exec(QStringLiteral("UPDATE KONFIGURACJA SET SMTP_PASSWORD = '%1'").arg(stareKnf));
    }
    void TearDown() override
    {
        exec(QStringLiteral("DELETE FROM UZYTKOWNICY WHERE ID BETWEEN 931 AND 935"));
        exec(QStringLiteral("UPDATE KONFIGURACJA SET SMTP_PASSWORD = NULL"));
        Poprawki::TearDown();
    }
    static QString haslo(int id)
    {
        return tekst(QStringLiteral("SELECT SMTP_PASSWORD FROM UZYTKOWNICY WHERE ID = %1").arg(id));
    }
    static QString hasloKnf() { return tekst(QStringLiteral("SELECT SMTP_PASSWORD FROM KONFIGURACJA WHERE ID = 1")); }
    // Gives one text for all the passwords the fix may touch, so that a case can compare before
    // and after with a single check. COALESCE is needed because joining NULL gives NULL and LIST
    // skips it: 935 would drop out of the text. With it, 933 reads "933:" and 935 reads "935:-".
    static QString stan()
    {
        return tekst(QStringLiteral(
                   "SELECT LIST(ID || ':' || COALESCE(SMTP_PASSWORD, '-'), ' ') FROM (SELECT ID, SMTP_PASSWORD "
                   "FROM UZYTKOWNICY WHERE ID BETWEEN 931 AND 935 ORDER BY ID)"))
            + hasloKnf();
    }
    QString stareKnf;
};

TEST_F(HaslaSmtp, PrzekodowaneRazWJednejTransakcji)
{
    const QString przed = stan();
    const QString obce = haslo(934);
    TfrMain okno;
    okno.PrzekodujHaslaSmtp();
    EXPECT_EQ(AppLog::DecodePass(haslo(931), klucz()), "pocztaJana");
    EXPECT_EQ(AppLog::DecodePass(haslo(932), klucz()), "zażółć");
    EXPECT_EQ(AppLog::DecodePass(hasloKnf(), klucz()), "hasłoFirmy");
    // The decoded text alone would not show that the stored form changed, so the raw value is
    // compared with the one written in SetUp.
    EXPECT_NE(hasloKnf(), stareKnf);
    EXPECT_EQ(haslo(933), "");
    EXPECT_EQ(haslo(934), obce);   // does not decode: left as it is
    EXPECT_EQ(haslo(935), "<NULL>");
    EXPECT_EQ(zapisane(QStringLiteral("PRZEKODOWANIE_HASEL_SMTP")), "1");
    // HASLO is still NULL, shown as "-", and the copies are still 3, which joins to "-3". The fix
    // leaves its trace in POPRAWKI_JEDNORAZOWE alone and does not write the older marks in the
    // company row.
    EXPECT_EQ(
        tekst(QStringLiteral("SELECT COALESCE(HASLO, '-') || ILOSC_KOPII_DOKUMENTOW FROM KONTRAHENCI WHERE FIRMA = 1")),
        "-3");
    EXPECT_EQ(komunikaty.count(), 0);

    // A second start does nothing.
    const QString po = stan();
    okno.PrzekodujHaslaSmtp();
    EXPECT_EQ(stan(), po);
    // Shows that the first run did change the rows; without it the equality above would also hold
    // for a fix that does nothing at all.
    EXPECT_NE(po, przed);
}

// Another workstation runs the fix at this moment (its row written, not yet committed): this one
// skips it without a message; when the other gives up, the next start runs it once.
TEST_F(HaslaSmtp, DrugieStanowiskoPomijaPoprawkeWTrakcie)
{
    const QString przed = stan();
    // A second attachment with its own transaction plays the other workstation. Its row is neither
    // committed nor rolled back while the fix runs, so the key is taken, yet the count read from
    // this side is still 0.
    vyn::fb::FbAttachment inne = TestDatabase::instance().openAttachment();
    vyn::fb::FbTransaction tr(inne);
    ASSERT_TRUE(
        inne.execute(tr, QStringLiteral("INSERT INTO POPRAWKI_JEDNORAZOWE (KOD) VALUES ('PRZEKODOWANIE_HASEL_SMTP')")));
    TfrMain okno;
    okno.PrzekodujHaslaSmtp();
    EXPECT_EQ(stan(), przed);
    EXPECT_EQ(komunikaty.count(), 0) << komunikaty.lastText().toStdString();
    EXPECT_EQ(zapisane(QStringLiteral("PRZEKODOWANIE_HASEL_SMTP")), "0");

    // Giving up frees the key without leaving a record, so the next call finds the fix still to be
    // done and runs it in full. The call after that finds the record and changes nothing.
    tr.rollback();
    okno.PrzekodujHaslaSmtp();
    EXPECT_EQ(AppLog::DecodePass(haslo(931), klucz()), "pocztaJana");
    EXPECT_EQ(zapisane(QStringLiteral("PRZEKODOWANIE_HASEL_SMTP")), "1");
    const QString po = stan();
    okno.PrzekodujHaslaSmtp();
    EXPECT_EQ(stan(), po);
    EXPECT_EQ(komunikaty.count(), 0) << komunikaty.lastText().toStdString();
}

// The second user's row is the one held, so 931 may already be re-encoded when the statement for
// 932 fails. The unchanged stan() then proves that the whole run is rolled back, the record of the
// fix included. The row is released at the end of the inner block, before the retry.
TEST_F(HaslaSmtp, BladWPolowieNieZmieniaNiczego)
{
    const QString przed = stan();
    TfrMain okno;
    {
        // Another workstation holds the second user's row: the re-encoding stops there.
        vyn::test::RowHeldElsewhere trzymany(QStringLiteral("UZYTKOWNICY"), QStringLiteral("ID = 932"));
        okno.PrzekodujHaslaSmtp();
    }
    EXPECT_EQ(stan(), przed);
    EXPECT_EQ(zapisane(QStringLiteral("PRZEKODOWANIE_HASEL_SMTP")), "0");
    EXPECT_GE(komunikaty.count(), 1);   // the back-end reports the failing statement

    okno.PrzekodujHaslaSmtp();   // the next start does it whole
    EXPECT_EQ(AppLog::DecodePass(haslo(932), klucz()), "zażółć");
    EXPECT_EQ(AppLog::DecodePass(haslo(931), klucz()), "pocztaJana");
}

// Checks the two signs of a finished fix one at a time. With the mark 'smtpv2' and no record, the
// passwords stay and the record is added. With the mark cleared again, the record alone is enough
// to stop the next run.
TEST_F(HaslaSmtp, ZnacznikWczesniejszegoProgramuIZapisLiczaSieZaWykonane)
{
    const QString przed = stan();
    exec(QStringLiteral("UPDATE KONTRAHENCI SET HASLO = 'smtpv2' WHERE FIRMA = 1"));
    TfrMain okno;
    okno.PrzekodujHaslaSmtp();
    EXPECT_EQ(stan(), przed);
    EXPECT_EQ(zapisane(QStringLiteral("PRZEKODOWANIE_HASEL_SMTP")), "1");
    EXPECT_EQ(tekst(QStringLiteral("SELECT HASLO FROM KONTRAHENCI WHERE FIRMA = 1")), "smtpv2");

    exec(QStringLiteral("UPDATE KONTRAHENCI SET HASLO = NULL WHERE FIRMA = 1"));
    okno.PrzekodujHaslaSmtp();   // recorded: no marker needed
    EXPECT_EQ(stan(), przed);
}

TEST_F(HaslaSmtp, BezBibliotekiSzyfrujacejNieRobiNiczego)
{
    // The encoding action is taken out of the registry and the same object is put back afterwards,
    // so the pointer must stay valid in between. It goes back before the first check, and the last
    // check encodes a letter to prove that later cases have a working cipher again.
    TvynObject *szyfrowanie =
        IF->Obj(QStringLiteral("TvynAction"), QStringLiteral("SZYFROWANIE_DCPCRYPT::BLOWFISH_ENCODE"));
    ASSERT_TRUE(szyfrowanie);
    IF->ObjUnr(szyfrowanie);
    const QString przed = stan();
    TfrMain okno;
    okno.PrzekodujHaslaSmtp();
    IF->ObjReg(szyfrowanie);
    EXPECT_EQ(stan(), przed);   // never an empty password
    EXPECT_EQ(zapisane(QStringLiteral("PRZEKODOWANIE_HASEL_SMTP")), "0");
    EXPECT_FALSE(AppLog::EncodePass(QStringLiteral("x"), klucz()).isEmpty());
}

// ---- Analysis layouts ----

class UkladyAnaliz : public Poprawki
{
protected:
    void SetUp() override
    {
        Poprawki::SetUp();
        wyczysc();
        // A case marks the correction done as an earlier program did (21 copies): put back after it.
        kopie = tekst(QStringLiteral("SELECT ILOSC_KOPII_DOKUMENTOW FROM KONTRAHENCI WHERE FIRMA = 1"));
    }
    void TearDown() override
    {
        // The saved count is text, so <NULL> has to be turned back into the SQL keyword; any other
        // value goes through a number.
        exec(QStringLiteral("UPDATE KONTRAHENCI SET ILOSC_KOPII_DOKUMENTOW = %1 WHERE FIRMA = 1")
                 .arg(kopie == u"<NULL>" ? QStringLiteral("NULL") : QString::number(kopie.toInt())));
        wyczysc();
        Poprawki::TearDown();
    }
    QString kopie;
    // The rows in ZALACZNIKI refer to their headings through FK_ZLC_ZNG, so they are deleted
    // first, the reverse of the order in zalacznik(). The binaries lie in the other database and
    // need execBin().
    static void wyczysc()
    {
        exec(QStringLiteral("DELETE FROM ZALACZNIKI WHERE ID BETWEEN 941 AND 949"));
        exec(QStringLiteral("DELETE FROM ZALACZNIKI_NAGLOWKI WHERE ID BETWEEN 941 AND 949"));
        execBin(QStringLiteral("DELETE FROM BINARIA WHERE ID BETWEEN 941 AND 949"), {});
    }
    // An attachment of the identifier with its binaries' bytes (none when null) and layout text.
    static void zalacznik(int id, int mi, const char *nazwa, const QByteArray &bajty, const char *ini = nullptr)
    {
        exec(
            QStringLiteral("INSERT INTO ZALACZNIKI_NAGLOWKI (ID, MI, ID_REKORDU) VALUES (%1, %2, 17)").arg(id).arg(mi));
        // arg() replaces every occurrence of the lowest placeholder, so one call with the id fills
        // three places: 941 gives ID 941, FK_ZLC_ZNG 941 and KOD 'A941'. The two-argument call
        // then fills the file name and the layout.
        exec(QStringLiteral(
                 "INSERT INTO ZALACZNIKI (ID, FK_ZLC_ZNG, KOD, NAZWA_PLIKU, PLIK_INI) VALUES (%1, %1, 'A%1', '%2', %3)")
                 .arg(id)
                 .arg(QString::fromLatin1(nazwa),
                      ini ? u'\'' + QString::fromLatin1(ini) + u'\'' : QStringLiteral("NULL")));
        // The test is isNull(), not isEmpty(): a default QByteArray means no BINARIA row at all,
        // while an empty but non-null one would still insert a row. MI and the record number 17
        // are the same as in the heading.
        if (!bajty.isNull())
            execBin(QStringLiteral("INSERT INTO BINARIA (ID, MI, ID_REKORDU, DANE) VALUES (?, ?, 17, ?)"),
                    {id, mi, bajty});
    }
    static QString ini(int id)
    {
        return tekst(QStringLiteral("SELECT PLIK_INI FROM ZALACZNIKI WHERE ID = %1").arg(id));
    }
};

// MI decides which attachments are analyses: 7000 and 5000 are filled, while the neighbours 4999
// and 6000 stay NULL. 941 holds UTF-8 bytes and 942 CP1250 bytes, and both must come out as the
// right text. 943 has no bytes to read, and 946 already has a layout, which is kept.
TEST_F(UkladyAnaliz, TekstZBinariowTylkoDlaAnaliz)
{
    const QString utf8 = QStringLiteral("[Układ]\nPole=Ilość\n");
    const QString cp = QStringLiteral("[Widok]\nNazwa=Zażółć gęślą jaźń\n");
    zalacznik(941, 7000, "a.ini", utf8.toUtf8());
    zalacznik(942, 5000, "../x.ini", vyn::rtl::toCp1250(cp));
    zalacznik(943, 5999, "b.ini", QByteArray());   // no BINARIA row
    zalacznik(944, 4999, "c.ini", QByteArrayLiteral("[x]"));
    zalacznik(945, 6000, "d.ini", QByteArrayLiteral("[y]"));
    zalacznik(946, 5500, "e.ini", QByteArrayLiteral("[nowy]"), "[stary]");
    const QString firma =
        tekst(QStringLiteral("SELECT COALESCE(HASLO, '-') || ILOSC_KOPII_DOKUMENTOW FROM KONTRAHENCI WHERE FIRMA = 1"));
    const QDir baza(vyn::rtl::baseFolder());

    TfrMain okno;
    okno.PrzeniesPlikiIniAnaliz();
    EXPECT_EQ(ini(941), utf8);
    EXPECT_EQ(ini(942), cp);
    EXPECT_EQ(ini(943), "<NULL>");
    EXPECT_EQ(ini(944), "<NULL>");
    EXPECT_EQ(ini(945), "<NULL>");
    EXPECT_EQ(ini(946), "[stary]");
    EXPECT_EQ(zapisane(QStringLiteral("PLIKI_INI_ANALIZ")), "1");
    EXPECT_EQ(
        tekst(QStringLiteral("SELECT COALESCE(HASLO, '-') || ILOSC_KOPII_DOKUMENTOW FROM KONTRAHENCI WHERE FIRMA = 1")),
        firma);
    // Attachment 942 is named "../x.ini". Its text must reach the column without a file of that
    // name appearing above the temporary folder or in the base folder.
    EXPECT_FALSE(baza.exists(QStringLiteral("x.ini")));
    EXPECT_FALSE(QFileInfo::exists(stala("KATALOG_TYMCZASOWY_ANALIZY") + QStringLiteral("../x.ini")));

    // Recorded: a row added later is not read.
    zalacznik(947, 7000, "f.ini", QByteArrayLiteral("[z]"));
    okno.PrzeniesPlikiIniAnaliz();
    EXPECT_EQ(ini(947), "<NULL>");
}

// The count of 21 is the older mark of this fix: the layout is not read, although the bytes are
// there and MI 7000 qualifies, but the record is written so that later starts can go by it.
TEST_F(UkladyAnaliz, DwadziesciaJedenKopiiLiczySieZaWykonane)
{
    exec(QStringLiteral("UPDATE KONTRAHENCI SET ILOSC_KOPII_DOKUMENTOW = 21 WHERE FIRMA = 1"));
    zalacznik(941, 7000, "a.ini", QByteArrayLiteral("[a]"));
    TfrMain okno;
    okno.PrzeniesPlikiIniAnaliz();
    EXPECT_EQ(ini(941), "<NULL>");
    EXPECT_EQ(zapisane(QStringLiteral("PLIKI_INI_ANALIZ")), "1");
}

// ---- The temporary folder ----

class FolderTymczasowy : public Poprawki
{
protected:
    // The folder is created here because a case may need to write into it before any window has
    // been made.
    void SetUp() override
    {
        Poprawki::SetUp();
        folder = stala("KATALOG_TYMCZASOWY_ZALACZNIKOW");
        QDir().mkpath(folder);
    }
    static void plik(const QString &sciezka)
    {
        QFile f(sciezka);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << sciezka.toStdString();
        f.write("x");
    }
    QString folder;
};

// Fills the folder with what a plain delete trips over: a read-only file, a hidden file inside a
// subfolder without write permission (on Unix its entries cannot be removed until the mode is
// changed), and links to a file and to a folder outside. The links must go while their targets
// stay, and the emptied folder must be closed to group and others.
TEST_F(FolderTymczasowy, CzyszczenieUsuwaWszystkoIZostawiaFolderPrywatny)
{
    QTemporaryDir obcy;
    plik(obcy.filePath(QStringLiteral("cel.txt")));
    plik(folder + QStringLiteral("tylko_do_odczytu.txt"));
    QFile::setPermissions(folder + QStringLiteral("tylko_do_odczytu.txt"), QFile::ReadOwner);
    QDir(folder).mkpath(QStringLiteral("pod/glebiej"));
    plik(folder + QStringLiteral("pod/a.txt"));
    plik(folder + QStringLiteral("pod/glebiej/.ukryty"));
    QFile::setPermissions(folder + QStringLiteral("pod/glebiej"), QFile::ReadOwner | QFile::ExeOwner);
    ASSERT_TRUE(QFile::link(obcy.filePath(QStringLiteral("cel.txt")), folder + QStringLiteral("link.txt")));
    ASSERT_TRUE(QFile::link(obcy.path(), folder + QStringLiteral("link_folderu")));

    TfrMain okno;
    EXPECT_EQ(okno.UsunZawartoscKatalogu(folder), 1);
    EXPECT_TRUE(QFileInfo(folder).isDir());
    EXPECT_EQ(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot),
              QStringList());
    EXPECT_TRUE(QFileInfo::exists(obcy.filePath(QStringLiteral("cel.txt"))));
    EXPECT_EQ(QFileInfo(folder).permissions()
                  & (QFile::ReadGroup | QFile::WriteGroup | QFile::ExeGroup | QFile::ReadOther | QFile::WriteOther
                     | QFile::ExeOther),
              QFile::Permissions());
}

// Passes paths that must not be cleared: empty, blank, the root, the home folder, a foreign
// folder, the parent reached through "../" and one that does not exist. The result is 1 here as
// well as after a real clearing, so it cannot tell them apart; the three files checked after each
// path do.
TEST_F(FolderTymczasowy, SciezkiPozaFolderemNieTracaNiczego)
{
    QTemporaryDir dom;
    QTemporaryDir obcy;
    const QByteArray poprzedniDom = qgetenv("HOME");
    // HOME is pointed at a temporary folder so that the home path can be tried without touching
    // the real one. The old value is put back at the end.
    qputenv("HOME", QFile::encodeName(dom.path()));
    plik(dom.filePath(QStringLiteral("dom.txt")));
    plik(obcy.filePath(QStringLiteral("obcy.txt")));
    plik(folder + QStringLiteral("zostaje.txt"));
    TfrMain okno;
    const QStringList sciezki{QString(),
                              QStringLiteral("  "),
                              QStringLiteral("/"),
                              dom.path(),
                              obcy.path(),
                              folder + QStringLiteral("../"),
                              folder + QStringLiteral("nie_ma")};
    for (const QString &sciezka : sciezki) {
        EXPECT_EQ(okno.UsunZawartoscKatalogu(sciezka), 1) << sciezka.toStdString();
        EXPECT_TRUE(QFileInfo::exists(dom.filePath(QStringLiteral("dom.txt")))) << sciezka.toStdString();
        EXPECT_TRUE(QFileInfo::exists(obcy.filePath(QStringLiteral("obcy.txt")))) << sciezka.toStdString();
        EXPECT_TRUE(QFileInfo::exists(folder + QStringLiteral("zostaje.txt"))) << sciezka.toStdString();
    }
    qputenv("HOME", poprzedniDom);
}

// A tmp that is a symbolic link is refused: the link's target keeps its files and its mode, the
// link stays, and the log says why.
TEST_F(FolderTymczasowy, FolderBedacyLinkiemJestOdrzucany)
{
    QTemporaryDir cel;
    plik(cel.filePath(QStringLiteral("kanarek.txt")));
    const QFile::Permissions tryb = QFileInfo(cel.path()).permissions();
    // The constant ends in a slash, and a link cannot be created or removed under such a path: the
    // system would follow it to the target. The cleaned path names the link itself.
    const QString bezUkosnika = QDir::cleanPath(folder);
    ASSERT_TRUE(QDir(bezUkosnika).removeRecursively());
    ASSERT_TRUE(QFile::link(cel.path(), bezUkosnika));
    TvynLogLista linie;
    // The log writes into the local list until it is redirected to nullptr, which has to happen
    // before the list goes out of scope.
    IF->Log->Przekieruj(&linie);
    TfrMain okno;
    // The namespace has to be written out: inside this case the bare name means the fixture class.
    EXPECT_EQ(tarvo::FolderTymczasowy(), QString());
    EXPECT_EQ(okno.UsunZawartoscKatalogu(folder), 1);
    IF->Log->Przekieruj(nullptr);
    EXPECT_TRUE(QFileInfo::exists(cel.filePath(QStringLiteral("kanarek.txt"))));
    EXPECT_EQ(QFileInfo(cel.path()).permissions(), tryb);
    EXPECT_TRUE(QFileInfo(bezUkosnika).isSymLink());
    // Two refusals are expected, as both calls above meet the link.
    EXPECT_EQ(linie.Linie().filter(QStringLiteral("dowiązaniem")).size(), 2);
    // remove() deletes the link, not the folder behind it. A real folder is then created again for
    // the cases that follow.
    ASSERT_TRUE(QFile::remove(bezUkosnika));
    QDir().mkpath(folder);
}

// Goes through the window itself instead of calling the methods one by one. przed.txt must be gone
// once the window is shown and w_trakcie.txt, written while it is open, once it is closed.
TEST_F(FolderTymczasowy, PierwszePokazanieIZamkniecieCzyszczaFolderIPoprawiaja)
{
    exec(QStringLiteral("UPDATE KONFIGURACJA SET SMTP_PASSWORD = '%1'")
             .arg(AppLog::EncodePass2(QStringLiteral("p1"), klucz())));
    plik(folder + QStringLiteral("przed.txt"));
    auto okno = pokazane();
    EXPECT_FALSE(QFileInfo::exists(folder + QStringLiteral("przed.txt")));
    EXPECT_EQ(AppLog::DecodePass(tekst(QStringLiteral("SELECT SMTP_PASSWORD FROM KONFIGURACJA WHERE ID = 1")), klucz()),
              "p1");
    // SetUp emptied the table, so three records mean that showing the window ran and recorded all
    // three fixes.
    EXPECT_EQ(tekst(QStringLiteral("SELECT COUNT(*) FROM POPRAWKI_JEDNORAZOWE")), "3");
    plik(folder + QStringLiteral("w_trakcie.txt"));
    okno->close();
    RegisterActionsAndModules();   // closing freed the logic objects
    EXPECT_FALSE(QFileInfo::exists(folder + QStringLiteral("w_trakcie.txt")));
    EXPECT_TRUE(QFileInfo(folder).isDir());
    exec(QStringLiteral("UPDATE KONFIGURACJA SET SMTP_PASSWORD = NULL"));
}

// ---- The e-shop and on-line help passwords ----

class HaslaSklepuIPomocy : public Poprawki
{
protected:
    void TearDown() override
    {
        exec(QStringLiteral("UPDATE KONFIGURACJA SET MYSQL_PASSWORD = NULL, HOL_HASLO = NULL WHERE ID = 1"));
        Poprawki::TearDown();
    }
    // The column name is pasted into the statement, so it must be a literal from the code.
    static QString kolumna(const char *nazwa)
    {
        return tekst(QStringLiteral("SELECT %1 FROM KONFIGURACJA WHERE ID = 1").arg(QLatin1String(nazwa)));
    }
};

// A plain password is enciphered and a NULL one stays NULL. The second run must go by the record,
// as enciphering the stored value again would give a text that no longer decodes to the password
// in one step.
TEST_F(HaslaSklepuIPomocy, JawneZaszyfrowaneRaz)
{
    exec(QStringLiteral("UPDATE KONFIGURACJA SET MYSQL_PASSWORD = 'Sklep#1', HOL_HASLO = NULL WHERE ID = 1"));
    TfrMain okno;
    okno.SzyfrujHaslaSklepuIPomocy();
    const QString sklep = kolumna("MYSQL_PASSWORD");
    EXPECT_NE(sklep, "Sklep#1");
    EXPECT_EQ(AppLog::DecodePass(sklep, klucz()), "Sklep#1");
    EXPECT_EQ(kolumna("HOL_HASLO"), "<NULL>");
    EXPECT_EQ(zapisane(QStringLiteral("SZYFROWANIE_HASEL_SKLEPU_I_POMOCY")), "1");
    // Once: a second run leaves the enciphered value as it is.
    okno.SzyfrujHaslaSklepuIPomocy();
    EXPECT_EQ(kolumna("MYSQL_PASSWORD"), sklep);
}

// ---- The help page ----

class Pomoc : public Okno
{
protected:
    void SetUp() override
    {
        Okno::SetUp();
        // The hook catches the request to open the page, so no browser starts, and answers true as
        // if it had opened. It captures the fixture, so TearDown has to put the previous function
        // back before the fixture is destroyed.
        poprzedni = vyn::rtl::setShellFunction([this](const vyn::rtl::ShellRequest &r) {
            otwarte << r;
            return true;
        });
        szablon(QStringLiteral(SZABLON_POMOCY));
        // The password is stored enciphered, as the configuration editor writes it.
        if (AppLog::EncodePass(QStringLiteral("?"), klucz()).isEmpty())
            IF->MdlReg(QStringLiteral("vyncipher1.so"), QStringLiteral("SZYFROWANIE_DCPCRYPT"));
        exec(QStringLiteral("UPDATE KONFIGURACJA SET HOL_WWW = 'https://pomoc.example/wiki', HOL_LOGIN = 'jan', "
                            "HOL_HASLO = '%1' WHERE ID = 1")
                 .arg(AppLog::EncodePass(QStringLiteral("a'b\\c</script>\""), klucz())));
    }
    void TearDown() override
    {
        vyn::rtl::setShellFunction(poprzedni);
        tarvo::SzablonPomocy() = QStringLiteral(SZABLON_POMOCY);
        exec(QStringLiteral("UPDATE KONFIGURACJA SET HOL_WWW = NULL, HOL_LOGIN = NULL, HOL_HASLO = NULL WHERE ID = 1"));
        Okno::TearDown();
    }
    // SzablonPomocy() gives a reference to a value shared by the whole process, so a case that
    // changes it relies on TearDown to set the default path again.
    void szablon(const QString &plik) { tarvo::SzablonPomocy() = plik; }
    // The page's lines after a call with the parameters (a window destroyed disconnects the database).
    QStringList strona(TvynParametry *p)
    {
        otwarte.clear();
        okno.PokazPomoc(p);
        // EXPECT is used because ASSERT cannot stand in a function that returns a value; the check
        // for an empty list then keeps otwarte[0] from being read when nothing was opened.
        EXPECT_EQ(otwarte.size(), 1);
        if (otwarte.isEmpty())
            return {};
        QFile f(otwarte[0].target);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly));
        // Splitting on \n alone leaves the \r of a template with Windows line ends at the end of
        // each line, which LinieZastepowaneTylkoGdyCale checks for.
        return QString::fromUtf8(f.readAll()).split(u'\n');
    }
    static QString adres(const QStringList &linie)
    {
        for (const QString &l : linie)
            if (l.startsWith(QLatin1String("var sDomain = '")))
                return l.mid(15, l.size() - 17);
        // The prefix has 15 characters and the closing quote and semicolon two more, hence 17. For
        // "var sDomain = 'abc';", 20 characters long, mid(15, 3) gives "abc". The line must not
        // end in \r, or the cut would be one character off.
        return QString();
    }
    QList<vyn::rtl::ShellRequest> otwarte;
    vyn::rtl::ShellFunction poprzedni;
    TfrMain okno;
};

// A link goes into the id parameter with the space as %20 and & as %26, while the colon stays. "0"
// and an empty link lead to the login page. The program name matters only when LINK is missing
// altogether: one program then opens the login page, the other its own start page.
TEST_F(Pomoc, AdresStronyPomocy)
{
    const QString a = QStringLiteral("https://pomoc.example/wiki");
    struct Przypadek
    {
        const char *link;   // null: no "LINK"
        const char *program;
        QString oczekiwany;
    };
    const Przypadek przypadki[] = {
        {"P", "TARVO", a + QStringLiteral("/doku.php?id=P")},
        {"podrecznik:lista maszyn&x", "TARVO", a + QStringLiteral("/doku.php?id=podrecznik:lista%20maszyn%26x")},
        {"0", "TARVO", a + QStringLiteral("/doku.php?do=login")},
        {"", "TARVO", a + QStringLiteral("/doku.php?do=login")},
        {nullptr, "TARVO", a + QStringLiteral("/doku.php?do=login")},
        {nullptr, "ZUNO", a + QStringLiteral("/doku.php?id=podrecznik:utrzymanie_ruchu:start")},
        {"P", "ZUNO", a + QStringLiteral("/doku.php?id=P")},
    };
    for (const Przypadek &c : przypadki) {
        IF->DelKnf(QStringLiteral("PROGRAM_NAME"));
        IF->SetKnf(QStringLiteral("PROGRAM_NAME"), QString::fromLatin1(c.program));
        TvynParametry p;
        if (c.link)
            p.InsOvr(QStringLiteral("LINK"), QString::fromLatin1(c.link));
        EXPECT_EQ(adres(strona(&p)), c.oczekiwany) << (c.link ? c.link : "(brak)") << " " << c.program;
    }
    IF->DelKnf(QStringLiteral("PROGRAM_NAME"));
    IF->SetKnf(QStringLiteral("PROGRAM_NAME"), QStringLiteral("TARVO"));
}

TEST_F(Pomoc, StronaPrywatnaZHaslemBezpiecznieWpisanym)
{
    TvynParametry p;
    const QStringList linie = strona(&p);
    ASSERT_EQ(otwarte.size(), 1);
    const vyn::rtl::ShellRequest &r = otwarte[0];
    EXPECT_EQ(r.kind, vyn::rtl::ShellRequest::Kind::Open);
    EXPECT_EQ(QFileInfo(r.target).fileName(), "pomoc.html");
    EXPECT_EQ(QFileInfo(r.target).canonicalPath(), tarvo::FolderTymczasowy());
    // Qt reports the rights of the current user next to those of the owner, so the user bits are
    // masked out. What is left must be read and write for the owner alone, since the page holds
    // the password in clear text.
    EXPECT_EQ(QFileInfo(r.target).permissions() & ~(QFile::ReadUser | QFile::WriteUser),
              QFile::ReadOwner | QFile::WriteOwner);
    EXPECT_TRUE(linie.contains(QStringLiteral("var sUserName = 'jan';")));
    EXPECT_TRUE(linie.contains(QStringLiteral("var sPassword = 'a\\u0027b\\u005cc\\u003c/script\\u003e\\u0022';")));
    const QString calosc = linie.join(u'\n');
    EXPECT_FALSE(calosc.contains(QStringLiteral("LOGIN_HELP_TARVO")));
    EXPECT_FALSE(calosc.contains(QStringLiteral("HASLO_HELP_TARVO")));
    EXPECT_FALSE(calosc.contains(QStringLiteral("URL_HELP_TARVO")));
    EXPECT_EQ(calosc.count(QStringLiteral("</script>")), 1);   // the template's own end only
}

// The user name line has two spaces before the equals sign, so it is not the line looked for and
// keeps its placeholder. The other two match apart from the \r, are replaced, and keep their line
// end.
TEST_F(Pomoc, LinieZastepowaneTylkoGdyCale)
{
    QTemporaryDir d;
    const QString plik = d.filePath(QStringLiteral("pomoc.html"));
    QFile f(plik);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("<script>\r\nvar sUserName  = 'LOGIN_HELP_TARVO';\r\nvar sPassword = 'HASLO_HELP_TARVO';\r\n"
            "var sDomain = 'URL_HELP_TARVO';\r\n</script>\r\n");
    f.close();
    szablon(plik);
    TvynParametry p;
    const QStringList linie = strona(&p);
    EXPECT_TRUE(linie.contains(QStringLiteral("var sUserName  = 'LOGIN_HELP_TARVO';\r")));
    EXPECT_TRUE(linie.contains(QStringLiteral("var sDomain = 'https://pomoc.example/wiki/doku.php?do=login';\r")));
    EXPECT_FALSE(linie.join(u'\n').contains(QStringLiteral("HASLO_HELP_TARVO")));
}

// Moving the configuration row to ID 77 makes it impossible to find; it is moved back before the
// checks. The page still opens, with an empty name, password and base address, so only the path
// remains. Without the template nothing is opened and one message is shown.
TEST_F(Pomoc, BrakWierszaKonfiguracjiIBrakSzablonu)
{
    exec(QStringLiteral("UPDATE KONFIGURACJA SET ID = 77 WHERE ID = 1"));
    TvynParametry p;
    const QStringList linie = strona(&p);
    exec(QStringLiteral("UPDATE KONFIGURACJA SET ID = 1 WHERE ID = 77"));
    EXPECT_TRUE(linie.contains(QStringLiteral("var sUserName = '';")));
    EXPECT_TRUE(linie.contains(QStringLiteral("var sPassword = '';")));
    EXPECT_EQ(adres(linie), "/doku.php?do=login");

    szablon(QStringLiteral("/nie/ma/pomoc.html"));
    otwarte.clear();
    okno.PokazPomoc(&p);
    EXPECT_TRUE(otwarte.isEmpty());
    EXPECT_EQ(komunikaty.count(), 1);
}

// The menu item and the registered function must both lead to the page. The window has to be
// destroyed, not just closed, before the function is expected to be gone, hence the inner block.
TEST_F(Pomoc, RejestrowanaPrzyPokazaniuIWolanaPrzezF1)
{
    {
        auto okno = pokazane();
        ASSERT_FALSE(okno->Zakonczony()) << komunikaty.texts().join(u'|').toStdString();
        ASSERT_TRUE(IF->Funkcje.Exs(QStringLiteral("Sst_Pomoc")));
        otwarte.clear();
        okno->KliknijElement(QStringLiteral("Oprogramie1"));
        ASSERT_EQ(otwarte.size(), 1);
        otwarte.clear();
        TvynParametry p;
        p.InsOvr(QStringLiteral("LINK"), QStringLiteral("strona"));
        IF->F(QStringLiteral("Sst_Pomoc"), &p);
        ASSERT_EQ(otwarte.size(), 1);
        QFile f(otwarte[0].target);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_TRUE(f.readAll().contains("doku.php?id=strona"));
        okno->close();
        RegisterActionsAndModules();
    }
    EXPECT_FALSE(IF->Funkcje.Exs(QStringLiteral("Sst_Pomoc")));
    // The destroyed window disconnected the database, and the second window needs it again.
    AppDM->DbT->Connect();

    // Insert-if-absent: a function already there stays, also after the window is gone.
    int wywolania = 0;
    // The function captures a local counter by reference, so it has to be deleted before the case
    // ends. The count of 1 shows that command 1026 reached this function and not the window's own.
    IF->Funkcje.Ins(QStringLiteral("Sst_Pomoc"), [&wywolania](TvynParametry *) { return QVariant(++wywolania); });
    {
        auto okno = pokazane();
        okno->WykonajPolecenie(1026);
        okno->close();
        RegisterActionsAndModules();
    }
    EXPECT_EQ(wywolania, 1);
    EXPECT_TRUE(IF->Funkcje.Exs(QStringLiteral("Sst_Pomoc")));
    IF->Funkcje.Del(QStringLiteral("Sst_Pomoc"));
}

// The page is filled in by replacing whole lines, so a changed space in the template would leave
// its placeholder in place. Each line must therefore occur exactly once, and with plain \n ends,
// as a trailing \r would make the comparison fail.
TEST(SzablonPomocy, MaTrzyLinieDoZastapienia)
{
    QFile f(QStringLiteral(SZABLON_POMOCY));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QStringList linie = QString::fromUtf8(f.readAll()).split(u'\n');
    for (const char *linia : {"var sUserName = 'LOGIN_HELP_TARVO';", "var sPassword = 'HASLO_HELP_TARVO';",
                              "var sDomain = 'URL_HELP_TARVO';"})
        EXPECT_EQ(linie.count(QString::fromLatin1(linia)), 1) << linia;
}

}   // namespace
