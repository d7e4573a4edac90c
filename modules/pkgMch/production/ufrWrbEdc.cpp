// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrWrbEdc.h"

#include "Identifiers.h"
#include "LayoutGroup.h"
#include "uAppInterface.h"
#include "uMchFormularz.h"
#include "uvynZakladki.h"
#include "uxfmListaZalezna.h"

#include <algorithm>

namespace {

// Edits a product and shows its stages in a tab. The three text fields are handed to the base
// class as descriptions, while the constructor adds an empty tab item, "lciWet", which
// RamkiZalezne later fills with the stage list tied to the product's key.
const char *const kNowyWrbEdc = " · NOWY WYRÓB · ";
const char *const kEdycja = " · EDYCJA WYROBU · ";

}   // namespace

TfrWrbEdc::TfrWrbEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner)
    : TfrSlownikMszEdc(indeks, edycja, id, wartosci, params, owner,
                       {{"KOD", "Kod", "Kod", rpTekst, 35},
                        {"NAZWA", "Nazwa", "Nazwa", rpTekst, 100},
                        {"OPIS", "Opis", "Opis", rpMemo, 1000}},
                       kNowyWrbEdc, kEdycja)
{
    namespace w = vyn::widgets;
    lcgDetails = new w::LayoutGroup(QStringLiteral("lcgDetails"), w::LayoutGroup::Tabbed);
    // The name is the link to RamkiZalezne, which finds the item by it; the two must stay equal.
    auto *etapy = new w::LayoutItem(QStringLiteral("lciWet"), QStringLiteral("Operacje"));
    etapy->setCaptionVisible(false);
    lcgDetails->addItem(etapy);
    lcgMainControls->addItem(lcgDetails, 2);
}

void TfrWrbEdc::AfterCreate()
{
    TfrSlownikMszEdc::AfterCreate();
    // Comes after the base method, so this title is the one that stays. The texts are plain char
    // literals with Polish letters, hence fromUtf8.
    mch::UstawTytul(this, QString::fromUtf8(parametrWlaczony(QStringLiteral("NOWY")) ? kNowyWrbEdc : kEdycja));
}

void TfrWrbEdc::BeforeShow()
{
    TfrSlownikMszEdc::BeforeShow();
    // Wide enough for the stages' columns.
    resize(std::max(width(), 640), 500);
}

void TfrWrbEdc::RamkiZalezne()
{
    Zakladki = std::make_unique<TvynZakladki>(lcgDetails);
    const int etapy = IDX("MI_WET");
    // Without a registered stage list the form still opens, with Zakladki made but holding no
    // list.
    if (!AppIF || !AppIF->ListFrames.Exs(etapy))
        return;
    // The key field and value tie the list to this product: for key 12 it is given FK_WET_WRB with
    // 12.
    TAppMapa params{{QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_WET_WRB")},
                    {QStringLiteral("_@FK_VALUE"), PkValue},
                    {QStringLiteral("_@TRANSACTION"), QStringLiteral("1")},
                    {QStringLiteral("_@HIDE_TITLE"), QStringLiteral("1")}};
    // A list of another class makes the cast give null and is then not registered in the tab.
    auto *lista = qobject_cast<TxfmListaZalezna *>(AppIF->fmLista(etapy, etapy, etapy, &params, this));
    if (lista)
        Zakladki->Rejestruj(lista, findChild<vyn::widgets::LayoutItem *>(QStringLiteral("lciWet")));
}

#include "moc_ufrWrbEdc.cpp"
