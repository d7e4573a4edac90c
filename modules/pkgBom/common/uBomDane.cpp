// SPDX-License-Identifier: GPL-3.0-or-later
#include "uBomDane.h"

#include "uAppLog.h"
#include "uvynPomocLogiki.h"
#include "uvynTable.h"

namespace bom {

// Reads single values for the logic classes and forms with a fallback in place of an error. Liczba
// accepts a number only as a whole: " 12 " gives 12, while "12 kg" gives the default.
int Liczba(const std::map<QString, QString> *mapa, const QString &klucz, int domyslna)
{
    bool ok = false;
    const int n = AppLog::vynValue(mapa, klucz).trimmed().toInt(&ok);
    return ok ? n : domyslna;
}

QString Pole(int identyfikator, const QString &kolumna, int klucz, const QString &domyslna)
{
    // Preset before the read, so the default comes back when there is no table.
    QString w = domyslna;
    if (TvynTable *t = vyn::views::Tabela(identyfikator))
        t->SelectFieldPk(w, kolumna, QString::number(klucz));
    return w;
}

int IleWierszy(int identyfikator, const std::map<QString, QString> &warunki)
{
    TvynTable *t = vyn::views::Tabela(identyfikator);
    // A missing table counts as 0 rows, the same as a table without matches.
    return t ? t->RecordCount(t->MakeWhere(&warunki, QString())) : 0;
}

}   // namespace bom
