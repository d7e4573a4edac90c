// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogRkb.h"

#include "Identifiers.h"
#include "uAppDM.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uAppLogProcedura.h"
#include "uCshKlucz.h"
#include "uCshPrawa.h"
#include "uCshSloty.h"
#include "uLogCommon.h"
#include "uvynPomocLogiki.h"
#include "uvynTable.h"
#include "uWyciag.h"
#include "uvynDbTechIBC.h"
#include "Convert.h"

#include <QDate>

namespace {

// Guards the sequence of reports within each register and carries out their opening, closing and
// reopening. SprawdzPoprawnosc sends a deletion to SprawdzUsuniecie and a save to
// SprawdzSekwencje, which compares the report with its neighbours and its operations. Dodaj and
// Edytuj wrap the base actions with the limit on open reports and the offer of a follow-up one.
// Status changes are found by reading the stored row before and after an action, and
// HistoriaStatusu records them. STATUS "0" is an open report and "1" a closed one throughout.
const vyn::views::TKomunikat kBledyRaportow[] = {
    {LogRkb::iDATY_ODWROTNE, "Data zamknięcia raportu nie może być wcześniejsza od daty otwarcia!"},
    {LogRkb::iDWA_OTWARTE, "Aby utworzyć kolejny raport bankowo-kasowy należy zamknąć pierwszy otwarty!"},
    {LogRkb::iPO_POPRZEDNIM, "Data otwarcia raportu musi być późniejsza od daty zamknięcia poprzedniego raportu!"},
    {LogRkb::iPRZED_NASTEPNYM, "Data zamknięcia raportu musi być wcześniejsza od daty otwarcia następnego raportu!"},
    {LogRkb::iPOPRZEDNI_OTWARTY, "Aby ustawić status raportu na zamknięty, należy zamknąć poprzedni raport!"},
    {LogRkb::iNASTEPNY_ZAMKNIETY, "Nie można otworzyć raportu gdyż kolejny raport jest zamknięty!"},
    {LogRkb::iUSUN_ZAMKNIETY, "Nie można usuwać zamkniętego raportu!"},
    {LogRkb::iZLA_DATA, "Proszę wpisać prawidłową datę otwarcia i datę zamknięcia raportu!"},
    {LogRkb::iOPERACJE_POZA_OKRESEM,
     "Zapis niemożliwy z powodu istnienia operacji finansowych z datą niezawierającą się w okresie raportu!"},
};

const char *const kBezRaportu = "Nie znaleziono otwartego raportu kasowego/bankowego dla co najmniej jednego rejestru.";

// Trimmed, so that the exact comparisons of STATUS with "0" and "1" are not upset by padding. A
// missing field matches neither.
QString rkbPole(const TAppMapa &mapa, const char *klucz)
{
    return AppLog::vynValue(&mapa, QLatin1String(klucz)).trimmed();
}

QDate rkbDzien(const TAppMapa &mapa, const char *klucz)
{
    return csh::Dzien(rkbPole(mapa, klucz));
}

// Reads the stored row at each call, which lets callers compare the status before and after a
// save.
TAppMapa rkbRaport(const QString &klucz)
{
    return vyn::views::RekordKlucza(vyn::views::Tabela(IDX("MI_RKB")), csh::Klucz(klucz));
}

// The first value of the query over the identifier's table; "" when there is none.
QString rkbWartosc(int identyfikator, const QString &kolumna, const TvynConditions &warunki)
{
    TvynTable *tabela = vyn::views::Tabela(identyfikator);
    QString wynik;
    // A failed query and an empty result both come back as "", so callers cannot tell an error
    // from no rows.
    if (!tabela || tabela->SelectFieldWhere(wynik, kolumna, tabela->MakeWhere(&warunki, QString())) < 0)
        return QString();
    return wynik.trimmed();
}

TvynDbWhereConditions rkbWarunek(vynSqlGlobal::vynWhereOperators op, const QString &wartosc)
{
    return TvynDbWhereConditions(op, wartosc, QString(), false, false);
}

}   // namespace

LogRkb::LogRkb() : TLog(IDX("MI_RKB"))
{
    UstawPrawa(csh::kPrawoFinansow);
    // Asking about open reports is registered as read-only, while closing one is registered under
    // the edit command.
    UstawOperacje(sloty::rkb::kOtwartyRaport, &LogRkb::OtwartyRaport, TylkoOdczyt);
    UstawOperacje(sloty::rkb::kZamknijRaport, &LogRkb::ZamknijRaport, Polecenie::Edytuj);
}

QString LogRkb::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_RKB_ID"));
}

QString LogRkb::ListaBledow(int kod, const QString &)
{
    return vyn::views::TekstBledu(kod, kBledyRaportow);
}

// Answers the error for a closed report, 0 when the user declines, and 1 to go on. The closed
// report is refused first, so the question about losing operations is never put for a deletion
// that cannot happen.
int LogRkb::SprawdzUsuniecie(const QString &pk)
{
    if (rkbPole(rkbRaport(pk), "STATUS") == u"1")
        return Blad(iUSUN_ZAMKNIETY, QString(), vynKmn::kmnInformacja);
    // The warning appears only if at least one operation belongs to the report; an empty one is
    // deleted without this question.
    if (LogCommon::CzyPowiazany(QStringLiteral("MI_FNN"), QStringLiteral("FK_RKB"), csh::Klucz(pk))
        && AppIF->Kom(QStringLiteral("Wszystkie operacje finansowe w ramach wybranego raportu zostaną usunięte! "
                                     "Kontynuować? "),
                      vynKmn::kmnOstrzezenie)
            != vynKmn::odpTak)
        return 0;
    return 1;
}

// Neighbours are found by ID within the register, not by date. With reports 3, 7 and 9 and pk 7,
// the previous is max(ID) below 7, so 3, and the next is min(ID) above 7, so 9.
QString LogRkb::Sasiedni(const QString &rejestr, const QString &pk, bool nastepny) const
{
    const TvynConditions warunki = {
        {QStringLiteral("FK_RBN"), rkbWarunek(vynSqlGlobal::woEqual, rejestr)},
        {QStringLiteral("ID"), rkbWarunek(nastepny ? vynSqlGlobal::woGreater : vynSqlGlobal::woLess, pk)}};
    const QString k =
        rkbWartosc(Identyfikator(), nastepny ? QStringLiteral("min(ID)") : QStringLiteral("max(ID)"), warunki);
    // "0" counts as no neighbour, the same as an empty answer.
    return k == u"0" ? QString() : k;
}

int LogRkb::SprawdzPoprawnosc(const QString &pk, TAppMapa *wartosci, QString &fokus, bool edycja, bool usuwanie)
{
    if (usuwanie)
        return SprawdzUsuniecie(pk);
    // Without a map of values an empty one is checked, and the missing dates then lead to the
    // refusal for a wrong date.
    TAppMapa puste;
    const TAppMapa &w = wartosci ? *wartosci : puste;
    return SprawdzSekwencje(pk, w, fokus, edycja);
}

// Returns 1 when the report fits its register's sequence, otherwise the result of the first rule
// broken. fokus receives the column to correct where one field is to blame. The dates are checked
// first because the later comparisons rely on them.
int LogRkb::SprawdzSekwencje(const QString &pk, const TAppMapa &w, QString &fokus, bool edycja)
{
    const QDate od = rkbDzien(w, "DATA_WYSTAWIENIA");
    const QDate do_ = rkbDzien(w, "DATA_ZAMKNIECIA");
    // An empty or unreadable date is refused before any comparison.
    if (!od.isValid() || !do_.isValid()) {
        // When both dates are bad the opening date is named first.
        fokus = od.isValid() ? QStringLiteral("DATA_ZAMKNIECIA") : QStringLiteral("DATA_WYSTAWIENIA");
        return Blad(iZLA_DATA, QString(), vynKmn::kmnInformacja);
    }
    // A report opened and closed on the same day is accepted.
    if (od > do_) {
        fokus = QStringLiteral("DATA_ZAMKNIECIA");
        return Blad(iDATY_ODWROTNE, QString(), vynKmn::kmnInformacja);
    }
    // A record without a register is looked up under "0", so the query always has a value to
    // compare with.
    const QString rejestr =
        csh::Klucz(rkbPole(w, "FK_RBN")).isEmpty() ? QStringLiteral("0") : csh::Klucz(rkbPole(w, "FK_RBN"));
    const QString klucz = csh::Klucz(pk);
    QString poprzedni, nastepny;
    // Only an edited report can have a later neighbour. A new one goes at the end, so its
    // predecessor is simply the highest ID of the register and nastepny stays empty.
    if (edycja && !klucz.isEmpty()) {
        poprzedni = Sasiedni(rejestr, klucz, false);
        nastepny = Sasiedni(rejestr, klucz, true);
        // The report's operations must stay inside its new period.
        const TvynConditions operacje = {{QStringLiteral("FK_RKB"), rkbWarunek(vynSqlGlobal::woEqual, klucz)}};
        // The latest and earliest operation are enough to judge them all. For operations on 3 and
        // 28 March and a period of 5 to 31 March, 3 March lies before the opening and the save is
        // refused. A report with no operations gives invalid dates and passes.
        const QDate ostatnia = csh::Dzien(rkbWartosc(IDX("MI_FNN"), QStringLiteral("max(DATA_WYSTAWIENIA)"), operacje));
        const QDate pierwsza = csh::Dzien(rkbWartosc(IDX("MI_FNN"), QStringLiteral("min(DATA_WYSTAWIENIA)"), operacje));
        if ((ostatnia.isValid() && ostatnia > do_) || (pierwsza.isValid() && pierwsza < od))
            return Blad(iOPERACJE_POZA_OKRESEM, QString(), vynKmn::kmnInformacja);
    } else {
        const TvynConditions warunki = {{QStringLiteral("FK_RBN"), rkbWarunek(vynSqlGlobal::woEqual, rejestr)}};
        poprzedni = rkbWartosc(Identyfikator(), QStringLiteral("max(ID)"), warunki);
        if (poprzedni == u"0")
            poprzedni.clear();
    }
    const QString status = rkbPole(w, "STATUS");
    if (!poprzedni.isEmpty()) {
        const TAppMapa p = rkbRaport(poprzedni);
        const QDate zamkniecie = rkbDzien(p, "DATA_ZAMKNIECIA");
        // The days must not touch: after a report closed on 31 March, an opening on 31 March is
        // refused and 1 April is accepted.
        if (zamkniecie.isValid() && zamkniecie >= od) {
            fokus = QStringLiteral("DATA_WYSTAWIENIA");
            return Blad(iPO_POPRZEDNIM, QString(), vynKmn::kmnInformacja);
        }
        // Together with the check on the next report this keeps open reports behind the closed
        // ones: none may be closed while the one before it is open.
        if (status == u"1" && rkbPole(p, "STATUS") == u"0")
            return Blad(iPOPRZEDNI_OTWARTY, QString(), vynKmn::kmnInformacja);
    }
    if (!nastepny.isEmpty()) {
        const TAppMapa n = rkbRaport(nastepny);
        const QDate otwarcie = rkbDzien(n, "DATA_WYSTAWIENIA");
        // The same strict rule from the other side: this report must end at least a day before the
        // next one opens.
        if (otwarcie.isValid() && otwarcie <= do_) {
            fokus = QStringLiteral("DATA_ZAMKNIECIA");
            return Blad(iPRZED_NASTEPNYM, QString(), vynKmn::kmnInformacja);
        }
        // Applies also to a report that is being reopened, since its new status is "0" while its
        // successor is still closed.
        if (status == u"0" && rkbPole(n, "STATUS") == u"1") {
            fokus = QStringLiteral("STATUS");
            return Blad(iNASTEPNY_ZAMKNIETY, QString(), vynKmn::kmnInformacja);
        }
    }
    return 1;
}

// Counts the stored reports with STATUS "0" in one register; -1 means the table is not available,
// which Dodaj passes on as a failure.
int LogRkb::IleRapOtwartych(const QString &rejestr) const
{
    TvynTable *tabela = Tabela();
    if (!tabela)
        return -1;
    const QString k = csh::Klucz(rejestr);
    const TvynRecord warunki{{QStringLiteral("FK_RBN"), k.isEmpty() ? QStringLiteral("0") : k},
                             {QStringLiteral("STATUS"), QStringLiteral("0")}};
    return tabela->RecordCount(tabela->MakeWhere(&warunki, QString()));
}

int LogRkb::Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *owner)
{
    if (const int prawo = Prawo(Polecenie::Dodaj, QStringLiteral("0"), wartosci); prawo <= 0)
        return prawo;
    TAppMapa lokalne;
    // The document type has to be written somewhere even when the caller gives no values, hence
    // the local map.
    TAppMapa *w = wartosci ? wartosci : &lokalne;
    const int otwarte = IleRapOtwartych(rkbPole(*w, "FK_RBN"));
    if (otwarte < 0)
        return -1;
    // Two open reports are the limit: with one open a second may be added, with two the user must
    // first close the earlier.
    if (otwarte >= 2)
        return Blad(iDWA_OTWARTE, QString(), vynKmn::kmnInformacja);
    (*w)[QStringLiteral("FK_DKM")] = QString::number(LogCommon::DokumentSystemowy(QStringLiteral("RKB")));
    return TLog::Dodaj(params, w, owner);
}

// Adds two things to the base edit: a report reopened from within the form counts as a success,
// and after a closing the user is offered the next report. The status read beforehand is the only
// way to know which of the two took place.
int LogRkb::Edytuj(int id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner)
{
    const QString pk = QString::number(id);
    const QString przed = rkbPole(rkbRaport(pk), "STATUS");
    int wynik = TLog::Edytuj(id, params, wartosci, owner);
    if (przed == u"1" && wynik >= 0 && rkbPole(rkbRaport(pk), "STATUS") == u"0")
        wynik = id;   // reopened in the form, even when the form was left then
    // Goes on only after a successful edit of a report that was open; one already closed before
    // cannot have been closed now.
    if (wynik <= 0 || przed != u"0")
        return wynik;
    const TAppMapa zapisany = rkbRaport(pk);
    if (rkbPole(zapisany, "STATUS") != u"1")
        return wynik;
    const QString rejestr = csh::Klucz(rkbPole(zapisany, "FK_RBN"));
    const QDate ostatnie = OstatnieOtwarcie(rejestr);
    const QDate zamkniecie = rkbDzien(zapisany, "DATA_ZAMKNIECIA");
    // No offer if the register already has a report opened after this closing. For a closing on 31
    // March and a latest opening on 1 April the edit ends here.
    if (ostatnie.isValid() && zamkniecie.isValid() && ostatnie > zamkniecie)
        return wynik;
    if (AppIF->Kom(QStringLiteral("Czy dodać kolejny raport?"), vynKmn::kmnZapytanie) != vynKmn::odpTak)
        return wynik;
    TAppMapa noweWartosci{{QStringLiteral("FK_RBN"), rejestr}}, noweParams;
    const int nowy = Dodaj(&noweParams, &noweWartosci, owner);
    // A report added now becomes the result in place of the edited one; if the adding was refused
    // or given up, the edit's own result stands.
    return nowy > 0 ? nowy : wynik;
}

QDate LogRkb::OstatnieOtwarcie(const QString &rejestr)
{
    const QString klucz = csh::Klucz(rejestr);
    const TvynConditions raporty = {
        {QStringLiteral("FK_RBN"), rkbWarunek(vynSqlGlobal::woEqual, klucz.isEmpty() ? QStringLiteral("0") : klucz)}};
    // Goes by the latest opening date over all the register's reports, open or closed, and not by
    // the highest ID as Sasiedni does.
    return csh::Dzien(rkbWartosc(IDX("MI_RKB"), QStringLiteral("max(DATA_WYSTAWIENIA)"), raporty));
}

// Warns when some register has no open report. It returns 0 on each path, so the caller learns
// nothing from the result, and a failed procedure call ends without a message.
int LogRkb::OtwartyRaport(TAppMapa *, QWidget *, int, TAppMapa *)
{
    TAppMapa zapytanie, odpowiedz;
    if (AppLog::SPExecute(IDX("SPI_P_RBN_BEZ_RAPORTU"), &zapytanie, &odpowiedz) < 0)
        return 0;
    if (AppLog::vynIntValue(&odpowiedz, QStringLiteral("PO_RBN_BEZ_RAPORTU"), 0) == 0)
        return 0;
    // A user without the finance right gets the plain message, because the offer to open a report
    // would be of no use to him.
    if (!LogCommon::Uprawnienie(csh::kPrawoFinansow, QString())) {
        AppIF->Kom(QString::fromUtf8(kBezRaportu), vynKmn::kmnInformacja);
        return 0;
    }
    if (AppIF->Kom(QString::fromUtf8(kBezRaportu) + QStringLiteral(" Czy chcesz otworzyć raport?"),
                   vynKmn::kmnZapytanie)
        != vynKmn::odpTak)
        return 0;
    TAppMapa params;
    const int rbn = IDX("MI_RBN");
    // Leads to the list of registers, where the report is added by hand; nothing is opened
    // automatically.
    AppIF->fmLista(IDX("MI_RBNRJ"), false, rbn, rbn, &params, nullptr);
    return 0;
}

int LogRkb::ZapiszRaport(const QString &pk, const std::function<int()> &zapis)
{
    // Must be read before zapis runs, since afterwards the stored row already has the new status.
    const QString przed = rkbPole(rkbRaport(pk), "STATUS");
    const int wynik = zapis();
    // The closing its own history row beside the edit's, as the list's closing writes it.
    if (wynik > 0 && przed == u"0" && rkbPole(rkbRaport(pk), "STATUS") == u"1")
        HistoriaStatusu(pk.toInt(), true);
    return wynik;
}

// Reopens a closed report after asking the user. Returns 0 if the report is not closed or the user
// declines, and otherwise the outcome of the right, the procedure or the refusal.
int LogRkb::OtworzRaport(int id)
{
    const QString pk = QString::number(id);
    if (const int prawo = Prawo(Polecenie::Edytuj, pk); prawo <= 0)
        return prawo;
    const TAppMapa raport = rkbRaport(pk);
    if (rkbPole(raport, "STATUS") != u"1")
        return 0;
    if (AppIF->Kom(QStringLiteral("Czy otworzyć ponownie zamknięty raport %1?").arg(rkbPole(raport, "KOD")),
                   vynKmn::kmnZapytanie)
        != vynKmn::odpTak)
        return 0;
    // Kept outside the transaction so that the reason for a refusal can be shown after the
    // transaction has ended.
    int odmowa = 0;
    const int wynik = vyn::views::WTransakcji(*this, [&](TvynDbTech *dbt, bool &zatwierdz) {
        TvynRecord wy{{QStringLiteral("PO_WYNIK"), QString()}};
        if (AppLog::ProceduraNazwana(QStringLiteral("P_RKB_OTWORZ"), {{QStringLiteral("PI_RKB_ID"), pk}}, &wy, dbt) < 0)
            return -1;
        // An answer that is not a number is read as -1 and handled as a failure.
        odmowa = vyn::rtl::StrToIntDef(wy[QStringLiteral("PO_WYNIK")], -1);
        // Leaves before zatwierdz is set, so a refused reopening is not marked for commit.
        if (odmowa <= 0)
            return odmowa;
        HistoriaStatusu(id, false);
        zatwierdz = true;
        return 1;
    });
    // Only the refusal because of a closed successor has its own message here; other results go
    // back to the caller as they are.
    if (odmowa == iNASTEPNY_ZAMKNIETY)
        return Blad(odmowa, QString(), vynKmn::kmnInformacja);
    // The form that asked for it read the report closed: its own step, no other user's change.
    if (wynik > 0)
        ZapamietajPole(pk, QStringLiteral("STATUS"), QStringLiteral("0"));
    return wynik;
}

// Writes one history row with the change as "description=value; ", so a closing ends in "=1; " and
// a reopening in "=0; ". Without the table nothing is written and the caller is not told.
void LogRkb::HistoriaStatusu(int id, bool zamkniety)
{
    TvynTable *tabela = Tabela();
    if (!tabela)
        return;
    const TAppMapa wiersz{
        {QStringLiteral("OPIS"), zamkniety ? QStringLiteral("Zamknięcie raportu") : QStringLiteral("Otwarcie raportu")},
        {QStringLiteral("ZMIANY"),
         tabela->getDescription(QStringLiteral("STATUS")) + u'=' + QString::number(zamkniety ? 1 : 0)
             + QStringLiteral("; ")}};
    DodajHistorie(&wiersz, 1, tabela, id);
}

int LogRkb::ZamknijRaport(TAppMapa *, QWidget *, int id, TAppMapa *)
{
    TvynTable *tabela = Tabela();
    const QString pk = QString::number(id);
    QString status;
    // An error and a report that does not exist both end here with 0, before anything is written.
    if (!tabela || tabela->SelectFieldPk(status, QStringLiteral("STATUS"), pk) <= 0)
        return 0;
    // A second closing changes nothing and so adds no second history row.
    if (status.trimmed() == u"1")
        return 0;
    TvynRecord zamkniety{{QStringLiteral("STATUS"), QStringLiteral("1")}};
    QString kolumna;
    const int wynik = tabela->UpdatePk(&zamkniety, kolumna, pk, true, true);
    // The history row follows only a successful update, so a failed closing leaves no trace of
    // having happened.
    if (wynik > 0)
        HistoriaStatusu(id, true);
    return wynik;
}
