# SPDX-License-Identifier: GPL-3.0-or-later
# The plug-in's classes and its registration table, shared by the plug-in and its tests: one
# folder per capability.
set(PKGLIN_DIR ${CMAKE_SOURCE_DIR}/modules/pkgLin)
set(PKGLIN_FOLDERS
    registration
    common
    receipts
    corrections
    issues
    import
)
set(PKGLIN_SOURCES
    # the registration table (the plug-in entry pkgLin.cpp is the module's own)
    ${PKGLIN_DIR}/registration/uLinRejestracja.cpp ${PKGLIN_DIR}/registration/uLinRejestracja.h
    # what the line logics, lists and forms share
    ${PKGLIN_DIR}/common/uLinPomoc.cpp ${PKGLIN_DIR}/common/uLinPomoc.h
    ${PKGLIN_DIR}/common/ufmLinieLst.cpp ${PKGLIN_DIR}/common/ufmLinieLst.h
    ${PKGLIN_DIR}/common/uLinKontrolki.cpp ${PKGLIN_DIR}/common/uLinKontrolki.h
    # receipt lines: their logic, list and edit form
    ${PKGLIN_DIR}/receipts/uLogPbf.cpp ${PKGLIN_DIR}/receipts/uLogPbf.h
    ${PKGLIN_DIR}/receipts/ufmPbfLst.cpp ${PKGLIN_DIR}/receipts/ufmPbfLst.h
    ${PKGLIN_DIR}/receipts/ufrPbfEdc.cpp ${PKGLIN_DIR}/receipts/ufrPbfEdc.h
    # receipt-side corrections: returns and purchase corrections, their logic, lists and forms
    ${PKGLIN_DIR}/corrections/uLogPbfKor.cpp ${PKGLIN_DIR}/corrections/uLogPbfKor.h
    ${PKGLIN_DIR}/corrections/ufmKorektyLst.cpp ${PKGLIN_DIR}/corrections/ufmKorektyLst.h
    ${PKGLIN_DIR}/corrections/ufrPbfKorEdc.cpp ${PKGLIN_DIR}/corrections/ufrPbfKorEdc.h
    ${PKGLIN_DIR}/corrections/ufrPbfZakKorEdc.cpp ${PKGLIN_DIR}/corrections/ufrPbfZakKorEdc.h
    # issue-side corrections: quantity and sales corrections, their logic, lists and forms
    ${PKGLIN_DIR}/corrections/uLogRbfKor.cpp ${PKGLIN_DIR}/corrections/uLogRbfKor.h
    ${PKGLIN_DIR}/corrections/ufmRbfKorLst.cpp ${PKGLIN_DIR}/corrections/ufmRbfKorLst.h
    ${PKGLIN_DIR}/corrections/ufrRbfKorEdc.cpp ${PKGLIN_DIR}/corrections/ufrRbfKorEdc.h
    ${PKGLIN_DIR}/corrections/ufrRbfSprKorEdc.cpp ${PKGLIN_DIR}/corrections/ufrRbfSprKorEdc.h
    ${PKGLIN_DIR}/corrections/ufrZalKorEdc.cpp ${PKGLIN_DIR}/corrections/ufrZalKorEdc.h
    # issue and sale lines: their logic, list and edit form
    ${PKGLIN_DIR}/issues/uLogRbf.cpp ${PKGLIN_DIR}/issues/uLogRbf.h
    ${PKGLIN_DIR}/issues/ufmRbfLst.cpp ${PKGLIN_DIR}/issues/ufmRbfLst.h
    ${PKGLIN_DIR}/issues/ufrRbfEdc.cpp ${PKGLIN_DIR}/issues/ufrRbfEdc.h
    # receipt lines imported from a spreadsheet: the import dialog, their matching logic, list and edit form
    ${PKGLIN_DIR}/import/ufrPbfImpDlg.cpp ${PKGLIN_DIR}/import/ufrPbfImpDlg.h
    ${PKGLIN_DIR}/import/uLogPbfImp.cpp ${PKGLIN_DIR}/import/uLogPbfImp.h
    ${PKGLIN_DIR}/import/ufmPbfImpLst.cpp ${PKGLIN_DIR}/import/ufmPbfImpLst.h
    ${PKGLIN_DIR}/import/ufrPbfImpEdc.cpp ${PKGLIN_DIR}/import/ufrPbfImpEdc.h
)
