// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogRbf.h"

#include "Convert.h"
#include "Identifiers.h"
#include "Rounding.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uLinPomoc.h"
#include "uLogCommon.h"
#include "uOdpowiedzi.h"
#include "uStawkaSprzedazy.h"
#include "uvynPomocLogiki.h"
#include "uvynTable.h"
#include "uWhsSloty.h"

#include <cmath>
#include <limits>

using lin::bladWyszukania;
using lin::edycjaLinii;
using lin::rekord;
using lin::tabela;
using lin::wartosc;
using lin::warunekKodu;
using lin::widok;
using lin::wTransakcji;

namespace {

// Checks, adds, edits and removes the lines of an issue document. New lines come in by three
// routes: Dodaj loops over the stock list or, in a search mode, hands over to
// DodajAsortymentDoSpecyfikacji, while DodajDoSpecyfikacji runs as an operation slot for a given
// product. Dodaj, DodajDoSpecyfikacji, Edytuj and Usun ask the right first and return its answer
// when it is not positive. The slot, the edit and the removal run inside wTransakcji, so that a
// line and its reservations change together. The free functions read records, units and rates and
// start reservations through the MI_RZW logic.
const vyn::views::TKomunikat kBledyRbf[] = {
    {-201, "Wartość procentowa rabatu musi być mniejsza od 100."},
    {-202, "Cena sprzedaży musi być większa od zera."},
    {-203, "Ilość wydawanego asortymentu musi być większa od zera."},
    {-206, "W bazie znajduje się więcej niż jedna karta asortymentu o podanych kryetriach."},
    {-207, "Brak asortymentu w magazynie."},
    {-901, "Nieprawidłowe wymiary arkusza / zestawu."},
    {-903, "Ilość zwracana nie może być większa od ilości pozostałej do zwrotu."},
};

// The records ZmienDbTech hands to PrzeniesRekordy. The table and the view of one index are
// separate entries, so listing one does not cover the other.
constexpr vyn::views::TPrzeniesienie kRekordyRbf[] = {
    {vyn::views::TPrzeniesienie::Tabela, IDX("MI_RBF")},
    {vyn::views::TPrzeniesienie::Widok, IDX("MI_RBF")},
    {vyn::views::TPrzeniesienie::Tabela, IDX("MI_RZW")},
    {vyn::views::TPrzeniesienie::Widok, IDX("MI_RZW")},
    {vyn::views::TPrzeniesienie::Widok, IDX("MI_PDK")},
    {vyn::views::TPrzeniesienie::Procedura, IDX("SPI_P_RZW_REZERWACJE")},
    {vyn::views::TPrzeniesienie::Tabela, IDX("MI_DPZ")},
    {vyn::views::TPrzeniesienie::Widok, IDX("MI_DPZ")},
    {vyn::views::TPrzeniesienie::Widok, IDX("MI_RRBSM")},
    {vyn::views::TPrzeniesienie::Procedura, IDX("SPI_P_DPZ_RZW_PRT_AUTOMAT")},
};

// Marks text that is no number. Comparisons such as < or <= with NaN are false, so a range check
// must ask std::isnan first or bad text would slip through it.
constexpr double kBrak = std::numeric_limits<double>::quiet_NaN();

// The number of the text; NaN when it is not one.
double liczbaRbf(const QString &tekst)
{
    return AppLog::vynStrToDouble(tekst, kBrak);
}

// The number of the text; the default when it is not one.
double liczba(const QString &tekst, double domyslna)
{
    const double v = liczbaRbf(tekst);
    return std::isnan(v) ? domyslna : v;
}

// Spaces around the number are dropped, but empty text, letters or a fraction give the default: "
// 7 " is 7, while "7.0" is not taken as 7. Keys pass through here before they are put into a where
// text, so what reaches the SQL is a plain integer.
int calkowita(const QString &tekst, int domyslna)
{
    bool ok = false;
    const int v = tekst.trimmed().toInt(&ok);
    return ok ? v : domyslna;
}

QString jedynka(bool warunek)
{
    return warunek ? QStringLiteral("1") : QStringLiteral("0");
}

// The system key as text, because the callers compare it with map values or store it in them.
QString systemowa(const char *kolumna)
{
    return QString::number(AppLog::System(QLatin1String(kolumna)));
}

// A slot of the reservation logic with the map; its result.
int rezerwacje(int slot, TAppMapa mapa, QWidget *owner)
{
    // OperacjaObiektu takes a pointer to a map it may change. The map is therefore passed by
    // value, which also lets callers give a const map or a braced list.
    return TLog::OperacjaObiektu(IDX("MI_RZW"), slot, &mapa, owner, 0, nullptr);
}

// Whether the line (or item) reserves and its product reserves by batch.
bool rezerwujePartie(const TAppMapa &linia, const TAppMapa &produkt)
{
    // A missing field counts as 0, so a line or product whose record was not found does not
    // reserve by batch.
    return wartosc(&linia, "RD_REZERWACJA", "0") == QLatin1String("1")
        && wartosc(&produkt, "REZERWACJA_PARTII", "0") == QLatin1String("2");
}

bool automatycznie(const TAppMapa &produkt)
{
    // Any value other than 0 switches the automatic choice of batches on; a missing field leaves
    // it off.
    return wartosc(&produkt, "REZERWACJA_PARTII_AUTOMAT", "0") != QLatin1String("0");
}

// Serves both a line and a document item. A line gives its key and an empty pozycja, and PI_DPZ_ID
// is then left out of the call; an item gives its own key and the text _@NULL in place of the
// line. The output values are dropped and the call's result is returned.
int automatycznaRezerwacja(const QString &linia, const QString &pozycja, const QString &ilosc)
{
    TAppMapa wejscie{{QStringLiteral("PI_RBF_ID"), linia}, {QStringLiteral("PI_ILOSC"), ilosc}};
    if (!pozycja.isEmpty())
        wejscie[QStringLiteral("PI_DPZ_ID")] = pozycja;
    TAppMapa wyniki;
    return AppLog::SPExecute(IDX("SPI_P_DPZ_RZW_PRT_AUTOMAT"), &wejscie, &wyniki);
}

// The first row of the view of the where text; empty when there is none.
TAppMapa pierwszy(TvynView *w, const QString &where)
{
    TvynRecordSet wiersze;
    // Sorting by ID keeps the choice stable when several rows match. A missing view, a failed
    // select and an empty result all end as an empty map, so callers test empty() or rely on the
    // defaults of wartosc.
    if (!w || w->SelectRecordSet(&wiersze, where, QStringLiteral("ID"), true) < 0 || wiersze.empty())
        return {};
    return wiersze.front();
}

// The key of the price list: the given one, else the default one ("0" when none is).
QString cennik(const TAppMapa *params)
{
    const QString dany = wartosc(params, "FK_CNN", "0");
    // The list form sends FK_CNN as 0 when its document has no price list, so 0 has to mean "not
    // given" just as a missing field does.
    if (dany != QLatin1String("0"))
        return dany;
    const TAppMapa domyslny = pierwszy(tabela("MI_CNN"), QStringLiteral(" WHERE DOMYSLNY = 1"));
    return wartosc(&domyslny, "ID", "0");
}

// The key of the VAT rate of the code.
QString stawka(const QString &kod)
{
    TvynView *svt = tabela("MI_SVT");
    // Without the table the rate is empty text, not 0.
    if (!svt)
        return QString();
    TvynConditions warunki;
    warunki.emplace(QStringLiteral("KOD"), TvynDbWhereConditions(vynSqlGlobal::woEqual, kod, QString(), false, true));
    return QString::number(svt->SelectPkValue(svt->MakeWhere(&warunki, QString())));
}

// The ratio licznik / mianownik is the number of base units in one issue unit. For a box of 12
// pieces it is 12 / 1, and a price per piece times this ratio is the price per box.
struct TJednostka
{
    QString symbol;
    QString bazowa;
    double licznik = 1.0;
    double mianownik = 1.0;
};

// The product's default issue unit and its base unit; without units the product's own symbol.
TJednostka jednostkaWydania(const QString &produkt, const QString &symbolProduktu)
{
    // The starting value is also the answer for a product without a default issue unit: its own
    // symbol in both places and a ratio of 1 / 1, which leaves the price unchanged.
    TJednostka j{symbolProduktu, symbolProduktu};
    TvynView *jm = widok("MI_PRD2JM");
    const int prd = calkowita(produkt, 0);
    const TAppMapa domyslna = pierwszy(jm, QStringLiteral(" WHERE FK_PRD = %1 AND DOMYSLNA_ROZCHOD = 1").arg(prd));
    if (domyslna.empty())
        return j;
    j.symbol = wartosc(&domyslna, "SYMBOL");
    j.licznik = liczba(wartosc(&domyslna, "PRZELICZNIK_LICZNIK"), 1.0);
    j.mianownik = liczba(wartosc(&domyslna, "PRZELICZNIK_MIANOWNIK"), 1.0);
    // When the issue unit is itself the base unit, the second query is not needed. Otherwise the
    // base row is looked up, and its symbol comes from an empty map if the product has none.
    if (wartosc(&domyslna, "BAZOWA") == QLatin1String("1")) {
        j.bazowa = j.symbol;
    } else {
        const TAppMapa bazowa = pierwszy(jm, QStringLiteral(" WHERE FK_PRD = %1 AND BAZOWA = 1").arg(prd));
        j.bazowa = wartosc(&bazowa, "SYMBOL");
    }
    return j;
}

}   // namespace

LogRbf::LogRbf() : TLogPozycjiDokumentu(IDX("MI_RBF"))
{
    // A line added to its document (the id names a product): the document's right, asked in the slot.
    UstawOperacje(sDodajDoSpecyfikacji, &LogRbf::DodajDoSpecyfikacji, PrawoWSlocie);
}

QString LogRbf::NewPKValue()
{
    // The key comes from a generator, so it is known before the row is written.
    return AppLog::GenId(QStringLiteral("P_RBF_ID"));
}

QString LogRbf::ListaBledow(int kod, const QString &)
{
    const QString opis = vyn::views::TekstBledu(kod, kBledyRbf);
    // Codes without an entry in kBledyRbf, such as iBRAK_KODU or iZ_CECHAMI, get their text from
    // bladWyszukania. A new code needs a text in one of the two places.
    return opis.isEmpty() ? bladWyszukania(kod) : opis;
}

int LogRbf::SprawdzPoprawnosc(const QString &pk, TAppMapa *wartosci, QString &pole, bool, bool usuwanie)
{
    if (usuwanie)
        return 1;
    // A discount or quantity that is no number is refused like one out of range.
    const double rabat = liczbaRbf(wartosc(wartosci, "RABAT", "0"));
    // A discount is stored as a negative percentage, so the lower bound is the limit: -99.5 passes
    // and -100, which would make the line free, is refused. A missing RABAT counts as 0 and
    // passes.
    if (std::isnan(rabat) || rabat <= -100.0)
        return vyn::views::Odmowa(*this, QStringLiteral("RABAT"), iRABAT, pole);
    // A map without ILOSC gets 1 here, so saving other fields alone is not refused. An ILOSC of 0
    // is refused, which is why Usun does not zero the quantity through this check.
    const double ilosc = liczbaRbf(wartosc(wartosci, "ILOSC", "1"));
    if (std::isnan(ilosc) || ilosc <= 0.0)
        return vyn::views::Odmowa(*this, QStringLiteral("ILOSC"), iILOSC, pole);
    // The price check has three outcomes: 1 goes on, 0 means the user declined the question, and a
    // negative code is a refusal. Both of the last two end the check before the return is looked
    // at.
    if (const int cena = sprawdzCene(wartosci, pole); cena <= 0)
        return cena;
    return sprawdzZwrot(pk, wartosci);
}

int LogRbf::sprawdzCene(const TAppMapa *wartosci, QString &pole)
{
    // The common case leaves early, before the header is read. A missing price counts as 1, so a
    // save that does not carry the price asks nothing.
    if (AppLog::vynStrToFloat(wartosc(wartosci, "CENA_WALUTA", "1"), 0) > 0)
        return 1;
    const TAppMapa naglowek = rekord(widok("MI_DEW"), wartosc(wartosci, "FK_DEW"));
    // A header whose FK_CNN_ is 0 has no price list, and a zero price is then accepted without a
    // question.
    if (wartosc(&naglowek, "FK_CNN_", "1") == QLatin1String("0"))
        return 1;
    // A kind of quantities only (an internal issue, a transfer) sells nothing: no sale price asked.
    const int ceny = calkowita(wartosc(&naglowek, "DKM_CENY_SPRZEDAZY", "0"), 0);
    if (ceny < 0)
        return 1;
    // The sign of DKM_CENY_SPRZEDAZY picks the outcome: 1 refuses the zero price, 0 lets the user
    // decide below, and a negative value has already passed above. A missing or unreadable value
    // counts as 0 and so leads to the question.
    if (ceny > 0)
        return vyn::views::Odmowa(*this, QStringLiteral("CENA_WALUTA"), iCENA, pole);
    // The field is set before the question, so that after a "Nie" the caller knows which field
    // stopped the save.
    pole = QStringLiteral("CENA_WALUTA");
    const QString pytanie = QStringLiteral("Wprowadzono zerową cenę sprzedaży.\r\nCzy kontynuować?");
    return AppIF->Kom(pytanie, vynKmn::kmnZapytanie) == vynKmn::odpNie ? 0 : 1;
}

int LogRbf::sprawdzZwrot(const QString &pk, const TAppMapa *wartosci)
{
    // The view is read by the line's own key. No row there means that the line corrects nothing,
    // which includes a new line saved under key 0, and the quantity is not limited.
    const TAppMapa korekta = rekord(widok("MI_RBFKOR"), pk);
    if (korekta.empty())
        return 1;
    TvynTable *dpw = tabela("MI_DPW");
    const QString where = QStringLiteral(" WHERE FK_DEW_POWIAZANY = %1 AND RODZAJ_POWIAZANIA = 5")
                              .arg(calkowita(wartosc(&korekta, "FK_DEW"), 0));
    // Without a link of kind 5 to the correction's document the line is not treated as a return,
    // and the limit below does not apply.
    if (!dpw || dpw->RecordCount(where) <= 0)
        return 1;
    // Returning exactly what is left is allowed: with 3 available, 3 passes and 4 gives iZWROT. A
    // missing ILOSC counts as 0 and passes.
    if (AppLog::vynStrToDouble(wartosc(wartosci, "ILOSC", "0"), 0)
        > AppLog::vynStrToDouble(wartosc(&korekta, "ILOSC_DOSTEPNA", "0"), 0))
        return Blad(iZWROT, QString(), vynKmn::kmnInformacja);
    return 1;
}

int LogRbf::WstawPustyRekord(TAppMapa *, TAppMapa *wartosci)
{
    if (!wartosci)
        return -1;
    // emplace keeps a NOWY the caller has already set; 1 is written when the field is absent.
    wartosci->emplace(QStringLiteral("NOWY"), QStringLiteral("1"));
    QString pole;
    return Zapisz(false, QStringLiteral("0"), pole, wartosci, false, false);
}

// Everything is added with emplace, so a parameter the caller has set wins over the value given
// here. Assigning with [] instead would silently override the calling form.
void LogRbf::parametryListy(TAppMapa &p, const TAppMapa &naglowek) const
{
    const std::pair<const char *, const char *> stale[] = {
        {"_@NO_DETAILS", "1"},
        {"_@SELECT_ENABLED", "1"},
        {"_@CANCEL_BUTTON_CAPTION", "Zakończ"},
        {"_@CANCEL_BUTTON_IMG", "1"},
        {"TYLKO_DOSTEPNE", "1"},
        {"BFLST_REFRESH", "1"},
        {"WYDAJ", "0"},
        {"WYDANIE", "1"},
    };
    for (const auto &[klucz, w] : stale)
        p.emplace(QLatin1String(klucz), QString::fromUtf8(w));
    const TAppMapa magazyn = rekord(tabela("MI_MGZ"), wartosc(&naglowek, "FK_MGZ"));
    if (wartosc(&magazyn, "TYP_WIDOKU") == QLatin1String("2"))
        p.emplace(QStringLiteral("_@ACTIVE"), QStringLiteral("1"));
    const QString rodzaj = wartosc(&naglowek, "FK_DKM");
    // For the document kind WKA the list gets the OPAKOWANIE parameter as well.
    if (calkowita(rodzaj, 0) == LogCommon::DokumentSystemowy(QStringLiteral("WKA")))
        p.emplace(QStringLiteral("OPAKOWANIE"), QStringLiteral("1"));
    const TAppMapa dkm = rekord(tabela("MI_DKM"), rodzaj);
    // Follows the same sign rule as sprawdzCene: 0 and above is a kind that sells, below 0 one of
    // quantities only. A missing value counts as -1, so the filter is not set for an unknown kind.
    if (calkowita(wartosc(&dkm, "CENY_SPRZEDAZY", "-1"), -1) >= 0)
        p.emplace(QStringLiteral("FMSMGWDLST::ASORTYMENT_HANDLOWY"), QStringLiteral("1"));
}

int LogRbf::Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *owner)
{
    if (const int uprawnienie = Prawo(Polecenie::Dodaj, QStringLiteral("0"), wartosci); uprawnienie <= 0)
        return uprawnienie;
    TAppMapa pusteParametry;
    TAppMapa puste;
    TAppMapa &p = params ? *params : pusteParametry;
    TAppMapa &w = wartosci ? *wartosci : puste;
    // The header gives the warehouse for both ways of adding, so a missing document ends the
    // method before a list is opened.
    const TAppMapa naglowek = rekord(tabela("MI_DEW"), wartosc(&w, "FK_DEW"));
    if (naglowek.empty())
        return odpowiedz::kBrakRekordu;
    const QString magazyn = wartosc(&naglowek, "FK_MGZ");
    if (calkowita(wartosc(&p, "TRYB_WYSZUKIWANIA", "0"), 0) != 0) {
        p[QStringLiteral("FK_MGZ")] = magazyn;
        return DodajAsortymentDoSpecyfikacji(&p, owner, 0, &w);
    }
    parametryListy(p, naglowek);
    // A product given by the caller is taken once; without one the list opens again after each
    // added line until it is closed without a choice. The result is then that of the last line
    // handled, or 0 when nothing was picked.
    const int staly = calkowita(wartosc(&w, "FK_PRD", "0"), 0);
    const QString bezNumeru = systemowa("NSR_ND");
    int wynik = 0;
    do {
        // The list gets p itself and may write its choice there, and __FK_NSR is read back from it
        // below. Setting it again on each pass keeps the serial number picked for one product from
        // ending up on the next.
        p[QStringLiteral("__FK_NSR")] = bezNumeru;
        p[QStringLiteral("FK_MGZ")] = magazyn;
        const int produkt =
            staly >= 1 ? staly : AppIF->fmLista(IDX("MI_SMGWD"), true, IDX("MI_PRD"), IDX("MI_SMGWD"), &p, owner);
        if (produkt <= 0)
            break;
        w[QStringLiteral("FK_PRD")] = QString::number(produkt);
        // wartosc takes its default as a plain character pointer. The temporary byte array behind
        // it lives until the end of this statement, so the pointer must not be kept in a variable
        // of its own.
        w[QStringLiteral("FK_NSR")] = wartosc(&p, "__FK_NSR", bezNumeru.toUtf8().constData());
        if (wartosc(&p, "FK_GPR") == systemowa("GPR_ND"))
            wynik = dodajPozycje(&p, &w, owner);
        else
            wynik = edycjaLinii(Identyfikator(), false, QStringLiteral("0"), &p, &w, owner);
    } while (staly < 1);
    return wynik;
}

int LogRbf::dodajPozycje(TAppMapa *params, TAppMapa *wartosci, QWidget *owner)
{
    // The item is added by the MI_DPZ logic, and its non-positive result, or -1 when that logic is
    // not there, is passed on unchanged.
    TLog *dpz = AppIF->Logs.Val(IDX("MI_DPZ"));
    const int pozycja = dpz ? dpz->Dodaj(params, wartosci, owner) : -1;
    if (pozycja <= 0)
        return pozycja;
    const QString klucz = QString::number(pozycja);
    // The item is read back from the table, since its product and quantity may differ from what
    // was passed in.
    const TAppMapa wiersz = rekord(tabela("MI_DPZ"), klucz);
    const TAppMapa produkt = rekord(tabela("MI_PRD"), wartosc(&wiersz, "FK_PRD"));
    if (!rezerwujePartie(wiersz, produkt))
        return pozycja;
    const TAppMapa mapa{{QStringLiteral("DPZ_ID"), klucz}};
    // This slot runs before the batches are chosen, in both the manual and the automatic branch;
    // rezerwacjePoDodaniu keeps the same order for lines.
    rezerwacje(sloty::rzw::kZwolnijRezerwacjeOgolna, mapa, owner);
    if (!automatycznie(produkt)) {
        if (rezerwacje(sloty::rzw::kPokazListeRezerwacji, mapa, owner) < 1)
            if (TvynTable *t = tabela("MI_DPZ"))
                t->DeletePk(klucz);
    } else {
        automatycznaRezerwacja(QStringLiteral("_@NULL"), klucz, wartosc(&wiersz, "ILOSC", "0"));
    }
    return pozycja;
}

int LogRbf::DodajAsortymentDoSpecyfikacji(TAppMapa *params, QWidget *owner, int, TAppMapa *wartosci)
{
    // The input is checked in order: first the code, then the warehouse, then the mode, so a
    // missing code is reported even in mode 0.
    const QString kod = wartosc(params, "KOD_WYSZUKIWANY");
    if (kod.isEmpty())
        return Blad(iBRAK_KODU, QString(), vynKmn::kmnInformacja);
    const QString magazyn = wartosc(params, "FK_MGZ");
    if (magazyn.isEmpty())
        return Blad(iBRAK_MAGAZYNU, QString(), vynKmn::kmnInformacja);
    if (calkowita(wartosc(params, "TRYB_WYSZUKIWANIA", "0"), 0) == 0)
        return 0;
    TvynView *stan = widok("MI_SMGWD");
    if (!stan)
        return Blad(iNIE_ZNALEZIONO, QString(), vynKmn::kmnInformacja);
    using vynSqlGlobal::woEqual;
    TvynConditions warunki;
    // Limits the search to what can be sold from this warehouse, without product templates, and to
    // one price list. Without FK_CNN a product priced in several lists could come back once per
    // list and be refused as ambiguous.
    const std::pair<const char *, QString> rowne[] = {
        {"FK_MGZ", magazyn},
        {"DO_SPRZEDAZY", QStringLiteral("1")},
        {"PRODUKT_DEFINIOWALNY_SZABLON", QStringLiteral("0")},
        {"FK_CNN", cennik(params)},
    };
    for (const auto &[pole, v] : rowne)
        warunki.emplace(QLatin1String(pole), TvynDbWhereConditions(woEqual, v, QString(), false, false));
    TvynRecordSet wiersze;
    // The condition on the typed code is appended to the finished where text, so it narrows the
    // conditions above.
    stan->SelectRecordSet(&wiersze, stan->MakeWhere(&warunki, QString()) + warunekKodu(stan, kod), QString(), true);
    if (wiersze.empty())
        return Blad(iNIE_ZNALEZIONO, QString(), vynKmn::kmnInformacja);
    // Several matches are refused rather than the first one taken, because the code does not say
    // which product was meant.
    if (wiersze.size() > 1)
        return Blad(iWIELE, QString(), vynKmn::kmnInformacja);
    const TAppMapa &w = wiersze.front();
    // A base product stands for its variants and cannot be put on a line itself. A missing field
    // counts as 1 and is refused too.
    if (calkowita(wartosc(&w, "PRODUKT_BAZOWY", "1"), 1) == 1)
        return Blad(iZ_CECHAMI, QString(), vynKmn::kmnInformacja);
    // Stock is controlled unless KONTROLUJ_STAN is 0. Without control the product can be issued
    // with nothing in stock, and the quantity below is not cut down.
    const bool kontrola = calkowita(wartosc(&w, "KONTROLUJ_STAN", "1"), 1) != 0;
    const double naStanie = liczba(wartosc(&w, "ILOSC"), 0.0);
    if (kontrola && naStanie <= 0)
        return Blad(iBRAK_STANU, QString(), vynKmn::kmnInformacja);
    // The starting quantity is the product's SPRZEDAWAC_PO, or 1 when it is not a number, but no
    // more than is in stock under control: a step of 6 with 4 left gives 4.
    double ilosc = liczba(wartosc(&w, "SPRZEDAWAC_PO"), 1.0);
    if (kontrola && ilosc > naStanie)
        ilosc = naStanie;
    const bool brutto = calkowita(wartosc(wartosci, "CENA_BRUTTO", "0"), 0) != 0;
    // The document's net or gross setting chooses the column, and the same flag is stored on the
    // line, so price and flag have to stay in step.
    const QString cenaBazowa = wartosc(&w, brutto ? "CEN_CENA_WALUTA_BRUTTO" : "CEN_CENA_WALUTA", "0");
    const QString produkt = wartosc(&w, "ID");
    QString vat = wartosc(&w, "FK_SVT");
    // On a document sold at the zero rate the product's own VAT rate is replaced: "np." for a
    // product of TYP 2, "0%" for the others.
    if (StawkaZerowaSprzedazy(wartosc(wartosci, "FK_DEW")))
        vat = stawka(wartosc(&w, "TYP") == QLatin1String("2") ? QStringLiteral("np.") : QStringLiteral("0%"));
    const TJednostka jm = jednostkaWydania(produkt, wartosc(&w, "JM_SYMBOL"));
    // The defaults in jednostkaWydania cover text that is no number, but not a stored 0, so the
    // division is guarded here.
    const double mianownik = jm.mianownik == 0.0 ? 1.0 : jm.mianownik;
    // Turns the price per base unit into one per issue unit and rounds it to 2 places, halves away
    // from zero: 12 / 1 at 1.25 gives 15.00, and 1 / 3 at 10 gives 3.33. The unrounded base price
    // is kept in CENA_WALUTA_JM_BAZOWA.
    const double cena = vyn::rtl::roundHalfAway(jm.licznik / mianownik * liczba(cenaBazowa, 0.0), 2);
    const QString iloscTekst = vyn::rtl::FloatToStr(ilosc);
    TAppMapa linia{
        {QStringLiteral("FK_DEW"), wartosc(wartosci, "FK_DEW")},
        {QStringLiteral("FK_PRD"), produkt},
        {QStringLiteral("JM_KOD"), jm.symbol},
        {QStringLiteral("JM_BAZOWA_KOD"), jm.bazowa},
        {QStringLiteral("JM_PRZELICZNIK_LICZNIK"), QStringLiteral("1")},
        {QStringLiteral("JM_PRZELICZNIK_MIANOWNIK"), QStringLiteral("1")},
        {QStringLiteral("ILOSC"), iloscTekst},
        {QStringLiteral("ILOSC_JM"), iloscTekst},
        {QStringLiteral("FK_SVT"), vat},
        {QStringLiteral("CENA_BRUTTO"), jedynka(brutto)},
        {QStringLiteral("CENA_ZAKUPU"), wartosc(&w, "BAZOWA_CENA_ZAKUPU", "0")},
        {QStringLiteral("RABAT"), wartosc(wartosci, "RABAT", "0")},
        {QStringLiteral("FK_NSR"), systemowa("NSR_ND")},
        {QStringLiteral("NOWY"), QStringLiteral("0")},
        {QStringLiteral("CENA_WALUTA_JM_BAZOWA"), cenaBazowa},
        {QStringLiteral("CENA_WALUTA"), vyn::rtl::FloatToStr(cena)},
        // The table requires the product's code on the line.
        {QStringLiteral("PRD_KOD"), wartosc(&w, "KOD")},
        {QStringLiteral("PRD_NAZWA"), wartosc(&w, "NAZWA")},
    };
    QString pole;
    // The line is stored before the form opens, because the form is opened for editing by key.
    // Leaving the form with a result below 1 then removes the row again.
    const int klucz = Zapisz(false, QStringLiteral("0"), pole, &linia, false, false);
    if (klucz <= 0)
        return klucz;
    TAppMapa doFormy{{QStringLiteral("FK_PRD"), produkt}, {QStringLiteral("FK_DEW"), wartosc(wartosci, "FK_DEW")}};
    TAppMapa parametry;
    if (edycjaLinii(Identyfikator(), true, QString::number(klucz), &parametry, &doFormy, owner) < 1)
        AppLog::Usun(Tabela(), QString::number(klucz));
    return klucz;
}

int LogRbf::rezerwacjePoDodaniu(int linia, QWidget *owner)
{
    // The line is read again after the form, so the reservation uses the quantity the user saved
    // and not the one first proposed.
    const QString klucz = QString::number(linia);
    const TAppMapa wiersz = rekord(Tabela(), klucz);
    const TAppMapa produkt = rekord(tabela("MI_PRD"), wartosc(&wiersz, "FK_PRD"));
    if (!rezerwujePartie(wiersz, produkt))
        return linia;
    rezerwacje(sloty::rzw::kZwolnijRezerwacjeOgolna, {{QStringLiteral("RBF_ID"), klucz}}, owner);
    // Manual choice returns the result of the reservation list and automatic choice that of the
    // procedure. Either one replaces the line's key as the result of the whole add.
    if (!automatycznie(produkt))
        return rezerwacje(sloty::rzw::kPokazListeRezerwacji,
                          {{QStringLiteral("RBF_ID"), klucz}, {QStringLiteral("ZABLOKUJ_ZEROWA_ILOSC"), "1"}}, owner);
    return automatycznaRezerwacja(klucz, QString(), wartosc(&wiersz, "ILOSC", "0"));
}

int LogRbf::DodajDoSpecyfikacji(TAppMapa *params, QWidget *owner, int id, TAppMapa *wartosci)
{
    TAppMapa pusteParametry;
    TAppMapa puste;
    TAppMapa &p = params ? *params : pusteParametry;
    TAppMapa &w = wartosci ? *wartosci : puste;
    // The values' document decides, as for every line added to it: a sale's lines the sales rights.
    if (const int uprawnienie = Prawo(Polecenie::Dodaj, QStringLiteral("0"), &w); uprawnienie <= 0)
        return uprawnienie;
    int produkt = id;
    const TAppMapa karta = rekord(tabela("MI_PRD"), QString::number(id));
    // A filled FK_CGR means that the product has variants. The list of variants then opens for it,
    // and the variant picked there goes on the line in place of the id given.
    if (!wartosc(&karta, "FK_CGR").isEmpty()) {
        const TAppMapa naglowek = rekord(tabela("MI_DEW"), QString::number(calkowita(wartosc(&w, "FK_DEW"), 0)));
        p[QStringLiteral("_@SELECT_ENABLED")] = QStringLiteral("0");
        p[QStringLiteral("_@TOP_OFFSET")] = QStringLiteral("50");
        p[QStringLiteral("_@LEFT_OFFSET")] = QStringLiteral("50");
        p[QStringLiteral("ID_PRD_BAZOWY")] = QString::number(id);
        p[QStringLiteral("FK_MGZ")] = wartosc(&naglowek, "FK_MGZ");
        produkt = AppIF->fmLista(IDX("MI_PCCSMG"), true, IDX("MI_PRD"), IDX("MI_PCCSMG"), &p, owner);
    }
    // Closing the variant list without a choice ends here with 0, before the transaction starts.
    if (produkt <= 0)
        return 0;
    w[QStringLiteral("FK_PRD")] = QString::number(produkt);
    w[QStringLiteral("FK_NSR")] = systemowa("NSR_ND");
    return wTransakcji(*this, [&] {
        const int linia = edycjaLinii(Identyfikator(), false, QStringLiteral("0"), &p, &w, owner);
        return linia > 0 ? rezerwacjePoDodaniu(linia, owner) : linia;
    });
}

int LogRbf::przegladRezerwacji(const QString &klucz, int linia, QWidget *owner)
{
    const TAppMapa wiersz = rekord(Tabela(), QString::number(linia));
    const TAppMapa produkt = rekord(tabela("MI_PRD"), wartosc(&wiersz, "FK_PRD", "0"));
    // A line that does not reserve needs no review; 1 tells Edytuj to go on.
    if (wartosc(&wiersz, "RD_REZERWACJA", "0") != QLatin1String("1"))
        return 1;
    const QString where = QStringLiteral(" WHERE FK_RZW_RBF = %1").arg(calkowita(klucz, 0));
    TvynTable *rzw = tabela("MI_RZW");
    const int ile = rzw ? rzw->RecordCount(where) : 0;
    QString suma;
    if (TvynView *sumy = widok("MI_RRBSM"))
        sumy->SelectFieldWhere(suma, QStringLiteral("RZW_ILOSC"), where);
    const double zarezerwowano = liczba(suma, 0.0);
    const double ilosc = liczba(wartosc(&wiersz, "ILOSC", "0"), 0.0);
    const int poPartii = calkowita(wartosc(&produkt, "REZERWACJA_PARTII", "0"), 0);
    // Products reserved by batch (2) get the list after each edit. Below 2 it opens when the
    // reservations exceed the new quantity, unless there is exactly one: with quantity 5 and two
    // reservations totalling 8 the list opens, with a single reservation of 8 it does not. Values
    // above 2 skip it.
    if (poPartii == 2 || (poPartii < 2 && ile != 1 && ilosc < zarezerwowano))
        return rezerwacje(sloty::rzw::kPokazListeRezerwacji,
                          {{QStringLiteral("RBF_ID"), QString::number(linia)},
                           {QStringLiteral("ZABLOKUJ_ZEROWA_ILOSC"), QStringLiteral("1")}},
                          owner);
    return 1;
}

int LogRbf::Edytuj(int id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner)
{
    if (const int uprawnienie = Prawo(Polecenie::Edytuj, QString::number(id)); uprawnienie <= 0)
        return uprawnienie;
    const QString klucz = QString::number(id);
    int forma = 0;
    wTransakcji(*this, [&] {
        forma = edycjaLinii(Identyfikator(), true, klucz, params, wartosci, owner);
        // A cancelled or failed form skips the review, since the line has not changed.
        if (forma <= 0)
            return forma;
        return przegladRezerwacji(klucz, forma, owner) >= 1 ? forma : 0;
    });
    return forma;
}

int LogRbf::Usun(const QString &pk, TAppMapa *)
{
    if (const int uprawnienie = Prawo(Polecenie::Usun, pk); uprawnienie <= 0)
        return uprawnienie;
    bool ok = false;
    const int linia = pk.toInt(&ok);
    return wTransakcji(*this, [&] {
        // The row stays in the table with quantity 0, and the line list filters such rows out.
        // SprawdzPoprawnosc would refuse 0, so the value is written through the table.
        TvynRecord zero{{QStringLiteral("ILOSC"), QStringLiteral("0")}};
        QString pole;
        const int wynik = Tabela()->UpdatePk(&zero, pole, pk, true, true);
        // The reservations are touched after the line itself was zeroed, and when the key is a
        // number, as it goes into the where text below.
        if (wynik <= 0 || !ok)
            return wynik;
        // The line's reservations go with it, so that stock is no longer held for it.
        TvynTable *rzw = tabela("MI_RZW");
        const QString where = QStringLiteral(" WHERE FK_RZW_RBF = %1").arg(linia);
        TvynRecord bez{{QStringLiteral("RZW_ILOSC"), QStringLiteral("0")}};
        // A line without reservations skips the update. A failed update gives -1 in place of the
        // line's good result, so the transaction does not end as a success.
        if (rzw && rzw->RecExists(where) && rzw->UpdateWhere(&bez, pole, where, false) < 0)
            return -1;
        return wynik;
    });
}

void LogRbf::ZmienDbTech(TvynDbTech *dbt)
{
    vyn::views::PrzeniesRekordy(kRekordyRbf, dbt);
}
