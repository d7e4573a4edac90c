// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogLkl.h"

#include "Convert.h"
#include "Identifiers.h"
#include "uAppLog.h"
#include "uvynFireBirdErrorCodes.h"
#include "uvynTable.h"

namespace {

// Checks a storage location before it is saved: SprawdzPoprawnosc looks for another record with
// the same code within the same warehouse. Both values come from the incoming map or, for a column
// it leaves out, from the stored row. The constructor registers the ListaBledow text for the
// database constraint as well, so either route ends in one message.
const QString kKod = QStringLiteral("KOD");
const QString kMagazynLkl = QStringLiteral("FK_LKL_MGZ");

// The value of the column: the values' own, else the stored row's (an edit that leaves it out).
QString wartoscLubZapisana(TvynTable *tabela, const TAppMapa *wartosci, const QString &kolumna, const QString &pk)
{
    if (wartosci && wartosci->count(kolumna))
        return wartosci->at(kolumna);
    QString zapisana;
    // A new record has no positive key, so nothing is read and the value stays empty.
    if (vyn::rtl::StrToIntDef(pk, 0) > 0)
        tabela->SelectFieldPk(zapisana, kolumna, pk);
    return zapisana;
}

}   // namespace

LogLkl::LogLkl() : TLog(IDX("MI_LKL"))
{
    UstawPrawa(
        {QStringLiteral("UPR_MGZ_ASR_EDC"), QStringLiteral("UPR_MGZ_ASR_EDC"), QStringLiteral("UPR_MGZ_ASR_USW")});
    TvynFireBirdErrorCodes::UstawOdmoweOgraniczenia(QStringLiteral("UQ_LOKALIZACJE_MGZ_KOD"),
                                                    ListaBledow(iKOD_ZAJETY, QString()));
}

QString LogLkl::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_LKL_ID"));
}

QString LogLkl::ListaBledow(int kod, const QString &)
{
    return kod == iKOD_ZAJETY ? QStringLiteral("W magazynie istnieje już lokalizacja o podanym kodzie.") : QString();
}

int LogLkl::SprawdzPoprawnosc(const QString &pk, TAppMapa *wartosci, QString &pole, bool, bool usuwanie)
{
    TvynTable *tabela = Tabela();
    // A deletion cannot create a duplicate, so it passes at once.
    if (usuwanie || !tabela)
        return 1;
    const TvynRecord magazyn{{kMagazynLkl, wartoscLubZapisana(tabela, wartosci, kMagazynLkl, pk)}};
    if (tabela->ValueIsUnique(kKod, wartoscLubZapisana(tabela, wartosci, kKod, pk), pk,
                              tabela->MakeWhere(&magazyn, QString())))
        return 1;
    // The column is named only on failure; on success the caller's pole keeps its old content.
    pole = kKod;
    return Blad(iKOD_ZAJETY, QString(), vynKmn::kmnInformacja);
}
