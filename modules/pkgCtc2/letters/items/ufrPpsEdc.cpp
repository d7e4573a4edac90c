// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrPpsEdc.h"

#include "EditorTypes.h"
#include "Identifiers.h"
#include "LayoutGroup.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uTrescPisma.h"
#include "ufmRtfEditor.h"
#include "uvynFormularz.h"
#include "uvynPomocLogiki.h"
#include "uvynTable.h"

#include <QLabel>
#include <QToolButton>

namespace w = vyn::widgets;

namespace {

// Edits a template item whose fields go into the record and whose rich-text content goes into an
// attachment. The fields are bound in PrzypiszKontrolki, the editor is created in AfterCreate and
// filled in BeforeShow, and Zatwierdz saves the record before the content.
const QString kRodzaj = QStringLiteral("FK_PPS_PSR");


}   // namespace

TfrPpsEdc::TfrPpsEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner)
    : TxfrEdycja(indeks, edycja, id, wartosci, params, owner)
{
    using vyn::views::Edytor;
    using vyn::views::Pozycja;
    setObjectName(QStringLiteral("frPpsEdc"));
    setSizeGripEnabled(true);
    // Inside this constructor Edytor means the helper brought in by the using declaration above.
    // It hides the member of the same name, which stays null until AfterCreate.
    edTytul = Edytor<w::TextEdit>(QStringLiteral("edTytul"), w::EditKind::Text);
    Pozycja(lcgMainHeaderControls, QStringLiteral("Tytul"), QStringLiteral("Nazwa"), edTytul);
    edFk_Pps_Psr = Edytor<w::ButtonEdit>(QStringLiteral("edFk_Pps_Psr"), w::EditKind::ButtonEdit, 1);
    edFk_Pps_Psr->setFocusPolicy(Qt::ClickFocus);
    Pozycja(lcgMainHeaderControls, QStringLiteral("Fk_Pps_Psr"), QStringLiteral("Rodzaj"), edFk_Pps_Psr);
    stxTytul->setText(edycja ? QStringLiteral(" · EDYCJA SZABLONU · ") : QStringLiteral(" · NOWY SZABLON · "));
    stxTytul->adjustSize();
    connect(edFk_Pps_Psr, &w::EditorWidget::buttonClicked, this,
            [this](int i) { edFk_Pps_PsrPropertiesButtonClick(i); });
}

TfrPpsEdc::~TfrPpsEdc() = default;

void TfrPpsEdc::PrzypiszKontrolki()
{
    // Kept in a member because the button handler puts the picked kind into this binding.
    m_rodzaj = new TvynEditId2(edFk_Pps_Psr, QStringLiteral("0"));
    TvynDbControlLinks2 linki;
    linki[QStringLiteral("TYTUL")] = {new TvynDbControl2(edTytul, QString(), 0), QStringLiteral("Nazwa"), 35, true};
    linki[kRodzaj] = {m_rodzaj, QStringLiteral("Rodzaj"), 10, true};
    RejestrujKontrolki(&linki);
    m_rodzaj->SetView(AppIF->Tables.Val(IDX("MI_PSR")), QStringLiteral("NAZWA"), QString());
}

void TfrPpsEdc::WczytajWartosci(TMapa *wartosci)
{
    TxfrEdycja::WczytajWartosci(wartosci);
    if (!wartosci)
        return;
    const auto it = wartosci->find(kRodzaj);
    // Catches "0", an empty text and anything non-numeric, which converts to 0; "5" would pass
    // unchanged.
    if (it != wartosci->end() && it->second.toInt() < 1)
        it->second = QStringLiteral("_@NULL");   // refused as a required column
}

void TfrPpsEdc::AfterCreate()
{
    TxfrEdycja::AfterCreate();
    Edytor = tresc_pisma::UtworzEdytor(this, lcgMainControls);
}

void TfrPpsEdc::BeforeShow()
{
    TxfrEdycja::BeforeShow();
    // A new item has no stored content to read, so its editor is left as created.
    if (!Nowy && Edytor)
        tresc_pisma::Wczytaj(*Edytor, PkValue.toInt(), IDX("MI_PPS"));
    resize(width(), 700);
}

int TfrPpsEdc::Zatwierdz()
{
    const int r = TxfrEdycja::Zatwierdz();
    // The content is attached under the record's id, which r holds once the save succeeds. A
    // failed save therefore returns before any content is written.
    if (r <= 0 || !Edytor)
        return r;
    tresc_pisma::Zapisz(*Edytor, r, IDX("MI_PPS"));
    return r;
}

void TfrPpsEdc::edFk_Pps_PsrPropertiesButtonClick(int przycisk)
{
    // Only the first button has an action; other indexes are ignored.
    if (przycisk == 0)
        tresc_pisma::WybierzDoPola(m_rodzaj, IDX("MI_PSR"), this);
}
