// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrKgrEdc.h"

#include "EditorTypes.h"
#include "Identifiers.h"
#include "LayoutGroup.h"
#include "uAppInterface.h"
#include "uvynFormularz.h"
#include "uvynPomocLogiki.h"
#include "uvynTable.h"

#include <QLabel>

namespace w = vyn::widgets;

namespace {

// Edits a contractor group. The constructor builds the code, parent and description editors and
// connects the parent's buttons; PrzypiszKontrolki then binds the editors to KOD, FK_KGR_KGR and
// OPIS. m_rodzic links these steps: it wraps the parent editor, is bound like the other fields,
// and is changed by the button handler. WczytajWartosci adjusts the parent in the values map after
// the base class has done its part.
const QString kRodzicFormy = QStringLiteral("FK_KGR_KGR");
const QString kOpisFormy = QStringLiteral("opis...");
constexpr int kSzerokoscFormy = 420;

}   // namespace

TfrKgrEdc::TfrKgrEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner)
    : TxfrEdycja(indeks, edycja, id, wartosci, params, owner)
{
    using vyn::views::Edytor;
    using vyn::views::Pozycja;
    setObjectName(QStringLiteral("frKgrEdc"));
    edKod = Edytor<w::TextEdit>(QStringLiteral("edKod"), w::EditKind::Text);
    Pozycja(lcgMainHeaderControls, QStringLiteral("Kod"), QStringLiteral("Kod"), edKod);
    edFk_Kgr = Edytor<w::ButtonEdit>(QStringLiteral("edFk_Kgr"), w::EditKind::ButtonEdit, 2);
    edFk_Kgr->setFocusPolicy(Qt::ClickFocus);   // skipped by the Tab key
    Pozycja(lcgMainHeaderControls, QStringLiteral("Fk_Kgr"), QStringLiteral("Grupa nadrzędna"), edFk_Kgr);
    meOpis = Edytor<w::MemoEdit>(QStringLiteral("meOpis"), w::EditKind::Memo);
    Pozycja(lcgMainControls, QStringLiteral("Opis"), QStringLiteral("Opis"), meOpis);
    stxTytul->setText(edycja ? QStringLiteral(" · EDYCJA GRUPY KONTRAHENTÓW · ")
                             : QStringLiteral(" · NOWA GRUPA KONTRAHENTÓW · "));
    stxTytul->adjustSize();
    connect(edFk_Kgr, &w::EditorWidget::buttonClicked, this, [this](int i) { edFk_GpuPropertiesButtonClick(i); });
}

TfrKgrEdc::~TfrKgrEdc() = default;

void TfrKgrEdc::PrzypiszKontrolki()
{
    // Null until this runs, and the button handler uses it without a test, so the bindings must
    // exist before a button is pressed.
    m_rodzic = new TvynEditId2(edFk_Kgr, QStringLiteral("0"));
    TvynDbControlLinks2 linki;
    linki[QStringLiteral("KOD")] = {new TvynDbControl2(edKod, QString(), 0), QStringLiteral("kod"), 35, true};
    linki[QStringLiteral("OPIS")] = {new TvynDbControl2(meOpis, QString(), 0), kOpisFormy, 100, true};
    linki[kRodzicFormy] = {m_rodzic, kOpisFormy, 10, true};
    RejestrujKontrolki(&linki);
    m_rodzic->SetView(AppIF->Tables.Val(IDX("MI_KGR")), QStringLiteral("KOD"), QString());
}

void TfrKgrEdc::WczytajWartosci(TMapa *wartosci)
{
    TxfrEdycja::WczytajWartosci(wartosci);
    if (!wartosci)
        return;
    // A map without the parent column is left as it is. "0", an empty text and "abc" all convert
    // to 0 and become the NULL marker; "7" stays "7".
    const auto it = wartosci->find(kRodzicFormy);
    if (it != wartosci->end() && it->second.toInt() < 1)
        it->second = QStringLiteral("_@NULL");
}

void TfrKgrEdc::BeforeShow()
{
    TxfrEdycja::BeforeShow();
    setMinimumWidth(kSzerokoscFormy);
    SetFormWeightAndHeight();
}

void TfrKgrEdc::edFk_GpuPropertiesButtonClick(int przycisk)
{
    if (przycisk == 1) {
        m_rodzic->SetNullId(QString());
        return;
    }
    TAppMapa params{{QStringLiteral("_@DISABLE_EDITING"), QStringLiteral("1")}};
    const int grupa = vyn::views::Wybierz(IDX("MI_KGR"), params, this);
    // A window closed without a choice keeps the former parent. The group itself or a descendant
    // is not tested for here; LogKgr refuses it with -202 when it checks the edit.
    if (grupa > 0)
        m_rodzic->ChangeId(grupa);
}
