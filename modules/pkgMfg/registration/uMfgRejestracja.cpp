// SPDX-License-Identifier: GPL-3.0-or-later
#include "uMfgRejestracja.h"

#include "uLogSpr.h"
#include "uLogWkg.h"
#include "uLogEcz.h"
#include "uLogEil.h"
#include "uLogEpr.h"
#include "uLogKjk.h"
#include "uLogW2k.h"
#include "uLogWkn.h"
#include "uLogZpr.h"
#include "uLogZsr.h"
#include "uLogPrzr.h"
#include "ufmPrzrListy.h"
#include "ufrPrzrDialogi.h"
#include "ufrPrzrEdc.h"
#include "ufrEczEdc.h"
#include "ufmEczListy.h"
#include "ufmEprPrdLst.h"
#include "ufmKlnRcp.h"
#include "ufrEilEdc.h"
#include "ufrEprEdc.h"
#include "ufmEprListy.h"
#include "ufmPlanListy.h"
#include "ufmRprPrdListy.h"
#include "ufrKartaPrdFF.h"
#include "ufrKartaPrdPrn.h"
#include "ufrRaportPrdFF.h"
#include "ufrZsrPrcPrn.h"
#include "ufrEprIloscDlg.h"
#include "ufrEprPrcDlg.h"
#include "ufrZmienEtapDlg.h"
#include "ufmZsrKorLst.h"
#include "ufmZsrListy.h"
#include "ufmDpzRprLst.h"
#include "ufmDpzPrdLst.h"
#include "ufmZprPz_Lst.h"
#include "ufmZprPz2_Lst.h"
#include "ufmZptZpr2Lst.h"
#include "ufrZsrEdc.h"
#include "ufrZsrEdc_.h"
#include "uLogZprPz.h"
#include "ufmDewZprpzLst.h"
#include "ufmZprPzLst.h"
#include "ufrZprPzEdc.h"
#include "ufmItemListy.h"
#include "ufrKjkDialogi.h"
#include "ufmKjkLst.h"
#include "ufmPrtKontrolaLst.h"
#include "ufmPrtKjkLst.h"
#include "ufmZprPzKjkLst.h"
#include "ufrKjkEdc.h"
#include "ufrKjkPrn.h"
#include "ufrW2kEdc.h"
#include "ufmSprLst.h"
#include "ufmTrmPrd.h"
#include "ufmTrmSzc.h"
#include "ufmZlcTree.h"
#include "ufmWkgLst.h"
#include "ufmWknLst.h"
#include "ufrSprEdc.h"
#include "ufmZprLst.h"
#include "ufrZprEdc.h"
#include "ufrZprPrn.h"
#include "ufrNsrDlg.h"
#include "ufrNsr3Dlg.h"
#include "ufrNsrPrn.h"
#include "ufrWkgEdc.h"
#include "ufrWknEdc.h"
#include "uxfrLista.h"
#include "uLog.h"
#include "uLogCommon.h"
#include "uAppInterface.h"
#include "uvynAction.h"
#include "uvynInterface.h"

#include <QApplication>

namespace {

// The steps of a list, of an entity with its form and logic, and of a frame without a window.
const std::initializer_list<TKrokRejestracji> kLista = {krOkno, krAkcja, krRamka};
// Adds the edit form and the logic to the steps of a plain list. A row using it therefore names
// all three classes and joins Lista, Edycja and Logika with "|"; the MI_KJK row does so with
// TfmKjkLst, TfrKjkEdc and LogKjk.
const std::initializer_list<TKrokRejestracji> kEncja = {krOkno, krAkcja, krRamka, krEdycja, krLogika};
// The same as kLista without krOkno. Rows with these steps supply their class through Ramka, not
// Lista, and have no edit form or logic.
const std::initializer_list<TKrokRejestracji> kRamka = {krAkcja, krRamka};

// An action outside the table: MfgRejestrujAkcje registers it on its own, because it opens a free
// form directly and has to check a right first. It returns -1 when the user is refused, otherwise
// whatever running the form returns.
class TAkcjaRaportuProdukcji : public TvynAction
{
public:
    // The name is the same text under which MfgRejestrujAkcje enters the action in the registry;
    // change both together.
    TAkcjaRaportuProdukcji() : TvynAction(QStringLiteral("RAPORT_PRODUKCJI")) {}
    // The parameter is unnamed because it is not used: the report opens the same way wherever the
    // action is called from.
    QVariant Action(TvynParametry *) override
    {
        // Costs and work time of workers: only for a user with the production right.
        if (!LogCommon::Uprawnienie(QStringLiteral("UPR_PRD"), QStringLiteral("UPRAWNIENIA_MODULY"))) {
            // The message needs AppIF. Without it the user is refused silently, but refused all
            // the same.
            if (AppIF)
                AppIF->Kom(TLog::BrakUprawnien, vynKmn::kmnInformacja);
            // Leaves before the form is created, so nothing of the report is built for a user
            // without the right.
            return -1;
        }
        // The map is local and the form receives its address. The form must not use it after
        // Uruchom has returned, so this object cannot be allowed to outlast the call.
        TxfrFreeForm::TMapa parametry;
        // The form is passed as a function that creates it, not as a finished object. The active
        // window is therefore looked up at the moment of creation and becomes the owner; it is
        // null when no window of the program is active.
        return TxfrFreeForm::Uruchom(
            -1, [&] { return std::make_unique<TfrRaportPrdFF>(QApplication::activeWindow(), &parametry); });
    }
};

}   // namespace

// The one place that links identifiers to classes. Each row gives a class twice, as text and as a
// template argument. The compiler checks only the template argument, so a renamed class must be
// corrected by hand in the text. The steps, the class names and the joined templates of a row have
// to agree: MI_ZSR_ has the single step krEdycja, names only TfrZsrEdc_ and supplies only Edycja,
// while MI_EIL adds krLogika and with it LogEil and Logika. An empty text stands for a part the
// row does not have.
const std::vector<TWierszRejestracji> &MfgTabelaRejestracji()
{
    // Name, steps in the order performed, frame (dialog, print, free form) class, edit form, logic
    // class. The two identifiers of a shared list (MI_DPZPRD and MI_DPZPRD2, MI_ZPRPZ_ and MI_ZPRPZ_2,
    // MI_ZPRPZ2_ and MI_ZPRPZ2_2) each get the list's window and frame and an action of their own.
    static const std::vector<TWierszRejestracji> tabela = {
        // documents of a production-order item
        {"MI_DEWZPRPZ", kLista, "TfmDewZprpzLst", "", "", Lista<TfmDewZprpzLst, TxfrLista>()},
        // workers assigned to an order item, the item list's tab
        {"MI_PPRZAL", kLista, "TfmPprZalLst", "", "", Lista<TfmPprZalLst, TxfrLista>()},
        // work-time registrations
        {"MI_ECZ", kEncja, "TfmEczZalLst", "TfrEczEdc", "LogEcz",
         Lista<TfmEczZalLst, TxfrLista>() | Edycja<TfrEczEdc>() | Logika<LogEcz>()},
        {"MI_GLBECZ", kLista, "TfmEczLst", "", "", Lista<TfmEczLst, TxfrLista>()},
        // the work-time calendar
        {"MI_KLNRCP", kRamka, "TfmKlnRcp", "", "", Ramka<TfmKlnRcp>()},
        {"MI_EIL", {krEdycja, krLogika}, "", "TfrEilEdc", "LogEil", Edycja<TfrEilEdc>() | Logika<LogEil>()},
        // document lines of production
        {"MI_DPZPRD", kLista, "TfmDpzPrdLst", "", "", Lista<TfmDpzPrdLst, TxfrLista>()},
        {"MI_DPZPRD2", kLista, "TfmDpzPrdLst", "", "", Lista<TfmDpzPrdLst, TxfrLista>()},
        {"MI_DPZRPR", kLista, "TfmDpzRprLst", "", "", Lista<TfmDpzRprLst, TxfrLista>()},
        // production stages
        {"MI_EPR", kEncja, "TfmEprLst", "TfrEprEdc", "LogEpr",
         Lista<TfmEprLst, TxfrLista>() | Edycja<TfrEprEdc>() | Logika<LogEpr>()},
        {"MI_EPRPRD", kLista, "TfmEprPrdLst", "", "", Lista<TfmEprPrdLst, TxfrLista>()},
        // quality control
        {"MI_ZPRPZKJK", kLista, "TfmZprPzKjkLst", "", "", Lista<TfmZprPzKjkLst, TxfrLista>()},
        {"MI_PRTKJK", kLista, "TfmPrtKjkLst", "", "", Lista<TfmPrtKjkLst, TxfrLista>()},
        {"MI_KJK", kEncja, "TfmKjkLst", "TfrKjkEdc", "LogKjk",
         Lista<TfmKjkLst, TxfrLista>() | Edycja<TfrKjkEdc>() | Logika<LogKjk>()},
        // production reports
        {"MI_RPRPRDPRC", kLista, "TfmRprPrdPrcLst", "", "", Lista<TfmRprPrdPrcLst, TxfrLista>()},
        {"MI_RPRPRDPRD", kLista, "TfmRprPrdPrdLst", "", "", Lista<TfmRprPrdPrdLst, TxfrLista>()},
        {"MI_RPRPRDPRDBAZ", kLista, "TfmRprPrdPrdBazLst", "", "", Lista<TfmRprPrdPrdBazLst, TxfrLista>()},
        // production orders, their items and materials
        {"MI_ZPTZPR2", kLista, "TfmZptZpr2Lst", "", "", Lista<TfmZptZpr2Lst, TxfrLista>()},
        {"MI_ZPR2", kLista, "TfmZpr2Lst", "", "", Lista<TfmZpr2Lst, TxfrLista>()},
        {"MI_ZPRPZSUR", kLista, "TfmZprpzSurLst", "", "", Lista<TfmZprpzSurLst, TxfrLista>()},
        {"MI_RPRPRDZSR", kLista, "TfmRprPrdZsrLst", "", "", Lista<TfmRprPrdZsrLst, TxfrLista>()},
        {"MI_RPRPRDSRW", kLista, "TfmRprPrdSrwLst", "", "", Lista<TfmRprPrdSrwLst, TxfrLista>()},
        // production orders
        {"MI_ZPR", kEncja, "TfmZprLst", "TfrZprEdc", "LogZpr",
         Lista<TfmZprLst, TxfrLista>() | Edycja<TfrZprEdc>() | Logika<LogZpr>()},
        {"MI_ZPRPZ_", kLista, "TfmZprPz_Lst", "", "", Lista<TfmZprPz_Lst, TxfrLista>()},
        {"MI_ZPRPZ_2", kLista, "TfmZprPz_Lst", "", "", Lista<TfmZprPz_Lst, TxfrLista>()},
        {"MI_ZPRPZ", kEncja, "TfmZprPzLst", "TfrZprPzEdc", "LogZprPz",
         Lista<TfmZprPzLst, TxfrLista>() | Edycja<TfrZprPzEdc>() | Logika<LogZprPz>()},
        {"MI_ZPRPZ2_", kLista, "TfmZprPz2_Lst", "", "", Lista<TfmZprPz2_Lst, TxfrLista>()},
        {"MI_ZPRPZ2_2", kLista, "TfmZprPz2_Lst", "", "", Lista<TfmZprPz2_Lst, TxfrLista>()},
        {"MI_ZSR", kEncja, "TfmZsrLstZal", "TfrZsrEdc", "LogZsr",
         Lista<TfmZsrLstZal, TxfrLista>() | Edycja<TfrZsrEdc>() | Logika<LogZsr>()},
        {"MI_ZSR_", {krEdycja}, "", "TfrZsrEdc_", "", Edycja<TfrZsrEdc_>()},
        // stages, workers and machines
        {"MI_EPRPRC", kLista, "TfmEprPrcLst", "", "", Lista<TfmEprPrcLst, TxfrLista>()},
        {"MI_EPRMSZ", kLista, "TfmEprMszLst", "", "", Lista<TfmEprMszLst, TxfrLista>()},
        {"MI_PRCPRD", kLista, "TfmPrcPrdLst", "", "", Lista<TfmPrcPrdLst, TxfrLista>()},
        {"MI_PRCETP", kLista, "TfmPrcEtpLst", "", "", Lista<TfmPrcEtpLst, TxfrLista>()},
        {"MI_MSZPRD", kLista, "TfmMszPrdLst", "", "", Lista<TfmMszPrdLst, TxfrLista>()},
        // waybills of a serial-numbered product
        {"MI_LPPLPE", kLista, "TfmLppLpeLst", "", "", Lista<TfmLppLpeLst, TxfrLista>()},
        // defects and defect groups
        {"MI_WKN", kEncja, "TfmWknLst", "TfrWknEdc", "LogWkn",
         Lista<TfmWknLst, TxfrLista>() | Edycja<TfrWknEdc>() | Logika<LogWkn>()},
        {"MI_WKG", kEncja, "TfmWkgLst", "TfrWkgEdc", "LogWkg",
         Lista<TfmWkgLst, TxfrLista>() | Edycja<TfrWkgEdc>() | Logika<LogWkg>()},
        {"MI_WKNWKG", kLista, "TfmWknWkgLst", "", "", Lista<TfmWknWkgLst, TxfrLista>()},
        // defect entries of a control
        {"MI_W2K", kEncja, "TfmW2kLst", "TfrW2kEdc", "LogW2k",
         Lista<TfmW2kLst, TxfrLista>() | Edycja<TfrW2kEdc>() | Logika<LogW2k>()},
        // the shop-floor terminal
        {"MI_TRMPRD", kRamka, "TfmTrmPrd", "", "", Ramka<TfmTrmPrd>()},
        {"MI_TRMSZC", kRamka, "TfmTrmSzc", "", "", Ramka<TfmTrmSzc>()},
        // reservations of materials for workers, corrections, raw-material returns
        {"MI_RZWPRC", kLista, "TfmRzwPrcLst", "", "", Lista<TfmRzwPrcLst, TxfrLista>()},
        {"MI_ZSRKOR", kLista, "TfmZsrKorLst", "", "", Lista<TfmZsrKorLst, TxfrLista>()},
        {"MI_PRZR", kEncja, "TfmPrzrLst", "TfrPrzrEdc", "LogPrzr",
         Lista<TfmPrzrLst, TxfrLista>() | Edycja<TfrPrzrEdc>() | Logika<LogPrzr>()},
        // batch statuses
        {"MI_SPR", kEncja, "TfmSprLst", "TfrSprEdc", "LogSpr",
         Lista<TfmSprLst, TxfrLista>() | Edycja<TfrSprEdc>() | Logika<LogSpr>()},
        {"MI_PRT_KONTROLA", kLista, "TfmPrtKontrolaLst", "", "", Lista<TfmPrtKontrolaLst, TxfrLista>()},
        // attachments as a tree
        {"MI_ZLC_TREE", kRamka, "TfmZlcTree", "", "", Ramka<TfmZlcTree>()},
        // dialogs, prints and the product card
        {"DI_PRC_TRM", {krDialog}, "TfrEprPrcDlg", "", "", Dialog<TfrEprPrcDlg>()},
        {"DI_PRZR_TRM", {krDialog}, "TfrPrzrTrmDlg", "", "", Dialog<TfrPrzrTrmDlg>()},
        {"DI_RZWPRC", {krDialog}, "TfrRzwPrcDlg", "", "", Dialog<TfrRzwPrcDlg>()},
        {"PI_NSR", {krWydruk}, "TfrNsrPrn", "", "", Wydruk<TfrNsrPrn>()},
        {"PI_ZPR", {krWydruk}, "TfrZprPrn", "", "", Wydruk<TfrZprPrn>()},
        {"FFI_KRTPRD", {krFreeForm}, "TfrKartaPrdFF", "", "", FreeForm<TfrKartaPrdFF>()},
        {"DI_NSR", {krDialog}, "TfrNsrDlg", "", "", Dialog<TfrNsrDlg>()},
        {"DI_ZMIEN_ETAP", {krDialog}, "TfrZmienEtapDlg", "", "", Dialog<TfrZmienEtapDlg>()},
        {"DI_EPR_ILOSC", {krDialog}, "TfrEprIloscDlg", "", "", Dialog<TfrEprIloscDlg>()},
        {"PI_ZSRPRC", {krWydruk}, "TfrZsrPrcPrn", "", "", Wydruk<TfrZsrPrcPrn>()},
        {"DI_PRT_ILOSC", {krDialog}, "TfrPrtIloscDlg", "", "", Dialog<TfrPrtIloscDlg>()},
        {"DI_KJK_ZAKONCZ", {krDialog}, "TfrKjkZakonczDlg", "", "", Dialog<TfrKjkZakonczDlg>()},
        {"PI_KJKRAPORT", {krWydruk}, "TfrKjkPrn", "", "", Wydruk<TfrKjkPrn>()},
        {"PI_KRTPRD", {krWydruk}, "TfrKartaPrdPrn", "", "", Wydruk<TfrKartaPrdPrn>()},
        {"DI_NSR3", {krDialog}, "TfrNsr3Dlg", "", "", Dialog<TfrNsr3Dlg>()},
        {"DI_PRZR", {krDialog}, "TfrPrzrDlg", "", "", Dialog<TfrPrzrDlg>()},
    };
    // The table is a static local, built on the first call and kept until the program ends, so the
    // reference stays valid and later calls return the same rows. Other forms depend on them:
    // TfrKjkEdc looks for the list frame of MI_W2K and leaves its defects tab empty when there is
    // none, so that row must keep the krRamka step contained in kEncja.
    return tabela;
}

// Registers what the table cannot describe. The plug-in's entry point calls it after
// RejestrujModul within the same try block, so an exception leaving that call means this one is
// not reached.
void MfgRejestrujAkcje(TvynInterface *rejestr)
{
    // A null registry is passed over without an error, and the production report then has no
    // action.
    if (rejestr)
        rejestr->ActReg(QStringLiteral("RAPORT_PRODUKCJI"), vynNew<TAkcjaRaportuProdukcji>());
}
