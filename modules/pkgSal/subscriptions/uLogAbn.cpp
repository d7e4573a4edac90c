// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogAbn.h"

#include "uSalSloty.h"
#include "Identifiers.h"
#include "PluralForms.h"
#include "uAppData.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uLogCommon.h"
#include "uvynInterface.h"
#include "uvynStoredProc.h"
#include "uvynSystemLog.h"
#include "uvynTable.h"

#include <QDate>

#include <array>

namespace {

// The object's refusals, told by ListaBledow.
constexpr int kBrakNazwy = -201;
constexpr int kBrakUslugi = -202;
constexpr int kBrakSerii = -203;
constexpr int kBrakKodu = -204;

const QString kFormat = QStringLiteral("yyyy-MM-dd");

// Only the first ten characters count, so a timestamp such as "2024-03-15 08:30:00" reads as its
// day. Empty or malformed text gives an invalid QDate, which callers must test for.
QDate dataZ(const QString &tekst)
{
    return QDate::fromString(tekst.trimmed().left(10), kFormat);
}

// The inverse of dataZ: an invalid date becomes "", and dataZ turns "" back into an invalid date,
// so "no date" survives the trip through text.
QString tekstZ(const QDate &d)
{
    return d.isValid() ? d.toString(kFormat) : QString();
}

// The highest day a period kind allows (weekly, monthly, quarterly, yearly).
constexpr std::array<int, 4> kNajwyzszyDzien{7, 31, 92, 366};

// Without an application interface or its log the message is dropped, so callers need no test of
// their own.
void log(const QString &tekst)
{
    if (IF && IF->Log)
        IF->Log->Warning(QStringLiteral("[LogAbn] ") + tekst);
}

// d plus `ile` months or years from the first date, clamped to the target month's last day.
QDate krok(const QDate &pierwsza, int rodzaj, int ile)
{
    // Counting starts from the 1st of the month, a day every month has, so the shift itself never
    // alters the day; the wanted day is put back below.
    const QDate poczatek = rodzaj == 1 ? QDate(pierwsza.year(), pierwsza.month(), 1).addMonths(ile)
                                       : QDate(pierwsza.year() + ile, pierwsza.month(), 1);
    // The day comes from the first date, not from the previous step, so a short month doesn't
    // shorten the later ones: from 2024-01-31 one month gives 2024-02-29, two give 2024-03-31.
    // Yearly, 2024-02-29 gives 2025-02-28 and, after four years, 2028-02-29.
    return QDate(poczatek.year(), poczatek.month(), std::min(pierwsza.day(), poczatek.daysInMonth()));
}

}   // namespace

LogAbn::LogAbn() : TLog(IDX("MI_ABN"))
{
    // Subscriptions issue sales documents: kept and run under the right to issue them.
    UstawPrawa(QStringLiteral("UPR_SPR_WDK"));
    UstawOperacje(sloty::abn::kWystawDokumenty, &LogAbn::WystawDokumenty, PrawoWSlocie);
}

QString LogAbn::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_ABN_ID"));
}

// A code outside the list gives an empty text; the details argument is not used.
QString LogAbn::ListaBledow(int kod, const QString &)
{
    switch (kod) {
    case kBrakNazwy: return QStringLiteral("Proszę o wpisanie nazwy abonamentu!");
    case kBrakUslugi: return QStringLiteral("Proszę wybrać usługę!");
    case kBrakSerii: return QStringLiteral("Proszę wpisać serię!");
    case kBrakKodu: return QStringLiteral("Proszę wpisać kod abonamentu!");
    default: return QString();
    }
}

// Returns 1 to let the save go on, 0 when the user answers a question with anything but yes, and
// the result of Blad for a missing field. With pomin set nothing is checked. The first failure
// ends the check, so the questions about the series come before service and name are looked at.
int LogAbn::SprawdzPoprawnosc(const QString &, TAppMapa *wartosci, QString &, bool, bool pomin)
{
    if (pomin)
        return 1;
    if (AppLog::vynValue(wartosci, QStringLiteral("KOD")).trimmed().isEmpty())
        return Blad(kBrakKodu, QString(), vynKmn::kmnInformacja);
    const QString seria = AppLog::vynValue(wartosci, QStringLiteral("SYGNATURA")).trimmed();
    if (seria.isEmpty())
        return Blad(kBrakSerii, QString(), vynKmn::kmnInformacja);
    // Without an application interface there is nobody to ask, and that counts as a refusal.
    auto pytanie = [](const QString &tekst) {
        return AppIF && AppIF->Kom(tekst, vynKmn::kmnZapytanie, 0) == vynKmn::odpTak;
    };
    const TvynRecord warunek{{QStringLiteral("SYGNATURA"), seria}};
    if (Tabela() && Tabela()->RecordCount(Tabela()->MakeWhere(&warunek, QString())) > 0) {
        // Issued documents are searched only when no subscription has the series, so at most one
        // of the two questions is asked in a save.
        if (!pytanie(QStringLiteral("Wprowadzona seria jest już użyta w abonamentach, czy kontynuować?")))
            return 0;
    } else if (TvynTable *dokumenty = AppIF ? AppIF->Tables.Val(IDX("MI_DEW")) : nullptr) {
        const TvynRecord dokument{
            {QStringLiteral("SERIA"), seria},
            {QStringLiteral("FK_DKM"), QString::number(LogCommon::DokumentSystemowy(QStringLiteral("FA")))}};
        if (dokumenty->RecordCount(dokumenty->MakeWhere(&dokument, QString())) > 0
            && !pytanie(QStringLiteral(
                "Wprowadzona seria została użyta na wystawionych wcześniej dokumentach sprzedaży, czy kontynuować?")))
            return 0;
    }
    bool liczba = false;
    const int prd = AppLog::vynValue(wartosci, QStringLiteral("FK_PRD")).trimmed().toInt(&liczba);
    // Empty text, text that isn't a number, zero and negative keys all count as no service chosen.
    if (!liczba || prd < 1)
        return Blad(kBrakUslugi, QString(), vynKmn::kmnInformacja);
    if (AppLog::vynValue(wartosci, QStringLiteral("NAZWA")).trimmed().isEmpty())
        return Blad(kBrakNazwy, QString(), vynKmn::kmnInformacja);
    return 1;
}

int LogAbn::DayOfYear(const QDate &data)
{
    return data.isValid() ? data.dayOfYear() : -1;
}

int LogAbn::DayOfQuarter(const QDate &data)
{
    if (!data.isValid() || data.month() < 1 || data.month() > 12)
        return -1;
    // Integer division finds the quarter's first month: for August (8 - 1) / 3 * 3 + 1 = 7, so 1
    // July. 15 August is then 45 days later, and the added 1 makes it day 46, counting from 1.
    const QDate poczatek(data.year(), (data.month() - 1) / 3 * 3 + 1, 1);
    return static_cast<int>(poczatek.daysTo(data)) + 1;
}

// Whether the given date itself may be the answer depends on the kind: weekly and monthly look
// strictly after it (monthly day 0 returns it unchanged), quarterly and yearly start on it. A
// caller that wants a later date must pass the next day or filter the result, and WystawDokumenty
// does both.
QString LogAbn::WyznaczDate(const QString &tekst, int rodzaj, int dzien)
{
    const QDate g = dataZ(tekst);
    if (!g.isValid() || rodzaj < 0 || rodzaj > 3)
        return QString();
    // Every scan ends within a period and a half: a day no period has gives up there.
    constexpr int kLimit = 800;
    switch (rodzaj) {
    case 0:
        if (dzien < 1 || dzien > 7)
            return QString();
        // Days run from 1 (Monday) to 7 (Sunday), and the shift is always 1 to 7 days. From a
        // Wednesday to day 5: (5 - 3 + 6) % 7 + 1 = 2, the coming Friday. For the same weekday it
        // is 6 % 7 + 1 = 7, a full week on. Adding 6 keeps the remainder from going negative.
        return tekstZ(g.addDays((dzien - g.dayOfWeek() + 6) % 7 + 1));
    case 1: {
        if (dzien == 0)
            return tekstZ(g);
        QDate d = g.addDays(1);
        // Months without the day are passed over, not clamped: day 31 from 2024-01-31 gives
        // 2024-03-31. A day such as 32 never matches, so the limit ends the loop and the result is
        // "".
        for (int i = 0; i < kLimit && d.day() != dzien; ++i)
            d = d.addDays(1);
        return d.day() == dzien ? tekstZ(d) : QString();
    }
    case 2:
        for (QDate d = g; d < g.addDays(kLimit); d = d.addDays(1)) {
            const int dq = DayOfQuarter(d);
            if (dq == dzien)
                return tekstZ(d);
            const QDate nastepny = d.addDays(1);
            // Quarters have 90 to 92 days, so the last day of a shorter one stands in for a day it
            // lacks: day 92 in the first quarter gives 31 March. The test dq < dzien keeps this
            // from firing when the day has merely passed: day 10 sought from 1 February runs over
            // 31 March and finds 10 April.
            if (DayOfQuarter(nastepny) == 1 && dq < dzien)
                return tekstZ(d);
        }
        return QString();
    default:
        // The start date counts as a match: day 60 sought from 2025-03-01 returns that same date.
        for (QDate d = g; d < g.addDays(kLimit); d = d.addDays(1))
            if (DayOfYear(d) == dzien)
                return tekstZ(d);
        return QString();
    }
}

QString LogAbn::NazwaMiesiaca(int miesiac)
{
    static const std::array<QString, 12> nazwy{
        QStringLiteral("Styczeń"),     QStringLiteral("Luty"),     QStringLiteral("Marzec"),
        QStringLiteral("Kwiecień"),    QStringLiteral("Maj"),      QStringLiteral("Czerwiec"),
        QStringLiteral("Lipiec"),      QStringLiteral("Sierpień"), QStringLiteral("Wrzesień"),
        QStringLiteral("Październik"), QStringLiteral("Listopad"), QStringLiteral("Grudzień")};
    return miesiac >= 1 && miesiac <= 12 ? nazwy[static_cast<size_t>(miesiac - 1)] : QString();
}

QString LogAbn::Rzeczownik(int n)
{
    // The forms carry their leading space because the text is joined straight onto the number: "1
    // dokument", "2 dokumenty", "5 dokumentów".
    return vyn::rtl::pluralForm(n, QStringLiteral(" dokument"), QStringLiteral(" dokumenty"),
                                QStringLiteral(" dokumentów"));
}

// Works in two steps: the stored procedure names the previous document's key, then that document's
// issue date is read from its table.
QString LogAbn::PoprzedniaData(int abn, const QString &data)
{
    TAppMapa we{{QStringLiteral("PI_ID_ABN"), QString::number(abn)}, {QStringLiteral("PI_DEW_DATA_WYSTAWIENIA"), data}};
    TAppMapa wy;
    AppLog::SPExecute(IDX("SPI_P_ABN_PREV_DEW"), &we, &wy);
    // Missing or non-numeric output converts to 0, which means no previous document and leads to
    // "".
    const int poprzedni = AppLog::vynValue(&wy, QStringLiteral("PO_ID_DEW_PREV")).trimmed().toInt();
    QString dataPoprzednia;
    if (poprzedni >= 1)
        if (TvynTable *dokumenty = AppIF ? AppIF->Tables.Val(IDX("MI_DEW")) : nullptr)
            dokumenty->SelectFieldPk(dataPoprzednia, QStringLiteral("DATA_WYSTAWIENIA"), QString::number(poprzedni));
    // Going through QDate cuts a time part off and turns anything unreadable into "".
    return tekstZ(dataZ(dataPoprzednia));
}

// For 2024-03-15, "Abonament %M %R" becomes "Abonament Marzec 2024". An empty template or an
// unreadable date gives "".
QString LogAbn::Rozwin(const QString &szablon, const QString &data, const QString &poprzednia)
{
    const QDate d = dataZ(data);
    if (szablon.isEmpty() || !d.isValid())
        return QString();
    QString wynik = szablon;
    wynik.replace(QStringLiteral("%DT"), data.trimmed().left(10));
    // With no previous document this is empty and %DP simply vanishes from the text.
    wynik.replace(QStringLiteral("%DP"), poprzednia);
    wynik.replace(QStringLiteral("%R"), QString::number(d.year()));
    wynik.replace(QStringLiteral("%M"), NazwaMiesiaca(d.month()));
    return wynik;
}

QString LogAbn::ParsujUwagi(const QString &klucz, const QString &szablon, const QString &data)
{
    const int abn = klucz.trimmed().toInt();
    // Everything is checked before PoprzedniaData, so a call that can only end in "" never reaches
    // the database.
    if (abn < 1 || szablon.isEmpty() || data.trimmed().isEmpty() || !dataZ(data).isValid())
        return QString();
    return Rozwin(szablon, data, PoprzedniaData(abn, data));
}

// For each subscriber the run finds the first due date after the base date, then steps period by
// period up to the end date and calls the issuing procedure for each date that qualifies. Returns
// 0 without a message box when the right is refused or the subscription isn't found.
int LogAbn::WystawDokumenty(TAppMapa *params, QWidget *, int id, TAppMapa *)
{
    if (Prawo(Polecenie::Dodaj, QStringLiteral("0")) <= 0)
        return 0;
    const QString klucz = QString::number(id);
    TvynRecord abonament;
    if (!Tabela() || Tabela()->SelectRecordPk(&abonament, klucz, true) <= 0) {
        log(QStringLiteral("Nie ma abonamentu %1.").arg(id));
        return 0;
    }
    bool okresLiczba = false;
    bool dzienLiczba = false;
    const int rodzaj = AppLog::vynValue(&abonament, QStringLiteral("OKRES")).trimmed().toInt(&okresLiczba);
    const int dzien = AppLog::vynValue(&abonament, QStringLiteral("OKRES_SZCZEGOLY")).trimmed().toInt(&dzienLiczba);
    const QString nazwa = AppLog::vynValue(&abonament, QStringLiteral("NAZWA"));
    const QString uwagi = AppLog::vynValue(&abonament, QStringLiteral("UWAGI"));
    int n = 0;
    // The range of rodzaj must be tested before it indexes kNajwyzszyDzien; the short-circuit
    // order guarantees that. A bad period is logged and the run still ends with the message,
    // counting 0.
    if (!okresLiczba || !dzienLiczba || rodzaj < 0 || rodzaj > 3 || dzien < 1
        || dzien > kNajwyzszyDzien[static_cast<size_t>(rodzaj)]) {
        log(QStringLiteral("Abonament %1 ma niepoprawny okres (%2, %3); nic nie wystawiono.")
                .arg(id)
                .arg(AppLog::vynValue(&abonament, QStringLiteral("OKRES")),
                     AppLog::vynValue(&abonament, QStringLiteral("OKRES_SZCZEGOLY"))));
    } else {
        TvynTable *abonenci = AppIF->Tables.Val(IDX("MI_ABN2KNT"));
        TvynView *dokumenty = AppIF->Views.Val(IDX("MI_DEWABN"));
        TvynStoredProc *wystaw = AppIF->Procs.Val(IDX("SPI_P_ABN_WYSTAW_DOKUMENT"));
        TvynRecordSet wiersze;
        const TvynRecord warunek{{QStringLiteral("FK_ABN"), klucz}};
        // If any of the three objects is absent the record set stays empty, so the loop below may
        // use their pointers without testing them.
        if (abonenci && dokumenty && wystaw)
            abonenci->SelectRecordSet(&wiersze, abonenci->MakeWhere(&warunek, QString()), QString(), true);
        const QString koniecParametrow = AppLog::vynValue(params, QStringLiteral("DATA_ZAKONCZENIA")).trimmed();
        const QString uzytkownik = AppData ? AppData->Val(mapy::kUzytkownik, QStringLiteral("ID")) : QString();
        for (const TvynRecord &wiersz : wiersze) {
            const QString a2k = AppLog::vynValue(&wiersz, QStringLiteral("ID")).trimmed();
            // An end date given in the parameters replaces the DATA_DO of every subscriber in this
            // run.
            const QDate koniec = dataZ(koniecParametrow.isEmpty() ? AppLog::vynValue(&wiersz, QStringLiteral("DATA_DO"))
                                                                  : koniecParametrow);
            // The end date is the only upper bound of the issuing loop, so a subscriber without
            // one is skipped and the others go on.
            if (!koniec.isValid()) {
                log(QStringLiteral("Abonent %1 nie ma daty zakończenia; pominięty.").arg(a2k));
                continue;
            }
            const TvynRecord jego{{QStringLiteral("FK_ABN"), klucz},
                                  {QStringLiteral("FK_KNT"), AppLog::vynValue(&wiersz, QStringLiteral("FK_KNT"))}};
            QString ostatnia;
            dokumenty->SelectFieldWhere(ostatnia, QStringLiteral("MAX(DATA_WYSTAWIENIA)"),
                                        dokumenty->MakeWhere(&jego, QString()));
            // No documents yet leaves this invalid, and the test in the loop relies on that to let
            // the first date through.
            const QDate wystawiona = dataZ(ostatnia);
            // Counting starts from the latest issued document, else from the application's date,
            // else from the system date. With monthly day 10 and a last document of 2024-03-10,
            // the first date is 2024-04-10.
            const QDate baza = wystawiona.isValid()
                ? wystawiona
                : (AppData && AppData->Data.isValid() ? AppData->Data.date() : QDate::currentDate());
            const QDate od = dataZ(AppLog::vynValue(&wiersz, QStringLiteral("DATA_OD")));
            const QDate pierwsza = dataZ(WyznaczDate(tekstZ(baza), rodzaj, dzien));
            QDate d = pierwsza;
            for (int s = 0; d.isValid() && d <= koniec;) {
                // Never a period billed twice, nor one before the subscriber's term starts.
                if ((!wystawiona.isValid() || d > wystawiona) && (!od.isValid() || d >= od)) {
                    const QString dzienTekst = tekstZ(d);
                    // One previous-document look-up serves both texts.
                    const QString poprzedniDokument =
                        uwagi.isEmpty() && nazwa.isEmpty() ? QString() : PoprzedniaData(id, dzienTekst);
                    TvynRecord we{{QStringLiteral("PI_UZT_ID"), uzytkownik},
                                  {QStringLiteral("PI_A2K_ID"), a2k},
                                  {QStringLiteral("PI_DATA"), dzienTekst},
                                  {QStringLiteral("PI_UWAGI"), Rozwin(uwagi, dzienTekst, poprzedniDokument)},
                                  {QStringLiteral("PI_PRD_NAZWA"), Rozwin(nazwa, dzienTekst, poprzedniDokument)}};
                    TvynRecord wy;
                    // A document that isn't accepted is just not counted; the loop goes on to the
                    // next date.
                    if (wystaw->Execute(&we, &wy) > 0)
                        ++n;
                }
                const QDate poprzednia = d;
                // A week is always 7 days. Quarters differ in length, so the day is sought anew
                // from the next day: for day 92, 2025-03-31 is followed by 2025-06-30. Months and
                // years are counted from pierwsza with a growing s, so that a clamped date doesn't
                // become the base of the next one.
                if (rodzaj == 0)
                    d = d.addDays(7);
                else if (rodzaj == 2)
                    d = dataZ(WyznaczDate(tekstZ(d.addDays(1)), 2, dzien));
                else
                    d = krok(pierwsza, rodzaj, ++s);
                // Each step must move forward; a date that doesn't would keep the loop from
                // ending.
                if (d.isValid() && d <= poprzednia)
                    break;
            }
        }
    }
    // Shown even when nothing was issued. The name appears as stored, with its placeholders not
    // expanded.
    if (AppIF)
        AppIF->Kom(QStringLiteral("Wystawiono ") + QString::number(n) + Rzeczownik(n)
                       + QStringLiteral(" dla abonamentu ") + nazwa,
                   vynKmn::kmnInformacja, 0);
    return n;
}
