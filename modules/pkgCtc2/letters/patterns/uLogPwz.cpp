// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogPwz.h"

#include "Identifiers.h"
#include "uCtcPrawa.h"
#include "uAppInterface.h"
#include "uCtcSloty.h"
#include "uLogDodajWTransakcji.h"
#include "uLogPrzeniesienie.h"
#include "uvynTable.h"

#include <QStringList>

namespace {

// Keeps patterns together with their positions. Adding runs in a transaction, and ZmienDbTech
// moves the tables, view and procedure listed below to the connection it is given. Pozycje is the
// shared way to the ordered positions, used here for deleting and for joining texts, and by the
// letter form when it builds a letter.
const QString kWzor = QStringLiteral("FK_PWP_PWZ");

// What a new pattern's transaction writes: the pattern, its positions with their order and their
// content rows.
const TPrzeniesienie kRekordyPwz[] = {
    {TPrzeniesienie::Tabela, IDX("MI_PWZ")}, {TPrzeniesienie::Tabela, IDX("MI_PWP")},
    {TPrzeniesienie::Tabela, IDX("MI_ZLC")}, {TPrzeniesienie::Widok, IDX("MI_ZLC")},
    {TPrzeniesienie::Tabela, IDX("MI_ZNG")}, {TPrzeniesienie::Procedura, IDX("SPI_P_PWP_ZMIEN_LP")},
};

// Null while there is no application interface; Pozycje then returns an empty set.
TvynTable *pozycje()
{
    return AppIF ? AppIF->Tables.Val(IDX("MI_PWP")) : nullptr;
}

}   // namespace

// No right of its own, as the letter dictionaries.
LogPwz::LogPwz() : TLog(IDX("MI_PWZ"))
{
    UstawPrawa(ctc::kPrawoEdycjiCrm);
    UstawOperacje(sloty::pwz::kGenerujTrescZSzablonu, &LogPwz::GenerujTrescZSzablonu, TylkoOdczyt);
}

QString LogPwz::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_PWZ_ID"));
}

int LogPwz::WstawPustyRekord(TAppMapa *wartosci, TAppMapa *)
{
    TAppMapa puste;
    QString pole;
    return Zapisz(false, QStringLiteral("0"), pole, wartosci ? wartosci : &puste, false, false);
}

int LogPwz::Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *owner)
{
    // The right is checked before the transaction is started, so a refusal opens none.
    if (const int prawo = Prawo(Polecenie::Dodaj, QStringLiteral("0"), wartosci); prawo <= 0)
        return prawo;
    return DodajWTransakcji(*this, params, wartosci, owner);
}

// The row first (its positions go with it in the database), then the positions' content: a refused
// delete leaves every content in place.
int LogPwz::Usun(const QString &pk, TAppMapa *params)
{
    // Read before the delete: afterwards the rows are gone and their ids, needed to find the
    // content, could not be looked up.
    const TvynRecordSet wiersze = Pozycje(pk.toInt());
    const int wynik = TLog::Usun(pk, params);
    if (wynik <= 0)
        return wynik;
    const QString mi = QString::number(IDX("MI_PWP"));
    for (const TvynRecord &w : wiersze)
        UsunZalaczniki(AppLog::vynValue(&w, QStringLiteral("ID")), mi);
    return wynik;
}

void LogPwz::ZmienDbTech(TvynDbTech *dbt)
{
    PrzeniesRekordy(kRekordyPwz, dbt);
}

// The text is returned through wynik and the result is always 0. Positions with "A\nB", an empty
// text and "C" give "A\nB\nC\n": the empty one adds no line, and every line ends with a newline.
int LogPwz::GenerujTrescZSzablonu(TAppMapa *, QWidget *, int id, TAppMapa *wynik)
{
    QStringList linie;
    for (const TvynRecord &w : Pozycje(id)) {
        const QString tresc = AppLog::vynValue(&w, QStringLiteral("TRESC"));
        if (!tresc.isEmpty())
            linie += tresc.split(QLatin1Char('\n'));
    }
    QString tekst;
    for (const QString &l : linie)
        tekst += l + QLatin1Char('\n');
    if (wynik)
        (*wynik)[QStringLiteral("TRESC")] = tekst;
    return 0;
}

TvynRecordSet LogPwz::Pozycje(int wzor)
{
    TvynRecordSet wiersze;
    TvynTable *tabela = pozycje();
    if (!tabela)
        return wiersze;
    const TvynConditions warunki{
        {kWzor, TvynDbWhereConditions(vynSqlGlobal::woEqual, QString::number(wzor), QString(), false, false)}};
    // Sorted by LP, because callers append the positions just as they come.
    tabela->SelectRecordSet(&wiersze, tabela->MakeWhere(&warunki, QString()), QStringLiteral("LP"), true);
    return wiersze;
}
