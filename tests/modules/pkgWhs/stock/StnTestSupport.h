// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Stock on the test program's database: products with stock made by approving receipts and
// issues, units, substitutes and locations; the stock lists opened as their hosts open them.

#include "PrtTestSupport.h"

#include "GridTableView.h"
#include "AppIFZastepca.h"
#include "MessageRecorder.h"
#include "uxfmListaBazowa.h"

#include <memory>

namespace whs_test {

// The values of the column in the grid's data rows, space-separated.
inline QString wiersze(const TxfmListaBazowa &lista, const QString &pole)
{
    QStringList w;
    for (int r = 0; r < lista.tvMain->rowCount(); ++r)
        if (lista.tvMain->isDataRow(r))
            w << lista.tvMain->value(r, QStringLiteral("tvMain") + pole).toString().trimmed();
    return w.join(u' ');
}

// The grid row of the product, -1 when not listed.
inline int wierszProduktu(const TxfmListaBazowa &lista, int prd)
{
    for (int r = 0; r < lista.tvMain->rowCount(); ++r)
        if (lista.tvMain->value(r, QStringLiteral("tvMainID")).toInt() == prd)
            return r;
    return -1;
}

// A warehouse document of the kind with one line, approved.
inline int ruch(const char *rodzaj, int prd, const QString &ilosc, int mgz = 1, const QString &data = QString())
{
    const int dew = naglowek(rodzaj, mgz);
    if (!data.isEmpty())
        wykonaj(
            QStringLiteral("UPDATE DOKUMENTY_EWIDENCJA SET DATA_EWIDENCJI = '%1' WHERE ID = %2").arg(data).arg(dew));
    pozycja(dew, prd, ilosc);
    zatwierdz(dew);
    return dew;
}

// A unit of the product: `licznik` base units make one of it.
inline void jednostka(int prd, const QString &kod, int licznik, bool bazowa = false)
{
    const int jm = klucz("G_JM_ID") + 1000;
    wykonaj(QStringLiteral("INSERT INTO JM (ID, KOD, SYMBOL, OPIS) VALUES (%1, '%2%1', '%2', '%2')").arg(jm).arg(kod));
    wykonaj(QStringLiteral("INSERT INTO PRD_2_JM (ID, FK_JM, FK_PRD, BAZOWA, PRZELICZNIK_LICZNIK) VALUES "
                           "(NEXT VALUE FOR G_PRD2JM_ID, %1, %2, %3, %4)")
                .arg(jm)
                .arg(prd)
                .arg(bazowa ? 1 : 0)
                .arg(licznik));
}

// A product of the test's own code written directly.
inline int towar(const QString &kod, const QString &kolumny = QString(), const QString &wartosci = QString())
{
    const int id = klucz("G_PRD_ID");
    wykonaj(QStringLiteral("INSERT INTO PRODUKTY (ID, KOD, NAZWA, KONTROLUJ_STAN%3) VALUES (%1, '%2', '%2', 1%4)")
                .arg(id)
                .arg(kod, kolumny.isEmpty() ? QString() : u',' + kolumny,
                     wartosci.isEmpty() ? QString() : u',' + wartosci));
    return id;
}

class StanyBaza : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { aplikacja(); }
    void SetUp() override
    {
        host = std::make_unique<QWidget>();
        host->resize(1100, 500);
        komunikaty.clear();
        prawa(QStringLiteral("UPR_MGZ UPR_MGZ_DST UPR_MGZ_WDN UPR_MGZ_WSZ"));
    }
    void TearDown() override { prawa(QString()); }

    // The list frame n as a host opens it (logic -1: read-only).
    template <class T>
    std::unique_ptr<T> otworz(const char *n, int logika, const char *widok, TAppMapa parametry)
    {
        parametry_ = std::move(parametry);
        std::unique_ptr<T> lista(qobject_cast<T *>(AppIF->fmLista(
            AppIF->IConst(QLatin1String(n)), logika, AppIF->IConst(QLatin1String(widok)), &parametry_, host.get())));
        EXPECT_NE(lista, nullptr) << n;
        return lista;
    }

    std::unique_ptr<QWidget> host;
    TAppMapa parametry_;
    MessageRecorder komunikaty{MessageRecorder::Expecting};
    // The products' logic of the catalogue plug-in, not loaded here, which the stock lists ask for:
    // a bare one unless a suite registered its recording one.
    TLog produkty{IDX("MI_PRD")};
    const Zastepca<decltype(AppIF->Logs), TLog *> zastepcaProduktow{
        AppIF->Logs, IDX("MI_PRD"), AppIF->Logs.Val(IDX("MI_PRD")) ? AppIF->Logs.Val(IDX("MI_PRD")) : &produkty};
};

}   // namespace whs_test
