// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmGcnAsLst.h"

#include "EditorTypes.h"
#include "GridTableView.h"
#include "Identifiers.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uGcnWspolne.h"
#include "uLog.h"
#include "uPrlListy.h"
#include "uvynDbControls2.h"
#include "uxfmSumyListy.h"

#include <QAction>
#include <QToolButton>

// Lists price groups under a currency picker that both filters the rows and supplies the currency
// of a new one. Both constructors build the columns and the combo box through zbuduj; AfterCreate
// wraps the combo box in a picker, and RejestrujKontrolkiWarunkowe hands that picker over to the
// list's filter. Later reads go through m_waluta, which does not own it.
TfmGcnAsLst::TfmGcnAsLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmListaZalezna(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmGcnAsLst::TfmGcnAsLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmListaZalezna(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

TfmGcnAsLst::~TfmGcnAsLst() = default;

void TfmGcnAsLst::zbuduj()
{
    prl::ListaGrup(*this, "fmGcnAsLst",
                   {{"ID", 60, false, false},
                    {"KOD", 150},
                    {"KWOTA_OD", 90, true, true, "cxerKwota"},
                    {"KWOTA_DO", 90, true, true, "cxerKwota"}});
    cbFk_Wlt = prl::KombiFiltru(*this, "Waluta", "cbFk_Wlt", 70);
}

void TfmGcnAsLst::AfterCreate()
{
    prl::TytulDomyslny(*this, " · GRUPY CENOWE · ");
    m_wlasnaWaluta = std::make_unique<TvynComboBoxId2>(cbFk_Wlt, QStringLiteral("0"), true);
    // Kept apart from the owning pointer, which is empty once the filter has taken the picker.
    m_waluta = m_wlasnaWaluta.get();
    TxfmListaZalezna::AfterCreate();
    if (AppIF)
        m_waluta->SetView(AppIF->Tables.Val(IDX("MI_WLT")), QStringLiteral("KOD"), QString(), QString());
    m_waluta->ChangeId(AppLog::System(QStringLiteral("WLT_PODSTAWOWA")));
    // Connected after the starting currency is set, so that first change does not call Refresh
    // through this slot.
    connect(cbFk_Wlt, &vyn::widgets::EditorWidget::valueChanged, this, &TfmGcnAsLst::cbFk_WltPropertiesChange,
            Qt::UniqueConnection);
}

void TfmGcnAsLst::RejestrujKontrolkiWarunkowe()
{
    prl::FiltrListy(*this, "FK_WLT", std::move(m_wlasnaWaluta));
}

int TfmGcnAsLst::DodajRekord(TAppMapa *values, TAppMapa *params)
{
    TAppMapa lokalne;
    TAppMapa *w = values ? values : &lokalne;
    // The id falls back to 0 while no picker exists.
    AppLog::AddIf(w, QStringLiteral("FK_WLT"), QString::number(m_waluta ? m_waluta->GetId() : 0));
    AppLog::AddIf(w, QStringLiteral("FK_GPR"), QString::number(AppLog::System(QStringLiteral("GPR_ND"))));
    return TxfmListaZalezna::DodajRekord(w, params);
}

int TfmGcnAsLst::UsunRekord(int id, TAppMapa *params)
{
    // The id is that of an amount row, not of a group, so the delete goes to the logic of
    // MI_GCNKW, which finds the group itself. Without that logic the result is that of brakLogiki.
    TLog *kwoty = AppIF ? AppIF->Logs.Val(IDX("MI_GCNKW")) : nullptr;
    return kwoty ? kwoty->UsunRekord(QString::number(id), params) : brakLogiki();
}

void TfmGcnAsLst::cbFk_WltPropertiesChange()
{
    Refresh(0);
}
