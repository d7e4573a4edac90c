# SPDX-License-Identifier: GPL-3.0-or-later
# The plug-in's classes and its registration table, shared by the plug-in and its tests: one
# folder per capability.
set(PKGORD_DIR ${CMAKE_SOURCE_DIR}/modules/pkgOrd)
set(PKGORD_FOLDERS
    registration
    orders
    items
    import
    routes
    collector
    production
    analysis
    prints
    eshop
)
set(PKGORD_SOURCES
    # the registration table (the plug-in entry pkgOrd.cpp is the module's own)
    ${PKGORD_DIR}/registration/uOrdRejestracja.cpp ${PKGORD_DIR}/registration/uOrdRejestracja.h
    # the logic of customer and supplier orders
    ${PKGORD_DIR}/orders/uLogZew.cpp ${PKGORD_DIR}/orders/uLogZew.h ${PKGORD_DIR}/orders/uZewPomoc.h
    ${PKGORD_DIR}/orders/uLogZewRezerwacje.cpp ${PKGORD_DIR}/orders/uLogZewStany.cpp
    ${PKGORD_DIR}/orders/uLogZewDokumenty.cpp
    # the order lists: customer and supplier orders
    ${PKGORD_DIR}/orders/uZewListy.cpp ${PKGORD_DIR}/orders/uZewListy.h
    ${PKGORD_DIR}/orders/ufmDewZoLst.cpp ${PKGORD_DIR}/orders/ufmDewZoLst.h
    ${PKGORD_DIR}/orders/ufmDewZdLst.cpp ${PKGORD_DIR}/orders/ufmDewZdLst.h
    # the order items
    ${PKGORD_DIR}/items/uLogZsz.cpp ${PKGORD_DIR}/items/uLogZsz.h ${PKGORD_DIR}/items/uLogZszWzory.cpp
    ${PKGORD_DIR}/items/ufrZszIloscDoProdEdc.cpp ${PKGORD_DIR}/items/ufrZszIloscDoProdEdc.h
    ${PKGORD_DIR}/items/ufrZszPrzepnijDlg.cpp ${PKGORD_DIR}/items/ufrZszPrzepnijDlg.h
    ${PKGORD_DIR}/items/ufrZszZmienneDlg.cpp ${PKGORD_DIR}/items/ufrZszZmienneDlg.h
    ${PKGORD_DIR}/items/ufrZszDlg.cpp ${PKGORD_DIR}/items/ufrZszDlg.h
    ${PKGORD_DIR}/items/ufrZszEdc.cpp ${PKGORD_DIR}/items/ufrZszEdc.h ${PKGORD_DIR}/items/ufrZszEdcSloty.cpp
    ${PKGORD_DIR}/items/ufrZszWartoscFF.cpp ${PKGORD_DIR}/items/ufrZszWartoscFF.h
    ${PKGORD_DIR}/items/ufmZszLst.cpp ${PKGORD_DIR}/items/ufmZszLst.h
    ${PKGORD_DIR}/items/ufmDpzZoLst.cpp ${PKGORD_DIR}/items/ufmDpzZoLst.h
    ${PKGORD_DIR}/items/ufmDpzZdLst.cpp ${PKGORD_DIR}/items/ufmDpzZdLst.h
    ${PKGORD_DIR}/items/uZszPanel.cpp ${PKGORD_DIR}/items/uZszPanel.h
    # the order items' spreadsheet import
    ${PKGORD_DIR}/import/uZszImportWiersze.cpp ${PKGORD_DIR}/import/uZszImportWiersze.h
    ${PKGORD_DIR}/import/ufrZszImportDlg.cpp ${PKGORD_DIR}/import/ufrZszImportDlg.h
    # the routes of documents and the collector rows
    ${PKGORD_DIR}/routes/uLogDewTrs.cpp ${PKGORD_DIR}/routes/uLogDewTrs.h
    ${PKGORD_DIR}/routes/ufmDewTrsLst.cpp ${PKGORD_DIR}/routes/ufmDewTrsLst.h
    ${PKGORD_DIR}/collector/uLogDkl.cpp ${PKGORD_DIR}/collector/uLogDkl.h
    # the e-shop link: its orders with their shop status
    ${PKGORD_DIR}/eshop/ufmZemLst.cpp ${PKGORD_DIR}/eshop/ufmZemLst.h
    ${PKGORD_DIR}/eshop/ufmEtarvo.cpp ${PKGORD_DIR}/eshop/ufmEtarvo.h
    ${PKGORD_DIR}/eshop/ufmEtarvoImport.cpp
    ${PKGORD_DIR}/eshop/ufmEtarvoSynchronizacja.cpp
    ${PKGORD_DIR}/eshop/ufmEtarvoSiatki.h
    ${PKGORD_DIR}/eshop/ufmEtarvoPorownanie.cpp
    ${PKGORD_DIR}/eshop/ufmEtarvoWagi.cpp
    # the exchange with the data collectors
    ${PKGORD_DIR}/collector/uLogZewKolektor.cpp ${PKGORD_DIR}/collector/uLogZewImport.cpp
    ${PKGORD_DIR}/collector/uKolektorWiersze.cpp ${PKGORD_DIR}/collector/uKolektorWiersze.h
    # ordered products in production: the archive of ordered units, the ordered products and the units
    # of an order detail
    ${PKGORD_DIR}/production/ufmNsrSzcLst.cpp ${PKGORD_DIR}/production/ufmNsrSzcLst.h
    ${PKGORD_DIR}/production/ufmZszDpzPozLst.cpp ${PKGORD_DIR}/production/ufmZszDpzPozLst.h
    ${PKGORD_DIR}/production/ufmZszDpzLst.cpp ${PKGORD_DIR}/production/ufmZszDpzLst.h
    ${PKGORD_DIR}/production/uOrdProdukcja.cpp ${PKGORD_DIR}/production/uOrdProdukcja.h
    # the orders analysis
    ${PKGORD_DIR}/analysis/ufmZmwPv.cpp ${PKGORD_DIR}/analysis/ufmZmwPv.h
    # the prints of customer orders and their shipments, with the built-in layouts
    ${PKGORD_DIR}/prints/uxfrWysylkaPrn.cpp ${PKGORD_DIR}/prints/uxfrWysylkaPrn.h
    ${PKGORD_DIR}/prints/ufrDewZoEtykietyPrn.cpp ${PKGORD_DIR}/prints/ufrDewZoEtykietyPrn.h
    ${PKGORD_DIR}/prints/ufrPrzWplataPrn.cpp ${PKGORD_DIR}/prints/ufrPrzWplataPrn.h
    ${PKGORD_DIR}/prints/ufrDewZoPrn.cpp ${PKGORD_DIR}/prints/ufrDewZoPrn.h
    ${PKGORD_DIR}/prints/pkgOrdWydruki.qrc
)
