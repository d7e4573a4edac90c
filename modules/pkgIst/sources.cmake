# SPDX-License-Identifier: GPL-3.0-or-later
# The plug-in's classes and its registration table, shared by the plug-in and its tests: one
# folder per capability.
set(PKGIST_DIR ${CMAKE_SOURCE_DIR}/modules/pkgIst)
set(PKGIST_FOLDERS
    registration
    common
    cncodes
    declarations
    export
)
set(PKGIST_SOURCES
    # the registration table (the plug-in entry pkgIst.cpp is the module's own)
    ${PKGIST_DIR}/registration/uIstRejestracja.cpp ${PKGIST_DIR}/registration/uIstRejestracja.h
    # the rights, today's date and the list columns the plug-in's windows share
    ${PKGIST_DIR}/common/uIstWspolne.cpp ${PKGIST_DIR}/common/uIstWspolne.h
    # CN codes: their logic, list and form
    ${PKGIST_DIR}/cncodes/uLogKcn.cpp ${PKGIST_DIR}/cncodes/uLogKcn.h
    ${PKGIST_DIR}/cncodes/ufmKcnLst.cpp ${PKGIST_DIR}/cncodes/ufmKcnLst.h
    ${PKGIST_DIR}/cncodes/ufrKcnEdc.cpp ${PKGIST_DIR}/cncodes/ufrKcnEdc.h
    # declarations: their logic with the report, form, register, goods list and report list
    ${PKGIST_DIR}/declarations/uLogIew.cpp ${PKGIST_DIR}/declarations/uLogIew.h
    ${PKGIST_DIR}/declarations/ufrIewEdc.cpp ${PKGIST_DIR}/declarations/ufrIewEdc.h
    ${PKGIST_DIR}/declarations/ufmIewLst.cpp ${PKGIST_DIR}/declarations/ufmIewLst.h
    ${PKGIST_DIR}/declarations/ufmIspSzLst.cpp ${PKGIST_DIR}/declarations/ufmIspSzLst.h
    ${PKGIST_DIR}/declarations/ufmIewRapLst.cpp ${PKGIST_DIR}/declarations/ufmIewRapLst.h
    # the CSV file of a declaration's goods list
    ${PKGIST_DIR}/export/uIewEksport.cpp ${PKGIST_DIR}/export/uIewEksport.h
)
