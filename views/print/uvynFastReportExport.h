// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TvynFastReportExport: the registry action "FAST_REPORT_EXPORT". It writes a prepared report
// (vyn::report::Report) into a file of another format through the report exports, or hands it
// as a PDF attachment to the e-mail logic. One instance per process, registered at start:
//     IF->ActReg(QStringLiteral("FAST_REPORT_EXPORT"), vynNew<TvynFastReportExport>());
// Callers:
//     TvynParametry p;
//     p.Obiekty.Ins(QStringLiteral("REPORT"), &report);       // the report object
//     p.InsOvr(QStringLiteral("FORMAT"), 3);                    // a code or an exact name; "PDF" when absent
//     p.InsOvr(QStringLiteral("SHOW_DIALOG"), 0);               // 1 when absent: the options-and-file dialog
//     p.InsOvr(QStringLiteral("FILE_NAME"), path);
//     IF->Exe(QStringLiteral("FAST_REPORT_EXPORT"), &p);        // true only when the file was written
// Codes 2 ("TXT") and 14 ("TIFF") have no writer: false. 15 ("MAIL"): the report as PDF in a
// private temporary folder, given as "_ZALACZNIK" to Dodaj of the logic object of MI_EML; false
// when there is none. A failed export is logged and, after a dialog, shown; nothing is left of it.

#include "pkgXViews_export.h"
#include "uvynAction.h"
#include "uvynMap.h"

class PKGXVIEWS_EXPORT TvynFastReportExport : public TvynAction
{
public:
    TvynFastReportExport();
    ~TvynFastReportExport() override;

    QVariant Action(TvynParametry *p) override;

    // Format name -> code, filled at construction in code order.
    TvynMap<int> FormatCodes;
};
