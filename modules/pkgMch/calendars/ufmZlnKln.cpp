// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmZlnKln.h"

#include "Convert.h"
#include "EditorTypes.h"
#include "GridDrag.h"
#include "Identifiers.h"
#include "Scheduler.h"
#include "SchedulerStorage.h"
#include "uAppInterface.h"
#include "uLogMcz.h"
#include "uMchKalendarz.h"
#include "uMchPomoc.h"
#include "uvynRefreshData.h"
#include "uvynTable.h"
#include "uxfmListaBazowa.h"

#include <QComboBox>
#include <QLabel>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>

using namespace vyn::widgets;

namespace {

// Plans production slots on an hourly time line with one row per machine, next to a list from
// which slots can be dragged in. Dropping from the list goes through the slot logic object,
// whereas moving or resizing an event writes its times directly to the slot table; both end in a
// refresh, which also reloads the list. The picked machines limit the rows and the slots alike.
// The list frame is created in AfterCreate with parameters held by this object, and it may be
// absent, so its users check for that.
SchedulerFields polaSlotow()
{
    SchedulerFields f;
    f.id = QStringLiteral("ID");
    f.start = QStringLiteral("CZAS_OD");
    f.finish = QStringLiteral("CZAS_DO");
    f.caption = QStringLiteral("ZLN_KOD");
    f.colour = QStringLiteral("KOLOR_ETYKIETY");
    return f;
}

}   // namespace

TfmZlnKln::TfmZlnKln(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmKalendarzBazowy(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

TfmZlnKln::TfmZlnKln(int mainIndex, int sqlIndex, const TAppMapa *params, QWidget *owner)
    : TxfmKalendarzBazowy(mainIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmZlnKln::~TfmZlnKln()
{
    // The list was created with the address of m_parametryListy, so it is deleted here, while that
    // member still exists; left to the parent widget it would go later. Deleting null is harmless
    // when no list was created.
    delete fmMczLst.data();
}

void TfmZlnKln::zbuduj()
{
    setObjectName(QStringLiteral("fmZlnKln"));
    // Slots move between machines; their minutes need hours on the time line.
    schMain->setMoveBetweenResources(true);
    schMain->setTimeLineUnit(SchedulerTimeLineUnit::Hour);
    schdbMain->setFields(polaSlotow());

    // The slot list at the left of the scheduler, beyond a splitter.
    auto *uklad = static_cast<QVBoxLayout *>(paMain->layout());
    // The scheduler's position is noted before it is removed, so the splitter can take exactly its
    // place in the column.
    const int pozycja = uklad->indexOf(schMain);
    uklad->removeWidget(schMain);
    splZlecenia = new QSplitter(Qt::Horizontal, paMain);
    splZlecenia->setObjectName(QStringLiteral("splZlecenia"));
    paZlecenia = new QWidget(splZlecenia);
    paZlecenia->setObjectName(QStringLiteral("paZlecenia"));
    paZlecenia->setMinimumWidth(200);
    splZlecenia->addWidget(paZlecenia);
    splZlecenia->addWidget(schMain);
    // Extra width goes to the scheduler at index 1, while the list at index 0 keeps its width when
    // the window grows.
    splZlecenia->setStretchFactor(1, 1);
    splZlecenia->setSizes({480, 720});
    uklad->insertWidget(pozycja, splZlecenia, 1);

    // The resource selector and the machine picker, with their labels.
    mch::PokazWyborZasobow(*this);
    m_maszyny = std::make_unique<mch::TObiektyKalendarza>(*this, QStringLiteral("Pracownicy"));
    laFk_Msz = m_maszyny->Etykieta();
    edFk_Msz = m_maszyny->Edytor();
    // A new picker has no choice yet; this gives it the prompt text.
    m_maszyny->Wyczysc();
    connect(edFk_Msz, &EditorWidget::buttonClicked, this, &TfmZlnKln::edFk_MszPropertiesButtonClick);

    sbDodaj->hide();
    sbKlonuj->hide();
    schMain->beforeDrag = [this](const SchedulerEventRef &e) { return schMainBeforeDragEvent(e); };
    schMain->beforeSizing = [this](const SchedulerEventRef &e) { return schMainBeforeSizingEvent(e); };
    schMain->beforeDrop = [this](const QMimeData *data, const SchedulerHit &hit) { return schMainDragOver(data, hit); };
    connect(schMain, &Scheduler::externalDropped, this, &TfmZlnKln::schMainDragDrop);
    connect(schMain, &Scheduler::eventDragged, this, &TfmZlnKln::ZapiszZdarzenie);
    // Resizing does not change the machine. The row -1 makes maszyna return 0, and ZapiszZdarzenie
    // then leaves the machine column out of the update.
    connect(schMain, &Scheduler::eventSized, this,
            [this](const SchedulerEventRef &e, const QDateTime &start, const QDateTime &finish) {
                ZapiszZdarzenie(e, start, finish, -1);
            });
}

void TfmZlnKln::SetFrameSettings()
{
    // These differ from CZAS_OD and CZAS_DO, which the storage uses to draw the slots, so a change
    // to one pair does not carry over to the other.
    StartDateField = QStringLiteral("DATA_START_FILTR");
    FinishDateField = QStringLiteral("DATA_STOP_FILTR");
}

void TfmZlnKln::AfterCreate()
{
    SetResource(1, QStringLiteral("Obiekty"), IDX("MI_MSZ"), mch::PodpisObiektu(), QStringLiteral("FK_MCZ_MSZ"), {});
    SetEwidencja(1, QStringLiteral("Zlecenia produkcji"), IDX("MI_ZLNKLN"), IDX("MI_MCZ"), schdbMain, rdMain.get());
    ZmienWidok(4);
    TxfmKalendarzBazowy::AfterCreate();
    cbRes->setCurrentIndex(1);

    // Kept in a member because the list is given a pointer to the map. The drag id matters for
    // dropping: schMainDragDrop ignores a list whose DragDropId is empty.
    m_parametryListy = {{QStringLiteral("_@TITLE"), QStringLiteral(" · OPERACJE · ")},
                        {QStringLiteral("_@DRAGDROPID"), QStringLiteral("DRAG_MCZ")},
                        {QStringLiteral("_@NO_DETAILS"), QStringLiteral("1")}};
    const int mcz = IDX("MI_MCZ");
    // The list is created only if a list frame is registered for this index; otherwise the left
    // pane stays empty and fmMczLst stays null.
    if (AppIF && AppIF->ListFrames.Exs(mcz)) {
        fmMczLst = qobject_cast<TxfmListaBazowa *>(AppIF->fmLista(mcz, mcz, mcz, &m_parametryListy, paZlecenia));
        if (fmMczLst)
            fmMczLst->show();
    }
}

void TfmZlnKln::DodajWarunki(TEwidencja *ewidencja)
{
    TxfmKalendarzBazowy::DodajWarunki(ewidencja);
    // Slots refer to their machine through FK_MCZ_MSZ, the same column that SetResource uses to
    // place them in rows.
    if (ewidencja && ewidencja->RefreshData)
        m_maszyny->DodajWarunek(ewidencja->RefreshData->Conditions, QStringLiteral("FK_MCZ_MSZ"));
}

void TfmZlnKln::RefreshEwidencja(TEwidencja *ewidencja)
{
    // Placing or moving a slot can change what the list shows, so the list is reloaded together
    // with the register.
    if (fmMczLst)
        fmMczLst->Refresh(0);
    TxfmKalendarzBazowy::RefreshEwidencja(ewidencja);
}

void TfmZlnKln::RefreshResources(TResourceParams *list)
{
    if (list) {
        // The list's extra conditions are rebuilt from the current choice each time; with no
        // machine picked they stay empty and do not limit the rows.
        list->WarunkiDodatkowe.clear();
        m_maszyny->DodajWarunek(list->WarunkiDodatkowe, QStringLiteral("ID"));
    }
    TxfmKalendarzBazowy::RefreshResources(list);
}

// ---- moving, resizing and dropping ----

bool TfmZlnKln::zdarzenieSlotu(const SchedulerEventRef &event) const
{
    // Compares the logic index of the event's register, so dragging and sizing are limited to
    // slots.
    return GetEventMI(event) == IDX("MI_MCZ");
}

bool TfmZlnKln::schMainBeforeDragEvent(const SchedulerEventRef &event) const
{
    return zdarzenieSlotu(event);
}

bool TfmZlnKln::schMainBeforeSizingEvent(const SchedulerEventRef &event) const
{
    return zdarzenieSlotu(event);
}

bool TfmZlnKln::schMainDragOver(const QMimeData *, const SchedulerHit &) const
{
    // Accepts any data while it hovers; the source and the target are checked in schMainDragDrop.
    return true;
}

int TfmZlnKln::maszyna(int wiersz) const
{
    const auto &zasoby = agStorage->resources();
    // Translates a row number into a machine key, with 0 for "no machine". With three rows, row 2
    // gives the third machine's key, while rows 3 and -1 give 0, as does an id that is not a
    // number.
    return wiersz >= 0 && wiersz < int(zasoby.size()) ? zasoby[std::size_t(wiersz)].id.toInt() : 0;
}

void TfmZlnKln::schMainDragDrop(const QMimeData *data, const SchedulerHit &hit)
{
    const GridDragPayload *ladunek = GridDragPayload::of(data);
    // The drop must come from a grid view whose owner is a list frame; other payloads are ignored
    // without a reload.
    auto *lista = ladunek && ladunek->sourceView() ? qobject_cast<TxfmListaBazowa *>(ladunek->owner()) : nullptr;
    if (!lista || lista->DragDropId.isEmpty())
        return;
    const QList<int> sloty = mch::Klucze(lista->GetSelectedIdList(QStringLiteral("ID")));
    // A drop without a valid time counts as no machine, so nothing is placed and only the reload
    // below takes place.
    const int m = hit.time.isValid() ? maszyna(hit.resource) : 0;
    auto *logika = AppIF ? dynamic_cast<LogMcz *>(AppIF->Logs.Val(IDX("MI_MCZ"))) : nullptr;
    if (m > 0 && logika)
        logika->UlozNaMaszynie(sloty, m, hit.time);
    Refresh();
}

void TfmZlnKln::ZapiszZdarzenie(const SchedulerEventRef &event, const QDateTime &start, const QDateTime &finish,
                                int resource)
{
    const int id = GetEventID(event);
    TvynTable *sloty = AppIF ? AppIF->Tables.Val(IDX("MI_MCZ")) : nullptr;
    // Repeats the slot test, since this method writes to the table and is also reached from the
    // resize signal.
    if (!zdarzenieSlotu(event) || id <= 0 || !sloty)
        return;
    TvynRecord wartosci{{QStringLiteral("CZAS_OD"), vyn::rtl::DateTimeToStr(start)},
                        {QStringLiteral("CZAS_DO"), vyn::rtl::DateTimeToStr(finish)}};
    // Moved onto a machine row: that machine; resized or not grouped by machine: its own.
    if (const int m = maszyna(resource); m > 0)
        wartosci.emplace(QStringLiteral("FK_MCZ_MSZ"), QString::number(m));
    QString pole;
    sloty->UpdatePk(&wartosci, pole, QString::number(id), false, false);
    // Runs whatever the update returned, so the event is drawn again from the stored times.
    Refresh();
}

// ---- the chosen machines ----

QString TfmZlnKln::MszIds() const
{
    return m_maszyny->Klucze();
}

void TfmZlnKln::edFk_MszPropertiesButtonClick(int przycisk)
{
    if (przycisk == 0) {
        if (!m_maszyny->Wybierz(this))
            return;
    } else {
        m_maszyny->Wyczysc();
    }
    // Unlike the object calendar, this one is not disabled at the start, so there is no enabling
    // step. Rows come first, then slots.
    RefreshRes();
    Refresh();
}

void TfmZlnKln::OnLoadViewSettings(vyn::rtl::IniFile *ini)
{
    // The result is not needed, because loading a layout does not switch this calendar on or off.
    m_maszyny->Wczytaj(ini);
}

void TfmZlnKln::OnSaveViewSettings(vyn::rtl::IniFile *ini)
{
    m_maszyny->Zapisz(ini);
}

#include "moc_ufmZlnKln.cpp"
