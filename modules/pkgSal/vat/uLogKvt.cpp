// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogKvt.h"

#include "Identifiers.h"
#include "uAppBrakFunkcji.h"
#include "uAppCzekaj.h"
#include "uAppData.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uAppLogProcedura.h"
#include "uKvtEksport.h"
#include "uSalSloty.h"

#include <utility>

namespace {

using kvt::kDataDo;
using kvt::kDataOd;

using kvt::DialogRejestrow;

TAppMapa tytulDialogu(const char *tekst, bool wyborRejestrow)
{
    // The title is decoded as UTF-8 because the callers pass literals with Polish letters and
    // middle dots, which a Latin-1 conversion would garble.
    TAppMapa p{{QStringLiteral("_@TITLE"), QString::fromUtf8(tekst)}};
    // TfrRejestryVatDlg shows its two register check boxes for "1" here. Without the key it reads
    // 0 and keeps them hidden.
    if (wyborRejestrow)
        p[QStringLiteral("WYBOR_REJESTROW")] = QStringLiteral("1");
    return p;
}

// A choice of the dialog as a boolean: "1", "-1" and "True" (any case) are true.
bool wybrany(const TAppMapa &wartosci, const char *klucz)
{
    const QString w = AppLog::vynValue(&wartosci, QLatin1String(klucz)).trimmed();
    // Any other text counts as not chosen, and so does an empty one.
    return w == u"1" || w == u"-1" || w.compare(u"true", Qt::CaseInsensitive) == 0;
}

}   // namespace

LogKvt::LogKvt() : TLog(IDX("MI_KVT"))
{
    UstawPrawa(QStringLiteral("UPR_SPR_KSG"));
    // Printing and exporting are registered as read-only operations, while approving asks for the
    // edit right.
    UstawOperacje(sloty::kvt::kDrukujRejestry, &LogKvt::DrukujRejestry, TylkoOdczyt);
    UstawOperacje(sloty::kvt::kEksportujRejestry, &LogKvt::EksportujRejestry, TylkoOdczyt);
    UstawOperacje(sloty::kvt::kZatwierdzRejestry, &LogKvt::ZatwierdzRejestry, Polecenie::Edytuj);
}

QString LogKvt::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_KVT_ID"));
}

int LogKvt::Dodaj(TAppMapa *, TAppMapa *, QWidget *owner)
{
    // The right comes before the dialog: a result below 1 is handed back as it is and no period is
    // asked for.
    if (const int prawo = Prawo(Polecenie::Dodaj); prawo < 1)
        return prawo;
    TAppMapa okres;
    // DODAJ "1" makes the dialog hide the export type, which posting does not use.
    const int wynik = DialogRejestrow({{QStringLiteral("DODAJ"), QStringLiteral("1")}}, owner, okres);
    if (wynik < 1)
        return wynik;
    // A refusal of the procedure is shown by it; the answer stays the dialog's.
    const TAppCzekaj czekaj(QStringLiteral(" · KSIĘGOWANIE DOKUMENTÓW... · "));
    AppLog::Procedura(IDX("SPI_P_KSG_KSIEGUJ"),
                      {{QStringLiteral("PI_DATA_OD"), AppLog::vynValue(&okres, kDataOd)},
                       {QStringLiteral("PI_DATA_DO"), AppLog::vynValue(&okres, kDataDo)},
                       {QStringLiteral("PI_UZT_ID"), AppData->Val(mapy::kUzytkownik, QStringLiteral("ID"))}});
    return wynik;
}

int LogKvt::DrukujRejestry(TAppMapa *, QWidget *owner, int, TAppMapa *)
{
    return DrukujRejestryOkresu(tytulDialogu(" · WYDRUK REJESTRÓW VAT · ", true), owner);
}

int LogKvt::DrukujRejestryOkresu(TAppMapa parametry, QWidget *owner)
{
    TAppMapa wybor;
    // The choices land in a map of their own. The print below gets the period and TYP from it, not
    // the whole dialog.
    const int wynik = DialogRejestrow(std::move(parametry), owner, wybor);
    if (wynik < 1)
        return wynik;
    TAppMapa druk{{kDataOd, AppLog::vynValue(&wybor, kDataOd)}, {kDataDo, AppLog::vynValue(&wybor, kDataDo)}};
    // The sales register first, then the purchase register, each as chosen.
    const std::pair<const char *, const char *> rejestry[] = {{"REJSPR", "1"}, {"REJZAK", "0"}};
    // With REJSPR off and REJZAK on, the first pass is skipped and the second prints once with TYP
    // "0". With neither chosen nothing is printed, yet the dialog's result is still returned.
    for (const auto &[wyborRejestru, typ] : rejestry) {
        if (!wybrany(wybor, wyborRejestru))
            continue;
        // A print that is not registered ends the loop, so the user gets one message even when
        // both registers were chosen.
        const TPrintOpener wydruk = AppIF->Prints.Val(IDX("PI_DVTREJ"));
        if (!wydruk) {
            FunkcjaNiedostepna(QStringLiteral("[LogKvt] wydruk rejestru VAT"));
            break;
        }
        // The same map serves both passes: the period stays and TYP is overwritten before each
        // print.
        druk[QStringLiteral("TYP")] = QLatin1String(typ);
        wydruk(0, IDX("MI_DEWREJ"), QString(), owner, &druk, nullptr);
    }
    return wynik;
}

int LogKvt::EksportujRejestry(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik)
{
    // The kvt:: prefix is needed: inside the class the bare name finds this method first.
    return kvt::EksportujRejestry(params, owner, id, wynik);
}

int LogKvt::ZatwierdzRejestry(TAppMapa *, QWidget *owner, int, TAppMapa *)
{
    // No approval of registers is defined beyond the period asked for.
    TAppMapa okres;
    return DialogRejestrow(tytulDialogu(" · ZATWIERDŹ DOKUMENTY · ", false), owner, okres);
}
