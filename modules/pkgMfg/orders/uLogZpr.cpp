// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogZpr.h"

#include "Identifiers.h"
#include "uAppData.h"
#include "uAppDM.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uAppLogProcedura.h"
#include "uLogCommon.h"
#include "uMfgPrawa.h"
#include "uMfgSloty.h"
#include "uvynDbEngine.h"
#include "uvynDbTechIBC.h"
#include "uvynInterface.h"
#include "uvynPomocLogiki.h"
#include "uvynSystemLog.h"
#include "uvynTable.h"
#include "uvynView.h"
#include "vynStringList.h"

namespace {

using vyn::views::TPrzeniesienie;

// The records the order transaction covers.
constexpr TPrzeniesienie kRekordy[] = {
    {TPrzeniesienie::Tabela, IDX("MI_ZPR")},
    {TPrzeniesienie::Tabela, IDX("MI_ZPRPZ")},
    {TPrzeniesienie::Widok, IDX("MI_ZPRPZ")},
    {TPrzeniesienie::Widok, IDX("MI_NMRSRJ")},
    {TPrzeniesienie::Procedura, IDX("SPI_P_ZPR_Z_LPR")},
    {TPrzeniesienie::Procedura, IDX("SPI_P_ZPRPZ_ROZDZIEL_ILOSC")},
};

// ListaBledow looks the texts up here by code, so a new code in SprawdzPoprawnosc needs its row
// too. The checks in this class do not produce -201 or -202 themselves.
constexpr vyn::views::TKomunikat kBledy[] = {
    {-201, "Dla wskazanej pozycji wymagany jest zatwierdzony plan rozkroju."},
    {-202, "Nie określono typu dokumentu rozchodu."},
    {LogZpr::iNUMER_WYMAGANY, "Nie wprowadzono numeru zlecenia produkcyjnego."},
    {LogZpr::iNUMER_UNIKALNY, "Numer zlecenia produkcyjnego powinien być uniklany."},
    {LogZpr::iZATWIERDZONE, "Nie można usunąć zatwierdzonego zlecenia."},
    {LogZpr::iPRIORYTET, "Niepoprawna wartość priorytetu zlecenia."},
};

// The same name marks the field at fault and names the column tested for uniqueness.
const QString kNumer = QStringLiteral("NUMER_WEWNETRZNY");

QString wartosc(const TAppMapa *mapa, const char *klucz, const QString &domyslna = QString())
{
    return AppLog::vynValue(mapa, QLatin1String(klucz), domyslna);
}

// Without a system log the warning is dropped, and the caller carries on either way.
void ostrzez(const QString &tekst)
{
    if (IF && IF->Log)
        IF->Log->Warning(QStringLiteral("[LogZpr] ") + tekst);
}

// A priority is empty (the engine's NULL marker or nothing typed) or a whole number of 0 or more.
bool poprawnyPriorytet(const TAppMapa *wartosci, const TvynTable *tabela)
{
    // The null test must stay first in the condition below: without a map the iterator is only
    // default-made and there is no end() to compare it with. A map without the key passes.
    const auto it = wartosci ? wartosci->find(QStringLiteral("PRIORYTET")) : TAppMapa::const_iterator{};
    if (!wartosci || it == wartosci->end())
        return true;
    const QString tekst = it->second.trimmed();
    if (tekst.isEmpty() || (tabela && tabela->getDbE() && tekst == tabela->getDbE()->NullValue))
        return true;
    bool ok = false;
    // "0" and "15" pass. "-1" converts but is refused as negative; "2.5", "abc" and a number
    // beyond the range of int fail the conversion.
    const int priorytet = tekst.toInt(&ok);
    return ok && priorytet >= 0;
}

}   // namespace

// Ties the slot numbers to the methods and to the right each one needs. The three transaction
// slots ask for the edit right because they serve the editing of an existing order.
LogZpr::LogZpr() : TLog(IDX("MI_ZPR"))
{
    UstawPrawa(mfg::kPrawoZlecenProdukcyjnych);
    UstawOperacje(sloty::zpr::kZprStart, &LogZpr::ZprStart, Polecenie::Edytuj);
    UstawOperacje(sloty::zpr::kZprZatwierdz, &LogZpr::ZprZatwierdz, Polecenie::Edytuj);
    UstawOperacje(sloty::zpr::kZprAnuluj, &LogZpr::ZprAnuluj, Polecenie::Edytuj);
    UstawOperacje(sloty::zpr::kDodajListeZsz, &LogZpr::DodajListeZsz, Polecenie::Edytuj);
    // This slot is registered without a command's right because ZatwierdzDokument checks the
    // approval right itself, for the order concerned.
    UstawOperacje(sloty::zpr::kZatwierdzDokument, &LogZpr::ZatwierdzDokument, PrawoWSlocie);
    // Registered under adding, since with id 0 the slot creates the order it plans into.
    UstawOperacje(sloty::zpr::kPlanujZLogistyki, &LogZpr::PlanujZLogistyki, Polecenie::Dodaj);
}

QString LogZpr::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_ZPR_ID"));
}

QString LogZpr::ListaBledow(int kod, const QString &)
{
    return vyn::views::TekstBledu(kod, kBledy);
}

// Approval is tied to the production orders' right; every other command keeps the right chosen by
// the base.
QString LogZpr::KodPrawa(Polecenie polecenie, const QString &pk, const TAppMapa *wartosci) const
{
    if (polecenie == Polecenie::Zatwierdz)
        return mfg::kPrawoZlecenProdukcyjnych;
    return TLog::KodPrawa(polecenie, pk, wartosci);
}

// Returns 1 when the record may be saved or deleted, otherwise the result of Blad. Deleting looks
// only at the items; saving looks at the number and the priority.
int LogZpr::SprawdzPoprawnosc(const QString &pk, TAppMapa *wartosci, QString &pole, bool, bool usuwanie)
{
    if (usuwanie) {
        // An order is deleted only while none of its items is in production (the database refuses the
        // same against a second workstation).
        TvynTable *pozycje = vyn::views::Tabela(IDX("MI_ZPRPZ"));
        const QStringList klucz = vyn::views::KluczeCalkowite(pk);
        // The count is -1 when the items' table is unavailable or the key is not exactly one whole
        // number. Only an exact 0 lets the deletion through, so both 3 started items and an
        // unknown state refuse it.
        const int wZaczetych = pozycje && klucz.size() == 1
            ? pozycje->RecordCount(QStringLiteral(" WHERE FK_ZPR = ") + klucz.front()
                                   + QStringLiteral(" AND STATUS >= 2"))
            : -1;
        return wZaczetych == 0 ? 1 : Blad(iZATWIERDZONE, QString(), vynKmn::kmnInformacja);
    }
    const QStringList rodzaj = vyn::views::KluczeCalkowite(wartosc(wartosci, "FK_DKM"));
    TvynTable *dokumenty = vyn::views::Tabela(IDX("MI_DKM"));
    QString obcy;
    // The number is demanded only for a document type whose DOKUMENT_OBCY_STATUS is above 1. With
    // 0 or 1, or when the type cannot be read, neither the presence nor the uniqueness of the
    // number is tested.
    if (rodzaj.size() == 1 && dokumenty
        && dokumenty->SelectFieldPk(obcy, QStringLiteral("DOKUMENT_OBCY_STATUS"), rodzaj.front()) > 0
        && obcy.trimmed().toInt() > 1) {
        pole = kNumer;
        if (wartosc(wartosci, "NUMER_WEWNETRZNY").trimmed().isEmpty())
            return Blad(iNUMER_WYMAGANY, QString(), vynKmn::kmnInformacja);
        if (!vyn::views::Unikalne(Tabela(), kNumer, wartosci, pk))
            return Blad(iNUMER_UNIKALNY, QString(), vynKmn::kmnInformacja);
    }
    if (!poprawnyPriorytet(wartosci, Tabela()))
        return Blad(iPRIORYTET, QString(), vynKmn::kmnInformacja);
    return 1;
}

int LogZpr::Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *owner)
{
    TAppMapa puste;
    // A caller may pass no values; the local map then takes the default type and lives until the
    // base has finished.
    TAppMapa &w = wartosci ? *wartosci : puste;
    // try_emplace leaves a document type given by the caller alone, even an empty one, and adds
    // the system type only when the key is missing.
    w.try_emplace(QStringLiteral("FK_DKM"), QString::number(LogCommon::DokumentSystemowy(QStringLiteral("ZPR"))));
    return TLog::Dodaj(params, &w, owner);
}

// A full edit spans three steps: the transaction is opened, the header form runs, and then the
// items window takes over. The transaction is rolled back when the header is not saved.
int LogZpr::Edytuj(int id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner)
{
    const QString pk = QString::number(id);
    if (const int prawo = Prawo(Polecenie::Edytuj, pk); prawo <= 0)
        return prawo;
    // The status is read through the view where there is one, otherwise through the table itself.
    TvynView *widok = AppIF ? AppIF->Views.Val(Identyfikator()) : nullptr;
    if (!widok)
        widok = Tabela();
    QString status;
    // Only a failed read ends here. A missing record leaves the status empty, and the next test
    // turns it away.
    if (!widok || widok->SelectFieldPk(status, QStringLiteral("STATUS"), pk) < 0)
        return -1;
    if (status.trimmed() != u"1") {
        if (AppIF)
            AppIF->Kom(QStringLiteral("Nie można edytować zatwierdzonego zlecenia produkcyjnego."),
                       vynKmn::kmnInformacja, 0);
        return -1;
    }
    // Any value but "0" counts as header only. Such an edit neither opens nor ends the order
    // transaction, so it can run inside another one, as PlanujZLogistyki asks for when it adds an
    // order.
    const bool tylkoNaglowek = wartosc(params, "_EDIT_ONLY_HEADER", QStringLiteral("0")) != u"0";
    // The transaction has to be open before the form saves, so that the header and the later
    // changes to the items are kept or dropped together.
    if (!tylkoNaglowek)
        ZprStart(params, owner, id, nullptr);
    const int wynik = TLog::Edytuj(id, params, wartosci, owner);
    if (tylkoNaglowek)
        return wynik;
    const int okno = IDX("MI_ZPRPZ_");
    if (wynik <= 0) {
        ZprAnuluj(params, owner, id, nullptr);
    } else if (AppIF && AppIF->ListWindows.Exs(okno)) {
        // The items window reads through the order transaction and ends it when it closes.
        TAppMapa p{{QStringLiteral("_@STAY_ON_TOP_FORM"), QStringLiteral("1")},
                   {QStringLiteral("_@LISTA_ZATWIERDZ"), QStringLiteral("1")},
                   {QStringLiteral("_@SIZE"), QStringLiteral("M")},
                   {QStringLiteral("_@FK_FIELD"), QStringLiteral("FK_ZPR")},
                   {QStringLiteral("_@FK_VALUE"), pk},
                   {QStringLiteral("_@TRANSACTION"), QStringLiteral("1")},
                   {QStringLiteral("SUMMARY"), QStringLiteral("1")}};
        AppIF->fmLista(okno, true, IDX("MI_ZPRPZ"), IDX("MI_ZPRPZ"), &p, owner);
    } else {
        // No items window to end it: the saved header is kept.
        ZprZatwierdz(params, owner, id, nullptr);
    }
    return wynik;
}

// Switches the records of kRekordy to the given connection. A table or procedure that is to take
// part in the order transaction has to be listed there, or its work would run outside it.
void LogZpr::ZmienDbTech(TvynDbTech *dbt)
{
    vyn::views::PrzeniesRekordy(kRekordy, dbt);
}

int LogZpr::ZprStart(TAppMapa *params, QWidget *owner, int id, TAppMapa *wynik)
{
    try {
        // The object holds one order transaction at a time. One still open is reported and rolled
        // back before the pointer is overwritten, so its unconfirmed changes are lost.
        if (m_zprDbt) {
            if (AppIF)
                AppIF->Kom(QStringLiteral("Aktywna transakcja ZprDbt!"), vynKmn::kmnBlad, 0);
            ZprAnuluj(params, owner, id, wynik);
        }
        // The connection is kept in a member because it outlives this call: DodajListeZsz works on
        // it, and zakonczTransakcje ends and deletes it.
        m_zprDbt = AppDM ? AppDM->NewDbT<TvynDbTechIBC>(false) : nullptr;
        if (!m_zprDbt)
            return -1;
        // When the start fails, the connection is deleted and the member cleared at once, so that
        // a later confirm or cancel does not reach a deleted object.
        if (Transakcja(true, false, m_zprDbt) < 1) {
            AppDM->DeleteDbT(m_zprDbt);
            m_zprDbt = nullptr;
            return -1;
        }
        return 1;
    } catch (...) {
        return -1;
    }
}

int LogZpr::zakonczTransakcje(bool zatwierdz)
{
    // Ending without a start is reported and gives -1; this also covers a second confirm or cancel
    // after the first.
    if (!m_zprDbt) {
        if (AppIF)
            AppIF->Kom(QStringLiteral("Transakcja ZprDbt nieaktywna!"), vynKmn::kmnBlad, 0);
        return -1;
    }
    try {
        TvynDbTech *dbt = m_zprDbt;
        // The member is cleared before the transaction ends. Should the ending throw, the next
        // ZprStart finds no transaction marked as active.
        m_zprDbt = nullptr;
        const int wynik = Transakcja(false, zatwierdz, dbt);
        AppDM->DeleteDbT(dbt);
        // The connection is gone by now whatever the outcome; callers see only 1 or -1.
        return wynik > 0 ? 1 : -1;
    } catch (...) {
        return -1;
    }
}

// The id is not used: whatever transaction the object holds is the one ended, and the same goes
// for ZprAnuluj.
int LogZpr::ZprZatwierdz(TAppMapa *, QWidget *, int, TAppMapa *)
{
    return zakonczTransakcje(true);
}

int LogZpr::ZprAnuluj(TAppMapa *, QWidget *, int, TAppMapa *)
{
    return zakonczTransakcje(false);
}

// Attaches the items of the listed serial numbers to order id. It returns the number of serial
// numbers accepted, 0 when there is nothing to do, or a negative code from a failed read.
int LogZpr::DodajListeZsz(TAppMapa *params, QWidget *, int id, TAppMapa *)
{
    const QString lista = wartosc(params, "NSRID_LIST");
    // No list is an ordinary case and ends quietly, while text that is not a key list is logged
    // further down.
    if (lista.trimmed().isEmpty())
        return 0;
    if (const int prawo = Prawo(Polecenie::Edytuj, QString::number(id)); prawo <= 0)
        return prawo;
    const QStringList klucze = vyn::views::KluczeCalkowite(lista);
    if (klucze.isEmpty()) {
        ostrzez(QStringLiteral("NSRID_LIST '") + lista + QStringLiteral("' nie jest listą liczb - pominięta"));
        return 0;
    }
    TvynView *numery = AppIF ? AppIF->Views.Val(IDX("MI_NMRSRJ")) : nullptr;
    TvynTable *pozycje = vyn::views::Tabela(IDX("MI_ZPRPZ"));
    if (!numery || !pozycje)
        return 0;
    const QString w = klucze.join(u',');
    vyn::data::StringList wolne;
    // Serial numbers with nothing left to plan or already in an order fall out here. From "5,6,7",
    // where 6 has an order, 5 and 7 remain.
    const int n = numery->SelectListWhere(
        &wolne, QStringLiteral("ID"),
        QStringLiteral(" WHERE ID IN (") + w + QStringLiteral(") AND POZOSTALO_DO_ZAPLANOWANIA > 0 AND FK_ZPR IS NULL"),
        false, false, false);
    // A negative count is an error and is passed on; an empty result gives 0.
    if (n <= 0 || wolne.isEmpty())
        return n > 0 ? 0 : n;
    // The unattached items of the serial numbers found, one read for all.
    vyn::data::StringList doDolaczenia;
    pozycje->SelectListWhereOrder(&doDolaczenia, QStringLiteral("ID"),
                                  QStringLiteral(" WHERE FK_NSR IN (")
                                      + vyn::views::KluczeCalkowite(wolne.texts().join(u',')).join(u',')
                                      + QStringLiteral(") AND FK_ZPR IS NULL"),
                                  QStringLiteral("ID"), false, false, false);
    for (const vyn::data::StringItem &pozycja : doDolaczenia) {
        // The procedure runs on the order transaction's connection, so attachments made during a
        // full edit disappear when ZprAnuluj rolls it back.
        AppLog::Procedura(IDX("SPI_P_ZPRPZ_ROZDZIEL_ILOSC"),
                          {{QStringLiteral("PI_ZPRPZ_ID"), pozycja.text.trimmed()},
                           {QStringLiteral("PI_ILOSC"), QStringLiteral("0")},
                           {QStringLiteral("PI_ZPR_ID"), QString::number(id)},
                           {QStringLiteral("PI_UZT_ID"), QStringLiteral("0")}},
                          nullptr, m_zprDbt);
    }
    // This counts serial numbers, not items: two numbers with three items between them give 2.
    return wolne.count();
}

// The order of the steps matters: right, existence and the user's consent are settled before the
// procedure changes anything, and the history is written only after it succeeded.
int LogZpr::ZatwierdzDokument(TAppMapa *params, QWidget *, int id, TAppMapa *)
{
    const QString pk = QString::number(id);
    if (const int prawo = Prawo(Polecenie::Zatwierdz, pk); prawo <= 0)
        return prawo;
    if (!Tabela() || !Tabela()->PkExists(pk))
        return iBRAK_REKORDU;
    // An unset or non-numeric setting converts to 0 and skips the question, as does running
    // without the application interface. Any answer but yes returns 0 with nothing changed.
    if (AppLog::Konfiguracja(QStringLiteral("ZPR_ZATWIERDZ_POTWIERDZENIE")).trimmed().toInt() != 0 && AppIF
        && AppIF->Kom(QStringLiteral("Czy na pewno zatwierdzić dokument i rozpocząć produkcję wszystkich pozycji "
                                     "zlecenia?"),
                      vynKmn::kmnZapytanie, 0)
            != vynKmn::odpTak)
        return 0;
    const int wynik = AppLog::Procedura(IDX("SPI_P_ZPR_1TO2"), {{QStringLiteral("PI_ZPR_ID"), pk}});
    if (wynik > 0) {
        TAppMapa puste;
        // The history gets a map even when the caller passed no parameters.
        DodajHistorie(params ? params : &puste, 3, Tabela(), id);
    }
    return wynik;
}

int LogZpr::PlanujZLogistyki(TAppMapa *params, QWidget *owner, int id, TAppMapa *)
{
    const QStringList lpr = vyn::views::KluczeCalkowite(wartosc(params, "LPR_ID", QStringLiteral("0")));
    TvynTable *listy = vyn::views::Tabela(IDX("MI_LPE"));
    // Exactly one logistics list is planned per call, so "4,5" is refused just like a key that
    // does not exist.
    if (lpr.size() != 1 || !listy || !listy->PkExists(lpr.front()))
        return iBRAK_REKORDU;
    if (const int prawo = Prawo(Polecenie::Edytuj, QString::number(id)); prawo <= 0)
        return prawo;
    // The function sets zatwierdz only at its end. Every earlier return leaves it untouched, so a
    // failure on the way does not ask for a commit.
    return vyn::views::WTransakcji(*this, [&](TvynDbTech *dbt, bool &zatwierdz) {
        if (id == 0) {
            // The new order goes with the transaction when nothing is planned.
            TAppMapa p{{QStringLiteral("_EDIT_ONLY_HEADER"), QStringLiteral("1")}};
            TAppMapa w;
            // id is captured by reference, so the key of the new order serves all later steps and
            // becomes the result.
            id = Dodaj(&p, &w, owner);
        }
        QString grupa;
        // An id below 1 means the order was not added, for instance because the form was
        // cancelled. The group is read only now, since a new order has no record before the add.
        if (id < 1 || Tabela()->SelectFieldPk(grupa, QStringLiteral("FK_GPR"), QString::number(id)) <= 0)
            return 0;
        TAppMapa wy;
        const int wynik = AppLog::Procedura(IDX("SPI_P_ZPR_Z_LPR"),
                                            {{QStringLiteral("PI_ZPR_ID"), QString::number(id)},
                                             {QStringLiteral("PI_LPREW_ID"), lpr.front()},
                                             {QStringLiteral("PI_GPR_ID"), grupa.trimmed()}},
                                            &wy, dbt);
        if (wynik < 1)
            return wynik;
        // A successful call may still have planned nothing, so the procedure's output count
        // decides, not its result.
        const int n = AppLog::vynValue(&wy, QStringLiteral("PO_ILOSC_ZAPLANOWANA")).trimmed().toInt();
        if (AppIF)
            AppIF->Kom(n < 1 ? QStringLiteral("Brak produktów spełniających warunki do zaplanowania produkcji.")
                             : QStringLiteral("Zaplanowano produkcję ") + QString::number(n)
                               + (n == 1 ? QStringLiteral(" produktu.") : QStringLiteral(" produktów.")),
                       vynKmn::kmnInformacja, 0);
        // With 3 products planned the work is committed and the order's key returned. With 0
        // nothing is committed, and the caller gets the procedure's own result instead of a key.
        zatwierdz = n >= 1;
        return zatwierdz ? id : wynik;
    });
}
