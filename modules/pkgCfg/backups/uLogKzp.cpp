// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogKzp.h"

#include "Identifiers.h"
#include "uAppData.h"
#include "uAppInterface.h"
#include "uAppKopieZapasowe.h"
#include "uAppLog.h"
#include "uCfgSloty.h"
#include "uvynTable.h"

#include <algorithm>
#include <iterator>
#include <optional>

namespace {

constexpr int kBrakDomyslnegoKatalogu = -301;
constexpr int kBrakKatalogu = -302;
constexpr int kBrakUslugi = -303;
constexpr int kBladKopii = -304;
constexpr int kBrakPolaczenia = -305;
constexpr int kBrakStanowiska = -306;
constexpr int kBladZapisu = -307;
constexpr int kBladOdczytu = -308;
constexpr int kKopiaWTrakcie = -309;
constexpr int kBrakMiejsca = -310;
constexpr int kKatalogTylkoDoOdczytu = -311;
constexpr int kKatalogSerwera = -312;
constexpr int kOdmowaAdministratora = -313;
constexpr int kBezAdministratora = -314;

// KOPIE_AUTOMATYCZNE: never, ask first; anything else backs up without asking.
const QString kNigdy = QStringLiteral("2");
const QString kZapytaj = QStringLiteral("1");

// The codes of the backup's failures, by AppKopieZapasowe's results; each shows the result's own
// sentence (AppKopieZapasowe::OpisWyniku).
struct TBladKopii
{
    int wynik;
    int kod;
};
constexpr TBladKopii kBledy[] = {
    {AppKopieZapasowe::kzpBrakKatalogu, kBrakDomyslnegoKatalogu},
    {AppKopieZapasowe::kzpBrakKataloguStanowiska, kBrakKatalogu},
    {AppKopieZapasowe::kzpBrakUslugi, kBrakUslugi},
    {AppKopieZapasowe::kzpBladKopii, kBladKopii},
    {AppKopieZapasowe::kzpBrakStanowiska, kBrakStanowiska},
    {AppKopieZapasowe::kzpBladZapisu, kBladZapisu},
    {AppKopieZapasowe::kzpBladOdczytu, kBladOdczytu},
    {AppKopieZapasowe::kzpWTrakcie, kKopiaWTrakcie},
    {AppKopieZapasowe::kzpBrakMiejsca, kBrakMiejsca},
    {AppKopieZapasowe::kzpKatalogTylkoDoOdczytu, kKatalogTylkoDoOdczytu},
    {AppKopieZapasowe::kzpKatalogSerwera, kKatalogSerwera},
    {AppKopieZapasowe::kzpOdmowaAdministratora, kOdmowaAdministratora},
    {AppKopieZapasowe::kzpBezAdministratora, kBezAdministratora},
};

bool kodKopii(int kod)
{
    return std::any_of(std::begin(kBledy), std::end(kBledy), [kod](const TBladKopii &b) { return b.kod == kod; })
        || kod == kBrakPolaczenia;
}

// This workstation's KOPIE_AUTOMATYCZNE, read again; null when its row cannot be read.
std::optional<QString> kopieAutomatyczne()
{
    TvynTable *stanowiska = AppIF->Tables.Val(IDX("MI_KMP"));
    const QString id = AppData->Val(mapy::kStanowisko, QStringLiteral("ID"));
    TAppMapa stanowisko;
    if (id.isEmpty() || !stanowiska || stanowiska->SelectRecordPk(&stanowisko, id, true) < 1)
        return std::nullopt;
    return stanowisko[QStringLiteral("KOPIE_AUTOMATYCZNE")].trimmed();
}

// True when the workstation's settings let the backup go on (asking when they say so).
bool stanowiskoPozwala()
{
    const std::optional<QString> kopie = kopieAutomatyczne();
    if (!kopie || *kopie == kNigdy)
        return false;
    return *kopie != kZapytaj
        || AppIF->Kom(QStringLiteral("Czy chcesz uruchomić wykonywanie kopii zapasowej pliku bazy danych na tym "
                                     "stanowisku?"),
                      vynKmn::kmnZapytanie)
        == vynKmn::odpTak;
}

}   // namespace

LogKzp::LogKzp() : TLog(AppIF->IConst(QStringLiteral("MI_KZP")))
{
    UstawPrawa(QStringLiteral("UPR_ADM_KNF"));
    // The day's backup at a login runs for whoever logs in first; one asked for now asks the right.
    UstawOperacje(sloty::kzp::kWykonajKopieZapasowa, &LogKzp::WykonajKopieZapasowa, BezPrawa);
}

QString LogKzp::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_KZP_ID"));
}

QString LogKzp::ListaBledow(int kod, const QString &szczegoly)
{
    // The backup's own sentence, naming the folder and the cause.
    if (!szczegoly.isEmpty() && kodKopii(kod))
        return szczegoly;
    switch (kod) {
    case kBrakDomyslnegoKatalogu:
        return QStringLiteral("Domyślny katalog kopii zapasowych nie istnieje i nie może zostać utworzony.");
    case kBrakKatalogu: return QStringLiteral("Katalog kopii zapasowych nie istnieje i nie może zostać utworzony.");
    case kBrakUslugi: return QStringLiteral("Nie udało się zlokalizować programu gbak.exe.");
    case kBladKopii: return QStringLiteral("Nie udało się wykonać kopii zapasowej bazy danych.");
    case kBrakPolaczenia:
        return QStringLiteral("Kopia zapasowa bazy danych nie została wykonana: program nie jest połączony z bazą "
                              "danych.");
    default: return QString();
    }
}

int LogKzp::WykonajKopieZapasowa(TAppMapa *params, QWidget *, int, TAppMapa *)
{
    if (!AppIF || !AppData)
        return 0;
    const bool naZadanie = AppLog::vynValue(params, QLatin1String(sloty::kzp::kNaZadanie)) == u"1";
    if (naZadanie) {
        if (const int prawo = Prawo(Polecenie::Dodaj); prawo < 1)
            return prawo;
    }
    const QString polaczenie = AppData->Val(mapy::kWartosci, QStringLiteral("POLACZENIE_GLOWNE"));
    if (polaczenie.isEmpty() || polaczenie == QLatin1String("0"))
        return naZadanie ? Blad(kBrakPolaczenia, QString(), vynKmn::kmnInformacja) : 0;
    const QString bezDaty = AppLog::vynValue(params, QStringLiteral("NO_DATE_CHECKING"));
    if (!naZadanie && (bezDaty.isEmpty() || bezDaty == QLatin1String("0")) && AppKopieZapasowe::KopieZDzisiaj() != 0)
        return 0;
    if (!naZadanie && !stanowiskoPozwala())
        return 0;
    // The day was checked above: the question may have waited past a backup of another workstation,
    // which then does not stop the one the user asked for.
    const TAppMapa parametry{{QStringLiteral("NO_DATE_CHECKING"), QStringLiteral("1")}};
    QString powod;
    const int wynik = AppKopieZapasowe::Wykonaj(&parametry, nullptr, &powod);
    // At a login, another workstation's running backup makes the day's one, and a person who gave no
    // administrator's login declined: only one who asked for the backup is told.
    if (!naZadanie && (wynik == AppKopieZapasowe::kzpWTrakcie || wynik == AppKopieZapasowe::kzpBezAdministratora))
        return 0;
    for (const TBladKopii &b : kBledy)
        if (b.wynik == wynik)
            return Blad(b.kod, powod, vynKmn::kmnInformacja);
    return 0;
}
