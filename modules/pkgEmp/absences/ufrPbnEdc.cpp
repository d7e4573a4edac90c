// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrPbnEdc.h"

#include "EditorTypes.h"
#include "LayoutGroup.h"
#include "uvynDbControls2.h"
#include "uvynFormularz.h"

namespace w = vyn::widgets;
using vyn::views::Edytor;
using vyn::views::Pozycja;

namespace {

// Each limit is used twice, as the editor's maxLength and in the control link, so changing it here
// keeps both in step.
constexpr int kDlugoscKodu = 3;
constexpr int kDlugoscOpisu = 1000;

}   // namespace

// Creates the two editors and puts the code in the header group and the description in the main
// one. PrzypiszKontrolki uses these pointers, so both editors must exist before it is called.
TfrPbnEdc::TfrPbnEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner)
    : TxfrEdycja(indeks, edycja, id, wartosci, params, owner)
{
    setObjectName(QStringLiteral("frPbnEdc"));
    edKod = Edytor<w::TextEdit>(QStringLiteral("edKod"), w::EditKind::Text,
                                [](w::EditProperties &p) { p.maxLength = kDlugoscKodu; });
    meOpis = Edytor<w::MemoEdit>(QStringLiteral("meOpis"), w::EditKind::Memo,
                                 [](w::EditProperties &p) { p.maxLength = kDlugoscOpisu; });
    Pozycja(lcgMainHeaderControls, QStringLiteral("Kod"), QStringLiteral("Kod"), edKod);
    Pozycja(lcgMainControls, QStringLiteral("Opis"), QStringLiteral("Opis"), meOpis);
    // The same form serves adding and editing; edycja only picks the title here.
    vyn::views::TytulFormularza(*this,
                                edycja ? QStringLiteral(" · EDYCJA POWODU NIEOBECNOŚCI · ")
                                       : QStringLiteral(" · NOWZ POWÓD NIEOBECNOŚCI · "));
}

TfrPbnEdc::~TfrPbnEdc() = default;

// Links each editor to its field by the map key, KOD or OPIS.
void TfrPbnEdc::PrzypiszKontrolki()
{
    TvynDbControlLinks2 m;
    m[QStringLiteral("KOD")] = {new TvynDbControl2(edKod, QString(), 0), QStringLiteral("kod"), kDlugoscKodu, true};
    m[QStringLiteral("OPIS")] = {new TvynDbControl2(meOpis, QString(), 0), QStringLiteral("opis"), kDlugoscOpisu, true};
    // The map is local and gone once this method returns, so its address is valid only during this
    // call.
    RejestrujKontrolki(&m);
}
