-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  The production details of customer-order items (ZAMOWIENIA_SZCZEGOLY): one detail per order line
  (FK_DPZ, unique), with its set, recipe, notes for production, configuration, the estimate of its
  materials and labour, the quantity to produce and its serial-number settings.

  - A row inserted without ID takes it from G_ZSZ_ID.
  - FK_RCP holds 0 for an item made by no recipe, so it carries no key (an index only).
  - The keys other tables left for the order items: NUMERY_SERYJNE.FK_ZSZ (NULL for an instance of no
    item; the instance stays without it when the item goes) and NSR_ZSZ.FK_ZSZ (the numbers generated
    for an item go with it).
  - A line's deletion takes its detail along (FK_DPZ's key cascades); the detail's own deletion rules
    (its line goes with it, refused for units beyond planning) are in orders/order_logic.sql.
*/

CREATE TABLE ZAMOWIENIA_SZCZEGOLY (
    ID                              INTEGER NOT NULL,
    KOMPLET                         INTEGER DEFAULT 0 NOT NULL,
    UWAGI_DO_PRODUKCJI              VARCHAR(1000),
    FK_RCP                          INTEGER DEFAULT 0 NOT NULL,
    SYSTEMOWY                       INTEGER DEFAULT 0 NOT NULL,
    KONFIGURACJA                    VARCHAR(1000),
    NUMER_KOMPLETU                  INTEGER DEFAULT 0 NOT NULL,
    FK_DPZ                          INTEGER NOT NULL,
    ZMIANA                          INTEGER DEFAULT 0 NOT NULL,
    WARTOSC_SZACUNKOWA              NUMERIC(18,4) DEFAULT 0 NOT NULL,
    ROBOCIZNA_NORMA                 NUMERIC(18,4) DEFAULT 0 NOT NULL,
    ROBOCIZNA_AKORD                 NUMERIC(18,4) DEFAULT 0 NOT NULL,
    DATA_SZACOWANIA_WARTOSCI        DATE,
    ZSZ_ILOSC_DO_PRODUKCJI          NUMERIC(18,4) DEFAULT 0 NOT NULL,
    NSR_FORMAT                      VARCHAR(100),
    NSR_NUMER_POCZATKOWY            INTEGER DEFAULT 0 NOT NULL,
    NSR_UZYTKOWNIKA                 INTEGER DEFAULT 0 NOT NULL,
    CONSTRAINT PK_ZAMOWIENIA_SZCZEGOLY PRIMARY KEY (ID),
    CONSTRAINT UQ_ZSZ_FK_DPZ UNIQUE (FK_DPZ),
    CONSTRAINT FK_ZSZ_DPZ FOREIGN KEY (FK_DPZ) REFERENCES DOKUMENTY_POZYCJE (ID) ON DELETE CASCADE
);

CREATE SEQUENCE G_ZSZ_ID;
CREATE INDEX IX_ZSZ_FK_RCP ON ZAMOWIENIA_SZCZEGOLY (FK_RCP);

ALTER TABLE NUMERY_SERYJNE
    ADD CONSTRAINT FK_NSR_ZSZ FOREIGN KEY (FK_ZSZ) REFERENCES ZAMOWIENIA_SZCZEGOLY (ID) ON DELETE SET NULL;
ALTER TABLE NSR_ZSZ
    ADD CONSTRAINT FK_NSRZSZ_ZSZ FOREIGN KEY (FK_ZSZ) REFERENCES ZAMOWIENIA_SZCZEGOLY (ID) ON DELETE CASCADE;

SET TERM ^ ;

CREATE TRIGGER T_ZAMOWIENIA_SZCZEGOLY_BI FOR ZAMOWIENIA_SZCZEGOLY
ACTIVE BEFORE INSERT POSITION 0
AS
BEGIN
    IF (NEW.ID IS NULL) THEN
        NEW.ID = NEXT VALUE FOR G_ZSZ_ID;
END^

SET TERM ; ^

COMMIT;
