/* SPDX-License-Identifier: GPL-3.0-or-later */
/*
  For bench_intrastat, after its 5,000 approved arrivals ("WNT") of April 2025 (the benchmark's
  fill, IntrastatFill.h): a correcting declaration of the month with its goods list, for reading
  the lines; a later ordinary declaration still takes every line.
*/
SET TERM ^ ;
EXECUTE BLOCK AS
    DECLARE I INTEGER;
BEGIN
    INSERT INTO INTRASTAT_EWIDENCJA (ID, TYP, OD_DNIA, DO_DNIA, DATA_WYSTAWIENIA, DEKLARACJA_KORYGUJACA)
    VALUES (9000001, '1', '2025-04-01', '2025-04-30', '2025-05-05', 1);
    EXECUTE PROCEDURE P_INTRASTAT_SPECYFIKACJA(9000001) RETURNING_VALUES :I;
END^
SET TERM ; ^
ALTER SEQUENCE G_DEW_ID RESTART WITH 7000000;
ALTER SEQUENCE G_DPZ_ID RESTART WITH 8000000;
ALTER SEQUENCE G_IEW_ID RESTART WITH 9100000;
COMMIT;
