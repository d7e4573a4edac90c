# SPDX-License-Identifier: GPL-3.0-or-later
# The plug-in's classes and its registration table, shared by the plug-in and its tests: one
# folder per capability.
set(PKGFTR_DIR ${CMAKE_SOURCE_DIR}/modules/pkgFtr)
set(PKGFTR_FOLDERS
    registration
    common
    modifiers
)
set(PKGFTR_SOURCES
    # the registration table (the plug-in entry pkgFtr.cpp is the module's own)
    ${PKGFTR_DIR}/registration/uFtrRejestracja.cpp ${PKGFTR_DIR}/registration/uFtrRejestracja.h
    # the rights of the feature records
    ${PKGFTR_DIR}/common/uFtrPrawa.h
    # the price-list modifiers: the amount dialog
    ${PKGFTR_DIR}/modifiers/ufrKwotaDlg.cpp ${PKGFTR_DIR}/modifiers/ufrKwotaDlg.h
)
