// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogKsj.h"

#include "Beep.h"
#include "Identifiers.h"
#include "uAppData.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uAppLogProcedura.h"
#include "uSalSloty.h"
#include "uvynInterface.h"
#include "uvynSystemLog.h"
#include "uvynTable.h"

namespace {

// Key of the logged-in cashier among the application values: set by a successful login, emptied by
// a successful logout.
const QString kKsjId = QStringLiteral("KSJ_ID");
constexpr int kMapaLogowania = 8;
const QString kBrakKasjerow =
    QStringLiteral("Nie ma żadnego aktywnego kasjera. Kasjera dodaje się na zakładce „Kasjerzy” karty użytkownika "
                   "w Kartoteki › KONFIGURACJA › Użytkownicy.");

// Tells whether the current user is marked as a cashier. Missing application data counts as no, so
// code that has passed this check may use AppData without testing it again.
bool uzytkownikKasjer()
{
    return AppData && AppData->Val(mapy::kUzytkownik, QStringLiteral("KASJER")).trimmed() == u"1";
}

// Uses AppData unchecked, so callers must have passed uzytkownikKasjer first.
QString logowanie()
{
    return AppData->Val(kMapaLogowania, QStringLiteral("ID"));
}

// The typed password, empty when the dialog was cancelled.
bool zapytajOHaslo(QWidget *owner, QString &haslo)
{
    TAppMapa wartosci;
    TAppMapa dialog{{QStringLiteral("_@TITLE"), QStringLiteral(" · LOGOWANIE KASJERA · ")},
                    {QStringLiteral("_@BITMAP"), QStringLiteral("6")},
                    {QStringLiteral("PASSWORD"), QStringLiteral("1")},
                    {QStringLiteral("XHINT"), QStringLiteral("HASŁO KASJERA")}};
    // A result below 1 means the dialog was cancelled, and haslo is then left untouched.
    if (!AppIF || AppIF->Dialog(IDX("DI_NSR"), &wartosci, &dialog, owner) < 1)
        return false;
    // The dialog is a general one for typing a number, so the password comes back under
    // NUMER_SERYJNY.
    haslo = AppLog::vynValue(&wartosci, QStringLiteral("NUMER_SERYJNY"));
    return true;
}

// The active cashiers' rows. A salted digest cannot be looked up: each stored one is checked.
TvynRecordSet aktywniKasjerzy(TvynTable *tabela)
{
    // Without a table the set stays empty, which the login treats as having no active cashier.
    TvynRecordSet aktywni;
    if (tabela)
        tabela->SelectRecordSet(&aktywni, QStringLiteral(" WHERE NIEAKTYWNY = 0"), QStringLiteral("ID"), true);
    return aktywni;
}

// How many of the rows (but the one of key `pomijany`) the password matches; the last match and
// whether its digest is of the former form.
int zgodniKasjerzy(const TvynRecordSet &kasjerzy, const QString &haslo, const QString &pomijany,
                   const TvynRecord **kasjer, bool *dawnaPostac)
{
    // The loop goes on after a match, because the login has to tell one matching cashier from
    // several.
    int zgodne = 0;
    for (const TvynRecord &r : kasjerzy) {
        // Skips the cashier being edited, so that their own password is not reported as taken.
        if (!pomijany.isEmpty() && AppLog::vynValue(&r, QStringLiteral("ID")).trimmed() == pomijany)
            continue;
        bool dawna = false;
        if (AppLog::HasloZgodne(haslo, AppLog::vynValue(&r, QStringLiteral("HASLO")).trimmed(), &dawna)) {
            // This points into the caller's record set, which must outlive the pointer.
            if (kasjer)
                *kasjer = &r;
            if (dawnaPostac)
                *dawnaPostac = dawna;
            ++zgodne;
        }
    }
    return zgodne;
}

}   // namespace

LogKsj::LogKsj() : TLog(IDX("MI_KSJ"))
{
    UstawPrawa(QStringLiteral("UPR_ADM_UZT"));
    // Logging in and out is registered with BezPrawa, apart from the right UPR_ADM_UZT set for
    // this logic above.
    UstawOperacje(sloty::ksj::kZalogujKasjera, &LogKsj::Zaloguj_Kasjera, BezPrawa);
    UstawOperacje(sloty::ksj::kWylogujKasjera, &LogKsj::Wyloguj_Kasjera, BezPrawa);
}

const QString &LogKsj::TekstNieKasjer()
{
    // Being static, the text outlives the call, so returning a reference to it is valid.
    static const QString tekst = QStringLiteral(
        "Kasjera loguje tylko użytkownik, który jest kasjerem (pole „Kasjer/Sprzedawca” na jego karcie w "
        "Kartoteki › KONFIGURACJA › Użytkownicy).");
    return tekst;
}

QString LogKsj::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_KSJ_ID"));
}

bool LogKsj::HasloUzywane(const QString &haslo, const QString &pk) const
{
    // For a new cashier pk is empty and no row is skipped. Only active cashiers are compared.
    return zgodniKasjerzy(aktywniKasjerzy(Tabela()), haslo, pk.trimmed(), nullptr, nullptr) > 0;
}

// Logs a cashier in by password alone and returns the cashier's key, or 0 when any step fails. The
// user's role and the existence of active cashiers are checked before the password is asked for.
int LogKsj::Zaloguj_Kasjera(TAppMapa *, QWidget *owner, int, TAppMapa *wynik)
{
    if (!uzytkownikKasjer()) {
        AppIF->Kom(TekstNieKasjer(), vynKmn::kmnInformacja);
        return 0;
    }
    // Kept in a named variable because kasjer points to one of its rows until the end of the
    // method.
    const TvynRecordSet aktywni = aktywniKasjerzy(Tabela());
    if (aktywni.empty()) {
        AppIF->Kom(kBrakKasjerow, vynKmn::kmnInformacja);
        return 0;
    }
    QString haslo;
    if (!zapytajOHaslo(owner, haslo))
        return 0;
    const TvynRecord *kasjer = nullptr;
    bool dawnaPostac = false;
    const int zgodne = zgodniKasjerzy(aktywni, haslo, QString(), &kasjer, &dawnaPostac);
    // No match means a wrong password; two matches mean the password cannot tell which cashier is
    // meant. Both are refused with the same message.
    if (zgodne != 1) {
        AppIF->Kom(QStringLiteral("Hasło niepoprawne!"), vynKmn::kmnInformacja);
        vyn::rtl::beep();
        return 0;
    }
    const int id = AppLog::vynValue(kasjer, QStringLiteral("ID")).trimmed().toInt();
    // The application values change only after the procedure has succeeded, so a failed login
    // leaves the previous state in place.
    if (AppLog::Procedura(
            IDX("SPI_P_KSJ_LOGUJ"),
            {{QStringLiteral("PI_LGW_ID"), logowanie()}, {QStringLiteral("PI_KSJ_ID"), QString::number(id)}})
        <= 0)
        return 0;
    if (wynik)
        (*wynik)[QStringLiteral("KSJ_KOD")] = AppLog::vynValue(kasjer, QStringLiteral("KOD")).trimmed();
    AppData->Wartosci()[kKsjId] = QString::number(id);
    // A failure to store the new digest does not undo the login; the method still returns the key.
    if (dawnaPostac)
        zapiszNowaPostac(id, haslo);
    return id;
}

void LogKsj::zapiszNowaPostac(int id, const QString &haslo)
{
    // A digest of the former form is replaced by the current form once it has let the cashier in.
    TvynRecord nowe{{QStringLiteral("HASLO"), AppLog::SkrotHasla(haslo)}};
    QString pole;
    // The new digest can be made only now, while the typed password is at hand. A missing table or
    // a negative result is written to the log, and the former digest remains for the next login.
    if ((!Tabela() || Tabela()->UpdatePk(&nowe, pole, QString::number(id), false, false) < 0) && IF && IF->Log)
        IF->Log->Error(QStringLiteral("[LogKsj] Nie zapisano nowej postaci hasła kasjera %1.").arg(id));
}

int LogKsj::Wyloguj_Kasjera(TAppMapa *, QWidget *, int, TAppMapa *)
{
    if (!uzytkownikKasjer())
        return 0;
    // An empty value or "0" means no cashier is logged in, so the procedure is not called.
    const QString kasjer = AppData->Val(kMapaLogowania, kKsjId).trimmed();
    if (kasjer.isEmpty() || kasjer == u"0")
        return 0;
    const int wynik = AppLog::Procedura(IDX("SPI_P_KSJ_WYLOGUJ"), {{QStringLiteral("PI_LGW_ID"), logowanie()}});
    // The key is cleared only on success, so after a failed logout the cashier still counts as
    // logged in and the logout can be repeated.
    if (wynik > 0)
        AppData->Wartosci()[kKsjId] = QString();
    return wynik;
}
