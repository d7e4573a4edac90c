// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The recipes plug-in on the test program's database: the application as the login leaves it and
// the plug-in loaded by the host's loader, as at start; the technology list window (another
// plug-in's) and, until the recipe form is built, the recipe's edit form stand in as recorders;
// rows written and read back through the test's own connection, a second one beside the program's.

#include "AppBaseTestSupport.h"
#include "AppDmTestSupport.h"
#include "Identifiers.h"
#include "MessageRecorder.h"
#include "OknaZastepczeTestSupport.h"
#include "ZatwierdzonySql.h"
#include "uAppData.h"
#include "uAppDM.h"
#include "uAppInterface.h"
#include "uLog.h"
#include "uModuly.h"
#include "uxfrOknoBazowe.h"
#include "uvynInterface.h"

#include <QCoreApplication>
#include <QPushButton>
#include <QWidget>
#include <functional>
#include <memory>
#include <gtest/gtest.h>
#include <stdexcept>

namespace bom_test {

// The plug-in loaded once per program, as the host loads it at start.
inline bool aplikacja()
{
    static const bool zaladowany = [] {
        aplikacjaPoZalogowaniu();
        return tarvo::LoadModule(QCoreApplication::applicationDirPath(), QStringLiteral("pkgBom.so"));
    }();
    return zaladowany;
}

inline QString tekst(const QString &sql)
{
    return tekstZBazy(sql);
}

inline int liczba(const QString &sql)
{
    return wartoscZBazy(sql).toInt();
}

inline void wykonaj(const QString &sql)
{
    QString blad;
    ASSERT_TRUE(wykonajWBazie(sql, &blad)) << blad.toStdString() << " " << sql.toStdString();
}

inline QString nastepny(const char *generator)
{
    return nastepnyZGeneratora(generator);
}

inline void prawa(const QString &kody)
{
    AppData->Uzytkownik()[QStringLiteral("UPRAWNIENIA")] = kody;
}

// The fixtures' rights with the recipes' own.
inline QString prawaReceptur()
{
    return vyn::test::PrawaLogiki() + QStringLiteral(",UPR_PRD_RCP");
}

// The fixtures' rights without the recipes' own.
inline QString prawaBezReceptur()
{
    return vyn::test::PrawaLogikiBez({QStringLiteral("UPR_PRD_RCP")});
}

// A committed product group; its key.
inline QString grupa(const QString &kod)
{
    const QString id = nastepny("G_GPR_ID");
    wykonajWBazie(QStringLiteral("INSERT INTO GRUPA_PRODUKTOWA (ID, KOD) VALUES (%1, '%2')").arg(id, kod));
    return id;
}

// A committed product of the group; an end product unless told, a variant of `bazowy` when given.
inline QString produkt(const QString &kod, const QString &gpr, int koncowy = 1, const QString &bazowy = QString())
{
    const QString id = nastepny("G_PRD_ID");
    wykonajWBazie(QStringLiteral("INSERT INTO PRODUKTY (ID, KOD, NAZWA, FK_GPR, PRODUKT_KONCOWY, FK_PRD_BAZOWY) "
                                 "VALUES (%1, '%2', 'Produkt %2', %3, %4, %5)")
                      .arg(id, kod, gpr)
                      .arg(koncowy)
                      .arg(bazowy.isEmpty() ? id : bazowy));
    return id;
}

// A committed technology of the group with the number of stages (the built-in operation); its key.
inline QString technologia(const QString &kod, const QString &gpr, int etapy, int kompletacja = 0)
{
    const QString id = nastepny("G_TPR_ID");
    wykonajWBazie(QStringLiteral("INSERT INTO TECHNOLOGIA_PRODUKCJI (ID, FK_GPR, KOD, KOMPLETACJA) "
                                 "VALUES (%1, %2, '%3', %4)")
                      .arg(id, gpr, kod)
                      .arg(kompletacja));
    for (int i = 1; i <= etapy; ++i)
        wykonajWBazie(QStringLiteral("INSERT INTO TECHNOLOGIE_OPERACJE (ID, FK_TPR, FK_OTC, KOD, KOLEJNOSC) "
                                     "VALUES (%1, %2, 1, '%3-%4', %4)")
                          .arg(nastepny("G_TOP_ID"), id, kod)
                          .arg(i));
    return id;
}

// A committed recipe of the technology (and the product when given) with a component; its key.
inline QString receptura(const QString &kod, const QString &tpr, const QString &prd = QString(), int skladniki = 1)
{
    const QString id = nastepny("G_RCP_ID");
    wykonajWBazie(QStringLiteral("INSERT INTO RECEPTURY (ID, FK_PRD, KOD, FK_TPR, NOWY) VALUES (%1, %2, '%3', %4, 0)")
                      .arg(id, prd.isEmpty() ? QStringLiteral("NULL") : prd, kod, tpr));
    for (int i = 0; i < skladniki; ++i)
        wykonajWBazie(QStringLiteral("INSERT INTO SKLADNIKI_RECEPTURY (ID, FK_RCP, ILOSC) VALUES (%1, %2, 1)")
                          .arg(nastepny("G_SRC_ID"), id));
    return id;
}

template <class T>
T &logika(const char *identyfikator)
{
    auto *log = dynamic_cast<T *>(AppIF->Logs.Val(AppIF->IConst(QLatin1String(identyfikator))));
    if (!log)
        throw std::runtime_error(identyfikator);
    return *log;
}

using vyn::test::ListaZastepcza;

// The stand-in edit form of MI_RCP.
struct FormularzZastepczy : vyn::test::FormularzZastepczy
{
    FormularzZastepczy() : vyn::test::FormularzZastepczy("MI_RCP") {}
};

// Cancels the form as the user does: "Anuluj" with the focus on it (a first cancel only moves the
// focus there).
inline void anuluj(TxfrOknoBazowe &okno)
{
    okno.btAnuluj->setFocus();
    okno.btAnuluj->click();
}

class Bom : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(aplikacja()); }
    void SetUp() override { prawa(prawaReceptur()); }
    void TearDown() override { prawa(vyn::test::PrawaLogiki()); }
    MessageRecorder komunikaty{MessageRecorder::Expecting};
};

// A list frame made by the registered opener in a host window, read once; the list's parameters
// stay with the fixture, as the frame keeps a pointer to them.
class ListaWOknie : public Bom
{
protected:
    void SetUp() override
    {
        Bom::SetUp();
        host = std::make_unique<QWidget>();
        host->resize(1100, 600);
    }
    void TearDown() override
    {
        lista.reset();
        host.reset();
        Bom::TearDown();
    }
    // The frame of `identyfikator` with the logic and SQL numbers of `logika`.
    template <class T>
    T &otworzListe(const char *identyfikator, TAppMapa parametry, const char *logika = nullptr)
    {
        lista.reset();
        params = std::move(parametry);
        const int n = AppIF->IConst(QLatin1String(identyfikator));
        const int log = logika ? AppIF->IConst(QLatin1String(logika)) : n;
        auto *ramka = qobject_cast<T *>(AppIF->fmLista(n, log, log, &params, host.get()));
        lista.reset(ramka);
        if (!ramka)
            throw std::runtime_error(identyfikator);
        host->show();
        ramka->Refresh(0);
        QCoreApplication::processEvents();
        return *ramka;
    }
    std::unique_ptr<QWidget> host;
    std::unique_ptr<QWidget> lista;
    TAppMapa params;
};

}   // namespace bom_test
