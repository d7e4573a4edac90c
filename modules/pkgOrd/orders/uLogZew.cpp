// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogZew.h"

#include "Convert.h"
#include "Identifiers.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uDocSloty.h"
#include "uLogCommon.h"
#include "uOdpowiedzi.h"
#include "uOrdSloty.h"
#include "uvynPomocLogiki.h"
#include "uvynTable.h"
#include "uZewPomoc.h"

using AppLog::vynIntValue;
using AppLog::vynValue;

namespace {

using vyn::views::TPrzeniesienie;

// ListaBledow looks codes up here. A new code needs both its constant in the class and a row in
// this table, otherwise the user gets no text for it.
const vyn::views::TKomunikat kBledy[] = {
    {LogZew::iEDYCJA_ZATWIERDZONEGO, "Nie można edytować zatwierdzonego dokumentu."},
    {LogZew::iDOSTAWA_NIEZATWIERDZONEGO, "Nie można zrealizować dostawy z niezatwierdzonego dokumentu zamówienia."},
    {LogZew::iPOWIAZANIA_PRODUKCJI,
     "Nie można przywrócić zamówienia do brudnopisu ponieważ istnieją powiązania w module produkcji."},
    {LogZew::iFAKTURY_ZALICZKOWE,
     "Nie można przywrócić zamówienia do brudnopisu ponieważ wystawiono faktury zaliczkowe."},
    {LogZew::iZREALIZOWANE, "Nie można wystawić dokumentu, ponieważ zamówienie zostało już zrealizowane."},
    {LogZew::iREZERWACJA_FINALNA, "Aby wystawić fakturę finalną należy zarezerwować cały niezrealizowany asortyment."},
    {LogZew::iBRAK_UPRAWNIEN, "Brak uprawnień do wykonania tej operacji."},
};

// Everything an order's transaction touches, whether this object uses it itself or the windows
// and logic it calls do.
constexpr TPrzeniesienie kRekordy[] = {
    {TPrzeniesienie::Tabela, IDX("MI_ZSZ")},
    {TPrzeniesienie::Widok, IDX("MI_ZSZ")},
    {TPrzeniesienie::Tabela, IDX("MI_DEW")},
    {TPrzeniesienie::Widok, IDX("MI_DEW")},
    {TPrzeniesienie::Tabela, IDX("MI_RBF")},
    {TPrzeniesienie::Widok, IDX("MI_DPZZAL")},
    {TPrzeniesienie::Tabela, IDX("MI_DPZ")},
    {TPrzeniesienie::Tabela, IDX("MI_PEG")},
    {TPrzeniesienie::Tabela, IDX("MI_PRD")},
    {TPrzeniesienie::Widok, IDX("MI_DPZZO")},
    {TPrzeniesienie::Procedura, IDX("SPI_P_DEW_0TO1")},
    {TPrzeniesienie::Procedura, IDX("SPI_P_DEW_1TO2")},
    {TPrzeniesienie::Procedura, IDX("SPI_P_DEW_WARTOSC")},
    {TPrzeniesienie::Procedura, IDX("SPI_P_ZSZ_DODAJ")},
    {TPrzeniesienie::Procedura, IDX("SPI_P_ZSZ_KLONUJ_POZYCJE")},
    {TPrzeniesienie::Procedura, IDX("SPI_P_DPZ_DOSTAWA_Z_ZAMOWIENIA")},
    {TPrzeniesienie::Procedura, IDX("SPI_P_DEW_FAK_ZALICZKA")},
    {TPrzeniesienie::Procedura, IDX("SPI_P_DEW_FAK_FINALNA")},
    {TPrzeniesienie::Procedura, IDX("SPI_P_DPZ_ZAL_MAX_KWOTA")},
    {TPrzeniesienie::Procedura, IDX("SPI_P_DPZ_ZAL_PROPORCJONALNIE")},
    {TPrzeniesienie::Procedura, IDX("SPI_P_FNN_FROM_DEW")},
    {TPrzeniesienie::Procedura, IDX("SPI_P_DPZ_DOSTAWA_Z_KOLEKTORA")},
    {TPrzeniesienie::Procedura, IDX("SPI_P_DPZ_RZW_PRT_AUTOMAT")},
    {TPrzeniesienie::Procedura, IDX("SPI_P_DPZ_WYDANIE_Z_KOLEKTORA")},
    {TPrzeniesienie::Procedura, IDX("SPI_P_DPZ_USTAW_LP")},
    {TPrzeniesienie::Procedura, IDX("SPI_P_DEW_NOWE_ZO")},
    {TPrzeniesienie::Tabela, IDX("MI_RZW")},
    {TPrzeniesienie::Widok, IDX("MI_RZW")},
    {TPrzeniesienie::Widok, IDX("MI_DPZ")},
    {TPrzeniesienie::Tabela, IDX("MI_DPZ")},
    {TPrzeniesienie::Widok, IDX("MI_PDK")},
    {TPrzeniesienie::Procedura, IDX("SPI_P_RZW_REZERWACJE")},
    {TPrzeniesienie::Widok, IDX("MI_RRBSM")},
    {TPrzeniesienie::Tabela, IDX("MI_DKL")},
    {TPrzeniesienie::Tabela, IDX("MI_RJS")},
    {TPrzeniesienie::Widok, IDX("MI_RDPSM")},
    {TPrzeniesienie::Widok, IDX("MI_ZSRZM")},
    {TPrzeniesienie::Tabela, IDX("MI_ZSR")},
    {TPrzeniesienie::Tabela, IDX("MI_NSRZSZ")},
    {TPrzeniesienie::Procedura, IDX("SPI_P_NSRZSZ_GENERUJ")},
    {TPrzeniesienie::Procedura, IDX("SPI_P_NSRZSZ_UAKTUALNIJ")},
    {TPrzeniesienie::Procedura, IDX("SPI_P_NSR_KONFIGURACJA")},
};

// Dodaj refuses to start without a value under this key, and Klonuj copies it from the source
// order.
const QString kFkDkm = QStringLiteral("FK_DKM");
// The recipient's key in the header. It is read after the header form has run and then handed to
// the item window.
const QString kFkKnt2 = QStringLiteral("FK_KNT2_");

using zew::formularzNaglowka;
using zew::procedura;

// The recipient as the item window takes it: only a positive whole number.
bool dodatniKlucz(const QString &tekst)
{
    // Text that is no whole number converts to 0, so "", "12a", "0" and "-3" are all refused and
    // "12" is accepted.
    bool ok = false;
    return tekst.toInt(&ok) > 0 && ok;
}

}   // namespace

// The object works on the rows of the document register, and each slot constant is tied to its
// method here. The last argument settles the right needed: that of a command such as
// Polecenie::Edytuj, a right named by its code, or PrawoWSlocie for slots that test the right
// themselves. A slot moved to PrawoWSlocie therefore needs its own test inside the method.
LogZew::LogZew() : TLog(IDX("MI_DEW"))
{
    UstawOperacje(sloty::zew::kWydanie, &LogZew::Wydanie, TylkoOdczyt);
    UstawOperacje(sloty::zew::kSzczegolyZamowienia, &LogZew::SzczegolyZamowienia, TylkoOdczyt);
    UstawOperacje(sloty::zew::kDostawaZZamowienia, &LogZew::DostawaZZamowienia, QStringLiteral("UPR_MGZ_DST"));
    UstawOperacje(sloty::zew::kZaliczkaZZamowienia, &LogZew::ZaliczkaZZamowienia, PrawoWSlocie);
    UstawOperacje(sloty::zew::kBrudnopis, &LogZew::Brudnopis, PrawoWSlocie);
    UstawOperacje(sloty::zew::kRezerwujAsortyment, &LogZew::RezerwujAsortyment, Polecenie::Edytuj);
    UstawOperacje(sloty::zew::kZDBrudnopis, &LogZew::ZDBrudnopis, PrawoWSlocie);
    UstawOperacje(sloty::zew::kZmienTrybRezerwacji, &LogZew::ZmienTrybRezerwacji, Polecenie::Edytuj);
    UstawOperacje(sloty::zew::kZmienStatusyRealizacji, &LogZew::ZmienStatusyRealizacji, Polecenie::Edytuj);
    UstawOperacje(sloty::zew::kZmienTrybRezerwacjiZprpz, &LogZew::ZmienTrybRezerwacjiZprpz, Polecenie::Edytuj);
    UstawOperacje(sloty::zew::kZmienStatus, &LogZew::ZmienStatus, Polecenie::Edytuj);
    UstawOperacje(sloty::zew::kWyslijDoKolektora, &LogZew::WyslijDoKolektora, Polecenie::Edytuj);
    UstawOperacje(sloty::zew::kImportujZKolektora, &LogZew::ImportujZKolektora, PrawoWSlocie);
    UstawOperacje(sloty::zew::kPrzetwarzajDaneKolektoraPrzyjecie, &LogZew::PrzetwarzajDaneKolektoraPrzyjecie,
                  Polecenie::Edytuj);
    UstawOperacje(sloty::zew::kWycofajZKolektora, &LogZew::WycofajZKolektora, Polecenie::Edytuj);
    UstawOperacje(sloty::zew::kPrzetwarzajDaneKolektoraWydanie, &LogZew::PrzetwarzajDaneKolektoraWydanie,
                  Polecenie::Edytuj);
}

QString LogZew::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_DEW_ID"));
}

// The register's own logic object shows the document, so an order looks the same here as when
// opened from the register. Without that object the result is -1.
int LogZew::Podglad(int id, TAppMapa *params, QWidget *owner)
{
    TLog *dokumenty = AppIF ? AppIF->Logs.Val(IDX("MI_DEW")) : nullptr;
    return dokumenty ? dokumenty->Podglad(id, params, owner) : -1;
}

QString LogZew::ListaBledow(int kod, const QString &)
{
    return vyn::views::TekstBledu(kod, kBledy);
}

QString LogZew::KodPrawa(Polecenie polecenie, const QString &, const TAppMapa *) const
{
    // Every record this object adds, edits or deletes is an order.
    return zew::PrawoZamowien(polecenie);
}

void LogZew::ZmienDbTech(TvynDbTech *dbt)
{
    // The list moves the object's own table as well; the base is not called.
    vyn::views::PrzeniesRekordy(kRekordy, dbt);
}

TAppMapa LogZew::naglowek(int id) const
{
    TAppMapa rekord;
    // A failed read clears whatever the map may have received, so callers can rely on empty()
    // alone. A key of 0 or below is not looked up and also gives an empty map.
    if (Tabela() && id > 0 && Tabela()->SelectRecordPk(&rekord, QString::number(id), true) <= 0)
        rekord.clear();
    return rekord;
}

// Opens the item list bound to the order through FK_DEW, with two closing buttons whose results, 1
// and 2, decide what zatwierdzLubWycen does next. Both Dodaj and Edytuj call it inside their open
// transaction, so a result below 1 makes them undo what the user did in the window. Without the
// application interface it returns -1, which counts as a cancelled step.
int LogZew::krokPozycji(int id, bool dodawanie, const QString &odbiorca, QWidget *owner) const
{
    TAppMapa p{
        {QStringLiteral("_@LISTA_ZATWIERDZ"), AppLog::kJeden},
        {QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_DEW")},
        {QStringLiteral("_@FK_VALUE"), QString::number(id)},
        {QStringLiteral("_@BUTTON_CAPTION"), QStringLiteral("Zapisz i zatwierdź dokument")},
        {QStringLiteral("_@BUTTON_IMG"), QStringLiteral("3")},
        {QStringLiteral("_@SECOND_BUTTON"), QStringLiteral("Zapisz do brudnopisu")},
        {QStringLiteral("_@SECOND_BUTTON_IMG"), QStringLiteral("2")},
        {QStringLiteral("_@TRANSACTION"), AppLog::kJeden},
        {QStringLiteral("_@MULTISELECT"), AppLog::kJeden},
    };
    // A new order opens straight on inserting an item and gets its default FK_GPR. The recipient
    // is passed only when it is a real key, while for an existing order it is passed as stored,
    // even when empty.
    if (dodawanie) {
        p[QStringLiteral("_@AUTOINSERT")] = AppLog::kJeden;
        p[QStringLiteral("FK_GPR")] = QString::number(AppLog::System(QStringLiteral("GPR_ND")));
        if (dodatniKlucz(odbiorca))
            p[QStringLiteral("ID_KNT_ODBIORCA")] = odbiorca;
    } else {
        p[QStringLiteral("ID_KNT_ODBIORCA")] = odbiorca;
    }
    constexpr int kPozycje = IDX("MI_DPZZO");
    return AppIF ? AppIF->fmLista(kPozycje, true, IDX("MI_ZSZ"), kPozycje, &p, owner) : -1;
}

void LogZew::zatwierdzLubWycen(int id, int r, QWidget *owner)
{
    if (r == 1) {
        TAppMapa p, w;
        // A refused approval is only reported. The method returns nothing, so the caller still
        // commits and the order remains as a draft with its items.
        if (TLog::OperacjaObiektu(IDX("MI_DEW"), sloty::dew::kZatwierdzDokument, &p, owner, id, &w) < 1)
            zew::informacja("Dokument został zapisany do brudnopisu.");
        return;
    }
    // Reached with r = 2, since both callers leave earlier for anything below 1. The order stays a
    // draft and only its value is worked out.
    procedura(IDX("SPI_P_DEW_WARTOSC"), id);
}

// Each step can end the adding: the right, the FK_DKM value, the contractor choice and the header
// form. Up to the form nothing has to be undone. Once it returns a positive key the header is
// stored, and every later failure must pass through the deletion at the end.
int LogZew::Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *owner)
{
    if (const int p = Prawo(Polecenie::Dodaj, QStringLiteral("0"), wartosci); p <= 0)
        return p;
    if (!wartosci || vynValue(wartosci, kFkDkm).isEmpty())
        return 0;
    if (TLog::OperacjaObiektu(IDX("MI_DEW"), sloty::dew::kWyborKontrahenta, wartosci, owner, 0, nullptr) <= 0)
        return 0;
    TAppMapa lokalne;
    // The form gets a local map when the caller gave no parameters, so it receives a valid pointer
    // either way. The key "0" stands for no source record, where Klonuj passes the key of the
    // order being copied.
    const int n = formularzNaglowka(false, QStringLiteral("0"), params ? params : &lokalne, wartosci, owner);
    if (n <= 0)
        return n;
    // Taken after the form, because the user may have picked or changed the recipient there.
    const QString odbiorca = vynValue(wartosci, kFkKnt2);
    // The lambda's result decides the transaction: 0 rolls it back, the positive key commits it.
    // P_DEW_NOWE_ZO runs before r is looked at, but a cancelled item step still returns 0 and
    // takes its effects back too.
    const int wynik = vyn::views::WTransakcji(*this, [&] {
        procedura(IDX("SPI_P_DEW_0TO1"), n);
        const int r = krokPozycji(n, true, odbiorca, owner);
        const int s = procedura(IDX("SPI_P_DEW_NOWE_ZO"), n);
        if (r < 1 || s < 1)
            return 0;
        zatwierdzLubWycen(n, r, owner);
        return n;
    });
    if (wynik > 0)
        return wynik;
    // Nothing of a cancelled order stays: the header was stored before the transaction.
    procedura(IDX("SPI_P_DEW_USUN"), n);
    return 0;
}

// The header decides the path. A missing record ends with a message, an order with STATUS 2 goes
// to the register's edit, and the rest are edited here with their items. In contrast to Dodaj, the
// header form runs inside the transaction, so leaving the item step also undoes changes made to
// the header.
int LogZew::Edytuj(int id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner)
{
    if (const int p = Prawo(Polecenie::Edytuj, QString::number(id)); p <= 0)
        return p;
    const TAppMapa stary = naglowek(id);
    if (stary.empty())
        return Blad(odpowiedz::kBrakRekordu, QString(), vynKmn::kmnInformacja);
    // The question is asked only for an order not yet approved whose collector status is 1, that
    // is, sent and not yet imported. Answering no returns 0 before anything is opened. A missing
    // STATUS counts as 1, so such an order is treated as a draft.
    if (vynIntValue(&stary, QStringLiteral("STATUS"), 1) < 2
        && vynIntValue(&stary, QStringLiteral("DEW_KOLEKTOR_STATUS"), 0) == 1 && AppIF
        && AppIF->Kom(QStringLiteral("Wybrany dokument został wysłany na kolektor. Edycja dokumentu może spowodować "
                                     "niespójność niektórych danych. Czy kontynuować?"),
                      vynKmn::kmnOstrzezenie)
            == vynKmn::odpNie)
        return 0;
    if (vynValue(&stary, QStringLiteral("STATUS"), QStringLiteral("0")) == QLatin1String("2")) {
        TLog *dokumenty = AppIF ? AppIF->Logs.Val(IDX("MI_DEW")) : nullptr;
        return dokumenty ? dokumenty->Edytuj(id, params, wartosci, owner) : -1;
    }
    TAppMapa lokalne;
    // Kept outside the lambda because the result depends on the form and not on the transaction.
    // With the form confirmed and the item step cancelled, the changes are rolled back and the id
    // is still returned, so a positive result does not prove that anything was saved.
    int e = 0;
    vyn::views::WTransakcji(*this, [&] {
        e = formularzNaglowka(true, QString::number(id), params ? params : &lokalne, wartosci, owner);
        if (e <= 0)
            return 0;
        // The header is read again, as the form may have changed the recipient; the copy in stary
        // dates from before the edit.
        const TAppMapa nowy = naglowek(id);
        const int r = krokPozycji(id, false, vynValue(&nowy, kFkKnt2), owner);
        const int s = procedura(IDX("SPI_P_DEW_NOWE_ZO"), id);
        if (r <= 0 || s <= 0)
            return 0;
        procedura(IDX("SPI_P_DPZ_USTAW_LP"), id);
        zatwierdzLubWycen(id, r, owner);
        return id;
    });
    return e < 1 ? e : id;
}

// The right to add is tested, not the right to edit, because the source order is only read. The
// copy starts from the source's FK_DKM and today's dates, passes through the header form and then
// receives the items, with the form and the item copying in one transaction.
int LogZew::Klonuj(int id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner)
{
    if (const int p = Prawo(Polecenie::Dodaj, QString::number(id)); p <= 0)
        return p;
    TAppMapa zrodlo;
    if (const int odczyt = Tabela() ? Tabela()->SelectRecordPk(&zrodlo, QString::number(id), true) : -1; odczyt <= 0)
        return odczyt;
    TAppMapa lokalneWartosci;
    // A local map stands in when the caller gave none. In a caller's map FK_DKM and the five dates
    // are overwritten, and other entries go to the form as they came.
    TAppMapa *w = wartosci ? wartosci : &lokalneWartosci;
    (*w)[kFkDkm] = vynValue(&zrodlo, kFkDkm);
    const QString dzis = vyn::rtl::DateToStr(LogCommon::CurrentDate().date());
    for (const char *data : {"DATA_EWIDENCJI", "DATA_WYSTAWIENIA", "DOKUMENT_DATA_WYSTAWIENIA", "DOKUMENT_DATA_WPLYWU",
                             "TERMIN_REALIZACJI"})
        (*w)[QString::fromLatin1(data)] = dzis;
    TAppMapa lokalne;
    int n = 0;
    // The header is created inside the transaction, so a rollback removes it and no deletion is
    // needed as in Dodaj. n outlives the rollback, which is why wynik is checked too: if the form
    // gives 57 and the item copying fails, the lambda returns 0 and so does the method, not 57. A
    // form left by the user passes its own result through.
    const int wynik = vyn::views::WTransakcji(*this, [&] {
        n = formularzNaglowka(false, QString::number(id), params ? params : &lokalne, w, owner);
        if (n <= 0)
            return n;
        if (procedura(IDX("SPI_P_ZSZ_KLONUJ_POZYCJE"), n,
                      {{QStringLiteral("PI_DEW_ID_KLONOWANY"), QString::number(id)}})
            <= 0)
            return 0;
        return procedura(IDX("SPI_P_DEW_NOWE_ZO"), n) > 0 ? n : 0;
    });
    // A copy rolled back leaves no key to show.
    return n <= 0 ? n : (wynik > 0 ? n : 0);
}

int LogZew::Usun(const QString &pk, TAppMapa *)
{
    if (const int p = Prawo(Polecenie::Usun, pk); p <= 0)
        return p;
    TAppMapa rekord;
    if (TvynView *widok = AppIF ? AppIF->Views.Val(IDX("MI_DEW")) : nullptr)
        widok->SelectRecordPk(&rekord, pk, true);
    // Only status 1, an order waiting on a collector, blocks the deletion. An order that was
    // withdrawn (0), imported (2) or processed (3) goes on to the procedure.
    if (vynValue(&rekord, QStringLiteral("DEW_KOLEKTOR_STATUS")) == AppLog::kJeden) {
        zew::informacja("Usunięcie dokument nie jest możliwe, ponieważ został on wysłany na kolektor. Przed usunięciem "
                        "należy wycofać dokument z kolektora.");
        return 0;
    }
    // The procedure takes a number, so a key that is no whole number is passed as 0.
    return procedura(IDX("SPI_P_DEW_USUN"), vyn::rtl::StrToIntDef(pk, 0));
}

int LogZew::Wydanie(TAppMapa *, QWidget *, int, TAppMapa *)
{
    return 0;
}

int LogZew::SzczegolyZamowienia(TAppMapa *, QWidget *, int, TAppMapa *)
{
    return 0;
}
