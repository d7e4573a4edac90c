// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrRdzEdc.h"

#include "EditorTypes.h"
#include "Identifiers.h"
#include "LayoutGroup.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uGrpOkna.h"
#include "uvynDbControls2.h"
#include "uvynFormularz.h"
#include "uvynTable.h"

namespace w = vyn::widgets;
using vyn::views::Edytor;
using vyn::views::Pozycja;

// Builds the one form that serves both families and family elements, and binds its controls to the
// record's fields. The constructor creates the editors and places them, and PrzypiszKontrolki
// later wraps the same editors in bindings, so the editors must exist first. The two derived
// classes add only a component name and a title chosen by edycja.
TfrRodzinaEdc::TfrRodzinaEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner,
                             const char *nazwa, const char *tytul)
    : TxfrEdycja(indeks, edycja, id, wartosci, params, owner)
{
    setObjectName(QLatin1String(nazwa));
    edKod = Edytor<w::TextEdit>(QStringLiteral("edKod"), w::EditKind::Text);
    // The group is given, not chosen: no pick button, and Tab passes it by.
    edFk_Gpr = Edytor<w::ButtonEdit>(QStringLiteral("edFk_Gpr"), w::EditKind::ButtonEdit);
    edFk_Gpr->setReadOnly(true);
    edFk_Gpr->setFocusPolicy(Qt::NoFocus);
    edNazwa = Edytor<w::TextEdit>(QStringLiteral("edNazwa"), w::EditKind::Text);
    meOpis = Edytor<w::MemoEdit>(QStringLiteral("meOpis"), w::EditKind::Memo);
    Pozycja(lcgMainHeaderControls, QStringLiteral("Kod"), QStringLiteral("Kod"), edKod);
    Pozycja(lcgMainHeaderControls, QStringLiteral("Fk_Gpr"), QStringLiteral("Grupa produktów"), edFk_Gpr);
    Pozycja(lcgMainControls, QStringLiteral("Nazwa"), QStringLiteral("Nazwa"), edNazwa);
    Pozycja(lcgMainControls, QStringLiteral("Opis"), QStringLiteral("Opis"), meOpis);
    vyn::views::TytulFormularza(*this, QString::fromUtf8(tytul));
    setMinimumWidth(425);
    // Only the width is forced; the height stays what the layout gave.
    resize(425, height());
}

TfrRodzinaEdc::~TfrRodzinaEdc() = default;

// Fills a local map from field name to binding and hands it over in one call at the end, so a new
// field needs its line before RejestrujKontrolki.
void TfrRodzinaEdc::PrzypiszKontrolki()
{
    // The group defaults to the system record GPR_ND when none is given. Until this runs, Grupa()
    // returns null.
    m_grupa = new TvynEditId2(edFk_Gpr, QString::number(AppLog::System(QStringLiteral("GPR_ND"))));
    // The view lets the picker show the group's KOD instead of its key; without AppIF the picker
    // stays without a view.
    if (AppIF)
        m_grupa->SetView(AppIF->Tables.Val(IDX("MI_GPR")), QStringLiteral("KOD"), QString());
    const QString &opis = grp::kOpis;
    TvynDbControlLinks2 m;
    m[QStringLiteral("FK_GPR")] = {m_grupa, opis, 10, true};
    m[QStringLiteral("KOD")] = {new TvynDbControl2(edKod, QString(), 0), QStringLiteral("Kod"), 35, true};
    m[QStringLiteral("NAZWA")] = {new TvynDbControl2(edNazwa, QString(), 0), opis, 100, true};
    m[QStringLiteral("OPIS")] = {new TvynDbControl2(meOpis, QString(), 0), opis, 500, true};
    RejestrujKontrolki(&m);
}

TfrRdzEdc::TfrRdzEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner)
    : TfrRodzinaEdc(indeks, edycja, id, wartosci, params, owner, "frRdzEdc",
                    edycja ? " · EDYCJA RODZINY · " : " · NOWA RODZINA · ")
{}

TfrRelEdc::TfrRelEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner)
    : TfrRodzinaEdc(indeks, edycja, id, wartosci, params, owner, "frRelEdc",
                    edycja ? " · EDYCJA ELEMENTU · " : " · NOWY ELEMENT · ")
{}
