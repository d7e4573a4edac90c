-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  Test only, to be removed when the view of order lines with their reservations V_DPZ_REZERWACJE
  is created: the view under its real name, as far as the realisation mark reads it (the order
  side's STATUS_REALIZACJI of a line), over the test table T_TST_DPZ_ZAMOWIENIA that the tests fill.
*/

CREATE TABLE T_TST_DPZ_ZAMOWIENIA (
    ID                  INTEGER NOT NULL,
    STATUS_REALIZACJI   INTEGER DEFAULT 0 NOT NULL,
    CONSTRAINT PK_T_TST_DPZ_ZAMOWIENIA PRIMARY KEY (ID)
);

CREATE VIEW V_DPZ_REZERWACJE (ID, STATUS_REALIZACJI) AS
SELECT ID, STATUS_REALIZACJI FROM T_TST_DPZ_ZAMOWIENIA;

COMMIT;
