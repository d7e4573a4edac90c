# SPDX-License-Identifier: GPL-3.0-or-later
# The plug-in's classes and its registration table, shared by the plug-in and its tests: one
# folder per capability.
set(PKGCSH_DIR ${CMAKE_SOURCE_DIR}/modules/pkgCsh)
set(PKGCSH_FOLDERS
    registration
    operations
    import
)
set(PKGCSH_SOURCES
    # the registration table and the set-up class (the plug-in entry pkgCsh.cpp is the module's own)
    ${PKGCSH_DIR}/registration/uCshRejestracja.cpp ${PKGCSH_DIR}/registration/uCshRejestracja.h
    ${PKGCSH_DIR}/registration/uSetUpFinanse.cpp ${PKGCSH_DIR}/registration/uSetUpFinanse.h
    # financial operations: their logic with its own transaction, defaults and report checks
    ${PKGCSH_DIR}/operations/uCshPrawa.h
    ${PKGCSH_DIR}/operations/uLogFnn.cpp ${PKGCSH_DIR}/operations/uLogFnn.h
    # the bank-statement import: the file's parse and its booking in one transaction
    ${PKGCSH_DIR}/import/uWyciag.cpp ${PKGCSH_DIR}/import/uWyciag.h
    ${PKGCSH_DIR}/import/uLogFnnImport.cpp
)
