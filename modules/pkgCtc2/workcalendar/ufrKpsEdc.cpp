// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrKpsEdc.h"

#include "EditorTypes.h"
#include "LayoutGroup.h"
#include "uAppInterface.h"
#include "uvynFormularz.h"

#include <QLabel>

namespace w = vyn::widgets;

// Builds the form for one template, with code, remarks and a default mark, and names its title by
// whether a record is edited or added. The constructor makes the controls, and PrzypiszKontrolki()
// later ties them to their columns, so the controls must exist before it is called.
TfrKpsEdc::TfrKpsEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner)
    : TxfrEdycja(indeks, edycja, id, wartosci, params, owner)
{
    using vyn::views::Edytor;
    using vyn::views::Pozycja;
    setObjectName(QStringLiteral("frKpsEdc"));
    edKod = Edytor<w::TextEdit>(QStringLiteral("edKod"), w::EditKind::Text);
    Pozycja(lcgMainHeaderControls, QStringLiteral("Kod"), QStringLiteral("Kod"), edKod);
    meUwagi = Edytor<w::MemoEdit>(QStringLiteral("meUwagi"), w::EditKind::Memo);
    Pozycja(lcgMainControls, QStringLiteral("Uwagi"), QStringLiteral("Uwagi"), meUwagi);
    ckDomyslny = Edytor<w::CheckBoxEdit>(QStringLiteral("ckDomyslny"), w::EditKind::CheckBox, [](w::EditProperties &e) {
        e.extra[QStringLiteral("Caption")] = QStringLiteral("Domyślny");
    });
    // The caption is empty because the check box already carries its own text, which would
    // otherwise appear twice.
    Pozycja(lcgMainControls, QStringLiteral("Domyslny"), QString(), ckDomyslny);
    stxTytul->setText(edycja ? QStringLiteral(" · EDYCJA SZABLONU · ") : QStringLiteral(" · NOWY SZABLON · "));
    // The label is resized after its text is set, since the two titles differ in length.
    stxTytul->adjustSize();
}

TfrKpsEdc::~TfrKpsEdc() = default;

void TfrKpsEdc::PrzypiszKontrolki()
{
    // The code stops at its column's 35 characters, below the 100 asked for, so that a longer text
    // is never refused by the database on saving.
    TvynDbControlLinks2 linki;
    linki[QStringLiteral("KOD")] = {new TvynDbControl2(edKod, QString(), 0), QStringLiteral("kod"), 35, true};
    linki[QStringLiteral("UWAGI")] = {new TvynDbControl2(meUwagi, QString(), 0), QStringLiteral("uwagi"), 500, true};
    linki[QStringLiteral("DOMYSLNY")] = {new TvynDbControl2(ckDomyslny, &TAppInterface::CheckBoxStd, false),
                                         QStringLiteral("opis..."), 10, true};
    // The map is local and passed by address, so it has to be complete before this call.
    RejestrujKontrolki(&linki);
}

void TfrKpsEdc::BeforeShow()
{
    TxfrEdycja::BeforeShow();
}
