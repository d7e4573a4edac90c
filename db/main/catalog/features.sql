-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  Feature groups (CECHY_GRUPY) and the values of each group (CECHY_WARTOSCI). A value's code
  (WARTOSC) is not unique, not even within its group. The feature values given to products
  (PRODUKTY_CECHY) and the procedures that work on them come with PRODUKTY (catalog/products.sql).
*/

CREATE TABLE CECHY_GRUPY (
    ID                              INTEGER NOT NULL,
    NAZWA                           VARCHAR(100),
    UZT_ID                          INTEGER DEFAULT 0 NOT NULL,
    CONSTRAINT PK_CECHY_GRUPY PRIMARY KEY (ID)
);

CREATE SEQUENCE G_CGR_ID;

CREATE TABLE CECHY_WARTOSCI (
    ID                              INTEGER NOT NULL,
    FK_CGR                          INTEGER NOT NULL,
    WARTOSC                         VARCHAR(35) NOT NULL,
    OPIS                            VARCHAR(1000),
    UZT_ID                          INTEGER DEFAULT 0 NOT NULL,
    CONSTRAINT PK_CECHY_WARTOSCI PRIMARY KEY (ID),
    CONSTRAINT FK_CWR_CGR FOREIGN KEY (FK_CGR) REFERENCES CECHY_GRUPY (ID) ON DELETE CASCADE
);

CREATE SEQUENCE G_CWR_ID;

SET TERM ^ ;

/*
  Copies a feature group with all its values under the name "<name> (kopia)". PO_WYNIK 1 and
  the new group's key on success, -1425 when the group does not exist.
*/
CREATE PROCEDURE P_CGR_KLONUJ (
    PI_ID_CGR INTEGER,
    PI_UZT_ID INTEGER)
RETURNS (
    PO_WYNIK INTEGER,
    PO_CGR_ID INTEGER)
AS
DECLARE VARIABLE V_NAZWA VARCHAR(100);
BEGIN
    PO_WYNIK = -1425;
    PO_CGR_ID = 0;
    IF (NOT EXISTS (SELECT 1 FROM CECHY_GRUPY WHERE ID = :PI_ID_CGR)) THEN
        EXIT;
    SELECT NAZWA FROM CECHY_GRUPY WHERE ID = :PI_ID_CGR INTO :V_NAZWA;

    PO_CGR_ID = NEXT VALUE FOR G_CGR_ID;
    INSERT INTO CECHY_GRUPY (ID, NAZWA, UZT_ID)
    VALUES (:PO_CGR_ID, LEFT(COALESCE(:V_NAZWA, '') || ' (kopia)', 100), COALESCE(:PI_UZT_ID, 0));
    INSERT INTO CECHY_WARTOSCI (ID, FK_CGR, WARTOSC, OPIS, UZT_ID)
    SELECT NEXT VALUE FOR G_CWR_ID, :PO_CGR_ID, W.WARTOSC, W.OPIS, COALESCE(:PI_UZT_ID, 0)
    FROM CECHY_WARTOSCI W
    WHERE W.FK_CGR = :PI_ID_CGR
    ORDER BY W.ID;
    PO_WYNIK = 1;
END^

SET TERM ; ^

COMMIT;
