// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogKlj.h"

#include "Identifiers.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uLoySloty.h"
#include "uvynPomocLogiki.h"
#include "uvynTable.h"

#include <optional>

namespace {

// Decides which loyalty cards may be stored and finds cards by number. Dodaj settles the
// contractor before the editor opens; SprawdzPoprawnosc judges the values, the number for new and
// edited cards alike, the contractor and the card limit for new ones only. SprawdzKlj and
// SprawdzKarte rest on the lookup KartaONumerze, which the card-number dialog calls too.
const QString kKljNumer = QStringLiteral("NUMER");
const QString kKljKontrahent = QStringLiteral("FK_KNT");

// These codes belong to SprawdzPoprawnosc and its messages. SprawdzKarte answers with the same
// numbers in other meanings (empty, unknown, inactive), so its result must not go through
// ListaBledow.
constexpr int kKljZaDuzoKart = -201;
constexpr int kKljBezKontrahenta = -202;
constexpr int kKljNumerZajety = -203;

bool kontrahentWymagany()
{
    return AppLog::Konfiguracja(QStringLiteral("PLJ_KONTRAHENT_WYMAGANY")) == AppLog::kJeden;
}

// The configured card limit; none when the setting is empty or no integer.
std::optional<int> limitKart()
{
    // toInt clears ok for an empty text or one such as "3 szt", which means no limit. A "0" is a
    // real limit: no count is below 0, so a new card for a real contractor is refused.
    bool ok = false;
    const int n = AppLog::Konfiguracja(QStringLiteral("PLJ_MAKSYMALNA_LICZBA_KART")).trimmed().toInt(&ok);
    return ok ? std::optional<int>(n) : std::nullopt;
}

}   // namespace

LogKlj::LogKlj() : TLog(IDX("MI_KLJ"))
{
    UstawPrawa(TPrawa{QStringLiteral("UPR_CRM_KNT_EDC"), QStringLiteral("UPR_CRM_KNT_EDC"),
                      QStringLiteral("UPR_CRM_KNT_USW")});
    UstawOperacje(sloty::klj::kSprawdzKlj, &LogKlj::SprawdzKlj, TylkoOdczyt);
}

QString LogKlj::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_KLJ_ID"));
}

QString LogKlj::ListaBledow(int kod, const QString &)
{
    return vyn::views::TekstBledu(kod,
                                  {{kKljZaDuzoKart, "Nie można przypisać więcej kart do wybranego kontrahenta"},
                                   {kKljBezKontrahenta, "Nie wybrano kontrahenta"},
                                   {kKljNumerZajety, "Karta o takim numerze już istnieje!"}});
}

int LogKlj::SprawdzPoprawnosc(const QString &pk, TAppMapa *wartosci, QString &, bool edycja, bool pomin)
{
    if (pomin)
        return 1;
    const int nieokreslony = AppLog::System(QStringLiteral("KNT_NIEOKRESLONY"));
    const int detal = AppLog::System(QStringLiteral("KNT_DETAL"));
    const int kontrahent = AppLog::vynIntValue(wartosci, kKljKontrahent, 0);
    const std::optional<int> limit = limitKart();
    // Stands before the return for edited cards, so that renumbering an existing card is tested as
    // well.
    if (!vyn::views::Unikalne(Tabela(), kKljNumer, wartosci, pk))
        return Blad(kKljNumerZajety, QString(), vynKmn::kmnInformacja);
    if (edycja)
        return 1;
    // An absent FK_KNT was read as 0 and ends here too. Such cards never reach the limit below,
    // however many there are.
    if (kontrahent <= 0 || kontrahent == nieokreslony || kontrahent == detal)
        return kontrahentWymagany() ? Blad(kKljBezKontrahenta, QString(), vynKmn::kmnInformacja) : 1;
    // The new card is not counted yet, hence the strict comparison: with a limit of 3, a
    // contractor with 2 cards gets a third and one with 3 is refused.
    if (!limit || LiczbaKartKnt(kontrahent) < *limit)
        return 1;
    return Blad(kKljZaDuzoKart, QString(), vynKmn::kmnInformacja);
}

int LogKlj::Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *owner)
{
    const int prawo = Prawo(Polecenie::Dodaj, QStringLiteral("0"), wartosci);
    // Asked before the contractor list opens, so a user without the right is not made to choose
    // first.
    if (prawo <= 0)
        return prawo;
    // Takes the chosen contractor when the caller passed no values.
    TAppMapa wlasne;
    TAppMapa *w = wartosci ? wartosci : &wlasne;
    if (kontrahentWymagany()) {
        TAppMapa p{{QStringLiteral("_@TITLE"), QStringLiteral(" · WYBIERZ KONTRAHENTA · ")},
                   {QStringLiteral("_@HIDE_DETAILS"), AppLog::kJeden}};
        const int wybrany = vyn::views::Wybierz(IDX("MI_KNT"), p, owner);
        if (wybrany <= 0)
            return 0;
        AppLog::AddIf(w, kKljKontrahent, QString::number(wybrany));
    }
    return TLog::Dodaj(params, w, owner);
}

int LogKlj::LiczbaKartKnt(int kontrahent) const
{
    if (!Tabela())
        return 0;
    const TvynRecord warunek{{kKljKontrahent, QString::number(kontrahent)}};
    return Tabela()->RecordCount(Tabela()->MakeWhere(&warunek, QString()));
}

QString LogKlj::NumerKarty(const QString &tekst)
{
    qsizetype poczatek = 0;
    qsizetype koniec = tekst.size();
    // Cuts every character up to U+0020, so tabs and line ends go as well: " 12 34\r\n" gives "12
    // 34". Inner blanks stay, and a text of blanks alone gives an empty number.
    while (poczatek < koniec && tekst[poczatek].unicode() <= u' ')
        ++poczatek;
    while (koniec > poczatek && tekst[koniec - 1].unicode() <= u' ')
        --koniec;
    return tekst.mid(poczatek, koniec - poczatek);
}

std::map<QString, QString> LogKlj::KartaONumerze(const QString &numer)
{
    TvynRecord karta;
    TvynTable *tabela = vyn::views::Tabela(IDX("MI_KLJ"));
    if (!tabela)
        return karta;
    const TvynRecord warunek{{kKljNumer, numer}};
    // Callers tell a missing card by empty(), so a failed read must leave nothing in the record.
    if (tabela->SelectRecordWhere(&karta, tabela->MakeWhere(&warunek, QString()), true) <= 0)
        karta.clear();
    return karta;
}

int LogKlj::SprawdzKarte(const QString &numer) const
{
    const QString n = NumerKarty(numer);
    if (n.isEmpty())
        return -201;
    const TvynRecord karta = KartaONumerze(n);
    if (karta.empty())
        return -202;
    if (AppLog::vynValue(&karta, QStringLiteral("STATUS")) == AppLog::kJeden)
        return -203;
    return AppLog::vynIntValue(&karta, QStringLiteral("ID"), 0);
}

int LogKlj::SprawdzKlj(TAppMapa *params, QWidget *, int, TAppMapa *)
{
    return SprawdzKarte(AppLog::vynValue(params, kKljNumer));
}
