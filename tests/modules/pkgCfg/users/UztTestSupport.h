// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The users' fixture: the configuration plug-in's application, a user holding the rights of the
// logic and UPR_ADM_UZT, the users and rights a test adds removed after it. The user editor the
// logic opens is the real one, shown modally and answered by the test's edytor() step.

#include "CfgTestSupport.h"

#include "uAppLogLogin.h"
#include "uCfgSloty.h"
#include "uLogUzt.h"
#include "ufrUztEdc.h"
#include "uvynParametry.h"
#include "uvynTable.h"
#include "uvynView.h"
#include "vynStringList.h"
#include "FbAttachment.h"
#include "FbTransaction.h"
#include "TestDatabase.h"
#include "DialogExec.h"

#include <QDialog>
#include <functional>

#include <gtest/gtest.h>

namespace uzt_test {

using namespace cfg_test;
using vyn::rtl::MessageAnswer;

inline constexpr int kUzt = IDX("MI_UZT");

// What the test does with the user editor the logic opens on the user id; a form its step leaves
// open is cancelled.
inline std::function<int(int id, TAppMapa *params)> &edytor()
{
    static std::function<int(int, TAppMapa *)> e;
    return e;
}

// The editor being answered.
inline TfrUztEdc *&biezacy()
{
    static TfrUztEdc *f = nullptr;
    return f;
}

inline LogUzt &logika()
{
    return *dynamic_cast<LogUzt *>(AppIF->Logs.Val(kUzt));
}

// The editor confirmed with the values typed into their fields (a password typed twice when the
// form asks for one); the form's result.
inline int zapiszJakEdytor(int, TAppMapa wartosci)
{
    TfrUztEdc *f = biezacy();
    if (!f)
        return -1;
    if (f->ckHaslo->isChecked() && !wartosci.count(QStringLiteral("HASLO"))) {
        f->edHaslo->setText(QStringLiteral("tajne"));
        f->edHaslo2->setText(QStringLiteral("tajne"));
    }
    for (const auto &[kolumna, wartosc] : wartosci)
        if (!f->Kontrolki->SetValueToControl(kolumna, wartosc))
            ADD_FAILURE() << "no control of " << kolumna.toStdString();
    f->btZatwierdzClick();
    return f->JakiWynik();
}

inline int liczba(const QString &sql)
{
    return wartoscZBazy(sql).toInt();
}

// The granted rights of a user, as committed: "FK_UPR:AKTYWNE" by FK_UPR.
inline QString nadania(const QString &id)
{
    return wartosc(QStringLiteral("SELECT LIST(FK_UPR || ':' || AKTYWNE, ',') FROM (SELECT FK_UPR, AKTYWNE FROM "
                                  "UZYTKOWNICY_UPRAWNIENIA WHERE ID = %1 ORDER BY FK_UPR)")
                       .arg(id));
}

class Uzt : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { aplikacja(); }
    void SetUp() override
    {
        poprzedni = vyn::rtl::setDialogExecFunction([](QDialog &okno) {
            okno.setResult(QDialog::Rejected);
            okno.show();
            QApplication::processEvents();
            auto *f = dynamic_cast<TfrUztEdc *>(&okno);
            if (f && edytor()) {
                biezacy() = f;
                edytor()(f->PkValue.toInt(), f->Params);
                biezacy() = nullptr;
            }
            if (okno.isVisible() || !f)
                okno.reject();
            return okno.result();
        });
        mapa = AppData->Uzytkownik();
        prawa(vyn::test::PrawaLogiki() + QStringLiteral(",UPR_ADM_UZT"));
        granica = wartosc(QStringLiteral("SELECT COALESCE(MAX(ID), 0) FROM UZYTKOWNICY"));
    }
    void TearDown() override
    {
        vyn::rtl::setDialogExecFunction(std::move(poprzedni));
        edytor() = nullptr;
        wykonaj(QStringLiteral("DELETE FROM UZYTKOWNICY_UPRAWNIENIA WHERE ID > ") + granica);
        wykonaj(QStringLiteral("DELETE FROM UZYTKOWNICY WHERE ID > ") + granica);
        wykonaj(QStringLiteral("DELETE FROM OSOBY_KONTAKTOWE WHERE EMAIL_DOMYSLNY LIKE '%@uzt.test'"));
        wykonaj(QStringLiteral("DELETE FROM PRACOWNICY WHERE EMAIL LIKE '%@uzt.test'"));
        AppData->Uzytkownik() = mapa;
    }

    // A committed user; his ID.
    QString uzytkownik(const QString &kod, const QString &kolumny = QString(), const QString &wartosci = QString())
    {
        QString id = nastepnyZGeneratora("G_UZT_ID");
        // Never the logged-in user's own key: his row is his profile, which other rules guard.
        if (id == AppData->Val(1, QStringLiteral("ID")))
            id = nastepnyZGeneratora("G_UZT_ID");
        wykonaj(QStringLiteral("INSERT INTO UZYTKOWNICY (ID, KOD%1) VALUES (%2, '%3'%4)")
                    .arg(kolumny.isEmpty() ? QString() : u',' + kolumny, id, kod,
                         wartosci.isEmpty() ? QString() : u',' + wartosci));
        return id;
    }
    // Grants (1) or withholds (0) the right of that code.
    void nadaj(const QString &id, const char *kod, int aktywne = 1)
    {
        wykonaj(QStringLiteral("UPDATE OR INSERT INTO UZYTKOWNICY_UPRAWNIENIA (ID, FK_UPR, AKTYWNE) VALUES (%1, "
                               "(SELECT ID FROM UPRAWNIENIA WHERE KOD = '%3'), %2) MATCHING (ID, FK_UPR)")
                    .arg(id)
                    .arg(aktywne)
                    .arg(QLatin1String(kod)));
    }
    int nowych() const { return liczba(QStringLiteral("SELECT COUNT(*) FROM UZYTKOWNICY WHERE ID > ") + granica); }

    TAppMapa mapa;
    QString granica;
    MessageRecorder komunikaty{MessageRecorder::Expecting};
    vyn::rtl::DialogExecFunction poprzedni;
};

}   // namespace uzt_test
