-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  The program's role in the binaries companion (as db/main/system/program_role.sql in the main
  database): the rows of its table, nothing of its schema. Named to run after the table's script.
*/

CREATE ROLE TARVO_PROGRAM;

COMMIT;

GRANT SELECT, INSERT, UPDATE, DELETE ON BINARIA TO ROLE TARVO_PROGRAM;

COMMIT;
