// SPDX-License-Identifier: GPL-3.0-or-later
#include "ufrGprcEdc.h"

#include "EditItem.h"
#include "EditorTypes.h"
#include "LayoutGroup.h"
#include "uAppLog.h"
#include "uvynDbControls2.h"
#include "uvynFormularz.h"

namespace w = vyn::widgets;
using vyn::views::Edytor;
using vyn::views::Pozycja;

// Edits a group's code and description. The constructor creates the two editors under fixed object
// names, PrzypiszKontrolki finds them by those names and links them to the fields KOD and OPIS,
// and BeforeShow picks a title if the caller gave none.
TfrGprcEdc::TfrGprcEdc(int indeks, bool edycja, const QString &id, TMapa *wartosci, TMapa *params, QWidget *owner)
    : TxfrEdycja(indeks, edycja, id, wartosci, params, owner)
{
    setObjectName(QStringLiteral("frGprcEdc"));
    Pozycja(lcgMainControls, QStringLiteral("Kod"), QStringLiteral("Kod"),
            Edytor<w::TextEdit>(QStringLiteral("edKod"), w::EditKind::Text));
    Pozycja(lcgMainControls, QStringLiteral("Opis"), QStringLiteral("Opis"),
            Edytor<w::MemoEdit>(QStringLiteral("meOpis"), w::EditKind::Memo));
}

void TfrGprcEdc::PrzypiszKontrolki()
{
    TvynDbControlLinks2 m;
    // The names have to match those given in the constructor, since findChild answers null for a
    // name it does not find.
    m[QStringLiteral("KOD")] = {new TvynDbControl2(findChild<w::TextEdit *>(QStringLiteral("edKod")), QString(), 0),
                                QStringLiteral("opis..."), 35, true};
    m[QStringLiteral("OPIS")] = {new TvynDbControl2(findChild<w::MemoEdit *>(QStringLiteral("meOpis")), QString(), 0),
                                 QStringLiteral("opis..."), 200, true};
    RejestrujKontrolki(&m);
}

void TfrGprcEdc::BeforeShow()
{
    // The title is chosen after the base's step. Record "7" opened for editing gets the editing
    // title, while the id "0" counts as a new group even in edit mode.
    TxfrEdycja::BeforeShow();
    // Editing an existing group; adding and cloning make a new one.
    if (AppLog::vynValue(Params, QStringLiteral("_@TITLE")).isEmpty())
        vyn::views::TytulFormularza(*this,
                                    TrybEdycji && !Nowy && IdRekordu != u"0"
                                        ? QStringLiteral(" · EDYCJA GRUPY PRACOWNIKÓW · ")
                                        : QStringLiteral(" · NOWA GRUPA PRACOWNIKÓW · "));
}
