// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogKln.h"

#include "Convert.h"
#include "Identifiers.h"
#include "uAppData.h"
#include "uAppDM.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uCtcSloty.h"
#include "uKlnPrzypomnienia.h"
#include "uKlnZegar.h"
#include "uvynDbTechIBC.h"
#include "uvynSql.h"
#include "uvynTable.h"
#include "uvynView.h"

#include <QDateTime>
#include <optional>

namespace {

// SprawdzPoprawnosc reports this code through Blad, and ListaBledow holds its text; a new code
// needs both.
constexpr int iKONIEC_PRZED_POCZATKIEM = -101;
const QString kPoczatek = QStringLiteral("DATA_ROZPOCZECIA");
const QString kKoniec = QStringLiteral("DATA_ZAKONCZENIA");

// The date-time of a value text; nullopt when it does not read as one.
std::optional<QDateTime> dataCzas(const QString &tekst)
{
    QDateTime wartosc;
    // An empty or blank text counts as no date, the same as one that cannot be parsed.
    if (tekst.trimmed().isEmpty() || !vyn::rtl::TryStrToDateTime(tekst, wartosc) || !wartosc.isValid())
        return std::nullopt;
    return wartosc;
}

}   // namespace

LogKln::LogKln() : TLog(AppIF->IConst(QStringLiteral("MI_KLN")))
{
    // Everyone keeps a calendar of his own: its events need no right.
    UstawPrawa(TLog::BezPrawa);
    UstawOperacje(sloty::kln::kUpdateLabel, &LogKln::UpdateLabel, TylkoOdczyt);
    // These slots are the ones Odwolaj, OdwolajWszystkie and Uspij call through
    // TLog::OperacjaObiektu, so a slot and its method must stay paired here.
    UstawOperacje(sloty::kln::kOdwolajPrzypomnienie, &LogKln::OdwolajPrzypomnienie, BezPrawa);
    UstawOperacje(sloty::kln::kOdwolajWszystkiePrzypomnienia, &LogKln::OdwolajWszystkiePrzypomnienia, BezPrawa);
    UstawOperacje(sloty::kln::kUspijPrzypomnienie, &LogKln::UspijPrzypomnienie, BezPrawa);
    UstawOperacje(sloty::kln::kSaPrzypomnienia, &LogKln::SaPrzypomnienia, TylkoOdczyt);
    UstawOperacje(sloty::kln::kPokazPrzypomnienia, &LogKln::PokazPrzypomnienia, TylkoOdczyt);
}

QString LogKln::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_KLN_ID"));
}

// The text for this class's own code; any other code gives an empty string.
QString LogKln::ListaBledow(int kod, const QString &)
{
    if (kod == iKONIEC_PRZED_POCZATKIEM)
        return QStringLiteral("Data zakończenia nie może być wcześniejsza od daty rozpoczęcia!");
    return QString();
}

int LogKln::SprawdzPoprawnosc(const QString &, TAppMapa *wartosci, QString &pole, bool, bool pomin)
{
    if (pomin)
        return 1;
    // A text that is no date-time leaves the order unchecked; the table's check still holds.
    const auto koniec = dataCzas(AppLog::vynValue(wartosci, kKoniec));
    const auto poczatek = dataCzas(AppLog::vynValue(wartosci, kPoczatek));
    // Equal times pass, so an event may have no length: 10:00 to 10:00 is accepted, 10:00 to 09:59
    // is refused. `pole` is set only on the refusal and names the end date as the field at fault.
    if (koniec && poczatek && *koniec < *poczatek) {
        pole = kKoniec;
        return Blad(iKONIEC_PRZED_POCZATKIEM, QString(), vynKmn::kmnInformacja);
    }
    return 1;
}

// Writes every entry of the map to the record with this key, so the keys must be column names and
// the caller alone decides which columns change. A key below 1, a null map or a missing table
// gives -1 and nothing is written.
int LogKln::zapiszKolumny(TAppMapa *params, int id)
{
    TvynTable *tabela = Tabela();
    if (id < 1 || !params || !tabela)
        return -1;
    TvynRecord wartosci(params->begin(), params->end());
    QString pole;
    return tabela->UpdatePk(&wartosci, pole, QString::number(id), false, false);
}

int LogKln::UpdateLabel(TAppMapa *params, QWidget *, int id, TAppMapa *)
{
    return zapiszKolumny(params, id);
}

int LogKln::UspijPrzypomnienie(TAppMapa *params, QWidget *, int id, TAppMapa *)
{
    return zapiszKolumny(params, id);
}

// The key 0 stands for all reminders, as OdwolajWszystkiePrzypomnienia passes it; a positive key
// cancels that one. The procedure's output map is not read.
int LogKln::odwolaj(int id)
{
    TAppMapa we{{QStringLiteral("PI_ID"), QString::number(id)}};
    TAppMapa wy;
    return AppLog::SPExecute(AppIF->IConst(QStringLiteral("SPI_P_ODWOLAJ_PRZYPOMNIENIA")), &we, &wy, AppDM->DbT);
}

int LogKln::OdwolajPrzypomnienie(TAppMapa *, QWidget *, int id, TAppMapa *)
{
    // This check keeps a missing key from turning into "cancel all", since 0 has that meaning in
    // odwolaj.
    if (id <= 0)
        return -1;
    return odwolaj(id);
}

int LogKln::OdwolajWszystkiePrzypomnienia(TAppMapa *, QWidget *, int, TAppMapa *)
{
    return odwolaj(0);
}

// Builds the text from the same conditions that kln::WarunkiPrzypomnien gives to other callers, so
// a count made with it follows the same rule of what is due. Without the view the result is empty.
QString LogKln::WarunekPrzypomnien(const QString &uzytkownik, const QDateTime &teraz) const
{
    TvynView *widok = AppIF->Views.Val(Identyfikator());
    if (!widok)
        return QString();
    const TvynConditions warunki = kln::WarunkiPrzypomnien(uzytkownik, teraz);
    return widok->MakeWhere(&warunki, QString());
}

int LogKln::SaPrzypomnienia(TAppMapa *, QWidget *, int, TAppMapa *)
{
    TvynView *widok = AppIF->Views.Val(Identyfikator());
    // Checked before the condition is built, because WarunekPrzypomnien would give an empty text
    // without the view. No view or no user data counts as no reminders.
    if (!widok || !AppData)
        return 0;
    const QString where = WarunekPrzypomnien(kln::Uzytkownik(), kln::Teraz());
    // The result is the number of due reminders, not just yes or no.
    return widok->RecordCount(where, AppDM->DbT);
}

int LogKln::PokazPrzypomnienia(TAppMapa *, QWidget *owner, int, TAppMapa *)
{
    const int n = Identyfikator();
    // An entry may exist with a null list, so both are tested; only a list that is really open
    // stops a second one.
    if (AppIF->OpenLists.Exs(n) && AppIF->OpenLists.Val(n))
        return 0;
    // Counted afresh on each call, so no empty window opens; a negative result stops here as well.
    if (SaPrzypomnienia(nullptr, owner, 0, nullptr) <= 0)
        return 0;
    TAppMapa params{{QStringLiteral("_@TITLE"), QStringLiteral(" · PRZYPOMNIENIA · ")},
                    {QStringLiteral("_@SIZE"), QStringLiteral("M")},
                    {QStringLiteral("_@DISABLE_EDITING"), QStringLiteral("1")}};
    AppIF->fmLista(n, false, n, n, &params, owner);
    // 1 says that the window was asked for; what fmLista returns is not looked at.
    return 1;
}
