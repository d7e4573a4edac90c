-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  The serial numbers generated for an order item (NSR_ZSZ: the number's text and its counter; one
  text may stand on two rows, unlike NUMERY_SERYJNE) and the formats compiled ahead
  (NSR_FORMAT_PREKOMPILOWANY: a format, its compiled form and the recipe, product, product group
  or configuration it was compiled for).
  FK_ZSZ names an order item (ZAMOWIENIA_SZCZEGOLY), whose table comes later with its key
  (orders/order_items.sql). RCP, PRD, GPR and KNF name no key either: the table is written by no part of the program.
*/

CREATE TABLE NSR_ZSZ (
    ID                              INTEGER NOT NULL,
    NUMER_SERYJNY                   VARCHAR(20) NOT NULL,
    FK_ZSZ                          INTEGER NOT NULL,
    NSR_NUMER                       INTEGER DEFAULT 0 NOT NULL,
    CONSTRAINT PK_NSR_ZSZ PRIMARY KEY (ID)
);

CREATE SEQUENCE G_NSRZSZ_ID;
CREATE INDEX IX_NSR_ZSZ_FK_ZSZ ON NSR_ZSZ (FK_ZSZ, NSR_NUMER);

CREATE TABLE NSR_FORMAT_PREKOMPILOWANY (
    ID                              INTEGER NOT NULL,
    FORMAT                          VARCHAR(100),
    FORMAT_PREKOMPILOWANY           VARCHAR(1000),
    RCP                             INTEGER,
    PRD                             INTEGER,
    GPR                             INTEGER,
    KNF                             INTEGER,
    DATA                            DATE,
    CONSTRAINT PK_NSR_FORMAT_PREKOMPILOWANY PRIMARY KEY (ID)
);

CREATE SEQUENCE G_NSRFP_ID;

COMMIT;
