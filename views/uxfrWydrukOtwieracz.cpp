// SPDX-License-Identifier: GPL-3.0-or-later
#include "uxfrWydrukOtwieracz.h"

#include "Report.h"
#include "uAppData.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uvynInterface.h"
#include "uvynParametry.h"
#include "uvynSystemLog.h"

#include <exception>

namespace {

bool bezPodgladu(const TAppMapa *parametry)
{
    // The user's setting is tested first, so WYDRUKI = 1 skips the preview even when PODGLAD is 1.
    return (AppData && AppData->Val(1, QStringLiteral("WYDRUKI")) == QLatin1String("1"))
        || AppLog::vynIntValue(parametry, QStringLiteral("PODGLAD"), 1) == 0;
}

int eksportuj(TxfrFRWydrukBazowyPrn &form, const QString &plik)
{
    TvynParametry p;
    p.InsOvr(QStringLiteral("SHOW_DIALOG"), 0);
    p.InsOvr(QStringLiteral("FILE_NAME"), plik);
    // The report is handed over as a pointer; the form that holds it stays alive in OtworzWydruk
    // until this call returns.
    p.Obiekty.Ins(QStringLiteral("REPORT"), form.frxReport1);
    return IF->Exe(QStringLiteral("FAST_REPORT_EXPORT"), &p).toInt();
}

void drukuj(TxfrFRWydrukBazowyPrn &form)
{
    vyn::report::PrintSettings ustawienia;
    ustawienia.printerName = form.frxReport1->options().printerName;
    ustawienia.copies = form.frxReport1->options().copies;
    ustawienia.showDialog = false;
    ustawienia.parent = &form;
    ustawienia.title = form.frxReport1->options().description;
    // A failed print leaves only this warning: OtworzWydruk still returns the chosen template, not
    // -1.
    if (!vyn::report::printReport(form.frxReport1->prepared(), ustawienia))
        IF->Log->Warning(QStringLiteral("Wydruk nie trafił do drukarki: ") + ustawienia.printerName);
}

} // namespace

int OtworzWydruk(const TTworcaWydruku &utworz, TAppMapa *parametry)
{
    try {
        const std::unique_ptr<TxfrFRWydrukBazowyPrn> form = utworz();
        form->AfterCreate();
        // Read before any output, so changes made while the form is shown do not alter the result.
        const int wynik = form->WybranySchemat;
        if (form->Anulowano)
            return wynik;
        form->BeforeShow();
        const QString plik = AppLog::vynValue(form->Parametry, QStringLiteral("_@EXPORT_FILE_NAME"));
        // A file name takes precedence over printing and preview: with WYDRUKI = 1 and a name
        // given, nothing is sent to the printer from here.
        if (!plik.isEmpty())
            return eksportuj(*form, plik);
        // The caller's map decides when there is one; the form's own map is used only if the
        // caller passed null.
        if (bezPodgladu(parametry ? parametry : form->Parametry))
            drukuj(*form);
        else
            form->exec();
        return wynik;
    } catch (const std::exception &e) {
        IF->Log->Error(QStringLiteral("Wydruk: ") + QString::fromLocal8Bit(e.what()));
    } catch (...) {
        IF->Log->Error(QStringLiteral("Wydruk: nieznany wyjątek"));
    }
    // Reached only after a caught exception, when unwinding has already destroyed the form.
    return -1;
}
