// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogDpzZal.h"

#include "Identifiers.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uAppLogProcedura.h"

namespace {

// The object's refusals, told by ListaBledow.
constexpr int kZaliczkaPonadKwote = -201;

}   // namespace

// The base class is given MI_DPZ, the document lines, while Edytuj opens the form registered under
// MI_DPZZAL.
LogDpzZal::LogDpzZal() : TLogPozycjiDokumentu(IDX("MI_DPZ"))
{}

QString LogDpzZal::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_DPZ_ID"));
}

// SprawdzPoprawnosc supplies the maximum as `szczegoly`, so a limit of 500 ends the message with
// "przekraczać 500". Any other code gives an empty text.
QString LogDpzZal::ListaBledow(int kod, const QString &szczegoly)
{
    return kod == kZaliczkaPonadKwote ? QStringLiteral("Wartość zaliczki nie może przekraczać ") + szczegoly
                                      : QString();
}

// The limit is left to the database: a negative procedure result means refusal, while zero or more
// passes. The unnamed field and edit-mode arguments play no part, so no field is reported to the
// caller.
int LogDpzZal::SprawdzPoprawnosc(const QString &pk, TAppMapa *wartosci, QString &, bool, bool pomin)
{
    if (pomin)
        return 1;
    // Filled by the procedure. PO_MAX_KWOTA is read from it only on the refusal path.
    TAppMapa wy;
    // A refusal of the procedure shows its own message first.
    if (AppLog::Procedura(
            IDX("SPI_P_DPZ_ZAL_MAX_KWOTA"),
            {{QStringLiteral("PI_DPZ_ID"), pk},
             {QStringLiteral("PI_KWOTA_ZALICZKI"), AppLog::vynValue(wartosci, QStringLiteral("CENA_WALUTA"))}},
            &wy)
        < 0)
        return Blad(kZaliczkaPonadKwote, AppLog::vynValue(&wy, QStringLiteral("PO_MAX_KWOTA")), vynKmn::kmnInformacja);
    return 1;
}

// A right of zero or less goes back to the caller unchanged, before any form is looked up.
int LogDpzZal::Edytuj(int id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner)
{
    // The editor saves through this object: the document's edit right first.
    if (const int prawo = Prawo(Polecenie::Edytuj, QString::number(id)); prawo <= 0)
        return prawo;
    constexpr int forma = IDX("MI_DPZZAL");
    // Exs is asked before Val, so an unregistered form ends in -1 instead of a call through a
    // missing entry.
    if (!AppIF || !AppIF->Edits.Exs(forma))
        return -1;
    return AppIF->Edits.Val(forma)(forma, true, QString::number(id), params, wartosci, owner);
}
