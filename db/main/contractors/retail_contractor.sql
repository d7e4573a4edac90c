-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  The retail contractor: the built-in customer of retail sales (receipts, retail-priced kinds),
  kept apart from the unspecified contractor so that loyalty cards and settlements can tell a
  walk-in customer from a missing one. Its key is the system constant KNT_DETAL, a column of the
  system-constants row beyond those of its dictionary record (read with the whole row at login).
*/

ALTER TABLE STALE_SYSTEMOWE ADD KNT_DETAL INTEGER DEFAULT 1 NOT NULL;
COMMIT;

INSERT INTO KONTRAHENCI (ID, KOD, NAZWA, SYSTEMOWY, FIRMA, FIRMA_FK_MGZ_, ODBIORCA, DOSTAWCA,
        ILOSC_KOPII_DOKUMENTOW, UZT_ID)
VALUES (3, 'DETAL', 'Klient detaliczny', 1, 0, 0, 1, 0, 1, 0);
ALTER SEQUENCE G_KNT_ID RESTART WITH 3;
UPDATE STALE_SYSTEMOWE SET KNT_DETAL = 3 WHERE ID = 1;

COMMIT;
