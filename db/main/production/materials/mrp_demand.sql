-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  The work tables of planning, one login's rows each: the MRP results (MRP_WYNIKI), one row per
  product and day of a run, and the material demand (ZAPOTRZEBOWANIE), one row per product.

  - A row inserted without ID takes it from its table's generator (G_MWN_ID, G_ZPT_ID): the MRP run
    never sends one.
  - FK_MWN_LGW and FK_ZPT_LGW hold the login (LOGOWANIA) that made the rows; every reader and the
    deletion at the program's end select by them, hence their indexes (for the demand, its unique key
    of login and product: one row per product of a login, also when one login generates twice at once). They carry no foreign key:
    a login's rows are its own work, and the login row stays when they are deleted.
  - The rows of a product go with it; the figures a writer leaves out are 0.
*/

CREATE TABLE MRP_WYNIKI (
    ID                              INTEGER NOT NULL,
    ILOSC                           NUMERIC(18,4) DEFAULT 0 NOT NULL,
    DATA                            DATE,
    FK_MWN_PRD                      INTEGER NOT NULL,
    FK_MWN_LGW                      INTEGER NOT NULL,
    PB                              NUMERIC(18,4) DEFAULT 0 NOT NULL,
    PD                              NUMERIC(18,4) DEFAULT 0 NOT NULL,
    SZ                              NUMERIC(18,4) DEFAULT 0 NOT NULL,
    PP                              NUMERIC(18,4) DEFAULT 0 NOT NULL,
    PN                              NUMERIC(18,4) DEFAULT 0 NOT NULL,
    CONSTRAINT PK_MRP_WYNIKI PRIMARY KEY (ID),
    CONSTRAINT FK_MWN_PRD FOREIGN KEY (FK_MWN_PRD) REFERENCES PRODUKTY (ID) ON DELETE CASCADE
);

CREATE SEQUENCE G_MWN_ID;
CREATE INDEX IX_MWN_FK_MWN_LGW ON MRP_WYNIKI (FK_MWN_LGW);

CREATE TABLE ZAPOTRZEBOWANIE (
    ID                              INTEGER NOT NULL,
    FK_ZPT_LGW                      INTEGER NOT NULL,
    FK_ZPT_PRD                      INTEGER NOT NULL,
    ILOSC_POTRZEBNA                 NUMERIC(18,4) DEFAULT 0 NOT NULL,
    ILOSC_POTRZEBNA_ZO              NUMERIC(18,4) DEFAULT 0 NOT NULL,
    ILOSC_POTRZEBNA_RPR             NUMERIC(18,4) DEFAULT 0 NOT NULL,
    ILOSC_ZAREZERWOWANA             NUMERIC(18,4) DEFAULT 0 NOT NULL,
    ILOSC_NIEZAREZERWOWANA          NUMERIC(18,4) DEFAULT 0 NOT NULL,
    ILOSC_RAZEM                     NUMERIC(18,4) DEFAULT 0 NOT NULL,
    ILOSC_REZ_RAZEM                 NUMERIC(18,4) DEFAULT 0 NOT NULL,
    ILOSC_ZAMOWIONA_RAZEM           NUMERIC(18,4) DEFAULT 0 NOT NULL,
    CONSTRAINT PK_ZAPOTRZEBOWANIE PRIMARY KEY (ID),
    CONSTRAINT FK_ZPT_PRD FOREIGN KEY (FK_ZPT_PRD) REFERENCES PRODUKTY (ID) ON DELETE CASCADE,
    CONSTRAINT UQ_ZPT_LGW_PRD UNIQUE (FK_ZPT_LGW, FK_ZPT_PRD)
);

CREATE SEQUENCE G_ZPT_ID;

SET TERM ^ ;

CREATE TRIGGER T_MRP_WYNIKI_BI FOR MRP_WYNIKI
ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.ID IS NULL) THEN
        NEW.ID = NEXT VALUE FOR G_MWN_ID;
END^

CREATE TRIGGER T_ZAPOTRZEBOWANIE_BI FOR ZAPOTRZEBOWANIE
ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.ID IS NULL) THEN
        NEW.ID = NEXT VALUE FOR G_ZPT_ID;
END^

SET TERM ; ^

COMMIT;
