// SPDX-License-Identifier: GPL-3.0-or-later
#include "uMchPomoc.h"

#include "uAppInterface.h"
#include "uAppLog.h"
#include "uvynTable.h"
#include "vynStringList.h"

namespace mch {

// Reads column values and link rows through conditions that the view or table builds from a
// column-to-value map, refuses inactive employees and inserts records. The lookups take a null
// view or table as "nothing found". An insert goes through the logic object of the identifier and
// falls back to the bare table when there is none.
QStringList Wartosci(TvynView *widok, const QString &kolumna, const TAppMapa &warunki)
{
    QStringList wartosci;
    if (!widok)
        return wartosci;
    vyn::data::StringList lista;
    widok->SelectListWhere(&lista, kolumna, widok->MakeWhere(&warunki, QString()), false, false, false);
    for (int i = 0; i < lista.count(); ++i)
        wartosci << lista.text(i);
    return wartosci;
}

QString ListaWartosci(TvynView *widok, const QString &kolumna, const TAppMapa &warunki)
{
    QStringList wartosci = Wartosci(widok, kolumna, warunki);
    // Values "4 " and "7" give "4,7". An empty value keeps its place as an empty item.
    for (QString &w : wartosci)
        w = w.trimmed();
    return wartosci.join(u',');
}

bool PracownikAktywny(int pracownik)
{
    QString nieaktywny;
    if (TvynTable *pracownicy = AppIF ? AppIF->Tables.Val(AppIF->IConst(QStringLiteral("MI_PRC"))) : nullptr)
        pracownicy->SelectFieldPk(nieaktywny, QStringLiteral("NIEAKTYWNY"), QString::number(pracownik));
    // A text left empty, also for want of the table or of AppIF, counts as active, so the message
    // below is reached only with AppIF set.
    if (nieaktywny.trimmed() != QLatin1String("1"))
        return true;
    AppIF->Kom(QStringLiteral("Nie można przydzielić nieaktywnego pracownika."), vynKmn::kmnInformacja, 0);
    return false;
}

bool JestPara(TvynTable *tabela, const QString &kolumnaA, int a, const QString &kolumnaB, int b)
{
    if (!tabela)
        return false;
    const TAppMapa para{{kolumnaA, QString::number(a)}, {kolumnaB, QString::number(b)}};
    return tabela->RecExists(tabela->MakeWhere(&para, QString()));
}

int WstawRekord(int identyfikator, const char *generator, TAppMapa &wartosci, bool sprawdzaj)
{
    if (!AppIF)
        return -1;
    // Local, so the caller gets the result code but not what is put in here.
    QString pole;
    if (TLog *log = AppIF->Logs.Val(identyfikator))
        return log->Zapisz(false, QStringLiteral("0"), pole, &wartosci, sprawdzaj, sprawdzaj);
    TvynTable *tabela = Tabela(identyfikator);
    const QString klucz = AppLog::GenId(QLatin1String(generator));
    // No table or no generated key gives -1, the same result as a missing AppIF.
    return tabela && !klucz.isEmpty() ? AppLog::Dodaj(tabela, klucz, pole, &wartosci, sprawdzaj) : -1;
}

}   // namespace mch
