-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  The print group of product labels (17) with the binding of its data set, and its default
  template, so that a new database prints labels: one 100 x 50 mm label per product with its
  code, its name and the barcode of its KOD_KRESKOWY.
*/
INSERT INTO WYDRUKI_GRUPY (ID, KOD, NAZWA, SYSTEMOWY, DOSTEPNY, DS_SORTOWANIE)
VALUES (17, 'ETYKIETY_ASORTYMENTU', 'Etykiety asortymentu', 1, 1, 'dsProdukty');

INSERT INTO WYDRUKI_SCHEMATY (ID, KOD, OPIS, GRUPA, DOMYSLNY, SYSTEMOWY, SORTOWANIE, SCHEMAT_XML)
VALUES (NEXT VALUE FOR G_WSC_ID, 'SYSTEMOWY', 'Etykieta 100 x 50 mm z kodem, nazwą i kodem kreskowym', 17, 1, 1,
NULL,
'<?xml version="1.0" encoding="UTF-8"?>
<report version="1" description="Etykieta asortymentu">
 <dataSets>
  <dataSet name="produkty"/>
 </dataSets>
 <page name="Strona1" orientation="portrait" paper="Custom" paperWidth="100" paperHeight="50" marginLeft="3" marginTop="3" marginRight="3" marginBottom="3">
  <band type="MasterData" name="MasterData1" height="166" dataSet="produkty" startNewPage="true">
   <text name="Kod" width="355" height="24" fontName="DejaVu Sans" fontSize="13" bold="true">[produkty."kod"]</text>
   <text name="Nazwa" top="26" width="355" height="50" fontName="DejaVu Sans" fontSize="9" valign="top" wordWrap="true">[produkty."nazwa"]</text>
   <barcode name="KodKreskowy" top="80" width="355" height="80" type="Code128">[produkty."kod_kreskowy"]</barcode>
  </band>
 </page>
</report>');

COMMIT;
