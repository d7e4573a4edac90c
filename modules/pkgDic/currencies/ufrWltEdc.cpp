// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrWltEdc.h"

#include "EditorTypes.h"
#include "Identifiers.h"
#include "LayoutGroup.h"
#include "uAppInterface.h"
#include "uvynDbControls2.h"
#include "uvynFormularz.h"
#include "uvynTable.h"

namespace w = vyn::widgets;
using vyn::views::Edytor;
using vyn::views::Pozycja;

// Edits one currency through three fields linked to KOD, KRAJ and OPIS. The constructor keeps the
// layout item of the code, and BeforeShow uses it to lock the caption and field together when
// WalutaNieSystemowa says the currency belongs to the system.
TfrWltEdc::TfrWltEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner)
    : TxfrEdycja(indeks, edycja, id, wartosci, params, owner)
{
    setObjectName(QStringLiteral("frWltEdc"));
    edKod = Edytor<w::TextEdit>(QStringLiteral("edKod"), w::EditKind::Text);
    cbKraj = Edytor<w::ComboBoxEdit>(QStringLiteral("cbKraj"), w::EditKind::ComboBox);
    edOpis = Edytor<w::TextEdit>(QStringLiteral("edOpis"), w::EditKind::Text);
    lciKod = Pozycja(lcgMainControls, QStringLiteral("Kod"), QStringLiteral("Kod waluty"), edKod);
    Pozycja(lcgMainControls, QStringLiteral("Kraj"), QStringLiteral("Kraj"), cbKraj);
    Pozycja(lcgMainControls, QStringLiteral("Opis"), QStringLiteral("Opis"), edOpis);
    vyn::views::TytulFormularza(*this, edycja ? QStringLiteral(" EDYCJA WALUTY ") : QStringLiteral(" NOWA WALUTA "));
}

TfrWltEdc::~TfrWltEdc() = default;

void TfrWltEdc::PrzypiszKontrolki()
{
    TvynDbControlLinks2 m;
    m[QStringLiteral("KOD")] = {new TvynDbControl2(edKod, QString(), 0), QStringLiteral("Kod waluty"), 3, true};
    m[QStringLiteral("KRAJ")] = {new TvynDbControl2(cbKraj, QString(), true), QStringLiteral("Kraj"), 50, false};
    m[QStringLiteral("OPIS")] = {new TvynDbControl2(edOpis, QString(), 0), QStringLiteral("Opis"), 100, false};
    RejestrujKontrolki(&m);
}

void TfrWltEdc::BeforeShow()
{
    // The base runs first, so the lock set below is not undone by anything it does to the
    // controls.
    TxfrEdycja::BeforeShow();
    // A new currency has no stored row to ask about, so its code is not locked here.
    if (TrybEdycji)
        lciKod->setEnabled(WalutaNieSystemowa());
}

bool TfrWltEdc::WalutaNieSystemowa() const
{
    QString systemowy;
    // The key is passed through a number, so " 12 " becomes "12" and a text that is no number
    // becomes "0".
    if (TvynTable *waluty = AppIF ? AppIF->Tables.Val(IDX("MI_WLT")) : nullptr)
        waluty->SelectFieldPk(systemowy, QStringLiteral("SYSTEMOWY"), QString::number(IdRekordu.trimmed().toInt()));
    // Only an exact "0" unlocks the code. When AppIF or the table is missing the text stays empty,
    // and the currency is then treated as one of the system.
    return systemowy.trimmed() == u"0";
}
