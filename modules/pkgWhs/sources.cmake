# SPDX-License-Identifier: GPL-3.0-or-later
# The plug-in's classes and its registration table, shared by the plug-in and its tests: one
# folder per capability.
set(PKGWHS_DIR ${CMAKE_SOURCE_DIR}/modules/pkgWhs)
set(PKGWHS_FOLDERS
    registration
    warehouses
    locations
    batches
    exports
    valuation
    serials
    purchases
    dekitting
    stock
    reservations
    issuestock
    stockvalue
    stocktaking
)
set(PKGWHS_SOURCES
    # the registration table (the plug-in entry pkgWhs.cpp is the module's own)
    ${PKGWHS_DIR}/registration/uWhsRejestracja.cpp ${PKGWHS_DIR}/registration/uWhsRejestracja.h
    # warehouses and their storage locations: lists, forms, print
    ${PKGWHS_DIR}/warehouses/ufmMgzLst.cpp ${PKGWHS_DIR}/warehouses/ufmMgzLst.h
    ${PKGWHS_DIR}/locations/ufmLklLst.cpp ${PKGWHS_DIR}/locations/ufmLklLst.h
    ${PKGWHS_DIR}/locations/ufrLklPrn.cpp ${PKGWHS_DIR}/locations/ufrLklPrn.h
    ${PKGWHS_DIR}/locations/ufrLklEdc.cpp ${PKGWHS_DIR}/locations/ufrLklEdc.h
    ${PKGWHS_DIR}/warehouses/ufrMgzEdc.cpp ${PKGWHS_DIR}/warehouses/ufrMgzEdc.h
    ${PKGWHS_DIR}/warehouses/uLogMgz.cpp ${PKGWHS_DIR}/warehouses/uLogMgz.h
    # the logic of locations and of products in locations
    ${PKGWHS_DIR}/locations/uLogLkl.cpp ${PKGWHS_DIR}/locations/uLogLkl.h
    ${PKGWHS_DIR}/locations/uLogPlk.cpp ${PKGWHS_DIR}/locations/uLogPlk.h
    # batches: their logic, the batch list of a receipt line, the deliveries of a product and the documents of a batch family
    ${PKGWHS_DIR}/batches/uLogPrt.cpp ${PKGWHS_DIR}/batches/uLogPrt.h
    ${PKGWHS_DIR}/batches/uPrtPolecenia.h
    ${PKGWHS_DIR}/batches/ufmPrtZalLst.cpp ${PKGWHS_DIR}/batches/ufmPrtZalLst.h
    ${PKGWHS_DIR}/batches/ufmDpzSzLst.cpp ${PKGWHS_DIR}/batches/ufmDpzSzLst.h
    ${PKGWHS_DIR}/batches/ufmNsrHsLst.cpp ${PKGWHS_DIR}/batches/ufmNsrHsLst.h
    # batch labels: the dialog of copies and quantity per package, the print
    ${PKGWHS_DIR}/batches/ufrPrtDsPrnDlg.cpp ${PKGWHS_DIR}/batches/ufrPrtDsPrnDlg.h
    ${PKGWHS_DIR}/batches/ufrPrtNsrDsPrn.cpp ${PKGWHS_DIR}/batches/ufrPrtNsrDsPrn.h
    # the warehouse logic's exports: warehouses to the data collector, stock documents for the
    # accounting program
    ${PKGWHS_DIR}/exports/uMgzEksportKolektor.cpp
    ${PKGWHS_DIR}/exports/uMgzEksportSymfonia.cpp
    # issue valuation: its logic and the period dialog
    ${PKGWHS_DIR}/valuation/uLogWrz.cpp ${PKGWHS_DIR}/valuation/uLogWrz.h
    ${PKGWHS_DIR}/valuation/ufrWrzDlg.cpp ${PKGWHS_DIR}/valuation/ufrWrzDlg.h
    ${PKGWHS_DIR}/valuation/ufmWrzLst.cpp ${PKGWHS_DIR}/valuation/ufmWrzLst.h
    # serial items in stock and their issue; the product choice with stock for receipts
    ${PKGWHS_DIR}/serials/ufmSmgPrdLst.cpp ${PKGWHS_DIR}/serials/ufmSmgPrdLst.h
    ${PKGWHS_DIR}/serials/ufmSmgPrLst.cpp ${PKGWHS_DIR}/serials/ufmSmgPrLst.h
    # purchases: their list and analysis
    ${PKGWHS_DIR}/purchases/ufmDewZkLst.cpp ${PKGWHS_DIR}/purchases/ufmDewZkLst.h
    ${PKGWHS_DIR}/purchases/ufmDpzDsPv.cpp ${PKGWHS_DIR}/purchases/ufmDpzDsPv.h
    # the de-kitting report
    ${PKGWHS_DIR}/dekitting/ufrDekompletacjaPrn.cpp ${PKGWHS_DIR}/dekitting/ufrDekompletacjaPrn.h
    # stock levels: the stock-level list, its dependent lists and what they share
    ${PKGWHS_DIR}/stock/uStnListy.cpp ${PKGWHS_DIR}/stock/uStnListy.h
    ${PKGWHS_DIR}/stock/uStnKomorki.cpp ${PKGWHS_DIR}/stock/uStnKomorki.h
    ${PKGWHS_DIR}/stock/ufmStnZalezne.cpp ${PKGWHS_DIR}/stock/ufmStnZalezne.h
    ${PKGWHS_DIR}/stock/ufmPlkLst.cpp ${PKGWHS_DIR}/stock/ufmPlkLst.h
    ${PKGWHS_DIR}/stock/ufmMgzDkmLst.cpp ${PKGWHS_DIR}/stock/ufmMgzDkmLst.h
    ${PKGWHS_DIR}/stock/ufmSmgLst.cpp ${PKGWHS_DIR}/stock/ufmSmgLst.h
    # reservations of stock from batches: their logic, the reserved-batches list and form, the lines
    # with their reservation state
    ${PKGWHS_DIR}/reservations/uLogRzw.cpp ${PKGWHS_DIR}/reservations/uLogRzw.h
    ${PKGWHS_DIR}/reservations/ufrRzwEdc.cpp ${PKGWHS_DIR}/reservations/ufrRzwEdc.h
    ${PKGWHS_DIR}/reservations/uRzwPanelPartii.cpp ${PKGWHS_DIR}/reservations/uRzwPanelPartii.h
    ${PKGWHS_DIR}/reservations/ufmRzwLst.cpp ${PKGWHS_DIR}/reservations/ufmRzwLst.h
    ${PKGWHS_DIR}/reservations/ufmDpzRzrLst.cpp ${PKGWHS_DIR}/reservations/ufmDpzRzrLst.h
    ${PKGWHS_DIR}/reservations/ufmDpzRzwLst.cpp ${PKGWHS_DIR}/reservations/ufmDpzRzwLst.h
    # stock for issue and the feature stock lists, and what they share
    ${PKGWHS_DIR}/issuestock/uWdWspolne.cpp ${PKGWHS_DIR}/issuestock/uWdWspolne.h
    ${PKGWHS_DIR}/issuestock/ufmSmgWdLst.cpp ${PKGWHS_DIR}/issuestock/ufmSmgWdLst.h
    ${PKGWHS_DIR}/issuestock/ufmPccLst.cpp ${PKGWHS_DIR}/issuestock/ufmPccLst.h
    # the stock value at a date: its list and the receipts and issues analysis
    ${PKGWHS_DIR}/stockvalue/ufmMgzWrtLst.cpp ${PKGWHS_DIR}/stockvalue/ufmMgzWrtLst.h
    ${PKGWHS_DIR}/stockvalue/ufmMgzWrtPv.cpp ${PKGWHS_DIR}/stockvalue/ufmMgzWrtPv.h
    ${PKGWHS_DIR}/stockvalue/ufrMgzOdDoPrn.cpp ${PKGWHS_DIR}/stockvalue/ufrMgzOdDoPrn.h
    # stocktaking: the start and finish, the logic of entries and batch positions, lists and forms
    ${PKGWHS_DIR}/stocktaking/uLogInw.cpp ${PKGWHS_DIR}/stocktaking/uLogInw.h
    ${PKGWHS_DIR}/stocktaking/uLogIwp.cpp ${PKGWHS_DIR}/stocktaking/uLogIwp.h
    ${PKGWHS_DIR}/stocktaking/ufrInwEdc.cpp ${PKGWHS_DIR}/stocktaking/ufrInwEdc.h
    ${PKGWHS_DIR}/stocktaking/ufmInwLst.cpp ${PKGWHS_DIR}/stocktaking/ufmInwLst.h
)
