# SPDX-License-Identifier: GPL-3.0-or-later
# The plug-in's classes and its registration table, shared by the plug-in and its tests: one
# folder per capability.
set(PKGDIC_DIR ${CMAKE_SOURCE_DIR}/modules/pkgDic)
set(PKGDIC_FOLDERS
    registration
    common
    rates
    currencies
    vat
    interest
    payments
    units
    places
)
set(PKGDIC_SOURCES
    # the registration table (the plug-in entry pkgDic.cpp is the module's own)
    ${PKGDIC_DIR}/registration/uDicRejestracja.cpp ${PKGDIC_DIR}/registration/uDicRejestracja.h
    # the rights of the plug-in's logic and the shape its dictionary lists share
    ${PKGDIC_DIR}/common/uDicPrawa.h
    ${PKGDIC_DIR}/common/uDicListy.cpp ${PKGDIC_DIR}/common/uDicListy.h
    ${PKGDIC_DIR}/common/uDicFormy.cpp ${PKGDIC_DIR}/common/uDicFormy.h
    # exchange rates and rate types: their logic, lists and forms
    ${PKGDIC_DIR}/rates/uLogKwl.cpp ${PKGDIC_DIR}/rates/uLogKwl.h ${PKGDIC_DIR}/rates/uLogKwlNbp.cpp
    ${PKGDIC_DIR}/rates/uTabelaKursow.cpp ${PKGDIC_DIR}/rates/uTabelaKursow.h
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
    # VAT rates: their logic, list and form
    ${PKGDIC_DIR}/vat/uLogSvt.cpp ${PKGDIC_DIR}/vat/uLogSvt.h
    ${PKGDIC_DIR}/vat/ufmSvtLst.cpp ${PKGDIC_DIR}/vat/ufmSvtLst.h
    ${PKGDIC_DIR}/vat/ufrSvtEdc.cpp ${PKGDIC_DIR}/vat/ufrSvtEdc.h
    # statutory interest periods: their logic, list and form
    ${PKGDIC_DIR}/interest/uLogOus.cpp ${PKGDIC_DIR}/interest/uLogOus.h
    ${PKGDIC_DIR}/interest/ufmOusLst.cpp ${PKGDIC_DIR}/interest/ufmOusLst.h
    ${PKGDIC_DIR}/interest/ufrOusEdc.cpp ${PKGDIC_DIR}/interest/ufrOusEdc.h
    # payment methods: their logic, list and form
    ${PKGDIC_DIR}/payments/uLogSzp.cpp ${PKGDIC_DIR}/payments/uLogSzp.h
    ${PKGDIC_DIR}/payments/ufmSzpLst.cpp ${PKGDIC_DIR}/payments/ufmSzpLst.h
    ${PKGDIC_DIR}/payments/ufrSzpEdc.cpp ${PKGDIC_DIR}/payments/ufrSzpEdc.h
    # units of measure: their logic, list and form
    ${PKGDIC_DIR}/units/uLogJm.cpp ${PKGDIC_DIR}/units/uLogJm.h
    ${PKGDIC_DIR}/units/ufmJmLst.cpp ${PKGDIC_DIR}/units/ufmJmLst.h
    ${PKGDIC_DIR}/units/ufrJmEdc.cpp ${PKGDIC_DIR}/units/ufrJmEdc.h
    # places: their logic, list and form
    ${PKGDIC_DIR}/places/uLogMjs.cpp ${PKGDIC_DIR}/places/uLogMjs.h
    ${PKGDIC_DIR}/places/ufmMjsLst.cpp ${PKGDIC_DIR}/places/ufmMjsLst.h
    ${PKGDIC_DIR}/places/ufrMjsEdc.cpp ${PKGDIC_DIR}/places/ufrMjsEdc.h
)
