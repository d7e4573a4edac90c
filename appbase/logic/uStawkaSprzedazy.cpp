// SPDX-License-Identifier: GPL-3.0-or-later
#include "uStawkaSprzedazy.h"

#include "uLogCommon.h"
#include "uLogCommonRekordy.h"
#include "uvynTable.h"

#include <QStringList>

namespace {

// A field of the row with that key; "" when nothing is read.
QString pole(vyn::ident::Name identyfikator, const char *kolumna, const QString &klucz)
{
    TvynTable *t = vyn::logcommon::tabela(identyfikator);
    QString wynik;
    // A blank key is not looked up, so the empty result of one failed read can serve as the key of
    // the next.
    if (!t || klucz.trimmed().isEmpty() || t->SelectFieldPk(wynik, QString::fromLatin1(kolumna), klucz) <= 0)
        return QString();
    return wynik;
}

}   // namespace

bool StawkaZerowaSprzedazy(const QString &dokumentId)
{
    static const QStringList rodzaje{QStringLiteral("WDT"), QStringLiteral("KWDT"), QStringLiteral("FE"),
                                     QStringLiteral("KFE")};
    if (rodzaje.contains(LogCommon::GetDewTyp(dokumentId)))
        return true;
    // For buyer 8 the first read gives "8" and the second that buyer's status. If either gives
    // nothing, the text converts to 0 and the answer is false.
    const QString kontrahent = pole("MI_DEW", "FK_KNT", dokumentId);
    return pole("MI_KNT", "KRAJ_STATUS", kontrahent).trimmed().toInt() > 0;
}
