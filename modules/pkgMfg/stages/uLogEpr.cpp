// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogEpr.h"

#include "Identifiers.h"
#include "uAppData.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uMfgPrawa.h"
#include "uMfgSloty.h"
#include "uvynPomocLogiki.h"
#include "uvynTable.h"
#include "uvynView.h"
#include "vynStringList.h"

namespace {

using vyn::views::TPrzeniesienie;

// The records a stage's transaction covers.
constexpr TPrzeniesienie kRekordyEtapu[] = {
    {TPrzeniesienie::Tabela, IDX("MI_EPR")},
    {TPrzeniesienie::Widok, IDX("MI_EPR")},
    {TPrzeniesienie::Tabela, IDX("MI_KJK")},
    {TPrzeniesienie::Widok, IDX("MI_KJK")},
    {TPrzeniesienie::Procedura, IDX("SPI_P_ZPRPZ_ZMIEN_ETAP")},
    {TPrzeniesienie::Procedura, IDX("SPI_P_EPR_COFNIJ")},
};

// The texts ListaBledow looks up by code. A new code passed to Blad needs its entry here to have a
// message.
constexpr vyn::views::TKomunikat kBledyEtapu[] = {
    {LogEpr::iNIE_ODNALEZIONO, "Nie odnaleziono wskazanego rekordu."},
    {LogEpr::iZAKONCZONY, "Nie można przydzielić pracownika do zakończonego etapu produkcji."},
    {LogEpr::iPONAD_POZYCJE, "Wprowadzona ilość przekracza ilość wynikającą z pozycji zlecenia produkcyjnego."},
    {LogEpr::iREZERWACJA,
     "Aby zmienić gniazdo produkcyjne dla wybranego etapu należy najpierw zwolnić rezerwację "
     "surowców wykorzystywanych na tym etapie."},
};

const QString kIloscZakonczonaEpr = QStringLiteral("ILOSC_ZAKONCZONA");
const QString kIloscEpr = QStringLiteral("ILOSC");
const QString kZeroEpr = QStringLiteral("0");

QString wartoscEpr(const TAppMapa *mapa, const QString &klucz, const QString &domyslna = QString())
{
    return AppLog::vynValue(mapa, klucz, domyslna);
}

// An empty result keeps "no number" apart from a real 0, so each caller picks its own fallback.
// The decimal separator is a point: "1.5" is read, "1,5" is not.
std::optional<double> liczbaEpr(const QString &tekst)
{
    bool ok = false;
    const double v = tekst.trimmed().toDouble(&ok);
    return ok ? std::optional<double>(v) : std::nullopt;
}

// Fifteen significant digits drop the binary remainder of a subtraction: 0.3 - 0.1 is written as
// 0.2, not 0.19999999999999998.
QString tekstIlosciEpr(double ilosc)
{
    return QString::number(ilosc, 'g', 15);
}

// One column of the table row of the identifier by an integer key; "" when it cannot be read.
QString poleEpr(int identyfikator, const QString &klucz, const char *kolumna)
{
    TvynView *rekord = AppIF ? AppIF->Tables.Val(identyfikator) : nullptr;
    QString wartosc;
    if (!rekord || vyn::views::KluczeCalkowite(klucz).size() != 1
        || rekord->SelectFieldPk(wartosc, QLatin1String(kolumna), klucz.trimmed()) <= 0)
        return QString();
    // An empty text therefore means either a failed read or an empty column; callers cannot tell
    // them apart.
    return wartosc.trimmed();
}

bool pytanieEpr(const QString &tekst)
{
    // Without the interface nobody can be asked, and that counts as a refusal.
    return AppIF && AppIF->Kom(tekst, vynKmn::kmnOstrzezenie, 0) == vynKmn::odpTak;
}

}   // namespace

// What assigning a worker and a machine differ in.
struct LogEpr::TPrzydzial
{
    // Decides which list is opened, whether the assignment may be cleared, and whether the
    // inactive-worker check applies.
    bool maszyna;
    const char *klucz;   // the parameter holding the chosen key
    const char *kolumna;
    const char *ostrzezenie;
};

// Ties each operation slot to its method and the right it needs. Other code reaches the methods by
// slot through OperacjaObiektu, as the scanning dialog does with kIdentyfikujNsr.
LogEpr::LogEpr() : TLog(IDX("MI_EPR"))
{
    UstawPrawa(mfg::kPrawoZlecenProdukcyjnych);
    UstawOperacje(sloty::epr::kPrzydzielPracownika, &LogEpr::PrzydzielPracownika, Polecenie::Edytuj);
    UstawOperacje(sloty::epr::kIdentyfikujNsr, &LogEpr::IdentyfikujNsr, TylkoOdczyt);
    UstawOperacje(sloty::epr::kPrzydzielMaszyne, &LogEpr::PrzydzielMaszyne, Polecenie::Edytuj);
    // The right is checked inside the method, which begins with Prawo.
    UstawOperacje(sloty::epr::kCofnijEtapProdukcji, &LogEpr::CofnijEtapProdukcji, PrawoWSlocie);
    UstawOperacje(sloty::epr::kZmniejszIloscNaEpr, &LogEpr::ZmniejszIloscNaEpr, Polecenie::Edytuj);
}

QString LogEpr::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_EPR_ID"));
}

QString LogEpr::ListaBledow(int kod, const QString &)
{
    return vyn::views::TekstBledu(kod, kBledyEtapu);
}

// Checks edits only; inserts and deletions pass with 1. It does more than check: a changed
// finished quantity carries out the production step at once through krokProdukcji. The work centre
// is examined only when that step returned 1.
int LogEpr::SprawdzPoprawnosc(const QString &pk, TAppMapa *wartosci, QString &pole, bool edycja, bool usuwanie)
{
    if (usuwanie || !edycja)
        return 1;
    // The default "-1" stands for a quantity missing from the values, so an edit that does not
    // touch it starts no step.
    if (wartoscEpr(wartosci, kIloscZakonczonaEpr, QStringLiteral("-1")) != u"-1") {
        const int krok = krokProdukcji(pk, wartosci, pole);
        if (krok != 1)
            return krok;
    }
    return zmianaGniazda(pk, wartosci);
}

// A changed finished quantity as the production step that brings the stage there: 1 when unchanged,
// otherwise the step's result (or the refusal, the column named in `pole`).
int LogEpr::krokProdukcji(const QString &pk, const TAppMapa *wartosci, QString &pole)
{
    const std::optional<double> nowa = liczbaEpr(wartoscEpr(wartosci, kIloscZakonczonaEpr));
    // The item of the values, else the stage's own.
    QString pozycja = wartoscEpr(wartosci, QStringLiteral("FK_ZPRPZ"));
    if (vyn::views::KluczeCalkowite(pozycja).size() != 1)
        pozycja = poleEpr(IDX("MI_EPR"), pk, "FK_ZPRPZ");
    // An unreadable ordered quantity counts as 0, which refuses any positive finished quantity.
    const double zamowiona = liczbaEpr(poleEpr(IDX("MI_ZPRPZ"), pozycja, "ZPRPZ_ILOSC")).value_or(0);
    // A text that is no number never reaches the database: refused as a quantity above the item's.
    if (!nowa || *nowa > zamowiona) {
        // Names the column at fault for the caller. With 10 ordered, 12 is refused and 10 is still
        // accepted.
        pole = kIloscZakonczonaEpr;
        return Blad(iPONAD_POZYCJE, QString(), vynKmn::kmnInformacja);
    }
    const double zapisana = liczbaEpr(poleEpr(IDX("MI_EPR"), pk, "ILOSC_ZAKONCZONA")).value_or(0);
    if (*nowa == zapisana)
        return 1;
    pole = kIloscZakonczonaEpr;
    TAppMapa params{{QStringLiteral("PI_EPR_ID"), pk.trimmed()}};
    TAppMapa wynik;
    if (*nowa > zapisana) {
        // An increase sends only the difference: from 4 to 7 the step gets 3.
        params[kIloscEpr] = tekstIlosciEpr(*nowa - zapisana);
        // The step's own transaction needs the item: the stage's.
        return OperacjaObiektu(IDX("MI_ZPRPZ"), sloty::zprpz::kZakonczEtap, &params, nullptr, pozycja.toInt(), &wynik);
    }
    // A decrease sends the new total, not the difference: from 7 to 4 the procedure gets 4.
    params[kIloscEpr] = wartoscEpr(wartosci, kIloscZakonczonaEpr).trimmed();
    return Operacja(sloty::epr::kCofnijEtapProdukcji, &params, nullptr, pk.toInt(), &wynik);
}

// A work centre of another warehouse while raw material of the stage is reserved: -304; else 1.
int LogEpr::zmianaGniazda(const QString &pk, const TAppMapa *wartosci)
{
    const int nowe = wartoscEpr(wartosci, QStringLiteral("FK_GPD"), kZeroEpr).trimmed().toInt();
    const QString zapisane = poleEpr(IDX("MI_EPR"), pk, "FK_GPD");
    // A missing, non-numeric or unchanged work centre is no change, so reservations are not looked
    // at.
    if (nowe <= 0 || QString::number(nowe) == zapisane)
        return 1;
    // Within one warehouse the reserved material stays where it is, so the move is allowed.
    if (poleEpr(IDX("MI_GPRD"), QString::number(nowe), "FK_MGZ") == poleEpr(IDX("MI_GPRD"), zapisane, "FK_MGZ"))
        return 1;
    TvynView *rezerwacje = AppIF ? AppIF->Views.Val(IDX("MI_DPZRPR")) : nullptr;
    QString suma;
    // The key goes into the SQL text only after it has proved to be a single integer.
    if (rezerwacje && vyn::views::KluczeCalkowite(pk).size() == 1)
        rezerwacje->SelectFieldWhere(suma, QStringLiteral("SUM(ILOSC_ZAREZERWOWANA)"),
                                     QStringLiteral(" WHERE FK_ZSR_EPR = ") + pk.trimmed());
    // SUM over no rows yields no number, which counts as 0 and lets the change through.
    if (liczbaEpr(suma).value_or(0) > 0)
        return Blad(iREZERWACJA, QString(), vynKmn::kmnInformacja);
    return 1;
}

// Checks the right first, then the state of the parent item, and only then opens the base edit. A
// refusal returns before any transaction is started.
int LogEpr::Edytuj(int id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner)
{
    const QString pk = QString::number(id);
    if (const int prawo = Prawo(Polecenie::Edytuj, pk); prawo <= 0)
        return prawo;
    // A finished item's stages stay as they are (a status that is no number counts as finished).
    // The item's own row: its view joins rows an item may lack.
    const QString status = poleEpr(IDX("MI_ZPRPZ"), poleEpr(IDX("MI_EPR"), pk, "FK_ZPRPZ"), "STATUS");
    if (liczbaEpr(status).value_or(4) == 4)
        return 0;
    // The production step run during validation and the saving of the stage belong to one
    // transaction.
    return vyn::views::WTransakcji(*this, [&] { return TLog::Edytuj(id, params, wartosci, owner); });
}

void LogEpr::ZmienDbTech(TvynDbTech *dbt)
{
    // Only records listed in kRekordyEtapu are moved to dbt. Another table or procedure used
    // within the stage's transaction has to be added to that list.
    vyn::views::PrzeniesRekordy(kRekordyEtapu, dbt);
}

int LogEpr::PrzydzielPracownika(TAppMapa *params, QWidget *owner, int id, TAppMapa *)
{
    static const TPrzydzial pracownik{
        false, "ID_PRACOWNIKA", "FK_PRC",
        "Uwaga! Wybrano przydzielenie pracownika do zakończonego etapu produkcji. Czy kontynuować?"};
    return przydziel(pracownik, params, owner, id);
}

int LogEpr::PrzydzielMaszyne(TAppMapa *params, QWidget *owner, int id, TAppMapa *)
{
    static const TPrzydzial maszyna{
        true, "ID_MASZYNY", "FK_MSZ",
        "Uwaga! Wybrano przydzielenie maszyny do zakończonego etapu produkcji. Czy kontynuować?"};
    return przydziel(maszyna, params, owner, id);
}

// Shared by workers and machines: collects the stages, checks the right, asks about finished ones,
// settles the key to assign and saves it. Returns the assigned key, 1 after clearing a machine, 0
// when nothing was done, or the failed save's result.
int LogEpr::przydziel(const TPrzydzial &rodzaj, TAppMapa *params, QWidget *owner, int id)
{
    // A list of keys takes precedence over id, which is used only when the list is empty.
    QStringList klucze = vyn::views::KluczeCalkowite(wartoscEpr(params, QStringLiteral("_@PK_LIST")));
    int ile = AppLog::vynIntValue(params, QStringLiteral("_@ITEMS_COUNT"), 0);
    if (klucze.isEmpty()) {
        if (id < 1)
            return 0;
        klucze = {QString::number(id)};
        ile = 1;
    }
    // Built from parsed integers only, so it can be placed in the IN clause as text.
    const QString lista = klucze.join(u',');
    if (const int prawo = Prawo(Polecenie::Edytuj, lista); prawo <= 0)
        return prawo;
    // One finished stage is enough for the question, asked once for the whole list; a refusal
    // leaves every stage unchanged.
    if (Tabela()->RecordCount(QStringLiteral(" WHERE ID IN (") + lista + QStringLiteral(") AND ZAKONCZONY = 1")) > 0
        && !pytanieEpr(QString::fromUtf8(rodzaj.ostrzezenie)))
        return 0;
    const QString parametr = wartoscEpr(params, QLatin1String(rodzaj.klucz), kZeroEpr);
    int klucz = parametr.trimmed().toInt();
    // Only a machine can carry the null marker that clears the column. For a worker, a text that
    // is no number becomes "0".
    QString tekst = rodzaj.maszyna && parametr == AppLog::kNull ? AppLog::kNull : QString::number(klucz);
    // No key was given, so the user picks one from a list narrowed by the data of stage id.
    // Without an id there is nothing to narrow by, and a zero key ends at the check below.
    if (klucz == 0 && id > 0) {
        const TAppMapa wiersz = vyn::views::RekordKlucza(AppIF->Views.Val(IDX("MI_EPR")), QString::number(id));
        TAppMapa wybor;
        int logika = IDX("MI_PRC");
        if (!rodzaj.maszyna) {
            // Workers are limited to the group in the stage's GPC_ID and to active ones.
            wybor = {{QStringLiteral("GPR_ID"), wartoscEpr(&wiersz, QStringLiteral("GPC_ID"))},
                     {QStringLiteral("TYLKO_AKTYWNI"), AppLog::kJeden}};
        } else {
            wybor = {{QStringLiteral("GPD_ID"), wartoscEpr(&wiersz, QStringLiteral("FK_GPD"))}};
            logika = IDX("MI_MSZ");
            // On a terminal the list opens without buttons, editing or details, and with -1 in
            // place of the machine logic.
            if (AppLog::vynIntValue(params, QStringLiteral("TERMINAL"), 0) == 1) {
                wybor.insert({{QStringLiteral("_@HIDE_BUTTONS"), AppLog::kJeden},
                              {QStringLiteral("_@DISABLE_EDITING"), AppLog::kJeden},
                              {QStringLiteral("_@NO_DETAILS"), AppLog::kJeden},
                              {QStringLiteral("TERMINAL"), AppLog::kJeden}});
                logika = -1;
            } else {
                wybor[QStringLiteral("_@HIDE_DETAILS")] = AppLog::kJeden;
            }
        }
        const int okno = rodzaj.maszyna ? IDX("MI_MSZ") : IDX("MI_PRC");
        klucz = AppIF->fmLista(okno, true, logika, okno, &wybor, owner);
        tekst = QString::number(klucz);
    }
    const bool czysc = tekst == AppLog::kNull;
    // Ends here when the list gave no key, unless the column is to be cleared.
    if (klucz < 1 && !czysc)
        return 0;
    // The list offers active workers only, but a key passed as a parameter has not been through
    // that filter.
    if (!rodzaj.maszyna && poleEpr(IDX("MI_PRC"), tekst, "NIEAKTYWNY") == AppLog::kJeden) {
        if (AppIF)
            AppIF->Kom(QStringLiteral("Nie można przydzielić nieaktywnego pracownika."), vynKmn::kmnInformacja, 0);
        return 0;
    }
    TAppMapa wartosci{{QLatin1String(rodzaj.kolumna), tekst}};
    int wynik = 0;
    // The worker the system setting names as undefined is saved directly, without opening the edit
    // form.
    const bool nieokreslony =
        !rodzaj.maszyna && tekst == QString::number(AppLog::System(QStringLiteral("PRC_NIEOKRESLONY")));
    // A single stage opens the edit form with the new key filled in, unless FORMATKA_EDYCJI is
    // other than "1". The base edit is called by name, so the item status check of LogEpr::Edytuj
    // is not part of this path.
    if (ile == 1 && wartoscEpr(params, QStringLiteral("FORMATKA_EDYCJI"), AppLog::kJeden) == AppLog::kJeden
        && !nieokreslony && klucz > 0) {
        TAppMapa puste;
        wynik = TLog::Edytuj(klucze.front().toInt(), &puste, &wartosci, owner);
    } else if (ile == 1) {
        QString kolumna;
        wynik = Zapisz(true, klucze.front(), kolumna, &wartosci, true, true);
    } else {
        // Several stages get the same value in one call, without a form.
        wynik = ZapiszWiele(lista, &wartosci, true);
    }
    if (wynik <= 0)
        return wynik;
    // After clearing, klucz is not a valid key, so 1 reports the success.
    return czysc ? 1 : klucz;
}

// Resolves a scanned number to the key of its order item. Failures are negative: -1920 when the
// number cannot be found, -1921 when no item with status 2 carries it or the query fails, -1922
// when several do.
int LogEpr::IdentyfikujNsr(TAppMapa *params, QWidget *, int, TAppMapa *wynik)
{
    TvynView *numery = AppIF ? AppIF->Tables.Val(IDX("MI_NSR")) : nullptr;
    if (!numery || !Tabela())
        return -1920;
    // The scanned text is bound to the statement, never part of its text.
    TvynRecord numer;
    if (numery->SelectRecordEqual(&numer, QStringLiteral("NUMER_SERYJNY"),
                                  wartoscEpr(params, QStringLiteral("NUMER_SERYJNY")), true)
        <= 0)
        return -1920;
    QString nsr = AppLog::vynValue(&numer, QStringLiteral("ID")).trimmed();
    if (vyn::views::KluczeCalkowite(nsr).size() != 1)
        return -1920;
    // Written before the item is looked up, so the caller gets NSR_ID even when the result is
    // -1921 or -1922.
    if (wynik)
        (*wynik)[QStringLiteral("NSR_ID")] = nsr;
    vyn::data::StringList pozycje;
    TvynTable *tabela = vyn::views::Tabela(IDX("MI_ZPRPZ"));
    if (!tabela
        || tabela->SelectListWhere(&pozycje, QStringLiteral("ID"),
                                   QStringLiteral(" WHERE FK_NSR = ") + nsr + QStringLiteral(" AND STATUS = 2"), false,
                                   false, false)
            < 0)
        return -1921;
    // Two matches are refused rather than guessed, since the caller finishes a stage of the item
    // returned.
    if (pozycje.count() > 1)
        return -1922;
    return pozycje.isEmpty() ? -1921 : pozycje.at(0).text.trimmed().toInt();
}

int LogEpr::CofnijEtapProdukcji(TAppMapa *params, QWidget *, int id, TAppMapa *wynik)
{
    const QString pk = QString::number(id);
    if (const int prawo = Prawo(Polecenie::Edytuj, pk); prawo <= 0)
        return prawo;
    // A missing quantity becomes "0" and passes the number check, while a text such as "abc" is
    // refused.
    const QString ilosc = wartoscEpr(params, kIloscEpr, kZeroEpr).trimmed();
    // A quantity that is no number never reaches the procedure.
    if (!liczbaEpr(ilosc))
        return Blad(iPONAD_POZYCJE, QString(), vynKmn::kmnInformacja);
    TAppMapa we{{QStringLiteral("PI_EPR_ID"), pk},
                {QStringLiteral("PI_ILOSC"), ilosc},
                {QStringLiteral("PI_UZT_ID"), AppData ? AppData->Uzytkownik()[QStringLiteral("ID")] : QString()}};
    TAppMapa wy;
    // The outputs go to the caller's map, or to a local one that is dropped when none was given.
    return AppLog::SPExecute(IDX("SPI_P_EPR_COFNIJ"), &we, wynik ? wynik : &wy);
}

// The stage comes from the parameter EPR_ID, not from the id argument. Without it the result is 0;
// a quantity that is missing or not positive returns 1, as there is nothing to subtract.
int LogEpr::ZmniejszIloscNaEpr(TAppMapa *params, QWidget *, int, TAppMapa *)
{
    const int etap = AppLog::vynIntValue(params, QStringLiteral("EPR_ID"), 0);
    if (etap < 1)
        return 0;
    const double o = liczbaEpr(wartoscEpr(params, kIloscEpr)).value_or(0);
    if (o <= 0)
        return 1;
    const QString pk = QString::number(etap);
    if (const int prawo = Prawo(Polecenie::Edytuj, pk); prawo <= 0)
        return prawo;
    const double zapisana = liczbaEpr(poleEpr(IDX("MI_EPR"), pk, "ILOSC_ZAKONCZONA")).value_or(0);
    // The result stops at zero: 10 less 3 stores 7, and 2 less 3 stores 0.
    TAppMapa wartosci{{kIloscZakonczonaEpr, tekstIlosciEpr(o > zapisana ? 0 : zapisana - o)}};
    QString kolumna;
    // Writes the column through the table itself, without the edit form or the transaction that
    // Edytuj opens.
    return Tabela()->UpdatePk(&wartosci, kolumna, pk, false, false);
}
