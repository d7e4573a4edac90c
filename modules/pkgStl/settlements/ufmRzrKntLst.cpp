// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmRzrKntLst.h"

#include "GridSummary.h"
#include "GridTableView.h"
#include "Identifiers.h"
#include "uAppInterface.h"
#include "uLog.h"
#include "uLogCommon.h"
#include "uStlListy.h"
#include "uStlPrawa.h"
#include "uStlSloty.h"
#include "uvynPrzyciski.h"
#include "uvynRefreshData.h"
#include "uvynZakladki.h"
#include "uxfmListaZalezna.h"

#include <QBoxLayout>
#include <QTabWidget>
#include <QToolButton>

namespace w = vyn::widgets;

namespace {

// The amounts in the contractor's currency, summed per group only within one currency.
const char *const kKwotyWaluty[] = {"NALEZNOSC", "ZOBOWIAZANIE"};

}   // namespace

// Builds a grid with a filter button, a detail tab and a settling button, then narrows it by the
// keys its opener passed. zbuduj() creates the controls in the constructor, so AfterCreate(),
// DodajWarunki() and RamkiZalezne() use them without null checks. The key conditions from Params
// are set in AfterCreate(), while the unsettled filter is read from its button each time the
// conditions are added. Settling and toggling the filter both end in Refresh() on the current row,
// and a change of sorting rebuilds the group footers when the currency becomes or stops being the
// first grouping level.
TfmRzrKntLst::TfmRzrKntLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmLista(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmRzrKntLst::TfmRzrKntLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmLista(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

TfmRzrKntLst::~TfmRzrKntLst() = default;

void TfmRzrKntLst::zbuduj()
{
    stl::UstawListeRozrachunkow(*this, "fmRzrKntLst",
                                {{"ID", 20, false, false},
                                 {"DEW_KOD", 120},
                                 {"DATA_WYSTAWIENIA", 80},
                                 {"KNT_KOD", 120},
                                 // The status in words tells a row paid in part from an unpaid one.
                                 {"STATUS_TEXT", 100},
                                 {"STATUS", 100, false, true, stl::kStatus},
                                 {"WARTOSC", 90, true, true, "cxerKwota"},
                                 {"WLT_KOD", 40},
                                 {"NALEZNOSC", 90, true, true, "cxerKwota"},
                                 {"ZOBOWIAZANIE", 90, true, true, "cxerKwota"},
                                 {"NALEZNOSC_PLN", 90, true, true, "cxerKwota"},
                                 {"ZOBOWIAZANIE_PLN", 90, true, true, "cxerKwota"},
                                 {"KIERUNEK", 90, true, true, stl::kKierunek},
                                 {"TERMIN_ZAPLATY", 80},
                                 {"ZWLOKA", 50},
                                 {"STATUS_KOLOR", 30, true, true, stl::kStatusKolor},
                                 {"JEST_KOREKTA", 30, true, true, stl::kKorekta},
                                 {"RBN_NUMER_DOMYSLNY", 150},
                                 {"SALDO_PLN", 90, false, true, "cxerKwota"},
                                 {"SPOSOB_ZAPLATY", 100, false},
                                 {"WALUTA_KURS", 70, false, true, "cxerKursWaluty"},
                                 {"WALUTA_WARTOSC", 90, false, true, "cxerKwota"},
                                 {"WALUTA_DATA_KURSU", 80, false},
                                 {"GRUPA", 90, false},
                                 {"OSTATNIA_WPLATA", 80, false},
                                 {"UWAGI", 200, false},
                                 {"PRZ_NUMER", 120, false},
                                 {"RBN_KOD_DOMYSLNY", 100, false}},
                                {"WALUTA_WARTOSC", "NALEZNOSC_PLN", "ZOBOWIAZANIE_PLN", "SALDO_PLN"},
                                "DATA_WYSTAWIENIA");
    // Gives the group footers their first content. It has to follow the list setup above, because
    // it copies the footer summaries and reads the columns of tvMain.
    tvMainDataControllerGroupingChanged();

    auto *przyciski = qobject_cast<QBoxLayout *>(paButtons->layout());
    sbRozlicz = vyn::views::przycisk(paButtons, przyciski, {"sbRozlicz", "Rozlicz", "Rozlicz rozrachunek", false});
    connect(sbRozlicz, &QToolButton::clicked, this, [this] { sbRozliczClick(); });

    paFilters->show();
    btTylkoNierozliczone = new QToolButton(paFilters);
    btTylkoNierozliczone->setObjectName(QStringLiteral("btTylkoNierozliczone"));
    btTylkoNierozliczone->setText(QStringLiteral("Tylko nierozliczone"));
    btTylkoNierozliczone->setToolTip(QStringLiteral("Pokazuj tylko nierozliczone rozrachunki"));
    btTylkoNierozliczone->setCheckable(true);
    // The filter is on from the first load. setChecked() does not emit clicked, so the handler
    // connected below runs for the user's clicks and not for this line.
    btTylkoNierozliczone->setChecked(true);
    if (auto *filtry = qobject_cast<QBoxLayout *>(paFilters->layout()))
        filtry->addWidget(btTylkoNierozliczone);
    connect(btTylkoNierozliczone, &QToolButton::clicked, this, [this] { btTylkoNierozliczoneClick(); });

    // The page is made empty here; RamkiZalezne() later uses it as the parent of the settlements
    // list and finds the tab by this pointer.
    tsRozliczenia = new QWidget(pcDetails);
    tsRozliczenia->setObjectName(QStringLiteral("tsRozliczenia"));
    (new QVBoxLayout(tsRozliczenia))->setContentsMargins(0, 0, 0, 0);
    pcDetails->insertTab(pcDetails->count(), tsRozliczenia, QStringLiteral("Rozliczenia"));

    // Grouping is followed through the sorting signal. The handler returns early when nothing
    // relevant changed, so an ordinary re-sort costs little.
    connect(tvMain, &w::GridTableView::sortingChanged, this, [this] { tvMainDataControllerGroupingChanged(); });
}

void TfmRzrKntLst::AfterCreate()
{
    stl::TytulListy(*this, " · LISTA ROZRACHUNKÓW Z KONTRAHENTAMI · ");
    // Opened for one contractor, the list is bound to that key and the filter panel is hidden. A
    // value of blanks counts as no contractor.
    if (!AppLog::vynValue(Params, QStringLiteral("FK_KNT")).trimmed().isEmpty()) {
        stl::WarunekKlucza(*this, "FK_KNT");
        paFilters->hide();
    }
    // The right decides first and the currency test below may still hide the button. In the
    // reverse order a user with the right would get the button back in a list bound to one
    // currency.
    sbRozlicz->setVisible(LogCommon::Uprawnienie(stl::kPrawoFinansow, stl::kUprawnieniaModuly));
    if (!AppLog::vynValue(Params, QStringLiteral("FK_WLT")).trimmed().isEmpty()) {
        stl::WarunekKlucza(*this, "FK_WLT");
        sbRozlicz->hide();
    }
    stl::WarunekKlucza(*this, "KIERUNEK");
    stl::WarunekKlucza(*this, "STATUS");
    // The key conditions above are already in place when the base class does its own part.
    TxfmLista::AfterCreate();
    PokazujeDane({IDX("MI_FNN"), IDX("MI_DEWSPR")});
}

void TfmRzrKntLst::DodajWarunki()
{
    // The base conditions come first; the filter on the amount still to pay is added to them.
    TxfmLista::DodajWarunki();
    // The condition is "not equal to 0" and not "greater than 0": a row with 0.01 left stays, one
    // with exactly 0 drops out, and a negative remainder stays too.
    if (btTylkoNierozliczone->isChecked())
        rdMain->FilterConditions.emplace(
            QStringLiteral("DO_ZAPLATY"),
            TvynDbWhereConditions(vynSqlGlobal::woNotEqual, QStringLiteral("0"), QString(), false, false));
}

void TfmRzrKntLst::RamkiZalezne()
{
    // Created on the first call and kept by the form, so a repeated call registers with the same
    // object.
    if (!Zakladki)
        Zakladki = std::make_unique<TvynZakladki>(pcDetails);
    // When no list frame is registered under this index, the tab stays in place but empty.
    const int n = IDX("MI_RZR2FNN2");
    if (!AppIF || !AppIF->ListFrames.Val(n))
        return;
    TAppMapa parametry{{QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_RZR")}};
    // The cast gives null for a missing frame and for one that is not a dependent list, and then
    // nothing is registered. A list that passes is tied to dsMain by its ID column, which matches
    // the FK_RZR field named in the parameters above.
    auto *lista = qobject_cast<TxfmListaZalezna *>(AppIF->fmLista(n, IDX("MI_RZR2FNN"), n, &parametry, tsRozliczenia));
    if (lista)
        Zakladki->Rejestruj(dsMain.get(), lista, LogCommon::GetTabIndex(pcDetails, tsRozliczenia),
                            QStringLiteral("ID"));
}

void TfmRzrKntLst::sbRozliczClick()
{
    TAppMapa params;
    // MultiId() fills params with the selection and returns a count; below 1 there is nothing to
    // settle and no operation starts.
    if (MultiId(&params) < 1)
        return;
    // The receivables' logic, also when the list was opened under its own identifier.
    TAppMapa wynik;
    if (LogicObject)
        LogicObject->Operacja(sloty::rzr::kRozliczRozrachunki, &params, this, 0, &wynik);
    else
        TLog::OperacjaObiektu(IDX("MI_RZR"), sloty::rzr::kRozliczRozrachunki, &params, this, 0, &wynik);
    // The outcome of the operation is not examined, so the row is read again in either case and
    // the list shows what is stored now.
    Refresh(BiezaceId());
    // The settling operation is a new cash or bank operation.
    OdswiezPokazujace(IDX("MI_FNN"), this);
}

void TfmRzrKntLst::btTylkoNierozliczoneClick()
{
    // Qt switches a checkable button before it emits clicked, so isChecked() already has the new
    // state when DodajWarunki() reads it.
    Refresh(BiezaceId());
}

void TfmRzrKntLst::tvMainDataControllerGroupingChanged()
{
    // Only the outermost level counts. Grouped by WLT_KOD and then KNT_KOD, each group holds one
    // currency and is summed; grouped by KNT_KOD and then WLT_KOD, a contractor's group could add
    // 100 PLN to 100 EUR, so the sums are off.
    const std::vector<int> grupy = tvMain->groupedColumns();
    const bool sumy = !grupy.empty() && tvMain->column(grupy.front()).field == u"WLT_KOD";
    // Skips the rebuild when the mode is unchanged. The second test lets the first call through,
    // when m_sumyWalut is already false but no group summary exists yet.
    if (sumy == m_sumyWalut && !tvMain->groupSummaries().empty())
        return;
    m_sumyWalut = sumy;
    // Starts from the grid's footer items, so the groups keep those and gain the two currency
    // amounts. Without sums the two items are still added, with the kind None.
    std::vector<w::SummaryItem> pozycje = tvMain->footerSummaries();
    for (const char *pole : kKwotyWaluty)
        pozycje.push_back({QStringLiteral("tvMain") + QLatin1String(pole),
                           sumy ? w::SummaryKind::Sum : w::SummaryKind::None, QStringLiteral("# ##0.00"), QString()});
    tvMain->setGroupSummaries(w::groupSummariesOf(pozycje, {w::GroupSummaryPlace::GroupFooter}));
}
