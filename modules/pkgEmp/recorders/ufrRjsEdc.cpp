// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrRjsEdc.h"

#include "EditorTypes.h"
#include "LayoutGroup.h"
#include "uAppLog.h"
#include "uEmpPola.h"
#include "uvynDbControls2.h"
#include "uvynFormularz.h"

namespace w = vyn::widgets;
using vyn::views::Edytor;
using vyn::views::Pozycja;

namespace {

// Each limit is used twice, for typing in the editor and for the registered column, so both follow
// from one constant.
constexpr int kDlugoscKoduRjs = 35;
constexpr int kDlugoscUwagRjs = 500;
const QString kOpisRjs = QStringLiteral("opis...");
const QString kRodzajRjs = QStringLiteral("TYP_URZADZENIA");

}   // namespace

// The kind is taken from the params argument while the members are initialised, long before a save
// needs it.
TfrRjsEdc::TfrRjsEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner)
    : TxfrEdycja(indeks, edycja, id, wartosci, params, owner),
      m_rodzaj(AppLog::vynValue(params, kRodzajRjs))
{
    setObjectName(QStringLiteral("frRjsEdc"));
    // From here on m_rodzaj is not empty: a list that passed "REJESTRATOR" and a caller that
    // passed nothing both end with "REJESTRATOR".
    if (m_rodzaj.isEmpty())
        m_rodzaj = QStringLiteral("REJESTRATOR");
    edKod = emp::EdytorTekstu("edKod", kDlugoscKoduRjs);
    edSymbol = emp::EdytorTekstu("edSymbol", kDlugoscKoduRjs);
    meUwagi = Edytor<w::MemoEdit>(QStringLiteral("meUwagi"), w::EditKind::Memo,
                                  [](w::EditProperties &p) { p.maxLength = kDlugoscUwagRjs; });
    Pozycja(lcgMainHeaderControls, QStringLiteral("Kod"), QStringLiteral("Kod"), edKod);
    Pozycja(lcgMainControls, QStringLiteral("Symbol"), QStringLiteral("Symbol"), edSymbol);
    Pozycja(lcgMainControls, QStringLiteral("Uwagi"), QStringLiteral("Uwagi"), meUwagi);
    vyn::views::TytulFormularza(
        *this, edycja ? QStringLiteral(" · EDYCJA REJESTRATORA · ") : QStringLiteral(" · NOWY REJESTRATOR · "));
}

TfrRjsEdc::~TfrRjsEdc() = default;

// The kind has no editor and so no entry here; WczytajWartosci adds it to the values by hand.
void TfrRjsEdc::PrzypiszKontrolki()
{
    TvynDbControlLinks2 m;
    m[QStringLiteral("KOD")] = {new TvynDbControl2(edKod, QString(), 0), kOpisRjs, kDlugoscKoduRjs, true};
    m[QStringLiteral("SYMBOL")] = {new TvynDbControl2(edSymbol, QString(), 0), kOpisRjs, kDlugoscKoduRjs, true};
    m[QStringLiteral("UWAGI")] = {new TvynDbControl2(meUwagi, QString(), 0), kOpisRjs, kDlugoscUwagRjs, true};
    RejestrujKontrolki(&m);
}

void TfrRjsEdc::WczytajWartosci(TMapa *wartosci)
{
    // The base runs first and the kind is put in afterwards, so for a new device m_rodzaj replaces
    // whatever kind the map holds by then. A null map is passed to the base but gets no kind.
    TxfrEdycja::WczytajWartosci(wartosci);
    // An existing device is not written a kind: it keeps the stored one.
    if (wartosci && !TrybEdycji)
        wartosci->insert_or_assign(kRodzajRjs, m_rodzaj);
}
