// SPDX-License-Identifier: GPL-3.0-or-later
// The data module: its settings files and per-user folder, its back-ends on the main connection,
// the repository tables and the editor normalisers.

#include "AppDmTestSupport.h"
#include "FbQuery.h"
#include "FbTransaction.h"
#include "IniFile.h"
#include "Paths.h"
#include "uAppDebug.h"
#include "uAppNormalizatory.h"
#include "uAppRepozytoria.h"
#include "ufrAppDbg.h"
#include "uvynDbEngine.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QPointer>
#include <QRegularExpression>
#include <gtest/gtest.h>

namespace {

// Runs the data module against the test program's database, then checks the name lookups and the
// value normalisers, whose tests never ask for the module. The module tests share the one instance
// behind appDM(), whose first call sets the data folder and program name and connects. Tests of
// construction, destruction or a missing back-end build a TAppDM of their own beside it. Row 2 of
// T_AB_BLOKADA is shared state: it reads 'drugi' between tests, so a test that changes it has to
// roll back or write that value again.
void writeFile(const QString &path, const QByteArray &text)
{
    QFile f(path);
    // A failed assertion leaves only this helper: the calling test is marked failed but runs on
    // with its next line.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text);
}

TEST(DataModule, FilesLiveInTheBaseAndPerUserFolders)
{
    TAppDM &dm = appDM();
    // In the data folder, not in the application data every installation shares.
    const QString userFolder = vyn::rtl::basePath(QStringLiteral("VYN/TarvoTest"));
    // appDM() pointed XDG_DATA_HOME at the temporary folder, so a module that took its per-user
    // folder from there would give exactly this path.
    EXPECT_NE(userFolder, testDataHome() + QStringLiteral("/VYN/TarvoTest"));
    EXPECT_EQ(dm.FolderUzytkownika(), userFolder);
    EXPECT_TRUE(QFileInfo(userFolder).isDir());
    EXPECT_EQ(dm.iniUserConfig->fileName(), userFolder + QStringLiteral("/config.ini"));
    EXPECT_EQ(dm.iniUserBazy->fileName(), userFolder + QStringLiteral("/bazy.ini"));
    EXPECT_EQ(dm.AppIni->fileName(), vyn::rtl::basePath(QStringLiteral("config.ini")));
    EXPECT_EQ(dm.BazyIni->fileName(), vyn::rtl::basePath(QStringLiteral("bazy.ini")));
    EXPECT_EQ(dm.iniKodyBledow->fileName(), vyn::rtl::basePath(QStringLiteral("KodyBledow.ini")));

    // Database definitions are readable by their owner only.
    for (vyn::rtl::IniFile *ini : {dm.BazyIni.get(), dm.iniUserBazy.get()}) {
        // Qt reports no permissions at all for a missing file, which would pass the mask check
        // below, so a successful write has to come first.
        ASSERT_TRUE(ini->WriteString(QStringLiteral("Firma"), QStringLiteral("dbhaslo"), QStringLiteral("x")));
        EXPECT_EQ(QFileInfo(ini->fileName()).permissions() & (QFileDevice::ReadGroup | QFileDevice::ReadOther), 0)
            << ini->fileName().toStdString();
    }
}

TEST(DataModule, OldSettingsSectionMovesIntoConfigAndObsoleteFilesGo)
{
    TAppDM &dm = appDM();
    const QString user = dm.FolderUzytkownika();
    // One key for each case of the merge: baza stands in both sections and the old section's X
    // replaces Y, nowy exists only in the old one and is carried over, inne exists only in
    // [config] and stays. The old section is in lower case here and in upper case in the shared
    // file, and the values of both are expected to move.
    writeFile(user + QStringLiteral("/config.ini"), "[config]\nbaza=Y\ninne=1\n[tarvo]\nbaza=X\nnowy=Z\n");
    writeFile(vyn::rtl::basePath(QStringLiteral("config.ini")), "[TARVO]\nbaza_domyslna=D\n");
    const QStringList obsolete{user + QStringLiteral("/tarvo.ini"), vyn::rtl::basePath(QStringLiteral("tarvo.ini")),
                               vyn::rtl::basePath(QStringLiteral("taradmin.ini"))};
    for (const QString &f : obsolete)
        writeFile(f, "[x]\n");

    // Constructing a module is what moves the settings and deletes the old files, as nothing else
    // is called before the checks. All the files must therefore be written before this line; the
    // shared module was built earlier and can't show it.
    TAppDM second;
    const vyn::rtl::IniFile &cfg = *second.iniUserConfig;
    EXPECT_EQ(cfg.ReadString(QStringLiteral("config"), QStringLiteral("baza"), QString()), QStringLiteral("X"));
    EXPECT_EQ(cfg.ReadString(QStringLiteral("config"), QStringLiteral("nowy"), QString()), QStringLiteral("Z"));
    EXPECT_EQ(cfg.ReadString(QStringLiteral("config"), QStringLiteral("inne"), QString()), QStringLiteral("1"));
    EXPECT_FALSE(cfg.SectionExists(QStringLiteral("TARVO")));
    EXPECT_EQ(second.AppIni->ReadString(QStringLiteral("config"), QStringLiteral("baza_domyslna"), QString()),
              QStringLiteral("D"));
    EXPECT_FALSE(second.AppIni->SectionExists(QStringLiteral("TARVO")));
    for (const QString &f : obsolete)
        EXPECT_FALSE(QFile::exists(f)) << f.toStdString();
}

TEST(DataModule, BackEndsShareTheMainConnectionWithTheirOwnTransactions)
{
    TAppDM &dm = appDM();
    ASSERT_TRUE(dm.AppDb->isAttached());
    EXPECT_EQ(dm.DbT->MainConnection(), dm.AppDb.get());
    EXPECT_EQ(dm.DbT2->MainConnection(), dm.AppDb.get());
    EXPECT_EQ(dm.DbTBin->MainConnection(), dm.AppDbBin.get());
    EXPECT_TRUE(dm.DbT->AutoTransactions);
    EXPECT_EQ(dm.DbT->DbEngine, dm.DbE);
    EXPECT_EQ(dm.DbE->NullValue, QStringLiteral("_@NULL"));
    EXPECT_EQ(dm.DbE->DateFormatInsert, QStringLiteral("mm'/'dd'/'yyyy"));

    // The new back-end takes the path, user and engine of DbT and works on the same attachment,
    // but with false it starts no automatic transactions, so its changes wait for an explicit
    // commit or rollback.
    TvynDbTechIBC *own = dm.NewDbT<TvynDbTechIBC>(false);
    ASSERT_NE(own, nullptr);
    EXPECT_FALSE(own->AutoTransactions);
    EXPECT_EQ(own->MainConnection(), dm.AppDb.get());
    EXPECT_EQ(own->Path, dm.DbT->Path);
    EXPECT_EQ(own->User, dm.DbT->User);
    EXPECT_EQ(own->DbEngine, dm.DbE);
    // The object name is dbt_ with three two-digit groups and a closing number of any length, for
    // example dbt_12_30_45_678.
    EXPECT_TRUE(
        QRegularExpression(QStringLiteral("^dbt_\\d\\d_\\d\\d_\\d\\d_\\d+$")).match(own->objectName()).hasMatch())
        << own->objectName().toStdString();

    // Its uncommitted change stays its own until it commits.
    ASSERT_EQ(own->ModSql(QStringLiteral("UPDATE T_AB_BLOKADA SET NAZWA = 'zmieniony' WHERE ID = 2")), 1);
    QString name;
    // DbT2 reads in its own transaction, so it still gets the committed 'drugi' although both
    // back-ends use one attachment.
    dm.DbT2->SelField(QStringLiteral("SELECT NAZWA FROM T_AB_BLOKADA WHERE ID = 2"), name, false);
    EXPECT_EQ(name, QStringLiteral("drugi"));
    // The rollback must precede DeleteDbT: a back-end that goes with an open transaction commits
    // it, and 'zmieniony' would stay in the table for the other tests.
    own->RollbackTrans();
    dm.DbT2->CommitTrans();

    // Only a back-end made by NewDbT is deleted here, with 1 as the answer; null and the module's
    // own DbT are refused with -1.
    EXPECT_EQ(dm.DeleteDbT(own), 1);
    EXPECT_EQ(dm.DeleteDbT(nullptr), -1);
    EXPECT_EQ(dm.DeleteDbT(dm.DbT), -1);

    TAppDM empty;
    TvynDbTechIBC *dbt = empty.DbT;
    // NewDbT needs DbT as its pattern and returns null without one. The pointer is put back
    // afterwards, so the module is destroyed with its own back-end in place.
    empty.DbT = nullptr;
    EXPECT_EQ(empty.NewDbT<TvynDbTechIBC>(true), nullptr);
    empty.DbT = dbt;
}

TEST(DataModule, IsDestroyedWithItsConnectedBackEnds)
{
    // Called for its side effects: the temporary data folder and the program name must be set
    // before the private module below is constructed.
    appDM();
    const vyn::fb::FbConnectParams params = TestDatabase::instance().params();
    auto dm = std::make_unique<TAppDM>();
    dm->DbT->Path = params.database;
    dm->DbT->User = params.user;
    dm->DbT->Password = params.password;
    ASSERT_EQ(dm->DbT->Connect(), 0);
    TvynDbTechIBC *left = dm->NewDbT<TvynDbTechIBC>(false);
    ASSERT_NE(left, nullptr);
    // Left uncommitted on purpose: the end of this transaction, and the row lock it holds, is what
    // the checks after the destruction look at.
    ASSERT_EQ(left->ModSql(QStringLiteral("UPDATE T_AB_BLOKADA SET NAZWA = 'zatwierdzony' WHERE ID = 2")), 1);
    // A QPointer turns null when its object is destroyed, so these can be tested after the module
    // has gone, where plain pointers would dangle.
    const QList<QPointer<TvynDbTech>> backEnds{dm->DbT, dm->DbT2, dm->dbTTimer, dm->DbTBin, left};
    // The module's entries are cleared while it goes, before anything else can read them.
    std::vector<TvynDbTech *> entriesSeen;
    // The handler runs inside the module's destruction, while left is being destroyed. It captures
    // the raw pointer because unique_ptr::reset empties dm before it deletes the object. If the
    // signal never came, the vector would stay empty and the size check below would fail.
    QObject::connect(left, &QObject::destroyed, [module = dm.get(), &entriesSeen] {
        entriesSeen = {module->DbT, module->DbT2, module->dbTTimer, module->DbTBin};
    });
    dm.reset();

    for (const QPointer<TvynDbTech> &b : backEnds)
        EXPECT_TRUE(b.isNull());
    ASSERT_EQ(entriesSeen.size(), 4u);
    for (TvynDbTech *entry : entriesSeen)
        EXPECT_EQ(entry, nullptr);
    // The open transaction ended with its back-end (which commits what it holds): the row is
    // no longer locked.
    TAppDM &shared = appDM();
    QString name;
    ASSERT_EQ(shared.DbT2->SelField(QStringLiteral("SELECT NAZWA FROM T_AB_BLOKADA WHERE ID = 2"), name, false), 1);
    EXPECT_EQ(name, QStringLiteral("zatwierdzony"));
    // Puts back the text the other tests expect in row 2. The result 1 also shows that the row
    // could be updated again.
    EXPECT_EQ(shared.DbT2->ModSql(QStringLiteral("UPDATE T_AB_BLOKADA SET NAZWA = 'drugi' WHERE ID = 2")), 1);
    shared.DbT2->CommitTrans();
}

TEST(DataModule, DebugSummaryOfAnOpenDataSet)
{
    TAppDM &dm = appDM();
    QTemporaryDir dir;
    QFile ini(dir.filePath(QStringLiteral("debugger.vyn")));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[DEBUG]\nAllowDebug=Yes\nAllowTextDebug=Yes\n");
    ini.close();
    const std::map<QString, QString> paths{{QStringLiteral("DEBUG_CONFIG_PATH"), ini.fileName()}};
    TAppDebug debug(&paths);
    debug.Okno()->WyczyscText();

    vyn::fb::FbQuery query(*dm.itr1, QStringLiteral("SELECT ID, NAZWA FROM T_AB_BLOKADA ORDER BY ID"));
    query.setObjectName(QStringLiteral("qBlokady"));
    // The query is not open yet, so nothing may be written; the window was cleared above so that
    // an empty text proves it.
    debug.DataSetDbg(QStringLiteral("nieużywana"), &query);
    EXPECT_TRUE(debug.Okno()->meDebug->toPlainText().isEmpty());

    ASSERT_TRUE(query.open()) << query.errorText().toStdString();
    debug.DataSetDbg(QStringLiteral("nieużywana"), &query);
    // The heading is the query's object name, not the name passed in. Each dashed rule is as long
    // as the line above it with a tab counted as one character: 8 for qBlokady, 15 for the record
    // count line, 17 for the field list.
    EXPECT_EQ(debug.Okno()->meDebug->toPlainText().split(u'\n'),
              QStringList({QStringLiteral("qBlokady"), QStringLiteral("--------"), QStringLiteral("\tRecordCount:\t2"),
                           QStringLiteral("---------------"), QStringLiteral("\tFields:\tID,NAZWA"),
                           QStringLiteral("-----------------"), QStringLiteral("<")}));
    // The query runs in the module's shared transaction itr1, so it is closed before that
    // transaction is committed.
    query.close();
    dm.itr1->commit();
}

TEST(Repositories, ItemsAndValueTablesByName)
{
    const TAppEdytor *status = TAppRepozytoria::Edytor(QStringLiteral("erPrdStatus"));
    ASSERT_NE(status, nullptr);
    EXPECT_EQ(TAppRepozytoria::OpisWartosci(*status, 2), QStringLiteral("W produkcji"));
    // A value without an entry in the table gives an empty text, not an error.
    EXPECT_EQ(TAppRepozytoria::OpisWartosci(*status, 0), QString());

    const TAppEdytor *radio = TAppRepozytoria::Edytor(QStringLiteral("erFrSrwTyp"));
    const TAppEdytor *combo = TAppRepozytoria::Edytor(QStringLiteral("erSrwTyp"));
    ASSERT_TRUE(radio && combo);
    EXPECT_EQ(TAppRepozytoria::OpisWartosci(*radio, 3), QStringLiteral("Przezbrojenie"));
    EXPECT_EQ(TAppRepozytoria::OpisWartosci(*combo, 4), QStringLiteral("Awaria"));

    const TAppEdytor *kwota = TAppRepozytoria::Edytor(QStringLiteral("cxerKwota"));
    ASSERT_NE(kwota, nullptr);
    EXPECT_EQ(kwota->FormatWyswietlania, QStringLiteral(",0.00;-,0.00"));
    EXPECT_EQ(TAppRepozytoria::Edytor(QStringLiteral("erFrIlosc"))->Normalizator, TAppNormalizator::Ilosc4);
    // An unknown name gives null, so a caller has to check the result before using it.
    EXPECT_EQ(TAppRepozytoria::Edytor(QStringLiteral("nieznany")), nullptr);

    EXPECT_EQ(TAppRepozytoria::Styl(QStringLiteral("cxsZEBRA2"))->Tlo, QColor(0xEA, 0xF0, 0xF2));
    EXPECT_EQ(TAppRepozytoria::ArkuszDomyslny().Zaznaczenie, QStringLiteral("cxsACTIVE"));
    // The sheet refers to its styles by name only, so a misspelt or removed style would show up
    // just as a null lookup.
    for (const TAppArkuszStylow &a : {TAppRepozytoria::ArkuszDomyslny()})
        for (const QString &s : {a.Parzyste, a.Nieparzyste, a.Zaznaczenie, a.Stopka, a.Naglowek})
            EXPECT_NE(TAppRepozytoria::Styl(s), nullptr) << s.toStdString();
}

TEST(Normalizers, QuantityAndDateValidation)
{
    // Null, empty and negative quantities all become the number 0.0, whether they come as a number
    // or as text; a positive one passes unchanged.
    for (const QVariant &v :
         {QVariant(), vyn::rtl::NullVariant(), QVariant(QString()), QVariant(-3.5), QVariant(QStringLiteral("-2,5"))})
        EXPECT_EQ(TAppNormalizatory::Ilosc(v), QVariant(0.0)) << v.toString().toStdString();
    EXPECT_EQ(TAppNormalizatory::Ilosc(QVariant(7.25)), QVariant(7.25));

    // The two kinds of missing date differ in their result: null gives a value that converts to
    // today's date, an empty text gives today as ISO text.
    EXPECT_EQ(TAppNormalizatory::DataNiePusta(vyn::rtl::NullVariant()).toDate(), QDate::currentDate());
    EXPECT_EQ(TAppNormalizatory::DataNiePusta(QVariant(QString())),
              QVariant(QDate::currentDate().toString(Qt::ISODate)));
    EXPECT_EQ(TAppNormalizatory::DataNiePusta(QVariant(QStringLiteral("2024-01-02"))),
              QVariant(QStringLiteral("2024-01-02")));
}

TEST(Normalizers, EditorsWhileTyping)
{
    using S = TAppNormalizatory::Stan;
    struct Case
    {
        void (*run)(S &);
        // The text and the cursor position come first. The third value acts as a length limit, as
        // 1234 with 3 becomes 123 with a beep. The fifth decides whether KwotaBezZnaku removes the
        // minus: -5 becomes 5 with true and stays -5 with false.
        S in;
        const char *text;
        bool beep;
    } cases[] = {
        {TAppNormalizatory::Ilosc4, {QStringLiteral("1,23456"), 7}, "1,2346", false},
        {TAppNormalizatory::Ilosc4, {QStringLiteral("1.5"), 3}, "1,5", false},
        {TAppNormalizatory::Ilosc4, {QStringLiteral("12,"), 3}, "12,", false},
        {TAppNormalizatory::Ilosc4, {QStringLiteral("12."), 3}, "12.", false},
        {TAppNormalizatory::Ilosc4, {QStringLiteral("1,00000"), 7}, "1,0000", true},
        {TAppNormalizatory::Ilosc4, {QStringLiteral("1234"), 4, 3}, "123", true},
        {TAppNormalizatory::IloscCalkowita, {QStringLiteral("9999"), 4, 3}, "999", true},
        {TAppNormalizatory::IloscCalkowita, {QStringLiteral("-"), 1}, "0", false},
        {TAppNormalizatory::IloscCalkowita, {QStringLiteral("12.7"), 4}, "13", false},
        {TAppNormalizatory::IloscCalkowita, {QStringLiteral("2,5"), 3}, "2", false},
        {TAppNormalizatory::KwotaBezZnaku, {QStringLiteral("-5"), 1, 0, 0, true}, "5", false},
        {TAppNormalizatory::KwotaBezZnaku, {QStringLiteral("-5"), 1, 0, 0, false}, "-5", false},
    };
    // Each case is copied, because the normaliser changes the state it is given in place. Ilosc4
    // rounds 1,23456 to 1,2346 silently but cuts 1,00000 to 1,0000 with a beep, and leaves a
    // trailing separator alone so that decimals can follow. IloscCalkowita turns 12.7 into 13 but
    // 2,5 into 2, so a half is not simply rounded up.
    for (Case c : cases) {
        c.run(c.in);
        EXPECT_EQ(c.in.Tekst, QString::fromUtf8(c.text)) << c.text;
        EXPECT_EQ(c.in.Sygnal, c.beep) << c.text;
        // After a refused character the cursor has to stand at the end of the shortened text: for
        // 1234 cut to 123 it goes from 4 to 3, as 4 would lie beyond the text.
        if (c.beep) {
            EXPECT_EQ(c.in.Kursor, c.in.Tekst.size()) << c.text;
        }
    }
    S tiny{QStringLiteral("0,00001"), 7};
    // The numeric value is held beside the text and set separately. At four decimals 0.00001
    // rounds to nothing, and the number must become exactly 0.0 too, not keep the tiny remainder.
    tiny.Wartosc = 0.00001;
    TAppNormalizatory::Ilosc4(tiny);
    EXPECT_EQ(tiny.Wartosc, 0.0);
}

}   // namespace
