# SPDX-License-Identifier: GPL-3.0-or-later
# The plug-in's classes and its registration table, shared by the plug-in and its tests: one
# folder per capability.
set(PKGEMP_DIR ${CMAKE_SOURCE_DIR}/modules/pkgEmp)
set(PKGEMP_FOLDERS
    registration
    common
    employees
    card
    groups
    prints
)
set(PKGEMP_SOURCES
    # the registration table (the plug-in entry pkgEmp.cpp is the module's own)
    ${PKGEMP_DIR}/registration/uEmpRejestracja.cpp ${PKGEMP_DIR}/registration/uEmpRejestracja.h
    # the rights of the employee records
    ${PKGEMP_DIR}/common/uEmpPrawa.h
    # employees: their logic with its transaction and published operations
    ${PKGEMP_DIR}/employees/uLogPrc.cpp ${PKGEMP_DIR}/employees/uLogPrc.h
    ${PKGEMP_DIR}/employees/uLogPrcOperacje.cpp
    # the full employee list and the variant other windows embed
    ${PKGEMP_DIR}/employees/ufmPrcLst.cpp ${PKGEMP_DIR}/employees/ufmPrcLst.h
    # the employee card with its tabs
    ${PKGEMP_DIR}/card/uPrcPola.cpp ${PKGEMP_DIR}/card/uPrcPola.h
    ${PKGEMP_DIR}/card/ufrPrcEdc.cpp ${PKGEMP_DIR}/card/ufrPrcEdc.h ${PKGEMP_DIR}/card/ufrPrcEdcZakladki.cpp
    # the multi-record employee edit
    ${PKGEMP_DIR}/card/ufrPrcEdc_.cpp ${PKGEMP_DIR}/card/ufrPrcEdc_.h
    # employee groups: their logic, edit form and list with the employees' tab and drop
    ${PKGEMP_DIR}/groups/uLogGprc.cpp ${PKGEMP_DIR}/groups/uLogGprc.h
    ${PKGEMP_DIR}/groups/ufrGprcEdc.cpp ${PKGEMP_DIR}/groups/ufrGprcEdc.h
    ${PKGEMP_DIR}/groups/ufmGprcLst.cpp ${PKGEMP_DIR}/groups/ufmGprcLst.h
    # the identity label, the settlement and the production list, their built-in layouts the
    # default templates of db/templates/employees
    ${PKGEMP_DIR}/prints/ufrPrcPrn.cpp ${PKGEMP_DIR}/prints/ufrPrcPrn.h ${PKGEMP_DIR}/prints/pkgEmpWydruki.qrc
)
