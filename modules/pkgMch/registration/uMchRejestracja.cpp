// SPDX-License-Identifier: GPL-3.0-or-later
#include "uMchRejestracja.h"

#include "uLogDcz.h"
#include "uLogDmp.h"
#include "uLogDzc.h"
#include "uLogDzl.h"
#include "uLogDpl.h"
#include "uLogDms.h"
#include "uLogGdz.h"
#include "uLogGms.h"
#include "uLogLms.h"
#include "uLogLne.h"
#include "uLogM2P.h"
#include "uLogMcc.h"
#include "uLogMdz.h"
#include "uLogMcw.h"
#include "uLogMpr.h"
#include "uLogMpw.h"
#include "uLogMsz.h"
#include "uLogMzm.h"
#include "uLogPwd.h"
#include "uLogSrd.h"
#include "uLogSpc.h"
#include "uLogSrw.h"
#include "uLogSrwDzl.h"
#include "uLogScs.h"
#include "uLogScz.h"
#include "uLogSps.h"
#include "uLogSsz.h"
#include "uLogTms.h"
#include "ufmDmpLst.h"
#include "ufmDmsLst.h"
#include "ufmMszDmpLst.h"
#include "ufmMszSrwLst.h"
#include "ufrDmpEdc.h"
#include "ufrDmsEdc.h"
#include "uLogMcz.h"
#include "uLogWet.h"
#include "uLogWrb.h"
#include "uLogZln.h"
#include "ufmMczLst.h"
#include "ufmMszKln.h"
#include "ufmWetLst.h"
#include "ufmWrbLst.h"
#include "ufmZlnLst.h"
#include "ufmZlnKln.h"
#include "ufrMczEdc.h"
#include "ufrWetEdc.h"
#include "ufrWrbEdc.h"
#include "ufrZlnEdc.h"
#include "ufmSdzLst.h"
#include "ufmSpcPrcLst.h"
#include "ufmSpcLst.h"
#include "ufmSrdLst.h"
#include "ufmSrwDzlLst.h"
#include "ufmSrwDzlZalLst.h"
#include "ufmDczLst.h"
#include "ufmDzcLst.h"
#include "ufmDzcSrwLst.h"
#include "ufmDzlFilterTree.h"
#include "ufmDzlLst.h"
#include "ufmDzlMszLst.h"
#include "ufmDzlZalLst.h"
#include "ufmGdzLst.h"
#include "ufmMdzLst.h"
#include "ufmDplLst.h"
#include "ufmMszDoZrobieniaTree.h"
#include "ufmPwdLst.h"
#include "ufmScsLst.h"
#include "ufmSczLst.h"
#include "ufmSpsLst.h"
#include "ufmSszLst.h"
#include "ufmM2PLst.h"
#include "ufmDpzFakMszLst.h"
#include "ufmDpzMszLst.h"
#include "ufmM2PMszLst.h"
#include "ufmM2PUslugiLst.h"
#include "ufmMccLst.h"
#include "ufmMcwLst.h"
#include "ufmMprLst.h"
#include "ufmMpwLst.h"
#include "ufmMszZalLst.h"
#include "ufmMzmLst.h"
#include "ufrDczEdc.h"
#include "ufrDzcEdc.h"
#include "ufrDzlEdc.h"
#include "ufrGdzEdc.h"
#include "ufrDplDlg.h"
#include "ufrDplEdc.h"
#include "ufrImportExcellDlg.h"
#include "ufrSimpleDlg.h"
#include "ufrLmsEdc.h"
#include "ufrLneEdc.h"
#include "ufrMccEdc.h"
#include "ufrMcwEdc.h"
#include "ufrMprEdc.h"
#include "ufrMszEdc.h"
#include "ufrMszPrn.h"
#include "ufrSdzDataDlg.h"
#include "ufrSdzEdc.h"
#include "ufrSrdEdc.h"
#include "ufrSrwCykliczneDlg.h"
#include "ufrSrwEdc.h"
#include "ufrSrwPrn.h"
#include "ufrSpcPrn.h"
#include "ufrSrwTypDlg.h"
#include "ufrSrwWykEdc.h"
#include "ufrScsEdc.h"
#include "ufrSczEdc.h"
#include "ufrSpsEdc.h"
#include "ufrSszEdc.h"
#include "ufmMszBudynkiLst.h"
#include "ufmMszFilterTree.h"
#include "ufmMszLst.h"
#include "ufrTmsEdc.h"
#include "ufmGmsLst.h"
#include "ufmLmsLst.h"
#include "ufmLneLst.h"
#include "ufmTmsLst.h"
#include "ufrGmsEdc.h"
#include "ufmGprdMszLst.h"
#include "ufmMszSlownikiTree.h"
#include "ufmMszTree.h"
#include "uxfrLista.h"
#include "uLogLcz.h"
#include "uLogLwp.h"
#include "uLogLws.h"
#include "ufmLczLst.h"
#include "ufmLczZalLst.h"
#include "ufmLwpLst.h"
#include "ufmLwsLst.h"
#include "ufrLczEdc.h"
#include "ufrLwpEdc.h"
#include "ufrLwsEdc.h"
#include "uLogSzg.h"
#include "ufmSzgInfoLst.h"
#include "ufmSzgLst.h"
#include "ufmSzgZalLst.h"
#include "ufrSzgEdc.h"
#include "ufrSzgPrn.h"
#include "uLogAwr.h"
#include "uLogMaw.h"
#include "uLogNpr.h"
#include "uLogPaw.h"
#include "uLogSaw.h"
#include "ufmAwrLst.h"
#include "ufmMawLst.h"
#include "ufmMaw2Lst.h"
#include "ufmNprLst.h"
#include "ufmPawLst.h"
#include "ufmSawLst.h"
#include "ufrAwrEdc.h"
#include "ufrNprEdc.h"
#include "ufrPawEdc.h"
#include "ufrSawEdc.h"
#include "ufmSrwFilterTree.h"
#include "ufmSrwInfoLst.h"
#include "ufmSrwLst.h"
#include "ufmSrwZalLst.h"
#include "ufmMszAnalizyPv.h"
#include "ufmMszCzasyPv.h"
#include "ufmMszKosztyPv.h"
#include "ufmMszPlanPv.h"

// Long on purpose: one row per identifier the plug-in registers, read as a table.
const std::vector<TWierszRejestracji> &MchTabelaRejestracji()
{
    // Name, steps in the order performed, frame (dialog, print) class, edit form, logic class. A row
    // with CzekaReszta() has some of its classes; its other steps wait.
    // The logic object of MI_M2P is created after the steps of MI_M2P_USLUGI.
    static const std::vector<TWierszRejestracji> tabela = {
        // parts of an object
        ZLogikaPoNastepnym({"MI_M2P",
                            {krOkno, krRamka, krAkcja, krLogika},
                            "TfmM2PLst",
                            "",
                            "LogM2P",
                            Lista<TfmM2PLst, TxfrLista>() | Logika<LogM2P>()}),
        // services of an object
        {"MI_M2P_USLUGI", {krOkno, krRamka, krAkcja}, "TfmM2PUslugiLst", "", "", Lista<TfmM2PUslugiLst, TxfrLista>()},
        // service orders
        {"MI_SRW",
         {krOkno, krRamka, krAkcja, krEdycja, krLogika},
         "TfmSrwLst",
         "TfrSrwEdc",
         "LogSrw",
         Lista<TfmSrwLst, TxfrLista>() | Edycja<TfrSrwEdc>() | Logika<LogSrw>()},
        // execution of a service order
        {"MI_SRWWYK", {krEdycja}, "", "TfrSrwWykEdc", "", Edycja<TfrSrwWykEdc>()},
        // service orders, dependent list
        {"MI_SRWZAL", {krOkno, krAkcja, krRamka}, "TfmSrwZalLst", "", "", Lista<TfmSrwZalLst, TxfrLista>()},
        // cyclic service orders
        {"DI_SRW_CYKLICZNE", {krDialog}, "TfrSrwCykliczneDlg", "", "", Dialog<TfrSrwCykliczneDlg>()},
        // choice of a service-order kind
        {"DI_SRW_TYP", {krDialog}, "TfrSrwTypDlg", "", "", Dialog<TfrSrwTypDlg>()},
        // date range of the plan
        {"DI_DPL", {krDialog}, "TfrDplDlg", "", "", Dialog<TfrDplDlg>()},
        // entry of a single value
        {"DI_SIMPLE", {krDialog}, "TfrSimpleDlg", "", "", Dialog<TfrSimpleDlg>()},
        // service-order information
        {"MI_SRW_INFO", {krOkno, krAkcja, krRamka}, "TfmSrwInfoLst", "", "", Lista<TfmSrwInfoLst, TxfrLista>()},
        // service-order kinds
        {"MI_SRD",
         {krOkno, krRamka, krAkcja, krEdycja, krLogika},
         "TfmSrdLst",
         "TfrSrdEdc",
         "LogSrd",
         Lista<TfmSrdLst, TxfrLista>() | Edycja<TfrSrdEdc>() | Logika<LogSrd>()},
        // service-order details (costs and times)
        {"MI_SSZ",
         {krOkno, krRamka, krAkcja, krEdycja, krLogika},
         "TfmSszLst",
         "TfrSszEdc",
         "LogSsz",
         Lista<TfmSszLst, TxfrLista>() | Edycja<TfrSszEdc>() | Logika<LogSsz>()},
        // failure reports
        {"MI_SZG",
         {krOkno, krRamka, krAkcja, krEdycja, krLogika},
         "TfmSzgLst",
         "TfrSzgEdc",
         "LogSzg",
         Lista<TfmSzgLst, TxfrLista>() | Edycja<TfrSzgEdc>() | Logika<LogSzg>()},
        // failure reports, dependent list
        {"MI_SZGZAL", {krOkno, krAkcja, krRamka}, "TfmSzgZalLst", "", "", Lista<TfmSzgZalLst, TxfrLista>()},
        // failure-report information
        {"MI_SZG_INFO", {krOkno, krAkcja, krRamka}, "TfmSzgInfoLst", "", "", Lista<TfmSzgInfoLst, TxfrLista>()},
        // maintained objects (machines)
        {"MI_MSZ",
         {krOkno, krAkcja, krRamka, krEdycja, krLogika},
         "TfmMszLst",
         "TfrMszEdc",
         "LogMsz",
         Lista<TfmMszLst, TxfrLista>() | Edycja<TfrMszEdc>() | Logika<LogMsz>()},
        // issue-document lines of an object or a service order
        {"MI_DPZMSZ", {krOkno, krAkcja, krRamka}, "TfmDpzMszLst", "", "", Lista<TfmDpzMszLst, TxfrLista>()},
        // purchase-invoice lines of an object or a service order
        {"MI_DPZFAKMSZ", {krOkno, krAkcja, krRamka}, "TfmDpzFakMszLst", "", "", Lista<TfmDpzFakMszLst, TxfrLista>()},
        // objects, dependent list
        {"MI_MSZZAL", {krOkno, krAkcja, krRamka}, "TfmMszZalLst", "", "", Lista<TfmMszZalLst, TxfrLista>()},
        // objects that use a part
        {"MI_M2PMSZ", {krOkno, krAkcja, krRamka}, "TfmM2PMszLst", "", "", Lista<TfmM2PMszLst, TxfrLista>()},
        // serviced products
        {"MI_MSZSRW", {krOkno, krAkcja, krRamka}, "TfmMszSrwLst", "", "", Lista<TfmMszSrwLst, TxfrLista>()},
        // buildings
        {"MI_MSZ_BUDYNKI",
         {krOkno, krAkcja, krRamka},
         "TfmMszBudynkiLst",
         "",
         "",
         Lista<TfmMszBudynkiLst, TxfrLista>()},
        // object groups
        {"MI_GMS",
         {krOkno, krAkcja, krRamka, krEdycja, krLogika},
         "TfmGmsLst",
         "TfrGmsEdc",
         "LogGms",
         Lista<TfmGmsLst, TxfrLista>() | Edycja<TfrGmsEdc>() | Logika<LogGms>()},
        // object types
        {"MI_TMS",
         {krOkno, krAkcja, krRamka, krEdycja, krLogika},
         "TfmTmsLst",
         "TfrTmsEdc",
         "LogTms",
         Lista<TfmTmsLst, TxfrLista>() | Edycja<TfrTmsEdc>() | Logika<LogTms>()},
        // repair log
        {"MI_NPR",
         {krOkno, krAkcja, krRamka, krEdycja, krLogika},
         "TfmNprLst",
         "TfrNprEdc",
         "LogNpr",
         Lista<TfmNprLst, TxfrLista>() | Edycja<TfrNprEdc>() | Logika<LogNpr>()},
        // object features
        {"MI_MCC",
         {krOkno, krAkcja, krRamka, krEdycja, krLogika},
         "TfmMccLst",
         "TfrMccEdc",
         "LogMcc",
         Lista<TfmMccLst, TxfrLista>() | Edycja<TfrMccEdc>() | Logika<LogMcc>()},
        // feature values of an object
        {"MI_MCW",
         {krOkno, krAkcja, krRamka, krEdycja, krLogika},
         "TfmMcwLst",
         "TfrMcwEdc",
         "LogMcw",
         Lista<TfmMcwLst, TxfrLista>() | Edycja<TfrMcwEdc>() | Logika<LogMcw>()},
        // machines of a production work centre
        {"MI_GPRDMSZ", {krOkno, krAkcja, krRamka}, "TfmGprdMszLst", "", "", Lista<TfmGprdMszLst, TxfrLista>()},
        // print of an object
        {"PI_MSZPRN", {krWydruk}, "TfrMszPrn", "", "", Wydruk<TfrMszPrn>()},
        // print of a failure report
        {"PI_SZGPRN", {krWydruk}, "TfrSzgPrn", "", "", Wydruk<TfrSzgPrn>()},
        // print of a service order
        {"PI_SRWPRN", {krWydruk}, "TfrSrwPrn", "", "", Wydruk<TfrSrwPrn>()},
        // print of an employee work list
        {"PI_SPCPRC", {krWydruk}, "TfrSpcPrn", "", "", Wydruk<TfrSpcPrn>()},
        // meters, dependent list
        {"MI_LCZZAL", {krOkno, krAkcja, krRamka}, "TfmLczZalLst", "", "", Lista<TfmLczZalLst, TxfrLista>()},
        // object locations
        {"MI_LMS",
         {krOkno, krAkcja, krRamka, krEdycja, krLogika},
         "TfmLmsLst",
         "TfrLmsEdc",
         "LogLms",
         Lista<TfmLmsLst, TxfrLista>() | Edycja<TfrLmsEdc>() | Logika<LogLms>()},
        // employees of an object
        {"MI_MPR",
         {krOkno, krRamka, krAkcja, krEdycja, krLogika},
         "TfmMprLst",
         "TfrMprEdc",
         "LogMpr",
         Lista<TfmMprLst, TxfrLista>() | Edycja<TfrMprEdc>() | Logika<LogMpr>()},
        // substitutes of an object
        {"MI_MZM",
         {krOkno, krAkcja, krRamka, krLogika},
         "TfmMzmLst",
         "",
         "LogMzm",
         Lista<TfmMzmLst, TxfrLista>() | Logika<LogMzm>()},
        // related objects
        {"MI_MPW",
         {krOkno, krAkcja, krRamka, krLogika},
         "TfmMpwLst",
         "",
         "LogMpw",
         Lista<TfmMpwLst, TxfrLista>() | Logika<LogMpw>()},
        // failure types
        {"MI_AWR",
         {krOkno, krAkcja, krRamka, krEdycja, krLogika},
         "TfmAwrLst",
         "TfrAwrEdc",
         "LogAwr",
         Lista<TfmAwrLst, TxfrLista>() | Edycja<TfrAwrEdc>() | Logika<LogAwr>()},
        // failures of objects
        {"MI_MAW",
         {krOkno, krAkcja, krRamka, krLogika},
         "TfmMawLst",
         "",
         "LogMaw",
         Lista<TfmMawLst, TxfrLista>() | Logika<LogMaw>()},
        // failures of objects, second list
        {"MI_MAW2", {krOkno, krAkcja, krRamka}, "TfmMaw2Lst", "", "", Lista<TfmMaw2Lst, TxfrLista>()},
        // maintenance activities
        {"MI_DZL",
         {krOkno, krAkcja, krRamka, krEdycja, krLogika},
         "TfmDzlLst",
         "TfrDzlEdc",
         "LogDzl",
         Lista<TfmDzlLst, TxfrLista>() | Edycja<TfrDzlEdc>() | Logika<LogDzl>()},
        // objects of an activity
        {"MI_DZLMSZ", {krOkno, krAkcja, krRamka}, "TfmDzlMszLst", "", "", Lista<TfmDzlMszLst, TxfrLista>()},
        // activities linked to failures
        {"MI_DZLZAL", {krOkno, krAkcja, krRamka}, "TfmDzlZalLst", "", "", Lista<TfmDzlZalLst, TxfrLista>()},
        // production lines
        {"MI_LNE",
         {krOkno, krAkcja, krRamka, krEdycja, krLogika},
         "TfmLneLst",
         "TfrLneEdc",
         "LogLne",
         Lista<TfmLneLst, TxfrLista>() | Edycja<TfrLneEdc>() | Logika<LogLne>()},
        // service-order activities, dependent list
        {"MI_SRWDZLZAL", {krOkno, krAkcja, krRamka}, "TfmSrwDzlZalLst", "", "", Lista<TfmSrwDzlZalLst, TxfrLista>()},
        // service-order activities
        {"MI_SDZ",
         {krOkno, krAkcja, krEdycja, krRamka},
         "TfmSdzLst",
         "TfrSdzEdc",
         "",
         Lista<TfmSdzLst, TxfrLista>() | Edycja<TfrSdzEdc>()},
        // activities of a service order
        {"MI_SRWDZL",
         {krOkno, krAkcja, krRamka, krLogika},
         "TfmSrwDzlLst",
         "",
         "LogSrwDzl",
         Lista<TfmSrwDzlLst, TxfrLista>() | Logika<LogSrwDzl>()},
        // work list per employee
        {"MI_SPCPRC", {krOkno, krAkcja, krRamka}, "TfmSpcPrcLst", "", "", Lista<TfmSpcPrcLst, TxfrLista>()},
        // employees of a service order
        {"MI_SPC",
         {krOkno, krAkcja, krRamka, krLogika},
         "TfmSpcLst",
         "",
         "LogSpc",
         Lista<TfmSpcLst, TxfrLista>() | Logika<LogSpc>()},
        // parts needed by an activity
        {"MI_DCZ",
         {krOkno, krAkcja, krRamka, krEdycja, krLogika},
         "TfmDczLst",
         "TfrDczEdc",
         "LogDcz",
         Lista<TfmDczLst, TxfrLista>() | Edycja<TfrDczEdc>() | Logika<LogDcz>()},
        // line entries
        {"MI_LWS",
         {krOkno, krAkcja, krRamka, krEdycja, krLogika},
         "TfmLwsLst",
         "TfrLwsEdc",
         "LogLws",
         Lista<TfmLwsLst, TxfrLista>() | Edycja<TfrLwsEdc>() | Logika<LogLws>()},
        // recommended activities
        {"MI_DZC",
         {krOkno, krAkcja, krRamka, krEdycja, krLogika},
         "TfmDzcLst",
         "TfrDzcEdc",
         "LogDzc",
         Lista<TfmDzcLst, TxfrLista>() | Edycja<TfrDzcEdc>() | Logika<LogDzc>()},
        // recommended activities of a service order
        {"MI_DZCSRW", {krOkno, krAkcja, krRamka}, "TfmDzcSrwLst", "", "", Lista<TfmDzcSrwLst, TxfrLista>()},
        // parts of a service order
        {"MI_SCZ",
         {krOkno, krAkcja, krRamka, krEdycja, krLogika},
         "TfmSczLst",
         "TfrSczEdc",
         "LogScz",
         Lista<TfmSczLst, TxfrLista>() | Edycja<TfrSczEdc>() | Logika<LogScz>()},
        // lending documents of objects
        {"MI_DMS",
         {krOkno, krAkcja, krRamka, krEdycja, krLogika},
         "TfmDmsLst",
         "TfrDmsEdc",
         "LogDms",
         Lista<TfmDmsLst, TxfrLista>() | Edycja<TfrDmsEdc>() | Logika<LogDms>()},
        // items of a lending document
        {"MI_DMP",
         {krOkno, krAkcja, krRamka, krEdycja, krLogika},
         "TfmDmpLst",
         "TfrDmpEdc",
         "LogDmp",
         Lista<TfmDmpLst, TxfrLista>() | Edycja<TfrDmpEdc>() | Logika<LogDmp>()},
        // lending history of an object
        {"MI_MSZDMP", {krOkno, krAkcja, krRamka}, "TfmMszDmpLst", "", "", Lista<TfmMszDmpLst, TxfrLista>()},
        // downtimes of a service order
        {"MI_SPS",
         {krOkno, krRamka, krAkcja, krEdycja, krLogika},
         "TfmSpsLst",
         "TfrSpsEdc",
         "LogSps",
         Lista<TfmSpsLst, TxfrLista>() | Edycja<TfrSpsEdc>() | Logika<LogSps>()},
        // work times of a service order
        {"MI_SCS",
         {krOkno, krRamka, krAkcja, krEdycja, krLogika},
         "TfmScsLst",
         "TfrScsEdc",
         "LogScs",
         Lista<TfmScsLst, TxfrLista>() | Edycja<TfrScsEdc>() | Logika<LogScs>()},
        // failure effects
        {"MI_SAW",
         {krOkno, krRamka, krAkcja, krEdycja, krLogika},
         "TfmSawLst",
         "TfrSawEdc",
         "LogSaw",
         Lista<TfmSawLst, TxfrLista>() | Edycja<TfrSawEdc>() | Logika<LogSaw>()},
        // failure causes
        {"MI_PAW",
         {krOkno, krRamka, krAkcja, krEdycja, krLogika},
         "TfmPawLst",
         "TfrPawEdc",
         "LogPaw",
         Lista<TfmPawLst, TxfrLista>() | Edycja<TfrPawEdc>() | Logika<LogPaw>()},
        // notifications
        {"MI_PWD",
         {krOkno, krRamka, krAkcja, krLogika},
         "TfmPwdLst",
         "",
         "LogPwd",
         Lista<TfmPwdLst, TxfrLista>() | Logika<LogPwd>()},
        // activity groups
        {"MI_GDZ",
         {krOkno, krAkcja, krRamka, krEdycja, krLogika},
         "TfmGdzLst",
         "TfrGdzEdc",
         "LogGdz",
         Lista<TfmGdzLst, TxfrLista>() | Edycja<TfrGdzEdc>() | Logika<LogGdz>()},
        // products scheduled on machines
        {"MI_WRB",
         {krOkno, krRamka, krAkcja, krEdycja, krLogika},
         "TfmWrbLst",
         "TfrWrbEdc",
         "LogWrb",
         Lista<TfmWrbLst, TxfrLista>() | Edycja<TfrWrbEdc>() | Logika<LogWrb>()},
        // product stages on machines
        {"MI_WET",
         {krOkno, krRamka, krAkcja, krEdycja, krLogika},
         "TfmWetLst",
         "TfrWetEdc",
         "LogWet",
         Lista<TfmWetLst, TxfrLista>() | Edycja<TfrWetEdc>() | Logika<LogWet>()},
        // orders scheduled on machines
        {"MI_ZLN",
         {krOkno, krRamka, krAkcja, krEdycja, krLogika},
         "TfmZlnLst",
         "TfrZlnEdc",
         "LogZln",
         Lista<TfmZlnLst, TxfrLista>() | Edycja<TfrZlnEdc>() | Logika<LogZln>()},
        // machine time slots of orders
        {"MI_MCZ",
         {krOkno, krRamka, krAkcja, krEdycja, krLogika},
         "TfmMczLst",
         "TfrMczEdc",
         "LogMcz",
         Lista<TfmMczLst, TxfrLista>() | Edycja<TfrMczEdc>() | Logika<LogMcz>()},
        // meter readings
        {"MI_LWP",
         {krOkno, krAkcja, krRamka, krEdycja, krLogika},
         "TfmLwpLst",
         "TfrLwpEdc",
         "LogLwp",
         Lista<TfmLwpLst, TxfrLista>() | Edycja<TfrLwpEdc>() | Logika<LogLwp>()},
        // meters
        {"MI_LCZ",
         {krOkno, krAkcja, krRamka, krEdycja, krLogika},
         "TfmLczLst",
         "TfrLczEdc",
         "LogLcz",
         Lista<TfmLczLst, TxfrLista>() | Edycja<TfrLczEdc>() | Logika<LogLcz>()},
        // activities of an object
        {"MI_MDZ",
         {krOkno, krAkcja, krRamka, krLogika},
         "TfmMdzLst",
         "",
         "LogMdz",
         Lista<TfmMdzLst, TxfrLista>() | Logika<LogMdz>()},
        // activity plan
        {"MI_DPL",
         {krOkno, krAkcja, krRamka, krEdycja, krLogika},
         "TfmDplLst",
         "TfrDplEdc",
         "LogDpl",
         Lista<TfmDplLst, TxfrLista>() | Edycja<TfrDplEdc>() | Logika<LogDpl>()},
        // object tree (groups, types, objects)
        {"MI_MSZ_TREE", {krAkcja, krRamka}, "TfmMszTree", "", "", Ramka<TfmMszTree>()},
        // maintenance analyses
        {"PV_MSZ_ANALIZY", {krPivot, krAkcja}, "TfmMszAnalizyPv", "", "", Pivot<TfmMszAnalizyPv>()},
        // maintenance costs
        {"PV_MSZ_KOSZTY", {krPivot, krAkcja}, "TfmMszKosztyPv", "", "", Pivot<TfmMszKosztyPv>()},
        // maintenance times
        {"PV_MSZ_CZASY", {krPivot, krAkcja}, "TfmMszCzasyPv", "", "", Pivot<TfmMszCzasyPv>()},
        // tree of maintenance dictionaries
        {"MI_MSZ_SLOWNIKI_TREE", {krAkcja, krRamka}, "TfmMszSlownikiTree", "", "", Ramka<TfmMszSlownikiTree>()},
        // machine calendar
        {"MI_MSZKLN", {krRamka, krAkcja}, "TfmMszKln", "", "", Ramka<TfmMszKln>()},
        // to-do tree
        {"MI_MSZ_DO_ZROBIENIA_TREE",
         {krAkcja, krRamka},
         "TfmMszDoZrobieniaTree",
         "",
         "",
         Ramka<TfmMszDoZrobieniaTree>()},
        // filter tree of service orders
        {"MI_SRW_FILTER_TREE", {krAkcja, krRamka}, "TfmSrwFilterTree", "", "", Ramka<TfmSrwFilterTree>()},
        // filter tree of activities
        {"MI_DZL_FILTER_TREE", {krAkcja, krRamka}, "TfmDzlFilterTree", "", "", Ramka<TfmDzlFilterTree>()},
        // filter tree of objects
        {"MI_MSZ_FILTER_TREE", {krAkcja, krRamka}, "TfmMszFilterTree", "", "", Ramka<TfmMszFilterTree>()},
        // order calendar
        {"MI_ZLNKLN", {krRamka, krAkcja}, "TfmZlnKln", "", "", Ramka<TfmZlnKln>()},
        // spreadsheet import
        {"DI_IMPORT_EXCELL", {krDialog}, "TfrImportExcellDlg", "", "", Dialog<TfrImportExcellDlg>()},
        // shift of activity dates
        {"DI_SDZ_DATA", {krDialog}, "TfrSdzDataDlg", "", "", Dialog<TfrSdzDataDlg>()},
        // activity plan pivot
        {"PV_MSZ_PLAN", {krPivot, krAkcja}, "TfmMszPlanPv", "", "", Pivot<TfmMszPlanPv>()},
    };
    // The table is a function-local static, so it is built on the first call and later calls
    // return the same object; a caller may keep the reference. In a row, the steps, the class
    // names and the joined template calls describe the same classes and have to be changed
    // together. MI_SDZ shows this: it has krEdycja but no krLogika, so it names TfrSdzEdc, leaves
    // the logic name empty and joins just Lista and Edycja. LogSrwDzl, registered under MI_SRWDZL,
    // has no form of its own and opens the one registered here for MI_SDZ.
    return tabela;
}

// Each row gives the print identifier, the data identifier and the title, in that order. The four
// print identifiers are the same as those of the krWydruk rows in MchTabelaRejestracji, so a new
// print needs a row in both tables: the one there registers its class, the one here lets MchDrukuj
// find it. The data identifier differs from the print identifier even where the names are close:
// PI_SPCPRC is the print and MI_SPCPRC the work list it belongs to. The titles hold Polish letters
// in plain char literals, so the encoding of the source matters when they are edited.
const std::vector<TOpisWydruku> &MchWydruki()
{
    // Records: the calling list's current row; PI_SPCPRC covers no single record (0) and takes the
    // period under DATA_OD and DATA_DO.
    static const std::vector<TOpisWydruku> wydruki = {
        {"PI_MSZPRN", "MI_MSZ", "Rejestr obiektu"},
        {"PI_SZGPRN", "MI_SZG", "Zgłoszenie naprawy/przeglądu"},
        {"PI_SRWPRN", "MI_SRW", "Zlecenie serwisowe"},
        {"PI_SPCPRC", "MI_SPCPRC", "Czynności do wykonania"},
    };
    // Like the registration table, this list is created once and lives until the program ends, so
    // references to its rows stay valid after the call. MchDrukuj relies on that when it hands a
    // row on by reference from its loop.
    return wydruki;
}

// Looks the print up by name, so that a caller needs to know just the "PI_..." identifier and not
// the data identifier or title. For example, "PI_SRWPRN" with record 15 stops at the third row and
// calls Drukuj with that row, which holds MI_SRW and "Zlecenie serwisowe", and with 15. The record
// key, owner and parameters are passed on unchanged and are not checked here, and the result of
// Drukuj is returned as it is. For PI_SPCPRC the record key is 0 and the period has to be in
// parametry.
int MchDrukuj(const char *wydruk, int idRekordu, QWidget *owner, TAppMapa *parametry)
{
    // The rows are searched in order and the first match ends the loop, so a second row with the
    // same print identifier would never be reached. qstrcmp compares the characters, not the
    // pointers, and is case-sensitive; it also accepts a null name, which matches no row because
    // each row has an identifier.
    for (const TOpisWydruku &opis : MchWydruki())
        if (qstrcmp(opis.wydruk, wydruk) == 0)
            return Drukuj(opis, idRekordu, owner, parametry);
    // Reached when no row matched, in which case Drukuj was not called and nothing was printed.
    return -1;
}
