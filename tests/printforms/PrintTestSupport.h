// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The print forms on the test program's database, as the login leaves the application: the data
// module, the dictionary, user 5 with the template right switchable, the actions KWOTA_SLOWNIE and
// FAST_REPORT_EXPORT, and stand-ins for the template logic and list of the configuration module.

#include "AppDmTestSupport.h"
#include "FbAttachment.h"
#include "FbTransaction.h"
#include "Identifiers.h"
#include "MessageRecorder.h"
#include "Report.h"
#include "uAppConst.h"
#include "uAppData.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uAppSql.h"
#include "uLog.h"
#include "uvynFastReportExport.h"
#include "uvynInterface.h"
#include "uvynKwotaSlownie.h"
#include "uvynObject.h"
#include "uvynTable.h"
#include "uxfrFRWydrukBazowyPrn.h"

#include <QProcess>
#include <QVariantList>

#include <gtest/gtest.h>

#include <functional>

namespace prn {

// Where the test views live in AppIF (numbers no identifier uses).
inline constexpr int MainView = 590;       // T_WYDRUK
inline constexpr int DocumentView = 591;   // V_DEW_WYDRUK

inline void placeView(int n, const char *name, std::initializer_list<const char *> columns)
{
    TvynFieldMap fields;
    for (const char *c : columns)
        fields.emplace(QString::fromLatin1(c),
                       TvynDbFieldDescription(vynSqlGlobal::dbfDefault, false, false, QString()));
    AppIF->Views.InsOvr(n,
                        new TvynTable(QString::fromLatin1(name), fields, QStringLiteral("ID"), AppDM->DbE, AppDM->DbT));
}

// The template logic of the configuration module, as far as the print form uses it: Dodaj
// inserts a template row through the table record (in the transaction the form switched it to)
// unless told to cancel, and may answer another id than the row's. It asks the templates' right, as
// the module's logic does.
class FakeTemplateLogic : public TLog
{
public:
    FakeTemplateLogic() : TLog(IDX("MI_WSC")) { UstawPrawa(QStringLiteral("UPR_QVR_WSC")); }

    QString NewPKValue() override { return AppLog::GenId(QStringLiteral("P_WSC_ID")); }

    int Dodaj(TAppMapa *params, TAppMapa *values, QWidget *) override
    {
        ++added;
        lastParams = params ? *params : TAppMapa();
        lastValues = values ? *values : TAppMapa();
        if (cancel)
            return 0;
        TAppMapa row = *values;
        row[QStringLiteral("KOD")] = QStringLiteral("NOWY");
        QString field;
        const int id = Zapisz(false, QStringLiteral("0"), field, &row, false, false);
        return answer ? answer : id;
    }

    int Edytuj(int id, TAppMapa *params, TAppMapa *, QWidget *) override
    {
        edited = id;
        lastParams = params ? *params : TAppMapa();
        return id;
    }

    bool cancel = false;
    int answer = 0;   // 0: the new row's id
    int added = 0;
    int edited = 0;
    TAppMapa lastParams;
    TAppMapa lastValues;
};

// The template list of MI_WSC in choosing mode: answers a scripted id.
struct FakeTemplateList
{
    FakeTemplateList()
    {
        AppIF->ListWindows.InsOvr(IDX("MI_WSC"), [this](bool, int, int, TAppMapa *params, QWidget *) {
            ++opened;
            received = params ? *params : TAppMapa();
            return answer;
        });
    }
    ~FakeTemplateList() { AppIF->ListWindows.Del(IDX("MI_WSC")); }

    int answer = 0;
    int opened = 0;
    TAppMapa received;
};

inline vyn::fb::FbAttachment db()
{
    return TestDatabase::instance().attachment();
}

// Runs a statement with bound values through a connection of the test's own and commits.
inline void exec(const QString &sql, const QVariantList &values = {})
{
    vyn::fb::FbAttachment a = db();
    vyn::fb::FbTransaction tr(a);
    ASSERT_TRUE(a.execute(tr, sql, values)) << a.lastError().toString().toStdString();
    ASSERT_TRUE(tr.commit());
}

// What is committed, read through a connection of the test's own.
inline QVariant value(const QString &sql, const QVariantList &values = {})
{
    vyn::fb::FbAttachment a = db();
    vyn::fb::FbTransaction tr(a);
    const QVariant v = a.selectValue(tr, sql, values);
    tr.commit();
    return v;
}

inline void application()
{
    if (AppSql)
        return;
    appDM();
    appConst();
    AppData = new TAppData();
    AppData->Uzytkownik()[QStringLiteral("ID")] = QStringLiteral("5");
    AppSql = new TAppSql();
    placeView(MainView, "T_WYDRUK", {"ID", "FK_DEW", "KOD"});
    IF->ActReg(QStringLiteral("KWOTA_SLOWNIE"), vynNew<TvynKwotaSlownie>());
    IF->ActReg(QStringLiteral("FAST_REPORT_EXPORT"), vynNew<TvynFastReportExport>());
}

// The user's flags for one test: VYN, the template right, the print settings.
inline void user(bool vyn, bool right)
{
    TAppMapa &u = AppData->Uzytkownik();
    u[QStringLiteral("VYN")] = vyn ? QStringLiteral("1") : QStringLiteral("0");
    u[QStringLiteral("UPRAWNIENIA")] = right ? QStringLiteral("UPR_QVR_WSC") : QString();
}

// A template row of a group with the given design.
inline void addTemplate(int id, const char *kod, int group, const QByteArray &xml, int isDefault = 0, int system = 0,
                        int inactive = 0, const char *order = "")
{
    exec(QStringLiteral("INSERT INTO WYDRUKI_SCHEMATY (ID, KOD, GRUPA, DOMYSLNY, SYSTEMOWY, NIEAKTYWNY, SORTOWANIE, "
                        "SCHEMAT_XML) VALUES (?, ?, ?, ?, ?, ?, ?, ?)"),
         {id, QString::fromLatin1(kod), group, isDefault, system, inactive, QString::fromLatin1(order),
          xml.isEmpty() ? QVariant() : QVariant(QString::fromUtf8(xml))});
}

// A template over dsMain printing each row's KOD, with a page footer band named FooterBand.
inline QByteArray listTemplate(const char *title = "Lista")
{
    return QByteArray(R"(<?xml version="1.0" encoding="UTF-8"?>
<report version="1">
 <dataSets><dataSet name="dsMain"/></dataSets>
 <page orientation="portrait">
  <band type="ReportTitle" name="TitleBand" height="30"><text name="Tytul" width="400" height="30">)")
        + title + R"(</text></band>
  <band type="MasterData" name="Wiersze" top="40" height="20" dataSet="dsMain"><text name="Kod" width="200" height="20">[dsMain."KOD"]</text></band>
  <band type="PageFooter" name="FooterBand" top="80" height="20"><text name="Stopka" width="200" height="20">STOPKA</text></band>
 </page>
</report>
)";
}

inline QString pdfText(const QString &pdf)
{
    QProcess process;
    process.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    process.waitForFinished(30000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

class PrintTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { application(); }
    void SetUp() override { user(false, false); }
    MessageRecorder messages{MessageRecorder::Expecting};
};

}   // namespace prn
