// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmKlnRcp.h"

#include "EditorTypes.h"
#include "Identifiers.h"
#include "Scheduler.h"
#include "SchedulerStorage.h"
#include "uvynRefreshData.h"
#include "uxfrWyborPracownikow.h"

#include <QComboBox>
#include <QListWidget>
#include <QToolButton>

using namespace vyn::widgets;

namespace {

// Builds a calendar on the shared base and narrows it to the chosen workers. Both constructors end
// in zbuduj, which maps the fields and takes over the chooser's widgets; AfterCreate then
// registers the resources and the source of events. Pracownicy is the shared state: it adds its
// condition to the event query and to the list of workers, and is saved and loaded with the view
// settings. A choice made by button or loaded from the settings enables the calendar.
const QString kPrcPole = QStringLiteral("FK_ECZ_PRC");
// kOdczyty and kOperacje share the value 1 without clashing: the first numbers a source in
// SetEwidencja, the second a resource in SetResource.
constexpr int kOdczyty = 1;
constexpr int kOperacje = 1;
constexpr int kPracownicy = 2;
constexpr int kOsCzasu = 4;

// The view's columns as the scheduler's fields: it supplies colour, caption, type, options and state.
SchedulerFields polaRcp()
{
    SchedulerFields f;
    f.id = QStringLiteral("ID");
    f.start = QStringLiteral("DATA_START");
    f.finish = QStringLiteral("DATA_STOP");
    f.caption = QStringLiteral("PRC_IMIE_NAZWISKO");
    f.message = QStringLiteral("PRC_IMIE_NAZWISKO");
    f.colour = QStringLiteral("KOLOR_ETYKIETY");
    f.location = QStringLiteral("LOKALIZACJA");
    f.type = QStringLiteral("TYP");
    f.options = QStringLiteral("OPCJE");
    f.state = QStringLiteral("STAN");
    // The same column is registered for the workers resource in AfterCreate and filtered in
    // DodajWarunki, so the three uses go through one constant.
    f.resourceId = kPrcPole;
    return f;
}

}   // namespace

TfmKlnRcp::TfmKlnRcp(int mainIndex, int sqlIndex, const TAppMapa *params, QWidget *owner)
    : TxfmKalendarzBazowy(mainIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmKlnRcp::TfmKlnRcp(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmKalendarzBazowy(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

TfmKlnRcp::~TfmKlnRcp() = default;

void TfmKlnRcp::zbuduj()
{
    setObjectName(QStringLiteral("fmKlnRcp"));
    schdbMain->setFields(polaRcp());

    // The chooser comes first, because the label, the editor and the connection below are taken
    // from it.
    Pracownicy = new TxfrWyborPracownikow(*this);
    laPracownicy = Pracownicy->laPracownicy;
    edFk_Prc = Pracownicy->edFk_Prc;
    connect(edFk_Prc, &EditorWidget::buttonClicked, this, &TfmKlnRcp::edFk_PrcPropertiesButtonClick);

    sbDodaj->hide();
    sbKlonuj->hide();
    cbEwidencje->hide();
    cbRes->show();
    schMain->setTimeLineUnit(SchedulerTimeLineUnit::Hour);
    schMain->setTimeLineUnitWidth(60);
}

void TfmKlnRcp::SetFrameSettings()
{
    StartDateField = QStringLiteral("DATA_START_FILTR");
    FinishDateField = QStringLiteral("DATA_STOP_FILTR");
}

void TfmKlnRcp::AfterCreate()
{
    SetResource(kOperacje, QStringLiteral("Operacje technologiczne"), IDX("MI_OTC"), QStringLiteral("KOD"),
                QStringLiteral("FK_OTC"), {});
    SetResource(kPracownicy, QStringLiteral("Pracownicy"), IDX("MI_PRC"), QStringLiteral("KOD"), kPrcPole, {});
    SetEwidencja(kOdczyty, QStringLiteral("Odczyty RCP"), IDX("MI_KLNRCP"), IDX("MI_ECZ"), schdbMain, rdMain.get());
    ZmienWidok(kOsCzasu);
    TxfmKalendarzBazowy::AfterCreate();
    if (!Pracownicy->Wybrani())
        DisableCalendar(TxfrWyborPracownikow::BezWyboru());
}

const QString &TfmKlnRcp::PrcIds() const
{
    return Pracownicy->Ids();
}

void TfmKlnRcp::DodajWarunki(TEwidencja *ewidencja)
{
    // The base conditions come first and the worker condition is added to them; a source without
    // RefreshData gets none.
    TxfmKalendarzBazowy::DodajWarunki(ewidencja);
    if (ewidencja && ewidencja->RefreshData)
        Pracownicy->Warunek(ewidencja->RefreshData->Conditions, kPrcPole);
}

void TfmKlnRcp::RefreshResources(TResourceParams *list)
{
    if (list && list->ID == kPracownicy) {
        // Cleared before the condition is added, so repeated refreshes do not pile up old choices.
        // The column is ID here, since the rows are the workers themselves, while events carry
        // FK_ECZ_PRC. The operations resource passes through untouched.
        list->WarunkiDodatkowe.clear();
        Pracownicy->Warunek(list->WarunkiDodatkowe, QStringLiteral("ID"));
    }
    TxfmKalendarzBazowy::RefreshResources(list);
}

void TfmKlnRcp::OnSaveViewSettings(vyn::rtl::IniFile *ini)
{
    Pracownicy->Zapisz(ini);
}

void TfmKlnRcp::OnLoadViewSettings(vyn::rtl::IniFile *ini)
{
    if (Pracownicy->Wczytaj(ini))
        EnableCalendar();
}

void TfmKlnRcp::edFk_PrcPropertiesButtonClick(int button)
{
    // A false answer means there is nothing to apply, so the calendar keeps its state and is not
    // read again. Otherwise it is enabled first, then the resources are refreshed, then the
    // events.
    if (!Pracownicy->Przycisk(button))
        return;
    EnableCalendar();
    RefreshRes();
    Refresh();
}

void TfmKlnRcp::cbFk_PrcPropertiesChange()
{
    Refresh();
}

#include "moc_ufmKlnRcp.cpp"
