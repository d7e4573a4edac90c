// SPDX-License-Identifier: GPL-3.0-or-later
// The login's mark on the connection: the session context variable LGW_ID that the procedures read
// carries the key of the login record of the attachment, on every back-end of the data module.
#include "LoginTestSupport.h"

#include "uAppInterface.h"

using namespace logintest;

namespace {

const QString kMark = QStringLiteral("SELECT RDB$GET_CONTEXT('USER_SESSION', 'LGW_ID') FROM RDB$DATABASE");
const QString kWorkstation = QStringLiteral("9101");

class ZnakLogowania : public LoginTest
{
protected:
    void SetUp() override
    {
        LoginTest::SetUp();
        exec(QStringLiteral("UPDATE OR INSERT INTO KOMPUTERY (ID, KOD) VALUES (9101, 'ZNAK-1') MATCHING (ID)"));
        exec(QStringLiteral("UPDATE LOGOWANIA SET WYLOGOWANO = CURRENT_TIMESTAMP WHERE WYLOGOWANO IS NULL"));
        definicja(Definicja, TestDatabase::instance().path());
        ASSERT_EQ(AppLog::PolaczZBaza(AppDM->BazyIni.get(), Definicja, QString()), AppLog::plcPolaczono);
    }
    void TearDown() override { AppLog::RozlaczBaze(); }

    static QString mark(TvynDbTech *dbt)
    {
        QString v;
        EXPECT_EQ(dbt->SelField(kMark, v, false), 1);
        return v;
    }

    // The login as the login logic makes it: P_LGW_LOGUJ on DbT, its key kept in the session map.
    static QString logIn(const char *user)
    {
        TAppMapa we{{QStringLiteral("PI_UZT_ID"), QString::fromLatin1(user)},
                    {QStringLiteral("PI_KMP_ID"), kWorkstation}};
        TAppMapa wy;
        const int id = AppLog::SPExecute(AppIF->IConst(QStringLiteral("SPI_P_LGW_LOGUJ")), &we, &wy, AppDM->DbT);
        EXPECT_GT(id, 0);
        AppData->Sesja()[QStringLiteral("LGW_ID")] = QString::number(id);
        AppDM->DbT->CommitTrans();
        return QString::number(id);
    }
};

}   // namespace

TEST_F(ZnakLogowania, TheLoginsKeyIsOnEveryBackEndOfTheConnectionUntilTheLogout)
{
    EXPECT_EQ(mark(AppDM->DbT), QString());   // a fresh attachment has no login
    const QString a = logIn("101");
    EXPECT_EQ(mark(AppDM->DbT), a);
    EXPECT_EQ(mark(AppDM->DbT2), a);
    TvynDbTechIBC *later = AppDM->NewDbT<TvynDbTechIBC>(false);
    ASSERT_NE(later, nullptr);
    EXPECT_EQ(mark(later), a);
    AppDM->DeleteDbT(later);

    // Another program on the same database, logged in as another user, carries its own login.
    vyn::fb::FbAttachment other = TestDatabase::instance().openAttachment();
    {
        vyn::fb::FbTransaction tr(other);
        ASSERT_TRUE(other.execute(tr, QStringLiteral("EXECUTE PROCEDURE P_LGW_LOGUJ(102, 9101)")))
            << other.lastError().toString().toStdString();
        const QString b =
            other.selectValue(tr, QStringLiteral("SELECT MAX(ID) FROM LOGOWANIA WHERE UZT_ID = 102")).toString();
        EXPECT_EQ(other.selectValue(tr, kMark).toString(), b);
        EXPECT_NE(b, a);
        tr.commit();
    }
    EXPECT_EQ(mark(AppDM->DbT), a);

    // A lost connection attached again carries the login once more.
    AppDM->AppDb->forgetLostConnection();
    EXPECT_EQ(mark(AppDM->dbTTimer), a);
    EXPECT_EQ(mark(AppDM->DbT), a);

    // The logout clears it, and a later re-attach does not bring the ended login back.
    AppDM->Wylogowano(a);
    EXPECT_EQ(mark(AppDM->DbT), QString());
    AppDM->AppDb->forgetLostConnection();
    EXPECT_EQ(mark(AppDM->DbT), QString());
    EXPECT_EQ(komunikaty.count(), 0) << komunikaty.texts().join(u'|').toStdString();
}
