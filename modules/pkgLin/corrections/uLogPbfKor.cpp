// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogPbfKor.h"

#include "Convert.h"
#include "Identifiers.h"
#include "uAppLog.h"
#include "uLinPomoc.h"
#include "uLogPbf.h"
#include "uvynPomocLogiki.h"
#include "uvynTable.h"

#include <cmath>

using lin::edycjaLinii;
using lin::informacja;
using lin::tabela;
using lin::wartosc;
using lin::wTransakcji;

namespace {

// Edits and clears receipt-side correction lines, keeping a line and its batches in step.
// LogPbfKor opens the form inside a transaction, then passes the saved line and the returned
// quantity to partiePoZwrocie; a result of 0 or below from either step undoes both. Usun works the
// same way with zeros, ending in ZerujPartie. This table names the records that ZmienDbTech moves
// to another back-end, so that the steps share one transaction; a record the steps start to use
// belongs here too. LogPbfZakKor only checks the right and opens its form.
constexpr vyn::views::TPrzeniesienie kRekordyPbfKor[] = {
    {vyn::views::TPrzeniesienie::Widok, IDX("MI_PBFKOR")},
    {vyn::views::TPrzeniesienie::Tabela, IDX("MI_PRT")},
    {vyn::views::TPrzeniesienie::Tabela, IDX("MI_PBF")},
};

// Quantities compare at the columns' four decimal places.
long long wSkaliPbfKor(const QString &ilosc)
{
    // Rounding to whole ten-thousandths removes floating-point noise: 0.1 + 0.2 and 0.3 both
    // become 3000, while 1.2345 becomes 12345. A text that is no number counts as 0.
    return std::llround(AppLog::vynStrToDouble(ilosc, 0) * 10000.0);
}

// The where text of the batches of the receipt line (its key as a whole number).
QString partieLinii(TvynView *prt, const QString &linia)
{
    // The key passes through an int, so a text that is no number selects the batches of key 0.
    const TvynRecord warunek{{QStringLiteral("FK_PRT_PBF"), QString::number(linia.trimmed().toInt())}};
    return prt->MakeWhere(&warunek, QString());
}

QString kluczLinii()
{
    return AppLog::GenId(QStringLiteral("P_PBF_ID"));
}

}   // namespace

LogPbfKor::LogPbfKor() : TLogPozycjiDokumentu(IDX("MI_PBF"))
{}

QString LogPbfKor::NewPKValue()
{
    return kluczLinii();
}

int LogPbfKor::Edytuj(int id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner)
{
    // The right is checked before the transaction starts, so a refusal opens neither a form nor a
    // transaction.
    if (const int prawo = Prawo(Polecenie::Edytuj, QString::number(id), wartosci); prawo <= 0)
        return prawo;
    // Without a caller's map the form still needs a place to leave "__ILOSC_CALKOWITA", which is
    // read right after it closes.
    TAppMapa puste;
    TAppMapa &p = params ? *params : puste;
    return wTransakcji(*this, [&] {
        const int r = edycjaLinii(IDX("MI_PBFKOR"), IDX("MI_PBF"), true, QString::number(id), &p, wartosci, owner);
        // A positive result of the form is used as the key of the saved line.
        return r > 0 ? partiePoZwrocie(r, wartosc(&p, "__ILOSC_CALKOWITA", "0"), owner) : r;
    });
}

int LogPbfKor::partiePoZwrocie(int r, const QString &zwrot, QWidget *owner)
{
    TvynTable *prt = tabela("MI_PRT");
    if (!prt)
        return -1;
    const QString where = partieLinii(prt, QString::number(r));
    const int ile = prt->RecordCount(where);
    // A negative count is an error and is passed on, which rolls the form's save back. A count of
    // 0 is a normal line without batches.
    if (ile < 0)
        return ile;
    if (ile == 0)
        return r;
    if (ile > 1) {
        TAppMapa lista{{QStringLiteral("PBF_ID"), QString::number(r)},
                       {QStringLiteral("ILOSC_CALKOWITA"), zwrot},
                       {QStringLiteral("KOREKTA_WYDANIA"), QStringLiteral("1")}};
        // The answer of the batch list becomes the result of the transaction, so leaving the list
        // with 0 or less also drops the line saved by the form.
        return TLog::OperacjaObiektu(IDX("MI_PBF"), LogPbf::sListaPartii, &lista, owner, 0, nullptr);
    }
    // The only batch takes the returned quantity, so that the approval returns what was entered.
    QString wydana;
    if (prt->SelectFieldWhere(wydana, QStringLiteral("PRT_ILOSC_MAX"), where) < 0)
        return -1;
    // With 5 issued, 5 passes and 5.0001 is refused (50001 against 50000).
    if (wSkaliPbfKor(zwrot) > wSkaliPbfKor(wydana)) {
        informacja("Nie można zwrócić ilości większej niż ilość wydana.");
        // 0 rather than an error code: the user has been told, and the transaction still rolls
        // back the line.
        return 0;
    }
    TvynRecord ilosc{{QStringLiteral("PRT_ILOSC"), vyn::rtl::FloatToStr(AppLog::vynStrToDouble(zwrot, 0))}};
    QString pole;
    // The where text matches exactly one batch here. The line's key is returned, not the number of
    // rows updated.
    return prt->UpdateWhere(&ilosc, pole, where, false) < 0 ? -1 : r;
}

int LogPbfKor::Usun(const QString &pk, TAppMapa *)
{
    if (const int uprawnienie = Prawo(Polecenie::Usun, pk); uprawnienie <= 0)
        return uprawnienie;
    return wTransakcji(*this, [&] {
        TAppMapa zera{{QStringLiteral("ILOSC"), QStringLiteral("0")},
                      {QStringLiteral("ILOSC_JM"), QStringLiteral("0")}};
        QString pole;
        // Saved as an edit of the existing row, so the row stays with zero quantities.
        const int wynik = Zapisz(true, pk, pole, &zera, false, false);
        if (wynik <= 0)
            return wynik;
        // 0 from ZerujPartie means a line without batches and is fine; only a negative answer
        // undoes the cleared line.
        return ZerujPartie(pk) < 0 ? -1 : wynik;
    });
}

void LogPbfKor::ZmienDbTech(TvynDbTech *dbt)
{
    vyn::views::PrzeniesRekordy(kRekordyPbfKor, dbt);
}

int LogPbfKor::ZerujPartie(const QString &id)
{
    TvynTable *prt = tabela("MI_PRT");
    if (!prt)
        return -1;
    const QString where = partieLinii(prt, id);
    const int ile = prt->RecordCount(where);
    // Passes on 0 or the error of the count and skips an update that would touch no row.
    if (ile <= 0)
        return ile;
    TvynRecord zero{{QStringLiteral("PRT_ILOSC"), QStringLiteral("0")}};
    QString pole;
    return prt->UpdateWhere(&zero, pole, where, false);
}

LogPbfZakKor::LogPbfZakKor() : TLogPozycjiDokumentu(IDX("MI_PBF"))
{}

QString LogPbfZakKor::NewPKValue()
{
    return kluczLinii();
}

int LogPbfZakKor::Edytuj(int id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner)
{
    if (const int prawo = Prawo(Polecenie::Edytuj, QString::number(id), wartosci); prawo <= 0)
        return prawo;
    // No batches are touched after this form, so it runs without a transaction of its own here.
    return edycjaLinii(IDX("MI_PBFZAKKOR"), Identyfikator(), true, QString::number(id), params, wartosci, owner);
}
