// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogK2K.h"

#include "Identifiers.h"
#include "uAppLog.h"
#include "uvynPomocLogiki.h"
#include "uvynTable.h"

namespace {

// Adds a contractor to a group. Dodaj checks the right, lets the user choose a group, looks for a
// row with the same pair, and then hands the values to Zapisz. A step that refuses ends the call
// with its own result, before anything is saved.
const QString kKontrahentCzlonka = QStringLiteral("FK_K2K_KNT");
const QString kGrupaCzlonka = QStringLiteral("FK_K2K_KGR");
constexpr int iJUZ_NALEZY = -201;

}   // namespace

LogK2K::LogK2K() : TLog(IDX("MI_K2K"))
{
    // A membership is part of the contractor: whoever edits contractors adds and removes it.
    UstawPrawa(QStringLiteral("UPR_CRM_KNT_EDC"));
}

QString LogK2K::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_K2K_ID"));
}

QString LogK2K::ListaBledow(int kod, const QString &)
{
    return vyn::views::TekstBledu(kod, {{iJUZ_NALEZY, " Pracownik już należy do tej grupy! "}});
}

int LogK2K::Dodaj(TAppMapa *, TAppMapa *wartosci, QWidget *owner)
{
    if (const int prawo = Prawo(Polecenie::Dodaj, QStringLiteral("0"), wartosci); prawo <= 0)
        return prawo;
    TAppMapa wybor{{QStringLiteral("_@TRANSACTION"), QStringLiteral("1")}};
    const int grupa = vyn::views::Wybierz(IDX("MI_KGR"), wybor, owner);
    if (grupa <= 0 || !Tabela())
        return grupa;
    // Contractor 12 and group 5 make a condition on both columns: a row matching both gives -201,
    // while contractor 12 in another group does not.
    TAppMapa para{{kKontrahentCzlonka, AppLog::vynValue(wartosci, kKontrahentCzlonka)},
                  {kGrupaCzlonka, QString::number(grupa)}};
    const QString where = Tabela()->MakeWhere(&para, QString());
    if (Tabela()->SelectRecordWhere(&para, where, false) > 0)
        return Blad(iJUZ_NALEZY, QString(), vynKmn::kmnInformacja);
    TAppMapa wlasne;
    // A null map is replaced by a local one; otherwise the chosen group is written into the
    // caller's own map.
    TAppMapa *w = wartosci ? wartosci : &wlasne;
    (*w)[kGrupaCzlonka] = QString::number(grupa);
    QString pole;
    return Zapisz(false, QStringLiteral("0"), pole, w, true, true);
}
