// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmMczLst.h"

#include "Editors.h"
#include "EditorTypes.h"
#include "GridControl.h"
#include "GridTableView.h"
#include "Identifiers.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uMchFormularz.h"
#include "uMchListy.h"
#include "uMchPomoc.h"
#include "uvynDbControls2.h"
#include "uvynPrzyciski.h"
#include "uvynRefreshData.h"
#include "uvynTable.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Keeps a grid of one order's time slots in step with the order picked in the filter bar. Both
// constructors build the widgets; AfterCreate then wraps the order editor in m_zlecenie, and from
// there on its id drives the query conditions, the info label and the order given to a new slot. A
// click in the editor changes that id first, then refreshes the grid and the label. Until the
// wrapper exists, the id counts as 0, no order.
const QString kBrak = QStringLiteral("(WYBIERZ)");

}   // namespace

TfmMczLst::TfmMczLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmLista(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmMczLst::TfmMczLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmLista(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

TfmMczLst::~TfmMczLst() = default;

// Last step of both constructors, since it works on the grid, splitter and filter panel that the
// base has by then. m_zlecenie does not exist yet, so nothing here may use it.
void TfmMczLst::zbuduj()
{
    setObjectName(QStringLiteral("fmMczLst"));
    cxgrMain->show();
    mch::DodajKolumny(*this,
                      {{"ID", 60, false, false},
                       {"LP", 40},
                       {"CZAS", 90, true, true, "cxerIlosc"},
                       {"GMS_NAZWA", 150},
                       {"MSZ_NAZWA", 150, false},
                       {"CZAS_OD", 120},
                       {"CZAS_DO", 120},
                       {"MSZ_KOD", 120}});
    tvMain->setMultiSelect(true);

    // Add, edit and delete on a narrow panel left of the grid.
    QWidget *panel = mch::PanelDrzewa(*this, "paPrzyciski");
    // The cast is unchecked: PanelDrzewa has to give the panel a vertical box layout.
    auto *uklad = static_cast<QVBoxLayout *>(panel->layout());
    sbDodajMcz = vyn::views::przycisk(panel, uklad, {"sbDodajMcz", "Dodaj", "Dodaj nowy rekord", true});
    sbEdytujMcz = vyn::views::przycisk(panel, uklad, {"sbEdytujMcz", "Edytuj", "Edytuj bieżący rekord", true});
    sbUsunMcz = vyn::views::przycisk(panel, uklad, {"sbUsunMcz", "Usuń", "Usuń bieżący rekord", true});
    uklad->addStretch(1);
    // Three panes: 70 for the buttons, 0 hides the middle one, 800 for the last. Qt treats the
    // figures as weights and scales them to the real width.
    splFilter->setSizes({70, 0, 800});
    connect(sbDodajMcz, &QToolButton::clicked, this, [this] { AddRecord(); });
    connect(sbEdytujMcz, &QToolButton::clicked, this, [this] { EditRecord(); });
    connect(sbUsunMcz, &QToolButton::clicked, this, [this] { DeleteRecord(); });

    auto *filtry = static_cast<QHBoxLayout *>(paFilters->layout());
    auto *laZlecenie = new QLabel(QStringLiteral("Zlecenie"), paFilters);
    laZlecenie->setObjectName(QStringLiteral("laZlecenie"));
    edFk_Zln = mch::Edytor<vyn::widgets::ButtonEdit>(QStringLiteral("edFk_Zln"), vyn::widgets::EditKind::ButtonEdit, 2);
    edFk_Zln->setParent(paFilters);
    edFk_Zln->setMinimumWidth(150);
    laInfo = new QLabel(QStringLiteral("Informacja o zleceniu"), paFilters);
    laInfo->setObjectName(QStringLiteral("laInfo"));
    // The new widgets take the places right after laFilter, which is hidden below: with laFilter
    // at 3 they go to 4, 5 and 6. Were it not in the layout, indexOf would give -1 and they would
    // start at 0.
    int pozycja = filtry->indexOf(laFilter) + 1;
    for (QWidget *w :
         {static_cast<QWidget *>(laZlecenie), static_cast<QWidget *>(edFk_Zln), static_cast<QWidget *>(laInfo)})
        filtry->insertWidget(pozycja++, w);
    laFilter->hide();
    paFilters->show();
    connect(edFk_Zln, &vyn::widgets::EditorWidget::buttonClicked, this, &TfmMczLst::edFk_ZlnPropertiesButtonClick);
}

void TfmMczLst::AfterCreate()
{
    mch::DomyslnyParametr(*this, QStringLiteral("_@TITLE"), QStringLiteral(" · OPERACJE · "));
    // Made before the base AfterCreate, so that anything there that reaches Zlecenie() already
    // finds the wrapper.
    m_zlecenie = std::make_unique<TvynEditId2>(edFk_Zln, QStringLiteral("0"));
    m_zlecenie->SetView(mch::Tabela(IDX("MI_ZLN")), QStringLiteral("KOD"), QString());
    m_zlecenie->SetNullId(kBrak);
    TxfmLista::AfterCreate();
    paButtons->hide();
    RefreshInfo();
}

// Answers 0 while there is no wrapper, which spares the callers a null check; they treat a
// negative id as no order too.
int TfmMczLst::Zlecenie() const
{
    return m_zlecenie ? m_zlecenie->GetId() : 0;
}

void TfmMczLst::DodajWarunki()
{
    using namespace vynSqlGlobal;
    TxfmLista::DodajWarunki();
    // A negative id is raised to 0, so the condition is present with or without an order: id 17
    // asks for FK_MCZ_ZLN = 17, id -1 for FK_MCZ_ZLN = 0.
    rdMain->FilterConditions.insert(
        {QStringLiteral("FK_MCZ_ZLN"),
         TvynDbWhereConditions(woEqual, QString::number(std::max(Zlecenie(), 0)), QString(), false, false)});
    rdMain->FilterConditions.insert(
        {QStringLiteral("ZAPLANOWANO"), TvynDbWhereConditions(woEqual, QStringLiteral("0"), QString(), false, false)});
}

int TfmMczLst::DodajRekord(TAppMapa *values, TAppMapa *params)
{
    if (Zlecenie() <= 0 || !LogicObject)
        return 0;
    TAppMapa wlasne;
    // Without a map from the caller a local one carries the order's key. A map that was passed in
    // is changed: its FK_MCZ_ZLN is overwritten with the chosen order.
    TAppMapa *w = values ? values : &wlasne;
    (*w)[QStringLiteral("FK_MCZ_ZLN")] = QString::number(Zlecenie());
    // Dodaj takes params before values, the reverse of this method's own order.
    return LogicObject->Dodaj(params, w, this);
}

void TfmMczLst::RamkiZalezne()
{
    mch::RamkiZalezne(*this, {});
}

void TfmMczLst::RefreshInfo()
{
    TAppMapa wiersz;
    TvynView *zlecenia = AppIF ? AppIF->Views.Val(IDX("MI_ZLN")) : nullptr;
    // The tests run left to right, so the row is read only for a positive id and an existing view.
    // When no row comes back the label is cleared, so that the previous order's data does not stay
    // beside the new choice.
    if (Zlecenie() <= 0 || !zlecenia || zlecenia->SelectRecordPk(&wiersz, QString::number(Zlecenie()), true) <= 0) {
        laInfo->clear();
        return;
    }
    const auto v = [&wiersz](const char *pole) { return AppLog::vynValue(&wiersz, QLatin1String(pole)); };
    laInfo->setText(QStringLiteral("Wyrób: (") + v("WRB_KOD") + QStringLiteral(") ") + v("WRB_NAZWA") + u'\n'
                    + QStringLiteral("Ilość: ") + v("ILOSC") + u'\n' + QStringLiteral("Status: ") + v("STATUS_TXT")
                    + u'\n');
}

void TfmMczLst::edFk_ZlnPropertiesButtonClick(int przycisk)
{
    // Button 1 drops the order; any other button opens the order list, where a cancelled choice
    // leaves the present order in place.
    if (przycisk == 1) {
        m_zlecenie->SetNullId(kBrak);
    } else {
        TAppMapa params{{QStringLiteral("_@NO_DETAILS"), QStringLiteral("1")}};
        if (const int id = mch::Wybierz(IDX("MI_ZLN"), params, this); id > 0)
            m_zlecenie->ChangeId(id);
    }
    // Runs after a cancelled choice as well, so the grid and the order's status are read again on
    // each click.
    Refresh(0);
    RefreshInfo();
}

#include "moc_ufmMczLst.cpp"
