-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  Currencies: WALUTY with the built-in base currency 1 "PLN" (WLT_PODSTAWOWA, PODSTAWOWA = 1)
  and the euro 2 "EUR" (WLT_EURO). KOD is the currency's ISO code.
*/

CREATE TABLE WALUTY (
    ID                              INTEGER NOT NULL,
    KOD                             VARCHAR(35) NOT NULL,
    KRAJ                            VARCHAR(50),
    OPIS                            VARCHAR(1000),
    PODSTAWOWA                      INTEGER DEFAULT 0 NOT NULL,
    SYSTEMOWY                       INTEGER DEFAULT 0 NOT NULL,
    UZT_ID                          INTEGER DEFAULT 0 NOT NULL,
    CONSTRAINT PK_WALUTY PRIMARY KEY (ID)
);

CREATE SEQUENCE G_WLT_ID;

ALTER SEQUENCE G_WLT_ID RESTART WITH 2;

/* Keys of the machine table (120) to currencies: the editors and imports always give one. */
ALTER TABLE MASZYNY
    ADD CONSTRAINT FK_MSZ_WLT_CENA_ZAKUPU FOREIGN KEY (FK_MSZ_WLT_CENA_ZAKUPU) REFERENCES WALUTY (ID),
    ADD CONSTRAINT FK_MSZ_WLT_WARTOSC FOREIGN KEY (FK_MSZ_WLT_WARTOSC) REFERENCES WALUTY (ID);

COMMIT;

/* Built-in rows, after the keys: a table that took rows in a transaction cannot get a new key in it. */
INSERT INTO WALUTY (ID, KOD, KRAJ, OPIS, PODSTAWOWA, SYSTEMOWY, UZT_ID)
VALUES (1, 'PLN', 'Polska', 'Złoty polski', 1, 1, 0);
INSERT INTO WALUTY (ID, KOD, KRAJ, OPIS, PODSTAWOWA, SYSTEMOWY, UZT_ID)
VALUES (2, 'EUR', 'Unia Europejska', 'Euro', 0, 1, 0);

COMMIT;

/*
  Currencies of price lists, price-group amounts and contractor-product links (216, 218, 219),
  and the links' currency code kept beside the key (the views that show currency codes are in v216).
*/
ALTER TABLE CENNIKI
    ADD CONSTRAINT FK_CNN_WLT FOREIGN KEY (FK_WLT) REFERENCES WALUTY (ID);
ALTER TABLE GRUPY_CENOWE_KWOTY
    ADD CONSTRAINT FK_GCNKW_WLT FOREIGN KEY (FK_WLT) REFERENCES WALUTY (ID) ON DELETE CASCADE;
ALTER TABLE KNT_2_PRD
    ADD CONSTRAINT FK_K2P_WLT FOREIGN KEY (FK_WLT) REFERENCES WALUTY (ID);

SET TERM ^ ;

/* WLT_KOD follows the currency of a contractor-product link. */
CREATE TRIGGER T_KNT_2_PRD_BIU_WLT FOR KNT_2_PRD BEFORE INSERT OR UPDATE POSITION 1 AS
BEGIN
    NEW.WLT_KOD = (SELECT KOD FROM WALUTY WHERE ID = NEW.FK_WLT);
END^

/* A currency's new code reaches the links that name it. */
CREATE TRIGGER T_WALUTY_AU FOR WALUTY AFTER UPDATE AS
BEGIN
    IF (NEW.KOD IS DISTINCT FROM OLD.KOD) THEN
        UPDATE KNT_2_PRD SET WLT_KOD = NEW.KOD WHERE FK_WLT = NEW.ID;
END^

SET TERM ; ^

COMMIT;
