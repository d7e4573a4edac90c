// SPDX-License-Identifier: GPL-3.0-or-later
#include "uRejestracja.h"
#include "uRejestracjaKroki.h"

#include "Paths.h"
#include "uAppLogLogin.h"
#include "uAppRepozytoria.h"
#include "uModuly.h"
#include "ucxPageControlFrameController.h"
#include "ufmDragDropManager.h"
#include "ufmPanel.h"
#include "uLog.h"
#include "uvynAplikacjaKomunikat.h"
#include "uvynBrakujaceDomeny.h"
#include "uvynDbAction.h"
#include "uvynDbConnectionActions.h"
#include "uvynDbQueryActions.h"
#include "uvynEditRepository.h"
#include "uvynFrameController.h"
#include "uvynFastReportExport.h"
#include "uvynInterface.h"
#include "uvynKwotaSlownie.h"
#include "uvynKodyBledowFirebird.h"
#include "uvynPkgTarvoActions.h"
#include "uvynPresentation.h"
#include "uvynPresentationDlaForm.h"
#include "uvynPresentationGenerator.h"
#include "uvynPrintingSystemTools.h"
#include "uvynQuantumGridTools.h"
#include "uvynSqLite.h"
#include "uvynSqlEngine.h"
#include "uvynSystemLog.h"
#include "uvynTarvo_Crm.h"
#include "uvynTarvo_Dkm.h"
#include "uvynTarvo_Fnn.h"
#include "uvynTarvo_Mgz.h"
#include "uvynTarvo_Prd_Def.h"
#include "uvynTarvo_Zam.h"

#include <set>

// Keeps the program's registration as a table of named steps and runs it once, then deletes the
// logic objects at the end. kroki() builds the rows, KrokiRejestracji() holds the single copy, and
// RegisterActionsAndModules() walks it from top to bottom with a separate try for each row.
// Building the table registers nothing: the steps look up IF, AppIF and the identifiers' numbers
// when they run, so those must be in place by then, not earlier. The flag below is shared with the
// list-frame creators, which set it through FlagaTworzeniaRamki while they build a frame.
bool FrameCreationActive = false;

namespace tarvo {

namespace {

// Builds T's definitions (the object keeps nothing and goes at once).
template <class T>
Krok definicje()
{
    // The constructor call is the whole step, made when the row runs and not when the table is
    // built. If it throws, the catch in RegisterActionsAndModules logs it and only this row is cut
    // short.
    return [] { T budujace(IF); };
}

// The step registers T twice under one number: its list-frame creator in AppIF->ListFrames, and an
// action that creates the frame. If MI_PANEL had the number 7, entry 7 would be filled and the
// action would be named MI_7_FRAME_CREATE, the prefix being the first three characters of the
// identifier.
template <class T>
Krok ramkaListy(const QString &identyfikator)
{
    // ramka() takes the table's address by value, so it is called inside the step, and the step it
    // returns is run at once. Called while the table is being built, it would fix the address
    // AppIF had at that moment. With AppIF null only the action is registered, under number 0.
    return [identyfikator] { ramka<T>(identyfikator, AppIF ? &AppIF->ListFrames : nullptr)(); };
}

// A dialog opener stored in the dialog table.
Krok dialog(const QString &identyfikator, const TDialogOpener &otwieracz)
{
    // The identifier and the opener are captured as copies, because the caller's arguments are
    // temporaries that are gone when the step runs.
    return [identyfikator, otwieracz] {
        // Without AppIF there is no dialog table and the step does nothing. numer() also gives 0
        // while AppIF->IConst is unset, so the constants have to be connected before the steps
        // run.
        if (AppIF)
            AppIF->Dialogs.InsOvr(numer(identyfikator), otwieracz);
    };
}

// The first column of a row is used just for the log line of a failed step; the work carries its
// own copy of the identifier. A new row therefore needs the same name in both places. A name that
// ramkaOkienProduktu or dialogOkienProduktu does not know gives a row without work, which is
// skipped without a message.
std::vector<KrokRejestracji> kroki()
{
    // Both login rows carry this same step, so a pass over the table calls RejestrujAkcjeLogowania
    // twice, once for each name.
    const Krok logowanie = [] { RejestrujAkcjeLogowania(IF); };
    // The order of the rows is the order of the work: the edit repository is set before a plug-in
    // loads, and the plug-ins register before the built-in frames, actions and dialogs. A row that
    // builds on another has to stand below it.
    return {
        // 1. The edit repository of the data module.
        {QStringLiteral("cxerMain"), [] { TvynEditRepository::setRepository(&TAppRepozytoria::cxerMain()); }},
        // 2. The plug-ins.
        {QStringLiteral("MODULY"), [] { ZaladujModuly(FolderModulow()); }},
        // 3. The drag-and-drop boards.
        {QStringLiteral("MI_DRAGDROPMANAGER"), ramkaListy<TfmDragDropManager>(QStringLiteral("MI_DRAGDROPMANAGER"))},
        {QStringLiteral("MI_DD_PRODUKCJA"), ramkaListy<TfmDragDropManager>(QStringLiteral("MI_DD_PRODUKCJA"))},
        {QStringLiteral("MI_DD_PRACOWNICY"), ramkaListy<TfmDragDropManager>(QStringLiteral("MI_DD_PRACOWNICY"))},
        {QStringLiteral("MI_DD_TRANSPORT"), ramkaListy<TfmDragDropManager>(QStringLiteral("MI_DD_TRANSPORT"))},
        {QStringLiteral("MI_DD_TECHNOLOGIE"), ramkaListy<TfmDragDropManager>(QStringLiteral("MI_DD_TECHNOLOGIE"))},
        // 4. - 7.
        {QStringLiteral("MI_DEWUWAGI"), edycjaUwagDokumentu(QStringLiteral("MI_DEWUWAGI"))},
        {QStringLiteral("MI_INFO"), ramkaOkienProduktu(QStringLiteral("MI_INFO"))},
        {QStringLiteral("PV_DYN"), ramkaDynPivot(QStringLiteral("PV_DYN"))},
        {QStringLiteral("MI_PANEL"), ramkaListy<TfmPanel>(QStringLiteral("MI_PANEL"))},
        // 8. Actions.
        {QStringLiteral("FAST_REPORT_EXPORT"), akcja<TvynFastReportExport>(QStringLiteral("FAST_REPORT_EXPORT"))},
        {QStringLiteral("HIDE_COLUMNS"), akcja<TvynQuantumGridTools>(QStringLiteral("HIDE_COLUMNS"))},
        {QStringLiteral("KWOTA_SLOWNIE"), akcja<TvynKwotaSlownie>(QStringLiteral("KWOTA_SLOWNIE"))},
        {QStringLiteral("CREATE_CXPC_FRAME_CONTROLLER"),
         akcja<TcxPageControlFrameControllerCreate>(QStringLiteral("CREATE_CXPC_FRAME_CONTROLLER"))},
        {QStringLiteral("FRAME_REGISTER"), akcja<TvynFCn_FrameRegister>(QStringLiteral("FRAME_REGISTER"))},
        {QStringLiteral("PRINT_GRID"), akcja<TvynPrintingSystemTools>(QStringLiteral("PRINT_GRID"))},
        {QStringLiteral("DB_CREATE"), akcja<TvynDbCreateIBC>(QStringLiteral("DB_CREATE"))},
        {QStringLiteral("DB_CONNECT"), akcja<TvynDbConnectIBC>(QStringLiteral("DB_CONNECT"))},
        {QStringLiteral("DB_DISCONNECT"), akcja<TvynDbDisconnectIBC>(QStringLiteral("DB_DISCONNECT"))},
        {QStringLiteral("GET_QUERY"), akcja<TvynMakeQueryIBC>(QStringLiteral("GET_QUERY"))},
        {QStringLiteral("PREPARE_SQL"), akcja<MakeSelectQuery>(QStringLiteral("PREPARE_SQL"))},
        {QStringLiteral("REFRESH_SELECT_SQL"), akcja<RefreshSelectQuery>(QStringLiteral("REFRESH_SELECT_SQL"))},
        {QStringLiteral("MOD_SQL"), akcja<TvynModSqlIBC>(QStringLiteral("MOD_SQL"))},
        {QStringLiteral("SELECT_RECORD"), akcja<TvynSelRecordIBC>(QStringLiteral("SELECT_RECORD"))},
        {QStringLiteral("DB_DELETE"), akcja<TvynDbDelete>(QStringLiteral("DB_DELETE"))},
        {QStringLiteral("UPDATE_SQL"), akcja<MakeUpdateQuery>(QStringLiteral("UPDATE_SQL"))},
        {QStringLiteral("SET_UP_EDIT_STYLES"), akcja<SetUpEditStyles>(QStringLiteral("SET_UP_EDIT_STYLES"))},
        {QStringLiteral("GET_EDIT_STYLE"), akcja<TvynGetEditStyle>(QStringLiteral("GET_EDIT_STYLE"))},
        {QStringLiteral("GET_EDIT_DISPLAY_FORMAT"),
         akcja<TvynGetDisplayFormat>(QStringLiteral("GET_EDIT_DISPLAY_FORMAT"))},
        {QStringLiteral("PRESENTATION_GENERATOR"),
         akcja<TvynPresentationGenerator>(QStringLiteral("PRESENTATION_GENERATOR"))},
        {QStringLiteral("PREAPARE_DB_VALUE"), akcja<TvynPreapareDbValue>(QStringLiteral("PREAPARE_DB_VALUE"))},
        {QStringLiteral("CHANGE_QUERY_CONTENT"), akcja<TvynChangeQueryContent>(QStringLiteral("CHANGE_QUERY_CONTENT"))},
        {QStringLiteral("SQLITE_INSERT"), akcja<TvynSqLiteInsert>(QStringLiteral("SQLITE_INSERT"))},
        {QStringLiteral("SQLITE_SELECT_RECORDSET"),
         akcja<TvynSqLiteSelectRecordSet>(QStringLiteral("SQLITE_SELECT_RECORDSET"))},
        {QStringLiteral("SQLITE_DELETE"), akcja<TvynSqLiteDelete>(QStringLiteral("SQLITE_DELETE"))},
        // 9. - 12. Browsers, analyses, about box, stock test.
        {QStringLiteral("MI_PRZEGLADARKA_POMOC"), ramkaOkienProduktu(QStringLiteral("MI_PRZEGLADARKA_POMOC"))},
        {QStringLiteral("MI_PRZEGLADARKA_SERWIS"), ramkaOkienProduktu(QStringLiteral("MI_PRZEGLADARKA_SERWIS"))},
        {QStringLiteral("MI_ANALIZY"), ramkaOkienProduktu(QStringLiteral("MI_ANALIZY"))},
        {QStringLiteral("MI_OPROGRAMIE"), ramkaOkienProduktu(QStringLiteral("MI_OPROGRAMIE"))},
        {QStringLiteral("MI_TST"), ramkaOkienProduktu(QStringLiteral("MI_TST"))},
        // 13. The checks the login runs.
        {QStringLiteral("WERSJA_PLIKU"), logowanie},
        {QStringLiteral("SERVER_PROPERTIES"), logowanie},
        // 14. Actions.
        {QStringLiteral("REFRESH_PRESENTATION_ENTITY"),
         akcja<TvynPresentationRefresh>(QStringLiteral("REFRESH_PRESENTATION_ENTITY"))},
        {QStringLiteral("PRESENTATION_ENTITY_SELECTED_ID"),
         akcja<TvynPresentationPobierzId>(QStringLiteral("PRESENTATION_ENTITY_SELECTED_ID"))},
        {QStringLiteral("GET_DATASET"), akcja<TvynGetDataSet>(QStringLiteral("GET_DATASET"))},
        {QStringLiteral("SEL_RECORD_IBC"), akcja<TvynSelRecordMapIBC>(QStringLiteral("SEL_RECORD_IBC"))},
        {QStringLiteral("DB_SELECT"), akcja<TvynDbSelect>(QStringLiteral("DB_SELECT"))},
        {QStringLiteral("DB_SIMPLE_SELECT"), akcja<TvynSimpleSelectIBC>(QStringLiteral("DB_SIMPLE_SELECT"))},
        {QStringLiteral("GET_PRESENTATION_ENTITY_POIONTER"),
         akcja<TvynPresentationEntity_Get_Pointer>(QStringLiteral("GET_PRESENTATION_ENTITY_POIONTER"))},
        {QStringLiteral("PRESENTATION_DO_REFRESH_WARUNEK"),
         akcja<TvynPresentationEntity_Do_Refresh_Warunek>(QStringLiteral("PRESENTATION_DO_REFRESH_WARUNEK"))},
        {QStringLiteral("GRID_ZAPISZ_INI"), akcja<TvynDevGridEntityZapiszUklad>(QStringLiteral("GRID_ZAPISZ_INI"))},
        {QStringLiteral("GRID_WCZYTAJ_INI"), akcja<TvynDevGridEntityWczytajUklad>(QStringLiteral("GRID_WCZYTAJ_INI"))},
        {QStringLiteral("FOCUS_ON_RECORD"), akcja<TvynPresentationUstawId>(QStringLiteral("FOCUS_ON_RECORD"))},
        {QStringLiteral("PRESENTATION_CLOSE_DATA_SOURCE"),
         akcja<TvynPresentationEntity_Close_Data_Source>(QStringLiteral("PRESENTATION_CLOSE_DATA_SOURCE"))},
        {QStringLiteral("KODY_BLEDOW_FIREBIRD"),
         akcja<TvynKodyBledowFirebird_Action>(QStringLiteral("KODY_BLEDOW_FIREBIRD"))},
        // The message window that KODY_BLEDOW_FIREBIRD shows its text in.
        {QStringLiteral("APLIKACJA_KOMUNIKAT"), akcja<TvynAplikacjaKomunikat>(QStringLiteral("APLIKACJA_KOMUNIKAT"))},
        // 15. The second cipher library.
        {QStringLiteral("SZYFROWANIE_LOCKBOX"),
         [] { IF->MdlReg(QStringLiteral("vyncipher2.so"), QStringLiteral("SZYFROWANIE_LOCKBOX")); }},
        // 16. The definition builders of the product core.
        {QStringLiteral("TvynBrakujaceDomeny"), definicje<TvynBrakujaceDomeny>()},
        {QStringLiteral("TvynPresentationDlaForm"), definicje<TvynPresentationDlaForm>()},
        {QStringLiteral("TvynPkgTarvoActions"), definicje<TvynPkgTarvoActions>()},
        // The document definitions come first: the finance view joins their descriptions, and the
        // warehouse and contact-person definitions build on the finance ones.
        {QStringLiteral("TvynTarvo_Dkm"), definicje<TvynTarvo_Dkm>()},
        {QStringLiteral("TvynTarvo_Fnn"), definicje<TvynTarvo_Fnn>()},
        {QStringLiteral("TvynTarvo_Mgz"), definicje<TvynTarvo_Mgz>()},
        {QStringLiteral("TvynTarvo_Prd_Def"), definicje<TvynTarvo_Prd_Def>()},
        {QStringLiteral("TvynTarvo_Zam"), definicje<TvynTarvo_Zam>()},
        {QStringLiteral("TvynTarvo_Crm"), definicje<TvynTarvo_Crm>()},
        // 17. The shared dialogs.
        {QStringLiteral("DI_ZGLOS_BLAD"), dialogOkienProduktu(QStringLiteral("DI_ZGLOS_BLAD"))},
        {QStringLiteral("DI_PRN_GRID"), dialog(QStringLiteral("DI_PRN_GRID"), &OtworzDrukListy)},
        {QStringLiteral("DI_OKRES"), dialogOkienProduktu(QStringLiteral("DI_OKRES"))},
    };
}

}   // namespace

// The reference stays valid until the program ends and the table cannot be changed through it, so
// callers may keep it or walk it again.
const std::vector<KrokRejestracji> &KrokiRejestracji()
{
    // Built on the first call and kept. As the steps read the global objects only when run, a
    // first call made before IF or AppIF exists still gives a usable table.
    static const std::vector<KrokRejestracji> tabela = kroki();
    return tabela;
}

// Returns the stored value itself, so assigning to the result changes the folder. The MODULY row
// reads it when it runs; a change made after that no longer affects the loading.
QString &FolderModulow()
{
    // The program's folder is asked for once, on the first call; later calls return whatever was
    // last assigned.
    static QString folder = vyn::rtl::programFolder();
    return folder;
}

// The exception itself is not passed on, only the place where it was caught.
void ZapiszWyjatek(const QString &gdzie)
{
    // The namespace must be written out: the bare name would find this very function and call it
    // without end.
    vyn::views::ZapiszWyjatek(gdzie);
}

}   // namespace tarvo

// Rows that ran before a failing one keep their effect, and so does whatever the failing row had
// done before it threw; nothing is rolled back.
void RegisterActionsAndModules()
{
    // The action steps call IF without a check of their own, so the whole pass is dropped when it
    // is null.
    if (!IF)
        return;
    // AppIF is not checked here: the steps that fill its tables test it themselves.
    for (const tarvo::KrokRejestracji &krok : tarvo::KrokiRejestracji()) {
        // Calling an empty std::function throws std::bad_function_call, so without this check a
        // row that has no work yet would be logged as an error.
        if (!krok.wykonaj)
            continue;
        // The try stands inside the loop so that one failure does not end the pass.
        try {
            krok.wykonaj();
        } catch (...) {
            // The row's name ends the place text, for example "RegisterActionsAndModules
            // MI_PANEL", which tells the failed rows apart in the log.
            tarvo::ZapiszWyjatek(QStringLiteral("RegisterActionsAndModules ") + krok.nazwa);
        }
    }
}

// A second call finds only null entries and deletes nothing. Pointers to logic objects that other
// code still holds are dangling afterwards, which is why the tabs have to be closed first.
void FreeLogicObjects()
{
    if (!AppIF)
        return;
    // An object held under two numbers is deleted once.
    std::set<TLog *> usuniete;
    // Walks all numbers from 0 to Size() - 1, used or not; unused entries come back as null and
    // are passed over below.
    for (int i = 0; i < TAppInterface::Size(); ++i) {
        TLog *log = AppIF->Logs.Val(i);
        // The entry is cleared before the delete, so a destructor that looks under this number
        // finds null and not the object being destroyed.
        AppIF->Logs.InsOvr(i, nullptr);
        // insert() reports true only for an address not seen before. With one object under 5 and
        // 9, it is deleted at 5; at 9 the insert fails and the old pointer is merely compared, not
        // followed.
        if (log && usuniete.insert(log).second)
            delete log;
    }
}
