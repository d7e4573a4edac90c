// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The activity lists, links, parts, groups and recommendations on the test program's database:
// the choosers of objects, activities and parts scripted, rows written directly.

#include "LogikaTestSupport.h"

namespace dzllst_test {

using namespace logika_test;

// An activity written directly: its key.
inline int dzialanie(const QString &opis, int rodzaj, bool nieaktywne = false, int grupa = 0)
{
    const int id = nowyKlucz("G_DZL_ID");
    wykonaj(QStringLiteral("INSERT INTO DZIALANIA (ID, KOD, OPIS, RODZAJ, NIEAKTYWNE, FK_DZL_OJD, FK_DZL_GDZ) "
                           "VALUES (%1, 'K-%1', '%2', %3, %4, 3, %5)")
                .arg(id)
                .arg(opis)
                .arg(rodzaj)
                .arg(nieaktywne ? 1 : 0)
                .arg(grupa > 0 ? QString::number(grupa) : QStringLiteral("NULL")));
    return id;
}

inline int produkt(const QString &kod)
{
    const int id = nowyKlucz("G_PRD_ID");
    wykonaj(QStringLiteral("INSERT INTO PRODUKTY (ID, KOD, NAZWA, CZESC) VALUES (%1, '%2', 'Część %2', 1)")
                .arg(id)
                .arg(kod));
    return id;
}

inline int grupa(const QString &nazwa)
{
    const int id = nowyKlucz("G_GDZ_ID");
    wykonaj(QStringLiteral("INSERT INTO GRUPY_DZIALAN (ID, NAZWA) VALUES (%1, '%2')").arg(id).arg(nazwa));
    return id;
}

inline void powiaz(int obiektId, int dzialanieId)
{
    wykonaj(QStringLiteral("INSERT INTO MASZYNY_DZIALANIA (FK_MDZ_MSZ, FK_MDZ_DZL) VALUES (%1, %2)")
                .arg(obiektId)
                .arg(dzialanieId));
}

inline void zalec(int rodzic, int powiazana, int status = 0)
{
    wykonaj(QStringLiteral("INSERT INTO DZIALANIA_ZALECANE (ID, FK_DZC_DZL, FK_DZC_DZL_POWIAZANA, STATUS) "
                           "VALUES (NEXT VALUE FOR G_DZC_ID, %1, %2, %3)")
                .arg(rodzic)
                .arg(powiazana)
                .arg(status));
}

// The fixture: the logic fixture with the activity and part choosers scripted too.
class Dzl : public Logika
{
protected:
    void SetUp() override
    {
        Logika::SetUp();
        for (const int n : {IDX("MI_DZL"), IDX("MI_PRDCZESCI")})
            zarejestrujOkno(n);
    }
};

}   // namespace dzllst_test
