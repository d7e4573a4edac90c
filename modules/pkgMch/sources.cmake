# SPDX-License-Identifier: GPL-3.0-or-later
# The plug-in's classes and its registration table, shared by the plug-in and its tests: one
# folder per capability.
set(PKGMCH_DIR ${CMAKE_SOURCE_DIR}/modules/pkgMch)
set(PKGMCH_FOLDERS
    registration
    common
    objects
    links
    groups
    dictionaries
    meters
    lending
    orders
    costs
    schedule
    failures
    failuredicts
    activities
    plans
    analyses
    calendars
    production
    import
)
set(PKGMCH_SOURCES
    # the registration table (the plug-in entry pkgMch.cpp is the module's own)
    ${PKGMCH_DIR}/registration/uMchRejestracja.cpp ${PKGMCH_DIR}/registration/uMchRejestracja.h
    # what the logic classes, forms, dependent lists, cell editors, prints and period filters share
    ${PKGMCH_DIR}/common/uMchEdycjaKomorek.cpp ${PKGMCH_DIR}/common/uMchEdycjaKomorek.h
    ${PKGMCH_DIR}/common/uMchFormularz.cpp ${PKGMCH_DIR}/common/uMchFormularz.h
    ${PKGMCH_DIR}/common/uMchListaZalezna.cpp ${PKGMCH_DIR}/common/uMchListaZalezna.h
    ${PKGMCH_DIR}/common/uMchOkres.cpp ${PKGMCH_DIR}/common/uMchOkres.h
    ${PKGMCH_DIR}/common/uMchPomoc.cpp ${PKGMCH_DIR}/common/uMchPomoc.h
    ${PKGMCH_DIR}/common/uMchWydruk.cpp ${PKGMCH_DIR}/common/uMchWydruk.h
    # the maintained objects: logic, lists, filter tree, buildings, edit form, card print
    ${PKGMCH_DIR}/objects/uLogMsz.cpp ${PKGMCH_DIR}/objects/uLogMsz.h
    ${PKGMCH_DIR}/objects/uMchListy.cpp ${PKGMCH_DIR}/objects/uMchListy.h
    ${PKGMCH_DIR}/objects/ufmGprdMszLst.cpp ${PKGMCH_DIR}/objects/ufmGprdMszLst.h
    ${PKGMCH_DIR}/objects/ufmMszBudynkiLst.cpp ${PKGMCH_DIR}/objects/ufmMszBudynkiLst.h
    ${PKGMCH_DIR}/objects/ufmMszFilterTree.cpp ${PKGMCH_DIR}/objects/ufmMszFilterTree.h
    ${PKGMCH_DIR}/objects/ufmMszLst.cpp ${PKGMCH_DIR}/objects/ufmMszLst.h
    ${PKGMCH_DIR}/objects/ufmMszSrwLst.cpp ${PKGMCH_DIR}/objects/ufmMszSrwLst.h
    ${PKGMCH_DIR}/objects/ufmMszZalLst.cpp ${PKGMCH_DIR}/objects/ufmMszZalLst.h
    ${PKGMCH_DIR}/objects/ufrMszEdc.cpp ${PKGMCH_DIR}/objects/ufrMszEdc.h
    ${PKGMCH_DIR}/objects/ufrMszPrn.cpp ${PKGMCH_DIR}/objects/ufrMszPrn.h
    ${PKGMCH_DIR}/objects/ufrSimpleDlg.cpp ${PKGMCH_DIR}/objects/ufrSimpleDlg.h
    # what an object is linked to: related and substitute objects, staff, products, document lines
    ${PKGMCH_DIR}/links/uLogM2P.cpp ${PKGMCH_DIR}/links/uLogM2P.h
    ${PKGMCH_DIR}/links/uLogMpr.cpp ${PKGMCH_DIR}/links/uLogMpr.h
    ${PKGMCH_DIR}/links/uLogMpw.cpp ${PKGMCH_DIR}/links/uLogMpw.h
    ${PKGMCH_DIR}/links/uLogMzm.cpp ${PKGMCH_DIR}/links/uLogMzm.h
    ${PKGMCH_DIR}/links/uLogPowiazanieMsz.cpp ${PKGMCH_DIR}/links/uLogPowiazanieMsz.h
    ${PKGMCH_DIR}/links/ufmDpzFakMszLst.cpp ${PKGMCH_DIR}/links/ufmDpzFakMszLst.h
    ${PKGMCH_DIR}/links/ufmDpzMszLst.cpp ${PKGMCH_DIR}/links/ufmDpzMszLst.h
    ${PKGMCH_DIR}/links/ufmM2PLst.cpp ${PKGMCH_DIR}/links/ufmM2PLst.h
    ${PKGMCH_DIR}/links/ufmM2PMszLst.cpp ${PKGMCH_DIR}/links/ufmM2PMszLst.h
    ${PKGMCH_DIR}/links/ufmM2PUslugiLst.cpp ${PKGMCH_DIR}/links/ufmM2PUslugiLst.h
    ${PKGMCH_DIR}/links/ufmMprLst.cpp ${PKGMCH_DIR}/links/ufmMprLst.h
    ${PKGMCH_DIR}/links/ufmMpwLst.cpp ${PKGMCH_DIR}/links/ufmMpwLst.h
    ${PKGMCH_DIR}/links/ufmMzmLst.cpp ${PKGMCH_DIR}/links/ufmMzmLst.h
    ${PKGMCH_DIR}/links/ufrMprEdc.cpp ${PKGMCH_DIR}/links/ufrMprEdc.h
    # object groups with their features and feature values, activity groups
    ${PKGMCH_DIR}/groups/uLogGdz.cpp ${PKGMCH_DIR}/groups/uLogGdz.h
    ${PKGMCH_DIR}/groups/uLogGms.cpp ${PKGMCH_DIR}/groups/uLogGms.h
    ${PKGMCH_DIR}/groups/uLogMcc.cpp ${PKGMCH_DIR}/groups/uLogMcc.h
    ${PKGMCH_DIR}/groups/uLogMcw.cpp ${PKGMCH_DIR}/groups/uLogMcw.h
    ${PKGMCH_DIR}/groups/ufmGdzLst.cpp ${PKGMCH_DIR}/groups/ufmGdzLst.h
    ${PKGMCH_DIR}/groups/ufmGmsLst.cpp ${PKGMCH_DIR}/groups/ufmGmsLst.h
    ${PKGMCH_DIR}/groups/ufmMccLst.cpp ${PKGMCH_DIR}/groups/ufmMccLst.h
    ${PKGMCH_DIR}/groups/ufmMcwLst.cpp ${PKGMCH_DIR}/groups/ufmMcwLst.h
    ${PKGMCH_DIR}/groups/ufrGdzEdc.cpp ${PKGMCH_DIR}/groups/ufrGdzEdc.h
    ${PKGMCH_DIR}/groups/ufrGmsEdc.cpp ${PKGMCH_DIR}/groups/ufrGmsEdc.h
    ${PKGMCH_DIR}/groups/ufrMccEdc.cpp ${PKGMCH_DIR}/groups/ufrMccEdc.h
    ${PKGMCH_DIR}/groups/ufrMcwEdc.cpp ${PKGMCH_DIR}/groups/ufrMcwEdc.h
    # the object dictionaries (locations, types, service-order kinds) and their trees
    ${PKGMCH_DIR}/dictionaries/uLogLms.cpp ${PKGMCH_DIR}/dictionaries/uLogLms.h
    ${PKGMCH_DIR}/dictionaries/uLogSlownikMsz.cpp ${PKGMCH_DIR}/dictionaries/uLogSlownikMsz.h
    ${PKGMCH_DIR}/dictionaries/uLogSrd.cpp ${PKGMCH_DIR}/dictionaries/uLogSrd.h
    ${PKGMCH_DIR}/dictionaries/uLogTms.cpp ${PKGMCH_DIR}/dictionaries/uLogTms.h
    ${PKGMCH_DIR}/dictionaries/uMchSlownikLista.cpp ${PKGMCH_DIR}/dictionaries/uMchSlownikLista.h
    ${PKGMCH_DIR}/dictionaries/ufmLmsLst.cpp ${PKGMCH_DIR}/dictionaries/ufmLmsLst.h
    ${PKGMCH_DIR}/dictionaries/ufmMszSlownikiTree.cpp ${PKGMCH_DIR}/dictionaries/ufmMszSlownikiTree.h
    ${PKGMCH_DIR}/dictionaries/ufmMszTree.cpp ${PKGMCH_DIR}/dictionaries/ufmMszTree.h
    ${PKGMCH_DIR}/dictionaries/ufmSrdLst.cpp ${PKGMCH_DIR}/dictionaries/ufmSrdLst.h
    ${PKGMCH_DIR}/dictionaries/ufmTmsLst.cpp ${PKGMCH_DIR}/dictionaries/ufmTmsLst.h
    ${PKGMCH_DIR}/dictionaries/ufrLmsEdc.cpp ${PKGMCH_DIR}/dictionaries/ufrLmsEdc.h
    ${PKGMCH_DIR}/dictionaries/ufrSlownikMszEdc.cpp ${PKGMCH_DIR}/dictionaries/ufrSlownikMszEdc.h
    ${PKGMCH_DIR}/dictionaries/ufrSrdEdc.cpp ${PKGMCH_DIR}/dictionaries/ufrSrdEdc.h
    ${PKGMCH_DIR}/dictionaries/ufrTmsEdc.cpp ${PKGMCH_DIR}/dictionaries/ufrTmsEdc.h
    # meters and their readings, production lines and their work time
    ${PKGMCH_DIR}/meters/uLogLcz.cpp ${PKGMCH_DIR}/meters/uLogLcz.h
    ${PKGMCH_DIR}/meters/uLogLne.cpp ${PKGMCH_DIR}/meters/uLogLne.h
    ${PKGMCH_DIR}/meters/uLogLwp.cpp ${PKGMCH_DIR}/meters/uLogLwp.h
    ${PKGMCH_DIR}/meters/uLogLws.cpp ${PKGMCH_DIR}/meters/uLogLws.h
    ${PKGMCH_DIR}/meters/ufmLczLst.cpp ${PKGMCH_DIR}/meters/ufmLczLst.h
    ${PKGMCH_DIR}/meters/ufmLczZalLst.cpp ${PKGMCH_DIR}/meters/ufmLczZalLst.h
    ${PKGMCH_DIR}/meters/ufmLneLst.cpp ${PKGMCH_DIR}/meters/ufmLneLst.h
    ${PKGMCH_DIR}/meters/ufmLwpLst.cpp ${PKGMCH_DIR}/meters/ufmLwpLst.h
    ${PKGMCH_DIR}/meters/ufmLwsLst.cpp ${PKGMCH_DIR}/meters/ufmLwsLst.h
    ${PKGMCH_DIR}/meters/ufrLczEdc.cpp ${PKGMCH_DIR}/meters/ufrLczEdc.h
    ${PKGMCH_DIR}/meters/ufrLneEdc.cpp ${PKGMCH_DIR}/meters/ufrLneEdc.h
    ${PKGMCH_DIR}/meters/ufrLwpEdc.cpp ${PKGMCH_DIR}/meters/ufrLwpEdc.h
    ${PKGMCH_DIR}/meters/ufrLwsEdc.cpp ${PKGMCH_DIR}/meters/ufrLwsEdc.h
    # lending documents of objects and their positions
    ${PKGMCH_DIR}/lending/uLogDmp.cpp ${PKGMCH_DIR}/lending/uLogDmp.h
    ${PKGMCH_DIR}/lending/uLogDms.cpp ${PKGMCH_DIR}/lending/uLogDms.h
    ${PKGMCH_DIR}/lending/ufmDmpLst.cpp ${PKGMCH_DIR}/lending/ufmDmpLst.h
    ${PKGMCH_DIR}/lending/ufmDmsLst.cpp ${PKGMCH_DIR}/lending/ufmDmsLst.h
    ${PKGMCH_DIR}/lending/ufmMszDmpLst.cpp ${PKGMCH_DIR}/lending/ufmMszDmpLst.h
    ${PKGMCH_DIR}/lending/ufrDmpEdc.cpp ${PKGMCH_DIR}/lending/ufrDmpEdc.h
    ${PKGMCH_DIR}/lending/ufrDmsEdc.cpp ${PKGMCH_DIR}/lending/ufrDmsEdc.h
    # service orders: logic, lists, filter tree, edit and execution forms, dialogs, print
    ${PKGMCH_DIR}/orders/uLogSrw.cpp ${PKGMCH_DIR}/orders/uLogSrw.h
    ${PKGMCH_DIR}/orders/uSrwListy.cpp ${PKGMCH_DIR}/orders/uSrwListy.h
    ${PKGMCH_DIR}/orders/ufmSrwFilterTree.cpp ${PKGMCH_DIR}/orders/ufmSrwFilterTree.h
    ${PKGMCH_DIR}/orders/ufmSrwInfoLst.cpp ${PKGMCH_DIR}/orders/ufmSrwInfoLst.h
    ${PKGMCH_DIR}/orders/ufmSrwLst.cpp ${PKGMCH_DIR}/orders/ufmSrwLst.h
    ${PKGMCH_DIR}/orders/ufmSrwZalLst.cpp ${PKGMCH_DIR}/orders/ufmSrwZalLst.h
    ${PKGMCH_DIR}/orders/ufrSrwBaza.cpp ${PKGMCH_DIR}/orders/ufrSrwBaza.h
    ${PKGMCH_DIR}/orders/ufrSrwCykliczneDlg.cpp ${PKGMCH_DIR}/orders/ufrSrwCykliczneDlg.h
    ${PKGMCH_DIR}/orders/ufrSrwEdc.cpp ${PKGMCH_DIR}/orders/ufrSrwEdc.h
    ${PKGMCH_DIR}/orders/ufrSrwPrn.cpp ${PKGMCH_DIR}/orders/ufrSrwPrn.h
    ${PKGMCH_DIR}/orders/ufrSrwTypDlg.cpp ${PKGMCH_DIR}/orders/ufrSrwTypDlg.h
    ${PKGMCH_DIR}/orders/ufrSrwWykEdc.cpp ${PKGMCH_DIR}/orders/ufrSrwWykEdc.h
    # the rows of service orders: parts, work times, downtimes, cost rows
    ${PKGMCH_DIR}/costs/uLogScs.cpp ${PKGMCH_DIR}/costs/uLogScs.h
    ${PKGMCH_DIR}/costs/uLogScz.cpp ${PKGMCH_DIR}/costs/uLogScz.h
    ${PKGMCH_DIR}/costs/uLogSps.cpp ${PKGMCH_DIR}/costs/uLogSps.h
    ${PKGMCH_DIR}/costs/uLogSsz.cpp ${PKGMCH_DIR}/costs/uLogSsz.h
    ${PKGMCH_DIR}/costs/uMchWybory.cpp ${PKGMCH_DIR}/costs/uMchWybory.h
    ${PKGMCH_DIR}/costs/ufmScsLst.cpp ${PKGMCH_DIR}/costs/ufmScsLst.h
    ${PKGMCH_DIR}/costs/ufmSczLst.cpp ${PKGMCH_DIR}/costs/ufmSczLst.h
    ${PKGMCH_DIR}/costs/ufmSpsLst.cpp ${PKGMCH_DIR}/costs/ufmSpsLst.h
    ${PKGMCH_DIR}/costs/ufmSszLst.cpp ${PKGMCH_DIR}/costs/ufmSszLst.h
    ${PKGMCH_DIR}/costs/ufrScsEdc.cpp ${PKGMCH_DIR}/costs/ufrScsEdc.h
    ${PKGMCH_DIR}/costs/ufrSczEdc.cpp ${PKGMCH_DIR}/costs/ufrSczEdc.h
    ${PKGMCH_DIR}/costs/ufrSpsEdc.cpp ${PKGMCH_DIR}/costs/ufrSpsEdc.h
    ${PKGMCH_DIR}/costs/ufrSszEdc.cpp ${PKGMCH_DIR}/costs/ufrSszEdc.h
    # scheduled activities of service orders and their staff
    ${PKGMCH_DIR}/schedule/uLogSpc.cpp ${PKGMCH_DIR}/schedule/uLogSpc.h
    ${PKGMCH_DIR}/schedule/uLogSrwDzl.cpp ${PKGMCH_DIR}/schedule/uLogSrwDzl.h
    ${PKGMCH_DIR}/schedule/uSdzAkcje.cpp ${PKGMCH_DIR}/schedule/uSdzAkcje.h
    ${PKGMCH_DIR}/schedule/ufmSdzLst.cpp ${PKGMCH_DIR}/schedule/ufmSdzLst.h
    ${PKGMCH_DIR}/schedule/ufmSpcLst.cpp ${PKGMCH_DIR}/schedule/ufmSpcLst.h
    ${PKGMCH_DIR}/schedule/ufmSpcPrcLst.cpp ${PKGMCH_DIR}/schedule/ufmSpcPrcLst.h
    ${PKGMCH_DIR}/schedule/ufmSrwDzlLst.cpp ${PKGMCH_DIR}/schedule/ufmSrwDzlLst.h
    ${PKGMCH_DIR}/schedule/ufmSrwDzlZalLst.cpp ${PKGMCH_DIR}/schedule/ufmSrwDzlZalLst.h
    ${PKGMCH_DIR}/schedule/ufrSdzDataDlg.cpp ${PKGMCH_DIR}/schedule/ufrSdzDataDlg.h
    ${PKGMCH_DIR}/schedule/ufrSdzEdc.cpp ${PKGMCH_DIR}/schedule/ufrSdzEdc.h
    ${PKGMCH_DIR}/schedule/ufrSpcPrn.cpp ${PKGMCH_DIR}/schedule/ufrSpcPrn.h
    # failure reports, the failures of objects and the repair log
    ${PKGMCH_DIR}/failures/uLogMaw.cpp ${PKGMCH_DIR}/failures/uLogMaw.h
    ${PKGMCH_DIR}/failures/uLogNpr.cpp ${PKGMCH_DIR}/failures/uLogNpr.h
    ${PKGMCH_DIR}/failures/uLogSzg.cpp ${PKGMCH_DIR}/failures/uLogSzg.h
    ${PKGMCH_DIR}/failures/uSzgAkcje.cpp ${PKGMCH_DIR}/failures/uSzgAkcje.h
    ${PKGMCH_DIR}/failures/ufmDzlZalLst.cpp ${PKGMCH_DIR}/failures/ufmDzlZalLst.h
    ${PKGMCH_DIR}/failures/ufmMaw2Lst.cpp ${PKGMCH_DIR}/failures/ufmMaw2Lst.h
    ${PKGMCH_DIR}/failures/ufmMawLst.cpp ${PKGMCH_DIR}/failures/ufmMawLst.h
    ${PKGMCH_DIR}/failures/ufmNprLst.cpp ${PKGMCH_DIR}/failures/ufmNprLst.h
    ${PKGMCH_DIR}/failures/ufmSzgInfoLst.cpp ${PKGMCH_DIR}/failures/ufmSzgInfoLst.h
    ${PKGMCH_DIR}/failures/ufmSzgLst.cpp ${PKGMCH_DIR}/failures/ufmSzgLst.h
    ${PKGMCH_DIR}/failures/ufmSzgZalLst.cpp ${PKGMCH_DIR}/failures/ufmSzgZalLst.h
    ${PKGMCH_DIR}/failures/ufrNprEdc.cpp ${PKGMCH_DIR}/failures/ufrNprEdc.h
    ${PKGMCH_DIR}/failures/ufrSzgEdc.cpp ${PKGMCH_DIR}/failures/ufrSzgEdc.h
    ${PKGMCH_DIR}/failures/ufrSzgPrn.cpp ${PKGMCH_DIR}/failures/ufrSzgPrn.h
    # failure types, causes and effects
    ${PKGMCH_DIR}/failuredicts/uLogAwr.cpp ${PKGMCH_DIR}/failuredicts/uLogAwr.h
    ${PKGMCH_DIR}/failuredicts/uLogPaw.cpp ${PKGMCH_DIR}/failuredicts/uLogPaw.h
    ${PKGMCH_DIR}/failuredicts/uLogSaw.cpp ${PKGMCH_DIR}/failuredicts/uLogSaw.h
    ${PKGMCH_DIR}/failuredicts/ufmAwrLst.cpp ${PKGMCH_DIR}/failuredicts/ufmAwrLst.h
    ${PKGMCH_DIR}/failuredicts/ufmPawLst.cpp ${PKGMCH_DIR}/failuredicts/ufmPawLst.h
    ${PKGMCH_DIR}/failuredicts/ufmSawLst.cpp ${PKGMCH_DIR}/failuredicts/ufmSawLst.h
    ${PKGMCH_DIR}/failuredicts/ufmSlownikAwariiLst.cpp ${PKGMCH_DIR}/failuredicts/ufmSlownikAwariiLst.h
    ${PKGMCH_DIR}/failuredicts/ufrAwrEdc.cpp ${PKGMCH_DIR}/failuredicts/ufrAwrEdc.h
    ${PKGMCH_DIR}/failuredicts/ufrPawEdc.cpp ${PKGMCH_DIR}/failuredicts/ufrPawEdc.h
    ${PKGMCH_DIR}/failuredicts/ufrSawEdc.cpp ${PKGMCH_DIR}/failuredicts/ufrSawEdc.h
    ${PKGMCH_DIR}/failuredicts/ufrSlownikAwariiEdc.cpp ${PKGMCH_DIR}/failuredicts/ufrSlownikAwariiEdc.h
    # maintenance activities, their parts, recommended activities and objects
    ${PKGMCH_DIR}/activities/uLogDcz.cpp ${PKGMCH_DIR}/activities/uLogDcz.h
    ${PKGMCH_DIR}/activities/uLogDzc.cpp ${PKGMCH_DIR}/activities/uLogDzc.h
    ${PKGMCH_DIR}/activities/uLogDzl.cpp ${PKGMCH_DIR}/activities/uLogDzl.h
    ${PKGMCH_DIR}/activities/uLogMdz.cpp ${PKGMCH_DIR}/activities/uLogMdz.h
    ${PKGMCH_DIR}/activities/ufmDczLst.cpp ${PKGMCH_DIR}/activities/ufmDczLst.h
    ${PKGMCH_DIR}/activities/ufmDzcLst.cpp ${PKGMCH_DIR}/activities/ufmDzcLst.h
    ${PKGMCH_DIR}/activities/ufmDzcSrwLst.cpp ${PKGMCH_DIR}/activities/ufmDzcSrwLst.h
    ${PKGMCH_DIR}/activities/ufmDzlFilterTree.cpp ${PKGMCH_DIR}/activities/ufmDzlFilterTree.h
    ${PKGMCH_DIR}/activities/ufmDzlLst.cpp ${PKGMCH_DIR}/activities/ufmDzlLst.h
    ${PKGMCH_DIR}/activities/ufmDzlMszLst.cpp ${PKGMCH_DIR}/activities/ufmDzlMszLst.h
    ${PKGMCH_DIR}/activities/ufmMdzLst.cpp ${PKGMCH_DIR}/activities/ufmMdzLst.h
    ${PKGMCH_DIR}/activities/ufrDczEdc.cpp ${PKGMCH_DIR}/activities/ufrDczEdc.h
    ${PKGMCH_DIR}/activities/ufrDzcEdc.cpp ${PKGMCH_DIR}/activities/ufrDzcEdc.h
    ${PKGMCH_DIR}/activities/ufrDzlEdc.cpp ${PKGMCH_DIR}/activities/ufrDzlEdc.h
    # the activity plan, notifications and the to-do tree
    ${PKGMCH_DIR}/plans/uLogDpl.cpp ${PKGMCH_DIR}/plans/uLogDpl.h
    ${PKGMCH_DIR}/plans/uLogPwd.cpp ${PKGMCH_DIR}/plans/uLogPwd.h
    ${PKGMCH_DIR}/plans/ufmDplLst.cpp ${PKGMCH_DIR}/plans/ufmDplLst.h
    ${PKGMCH_DIR}/plans/ufmMszDoZrobieniaTree.cpp ${PKGMCH_DIR}/plans/ufmMszDoZrobieniaTree.h
    ${PKGMCH_DIR}/plans/ufmPwdLst.cpp ${PKGMCH_DIR}/plans/ufmPwdLst.h
    ${PKGMCH_DIR}/plans/ufrDplDlg.cpp ${PKGMCH_DIR}/plans/ufrDplDlg.h
    ${PKGMCH_DIR}/plans/ufrDplEdc.cpp ${PKGMCH_DIR}/plans/ufrDplEdc.h
    # the pivot analyses
    ${PKGMCH_DIR}/analyses/uMchPivot.cpp ${PKGMCH_DIR}/analyses/uMchPivot.h
    ${PKGMCH_DIR}/analyses/ufmMszAnalizyPv.cpp ${PKGMCH_DIR}/analyses/ufmMszAnalizyPv.h
    ${PKGMCH_DIR}/analyses/ufmMszCzasyPv.cpp ${PKGMCH_DIR}/analyses/ufmMszCzasyPv.h
    ${PKGMCH_DIR}/analyses/ufmMszKosztyPv.cpp ${PKGMCH_DIR}/analyses/ufmMszKosztyPv.h
    ${PKGMCH_DIR}/analyses/ufmMszPlanPv.cpp ${PKGMCH_DIR}/analyses/ufmMszPlanPv.h
    # the object and production calendars
    ${PKGMCH_DIR}/calendars/uMchKalendarz.cpp ${PKGMCH_DIR}/calendars/uMchKalendarz.h
    ${PKGMCH_DIR}/calendars/ufmMszKln.cpp ${PKGMCH_DIR}/calendars/ufmMszKln.h
    ${PKGMCH_DIR}/calendars/ufmZlnKln.cpp ${PKGMCH_DIR}/calendars/ufmZlnKln.h
    # products made on objects, their stages, production orders and machine time slots
    ${PKGMCH_DIR}/production/uLogMcz.cpp ${PKGMCH_DIR}/production/uLogMcz.h
    ${PKGMCH_DIR}/production/uLogWet.cpp ${PKGMCH_DIR}/production/uLogWet.h
    ${PKGMCH_DIR}/production/uLogWrb.cpp ${PKGMCH_DIR}/production/uLogWrb.h
    ${PKGMCH_DIR}/production/uLogZln.cpp ${PKGMCH_DIR}/production/uLogZln.h
    ${PKGMCH_DIR}/production/ufmMczLst.cpp ${PKGMCH_DIR}/production/ufmMczLst.h
    ${PKGMCH_DIR}/production/ufmWetLst.cpp ${PKGMCH_DIR}/production/ufmWetLst.h
    ${PKGMCH_DIR}/production/ufmWrbLst.cpp ${PKGMCH_DIR}/production/ufmWrbLst.h
    ${PKGMCH_DIR}/production/ufmZlnLst.cpp ${PKGMCH_DIR}/production/ufmZlnLst.h
    ${PKGMCH_DIR}/production/ufrMczEdc.cpp ${PKGMCH_DIR}/production/ufrMczEdc.h
    ${PKGMCH_DIR}/production/ufrWetEdc.cpp ${PKGMCH_DIR}/production/ufrWetEdc.h
    ${PKGMCH_DIR}/production/ufrWrbEdc.cpp ${PKGMCH_DIR}/production/ufrWrbEdc.h
    ${PKGMCH_DIR}/production/ufrZlnEdc.cpp ${PKGMCH_DIR}/production/ufrZlnEdc.h
    # the spreadsheet import
    ${PKGMCH_DIR}/import/uImportExcellKolumny.cpp ${PKGMCH_DIR}/import/uImportExcellKolumny.h
    ${PKGMCH_DIR}/import/uImportExcellPrzebieg.cpp ${PKGMCH_DIR}/import/uImportExcellPrzebieg.h
    ${PKGMCH_DIR}/import/ufrImportExcellDlg.cpp ${PKGMCH_DIR}/import/ufrImportExcellDlg.h
)
