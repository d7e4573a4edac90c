// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// TfmKalendarz (MI_KALENDARZ): a scheduler over one calendar kind (parameter TYP): service orders
// of a variant, production orders, work-time registrations (timed) or work-calendar days. It
// loads the kind's query on creation and on every refresh; a frame without a kind says so.

#include "uvynFrame.h"

#include <map>
#include <memory>

class QComboBox;
class QLabel;

namespace vyn::fb {
class FbQuery;
class FbTransaction;
}   // namespace vyn::fb
namespace vyn::rtl {
class DataSource;
}
namespace vyn::widgets {
class Scheduler;
class SchedulerDbStorage;
enum class SchedulerView;
}   // namespace vyn::widgets

class TfmKalendarz : public TvynFrame
{
    Q_OBJECT
public:
    TfmKalendarz(int logIndeks, int sqlIndeks, const std::map<QString, QString> *params, QWidget *owner);
    TfmKalendarz(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner);
    ~TfmKalendarz() override;

    void AfterCreate() override;
    void Refresh(int) override;

    void Odswiez();
    // The query text of the last load (empty before one).
    QString Zapytanie() const { return m_tekst; }

    QLabel *stxTytul = nullptr;
    QComboBox *cbWidok = nullptr;
    vyn::widgets::Scheduler *schMain = nullptr;

private:
    void zbuduj();
    void widokZmieniony(vyn::widgets::SchedulerView widok);

    QString m_tekst;
    std::unique_ptr<vyn::fb::FbTransaction> m_transakcja;
    std::unique_ptr<vyn::fb::FbQuery> m_zapytanie;
    std::unique_ptr<vyn::rtl::DataSource> m_zrodlo;
    vyn::widgets::SchedulerDbStorage *m_tabela = nullptr;
};
