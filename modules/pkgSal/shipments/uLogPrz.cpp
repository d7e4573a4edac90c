// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogPrz.h"

#include "Identifiers.h"
#include "uAppBrakFunkcji.h"
#include "FbTransaction.h"
#include "uAppDM.h"
#include "uAppData.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uLogDodajWTransakcji.h"
#include "uPrzesylkiPrawa.h"
#include "uvynFireBirdErrorCodes.h"
#include "uvynPomocLogiki.h"
#include "uvynDbTechIBC.h"
#include "uvynTable.h"

namespace {

// Checks, adds, edits and prints shipments on the table MI_PRZ. SprawdzPoprawnosc judges the
// values and the print slots judge the stored record, both through CzyNumerPoprawny; a refusal is
// a negative code that ListaBledow turns into text. Dodaj and Edytuj test the right first and only
// then start their transaction. ZmienDbTech puts the table, the links and the numbering procedures
// on the connection it is given, so that they work together.
constexpr int iNUMER_ZAJETY = -201;
constexpr int iBRAK_NUMERU = -202;
constexpr int iZLY_NUMER = -203;
constexpr int iBRAK_KWOTY = -204;
constexpr int iKWOTA_NIEZEROWA = -205;
constexpr int iNIEZNANY_SPOSOB = -206;

constexpr vyn::views::TKomunikat kBledyPrzesylki[] = {
    {iNUMER_ZAJETY, "Przesyłka o podanym numerze już istnieje!"},
    {iBRAK_NUMERU, "Dla wybranego sposobu przesyłki, numer przesyłki musi być określony!"},
    {iZLY_NUMER, "Niepoprawny format numeru przesyłki!"},
    {iBRAK_KWOTY, "Dla wybranego sposobu wysyłki musi być określona kwota pobrania!"},
    {iKWOTA_NIEZEROWA, "Dla wybranego sposobu wysyłki kwota pobrania musi być zerowa!"},
    {iNIEZNANY_SPOSOB, "Nie można utworzyć wydruku. Nieznany sposób wysyłki."},
};

// What ZmienDbTech moves together. MI_PRZDEW stands here twice, as a table and as a view, because
// the links are both written and listed. An entry left out would stay outside the shipment's
// transaction and miss its rollback.
constexpr vyn::views::TPrzeniesienie kRekordyPrzesylki[] = {
    {vyn::views::TPrzeniesienie::Tabela, IDX("MI_PRZ")},
    {vyn::views::TPrzeniesienie::Tabela, IDX("MI_PRZDEW")},
    {vyn::views::TPrzeniesienie::Widok, IDX("MI_PRZDEW")},
    {vyn::views::TPrzeniesienie::Procedura, IDX("SPI_P_PRZ_POBIERZ_NUMER")},
    {vyn::views::TPrzeniesienie::Procedura, IDX("SPI_P_PRZ_GENERUJ")},
};

// The cash-on-delivery limit: method 2 needs at least it, method 1 at most it.
constexpr double kProgKwoty = 0.001;

// The ninth pool digit (character 11) of the numbered methods.
QChar cyfraSposobu(int sposob)
{
    return sposob == 1 ? QLatin1Char('3') : QLatin1Char('5');
}

// Compares the exact text, so "01" or " 1" is not a numbered method; the shipping print trims the
// stored value before asking.
bool numerowany(const QString &sposob)
{
    return sposob == u"1" || sposob == u"2";
}

// The print of the identifier for the shipment, reading the printed forms' view.
void drukuj(const char *wydruk, int id, QWidget *owner, TAppMapa *params)
{
    // Without the application interface the opener is empty, which ends in the same message as a
    // print that is not registered.
    const TPrintOpener druk = AppIF ? AppIF->Prints.Val(AppIF->IConst(QLatin1String(wydruk))) : TPrintOpener();
    if (!druk) {
        FunkcjaNiedostepna(QStringLiteral("[LogPrz] wydruk %1").arg(QLatin1String(wydruk)));
        return;
    }
    // Stands in for missing parameters, so the opener gets a map in either case.
    TAppMapa puste;
    druk(id, IDX("MI_PRZPRN"), QString(), owner, params ? params : &puste, nullptr);
}

}   // namespace

// The slots registered here are the numbers that the lists pass to TLog::OperacjaObiektu. The
// constraint's refusal takes its text from the same table as code -201, so both ways of meeting a
// duplicate read alike.
LogPrz::LogPrz() : TLog(IDX("MI_PRZ"))
{
    UstawPrawa(przesylki::kPrawa);
    UstawOperacje(iDRUKUJ_FORMULARZ_WYSYLKI, &LogPrz::DrukujFormularzWysylki, TylkoOdczyt);
    UstawOperacje(iDRUKUJ_FORMULARZ_WPLATY, &LogPrz::DrukujFormularzWplaty, TylkoOdczyt);
    // Two workstations saving one number both pass the read before the save: the database refuses
    // the second in the same words.
    TvynFireBirdErrorCodes::UstawOdmoweOgraniczenia(QStringLiteral("UX_PRZESYLKI_NUMER"),
                                                    ListaBledow(iNUMER_ZAJETY, QString()));
}

QString LogPrz::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_PRZ_ID"));
}

QString LogPrz::ListaBledow(int kod, const QString &)
{
    return vyn::views::TekstBledu(kod, kBledyPrzesylki);
}

// Characters at odd positions weigh 3 and those at even positions 1. With zeros in 3-19 except a 3
// at character 11 the sum is 9 and the digit 1; with a 5 there the sum is 15 and the digit 5.
QString LogPrz::SumaKontolna(const QString &numer)
{
    int suma = 0;
    for (int p = 3; p <= 19 && p <= numer.size(); ++p)
        suma += numer.at(p - 1).digitValue() * (p % 2 == 1 ? 3 : 1);
    // The outer modulo turns the 10 of a sum ending in 0 into the digit 0.
    return QString::number((10 - suma % 10) % 10);
}

// The order of the tests matters: the length makes the fixed positions readable, and the digit
// test must come before the sum, because digitValue gives -1 for a character that is no digit.
// Characters 1 and 2 enter neither the digit test nor the sum.
bool LogPrz::CzyNumerPoprawny(int sposob, const QString &numer)
{
    if (sposob != 1 && sposob != 2)
        return true;
    if (numer.size() != 20)
        return false;
    // Index 10 is character 11, counted from 1 as in the loops.
    const QChar cyfra = numer.at(10);
    if (cyfra != cyfraSposobu(1) && cyfra != cyfraSposobu(2))
        return false;
    for (int p = 3; p <= 19; ++p)
        if (numer.at(p - 1) < QLatin1Char('0') || numer.at(p - 1) > QLatin1Char('9'))
            return false;
    if (numer.mid(19) != SumaKontolna(numer))
        return false;
    // A well-formed number of the other method ends here: one with "3" at character 11 is valid
    // for method 1 and refused for method 2.
    return cyfra == cyfraSposobu(sposob);
}

// Returns 1 for acceptable values, otherwise the result of the first refusal, with the column at
// fault handed over for pole. The duplicate test comes first and covers every method; the number's
// format and the amount matter only for methods 1 and 2.
int LogPrz::SprawdzPoprawnosc(const QString &pk, TAppMapa *wartosci, QString &pole, bool, bool pomin)
{
    if (pomin)
        return 1;
    const QString numer = AppLog::vynValue(wartosci, QStringLiteral("NUMER"));
    const QString kolumnaNumeru = QStringLiteral("NUMER");
    if (!numer.isEmpty() && !vyn::views::Unikalne(Tabela(), kolumnaNumeru, wartosci, pk))
        return vyn::views::Odmowa(*this, kolumnaNumeru, iNUMER_ZAJETY, pole);
    const QString sposob = AppLog::vynValue(wartosci, QStringLiteral("FK_SWS"));
    if (numerowany(sposob)) {
        if (numer.isEmpty())
            return vyn::views::Odmowa(*this, kolumnaNumeru, iBRAK_NUMERU, pole);
        if (!CzyNumerPoprawny(sposob.toInt(), numer))
            return vyn::views::Odmowa(*this, kolumnaNumeru, iZLY_NUMER, pole);
    }
    const QString kolumnaKwoty = QStringLiteral("KWOTA_POBRANIA");
    const double kwota = AppLog::vynStrToDouble(AppLog::vynValue(wartosci, kolumnaKwoty), 0);
    // An amount of exactly 0.001 passes both tests; 0 is refused for method 2 and accepted for
    // method 1.
    if (sposob == u"2" && kwota < kProgKwoty)
        return vyn::views::Odmowa(*this, kolumnaKwoty, iBRAK_KWOTY, pole);
    if (sposob == u"1" && kwota > kProgKwoty)
        return vyn::views::Odmowa(*this, kolumnaKwoty, iKWOTA_NIEZEROWA, pole);
    return 1;
}

int LogPrz::WstawPustyRekord(TAppMapa *wartosci, TAppMapa *)
{
    TAppMapa wlasne;
    TAppMapa &w = wartosci ? *wartosci : wlasne;
    // try_emplace leaves a value the caller gave untouched. The defaults are written into the
    // caller's own map when there is one.
    w.try_emplace(QStringLiteral("UZT_ID"), QStringLiteral("0"));
    w.try_emplace(QStringLiteral("PRIORYTET"), QStringLiteral("1"));
    QString pole;
    return Zapisz(false, QStringLiteral("0"), pole, &w, false, false);
}

// Without a document the steps stay empty and DodajWTransakcji adds in its default way; with
// FK_DEW of 1 or more the insert step is replaced by the database procedure.
int LogPrz::Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *owner)
{
    if (const int prawo = Prawo(Polecenie::Dodaj, QStringLiteral("0"), wartosci); prawo <= 0)
        return prawo;
    TAppMapa puste;
    TAppMapa *w = wartosci ? wartosci : &puste;
    const QString dokument = AppLog::vynValue(w, QStringLiteral("FK_DEW"));
    TKrokiDodawania kroki;
    if (dokument.toInt() >= 1) {
        // The database makes the shipment for the document in this transaction: its key.
        kroki.wstaw = [&dokument] {
            TAppMapa we{{QStringLiteral("PI_DEW_ID"), dokument},
                        {QStringLiteral("PI_SWS_ID"), QStringLiteral("0")},
                        {QStringLiteral("PI_UZT_ID"),
                         AppData ? AppData->Val(mapy::kUzytkownik, QStringLiteral("ID")) : QString()}};
            TAppMapa wy;
            return AppLog::SPExecute(IDX("SPI_P_PRZ_GENERUJ"), &we, &wy);
        };
    }
    return DodajWTransakcji(*this, params, w, owner, kroki);
}

int LogPrz::Edytuj(int id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner)
{
    if (const int prawo = Prawo(Polecenie::Edytuj, QString::number(id), wartosci); prawo <= 0)
        return prawo;
    // The form opens inside the transaction, and the right was tested before it, so a refused user
    // starts none.
    return WTransakcji(*this, [&] { return OtworzFormularzEdycji(*this, id, params, wartosci, owner); });
}

void LogPrz::ZmienDbTech(TvynDbTech *dbt)
{
    // The shipment's own transaction never waits: a pool another workstation holds is refused at
    // once (-1084) instead of after the lock timeout.
    if (auto *wlasny = dynamic_cast<TvynDbTechIBC *>(dbt); wlasny && AppDM && wlasny != AppDM->DbT)
        wlasny->getTransaction().setLockTimeout(0);
    // Runs for any connection, also when the cast above fails; the shared connection AppDM->DbT
    // keeps its own lock timeout.
    vyn::views::PrzeniesRekordy(kRekordyPrzesylki, dbt);
}

int LogPrz::DrukujFormularzWysylki(TAppMapa *params, QWidget *owner, int id, TAppMapa *)
{
    if (id < 1)
        return -1;
    // Reads the stored record by its key, so the print follows what the table holds and not values
    // still being typed.
    const TAppMapa rekord = vyn::views::RekordKlucza(Tabela(), QString::number(id));
    // The number must have exactly 20 characters, so surrounding blanks would make it invalid.
    const QString numer = AppLog::vynValue(&rekord, QStringLiteral("NUMER")).trimmed();
    const QString sposob = AppLog::vynValue(&rekord, QStringLiteral("FK_SWS")).trimmed();
    if (!numerowany(sposob))
        return Blad(iNIEZNANY_SPOSOB, QString(), vynKmn::kmnInformacja);
    if (!CzyNumerPoprawny(sposob.toInt(), numer))
        return Blad(iZLY_NUMER, QString(), vynKmn::kmnInformacja);
    // Only methods 1 and 2 get this far, so anything but "1" is cash on delivery.
    drukuj(sposob == u"1" ? "PI_DEWZOWYS" : "PI_DEWZOPOB", id, owner, params);
    return id;
}

int LogPrz::DrukujFormularzWplaty(TAppMapa *params, QWidget *owner, int id, TAppMapa *)
{
    if (id < 1)
        return 0;
    drukuj("PI_PRZWPLATA", id, owner, params);
    return id;
}
