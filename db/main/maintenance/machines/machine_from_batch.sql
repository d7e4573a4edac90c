-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  A maintained object made for a product batch (a serviced unit known by its batch), as a service
  order from a complaint line asks for one:
  - P_PRT_GENERUJ_MSZ(PI_PRT_ID, PI_ZLECENIA, PI_TYP_ZLECENIA) answers PO_WYNIK 1 and PO_MSZ_ID, the
    batch's object: the one already made for it (FK_MSZ_PRT is unique), or a new one coded by the
    batch number (the product's code and the batch key without a number), named as the product,
    with the batch number as its factory number, the rest as a blank object takes it (T_MASZYNY_BI);
  - an unknown batch answers PO_WYNIK 0 and PO_MSZ_ID 0 and makes nothing;
  - PI_ZLECENIA and PI_TYP_ZLECENIA are taken as the callers pass them, "0": no service order is
    planned for the new object here.
  Two sessions making the object of one batch at once: the unique key lets one insert win; the other
  waits for it and is refused, so a batch never has two objects.
*/

SET TERM ^ ;

CREATE PROCEDURE P_PRT_GENERUJ_MSZ (
    PI_PRT_ID INTEGER,
    PI_ZLECENIA INTEGER,
    PI_TYP_ZLECENIA INTEGER)
RETURNS (
    PO_WYNIK INTEGER,
    PO_MSZ_ID INTEGER)
AS
DECLARE VARIABLE V_NUMER VARCHAR(50);
DECLARE VARIABLE V_KOD VARCHAR(35);
DECLARE VARIABLE V_NAZWA VARCHAR(100);
BEGIN
    PO_WYNIK = 0;
    PO_MSZ_ID = 0;
    SELECT FIRST 1 ID FROM MASZYNY WHERE FK_MSZ_PRT = :PI_PRT_ID INTO :PO_MSZ_ID;
    IF (PO_MSZ_ID > 0) THEN
    BEGIN
        PO_WYNIK = 1;
        EXIT;
    END
    PO_MSZ_ID = 0;
    SELECT NULLIF(TRIM(T.NUMER_PARTII), ''), P.KOD, P.NAZWA
      FROM PARTIE T JOIN PRODUKTY P ON P.ID = T.RD_FK_PRT_PRD
     WHERE T.ID = :PI_PRT_ID
      INTO :V_NUMER, :V_KOD, :V_NAZWA;
    IF (ROW_COUNT = 0) THEN
        EXIT;
    V_KOD = LEFT(COALESCE(V_NUMER, COALESCE(V_KOD, '') || '/' || PI_PRT_ID), 35);
    INSERT INTO MASZYNY (KOD, NAZWA, NUMER_FABRYCZNY, FK_MSZ_PRT)
    VALUES (:V_KOD, :V_NAZWA, :V_NUMER, :PI_PRT_ID)
    RETURNING ID INTO :PO_MSZ_ID;
    PO_WYNIK = 1;
END^

SET TERM ; ^
