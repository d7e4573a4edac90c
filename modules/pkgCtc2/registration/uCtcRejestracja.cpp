// SPDX-License-Identifier: GPL-3.0-or-later
#include "uCtcRejestracja.h"

#include "uLogAkt.h"
#include "ufrAktEdc.h"
#include "ufmAktLst.h"
#include "uLogPrj.h"
#include "uLogCzlonkowie.h"
#include "uLogEtapy.h"
#include "uLogEml.h"
#include "uLogEod.h"
#include "ufmEmlLst.h"
#include "ufmEodLst.h"
#include "ufrEmlEdc.h"
#include "ufrEodDlg.h"
#include "ufrEodEdc.h"
#include "ufmEtapyLst.h"
#include "ufrEtapyEdc.h"
#include "ufmCzlonkowieLst.h"
#include "ufmPrjLst.h"
#include "ufrPrjEdc.h"
#include "uLogK2K.h"
#include "uLogKgr.h"
#include "uLogKln.h"
#include "uLogKnt.h"
#include "uLogKps.h"
#include "uLogOkn.h"
#include "ufrOknEdc.h"
#include "ufmOknLst.h"
#include "ufmOknZalLst.h"
#include "uLogAdr.h"
#include "ufmAdrLst.h"
#include "ufrAdrEdc.h"
#include "ufmDewLst.h"
#include "ufmPodLst.h"
#include "ufmPodPrdLst.h"
#include "ufrPodEdc.h"
#include "ufmPrdCzesciLst.h"
#include "uLogPod.h"
#include "uLogAgr.h"
#include "uLogApr.h"
#include "uLogPpr.h"
#include "ufmKlnLst.h"
#include "ufmKlnLstZal.h"
#include "ufmKlnTree.h"
#include "ufmMainZalLst.h"
#include "ufrAgrEdc.h"
#include "ufmKntLst.h"
#include "ufmKpsLst.h"
#include "ufmK2KLst.h"
#include "ufmKgrLst.h"
#include "ufrKntEdc.h"
#include "ufrKntEdc_.h"
#include "ufrKntPrn.h"
#include "ufrKgrEdc.h"
#include "ufrKpsEdc.h"
#include "ufrSelDlg.h"
#include "ufmKalendarz.h"
#include "ufmKln.h"
#include "ufrKlnDlg.h"
#include "ufrKlnEdc.h"
#include "uxfrLista.h"
#include "uPismaSlowniki.h"
#include "ufrRtfViewDlg.h"
#include "ufrZmiennaDlg.h"
#include "uLogPps.h"
#include "ufmPpsLst.h"
#include "ufrPpsEdc.h"
#include "uLogPsm.h"
#include "ufmPsmLst.h"
#include "ufrPsmEdc.h"
#include "uLogPwp.h"
#include "uLogPzm.h"
#include "uLogPwz.h"
#include "ufmPwzLst.h"
#include "ufrPwzEdc.h"
#include "ufmPismaSlownikLst.h"
#include "ufmPismaTree.h"
#include "ufrPismaSlownikEdc.h"

#include <initializer_list>

namespace {

using K = std::initializer_list<TKrokRejestracji>;
// The steps of a row in the order performed: list window, list frame, frame action, edit form,
// logic object (a dialog or a print alone).
const K kLista = {krOkno, krRamka, krAkcja};
// The full set, for records with a list, an edit form and logic: MI_PRJ runs through window, frame
// and action with TfmPrjLst, then TfrPrjEdc and last LogPrj. These sets are constants at namespace
// scope because an initializer_list merely refers to its array of elements; here that array lives
// as long as the program, whereas one made inside a function and returned would refer to an array
// already gone.
const K kListaEdycja = {krOkno, krRamka, krAkcja, krEdycja, krLogika};
// For records that have a list and logic but no edit form in this table, such as the members of a
// project (MI_PKN, MI_PUZ) or the users of a task (MI_ZUZ). The edit form column of such a row is
// an empty string, and its last column joins Lista and Logika without Edycja.
const K kListaLogika = {krOkno, krRamka, krAkcja, krLogika};
// For views that are shown as a frame and have no list window: the calendars and the trees. Their
// rows use Ramka with the one class instead of Lista, which also takes TxfrLista, and leave the
// edit form and logic columns empty.
const K kRamka = {krRamka, krAkcja};
// For a record whose list is not among these rows: MI_AGR gives an edit form and logic and leaves
// the frame column empty. A caller asking for a list frame under that identifier gets none from
// this table.
const K kEdycjaLogika = {krEdycja, krLogika};
// For records that have neither a list nor a form here, namely MI_APR, MI_KSZ and MI_PPR. Both
// class columns before the logic class are empty strings.
const K kLogika = {krLogika};
// Used by the rows whose identifiers begin with DI_. The dialog's class stands in the third
// column, where other rows name their list, and the edit form and logic columns stay empty.
const K kDialog = {krDialog};

}   // namespace

// Each class is named twice in its row, as a string and as a template argument. The compiler
// checks just the argument, so a rename has to change both. The steps and the last column must
// agree as well: MI_PET has kListaEdycja and therefore Lista, Edycja and Logika. A row with kLista
// alone has no logic of its own: the project window pairs frame MI_PETZAL with the logic of
// MI_PET, so both rows are needed for its stages tab. Sets used by a single row, as for MI_ADR or
// MI_KPS, are written out in place.
const std::vector<TWierszRejestracji> &CtcTabelaRejestracji()
{
    // Name, steps, frame (dialog, print) class, edit form, logic class. A row with CzekaReszta() has
    // some of its classes; its other steps wait.
    static const std::vector<TWierszRejestracji> tabela = {
        // memberships of contractors in groups
        {"MI_K2K", kListaLogika, "TfmK2KLst", "", "LogK2K", Lista<TfmK2KLst, TxfrLista>() | Logika<LogK2K>()},
        {"MI_ZUZ", kListaLogika, "TfmZuzLst", "", "LogZuz", Lista<TfmZuzLst, TxfrLista>() | Logika<LogZuz>()},
        {"MI_PET", kListaEdycja, "TfmPetLst", "TfrPetEdc", "LogPet",
         Lista<TfmPetLst, TxfrLista>() | Edycja<TfrPetEdc>() | Logika<LogPet>()},
        {"MI_PETZAL", kLista, "TfmPetZalLst", "", "", Lista<TfmPetZalLst, TxfrLista>()},
        {"MI_PKN", kListaLogika, "TfmPknLst", "", "LogPkn", Lista<TfmPknLst, TxfrLista>() | Logika<LogPkn>()},
        {"MI_PUZ", kListaLogika, "TfmPuzLst", "", "LogPuz", Lista<TfmPuzLst, TxfrLista>() | Logika<LogPuz>()},
        {"MI_PZDZAL", kLista, "TfmPzdZalLst", "", "", Lista<TfmPzdZalLst, TxfrLista>()},
        {"MI_PZD", kListaEdycja, "TfmPzdLst", "TfrPzdEdc", "LogPzd",
         Lista<TfmPzdLst, TxfrLista>() | Edycja<TfrPzdEdc>() | Logika<LogPzd>()},
        // contractor groups
        {"MI_KGR", kListaEdycja, "TfmKgrLst", "TfrKgrEdc", "LogKgr",
         Lista<TfmKgrLst, TxfrLista>() | Edycja<TfrKgrEdc>() | Logika<LogKgr>()},
        // outgoing e-mail: messages and their recipients
        {"MI_EML", kListaEdycja, "TfmEmlLst", "TfrEmlEdc", "LogEml",
         Lista<TfmEmlLst, TxfrLista>() | Edycja<TfrEmlEdc>() | Logika<LogEml>()},
        {"MI_EOD", kListaEdycja, "TfmEodLst", "TfrEodEdc", "LogEod",
         Lista<TfmEodLst, TxfrLista>() | Edycja<TfrEodEdc>() | Logika<LogEod>()},
        {"MI_KLN", kListaEdycja, "TfmKlnLst", "TfrKlnEdc", "LogKln",
         Lista<TfmKlnLst, TxfrLista>() | Edycja<TfrKlnEdc>() | Logika<LogKln>()},
        {"DI_KLN", kDialog, "TfrKlnDlg", "", "", Dialog<TfrKlnDlg>()},
        {"MI_KLN2", kRamka, "TfmKln", "", "", Ramka<TfmKln>()},
        {"MI_KALENDARZ", kRamka, "TfmKalendarz", "", "", Ramka<TfmKalendarz>()},
        // contractors
        {"MI_KNT", kListaEdycja, "TfmKntLst", "TfrKntEdc", "LogKnt",
         Lista<TfmKntLst, TxfrLista>() | Edycja<TfrKntEdc>() | Logika<LogKnt>()},
        {"MI_KNT_", {krEdycja}, "", "TfrKntEdc_", "", Edycja<TfrKntEdc_>()},
        {"MI_OKNZAL", kLista, "TfmOknZalLst", "", "", Lista<TfmOknZalLst, TxfrLista>()},
        {"MI_OKN", kListaEdycja, "TfmOknLst", "TfrOknEdc", "LogOkn",
         Lista<TfmOknLst, TxfrLista>() | Edycja<TfrOknEdc>() | Logika<LogOkn>()},
        {"MI_AKT2KNT", kLista, "TfmAkt2KntLst", "", "", Lista<TfmAkt2KntLst, TxfrLista>()},
        {"MI_AKT2OKN", kLista, "TfmAkt2OknLst", "", "", Lista<TfmAkt2OknLst, TxfrLista>()},
        {"MI_AKT2PRJ", kLista, "TfmAkt2PrjLst", "", "", Lista<TfmAkt2PrjLst, TxfrLista>()},
        {"MI_AKT", kListaEdycja, "TfmAktLst", "TfrAktEdc", "LogAkt",
         Lista<TfmAktLst, TxfrLista>() | Edycja<TfrAktEdc>() | Logika<LogAkt>()},
        {"MI_PRJ", kListaEdycja, "TfmPrjLst", "TfrPrjEdc", "LogPrj",
         Lista<TfmPrjLst, TxfrLista>() | Edycja<TfrPrjEdc>() | Logika<LogPrj>()},
        {"MI_KLNZAL", kLista, "TfmKlnLstZal", "", "", Lista<TfmKlnLstZal, TxfrLista>()},
        // the documents of one contractor: only the list here, its edit form and logic are the
        // documents plug-in's
        {"MI_DEW", kLista, "TfmDewLst", "", "", Lista<TfmDewLst, TxfrLista>()},
        // addresses: a window and a frame, no frame action
        {"MI_ADR",
         {krOkno, krRamka, krEdycja, krLogika},
         "TfmAdrLst",
         "TfrAdrEdc",
         "LogAdr",
         Lista<TfmAdrLst, TxfrLista>() | Edycja<TfrAdrEdc>() | Logika<LogAdr>()},
        {"DI_EOD", kDialog, "TfrEodDlg", "", "", Dialog<TfrEodDlg>()},
        {"DI_SEL", kDialog, "TfrSelDlg", "", "", Dialog<TfrSelDlg>()},
        {"MI_APR", kLogika, "", "", "LogApr", Logika<LogApr>()},
        // work calendar templates: a window only
        {"MI_KPS",
         {krOkno, krEdycja, krLogika},
         "TfmKpsLst",
         "TfrKpsEdc",
         "LogKps",
         Lista<TfmKpsLst, TxfrLista>() | Edycja<TfrKpsEdc>() | Logika<LogKps>()},
        {"MI_KSZ", kLogika, "", "", "LogKsz", Logika<LogKsz>()},
        {"MI_PGR", kListaEdycja, "TfmPgrLst", "TfrPgrEdc", "LogPgr",
         Lista<TfmPgrLst, TxfrLista>() | Edycja<TfrPgrEdc>() | Logika<LogPgr>()},
        {"MI_PSM", kListaEdycja, "TfmPsmLst", "TfrPsmEdc", "LogPsm",
         Lista<TfmPsmLst, TxfrLista>() | Edycja<TfrPsmEdc>() | Logika<LogPsm>()},
        {"MI_PPS", kListaEdycja, "TfmPpsLst", "TfrPpsEdc", "LogPps",
         Lista<TfmPpsLst, TxfrLista>() | Edycja<TfrPpsEdc>() | Logika<LogPps>()},
        {"MI_PWZ", kListaEdycja, "TfmPwzLst", "TfrPwzEdc", "LogPwz",
         Lista<TfmPwzLst, TxfrLista>() | Edycja<TfrPwzEdc>() | Logika<LogPwz>()},
        {"MI_PWP", kListaEdycja, "TfmPwpLst", "TfrPwpEdc", "LogPwp",
         Lista<TfmPwpLst, TxfrLista>() | Edycja<TfrPwpEdc>() | Logika<LogPwp>()},
        {"MI_PZM", kListaEdycja, "TfmPzmLst", "TfrPzmEdc", "LogPzm",
         Lista<TfmPzmLst, TxfrLista>() | Edycja<TfrPzmEdc>() | Logika<LogPzm>()},
        {"MI_PSR", kListaEdycja, "TfmPsrLst", "TfrPsrEdc", "LogPsr",
         Lista<TfmPsrLst, TxfrLista>() | Edycja<TfrPsrEdc>() | Logika<LogPsr>()},
        {"MI_POD", kListaEdycja, "TfmPodLst", "TfrPodEdc", "LogPod",
         Lista<TfmPodLst, TxfrLista>() | Edycja<TfrPodEdc>() | Logika<LogPod>()},
        {"MI_PODPRD", kLista, "TfmPodPrdLst", "", "", Lista<TfmPodPrdLst, TxfrLista>()},
        {"MI_MAINZAL", kLista, "TfmMainZalLst", "", "", Lista<TfmMainZalLst, TxfrLista>()},
        {"MI_AGR", kEdycjaLogika, "", "TfrAgrEdc", "LogAgr", Edycja<TfrAgrEdc>() | Logika<LogAgr>()},
        {"MI_PRDCZESCI", kLista, "TfmPrdCzesciLst", "", "", Lista<TfmPrdCzesciLst, TxfrLista>()},
        {"MI_PPR", kLogika, "", "", "LogPpr", Logika<LogPpr>()},
        {"MI_PGR_TREE", kRamka, "TfmPgrTree", "", "", Ramka<TfmPgrTree>()},
        {"MI_PSR_TREE", kRamka, "TfmPsrTree", "", "", Ramka<TfmPsrTree>()},
        {"DI_RTFVIEW", kDialog, "TfrRtfViewDlg", "", "", Dialog<TfrRtfViewDlg>()},
        {"DI_ZMIENNA", kDialog, "TfrZmiennaDlg", "", "", Dialog<TfrZmiennaDlg>()},
        {"MI_KLN_TREE", kRamka, "TfmKlnTree", "", "", Ramka<TfmKlnTree>()},
        {"PI_KNT", {krWydruk}, "TfrKntPrn", "", "", Wydruk<TfrKntPrn>()},
    };
    // The table is built on the first call and kept until the program ends, so the reference stays
    // valid and later calls cost nothing. The vector is const: it can't grow, and pointers to its
    // rows hold too.
    return tabela;
}
