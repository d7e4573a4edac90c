// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TxfmKalendarzBazowy: the base frame of the module calendars. One scheduler shows the events of
// several registers (TEwidencja: a view read by its own refresh component into its own storage,
// all joined by the aggregate storage agStorage), grouped by a resource list (TResourceParams)
// chosen in cbRes. Only the period in view is read: each register's query carries the overlap
// condition on StartDateField/FinishDateField, and navigation reloads only when the new period
// is not inside LoadedFrom..LoadedTo. Events are edited and deleted through the logic object of
// the register's MainIndex.
//
// The frame's own storage schdbMain reads the columns ID, START_DATE, FINISH_DATE, OPIS, KOLOR
// (a stored 0x00BBGGRR colour) and PODPOWIEDZ; a calendar whose views name them otherwise gives
// its storages their own fields (SchedulerDbStorage::setFields).
//
// Calling order (the creator's or the opener's): construction, Inicjalizuj (SetFrameSettings),
// [ChangeParams], AfterCreate, placing, BeforeShow (resources, registers, legend), OnShow.
// A derived calendar:
//
//     void TfmMszKln::SetFrameSettings()
//     {
//         StartDateField = QStringLiteral("START_DATE");
//         FinishDateField = QStringLiteral("FINISH_DATE");
//     }
//     void TfmMszKln::AfterCreate()
//     {
//         SetResource(1, QStringLiteral("Obiekty"), IDX("MI_MSZ"), QStringLiteral("KOD"), QStringLiteral("MSZ_ID"), {});
//         TEwidencja *e = SetEwidencja(1, QStringLiteral("Zlecenia"), IDX("MI_MSZKLN"), IDX("MI_SRW"), schdbMain, rdMain.get());
//         e->SetLegend(QStringLiteral("Otwarte"), 255);
//         ZmienWidok(4);
//         TxfmKalendarzBazowy::AfterCreate();
//     }

#include "pkgXViews_export.h"
#include "uvynFrame.h"
#include "uvynMap.h"
#include "uvynSql.h"

#include <QDateTime>
#include <QString>
#include <map>
#include <memory>
#include <vector>

class QAction;
class QComboBox;
class QGridLayout;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QMenu;
class QSlider;
class QToolButton;
namespace vyn::rtl {
class IniFile;
}
class TvynRefreshData;
class TxUkladyAnaliz;
struct TxUkladyAnalizKlucz;

namespace vyn::fb {
class FbQuery;
class FbTransaction;
}   // namespace vyn::fb
namespace vyn::rtl {
class DataSource;
}
namespace vyn::widgets {
class Scheduler;
class SchedulerAggregateStorage;
class SchedulerDbStorage;
struct SchedulerEventRef;
struct SchedulerHit;
enum class SchedulerView;
}   // namespace vyn::widgets

using TAppMapa = std::map<QString, QString>;

// One event register.
class PKGXVIEWS_EXPORT TEwidencja
{
public:
    TEwidencja(int id, const QString &nazwa, int sqlIndex, int mainIndex, vyn::widgets::SchedulerDbStorage *storage,
               TvynRefreshData *refreshData);

    // Inserts an entry; an existing caption keeps its colour.
    void SetLegend(const QString &caption, int colour);

    int ID;
    QString Nazwa;
    int SqlIndex;
    int MainIndex;
    vyn::widgets::SchedulerDbStorage *Storage;   // not owned
    TvynRefreshData *RefreshData;                // not owned
    std::map<QString, int> Legend;               // caption to colour (0x00BBGGRR), in caption order
};

// One resource list.
class PKGXVIEWS_EXPORT TResourceParams
{
public:
    int ID = 0;
    QString Nazwa;
    int TableIndex = 0;
    QString ListField;
    QString ResourceField;
    TvynConditions Warunki;
    TvynConditions WarunkiDodatkowe;
};

// A further register's source: its read-only query on the main connection (a commit of the writing
// transaction never closes it), its data source, refresh component and storage (a child of the calendar,
// reading the frame's own fields until given others).
struct PKGXVIEWS_EXPORT TZrodloEwidencji
{
    TZrodloEwidencji();
    ~TZrodloEwidencji();
    std::unique_ptr<vyn::fb::FbTransaction> Transakcja;
    std::unique_ptr<vyn::fb::FbQuery> Zapytanie;
    std::unique_ptr<vyn::rtl::DataSource> Zrodlo;
    std::unique_ptr<TvynRefreshData> Odswiezanie;
    vyn::widgets::SchedulerDbStorage *Storage = nullptr;
};

// The view modes of cbWidok.
using E_VIEW_MODE_CALENDAR = int;

class PKGXVIEWS_EXPORT TxfmKalendarzBazowy : public TvynFrame
{
    Q_OBJECT

public:
    // The creators' constructor.
    TxfmKalendarzBazowy(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    // The openers' constructor: the two numbers are not kept; params may be null.
    TxfmKalendarzBazowy(int mainIndex, int sqlIndex, const TAppMapa *params, QWidget *owner);
    ~TxfmKalendarzBazowy() override;

    // Second step of creation: SetFrameSettings.
    void Inicjalizuj() override;
    void AfterCreate() override;
    void BeforeShow() override;
    QString getTitle() override;

    // ---- virtual operations ----
    virtual void DodajWarunki(TEwidencja *ewidencja);
    virtual void Refresh();
    using TvynFrame::Refresh;
    virtual void RefreshEwidencja(TEwidencja *ewidencja);
    virtual void AddRecord();
    virtual void EditRecord();
    virtual void CloneRecord();
    virtual void DeleteRecord();
    virtual int DodajRekord(int mainIndex, TAppMapa *values, TAppMapa *params);
    virtual int EdytujRekord(int id, int mainIndex, TAppMapa *values, TAppMapa *params);
    virtual int KlonujRekord(int mainIndex, TAppMapa *values, TAppMapa *params);
    virtual int UsunRekord(int id, int mainIndex, TAppMapa *params);
    virtual void RefreshRes();
    virtual void RefreshResources(TResourceParams *list);
    virtual void SetFrameSettings();
    virtual void OnLoadViewSettings(vyn::rtl::IniFile *ini);
    virtual void OnSaveViewSettings(vyn::rtl::IniFile *ini);
    virtual void DisableCalendar(const QString &text);
    virtual void EnableCalendar();

    // ---- registers, resources, events ----
    TEwidencja *SetEwidencja(int id, const QString &nazwa, int sqlIndex, int mainIndex,
                             vyn::widgets::SchedulerDbStorage *storage, TvynRefreshData *refreshData);
    // A source for a further register, kept as long as the calendar; its objects are named
    // iq<nazwa>, ds<nazwa>, rd<nazwa> and schdb<nazwa>.
    TZrodloEwidencji &NoweZrodlo(const QString &nazwa);
    void SetResource(int id, const QString &nazwa, int tableIndex, const QString &listField,
                     const QString &resourceField, const TvynConditions &warunki);
    int GetEventMI(const vyn::widgets::SchedulerEventRef &event) const;
    int GetEventID(const vyn::widgets::SchedulerEventRef &event) const;
    TEwidencja *GetEwidencjaByEvent(const vyn::widgets::SchedulerEventRef &event) const;
    TEwidencja *GetEwidencjaByStorage(const vyn::widgets::SchedulerDbStorage *storage) const;
    int GetId() const;
    int GetMI() const;
    // The period to load; true when LoadedFrom..LoadedTo does not cover it.
    bool SetDates(QDateTime &from, QDateTime &to) const;
    void RefreshLegend();
    void AddLegendItem(const QString &caption, int colour);

    // ---- handlers ----
    void sbOdswiezClick();
    void schMainDblClick(const vyn::widgets::SchedulerHit &hit);
    void schMainEventSelectionChanged(const vyn::widgets::SchedulerEventRef &event);
    void schMainDateNavigatorPeriodChanged();
    void cbEwidencjeEditValueChanged();
    void cbResPropertiesChange();
    void pmKlnPopup();

    // ---- presentation (views, navigation, layouts) ----
    void ZmienWidok(E_VIEW_MODE_CALENDAR mode);
    int GetViewType(const QString &name) const;
    void ChangeDayViewTimeScale(int minutes);
    void NastepnyOkres();
    void PoprzedniOkres();
    void WidokMiesieczny();
    void WidokWielotygodniowy();
    void IdzDoDaty();
    void OdswiezTytul();
    void cbWidokSelect();
    void tbSkalaPropertiesChange();
    void schMainViewTypeChanged(vyn::widgets::SchedulerView view);
    void mniIdzDoTegoDniaClick();
    void sbPomocClick();
    void miInfoClick();
    // The text miInfo shows.
    QString TekstInformacji() const;
    // The layouts of this calendar: MAIN_INDEX_PIVOT_OFFSET + _@MAIN_INDEX, the file
    // user_<id>_kln<_@MAIN_INDEX>_<_@MASTER_MI>.vyn.
    virtual TxUkladyAnalizKlucz KluczUkladow() const;
    // Writes the calendar's settings into the layout file; false when it could not be written.
    bool ZapiszUstawienia(const QString &file);
    // Applies a layout file with the reloads held back, then one RefreshRes and Refresh.
    bool PrzywrocUstawienia(const QString &file);
    QString LinkPomocy() const;

    // ---- state ----
    // The view names of the go-to-date dialog, by its modes: day, week, month, work week.
    QString ViewTypeNames[4] = {QStringLiteral("Dzienny"), QStringLiteral("Tygodniowy"),
                                QString::fromUtf8("Miesięczny"), QStringLiteral("Dni robocze")};
    bool ViewChangeEnabled = true;
    TAppMapa Params;
    bool Created = false;
    int iRefreshCount = 0;
    QString StartDateField;
    QString FinishDateField;
    bool RefreshEnabled = true;
    std::vector<std::unique_ptr<TEwidencja>> Ewidencje;
    std::vector<std::unique_ptr<TResourceParams>> Resources;
    QWidget *LegendPanel = nullptr;
    QDateTime LoadedFrom;
    QDateTime LoadedTo;
    TxUkladyAnaliz *Uklady = nullptr;

    // ---- the form ----
    QWidget *paMain = nullptr;
    QLabel *laMain = nullptr;   // the caption of paMain while the calendar is disabled
    QWidget *paTitle = nullptr;
    QLabel *stxTytul = nullptr;
    QWidget *paButtons = nullptr;
    QToolButton *sbDodaj = nullptr;
    QToolButton *sbEdytuj = nullptr;
    QToolButton *sbKlonuj = nullptr;
    QToolButton *sbUsun = nullptr;
    QToolButton *sbOdswiez = nullptr;
    QToolButton *sbUklad = nullptr;
    QToolButton *sbPomoc = nullptr;
    QToolButton *sbPoprzedni = nullptr;
    QToolButton *sbNastepny = nullptr;
    QComboBox *cbWidok = nullptr;
    QLabel *laSkala = nullptr;
    QSlider *tbSkala = nullptr;
    QComboBox *cbRes = nullptr;
    QListWidget *cbEwidencje = nullptr;
    vyn::widgets::Scheduler *schMain = nullptr;
    vyn::widgets::SchedulerAggregateStorage *agStorage = nullptr;
    vyn::widgets::SchedulerDbStorage *schdbMain = nullptr;
    QWidget *paInfo = nullptr;
    QLabel *laInfo = nullptr;
    QMenu *pmKln = nullptr;
    QAction *miDodajZdarzenie = nullptr;
    QAction *miDzienDzisiejszy = nullptr;
    QAction *miIdzDoDnia = nullptr;
    QAction *mniIdzDoTegoDnia = nullptr;
    QAction *miInfo = nullptr;
    QMenu *pmEventMenu = nullptr;
    QAction *miEdytujZdarzenie = nullptr;
    QAction *miUsunZdarzenie = nullptr;
    QMenu *pmDayView = nullptr;
    std::unique_ptr<vyn::fb::FbTransaction> iqKlnTransaction;
    std::unique_ptr<vyn::fb::FbQuery> iqKln;
    std::unique_ptr<vyn::rtl::DataSource> dsKln;
    std::unique_ptr<TvynRefreshData> rdMain;

private:
    void zbuduj();
    void zbudujPrzyciski(QWidget *rodzic);
    void zbudujMenu();
    void podepnij();
    void ustawPrzyciskiZdarzenia(bool wlaczone);
    bool odmowa(const QString &prawo) const;
    TResourceParams *wybranaLista() const;
    TEwidencja *ewidencjaElementu(const QListWidgetItem *item) const;
    QString parametr(const QString &key) const;

    bool m_reloadFailed = false;
    std::vector<std::unique_ptr<TZrodloEwidencji>> m_zrodla;
};
