-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  The index of document links by source document and kind: the links of a document (the header
  form's, the linked documents list's), the warehouse lists' transfer marks (a link of kind 10 on
  either side of the document, the other side by IX_DPW_RODZAJ_POWIAZANY of 245) and the issue's
  sales document (kind 1 from the issue), each a few index entries instead of every link.
*/
CREATE INDEX IX_DPW_DEW_RODZAJ ON DOKUMENTY_POWIAZANIA (FK_DEW, RODZAJ_POWIAZANIA);

COMMIT;
