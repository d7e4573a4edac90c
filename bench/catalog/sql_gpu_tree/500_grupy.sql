-- SPDX-License-Identifier: GPL-3.0-or-later
-- 10,000 warehouse groups in five levels: group n (1..10000) under group n / 8, the first seven at
-- the top (keys 1000 + n; the built-in group 1 stays at the top too).
SET TERM ^ ;
EXECUTE BLOCK AS DECLARE I INTEGER = 1; BEGIN
  WHILE (I <= 10000) DO BEGIN
    INSERT INTO GRUPY_PRODUKTOW_UZYTKOWNIKA (ID, KOD, OPIS, FK_GPU)
    VALUES (1000 + :I, 'G' || :I, 'Grupa ' || :I, IIF(:I < 8, NULL, 1000 + :I / 8));
    I = I + 1;
  END
END^
SET TERM ; ^
ALTER SEQUENCE G_GPU_ID RESTART WITH 20000;
COMMIT;
