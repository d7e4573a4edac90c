// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmKalendarz.h"

#include "DataSet.h"
#include "FbQuery.h"
#include "FbTransaction.h"
#include "Scheduler.h"
#include "SchedulerDateNavigator.h"
#include "SchedulerStorage.h"
#include "uAppDM.h"
#include "uAppInterface.h"
#include "uKalendarzRodzaje.h"
#include "uKlnWidoki.h"
#include "uvynDbTechIBC.h"
#include "uvynInterface.h"

#include <QComboBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace w = vyn::widgets;

TfmKalendarz::TfmKalendarz(int logIndeks, int sqlIndeks, const std::map<QString, QString> *params, QWidget *owner)
    : TvynFrame(logIndeks, sqlIndeks, params, owner)
{
    zbuduj();
}

TfmKalendarz::TfmKalendarz(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TvynFrame(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

TfmKalendarz::~TfmKalendarz()
{
    // The storage reads the query's data source: let it go first.
    if (m_tabela)
        m_tabela->setDataSource(nullptr);
}

void TfmKalendarz::zbuduj()
{
    setObjectName(QStringLiteral("fmKalendarz"));
    auto *uklad = new QVBoxLayout(this);
    uklad->setContentsMargins(0, 0, 0, 0);
    stxTytul = new QLabel(this);
    stxTytul->setObjectName(QStringLiteral("stxTytul"));
    uklad->addWidget(stxTytul);

    kln::PasekWidoku(this, uklad, cbWidok)->addStretch(1);

    schMain = new w::Scheduler(this);
    schMain->setObjectName(QStringLiteral("schMain"));
    schMain->dateNavigator()->setRows(3);
    uklad->addWidget(schMain, 1);
    auto *zdarzenia = new w::SchedulerAggregateStorage(this);
    m_tabela = new w::SchedulerDbStorage(this);
    zdarzenia->addLink(m_tabela);
    schMain->setStorage(zdarzenia);
    // Read only for now: the scheduler neither edits, deletes, drags nor sizes.
    schMain->beforeEditing = [](const w::SchedulerEventRef &) { return false; };
    schMain->beforeDeleting = [](const w::SchedulerEventRef &) { return false; };
    schMain->beforeDrag = [](const w::SchedulerEventRef &) { return false; };
    schMain->beforeSizing = [](const w::SchedulerEventRef &) { return false; };
    connect(schMain, &w::Scheduler::viewTypeChanged, this, &TfmKalendarz::widokZmieniony);
}

void TfmKalendarz::AfterCreate()
{
    TvynFrame::AfterCreate();
    if (ParametryRamki.Val(QStringLiteral("TITLE")).isEmpty())
        ParametryRamki.InsOvr(QStringLiteral("TITLE"), QStringLiteral(" · KALENDARZ · "));
    stxTytul->setText(ParametryRamki.Val(QStringLiteral("TITLE")));
    Odswiez();
}

void TfmKalendarz::Refresh(int)
{
    Odswiez();
}

void TfmKalendarz::widokZmieniony(w::SchedulerView widok)
{
    const QSignalBlocker cisza(cbWidok);
    cbWidok->setCurrentIndex(kln::PozycjaWidoku(widok));
}

void TfmKalendarz::Odswiez()
{
    const kalendarz::TRodzaj &rodzaj = kalendarz::RodzajKalendarza(ParametryRamki.Val(QStringLiteral("TYP")));
    if (rodzaj.rodzaj == kalendarz::Rodzaj::Brak) {
        AppIF->Kom(QStringLiteral("Nie określono typu kalendarza!"), vynKmn::kmnInformacja);
        return;
    }
    kalendarz::TFiltr filtr;
    filtr.wariant = ParametryRamki.Val(QStringLiteral("WARIANT"));
    filtr.pracownik = ParametryRamki.Val(QStringLiteral("FK_PRC"));
    // Until the template picker is built the work calendar shows every template ("Wszystkie").
    filtr.tekstSzablonu = QStringLiteral("Wszystkie");
    const std::optional<QString> tekst = kalendarz::Zapytanie(rodzaj, filtr);
    if (!tekst || !AppDM || !AppDM->AppDb)
        return;
    m_tekst = *tekst;
    m_tabela->setDataSource(nullptr);
    m_zrodlo.reset();
    m_zapytanie.reset();
    m_transakcja.reset();
    w::SchedulerFields pola;
    pola.id = QStringLiteral("ID");
    pola.start = QStringLiteral("START_DATE");
    pola.finish = QStringLiteral("FINISH_DATE");
    pola.caption = QStringLiteral("CAPTION");
    pola.colour = QStringLiteral("LABEL_COLOR");
    pola.type = QStringLiteral("EVENT_TYPE");
    pola.options = QStringLiteral("OPTIONS");
    pola.state = QStringLiteral("STATE");
    pola.location = QStringLiteral("LOCATION");
    pola.message = QStringLiteral("MESSAGE");
    pola.reminder = QStringLiteral("REMINDERDATE");
    // The day kinds give their last day as the finish.
    pola.wholeDays = !rodzaj.czasowe;
    m_tabela->setFields(pola);
    m_transakcja = std::make_unique<vyn::fb::FbTransaction>(*AppDM->AppDb, vyn::fb::FbTransactionMode::ReadOnly);
    m_zapytanie = std::make_unique<vyn::fb::FbQuery>(*m_transakcja, m_tekst);
    m_zrodlo = std::make_unique<vyn::rtl::DataSource>(m_zapytanie.get());
    m_tabela->setDataSource(m_zrodlo.get());
    if (m_zapytanie->open())
        m_zapytanie->fetchAll();
    schMain->fullRefresh();
}
