-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  Test-only objects of the warehouse logic's tests, under the real names of objects still to come;
  to be removed when they land:
  - V_MGZ_DOKUMENTY_WARTOSC_PRD (the document lines with their values, MI_MGZWRT): the real view is
    replaced by a table here, whose rows the tests write with the columns the export reads; it goes
    once the export's tests write real document lines.
*/

DROP VIEW V_MGZ_DOKUMENTY_WARTOSC_PRD;

CREATE TABLE V_MGZ_DOKUMENTY_WARTOSC_PRD (
    ID          INTEGER NOT NULL PRIMARY KEY,
    FK_DEW      INTEGER,
    KOD         VARCHAR(50),
    NAZWA       VARCHAR(200),
    ILOSC       NUMERIC(18,4),
    CENA_ZAKUPU NUMERIC(18,4),
    WARTOSC     NUMERIC(18,4)
);
