// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufmSczLst.h"

#include "Identifiers.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uLog.h"
#include "uvynTable.h"

#include <QToolButton>
#include <QVBoxLayout>

namespace {

// Shows the parts of an order and opens the product card of the current one. Both constructors end
// in zbuduj, which adds the card button. Adding and editing pass their params through zAkcja, so
// the logic object learns whether the list stands in the execution mode.
constexpr TKolumnaListy kKolumnySczLst[] = {
    {"PRD_KOD", 120},
    {"PRD_NAZWA", 200},
    {"DZL_OPIS", 200},
    {"ILOSC", 100, true, "cxerIlosc"},
    {"ILOSC_WYKONANA", 100, true, "cxerIlosc"},
    {"JM_SYMBOL", 60},
    {"PRD_NR_KATALOGOWY", 120},
    {"STN_ILOSC", 100, true, "cxerIlosc"},
    {"DZL_KOD", 100},
};

const QString kWykonajSczLst = QStringLiteral("AKCJA_WYKONAJ");

}   // namespace

const TOpisListy kOpisSczLst = {"fmSczLst", kKolumnySczLst};

TfmSczLst::TfmSczLst(int logIndex, int sqlIndex, TAppMapa *params, QWidget *owner)
    : TfmMchListaZalezna(kOpisSczLst, logIndex, sqlIndex, params, owner)
{
    zbuduj();
}

TfmSczLst::TfmSczLst(TvynMap<QString> params, TvynMap<QObject *> objects, QWidget *owner)
    : TfmMchListaZalezna(kOpisSczLst, std::move(params), std::move(objects), owner)
{
    zbuduj();
}

void TfmSczLst::zbuduj()
{
    sbKartaCzesci = new QToolButton(LMDPanelFill1);
    sbKartaCzesci->setObjectName(QStringLiteral("sbKartaCzesci"));
    sbKartaCzesci->setToolTip(QStringLiteral("Pokaż kartę części"));
    sbKartaCzesci->setAutoRaise(true);
    // Index 0 puts the button ahead of whatever the panel already holds; the cast relies on the
    // panel's layout being a QVBoxLayout.
    static_cast<QVBoxLayout *>(LMDPanelFill1->layout())->insertWidget(0, sbKartaCzesci);
    connect(sbKartaCzesci, &QToolButton::clicked, this, &TfmSczLst::sbKartaCzesciClick);
}

void TfmSczLst::BeforeShow()
{
    TfmMchListaZalezna::BeforeShow();
    if (AppLog::vynValue(Params, QStringLiteral("_@MASTER_MI")) == u"PLANOWANIE")
        HideColumn(QStringLiteral("tvMainILOSC_WYKONANA"));
}

TAppMapa *TfmSczLst::zAkcja(TAppMapa *params, TAppMapa &wlasne) const
{
    // A caller's map is changed in place. Without one the entry goes into wlasne, a local of the
    // calling method, so the returned pointer must not outlive that method.
    TAppMapa *p = params ? params : &wlasne;
    (*p)[kWykonajSczLst] = AppLog::vynValue(Params, kWykonajSczLst, QStringLiteral("0"));
    return p;
}

int TfmSczLst::DodajRekord(TAppMapa *values, TAppMapa *params)
{
    TAppMapa wlasne;
    return TfmMchListaZalezna::DodajRekord(values, zAkcja(params, wlasne));
}

int TfmSczLst::EdytujRekord(TAppMapa *values, TAppMapa *params)
{
    TAppMapa wlasne;
    // Calls the logic object directly instead of the base list's edit; with no logic object the
    // result is 0.
    return LogicObject ? LogicObject->Edytuj(BiezaceId(), zAkcja(params, wlasne), values, this) : 0;
}

void TfmSczLst::sbKartaCzesciClick()
{
    const int id = BiezaceId();
    TvynTable *czesci = AppIF->Tables.Val(IDX("MI_SCZ"));
    if (id < 1 || !czesci)
        return;
    QString produkt;
    // The current id is the key of the part row, not of the product, so FK_SCZ_PRD is read first.
    // An empty value becomes 0 in toInt and opens no card.
    czesci->SelectFieldPk(produkt, QStringLiteral("FK_SCZ_PRD"), QString::number(id));
    TLog *produkty = AppIF->Logs.Val(IDX("MI_PRD"));
    if (produkt.toInt() > 0 && produkty) {
        TAppMapa params, wartosci;
        produkty->Edytuj(produkt.toInt(), &params, &wartosci, this);
    }
}

#include "moc_ufmSczLst.cpp"
