// SPDX-License-Identifier: GPL-3.0-or-later
#include "uMchPomoc.h"

#include "uAppInterface.h"
#include "uAppLog.h"
#include "uvynTable.h"
#include "vynStringList.h"

namespace mch {

QString TekstBledu(int kod, std::initializer_list<TKomunikat> lista)
{
    for (const TKomunikat &k : lista)
        if (k.kod == kod)
            return QString::fromUtf8(k.tekst);
    return QString();
}

int Wybierz(int identyfikator, TAppMapa &params, QWidget *owner)
{
    return AppIF ? AppIF->fmLista(identyfikator, true, identyfikator, identyfikator, &params, owner) : 0;
}

QList<int> WybraneKlucze(const TAppMapa &params)
{
    return Klucze(AppLog::vynValue(&params, QStringLiteral("_@PK_LIST")));
}

QList<int> Klucze(const QString &lista)
{
    QList<int> klucze;
    for (const QString &tekst : lista.split(u',', Qt::SkipEmptyParts)) {
        bool ok = false;
        const int klucz = tekst.trimmed().toInt(&ok);
        if (ok && klucz > 0)
            klucze << klucz;
    }
    return klucze;
}

QString TekstKluczy(const QList<int> &klucze)
{
    QStringList tekst;
    for (const int k : klucze)
        tekst << QString::number(k);
    return tekst.join(u',');
}

TvynTable *Tabela(int identyfikator)
{
    return AppIF ? AppIF->Tables.Val(identyfikator) : nullptr;
}

void PrzeniesRekordy(int identyfikator, TvynDbTech *dbt)
{
    TvynTable *tabela = Tabela(identyfikator);
    if (tabela)
        tabela->ChangeDbT(dbt);
    TvynView *widok = AppIF ? AppIF->Views.Val(identyfikator) : nullptr;
    if (widok && widok != tabela)
        widok->ChangeDbT(dbt);
}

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
    for (QString &w : wartosci)
        w = w.trimmed();
    return wartosci.join(u',');
}

bool PracownikAktywny(int pracownik)
{
    QString nieaktywny;
    if (TvynTable *pracownicy = AppIF ? AppIF->Tables.Val(AppIF->IConst(QStringLiteral("MI_PRC"))) : nullptr)
        pracownicy->SelectFieldPk(nieaktywny, QStringLiteral("NIEAKTYWNY"), QString::number(pracownik));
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

bool Unikalne(TvynTable *tabela, const QString &kolumna, const TAppMapa *wartosci, const QString &pk,
              const QString &where)
{
    return !tabela || tabela->ValueIsUnique(kolumna, AppLog::vynValue(wartosci, kolumna), pk, where);
}

int SprawdzUnikalnosc(TLog &log, const QString &kolumna, const TAppMapa *wartosci, const QString &pk, int kod,
                      QString &pole, const QString &where)
{
    return Unikalne(log.Tabela(), kolumna, wartosci, pk, where) ? 1 : Odmowa(log, kolumna, kod, pole);
}

int Odmowa(TLog &log, const QString &kolumna, int kod, QString &pole)
{
    pole = kolumna;
    return log.Blad(kod, QString(), vynKmn::kmnInformacja);
}

int WstawRekord(int identyfikator, const char *generator, TAppMapa &wartosci, bool sprawdzaj)
{
    if (!AppIF)
        return -1;
    QString pole;
    if (TLog *log = AppIF->Logs.Val(identyfikator))
        return log->Zapisz(false, QStringLiteral("0"), pole, &wartosci, sprawdzaj, sprawdzaj);
    TvynTable *tabela = Tabela(identyfikator);
    const QString klucz = AppLog::GenId(QLatin1String(generator));
    return tabela && !klucz.isEmpty() ? AppLog::Dodaj(tabela, klucz, pole, &wartosci, sprawdzaj) : -1;
}

} // namespace mch
