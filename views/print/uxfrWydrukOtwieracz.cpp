// SPDX-License-Identifier: GPL-3.0-or-later
#include "uxfrWydrukOtwieracz.h"

#include "DialogExec.h"
#include "Report.h"
#include "uAppData.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uvynInterface.h"
#include "uvynParametry.h"
#include "uvynSystemLog.h"

#include <exception>

namespace {

// Builds a print form and takes its report to one of three ends: an export file, the printer or a
// modal preview. Drukuj finds a registered opener by its identifier; the openers made by
// OtwieraczWydruku lead to OtworzWydruk, which runs the form through its steps in a fixed order.
// Outcomes travel back as marks in the parameter map, and exceptions end in the log and the result
// -1.
bool bezPodgladu(const TAppMapa *parametry)
{
    // The user's setting is wrapped in a map so that both settings are parsed by the same helper.
    const TAppMapa uzytkownik{
        {QStringLiteral("WYDRUKI"), AppData ? AppData->Val(mapy::kUzytkownik, QStringLiteral("WYDRUKI")) : QString()}};
    // Either setting is enough to skip the preview; when both are absent, the defaults 0 and 1
    // lead to the preview.
    return AppLog::vynIntValue(&uzytkownik, QStringLiteral("WYDRUKI"), 0) == 1
        || AppLog::vynIntValue(parametry, QStringLiteral("PODGLAD"), 1) == 0;
}

// Runs the export action without its dialog. The report is passed as a pointer to the form's own
// object, so the form must live until the call returns.
int eksportuj(TxfrFRWydrukBazowyPrn &form, const QString &plik)
{
    TvynParametry p;
    p.InsOvr(QStringLiteral("SHOW_DIALOG"), 0);
    p.InsOvr(QStringLiteral("FILE_NAME"), plik);
    p.Obiekty.Ins(QStringLiteral("REPORT"), form.frxReport1);
    return IF->Exe(QStringLiteral("FAST_REPORT_EXPORT"), &p).toInt();
}

// Told once for all the prints one command makes (a document's original and its copies share
// their parameters): the mark stays in them.
void powiedzBezDrukarki(TAppMapa *parametry, const QString &drukarka)
{
    // With a shared map the first failure leaves the mark and later copies stay silent; without a
    // map each failed print is reported.
    const QString znak = QStringLiteral("_@BEZ_DRUKARKI");
    if (!AppIF || (parametry && parametry->contains(znak)))
        return;
    if (parametry)
        (*parametry)[znak] = QStringLiteral("1");
    AppIF->Kom(drukarka.isEmpty()
                   ? QStringLiteral("Wydruk nie trafił do drukarki: nie wybrano drukarki, a system nie ma drukarki "
                                    "domyślnej.")
                   : QStringLiteral("Wydruk nie trafił do drukarki „%1”. Sprawdź, czy drukarka jest zainstalowana i "
                                    "dostępna.")
                         .arg(drukarka),
               vynKmn::kmnBlad);
}

// Prints the prepared report with the printer, copies and title from its own options. A failure is
// only logged here; the caller decides whether to tell the user.
bool drukujWydrukOtwieracz(TxfrFRWydrukBazowyPrn &form)
{
    vyn::report::PrintSettings ustawienia;
    ustawienia.printerName = form.frxReport1->options().printerName;
    ustawienia.copies = form.frxReport1->options().copies;
    ustawienia.showDialog = false;
    ustawienia.parent = &form;
    ustawienia.title = form.frxReport1->options().description;
    if (vyn::report::printReport(form.frxReport1->prepared(), ustawienia))
        return true;
    IF->Log->Warning(QStringLiteral("Wydruk nie trafił do drukarki: ") + ustawienia.printerName);
    return false;
}

}   // namespace

int OtworzWydruk(const TTworcaWydruku &utworz, TAppMapa *parametry)
{
    try {
        // The form is owned here and destroyed on each way out, including the early returns and
        // exceptions.
        const std::unique_ptr<TxfrFRWydrukBazowyPrn> form = utworz();
        form->AfterCreate();
        // Read right after the choice, so a template changed later in the preview does not alter
        // the result.
        const int wynik = form->WybranySchemat;
        if (TAppMapa *p = parametry ? parametry : form->Parametry) {
            if (form->Anulowano)
                (*p)[QLatin1String(kWyborSzablonuAnulowany)] = QStringLiteral("1");
            else
                p->erase(QLatin1String(kWyborSzablonuAnulowany));
        }
        if (form->Anulowano)
            return wynik;
        form->BeforeShow();
        const QString plik = AppLog::vynValue(form->Parametry, QStringLiteral("_@EXPORT_FILE_NAME"));
        // A file name takes precedence over the print settings, and this path leaves the
        // kWydrukowano mark untouched.
        if (!plik.isEmpty())
            return eksportuj(*form, plik);
        TAppMapa *p = parametry ? parametry : form->Parametry;
        if (bezPodgladu(p)) {
            // On this path the flag is set here; after a preview its value is whatever the form
            // holds when the dialog closes.
            form->Wydrukowano = drukujWydrukOtwieracz(*form);
            if (!form->Wydrukowano)
                powiedzBezDrukarki(p, form->frxReport1->options().printerName);
        } else
            vyn::rtl::execDialog(*form);
        if (p && form->Wydrukowano)
            (*p)[QLatin1String(kWydrukowano)] = QStringLiteral("1");
        else if (p)
            p->erase(QLatin1String(kWydrukowano));
        return wynik;
    } catch (const std::exception &e) {
        IF->Log->Error(QStringLiteral("Wydruk: ") + QString::fromLocal8Bit(e.what()));
    } catch (...) {
        IF->Log->Error(QStringLiteral("Wydruk: nieznany wyjątek"));
    }
    return -1;
}

int Drukuj(const QString &wydruk, int idRekordu, const QString &dane, const QString &tytul, QWidget *owner,
           TAppMapa *parametry)
{
    // Without the interface or its identifier lookup the answer is -1 with no log line.
    if (!AppIF || !AppIF->IConst)
        return -1;
    const TPrintOpener otwieracz = AppIF->Prints.Val(AppIF->IConst(wydruk));
    if (!otwieracz) {
        IF->Log->Error(QStringLiteral("Wydruk: brak otwieracza wydruku ") + wydruk);
        return -1;
    }
    try {
        return otwieracz(idRekordu, AppIF->IConst(dane), tytul, owner, parametry, nullptr);
    } catch (...) {
        IF->Log->Error(QStringLiteral("Wydruk: wyjątek otwieracza ") + wydruk);
    }
    return -1;
}
