# SPDX-License-Identifier: GPL-3.0-or-later
# The plug-in's classes and its registration table, shared by the plug-in and its tests: one
# folder per capability.
set(PKGCAT_DIR ${CMAKE_SOURCE_DIR}/modules/pkgCat)
set(PKGCAT_FOLDERS
    registration
    products
    attachments
    photos
    shared
    units
    substitutes
    links
    labels
    prices
    sales
    batches
    packaging
    packing
    activities
)
set(PKGCAT_SOURCES
    # the registration table (the plug-in entry pkgCat.cpp is the module's own)
    ${PKGCAT_DIR}/registration/uCatRejestracja.cpp ${PKGCAT_DIR}/registration/uCatRejestracja.h
    # products: the logic with its operation slots (record rules and flows, price, stock and unit
    # services, kitting) and the kitting quantity dialog
    ${PKGCAT_DIR}/products/uLogPrd.cpp ${PKGCAT_DIR}/products/uLogPrd.h
    ${PKGCAT_DIR}/products/uLogPrdUslugi.cpp
    ${PKGCAT_DIR}/products/uLogPrdKompletacja.cpp
    ${PKGCAT_DIR}/products/ufrPrdIloscDlg.cpp ${PKGCAT_DIR}/products/ufrPrdIloscDlg.h
    # the product card: its fields, look-ups and dependent lists as tables, and its rules
    ${PKGCAT_DIR}/products/ufrPrdEdc.cpp ${PKGCAT_DIR}/products/ufrPrdEdc.h ${PKGCAT_DIR}/products/uCatEdytory.h
    ${PKGCAT_DIR}/products/uCatPola.cpp ${PKGCAT_DIR}/products/uCatPola.h
    # the new-product wizard and the multi-record edit
    ${PKGCAT_DIR}/products/ufrPrdWieleEdc.cpp ${PKGCAT_DIR}/products/ufrPrdWieleEdc.h
    ${PKGCAT_DIR}/products/ufrPrdNowyEdc.cpp ${PKGCAT_DIR}/products/ufrPrdNowyEdc.h
    # attachments: the version and header logic, the list of a record, its edit form and the overview
    ${PKGCAT_DIR}/attachments/uLogZlc.cpp ${PKGCAT_DIR}/attachments/uLogZlc.h
    ${PKGCAT_DIR}/attachments/ufrZlcEdc.cpp ${PKGCAT_DIR}/attachments/ufrZlcEdc.h
    ${PKGCAT_DIR}/attachments/ufmZlcLst.cpp ${PKGCAT_DIR}/attachments/ufmZlcLst.h
    ${PKGCAT_DIR}/attachments/uZlcWarunki.cpp ${PKGCAT_DIR}/attachments/uZlcWarunki.h
    ${PKGCAT_DIR}/attachments/ufmGlbZlcLst.cpp ${PKGCAT_DIR}/attachments/ufmGlbZlcLst.h
    ${PKGCAT_DIR}/attachments/uLogZng.cpp ${PKGCAT_DIR}/attachments/uLogZng.h
    # the photos tab of a record
    ${PKGCAT_DIR}/photos/ufmBnrLst.cpp ${PKGCAT_DIR}/photos/ufmBnrLst.h
    # the product list
    ${PKGCAT_DIR}/products/ufmPrdLst.cpp ${PKGCAT_DIR}/products/ufmPrdLst.h
    # shared by the catalogue's forms and lists: the conversion fraction, the dependent lists' frame
    ${PKGCAT_DIR}/shared/uCatUlamek.cpp ${PKGCAT_DIR}/shared/uCatUlamek.h
    ${PKGCAT_DIR}/shared/uCatListy.cpp ${PKGCAT_DIR}/shared/uCatListy.h
    # auxiliary units: the logic, the list and the edit form
    ${PKGCAT_DIR}/units/uLogPrd2Jm.cpp ${PKGCAT_DIR}/units/uLogPrd2Jm.h
    ${PKGCAT_DIR}/units/ufmPrd2JmLst.cpp ${PKGCAT_DIR}/units/ufmPrd2JmLst.h
    ${PKGCAT_DIR}/units/ufrPrd2JmEdc.cpp ${PKGCAT_DIR}/units/ufrPrd2JmEdc.h
    # substitutes: the logic, the list and the edit form
    ${PKGCAT_DIR}/substitutes/uLogZmn.cpp ${PKGCAT_DIR}/substitutes/uLogZmn.h
    ${PKGCAT_DIR}/substitutes/ufmZmnLst.cpp ${PKGCAT_DIR}/substitutes/ufmZmnLst.h
    ${PKGCAT_DIR}/substitutes/ufrZmnEdc.cpp ${PKGCAT_DIR}/substitutes/ufrZmnEdc.h
    # contractor-product links: the logic, the lists of a product and of a contractor, the edit form
    ${PKGCAT_DIR}/links/uLogKnt2Prd.cpp ${PKGCAT_DIR}/links/uLogKnt2Prd.h
    ${PKGCAT_DIR}/links/ufmKnt2PrdLst.cpp ${PKGCAT_DIR}/links/ufmKnt2PrdLst.h
    ${PKGCAT_DIR}/links/ufmPrdKntLst.cpp ${PKGCAT_DIR}/links/ufmPrdKntLst.h
    ${PKGCAT_DIR}/links/ufrKnt2PrdEdc.cpp ${PKGCAT_DIR}/links/ufrKnt2PrdEdc.h
    # the product label print
    ${PKGCAT_DIR}/labels/ufrPrdPrn.cpp ${PKGCAT_DIR}/labels/ufrPrdPrn.h
    # evidence prices: the logic guarding the valued periods, the edit form and the list of a product
    ${PKGCAT_DIR}/prices/uLogCew.cpp ${PKGCAT_DIR}/prices/uLogCew.h
    ${PKGCAT_DIR}/prices/ufrCewEdc.cpp ${PKGCAT_DIR}/prices/ufrCewEdc.h
    ${PKGCAT_DIR}/prices/ufmCewLst.cpp ${PKGCAT_DIR}/prices/ufmCewLst.h
    # the sales history of a product
    ${PKGCAT_DIR}/sales/ufmDewHsSprLst.cpp ${PKGCAT_DIR}/sales/ufmDewHsSprLst.h
    # batches: the edit form, the batches with their stock (split, labels), the batches lines took
    ${PKGCAT_DIR}/batches/ufrPrtEdc.cpp ${PKGCAT_DIR}/batches/ufrPrtEdc.h
    ${PKGCAT_DIR}/batches/ufmPrtDpzLst.cpp ${PKGCAT_DIR}/batches/ufmPrtDpzLst.h
    ${PKGCAT_DIR}/batches/ufmPrtDewZalLst.cpp ${PKGCAT_DIR}/batches/ufmPrtDewZalLst.h
    # the batches in stock for reserving one of them for a document line or an issue line
    ${PKGCAT_DIR}/batches/ufmPdkLst.cpp ${PKGCAT_DIR}/batches/ufmPdkLst.h
    # packaging: the logic of schemes, items, links and parcels, their forms and lists
    ${PKGCAT_DIR}/packaging/uLogOpakowania.cpp ${PKGCAT_DIR}/packaging/uLogOpakowania.h
    ${PKGCAT_DIR}/packaging/ufrOpakowaniaEdc.cpp ${PKGCAT_DIR}/packaging/ufrOpakowaniaEdc.h
    ${PKGCAT_DIR}/packaging/ufmOscLst.cpp ${PKGCAT_DIR}/packaging/ufmOscLst.h
    ${PKGCAT_DIR}/packaging/ufmOspLst.cpp ${PKGCAT_DIR}/packaging/ufmOspLst.h
    ${PKGCAT_DIR}/packaging/ufmOscPrdLst.cpp ${PKGCAT_DIR}/packaging/ufmOscPrdLst.h
    ${PKGCAT_DIR}/packaging/ufmOscPrd2Lst.cpp ${PKGCAT_DIR}/packaging/ufmOscPrd2Lst.h
    ${PKGCAT_DIR}/packaging/ufmPpcLst.cpp ${PKGCAT_DIR}/packaging/ufmPpcLst.h
    # packing: the logic of a packing document's packages, the packing window and its lines to pack
    ${PKGCAT_DIR}/packing/uLogDpzOp.cpp ${PKGCAT_DIR}/packing/uLogDpzOp.h
    ${PKGCAT_DIR}/packing/ufmDpzOpLst.cpp ${PKGCAT_DIR}/packing/ufmDpzOpLst.h
    ${PKGCAT_DIR}/packing/ufmDpzWdOpLst.cpp ${PKGCAT_DIR}/packing/ufmDpzWdOpLst.h
    # activities and variants of a product: the logic (with the modules' class), the activity form, the lists
    ${PKGCAT_DIR}/activities/uLogDzialania.cpp ${PKGCAT_DIR}/activities/uLogDzialania.h
    ${PKGCAT_DIR}/activities/ufrPdzEdc.cpp ${PKGCAT_DIR}/activities/ufrPdzEdc.h
    ${PKGCAT_DIR}/activities/ufmPdzLst.cpp ${PKGCAT_DIR}/activities/ufmPdzLst.h
    ${PKGCAT_DIR}/activities/ufmPegLst.cpp ${PKGCAT_DIR}/activities/ufmPegLst.h

)
