# SPDX-License-Identifier: GPL-3.0-or-later
# The plug-in's classes and its registration table, shared by the plug-in and its tests: one
# folder per capability.
set(PKGEMP_DIR ${CMAKE_SOURCE_DIR}/modules/pkgEmp)
set(PKGEMP_FOLDERS
    registration
    common
    employees
    absences
    leave
    calendardays
    workcalendar
    card
    groups
    prints
    settlements
    cards
    recorders
    readings
)
set(PKGEMP_SOURCES
    # the registration table (the plug-in entry pkgEmp.cpp is the module's own)
    ${PKGEMP_DIR}/registration/uEmpRejestracja.cpp ${PKGEMP_DIR}/registration/uEmpRejestracja.h
    # the rights of the employee records; the forms' links left empty stored as NULL
    ${PKGEMP_DIR}/common/uEmpPola.cpp ${PKGEMP_DIR}/common/uEmpPola.h
    ${PKGEMP_DIR}/common/uEmpPrawa.h
    # employees: their logic with its transaction and published operations
    ${PKGEMP_DIR}/employees/uLogPrc.cpp ${PKGEMP_DIR}/employees/uLogPrc.h
    ${PKGEMP_DIR}/employees/uLogPrcOperacje.cpp
    # the full employee list and the variant other windows embed
    ${PKGEMP_DIR}/employees/ufmPrcLst.cpp ${PKGEMP_DIR}/employees/ufmPrcLst.h
    # absence reasons: their logic, list window and edit form
    ${PKGEMP_DIR}/absences/uLogPbn.cpp ${PKGEMP_DIR}/absences/uLogPbn.h
    ${PKGEMP_DIR}/absences/ufmPbnLst.cpp ${PKGEMP_DIR}/absences/ufmPbnLst.h
    ${PKGEMP_DIR}/absences/ufrPbnEdc.cpp ${PKGEMP_DIR}/absences/ufrPbnEdc.h
    # identity cards: their logic, list and edit form with the employee picker
    ${PKGEMP_DIR}/cards/uLogKrt.cpp ${PKGEMP_DIR}/cards/uLogKrt.h
    ${PKGEMP_DIR}/cards/ufmKrtLst.cpp ${PKGEMP_DIR}/cards/ufmKrtLst.h
    ${PKGEMP_DIR}/cards/ufrKrtEdc.cpp ${PKGEMP_DIR}/cards/ufrKrtEdc.h
    # registering devices (time recorders, data collectors): logic, list of one kind, edit form
    ${PKGEMP_DIR}/recorders/uLogRjs.cpp ${PKGEMP_DIR}/recorders/uLogRjs.h
    ${PKGEMP_DIR}/recorders/ufmRjsLst.cpp ${PKGEMP_DIR}/recorders/ufmRjsLst.h
    ${PKGEMP_DIR}/recorders/ufrRjsEdc.cpp ${PKGEMP_DIR}/recorders/ufrRjsEdc.h
    # card readings: logic with the card-code reading, list, card-code dialog, edit form
    ${PKGEMP_DIR}/readings/uLogOdc.cpp ${PKGEMP_DIR}/readings/uLogOdc.h
    ${PKGEMP_DIR}/readings/uOdcPola.cpp ${PKGEMP_DIR}/readings/uOdcPola.h
    ${PKGEMP_DIR}/readings/ufmOdcLst.cpp ${PKGEMP_DIR}/readings/ufmOdcLst.h
    ${PKGEMP_DIR}/readings/ufrOdcDlg.cpp ${PKGEMP_DIR}/readings/ufrOdcDlg.h
    ${PKGEMP_DIR}/readings/ufrOdcEdc.cpp ${PKGEMP_DIR}/readings/ufrOdcEdc.h
    # work-time settlement periods: their logic with the settlement run, list window and edit form
    ${PKGEMP_DIR}/settlements/uLogRzl.cpp ${PKGEMP_DIR}/settlements/uLogRzl.h
    ${PKGEMP_DIR}/settlements/ufmRzlLst.cpp ${PKGEMP_DIR}/settlements/ufmRzlLst.h
    ${PKGEMP_DIR}/settlements/ufrRzlEdc.cpp ${PKGEMP_DIR}/settlements/ufrRzlEdc.h
    # leave: its logic with the day and entitlement checks, the employee's list and the edit form
    ${PKGEMP_DIR}/leave/uLogUrp.cpp ${PKGEMP_DIR}/leave/uLogUrp.h
    ${PKGEMP_DIR}/leave/ufmUrpLst.cpp ${PKGEMP_DIR}/leave/ufmUrpLst.h
    ${PKGEMP_DIR}/leave/ufrUrpEdc.cpp ${PKGEMP_DIR}/leave/ufrUrpEdc.h
    # calendar days: their logic and the work-day dialog
    ${PKGEMP_DIR}/calendardays/uLogKdn.cpp ${PKGEMP_DIR}/calendardays/uLogKdn.h
    ${PKGEMP_DIR}/calendardays/ufrKlnPrcDlg.cpp ${PKGEMP_DIR}/calendardays/ufrKlnPrcDlg.h
    # the employee work calendar: template days and leave on the time line
    ${PKGEMP_DIR}/workcalendar/ufmPrcKln.cpp ${PKGEMP_DIR}/workcalendar/ufmPrcKln.h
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
