-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  A table that two workstations write and read on the shared server database.
*/

CREATE TABLE T_SRV (
    ID     INTEGER NOT NULL,
    NAZWA  VARCHAR(40),
    CONSTRAINT PK_T_SRV PRIMARY KEY (ID)
);

/* A stored procedure called by parameter name over the server. */
SET TERM ^ ;
CREATE PROCEDURE P_SRV_DODAJ (PI_ID INTEGER, PI_NAZWA VARCHAR(40))
RETURNS (PO_WYNIK INTEGER)
AS
BEGIN
    INSERT INTO T_SRV (ID, NAZWA) VALUES (:PI_ID, :PI_NAZWA);
    PO_WYNIK = PI_ID;
END^
SET TERM ; ^
