// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogRspZal.h"

#include "Convert.h"
#include "Identifiers.h"
#include "uAppData.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uClaimsPomoc.h"
#include "uvynPomocLogiki.h"
#include "uvynTable.h"

#include <QDate>

#include <optional>

namespace {

// The date of the text; nullopt for a text that is not a date, an invalid date for an empty one.
std::optional<QDate> dataTekstu(const QString &tekst)
{
    const QString t = tekst.trimmed();
    if (t.isEmpty() || t == QLatin1String("_@NULL"))
        return QDate();
    QDate data;
    // The local format is tried before ISO; only when both fail does the text count as no date.
    if (vyn::rtl::TryStrToDate(t, data) && data.isValid())
        return data;
    data = QDate::fromString(t, Qt::ISODate);
    if (data.isValid())
        return data;
    return std::nullopt;
}

}   // namespace

// Checks service receipts before they are saved and numbers new ones on insert. SprawdzPoprawnosc
// tests the number, then the sales line and product, and ends with SprawdzDaty; 1 lets the save go
// on, 0 means the user declined a question, and a refusal carries one of the codes that
// ListaBledow turns into text.
LogRspZal::LogRspZal() : TLog(IDX("MI_RSP"))
{
    UstawPrawa(claims::kPrawa);
}

QString LogRspZal::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_RSP_ID"));
}

QString LogRspZal::ListaBledow(int kod, const QString &)
{
    // The codes are those used by SprawdzPoprawnosc and SprawdzDaty; a new refusal there needs its
    // text here.
    return vyn::views::TekstBledu(
        kod,
        {{-301, "Aby dodać rewers zgłoszeniowy należy wskazać dokument sprzedaży lub produkt."},
         {-302, "Wskazany produkt jest inny niż w dokumencie sprzedaży!"},
         {-304, "Data realizacji nie może być wcześniejsza od daty zgłoszenia."},
         {-305, "Istnieje już dokument o podanym numerem!"}});
}

int LogRspZal::SprawdzPoprawnosc(const QString &pk, TAppMapa *wartosci, QString &pole, bool, bool pomin)
{
    if (pomin)
        return 1;
    bool liczba = false;
    const int numer = AppLog::vynValue(wartosci, QStringLiteral("NUMER")).trimmed().toInt(&liczba);
    // A NUMER that is no whole number skips this test; a missing one is assigned later, in Wstaw.
    // The record's own key goes along with the number, and a new record's empty key becomes 0.
    if (liczba && Tabela()
        && !Tabela()->ValueIsUnique(QStringLiteral("NUMER"), QString::number(numer), QString::number(pk.toInt()),
                                    QString()))
        return vyn::views::Odmowa(*this, QStringLiteral("NUMER"), -305, pole);
    const int linia = claims::Liczba(wartosci, "FK_RSP_DPZ");
    const int produkt = claims::Liczba(wartosci, "FK_RSP_PRD");
    if (linia == 0 && produkt == 0)
        return Blad(-301, QString(), vynKmn::kmnInformacja);
    if (linia > 0 && produkt != 0) {
        QString produktLinii;
        if (TvynView *linie = AppIF ? AppIF->Views.Val(IDX("MI_DPZ")) : nullptr)
            linie->SelectFieldPk(produktLinii, QStringLiteral("FK_PRD"), QString::number(linia));
        // If the view or the line is not found, the text stays empty and reads as 0, which differs
        // from the chosen product and so refuses the receipt.
        if (produktLinii.toInt() != produkt)
            return Blad(-302, QString(), vynKmn::kmnInformacja);
    }
    return SprawdzDaty(wartosci);
}

// A completion date before the report date is refused, one before today asked about; a date text
// that is no date is refused as an earlier one.
int LogRspZal::SprawdzDaty(const TAppMapa *wartosci)
{
    // Each result has three states: nullopt for unreadable text, an invalid date for an empty
    // field, and a valid date. The tests below take them in that order.
    const auto zgloszenie = dataTekstu(AppLog::vynValue(wartosci, QStringLiteral("DATA_WYSTAWIENIA")));
    const auto realizacja = dataTekstu(AppLog::vynValue(wartosci, QStringLiteral("DATA_REALIZACJI")));
    if (!zgloszenie || !realizacja)
        return Blad(-304, QString(), vynKmn::kmnInformacja);
    if (!realizacja->isValid())
        return 1;
    // Equal dates pass: for a report of 10 May, completion on 9 May is refused and on 10 May
    // accepted.
    if (zgloszenie->isValid() && *realizacja < *zgloszenie)
        return Blad(-304, QString(), vynKmn::kmnInformacja);
    // The date held by AppData takes precedence over the computer's clock, which serves only when
    // that date is missing or invalid.
    const QDate dzis = AppData && AppData->Data.isValid() ? AppData->Data.date() : QDate::currentDate();
    if (*realizacja < dzis
        && !claims::Pytanie(QStringLiteral("Data realizacji jest wcześniejsza od daty dzisiejszej, czy kontynuować?")))
        return 0;
    return 1;
}

int LogRspZal::Wstaw(TAppMapa *wartosci, const TWstawienie &wstawienie)
{
    // The callback names TLog::Wstaw explicitly, since a plain call would return to this method.
    // It saves the same map that the numbering has just filled.
    return claims::WstawNumerowany(*this, wartosci, [&] { return TLog::Wstaw(wartosci, wstawienie); });
}
