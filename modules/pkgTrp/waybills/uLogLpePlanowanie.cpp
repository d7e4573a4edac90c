// SPDX-License-Identifier: GPL-3.0-or-later
// A waybill's planning: whole documents and document items loaded onto a new waybill as units, the
// chosen serial-numbered units loaded through the loaded items' logic, a production order's free items
// planned as delivery-list lines, and one delivery-list line planned from stock, a document item or an
// order item and shown in its form.
#include "uLogLpe.h"

#include "Convert.h"
#include "Identifiers.h"
#include "uAppData.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uAppLogProcedura.h"
#include "uTrpOkna.h"
#include "uvynInterface.h"
#include "uvynSystemLog.h"
#include "uvynPomocLogiki.h"
#include "uvynTable.h"
#include "vynStringList.h"

#include <QSet>
#include <QStringList>

namespace {

// Keys and quantities arrive as text in parameter maps and are parsed before they reach a query or
// procedure. Planuj and PlanujZProdukcji share one course: check the right, open a transaction,
// obtain the waybill from listDoPlanowania, load, tell the user the count, and set `zatwierdz`
// only when the count is at least 1. PlanujStany works differently: it saves its line first and
// deletes it again if the form is cancelled. PlanujZsz only finds the matching document item and
// passes it to PlanujStany as parameters.
constexpr int kStatusListu = -201;
constexpr int kStatusDodawania = -208;
constexpr int kBrakZlecenia = -105;

// The keys of a list of lines; a line that is no positive whole number is skipped with a log line.
QStringList klucze(const QString &linie)
{
    // Order and repeated keys are kept. The lines "12", " abc", "0" and " 007" give "12" and "7",
    // as the number is written out afresh.
    QStringList k;
    for (const QString &linia : linie.split(u'\n', Qt::SkipEmptyParts)) {
        bool ok = false;
        // A number too large for int also fails here and is skipped with a warning.
        const int id = linia.trimmed().toInt(&ok);
        if (ok && id > 0)
            k << QString::number(id);
        else if (IF && IF->Log)
            IF->Log->Warning(QStringLiteral("[LogLpe] pominięto klucz: ") + linia);
    }
    return k;
}

// The outcome of a planning run told to the user: n products planned, or none.
void powiedzPlan(int n)
{
    if (!AppIF)
        return;
    // The noun differs between one and several: 1 gives "produktu", 5 gives "produktów".
    AppIF->Kom(n < 1 ? QStringLiteral("Brak produktów spełniających warunki do zaplanowania transportu.")
                     : QStringLiteral("Zaplanowano transport ") + QString::number(n)
                       + (n == 1 ? QStringLiteral(" produktu.") : QStringLiteral(" produktów.")),
               vynKmn::kmnInformacja, 0);
}

// The units of the list (validated keys) not planned for transport yet, in the list's order.
QStringList wolneJednostki(const QStringList &lista)
{
    TvynTable *jednostki = vyn::views::Tabela(IDX("MI_NSR"));
    // Leaving early keeps an IN condition without any values from being built.
    if (lista.isEmpty() || !jednostki)
        return {};
    TvynConditions warunki;
    // All keys go into a single query, joined by line breaks, together with the condition on the
    // transport status.
    warunki.emplace(QStringLiteral("ID"),
                    TvynDbWhereConditions(vynSqlGlobal::woIn, lista.join(u'\n'), QString(), false, false));
    warunki.emplace(QStringLiteral("STATUS_TRANSPORTU"),
                    TvynDbWhereConditions(vynSqlGlobal::woEqual, trp::kZero, QString(), false, false));
    vyn::data::StringList znalezione;
    jednostki->SelectListWhere(&znalezione, QStringLiteral("ID"), jednostki->MakeWhere(&warunki, QString()), false,
                               true, false);
    // The query need not return the units in the order asked, so its result serves only as a set
    // and the list is walked again. With 9, 4, 7 asked for and 7, 9 free, the answer is 9, 7.
    QSet<QString> wolne;
    for (const QString &k : znalezione.texts())
        wolne.insert(k.trimmed());
    QStringList wynik;
    for (const QString &k : lista)
        if (wolne.contains(k))
            wynik << k;
    return wynik;
}

// The positive whole number of a key taken from a parameter map, as text; "0" for anything else
// (logged when it was not empty).
QString klucz(TAppMapa *params, const char *nazwa)
{
    const QString tekst = params ? AppLog::vynValue(params, QLatin1String(nazwa)).trimmed() : QString();
    if (tekst.isEmpty() || tekst == trp::kZero)
        return trp::kZero;
    // Exactly one key is accepted: "12" gives "12", but two lines "3" and "4" give "0", as does
    // unreadable text.
    const QStringList k = klucze(tekst);
    return k.size() == 1 ? k.front() : trp::kZero;
}

// One field of the record's row by key; empty when not found.
QString pole(TvynView *rekord, const char *nazwa, const QString &pk)
{
    // A missing record source or a key that is not positive gives an empty text without a query.
    // Lookups can therefore be chained: when an item has no document, the document's own fields
    // simply come back empty.
    QString wartosc;
    if (rekord && trp::Liczba(pk) > 0)
        rekord->SelectFieldPk(wartosc, QLatin1String(nazwa), pk);
    return wartosc.trimmed();
}

// A key field of a row: set only when not "0" (nor empty).
void dodajKlucz(TAppMapa &linia, const char *kolumna, const QString &wartosc)
{
    if (trp::Liczba(wartosc) != 0)
        linia[QLatin1String(kolumna)] = QString::number(trp::Liczba(wartosc));
}

// The number may be used only when `ok` comes back true.
double liczbaRzeczywista(const QString &tekst, bool *ok)
{
    return vyn::rtl::StrToFloat(tekst.trimmed(), ok);
}

// The user's key for the planning procedure, "0" when there is no AppData.
QString uzytkownik()
{
    return AppData ? AppLog::vynValue(&AppData->Uzytkownik(), QStringLiteral("ID"), trp::kZero) : trp::kZero;
}

}   // namespace

// Differs from DpzToLpp only in the names it passes and in the last flag, which marks a load of
// items.
int LogLpe::DewToLpp(TAppMapa *params, QWidget *, int, TAppMapa *)
{
    return naListe(params, "DEWID", IDX("SPI_P_DEW_TO_LPP"), "PI_ID_DEW", false);
}

int LogLpe::DpzToLpp(TAppMapa *params, QWidget *, int, TAppMapa *)
{
    return naListe(params, "DPZID", IDX("SPI_P_DPZ_TO_LPP"), "PI_ID_DPZ", true);
}

// `lista` names the parameter with the keys, `klucz` the procedure's input for each one. No
// parameters or an empty list end with 0, the same answer as a complete load.
int LogLpe::naListe(TAppMapa *params, const char *lista, int procedura, const char *klucz, bool pozycje)
{
    const QString linie = params ? AppLog::vynValue(params, QLatin1String(lista)) : QString();
    if (linie.trimmed().isEmpty() || !Tabela())
        return 0;
    const QString lpe = AppLog::vynValue(params, QStringLiteral("PI_LPE_ID"));
    // Items have their own refusal, tested before the common one: at status 2 an item load answers
    // -208 and a document load -201.
    if (pozycje) {
        QString status;
        Tabela()->SelectFieldPk(status, QStringLiteral("STATUS"), lpe);
        if (trp::Liczba(status) >= 1)
            return Blad(kStatusDodawania, QString(), vynKmn::kmnInformacja);
    }
    TAppMapa list;
    // The waybill must be found as exactly one row, and its own ID is what the procedure receives.
    if (lpe.trimmed().isEmpty() || Tabela()->SelectRecordPk(&list, lpe, true) != 1)
        return -1;
    if (AppLog::vynValue(&list, QStringLiteral("STATUS")).trimmed() != trp::kZero)
        return Blad(kStatusListu, QString(), vynKmn::kmnInformacja);
    // One procedure call for each key. The first result below 1 ends the loop and is returned;
    // later keys are not tried, and nothing here takes back the earlier ones.
    for (const QString &id : klucze(linie)) {
        TAppMapa we{{QStringLiteral("PI_ID_LPE"), AppLog::vynValue(&list, QStringLiteral("ID"))},
                    {QLatin1String(klucz), id}};
        if (pozycje)
            we[QStringLiteral("PI_ILOSC")] = trp::kZero;
        TAppMapa wy;
        if (const int wynik = AppLog::SPExecute(procedura, &we, &wy); wynik < 1)
            return wynik;
    }
    return 0;
}

// For a new waybill the right to add is checked by Dodaj itself. A negative id also gets 1 here,
// but the run then stops at its own test of the id.
int LogLpe::prawoPlanowania(int id)
{
    return id > 0 ? Prawo(Polecenie::Edytuj, QString::number(id)) : 1;
}

int LogLpe::listDoPlanowania(int id, QWidget *owner, TvynDbTech *dbt)
{
    if (id != 0)
        return id;
    // The new waybill commits on its own (its form's transaction); the records then go back onto
    // the planning's transaction, so that the rest of the run commits or rolls back with it.
    TAppMapa p;
    TAppMapa w;
    const int nowy = Dodaj(&p, &w, owner);
    // Done whatever Dodaj answered, so a cancelled or failed add also leaves the records on the
    // planning's transaction. An early return before this line would break that.
    ZmienDbTech(dbt);
    return nowy;
}

int LogLpe::Planuj(TAppMapa *params, QWidget *owner, int id, TAppMapa *)
{
    const QString tekst = params ? AppLog::vynValue(params, QStringLiteral("_@PK_LIST")) : QString();
    // Commas and line breaks both separate keys, so "4,7" gives 4 and 7.
    const QStringList lista = klucze(QString(tekst).replace(u',', u'\n'));
    TLog *pozycje = AppIF ? AppIF->Logs.Val(IDX("MI_LPP")) : nullptr;
    if (lista.isEmpty() || !pozycje)
        return 0;
    if (const int prawo = prawoPlanowania(id); prawo <= 0)
        return prawo;
    // `id` is captured by reference: for a new waybill the key is put into it inside the
    // transaction and returned from there.
    return vyn::views::WTransakcji(*this, [&](TvynDbTech *dbt, bool &zatwierdz) {
        id = listDoPlanowania(id, owner, dbt);
        if (id <= 0)
            return 0;
        QString status;
        Tabela()->SelectFieldPk(status, QStringLiteral("STATUS"), QString::number(id));
        // Looser than the loading of documents, which demands status 0: status 1 still takes units
        // here, and 2 is refused with -208.
        if (trp::Liczba(status) > 1)
            return Blad(kStatusDodawania, QString(), vynKmn::kmnInformacja);
        int n = 0;
        // The free units are read once, before the first save. A unit that fails to save is left
        // out and the run goes on, so with 5 free and 3 saved the count is 3 and the transaction
        // commits.
        for (const QString &nsr : wolneJednostki(lista)) {
            TAppMapa pozycja{{QStringLiteral("FK_LPE"), QString::number(id)}, {QStringLiteral("FK_NSR"), nsr}};
            QString pole;
            if (pozycje->Zapisz(false, trp::kZero, pole, &pozycja, false, false) > 0)
                ++n;
        }
        powiedzPlan(n);
        zatwierdz = n >= 1;
        return zatwierdz ? id : 0;
    });
}

int LogLpe::PlanujZProdukcji(TAppMapa *params, QWidget *owner, int id, TAppMapa *)
{
    const QStringList zpr = vyn::views::KluczeCalkowite(
        params ? AppLog::vynValue(params, QStringLiteral("ZPR_ID"), trp::kZero) : trp::kZero);
    TvynTable *zlecenia = vyn::views::Tabela(IDX("MI_ZPR"));
    // The order is verified before the right and the transaction, so an unknown one cannot leave a
    // new waybill behind.
    if (zpr.size() != 1 || !zlecenia || !zlecenia->PkExists(zpr.front()))
        return kBrakZlecenia;
    if (const int prawo = prawoPlanowania(id); prawo <= 0)
        return prawo;
    return vyn::views::WTransakcji(*this, [&](TvynDbTech *dbt, bool &zatwierdz) {
        id = listDoPlanowania(id, owner, dbt);
        int wynik = 0;
        int n = 0;
        if (id > 0) {
            TAppMapa wy;
            wynik = AppLog::Procedura(IDX("SPI_P_LPR_Z_ZPR"),
                                      {{QStringLiteral("PI_LPREW_ID"), QString::number(id)},
                                       {QStringLiteral("PI_ZPR_ID"), zpr.front()},
                                       {QStringLiteral("PI_UZT_ID"), uzytkownik()}},
                                      &wy, dbt);
            // The count is read only after a positive result. With a refusal of -5 it stays 0, the
            // user is told that nothing was planned, nothing is committed, and -5 is returned.
            if (wynik > 0)
                n = trp::Liczba(AppLog::vynValue(&wy, QStringLiteral("PO_ILOSC_ZAPLANOWANA")));
        }
        powiedzPlan(n);
        zatwierdz = n >= 1;
        return zatwierdz ? id : wynik;
    });
}

int LogLpe::SprawdzCzySaPartie(const QString &prd, QWidget *owner)
{
    const QStringList klucz = vyn::views::KluczeCalkowite(prd);
    TvynTable *produkty = vyn::views::Tabela(IDX("MI_PRD"));
    QString rezerwacja;
    // Anything but one key of an existing product answers -1, which PlanujStany takes as "no batch
    // to set".
    if (klucz.size() != 1 || !produkty
        || produkty->SelectFieldPk(rezerwacja, QStringLiteral("REZERWACJA_PARTII"), klucz.front()) <= 0)
        return -1;
    if (trp::Liczba(rezerwacja) != 2 || !AppIF)
        return -1;
    // The product is passed twice, as the list's parent key and as a filter value, next to the
    // warehouse, which is empty when AppData is absent.
    TAppMapa params{
        {QStringLiteral("_@TITLE"), QStringLiteral(" · WYBIERZ PARTIĘ · ")},
        {QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_PRD")},
        {QStringLiteral("_@FK_VALUE"), klucz.front()},
        {QStringLiteral("_@DISABLE_LOGIC"), trp::kJeden},
        {QStringLiteral("_@DISABLE_EDITING"), trp::kZero},
        {QStringLiteral("FK_MGZ"),
         AppData ? AppData->Val(mapy::kWartosci, QStringLiteral("DRAG_PRZYDZIELANIE_SMG_FK_MGZ")) : QString()},
        {QStringLiteral("FK_PRD"), klucz.front()},
        {QStringLiteral("TRANSPORT"), trp::kJeden}};
    return AppIF->fmLista(IDX("MI_PDK"), true, -1, IDX("MI_PDK"), &params, owner);
}

int LogLpe::PlanujStany(TAppMapa *params, QWidget *owner, int, TAppMapa *)
{
    const QString lpr = klucz(params, "ID_LPR");
    // A missing or unreadable ID_LPR becomes "0", for which no status is read, so it meets the
    // same message as a waybill in the wrong status.
    if (pole(AppIF ? AppIF->Views.Val(IDX("MI_LPE")) : nullptr, "STATUS2", lpr) != trp::kJeden) {
        if (AppIF)
            AppIF->Kom(QStringLiteral("Nieodpowiedni status do wykonania tej operacji!"), vynKmn::kmnInformacja, 0);
        return 0;
    }
    const bool zPozycji =
        (params ? AppLog::vynValue(params, QStringLiteral("RODZAJ_PLANOWANIA"), trp::kZero) : trp::kZero).trimmed()
        == trp::kJeden;
    // Serves both branches: the contractor of a line from stock, and the fallback when a document
    // names none.
    const QString nieokreslony = QString::number(AppLog::System(QStringLiteral("KNT_NIEOKRESLONY")));
    TAppMapa linia;
    if (zPozycji) {
        // From a document item: its rest still to plan, its document's contractor and address.
        const QString dpz = klucz(params, "ID_DPZ");
        const QString dew = pole(vyn::views::Tabela(IDX("MI_DPZ")), "FK_DEW", dpz);
        TvynView *rezerwacje = AppIF ? AppIF->Views.Val(IDX("MI_DPZRZR")) : nullptr;
        QString pozostala = trp::kZero;
        // The rest must come from an existing row; without it there is no quantity to plan, and
        // the call ends before anything is saved.
        if (!rezerwacje || trp::Liczba(dpz) <= 0
            || rezerwacje->SelectFieldPk(pozostala, QStringLiteral("ILOSC_POZOSTALA"), dpz) <= 0)
            return 0;
        pozostala = pozostala.trimmed();
        TvynTable *dokumenty = vyn::views::Tabela(IDX("MI_DEW"));
        const QString knt = pole(dokumenty, "FK_KNT", dew);
        dodajKlucz(linia, "FK_LPRSP_LPE", lpr);
        dodajKlucz(linia, "FK_LPRSP_DPZ", dpz);
        // The contractor is always written, unlike the keys passed through dodajKlucz, which are
        // left out when they are 0.
        linia[QStringLiteral("FK_LPRSP_KNT")] = trp::Liczba(knt) != 0 ? knt : nieokreslony;
        dodajKlucz(linia, "FK_LPRSP_ADR", pole(dokumenty, "FK_DEW_ADR", dew));
        dodajKlucz(linia, "FK_LPRSP_PRD", pole(vyn::views::Tabela(IDX("MI_DPZ")), "FK_PRD", dpz));
        linia[QStringLiteral("ILOSC")] = pozostala;
        const QString zprpz = klucz(params, "ID_ZPRPZ");
        if (zprpz != trp::kZero) {
            linia[QStringLiteral("FK_LPRSP_ZPRPZ")] = zprpz;
            // What production planned, unless it exceeds the rest.
            const QString zaplanowana = AppLog::vynValue(params, QStringLiteral("ILOSC_ZAPLANOWANA")).trimmed();
            bool okZ = false;
            bool okP = false;
            const double z = liczbaRzeczywista(zaplanowana, &okZ);
            const double r = liczbaRzeczywista(pozostala, &okP);
            // Both texts must be numbers before they are compared. With a rest of 10, a planned 4
            // gives 4, while a planned 12 or an unreadable text leaves 10; equal amounts take the
            // planned text.
            if (okZ && okP && z <= r)
                linia[QStringLiteral("ILOSC")] = zaplanowana;
        }
    } else {
        // From stock: one piece of the product for the undetermined contractor, its batch when it needs one.
        const QString prd = klucz(params, "ID_PRD");
        const int partia = SprawdzCzySaPartie(prd, owner);
        // Only 0 stops here, as the choice was cancelled. With -1 the line is saved without a
        // batch, and a key such as 15 is set as FK_LPRSP_PRT.
        if (partia == 0)
            return 0;
        linia = {{QStringLiteral("FK_LPRSP_LPE"), lpr},
                 {QStringLiteral("FK_LPRSP_PRD"), prd},
                 {QStringLiteral("ILOSC"), trp::kJeden},
                 {QStringLiteral("FK_LPRSP_KNT"), nieokreslony}};
        if (partia > 0)
            linia[QStringLiteral("FK_LPRSP_PRT")] = QString::number(partia);
    }
    const int n = IDX("MI_LPRSP");
    TLog *linie = AppIF ? AppIF->Logs.Val(n) : nullptr;
    // The form's existence is tested before the save, so that no line is stored which could then
    // not be shown.
    if (!linie || !AppIF->Edits.Exs(n))
        return -1;
    QString bledne;
    const int id = linie->Zapisz(false, trp::kZero, bledne, &linia, false, false);
    if (id <= 0)
        return id;   // no form for a line that was not saved
    TAppMapa opcje;
    if (zPozycji)
        opcje[QStringLiteral("PRODUKT")] = trp::kJeden;
    TAppMapa wartosci;
    // The form is opened by key on the stored line, which is why the save has to come first.
    const int wynik = AppIF->Edits.Val(n)(n, true, QString::number(id), &opcje, &wartosci, owner);
    // Only 0 counts as cancelled. Any other result, a negative one included, leaves the line in
    // place and is returned.
    if (wynik == 0 && linie->Tabela())
        return linie->Tabela()->DeletePk(QString::number(id));   // the form cancelled: the line goes
    return wynik;
}

int LogLpe::PlanujZsz(TAppMapa *params, QWidget *owner, int, TAppMapa *)
{
    // With no view or no usable key, the lookups below find no FK_ZSZ and the call ends with 0.
    const std::map<QString, QString> szczegol =
        vyn::views::RekordKlucza(AppIF ? AppIF->Views.Val(IDX("MI_ZSZDPZPOZ")) : nullptr, klucz(params, "ID_NSR"));
    // A field absent from the record reads as empty text, so callers need no test of their own.
    const auto wartosc = [&szczegol](const char *nazwa) {
        const auto it = szczegol.find(QLatin1String(nazwa));
        return it == szczegol.end() ? QString() : it->second.trimmed();
    };
    const QString zsz = wartosc("FK_ZSZ");
    TvynView *pozycje = AppIF ? AppIF->Views.Val(IDX("MI_DPZRZR")) : nullptr;
    if (trp::Liczba(zsz) <= 0 || !pozycje)
        return 0;
    // The document item of the same order; none found: nothing to plan.
    const TAppMapa warunki{{QStringLiteral("FK_ZSZ"), QString::number(trp::Liczba(zsz))}};
    QString dpz;
    pozycje->SelectFieldWhere(dpz, QStringLiteral("ID"), pozycje->MakeWhere(&warunki, QString()));
    // `dpz` stays empty when no item matches, and that ends the call too.
    if (trp::Liczba(dpz) <= 0)
        return 0;
    // The parameters PlanujStany reads for a document item. An order item without FK_ZPRPZ passes
    // an empty text, which klucz turns into "0"; the planned quantity is then ignored and the
    // whole rest is planned.
    TAppMapa plan{{QStringLiteral("ID_LPR"), klucz(params, "ID_LPR")},
                  {QStringLiteral("ID_DPZ"), QString::number(trp::Liczba(dpz))},
                  {QStringLiteral("ID_ZPRPZ"), wartosc("FK_ZPRPZ")},
                  {QStringLiteral("ILOSC_ZAPLANOWANA"), wartosc("ILOSC_ZAPLANOWANA")},
                  {QStringLiteral("RODZAJ_PLANOWANIA"), trp::kJeden}};
    TAppMapa wynik;
    // PlanujStany takes the waybill from ID_LPR in the map, so the 0 passed as id has no effect.
    return PlanujStany(&plan, owner, 0, &wynik);
}
