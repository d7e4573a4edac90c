// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The activities' tests: contact persons and activities written through the test's connection, the
// contact-person chooser and the event editor answered by recorders, and the calendar's clock set.

#include "AppIFZastepca.h"
#include "CtcTestSupport.h"
#include "TestDatabase.h"
#include "uKlnZegar.h"

#include <QDateTime>
#include <functional>
#include <optional>
#include <vector>

namespace akt_test {

using namespace ctc_test;

inline QString osoba(const QString &knt, const QString &nazwisko)
{
    const QString id = nastepny("G_OKN_ID");
    wykonaj(QStringLiteral("INSERT INTO OSOBY_KONTAKTOWE (ID, FK_KNT, NAZWISKO) VALUES (%1, %2, '%3')")
                .arg(id, knt, nazwisko));
    return id;
}

// A committed activity with the contact person and further columns; its key.
inline QString aktywnosc(const QString &okn, const QString &kolumny = QString(), const QString &wartosci = QString())
{
    const QString id = nastepny("G_AKT_ID");
    const QString dalej = kolumny.isEmpty() ? QString() : QStringLiteral(", ");
    wykonaj(QStringLiteral("INSERT INTO AKTYWNOSC (ID, FK_OKN, RODZAJ_KONTAKTU, FK_UZT%1) VALUES (%2, %3, 'list', 1%4)")
                .arg(dalej + kolumny, id, okn, dalej + wartosci));
    return id;
}

// The binaries database beside the test's own, connected once as the login connects it.
inline bool binaria()
{
    static const bool polaczona = [] {
        const vyn::fb::FbConnectParams bin = TestDatabase::instance().companion().params();
        AppDM->DbTBin->Path = bin.database;
        AppDM->DbTBin->User = bin.user;
        AppDM->DbTBin->Password = bin.password;
        return AppDM->DbTBin->Connect() == 0;
    }();
    return polaczona;
}

// The rows of the binaries database (committed) that the query counts.
inline int ileBinariow(const QString &sql)
{
    vyn::fb::FbAttachment db = TestDatabase::instance().companion();
    vyn::fb::FbTransaction tr(db);
    const int n = db.selectValue(tr, sql).toInt();
    tr.commit();
    return n;
}

// The attachments plug-in loaded as the program loads it, so that the activity editor's attachments
// tab holds the real attachments list; with the binaries database connected.
inline bool zalaczniki()
{
    static const bool zaladowane =
        tarvo::LoadModule(QCoreApplication::applicationDirPath(), QStringLiteral("pkgCat.so"));
    return zaladowane && binaria();
}

// A column of a committed activity as text (empty for NULL).
inline QString kolumna(const QString &id, const char *pole)
{
    return tekst(QStringLiteral("SELECT %1 FROM AKTYWNOSC WHERE ID = %2").arg(QLatin1String(pole), id));
}

// One call of a recorded window: its parameters and values as given.
struct TWywolanie
{
    bool edycja = false;
    QString id;
    TAppMapa params, wartosci;
};

// The list windows of an identifier answered by a recorder: each call noted, the result given.
class Wybor
{
public:
    Wybor(const char *identyfikator, int wynik)
        : m_zastepca(AppIF->ListWindows, AppIF->IConst(QLatin1String(identyfikator)),
                     [this](bool, int, int, TAppMapa *params, QWidget *) {
                         wywolania.push_back({false, {}, params ? *params : TAppMapa{}, {}});
                         if (params)
                             for (const auto &[k, v] : zwrot)
                                 (*params)[k] = v;
                         return this->wynik;
                     })
    {
        this->wynik = wynik;
    }
    int wynik = 0;
    TAppMapa zwrot;   // written into the caller's parameters, as a chooser writes _@PK_LIST
    std::vector<TWywolanie> wywolania;

private:
    Zastepca<decltype(AppIF->ListWindows), TListWindowOpener> m_zastepca;
};

// The edit forms of an identifier answered by a recorder: each call noted, then the action (the
// form's save) runs and gives the result.
class Formularz
{
public:
    using TAkcja = std::function<int(TWywolanie &)>;
    Formularz(const char *identyfikator, TAkcja akcja)
        : akcja(std::move(akcja)),
          m_zastepca(
              AppIF->Edits, AppIF->IConst(QLatin1String(identyfikator)),
              [this](int, bool edycja, const QString &id, TAppMapa *params, TAppMapa *wartosci, QWidget *) {
                  wywolania.push_back({edycja, id, params ? *params : TAppMapa{}, wartosci ? *wartosci : TAppMapa{}});
                  const int r = this->akcja(wywolania.back());
                  if (params)
                      *params = wywolania.back().params;
                  return r;
              })
    {}
    TAkcja akcja;
    std::vector<TWywolanie> wywolania;

private:
    Zastepca<decltype(AppIF->Edits), TEditFormOpener> m_zastepca;
};

// The clock of the calendar and the activities for the test's life.
class Zegar
{
public:
    explicit Zegar(const QDateTime &teraz)
    {
        kln::UstawZegar([teraz] { return teraz; });
    }
    ~Zegar() { kln::UstawZegar({}); }
    Zegar(const Zegar &) = delete;
    Zegar &operator=(const Zegar &) = delete;
};

}   // namespace akt_test
