// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogSzp.h"

#include "Identifiers.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uDicPrawa.h"
#include "uvynDbTech.h"
#include "uvynStoredProc.h"
#include "uvynTable.h"

namespace {

// Changes a payment method in two steps: the save or delete itself, then a stored procedure that
// renumbers the display positions. Dodaj and Klonuj share poDodaniu, which needs only the new key,
// while Edytuj and Usun also hand over the position the method had before, under PI_STARA_WART. A
// result of 0 or less from the rights check, the form or the delete ends the operation before any
// renumbering.
const QString kStaraWart = QStringLiteral("PI_STARA_WART");

}   // namespace

LogSzp::LogSzp() : TLog(IDX("MI_SZP"))
{
    UstawPrawa(dic::kPrawoSlownikow);
}

QString LogSzp::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_SZP_ID"));
}

int LogSzp::formularz(bool edycja, const QString &id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner) const
{
    // The form is looked up under the identifier of this logic object; with no form registered
    // there the call ends in -1, which callers treat like a refusal.
    if (!AppIF || !AppIF->Edits.Exs(Identyfikator()))
        return -1;
    return AppIF->Edits.Val(Identyfikator())(Identyfikator(), edycja, id, params, wartosci, owner);
}

int LogSzp::procedura(int identyfikator, TvynRecord wejscie)
{
    TvynStoredProc *proc = AppIF ? AppIF->Procs.Val(identyfikator) : nullptr;
    if (!proc)
        return -1;
    if (proc->Execute(&wejscie, nullptr) > 0)
        return 1;
    // The procedures answer nothing of their own: the database's refusal is told in its words.
    if (TvynDbTech *dbt = proc->getDbT())
        dbt->ReportLastProcFailure();
    return -1;
}

// Turns the procedure's 1 back into the key: a saved method 17 gives 17 when renumbered and -1
// when not, while a cancelled form's 0 passes through unchanged.
int LogSzp::poDodaniu(int wynik)
{
    if (wynik <= 0)
        return wynik;
    return procedura(IDX("SPI_P_SZP_SORTUJ_PO_DOD"), {{QStringLiteral("PI_ID"), QString::number(wynik)}}) > 0 ? wynik
                                                                                                              : -1;
}

int LogSzp::Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *owner)
{
    if (const int prawo = Prawo(Polecenie::Dodaj, QString(), wartosci); prawo < 1)
        return prawo;
    return poDodaniu(formularz(false, QStringLiteral("0"), params, wartosci, owner));
}

int LogSzp::Klonuj(int id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner)
{
    if (const int prawo = Prawo(Polecenie::Dodaj, QString(), wartosci); prawo < 1)
        return prawo;
    // The source's id together with edycja false marks a copy; Dodaj passes "0" instead.
    return poDodaniu(formularz(false, QString::number(id), params, wartosci, owner));
}

int LogSzp::Edytuj(int id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner)
{
    if (const int prawo = Prawo(Polecenie::Edytuj, QString::number(id), wartosci); prawo < 1)
        return prawo;
    // The form notes the position it showed in the caller's map: one of ours when none was given.
    TAppMapa lokalne;
    TAppMapa *p = params ? params : &lokalne;
    const int wynik = formularz(true, QString::number(id), p, wartosci, owner);
    if (wynik <= 0)
        return wynik;
    // Success gives 1 here, not the key of the edited method.
    return procedura(
        IDX("SPI_P_SZP_SORTUJ_PO_EDC"),
        {{QStringLiteral("PI_ID"), QString::number(wynik)}, {kStaraWart, AppLog::vynValue(p, kStaraWart)}});
}

int LogSzp::Usun(const QString &pk, TAppMapa *)
{
    if (const int prawo = Prawo(Polecenie::Usun, pk); prawo < 1)
        return prawo;
    TvynTable *tabela = Tabela();
    if (!tabela)
        return -1;
    // The position has to be read before the delete, since afterwards the row that holds it is
    // gone.
    QString pozycja;
    tabela->SelectFieldPk(pozycja, QStringLiteral("KOLEJNOSC"), pk);
    const int wynik = AppLog::Usun(tabela, pk);
    if (wynik <= 0)
        return wynik;
    return procedura(IDX("SPI_P_SZP_SORTUJ_PO_USN"), {{kStaraWart, pozycja}});
}
