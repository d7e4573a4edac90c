// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogRzr2Fnn.h"

#include "Identifiers.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uLogCommon.h"
#include "uCshSloty.h"
#include "uStlPomoc.h"
#include "uStlPrawa.h"
#include "uvynFireBirdErrorCodes.h"
#include "uvynInterface.h"
#include "uvynPomocLogiki.h"
#include "uvynSystemLog.h"
#include "uvynTable.h"

namespace {

// Links receivables with the cash operations that pay them, and keeps each link within the
// operation's free amount. Dodaj starts from whichever side the values name, has the user choose
// the other, refuses a pair already settled and proposes an amount before TLog opens the form.
// SprawdzPoprawnosc checks the amount against what the database procedure reports as free. Usun
// removes a link and, if the user agrees, the operation that had no other. Methods that open
// windows return a result below 1 when the user backs out or the step is refused.
const vyn::views::TKomunikat kBledyRozliczen[] = {
    {LogRzr2Fnn::iDOKUMENT_BEZ_ROZLICZEN, "Wybrany dokument nie podlega rozliczeniom!"},
    {LogRzr2Fnn::iBRAK_ROZRACHUNKU, "Proszę wybrać rozrachunek!"},
    {LogRzr2Fnn::iBRAK_OPERACJI, "Proszę wybrać operację finansową!"},
    {LogRzr2Fnn::iROZLICZENIE_ISTNIEJE, "Takie rozliczenie już istnieje!"},
    {LogRzr2Fnn::iBRAK_PRZESYLKI, "Nie znaleziono powiązanej przesyłki!"},
    {LogRzr2Fnn::iBRAK_PLATNOSCI, "Nie udało się znaleźć płatności po numerze przesyłki!"},
};

const QString kTytulRozliczenia = QStringLiteral(" · ROZLICZENIE DOKUMENTU · ");


TvynView *widok(int n)
{
    return AppIF ? AppIF->Views.Val(n) : nullptr;
}


}   // namespace

LogRzr2Fnn::LogRzr2Fnn() : TLog(IDX("MI_RZR2FNN"))
{
    // The constraint's text is fetched here once. A virtual call made in a constructor resolves to
    // this class's own ListaBledow, so the text comes from the table above even if a class is
    // later derived from this one.
    UstawPrawa(stl::kPrawoRozrachunkow);
    // A second settlement of one pair, refused by the database's key, told in this object's words.
    TvynFireBirdErrorCodes::UstawOdmoweOgraniczenia(QStringLiteral("UQ_RZR2FNN_PARA"),
                                                    ListaBledow(iROZLICZENIE_ISTNIEJE, QString()));
}

QString LogRzr2Fnn::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_RZR2FNN_ID"));
}

QString LogRzr2Fnn::ListaBledow(int kod, const QString &szczegoly)
{
    // This code stands outside the table because its text contains the limit, which the caller
    // passes already formatted in szczegoly.
    if (kod == iKWOTA_ZA_DUZA)
        return QStringLiteral("Kwota nie może przekraczać ") + szczegoly + QStringLiteral("!");
    return vyn::views::TekstBledu(kod, kBledyRozliczen);
}

int LogRzr2Fnn::SprawdzPoprawnosc(const QString &pk, TAppMapa *wartosci, QString &pole, bool, bool usuwanie)
{
    if (usuwanie)
        return 1;
    const TAppMapa puste;
    const TAppMapa &m = wartosci ? *wartosci : puste;
    if (stl::Wartosc(m, "FK_RZR") == u"0")
        return Blad(iBRAK_ROZRACHUNKU, QString(), vynKmn::kmnInformacja);
    if (stl::Wartosc(m, "FK_FNN") == u"0")
        return Blad(iBRAK_OPERACJI, QString(), vynKmn::kmnInformacja);
    // A settlement not yet stored has no key, and the procedure is given 0 for it. For a stored
    // one the real key goes along with the operation's.
    const QString klucz = pk.trimmed().isEmpty() ? QStringLiteral("0") : pk.trimmed();
    const stl::TKwota wolna = DostepnaKwotaFnn(stl::Wartosc(m, "FK_FNN"), klucz);
    // Both sides pass through DoGroszy, so they are compared in the same unit. The test is strict:
    // with 250 free, 250 is accepted and 300 is refused with 250 in the message.
    if (stl::DoGroszy(stl::Kwota(stl::Wartosc(m, "KWOTA"))) > stl::DoGroszy(wolna)) {
        pole = QStringLiteral("KWOTA");
        return Blad(iKWOTA_ZA_DUZA, stl::TekstKwoty(wolna), vynKmn::kmnInformacja);
    }
    return 1;
}

// Every failure, be it a key that is no number or a procedure that does not answer 1, gives 0.
// SprawdzPoprawnosc then refuses any positive amount instead of letting it through unchecked.
stl::TKwota LogRzr2Fnn::DostepnaKwotaFnn(const QString &fnn, const QString &rzr2fnn)
{
    // Keys only: anything else never reaches the procedure.
    bool ok1 = false, ok2 = false;
    fnn.trimmed().toLongLong(&ok1);
    rzr2fnn.trimmed().toLongLong(&ok2);
    if (!ok1 || !ok2)
        return 0;
    // The procedure is asked to stay silent, since the caller reports the refusal in its own
    // words.
    TAppMapa we{{QStringLiteral("PI_ID_FNN"), fnn.trimmed()},
                {QStringLiteral("PI_ID_RZR2FNN"), rzr2fnn.trimmed()},
                {QStringLiteral("_@NO_MESSAGES"), QStringLiteral("1")}};
    TAppMapa wy;
    if (AppLog::SPExecute(IDX("SPI_P_FNN_WOLNA_KWOTA"), &we, &wy) != 1)
        return 0;
    return stl::Kwota(stl::Wartosc(wy, "PO_WOLNA_KWOTA"));
}

bool LogRzr2Fnn::CzyBylRozliczany(const QString &fnn, const QString &rzr)
{
    TvynTable *tabela = Tabela();
    bool ok1 = false, ok2 = false;
    fnn.trimmed().toLongLong(&ok1);
    rzr.trimmed().toLongLong(&ok2);
    // Both keys must parse as numbers before they go into the condition. A false result therefore
    // also covers the case where nothing could be looked up, and the database's key on the pair
    // remains the last barrier.
    if (!tabela || !ok1 || !ok2)
        return false;
    const TvynRecord warunki{{QStringLiteral("FK_FNN"), fnn.trimmed()}, {QStringLiteral("FK_RZR"), rzr.trimmed()}};
    return tabela->RecExists(tabela->MakeWhere(&warunki, QString()));
}

// Proposes the smaller of what the receivable still owes and what the operation has left. An
// operation of 500 with 120 already settled leaves 380; against a receivable owing 300 the
// proposal is 300. If kwota is given it replaces the 500: with 200 only 80 is left, and 80 is
// proposed.
stl::TKwota LogRzr2Fnn::ProponujKwote(const QString &fnn, const QString &rzr, const QString &kwota)
{
    const TAppMapa operacja = vyn::views::RekordKlucza(vyn::views::Tabela(IDX("MI_FNN")), fnn.trimmed());
    const stl::TKwota podstawa =
        kwota.trimmed().isEmpty() ? stl::Kwota(stl::Wartosc(operacja, "KWOTA")) : stl::Kwota(kwota);
    const stl::TKwota wolna = podstawa - stl::Kwota(stl::Wartosc(operacja, "RD_SUMA_WPLAT"));
    const TAppMapa rozrachunek = vyn::views::RekordKlucza(widok(IDX("MI_RZR")), rzr.trimmed());
    const stl::TKwota otwarta = stl::Kwota(stl::Wartosc(rozrachunek, "DO_ZAPLATY"));
    return std::min(otwarta, wolna);
}

int LogRzr2Fnn::Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *owner)
{
    if (const int prawo = Prawo(Polecenie::Dodaj, QStringLiteral("0"), wartosci); prawo <= 0)
        return prawo;
    TAppMapa lokalneParametry, lokalneWartosci;
    // The chooser's filters and title are written into the caller's own params when there are any,
    // so entries such as FK_KNT and KIERUNEK are still there after the call.
    TAppMapa &p = params ? *params : lokalneParametry;
    TAppMapa &v = wartosci ? *wartosci : lokalneWartosci;
    const QString fnn = stl::Wartosc(v, "FK_FNN").trimmed();
    const QString rzr = stl::Wartosc(v, "FK_RZR").trimmed();
    // The operation takes precedence: if both keys are given, the receivable is chosen anew and
    // the FK_RZR passed in is overwritten.
    if (!fnn.isEmpty()) {
        const TAppMapa operacja = vyn::views::RekordKlucza(vyn::views::Tabela(IDX("MI_FNN")), fnn);
        // Status 0 marks an operation that is not subject to settlement, so it is refused before
        // any list opens. The STATUS of 0 set below is a filter on receivables, where it selects
        // the unsettled ones.
        if (stl::Wartosc(operacja, "STATUS").trimmed() == u"0")
            return Blad(iDOKUMENT_BEZ_ROZLICZEN, QString(), vynKmn::kmnInformacja);
        p[QStringLiteral("FK_KNT")] = stl::Wartosc(operacja, "FK_KNT");
        p[QStringLiteral("FK_WLT")] = stl::Wartosc(operacja, "FK_WLT");
        p[QStringLiteral("KIERUNEK")] = stl::Wartosc(operacja, "KIERUNEK");
        p[QStringLiteral("STATUS")] = QStringLiteral("0");
        p[QStringLiteral("_@TITLE")] = kTytulRozliczenia;
        p[QStringLiteral("_@NO_DETAILS")] = QStringLiteral("1");
        // Asked before the list opens, so the user gets an explanation instead of an empty
        // chooser. SaDoWyboru has already shown the message when it returns false.
        if (!SaDoWyboru(p))
            return 0;
        const int wybrany = AppIF->fmLista(IDX("MI_RZRKNT"), true, stl::kBezLogiki, IDX("MI_RZRKNT"), &p, owner);
        if (wybrany < 1)
            return wybrany;
        v[QStringLiteral("FK_RZR")] = QString::number(wybrany);
    } else if (!rzr.isEmpty()) {
        const TAppMapa rozrachunek = vyn::views::RekordKlucza(vyn::views::Tabela(IDX("MI_RZR")), rzr);
        bool koniec = false;
        const int operacja = operacjaDlaRozrachunku(rozrachunek, rzr, p, owner, koniec);
        // When koniec is set, the returned number is the final result of Dodaj and not an
        // operation's key; storing it as FK_FNN would link the receivable to a wrong record.
        if (koniec)
            return operacja;
        v[QStringLiteral("FK_FNN")] = QString::number(operacja);
    } else {
        // No side to start from: nothing to choose or propose.
        stl::Ostrzezenie(QStringLiteral("[LogRzr2Fnn] Dodaj bez FK_FNN i FK_RZR - nic nie otwarto"));
        return 0;
    }
    // Checked only now, because the pair is complete only after the choice. The user learns of a
    // duplicate before filling in the form.
    if (CzyBylRozliczany(stl::Wartosc(v, "FK_FNN"), stl::Wartosc(v, "FK_RZR")))
        return Blad(iROZLICZENIE_ISTNIEJE, QString(), vynKmn::kmnInformacja);
    // The empty last argument makes ProponujKwote start from the operation's stored KWOTA.
    v[QStringLiteral("KWOTA")] =
        stl::TekstKwoty(ProponujKwote(stl::Wartosc(v, "FK_FNN"), stl::Wartosc(v, "FK_RZR"), QString()));
    // The chooser's title is not the form's.
    p.erase(QStringLiteral("_@TITLE"));
    return TLog::Dodaj(&p, &v, owner);
}

// Tells whether the chooser would have something to offer, and explains to the user why when it
// would not. Without the view or a contractor it cannot tell, so it answers true and lets the
// chooser open.
bool LogRzr2Fnn::SaDoWyboru(const TAppMapa &p)
{
    TvynView *rozrachunki = widok(IDX("MI_RZRKNT"));
    const QString knt = stl::Wartosc(p, "FK_KNT").trimmed();
    // The currency key is joined to the condition as plain text below, so it passes through a
    // number first; an empty or malformed key becomes 0.
    const QString wlt = QString::number(stl::Wartosc(p, "FK_WLT").trimmed().toLongLong());
    if (!rozrachunki || knt.isEmpty())
        return true;
    // The contractor's unsettled rows of the direction as the chooser shows them, by currency.
    const TvynRecord warunki{{QStringLiteral("FK_KNT"), knt},
                             {QStringLiteral("KIERUNEK"), stl::Wartosc(p, "KIERUNEK").trimmed()},
                             {QStringLiteral("STATUS"), QStringLiteral("0")}};
    const QString otwarte = rozrachunki->MakeWhere(&warunki, QString()) + QStringLiteral(" AND DO_ZAPLATY <> 0");
    if (rozrachunki->RecordCount(otwarte + QStringLiteral(" AND FK_WLT = ") + wlt) > 0)
        return true;
    // Nothing is open in the operation's currency, so the codes of the other currencies with open
    // rows are gathered into one text. That text decides the message: empty means the contractor
    // has nothing to settle in this direction, while a list such as EUR, USD tells the user which
    // currencies to look in.
    QString inne;
    rozrachunki->SelectFieldWhere(inne, QStringLiteral("LIST(DISTINCT WLT_KOD, ', ')"),
                                  otwarte + QStringLiteral(" AND FK_WLT <> ") + wlt);
    const TAppMapa waluta = vyn::views::RekordKlucza(vyn::views::Tabela(IDX("MI_WLT")), wlt);
    if (inne.trimmed().isEmpty())
        AppIF->Kom(QStringLiteral("Kontrahent nie ma nierozliczonych rozrachunków do rozliczenia tą operacją."),
                   vynKmn::kmnInformacja);
    else
        AppIF->Kom(QStringLiteral("Kontrahent nie ma nierozliczonych rozrachunków w walucie operacji (%1). Rozrachunki "
                                  "w walucie %2 rozlicza się operacją rejestru w tej samej walucie.")
                       .arg(stl::Wartosc(waluta, "KOD").trimmed(), inne.trimmed()),
                   vynKmn::kmnInformacja);
    return false;
}

// Finds the operation that is to pay a receivable: with DOPASUJ_FNN set it first asks the database
// for a matching payment, and otherwise, or when none is matched, it opens the list of operations.
int LogRzr2Fnn::operacjaDlaRozrachunku(const TAppMapa &rozrachunek, const QString &rzr, TAppMapa &p, QWidget *owner,
                                       bool &koniec)
{
    // Assumed finished from the start, so each early return below ends Dodaj; only the path that
    // has an operation clears the flag.
    koniec = true;
    const QString knt = stl::Wartosc(rozrachunek, "FK_KNT");
    if (knt.toInt() > 0) {
        const TAppMapa kontrahent = vyn::views::RekordKlucza(vyn::views::Tabela(IDX("MI_KNT")), knt.trimmed());
        if (!kontrahent.empty()) {
            // The contractor only presets the list's filter on KNT_KOD, while the currency and
            // direction below are passed as parameters in their own right.
            p[QStringLiteral("_@KOD_NAZWA_FILTER")] = stl::Wartosc(kontrahent, "KOD");
            p[QStringLiteral("_@KOD_NAZWA_FILTER_FIELD")] = QStringLiteral("KNT_KOD");
        }
    }
    p[QStringLiteral("FK_WLT")] = stl::Wartosc(rozrachunek, "FK_WLT");
    p[QStringLiteral("KIERUNEK")] = stl::Wartosc(rozrachunek, "KIERUNEK");
    p[QStringLiteral("_@TITLE")] = kTytulRozliczenia;
    p[QStringLiteral("_@NO_DETAILS")] = QStringLiteral("1");
    int operacja = 0;
    if (!stl::Wartosc(p, "DOPASUJ_FNN").isEmpty()) {
        TAppMapa we{{QStringLiteral("PI_ID_RZR"), rzr}, {QStringLiteral("_@NO_MESSAGES"), QStringLiteral("1")}};
        TAppMapa wy;
        const int wynik = AppLog::SPExecute(IDX("SPI_P_RZR_DOPASUJ_FNN"), &we, &wy);
        if (wynik < 1) {
            // The procedure's own codes have this object's texts; any other is the program's message.
            if (ListaBledow(wynik, QString()).isEmpty() && AppIF)
                AppIF->SPBlad(wynik, QString());
            return Blad(wynik, QString(), vynKmn::kmnInformacja);
        }
        // A successful call may still bring no match: the key is then 0, no question is asked and
        // the list further down opens.
        operacja = AppLog::vynIntValue(&wy, QStringLiteral("PO_FNN_ID"), 0);
        if (operacja > 0) {
            const TAppMapa platnosc =
                vyn::views::RekordKlucza(vyn::views::Tabela(IDX("MI_FNN")), QString::number(operacja));
            if (!platnosc.empty()) {
                const QString pytanie = QStringLiteral("Czy rozliczyć rozrachunek płatnością: ")
                    + stl::Wartosc(platnosc, "KOD") + QStringLiteral(" na kwotę ")
                    + stl::TekstKwoty(stl::Kwota(stl::Wartosc(platnosc, "KWOTA"))) + QStringLiteral(" o tytule: ")
                    + stl::Wartosc(platnosc, "NUMER_OBCY") + QStringLiteral("?");
                // Declining the matched payment cancels the whole addition, because koniec is
                // still set; the list of operations does not open as a fallback.
                if (AppIF->Kom(pytanie, vynKmn::kmnZapytanie) != vynKmn::odpTak)
                    return 0;
            }
        }
    }
    if (operacja < 1) {
        const int wybrany = AppIF->fmLista(IDX("MI_FNN"), true, stl::kBezLogiki, IDX("MI_FNN"), &p, owner);
        if (wybrany < 1)
            return wybrany;
        operacja = wybrany;
    }
    koniec = false;
    return operacja;
}

// All questions are asked before anything is deleted. Setting NIE_USUWAJ_FNN to a non-zero value
// skips them and leaves the operation alone.
int LogRzr2Fnn::Usun(const QString &pk, TAppMapa *params)
{
    if (const int prawo = Prawo(Polecenie::Usun, pk); prawo <= 0)
        return prawo;
    TvynTable *tabela = Tabela();
    const TAppMapa rozliczenie = vyn::views::RekordKlucza(tabela, pk.trimmed());
    if (!tabela || rozliczenie.empty())
        return 0;
    const QString fnn = stl::Wartosc(rozliczenie, "FK_FNN").trimmed();
    bool tezOperacje = false;
    if (AppLog::vynIntValue(params, QStringLiteral("NIE_USUWAJ_FNN"), 0) == 0) {
        const TvynRecord warunek{{QStringLiteral("FK_FNN"), fnn}};
        // The settlement being deleted is still stored, so a count of 1 means it is the
        // operation's only one. With 2 or more, deleting the operation would affect other
        // settlements too, and the user is only told where to do it.
        if (tabela->RecordCount(tabela->MakeWhere(&warunek, QString())) == 1) {
            // Deleting the operation needs the finance right, separate from the right to
            // settlements checked above. Without it the settlement can still go, and the user is
            // told who may remove the operation.
            if (LogCommon::Uprawnienie(stl::kPrawoFinansow, stl::kUprawnieniaModuly))
                tezOperacje = AppIF->Kom(QStringLiteral("Czy usunąć również operację finansową rozliczającą wybrany "
                                                        "rozrachunek?"),
                                         vynKmn::kmnZapytanie)
                    == vynKmn::odpTak;
            else
                AppIF->Kom(
                    QStringLiteral("Jeżeli operacja finansowa rozliczająca ten rozrachunek powinna być usunięta, "
                                   "może to zrobić użytkownik z odpowiednimi uprawnieniami."),
                    vynKmn::kmnInformacja);
        } else {
            AppIF->Kom(QStringLiteral("Jeżeli operacja finansowa rozliczająca ten rozrachunek powinna być usunięta, "
                                      "należy to zrobić z poziomu ewidencji operacji finansowych, ponieważ istnieją "
                                      "jeszcze inne rozliczenia."),
                       vynKmn::kmnInformacja);
        }
    }
    const int wynik = AppLog::Usun(tabela, pk.trimmed());
    // The settlement goes first, and the operation follows only if that succeeded, so a failed
    // delete leaves both in place. The operation is removed through its own logic object, and the
    // value returned speaks for the settlement alone.
    if (wynik > 0 && tezOperacje) {
        if (TLog *operacje = AppIF->Logs.Val(IDX("MI_FNN"))) {
            TAppMapa puste;
            operacje->Usun(fnn, &puste);
        }
    }
    return wynik;
}
