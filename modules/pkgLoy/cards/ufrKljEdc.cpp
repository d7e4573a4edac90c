// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrKljEdc.h"

#include "EditorTypes.h"
#include "Identifiers.h"
#include "LayoutGroup.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uvynDbControls2.h"
#include "uvynFormularz.h"
#include "uvynPomocLogiki.h"
#include "uvynTable.h"

namespace w = vyn::widgets;
using vyn::views::Edytor;
using vyn::views::Pozycja;

namespace {

// Edits one loyalty card. The constructor builds the widgets, PrzypiszKontrolki ties them to the
// columns NUMER, STATUS and FK_KNT, and WczytajWartosci tidies the collected values. The
// contractor picker made in PrzypiszKontrolki is kept in m_kontrahent, because the button handler
// changes the contractor through it; the handler therefore needs PrzypiszKontrolki to have run.
constexpr int kDlugoscNumeru = 20;
const QString kKljKnt = QStringLiteral("FK_KNT");

}   // namespace

TfrKljEdc::TfrKljEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner)
    : TxfrEdycja(indeks, edycja, id, wartosci, params, owner)
{
    setObjectName(QStringLiteral("frKljEdc"));
    resize(448, 162);
    // The same constant bounds the typing here and the NUMER link in PrzypiszKontrolki, so the two
    // limits cannot drift apart.
    edNumer = Edytor<w::TextEdit>(QStringLiteral("edNumer"), w::EditKind::Text,
                                  [](w::EditProperties &p) { p.maxLength = kDlugoscNumeru; });
    ckStatus = Edytor<w::CheckBoxEdit>(QStringLiteral("ckStatus"), w::EditKind::CheckBox);
    edFk_Knt = Edytor<w::ButtonEdit>(QStringLiteral("edFk_Knt"), w::EditKind::ButtonEdit, 1);
    // The field shows a contractor's code for a stored key, so free typing is shut off and the
    // contractor changes through the button alone.
    edFk_Knt->setReadOnly(true);
    edFk_Knt->setFocusPolicy(Qt::NoFocus);
    auto *numer = new w::LayoutGroup(QStringLiteral("lcgNumer"), w::LayoutGroup::Horizontal);
    lcgMainHeaderControls->addItem(numer);
    Pozycja(numer, QStringLiteral("Numer"), QStringLiteral("Numer"), edNumer);
    Pozycja(numer, QStringLiteral("Status"), QStringLiteral("Nieaktywna"), ckStatus);
    Pozycja(lcgMainControls, QStringLiteral("Fk_Knt"), QStringLiteral("Kontrahent"), edFk_Knt);
    vyn::views::TytulFormularza(*this,
                                edycja ? QStringLiteral(" · EDYCJA KARTY LOJALNOŚCIOWEJ · ")
                                       : QStringLiteral(" · NOWA KARTA LOJALNOŚCIOWA · "));
    connect(edFk_Knt, &w::EditorWidget::buttonClicked, this, [this](int i) { edFk_KntPropertiesButtonClick(i); });
}

TfrKljEdc::~TfrKljEdc() = default;

void TfrKljEdc::PrzypiszKontrolki()
{
    m_kontrahent = new TvynEditId2(edFk_Knt, QString::number(AppLog::System(QStringLiteral("KNT_NIEOKRESLONY"))));
    TvynDbControlLinks2 m;
    m[QStringLiteral("NUMER")] = {new TvynDbControl2(edNumer, QString(), 0), QStringLiteral("Numer karty"),
                                  kDlugoscNumeru, true};
    m[QStringLiteral("STATUS")] = {new TvynDbControl2(ckStatus, TAppInterface::CheckBoxStd, false),
                                   QStringLiteral("Nieaktywna"), 0, true};
    // The closing false, where the other two links have true, is what keeps the contractor of an
    // existing card fixed.
    m[kKljKnt] = {m_kontrahent, QStringLiteral("Kontrahent"), 0, false};
    RejestrujKontrolki(&m);
    if (AppIF)
        m_kontrahent->SetView(AppIF->Tables.Val(IDX("MI_KNT")), QStringLiteral("KOD"), QString());
}

void TfrKljEdc::WczytajWartosci(TMapa *wartosci)
{
    TxfrEdycja::WczytajWartosci(wartosci);
    // Runs after the base class has filled the map. A key of "0" stands for no contractor and is
    // taken out, so that it is not written as a reference; any other key stays, that of the
    // undetermined contractor included.
    if (wartosci && AppLog::vynValue(wartosci, kKljKnt) == u"0")
        wartosci->erase(kKljKnt);
}

void TfrKljEdc::edFk_KntPropertiesButtonClick(int przycisk)
{
    if (przycisk != 0)
        return;
    TAppMapa p{{QStringLiteral("_@NO_DETAILS"), QStringLiteral("1")}};
    const int wybrany = vyn::views::Wybierz(IDX("MI_KNT"), p, this);
    if (wybrany > 0)
        m_kontrahent->ChangeId(wybrany);
}
