-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  Workstations (KOMPUTERY) and logins (LOGOWANIA), their views and the procedures that open a
  login record and keep it alive. A workstation row may be inserted with only the columns the
  silent registration gives (ID, KOD, NAZWA_KOMPUTERA, DRUKARKA_DOMYSLNA, AUTOODSWIEZANIE,
  PORT_NAME, BAUD_RATE, UZT_ID, TYP_STANOWISKA): every other required column has a default.
  Automatic backups default to "never", as in the workstation editor.
*/

CREATE TABLE KOMPUTERY (
    ID                               INTEGER NOT NULL,
    KOD                              VARCHAR(35) NOT NULL,
    NAZWA_KOMPUTERA                  VARCHAR(100),
    OPIS                             VARCHAR(100),
    DATA_DODANIA                     TIMESTAMP DEFAULT CURRENT_TIMESTAMP NOT NULL,
    UZT_ID                           INTEGER DEFAULT 0 NOT NULL,
    FK_GPD                           INTEGER,
    ZABLOKUJ_ZMIANE_GPD              INTEGER DEFAULT 0 NOT NULL,
    FK_UZT                           INTEGER DEFAULT 0 NOT NULL,
    FK_GPR                           INTEGER DEFAULT 0 NOT NULL,
    ZABLOKUJ_ZMIANE_GPR              INTEGER DEFAULT 0 NOT NULL,
    AUTOODSWIEZANIE                  INTEGER DEFAULT 0 NOT NULL,
    LOGOWANIE_PRACOWNIKA             INTEGER DEFAULT 0 NOT NULL,
    TRYB_ZMIANY_ETAPU                INTEGER DEFAULT 0 NOT NULL,
    CZYTNIK_AUTOMATYCZNIE            INTEGER DEFAULT 0 NOT NULL,
    WYLOGOWANIE_AUTOMATYCZNE         INTEGER DEFAULT 0 NOT NULL,
    TYP_STANOWISKA                   INTEGER DEFAULT 0 NOT NULL,
    DRUKARKA_FISKALNA                INTEGER DEFAULT 0 NOT NULL,
    PORT_NAME                        VARCHAR(255) DEFAULT 'COM1',
    BAUD_RATE                        VARCHAR(10) DEFAULT 'R_9600',
    DRUKARKA_DOMYSLNA                VARCHAR(200),
    SPRZEDAZ                         INTEGER DEFAULT 0 NOT NULL,
    FK_RBN                           INTEGER DEFAULT 0,
    SCIEZKA_KOPII_ZAPASOWYCH         VARCHAR(1000),
    KOPIE_AUTOMATYCZNE               INTEGER DEFAULT 2 NOT NULL,
    ZGODNOSC_PRACOWNIKA              INTEGER DEFAULT 0 NOT NULL,
    ZGODNOSC_GNIAZDA                 INTEGER DEFAULT 0 NOT NULL,
    CZYTNIK_PO_ZALOGOWANIU           INTEGER DEFAULT 0 NOT NULL,
    DRUKUJ_AUTOMATYCZNIE             INTEGER DEFAULT 0 NOT NULL,
    FK_KMP_WSC                       INTEGER,
    ZGODNOSC_GNIAZDA_BEZ_LOGOWANIA   INTEGER DEFAULT 0 NOT NULL,
    JEDEN_WYDRUK                     INTEGER DEFAULT 0 NOT NULL,
    NIEZGODNOSC_GRUP_PRACOWNIKOW     INTEGER DEFAULT 0 NOT NULL,
    CONSTRAINT PK_KOMPUTERY PRIMARY KEY (ID),
    /* Two computers never share a workstation code: the registration gives a clash a suffix. */
    CONSTRAINT UQ_KOMPUTERY_KOD UNIQUE (KOD)
);

CREATE SEQUENCE G_KMP_ID;

/*
  One row per login. Rows are a log: they carry no foreign keys, so that removing a
  workstation or a user keeps the login history and the change history that refers to it.
*/
CREATE TABLE LOGOWANIA (
    ID                               INTEGER NOT NULL,
    UZT_ID                           INTEGER NOT NULL,
    KMP_ID                           INTEGER NOT NULL,
    ZALOGOWANO                       TIMESTAMP DEFAULT CURRENT_TIMESTAMP NOT NULL,
    WYLOGOWANO                       TIMESTAMP,
    AKTYWNY                          TIMESTAMP,
    FK_KSJ                           INTEGER,
    FK_LGW_OKN                       INTEGER,
    CONSTRAINT PK_LOGOWANIA PRIMARY KEY (ID)
);

CREATE SEQUENCE G_LGW_ID;

/*
  The creation of this database file as its header records it, in seconds since 1970: a copy of
  the file keeps both, a restore from a backup makes a new file and keeps the old value.
*/
CREATE SEQUENCE G_BAZA_UTWORZONA;

CREATE INDEX IX_LOGOWANIA_UZT_ID ON LOGOWANIA (UZT_ID);
CREATE INDEX IX_LOGOWANIA_KMP_ID ON LOGOWANIA (KMP_ID);
CREATE DESCENDING INDEX IX_LOGOWANIA_ZALOGOWANO ON LOGOWANIA (ZALOGOWANO);

COMMIT;

SET TERM ^ ;

EXECUTE BLOCK AS
BEGIN
    EXECUTE STATEMENT 'ALTER SEQUENCE G_BAZA_UTWORZONA RESTART WITH '
        || (SELECT DATEDIFF(SECOND FROM TIMESTAMP '1970-01-01 00:00:00' TO MON$CREATION_DATE) FROM MON$DATABASE);
END^

CREATE TRIGGER T_KOMPUTERY_BI FOR KOMPUTERY
ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.DATA_DODANIA IS NULL) THEN
        NEW.DATA_DODANIA = CURRENT_TIMESTAMP;
END^

/*
  1 while a login is alive: not logged out, and its last sign of life (the keep-alive every
  120 seconds, or the start of the login) is at most 10 minutes old. A run that ended without
  logging out stops counting as alive after that time. In a database restored from a backup
  (G_BAZA_UTWORZONA no longer names the file's creation) a sign of life older than the file is a
  login the backup recorded: never alive.
*/
CREATE FUNCTION F_LGW_AKTYWNY (
    ZALOGOWANO TIMESTAMP,
    AKTYWNY TIMESTAMP,
    WYLOGOWANO TIMESTAMP)
RETURNS INTEGER
AS
BEGIN
    RETURN IIF(WYLOGOWANO IS NULL
               AND COALESCE(AKTYWNY, ZALOGOWANO) >= DATEADD(-600 SECOND TO CURRENT_TIMESTAMP)
               AND NOT EXISTS (SELECT 1 FROM MON$DATABASE D
                               WHERE GEN_ID(G_BAZA_UTWORZONA, 0) <> 0
                                 AND GEN_ID(G_BAZA_UTWORZONA, 0)
                                     <> DATEDIFF(SECOND FROM TIMESTAMP '1970-01-01 00:00:00' TO D.MON$CREATION_DATE)
                                 AND COALESCE(:AKTYWNY, :ZALOGOWANO) < D.MON$CREATION_DATE),
               1, 0);
END^

/*
  1 while the login of a run is alive: its row of LOGOWANIA open and signed of life lately
  (F_LGW_AKTYWNY), unless it is this attachment's own login, or another attachment carrying its mark.
  The login row decides for the workstations the monitoring tables do not show (a database user sees
  only its own attachments there, however many workstations share it); the mark keeps a run alive
  whose login has gone quiet while its attachment still works.
*/
CREATE FUNCTION F_LGW_ZYWY (PI_LGW_ID INTEGER) RETURNS SMALLINT
AS
BEGIN
    IF (PI_LGW_ID IS NULL) THEN
        RETURN 0;
    IF (PI_LGW_ID IS DISTINCT FROM CAST(RDB$GET_CONTEXT('USER_SESSION', 'LGW_ID') AS INTEGER)
        AND EXISTS (SELECT 1 FROM LOGOWANIA L
                    WHERE L.ID = :PI_LGW_ID AND F_LGW_AKTYWNY(L.ZALOGOWANO, L.AKTYWNY, L.WYLOGOWANO) = 1)) THEN
        RETURN 1;
    RETURN IIF(EXISTS (SELECT 1 FROM MON$CONTEXT_VARIABLES V
                       WHERE V.MON$VARIABLE_NAME = 'LGW_ID' AND V.MON$VARIABLE_VALUE = CAST(:PI_LGW_ID AS VARCHAR(20))
                         AND V.MON$ATTACHMENT_ID <> CURRENT_CONNECTION), 1, 0);
END^

/*
  Opens the login record of a user on a workstation. The user counts as already logged in
  while a login of his on another workstation is alive (F_LGW_AKTYWNY); a login of his left
  open on this same workstation belongs to an earlier run of the program there, which only
  one instance may run, and does not block.
  Result: the new record's ID in PO_WYNIK and PO_INFO; 0 when the user is logged in
  elsewhere; -235 when the user or the workstation does not exist. PI_OKN_ID may be absent.
*/
CREATE PROCEDURE P_LGW_LOGUJ (
    PI_UZT_ID INTEGER,
    PI_KMP_ID INTEGER,
    PI_OKN_ID INTEGER DEFAULT NULL)
RETURNS (
    PO_WYNIK INTEGER,
    PO_INFO INTEGER)
AS
DECLARE VARIABLE V_ID INTEGER;
BEGIN
    PO_INFO = 0;
    IF (NOT EXISTS (SELECT 1 FROM UZYTKOWNICY WHERE ID = :PI_UZT_ID)
        OR NOT EXISTS (SELECT 1 FROM KOMPUTERY WHERE ID = :PI_KMP_ID)) THEN
    BEGIN
        PO_WYNIK = -235;
        EXIT;
    END

    IF (EXISTS (SELECT 1 FROM LOGOWANIA L
                WHERE L.UZT_ID = :PI_UZT_ID
                  AND L.KMP_ID <> :PI_KMP_ID
                  AND L.WYLOGOWANO IS NULL
                  AND F_LGW_AKTYWNY(L.ZALOGOWANO, L.AKTYWNY, L.WYLOGOWANO) = 1)) THEN
    BEGIN
        PO_WYNIK = 0;
        EXIT;
    END

    V_ID = NEXT VALUE FOR G_LGW_ID;
    INSERT INTO LOGOWANIA (ID, UZT_ID, KMP_ID, ZALOGOWANO, AKTYWNY, FK_LGW_OKN)
    VALUES (:V_ID, :PI_UZT_ID, :PI_KMP_ID, CURRENT_TIMESTAMP, CURRENT_TIMESTAMP, :PI_OKN_ID);

    PO_INFO = RDB$SET_CONTEXT('USER_SESSION', 'LGW_ID', :V_ID); /* the attachment's login mark */
    PO_WYNIK = V_ID;
    PO_INFO = V_ID;
END^

/*
  Renews the sign of life of an open login. Result: 1; 0 when no open login has that ID
  (it was logged out or removed), which the caller does not report.
*/
CREATE PROCEDURE P_LGW_AKTYWNY (
    PI_LGW_ID INTEGER)
RETURNS (
    PO_WYNIK INTEGER)
AS
BEGIN
    UPDATE LOGOWANIA
    SET AKTYWNY = CURRENT_TIMESTAMP
    WHERE ID = :PI_LGW_ID
      AND WYLOGOWANO IS NULL;
    PO_WYNIK = IIF(ROW_COUNT > 0, 1, 0);
END^

SET TERM ; ^

/* The administration's list of workstations. */
CREATE VIEW V_KOMPUTERY (ID, KOD, NAZWA_KOMPUTERA, OPIS, DATA_REJESTRACJI,
        DATA_OSTATNIEGO_LOGOWANIA, TYP_STANOWISKA, DRUKARKA_FISKALNA, DRUKARKA_DOMYSLNA,
        KOPIE_AUTOMATYCZNE) AS
SELECT K.ID, K.KOD, K.NAZWA_KOMPUTERA, K.OPIS, K.DATA_DODANIA,
       (SELECT MAX(L.ZALOGOWANO) FROM LOGOWANIA L WHERE L.KMP_ID = K.ID),
       K.TYP_STANOWISKA, K.DRUKARKA_FISKALNA, K.DRUKARKA_DOMYSLNA, K.KOPIE_AUTOMATYCZNE
FROM KOMPUTERY K;

COMMIT;
