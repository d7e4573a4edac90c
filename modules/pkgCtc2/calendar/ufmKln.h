// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmKln (MI_KLN2): the user's personal calendar of events in a scheduler (day, week, several weeks,
// month, year, time line). It reads the events of V_KALENDARZ that overlap the months it shows (the
// user's own; with "Wszystkie zdarzenia" down also everybody's non-private ones, or all with the
// right UPR_QVR_OPR) and reads again when the view leaves them. Adding, editing, cloning, deleting
// and relabelling go through the events logic at MI_KLN; a drag writes the new start and end by key
// and commits at once (a refusal puts the event back). Every reload runs "REFRESH_PRZYPOMNIENIA".

#include "uvynFrame.h"

#include <QDate>
#include <QHash>
#include <map>
#include <memory>

class QComboBox;
class QLabel;
class QMenu;
class QToolButton;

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

class TfmKln : public TvynFrame
{
    Q_OBJECT
public:
    TfmKln(int logIndeks, int sqlIndeks, const std::map<QString, QString> *params, QWidget *owner);
    TfmKln(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmKln() override;

    void AfterCreate() override;
    void BeforeShow() override;
    void Refresh(int) override;

    void Odswiez();
    void ZmienWidok(int pozycja);
    void WidokMiesieczny();
    void DodajZdarzenieCalodzienne(bool calodzienne);
    void EdytujZdarzenie();
    void sbKlonujClick();
    void UsunZdarzenie();
    void UpdateLabel(int kolor);
    void PokazDzien();
    // The WHERE of the toggle and the user's right (":UZT" the user's key).
    QString Filtr() const;
    // The id of the event (0 for none).
    static int IdZdarzenia(const vyn::widgets::SchedulerEventRef &zdarzenie);

    QLabel *stxTytul = nullptr;
    QToolButton *sbDodaj = nullptr;
    QToolButton *sbEdytuj = nullptr;
    QToolButton *sbKlonuj = nullptr;
    QToolButton *sbUsun = nullptr;
    QToolButton *sbOdswiez = nullptr;
    QComboBox *cbWidok = nullptr;
    QToolButton *sbWszystkie = nullptr;
    vyn::widgets::Scheduler *schMain = nullptr;
    QMenu *pmKln = nullptr;
    QMenu *pmDayView = nullptr;
    QMenu *pmEventMenu = nullptr;
    // Statements of the reads of events (for the tests: reads only when the months change).
    int iOdczyty = 0;

private:
    void zbuduj();
    QDate dzienMiesiaca() const;
    void zbudujMenu();
    void czytaj();
    // Reads again when the view shows days outside the months read.
    void sprawdzOkres();
    void zapiszOkres(const vyn::widgets::SchedulerEventRef &zdarzenie, const QDateTime &od, const QDateTime &doKonca);
    void widokZmieniony(vyn::widgets::SchedulerView widok);
    void dwuklik(const vyn::widgets::SchedulerHit &hit);
    vyn::widgets::SchedulerEventRef pierwszeZaznaczone() const;
    int otworzEdytor(bool klon);
    std::map<QString, QString> parametryZdarzenia(const vyn::widgets::SchedulerEventRef &zdarzenie) const;

    bool m_zmianaWidoku = true;   // the view box's handler acts
    int m_kln = 0;
    QDate m_od, m_do;   // the days read: [m_od, m_do)
    QHash<int, QString> m_kontrahenci;
    std::unique_ptr<vyn::fb::FbTransaction> m_transakcja;
    std::unique_ptr<vyn::fb::FbQuery> m_zapytanie;
    std::unique_ptr<vyn::rtl::DataSource> m_zrodlo;
    vyn::widgets::SchedulerAggregateStorage *m_zdarzenia = nullptr;
    vyn::widgets::SchedulerDbStorage *m_tabela = nullptr;
};
