-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  Contact persons of contractors (OSOBY_KONTAKTOWE), any number per contractor, deleted with it.
  Created ahead of the customer-relations dictionary, which keeps them; the database brings none.
  The flags PRZETW_DANYCH_OSOBOWYCH, UPOWAZN_DO_ODBIOR_FAKT and WYS_* hold 1 or 0 (the table
  layer requires them; rows written past it may leave UPOWAZN_DO_ODBIOR_FAKT empty). OKN_HASLO
  holds only the MD5 digest text of a password (empty: no password). A row inserted without a key
  takes one from G_OKN_ID.
*/

CREATE TABLE OSOBY_KONTAKTOWE (
    ID                              INTEGER NOT NULL,
    FK_KNT                          INTEGER NOT NULL,
    NAZWISKO                        VARCHAR(50) NOT NULL,
    IMIE                            VARCHAR(50),
    STANOWISKO                      VARCHAR(50),
    ODPOWIEDZIALNY_ZA               VARCHAR(100),
    TELEFON_DOMYSLNY                VARCHAR(20),
    EMAIL_DOMYSLNY                  VARCHAR(50),
    KOMUNIKATOR_DOMYSLNY            VARCHAR(50),
    PRZETW_DANYCH_OSOBOWYCH         INTEGER DEFAULT 0 NOT NULL,
    UPOWAZN_DO_ODBIOR_FAKT          INTEGER DEFAULT 0,
    UWAGI                           VARCHAR(500),
    KATEGORIA                       VARCHAR(50),
    UZT_ID                          INTEGER DEFAULT 0 NOT NULL,
    WYS_HANDLOWE                    INTEGER DEFAULT 0 NOT NULL,
    WYS_WYDANIA                     INTEGER DEFAULT 0 NOT NULL,
    WYS_ZAMOWIENIA                  INTEGER DEFAULT 0 NOT NULL,
    OKN_LUMEN                       INTEGER DEFAULT 0 NOT NULL,
    OKN_HASLO                       VARCHAR(32),
    CONSTRAINT PK_OSOBY_KONTAKTOWE PRIMARY KEY (ID),
    CONSTRAINT FK_OKN_KNT FOREIGN KEY (FK_KNT) REFERENCES KONTRAHENCI (ID) ON DELETE CASCADE
);

CREATE SEQUENCE G_OKN_ID;

/* A link's contact person; a deleted person leaves the link without one. */
ALTER TABLE KNT_2_PRD
    ADD CONSTRAINT FK_K2P_OKN FOREIGN KEY (FK_K2P_OKN) REFERENCES OSOBY_KONTAKTOWE (ID) ON DELETE SET NULL;

SET TERM ^ ;

CREATE TRIGGER T_OSOBY_KONTAKTOWE_BI FOR OSOBY_KONTAKTOWE BEFORE INSERT POSITION 0 AS
BEGIN
    IF (NEW.ID IS NULL) THEN
        NEW.ID = NEXT VALUE FOR G_OKN_ID;
END^

SET TERM ; ^

COMMIT;
