-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  Packaging over products and documents.

  V_OPAKOWANIA_SCHEMATY_POZYCJE: the positions of the schemes with their packaging products, LP the
  position's number in its scheme. V_OSC_2_PRD: the links of schemes and products with both codes.

  Packing of document lines: a packing document is linked to the document whose lines it packs by
  a DOKUMENTY_POWIAZANIA row of kind 16 (the packing document in FK_DEW). A line packed into a
  package line of it is a DOKUMENTY_POZYCJE_POWIAZANIA row of kind 16: FK_DPZ_ZRODLO the package
  line, FK_DPZ_POWIAZANY the packed line, ILOSC the quantity packed. Unpacking deletes the row.
  V_DPZ_ZAPAKOWANE: those rows with the packed line's product, FK_DEW the packed line's document.
*/

CREATE VIEW V_OPAKOWANIA_SCHEMATY_POZYCJE (ID, FK_PRD, FK_OSC, LP, PRD_KOD, PRD_NAZWA, OSP_ILOSC, OSP_KAUCJA,
    OSP_ZWROT) AS
SELECT O.ID, O.FK_PRD, O.FK_OSC, O.LP, P.KOD, P.NAZWA, O.ILOSC, O.KAUCJA, O.ZWROT
FROM OPAKOWANIA_SCHEMATY_POZYCJE O
JOIN PRODUKTY P ON P.ID = O.FK_PRD;

CREATE VIEW V_OSC_2_PRD (ID, FK_OSC, FK_PRD, DOMYSLNY, PRD_KOD, PRD_NAZWA, OSC_KOD, OSC_UWAGI) AS
SELECT L.ID, L.FK_OSC, L.FK_PRD, L.DOMYSLNY, P.KOD, P.NAZWA, S.KOD, S.UWAGI
FROM OSC_2_PRD L
JOIN PRODUKTY P ON P.ID = L.FK_PRD
JOIN OPAKOWANIA_SCHEMATY S ON S.ID = L.FK_OSC;

CREATE VIEW V_DPZ_ZAPAKOWANE (ID, PRD_KOD, PRD_NAZWA, ILOSC_POWIAZANA, FK_DPZ_OPAKOWANIE, FK_DEW) AS
SELECT W.ID, L.PRD_KOD, L.PRD_NAZWA, W.ILOSC, W.FK_DPZ_ZRODLO, L.FK_DEW
FROM DOKUMENTY_POZYCJE_POWIAZANIA W
JOIN DOKUMENTY_POZYCJE L ON L.ID = W.FK_DPZ_POWIAZANY
WHERE W.TYP_POWIAZANIA = 16;

SET TERM ^ ;

/*
  Packs what is not packed yet of line PI_DPZ_ID into the package line PI_DPZ_OPAKOWANIE of the
  packing document linked to the line's document. PO_WYNIK the new link row; 0 for a key 0 or NULL;
  -1326 a line that does not exist or is its own package; -1233 a package line that is not one of
  the linked packing document's; -1232 a line packed whole already; -110 a line another transaction
  is packing.
*/
CREATE PROCEDURE P_DPZ_ZAPAKUJ (
    PI_DPZ_ID INTEGER,
    PI_DPZ_OPAKOWANIE INTEGER)
RETURNS (
    PO_WYNIK INTEGER)
AS
DECLARE VARIABLE V_DEW INTEGER;
DECLARE VARIABLE V_ILOSC NUMERIC(18,4);
DECLARE VARIABLE V_RESZTA NUMERIC(18,4);
BEGIN
    PO_WYNIK = 0;
    IF (COALESCE(PI_DPZ_ID, 0) = 0 OR COALESCE(PI_DPZ_OPAKOWANIE, 0) = 0) THEN
        EXIT;
    PO_WYNIK = -1326;
    IF (PI_DPZ_ID = PI_DPZ_OPAKOWANIE) THEN
        EXIT;

    /* The packed line is locked first: two packings of one line follow each other. */
    BEGIN
        FOR SELECT FK_DEW, CAST(ILOSC AS NUMERIC(18,4)) FROM DOKUMENTY_POZYCJE WHERE ID = :PI_DPZ_ID WITH LOCK
            INTO :V_DEW, :V_ILOSC DO
            PO_WYNIK = 1;
        WHEN GDSCODE LOCK_CONFLICT, GDSCODE UPDATE_CONFLICT, GDSCODE DEADLOCK DO
        BEGIN
            PO_WYNIK = -110;
            EXIT;
        END
    END
    IF (PO_WYNIK < 0) THEN
        EXIT;

    PO_WYNIK = -1233;
    IF (NOT EXISTS (SELECT 1 FROM DOKUMENTY_POZYCJE O
                    JOIN DOKUMENTY_POWIAZANIA W ON W.FK_DEW = O.FK_DEW
                    WHERE O.ID = :PI_DPZ_OPAKOWANIE AND W.FK_DEW_POWIAZANY = :V_DEW
                      AND W.RODZAJ_POWIAZANIA = 16)) THEN
        EXIT;

    V_RESZTA = V_ILOSC - COALESCE((SELECT SUM(W.ILOSC) FROM DOKUMENTY_POZYCJE_POWIAZANIA W
                                   WHERE W.FK_DPZ_POWIAZANY = :PI_DPZ_ID AND W.TYP_POWIAZANIA = 16), 0);
    PO_WYNIK = -1232;
    IF (V_RESZTA <= 0) THEN
        EXIT;

    PO_WYNIK = NEXT VALUE FOR G_DPZPW_ID;
    INSERT INTO DOKUMENTY_POZYCJE_POWIAZANIA (ID, FK_DPZ_ZRODLO, FK_DPZ_POWIAZANY, TYP_POWIAZANIA, ILOSC)
    VALUES (:PO_WYNIK, :PI_DPZ_OPAKOWANIE, :PI_DPZ_ID, 16, :V_RESZTA);
END^

/*
  What decides a packing follow-up of a document: PO_POZYCJE the positions of the default schemes
  of its lines' products (each position once), PO_POWIAZANIA the packaging documents linked to it
  (kind 16 an issue's, 17 a receipt's, the packaging document in FK_DEW). PO_WYNIK 1; 0 for a key 0
  or NULL; -911 an unknown document.
*/
CREATE PROCEDURE P_DEW_OPAKOWANIA_INFO (
    PI_DEW_ID INTEGER)
RETURNS (
    PO_WYNIK INTEGER,
    PO_POZYCJE INTEGER,
    PO_POWIAZANIA INTEGER)
AS
BEGIN
    EXECUTE PROCEDURE P_DEW_SPRAWDZ(:PI_DEW_ID) RETURNING_VALUES :PO_WYNIK;
    IF (PO_WYNIK <= 0) THEN
        EXIT;
    SELECT COUNT(DISTINCT O.ID)
    FROM DOKUMENTY_POZYCJE L
    JOIN OSC_2_PRD S ON S.FK_PRD = L.FK_PRD AND S.DOMYSLNY = 1
    JOIN OPAKOWANIA_SCHEMATY_POZYCJE O ON O.FK_OSC = S.FK_OSC
    WHERE L.FK_DEW = :PI_DEW_ID
    INTO :PO_POZYCJE;
    SELECT COUNT(*) FROM DOKUMENTY_POWIAZANIA W
    WHERE W.FK_DEW_POWIAZANY = :PI_DEW_ID AND W.RODZAJ_POWIAZANIA IN (16, 17)
    INTO :PO_POWIAZANIA;
END^

SET TERM ; ^

COMMIT;
