# SPDX-License-Identifier: GPL-3.0-or-later
# The plug-in's classes and its registration table, shared by the plug-in and its tests: one
# folder per capability.
set(PKGSAL_DIR ${CMAKE_SOURCE_DIR}/modules/pkgSal)
set(PKGSAL_FOLDERS
    registration
    lists
)
set(PKGSAL_SOURCES
    # the registration table (the plug-in entry pkgSal.cpp is the module's own)
    ${PKGSAL_DIR}/registration/uSalRejestracja.cpp ${PKGSAL_DIR}/registration/uSalRejestracja.h
    # what the lists share
    ${PKGSAL_DIR}/lists/uSalListy.cpp ${PKGSAL_DIR}/lists/uSalListy.h
    # the sales documents and internal invoices lists
    ${PKGSAL_DIR}/lists/ufmDewSprLst.cpp ${PKGSAL_DIR}/lists/ufmDewSprLst.h
    # the items of a sales document and of an advance invoice
    ${PKGSAL_DIR}/lists/ufmDpzSprLst.cpp ${PKGSAL_DIR}/lists/ufmDpzSprLst.h
    # the sold batches
    ${PKGSAL_DIR}/lists/ufmPdpzSprLst.cpp ${PKGSAL_DIR}/lists/ufmPdpzSprLst.h
)
