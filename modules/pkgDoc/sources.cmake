# SPDX-License-Identifier: GPL-3.0-or-later
# The plug-in's classes and its registration table, shared by the plug-in and its tests: one
# folder per capability.
set(PKGDOC_DIR ${CMAKE_SOURCE_DIR}/modules/pkgDoc)
set(PKGDOC_FOLDERS
    registration
    kinds
    groups
)
set(PKGDOC_SOURCES
    # the registration table (the plug-in entry pkgDoc.cpp is the module's own)
    ${PKGDOC_DIR}/registration/uDocRejestracja.cpp ${PKGDOC_DIR}/registration/uDocRejestracja.h
    # document kinds and their numbering formats
    ${PKGDOC_DIR}/kinds/uLogDkm.cpp ${PKGDOC_DIR}/kinds/uLogDkm.h
    # document groups and the parties they name
    ${PKGDOC_DIR}/groups/uLogDgr.cpp ${PKGDOC_DIR}/groups/uLogDgr.h
    ${PKGDOC_DIR}/groups/uLogDpd.cpp ${PKGDOC_DIR}/groups/uLogDpd.h
)
