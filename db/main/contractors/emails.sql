-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  E-mail messages the system sends (EMAILE) and their recipients (EMAIL_ODBIORCY, removed with
  their message). The first insert of a message gives neither STATUS, NOWY nor DATA: a new
  message is unsent (STATUS 0) and dated at its insert, since the program never writes DATA.
  A message keeps its text when its contractor or document is deleted (without them).
*/

CREATE TABLE EMAILE (
    ID                              INTEGER NOT NULL,
    TEMAT                           VARCHAR(200),
    TRESC                           VARCHAR(1000),
    NAZWA_NADAWCY                   VARCHAR(100),
    ADRES_NADAWCY                   VARCHAR(100),
    STATUS                          INTEGER DEFAULT 0 NOT NULL,
    UZT_ID                          INTEGER DEFAULT 0 NOT NULL,
    FK_UZT                          INTEGER NOT NULL,
    FK_KNT                          INTEGER,
    NOWY                            INTEGER DEFAULT 0 NOT NULL,
    DATA                            TIMESTAMP,
    FK_DEW                          INTEGER,
    CONSTRAINT PK_EMAILE PRIMARY KEY (ID),
    CONSTRAINT FK_EML_UZT FOREIGN KEY (FK_UZT) REFERENCES UZYTKOWNICY (ID),
    CONSTRAINT FK_EML_KNT FOREIGN KEY (FK_KNT) REFERENCES KONTRAHENCI (ID) ON DELETE SET NULL,
    CONSTRAINT FK_EML_DEW FOREIGN KEY (FK_DEW) REFERENCES DOKUMENTY_EWIDENCJA (ID) ON DELETE SET NULL
);

CREATE SEQUENCE G_EML_ID;

/* The message list of a user who is not an administrator. */
CREATE INDEX IX_EMAILE_FK_UZT ON EMAILE (FK_UZT);

CREATE TABLE EMAIL_ODBIORCY (
    ID                              INTEGER NOT NULL,
    NAZWA_ODBIORCY                  VARCHAR(200),
    ADRES_ODBIORCY                  VARCHAR(200),
    FK_EML                          INTEGER NOT NULL,
    UZT_ID                          INTEGER DEFAULT 0 NOT NULL,
    CONSTRAINT PK_EMAIL_ODBIORCY PRIMARY KEY (ID),
    CONSTRAINT FK_EOD_EML FOREIGN KEY (FK_EML) REFERENCES EMAILE (ID) ON DELETE CASCADE
);

CREATE SEQUENCE G_EOD_ID;

SET TERM ^ ;

CREATE TRIGGER T_EMAILE_BI FOR EMAILE BEFORE INSERT POSITION 0 AS
BEGIN
    IF (NEW.DATA IS NULL) THEN
        NEW.DATA = CURRENT_TIMESTAMP;
END^

SET TERM ; ^

COMMIT;
