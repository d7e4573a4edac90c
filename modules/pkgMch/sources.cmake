# SPDX-License-Identifier: GPL-3.0-or-later
# The plug-in's classes and its registration table, shared by the plug-in and its tests.
set(PKGMCH_DIR ${CMAKE_SOURCE_DIR}/modules/pkgMch)
set(PKGMCH_SOURCES
    ${PKGMCH_DIR}/uImportExcellKolumny.cpp ${PKGMCH_DIR}/uImportExcellKolumny.h
    ${PKGMCH_DIR}/uImportExcellPrzebieg.cpp ${PKGMCH_DIR}/uImportExcellPrzebieg.h
    ${PKGMCH_DIR}/uLogDmp.cpp ${PKGMCH_DIR}/uLogDmp.h
    ${PKGMCH_DIR}/uLogDms.cpp ${PKGMCH_DIR}/uLogDms.h
    ${PKGMCH_DIR}/uLogGms.cpp ${PKGMCH_DIR}/uLogGms.h
    ${PKGMCH_DIR}/uLogLms.cpp ${PKGMCH_DIR}/uLogLms.h
    ${PKGMCH_DIR}/uLogLne.cpp ${PKGMCH_DIR}/uLogLne.h
    ${PKGMCH_DIR}/uLogM2P.cpp ${PKGMCH_DIR}/uLogM2P.h
    ${PKGMCH_DIR}/uLogMcc.cpp ${PKGMCH_DIR}/uLogMcc.h
    ${PKGMCH_DIR}/uLogMcw.cpp ${PKGMCH_DIR}/uLogMcw.h
    ${PKGMCH_DIR}/uLogMpr.cpp ${PKGMCH_DIR}/uLogMpr.h
    ${PKGMCH_DIR}/uLogMpw.cpp ${PKGMCH_DIR}/uLogMpw.h
    ${PKGMCH_DIR}/uLogMzm.cpp ${PKGMCH_DIR}/uLogMzm.h
    ${PKGMCH_DIR}/uLogMsz.cpp ${PKGMCH_DIR}/uLogMsz.h
    ${PKGMCH_DIR}/uLogPowiazanieMsz.cpp ${PKGMCH_DIR}/uLogPowiazanieMsz.h
    ${PKGMCH_DIR}/uLogSlownikMsz.cpp ${PKGMCH_DIR}/uLogSlownikMsz.h
    ${PKGMCH_DIR}/uLogTms.cpp ${PKGMCH_DIR}/uLogTms.h
    ${PKGMCH_DIR}/uMchFormularz.cpp ${PKGMCH_DIR}/uMchFormularz.h
    ${PKGMCH_DIR}/uMchPomoc.cpp ${PKGMCH_DIR}/uMchPomoc.h
    ${PKGMCH_DIR}/uMchRejestracja.cpp ${PKGMCH_DIR}/uMchRejestracja.h
    ${PKGMCH_DIR}/ufrImportExcellDlg.cpp ${PKGMCH_DIR}/ufrImportExcellDlg.h
    ${PKGMCH_DIR}/ufrLmsEdc.cpp ${PKGMCH_DIR}/ufrLmsEdc.h
    ${PKGMCH_DIR}/ufrLneEdc.cpp ${PKGMCH_DIR}/ufrLneEdc.h
    ${PKGMCH_DIR}/ufrMccEdc.cpp ${PKGMCH_DIR}/ufrMccEdc.h
    ${PKGMCH_DIR}/ufrMcwEdc.cpp ${PKGMCH_DIR}/ufrMcwEdc.h
    ${PKGMCH_DIR}/ufrMprEdc.cpp ${PKGMCH_DIR}/ufrMprEdc.h
    ${PKGMCH_DIR}/ufrMszEdc.cpp ${PKGMCH_DIR}/ufrMszEdc.h
    ${PKGMCH_DIR}/ufrSlownikMszEdc.cpp ${PKGMCH_DIR}/ufrSlownikMszEdc.h
    ${PKGMCH_DIR}/ufrTmsEdc.cpp ${PKGMCH_DIR}/ufrTmsEdc.h
)
