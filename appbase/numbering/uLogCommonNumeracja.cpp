// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogCommon.h"

#include "uLogCommonRekordy.h"

#include "Convert.h"
#include "FbAttachment.h"
#include "FbStatement.h"
#include "FbTransaction.h"
#include "uAppCzekaj.h"
#include "uAppDM.h"
#include "uAppInterface.h"
#include "uvynDbEngine.h"
#include "uvynDbTechIBC.h"
#include "uvynTable.h"

#include <optional>

using namespace vyn::logcommon;
using namespace vynSqlGlobal;

namespace {

QString poleCommonNumeracja(const LogCommon::TMapa *rekord, const char *klucz)
{
    if (!rekord)
        return QString();
    const auto it = rekord->find(QString::fromLatin1(klucz));
    return it == rekord->end() ? QString() : it->second;
}

// A date as the literal the numbering functions take.
QString literalDaty(const QDate &data)
{
    return QStringLiteral("CAST('%1' AS DATE)").arg(data.toString(Qt::ISODate));
}

// A key as an SQL integer, NULL when the text is no integer.
QString literalKlucza(const QString &klucz)
{
    int wartosc = 0;
    return vyn::rtl::TryStrToInt(klucz.trimmed(), wartosc) ? QString::number(wartosc) : QStringLiteral("NULL");
}

QString literalTekstu(const TvynDbEngine *silnik, const QString &tekst)
{
    return silnik->InsertValue(tekst, dbfText);
}

bool konfliktBlokady(const vyn::fb::FbError &blad)
{
    using namespace vyn::fb::gds;
    return blad.hasCode(LockConflict) || blad.hasCode(LockTimeout) || blad.hasCode(Deadlock)
        || blad.hasCode(UpdateConflict) || blad.hasCode(ConcurrentTransaction);
}

const QString kCzekamNaNumeracje = QStringLiteral(" · OCZEKIWANIE NA NUMERACJĘ... · ");

// Whether another transaction (or the caller's own) holds the row the statement locks.
bool wierszZajety(vyn::fb::FbAttachment &polaczenie, const QString &sql, int klucz)
{
    vyn::fb::FbTransaction proba(polaczenie);
    proba.setLockTimeout(0);
    vyn::fb::FbStatement zapytanie(polaczenie);
    const bool gotowe = zapytanie.prepare(proba, sql) && zapytanie.bind(0, klucz);
    const bool zajety =
        gotowe && !(zapytanie.execute(proba) && zapytanie.fetch()) && konfliktBlokady(zapytanie.lastError());
    zapytanie.closeCursor();
    proba.rollback();
    return zajety;
}

}   // namespace

QString LogCommon::FormatNumeruDokumentu(TMapa *rodzaj, const QString &numer, const QDateTime &data,
                                         const QString &magazyn, const QString &seria)
{
    // The database's text of a number (F_DKM_NUMER_TEKST): the rules stand there alone.
    if (!AppDM || !AppDM->DbT || !AppDM->DbE || poleCommonNumeracja(rodzaj, "FORMAT").isEmpty())
        return QString();
    const TvynDbEngine *e = AppDM->DbE;
    const QString sql =
        QStringLiteral("SELECT F_DKM_NUMER_TEKST(%1, %2, %3, (SELECT SYGNATURA FROM MAGAZYNY WHERE ID = %4), "
                       "%5, %6, %7) FROM RDB$DATABASE")
            .arg(literalTekstu(e, poleCommonNumeracja(rodzaj, "FORMAT")),
                 literalTekstu(e, poleCommonNumeracja(rodzaj, "SEPARATOR")),
                 literalTekstu(e, poleCommonNumeracja(rodzaj, "SYGNATURA")), literalKlucza(magazyn),
                 literalDaty(data.date()), literalTekstu(e, numer), literalTekstu(e, seria));
    QString tekst;
    return AppDM->DbT->SelField(sql, tekst, false) > 0 ? tekst : QString();
}

QString LogCommon::FormatNumeruDokumentu(TMapa *rodzaj, const QString &numer, const QString &magazyn,
                                         const QString &seria)
{
    return FormatNumeruDokumentu(rodzaj, numer, QDateTime::currentDateTime(), magazyn, seria);
}

int LogCommon::NumerDokumentu(TvynTable *dokumenty, TMapa *rodzaj, const QDateTime &data, const QString &magazyn,
                              const QString &seria, TvynDbTech *dbt)
{
    int rodzajId = 0;
    if (!dokumenty || !rodzaj || !dokumenty->getDbE()
        || !vyn::rtl::TryStrToInt(poleCommonNumeracja(rodzaj, "ID"), rodzajId))
        return -1;
    // The database's next number (F_DKM_NUMER_NASTEPNY), read over the documents record in one
    // aggregate row, so a record that cannot be read fails the numbering.
    const QString wyrazenie = QStringLiteral("COALESCE(MAX(0), 0) + F_DKM_NUMER_NASTEPNY(%1, %2, %3, %4)")
                                  .arg(QString::number(rodzajId), literalDaty(data.date()), literalKlucza(magazyn),
                                       literalTekstu(dokumenty->getDbE(), seria));
    QString numer;
    if (dokumenty->SelectFieldWhere(numer, wyrazenie, QStringLiteral(" WHERE 1 = 0"), dbt) <= 0)
        return -1;
    return vyn::rtl::StrToIntDef(numer.trimmed(), -1);
}

int LogCommon::ZablokujNumeracje(TvynDbTech *dbt, const QString &rodzajId)
{
    auto *ibc = dynamic_cast<TvynDbTechIBC *>(dbt);
    TvynTable *rodzaje = tabela("MI_DKM");
    int klucz = 0;
    if (!ibc || !ibc->MainConnection() || !rodzaje || !vyn::rtl::TryStrToInt(rodzajId, klucz))
        return -1;

    const QString sql =
        QStringLiteral("SELECT ID FROM ") + rodzaje->getName() + QStringLiteral(" WHERE ID = ? WITH LOCK");
    // The wait window only when the row is held: a no-wait look first, in a transaction of its own;
    // none for a transaction that waits for no lock (its caller's attempts show their own).
    vyn::fb::FbTransaction &transakcja = ibc->getTransaction();
    std::optional<TAppCzekaj> czekaj;
    if (transakcja.lockTimeout() != 0 && wierszZajety(*ibc->MainConnection(), sql, klucz))
        czekaj.emplace(kCzekamNaNumeracje);
    vyn::fb::FbStatement zapytanie(*ibc->MainConnection());
    if (!zapytanie.prepare(transakcja, sql) || !zapytanie.bind(0, klucz))
        return -1;
    // One wait, up to the transaction's lock timeout.
    if (zapytanie.execute(transakcja) && zapytanie.fetch()) {
        zapytanie.closeCursor();
        return 1;
    }
    return konfliktBlokady(zapytanie.lastError()) ? 0 : -1;
}

int LogCommon::DokumentSystemowy(const QString &kod)
{
    TvynTable *rodzaje = tabela("MI_DKM");
    return rodzaje ? rodzaje->SelectPkValue(rowne(*rodzaje, {{QStringLiteral("KOD"), kod}})) : -1;
}

QString LogCommon::GetDewTyp(const QString &dokumentId)
{
    TvynTable *dokumenty = tabela("MI_DEW");
    TvynTable *rodzaje = tabela("MI_DKM");
    TvynRecord dokument;
    if (!dokumenty || !rodzaje || dokumenty->SelectRecordPk(&dokument, dokumentId, true) != 1)
        return QString();
    QString kod;
    if (rodzaje->SelectFieldPk(kod, QStringLiteral("KOD"), dokument[QStringLiteral("FK_DKM")]) <= 0)
        return QString();
    return kod;
}
