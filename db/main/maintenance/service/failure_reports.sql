-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  What a failure report needs of the database beyond its table (maintenance/service/service_failure_tables.sql):

  - NUMER comes from G_SZG_NUMER in T_SERWIS_ZGLOSZENIA_BI on every insert, whatever the insert
    gave: the program never writes it and reads it back after the insert (the subject of the
    notification mail). A rolled-back insert leaves a gap.
  - STATUS defaults to 0 ("Nowe"), also when the insert names it without a value.
*/

CREATE SEQUENCE G_SZG_NUMER;

COMMIT;

SET TERM ^ ;

CREATE TRIGGER T_SERWIS_ZGLOSZENIA_BI FOR SERWIS_ZGLOSZENIA
ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    NEW.NUMER = NEXT VALUE FOR G_SZG_NUMER;
    NEW.STATUS = COALESCE(NEW.STATUS, 0);
END^

SET TERM ; ^

COMMIT;
