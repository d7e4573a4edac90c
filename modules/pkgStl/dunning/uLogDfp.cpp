// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogDfp.h"

#include "Identifiers.h"
#include "uAppLog.h"
#include "uStlPomoc.h"
#include "uStlPrawa.h"
#include "uvynPomocLogiki.h"
#include "uvynTable.h"

// Guards the positions of dunning documents. Adding and editing pass unchecked, while deleting
// depends on the state of the owning document.
LogDfp::LogDfp() : TLog(IDX("MI_DFP"))
{
    UstawPrawa(stl::kPrawoDokumentow);
}

QString LogDfp::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_DFP_ID"));
}

QString LogDfp::ListaBledow(int kod, const QString &)
{
    return vyn::views::TekstBledu(kod, {{iZATWIERDZONY, "Nie można usuwać pozycji zatwierdzonego dokumentu!"}});
}

int LogDfp::SprawdzPoprawnosc(const QString &pk, TAppMapa *, QString &, bool, bool usuwanie)
{
    if (!usuwanie)
        return 1;
    // A position holds no status of its own, so its FK_DFN is followed to the header in MI_DFN.
    // When that header's STATUS is "1", the deletion is refused with iZATWIERDZONY.
    const TAppMapa pozycja = vyn::views::RekordKlucza(Tabela(), pk.trimmed());
    const TAppMapa dokument =
        vyn::views::RekordKlucza(vyn::views::Tabela(IDX("MI_DFN")), stl::Wartosc(pozycja, "FK_DFN").trimmed());
    if (stl::Wartosc(dokument, "STATUS").trimmed() == u"1")
        return Blad(iZATWIERDZONY, QString(), vynKmn::kmnInformacja);
    return 1;
}
