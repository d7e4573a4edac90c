// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrMdfEdc.h"

#include "EditorTypes.h"
#include "Identifiers.h"
#include "LayoutGroup.h"
#include "uAppInterface.h"
#include "uBomListy.h"
#include "uvynDbControls2.h"
#include "uvynFormularz.h"
#include "uvynZakladki.h"
#include "uxfmListaZalezna.h"

namespace w = vyn::widgets;
using vyn::views::Edytor;
using vyn::views::Pozycja;

// Builds the controls and an empty page for the symbols. The binding to columns follows in
// PrzypiszKontrolki and the symbols' list in RamkiZalezne, so the control names and "lciMpz" must
// stay as those steps expect them.
TfrMdfEdc::TfrMdfEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner)
    : TxfrEdycja(indeks, edycja, id, wartosci, params, owner)
{
    setObjectName(QStringLiteral("frMdfEdc"));
    edKod = Edytor<w::TextEdit>(QStringLiteral("edKod"), w::EditKind::Text);
    cbZmienne = Edytor<w::ComboBoxEdit>(QStringLiteral("cbZmienne"), w::EditKind::ComboBox);
    meOpis = Edytor<w::MemoEdit>(QStringLiteral("meOpis"), w::EditKind::Memo);
    edZmienna = Edytor<w::TextEdit>(QStringLiteral("edZmienna"), w::EditKind::Text);
    edZmienna->setEnabled(false);
    Pozycja(lcgMainControls, QStringLiteral("Kod"), QStringLiteral("Nazwa"), edKod);
    Pozycja(lcgMainControls, QStringLiteral("Zmienne"), QStringLiteral("Zmienna"), cbZmienne)
        ->setCaptionAlignment(Qt::AlignLeft);
    Pozycja(lcgMainControls, QStringLiteral("Zmienna"), QStringLiteral("Zmienna"), edZmienna);
    Pozycja(lcgMainControls, QStringLiteral("Opis"), QStringLiteral("Opis"), meOpis);
    // The item is found by its name, so this must come after the Pozycja call that creates it. The
    // picker cbZmienne is the control the user works with.
    w::LayoutGroup::setItemVisible(this, QStringLiteral("lciZmienna"), false);
    lcgTabbed = new w::LayoutGroup(QStringLiteral("lcgTabbed"), w::LayoutGroup::Tabbed);
    auto *symbole = new w::LayoutItem(QStringLiteral("lciMpz"), QStringLiteral("Symbole"));
    // The page of the tabbed group already carries the title, so the item's own caption is turned
    // off.
    symbole->setCaptionVisible(false);
    symbole->setMinimumHeight(250);
    lcgTabbed->addItem(symbole);
    lcgMainControls->addItem(lcgTabbed, 1);
}

void TfrMdfEdc::PrzypiszKontrolki()
{
    m_zmienna = new TvynComboBoxId2(cbZmienne, QStringLiteral("0"), false);
    // This extra first entry stands for no variable. It has no key above 0, which is how
    // WczytajWartosci recognises a global table.
    m_zmienna->SetProperty(QStringLiteral("FIRST_POSITION"), QStringLiteral("DOWOLNA"));
    if (TvynView *zmienne = AppIF->Views.Val(IDX("MI_ZMNN")))
        m_zmienna->SetView(zmienne, QStringLiteral("ZMIENNA_OPIS"), QString(), QString());
    // The map's keys are the column names of the usage table. The picker is entered under ZMIENNA,
    // so it has to be created before this point.
    TvynDbControlLinks2 m;
    m[QStringLiteral("KOD")] = {new TvynDbControl2(edKod, QString(), 0), QStringLiteral("Kod"), 35, true};
    m[QStringLiteral("ZMIENNA")] = {m_zmienna, QStringLiteral("Zmienna"), 10, true};
    m[QStringLiteral("OPIS")] = {new TvynDbControl2(meOpis, QString(), 0), QStringLiteral("opis..."), 500, true};
    RejestrujKontrolki(&m);
}

void TfrMdfEdc::WczytajWartosci(TMapa *wartosci)
{
    // The base class collects the values first and ZMIENNA is written afterwards, so the name
    // stands whatever the base put there. A picked id 7 gives that variable's name, while id 0
    // gives the empty text.
    TxfrEdycja::WczytajWartosci(wartosci);
    if (!wartosci)
        return;
    (*wartosci)[QStringLiteral("ZMIENNA")] =
        m_zmienna && m_zmienna->GetId() > 0 ? m_zmienna->GetValue(QStringLiteral("ZMIENNA")) : QString();
}

void TfrMdfEdc::AfterCreate()
{
    TxfrEdycja::AfterCreate();
    // Nowy tells a new table from an edited one and chooses the title to match.
    vyn::views::TytulFormularza(*this,
                                Nowy ? QStringLiteral(" · NOWA TABELA · ") : QStringLiteral(" · EDYCJA TABELI · "));
}

void TfrMdfEdc::RamkiZalezne()
{
    Zakladki = std::make_unique<TvynZakladki>(lcgTabbed);
    const int mpz = IDX("MI_MPZ");
    // The place for the list is found by the name given in the constructor. If the names stop
    // matching, the form still opens but its page stays empty.
    auto *element = findChild<w::LayoutItem *>(QStringLiteral("lciMpz"));
    if (!AppIF || !AppIF->ListFrames.Exs(mpz) || !element)
        return;
    // The symbols are tied to this one table by its key PkValue, not to the moving row of a main
    // list. The transaction entry lets the list work inside the form's transaction, so symbols of
    // a table not yet committed can be seen.
    TAppMapa p{{QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_MPZ_MDF")},
               {QStringLiteral("_@FK_VALUE"), PkValue},
               {bom::kTransakcja, bom::kJeden},
               {QStringLiteral("_@HIDE_TITLE"), bom::kJeden}};
    // Only a dependent list is registered; the cast gives null for none or for another type.
    if (auto *lista = qobject_cast<TxfmListaZalezna *>(AppIF->fmLista(mpz, mpz, mpz, &p, this)))
        Zakladki->Rejestruj(lista, element);
}
