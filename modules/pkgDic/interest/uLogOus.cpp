// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogOus.h"

#include "Convert.h"
#include "Identifiers.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uDicPrawa.h"
#include "uvynTable.h"

#include <QDate>
#include <optional>

namespace {

// Validates a period's dates and proposes the next period. SprawdzPoprawnosc goes from cheap to
// costly: both dates must be readable, then in order, and only then is the database asked about
// other periods. Its refusals go through odmowa, which names the field and shows the message from
// ListaBledow. Dodaj works from the latest stored end and puts its proposal in the map that the
// edit form receives.
const QString kOd = QStringLiteral("DATA_OD");
const QString kDo = QStringLiteral("DATA_DO");

// The date of a text in the locale's short form (or ISO, as the database gives it); none for an
// empty text or the null marker.
std::optional<QDate> data(const QString &tekst)
{
    QDate d;
    if (vyn::rtl::TryStrToDate(tekst.trimmed(), d) && d.isValid())
        return d;
    // Tried only when the locale's form does not fit. Ten characters are the length of an ISO
    // date, so the time part of a timestamp is cut off before parsing.
    d = QDate::fromString(tekst.trimmed().left(10), Qt::ISODate);
    return d.isValid() ? std::optional<QDate>(d) : std::nullopt;
}

}   // namespace

LogOus::LogOus() : TLog(IDX("MI_OUS"))
{
    UstawPrawa(dic::kPrawoSlownikow);
}

QString LogOus::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_OUS_ID"));
}

QString LogOus::ListaBledow(int kod, const QString &)
{
    switch (kod) {
    case iKONIEC_PRZED_POCZATKIEM: return QStringLiteral("Data końcowa nie może być wcześniejsza od początkowej!");
    case iBLAD_KONTROLI: return QStringLiteral("Wystąpił błąd kontroli zakresu dat!");
    case iZLY_POCZATEK: return QStringLiteral("Niepoprawna data początkowa!");
    case iZLY_KONIEC: return QStringLiteral("Niepoprawna data końcowa!");
    case iZLE_DATY: return QStringLiteral("Niepoprawne daty");
    default: return QString();
    }
}

// A null column leaves the field name as it was, for a failure that cannot be blamed on either
// date.
int LogOus::odmowa(int kod, QString &pole, const char *kolumna)
{
    if (kolumna)
        pole = QLatin1String(kolumna);
    return Blad(kod, QString(), vynKmn::kmnInformacja);
}

int LogOus::SprawdzPoprawnosc(const QString &pk, TAppMapa *wartosci, QString &pole, bool, bool usuwanie)
{
    // Deleting a period needs no valid dates, so the checks are skipped.
    if (usuwanie)
        return 1;
    const std::optional<QDate> od = data(AppLog::vynValue(wartosci, kOd));
    const std::optional<QDate> do_ = data(AppLog::vynValue(wartosci, kDo));
    // Both dates must be present before the comparison and the procedure call below, which
    // dereference them.
    if (!od)
        return odmowa(iZLY_POCZATEK, pole, "DATA_OD");
    if (!do_)
        return odmowa(iZLY_KONIEC, pole, "DATA_DO");
    // Equal dates pass, so a period may last a single day.
    if (*od > *do_)
        return odmowa(iKONIEC_PRZED_POCZATKIEM, pole, "DATA_DO");
    // The dates go to the procedure as ISO texts, which the database reads whatever the locale.
    TAppMapa wejscie{{QStringLiteral("PI_TABELA"), QStringLiteral("ODSETKI_USTAWOWE")},
                     {QStringLiteral("PI_POLE_OD"), kOd},
                     {QStringLiteral("PI_POLE_DO"), kDo},
                     {QStringLiteral("PI_DATA_OD"), od->toString(Qt::ISODate)},
                     {QStringLiteral("PI_DATA_DO"), do_->toString(Qt::ISODate)},
                     {QStringLiteral("PI_ID"), QString::number(vyn::rtl::StrToIntDef(pk, 0))},
                     // The check's own failure is told once, in the words of -902.
                     {QStringLiteral("_@NO_MESSAGES"), QStringLiteral("1")}};
    TAppMapa wyniki;
    // A negative result means the check itself did not run properly, so the period is refused
    // without naming a field.
    if (AppLog::SPExecute(IDX("SPI_P_OKRES_POPRAWNY"), &wejscie, &wyniki) < 0)
        return odmowa(iBLAD_KONTROLI, pole, nullptr);
    // Codes 1 and 2 blame the start and the end; 3 blames both dates, with the start named as the
    // field.
    switch (AppLog::vynIntValue(&wyniki, QStringLiteral("PO_ZAWIERA"), 0)) {
    case 1: return odmowa(iZLY_POCZATEK, pole, "DATA_OD");
    case 2: return odmowa(iZLY_KONIEC, pole, "DATA_DO");
    case 3: return odmowa(iZLE_DATY, pole, "DATA_OD");
    default: return 1;
    }
}

int LogOus::Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *owner)
{
    // The right is checked before the table is read or the caller's map changed.
    if (const int prawo = Prawo(Polecenie::Dodaj, QString(), wartosci); prawo < 1)
        return prawo;
    QString koniec;
    // MAX over an empty table is null, and COALESCE then supplies the server's current date.
    if (TvynTable *tabela = Tabela())
        tabela->SelectFieldWhere(koniec, QStringLiteral(" COALESCE( MAX(DATA_DO) , CURRENT_DATE ) "), QString());
    TAppMapa lokalne;
    // Without a map from the caller the proposal goes into a local one, which lives until the form
    // call below returns.
    TAppMapa *w = wartosci ? wartosci : &lokalne;
    // After a latest end of 31 March the form gets 1 April to 30 April; after 30 April it gets 1
    // May to 30 May. Dates the caller put in the map are overwritten, but stay when no end could
    // be read.
    if (const std::optional<QDate> ostatni = data(koniec)) {
        (*w)[kOd] = vyn::rtl::DateToStr(ostatni->addDays(1));
        // addMonths keeps the day within the month: 31 January gives the last day of February.
        (*w)[kDo] = vyn::rtl::DateToStr(ostatni->addMonths(1));
    }
    // With no edit form registered for this identifier there is nothing to open.
    if (!AppIF || !AppIF->Edits.Exs(Identyfikator()))
        return -1;
    return AppIF->Edits.Val(Identyfikator())(Identyfikator(), false, QStringLiteral("0"), params, w, owner);
}
