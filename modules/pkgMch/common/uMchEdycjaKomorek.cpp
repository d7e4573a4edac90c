// SPDX-License-Identifier: GPL-3.0-or-later
#include "uMchEdycjaKomorek.h"

#include "Convert.h"
#include "DataSetModel.h"
#include "uvynDbTechIBC.h"
#include "uvynView.h"
#include "uxfmListaBazowa.h"

namespace mch {

QVariant WartoscWiersza(const TxfmListaBazowa &lista, int wiersz, const QString &pole)
{
    // A negative index means the data has no such field. The read then yields an invalid QVariant,
    // and the write in UstawWartoscWiersza does nothing.
    const int k = lista.mdMain->fieldIndex(pole);
    return k < 0 ? QVariant() : lista.mdMain->value(wiersz, k);
}

void UstawWartoscWiersza(TxfmListaBazowa &lista, int wiersz, const QString &pole, const QVariant &wartosc)
{
    const int k = lista.mdMain->fieldIndex(pole);
    if (k >= 0)
        lista.mdMain->setRowValue(wiersz, k, wartosc);
}

bool Zmieniona(const QVariant &stara, const QVariant &nowa, bool data)
{
    // Null and empty text count as the same empty state, so posting "" over a null is no change. A
    // posted 0 has the text "0", is not empty, and so differs from a null.
    const bool pustaStara = vyn::rtl::VarIsNull(stara) || stara.toString().isEmpty();
    const bool pustaNowa = vyn::rtl::VarIsNull(nowa) || nowa.toString().isEmpty();
    if (pustaStara || pustaNowa)
        return pustaStara != pustaNowa;
    return data ? stara.toDateTime() != nowa.toDateTime() : stara.toInt() != nowa.toInt();
}

QString TekstWartosci(const QVariant &wartosc, bool data)
{
    // An empty integer value becomes "0"; only dates get the null marker.
    if (!data)
        return QString::number(wartosc.toInt());
    return vyn::rtl::VarIsNull(wartosc) || !wartosc.toDateTime().isValid()
        ? QStringLiteral("_@NULL")
        : vyn::rtl::DateTimeToStr(wartosc.toDateTime());
}

int ZmienWiersz(const TvynView *rekord, const QString &sql, const QVariantList &wartosci)
{
    // A null record and a back-end of another type both end up as a null dbt.
    auto *dbt = rekord ? dynamic_cast<TvynDbTechIBC *>(rekord->getDbT()) : nullptr;
    if (!dbt)
        return -1;
    // When true, this call opens and ends its own transaction. When false, the statement joins the
    // open one, and commit or rollback stays with whoever opened it.
    const bool wlasna = dbt->AutoTransactions;
    if (wlasna && dbt->StartTrans() < 0)
        return -1;
    const int wynik = dbt->ModSql(sql, wartosci);
    if (!wlasna)
        return wynik;
    // In the own transaction, a result of 0 or less and a failed commit both lead to the rollback
    // and -1.
    if (wynik > 0 && dbt->CommitTrans() > 0)
        return wynik;
    dbt->RollbackTrans();
    return -1;
}

}   // namespace mch
