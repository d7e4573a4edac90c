-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  CN codes of goods (KODY_CN) with their supplementary unit (FK_JM, NULL for none), and the
  labels (ETYKIETY) that users define for a register (FK_ETK_EWD, a row of EWIDENCJA) and attach
  to its records. The product label view waits for production orders and serial numbers
  (PENDING.md).
*/

CREATE TABLE KODY_CN (
    ID                              INTEGER NOT NULL,
    KOD                             VARCHAR(35),
    OPIS                            VARCHAR(1000),
    MASA                            INTEGER DEFAULT 0 NOT NULL,
    FK_JM                           INTEGER,
    UZT_ID                          INTEGER DEFAULT 0 NOT NULL,
    SYSTEMOWY                       INTEGER DEFAULT 0 NOT NULL,
    CONSTRAINT PK_KODY_CN PRIMARY KEY (ID),
    CONSTRAINT UQ_KODY_CN_KOD UNIQUE (KOD),
    CONSTRAINT FK_KCN_JM FOREIGN KEY (FK_JM) REFERENCES JM (ID)
);

CREATE SEQUENCE G_KCN_ID;

CREATE TABLE ETYKIETY (
    ID                              INTEGER NOT NULL,
    VYN_ETYKIETA                    VARCHAR(100),
    KOLOR_ETYKIETY                  INTEGER,
    FK_ETK_EWD                      INTEGER NOT NULL,
    STATUS                          INTEGER DEFAULT 0 NOT NULL,
    UZT_ID                          INTEGER DEFAULT 0 NOT NULL,
    CONSTRAINT PK_ETYKIETY PRIMARY KEY (ID),
    CONSTRAINT FK_ETK_EWD FOREIGN KEY (FK_ETK_EWD) REFERENCES EWIDENCJA (ID) ON DELETE CASCADE
);

CREATE SEQUENCE G_ETK_ID;

/* The supplementary unit as text: its symbol, empty for a code without one. */
CREATE VIEW V_KODY_CN (ID, KOD, OPIS, JEDNOSTKA, MASA) AS
SELECT K.ID, K.KOD, K.OPIS, COALESCE(J.SYMBOL, ''), K.MASA
FROM KODY_CN K
LEFT JOIN JM J ON J.ID = K.FK_JM;

/* Labels with the list identifier of their register, by which a list selects its labels. */
CREATE VIEW V_ETYKIETY (ID, VYN_ETYKIETA, KOLOR_ETYKIETY, STATUS_ETYKIETY, EWD_ID, MI) AS
SELECT E.ID, E.VYN_ETYKIETA, E.KOLOR_ETYKIETY, E.STATUS, E.FK_ETK_EWD, W.MI
FROM ETYKIETY E
JOIN EWIDENCJA W ON W.ID = E.FK_ETK_EWD;

COMMIT;
