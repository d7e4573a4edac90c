// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogLpe.h"

#include "Convert.h"
#include "FbError.h"
#include "Identifiers.h"
#include "uAppData.h"
#include "uAppDM.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uLogCommon.h"
#include "uLogDodajWTransakcji.h"
#include "uLogPrzeniesienie.h"
#include "uTrpPrawa.h"
#include "uvynDbTechIBC.h"
#include "uvynFireBirdErrorCodes.h"
#include "uvynTable.h"

#include <QDateTime>
#include <map>

namespace {

// The insert, numbering, validation and deletion of waybills, layered on TLog. Dodaj gathers the
// route and vehicle in one values map and hands wstawNowy to DodajWTransakcji as its insert step;
// wstawNowy adds the defaults, saves through WstawPustyRekord and then links the driver. Wstaw
// looks for NUMER in the values to choose between the plain insert and ZapiszNumerowany, where
// lock, save and numbering must follow in that order. Defaults go in with emplace, so a value the
// caller already set is kept.
const QString kNumer = QStringLiteral("NUMER");
const QString kNowy = QStringLiteral("NOWY");
const QString kAutomatyczny = QStringLiteral("-1");

// What a waybill's transaction covers, in the order moved.
constexpr TPrzeniesienie kRekordyListu[] = {
    {TPrzeniesienie::Tabela, IDX("MI_LPE")},   {TPrzeniesienie::Widok, IDX("MI_LPE")},
    {TPrzeniesienie::Tabela, IDX("MI_LPP")},   {TPrzeniesienie::Procedura, IDX("SPI_P_LPR_Z_ZPR")},
    {TPrzeniesienie::Widok, IDX("MI_KRWLPE")}, {TPrzeniesienie::Tabela, IDX("MI_LPE2PRC")},
};

// Texts for the codes given to Blad, looked up by ListaBledow. A code raised by the logic needs
// its entry here, otherwise its text is empty.
const std::map<int, QString> kBledy = {
    {-201, QStringLiteral(" Ze wzgędu na status listu przewozowego wprowadzanie zmian jest niemożliwe! ")},
    {-202, QStringLiteral(" Proszę wybrać trasę!")},
    {-203, QStringLiteral(" Nie określono magazynu załadunkowego ! ")},
    {-204, QStringLiteral(" Status dokumentu nie pozwala na jego usunięcie ! ")},
    {-205, QStringLiteral(" Pojazd niedostępny ! ")},
    {-206, QStringLiteral(" Brak pozycji listu przewozowego ! ")},
    {-207, QStringLiteral(" Nie wydano towaru ! ")},
    {-208, QStringLiteral(" Status listu przewozowego nie pozwala na dodawanie pozycji ! ")},
    {-209, QStringLiteral(" Wydano już wszystkie produkty ze specyfikacji listu.")},
};

// vynValue takes a non-const map, hence the cast; the map must not be changed through it.
QString wartosc(const TAppMapa *wartosci, const QString &klucz)
{
    return AppLog::vynValue(const_cast<TAppMapa *>(wartosci), klucz);
}

// The list of identifier n in choose mode titled `tytul`; the chosen key.
int wybierz(int n, const char *tytul, QWidget *owner)
{
    // The title arrives as a narrow literal with Polish letters, so it must be decoded as UTF-8.
    TAppMapa params{{QStringLiteral("_@TITLE"), QString::fromUtf8(tytul)}};
    return AppIF ? AppIF->fmLista(n, true, n, n, &params, owner) : 0;
}

}   // namespace

// The order must equal that of the enum Operacja: the constructor binds row k under number k, so
// swapping two rows would make callers run the wrong operation. Row 2, for instance, has to stay
// Wyjazd because sWyjazd is 2.
const std::array<LogLpe::TOperacjaLpe, LogLpe::iLICZBA_OPERACJI_LPE> &LogLpe::Operacje()
{
    // Each operation is bound by the change that builds it.
    static const std::array<TOperacjaLpe, iLICZBA_OPERACJI_LPE> operacje = {{
        {"DewToLpp", &LogLpe::DewToLpp},
        {"DpzToLpp", &LogLpe::DpzToLpp},
        {"Wyjazd", &LogLpe::Wyjazd},
        {"Powrot", &LogLpe::Powrot},
        {"Planuj", &LogLpe::Planuj},
        {"PlanujZProdukcji", &LogLpe::PlanujZProdukcji},
        {"WydaniaZListu", &LogLpe::WydaniaZListu},
        {"PlanujStany", &LogLpe::PlanujStany},
        {"PlanujZsz", &LogLpe::PlanujZsz},
    }};
    return operacje;
}

LogLpe::LogLpe() : TLog(IDX("MI_LPE"))
{
    UstawPrawa(trp::kPrawoTransportu);
    // A row with a null method is passed over, leaving its number unbound while the numbers after
    // it stay as they are.
    for (int k = 0; k < iLICZBA_OPERACJI_LPE; ++k)
        if (const TMetoda metoda = Operacje()[k].metoda)
            UstawOperacje(k, metoda, Polecenie::Edytuj);   // each changes a waybill or its documents
}

QString LogLpe::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_LPE_ID"));
}

QString LogLpe::ListaBledow(int kod, const QString &)
{
    const auto it = kBledy.find(kod);
    return it == kBledy.end() ? QString() : it->second;
}

// Answers 1 to accept. Otherwise Blad's result is returned, and for a missing column `pole` names
// it.
int LogLpe::SprawdzPoprawnosc(const QString &pk, TAppMapa *wartosci, QString &pole, bool edycja, bool usuwanie)
{
    if (usuwanie) {
        QString status;
        // Without the table, or when the row is not found, the status stays empty and the deletion
        // is refused with -204.
        if (Tabela())
            Tabela()->SelectFieldPk(status, QStringLiteral("STATUS"), pk);
        return status.trimmed() == trp::kJeden ? 1 : Blad(-204, QString(), vynKmn::kmnInformacja);
    }
    // A waybill the add operation stored (NOWY 1) gets the insert's checks at its first confirmation.
    QString nowy;
    // An edit skips the checks below unless the stored NOWY reads "1"; a row that cannot be read
    // counts as not new. Inserts always go on to the checks.
    if (edycja && !(Tabela() && Tabela()->SelectFieldPk(nowy, kNowy, pk) > 0 && nowy.trimmed() == trp::kJeden))
        return 1;
    // An empty picker gives no warehouse either (no loading warehouse to offer).
    const auto brak = [wartosci](const QString &kolumna) {
        // A column absent from the map is not reported: only one that is present and empty or "0"
        // counts as missing, so a caller may pass just part of the row.
        return wartosci && wartosci->count(kolumna)
            && (wartosc(wartosci, kolumna).trimmed().isEmpty() || wartosc(wartosci, kolumna) == trp::kZero);
    };
    // The first missing column ends the check. With both empty the answer is -203 and `pole` is
    // FK_MGZ; the route is reported only once a warehouse is given.
    for (const auto &[kolumna, kod] : {std::pair{QStringLiteral("FK_MGZ"), -203}, {QStringLiteral("FK_TRS"), -202}})
        if (brak(kolumna)) {
            pole = kolumna;
            return Blad(kod, QString(), vynKmn::kmnInformacja);
        }
    return 1;
}

int LogLpe::WstawPustyRekord(TAppMapa *wartosci, TAppMapa *)
{
    TAppMapa puste;
    TAppMapa *w = wartosci ? wartosci : &puste;
    // A NOWY supplied by the caller wins over this "1".
    w->emplace(kNowy, trp::kJeden);
    QString pole;
    return Zapisz(false, trp::kZero, pole, w, false, false);
}

int LogLpe::RodzajListu()
{
    return qMax(0, LogCommon::DokumentSystemowy(QStringLiteral("LPR")));
}

int LogLpe::wstawNowy(TAppMapa &wartosci)
{
    // The row must hold its required columns: the kind and the loading warehouse (the form's default).
    wartosci.emplace(QStringLiteral("FK_DKM"), QString::number(RodzajListu()));
    if (AppData)
        wartosci.emplace(QStringLiteral("FK_MGZ"), AppData->Val(mapy::kMagazyn, QStringLiteral("ID")));
    // The form fills a stored row from the database, so its planned departure (today, now) goes in here.
    const QDateTime teraz = QDateTime::currentDateTime();
    // The day comes from AppData when it holds a valid date, but the time is the workstation's
    // clock in either case.
    const QDate dzien = AppData && AppData->Data.isValid() ? AppData->Data.date() : teraz.date();
    wartosci.emplace(QStringLiteral("PLANOWANA_DATA_WYJAZDU"), vyn::rtl::DateToStr(dzien));
    wartosci.emplace(QStringLiteral("PLANOWANA_GODZINA_WYJAZDU"), vyn::rtl::TimeToStr(teraz.time()));
    const int id = WstawPustyRekord(&wartosci, nullptr);
    // A failed insert has no key to link a driver to, so its code goes straight back.
    if (id <= 0 || !AppIF)
        return id;
    QString kierowca;
    if (TvynTable *pojazdy = AppIF->Tables.Val(IDX("MI_TSM")))
        pojazdy->SelectFieldPk(kierowca, QStringLiteral("FK_PRC_KIEROWCA_DOMYSLNY"),
                               wartosc(&wartosci, QStringLiteral("FK_TSM")));
    kierowca = kierowca.trimmed();
    TLog *kierowcy = AppIF->Logs.Val(IDX("MI_LPE2PRC"));
    if (kierowcy && !kierowca.isEmpty() && kierowca != trp::kZero) {
        TAppMapa link{{QStringLiteral("FK_LPE"), QString::number(id)}, {QStringLiteral("FK_PRC"), kierowca}};
        QString pole;
        // Saved through Zapisz and not through the drivers' Dodaj, which would open the employee
        // list.
        if (const int wynik = kierowcy->Zapisz(false, trp::kZero, pole, &link, false, false); wynik <= 0)
            return wynik;   // a waybill without its driver is not kept
    }
    return id;
}

// The right is checked before any list opens, and cancelling either list ends with 0 before
// anything is stored.
int LogLpe::Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *owner)
{
    if (const int prawo = Prawo(Polecenie::Dodaj, trp::kZero, wartosci); prawo <= 0)
        return prawo;
    TAppMapa lokalne;
    TAppMapa *w = wartosci ? wartosci : &lokalne;
    const int trasa = wybierz(IDX("MI_TRS"), " · WYBIERZ TRASĘ · ", owner);
    if (trasa <= 0)
        return 0;
    w->emplace(QStringLiteral("FK_TRS"), QString::number(trasa));
    const int pojazd = wybierz(IDX("MI_TSM"), " · WYBIERZ SAMOCHÓD · ", owner);
    if (pojazd <= 0)
        return 0;
    w->emplace(QStringLiteral("FK_TSM"), QString::number(pojazd));
    TKrokiDodawania kroki;
    // The step holds a pointer to the caller's map or to `lokalne`, so it must not outlive this
    // call.
    kroki.wstaw = [this, w] { return wstawNowy(*w); };
    return DodajWTransakcji(*this, params, w, owner, kroki);
}

// STATUS2 is read from the view, whereas SprawdzPoprawnosc tests the table's STATUS. If the view
// is unavailable the text stays empty and the deletion is refused.
int LogLpe::Usun(const QString &pk, TAppMapa *)
{
    if (const int prawo = Prawo(Polecenie::Usun, pk); prawo <= 0)
        return prawo;
    QString status2;
    if (AppIF)
        if (TvynView *widok = AppIF->Views.Val(IDX("MI_LPE")))
            widok->SelectFieldPk(status2, QStringLiteral("STATUS2"), pk);
    if (status2.trimmed() == trp::kJeden)
        return Tabela() ? AppLog::Usun(Tabela(), pk) : -1;
    if (AppIF)
        AppIF->Kom(QStringLiteral("Status dokumentu nie pozwala na jego usunięcie!"), vynKmn::kmnInformacja, 0);
    return 0;
}

void LogLpe::ZmienDbTech(TvynDbTech *dbt)
{
    PrzeniesRekordy(kRekordyListu, dbt);
}

int LogLpe::Wstaw(TAppMapa *wartosci, const TWstawienie &wstawienie)
{
    // A waybill without a number of its own waits for its form (the insert of Dodaj): no lock.
    if (!wartosci || !wartosci->count(kNumer))
        return TLog::Wstaw(wartosci, wstawienie);
    // at() cannot throw here, because count() has just found the key.
    return ZapiszNumerowany(wartosc(wartosci, QStringLiteral("FK_DKM")), wartosci->at(kNumer) == kAutomatyczny,
                            [&] { return TLog::Wstaw(wartosci, wstawienie); });
}

// Lock, save and number form one unit of work, since the lock protects the numbering only while
// its transaction lasts.
int LogLpe::ZapiszNumerowany(const QString &rodzaj, bool numerowany, const std::function<int()> &zapis)
{
    if (!Tabela() || !AppDM)
        return -1;
    const auto jednostka = [&] {
        const int blokada = LogCommon::ZablokujNumeracje(Tabela()->getDbT(), rodzaj);
        // Only 0 means that the kind is locked elsewhere; other answers let the save proceed.
        if (blokada == 0) {
            if (AppIF)
                AppIF->Kom(TvynFireBirdErrorCodes::komunikatBledu(-901, vyn::fb::gds::LockConflict),
                           vynKmn::kmnInformacja, 0);
            return iNUMERACJA_ZAJETA;
        }
        // A kind that cannot be locked because it does not exist is refused by the row's key.
        const int id = zapis();
        // The numbering's answer replaces the key, so a refused number reaches the caller as a
        // failure although the row was inserted.
        return id > 0 && numerowany ? numeruj(id) : id;
    };
    // A table bound to something other than AppDM's DbT is already in a caller's transaction, and
    // the unit joins it. Otherwise it gets one of its own.
    if (Tabela()->getDbT() != AppDM->DbT)
        return jednostka();
    return WTransakcji(*this, jednostka);
}

int LogLpe::numeruj(int id)
{
    TvynDbTech *dbt = Tabela()->getDbT();
    TvynRecord we{{QStringLiteral("PI_LPE_ID"), QString::number(id)}};
    TvynRecord wy{{QStringLiteral("PO_WYNIK"), QString()}};
    if (dbt->ExecProc(QStringLiteral("P_LPE_NUMERUJ"), &we, &wy) < 0) {
        dbt->ReportLastProcFailure();
        return -1;
    }
    // Text that is no number becomes -1 and so counts as a refusal.
    const int numer = vyn::rtl::StrToIntDef(wy[QStringLiteral("PO_WYNIK")], -1);
    if (numer > 0)
        return id;
    if (AppIF)
        AppIF->SPBlad(numer, QString());
    // Keeps the answer negative: a refusal of 0 becomes -1, while -7 stays -7, so it cannot be
    // read as a cancelled action or a key.
    return qMin(numer, -1);
}
