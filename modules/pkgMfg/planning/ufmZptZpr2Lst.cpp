// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmZptZpr2Lst.h"

#include "EditorTypes.h"
#include "EditItem.h"
#include "EditorTypes.h"
#include "GridDrag.h"
#include "GridTableView.h"
#include "Identifiers.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uDmdSloty.h"
#include "uLog.h"
#include "uLogCommon.h"
#include "uMfgListy.h"
#include "uvynDbControls2.h"
#include "uvynInterface.h"
#include "uvynParametry.h"
#include "uvynRefreshData.h"
#include "uvynTable.h"
#include "uxfmKolumny.h"
#include "uxfmSumyListy.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QStyle>
#include <QToolButton>

namespace {

// Builds a grouped list of material demand, where the database sums the demand rows and the window
// only says what to sum, group and filter. Both constructors go through zbuduj, which lays out the
// columns, the filter controls and their signals. AfterCreate then supplies the aggregate columns
// and the fixed status conditions before the base class takes over. The category combo is handed
// to the filter controls in RejestrujKontrolkiWarunkowe, while the state of the shortage button is
// read afresh in DodajWarunki. The handlers therefore change no condition themselves and just ask
// for a refresh.
const QString kZeroZpt = QStringLiteral("0");

// Per material and order: the demand summed, the stock figures once, what is missing and its value.
const QString kAgregaty = QStringLiteral(
    "COALESCE(SUM(ILOSC_POTRZEBNA),0) AS ILOSC_POTRZEBNA, COALESCE(SUM(ILOSC_ZAREZERWOWANA),0) AS ILOSC_ZAREZERWOWANA, "
    "COALESCE(SUM(ILOSC_NIEZAREZERWOWANA),0) AS ILOSC_NIEZAREZERWOWANA, SUM(DISTINCT STAN) AS STAN, SUM(DISTINCT "
    "STAN_DYSPOZYCYJNY) AS STAN_DYSPOZYCYJNY, SUM(DISTINCT ILOSC_ZAMOWIONA) AS ILOSC_ZAMOWIONA, IIF( SUM( DISTINCT "
    "STAN_DYSPOZYCYJNY ) >= SUM( ILOSC_NIEZAREZERWOWANA ), 0, SUM( ILOSC_NIEZAREZERWOWANA ) - SUM( DISTINCT "
    "STAN_DYSPOZYCYJNY ) ) AS ILOSC_BRAKUJACA, IIF( SUM( DISTINCT STAN_DYSPOZYCYJNY ) >= SUM( ILOSC_NIEZAREZERWOWANA "
    ") + PRD_STAN_MINIMALNY, 0, ( SUM( ILOSC_NIEZAREZERWOWANA ) + PRD_STAN_MINIMALNY ) - SUM( DISTINCT "
    "STAN_DYSPOZYCYJNY ) ) AS ILOSC_BRAKUJACA_DO_MIN, IIF( SUM( DISTINCT STAN_DYSPOZYCYJNY ) >= SUM( "
    "ILOSC_NIEZAREZERWOWANA ), 0, CAST ( ( SUM( ILOSC_NIEZAREZERWOWANA ) - SUM( DISTINCT STAN_DYSPOZYCYJNY ) ) * "
    "BAZOWA_CENA_ZAKUPU AS NUMERIC( 15,2 )) ) AS WARTOSC_BAZOWA_BRAK ");
// The same sum as ILOSC_BRAKUJACA_DO_MIN, spelt out from the columns, so the two must change
// together. Demand rows of 30 and 50, 60 at disposal and a minimum of 10 give 80 + 10 - 60 = 30:
// the material stays, with ILOSC_BRAKUJACA 20. With 85 at disposal nothing is missing for the
// order itself, yet 80 + 10 - 85 = 5 still keeps it.
const QString kBraki =
    QStringLiteral("( SUM( ILOSC_NIEZAREZERWOWANA ) + PRD_STAN_MINIMALNY ) - SUM( DISTINCT STAN_DYSPOZYCYJNY ) > 0");

}   // namespace

TfmZptZpr2Lst::TfmZptZpr2Lst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmListaZalezna(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmZptZpr2Lst::TfmZptZpr2Lst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmListaZalezna(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

TfmZptZpr2Lst::~TfmZptZpr2Lst() = default;

// Common to both constructors, so either way of opening gives the same list. It has to run before
// AfterCreate, which uses Kategorie without checking it.
void TfmZptZpr2Lst::zbuduj()
{
    constexpr const char *kIlosc = "# ##0.0000";
    // The field names must match what the grouped query returns: either an alias in kAgregaty or a
    // column named in GroupBy below.
    mfg::UstawListe(*this, {"fmZptZpr2Lst", mfg::pbDodaj | mfg::pbKlonuj | mfg::pbUsun, "KOD"},
                    {{"ID", 60, false, false},
                     {"KOD", 120},
                     {"NAZWA", 200, false},
                     {"OPIS", 200, false},
                     {"KOD_U_DOSTAWCY", 100, false},
                     {"KNT_KOD", 100},
                     {"KNT_NAZWA", 200, false},
                     {"JM", 50},
                     {"ILOSC_POTRZEBNA", 90, true, true, "cxerIlosc", kIlosc},
                     {"ILOSC_ZAREZERWOWANA", 90, true, true, "cxerIlosc", kIlosc},
                     {"ILOSC_NIEZAREZERWOWANA", 90, true, true, "cxerIlosc", kIlosc},
                     {"STAN", 90, true, true, "cxerIlosc", kIlosc},
                     {"STAN_DYSPOZYCYJNY", 90, true, true, "cxerIlosc", kIlosc},
                     {"PRD_STAN_MINIMALNY", 90, true, true, "cxerIlosc", kIlosc},
                     {"ILOSC_ZAMOWIONA", 90, true, true, "cxerIlosc", kIlosc},
                     {"ILOSC_BRAKUJACA", 90, true, true, "cxerIlosc", kIlosc},
                     {"ILOSC_BRAKUJACA_DO_MIN", 90, true, true, "cxerIlosc", kIlosc},
                     {"BAZOWA_CENA_ZAKUPU", 90, true, true, "cxerCenaZakupu", "0.00"},
                     {"WARTOSC_BAZOWA_BRAK", 90, true, true, "cxerKwota", "0.00"},
                     {"FK_ZPR", 60, false, false}});
    // The captions as the user knows them.
    const struct
    {
        const char *pole, *podpis;
    } podpisy[] = {{"ID", "Id"},
                   {"KOD", "Asortyment"},
                   {"NAZWA", "Nazwa"},
                   {"OPIS", "Opis"},
                   {"KOD_U_DOSTAWCY", "Kod u dostawcy"},
                   {"JM", "Jm"},
                   {"ILOSC_POTRZEBNA", "Prognoza zużycia"},
                   {"ILOSC_ZAREZERWOWANA", "Zarezrwowano"},
                   {"ILOSC_NIEZAREZERWOWANA", "Zapotrzebowanie"},
                   {"STAN", "Stan calkowity"},
                   {"STAN_DYSPOZYCYJNY", "Stan dyspozycyjny"},
                   {"ILOSC_ZAMOWIONA", "Ilość zamówiona"},
                   {"ILOSC_BRAKUJACA", "Ilość brakujaca"}};
    // A field with no column gives a negative index and is skipped, so a column can be dropped
    // above without touching the captions. The captions hold Polish letters and are therefore
    // decoded as UTF-8, while the field names are plain ASCII.
    for (const auto &p : podpisy)
        if (const int k = ZnajdzKolumne(QLatin1String(p.pole)); k >= 0)
            tvMain->setColumnCaption(k, QString::fromUtf8(p.podpis));
    StopkaListy(*tvMain, "KOD", {{"WARTOSC_BAZOWA_BRAK", "# ##0.00"}});
    // Each column selected outside an aggregate has to appear here, and so do PRD_STAN_MINIMALNY
    // and BAZOWA_CENA_ZAKUPU, which kAgregaty uses bare inside its formulas. FK_ZPR keeps the
    // demand of different orders in separate rows. SUM(DISTINCT ...) relies on a stock figure
    // being repeated unchanged within a group: 60 on two rows counts as 60, not 120.
    rdMain->GroupBy = QStringLiteral(
        "ID, KOD, NAZWA, OPIS, KOD_U_DOSTAWCY,KNT_KOD, KNT_NAZWA, JM, BAZOWA_CENA_ZAKUPU, PRD_STAN_MINIMALNY, FK_ZPR");
    rdMain->SortData = false;

    using namespace vyn::widgets;
    // The cast is unchecked: the filter panel must already have a horizontal box layout.
    auto *filtry = static_cast<QHBoxLayout *>(paFilters->layout());
    laFk_Kpr = new QLabel(QStringLiteral("Gr. produkcyjna"), paFilters);
    laFk_Kpr->setObjectName(QStringLiteral("laFk_Kpr"));
    cbFk_Kpr = createEditorAs<ComboBoxEdit>(std::make_shared<EditItem>(QStringLiteral("cbFk_Kpr"), EditKind::ComboBox),
                                            paFilters);
    cbFk_Kpr->setObjectName(QStringLiteral("cbFk_Kpr"));
    cbFk_Kpr->setMinimumWidth(150);
    sbBraki = new QToolButton(paFilters);
    sbBraki->setObjectName(QStringLiteral("sbBraki"));
    sbBraki->setText(QStringLiteral("Tylko braki"));
    sbBraki->setToolTip(QStringLiteral("Pokazuj tylko braki"));
    sbBraki->setCheckable(true);
    // Each position is looked up from the widget placed just before, which gives label, combo,
    // button whatever else the panel holds. laFilter is hidden only afterwards and stays in the
    // layout as the anchor.
    filtry->insertWidget(filtry->indexOf(laFilter) + 1, laFk_Kpr);
    filtry->insertWidget(filtry->indexOf(laFk_Kpr) + 1, cbFk_Kpr);
    filtry->insertWidget(filtry->indexOf(cbFk_Kpr) + 1, sbBraki);
    laFilter->hide();
    paFilters->show();
    // Owned here until the filter controls are registered. Kategorie is a plain pointer to the
    // same object and remains usable after that handover.
    m_kategorie = std::make_unique<TvynComboBoxId2>(cbFk_Kpr, kZeroZpt, false);
    Kategorie = m_kategorie.get();

    sbZamowienie = PrzyciskZa(sbEdytuj, "sbZamowienie", "Generuj zamówienie do dostawcy", -1);
    sbEdytuj->setToolTip(QStringLiteral("Edytuj asortyment"));

    connect(sbBraki, &QToolButton::clicked, this, [this] { sbBrakiClick(); });
    connect(cbFk_Kpr, &EditorWidget::valueChanged, this, [this] { cbFk_KprPropertiesChange(); });
    connect(sbZamowienie, &QToolButton::clicked, this, [this] { sbZamowienieClick(); });
    // The order's key is read when the function is called, not now, so it follows the master row
    // as it changes.
    mfg::ProduktyNaLiscie(*this, [this] { return MasterValue().toInt(); });
}

void TfmZptZpr2Lst::AfterCreate()
{
    Kategorie->SetProperty(QStringLiteral("FIRST_POSITION"), QStringLiteral("WSZYSTKIE"));
    rdMain->SelectAggs = kAgregaty;
    // These three conditions hold for the whole life of the window. The first two are strict upper
    // bounds: a ZPRPZ_STATUS of 2 passes and 3 does not.
    mfg::WarunekListy(*this, "PRD_STATUS_ZAPOTRZEBOWANIA", vynSqlGlobal::woLess, QStringLiteral("2"));
    mfg::WarunekListy(*this, "ZPRPZ_STATUS", vynSqlGlobal::woLess, QStringLiteral("3"));
    mfg::WarunekListy(*this, "ZPT_STATUS", vynSqlGlobal::woEqual, QStringLiteral("1"));
    // Without the application interface the combo gets a null view.
    Kategorie->SetView(AppIF ? AppIF->Tables.Val(IDX("MI_KPR")) : nullptr, QStringLiteral("SYMBOL"), QString(),
                       QString());
    TxfmListaZalezna::AfterCreate();
}

void TfmZptZpr2Lst::BeforeShow()
{
    const QString obszar = QStringLiteral("UPRAWNIENIA_MODULY");
    sbEdytuj->setVisible(LogCommon::Uprawnienie(QStringLiteral("UPR_MGZ_ASR_EDC"), obszar));
    // The window is not on screen yet, so isVisible would answer false whatever the user's rights.
    // isVisibleTo tells whether the button would show once its panel does, which keeps the menu
    // item in step with the button.
    miEdytujRekord->setVisible(sbEdytuj->isVisibleTo(paButtons));
    sbZamowienie->setVisible(LogCommon::Uprawnienie(QStringLiteral("UPR_ZMW_EWD"), obszar));
    TxfmListaZalezna::BeforeShow();
}

void TfmZptZpr2Lst::RejestrujKontrolkiWarunkowe()
{
    // The first call gives the combo away and leaves m_kategorie empty, so a further call ends
    // here. Without this test it would replace the working filter controls with ones built on a
    // null pointer.
    if (!m_kategorie)
        return;
    TvynDbWhereControlMap2 kontrolki{
        {QStringLiteral("FK_KPR"), TvynDbWhereControl2(m_kategorie.release(), vynSqlGlobal::woEqual, kZeroZpt)}};
    WhereControls = std::make_unique<TvynDbWhereControls2>(std::move(kontrolki), View);
}

void TfmZptZpr2Lst::DodajWarunki()
{
    TxfmListaZalezna::DodajWarunki();
    // Assigned on both paths, so releasing the button clears the earlier condition. It is a HAVING
    // condition because it compares sums, which do not exist until the rows are grouped.
    rdMain->Having = sbBraki->isChecked() ? kBraki : QString();
}

void TfmZptZpr2Lst::sbBrakiClick()
{
    Refresh(BiezaceId());
}

void TfmZptZpr2Lst::cbFk_KprPropertiesChange()
{
    Refresh(BiezaceId());
}

void TfmZptZpr2Lst::sbZamowienieClick()
{
    // Nothing is ordered unless a row with a positive key is focused. The result map is not
    // examined, and the list is read again in either case.
    if (const int id = BiezaceId(); id > 0) {
        TAppMapa parametry, wynik;
        TLog::OperacjaObiektu(IDX("MI_ZPT"), sloty::zpt::kZamowienie, &parametry, this, id, &wynik);
    }
    Refresh(BiezaceId());
}

#include "moc_ufmZptZpr2Lst.cpp"
