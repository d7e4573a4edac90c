# SPDX-License-Identifier: GPL-3.0-or-later
# The plug-in's classes and its registration table, shared by the plug-in and its tests: one
# folder per capability.
set(PKGPRL_DIR ${CMAKE_SOURCE_DIR}/modules/pkgPrl)
set(PKGPRL_FOLDERS
    registration
    common
    pricelists
    saleprices
    approval
    pricegroups
)
set(PKGPRL_SOURCES
    # the registration table (the plug-in entry pkgPrl.cpp is the module's own)
    ${PKGPRL_DIR}/registration/uPrlRejestracja.cpp ${PKGPRL_DIR}/registration/uPrlRejestracja.h
    # what the plug-in's lists and forms share, and the rights of its logic
    ${PKGPRL_DIR}/common/uPrlListy.cpp ${PKGPRL_DIR}/common/uPrlListy.h
    ${PKGPRL_DIR}/common/uPrlFormy.cpp ${PKGPRL_DIR}/common/uPrlFormy.h
    ${PKGPRL_DIR}/common/uPrlPrawa.h
    # price lists: their logic, list and form
    ${PKGPRL_DIR}/pricelists/uLogCnn.cpp ${PKGPRL_DIR}/pricelists/uLogCnn.h
    ${PKGPRL_DIR}/pricelists/ufmCnnLst.cpp ${PKGPRL_DIR}/pricelists/ufmCnnLst.h
    ${PKGPRL_DIR}/pricelists/ufrCnnEdc.cpp ${PKGPRL_DIR}/pricelists/ufrCnnEdc.h
    # sale prices: their logic, list, form, bulk edit and the price computation
    ${PKGPRL_DIR}/saleprices/uLogCen.cpp ${PKGPRL_DIR}/saleprices/uLogCen.h
    ${PKGPRL_DIR}/saleprices/ufmCenLst.cpp ${PKGPRL_DIR}/saleprices/ufmCenLst.h
    ${PKGPRL_DIR}/saleprices/ufrCenEdc.cpp ${PKGPRL_DIR}/saleprices/ufrCenEdc.h
    ${PKGPRL_DIR}/saleprices/ufrCenEdc_.cpp ${PKGPRL_DIR}/saleprices/ufrCenEdc_.h
    ${PKGPRL_DIR}/saleprices/uCenObliczenia.cpp ${PKGPRL_DIR}/saleprices/uCenObliczenia.h
    # the approval of proposed sale prices: its logic, the window of products and their proposals
    ${PKGPRL_DIR}/approval/uLogAcs.cpp ${PKGPRL_DIR}/approval/uLogAcs.h
    ${PKGPRL_DIR}/approval/ufmPCnZkLst.cpp ${PKGPRL_DIR}/approval/ufmPCnZkLst.h
    ${PKGPRL_DIR}/approval/ufmAcsLst.cpp ${PKGPRL_DIR}/approval/ufmAcsLst.h
    # the price groups by assortment, by product group and by product: logic, lists, forms
    ${PKGPRL_DIR}/pricegroups/uGcnWspolne.cpp ${PKGPRL_DIR}/pricegroups/uGcnWspolne.h
    ${PKGPRL_DIR}/pricegroups/uLogGcnAs.cpp ${PKGPRL_DIR}/pricegroups/uLogGcnAs.h
    ${PKGPRL_DIR}/pricegroups/uLogGcnKw.cpp ${PKGPRL_DIR}/pricegroups/uLogGcnKw.h
    ${PKGPRL_DIR}/pricegroups/ufmGcnAsLst.cpp ${PKGPRL_DIR}/pricegroups/ufmGcnAsLst.h
    ${PKGPRL_DIR}/pricegroups/ufrGcnAsEdc.cpp ${PKGPRL_DIR}/pricegroups/ufrGcnAsEdc.h
    ${PKGPRL_DIR}/pricegroups/uLogGcnGr.cpp ${PKGPRL_DIR}/pricegroups/uLogGcnGr.h
    ${PKGPRL_DIR}/pricegroups/ufmGcnGrLst.cpp ${PKGPRL_DIR}/pricegroups/ufmGcnGrLst.h
    ${PKGPRL_DIR}/pricegroups/ufrGcnGrEdc.cpp ${PKGPRL_DIR}/pricegroups/ufrGcnGrEdc.h
    ${PKGPRL_DIR}/pricegroups/uLogGcnPr.cpp ${PKGPRL_DIR}/pricegroups/uLogGcnPr.h
    ${PKGPRL_DIR}/pricegroups/ufmGcnPrLst.cpp ${PKGPRL_DIR}/pricegroups/ufmGcnPrLst.h
    ${PKGPRL_DIR}/pricegroups/ufrGcnPrEdc.cpp ${PKGPRL_DIR}/pricegroups/ufrGcnPrEdc.h
)
