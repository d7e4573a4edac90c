-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  The analyses launcher's tests: a period with a negative number, two more user product groups and
  the logged-in user.
*/

INSERT INTO PRZEDZIALY_CZASOWE (ID, NUMER, OPIS) VALUES (90, -1, 'Ujemny');
INSERT INTO UZYTKOWNICY (ID, KOD, MGZ_DOMYSLNY) VALUES (7, 'JAN', 2);
INSERT INTO GRUPY_PRODUKTOW_UZYTKOWNIKA (ID, KOD) VALUES (11, 'SUROWCE');
INSERT INTO GRUPY_PRODUKTOW_UZYTKOWNIKA (ID, KOD) VALUES (12, 'WYROBY');
COMMIT;
