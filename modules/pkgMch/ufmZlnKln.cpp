// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmZlnKln.h"

#include "Convert.h"
#include "EditorTypes.h"
#include "GridDrag.h"
#include "Identifiers.h"
#include "IniFile.h"
#include "Scheduler.h"
#include "SchedulerStorage.h"
#include "uAppInterface.h"
#include "uLogMcz.h"
#include "uMchFormularz.h"
#include "uvynRefreshData.h"
#include "uvynTable.h"
#include "uxfmListaBazowa.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QSplitter>
#include <QToolButton>
#include <QVBoxLayout>

using namespace vyn::widgets;

namespace {

// Shows production slots in a scheduler beside a list of operations and writes the user's changes
// back. Rows dropped from the list go through LogMcz onto a machine, while a slot moved or resized
// in the scheduler is saved by ZapiszZdarzenie; both paths end in a refresh. MszIds, the
// comma-separated keys of the chosen machines, is shared state: the picker and the stored view
// settings fill it, and the conditions for slots and for resource rows are built from it. An empty
// choice means no restriction.
const QString kUstawienia = QStringLiteral("USTAWIENIA");
const QString kMszIds = QStringLiteral("MSZ_IDS");
const QString kWybierz = QStringLiteral("Wybierz obiekty");
const QString kObiektow = QStringLiteral(" obiektów");
// The machine's code, and its name on a second line when it has one.
const QString kPodpisMaszyny =
    QStringLiteral("KOD || IIF ( NAZWA IS NOT NULL AND NAZWA <> '', ASCII_CHAR(13)||ASCII_CHAR(10)|| NAZWA , '' )");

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

// The keys of a comma-separated list that are whole numbers above 0, in their order.
QStringList klucze(const QString &lista)
{
    // Keys are rebuilt from parsed numbers, so nothing but digits gets into the conditions: "12,
    // abc,0,-4,7" gives "12" and "7". A number too large for int is dropped too, and duplicates
    // stay.
    QStringList wynik;
    for (const QString &k : lista.split(u',', Qt::SkipEmptyParts)) {
        bool liczba = false;
        const int v = k.trimmed().toInt(&liczba);
        if (liczba && v > 0)
            wynik << QString::number(v);
    }
    return wynik;
}

TvynDbWhereConditions wsrod(const QStringList &klucze)
{
    // The values of the IN condition are joined by line breaks, not by the commas MszIds uses.
    return TvynDbWhereConditions(vynSqlGlobal::woIn, klucze.join(u'\n'), QString(), false, false);
}

} // namespace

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
    // The embedded list goes while this form's members, among them the parameter map it was
    // created from, still exist. Deleting null, when no list was made, does nothing.
    delete fmMczLst.data();
}

void TfmZlnKln::zbuduj()
{
    setObjectName(QStringLiteral("fmZlnKln"));
    MszIds.clear();
    // Slots move between machines; their minutes need hours on the time line.
    schMain->setMoveBetweenResources(true);
    schMain->setTimeLineUnit(SchedulerTimeLineUnit::Hour);
    schdbMain->setFields(polaSlotow());

    // The slot list at the left of the scheduler, beyond a splitter.
    auto *uklad = static_cast<QVBoxLayout *>(paMain->layout());
    // The index is taken before the scheduler leaves the layout, so the splitter can fill the same
    // place.
    const int pozycja = uklad->indexOf(schMain);
    uklad->removeWidget(schMain);
    splZlecenia = new QSplitter(Qt::Horizontal, paMain);
    splZlecenia->setObjectName(QStringLiteral("splZlecenia"));
    paZlecenia = new QWidget(splZlecenia);
    paZlecenia->setObjectName(QStringLiteral("paZlecenia"));
    paZlecenia->setMinimumWidth(200);
    splZlecenia->addWidget(paZlecenia);
    splZlecenia->addWidget(schMain);
    // Index 1 is the scheduler: it takes the extra width when the window grows.
    splZlecenia->setStretchFactor(1, 1);
    // Starting widths count as a ratio, about two parts list to three parts scheduler.
    splZlecenia->setSizes({480, 720});
    uklad->insertWidget(pozycja, splZlecenia, 1);

    // The resource selector with its label, the machine picker with its own.
    auto *przyciski = static_cast<QHBoxLayout *>(paButtons->layout());
    laWidok = new QLabel(QStringLiteral("Widok"), paButtons);
    laWidok->setObjectName(QStringLiteral("laWidok"));
    przyciski->insertWidget(przyciski->indexOf(cbRes), laWidok);
    cbRes->show();
    laFk_Msz = new QLabel(QStringLiteral("Pracownicy"), paButtons);
    laFk_Msz->setObjectName(QStringLiteral("laFk_Msz"));
    edFk_Msz = mch::Edytor<ButtonEdit>(QStringLiteral("edFk_Msz"), EditKind::ButtonEdit, 1);
    edFk_Msz->setParent(paButtons);
    edFk_Msz->setText(kWybierz);
    edFk_Msz->setMinimumWidth(130);
    // Read after laWidok has gone in, so that shift is already counted. With cbEwidencje at 3 the
    // label goes to 4 and the picker to 5.
    const int poEwidencjach = przyciski->indexOf(cbEwidencje) + 1;
    przyciski->insertWidget(poEwidencjach, laFk_Msz);
    przyciski->insertWidget(poEwidencjach + 1, edFk_Msz);
    connect(edFk_Msz, &EditorWidget::buttonClicked, this, &TfmZlnKln::edFk_MszPropertiesButtonClick);

    sbDodaj->hide();
    sbKlonuj->hide();
    // The hooks put the checks below in the scheduler's way before a drag, a resize or a drop
    // begins to count.
    schMain->beforeDrag = [this](const SchedulerEventRef &e) { return schMainBeforeDragEvent(e); };
    schMain->beforeSizing = [this](const SchedulerEventRef &e) { return schMainBeforeSizingEvent(e); };
    schMain->beforeDrop = [this](const QMimeData *data, const SchedulerHit &hit) { return schMainDragOver(data, hit); };
    connect(schMain, &Scheduler::externalDropped, this, &TfmZlnKln::schMainDragDrop);
    connect(schMain, &Scheduler::eventDragged, this, &TfmZlnKln::ZapiszZdarzenie);
    connect(schMain, &Scheduler::eventSized, this,
            [this](const SchedulerEventRef &e, const QDateTime &start, const QDateTime &finish) {
                // A resize has no target row; -1 makes maszyna return 0, and the slot keeps its
                // machine.
                ZapiszZdarzenie(e, start, finish, -1);
            });
}

void TfmZlnKln::SetFrameSettings()
{
    StartDateField = QStringLiteral("DATA_START_FILTR");
    FinishDateField = QStringLiteral("DATA_STOP_FILTR");
}

void TfmZlnKln::AfterCreate()
{
    // Machine rows are matched to slots by FK_MCZ_MSZ, the same field ZapiszZdarzenie writes when
    // a slot changes rows.
    SetResource(1, QStringLiteral("Obiekty"), IDX("MI_MSZ"), kPodpisMaszyny, QStringLiteral("FK_MCZ_MSZ"), {});
    SetEwidencja(1, QStringLiteral("Zlecenia produkcji"), IDX("MI_ZLNKLN"), IDX("MI_MCZ"), schdbMain, rdMain.get());
    ZmienWidok(4);
    TxfmKalendarzBazowy::AfterCreate();
    cbRes->setCurrentIndex(1);

    // The map is a member, so the address handed to fmLista stays valid after this method ends.
    // The list gets a drag identifier here; schMainDragDrop ignores a list whose DragDropId is
    // empty.
    m_parametryListy = {{QStringLiteral("_@TITLE"), QStringLiteral(" · OPERACJE · ")},
                        {QStringLiteral("_@DRAGDROPID"), QStringLiteral("DRAG_MCZ")},
                        {QStringLiteral("_@NO_DETAILS"), QStringLiteral("1")}};
    const int mcz = IDX("MI_MCZ");
    // When no such list is registered, the left panel stays empty and the calendar works without
    // it.
    if (AppIF && AppIF->ListFrames.Exs(mcz)) {
        fmMczLst = qobject_cast<TxfmListaBazowa *>(AppIF->fmLista(mcz, mcz, mcz, &m_parametryListy, paZlecenia));
        if (fmMczLst)
            fmMczLst->show();
    }
}

void TfmZlnKln::DodajWarunki(TEwidencja *ewidencja)
{
    TxfmKalendarzBazowy::DodajWarunki(ewidencja);
    const QStringList wybrane = klucze(MszIds);
    // With MszIds "3,8" only slots whose FK_MCZ_MSZ is 3 or 8 are read; the base class's
    // conditions stay in force.
    if (!wybrane.isEmpty() && ewidencja && ewidencja->RefreshData)
        ewidencja->RefreshData->Conditions.insert({QStringLiteral("FK_MCZ_MSZ"), wsrod(wybrane)});
}

void TfmZlnKln::RefreshEwidencja(TEwidencja *ewidencja)
{
    // The operations list is reloaded with the calendar, so a slot just placed or moved shows its
    // new state in both.
    if (fmMczLst)
        fmMczLst->Refresh(0);
    TxfmKalendarzBazowy::RefreshEwidencja(ewidencja);
}

void TfmZlnKln::RefreshResources(TResourceParams *list)
{
    if (list) {
        // Cleared first, so the condition of an earlier choice doesn't linger, above all when the
        // new choice is empty.
        list->WarunkiDodatkowe.clear();
        const QStringList wybrane = klucze(MszIds);
        if (!wybrane.isEmpty())
            list->WarunkiDodatkowe.insert({QStringLiteral("ID"), wsrod(wybrane)});
    }
    TxfmKalendarzBazowy::RefreshResources(list);
}

// ---- moving, resizing and dropping ----

bool TfmZlnKln::zdarzenieSlotu(const SchedulerEventRef &event) const
{
    // Events of any other kind are neither dragged nor resized, and ZapiszZdarzenie refuses them
    // as well.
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
    // Anything may hover; what was dragged and where it lands is checked only in schMainDragDrop.
    return true;
}

int TfmZlnKln::maszyna(const SchedulerHit &hit) const
{
    const auto &zasoby = agStorage->resources();
    // hit.resource is an index into the storage's rows, not a key. An invalid time or an index
    // outside the rows gives 0, which callers read as "no machine"; index 2 gives the id of the
    // third row.
    if (!hit.time.isValid() || hit.resource < 0 || hit.resource >= int(zasoby.size()))
        return 0;
    return zasoby[std::size_t(hit.resource)].id.toInt();
}

void TfmZlnKln::schMainDragDrop(const QMimeData *data, const SchedulerHit &hit)
{
    const GridDragPayload *ladunek = GridDragPayload::of(data);
    // Only a drag that began in the grid of a list window has an owner of this type; other drags
    // end here.
    auto *lista = ladunek && ladunek->sourceView() ? qobject_cast<TxfmListaBazowa *>(ladunek->owner()) : nullptr;
    if (!lista || lista->DragDropId.isEmpty())
        return;
    QList<int> sloty;
    // klucze has already dropped what isn't a positive number, so toInt can't fail.
    for (const QString &k : klucze(lista->GetSelectedIdList(QStringLiteral("ID"))))
        sloty << k.toInt();
    const int m = maszyna(hit);
    auto *logika = AppIF ? dynamic_cast<LogMcz *>(AppIF->Logs.Val(IDX("MI_MCZ"))) : nullptr;
    // A drop that misses the machine rows places nothing, but the view is still refreshed.
    if (m > 0 && logika)
        logika->UlozNaMaszynie(sloty, m, hit.time);
    Refresh();
}

void TfmZlnKln::ZapiszZdarzenie(const SchedulerEventRef &event, const QDateTime &start, const QDateTime &finish, int resource)
{
    const int id = GetEventID(event);
    TvynTable *sloty = AppIF ? AppIF->Tables.Val(IDX("MI_MCZ")) : nullptr;
    // Without a slot event, a positive key and the slots' table there is nothing to write.
    if (!zdarzenieSlotu(event) || id <= 0 || !sloty)
        return;
    TvynRecord wartosci{{QStringLiteral("CZAS_OD"), vyn::rtl::DateTimeToStr(start)},
                        {QStringLiteral("CZAS_DO"), vyn::rtl::DateTimeToStr(finish)}};
    // Moved onto a machine row: that machine; resized or not grouped by machine: its own.
    if (const int m = maszyna(SchedulerHit{SchedulerHitKind::TimeCell, start, resource, {}}); m > 0)
        wartosci.emplace(QStringLiteral("FK_MCZ_MSZ"), QString::number(m));
    QString pole;
    sloty->UpdatePk(&wartosci, pole, QString::number(id), false, false);
    // Reloading shows the times as the table holds them, rather than as the mouse left them.
    Refresh();
}

// ---- the chosen machines ----

void TfmZlnKln::edFk_MszPropertiesButtonClick(int)
{
    // The current choice goes in as _@CHECK_IDS, and the same map brings the new one back.
    TAppMapa params{{QStringLiteral("_@NO_DETAILS"), QStringLiteral("1")},
                    {QStringLiteral("_@TITLE"), QStringLiteral(" · WYBIERZ OBIEKTY · ")},
                    {QStringLiteral("_@MULTISELECT"), QStringLiteral("1")},
                    {QStringLiteral("_@CHECK"), QStringLiteral("1")},
                    {QStringLiteral("_@CHECK_IDS"), MszIds}};
    const int msz = IDX("MI_MSZ");
    // A result of 0 or less keeps the previous machines and the button's text.
    if (!AppIF || AppIF->fmLista(msz, true, msz, msz, &params, this) <= 0)
        return;
    MszIds = params[QStringLiteral("_@PK_LIST")];
    const QString ile = params.count(QStringLiteral("_@ITEMS_COUNT")) ? params[QStringLiteral("_@ITEMS_COUNT")] : QStringLiteral("0");
    edFk_Msz->setText(ile + kObiektow);
    // Rows and slots are both restricted by MszIds, so both are reloaded.
    RefreshRes();
    Refresh();
}

void TfmZlnKln::OnLoadViewSettings(vyn::rtl::IniFile *ini)
{
    if (!ini)
        return;
    MszIds = ini->ReadString(kUstawienia, kMszIds, QString());
    // The count comes from the list itself: "4,9,12" shows "3 obiektów". With nothing stored the
    // prompt set in zbuduj stays.
    if (!MszIds.isEmpty())
        edFk_Msz->setText(QString::number(MszIds.split(u',').size()) + kObiektow);
}

void TfmZlnKln::OnSaveViewSettings(vyn::rtl::IniFile *ini)
{
    if (ini)
        ini->WriteString(kUstawienia, kMszIds, MszIds);
}
