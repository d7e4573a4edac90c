// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmZlnKln: the production calendar (MI_ZLNKLN). The placed machine time slots of production
// orders (V_ZLN_KALENDARZ) on a time line, one row per machine ("Obiekty"); the not yet placed
// slots of a chosen order in the embedded slot list at the left (TfmMczLst, "DRAG_MCZ"). Slots
// dropped from that list onto a machine row are laid end to end there from the time under the
// pointer (LogMcz::UlozNaMaszynie); a slot shown can be moved, also to another machine, and
// stretched: the move is written straight to MASZYNY_CZASY. The chosen machines (MSZ_IDS of the
// user's layout) limit both the rows and the events.

#include "uxfmKalendarzBazowy.h"

#include <QPointer>
#include <memory>

class QLabel;
class QMimeData;
class QSplitter;
class TxfmListaBazowa;

namespace mch {
class TObiektyKalendarza;
}
namespace vyn::widgets {
class ButtonEdit;
}   // namespace vyn::widgets

class TfmZlnKln : public TxfmKalendarzBazowy
{
    Q_OBJECT

public:
    TfmZlnKln(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    TfmZlnKln(int mainIndex, int sqlIndex, const TAppMapa *params, QWidget *owner);
    ~TfmZlnKln() override;

    void AfterCreate() override;
    // The period, then the chosen machines.
    void DodajWarunki(TEwidencja *ewidencja) override;
    // The slot list first, then the register.
    void RefreshEwidencja(TEwidencja *ewidencja) override;
    // Only the chosen machines as rows.
    void RefreshResources(TResourceParams *list) override;
    void SetFrameSettings() override;
    void OnLoadViewSettings(vyn::rtl::IniFile *ini) override;
    void OnSaveViewSettings(vyn::rtl::IniFile *ini) override;

    // Moving and resizing: only the events of the slots' register.
    bool schMainBeforeDragEvent(const vyn::widgets::SchedulerEventRef &event) const;
    bool schMainBeforeSizingEvent(const vyn::widgets::SchedulerEventRef &event) const;
    // Every drag over the scheduler is accepted.
    bool schMainDragOver(const QMimeData *data, const vyn::widgets::SchedulerHit &hit) const;
    // Rows of a list with a drag identifier dropped on a machine row are placed there; the calendar
    // and the slot list refresh after every drop.
    void schMainDragDrop(const QMimeData *data, const vyn::widgets::SchedulerHit &hit);
    // A moved or resized slot: its new start, end and machine straight to its row.
    void ZapiszZdarzenie(const vyn::widgets::SchedulerEventRef &event, const QDateTime &start, const QDateTime &finish,
                         int resource);
    // The first button chooses machines, the second clears the choice.
    void edFk_MszPropertiesButtonClick(int przycisk);

    // The chosen machines' keys, comma-separated; empty for all.
    QString MszIds() const;

    QSplitter *splZlecenia = nullptr;
    QWidget *paZlecenia = nullptr;
    QLabel *laFk_Msz = nullptr;
    vyn::widgets::ButtonEdit *edFk_Msz = nullptr;
    // The embedded slot list (TfmMczLst), made in AfterCreate.
    QPointer<TxfmListaBazowa> fmMczLst;

private:
    void zbuduj();
    // The machine of a resource row (an index into the rows); 0 for none.
    int maszyna(int wiersz) const;
    bool zdarzenieSlotu(const vyn::widgets::SchedulerEventRef &event) const;

    std::unique_ptr<mch::TObiektyKalendarza> m_maszyny;
    TAppMapa m_parametryListy;
};
