# SPDX-License-Identifier: GPL-3.0-or-later
# The plug-in's classes and its registration table, shared by the plug-in and its tests: one
# folder per capability.
set(PKGCSH_DIR ${CMAKE_SOURCE_DIR}/modules/pkgCsh)
set(PKGCSH_FOLDERS
    registration
    banks
    operations
    import
    reports
    registers
)
set(PKGCSH_SOURCES
    # the registration table and the set-up class (the plug-in entry pkgCsh.cpp is the module's own)
    ${PKGCSH_DIR}/registration/uCshRejestracja.cpp ${PKGCSH_DIR}/registration/uCshRejestracja.h
    ${PKGCSH_DIR}/registration/uSetUpFinanse.cpp ${PKGCSH_DIR}/registration/uSetUpFinanse.h
    # banks: their list, edit form and logic
    ${PKGCSH_DIR}/banks/uLogBnk.cpp ${PKGCSH_DIR}/banks/uLogBnk.h
    ${PKGCSH_DIR}/banks/ufmBnkLst.cpp ${PKGCSH_DIR}/banks/ufmBnkLst.h
    ${PKGCSH_DIR}/banks/ufrBnkEdc.cpp ${PKGCSH_DIR}/banks/ufrBnkEdc.h
    # financial operations: their logic with its own transaction, defaults and report checks; their list and edit form
    ${PKGCSH_DIR}/operations/uCshKlucz.h ${PKGCSH_DIR}/operations/uCshPrawa.h
    ${PKGCSH_DIR}/operations/uLogFnn.cpp ${PKGCSH_DIR}/operations/uLogFnn.h
    ${PKGCSH_DIR}/operations/ufmFnnLst.cpp ${PKGCSH_DIR}/operations/ufmFnnLst.h
    ${PKGCSH_DIR}/operations/ufrFnnEdc.cpp ${PKGCSH_DIR}/operations/ufrFnnEdc.h
    ${PKGCSH_DIR}/operations/ufrKpKwPrn.cpp ${PKGCSH_DIR}/operations/ufrKpKwPrn.h
    # cash and bank reports: their sequence checks, closing, the offer of the next one; their list, chooser, form and print
    ${PKGCSH_DIR}/reports/uLogRkb.cpp ${PKGCSH_DIR}/reports/uLogRkb.h
    ${PKGCSH_DIR}/reports/ufmRkbLst.cpp ${PKGCSH_DIR}/reports/ufmRkbLst.h
    ${PKGCSH_DIR}/reports/ufmRkbWybLst.cpp ${PKGCSH_DIR}/reports/ufmRkbWybLst.h
    ${PKGCSH_DIR}/reports/ufrRkbEdc.cpp ${PKGCSH_DIR}/reports/ufrRkbEdc.h
    ${PKGCSH_DIR}/reports/ufrRkbPrn.cpp ${PKGCSH_DIR}/reports/ufrRkbPrn.h
    # registers and bank accounts: their checks, the bank chosen first, the offer of a first report;
    # the registers list, an owner's accounts list and the edit form
    ${PKGCSH_DIR}/registers/uLogRbn.cpp ${PKGCSH_DIR}/registers/uLogRbn.h
    ${PKGCSH_DIR}/registers/ufmRbnRjLst.cpp ${PKGCSH_DIR}/registers/ufmRbnRjLst.h
    ${PKGCSH_DIR}/registers/ufmRbnLst.cpp ${PKGCSH_DIR}/registers/ufmRbnLst.h
    ${PKGCSH_DIR}/registers/ufrRbnEdc.cpp ${PKGCSH_DIR}/registers/ufrRbnEdc.h
    # what the plug-in's lists share: columns, picture columns, footer, sort, title
    ${PKGCSH_DIR}/registers/uCshListy.cpp ${PKGCSH_DIR}/registers/uCshListy.h
    # the bank-statement import: the file's parse and its booking in one transaction
    ${PKGCSH_DIR}/import/uWyciag.cpp ${PKGCSH_DIR}/import/uWyciag.h
    ${PKGCSH_DIR}/import/uLogFnnImport.cpp
)
