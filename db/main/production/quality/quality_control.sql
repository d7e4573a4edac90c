-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  Quality control: the controls (KONTROLA_JAKOSCI), their defect lines (WKN_2_KJK), the catalogue of
  control results (WYNIKI_KONTROLI) and its groups (WYNIKI_KONTROLI_GRUPY).

  - A row inserted without ID takes it from its table's generator (G_KJK_ID, G_W2K_ID, G_WKN_ID,
    G_WKG_ID), the names the key service derives.
  - A control checks a batch (FK_PRT), a production stage (FK_EPR) or a production-order item
    (FK_ZPRPZ); a reference of 0 or less is stored as NULL (T_KONTROLA_JAKOSCI_BIU), so the keys hold.
    KJK_STATUS is 0 while the control is open and 1 once finished; WYNIK 0 negative, 1 positive (the
    default). A batch has at most one control (UQ_KJK_FK_PRT; controls of stages and items carry NULL
    there), so two workstations never start two controls of one batch.
  - A control is a document of the system kind "KJK" (DOKUMENTY): a row written without FK_DKM gets
    that kind, without a date of issue today's date, without UZT_ID its controller. NOWY is 1 until the
    control dialog saves it; NUMER stays 0 until P_KJK_WYPELNIJ numbers it.
  - Defect lines go with their control; a result named by a line, a group named by a result or by
    a product (PRODUKTY.FK_WKG, NULL for none) is not deleted. A batch whose control is deleted is
    no longer marked with it (PARTIE.FK_PRT_KJK).
  - F_ZPRPZ_POSTEP: the progress of a production-order item, the share of its stages finished in
    percent to four decimals (0 without stages), as every view of items shows it.
*/

CREATE TABLE WYNIKI_KONTROLI_GRUPY (
    ID                              INTEGER NOT NULL,
    KOD                             VARCHAR(35) NOT NULL,
    OPIS                            VARCHAR(1000),
    UZT_ID                          INTEGER DEFAULT 0 NOT NULL,
    PROCEDURA                       BLOB SUB_TYPE TEXT,
    CONSTRAINT PK_WYNIKI_KONTROLI_GRUPY PRIMARY KEY (ID)
);

CREATE SEQUENCE G_WKG_ID;

CREATE TABLE WYNIKI_KONTROLI (
    ID                              INTEGER NOT NULL,
    KOD                             VARCHAR(35) NOT NULL,
    OPIS                            VARCHAR(1000),
    SYSTEMOWY                       INTEGER DEFAULT 0 NOT NULL,
    FK_WKG                          INTEGER NOT NULL,
    UZT_ID                          INTEGER DEFAULT 0 NOT NULL,
    CONSTRAINT PK_WYNIKI_KONTROLI PRIMARY KEY (ID),
    CONSTRAINT FK_WKN_WKG FOREIGN KEY (FK_WKG) REFERENCES WYNIKI_KONTROLI_GRUPY (ID)
);

CREATE SEQUENCE G_WKN_ID;

CREATE TABLE KONTROLA_JAKOSCI (
    ID                              INTEGER NOT NULL,
    FK_EPR                          INTEGER,
    FK_UZT                          INTEGER NOT NULL,
    DATA_KONTROLI                   DATE,
    UWAGI                           VARCHAR(1000),
    WYNIK                           INTEGER DEFAULT 1 NOT NULL,
    UZT_ID                          INTEGER DEFAULT 0 NOT NULL,
    FK_PRT                          INTEGER,
    FK_ZPRPZ                        INTEGER,
    NUMER                           INTEGER DEFAULT 0 NOT NULL,
    SERIA                           VARCHAR(6),
    KOD                             VARCHAR(35) DEFAULT '' NOT NULL,
    FK_DKM                          INTEGER NOT NULL,
    DATA_WYSTAWIENIA                DATE,
    KJK_STATUS                      INTEGER DEFAULT 0 NOT NULL,
    FK_KJK_DEW                      INTEGER,
    NOWY                            INTEGER DEFAULT 1 NOT NULL,
    CONSTRAINT PK_KONTROLA_JAKOSCI PRIMARY KEY (ID),
    CONSTRAINT FK_KJK_EPR FOREIGN KEY (FK_EPR) REFERENCES ETAPY_PRODUKCJI (ID),
    CONSTRAINT FK_KJK_PRT FOREIGN KEY (FK_PRT) REFERENCES PARTIE (ID),
    CONSTRAINT FK_KJK_ZPRPZ FOREIGN KEY (FK_ZPRPZ) REFERENCES ZLECENIE_PRODUKCYJNE_POZYCJE (ID),
    CONSTRAINT FK_KJK_DKM FOREIGN KEY (FK_DKM) REFERENCES DOKUMENTY (ID),
    CONSTRAINT FK_KJK_DEW FOREIGN KEY (FK_KJK_DEW) REFERENCES DOKUMENTY_EWIDENCJA (ID) ON DELETE SET NULL,
    CONSTRAINT UQ_KJK_FK_PRT UNIQUE (FK_PRT)
);

CREATE SEQUENCE G_KJK_ID;
CREATE INDEX IX_KJK_FK_UZT ON KONTROLA_JAKOSCI (FK_UZT);

CREATE TABLE WKN_2_KJK (
    ID                              INTEGER NOT NULL,
    FK_WKN                          INTEGER NOT NULL,
    FK_KJK                          INTEGER NOT NULL,
    ILOSC                           NUMERIC(18,4) DEFAULT 0 NOT NULL,
    UWAGI                           VARCHAR(1000),
    FK_W2K_PRT                      INTEGER,
    CONSTRAINT PK_WKN_2_KJK PRIMARY KEY (ID),
    CONSTRAINT FK_W2K_WKN FOREIGN KEY (FK_WKN) REFERENCES WYNIKI_KONTROLI (ID),
    CONSTRAINT FK_W2K_KJK FOREIGN KEY (FK_KJK) REFERENCES KONTROLA_JAKOSCI (ID) ON DELETE CASCADE,
    CONSTRAINT FK_W2K_PRT FOREIGN KEY (FK_W2K_PRT) REFERENCES PARTIE (ID) ON DELETE SET NULL
);

CREATE SEQUENCE G_W2K_ID;

ALTER TABLE PRODUKTY
    ADD CONSTRAINT FK_PRD_WKG FOREIGN KEY (FK_WKG) REFERENCES WYNIKI_KONTROLI_GRUPY (ID);
ALTER TABLE PARTIE
    ADD CONSTRAINT FK_PRT_KJK FOREIGN KEY (FK_PRT_KJK) REFERENCES KONTROLA_JAKOSCI (ID) ON DELETE SET NULL;

SET TERM ^ ;

CREATE FUNCTION F_ZPRPZ_POSTEP (ZPRPZ_ID INTEGER)
RETURNS NUMERIC(18,4)
AS
BEGIN
    RETURN (SELECT CAST(COALESCE(100.0000 * SUM(IIF(E.ZAKONCZONY = 1, 1, 0)) / NULLIF(COUNT(*), 0), 0) AS NUMERIC(18,4))
            FROM ETAPY_PRODUKCJI E WHERE E.FK_ZPRPZ = :ZPRPZ_ID);
END^

CREATE TRIGGER T_WYNIKI_KONTROLI_GRUPY_BI FOR WYNIKI_KONTROLI_GRUPY
ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.ID IS NULL) THEN
        NEW.ID = NEXT VALUE FOR G_WKG_ID;
END^

CREATE TRIGGER T_WYNIKI_KONTROLI_BI FOR WYNIKI_KONTROLI
ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.ID IS NULL) THEN
        NEW.ID = NEXT VALUE FOR G_WKN_ID;
END^

CREATE TRIGGER T_KONTROLA_JAKOSCI_BIU FOR KONTROLA_JAKOSCI
ACTIVE BEFORE INSERT OR UPDATE POSITION 0
AS
BEGIN
    IF (INSERTING AND NEW.ID IS NULL) THEN
        NEW.ID = NEXT VALUE FOR G_KJK_ID;
    IF (NEW.FK_PRT <= 0) THEN
        NEW.FK_PRT = NULL;
    IF (NEW.FK_EPR <= 0) THEN
        NEW.FK_EPR = NULL;
    IF (NEW.FK_ZPRPZ <= 0) THEN
        NEW.FK_ZPRPZ = NULL;
    IF (NEW.FK_KJK_DEW <= 0) THEN
        NEW.FK_KJK_DEW = NULL;
    IF (INSERTING) THEN
    BEGIN
        IF (NEW.FK_DKM IS NULL) THEN
            SELECT ID FROM DOKUMENTY WHERE KOD = 'KJK' INTO NEW.FK_DKM;
        IF (NEW.DATA_WYSTAWIENIA IS NULL) THEN
            NEW.DATA_WYSTAWIENIA = CURRENT_DATE;
        IF (COALESCE(NEW.UZT_ID, 0) = 0) THEN
            NEW.UZT_ID = NEW.FK_UZT;
    END
END^

CREATE TRIGGER T_WKN_2_KJK_BI FOR WKN_2_KJK
ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.ID IS NULL) THEN
        NEW.ID = NEXT VALUE FOR G_W2K_ID;
    IF (NEW.FK_W2K_PRT <= 0) THEN
        NEW.FK_W2K_PRT = NULL;
END^

SET TERM ; ^

COMMIT;
