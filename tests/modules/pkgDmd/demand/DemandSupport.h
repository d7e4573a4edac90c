// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The demand side of the plug-in on the test program's database: the plug-in's registration table
// applied once (the MRP run's stand-in kept where the run's tests expect it), and a world of one
// supplier's products with the demand of one login, written through the test's own connection.

#include "MrpRunSupport.h"
#include "uAppLog.h"
#include "uDmdRejestracja.h"
#include "uLogMRP.h"
#include "uLogZpt.h"
#include "uZamDostIlosci.h"
#include "ufrZamDostDlg.h"
#include "uvynInterface.h"

namespace dmd_test {

using mrp_test::exec;
using mrp_test::next;

// The plug-in's own logic objects, as its registration made them.
struct Registered
{
    LogMwn *mwn = nullptr;
    LogZpt *zpt = nullptr;
    LogMRP *mrp = nullptr;
};

inline Registered &registered()
{
    static Registered r;
    return r;
}

inline void application()
{
    mrp_test::application();
    if (registered().zpt)
        return;
    TLog *standIn = AppIF->Logs.Val(IDX("MI_MRP"));
    const TDialogOpener scripted = AppIF->Dialogs.Val(IDX("DI_MRPINPUT"));
    RejestrujModul(IF, AppIF, DmdTabelaRejestracji());
    registered() = {dynamic_cast<LogMwn *>(AppIF->Logs.Val(IDX("MI_MWN"))),
                    dynamic_cast<LogZpt *>(AppIF->Logs.Val(IDX("MI_ZPT"))),
                    dynamic_cast<LogMRP *>(AppIF->Logs.Val(IDX("MI_MRP")))};
    // The run's tests count the deletions of their stand-in and answer the parameters by script.
    AppIF->Logs.InsOvr(IDX("MI_MRP"), standIn);
    AppIF->Dialogs.InsOvr(IDX("DI_MRPINPUT"), scripted);
}

// Supplier K with products A (its terms: unit OP12 of 12 pieces at 24.00, multiple 2), B (a default
// unit PACZ of 1/1, multiple 5, minimum 3, base price 3) and C, product D of supplier L; the demand of
// the world's login: A 30 of 6, B 10 of 4 with 2 ordered, C 4 of 10, D 50 of 0.
struct Supplier
{
    QString tag = QString::number(counter()++);
    QString login = QString::number(9000 + tag.toInt());
    QString knt = contractor("K");
    QString other = contractor("L");
    QString a = product("A", knt, "0"), b = product("B", knt, "3"), c = product("C", knt, "0"),
            d = product("D", other, "0");
    QString box = unit("OP12"), pack = unit("PACZ");

    Supplier()
    {
        exec(QStringLiteral("INSERT INTO KNT_2_PRD (ID, FK_PRD, FK_KNT, FK_K2P_JM, JM_PRZELICZNIK_LICZNIK, "
                            "JM_PRZELICZNIK_MIANOWNIK, ZAMAWIAC_PO, CENA_ZAKUPU, DOMYSLNY) VALUES (NEXT VALUE FOR "
                            "G_KNT2PRD_ID, %1, %2, %3, 12, 1, 2, 24, 1)")
                 .arg(a, knt, box));
        exec(QStringLiteral("INSERT INTO PRD_2_JM (ID, FK_PRD, FK_JM, PRZELICZNIK_LICZNIK, PRZELICZNIK_MIANOWNIK, "
                            "DOMYSLNA) VALUES (NEXT VALUE FOR G_PRD2JM_ID, %1, %2, 1, 1, 1)")
                 .arg(b, pack));
        exec(QStringLiteral("UPDATE PRODUKTY SET STAN_MIN = 3, ZAMAWIAC_PO = 5 WHERE ID = ") + b);
        demand(a, "30", "6", "0");
        demand(b, "10", "4", "2");
        demand(c, "4", "10", "0");
        demand(d, "50", "0", "0");
    }

    static int &counter()
    {
        static int n = 1;
        return n;
    }
    QString contractor(const char *code) const
    {
        const QString id = next("G_KNT_ID");
        exec(QStringLiteral("INSERT INTO KONTRAHENCI (ID, KOD) VALUES (%1, 'DMD-%2-%3')")
                 .arg(id, QLatin1String(code), tag));
        return id;
    }
    QString product(const char *code, const QString &supplier, const char *price) const
    {
        const QString id = next("G_PRD_ID");
        exec(QStringLiteral("INSERT INTO PRODUKTY (ID, KOD, FK_KNT_DOSTAWCA, BAZOWA_CENA_ZAKUPU) VALUES (%1, "
                            "'DMD-%2-%3', %4, %5)")
                 .arg(id, QLatin1String(code), tag, supplier, QLatin1String(price)));
        return id;
    }
    QString unit(const char *code) const
    {
        const QString id = next("G_JM_ID");
        exec(QStringLiteral("INSERT INTO JM (ID, KOD, SYMBOL) VALUES (%1, '%2-%3', '%2')")
                 .arg(id, QLatin1String(code), tag));
        return id;
    }
    // The login's demand row of the product: unreserved, available, ordered.
    void demand(const QString &prd, const char *unreserved, const char *available, const char *ordered,
                const QString &forLogin = QString()) const
    {
        exec(QStringLiteral("INSERT INTO ZAPOTRZEBOWANIE (FK_ZPT_LGW, FK_ZPT_PRD, ILOSC_POTRZEBNA, "
                            "ILOSC_NIEZAREZERWOWANA, ILOSC_RAZEM, ILOSC_ZAMOWIONA_RAZEM) VALUES (%1, %2, %3, %3, %4, "
                            "%5)")
                 .arg(forLogin.isEmpty() ? login : forLogin, prd, QLatin1String(unreserved), QLatin1String(available),
                      QLatin1String(ordered)));
    }
    // The rows of the document's receipt buffer as "product letter:quantity in unit", in line order.
    QString rows(const QString &dew) const
    {
        return tekstZBazy(QStringLiteral("SELECT LIST(R, ' ') FROM (SELECT SUBSTRING(PRD_KOD FROM 5 FOR 1) || ':' || "
                                         "ILOSC_JM AS R FROM PRZYCHODY_BUFOR WHERE FK_DEW = %1 ORDER BY LP, ID)")
                              .arg(dew));
    }
};

}   // namespace dmd_test
