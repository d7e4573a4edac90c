// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrGmsEdc.h"

#include "Identifiers.h"
#include "LayoutGroup.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uMchFormularz.h"
#include "uvynZakladki.h"
#include "uxfmListaZalezna.h"

#include <QFrame>

#include <algorithm>

namespace {

// Extends the shared name and description form with a tab for the group's features. The
// constructor builds the empty tab, AfterCreate settles the title, and RamkiZalezne creates the
// feature list and registers it in the slot the constructor left for it.
const char *const kNowa = " · NOWA GRUPA OBIEKTÓW · ";

}   // namespace

TfrGmsEdc::TfrGmsEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner)
    : TfrSlownikMszEdc(indeks, edycja, id, wartosci, params, owner,
                       {{"NAZWA", "Nazwa", "Nazwa", rpTekst, 100, true, "opis..."},
                        {"OPIS", "Opis", "Opis", rpMemo, 500, true, "opis..."}},
                       kNowa, " · EDYCJA GRUPY OBIEKTÓW · ")
{
    using vyn::widgets::LayoutGroup;
    auto *separator = new QFrame;
    separator->setObjectName(QStringLiteral("lcsSeparator"));
    separator->setFrameShape(QFrame::HLine);
    separator->setFrameShadow(QFrame::Sunken);
    lcgMainControls->addItem(separator);
    lcgTabbed = new LayoutGroup(QStringLiteral("lcgTabbed"), LayoutGroup::Tabbed);
    lcgMcc = new LayoutGroup(QStringLiteral("lcgMcc"), LayoutGroup::Vertical);
    lcgMcc->setCaption(QStringLiteral("Cechy"));
    lciCechy = new vyn::widgets::LayoutItem(QStringLiteral("lciCechy"), QStringLiteral("Cechy"));
    // The surrounding group already shows the same caption.
    lciCechy->setCaptionVisible(false);
    lciCechy->setFillsVertically(true);
    lcgMcc->addItem(lciCechy, 1);
    lcgTabbed->addItem(lcgMcc, 1);
    lcgMainControls->addItem(lcgTabbed, 2);
}

TfrGmsEdc::~TfrGmsEdc() = default;

void TfrGmsEdc::AfterCreate()
{
    // The base step comes first so that the title of a new group, set below, is the last one
    // written.
    TfrSlownikMszEdc::AfterCreate();
    if (AppLog::vynValue(Params, QStringLiteral("NOWY")) == AppLog::kJeden)
        mch::UstawTytul(this, QString::fromUtf8(kNowa));
}

void TfrGmsEdc::BeforeShow()
{
    TfrSlownikMszEdc::BeforeShow();
    // The width only grows: with a hint of 620 a form 700 wide stays 700, with a hint of 760 it
    // becomes 760. The height is set to 400 whatever it was.
    resize(std::max(width(), sizeHint().width()), 400);
}

void TfrGmsEdc::RamkiZalezne()
{
    Zakladki = std::make_unique<TvynZakladki>(lcgTabbed);
    const int cechy = IDX("MI_MCC");
    if (!AppIF || !AppIF->ListFrames.Exs(cechy))
        return;   // the tab stays empty while the feature list has no creator
    // PkValue must already hold the group's key: for key 17 the list gets FK_GMS as its field and
    // 17 as its value.
    TAppMapa params = {{QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_GMS")},
                       {QStringLiteral("_@FK_VALUE"), PkValue},
                       {QStringLiteral("_@TRANSACTION"), AppLog::kJeden},
                       {QStringLiteral("_@HIDE_TITLE"), AppLog::kJeden}};
    // A frame of another class makes the cast null and is not registered.
    if (auto *lista = qobject_cast<TxfmListaZalezna *>(AppIF->fmLista(cechy, cechy, cechy, &params, this)))
        Zakladki->Rejestruj(lista, lciCechy);
}

#include "moc_ufrGmsEdc.cpp"
