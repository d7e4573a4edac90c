// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmDrillDown.h"

#include "DialogExec.h"
#include "GridControl.h"
#include "GridTableView.h"
#include "IniFile.h"
#include "uAppDM.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uAppRepozytoria.h"
#include "uvynInterface.h"
#include "uvynSystemLog.h"
#include "uvynOtwieracze.h"
#include "uxfrLista.h"
#include "Style.h"

#include <QAction>
#include <QMenu>
#include <QPointer>
#include <QToolButton>
#include <memory>
#include <stdexcept>

// Adds a second grid level to the inherited list frame and turns the frame's print, export and
// save-layout actions over to it. Otworz drives the whole life of the frame: it builds a window
// and the frame in it, fills in columns, summaries and the row model, shows the window and
// detaches the model afterwards. The constructor must finish before columns can be added, since it
// creates tvDrillDown.
TfmDrillDown::TfmDrillDown(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmLista(logIndex, sqlIndex, params, owner)
{
    setObjectName(QStringLiteral("fmDrillDown"));
    bool liczba = false;
    ParentMainIndex =
        AppLog::vynValue(params, QStringLiteral("_@PARENT_MAIN_INDEX"), QStringLiteral("-1")).trimmed().toInt(&liczba);
    // Text such as "abc" or an empty value ends the construction here; when the frame is made by
    // Otworz, its catch block logs the failure and no window appears.
    if (!liczba)
        throw std::invalid_argument("_@PARENT_MAIN_INDEX is no integer");
    if (ParentMainIndex < 0 && AppIF)
        AppIF->Kom(QStringLiteral("Nie przekazano wartości indeksu głównego rodzica!"), vynKmn::kmnBlad, 0);

    using namespace vyn::widgets;
    cxgrMain->show();
    tvDrillDown = cxgrMain->addTableLevel(QStringLiteral("lvDrillDown"));
    tvDrillDown->setObjectName(QStringLiteral("tvDrillDown"));
    // The index is looked up by name, so the code does not depend on how many levels the base has
    // already made.
    lvDrillDown = cxgrMain->levelIndex(QStringLiteral("lvDrillDown"));
    cxgrMain->setLevelVisible(0, false);
    cxgrMain->setActiveLevel(lvDrillDown);
    WidokWlasny = tvDrillDown;
    tvDrillDown->setFilterBoxMode(FilterBoxMode::NonEmpty);
    tvDrillDown->setCellSelect(false);
    tvDrillDown->setEndEllipsis(true);
    tvDrillDown->setFooterVisible(true);
    tvDrillDown->setGridLines(GridLines::Vertical);
    tvDrillDown->setGroupByBoxVisible(false);
    tvDrillDown->setGroupFooterMode(GroupFooterMode::AlwaysVisible);
    tvDrillDown->setIndicatorVisible(true);
    tvDrillDown->setStyleSheetOf(TAppRepozytoria::cxsrMain().styleSheet(QStringLiteral("cxssDefault")));
    sbDrukujGrid->hide();

    // The handlers that take the place of the base's for the same items.
    disconnect(sbDrukujGrid, nullptr, this, nullptr);
    connect(sbDrukujGrid, &QToolButton::clicked, this, [this] { sbDrukujGridClick(); });
    disconnect(miZapiszUklad, nullptr, this, nullptr);
    connect(miZapiszUklad, &QAction::triggered, this, [this] { ZapamietajDrillDown(); });
    for (QAction *a : pmEksport->actions()) {
        disconnect(a, nullptr, this, nullptr);
        // Each action is captured so that its own data, the number given to Eksportuj, tells the
        // export kinds apart.
        connect(a, &QAction::triggered, this, [this, a] { miExpTXTClick(a); });
    }
}

TfmDrillDown::~TfmDrillDown() = default;

void TfmDrillDown::PrzywrocDrillDown()
{
    // Without a settings file or a visible grid the check marks stay as they are.
    if (!AppDM || !AppDM->iniUstawienia || AppDM->iniUstawienia->fileName().isEmpty() || !widocznaSiatka())
        return;
    miGrupowanie->setChecked(tvDrillDown->isGroupByBoxVisible());
    miPodsumowania->setChecked(tvDrillDown->isFooterVisible());
    miWyszukiwarka->setChecked(tvDrillDown->isFilterRowVisible());
}

void TfmDrillDown::ZapamietajDrillDown()
{}

void TfmDrillDown::sbDrukujGridClick()
{
    if (tvDrillDown->rowCount() > 0)
        DrukujGrid();
}

void TfmDrillDown::miExpTXTClick(const QAction *sender)
{
    if (sender && widocznaSiatka() && tvDrillDown->rowCount() > 0)
        Eksportuj(sender->data().toInt());
}

void TfmDrillDown::Otworz(TAppMapa params, QWidget *owner, const std::vector<vyn::widgets::GridColumnSpec> &columns,
                          const std::vector<vyn::widgets::SummaryItem> &summaries, QAbstractItemModel *rows,
                          const std::function<void(QDialog &)> &pokaz)
{
    try {
        // The map was passed by value, so the caller's copy does not get this key. It is set first
        // because the window and the frame both receive the map in their constructors.
        params[QStringLiteral("_@NO_SQL_OBJECT")] = QStringLiteral("1");
        TxfrLista okno(false, false, &params, owner);
        // The QPointer turns null if the frame is destroyed while the window is shown, which the
        // test after the showing relies on.
        QPointer<TfmDrillDown> ramka = new TfmDrillDown(-1, -2, &params, &okno);   // goes with the window
        ramka->AfterCreate();
        for (const vyn::widgets::GridColumnSpec &k : columns)
            ramka->tvDrillDown->addColumn(k);
        ramka->tvDrillDown->setFooterSummaries(summaries);
        ramka->tvDrillDown->setGroupSummaries(
            vyn::widgets::groupSummariesOf(summaries, {vyn::widgets::GroupSummaryPlace::GroupFooter}));
        ramka->tvDrillDown->setModel(rows);
        okno.RamkaAktywna = ramka;
        vyn::views::WypelnijRodzica(ramka, &okno);
        ramka->BeforeShow();
        ramka->PrzywrocDrillDown();
        if (pokaz)
            pokaz(okno);
        else
            vyn::rtl::execDialog(okno);
        // The view lets go of the caller's rows before the window and its frame are destroyed at
        // the end of the block.
        if (ramka)
            ramka->tvDrillDown->setModel(nullptr);
    } catch (...) {
        // The window was declared inside the try block, so it is already destroyed here. The
        // exception goes no further, and the caller is not told of the failure.
        if (IF)
            IF->Log->Error(QStringLiteral("TfmDrillDown: błąd okna szczegółów"));
    }
}
