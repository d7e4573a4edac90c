// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmMszKln.h"

#include "DataSet.h"
#include "EditorTypes.h"
#include "FbAttachment.h"
#include "FbNamedParams.h"
#include "FbQuery.h"
#include "FbTransaction.h"
#include "Identifiers.h"
#include "Scheduler.h"
#include "SchedulerStorage.h"
#include "uAppDM.h"
#include "uAppInterface.h"
#include "uLogCommon.h"
#include "uMchKalendarz.h"
#include "uvynDbTechIBC.h"
#include "uvynInterface.h"
#include "uvynRefreshData.h"
#include "uvynSystemLog.h"
#include "uvynView.h"

#include <QSignalBlocker>
#include <QSlider>
#include <QToolButton>

using namespace vyn::widgets;

namespace {

// Shows up to three registers of events on a day time line, limited to the objects the user has
// picked. The constructors build the two extra query chains, the picker and the scheduler hooks;
// AfterCreate then registers the resource and those registers the user has rights to. Each refresh
// passes through DodajWarunki or RefreshResources, where the picked keys become conditions.
// Dragging a service order writes its new day to the database and reloads, while hints are put
// together from the event's own record.
const QString kObiektMszKln = QStringLiteral("MSZ_ID");

bool prawo(const char *kod)
{
    return LogCommon::Uprawnienie(QString::fromLatin1(kod), QString());
}

// The columns of the three calendar views: whole days, coloured by LABEL_COLOR.
SchedulerFields polaZdarzen()
{
    SchedulerFields f;
    f.id = QStringLiteral("ID");
    f.start = QStringLiteral("START_DATE");
    f.finish = QStringLiteral("FINISH_DATE");
    f.caption = QStringLiteral("CAPTION");
    f.colour = QStringLiteral("LABEL_COLOR");
    f.wholeDays = true;
    return f;
}

// The columns the storages read: a month of a thousand objects fetches nothing more.
const QStringList kKolumnyMszKln = {QStringLiteral("ID"),          QStringLiteral("START_DATE"),
                                    QStringLiteral("FINISH_DATE"), QStringLiteral("CAPTION"),
                                    QStringLiteral("LABEL_COLOR"), kObiektMszKln};

// A register's read-only query on the main connection with its data source and refresh component.
void zapytanie(std::unique_ptr<vyn::fb::FbTransaction> &transakcja, std::unique_ptr<vyn::fb::FbQuery> &query,
               std::unique_ptr<vyn::rtl::DataSource> &zrodlo, std::unique_ptr<TvynRefreshData> &odswiezanie)
{
    // The query is built on the transaction, so the transaction must come first and outlive it;
    // the class declares its members in that order, and they are destroyed in reverse. Without a
    // connection a bare query is created, so that the data source and refresh component can still
    // be wired up.
    if (AppDM && AppDM->AppDb) {
        transakcja = std::make_unique<vyn::fb::FbTransaction>(*AppDM->AppDb, vyn::fb::FbTransactionMode::ReadOnly);
        query = std::make_unique<vyn::fb::FbQuery>(*transakcja, QString());
    } else {
        query = std::make_unique<vyn::fb::FbQuery>();
    }
    zrodlo = std::make_unique<vyn::rtl::DataSource>(query.get());
    odswiezanie = std::make_unique<TvynRefreshData>();
    odswiezanie->MainDb = AppDM ? AppDM->DbT : nullptr;
    odswiezanie->MainQuery = query.get();
    odswiezanie->Active = true;
    // Events are built from these columns alone, so a column newly used in polaZdarzen or in the
    // object condition has to be added to kKolumnyMszKln as well.
    odswiezanie->SetSelectFields(kKolumnyMszKln);
}

// The record's text of the column; empty when absent.
QString pole(const TvynRecord &r, const char *kolumna)
{
    // A missing column gives an empty text instead of an error, so a hint line may end after its
    // label.
    const auto it = r.find(QString::fromLatin1(kolumna));
    return it == r.end() ? QString() : it->second;
}

QString obiekt(const TvynRecord &r)
{
    return QStringLiteral("Obiekt: ") + pole(r, "MSZ_KOD") + u' ' + pole(r, "MSZ_NAZWA");
}

QString linia(const char *tekst, const TvynRecord &r, const char *kolumna)
{
    // The label is read as UTF-8 because it holds Polish letters; column names are plain ASCII,
    // for which Latin-1 is enough.
    return QString::fromUtf8(tekst) + pole(r, kolumna);
}

}   // namespace

// The difference is counted in calendar days and added to the stored value, which keeps the time.
// An order planned for the 10th at 14:30 and dropped on the 12th at 00:00 differs by 2 days and
// becomes the 12th at 14:30. A null planned date stays null.
const QString TfmMszKln::iqKlnUpdate =
    QStringLiteral("UPDATE  SERWIS SRW\n"
                   "SET     SRW.DATA_PLANOWANA = DATEADD(  DAY, ( DATEDIFF ( DAY FROM SRW.DATA_PLANOWANA TO "
                   ":START_DATE ) ), SRW.DATA_PLANOWANA )\n"
                   "        WHERE   SRW.ID = :ID");

TfmMszKln::TfmMszKln(int mainIndex, int sqlIndex, const TAppMapa *params, QWidget *owner)
    : TxfmKalendarzBazowy(mainIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmMszKln::TfmMszKln(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmKalendarzBazowy(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

TfmMszKln::~TfmMszKln() = default;

void TfmMszKln::zbuduj()
{
    setObjectName(QStringLiteral("fmMszKln"));
    // The base's own storage and refresh component get the same field mapping and column list as
    // the two chains built below, so the three registers are read alike.
    schdbMain->setFields(polaZdarzen());
    rdMain->SetSelectFields(kKolumnyMszKln);
    // Creates dsKln2, which setDataSource needs a few lines further on; the same holds for dsPwd
    // and schdbPwd.
    zapytanie(iqKln2Transaction, iqKln2, dsKln2, rdMain2);
    iqKln2->setObjectName(QStringLiteral("iqKln2"));
    schdbMain2 = new SchedulerDbStorage(this);
    schdbMain2->setObjectName(QStringLiteral("schdbMain2"));
    schdbMain2->setFields(polaZdarzen());
    schdbMain2->setDataSource(dsKln2.get());
    zapytanie(iqPwdTransaction, iqPwd, dsPwd, rdPwd);
    iqPwd->setObjectName(QStringLiteral("iqPwd"));
    schdbPwd = new SchedulerDbStorage(this);
    schdbPwd->setObjectName(QStringLiteral("schdbPwd"));
    schdbPwd->setFields(polaZdarzen());
    schdbPwd->setDataSource(dsPwd.get());

    mch::PokazWyborZasobow(*this);
    // Must exist before any refresh, as DodajWarunki, RefreshResources and the layout handlers use
    // it without a null check. The label and editor pointers taken from it are borrowed; the
    // widgets belong to the calendar.
    m_obiekty = std::make_unique<mch::TObiektyKalendarza>(*this, QStringLiteral("Obiekty"));
    LMDLabel1 = m_obiekty->Etykieta();
    edFk_Msz = m_obiekty->Edytor();
    connect(edFk_Msz, &EditorWidget::buttonClicked, this, &TfmMszKln::edFk_LnePropertiesButtonClick);
    sbDodaj->hide();
    sbKlonuj->hide();

    // The time line of days; the scale runs 15 to 360 in steps of 15.
    schMain->setTimeLineUnit(SchedulerTimeLineUnit::Day);
    schMain->setTimeLineTimeStep(60);
    schMain->setTimeLineUnitWidth(25);
    {
        // Changing the range or value of a slider emits signals; blocking them keeps this setup
        // from triggering a listener that would react as if the user had moved the scale.
        const QSignalBlocker cisza(tbSkala);
        tbSkala->setRange(15, 360);
        tbSkala->setSingleStep(15);
        tbSkala->setPageStep(15);
        tbSkala->setTickInterval(15);
        tbSkala->setValue(30);
    }
    schMain->hintText = [this](const SchedulerEventRef &e, const QString &own) {
        return schMainGetEventHintText(e, own);
    };
    schMain->beforeDrag = [this](const SchedulerEventRef &e) { return schMainBeforeDragEvent(e); };
    // Only the start is passed on. The finish and the target row are dropped, because the update
    // shifts the planned date and never assigns the order to another object.
    connect(schMain, &Scheduler::eventDragged, this,
            [this](const SchedulerEventRef &e, const QDateTime &start, const QDateTime &, int) {
                schMainEventDragged(e, start);
            });
}

void TfmMszKln::SetFrameSettings()
{
    // These are the same two columns that polaZdarzen maps to the start and finish of an event.
    StartDateField = QStringLiteral("START_DATE");
    FinishDateField = QStringLiteral("FINISH_DATE");
}

void TfmMszKln::AfterCreate()
{
    // The resource and the registers are set up before the base's AfterCreate, so that they are in
    // place when it runs. kObiektMszKln is the column that ties an event to its object row.
    SetResource(1, QStringLiteral("Obiekty"), IDX("MI_MSZ"), mch::PodpisObiektu(), kObiektMszKln, {});
    if (prawo("UPR_MSZ_ZLC")) {
        TEwidencja *e = SetEwidencja(1, QStringLiteral("Zlecenia serwisowe"), IDX("MI_MSZKLN"), IDX("MI_SRW"),
                                     schdbMain, rdMain.get());
        e->SetLegend(QStringLiteral("Naprawy"), 16777088);
        e->SetLegend(QStringLiteral("Przeglądy"), 8453888);
        e->SetLegend(QStringLiteral("Remonty"), 33023);
        e->SetLegend(QStringLiteral("Konserwacje"), 32896);
    }
    if (prawo("UPR_MSZ_ZAW"))
        SetEwidencja(2, QStringLiteral("Zgłoszenia awarii"), IDX("MI_SZGKLN"), IDX("MI_SZG"), schdbMain2, rdMain2.get())
            ->SetLegend(QStringLiteral("Zgłoszenia awarii"), 65535);
    // The number 3 is fixed whether or not the other two registers were added: notifications have
    // no logic index, and the hint code recognises them by this number.
    if (prawo("UPR_MSZ_ZLC"))
        SetEwidencja(3, QStringLiteral("Powiadomienia"), IDX("MI_PWDKLN"), 0, schdbPwd, rdPwd.get())
            ->SetLegend(QStringLiteral("Powiadomienia"), 12632256);
    ZmienWidok(4);
    TxfmKalendarzBazowy::AfterCreate();
    // Tested after the base has finished, so a layout with objects loaded by then leaves the
    // calendar enabled.
    if (m_obiekty->Puste())
        DisableCalendar(QStringLiteral("Wybierz obiekty"));
}

void TfmMszKln::DodajWarunki(TEwidencja *ewidencja)
{
    TxfmKalendarzBazowy::DodajWarunki(ewidencja);
    // The registers hold the object key in MSZ_ID, while the object list in RefreshResources is
    // filtered by its own key ID.
    if (ewidencja && ewidencja->RefreshData)
        m_obiekty->DodajWarunek(ewidencja->RefreshData->Conditions, kObiektMszKln);
}

void TfmMszKln::RefreshResources(TResourceParams *list)
{
    if (list) {
        // Cleared first, so that the condition from an earlier choice does not remain next to the
        // new one or outlive a cleared choice.
        list->WarunkiDodatkowe.clear();
        m_obiekty->DodajWarunek(list->WarunkiDodatkowe, QStringLiteral("ID"));
    }
    TxfmKalendarzBazowy::RefreshResources(list);
}

void TfmMszKln::OnLoadViewSettings(vyn::rtl::IniFile *ini)
{
    if (m_obiekty->Wczytaj(ini))
        EnableCalendar();
}

void TfmMszKln::OnSaveViewSettings(vyn::rtl::IniFile *ini)
{
    m_obiekty->Zapisz(ini);
}

QString TfmMszKln::MszIds() const
{
    return m_obiekty->Klucze();
}

void TfmMszKln::edFk_LnePropertiesButtonClick(int button)
{
    if (button == 0) {
        // Cancelling the dialog leaves the choice and the display untouched, so nothing is
        // reloaded.
        if (!m_obiekty->Wybierz(this))
            return;
    } else {
        m_obiekty->Wyczysc();
    }
    // Enabled before the reloads, since the calendar starts disabled while no object is chosen.
    // The rows are reloaded first, then the events, both with the new keys.
    EnableCalendar();
    RefreshRes();
    Refresh();
}

QString TfmMszKln::schMainGetEventHintText(const SchedulerEventRef &event, const QString &own) const
{
    const TEwidencja *ewidencja = GetEwidencjaByEvent(event);
    const int id = GetEventID(event);
    if (!ewidencja || id < 1 || !AppIF)
        return own;
    const int mi = ewidencja->MainIndex;
    // Orders and failure reports are told apart by logic index, and register 3 is mapped to the
    // notification view. Anything else gives 0, which skips the view lookup and ends in the
    // scheduler's own text.
    const int widok = mi == IDX("MI_SRW") || mi == IDX("MI_SZG") ? mi : ewidencja->ID == 3 ? IDX("MI_PWD") : 0;
    TvynView *v = widok > 0 ? AppIF->Views.Val(widok) : nullptr;
    TvynRecord r;
    // When the view is absent or no record is found, the hint falls back to the text the scheduler
    // supplied.
    if (!v || v->SelectRecordPk(&r, QString::number(id), true) < 1)
        return own;
    QStringList linie;
    if (widok == IDX("MI_SRW")) {
        linie << pole(r, "TYP_TXT") + QStringLiteral(" nr ") + pole(r, "NUMER") << linia("Status: ", r, "STATUS_TXT")
              << obiekt(r);
        // The main activity is optional and its line is left out when empty; the other lines
        // appear even without a value.
        if (!pole(r, "DZL_GLOWNA_OPIS").isEmpty())
            linie << linia("Czynność głowna: ", r, "DZL_GLOWNA_OPIS");
    } else if (widok == IDX("MI_SZG")) {
        linie << linia("Zgłoszenie awarii nr ", r, "NUMER") << linia("Data zgłoszenia: ", r, "DATA")
              << linia("Zgłosił: ", r, "PRC_KOD") << obiekt(r) << linia("Awaria: ", r, "DZL_OPIS")
              << linia("Opis: ", r, "OPIS") << linia("Skutki: ", r, "SAW_NAZWA");
    } else {
        // Only notifications reach this branch, because a view index of 0 has already returned
        // above.
        linie << linia("Powiadomienie: ", r, "RODZAJ_CZYNNOSCI") << obiekt(r) << linia("Czynność: ", r, "DZL_OPIS");
    }
    return linie.join(u'\n');
}

bool TfmMszKln::schMainBeforeDragEvent(const SchedulerEventRef &event) const
{
    // Besides vetoing the start of a drag, this test is repeated in schMainEventDragged before
    // anything is written.
    return GetEventMI(event) == IDX("MI_SRW") && prawo("UPR_MSZ_ZLC_EDC");
}

void TfmMszKln::schMainEventDragged(const SchedulerEventRef &event, const QDateTime &start)
{
    const int id = GetEventID(event);
    if (!schMainBeforeDragEvent(event) || id < 1 || !AppDM || !AppDM->AppDb)
        return;
    // The named parameters are turned into positional ones, and names lists them in the order in
    // which values are expected.
    const vyn::fb::FbNamedSql sql = vyn::fb::parseNamedParameters(iqKlnUpdate);
    QVariantList wartosci;
    // Every name other than START_DATE receives the id, so a further parameter in the statement
    // would need its own case here.
    for (const QString &nazwa : sql.names)
        wartosci << (nazwa == u"START_DATE" ? QVariant(start) : QVariant(id));
    vyn::fb::FbTransaction tr(*AppDM->AppDb);
    // The commit is attempted only if the statement succeeded. Either failure is logged and
    // returns before the reload.
    if (!AppDM->AppDb->execute(tr, sql.sql, wartosci) || !tr.commit()) {
        if (IF && IF->Log)
            IF->Log->Error(QStringLiteral("TfmMszKln: przesunięcie zlecenia nie powiodło się: ")
                           + AppDM->AppDb->lastError().toString());
        return;
    }
    Refresh();
}

#include "moc_ufmMszKln.cpp"
