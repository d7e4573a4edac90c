// SPDX-License-Identifier: GPL-3.0-or-later
// Finishing an item's stages and production (LogZprPz slots 0, 5, 10, 11, 13): one stage step is one
// transaction on a back-end of its own (the worker's registration, the stage procedure, the suspension
// of the open registrations of a finished stage); the stage choice and the whole finish run on the
// main connection.
#include "uLogZprPz.h"

#include "Identifiers.h"
#include "uAppData.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uAppLogProcedura.h"
#include "uMfgSloty.h"
#include "uOdpowiedzi.h"
#include "uWhsSloty.h"
#include "uvynPomocLogiki.h"
#include "uvynTable.h"
#include "uvynView.h"

namespace {

const QString kZero = QStringLiteral("0");
// Carries the outcome of one item back through the parameters: the single-item methods set it to
// "1" after their procedure succeeds, and the MultiSel loops count by it.
const QString kZmieniono = QStringLiteral("ZMIENIONO");
// With "1" the stage and finish procedures are asked for no messages, and ZakonczProdukcje puts no
// questions of its own for the item.
const QString kMulti = QStringLiteral("MULTI_SELECT");
const QString kIlosc = QStringLiteral("ILOSC");

// The tokens of a stage change's description and their words, replaced case-sensitively.
constexpr std::pair<const char16_t *, const char16_t *> kTokenyOpisu[] = {
    {u"%C%", u"Częściowe zakończenie"}, {u"%R%", u"Rozpoczęcie"}, {u"%Z%", u"Zakończenie"}, {u"%e%", u"etapów"},
    {u"%r%", u"rozpoczęcie"},           {u"%z%", u"zakończenie"},
};

QString wartoscEtapu(const TAppMapa *mapa, const QString &klucz, const QString &domyslna = QString())
{
    return AppLog::vynValue(mapa, klucz, domyslna);
}

// A number of the text, or `brak` when it is none.
double liczbaEtapu(const QString &tekst, double brak)
{
    // `brak` lets a caller tell no number from zero: ZakonczEtap passes -1 to learn that no
    // quantity was given, where 0 would be a real one.
    bool ok = false;
    const double v = tekst.trimmed().toDouble(&ok);
    return ok ? v : brak;
}

// Fifteen significant digits hide the noise of binary fractions and leave no trailing zeros: 0.1 +
// 0.2 is written "0.3" and 2.50 is "2.5".
QString tekstIlosci(double ilosc)
{
    return QString::number(ilosc, 'g', 15);
}

// One column of a stage's table row ("" when it cannot be read).
QString poleEtapu(const QString &etap, const char *pole)
{
    // Nothing is kept between calls: each one reads the table again, which ZakonczEtap needs when
    // it looks at the stage after the procedure has changed it.
    QString wartosc;
    TvynTable *epr = vyn::views::Tabela(IDX("MI_EPR"));
    if (!epr || epr->SelectFieldPk(wartosc, QLatin1String(pole), etap) <= 0)
        return QString();
    return wartosc.trimmed();
}

QString uzytkownikEtapu()
{
    return AppData ? AppData->Uzytkownik()[QStringLiteral("ID")] : QString();
}

// Returns 0 so that a refusal can be written as one return statement, with the message and the
// answer together.
int komunikatEtapu(const QString &tekst)
{
    if (AppIF)
        AppIF->Kom(tekst, vynKmn::kmnInformacja, 0);
    return 0;
}

// Without the interface nobody can agree, so the answer is no.
bool pytanieEtapu(const QString &tekst, vynKmn::KmnTyp typ)
{
    return AppIF && AppIF->Kom(tekst, typ, 0) == vynKmn::odpTak;
}

// The warning about stages without workers, else the question whether to finish every stage: "Tak".
bool zgodaNaZakonczenie(bool bezPracownikow, const QString &pytanie)
{
    // One question is asked, not two: the warning about missing workers replaces the ordinary
    // question, and a yes to it also agrees to the finish.
    return bezPracownikow ? pytanieEtapu(QStringLiteral("Nie przydzielono pracowników do wszystkich etapów produkcji. "
                                                        "Czy kontynuować?"),
                                         vynKmn::kmnOstrzezenie)
                          : pytanieEtapu(pytanie, vynKmn::kmnZapytanie);
}

// Whether the production warehouse is being counted (the warehouse logic's answer), its message shown.
bool magazynWInwentaryzacji(QWidget *owner)
{
    TAppMapa params, wynik;
    // The warehouse is the system's production one, not one taken from the item. An answer of 0 or
    // less, a refusal included, counts as not being counted, and the finish goes on.
    if (TLog::OperacjaObiektu(IDX("MI_MGZ"), sloty::mgz::kJestInwentaryzacja, &params, owner,
                              AppLog::System(QStringLiteral("MGZ_PRODUKCYJNY")), &wynik)
        <= 0)
        return false;
    komunikatEtapu(QStringLiteral("Nie można zakończyć produkcji ponieważ magazyn produkcyjny jest w trakcie "
                                  "inwentaryzacji."));
    return true;
}

// The summary of a selection's finish.
int podsumowanieEtapow(int zmienione, qsizetype zaznaczone)
{
    // The count of changed items is returned as the slot's answer, so 0 means that nothing
    // changed.
    komunikatEtapu(QStringLiteral("Dokonano zmian dla ") + QString::number(zmienione) + QStringLiteral(" pozycji z ")
                   + QString::number(zaznaczone) + QStringLiteral(" zaznaczonych."));
    return zmienione;
}

}   // namespace

// Case has to matter, because %R% and %r%, or %Z% and %z%, differ in nothing else: the capital
// starts a sentence. "%Z% 2 %e%" becomes "Zakończenie 2 etapów".
QString LogZprPz::MapujIdentyfikatoryOpisu(QString opis)
{
    for (const auto &[token, tekst] : kTokenyOpisu)
        opis.replace(QString::fromUtf16(token), QString::fromUtf16(tekst), Qt::CaseSensitive);
    return opis;
}

// The quantity comes back in the result map under "ILOSC" and the return value says whether to go
// on: 1 with a quantity, or the dialog's own code when it was left.
int LogZprPz::IloscDoZakonczenia(TAppMapa *params, QWidget *, int, TAppMapa *wynik)
{
    TAppMapa puste;
    TAppMapa &w = wynik ? *wynik : puste;
    const QString etap = wartoscEtapu(params, QStringLiteral("EPR_ID"), kZero);
    // Existing keys are kept, so values the caller has put into the result map win over these two.
    w.try_emplace(QStringLiteral("EPR_ID"), etap);
    w.try_emplace(QStringLiteral("PRD_ID"), poleEtapu(etap, "FK_ZPRPZ"));
    // A stage not yet started has nothing to finish, so it gets quantity 0 and no dialog; the
    // answer is still 1, and ZakonczEtap takes the step with that 0.
    if (poleEtapu(etap, "ROZPOCZETY") != AppLog::kJeden) {
        w[kIlosc] = kZero;
        return 1;
    }
    QString tekst;
    TvynView *widok = AppIF ? AppIF->Views.Val(IDX("MI_PRCETP")) : nullptr;
    // A missing view, row or number leaves 0 as the remainder, and any positive entry in the
    // dialog then exceeds it.
    const double pozostalo = widok
            && widok->SelectFieldWhere(tekst, QStringLiteral("ILOSC_DO_ZAKONCZENIA"),
                                       QStringLiteral(" WHERE ID = ") + etap)
                > 0
        ? liczbaEtapu(tekst, 0)
        : 0;
    const double domyslna = liczbaEtapu(poleEtapu(etap, "ILOSC_DOMYSLNA"), 0);
    // A default of 0, or none, proposes the whole remainder. A positive default is cut to what is
    // left: with a default of 5, a remainder of 12 gives 5 and a remainder of 3 gives 3.
    if (domyslna == 0)
        w[kIlosc] = tekstIlosci(pozostalo);
    else if (domyslna > 0)
        w[kIlosc] = tekstIlosci(qMin(domyslna, pozostalo));
    if (poleEtapu(etap, "EDYCJA_ILOSCI") != AppLog::kJeden
        || wartoscEtapu(params, QStringLiteral("UKRYJ_EDYCJE_ILOSCI"), kZero) != kZero || !AppIF)
        return 1;
    // Asks again until the entry is above 0 and not above the remainder, or the dialog is left.
    // The same map goes back in each time, so the dialog starts from the last values.
    for (;;) {
        const int odpowiedz = AppIF->Dialog(IDX("DI_EPR_ILOSC"), &w, params, nullptr);
        if (odpowiedz <= 0)
            return odpowiedz;
        const double q = liczbaEtapu(wartoscEtapu(&w, kIlosc, kZero), 0);
        if (q <= 0) {
            komunikatEtapu(QStringLiteral("Proszę wprowadzić dodatnią ilość."));
            continue;
        }
        if (q > pozostalo) {
            komunikatEtapu(QStringLiteral("Wprowadzona ilość przekracza ilość pozostałą do zakończenia."));
            // The entry is replaced by the largest allowed one: with 8 left, 9 comes back as 8 in
            // the next dialog.
            w[kIlosc] = tekstIlosci(pozostalo);
            continue;
        }
        return 1;
    }
}

// The stage, its settings and the quantity are settled before the transaction, so none is open
// while the user answers the dialog. Inside, the order is the worker's registration, the stage
// procedure, then the suspension of open registrations.
int LogZprPz::ZakonczEtap(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik)
{
    if (const int prawo = Prawo(Polecenie::Edytuj, QString::number(id)); prawo <= 0)
        return prawo;
    TAppMapa puste, pusteWyniki;
    TAppMapa &p = params ? *params : puste;
    TAppMapa &w = wynik ? *wynik : pusteWyniki;
    const QString pozycja = QString::number(id);
    const QString pracownik = wartoscEtapu(&p, QStringLiteral("PI_PRC_ID"), kZero);
    const QString multi = wartoscEtapu(&p, kMulti, kZero);
    QString etap = wartoscEtapu(&p, QStringLiteral("PI_EPR_ID"), kZero);
    // Without a named stage the database chooses one for the item, worker, work centre and
    // component given.
    if (etap == kZero) {
        QString gniazdo = wartoscEtapu(&p, QStringLiteral("GPD_ID"));
        // The work centre may come as an empty text, which is turned into "0" because the
        // procedure expects a number.
        const int wybrany =
            AppLog::Procedura(IDX("SPI_P_ZPRPZ_ETAP_DO_ZMIANY"),
                              {{QStringLiteral("PI_ZPRPZ_ID"), pozycja},
                               {QStringLiteral("PI_PRC_ID"), pracownik},
                               {QStringLiteral("PI_GPD_ID"), gniazdo.trimmed().isEmpty() ? kZero : gniazdo},
                               {QStringLiteral("PI_KMP_ID"), wartoscEtapu(&p, QStringLiteral("PI_KMP_ID"), kZero)},
                               {QStringLiteral("_@NO_MESSAGES"), multi}});
        // The choice returned no stage; its code goes to the caller unchanged, and nothing has
        // been written by this method.
        if (wybrany <= 0)
            return wybrany;
        etap = QString::number(wybrany);
    }
    // The stage's settings: with a worker (or a terminal without worker login) a stage that registers
    // time, quantities or several activities is stepped elsewhere.
    const bool zPracownikiem = pracownik != kZero
        || wartoscEtapu(&p, QStringLiteral("TERMINAL_TRYB_BEZ_LOGOWANIA_PRACOWNIKA")) == AppLog::kJeden;
    const QString rejestruj = poleEtapu(etap, "REJESTRUJ_CZAS_PRACY");
    // An empty flag, also what an unreadable stage gives, counts as registering time. Two or more
    // activities have the same effect even when both flags are off.
    const bool zRejestracja = rejestruj.isEmpty() || rejestruj == AppLog::kJeden
        || poleEtapu(etap, "EDYCJA_ILOSCI") == AppLog::kJeden
        || liczbaEtapu(poleEtapu(etap, "ILOSC_CZYNNOSCI"), 0) >= 2;
    // Both conditions are needed: a worker on a stage with 2 activities is refused, while the same
    // stage without a worker, or a worker on a plain stage with 1 activity, goes on.
    if (zPracownikiem && zRejestracja)
        return -1930;
    double ilosc = liczbaEtapu(wartoscEtapu(&p, kIlosc), -1);
    // A given 0 is accepted as the quantity; the question is asked when it is missing, unreadable
    // or negative.
    if (ilosc < 0) {
        TAppMapa pytanie{
            {QStringLiteral("EPR_ID"), etap},
            {QStringLiteral("UKRYJ_EDYCJE_ILOSCI"), wartoscEtapu(&p, QStringLiteral("UKRYJ_EDYCJE_ILOSCI"))}};
        TAppMapa odpowiedz;
        const int r = IloscDoZakonczenia(&pytanie, owner, 0, &odpowiedz);
        if (r < 1)
            return r;
        ilosc = liczbaEtapu(wartoscEtapu(&odpowiedz, kIlosc), 0);
    }
    const QString iloscTekst = tekstIlosci(ilosc);
    return vyn::views::WTransakcji(*this, [&] {
        int r = 1;
        // The registration comes before the stage procedure, and its failure leaves the
        // transaction with -1931 before the stage is changed.
        if (pracownik != kZero) {
            TAppMapa rejestracja{{QStringLiteral("EPR_ID"), etap},
                                 {QStringLiteral("FK_PRC"), pracownik},
                                 {QStringLiteral("FK_ZPRPZ"), pozycja},
                                 {kIlosc, iloscTekst}};
            if (OperacjaObiektu(IDX("MI_ECZ"), sloty::ecz::kRejestrujCzasPracyOrazIlosci, &rejestracja, owner, 0,
                                nullptr)
                <= 0)
                return -1931;
        }
        // A selection passes the same result map for each item, so the previous item's outputs are
        // removed before the procedure fills it.
        w.clear();
        r = AppLog::Procedura(
            IDX("SPI_P_ZPRPZ_ZMIEN_ETAP"),
            {{QStringLiteral("PI_ZPRPZ_ID"), pozycja},
             {QStringLiteral("PI_UZT_ID"), uzytkownikEtapu()},
             {QStringLiteral("PI_PRC_ID"), pracownik},
             {QStringLiteral("PI_SYMULACJA"), wartoscEtapu(&p, QStringLiteral("PI_SYMULACJA"), kZero)},
             {QStringLiteral("PI_KMP_ID"), wartoscEtapu(&p, QStringLiteral("PI_KMP_ID"), kZero)},
             {QStringLiteral("PI_EPR_ID"), etap},
             {QStringLiteral("_@AUTOCLOSE"), wartoscEtapu(&p, QStringLiteral("_@AUTOCLOSE"), kZero)},
             {QStringLiteral("_@NO_MESSAGES"), multi},
             {QStringLiteral("PI_ILOSC"), iloscTekst},
             {QStringLiteral("PI_GPD_ID"), kZero}},
            &w);
        if (r <= 0)
            return r;
        // Set after the refusal check above, so an item the procedure turned down keeps the "0"
        // written by the MultiSel loop.
        p[kZmieniono] = AppLog::kJeden;
        p[kIlosc] = iloscTekst;
        w[QStringLiteral("PO_OPIS")] = MapujIdentyfikatoryOpisu(wartoscEtapu(&w, QStringLiteral("PO_OPIS")));
        // Read after the procedure, because that is the step which may have finished the stage.
        const QString zakonczony = poleEtapu(etap, "ZAKONCZONY");
        w[QStringLiteral("EPR_ZAKONCZONY")] = zakonczony;
        // When the step was made without a worker and finished the stage, registrations still open
        // on it are suspended. The result of that replaces `r`, so a failed suspension makes the
        // whole step fail.
        if (pracownik == kZero && zakonczony == AppLog::kJeden) {
            TAppMapa wstrzymanie{{QStringLiteral("EPR_ID"), etap}};
            r = OperacjaObiektu(IDX("MI_ECZ"), sloty::ecz::kWstrzymajCzasPracyPracownikowEtapu, &wstrzymanie, owner, 0,
                                nullptr);
        }
        return r;
    });
}

int LogZprPz::ZakonczEtapMultiSel(TAppMapa *params, QWidget *owner, int, TAppMapa *wynik)
{
    TAppMapa puste;
    TAppMapa &p = params ? *params : puste;
    const QStringList klucze = vyn::views::KluczeCalkowite(wartoscEtapu(&p, QStringLiteral("_@PK_LIST")));
    int zmienione = 0;
    for (const QString &klucz : klucze) {
        // Reset before each item: otherwise one that is refused would inherit the "1" of the item
        // before it and be counted as changed.
        p[kZmieniono] = kZero;
        p[kMulti] = AppLog::kJeden;
        // The result is not looked at: a refusal of one item does not stop the others, and the
        // summary shows the difference, such as 3 changed of 5 selected.
        ZakonczEtap(&p, owner, klucz.toInt(), wynik);
        if (p[kZmieniono] == AppLog::kJeden)
            ++zmienione;
    }
    return podsumowanieEtapow(zmienione, klucze.size());
}

// Takes one of two ways. Without "ZAKONCZ_WSZYSTKO" it makes a single stage step through
// ZakonczEtap; with it, it checks that nobody is working, asks, lets the quantity be edited and
// calls the procedure that finishes the item.
int LogZprPz::ZakonczProdukcje(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik)
{
    if (const int prawo = Prawo(Polecenie::Edytuj, QString::number(id)); prawo <= 0)
        return prawo;
    TAppMapa puste, pusteWyniki;
    TAppMapa &p = params ? *params : puste;
    TAppMapa &w = wynik ? *wynik : pusteWyniki;
    const bool multi = wartoscEtapu(&p, kMulti, kZero) == AppLog::kJeden;
    const QString pozycja = QString::number(id);
    QString ilosc;
    // This read does two jobs: it proves that the item exists and supplies the quantity that later
    // decides whether the edit form opens.
    if (!Tabela() || Tabela()->SelectFieldPk(ilosc, QStringLiteral("ZPRPZ_ILOSC"), pozycja) <= 0) {
        if (AppIF)
            AppIF->Blad(odpowiedz::kBrakRekordu, QString());
        return odpowiedz::kBrakRekordu;
    }
    // For a selection the warehouse was already checked once by ZakonczProdukcjeMultiSel, so the
    // message does not appear for each item.
    if (!multi && magazynWInwentaryzacji(owner))
        return 0;
    if (wartoscEtapu(&p, QStringLiteral("ZAKONCZ_WSZYSTKO"), kZero) != AppLog::kJeden)
        return ZakonczEtap(&p, owner, id, &w);
    // In a selection the item is passed over silently and shows up as not changed in the summary;
    // a single item gets the message.
    if (IloscPracownikowAktualniePracujacychNadZprpz(id) >= 1)
        return multi ? 0
                     : komunikatEtapu(QStringLiteral("Nie można zakończyć produkcji ponieważ nie wszyscy pracownicy "
                                                     "zakończyli swoją pracę."));
    if (!multi) {
        TAppMapa lista{{QStringLiteral("ZPRPZ_ID_LIST"), pozycja}};
        const bool bezPracownikow = IloscNieprzydzielonychPracownikow(&lista, owner, 0, nullptr) > 0;
        // The single item's question is spelt as the program has always asked it.
        if (!zgodaNaZakonczenie(bezPracownikow,
                                QStringLiteral("Wszystkie etapy produkcji zostaną zakończone. Czy "
                                               "kontynuować?")))
            return 0;
        QString wyprodukowana;
        if (Tabela()->SelectFieldPk(wyprodukowana, QStringLiteral("ZPRPZ_ILOSC_WYPRODUKOWANA"), pozycja) <= 0)
            return 0;
        const double q = liczbaEtapu(ilosc, 0);
        // A quantity of 1 goes straight to the procedure; any other opens the edit first. The
        // produced quantity is preset to the full one while it is still 0: 10 ordered and 0
        // produced proposes 10, but 4 already produced is left alone.
        if (q != 1) {
            TAppMapa wartosci;
            if (liczbaEtapu(wyprodukowana, 0) == 0)
                wartosci[QStringLiteral("ZPRPZ_ILOSC_WYPRODUKOWANA")] = tekstIlosci(q);
            TAppMapa edycja{{QStringLiteral("KOREKTA_ZUZYCIA"), AppLog::kJeden}};
            // The edit has a transaction of its own that is over before the finishing procedure
            // runs. Leaving the form, or a refusal by Edytuj, stops the finish.
            if (Edytuj(id, &edycja, &wartosci, owner) < 1)
                return 0;
        }
    }
    const int r = AppLog::Procedura(IDX("SPI_P_ZPRPZ_ZAKONCZ"),
                                    {{QStringLiteral("PI_ZPRPZ_ID"), pozycja},
                                     {QStringLiteral("PI_UZT_ID"), uzytkownikEtapu()},
                                     {QStringLiteral("_@NO_MESSAGES"), multi ? AppLog::kJeden : kZero}});
    if (r > 0)
        p[kZmieniono] = AppLog::kJeden;
    w[QStringLiteral("PO_KONIEC_PRODUKCJI")] = AppLog::kJeden;
    return r;
}

int LogZprPz::ZakonczProdukcjeMultiSel(TAppMapa *params, QWidget *owner, int, TAppMapa *wynik)
{
    // Asked once, ahead of the loop, so a warehouse being counted stops the whole selection with
    // one message.
    if (magazynWInwentaryzacji(owner))
        return 0;
    TAppMapa puste;
    TAppMapa &p = params ? *params : puste;
    const QStringList klucze = vyn::views::KluczeCalkowite(wartoscEtapu(&p, QStringLiteral("_@PK_LIST")));
    // One question covers the whole selection, with the warning shown if any selected item has
    // stages without workers. An empty selection is not asked about and goes on to a summary of 0
    // of 0.
    if (wartoscEtapu(&p, QStringLiteral("ZAKONCZ_WSZYSTKO"), kZero) == AppLog::kJeden && !klucze.isEmpty()) {
        TAppMapa lista{{QStringLiteral("ZPRPZ_ID_LIST"), klucze.join(u',')}};
        const bool bezPracownikow = IloscNieprzydzielonychPracownikow(&lista, owner, 0, nullptr) > 0;
        if (!zgodaNaZakonczenie(bezPracownikow,
                                QStringLiteral("Wszystkie etapy produkcji zostaną zakończone. Czy "
                                               "kontynuować?")))
            return 0;
    }
    // Has to be in place before the loop, as it is what keeps ZakonczProdukcje from repeating the
    // warehouse check and the question for each key.
    p.try_emplace(kMulti, AppLog::kJeden);
    int zmienione = 0;
    for (const QString &klucz : klucze) {
        // Cleared for each key, since a refused item does not write the flag itself and would
        // otherwise show the previous item's success.
        p[kZmieniono] = kZero;
        ZakonczProdukcje(&p, owner, klucz.toInt(), wynik);
        if (p[kZmieniono] == AppLog::kJeden)
            ++zmienione;
    }
    return podsumowanieEtapow(zmienione, klucze.size());
}
