// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The plug-in's logic classes on the test program's database: the application as the login leaves
// it (data module, dictionary records, the logged-in user), the plug-in's registration table
// applied, and scripted list windows in choose mode for the identifiers the classes choose from.
// Each scripted window answers with the next choice queued for its identifier and records the
// params it was opened with.

#include "AppDmTestSupport.h"
#include "PrawaGrupy.h"
#include "FbTransaction.h"
#include "Identifiers.h"
#include "MessageRecorder.h"
#include "ModalDriver.h"
#include "uAppData.h"
#include "uAppLog.h"
#include "uAppSql.h"
#include "uLog.h"
#include "uMchRejestracja.h"
#include "uvynInterface.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QStringList>
#include <QTextEdit>
#include <deque>
#include <functional>
#include <map>

#include <gtest/gtest.h>

namespace logika_test {

// One answer of a scripted list window: the chosen key (0: cancelled) and, for a multi-selection,
// the keys it leaves under "_@PK_LIST".
struct Wybor
{
    int klucz = 0;
    QList<int> klucze;
};

struct Okna
{
    std::map<int, std::deque<Wybor>> kolejka;
    std::map<int, std::vector<TAppMapa>> otwarte;   // params of each opening, per identifier
};

inline Okna &okna()
{
    static Okna o;
    return o;
}

inline void wybierz(int identyfikator, Wybor w)
{
    okna().kolejka[identyfikator].push_back(std::move(w));
}

inline int otwarcia(int identyfikator)
{
    return int(okna().otwarte[identyfikator].size());
}

inline TAppMapa ostatnieParametry(int identyfikator)
{
    const auto &lista = okna().otwarte[identyfikator];
    return lista.empty() ? TAppMapa() : lista.back();
}

inline int oknoListy(int identyfikator, TAppMapa *params)
{
    okna().otwarte[identyfikator].push_back(params ? *params : TAppMapa());
    auto &kolejka = okna().kolejka[identyfikator];
    if (kolejka.empty())
        return 0;
    const Wybor w = kolejka.front();
    kolejka.pop_front();
    if (params && !w.klucze.isEmpty()) {
        QStringList tekst;
        for (const int k : w.klucze)
            tekst << QString::number(k);
        (*params)[QStringLiteral("_@PK_LIST")] = tekst.join(u',');
        (*params)[QStringLiteral("_@ITEMS_COUNT")] = QString::number(w.klucze.size());
    }
    return w.klucz;
}

inline void zarejestrujOkno(int identyfikator)
{
    AppIF->ListWindows.InsOvr(identyfikator, [identyfikator](bool, int, int, TAppMapa *params, QWidget *) {
        return oknoListy(identyfikator, params);
    });
}

// A driver step that enters the text into the editor of that component name (line or memo), as a
// user who types it after selecting what was there; texts outside ASCII are inserted at once.
inline ModalDriver::Step wpisz(const QString &nazwa, const QString &tekst)
{
    return [nazwa, tekst](QWidget *okno) {
        QWidget *edytor = ModalDriver::find(okno, nazwa);
        ASSERT_NE(edytor, nullptr) << nazwa.toStdString();
        if (auto *linia = edytor->findChild<QLineEdit *>()) {
            linia->setFocus();
            linia->selectAll();
            linia->insert(tekst);
        } else if (auto *memo = edytor->findChild<QPlainTextEdit *>()) {
            memo->setFocus();
            memo->setPlainText(tekst);
        } else if (auto *rtf = edytor->findChild<QTextEdit *>()) {
            rtf->setFocus();
            rtf->setPlainText(tekst);
        } else {
            ADD_FAILURE() << "no editor in " << nazwa.toStdString();
        }
    };
}

// Reads through a connection of the test's own, in a transaction of its own: what is committed.
inline QVariant wartosc(const QString &sql)
{
    return wartoscZBazy(sql);
}
inline int ile(const QString &sql)
{
    return wartosc(sql).toInt();
}

inline void wykonaj(const QString &sql)
{
    QString blad;
    ASSERT_TRUE(wykonajWBazie(sql, &blad)) << blad.toStdString();
}

inline int nowyKlucz(const char *generator)
{
    return wartosc(QStringLiteral("SELECT NEXT VALUE FOR %1 FROM RDB$DATABASE").arg(QLatin1String(generator))).toInt();
}

// An object written directly (producer: the unspecified contractor, currencies: the base one).
inline int obiekt(const QString &kod)
{
    const int id = nowyKlucz("G_MSZ_ID");
    wykonaj(
        QStringLiteral("INSERT INTO MASZYNY (ID, KOD, FK_KNT_PRODUCENT, FK_MSZ_WLT_CENA_ZAKUPU, FK_MSZ_WLT_WARTOSC) "
                       "VALUES (%1, '%2', 1, 1, 1)")
            .arg(id)
            .arg(kod));
    return id;
}

inline int pracownik(const QString &kod, bool nieaktywny = false)
{
    const int id = nowyKlucz("G_PRC_ID");
    wykonaj(QStringLiteral("INSERT INTO PRACOWNICY (ID, KOD, NIEAKTYWNY) VALUES (%1, '%2', %3)")
                .arg(id)
                .arg(kod)
                .arg(nieaktywny ? 1 : 0));
    return id;
}

inline TLog &logika(int identyfikator)
{
    TLog *log = AppIF->Logs.Val(identyfikator);
    if (!log)
        throw std::runtime_error("no logic object");
    return *log;
}

// Once per test program.
inline void aplikacja()
{
    if (AppSql)
        return;
    aplikacjaPoZalogowaniu();
    RejestrujModul(IF, AppIF, MchTabelaRejestracji());
    for (const int n : {IDX("MI_MSZ"), IDX("MI_PRC"), IDX("MI_PRD"), IDX("MI_DKM")})
        zarejestrujOkno(n);
}

// Swaps the logic object of an identifier for the test's and back.
class PodmianaLogiki
{
public:
    PodmianaLogiki(int identyfikator, TLog *log) : m_n(identyfikator), m_stara(AppIF->Logs.Val(identyfikator))
    {
        AppIF->Logs.InsOvr(m_n, log);
    }
    ~PodmianaLogiki() { AppIF->Logs.InsOvr(m_n, m_stara); }
    PodmianaLogiki(const PodmianaLogiki &) = delete;
    PodmianaLogiki &operator=(const PodmianaLogiki &) = delete;

private:
    int m_n;
    TLog *m_stara;
};

class Logika : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { aplikacja(); }
    void SetUp() override
    {
        okna() = Okna();
        for (const int n : {IDX("MI_MSZ"), IDX("MI_PRC"), IDX("MI_PRD"), IDX("MI_DKM")})
            zarejestrujOkno(n);
    }
    void TearDown() override { EXPECT_TRUE(okna().kolejka.empty() || allUsed()) << "choices left unused"; }

    static bool allUsed()
    {
        for (const auto &[n, kolejka] : okna().kolejka)
            if (!kolejka.empty())
                return false;
        return true;
    }

    MessageRecorder komunikaty{MessageRecorder::Expecting};
    ModalDriver driver;
};

}   // namespace logika_test
