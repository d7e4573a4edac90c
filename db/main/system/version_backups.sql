-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  Database version (WERSJA), the installer of the matching program (INSTALATOR), the log of
  database backups (KOPIE_ZAPASOWE, V_KOPIE_ZAPASOWE) and the formula templates (WZORY).
*/

/*
  One row. WERSJA_PELNA is the schema version the program compares with the database version
  it was built for (at most three parts); AKTUALIZACJA is 1 while a conversion runs;
  WERSJA_KOMPATYBILNA names the older program version that a newer schema still accepts.
*/
CREATE TABLE WERSJA (
    ID                               INTEGER NOT NULL,
    WERSJA_PELNA                     VARCHAR(35) NOT NULL,
    WERSJA_ALFA                      INTEGER DEFAULT 0 NOT NULL,
    AKTUALIZACJA                     INTEGER DEFAULT 0 NOT NULL,
    WERSJA_KOMPATYBILNA              VARCHAR(35),
    CONSTRAINT PK_WERSJA PRIMARY KEY (ID)
);

/* Must equal the database version the program is built for. */
INSERT INTO WERSJA (ID, WERSJA_PELNA, WERSJA_ALFA, AKTUALIZACJA, WERSJA_KOMPATYBILNA)
VALUES (1, '2.2.3125', 0, 0, NULL);

/*
  Filled by whoever upgrades the database; empty in a new database. PODPIS is the Base64 text of
  the Ed25519 signature of PLIK by the maker's update key: an installer runs only when it verifies.
*/
CREATE TABLE INSTALATOR (
    WERSJA                           VARCHAR(35),
    DATA                             TIMESTAMP,
    PLIK                             BLOB SUB_TYPE BINARY,
    PODPIS                           VARCHAR(200)
);

/*
  One row per backup, written when the backup starts; DATA is the time of the insert.
  A log: no foreign key to the workstation, whose removal keeps the backup history.
*/
CREATE TABLE KOPIE_ZAPASOWE (
    ID                               INTEGER NOT NULL,
    FK_KMP                           INTEGER NOT NULL,
    SCIEZKA                          VARCHAR(1000),
    DATA                             TIMESTAMP DEFAULT CURRENT_TIMESTAMP,
    PLIK                             VARCHAR(256),
    UZT_ID                           INTEGER DEFAULT 0 NOT NULL,
    CONSTRAINT PK_KOPIE_ZAPASOWE PRIMARY KEY (ID)
);

CREATE SEQUENCE G_KZP_ID;

CREATE DESCENDING INDEX IX_KOPIE_ZAPASOWE_DATA ON KOPIE_ZAPASOWE (DATA);

SET TERM ^ ;

CREATE TRIGGER T_KOPIE_ZAPASOWE_BI FOR KOPIE_ZAPASOWE
ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.DATA IS NULL) THEN
        NEW.DATA = CURRENT_TIMESTAMP;
END^

SET TERM ; ^

/* Backups with their workstation; a backup of a removed workstation keeps an empty code. */
CREATE VIEW V_KOPIE_ZAPASOWE (ID, FK_KMP, SCIEZKA, PLIK, DATA, KOD, NAZWA_KOMPUTERA, DATA_) AS
SELECT B.ID, B.FK_KMP, B.SCIEZKA, B.PLIK, B.DATA, COALESCE(K.KOD, ''), K.NAZWA_KOMPUTERA,
       CAST(B.DATA AS DATE)
FROM KOPIE_ZAPASOWE B
LEFT JOIN KOMPUTERY K ON K.ID = B.FK_KMP;

/* Quantity formulas over the configuration variables, copied into recipe components. */
CREATE TABLE WZORY (
    ID                               INTEGER NOT NULL,
    WZOR                             VARCHAR(200),
    OPIS                             VARCHAR(1000),
    CONSTRAINT PK_WZORY PRIMARY KEY (ID)
);

CREATE SEQUENCE G_WZR_ID;

COMMIT;
