// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An id picker combo of the plug-in's forms: the codes of an identifier's table rows.

#include <QString>

class TvynComboBoxId2;

namespace vyn::widgets {
class ComboBoxEdit;
}

namespace rte {

// The combo's binding over the table of `identyfikator` showing KOD, not filled yet.
TvynComboBoxId2 *ListaKodow(vyn::widgets::ComboBoxEdit *cb, const QString &domyslna, const char *identyfikator);

}   // namespace rte
