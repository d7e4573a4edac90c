// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmPrcKln.h"

#include "Convert.h"
#include "EditorTypes.h"
#include "Identifiers.h"
#include "Scheduler.h"
#include "SchedulerStorage.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uAppLogProcedura.h"
#include "uvynRefreshData.h"
#include "uvynTable.h"
#include "uxfrWyborPracownikow.h"
#include "vynKmn.h"

#include <QComboBox>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <QToolButton>

using namespace vyn::widgets;
using AppLog::vynValue;

namespace {

// Used as the resource field, as a selected column and in the employee condition, which keeps the
// three in agreement.
const QString kPrcPole = QStringLiteral("FK_PRC");
// The identifiers of the two record sets; AfterCreate registers them and DodajWarunki tells them
// apart by kPraca.
constexpr int kPraca = 1;
constexpr int kUrlopy = 2;

// The columns both views give the storages: whole days coloured and captioned by the view.
SchedulerFields polaKalendarzaPrc()
{
    SchedulerFields f;
    f.id = QStringLiteral("ID");
    f.start = QStringLiteral("START_DATE");
    f.finish = QStringLiteral("FINISH_DATE");
    f.caption = QStringLiteral("CAPTION");
    f.colour = QStringLiteral("LABEL_COLOR");
    f.resourceId = kPrcPole;
    f.wholeDays = true;
    return f;
}

// Has to contain every column named in polaKalendarzaPrc, since the storages can only fill their
// fields from what is selected.
const QStringList kKolumnyPrc = {QStringLiteral("ID"),          QStringLiteral("START_DATE"),
                                 QStringLiteral("FINISH_DATE"), QStringLiteral("CAPTION"),
                                 QStringLiteral("LABEL_COLOR"), kPrcPole};

TvynDbWhereConditions rownePrc(const QString &wartosc)
{
    return TvynDbWhereConditions(vynSqlGlobal::woEqual, wartosc, QString(), false, false);
}

// A Boolean text of the day-selection dialog: a number other than 0, or "true".
bool tak(const QString &tekst)
{
    // "1" and "-1" are true, "0" is false; text that is no number is true only as "true" in any
    // letter case, so an empty text is false.
    bool liczba = false;
    const int n = tekst.trimmed().toInt(&liczba);
    return liczba ? n != 0 : tekst.trimmed().compare(QLatin1String("true"), Qt::CaseInsensitive) == 0;
}

// The period kind of P_KND_GENERUJ_DNI for the dialog's unit; "0" for any other text.
QString rodzajOkresu(const QString &okres)
{
    static const std::pair<const char *, const char *> rodzaje[] = {
        {"Godzina", "1"}, {"Dzień", "2"}, {"Tydzień", "3"}, {"Miesiąc", "4"}};
    // The match is exact, including case and Polish letters, which is why the names are decoded
    // from UTF-8 before comparing.
    for (const auto &[nazwa, kod] : rodzaje)
        if (okres == QString::fromUtf8(nazwa))
            return QLatin1String(kod);
    return QStringLiteral("0");
}

// The seven-day pattern, Monday first, and the holiday flag of the dialog's answer.
std::pair<QString, bool> wzorDni(const TAppMapa &sel)
{
    // The working-days choice outranks the single day ticks and the holiday tick, neither of which
    // is read in that case.
    if (tak(vynValue(&sel, QStringLiteral("PRACUJACE"))))
        return {QStringLiteral("1111100"), false};
    QString wzor;
    // The order of the names is the order of the digits: Monday, Wednesday and Friday ticked give
    // "1010100".
    for (const char *dzien : {"PN", "WT", "SR", "CZ", "PT", "SB", "ND"})
        wzor += tak(vynValue(&sel, QLatin1String(dzien))) ? u'1' : u'0';
    return {wzor, tak(vynValue(&sel, QStringLiteral("WOLNE")))};
}

}   // namespace

TfmPrcKln::TfmPrcKln(int mainIndex, int sqlIndex, const TAppMapa *params, QWidget *owner)
    : TxfmKalendarzBazowy(mainIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmPrcKln::TfmPrcKln(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmKalendarzBazowy(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

TfmPrcKln::~TfmPrcKln() = default;

void TfmPrcKln::zbuduj()
{
    setObjectName(QStringLiteral("fmPrcKln"));
    schdbMain->setFields(polaKalendarzaPrc());
    rdMain->SetSelectFields(kKolumnyPrc);
    // Leave gets a storage and a refresher of its own beside schdbMain and rdMain, with the same
    // fields and columns, so both sets appear on the same employee rows.
    Urlopy = &NoweZrodlo(QStringLiteral("PrcUrl"));
    Urlopy->Storage->setFields(polaKalendarzaPrc());
    Urlopy->Odswiezanie->SetSelectFields(kKolumnyPrc);

    // The chooser and "Zaznacz wybrane" in a row under the base's buttons.
    Pracownicy = new TxfrWyborPracownikow(*this, {{QStringLiteral("NIE_SYSTEMOWY"), QStringLiteral("1")}});
    // These two only point at the chooser's own widgets, for direct access from the form.
    laPracownicy = Pracownicy->laPracownicy;
    edFk_Prc = Pracownicy->edFk_Prc;
    btZaznacz = new QPushButton(QStringLiteral("Zaznacz wybrane"), Pracownicy);
    btZaznacz->setObjectName(QStringLiteral("btZaznacz"));
    Pracownicy->Dodaj(btZaznacz);
    connect(edFk_Prc, &EditorWidget::buttonClicked, this, &TfmPrcKln::edFk_LnePropertiesButtonClick);
    connect(btZaznacz, &QPushButton::clicked, this, &TfmPrcKln::btZaznaczClick);
    sbDodaj->hide();
    sbKlonuj->hide();

    // The time line of weeks under months, a week 30 pixels wide; the scale runs 30 to 360 in
    // steps of 30.
    schMain->setTimeLineUnit(SchedulerTimeLineUnit::Week);
    schMain->setTimeLineTimeStep(60);
    schMain->setTimeLineUnitWidth(30);
    // Changing the range can move the slider's value and emit its signals; the blocker holds them
    // back until this method ends.
    const QSignalBlocker cisza(tbSkala);
    tbSkala->setMinimum(30);
    tbSkala->setSingleStep(30);
    tbSkala->setPageStep(30);
    tbSkala->setTickInterval(30);
}

// The same column names as the start and finish in polaKalendarzaPrc; rename them together.
void TfmPrcKln::SetFrameSettings()
{
    StartDateField = QStringLiteral("START_DATE");
    FinishDateField = QStringLiteral("FINISH_DATE");
}

// Resources and record sets are declared first, then the rows and the view are chosen, and only
// then does the base continue with all of it in place.
void TfmPrcKln::AfterCreate()
{
    // The caption puts the code on one line and the surname and first name on the next. System
    // employees are left out here, as they are in DodajWarunki.
    SetResource(1, QStringLiteral("Pracownicy"), IDX("MI_PRC"),
                QStringLiteral("KOD || ASCII_CHAR(13) || ASCII_CHAR(10)|| NAZWISKO || ' ' || IMIE "), kPrcPole,
                {{QStringLiteral("SYSTEMOWY"), rownePrc(QStringLiteral("0"))}});
    SetEwidencja(kPraca, QStringLiteral("Praca"), IDX("MI_PRCKLN"), IDX("MI_KSZ"), schdbMain, rdMain.get());
    SetEwidencja(kUrlopy, QStringLiteral("Urlopy"), IDX("MI_URLKLN"), IDX("MI_URP"), Urlopy->Storage,
                 Urlopy->Odswiezanie.get());
    // The employees' rows: both storages take their resource from FK_PRC.
    cbRes->setCurrentIndex(1);
    ZmienWidok(4);
    TxfmKalendarzBazowy::AfterCreate();
    // With nobody chosen the calendar starts disabled, showing the chooser's message; a choice
    // made by the button or loaded from the saved settings enables it.
    if (!Pracownicy->Wybrani())
        DisableCalendar(TxfrWyborPracownikow::BezWyboru());
}

const QString &TfmPrcKln::PrcIds() const
{
    return Pracownicy->Ids();
}

// A choice restricts the rows to the chosen employees and adds no test for inactive ones; without
// a choice only active employees remain. The column names are parameters because the resources and
// the two record sets name them differently.
void TfmPrcKln::warunekPracownikow(TvynConditions &warunki, const QString &kolumna, const QString &nieaktywny) const
{
    if (Pracownicy->Wybrani())
        Pracownicy->Warunek(warunki, kolumna);
    else
        warunki.insert({nieaktywny, rownePrc(QStringLiteral("0"))});
}

void TfmPrcKln::DodajWarunki(TEwidencja *ewidencja)
{
    TxfmKalendarzBazowy::DodajWarunki(ewidencja);
    // The base has already handled the call; without a refresher there is no place for the
    // conditions below.
    if (!ewidencja || !ewidencja->RefreshData)
        return;
    TvynConditions &warunki = ewidencja->RefreshData->Conditions;
    const bool praca = ewidencja->ID == kPraca;
    // The leave set carries the employee's flags under a PRC_ prefix, the work set without one.
    warunki.insert(
        {praca ? QStringLiteral("SYSTEMOWY") : QStringLiteral("PRC_SYSTEMOWY"), rownePrc(QStringLiteral("0"))});
    warunekPracownikow(warunki, kPrcPole, praca ? QStringLiteral("NIEAKTYWNY") : QStringLiteral("PRC_NIEAKTYWNY"));
}

// Keeps the rows in step with the records: the same rule as in DodajWarunki, but on the employee's
// own ID instead of FK_PRC.
void TfmPrcKln::RefreshResources(TResourceParams *list)
{
    if (list) {
        // Cleared first, or the conditions of the previous choice would remain beside the new
        // ones.
        list->WarunkiDodatkowe.clear();
        warunekPracownikow(list->WarunkiDodatkowe, QStringLiteral("ID"), QStringLiteral("NIEAKTYWNY"));
    }
    // The base comes last so that it works with the conditions just set.
    TxfmKalendarzBazowy::RefreshResources(list);
}

void TfmPrcKln::OnSaveViewSettings(vyn::rtl::IniFile *ini)
{
    Pracownicy->Zapisz(ini);
}

void TfmPrcKln::OnLoadViewSettings(vyn::rtl::IniFile *ini)
{
    // Only a successfully restored choice enables the calendar; otherwise its state is left alone.
    if (Pracownicy->Wczytaj(ini))
        EnableCalendar();
}

void TfmPrcKln::edFk_LnePropertiesButtonClick(int button)
{
    // When the chooser reports no change to act on, neither the rows nor the records are read
    // again.
    if (!Pracownicy->Przycisk(button))
        return;
    EnableCalendar();
    RefreshRes();
    Refresh();
}

// Finds the employee whose row was last pointed at. A position outside the resource list gives 0,
// which btZaznaczClick treats as no employee.
int TfmPrcKln::wybranyPracownik() const
{
    const int zasob = schMain->activeHitTest().resource;
    const auto &zasoby = agStorage->resources();
    if (zasob < 0 || zasob >= int(zasoby.size()))
        return 0;
    return zasoby[size_t(zasob)].id.toInt();
}

// Generates work days for the marked range. They belong to the work template of the employee
// pointed at, not to the person, so everyone on that template is affected. Two dialogs collect the
// day pattern and the day's details, and leaving any step early writes nothing.
void TfmPrcKln::btZaznaczClick()
{
    const int prc = wybranyPracownik();
    TvynTable *pracownicy = AppIF ? AppIF->Tables.Val(IDX("MI_PRC")) : nullptr;
    if (prc <= 0 || !pracownicy)
        return;
    QString szablon;
    // An employee without a template leaves the text empty, which becomes 0 and ends the action.
    pracownicy->SelectFieldPk(szablon, QStringLiteral("FK_PRC_KPS"), QString::number(prc));
    const int kps = vyn::rtl::StrToIntDef(szablon, 0);
    if (kps <= 0)
        return;
    const TvynConditions wspolny{{QStringLiteral("FK_PRC_KPS"), rownePrc(QString::number(kps))}};
    // The count includes the chosen employee, so 1 means nobody else shares the template and no
    // question is asked; from 2 on, anything but a yes stops here.
    if (pracownicy->RecordCount(pracownicy->MakeWhere(&wspolny, QString())) >= 2
        && AppIF->Kom(QStringLiteral("Do szablonu pracy wybranego pracownika przypisanych jest więcej pracowników. "
                                     "Zmiany będą widoczne dla wszystkich pracowników podpiętych pod ten sam szablon. "
                                     "Czy kontynuować? "),
                      vynKmn::kmnZapytanie, 0)
            != vynKmn::odpTak)
        return;
    // The map goes both ways: it offers the marked days to the dialog and then holds its answer,
    // so the dates used below are those confirmed there.
    TAppMapa sel{{QStringLiteral("DATA_OD"), vyn::rtl::DateToStr(schMain->selectedFirstDay())},
                 {QStringLiteral("DATA_DO"), vyn::rtl::DateToStr(schMain->selectedLastDay())}};
    TAppMapa bez;
    if (AppIF->Dialog(IDX("DI_SEL"), &sel, &bez, this) <= 0)
        return;
    const auto [wzor, swieta] = wzorDni(sel);
    const bool okresowo = tak(vynValue(&sel, QStringLiteral("PARZYSTE_NIEPARZYSTE")));
    // Carries the template's key into the day dialog and brings back the hours, status, remarks
    // and colour.
    TAppMapa dzien{{QStringLiteral("FK_KZP_KPS"), QString::number(kps)}};
    TAppMapa tytul{{QStringLiteral("_@TITLE"), QStringLiteral(" · SZABLON KALENDARZA PRACY · ")}};
    if (AppIF->Dialog(IDX("DI_KLN_PRC"), &dzien, &tytul, this) <= 0)
        return;
    // The procedure gets the pattern and, for a periodic choice, the period: "Tydzień" with an
    // interval of 2 sends kind "3" and period "2". Without the periodic choice both are "0",
    // whatever the dialog left in those fields.
    AppLog::Procedura(
        IDX("SPI_P_KND_GENERUJ_DNI"),
        {{QStringLiteral("PI_DATA_START"), vynValue(&sel, QStringLiteral("DATA_OD"))},
         {QStringLiteral("PI_DATA_STOP"), vynValue(&sel, QStringLiteral("DATA_DO"))},
         {QStringLiteral("PI_GODZINA_OD"), vynValue(&dzien, QStringLiteral("GODZINA_OD"))},
         {QStringLiteral("PI_GODZINA_DO"), vynValue(&dzien, QStringLiteral("GODZINA_DO"))},
         {QStringLiteral("PI_STATUS"), vynValue(&dzien, QStringLiteral("STATUS"))},
         {QStringLiteral("PI_UWAGI"), vynValue(&dzien, QStringLiteral("UWAGI"))},
         {QStringLiteral("PI_KOLOR"), vynValue(&dzien, QStringLiteral("KOLOR"))},
         {QStringLiteral("PI_ID_KSZ"), QString::number(kps)},
         {QStringLiteral("PI_DNI"), wzor},
         {QStringLiteral("PI_SWIETA"), swieta ? QStringLiteral("1") : QStringLiteral("0")},
         {QStringLiteral("PI_RODZAJ_OKRESU"),
          okresowo ? rodzajOkresu(vynValue(&sel, QStringLiteral("OKRES"))) : QStringLiteral("0")},
         {QStringLiteral("PI_OKRES"), okresowo ? vynValue(&sel, QStringLiteral("INTERWAL")) : QStringLiteral("0")}});
    // The days are generated in the database, so the records have to be read again before they can
    // appear.
    Refresh();
}
