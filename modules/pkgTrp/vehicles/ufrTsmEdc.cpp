// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrTsmEdc.h"

#include "EditorTypes.h"
#include "Identifiers.h"
#include "LayoutGroup.h"
#include "uAppInterface.h"
#include "uTrpOkna.h"
#include "uvynDbControls2.h"
#include "uvynFormularz.h"
#include "uvynTable.h"

namespace w = vyn::widgets;
using vyn::views::Edytor;
using vyn::views::Kalkulator;
using vyn::views::Pozycja;

// Edits one vehicle. The constructor creates the editors and lays them out, and PrzypiszKontrolki
// then binds them to the record's fields, with the type and the default driver held as ids behind
// their codes. The driver is picked from the employee list through the button of the field. The
// handler checks the chosen person once more before the id reaches m_kierowca.
TfrTsmEdc::TfrTsmEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner)
    : TxfrEdycja(indeks, edycja, id, wartosci, params, owner)
{
    setObjectName(QStringLiteral("frTsmEdc"));
    edKod = Edytor<w::TextEdit>(QStringLiteral("edKod"), w::EditKind::Text);
    cbFk_Tts = Edytor<w::ComboBoxEdit>(QStringLiteral("cbFk_Tts"), w::EditKind::ComboBox);
    edNumer_Rejestracyjny = Edytor<w::TextEdit>(QStringLiteral("edNumer_Rejestracyjny"), w::EditKind::Text);
    edFk_Prc_Kierowca_Domyslny =
        Edytor<w::ButtonEdit>(QStringLiteral("edFk_Prc_Kierowca_Domyslny"), w::EditKind::ButtonEdit, 1);
    // The field shows the code of an employee but stands for an id, so it is filled through the
    // button and not by typing.
    edFk_Prc_Kierowca_Domyslny->setReadOnly(true);
    meLadownosc = Kalkulator(QStringLiteral("meLadownosc"), "cxerIlosc");
    mePojemnosc = Kalkulator(QStringLiteral("mePojemnosc"), "cxerIlosc");
    meOpis = Edytor<w::MemoEdit>(QStringLiteral("meOpis"), w::EditKind::Memo);

    Pozycja(lcgMainHeaderControls, QStringLiteral("Kod"), QStringLiteral("Kod"), edKod);
    Pozycja(lcgMainHeaderControls, QStringLiteral("Fk_Tts"), QStringLiteral("Typ"), cbFk_Tts);
    Pozycja(lcgMainControls, QStringLiteral("Numer_Rejestracyjny"), QStringLiteral("Numer rejestracyjny"),
            edNumer_Rejestracyjny);
    Pozycja(lcgMainControls, QStringLiteral("Fk_Prc_Kierowca_Domyslny"), QStringLiteral("Kierowca domyślny"),
            edFk_Prc_Kierowca_Domyslny);
    // The units are captions next to the editors. The numbers are stored as entered, in kilograms
    // here and in cubic metres for the volume below.
    trp::ZJednostka(lcgMainControls, "Ladownosc", "Ładowność", meLadownosc, "kg");
    trp::ZJednostka(lcgMainControls, "Pojemnosc", "Pojemność", mePojemnosc, "m3");
    Pozycja(lcgMainControls, QStringLiteral("Opis"), QStringLiteral("Opis"), meOpis)->setFillsVertically(true);

    vyn::views::TytulFormularza(
        *this, edycja ? QStringLiteral(" · EDYCJA SAMOCHODU · ") : QStringLiteral(" · NOWY SAMOCHÓD · "));
    // The driver button is connected already here, before m_kierowca exists; the handler tests
    // that pointer for this reason.
    connect(edFk_Prc_Kierowca_Domyslny, &w::EditorWidget::buttonClicked, this,
            [this](int i) { edFk_Prc_Kierowca_DomyslnyPropertiesButtonClick(i); });
}

TfrTsmEdc::~TfrTsmEdc() = default;

// Creates the two id controls first, because they need a view for their codes, and then links each
// field name to its control. An editor left out of this map would appear on the form without being
// tied to the record.
void TfrTsmEdc::PrzypiszKontrolki()
{
    m_typ = new TvynComboBoxId2(cbFk_Tts, trp::kZero, false);
    m_kierowca = new TvynEditId2(edFk_Prc_Kierowca_Domyslny, trp::kZero);
    // An empty first item of id 0, so that a new vehicle opens without a type (not the first one listed).
    m_typ->SetProperty(QStringLiteral("FIRST_POSITION"), QStringLiteral(" "));
    // The type and driver codes come from the tables registered under MI_TTS and MI_PRC. Without
    // the application interface the controls are still linked, but have no view.
    if (AppIF) {
        m_typ->SetView(AppIF->Tables.Val(IDX("MI_TTS")), QStringLiteral("KOD"), QString(), QString());
        m_kierowca->SetView(AppIF->Tables.Val(IDX("MI_PRC")), QStringLiteral("KOD"), QString());
    }
    const QString &opis = trp::kOpis;
    TvynDbControlLinks2 m;
    m[QStringLiteral("FK_TTS")] = {m_typ, opis, 10, true};
    m[QStringLiteral("FK_PRC_KIEROWCA_DOMYSLNY")] = {m_kierowca, opis, 10, true};
    m[QStringLiteral("KOD")] = {new TvynDbControl2(edKod, QString(), 0), QStringLiteral("Kod"), 35, true};
    m[QStringLiteral("OPIS")] = {new TvynDbControl2(meOpis, QString(), 0), opis, 200, true};
    m[QStringLiteral("NUMER_REJESTRACYJNY")] = {new TvynDbControl2(edNumer_Rejestracyjny, QString(), 0), opis, 20,
                                                true};
    // Load and volume default to kZero, so a vehicle without known figures carries a number there,
    // unlike the text fields, which default to an empty string.
    m[QStringLiteral("LADOWNOSC")] = {new TvynDbControl2(meLadownosc, trp::kZero, 0), opis, 18, true};
    m[QStringLiteral("POJEMNOSC")] = {new TvynDbControl2(mePojemnosc, trp::kZero, 0), opis, 18, true};
    RejestrujKontrolki(&m);
}

// Lets the user choose the default driver and takes over the choice only when the employee is not
// marked inactive. Cancelling or a refusal leaves the driver set before.
void TfrTsmEdc::edFk_Prc_Kierowca_DomyslnyPropertiesButtonClick(int przycisk)
{
    const int prc = IDX("MI_PRC");
    if (przycisk != 0 || !AppIF || !m_kierowca)
        return;
    // Both parameters narrow the list that opens: drivers only, and active ones only.
    TAppMapa params{{QStringLiteral("TYLKO_KIEROWCY"), trp::kJeden}, {QStringLiteral("TYLKO_AKTYWNI"), trp::kJeden}};
    const int wybrany = AppIF->fmLista(prc, true, prc, prc, &params, this);
    if (wybrany <= 0)
        return;
    // The flag is read from the employee table by the chosen id, so the decision rests on the
    // record itself and not on the filter the list was opened with.
    QString nieaktywny;
    if (TvynTable *pracownicy = AppIF->Tables.Val(prc))
        pracownicy->SelectFieldPk(nieaktywny, QStringLiteral("NIEAKTYWNY"), QString::number(wybrany));
    // The value is trimmed before the comparison, so padding around the digit does not matter: " 1
    // " counts as inactive just like "1". A 0 or an empty value lets the choice through.
    if (nieaktywny.trimmed() == trp::kJeden)
        AppIF->Kom(QStringLiteral("Nie można przydzielić nieaktywnego pracownika."), vynKmn::kmnInformacja, 0);
    else
        m_kierowca->ChangeId(wybrany);
}
