-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  The document tests: the list's view with the kind's signature; two
  spare-parts warehouses (one of them the system's) and the logged-in user.
*/

CREATE VIEW V_T_DOKUMENTY_LISTA (ID, KOD, FK_MGZ, FK_DKM, DATA_WYSTAWIENIA, UWAGI, DKM_SYGNATURA) AS
    SELECT E.ID, E.KOD, E.FK_MGZ, E.FK_DKM, E.DATA_WYSTAWIENIA, E.UWAGI, D.SYGNATURA
    FROM DOKUMENTY_EWIDENCJA E JOIN DOKUMENTY D ON D.ID = E.FK_DKM;

/*
  Warehouses 1 (main), 2 and 3 come from the common fixtures; the database's built-in spare-parts
  warehouse (10) gives way to this fixture's system one (4).
*/
DELETE FROM MAGAZYNY WHERE ID = 10;
INSERT INTO MAGAZYNY (ID, KOD, SYGNATURA, MAGAZYN_CZESCI, SYSTEMOWY) VALUES (4, 'CZESCI_UR', 'CZ', 1, 1);
INSERT INTO MAGAZYNY (ID, KOD, SYGNATURA, MAGAZYN_CZESCI) VALUES (5, 'CZESCI_HALA', 'CH', 1);
INSERT INTO UZYTKOWNICY (ID, KOD, MGZ_DOMYSLNY) VALUES (7, 'JAN', 2);
COMMIT;
