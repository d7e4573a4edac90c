-- SPDX-License-Identifier: GPL-3.0-or-later
-- A table whose rows must survive a backup and restore.

CREATE TABLE T_KOPIA (
    ID   INTEGER NOT NULL PRIMARY KEY,
    TXT  VARCHAR(100)
);
