-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  Receipt lines read from a spreadsheet (PRZYCHODY_BUFOR_IMPORT), waiting until their products are
  matched: the rows of one import carry the importing user (UZT_ID) and his login (SESJA); STATUS
  -1 as imported, -3 matched by hand, 1 ready to be handed over to a document's receipt buffer.
  Widths as the import cuts the cells: name 100, code 35, barcode 20, supplier's code 50, unit 7.
  A row that arrives without ID takes the next value of G_PBFIMP_ID.
  The key of the supplier (FK_KNT_DOSTAWCA) is added by 490.

  A receipt buffer line made from a supplier order keeps the order's line in FK_DPZ_ZAMOWIENIE_
  (0: none), named as in DOKUMENTY_POZYCJE, which the write-back carries onto the item.
*/

CREATE TABLE PRZYCHODY_BUFOR_IMPORT (
    ID                              INTEGER NOT NULL,
    UZT_ID                          INTEGER NOT NULL,
    KOD_U_DOSTAWCY                  VARCHAR(50),
    NAZWA                           VARCHAR(100),
    KOD_KRESKOWY                    VARCHAR(20),
    FK_PRD                          INTEGER,
    ILOSC                           NUMERIC(18,4) DEFAULT 0 NOT NULL,
    CENA_ZAKUPU                     NUMERIC(18,4) DEFAULT 0 NOT NULL,
    JM                              VARCHAR(7) DEFAULT ' ' NOT NULL,
    FK_JM                           INTEGER,
    SESJA                           INTEGER,
    LP                              INTEGER,
    STATUS                          INTEGER DEFAULT -1 NOT NULL,
    FK_KNT_DOSTAWCA                 INTEGER,
    NAZWA_NEW                       VARCHAR(100),
    KOD                             VARCHAR(35),
    KOD_NEW                         VARCHAR(35),
    CONSTRAINT PK_PRZYCHODY_BUFOR_IMPORT PRIMARY KEY (ID),
    CONSTRAINT FK_PBFIMP_PRD FOREIGN KEY (FK_PRD) REFERENCES PRODUKTY (ID) ON DELETE SET NULL,
    CONSTRAINT FK_PBFIMP_JM FOREIGN KEY (FK_JM) REFERENCES JM (ID) ON DELETE SET NULL
);

CREATE SEQUENCE G_PBFIMP_ID;
CREATE INDEX IX_PBFIMP_UZT_SESJA ON PRZYCHODY_BUFOR_IMPORT (UZT_ID, SESJA);

ALTER TABLE PRZYCHODY_BUFOR ADD FK_DPZ_ZAMOWIENIE_ INTEGER DEFAULT 0 NOT NULL;
CREATE INDEX IX_PBF_FK_DPZ_ZAMOWIENIE_ ON PRZYCHODY_BUFOR (FK_DPZ_ZAMOWIENIE_);

SET TERM ^ ;

CREATE TRIGGER T_PRZYCHODY_BUFOR_IMPORT_BI FOR PRZYCHODY_BUFOR_IMPORT
ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.ID IS NULL) THEN
        NEW.ID = NEXT VALUE FOR G_PBFIMP_ID;
END^

SET TERM ; ^

COMMIT;
