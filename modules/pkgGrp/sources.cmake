# SPDX-License-Identifier: GPL-3.0-or-later
# The plug-in's classes and its registration table, shared by the plug-in and its tests: one
# folder per capability.
set(PKGGRP_DIR ${CMAKE_SOURCE_DIR}/modules/pkgGrp)
set(PKGGRP_FOLDERS
    registration
    common
    groups
    families
)
set(PKGGRP_SOURCES
    # the registration table (the plug-in entry pkgGrp.cpp is the module's own)
    ${PKGGRP_DIR}/registration/uGrpRejestracja.cpp ${PKGGRP_DIR}/registration/uGrpRejestracja.h
    # the rights of the plug-in's records
    ${PKGGRP_DIR}/common/uGrpPrawa.h
    ${PKGGRP_DIR}/common/uGrpOkna.cpp ${PKGGRP_DIR}/common/uGrpOkna.h
    # product groups: their logic with its transaction and two operations, list and form
    ${PKGGRP_DIR}/groups/uLogGpr.cpp ${PKGGRP_DIR}/groups/uLogGpr.h
    ${PKGGRP_DIR}/groups/ufmGprLst.cpp ${PKGGRP_DIR}/groups/ufmGprLst.h
    ${PKGGRP_DIR}/groups/ufrGprEdc.cpp ${PKGGRP_DIR}/groups/ufrGprEdc.h
    # families and family elements: their logic, lists and forms
    ${PKGGRP_DIR}/families/uLogRdz.cpp ${PKGGRP_DIR}/families/uLogRdz.h
    ${PKGGRP_DIR}/families/ufmRdzLst.cpp ${PKGGRP_DIR}/families/ufmRdzLst.h
    ${PKGGRP_DIR}/families/ufrRdzEdc.cpp ${PKGGRP_DIR}/families/ufrRdzEdc.h
)
