# SPDX-License-Identifier: GPL-3.0-or-later
# The plug-in's classes and its registration table, shared by the plug-in and its tests: one
# folder per capability.
set(PKGGRP_DIR ${CMAKE_SOURCE_DIR}/modules/pkgGrp)
set(PKGGRP_FOLDERS
    registration
    common
    groups
    families
    usergroups
    categories
)
set(PKGGRP_SOURCES
    # the registration table (the plug-in entry pkgGrp.cpp is the module's own)
    ${PKGGRP_DIR}/registration/uGrpRejestracja.cpp ${PKGGRP_DIR}/registration/uGrpRejestracja.h
    # the rights of the plug-in's records
    ${PKGGRP_DIR}/common/uGrpPrawa.h
    ${PKGGRP_DIR}/common/uGrpOkna.cpp ${PKGGRP_DIR}/common/uGrpOkna.h
    ${PKGGRP_DIR}/common/uGrpLogTransakcji.cpp ${PKGGRP_DIR}/common/uGrpLogTransakcji.h
    # product groups: their logic with its transaction and two operations, list and form
    ${PKGGRP_DIR}/groups/uLogGpr.cpp ${PKGGRP_DIR}/groups/uLogGpr.h
    ${PKGGRP_DIR}/groups/ufmGprLst.cpp ${PKGGRP_DIR}/groups/ufmGprLst.h
    ${PKGGRP_DIR}/groups/ufrGprEdc.cpp ${PKGGRP_DIR}/groups/ufrGprEdc.h
    # families and family elements: their logic, lists and forms
    ${PKGGRP_DIR}/families/uLogRdz.cpp ${PKGGRP_DIR}/families/uLogRdz.h
    ${PKGGRP_DIR}/families/ufmRdzLst.cpp ${PKGGRP_DIR}/families/ufmRdzLst.h
    ${PKGGRP_DIR}/families/ufrRdzEdc.cpp ${PKGGRP_DIR}/families/ufrRdzEdc.h
    # warehouse groups: their logic, the tree and the form
    ${PKGGRP_DIR}/usergroups/uLogGpu.cpp ${PKGGRP_DIR}/usergroups/uLogGpu.h
    ${PKGGRP_DIR}/usergroups/ufmGpuLst.cpp ${PKGGRP_DIR}/usergroups/ufmGpuLst.h
    ${PKGGRP_DIR}/usergroups/ufrGpuEdc.cpp ${PKGGRP_DIR}/usergroups/ufrGpuEdc.h
    # production categories of raw materials: their logic with its transaction, the lists and the form
    ${PKGGRP_DIR}/categories/uLogKpr.cpp ${PKGGRP_DIR}/categories/uLogKpr.h
    ${PKGGRP_DIR}/categories/ufmKprLst.cpp ${PKGGRP_DIR}/categories/ufmKprLst.h
    ${PKGGRP_DIR}/categories/ufrKprEdc.cpp ${PKGGRP_DIR}/categories/ufrKprEdc.h
)
