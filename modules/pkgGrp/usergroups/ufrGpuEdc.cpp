// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrGpuEdc.h"

#include "EditorTypes.h"
#include "Identifiers.h"
#include "LayoutGroup.h"
#include "uAppDM.h"
#include "uAppInterface.h"
#include "uvynDbEngine.h"
#include "uvynFormularz.h"
#include "uvynPomocLogiki.h"

#include <QLabel>

namespace w = vyn::widgets;

namespace {

// Edits one warehouse group through three editors bound to its fields. The constructor builds the
// editors, PrzypiszKontrolki binds them and creates the parent binding m_rodzic, and
// WczytajWartosci adjusts the parent after the base class has gathered the values. The parent's
// buttons work through m_rodzic, so they need PrzypiszKontrolki to have run.
const QString kRodzicFormy = QStringLiteral("FK_GPU");
const QString kOpisFormy = QStringLiteral("opis...");

}   // namespace

TfrGpuEdc::TfrGpuEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner)
    : TxfrEdycja(indeks, edycja, id, wartosci, params, owner)
{
    using vyn::views::Edytor;
    using vyn::views::Pozycja;
    setObjectName(QStringLiteral("frGpuEdc"));
    edKod = Edytor<w::TextEdit>(QStringLiteral("edKod"), w::EditKind::Text);
    Pozycja(lcgMainHeaderControls, QStringLiteral("Kod"), QStringLiteral("Kod"), edKod);
    edFk_Gpu = Edytor<w::ButtonEdit>(QStringLiteral("edFk_Gpu"), w::EditKind::ButtonEdit, 2);
    Pozycja(lcgMainHeaderControls, QStringLiteral("Fk_Gpu"), QStringLiteral("Grupa nadrzędna"), edFk_Gpu);
    meOpis = Edytor<w::MemoEdit>(QStringLiteral("meOpis"), w::EditKind::Memo);
    Pozycja(lcgMainControls, QStringLiteral("Opis"), QStringLiteral("Opis"), meOpis);
    stxTytul->setText(edycja ? QStringLiteral(" · EDYCJA GRUPY MAGAZYNOWEJ · ")
                             : QStringLiteral(" · NOWA GRUPA MAGAZYNOWA · "));
    stxTytul->adjustSize();
    connect(edFk_Gpu, &w::EditorWidget::buttonClicked, this, [this](int i) { edFk_GpuPropertiesButtonClick(i); });
}

TfrGpuEdc::~TfrGpuEdc() = default;

void TfrGpuEdc::PrzypiszKontrolki()
{
    m_rodzic = new TvynEditId2(edFk_Gpu, QStringLiteral("0"));
    TvynDbControlLinks2 linki;
    linki[QStringLiteral("KOD")] = {new TvynDbControl2(edKod, QString(), 0), QStringLiteral("kod"), 35, true};
    linki[kRodzicFormy] = {m_rodzic, kOpisFormy, 10, true};
    linki[QStringLiteral("OPIS")] = {new TvynDbControl2(meOpis, QString(), 0), kOpisFormy, 100, true};
    // The map of links is local, so m_rodzic keeps the pointer to the parent binding that the next
    // line and the button handler use.
    RejestrujKontrolki(&linki);
    m_rodzic->SetView(AppIF->Tables.Val(IDX("MI_GPU")), QStringLiteral("KOD"), QString());
}

void TfrGpuEdc::WczytajWartosci(TMapa *wartosci)
{
    // The base class goes first, because the rewrite below works on the values it leaves in the
    // map.
    TxfrEdycja::WczytajWartosci(wartosci);
    if (!wartosci)
        return;
    const auto it = wartosci->find(kRodzicFormy);
    // A parent of "0" or empty text becomes the null marker, while "12" stays as it is; a map
    // without FK_GPU gets no new entry. LogGpu recognises the same marker when it looks for
    // top-level siblings. The literal serves when there is no engine to ask.
    if (it != wartosci->end() && (it->second == u"0" || it->second.isEmpty()))
        it->second = AppDM && AppDM->DbE ? AppDM->DbE->NullValue : QStringLiteral("_@NULL");
}

void TfrGpuEdc::edFk_GpuPropertiesButtonClick(int przycisk)
{
    // Button 1 clears; every other index goes on to the choice window.
    if (przycisk == 1) {
        m_rodzic->SetNullId(QString());
        return;
    }
    TAppMapa params{{QStringLiteral("_@DISABLE_EDITING"), QStringLiteral("1")}};
    const int grupa = vyn::views::Wybierz(IDX("MI_GPU"), params, this);
    // A result of 0 or less leaves the current parent as it was.
    if (grupa > 0)
        m_rodzic->ChangeId(grupa);
}
