// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The employees plug-in on the test program's database, loaded by the host's loader as at start.
// The employee card (MI_PRC's edit form), the multi-record edit and the logic objects of work
// templates and calendar days stand in until the later work on the plug-in and the contractors'
// plug-in gives them. Rows are written and read back through the test's own connection, a second
// one beside the program's.

#include "AppDmTestSupport.h"
#include "FormaPodgladu.h"
#include "Identifiers.h"
#include "MessageRecorder.h"
#include "ModalDriver.h"
#include "ModulTestSupport.h"
#include "OknaZastepczeTestSupport.h"
#include "ZatwierdzonySql.h"
#include "uAppData.h"
#include "uAppDM.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uLog.h"
#include "uLogPrc.h"
#include "uvynInterface.h"
#include "uvynObject.h"
#include "uvynTable.h"
#include "uxfmListaBazowa.h"
#include "uxfrLista.h"

#include <gtest/gtest.h>
#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

namespace emp_test {

inline constexpr int kPrc = IDX("MI_PRC");

inline bool aplikacja()
{
    static const bool zaladowany = vyn::test::ZaladujModul(QStringLiteral("pkgEmp.so"));
    return zaladowany;
}

using vyn::test::FormularzZastepczy;
using vyn::test::liczba;
using vyn::test::ListaZastepcza;
using vyn::test::tekst;
using vyn::test::wykonaj;

inline void prawa(const QString &kody)
{
    AppData->Uzytkownik()[QStringLiteral("UPRAWNIENIA")] = kody;
}

inline LogPrc &logPrc()
{
    auto *log = dynamic_cast<LogPrc *>(AppIF->Logs.Val(kPrc));
    if (!log)
        throw std::runtime_error("logic object");
    return *log;
}

// The card saves the values it is given into the row it was opened on and answers its key.
inline int zapiszKarte(const QString &id, TAppMapa *params, TAppMapa *wartosci)
{
    TAppMapa w = wartosci ? *wartosci : TAppMapa();
    const QString cel = AppLog::vynValue(params, QStringLiteral("_@PK_VALUE"), id);
    QString pole;
    return logPrc().Zapisz(true, cel, pole, &w, true, true);
}

// A committed employee; its key.
inline QString pracownik(const QString &kod, const QString &numer = QString(), bool nieaktywny = false,
                         bool systemowy = false)
{
    const QString id = nastepnyZGeneratora("G_PRC_ID");
    wykonaj(QStringLiteral("INSERT INTO PRACOWNICY (ID, KOD, IMIE, NAZWISKO, NUMER_SERYJNY, NIEAKTYWNY, SYSTEMOWY) "
                           "VALUES (%1, '%2', 'Jan', '%2', '%3', %4, %5)")
                .arg(id, kod, numer)
                .arg(nieaktywny ? 1 : 0)
                .arg(systemowy ? 1 : 0));
    return id;
}

// A logic object of another identifier with no rules of its own, registered for the test's
// duration where a later module's object will stand; what the identifier held comes back after.
class LogikaZastepcza : public TLog
{
public:
    // Keys of new rows from the generator named ("P_KPS_ID" reads G_KPS_ID).
    LogikaZastepcza(const char *identyfikator, const char *generator)
        : TLog(AppIF->IConst(QLatin1String(identyfikator))),
          m_n(AppIF->IConst(QLatin1String(identyfikator))),
          m_generator(QLatin1String(generator))
    {
        UstawPrawa(BezPrawa);
        m_stara = AppIF->Logs.Val(m_n);
        AppIF->Logs.InsOvr(m_n, this);
    }
    ~LogikaZastepcza() override { AppIF->Logs.InsOvr(m_n, m_stara); }
    QString NewPKValue() override { return AppLog::GenId(m_generator); }
    // Slot k runs `praca`.
    void operacja(int k, TLogOperation praca) { UstawOperacje(k, std::move(praca)); }

private:
    int m_n;
    QString m_generator;
    TLog *m_stara = nullptr;
};

// The dialog of an identifier: records each opening's values and parameters; `praca` plays the
// user on the values and gives the result (cancelled by default).
struct DialogZastepczy
{
    explicit DialogZastepczy(const char *identyfikator) : n(AppIF->IConst(QLatin1String(identyfikator)))
    {
        stary = AppIF->Dialogs.Val(n);
        AppIF->Dialogs.InsOvr(n, [this](TAppMapa *w, TAppMapa *p, QWidget *) {
            wartosci.push_back(w ? *w : TAppMapa());
            params.push_back(p ? *p : TAppMapa());
            return praca && w ? praca(*w) : 0;
        });
    }
    ~DialogZastepczy() { AppIF->Dialogs.InsOvr(n, stary); }
    DialogZastepczy(const DialogZastepczy &) = delete;
    DialogZastepczy &operator=(const DialogZastepczy &) = delete;

    int n;
    std::function<int(TAppMapa &)> praca;
    std::vector<TAppMapa> wartosci, params;
    TDialogOpener stary;
};

// The print opener of an identifier: records each call and answers 1.
struct WydrukZastepczy
{
    struct Wywolanie
    {
        int id, indeks;
        QString tytul;
        QWidget *owner;
        TAppMapa params;
    };
    explicit WydrukZastepczy(const char *identyfikator) : n(AppIF->IConst(QLatin1String(identyfikator)))
    {
        stary = AppIF->Prints.Val(n);
        AppIF->Prints.InsOvr(n,
                             [this](int id, int indeks, const QString &tytul, QWidget *owner, TAppMapa *p, TAppMapa *) {
                                 wywolania.push_back({id, indeks, tytul, owner, p ? *p : TAppMapa()});
                                 return 1;
                             });
    }
    ~WydrukZastepczy() { AppIF->Prints.InsOvr(n, stary); }
    WydrukZastepczy(const WydrukZastepczy &) = delete;
    WydrukZastepczy &operator=(const WydrukZastepczy &) = delete;

    int n;
    std::vector<Wywolanie> wywolania;
    TPrintOpener stary;
};

// A list open in the main window under an identifier, counting its refreshes.
template <class Lista>
struct OtwartaLista
{
    struct Liczaca : Lista
    {
        using Lista::Lista;
        void Refresh(int) override { ++odswiezenia; }
        int odswiezenia = 0;
    };
    explicit OtwartaLista(const char *identyfikator) : n(AppIF->IConst(QLatin1String(identyfikator)))
    {
        lista = std::make_unique<Liczaca>(kPrc, kPrc, &params, nullptr);
        stara = AppIF->OpenLists.Val(n);
        AppIF->OpenLists.InsOvr(n, lista.get());
    }
    ~OtwartaLista() { AppIF->OpenLists.InsOvr(n, stara); }
    OtwartaLista(const OtwartaLista &) = delete;
    OtwartaLista &operator=(const OtwartaLista &) = delete;

    int n;
    TAppMapa params;   // the frame keeps it
    std::unique_ptr<Liczaca> lista;
    TxfmListaBazowa *stara = nullptr;
};

// An action the host registers at start, registered once for the test program.
template <class Akcja>
void akcjaHosta(const QString &nazwa)
{
    if (!IF->Kontenery.Exs(QStringLiteral("TvynAction"))
        || !IF->Kontenery.Val(QStringLiteral("TvynAction"))->Exs(nazwa))
        IF->ActReg(nazwa, vynNew<Akcja>());
}

// Adding, editing and deleting record id through the logic, by a user without its rights: each
// refused with the rights message, no form opened.
inline void BezPrawNicNieOtwiera(TLog &log, const QString &id, MessageRecorder &komunikaty)
{
    ModalDriver kierowca;   // no form may open
    TAppMapa params;
    EXPECT_LE(log.Dodaj(nullptr, nullptr, nullptr), 0);
    EXPECT_LE(log.Edytuj(id.toInt(), nullptr, nullptr, nullptr), 0);
    EXPECT_LE(log.UsunRekord(id, &params), 0);
    EXPECT_EQ(komunikaty.texts(), QStringList(3, TLog::BrakUprawnien));
    EXPECT_EQ(kierowca.pending(), 0);
}

// A walk from the list window of an identifier through its own buttons: the window shown (`lista`
// checks its frame), "Dodaj" with `nowy` filling the form, "Edytuj" of that row with `zmiana`, then
// "Usuń" (the question answered yes by the caller); `odczyt` reads the rows back after each step;
// `parametry` are the list window's.
struct Spacer
{
    QStringList okna;
    QString poDodaniu, poEdycji, poUsunieciu = QStringLiteral("?");
};
inline Spacer SpacerListy(int identyfikator, const std::function<void(QWidget *)> &lista,
                          const std::function<void(QWidget *)> &nowy, const std::function<void(QWidget *)> &zmiana,
                          const std::function<QString()> &odczyt, const char *zrzutListy, TAppMapa parametry = {})
{
    Spacer s;
    ModalDriver kierowca;
    const auto okno = [&s](QWidget *w) { s.okna << QString::fromLatin1(w->metaObject()->className()); };
    kierowca
        .then([&](QWidget *w) {
            okno(w);
            w->resize(700, 400);
            lista(w);
        })
        .press(QStringLiteral("sbDodaj"))
        .then(okno)
        .then(nowy)
        .press(QStringLiteral("btZatwierdz"))
        .then([&](QWidget *w) {
            s.poDodaniu = odczyt();
            zrzutOkna(w, zrzutListy);
        })
        .press(QStringLiteral("sbEdytuj"))
        .then(okno)
        .then(zmiana)
        .press(QStringLiteral("btZatwierdz"))
        .then([&](QWidget *) { s.poEdycji = odczyt(); })
        .press(QStringLiteral("sbUsun"))
        .then([&](QWidget *) { s.poUsunieciu = odczyt(); })
        .press(QStringLiteral("btAnuluj"));
    AppIF->fmLista(identyfikator, false, identyfikator, identyfikator, &parametry, nullptr);
    EXPECT_EQ(kierowca.pending(), 0);
    return s;
}

class Emp : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { ASSERT_TRUE(aplikacja()); }
    void SetUp() override
    {
        prawa(vyn::test::PrawaLogiki() + QStringLiteral(",UPR_PRC_EPR_DDJ,UPR_PRC_EPR_EDC,UPR_PRC_EPR_USN"));
    }
    MessageRecorder komunikaty{MessageRecorder::Expecting};
};

// What a list window showed to a user without its edit right: "Dodaj", "Edytuj" and "Usuń" pressed on
// row id of the window `otworz` opens, then the window closed. With `czytelnik` (a user holding other
// rights of the employees' records) "Edytuj" opens the row's form to be read, which is checked, its
// hidden save tried and closed by "Zamknij". The windows' classes and what the form showed wrong.
struct SpacerBezEdycji
{
    QStringList okna;
    QStringList uwagi;
};

inline SpacerBezEdycji spacerBezEdycji(int id, bool czytelnik, const std::function<void()> &otworz)
{
    SpacerBezEdycji wynik;
    ModalDriver kierowca;
    const auto okno = [&](QWidget *w) { wynik.okna << QString::fromLatin1(w->metaObject()->className()); };
    kierowca.then(okno)
        .then([id](QWidget *w) {
            auto *lista = qobject_cast<TxfmListaBazowa *>(qobject_cast<TxfrLista *>(w)->RamkaAktywna);
            ASSERT_NE(lista, nullptr);
            lista->Refresh(id);
            EXPECT_EQ(lista->BiezaceId(), id);
        })
        .press(QStringLiteral("sbDodaj"))
        .press(QStringLiteral("sbEdytuj"));
    if (czytelnik)
        kierowca.then(okno)
            .then([&](QWidget *w) {
                wynik.uwagi = vyn::test::uwagiPodgladu(w);
                if (auto *f = qobject_cast<TxfrEdycja *>(w))
                    f->btZatwierdzClick();   // Enter: the hidden save does nothing
            })
            .press(QStringLiteral("btAnuluj"));
    kierowca.press(QStringLiteral("sbUsun")).press(QStringLiteral("btAnuluj"));
    otworz();
    EXPECT_EQ(kierowca.pending(), 0);
    return wynik;
}

}   // namespace emp_test
