-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  The order of payment methods (SPOSOB_ZAPLATY.KOLEJNOSC), 1 … n without gaps, kept by the three
  procedures the method logic runs after a save or a delete:
    P_SZP_SORTUJ_PO_DOD  after an add: the new row takes the position it was saved with (0 or beyond
                         the end: the last), the rows from there on move down by one;
    P_SZP_SORTUJ_PO_EDC  after an edit: the row moves to its new position, the rows between its old
                         and new one shift by one;
    P_SZP_SORTUJ_PO_USN  after a delete: the deleted row's followers move up.
  All three renumber the whole table in one pass (P_SZP_NUMERUJ): the row named takes its position,
  the others keep their order (position, then key). None has an output, not even PO_WYNIK.
*/

SET TERM ^ ;

CREATE PROCEDURE P_SZP_NUMERUJ (PI_ID INTEGER)
AS
    DECLARE ID INTEGER;
    DECLARE KOLEJNOSC INTEGER;
    DECLARE POZYCJA INTEGER;
    DECLARE ILE INTEGER;
    DECLARE I INTEGER;
BEGIN
    SELECT COUNT(*) FROM SPOSOB_ZAPLATY INTO :ILE;
    POZYCJA = NULL;
    SELECT KOLEJNOSC FROM SPOSOB_ZAPLATY WHERE ID = :PI_ID INTO :POZYCJA;
    IF (POZYCJA IS NOT NULL AND (POZYCJA <= 0 OR POZYCJA > ILE)) THEN
        POZYCJA = ILE;
    I = 0;
    FOR SELECT ID, KOLEJNOSC FROM SPOSOB_ZAPLATY WHERE ID IS DISTINCT FROM :PI_ID ORDER BY KOLEJNOSC, ID
        INTO :ID, :KOLEJNOSC DO
    BEGIN
        I = I + 1;
        IF (I = POZYCJA) THEN
            I = I + 1;
        IF (KOLEJNOSC IS DISTINCT FROM I) THEN
            UPDATE SPOSOB_ZAPLATY SET KOLEJNOSC = :I WHERE ID = :ID;
    END
    IF (POZYCJA IS NOT NULL) THEN
        UPDATE SPOSOB_ZAPLATY SET KOLEJNOSC = :POZYCJA WHERE ID = :PI_ID AND KOLEJNOSC IS DISTINCT FROM :POZYCJA;
END^

CREATE PROCEDURE P_SZP_SORTUJ_PO_DOD (PI_ID INTEGER)
AS
BEGIN
    EXECUTE PROCEDURE P_SZP_NUMERUJ(:PI_ID);
END^

CREATE PROCEDURE P_SZP_SORTUJ_PO_EDC (PI_ID INTEGER, PI_STARA_WART INTEGER)
AS
BEGIN
    EXECUTE PROCEDURE P_SZP_NUMERUJ(:PI_ID);
END^

CREATE PROCEDURE P_SZP_SORTUJ_PO_USN (PI_STARA_WART INTEGER)
AS
BEGIN
    EXECUTE PROCEDURE P_SZP_NUMERUJ(NULL);
END^

SET TERM ; ^

COMMIT;
