-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  The index of document links by kind and source document: the warehouse lists' transfer marks
  (a link of kind 10 on either side of the document), the issue's sales document (kind 1 from the
  issue) and the other look-ups of a document's links of one kind, each a few index entries instead
  of every link of the kind.
*/
CREATE INDEX IX_DPW_RODZAJ_DEW ON DOKUMENTY_POWIAZANIA (RODZAJ_POWIAZANIA, FK_DEW);

COMMIT;
