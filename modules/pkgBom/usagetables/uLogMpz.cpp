// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogMpz.h"

#include "Identifiers.h"
#include "uAppLog.h"
#include "uBomDane.h"
#include "uvynPomocLogiki.h"
#include "uvynTable.h"

#include <array>

namespace {

using vyn::views::TKomunikat;
// Each code needs its entry in kBledyMpz, because ListaBledow looks the text up there.
// SprawdzPoprawnosc answers 1 for valid values, so the error codes stay negative.
constexpr int iMPZ_SYMBOL = -201;
constexpr int iMPZ_NAZWA = -202;
constexpr int iMPZ_UZYWANY = -203;
constexpr std::array<TKomunikat, 3> kBledyMpz{{
    {iMPZ_SYMBOL, "Pole 'Symbol' powinno mieć unikalną wartość"},
    {iMPZ_NAZWA, "Nazwa symbolu nie może zostać zmieniona! Jest ona wykorzystywana przez wzór."},
    {iMPZ_UZYWANY, "Symbol nie może zostać usunięty! Jest on wykorzystywana przez wzór."},
}};
const QString kMpzSymbol = QStringLiteral("MPZ_PRZEDZIAL");

}   // namespace

LogMpz::LogMpz() : TLog(IDX("MI_MPZ"))
{
    UstawPrawa(QStringLiteral("UPR_PRD_RCP"));
}

QString LogMpz::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_MPZ_ID"));
}

QString LogMpz::ListaBledow(int kod, const QString &)
{
    return vyn::views::TekstBledu(kod, kBledyMpz);
}

QString LogMpz::ZwrocNazwePrzedzialu(int id)
{
    // Reads the symbol as it is stored, which lets SprawdzPoprawnosc compare it with the text
    // about to be saved.
    return bom::Pole(IDX("MI_MPZ"), kMpzSymbol, id);
}

bool LogMpz::PrzedzialZostalWykorzystany(int id)
{
    // A symbol counts as used as soon as one row of the usage data points to it through
    // FK_MDN_MPZ.
    return bom::IleWierszy(IDX("MI_MDN"), {{QStringLiteral("FK_MDN_MPZ"), QString::number(id)}}) > 0;
}

int LogMpz::SprawdzPoprawnosc(const QString &pk, TAppMapa *wartosci, QString &pole, bool edycja, bool usuwanie)
{
    const int id = pk.toInt();
    // A deletion is settled here, before the values are read, so it depends on the key alone.
    if (usuwanie)
        return PrzedzialZostalWykorzystany(id) ? Blad(iMPZ_UZYWANY, QString(), vynKmn::kmnInformacja) : 1;
    const QString symbol = AppLog::vynValue(wartosci, kMpzSymbol);
    // The table's own symbols only: a key read as an integer.
    const TAppMapa tabela{
        {QStringLiteral("FK_MPZ_MDF"), QString::number(bom::Liczba(wartosci, QStringLiteral("FK_MPZ_MDF")))}};
    // The condition on FK_MPZ_MDF limits the comparison to one usage table: symbol "A" may stand
    // in tables 3 and 4, but not twice in table 3.
    if (!Tabela()->ValueIsUnique(kMpzSymbol, symbol, pk, Tabela()->MakeWhere(&tabela, QString()))) {
        pole = kMpzSymbol;
        return Blad(iMPZ_SYMBOL, QString(), vynKmn::kmnInformacja);
    }
    // The stored symbol is read only for an edited symbol that is in use. The comparison is exact,
    // so "a" changed to "A" is refused, while a new description with the same symbol passes.
    if (edycja && PrzedzialZostalWykorzystany(id) && symbol != ZwrocNazwePrzedzialu(id))
        return Blad(iMPZ_NAZWA, QString(), vynKmn::kmnInformacja);
    return 1;
}
