// SPDX-License-Identifier: GPL-3.0-or-later
// The contractor inserted without a code, as the contractor logic starts a new one, takes the edit
// form's defaults; an insert that gives a code keeps the columns' own.

#include "RecordTestSupport.h"

using namespace sysdict;

namespace {

const QString kKolumny = QStringLiteral(
    "SELECT NOWY || '|' || KOD || '|' || NIP_KRAJ || '|' || CAST(MAX_KREDYT AS INTEGER) || '|' || "
    "TERMIN_REALIZACJI_ZAMOWIEN || '|' || ODBIORCA || DOSTAWCA || INTERNET || DEALER || GRUPA_KAPITALOWA || '|' || "
    "COALESCE(FK_UZT, -1) || '|' || FK_CNN || FK_SZP || FK_TRS || FK_MGZ_ || '|' || ILOSC_KOPII_DOKUMENTOW "
    "FROM KONTRAHENCI WHERE ID = %1");

}   // namespace

TEST(ContractorPlaceholder, WithoutACodeTakesTheEditorsDefaults)
{
    DictionarySession s;
    const QString nowy = key(s, "G_KNT_ID");
    ASSERT_TRUE(s.run(QStringLiteral("INSERT INTO KONTRAHENCI (ID, ILOSC_KOPII_DOKUMENTOW) VALUES (%1, 1)").arg(nowy)))
        << s.lastRefusal().toStdString();
    const QString stale = s.value(QStringLiteral(
        "SELECT CNN_PODSTAWOWY || SZP_GOTOWKA || TRS_ND || MGZ_GLOWNY FROM STALE_SYSTEMOWE WHERE ID = 1"));
    EXPECT_EQ(s.value(kKolumny.arg(nowy)), QStringLiteral("1||PL|1000|7|11111|-1|%1|1").arg(stale));

    const QString zwykly = key(s, "G_KNT_ID");
    ASSERT_TRUE(
        s.run(QStringLiteral("INSERT INTO KONTRAHENCI (ID, KOD, NIP_KRAJ, DEALER) VALUES (%1, 'Z%1', 'DE', '0')")
                  .arg(zwykly)));
    EXPECT_EQ(s.value(kKolumny.arg(zwykly)), QStringLiteral("0|Z%1|DE|0|0|00000|-1|1111|0").arg(zwykly));
}
