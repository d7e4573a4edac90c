# SPDX-License-Identifier: GPL-3.0-or-later
# The plug-in's classes and its registration table, shared by the plug-in and its tests: one
# folder per capability.
set(PKGDIC_DIR ${CMAKE_SOURCE_DIR}/modules/pkgDic)
set(PKGDIC_FOLDERS
    registration
    common
    rates
)
set(PKGDIC_SOURCES
    # the registration table (the plug-in entry pkgDic.cpp is the module's own)
    ${PKGDIC_DIR}/registration/uDicRejestracja.cpp ${PKGDIC_DIR}/registration/uDicRejestracja.h
    # the rights of the plug-in's logic
    ${PKGDIC_DIR}/common/uDicPrawa.h
    # exchange rates and rate types: their logic, lists and forms
    ${PKGDIC_DIR}/rates/uLogKwl.cpp ${PKGDIC_DIR}/rates/uLogKwl.h
    ${PKGDIC_DIR}/rates/ufmKwlLst.cpp ${PKGDIC_DIR}/rates/ufmKwlLst.h
    ${PKGDIC_DIR}/rates/ufrKwlEdc.cpp ${PKGDIC_DIR}/rates/ufrKwlEdc.h
)
