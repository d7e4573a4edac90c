# SPDX-License-Identifier: GPL-3.0-or-later
# The plug-in's classes and its registration table, shared by the plug-in and its tests: one
# folder per capability.
set(PKGMFG_DIR ${CMAKE_SOURCE_DIR}/modules/pkgMfg)
set(PKGMFG_FOLDERS
    registration
    common
    defects
    batchstatus
    items
    orders
    stages
    quality
    materials
    handout
    worktime
    planning
    reports
    productcard
    terminal
    serials
    panel
)
set(PKGMFG_SOURCES
    # the registration table (the plug-in entry pkgMfg.cpp is the module's own)
    ${PKGMFG_DIR}/registration/uMfgRejestracja.cpp ${PKGMFG_DIR}/registration/uMfgRejestracja.h
    # what the plug-in's lists and forms share, and the rights of its dictionaries
    ${PKGMFG_DIR}/common/uMfgListy.cpp ${PKGMFG_DIR}/common/uMfgListy.h
    ${PKGMFG_DIR}/common/uMfgFormy.cpp ${PKGMFG_DIR}/common/uMfgFormy.h
    ${PKGMFG_DIR}/common/uMfgPrawa.h
    ${PKGMFG_DIR}/common/uMfgWydruki.cpp ${PKGMFG_DIR}/common/uMfgWydruki.h
    # defects and defect groups: their logic, forms and lists, the defect entries of a control
    ${PKGMFG_DIR}/defects/uLogWkn.cpp ${PKGMFG_DIR}/defects/uLogWkn.h
    ${PKGMFG_DIR}/defects/uLogWkg.cpp ${PKGMFG_DIR}/defects/uLogWkg.h
    ${PKGMFG_DIR}/defects/ufrWknEdc.cpp ${PKGMFG_DIR}/defects/ufrWknEdc.h
    ${PKGMFG_DIR}/defects/ufrWkgEdc.cpp ${PKGMFG_DIR}/defects/ufrWkgEdc.h
    ${PKGMFG_DIR}/defects/ufmWknLst.cpp ${PKGMFG_DIR}/defects/ufmWknLst.h
    ${PKGMFG_DIR}/defects/ufmWkgLst.cpp ${PKGMFG_DIR}/defects/ufmWkgLst.h
    # batch statuses
    ${PKGMFG_DIR}/batchstatus/uLogSpr.cpp ${PKGMFG_DIR}/batchstatus/uLogSpr.h
    ${PKGMFG_DIR}/batchstatus/ufrSprEdc.cpp ${PKGMFG_DIR}/batchstatus/ufrSprEdc.h
    ${PKGMFG_DIR}/batchstatus/ufmSprLst.cpp ${PKGMFG_DIR}/batchstatus/ufmSprLst.h
    # production orders: their logic, header form, list and print
    ${PKGMFG_DIR}/orders/uLogZpr.cpp ${PKGMFG_DIR}/orders/uLogZpr.h
    ${PKGMFG_DIR}/orders/ufrZprEdc.cpp ${PKGMFG_DIR}/orders/ufrZprEdc.h
    ${PKGMFG_DIR}/orders/ufmZprLst.cpp ${PKGMFG_DIR}/orders/ufmZprLst.h
    ${PKGMFG_DIR}/orders/ufrZprPrn.cpp ${PKGMFG_DIR}/orders/ufrZprPrn.h ${PKGMFG_DIR}/orders/pkgMfgWydruki.qrc
    # production order items: their logic
    ${PKGMFG_DIR}/items/uLogZprPz.cpp ${PKGMFG_DIR}/items/uLogZprPz.h
    # finishing an item's stages and production
    ${PKGMFG_DIR}/items/uLogZprPzEtapy.cpp
    ${PKGMFG_DIR}/items/uLogZprPzWycofanie.cpp
    ${PKGMFG_DIR}/items/uLogZprPzDokumenty.cpp
    # the components of an item: their logic
    ${PKGMFG_DIR}/materials/uLogZsr.cpp ${PKGMFG_DIR}/materials/uLogZsr.h
    # the components' lists, their correction form and the consumption correction of a set of items
    ${PKGMFG_DIR}/materials/ufmZsrListy.cpp ${PKGMFG_DIR}/materials/ufmZsrListy.h
    ${PKGMFG_DIR}/materials/uZsrFormy.cpp ${PKGMFG_DIR}/materials/uZsrFormy.h
    ${PKGMFG_DIR}/materials/ufrZsrEdc.cpp ${PKGMFG_DIR}/materials/ufrZsrEdc.h
    ${PKGMFG_DIR}/materials/ufmZsrKorLst.cpp ${PKGMFG_DIR}/materials/ufmZsrKorLst.h
    ${PKGMFG_DIR}/materials/ufrZsrEdc_.cpp ${PKGMFG_DIR}/materials/ufrZsrEdc_.h
    # the demand of an item: its components' reservations
    ${PKGMFG_DIR}/materials/ufmDpzRprLst.cpp ${PKGMFG_DIR}/materials/ufmDpzRprLst.h
    # raw materials handed to workers: their logic
    ${PKGMFG_DIR}/handout/uLogPrzr.cpp ${PKGMFG_DIR}/handout/uLogPrzr.h
    # their lists, dialogs and form, the reservations assigned to workers
    ${PKGMFG_DIR}/handout/ufmPrzrListy.cpp ${PKGMFG_DIR}/handout/ufmPrzrListy.h
    ${PKGMFG_DIR}/handout/ufrPrzrDialogi.cpp ${PKGMFG_DIR}/handout/ufrPrzrDialogi.h
    ${PKGMFG_DIR}/handout/ufrPrzrEdc.cpp ${PKGMFG_DIR}/handout/ufrPrzrEdc.h
    # work-time registrations at the shop floor: their logic
    ${PKGMFG_DIR}/worktime/ufmEczListy.cpp ${PKGMFG_DIR}/worktime/ufmEczListy.h
    # the work-time calendar
    ${PKGMFG_DIR}/worktime/ufmKlnRcp.cpp ${PKGMFG_DIR}/worktime/ufmKlnRcp.h
    ${PKGMFG_DIR}/worktime/uLogEcz.cpp ${PKGMFG_DIR}/worktime/uLogEcz.h
    # the quantities done within them: their logic
    ${PKGMFG_DIR}/worktime/uLogEil.cpp ${PKGMFG_DIR}/worktime/uLogEil.h
    # the edit form of a registration
    ${PKGMFG_DIR}/worktime/ufrEczEdc.cpp ${PKGMFG_DIR}/worktime/ufrEczEdc.h
    # the edit form of a quantity done
    ${PKGMFG_DIR}/worktime/ufrEilEdc.cpp ${PKGMFG_DIR}/worktime/ufrEilEdc.h
    # the dialog of the quantity done when work on a stage ends
    ${PKGMFG_DIR}/worktime/ufrEprIloscDlg.cpp ${PKGMFG_DIR}/worktime/ufrEprIloscDlg.h
    # the dialog listing the stage's other workers still at work before it is finished
    ${PKGMFG_DIR}/worktime/ufrEprPrcDlg.cpp ${PKGMFG_DIR}/worktime/ufrEprPrcDlg.h
    # the terminal's confirmation of a stage change
    ${PKGMFG_DIR}/worktime/ufrZmienEtapDlg.cpp ${PKGMFG_DIR}/worktime/ufrZmienEtapDlg.h
    # production stages: their logic
    ${PKGMFG_DIR}/stages/uLogEpr.cpp ${PKGMFG_DIR}/stages/uLogEpr.h
    ${PKGMFG_DIR}/stages/ufrEprEdc.cpp ${PKGMFG_DIR}/stages/ufrEprEdc.h
    # the stage lists of an item, the planned stages, and the machines' and workers' planned production
    ${PKGMFG_DIR}/stages/ufmEprListy.cpp ${PKGMFG_DIR}/stages/ufmEprListy.h
    ${PKGMFG_DIR}/stages/ufmPlanListy.cpp ${PKGMFG_DIR}/stages/ufmPlanListy.h
    # quality control: controls and their defect entries
    ${PKGMFG_DIR}/quality/uKjkIlosci.cpp ${PKGMFG_DIR}/quality/uKjkIlosci.h
    ${PKGMFG_DIR}/quality/uLogKjk.cpp ${PKGMFG_DIR}/quality/uLogKjk.h
    ${PKGMFG_DIR}/quality/uLogW2k.cpp ${PKGMFG_DIR}/quality/uLogW2k.h
    ${PKGMFG_DIR}/quality/ufrKjkDialogi.cpp ${PKGMFG_DIR}/quality/ufrKjkDialogi.h
    ${PKGMFG_DIR}/quality/ufrKjkEdc.cpp ${PKGMFG_DIR}/quality/ufrKjkEdc.h
    ${PKGMFG_DIR}/quality/ufrKjkPrn.cpp ${PKGMFG_DIR}/quality/ufrKjkPrn.h
    ${PKGMFG_DIR}/quality/ufrW2kEdc.cpp ${PKGMFG_DIR}/quality/ufrW2kEdc.h
    ${PKGMFG_DIR}/quality/ufmKjkLst.cpp ${PKGMFG_DIR}/quality/ufmKjkLst.h
    ${PKGMFG_DIR}/quality/ufmPrtKontrolaLst.cpp ${PKGMFG_DIR}/quality/ufmPrtKontrolaLst.h
    ${PKGMFG_DIR}/quality/ufmPrtKjkLst.cpp ${PKGMFG_DIR}/quality/ufmPrtKjkLst.h
    ${PKGMFG_DIR}/quality/ufmZprPzKjkLst.cpp ${PKGMFG_DIR}/quality/ufmZprPzKjkLst.h
    # the workers of an order item and the waybills of a serial-numbered product
    ${PKGMFG_DIR}/items/ufmItemListy.cpp ${PKGMFG_DIR}/items/ufmItemListy.h
    # the documents of an order item
    ${PKGMFG_DIR}/items/ufmDewZprpzLst.cpp ${PKGMFG_DIR}/items/ufmDewZprpzLst.h
    # the production order items list
    ${PKGMFG_DIR}/items/ufmZprPzLst.cpp ${PKGMFG_DIR}/items/ufmZprPzLst.h
    # the production order item's edit form
    ${PKGMFG_DIR}/items/ufrZprPzEdc.cpp ${PKGMFG_DIR}/items/ufrZprPzEdc.h
    # planning ordered products into production orders: the products to plan, the order's items with
    # the labour-time forecast, the order's material demand
    ${PKGMFG_DIR}/planning/ufmDpzPrdLst.cpp ${PKGMFG_DIR}/planning/ufmDpzPrdLst.h
    ${PKGMFG_DIR}/planning/ufmZprPz_Lst.cpp ${PKGMFG_DIR}/planning/ufmZprPz_Lst.h
    ${PKGMFG_DIR}/planning/ufmZprPz2_Lst.cpp ${PKGMFG_DIR}/planning/ufmZprPz2_Lst.h
    ${PKGMFG_DIR}/planning/ufmZptZpr2Lst.cpp ${PKGMFG_DIR}/planning/ufmZptZpr2Lst.h
    # production reports over a period: the five report lists, the form showing them as tabs, the raw
    # materials of an order per worker
    ${PKGMFG_DIR}/reports/ufmRprPrdListy.cpp ${PKGMFG_DIR}/reports/ufmRprPrdListy.h
    ${PKGMFG_DIR}/reports/ufrRaportPrdFF.cpp ${PKGMFG_DIR}/reports/ufrRaportPrdFF.h
    ${PKGMFG_DIR}/reports/ufrZsrPrcPrn.cpp ${PKGMFG_DIR}/reports/ufrZsrPrcPrn.h
    # the product card of a serial number or batch and its print
    ${PKGMFG_DIR}/productcard/ufrKartaPrdFF.cpp ${PKGMFG_DIR}/productcard/ufrKartaPrdFF.h
    ${PKGMFG_DIR}/productcard/ufrKartaPrdPrn.cpp ${PKGMFG_DIR}/productcard/ufrKartaPrdPrn.h
    # the shop-floor terminal: its screen, states and login, and its work operations
    ${PKGMFG_DIR}/terminal/uTrmWyglad.cpp ${PKGMFG_DIR}/terminal/uTrmWyglad.h
    ${PKGMFG_DIR}/terminal/ufmTrmPrd.cpp ${PKGMFG_DIR}/terminal/ufmTrmPrd.h
    ${PKGMFG_DIR}/terminal/ufmTrmPrdPraca.cpp
    # the terminal's stage detail
    ${PKGMFG_DIR}/terminal/ufmTrmSzc.cpp ${PKGMFG_DIR}/terminal/ufmTrmSzc.h
    # the attachments tree of a stage
    ${PKGMFG_DIR}/terminal/ufmZlcTree.cpp ${PKGMFG_DIR}/terminal/ufmZlcTree.h
    # the serial-number entry dialog, the serial-number labels and registration by scanning
    ${PKGMFG_DIR}/serials/ufrNsrDlg.cpp ${PKGMFG_DIR}/serials/ufrNsrDlg.h
    ${PKGMFG_DIR}/serials/ufrNsrPrn.cpp ${PKGMFG_DIR}/serials/ufrNsrPrn.h
    ${PKGMFG_DIR}/serials/ufrNsr3Dlg.cpp ${PKGMFG_DIR}/serials/ufrNsr3Dlg.h
    # the production stages panel, a shop-floor terminal by serial-number scanning
    ${PKGMFG_DIR}/panel/ufmEprPrdLst.cpp ${PKGMFG_DIR}/panel/ufmEprPrdLst.h
)
