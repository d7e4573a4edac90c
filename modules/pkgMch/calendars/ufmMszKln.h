// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmMszKln (MI_MSZKLN): the object calendar. On the time line of days it shows, for the chosen
// objects, three registers, each present only with its right: service orders (V_MASZYNY_KALENDARZ,
// edited through MI_SRW, UPR_MSZ_ZLC), failure reports (V_SZG_KALENDARZ, MI_SZG, UPR_MSZ_ZAW) and
// notifications (V_PWD_KALENDARZ, no logic object, UPR_MSZ_ZLC), optionally in one row per object.
// Nothing is loaded until objects are chosen or a layout with MSZ_IDS is loaded. A service order
// can be dragged to another day by a user who may edit orders: its planned date moves by the whole
// days of the drag (iqKlnUpdate) and keeps its time of day. Hints are read from the records.

#include "uxfmKalendarzBazowy.h"

#include <memory>

namespace mch {
class TObiektyKalendarza;
}
namespace vyn::widgets {
class ButtonEdit;
}
class QLabel;

class TfmMszKln : public TxfmKalendarzBazowy
{
    Q_OBJECT
public:
    TfmMszKln(int mainIndex, int sqlIndex, const TAppMapa *params, QWidget *owner);
    TfmMszKln(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmMszKln() override;

    void AfterCreate() override;
    void DodajWarunki(TEwidencja *ewidencja) override;
    void RefreshResources(TResourceParams *list) override;
    void SetFrameSettings() override;
    void OnLoadViewSettings(vyn::rtl::IniFile *ini) override;
    void OnSaveViewSettings(vyn::rtl::IniFile *ini) override;

    // The buttons of edFk_Msz: 0 chooses objects, 1 clears the choice.
    void edFk_LnePropertiesButtonClick(int button);
    // The hint of an event read from its record; `own` when there is none.
    QString schMainGetEventHintText(const vyn::widgets::SchedulerEventRef &event, const QString &own) const;
    // Only service orders move, and only for a user with UPR_MSZ_ZLC_EDC.
    bool schMainBeforeDragEvent(const vyn::widgets::SchedulerEventRef &event) const;
    // Writes a dragged service order's new start through iqKlnUpdate, then reloads.
    void schMainEventDragged(const vyn::widgets::SchedulerEventRef &event, const QDateTime &start);

    // The chosen objects' keys, comma-separated; empty when none is chosen.
    QString MszIds() const;

    // The update statement of a moved service order (:START_DATE, :ID).
    static const QString iqKlnUpdate;

    QLabel *LMDLabel1 = nullptr;
    vyn::widgets::ButtonEdit *edFk_Msz = nullptr;
    vyn::widgets::SchedulerDbStorage *schdbMain2 = nullptr;
    vyn::widgets::SchedulerDbStorage *schdbPwd = nullptr;
    std::unique_ptr<vyn::fb::FbTransaction> iqKln2Transaction;
    std::unique_ptr<vyn::fb::FbQuery> iqKln2;
    std::unique_ptr<vyn::rtl::DataSource> dsKln2;
    std::unique_ptr<TvynRefreshData> rdMain2;
    std::unique_ptr<vyn::fb::FbTransaction> iqPwdTransaction;
    std::unique_ptr<vyn::fb::FbQuery> iqPwd;
    std::unique_ptr<vyn::rtl::DataSource> dsPwd;
    std::unique_ptr<TvynRefreshData> rdPwd;

private:
    void zbuduj();

    std::unique_ptr<mch::TObiektyKalendarza> m_obiekty;
};
