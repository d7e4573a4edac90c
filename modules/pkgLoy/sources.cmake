# SPDX-License-Identifier: GPL-3.0-or-later
# The plug-in's classes and its registration table, shared by the plug-in and its tests: one
# folder per capability.
set(PKGLOY_DIR ${CMAKE_SOURCE_DIR}/modules/pkgLoy)
set(PKGLOY_FOLDERS
    registration
    cards
    points
)
set(PKGLOY_SOURCES
    # the registration table (the plug-in entry pkgLoy.cpp is the module's own)
    ${PKGLOY_DIR}/registration/uLoyRejestracja.cpp ${PKGLOY_DIR}/registration/uLoyRejestracja.h
    # loyalty cards: their logic with the per-contractor limit, the list with its operations tab and
    # the edit form
    ${PKGLOY_DIR}/cards/uLogKlj.cpp ${PKGLOY_DIR}/cards/uLogKlj.h
    ${PKGLOY_DIR}/cards/ufmKljLst.cpp ${PKGLOY_DIR}/cards/ufmKljLst.h
    ${PKGLOY_DIR}/cards/ufrKljEdc.cpp ${PKGLOY_DIR}/cards/ufrKljEdc.h
    # points: their logic (awarding and removing a document's points), the card-number dialog, the
    # ledger and the operations of one card
    ${PKGLOY_DIR}/points/uLogPlj.cpp ${PKGLOY_DIR}/points/uLogPlj.h
    ${PKGLOY_DIR}/points/ufrKljNumerDlg.cpp ${PKGLOY_DIR}/points/ufrKljNumerDlg.h
    ${PKGLOY_DIR}/points/ufmPljLst.cpp ${PKGLOY_DIR}/points/ufmPljLst.h
    ${PKGLOY_DIR}/points/ufmPljToKljLst.cpp ${PKGLOY_DIR}/points/ufmPljToKljLst.h
)
