-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  The count of a document's goods at one login (WERYFIKACJA_BUFOR): one row per login, document
  and product with the quantity counted so far; the rows go with their login and document.

  P_WBF_DODAJ      counts one piece of the product: the row of (login, document, product) grows
                   by 1 or is made with 1; PO_WBF_ID that row; -1326 for a product, document or
                   login that does not exist.
  P_WBF_WERYFIKUJ  compares the login's count with the document's lines per product and sets the
                   document's ZWERYFIKOWANO (1 every product agrees, else 0); PO_WYNIK 1, -911 for
                   a document that does not exist, 0 for none.
*/

CREATE TABLE WERYFIKACJA_BUFOR (
    ID                              INTEGER NOT NULL,
    FK_LGW                          INTEGER NOT NULL,
    FK_DEW                          INTEGER NOT NULL,
    FK_PRD                          INTEGER NOT NULL,
    ILOSC                           NUMERIC(18,4) DEFAULT 0 NOT NULL,
    CONSTRAINT PK_WERYFIKACJA_BUFOR PRIMARY KEY (ID),
    CONSTRAINT FK_WBF_LGW FOREIGN KEY (FK_LGW) REFERENCES LOGOWANIA (ID) ON DELETE CASCADE,
    CONSTRAINT FK_WBF_DEW FOREIGN KEY (FK_DEW) REFERENCES DOKUMENTY_EWIDENCJA (ID) ON DELETE CASCADE,
    CONSTRAINT FK_WBF_PRD FOREIGN KEY (FK_PRD) REFERENCES PRODUKTY (ID) ON DELETE CASCADE
);

CREATE SEQUENCE G_WBF_ID;
CREATE INDEX IX_WBF_DEW_LGW_PRD ON WERYFIKACJA_BUFOR (FK_DEW, FK_LGW, FK_PRD);

SET TERM ^ ;

CREATE PROCEDURE P_WBF_DODAJ (PI_PRD_ID INTEGER, PI_DEW_ID INTEGER, PI_LGW_ID INTEGER)
    RETURNS (PO_WBF_ID INTEGER, PO_WYNIK INTEGER)
AS
BEGIN
    PO_WYNIK = -1326;
    IF (NOT EXISTS (SELECT 1 FROM PRODUKTY WHERE ID = :PI_PRD_ID)
        OR NOT EXISTS (SELECT 1 FROM DOKUMENTY_EWIDENCJA WHERE ID = :PI_DEW_ID)
        OR NOT EXISTS (SELECT 1 FROM LOGOWANIA WHERE ID = :PI_LGW_ID)) THEN
        EXIT;
    PO_WBF_ID = NULL;
    SELECT FIRST 1 ID FROM WERYFIKACJA_BUFOR
    WHERE FK_DEW = :PI_DEW_ID AND FK_LGW = :PI_LGW_ID AND FK_PRD = :PI_PRD_ID ORDER BY ID
    INTO :PO_WBF_ID;
    IF (PO_WBF_ID IS NULL) THEN
    BEGIN
        PO_WBF_ID = NEXT VALUE FOR G_WBF_ID;
        INSERT INTO WERYFIKACJA_BUFOR (ID, FK_LGW, FK_DEW, FK_PRD, ILOSC)
        VALUES (:PO_WBF_ID, :PI_LGW_ID, :PI_DEW_ID, :PI_PRD_ID, 1);
    END
    ELSE
        UPDATE WERYFIKACJA_BUFOR SET ILOSC = ILOSC + 1 WHERE ID = :PO_WBF_ID;
    PO_WYNIK = 1;
END^

CREATE PROCEDURE P_WBF_WERYFIKUJ (PI_LGW_ID INTEGER, PI_DEW_ID INTEGER)
    RETURNS (PO_WYNIK INTEGER)
AS
BEGIN
    PO_WYNIK = 0;
    IF (COALESCE(PI_DEW_ID, 0) = 0) THEN
        EXIT;
    PO_WYNIK = -911;
    IF (NOT EXISTS (SELECT 1 FROM DOKUMENTY_EWIDENCJA WHERE ID = :PI_DEW_ID)) THEN
        EXIT;
    UPDATE DOKUMENTY_EWIDENCJA SET ZWERYFIKOWANO = IIF(EXISTS (
        SELECT 1 FROM (
            SELECT FK_PRD, CAST(SUM(D) AS NUMERIC(18,4)) AS D, CAST(SUM(W) AS NUMERIC(18,4)) AS W FROM (
                SELECT FK_PRD, ILOSC AS D, 0 AS W FROM DOKUMENTY_POZYCJE WHERE FK_DEW = :PI_DEW_ID
                UNION ALL
                SELECT FK_PRD, 0, ILOSC FROM WERYFIKACJA_BUFOR WHERE FK_DEW = :PI_DEW_ID AND FK_LGW = :PI_LGW_ID)
            GROUP BY FK_PRD)
        WHERE D <> W), 0, 1)
    WHERE ID = :PI_DEW_ID;
    PO_WYNIK = 1;
END^

SET TERM ; ^

COMMIT;
