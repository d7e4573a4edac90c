// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogWrz.h"

#include "Convert.h"
#include "Identifiers.h"
#include "uAppData.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uAppLogProcedura.h"
#include "uvynFireBirdErrorCodes.h"
#include "uvynFrameController.h"
#include "uvynInterface.h"
#include "uvynParametry.h"
#include "uvynTable.h"
#include "uWhsSloty.h"

namespace {

// The cancel procedure's refusals: the valuation begins after an installation of 2.x, of 2.1.13.
constexpr int kPoInstalacjiWersji2 = -1272;
constexpr int kPoInstalacjiWersji2113 = -1273;

// The same text serves as a key of the dialog and parameter maps and as a column of the run's
// record, where AnulujWycene() reads it through poleWrz().
const QString kDataOd = QStringLiteral("DATA_OD");
const QString kDataDo = QStringLiteral("DATA_DO");
const QString kPoWynik = QStringLiteral("PO_WYNIK");
// Wycen() puts the count into its result under this key, and ZakonczWycene() looks for it under
// the same key in its parameters. The caller carries it from one to the other.
const QString kWycenionych = QStringLiteral("WYCENIONYCH_POZYCJI");

QString wartosc(const TAppMapa *mapa, const QString &klucz, const QString &domyslna = QString())
{
    return AppLog::vynValue(mapa, klucz, domyslna);
}

// An absent key reads as empty text, so it gives the default just as a text that is no number
// does.
int liczbaWrz(const TAppMapa *mapa, const QString &klucz, int domyslna)
{
    return vyn::rtl::StrToIntDef(wartosc(mapa, klucz), domyslna);
}

// The key of the current login as text. It marks whose findings a simulation writes and shows.
// When it is empty, bezPustych() drops PI_SESJA from the call.
QString login()
{
    return AppData ? AppData->Val(mapy::kWartosci, QStringLiteral("ID")) : QString();
}

// The inputs without the empty ones, which go as NULL instead of a text the procedure could not read.
TAppMapa bezPustych(TAppMapa we)
{
    // The map was taken by value, so the caller's own stays whole. From a DATA_OD of "2024-01-01"
    // and an empty DATA_DO only the first is passed on.
    std::erase_if(we, [](const auto &wpis) { return wpis.second.isEmpty(); });
    return we;
}

// The first text column of the row with that key of the identifier's table, empty when not found.
QString poleWrz(int identyfikator, const QString &kolumna, const QString &klucz)
{
    TvynTable *tabela = AppIF ? AppIF->Tables.Val(identyfikator) : nullptr;
    // The key is turned into a number before it enters the where-text, so only digits get there:
    // "12" gives ID = 12. Empty or non-numeric text becomes 0, and the table is not asked at all.
    const int id = vyn::rtl::StrToIntDef(klucz, 0);
    QString wynik;
    if (tabela && id > 0)
        tabela->SelectFieldWhere(wynik, kolumna, QStringLiteral(" WHERE ID = %1").arg(id));
    return wynik.trimmed();
}

}   // namespace

LogWrz::LogWrz() : TLog(IDX("MI_WRZ"))
{
    UstawPrawa(QStringLiteral("UPR_MGZ_WCN"));
    // The slot constants are the positions callers use, so operation and constant have to stay
    // paired. The five operations up to ZakonczWycene are registered as edits; RozpocznijWycene is
    // registered as an addition because it creates the run's record.
    UstawOperacje(sloty::wrz::kWycenRozchod, &LogWrz::WycenRozchod, Polecenie::Edytuj);
    UstawOperacje(sloty::wrz::kAnulujWycene, &LogWrz::AnulujWycene, Polecenie::Edytuj);
    UstawOperacje(sloty::wrz::kSymulacjaWycenyRozchodu, &LogWrz::SymulacjaWycenyRozchodu, Polecenie::Edytuj);
    UstawOperacje(sloty::wrz::kWycen, &LogWrz::Wycen, Polecenie::Edytuj);
    UstawOperacje(sloty::wrz::kZakonczWycene, &LogWrz::ZakonczWycene, Polecenie::Edytuj);
    UstawOperacje(sloty::wrz::kRozpocznijWycene, &LogWrz::RozpocznijWycene, Polecenie::Dodaj);
    // The name has to match the database constraint exactly. It is the insert in
    // RozpocznijWycene() that runs into it when another run is open, and the user then reads this
    // sentence.
    TvynFireBirdErrorCodes::UstawOdmoweOgraniczenia(
        QStringLiteral("UQ_WYCENA_ROZCHODU_W_TOKU"),
        QStringLiteral("Wycena magazynów jest właśnie przeprowadzana na innym stanowisku."));
}

// The key comes from a database generator, so it is known before the row is written.
QString LogWrz::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_WRZ_ID"));
}

QString LogWrz::ListaBledow(int kod, const QString &szczegoly)
{
    // The sentence breaks off right before the day, which each case adds together with its reason.
    const QString poczatek = QStringLiteral("Anulowanie wyceny magazynów można przeprowadzić najwcześniej od dn. ");
    switch (kod) {
    case kPoInstalacjiWersji2:
        return poczatek + szczegoly
            + QStringLiteral(", ponieważ w tym dniu przeprowadzona była instalacja wersji 2.x systemu.");
    case kPoInstalacjiWersji2113: {
        const QDateTime dzien = vyn::rtl::StrToDateTimeDef(szczegoly, QDateTime()).addDays(1);
        return poczatek + vyn::rtl::DateTimeToStr(dzien)
            + QStringLiteral(", ponieważ w tym dniu przeprowadzona była instalacja wersji 2.1.13 systemu.");
    }
    // An empty text says that this object has no sentence of its own for the code.
    default: return {};
    }
}

QString LogWrz::pierwszyDzien()
{
    // The day arrives as an output parameter; when the procedure gives none, the result is an
    // empty text.
    TAppMapa wy;
    AppLog::Procedura(IDX("SPI_P_DEW_RZ_WYCEN_DATA_OD"), {}, &wy);
    return wartosc(&wy, QStringLiteral("PO_DATA_OD"));
}

int LogWrz::Wstaw(TAppMapa *, const TWstawienie &wstawienie)
{
    return wstawienie.wiersz();
}

// DI_WRZ is shared by three operations and told apart by its parameters: FUNKCJA here,
// ANULOWANIE_WYCENY for cancelling, SYMULACJA for the analysis. It opens with the first day not
// yet valued, and its result goes back unchanged, so a positive one makes the list refresh.
int LogWrz::WycenRozchod(TAppMapa *, QWidget *owner, int, TAppMapa *)
{
    TAppMapa wartosci{{kDataOd, pierwszyDzien()}};
    TAppMapa parametry{{QStringLiteral("FUNKCJA"), QStringLiteral("WYCENA_ROZCHODU")}};
    return AppIF ? AppIF->Dialog(IDX("DI_WRZ"), &wartosci, &parametry, owner) : 0;
}

int LogWrz::RozpocznijWycene(TAppMapa *params, QWidget *, int, TAppMapa *)
{
    // The record is written before any pricing, with a count of 0. ZakonczWycene() puts in the
    // real count later, finding the record by the key returned here, which it expects as WRZ_ID.
    TAppMapa wartosci{
        {kDataOd, wartosc(params, kDataOd)},
        {kDataDo, wartosc(params, kDataDo)},
        {QStringLiteral("UZT_ID"), AppData ? AppData->Uzytkownik()[QStringLiteral("ID")] : QString()},
        {QStringLiteral("DATA_WYCENY"), vyn::rtl::DateToStr(AppData ? AppData->Data.date() : QDate::currentDate())},
        {QStringLiteral("LICZBA_WYCENIONYCH_POZYCJI"), QStringLiteral("0")},
    };
    QString kolumna;
    return Zapisz(false, QStringLiteral("0"), kolumna, &wartosci, true, true);
}

int LogWrz::Wycen(TAppMapa *params, QWidget *, int, TAppMapa *wynik)
{
    TAppMapa wy;
    const int r =
        AppLog::Procedura(IDX("SPI_P_DEW_WYCENA_ROZCHODU"),
                          bezPustych({{QStringLiteral("PI_DATA_OD"), wartosc(params, kDataOd)},
                                      {QStringLiteral("PI_DATA_DO"), wartosc(params, kDataDo)},
                                      {QStringLiteral("PI_ZAKSIEGUJ"), wartosc(params, QStringLiteral("ZAKSIEGUJ"))}}),
                          &wy);
    const QString linia = wartosc(&wy, QStringLiteral("PO_DPZ_ID"));
    if (r < 1 && !linia.isEmpty() && AppIF) {
        const QString dokument = poleWrz(IDX("MI_DPZ"), QStringLiteral("FK_DEW"), linia);
        AppIF->Kom(QStringLiteral("Problem z wyceną pozycji dokumentu: ")
                       + poleWrz(IDX("MI_DEW"), QStringLiteral("KOD"), dokument) + QStringLiteral(" (") + linia
                       + QStringLiteral(")"),
                   vynKmn::kmnInformacja);
    }
    // The count is handed over after a failure too; the caller has to judge by the returned value.
    if (wynik)
        (*wynik)[kWycenionych] = wartosc(&wy, QStringLiteral("PO_WYCENIONYCH_POZYCJI"));
    return r;
}

int LogWrz::ZakonczWycene(TAppMapa *params, QWidget *, int, TAppMapa *wynik)
{
    // A missing WYNIK counts as 0, which leads to the rollback and not to closing.
    const int wynikPrzebiegu = liczbaWrz(params, QStringLiteral("WYNIK"), 0);
    const QString od = wartosc(params, kDataOd);
    const QString wrz = wartosc(params, QStringLiteral("WRZ_ID"), QStringLiteral("0"));
    // Zero prices are accepted unless the parameter says 0; when it is absent the default is 1.
    const bool zerowe = liczbaWrz(params, QStringLiteral("WYCENA_ROZCHODU_CENY_ZEROWE"), 1) != 0;
    // Starting from the run's own result lets a failed run skip the closing and fall through to
    // the rollback. With WYNIK 1 and a closing that answers 1, the run is closed. With WYNIK -5,
    // or with a closing that answers 0 or less, the cancel procedure at the end undoes the
    // valuation from the same start day.
    int r = wynikPrzebiegu;
    if (wynikPrzebiegu > 0)
        r = AppLog::Procedura(IDX("SPI_P_DEW_RZ_WYCEN2"),
                              bezPustych({{QStringLiteral("PI_DATA_OD"), od},
                                          {QStringLiteral("PI_DATA_DO"), wartosc(params, kDataDo)},
                                          {QStringLiteral("PI_SESJA"), login()},
                                          {QStringLiteral("PI_AKCEPTUJ_CENY_ZEROWE"),
                                           zerowe ? QStringLiteral("1") : QStringLiteral("0")}}));
    // Whether the period is now closed: a rolled-back run answers the rollback's positive result too.
    if (wynik)
        (*wynik)[QStringLiteral("ZAMKNIETA")] = r > 0 ? QStringLiteral("1") : QStringLiteral("0");
    if (r > 0) {
        if (Tabela()) {
            // Replaces the 0 that RozpocznijWycene() stored with the number of lines valued.
            TAppMapa liczbaPozycji{
                {QStringLiteral("LICZBA_WYCENIONYCH_POZYCJI"), wartosc(params, kWycenionych, QStringLiteral("0"))}};
            QString kolumna;
            AppLog::Edytuj(Tabela(), wrz, kolumna, &liczbaPozycji, false);
        }
        const TAppMapa historia{{QStringLiteral("OPIS"),
                                 QStringLiteral("Wycena magazynów")
                                     + (zerowe ? QStringLiteral(" z opcją akceptacji cen zerowych") : QString())}};
        DodajHistorie(&historia, 0, Tabela(), vyn::rtl::StrToIntDef(wrz, 0));
        return r;
    }
    // Reached when the pricing or the closing did not succeed. Only the start day is given, as in
    // AnulujWycene().
    r = AppLog::Procedura(IDX("SPI_P_DEW_RZ_ANULUJ_WYCENE"), bezPustych({{QStringLiteral("PI_DATA_OD"), od}}));
    return r;
}

int LogWrz::AnulujWycene(TAppMapa *, QWidget *owner, int id, TAppMapa *)
{
    // Without a single run there is nothing to cancel, so the dialog is not even opened.
    if (!AppIF || !Tabela() || Tabela()->RecordCount(QString()) <= 0)
        return 0;
    // The proposed day is the start of the run selected in the list, or the program's current date
    // when no record is selected.
    const QString dzien = id < 1 ? vyn::rtl::DateToStr(AppData ? AppData->Data.date() : QDate::currentDate())
                                 : poleWrz(IDX("MI_WRZ"), kDataOd, QString::number(id));
    TAppMapa wartosci{{kDataOd, dzien}};
    TAppMapa parametry{{QStringLiteral("ANULOWANIE_WYCENY"), QStringLiteral("1")}};
    const int dialog = AppIF->Dialog(IDX("DI_WRZ"), &wartosci, &parametry, owner);
    if (dialog <= 0)
        return dialog;
    // Read again after the dialog, because the user may have changed the proposed day in it.
    const QString od = wartosc(&wartosci, kDataOd);
    TAppMapa wy;
    // The two limits of converted data are told with their day; any other refusal as the table says.
    const int r = AppLog::Procedura(
        IDX("SPI_P_DEW_RZ_ANULUJ_WYCENE"),
        bezPustych({{QStringLiteral("PI_DATA_OD"), od}, {QStringLiteral("_@NO_MESSAGES"), QStringLiteral("1")}}), &wy);
    // Blad() is given the day the procedure returned, which ListaBledow() builds into its
    // sentence.
    if (r == kPoInstalacjiWersji2 || r == kPoInstalacjiWersji2113)
        return Blad(r, wartosc(&wy, QStringLiteral("PO_DATA_AKTUALIZACJI")), vynKmn::kmnInformacja);
    if (r < 0)
        AppIF->SPBlad(r, QString(), vynKmn::kmnInformacja);
    if (r > 0) {
        const TAppMapa historia{{QStringLiteral("OPIS"), QStringLiteral("Anulowanie wyceny magazynów do dnia ") + od}};
        // Cancelling from a day can concern several runs, so the history row is written with key 0
        // and the day stands in its text.
        DodajHistorie(&historia, 2, Tabela(), 0);
    }
    return r;
}

int LogWrz::SymulacjaWycenyRozchodu(TAppMapa *, QWidget *owner, int, TAppMapa *)
{
    if (!AppIF || !IF)
        return 0;
    const QString od = pierwszyDzien();
    TAppMapa wartosci{{kDataOd, od}};
    TAppMapa parametry{{QStringLiteral("SYMULACJA"), QStringLiteral("1")}};
    const int dialog = AppIF->Dialog(IDX("DI_WRZ"), &wartosci, &parametry, owner);
    if (dialog <= 0)
        return dialog;
    // The login's earlier findings go before the new simulation, or the list would mix both. This
    // happens only after the dialog is accepted, so closing it without a choice keeps the old
    // findings. Those of other logins are not touched.
    if (TvynTable *testy = AppIF->Tables.Val(IDX("MI_TST"))) {
        const TvynRecord warunek{{QStringLiteral("FK_LGW"), QString::number(vyn::rtl::StrToIntDef(login(), 0))}};
        testy->DeleteWhere(testy->MakeWhere(&warunek, QString()));
    }
    // The same procedure that closes a run, here with PI_SYMULACJA set and zero prices not
    // accepted. The period starts at the first day not valued; its end is what the user set in the
    // dialog.
    const int r = AppLog::Procedura(IDX("SPI_P_DEW_RZ_WYCEN2"),
                                    bezPustych({{QStringLiteral("PI_DATA_OD"), od},
                                                {QStringLiteral("PI_DATA_DO"), wartosc(&wartosci, kDataDo)},
                                                {QStringLiteral("PI_SYMULACJA"), QStringLiteral("1")},
                                                {QStringLiteral("PI_SESJA"), login()},
                                                {QStringLiteral("PI_AKCEPTUJ_CENY_ZEROWE"), QStringLiteral("0")}}));
    if (r < 1)
        return r;
    const int n = IDX("MI_TWCRZ");
    const QString klucz = QStringLiteral("MI_%1").arg(n);
    const QString kontroler = QStringLiteral("MAIN");
    // An open analysis tab is brought to the front instead of registering a second one. The
    // special result tells the calling list that this tab still shows the old findings and has to
    // be read again.
    if (IF->FrameControllers.Exs(kontroler) && IF->FrameControllers.Val()->Exs(klucz)) {
        IF->FrameControllers.Val()->Activate(klucz);
        return sloty::wrz::kSymulacjaOtwarta;
    }
    TvynParametry p;
    p.Ins(QStringLiteral("FRG:FRAME_CONTROLLER_NAME"), kontroler);
    p.Ins(QStringLiteral("FCN:FRAME_CREATOR_NAME"), QString(klucz + QStringLiteral("_FRAME_CREATE")));
    p.Ins(QStringLiteral("FCN:MAIN_INDEX"), klucz);
    p.Ins(QStringLiteral("_@SQL_INDEX"), n);
    p.Ins(QStringLiteral("_@LOGIC_INDEX"), QStringLiteral("-1"));
    p.Ins(QStringLiteral("_@MAIN_INDEX"), n);
    // The new list limits itself to this login's findings by this parameter.
    p.Ins(QStringLiteral("FK_LGW"), login());
    p.Ins(QStringLiteral("_@TITLE"), QStringLiteral(" · ANALIZA PRZED WYCENĄ · "));
    IF->Exe(QStringLiteral("FRAME_REGISTER"), &p);
    return r;
}
