// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogUzt.h"

#include "Identifiers.h"
#include "uAppData.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uAppLogLogin.h"
#include "uCfgSloty.h"
#include "uLogCommon.h"
#include "uLogDodajWTransakcji.h"
#include "uLogPrzeniesienie.h"
#include "uvynPomocLogiki.h"
#include "uvynInterface.h"
#include "uvynParametry.h"
#include "uvynTable.h"
#include "vynStringList.h"

#include <optional>

namespace {

// Holds the rules for user accounts: who may change them, which changes are refused and what runs
// in one transaction. KodPrawa picks the right for a command and applies the administrator rules,
// while SprawdzPoprawnosc checks deletions and e-mail addresses. Dodaj, Edytuj and Klonuj check
// the right first and then open the editor through transaction helpers, with ZmienDbTech moving
// the records concerned to another back-end. After an edit of the logged-in user's own account his
// container in memory is filled again.
const QString kPrawoUzytkownikow = QStringLiteral("UPR_ADM_UZT");
const QString kPrawoProfilu = QStringLiteral("UPR_QVR_EPR");
const QString kFunkcja = QStringLiteral("Uzt_WypelnijKontenerUzytkownika");
const QString kIdUzytkownika = QStringLiteral("UZYTKOWNICY.ID");

// What a user's transaction covers: the user, his grants and the procedures that change them, and
// his cashiers (added on his form's tab before the new user's first save).
constexpr TPrzeniesienie kRekordy[] = {
    {TPrzeniesienie::Tabela, IDX("MI_UZT")},
    {TPrzeniesienie::Tabela, IDX("MI_KSJ")},
    {TPrzeniesienie::Widok, IDX("MI_KSJ")},
    {TPrzeniesienie::Tabela, IDX("MI_UZTUPR")},
    {TPrzeniesienie::Widok, IDX("MI_UZTUPR")},
    {TPrzeniesienie::Procedura, IDX("SPI_P_UPDATE_UZT_UPR")},
    {TPrzeniesienie::Procedura, IDX("SPI_P_UZT_KLONUJ")},
};

// The columns a new user's empty row sets, with their values.
const std::pair<const char *, const char *> kPustyRekord[] = {
    {"NOWY", "1"},
    {"FK_PCZ_HANDLOWY", "1"},
    {"FK_PCZ_MAGAZYNOWY", "1"},
    {"FK_PCZ_ZAMOWIENIE", "1"},
    {"FK_PCZ_PRODUKCYJNY", "1"},
    {"FK_PCZ_TRANSPORTOWY", "1"},
};

// 0 means that there is no AppData or no numeric ID in it. KodPrawa therefore asks for a key above
// 0 before it compares, so that a new record with key 0 is not taken for one's own profile.
int zalogowany()
{
    return AppData ? AppData->Val(mapy::kUzytkownik, QStringLiteral("ID")).toInt() : 0;
}

}   // namespace

LogUzt::LogUzt() : TLog(IDX("MI_UZT"))
{
    UstawPrawa(kPrawoUzytkownikow);
    UstawOperacje(sloty::uzt::kCheckData, &LogUzt::CheckData, TylkoOdczyt);
    // Registered with PrawoWSlocie: ChangeRights checks the users' right itself as its first step
    // and shows the refusal.
    UstawOperacje(sloty::uzt::kChangeRights, &LogUzt::ChangeRights, PrawoWSlocie);
    // The registered function captures this object, so it must not outlive it; the destructor
    // removes it. m_funkcja keeps the result of the registration.
    if (IF)
        m_funkcja = IF->Funkcje.Ins(kFunkcja, [this](TvynParametry *p) { return Uzt_WypelnijKontenerUzytkownika(p); });
}

LogUzt::~LogUzt()
{
    // Only an object whose own registration succeeded removes the name; another one would take
    // away a function it did not register.
    if (IF && m_funkcja)
        IF->Funkcje.Del(kFunkcja);
}

QString LogUzt::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_UZT_ID"));
}

QString LogUzt::ListaBledow(int kod, const QString &)
{
    switch (kod) {
    case iEDYCJA_ZABRONIONA: return QStringLiteral("Nie można edytować tego użytkownika.");
    case iEMAIL_UNIKALNY: return QStringLiteral("Wartość pola E-mail musi być unikalna.");
    case iADMINISTRATOR: return QStringLiteral("Nie można usunąć administratora.");
    case iOSTATNI_UZYTKOWNIK:
        return QStringLiteral("Nie można usunąć tego użytkownika - co najmniej jeden aktywny zwykły użytkownik musi "
                              "istnieć w systemie.");
    default: return QString();
    }
}

// Chooses the right that a command needs. Values that break the administrator rules get an empty
// code. Editing one's own record without the users' right asks for the profile right, and
// everything else follows TLog.
QString LogUzt::KodPrawa(Polecenie polecenie, const QString &pk, const TAppMapa *wartosci) const
{
    const bool uzytkownicy = LogCommon::Uprawnienie(kPrawoUzytkownikow, QString());
    // Deletion is left out here, because sprawdzUsuniecie has its own rule for administrators.
    if (polecenie != Polecenie::Usun && wartosci && !zmianaAdministratoraDozwolona(pk, *wartosci, uzytkownicy))
        return QString();
    // One's own profile opens with either right (the flag above needs the users' right).
    if (polecenie == Polecenie::Edytuj && pk.toInt() > 0 && pk.toInt() == zalogowany() && !uzytkownicy)
        return kPrawoProfilu;
    return TLog::KodPrawa(polecenie, pk, wartosci);
}

// Judges a change of ADMINISTRATOR or NIEAKTYWNY by comparing the new values with the stored row.
// It applies two rules: who may change the administrator flag, and that another active
// administrator must remain.
bool LogUzt::zmianaAdministratoraDozwolona(const QString &pk, const TAppMapa &wartosci, bool uzytkownicy) const
{
    // Three outcomes: no value when the column is not being written, otherwise true for "1" and
    // false for any other text. A column left out must not be read as a flag being cleared.
    const auto nowa = [&](const char *kolumna) {
        const auto w = wartosci.find(QLatin1String(kolumna));
        return w == wartosci.end() ? std::optional<bool>() : std::optional<bool>(w->second.trimmed() == u"1");
    };
    const std::optional<bool> administrator = nowa("ADMINISTRATOR");
    const std::optional<bool> nieaktywny = nowa("NIEAKTYWNY");
    // Neither flag is being written, so the stored row need not be read.
    if (!administrator && !nieaktywny)
        return true;
    TAppMapa zapisany;
    // For a new user nothing is read and the map stays empty: he then counts as no administrator
    // and as active, so ADMINISTRATOR "1" is a change and "0" is not.
    if (Tabela() && pk.toInt() > 0)
        Tabela()->SelectRecordPk(&zapisany, pk, true);
    const bool byl = AppLog::vynValue(&zapisany, QStringLiteral("ADMINISTRATOR")).trimmed() == u"1";
    const bool bylAktywny = AppLog::vynValue(&zapisany, QStringLiteral("NIEAKTYWNY")).trimmed() != u"1";
    // Only an administrator who holds the users' right makes or unmakes an administrator.
    if (administrator && *administrator != byl
        && (!uzytkownicy || AppData->Val(mapy::kUzytkownik, QStringLiteral("ADMINISTRATOR")).trimmed() != u"1"))
        return false;
    // The last active administrator keeps his flag and stays active.
    const bool odchodzi = byl && bylAktywny && ((administrator && !*administrator) || (nieaktywny && *nieaktywny));
    // Example: user 5 is an active administrator and gets NIEAKTYWNY "1". Other active
    // administrators are counted with ID <> 5; with none the change is refused, with one or more
    // it passes. Without a table nothing can be counted and the change is refused as well.
    return !odchodzi
        || (Tabela()
            && Tabela()->RecordCount(QStringLiteral(" WHERE ADMINISTRATOR = 1 AND NIEAKTYWNY = 0 AND ID <> ")
                                     + QString::number(pk.toInt()))
                > 0);
}

int LogUzt::SprawdzPoprawnosc(const QString &pk, TAppMapa *wartosci, QString &pole, bool, bool usuwanie)
{
    // Stands in for a null map, so that both checks can take a reference.
    const TAppMapa puste;
    const TAppMapa &w = wartosci ? *wartosci : puste;
    return usuwanie ? sprawdzUsuniecie(w) : sprawdzEmail(pk, w, pole);
}

int LogUzt::sprawdzUsuniecie(const TAppMapa &wiersz)
{
    if (AppLog::vynValue(&wiersz, QStringLiteral("ADMINISTRATOR")).trimmed() == u"1")
        return Blad(iADMINISTRATOR, QString(), vynKmn::kmnInformacja);
    // Counted over the whole table: while only one active ordinary user exists, none goes.
    if (Tabela() && Tabela()->RecordCount(QStringLiteral(" WHERE SYSTEMOWY = 0 AND NIEAKTYWNY = 0")) == 1)
        return Blad(iOSTATNI_UZYTKOWNIK, QString(), vynKmn::kmnInformacja);
    return 1;
}

// A duplicate among the users is refused outright. One among the contact persons or the employees
// only raises a question, and the save goes on if the user agrees.
int LogUzt::sprawdzEmail(const QString &pk, const TAppMapa &wartosci, QString &pole)
{
    const QString email = AppLog::vynValue(&wartosci, QStringLiteral("EMAIL"));
    // An empty address is not checked, so several users may be without one.
    if (email.isEmpty())
        return 1;
    pole = QStringLiteral("EMAIL");
    if (Tabela() && !Tabela()->ValueIsUnique(pole, email, pk, QString()))
        return Blad(iEMAIL_UNIKALNY, QString(), vynKmn::kmnInformacja);
    const struct
    {
        const char *identyfikator, *kolumna, *pytanie;
    } ostrzezenia[] = {
        {"MI_OKN", "EMAIL_DOMYSLNY",
         "Wprowadzony e-mail występuje już w ewidencji osób kontaktowych. Zduplikowany adres e-mail uniemożliwi "
         "logowanie do systemu LUMEN. Czy kontynuować?"},
        {"MI_PRC", "EMAIL", "Wprowadzony e-mail występuje już w ewidencji pracowników. Czy kontynuować?"},
    };
    // The questions come one after another, and any answer but yes stops the save. The code is
    // then returned without Blad, as the user has just seen the message and decided himself.
    for (const auto &o : ostrzezenia)
        if (vyn::views::WartoscZajeta(o.identyfikator, QLatin1String(o.kolumna), email)
            && AppIF->Kom(QString::fromUtf8(o.pytanie), vynKmn::kmnOstrzezenie) != vynKmn::odpTak)
            return iEMAIL_UNIKALNY;
    return 1;
}

int LogUzt::WstawPustyRekord(TAppMapa *, TAppMapa *wartosci)
{
    TAppMapa puste;
    // Values already given by the caller stay, because try_emplace fills in only the columns that
    // are missing. With a null map the row is built in a local one.
    TAppMapa &w = wartosci ? *wartosci : puste;
    // No login: the column stays empty until the editor is confirmed, so that another workstation
    // adding a user meanwhile is not refused by its uniqueness.
    for (const auto &[kolumna, wartosc] : kPustyRekord)
        w.try_emplace(QLatin1String(kolumna), QLatin1String(wartosc));
    QString pole;
    return Zapisz(false, QStringLiteral("0"), pole, &w, false, false);
}

int LogUzt::ZapiszWiele(const QString &pkList, TAppMapa *wartosci, bool sprawdzaj)
{
    // The administrator rules depend on each user's stored row, so the right is checked key by key
    // when one of these flags is written. The first refusal is returned before anything is saved.
    if (wartosci && (wartosci->count(QStringLiteral("ADMINISTRATOR")) || wartosci->count(QStringLiteral("NIEAKTYWNY"))))
        for (const QString &klucz : vyn::views::KluczeCalkowite(pkList))
            if (const int prawo = Prawo(Polecenie::Edytuj, klucz, wartosci); prawo <= 0)
                return prawo;
    return TLog::ZapiszWiele(pkList, wartosci, sprawdzaj);
}

int LogUzt::Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *owner)
{
    if (const int prawo = Prawo(Polecenie::Dodaj, QStringLiteral("0"), wartosci); prawo <= 0)
        return prawo;
    // The empty row takes none of the caller's values: they go to the editor.
    TKrokiDodawania kroki;
    // Null maps are passed on purpose: the inserted row then holds just the values of
    // kPustyRekord.
    kroki.wstaw = [this] { return WstawPustyRekord(nullptr, nullptr); };
    return DodajWTransakcji(*this, params, wartosci, owner, kroki);
}

int LogUzt::Edytuj(int id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner)
{
    // The right is checked before the transaction, so a refusal opens none.
    if (const int prawo = Prawo(Polecenie::Edytuj, QString::number(id)); prawo <= 0)
        return prawo;
    return WTransakcji(*this, [&] {
        const int wynik = OtworzFormularzEdycji(*this, id, params, wartosci, owner);
        // Inside the transaction: the refreshed map shows the saved row.
        if (wynik > 0)
            AktualizujKontenerUzytkownika(id);
        return wynik;
    });
}

// Copying creates a user, so the right to add is required, not the right to edit. The procedure
// makes the copy and the editor then opens on it, both inside one transaction.
int LogUzt::Klonuj(int id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner)
{
    if (const int prawo = Prawo(Polecenie::Dodaj, QString::number(id), wartosci); prawo <= 0)
        return prawo;
    return WTransakcji(*this, [&] {
        // The source is the user being copied; the second key is the logged-in user, not the new
        // one.
        TAppMapa we{{QStringLiteral("PI_UZT_ID_SOURCE"), QString::number(id)},
                    {QStringLiteral("PI_UZT_ID"), QString::number(zalogowany())}};
        const int kopia = AppLog::SPExecute(IDX("SPI_P_UZT_KLONUJ"), &we);
        // A positive result is the key of the copy. Zero or less is passed on as the result and no
        // editor opens.
        return kopia > 0 ? OtworzFormularzEdycji(*this, kopia, params, wartosci, owner) : kopia;
    });
}

void LogUzt::ZmienDbTech(TvynDbTech *dbt)
{
    // The whole list moves together: a record left on the old back-end would work outside the
    // transaction that covers the others.
    PrzeniesRekordy(kRekordy, dbt);
}

int LogUzt::CheckData(TAppMapa *, QWidget *owner, int, TAppMapa *)
{
    // No module registers the password dialog: without it there is nobody to find.
    if (!AppIF || !AppIF->Dialogs.Exs(IDX("DI_HASLO")) || !Tabela())
        return 0;
    TAppMapa wartosci, parametry;
    // A cancelled dialog, an empty password and a password without a match all end in 0, so the
    // caller cannot tell them apart.
    if (AppIF->Dialog(IDX("DI_HASLO"), &wartosci, &parametry, owner) <= 0)
        return 0;
    const QString haslo = AppLog::vynValue(&wartosci, QStringLiteral("DATA"));
    if (haslo.isEmpty())
        return 0;
    // The stored values are salted hashes: each is checked, never compared as text.
    vyn::data::StringList hasla;
    Tabela()->SelectListWhere(&hasla, QStringLiteral("HASLO"), QStringLiteral(" WHERE HASLO IS NOT NULL"), true, false,
                              false);
    for (const auto &h : hasla)
        if (AppLog::HasloZgodne(haslo, h.text))
            return h.object;
    return 0;
}

int LogUzt::ChangeRights(TAppMapa *params, QWidget *, int, TAppMapa *wynik)
{
    // Because the slot is registered with PrawoWSlocie, this test must stay ahead of the procedure
    // call.
    if (!LogCommon::Uprawnienie(kPrawoUzytkownikow, QString())) {
        if (AppIF)
            AppIF->Kom(BrakUprawnien, vynKmn::kmnInformacja, 0);
        return -1;
    }
    const auto wartosc = [params](const char *klucz) { return AppLog::vynValue(params, QLatin1String(klucz)); };
    // Renames the caller's keys to the procedure's input names, for instance UZT_ID to PI_UZT_ID;
    // the procedure's output goes to wynik.
    TAppMapa we{{QStringLiteral("PI_UZT_ID"), wartosc("UZT_ID")},
                {QStringLiteral("PI_UPR"), wartosc("UPR_ID")},
                {QStringLiteral("PI_AKTYWNE"), wartosc("AKTYWNE")},
                {QStringLiteral("PI_STAN"), wartosc("STAN")}};
    return AppLog::SPExecute(IDX("SPI_P_UPDATE_UZT_UPR"), &we, wynik);
}

void LogUzt::AktualizujKontenerUzytkownika(int id)
{
    // The container describes the logged-in user, so an edit of anybody else must leave it alone.
    if (id != zalogowany())
        return;
    TvynParametry p(kIdUzytkownika, id);
    // Goes through the registered function when the name exists, even if another object registered
    // it; otherwise the method is called directly, so the refresh does not depend on the
    // registration.
    if (IF && IF->Funkcje.Exs(kFunkcja))
        IF->F(kFunkcja, &p);
    else
        Uzt_WypelnijKontenerUzytkownika(&p);
}

QVariant LogUzt::Uzt_WypelnijKontenerUzytkownika(TvynParametry *parametry)
{
    // Null parameters give user 0. The empty QVariant returned at the end carries no result; the
    // work is done in the container.
    const int id = parametry ? parametry->Val(kIdUzytkownika).toInt() : 0;
    AppLog::WypelnijKontenerUzytkownika(id);
    return QVariant();
}
