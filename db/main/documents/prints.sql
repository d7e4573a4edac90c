-- SPDX-License-Identifier: GPL-3.0-or-later
/*
  The print groups of the warehouse-side documents with the bindings of their data sets, each with
  its default template: 16 the issue print, 27 orders to suppliers, 28 warehouse receipts, 35
  purchase documents (the receipt-side print). The view of the customer orders an issue was made
  for, which the issue print lists.
*/

CREATE VIEW V_DEW_WZ_ZO (ID, FK_DEW_ZRODLOWY, KOD, SERIA, DATA_WYSTAWIENIA, DOKUMENT_KOD, DOKUMENT_DATA_WYSTAWIENIA,
        DOKUMENT_DATA_WPLYWU) AS
SELECT Z.ID, W.ID, Z.KOD, Z.SERIA, Z.DATA_WYSTAWIENIA, Z.DOKUMENT_KOD, Z.DOKUMENT_DATA_WYSTAWIENIA,
       Z.DOKUMENT_DATA_WPLYWU
FROM DOKUMENTY_EWIDENCJA W
JOIN DOKUMENTY_EWIDENCJA Z ON Z.ID IN (SELECT P.FK_DEW FROM DOKUMENTY_POWIAZANIA P WHERE P.FK_DEW_POWIAZANY = W.ID
                                       UNION
                                       SELECT P.FK_DEW_POWIAZANY FROM DOKUMENTY_POWIAZANIA P WHERE P.FK_DEW = W.ID)
JOIN DOKUMENTY K ON K.ID = Z.FK_DKM
WHERE K.GRUPA = 3 AND K.KIERUNEK = -1;

INSERT INTO WYDRUKI_GRUPY (ID, KOD, NAZWA, SYSTEMOWY, DOSTEPNY, DS_SORTOWANIE, DS_SORTOWANIE_DETAIL)
VALUES (16, 'WYDANIE', 'Wydanie', 1, 1, 'dsDokument', 'dsDokumentSpecyfikacja');
INSERT INTO WYDRUKI_GRUPY (ID, KOD, NAZWA, SYSTEMOWY, DOSTEPNY, DS_SORTOWANIE, DS_SORTOWANIE_DETAIL)
VALUES (27, 'ZAMOWIENIE_DO_DOSTAWCY', 'Zamówienie do dostawcy', 1, 1, 'dsDokument', 'dsDokumentSpecyfikacja');
INSERT INTO WYDRUKI_GRUPY (ID, KOD, NAZWA, SYSTEMOWY, DOSTEPNY, DS_SORTOWANIE, DS_SORTOWANIE_DETAIL)
VALUES (28, 'PRZYJECIE', 'Przyjęcie', 1, 1, 'dsDokument', 'dsDokumentSpecyfikacja');
INSERT INTO WYDRUKI_GRUPY (ID, KOD, NAZWA, SYSTEMOWY, DOSTEPNY, DS_SORTOWANIE, DS_SORTOWANIE_DETAIL)
VALUES (35, 'DOKUMENT_ZAKUPU', 'Dokument zakupu', 1, 1, 'dsDokument', 'dsDokumentSpecyfikacja');

INSERT INTO WYDRUKI_SCHEMATY (ID, KOD, OPIS, GRUPA, DOMYSLNY, SYSTEMOWY, SORTOWANIE, SORTOWANIE_DETAIL, SCHEMAT_XML)
VALUES (NEXT VALUE FOR G_WSC_ID, 'Wydanie', 'Wydanie z pozycjami, partiami i zamówieniami', 16, 1, 1, NULL, 'LP',
'<?xml version="1.0" encoding="UTF-8"?>
<report version="1" twoPass="true" description="Wydanie">
 <dataSets>
  <dataSet name="dokument"/>
  <dataSet name="dokument_specyfikacja"/>
  <dataSet name="partie_specyfikacja"/>
  <dataSet name="dokumenty_zamowienia"/>
  <dataSet name="_firma"/>
 </dataSets>
 <page name="Strona1" orientation="portrait">
  <band type="ReportTitle" name="TitleBand" top="0" height="30">
   <text name="Firma" width="500" height="18" fontName="DejaVu Sans" fontSize="10" bold="true">[_FIRMA_NAZWA_]</text>
   <text name="OryginalKopia" left="500" width="218" height="18" fontName="DejaVu Sans" fontSize="10" bold="true" align="right">[ORYGINAL_KOPIA]</text>
  </band>
  <band type="MasterData" name="MasterData1" top="40" height="60" dataSet="dokument">
   <text name="Naglowek" width="718" height="18" fontName="DejaVu Sans" fontSize="12" bold="true">[dokument."nazwa"] [dokument."numer"]</text>
   <text name="Daty" top="18" width="718" height="18" fontName="DejaVu Sans" fontSize="9">Data wystawienia: [dokument."data_wystawienia"]   Magazyn: [dokument."magazyn_kod"]</text>
   <text name="Odbiorca" top="36" width="718" height="18" fontName="DejaVu Sans" fontSize="9">Odbiorca: [dokument."kontrahent_kod"] [dokument."kontrahent_nazwa"]</text>
  </band>
  <band type="Header" name="PozycjeNaglowek" top="110" height="40" headerOf="Pozycje">
   <text name="PozycjeTytul" width="718" height="18" fontName="DejaVu Sans" fontSize="9" bold="true">Pozycje</text>
   <text name="PozycjeN0" top="20" width="30" height="18" fontName="DejaVu Sans" fontSize="8" bold="true" fill="#e0e0e0" frame="left,top,right,bottom">Lp</text>
   <text name="PozycjeN1" left="30" top="20" width="110" height="18" fontName="DejaVu Sans" fontSize="8" bold="true" fill="#e0e0e0" frame="left,top,right,bottom">Kod</text>
   <text name="PozycjeN2" left="140" top="20" width="238" height="18" fontName="DejaVu Sans" fontSize="8" bold="true" fill="#e0e0e0" frame="left,top,right,bottom">Nazwa</text>
   <text name="PozycjeN3" left="378" top="20" width="70" height="18" fontName="DejaVu Sans" fontSize="8" bold="true" fill="#e0e0e0" frame="left,top,right,bottom">Ilość</text>
   <text name="PozycjeN4" left="448" top="20" width="50" height="18" fontName="DejaVu Sans" fontSize="8" bold="true" fill="#e0e0e0" frame="left,top,right,bottom">J.m.</text>
   <text name="PozycjeN5" left="498" top="20" width="100" height="18" fontName="DejaVu Sans" fontSize="8" bold="true" fill="#e0e0e0" frame="left,top,right,bottom">Cena</text>
   <text name="PozycjeN6" left="598" top="20" width="120" height="18" fontName="DejaVu Sans" fontSize="8" bold="true" fill="#e0e0e0" frame="left,top,right,bottom">Wartość</text>
  </band>
  <band type="DetailData" name="Pozycje" top="160" height="18" dataSet="dokument_specyfikacja">
   <text name="PozycjeD0" width="30" height="18" fontName="DejaVu Sans" fontSize="8" frame="left,top,right,bottom" wordWrap="true" stretch="true">[dokument_specyfikacja."lp"]</text>
   <text name="PozycjeD1" left="30" width="110" height="18" fontName="DejaVu Sans" fontSize="8" frame="left,top,right,bottom" wordWrap="true" stretch="true">[dokument_specyfikacja."asortyment_kod"]</text>
   <text name="PozycjeD2" left="140" width="238" height="18" fontName="DejaVu Sans" fontSize="8" frame="left,top,right,bottom" wordWrap="true" stretch="true">[dokument_specyfikacja."asortyment_nazwa"]</text>
   <text name="PozycjeD3" left="378" width="70" height="18" fontName="DejaVu Sans" fontSize="8" frame="left,top,right,bottom" wordWrap="true" stretch="true">[dokument_specyfikacja."ilosc"]</text>
   <text name="PozycjeD4" left="448" width="50" height="18" fontName="DejaVu Sans" fontSize="8" frame="left,top,right,bottom" wordWrap="true" stretch="true">[dokument_specyfikacja."jednostka_miary"]</text>
   <text name="PozycjeD5" left="498" width="100" height="18" fontName="DejaVu Sans" fontSize="8" frame="left,top,right,bottom" wordWrap="true" stretch="true">[dokument_specyfikacja."cena_w_pln"]</text>
   <text name="PozycjeD6" left="598" width="120" height="18" fontName="DejaVu Sans" fontSize="8" frame="left,top,right,bottom" wordWrap="true" stretch="true">[dokument_specyfikacja."wartosc_w_pln"]</text>
  </band>
  <band type="Header" name="PartieNaglowek" top="188" height="40" headerOf="Partie">
   <text name="PartieTytul" width="718" height="18" fontName="DejaVu Sans" fontSize="9" bold="true">Partie</text>
   <text name="PartieN0" top="20" width="30" height="18" fontName="DejaVu Sans" fontSize="8" bold="true" fill="#e0e0e0" frame="left,top,right,bottom">Lp</text>
   <text name="PartieN1" left="30" top="20" width="110" height="18" fontName="DejaVu Sans" fontSize="8" bold="true" fill="#e0e0e0" frame="left,top,right,bottom">Kod</text>
   <text name="PartieN2" left="140" top="20" width="238" height="18" fontName="DejaVu Sans" fontSize="8" bold="true" fill="#e0e0e0" frame="left,top,right,bottom">Numer partii</text>
   <text name="PartieN3" left="378" top="20" width="70" height="18" fontName="DejaVu Sans" fontSize="8" bold="true" fill="#e0e0e0" frame="left,top,right,bottom">Ilość</text>
   <text name="PartieN4" left="448" top="20" width="50" height="18" fontName="DejaVu Sans" fontSize="8" bold="true" fill="#e0e0e0" frame="left,top,right,bottom">J.m.</text>
   <text name="PartieN5" left="498" top="20" width="220" height="18" fontName="DejaVu Sans" fontSize="8" bold="true" fill="#e0e0e0" frame="left,top,right,bottom">Termin ważności</text>
  </band>
  <band type="DetailData" name="Partie" top="238" height="18" dataSet="partie_specyfikacja">
   <text name="PartieD0" width="30" height="18" fontName="DejaVu Sans" fontSize="8" frame="left,top,right,bottom" wordWrap="true" stretch="true">[partie_specyfikacja."lp"]</text>
   <text name="PartieD1" left="30" width="110" height="18" fontName="DejaVu Sans" fontSize="8" frame="left,top,right,bottom" wordWrap="true" stretch="true">[partie_specyfikacja."asortyment_kod"]</text>
   <text name="PartieD2" left="140" width="238" height="18" fontName="DejaVu Sans" fontSize="8" frame="left,top,right,bottom" wordWrap="true" stretch="true">[partie_specyfikacja."numer_partii"]</text>
   <text name="PartieD3" left="378" width="70" height="18" fontName="DejaVu Sans" fontSize="8" frame="left,top,right,bottom" wordWrap="true" stretch="true">[partie_specyfikacja."ilosc"]</text>
   <text name="PartieD4" left="448" width="50" height="18" fontName="DejaVu Sans" fontSize="8" frame="left,top,right,bottom" wordWrap="true" stretch="true">[partie_specyfikacja."jednostka_miary"]</text>
   <text name="PartieD5" left="498" width="220" height="18" fontName="DejaVu Sans" fontSize="8" frame="left,top,right,bottom" wordWrap="true" stretch="true">[partie_specyfikacja."partia_termin_waznosci"]</text>
  </band>
  <band type="Header" name="ZamowieniaNaglowek" top="266" height="40" headerOf="Zamowienia">
   <text name="ZamowieniaTytul" width="718" height="18" fontName="DejaVu Sans" fontSize="9" bold="true">Zamówienia</text>
   <text name="ZamowieniaN0" top="20" width="200" height="18" fontName="DejaVu Sans" fontSize="8" bold="true" fill="#e0e0e0" frame="left,top,right,bottom">Numer</text>
   <text name="ZamowieniaN1" left="200" top="20" width="150" height="18" fontName="DejaVu Sans" fontSize="8" bold="true" fill="#e0e0e0" frame="left,top,right,bottom">Data wystawienia</text>
   <text name="ZamowieniaN2" left="350" top="20" width="368" height="18" fontName="DejaVu Sans" fontSize="8" bold="true" fill="#e0e0e0" frame="left,top,right,bottom">Numer obcy</text>
  </band>
  <band type="DetailData" name="Zamowienia" top="316" height="18" dataSet="dokumenty_zamowienia">
   <text name="ZamowieniaD0" width="200" height="18" fontName="DejaVu Sans" fontSize="8" frame="left,top,right,bottom" wordWrap="true" stretch="true">[dokumenty_zamowienia."numer_wlasny"]</text>
   <text name="ZamowieniaD1" left="200" width="150" height="18" fontName="DejaVu Sans" fontSize="8" frame="left,top,right,bottom" wordWrap="true" stretch="true">[dokumenty_zamowienia."data_wystawienia"]</text>
   <text name="ZamowieniaD2" left="350" width="368" height="18" fontName="DejaVu Sans" fontSize="8" frame="left,top,right,bottom" wordWrap="true" stretch="true">[dokumenty_zamowienia."dokument_obcy_numer"]</text>
  </band>
  <band type="Summary" name="Podsumowanie" top="344" height="40">
   <text name="Razem" width="718" height="18" fontName="DejaVu Sans" fontSize="9" bold="true">Razem: [dokument."wartosc_brutto_w_pln"] PLN</text>
   <text name="Slownie" top="18" width="718" height="18" fontName="DejaVu Sans" fontSize="9">Słownie: [SLOWNIE_W_PLN]</text>
  </band>
  <band type="PageFooter" name="FooterBand" top="394" height="20">
   <text name="Stopka" width="718" height="20" fontName="DejaVu Sans" fontSize="7" align="right">[_NAZWA_PROGRAMU_]   strona [Page#] z [TotalPages#]</text>
  </band>
 </page>
</report>');

INSERT INTO WYDRUKI_SCHEMATY (ID, KOD, OPIS, GRUPA, DOMYSLNY, SYSTEMOWY, SORTOWANIE, SORTOWANIE_DETAIL, SCHEMAT_XML)
VALUES (NEXT VALUE FOR G_WSC_ID, 'Zamówienie do dostawcy', 'Zamówienie do dostawcy z pozycjami', 27, 1, 1, NULL, 'LP',
'<?xml version="1.0" encoding="UTF-8"?>
<report version="1" twoPass="true" description="Przyjęcie">
 <dataSets>
  <dataSet name="dokument"/>
  <dataSet name="dokument_specyfikacja"/>
  <dataSet name="_firma"/>
 </dataSets>
 <page name="Strona1" orientation="portrait">
  <band type="PageHeader" name="PageHeaderBand" height="24">
   <text name="NazwaRodzaju" width="718" height="18" fontName="DejaVu Sans" fontSize="12" bold="true">[dokument."nazwa"]</text>
  </band>
  <band type="ReportTitle" name="TitleBand" top="30" height="30">
   <text name="Firma" width="500" height="18" fontName="DejaVu Sans" fontSize="10" bold="true">[_FIRMA_NAZWA_]</text>
   <text name="OryginalKopia" left="500" width="218" height="18" fontName="DejaVu Sans" fontSize="10" bold="true" align="right">[ORYGINAL_KOPIA]</text>
  </band>
  <band type="MasterData" name="MasterData1" top="70" height="60" dataSet="dokument">
   <text name="Naglowek" width="718" height="18" fontName="DejaVu Sans" fontSize="12" bold="true">[dokument."nazwa"] [dokument."numer"]</text>
   <text name="Daty" top="18" width="718" height="18" fontName="DejaVu Sans" fontSize="9">Data wystawienia: [dokument."data_wystawienia"]   Data przyjęcia: [dokument."data_przyjecia"]</text>
   <text name="Dostawca" top="36" width="718" height="18" fontName="DejaVu Sans" fontSize="9">Dostawca: [dokument."kontrahent_kod"] [dokument."kontrahent_nazwa"]</text>
  </band>
  <band type="Header" name="PozycjeNaglowek" top="140" height="40" headerOf="Pozycje">
   <text name="PozycjeTytul" width="718" height="18" fontName="DejaVu Sans" fontSize="9" bold="true">Pozycje</text>
   <text name="PozycjeN0" top="20" width="30" height="18" fontName="DejaVu Sans" fontSize="8" bold="true" fill="#e0e0e0" frame="left,top,right,bottom">Lp</text>
   <text name="PozycjeN1" left="30" top="20" width="100" height="18" fontName="DejaVu Sans" fontSize="8" bold="true" fill="#e0e0e0" frame="left,top,right,bottom">Kod</text>
   <text name="PozycjeN2" left="130" top="20" width="198" height="18" fontName="DejaVu Sans" fontSize="8" bold="true" fill="#e0e0e0" frame="left,top,right,bottom">Nazwa</text>
   <text name="PozycjeN3" left="328" top="20" width="90" height="18" fontName="DejaVu Sans" fontSize="8" bold="true" fill="#e0e0e0" frame="left,top,right,bottom">Partie</text>
   <text name="PozycjeN4" left="418" top="20" width="60" height="18" fontName="DejaVu Sans" fontSize="8" bold="true" fill="#e0e0e0" frame="left,top,right,bottom">Ilość</text>
   <text name="PozycjeN5" left="478" top="20" width="40" height="18" fontName="DejaVu Sans" fontSize="8" bold="true" fill="#e0e0e0" frame="left,top,right,bottom">J.m.</text>
   <text name="PozycjeN6" left="518" top="20" width="90" height="18" fontName="DejaVu Sans" fontSize="8" bold="true" fill="#e0e0e0" frame="left,top,right,bottom">Cena</text>
   <text name="PozycjeN7" left="608" top="20" width="110" height="18" fontName="DejaVu Sans" fontSize="8" bold="true" fill="#e0e0e0" frame="left,top,right,bottom">Wartość netto</text>
  </band>
  <band type="DetailData" name="Pozycje" top="190" height="18" dataSet="dokument_specyfikacja">
   <text name="PozycjeD0" width="30" height="18" fontName="DejaVu Sans" fontSize="8" frame="left,top,right,bottom" wordWrap="true" stretch="true">[dokument_specyfikacja."lp"]</text>
   <text name="PozycjeD1" left="30" width="100" height="18" fontName="DejaVu Sans" fontSize="8" frame="left,top,right,bottom" wordWrap="true" stretch="true">[dokument_specyfikacja."asortyment_kod"]</text>
   <text name="PozycjeD2" left="130" width="198" height="18" fontName="DejaVu Sans" fontSize="8" frame="left,top,right,bottom" wordWrap="true" stretch="true">[dokument_specyfikacja."asortyment_nazwa"]</text>
   <text name="PozycjeD3" left="328" width="90" height="18" fontName="DejaVu Sans" fontSize="8" frame="left,top,right,bottom" wordWrap="true" stretch="true">[dokument_specyfikacja."numery_partii"]</text>
   <text name="PozycjeD4" left="418" width="60" height="18" fontName="DejaVu Sans" fontSize="8" frame="left,top,right,bottom" wordWrap="true" stretch="true">[dokument_specyfikacja."ilosc"]</text>
   <text name="PozycjeD5" left="478" width="40" height="18" fontName="DejaVu Sans" fontSize="8" frame="left,top,right,bottom" wordWrap="true" stretch="true">[dokument_specyfikacja."jednostka_miary"]</text>
   <text name="PozycjeD6" left="518" width="90" height="18" fontName="DejaVu Sans" fontSize="8" frame="left,top,right,bottom" wordWrap="true" stretch="true">[dokument_specyfikacja."cena_zakupu_w_walucie"]</text>
   <text name="PozycjeD7" left="608" width="110" height="18" fontName="DejaVu Sans" fontSize="8" frame="left,top,right,bottom" wordWrap="true" stretch="true">[dokument_specyfikacja."wartosc_netto_w_walucie"]</text>
  </band>
  <band type="Summary" name="Podsumowanie" top="218" height="40">
   <text name="Razem" width="718" height="18" fontName="DejaVu Sans" fontSize="9" bold="true">Razem: [dokument."wartosc_brutto_w_pln"] PLN</text>
   <text name="Slownie" top="18" width="718" height="18" fontName="DejaVu Sans" fontSize="9">Słownie: [SLOWNIE_W_PLN]</text>
  </band>
  <band type="PageFooter" name="FooterBand" top="268" height="20">
   <text name="Stopka" width="718" height="20" fontName="DejaVu Sans" fontSize="7" align="right">[_NAZWA_PROGRAMU_]   strona [Page#] z [TotalPages#]</text>
  </band>
 </page>
</report>');

INSERT INTO WYDRUKI_SCHEMATY (ID, KOD, OPIS, GRUPA, DOMYSLNY, SYSTEMOWY, SORTOWANIE, SORTOWANIE_DETAIL, SCHEMAT_XML)
VALUES (NEXT VALUE FOR G_WSC_ID, 'Przyjęcie', 'Przyjęcie z pozycjami i partiami', 28, 1, 1, NULL, 'LP',
'<?xml version="1.0" encoding="UTF-8"?>
<report version="1" twoPass="true" description="Przyjęcie">
 <dataSets>
  <dataSet name="dokument"/>
  <dataSet name="dokument_specyfikacja"/>
  <dataSet name="_firma"/>
 </dataSets>
 <page name="Strona1" orientation="portrait">
  <band type="PageHeader" name="PageHeaderBand" height="24">
   <text name="NazwaRodzaju" width="718" height="18" fontName="DejaVu Sans" fontSize="12" bold="true">[dokument."nazwa"]</text>
  </band>
  <band type="ReportTitle" name="TitleBand" top="30" height="30">
   <text name="Firma" width="500" height="18" fontName="DejaVu Sans" fontSize="10" bold="true">[_FIRMA_NAZWA_]</text>
   <text name="OryginalKopia" left="500" width="218" height="18" fontName="DejaVu Sans" fontSize="10" bold="true" align="right">[ORYGINAL_KOPIA]</text>
  </band>
  <band type="MasterData" name="MasterData1" top="70" height="60" dataSet="dokument">
   <text name="Naglowek" width="718" height="18" fontName="DejaVu Sans" fontSize="12" bold="true">[dokument."nazwa"] [dokument."numer"]</text>
   <text name="Daty" top="18" width="718" height="18" fontName="DejaVu Sans" fontSize="9">Data wystawienia: [dokument."data_wystawienia"]   Data przyjęcia: [dokument."data_przyjecia"]</text>
   <text name="Dostawca" top="36" width="718" height="18" fontName="DejaVu Sans" fontSize="9">Dostawca: [dokument."kontrahent_kod"] [dokument."kontrahent_nazwa"]</text>
  </band>
  <band type="Header" name="PozycjeNaglowek" top="140" height="40" headerOf="Pozycje">
   <text name="PozycjeTytul" width="718" height="18" fontName="DejaVu Sans" fontSize="9" bold="true">Pozycje</text>
   <text name="PozycjeN0" top="20" width="30" height="18" fontName="DejaVu Sans" fontSize="8" bold="true" fill="#e0e0e0" frame="left,top,right,bottom">Lp</text>
   <text name="PozycjeN1" left="30" top="20" width="100" height="18" fontName="DejaVu Sans" fontSize="8" bold="true" fill="#e0e0e0" frame="left,top,right,bottom">Kod</text>
   <text name="PozycjeN2" left="130" top="20" width="198" height="18" fontName="DejaVu Sans" fontSize="8" bold="true" fill="#e0e0e0" frame="left,top,right,bottom">Nazwa</text>
   <text name="PozycjeN3" left="328" top="20" width="90" height="18" fontName="DejaVu Sans" fontSize="8" bold="true" fill="#e0e0e0" frame="left,top,right,bottom">Partie</text>
   <text name="PozycjeN4" left="418" top="20" width="60" height="18" fontName="DejaVu Sans" fontSize="8" bold="true" fill="#e0e0e0" frame="left,top,right,bottom">Ilość</text>
   <text name="PozycjeN5" left="478" top="20" width="40" height="18" fontName="DejaVu Sans" fontSize="8" bold="true" fill="#e0e0e0" frame="left,top,right,bottom">J.m.</text>
   <text name="PozycjeN6" left="518" top="20" width="90" height="18" fontName="DejaVu Sans" fontSize="8" bold="true" fill="#e0e0e0" frame="left,top,right,bottom">Cena</text>
   <text name="PozycjeN7" left="608" top="20" width="110" height="18" fontName="DejaVu Sans" fontSize="8" bold="true" fill="#e0e0e0" frame="left,top,right,bottom">Wartość netto</text>
  </band>
  <band type="DetailData" name="Pozycje" top="190" height="18" dataSet="dokument_specyfikacja">
   <text name="PozycjeD0" width="30" height="18" fontName="DejaVu Sans" fontSize="8" frame="left,top,right,bottom" wordWrap="true" stretch="true">[dokument_specyfikacja."lp"]</text>
   <text name="PozycjeD1" left="30" width="100" height="18" fontName="DejaVu Sans" fontSize="8" frame="left,top,right,bottom" wordWrap="true" stretch="true">[dokument_specyfikacja."asortyment_kod"]</text>
   <text name="PozycjeD2" left="130" width="198" height="18" fontName="DejaVu Sans" fontSize="8" frame="left,top,right,bottom" wordWrap="true" stretch="true">[dokument_specyfikacja."asortyment_nazwa"]</text>
   <text name="PozycjeD3" left="328" width="90" height="18" fontName="DejaVu Sans" fontSize="8" frame="left,top,right,bottom" wordWrap="true" stretch="true">[dokument_specyfikacja."numery_partii"]</text>
   <text name="PozycjeD4" left="418" width="60" height="18" fontName="DejaVu Sans" fontSize="8" frame="left,top,right,bottom" wordWrap="true" stretch="true">[dokument_specyfikacja."ilosc"]</text>
   <text name="PozycjeD5" left="478" width="40" height="18" fontName="DejaVu Sans" fontSize="8" frame="left,top,right,bottom" wordWrap="true" stretch="true">[dokument_specyfikacja."jednostka_miary"]</text>
   <text name="PozycjeD6" left="518" width="90" height="18" fontName="DejaVu Sans" fontSize="8" frame="left,top,right,bottom" wordWrap="true" stretch="true">[dokument_specyfikacja."cena_zakupu_w_walucie"]</text>
   <text name="PozycjeD7" left="608" width="110" height="18" fontName="DejaVu Sans" fontSize="8" frame="left,top,right,bottom" wordWrap="true" stretch="true">[dokument_specyfikacja."wartosc_netto_w_walucie"]</text>
  </band>
  <band type="Summary" name="Podsumowanie" top="218" height="40">
   <text name="Razem" width="718" height="18" fontName="DejaVu Sans" fontSize="9" bold="true">Razem: [dokument."wartosc_brutto_w_pln"] PLN</text>
   <text name="Slownie" top="18" width="718" height="18" fontName="DejaVu Sans" fontSize="9">Słownie: [SLOWNIE_W_PLN]</text>
  </band>
  <band type="PageFooter" name="FooterBand" top="268" height="20">
   <text name="Stopka" width="718" height="20" fontName="DejaVu Sans" fontSize="7" align="right">[_NAZWA_PROGRAMU_]   strona [Page#] z [TotalPages#]</text>
  </band>
 </page>
</report>');

INSERT INTO WYDRUKI_SCHEMATY (ID, KOD, OPIS, GRUPA, DOMYSLNY, SYSTEMOWY, SORTOWANIE, SORTOWANIE_DETAIL, SCHEMAT_XML)
VALUES (NEXT VALUE FOR G_WSC_ID, 'Dokument zakupu', 'Dokument zakupu z pozycjami i partiami', 35, 1, 1, NULL, 'LP',
'<?xml version="1.0" encoding="UTF-8"?>
<report version="1" twoPass="true" description="Przyjęcie">
 <dataSets>
  <dataSet name="dokument"/>
  <dataSet name="dokument_specyfikacja"/>
  <dataSet name="_firma"/>
 </dataSets>
 <page name="Strona1" orientation="portrait">
  <band type="PageHeader" name="PageHeaderBand" height="24">
   <text name="NazwaRodzaju" width="718" height="18" fontName="DejaVu Sans" fontSize="12" bold="true">[dokument."nazwa"]</text>
  </band>
  <band type="ReportTitle" name="TitleBand" top="30" height="30">
   <text name="Firma" width="500" height="18" fontName="DejaVu Sans" fontSize="10" bold="true">[_FIRMA_NAZWA_]</text>
   <text name="OryginalKopia" left="500" width="218" height="18" fontName="DejaVu Sans" fontSize="10" bold="true" align="right">[ORYGINAL_KOPIA]</text>
  </band>
  <band type="MasterData" name="MasterData1" top="70" height="60" dataSet="dokument">
   <text name="Naglowek" width="718" height="18" fontName="DejaVu Sans" fontSize="12" bold="true">[dokument."nazwa"] [dokument."numer"]</text>
   <text name="Daty" top="18" width="718" height="18" fontName="DejaVu Sans" fontSize="9">Data wystawienia: [dokument."data_wystawienia"]   Data przyjęcia: [dokument."data_przyjecia"]</text>
   <text name="Dostawca" top="36" width="718" height="18" fontName="DejaVu Sans" fontSize="9">Dostawca: [dokument."kontrahent_kod"] [dokument."kontrahent_nazwa"]</text>
  </band>
  <band type="Header" name="PozycjeNaglowek" top="140" height="40" headerOf="Pozycje">
   <text name="PozycjeTytul" width="718" height="18" fontName="DejaVu Sans" fontSize="9" bold="true">Pozycje</text>
   <text name="PozycjeN0" top="20" width="30" height="18" fontName="DejaVu Sans" fontSize="8" bold="true" fill="#e0e0e0" frame="left,top,right,bottom">Lp</text>
   <text name="PozycjeN1" left="30" top="20" width="100" height="18" fontName="DejaVu Sans" fontSize="8" bold="true" fill="#e0e0e0" frame="left,top,right,bottom">Kod</text>
   <text name="PozycjeN2" left="130" top="20" width="198" height="18" fontName="DejaVu Sans" fontSize="8" bold="true" fill="#e0e0e0" frame="left,top,right,bottom">Nazwa</text>
   <text name="PozycjeN3" left="328" top="20" width="90" height="18" fontName="DejaVu Sans" fontSize="8" bold="true" fill="#e0e0e0" frame="left,top,right,bottom">Partie</text>
   <text name="PozycjeN4" left="418" top="20" width="60" height="18" fontName="DejaVu Sans" fontSize="8" bold="true" fill="#e0e0e0" frame="left,top,right,bottom">Ilość</text>
   <text name="PozycjeN5" left="478" top="20" width="40" height="18" fontName="DejaVu Sans" fontSize="8" bold="true" fill="#e0e0e0" frame="left,top,right,bottom">J.m.</text>
   <text name="PozycjeN6" left="518" top="20" width="90" height="18" fontName="DejaVu Sans" fontSize="8" bold="true" fill="#e0e0e0" frame="left,top,right,bottom">Cena</text>
   <text name="PozycjeN7" left="608" top="20" width="110" height="18" fontName="DejaVu Sans" fontSize="8" bold="true" fill="#e0e0e0" frame="left,top,right,bottom">Wartość netto</text>
  </band>
  <band type="DetailData" name="Pozycje" top="190" height="18" dataSet="dokument_specyfikacja">
   <text name="PozycjeD0" width="30" height="18" fontName="DejaVu Sans" fontSize="8" frame="left,top,right,bottom" wordWrap="true" stretch="true">[dokument_specyfikacja."lp"]</text>
   <text name="PozycjeD1" left="30" width="100" height="18" fontName="DejaVu Sans" fontSize="8" frame="left,top,right,bottom" wordWrap="true" stretch="true">[dokument_specyfikacja."asortyment_kod"]</text>
   <text name="PozycjeD2" left="130" width="198" height="18" fontName="DejaVu Sans" fontSize="8" frame="left,top,right,bottom" wordWrap="true" stretch="true">[dokument_specyfikacja."asortyment_nazwa"]</text>
   <text name="PozycjeD3" left="328" width="90" height="18" fontName="DejaVu Sans" fontSize="8" frame="left,top,right,bottom" wordWrap="true" stretch="true">[dokument_specyfikacja."numery_partii"]</text>
   <text name="PozycjeD4" left="418" width="60" height="18" fontName="DejaVu Sans" fontSize="8" frame="left,top,right,bottom" wordWrap="true" stretch="true">[dokument_specyfikacja."ilosc"]</text>
   <text name="PozycjeD5" left="478" width="40" height="18" fontName="DejaVu Sans" fontSize="8" frame="left,top,right,bottom" wordWrap="true" stretch="true">[dokument_specyfikacja."jednostka_miary"]</text>
   <text name="PozycjeD6" left="518" width="90" height="18" fontName="DejaVu Sans" fontSize="8" frame="left,top,right,bottom" wordWrap="true" stretch="true">[dokument_specyfikacja."cena_zakupu_w_walucie"]</text>
   <text name="PozycjeD7" left="608" width="110" height="18" fontName="DejaVu Sans" fontSize="8" frame="left,top,right,bottom" wordWrap="true" stretch="true">[dokument_specyfikacja."wartosc_netto_w_walucie"]</text>
  </band>
  <band type="Summary" name="Podsumowanie" top="218" height="40">
   <text name="Razem" width="718" height="18" fontName="DejaVu Sans" fontSize="9" bold="true">Razem: [dokument."wartosc_brutto_w_pln"] PLN</text>
   <text name="Slownie" top="18" width="718" height="18" fontName="DejaVu Sans" fontSize="9">Słownie: [SLOWNIE_W_PLN]</text>
  </band>
  <band type="PageFooter" name="FooterBand" top="268" height="20">
   <text name="Stopka" width="718" height="20" fontName="DejaVu Sans" fontSize="7" align="right">[_NAZWA_PROGRAMU_]   strona [Page#] z [TotalPages#]</text>
  </band>
 </page>
</report>');

COMMIT;
