// SPDX-License-Identifier: GPL-3.0-or-later
#include "uvynFastReportExport.h"

#include "Convert.h"
#include "Report.h"
#include "ReportExport.h"
#include "uAppInterface.h"
#include "uLog.h"
#include "uvynInterface.h"
#include "uvynParametry.h"
#include "uvynSystemLog.h"

#include <QDir>
#include <QTemporaryDir>

using namespace vyn::report;

namespace {

// Turns a report object into a file, or into a PDF handed to the e-mail logic. Action reads the
// report and the options from the parameter set, resolves the format to a code, refuses codes
// without a writer, prepares the report if it has no pages yet, and then either exports it or
// calls wyslij. Failures end in zglos, which logs them and shows them on request.
constexpr int kMaxCode = ExportMail;

// Any value as a switch: 0, "0", "false" and false are off, everything else on.
bool przelacznik(const QVariant &wartosc)
{
    // A real bool is answered by its type; everything else is judged by its text. So "0.0" is off,
    // while "no" and an empty text are on, since neither parses as a number.
    if (wartosc.typeId() == QMetaType::Bool)
        return wartosc.toBool();
    const QString tekst = vyn::rtl::VarToStr(wartosc).trimmed();
    if (tekst.compare(QStringLiteral("false"), Qt::CaseInsensitive) == 0)
        return false;
    bool liczba = false;
    const double n = tekst.toDouble(&liczba);
    return !liczba || n != 0;
}

// The log entry does not depend on pokaz, which governs only the message to the user. Both
// interfaces are tested, so a missing one just drops its part.
void zglos(const QString &tekst, bool pokaz)
{
    if (IF && IF->Log)
        IF->Log->Error(QStringLiteral("FAST_REPORT_EXPORT: ") + tekst);
    if (pokaz && AppIF)
        AppIF->Kom(tekst, vynKmn::kmnBlad);
}

// The PDF as an attachment of a new message; the file goes when the e-mail form closed.
bool wyslij(const PreparedReport &raport)
{
    TLog *poczta = AppIF && AppIF->IConst ? AppIF->Logs.Val(AppIF->IConst(QStringLiteral("MI_EML"))) : nullptr;
    if (!poczta)
        return false;
    // The folder is deleted with its contents when this local goes out of scope, on the error
    // returns too. Dodaj must therefore be done with the file before it returns.
    QTemporaryDir katalog(QDir::temp().filePath(QStringLiteral("tarvo-XXXXXX")));
    if (!katalog.isValid()) {
        zglos(QStringLiteral("Nie można utworzyć folderu tymczasowego."), true);
        return false;
    }
    const QString plik = katalog.filePath(QStringLiteral("wydruk.pdf"));
    ExportRequest zadanie;
    zadanie.fileName = plik;
    zadanie.showDialog = false;
    QString blad;
    if (!exportReport(raport, ExportPdf, zadanie, &blad)) {
        zglos(blad, true);
        return false;
    }
    TAppMapa parametry{{QStringLiteral("_ZALACZNIK"), plik}};
    TAppMapa wartosci;
    poczta->Dodaj(&parametry, &wartosci, nullptr);
    return true;
}

}   // namespace

TvynFastReportExport::TvynFastReportExport() : TvynAction(QStringLiteral("FAST_REPORT_EXPORT"))
{
    // Codes start at 1 because Action uses 0 for "not found". Names of codes without a writer are
    // entered too and are refused later, in Action. A code added after ExportMail needs kMaxCode
    // raised.
    for (int kod = 1; kod <= kMaxCode; ++kod)
        FormatCodes.Ins(exportName(kod), kod);
}

TvynFastReportExport::~TvynFastReportExport() = default;

QVariant TvynFastReportExport::Action(TvynParametry *p)
{
    if (!p)
        return false;
    // The cast gives null for an absent object and for one of another class, so both end in false.
    auto *raport = qobject_cast<Report *>(p->Obiekty.Val(QStringLiteral("REPORT"), nullptr));
    if (!raport)
        return false;
    const QString format = p->Exs(QStringLiteral("FORMAT")) ? vyn::rtl::VarToStr(p->Val()) : QStringLiteral("PDF");
    // A number is tried first, then a name: "3" gives 3 directly, while "PDF" gives 0 here and is
    // looked up in FormatCodes.
    int kod = vyn::rtl::StrToIntDef(format, 0);
    if (kod == 0)
        kod = FormatCodes.Val(format, 0);
    const bool dialog = p->Exs(QStringLiteral("SHOW_DIALOG")) ? przelacznik(p->Val()) : true;
    const QString plik = p->Exs(QStringLiteral("FILE_NAME")) ? vyn::rtl::VarToStr(p->Val()) : QString();

    // Tested before the report is prepared, so a refused format costs no preparation. Mail is
    // exempt because wyslij exports through the PDF writer.
    if (kod != ExportMail && !exporter(kod))
        return false;
    // The report is to be prepared already; one that never was is prepared here.
    const PreparedReport &gotowy = raport->prepared().pageCount() > 0 ? raport->prepared() : raport->prepare();
    // The mail branch ignores SHOW_DIALOG, FILE_NAME and TITLE.
    if (kod == ExportMail)
        return wyslij(gotowy);

    ExportRequest zadanie;
    zadanie.fileName = plik;
    zadanie.showDialog = dialog;
    // The document's title names the proposed file and goes into its properties.
    zadanie.title = p->Exs(QStringLiteral("TITLE")) ? vyn::rtl::VarToStr(p->Val()) : raport->options().description;
    QString blad;
    const bool zapisany = exportReport(gotowy, kod, zadanie, &blad);
    // A false result without an error text is passed on silently, with no log entry and no
    // message.
    if (!zapisany && !blad.isEmpty())
        zglos(blad, dialog);
    return zapisany;
}
