# SPDX-License-Identifier: GPL-3.0-or-later
# The plug-in's classes and its registration table, shared by the plug-in and its tests: one
# folder per capability.
set(PKGSTL_DIR ${CMAKE_SOURCE_DIR}/modules/pkgStl)
set(PKGSTL_FOLDERS
    registration
    settlements
    dunning
)
set(PKGSTL_SOURCES
    # the registration table (the plug-in entry pkgStl.cpp is the module's own)
    ${PKGSTL_DIR}/registration/uStlRejestracja.cpp ${PKGSTL_DIR}/registration/uStlRejestracja.h
    # receivables and their settling, settlements: the logic, its rights and exact amounts
    ${PKGSTL_DIR}/settlements/uStlPrawa.h
    ${PKGSTL_DIR}/settlements/uStlKwota.cpp ${PKGSTL_DIR}/settlements/uStlKwota.h
    ${PKGSTL_DIR}/settlements/uLogRzr.cpp ${PKGSTL_DIR}/settlements/uLogRzr.h
    ${PKGSTL_DIR}/settlements/uLogRzrRozlicz.cpp
    ${PKGSTL_DIR}/settlements/uLogRzr2Fnn.cpp ${PKGSTL_DIR}/settlements/uLogRzr2Fnn.h
    # settlements: the edit form, the lists under an operation and under a receivable
    ${PKGSTL_DIR}/settlements/uStlListy.cpp ${PKGSTL_DIR}/settlements/uStlListy.h
    ${PKGSTL_DIR}/settlements/ufrRzr2FnnEdc.cpp ${PKGSTL_DIR}/settlements/ufrRzr2FnnEdc.h
    ${PKGSTL_DIR}/settlements/ufmRzr2FnnLst.cpp ${PKGSTL_DIR}/settlements/ufmRzr2FnnLst.h
    ${PKGSTL_DIR}/settlements/ufmRzr2Fnn2Lst.cpp ${PKGSTL_DIR}/settlements/ufmRzr2Fnn2Lst.h
    # receivables: the edit form, the plain list and the register of settlements with contractors
    ${PKGSTL_DIR}/settlements/ufrRzrEdc.cpp ${PKGSTL_DIR}/settlements/ufrRzrEdc.h
    ${PKGSTL_DIR}/settlements/ufmRzrLst.cpp ${PKGSTL_DIR}/settlements/ufmRzrLst.h
    ${PKGSTL_DIR}/settlements/ufmRzrKntLst.cpp ${PKGSTL_DIR}/settlements/ufmRzrKntLst.h
    # dunning documents: the headers' and the positions' logic, the new header's form
    ${PKGSTL_DIR}/dunning/uLogDfn.cpp ${PKGSTL_DIR}/dunning/uLogDfn.h
    ${PKGSTL_DIR}/dunning/uLogDfp.cpp ${PKGSTL_DIR}/dunning/uLogDfp.h
    ${PKGSTL_DIR}/dunning/ufrDfnEdc.cpp ${PKGSTL_DIR}/dunning/ufrDfnEdc.h
    # dunning documents: their list, the positions of one and of all
    ${PKGSTL_DIR}/dunning/ufmDfnLst.cpp ${PKGSTL_DIR}/dunning/ufmDfnLst.h
    ${PKGSTL_DIR}/dunning/ufmDfpLst.cpp ${PKGSTL_DIR}/dunning/ufmDfpLst.h
    # dunning documents: the print
    ${PKGSTL_DIR}/dunning/ufrDfnPrn.cpp ${PKGSTL_DIR}/dunning/ufrDfnPrn.h
)
