# SPDX-License-Identifier: GPL-3.0-or-later
# The plug-in's classes and its registration table, shared by the plug-in and its tests: one
# folder per capability.
set(PKGBOM_DIR ${CMAKE_SOURCE_DIR}/modules/pkgBom)
set(PKGBOM_FOLDERS
    registration
    common
    recipes
    components
    formulas
    usagetables
    waste
    norms
)
set(PKGBOM_SOURCES
    # the registration table (the plug-in entry pkgBom.cpp is the module's own)
    ${PKGBOM_DIR}/registration/uBomRejestracja.cpp ${PKGBOM_DIR}/registration/uBomRejestracja.h
    # what the lists and forms share
    ${PKGBOM_DIR}/common/uBomListy.cpp ${PKGBOM_DIR}/common/uBomListy.h
    # what the logic classes read alike
    ${PKGBOM_DIR}/common/uBomDane.cpp ${PKGBOM_DIR}/common/uBomDane.h
    # recipes: their logic with the edit transaction, the copy and the picker hooks; the product's
    # or technology's list, the list of all recipes, the edit form
    ${PKGBOM_DIR}/recipes/uLogRcp.cpp ${PKGBOM_DIR}/recipes/uLogRcp.h
    ${PKGBOM_DIR}/recipes/ufmRcpLst.cpp ${PKGBOM_DIR}/recipes/ufmRcpLst.h
    ${PKGBOM_DIR}/recipes/ufmRcpWszLst.cpp ${PKGBOM_DIR}/recipes/ufmRcpWszLst.h
    ${PKGBOM_DIR}/recipes/ufrRcpEdc.cpp ${PKGBOM_DIR}/recipes/ufrRcpEdc.h
    # components of a recipe: logic, list, form
    ${PKGBOM_DIR}/components/uLogSrc.cpp ${PKGBOM_DIR}/components/uLogSrc.h
    ${PKGBOM_DIR}/components/ufmSrcLst.cpp ${PKGBOM_DIR}/components/ufmSrcLst.h
    ${PKGBOM_DIR}/components/ufrSrcEdc.cpp ${PKGBOM_DIR}/components/ufrSrcEdc.h
    # the formula library: logic, list, form
    ${PKGBOM_DIR}/formulas/uLogWzr.cpp ${PKGBOM_DIR}/formulas/uLogWzr.h
    ${PKGBOM_DIR}/formulas/ufmWzrLst.cpp ${PKGBOM_DIR}/formulas/ufmWzrLst.h
    ${PKGBOM_DIR}/formulas/ufrWzrEdc.cpp ${PKGBOM_DIR}/formulas/ufrWzrEdc.h
    # usage tables: their logic with the named function of a formula's variables, list and form;
    # their symbols' logic, list and form; the data's logic with its two named functions, list,
    # dialog and form
    ${PKGBOM_DIR}/usagetables/uLogMdf.cpp ${PKGBOM_DIR}/usagetables/uLogMdf.h
    ${PKGBOM_DIR}/usagetables/ufmMdfLst.cpp ${PKGBOM_DIR}/usagetables/ufmMdfLst.h
    ${PKGBOM_DIR}/usagetables/ufrMdfEdc.cpp ${PKGBOM_DIR}/usagetables/ufrMdfEdc.h
    ${PKGBOM_DIR}/usagetables/uLogMpz.cpp ${PKGBOM_DIR}/usagetables/uLogMpz.h
    ${PKGBOM_DIR}/usagetables/ufmMpzLst.cpp ${PKGBOM_DIR}/usagetables/ufmMpzLst.h
    ${PKGBOM_DIR}/usagetables/ufrMpzEdc.cpp ${PKGBOM_DIR}/usagetables/ufrMpzEdc.h
    ${PKGBOM_DIR}/usagetables/uLogMdn.cpp ${PKGBOM_DIR}/usagetables/uLogMdn.h
    ${PKGBOM_DIR}/usagetables/ufmMdnLst.cpp ${PKGBOM_DIR}/usagetables/ufmMdnLst.h
    ${PKGBOM_DIR}/usagetables/ufrMdnDlg.cpp ${PKGBOM_DIR}/usagetables/ufrMdnDlg.h
    ${PKGBOM_DIR}/usagetables/ufrMdnEdc.cpp ${PKGBOM_DIR}/usagetables/ufrMdnEdc.h
    # waste of a recipe: logic, list, form
    ${PKGBOM_DIR}/waste/uLogOdp.cpp ${PKGBOM_DIR}/waste/uLogOdp.h
    ${PKGBOM_DIR}/waste/ufmOdpLst.cpp ${PKGBOM_DIR}/waste/ufmOdpLst.h
    ${PKGBOM_DIR}/waste/ufrOdpEdc.cpp ${PKGBOM_DIR}/waste/ufrOdpEdc.h
    # time norms of a recipe's stages: logic, list, form
    ${PKGBOM_DIR}/norms/uLogNcz.cpp ${PKGBOM_DIR}/norms/uLogNcz.h
    ${PKGBOM_DIR}/norms/ufmNczLstZal.cpp ${PKGBOM_DIR}/norms/ufmNczLstZal.h
    ${PKGBOM_DIR}/norms/ufrNczEdc.cpp ${PKGBOM_DIR}/norms/ufrNczEdc.h
)
