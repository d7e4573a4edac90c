// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrKcnEdc.h"

#include "EditorTypes.h"
#include "Identifiers.h"
#include "LayoutGroup.h"
#include "uAppInterface.h"
#include "uvynDbControls2.h"
#include "uvynFormularz.h"

namespace w = vyn::widgets;
using vyn::views::Edytor;
using vyn::views::Pozycja;

// Edits one CN code through four editors laid out by the constructor. PrzypiszKontrolki later
// binds them to their fields and gives the unit list its table, and WczytajWartosci turns a blank
// unit into NULL once the base class has gathered the values. Jednostka() returns null until
// PrzypiszKontrolki has run.
TfrKcnEdc::TfrKcnEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner)
    : TxfrEdycja(indeks, edycja, id, wartosci, params, owner)
{
    setObjectName(QStringLiteral("frKcnEdc"));
    // The limits of 8 here and 1000 for the description appear again in the links of
    // PrzypiszKontrolki; change them in both places.
    edKod =
        Edytor<w::TextEdit>(QStringLiteral("edKod"), w::EditKind::Text, [](w::EditProperties &p) { p.maxLength = 8; });
    meOpis = Edytor<w::MemoEdit>(QStringLiteral("meOpis"), w::EditKind::Memo,
                                 [](w::EditProperties &p) { p.maxLength = 1000; });
    cbFk_Jm = Edytor<w::ComboBoxEdit>(QStringLiteral("cbFk_Jm"), w::EditKind::ComboBox);
    ckMasa = Edytor<w::CheckBoxEdit>(QStringLiteral("ckMasa"), w::EditKind::CheckBox, [](w::EditProperties &p) {
        p.extra[QStringLiteral("Caption")] = QStringLiteral("Masa");
    });
    Pozycja(lcgMainHeaderControls, QStringLiteral("Kod"), QStringLiteral("Kod CN"), edKod);
    Pozycja(lcgMainControls, QStringLiteral("Opis"), QStringLiteral("Opis"), meOpis);
    auto *wiersz = new w::LayoutGroup(QStringLiteral("lcgJednostka"), w::LayoutGroup::Horizontal);
    Pozycja(wiersz, QStringLiteral("Fk_Jm"), QStringLiteral("Jm uzupełniająca"), cbFk_Jm);
    // The check box carries its own caption "Masa", so the one of the layout item is hidden.
    Pozycja(wiersz, QStringLiteral("Masa"), QString(), ckMasa)->setCaptionVisible(false);
    lcgMainControls->addItem(wiersz);
    vyn::views::TytulFormularza(*this,
                                edycja ? QStringLiteral(" · EDYCJA KODU CN · ") : QStringLiteral(" · NOWY KOD CN · "));
}

TfrKcnEdc::~TfrKcnEdc() = default;

void TfrKcnEdc::PrzypiszKontrolki()
{
    m_jednostka = new TvynComboBoxId2(cbFk_Jm, QString(), false);
    // The blank entry lets the user choose no unit; it is requested before SetView names the
    // table.
    m_jednostka->SetProperty(QStringLiteral("FIRST_POSITION"), QStringLiteral(" "));
    TvynDbControlLinks2 m;
    m[QStringLiteral("KOD")] = {new TvynDbControl2(edKod, QStringLiteral("0"), 0), QStringLiteral("Kod CN"), 8, true};
    m[QStringLiteral("OPIS")] = {new TvynDbControl2(meOpis, QString(), 0), QStringLiteral("Opis"), 1000, true};
    m[QStringLiteral("MASA")] = {new TvynDbControl2(ckMasa, TAppInterface::CheckBoxStd, false), QStringLiteral("Masa"),
                                 10, true};
    m[QStringLiteral("FK_JM")] = {m_jednostka, QStringLiteral("Jednostka"), 10, true};
    // The map is local, so m_jednostka keeps the pointer to the unit binding for the call below
    // and for Jednostka().
    RejestrujKontrolki(&m);
    // Without the application interface the unit list gets no table, but the controls are already
    // registered.
    if (AppIF)
        m_jednostka->SetView(AppIF->Tables.Val(IDX("MI_JM")), QStringLiteral("SYMBOL"), QString(), QString());
}

void TfrKcnEdc::WczytajWartosci(TMapa *wartosci)
{
    TxfrEdycja::WczytajWartosci(wartosci);
    // The fields whose blank value has to reach the database as NULL; a further optional reference
    // would be added to this array. The conversion follows the base call, which fills the map.
    static constexpr const char *kPuste[] = {"FK_JM"};
    vyn::views::PusteNaNull(wartosci, kPuste);
}
