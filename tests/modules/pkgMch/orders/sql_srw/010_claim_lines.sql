-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  Stand-ins for the claim lines, the batch items and the procedure that makes a batch's object,
  which belong to the sales and stock parts: an order from a claim line is tested over them.
*/

CREATE TABLE T_TST_REKLAMACJE_SPECYFIKACJA (
    ID                              INTEGER NOT NULL,
    FK_RSP_PDP                      INTEGER,
    CONSTRAINT PK_T_TST_REKLAMACJE_SPEC PRIMARY KEY (ID)
);

CREATE TABLE T_TST_PARTIE_DPZ (
    ID                              INTEGER NOT NULL,
    FK_PRT                          INTEGER,
    CONSTRAINT PK_T_TST_PARTIE_DPZ PRIMARY KEY (ID)
);

SET TERM ^ ;

CREATE PROCEDURE P_TST_PRT_GENERUJ_MSZ (
    PI_PRT_ID INTEGER,
    PI_ZLECENIA INTEGER,
    PI_TYP_ZLECENIA INTEGER)
RETURNS (
    PO_WYNIK INTEGER,
    PO_MSZ_ID INTEGER)
AS
BEGIN
    PO_MSZ_ID = NEXT VALUE FOR G_MSZ_ID;
    INSERT INTO MASZYNY (ID, KOD, FK_KNT_PRODUCENT, FK_MSZ_WLT_CENA_ZAKUPU, FK_MSZ_WLT_WARTOSC, FK_MSZ_PRT)
    VALUES (:PO_MSZ_ID, 'PARTIA-' || :PI_PRT_ID, 1, 1, 1, :PI_PRT_ID);
    PO_WYNIK = 1;
END^

SET TERM ; ^

COMMIT;
