// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogFnn.h"

#include "Convert.h"
#include "Figures.h"
#include "Identifiers.h"
#include "uAppData.h"
#include "uAppDM.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uCshKlucz.h"
#include "uCshPrawa.h"
#include "uCshSloty.h"
#include "uDicSloty.h"
#include "uLogCommon.h"
#include "uLogDodajWTransakcji.h"
#include "uLogPrzeniesienie.h"
#include "uvynPomocLogiki.h"
#include "uvynDbEngine.h"
#include "uvynTable.h"
#include "uWyciag.h"

#include <QDate>
#include <cmath>


namespace {

// What ZmienDbTech hands over when the database technology object changes.
const TPrzeniesienie kRekordy[] = {
    {TPrzeniesienie::Tabela, IDX("MI_FNN")},
    {TPrzeniesienie::Widok, IDX("MI_FNN")},
    {TPrzeniesienie::Procedura, IDX("SPI_P_FNN_WOLNA_KWOTA")},
    {TPrzeniesienie::Tabela, IDX("MI_DKM")},
    {TPrzeniesienie::Tabela, IDX("MI_RKB")},
    {TPrzeniesienie::Procedura, IDX("SPI_P_RKB_DOMYSLNY")},
    {TPrzeniesienie::Tabela, IDX("MI_RZR2FNN")},
    {TPrzeniesienie::Widok, IDX("MI_RZR2FNN2")},
};

// Texts of the codes that need no figures. iPONIZEJ_ROZLICZEN is absent because its text carries
// the settled sum, which ListaBledow inserts.
const vyn::views::TKomunikat kBledy[] = {
    {LogFnn::iBRAK_RAPORTU, "Proszę wybrać numer raportu kasowego/bankowego!"},
    {LogFnn::iDATA_POZA_OKRESEM, "Data operacji nie zawiera się w okresie raportu kasowego/bankowego!"},
    {LogFnn::iBRAK_TYPU_KURSU, "Brak typu kursu waluty!"},
    {LogFnn::iWYBIERZ_TYP_KURSU, "Proszę wybrać typ kursu waluty!"},
    {LogFnn::iZLY_KURS, "Proszę wpisać prawidłową wartość kursu waluty!"},
    {LogFnn::iRAPORT_ZAMKNIETY, "Raport kasowy/bankowy jest zamknięty!"},
    {LogFnn::iUSUN_ZAMKNIETY, "Nie można usunąć wskazanego dokumentu. Raport kasowy/bankowy jest zamknięty!"},
};

const char *const kBrakRaportow = "Nie można wykonać operacji, ponieważ brak otwartych raportów";

QString wartosc(const TAppMapa *mapa, const char *klucz)
{
    return AppLog::vynValue(mapa, QLatin1String(klucz));
}

bool puste(const TAppMapa &mapa, const char *klucz)
{
    const auto it = mapa.find(QLatin1String(klucz));
    // A missing key and an empty text count alike, while "0" counts as filled, so
    // UzupelnijDomyslne leaves a zero as it is.
    return it == mapa.end() || it->second.isEmpty();
}

double liczba(const QString &tekst)
{
    return AppLog::vynStrToDouble(tekst, 0);
}

// The row of the identifier's table with the key; empty when there is none.
TAppMapa rekord(int identyfikator, const QString &klucz)
{
    return vyn::views::RekordKlucza(vyn::views::Tabela(identyfikator), klucz);
}

QString uzytkownik()
{
    return AppData ? AppData->Val(mapy::kUzytkownik, QStringLiteral("ID")) : QString();
}

using csh::Klucz;

}   // namespace

// Each slot is registered with the right it asks for: the two that write need the right to add,
// the two that look up are read-only.
LogFnn::LogFnn() : TLog(IDX("MI_FNN"))
{
    UstawPrawa(csh::kPrawoFinansow);
    UstawOperacje(sloty::fnn::kWstawNowyRekord, &LogFnn::WstawNowyRekord2, Polecenie::Dodaj);
    UstawOperacje(sloty::fnn::kRkbInfo, &LogFnn::RkbInfo, TylkoOdczyt);
    UstawOperacje(sloty::fnn::kDomyslnyRaportUzytkownika, &LogFnn::DomyslnyRaportUzytkownika, TylkoOdczyt);
    UstawOperacje(sloty::fnn::kImportujWyciag, &LogFnn::ImportujWyciag, Polecenie::Dodaj);
}

QString LogFnn::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_FNN_ID"));
}

QString LogFnn::ListaBledow(int kod, const QString &szczegoly)
{
    if (kod == iPONIZEJ_ROZLICZEN)
        return QStringLiteral("Wartość operacji finansowej nie może być mniejsza od sumy rozliczeń (") + szczegoly
            + QStringLiteral("). Wprowadź odpowiednie korekty w zakładce 'Rozliczenia'.");
    // 0 is no code: a refused right keeps the program's own text.
    const QString tekst = vyn::views::TekstBledu(kod, kBledy);
    // A code without a text of its own gets the request to choose a report.
    return tekst.isEmpty() && kod != 0 ? QStringLiteral("Proszę wybrać raport kasowy/bankowy!") : tekst;
}

// Returns 1 when the record may be saved, otherwise a refusal code, with pole naming the field at
// fault where there is one. The checks go from the report to the amount, and the last one may
// write to the settlements, so a new check that can refuse belongs before it.
int LogFnn::SprawdzPoprawnosc(const QString &pk, TAppMapa *wartosci, QString &pole, bool, bool usuwanie)
{
    // Usun and UsunWiele test for an open report themselves before they delete.
    if (usuwanie)
        return 1;
    const QString rkb = wartosc(wartosci, "FK_RKB");
    if (rkb == u"0")
        return Blad(iBRAK_RAPORTU, QString(), vynKmn::kmnInformacja);
    if (!CzyRaportOtwarty(rkb))
        return Blad(iRAPORT_ZAMKNIETY, QString(), vynKmn::kmnInformacja);
    if (!DataPoprawna(rkb, csh::Dzien(wartosc(wartosci, "DATA_WYSTAWIENIA")))) {
        pole = QStringLiteral("DATA_WYSTAWIENIA");
        return Blad(iDATA_POZA_OKRESEM, QString(), vynKmn::kmnInformacja);
    }
    // An empty or unreadable key counts as 0 and is refused like a missing one.
    if (vyn::rtl::StrToIntDef(wartosc(wartosci, "FK_TKR").trimmed(), 0) < 1) {
        pole = QStringLiteral("FK_TKR");
        return Blad(iWYBIERZ_TYP_KURSU, QString(), vynKmn::kmnInformacja);
    }
    if (liczba(wartosc(wartosci, "WALUTA_KURS")) == 0) {
        pole = QStringLiteral("WALUTA_KURS");
        return Blad(iZLY_KURS, QString(), vynKmn::kmnInformacja);
    }
    // What is settled against the stored operation (nothing for a new one).
    const QString fnn = Klucz(pk);
    // A new operation has no stored row, so the map is empty, the payout question is skipped and
    // the settled sum reads as 0.
    const TAppMapa zapisana = rekord(Identyfikator(), fnn);
    // A stored payout changed asks before its save; a new one (its provisional row) is asked by Dodaj.
    if (wartosci && AppLog::vynValue(&zapisana, QStringLiteral("NOWY")).trimmed() == u"0"
        && !SaldoPozwala(zapisana, wartosci, false))
        return iSALDO_UJEMNE;
    const double rozliczone = liczba(AppLog::vynValue(&zapisana, QStringLiteral("RD_SUMA_WPLAT"), QStringLiteral("0")));
    const double kwota = liczba(wartosc(wartosci, "KWOTA"));
    // With 100 settled and the amount lowered to 80, a single settlement can be cut to 80 if the
    // user agrees. With two or more it is not clear which one to lower, so the save is refused and
    // the user corrects them by hand.
    if (kwota < rozliczone) {
        TvynTable *powiazania = vyn::views::Tabela(IDX("MI_RZR2FNN"));
        const TvynRecord operacja{{QStringLiteral("FK_FNN"), fnn.isEmpty() ? QStringLiteral("0") : fnn}};
        const QString where = powiazania ? powiazania->MakeWhere(&operacja, QString()) : QString();
        if (!powiazania || powiazania->RecordCount(where) != 1) {
            pole = QStringLiteral("KWOTA");
            // The formatted sum is the detail that ListaBledow builds into this code's text.
            return Blad(iPONIZEJ_ROZLICZEN, vyn::rtl::formatFigure(vyn::rtl::Figure::Money, rozliczone),
                        vynKmn::kmnInformacja);
        }
        // The one settlement follows the lowered amount once the user agrees; "Nie" keeps the form open.
        if (!ZmniejszycRozliczenie(kwota, rozliczone)) {
            // The code is returned without Blad, as the user has just answered a question about it
            // and needs no second message.
            pole = QStringLiteral("KWOTA");
            return iPONIZEJ_ROZLICZEN;
        }
        // The record holds KWOTA alone, so the settlement's other columns are not named in the
        // update. A negative result goes back to the caller and refuses the save.
        TvynRecord nowa{{QStringLiteral("KWOTA"), wartosc(wartosci, "KWOTA")}};
        QString kolumna;
        if (const int wynik = powiazania->UpdateWhere(&nowa, kolumna, where, false); wynik < 0)
            return wynik;
    }
    return 1;
}

// The work is split into steps for DodajWTransakcji: wstaw finds the user's report and inserts a
// provisional row, poWstawieniu marks the adding mode, potwierdz asks about a payout that takes
// the report below zero. The steps capture locals by reference, so they must not outlive this
// call.
int LogFnn::Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *owner)
{
    if (const int prawo = Prawo(Polecenie::Dodaj, QStringLiteral("0"), wartosci); prawo <= 0)
        return prawo;
    // Local maps stand in for null ones, so the steps can write to w and p without testing them.
    TAppMapa lokalneWartosci, lokalneParams;
    TAppMapa *w = wartosci ? wartosci : &lokalneWartosci;
    TAppMapa *p = params ? params : &lokalneParams;
    TKrokiDodawania kroki;
    kroki.wstaw = [&] {
        TAppMapa zapytanie{
            {QStringLiteral("_ID_RBN"), QString::number(AppLog::vynIntValue(p, QStringLiteral("FK_RBN_"), 0))}};
        TAppMapa raport;
        const QString rkb = DomyslnyRaportUzytkownika(&zapytanie, owner, 0, &raport) > 0
            ? AppLog::vynValue(&raport, QStringLiteral("__ID_RKB"))
            : QString();
        // Neither an empty key nor "0" names a report; the user is told and 0 ends the step before
        // a row is inserted.
        if (rkb.isEmpty() || rkb == u"0") {
            AppIF->Kom(QString::fromUtf8(kBrakRaportow), vynKmn::kmnInformacja);
            return 0;
        }
        (*w)[QStringLiteral("FK_RKB")] = rkb;
        // Provisional: numbered when the form saves it; the amount the form fills in.
        (*w)[QStringLiteral("NUMER")] = QStringLiteral("-1");
        // An amount given by the caller is kept.
        if (puste(*w, "KWOTA"))
            (*w)[QStringLiteral("KWOTA")] = QStringLiteral("0");
        return WstawNowyRekord(w);
    };
    // emplace leaves a value the caller has already set.
    kroki.poWstawieniu = [&](int) { p->emplace(QStringLiteral("_TRYB_DODAWANIA"), QStringLiteral("1")); };
    // The row is read anew at each use, because the form may have changed it since the insert.
    const auto operacja = [this](int id) { return rekord(Identyfikator(), Klucz(QString::number(id))); };
    // A 0 in place of the key reports that the user declined the negative balance.
    kroki.potwierdz = [&](int wynik) { return SaldoPozwala(operacja(wynik), nullptr, false) ? wynik : 0; };
    // Once this succeeds the balance is checked again with zapisano set, which only informs about
    // a receipt and refuses nothing.
    const int wynik = DodajWTransakcji(*this, p, w, owner, kroki);
    if (wynik > 0)
        SaldoPozwala(operacja(wynik), nullptr, true);
    return wynik;
}

int LogFnn::Edytuj(int id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner)
{
    if (const int prawo = Prawo(Polecenie::Edytuj, QString::number(id), wartosci); prawo <= 0)
        return prawo;
    // Tested before the form opens, so the user does not fill in changes that could not be saved.
    if (!CzyRaportOtwartyFnn(QString::number(id)))
        return Blad(iRAPORT_ZAMKNIETY, QString(), vynKmn::kmnInformacja);
    const int wynik = TLog::Edytuj(id, params, wartosci, owner);
    // A payout was asked about before its save.
    if (wynik > 0)
        SaldoPozwala(rekord(Identyfikator(), Klucz(QString::number(id))), nullptr, true);
    return wynik;
}

int LogFnn::Usun(const QString &pk, TAppMapa *params)
{
    if (const int prawo = Prawo(Polecenie::Usun, pk); prawo <= 0)
        return prawo;
    if (!CzyRaportOtwartyFnn(pk))
        return Blad(iUSUN_ZAMKNIETY, QString(), vynKmn::kmnInformacja);
    return TLog::Usun(pk, params);
}

int LogFnn::UsunWiele(const QString &pkList, TAppMapa *params)
{
    if (const int prawo = Prawo(Polecenie::Usun); prawo <= 0)
        return prawo;
    // All keys are tested before the first row goes, so one operation in a closed report leaves
    // the whole list untouched.
    for (const QString &pk : vyn::views::KluczeCalkowite(pkList))
        if (!CzyRaportOtwartyFnn(pk))
            return Blad(iUSUN_ZAMKNIETY, QString(), vynKmn::kmnInformacja);
    return TLog::UsunWiele(pkList, params);
}

void LogFnn::ZmienDbTech(TvynDbTech *dbt)
{
    PrzeniesRekordy(kRekordy, dbt);
}

// Fills only what is empty; wartosci must not be null. The order matters: the currency and the
// rate type are set first because the rate is looked up by both. The import calls this once with
// just FK_RKB and gives the result to each of its lines.
void LogFnn::UzupelnijDomyslne(TAppMapa *wartosci)
{
    TAppMapa &w = *wartosci;
    if (puste(w, "FK_WLT")) {
        // The report's register decides the currency (the database keeps it so).
        const TAppMapa raport = rekord(IDX("MI_RKB"), Klucz(w[QStringLiteral("FK_RKB")]));
        // The way leads from the report to its register and on to the register's currency. If a
        // link is missing or the currency is 0, the system's WLT_PODSTAWOWA is used.
        const TAppMapa rejestr = rekord(IDX("MI_RBN"), Klucz(AppLog::vynValue(&raport, QStringLiteral("FK_RBN"))));
        const QString wlt = Klucz(AppLog::vynValue(&rejestr, QStringLiteral("FK_WLT")));
        w[QStringLiteral("FK_WLT")] =
            wlt.isEmpty() || wlt == u"0" ? QString::number(AppLog::System(QStringLiteral("WLT_PODSTAWOWA"))) : wlt;
    }
    if (puste(w, "UZT_ID"))
        w[QStringLiteral("UZT_ID")] = uzytkownik();
    if (puste(w, "FK_TKR")) {
        // The default rate type comes first; the system setting is asked only when that gives no
        // positive key.
        int tkr = LogCommon::TkrDomyslny();
        if (tkr <= 0)
            tkr = AppLog::System(QStringLiteral("TKR_SYSTEMOWY"));
        w[QStringLiteral("FK_TKR")] = QString::number(tkr);
    }
    if (puste(w, "WALUTA_KURS")) {
        // The rate is asked for the current day, with the currency and rate type settled above.
        TAppMapa zapytanie{{QStringLiteral("PI_TKR_ID"), w[QStringLiteral("FK_TKR")]},
                           {QStringLiteral("PI_DATA"), vyn::rtl::DateToStr(QDate::currentDate())},
                           {QStringLiteral("PI_WLT_ID"), w[QStringLiteral("FK_WLT")]}};
        TAppMapa kurs;
        PobierzKurs(zapytanie, kurs);
        // Without a rate in the answer the field stays empty, which SprawdzPoprawnosc reads as
        // zero and refuses.
        w[QStringLiteral("WALUTA_KURS")] = AppLog::vynValue(&kurs, QStringLiteral("PO_KURS"));
        w[QStringLiteral("WALUTA_DATA_KURSU")] = AppLog::vynValue(&kurs, QStringLiteral("PO_DATA_KURSU"));
    }
}

// Defaults are written into the caller's own map, so the caller sees them afterwards.
// ImportujWyciag counts a result of 0 or less as a rejected line and gives up the whole import.
int LogFnn::WstawNowyRekord(TAppMapa *wartosci)
{
    // A local map that hides the function of the same name; it stands in when the caller passes
    // null.
    TAppMapa puste;
    TAppMapa *w = wartosci ? wartosci : &puste;
    UzupelnijDomyslne(w);
    QString pole;
    return Zapisz(false, QStringLiteral("0"), pole, w, false, true);
}

// Asks the MI_KWL logic object when it is present and otherwise runs the stored procedure
// directly. UzupelnijDomyslne reads PO_KURS and PO_DATA_KURSU from wynik whichever way was taken.
int LogFnn::PobierzKurs(TAppMapa &params, TAppMapa &wynik) const
{
    const int kwl = IDX("MI_KWL");
    if (AppIF && AppIF->Logs.Exs(kwl) && AppIF->Logs.Val(kwl))
        return TLog::OperacjaObiektu(kwl, sloty::kwl::kPobierzKurs, &params, nullptr, 0, &wynik);
    return AppLog::SPExecute(IDX("SPI_P_KWL_POBIERZ_KURS_WALUTY"), &params, &wynik);
}

// Fits WstawNowyRekord to the signature of a slot; the window and the result map play no part.
int LogFnn::WstawNowyRekord2(TAppMapa *params, QWidget *, int, TAppMapa *)
{
    return WstawNowyRekord(params);
}

// Walks from the report to its register and then to the currency. A missing row leaves the later
// keys empty, so the lookups after it find nothing either.
int LogFnn::RkbInfo(TAppMapa *params, QWidget *, int, TAppMapa *wynik)
{
    const TAppMapa raport = rekord(IDX("MI_RKB"), Klucz(wartosc(params, "ID_RKB")));
    const TAppMapa rejestr = rekord(IDX("MI_RBN"), Klucz(AppLog::vynValue(&raport, QStringLiteral("FK_RBN"))));
    const TAppMapa waluta = rekord(IDX("MI_WLT"), Klucz(AppLog::vynValue(&rejestr, QStringLiteral("FK_WLT"))));
    if (wynik) {
        (*wynik)[QStringLiteral("RKB_SALDO_BZ")] = AppLog::vynValue(&raport, QStringLiteral("SALDO_BZ"));
        (*wynik)[QStringLiteral("RBN_KOD")] = AppLog::vynValue(&rejestr, QStringLiteral("KOD"));
        (*wynik)[QStringLiteral("WLT_KOD")] = AppLog::vynValue(&waluta, QStringLiteral("KOD"));
        (*wynik)[QStringLiteral("RKB_KOD")] = AppLog::vynValue(&raport, QStringLiteral("KOD"));
    }
    // The currency is last in the chain, so finding it shows that the report and the register were
    // found too. On -1 the result map has still been filled with whatever was read.
    return waluta.empty() ? -1 : 1;
}

int LogFnn::DomyslnyRaportUzytkownika(TAppMapa *params, QWidget *, int, TAppMapa *wynik)
{
    const TvynDbEngine *e = AppDM ? AppDM->DbE : nullptr;
    TAppMapa zapytanie;
    // The date goes in as the engine's null value, or as the literal marker when no engine is at
    // hand.
    zapytanie[QStringLiteral("PI_DATA")] = e ? e->NullValue : QStringLiteral("_@NULL");
    zapytanie[QStringLiteral("PI_UZT")] = uzytkownik();
    zapytanie[QStringLiteral("PI_RBN_ID")] = wartosc(params, "_ID_RBN");
    TAppMapa odpowiedz;
    if (AppLog::SPExecute(IDX("SPI_P_RKB_DOMYSLNY"), &zapytanie, &odpowiedz) <= 0)
        return 0;
    const QString rkb = AppLog::vynValue(&odpowiedz, QStringLiteral("PO_RKB_ID"));
    // Success needs both a report and a map to put it in, so a null wynik gives 0 even when a
    // report exists.
    if (rkb.isEmpty() || !wynik)
        return 0;
    // emplace does not replace an earlier __ID_RKB; a map used twice would keep the first report,
    // which is why Dodaj passes a new one.
    wynik->emplace(QStringLiteral("__ID_RKB"), rkb);
    return 1;
}

// Guards a report's balance against falling below zero. With zapisano false it looks at payouts
// and may ask; with true it looks at receipts already stored and only informs. It returns false in
// one case: the user declines the payout. wartosci holds the form's new values, or is null when
// the stored row is to be judged as it stands.
bool LogFnn::SaldoPozwala(const TAppMapa &zapisana, const TAppMapa *wartosci, bool zapisano)
{
    const auto pole = [&](const char *klucz) {
        // A non-blank value from the form wins over the stored one. zapisana.end() merely gives
        // the expression an iterator when there is no form map; it is not dereferenced.
        const auto it = wartosci ? wartosci->find(QLatin1String(klucz)) : zapisana.end();
        return wartosci && it != wartosci->end() && !it->second.trimmed().isEmpty()
            ? it->second
            : AppLog::vynValue(&zapisana, QLatin1String(klucz));
    };
    const bool wyplata = pole("KIERUNEK").trimmed() == u"-1";
    // Leaves out a payout after its save, which was asked about earlier, and a receipt before its
    // save.
    if (wyplata == zapisano)
        return true;
    const QString raport = Klucz(pole("FK_RKB"));
    TAppMapa params{{QStringLiteral("ID_RKB"), raport}}, info;
    // When the report, its register or its currency cannot be found there is no balance to judge,
    // and the operation is let through.
    if (RkbInfo(&params, nullptr, 0, &info) < 0)
        return true;
    double stan = liczba(info[QStringLiteral("RKB_SALDO_BZ")]);
    if (wartosci) {
        // The report's balance with the stored operation's effect replaced by the new payout's.
        double zmiana = -liczba(pole("KWOTA"));
        // With a balance of 50, a stored payout of 30 and a new one of 100, zmiana is -100 + 30 =
        // -70 and the balance becomes -20. If the operation moves to another report, that report's
        // balance never held the old row, so only the new amount is taken off.
        if (raport == Klucz(AppLog::vynValue(&zapisana, QStringLiteral("FK_RKB"))))
            zmiana -= liczba(AppLog::vynValue(&zapisana, QStringLiteral("KIERUNEK")))
                * liczba(AppLog::vynValue(&zapisana, QStringLiteral("KWOTA")));
        stan += zmiana;
    }
    // Below zero by a grosz at least, as the amount reads.
    if (std::round(stan * 100) >= 0)
        return true;
    const QString saldo = vyn::rtl::formatFigure(vyn::rtl::Figure::Money, stan);
    // Passing the three texts in one arg call fills them in a single pass, so a "%2" inside a
    // report's code is not taken for a place to fill.
    const QString tekst = QStringLiteral("Saldo dla raportu %1 jest ujemne!  (%2 %3)")
                              .arg(info[QStringLiteral("RKB_KOD")], saldo, info[QStringLiteral("WLT_KOD")]);
    // Only a stored receipt gets here without being a payout; refusing it would undo nothing, so
    // the user is just told.
    if (!wyplata) {
        AppIF->Kom(tekst, vynKmn::kmnInformacja);
        return true;
    }
    return AppIF->Kom(tekst + QStringLiteral(" Czy mimo to zapisać wypłatę?"), vynKmn::kmnZapytanie) == vynKmn::odpTak;
}

// Only asks. The settlement itself is changed by SprawdzPoprawnosc after a yes.
bool LogFnn::ZmniejszycRozliczenie(double kwota, double rozliczone) const
{
    using vyn::rtl::Figure;
    return AppIF->Kom(QStringLiteral("Kwota operacji (%1) jest mniejsza od sumy jej rozliczenia (%2). Czy zmniejszyć "
                                     "rozliczenie do kwoty operacji?")
                          .arg(vyn::rtl::formatFigure(Figure::Money, kwota),
                               vyn::rtl::formatFigure(Figure::Money, rozliczone)),
                      vynKmn::kmnZapytanie)
        == vynKmn::odpTak;
}

// Open means a stored report whose STATUS is "0". An empty key is looked up as 0, and a report
// that is not found counts as closed, so callers refuse in doubt.
bool LogFnn::CzyRaportOtwarty(const QString &idRaportu) const
{
    const TAppMapa raport = rekord(IDX("MI_RKB"), Klucz(idRaportu.isEmpty() ? QStringLiteral("0") : idRaportu));
    return !raport.empty() && AppLog::vynValue(&raport, QStringLiteral("STATUS")).trimmed() == u"0";
}

bool LogFnn::CzyRaportOtwartyFnn(const QString &idOperacji) const
{
    // An operation that does not exist yields an empty report key, so editing or deleting it is
    // refused as in a closed report.
    return CzyRaportOtwarty(RaportOperacji(idOperacji));
}

bool LogFnn::DataPoprawna(const QString &idRaportu, const QDate &data) const
{
    const TAppMapa raport = rekord(IDX("MI_RKB"), Klucz(idRaportu));
    const QDate od = csh::Dzien(AppLog::vynValue(&raport, QStringLiteral("DATA_WYSTAWIENIA")));
    const QDate do_ = csh::Dzien(AppLog::vynValue(&raport, QStringLiteral("DATA_ZAMKNIECIA")));
    // Both end days belong to the period: for a report from 1 to 31 May either of them passes. If
    // the date or one of the ends cannot be read, the answer is no.
    return data.isValid() && od.isValid() && do_.isValid() && data >= od && data <= do_;
}

QString LogFnn::RaportOperacji(const QString &idOperacji) const
{
    // Reads the stored row, so a report newly picked in the form has no say; the report that holds
    // the operation now decides whether it may be touched.
    const TAppMapa operacja = rekord(Identyfikator(), Klucz(idOperacji));
    return AppLog::vynValue(&operacja, QStringLiteral("FK_RKB"));
}
