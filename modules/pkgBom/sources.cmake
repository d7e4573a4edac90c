# SPDX-License-Identifier: GPL-3.0-or-later
# The plug-in's classes and its registration table, shared by the plug-in and its tests: one
# folder per capability.
set(PKGBOM_DIR ${CMAKE_SOURCE_DIR}/modules/pkgBom)
set(PKGBOM_FOLDERS
    registration
    recipes
)
set(PKGBOM_SOURCES
    # the registration table (the plug-in entry pkgBom.cpp is the module's own)
    ${PKGBOM_DIR}/registration/uBomRejestracja.cpp ${PKGBOM_DIR}/registration/uBomRejestracja.h
    # recipes: their logic with the edit transaction, the copy and the picker hooks
    ${PKGBOM_DIR}/recipes/uLogRcp.cpp ${PKGBOM_DIR}/recipes/uLogRcp.h
)
