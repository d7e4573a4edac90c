// SPDX-License-Identifier: GPL-3.0-or-later
// An approved order back to draft, and the archiving of fulfilled customer orders. The status moves
// in the database's procedures; here is whether to call them and the history row of a return.
#include "uLogZew.h"

#include "Identifiers.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uOdpowiedzi.h"
#include "uvynPomocLogiki.h"
#include "uvynTable.h"
#include "uZewPomoc.h"
#include "vynStringList.h"

using AppLog::vynValue;

namespace {

// The history's change kind of a return to draft.
constexpr int kHistoriaBrudnopisu = 4;

// May be null; jestWiersz and ZmienStatus both test for that before using it.
TvynView *widok(int identyfikator)
{
    return AppIF ? AppIF->Views.Val(identyfikator) : nullptr;
}

// Whether a row of the record answers all the conditions (column, operator, value).
bool jestWiersz(TvynView *rekord,
                std::initializer_list<std::tuple<const char *, vynSqlGlobal::vynWhereOperators, int>> warunki)
{
    // A missing table or view gives the same answer as no matching row, so callers of powiazanie
    // and numerSeryjny cannot tell the two apart.
    if (!rekord)
        return false;
    TvynConditions w;
    for (const auto &[kolumna, op, wartosc] : warunki)
        w.emplace(QString::fromLatin1(kolumna),
                  TvynDbWhereConditions(op, QString::number(wartosc), QString(), false, false));
    return rekord->RecExists(rekord->MakeWhere(&w, QString()));
}

// Brudnopis asks for two kinds of link: 12, the advance invoices that block the return, and 9, the
// pro forma invoice it warns about.
bool powiazanie(int id, int rodzaj)
{
    using vynSqlGlobal::woEqual;
    return jestWiersz(vyn::views::Tabela(IDX("MI_DPW")),
                      {{"FK_DEW", woEqual, id}, {"RODZAJ_POWIAZANIA", woEqual, rodzaj}});
}

// Column and operator are parameters because Brudnopis puts three questions to the same view:
// production status above 1, production status equal to 1, and transport status equal to 1.
bool numerSeryjny(int id, const char *kolumna, vynSqlGlobal::vynWhereOperators op, int status)
{
    return jestWiersz(widok(IDX("MI_NMRSRJ")),
                      {{"FK_DEW_ZAMOWIENIE", vynSqlGlobal::woEqual, id}, {kolumna, op, status}});
}

}   // namespace

// Runs from the cheapest refusal to the change itself: right, existence, links that forbid the
// return, questions to the user, procedure, history. Nothing is written before the procedure, so
// leaving at any earlier step keeps the order as it was.
int LogZew::Brudnopis(TAppMapa *, QWidget *, int id, TAppMapa *)
{
    if (!MaPrawo(Polecenie::Brudnopis, QString::number(id))) {
        zew::informacja(BrakUprawnien);
        return 0;
    }
    if (naglowek(id).empty())
        return odpowiedz::kBrakRekordu;
    // The advance invoices before the production: they refuse even an untouched order.
    if (powiazanie(id, 12))
        return Blad(iFAKTURY_ZALICZKOWE, QString(), vynKmn::kmnInformacja);
    // Above 1 the return is refused outright; exactly 1 passes here and is put to the user as the
    // first question below. A serial number at 2 therefore blocks, one at 1 asks.
    if (numerSeryjny(id, "STATUS_PRODUKCJI", vynSqlGlobal::woGreater, 1))
        return Blad(iPOWIAZANIA_PRODUKCJI, QString(), vynKmn::kmnInformacja);
    // All three lookups run while this array is built, before the first question is shown. The
    // texts are UTF-8 literals, hence fromUtf8 when they are asked.
    const struct
    {
        bool dotyczy;
        const char *pytanie;
        vynKmn::KmnTyp rodzaj;
    } pytania[] = {
        {numerSeryjny(id, "STATUS_PRODUKCJI", vynSqlGlobal::woEqual, 1),
         "Część produktów została zaplanowana do produkcji. Zostaną one wycofane z planu. Czy kontynuować?",
         vynKmn::kmnZapytanie},
        {numerSeryjny(id, "NSR_STATUS_TRANSPORTU", vynSqlGlobal::woEqual, 1),
         "Część produktów została zaplanowana do transportu. Zostaną one wycofane z planu. Czy kontynuować?",
         vynKmn::kmnZapytanie},
        {powiazanie(id, 9),
         "Przywrócenie zamówienia do brudnopisu spowoduje usunięcie powiązanego dokumentu 'Faktura Pro Forma'. "
         "Czy kontynuować?",
         vynKmn::kmnOstrzezenie},
    };
    // The questions that apply are asked one after another, and the first answer other than yes
    // ends the operation with 0.
    for (const auto &p : pytania)
        if (p.dotyczy && !zew::tak(QString::fromUtf8(p.pytanie), p.rodzaj))
            return 0;
    const int wynik = zew::procedura(IDX("SPI_P_DEW_2TO1"), id);
    if (wynik <= 0)
        return wynik;
    // The history row is added after the procedure has succeeded, with an empty change map: the
    // kind alone tells what happened.
    const TAppMapa bezZmian;
    DodajHistorie(&bezZmian, kHistoriaBrudnopisu, Tabela(), id);
    // Success is answered with the order's id, whereas ZDBrudnopis hands back the procedure's
    // result.
    return id;
}

// Unlike Brudnopis, this looks up no links and asks nothing; whether the order may go back is left
// to the procedure, whose refusal is returned without a history row.
int LogZew::ZDBrudnopis(TAppMapa *, QWidget *, int id, TAppMapa *)
{
    if (!MaPrawo(Polecenie::Brudnopis, QString::number(id))) {
        zew::informacja(BrakUprawnien);
        return 0;
    }
    const int wynik = zew::procedura(IDX("SPI_P_DEW_ZD_2TO1"), id);
    if (wynik > 0) {
        const TAppMapa bezZmian;
        DodajHistorie(&bezZmian, kHistoriaBrudnopisu, Tabela(), id);
    }
    return wynik;
}

// With a positive id this concerns one order, otherwise all orders that meet the conditions below.
// Candidates come from the view, while the change is written to the order's own table.
int LogZew::ZmienStatus(TAppMapa *params, QWidget *, int id, TAppMapa *)
{
    if (!wolnoZmieniac(id))
        return 0;
    const QString status = vynValue(params, QStringLiteral("STATUS"), QStringLiteral("NZN"));
    TvynView *zamowienia = widok(IDX("MI_DEWZO"));
    if (!zamowienia || !Tabela())
        return -1;
    TvynConditions w;
    const auto warunek = [&w](const char *kolumna, vynSqlGlobal::vynWhereOperators op, const QString &wartosc,
                              bool tekst) {
        // The last argument marks the value as text: true for the status code, false for the id
        // and the percentage.
        w.emplace(QString::fromLatin1(kolumna), TvynDbWhereConditions(op, wartosc, QString(), false, tekst));
    };
    if (id > 0)
        warunek("ID", vynSqlGlobal::woEqual, QString::number(id), false);
    warunek("POSTEP_REALIZACJI", vynSqlGlobal::woEqual, QStringLiteral("100"), false);
    // Orders already in the target status are left out, so repeating the operation finds nothing
    // and ends in the message below, not in a needless update.
    warunek("DEW_STATUS", vynSqlGlobal::woNotEqual, status, true);
    vyn::data::StringList klucze;
    // The keys are collected before the first update, because the updates change the very column
    // this condition tests.
    zamowienia->SelectListWhere(&klucze, QStringLiteral("ID"), zamowienia->MakeWhere(&w, QString()), false, true,
                                false);
    int wynik = 0;
    bool zmienione = false;
    for (int i = 0; i < klucze.count(); ++i) {
        const QString klucz = klucze.text(i).trimmed();
        if (klucz.isEmpty())
            continue;
        TAppMapa zmiana{{QStringLiteral("DEW_STATUS"), status}};
        QString pole;
        wynik = Tabela()->UpdatePk(&zmiana, pole, klucz, true, true);
        // Records that an order was found, not that its update succeeded; a failed update is
        // reported through the result, not through the messages below, which concern an empty
        // selection.
        zmienione = true;
    }
    if (zmienione)
        return wynik;
    // Only ARC and NZN have an explanation for the user; any other status without a matching order
    // ends in a silent 0.
    if (status == QLatin1String("ARC"))
        zew::informacja(
            QStringLiteral("Nie można przenieść dokumentu do archiwum. Dokumenty muszą być zrealizowane w 100%."));
    else if (status == QLatin1String("NZN"))
        zew::informacja(QStringLiteral("Nieodpowiedni status do wykonania tego typu operacji."));
    return 0;
}
