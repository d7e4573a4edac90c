// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The technology plug-in on the test program's database: the application as the login leaves it
// and the plug-in loaded by the host's loader, as at start. What other plug-ins give it stands in as
// recorders until they land: the list windows of operations (MI_OTC), product groups (MI_GPR) and
// machines (MI_MSZ), the technology form (MI_TPR) and the recipe logic (MI_RCP). Rows are written and
// read back through the test's own connection, a second one beside the program's.

#include "AppDmTestSupport.h"
#include "AppIFZastepca.h"
#include "Identifiers.h"
#include "MessageRecorder.h"
#include "FormaDoOdczytu.h"
#include "ModalDriver.h"
#include "ModulTestSupport.h"
#include "OknaZastepczeTestSupport.h"
#include "ZatwierdzonySql.h"
#include "uAppData.h"
#include "uAppInterface.h"
#include "uLog.h"
#include "uvynTable.h"

#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <stdexcept>

namespace rte_test {

// The plug-in loaded once per program, as the host loads it at start, with the system constants
// its logic reads as the login leaves them.
inline bool aplikacja()
{
    static const bool zaladowany = [] {
        if (!vyn::test::ZaladujModul(QStringLiteral("pkgRte.so")))
            return false;
        for (const char *stala : {"MGZ_PRODUKCYJNY", "PRC_NIEOKRESLONY", "GPC_NIEOKRESLONA", "TGN_SYSTEMOWY"})
            AppData->Systemowe()[QLatin1String(stala)] = vyn::test::tekst(
                QStringLiteral("SELECT %1 FROM STALE_SYSTEMOWE WHERE ID = 1").arg(QLatin1String(stala)));
        return true;
    }();
    return zaladowany;
}

using vyn::test::liczba;
using vyn::test::tekst;
using vyn::test::wiersz;
using vyn::test::wykonaj;

inline QString nastepny(const char *generator)
{
    return nastepnyZGeneratora(generator);
}

inline void prawa(const QString &kody)
{
    AppData->Uzytkownik()[QStringLiteral("UPRAWNIENIA")] = kody;
}

// A committed product group; its key.
inline QString grupa(const QString &kod)
{
    const QString id = nastepny("G_GPR_ID");
    wykonajWBazie(QStringLiteral("INSERT INTO GRUPA_PRODUKTOWA (ID, KOD) VALUES (%1, '%2')").arg(id, kod));
    return id;
}

// A committed work-centre type, with a work centre unless told; its key.
inline QString typGniazda(const QString &kod, bool zGniazdem = true)
{
    const QString id = nastepny("G_TGN_ID");
    wykonajWBazie(QStringLiteral("INSERT INTO TYPY_GNIAZD (ID, FK_GPC, KOD) VALUES (%1, 1, '%2')").arg(id, kod));
    if (zGniazdem)
        wykonajWBazie(QStringLiteral("INSERT INTO GNIAZDA_PRODUKCYJNE (ID, KOD, FK_TGN) VALUES (%1, '%2', %3)")
                          .arg(nastepny("G_GPRD_ID"), kod, id));
    return id;
}

// A committed operation of the work-centre type (the built-in type unless given); its key.
inline QString operacja(const QString &kod, const QString &tgn = QStringLiteral("1"))
{
    const QString id = nastepny("G_OTC_ID");
    wykonajWBazie(QStringLiteral("INSERT INTO OPERACJA_TECHNOLOGICZNA (ID, KOD, FK_TGN) VALUES (%1, '%2', %3)")
                      .arg(id, kod, tgn));
    return id;
}

// A committed technology of the group (the built-in one unless given); its key.
inline QString technologia(const QString &kod, int kompletacja = 0, const QString &gpr = QStringLiteral("1"))
{
    const QString id = nastepny("G_TPR_ID");
    wykonajWBazie(QStringLiteral("INSERT INTO TECHNOLOGIA_PRODUKCJI (ID, FK_GPR, KOD, KOMPLETACJA) VALUES (%1, %2, "
                                 "'%3', %4)")
                      .arg(id, gpr, kod)
                      .arg(kompletacja));
    return id;
}

// A committed stage of the technology for the operation (the built-in one unless given); its key.
inline QString etap(const QString &tpr, const QString &kod, const QString &otc = QStringLiteral("1"))
{
    const QString id = nastepny("G_TOP_ID");
    wykonajWBazie(QStringLiteral("INSERT INTO TECHNOLOGIE_OPERACJE (ID, FK_TPR, FK_OTC, KOD) VALUES (%1, %2, %3, '%4')")
                      .arg(id, tpr, otc, kod));
    return id;
}

inline void powiazanie(const QString &nastepnik, const QString &poprzednik)
{
    wykonajWBazie(QStringLiteral("INSERT INTO OPERACJE_POWIAZANIA (FK_OPW_TOP, FK_OPW_TOP_POPRZEDNIK) VALUES (%1, %2)")
                      .arg(nastepnik, poprzednik));
}

// A committed production order with one item and a stage of the operation at the work centre (the
// built-in one unless given); the stage's key, the item's in *pozycja when asked.
inline QString etapProdukcji(const QString &kod, const QString &otc, const QString &gpd = QStringLiteral("1"),
                             QString *pozycja = nullptr)
{
    const QString zpr =
        wiersz("G_ZPR_ID", QStringLiteral("ZLECENIE_PRODUKCYJNE"), QStringLiteral("FK_MGZ, FK_DKM, FK_GPR, KOD"),
               QStringLiteral("1, (SELECT ID FROM DOKUMENTY WHERE KOD = 'ZPR'), 1, '%1'").arg(kod));
    const QString zprpz =
        wiersz("G_ZPRPZ_ID", QStringLiteral("ZLECENIE_PRODUKCYJNE_POZYCJE"),
               QStringLiteral("FK_ZPR, NUMER_PARTII, ZPRPZ_ILOSC"), zpr + QStringLiteral(", 'P/1', 1"));
    if (pozycja)
        *pozycja = zprpz;
    return wiersz("G_EPR_ID", QStringLiteral("ETAPY_PRODUKCJI"), QStringLiteral("FK_ZPRPZ, FK_OTC, FK_GPD, KOD"),
                  QStringLiteral("%1, %2, %3, 'E-%4'").arg(zprpz, otc, gpd, kod));
}

template <class T>
T &logika(const char *identyfikator)
{
    auto *log = dynamic_cast<T *>(AppIF->Logs.Val(AppIF->IConst(QLatin1String(identyfikator))));
    if (!log)
        throw std::runtime_error(identyfikator);
    return *log;
}

using vyn::test::FormularzZastepczy;
using vyn::test::ListaZastepcza;

// The recipe logic of MI_RCP as its plug-in gives it, recorded: slot 3 (the recipe picker) answers
// `wybrana`; Klonuj records its key and values and answers `kopia`.
class LogRcpZastepcza : public TLog
{
public:
    LogRcpZastepcza() : TLog(IDX("MI_RCP"))
    {
        UstawPrawa(TLog::BezPrawa);
        UstawOperacje(3, [this](TAppMapa *params, QWidget *, int, TAppMapa *) {
            wybory.push_back(params ? *params : TAppMapa());
            return wybrana;
        });
    }
    int Klonuj(int id, TAppMapa *, TAppMapa *wartosci, QWidget *) override
    {
        kopie.push_back({id, wartosci ? *wartosci : TAppMapa()});
        return kopia;
    }
    int wybrana = 0;
    int kopia = 0;
    std::vector<TAppMapa> wybory;
    std::vector<std::pair<int, TAppMapa>> kopie;
};

// The stand-in recipe logic stored at MI_RCP for the test's span.
struct Receptury
{
    Receptury() : n(IDX("MI_RCP"))
    {
        stary = AppIF->Logs.Val(n);
        AppIF->Logs.InsOvr(n, &log);
    }
    ~Receptury() { AppIF->Logs.InsOvr(n, stary); }
    Receptury(const Receptury &) = delete;
    Receptury &operator=(const Receptury &) = delete;
    int n;
    TLog *stary = nullptr;
    LogRcpZastepcza log;
};

// A list window opened by `otworz` as a user holding `uprawnienia` (none unless given) works it: its
// own "Dodaj", "Edytuj" and "Usuń" pressed, then the window closed. With `odczyt` the user may read the
// current row: "Edytuj" opens its form, whose faults as a read-only form go to *odczyt, and "Zamknij"
// closes it. The classes of the windows shown (the list window's alone when nothing opened); every
// step done.
inline QStringList OknaSpaceruBezPrawa(const std::function<void()> &otworz, const QString &uprawnienia = QString(),
                                       QStringList *odczyt = nullptr)
{
    prawa(uprawnienia);
    return vyn::test::spacerBezZapisu(otworz, {}, odczyt);
}

class Rte : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(aplikacja()); }
    void SetUp() override { prawa(vyn::test::PrawaLogiki()); }
    MessageRecorder komunikaty{MessageRecorder::Expecting};
};

// The plug-in's list frames offscreen on a host widget, made by their registered creators: the
// frame of identifier `ramka` over the logic and SQL of `logika` (its own unless given), shown and
// read.
class OknaRte : public Rte
{
protected:
    void SetUp() override
    {
        Rte::SetUp();
        host = std::make_unique<QWidget>();
        host->resize(1000, 600);
    }
    template <class T>
    T *ramka(const char *identyfikator, TAppMapa parametry, const char *logika = nullptr)
    {
        m_parametry = std::move(parametry);
        const int n = AppIF->IConst(QLatin1String(identyfikator));
        const int log = logika ? AppIF->IConst(QLatin1String(logika)) : n;
        auto *lista = qobject_cast<T *>(AppIF->ListFrames.Val(n)(log, log, &m_parametry, host.get()));
        EXPECT_NE(lista, nullptr);
        if (lista) {
            lista->BeforeShow();
            lista->Refresh(0);
        }
        return lista;
    }
    std::unique_ptr<QWidget> host;
    TAppMapa m_parametry;
};

}   // namespace rte_test
