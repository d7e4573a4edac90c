// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The ordered products in production in tests: units of an order detail, production orders and
// their items, the keys a list shows, and recording stand-ins for the prints and logic objects that
// other plug-ins provide.

#include "AppIFZastepca.h"
#include "GridTableView.h"
#include "OrdTestSupport.h"
#include "uLog.h"
#include "uxfmListaBazowa.h"

#include <QCoreApplication>
#include <QStringList>
#include <vector>

namespace produkcja_test {

using ord_test::klucz;
using ord_test::wykonaj;

// The order detail of a line, committed.
inline QString szczegol(const QString &dpz)
{
    const QString id = klucz("G_ZSZ_ID");
    wykonaj(QStringLiteral("INSERT INTO ZAMOWIENIA_SZCZEGOLY (ID, FK_DPZ) VALUES (%1, %2)").arg(id, dpz));
    return id;
}

// A unit of the detail in the production status, with its planned quantity, committed.
inline QString egzemplarz(const QString &zsz, const QString &prd, const QString &dew, int status,
                          const char *ilosc = "1")
{
    const QString id = klucz("G_NSR_ID");
    wykonaj(QStringLiteral("INSERT INTO NUMERY_SERYJNE (ID, NUMER_SERYJNY, FK_ZSZ, FK_PRD, FK_DEW_ZAMOWIENIE, "
                           "STATUS_PRODUKCJI, RD_ILOSC_ZAPLANOWANA) VALUES (%1, 'NS%1', %2, %3, %4, %5, %6)")
                .arg(id, zsz, prd, dew, QString::number(status), QLatin1String(ilosc)));
    return id;
}

// A production order, committed.
inline QString zlecenie()
{
    const QString id = klucz("G_ZPR_ID");
    wykonaj(QStringLiteral("INSERT INTO ZLECENIE_PRODUKCYJNE (ID, FK_MGZ, FK_DKM, FK_GPR, KOD) VALUES (%1, 1, "
                           "(SELECT ID FROM DOKUMENTY WHERE KOD = 'ZPR'), 1, 'ZP%1')")
                .arg(id));
    return id;
}

// An item of the production order carrying the unit (cancelled when asked), committed.
inline QString pozycjaZlecenia(const QString &zpr, const QString &nsr, bool anulowana = false)
{
    const QString id = klucz("G_ZPRPZ_ID");
    wykonaj(QStringLiteral("INSERT INTO ZLECENIE_PRODUKCYJNE_POZYCJE (ID, FK_ZPR, FK_NSR, ZPRPZ_ILOSC, NUMER_PARTII, "
                           "ANULOWANO) VALUES (%1, %2, %3, 1, 'P', %4)")
                .arg(id, zpr, nsr, anulowana ? QStringLiteral("1") : QStringLiteral("0")));
    return id;
}

// The keys of the list's data rows in their order.
inline QStringList klucze(const TxfmListaBazowa &l)
{
    QStringList w;
    for (int r = 0; r < l.tvMain->rowCount(); ++r)
        if (l.tvMain->isDataRow(r))
            w << l.tvMain->value(r, QStringLiteral("tvMainID")).toString();
    return w;
}

// The row of the key focused, the data set on it.
inline bool ustaw(TxfmListaBazowa &l, const QString &id)
{
    const int r = int(klucze(l).indexOf(id));
    if (r < 0)
        return false;
    l.tvMain->setFocusedRow(r);
    // The data set follows the grid's focus through a queued call.
    QCoreApplication::processEvents();
    return true;
}

// A print opener at the identifier that records what it was asked for.
struct NagranyWydruk
{
    struct Druk
    {
        int id;
        int sql;
        TAppMapa params;
    };
    explicit NagranyWydruk(int wydruk)
        : zastepca(AppIF->Prints, wydruk, [this](int id, int sql, const QString &, QWidget *, TAppMapa *p, TAppMapa *) {
              druki.push_back({id, sql, p ? *p : TAppMapa()});
              return 1;
          })
    {}
    std::vector<Druk> druki;
    Zastepca<decltype(AppIF->Prints), TPrintOpener> zastepca;
};

// A logic object at the identifier whose slot records its calls and answers `wynik`.
class NagranaLogika : public TLog
{
public:
    struct Wywolanie
    {
        TAppMapa params;
        int id;
    };
    NagranaLogika(int identyfikator, int slot, int wynik = 1) : TLog(identyfikator), m_n(identyfikator)
    {
        m_stara = AppIF->Logs.Val(identyfikator);
        UstawOperacje(slot, [this, wynik](TAppMapa *p, QWidget *, int id, TAppMapa *) {
            wywolania.push_back({p ? *p : TAppMapa(), id});
            return wynik;
        });
        AppIF->Logs.InsOvr(identyfikator, this);
    }
    ~NagranaLogika() override { AppIF->Logs.InsOvr(m_n, m_stara); }
    NagranaLogika(const NagranaLogika &) = delete;
    NagranaLogika &operator=(const NagranaLogika &) = delete;
    std::vector<Wywolanie> wywolania;

private:
    int m_n;
    TLog *m_stara = nullptr;
};

}   // namespace produkcja_test
