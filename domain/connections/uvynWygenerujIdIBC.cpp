// SPDX-License-Identifier: GPL-3.0-or-later
#include "uvynWygenerujIdIBC.h"

#include "uvynDbActionSupport.h"
#include "uvynIbcDbConnection.h"
#include "uvynSystemLog.h"
#include "WholeMatch.h"

#include <QRegularExpression>

namespace {

// The name is written into the statement, so only a plain identifier passes.
bool identyfikator(const QString &nazwa)
{
    // One leading letter plus at most 62 further characters: a 63-character name passes, while 64
    // characters, an empty text or a leading digit fail.
    static const QRegularExpression wzor = vyn::rtl::wholeTextPattern(QStringLiteral("[A-Za-z][A-Za-z0-9_$]{0,62}"));
    return wzor.match(nazwa).hasMatch();
}

}   // namespace

TvynWygenerujIdIBC::TvynWygenerujIdIBC() : TvynAction(QStringLiteral("DB_WYGENERUJ_ID"))
{}

QVariant TvynWygenerujIdIBC::Action(TvynParametry *p)
{
    if (!p)
        return -1;
    const QString generator = vyn::domain::tekst(p, QStringLiteral("GENERATOR"));
    if (!identyfikator(generator)) {
        if (IF)
            IF->Log->Error(QStringLiteral("DB_WYGENERUJ_ID: niedozwolona nazwa generatora: ") + generator);
        return -1;
    }
    TvynDbConnectionIBC *c = TvynDbConnectionManager::GetConnection(QStringLiteral("MAIN"));
    if (!c || !c->EnsureConnected(QString()))
        return -2;
    QString wartosc;
    // GEN_ID with step 1 advances the generator and returns the new value, and Firebird does not
    // undo that on rollback, so gaps in the keys are normal. RDB$DATABASE holds one row, so one
    // call takes one key.
    const QString sql = QStringLiteral("SELECT FIRST 1 GEN_ID( ") + generator + QStringLiteral(", 1 ) ")
        + QStringLiteral(" FROM ") + QStringLiteral("RDB$DATABASE");
    if (c->SelField(sql, wartosc, false) != 1)
        return -1;
    bool ok = false;
    // A value above 2147483647 does not fit an int; ok is then false and the caller gets -1.
    const int klucz = wartosc.toInt(&ok);
    return ok ? klucz : -1;
}
