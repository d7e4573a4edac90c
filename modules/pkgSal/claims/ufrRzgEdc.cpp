// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrRzgEdc.h"

#include "EditorTypes.h"
#include "Identifiers.h"
#include "LayoutGroup.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uLogCommon.h"
#include "uvynDbControls2.h"
#include "uvynFormularz.h"
#include "uvynPomocLogiki.h"
#include "uvynTable.h"

#include <QLabel>


namespace w = vyn::widgets;
using vyn::views::Edytor;
using vyn::views::Pozycja;

// Edits the header of a complaint report: who reports it, the contact person and the status. The
// constructor places the three fields under the common header controls and connects the buttons;
// PrzypiszKontrolki then creates the id objects behind them and registers their columns.
// Contractor and contact are linked through the contractor's key, which narrows the contact list.
// On saving, WczytajWartosci turns a missing contact into NULL.
TfrRzgEdc::TfrRzgEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner)
    : TfrDokumentyEdc(indeks, edycja, id, wartosci, params, LogCommon::DokumentSystemowy(QStringLiteral("RZG")),
                      IDX("MI_RZG"), owner)
{
    setObjectName(QStringLiteral("frRzgEdc"));
    edFk_Knt = Edytor<w::ButtonEdit>(QStringLiteral("edFk_Knt"), w::EditKind::ButtonEdit, 1);
    edFk_Okn = Edytor<w::ButtonEdit>(QStringLiteral("edFk_Okn"), w::EditKind::ButtonEdit, 2);
    cbFk_Etk = Edytor<w::ComboBoxEdit>(QStringLiteral("cbFk_Etk"), w::EditKind::ComboBox);
    Pozycja(lcgMainControls, QStringLiteral("Fk_Knt"), QStringLiteral("Zgłaszający"), edFk_Knt);
    Pozycja(lcgMainControls, QStringLiteral("Fk_Okn"), QStringLiteral("Osoba kontaktowa"), edFk_Okn);
    Pozycja(lcgMainControls, QStringLiteral("Fk_Etk"), QStringLiteral("Status"), cbFk_Etk);
    connect(edFk_Knt, &w::EditorWidget::buttonClicked, this, &TfrRzgEdc::cxButtonEdit1PropertiesButtonClick);
    connect(edFk_Okn, &w::EditorWidget::buttonClicked, this, &TfrRzgEdc::edFk_OknPropertiesButtonClick);
}

TfrRzgEdc::~TfrRzgEdc() = default;

// The id objects are created even without AppIF, so the column map never holds a null pointer for
// them; only their views are then missing.
void TfrRzgEdc::PrzypiszKontrolki()
{
    Kontrahent = new TvynEditId2(edFk_Knt, QString());
    Osoba = new TvynEditId2(edFk_Okn, QString());
    Status = new TvynComboBoxId2(cbFk_Etk, AppLog::kJeden, false);
    if (AppIF) {
        Kontrahent->SetView(AppIF->Tables.Val(IDX("MI_KNT")), QStringLiteral("KOD"), QString());
        Osoba->SetView(AppIF->Tables.Val(IDX("MI_OKN")), QStringLiteral("NAZWISKO"), QString());
        TvynTable *etykiety = AppIF->Tables.Val(IDX("MI_ETK"));
        // Restricts the status list to the labels whose FK_ETK_EWD is 13, the register of
        // complaint reports.
        const TAppMapa rejestr{{QStringLiteral("FK_ETK_EWD"), QStringLiteral("13")}};
        if (etykiety)
            Status->SetView(etykiety, QStringLiteral("VYN_ETYKIETA"), etykiety->MakeWhere(&rejestr, QString()),
                            QString());
    }
    TvynDbControlLinks2 m;
    PrzypiszKontrolkiWspolne(m);
    m[QStringLiteral("FK_RZG_KNT")] = {Kontrahent, QStringLiteral("zgłaszający"), 10, true};
    m[QStringLiteral("FK_RZG_OKN")] = {Osoba, QStringLiteral("osoba kontaktowa"), 10, true};
    m[QStringLiteral("FK_RZG_ETK")] = {Status, QStringLiteral("status"), 10, true};
    RejestrujKontrolki(&m);
}

void TfrRzgEdc::UstawKontrolki()
{
    UstawKontrolkiWspolne();
}

void TfrRzgEdc::AfterCreate()
{
    TfrDokumentyEdc::AfterCreate();
    claims::TytulINumeracja(*this, " · NOWE ZGŁOSZENIE REKLEMACYJNE ", " · EDYCJA ZGŁOSZENIA REKLEMACYJNEGO ");
}

void TfrRzgEdc::WczytajWartosci(TMapa *wartosci)
{
    if (!wartosci)
        return;
    // The general editor's step is called by name, past the direct base, and the common header
    // values are added separately. PusteNaNull has to follow both, as it changes the map they
    // fill.
    TxfrEdycja::WczytajWartosci(wartosci);
    WczytajWartosciWspolne(*wartosci);
    // Only the contact may be absent; contractor and status are not converted to NULL here.
    static constexpr const char *kOpcjonalne[] = {"FK_RZG_OKN"};
    vyn::views::PusteNaNull(wartosci, kOpcjonalne);
}

// The button's index is ignored because this picker has no clearing branch: the contractor can be
// replaced but not removed. Cancelling the list keeps the present one.
void TfrRzgEdc::cxButtonEdit1PropertiesButtonClick(int)
{
    TAppMapa params{{QStringLiteral("_@HIDE_DETAILS"), AppLog::kJeden}};
    const int id = vyn::views::Wybierz(IDX("MI_KNT"), params, this);
    if (id > 0 && Kontrahent)
        Kontrahent->ChangeId(id);
}

// Button 1 clears the contact, any other opens the list.
void TfrRzgEdc::edFk_OknPropertiesButtonClick(int przycisk)
{
    if (!Osoba)
        return;
    if (przycisk == 1) {
        Osoba->SetNullId();
        return;
    }
    TAppMapa params{{QStringLiteral("_@HIDE_DETAILS"), AppLog::kJeden}};
    // With contractor 8 chosen the list gets FK_KNT 8; with none it opens without this filter.
    if (Kontrahent && Kontrahent->GetId() > 0)
        params[QStringLiteral("FK_KNT")] = QString::number(Kontrahent->GetId());
    const int id = vyn::views::Wybierz(IDX("MI_OKN"), params, this);
    if (id > 0)
        Osoba->ChangeId(id);
}
