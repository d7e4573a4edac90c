-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  The collector application that registered a line (APP_GUID, the key of its device in
  REJESTRATORY.KOLEKTOR_ID; APP_NAZWA its name) and the line's check value as the collector formed
  it (SUMA_KONTROLNA, docs/collector.md), kept with each line brought into DOKUMENTY_KOLEKTOR.
*/

ALTER TABLE DOKUMENTY_KOLEKTOR
    ADD APP_GUID VARCHAR(40),
    ADD APP_NAZWA VARCHAR(100),
    ADD SUMA_KONTROLNA VARCHAR(32);

COMMIT;
