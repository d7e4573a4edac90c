# SPDX-License-Identifier: GPL-3.0-or-later
# The plug-in's classes and its registration table, shared by the plug-in and its tests: one
# folder per capability.
set(PKGCAT_DIR ${CMAKE_SOURCE_DIR}/modules/pkgCat)
set(PKGCAT_FOLDERS
    registration
    products
    attachments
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
    # attachments: the version and header logic, the list of a record, its edit form and the overview
    ${PKGCAT_DIR}/attachments/uLogZlc.cpp ${PKGCAT_DIR}/attachments/uLogZlc.h
    ${PKGCAT_DIR}/attachments/ufrZlcEdc.cpp ${PKGCAT_DIR}/attachments/ufrZlcEdc.h
    ${PKGCAT_DIR}/attachments/ufmZlcLst.cpp ${PKGCAT_DIR}/attachments/ufmZlcLst.h
    ${PKGCAT_DIR}/attachments/uZlcWarunki.cpp ${PKGCAT_DIR}/attachments/uZlcWarunki.h
    ${PKGCAT_DIR}/attachments/ufmGlbZlcLst.cpp ${PKGCAT_DIR}/attachments/ufmGlbZlcLst.h
    ${PKGCAT_DIR}/attachments/uLogZng.cpp ${PKGCAT_DIR}/attachments/uLogZng.h
)
