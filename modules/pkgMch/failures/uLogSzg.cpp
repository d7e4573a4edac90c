// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogSzg.h"

#include "Convert.h"
#include "FilterSql.h"
#include "Identifiers.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uCtcSloty.h"
#include "uLogCommon.h"
#include "uMchPomoc.h"
#include "uvynInterface.h"
#include "uvynSystemLog.h"
#include "uvynView.h"

using AppLog::vynIntValue;
using AppLog::vynValue;

namespace {

// Guards adding, editing, cloning and deleting of failure reports with a right check and hands the
// storing to the base logic. Adding first completes the values map with the object and the
// employee; once the base returns a positive result, that number serves as the report's key for
// reading the row back and mailing it. Checks answer 1 to accept and a negative code to refuse,
// and ListaBledow turns four of those codes into messages.
const QString kObiektSzg = QStringLiteral("FK_SZG_MSZ");
const QString kPracownik = QStringLiteral("FK_SZG_PRC");
const QString kAwariaSzg = QStringLiteral("FK_SZG_DZL");
const QString kPriorytetSzg = QStringLiteral("PRIORYTET");

// These codes stay below zero because callers read a positive result as success: Dodaj sends the
// mail only when the base returns more than 0.
constexpr int iBRAK_OBIEKTU = -301;
constexpr int iBRAK_PRACOWNIKA = -302;
constexpr int iZLY_PRIORYTET_SZG = -303;
constexpr int iBRAK_UPRAWNIEN_SZG = -304;
// "Nie" to the question about a report without a failure: no message of its own.
constexpr int iBEZ_AWARII = -400;

// The e-mail logic's operation that stores a message and sends it at once.
constexpr int kUtworzIWyslijMail = sloty::eml::kUtworzIWyslijMail;

// Whether a module registers the employee list: without it a failure is reported without an employee.
bool listaPracownikow()
{
    // Tests AppIF first, so without the application interface the answer is false and no employee
    // is demanded.
    return AppIF && AppIF->ListWindows.Exs(IDX("MI_PRC"));
}

void logujSzg(const QString &tekst)
{
    if (IF && IF->Log)
        IF->Log->Warning(QStringLiteral("[LogSzg] ") + tekst);
}

// An address the mail may carry: with "@", and without a line break that would reach the headers.
bool adresPoprawny(const QString &adres)
{
    return adres.contains(u'@') && !adres.contains(u'\n') && !adres.contains(u'\r');
}

// Takes a row read through the view, because the object and employee names are needed beside the
// report's own columns.
QString trescPowiadomienia(const TAppMapa &raport)
{
    const auto v = [&](const char *kolumna) { return vynValue(&raport, QLatin1String(kolumna)); };
    return QStringLiteral("Obiekt: ") + v("MSZ_KOD") + u'/' + v("MSZ_NAZWA") + QStringLiteral("\nZgłosił: (")
        + v("PRC_KOD") + QStringLiteral(") ") + v("PRC_IMIE_NAZWISKO") + QStringLiteral("\nAwaria: ") + v("DZL_KOD")
        + QStringLiteral("\nOpis: ") + v("OPIS");
}

}   // namespace

LogSzg::LogSzg() : TLog(IDX("MI_SZG"))
{
    // The rights named here are the ones the methods below test through prawo: DDJ for adding and
    // cloning, EDC for editing, USN for deleting.
    UstawPrawa({QStringLiteral("UPR_MSZ_ZAW_DDJ"), QStringLiteral("UPR_MSZ_ZAW_EDC"), QStringLiteral("UPR_MSZ_ZAW_USN"),
                iBRAK_UPRAWNIEN_SZG});
}

QString LogSzg::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_SZG_ID"));
}

QString LogSzg::ListaBledow(int kod, const QString &)
{
    return mch::TekstBledu(kod,
                           {{iBRAK_OBIEKTU, "Proszę wskazać urządzenie!"},
                            {iBRAK_PRACOWNIKA, "Proszę wskazać pracownika!"},
                            {iZLY_PRIORYTET_SZG, "Niepoprawna wartość pola priorytet."},
                            {iBRAK_UPRAWNIEN_SZG, "Nie masz odpowiednich uprawnień do wykonania tej operacji."}});
}

// Checks object, employee, failure and priority in that order and stops at the first refusal, so
// the question about a missing failure is put only once object and employee have passed. With
// pomin set, nothing is checked and the values stay as they are.
int LogSzg::SprawdzPoprawnosc(const QString &, TAppMapa *wartosci, QString &pole, bool, bool pomin)
{
    if (pomin)
        return 1;
    if (vynValue(wartosci, kObiektSzg) == QLatin1String("0"))
        return Blad(iBRAK_OBIEKTU, QString(), vynKmn::kmnInformacja);
    // An employee of "0" is refused only where there is a list to choose from. Otherwise the
    // caller's map is changed to hold null, so that "0" does not go on as an employee key.
    if (vynValue(wartosci, kPracownik) == QLatin1String("0")) {
        if (listaPracownikow())
            return Blad(iBRAK_PRACOWNIKA, QString(), vynKmn::kmnInformacja);
        (*wartosci)[kPracownik] = AppLog::kNull;
    }
    // Without AppIF the question cannot be put, and the report is refused just as if the user had
    // not answered yes.
    if (vynValue(wartosci, kAwariaSzg) == AppLog::kNull
        && (!AppIF
            || AppIF->Kom(QStringLiteral("Nie wybrano awarii. Czy mimo to zapisać zgłoszenie?"), vynKmn::kmnZapytanie,
                          0)
                != vynKmn::odpTak))
        return iBEZ_AWARII;
    // The default of -1 lets one comparison catch both text and negative numbers: "abc" gives -1
    // and "-2" gives -2, so both are refused, while "0" and "7" pass. Null is exempt because a
    // report may go without a priority.
    const QString priorytet = vynValue(wartosci, kPriorytetSzg);
    if (vyn::rtl::StrToIntDef(priorytet, -1) < 0 && priorytet != AppLog::kNull)
        return mch::Odmowa(*this, kPriorytetSzg, iZLY_PRIORYTET_SZG, pole);
    return 1;
}

// Returns the base's result, or 0 when a chooser yields no record.
int LogSzg::Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *owner)
{
    if (!prawo("UPR_MSZ_ZAW_DDJ"))
        return Blad(iBRAK_UPRAWNIEN_SZG, QString(), vynKmn::kmnInformacja);
    TAppMapa lokalne;
    // The chosen keys must reach the base even when the caller passes no map, so a local one
    // stands in for it.
    TAppMapa *w = wartosci ? wartosci : &lokalne;

    // A missing object reads as 0 and opens the chooser; a preset key such as 12 skips it.
    int obiekt = vynIntValue(w, kObiektSzg, 0);
    if (obiekt < 1) {
        TAppMapa wybor{{QStringLiteral("_@NO_DETAILS"), AppLog::kJeden},
                       {QStringLiteral("_@TITLE"), QStringLiteral(" WYBIERZ OBIEKT ")}};
        obiekt = mch::Wybierz(IDX("MI_MSZ"), wybor, owner);
        if (obiekt <= 0)
            return 0;
    }
    (*w)[kObiektSzg] = QString::number(obiekt);

    // Asked after the object, and only where the employee list is registered; without the list the
    // add goes on with no employee key from here.
    if (vynIntValue(w, kPracownik, 0) < 1 && listaPracownikow()) {
        TAppMapa wybor{{QStringLiteral("_@NO_DETAILS"), AppLog::kJeden},
                       {QStringLiteral("_@NO_SYS_RECORDS"), AppLog::kJeden},
                       {QStringLiteral("TYLKO_AKTYWNI"), AppLog::kJeden},
                       {QStringLiteral("PRACOWNICY_UR"), AppLog::kJeden}};
        const int pracownik = mch::Wybierz(IDX("MI_PRC"), wybor, owner);
        (*w)[kPracownik] = QString::number(pracownik);
        if (pracownik <= 0)
            return 0;
    }

    // The mail waits for the base's positive result, since powiadom reads the stored row by that
    // key.
    const int wynik = TLog::Dodaj(params, w, owner);
    if (wynik > 0)
        powiadom(wynik, owner);
    return wynik;
}

int LogSzg::Edytuj(int id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner)
{
    if (!prawo("UPR_MSZ_ZAW_EDC"))
        return Blad(iBRAK_UPRAWNIEN_SZG, QString(), vynKmn::kmnInformacja);
    return TLog::Edytuj(id, params, wartosci, owner);
}

// Status and date overwrite whatever the caller put in the values, so a copy does not inherit the
// state of its source. The request to clear the stop time travels in the parameters instead, which
// is why both maps need a local substitute when null.
int LogSzg::Klonuj(int id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner)
{
    if (!prawo("UPR_MSZ_ZAW_DDJ"))
        return Blad(iBRAK_UPRAWNIEN_SZG, QString(), vynKmn::kmnInformacja);
    TAppMapa lokalneWartosci, lokalneParams;
    TAppMapa *w = wartosci ? wartosci : &lokalneWartosci;
    TAppMapa *p = params ? params : &lokalneParams;
    (*w)[QStringLiteral("STATUS")] = QStringLiteral("0");
    (*w)[QStringLiteral("DATA")] = vyn::rtl::DateTimeToStr(LogCommon::CurrentDateTime());
    (*p)[QStringLiteral("DATA_ZATRZYMANIA_NULL")] = AppLog::kJeden;
    return TLog::Klonuj(id, p, w, owner);
}

// Gives -1 when the logic has no table; the parameters are not used.
int LogSzg::Usun(const QString &pk, TAppMapa *)
{
    if (!prawo("UPR_MSZ_ZAW_USN"))
        return Blad(iBRAK_UPRAWNIEN_SZG, QString(), vynKmn::kmnInformacja);
    return Tabela() ? AppLog::Usun(Tabela(), pk) : -1;
}

QString LogSzg::GetEmailePowiadomienia(int obiekt)
{
    const TAppMapa warunki{{QStringLiteral("FK_MPR_MSZ"), QString::number(obiekt)},
                           {QStringLiteral("POWIADOMIENIE_MAIL_AWARIA"), AppLog::kJeden}};
    QStringList adresy;
    for (const QString &adres :
         mch::Wartosci(AppIF ? AppIF->Views.Val(IDX("MI_MPR")) : nullptr, QStringLiteral("PRC_EMAIL"), warunki))
        if (adresPoprawny(adres))
            adresy << adres;
    return adresy.isEmpty() ? QString() : vyn::widgets::commaText(adresy);
}

bool LogSzg::prawo(const char *kod)
{
    return LogCommon::Uprawnienie(QString::fromLatin1(kod), QString());
}

// Reads the row anew instead of using the values of the add. Its outcome is not returned, so a
// mail that cannot be sent leaves the add's result as it was.
void LogSzg::powiadom(int id, QWidget *owner)
{
    TvynView *widok = AppIF ? AppIF->Views.Val(Identyfikator()) : nullptr;
    TAppMapa raport;
    if (!widok || widok->SelectRecordPk(&raport, QString::number(id), true) <= 0)
        return;
    const QString odbiorcy = GetEmailePowiadomienia(vynIntValue(&raport, kObiektSzg, 0));
    if (odbiorcy.isEmpty())
        return;
    // AppIF needs no test here: the view above is non-null only when AppIF is set.
    TLog *poczta = AppIF->Logs.Val(IDX("MI_EML"));
    // The operation is asked for before it is called; without it the log gets a warning with the
    // report's number and the report stays stored.
    if (!poczta || !poczta->MaOperacje(kUtworzIWyslijMail)) {
        logujSzg(QStringLiteral("Brak obsługi poczty (MI_EML): powiadomienie o zgłoszeniu %1 nie zostało wysłane.")
                     .arg(vynValue(&raport, QStringLiteral("NUMER"))));
        return;
    }
    TAppMapa wiadomosc{
        {QStringLiteral("TEMAT"), QStringLiteral("Awaria ") + vynValue(&raport, QStringLiteral("NUMER"))},
        {QStringLiteral("TRESC"), trescPowiadomienia(raport)},
        {QStringLiteral("ODBIORCY"), odbiorcy}};
    poczta->Operacja(kUtworzIWyslijMail, &wiadomosc, owner, 0, nullptr);
}
