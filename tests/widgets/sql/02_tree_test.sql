-- SPDX-License-Identifier: GPL-3.0-or-later
-- A self-referencing table of the tree list tests: roots, children, a row whose parent is
-- missing, a cycle, a row that names itself, and a row under the root value -1.

CREATE TABLE T_TREE (
    ID        INTEGER NOT NULL PRIMARY KEY,
    PARENTID  INTEGER,
    NAZWA     VARCHAR(40),
    OBRAZ     INTEGER,
    STAN      INTEGER
);

INSERT INTO T_TREE VALUES (1, NULL, 'Korzeń A', 0, 1);
INSERT INTO T_TREE VALUES (2, 1, 'A1', 1, NULL);
INSERT INTO T_TREE VALUES (3, 1, 'A2', NULL, NULL);
INSERT INTO T_TREE VALUES (4, 2, 'A1a', NULL, NULL);
INSERT INTO T_TREE VALUES (5, 99, 'Sierota', NULL, NULL);
INSERT INTO T_TREE VALUES (6, 7, 'Cykl 6', NULL, NULL);
INSERT INTO T_TREE VALUES (7, 6, 'Cykl 7', NULL, NULL);
INSERT INTO T_TREE VALUES (8, -1, 'Korzeń B', NULL, NULL);
INSERT INTO T_TREE VALUES (9, 9, 'Sam', NULL, NULL);
