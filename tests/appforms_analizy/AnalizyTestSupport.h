// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The analyses launcher on the test database: the record of the stand-in settlement procedure, the real FRAME_REGISTER over a frame controller "MAIN" that records what
// it is asked to open or bring forward, and a logged-in user with a rights text.

#include "CommonDbSupport.h"
#include "uAppData.h"
#include "uvynFrameController.h"
#include "uvynInterface.h"
#include "uvynParametry.h"
#include "uvynStoredProc.h"

#include <QDateTime>
#include <memory>
#include <gtest/gtest.h>

namespace analizy_test {

using namespace vynSqlGlobal;

inline int id(const char *nazwa)
{
    return AppIF->IConst(QString::fromLatin1(nazwa));
}

// The fixed moment of the tests.
inline QDateTime chwila()
{
    return QDateTime(QDate(2026, 3, 15), QTime(10, 0));
}

inline TvynMap<QString> mapa(const TAppMapa &m)
{
    TvynMap<QString> out;
    for (const auto &[k, v] : m)
        out.Ins(k, v);
    return out;
}

inline void sql(const QString &tekst)
{
    ASSERT_GT(AppDM->DbT->ModSql(tekst), 0) << tekst.toStdString();
    AppDM->DbT->CommitTrans();
}

// Records the frames it is asked to open (their parameters as text) and the keys brought forward;
// an opened key is held (with no frame) until `zamknij`.
class Kontroler : public TvynFrameController
{
public:
    bool NewFrame(TvynParametry *p) override
    {
        TAppMapa tekst;
        for (p->Pos = p->begin(); p->Pos != p->end(); ++p->Pos)
            tekst[p->Key()] = p->Val().toString();
        otwarte.push_back(tekst);
        Ins(tekst[QStringLiteral("FCN:MAIN_INDEX")], nullptr);
        return true;
    }
    bool Activate(const QString &klucz) override
    {
        aktywowane << klucz;
        return true;
    }
    void zamknij(const QString &klucz) { Del(klucz); }

    std::vector<TAppMapa> otwarte;
    QStringList aktywowane;
};

inline void prepare()
{
    if (AppData && AppIF->Procs.Val(id("SPI_P_ERZ_ROZLICZ_PRZEDZIALY")))
        return;
    common_db::prepare();
    if (!AppData)
        AppData = new TAppData();
    const auto param = [](const char *nazwa, vynDbParamTypes kierunek, vynDbFieldTypes typ) {
        return std::make_pair(QString::fromLatin1(nazwa),
                              TvynDbParamDescription(QString::fromLatin1(nazwa), kierunek, typ));
    };
    static const auto procedura = std::make_unique<TvynStoredProc>(
        QStringLiteral("P_ERZ_ROZLICZ_PRZEDZIALY"),
        TvynParamMap{param("PI_DATA_OD", dbpInput, dbfDate), param("PI_DATA_DO", dbpInput, dbfDate),
                     param("PI_SESJA", dbpInput, dbfInteger), param("PO_WYNIK", dbpOutput, dbfInteger)},
        AppDM->DbE, AppDM->DbT);
    AppIF->Procs.InsOvr(id("SPI_P_ERZ_ROZLICZ_PRZEDZIALY"), procedura.get());
    IF->ActReg(QStringLiteral("FRAME_REGISTER"), vynNew<TvynFCn_FrameRegister>());
}

// User 7 with the rights text; warehouse 2 current; login 55.
inline void zaloguj(const QString &uprawnienia)
{
    AppData->Uzytkownik() = {{QStringLiteral("ID"), QStringLiteral("7")}, {QStringLiteral("UPRAWNIENIA"), uprawnienia}};
    AppData->Magazyn() = {{QStringLiteral("ID"), QStringLiteral("2")}};
    AppData->Wartosci()[QStringLiteral("ID")] = QStringLiteral("55");
    AppData->Data = chwila();
}

}   // namespace analizy_test
