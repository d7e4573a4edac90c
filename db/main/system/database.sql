-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  Database-wide settings of the main database. Runs first, before any table exists.

  Character set and collation
  ---------------------------
  The database is created with DEFAULT CHARACTER SET UTF8. Every text column, view column and
  PSQL variable that names no collation of its own gets UNICODE_PL_CI, made the default
  collation of UTF8 below:
    - Polish alphabetical order (a < ą < b, l < ł < m, z < ź < ż), which the root Unicode
      collations (UNICODE, UNICODE_CI, UNICODE_CI_AI) get wrong;
    - case-insensitive, like the uniqueness checks of the data layer: a unique code or login
      is unique whatever its letter case, and a login matches whatever its letter case;
    - accent-sensitive: Polish letters with diacritics are letters of their own ("kat" and
      "kąt" differ), so an accent-insensitive collation would merge distinct codes;
    - PXW_PLK would sort the same way but belongs to WIN1250 and cannot serve UTF8 columns.
  Like every UNICODE collation it is built on ICU; the ICU version is recorded in
  RDB$COLLATIONS.RDB$SPECIFIC_ATTRIBUTES (COLL-VERSION), and indexes on text columns must be
  rebuilt (gfix -icu) when a database moves to an engine with another ICU version.

  Width conventions of all scripts
  --------------------------------
    codes (KOD and codes kept from other tables)       VARCHAR(35)
    names (NAZWA, computer and person names)            VARCHAR(100)
    descriptions (OPIS), paths, sort orders              VARCHAR(1000)
    e-mail addresses, printer names                      VARCHAR(200)
    host names, logins, e-mail subjects and settings     VARCHAR(100)
    password digests and enciphered secrets              VARCHAR(255)
    file names                                           VARCHAR(256)
    document series                                      VARCHAR(6)
    widths a form or a reader fixes are taken from it (for example 4 for variable names)
    unbounded texts (report templates, layouts)          BLOB SUB_TYPE TEXT
    file contents and pictures                           BLOB SUB_TYPE BINARY
    keys, counters, codes of kinds                       INTEGER (BIGINT above 2^31)
    flags and required integers a writer may leave out   INTEGER DEFAULT 0 NOT NULL
    amounts, rates, percentages, hours                   NUMERIC(18,4)

  Naming
  ------
    primary keys PK_<table>, unique constraints UQ_<table>_<column>, foreign keys
    FK_<code>_<target code>, indexes IX_<table>_<columns>, triggers T_<table>_<BI|AI|BU|AD>,
    key generators G_<code>_ID (the program asks for them as P_<code>_ID).
*/

CREATE COLLATION UNICODE_PL_CI FOR UTF8 FROM UNICODE CASE INSENSITIVE 'LOCALE=pl_PL';
ALTER CHARACTER SET UTF8 SET DEFAULT COLLATION UNICODE_PL_CI;

COMMIT;
