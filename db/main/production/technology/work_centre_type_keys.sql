-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  The employee group of a work-centre type (production/technology/operations_work_centre_types.sql): the employees'
  tables (employees/employees.sql) come later, and the built-in type names the built-in group
  GPC_NIEOKRESLONA.
*/

ALTER TABLE TYPY_GNIAZD
    ADD CONSTRAINT FK_TGN_GPC FOREIGN KEY (FK_GPC) REFERENCES GRUPY_PRACOWNIKOW (ID);

COMMIT;
