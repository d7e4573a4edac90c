-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  Minimal tables of the shared dictionaries that the common lookups read; document kinds,
  documents, VAT rates, rate types, units, products, cash registers and their reports, employees
  and their terminal rights are the real tables of db/main. The full definitions of the others belong to later parts of the schema; when
  those scripts arrive in db/main, these definitions go.
*/

/* Labels of the popup-menu tests: one name appears twice under different keys. */
CREATE TABLE T_AC_ETYKIETY (
    ID     INTEGER NOT NULL,
    NAZWA  VARCHAR(20) NOT NULL,
    GRUPA  INTEGER DEFAULT 0 NOT NULL,
    CONSTRAINT PK_T_AC_ETYKIETY PRIMARY KEY (ID)
);

/* Warehouse 1 is the database's built-in main warehouse (signature MG). */
INSERT INTO MAGAZYNY (ID, KOD, SYGNATURA) VALUES (2, 'POMOCNICZY', 'MP');
INSERT INTO MAGAZYNY (ID, KOD, SYGNATURA) VALUES (3, 'BEZ_SYGNATURY', '');

/* Unit 1 is the database's built-in piece (SZTUKA, szt.). */
INSERT INTO JM (ID, KOD, SYMBOL) VALUES (20, 'KILOGRAM', 'kg');
/* Rate type 1 is the database's built-in NBP; type 2 becomes the default. */
UPDATE TYPY_KURSU SET DOMYSLNY = 0 WHERE ID = 1;
INSERT INTO TYPY_KURSU (ID, KOD, DOMYSLNY, TYP_TABELI) VALUES (2, 'NBP_C', 1, 'c');
INSERT INTO RACHUNKI_BANKOWE (ID, KOD) VALUES (10, 'KASA');
INSERT INTO RAPORTY_KB (ID, FK_RBN, KOD, DATA_ZAMKNIECIA) VALUES (1, 10, 'RK/1', '2024-01-31');
INSERT INTO PRODUKTY (ID, KOD, FK_JM, RD_JM_SYMBOL) VALUES (100, 'ŚRUBA', 20, 'kg');
INSERT INTO PRD_2_JM (ID, FK_JM, FK_PRD, BAZOWA) VALUES (901, 1, 100, 0);
INSERT INTO PRD_2_JM (ID, FK_JM, FK_PRD, BAZOWA) VALUES (902, 20, 100, 1);
/* Employee 12 may hold work at the terminal (UPR_TRM_WST), not resume it (UPR_TRM_WZN). */
INSERT INTO PRACOWNICY (ID, KOD) VALUES (12, 'PRC-12');
INSERT INTO PRACOWNICY_UPRAWNIENIA (ID, FK_UPR, AKTYWNE) SELECT 12, ID, 1 FROM UPRAWNIENIA WHERE KOD = 'UPR_TRM_WST';
INSERT INTO PRACOWNICY_UPRAWNIENIA (ID, FK_UPR, AKTYWNE) SELECT 12, ID, 0 FROM UPRAWNIENIA WHERE KOD = 'UPR_TRM_WZN';
INSERT INTO T_AC_ETYKIETY (ID, NAZWA, GRUPA) VALUES (1, 'Pilne', 1);
INSERT INTO T_AC_ETYKIETY (ID, NAZWA, GRUPA) VALUES (2, 'Pilne', 1);
INSERT INTO T_AC_ETYKIETY (ID, NAZWA, GRUPA) VALUES (3, 'Archiwum', 1);
INSERT INTO T_AC_ETYKIETY (ID, NAZWA, GRUPA) VALUES (4, 'Jedyna', 2);
COMMIT;
