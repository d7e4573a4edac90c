-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  CMR consignment notes (CMR): free-text boxes of the note; NOWY is 1 until the note is first saved
  through its edit form, the payment flags 0 or 1. The documents travelling with a note
  (CMR_2_DEW): one link row per document and note, each pair once; deleting a note deletes its links.
  The print group of the note (29) with its data-set bindings and its default template, so that a
  new database prints a note.
*/

CREATE TABLE CMR (
    ID                              INTEGER NOT NULL,
    MIEJSCE_ZALADUNKU               VARCHAR(100),
    DATA_ZALADUNKU                  DATE,
    DOKUMENTY                       VARCHAR(500),
    INSTRUKCJE_NADAWCY              VARCHAR(500),
    PRZEWOZNE                       VARCHAR(200),
    PRZEWOZNE_ZAPLACONE             INTEGER DEFAULT 0 NOT NULL,
    PRZEWOZNE_NIEZAPLACONE          INTEGER DEFAULT 0 NOT NULL,
    ZAPLATA                         VARCHAR(100),
    KOLEJNI_PRZEWOZNICY             VARCHAR(500),
    DATA_WYSTAWIENIA                DATE,
    MIEJSCE_WYSTAWIENIA             VARCHAR(100),
    POSTANOWIENIA_SPECJALNE         VARCHAR(500),
    MIEJSCE_PRZEZNACZENIA           VARCHAR(500),
    ODBIORCA                        VARCHAR(500),
    NOWY                            INTEGER DEFAULT 1 NOT NULL,
    PRZEWOZNIK                      VARCHAR(500),
    CONSTRAINT PK_CMR PRIMARY KEY (ID)
);

CREATE SEQUENCE G_CMR_ID;

CREATE TABLE CMR_2_DEW (
    ID                              INTEGER NOT NULL,
    FK_DEW                          INTEGER NOT NULL,
    FK_CMR                          INTEGER NOT NULL,
    CONSTRAINT PK_CMR_2_DEW PRIMARY KEY (ID),
    CONSTRAINT UQ_CMR2DEW_PARA UNIQUE (FK_CMR, FK_DEW)
);

CREATE SEQUENCE G_CMRDOK_ID;

ALTER TABLE CMR_2_DEW
    ADD CONSTRAINT FK_CMR2DEW_CMR FOREIGN KEY (FK_CMR) REFERENCES CMR (ID) ON DELETE CASCADE,
    ADD CONSTRAINT FK_CMR2DEW_DEW FOREIGN KEY (FK_DEW) REFERENCES DOKUMENTY_EWIDENCJA (ID);

INSERT INTO WYDRUKI_GRUPY (ID, KOD, NAZWA, SYSTEMOWY, DOSTEPNY, DS_SORTOWANIE, DS_SORTOWANIE_DETAIL)
VALUES (29, 'CMR', 'List przewozowy CMR', 1, 1, 'dsDokument', 'dsSpecyfikacja');

INSERT INTO WYDRUKI_SCHEMATY (ID, KOD, OPIS, GRUPA, DOMYSLNY, SYSTEMOWY, SORTOWANIE, SCHEMAT_XML)
VALUES (NEXT VALUE FOR G_WSC_ID, 'List przewozowy CMR', 'List przewozowy CMR ze specyfikacją towarów', 29, 1, 1, NULL,
FILE_TEXT('templates/cmr/consignment_note.xml'));

COMMIT;
