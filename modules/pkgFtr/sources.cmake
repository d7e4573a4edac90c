# SPDX-License-Identifier: GPL-3.0-or-later
# The plug-in's classes and its registration table, shared by the plug-in and its tests: one
# folder per capability.
set(PKGFTR_DIR ${CMAKE_SOURCE_DIR}/modules/pkgFtr)
set(PKGFTR_FOLDERS
    registration
    common
    features
    variants
    modifiers
)
set(PKGFTR_SOURCES
    # the registration table (the plug-in entry pkgFtr.cpp is the module's own)
    ${PKGFTR_DIR}/registration/uFtrRejestracja.cpp ${PKGFTR_DIR}/registration/uFtrRejestracja.h
    # the rights of the feature records
    ${PKGFTR_DIR}/common/uFtrPrawa.h
    # the forms' rows of an editor with a label beside it
    ${PKGFTR_DIR}/common/uFtrKontrolki.cpp ${PKGFTR_DIR}/common/uFtrKontrolki.h
    # feature groups with their values in a tab, the values with the variants they make
    ${PKGFTR_DIR}/features/uLogCgr.cpp ${PKGFTR_DIR}/features/uLogCgr.h
    ${PKGFTR_DIR}/features/ufmCgrLst.cpp ${PKGFTR_DIR}/features/ufmCgrLst.h
    ${PKGFTR_DIR}/features/ufrCgrEdc.cpp ${PKGFTR_DIR}/features/ufrCgrEdc.h
    ${PKGFTR_DIR}/features/uLogCwr.cpp ${PKGFTR_DIR}/features/uLogCwr.h
    ${PKGFTR_DIR}/features/ufmCwrLst.cpp ${PKGFTR_DIR}/features/ufmCwrLst.h
    ${PKGFTR_DIR}/features/ufrCwrEdc.cpp ${PKGFTR_DIR}/features/ufrCwrEdc.h
    # the variants of base products by their features: the logic, the variant's product form, the
    # list of a product's variants, the picker of its free values, the variant's modifier form
    ${PKGFTR_DIR}/variants/uLogPcc.cpp ${PKGFTR_DIR}/variants/uLogPcc.h
    ${PKGFTR_DIR}/variants/uLogPccWr.cpp ${PKGFTR_DIR}/variants/uLogPccWr.h
    ${PKGFTR_DIR}/variants/ufrPrdCechyEdc.cpp ${PKGFTR_DIR}/variants/ufrPrdCechyEdc.h
    ${PKGFTR_DIR}/variants/ufmPccLst.cpp ${PKGFTR_DIR}/variants/ufmPccLst.h
    ${PKGFTR_DIR}/variants/ufmPCcWrLst.cpp ${PKGFTR_DIR}/variants/ufmPCcWrLst.h
    ${PKGFTR_DIR}/variants/ufrPccEdc.cpp ${PKGFTR_DIR}/variants/ufrPccEdc.h
    # the price-list modifiers: their logic with the bulk update, the list, the form, the amount dialog
    ${PKGFTR_DIR}/modifiers/uLogMcn.cpp ${PKGFTR_DIR}/modifiers/uLogMcn.h
    ${PKGFTR_DIR}/modifiers/ufmMcnLst.cpp ${PKGFTR_DIR}/modifiers/ufmMcnLst.h
    ${PKGFTR_DIR}/modifiers/ufrMcnEdc.cpp ${PKGFTR_DIR}/modifiers/ufrMcnEdc.h
    ${PKGFTR_DIR}/modifiers/ufrKwotaDlg.cpp ${PKGFTR_DIR}/modifiers/ufrKwotaDlg.h
)
