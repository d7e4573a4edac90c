-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  Registers (EWIDENCJA) and attachments: headers (ZALACZNIKI_NAGLOWKI) name the record an
  attached document belongs to by MI and ID_REKORDU; versions (ZALACZNIKI) hold its name,
  size, format, owner and, for stored layouts, their text. The bytes of a version live in
  BINARIA of the binaries database under the version's ID.
*/

/*
  One row per list: whether its rows carry the attachments and photos tabs, and the entity
  number (MI_TABELA) under which their attachments are filed. NAZWA is the register's name
  shown by the list of all attachments.
*/
CREATE TABLE EWIDENCJA (
    ID                               INTEGER NOT NULL,
    MI                               INTEGER NOT NULL,
    ZALACZNIKI                       INTEGER DEFAULT 0 NOT NULL,
    MODEL                            VARCHAR(35),
    MI_TABELA                        INTEGER DEFAULT 0 NOT NULL,
    ZDJECIA                          INTEGER DEFAULT 0 NOT NULL,
    NAZWA                            VARCHAR(100),
    CONSTRAINT PK_EWIDENCJA PRIMARY KEY (ID)
);

CREATE INDEX IX_EWIDENCJA_MI ON EWIDENCJA (MI);
CREATE INDEX IX_EWIDENCJA_MI_TABELA ON EWIDENCJA (MI_TABELA);

CREATE TABLE ZALACZNIKI_NAGLOWKI (
    ID                               INTEGER NOT NULL,
    MI                               INTEGER NOT NULL,
    ID_REKORDU                       INTEGER NOT NULL,
    CONSTRAINT PK_ZALACZNIKI_NAGLOWKI PRIMARY KEY (ID)
);

CREATE SEQUENCE G_ZNG_ID;

CREATE INDEX IX_ZALACZNIKI_NAGLOWKI_REKORD ON ZALACZNIKI_NAGLOWKI (MI, ID_REKORDU);

/*
  One row per version. Writers give neither WERSJA, NAJNOWSZY nor DATA_DODANIA: a new version
  gets the next number within its header and becomes the header's only newest version.
  MI and ID_REKORDU repeat the header's, for readers that select versions by record.
*/
CREATE TABLE ZALACZNIKI (
    ID                               INTEGER NOT NULL,
    FK_UZT                           INTEGER DEFAULT 0 NOT NULL,
    STATUS                           INTEGER DEFAULT 0 NOT NULL,
    UZT_ID                           INTEGER DEFAULT 0 NOT NULL,
    KOD                              VARCHAR(35),
    OPIS                             VARCHAR(1000),
    ROZMIAR_PLIKU                    INTEGER DEFAULT 0 NOT NULL,
    NAZWA_PLIKU                      VARCHAR(256),
    ZDJECIE_ASORTYMENTU              INTEGER DEFAULT 0 NOT NULL,
    NOWY                             INTEGER DEFAULT 0 NOT NULL,
    FORMAT                           INTEGER DEFAULT 0 NOT NULL,
    FK_ZLC_UZT_WLASCICIEL            INTEGER,
    ZLC_PRYWATNY                     INTEGER DEFAULT 0 NOT NULL,
    PREZENTACJA                      VARCHAR(200),
    PLIK_INI                         BLOB SUB_TYPE TEXT,
    MODEL                            VARCHAR(35),
    DATA_DODANIA                     TIMESTAMP DEFAULT CURRENT_TIMESTAMP,
    FK_ZLC_ZNG                       INTEGER NOT NULL,
    WERSJA                           INTEGER DEFAULT 1 NOT NULL,
    NAJNOWSZY                        INTEGER DEFAULT 1 NOT NULL,
    MI                               INTEGER NOT NULL,
    ID_REKORDU                       INTEGER NOT NULL,
    CONSTRAINT PK_ZALACZNIKI PRIMARY KEY (ID),
    CONSTRAINT UQ_ZALACZNIKI_WERSJA UNIQUE (FK_ZLC_ZNG, WERSJA),
    CONSTRAINT FK_ZLC_ZNG FOREIGN KEY (FK_ZLC_ZNG) REFERENCES ZALACZNIKI_NAGLOWKI (ID)
);

CREATE SEQUENCE G_ZLC_ID;

CREATE INDEX IX_ZALACZNIKI_REKORD ON ZALACZNIKI (MI, ID_REKORDU);

SET TERM ^ ;

/*
  Numbers a new version within its header and keeps the owning record in step with the
  header. The header row is locked first, so concurrent versions of one document are
  numbered one after the other.
*/
CREATE TRIGGER T_ZALACZNIKI_BIU FOR ZALACZNIKI
ACTIVE BEFORE INSERT OR UPDATE POSITION 0
AS
DECLARE VARIABLE V_NAGLOWEK INTEGER;
BEGIN
    IF (INSERTING OR NEW.FK_ZLC_ZNG IS DISTINCT FROM OLD.FK_ZLC_ZNG) THEN
        SELECT N.ID, N.MI, N.ID_REKORDU
        FROM ZALACZNIKI_NAGLOWKI N
        WHERE N.ID = NEW.FK_ZLC_ZNG
        WITH LOCK
        INTO :V_NAGLOWEK, NEW.MI, NEW.ID_REKORDU;

    IF (INSERTING) THEN
    BEGIN
        NEW.WERSJA = COALESCE((SELECT MAX(Z.WERSJA) FROM ZALACZNIKI Z
                               WHERE Z.FK_ZLC_ZNG = NEW.FK_ZLC_ZNG), 0) + 1;
        NEW.NAJNOWSZY = 1;
        IF (NEW.DATA_DODANIA IS NULL) THEN
            NEW.DATA_DODANIA = CURRENT_TIMESTAMP;
    END
END^

CREATE TRIGGER T_ZALACZNIKI_AI FOR ZALACZNIKI
ACTIVE AFTER INSERT POSITION 0
AS
BEGIN
    UPDATE ZALACZNIKI
    SET NAJNOWSZY = 0
    WHERE FK_ZLC_ZNG = NEW.FK_ZLC_ZNG
      AND ID <> NEW.ID
      AND NAJNOWSZY <> 0;
END^

/* Deleting the newest version makes the highest remaining one the newest. */
CREATE TRIGGER T_ZALACZNIKI_AD FOR ZALACZNIKI
ACTIVE AFTER DELETE POSITION 0
AS
BEGIN
    IF (OLD.NAJNOWSZY = 1) THEN
        UPDATE ZALACZNIKI
        SET NAJNOWSZY = 1
        WHERE ID = (SELECT FIRST 1 Z.ID FROM ZALACZNIKI Z
                    WHERE Z.FK_ZLC_ZNG = OLD.FK_ZLC_ZNG
                    ORDER BY Z.WERSJA DESC);
END^

SET TERM ; ^

/*
  Versions with their owning record and owner. The owner is the user who made a layout
  (FK_ZLC_UZT_WLASCICIEL), otherwise the user who added the version; WYSWIETL is 0 for a
  version every user may see and the owner's ID for a private one.
*/
CREATE VIEW V_ZALACZNIKI (ID, MI, ID_REKORDU, FK_UZT, STATUS, UZT_ID, KOD, OPIS, ROZMIAR_PLIKU,
        NAZWA_PLIKU, ZDJECIE_ASORTYMENTU, FORMAT, WYSWIETL, PRYWATNY, ID_WLASCICIELA, WLASCICIEL,
        PREZENTACJA, DATA_DODANIA, NAZWA_EWIDENCJI, FK_ZLC_UZT_WLASCICIEL, WERSJA, NAJNOWSZY) AS
SELECT Z.ID, N.MI, N.ID_REKORDU, Z.FK_UZT, Z.STATUS, Z.UZT_ID, Z.KOD, Z.OPIS,
       CAST(Z.ROZMIAR_PLIKU AS VARCHAR(13)), Z.NAZWA_PLIKU, Z.ZDJECIE_ASORTYMENTU, Z.FORMAT,
       IIF(Z.ZLC_PRYWATNY = 1, COALESCE(NULLIF(Z.FK_ZLC_UZT_WLASCICIEL, 0), Z.FK_UZT), 0),
       Z.ZLC_PRYWATNY,
       COALESCE(NULLIF(Z.FK_ZLC_UZT_WLASCICIEL, 0), Z.FK_UZT),
       U.KOD, Z.PREZENTACJA, Z.DATA_DODANIA,
       (SELECT FIRST 1 E.NAZWA FROM EWIDENCJA E WHERE E.MI_TABELA = N.MI ORDER BY E.ID),
       Z.FK_ZLC_UZT_WLASCICIEL, Z.WERSJA, Z.NAJNOWSZY
FROM ZALACZNIKI Z
JOIN ZALACZNIKI_NAGLOWKI N ON N.ID = Z.FK_ZLC_ZNG
LEFT JOIN UZYTKOWNICY U ON U.ID = COALESCE(NULLIF(Z.FK_ZLC_UZT_WLASCICIEL, 0), Z.FK_UZT);

COMMIT;
