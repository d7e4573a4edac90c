-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  Long lists of keys (more than 100) that a condition names: each list is one set ZESTAW of this
  connection's rows, cleared and filled just before the statement that joins it runs. The rows
  belong to the attachment and outlive its transactions, so a list filled on a connection is read
  by every transaction of that connection.
*/
CREATE GLOBAL TEMPORARY TABLE TMP_KLUCZE (
    ZESTAW                           INTEGER NOT NULL,
    KLUCZ                            BIGINT NOT NULL
) ON COMMIT PRESERVE ROWS;

CREATE INDEX IX_TMP_KLUCZE ON TMP_KLUCZE (ZESTAW, KLUCZ);
