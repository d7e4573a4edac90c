// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogSrw.h"

#include "Convert.h"
#include "Identifiers.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uAppLogProcedura.h"
#include "uLogCommon.h"
#include "uLogDodajWTransakcji.h"
#include "uLogPrzeniesienie.h"
#include "uMchPomoc.h"
#include "uMchSloty.h"
#include "uvynInterface.h"
#include "uvynStoredProc.h"
#include "uvynSystemLog.h"
#include "uvynTable.h"
#include "vynStringList.h"

#include <limits>
#include <set>
#include <utility>

using AppLog::vynIntValue;
using AppLog::vynValue;

namespace {

// The text "1" serves in several roles below: a flag that is set, status 1 written to a report or
// notification, and the starting value of both counts in the cyclic dialog.
const QString kTak = QStringLiteral("1");
const QString kTypSrw = QStringLiteral("TYP");
const QString kStatusSrw = QStringLiteral("STATUS");
const QString kObiektSrw = QStringLiteral("FK_SRW_MSZ");
const QString kZgloszenieSrw = QStringLiteral("FK_SRW_SZG");
const QString kPriorytetSrw = QStringLiteral("PRIORYTET");
const QString kPowiadomieniaSrw = QStringLiteral("PWD_IDS");
const QString kDzialania = QStringLiteral("DZIALANIA");
const QString kCyklicznie = QStringLiteral("CYKLICZNIE");
const QString kWykonajSrw = QStringLiteral("WYKONAJ");
const QString kZlecenieSrw = QStringLiteral("PI_SRW_ID");
const QString kKopia = QStringLiteral("PO_SRW_ID");

// The codes are negative because callers test results with "> 0", where a positive number is the
// key of an order. A new code also needs its text in ListaBledow.
constexpr int iBRAK_OBIEKTU_SRW = -301;
constexpr int iZLE_PARAMETRY_CYKLU = -310;
constexpr int iBRAK_PARTII = -311;
constexpr int iZGLOSZENIE_MA_ZLECENIE = -312;
constexpr int iZGLOSZENIE_ZAJETE = -314;
constexpr int iZLY_PRIORYTET_SRW = -316;
constexpr int iROZNE_POWIADOMIENIA = -320;
constexpr int iBRAK_UPRAWNIEN_SRW = -321;

// What the order's transaction moves onto its back-end, in this order.
constexpr TPrzeniesienie kRodzina[] = {
    {TPrzeniesienie::Tabela, IDX("MI_SRWDZL")},
    {TPrzeniesienie::Widok, IDX("MI_SRWDZL")},
    {TPrzeniesienie::Tabela, IDX("MI_SSZ")},
    {TPrzeniesienie::Widok, IDX("MI_SSZ")},
    {TPrzeniesienie::Tabela, IDX("MI_SPC")},
    {TPrzeniesienie::Widok, IDX("MI_SPC")},
    {TPrzeniesienie::Procedura, IDX("SPI_P_SRW_PRZYDZIEL_PRACOWNIKOW")},
    {TPrzeniesienie::Tabela, IDX("MI_SCZ")},
    {TPrzeniesienie::Widok, IDX("MI_SCZ")},
    {TPrzeniesienie::Widok, IDX("MI_DZCSRW")},
    {TPrzeniesienie::Procedura, IDX("SPI_P_SDZ_PRZYDZIEL_CZESCI")},
    {TPrzeniesienie::Procedura, IDX("SPI_P_SRW_PRZYDZIEL_KOSZTY")},
    {TPrzeniesienie::Procedura, IDX("SPI_P_SCZ_WYDAJ_CZESCI")},
    {TPrzeniesienie::Procedura, IDX("SPI_P_SRW_KLONUJ")},
    {TPrzeniesienie::Procedura, IDX("SPI_P_SCZ_SPRAWDZ_WYDANIE_CZESCI")},
    {TPrzeniesienie::Tabela, IDX("MI_SCS")},
    {TPrzeniesienie::Widok, IDX("MI_SCS")},
    {TPrzeniesienie::Tabela, IDX("MI_SPS")},
    {TPrzeniesienie::Procedura, IDX("SPI_P_SCS_SPRAWDZ")},
    {TPrzeniesienie::Procedura, IDX("SPI_P_SRW_WYKONAJ")},
    {TPrzeniesienie::Tabela, IDX("MI_PWD")},
};

// A failure report's values the order takes when they are given.
const std::pair<const char *, const char *> kZZgloszenia[] = {
    {"FK_SZG_DZL", "FK_SRW_DZL_AWARIA"},
    {"FK_SZG_PAW", "FK_SRW_PAW"},
    {"FK_SZG_SAW", "FK_SRW_SAW"},
    {"PRIORYTET", "PRIORYTET"},
};

// Without an application interface or its log the message is dropped, so logging can't break the
// operation that reports.
void logujSrw(const QString &tekst)
{
    if (IF && IF->Log)
        IF->Log->Warning(QStringLiteral("[LogSrw] ") + tekst);
}

// Exactly "1" counts as set; other texts, such as "0" or "true", do not.
bool wlaczony(const TAppMapa *params, const QString &klucz)
{
    return vynValue(params, klucz) == kTak;
}

// The dialog of the identifier on the values; its result, 0 when it is not registered.
int otworzDialog(int numer, TAppMapa &wartosci, TAppMapa &params, QWidget *owner)
{
    return AppIF ? AppIF->Dialog(numer, &wartosci, &params, owner) : 0;
}

// Sets one column of record pk.
void ustaw(TvynTable *t, const QString &pk, const QString &kolumna, const QString &wartosc)
{
    if (!t)
        return;
    TvynRecord zmiana{{kolumna, wartosc}};
    QString pole;
    t->UpdatePk(&zmiana, pole, pk, false, false);
}

// The wall-clock reading of a date-time, without a zone and so without daylight-saving steps.
QDateTime bezStrefy(const QDateTime &czas)
{
    // Reading both ends of a span as UTC gives each day 24 hours. In local time a day across the
    // spring clock change would measure 23 hours and skew the offset handed to the clone
    // procedure.
    return QDateTime(czas.date(), czas.time(), Qt::UTC);
}

}   // namespace

LogSrw::LogSrw() : TLog(IDX("MI_SRW"))
{
    // Codes of the rights to add, edit and delete, then the refusal code. Dodaj, Klonuj, Edytuj
    // and Usun test the same codes themselves through prawo, so a renamed right must change in
    // both places.
    UstawPrawa({QStringLiteral("UPR_MSZ_ZLC_DDJ"), QStringLiteral("UPR_MSZ_ZLC_EDC"), QStringLiteral("UPR_MSZ_ZLC_USN"),
                iBRAK_UPRAWNIEN_SRW});
    // Other modules reach these methods through Operacja by slot number, so a slot must keep its
    // number and its meaning. The last argument ties the slot to a kind of command.
    UstawOperacje(sloty::srw::kZlecenieZeZgloszenia, &LogSrw::ZlecenieZeZgloszenia, Polecenie::Dodaj);
    UstawOperacje(sloty::srw::kWykonajZlecenie, &LogSrw::WykonajZlecenie, Polecenie::Edytuj);
    UstawOperacje(sloty::srw::kDodajCyklicznie, &LogSrw::DodajCyklicznie, Polecenie::Dodaj);
    UstawOperacje(sloty::srw::kZlecenieZRewersu, &LogSrw::GenerujZlecenieZRewersu, Polecenie::Dodaj);
    UstawOperacje(sloty::srw::kZlecenieZPowiadomien, &LogSrw::ZlecenieZPowiadomien, Polecenie::Dodaj);
}

QString LogSrw::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_SRW_ID"));
}

QString LogSrw::ListaBledow(int kod, const QString &)
{
    return mch::TekstBledu(kod,
                           {{iBRAK_OBIEKTU_SRW, "Proszę wybrać obiekt!"},
                            {-303, "Proszę wybrać typ zlecenia!"},
                            {iZLE_PARAMETRY_CYKLU, "Niepoprawne parametry dla przegladu cyklicznego!"},
                            {iBRAK_PARTII, "Nie określono partii produktu!"},
                            {iZGLOSZENIE_MA_ZLECENIE, "Dla wybranego zgłoszenia istnieje już zlecenie!"},
                            {iZGLOSZENIE_ZAJETE, "Wybrane zgłoszenie awarii jest już powiązane z innym zleceniem!"},
                            {iZLY_PRIORYTET_SRW, "Niepoprawna wartość pola priorytet."},
                            {iROZNE_POWIADOMIENIA,
                             "Nie można wygenerować zlecenia. Wybrane powiadomienia dotyczą więcej niż "
                             "jednego obiektu lub typu czynności."},
                            {iBRAK_UPRAWNIEN_SRW, "Nie masz odpowiednich uprawnień do wykonania tej operacji."}});
}

// The checks run in the order object, failure report, priority. The first one that fails ends the
// method, so one refusal is given at a time.
int LogSrw::SprawdzPoprawnosc(const QString &pk, TAppMapa *wartosci, QString &pole, bool, bool pomin)
{
    if (pomin)
        return 1;
    // Just the literal "0" is refused here. A map that doesn't carry the object passes, because
    // its value is then an empty text.
    if (vynValue(wartosci, kObiektSrw) == QLatin1String("0"))
        return mch::Odmowa(*this, kObiektSrw, iBRAK_OBIEKTU_SRW, pole);
    const int zgloszenie = vynIntValue(wartosci, kZgloszenieSrw, 0);
    // Handing over pk lets an order that is saved again keep the report it already holds.
    if (zgloszenie > 0 && Tabela()
        && !Tabela()->ValueIsUnique(kZgloszenieSrw, QString::number(zgloszenie), pk, QString()))
        return mch::Odmowa(*this, kZgloszenieSrw, iZGLOSZENIE_ZAJETE, pole);
    const QString priorytet = vynValue(wartosci, kPriorytetSrw);
    // A text that is no number becomes -1 and is refused, as is a negative one: "abc" and "-2"
    // fail, "0" and "3" pass. The null marker is no number either, so it is exempted by name to
    // allow an unset priority.
    if (vyn::rtl::StrToIntDef(priorytet, -1) < 0 && priorytet != AppLog::kNull)
        return mch::Odmowa(*this, kPriorytetSrw, iZLY_PRIORYTET_SRW, pole);
    return 1;
}

int LogSrw::WstawPustyRekord(TAppMapa *wartosci, TAppMapa *params)
{
    TAppMapa lokalne;
    TAppMapa *w = wartosci ? wartosci : &lokalne;
    // A date that is missing or empty is replaced by the null marker before the insert, in the
    // caller's own map when one was given.
    for (const QString &data : {QStringLiteral("DATA_PRZYJECIA"), QStringLiteral("DATA_WYKONANIA")})
        if (vynValue(w, data).isEmpty())
            (*w)[data] = AppLog::kNull;
    // One order per failure report: refused here when another order holds it, and by the database
    // when two workstations raise an order from the same report at the same time.
    const int zgloszenie = vynIntValue(w, kZgloszenieSrw, 0);
    // The order has no key yet, so "0" stands in the place where SprawdzPoprawnosc passes the
    // order's own key.
    if (zgloszenie > 0 && Tabela()
        && !Tabela()->ValueIsUnique(kZgloszenieSrw, QString::number(zgloszenie), QStringLiteral("0"), QString()))
        return Blad(iZGLOSZENIE_ZAJETE, QString(), vynKmn::kmnInformacja);
    QString pole;
    const int id = Zapisz(false, QStringLiteral("0"), pole, w, false, false);
    // When a report was given, a failed insert is told to the user as "report already taken",
    // since the database enforces that rule too. Without a report the original code goes back
    // unchanged.
    if (id <= 0)
        return zgloszenie > 0 ? Blad(iZGLOSZENIE_ZAJETE, QString(), vynKmn::kmnInformacja) : id;
    const QString obiekt = vynValue(w, kObiektSrw);
    TvynTable *czynnosci = mch::Tabela(IDX("MI_SRWDZL"));
    for (const int dzialanie : mch::Klucze(vynValue(params, kDzialania))) {
        // An activity already on the order is skipped, so a repeated id adds no second row:
        // "5,5,7" gives one row for 5 and one for 7.
        if (mch::JestPara(czynnosci, QStringLiteral("FK_SDZ_SRW"), id, QStringLiteral("FK_SDZ_DZL"), dzialanie))
            continue;
        TAppMapa czynnosc{{QStringLiteral("FK_SDZ_SRW"), QString::number(id)},
                          {QStringLiteral("FK_SDZ_DZL"), QString::number(dzialanie)},
                          {QStringLiteral("FK_SDZ_MSZ"), obiekt}};
        zapiszCzynnosc(czynnosc);
    }
    return id;
}

int LogSrw::Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *owner)
{
    // The right is tested before the first dialog opens, so a user without it isn't asked for an
    // object or a type in vain.
    if (!prawo("UPR_MSZ_ZLC_DDJ"))
        return Blad(iBRAK_UPRAWNIEN_SRW, QString(), vynKmn::kmnInformacja);
    TAppMapa lokalneWartosci, lokalneParams;
    TAppMapa *w = wartosci ? wartosci : &lokalneWartosci;
    TAppMapa *p = params ? params : &lokalneParams;

    int obiekt = vynIntValue(w, kObiektSrw, 0);
    // An order needs an object. When the caller gave none the user picks one from the list, which
    // gets TRYB_SERWIS so that it can follow the mode of the calling list.
    if (obiekt < 1) {
        TAppMapa wybor{{QStringLiteral("_@NO_DETAILS"), kTak},
                       {QStringLiteral("_@TITLE"), QStringLiteral(" WYBIERZ OBIEKT ")},
                       {QStringLiteral("TRYB_SERWIS"), vynValue(p, QStringLiteral("TRYB_SERWIS"))}};
        obiekt = mch::Wybierz(IDX("MI_MSZ"), wybor, owner);
        // Giving up here returns 0 before a transaction is opened, so there is nothing to undo.
        if (obiekt <= 0)
            return 0;
    }
    // The line is taken from the object just when the caller gave none and the object has one; a
    // value that is already set wins.
    if (vynIntValue(w, QStringLiteral("FK_SRW_LNE"), 0) < 1) {
        TAppMapa maszyna;
        if (TvynTable *maszyny = mch::Tabela(IDX("MI_MSZ")); maszyny
            && maszyny->SelectRecordPk(&maszyna, QString::number(obiekt), true) > 0
            && vynIntValue(&maszyna, QStringLiteral("FK_MSZ_LNE"), 0) > 0)
            (*w)[QStringLiteral("FK_SRW_LNE")] = vynValue(&maszyna, QStringLiteral("FK_MSZ_LNE"));
    }
    (*w)[kObiektSrw] = QString::number(obiekt);

    // The default -1 tells a missing type from type 0, which is valid. With TYP = "0" the whole
    // block is skipped and no question is asked.
    if (vynIntValue(w, kTypSrw, -1) < 0) {
        // An order raised from a failure report doesn't ask for its type: a missing one becomes 0.
        if (vynIntValue(w, kZgloszenieSrw, 0) > 0) {
            (*w)[kTypSrw] = QString::number(vynIntValue(w, kTypSrw, 0));
        } else {
            // The dialog works on a small map of its own, preset with the object, the type and the
            // report.
            TAppMapa rodzaj{{kObiektSrw, (*w)[kObiektSrw]},
                            {kTypSrw, QString::number(vynIntValue(w, kTypSrw, 0))},
                            {kZgloszenieSrw, vynValue(w, kZgloszenieSrw)}};
            TAppMapa parametry;
            // The object and type are copied back before the answer is tested, so the values map
            // changes even when the dialog is cancelled.
            const int wybor = otworzDialog(IDX("DI_SRW_TYP"), rodzaj, parametry, owner);
            (*w)[kObiektSrw] = vynValue(&rodzaj, kObiektSrw);
            (*w)[kTypSrw] = vynValue(&rodzaj, kTypSrw);
            if (wybor < 1)
                return 0;
        }
    }

    // The flags belong to this form's answer only.
    p->erase(kCyklicznie);
    // A "1" left in a reused map from an earlier form would otherwise clone or execute this order
    // without the user asking for it.
    p->erase(kWykonajSrw);
    // The ids are read before the form gets the params map, so changes made there can't alter
    // which notifications are used.
    const QList<int> powiadomienia = mch::Klucze(vynValue(p, kPowiadomieniaSrw));
    bool wstawiono = false;
    TKrokiDodawania kroki;
    // Runs with the new order's key. The activities from the notifications are inserted before the
    // staff procedure is called, so that it finds them in place. The locals are captured by
    // reference, which holds because DodajWTransakcji uses the steps before this method returns.
    kroki.poWstawieniu = [&](int id) {
        wstawiono = true;
        if (!powiadomienia.isEmpty()) {
            TAppMapa lista{{kPowiadomieniaSrw, mch::TekstKluczy(powiadomienia)}};
            DzialaniaZPowiadomien(&lista, owner, id, nullptr);
        }
        AppLog::Procedura(IDX("SPI_P_SRW_PRZYDZIEL_PRACOWNIKOW"), {{kZlecenieSrw, QString::number(id)}});
    };
    // The copies are made after the form, from the order as the user left it there.
    kroki.poFormularzu = [&](int wynik) {
        if (wlaczony(p, kCyklicznie))
            DodajCyklicznie(nullptr, owner, wynik, nullptr);
    };
    const int wynik = DodajWTransakcji(*this, p, w, owner, kroki);
    // Without an inserted order the answer is 0, whatever DodajWTransakcji returned.
    if (!wstawiono)
        return 0;
    // Execution waits until the adding has ended, because WykonajZlecenie opens a transaction and
    // a form of its own.
    if (wynik > 0 && wlaczony(p, kWykonajSrw))
        WykonajZlecenie(p, owner, wynik, nullptr);
    return wynik;
}

int LogSrw::Edytuj(int id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner)
{
    if (!prawo("UPR_MSZ_ZLC_EDC"))
        return Blad(iBRAK_UPRAWNIEN_SRW, QString(), vynKmn::kmnInformacja);
    TAppMapa lokalne;
    TAppMapa *p = params ? params : &lokalne;
    // Both flags are answers of the form about to open, so old ones are cleared first, as in
    // Dodaj.
    p->erase(kCyklicznie);
    p->erase(kWykonajSrw);
    // The form and the cyclic copies share one transaction; executing the order follows outside
    // it, since that opens another.
    const int wynik = WTransakcji(*this, [&] {
        const int r = OtworzFormularzEdycji(*this, id, p, wartosci, owner);
        if (r > 0 && wlaczony(p, kCyklicznie))
            DodajCyklicznie(nullptr, owner, r, nullptr);
        return r;
    });
    if (wynik > 0 && wlaczony(p, kWykonajSrw))
        WykonajZlecenie(p, owner, wynik, nullptr);
    return wynik;
}

int LogSrw::Klonuj(int id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner)
{
    if (!prawo("UPR_MSZ_ZLC_DDJ"))
        return Blad(iBRAK_UPRAWNIEN_SRW, QString(), vynKmn::kmnInformacja);
    TAppMapa lokalne;
    TAppMapa *p = params ? params : &lokalne;
    p->erase(kCyklicznie);
    p->erase(kWykonajSrw);
    int bezKopii = 0;   // the procedure's result when it answered no copy
    const int wynik = WTransakcji(*this, [&] {
        TAppMapa wyjscie;
        // An offset of 0 hours asks for a copy that isn't moved in time; DodajCyklicznie calls the
        // same procedure with real offsets.
        const int r = AppLog::Procedura(
            IDX("SPI_P_SRW_KLONUJ"),
            {{kZlecenieSrw, QString::number(id)}, {QStringLiteral("PI_OFFSET_GODZINY"), QStringLiteral("0")}},
            &wyjscie);
        const int kopia = vynIntValue(&wyjscie, kKopia, 0);
        if (r <= 0)
            return r;
        // The procedure succeeded but named no copy. Its positive result must not pass for an
        // order's key, so it is kept aside and the transaction gets 0. With r = 1 and PO_SRW_ID =
        // 0 the lambda gives 0 and Klonuj gives 1.
        if (kopia <= 0) {
            bezKopii = r;
            return 0;
        }
        (*p)[QStringLiteral("NOWY")] = kTak;
        // The copy already exists as a record at this point, so it opens in the edit form, with
        // NOWY = "1" telling the form that it is new.
        const int f = OtworzFormularzEdycji(*this, kopia, p, wartosci, owner);
        if (f > 0 && wlaczony(p, kCyklicznie))
            DodajCyklicznie(nullptr, owner, f, nullptr);
        return f;
    });
    // Leaving here also skips the execution below, as there is no copy to execute.
    if (bezKopii != 0)
        return bezKopii;
    if (wynik > 0 && wlaczony(p, kWykonajSrw))
        WykonajZlecenie(p, owner, wynik, nullptr);
    return wynik;
}

int LogSrw::Usun(const QString &pk, TAppMapa *)
{
    if (!prawo("UPR_MSZ_ZLC_USN"))
        return Blad(iBRAK_UPRAWNIEN_SRW, QString(), vynKmn::kmnInformacja);
    return Tabela() ? AppLog::Usun(Tabela(), pk) : -1;
}

void LogSrw::ZmienDbTech(TvynDbTech *dbt)
{
    // The base class deals with the order's own table first; the family of tables, views and
    // procedures follows in the order of kRodzina.
    TLog::ZmienDbTech(dbt);
    PrzeniesRekordy(kRodzina, dbt);
}

// ---- slots ----

int LogSrw::ZlecenieZeZgloszenia(TAppMapa *params, QWidget *owner, int id, TAppMapa *)
{
    const TAppMapa tegoZgloszenia{{kZgloszenieSrw, QString::number(id)}};
    // Asking before the report is read spares the user a form that would be refused at the insert.
    // Dodaj's own path checks again, as another order may take the report meanwhile.
    if (Tabela() && Tabela()->RecExists(Tabela()->MakeWhere(&tegoZgloszenia, QString())))
        return Blad(iZGLOSZENIE_MA_ZLECENIE, QString(), vynKmn::kmnInformacja);
    TvynTable *zgloszenia = mch::Tabela(IDX("MI_SZG"));
    TAppMapa zgloszenie;
    if (zgloszenia)
        zgloszenia->SelectRecordPk(&zgloszenie, QString::number(id), true);
    // Setting type 0 here keeps Dodaj from opening the type dialog.
    TAppMapa wartosci{{kTypSrw, QStringLiteral("0")}, {kZgloszenieSrw, QString::number(id)}};
    for (const auto &[z, na] : kZZgloszenia) {
        const QString wartosc = vynValue(&zgloszenie, QString::fromLatin1(z));
        // An empty value is left out of the map, so the order's column isn't overwritten with an
        // empty text.
        if (!wartosc.isEmpty())
            wartosci[QString::fromLatin1(na)] = wartosc;
    }
    // The object is set even when the report has none. Dodaj then reads it as 0 and lets the user
    // choose.
    wartosci[kObiektSrw] = vynValue(&zgloszenie, QStringLiteral("FK_SZG_MSZ"));
    const int wynik = Dodaj(params, &wartosci, owner);
    // The report changes to status 1 after an order really came into being; a cancelled form
    // leaves it as it was.
    if (wynik > 0)
        ustaw(zgloszenia, QString::number(id), kStatusSrw, kTak);
    return wynik;
}

int LogSrw::WykonajZlecenie(TAppMapa *params, QWidget *owner, int id, TAppMapa *)
{
    // Executing has a right of its own, apart from the three given to UstawPrawa, so it is tested
    // here by name.
    if (!prawo("UPR_MSZ_ZLC_WKN"))
        return Blad(iBRAK_UPRAWNIEN_SRW, QString(), vynKmn::kmnInformacja);
    TAppMapa lokalne;
    TAppMapa *p = params ? params : &lokalne;
    const int wykonanie = IDX("MI_SRWWYK");
    const int wynik = WTransakcji(*this, [&] {
        TAppMapa zlecenie;
        if (Tabela())
            Tabela()->SelectRecordPk(&zlecenie, QString::number(id), true);
        // The procedure runs just for an order still at status 0. One at another status goes
        // straight to the form, so opening it again doesn't execute it twice.
        if (vynValue(&zlecenie, kStatusSrw) == QLatin1String("0"))
            AppLog::Procedura(IDX("SPI_P_SRW_WYKONAJ"), {{kZlecenieSrw, QString::number(id)}});
        // The form is looked up by number in a register and called through it, so its presence is
        // tested first. Without it the result is 0 and the log tells why.
        if (!AppIF || !AppIF->Edits.Exs(wykonanie)) {
            logujSrw(QStringLiteral("Brak formularza wykonania zlecenia."));
            return 0;
        }
        TAppMapa wartosci;
        return AppIF->Edits.Val(wykonanie)(Identyfikator(), true, QString::number(id), p, &wartosci, owner);
    });
    // The follow-up questions come after the transaction has ended, because they can start a new
    // order with a transaction of its own. A positive result also means that AppIF was there,
    // which poWykonaniu relies on.
    if (wynik > 0)
        poWykonaniu(id, owner);
    return wynik;
}

void LogSrw::poWykonaniu(int id, QWidget *owner)
{
    // The record is read again because the form may have changed its status. Unless the order now
    // stands at status 2, no question is asked.
    TAppMapa zlecenie;
    if (!Tabela() || Tabela()->SelectRecordPk(&zlecenie, QString::number(id), true) <= 0
        || vynValue(&zlecenie, kStatusSrw) != QLatin1String("2"))
        return;
    if (TLog *czesci = AppIF->Logs.Val(IDX("MI_SCZ")); czesci && czesci->MaOperacje(2)) {
        TAppMapa sprawdz{{QStringLiteral("SRW_ID"), QString::number(id)}};
        // The question appears when the check gives a positive result, and the document is issued
        // on a yes. The order's key goes under SRW_ID to the check but under ID_SRW to the issue.
        if (czesci->Operacja(sloty::scz::kSprawdzCzyWydacCzesci, &sprawdz, owner, id, nullptr) > 0
            && AppIF->Kom(QStringLiteral("Czy utworzyć dokument wydania części?"), vynKmn::kmnZapytanie, 0)
                == vynKmn::odpTak) {
            TAppMapa wydaj{{QStringLiteral("ID_SRW"), QString::number(id)}};
            czesci->Operacja(sloty::scz::kWydajCzesci, &wydaj, owner, id, nullptr);
        }
    }
    TvynView *zalecane = AppIF->Views.Val(IDX("MI_DZCSRW"));
    if (!zalecane)
        return;
    const TAppMapa tegoZlecenia{{QStringLiteral("FK_SZD_SRW"), QString::number(id)}};
    vyn::data::StringList lista;
    // Collects the ids of the recommended activities for this order. Rows 4 and 9 become the text
    // "4,9", the form in which DZIALANIA is read by WstawPustyRekord.
    zalecane->SelectListWhere(&lista, QStringLiteral("ID"), zalecane->MakeWhere(&tegoZlecenia, QString()), false, false,
                              false);
    QStringList klucze;
    for (int i = 0; i < lista.count(); ++i)
        klucze << lista.text(i);
    const QString dzialania = klucze.join(u',').trimmed();
    if (dzialania.isEmpty()
        || AppIF->Kom(QStringLiteral("Czy dodać zlecenie z zalecanymi czynnościami?"), vynKmn::kmnZapytanie, 0)
            != vynKmn::odpTak)
        return;
    // The new order keeps a link to the one just executed and takes its object. No type is given,
    // so Dodaj asks for it.
    TAppMapa wartosci{{QStringLiteral("FK_SRW_SRW_ZRODLO"), QString::number(id)},
                      {kObiektSrw, vynValue(&zlecenie, kObiektSrw)}};
    TAppMapa parametry{{kDzialania, dzialania}};
    Dodaj(&parametry, &wartosci, owner);
}

// Makes copies of order id at regular steps from a start date. It returns 0 after success as well
// as after a cancel, so callers can't read the number of copies from it.
int LogSrw::DodajCyklicznie(TAppMapa *, QWidget *owner, int id, TAppMapa *)
{
    // The dialog starts from one copy, one period apart.
    TAppMapa wartosci{{QStringLiteral("ILE_ZLECEN"), kTak}, {QStringLiteral("CO_ILE_OKRESOW"), kTak}};
    TAppMapa parametry;
    if (otworzDialog(IDX("DI_SRW_CYKLICZNE"), wartosci, parametry, owner) < 1)
        return 0;
    const int ile = vynIntValue(&wartosci, QStringLiteral("ILE_ZLECEN"), 0);
    const int krok = vynIntValue(&wartosci, QStringLiteral("CO_ILE_OKRESOW"), 0);
    const int jednostka = vynIntValue(&wartosci, QStringLiteral("OKRES"), 0);
    // Units 1 to 5 are the cases Przesun knows; another number would leave the date unmoved and
    // put the copies at offset 0. Missing or unreadable numbers arrive here as 0 and are refused
    // too.
    if (ile < 1 || jednostka < 1 || jednostka > 5 || krok < 1)
        return Blad(iZLE_PARAMETRY_CYKLU, QString(), vynKmn::kmnInformacja);
    const QString poczatek = vynValue(&wartosci, QStringLiteral("DATA_POCZATKOWA"));
    bool ok = false;
    // An empty or unreadable start date leaves ok false, and the cycle then starts from the
    // current time.
    const QDateTime podana = poczatek.isEmpty() ? QDateTime() : vyn::rtl::StrToDateTime(poczatek, &ok);
    const QDateTime b = bezStrefy(ok ? podana : QDateTime::currentDateTime());
    for (qint64 i = 1; i <= ile; ++i) {
        // Each date is counted from the start and not from the copy before it, so month ends don't
        // drift: from 31 January, two monthly steps give 31 March, while going through 28 February
        // would give 28 March. With daily units, a step of 7 and i = 2, the offset is 14 days, or
        // 336 hours.
        const qint64 offset = OffsetGodzin(b, Przesun(b, jednostka, i * krok));
        // The offset must fit an int. The loop stops rather than skips, because the later copies
        // lie even further away.
        if (offset > std::numeric_limits<int>::max()) {
            logujSrw(QStringLiteral("Przesunięcie kopii %1 zlecenia %2 poza zakresem.").arg(i).arg(id));
            break;
        }
        TAppMapa wyjscie;
        // A copy that fails is passed over and the loop goes on. One that succeeds gets order id
        // as its source.
        if (AppLog::Procedura(
                IDX("SPI_P_SRW_KLONUJ"),
                {{kZlecenieSrw, QString::number(id)}, {QStringLiteral("PI_OFFSET_GODZINY"), QString::number(offset)}},
                &wyjscie)
                > 0
            && vynIntValue(&wyjscie, kKopia, 0) > 0)
            ustaw(Tabela(), vynValue(&wyjscie, kKopia), QStringLiteral("FK_SRW_SRW_ZRODLO"), QString::number(id));
    }
    return 0;
}

// Follows a claim line to its position, from there to the batch and on to the object made from
// that batch, then adds an order for this object.
int LogSrw::GenerujZlecenieZRewersu(TAppMapa *, QWidget *owner, int id, TAppMapa *)
{
    TvynTable *linie = mch::Tabela(IDX("MI_RSP"));
    TvynTable *pozycjePartii = mch::Tabela(IDX("MI_PDPZ"));
    if (!linie || !pozycjePartii) {
        logujSrw(QStringLiteral("Brak tabel reklamacji lub partii: zlecenie z reklamacji %1 nie powstało.").arg(id));
        return 0;
    }
    TAppMapa linia;
    linie->SelectRecordPk(&linia, QString::number(id), true);
    const int pozycja = vynIntValue(&linia, QStringLiteral("FK_RSP_PDP"), 0);
    // A claim line that can't be read leaves the map empty, so it ends in the same refusal as a
    // line without a position.
    if (pozycja < 1)
        return Blad(iBRAK_PARTII, QString(), vynKmn::kmnInformacja);
    TAppMapa pozycjaPartii;
    pozycjePartii->SelectRecordPk(&pozycjaPartii, QString::number(pozycja), true);
    const int partia = vynIntValue(&pozycjaPartii, QStringLiteral("FK_PRT"), 0);
    int obiekt = 0;
    if (TvynTable *maszyny = mch::Tabela(IDX("MI_MSZ")); maszyny && partia > 0) {
        const TAppMapa tejPartii{{QStringLiteral("FK_MSZ_PRT"), QString::number(partia)}};
        // An object already recorded for the batch is used again; the procedure below runs when
        // there is none.
        obiekt = maszyny->SelectPkValue(maszyny->MakeWhere(&tejPartii, QString()));
    }
    if (obiekt < 1 && partia > 0) {
        TAppMapa wyjscie;
        if (AppLog::Procedura(IDX("SPI_P_PRT_GENERUJ_MSZ"),
                              {{QStringLiteral("PI_PRT_ID"), QString::number(partia)},
                               {QStringLiteral("PI_ZLECENIA"), QStringLiteral("0")},
                               {QStringLiteral("PI_TYP_ZLECENIA"), QStringLiteral("0")}},
                              &wyjscie)
            > 0)
            obiekt = vynIntValue(&wyjscie, QStringLiteral("PO_MSZ_ID"), 0);
    }
    // With neither a recorded nor a generated object the method ends quietly. Going on would make
    // Dodaj ask for some object that has nothing to do with the claim.
    if (obiekt < 1)
        return 0;
    // The object and type 0 are both given, so Dodaj goes to the form without asking for either.
    TAppMapa wartosci{{kObiektSrw, QString::number(obiekt)}, {kTypSrw, QStringLiteral("0")}};
    TAppMapa parametry;
    return Dodaj(&parametry, &wartosci, owner);
}

int LogSrw::ZlecenieZPowiadomien(TAppMapa *params, QWidget *owner, int, TAppMapa *)
{
    const QList<int> klucze = mch::Klucze(vynValue(params, kPowiadomieniaSrw));
    TvynView *widok = AppIF ? AppIF->Views.Val(IDX("MI_PWD")) : nullptr;
    if (klucze.isEmpty() || !widok)
        return 0;
    QStringList linie;
    for (const int k : klucze)
        linie << QString::number(k);
    TvynConditions warunki;
    // The IN condition takes its values as one text with a line per id.
    warunki.emplace(QStringLiteral("ID"),
                    TvynDbWhereConditions(vynSqlGlobal::woIn, linie.join(u'\n'), QString(), false, false));
    TvynRecordSet wiersze;
    widok->SelectRecordSet(&wiersze, widok->MakeWhere(&warunki, QString()), QString(), true);
    // The set collapses equal pairs of object and activity kind. Three notifications for object 12
    // and kind 1 leave one pair and are accepted; kinds 1 and 2 on object 12 leave two pairs and
    // are refused, as one order has one object and one type.
    std::set<std::pair<QString, QString>> pary;
    for (const TvynRecord &w : wiersze)
        pary.emplace(vynValue(&w, QStringLiteral("FK_PWD_MSZ")), vynValue(&w, QStringLiteral("DZL_RODZAJ")));
    if (pary.size() > 1)
        return Blad(iROZNE_POWIADOMIENIA, QString(), vynKmn::kmnInformacja);
    // None of the ids was found in the view, so there is nothing to order.
    if (pary.empty())
        return 0;
    TAppMapa wartosci{{kTypSrw, pary.begin()->second}, {kObiektSrw, pary.begin()->first}};
    // The ids travel on in fresh params. Dodaj turns them into activities through
    // DzialaniaZPowiadomien once the order is inserted.
    TAppMapa parametry{{kPowiadomieniaSrw, mch::TekstKluczy(klucze)}};
    return Dodaj(&parametry, &wartosci, owner);
}

int LogSrw::DzialaniaZPowiadomien(TAppMapa *params, QWidget *, int id, TAppMapa *)
{
    const QList<int> klucze = mch::Klucze(vynValue(params, kPowiadomieniaSrw));
    TvynTable *powiadomienia = mch::Tabela(IDX("MI_PWD"));
    if (id <= 0 || klucze.isEmpty() || !powiadomienia)
        return 0;
    QString obiekt;
    // The object comes from the saved order and not from the notifications, since the user could
    // change it in the type dialog.
    if (Tabela())
        Tabela()->SelectFieldPk(obiekt, kObiektSrw, QString::number(id));
    int dodane = 0;
    for (const int klucz : klucze) {
        TAppMapa powiadomienie;
        // A notification that can't be read is skipped. It still counts in klucze.size(), so with
        // two ids and one of them missing the added activity isn't marked as main.
        if (powiadomienia->SelectRecordPk(&powiadomienie, QString::number(klucz), true) <= 0)
            continue;
        TAppMapa czynnosc{{QStringLiteral("FK_SDZ_SRW"), QString::number(id)},
                          {QStringLiteral("FK_SDZ_DZL"), vynValue(&powiadomienie, QStringLiteral("FK_PWD_DZL"))},
                          {QStringLiteral("FK_SDZ_MSZ"), obiekt},
                          {QStringLiteral("DATA"), AppLog::kNull},
                          {QStringLiteral("GLOWNE"), klucze.size() == 1 ? kTak : QStringLiteral("0")}};
        if (zapiszCzynnosc(czynnosc) > 0) {
            // The status changes after the activity row exists, so a notification whose row failed
            // stays open for another order.
            ustaw(powiadomienia, QString::number(klucz), kStatusSrw, kTak);
            ++dodane;
        }
    }
    return dodane;
}

// ---- helpers ----

QDateTime LogSrw::Przesun(const QDateTime &od, int jednostka, qint64 ile)
{
    // Hours are added as seconds, weeks as seven days. Months and years follow the calendar: 29
    // February 2024 plus one year is 28 February 2025. An unknown unit returns the date unchanged.
    switch (jednostka) {
    case 1: return od.addSecs(ile * 3600);
    case 2: return od.addDays(ile);
    case 3: return od.addDays(ile * 7);
    case 4: return od.addMonths(int(ile));
    case 5: return od.addYears(int(ile));
    default: return od;
    }
}

qint64 LogSrw::OffsetGodzin(const QDateTime &b, const QDateTime &d)
{
    // The added second keeps a span that falls one second short from losing an hour: 7199 seconds
    // give 7200 / 3600 = 2. An exact day is unaffected, as 86401 / 3600 is still 24.
    return (bezStrefy(b).secsTo(bezStrefy(d)) + 1) / 3600;
}

bool LogSrw::prawo(const char *kod)
{
    return LogCommon::Uprawnienie(QString::fromLatin1(kod), QString());
}

// WstawPustyRekord and DzialaniaZPowiadomien both insert through here, which keeps the table and
// the name of its key in one place. A positive result means the row was added.
int LogSrw::zapiszCzynnosc(TAppMapa &czynnosc)
{
    return mch::WstawRekord(IDX("MI_SRWDZL"), "P_SRWDZL_ID", czynnosc, false);
}
