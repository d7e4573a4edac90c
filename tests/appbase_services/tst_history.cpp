// SPDX-License-Identifier: GPL-3.0-or-later
// The change history that saves of the system tables leave: the exact list of changed fields by
// the dictionary's captions, the record's code and description, and the login.
#include "Sysdict2Support.h"
#include "LogBezPraw.h"
#include "uAppLog.h"
#include "uLog.h"

using namespace sysdict2;

namespace {

// A print schema's logic as the configuration module keeps it: keys from P_WSC_ID.
class SchemaLogic : public TLog
{
public:
    SchemaLogic() : TLog(IDX("MI_WSC")) { UstawPrawa(BezPrawa); }   // the history is tested, not the rights
    QString NewPKValue() override { return AppLog::GenId(QStringLiteral("P_WSC_ID")); }
};

class History : public SysTest
{
protected:
    // The newest history row of the record, its columns joined by "|".
    static QString lastRow(int mi, int id)
    {
        return value(QStringLiteral("SELECT FIRST 1 MI || '|' || ID_REKORDU || '|' || COALESCE(KOD_REKORDU, '') || '|' "
                                    "|| STATUS_ZMIANY || '|' || FK_LGW || '|' || COALESCE(OPIS, '') || '|' "
                                    "|| COALESCE(ZMIANY, '') FROM HISTORIA WHERE MI = %1 AND ID_REKORDU = %2 "
                                    "ORDER BY ID DESC")
                         .arg(mi)
                         .arg(id))
            .toString();
    }
};

TEST_F(History, UpdateListsTheChangedFieldsByCaption)
{
    vyn::test::LogBezPraw workstations(IDX("MI_KMP"));
    TAppMapa values{{QStringLiteral("KOD"), QStringLiteral("KMP2")},
                    {QStringLiteral("NAZWA_KOMPUTERA"), QStringLiteral("Tokarka 2")},
                    {QStringLiteral("OPIS"), QStringLiteral("hala B")},
                    {QStringLiteral("UZT_ID"), QStringLiteral("3")}};
    QString column;
    ASSERT_EQ(workstations.Zapisz(true, QStringLiteral("2"), column, &values, true, true), 2);
    EXPECT_EQ(lastRow(IDX("MI_KMP"), 2),
              QStringLiteral("1|2|KMP2|1|7|hala B|Nazwa komputera=Tokarka 2; Opis=hala B; "));

    // Without KOD in the save the code comes from the table; nothing changed gives an empty list.
    TAppMapa same{{QStringLiteral("OPIS"), QStringLiteral("hala B")}};
    ASSERT_EQ(workstations.Zapisz(true, QStringLiteral("2"), column, &same, true, true), 2);
    EXPECT_EQ(lastRow(IDX("MI_KMP"), 2), QStringLiteral("1|2|KMP2|1|7|hala B|"));
    EXPECT_EQ(count(QStringLiteral("SELECT COUNT(*) FROM HISTORIA WHERE MI = 1 AND ID_REKORDU = 2")), 2);

    // An empty field the form saves as the null marker is no change and shows no marker.
    TAppMapa pusty{{QStringLiteral("DRUKARKA_DOMYSLNA"), QStringLiteral("_@NULL")},
                   {QStringLiteral("OPIS"), QStringLiteral("hala C")}};
    ASSERT_EQ(workstations.Zapisz(true, QStringLiteral("2"), column, &pusty, true, true), 2);
    EXPECT_EQ(lastRow(IDX("MI_KMP"), 2), QStringLiteral("1|2|KMP2|1|7|hala C|Opis=hala C; "));
}

TEST_F(History, InsertListsTheFilledFieldsWithTheNewKeyAndCutsAtAThousand)
{
    SchemaLogic schemas;
    TAppMapa values{{QStringLiteral("KOD"), QStringLiteral("NOWY")},
                    {QStringLiteral("GRUPA"), QStringLiteral("17")},
                    {QStringLiteral("DOMYSLNY"), QStringLiteral("0")},
                    {QStringLiteral("NIEAKTYWNY"), QStringLiteral("0")},
                    {QStringLiteral("OPIS"), QString()}};
    QString column;
    const int id = schemas.Zapisz(false, QStringLiteral("0"), column, &values, true, true);
    ASSERT_GT(id, 0);
    EXPECT_EQ(lastRow(IDX("MI_WSC"), id),
              QStringLiteral("209|%1|NOWY|0|7||Domyślny=0; Grupa=17; ID=%1; Kod=NOWY; Niekatywny=0; ").arg(id));

    const QString description(1000, QChar(u'ą'));
    TAppMapa longer{{QStringLiteral("OPIS"), description}, {QStringLiteral("SORTOWANIE"), QStringLiteral("KOD")}};
    ASSERT_EQ(schemas.Zapisz(true, QString::number(id), column, &longer, true, true), id);
    EXPECT_EQ(value(QStringLiteral("SELECT FIRST 1 ZMIANY FROM HISTORIA WHERE MI = 209 AND ID_REKORDU = %1 "
                                   "ORDER BY ID DESC")
                        .arg(id))
                  .toString(),
              QStringLiteral("Opis=") + description.left(995));
    EXPECT_EQ(value(QStringLiteral("SELECT FIRST 1 KOD_REKORDU || '|' || OPIS FROM HISTORIA WHERE MI = 209 "
                                   "AND ID_REKORDU = %1 ORDER BY ID DESC")
                        .arg(id))
                  .toString(),
              QStringLiteral("NOWY|") + description);
}

}   // namespace
