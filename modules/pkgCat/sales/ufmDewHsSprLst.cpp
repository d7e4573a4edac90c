// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmDewHsSprLst.h"

#include "GridSummary.h"
#include "GridTableView.h"
#include "uCatListy.h"
#include "uLogCommon.h"
#include "uvynRefreshData.h"

#include <QToolButton>

namespace w = vyn::widgets;

namespace {

// Sets up a grid of sale lines in two stages. Both constructors run zbuduj(), which lays out the
// columns, the start order and the footers, and AfterCreate() later puts the row conditions into
// rdMain before the base class continues. Footers and fixed conditions come from the two constant
// tables, so adding one means adding a table row. Each field named in the footer table is also a
// column added in zbuduj(), and the two lists have to stay in step.
const QString kSrednia = QStringLiteral("ŚR # ##0.00;ŚR -# ##0.00");

struct TStopka
{
    const char *pole;
    w::SummaryKind rodzaj;
    // A null format makes zbuduj() use kSrednia, whose two sections split at the semicolon put the
    // same prefix before positive and negative averages.
    const char *format;   // null: the average's
};
constexpr TStopka kStopki[] = {
    {"DEW_KOD", w::SummaryKind::Count, "# ##0 pozycji"},
    {"ILOSC", w::SummaryKind::Sum, "# ##0.0000"},
    {"ZYSK", w::SummaryKind::Sum, "# ##0.00"},
    {"WARTOSC_W_CENACH_ZAKUPU", w::SummaryKind::Sum, "# ##0.00"},
    {"WN_WALUTA_SYSTEMOWA", w::SummaryKind::Sum, "# ##0.00"},
    {"WB", w::SummaryKind::Sum, "# ##0.00"},
    {"CENA_ZAKUPU", w::SummaryKind::Average, nullptr},
    {"MARZA", w::SummaryKind::Average, nullptr},
    {"NARZUT", w::SummaryKind::Average, nullptr},
    {"CENA_NETTO_PLN", w::SummaryKind::Average, nullptr},
    {"CENA_WALUTA_SYSTEMOWA_RABAT", w::SummaryKind::Average, nullptr},
    {"CENA_WALUTA_SYSTEMOWA", w::SummaryKind::Average, nullptr},
    {"ZYSK_JM", w::SummaryKind::Average, nullptr},
};

// The lasting conditions: column, operator, value.
struct TWarunek
{
    const char *pole;
    vynSqlGlobal::vynWhereOperators op;
    const char *wartosc;
};
// Values are given as text even for numeric fields. ILOSC uses a strict comparison, so a quantity
// of 0 or -2 is left out while 0.5 passes.
constexpr TWarunek kWarunki[] = {
    {"DKM_GRUPA", vynSqlGlobal::woEqual, "1"},
    {"DKM_KIERUNEK", vynSqlGlobal::woEqual, "-1"},
    {"STATUS", vynSqlGlobal::woEqual, "2"},
    {"ILOSC", vynSqlGlobal::woGreater, "0"},
    {"DOKUMENT_POWIAZANY", vynSqlGlobal::woEqual, "0"},
};

}   // namespace

TfmDewHsSprLst::TfmDewHsSprLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmListaZalezna(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

// The maps are moved into the base class, so params and objects must not be read in this body.
TfmDewHsSprLst::TfmDewHsSprLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmListaZalezna(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

void TfmDewHsSprLst::zbuduj()
{
    setObjectName(QStringLiteral("fmDewHsSprLst"));
    // Only the title is given, so the sort field stays null and UstawListe() returns before its
    // own sorting and footers; both are set below instead.
    cat::UstawListe(*this, {" · HISTORIA SPRZEDAŻY ASORTYMENTU · "},
                    {{"ID", 20, false, false},
                     {"DEW_DATA_WYSTAWIENIA", 80},
                     {"DEW_DATA_EWIDENCJI", 80},
                     {"DEW_KOD", 120},
                     {"CENA_NETTO_PLN", 80, true, true, "cxerKwota", "# ##0.00"},
                     {"CENA_ZAKUPU", 80, true, true, "cxerKwota", "# ##0.00"},
                     {"ILOSC", 70, true, true, "cxerIlosc", "# ##0.0000"},
                     {"WARTOSC_W_CENACH_ZAKUPU", 80, true, true, "cxerKwota", "# ##0.00"},
                     {"ZYSK_JM", 80, true, true, "cxerKwota", "# ##0.00"},
                     {"MARZA", 70, true, true, "cxerKwota", "# ##0.00"},
                     {"NARZUT", 70, true, true, "cxerKwota", "# ##0.00"},
                     {"DEW_SERIA", 60, false},
                     {"CNN_KOD", 100, false},
                     {"KNT_KOD", 100, false},
                     {"KNT_NAZWA", 200, false},
                     {"WLT_KOD", 50, false},
                     {"CENA_WALUTA", 80, false, true, "cxerKwota", "# ##0.00"},
                     {"CENA_WALUTA_SYSTEMOWA", 80, false, true, "cxerKwota", "# ##0.00"},
                     {"RABAT", 60, false, true, "cxerKwota", "# ##0.00"},
                     {"CENA_WALUTA_RABAT", 80, false, true, "cxerKwota", "# ##0.00"},
                     {"CENA_WALUTA_SYSTEMOWA_RABAT", 80, false, true, "cxerKwota", "# ##0.00"},
                     {"SVT_KOD", 60, false},
                     {"WN_WALUTA", 80, false, true, "cxerKwota", "# ##0.00"},
                     {"WN_WALUTA_SYSTEMOWA", 80, false, true, "cxerKwota", "# ##0.00"},
                     {"WV", 80, false, true, "cxerKwota", "# ##0.00"},
                     {"WB", 80, false, true, "cxerKwota", "# ##0.00"},
                     {"ZYSK", 80, false, true, "cxerKwota", "# ##0.00"}});
    // UstawListe() can only sort ascending, hence the separate call here. The column is looked up
    // by name, so it must come after the columns have been added.
    tvMain->setSortKeys({{ZnajdzKolumne(QStringLiteral("DEW_DATA_EWIDENCJI")), Qt::DescendingOrder}});
    std::vector<w::SummaryItem> stopki;
    // Summaries are addressed by the view's name followed by the field, so ILOSC becomes
    // tvMainILOSC.
    for (const TStopka &s : kStopki)
        stopki.push_back({QStringLiteral("tvMain") + QLatin1String(s.pole), s.rodzaj,
                          s.format ? QString::fromUtf8(s.format) : kSrednia, QString()});
    tvMain->setFooterVisible(true);
    tvMain->setFooterSummaries(stopki);
    // Group footers are derived from the same items as the grid footer, so a change in kStopki
    // reaches both.
    tvMain->setGroupSummaries(w::groupSummariesOf(stopki, {w::GroupSummaryPlace::GroupFooter}));
    // UstawListe() has hidden this button, so showing it must come after that call.
    sbKlonuj->show();
}

void TfmDewHsSprLst::AfterCreate()
{
    const auto dodaj = [this](const char *pole, vynSqlGlobal::vynWhereOperators op, const char *wartosc) {
        rdMain->Conditions.insert(
            {QLatin1String(pole), TvynDbWhereConditions(op, QLatin1String(wartosc), QString(), false, false)});
    };
    for (const TWarunek &w : kWarunki)
        dodaj(w.pole, w.op, w.wartosc);
    // With the right, no condition on this field is added at all, so both kinds of document
    // appear.
    if (!LogCommon::Uprawnienie(QStringLiteral("UPR_SPR_WSZ"), QString()))
        dodaj("DKM_NIEOBROTOWY", vynSqlGlobal::woEqual, "0");
    // The base class runs last so that it finds the conditions already in rdMain.
    TxfmListaZalezna::AfterCreate();
}
