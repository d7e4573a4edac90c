// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the plug-in's lists and forms share: the pickers' tables, the columns over the data module's editors and the list's own
// picture columns, the count in the footer, the initial ascending sort and the default title.

#include "uvynSql.h"
#include "uxfmKolumny.h"

#include <initializer_list>
#include <memory>
#include <vector>

class TvynTable;
class TxfmListaBazowa;

namespace vyn::widgets {
class ComboBoxEdit;
class EditItem;
struct EditChoice;
}   // namespace vyn::widgets

namespace csh {

using TObrazki = std::shared_ptr<vyn::widgets::EditItem>;

// A read-only picture column `nazwa` over the shared 16-pixel action images; `tylkoObrazki` shows
// no descriptions.
TObrazki Obrazki(const char *nazwa, std::initializer_list<vyn::widgets::EditChoice> stany, bool tylkoObrazki,
                 Qt::Alignment wyrownanie = Qt::AlignLeft | Qt::AlignVCenter);

// The register kind's pictures: 0 "Kasowy", 1 "Bankowy", no text.
TObrazki RodzajRejestru(const char *nazwa);

// The frame's component name, its columns (with the given picture columns added to the shared
// editors), the footer counting `licznik` and the ascending sort by `sortowanie` (null: none).
void UstawListe(TxfmListaBazowa &lista, const char *obiekt, std::initializer_list<TKolumnaListy> kolumny,
                const char *licznik, const char *sortowanie, const std::vector<TObrazki> &wlasne = {},
                std::initializer_list<TSumaListy> sumy = {});

// The table record of the identifier (MI_...); null without the program's interface.
TvynTable *Tabela(const char *identyfikator);
// The table's WHERE for the columns' equal values; empty for none.
QString Gdzie(const char *identyfikator, const TvynRecord &rowne);
// A picker of a fixed list of positions named `nazwa`.
vyn::widgets::ComboBoxEdit *Wybor(const char *nazwa);

// Sets _@TITLE to the title (UTF-8) unless the caller gave one.
void TytulDomyslny(TxfmListaBazowa &lista, const char *tytul);

}   // namespace csh
