-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  Product groups (GRUPA_PRODUKTOWA), product categories (KATEGORIE_PRODUKTOW), the tree of user
  product groups (GRUPY_PRODUKTOW_UZYTKOWNIKA, parent FK_GPU, NULL at a root), and the families
  (RODZINA) and family elements (RODZINA_ELEMENTY) of a product group. Built-in rows, named by
  STALE_SYSTEMOWE: the not-applicable group 1 (GPR_ND), the product group 2 (GPR_PRODUKT),
  the other-products category 1 (KPR_INNE), the default user group 1 (GPU_PRODUKTY_DOMYSLNIE)
  and the not-defined family 1 and family element 1 (RDZ_ND, REL_ND).
  A product group inserted without a code is a new one, still being entered in its form inside a
  transaction: NOWY, PRODUKT, ZGODNOSC_PARTII, PELNA_PRODUKCJA and KOMPLETY come as 1 unless given,
  as 0 for a row inserted with its code. KOD stays empty only while NOWY is 1, so several unsaved
  new groups may exist at once and every saved group has a code.
  A category inserted without its symbol is new in the same way: NOWY comes as 1 (0 for a row
  with its symbol) and a missing base unit is the one STALE_SYSTEMOWE.JM_PODSTAWOWA names; SYMBOL
  stays empty only while NOWY is 1.
  The views that count or list products are created with PRODUKTY (catalog/products.sql).
*/

CREATE TABLE GRUPA_PRODUKTOWA (
    ID                              INTEGER NOT NULL,
    KOD                             VARCHAR(35),
    OPIS                            VARCHAR(1000),
    SYSTEMOWY                       INTEGER DEFAULT 0 NOT NULL,
    PELNA_PRODUKCJA                 INTEGER NOT NULL,
    NIEAKTYWNY                      INTEGER DEFAULT 0 NOT NULL,
    UZT_ID                          INTEGER DEFAULT 0 NOT NULL,
    PRODUKT_DEFINIOWALNY            INTEGER DEFAULT 0 NOT NULL,
    RODZINY                         INTEGER DEFAULT 0 NOT NULL,
    KOMPLETY                        INTEGER NOT NULL,
    NOWY                            INTEGER NOT NULL,
    GRUPY_CENOWE                    INTEGER DEFAULT 0 NOT NULL,
    PRODUKT                         INTEGER NOT NULL,
    RODZAJ_PRODUKCJI                INTEGER DEFAULT 0 NOT NULL,
    GPR_DOMYSLNY                    INTEGER DEFAULT 0 NOT NULL,
    ZGODNOSC_PARTII                 INTEGER NOT NULL,
    CONSTRAINT PK_GRUPA_PRODUKTOWA PRIMARY KEY (ID),
    CONSTRAINT UQ_GRUPA_PRODUKTOWA_KOD UNIQUE (KOD),
    CONSTRAINT CK_GRUPA_PRODUKTOWA_KOD CHECK (KOD IS NOT NULL OR NOWY = 1)
);

CREATE SEQUENCE G_GPR_ID;

CREATE TABLE KATEGORIE_PRODUKTOW (
    ID                              INTEGER NOT NULL,
    FK_JM                           INTEGER NOT NULL,
    SYMBOL                          VARCHAR(35),
    OPIS                            VARCHAR(1000),
    USLUGA                          INTEGER DEFAULT 0 NOT NULL,
    SYSTEMOWY                       INTEGER DEFAULT 0 NOT NULL,
    FK_PRD_                         INTEGER DEFAULT 0 NOT NULL,
    UZT_ID                          INTEGER DEFAULT 0 NOT NULL,
    RD_PRD_KOD_                     VARCHAR(35),
    WYMIAROWANY                     INTEGER DEFAULT 0 NOT NULL,
    PRODUKT_KONCOWY                 INTEGER DEFAULT 0 NOT NULL,
    NIEAKTYWNY                      INTEGER DEFAULT 0 NOT NULL,
    GRUPY_CENOWE                    INTEGER DEFAULT 0 NOT NULL,
    NOWY                            INTEGER NOT NULL,
    STATUS_WYSWIETLANIA             INTEGER DEFAULT 0 NOT NULL,
    OPIS_EGZEMPLARZA_ILOSC          INTEGER DEFAULT 0 NOT NULL,
    CONSTRAINT PK_KATEGORIE_PRODUKTOW PRIMARY KEY (ID),
    CONSTRAINT UQ_KATEGORIE_PRODUKTOW_SYMBOL UNIQUE (SYMBOL),
    CONSTRAINT FK_KPR_JM FOREIGN KEY (FK_JM) REFERENCES JM (ID),
    CONSTRAINT CK_KATEGORIE_PRODUKTOW_SYMBOL CHECK (SYMBOL IS NOT NULL OR NOWY = 1)
);

CREATE SEQUENCE G_KPR_ID;
CREATE INDEX IX_KATEGORIE_PRODUKTOW_FK_PRD_ ON KATEGORIE_PRODUKTOW (FK_PRD_);

CREATE EXCEPTION E_GPU_CYKL 'Proszę wybrać inną grupę nadrzędną!';

CREATE TABLE GRUPY_PRODUKTOW_UZYTKOWNIKA (
    ID                              INTEGER NOT NULL,
    KOD                             VARCHAR(35) NOT NULL,
    OPIS                            VARCHAR(1000),
    SYSTEMOWY                       INTEGER DEFAULT 0 NOT NULL,
    UZT_ID                          INTEGER DEFAULT 0 NOT NULL,
    TYP                             INTEGER DEFAULT 0 NOT NULL,
    FK_GPU                          INTEGER,
    CONSTRAINT PK_GRUPY_PRODUKTOW_UZYTKOWNIKA PRIMARY KEY (ID)
);

CREATE SEQUENCE G_GPU_ID;
CREATE INDEX IX_GPU_FK_GPU ON GRUPY_PRODUKTOW_UZYTKOWNIKA (FK_GPU);

CREATE TABLE RODZINA (
    ID                              INTEGER NOT NULL,
    FK_GPR                          INTEGER DEFAULT 1 NOT NULL,
    KOD                             VARCHAR(35) NOT NULL,
    NAZWA                           VARCHAR(100),
    OPIS                            VARCHAR(1000),
    UZT_ID                          INTEGER DEFAULT 0 NOT NULL,
    SYSTEMOWY                       INTEGER DEFAULT 0 NOT NULL,
    CONSTRAINT PK_RODZINA PRIMARY KEY (ID),
    CONSTRAINT UQ_RODZINA_KOD UNIQUE (KOD),
    CONSTRAINT FK_RDZ_GPR FOREIGN KEY (FK_GPR) REFERENCES GRUPA_PRODUKTOWA (ID)
);

CREATE SEQUENCE G_RDZ_ID;

CREATE TABLE RODZINA_ELEMENTY (
    ID                              INTEGER NOT NULL,
    FK_GPR                          INTEGER DEFAULT 1 NOT NULL,
    KOD                             VARCHAR(35) NOT NULL,
    NAZWA                           VARCHAR(100),
    OPIS                            VARCHAR(1000),
    UZT_ID                          INTEGER DEFAULT 0 NOT NULL,
    SYSTEMOWY                       INTEGER DEFAULT 0 NOT NULL,
    CONSTRAINT PK_RODZINA_ELEMENTY PRIMARY KEY (ID),
    CONSTRAINT UQ_RODZINA_ELEMENTY_KOD UNIQUE (KOD),
    CONSTRAINT FK_REL_GPR FOREIGN KEY (FK_GPR) REFERENCES GRUPA_PRODUKTOWA (ID)
);

CREATE SEQUENCE G_REL_ID;

ALTER SEQUENCE G_GPR_ID RESTART WITH 2;
ALTER SEQUENCE G_KPR_ID RESTART WITH 1;
ALTER SEQUENCE G_GPU_ID RESTART WITH 1;
ALTER SEQUENCE G_RDZ_ID RESTART WITH 1;
ALTER SEQUENCE G_REL_ID RESTART WITH 1;

/* Categories with the code of the unit they default to. */
CREATE VIEW V_KATEGORIE_PRODUKTOW (ID, FK_JM, FK_JM_KOD, SYMBOL, OPIS, USLUGA, SYSTEMOWY, NIEAKTYWNY, UZT_ID) AS
SELECT K.ID, K.FK_JM, J.KOD, K.SYMBOL, K.OPIS, K.USLUGA, K.SYSTEMOWY, K.NIEAKTYWNY, K.UZT_ID
FROM KATEGORIE_PRODUKTOW K
JOIN JM J ON J.ID = K.FK_JM;

/* User product groups; TYP 0 is a warehouse group, any other value a group of the user's own. */
CREATE VIEW V_GRUPY_PRODUKTOW_UZYTKOWNIKA (ID, KOD, OPIS, SYSTEMOWY, UZT_ID, TYP, TYP_TXT) AS
SELECT G.ID, G.KOD, G.OPIS, G.SYSTEMOWY, G.UZT_ID, G.TYP,
       CASE G.TYP WHEN 0 THEN 'Magazynowa' ELSE 'Użytkownika' END
FROM GRUPY_PRODUKTOW_UZYTKOWNIKA G;

/* The user product groups as the lists' group tree reads them: top-level groups carry FK_GPU 255. */
CREATE VIEW V_GPU_DRZEWO (ID, KOD, FK_GPU, SYSTEMOWY) AS
SELECT G.ID, G.KOD, COALESCE(G.FK_GPU, 255), G.SYSTEMOWY
FROM GRUPY_PRODUKTOW_UZYTKOWNIKA G;

/* Families that a product of a group may take. */
CREATE VIEW V_RDZ_PRODUKTY (ID, KOD, NAZWA, FK_GPR) AS
SELECT R.ID, R.KOD, R.NAZWA, R.FK_GPR
FROM RODZINA R;

/*
  Family elements offered for a family: an element belongs to a product group, as a family
  does, so each element of a group is offered under every family of that group.
*/
CREATE VIEW V_REL_PRODUKTY (ID, KOD, NAZWA, FK_GPR, FK_RDZ) AS
SELECT E.ID, E.KOD, E.NAZWA, E.FK_GPR, R.ID
FROM RODZINA_ELEMENTY E
JOIN RODZINA R ON R.FK_GPR = E.FK_GPR;

SET TERM ^ ;

/* The flags of a new group left out of its insert: 1 for a group inserted without its code. */
CREATE TRIGGER T_GPR_BI FOR GRUPA_PRODUKTOWA BEFORE INSERT POSITION 0 AS
DECLARE VARIABLE V_NOWA INTEGER;
BEGIN
    V_NOWA = IIF(NEW.KOD IS NULL, 1, 0);
    NEW.NOWY = COALESCE(NEW.NOWY, V_NOWA);
    NEW.PRODUKT = COALESCE(NEW.PRODUKT, V_NOWA);
    NEW.ZGODNOSC_PARTII = COALESCE(NEW.ZGODNOSC_PARTII, V_NOWA);
    NEW.PELNA_PRODUKCJA = COALESCE(NEW.PELNA_PRODUKCJA, V_NOWA);
    NEW.KOMPLETY = COALESCE(NEW.KOMPLETY, V_NOWA);
END^

/* A category inserted without its symbol is new; a missing base unit is the system's base unit. */
CREATE TRIGGER T_KPR_BI FOR KATEGORIE_PRODUKTOW BEFORE INSERT POSITION 0 AS
BEGIN
    NEW.NOWY = COALESCE(NEW.NOWY, IIF(NEW.SYMBOL IS NULL, 1, 0));
    IF (NEW.FK_JM IS NULL) THEN
        NEW.FK_JM = (SELECT JM_PODSTAWOWA FROM STALE_SYSTEMOWE WHERE ID = 1);
END^

/*
  A user group is never its own ancestor: the walk up from its new parent may not reach it. A
  cycle already above (not made by this trigger) ends the walk after as many steps as there are
  groups, refused as well.
*/
CREATE TRIGGER T_GPU_BIU_CYKL FOR GRUPY_PRODUKTOW_UZYTKOWNIKA BEFORE INSERT OR UPDATE POSITION 10 AS
DECLARE VARIABLE V_RODZIC INTEGER;
DECLARE VARIABLE V_KROKI INTEGER = 0;
DECLARE VARIABLE V_GRUPY INTEGER;
BEGIN
    IF (NEW.FK_GPU IS NULL OR (UPDATING AND NEW.FK_GPU IS NOT DISTINCT FROM OLD.FK_GPU)) THEN
        EXIT;
    V_GRUPY = (SELECT COUNT(*) FROM GRUPY_PRODUKTOW_UZYTKOWNIKA);
    V_RODZIC = NEW.FK_GPU;
    WHILE (V_RODZIC IS NOT NULL) DO
    BEGIN
        IF (V_RODZIC = NEW.ID OR V_KROKI > V_GRUPY) THEN
            EXCEPTION E_GPU_CYKL;
        V_KROKI = V_KROKI + 1;
        V_RODZIC = (SELECT FK_GPU FROM GRUPY_PRODUKTOW_UZYTKOWNIKA WHERE ID = :V_RODZIC);
    END
END^

/*
  Keys of a user group and of every group below it, as a comma-separated list for an IN
  condition. The walk keeps the keys already found, so a cycle in FK_GPU ends it. PO_WYNIK is
  the number of keys, -1420 when the group does not exist.
*/
CREATE PROCEDURE P_GPRUZ_IDS (
    PI_GPRUZ_ID INTEGER)
RETURNS (
    PO_WYNIK INTEGER,
    PO_WYNIK_IDS BLOB SUB_TYPE TEXT)
AS
DECLARE VARIABLE V_ZNALEZIONE BLOB SUB_TYPE TEXT;
DECLARE VARIABLE V_KOLEJKA BLOB SUB_TYPE TEXT;
DECLARE VARIABLE V_BIEZACY INTEGER;
DECLARE VARIABLE V_DZIECKO INTEGER;
DECLARE VARIABLE V_POZ INTEGER;
BEGIN
    PO_WYNIK = -1420;
    PO_WYNIK_IDS = COALESCE(PI_GPRUZ_ID, 0);
    IF (NOT EXISTS (SELECT 1 FROM GRUPY_PRODUKTOW_UZYTKOWNIKA WHERE ID = :PI_GPRUZ_ID)) THEN
        EXIT;

    PO_WYNIK = 1;
    V_ZNALEZIONE = ',' || PI_GPRUZ_ID || ',';
    V_KOLEJKA = PI_GPRUZ_ID || ',';
    WHILE (CHAR_LENGTH(V_KOLEJKA) > 0) DO
    BEGIN
        V_POZ = POSITION(',' IN V_KOLEJKA);
        V_BIEZACY = CAST(CAST(SUBSTRING(V_KOLEJKA FROM 1 FOR V_POZ - 1) AS VARCHAR(20)) AS INTEGER);
        V_KOLEJKA = SUBSTRING(V_KOLEJKA FROM V_POZ + 1);
        FOR SELECT ID FROM GRUPY_PRODUKTOW_UZYTKOWNIKA
            WHERE FK_GPU = :V_BIEZACY
            ORDER BY ID
            INTO :V_DZIECKO
        DO
            IF (POSITION(',' || V_DZIECKO || ',' IN V_ZNALEZIONE) = 0) THEN
            BEGIN
                V_ZNALEZIONE = V_ZNALEZIONE || V_DZIECKO || ',';
                V_KOLEJKA = V_KOLEJKA || V_DZIECKO || ',';
                PO_WYNIK = PO_WYNIK + 1;
            END
    END
    PO_WYNIK_IDS = SUBSTRING(V_ZNALEZIONE FROM 2 FOR CHAR_LENGTH(V_ZNALEZIONE) - 2);
END^

SET TERM ; ^

COMMIT;

INSERT INTO GRUPA_PRODUKTOWA (ID, KOD, OPIS, SYSTEMOWY, PRODUKT, UZT_ID)
VALUES (1, 'ND', 'Nie dotyczy', 1, 0, 0);
/* Full production, as the group form proposes for a new group: its products are kept in stock. */
INSERT INTO GRUPA_PRODUKTOWA (ID, KOD, OPIS, SYSTEMOWY, PRODUKT, PELNA_PRODUKCJA, UZT_ID)
VALUES (2, 'PRODUKT', 'Produkty', 1, 1, 1, 0);
INSERT INTO KATEGORIE_PRODUKTOW (ID, FK_JM, SYMBOL, OPIS, SYSTEMOWY, UZT_ID)
VALUES (1, 1, 'INNE', 'Inne produkty', 1, 0);
INSERT INTO GRUPY_PRODUKTOW_UZYTKOWNIKA (ID, KOD, OPIS, SYSTEMOWY, UZT_ID, TYP, FK_GPU)
VALUES (1, 'DOMYŚLNA', 'Grupa domyślna', 1, 0, 0, NULL);
INSERT INTO RODZINA (ID, FK_GPR, KOD, NAZWA, SYSTEMOWY, UZT_ID)
VALUES (1, 1, 'ND', 'Nie dotyczy', 1, 0);
INSERT INTO RODZINA_ELEMENTY (ID, FK_GPR, KOD, NAZWA, SYSTEMOWY, UZT_ID)
VALUES (1, 1, 'ND', 'Nie dotyczy', 1, 0);

COMMIT;
