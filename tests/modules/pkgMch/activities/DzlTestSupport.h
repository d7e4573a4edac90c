// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Maintenance activities on the test program's database: the rights of the activity operations,
// activities, parts and recommendations written directly, the runs of the notifications' generation, and
// scripted stand-ins for the activity's edit form, the object-link chooser (the logic of MI_MDZ)
// and the attachments' logic (MI_ZLC) that record how they were reached.

#include "LogikaTestSupport.h"
#include "uLogDzl.h"
#include "ufrDzlEdc.h"
#include "uvynTable.h"

#include <functional>
#include <vector>

namespace dzl_test {

using namespace logika_test;

inline const int kDzl = IDX("MI_DZL");
inline const QString kWszystkiePrawa = QStringLiteral("UPR_MSZ_CZN_DDJ;UPR_MSZ_CZN_EDC;UPR_MSZ_CZN_USN");

inline LogDzl &dzl()
{
    return *static_cast<LogDzl *>(&logika(kDzl));
}

inline void prawa(const QString &kody)
{
    AppData->Uzytkownik()[QStringLiteral("UPRAWNIENIA")] = kody;
}

inline QString tekst(const char *t)
{
    return QString::fromUtf8(t);
}

// An activity written directly: its key.
inline int dzialanie(const QString &kod, int rodzaj = 1)
{
    const int id = nowyKlucz("G_DZL_ID");
    wykonaj(QStringLiteral("INSERT INTO DZIALANIA (ID, KOD, OPIS, RODZAJ) VALUES (%1, '%2', '%2', %3)")
                .arg(id)
                .arg(kod)
                .arg(rodzaj));
    return id;
}

inline void czesc(int dzialanie, int produkt, const QString &ilosc)
{
    wykonaj(QStringLiteral("INSERT INTO DZIALANIA_CZESCI (ID, FK_DCZ_DZL, FK_DCZ_PRD, ILOSC) VALUES (%1, %2, %3, %4)")
                .arg(nowyKlucz("G_DCZ_ID"))
                .arg(dzialanie)
                .arg(produkt)
                .arg(ilosc));
}

inline void zalecenie(int rodzic, int zalecana, int status)
{
    wykonaj(QStringLiteral(
                "INSERT INTO DZIALANIA_ZALECANE (ID, FK_DZC_DZL, FK_DZC_DZL_POWIAZANA, STATUS) VALUES (%1, %2, %3, %4)")
                .arg(nowyKlucz("G_DZC_ID"))
                .arg(rodzic)
                .arg(zalecana)
                .arg(status));
}

inline void powiazanie(int dzialanie, int obiekt)
{
    wykonaj(QStringLiteral("INSERT INTO MASZYNY_DZIALANIA (FK_MDZ_DZL, FK_MDZ_MSZ) VALUES (%1, %2)")
                .arg(dzialanie)
                .arg(obiekt));
}

// The notifications' generation seen by what it does: an object whose activity has been due every
// day since 2000 gets a notification from a run whenever it has none open. The object (made once per
// database; its key), its notifications removed before a step, and whether a run came after.
inline int obiektPowiadomien()
{
    const int istniejacy = ile(QStringLiteral("SELECT COALESCE(MAX(ID), 0) FROM MASZYNY WHERE KOD = 'DZL-PWD'"));
    if (istniejacy > 0)
        return istniejacy;
    const int o = obiekt(QStringLiteral("DZL-PWD"));
    const int d = dzialanie(QStringLiteral("DZL-PWD"));
    wykonaj(QStringLiteral("UPDATE DZIALANIA SET POWIADOMIENIA_OKRES = 1, CO_ILE_OKRESOW = 1, FK_DZL_OJD = 1, "
                           "POWIADOMIENIA_OKRES_OD = '2000-01-01' WHERE ID = %1")
                .arg(d));
    powiazanie(d, o);
    return o;
}
inline void bezPowiadomien()
{
    wykonaj(QStringLiteral("DELETE FROM POWIADOMIENIA WHERE FK_PWD_MSZ = %1").arg(obiektPowiadomien()));
}
inline bool wygenerowano()
{
    return ile(QStringLiteral("SELECT COUNT(*) FROM POWIADOMIENIA WHERE FK_PWD_MSZ = %1 AND STATUS = 0")
                   .arg(obiektPowiadomien()))
        > 0;
}

inline int ileDzialan(const QString &warunek = QStringLiteral("1 = 1"))
{
    return ile(QStringLiteral("SELECT COUNT(*) FROM DZIALANIA WHERE ") + warunek);
}

// A scripted opening: the key and maps the stand-in was reached with.
struct Otwarcie
{
    QString id;
    TAppMapa wartosci, params;
};

// The object-link chooser: links each object of the next answer to the activity inside the
// caller's transaction and answers the first, 0 for none.
class PowiazaniaTestowe : public TLog
{
public:
    // The links ask the activities' rights, as the module's logic does.
    PowiazaniaTestowe() : TLog(IDX("MI_MDZ"))
    {
        UstawPrawa(
            {QStringLiteral("UPR_MSZ_CZN_DDJ"), QStringLiteral("UPR_MSZ_CZN_EDC"), QStringLiteral("UPR_MSZ_CZN_USN")});
    }
    QString NewPKValue() override { return AppLog::GenId(QStringLiteral("P_MDZ_ID")); }
    int Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *) override
    {
        otwarcia.push_back({QString(), wartosci ? *wartosci : TAppMapa(), params ? *params : TAppMapa()});
        const QList<int> obiekty = odpowiedzi.empty() ? QList<int>() : odpowiedzi.front();
        if (!odpowiedzi.empty())
            odpowiedzi.erase(odpowiedzi.begin());
        for (const int obiekt : obiekty) {
            TAppMapa link{{QStringLiteral("FK_MDZ_DZL"), AppLog::vynValue(wartosci, QStringLiteral("FK_MDZ_DZL"))},
                          {QStringLiteral("FK_MDZ_MSZ"), QString::number(obiekt)}};
            QString pole;
            if (Zapisz(false, QStringLiteral("0"), pole, &link, false, false) <= 0)
                return -1;
        }
        return obiekty.isEmpty() ? 0 : obiekty.front();
    }

    std::vector<QList<int>> odpowiedzi;
    std::vector<Otwarcie> otwarcia;
};

// The attachments' logic: records the calls of its slot 4 (UsunZalacznik).
class ZalacznikiTestowe : public TLog
{
public:
    ZalacznikiTestowe() : TLog(IDX("MI_ZLC"))
    {
        UstawOperacje(4, [this](TAppMapa *params, QWidget *, int id, TAppMapa *) {
            usuniete.push_back({QString::number(id), TAppMapa(), params ? *params : TAppMapa()});
            return 1;
        });
    }
    std::vector<Otwarcie> usuniete;
};

using Forma = std::function<int(int id, TAppMapa *params)>;

class Dzialania : public Logika
{
protected:
    void SetUp() override
    {
        Logika::SetUp();
        formularze.clear();
        prawa(kWszystkiePrawa);
        obiektPowiadomien();   // before any count of the activities
    }
    void TearDown() override
    {
        AppIF->Edits.InsOvr(kDzl, &OtworzEdycje<TfrDzlEdc>);   // the registered form again
        for (const int n : {IDX("MI_MDZ"), IDX("MI_ZLC")}) {
            delete AppIF->Logs.Val(n);
            AppIF->Logs.Del(n);
        }
        Logika::TearDown();
    }

    // The activity's edit form runs the function on the key it is opened with.
    void formularz(Forma forma)
    {
        AppIF->Edits.InsOvr(
            kDzl, [this, forma](int, bool, const QString &id, TAppMapa *params, TAppMapa *wartosci, QWidget *) {
                formularze.push_back({id, wartosci ? *wartosci : TAppMapa(), params ? *params : TAppMapa()});
                return forma(id.toInt(), params);
            });
    }

    template <class T>
    T &zarejestruj()
    {
        auto *log = new T();
        AppIF->Logs.InsOvr(log->Identyfikator(), log);
        return *log;
    }

    std::vector<Otwarcie> formularze;
};

// The form saves a description through the activity's logic (inside the caller's transaction)
// and confirms with the key.
inline int zapiszOpis(int id, const QString &opis)
{
    TAppMapa wartosci{{QStringLiteral("OPIS"), opis}, {QStringLiteral("PRIORYTET"), QStringLiteral("_@NULL")}};
    QString pole;
    return dzl().Zapisz(true, QString::number(id), pole, &wartosci, true, true);
}

}   // namespace dzl_test
