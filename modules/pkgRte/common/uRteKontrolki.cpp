// SPDX-License-Identifier: GPL-3.0-or-later
#include "uRteKontrolki.h"

#include "uAppInterface.h"
#include "uRtePomoc.h"
#include "uvynDbControls2.h"
#include "uvynPomocLogiki.h"
#include "uvynTable.h"

namespace rte {

TvynComboBoxId2 *ListaKodow(vyn::widgets::ComboBoxEdit *cb, const QString &domyslna, const char *identyfikator)
{
    auto *c = new TvynComboBoxId2(cb, domyslna, false);
    if (AppIF)
        c->SetViewNoFill(vyn::views::Tabela(AppIF->IConst(QLatin1String(identyfikator))), kKod, QString(), QString());
    return c;
}

}   // namespace rte
