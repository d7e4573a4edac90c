// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrPbfImpEdc.h"

#include "EditorTypes.h"
#include "Identifiers.h"
#include "LayoutGroup.h"
#include "uAppInterface.h"
#include "uLinKontrolki.h"
#include "uvynDbControls2.h"
#include "uvynFormularz.h"
#include "uvynTable.h"

#include <QLabel>

namespace {

namespace w = vyn::widgets;

// Stands in every link below at the place where other edit forms give the field's caption, so all
// fields of this form share one text.
const QString kOpisPbfImpEdc = QStringLiteral("opis...");
// The default handed to both number controls, ILOSC and CENA_ZAKUPU.
const QString kZeroPbfImpEdc = QStringLiteral("0");

}   // namespace

TfrPbfImpEdc::TfrPbfImpEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner)
    : TxfrEdycja(indeks, edycja, id, wartosci, params, owner)
{
    using vyn::views::Edytor;
    using vyn::views::Kalkulator;
    using vyn::views::Pozycja;
    resize(440, 300);
    edNazwa = Edytor<w::TextEdit>(QStringLiteral("edNazwa"), w::EditKind::Text);
    Pozycja(lcgMainHeaderControls, QStringLiteral("Nazwa"), QStringLiteral("Nazwa"), edNazwa);
    edKod_U_Dostawcy = Edytor<w::TextEdit>(QStringLiteral("edKod_U_Dostawcy"), w::EditKind::Text);
    Pozycja(lcgMainHeaderControls, QStringLiteral("Kod_U_Dostawcy"), QStringLiteral("Kod u dostawcy"),
            edKod_U_Dostawcy);
    edKod_Kreskowy = Edytor<w::TextEdit>(QStringLiteral("edKod_Kreskowy"), w::EditKind::Text);
    Pozycja(lcgMainControls, QStringLiteral("Kod_Kreskowy"), QStringLiteral("Kod kreskowy"), edKod_Kreskowy);
    edIlosc = Kalkulator(QStringLiteral("edIlosc"), "cxerIlosc");
    Pozycja(lcgMainControls, QStringLiteral("Ilosc"), QStringLiteral("Ilość"), edIlosc);
    edCena_Zakupu = Kalkulator(QStringLiteral("edCena_Zakupu"), "cxerKwota");
    // The currency label is fixed text: no pointer to it is kept and nothing in this form replaces
    // it later.
    lin::rzad(lcgMainControls, "Cena_Zakupu", QStringLiteral("Cena zakupu"),
              {edCena_Zakupu, lin::napis("laPln", QStringLiteral("PLN"))});
    // Bound through m_jednostka and not directly, because the field stores the unit's key (FK_JM)
    // while the user picks by code.
    cbFk_Jm = Edytor<w::ComboBoxEdit>(QStringLiteral("cbFk_Jm"), w::EditKind::ComboBox);
    Pozycja(lcgMainControls, QStringLiteral("Fk_Jm"), QStringLiteral("Jednostka"), cbFk_Jm);
    // The flag that tells an existing line from a new one changes only the title here; the fields
    // are the same in both cases.
    stxTytul->setText(edycja ? QStringLiteral(" · EDYCJA ... · ") : QStringLiteral(" · NOWY ... · "));
    stxTytul->adjustSize();
}

TfrPbfImpEdc::~TfrPbfImpEdc() = default;

void TfrPbfImpEdc::PrzypiszKontrolki()
{
    // These two helpers keep the bindings uniform: text fields start from an empty default and
    // numbers from "0".
    const auto tekst = [](w::TextEdit *e) { return new TvynDbControl2(e, QString(), 0); };
    const auto liczba = [](w::CalcEdit *e) { return new TvynDbControl2(e, kZeroPbfImpEdc, 4); };
    // Kept in a member as well as in the map, because its view is set after the registration and
    // the map is local to this method.
    m_jednostka = new TvynComboBoxId2(cbFk_Jm, QString(), false);
    // Neither STATUS nor FK_PRD is bound, so a save through these links does not itself carry a
    // new product or matching status; that is the work of the matching operations.
    TvynDbControlLinks2 m;
    m[QStringLiteral("KOD_U_DOSTAWCY")] = {tekst(edKod_U_Dostawcy), kOpisPbfImpEdc, 50, true};
    m[QStringLiteral("NAZWA")] = {tekst(edNazwa), kOpisPbfImpEdc, 100, true};
    m[QStringLiteral("KOD_KRESKOWY")] = {tekst(edKod_Kreskowy), kOpisPbfImpEdc, 20, true};
    m[QStringLiteral("ILOSC")] = {liczba(edIlosc), kOpisPbfImpEdc, 12, true};
    m[QStringLiteral("CENA_ZAKUPU")] = {liczba(edCena_Zakupu), kOpisPbfImpEdc, 12, true};
    m[QStringLiteral("FK_JM")] = {m_jednostka, kOpisPbfImpEdc, 10, false};
    // Comes after the last entry, since the links are handed over as one complete map.
    RejestrujKontrolki(&m);
    // Gives the combo box its source: the units table, listed by KOD. AppIF has to exist by the
    // time the controls are assigned.
    m_jednostka->SetView(AppIF->Tables.Val(IDX("MI_JM")), QStringLiteral("KOD"), QString(), QString());
}
