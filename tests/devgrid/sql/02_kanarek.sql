-- SPDX-License-Identifier: GPL-3.0-or-later
-- A canary for filters read from files: a statement built from a hostile file must leave the
-- generator and the table as they are.

CREATE SEQUENCE G_GE_KANAREK;
CREATE TABLE T_GE_KANAREK (
    ID      INTEGER NOT NULL PRIMARY KEY
);
INSERT INTO T_GE_KANAREK VALUES (1);
COMMIT;
