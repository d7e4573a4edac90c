-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  Test only, to be removed when the claim lines view V_RSP is created: the view under its real name,
  as far as the return to draft reads it (the document a claim line names), over a table of the
  test's own.
*/

CREATE TABLE T_TST_RSP (
    ID          INTEGER NOT NULL,
    FK_DEW      INTEGER,
    CONSTRAINT PK_T_TST_RSP PRIMARY KEY (ID)
);

CREATE VIEW V_RSP (ID, FK_DEW) AS
SELECT ID, FK_DEW FROM T_TST_RSP;

COMMIT;
