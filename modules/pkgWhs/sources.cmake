# SPDX-License-Identifier: GPL-3.0-or-later
# The plug-in's classes and its registration table, shared by the plug-in and its tests: one
# folder per capability.
set(PKGWHS_DIR ${CMAKE_SOURCE_DIR}/modules/pkgWhs)
set(PKGWHS_FOLDERS
    registration
    warehouses
    exports
    valuation
)
set(PKGWHS_SOURCES
    # the registration table (the plug-in entry pkgWhs.cpp is the module's own)
    ${PKGWHS_DIR}/registration/uWhsRejestracja.cpp ${PKGWHS_DIR}/registration/uWhsRejestracja.h
    # warehouses and their storage locations: lists, forms, print
    ${PKGWHS_DIR}/warehouses/ufmMgzLst.cpp ${PKGWHS_DIR}/warehouses/ufmMgzLst.h
    ${PKGWHS_DIR}/warehouses/ufmLklLst.cpp ${PKGWHS_DIR}/warehouses/ufmLklLst.h
    ${PKGWHS_DIR}/warehouses/ufrLklPrn.cpp ${PKGWHS_DIR}/warehouses/ufrLklPrn.h
    ${PKGWHS_DIR}/warehouses/ufrLklEdc.cpp ${PKGWHS_DIR}/warehouses/ufrLklEdc.h
    ${PKGWHS_DIR}/warehouses/ufrMgzEdc.cpp ${PKGWHS_DIR}/warehouses/ufrMgzEdc.h
    ${PKGWHS_DIR}/warehouses/uLogMgz.cpp ${PKGWHS_DIR}/warehouses/uLogMgz.h
    # the warehouse logic's exports: warehouses to the data collector, stock documents for the
    # accounting program
    ${PKGWHS_DIR}/exports/uMgzEksportKolektor.cpp
    ${PKGWHS_DIR}/exports/uMgzEksportSymfonia.cpp
    # issue valuation: its logic and the period dialog
    ${PKGWHS_DIR}/valuation/uLogWrz.cpp ${PKGWHS_DIR}/valuation/uLogWrz.h
    ${PKGWHS_DIR}/valuation/ufrWrzDlg.cpp ${PKGWHS_DIR}/valuation/ufrWrzDlg.h
)
