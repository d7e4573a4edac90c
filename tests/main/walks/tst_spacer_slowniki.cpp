// SPDX-License-Identifier: GPL-3.0-or-later
// The dictionaries as a user reaches them: the main menu's "Stawki VAT", "Sposoby zapłaty" and
// "Jednostki miary" and the navigation's Finanse › Odsetki ustawowe and Technologie › Czynności, Typy
// gniazd prod. (a new type with the work centres it asked for) and Gniazda produkcyjne open their
// lists in the main window; each list's own "Dodaj" saves a new row from the form, "Edytuj" changes it, "Usuń"
// deletes it after the question, every row read back from a second connection. A user without the
// dictionary's right is refused at "Dodaj".
#include "ProgramTestSupport.h"

namespace {

using namespace program;

struct Slownik
{
    const char *opis;
    const char *grupa;   // the navigation group, null: `element` is a menu item
    const char *element;
    const char *tytul;
    const char *tabela;
    std::map<QString, QString> nowy;   // the editors set when adding
    const char *wiersz;                // the where-clause finding the new row
    const char *odczyt;                // the column expression read back
    const char *poDodaniu;
    std::map<QString, QString> zmiana;   // the editors set when editing
    const char *poZmianie;
    const char *prawo;     // the dictionary's right
    bool ukrytyBezPrawa;   // the bar or the menu does not offer the item to a user without it
};

const Slownik kSlowniki[] = {
    {"VAT rates",
     nullptr,
     "miSvt",
     " · LISTA STAWEK VAT · ",
     "STAWKI_VAT",
     {{"edKod", "T-9%"}, {"cbGrupa", "T"}},
     "KOD = 'T-9%'",
     "KOD || '|' || GRUPA || '|' || SYSTEMOWY || '|' || COALESCE(SVT_KSIEGOWOSC, '-')",
     "T-9%|T|0|",
     {{"edSvt_Ksiegowosc", "V9"}},
     "T-9%|T|0|V9",
     "UPR_FNN",
     false},
    {"statutory interest",
     "nbgrFinanse",
     "nbiOdsetki",
     " ODSETKI USTAWOWE ",
     "ODSETKI_USTAWOWE",
     {{"meStawka", "11"}},
     "STAWKA = 11",
     "STAWKA || '|' || IIF(DATA_DO > DATA_OD, 1, 0)",
     "11.0000|1",
     {{"meStawka", "12"}},
     "12.0000|1",
     "UPR_FNN",
     false},
    {"payment methods",
     nullptr,
     "miSzp",
     " · SPOSOBY ZAPŁATY · ",
     "SPOSOB_ZAPLATY",
     {{"edKod", "PRZELEW"}, {"edNazwa", "Przelew"}},
     "KOD = 'PRZELEW'",
     "NAZWA || '|' || KOLEJNOSC",
     "Przelew|2",
     {{"edNazwa", "Przelew 14"}},
     "Przelew 14|2",
     "UPR_FNN",
     true},
    {"units of measure",
     nullptr,
     "miJm",
     " · JEDNOSTKI MIARY · ",
     "JM",
     {{"edSymbol", "T-kg"}, {"edOpis", "kilogram"}},
     "SYMBOL = 'T-kg'",
     "KOD || '|' || OPIS",
     "T-kg|kilogram",
     {{"edOpis", "kilogram testowy"}},
     "T-kg|kilogram testowy",
     "UPR_MGZ",
     false},
    {"activities",
     "nbrTechnologie",
     "nbiCzn",
     " · CZYNNOŚCI · ",
     "CZYNNOSCI",
     {{"edKod", "SP-CZN"}, {"meOpis", "Gratowanie"}},
     "KOD = 'SP-CZN'",
     "KOD || '|' || OPIS || '|' || COALESCE(CAST(FK_CZN_OTC AS VARCHAR(12)), 'NULL')",
     "SP-CZN|Gratowanie|NULL",
     {{"edKod", "SP-CZN-2"}},
     "SP-CZN-2|Gratowanie|NULL",
     "UPR_PRD",
     true},
    {"work-centre types",
     "nbrTechnologie",
     "nbiTgn",
     " · TYPY GNIAZD PRODUKCYJNYCH · ",
     "TYPY_GNIAZD",
     {{"edKod", "SP-TGN"}, {"meIloscGniazd", "0"}},
     "KOD = 'SP-TGN'",
     "KOD || '|' || COALESCE(OPIS, '') || '|' || (SELECT COUNT(*) FROM GNIAZDA_PRODUKCYJNE G WHERE G.FK_TGN = "
     "TYPY_GNIAZD.ID)",
     "SP-TGN||0",
     {{"meOpis", "Tokarki"}},
     "SP-TGN|Tokarki|0",
     "UPR_PRD",
     true},
    {"work centres",
     "nbrTechnologie",
     "nbiGprd",
     " · LISTA GNIAZD PRODUKCYJNYCH · ",
     "GNIAZDA_PRODUKCYJNE",
     {{"edKod", "SP-GPRD"}},
     "KOD = 'SP-GPRD'",
     "KOD || '|' || DOMYSLNE",
     "SP-GPRD|0",
     {{"edKod", "SP-GPRD-2"}},
     "SP-GPRD-2|0",
     "UPR_PRD",
     true},
};

class SpacerSlowniki : public Program
{
protected:
    TxfmListaBazowa *otworz(const Slownik &s)
    {
        return s.grupa ? listaZNawigacji(s.grupa, s.element) : listaZMenu(s.element);
    }

    // The dictionary as the user without its right reaches it: where the item is not offered, that
    // is checked and its command run all the same.
    TxfmListaBazowa *otworzBezPrawa(const Slownik &s)
    {
        if (!s.ukrytyBezPrawa) {
            if (!s.grupa) {
                EXPECT_TRUE(okno->Akcja(QLatin1String(s.element))->isVisible()) << s.element << " is not offered";
            }
            return otworz(s);
        }
        return s.grupa ? listaNieoferowanaZNawigacji(s.grupa, s.element) : listaNieoferowanaZMenu(s.element);
    }
};

TEST_F(SpacerSlowniki, DodajEdytujUsunZMenuINawigacji)
{
    const TAppMapa uzytkownik = AppData->Uzytkownik();
    for (const Slownik &s : kSlowniki) {
        SCOPED_TRACE(s.opis);
        const qsizetype bledyPrzed = bledyLogu().size();
        pokazane();
        TxfmListaBazowa *lista = otworz(s);
        ASSERT_NE(lista, nullptr);
        EXPECT_EQ(lista->getTitle(), QString::fromUtf8(s.tytul));
        if (s.tabela == std::string_view("STAWKI_VAT"))
            zdjecie(okno.get(), QStringLiteral("spacer_stawki_vat"));

        formularzListy(lista->sbDodaj, s.nowy);
        const QString wiersz = QStringLiteral("FROM %1 WHERE %2").arg(QLatin1String(s.tabela), QLatin1String(s.wiersz));
        const int id = zDrugiego(QStringLiteral("SELECT ID ") + wiersz).toInt();
        ASSERT_GT(id, 0) << komunikaty.texts().join(u'\n').toStdString();
        const QString odczyt = QStringLiteral("SELECT %1 FROM %2 WHERE ID = %3")
                                   .arg(QLatin1String(s.odczyt), QLatin1String(s.tabela))
                                   .arg(id);
        EXPECT_EQ(zDrugiego(odczyt), QLatin1String(s.poDodaniu));

        lista->Refresh(id);
        ASSERT_EQ(lista->BiezaceId(), id);
        formularzListy(lista->sbEdytuj, s.zmiana);
        EXPECT_EQ(zDrugiego(odczyt), QString::fromUtf8(s.poZmianie));

        lista->Refresh(id);
        komunikaty.expect(kCzyUsunac, vyn::rtl::MessageAnswer::Yes);
        lista->sbUsun->click();
        QCoreApplication::processEvents();
        EXPECT_EQ(
            zDrugiego(QStringLiteral("SELECT COUNT(*) FROM %1 WHERE ID = %2").arg(QLatin1String(s.tabela)).arg(id)),
            QStringLiteral("0"));
        EXPECT_EQ(bledyLogu().mid(bledyPrzed), QStringList());

        // Without the dictionary's right, in a new session: "Dodaj" answers with the rights message,
        // no form opens, nothing is written.
        nowaSesjaBezPrawa(s.prawo);
        TxfmListaBazowa *bezPrawa = otworzBezPrawa(s);
        ASSERT_NE(bezPrawa, nullptr);
        dodawanieOdmowione(bezPrawa, QLatin1String(s.tabela));
        // The next dictionary starts from a new session of the user holding every right.
        zamknijOkno();
        polacz();
        AppData->Uzytkownik() = uzytkownik;
    }
}

}   // namespace
