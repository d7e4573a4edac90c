-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  Contractor-product links (KNT_2_PRD): what a supplier says about a product, with the unit
  and currency codes kept beside their keys (JM_KOD from FK_K2P_JM here, WLT_KOD from FK_WLT
  by 550) because the supplier lists and the supplier form read them from the table. A link
  with FK_KNT 0 or empty holds for every supplier, so FK_KNT gets no key. FK_K2P_OKN names a
  contact person (OSOBY_KONTAKTOWE, not created yet).
  Products at their recipients (PRODUKTY_ODBIORCY): a recipient's code and name of a product,
  one row per product and recipient; the contractor key and the recipient views come with the
  contractors (contractors/contractors.sql).
*/

CREATE TABLE KNT_2_PRD (
    ID                              INTEGER NOT NULL,
    FK_PRD                          INTEGER,
    FK_KNT                          INTEGER,
    KOD_U_DOSTAWCY                  VARCHAR(35),
    ZAMAWIAC_PO                     NUMERIC(18,4) DEFAULT 0 NOT NULL,
    MINIMALNA_WIELKOSC_DOSTAWY      NUMERIC(18,4) DEFAULT 0 NOT NULL,
    CZAS_REALIZACJI_DOSTAWY         INTEGER DEFAULT 0 NOT NULL,
    CENA_ZAKUPU                     NUMERIC(18,6) DEFAULT 0 NOT NULL,
    DATA_WPROWADZENIA_CENY          DATE,
    JM_PRZELICZNIK_LICZNIK          NUMERIC(15,4) DEFAULT 1 NOT NULL,
    JM_PRZELICZNIK_MIANOWNIK        NUMERIC(15,4) DEFAULT 1 NOT NULL,
    FK_WLT                          INTEGER DEFAULT 1 NOT NULL,
    DOMYSLNY                        INTEGER DEFAULT 0 NOT NULL,
    CENA_KATALOGOWA                 NUMERIC(18,6) DEFAULT 0 NOT NULL,
    KOD_KRESKOWY_U_DOSTAWCY         VARCHAR(35),
    UWAGI                           VARCHAR(1000),
    DATA_WPROWADZENIA_CENY_KATALOG  DATE,
    ULAMEK_DZIESIETNY               INTEGER DEFAULT 0 NOT NULL,
    FK_K2P_JM                       INTEGER DEFAULT 1 NOT NULL,
    FK_K2P_OKN                      INTEGER,
    JM_KOD                          VARCHAR(35),
    WLT_KOD                         VARCHAR(35),
    CONSTRAINT PK_KNT_2_PRD PRIMARY KEY (ID),
    CONSTRAINT FK_K2P_PRD FOREIGN KEY (FK_PRD) REFERENCES PRODUKTY (ID) ON DELETE CASCADE,
    CONSTRAINT FK_K2P_JM FOREIGN KEY (FK_K2P_JM) REFERENCES JM (ID)
);

CREATE SEQUENCE G_KNT2PRD_ID;
CREATE INDEX IX_KNT_2_PRD_FK_KNT ON KNT_2_PRD (FK_KNT);
CREATE INDEX IX_KNT_2_PRD_FK_K2P_OKN ON KNT_2_PRD (FK_K2P_OKN);

CREATE TABLE PRODUKTY_ODBIORCY (
    ID                              INTEGER NOT NULL,
    FK_POD_PRD                      INTEGER NOT NULL,
    FK_POD_KNT                      INTEGER NOT NULL,
    UZYJ_NAZWY_ODBIORCY             INTEGER DEFAULT 0 NOT NULL,
    KOD                             VARCHAR(35),
    NAZWA                           VARCHAR(100),
    CONSTRAINT PK_PRODUKTY_ODBIORCY PRIMARY KEY (ID),
    CONSTRAINT UQ_PRODUKTY_ODBIORCY_PRD_KNT UNIQUE (FK_POD_PRD, FK_POD_KNT),
    CONSTRAINT FK_POD_PRD FOREIGN KEY (FK_POD_PRD) REFERENCES PRODUKTY (ID) ON DELETE CASCADE
);

CREATE SEQUENCE G_POD_ID;

/*
  The units in which a product is delivered: one row per link, FK_KNT 0 for a link that holds
  for every supplier.
*/
CREATE VIEW V_JM_DOSTAWY (ID, FK_JM, FK_PRD, FK_KNT, PRZELICZNIK_LICZNIK, PRZELICZNIK_MIANOWNIK, SYMBOL, OPIS) AS
SELECT K.ID, K.FK_K2P_JM, K.FK_PRD, COALESCE(K.FK_KNT, 0), K.JM_PRZELICZNIK_LICZNIK, K.JM_PRZELICZNIK_MIANOWNIK,
       J.SYMBOL, J.OPIS
FROM KNT_2_PRD K
JOIN JM J ON J.ID = K.FK_K2P_JM;

SET TERM ^ ;

/* A row given only its two keys (a multiple add) takes its key and no recipient's name. */
CREATE TRIGGER T_PRODUKTY_ODBIORCY_BI FOR PRODUKTY_ODBIORCY BEFORE INSERT POSITION 0 AS
BEGIN
    IF (NEW.ID IS NULL) THEN
        NEW.ID = NEXT VALUE FOR G_POD_ID;
    IF (NEW.UZYJ_NAZWY_ODBIORCY IS NULL) THEN
        NEW.UZYJ_NAZWY_ODBIORCY = 0;
END^

/* JM_KOD follows the unit of the link. */
CREATE TRIGGER T_KNT_2_PRD_BIU FOR KNT_2_PRD BEFORE INSERT OR UPDATE POSITION 0 AS
BEGIN
    NEW.JM_KOD = (SELECT KOD FROM JM WHERE ID = NEW.FK_K2P_JM);
END^

/*
  A product has at most one default supplier: marking a link as the default clears the mark on
  the product's other links (the product and stock views join the default link).
*/
CREATE TRIGGER T_KNT_2_PRD_AIU_DOMYSLNY FOR KNT_2_PRD AFTER INSERT OR UPDATE POSITION 0 AS
BEGIN
    IF (NEW.DOMYSLNY = 1) THEN
        UPDATE KNT_2_PRD SET DOMYSLNY = 0 WHERE FK_PRD = NEW.FK_PRD AND ID <> NEW.ID AND DOMYSLNY = 1;
END^

/* A unit's new code reaches the links that name it. */
CREATE TRIGGER T_JM_AU FOR JM AFTER UPDATE AS
BEGIN
    IF (NEW.KOD IS DISTINCT FROM OLD.KOD) THEN
        UPDATE KNT_2_PRD SET JM_KOD = NEW.KOD WHERE FK_K2P_JM = NEW.ID;
END^

SET TERM ; ^

COMMIT;
