-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  The unit columns of the line buffers and of the import staging rows take a unit's code and symbol
  as JM holds them (KOD 35, SYMBOL 20), as the document items do: a line added by a product whose
  base unit has a long code or symbol is stored whole.
*/

ALTER TABLE PRZYCHODY_BUFOR ALTER COLUMN JM_BAZOWA_KOD TYPE VARCHAR(35);
ALTER TABLE PRZYCHODY_BUFOR ALTER COLUMN JM_KOD TYPE VARCHAR(35);
ALTER TABLE ROZCHODY_BUFOR ALTER COLUMN JM_BAZOWA_KOD TYPE VARCHAR(35);
ALTER TABLE ROZCHODY_BUFOR ALTER COLUMN JM_KOD TYPE VARCHAR(35);
ALTER TABLE PRZYCHODY_BUFOR_IMPORT ALTER COLUMN JM TYPE VARCHAR(20);
