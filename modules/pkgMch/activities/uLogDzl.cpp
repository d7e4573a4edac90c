// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogDzl.h"

#include "Convert.h"
#include "Identifiers.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uAppLogProcedura.h"
#include "uLogCommon.h"
#include "uLogDodajWTransakcji.h"
#include "uLogPrzeniesienie.h"
#include "uMchPomoc.h"
#include "uvynDbTech.h"
#include "uvynInterface.h"
#include "uvynSystemLog.h"
#include "uvynTable.h"

using AppLog::vynIntValue;
using AppLog::vynValue;

namespace {

// Dodaj, Edytuj, Klonuj and Usun first ask for a right. Adding, editing and cloning then work
// inside WTransakcji, whose lambda returns a positive number for success and 0 or less for a
// failed or abandoned step. ZmienDbTech takes the related records along to the same back-end, so
// that the form and the clone procedure work on rows not yet committed. Dodaj and Edytuj rebuild
// the notifications only after WTransakcji has returned.
const QString kPriorytet = QStringLiteral("PRIORYTET");
const QString kCoIleOkresow = QStringLiteral("CO_ILE_OKRESOW");
const QString kCoIleJednostek = QStringLiteral("CO_ILE_JEDNOSTEK");

// Negative, because callers take a result above 0 as success. Each code has its text in
// ListaBledow; the numbers belong to this class alone, and -302 means something else in LogDzc.
constexpr int iBRAK_OPISU = -302;
constexpr int iZLY_PRIORYTET = -303;
constexpr int iZLY_OKRES = -304;
constexpr int iZLY_LICZNIK = -305;
constexpr int iBRAK_UPRAWNIEN = -306;

// The published slot of the attachments' logic that deletes the attachment of (MI, ID_REKORDU).
constexpr int kUsunZalacznik = 4;

// The records whose work the activity's transaction covers.
constexpr TPrzeniesienie kRekordy[] = {
    {TPrzeniesienie::Tabela, IDX("MI_MSZ")},
    {TPrzeniesienie::Widok, IDX("MI_MSZ")},
    {TPrzeniesienie::Tabela, IDX("MI_DZL")},
    {TPrzeniesienie::Widok, IDX("MI_DZL")},
    {TPrzeniesienie::Tabela, IDX("MI_DCZ")},
    {TPrzeniesienie::Widok, IDX("MI_DCZ")},
    {TPrzeniesienie::Tabela, IDX("MI_ZLC")},
    {TPrzeniesienie::Widok, IDX("MI_ZLC")},
    {TPrzeniesienie::Tabela, IDX("MI_ZNG")},   // an attachment's header, written before its version
    {TPrzeniesienie::Tabela, IDX("MI_MDZ")},
    {TPrzeniesienie::Widok, IDX("MI_MDZ")},
    {TPrzeniesienie::Procedura, IDX("SPI_P_DZL_KLONUJ")},
};

void loguj(const QString &tekst)
{
    if (IF && IF->Log)
        IF->Log->Warning(QStringLiteral("[LogDzl] ") + tekst);
}

// The notifications of all activities, rebuilt on the default back-end; the result is not used.
void generujPowiadomienia()
{
    TAppMapa wejscie, wyjscie;
    AppLog::SPExecute(IDX("SPI_P_PWD_GENERUJ"), &wejscie, &wyjscie);
}

}   // namespace

LogDzl::LogDzl() : TLog(IDX("MI_DZL"))
{
    UstawPrawa({QStringLiteral("UPR_MSZ_CZN_DDJ"), QStringLiteral("UPR_MSZ_CZN_EDC"), QStringLiteral("UPR_MSZ_CZN_USN"),
                iBRAK_UPRAWNIEN});
}

QString LogDzl::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_DZL_ID"));
}

QString LogDzl::ListaBledow(int kod, const QString &)
{
    return mch::TekstBledu(kod,
                           {{iBRAK_OPISU, "Pole czynność nie może być puste."},
                            {iZLY_PRIORYTET, "Niepoprawna wartość pola priorytet."},
                            {iZLY_OKRES, "Ilość okresów dla powiadomień musi być większa od 0."},
                            {iZLY_LICZNIK, "Ilość jednostek licznika dla powiadomień musi być większa od 0."},
                            {iBRAK_UPRAWNIEN, "Nie masz odpowiednich uprawnień do wykonania tej operacji."}});
}

int LogDzl::SprawdzPoprawnosc(const QString &, TAppMapa *wartosci, QString &pole, bool, bool usuwanie)
{
    // Deleting passes before any column is read, so a blank description cannot block it.
    if (usuwanie)
        return 1;
    if (vynValue(wartosci, QStringLiteral("OPIS")).trimmed().isEmpty())
        return Blad(iBRAK_OPISU, QString(), vynKmn::kmnInformacja);
    const QString priorytet = vynValue(wartosci, kPriorytet);
    // Text that is no number becomes -1 and is refused like a negative one: "abc" and "-2" fail,
    // "0" and "5" pass. Only kNull is excepted.
    if (vyn::rtl::StrToIntDef(priorytet, -1) < 0 && priorytet != AppLog::kNull)
        return mch::Odmowa(*this, kPriorytet, iZLY_PRIORYTET, pole);
    const auto wlaczone = [&](const char *flaga) {
        return vynValue(wartosci, QLatin1String(flaga)) == QLatin1String("1");
    };
    const auto krok = [&](const QString &kolumna) { return vyn::rtl::StrToIntDef(vynValue(wartosci, kolumna), 0); };
    // The count matters only while its flag is "1". A count that is no number becomes 0: flag "1"
    // with count "0" gives iZLY_OKRES, flag "0" with the same count passes.
    if (wlaczone("POWIADOMIENIA_OKRES") && krok(kCoIleOkresow) < 1)
        return mch::Odmowa(*this, kCoIleOkresow, iZLY_OKRES, pole);
    if (wlaczone("POWIADOMIENIA_LICZNIK") && krok(kCoIleJednostek) < 1)
        return mch::Odmowa(*this, kCoIleJednostek, iZLY_LICZNIK, pole);
    return 1;
}

int LogDzl::WstawPustyRekord(TAppMapa *wartosci, TAppMapa *)
{
    TAppMapa lokalne;
    TAppMapa *rekord = wartosci ? wartosci : &lokalne;
    // try_emplace keeps what the caller has set: a RODZAJ of "4" stays, a missing one becomes "1".
    // The defaults land in the caller's map, which Dodaj then hands to the form.
    rekord->try_emplace(QStringLiteral("KOD"), QString());
    rekord->try_emplace(QStringLiteral("FK_DZL_OJD"), QStringLiteral("3"));
    rekord->try_emplace(QStringLiteral("RODZAJ"), QStringLiteral("1"));
    QString pole;
    return Zapisz(false, QStringLiteral("0"), pole, rekord, false, false);
}

int LogDzl::Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *owner)
{
    if (!prawo("UPR_MSZ_CZN_DDJ"))
        return Blad(iBRAK_UPRAWNIEN, QString(), vynKmn::kmnInformacja);
    TAppMapa lokalne;
    // p must point to a map even without params, since NOWY is written into it below.
    TAppMapa *p = params ? params : &lokalne;
    const int obiekt = vynIntValue(p, QStringLiteral("FK_MSZ"), 0);
    // A missing POMIN_POWIAZANIA counts as 1, so the object chooser needs an explicit 0.
    const bool wskazObiekty = vynIntValue(p, QStringLiteral("POMIN_POWIAZANIA"), 1) == 0;
    int id = 0;
    const int wynik = WTransakcji(*this, [&] {
        id = WstawPustyRekord(wartosci, p);
        if (id <= 0)
            return id;
        (*p)[QStringLiteral("NOWY")] = QStringLiteral("1");
        int r = OtworzFormularzEdycji(*this, id, p, wartosci, owner);
        // The result of the linking replaces the form's, so it also decides the outcome of the
        // transaction.
        if (r > 0 && obiekt == 0 && wskazObiekty)
            r = polaczZObiektami(id, owner);
        return r;
    });
    if (id <= 0)
        return wynik;   // the blank insert failed: nothing was shown, nothing stays
    // This link is written after WTransakcji has returned, and only on success. The result of
    // MultiInsert is not looked at, so it does not change what Dodaj returns.
    if (wynik > 0 && obiekt > 0)
        AppLog::MultiInsert(QStringLiteral("MI_MDZ"), QStringLiteral("FK_MDZ_DZL"), QString::number(id),
                            QStringLiteral("FK_MDZ_MSZ"), QString::number(obiekt));
    generujPowiadomienia();
    // Callers get the new key: a form result of 1 for activity 57 returns 57, while 0 or a
    // negative code passes unchanged.
    return wynik > 0 ? id : wynik;
}

int LogDzl::Edytuj(int id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner)
{
    if (!prawo("UPR_MSZ_CZN_EDC"))
        return Blad(iBRAK_UPRAWNIEN, QString(), vynKmn::kmnInformacja);
    const int wynik = WTransakcji(*this, [&] { return OtworzFormularzEdycji(*this, id, params, wartosci, owner); });
    generujPowiadomienia();
    return wynik;
}

int LogDzl::Klonuj(int id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner)
{
    // A clone is a new row, so the right to add is asked, not the right to edit, although the form
    // opens on it.
    if (!prawo("UPR_MSZ_CZN_DDJ"))
        return Blad(iBRAK_UPRAWNIEN, QString(), vynKmn::kmnInformacja);
    return WTransakcji(*this, [&] {
        TAppMapa wyjscie;
        const int r = klonuj(id, &wyjscie);
        if (r <= 0)
            return r;
        const int kopia = vynIntValue(&wyjscie, QStringLiteral("PO_DZL_ID"), 0);
        // A success without a copy is no success: nothing to show, nothing kept.
        return kopia > 0 ? OtworzFormularzEdycji(*this, kopia, params, wartosci, owner) : 0;
    });
}

int LogDzl::Usun(const QString &pk, TAppMapa *)
{
    if (!prawo("UPR_MSZ_CZN_USN"))
        return Blad(iBRAK_UPRAWNIEN, QString(), vynKmn::kmnInformacja);
    // The row goes first and the instruction only after a successful deletion, so a refused one
    // leaves the instruction in place. A missing table counts as a failure, -1.
    const int wynik = Tabela() ? AppLog::Usun(Tabela(), pk) : -1;
    if (wynik <= 0)
        return wynik;
    TLog *zalaczniki = AppIF ? AppIF->Logs.Val(IDX("MI_ZLC")) : nullptr;
    // The activity is already deleted here, so a missing attachment logic is only logged and the
    // call still reports success.
    if (!zalaczniki || !zalaczniki->MaOperacje(kUsunZalacznik)) {
        loguj(QStringLiteral("Brak obsługi załączników: instrukcja czynności %1 nie została usunięta.").arg(pk));
        return wynik;
    }
    TAppMapa instrukcja{{QStringLiteral("MI"), QString::number(IDX("MI_DZC"))}, {QStringLiteral("ID_REKORDU"), pk}};
    TAppMapa wyniki;
    zalaczniki->Operacja(kUsunZalacznik, &instrukcja, nullptr, 0, &wyniki);
    return wynik;
}

void LogDzl::ZmienDbTech(TvynDbTech *dbt)
{
    TLog::ZmienDbTech(dbt);
    // A record left out of kRekordy would stay on its former back-end and work outside the
    // activity's transaction.
    PrzeniesRekordy(kRekordy, dbt);
}

int LogDzl::KlonujWieleDlaMsz(TAppMapa *params, QWidget *, int id, TAppMapa *)
{
    const QString obiekty = vynValue(params, QStringLiteral("IDS_MSZ"));
    if (obiekty.isEmpty())
        return 0;
    const QStringList wpisy = obiekty.split(u',');
    return WTransakcji(*this, [&] {
        int r = 0;
        for (qsizetype i = 0; i < wpisy.size(); ++i) {
            TAppMapa wyjscie;
            r = klonuj(id, &wyjscie);
            // The first failed copy ends the loop with its result in r, which makes the
            // transaction drop the copies before it.
            if (r < 1)
                break;
        }
        return r;
    });
}

bool LogDzl::prawo(const char *kod)
{
    return LogCommon::Uprawnienie(QString::fromLatin1(kod), QString());
}

int LogDzl::polaczZObiektami(int id, QWidget *owner)
{
    TLog *powiazania = AppIF ? AppIF->Logs.Val(IDX("MI_MDZ")) : nullptr;
    if (!powiazania) {
        loguj(QStringLiteral("Brak logiki powiązań obiektów z czynnościami: czynność %1 bez powiązań.").arg(id));
        // The key is positive, so the new activity is kept although it has no links.
        return id;
    }
    // Only the activity's side is given, which makes LogMdz::Dodaj open the object chooser; the
    // title travels in params.
    TAppMapa wartosci{{QStringLiteral("FK_MDZ_DZL"), QString::number(id)}};
    TAppMapa params{{QStringLiteral("_@TITLE"), QStringLiteral(" · WSKAŻ OBIEKTY POWIĄZANE Z NOWĄ CZYNNOŚCIĄ · ")}};
    return powiazania->Dodaj(&params, &wartosci, owner);
}

int LogDzl::klonuj(int id, TAppMapa *wyjscie)
{
    TAppMapa wejscie{{QStringLiteral("PI_DZL_ID"), QString::number(id)}};
    // A refusal of the database (a key taken) is told in the back-end's words.
    return AppLog::SPExecute(IDX("SPI_P_DZL_KLONUJ"), &wejscie, wyjscie);
}
