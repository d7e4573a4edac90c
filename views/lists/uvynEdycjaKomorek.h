// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// In-cell editing of a list's grid (tvMain). The columns named edit through the editor items their
// column descriptions name (the data module's, or the list's own given here); a value posted in a
// cell goes to the list's writer, never straight into the grid's rows. A double click on an
// editable cell opens its editor; on any other cell the list's own double click runs.
//
//     vyn::views::EdycjaKomorek(*this, {"GLOWNE"}, [this](int wiersz, const QString &pole, const QVariant &v) {
//         return zapiszGlowne(wiersz, v);
//     });

#include "pkgXViews_export.h"

#include <QString>
#include <QStringList>
#include <QVariant>
#include <functional>
#include <initializer_list>
#include <memory>

class TxfmListaBazowa;

namespace vyn::widgets {
class EditItem;
}

namespace vyn::views {

// The writer of a posted cell: the row of the list's data (source row), the column's field and the
// value; false refuses the value (the editor stays open).
using TZapisKomorki = std::function<bool(int wiersz, const QString &pole, const QVariant &wartosc)>;
// The double click on a cell that does not edit; true when handled.
using TPodwojneKlikniecie = std::function<bool(int wiersz, int kolumna)>;

// Makes the columns of the fields editable in the list's grid (tvMain); the extra items serve the
// columns naming them. Without a double-click handler the base list's own runs.
PKGXVIEWS_EXPORT void EdycjaKomorek(TxfmListaBazowa &lista, const QStringList &pola, TZapisKomorki zapis,
                                    std::initializer_list<std::shared_ptr<vyn::widgets::EditItem>> wlasne = {},
                                    TPodwojneKlikniecie inne = {});

}   // namespace vyn::views
