// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogDpz.h"

#include "Identifiers.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uDocSloty.h"
#include "uvynInterface.h"
#include "uvynPomocLogiki.h"
#include "uvynTable.h"

#include <QVariant>
#include <cmath>
#include <limits>
#include <optional>

using AppLog::vynValue;

namespace {

// One refusal: the code a check returns and the message ListaBledow shows for it. The texts are
// UTF-8 bytes with Polish letters, so they have to be read with QString::fromUtf8.
struct TBlad
{
    int kod;
    const char *tekst;
};

// "dozwolna" is the program's own spelling.
const TBlad kBledy[] = {
    {-201, "Brak asortymentu na magazynie."},
    {-202, "Nie odnaleziono wybranego dokumentu."},
    {-203, "Wybrany dokument musi być w brudnopisie."},
    {-204, "Niepoprawny numer seryjny."},
    {-205, "Produkt niedostępny na magazynie."},
    {-206, "Produkt jest zarezerwowany."},
    {-207, "Operacja dozwolna tylko dla dokumentów MM+ oznaczonych statusem 'W drodze'."},
    {-208, "Produkt o wskazanym numerze seryjnym nie został jeszcze wyprodukowany."},
    {-209, "Produkt jest już na stanie."},
    {-210, "Operacja dozwolna tylko dla dokumentów w brudnopisie."},
    {-211, "Wartość procentowa rabatu musi być mniejsza od 100."},
    {-212, "Cena sprzedaży musi być większa od zera."},
    {-213, "Ilość wydawanego asortymentu musi być większa od zera."},
    {-214, "Nie przekazano ID magazynu."},
    {-215, "Aby zmienić ilość należy najpierw zwolnić rezerwacje."},
    {-216, "Produkt jest już na jakimś dokumencie w brudnopisie."},
    {-217, "Nie można usunąć pozycji dokumentu korygującego."},
    {-218, "Brak numeru seryjnego lub nie jest on w produkcji jednostkowej."},
    {-219, "Produkt jest zarezerwowany."},
    {-220, "Produkt jest zarezerwowany."},
    {-221, "Cała partia jest zarezerwowana."},
};

// Each entry pairs a kind with an index, and a table and a view under the same index are two
// separate records. That is why MI_RZW and MI_DPZ both stand here twice.
constexpr vyn::views::TPrzeniesienie kRekordy[] = {
    {vyn::views::TPrzeniesienie::Tabela, IDX("MI_RZW")},
    {vyn::views::TPrzeniesienie::Widok, IDX("MI_RZW")},
    {vyn::views::TPrzeniesienie::Widok, IDX("MI_PDK")},
    {vyn::views::TPrzeniesienie::Procedura, IDX("SPI_P_RZW_REZERWACJE")},
    {vyn::views::TPrzeniesienie::Tabela, IDX("MI_DPZ")},
    {vyn::views::TPrzeniesienie::Widok, IDX("MI_DPZ")},
    {vyn::views::TPrzeniesienie::Widok, IDX("MI_RRBSM")},
};


// The text as a number ("," or "." as the decimal point); nullopt when it is none.
std::optional<double> liczba(const QString &tekst)
{
    // The fallback is NaN and not 0, so that a typed "0" stays a number while a text that does not
    // parse becomes nullopt. Callers that want 0 for such a text add value_or(0) themselves.
    const double w = AppLog::vynStrToDouble(tekst, std::numeric_limits<double>::quiet_NaN());
    return std::isnan(w) ? std::nullopt : std::optional<double>(w);
}

// The callers pass results of Tables.Val as well as of Views.Val, so a table serves here as a view
// does.
TvynRecord rekord(TvynView *widok, const QString &klucz)
{
    return vyn::views::RekordKlucza(widok, klucz);
}

// Selects the rows that belong to line pk. The where text is made by the record that is then
// queried, so it is built once for the reservation table and once for the view of sums; both must
// have the column FK_RZW_DPZ.
QString warunekLinii(const TvynView &widok, const QString &pk)
{
    TvynConditions warunki;
    warunki.emplace(QStringLiteral("FK_RZW_DPZ"),
                    TvynDbWhereConditions(vynSqlGlobal::woEqual, pk, QString(), false, false));
    return widok.MakeWhere(&warunki, QString());
}

}   // namespace

// The position in this array is the slot number, so a new order would put names on the wrong
// operations. A ninth name does not compile until iLICZBA_SLOTOW grows with it.
const char *const LogDpz::NazwySlotow[iLICZBA_SLOTOW] = {
    "RezerwacjaAsortymentu", "WydajAsortyment",          "WydajCzytnikiem",       "PrzyjmijCzytnikiem",
    "GenerujDokumentAuto",   "RezerwacjaPozycjiWydania", "ZmienStatusRealizacji", "EdycjaPozycjiPrzyjecia",
};

// Fills the operation slots and registers the function that releases reservations. The registered
// lambda holds this, so the object has to live as long as the function can be called.
LogDpz::LogDpz() : TLogPozycjiDokumentu(IDX("MI_DPZ"))
{
    // Slot, operation: each later change adds its operation at its slot (NazwySlotow).
    struct TSlot
    {
        int slot;
        int (LogDpz::*operacja)(TAppMapa *, QWidget *, int, TAppMapa *);
        // Built from a Polecenie value, from the name of a right, or from PrawoWSlocie, depending
        // on the row below.
        TPrawoOperacji prawo;
    };
    static const TSlot sloty[] = {
        {sloty::dpz::kRezerwacjaAsortymentu, &LogDpz::RezerwacjaAsortymentu, Polecenie::Edytuj},
        {sloty::dpz::kWydajAsortyment, &LogDpz::WydajAsortyment, QStringLiteral("UPR_MGZ_WDN")},
        {sloty::dpz::kWydajCzytnikiem, &LogDpz::WydajCzytnikiem, QStringLiteral("UPR_MGZ_WDN")},
        {sloty::dpz::kPrzyjmijCzytnikiem, &LogDpz::PrzyjmijCzytnikiem, QStringLiteral("UPR_MGZ_DST")},
        {sloty::dpz::kGenerujDokumentAuto, &LogDpz::GenerujDokumentAuto, PrawoWSlocie},
        {sloty::dpz::kRezerwacjaPozycjiWydania, &LogDpz::RezerwacjaPozycjiWydania, QStringLiteral("UPR_MGZ_WDN")},
        {sloty::dpz::kZmienStatusRealizacji, &LogDpz::ZmienStatusRealizacji, Polecenie::Edytuj},
        {sloty::dpz::kEdycjaPozycjiPrzyjecia, &LogDpz::EdycjaPozycjiPrzyjecia, Polecenie::Edytuj},
    };
    // A row with a null operation is passed over, which leaves its slot unregistered.
    for (const TSlot &s : sloty)
        if (s.operacja)
            UstawOperacje(s.slot, s.operacja, s.prawo);
    // A function of that name registered before stays.
    if (IF)
        IF->Funkcje.Ins(QStringLiteral("Dpz_Zwolnij_Rezerwacje"),
                        [this](TvynParametry *p) { return ZwolnijRezerwacje(p); });
}

QString LogDpz::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_DPZ_ID"));
}

// The second argument is not used: the text depends on the code alone.
QString LogDpz::ListaBledow(int kod, const QString &)
{
    for (const TBlad &b : kBledy)
        if (b.kod == kod)
            return QString::fromUtf8(b.tekst);
    return QString();
}

// The first refusal ends the checks and its code is returned; a result above 0 lets the save go
// on. For a refused discount, quantity or price, pole receives the column name. The reservation
// check has to stay last because it can write: a refusal after it would leave a reservation
// lowered for a line that was not saved.
int LogDpz::SprawdzPoprawnosc(const QString &pk, TAppMapa *wartosci, QString &pole, bool edycja, bool usuwanie)
{
    // A deletion is judged by the document alone, so the checks of discount, quantity and price do
    // not apply to it.
    if (usuwanie)
        return sprawdzUsuniecie(wartosci);
    if (zatwierdzony(pk, wartosci, edycja))
        return Blad(iDOKUMENT_NIE_DRAFT, QString(), vynKmn::kmnInformacja);
    const auto odmowa = [&](const char *kolumna, int kod) {
        pole = QLatin1String(kolumna);
        return Blad(kod, QString(), vynKmn::kmnInformacja);
    };
    // A text that is no number is refused as the value out of range would be.
    const std::optional<double> rabat = liczba(vynValue(wartosci, QStringLiteral("RABAT"), QStringLiteral("0")));
    // The discount is held negated, so this is the limit of 100 %: -99.5 passes and -100 is
    // refused. Values without RABAT count as no discount.
    if (!rabat || *rabat <= -100)
        return odmowa("RABAT", iRABAT);
    const std::optional<double> ilosc = liczba(vynValue(wartosci, QStringLiteral("ILOSC"), AppLog::kJeden));
    // Values without ILOSC count as 1 and pass; a sent "0" is refused.
    if (!ilosc || *ilosc <= 0)
        return odmowa("ILOSC", iILOSC);
    // The result is passed on unchanged, because it can be an error code or the 0 of a user who
    // declined the question.
    if (const int cena = sprawdzCene(wartosci, pole); cena <= 0)
        return cena;
    // Only a stored line can have reservations, so a new one passes without the lookup.
    const int wynik = edycja ? sprawdzRezerwacje(pk, wartosci) : 1;
    // A line sent without a number is numbered by the database: the null marker would fail the
    // required check of LP, which the insert trigger fills.
    if (wynik > 0 && wartosci && vynValue(wartosci, QStringLiteral("LP")) == QLatin1String("_@NULL"))
        wartosci->erase(QStringLiteral("LP"));
    return wynik;
}

bool LogDpz::zatwierdzony(const QString &pk, const TAppMapa *wartosci, bool edycja) const
{
    // The stored line's document and the one the values name: neither may be approved.
    QStringList dokumenty{vynValue(wartosci, QStringLiteral("FK_DEW"))};
    // An edit that names another document is still held to the one the line is stored on.
    if (edycja && Tabela()) {
        QString zapisany;
        Tabela()->SelectFieldPk(zapisany, QStringLiteral("FK_DEW"), pk);
        dokumenty << zapisany;
    }
    TvynTable *naglowki = AppIF->Tables.Val(IDX("MI_DEW"));
    for (const QString &dokument : dokumenty) {
        QString status;
        // Without the header table, or with a blank key, the status stays empty and that document
        // counts as not approved.
        if (naglowki && !dokument.trimmed().isEmpty())
            naglowki->SelectFieldPk(status, QStringLiteral("STATUS"), dokument);
        if (status.trimmed() == QLatin1String("2"))
            return true;
    }
    return false;
}

// Reads the header through FK_DEW of the values, so a deletion has to send that column. A header
// whose STATUS is not "1", an empty record included, refuses the deletion with -210.
int LogDpz::sprawdzUsuniecie(const TAppMapa *wartosci)
{
    const TvynRecord naglowek = rekord(AppIF->Tables.Val(IDX("MI_DEW")), vynValue(wartosci, QStringLiteral("FK_DEW")));
    if (vynValue(&naglowek, QStringLiteral("STATUS")) != AppLog::kJeden)
        return Blad(iDOKUMENT_NIE_DRAFT, QString(), vynKmn::kmnInformacja);
    const TvynRecord rodzaj = rekord(AppIF->Tables.Val(IDX("MI_DKM")), vynValue(&naglowek, QStringLiteral("FK_DKM")));
    // One flag other than "1" is enough to allow the deletion. With GRUPA "1", KIERUNEK "1" and
    // KOREKTA "0" the third pass returns 1; only three flags of "1" reach the refusal below.
    for (const char *kolumna : {"GRUPA", "KIERUNEK", "KOREKTA"})
        if (vynValue(&rodzaj, QLatin1String(kolumna)) != AppLog::kJeden)
            return 1;
    return Blad(iKOREKTA, QString(), vynKmn::kmnInformacja);
}

// Returns 1 to go on, 0 when the user declines a zero price, or the negative code. Values without
// CENA_WALUTA count as 1 and so pass at once.
int LogDpz::sprawdzCene(const TAppMapa *wartosci, QString &pole)
{
    // A price that is no number counts as 0.
    if (liczba(vynValue(wartosci, QStringLiteral("CENA_WALUTA"), AppLog::kJeden)).value_or(0) > 0)
        return 1;
    const TvynRecord naglowek = rekord(AppIF->Views.Val(IDX("MI_DEW")), vynValue(wartosci, QStringLiteral("FK_DEW")));
    // A header without a price list (0, or none at all) asks for no price; the form shows none then.
    const auto cennik = naglowek.find(QStringLiteral("FK_CNN_"));
    // The column is looked up with find so that a record lacking it is told apart from an empty
    // value. An empty or "0" price list ends the check here, while a missing column goes on to the
    // refusal or the question.
    if (cennik != naglowek.end() && (cennik->second.trimmed().isEmpty() || cennik->second == QLatin1String("0")))
        return 1;
    pole = QStringLiteral("CENA_WALUTA");
    // A document kind with this setting above 0 refuses a zero price outright; for the others the
    // user decides.
    if (vynValue(&naglowek, QStringLiteral("DKM_CENY_SPRZEDAZY"), QStringLiteral("0")).toInt() > 0)
        return Blad(iCENA_ZEROWA, QString(), vynKmn::kmnInformacja);
    const int odpowiedz =
        AppIF->Kom(QStringLiteral("Wprowadzono zerową cenę sprzedaży.\r\nCzy kontynuować?"), vynKmn::kmnZapytanie);
    return odpowiedz == vynKmn::odpTak ? 1 : 0;
}

// Compares the new quantity with the sum reserved for the line. With 5 reserved, a quantity of 5
// passes. A quantity of 3 lowers a single row of 5 to 3, but is refused when the 5 lie in two rows
// and RD_REZERWACJA is "1".
int LogDpz::sprawdzRezerwacje(const QString &pk, const TAppMapa *wartosci)
{
    TvynTable *rezerwacje = AppIF->Tables.Val(IDX("MI_RZW"));
    TvynView *sumy = AppIF->Views.Val(IDX("MI_RDPSM"));
    bool ok = false;
    // Only ok matters here: a key that is no whole number has no reservations to look up, and the
    // check passes.
    pk.toLongLong(&ok);
    if (!rezerwacje || !sumy || !ok)
        return 1;
    QString zarezerwowanaLinia;
    if (Tabela())
        Tabela()->SelectFieldPk(zarezerwowanaLinia, QStringLiteral("RD_REZERWACJA"), pk);
    const QString where = warunekLinii(*rezerwacje, pk);
    const int wiersze = rezerwacje->RecordCount(where);
    QString suma;
    sumy->SelectFieldWhere(suma, QStringLiteral("RZW_ILOSC"), warunekLinii(*sumy, pk));
    // A line without reservations has no sum and counts as 0, so it passes at the comparison
    // below.
    const double zarezerwowano = liczba(suma).value_or(0);
    const double ilosc = liczba(vynValue(wartosci, QStringLiteral("ILOSC"))).value_or(0);
    if (ilosc >= zarezerwowano)
        return 1;
    // With several rows nothing is lowered here: the line is refused or, without the RD_REZERWACJA
    // mark, let through.
    if (wiersze > 1)
        return zarezerwowanaLinia == AppLog::kJeden ? Blad(iZWOLNIJ_REZERWACJE, QString(), vynKmn::kmnInformacja) : 1;
    // One row: it follows the lowered quantity, so the line never holds more than it needs.
    if (wiersze == 1) {
        // The batch of the row is read first and handed on, as an empty text when it is not above
        // 0. If that read fails, the || stops before anything is written and the save ends with
        // -1.
        QString partia;
        if (rezerwacje->SelectFieldWhere(partia, QStringLiteral("FK_RZW_PRT"), where) < 0
            || vyn::views::UstawRezerwacje(pk, QString(), partia.toInt() > 0 ? partia : QString(),
                                           vynValue(wartosci, QStringLiteral("ILOSC")))
                <= 0)
            return -1;
    }
    return 1;
}

// TfrDpzEdc reads "KLONUJ" and then keeps the copied quantity and price instead of the product's
// defaults. emplace leaves a value that the caller has set already.
int LogDpz::Klonuj(int id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner)
{
    // Stands in for missing parameters; it lives until TLog::Klonuj has returned.
    TAppMapa lokalne;
    TAppMapa *p = params ? params : &lokalne;
    p->emplace(QStringLiteral("KLONUJ"), AppLog::kJeden);
    return TLog::Klonuj(id, p, wartosci, owner);
}

void LogDpz::ZmienDbTech(TvynDbTech *dbt)
{
    vyn::views::PrzeniesRekordy(kRekordy, dbt);
}
