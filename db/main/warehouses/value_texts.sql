-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  MGZ_WARTOSC_ASORTYMENT: one narrow row per product with the texts the stock-value list shows
  beside its sums (code, name, unit symbol, user group and the group's code), kept by triggers on
  the products and their user groups. The list groups many lines by product and price and joins
  these texts after (V_MGZ_WARTOSC_ASORTYMENT, warehouses/value_views.sql): hashing this table
  reads a few bytes a product where the products and their groups read every wide product row,
  which cost most of the list's reading over 100,000 products.
    - a product inserted gets its row; a change of its code, name, unit symbol or group rewrites it;
      a product deleted takes it away (the foreign key);
    - a change of a group's code rewrites the rows of its products.
  The texts keep the products' own types; the view casts them as the list reads them.
*/

CREATE TABLE MGZ_WARTOSC_ASORTYMENT (
    ID                              INTEGER NOT NULL,
    KOD                             VARCHAR(35) NOT NULL,
    NAZWA                           VARCHAR(100),
    JM_SYMBOL                       VARCHAR(20),
    FK_GPU                          INTEGER,
    GPRUZ_KOD                       VARCHAR(35),
    CONSTRAINT PK_MGZ_WARTOSC_ASORTYMENT PRIMARY KEY (ID),
    CONSTRAINT FK_MWA_PRD FOREIGN KEY (ID) REFERENCES PRODUKTY (ID) ON UPDATE CASCADE ON DELETE CASCADE
);
CREATE INDEX IX_MWA_GPU ON MGZ_WARTOSC_ASORTYMENT (FK_GPU);

COMMIT;

SET TERM ^ ;

/* After the product's own BEFORE triggers, which fill its unit symbol. */
CREATE TRIGGER T_PRODUKTY_AIU_WARTOSC_TEKSTY FOR PRODUKTY AFTER INSERT OR UPDATE POSITION 30 AS
BEGIN
    IF (INSERTING) THEN
        INSERT INTO MGZ_WARTOSC_ASORTYMENT (ID, KOD, NAZWA, JM_SYMBOL, FK_GPU, GPRUZ_KOD)
        VALUES (NEW.ID, NEW.KOD, NEW.NAZWA, NEW.RD_JM_SYMBOL, NEW.FK_GPU,
                (SELECT U.KOD FROM GRUPY_PRODUKTOW_UZYTKOWNIKA U WHERE U.ID = NEW.FK_GPU));
    ELSE IF (NEW.ID IS DISTINCT FROM OLD.ID OR NEW.KOD IS DISTINCT FROM OLD.KOD
             OR NEW.NAZWA IS DISTINCT FROM OLD.NAZWA OR NEW.RD_JM_SYMBOL IS DISTINCT FROM OLD.RD_JM_SYMBOL
             OR NEW.FK_GPU IS DISTINCT FROM OLD.FK_GPU) THEN
        UPDATE OR INSERT INTO MGZ_WARTOSC_ASORTYMENT (ID, KOD, NAZWA, JM_SYMBOL, FK_GPU, GPRUZ_KOD)
        VALUES (NEW.ID, NEW.KOD, NEW.NAZWA, NEW.RD_JM_SYMBOL, NEW.FK_GPU,
                (SELECT U.KOD FROM GRUPY_PRODUKTOW_UZYTKOWNIKA U WHERE U.ID = NEW.FK_GPU))
        MATCHING (ID);
END^

CREATE TRIGGER T_GPU_AU_WARTOSC_TEKSTY FOR GRUPY_PRODUKTOW_UZYTKOWNIKA AFTER UPDATE POSITION 30 AS
BEGIN
    IF (NEW.KOD IS DISTINCT FROM OLD.KOD OR NEW.ID IS DISTINCT FROM OLD.ID) THEN
        UPDATE MGZ_WARTOSC_ASORTYMENT SET GPRUZ_KOD = NEW.KOD WHERE FK_GPU = NEW.ID;
END^

SET TERM ; ^

/* The products written before this script. */
INSERT INTO MGZ_WARTOSC_ASORTYMENT (ID, KOD, NAZWA, JM_SYMBOL, FK_GPU, GPRUZ_KOD)
SELECT P.ID, P.KOD, P.NAZWA, P.RD_JM_SYMBOL, P.FK_GPU,
       (SELECT U.KOD FROM GRUPY_PRODUKTOW_UZYTKOWNIKA U WHERE U.ID = P.FK_GPU)
FROM PRODUKTY P;

COMMIT;
