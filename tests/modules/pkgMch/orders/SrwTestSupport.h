// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Service orders on the test program's database: the rights of the order operations, the data an
// order is raised from (objects with a line, failure reports, notifications, activity definitions),
// and scripted stand-ins for the order's forms and dialogs that record how they were opened.

#include "AppIFZastepca.h"
#include "LogikaTestSupport.h"
#include "uLogSrw.h"
#include "uvynTable.h"

#include "Convert.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QDate>
#include <QDateEdit>
#include <functional>
#include <vector>

namespace srw_test {

using namespace logika_test;

inline const int kSrw = IDX("MI_SRW");
inline const int kSrwWyk = IDX("MI_SRWWYK");
inline const int kTypDlg = IDX("DI_SRW_TYP");
inline const int kCykliczneDlg = IDX("DI_SRW_CYKLICZNE");

inline const QString kWszystkiePrawa =
    QStringLiteral("UPR_MSZ_ZLC_DDJ;UPR_MSZ_ZLC_EDC;UPR_MSZ_ZLC_USN;UPR_MSZ_ZLC_WKN");

inline LogSrw &srw()
{
    return *static_cast<LogSrw *>(&logika(kSrw));
}

inline void prawa(const QString &kody)
{
    AppData->Uzytkownik()[QStringLiteral("UPRAWNIENIA")] = kody;
}

inline QString tekst(const char *t)
{
    return QString::fromUtf8(t);
}

inline int dodaj(const QString &insert, const char *generator)
{
    const int id = nowyKlucz(generator);
    wykonaj(insert.arg(id));
    return id;
}

inline int linia(const QString &kod)
{
    return dodaj(QStringLiteral("INSERT INTO LINIE (ID, KOD) VALUES (%1, '") + kod + QStringLiteral("')"), "G_LNE_ID");
}

inline int obiektNaLinii(const QString &kod, int linia)
{
    const int id = obiekt(kod);
    wykonaj(QStringLiteral("UPDATE MASZYNY SET FK_MSZ_LNE = %1 WHERE ID = %2").arg(linia).arg(id));
    return id;
}

// An activity definition of that kind (4: a failure).
inline int dzialanie(const QString &opis, int rodzaj)
{
    return dodaj(QStringLiteral("INSERT INTO DZIALANIA (ID, KOD, OPIS, RODZAJ) VALUES (%1, '") + opis
                     + QStringLiteral("', '") + opis + QStringLiteral("', ") + QString::number(rodzaj) + u')',
                 "G_DZL_ID");
}

inline int przyczyna(const QString &nazwa)
{
    return dodaj(QStringLiteral("INSERT INTO PRZYCZYNY_AWARII (ID, NAZWA) VALUES (%1, '") + nazwa
                     + QStringLiteral("')"),
                 "G_PAW_ID");
}

inline int skutek(const QString &nazwa)
{
    return dodaj(QStringLiteral("INSERT INTO SKUTKI_AWARII (ID, NAZWA) VALUES (%1, '") + nazwa + QStringLiteral("')"),
                 "G_SAW_ID");
}

// A failure report of the object: reporting employee, failure, cause, effect and priority.
struct Zgloszenie
{
    int obiekt = 0, pracownik = 0, awaria = 0, przyczyna = 0, skutek = 0, priorytet = 2;
    QString opis = QStringLiteral("Wyciek oleju");
};

inline int zgloszenie(const Zgloszenie &z)
{
    const int id = nowyKlucz("G_SZG_ID");
    wykonaj(
        QStringLiteral("INSERT INTO SERWIS_ZGLOSZENIA (ID, DATA, FK_SZG_PRC, FK_SZG_MSZ, OPIS, FK_SZG_DZL, PRIORYTET, "
                       "DATA_ZATRZYMANIA, FK_SZG_SAW, FK_SZG_PAW) VALUES (%1, TIMESTAMP '2026-03-02 07:15:00', %2, %3, "
                       "'%4', NULLIF(%5, 0), %6, TIMESTAMP '2026-03-02 06:50:00', NULLIF(%7, 0), NULLIF(%8, 0))")
            .arg(id)
            .arg(z.pracownik)
            .arg(z.obiekt)
            .arg(z.opis)
            .arg(z.awaria)
            .arg(z.priorytet)
            .arg(z.skutek)
            .arg(z.przyczyna));
    return id;
}

// A notification of the activity for the object.
inline int powiadomienie(int dzialanie, int obiekt)
{
    return dodaj(QStringLiteral("INSERT INTO POWIADOMIENIA (ID, DATA, FK_PWD_DZL, FK_PWD_MSZ) VALUES (%1, TIMESTAMP "
                                "'2026-04-01 08:00:00', ")
                     + QString::number(dzialanie) + QStringLiteral(", ") + QString::number(obiekt) + u')',
                 "G_PWD_ID");
}

// An order written directly: its key.
inline int zlecenie(int obiekt, int typ = 1, int status = 0, const QString &planowana = QStringLiteral("NULL"))
{
    const int id = nowyKlucz("G_SRW_ID");
    wykonaj(
        QStringLiteral("INSERT INTO SERWIS (ID, TYP, FK_SRW_MSZ, STATUS, DATA_PLANOWANA) VALUES (%1, %2, %3, %4, %5)")
            .arg(id)
            .arg(typ)
            .arg(obiekt)
            .arg(status)
            .arg(planowana));
    return id;
}

// A scripted stand-in for a form or dialog: what it was opened with, and the answer.
struct Otwarcie
{
    int indeks = 0;
    QString id;
    TAppMapa wartosci, params;
};

struct Atrapy
{
    std::vector<Otwarcie> formularze, wykonania, rodzaje, cykle;
};

inline Atrapy &atrapy()
{
    static Atrapy a;
    return a;
}

using Forma = std::function<int(int id, TAppMapa *params)>;
using Dialog = std::function<int(TAppMapa *wartosci)>;

// The order's edit form runs the function on the key it is opened with.
inline void formularz(Forma forma)
{
    AppIF->Edits.InsOvr(kSrw,
                        [forma](int indeks, bool, const QString &id, TAppMapa *params, TAppMapa *wartosci, QWidget *) {
                            atrapy().formularze.push_back(
                                {indeks, id, wartosci ? *wartosci : TAppMapa(), params ? *params : TAppMapa()});
                            return forma(id.toInt(), params);
                        });
}

inline void wykonanie(Forma forma)
{
    AppIF->Edits.InsOvr(kSrwWyk,
                        [forma](int indeks, bool, const QString &id, TAppMapa *params, TAppMapa *wartosci, QWidget *) {
                            atrapy().wykonania.push_back(
                                {indeks, id, wartosci ? *wartosci : TAppMapa(), params ? *params : TAppMapa()});
                            return forma(id.toInt(), params);
                        });
}

inline void dialog(int numer, std::vector<Otwarcie> &otwarcia, Dialog odpowiedz)
{
    AppIF->Dialogs.InsOvr(numer, [&otwarcia, odpowiedz](TAppMapa *wartosci, TAppMapa *params, QWidget *) {
        otwarcia.push_back({0, QString(), wartosci ? *wartosci : TAppMapa(), params ? *params : TAppMapa()});
        return odpowiedz(wartosci);
    });
}

// The form saves the values through the order's logic with validation: its result.
inline int zapisz(int id, TAppMapa wartosci)
{
    QString pole;
    return srw().Zapisz(true, QString::number(id), pole, &wartosci, true, true);
}

class Zlecenia : public Logika
{
protected:
    void SetUp() override
    {
        Logika::SetUp();
        atrapy() = Atrapy();
        prawa(kWszystkiePrawa + u';' + vyn::test::PrawaLogiki());   // the orders', and the logic's they reach
        zarejestrujOkno(IDX("MI_SZG"));
    }
    void TearDown() override
    {
        for (const int n : {kSrw, kSrwWyk})
            AppIF->Edits.Del(n);
        for (const int n : {kTypDlg, kCykliczneDlg})
            AppIF->Dialogs.Del(n);
        Logika::TearDown();
    }

    static int ileZlecen(const QString &warunek = QStringLiteral("1 = 1"))
    {
        return ile(QStringLiteral("SELECT COUNT(*) FROM SERWIS WHERE ") + warunek);
    }

    // The spare parts' logic, not registered in this program, which the order's parts tab asks for:
    // a bare one unless a test registered its own.
    TLog czesci{IDX("MI_SCZ")};
    const Zastepca<decltype(AppIF->Logs), TLog *> zastepcaCzesci{
        AppIF->Logs, IDX("MI_SCZ"), AppIF->Logs.Val(IDX("MI_SCZ")) ? AppIF->Logs.Val(IDX("MI_SCZ")) : &czesci};
};

// "Drukuj" of the work to do (PI_SPCPRC, replaced by a recording stand-in for the call): record 0,
// MI_SPCPRC, "Czynności do wykonania" and DATA_OD / DATA_DO of the ticked bounds only (none: an
// empty map), for each way of ticking the two boxes.
inline void drukCzynnosciZGranicami(QCheckBox *ckOd, QDateEdit *dtOd, QCheckBox *ckDo, QDateEdit *dtDo,
                                    QAbstractButton *drukuj)
{
    struct Druk
    {
        int id = -1, indeks = -1;
        QString tytul;
        TAppMapa parametry;
    };
    std::vector<Druk> druki;
    AppIF->Prints.InsOvr(IDX("PI_SPCPRC"),
                         [&druki](int id, int indeks, const QString &tytul, QWidget *, TAppMapa *p, TAppMapa *) {
                             druki.push_back({id, indeks, tytul, p ? *p : TAppMapa()});
                             return 1;
                         });
    dtOd->setDate(QDate(2026, 3, 2));
    dtDo->setDate(QDate(2026, 3, 8));
    const QString od = vyn::rtl::DateToStr(QDate(2026, 3, 2)), do_ = vyn::rtl::DateToStr(QDate(2026, 3, 8));
    const struct
    {
        bool od, do_;
        TAppMapa parametry;
    } przypadki[] = {
        {true, true, {{"DATA_OD", od}, {"DATA_DO", do_}}},
        {true, false, {{"DATA_OD", od}}},
        {false, true, {{"DATA_DO", do_}}},
        {false, false, {}},
    };
    for (const auto &p : przypadki) {
        ckOd->setChecked(p.od);
        ckDo->setChecked(p.do_);
        drukuj->click();
        ASSERT_FALSE(druki.empty());
        EXPECT_EQ(druki.back().id, 0);
        EXPECT_EQ(druki.back().indeks, IDX("MI_SPCPRC"));
        EXPECT_EQ(druki.back().tytul, QStringLiteral("Czynności do wykonania"));
        EXPECT_EQ(druki.back().parametry, p.parametry);
    }
    AppIF->Prints.Del(IDX("PI_SPCPRC"));
    EXPECT_EQ(druki.size(), std::size(przypadki));
}

}   // namespace srw_test
