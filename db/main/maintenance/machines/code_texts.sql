-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  Texts of the maintenance codes, in one place for every view that shows them (the machine, activity,
  meter and lending views of maintenance/machines/machine_views.sql..v125 and the service-order views): each
  function maps a stored code to the text the lists show, NULL for a NULL code.

    F_MSZ_RODZAJ_TXT      MASZYNY.RODZAJ          0 maszyna, 1 osprzęt, 2 narzędzie, 3 budynek, 4 inne
    F_DZL_RODZAJ_TXT      DZIALANIA.RODZAJ and    0 naprawa, 1 przegląd, 2 remont, 3 konserwacja,
                          SERWIS.TYP (same codes)   4 awaria
    F_LCZ_RODZAJ_TXT      LICZNIKI.RODZAJ         0 Kasowalny, 1 Niekasowalny
    F_SRW_TYP_KOLOR       SERWIS.TYP              calendar colour of an order type, a stored colour
                                                  value (blue in the high, red in the low byte); 4,
                                                  a failure, is red
    F_SRW_STATUS_TXT      SERWIS.STATUS           0 Planowane, 1 W relizacji, 2 Wykonano, 3 Anulowano
    F_SDZ_WYKONANO_TXT    SERWIS_DZIALANIA.       0 Nieokreślony, 1 Pozytywny, 2 Negatywny,
                          WYKONANO                  3 Nie wykonano
    F_PRC_IMIE_NAZWISKO   PRACOWNICY              first name and surname, as the lists show a person
    F_PRC_NAZWISKO_IMIE   PRACOWNICY              surname and first name, where a list sorts by surname

  Also the indexes that keep the machine list's standing conditions cheap (RODZAJ <> 3,
  DATA_WYCOFANIA IS NULL, FK_MSZ_PRT IS NULL: the last one is kept by UQ_MASZYNY_FK_MSZ_PRT; the
  foreign keys keep theirs).
*/

SET TERM ^ ;

CREATE FUNCTION F_MSZ_RODZAJ_TXT (RODZAJ INTEGER)
RETURNS VARCHAR(17)
DETERMINISTIC
AS
BEGIN
    RETURN CASE RODZAJ
        WHEN 0 THEN 'maszyna'
        WHEN 1 THEN 'osprzęt'
        WHEN 2 THEN 'narzędzie'
        WHEN 3 THEN 'budynek'
        WHEN 4 THEN 'inne'
    END;
END^

CREATE FUNCTION F_DZL_RODZAJ_TXT (RODZAJ INTEGER)
RETURNS VARCHAR(11)
DETERMINISTIC
AS
BEGIN
    RETURN CASE RODZAJ
        WHEN 0 THEN 'naprawa'
        WHEN 1 THEN 'przegląd'
        WHEN 2 THEN 'remont'
        WHEN 3 THEN 'konserwacja'
        WHEN 4 THEN 'awaria'
    END;
END^

CREATE FUNCTION F_LCZ_RODZAJ_TXT (RODZAJ INTEGER)
RETURNS VARCHAR(12)
DETERMINISTIC
AS
BEGIN
    RETURN CASE RODZAJ
        WHEN 0 THEN 'Kasowalny'
        WHEN 1 THEN 'Niekasowalny'
    END;
END^

CREATE FUNCTION F_SRW_TYP_KOLOR (TYP INTEGER)
RETURNS BIGINT
DETERMINISTIC
AS
BEGIN
    RETURN CASE TYP
        WHEN 0 THEN 16777088
        WHEN 1 THEN 8453888
        WHEN 2 THEN 33023
        WHEN 3 THEN 32896
        WHEN 4 THEN 255
    END;
END^

CREATE FUNCTION F_SRW_STATUS_TXT (STATUS INTEGER)
RETURNS VARCHAR(11)
DETERMINISTIC
AS
BEGIN
    RETURN CASE STATUS
        WHEN 0 THEN 'Planowane'
        WHEN 1 THEN 'W relizacji'
        WHEN 2 THEN 'Wykonano'
        WHEN 3 THEN 'Anulowano'
    END;
END^

CREATE FUNCTION F_SDZ_WYKONANO_TXT (WYKONANO INTEGER)
RETURNS VARCHAR(12)
DETERMINISTIC
AS
BEGIN
    RETURN CASE WYKONANO
        WHEN 0 THEN 'Nieokreślony'
        WHEN 1 THEN 'Pozytywny'
        WHEN 2 THEN 'Negatywny'
        WHEN 3 THEN 'Nie wykonano'
    END;
END^

CREATE FUNCTION F_PRC_IMIE_NAZWISKO (IMIE VARCHAR(50), NAZWISKO VARCHAR(100))
RETURNS VARCHAR(151)
DETERMINISTIC
AS
BEGIN
    RETURN TRIM(COALESCE(IMIE, '') || ' ' || COALESCE(NAZWISKO, ''));
END^

CREATE FUNCTION F_PRC_NAZWISKO_IMIE (IMIE VARCHAR(50), NAZWISKO VARCHAR(100))
RETURNS VARCHAR(151)
DETERMINISTIC
AS
BEGIN
    RETURN TRIM(COALESCE(NAZWISKO, '') || ' ' || COALESCE(IMIE, ''));
END^

SET TERM ; ^

CREATE INDEX IX_MASZYNY_RODZAJ ON MASZYNY (RODZAJ);
CREATE INDEX IX_MASZYNY_DATA_WYCOFANIA ON MASZYNY (DATA_WYCOFANIA);

COMMIT;
