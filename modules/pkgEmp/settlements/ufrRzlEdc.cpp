// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrRzlEdc.h"

#include "Convert.h"
#include "EditorTypes.h"
#include "Identifiers.h"
#include "LayoutGroup.h"
#include "uAppData.h"
#include "uAppInterface.h"
#include "uvynDbControls2.h"
#include "uvynFormularz.h"
#include "uvynTable.h"

namespace w = vyn::widgets;
using vyn::views::Edytor;
using vyn::views::Pozycja;

namespace {

// Limits both typing in the notes and the length registered for their column.
constexpr int kDlugoscUwag = 500;

// The one value of the field expression over the identifier's table; an invalid date for none.
QDate pierwszaData(int indeks, const char *wyrazenie)
{
    TvynTable *t = AppIF ? AppIF->Tables.Val(indeks) : nullptr;
    QString wartosc;
    // An aggregate over an empty table yields NULL, so an empty text is treated like a failed
    // read: no date.
    if (!t || t->SelectFieldWhere(wartosc, QLatin1String(wyrazenie), QString()) <= 0 || wartosc.isEmpty())
        return {};
    // The text is tried as a date with time first and only its day is kept; a plain date is the
    // second attempt.
    QDateTime chwila;
    if (vyn::rtl::TryStrToDateTime(wartosc, chwila))
        return chwila.date();
    QDate dzien;
    return vyn::rtl::TryStrToDate(wartosc, dzien) ? dzien : QDate();
}

}   // namespace

TfrRzlEdc::TfrRzlEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner)
    : TxfrEdycja(indeks, edycja, id, wartosci, params, owner)
{
    setObjectName(QStringLiteral("frRzlEdc"));
    dtDataOd = Edytor<w::DateEdit>(QStringLiteral("dtDataOd"), w::EditKind::Date);
    dtDataDo = Edytor<w::DateEdit>(QStringLiteral("dtDataDo"), w::EditKind::Date);
    meOpis = Edytor<w::MemoEdit>(QStringLiteral("meOpis"), w::EditKind::Memo,
                                 [](w::EditProperties &p) { p.maxLength = kDlugoscUwag; });
    // The start is never typed: a new period starts where the proposal puts it.
    Pozycja(lcgMainControls, QStringLiteral("DataOd"), QStringLiteral("Data od"), dtDataOd)->setEnabled(false);
    // The layout item and the editor itself are both disabled.
    dtDataOd->setEnabled(false);
    Pozycja(lcgMainControls, QStringLiteral("DataDo"), QStringLiteral("Data do"), dtDataDo);
    Pozycja(lcgMainControls, QStringLiteral("Uwagi"), QStringLiteral("Uwagi"), meOpis);
    vyn::views::TytulFormularza(
        *this, edycja ? QStringLiteral(" · EDYCJA ROZLICZENIA · ") : QStringLiteral(" · NOWE ROZLICZENIE · "));
}

TfrRzlEdc::~TfrRzlEdc() = default;

// With the last settled day 31 March and today 10 April it gives 1 to 10 April. With today 20
// March it gives 1 April for both days, because the end never precedes the start.
std::pair<QDate, QDate> TfrRzlEdc::ProponowanyOkres(const QDate &dzisiaj)
{
    QDate od = pierwszaData(IDX("MI_RZL"), "MAX( DATA_DO )");
    // Periods include both their end days, so starting on the last settled day itself would be
    // refused by LogRzl as an overlap.
    if (od.isValid())
        od = od.addDays(1);
    else
        od = pierwszaData(IDX("MI_ECZ"), "MIN( DATA_START )");
    // Reached when there is neither a settled period nor any registered work to start from.
    if (!od.isValid())
        od = dzisiaj;
    return {od, od > dzisiaj ? od : dzisiaj};
}

void TfrRzlEdc::PrzypiszKontrolki()
{
    // The application's own date goes first, and the computer's clock is used only when that is
    // absent or invalid.
    const QDate dzisiaj = AppData && AppData->Data.isValid() ? AppData->Data.date() : QDate::currentDate();
    const auto [od, doDnia] = ProponowanyOkres(dzisiaj);
    TvynDbControlLinks2 m;
    // A null QTime with a valid date makes QDateTime use midnight, so the proposal carries the
    // bare day.
    m[QStringLiteral("DATA_OD")] = {new TvynDbControl2(dtDataOd, QString(), QDateTime(od, QTime())),
                                    QStringLiteral("Data od"), 0, false};
    m[QStringLiteral("DATA_DO")] = {new TvynDbControl2(dtDataDo, QString(), QDateTime(doDnia, QTime())),
                                    QStringLiteral("Data do"), 0, false};
    m[QStringLiteral("UWAGI")] = {new TvynDbControl2(meOpis, QString(), 0), QStringLiteral("opis..."), kDlugoscUwag,
                                  true};
    RejestrujKontrolki(&m);
}
