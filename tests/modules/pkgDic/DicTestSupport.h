// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The dictionaries plug-in on the test program's database: the application as the login leaves it
// (data module, dictionary records, the logged-in user holding the logic's rights and the plug-in's
// own) and the plug-in's registration table applied; fixtures written and values read through a
// connection of the test's own.

#include "AppDmTestSupport.h"
#include "Identifiers.h"
#include "PrawaGrupy.h"
#include "uAppData.h"
#include "uAppInterface.h"
#include "uAppSql.h"
#include "uDicPrawa.h"
#include "uDicRejestracja.h"
#include "uLog.h"
#include "uTarvoIF.h"
#include "uvynInterface.h"

#include "GridTableView.h"
#include "MessageRecorder.h"
#include "uxfmListaBazowa.h"

#include <QCoreApplication>
#include <QLabel>
#include <QStringList>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

namespace dic_test {

inline constexpr int kKwl = IDX("MI_KWL");
inline constexpr int kTkr = IDX("MI_TKR");
inline constexpr int kWlt = IDX("MI_WLT");
// The built-in rows: PLN the base currency, EUR, and the system rate type.
inline constexpr int kPln = 1;
inline constexpr int kEur = 2;
inline constexpr int kNbp = 1;

inline QString wszystkiePrawa()
{
    return vyn::test::PrawaLogiki() + u',' + dic::kPrawoSlownikow + u',' + dic::kPrawoJednostek + u','
        + dic::kPrawoMiejscowosci;
}

// Once per test program, before any plug-in is loaded.
inline void aplikacja()
{
    if (AppSql)
        return;
    aplikacjaPoZalogowaniu();
    AppData->Uzytkownik()[QStringLiteral("UPRAWNIENIA")] = wszystkiePrawa();
    // The system constants the forms read, as the login reads them.
    for (const char *stala : {"WLT_PODSTAWOWA", "WLT_EURO", "TKR_SYSTEMOWY", "KNT_FIRMA", "WJW_NIEOKRESLONE"})
        AppData->Systemowe()[QLatin1String(stala)] =
            wartoscZBazy(QStringLiteral("SELECT %1 FROM STALE_SYSTEMOWE WHERE ID = 1").arg(QLatin1String(stala)))
                .toString();
    // The program's texts of the procedures' refusals, as the program registers them at start.
    IF->Funkcje.Ins(QStringLiteral("Komunikaty_Bledow_Procedur_Skladowanych"),
                    &TvynTarvoIF::Komunikaty_Bledow_Procedur_Skladowanych);
    RejestrujModul(IF, AppIF, DicTabelaRejestracji());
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

inline int klucz(const char *generator)
{
    return nastepnyZGeneratora(generator).toInt();
}

// A user currency; its key.
inline int waluta(const QString &kod)
{
    const int id = klucz("G_WLT_ID");
    wykonaj(QStringLiteral("INSERT INTO WALUTY (ID, KOD, PODSTAWOWA) VALUES (%1, '%2', 0)").arg(id).arg(kod));
    return id;
}

// A rate type; its key.
inline int typKursu(const QString &kod)
{
    const int id = klucz("G_TKR_ID");
    wykonaj(QStringLiteral("INSERT INTO TYPY_KURSU (ID, KOD) VALUES (%1, '%2')").arg(id).arg(kod));
    return id;
}

// A rate of the currency and type on the day (ISO text); its key.
inline int kurs(int wlt, int tkr, const char *dzien, const char *wartosc, const char *tabela = "", int automat = 0)
{
    const int id = klucz("G_KWL_ID");
    wykonaj(QStringLiteral("INSERT INTO KURSY_WALUT (ID, FK_WLT, FK_TKR, DATA, KURS, NUMER_TABELI, AUTOMAT) "
                           "VALUES (%1, %2, %3, '%4', %5, '%6', %7)")
                .arg(id)
                .arg(wlt)
                .arg(tkr)
                .arg(QLatin1String(dzien), QLatin1String(wartosc), QLatin1String(tabela))
                .arg(automat));
    return id;
}

// The message texts of the recorder from the n-th on.
inline QStringList tekstyOd(const MessageRecorder &komunikaty, int n)
{
    return komunikaty.texts().mid(n);
}

// A test of the plug-in's windows: the user holding the rights, no rates left by another test, a
// host window for the lists, the messages recorded.
class OknaDic : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { aplikacja(); }
    void SetUp() override
    {
        wykonaj(QStringLiteral("DELETE FROM KURSY_WALUT"));
        AppData->Uzytkownik()[QStringLiteral("UPRAWNIENIA")] = wszystkiePrawa();
        host = std::make_unique<QWidget>();
        host->resize(900, 600);
    }
    void TearDown() override { host.reset(); }
    std::unique_ptr<QWidget> host;
    MessageRecorder komunikaty{MessageRecorder::Expecting};
};

// The values of the column in the list's rows, in the order shown.
inline QStringList kolumna(const TxfmListaBazowa &lista, const char *pole)
{
    QStringList w;
    for (int i = 0; i < lista.tvMain->rowCount(); ++i)
        w << lista.tvMain->value(i, QLatin1String(pole)).toString();
    return w;
}

// The list frame of the identifier made by the application in a shown host window.
template <class T>
std::unique_ptr<T> otwartaLista(int n, QWidget *host, TAppMapa parametry = {})
{
    std::unique_ptr<T> lista(qobject_cast<T *>(AppIF->fmLista(n, n, n, &parametry, host)));
    host->show();
    QCoreApplication::processEvents();
    return lista;
}

}   // namespace dic_test
