-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  DPZ_RAPORT_ASORTYMENT: one narrow row per product with the two long texts the sales report by
  product prints in its product header (name and description), kept by a trigger on the products.
  The report sorts its narrow rows and looks these texts up once per product in the program
  (ufrSprzedazOkresPrn): reading them unpacks a few bytes a product, where PRODUKTY's record is
  88 columns wide.
    - a product inserted gets its row; a change of its name or description rewrites it;
    - a product deleted takes it away, a changed key follows (the foreign key).
*/

CREATE TABLE DPZ_RAPORT_ASORTYMENT (
    ID                              INTEGER NOT NULL,
    NAZWA                           VARCHAR(100),
    OPIS                            VARCHAR(1000),
    CONSTRAINT PK_DPZ_RAPORT_ASORTYMENT PRIMARY KEY (ID),
    CONSTRAINT FK_DRA_PRD FOREIGN KEY (ID) REFERENCES PRODUKTY (ID) ON UPDATE CASCADE ON DELETE CASCADE
);

COMMIT;

SET TERM ^ ;

CREATE TRIGGER T_PRODUKTY_AIU_RAPORT_TEKSTY FOR PRODUKTY AFTER INSERT OR UPDATE POSITION 31 AS
BEGIN
    IF (INSERTING) THEN
        INSERT INTO DPZ_RAPORT_ASORTYMENT (ID, NAZWA, OPIS) VALUES (NEW.ID, NEW.NAZWA, NEW.OPIS);
    ELSE IF (NEW.ID IS DISTINCT FROM OLD.ID OR NEW.NAZWA IS DISTINCT FROM OLD.NAZWA
             OR NEW.OPIS IS DISTINCT FROM OLD.OPIS) THEN
        UPDATE OR INSERT INTO DPZ_RAPORT_ASORTYMENT (ID, NAZWA, OPIS) VALUES (NEW.ID, NEW.NAZWA, NEW.OPIS)
        MATCHING (ID);
END^

SET TERM ; ^

/* The products written before this script. */
INSERT INTO DPZ_RAPORT_ASORTYMENT (ID, NAZWA, OPIS) SELECT P.ID, P.NAZWA, P.OPIS FROM PRODUKTY P;

COMMIT;
