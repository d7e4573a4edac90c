# SPDX-License-Identifier: GPL-3.0-or-later
# The plug-in's classes and its registration table, shared by the plug-in and its tests: one
# folder per capability.
set(PKGTRP_DIR ${CMAKE_SOURCE_DIR}/modules/pkgTrp)
set(PKGTRP_FOLDERS
    registration
    common
    vehicles
    routes
    waybills
    loading
    deliveries
    reservations
)
set(PKGTRP_SOURCES
    # the registration table (the plug-in entry pkgTrp.cpp is the module's own)
    ${PKGTRP_DIR}/registration/uTrpRejestracja.cpp ${PKGTRP_DIR}/registration/uTrpRejestracja.h
    # the right of the transport records; what the lists and forms share
    ${PKGTRP_DIR}/common/uTrpPrawa.h
    ${PKGTRP_DIR}/common/uTrpOkna.cpp ${PKGTRP_DIR}/common/uTrpOkna.h
    ${PKGTRP_DIR}/common/ufmTrpListaPlanu.cpp ${PKGTRP_DIR}/common/ufmTrpListaPlanu.h
    # vehicles: their logic, list and form with the driver's choice
    ${PKGTRP_DIR}/vehicles/uLogTsm.cpp ${PKGTRP_DIR}/vehicles/uLogTsm.h
    ${PKGTRP_DIR}/vehicles/ufmTsmLst.cpp ${PKGTRP_DIR}/vehicles/ufmTsmLst.h
    ${PKGTRP_DIR}/vehicles/ufrTsmEdc.cpp ${PKGTRP_DIR}/vehicles/ufrTsmEdc.h
    # routes: their logic with its transaction, list and form; the stops with their order
    ${PKGTRP_DIR}/routes/uLogTrs.cpp ${PKGTRP_DIR}/routes/uLogTrs.h
    ${PKGTRP_DIR}/routes/ufmTrsLst.cpp ${PKGTRP_DIR}/routes/ufmTrsLst.h
    ${PKGTRP_DIR}/routes/ufrTrsEdc.cpp ${PKGTRP_DIR}/routes/ufrTrsEdc.h
    ${PKGTRP_DIR}/routes/uLogTpz.cpp ${PKGTRP_DIR}/routes/uLogTpz.h
    ${PKGTRP_DIR}/routes/ufmTpzLstZal.cpp ${PKGTRP_DIR}/routes/ufmTpzLstZal.h
    ${PKGTRP_DIR}/routes/ufrTpzEdc.cpp ${PKGTRP_DIR}/routes/ufrTpzEdc.h
    # waybills: their logic with the numbering, departure and issue, list, form and departure dialog;
    # their drivers
    ${PKGTRP_DIR}/waybills/uLogLpe.cpp ${PKGTRP_DIR}/waybills/uLogLpe.h
    ${PKGTRP_DIR}/waybills/uLogLpeWyjazd.cpp
    ${PKGTRP_DIR}/waybills/uLogLpeWydania.cpp
    ${PKGTRP_DIR}/waybills/uLogLpePlanowanie.cpp
    ${PKGTRP_DIR}/waybills/ufmLpeLst.cpp ${PKGTRP_DIR}/waybills/ufmLpeLst.h
    ${PKGTRP_DIR}/waybills/uTrpPlanowanieUpuszczen.cpp ${PKGTRP_DIR}/waybills/uTrpPlanowanieUpuszczen.h
    ${PKGTRP_DIR}/waybills/ufrLpeEdc.cpp ${PKGTRP_DIR}/waybills/ufrLpeEdc.h
    ${PKGTRP_DIR}/waybills/ufrLpeDataDlg.cpp ${PKGTRP_DIR}/waybills/ufrLpeDataDlg.h
    ${PKGTRP_DIR}/waybills/ufrLpePrn.cpp ${PKGTRP_DIR}/waybills/ufrLpePrn.h
    ${PKGTRP_DIR}/waybills/uLogLpe2Prc.cpp ${PKGTRP_DIR}/waybills/uLogLpe2Prc.h
    ${PKGTRP_DIR}/waybills/ufmKrwLpeLstZal.cpp ${PKGTRP_DIR}/waybills/ufmKrwLpeLstZal.h
    # the loading progress of the load-list lines and the documents tied to a waybill
    ${PKGTRP_DIR}/waybills/ufmLprPzZldLst.cpp ${PKGTRP_DIR}/waybills/ufmLprPzZldLst.h
    ${PKGTRP_DIR}/waybills/ufmDtrLst.cpp ${PKGTRP_DIR}/waybills/ufmDtrLst.h
    # a waybill's loaded items
    ${PKGTRP_DIR}/loading/uLogLpp.cpp ${PKGTRP_DIR}/loading/uLogLpp.h
    ${PKGTRP_DIR}/loading/ufrLppEdc.cpp ${PKGTRP_DIR}/loading/ufrLppEdc.h
    ${PKGTRP_DIR}/loading/ufmLppLst.cpp ${PKGTRP_DIR}/loading/ufmLppLst.h
    # a waybill's delivery lines: what goes to which recipient
    ${PKGTRP_DIR}/deliveries/uLogLprsp.cpp ${PKGTRP_DIR}/deliveries/uLogLprsp.h
    ${PKGTRP_DIR}/deliveries/ufmLprspLst.cpp ${PKGTRP_DIR}/deliveries/ufmLprspLst.h
    ${PKGTRP_DIR}/deliveries/ufrLprspEdc.cpp ${PKGTRP_DIR}/deliveries/ufrLprspEdc.h
    # the order items still to plan for transport
    ${PKGTRP_DIR}/reservations/ufmNsrZamLst.cpp ${PKGTRP_DIR}/reservations/ufmNsrZamLst.h
)
