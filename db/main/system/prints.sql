-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  Print groups (WYDRUKI_GRUPY) and print schemas (WYDRUKI_SCHEMATY): stored report layouts
  with the sort orders they impose on a print's data. A group is fixed data, one row per
  kind of print; a print whose group has no row works without template management, so a
  schema's GRUPA carries no foreign key.
*/
CREATE TABLE WYDRUKI_GRUPY (
    ID                               INTEGER NOT NULL,
    KOD                              VARCHAR(35) NOT NULL,
    NAZWA                            VARCHAR(100),
    SYSTEMOWY                        INTEGER DEFAULT 0 NOT NULL,
    DOSTEPNY                         INTEGER DEFAULT 0 NOT NULL,
    UZT_ID                           INTEGER DEFAULT 0 NOT NULL,
    DS_SORTOWANIE                    VARCHAR(100),
    DS_SORTOWANIE_DETAIL             VARCHAR(100),
    PROPDATA                         BLOB SUB_TYPE TEXT,
    DS_SORTOWANIE_DETAIL2            VARCHAR(100),
    CONSTRAINT PK_WYDRUKI_GRUPY PRIMARY KEY (ID)
);

/* A schema the program adds is a user's schema: SYSTEMOWY defaults to 0. */
CREATE TABLE WYDRUKI_SCHEMATY (
    ID                               INTEGER NOT NULL,
    KOD                              VARCHAR(35) NOT NULL,
    OPIS                             VARCHAR(1000),
    GRUPA                            INTEGER DEFAULT 1 NOT NULL,
    DOMYSLNY                         INTEGER DEFAULT 0 NOT NULL,
    UZT_ID                           INTEGER DEFAULT 0 NOT NULL,
    SYGNATURA                        VARCHAR(100),
    SYSTEMOWY                        INTEGER DEFAULT 0 NOT NULL,
    SORTOWANIE                       VARCHAR(1000),
    SORTOWANIE_DETAIL                VARCHAR(1000),
    NIEAKTYWNY                       INTEGER DEFAULT 0 NOT NULL,
    SORTOWANIE_ALIASY                VARCHAR(1000),
    SORTOWANIE_DETAIL_ALIASY         VARCHAR(1000),
    SORTOWANIE_DETAIL2               VARCHAR(1000),
    SORTOWANIE_DETAIL2_ALIASY        VARCHAR(1000),
    SCHEMAT_XML                      BLOB SUB_TYPE TEXT,
    CONSTRAINT PK_WYDRUKI_SCHEMATY PRIMARY KEY (ID)
);

CREATE SEQUENCE G_WSC_ID;

CREATE INDEX IX_WYDRUKI_SCHEMATY_GRUPA ON WYDRUKI_SCHEMATY (GRUPA);

CREATE VIEW V_WYDRUKI_SCHEMATY (ID, KOD, OPIS, GRUPA, DOMYSLNY) AS
SELECT S.ID, S.KOD, S.OPIS, S.GRUPA, S.DOMYSLNY
FROM WYDRUKI_SCHEMATY S;

COMMIT;
