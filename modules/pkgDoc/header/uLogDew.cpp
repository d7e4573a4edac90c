// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogDew.h"
#include "uDewWprowadzanie.h"
#include "uLogPrawaDokumentow.h"

#include "Convert.h"
#include "FbError.h"
#include "Identifiers.h"
#include "uAppData.h"
#include "uAppDM.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uAppLogProcedura.h"
#include "uAppWidoki.h"
#include "uLogCommon.h"
#include "uLogDodajWTransakcji.h"
#include "uLogPrzeniesienie.h"
#include "uvynDbTechIBC.h"
#include "uvynFireBirdErrorCodes.h"
#include "uvynInterface.h"
#include "uvynSystemLog.h"
#include "uvynParametry.h"
#include "uvynSql.h"
#include "uvynStoredProc.h"
#include "uvynTable.h"

#include <array>
#include <functional>
#include <utility>

using AppLog::vynIntValue;
using AppLog::vynValue;

namespace {

// Names shared by the checks, the numbering and the contractor choice. kFkKnt2, with its closing
// underscore, is used below as a key of the parameter map, not in a table condition.
const QString kFkDkmDew = QStringLiteral("FK_DKM");
const QString kFkKnt = QStringLiteral("FK_KNT");
const QString kFkKnt2 = QStringLiteral("FK_KNT2_");
const QString kDokumentKod = QStringLiteral("DOKUMENT_KOD");
const QString kNumer = QStringLiteral("NUMER");
const QString kKod = QStringLiteral("KOD");
const QString kId = QStringLiteral("ID");

// ---- the slots ----

using Operacja = int (LogDew::*)(TAppMapa *, QWidget *, int, TAppMapa *);

// Every filled slot by its name (uDocSloty.h); 14, 28 and 29 stay empty for good.
struct Slot
{
    // The number under which the constructor registers the operation.
    int numer;
    Operacja operacja;
    // Takes a fixed right code such as UPR_MGZ_WDN, a command such as P::Edytuj, or one of the
    // markers TylkoOdczyt and PrawoWSlocie.
    TLog::TPrawoOperacji prawo;
};
using P = TLog::Polecenie;
// Member function pointers let the constructor register the whole table in one loop, so a slot's
// number, method and right are changed together in one line here.
const Slot kSloty[] = {
    {sloty::dew::kZatwierdzDokument, &LogDew::ZatwierdzDokument, TLog::PrawoWSlocie},
    {sloty::dew::kDokumentSprzedazy, &LogDew::DokumentSprzedazy, QStringLiteral("UPR_SPR_WDK")},
    {sloty::dew::kWyborKontrahenta, &LogDew::WyborKontrahenta, TLog::TylkoOdczyt},
    {sloty::dew::kWydanieZRezerwacji, &LogDew::WydanieZRezerwacji, QStringLiteral("UPR_MGZ_WDN")},
    {sloty::dew::kWprowadzCeny, &LogDew::WprowadzCeny, P::Edytuj},
    {sloty::dew::kDrukujDokument, &LogDew::DrukujDokument, TLog::TylkoOdczyt},
    {sloty::dew::kKorekta, &LogDew::Korekta, TLog::PrawoWSlocie},
    {sloty::dew::kParagon2Faktury, &LogDew::Paragon2Faktury, QStringLiteral("UPR_SPR_WDK")},
    {sloty::dew::kFakturaProForma, &LogDew::FakturaProForma, QStringLiteral("UPR_SPR_WDK")},
    {sloty::dew::kDrukujProFormeZZamowienia, &LogDew::DrukujProFormeZZamowienia, TLog::TylkoOdczyt},
    {sloty::dew::kBrudnopis, &LogDew::Brudnopis, TLog::PrawoWSlocie},
    {sloty::dew::kDokumentKasjera, &LogDew::DokumentKasjeraWBrudnospisie, TLog::TylkoOdczyt},
    {sloty::dew::kWyslijDokument, &LogDew::WyslijDokument, QStringLiteral("UPR_CRM_PCZ")},
    {sloty::dew::kPrzyjecieNaDokumentSprzedazy, &LogDew::PrzyjecieNaDokumentSprzedazy, TLog::PrawoWSlocie},
    {sloty::dew::kAkcjaPoZatwierdzeniu, &LogDew::AkcjaPoZatwierdzeniu, P::Zatwierdz},
    {sloty::dew::kPobierzNumerKlj, &LogDew::PobierzNumerKlj, TLog::TylkoOdczyt},
    {sloty::dew::kDrukujLokalizacje, &LogDew::DrukujLokalizacje, TLog::TylkoOdczyt},
    {sloty::dew::kDokumentWka, &LogDew::DokumentWKA, QStringLiteral("UPR_MGZ_WDN")},
    {sloty::dew::kDokumentPka, &LogDew::DokumentPKA, QStringLiteral("UPR_MGZ_DST")},
    {sloty::dew::kOpakowaniaPlanuj, &LogDew::OpakowaniaPlanuj, P::Edytuj},
    {sloty::dew::kFakturaZakupu, &LogDew::FakturaZakupu, QStringLiteral("UPR_MGZ_ZKP_DDW")},
    {sloty::dew::kFakturaZakupuZWieluPrzyjec, &LogDew::FakturaZakupuZWieluPrzyjec, QStringLiteral("UPR_MGZ_ZKP_DDW")},
    {sloty::dew::kDowolnePrzyjecieKolektor, &LogDew::DowolnePrzyjecieKolektor, QStringLiteral("UPR_MGZ_DST")},
    {sloty::dew::kDowolneWydanieKolektor, &LogDew::DowolneWydanieKolektor, QStringLiteral("UPR_MGZ_WDN")},
    {sloty::dew::kPrzesuniecieMiedzymagazynoweKolektor, &LogDew::PrzesuniecieMiedzymagazynoweKolektor,
     QStringLiteral("UPR_MGZ_WDN")},
    {sloty::dew::kWydajSurowce, &LogDew::WydajSurowce, QStringLiteral("UPR_MGZ_WDN")},
    {sloty::dew::kWydajSurowceZpr, &LogDew::WydajSurowceZpr, QStringLiteral("UPR_MGZ_WDN")},
};

// ---- the error table ----

struct BladDew
{
    int kod;
    // UTF-8 text with Polish letters, which is why ListaBledow converts it with fromUtf8.
    const char *tekst;
    bool zTekstem;   // the caller's text and a full stop follow
};
// Searched from the top by ListaBledow, so a code may stand here once only: a second entry with
// the same code would never be reached.
constexpr BladDew kBledyDew[] = {
    {-143, "Nie można zatwierdzić dokumentu! Brak na stanie wystarczającej ilości artykułu o kodzie ", true},
    {-201, "Pole 'Dokument obcy' nie może być puste.", false},
    {-202,
     "Nie znaleziono otwartego raportu kasowego dla daty wystawienia dokumentu. Operacja finansowa nie została "
     "zarejestrowana.",
     false},
    {-203, "Pole 'Dokument obcy' powinno mieć unikalną wartość ", true},
    {-204, "Operacja nie jest dozwolona na magazynie, na którym rozpoczęto inwentaryzację.", false},
    {-205, "Nie można zatwierdzić tego dokumentu - nieodpowiedni status.", false},
    {-206, "Wybrany dokument nie podlega edycji.", false},
    {-207, "Nie można przywrócić do brudnopisu tego dokumentu.", false},
    {-208, "Wartość tego dokumentu nie może być ujemna.", false},
    {-210, "Data przyjęcia/wydania nie może być wcześniejsza od daty wystawienia.", false},
    {-211, "Sprzedaż możliwa tylko dla zatwierdzonego dokumentu WZ.", false},
    {-215, "Wybrany dokument ma już powiązany dokument sprzedaży.", false},
    {-217, "Nie wystawiono faktury pro forma dla wybranego zamówienia.", false},
    {-218, "Funkcja jest dostępna tylko dla dokumentów zatwierdzonych.", false},
    {-219, "Funkcja nie jest dostępna dla dokumentów zaksięgowanych.", false},
    {-220, "Nie masz wystarczających uprawnień do wykonania tej operacji.", false},
    {-225, "Nieprawidłowa suma kontrolna numeru przesyłki.", false},
    {-226, "Niepoprawny format numeru przesyłki.", false},
    {-227, "Dla przesyłki pobraniowej musi być określona kwota pobrania.", false},
    {-228, "Nieodpowiedni status dokumentu do wykonania tej operacji.", false},
    {-229, "Wybrany dokument nie może być przekonwertowany na przyjęcie/fakturę zakupu.", false},
    {-230, "Nie można powiązać przyjęcia/faktury zakupu z wybranym dokumentem.", false},
    {-231, "Operacja nie jest dozwolona, ponieważ wykonano eksport wskazanego dokumentu.", false},
    {-232, "Wybrany dokument jest powiązany z rewersami zgłoszeniowymi w reklamacjach.", false},
    {-233, "Nie można powiązać tego dokumentu z dokumentem korygującym.", false},
    {-234, "Nie przekazano wymaganych parametrów.", false},
    {-235, "Wystawienie faktury wewnętrznej dla tego dokumentu jest niemożliwe.", false},
    {-236, "Dla wybranego dokumentu faktura wewnętrzna już istnieje.", false},
    {-237, "Dla wybranego dokumentu ta operacja jest niemożliwa.", false},
    {-238, "Całe zapotrzebowanie ma już pokrycie w rezerwacjach.", false},
};

// ---- the objects of multi-step document work ----

constexpr TPrzeniesienie kPrzeniesienia[] = {
    {TPrzeniesienie::Tabela, IDX("MI_DPW")},
    {TPrzeniesienie::Tabela, IDX("MI_DEW")},
    {TPrzeniesienie::Widok, IDX("MI_DEW")},
    {TPrzeniesienie::Widok, IDX("MI_DPZSPR")},
    {TPrzeniesienie::Tabela, IDX("MI_DPZ")},
    {TPrzeniesienie::Widok, IDX("MI_DPZ")},
    {TPrzeniesienie::Tabela, IDX("MI_DVT")},
    {TPrzeniesienie::Widok, IDX("MI_ZSRZM")},
    {TPrzeniesienie::Tabela, IDX("MI_ZSR")},
    {TPrzeniesienie::Procedura, IDX("SPI_P_DEW_1TO2")},
    {TPrzeniesienie::Procedura, IDX("SPI_P_DEW_PARAGON_DO_FAKTURY")},
    {TPrzeniesienie::Procedura, IDX("SPI_P_DEW_WARTOSC")},
    {TPrzeniesienie::Procedura, IDX("SPI_P_DPW_DOKUMENT_SPRZEDAZY")},
    {TPrzeniesienie::Procedura, IDX("SPI_P_DPZ_WYDANIE_Z_ZAMOWIENIA")},
    // A payment taken by an approval inside the transaction registers in it.
    {TPrzeniesienie::Procedura, IDX("SPI_P_FNN_FROM_DEW")},
    {TPrzeniesienie::Procedura, IDX("SPI_P_DEW_KLONUJ")},
    {TPrzeniesienie::Procedura, IDX("SPI_P_DEW_FAKTURA_ZAKUPU")},
    {TPrzeniesienie::Procedura, IDX("SPI_P_DPZ_USTAW_LP2")},
    {TPrzeniesienie::Procedura, IDX("SPI_P_DEW_PRZYJECIE_KOLEKTOR")},
    {TPrzeniesienie::Procedura, IDX("SPI_P_DEW_WYDANIE_KOLEKTOR")},
    {TPrzeniesienie::Procedura, IDX("SPI_P_DEW_WYDANIE_KOLEKTOR_NAGLOWKI")},
    {TPrzeniesienie::Procedura, IDX("SPI_P_DEW_MM_KOLEKTOR")},
    {TPrzeniesienie::Procedura, IDX("SPI_P_DEW_DOKUMENT_WEWNETRZNY")},
};

// May give null, also when there is no application interface, so callers test the result before
// using it.
TvynTable *tabela(int numer)
{
    return AppIF ? AppIF->Tables.Val(numer) : nullptr;
}

void ostrzezenie(const QString &tekst)
{
    // Without a log the text is dropped; a warning never stops the work that gave it.
    if (IF && IF->Log)
        IF->Log->Warning(tekst);
}

// The row of the table with that key (an integer; none for 0 or less); empty when not found.
TAppMapa rekordDew(int numerTabeli, int klucz)
{
    TAppMapa wiersz;
    // With no table or no valid key the map stays empty, and callers then get the defaults they
    // pass to vynIntValue.
    if (TvynTable *t = tabela(numerTabeli); t && klucz > 0)
        t->SelectRecordPk(&wiersz, QString::number(klucz), true);
    return wiersz;
}

bool pytanie(const QString &tekst)
{
    // With no interface to ask through, the answer counts as "no", so a step that needs consent is
    // not carried out.
    return AppIF && AppIF->Kom(tekst, vynKmn::kmnZapytanie, 0) == vynKmn::odpTak;
}

// An equality condition on an integer key. Taking an int means that just a number gets into the
// condition, never typed text.
TvynDbWhereConditions rowne(int wartosc)
{
    return TvynDbWhereConditions(vynSqlGlobal::woEqual, QString::number(wartosc), QString(), false, false);
}

}   // namespace

// Sets the rights, then the slot operations, then the functions other modules call by name. The
// first two do not depend on the global interface.
LogDew::LogDew() : TLog(IDX("MI_DEW"))
{
    UstawPrawa({{}, {}, {}, -220});   // the codes follow the document (KodPrawa)
    for (const Slot &s : kSloty)
        if (s.operacja)
            UstawOperacje(s.numer, s.operacja, s.prawo);
    // The named functions are kept in the global interface, so without it they are left out while
    // the slots above stay registered.
    if (!IF)
        return;
    using Funkcja = QVariant (LogDew::*)(TvynParametry *);
    // The names are the lookup keys of the callers; renaming a method leaves them valid, changing
    // the text does not.
    static constexpr std::pair<const char *, Funkcja> kFunkcje[] = {
        {"Mgz_Dostawy_Historia", &LogDew::Mgz_Dostawy_Historia},
        {"Prd_Kod_U_Dostawcy", &LogDew::Prd_Kod_U_Dostawcy},
        {"Dew_Dokument_Wewnetrzny", &LogDew::Dew_Dokument_Wewnetrzny},
    };
    for (const auto &wpis : kFunkcje) {
        const Funkcja funkcja = wpis.second;
        // The lambda copies the member pointer, as the loop variable is gone by the time of the
        // call, and keeps a plain pointer to this object, which must therefore outlive the calls
        // made through the registered name.
        IF->Funkcje.Ins(QString::fromLatin1(wpis.first),
                        [this, funkcja](TvynParametry *p) { return (this->*funkcja)(p); });
    }
}

LogDew::~LogDew() = default;

QString LogDew::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_DEW_ID"));
}

// Turns a result code into the user's message. For -203 and the text "w zakresie kontrahenta ABC"
// it gives "Pole 'Dokument obcy' powinno mieć unikalną wartość w zakresie kontrahenta ABC." For
// codes without the flag the text is ignored, and an unknown code gives an empty string.
QString LogDew::ListaBledow(int kod, const QString &tekst)
{
    // A locked record gets the same database message that pokazOdmoweNumeracji shows for held
    // numbering, so the user reads one wording for both.
    if (kod == iREKORD_ZABLOKOWANY)
        return TvynFireBirdErrorCodes::komunikatBledu(-901, vyn::fb::gds::LockConflict);
    for (const BladDew &b : kBledyDew)
        if (b.kod == kod)
            return b.zTekstem ? QString::fromUtf8(b.tekst) + tekst + u'.' : QString::fromUtf8(b.tekst);
    return QString();
}

int LogDew::Procedura(int numer, TAppMapa we, TAppMapa *wy, TvynDbTech *dbt)
{
    return AppLog::Procedura(numer, std::move(we), wy, dbt);
}

// Moves the listed tables, views and procedures to the given connection together, so that the
// steps of one piece of work see each other's changes. An object used in such work has to be in
// kPrzeniesienia, or this call leaves it on the connection it had.
void LogDew::ZmienDbTech(TvynDbTech *dbt)
{
    PrzeniesRekordy(kPrzeniesienia, dbt);
}

// ---- validation ------------------------------------------------------------------------------------

namespace {

// An approved stock document is not deleted with its stock moves at once: it goes back to draft
// first, as its own step.
int zatwierdzonyMagazynowy(const QString &pk)
{
    const TAppMapa naglowek = dew_wprowadzanie::Naglowek(vyn::rtl::StrToIntDef(pk, 0));
    // The defaults 0 and -1 let a header that was not found pass. STATUS 2 with DKM_GRUPA 0 is
    // refused; STATUS 2 with DKM_GRUPA 1, or STATUS 1 with DKM_GRUPA 0, goes through.
    if (vynIntValue(&naglowek, QStringLiteral("STATUS"), 0) != 2
        || vynIntValue(&naglowek, QStringLiteral("DKM_GRUPA"), -1) != 0)
        return 1;
    if (AppIF)
        AppIF->Kom(QStringLiteral("Nie można usunąć zatwierdzonego dokumentu magazynowego. Aby go usunąć, przywróć go "
                                  "najpierw do brudnopisu."),
                   vynKmn::kmnInformacja);
    // Refused even when no message could be shown. The result is 0 and not an error code because
    // the user has been told here.
    return 0;
}

}   // namespace

// Returns 1 to let the operation go on and 0 or less to stop it. A delete is judged by the stored
// header alone; a save is judged by the given values, first the outside number, then the series.
int LogDew::SprawdzPoprawnosc(const QString &pk, TAppMapa *wartosci, QString &pole, bool edycja, bool usuwanie)
{
    if (usuwanie)
        return zatwierdzonyMagazynowy(pk);
    if (!wartosci)
        return 1;
    // The document kind is read once and handed to both checks. An unknown kind gives an empty
    // row, which passes both.
    const TAppMapa rodzaj = rekordDew(IDX("MI_DKM"), vynIntValue(wartosci, kFkDkmDew, 0));
    const int obcy = sprawdzDokumentObcy(pk, *wartosci, rodzaj, pole, edycja);
    // A refused outside number ends the check here, so the user is not asked about the series of a
    // document that cannot be saved anyway.
    if (obcy <= 0)
        return obcy;
    return sprawdzSerie(*wartosci, rodzaj);
}

// DOKUMENT_OBCY_STATUS sets how strict the check is: up to 1 nothing is checked, 2 requires a
// number, 3 also requires it to be unique for the kind and contractor, and above 3 for the kind as
// a whole.
int LogDew::sprawdzDokumentObcy(const QString &pk, const TAppMapa &wartosci, const TAppMapa &rodzaj, QString &pole,
                                bool edycja)
{
    // A kind that is not found keeps no outside numbers.
    const int status = vynIntValue(&rodzaj, QStringLiteral("DOKUMENT_OBCY_STATUS"), 0);
    // An edit whose values lack DOKUMENT_KOD does not change the number, so there is nothing to
    // check. On an insert the missing value is treated as an empty number.
    if (status <= 1 || (edycja && !wartosci.count(kDokumentKod)))
        return 1;
    const QString numer = vynValue(&wartosci, kDokumentKod);
    const int dkm = vynIntValue(&wartosci, kFkDkmDew, 0);
    if (numer.isEmpty()) {
        // A receipt of the system kind PZ that allows zero prices may go without a number if the
        // user agrees. A "no" returns 0 without naming a column, as it is the user's own decision
        // and not an error.
        const bool zeroweCeny = vynValue(&rodzaj, QStringLiteral("CENY_ZEROWE"), QStringLiteral("0")) == AppLog::kJeden;
        if (zeroweCeny && dkm == LogCommon::DokumentSystemowy(QStringLiteral("PZ")))
            return pytanie(QStringLiteral("Brak numeru dokumentu obcego! Czy kontynuować?")) ? 1 : 0;
        // Names the offending column for the caller, which gets it back through the reference.
        pole = kDokumentKod;
        return Blad(iBRAK_DOKUMENTU_OBCEGO, QString(), vynKmn::kmnInformacja);
    }
    // Status 2 ends here, as the number is present. Without a table there is nothing to compare
    // with, and the save goes on.
    if (status <= 2 || !Tabela())
        return 1;
    // Unique within the kind (4), within the kind and contractor (3): the number is copied across
    // kinds when a receipt and a purchase invoice are made from each other.
    TvynConditions warunki;
    warunki.emplace(kFkDkmDew, rowne(dkm));
    // With status 3, number "A/1" of contractor 12 does not clash with the same number of
    // contractor 13 in the same kind; with status 4 it does.
    if (status == 3)
        warunki.emplace(kFkKnt, rowne(vynIntValue(&wartosci, kFkKnt, 0)));
    const QString gdzie = Tabela()->MakeWhere(&warunki, QString());
    if (Tabela()->ValueIsUnique(kDokumentKod, numer, pk, gdzie, AppDM ? AppDM->DbT : nullptr))
        return 1;
    pole = kDokumentKod;
    // The text completes the "must be unique" message. It names the contractor only when the
    // contractor limited the search.
    const QString zakres = status == 3
        ? QStringLiteral("w zakresie kontrahenta ") + vynValue(&wartosci, QStringLiteral("KNT_KOD"))
        : QString();
    return Blad(iDOKUMENT_OBCY_POWTORZONY, zakres, vynKmn::kmnInformacja);
}

// Concerns only kinds with GRUPA 1 and KIERUNEK -1. A series already used by a subscription is a
// question to the user, not an error: "yes" gives 1 and "no" gives 0.
int LogDew::sprawdzSerie(const TAppMapa &wartosci, const TAppMapa &rodzaj) const
{
    if (vynIntValue(&rodzaj, QStringLiteral("GRUPA"), 0) != 1
        || vynIntValue(&rodzaj, QStringLiteral("KIERUNEK"), 0) != -1)
        return 1;
    TvynTable *abonamenty = tabela(IDX("MI_ABN"));
    if (!abonamenty) {
        // The check is skipped with a trace in the log, so that a missing table description does
        // not block the saving of documents.
        ostrzezenie(QStringLiteral("[LogDew] brak rekordu abonamentów (MI_ABN): seria nie jest sprawdzana"));
        return 1;
    }
    // The subscriptions come with a later part of the schema: until the table is there, no series is one.
    if (IstniejaceWidoki({abonamenty->getName()}).isEmpty())
        return 1;
    const TAppMapa seria{{QStringLiteral("SYGNATURA"), vynValue(&wartosci, QStringLiteral("SERIA"))}};
    if (abonamenty->RecordCount(abonamenty->MakeWhere(&seria, QString())) <= 0)
        return 1;
    return pytanie(QStringLiteral("Wprowadzona seria została użyta na wystawionych wcześniej dokumentach dla "
                                  "abonamentu, czy kontynuować?"))
        ? 1
        : 0;
}

// ---- the numbered insert ------------------------------------------------------------------------------

bool LogDew::NumeracjaAutomatyczna(const TAppMapa &wartosci)
{
    // Looks at the presence of the keys, not at their values: a map with an empty KOD counts as
    // numbered by the caller. One of the two keys is enough to turn automatic numbering off.
    return !wartosci.count(kNumer) && !wartosci.count(kKod);
}

int LogDew::NumerujNowy(TvynDbTech *dbt, const QString &klucz, TAppMapa &wartosci, const std::function<int()> &wstaw)
{
    // Order matters: the numbering of the kind is locked, the row is inserted, and only then is it
    // numbered. When the last step fails the row already exists, so the caller has to run this in
    // a transaction that can take it back. The result is the new row's key, or 0 or less on
    // refusal.
    if (!dbt)
        return -1;
    // A kind that cannot be locked because it does not exist is refused by the insert's key.
    if (LogCommon::ZablokujNumeracje(dbt, QString::number(vynIntValue(&wartosci, kFkDkmDew, 0))) == 0)
        return iNUMERACJA_ZAJETA;
    // A number given by the caller is inserted as it is, but still under the lock, so it cannot
    // slip in between another workstation's insert and its numbering.
    if (!NumeracjaAutomatyczna(wartosci))
        return wstaw();
    // A provisional code that stands until the numbering replaces it: key 1200 gives "#1200".
    // Being made from the key, it differs between headers that are being added at the same time.
    wartosci[kKod] = u'#' + klucz;
    const int id = wstaw();
    // Removed before the result is looked at, also after a failure. Left in the map, it would make
    // a repeated attempt look like one with a number given by the caller.
    wartosci.erase(kKod);
    if (id <= 0)
        return id;
    TvynRecord we{{QStringLiteral("PI_DEW_ID"), QString::number(id)}};
    TvynRecord wy{{QStringLiteral("PO_WYNIK"), QString()}};
    if (dbt->ExecProc(QStringLiteral("P_DEW_NUMERUJ"), &we, &wy) < 0) {
        // The code the numbering gave held by another header, say: told as a refused save is.
        dbt->ReportLastProcFailure();
        return -1;
    }
    // An answer that is not a number is read as -1, a failure.
    const int numer = vyn::rtl::StrToIntDef(wy[QStringLiteral("PO_WYNIK")], -1);
    // A positive answer only confirms the numbering; the caller gets the row's key. With key 1200,
    // an answer of 57 gives 1200, 0 gives -1 and -205 stays -205, so a refusal is never returned
    // as 0.
    return numer > 0 ? id : qMin(numer, -1);
}

// A held lock is no procedure error, so its text comes from the database messages; the other codes
// go through SPBlad.
void LogDew::pokazOdmoweNumeracji(int wynik)
{
    if (!AppIF)
        return;
    if (wynik == iNUMERACJA_ZAJETA)
        AppIF->Kom(TvynFireBirdErrorCodes::komunikatBledu(-901, vyn::fb::gds::LockConflict), vynKmn::kmnInformacja, 0);
    else
        AppIF->SPBlad(wynik, QString());
}

int LogDew::Wstaw(TAppMapa *wartosci, const TWstawienie &wstawienie)
{
    if (!Tabela() || !wartosci || !AppDM)
        return -1;
    // The insert, the numbering and the history entry form one unit, so they succeed or fail
    // together whichever way it is run below.
    const auto jednostka = [&] {
        // Noted before the insert, since historiaNumerowanego needs to know whether the number
        // came from the caller or from the database.
        const bool automatyczna = NumeracjaAutomatyczna(*wartosci);
        // The connection is asked for inside the unit, so it is the one the table uses at that
        // moment, also when ZmienDbTech has moved it in the meantime.
        const int wynik = NumerujNowy(Tabela()->getDbT(), wstawienie.klucz, *wartosci, wstawienie.wiersz);
        if (wynik > 0) {
            historiaNumerowanego(wynik, automatyczna, *wartosci, wstawienie);
            return wynik;
        }
        // The insert's own refusals go back as they are (a server's -1 is told by the database layer,
        // -102 and -103 by the edit form, which names their column); the numbering's are told here, a
        // held one by the save after its last attempt.
        if (wynik > iNUMERACJA_ZAJETA || (wynik == iNUMERACJA_ZAJETA && WProbaZapisu()))
            return wynik;
        // Once told, the refusal goes back as -1, so that its own code does not lead to a second
        // message.
        pokazOdmoweNumeracji(wynik);
        return -1;
    };
    // A table on a connection other than the main one is already part of a larger piece of work.
    // The unit then joins that work, and whoever started it decides about the commit; otherwise it
    // gets a transaction of its own.
    if (Tabela()->getDbT() != AppDM->DbT)
        return jednostka();
    return WTransakcji(*this, jednostka);
}

void LogDew::historiaNumerowanego(int id, bool automatyczna, TAppMapa &wartosci, const TWstawienie &wstawienie)
{
    // With a number given by the caller the map already holds what the history should show.
    if (!automatyczna) {
        wstawienie.historia(id);
        return;
    }
    // The history names the number the database gave; the caller's values stay as they were.
    TAppMapa numer;
    const TAppMapa klucz{{kId, QString::number(id)}};
    // Read through the table's own connection, which sees the row before it is committed.
    Tabela()->SelectRecordWhereFields(&numer, QStringLiteral("NUMER,KOD"), Tabela()->MakeWhere(&klucz, QString()),
                                      true);
    for (const QString &kolumna : {kNumer, kKod})
        wartosci[kolumna] = vynValue(&numer, kolumna);
    // The history function takes only the key, so the number has to be in the shared map during
    // this call.
    wstawienie.historia(id);
    // Both keys were absent on entry, or the numbering would not have been automatic, so erasing
    // them restores the map exactly.
    wartosci.erase(kNumer);
    wartosci.erase(kKod);
}

// ---- the edit marker ---------------------------------------------------------------------------------

int LogDew::UstawZnacznikEdycji(int id, int wartosc)
{
    // The map must hold EDYCJA alone. KodPrawa recognises the marker by this single entry, and
    // another column here would make the save need the full edit right.
    TAppMapa wartosci{{QStringLiteral("EDYCJA"), QString::number(wartosc)}};
    QString pole;
    // The end of an edit is no step of the user's: a refusal (the header held by another workstation,
    // told already by the step that met it) goes to the log alone, not into a second box.
    auto *dbt = wartosc == 0 ? dynamic_cast<TvynDbTechIBC *>(Tabela()->getDbT()) : nullptr;
    std::function<void(const vyn::fb::FbError &)> zwykly;
    // Swaps the handler in and keeps the usual one in one step. With another type of connection,
    // or when the marker is being set, dbt is null and errors are told in the usual way.
    if (dbt)
        zwykly = std::exchange(dbt->OnError, [id](const vyn::fb::FbError &blad) {
            if (IF && IF->Log)
                IF->Log->Warning(QStringLiteral("[LogDew] znacznik edycji dokumentu %1 nie zdjęty: ").arg(id)
                                 + blad.toString());
        });
    const int wynik = Zapisz(true, QString::number(id), pole, &wartosci, false, false);
    // Put back straight after the save. Without this, later errors on the same connection would
    // reach only the log and the user would not learn of them.
    if (dbt)
        dbt->OnError = zwykly;
    return wynik;
}

// ---- the choice of contractor ------------------------------------------------------------------------

int LogDew::WyborKontrahenta(TAppMapa *params, QWidget *owner, int, TAppMapa *)
{
    // Results: 1 lets the document go on, with or without a contractor; -1 means the list was
    // closed without a choice; 0 means the kind, the interface or the group was not there.
    if (!params || vynValue(params, kFkDkmDew).isEmpty())
        return 0;
    const int nieokreslony = AppLog::System(QStringLiteral("KNT_NIEOKRESLONY"));
    // Fills the second contractor only when it is missing or set to the "unspecified" one, so a
    // choice made earlier by the caller is kept.
    const auto drugiKontrahent = [&](const QString &kontrahent) {
        if (vynIntValue(params, kFkKnt2, nieokreslony) == nieokreslony)
            (*params)[kFkKnt2] = kontrahent;
    };
    // A contractor that is already given is taken without opening any list, and the address is not
    // asked for either.
    if (!vynValue(params, kFkKnt).isEmpty()) {
        drugiKontrahent(vynValue(params, kFkKnt));
        return 1;
    }
    const TAppMapa rodzaj = rekordDew(IDX("MI_DKM"), vynIntValue(params, kFkDkmDew, 0));
    const int numerGrupy = vynIntValue(&rodzaj, QStringLiteral("FK_DKM_DGR"), 0);
    const TAppMapa grupa = rekordDew(IDX("MI_DGR"), numerGrupy);
    if (rodzaj.empty() || grupa.empty())
        return 1;
    const bool odwrotnie = vynIntValue(&grupa, QStringLiteral("ODWROTNIE"), 0) == 1;
    // The whole "and" belongs to the second branch. With ODWROTNIE 1 a second party is enough,
    // whatever FK_DPD holds; with ODWROTNIE 0 both the first party and the kind's own FK_DPD have
    // to be above 0.
    const bool zKontrahentem = odwrotnie ? vynIntValue(&grupa, QStringLiteral("FK_DGR_DPD2"), 0) > 0
                                         : vynIntValue(&grupa, QStringLiteral("FK_DGR_DPD1"), 0) > 0
            && vynIntValue(&rodzaj, QStringLiteral("FK_DPD"), 0) > 0;
    if (!zKontrahentem)
        return 1;
    // Kinds that do not put the contractor first open no list here. Those with CENY_SPRZEDAZY
    // equal to 2 use the system's KNT_DETAL for both contractor fields.
    if (vynIntValue(&rodzaj, QStringLiteral("KONTRAHENT_NAJPIERW"), 0) == 0) {
        if (vynValue(&rodzaj, QStringLiteral("CENY_SPRZEDAZY")) == QLatin1String("2")) {
            const QString detal = QString::number(AppLog::System(QStringLiteral("KNT_DETAL")));
            AppLog::AddIf(params, kFkKnt, detal);
            AppLog::AddIf(params, kFkKnt2, detal);
        }
        return 1;
    }
    if (!AppIF)
        return 0;
    TAppMapa filtr;
    TAppMapa filtrParams;
    TAppMapa lista{{QStringLiteral("_@TITLE"), QStringLiteral(" · WYBIERZ KONTRAHENTA · ")},
                   {QStringLiteral("_@HIDE_DETAILS"), AppLog::kJeden}};
    // Leaving the filter dialog does not cancel the choice: the list then opens without the
    // filter.
    if (AppIF->Dialog(IDX("DI_KNT_FILTR"), &filtr, &filtrParams, owner) > 0) {
        lista[QStringLiteral("_@KOD_NAZWA_FILTER")] = vynValue(&filtr, QStringLiteral("KOD_NAZWA"));
        lista[QStringLiteral("NIP_FILTER")] = vynValue(&filtr, QStringLiteral("NIP"));
    }
    constexpr int knt = IDX("MI_KNT");
    const int kontrahent = AppIF->fmLista(knt, true, knt, knt, &lista, owner);
    // Returned before anything is written, so giving up leaves the parameters unchanged.
    if (kontrahent < 1)
        return -1;
    (*params)[kFkKnt] = QString::number(kontrahent);
    drugiKontrahent(QString::number(kontrahent));
    // Read again because the dialogs may stay open for long and the group's row can change
    // meanwhile. If it is gone the result is 0, although the chosen contractor is already in the
    // parameters.
    const TAppMapa grupaTeraz = rekordDew(IDX("MI_DGR"), numerGrupy);
    if (grupaTeraz.empty())
        return 0;
    // The address is optional: its choice has no result, and the document goes on without one.
    wybierzAdres(params, grupaTeraz, kontrahent, owner);
    return 1;
}

// Offers the delivery addresses of the chosen contractor, but only when one of the group's parties
// has key 2 or 3. No such party, no address table or no active delivery address ends it quietly.
void LogDew::wybierzAdres(TAppMapa *params, const TAppMapa &grupa, int kontrahent, QWidget *owner) const
{
    const QString dpd1 = vynValue(&grupa, QStringLiteral("FK_DGR_DPD1"));
    const QString dpd2 = vynValue(&grupa, QStringLiteral("FK_DGR_DPD2"));
    const auto jest = [](const QString &dpd) { return dpd == QLatin1String("2") || dpd == QLatin1String("3"); };
    // A table found here also means that AppIF is set, which the call of the list below relies on.
    TvynTable *adresy = tabela(IDX("MI_ADR"));
    if (!(jest(dpd1) || jest(dpd2)) || !adresy)
        return;
    TAppMapa warunki{{QStringLiteral("FK_ADR_KNT"), QString::number(kontrahent)},
                     {QStringLiteral("DOSTAWA"), AppLog::kJeden},
                     {QStringLiteral("AKTYWNY"), AppLog::kJeden}};
    TAppMapa adres;
    const int ile = adresy->SelectRecordWhere(&adres, adresy->MakeWhere(&warunki, QString()), true);
    if (ile <= 0)
        return;
    QString preferowany = vynValue(&adres, kId);
    // Among several addresses the default one is preferred. With addresses 7 and 9, 9 being the
    // default, the list opens on 9; with no default it opens on the one read first. The address is
    // only proposed, as the list is shown even for a single one.
    if (ile > 1) {
        warunki[QStringLiteral("DOMYSLNY")] = AppLog::kJeden;
        TAppMapa domyslny;
        if (adresy->SelectRecordWhere(&domyslny, adresy->MakeWhere(&warunki, QString()), true) > 0)
            preferowany = vynValue(&domyslny, kId);
    }
    TAppMapa lista{{QStringLiteral("_@TITLE"), QStringLiteral(" · WYBIERZ ADRES DOSTAWY · ")},
                   {QStringLiteral("_@LOCATE"), preferowany},
                   {QStringLiteral("_@SIZE"), QStringLiteral("M")},
                   {QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_ADR_KNT")},
                   {QStringLiteral("_@FK_VALUE"), QString::number(kontrahent)},
                   {QStringLiteral("AKTYWNY"), AppLog::kJeden},
                   {QStringLiteral("DOSTAWA"), AppLog::kJeden}};
    constexpr int adr = IDX("MI_ADR");
    const int wybrany = AppIF->fmLista(adr, true, adr, adr, &lista, owner);
    // Closing the list without a choice leaves an earlier FK_DEW_ADR in place.
    if (wybrany > 0)
        (*params)[QStringLiteral("FK_DEW_ADR")] = QString::number(wybrany);
}

// ---- named functions ---------------------------------------------------------------------------------

QVariant LogDew::Mgz_Dostawy_Historia(TvynParametry *parametry)
{
    // A missing parameter set, a missing key and a negative key all become 0, which means "not
    // given" below.
    const auto klucz = [&](const char *nazwa) {
        return parametry ? qMax(0, parametry->iVal(QString::fromLatin1(nazwa), 0)) : 0;
    };
    const int dokument = klucz("DOKUMENTY_EWIDENCJA.ID");
    const int pozycja = klucz("DOKUMENTY_POZYCJE.ID");
    const int partia = klucz("PARTIE.ID");
    // One of the three keys is enough; those not given are passed to the procedure as 0.
    if (dokument <= 0 && pozycja <= 0 && partia <= 0) {
        Blad(iBRAK_PARAMETROW, QString(), vynKmn::kmnInformacja);
        return false;
    }
    TAppMapa we{{QStringLiteral("PI_DEW_ID"), QString::number(dokument)},
                {QStringLiteral("PI_DPZ_ID"), QString::number(pozycja)},
                {QStringLiteral("PI_PRT_ID_ZRODLO"), QString::number(partia)},
                {QStringLiteral("PI_LGW_ID"), AppData ? AppData->Val(mapy::kWartosci, kId) : QString()},
                {QStringLiteral("PI_DDK_ID"), QStringLiteral("_@NULL")}};
    TAppMapa wy;
    // The dialog opens only after the procedure has succeeded, as there would be no fresh history
    // to show otherwise.
    if (AppLog::SPExecute(IDX("SPI_P_DDK_GENERUJ"), &we, &wy) <= 0)
        return false;
    TAppMapa wartosci;
    TAppMapa params;
    if (AppIF)
        AppIF->Dialog(IDX("DI_DDK"), &wartosci, &params, nullptr);
    // Tells that the history was generated. What the user did in the dialog, or whether it could
    // be opened, does not change the result.
    return true;
}

QVariant LogDew::Prd_Kod_U_Dostawcy(TvynParametry *parametry)
{
    TvynTable *linki = tabela(IDX("MI_KNT2PRD"));
    // Each way out returns a string, so the caller can treat "no link table", "no parameters" and
    // "no code found" alike, as an empty code.
    if (!linki || !parametry)
        return QString();
    TvynConditions warunki;
    // A key the caller did not pass is searched for as 0 and does not widen the search to other
    // products or contractors.
    warunki.emplace(QStringLiteral("FK_PRD"), rowne(parametry->iVal(QStringLiteral("PRODUKT::ID"), 0)));
    warunki.emplace(QStringLiteral("FK_KNT"), rowne(parametry->iVal(QStringLiteral("KONTRAHENT::ID"), 0)));
    QString kod;
    linki->SelectFieldWhere(kod, QStringLiteral("KOD_U_DOSTAWCY"), linki->MakeWhere(&warunki, QString()));
    return kod;
}

QString LogDew::KodPrawa(Polecenie polecenie, const QString &pk, const TAppMapa *wartosci) const
{
    const int id = vyn::rtl::StrToIntDef(pk, 0);
    // The code depends on the command, on the document when it exists, and on the kind in the
    // values, which matters for a document that has no key yet.
    const QString kod =
        LogPrawaDokumentow::KodPrawa(polecenie, id, AppLog::vynIntValue(wartosci, QStringLiteral("FK_DKM"), 0));
    // The edit marker alone is the open form's bookkeeping: whoever adds documents of the kind
    // clears it on the one he has just made, without the edit right.
    const bool tylkoZnacznik = wartosci && wartosci->size() == 1 && wartosci->count(QStringLiteral("EDYCJA"));
    // Applies only to an existing document and a user without the edit right; the others keep the
    // edit code. The map then holds no kind, so 0 is passed and the add right is found from the
    // document's key.
    if (polecenie == Polecenie::Edytuj && tylkoZnacznik && id > 0 && !LogCommon::Uprawnienie(kod, QString()))
        return LogPrawaDokumentow::KodPrawa(Polecenie::Dodaj, id, 0);
    return kod;
}
