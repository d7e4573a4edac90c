// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogLprsp.h"

#include "Identifiers.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uTrpOkna.h"
#include "uTrpPrawa.h"
#include "uvynTable.h"

#include <map>

namespace {

// Guards changes to a delivery line. Edytuj and Usun ask for the right first, then whether the
// line is loaded, and only then open the form or delete; a result of 0 or below stops them at any
// of these steps. SprawdzPoprawnosc separately limits an edited quantity and refuses with the two
// codes declared here, which ListaBledow turns into text.
constexpr int kPonadPlan = -201;
constexpr int kBezIlosci = -202;

const std::map<int, QString> kBledyLinii = {
    {kPonadPlan, QStringLiteral("Ilość do transportu nie może przekraczać ilości zaplanowanej.")},
    {kBezIlosci, QStringLiteral("Ilość do transportu musi być większa od zera.")},
};

void powiedz(const QString &tekst)
{
    if (AppIF)
        AppIF->Kom(tekst, vynKmn::kmnInformacja, 0);
}

// The refusal of a loaded line (or of a failed lookup): 0, or the lookup's code.
int odmowaZaladowanej(int stan, const QString &tekst)
{
    powiedz(tekst);
    // The loaded state 1 becomes 0, while a failed lookup keeps its code: -1 stays -1.
    return stan < 0 ? stan : 0;
}

}   // namespace

LogLprsp::LogLprsp() : TLog(IDX("MI_LPRSP"))
{
    UstawPrawa(trp::kPrawoTransportu);
}

QString LogLprsp::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_LPRSP_ID"));
}

QString LogLprsp::ListaBledow(int kod, const QString &)
{
    const auto it = kBledyLinii.find(kod);
    return it == kBledyLinii.end() ? QString() : it->second;
}

int LogLprsp::SprawdzPoprawnosc(const QString &pk, TAppMapa *wartosci, QString &, bool edycja, bool usuwanie)
{
    // The limit compares with the stored row, so only an edit is checked; inserts and deletes
    // pass.
    if (usuwanie || !edycja || !Tabela())
        return 1;
    QString zapisana;
    Tabela()->SelectFieldPk(zapisana, QStringLiteral("ILOSC"), QString::number(trp::Liczba(pk)));
    const float przed = AppLog::vynStrToFloat(zapisana.trimmed().isEmpty() ? trp::kZero : zapisana.trimmed(), 0);
    // Values without ILOSC count as 0. With 5 stored, 6 gives -201, 5 and 3 pass, and 0 gives
    // -202.
    const float po = AppLog::vynStrToFloat(
        wartosci ? AppLog::vynValue(wartosci, QStringLiteral("ILOSC"), trp::kZero).trimmed() : trp::kZero, 0);
    if (po > przed)
        return Blad(kPonadPlan, QString(), vynKmn::kmnInformacja);
    if (po <= 0)
        return Blad(kBezIlosci, QString(), vynKmn::kmnInformacja);
    return 1;
}

int LogLprsp::zaladowana(int id) const
{
    TvynTable *linki = AppIF ? AppIF->Tables.Val(IDX("MI_L2D")) : nullptr;
    // Without the link table the state is unknown; -1 makes the callers refuse, as they go on only
    // at 0.
    if (!linki)
        return -1;
    const TAppMapa warunki{{QStringLiteral("FK_L2D_LPRSP"), QString::number(id)}};
    QString link;
    const int wynik = linki->SelectFieldWhere(link, QStringLiteral("ID"), linki->MakeWhere(&warunki, QString()));
    if (wynik < 0)
        return wynik;
    return trp::Liczba(link) > 0 ? 1 : 0;
}

int LogLprsp::Edytuj(int id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner)
{
    if (const int prawo = Prawo(Polecenie::Edytuj, QString::number(id), wartosci); prawo <= 0)
        return prawo;
    TAppMapa linia;
    // The row must be found before the loaded check, and its FK_LPRSP_DPZ is needed below to
    // choose the form's mode.
    if (id <= 0 || !Tabela() || Tabela()->SelectRecordPk(&linia, QString::number(id), true) != 1)
        return -1;
    if (const int stan = zaladowana(id); stan != 0)
        return odmowaZaladowanej(stan, QStringLiteral("Nie można edytować pozycji po załadunku!"));
    // Working on a copy keeps the added PRODUKT out of the caller's own map.
    TAppMapa opcje = params ? *params : TAppMapa();
    if (trp::Liczba(AppLog::vynValue(&linia, QStringLiteral("FK_LPRSP_DPZ"), trp::kZero)) != 0)
        opcje.emplace(QStringLiteral("PRODUKT"), trp::kJeden);   // an existing value stays
    const int n = Identyfikator();
    if (!AppIF || !AppIF->Edits.Exs(n))
        return -1;
    // The form gets a map even when the caller passed no values.
    TAppMapa puste;
    return AppIF->Edits.Val(n)(n, true, QString::number(id), &opcje, wartosci ? wartosci : &puste, owner);
}

int LogLprsp::Usun(const QString &pk, TAppMapa *)
{
    if (const int prawo = Prawo(Polecenie::Usun, pk); prawo <= 0)
        return prawo;
    // The key is turned into a number once, so the id checked for loading is the very id deleted.
    const int id = trp::Liczba(pk);
    if (const int stan = zaladowana(id); stan != 0)
        return odmowaZaladowanej(stan, QStringLiteral("Nie można usunąć pozycji po załadunku!"));
    return AppLog::Usun(Tabela(), QString::number(id));
}
