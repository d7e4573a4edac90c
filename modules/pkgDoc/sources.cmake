# SPDX-License-Identifier: GPL-3.0-or-later
# The plug-in's classes and its registration table, shared by the plug-in and its tests: one
# folder per capability.
set(PKGDOC_DIR ${CMAKE_SOURCE_DIR}/modules/pkgDoc)
set(PKGDOC_FOLDERS
    registration
    common
    kinds
    groups
    items
    items/reader
    itemlists
    prices
    vat
    serials
    header
    links
    dialogs
    approval
    entry
    cmr
    lifecycle
    corrections
    purchase
    printing
    duplicates
    sales
    warehouselists
    collector
)
set(PKGDOC_SOURCES
    # the registration table (the plug-in entry pkgDoc.cpp is the module's own)
    ${PKGDOC_DIR}/registration/uDocRejestracja.cpp ${PKGDOC_DIR}/registration/uDocRejestracja.h
    # what the lists share
    ${PKGDOC_DIR}/common/uDocListy.cpp ${PKGDOC_DIR}/common/uDocListy.h
    # document kinds and their numbering formats
    ${PKGDOC_DIR}/kinds/uLogDkm.cpp ${PKGDOC_DIR}/kinds/uLogDkm.h
    ${PKGDOC_DIR}/kinds/ufmDkmLst.cpp ${PKGDOC_DIR}/kinds/ufmDkmLst.h
    ${PKGDOC_DIR}/kinds/ufrDkmEdc.cpp ${PKGDOC_DIR}/kinds/ufrDkmEdc.h
    # document groups and the parties they name
    ${PKGDOC_DIR}/groups/uLogDgr.cpp ${PKGDOC_DIR}/groups/uLogDgr.h
    ${PKGDOC_DIR}/groups/uLogDpd.cpp ${PKGDOC_DIR}/groups/uLogDpd.h
    ${PKGDOC_DIR}/groups/ufmDgrLst.cpp ${PKGDOC_DIR}/groups/ufmDgrLst.h
    ${PKGDOC_DIR}/groups/ufrDgrEdc.cpp ${PKGDOC_DIR}/groups/ufrDgrEdc.h
    ${PKGDOC_DIR}/groups/ufrDpdEdc.cpp ${PKGDOC_DIR}/groups/ufrDpdEdc.h
    # document items: their logic and their two edit forms
    ${PKGDOC_DIR}/items/uLogDpz.cpp ${PKGDOC_DIR}/items/uLogDpz.h ${PKGDOC_DIR}/items/uDpzPomoc.h
    ${PKGDOC_DIR}/items/ufrDpzEdc.cpp ${PKGDOC_DIR}/items/ufrDpzEdc.h
    ${PKGDOC_DIR}/items/ufrDpzDsEdc.cpp ${PKGDOC_DIR}/items/ufrDpzDsEdc.h
    # the item operations: reservations, the issue, generated documents, the realisation mark
    ${PKGDOC_DIR}/items/uDpzOperacje.cpp ${PKGDOC_DIR}/items/uDpzOperacje.h
    ${PKGDOC_DIR}/items/uDpzRealizacja.cpp
    ${PKGDOC_DIR}/items/uDpzRezerwacje.cpp
    ${PKGDOC_DIR}/items/uDpzDokumenty.cpp
    ${PKGDOC_DIR}/items/uDpzWydanie.cpp
    # the line tabs of document lists
    ${PKGDOC_DIR}/itemlists/ufmDpzLst.cpp ${PKGDOC_DIR}/itemlists/ufmDpzLst.h
    # the purchase prices of a receipt and of its lines
    ${PKGDOC_DIR}/prices/uLogDewCen.cpp ${PKGDOC_DIR}/prices/uLogDewCen.h
    ${PKGDOC_DIR}/prices/ufmDpzCenLst.cpp ${PKGDOC_DIR}/prices/ufmDpzCenLst.h
    ${PKGDOC_DIR}/prices/ufrDewCenEdc.cpp ${PKGDOC_DIR}/prices/ufrDewCenEdc.h
    ${PKGDOC_DIR}/prices/ufrDpzCenEdc.cpp ${PKGDOC_DIR}/prices/ufrDpzCenEdc.h
    # the VAT lines of a document: their logic, list and edit form
    ${PKGDOC_DIR}/vat/uDvt.cpp ${PKGDOC_DIR}/vat/uDvt.h
    # the issue and the transfer receipt by barcode reader
    ${PKGDOC_DIR}/items/reader/uDpzCzytnik.cpp ${PKGDOC_DIR}/items/reader/uDpzCzytnik.h
    # the serial-number issue dialog and its job
    ${PKGDOC_DIR}/serials/ufrNsr2Dlg.cpp ${PKGDOC_DIR}/serials/ufrNsr2Dlg.h
    ${PKGDOC_DIR}/serials/uNsrWydanie.cpp ${PKGDOC_DIR}/serials/uNsrWydanie.h
    # the document register: validation, the numbered save, the slots and named functions
    ${PKGDOC_DIR}/header/uLogDew.cpp ${PKGDOC_DIR}/header/uLogDew.h
    # the approval of a document
    ${PKGDOC_DIR}/approval/uLogDewZatwierdz.cpp
    ${PKGDOC_DIR}/approval/ufrDewZatwierdzDlg.cpp ${PKGDOC_DIR}/approval/ufrDewZatwierdzDlg.h
    # entering and editing documents, what follows an approval, packaging documents
    ${PKGDOC_DIR}/entry/uLogDewWprowadzanie.cpp ${PKGDOC_DIR}/entry/uDewWprowadzanie.h
    ${PKGDOC_DIR}/entry/uLogDewPoZatwierdzeniu.cpp
    # cloning, deleting, returning to draft, the cashier's draft
    ${PKGDOC_DIR}/lifecycle/uLogDewCykl.cpp
    # corrections of documents; purchase invoices, receipts and internal invoices made from each other
    ${PKGDOC_DIR}/corrections/uLogDewKorekta.cpp
    ${PKGDOC_DIR}/purchase/uLogDewZakup.cpp
    # printing documents, their duplicates, sending them, a sale document from a receipt
    ${PKGDOC_DIR}/printing/uLogDewDruk.cpp
    ${PKGDOC_DIR}/printing/ufrZtwDokDlg.cpp ${PKGDOC_DIR}/printing/ufrZtwDokDlg.h
    ${PKGDOC_DIR}/printing/ufrDewWzPrn.cpp ${PKGDOC_DIR}/printing/ufrDewWzPrn.h
    # the duplicates of a document: their list and the choice before a duplicate is printed
    ${PKGDOC_DIR}/duplicates/ufrDdpDlg.cpp ${PKGDOC_DIR}/duplicates/ufrDdpDlg.h
    ${PKGDOC_DIR}/duplicates/ufmDdpLst.cpp ${PKGDOC_DIR}/duplicates/ufmDdpLst.h
    # sale-side documents made from documents: prices of a receipt, invoices of receipts, pro-forma invoices
    ${PKGDOC_DIR}/sales/uLogDewSprzedaz.cpp
    # the document header edit form
    ${PKGDOC_DIR}/header/ufrDewEdc.cpp ${PKGDOC_DIR}/header/ufrDewEdcZalezne.cpp
    ${PKGDOC_DIR}/header/ufrDewEdcKurs.cpp ${PKGDOC_DIR}/header/ufrDewEdcDane.h ${PKGDOC_DIR}/header/ufrDewEdc.h
    # duplicates of documents and links between documents
    ${PKGDOC_DIR}/links/uLogDdp.cpp ${PKGDOC_DIR}/links/uLogDdp.h
    ${PKGDOC_DIR}/links/uLogDpw.cpp ${PKGDOC_DIR}/links/uLogDpw.h
    ${PKGDOC_DIR}/links/ufmDpw2DkmLst.cpp ${PKGDOC_DIR}/links/ufmDpw2DkmLst.h
    # the contractor filter and the tree of documents a delivery went through
    ${PKGDOC_DIR}/dialogs/ufrKntFiltrDlg.cpp ${PKGDOC_DIR}/dialogs/ufrKntFiltrDlg.h
    ${PKGDOC_DIR}/dialogs/ufrDdkDlg.cpp ${PKGDOC_DIR}/dialogs/ufrDdkDlg.h
    # CMR consignment notes: their logic, lists, edit form and print
    ${PKGDOC_DIR}/cmr/uLogCmr.cpp ${PKGDOC_DIR}/cmr/uLogCmr.h
    ${PKGDOC_DIR}/cmr/ufmCmrLst.cpp ${PKGDOC_DIR}/cmr/ufmCmrLst.h
    ${PKGDOC_DIR}/cmr/ufrCmrEdc.cpp ${PKGDOC_DIR}/cmr/ufrCmrEdc.h
    ${PKGDOC_DIR}/cmr/ufrCmrPrn.cpp ${PKGDOC_DIR}/cmr/ufrCmrPrn.h
    # documents of the data collector's free operations; the raw-material issue for production
    ${PKGDOC_DIR}/collector/uLogDewKolektor.cpp
    ${PKGDOC_DIR}/collector/uLogDewSurowce.cpp
    # the warehouse receipts and issues lists with their collector pages
    ${PKGDOC_DIR}/warehouselists/uDewMgzWspolne.cpp ${PKGDOC_DIR}/warehouselists/uDewMgzWspolne.h
    ${PKGDOC_DIR}/warehouselists/ufmDewMgzDsLst.cpp ${PKGDOC_DIR}/warehouselists/ufmDewMgzDsLst.h
    ${PKGDOC_DIR}/warehouselists/ufmDewMgzWdLst.cpp ${PKGDOC_DIR}/warehouselists/ufmDewMgzWdLst.h
)
