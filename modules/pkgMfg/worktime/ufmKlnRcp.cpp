// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmKlnRcp.h"

#include "EditorTypes.h"
#include "IniFile.h"
#include "Identifiers.h"
#include "Scheduler.h"
#include "SchedulerStorage.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uvynFormularz.h"
#include "uvynRefreshData.h"

#include <QBoxLayout>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QToolButton>

using namespace vyn::widgets;
using AppLog::vynValue;

namespace {

const QString kBezWyboru = QStringLiteral("Wybierz pracowników");
const QString kSekcja = QStringLiteral("USTAWIENIA");
const QString kKlucz = QStringLiteral("PRC_IDS");
const QString kPrcPole = QStringLiteral("FK_ECZ_PRC");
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
    f.resourceId = kPrcPole;
    return f;
}

QString tekstWyboru(int liczba)
{
    return QString::number(liczba) + QStringLiteral(" pracowników");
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

    auto *wiersz = new QWidget(paMain);
    wiersz->setObjectName(QStringLiteral("paPracownicy"));
    auto *uklad = new QHBoxLayout(wiersz);
    uklad->setContentsMargins(4, 0, 4, 2);
    laPracownicy = new QLabel(QStringLiteral("Pracownicy"), wiersz);
    laPracownicy->setObjectName(QStringLiteral("laPracownicy"));
    edFk_Prc = vyn::views::Edytor<ButtonEdit>(QStringLiteral("edFk_Prc"), EditKind::ButtonEdit, 2);
    edFk_Prc->setParent(wiersz);
    edFk_Prc->setReadOnly(true);
    edFk_Prc->setMinimumWidth(250);
    edFk_Prc->setText(kBezWyboru);
    uklad->addWidget(laPracownicy);
    uklad->addWidget(edFk_Prc);
    uklad->addStretch(1);
    if (auto *glowny = qobject_cast<QVBoxLayout *>(paMain->layout()))
        glowny->insertWidget(glowny->indexOf(paButtons) + 1, wiersz);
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
    if (m_prcIds.isEmpty())
        DisableCalendar(kBezWyboru);
}

void TfmKlnRcp::warunekPracownikow(TvynConditions &warunki, const QString &kolumna) const
{
    if (!m_prcIds.isEmpty())
        warunki.insert({kolumna, TvynDbWhereConditions(vynSqlGlobal::woIn, m_prcIds, QString(), false, false)});
}

void TfmKlnRcp::DodajWarunki(TEwidencja *ewidencja)
{
    TxfmKalendarzBazowy::DodajWarunki(ewidencja);
    if (ewidencja && ewidencja->RefreshData)
        warunekPracownikow(ewidencja->RefreshData->Conditions, kPrcPole);
}

void TfmKlnRcp::RefreshResources(TResourceParams *list)
{
    if (list && list->ID == kPracownicy) {
        list->WarunkiDodatkowe.clear();
        warunekPracownikow(list->WarunkiDodatkowe, QStringLiteral("ID"));
    }
    TxfmKalendarzBazowy::RefreshResources(list);
}

void TfmKlnRcp::ustawPracownikow(const QString &ids)
{
    // Only whole positive keys reach the conditions.
    QStringList klucze;
    for (const QString &k : ids.split(u',', Qt::SkipEmptyParts))
        if (const int n = k.trimmed().toInt(); n > 0)
            klucze << QString::number(n);
    m_prcIds = klucze.join(u',');
}

void TfmKlnRcp::OnSaveViewSettings(vyn::rtl::IniFile *ini)
{
    if (ini)
        ini->WriteString(kSekcja, kKlucz, m_prcIds);
}

void TfmKlnRcp::OnLoadViewSettings(vyn::rtl::IniFile *ini)
{
    ustawPracownikow(ini ? ini->ReadString(kSekcja, kKlucz, QString()) : QString());
    if (m_prcIds.isEmpty())
        return;
    edFk_Prc->setText(tekstWyboru(int(m_prcIds.count(u',')) + 1));
    EnableCalendar();
}

void TfmKlnRcp::edFk_PrcPropertiesButtonClick(int button)
{
    if (button == 0) {
        const int prc = IDX("MI_PRC");
        TAppMapa params{{QStringLiteral("_@NO_DETAILS"), QStringLiteral("1")},
                        {QStringLiteral("_@TITLE"), QStringLiteral(" · WYBIERZ PRACOWNIKÓW · ")},
                        {QStringLiteral("_@MULTISELECT"), QStringLiteral("1")},
                        {QStringLiteral("_@CHECK"), QStringLiteral("1")},
                        {QStringLiteral("_@CHECK_IDS"), m_prcIds}};
        if (!AppIF || AppIF->fmLista(prc, true, prc, prc, &params, this) <= 0)
            return;
        ustawPracownikow(vynValue(&params, QStringLiteral("_@PK_LIST")));
        edFk_Prc->setText(vynValue(&params, QStringLiteral("_@ITEMS_COUNT"), QStringLiteral("0"))
                          + QStringLiteral(" pracowników"));
    } else {
        m_prcIds.clear();
        edFk_Prc->setText(kBezWyboru);
    }
    EnableCalendar();
    RefreshRes();
    Refresh();
}

void TfmKlnRcp::cbFk_PrcPropertiesChange()
{
    Refresh();
}
