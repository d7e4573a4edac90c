-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  The tree of onward issues (DRZEWO_DOKUMENTOW_TEMP, documents/headers/tables.sql) of a batch, a document line
  or a document, written for one login (FK_DDK_LGW); another login's tree stays.

  Nodes: a batch (FK_DDK_PRT the batch, FK_DDK_DEW the document that received it, DDK_ILOSC its
  quantity taken in, no FK_DDK_PDPZ); an issue line that drew from a batch, under the batch
  (FK_DDK_PDPZ its PARTIE_DPZ row, DDK_ILOSC the quantity drawn); under an issue whose document
  continues (an MM- into its MM+, link kind 10; a kitting issue into the kit's receipt, link kind
  15) the continuing document (FK_DDK_PRT 0) and beside it the batches that document received,
  each expanded again. FK_DDK_DDK is the parent node, -1 at the roots; FK_DDK_DEW_RODZIC the
  parent's document; DDK_STATUS the node document's DEW_STATUS. Each batch stands once, and the
  tree goes 20 levels deep at most.

  P_DDK_GENERUJ  roots: the batch PI_PRT_ID_ZRODLO, the batches of the line PI_DPZ_ID and of the
                 document PI_DEW_ID (received on their lines, or for an issue drawn through
                 PARTIE_DPZ). PO_WYNIK the number of nodes; a document from which nothing was
                 issued gives one node of itself; -1326 when every key is 0.
*/

SET TERM ^ ;

CREATE PROCEDURE P_DDK_PARTIA (PI_PRT_ID INTEGER, PI_DDK_ID INTEGER, PI_DEW_RODZIC INTEGER, PI_LGW_ID INTEGER,
        PI_GLEBOKOSC INTEGER)
    RETURNS (PO_ILE INTEGER)
AS
    DECLARE DEW INTEGER;
    DECLARE WEZEL INTEGER;
    DECLARE PDPZ INTEGER;
    DECLARE ROZCHOD INTEGER;
    DECLARE ILOSC NUMERIC(18,4);
    DECLARE ROZCHOD_WEZEL INTEGER;
    DECLARE CEL INTEGER;
    DECLARE PRT INTEGER;
    DECLARE R INTEGER;
BEGIN
    PO_ILE = 0;
    IF (PI_GLEBOKOSC > 20 OR EXISTS (SELECT 1 FROM DRZEWO_DOKUMENTOW_TEMP WHERE FK_DDK_LGW IS NOT DISTINCT FROM :PI_LGW_ID
                                     AND FK_DDK_PRT = :PI_PRT_ID AND FK_DDK_PDPZ IS NULL)) THEN
        EXIT;
    DEW = (SELECT P.FK_DEW FROM PARTIE T JOIN DOKUMENTY_POZYCJE P ON P.ID = T.FK_PRT_DPZ WHERE T.ID = :PI_PRT_ID);
    WEZEL = NEXT VALUE FOR G_DDK_ID;
    INSERT INTO DRZEWO_DOKUMENTOW_TEMP (ID, FK_DDK_PRT, FK_DDK_DEW, FK_DDK_DEW_RODZIC, DDK_STATUS, FK_DDK_LGW, FK_DDK_DDK,
                                        DDK_ILOSC)
    SELECT :WEZEL, T.ID, COALESCE(:DEW, 0), :PI_DEW_RODZIC,
           COALESCE((SELECT DEW_STATUS FROM DOKUMENTY_EWIDENCJA WHERE ID = :DEW), ''), :PI_LGW_ID, :PI_DDK_ID, T.PRT_ILOSC
    FROM PARTIE T WHERE T.ID = :PI_PRT_ID;
    IF (ROW_COUNT = 0) THEN
        EXIT;
    PO_ILE = 1;

    FOR SELECT D.ID, P.FK_DEW, D.ILOSC FROM PARTIE_DPZ D JOIN DOKUMENTY_POZYCJE P ON P.ID = D.FK_DPZ
        WHERE D.FK_PRT = :PI_PRT_ID AND P.FK_DEW IS DISTINCT FROM :DEW
        ORDER BY D.ID
        INTO :PDPZ, :ROZCHOD, :ILOSC DO
    BEGIN
        ROZCHOD_WEZEL = NEXT VALUE FOR G_DDK_ID;
        INSERT INTO DRZEWO_DOKUMENTOW_TEMP (ID, FK_DDK_PRT, FK_DDK_DEW, FK_DDK_DEW_RODZIC, DDK_STATUS, FK_DDK_LGW,
                                            FK_DDK_DDK, FK_DDK_PDPZ, DDK_ILOSC)
        SELECT :ROZCHOD_WEZEL, :PI_PRT_ID, :ROZCHOD, :DEW, DEW_STATUS, :PI_LGW_ID, :WEZEL, :PDPZ, :ILOSC
        FROM DOKUMENTY_EWIDENCJA WHERE ID = :ROZCHOD;
        PO_ILE = PO_ILE + 1;

        /* The document the issue continues into, once in the tree, and the batches it received. */
        FOR SELECT FK_DEW_POWIAZANY FROM DOKUMENTY_POWIAZANIA
            WHERE FK_DEW = :ROZCHOD AND RODZAJ_POWIAZANIA IN (10, 15)
            INTO :CEL DO
        BEGIN
            IF (NOT EXISTS (SELECT 1 FROM DRZEWO_DOKUMENTOW_TEMP WHERE FK_DDK_LGW IS NOT DISTINCT FROM :PI_LGW_ID
                            AND FK_DDK_DEW = :CEL AND FK_DDK_PRT = 0)) THEN
            BEGIN
                INSERT INTO DRZEWO_DOKUMENTOW_TEMP (ID, FK_DDK_PRT, FK_DDK_DEW, FK_DDK_DEW_RODZIC, DDK_STATUS, FK_DDK_LGW,
                                                    FK_DDK_DDK, DDK_ILOSC)
                SELECT NEXT VALUE FOR G_DDK_ID, 0, ID, :ROZCHOD, DEW_STATUS, :PI_LGW_ID, :ROZCHOD_WEZEL, 0
                FROM DOKUMENTY_EWIDENCJA WHERE ID = :CEL;
                PO_ILE = PO_ILE + ROW_COUNT;
                FOR SELECT T.ID FROM PARTIE T JOIN DOKUMENTY_POZYCJE P ON P.ID = T.FK_PRT_DPZ
                    WHERE P.FK_DEW = :CEL ORDER BY T.ID INTO :PRT DO
                BEGIN
                    EXECUTE PROCEDURE P_DDK_PARTIA(:PRT, :ROZCHOD_WEZEL, :CEL, :PI_LGW_ID, :PI_GLEBOKOSC + 1)
                    RETURNING_VALUES :R;
                    PO_ILE = PO_ILE + R;
                END
            END
        END
    END
END^

CREATE PROCEDURE P_DDK_GENERUJ (PI_DEW_ID INTEGER, PI_DPZ_ID INTEGER, PI_PRT_ID_ZRODLO INTEGER, PI_LGW_ID INTEGER,
        PI_DDK_ID INTEGER)
    RETURNS (PO_WYNIK INTEGER)
AS
    DECLARE PRT INTEGER;
    DECLARE R INTEGER;
BEGIN
    PO_WYNIK = -1326;
    IF (COALESCE(PI_DEW_ID, 0) = 0 AND COALESCE(PI_DPZ_ID, 0) = 0 AND COALESCE(PI_PRT_ID_ZRODLO, 0) = 0) THEN
        EXIT;
    DELETE FROM DRZEWO_DOKUMENTOW_TEMP WHERE FK_DDK_LGW IS NOT DISTINCT FROM :PI_LGW_ID;
    PO_WYNIK = 0;
    FOR SELECT DISTINCT PRT FROM (
            SELECT ID AS PRT FROM PARTIE WHERE ID = :PI_PRT_ID_ZRODLO
            UNION SELECT ID FROM PARTIE WHERE FK_PRT_DPZ = :PI_DPZ_ID
            UNION SELECT FK_PRT FROM PARTIE_DPZ WHERE FK_DPZ = :PI_DPZ_ID
            UNION SELECT T.ID FROM PARTIE T JOIN DOKUMENTY_POZYCJE P ON P.ID = T.FK_PRT_DPZ WHERE P.FK_DEW = :PI_DEW_ID
            UNION SELECT D.FK_PRT FROM PARTIE_DPZ D JOIN DOKUMENTY_POZYCJE P ON P.ID = D.FK_DPZ
                  WHERE P.FK_DEW = :PI_DEW_ID)
        ORDER BY 1
        INTO :PRT DO
    BEGIN
        EXECUTE PROCEDURE P_DDK_PARTIA(:PRT, -1, NULL, :PI_LGW_ID, 1) RETURNING_VALUES :R;
        PO_WYNIK = PO_WYNIK + R;
    END
    IF (PO_WYNIK > 0 OR COALESCE(PI_DEW_ID, 0) = 0) THEN
        EXIT;
    /* Nothing issued: the document alone. */
    INSERT INTO DRZEWO_DOKUMENTOW_TEMP (ID, FK_DDK_PRT, FK_DDK_DEW, DDK_STATUS, FK_DDK_LGW, FK_DDK_DDK, DDK_ILOSC)
    SELECT NEXT VALUE FOR G_DDK_ID, 0, ID, DEW_STATUS, :PI_LGW_ID, -1, 0
    FROM DOKUMENTY_EWIDENCJA WHERE ID = :PI_DEW_ID;
    PO_WYNIK = ROW_COUNT;
END^

SET TERM ; ^

COMMIT;
