# SPDX-License-Identifier: GPL-3.0-or-later
# The plug-in's classes and its registration table, shared by the plug-in and its tests: one
# folder per capability.
set(PKGSAL_DIR ${CMAKE_SOURCE_DIR}/modules/pkgSal)
set(PKGSAL_FOLDERS
    registration
    lists
    pos
    analysis
    cashiers
    items
    verification
    fiscal
    vat
    prints
    reports
    subscriptions
    claims
    shipments
)
set(PKGSAL_SOURCES
    # the complaint reports and their service receipts: what they share, logic, lists, forms, prints
    ${PKGSAL_DIR}/claims/uClaimsPomoc.cpp ${PKGSAL_DIR}/claims/uClaimsPomoc.h
    ${PKGSAL_DIR}/claims/uLogRzg.cpp ${PKGSAL_DIR}/claims/uLogRzg.h
    ${PKGSAL_DIR}/claims/uLogRspZal.cpp ${PKGSAL_DIR}/claims/uLogRspZal.h
    ${PKGSAL_DIR}/claims/ufmRzgLst.cpp ${PKGSAL_DIR}/claims/ufmRzgLst.h
    ${PKGSAL_DIR}/claims/ufmRspZalLst.cpp ${PKGSAL_DIR}/claims/ufmRspZalLst.h
    ${PKGSAL_DIR}/claims/ufrRzgEdc.cpp ${PKGSAL_DIR}/claims/ufrRzgEdc.h
    ${PKGSAL_DIR}/claims/ufrRspZalEdc.cpp ${PKGSAL_DIR}/claims/ufrRspZalEdc.h
    ${PKGSAL_DIR}/claims/ufrRzgPrn.cpp ${PKGSAL_DIR}/claims/ufrRzgPrn.h
    ${PKGSAL_DIR}/claims/ufrRspPrn.cpp ${PKGSAL_DIR}/claims/ufrRspPrn.h ${PKGSAL_DIR}/claims/pkgSalReklamacje.qrc
    # the registration table (the plug-in entry pkgSal.cpp is the module's own)
    ${PKGSAL_DIR}/registration/uSalRejestracja.cpp ${PKGSAL_DIR}/registration/uSalRejestracja.h
    # what the lists share
    ${PKGSAL_DIR}/lists/uSalListy.cpp ${PKGSAL_DIR}/lists/uSalListy.h
    # the sales documents and internal invoices lists
    ${PKGSAL_DIR}/lists/ufmDewSprLst.cpp ${PKGSAL_DIR}/lists/ufmDewSprLst.h
    # the items of a sales document and of an advance invoice
    ${PKGSAL_DIR}/lists/ufmDpzSprLst.cpp ${PKGSAL_DIR}/lists/ufmDpzSprLst.h
    # the cashiers and the VAT-register postings
    ${PKGSAL_DIR}/lists/ufmKsjLst.cpp ${PKGSAL_DIR}/lists/ufmKsjLst.h
    ${PKGSAL_DIR}/lists/ufmKvtLst.cpp ${PKGSAL_DIR}/lists/ufmKvtLst.h
    # what the point of sale reads: the idle minutes and the product lookup
    ${PKGSAL_DIR}/pos/uSzbSprDane.cpp ${PKGSAL_DIR}/pos/uSzbSprDane.h
    # the point of sale
    ${PKGSAL_DIR}/pos/ufmSzbSpr.cpp ${PKGSAL_DIR}/pos/ufmSzbSpr.h
    # the sales analysis
    ${PKGSAL_DIR}/analysis/ufmSprPv.cpp ${PKGSAL_DIR}/analysis/ufmSprPv.h
    # the cashiers' logic (login and logout at the point of sale) and edit form
    ${PKGSAL_DIR}/cashiers/uLogKsj.cpp ${PKGSAL_DIR}/cashiers/uLogKsj.h
    ${PKGSAL_DIR}/cashiers/ufrKsjEdc.cpp ${PKGSAL_DIR}/cashiers/ufrKsjEdc.h
    # the rules of sales lines and advance lines, the advance editor
    ${PKGSAL_DIR}/items/uLogDpzSpr.cpp ${PKGSAL_DIR}/items/uLogDpzSpr.h
    ${PKGSAL_DIR}/items/uLogDpzZal.cpp ${PKGSAL_DIR}/items/uLogDpzZal.h
    ${PKGSAL_DIR}/items/ufrDpzZalEdc.cpp ${PKGSAL_DIR}/items/ufrDpzZalEdc.h
    # the barcode verification of a document: logic, buffer and discrepancy lists
    ${PKGSAL_DIR}/verification/uLogWbf.cpp ${PKGSAL_DIR}/verification/uLogWbf.h
    ${PKGSAL_DIR}/verification/ufmWbfLst.cpp ${PKGSAL_DIR}/verification/ufmWbfLst.h
    ${PKGSAL_DIR}/verification/ufmWbfNzgLst.cpp ${PKGSAL_DIR}/verification/ufmWbfNzgLst.h
    # the fiscal sale: receipts on the fiscal printer, the fiscal mark, the quick receipt
    ${PKGSAL_DIR}/fiscal/uLogSew.cpp ${PKGSAL_DIR}/fiscal/uLogSew.h
    # the VAT registers' logic: posting a period, the registers' print
    ${PKGSAL_DIR}/vat/uLogKvt.cpp ${PKGSAL_DIR}/vat/uLogKvt.h
    # the subscriptions' logic: validation, the date rule and the issue run
    ${PKGSAL_DIR}/subscriptions/uLogAbn.cpp ${PKGSAL_DIR}/subscriptions/uLogAbn.h
    # the subscribers' logic: one contractor once per subscription, several added at once
    ${PKGSAL_DIR}/subscriptions/uLogAbn2knt.cpp ${PKGSAL_DIR}/subscriptions/uLogAbn2knt.h
    # the subscriptions' windows: the list with its subscribers and issued documents, the editors
    ${PKGSAL_DIR}/subscriptions/ufmAbnLst.cpp ${PKGSAL_DIR}/subscriptions/ufmAbnLst.h
    ${PKGSAL_DIR}/subscriptions/ufrAbnEdc.cpp ${PKGSAL_DIR}/subscriptions/ufrAbnEdc.h
    ${PKGSAL_DIR}/subscriptions/ufmAbn2KntLst.cpp ${PKGSAL_DIR}/subscriptions/ufmAbn2KntLst.h
    ${PKGSAL_DIR}/subscriptions/ufrAbn2KntEdc.cpp ${PKGSAL_DIR}/subscriptions/ufrAbn2KntEdc.h
    ${PKGSAL_DIR}/subscriptions/ufmDewAbnLst.cpp ${PKGSAL_DIR}/subscriptions/ufmDewAbnLst.h
    ${PKGSAL_DIR}/subscriptions/uLogDewAbn.cpp ${PKGSAL_DIR}/subscriptions/uLogDewAbn.h
    # the billing periods: logic, list and editor
    ${PKGSAL_DIR}/subscriptions/uLogOkr.cpp ${PKGSAL_DIR}/subscriptions/uLogOkr.h
    ${PKGSAL_DIR}/subscriptions/ufmOkrLst.cpp ${PKGSAL_DIR}/subscriptions/ufmOkrLst.h
    ${PKGSAL_DIR}/subscriptions/ufrOkrEdc.cpp ${PKGSAL_DIR}/subscriptions/ufrOkrEdc.h
    # the sold batches
    ${PKGSAL_DIR}/lists/ufmPdpzSprLst.cpp ${PKGSAL_DIR}/lists/ufmPdpzSprLst.h
    # the VAT registers: the period dialog, the register print and the export files
    ${PKGSAL_DIR}/vat/ufrRejestryVatDlg.cpp ${PKGSAL_DIR}/vat/ufrRejestryVatDlg.h
    ${PKGSAL_DIR}/vat/uKvtEksport.cpp ${PKGSAL_DIR}/vat/uKvtEksport.h
    ${PKGSAL_DIR}/vat/ufrDvtRejPrn.cpp ${PKGSAL_DIR}/vat/ufrDvtRejPrn.h ${PKGSAL_DIR}/vat/pkgSalWydruki.qrc
    # the prints of a sales document, of its correction and of an advance invoice
    ${PKGSAL_DIR}/prints/ufrDewSprPrn.cpp ${PKGSAL_DIR}/prints/ufrDewSprPrn.h
    ${PKGSAL_DIR}/prints/ufrDewFakPrn.cpp ${PKGSAL_DIR}/prints/ufrDewFakPrn.h
    ${PKGSAL_DIR}/prints/ufrDewFzaPrn.cpp ${PKGSAL_DIR}/prints/ufrDewFzaPrn.h
    # the sales of a period by product and by contractor
    ${PKGSAL_DIR}/reports/uSprzedazOkres.cpp ${PKGSAL_DIR}/reports/uSprzedazOkres.h
    ${PKGSAL_DIR}/reports/ufrSprzedazOkresPrn.cpp ${PKGSAL_DIR}/reports/ufrSprzedazOkresPrn.h
    ${PKGSAL_DIR}/reports/ufrSprzedazOkresKntPrn.cpp ${PKGSAL_DIR}/reports/ufrSprzedazOkresKntPrn.h
    ${PKGSAL_DIR}/reports/ufrDpzSprRaportDlg.cpp ${PKGSAL_DIR}/reports/ufrDpzSprRaportDlg.h
    # the shipments: consignment numbers, the documents of a shipment, the shipments of a document
    ${PKGSAL_DIR}/shipments/uPrzesylkiPrawa.h
    ${PKGSAL_DIR}/shipments/uLogPrz.cpp ${PKGSAL_DIR}/shipments/uLogPrz.h
    ${PKGSAL_DIR}/shipments/uLogPrzDew.cpp ${PKGSAL_DIR}/shipments/uLogPrzDew.h
    ${PKGSAL_DIR}/shipments/uLogDewPrz.cpp ${PKGSAL_DIR}/shipments/uLogDewPrz.h
    ${PKGSAL_DIR}/shipments/uPrzesylkiListy.cpp ${PKGSAL_DIR}/shipments/uPrzesylkiListy.h
    ${PKGSAL_DIR}/shipments/ufmPrzLst.cpp ${PKGSAL_DIR}/shipments/ufmPrzLst.h
    ${PKGSAL_DIR}/shipments/ufmPrzDewLst.cpp ${PKGSAL_DIR}/shipments/ufmPrzDewLst.h
    ${PKGSAL_DIR}/shipments/ufmDewPrzLst.cpp ${PKGSAL_DIR}/shipments/ufmDewPrzLst.h
    ${PKGSAL_DIR}/shipments/ufrPrzEdc.cpp ${PKGSAL_DIR}/shipments/ufrPrzEdc.h
)
