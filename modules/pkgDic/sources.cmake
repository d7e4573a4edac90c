# SPDX-License-Identifier: GPL-3.0-or-later
# The plug-in's classes and its registration table, shared by the plug-in and its tests: one
# folder per capability.
set(PKGDIC_DIR ${CMAKE_SOURCE_DIR}/modules/pkgDic)
set(PKGDIC_FOLDERS
    registration
    common
    rates
    currencies
)
set(PKGDIC_SOURCES
    # the registration table (the plug-in entry pkgDic.cpp is the module's own)
    ${PKGDIC_DIR}/registration/uDicRejestracja.cpp ${PKGDIC_DIR}/registration/uDicRejestracja.h
    # the rights of the plug-in's logic and the shape its dictionary lists share
    ${PKGDIC_DIR}/common/uDicPrawa.h
    ${PKGDIC_DIR}/common/uDicListy.cpp ${PKGDIC_DIR}/common/uDicListy.h
    # exchange rates and rate types: their logic, lists and forms
    ${PKGDIC_DIR}/rates/uLogKwl.cpp ${PKGDIC_DIR}/rates/uLogKwl.h
    ${PKGDIC_DIR}/rates/ufmKwlLst.cpp ${PKGDIC_DIR}/rates/ufmKwlLst.h
    ${PKGDIC_DIR}/rates/ufrKwlEdc.cpp ${PKGDIC_DIR}/rates/ufrKwlEdc.h
    ${PKGDIC_DIR}/rates/uLogTkr.cpp ${PKGDIC_DIR}/rates/uLogTkr.h
    ${PKGDIC_DIR}/rates/ufmTkrLst.cpp ${PKGDIC_DIR}/rates/ufmTkrLst.h
    ${PKGDIC_DIR}/rates/ufmTkrZalLst.cpp ${PKGDIC_DIR}/rates/ufmTkrZalLst.h
    ${PKGDIC_DIR}/rates/ufrTkrEdc.cpp ${PKGDIC_DIR}/rates/ufrTkrEdc.h
    # currencies: their logic, list and form
    ${PKGDIC_DIR}/currencies/uLogWlt.cpp ${PKGDIC_DIR}/currencies/uLogWlt.h
    ${PKGDIC_DIR}/currencies/ufmWltLst.cpp ${PKGDIC_DIR}/currencies/ufmWltLst.h
    ${PKGDIC_DIR}/currencies/ufrWltEdc.cpp ${PKGDIC_DIR}/currencies/ufrWltEdc.h
)
