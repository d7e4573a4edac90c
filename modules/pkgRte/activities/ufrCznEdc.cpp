// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrCznEdc.h"

#include "EditorTypes.h"
#include "Identifiers.h"
#include "LayoutGroup.h"
#include "uAppInterface.h"
#include "uRtePomoc.h"
#include "uvynDbControls2.h"
#include "uvynFormularz.h"
#include "uvynPomocLogiki.h"
#include "uvynTable.h"

namespace w = vyn::widgets;
using vyn::views::Edytor;
using vyn::views::Pozycja;

TfrCznEdc::TfrCznEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner)
    : TxfrEdycja(indeks, edycja, id, wartosci, params, owner)
{
    setObjectName(QStringLiteral("frCznEdc"));
    edKod = Edytor<w::TextEdit>(QStringLiteral("edKod"), w::EditKind::Text);
    meOpis = Edytor<w::MemoEdit>(QStringLiteral("meOpis"), w::EditKind::Memo);
    cbFk_Otc = Edytor<w::ComboBoxEdit>(QStringLiteral("cbFk_Otc"), w::EditKind::ComboBox);
    Pozycja(lcgMainHeaderControls, QStringLiteral("Kod"), QStringLiteral("Kod"), edKod);
    Pozycja(lcgMainControls, QStringLiteral("Fk_Otc"), QStringLiteral("Operacja technologiczna"), cbFk_Otc);
    // The description takes the height left over, so it grows with the form while the fields above
    // keep theirs.
    Pozycja(lcgMainControls, QStringLiteral("Opis"), QStringLiteral("Opis operacji"), meOpis)->setFillsVertically(true);
    vyn::views::TytulFormularza(
        *this, edycja ? QStringLiteral(" · EDYCJA CZYNNOŚCI · ") : QStringLiteral(" · NOWA CZYNNOŚĆ · "));
}

TfrCznEdc::~TfrCznEdc() = default;

void TfrCznEdc::PrzypiszKontrolki()
{
    // Created here and not in the constructor, so Operacja() returns null until this method has
    // run.
    m_operacja = new TvynComboBoxId2(cbFk_Otc, QStringLiteral("0"), false);
    // The blank first position lets the user take the operation off an activity again;
    // WczytajWartosci turns that choice into NULL.
    m_operacja->SetProperty(QStringLiteral("FIRST_POSITION"), QStringLiteral(" "));
    TvynDbControlLinks2 m;
    // The closing true in each link leaves the field editable on an existing record too.
    m[QStringLiteral("KOD")] = {new TvynDbControl2(edKod, QString(), 0), rte::kOpisPola, 35, true};
    m[QStringLiteral("OPIS")] = {new TvynDbControl2(meOpis, QString(), 0), rte::kOpisPola, 500, true};
    m[QStringLiteral("FK_CZN_OTC")] = {m_operacja, rte::kOpisPola, 10, true};
    RejestrujKontrolki(&m);
    // The list of operations comes from the MI_OTC table and shows KOD. Without AppIF the combo is
    // still registered but has no table behind it.
    if (AppIF)
        m_operacja->SetView(vyn::views::Tabela(IDX("MI_OTC")), QStringLiteral("KOD"), QString(), QString());
}

// The base has to collect the values first, because the conversion works on the finished map. A
// blank operation then goes out as NULL and not as an empty text, which could not refer to any
// operation. Another optional reference would be added to kPuste.
void TfrCznEdc::WczytajWartosci(TMapa *wartosci)
{
    TxfrEdycja::WczytajWartosci(wartosci);
    static constexpr const char *kPuste[] = {"FK_CZN_OTC"};
    vyn::views::PusteNaNull(wartosci, kPuste);
}
