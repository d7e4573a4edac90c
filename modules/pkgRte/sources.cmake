# SPDX-License-Identifier: GPL-3.0-or-later
# The plug-in's classes and its registration table, shared by the plug-in and its tests: one
# folder per capability.
set(PKGRTE_DIR ${CMAKE_SOURCE_DIR}/modules/pkgRte)
set(PKGRTE_FOLDERS
    registration
    common
    technologies
    chart
    recipes
    wizard
    stages
    links
    workcentres
    operations
    activities
)
set(PKGRTE_SOURCES
    # the registration table (the plug-in entry pkgRte.cpp is the module's own)
    ${PKGRTE_DIR}/registration/uRteRejestracja.cpp ${PKGRTE_DIR}/registration/uRteRejestracja.h
    # the rights of the technologies, their stages and links; what their logic and windows share
    ${PKGRTE_DIR}/common/uRtePrawa.h ${PKGRTE_DIR}/common/uRtePomoc.h
    ${PKGRTE_DIR}/common/uRteZakladki.cpp ${PKGRTE_DIR}/common/uRteZakladki.h
    ${PKGRTE_DIR}/common/uRteKontrolki.cpp ${PKGRTE_DIR}/common/uRteKontrolki.h
    # technologies: their logic with its transactions, copy and the wizard's hooks; the group's list, the
    # list with the stage chart, stages and recipes, and the form
    ${PKGRTE_DIR}/technologies/uLogTpr.cpp ${PKGRTE_DIR}/technologies/uLogTpr.h
    ${PKGRTE_DIR}/technologies/ufmTprLst.cpp ${PKGRTE_DIR}/technologies/ufmTprLst.h
    ${PKGRTE_DIR}/technologies/ufrTprEdc.cpp ${PKGRTE_DIR}/technologies/ufrTprEdc.h
    # the stage chart of the technology list, form and wizard
    ${PKGRTE_DIR}/chart/uRteWykresEtapow.cpp ${PKGRTE_DIR}/chart/uRteWykresEtapow.h
    # the recipe tree of a technology, read and delete only
    ${PKGRTE_DIR}/recipes/ufmRcpTree.cpp ${PKGRTE_DIR}/recipes/ufmRcpTree.h
    # the technology wizard
    ${PKGRTE_DIR}/wizard/ufrTprKrtEdc.cpp ${PKGRTE_DIR}/wizard/ufrTprKrtEdc.h
    # stages: their logic, the stage list with its order and drops, the choice list and the form
    ${PKGRTE_DIR}/stages/uLogTop.cpp ${PKGRTE_DIR}/stages/uLogTop.h
    ${PKGRTE_DIR}/stages/ufmTopLst.cpp ${PKGRTE_DIR}/stages/ufmTopLst.h
    ${PKGRTE_DIR}/stages/ufrTopEdc.cpp ${PKGRTE_DIR}/stages/ufrTopEdc.h
    # predecessor links of stages: their logic and list
    ${PKGRTE_DIR}/links/uLogOpw.cpp ${PKGRTE_DIR}/links/uLogOpw.h
    ${PKGRTE_DIR}/links/ufmOpwLst.cpp ${PKGRTE_DIR}/links/ufmOpwLst.h
    # work centres with the machine registry's hooks, their lists, form and change dialog; work-centre types
    # generating their work centres, their list and form
    ${PKGRTE_DIR}/workcentres/uLogGprd.cpp ${PKGRTE_DIR}/workcentres/uLogGprd.h
    ${PKGRTE_DIR}/workcentres/ufmGprdLst.cpp ${PKGRTE_DIR}/workcentres/ufmGprdLst.h
    ${PKGRTE_DIR}/workcentres/ufrGprdEdc.cpp ${PKGRTE_DIR}/workcentres/ufrGprdEdc.h
    ${PKGRTE_DIR}/workcentres/ufrGprdDlg.cpp ${PKGRTE_DIR}/workcentres/ufrGprdDlg.h
    ${PKGRTE_DIR}/workcentres/uLogTgn.cpp ${PKGRTE_DIR}/workcentres/uLogTgn.h
    ${PKGRTE_DIR}/workcentres/ufmTgnLst.cpp ${PKGRTE_DIR}/workcentres/ufmTgnLst.h
    ${PKGRTE_DIR}/workcentres/ufrTgnEdc.cpp ${PKGRTE_DIR}/workcentres/ufrTgnEdc.h
    # technological operations: their logic with the picker's code check, their list, tree and form, and the
    # picker of a new stage's operation that creates a typed operation with its type and group
    ${PKGRTE_DIR}/operations/uLogOtc.cpp ${PKGRTE_DIR}/operations/uLogOtc.h
    ${PKGRTE_DIR}/operations/ufmOtcLst.cpp ${PKGRTE_DIR}/operations/ufmOtcLst.h
    ${PKGRTE_DIR}/operations/ufmOtcTree.cpp ${PKGRTE_DIR}/operations/ufmOtcTree.h
    ${PKGRTE_DIR}/operations/ufrOtcEdc.cpp ${PKGRTE_DIR}/operations/ufrOtcEdc.h
    ${PKGRTE_DIR}/operations/ufrOtcDlg.cpp ${PKGRTE_DIR}/operations/ufrOtcDlg.h
    # activities: their logic, list (printing the labels of the selected ones), form and label print
    ${PKGRTE_DIR}/activities/uLogCzn.cpp ${PKGRTE_DIR}/activities/uLogCzn.h
    ${PKGRTE_DIR}/activities/ufmCznLst.cpp ${PKGRTE_DIR}/activities/ufmCznLst.h
    ${PKGRTE_DIR}/activities/ufrCznEdc.cpp ${PKGRTE_DIR}/activities/ufrCznEdc.h
    ${PKGRTE_DIR}/activities/ufrCznPrn.cpp ${PKGRTE_DIR}/activities/ufrCznPrn.h
    ${PKGRTE_DIR}/activities/pkgRteWydruki.qrc
)
