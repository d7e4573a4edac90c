# SPDX-License-Identifier: GPL-3.0-or-later
# The plug-in's classes and its registration table, shared by the plug-in and its tests: one
# folder per capability.
set(PKGCFG_DIR ${CMAKE_SOURCE_DIR}/modules/pkgCfg)
set(PKGCFG_FOLDERS
    registration
    common
    logins
    workstations
    backups
    database
    configuration
    users
    settings
    company
    history
    labels
    reports
    templates
)
set(PKGCFG_SOURCES
    # the registration table (the plug-in entry pkgCfg.cpp is the module's own)
    ${PKGCFG_DIR}/registration/uCfgRejestracja.cpp ${PKGCFG_DIR}/registration/uCfgRejestracja.h
    # the lists' shared combo and editor repository
    ${PKGCFG_DIR}/common/uCfgListy.cpp ${PKGCFG_DIR}/common/uCfgListy.h
    # login records and the login history of a workstation
    ${PKGCFG_DIR}/logins/uLogLgw.cpp ${PKGCFG_DIR}/logins/uLogLgw.h
    ${PKGCFG_DIR}/logins/ufmLgw2KmpLst.cpp ${PKGCFG_DIR}/logins/ufmLgw2KmpLst.h
    # workstations: their logic, list and editor with the fiscal printer's connection test
    ${PKGCFG_DIR}/workstations/uLogKmp.cpp ${PKGCFG_DIR}/workstations/uLogKmp.h
    ${PKGCFG_DIR}/workstations/ufmKmpLst.cpp ${PKGCFG_DIR}/workstations/ufmKmpLst.h
    ${PKGCFG_DIR}/workstations/ufrKmpEdc.cpp ${PKGCFG_DIR}/workstations/ufrKmpEdc.h
    ${PKGCFG_DIR}/workstations/uKmpDrukarkaFiskalna.cpp ${PKGCFG_DIR}/workstations/uKmpDrukarkaFiskalna.h
    # database backups: their logic and list
    ${PKGCFG_DIR}/backups/uLogKzp.cpp ${PKGCFG_DIR}/backups/uLogKzp.h
    ${PKGCFG_DIR}/backups/ufmKzpLst.cpp ${PKGCFG_DIR}/backups/ufmKzpLst.h
    # the database connection dialog of the login
    ${PKGCFG_DIR}/database/ufrBazaDlg.cpp ${PKGCFG_DIR}/database/ufrBazaDlg.h
    # the company configuration: its logic, the editor, the recipe variables and the SMTP settings map
    ${PKGCFG_DIR}/configuration/uLogKnf.cpp ${PKGCFG_DIR}/configuration/uLogKnf.h
    ${PKGCFG_DIR}/configuration/ufrKnfEdc.cpp ${PKGCFG_DIR}/configuration/ufrKnfEdc.h
    ${PKGCFG_DIR}/configuration/ufrKnfEdcPola.cpp ${PKGCFG_DIR}/configuration/ufrKnfEdcPola.h
    ${PKGCFG_DIR}/configuration/ufrKnfZmEdc.cpp ${PKGCFG_DIR}/configuration/ufrKnfZmEdc.h
    ${PKGCFG_DIR}/configuration/uUstawieniaSmtp.cpp ${PKGCFG_DIR}/configuration/uUstawieniaSmtp.h
    # users: their logic, list and editor
    ${PKGCFG_DIR}/users/uLogUzt.cpp ${PKGCFG_DIR}/users/uLogUzt.h
    ${PKGCFG_DIR}/users/ufmUztLst.cpp ${PKGCFG_DIR}/users/ufmUztLst.h
    ${PKGCFG_DIR}/users/ufrUztEdc.cpp ${PKGCFG_DIR}/users/ufrUztEdc.h
    # the optional feature switches: their logic and editor
    ${PKGCFG_DIR}/settings/uLogUst.cpp ${PKGCFG_DIR}/settings/uLogUst.h
    ${PKGCFG_DIR}/settings/ufrUstEdc.cpp ${PKGCFG_DIR}/settings/ufrUstEdc.h
    # the company data, saved through the contractors' logic
    ${PKGCFG_DIR}/company/ufrFrmEdc.cpp ${PKGCFG_DIR}/company/ufrFrmEdc.h
    # the change history: its logic and list
    ${PKGCFG_DIR}/history/uLogHst.cpp ${PKGCFG_DIR}/history/uLogHst.h
    ${PKGCFG_DIR}/history/ufmHstLst.cpp ${PKGCFG_DIR}/history/ufmHstLst.h
    # the labels of the registers: their logic, list and editor
    ${PKGCFG_DIR}/labels/uLogEtk.cpp ${PKGCFG_DIR}/labels/uLogEtk.h
    ${PKGCFG_DIR}/labels/ufmEtkLst.cpp ${PKGCFG_DIR}/labels/ufmEtkLst.h
    ${PKGCFG_DIR}/labels/ufrEtkEdc.cpp ${PKGCFG_DIR}/labels/ufrEtkEdc.h
    # the discrepancy report of warehouse transfers
    ${PKGCFG_DIR}/reports/ufmDpwRpMmLst.cpp ${PKGCFG_DIR}/reports/ufmDpwRpMmLst.h
    # the print templates: their logic, list and editor
    ${PKGCFG_DIR}/templates/uLogWsc.cpp ${PKGCFG_DIR}/templates/uLogWsc.h
    ${PKGCFG_DIR}/templates/ufmWscLst.cpp ${PKGCFG_DIR}/templates/ufmWscLst.h
    ${PKGCFG_DIR}/templates/ufrWscEdc.cpp ${PKGCFG_DIR}/templates/ufrWscEdc.h
)
