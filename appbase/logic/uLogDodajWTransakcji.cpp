// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogDodajWTransakcji.h"

#include "uAppLog.h"

#include "FbTransaction.h"
#include "uAppBrakFunkcji.h"
#include "uAppWTle.h"
#include "uAppInterface.h"
#include "uAppLogPomoc.h"
#include "uvynDbTechIBC.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QTimer>

#include <optional>

using namespace AppLogPomoc;

int OtworzFormularzEdycji(const TLog &logika, int id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner)
{
    const int indeks = logika.Identyfikator();
    if (!AppIF || !AppIF->Edits.Exs(indeks)) {
        FunkcjaNiedostepna(QStringLiteral("[DodajWTransakcji] formularz edycji dla indeksu %1").arg(indeks));
        return -1;
    }
    try {
        return AppIF->Edits.Val(indeks)(indeks, true, QString::number(id), params, wartosci, owner);
    } catch (...) {
        BladLogu(
            QStringLiteral("[DodajWTransakcji] Wyjątek w formularzu edycji %1: %2").arg(indeks).arg(OpisWyjatku()));
        return -1;
    }
}

namespace {

constexpr int kOknoCzekaniaPo = 500;   // ms of waiting before the wait window shows
constexpr int kPrzerwaProb = 100;      // ms between attempts, the event loop running
const char *const kCzekanieNaBlokade = " · CZEKAM NA INNEGO UŻYTKOWNIKA... · ";

// WTransakcji's work; a lock wait of `czekanie` seconds when 0 or more, the default one otherwise.
int wTransakcji(TLog &logika, const std::function<int()> &praca, int czekanie)
{
    const WlasnyDbT dbt;
    if (!dbt)
        return -1;
    if (czekanie >= 0)
        dbt.get()->getTransaction().setLockTimeout(czekanie);
    int wynik = -1;
    // Bytes stored meanwhile in the binaries database go again when the transaction rolls back.
    AppLog::ZacznijNoweBinaria();
    if (logika.Transakcja(true, false, dbt.get()) > 0) {
        try {
            wynik = praca();
        } catch (...) {
            BladLogu(QStringLiteral("[WTransakcji] Wyjątek w transakcji obiektu logiki %1: %2")
                         .arg(logika.Identyfikator())
                         .arg(OpisWyjatku()));
            wynik = -1;
        }
    }
    // Ends the transaction and moves the object back onto the default back-end in every case.
    const int koniec = logika.Transakcja(false, wynik > 0, dbt.get());
    AppLog::ZakonczNoweBinaria(wynik > 0 && koniec > 0);
    return wynik > 0 && koniec < 1 ? -1 : wynik;
}

// The event loop runs for the time given, so that the window keeps painting; user input only while
// the modal wait window shows (its "Anuluj" alone takes it).
void przerwa(int ms, bool zOknem)
{
    QTimer budzik;
    budzik.setSingleShot(true);
    budzik.start(ms);
    const QEventLoop::ProcessEventsFlags rodzaje =
        QEventLoop::WaitForMoreEvents | (zOknem ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents);
    while (budzik.isActive())
        QCoreApplication::processEvents(rodzaje);
}

}   // namespace

int WTransakcji(TLog &logika, const std::function<int()> &praca)
{
    return wTransakcji(logika, praca, -1);
}

int WTransakcjiCzekajacNaBlokady(TLog &logika, const std::function<int()> &praca,
                                 const std::function<bool(int)> &zablokowana)
{
    // The server's own lock wait would freeze the window: each attempt waits for no lock, and a held
    // row makes it again in a new transaction (a holder that committed meanwhile lets it through).
    const QDeadlineTimer limit(std::chrono::seconds(vyn::fb::defaultLockTimeout()));
    QElapsedTimer czas;
    czas.start();
    std::optional<TAppCzekajZAnulowaniem> czekaj;
    for (;;) {
        const int wynik = wTransakcji(logika, praca, 0);
        if (!zablokowana(wynik) || limit.hasExpired())
            return wynik;
        if (!czekaj && czas.elapsed() >= kOknoCzekaniaPo)
            czekaj.emplace(QString::fromUtf8(kCzekanieNaBlokade));
        przerwa(kPrzerwaProb, czekaj.has_value());
        if (czekaj && czekaj->anulowano())
            return wynik;   // the person gave up: the last attempt's refusal, nothing written
    }
}

int DodajWTransakcji(TLog &logika, TAppMapa *params, TAppMapa *wartosci, QWidget *owner, const TKrokiDodawania &kroki)
{
    TAppMapa lokalne;
    TAppMapa *parametry = params ? params : &lokalne;
    return WTransakcji(logika, [&] {
        int wynik = kroki.wstaw ? kroki.wstaw() : logika.WstawPustyRekord(wartosci, parametry);
        if (wynik <= 0)
            return wynik;
        if (kroki.poWstawieniu)
            kroki.poWstawieniu(wynik);
        (*parametry)[QStringLiteral("NOWY")] = QStringLiteral("1");
        wynik = OtworzFormularzEdycji(logika, wynik, parametry, wartosci, owner);
        if (wynik > 0 && kroki.poFormularzu)
            kroki.poFormularzu(wynik);
        if (wynik > 0 && kroki.potwierdz)
            wynik = kroki.potwierdz(wynik);
        return wynik;
    });
}
