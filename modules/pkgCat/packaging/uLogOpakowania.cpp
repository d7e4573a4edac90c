// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogOpakowania.h"

#include "Convert.h"
#include "Identifiers.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uOdpowiedzi.h"
#include "uvynTable.h"

#include <cmath>

using AppLog::vynValue;

namespace {

// The refusals, told by ListaBledow: LogOsp's, then LogPpc's.
constexpr int kBrakIlosci = -201;
// Refuses a second copy of one packaging product in a scheme. LogOsp::Dodaj raises it.
constexpr int kOpakowanieWSchemacie = -202;
// Same number as the line above with another meaning. The two don't clash because LogOsp and
// LogOscPrd each turn codes into text in their own ListaBledow, so a code must be read by the
// class that returned it.
constexpr int kProduktWSchemacie = -202;

// Keys shared by the value maps and the row conditions below, so one spelling serves both.
const QString kFkPrd = QStringLiteral("FK_PRD");
const QString kFkOsc = QStringLiteral("FK_OSC");

// A missing key or text that is not a whole number reads as 0, which lets callers test for "no
// record" with a plain < 1.
int liczbaOpakowania(const TAppMapa *mapa, const QString &klucz)
{
    return vyn::rtl::StrToIntDef(vynValue(mapa, klucz, QStringLiteral("0")), 0);
}

// The record picked in the list window of the identifier; 0 when none was.
int wybierz(int n, TAppMapa wybor, QWidget *owner)
{
    // The map is a copy, so the caller's conditions stay as they were, and emplace leaves a
    // _@NO_DETAILS that is already in it.
    wybor.emplace(QStringLiteral("_@NO_DETAILS"), QStringLiteral("1"));
    // Without the application interface the result is 0, the same as when nothing was picked, so
    // callers need one test only.
    return AppIF ? AppIF->fmLista(n, true, n, n, &wybor, owner) : 0;
}

// The key of the picked record into the values: a positive value there stays.
void ustaw(TAppMapa *wartosci, const QString &klucz, int id)
{
    if (liczbaOpakowania(wartosci, klucz) < 1)
        (*wartosci)[klucz] = QString::number(id);
}

// Whether the table holds a row with these equal values.
bool istnieje(const TLog &log, const TAppMapa &warunki)
{
    TvynTable *t = log.Tabela();
    // With no table the answer is false, which zmienLp reports as kBrakRekordu.
    return t && t->RecordCount(t->MakeWhere(&warunki, QString())) > 0;
}

// The order of a row of the log's table: the procedure with the row under `klucz` and PI_DELTA
// ("-1" when not given); -105 without a call for a row that does not exist.
int zmienLp(const TLog &log, const char *klucz, int procedura, TAppMapa *params, int id, TAppMapa *wynik)
{
    if (!istnieje(log, {{QStringLiteral("ID"), QString::number(id)}}))
        return odpowiedz::kBrakRekordu;
    TAppMapa wlasne;
    TAppMapa *p = params ? params : &wlasne;
    // The keys go into the caller's own map when there is one. As emplace never overwrites, a
    // PI_DELTA of "1" given by the caller is kept.
    p->emplace(QLatin1String(klucz), QString::number(id));
    p->emplace(QStringLiteral("PI_DELTA"), QStringLiteral("-1"));
    TAppMapa pusty;
    return AppLog::SPExecute(procedura, p, wynik ? wynik : &pusty);
}

}   // namespace

LogOsc::LogOsc() : TLog(IDX("MI_OSC"))
{
    UstawPrawa(
        {QStringLiteral("UPR_MGZ_ASR_EDC"), QStringLiteral("UPR_MGZ_ASR_EDC"), QStringLiteral("UPR_MGZ_ASR_USW")});
}

QString LogOsc::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_OSC_ID"));
}

LogOsp::LogOsp() : TLog(IDX("MI_OSP"))
{
    UstawPrawa(
        {QStringLiteral("UPR_MGZ_ASR_EDC"), QStringLiteral("UPR_MGZ_ASR_EDC"), QStringLiteral("UPR_MGZ_ASR_USW")});
    // ZmienLp is private, so it is offered to callers through this registration, tied to the edit
    // command.
    UstawOperacje(iZMIEN_LP, &LogOsp::ZmienLp, Polecenie::Edytuj);
}

QString LogOsp::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_OSP_ID"));
}

// A code this class does not raise gives an empty text.
QString LogOsp::ListaBledow(int kod, const QString &)
{
    switch (kod) {
    case kBrakIlosci: return QStringLiteral("Proszę określić ilość dla opakowania.");
    case kOpakowanieWSchemacie: return QStringLiteral("Wybrane opakowanie znajduje się już w schemacie.");
    default: return QString();
    }
}

int LogOsp::SprawdzPoprawnosc(const QString &, TAppMapa *wartosci, QString &, bool, bool usuwanie)
{
    // Without this early exit, a delete whose values lack ILOSC would read 0 and be refused.
    if (usuwanie)
        return 1;
    const double ilosc = vyn::rtl::StrToFloatDef(vynValue(wartosci, QStringLiteral("ILOSC"), QStringLiteral("0")), 0);
    // Only the whole part counts: 0.9 truncates to 0 and is refused, 1.5 truncates to 1 and
    // passes.
    return std::trunc(ilosc) > 0 ? 1 : Blad(kBrakIlosci, QString());
}

int LogOsp::Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *owner)
{
    // The right is checked before the list opens, so a user without it is not asked to pick
    // anything. "0" stands in for the key, as the row does not exist yet.
    if (const int uprawnienie = Prawo(Polecenie::Dodaj, QStringLiteral("0"), wartosci); uprawnienie <= 0)
        return uprawnienie;
    const int opakowanie = wybierz(IDX("MI_PRD"),
                                   {{QStringLiteral("OPAKOWANIE"), QStringLiteral("1")},
                                    {QStringLiteral("_@TITLE"), QStringLiteral(" LISTA OPAKOWAŃ ")}},
                                   owner);
    if (opakowanie <= 0)
        return 0;
    TAppMapa wlasne;
    // A local map replaces a missing one, so the picked key still reaches the form. It lives until
    // the base Dodaj returns.
    TAppMapa *w = wartosci ? wartosci : &wlasne;
    // With FK_OSC 5 in the values and product 12 picked, the search is for a row with FK_OSC = 5
    // and FK_PRD = 12.
    const TAppMapa para{{kFkOsc, QString::number(liczbaOpakowania(w, kFkOsc))}, {kFkPrd, QString::number(opakowanie)}};
    if (istnieje(*this, para))
        return Blad(kOpakowanieWSchemacie, QString());
    ustaw(w, kFkPrd, opakowanie);
    return TLog::Dodaj(params, w, owner);
}

int LogOsp::ZmienLp(TAppMapa *params, QWidget *, int id, TAppMapa *wynik)
{
    return zmienLp(*this, "PI_OSP_ID", IDX("SPI_P_OSP_ZMIEN_LP"), params, id, wynik);
}

LogOscPrd::LogOscPrd() : TLog(IDX("MI_OSCPRD"))
{
    UstawPrawa(
        {QStringLiteral("UPR_MGZ_ASR_EDC"), QStringLiteral("UPR_MGZ_ASR_EDC"), QStringLiteral("UPR_MGZ_ASR_USW")});
}

QString LogOscPrd::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_OSCPRD_ID"));
}

QString LogOscPrd::ListaBledow(int kod, const QString &)
{
    return kod == kProduktWSchemacie ? QStringLiteral("Wybrany produkt jest już przypisany do schematu opakowań.")
                                     : QString();
}

// Accepts any values. The test for an existing pair is in Dodaj, before the form opens.
int LogOscPrd::SprawdzPoprawnosc(const QString &, TAppMapa *, QString &, bool, bool)
{
    return 1;
}

int LogOscPrd::Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *owner)
{
    if (const int uprawnienie = Prawo(Polecenie::Dodaj, QStringLiteral("0"), wartosci); uprawnienie <= 0)
        return uprawnienie;
    TAppMapa wlasne;
    TAppMapa *w = wartosci ? wartosci : &wlasne;
    int produkt = liczbaOpakowania(w, kFkPrd);
    // The list opens only when the values hold no product. Called with FK_PRD 12 and no scheme,
    // the method skips this list and asks for the scheme alone.
    if (produkt < 1 && (produkt = wybierz(IDX("MI_PRD"), {}, owner)) <= 0)
        return 0;
    int schemat = liczbaOpakowania(w, kFkOsc);
    if (schemat < 1 && (schemat = wybierz(IDX("MI_OSC"), {}, owner)) <= 0)
        return 0;
    // Tested once both keys are known and before the form opens, so the user does not fill in a
    // link that would be refused.
    if (istnieje(*this, {{kFkPrd, QString::number(produkt)}, {kFkOsc, QString::number(schemat)}}))
        return Blad(kProduktWSchemacie, QString());
    ustaw(w, kFkPrd, produkt);
    ustaw(w, kFkOsc, schemat);
    return TLog::Dodaj(params, w, owner);
}

LogPpc::LogPpc() : TLog(IDX("MI_PPC"))
{
    UstawPrawa(
        {QStringLiteral("UPR_MGZ_ASR_EDC"), QStringLiteral("UPR_MGZ_ASR_EDC"), QStringLiteral("UPR_MGZ_ASR_USW")});
    UstawOperacje(iZMIEN_LP, &LogPpc::ZmienLp, Polecenie::Edytuj);
}

QString LogPpc::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_PPC_ID"));
}

int LogPpc::ZmienLp(TAppMapa *params, QWidget *, int id, TAppMapa *wynik)
{
    return zmienLp(*this, "PI_PPC_ID", IDX("SPI_P_PPC_ZMIEN_LP"), params, id, wynik);
}
