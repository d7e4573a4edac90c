// SPDX-License-Identifier: GPL-3.0-or-later
#include "uLogKps.h"

#include "Convert.h"
#include "Identifiers.h"
#include "uAppDM.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uvynDbTechIBC.h"
#include "uvynTable.h"
#include "uvynView.h"
#include "vynKmn.h"

#include <functional>

using AppLog::vynValue;

namespace {

// Writes the days of work-calendar templates. LogKps::ZapiszSzablon collects dates, hours and
// colour, shows the dialog and then, inside wTransakcjiDni, swaps the old entry for what
// SPI_P_KND_GENERUJ_DNI writes. KopiujSzablon picks or creates a target template and copies days
// into it. LogKsz::Edytuj checks its right and sends its key to ZapiszSzablon through the
// operation slot, so editing a single day follows the same path as generating a run of days.
const QString kId = QStringLiteral("ID");
const QString kDataOd = QStringLiteral("DATA_OD");
const QString kDataDo = QStringLiteral("DATA_DO");
const QString kGodzinaOd = QStringLiteral("GODZINA_OD");
const QString kGodzinaDo = QStringLiteral("GODZINA_DO");
const QString kIdKps = QStringLiteral("ID_KPS");
const QString kKolorKps = QStringLiteral("KOLOR");
const QString kStatus = QStringLiteral("STATUS");
const QString kUwagi = QStringLiteral("UWAGI");

// The key's value put in only when the map does not hold the key yet.
void uzupelnij(TAppMapa &mapa, const QString &klucz, const QString &wartosc)
{
    // try_emplace looks at the key, not the value: a DATA_OD that the caller passed as an empty
    // text stays empty and is not replaced by the calendar row.
    mapa.try_emplace(klucz, wartosc);
}

// The prefill of an edited day from its calendar row; its status and remarks for the dialog.
void wczytajDzien(TAppMapa &params, const QString &id, TAppMapa &dialog)
{
    TvynView *widok = AppIF->Views.Val(IDX("MI_KND"));
    TvynRecord wiersz;
    // When the row cannot be read, params is left untouched and the dates must come from the
    // caller; status and remarks still get empty entries for the dialog.
    if (!widok || widok->SelectRecordPk(&wiersz, id, true) <= 0) {
        dialog[kStatus] = QString();
        dialog[kUwagi] = QString();
        return;
    }
    const std::pair<const char *, const char *> pola[] = {{"DATA_OD", "START_DATE"},    {"DATA_DO", "FINISH_DATE"},
                                                          {"GODZINA_OD", "GODZINA_OD"}, {"GODZINA_DO", "GODZINA_DO"},
                                                          {"ID_KPS", "FK_KPS"},         {"KOLOR", "LABEL_COLOR"}};
    for (const auto &[klucz, kolumna] : pola)
        uzupelnij(params, QLatin1String(klucz), vynValue(&wiersz, QLatin1String(kolumna)));
    dialog[kStatus] = vynValue(&wiersz, kStatus);
    dialog[kUwagi] = vynValue(&wiersz, kUwagi);
}

// The work on the back-end the template days are written through: the caller's transaction when
// the MI_KSZ record was moved onto one (the caller commits), else one of the day logic's own,
// committed when the work succeeds and rolled back otherwise.
int wTransakcjiDni(const std::function<int(TvynTable *dni, TvynDbTech *dbt)> &praca)
{
    // The table is taken from the logic object when there is one, so that the back-end compared
    // below is the one that object works on now.
    TLog *dniLogika = AppIF->Logs.Val(IDX("MI_KSZ"));
    TvynTable *dni = dniLogika ? dniLogika->Tabela() : AppIF->Tables.Val(IDX("MI_KSZ"));
    if (!dni || !AppDM)
        return 0;
    // A back-end other than the program's own belongs to the caller, so nothing is committed or
    // rolled back here. Without a logic object there is nothing to start a transaction with, and
    // the work runs directly too.
    if (dni->getDbT() != AppDM->DbT || !dniLogika)
        return praca(dni, dni->getDbT());
    TvynDbTechIBC *dbt = AppDM->NewDbT<TvynDbTechIBC>(false);
    if (!dbt)
        return 0;
    int wynik = 0;
    bool udane = false;
    // If the transaction does not start, praca is not run and the result stays 0.
    if (dniLogika->Transakcja(true, false, dbt) > 0) {
        wynik = praca(dni, dbt);
        udane = wynik > 0;
    }
    // The second argument chooses between commit and rollback. A commit that fails turns a
    // positive result into 0: praca giving 5 is then reported as 0. After a rollback the code from
    // praca, say -1, is kept for the caller.
    if (dniLogika->Transakcja(false, udane, dbt) < 1 && udane)
        wynik = 0;
    AppDM->DeleteDbT(dbt);
    return wynik;
}

}   // namespace

// Templates and their days are the work calendar's: adding, editing and deleting need its rights.
const TLog::TPrawa kPrawaKalendarzaPracy{QStringLiteral("UPR_PRC_KPR_DDJ"), QStringLiteral("UPR_PRC_KPR_EDC"),
                                         QStringLiteral("UPR_PRC_KPR_USN")};

// The slot numbers are the public constants that LogKsz::Edytuj hands to OperacjaObiektu, so
// constant and registration have to change together.
LogKps::LogKps() : TLog(IDX("MI_KPS"))
{
    UstawPrawa(kPrawaKalendarzaPracy);
    UstawOperacje(iZAPISZ_SZABLON, &LogKps::ZapiszSzablon, Polecenie::Edytuj);
    UstawOperacje(iKOPIUJ_SZABLON, &LogKps::KopiujSzablon, Polecenie::Edytuj);
}

QString LogKps::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_KPS_ID"));
}

int LogKps::ZapiszSzablon(TAppMapa *params, QWidget *owner, int, TAppMapa *)
{
    TAppMapa wlasne;
    // p refers to the caller's own map, so the prefill is written back into params; the local map
    // only stands in for a null pointer.
    TAppMapa &p = params ? *params : wlasne;
    const QString id = vynValue(&p, kId);
    TAppMapa dialog;
    if (!id.isEmpty()) {
        wczytajDzien(p, id, dialog);
    } else {
        uzupelnij(p, kGodzinaOd, AppLog::Konfiguracja(QStringLiteral("PRC_GODZ_PRACY_OD")));
        uzupelnij(p, kGodzinaDo, AppLog::Konfiguracja(QStringLiteral("PRC_GODZ_PRACY_DO")));
    }
    const QString dataOd = vynValue(&p, kDataOd);
    if (vynValue(&p, QStringLiteral("COMMA_DATA")).isEmpty() && dataOd.isEmpty())
        return -1;
    const QString dataDo = vynValue(&p, kDataDo);
    dialog[QStringLiteral("FK_KZP_KPS")] = vynValue(&p, kIdKps);
    dialog[kDataOd] = dataOd;
    // A missing last day means a one-day entry, so the first day is repeated.
    dialog[kDataDo] = dataDo.isEmpty() ? dataOd : dataDo;
    dialog[kGodzinaOd] = vynValue(&p, kGodzinaOd);
    dialog[kGodzinaDo] = vynValue(&p, kGodzinaDo);
    dialog[kKolorKps] = vynValue(&p, kKolorKps, QStringLiteral("255"));
    TAppMapa tytul{{QStringLiteral("_@TITLE"), QStringLiteral(" · SZABLON KALENDARZA PRACY · ")}};
    // The dialog runs before the transaction is opened, so nothing is held in the database while
    // the user is thinking, and a cancel has nothing to undo.
    if (const int wynik = AppIF->Dialog(IDX("DI_KLN_PRC"), &dialog, &tytul, owner); wynik <= 0)
        return wynik;

    int klucz = 0;
    const int zapis = wTransakcjiDni([&](TvynTable *dni, TvynDbTech *dbt) {
        // The edited entry as stored: put back when the generation is refused.
        TvynRecord stary;
        // The stored row is read in full before the delete, because Insert needs the whole record
        // if it has to come back. When it cannot be read, nothing is deleted and the days are
        // simply generated.
        const bool usuniety = !id.isEmpty() && dni->SelectRecordPk(&stary, id, true, dbt) > 0;
        if (usuniety && dni->DeletePk(id, dbt) < 0)
            return -1;
        TAppMapa we{{QStringLiteral("PI_DATA_START"), vynValue(&dialog, kDataOd)},
                    {QStringLiteral("PI_DATA_STOP"), vynValue(&dialog, kDataDo)},
                    {QStringLiteral("PI_GODZINA_OD"), vynValue(&dialog, kGodzinaOd)},
                    {QStringLiteral("PI_GODZINA_DO"), vynValue(&dialog, kGodzinaDo)},
                    {QStringLiteral("PI_ID_KSZ"), vynValue(&dialog, QStringLiteral("FK_KSZ_KPS"))},
                    {QStringLiteral("PI_STATUS"), vynValue(&dialog, kStatus)},
                    {QStringLiteral("PI_UWAGI"), vynValue(&dialog, kUwagi)},
                    {QStringLiteral("PI_KOLOR"), vynValue(&dialog, kKolorKps)},
                    {QStringLiteral("PI_DNI"), QStringLiteral("1111111")},
                    {QStringLiteral("PI_SWIETA"), QStringLiteral("0")},
                    {QStringLiteral("PI_RODZAJ_OKRESU"), QStringLiteral("0")},
                    {QStringLiteral("PI_OKRES"), QStringLiteral("0")}};
        TAppMapa wy;
        const int wynik = AppLog::SPExecute(IDX("SPI_P_KND_GENERUJ_DNI"), &we, &wy, dbt);
        // klucz carries the new key out by reference, while the lambda returns the procedure's
        // result, which decides on the commit. A missing or non-numeric PO_KSZ_ID becomes 0.
        klucz = vyn::rtl::StrToIntDef(vynValue(&wy, QStringLiteral("PO_KSZ_ID")), 0);
        // In the caller's transaction there is no rollback here, so the delete has to be undone by
        // hand. In a transaction of its own, the rollback removes both steps anyway.
        if (wynik <= 0 && usuniety) {
            QString pole;
            dni->Insert(&stary, pole, false, false, dbt);
        }
        return wynik;
    });
    // Nothing written (refused, or the own transaction not committed): no key.
    return zapis > 0 ? klucz : 0;
}

int LogKps::KopiujSzablon(TAppMapa *params, QWidget *owner, int zrodlo, TAppMapa *)
{
    // NOWY chooses the target: 0 or absent takes an existing template from the list, 1 creates one
    // in the edit form. Other values leave cel at 0 and end with 0.
    const int nowy = vyn::rtl::StrToIntDef(vynValue(params, QStringLiteral("NOWY"), QStringLiteral("0")), 0);
    const int kps = IDX("MI_KPS");
    int cel = 0;
    if (nowy == 0) {
        TAppMapa lista{{QStringLiteral("_@NO_DETAILS"), QStringLiteral("1")},
                       {QStringLiteral("_@TITLE"), QStringLiteral(" WYBIERZ SZABLON ")}};
        cel = AppIF->fmLista(kps, true, kps, kps, &lista, owner);
        if (cel < 1)
            return 0;
        if (AppIF->Kom(QStringLiteral("Dane z szablonu docelowego zostaną nadpisane. Czy kontynuowac?"),
                       vynKmn::kmnZapytanie)
            == vynKmn::odpNie)
            return 0;
    } else if (nowy == 1) {
        TAppMapa bezParametrow;
        TAppMapa bezWartosci;
        // Without a registered edit form the stored function is empty and cel stays 0.
        if (const auto &edycja = AppIF->Edits.Val(kps))
            cel = edycja(kps, false, QStringLiteral("0"), &bezParametrow, &bezWartosci, owner);
    }
    // Both keys are needed for a copy. With zrodlo 0 a newly made template is still returned, but
    // without copied days.
    if (cel > 0 && zrodlo > 0) {
        TAppMapa we{{QStringLiteral("PI_ID_KPS_SRC"), QString::number(zrodlo)},
                    {QStringLiteral("PI_ID_KPS_DEST"), QString::number(cel)}};
        AppLog::SPExecute(IDX("SPI_P_KSZ_KOPIUJ"), &we);
    }
    return cel > 0 ? cel : 0;
}

LogKsz::LogKsz() : TLog(IDX("MI_KSZ"))
{
    UstawPrawa(kPrawaKalendarzaPracy);
}

QString LogKsz::NewPKValue()
{
    return AppLog::GenId(QStringLiteral("P_KSZ_ID"));
}

int LogKsz::Edytuj(int id, TAppMapa *, TAppMapa *, QWidget *owner)
{
    // The right is checked for this very key before any dialog opens, and a refusal code goes back
    // unchanged.
    if (const int prawo = Prawo(Polecenie::Edytuj, QString::number(id)); prawo <= 0)
        return prawo;
    // Just the key is passed, so ZapiszSzablon fills dates, hours, template and colour from the
    // calendar row.
    TAppMapa params{{kId, QString::number(id)}};
    TAppMapa wynik;
    return TLog::OperacjaObiektu(IDX("MI_KPS"), LogKps::iZAPISZ_SZABLON, &params, owner, 0, &wynik);
}
