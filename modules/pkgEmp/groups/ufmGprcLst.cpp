// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmGprcLst.h"

#include "GridControl.h"
#include "GridTableView.h"
#include "Identifiers.h"
#include "RepositoryDelegate.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uAppRepozytoria.h"
#include "uEmpPrawa.h"
#include "uLog.h"
#include "uLogCommon.h"
#include "uLogPrc.h"
#include "uvynPrzyciski.h"
#include "uvynZakladki.h"
#include "uxfmKolumny.h"
#include "uxfmListaZalezna.h"
#include "uxfmSumyListy.h"

#include <QBoxLayout>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>

// Shows employee groups with a tab of the employees who belong to the current one. The tab holds
// an ordinary dependent employee list, linked by FK_GPR to the group's ID and registered with the
// tab manager in RamkiZalezne. Dropping employees on a group rewrites their FK_GPR, and the
// settlement button passes the same field with the group's key to the employee logic. The two
// identifiers below decide which drags are taken, both when a drop is offered and when it is
// carried out.
const QString TfmGprcLst::kZrodloPrzeciagania = QStringLiteral("DRAG_PRODUKCJA_PRC");
const QString TfmGprcLst::kCelPrzeciagania = QStringLiteral("DRAG_PRODUKCJA_GPRC");

TfmGprcLst::TfmGprcLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TxfmLista(logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmGprcLst::TfmGprcLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TxfmLista(std::move(params), std::move(objects), owner)
{
    zbuduj();
}

TfmGprcLst::~TfmGprcLst() = default;

void TfmGprcLst::zbuduj()
{
    setObjectName(QStringLiteral("fmGprcLst"));
    // A caller's title wins.
    if (Params)
        Params->try_emplace(QStringLiteral("_@TITLE"), QStringLiteral(" · LISTA GRUP PRACOWNIKÓW · "));
    cxgrMain->show();
    DodajKolumny(*this,
                 {{"ID", 60, false, false},
                  {"KOD", 150},
                  {"ILOSC_PRACOWNIKOW", 100, true, true, "cxerIloscCalkowita"},
                  {"LACZNY_CZAS_PRACY", 100, true, true, "cxerIloscCalkowita"},
                  {"STAWKA_SREDNIA", 100, true, true, "cxerKwota"},
                  {"OPIS", 250, false}});
    vyn::widgets::applyRepository(*tvMain, TAppRepozytoria::cxerMain());
    // The column has to exist before it can be looked up here, so sorting comes after
    // DodajKolumny.
    tvMain->setSortKeys({{ZnajdzKolumne(QStringLiteral("KOD")), Qt::AscendingOrder}});
    StopkaListy(*tvMain, "KOD");
    sbRozlicz = vyn::views::przycisk(paButtons, qobject_cast<QBoxLayout *>(paButtons->layout()),
                                     {"sbRozlicz", "Rozlicz", "Rozliczenie pracownika", false});
    // The button is made hidden; BeforeShow shows it to holders of the settlement right.
    connect(sbRozlicz, &QToolButton::clicked, this, [this] { sbRozliczClick(); });
    tsPracownicy = new QWidget(pcDetails);
    tsPracownicy->setObjectName(QStringLiteral("tsPracownicy"));
    new QVBoxLayout(tsPracownicy);
    tsPracownicy->layout()->setContentsMargins(0, 0, 0, 0);
    pcDetails->insertTab(0, tsPracownicy, QStringLiteral("Pracownicy"));
    pcDetails->setCurrentIndex(0);
}

void TfmGprcLst::BeforeShow()
{
    TxfmLista::BeforeShow();
    sbRozlicz->setVisible(LogCommon::Uprawnienie(emp::kPrawoRozliczenia, QString()));
}

bool TfmGprcLst::DropAccepted(const QString &sourceId, const QString &targetId)
{
    return sourceId == kZrodloPrzeciagania && targetId == kCelPrzeciagania;
}

void TfmGprcLst::OnDrop(const QString &sourceId, const QString &ids, const QString &targetRecord)
{
    // toInt gives 0 for text that is no number, so the test for a positive key below also turns
    // away an empty or unreadable target.
    const int grupa = targetRecord.trimmed().toInt();
    if (DragDropId != kCelPrzeciagania || sourceId != kZrodloPrzeciagania || grupa <= 0)
        return;
    // A drop on group 12 writes "12" into FK_GPR of each dragged employee, which replaces the
    // group held there before.
    AppLog::MultiUpdate(QStringLiteral("MI_PRC"), QStringLiteral("FK_GPR"), ids, QString::number(grupa));
    Refresh(grupa);
}

void TfmGprcLst::RamkiZalezne()
{
    // One tab manager serves the window, also when this method runs again.
    if (!Zakladki)
        Zakladki = std::make_unique<TvynZakladki>(pcDetails);
    const int prc = IDX("MI_PRC");
    TAppMapa parametry{{QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_GPR")},
                       {QStringLiteral("_@TITLE"), QStringLiteral(" · LISTA PRACOWNIKÓW NALEŻĄCYCH DO GRUPY · ")},
                       {QStringLiteral("_@FORCE_TABLE"), QStringLiteral("1")}};
    if (!AppIF || !AppIF->ListFrames.Exs(prc))
        return;
    // The cast gives null when the factory returns no list or one of another kind; the tab is then
    // not registered.
    auto *lista = qobject_cast<TxfmListaZalezna *>(AppIF->fmLista(prc, prc, prc, &parametry, tsPracownicy));
    if (lista)
        Zakladki->Rejestruj(dsMain.get(), lista, LogCommon::GetTabIndex(pcDetails, tsPracownicy), QStringLiteral("ID"));
}

void TfmGprcLst::sbRozliczClick()
{
    const int grupa = BiezaceId();
    if (grupa <= 0)
        return;
    TAppMapa params{{QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_GPR")}};
    // The key passed is a group's, although the operation belongs to the employees' logic:
    // _@FK_FIELD says that it is to be matched with FK_GPR.
    TLog::OperacjaObiektu(IDX("MI_PRC"), LogPrc::sDrukujRozliczeniePracownikow, &params, this, grupa, nullptr);
}
