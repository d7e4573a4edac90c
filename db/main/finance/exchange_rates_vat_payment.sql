-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  Exchange-rate types (TYPY_KURSU) with the built-in system type 1 "NBP" (TKR_SYSTEMOWY: the
  national bank's average rates, tables whose names begin with "a"), exchange rates by currency,
  type and day (KURSY_WALUT, one row per currency, type and day), VAT rates (STAWKI_VAT) with the
  built-in rates and their view, and payment methods (SPOSOB_ZAPLATY) with the built-in cash
  method 1 (SZP_GOTOWKA). The payment-method view and the key of a method's register come with the
  cash and bank registers (finance/cash_bank_registers.sql).

  Built-in VAT rates: 1 "23%" (SVT_PODSTAWOWA), 2 "8%", 3 "5%", 4 "0%", 5 "zw.", 6 "np.";
  "23%", "0%" and "np." are the system's (looked up by code), "0%" and "np." export rates.
*/

CREATE TABLE TYPY_KURSU (
    ID                              INTEGER NOT NULL,
    KOD                             VARCHAR(35) NOT NULL,
    OPIS                            VARCHAR(100),
    UZT_ID                          INTEGER DEFAULT 0 NOT NULL,
    DOMYSLNY                        INTEGER DEFAULT 0 NOT NULL,
    SYSTEMOWY                       INTEGER DEFAULT 0 NOT NULL,
    TYP_TABELI                      VARCHAR(35) DEFAULT '' NOT NULL,
    CONSTRAINT PK_TYPY_KURSU PRIMARY KEY (ID)
);

CREATE SEQUENCE G_TKR_ID;

CREATE TABLE KURSY_WALUT (
    ID                              INTEGER NOT NULL,
    FK_WLT                          INTEGER NOT NULL,
    DATA                            DATE,
    KURS                            NUMERIC(18,6) DEFAULT 0 NOT NULL,
    UWAGI                           VARCHAR(100),
    UZT_ID                          INTEGER DEFAULT 0 NOT NULL,
    FK_TKR                          INTEGER NOT NULL,
    AKTUALIZACJA                    INTEGER DEFAULT 0 NOT NULL,
    NUMER_TABELI                    VARCHAR(50),
    AUTOMAT                         INTEGER DEFAULT 0 NOT NULL,
    CONSTRAINT PK_KURSY_WALUT PRIMARY KEY (ID),
    CONSTRAINT FK_KWL_WLT FOREIGN KEY (FK_WLT) REFERENCES WALUTY (ID),
    CONSTRAINT FK_KWL_TKR FOREIGN KEY (FK_TKR) REFERENCES TYPY_KURSU (ID)
);

CREATE SEQUENCE G_KWL_ID;
/* The latest rate of a currency and type. */
CREATE DESCENDING INDEX IX_KURSY_WALUT_WLT_TKR_DATA ON KURSY_WALUT (FK_WLT, FK_TKR, DATA);

CREATE TABLE STAWKI_VAT (
    ID                              INTEGER NOT NULL,
    KOD                             VARCHAR(35) NOT NULL,
    WARTOSC                         NUMERIC(18,4) DEFAULT 0 NOT NULL,
    GRUPA                           VARCHAR(1),
    SYSTEMOWY                       INTEGER DEFAULT 0 NOT NULL,
    UZT_ID                          INTEGER DEFAULT 0 NOT NULL,
    EXPORT                          INTEGER DEFAULT 0 NOT NULL,
    SVT_KSIEGOWOSC                  VARCHAR(35),
    OBOWIAZUJE_OD                   DATE,
    OBOWIAZUJE_DO                   DATE,
    FK_SVT_SVT_POPRZEDNIA           INTEGER,
    CONSTRAINT PK_STAWKI_VAT PRIMARY KEY (ID),
    CONSTRAINT UQ_STAWKI_VAT_KOD UNIQUE (KOD),
    CONSTRAINT FK_SVT_SVT_POPRZEDNIA FOREIGN KEY (FK_SVT_SVT_POPRZEDNIA) REFERENCES STAWKI_VAT (ID)
        ON DELETE SET NULL
);

CREATE SEQUENCE G_SVT_ID;
ALTER SEQUENCE G_SVT_ID RESTART WITH 6;

CREATE TABLE SPOSOB_ZAPLATY (
    ID                              INTEGER NOT NULL,
    KOD                             VARCHAR(35) NOT NULL,
    NAZWA                           VARCHAR(35) NOT NULL,
    TERMIN_ZAPLATY                  INTEGER DEFAULT 0 NOT NULL,
    SYSTEMOWY                       INTEGER DEFAULT 0 NOT NULL,
    UZT_ID                          INTEGER DEFAULT 0 NOT NULL,
    OPIS                            VARCHAR(500),
    KOLEJNOSC                       INTEGER DEFAULT 0 NOT NULL,
    FK_RBN                          INTEGER,
    ZMIANA_RBN                      INTEGER DEFAULT 0 NOT NULL,
    FK_SWS                          INTEGER,
    SZP_KSIEGOWOSC                  VARCHAR(35),
    CONSTRAINT PK_SPOSOB_ZAPLATY PRIMARY KEY (ID)
);

CREATE SEQUENCE G_SZP_ID;
ALTER SEQUENCE G_SZP_ID RESTART WITH 2;
ALTER SEQUENCE G_TKR_ID RESTART WITH 1;
/* Registers (keyed in 555) and shipping methods belong to later parts. */
CREATE INDEX IX_SPOSOB_ZAPLATY_FK_RBN ON SPOSOB_ZAPLATY (FK_RBN);
CREATE INDEX IX_SPOSOB_ZAPLATY_FK_SWS ON SPOSOB_ZAPLATY (FK_SWS);

/* A rate is in force while today lies within its bounds (an empty bound is open). */
CREATE VIEW V_STAWKI_VAT (ID, KOD, WARTOSC, GRUPA, SYSTEMOWY, EXPORT, SVT_KSIEGOWOSC, OBOWIAZUJE_OD,
        OBOWIAZUJE_DO, OBOWIAZUJE, FK_SVT_POPRZEDNIA, SVT_POPRZEDNIA_KOD, SVT_POPRZEDNIA_WARTOSC,
        SVT_POPRZEDNIA_GRUPA) AS
SELECT S.ID, S.KOD, S.WARTOSC, S.GRUPA, S.SYSTEMOWY, S.EXPORT, S.SVT_KSIEGOWOSC, S.OBOWIAZUJE_OD,
       S.OBOWIAZUJE_DO,
       CASE WHEN COALESCE(S.OBOWIAZUJE_OD, CURRENT_DATE) <= CURRENT_DATE
                 AND COALESCE(S.OBOWIAZUJE_DO, CURRENT_DATE) >= CURRENT_DATE THEN 1 ELSE 0 END,
       S.FK_SVT_SVT_POPRZEDNIA, P.KOD, P.WARTOSC, P.GRUPA
FROM STAWKI_VAT S
LEFT JOIN STAWKI_VAT P ON P.ID = S.FK_SVT_SVT_POPRZEDNIA;

COMMIT;

INSERT INTO TYPY_KURSU (ID, KOD, OPIS, DOMYSLNY, SYSTEMOWY, TYP_TABELI)
VALUES (1, 'NBP', 'Średni kurs NBP', 1, 1, 'a');

INSERT INTO STAWKI_VAT (ID, KOD, WARTOSC, SYSTEMOWY, EXPORT) VALUES (1, '23%', 23, 1, 0);
INSERT INTO STAWKI_VAT (ID, KOD, WARTOSC, SYSTEMOWY, EXPORT) VALUES (2, '8%', 8, 0, 0);
INSERT INTO STAWKI_VAT (ID, KOD, WARTOSC, SYSTEMOWY, EXPORT) VALUES (3, '5%', 5, 0, 0);
INSERT INTO STAWKI_VAT (ID, KOD, WARTOSC, SYSTEMOWY, EXPORT) VALUES (4, '0%', 0, 1, 1);
INSERT INTO STAWKI_VAT (ID, KOD, WARTOSC, SYSTEMOWY, EXPORT) VALUES (5, 'zw.', 0, 0, 0);
INSERT INTO STAWKI_VAT (ID, KOD, WARTOSC, SYSTEMOWY, EXPORT) VALUES (6, 'np.', 0, 1, 1);

INSERT INTO SPOSOB_ZAPLATY (ID, KOD, NAZWA, TERMIN_ZAPLATY, SYSTEMOWY, KOLEJNOSC, ZMIANA_RBN)
VALUES (1, 'GOTÓWKA', 'Gotówka', 0, 1, 1, 1);
/* A firm cannot invoice without a transfer: paid within 14 days, into no register of its own. */
INSERT INTO SPOSOB_ZAPLATY (ID, KOD, NAZWA, TERMIN_ZAPLATY, SYSTEMOWY, KOLEJNOSC, ZMIANA_RBN)
VALUES (2, 'PRZELEW', 'Przelew', 14, 0, 2, 1);

COMMIT;
