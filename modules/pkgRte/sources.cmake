# SPDX-License-Identifier: GPL-3.0-or-later
# The plug-in's classes and its registration table, shared by the plug-in and its tests: one
# folder per capability.
set(PKGRTE_DIR ${CMAKE_SOURCE_DIR}/modules/pkgRte)
set(PKGRTE_FOLDERS
    registration
    common
    technologies
    stages
    links
)
set(PKGRTE_SOURCES
    # the registration table (the plug-in entry pkgRte.cpp is the module's own)
    ${PKGRTE_DIR}/registration/uRteRejestracja.cpp ${PKGRTE_DIR}/registration/uRteRejestracja.h
    # the rights of the technologies, their stages and links; what their logic and windows share
    ${PKGRTE_DIR}/common/uRtePrawa.h ${PKGRTE_DIR}/common/uRtePomoc.h
    # technologies: their logic with its transactions, copy and the wizard's hooks
    ${PKGRTE_DIR}/technologies/uLogTpr.cpp ${PKGRTE_DIR}/technologies/uLogTpr.h
    # stages: their logic, the stage list with its order and drops, the choice list and the form
    ${PKGRTE_DIR}/stages/uLogTop.cpp ${PKGRTE_DIR}/stages/uLogTop.h
    ${PKGRTE_DIR}/stages/ufmTopLst.cpp ${PKGRTE_DIR}/stages/ufmTopLst.h
    ${PKGRTE_DIR}/stages/ufrTopEdc.cpp ${PKGRTE_DIR}/stages/ufrTopEdc.h
    # predecessor links of stages: their logic and list
    ${PKGRTE_DIR}/links/uLogOpw.cpp ${PKGRTE_DIR}/links/uLogOpw.h
    ${PKGRTE_DIR}/links/ufmOpwLst.cpp ${PKGRTE_DIR}/links/ufmOpwLst.h
)
