-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  The storage location of a batch (PARTIE.FK_PRT_LKL, NULL for none; 0 is never written) names a
  location (warehouses/locations.sql): a batch cannot name a missing location, and a location that
  batches stand in cannot be deleted. The key's own index replaces the plain one of 301.
*/

DROP INDEX IX_PARTIE_FK_PRT_LKL;

ALTER TABLE PARTIE
    ADD CONSTRAINT FK_PRT_LKL FOREIGN KEY (FK_PRT_LKL) REFERENCES LOKALIZACJE (ID);

COMMIT;
