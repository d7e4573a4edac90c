// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The main window's tests over the test database with the program's registration (plug-ins
// included): a recording frame controller under "MAIN", a counting logic object, SQL helpers and
// the fixture Okno (a fresh user JAN on workstation K1 before each test).
#include "AppDmTestSupport.h"
#include "FbTransaction.h"
#include "MessageRecorder.h"
#include "Shell.h"
#include "uAppData.h"
#include "uAppRepozytoria.h"
#include "uAppSql.h"
#include "uLog.h"
#include "uRejestracja.h"
#include "uvynDbConnectionManager.h"
#include "uvynDbTable.h"
#include "uvynFrameController.h"
#include "uvynInterface.h"
#include "uvynParametry.h"
#include "EditItem.h"
#include "NavBar.h"
#include "ufrMain.h"

#include <QFile>
#include <QTimer>
#include <gtest/gtest.h>


using Mapa = std::map<QString, QString>;

// The presentation engine's connection "MAIN", as the login opens it with the main back-end's settings
// (the collector grids of the document lists read through it).
inline void polaczenieMain()
{
    if (TvynDbConnectionManager::GetConnection(QStringLiteral("MAIN")))
        return;
    TvynParametry p;
    p.InsOvr(QStringLiteral("CONNECT_NAME"), QStringLiteral("MAIN"));
    p.InsOvr(QStringLiteral("CHARACTER_SET"), AppDM->DbT->CharacterSet);
    p.InsOvr(QStringLiteral("DB_PATH"), AppDM->DbT->Path);
    p.InsOvr(QStringLiteral("USER"), AppDM->DbT->User);
    p.InsOvr(QStringLiteral("PASSWORD"), AppDM->DbT->Password);
    p.InsOvr(QStringLiteral("REPEAT"), 1);
    IF->Exe(QStringLiteral("DB_CREATE"), &p);
}

// Every request FRAME_REGISTER hands to the controller "MAIN", as texts; no frame is made.
class Rejestrator : public TvynFrameController
{
public:
    bool NewFrame(TvynParametry *p) override
    {
        Mapa m;
        for (p->Pos = p->begin(); p->Pos != p->end(); ++p->Pos)
            m[p->Key()] = vyn::rtl::VarToStr(p->Val());
        zadania.push_back(m);
        return false;
    }
    std::vector<Mapa> zadania;
};

// A logic object whose slots count their calls.
class Licznik : public TLog
{
public:
    Licznik() : TLog(-1)
    {
        for (int k = 0; k < 3; ++k)
            UstawOperacje(k, [this, k](TAppMapa *, QWidget *, int, TAppMapa *) { return ++wywolania[k]; });
    }
    int wywolania[3] = {};
};

inline void exec(const QString &sql)
{
    vyn::fb::FbAttachment db = TestDatabase::instance().attachment();
    vyn::fb::FbTransaction tr(db);
    ASSERT_TRUE(db.execute(tr, sql, {})) << db.lastError().toString().toStdString();
    ASSERT_TRUE(tr.commit());
}

inline QVariant wartosc(const QString &sql)
{
    vyn::fb::FbAttachment db = TestDatabase::instance().openAttachment();
    vyn::fb::FbTransaction tr(db);
    const QVariant v = db.selectValue(tr, sql, {});
    tr.commit();
    return v;
}

inline int idx(const char *nazwa)
{
    return AppIF->IConst(QString::fromLatin1(nazwa));
}

inline Rejestrator *rejestrator = nullptr;

// The program's registry over the test database, its plug-ins registered, as the start leaves it.
inline void programZarejestrowany()
{
    appConst();
    AppData = new TAppData();
    appDM();
    IF->DelKnf(QStringLiteral("PROGRAM_NAME"));
    IF->SetKnf(QStringLiteral("PROGRAM_NAME"), QStringLiteral("TARVO"));
    AppSql = new TAppSql();
    RegisterActionsAndModules();
}

class Okno : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        if (AppSql)
            return;
        programZarejestrowany();
        exec(QStringLiteral("INSERT INTO UZYTKOWNICY (ID, KOD) VALUES (901, 'JAN')"));
        exec(QStringLiteral("INSERT INTO UZYTKOWNICY (ID, KOD) VALUES (902, 'EWA')"));
        exec(QStringLiteral("INSERT INTO KOMPUTERY (ID, KOD) VALUES (901, 'K1')"));
        exec(QStringLiteral("INSERT INTO KOMPUTERY (ID, KOD) VALUES (902, 'K2')"));
        rejestrator = new Rejestrator();
        IF->FrameControllers.InsOvr(QStringLiteral("MAIN"), rejestrator);
    }

    void SetUp() override
    {
        // A closed window disconnects the database, as the program does at its end.
        AppDM->DbT->Connect();
        exec(QStringLiteral("DELETE FROM LOGOWANIA"));
        for (int i = 0; i < TAppData::iLICZBA_MAP; ++i)
            AppData->Mapa(i)->clear();
        AppData->Uzytkownik() = {{"ID", "901"}, {"KOD", "JAN"}};
        AppData->Sesja() = {{"UZT_ID", "901"}, {"KMP_ID", "901"}};
        AppData->Stanowisko() = {{"ID", "901"}, {"KOD", "K1"}, {"TYP_STANOWISKA", "0"}};
        rejestrator->zadania.clear();
    }

    TLog *lgw() const { return AppIF->Logs.Val(idx("MI_LGW")); }
    int operacja(int slot)
    {
        TAppMapa p, w;
        return lgw()->Operacja(slot, &p, nullptr, 0, &w);
    }

    // A window after its first show, the chain taken as done.
    std::unique_ptr<TfrMain> pokazane()
    {
        auto okno = std::make_unique<TfrMain>();
        okno->Zainicjowany = true;
        okno->show();
        return okno;
    }

    MessageRecorder komunikaty{MessageRecorder::Expecting};
};

// A window not shown, and the one opening request the controller received.
class Otwieranie : public Okno
{
protected:
    void SetUp() override
    {
        Okno::SetUp();
        okno = std::make_unique<TfrMain>();
    }
    Mapa jedyne()
    {
        EXPECT_EQ(rejestrator->zadania.size(), 1u);
        Mapa m = rejestrator->zadania.empty() ? Mapa() : rejestrator->zadania.back();
        rejestrator->zadania.clear();
        return m;
    }
    std::unique_ptr<TfrMain> okno;
};
