// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The fixture of the sales prints' tests: the application with the export action, prints opened
// through their openers and exported to PDF files of a folder of the fixture's own, and the
// document links the tests make.

#include "SalTestSupport.h"

#include "FbQuery.h"
#include "PdfText.h"
#include "uvynFastReportExport.h"
#include "uvynKwotaSlownie.h"

#include <QFile>
#include <QTemporaryDir>

namespace sal_test {

class DrukiSprzedazy : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        aplikacja();
        if (!IF->Obj(QStringLiteral("TvynAction"), QStringLiteral("FAST_REPORT_EXPORT")))
            IF->ActReg(QStringLiteral("FAST_REPORT_EXPORT"), vynNew<TvynFastReportExport>());
        if (!IF->Obj(QStringLiteral("TvynAction"), QStringLiteral("KWOTA_SLOWNIE")))
            IF->ActReg(QStringLiteral("KWOTA_SLOWNIE"), vynNew<TvynKwotaSlownie>());
    }
    // Opens the print of the document exported to a PDF file; the opener's result.
    int drukuj(const char *wydruk, int id, TAppMapa &params, const char *indeks = "MI_DEWWDR")
    {
        const QString pdf = m_katalog.filePath(QStringLiteral("d%1.pdf").arg(++m_numer));
        params[QStringLiteral("_@EXPORT_FILE_NAME")] = pdf;
        TAppMapa zmienne;
        const int w = AppIF->Prints.Val(AppIF->IConst(QLatin1String(wydruk)))(
            id, AppIF->IConst(QLatin1String(indeks)), QStringLiteral("S/%1").arg(id), nullptr, &params, &zmienne);
        m_pdf = pdf;
        vyn::test::keepCopy(pdf, QStringLiteral("%1_%2.pdf").arg(QLatin1String(wydruk)).arg(m_numer));
        return w;
    }
    // The same, read back as text; the print must open.
    QString tekstWydruku(const char *wydruk, int id, TAppMapa params = {}, const char *indeks = "MI_DEWWDR")
    {
        EXPECT_GT(drukuj(wydruk, id, params, indeks), 0) << komunikaty.texts().join(u'\n').toStdString();
        m_params = params;
        return vyn::test::pdfText(m_pdf);
    }
    MessageRecorder komunikaty{MessageRecorder::Expecting};
    QTemporaryDir m_katalog;
    int m_numer = 0;
    QString m_pdf;
    TAppMapa m_params;
};

// A link of the kind from the document `z` to the document `na`.
inline void polacz(int z, int na, int rodzaj)
{
    wykonaj(QStringLiteral("INSERT INTO DOKUMENTY_POWIAZANIA (ID, FK_DEW, FK_DEW_POWIAZANY, RODZAJ_POWIAZANIA) "
                           "VALUES (NEXT VALUE FOR G_DPW_ID, %1, %2, %3)")
                .arg(z)
                .arg(na)
                .arg(rodzaj));
}

}   // namespace sal_test
