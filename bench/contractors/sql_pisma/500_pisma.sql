-- SPDX-License-Identifier: GPL-3.0-or-later
-- One letter (key 900001) with 500 variables Z1 … Z500, each with a value.
INSERT INTO PISMA (ID, NAZWA) VALUES (900001, 'Pismo z 500 zmiennymi');
SET TERM ^ ;
EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN
  WHILE (I <= 500) DO BEGIN
    INSERT INTO PISMA_ZMIENNE (ID, NAZWA, WARTOSC, FK_PZM_PSM)
    VALUES (900000 + :I, 'Z' || :I, 'wartość ' || :I, 900001);
    I = I + 1;
  END
END^
SET TERM ; ^
COMMIT;
