// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogEil.h"

#include "Identifiers.h"
#include "MessageBox.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uLogPrzeniesienie.h"
#include "uMfgPrawa.h"
#include "uMfgSloty.h"
#include "uvynInterface.h"
#include "uvynParametry.h"
#include "uvynPomocLogiki.h"
#include "uvynTable.h"
#include "uvynView.h"

#include <QVariant>

#include <cmath>

namespace {

// These codes belong to LogEil alone: LogEcz uses the same numbers with other meanings (its -202
// is the settled period, here it is the refused raise), so a code must be turned into text by the
// logic that returned it.
constexpr vyn::views::TKomunikat kBledyEil[] = {
    {LogEil::iUSUN_ZAKONCZONY, "Nie można usunąć rekordu RCP dla etapu zakończonego."},
    {LogEil::iTYLKO_NA_MINUS, "Dla etapu niezakończonego edycja ilości możliwa tylko na minus."},
    {LogEil::iUJEMNA, "Ilość nie może być ujemna."},
    {LogEil::iEDYTUJ_ILOSC, "Nie można edytować ilości RCP."},
};

// The helpers below read exactly these records, so inside a transaction they see its uncommitted
// changes. A further table or view read there needs its entry here too.
constexpr TPrzeniesienie kRekordyEil[] = {
    {TPrzeniesienie::Tabela, IDX("MI_EIL")},
    {TPrzeniesienie::Widok, IDX("MI_EIL")},
    {TPrzeniesienie::Tabela, IDX("MI_EPR")},
};

// Must match letter for letter the name under which LogEcz registers its test; the registry is the
// only link between the two classes here.
const QString kFunkcjaOkresuEil = QStringLiteral("Ecz_Data_w_okresie_nie_rozliczonym");

QString poleEil(const TAppMapa *mapa, const char *klucz, const QString &domyslna = QString())
{
    return AppLog::vynValue(mapa, QLatin1String(klucz), domyslna).trimmed();
}

// A key above 0 as SQL may take it, else "0".
QString kluczEil(const QString &tekst)
{
    // The result is pasted into SQL conditions, so anything but one whole number above 0 becomes
    // "0": "12" stays "12", while "", "-5" or a text with several keys gives "0".
    const QStringList klucze = vyn::views::KluczeCalkowite(tekst);
    return klucze.size() == 1 && klucze.front().toLongLong() > 0 ? klucze.front() : QStringLiteral("0");
}

double liczbaEil(const QString &tekst)
{
    bool ok = false;
    const double v = tekst.trimmed().toDouble(&ok);
    // Unreadable or empty text counts as 0, so a missing row and a quantity of 0 look the same to
    // callers. The decimal sign must be a point: "1,5" would read as 0.
    return ok ? v : 0.0;
}

// The database keeps 4 decimal places; quantities compare and print at that precision.
long long dziesiatkiTysiecy(double v)
{
    // Whole numbers compare exactly where doubles do not: 0.1 + 0.2 and 0.3 differ as doubles, yet
    // both give 3000.
    return std::llround(v * 10000.0);
}

QString tekstIlosci(double v)
{
    // Rounding first removes the noise of a subtraction: 0.3 - 0.1 is 0.19999999999999998 as a
    // double, becomes 2000 and prints as "0.2".
    return QString::number(static_cast<double>(dziesiatkiTysiecy(v)) / 10000.0, 'g', 15);
}

TvynRecord wierszWidoku(const QString &id)
{
    TvynRecord wiersz;
    TvynView *widok = AppIF ? AppIF->Views.Val(IDX("MI_EIL")) : nullptr;
    // Without the view the record stays empty; its stage key then turns into "0" in kluczEil.
    if (widok)
        widok->SelectRecordWhere(&wiersz, QStringLiteral(" WHERE ID = ") + kluczEil(id), true);
    return wiersz;
}

QString poleTabeli(int identyfikator, const QString &pole, const QString &where)
{
    TvynTable *tabela = AppIF ? AppIF->Tables.Val(identyfikator) : nullptr;
    QString wynik;
    // A failed read and an empty field both come back as empty text, so callers choose their own
    // default.
    if (!tabela || tabela->SelectFieldWhere(wynik, pole, where) <= 0)
        return QString();
    return wynik.trimmed();
}

}   // namespace

LogEil::LogEil() : TLog(IDX("MI_EIL"))
{
    UstawPrawa(mfg::kPrawoZlecenProdukcyjnych);
}

QString LogEil::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_EIL_ID"));
}

QString LogEil::ListaBledow(int kod, const QString &)
{
    return vyn::views::TekstBledu(kod, kBledyEil);
}

void LogEil::ZmienDbTech(TvynDbTech *dbt)
{
    PrzeniesRekordy(kRekordyEil, dbt);
}

bool LogEil::okresNieRozliczony(const QString &data) const
{
    // The period test applies only while the function is registered; without it each date counts
    // as not settled.
    if (!IF || !IF->Funkcje.Exs(kFunkcjaOkresuEil))
        return true;
    TvynParametry p(QStringLiteral("DATA"), data);
    return IF->F(kFunkcjaOkresuEil, &p).toBool();
}

int LogEil::SprawdzPoprawnosc(const QString &pk, TAppMapa *wartosci, QString &pole, bool edycja, bool usuwanie)
{
    // The start date comes from the stored row, not from the edited values, and this test precedes
    // the others in every mode, deletion included.
    if (!okresNieRozliczony(ZwrocEczDataStart(pk)))
        return 0;
    if (usuwanie || !edycja)
        return 1;
    // Reached on edit only; a missing ILOSC counts as 0 and passes.
    if (liczbaEil(poleEil(wartosci, "ILOSC", QStringLiteral("0"))) < 0)
        return vyn::views::Odmowa(*this, QStringLiteral("ILOSC"), iUJEMNA, pole);
    return 1;
}

int LogEil::Edytuj(int id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner)
{
    const QString klucz = kluczEil(QString::number(id));
    if (const int prawo = Prawo(Polecenie::Edytuj, klucz); prawo <= 0)
        return prawo;
    // Read before the form opens: the period test, the stage key and the worker and time in the
    // history text all come from this one reading.
    const TvynRecord wiersz = wierszWidoku(klucz);
    if (!okresNieRozliczony(poleEil(&wiersz, "DATA_START")))
        return 0;
    const QString etap = kluczEil(poleEil(&wiersz, "FK_ECZ_EPR"));
    return vyn::views::WTransakcji(*this, [&](TvynDbTech *, bool &zatwierdz) {
        // The quantity is read from the database on both sides of the form, so the difference
        // rests on what was really saved and not on what the form's values hold.
        const double przed = ZwrocEilIlosc(klucz);
        const int forma = TLog::Edytuj(id, params, wartosci, owner);
        const double po = ZwrocEilIlosc(klucz);
        if (forma <= 0 || dziesiatkiTysiecy(przed) == dziesiatkiTysiecy(po))
            return forma;
        // An unfinished stage follows the edit: 10 changed to 7 lowers it by 3, while 7 changed to
        // 10 ends with -202. A finished stage is left as it is, and only the agreement question
        // below guards it.
        if (!CzyEtapZakonczony(etap)) {
            if (const int obnizenie = obnizEtap(etap, przed, po); obnizenie <= 0)
                return obnizenie;
        }
        // Must come after the lowering: with both sides at 10 and an edit to 7, the sum is already
        // 7 while the stage would still show 10, and the operator would be asked needlessly.
        if (!ZgodnoscIlosciEpr_Eil(etap))
            return 0;
        historia(etap, 1,
                 QStringLiteral("Edycja ilości wykonanej RCP z: ") + tekstIlosci(przed) + QStringLiteral(" na ")
                     + tekstIlosci(po) + QStringLiteral("; Pracownik: ") + poleEil(&wiersz, "PRC_KOD")
                     + QStringLiteral("; Czas operacji: ") + poleEil(&wiersz, "DATA"));
        // Set only when the stage, the agreement and the history are done; each earlier return
        // leaves it unset, so a refusal does not commit the quantity the form saved.
        zatwierdz = true;
        return forma;
    });
}

int LogEil::Usun(const QString &pk, TAppMapa *)
{
    const QString klucz = kluczEil(pk);
    if (const int prawo = Prawo(Polecenie::Usun, klucz); prawo <= 0)
        return prawo;
    const TvynRecord wiersz = wierszWidoku(klucz);
    if (!okresNieRozliczony(poleEil(&wiersz, "DATA_START")))
        return 0;
    const QString etap = kluczEil(poleEil(&wiersz, "FK_ECZ_EPR"));
    if (etap == u"0")
        return 0;
    if (CzyEtapZakonczony(etap))
        return Blad(iUSUN_ZAKONCZONY, QString(), vynKmn::kmnInformacja);
    return vyn::views::WTransakcji(*this, [&](TvynDbTech *, bool &zatwierdz) {
        // Has to be read before the deletion, since the row is the only source of the amount by
        // which the stage goes down.
        const QString ilosc =
            poleTabeli(IDX("MI_EIL"), QStringLiteral("ILOSC"), QStringLiteral(" WHERE ID = ") + klucz);
        if (AppLog::Usun(Tabela(), klucz) <= 0)
            return 0;
        TAppMapa p{{QStringLiteral("EPR_ID"), etap},
                   {QStringLiteral("ILOSC"), ilosc.isEmpty() ? QStringLiteral("0") : ilosc}};
        TAppMapa wynik;
        const int r = OperacjaObiektu(IDX("MI_EPR"), sloty::epr::kZmniejszIloscNaEpr, &p, nullptr, 0, &wynik);
        // The deletion is committed only together with the lowering; when the stage logic refuses,
        // its result is returned and zatwierdz stays unset.
        if (r > 0) {
            historia(etap, 2,
                     QStringLiteral("Usunięcie ilości wykonanej RCP i pomniejszenie ilości zakończonej o: ") + ilosc
                         + QStringLiteral("; Pracownik: ") + poleEil(&wiersz, "PRC_KOD")
                         + QStringLiteral("; Czas operacji: ") + poleEil(&wiersz, "DATA"));
            zatwierdz = true;
        }
        return r;
    });
}

void LogEil::historia(const QString &etap, int status, const QString &zmiany)
{
    const TAppMapa wartosci{{QStringLiteral("ZMIANY"), zmiany}};
    // The entry is filed under the stage's table and key, not under the quantity, which after a
    // deletion no longer exists. Edits pass status 1, deletions 2.
    DodajHistorie(&wartosci, status, AppIF ? AppIF->Tables.Val(IDX("MI_EPR")) : nullptr, etap.toInt());
}

QString LogEil::ZwrocEprId(const QString &id) const
{
    const TvynRecord wiersz = wierszWidoku(id);
    return kluczEil(poleEil(&wiersz, "FK_ECZ_EPR"));
}

QString LogEil::ZwrocEczId(const QString &id) const
{
    // The link to the registration is read from the table itself, while the stage and the start
    // date come through the view.
    return kluczEil(
        poleTabeli(IDX("MI_EIL"), QStringLiteral("FK_EIL_ECZ"), QStringLiteral(" WHERE ID = ") + kluczEil(id)));
}

QString LogEil::ZwrocEczDataStart(const QString &id) const
{
    const TvynRecord wiersz = wierszWidoku(id);
    return poleEil(&wiersz, "DATA_START");
}

double LogEil::ZwrocEilIlosc(const QString &id) const
{
    return liczbaEil(poleTabeli(IDX("MI_EIL"), QStringLiteral("ILOSC"), QStringLiteral(" WHERE ID = ") + kluczEil(id)));
}

bool LogEil::CzyEtapZakonczony(const QString &etap) const
{
    // A stage that cannot be read gives empty text and so counts as unfinished.
    return poleTabeli(IDX("MI_EPR"), QStringLiteral("ZAKONCZONY"), QStringLiteral(" WHERE ID = ") + kluczEil(etap))
        == u"1";
}

double LogEil::ZwrocEpr_IloscZakonczona(const QString &etap) const
{
    // The product brings the stage to the unit of the registered quantities: 5 finished pieces
    // with 3 activities each give 15, to be matched by a sum of 15.
    return liczbaEil(poleTabeli(IDX("MI_EPR"), QStringLiteral("COALESCE( ILOSC_ZAKONCZONA * ILOSC_CZYNNOSCI, 0 )"),
                                QStringLiteral(" WHERE ID = ") + kluczEil(etap)));
}

double LogEil::ZwrocEil_SumaIlosci(const QString &etap) const
{
    TvynView *widok = AppIF ? AppIF->Views.Val(IDX("MI_EIL")) : nullptr;
    QString suma;
    // SUM over no rows is null, so COALESCE makes a stage without quantities give 0.
    if (!widok
        || widok->SelectFieldWhere(suma, QStringLiteral("COALESCE( SUM( ILOSC ), 0 ) AS ILOSC"),
                                   QStringLiteral(" WHERE FK_ECZ_EPR = ") + kluczEil(etap))
            <= 0)
        return 0.0;
    return liczbaEil(suma);
}

bool LogEil::ZgodnoscIlosciEpr_Eil(const QString &etap)
{
    if (dziesiatkiTysiecy(ZwrocEpr_IloscZakonczona(etap)) == dziesiatkiTysiecy(ZwrocEil_SumaIlosci(etap)))
        return true;
    // Only an explicit "no" refuses; any other answer, or no application interface to ask through,
    // lets the edit go on.
    return !AppIF
        || AppIF->Kom(QStringLiteral("Edycja spowoduje niezgodność w zakresie ilości wyprodukowanej. Czy kontynuować?"),
                      vynKmn::kmnOstrzezenie)
        != vynKmn::odpNie;
}

bool LogEil::ModyfikacjaIlosciEpr(const QString &etap, double przed, double po)
{
    // Reduces the code to a yes or no and opens no transaction of its own, so a caller needing one
    // must already be inside it.
    return obnizEtap(etap, przed, po) > 0;
}

int LogEil::obnizEtap(const QString &etap, double przed, double po)
{
    // Compared at 4 decimal places, so a raise too small to be stored is not refused.
    if (dziesiatkiTysiecy(po) > dziesiatkiTysiecy(przed))
        return Blad(iTYLKO_NA_MINUS, QString(), vynKmn::kmnInformacja);
    // The amount sent is the drop, not the new quantity: 10 before and 7.5 after give "2.5".
    TAppMapa p{{QStringLiteral("EPR_ID"), kluczEil(etap)}, {QStringLiteral("ILOSC"), tekstIlosci(przed - po)}};
    TAppMapa wynik;
    return OperacjaObiektu(IDX("MI_EPR"), sloty::epr::kZmniejszIloscNaEpr, &p, nullptr, 0, &wynik);
}
