-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  Price groups. An assortment price group (GRUPY_CENOWE_ASORTYMENTU) names a price band of a
  product category and product group, with the built-in group 1 (STALE_SYSTEMOWE.GCNAS_SYSTEMOWA)
  of the built-in category and group; its amounts (GRUPY_CENOWE_KWOTY), one per currency, are
  the upper bounds of the band, never below 0. A product price group (GRUPY_CENOWE_PRODUKTOW)
  belongs to one product and has one price per price list (GRUPY_CENOWE_CENY), never below 0.
  Codes of groups may repeat. The rows of amounts and prices are made by
  catalog/price_group_rules.sql.
  The currency keys and the view of product price groups, which shows currency codes, are
  added by 550. PRODUKTY.FK_GCNAS and FK_GCNPR hold 0 for none and get no key.
*/

CREATE TABLE GRUPY_CENOWE_ASORTYMENTU (
    ID                              INTEGER NOT NULL,
    FK_KPR                          INTEGER DEFAULT 1 NOT NULL,
    FK_GPR                          INTEGER DEFAULT 1 NOT NULL,
    KOD                             VARCHAR(35) NOT NULL,
    UZT_ID                          INTEGER DEFAULT 0 NOT NULL,
    SYSTEMOWY                       INTEGER DEFAULT 0 NOT NULL,
    RD_KPR                          INTEGER DEFAULT 0 NOT NULL,
    RD_GPR                          INTEGER DEFAULT 0 NOT NULL,
    AKTUALIZUJ                      INTEGER DEFAULT 0 NOT NULL,
    CONSTRAINT PK_GRUPY_CENOWE_ASORTYMENTU PRIMARY KEY (ID),
    CONSTRAINT FK_GCNAS_KPR FOREIGN KEY (FK_KPR) REFERENCES KATEGORIE_PRODUKTOW (ID),
    CONSTRAINT FK_GCNAS_GPR FOREIGN KEY (FK_GPR) REFERENCES GRUPA_PRODUKTOWA (ID)
);

CREATE SEQUENCE G_GCNAS_ID;

CREATE TABLE GRUPY_CENOWE_KWOTY (
    ID                              INTEGER NOT NULL,
    FK_GCNAS                        INTEGER NOT NULL,
    KWOTA                           NUMERIC(18,4) DEFAULT 0 NOT NULL,
    UZT_ID                          INTEGER DEFAULT 0 NOT NULL,
    FK_WLT                          INTEGER DEFAULT 1 NOT NULL,
    CONSTRAINT PK_GRUPY_CENOWE_KWOTY PRIMARY KEY (ID),
    CONSTRAINT UQ_GRUPY_CENOWE_KWOTY_WLT UNIQUE (FK_GCNAS, FK_WLT),
    CONSTRAINT CK_GRUPY_CENOWE_KWOTY_KWOTA CHECK (KWOTA >= 0),
    CONSTRAINT FK_GCNKW_GCNAS FOREIGN KEY (FK_GCNAS) REFERENCES GRUPY_CENOWE_ASORTYMENTU (ID) ON DELETE CASCADE
);

CREATE SEQUENCE G_GCNKW_ID;

CREATE TABLE GRUPY_CENOWE_PRODUKTOW (
    ID                              INTEGER NOT NULL,
    FK_PRD                          INTEGER NOT NULL,
    KOD                             VARCHAR(35) NOT NULL,
    UZT_ID                          INTEGER DEFAULT 0 NOT NULL,
    CONSTRAINT PK_GRUPY_CENOWE_PRODUKTOW PRIMARY KEY (ID),
    CONSTRAINT FK_GCNPR_PRD FOREIGN KEY (FK_PRD) REFERENCES PRODUKTY (ID) ON DELETE CASCADE
);

CREATE SEQUENCE G_GCNPR_ID;

CREATE TABLE GRUPY_CENOWE_CENY (
    ID                              INTEGER NOT NULL,
    FK_GCNPR                        INTEGER NOT NULL,
    FK_CNN                          INTEGER NOT NULL,
    CENA                            NUMERIC(18,6) DEFAULT 0 NOT NULL,
    UZT_ID                          INTEGER DEFAULT 0 NOT NULL,
    CONSTRAINT PK_GRUPY_CENOWE_CENY PRIMARY KEY (ID),
    CONSTRAINT UQ_GRUPY_CENOWE_CENY_CNN UNIQUE (FK_GCNPR, FK_CNN),
    CONSTRAINT CK_GRUPY_CENOWE_CENY_CENA CHECK (CENA >= 0),
    CONSTRAINT FK_GCNCN_GCNPR FOREIGN KEY (FK_GCNPR) REFERENCES GRUPY_CENOWE_PRODUKTOW (ID) ON DELETE CASCADE,
    CONSTRAINT FK_GCNCN_CNN FOREIGN KEY (FK_CNN) REFERENCES CENNIKI (ID) ON DELETE CASCADE
);

CREATE SEQUENCE G_GCNCN_ID;

/*
  One row per amount of an assortment price group (ID the amount's key): the band from the
  next lower amount of the same category and currency (empty for the lowest) up to the
  amount. An amount of 0 is one not set yet (every group has a row in every currency): it bounds
  no other band. FK_GPR follows the listed columns: the price-group list reads it.
*/
CREATE VIEW V_GRUPY_CENOWE_ASORTYMENTU (ID, FK_GCNAS, KOD, FK_KPR, KWOTA_DO, KWOTA_OD, FK_WLT, FK_GPR) AS
SELECT K.ID, G.ID, G.KOD, G.FK_KPR, K.KWOTA,
       (SELECT MAX(K2.KWOTA) FROM GRUPY_CENOWE_KWOTY K2
        JOIN GRUPY_CENOWE_ASORTYMENTU G2 ON G2.ID = K2.FK_GCNAS
        WHERE G2.FK_KPR = G.FK_KPR AND K2.FK_WLT = K.FK_WLT AND K2.KWOTA > 0 AND K2.KWOTA < K.KWOTA),
       K.FK_WLT, G.FK_GPR
FROM GRUPY_CENOWE_KWOTY K
JOIN GRUPY_CENOWE_ASORTYMENTU G ON G.ID = K.FK_GCNAS;

COMMIT;

/* Built-in rows, after the keys: a table that took rows in a transaction cannot get a new key in it. */
INSERT INTO GRUPY_CENOWE_ASORTYMENTU (ID, FK_KPR, FK_GPR, KOD, SYSTEMOWY)
VALUES (1, 1, 1, 'SYSTEMOWA', 1);
ALTER SEQUENCE G_GCNAS_ID RESTART WITH 1;

COMMIT;
