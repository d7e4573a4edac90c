-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  The order of a route's stops (TRASY_POZYCJE.KOLEJNOSC). Both procedures lock the route's row
  first, so two workstations reordering one route wait for each other instead of interleaving, and
  both leave the route's positions exactly 1 … n, each once.
  - The present order: by KOLEJNOSC, a stop saved without a position (-1 or 0, the form's default)
    last, equal positions by ID.
  - P_TPZ_USTAW_KOLEJNOSC numbers the stops 1 … n in that order. PO_WYNIK n, 1 for a route without
    stops; -1326 for an unknown route, nothing changed.
  - P_TPZ_ZMIEN_KOLEJNOSC moves the stop to the position (clamped to 1 … n) and numbers the others
    around it in their order; moving the first stop up or the last down changes nothing and
    succeeds. PO_WYNIK 1; -1326 for an unknown stop, nothing changed.
*/

SET TERM ^ ;

CREATE PROCEDURE P_TPZ_ZABLOKUJ_TRASE (
    PI_ID_TRS INTEGER)
RETURNS (
    PO_JEST INTEGER)
AS
DECLARE VARIABLE V_ID INTEGER;
BEGIN
    PO_JEST = 0;
    FOR SELECT ID FROM TRASY WHERE ID = :PI_ID_TRS WITH LOCK INTO :V_ID DO
        PO_JEST = 1;
END^

/* The route's stops numbered 1 … n in the present order, the stop PI_ID_TPZ (when given) put at
   PI_KOLEJNOSC among them. The caller holds the route's lock. */
CREATE PROCEDURE P_TPZ_NUMERUJ (
    PI_ID_TRS INTEGER,
    PI_ID_TPZ INTEGER,
    PI_KOLEJNOSC INTEGER)
RETURNS (
    PO_ILOSC INTEGER)
AS
DECLARE VARIABLE V_ID INTEGER;
DECLARE VARIABLE V_NR INTEGER;
BEGIN
    PO_ILOSC = 0;
    V_NR = 0;
    FOR SELECT ID FROM TRASY_POZYCJE
        WHERE FK_TRS = :PI_ID_TRS AND ID IS DISTINCT FROM :PI_ID_TPZ
        ORDER BY CASE WHEN KOLEJNOSC > 0 THEN 0 ELSE 1 END, KOLEJNOSC, ID
        INTO :V_ID DO
    BEGIN
        V_NR = V_NR + 1;
        IF (V_NR = PI_KOLEJNOSC) THEN
            V_NR = V_NR + 1;
        UPDATE TRASY_POZYCJE SET KOLEJNOSC = :V_NR WHERE ID = :V_ID AND KOLEJNOSC IS DISTINCT FROM :V_NR;
    END
    IF (PI_ID_TPZ IS NOT NULL) THEN
    BEGIN
        UPDATE TRASY_POZYCJE SET KOLEJNOSC = :PI_KOLEJNOSC
        WHERE ID = :PI_ID_TPZ AND KOLEJNOSC IS DISTINCT FROM :PI_KOLEJNOSC;
        V_NR = MAXVALUE(V_NR, PI_KOLEJNOSC);
    END
    PO_ILOSC = V_NR;
END^

CREATE PROCEDURE P_TPZ_USTAW_KOLEJNOSC (
    PI_ID_TRS INTEGER)
RETURNS (
    PO_WYNIK INTEGER)
AS
DECLARE VARIABLE V_JEST INTEGER;
BEGIN
    EXECUTE PROCEDURE P_TPZ_ZABLOKUJ_TRASE :PI_ID_TRS RETURNING_VALUES :V_JEST;
    IF (V_JEST = 0) THEN
    BEGIN
        PO_WYNIK = -1326;
        EXIT;
    END
    EXECUTE PROCEDURE P_TPZ_NUMERUJ :PI_ID_TRS, NULL, NULL RETURNING_VALUES :PO_WYNIK;
    PO_WYNIK = MAXVALUE(PO_WYNIK, 1);
END^

CREATE PROCEDURE P_TPZ_ZMIEN_KOLEJNOSC (
    PI_ID_TPZ INTEGER,
    PI_KOLEJNOSC INTEGER)
RETURNS (
    PO_WYNIK INTEGER)
AS
DECLARE VARIABLE V_TRS INTEGER;
DECLARE VARIABLE V_JEST INTEGER;
DECLARE VARIABLE V_ILOSC INTEGER;
DECLARE VARIABLE V_NR INTEGER;
BEGIN
    SELECT FK_TRS FROM TRASY_POZYCJE WHERE ID = :PI_ID_TPZ INTO :V_TRS;
    IF (V_TRS IS NULL OR PI_KOLEJNOSC IS NULL) THEN
    BEGIN
        PO_WYNIK = -1326;
        EXIT;
    END
    EXECUTE PROCEDURE P_TPZ_ZABLOKUJ_TRASE :V_TRS RETURNING_VALUES :V_JEST;
    SELECT COUNT(*) FROM TRASY_POZYCJE WHERE FK_TRS = :V_TRS INTO :V_ILOSC;
    V_NR = MINVALUE(MAXVALUE(PI_KOLEJNOSC, 1), V_ILOSC);
    EXECUTE PROCEDURE P_TPZ_NUMERUJ :V_TRS, :PI_ID_TPZ, :V_NR RETURNING_VALUES :V_ILOSC;
    PO_WYNIK = 1;
END^

SET TERM ; ^

COMMIT;
