// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogZprPz.h"

#include "Identifiers.h"
#include "PluralForms.h"
#include "uAppData.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uAppLogProcedura.h"
#include "uMfgPrawa.h"
#include "uMfgSloty.h"
#include "uvynInterface.h"
#include "uvynParametry.h"
#include "uvynPomocLogiki.h"
#include "uvynSystemLog.h"
#include "uvynTable.h"
#include "uvynView.h"
#include "vynStringList.h"

namespace {

// The object's refusals, told by ListaBledow.
constexpr int kEtapyBezPracownikow = -301;

using vyn::views::TPrzeniesienie;

// The records the item's private transaction covers.
constexpr TPrzeniesienie kRekordyPozycji[] = {
    {TPrzeniesienie::Tabela, IDX("MI_DEW")},
    {TPrzeniesienie::Tabela, IDX("MI_ZPRPZ")},
    {TPrzeniesienie::Tabela, IDX("MI_EPR")},
    {TPrzeniesienie::Tabela, IDX("MI_ZSR")},
    {TPrzeniesienie::Tabela, IDX("MI_ECZ")},
    {TPrzeniesienie::Tabela, IDX("MI_EIL")},
    {TPrzeniesienie::Widok, IDX("MI_ZPRPZ")},
    {TPrzeniesienie::Widok, IDX("MI_EPR")},
    {TPrzeniesienie::Widok, IDX("MI_ZSR")},
    {TPrzeniesienie::Procedura, IDX("SPI_P_ZPRPZ_1TO2")},
    {TPrzeniesienie::Procedura, IDX("SPI_P_ZPRPZ_2TO3")},
    {TPrzeniesienie::Procedura, IDX("SPI_P_ZPRPZ_3TO4")},
    {TPrzeniesienie::Procedura, IDX("SPI_P_ZPRPZ_STATUS_ETAPOW")},
    {TPrzeniesienie::Procedura, IDX("SPI_P_ZPRPZ_ZMIEN_ETAP")},
    {TPrzeniesienie::Procedura, IDX("SPI_P_ZPRPZ_ROZDZIEL_ILOSC")},
};

// ListaBledow looks these texts up by code. Code -301 is not among them, because its sentence
// needs the stages' details put in the middle. The four quantity codes are the class constants
// that SprawdzPoprawnosc returns, so a check and its text share one number.
constexpr vyn::views::TKomunikat kBledyPozycji[] = {
    {-300, "Nie można usunąć zlecenia, ponieważ produkcja została już zakończona."},
    {-302, "Nie można rozpocząć produkcji dla tej pozycji."},
    {-303, "Nie można usunąć pozycji, ponieważ rozpoczęto produkcję."},
    {-304, "Niewłaściwy status produkcji do przeprowadzenia tej operacji."},
    {LogZprPz::iZEROWA_ILOSC, "Nie można zaplanować zerowej ilości."},
    {LogZprPz::iPONAD_PLAN, "Wprowadzona ilość przekracza ilość możliwą do zaplanowania."},
    {LogZprPz::iPONIZEJ_ZAKONCZONEJ, "Ilość nie może być mniejsza niż ilość zakończona na dowolnym etapie produkcji."},
    {LogZprPz::iWYPRODUKOWANA, "Niepoprawna wartość ilości wyprodukowanej."},
    {-309, "Nie można zmienić gniazda produkcyjnego dla produkcji zakończonej."},
};

// One name serves as the column read from the table, the key in the values map and the field
// reported through `pole`, so all three uses must change together.
const QString kIloscPozycji = QStringLiteral("ZPRPZ_ILOSC");
const QString kFunkcjaPozycji = QStringLiteral("Zprpz_Pracownicy_nie_zakonczyli_pracy");

QString wartoscPozycji(const TAppMapa *mapa, const char *klucz, const QString &domyslna = QString())
{
    return AppLog::vynValue(mapa, QLatin1String(klucz), domyslna);
}

// A number of the values, or `brak` when it is missing or no number.
double liczbaPozycji(const TAppMapa *mapa, const char *klucz, double brak)
{
    bool ok = false;
    const double v = wartoscPozycji(mapa, klucz).trimmed().toDouble(&ok);
    return ok ? v : brak;
}

// `pole` is put into the query as an expression, so an aggregate such as MAX(...) works as well as
// a plain column. A missing view, no matching row and an unreadable text all give 0, so a caller
// cannot tell them from a stored 0.
double odczytPozycji(TvynView *widok, const QString &pole, const QString &where)
{
    QString tekst;
    if (!widok || widok->SelectFieldWhere(tekst, pole, where) <= 0)
        return 0;
    return tekst.trimmed().toDouble();
}

// The clause brings its own leading blank and WHERE, and takes an int, so nothing but a number can
// get into the condition.
QString warunekEtapow(int id)
{
    return QStringLiteral(" WHERE FK_ZPRPZ = ") + QString::number(id);
}

// May be null, without the interface or without the view, so callers test the pointer before they
// query.
TvynView *widokPozycji(int identyfikator)
{
    return AppIF ? AppIF->Views.Val(identyfikator) : nullptr;
}

}   // namespace

// The rights mode given here has to agree with the slot's body. ZakonczProdukcje and ZakonczEtap
// are bound with PrawoWSlocie and begin with their own call of Prawo for the item. The two
// MultiSel slots make no such call themselves; they reach it for each key through the single-item
// method.
LogZprPz::LogZprPz() : TLog(IDX("MI_ZPRPZ"))
{
    UstawPrawa(mfg::kPrawoZlecenProdukcyjnych);
    UstawOperacje(
        sloty::zprpz::kRozpocznijProdukcje, [](TAppMapa *, QWidget *, int, TAppMapa *) { return 0; }, TylkoOdczyt);
    UstawOperacje(
        sloty::zprpz::kUruchomProdukcje, [](TAppMapa *, QWidget *, int, TAppMapa *) { return 0; }, TylkoOdczyt);
    UstawOperacje(sloty::zprpz::kIloscNieprzydzielonychPracownikow, &LogZprPz::IloscNieprzydzielonychPracownikow,
                  TylkoOdczyt);
    UstawOperacje(sloty::zprpz::kZakonczProdukcje, &LogZprPz::ZakonczProdukcje, PrawoWSlocie);
    UstawOperacje(sloty::zprpz::kZakonczEtap, &LogZprPz::ZakonczEtap, PrawoWSlocie);
    UstawOperacje(sloty::zprpz::kZakonczProdukcjeMultiSel, &LogZprPz::ZakonczProdukcjeMultiSel, Polecenie::Edytuj);
    UstawOperacje(sloty::zprpz::kZakonczEtapMultiSel, &LogZprPz::ZakonczEtapMultiSel, Polecenie::Edytuj);
    UstawOperacje(sloty::zprpz::kIloscDoZakonczenia, &LogZprPz::IloscDoZakonczenia, TylkoOdczyt);
    UstawOperacje(sloty::zprpz::kWycofajZProdukcji, &LogZprPz::WycofajZProdukcji, PrawoWSlocie);
    UstawOperacje(sloty::zprpz::kDokumentRozchodu, &LogZprPz::DokumentRozchodu, Polecenie::Edytuj);
    UstawOperacje(sloty::zprpz::kKorektaZuzycia, &LogZprPz::KorektaZuzycia, Polecenie::Edytuj);
    UstawOperacje(sloty::zprpz::kPokazKarteProduktu, &LogZprPz::PokazKarteProduktu, TylkoOdczyt);
    UstawOperacje(sloty::zprpz::kZmienGniazdoProdukcyjne, &LogZprPz::ZmienGniazdoProdukcyjne, PrawoWSlocie);
    UstawOperacje(sloty::zprpz::kWycofajZPlanowania, &LogZprPz::WycofajZPlanowania, PrawoWSlocie);
    // The name is registered once: when it already exists, a further LogZprPz leaves the earlier
    // function in place.
    if (IF && !IF->Funkcje.Exs(kFunkcjaPozycji))
        IF->Funkcje.Ins(kFunkcjaPozycji, [this](TvynParametry *p) {
            // Null parameters or a missing item key give 0, and the function then answers false
            // without asking the database.
            const int id = p ? p->iVal(QStringLiteral("ZLECENIE_PRODUKCYJNE_POZYCJE.ID"), 0) : 0;
            return QVariant(id > 0 && IloscPracownikowAktualniePracujacychNadZprpz(id) > 0);
        });
}

QString LogZprPz::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_ZPRPZ_ID"));
}

// `szczegoly` is used for -301 alone: with "10, 20" the text reads "... pewne etapy (10, 20)
// produkcji wymagają ...". Other codes take their text from kBledyPozycji and ignore the details.
QString LogZprPz::ListaBledow(int kod, const QString &szczegoly)
{
    if (kod == kEtapyBezPracownikow)
        return QStringLiteral("Nie można rozpocząć produkcji, ponieważ pewne etapy (") + szczegoly
            + QStringLiteral(") produkcji wymagają przydzielenia pracowników.");
    return vyn::views::TekstBledu(kod, kBledyPozycji);
}

// The words are lower case and inflected to be set inside a sentence, so they do not suit a label
// or a list of statuses.
QString LogZprPz::ZwrocOpisStatusu(int status)
{
    switch (status) {
    case 1: return QStringLiteral("planowanej");
    case 2: return QStringLiteral("rozpoczętej");
    case 3: return QStringLiteral("zakończonej");
    case 4: return QStringLiteral("zakończonej i wycofanie dokumentow PW RW");
    default: return QString();
    }
}

// The checks go from the cheap to the costly: the two numbers of the map first, then the quantity
// still to plan, then, for an edit, what the stages have already finished. The first one that
// fails decides the answer; 1 means the values pass. `pole` is set for the two limit checks and
// left as it came for the others.
int LogZprPz::SprawdzPoprawnosc(const QString &pk, TAppMapa *wartosci, QString &pole, bool edycja, bool usuwanie)
{
    // A delete has no values to check, so it passes before anything is read from the map.
    if (usuwanie)
        return 1;
    // A missing or unreadable quantity counts as 0 and is refused together with a real zero or a
    // negative one.
    const double ilosc = liczbaPozycji(wartosci, "ZPRPZ_ILOSC", 0);
    if (ilosc <= 0)
        return Blad(iZEROWA_ILOSC, QString(), vynKmn::kmnInformacja);
    // The default of -1 makes a missing produced quantity fail just like a negative one, while 0
    // is accepted.
    if (liczbaPozycji(wartosci, "ZPRPZ_ILOSC_WYPRODUKOWANA", -1) < 0)
        return Blad(iWYPRODUKOWANA, QString(), vynKmn::kmnInformacja);
    // The edit's checks need exactly one integer key. Without it they are skipped and the limit is
    // the serial number's remainder alone.
    const QStringList klucz = vyn::views::KluczeCalkowite(pk);
    const bool mamKlucz = klucz.size() == 1;
    // Without the serial number's unattached row nothing more can be planned: 0.
    const QStringList nsr = vyn::views::KluczeCalkowite(wartoscPozycji(wartosci, "FK_NSR"));
    double doZaplanowania = nsr.size() == 1
        ? odczytPozycji(widokPozycji(IDX("MI_NMRSRJ")), QStringLiteral("POZOSTALO_DO_ZAPLANOWANIA"),
                        QStringLiteral(" WHERE ID = ") + nsr.front() + QStringLiteral(" AND FK_ZPR IS NULL"))
        : 0;
    // The item's own stored quantity is added to what is left, or an unchanged save could exceed
    // the limit. With 10 stored and 5 left to plan, an edit may go up to 15, while a new item may
    // take 5.
    if (edycja && mamKlucz)
        doZaplanowania += odczytPozycji(Tabela(), kIloscPozycji, QStringLiteral(" WHERE ID = ") + klucz.front());
    // A quantity equal to the limit passes.
    if (ilosc > doZaplanowania) {
        pole = kIloscPozycji;
        return Blad(iPONAD_PLAN, QString(), vynKmn::kmnInformacja);
    }
    if (edycja && mamKlucz) {
        // A stage without activities counts its finished quantity once.
        const double zakonczona = odczytPozycji(vyn::views::Tabela(IDX("MI_EPR")),
                                                QStringLiteral("MAX(ILOSC_ZAKONCZONA / IIF(ILOSC_CZYNNOSCI > 0, "
                                                               "ILOSC_CZYNNOSCI, 1))"),
                                                warunekEtapow(klucz.front().toInt()));
        // The largest finished quantity per activity is the floor. A stage with 12 finished over 3
        // activities counts 4, one with 8 and no activities counts 8, so 7 is refused and 8
        // accepted. An item without stages reads as 0 and has no floor.
        if (zakonczona > ilosc) {
            pole = kIloscPozycji;
            return Blad(iPONIZEJ_ZAKONCZONEJ, QString(), vynKmn::kmnInformacja);
        }
    }
    return 1;
}

// The right is checked before WTransakcji is called, so a refused edit starts no transaction.
int LogZprPz::Edytuj(int id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner)
{
    if (const int prawo = Prawo(Polecenie::Edytuj, QString::number(id)); prawo <= 0)
        return prawo;
    return vyn::views::WTransakcji(*this, [&] { return edytujWTransakcji(id, params, wartosci, owner); });
}

// Works in a fixed order: refuse while somebody still works on the item, note the old quantity,
// preset the terminal's quantity, run the inherited edit, then hand the result to one of two
// procedures. A result that is not positive ends the run at once and becomes the answer.
int LogZprPz::edytujWTransakcji(int id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner)
{
    bool rozdziel = AppLog::vynIntValue(params, QStringLiteral("__ROZDZIEL_ILOSC"), 0) != 0;
    if (IloscPracownikowAktualniePracujacychNadZprpz(id) >= 1) {
        if (AppIF)
            AppIF->Kom(rozdziel ? QStringLiteral("Nie można rozdzielić ilości ponieważ nie wszyscy pracownicy "
                                                 "zakończyli swoją pracę.")
                                : QStringLiteral("Nie można zmienić ilości ponieważ nie wszyscy pracownicy zakończyli "
                                                 "swoją pracę."),
                       vynKmn::kmnInformacja, 0);
        return 0;
    }
    const QString pk = QString::number(id);
    // Must be read before the inherited edit, since afterwards the table holds the new quantity.
    // Old and new are both written with four decimals, so 2.5 is "2.5000" on either side.
    const QString stara =
        QString::number(odczytPozycji(Tabela(), kIloscPozycji, QStringLiteral(" WHERE ID = ") + pk), 'f', 4);
    TAppMapa puste, pusteParams;
    // Local maps replace null arguments, so the entered quantity and the split flag can be read
    // back after the form in either case.
    TAppMapa &w = wartosci ? *wartosci : puste;
    TAppMapa &p = params ? *params : pusteParams;
    // A terminal finishing production proposes the smallest finished quantity of the stages.
    // Finished quantities of 10, 6 and 8 give 6; a single stage at 0 stops the edit with a
    // message.
    if (wartoscPozycji(&p, "TERMINAL_ZAKONCZ_PRODUKCJE", QStringLiteral("0")) == AppLog::kJeden) {
        const double najmniejsza = NajmniejszaIloscZakonczona(id);
        if (najmniejsza <= 0) {
            if (AppIF)
                AppIF->Kom(QStringLiteral("Ilości zakończone na wszystkich etapach produkcyjnych muszą być większe "
                                          "od zera!"),
                           vynKmn::kmnInformacja, 0);
            return 0;
        }
        // The proposal replaces a quantity passed by the caller, while the limit for the split on
        // the next line is kept when the caller has already given one.
        w[kIloscPozycji] = QString::number(najmniejsza);
        p.try_emplace(QStringLiteral("MAX_ILOSC_DO_ROZDZIELENIA"), QString::number(najmniejsza));
    }
    int wynik = TLog::Edytuj(id, &p, &w, owner);
    if (wynik <= 0)
        return wynik;
    // The form tells a confirmed split in the parameters.
    if (AppLog::vynIntValue(&p, QStringLiteral("__ROZDZIEL_ILOSC"), 0) != 0) {
        // The flag can be raised here but not lowered: a split asked for in the parameters at the
        // start remains a split even if the form removes the mark.
        rozdziel = true;
    }
    const QString uzytkownik = AppData ? AppData->Uzytkownik()[QStringLiteral("ID")] : QString();
    if (rozdziel) {
        // A split passes the entered quantity straight to its procedure and returns, so
        // SPI_P_ZPRPZ_STATUS_ETAPOW is not called on this path.
        return AppLog::Procedura(IDX("SPI_P_ZPRPZ_ROZDZIEL_ILOSC"),
                                 {{QStringLiteral("PI_ZPRPZ_ID"), pk},
                                  {QStringLiteral("PI_ILOSC"), wartoscPozycji(&w, "ZPRPZ_ILOSC")},
                                  {QStringLiteral("PI_ZPR_ID"), QStringLiteral("0")},
                                  {QStringLiteral("PI_UZT_ID"), uzytkownik}});
    }
    // The quantity is read back from the table, so the procedure gets what was saved, not what the
    // values map holds.
    const QString nowa =
        QString::number(odczytPozycji(Tabela(), kIloscPozycji, QStringLiteral(" WHERE ID = ") + pk), 'f', 4);
    return AppLog::Procedura(IDX("SPI_P_ZPRPZ_STATUS_ETAPOW"),
                             {{QStringLiteral("PI_ILOSC_NEW"), nowa},
                              {QStringLiteral("PI_ILOSC_OLD"), stara},
                              {QStringLiteral("PI_ZPRPZ_ID"), pk},
                              {QStringLiteral("PI_UZT_ID"), uzytkownik}});
}

// The inherited delete is not called: each key goes through the withdrawal slot. Keys in
// "_@PK_LIST" take precedence over `pk`, which is used when the list is blank.
int LogZprPz::Usun(const QString &pk, TAppMapa *params)
{
    if (const int prawo = Prawo(Polecenie::Usun, pk); prawo <= 0)
        return prawo;
    const QString lista = wartoscPozycji(params, "_@PK_LIST");
    QStringList klucze = vyn::views::KluczeCalkowite(lista.trimmed().isEmpty() ? pk : lista);
    if (klucze.isEmpty()) {
        if (IF && IF->Log)
            IF->Log->Warning(QStringLiteral("[LogZprPz] klucze '") + lista + QStringLiteral("' pominięte"));
        return 0;
    }
    // Several keys are confirmed once, here. A count of items with status above 1 turns the plain
    // question into a warning; when the table is not available, the count is 0 and the plain
    // question is asked.
    if (klucze.size() > 1 && AppIF) {
        const int wProdukcji = Tabela() ? Tabela()->RecordCount(QStringLiteral(" WHERE ID IN (") + klucze.join(u',')
                                                                + QStringLiteral(") AND STATUS > 1"))
                                        : 0;
        const bool tak = wProdukcji < 1
            ? AppIF->Kom(QStringLiteral("Czy na pewno usunąć wskazane rekordy?"), vynKmn::kmnZapytanie, 0)
                == vynKmn::odpTak
            : AppIF->Kom(QStringLiteral("Wśród wybranych do usunięcia pozycji znajdują się produkty w produkcji lub "
                                        "zakończone. Czy na pewno usunąć wskazane rekordy?"),
                         vynKmn::kmnOstrzezenie, 0)
                == vynKmn::odpTak;
        if (!tak)
            return 0;
    }
    int usuniete = 0;
    int wynik = 0;
    for (const QString &klucz : klucze) {
        // The parameters and results are new for each key, so nothing one withdrawal leaves in
        // them reaches the next.
        TAppMapa p{{QStringLiteral("PI_ZPRPZ_ID"), klucz}};
        if (klucze.size() > 1)
            p[QStringLiteral("MULTI_USUWANIE")] = AppLog::kJeden;
        TAppMapa w;
        // A refused key does not stop the loop; the remaining keys are still tried.
        wynik = Operacja(sloty::zprpz::kWycofajZProdukcji, &p, nullptr, klucz.toInt(), &w);
        if (wynik > 0)
            ++usuniete;
    }
    // Two or more withdrawn items give a summary and the answer 1, whatever the last key returned:
    // 3 of 5 reports 3 out of 5 selected.
    if (usuniete > 1) {
        if (AppIF)
            AppIF->Kom(QStringLiteral("Usunięto %1 %2 z ")
                               .arg(usuniete)
                               .arg(vyn::rtl::pluralForm(usuniete, QStringLiteral("pozycję"), QStringLiteral("pozycje"),
                                                         QStringLiteral("pozycji")))
                           + QString::number(klucze.size()) + QStringLiteral(" zaznaczonych. "),
                       vynKmn::kmnInformacja, 0);
        return 1;
    }
    // With at most one item withdrawn, the answer is the result of the last key tried.
    return wynik;
}

void LogZprPz::ZmienDbTech(TvynDbTech *dbt)
{
    // The list has to name each table, view and procedure that the transaction's work uses. The
    // two procedures called by edytujWTransakcji are there, so they move to `dbt` along with the
    // table they work on; a new call in the transaction needs its record added.
    vyn::views::PrzeniesRekordy(kRekordyPozycji, dbt);
}

int LogZprPz::IloscPracownikowAktualniePracujacychNadZprpz(int id) const
{
    TvynView *czasy = widokPozycji(IDX("MI_ECZ2"));
    // A registration is open while DATA_STOP is null. A missing view, like a negative count, ends
    // as 0, which callers read as nobody working.
    const int n = czasy
        ? czasy->RecordCount(QStringLiteral(" WHERE FK_ECZ_ZPRPZ = ") + QString::number(id)
                             + QStringLiteral(" AND DATA_STOP IS NULL AND EPR_REJESTRUJ_CZAS_PRACY = 1"))
        : 0;
    return n > 0 ? n : 0;
}

// The answer counts items, not stages: an item with three stages lacking workers adds 1.
int LogZprPz::IloscNieprzydzielonychPracownikow(TAppMapa *params, QWidget *, int, TAppMapa *)
{
    const QString lista = wartoscPozycji(params, "ZPRPZ_ID_LIST", QStringLiteral("0"));
    const QStringList klucze = vyn::views::KluczeCalkowite(lista);
    TvynView *ppr = widokPozycji(IDX("MI_ZPRPZPPR"));
    // Leaves before the query is built, because an empty key list would give "IN ()", which the
    // database cannot parse.
    if (klucze.isEmpty() || !ppr) {
        if (IF && IF->Log)
            IF->Log->Warning(QStringLiteral("[LogZprPz] ZPRPZ_ID_LIST '") + lista + QStringLiteral("' pominięta"));
        return 0;
    }
    const int n = ppr->RecordCount(QStringLiteral(" WHERE ID IN (") + klucze.join(u',')
                                   + QStringLiteral(") AND ILOSC_ETAPOW_BEZ_PRACOWNIKOW > 0"));
    return n > 0 ? n : 0;
}

double LogZprPz::NajmniejszaIloscZakonczona(int id) const
{
    // MIN passes over nulls, so COALESCE is what lets a stage with nothing finished pull the
    // result down to 0. Stages with 5 finished times 2 activities, 4 times 1 and a null give 0;
    // without the null stage, 4.
    return odczytPozycji(vyn::views::Tabela(IDX("MI_EPR")),
                         QStringLiteral("MIN(COALESCE(ILOSC_ZAKONCZONA * ILOSC_CZYNNOSCI, 0))"), warunekEtapow(id));
}

// True needs at least one stage, and each stage's finished quantity per activity must equal
// `ilosc`. NULLIF turns zero activities into null, so there is no division by zero and the stage
// counts as 0.
bool LogZprPz::CzyIlosciZakonczoneEprowSaRowne(int id, double ilosc) const
{
    TvynTable *etapy = vyn::views::Tabela(IDX("MI_EPR"));
    vyn::data::StringList wartosci;
    if (!etapy
        || etapy->SelectListWhere(&wartosci,
                                  QStringLiteral("COALESCE(CAST(ILOSC_ZAKONCZONA / NULLIF(ILOSC_CZYNNOSCI, 0) AS "
                                                 "NUMERIC(15, 4)), 0)"),
                                  warunekEtapow(id), false, false, false)
            <= 0
        || wartosci.isEmpty())
        return false;
    for (const vyn::data::StringItem &w : wartosci)
        if (qAbs(w.text.trimmed().toDouble() - ilosc) > 0.00005)
            return false;
    return true;
}

// Status 2 is a started item. The text is compared after trimming, and a missing table or row
// answers false.
bool LogZprPz::StatusProdukcja(int id) const
{
    QString status;
    return Tabela() && Tabela()->SelectFieldPk(status, QStringLiteral("STATUS"), QString::number(id)) > 0
        && status.trimmed() == u"2";
}

// Follows the links from the item to its product, then to the product's unit and the unit's
// symbol. The first step reads the view, the others the tables; a break anywhere in the chain
// gives an empty text.
QString LogZprPz::ZwrocJM(int id) const
{
    QString prd;
    TvynView *pozycje = widokPozycji(IDX("MI_ZPRPZ"));
    if (!pozycje || pozycje->SelectFieldPk(prd, QStringLiteral("FK_PRD"), QString::number(id)) <= 0
        || prd.trimmed().toInt() <= 0)
        return QString();
    QString jm, symbol;
    TvynTable *produkty = vyn::views::Tabela(IDX("MI_PRD"));
    TvynTable *jednostki = vyn::views::Tabela(IDX("MI_JM"));
    if (!produkty || !jednostki || produkty->SelectFieldPk(jm, QStringLiteral("FK_JM"), prd.trimmed()) <= 0
        || jednostki->SelectFieldPk(symbol, QStringLiteral("SYMBOL"), jm.trimmed()) <= 0)
        return QString();
    return symbol;
}
