// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The sales plug-in on the test program's database: the application as the login leaves it (data
// module, dictionary records, the logged-in user) and the plug-in's registration table applied;
// fixtures written and committed values read through a connection of the test's own.

#include "AppDmTestSupport.h"
#include "AppIFZastepca.h"
#include "MessageRecorder.h"
#include "GridTableView.h"
#include "Identifiers.h"
#include "PrawaGrupy.h"
#include "uAppData.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uAppSql.h"
#include "uLog.h"
#include "uSalRejestracja.h"
#include "uTarvoIF.h"
#include "uvynInterface.h"
#include "uvynOtwieracze.h"
#include "uxfmListaZalezna.h"

#include <QApplication>
#include <QTest>
#include <QWidget>
#include <map>
#include <memory>
#include <vector>
#include <gtest/gtest.h>
#include "Screenshots.h"

namespace sal_test {

// Once per test program, before any plug-in is loaded.
inline void aplikacja()
{
    if (AppSql)
        return;
    aplikacjaPoZalogowaniu();
    // What the program loads and registers at start: the digest library (the former MD5 form of
    // passwords) and the messages of procedure results, which the procedures' refusals show.
    IF->MdlReg(QStringLiteral("vyncipher2.so"), QStringLiteral("SZYFROWANIE_LOCKBOX"));
    IF->Funkcje.Ins(QStringLiteral("Komunikaty_Bledow_Procedur_Skladowanych"),
                    &TvynTarvoIF::Komunikaty_Bledow_Procedur_Skladowanych);
    RejestrujModul(IF, AppIF, SalTabelaRejestracji());
}

inline void prawa(const QString &kody)
{
    AppData->Uzytkownik()[QStringLiteral("UPRAWNIENIA")] = kody;
}

inline void wykonaj(const QString &sql)
{
    QString blad;
    ASSERT_TRUE(wykonajWBazie(sql, &blad)) << blad.toStdString() << "\n" << sql.toStdString();
}

inline int liczba(const QString &sql)
{
    return wartoscZBazy(sql).toInt();
}

// The key pressed on the widget with the focus on it in its active window, so that the shortcuts
// of the widget's frame act as they do for the user.
inline void nacisnij(QWidget *w, Qt::Key klawisz, Qt::KeyboardModifiers mod = Qt::NoModifier)
{
    QApplication::setActiveWindow(w->window());
    w->setFocus();
    QTest::keyClick(w, klawisz, mod);
}

// Saves the window to the screenshots folder when TARVO_SCREENSHOTS names one.
inline void zrzut(QWidget *okno, const char *plik)
{
    vyn::test::saveScreenshot(okno, QLatin1String(plik));
}

inline int klucz(const char *generator)
{
    return liczba(QStringLiteral("SELECT NEXT VALUE FOR %1 FROM RDB$DATABASE").arg(QLatin1String(generator)));
}

// A cashier with the code, of a user of its own; its key.
inline int kasjerZUzytkownikiem(const char *kod)
{
    const int uzytkownik = klucz("G_UZT_ID");
    wykonaj(QStringLiteral("INSERT INTO UZYTKOWNICY (ID, KOD) VALUES (%1, 'UK%1')").arg(uzytkownik));
    const int id = klucz("G_KSJ_ID");
    wykonaj(QStringLiteral("INSERT INTO KASJERZY (ID, FK_UZT, KOD, NAZWA, HASLO) VALUES (%1, %2, '%3', '%3', '-')")
                .arg(id)
                .arg(uzytkownik)
                .arg(QLatin1String(kod)));
    return id;
}

// A document of the kind (its KOD) with the status, issued today; its key.
inline int dokument(const char *rodzaj, int status)
{
    const int id = klucz("G_DEW_ID");
    wykonaj(
        QStringLiteral("INSERT INTO DOKUMENTY_EWIDENCJA (ID, KOD, FK_DKM, FK_MGZ, FK_KNT, FK_WLT, DATA_WYSTAWIENIA, "
                       "DATA_EWIDENCJI, STATUS) SELECT %1, 'S/%1', ID, 1, 1, 1, CURRENT_DATE, CURRENT_DATE, %2 "
                       "FROM DOKUMENTY WHERE KOD = '%3'")
            .arg(id)
            .arg(status)
            .arg(QLatin1String(rodzaj)));
    return id;
}

// A frame parameter of the list, "" when absent.
inline QString parametr(const TxfmListaBazowa &lista, const QString &klucz)
{
    return AppLog::vynValue(lista.Params, klucz);
}

// The keys of the grid's data rows in their order.
inline QStringList klucze(const TxfmListaBazowa &lista)
{
    QStringList w;
    for (int r = 0; r < lista.tvMain->rowCount(); ++r)
        if (lista.tvMain->isDataRow(r))
            w << lista.tvMain->value(r, QStringLiteral("tvMainID")).toString();
    return w;
}

// A logic object of another plug-in at the identifier for the test's life: each slot given records
// its calls and answers through `odpowiedz` (0 when not set).
struct LogikaNagrywajaca : TLog
{
    struct Wywolanie
    {
        int slot;
        int id;
        TAppMapa parametry;
        bool zWynikiem;
    };
    LogikaNagrywajaca(const char *identyfikator, std::initializer_list<int> sloty)
        : TLog(-1),
          zastepca(AppIF->Logs, AppIF->IConst(QLatin1String(identyfikator)), this)
    {
        for (const int slot : sloty)
            UstawOperacje(slot, [this, slot](TAppMapa *p, QWidget *, int id, TAppMapa *w) {
                wywolania.push_back({slot, id, p ? *p : TAppMapa(), w != nullptr});
                return odpowiedz ? odpowiedz(slot, id, w) : 0;
            });
    }
    // Dodaj records its two maps and owner; its answer is odpowiedzDodaj's (0 when not set).
    struct Dodanie
    {
        TAppMapa parametry;
        TAppMapa wartosci;
        QWidget *owner;
    };
    int Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *owner) override
    {
        dodania.push_back({params ? *params : TAppMapa(), wartosci ? *wartosci : TAppMapa(), owner});
        return odpowiedzDodaj ? odpowiedzDodaj() : 0;
    }
    std::function<int(int slot, int id, TAppMapa *wynik)> odpowiedz;
    std::function<int()> odpowiedzDodaj;
    std::vector<Wywolanie> wywolania;
    std::vector<Dodanie> dodania;
    Zastepca<decltype(AppIF->Logs), TLog *> zastepca;
};

// A list window of another plug-in at the identifier for the test's life: each opening's flag,
// numbers, parameters and owner noted; it answers `odpowiedz` (0 when not set).
struct OknoListyNagrywajace
{
    struct Otwarcie
    {
        bool wybierz;
        int logika;
        int dane;
        TAppMapa parametry;
        QWidget *owner;
    };
    explicit OknoListyNagrywajace(const char *identyfikator)
        : zastepca(AppIF->ListWindows, AppIF->IConst(QLatin1String(identyfikator)),
                   [this](bool wybierz, int logika, int dane, TAppMapa *p, QWidget *owner) {
                       otwarcia.push_back({wybierz, logika, dane, p ? *p : TAppMapa(), owner});
                       return odpowiedz;
                   })
    {}
    int odpowiedz = 0;
    std::vector<Otwarcie> otwarcia;
    Zastepca<decltype(AppIF->ListWindows), TListWindowOpener> zastepca;
};

// A dependent list frame of another plug-in at the identifier for the test's life: what each
// creation was given is noted.
struct RamkaNagrywajaca
{
    struct Utworzenie
    {
        int logika;
        int widok;
        QString pole;
        QWidget *rodzic;
    };
    explicit RamkaNagrywajaca(const char *identyfikator)
        : zastepca(AppIF->ListFrames, AppIF->IConst(QLatin1String(identyfikator)),
                   [this](int logika, int widok, TAppMapa *p, QWidget *rodzic) {
                       const auto it = p ? p->find(QStringLiteral("_@FK_FIELD")) : TAppMapa::iterator();
                       utworzenia.push_back({logika, widok, p && it != p->end() ? it->second : QString(), rodzic});
                       return UtworzRamke<TxfmListaZalezna>(logika, widok, p, rodzic);
                   })
    {}
    std::vector<Utworzenie> utworzenia;
    Zastepca<decltype(AppIF->ListFrames), TListFrameCreator> zastepca;
};

// A list test: a host window, a user without rights, the messages noted (never modal); lists
// created through their identifiers' registered creators, owned by the test.
class ListaTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { aplikacja(); }
    void SetUp() override
    {
        host = std::make_unique<QWidget>();
        host->resize(1000, 500);
        prawa(QString());
    }
    template <class T>
    std::unique_ptr<T> otworz(const char *identyfikator, TAppMapa parametry, int logika = -1)
    {
        const int n = AppIF->IConst(QLatin1String(identyfikator));
        auto *lista = dynamic_cast<T *>(AppIF->fmLista(n, logika, n, &parametry, host.get()));
        EXPECT_NE(lista, nullptr) << identyfikator;
        return std::unique_ptr<T>(lista);
    }
    std::unique_ptr<QWidget> host;
    MessageRecorder komunikaty{MessageRecorder::Expecting};
};

}   // namespace sal_test
