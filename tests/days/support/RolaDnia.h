// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The day's users of a role: a role is a name and the exact rights codes (UPRAWNIENIA.KOD) its
// user holds. Its user is made once by the administrator as a user makes one: Kartoteki ›
// KONFIGURACJA › Użytkownicy "Dodaj", the login, the name and the password typed in the form, each
// right ticked on its node of the form's "Uprawnienia" tree. A walk then logs in as him through the
// program's login window (the login and the password typed), and back as the administrator:
//
//     const dzien::Rola kSprzedawca{"sprzedawca", "D-SPRZEDAWCA", {"UPR_CRM_KNT_EDC", ...}};
//     dzien::Kroki kroki(jakoRole);          // a run as ADMIN or each step as its role's user
//     kroki.krok(kSprzedawca, "zamówienie"); // no rights message so far, then the salesperson
//     ...
//     EXPECT_TRUE(dzien::odmowa(komunikaty.texts()));   // the negative check of a role
//
// A login ends the previous user's login record and opens the new one's, with the main window's
// tabs closed and its menu and navigation items decided again for the new user, as a new login
// meets the window: a role's user is offered only the items his rights show.

#include "Dzien.h"

#include <QString>
#include <gtest/gtest.h>
#include <QStringList>
#include <memory>
#include <ostream>

namespace dzien {

struct Rola
{
    QString nazwa;
    QString login;
    // The leaves of the rights tree the user holds, nothing else (a deeper code holds its parents).
    QStringList prawa;
};

// The first start's administrator, as a role that holds everything.
const Rola &administrator();

// The maintenance manager: failure reports and service orders, the parts issued to them from stock,
// the maintenance analyses.
const Rola &kierownikUtrzymania();

// The password every role's user is given.
inline const QString kHasloRoli = QStringLiteral("Rola.Dnia2");

// The key of the role's user, made as the administrator makes a user when he is not in the
// database yet (the administrator logged in for it); empty, with a test failure, when not made.
QString uzytkownik(const Rola &rola);

// Logs in as the role's user (made first when needed) through the login window; true when he is
// the logged-in user afterwards. The administrator's role logs the administrator in again.
bool zaloguj(const Rola &rola);

// The logged-in user's login.
QString zalogowany();

// The rights message's texts among the messages.
QStringList odmowy(const QStringList &komunikaty);
// Whether the texts hold the rights message.
inline bool odmowa(const QStringList &komunikaty)
{
    return !odmowy(komunikaty).isEmpty();
}

// Every rights message shown while it lives, each passed on to the recorder made before it.
class Odmowy
{
public:
    Odmowy();
    ~Odmowy();
    Odmowy(const Odmowy &) = delete;
    Odmowy &operator=(const Odmowy &) = delete;
    // The rights messages since the last call.
    QStringList nowe();

private:
    struct Stan;
    std::unique_ptr<Stan> m_stan;
};

// A walk's run by its users: as the administrator throughout, or each step as the user of the
// step's role. krok() first checks that the steps before showed no rights message, then logs the
// step's user in (a run as the administrator stays his); the end checks the last step and logs the
// administrator in again.
class Kroki
{
public:
    explicit Kroki(bool role);
    ~Kroki();
    Kroki(const Kroki &) = delete;
    Kroki &operator=(const Kroki &) = delete;
    bool role() const { return m_role; }
    // False (with a test failure) when the step's user could not log in.
    bool krok(const Rola &rola, const QString &opis);
    // The rights messages of the current step so far, checked as none.
    void sprawdz();
    // Takes them instead, for a step whose subject is the refusal.
    QStringList odmowy() { return m_odmowy.nowe(); }

private:
    bool m_role;
    QString m_krok;
    Odmowy m_odmowy;
};

// How a walk is run: its test's name part and whether its steps go as their roles' users. A run
// as a role user gives its rows codes of their own, so both runs share the day's database.
struct Wykonanie
{
    const char *nazwa;
    bool role;
    // The code of the walk's row in this run.
    QString kod(const QString &kod) const { return role ? kod + QStringLiteral("-R") : kod; }
    // A tax number of the run (a contractor's NIP is unique among contractors).
    QString nip(const QString &nip) const { return role ? nip.left(nip.size() - 1) + u'9' : nip; }
};
inline void PrintTo(const Wykonanie &w, std::ostream *os)
{
    *os << w.nazwa;
}
inline const Wykonanie kJakoAdministrator{"Administrator", false};
inline const Wykonanie kJakoRole{"Role", true};

// A walk's test suite over both runs:
//     class Zakup : public dzien::Wykonania {};
//     TEST_P(Zakup, ...) { const dzien::Wykonanie &w = GetParam(); ... }
//     INSTANTIATE_TEST_SUITE_P(Jako, Zakup, dzien::wykonania(), dzien::nazwaWykonania);
class Wykonania : public ::testing::TestWithParam<Wykonanie>
{};
inline auto wykonania()
{
    return ::testing::Values(kJakoAdministrator, kJakoRole);
}
inline std::string nazwaWykonania(const ::testing::TestParamInfo<Wykonanie> &i)
{
    return i.param.nazwa;
}

}   // namespace dzien
