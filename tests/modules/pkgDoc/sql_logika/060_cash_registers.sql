-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  Test only, to be removed when the cash and bank records (subsystem 55) create them: the registers
  RACHUNKI_BANKOWE, the cash reports RAPORTY_KB and the payment-method view V_SPOSOB_ZAPLATY under
  their real names, as far as the document approval dialog reads them (the firm's registers of a
  currency, the open report covering a day, a method's register and its kind).
*/

CREATE TABLE RACHUNKI_BANKOWE (
    ID                 INTEGER NOT NULL,
    REJESTR            INTEGER DEFAULT 1 NOT NULL,
    FK_BNK             INTEGER DEFAULT 0 NOT NULL,
    FK_KNT             INTEGER DEFAULT 0 NOT NULL,
    FK_DKM             INTEGER DEFAULT 0 NOT NULL,
    FK_WLT             INTEGER DEFAULT 1 NOT NULL,
    RODZAJ             INTEGER DEFAULT 0 NOT NULL,
    KOD                VARCHAR(35) NOT NULL,
    SERIA              VARCHAR(35),
    NAZWA              VARCHAR(100),
    NR_RACHUNKU        VARCHAR(50) DEFAULT '' NOT NULL,
    SALDO_BO           NUMERIC(18,4) DEFAULT 0 NOT NULL,
    SALDO_BZ           NUMERIC(18,4) DEFAULT 0 NOT NULL,
    OKRES_RAPORTOW     INTEGER DEFAULT 0 NOT NULL,
    UZT_ID             INTEGER DEFAULT 0 NOT NULL,
    SYSTEMOWY          INTEGER DEFAULT 0 NOT NULL,
    WYDRUK             INTEGER DEFAULT 0 NOT NULL,
    NIEAKTYWNY         INTEGER DEFAULT 0 NOT NULL,
    DOMYSLNY           INTEGER DEFAULT 0 NOT NULL,
    CONSTRAINT PK_RACHUNKI_BANKOWE PRIMARY KEY (ID)
);

CREATE TABLE RAPORTY_KB (
    ID                         INTEGER NOT NULL,
    FK_RBN                     INTEGER NOT NULL,
    FK_DKM                     INTEGER DEFAULT 0 NOT NULL,
    DATA_WYSTAWIENIA           DATE,
    NUMER                      INTEGER DEFAULT 0 NOT NULL,
    SERIA                      VARCHAR(35),
    KOD                        VARCHAR(35) NOT NULL,
    NUMER_OBCY                 VARCHAR(35),
    SALDO_BO                   NUMERIC(18,4) DEFAULT 0 NOT NULL,
    OBROTY_PLUS                NUMERIC(18,4) DEFAULT 0 NOT NULL,
    OBROTY_MINUS               NUMERIC(18,4) DEFAULT 0 NOT NULL,
    SALDO_BZ                   NUMERIC(18,4) DEFAULT 0 NOT NULL,
    DATA_ZAMKNIECIA            DATE NOT NULL,
    STATUS                     INTEGER DEFAULT 0 NOT NULL,
    RD_DATA_ZAMKNIECIA_POPRZ   DATE,
    UWAGI                      VARCHAR(1000),
    UZT_ID                     INTEGER DEFAULT 0 NOT NULL,
    CONSTRAINT PK_RAPORTY_KB PRIMARY KEY (ID),
    CONSTRAINT UQ_RAPORTY_KB_KOD UNIQUE (KOD)
);

CREATE VIEW V_SPOSOB_ZAPLATY (ID, KOD, NAZWA, TERMIN_ZAPLATY, KOLEJNOSC, OPIS, SYSTEMOWY, FK_RBN, RBN_KOD,
        RBN_NAZWA, ZMIANA_RBN, RBN_RODZAJ) AS
SELECT S.ID, S.KOD, S.NAZWA, S.TERMIN_ZAPLATY, S.KOLEJNOSC, S.OPIS, S.SYSTEMOWY, S.FK_RBN, R.KOD, R.NAZWA,
       S.ZMIANA_RBN, R.RODZAJ
FROM SPOSOB_ZAPLATY S
LEFT JOIN RACHUNKI_BANKOWE R ON R.ID = S.FK_RBN;

COMMIT;
