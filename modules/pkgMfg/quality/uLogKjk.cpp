// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogKjk.h"

#include "Identifiers.h"
#include "uAppData.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uKjkIlosci.h"
#include "uLogDodajWTransakcji.h"
#include "uLogPrzeniesienie.h"
#include "uMfgSloty.h"
#include "uWhsSloty.h"
#include "uvynInterface.h"
#include "uvynParametry.h"
#include "uvynSql.h"
#include "uvynTable.h"
#include "uvynView.h"

namespace {

// The constructor registers the function under this name and the destructor removes it by the same
// one.
const QString kFunkcja = QStringLiteral("Kjk_Brudnopis");

// What the edit form of a control and its defect list write through, moved with the transaction.
constexpr TPrzeniesienie kRekordy[] = {
    {TPrzeniesienie::Tabela, IDX("MI_KJK")},
    {TPrzeniesienie::Widok, IDX("MI_KJK")},
    {TPrzeniesienie::Tabela, IDX("MI_WKN")},
    {TPrzeniesienie::Tabela, IDX("MI_W2K")},
    {TPrzeniesienie::Widok, IDX("MI_W2K")},
    {TPrzeniesienie::Procedura, IDX("SPI_P_KJK_WYPELNIJ")},
    {TPrzeniesienie::Procedura, IDX("SPI_P_KJK_SPRAWDZ")},
    {TPrzeniesienie::Widok, IDX("MI_WKNWKG")},
    {TPrzeniesienie::Tabela, IDX("MI_PRT")},
};

// The columns naming what is controlled: a stage, a batch or an order item. WstawPustyRekord
// clears those that hold no key.
const char *const kPrzedmioty[] = {"FK_EPR", "FK_PRT", "FK_ZPRPZ"};

// The id of the logged-in user, empty when there is no AppData.
QString zalogowany()
{
    return AppData ? AppData->Uzytkownik()[QStringLiteral("ID")] : QString();
}

// A column of the row with that key in the view of the identifier; `domyslna` when not found.
QString zWidoku(int identyfikator, const QString &kolumna, const QString &klucz, const QString &domyslna)
{
    TvynView *widok = AppIF->Views.Val(identyfikator);
    QString wartosc;
    // An empty column counts as not found too, so callers that turn the result into a number get
    // their default.
    if (!widok || widok->SelectFieldPk(wartosc, kolumna, klucz) <= 0 || wartosc.isEmpty())
        return domyslna;
    return wartosc;
}


// The procedure's PO_WYNIK for control kjk.
int procedura(int numer, const QString &kjk)
{
    TAppMapa we{{QStringLiteral("PI_KJK_ID"), kjk}};
    return AppLog::SPExecute(numer, &we);
}

}   // namespace

const QString LogKjk::ZlyStatus = QStringLiteral("Nieodpowiedni status do tego typu operacji!");

// Binds the operations to their slots: ending a control asks for the edit right, while counting
// defects is registered as read-only.
LogKjk::LogKjk() : TLog(IDX("MI_KJK"))
{
    UstawPrawa(kjk::kPrawo);
    UstawOperacje(sloty::kjk::kZakonczKontrole, &LogKjk::ZakonczKontrole, Polecenie::Edytuj);
    UstawOperacje(sloty::kjk::kIloscWadKontroli, &LogKjk::IloscWadKontroli, TylkoOdczyt);
    // The lambda keeps this object's pointer, so the registration must not outlive it; the
    // destructor takes it back.
    if (IF)
        m_funkcja = IF->Funkcje.Ins(kFunkcja, [this](TvynParametry *p) { return Brudnopis(p); });
}

LogKjk::~LogKjk()
{
    // m_funkcja is tested so that an object whose registration did not succeed does not remove the
    // name.
    if (IF && m_funkcja)
        IF->Funkcje.Del(kFunkcja);
}

QString LogKjk::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_KJK_ID"));
}

// An unlisted code gives an empty text.
QString LogKjk::ListaBledow(int kod, const QString &)
{
    switch (kod) {
    case iPONAD_POZYCJE: return kjk::kPonadPozycje;
    case iBRAK_ASORTYMENTU: return QStringLiteral("Nie określono kontrolowanego asortymentu.");
    case iPONAD_PARTIE: return kjk::kPonadPartie;
    case iINWENTARYZACJA: return QStringLiteral("Nie można rozpocząć kontroli, ponieważ trwa inwentaryzacja.");
    default: return QString();
    }
}

// Refuses a save when the defects exceed what the control covers. With 5 covered and 6 in defects
// the remainder is -10000, below zero; a remainder of exactly 0 passes. Deleting is not checked.
int LogKjk::SprawdzPoprawnosc(const QString &pk, TAppMapa *wartosci, QString &, bool, bool usuwanie)
{
    if (usuwanie)
        return 1;
    const bool partia = AppLog::vynIntValue(wartosci, QStringLiteral("FK_PRT"), 0) != 0;
    const bool pozycja = AppLog::vynIntValue(wartosci, QStringLiteral("FK_EPR"), 0) != 0
        || AppLog::vynIntValue(wartosci, QStringLiteral("FK_ZPRPZ"), 0) != 0;
    const qint64 pozostalo = kjk::Pozostalo(pk);
    // The batch is tested first, so its message wins when a batch and a stage or item are both
    // given.
    if (pozostalo < 0 && partia)
        return Blad(iPONAD_PARTIE, QString(), vynKmn::kmnInformacja);
    if (pozostalo < 0 && pozycja)
        return Blad(iPONAD_POZYCJE, QString(), vynKmn::kmnInformacja);
    return 1;
}

// Inserts a control and returns the result of Zapisz, which Rozpocznij uses as the new id. A map
// given by the caller is changed in place.
int LogKjk::WstawPustyRekord(TAppMapa *params, TAppMapa *wartosci)
{
    TAppMapa lokalne;
    TAppMapa *w = wartosci ? wartosci : &lokalne;
    AppLog::AddIf(w, QStringLiteral("FK_UZT"), zalogowany());
    for (const char *kolumna : kPrzedmioty)
        if (AppLog::vynIntValue(w, QLatin1String(kolumna), 0) < 1)
            (*w)[QLatin1String(kolumna)] = QStringLiteral("_@NULL");
    QString pole;
    return Zapisz(false, QStringLiteral("0"), pole, w, false, false);
}

int LogKjk::Rozpocznij(int prt, int epr, int zprpz, TAppMapa *params, TAppMapa *wartosci, QWidget *owner)
{
    // The batch is marked through its own logic: its right is asked before anything is written or
    // shown, and a refused mark takes the control back with it (the caller's transaction).
    TLog *partie = prt > 0 ? AppIF->Logs.Val(IDX("MI_PRT")) : nullptr;
    if (partie)
        if (const int prawo = partie->Prawo(Polecenie::Edytuj, QString::number(prt)); prawo <= 0)
            return prawo;
    const int id = WstawPustyRekord(params, wartosci);
    if (id <= 0)
        return 0;
    TAppMapa we{{QStringLiteral("PI_KJK_ID"), QString::number(id)},
                {QStringLiteral("PI_EPR_ID"), QString::number(epr)},
                {QStringLiteral("PI_ZPRPZ_ID"), QString::number(zprpz)},
                {QStringLiteral("PI_PRT_ID"), QString::number(prt)}};
    // Runs between the insert and the form: it needs the new id, and the form is to open on the
    // record after this step.
    AppLog::SPExecute(IDX("SPI_P_KJK_WYPELNIJ"), &we);
    const int wynik = OtworzFormularzEdycji(*this, id, params, wartosci, owner);
    // A form that ends with 0 or less leaves the batch unmarked, and so does a control without a
    // batch.
    if (wynik <= 0 || !partie)
        return wynik;
    TAppMapa partia{{QStringLiteral("FK_PRT_KJK"), QString::number(id)},
                    {QStringLiteral("FK_PRT_SPR"), QStringLiteral("3")}};
    QString pole;
    const int oznaczona = partie->Zapisz(true, QString::number(prt), pole, &partia, false, true);
    // The form's result is returned only when the mark succeeded; otherwise the code of the failed
    // mark reaches the transaction.
    return oznaczona > 0 ? wynik : oznaczona;
}

// Starts a control or, for a batch that already has one, opens the existing one. Rights, the
// subject and a running inventory are checked before the transaction begins.
int LogKjk::Dodaj(TAppMapa *params, TAppMapa *wartosci, QWidget *owner)
{
    const int zprpz = AppLog::vynIntValue(wartosci, QStringLiteral("FK_ZPRPZ"), 0);
    const int epr = AppLog::vynIntValue(wartosci, QStringLiteral("FK_EPR"), 0);
    const int prt = AppLog::vynIntValue(wartosci, QStringLiteral("FK_PRT"), 0);
    if (const int prawo = Prawo(Polecenie::Dodaj, QString(), wartosci); prawo <= 0)
        return prawo;
    if (zprpz < 1 && epr < 1 && prt < 1)
        return 0;
    // Only a batch leads to a warehouse, so controls of stages and items skip the inventory check.
    if (prt > 0) {
        const int mgz =
            kjk::Liczba(zWidoku(IDX("MI_PDK"), QStringLiteral("FK_MGZ"), QString::number(prt), QStringLiteral("0")));
        TAppMapa pusty, wynik;
        if (TLog::OperacjaObiektu(IDX("MI_MGZ"), sloty::mgz::kJestInwentaryzacja, &pusty, owner, mgz, &wynik) > 0)
            return Blad(iINWENTARYZACJA, QString(), vynKmn::kmnInformacja);
    }
    // Controls of stages and items carry no batch: for them nothing is found.
    TvynRecord istniejaca;
    TvynRecord warunek{{QStringLiteral("FK_PRT"), QString::number(prt)}};
    const bool jest = Tabela()
        && Tabela()->SelectRecordWhere(&istniejaca, Tabela()->MakeWhere(&warunek, QString()), true) > 0
        && !istniejaca[QStringLiteral("ID")].isEmpty();
    return WTransakcji(*this, [&] {
        if (!jest)
            return Rozpocznij(prt, epr, zprpz, params, wartosci, owner);
        // An existing control opens again only in status "0"; any other status ends with a message
        // and 0.
        if (istniejaca[QStringLiteral("KJK_STATUS")] != QLatin1String("0")) {
            AppIF->Kom(ZlyStatus, vynKmn::kmnInformacja);
            return 0;
        }
        // Fresh maps keep the values meant for a new record away from the existing one.
        TAppMapa noweParams, noweWartosci;
        return OtworzFormularzEdycji(*this, kjk::Liczba(istniejaca[QStringLiteral("ID")]), &noweParams, &noweWartosci,
                                     owner);
    });
}

int LogKjk::Edytuj(int id, TAppMapa *params, TAppMapa *wartosci, QWidget *owner)
{
    if (const int prawo = Prawo(Polecenie::Edytuj, QString::number(id)); prawo <= 0)
        return prawo;
    return WTransakcji(*this, [&] { return OtworzFormularzEdycji(*this, id, params, wartosci, owner); });
}

// The right is asked here because the deletion goes through a procedure and not through the table.
int LogKjk::Usun(const QString &pk, TAppMapa *)
{
    if (const int prawo = Prawo(Polecenie::Usun, pk); prawo <= 0)
        return prawo;
    return procedura(IDX("SPI_P_KJK_USUN"), pk);
}

void LogKjk::ZmienDbTech(TvynDbTech *dbt)
{
    PrzeniesRekordy(kRekordy, dbt);
}

// Records the logged-in user on the control. The procedures called before it receive only the
// control's key, so the user has to be written separately.
void LogKjk::ZapiszZmieniajacego(const QString &kjk)
{
    TAppMapa zmiana{{QStringLiteral("UZT_ID"), zalogowany()}};
    QString pole;
    AppLog::Edytuj(Tabela(), kjk, pole, &zmiana, true);
}

// The id is the batch's; the control is looked up from it.
int LogKjk::ZakonczKontrole(TAppMapa *, QWidget *, int id, TAppMapa *)
{
    const QString prt = QString::number(id);
    const int kjk = kjk::Liczba(zWidoku(IDX("MI_PRTKJK"), QStringLiteral("KJK_ID"), prt, QStringLiteral("0")));
    // The default is -1 because 0 is the value that lets the control be ended: a batch not found
    // in the view must be refused.
    const int stan =
        kjk::Liczba(zWidoku(IDX("MI_PRTKJK"), QStringLiteral("SKONTROLOWANO"), prt, QStringLiteral("-1")), -1);
    if (stan != 0 || kjk < 1) {
        AppIF->Kom(ZlyStatus, vynKmn::kmnInformacja);
        return 0;
    }
    const int wynik = procedura(IDX("SPI_P_KJK_ZAKONCZ"), QString::number(kjk));
    if (wynik > 0)
        ZapiszZmieniajacego(QString::number(kjk));
    return wynik;
}

// Defects are the quantity passed in less what remains: "10" with 7,5 remaining gives 100000 -
// 75000 = 25000, so "2,5" and the answer 1. The text is written even when the answer is 0.
int LogKjk::IloscWadKontroli(TAppMapa *params, QWidget *, int, TAppMapa *wynik)
{
    const qint64 pozostalo = kjk::Pozostalo(AppLog::vynValue(params, QStringLiteral("KJK_ID"), QStringLiteral("0")));
    const qint64 wady =
        kjk::Ilosc(AppLog::vynValue(params, QStringLiteral("ILOSC_POZOSTALA"), QStringLiteral("0"))) - pozostalo;
    if (wynik)
        (*wynik)[QStringLiteral("ILOSC_WAD")] = kjk::TekstIlosci(wady);
    return wady > 0 ? 1 : 0;
}

// Takes a batch id, finds its control and runs the procedure on it. The answer is 0 when either is
// missing, otherwise the procedure's result; the user is recorded only after a positive one.
QVariant LogKjk::Brudnopis(TvynParametry *parametry)
{
    const int prt = parametry ? parametry->Val(QStringLiteral("ID")).toInt() : 0;
    if (prt <= 0)
        return QVariant(0);
    const int kjk =
        kjk::Liczba(zWidoku(IDX("MI_PRTKJK"), QStringLiteral("KJK_ID"), QString::number(prt), QStringLiteral("0")));
    if (kjk <= 0)
        return QVariant(0);
    const int wynik = procedura(IDX("SPI_P_KJK_1_TO_0"), QString::number(kjk));
    if (wynik > 0)
        ZapiszZmieniajacego(QString::number(kjk));
    return QVariant(wynik);
}
