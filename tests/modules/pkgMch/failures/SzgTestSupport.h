// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Failure reports on the test program's database: the rights of the report operations, the
// employees of an object with their mail flag, a recording e-mail logic object in place of the
// e-mail module (its slot 5 records each request) and a recording REFRESH_AWARIE in place of the
// main window's, scripted list windows for the choosers of the report form.

#include "SrwTestSupport.h"
#include "uLogSzg.h"
#include "uvynAction.h"
#include "uvynParametry.h"

#include <QDir>
#include <vector>
#include "Screenshots.h"

namespace szg_test {

using namespace srw_test;

inline const int kSzg = IDX("MI_SZG");
inline const QString kPrawaZgloszen = QStringLiteral("UPR_MSZ_ZAW_DDJ;UPR_MSZ_ZAW_EDC;UPR_MSZ_ZAW_USN");

inline LogSzg &szg()
{
    return *static_cast<LogSzg *>(&logika(kSzg));
}

// One mail request as slot 5 received it.
struct Mail
{
    TAppMapa zadanie;
    QWidget *owner = nullptr;
    int id = -1;
};

// The e-mail logic of the e-mail module as far as reports use it: slot 5 records.
class PocztaTestowa : public TLog
{
public:
    PocztaTestowa() : TLog(-1)
    {
        UstawOperacje(5, [this](TAppMapa *p, QWidget *owner, int id, TAppMapa *) {
            wyslane.push_back({p ? *p : TAppMapa(), owner, id});
            return 1;
        });
    }
    std::vector<Mail> wyslane;
};

// The main window's refresh of its failure panel: counts its runs.
class OdswiezAwarieTestowe : public TvynAction
{
public:
    OdswiezAwarieTestowe() : TvynAction(QStringLiteral("REFRESH_AWARIE")) {}
    static int &uruchomienia()
    {
        static int n = 0;
        return n;
    }
    QVariant Action(TvynParametry *) override
    {
        ++uruchomienia();
        return 1;
    }
};

// An employee with the address, assigned to the object with the failure-mail flag as given.
inline int pracownikObiektu(int obiekt, const QString &kod, const QString &email, bool powiadamiaj)
{
    const int id = pracownik(kod);
    TestDatabase &db = TestDatabase::instance();
    vyn::fb::FbAttachment a = db.attachment();
    vyn::fb::FbTransaction tr(a);
    EXPECT_TRUE(a.execute(tr, QStringLiteral("UPDATE PRACOWNICY SET EMAIL = ? WHERE ID = ?"), {email, id}))
        << a.lastError().toString().toStdString();
    EXPECT_TRUE(a.execute(
        tr,
        QStringLiteral("INSERT INTO MASZYNY_PRACOWNICY (ID, FK_MPR_MSZ, FK_MPR_PRC, POWIADOMIENIE_MAIL_AWARIA) "
                       "VALUES (NEXT VALUE FOR G_MPR_ID, ?, ?, ?)"),
        {obiekt, id, powiadamiaj ? 1 : 0}))
        << a.lastError().toString().toStdString();
    EXPECT_TRUE(tr.commit());
    return id;
}

// A failure activity of kind 4 assigned to the object.
inline int awariaObiektu(int obiekt, const QString &opis)
{
    const int awaria = dzialanie(opis, 4);
    wykonaj(QStringLiteral(
                "INSERT INTO MASZYNY_DZIALANIA (ID, FK_MDZ_MSZ, FK_MDZ_DZL) VALUES (NEXT VALUE FOR G_MDZ_ID, %1, %2)")
                .arg(obiekt)
                .arg(awaria));
    return awaria;
}

inline QString tekstZgloszenia(int id, const char *kolumny)
{
    return wartosc(QStringLiteral("SELECT %1 FROM SERWIS_ZGLOSZENIA WHERE ID = %2").arg(QLatin1String(kolumny)).arg(id))
        .toString();
}

// The widget grabbed into TARVO_SCREENSHOTS when that is set.
inline void zrzut(QWidget *okno, const char *plik)
{
    vyn::test::saveScreenshot(okno, QLatin1String(plik));
}

class Zgloszenia : public Logika
{
protected:
    void SetUp() override
    {
        Logika::SetUp();
        prawa(kPrawaZgloszen + u';' + kWszystkiePrawa);
        poczta = std::make_unique<PocztaTestowa>();
        podmiana = std::make_unique<PodmianaLogiki>(IDX("MI_EML"), poczta.get());
        // No main window here: the recording action stands in for its refresh, once per program.
        static const bool odswiezanie = IF->ActReg(QStringLiteral("REFRESH_AWARIE"), vynNew<OdswiezAwarieTestowe>());
        ASSERT_TRUE(odswiezanie);
    }
    void TearDown() override
    {
        podmiana.reset();
        AppIF->Edits.Del(kSrw);
        Logika::TearDown();
    }

    std::unique_ptr<PocztaTestowa> poczta;
    std::unique_ptr<PodmianaLogiki> podmiana;
};

}   // namespace szg_test
