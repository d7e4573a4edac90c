// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogZsz.h"

#include "Identifiers.h"
#include "uAppBrakFunkcji.h"
#include "uAppDM.h"
#include "uAppData.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uLogCommon.h"
#include "uOdpowiedzi.h"
#include "uOrdSloty.h"
#include "uvynDbTechIBC.h"
#include "uvynInterface.h"
#include "uvynParametry.h"
#include "uvynPomocLogiki.h"
#include "uvynTable.h"
#include "uvynView.h"
#include "uZewPomoc.h"

#include <QLocale>

using AppLog::vynIntValue;
using AppLog::vynValue;

namespace {

using vyn::views::TPrzeniesienie;

// Handles the items of a customer order: adding, editing, cloning, reserving, moving to another
// order and importing them. The constructor binds slot numbers to methods with the right each
// needs. An edit does not change the row in place: the editor yields a new item, and zastap then
// carries over the serial numbers and the line position and deletes the old one. The flag
// m_edycjaPozycji tells DodajPozycje that it runs inside such an edit. The records involved must
// share one back-end, which ZmienDbTech sees to, so that a failed replacement can be undone as a
// whole.
const vyn::views::TKomunikat kBledyPozycji[] = {
    {LogZsz::iILOSC_ZA_DUZA, "Ilość do produkcji nie może być większa niż zamówiona."},
    {LogZsz::iILOSC_UJEMNA, "Ilość do produkcji nie może być wartością ujemną."},
    {LogZsz::iBRAK_RECEPTURY, "Nie wybrano receptury."},
};

// What the item's editor, slot 0 and the replacement write and read, moved together.
constexpr TPrzeniesienie kRekordyPozycji[] = {
    {TPrzeniesienie::Tabela, IDX("MI_ZSZ")},
    {TPrzeniesienie::Widok, IDX("MI_ZSZ")},
    {TPrzeniesienie::Tabela, IDX("MI_DPZ")},
    {TPrzeniesienie::Widok, IDX("MI_DPZSZ")},
    {TPrzeniesienie::Tabela, IDX("MI_NSRZSZ")},
    {TPrzeniesienie::Procedura, IDX("SPI_P_ZSZ_DODAJ")},
    {TPrzeniesienie::Procedura, IDX("SPI_P_NSRZSZ_GENERUJ")},
    {TPrzeniesienie::Procedura, IDX("SPI_P_NSRZSZ_UAKTUALNIJ")},
    {TPrzeniesienie::Procedura, IDX("SPI_P_DPZ_REZERWUJ")},
    {TPrzeniesienie::Procedura, IDX("SPI_P_ZSZ_PRZEPNIJ")},
    {TPrzeniesienie::Procedura, IDX("SPI_P_ZSZ_SZACUJ_WARTOSC")},
};

const QString kIlosc = QStringLiteral("ILOSC");
const QString kIloscDoProdukcji = QStringLiteral("ILOSC_DO_PRODUKCJI");
const QString kZszIloscDoProdukcji = QStringLiteral("ZSZ_ILOSC_DO_PRODUKCJI");
const QString kFkDpz = QStringLiteral("FK_DPZ");
const QString kFkPrd = QStringLiteral("FK_PRD");
const QString kFkDewPozycji = QStringLiteral("FK_DEW");
const QString kLp = QStringLiteral("LP");
const QString kWynik = QStringLiteral("PO_WYNIK");
// One fixed name, since Edytuj must use the same one to set, release and roll back the savepoint.
const QString kSavepoint = QStringLiteral("ZSZ_ZASTAPIENIE");

// Gives null when there is no application interface, so callers that use the result directly test
// it first.
TvynTable *tabelaPozycji(int identyfikator)
{
    return AppIF ? AppIF->Tables.Val(identyfikator) : nullptr;
}

TvynView *widokPozycji(int identyfikator)
{
    return AppIF ? AppIF->Views.Val(identyfikator) : nullptr;
}

// One column of the row of the record whose key is `klucz`; the default when there is none.
QString polePozycji(TvynView *rekord, const QString &klucz, const QString &kolumna, const QString &domyslna = QString())
{
    const std::map<QString, QString> wiersz = vyn::views::RekordKlucza(rekord, klucz);
    return vynValue(&wiersz, kolumna, domyslna);
}

// The map is taken by value because SPExecute wants a changeable one, which lets callers pass a
// braced list. The procedure's outputs are dropped; only its result comes back.
int proceduraPozycji(int numer, TAppMapa we)
{
    TAppMapa wy;
    return AppLog::SPExecute(numer, &we, &wy);
}

// The two offsets by which the item's editor opens, unless the caller gave its own.
void przesuniecia(TAppMapa *params)
{
    AppLog::AddIf(params, QStringLiteral("_@TOP_OFFSET"), QStringLiteral("60"));
    AppLog::AddIf(params, QStringLiteral("_@LEFT_OFFSET"), QStringLiteral("60"));
}

bool pytanieOstrzegawcze(const QString &pytanie)
{
    // Anything but an explicit "no" counts as consent, and with no interface to ask through the
    // operation goes on.
    return !AppIF || AppIF->Kom(pytanie, vynKmn::kmnOstrzezenie) != vynKmn::odpNie;
}

void informacjaPozycji(const QString &tekst)
{
    if (AppIF)
        AppIF->Kom(tekst, vynKmn::kmnInformacja);
}

}   // namespace

LogZsz::LogZsz() : TLog(IDX("MI_ZSZ"))
{
    // The last argument says who checks the right: a Polecenie names the right needed for the
    // slot, while PrawoWSlocie leaves the check to the method, as UstawIloscDoProdukcji does with
    // its own permission.
    UstawOperacje(sloty::zsz::kDodajPozycje, &LogZsz::DodajPozycje, Polecenie::Dodaj);
    UstawOperacje(sloty::zsz::kRezerwuj, &LogZsz::Rezerwuj, Polecenie::Edytuj);
    UstawOperacje(sloty::zsz::kPrzepnij, &LogZsz::Przepnij, Polecenie::Edytuj);
    UstawOperacje(sloty::zsz::kSzacujWartosc, &LogZsz::SzacujWartosc, Polecenie::Edytuj);
    UstawOperacje(sloty::zsz::kUstawIloscDoProdukcji, &LogZsz::UstawIloscDoProdukcji, PrawoWSlocie);
    UstawOperacje(sloty::zsz::kImportExcel, &LogZsz::ImportExcel, Polecenie::Edytuj);
    UstawOperacje(sloty::zsz::kPobierzWartosciZmiennych, &LogZsz::PobierzWartosciZmiennych, TylkoOdczyt);
    UstawOperacje(sloty::zsz::kAktualizujZuzycieZeWzoru, &LogZsz::AktualizujZuzycieZeWzoru, Polecenie::Edytuj);
    UstawOperacje(sloty::zsz::kSzacujWartoscZeWzoru, &LogZsz::SzacujWartoscZeWzoru, TylkoOdczyt);
    UstawOperacje(sloty::zsz::kZmienneDlaReceptury, &LogZsz::ZmienneDlaReceptury, TylkoOdczyt);
}

QString LogZsz::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_ZSZ_ID"));
}

QString LogZsz::ListaBledow(int kod, const QString &)
{
    return vyn::views::TekstBledu(kod, kBledyPozycji);
}

int LogZsz::SprawdzPoprawnosc(const QString &, TAppMapa *wartosci, QString &pole, bool, bool usuwanie)
{
    // Deleting needs no quantity check, and neither does a call without values.
    if (usuwanie || !wartosci)
        return 1;
    // A missing or unreadable quantity counts as 0. With no ordered quantity, therefore, any
    // positive production quantity is refused.
    const double zamowiona = AppLog::vynStrToDouble(vynValue(wartosci, kIlosc), 0);
    const double doProdukcji = AppLog::vynStrToDouble(vynValue(wartosci, kIloscDoProdukcji), 0);
    // The two editor fields are taken out of the values, and the production quantity goes on under
    // ZSZ_ILOSC_DO_PRODUKCJI with four decimals in the current locale's notation.
    wartosci->erase(kIlosc);
    wartosci->erase(kIloscDoProdukcji);
    AppLog::AddIf(wartosci, kZszIloscDoProdukcji, QLocale().toString(doProdukcji, 'f', 4));
    // Zero and the full ordered quantity are both allowed. For 10 ordered, 12 gives iILOSC_ZA_DUZA
    // and -1 gives iILOSC_UJEMNA; pole tells the caller which field is at fault.
    if (doProdukcji > zamowiona || doProdukcji < 0) {
        pole = kIloscDoProdukcji;
        const int kod = doProdukcji < 0 ? iILOSC_UJEMNA : iILOSC_ZA_DUZA;
        return Blad(kod, QString(), vynKmn::kmnInformacja);
    }
    return 1;
}

// Shared by three operations: adding passes no edit flag and key 0, cloning no edit flag but the
// source's key, editing the flag and the key. The result is handed back as the editor gives it.
int LogZsz::edytor(bool edycja, int id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner)
{
    if (!AppIF || !AppIF->Edits.Exs(Identyfikator())) {
        FunkcjaNiedostepna(QStringLiteral("[LogZsz] formularz pozycji zamówienia"));
        return -1;
    }
    return AppIF->Edits.Val(Identyfikator())(Identyfikator(), edycja, QString::number(id), params, wartosci, owner);
}

int LogZsz::Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *owner)
{
    if (const int p = Prawo(Polecenie::Dodaj); p <= 0)
        return p;
    // A local map stands in when the caller gave no parameters, so that the defaults below have
    // somewhere to go.
    TAppMapa lokalne;
    TAppMapa *p = params ? params : &lokalne;
    przesuniecia(p);
    // The group as a caller gives it: the items lists pass it among the values, others as a parameter.
    const QString grupa = vynValue(p, QStringLiteral("FK_GPR"), vynValue(wartosci, QStringLiteral("FK_GPR")));
    // Items of the group set as GPR_ND are not entered in this object's editor: the call goes to
    // the logic of MI_RBF, with two more parameters set unless the caller gave them.
    if (grupa == QString::number(AppLog::System(QStringLiteral("GPR_ND")))) {
        AppLog::AddIf(p, QStringLiteral("BEZ_PRODUKTOW"), QStringLiteral("1"));
        AppLog::AddIf(p, QStringLiteral("STANY_ZEROWE"), QStringLiteral("1"));
        TLog *wydania = AppIF ? AppIF->Logs.Val(IDX("MI_RBF")) : nullptr;
        if (!wydania) {
            FunkcjaNiedostepna(QStringLiteral("[LogZsz] logika pozycji wydania MI_RBF"));
            return -1;
        }
        return wydania->Dodaj(p, wartosci, owner);
    }
    return edytor(false, 0, p, wartosci, owner);
}

int LogZsz::Edytuj(int id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner)
{
    if (const int p = Prawo(Polecenie::Edytuj, QString::number(id)); p <= 0)
        return p;
    TAppMapa lokalne;
    TAppMapa *p = params ? params : &lokalne;
    przesuniecia(p);
    // Inside a surrounding transaction (the order's item step) a savepoint makes the replacement one
    // unit; otherwise a transaction of the object's own does.
    TvynDbTech *dbt = Tabela() ? Tabela()->getDbT() : nullptr;
    // A back-end other than the application's main one means that a caller has moved the records
    // into its own transaction through ZmienDbTech.
    const bool otoczona = dbt && AppDM && dbt != static_cast<TvynDbTech *>(AppDM->DbT);
    const auto zastapienie = [&]() {
        // Set only while the editor is open: an item added meanwhile gets no new serial numbers,
        // because zastap transfers those of the old item.
        m_edycjaPozycji = true;
        const int r = edytor(true, id, p, wartosci, owner);
        m_edycjaPozycji = false;
        // A positive editor result is the new item's key; zero or less means there is nothing to
        // replace and is returned as it is.
        return r > 0 ? zastap(id, r, owner) : r;
    };
    if (!otoczona)
        return vyn::views::WTransakcji(*this, zastapienie);
    if (dbt->ModSql(QStringLiteral("SAVEPOINT ") + kSavepoint) < 0)
        return -1;
    const int wynik = zastapienie();
    // On failure only the work since the savepoint is undone, and the surrounding transaction
    // stays open with whatever its owner did before.
    dbt->ModSql((wynik > 0 ? QStringLiteral("RELEASE SAVEPOINT ") : QStringLiteral("ROLLBACK TO SAVEPOINT "))
                + kSavepoint);
    return wynik;
}

int LogZsz::zastap(int id, int nowa, QWidget *owner)
{
    // Must run before the old item is deleted, as it takes both keys: the old one as the source
    // and the new one as the destination. The list of numbers opens only on a positive result.
    if (proceduraPozycji(IDX("SPI_P_NSRZSZ_UAKTUALNIJ"),
                         {{QStringLiteral("PI_ZSZ_ID_SRC"), QString::number(id)},
                          {QStringLiteral("PI_ZSZ_ID_DST"), QString::number(nowa)}})
        > 0)
        listaNumerow(nowa, owner);
    TvynView *szczegoly = Tabela();
    // Both line keys and the old position are read before Usun, while the old item and its line
    // can still be looked up. A missing record gives "0", which switches off the renumbering
    // below.
    const QString nowaLinia = polePozycji(szczegoly, QString::number(nowa), kFkDpz, QStringLiteral("0"));
    const QString staraLinia = polePozycji(szczegoly, QString::number(id), kFkDpz, QStringLiteral("0"));
    const QString lp = polePozycji(tabelaPozycji(IDX("MI_DPZ")), staraLinia, kLp, QStringLiteral("0"));
    TAppMapa puste;
    // Returning the failure makes Edytuj roll back, so the new item does not remain beside the old
    // one.
    if (const int u = Usun(QString::number(id), &puste); u <= 0)
        return u;
    // The new line takes over the old position: if the replaced item stood at LP 3, its successor
    // is written back to 3 and the order's sequence is kept.
    if (nowaLinia.toInt() > 0 && lp.toInt() > 0) {
        TAppMapa pozycja{{kLp, lp}};
        QString kolumna;
        if (TvynTable *linie = tabelaPozycji(IDX("MI_DPZ"));
            !linie || linie->UpdatePk(&pozycja, kolumna, nowaLinia, false, false) <= 0)
            return -1;
    }
    // The caller gets the new key; the one it passed to Edytuj no longer exists after a successful
    // edit.
    return nowa;
}

int LogZsz::Klonuj(int id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner)
{
    if (const int p = Prawo(Polecenie::Dodaj, QString::number(id)); p <= 0)
        return p;
    TAppMapa lokalne;
    TAppMapa *p = params ? params : &lokalne;
    przesuniecia(p);
    // The source key goes along without the edit flag, so the editor's result is an additional
    // item and nothing is replaced.
    return edytor(false, id, p, wartosci, owner);
}

QString LogZsz::KodPrawa(Polecenie, const QString &, const TAppMapa *) const
{
    // An item is added, replaced or deleted as a change of its order.
    return zew::PrawoZamowien(Polecenie::Edytuj);
}

void LogZsz::ZmienDbTech(TvynDbTech *dbt)
{
    // The whole list moves at once. A table or procedure newly used in the replacement belongs in
    // kRekordyPozycji too, or it would work outside the transaction or savepoint that undoes a
    // failed edit.
    vyn::views::PrzeniesRekordy(kRekordyPozycji, dbt);
}

void LogZsz::listaNumerow(int k, QWidget *owner) const
{
    if (!IF)
        return;
    TvynParametry p;
    const std::pair<const char *, QString> wartosci[] = {
        {"ZDEFINIOWANA_PREZENTACJA", QStringLiteral("TARVO_PREZENTACJA_NUMERY_SERYJNE_ZAMOWIENIA_SZCZEGOLY_LISTA")},
        {"FRAME_NAME", QStringLiteral("FR_NUMERY_SERYJNE_ZAMOWIENIA_SZCZEGOLY_LISTA")},
        {"PRZYCISK_ZAMKNIJ", QStringLiteral("1")},
        {"WYLACZ_DWUKLIK", QStringLiteral("1")},
        {"WARUNEK", QStringLiteral("WO_EQ:FK_ZSZ:%1::NSR_ZSZ::").arg(k)},
    };
    for (const auto &[klucz, v] : wartosci)
        p.InsOvr(QLatin1String(klucz), v);
    p.Obiekty.InsOvr(QStringLiteral("OWNER"), owner);
    // The list is given the back-end of the serial number table, so that it can show numbers just
    // generated in a transaction not yet committed.
    if (TvynTable *numery = tabelaPozycji(IDX("MI_NSRZSZ")))
        p.Obiekty.InsOvr(QStringLiteral("TRANSACTION"), numery->getDbT());
    IF->Exe(QStringLiteral("PKG_TARVO_FORMA_LISTA"), &p);
}

int LogZsz::DodajPozycje(TAppMapa *params, QWidget *owner, int, TAppMapa *wynik)
{
    // The procedure works on a copy, so the caller's parameters stay unchanged.
    TAppMapa we = params ? *params : TAppMapa{};
    TAppMapa wy;
    const int r = AppLog::SPExecute(IDX("SPI_P_ZSZ_DODAJ"), &we, &wy);
    if (r <= 0)
        return r;
    // Here wynik serves as input: values the caller put in it are written to the new row, from a
    // copy that leaves the caller's map alone.
    if (wynik && !wynik->empty() && Tabela()) {
        TAppMapa numeracja = *wynik;
        QString kolumna;
        Tabela()->UpdatePk(&numeracja, kolumna, QString::number(r), true, true);
    }
    // Serial numbers are generated for a truly new item only. The list of them opens when the
    // procedure returns a positive result, and the item's key is returned either way.
    if (!m_edycjaPozycji
        && proceduraPozycji(IDX("SPI_P_NSRZSZ_GENERUJ"), {{QStringLiteral("PI_ZSZ_ID"), QString::number(r)}}) > 0)
        listaNumerow(r, owner);
    return r;
}

int LogZsz::Rezerwuj(TAppMapa *params, QWidget *, int id, TAppMapa *wynik)
{
    // The id is the key of an MI_DPZ line, not of the item; an unknown line is answered with
    // kBrakRekordu before the procedure is called.
    if (vyn::views::RekordKlucza(tabelaPozycji(IDX("MI_DPZ")), QString::number(id)).empty())
        return odpowiedz::kBrakRekordu;
    TAppMapa lokalne;
    TAppMapa *p = params ? params : &lokalne;
    // Quantity and maximum default to 0 and the line to the given id, each only where the caller
    // has not set it.
    AppLog::AddIf(p, QStringLiteral("PI_ILOSC"), QStringLiteral("0"));
    AppLog::AddIf(p, QStringLiteral("PI_MAX"), QStringLiteral("0"));
    AppLog::AddIf(p, QStringLiteral("PI_DPZ_ID"), QString::number(id));
    TAppMapa wlasne;
    return AppLog::SPExecute(IDX("SPI_P_DPZ_REZERWUJ"), p, wynik ? wynik : &wlasne);
}

bool LogZsz::odbiorcaPrzyjmie(const TAppMapa &pozycja, int cel) const
{
    const QString odbiorca =
        polePozycji(tabelaPozycji(IDX("MI_DEW")), QString::number(cel), QStringLiteral("FK_KNT2_"));
    TvynView *oferta = widokPozycji(IDX("MI_PRD_ODBIORCY"));
    // Without a recipient on the target order, or without the view to look in, there is nothing to
    // check and the move is allowed.
    if (odbiorca.toInt() <= 0 || !oferta)
        return true;
    TAppMapa warunek{{QStringLiteral("ID"), vynValue(&pozycja, kFkPrd)}, {QStringLiteral("KNT_ID"), odbiorca}};
    TAppMapa wiersz;
    // Only a row found with the flag "0" leads to the question; a product with no row for this
    // recipient passes without one.
    if (oferta->SelectRecordWhere(&wiersz, oferta->MakeWhere(&warunek, QString()), true) <= 0
        || vynValue(&wiersz, QStringLiteral("WIDOCZNY_DLA_ODBIORCY")) != QLatin1String("0"))
        return true;
    const QString kod = polePozycji(tabelaPozycji(IDX("MI_KNT")), odbiorca, QStringLiteral("KOD"));
    return pytanieOstrzegawcze(QStringLiteral("Kontrahent ") + kod
                               + QStringLiteral(" nie jest odbiorcą wybranego asortymentu. Czy mimo to kontynuować? "));
}

int LogZsz::Przepnij(TAppMapa *params, QWidget *owner, int id, TAppMapa *)
{
    const TAppMapa pozycja = vyn::views::RekordKlucza(widokPozycji(IDX("MI_ZSZ")), QString::number(id));
    if (pozycja.empty())
        return odpowiedz::kBrakRekordu;
    // A caller may name the target order itself; otherwise the user picks one from a list narrowed
    // to the product's group and to status 2.
    int cel = vynIntValue(params, QStringLiteral("DEW_ID_DOCELOWE"), 0);
    if (cel == 0) {
        const QString grupa =
            polePozycji(tabelaPozycji(IDX("MI_PRD")), vynValue(&pozycja, kFkPrd), QStringLiteral("FK_GPR"));
        if (grupa.isEmpty())
            return odpowiedz::kBrakRekordu;
        TAppMapa wybor{{QStringLiteral("_@NO_DETAILS"), QStringLiteral("1")},
                       {QStringLiteral("_@TITLE"), QStringLiteral(" · WSKAŻ ZAMÓWIENIE DOCELOWE · ")},
                       {QStringLiteral("FK_GPR"), grupa},
                       {QStringLiteral("NO_FUNCTIONS"), QStringLiteral("1")},
                       {QStringLiteral("STATUS"), QStringLiteral("2")}};
        cel = AppIF ? AppIF->fmLista(IDX("MI_DEWZO"), true, -1, IDX("MI_DEWZO"), &wybor, owner) : 0;
    }
    // A list closed without a choice and a "no" to the recipient warning both end here with 0,
    // before anything is changed.
    if (cel <= 0 || !odbiorcaPrzyjmie(pozycja, cel))
        return 0;
    // The dialog gets the source and target orders in this map and leaves the reason in it, which
    // is read back below as PRZYCZYNA.
    TAppMapa okno{{QStringLiteral("FK_DEW_ZRODLO"), vynValue(&pozycja, kFkDewPozycji)},
                  {kFkDewPozycji, QString::number(cel)}};
    TAppMapa puste;
    if (!AppIF || AppIF->Dialog(IDX("DI_ZSZ_PRZEPNIJ"), &okno, &puste, owner) <= 0)
        return 0;
    return proceduraPozycji(IDX("SPI_P_ZSZ_PRZEPNIJ"),
                            {{QStringLiteral("PI_ZSZ_ID"), QString::number(id)},
                             {QStringLiteral("PI_DEW_ID_DOCELOWE"), QString::number(cel)},
                             {QStringLiteral("PI_OPIS"), vynValue(&okno, QStringLiteral("PRZYCZYNA"))},
                             {QStringLiteral("PI_UZT_ID"),
                              AppData ? AppData->Val(mapy::kUzytkownik, QStringLiteral("ID")) : QStringLiteral("0")}});
}

int LogZsz::SzacujWartosc(TAppMapa *, QWidget *, int id, TAppMapa *)
{
    // The recipe key is passed as 0, so this slot names no particular recipe to the procedure.
    return proceduraPozycji(
        IDX("SPI_P_ZSZ_SZACUJ_WARTOSC"),
        {{QStringLiteral("PI_ZSZ_ID"), QString::number(id)}, {QStringLiteral("PI_RCP_ID"), QStringLiteral("0")}});
}

int LogZsz::UstawIloscDoProdukcji(TAppMapa *, QWidget *owner, int id, TAppMapa *)
{
    // The slot is registered with PrawoWSlocie, so this is where its permission is checked; a
    // refusal is shown to the user and returned as 0.
    if (!LogCommon::Uprawnienie(QStringLiteral("UPR_PRD_ZPR_PLN"), QStringLiteral("UPRAWNIENIA_MODULY"))) {
        informacjaPozycji(QStringLiteral("Nie masz odpowiednich uprawnień do wykonania tej operacji."));
        return 0;
    }
    TAppMapa szczegol;
    // The id is a line's key, so the item is looked up through FK_DPZ; its own ID is what the
    // editor gets at the end.
    TAppMapa warunek{{kFkDpz, QString::number(id)}};
    const int odczyt =
        Tabela() ? Tabela()->SelectRecordWhere(&szczegol, Tabela()->MakeWhere(&warunek, QString()), true) : -1;
    if (odczyt <= 0)
        return odczyt;
    // Only a line whose document has status "1" may be changed. A line that cannot be found gives
    // an empty status and is refused as well.
    if (polePozycji(widokPozycji(IDX("MI_DPZSZ")), QString::number(id), QStringLiteral("STATUS"))
        != QLatin1String("1")) {
        informacjaPozycji(QStringLiteral("Nie można ustawić ilości do produkcji dla zatwierdzonego dokumentu."));
        return 0;
    }
    constexpr int kEdytor = IDX("MI_ZSZILOSCDOPRD");
    if (!AppIF || !AppIF->Edits.Exs(kEdytor)) {
        FunkcjaNiedostepna(QStringLiteral("[LogZsz] edycja ilości do produkcji"));
        return -1;
    }
    TAppMapa params;
    TAppMapa wartosci;
    // The editor is the one registered under kEdytor, but it is called with this object's own
    // identifier and in edit mode.
    return AppIF->Edits.Val(kEdytor)(Identyfikator(), true, vynValue(&szczegol, QStringLiteral("ID")), &params,
                                     &wartosci, owner);
}

int LogZsz::ImportExcel(TAppMapa *, QWidget *, int id, TAppMapa *)
{
    // Here id is the order's key, not an item's; without an order there is nothing to import into.
    if (id <= 0)
        return 0;
    // The import adds items to the order.
    if (const int p = Prawo(Polecenie::Dodaj); p <= 0)
        return p;
    TAppMapa wartosci;
    TAppMapa params{{QStringLiteral("DEW_ID"), QString::number(id)},
                    {QStringLiteral("_@TITLE"), QStringLiteral(" · IMPORT SPECYFIKACJI DOKUMENTU · ")},
                    {QStringLiteral("_@ALLOW_MAXIMIZE"), QStringLiteral("1")}};
    // The order's key reaches the dialog as DEW_ID, which TfrZszImportDlg adds to every row it
    // stores.
    return AppIF ? AppIF->Dialog(IDX("DI_ZSZIMP"), &wartosci, &params, nullptr) : -1;
}
