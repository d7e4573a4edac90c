// SPDX-License-Identifier: GPL-3.0-or-later
// TxfrFRWydrukBazowyPrn: the templates stored in the database (choice, loading, saving, menus).
#include "uxfrFRWydrukBazowyPrn.h"

#include "FbAttachment.h"
#include "FbQuery.h"
#include "FbTransaction.h"
#include "MessageBox.h"
#include "Identifiers.h"
#include "Report.h"
#include "ReportPreview.h"
#include "uAppData.h"
#include "uAppDM.h"
#include "uAppInterface.h"
#include "uAppLog.h"
#include "uAppWydruki.h"
#include "uLog.h"
#include "uvynDbTechIBC.h"
#include "uvynInterface.h"
#include "uvynRefreshData.h"
#include "uvynSystemLog.h"
#include "uxfrDaneRaportu.h"

#include <QCursor>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QToolButton>

#include <exception>
#include <tuple>
#include <utility>

namespace {


// Chooses, loads, saves and lists the report templates that a print form reads from the database.
// krokSzablonow picks the group and template and binds the data sets, but only notes the
// template's id; WczytajSchemat does the loading. The quick menu, the full list, the definition
// editor and the saving of a new template come back to WczytajSchemat as well, so sort order,
// menus and title are set in one place. The methods share Grupa, RekordGrupy, IdSchematu and
// RekordSchematu, so the group has to be chosen before a template is loaded or saved. Zmieniony
// tells whether the report differs from its stored template.
bool uprzywilejowany()
{
    // Without AppData nobody is privileged, and the menus then depend on the template right alone.
    return AppData && AppData->Val(mapy::kUzytkownik, QStringLiteral("VYN")) == AppLog::kJeden;
}

// The template-list parameters every opening of the MI_WSC list shares.
TAppMapa parametryListy(int grupa, int idSchematu)
{
    return {{QStringLiteral("_@SIZE"), QStringLiteral("M")},
            {QStringLiteral("GRUPA"), QString::number(grupa)},
            {QStringLiteral("_@FORCE_TABLE"), AppLog::kJeden},
            {QStringLiteral("_@LOCATE"), QString::number(idSchematu)}};
}

// Null while there is no application interface, so both callers test the result before they use
// it.
TLog *logikaSzablonow()
{
    return AppIF ? AppIF->Logs.Val(IDX("MI_WSC")) : nullptr;
}

}   // namespace

// Finds a report data set among the form's children by object name. An empty name means that the
// group binds nothing in this role and gives null silently. A name without a matching child is
// told to the user and remembered in m_brakKomponentuZgloszony, which sprobujWczytacSzablon later
// consumes.
TxfrDaneRaportu *TxfrFRWydrukBazowyPrn::komponentDanych(const QString &nazwa)
{
    if (nazwa.isEmpty())
        return nullptr;
    auto *dane = findChild<TxfrDaneRaportu *>(nazwa);
    if (!dane) {
        AppIF->Kom(QStringLiteral("Nie znaleziono komponentu: ") + nazwa, vynKmn::kmnInformacja);
        m_brakKomponentuZgloszony = true;
    }
    return dane;
}

void TxfrFRWydrukBazowyPrn::krokSzablonow()
{
    const AppWydruki::TWybor wybor = AppWydruki::WybierzSchemat(*Parametry, this);
    Grupa = wybor.grupa;
    RekordGrupy = wybor.wierszGrupy;
    // The three bindings read RekordGrupy, so they must stay below its assignment.
    DataSetMain = komponentDanych(AppLog::vynValue(&RekordGrupy, QStringLiteral("DS_SORTOWANIE")));
    DataSetDetail = komponentDanych(AppLog::vynValue(&RekordGrupy, QStringLiteral("DS_SORTOWANIE_DETAIL")));
    DataSetDetail2 = komponentDanych(AppLog::vynValue(&RekordGrupy, QStringLiteral("DS_SORTOWANIE_DETAIL2")));

    const AppWydruki::TPolecenia p = AppWydruki::Polecenia(wybor, nullptr, AppWydruki::PrawoSzablonow());
    // A privileged user sees all four commands whatever the rights say, hence the "or" on each
    // line below.
    const bool vyn = uprzywilejowany();
    sbSchemat->setVisible(p.szablony || vyn);
    miEdytujSzablon->setVisible(p.edytujSzablon || vyn);
    miZapiszSzablon->setVisible(p.zapiszSzablon || vyn);
    miZapiszSzablonJako->setVisible(p.zapiszJako || vyn);
    // OtworzWydruk reads this flag to stop before anything is shown or printed.
    Anulowano = wybor.anulowany;
    m_doWczytania = wybor.schemat;
}

// Narrows the visibility set by krokSzablonow once the template itself is known. A holder of the
// template right may edit and overwrite only templates not marked as system ones, while a
// privileged user may change both kinds. "Save as" is left alone, because it makes a new row and
// does not touch the loaded one.
void TxfrFRWydrukBazowyPrn::ustawPoleceniaSchematu()
{
    // A missing or empty flag counts as a system template.
    const QString flaga = AppLog::vynValue(&RekordSchematu, QStringLiteral("SYSTEMOWY"));
    const bool systemowy = flaga.isEmpty() || flaga == AppLog::kJeden;
    const bool edycja = uprzywilejowany() || (AppWydruki::PrawoSzablonow() && !systemowy);
    miEdytujSzablon->setVisible(edycja);
    miZapiszSzablon->setVisible(edycja);
}

void TxfrFRWydrukBazowyPrn::WczytajSchemat(int id)
{
    // Must come first: IdSchematu still names the old template here, and ZapiszSchemat writes
    // under that id.
    zapytajOZapis();
    RekordSchematu = AppWydruki::Schemat(id);
    IdSchematu = id;
    ustawPoleceniaSchematu();

    // The order goes only to a refresh object that is already active.
    if (rdMain->Active)
        AppWydruki::UstawKolejnosc(*rdMain, AppLog::vynValue(&RekordSchematu, QStringLiteral("SORTOWANIE")));
    const std::tuple<TvynRefreshData *, TxfrDaneRaportu *, const char *> detale[] = {
        {rdDetail, DataSetDetail, "SORTOWANIE_DETAIL"}, {rdDetail2, DataSetDetail2, "SORTOWANIE_DETAIL2"}};
    for (const auto &[rd, dane, kolumna] : detale) {
        if (!rd->Active || !dane)
            continue;
        // The refresh object gets the bound data set's query first, so that the order set next
        // applies to that query.
        rd->MainQuery = dane->Zapytanie();
        AppWydruki::UstawKolejnosc(*rd, AppLog::vynValue(&RekordSchematu, QLatin1String(kolumna)));
    }

    const QString szablon = AppWydruki::Szablon(RekordSchematu, RekordGrupy);
    sprobujWczytacSzablon(szablon);
    // The page menu and the outline depend on the report's content, so they are set after the
    // template has been loaded.
    pvPodglad->setPageMenu(frxReport1->hasDrillDown() ? pmPreview : nullptr);
    pvPodglad->setOutlineVisible(frxReport1->hasOutline());
    // The button follows what the preview reports back, not the report's own flag.
    sbOutline->setVisible(pvPodglad->outlineVisible());

    IF->Log->Debug(QStringLiteral("rdMain.SQL=") + rdMain->ShowSql());
    IF->Log->Debug(QStringLiteral("rdDetail.SQL=") + rdDetail->ShowSql());
    IF->Log->Debug(QStringLiteral("rdDetail2.SQL=") + rdDetail2->ShowSql());
}

// Loads a layout from a resource or file instead of the database. A file that cannot be opened and
// a layout the report refuses end in the same log line; the user gets no message, and IdSchematu
// and RekordSchematu stay as they were.
void TxfrFRWydrukBazowyPrn::WczytajUkladWbudowany(const QString &zasob)
{
    QFile plik(zasob);
    QString blad;
    if (!plik.open(QIODevice::ReadOnly))
        blad = plik.errorString();
    else if (frxReport1->loadTemplate(plik.readAll(), &blad))
        return;
    if (IF && IF->Log)
        IF->Log->Error(objectName() + QStringLiteral(": układ wbudowany ") + zasob + QStringLiteral(" - ") + blad);
}

void TxfrFRWydrukBazowyPrn::sprobujWczytacSzablon(const QString &szablon)
{
    // With no template text the report, the title and Zmieniony keep their previous state.
    if (szablon.isEmpty())
        return;
    QString blad;
    // A template of another print fails on the data set the binding has just told is missing: one box.
    const bool brakZgloszony = std::exchange(m_brakKomponentuZgloszony, false);
    if (!frxReport1->loadTemplate(szablon.toUtf8(), &blad)) {
        // The log gets each failed load, even when the message box is held back.
        IF->Log->Error(QStringLiteral("Szablon wydruku %1: %2").arg(IdSchematu).arg(blad));
        if (!brakZgloszony)
            AppIF->Kom(blad, vynKmn::kmnBlad);
        return;
    }
    // Reached only after a successful load, so a refused template changes neither the title nor
    // Zmieniony.
    RefreshPreview();
    stxTytul->setText(QStringLiteral(" · ") + AppLog::vynValue(&RekordSchematu, QStringLiteral("KOD"))
                      + QStringLiteral(" · "));
    paTitle->setVisible(true);
    CentrujTytul();
    Zmieniony = false;
}

// Stores the report's current template. With IdSchematu 0 or zapiszJako set, the logic object
// first adds a row and its id is used; otherwise the row of IdSchematu is overwritten. Both steps
// run between the two Transakcja calls on one database object, so the new row and its template
// text share one outcome.
void TxfrFRWydrukBazowyPrn::ZapiszSchemat(bool zapiszJako)
{
    // Taken before Dodaj runs, so what is stored is the report as it stood when the save began.
    const QByteArray szablon = frxReport1->saveTemplate();
    TLog *logika = logikaSzablonow();
    TvynDbTechIBC *dbt = AppDM ? AppDM->NewDbT<TvynDbTechIBC>(false) : nullptr;
    if (!logika || !dbt) {
        IF->Log->Error(QStringLiteral("Zapis szablonu wydruku: brak obiektu logiki MI_WSC lub połączenia."));
        // The database object has to be given back on this early exit as well as at the end.
        if (dbt)
            AppDM->DeleteDbT(dbt);
        return;
    }
    logika->Transakcja(true, false, dbt);
    int id = IdSchematu;
    const bool nowy = id == 0 || zapiszJako;
    if (nowy) {
        // A new row starts with the current group and the sort columns of the loaded template;
        // Dodaj receives them as initial values.
        TAppMapa wartosci{{QStringLiteral("GRUPA"), QString::number(Grupa)}};
        for (const char *k : {"SORTOWANIE", "SORTOWANIE_ALIASY", "SORTOWANIE_DETAIL", "SORTOWANIE_DETAIL_ALIASY",
                              "SORTOWANIE_DETAIL2", "SORTOWANIE_DETAIL2_ALIASY"})
            wartosci[QLatin1String(k)] = AppLog::vynValue(&RekordSchematu, QLatin1String(k));
        TAppMapa parametry;
        SetParams(&parametry);
        id = logika->Dodaj(&parametry, &wartosci, this);
    }
    bool zapisany = false;
    // With an id of 0 or less there is no row to write to, and zapisany stays false.
    if (id > 0) {
        try {
            vyn::fb::FbTransaction &tr = dbt->getTransaction();
            // RETURNING ID makes the update answer with the row it changed. For id 12 the answer
            // 12 means saved; if no row has that id, the value is invalid and the save counts as
            // failed.
            const QVariant wynik = dbt->MainConnection()->selectValue(
                tr, QStringLiteral("UPDATE WYDRUKI_SCHEMATY SET SCHEMAT_XML = ? WHERE ID = ? RETURNING ID"),
                {QString::fromUtf8(szablon), id});
            zapisany = wynik.isValid() && wynik.toInt() == id;
            if (!zapisany)
                IF->Log->Error(QStringLiteral("Zapis szablonu wydruku %1: %2")
                                   .arg(id)
                                   .arg(dbt->MainConnection()->lastError().toString()));
        } catch (const std::exception &e) {
            // The exception stops here, so the transaction is still closed and the database object
            // still released below.
            IF->Log->Error(QStringLiteral("Zapis szablonu wydruku: ") + QString::fromLocal8Bit(e.what()));
        }
        if (!zapisany)
            vyn::rtl::showMessage(QStringLiteral("Błąd zapisu szablonu wydruku."));
    }
    // Closes the transaction opened above and passes on whether the text was stored; it must come
    // before DeleteDbT, which gives up the same object.
    logika->Transakcja(false, zapisany, dbt);
    AppDM->DeleteDbT(dbt);
    // Cleared before the new template loads, so that loading does not ask to save again.
    Zmieniony = !zapisany;
    // Loading the new row moves IdSchematu, RekordSchematu, the menus and the title over to it. An
    // overwritten template is already the current one and needs no reload.
    if (nowy && zapisany)
        WczytajSchemat(id);
    // Only a negative id from Dodaj ends here; a failed update has already shown its own box, and
    // an id of 0 passes without a message.
    if (id < 0)
        AppIF->Kom(QStringLiteral("Wystąpił błąd podczas zapisu szablonu!"), vynKmn::kmnBlad);
}

// Passes the aliases and user names of the bound data sets to the template list and editor. Each
// role has its own pair of keys, so the main set and the two details do not overwrite each other,
// and an unbound role is skipped.
void TxfrFRWydrukBazowyPrn::SetParams(TAppMapa *cel) const
{
    if (!cel)
        return;
    const std::tuple<TxfrDaneRaportu *, const char *, const char *> zbiory[] = {
        {DataSetMain, "FIELD_ALIASES", "DS_NAME"},
        {DataSetDetail, "DETAIL_FIELD_ALIASES", "DETAIL_DS_NAME"},
        {DataSetDetail2, "DETAIL2_FIELD_ALIASES", "DETAIL2_DS_NAME"}};
    for (const auto &[dane, aliasy, nazwa] : zbiory) {
        if (!dane)
            continue;
        AppLog::AddIf(cel, QLatin1String(aliasy), dane->Aliasy());
        AppLog::AddIf(cel, QLatin1String(nazwa), dane->NazwaUzytkownika());
    }
}

// Offers the group's templates at the cursor: none gives a message, a single one is loaded at
// once, and two or more open a menu.
void TxfrFRWydrukBazowyPrn::PokazSchematy()
{
    // The menu object is reused, so entries from the previous call have to go first.
    apmSchematy->clear();
    const std::vector<AppWydruki::TPozycja> pozycje = AppWydruki::SchematyMenu(Grupa);
    if (pozycje.empty()) {
        AppIF->Kom(QStringLiteral("Nie zdefiniowano żadnego szablonu wydruku."), vynKmn::kmnInformacja);
        return;
    }
    if (pozycje.size() == 1) {
        WczytajSchemat(pozycje.front().id);
        return;
    }
    // The id travels in the action's data, since the visible code alone does not identify the row.
    for (const AppWydruki::TPozycja &p : pozycje)
        apmSchematy->addAction(p.kod)->setData(p.id);
    // popup returns at once, so the choice is handled after this method has ended.
    apmSchematy->popup(QCursor::pos());
}

void TxfrFRWydrukBazowyPrn::pokazListeSzablonow()
{
    TAppMapa parametry = parametryListy(Grupa, IdSchematu);
    SetParams(&parametry);
    const int lista = IDX("MI_WSC");
    const int wybrany = AppIF->fmLista(lista, true, lista, lista, &parametry, this);
    // A result of 0 or less leaves the current template loaded.
    if (wybrany > 0)
        WczytajSchemat(wybrany);
}

void TxfrFRWydrukBazowyPrn::edytujDefinicje()
{
    TLog *logika = logikaSzablonow();
    if (!logika)
        return;
    TAppMapa wartosci;
    TAppMapa parametry;
    SetParams(&parametry);
    logika->Edytuj(IdSchematu, &parametry, &wartosci, this);
    // Reloaded whatever the editor answered, because the sort columns or the flag in
    // RekordSchematu may have changed. With IdSchematu 0 there is nothing to reload.
    if (IdSchematu > 0)
        WczytajSchemat(IdSchematu);
}
